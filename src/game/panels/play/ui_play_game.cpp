/*
 * Drives the match's heads-up display from the calls the battle makes on UIPlay. Init settles the
 * mode and which side of the screen is the local player's, and the later methods go by GameModeUI
 * and that mapping. When a shot brings up the score pop-up, the total labels wait for it to hide,
 * which ends in OnRoundScoreHideUp. Turn banners and wind run as routines that wait, then look
 * again at the room or widget they need. The controls go away while a shot is on and come back
 * when it is recalled, finished or cancelled.
 */
#include "game/panels/play/ui_play_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle/play/battle_net_msg_handler.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/shoot_cancel.h"
#include "game/battle_view/flight/bullet_watch.h"
#include "game/battle_view/hud/round_turn.h"
#include "game/battle_view/hud/time_slider_round.h"
#include "game/battle_view/hud/time_slider_trial.h"
#include "game/battle_view/hud/time_warning.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/battle_view/scores/match_finish.h"
#include "game/battle_view/scores/round_score_multi.h"
#include "game/battle_view/scores/shot_feedback.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/language_var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/arsenal/ui_arsenal.h"
#include "game/panels/chat/quick_chat.h"
#include "game/panels/chat/social_contact_receive.h"
#include "game/panels/chat/social_contact_send.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/node_util.h"
#include "game/ui/util/text_color_util.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane {

const Color UIPlayGame::colGradient_Self{2 / 255.0f, 205 / 255.0f, 1, 1};
const Color UIPlayGame::colGradient_Oppo{1, 2 / 255.0f, 2 / 255.0f, 1};

namespace {

constexpr float kTotalScaleSeconds = 0.3f;
constexpr float kQuietTotalScale = 0.8f;
constexpr int32_t kBulletItemType = 6;

State::GameMode BattleMode() { return GameData::Instance().GameStateManager().GameMode(); }

// Null without scene data, so callers check the result. Code that waits across frames asks again
// afterwards instead of keeping the pointer.
const wire::CCRoomStatus* Room() {
  PlaySceneData* scene = GameData::Instance().PlaySceneData();
  return scene != nullptr ? scene->RoomStatus() : nullptr;
}

// An empty reference is skipped. This is the animated way to switch a node; OnShot calls SetActive
// itself, with other flags, where the node has to vanish at once.
void Show(const Ref<Node>& node, bool shown) {
  if (node) BubbleTools::SetActive(node.Get(), shown, true, false);
}

}  // namespace

void UIPlayGame::Describe(Class<UIPlayGame>& c) {
  using U = UIPlayGame;
  // Both sides' parts, the left first: which one is the player's follows from the seats.
  c.Base<UIPlay>()
      .Bind("gCtrlFunction", &U::gCtrlFunction, "CtrlFunction")
      .Bind("gCtrlFunctionCancel", &U::gCtrlFunctionCancel, "CtrlFunctionCancel")
      .Bind("gSocialContactSend", &U::gSocialContactSend, "Anchor_BottomL/SocialContactSend")
      .Bind("gCtrlFunctionPause", &U::gCtrlFunctionPause, "CtrlFunctionPause")
      .Bind("btnBullet", &U::btnBullet, "CtrlFunction/BulletBtn")
      .Bind("btnArsenal", &U::btnArsenal, "CtrlFunction/ArsenalBtn")
      .Bind("btnSocial", &U::btnSocial, "Anchor_BottomL/SocialContactSend/Expression/BtnSocial")
      .Bind("btnPause", &U::btnPause, "CtrlFunctionPause/BtnPause")
      .Bind("roundTurn", &U::roundTurn, "RoundTurn")
      .Bind("shootOff", &U::shootOff, "ShootOff")
      .Bind("timeSliderRound", &U::timeSliderRound, "TimeSliderRound")
      .Bind("labTimeRound", &U::labTimeRound, "TimeSliderRound/TimeLabel")
      .Bind("timeSliderTrial", &U::timeSliderTrial, "TimeSliderTrial")
      .Bind("labTimeTrial", &U::labTimeTrial, "TimeSliderTrial/TimeLabel")
      .Bind("timeWarning", &U::timeWarning, "TimeWarning")
      .Bind("windState", &U::windState, "Anchor_TopL/WindState")
      .Bind("labRound", &U::labRound, "Adapte_S/Anchor_Top/RoundLabel")
      .Bind("labTargetDis", &U::labTargetDis, "TargetDis")
      .Bind("roundScore", &U::roundScore, "RoundScore")
      .Bind("rangeExceedHint", &U::rangeExceedHint, "RangeExceedHint")
      .Bind("playScreenResponse", &U::playScreenResponse, "PlayScreenResponse")
      .Bind("matchFinish", &U::matchFinish, "MatchFinish")
      .Bind("shootCancel", &U::shootCancel, "CtrlFunctionCancel/BtnCancel")
      .Bind("sideTotals", &U::sideTotals,
            "PlayerLeft/TotalScoreCtrl/TotalScore, PlayerRight/TotalScoreCtrl/TotalScore")
      .Bind("sideTotalFrames", &U::sideTotalFrames,
            "PlayerLeft/TotalScoreCtrl, PlayerRight/TotalScoreCtrl")
      .Bind("sideBubbles", &U::sideBubbles,
            "PlayerLeft/SocialContactReceive, PlayerRight/SocialContactReceive")
      .Bind("sideNames", &U::sideNames, "PlayerLeft/PlayerName, PlayerRight/PlayerName")
      .Bind("sideAvatars", &U::sideAvatars, "PlayerLeft/AvatarNodeSc, PlayerRight/AvatarNodeSc")
      .Bind("sideGradients", &U::sideGradients, "GradientLeft, GradientRight")
      .Action("OnClickArsenal", &U::OnClickArsenal)
      .Action("OnClickBullet", &U::OnClickBullet)
      .Action("OnClickSocial", &U::OnClickSocial)
      .Action("OnClickPause", &U::OnClickPause);
}

