#pragma once
// Lifts widgets above the tutorial's mask and puts them back. In recording mode each widget's depth
// before its first lift is kept, so lifting twice lifts once and a reset restores it exactly.

#include <unordered_map>

#include "engine/core/ref.h"

namespace brisvane {

class Node;
class UIWidget;

class MaskUtil {
 public:
  static void SetWidgetDepth(Node* tWidget, int baseDepth, bool isRelateChild = true,
                             bool isSign = true);
  static void ResetWidgetDepth(Node* tWidget, int baseDepth, bool isRelateChild = true,
                               bool isSign = true);
  // Forgets every kept depth, touching no widget.
  static void ClearSigh() { map_WidDepth.clear(); }

  // Keyed by the widget's address; entries of widgets destroyed while lifted wait for ClearSigh.
  static std::unordered_map<const UIWidget*, int> map_WidDepth;
};

}  // namespace brisvane
