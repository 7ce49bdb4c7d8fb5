/*
 * Ties the block's members to its nodes and components by name, so that UIGameResult can fill
 * either side through the same members.
 */
#include "game/panels/result/result_side.h"

#include "engine/widgets/ui_label.h"
#include "game/services/avatar/avatar_node_sc.h"

namespace brisvane {

void ResultSide::Describe(Class<ResultSide>& c) {
  // HintText and Avatar give a path of their own, as it differs from the member's name.
  c.Bind("Winner", &ResultSide::Winner)
      .Bind("WinnerLight", &ResultSide::WinnerLight)
      .Bind("ScoreDis", &ResultSide::ScoreDis)
      .Bind("MMR", &ResultSide::MMR)
      .Bind("Cup", &ResultSide::Cup)
      .Bind("CupChangeNum", &ResultSide::CupChangeNum)
      .Bind("HintInfo", &ResultSide::HintInfo)
      .Bind("HintText", &ResultSide::HintText, "HintInfo/Info")
      .Bind("PlayerName", &ResultSide::PlayerName)
      .Bind("Score", &ResultSide::Score)
      .Bind("Avatar", &ResultSide::Avatar, "AvatarNodeSc");
}

}  // namespace brisvane