UIPlayGame::UIPlayGame() = default;
UIPlayGame::~UIPlayGame() = default;

std::string UIPlayGame::RoundCounterText(int32_t p1Rounds, int32_t p2Rounds, int32_t extraShots) {
  return std::to_string(RoundTurn::RoundNumber(p1Rounds, p2Rounds, extraShots)) + "/5";
}

void UIPlayGame::Init() {
  // The steps below depend on their order. InitChat creates the quickChat_ that InitChatBubbles
  // uses unchecked, the side mapping must exist before the bubbles are initialised, and
  // InitGameMode must set GameModeUI before the turn, the wind and TotalsOf read it.
  if (isInit) return;
  isInit = true;
  // The battle opens this panel itself, so its root learns of it here: the score pop-ups, the
  // totals, the wind and the turn timer go through the root's reference.
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && !root->uiPlayGame)
    root->uiPlayGame = Ref<UIPlay>(this);
  // Widgets.
  roundTurn->Init();
  shootOff->Init();
  labTimeRound->SetText("00:00");
  windState->Init();
  roundScore->Init();
  // The pop-up reports back here when it has gone, which is when the stored shot callback runs and
  // the totals are redrawn.
  roundScore->OnHideUp = [this] { OnRoundScoreHideUp(); };
  playScreenResponse->Init();
  shootCancel->Init();
  shootCancel->SetUIPlay(this);
  InitChat();

  // Sides: seat 0 plays on the left.
  const bool selfLeft = GameMgr::Instance() == nullptr || GameMgr::Instance()->SelfPosition() != 1;
  // Index 0 is the left part in each side vector. With SelfPosition() 1, selfSide is 1 and
  // oppoSide 0, so the player's total is the right label and the opponent's the left one. With no
  // root the player is taken to be on the left.
  const size_t selfSide = selfLeft ? 0 : 1, oppoSide = 1 - selfSide;
  labTotalScorePlayer = sideTotals[selfSide];
  labTotalScoreOppo = sideTotals[oppoSide];
  gTotalScorePlayer = sideTotalFrames[selfSide];
  gTotalScoreOppo = sideTotalFrames[oppoSide];
  socialReceivePlayer = sideBubbles[selfSide];
  socialReceiveOppo = sideBubbles[oppoSide];
  InitChatBubbles();

  InitGameMode();
  if (GameModeUI != State::GameMode::Single) {
    InitPlayerInfo();
    InitPlayGameInfo();
  }
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->TargetMgr() != nullptr) {
    // The listener only brings later changes, so the current distance is passed in by hand right
    // after. That call also makes the first check of the gun's range.
    root->TargetMgr()->RegisterDisChangeListener(this, [this](float d) { OnTargetDisChange(d); });
    OnTargetDisChange(root->TargetMgr()->TargetVerticalDis());
  }
  InitBulletInfo();

  // A panel opened after shots were scored starts from the room's totals, with negative ones
  // raised to 0. The last shown totals start at 0 too, so UpdateScore brings up a frame here only
  // for a side that already has points.
  if (const wire::CCRoomStatus* room = Room()) {
    int32_t p1 = 0, p2 = 0;
    TotalsOf(*room, p1, p2);
    intTotalScorePlayer = std::max(0, p1);
    intTotalScoreOppo = std::max(0, p2);
  }
  UpdateScore();
}

