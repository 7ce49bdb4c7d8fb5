#include "game/battle/replay_seam.h"

namespace brisvane::replay_seam {

void StartCtl(OppoPlayerCtl& /*ctl*/) {}
void StopCtl(OppoPlayerCtl& /*ctl*/) {}
void SetPlayerDir(OppoPlayerCtl& /*ctl*/, glm::vec3 /*dir*/, int /*shootNum*/) {}
void SetShootInfo(OppoPlayerCtl& /*ctl*/, const wire::CCShootResultResponse& /*info*/) {}
void SimulateMoveFinish(OppoPlayerCtl& /*ctl*/) {}

}  // namespace brisvane::replay_seam
