/*
 * Turns widget notifications and a per-frame check of the first finger into OnTouch and OnLeave. A
 * press records the start position and sets m_IsTouchStart before OnTouch fires; a release clears
 * the flag before OnLeave fires, so listeners see the new state. While inactive, neither event
 * fires.
 */
#include "game/battle_view/aim/gesture_recognition_shoot.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle_view/hud/ui_play.h"

namespace brisvane {

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void GestureRecognitionShoot::Describe(Class<GestureRecognitionShoot>& c) {
  c.Action("OnTouchStart", &GestureRecognitionShoot::OnTouchStart)
      .Action("UI_OnTouchStart", &GestureRecognitionShoot::UI_OnTouchStart)
      .Action("OnTouchLeave", &GestureRecognitionShoot::OnTouchLeave)
      .Action("OnTouchEnded", &GestureRecognitionShoot::OnTouchEnded)
      .Action("DoPress", &GestureRecognitionShoot::DoPress);
}

glm::vec3 GestureRecognitionShoot::StandardPos(glm::vec2 pixels, int width, int height) {
  if (width <= 0 || height <= 0) return glm::vec3(0);
  // The screen's centre maps to (0, 0) and its edges to ±360 and ±640. On a 1080 x 1920 screen,
  // pixel (810, 480) gives 810 / 1080 * 720 - 360 = 180 and 480 / 1920 * 1280 - 640 = -320.
  return {pixels.x / width * 720 - 360, pixels.y / height * 1280 - 640, 0};
}

void GestureRecognitionShoot::setActive(bool active) {
  m_active = active;
  // The touch in progress is dropped without an OnLeave, so whoever switches this off must end the
  // aim itself if it needs ending.
  if (!active) m_IsTouchStart = false;
}

bool GestureRecognitionShoot::IsTouching() { return Input::TouchCount() == 1; }

bool GestureRecognitionShoot::TouchEnd() {
  return Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended;
}

glm::vec2 GestureRecognitionShoot::TouchPos() {
  return Input::TouchCount() > 0 ? Input::GetTouch(0).position : glm::vec2(0);
}

glm::vec3 GestureRecognitionShoot::TouchStandardPos() {
  return StandardPos(TouchPos(), Input::ScreenWidth(), Input::ScreenHeight());
}

void GestureRecognitionShoot::OnTouchStart() {
  // The mouse counts as the one finger here, so its button is held exactly when a finger is down.
  Log::Info("On Touch Start: {}{}", TrueFalse(IsTouching()), TrueFalse(Input::TouchCount() > 0));
  if (IsTouching()) OnTouchBegan();
}

void GestureRecognitionShoot::UI_OnTouchStart() {
  if (IsTouching()) OnTouchBegan();
}

void GestureRecognitionShoot::OnTouchLeave() { Leave(); }

void GestureRecognitionShoot::OnTouchEnded() { Leave(); }

void GestureRecognitionShoot::Leave() {
  // m_IsTouchStart is not tested here, so a widget release can fire OnLeave with no touch begun;
  // listeners must cope with that.
  if (!m_active) return;
  m_IsTouchStart = false;
  OnLeave.Fire();
}

void GestureRecognitionShoot::OnTouchBegan() {
  if (!m_active) return;
  touchStartPos = TouchStandardPos();
  m_IsTouchStart = true;
  OnTouch.Fire();
}

// Does not look at m_active, so hints are still given while aiming is switched off. Normal means
// there is nothing to tell the player.
void GestureRecognitionShoot::DoPress() {
  GameMgr* root = GameMgr::Instance();
  if (root == nullptr) return;
  const State::ScreenResponseType response = root->GetPressScreenResInGame();
  if (response == State::ScreenResponseType::Normal) return;
  if (UIPlay* hud = root->UIPlayGameCtl()) hud->OnClickScreenResponse(response, TouchStandardPos());
}

void GestureRecognitionShoot::OnFrame() {
  if (mUpdateFrame == Time::FrameCount()) return;
  mUpdateFrame = Time::FrameCount();
  if (Input::TouchCount() == 0) return;
  currentTouch = Input::GetTouch(0);
  bool over = currentTouch.phase == TouchPhase::Ended || currentTouch.phase == TouchPhase::Canceled;
  // Catches a finger that is lifted or cancelled without the widget reporting it. If the widget's
  // release came first, the flag is already cleared and OnLeave is not fired a second time.
  if (m_IsTouchStart && over && m_active) Leave();
}

}  // namespace brisvane
