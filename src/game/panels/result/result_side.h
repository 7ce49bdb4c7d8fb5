#pragma once
// One player's block on the match result: the winner's badge and glow, the picture, the name, the
// total and a shoot-off distance, the cups with their change, and the hint of how the match ended.
// Both blocks carry one, so that the result screen fills either side the same way.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class AvatarNodeSc;
class Node;
class UILabel;

class ResultSide : public Component {
 public:
  static void Describe(Class<ResultSide>& c);

  Ref<Node> Winner, WinnerLight, ScoreDis, MMR, Cup, CupChangeNum, HintInfo, HintText;
  Ref<UILabel> PlayerName, Score;
  Ref<AvatarNodeSc> Avatar;
};

}  // namespace brisvane
