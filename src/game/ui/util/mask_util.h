#pragma once
// Lifts widgets above the tutorial's mask and puts them back. In recording mode each widget's depth
// before its first lift is kept, so lifting twice lifts once and a reset restores it exactly.

#include <unordered_map>

#include "engine/core/ref.h"
#include "game/frame/base/singleton_registry.h"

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
  static inline RunValue<std::unordered_map<const UIWidget*, int>> map_WidDepth;
};

// The one control of a screen that a lesson's step lifts above the screen's tutorial mask: lifting
// another, or none, first puts the one before back where it was.
class TutorialRaise {
 public:
  // Lifts `node` (none: lifts nothing) above the mask's widget.
  void Set(Node* node, const Node* mask);
  Node* Raised() const { return raised_.Get(); }

 private:
  Ref<Node> raised_;
  int by_ = 0;
};

}  // namespace brisvane