void UIPlayGame::TotalsOf(const wire::CCRoomStatus& room, int32_t& self, int32_t& opponent) const {
  GameMgr::CalTotalScore(room, self, opponent, GameModeUI == State::GameMode::Round);
}

void UIPlayGame::InitGameMode() {
  // The mode is read once here and kept; the rest of the panel asks GameModeUI rather than the
  // game state. Timing swaps the turn slider and the round counter for the trial slider.
  GameModeUI = BattleMode();
  const bool timing = GameModeUI == State::GameMode::Timing;
  timeSliderRound->GetNode().SetActive(!timing);
  labRound->GetNode().SetActive(!timing);
  timeSliderTrial->GetNode().SetActive(timing);
}

void UIPlayGame::InitPlayerInfo() {
  const wire::CCRoomStatus* room = Room();
  if (room == nullptr) return;
  InteractData& interact = GameData::Instance().InteractData();
  const std::string selfId = GameData::Instance().PlayerData().BaseItem().m_Id;
  const bool selfLeft = GameMgr::Instance() == nullptr || GameMgr::Instance()->SelfPosition() != 1;
  struct Seat {
    const wire::CCRoomUserData& data;
    size_t side;  // 0 on the left
  };
  // P1 is handled as the local player's data wherever that player sits. With SelfPosition() 1, P1
  // gets side 1 on the right and P2 side 0 on the left.
  const Seat seats[] = {{room->P1Data(), selfLeft ? 0u : 1u}, {room->P2Data(), selfLeft ? 1u : 0u}};
  for (const Seat& seat : seats) {
    UserItem::UserBaseItem player(seat.data.BaseData());
    UILabel& name = *sideNames[seat.side];
    // The paying look overwrites both material and colour, so the plain look is taken from the
    // first label before anything is changed. Both names then use that one look when their player
    // has no paying effect.
    if (!nameLookKept_) {
      nameLookKept_ = true;
      oriLabPlayerNameMat = name.material;
      oriLabPlayerNameColor = name.GetColor();
    }
    if (interact.IsShowPayingEffect(player.m_BillTime)) {
      name.material = interact.PayingMat();
      name.SetColor(interact.PayingLabelColor());
    } else {
      name.material = oriLabPlayerNameMat;
      name.SetColor(oriLabPlayerNameColor);
    }
    name.SetPlainText(player.GetRealName(interact.Oppo_UsingName, interact.Oppo_UsingRobotName));
    sideAvatars[seat.side]->UpdateInfo(&player, true);
    // The colour goes by player id, not by seat, so the side whose id matches the local account
    // gets the player's gradient.
    sideGradients[seat.side]->SetColor(player.m_Id == selfId ? colGradient_Self : colGradient_Oppo);
  }
}

void UIPlayGame::InitPlayGameInfo() {
  // Catches up with a turn that is already running when the panel opens. In another camera state
  // nothing is shown here, and the banner and wind wait for the battle's own calls.
  if (GameData::Instance().g_euGameState() != EuCameraState::eu_gaming_state) return;
  const wire::CCRoomStatus* room = Room();
  GameMgr* root = GameMgr::Instance();
  if (room == nullptr || root == nullptr || root->TargetMgr() == nullptr) return;
  // The same direction every turn shows: the target's frame mirrored is the player's only where
  // the target is turned to face the player, and a match's carriers are not.
  OnRoundTurn();
  SetWindState(room->Wind(), root->TurnWindDirection(*room),
               WindState::RefreshTweenMode::NormalRefresh);
}

void UIPlayGame::InitBulletInfo() {
  InteractData& interact = GameData::Instance().InteractData();
  // The flag lives in shared data and can still be set from earlier. It has to be cleared before
  // SetArsenalAddBullet reads it below, or the bullet button would stay hidden even with the
  // bullets run out.
  interact.SetIsClickedBulletNotEnough(false);
  interact.SetNotEnough_BulletId(BulletWatch::EquippedBulletId());
  GameData::Instance().GameStateManager().RegisterOnChangeEquippedIdListener(
      this, &UIPlayGame::OnChangeEquippedId);
  SetArsenalAddBullet();
}

