#include "game/battle/replay_seam.h"

#include "game/battle/oppo_player_ctl.h"

namespace brisvane::replay_seam {

void StartCtl(OppoPlayerCtl& ctl) { ctl.StartCtl(); }
void StopCtl(OppoPlayerCtl& ctl) { ctl.StopCtl(); }
void SetPlayerDir(OppoPlayerCtl& ctl, glm::vec3 dir, int shootNum) {
  ctl.SetPlayerDir(dir, shootNum);
}
void SetShootInfo(OppoPlayerCtl& ctl, const wire::CCShootResultResponse& info) {
  ctl.SetShootInfo(info);
}
void SimulateMoveFinish(OppoPlayerCtl& ctl) { ctl.SimulateMoveFinish(); }

}  // namespace brisvane::replay_seam
