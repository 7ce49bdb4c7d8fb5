/*
 * Holds four small aids shown during play. ShootInfo polls the game after each frame and rewrites
 * its labels, while the other three wait to be called. ShootOff and PlayScreenResponse close
 * themselves through a timer kept in pendingHide_, which a new showing cancels and restarts;
 * RangeExceedHint stays up until its cross button or HideUI closes it.
 */
#include "game/battle_view/scores/shot_feedback.h"

#include <cmath>
#include <string>

#include "engine/core/convert.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"
#include "game/net/tavrin_net_work.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/util/node_util.h"

namespace brisvane {
namespace {

using NodeUtil::Under;

void Show(const Ref<Node>& node, bool shown) {
  BubbleTools::SetActive(node.Get(), shown, true, false);
}

}  // namespace

// Range readout.

void ShootInfo::Describe(Class<ShootInfo>& c) {
  c.Field("rangeNum", &ShootInfo::rangeNum).Field("offsetNum", &ShootInfo::offsetNum);
}

// A delay of 41.6 and 59.7 frames per second read as 42 and 60. The empty result for a null rater
// is what makes OnAfterFrame switch the label off.
std::string ShootInfo::DelayLine(const NetQualityMgrByHeartbeat* rater, float fps) {
  if (rater == nullptr) return {};
  return Format("delay:{0}ms   FPS {1}", SaturateToInt64(RoundHalfEven(rater->M_Delay())),
                SaturateToInt64(RoundHalfEven(fps)));
}

void ShootInfo::OnStarted() {
  labNetDealy = Under<UILabel>(GetNode(), "NetDelayLabel");
  labManualContent = Under<UILabel>(GetNode(), "ManualContent");
}

void ShootInfo::OnAfterFrame() {
  GameMgr* root = GameMgr::Instance();
  // Nothing is refreshed until both the game manager and its player manager exist.
  if (root == nullptr || !root->playerMgr) return;
  GunBase* gun = root->playerMgr->GunScript();
  BulletBase* bullet = root->playerMgr->BulletBaseScript();
  // Without a gun or a bullet the last value stands in, so its difference is 0 and the readout
  // keeps what it showed.
  const float range = gun != nullptr ? gun->ValidShootDis() : rangeVal;
  const float offset = bullet != nullptr ? bullet->OffRing() : offsetVal;
  // Compares with the values last written, not those of the previous frame, so slow drift is not
  // lost: at 0.0006 a frame the first step is skipped and the second, 0.0012 away, is written.
  if (std::abs(rangeVal - range) > 0.001f || std::abs(offsetVal - offset) > 0.001f) {
    rangeVal = range;
    offsetVal = offset;
    SetShootInfo(range, offset);
  }
  if (labNetDealy) {
    // Without a link rater the line is left out rather than showing a made-up delay.
    const std::string line = DelayLine(TavrinNetWork::NetMgr().M_NetQualityMgr(), root->fps);
    labNetDealy->SetText(line);
    labNetDealy->SetEnabled(!line.empty());
  }
  if (labManualContent)
    labManualContent->SetText(GameData::Instance().InteractData().StrManualContent);
}

void ShootInfo::SetShootInfo(float range, float offset) {
  // Searches by name only when the described field was left empty, and keeps what it finds for
  // later calls.
  if (!offsetNum) offsetNum = Under<UILabel>(GetNode(), "OffsetNum");
  if (!rangeNum) rangeNum = Under<UILabel>(GetNode(), "RangeNum");
  if (offsetNum) offsetNum->SetText(Format("{0:0.000}", offset));
  if (rangeNum) rangeNum->SetText(Format("{0:0}", range));
}

// Shoot-off banner.

void ShootOff::Describe(Class<ShootOff>& c) {
  c.Action("HideShootOff", &ShootOff::HideShootOff).Action("HideUp", &ShootOff::HideUp);
}

// Children are looked up first, then the whole banner is switched off until ShowShootOff turns it
// on.
void ShootOff::Init() {
  gShootOffTitle = GetNode().Find("ShootOffTitle");
  gShootBg = GetNode().Find("BG");
  labShootOffInfo = Under<UILabel>(GetNode(), "BG/ShootOffInfo");
  GetNode().SetActive(false);
}

void ShootOff::SetShootOffInfo(State::GameMode gameMode) {
  // Repeated calls during one showing neither change the text nor restart the timer; HideShootOff
  // opens the way again.
  if (isShowed) return;
  isShowed = true;
  if (labShootOffInfo) {
    if (gameMode == State::GameMode::Timing)
      LanguageUtil::SetText(labShootOffInfo.Get(), "Info_PlayGame_ShootOff_Timing_Rule");
    else if (gameMode == State::GameMode::Round)
      LanguageUtil::SetText(labShootOffInfo.Get(), "Info_PlayGame_ShootOff_Round_Rule");
  }
  ShowShootOff();
}

void ShootOff::ShowShootOff() {
  // The banner's own node comes first, because children of an inactive node stay invisible.
  GetNode().SetActive(true);
  Show(gShootOffTitle, true);
  Show(gShootBg, true);
  // Otherwise the timer of an earlier showing would cut this one short.
  if (pendingHide_) pendingHide_->Cancel();
  pendingHide_ = After(kShowSeconds, [this] { HideShootOff(); });
}

void ShootOff::HideShootOff() {
  // Cleared before onHideUp, so a listener can ask for the banner again straight away.
  isShowed = false;
  Show(gShootOffTitle, false);
  Show(gShootBg, false);
  onHideUp();
}

void ShootOff::HideUp() { onHideUp(); }

// Out-of-range hint.

void RangeExceedHint::Describe(Class<RangeExceedHint>& c) {
  c.Action("HideUI", &RangeExceedHint::HideUI);
}

void RangeExceedHint::Init() {
  LanguageUtil::SetText(GetNode().Find("Info").Get(), "Info_PlayGame_Range_Exceed_Hint");
  if (Ref<Node> cross = GetNode().Find("BtnCross"))
    ButtonBase::SetClickEvent(cross.Get(), this, &RangeExceedHint::OnClickCross);
}

// HideUI leaves isShowed set, so here it tells that the hint has been shown, not that it is on
// screen now.
void RangeExceedHint::ShowUI() {
  isShowed = true;
  BubbleTools::SetActive(&GetNode(), true, true, false);
}

void RangeExceedHint::HideUI() { BubbleTools::SetActive(&GetNode(), false, true, false); }

void RangeExceedHint::OnClickCross(ButtonBase*) { HideUI(); }

// Tap hints.

void PlayScreenResponse::Describe(Class<PlayScreenResponse>& c) {
  c.Action("HideScreenResponse", &PlayScreenResponse::HideScreenResponse);
}

void PlayScreenResponse::Init() {
  tTurnOpponent = GetNode().Find("TurnOpponent");
  tWaitNetResponse = GetNode().Find("WaitNetResponse");
  map_Tran[State::ScreenResponseType::TurnOpponent] = tTurnOpponent;
  map_Tran[State::ScreenResponseType::WaitNetResponse] = tWaitNetResponse;
}

// Gives null both for a type missing from the map and for a hint whose node was not found in Init.
Node* PlayScreenResponse::Hint(State::ScreenResponseType type) const {
  auto it = map_Tran.find(type);
  return it != map_Tran.end() ? it->second.Get() : nullptr;
}

// Call this before ShowScreenResponse, which shows the hint of the stored type. The position is
// taken as local to the hint's parent.
void PlayScreenResponse::SetClickScreenResponse(State::ScreenResponseType type,
                                                glm::vec3 clickPosition) {
  SCREEN_RESPONSE_TYPE = type;
  if (Node* hint = Hint(type)) hint->SetLocalPosition(clickPosition);
}

void PlayScreenResponse::ShowScreenResponse() {
  if (pendingHide_) pendingHide_->Cancel();
  if (Node* shown = Hint(SCREEN_RESPONSE_TYPE)) {
    BubbleTools::SetActive(shown, true, true, false);
    // Leaves one hint on screen at a time: showing WaitNetResponse puts TurnOpponent away, and the
    // other way round.
    for (const auto& [type, hint] : map_Tran)
      if (type != SCREEN_RESPONSE_TYPE && hint)
        BubbleTools::SetActive(hint.Get(), false, true, false);
  }
  pendingHide_ = After(kShowSeconds, [this] { HideScreenResponse(); });
}

// Reads the stored type when it runs, not when the timer was set, so a new type should be followed
// at once by ShowScreenResponse, which hides the other hint and restarts the timer.
void PlayScreenResponse::HideScreenResponse() {
  if (Node* hint = Hint(SCREEN_RESPONSE_TYPE)) BubbleTools::SetActive(hint, false, true, false);
}

}  // namespace brisvane