void UIPlayGame::OnDestroyed() {
  // Takes back the registration made in InitBulletInfo, with the same object and method. The state
  // manager is reached through the GameData singleton and would otherwise go on calling a
  // destroyed panel.
  GameData::Instance().GameStateManager().UnRegisterOnChangeEquippedIdListener(
      this, &UIPlayGame::OnChangeEquippedId);
}

void UIPlayGame::UpdateAfterStart() {
  // SetActiveCtrlCancel returns early when the flag already has the wanted value. Setting it to
  // true first makes the next call really hide the cancel node, whatever the flag held before.
  m_IsActiveCtrlCancel = true;
  SetActiveCtrlCancel(false);
}

void UIPlayGame::UpdateVal() {
  if (GameModeUI == State::GameMode::Round && labRound) {
    if (const wire::CCRoomStatus* room = Room())
      labRound->SetText(RoundCounterText(room->P1Data().RoundCnt(), room->P2Data().RoundCnt(),
                                         room->ExtraGameCnt()));
  }
  // Outside the Round condition on purpose of both modes: the automatic equip is tried on each
  // refresh, even when there is no round label to write.
  OnAutoEquipBullet();
}

void UIPlayGame::OnEscapeKeyPressed() {
  // Escape opens the pause only while the controls are shown, so it does nothing once they are
  // hidden for a shot.
  if (m_IsActiveCtrl) OnClickPause();
}

// ---- the battle's operations

void UIPlayGame::SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode) {
  // Round waits 2.2 s and other modes 0.4 s before the wind changes. The refresh mode passed in is
  // not used, as the routine always asks for NormalRefresh. A new call does not cancel an earlier
  // wait, so each applies its own values when its delay ends.
  const float delay = GameModeUI == State::GameMode::Round ? kRoundWindDelay : kTimingWindDelay;
  StartRoutine(DelaySetWindState(wind, windDir, delay));
}

Routine UIPlayGame::DelaySetWindState(float value, glm::vec2 direction, float delay) {
  co_await Seconds{delay};
  // Checked after the wait, because the widget may have gone in the meantime.
  if (windState)
    windState->SetWindState(value, direction, WindState::RefreshTweenMode::NormalRefresh);
}

void UIPlayGame::OnRoundTurn() { StartRoutine(DoOnRoundTurn()); }

Routine UIPlayGame::DoOnRoundTurn() {
  const wire::CCRoomStatus* room = Room();
  const int32_t extra = room != nullptr ? room->ExtraGameCnt() : 0;
  if (GameModeUI == State::GameMode::Timing) {
    // Timing has no turn banner. Only an extra count of exactly 1 brings up the shoot-off info, so
    // further extra shots do not repeat it.
    if (extra == 1 && shootOff) shootOff->SetShootOffInfo(GameModeUI);
  } else if (GameModeUI == State::GameMode::Round) {
    // A score still showing holds the banner back, at most 2.4 s.
    float waited = 0;
    while (roundScore && roundScore->isShowing && waited < DelayTime_OnRoundTurn) {
      co_await NextFrame{};
      waited += Time::UnscaledDeltaTime();
    }
    // Frames may have passed in the loop above, so the room is fetched again and its extra count
    // read anew. The value taken at the top serves only Timing, which does not wait.
    room = Room();
    if (room != nullptr && room->ExtraGameCnt() < 1) {
      ShowRoundTurn();
    } else {
      if (shootOff) shootOff->SetShootOffInfo(GameModeUI);
      // Without this, the last level round's shooter stays lit and the timers' twinkle keeps its
      // side through the whole shoot-off.
      if (room != nullptr) MarkTurn(room->Turn() == 0);
    }
  }
  // Comes after the wait, so the round counter moves on together with the banner and not while the
  // last score is still showing.
  UpdateVal();
  co_await NextFrame{};
}

void UIPlayGame::ShowRoundTurn() {
  const wire::CCRoomStatus* room = Room();
  if (room == nullptr) return;
  if (roundTurn) {
    roundTurn->SetInfo(*room);
    roundTurn->ShowRoundTurn();
  }
  MarkTurn(room->Turn() == 0);
}

