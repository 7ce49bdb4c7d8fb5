/*
 * Presents the wind in timed steps: the raw value bounces in, the equipped bullet's anti-wind
 * appears, then the value drops by that amount. SetWindState stores the wind and starts the chain,
 * which runs through SetWindTween, SetBulletInfo and SetFinalWindVal, with After handling the
 * waits. The bullet's row is read on Init, on enabling and on each change of equipment; the last
 * two steps share it and stop early while there is none.
 */
#include "game/battle_view/hud/wind_state.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/front_motion.h"
#include "game/model/records/user_items.h"
#include "game/model/tables.h"

namespace brisvane {
namespace {

constexpr float kCalm = 0.01f;  // wind units below which there is no wind to show

std::string OneDecimal(float value) { return fmt::format("{:.1f}", value); }

}  // namespace

void WindState::Describe(Class<WindState>& c) {
  c.Field("IconArrowDirection", &WindState::IconArrowDirection)
      .Field("TextWindValue", &WindState::TextWindValue)
      .Field("ObjBulletAntiwind", &WindState::ObjBulletAntiwind)
      .Field("TextAntiWind", &WindState::TextAntiWind)
      .Field("windDirTweenRange", &WindState::windDirTweenRange)
      .Field("localPosWindDir", &WindState::localPosWindDir);
}

// A negative value counts as calm too. Direction (0, 1) gives 90 degrees and (0, -1) gives -90.
float WindState::ArrowAngle(float value, glm::vec2 direction) {
  if (value < kCalm || (direction.x == 0 && direction.y == 0)) return 0;
  // The signed angle from the right: opposite winds turn the arrow half a turn apart.
  return std::atan2(direction.y, direction.x) * 180.0f / glm::pi<float>();
}

void WindState::Init() {
  isInit = true;
  ReadEquippedBullet();
}

void WindState::OnEnabled() {
  isInit = true;
  GameData::Instance().GameStateManager().RegisterOnChangeEquippedIdListener(
      this, &WindState::OnChangeEquippedId);
  isSetBulletInfo = false;
  ReadEquippedBullet();
  BounceIn();
}

// Must mirror the registration in OnEnabled, with the same object and method, so that a disabled
// widget no longer reacts to equipment changes.
void WindState::OnDisabled() {
  GameData::Instance().GameStateManager().UnRegisterOnChangeEquippedIdListener(
      this, &WindState::OnChangeEquippedId);
}

void WindState::OnChangeEquippedId() { ReadEquippedBullet(); }

void WindState::ReadEquippedBullet() {
  const auto& loadout = GameData::Instance().GameStateManager().m_iEquippedWeapon;
  if (!loadout) return;
  CfgRow<BulletCfgItem> row =
      RowOf(GameData::Instance().ConfigFileMgr().BulletCfg(), loadout->m_Bullet.m_Id);
  // A row already held is skipped, so enabling the widget again with the same bullet does not
  // rerun the anti-wind step.
  if (!row || row == m_BulletInfo) return;
  m_BulletInfo = row;
  // Anti-wind is stored in hundredths of a wind unit: 150 shows as "-1.5".
  if (TextAntiWind) TextAntiWind->SetText("-" + OneDecimal(row->m_Antiwind * 0.01f));
  SetBulletInfo();
  isSetBulletInfo = true;
}

void WindState::SetWindState(float windValue, glm::vec2 windDir, RefreshTweenMode mode) {
  if (IconArrowDirection) {
    IconArrowDirection->SetLocalEulerAngles(glm::vec3(0, 0, ArrowAngle(windValue, windDir)));
  }
  // Both other modes replay the sequence even for an unchanged wind; they differ in that
  // ForceRefresh waits kRevealDelay before the anti-wind step and NoRefresh goes straight to it.
  if (mode != RefreshTweenMode::NormalRefresh) {
    currentWindVal = windValue;
    currentWindDir = windDir;
    SetWindTween(mode == RefreshTweenMode::ForceRefresh);
    return;
  }
  // A normal refresh replays only when the value moves by more than kCalm: 1.20 to 1.205 is just
  // stored, 1.20 to 1.30 replays. The new value is stored before the call because SetWindTween
  // reads it.
  if (std::abs(windValue - currentWindVal) > kCalm) {
    currentWindVal = windValue;
    SetWindTween(windValue > kCalm);
  }
  currentWindVal = windValue;
  currentWindDir = windDir;
}

void WindState::SetWindTween(bool delay) {
  if (TextWindValue) {
    TextWindValue->SetText(OneDecimal(std::abs(currentWindVal)));
    TextWindValue->SetColor(Color::White());
  }
  // The widget pops in afresh; enabling it bounces it back, and so does a refresh while shown.
  Node& widget = GetNode();
  const bool wasShown = widget.ActiveSelf();
  widget.SetLocalScale(glm::vec3(0));
  widget.SetActive(true);
  if (wasShown) BounceIn();
  if (ObjBulletAntiwind) ObjBulletAntiwind->SetActive(false);
  if (delay) {
    After(kRevealDelay, &WindState::SetBulletInfo);
  } else {
    SetBulletInfo();
  }
}

void WindState::SetBulletInfo() {
  if (std::abs(currentWindVal) <= kCalm || !m_BulletInfo) return;
  // A bullet without anti-wind has nothing to reveal, so the final value is written at once with
  // no further wait.
  if (m_BulletInfo->m_Antiwind <= kCalm) {
    if (ObjBulletAntiwind) ObjBulletAntiwind->SetActive(false);
    SetFinalWindVal();
    return;
  }
  if (ObjBulletAntiwind) ObjBulletAntiwind->SetActive(true);
  After(kFinalDelay, &WindState::SetFinalWindVal);
}

void WindState::SetFinalWindVal() {
  if (!m_BulletInfo) return;
  // Wind 2.0 against anti-wind 150 leaves 0.5; wind 1.0 would go negative and is held at 0.
  finalWindVal = std::max(0.0f, std::abs(currentWindVal) - m_BulletInfo->m_Antiwind * 0.01f);
  if (!TextWindValue) return;
  TextWindValue->SetText(OneDecimal(finalWindVal));
  if (m_BulletInfo->m_Antiwind <= 0.001f) TextWindValue->SetColor(Color::White());
}

void WindState::BounceIn() {
  Node& widget = GetNode();
  // Ends a bounce still running on this node, so two scale tweens do not compete over it.
  Tweens::Kill(&widget);
  ScaleTo(&widget, 1, kBounceSeconds, Ease::OutBounce);
}

void WindState::After(float seconds, void (WindState::*step)()) {
  if (pending_) pending_->Kill();
  pending_ = &Tweens::DelayedCall(this, seconds, [this, step] { (this->*step)(); });
}

}  // namespace brisvane
