#pragma once
// The battle's calls into the opponent's replay, gathered in one place while the replay's bodies
// are still to come: until then no replay controller can be made, so none of these is reached.
// When they land each call here becomes the controller's own.

#include <glm/vec3.hpp>

namespace brisvane {

namespace wire {
class CCShootResultResponse;
}  // namespace wire

class OppoPlayerCtl;

namespace replay_seam {

void StartCtl(OppoPlayerCtl& ctl);
void StopCtl(OppoPlayerCtl& ctl);
void SetPlayerDir(OppoPlayerCtl& ctl, glm::vec3 dir, int shootNum);
void SetShootInfo(OppoPlayerCtl& ctl, const wire::CCShootResultResponse& info);
void SimulateMoveFinish(OppoPlayerCtl& ctl);

}  // namespace replay_seam
}  // namespace brisvane