// With selfTurn true, the player's total grows to full size and turns green while the opponent's
// shrinks to 0.8 and turns white, both over 0.3 s. With false the two swap, and the twinkle of
// both timers is switched off.
void UIPlayGame::MarkTurn(bool selfTurn) {
  if (timeWarning) timeWarning->SetTwinkleOpenStatu(selfTurn);
  if (timeSliderRound) timeSliderRound->SetTwinkleOpenStatu(selfTurn);
  // The shooter's total stands out, the other one rests.
  auto mark = [](const Ref<UILabel>& label, bool active) {
    if (!label) return;
    Tweens::Scale(label->GetNode(), glm::vec3(active ? 1.0f : kQuietTotalScale),
                  kTotalScaleSeconds);
    if (active)
      TextColorUtil::SetTextColor(label.Get(), TextColorUtil::TextColorType::Green);
    else
      TextColorUtil::SetTextColor(label.Get(), TextColorUtil::TextColorNoShadowType::White);
  };
  mark(labTotalScorePlayer, selfTurn);
  mark(labTotalScoreOppo, !selfTurn);
}

void UIPlayGame::OnEnterShoot() { SetActiveCtrl(false); }
void UIPlayGame::OnRecallShoot() { SetActiveCtrl(true); }
void UIPlayGame::OnFinishShoot() { SetActiveCtrl(true); }

bool UIPlayGame::CancelAllowed() const {
  GameMgr* root = GameMgr::Instance();
  // A missing root counts as allowed, so the cancel cross does not depend on the battle root being
  // there.
  return GameModeUI == State::GameMode::Timing || root == nullptr || root->IsSelf();
}

void UIPlayGame::OnStartAimShoot() {
  UIPlay::OnStartAimShoot();
  if (CancelAllowed()) SetActiveCtrlCancel(true);
}

void UIPlayGame::OnShot() {
  UIPlay::OnShot();
  // The view leaves the scope for the bullet at once, and the cancel cross with it: its hide
  // would otherwise shrink it over the flight.
  if (CancelAllowed() && m_IsActiveCtrlCancel) {
    // The flag is written directly to keep it in step with the node. A later
    // SetActiveCtrlCancel(false) then finds nothing to do and starts no shrinking hide.
    m_IsActiveCtrlCancel = false;
    if (gCtrlFunctionCancel) BubbleTools::SetActive(gCtrlFunctionCancel.Get(), false, false, false);
  }
  GameData::Instance().PlayerAssetData().ConsumeBullet(BulletWatch::EquippedBulletId(), 1);
}

void UIPlayGame::OnCancelShoot() {
  SetActiveCtrl(true);
  SetActiveCtrlCancel(false);
}

void UIPlayGame::OnShootScore(int score, float shootOffDis, int totalBefore, int roundNum,
                              bool isSelf, std::function<void()> onComplete) {
  const State::PlayerPosition selfSide =
      GameMgr::Instance() != nullptr && GameMgr::Instance()->SelfPosition() == 1
          ? State::PlayerPosition::Right
          : State::PlayerPosition::Left;
  const State::PlayerPosition oppoSide = selfSide == State::PlayerPosition::Left
                                             ? State::PlayerPosition::Right
                                             : State::PlayerPosition::Left;
  // A negative score adds nothing: 27 before and a score of -1 leave 27, while a score of 9 gives
  // 36.
  const int32_t after = totalBefore + std::max(0, score);
  if (GameModeUI == State::GameMode::Timing && !isSelf) {
    // The opponent's shot shows only in its total. Its callback runs now, and the one stored for
    // the local shot's pop-up stays, so that shot still finishes.
    intTotalScoreOppo = after;
    UpdateScore();
    if (onComplete) onComplete();
    SetArsenalAddBullet();
    return;
  }
  if (roundScore) {
    roundScore->SetPlayerPosition(isSelf ? selfSide : oppoSide);
    roundScore->SetIsSelf(isSelf);
  }
  if (GameModeUI == State::GameMode::Timing) {
    intTotalScorePlayer = after;
    if (roundScore) roundScore->SetInfo(score);
  } else {
    // Only the five regular rounds count towards the total. From 36, a 9 in round 5 makes 45, but
    // in round 6 the total stays and the pop-up gets the shoot-off distance along with the score.
    if (roundNum <= 5) (isSelf ? intTotalScorePlayer : intTotalScoreOppo) = after;
    if (roundScore) {
      if (roundNum < 6)
        roundScore->SetInfo(score);
      else
        roundScore->SetExtraShootDis(shootOffDis, score);
    }
  }
  if (roundScore) roundScore->ShowRoundScore();
  // Kept until the pop-up hides. The new total is not drawn here either, so the label does not
  // give the result away before the pop-up has shown it.
  onRoundScoreHideUp = std::move(onComplete);
  SetArsenalAddBullet();
}

