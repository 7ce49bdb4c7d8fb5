#pragma once
// The base of every battle heads-up panel: the battle root, the aim controller and the touch
// recogniser tell the one panel of the battle what happens (wind, turns, aiming, the shot, scores,
// the turn timer, the end) through these operations. Most do nothing here; the shot and the aim
// shake the device, and the first aim of a battle takes away the hint that tells how to aim.

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/frame/base/state.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class ButtonBase;
class Node;
class ShootCancel;

class UIPlay : public PanelBase {
 public:
  static void Describe(Class<UIPlay>& c);
  UIPlay();

  static constexpr float kAimVibrationDelay = 0.15f;  // seconds

  virtual void SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode mode) {
    (void)wind, (void)windDir, (void)mode;
  }
  virtual void OnRoundTurn() {}
  virtual void OnEnterShoot() {}
  virtual void OnRecallShoot() {}
  virtual void OnFinishShoot() {}
  virtual void OnShot();
  virtual void OnStartAimShoot();
  virtual void OnCancelShoot() {}
  // A stage's own bullet has landed.
  virtual void OnShootScore(bool isMiss) { (void)isMiss; }
  // A match's shot result; score below 0 for a miss. The callback may be empty.
  virtual void OnShootScore(int score, float shootOffDis, int totalBefore, int roundNum,
                            bool isSelf, std::function<void()> onComplete) {
    (void)score, (void)shootOffDis, (void)totalBefore, (void)roundNum, (void)isSelf,
        (void)onComplete;
  }
  virtual void OnGameFinish() {}
  virtual void UpdateSlider(float remaining, float total) { (void)remaining, (void)total; }
  virtual void OnClickScreenResponse(State::ScreenResponseType type, glm::vec3 pressPos);
  virtual void StartRoundTimer() {}
  virtual void StopRoundTimer() {}
  virtual void UpdateAimTargetStatus(bool onTarget) { (void)onTarget; }
  // The cancel control, or an aiming touch inside its area (no button).
  virtual void OnClickCancel(ButtonBase* button);
  virtual void OnRefreshScore(int self, int opponent);
  virtual void OnRefreshP1Score(int self) { (void)self; }
  virtual void OnRefreshP2Score(int opponent) { (void)opponent; }
  virtual void UpdateTouchPos(glm::vec2 touchPos) { (void)touchPos; }

  bool m_IsStartAimShoot = false;
  bool m_IsActiveCtrl = true;  // arsenal, bullet, chat and pause are shown
  bool m_IsActiveCtrlCancel = false;
  Ref<Node> AimHint;             // shown until the first aim
  Ref<ShootCancel> shootCancel;  // found by a subclass in its screen and linked back here
};

}  // namespace brisvane
