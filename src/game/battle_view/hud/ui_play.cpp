/*
 * Supplies the shared reactions of a battle panel: vibration on aiming and on the shot, removal of
 * the aim hint, cancelling and logging. A cancel runs the panel's own OnCancelShoot first and only
 * then tells the camera controller to drop the aim.
 */
#include "game/battle_view/hud/ui_play.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/front/front_motion.h"
#include "game/services/vibration.h"

namespace brisvane {

void UIPlay::Describe(Class<UIPlay>& c) { c.Base<PanelBase>().Field("AimHint", &UIPlay::AimHint); }

UIPlay::UIPlay() { m_IsActiveCtrl = true; }

void UIPlay::OnShot() {
  VibratorCtrl::Instance().PlayVibrator(VibratorCtrl::VibratorMode::Degree_2);
}

void UIPlay::OnStartAimShoot() {
  VibratorCtrl::Instance().PlayVibrator(VibratorCtrl::VibratorMode::Degree_2, kAimVibrationDelay);
  // The active check keeps later aims from popping out a hint that is already hidden.
  if (AimHint && AimHint->ActiveSelf()) brisvane::PopOut(this, AimHint.Get(), 0.2f, Ease::InBack);
}

void UIPlay::OnClickScreenResponse(State::ScreenResponseType type, glm::vec3) {
  Log::Info("ScreenResponseType + {}", EnumName(type));
}

void UIPlay::OnClickCancel(ButtonBase*) {
  Log::Info("OnClickCancel");
  OnCancelShoot();
  // Without a battle root or a camera controller, only the panel's own hook runs.
  GameMgr* root = GameMgr::Instance();
  if (CameraCtl* aim = root != nullptr ? root->MainCamCtl() : nullptr) aim->CancelAim();
}

void UIPlay::OnRefreshScore(int self, int opponent) {
  Log::Info("OnRefreshScore {}  {}", self, opponent);
}

}  // namespace brisvane