void UIPlayGame::OnRoundScoreHideUp() {
  if (onRoundScoreHideUp) {
    // The callback is moved out and the field cleared before it runs, so a callback that leads to
    // another OnShootScore can store a new one without it being wiped here. The redraw comes last
    // and picks up totals the callback may have changed.
    std::function<void()> done = std::move(onRoundScoreHideUp);
    onRoundScoreHideUp = nullptr;
    done();
  }
  UpdateScore();
}

void UIPlayGame::OnGameFinish() {
  if (GameModeUI == State::GameMode::Timing) {
    // A repeated finish call while the finish banner is up is dropped. Otherwise the hide listener
    // goes in before ShowUI, and the result opens from OnMatchFinishHideUp. Round, or a panel with
    // no banner, goes straight to the result.
    if (matchFinish && matchFinish->IsShowing()) return;
    if (matchFinish) {
      matchFinish->Do_OnHideUI(this, &UIPlayGame::OnMatchFinishHideUp, true);
      matchFinish->Init();
      matchFinish->ShowUI();
      return;
    }
  }
  CreateGameResult();
}

void UIPlayGame::OnMatchFinishHideUp() {
  if (matchFinish) matchFinish->Do_OnHideUI(this, &UIPlayGame::OnMatchFinishHideUp, false);
  CreateGameResult();
}

void UIPlayGame::CreateGameResult() {
  GetNode().SetActive(false);
  UIMgr* mgr = UIMgr::Instance();
  // Tested before the panels are closed, so a second call cannot close a result that is already
  // open. This panel has been hidden by then in either case.
  if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIGameResult)) return;
  mgr->DisableAllPanels();
  mgr->EnablePanel(UIPanelType::UIGameResult, UIPanelMode::Panel);
}

void UIPlayGame::UpdateSlider(float remaining, float total) {
  const bool timing = GameModeUI == State::GameMode::Timing;
  // A total of 0 or less gives an empty bar instead of a division by zero, and the clamp keeps the
  // share within 0 to 1.
  const float share = total > 0 ? std::clamp(remaining / total, 0.0f, 1.0f) : 0.0f;
  if (timing) {
    if (timeSliderTrial) timeSliderTrial->set_value(share);
    if (timeWarning)
      timeWarning->set_value(std::clamp(remaining / TimingWarningTotalTime, 0.0f, 1.0f));
  } else {
    if (timeSliderRound) timeSliderRound->set_value(share);
    if (timeWarning) timeWarning->set_value(share);
  }
  const int32_t whole = SaturateToInt(remaining);
  // The text is rebuilt only when the whole number changes, not on each slider update.
  // lastTimeRemain starts at -1, so the first time of 0 or more is written.
  if (whole != lastTimeRemain) {
    lastTimeRemain = whole;
    const Ref<UILabel>& label = timing ? labTimeTrial : labTimeRound;
    if (label) label->SetText(TimeUtil::GetTimeString_ms(remaining));
  }
  // The flag stays set after the first click, so whether the arsenal is open now is decided by its
  // panel being active. It gets the same remaining time, measured against the 20 s warning span in
  // Timing and the full turn otherwise.
  if (isClickArsenal) {
    UIMgr* mgr = UIMgr::Instance();
    Node* panel = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UIArsenal) : nullptr;
    const wire::CCRoomStatus* room = Room();
    if (panel != nullptr && panel->ActiveInHierarchy())
      if (Ref<UIArsenal> arsenal = panel->GetComponent<UIArsenal>())
        arsenal->UpdateRemainTime(remaining, timing ? TimingWarningTotalTime : total,
                                  static_cast<int32_t>(GameModeUI),
                                  room != nullptr ? room->Turn() : 0);
  }
}

void UIPlayGame::OnClickScreenResponse(State::ScreenResponseType type, glm::vec3 pressPos) {
  if (!playScreenResponse) return;
  playScreenResponse->SetClickScreenResponse(type, pressPos);
  playScreenResponse->ShowScreenResponse();
}

void UIPlayGame::StartRoundTimer() {
  if (GameModeUI == State::GameMode::Round) {
    IsRoundTimeStatus = true;
    if (timeSliderRound) timeSliderRound->SetSliderRoundStatu(true);
  }
  if (timeWarning) timeWarning->SetWarningStatu(true);
}

void UIPlayGame::StopRoundTimer() {
  // In Timing this does nothing, so a warning that StartRoundTimer switched on there keeps
  // running.
  if (GameModeUI != State::GameMode::Round) return;
  IsRoundTimeStatus = false;
  if (timeSliderRound) timeSliderRound->SetSliderRoundStatu(false);
  if (timeWarning) timeWarning->SetWarningStatu(false);
}

void UIPlayGame::OnRefreshScore(int self, int opponent) {
  intTotalScorePlayer = self;
  intTotalScoreOppo = opponent;
  // The totals are stored at once, but the labels are left alone while a pop-up shows;
  // OnRoundScoreHideUp redraws them when it goes. The two methods below follow the same rule for
  // one side each.
  if (!roundScore || !roundScore->isShowing) UpdateScore();
}

void UIPlayGame::OnRefreshP1Score(int self) {
  intTotalScorePlayer = self;
  if (!roundScore || !roundScore->isShowing) UpdateScore();
}

void UIPlayGame::OnRefreshP2Score(int opponent) {
  intTotalScoreOppo = opponent;
  if (!roundScore || !roundScore->isShowing) UpdateScore();
}

void UIPlayGame::UpdateTouchPos(glm::vec2 touchPos) {
  if (shootCancel) shootCancel->UpdateTouchPos(touchPos);
}

void UIPlayGame::UpdateScore() {
  if (labTotalScorePlayer) labTotalScorePlayer->SetText(std::to_string(intTotalScorePlayer));
  if (labTotalScoreOppo) labTotalScoreOppo->SetText(std::to_string(intTotalScoreOppo));
  // A frame is shown only when its total differs from the last one drawn. Going from 18 to 27
  // brings it up, and a second call with 27 only rewrites the text.
  if (intTotalScorePlayer != intLastTotalScorePlayer) Show(gTotalScorePlayer, true);
  if (intTotalScoreOppo != intLastTotalScoreOppo) Show(gTotalScoreOppo, true);
  intLastTotalScorePlayer = intTotalScorePlayer;
  intLastTotalScoreOppo = intTotalScoreOppo;
}

// ---- controls

void UIPlayGame::SetActiveCtrl(bool active) {
  // Repeated calls with the same state stop here, so a recall followed by a finish does not start
  // the show animation twice.
  if (m_IsActiveCtrl == active) return;
  m_IsActiveCtrl = active;
  Show(gCtrlFunction, active);
  Show(gSocialContactSend, active);
  Show(gCtrlFunctionPause, active);
  if (!active) CloseChatBoard();
}

void UIPlayGame::SetActiveCtrlCancel(bool active) {
  if (m_IsActiveCtrlCancel == active) return;
  m_IsActiveCtrlCancel = active;
  // Measured as it shows, where the screen has put it.
  if (active && shootCancel) shootCancel->RefreshArea();
  Show(gCtrlFunctionCancel, active);
}

void UIPlayGame::OnClickArsenal() {
  isClickArsenal = true;
  if (UIMgr* mgr = UIMgr::Instance()) mgr->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
}

void UIPlayGame::OnClickBullet() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIBulletNotEnough)) return;
  // Set before SetArsenalAddBullet runs below, which then hides the bullet button and shows the
  // arsenal button in its place.
  GameData::Instance().InteractData().SetIsClickedBulletNotEnough(true);
  mgr->EnablePanel(UIPanelType::UIBulletNotEnough, UIPanelMode::SubPanel_Cache);
  SetArsenalAddBullet();
}

void UIPlayGame::OnClickPause() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIPauseMulti)) return;
  mgr->EnablePanel(UIPanelType::UIPauseMulti, UIPanelMode::SubPanel_Cache);
}

void UIPlayGame::SetArsenalAddBullet() {
  // The two buttons exclude each other: the bullet button shows only if the watched bullet has run
  // out and its button has not been clicked, and the arsenal button in all other cases.
  const bool bullet = !GameData::Instance().InteractData().IsClickedBulletNotEnough() &&
                      BulletWatch::WatchedRanOut(true);
  if (btnBullet) btnBullet->SetActive(bullet);
  if (btnArsenal) btnArsenal->SetActive(!bullet);
}

void UIPlayGame::OnAutoEquipBullet() {
  InteractData& interact = GameData::Instance().InteractData();
  if (!interact.IsAutoEquipBullet() || !BulletWatch::WatchedRanOut(false)) return;
  // Cleared before the request goes out, so the next UpdateVal does not send it again while the
  // answer is on its way.
  interact.SetIsAutoEquipBullet(false);
  m_NetMgr().SendEquipWeaponRequest(kBulletItemType, interact.NotEnough_BulletId(), 1);
}

void UIPlayGame::OnChangeEquippedId() {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  // Without an equipped weapon the id is -1. An id whose Access is 0 leaves the watched bullet as
  // it was. The range is checked in either case, since the gun may have changed along with the
  // bullet.
  const int32_t bullet = state.m_iEquippedWeapon ? state.m_iEquippedWeapon->m_Bullet.m_Id : -1;
  if (BulletWatch::Access(bullet) != 0)
    GameData::Instance().InteractData().SetNotEnough_BulletId(bullet);
  SetRangeExceedHint();
}

// ---- distance and range

void UIPlayGame::OnTargetDisChange(float distance) {
  if (labTargetDis)
    labTargetDis->SetKey(LanguageVar::Info_Match_TargetDis, {Format("{0}", distance)});
  // Stored before the check, which compares the gun's range with this field.
  fTargetDis = distance;
  SetRangeExceedHint();
}

float UIPlayGame::EquippedGunRange() {
  const GunCfg* guns = GameData::Instance().ConfigFileMgr().GunCfg();
  const int32_t gunId = GameData::Instance().PlayerData().m_EquippedWeaponItem().m_Gun.m_Id;
  // A missing table or row gives 0, which the range check takes as shorter than any positive
  // distance.
  if (guns == nullptr) return 0;
  CfgRow<GunCfgItem> row = guns->Dict().Find(gunId);
  if (!row) return 0;
  const int32_t level = GameData::Instance().PlayerAssetData().GetGunInfoItem(gunId).m_Lv;
  return AtLevel(row->OffsetStartList, level, 0.0f, "GunCfg OffsetStartList");
}

void UIPlayGame::SetRangeExceedHint() {
  Mgr::ArenaMgr& arenas = Mgr::ArenaMgr::Instance();
  const int32_t arena = GameData::Instance().GameStateManager().ArenaId();
  // Shown once per arena: the arena is marked before the hint opens, and later calls return here.
  // A range of 60 against a distance of 70 brings the hint up, while a range equal to the distance
  // does not.
  if (arenas.IsCompleteArenaRangeExceedHint(arena)) return;
  if (rangeExceedHint->isShowed || EquippedGunRange() >= fTargetDis) return;
  arenas.SetArenaRangeExceedHint(arena);
  rangeExceedHint->Init();
  rangeExceedHint->ShowUI();
}

// ---- quick chat

void UIPlayGame::InitChat() {
  quickChat_ = std::make_unique<QuickChat>();
  if ((socialContactSend = gSocialContactSend->GetComponent<SocialContactSend>()))
    socialContactSend->Init();
}

void UIPlayGame::InitChatBubbles() {
  socialReceivePlayer->Init();
  socialReceiveOppo->Init();
  quickChat_->SetBubbles(socialReceivePlayer.Get(), socialReceiveOppo.Get());
}

void UIPlayGame::CloseChatBoard() {
  // Closes the board through its own component, so IsShow does not have to be guessed from the
  // hidden control node.
  if (socialContactSend && socialContactSend->IsShow) socialContactSend->HideSocialContact();
}

void UIPlayGame::OnClickSocial() {
  if (socialContactSend) socialContactSend->SwitchSocialContact();
}

void UIPlayGame::OnSendPlayerChat(State::ChatMsgType type, int id) {
  if (quickChat_) quickChat_->OnSendPlayerChat(type, id);
}

void UIPlayGame::OnReceiveChatData(SocialContactReceive* bubble, State::ChatMsgType type, int id) {
  QuickChat::OnReceiveChatData(bubble, type, id);
}

void UIPlayGame::PanelUpdate() {
  if (quickChat_) quickChat_->UpdateChatQueue();
}

// ---- leaving

void UIPlayGame::OnLeaveGame() {
  StartRoundTimer();
  // Reached from the Yes listener that the pause card registers. The leave request goes out first,
  // then the message handler is asked to bring the end up early; with no root or handler, only the
  // request is sent.
  m_NetMgr().LeaveRoom();
  GameMgr* root = GameMgr::Instance();
  if (BattleNetMsgHandler* sync = root != nullptr ? root->NetMsgHandler() : nullptr)
    sync->PopEndUIAhead();
}

}  // namespace brisvane
