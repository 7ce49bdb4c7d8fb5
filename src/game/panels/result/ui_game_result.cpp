/*
 * Turns the stored result of a match into a timed show and then runs the rematch choice. Init
 * hides what comes later, records the starting looks and places and judges the coins;
 * SetResultInfo depends on that, fills both blocks and starts the routines and timers, all placed
 * around one moment T, when the cup counts end. ButtonsAppear closes the show by starting the
 * rematch countdown. The rematch state in GameStateMgr is what the buttons follow:
 * OnRematchBtnClick and PanelUpdate change it and then call SetRematchStatus, which sets the
 * buttons from it.
 */
#include "game/panels/result/ui_game_result.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle_view/flight/time_mgr.h"
#include "game/cards/card_item.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/result/match_stakes.h"
#include "game/panels/result/result_side.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/services/sound_mgr.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/mask_util.h"
#include "game/ui/util/text_color_util.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

using Rematch = State::RematchState;
using Reason = State::EuGameEndReason;
using Icon = TextColorUtil::IconColorType;

constexpr int32_t kCoinType = 0, kCoinId = 0, kMatchCrateType = 100;
constexpr float kCoinsAfter = 0.4f, kCoinsTime = 1.2f, kCrateAfter = 0.8f;  // seconds after T
constexpr float kButtonsBeforeWin = 0.4f, kButtonsBeforeLoss = 1.2f;        // seconds before T
constexpr float kRematchAfterButtons = 2.0f, kTutorialAfterButtons = 1.6f;

// The seconds a cup count takes: longer for a change of 10 or more.
float ScrollTime(int32_t gain) { return std::abs(gain) < 10 ? 0.8f : 1.0f; }

// Pops the node in or out; one already so is left alone, so a repeated refresh does not replay.
void Pop(Node* node, bool on) {
  if (node != nullptr && node->ActiveSelf() != on) BubbleTools::SetActive(node, on);
}

void SetActive(Node* node, bool on) {
  if (node != nullptr) node->SetActive(on);
}

template <class T>
T* At(Node* node) {
  return node != nullptr ? node->GetComponent<T>().Get() : nullptr;
}

void SetLabel(Node* node, std::string_view text) {
  if (UILabel* label = At<UILabel>(node)) label->SetText(text);
}

// A text of the language table, relabelled when the language changes.
void SetKey(Node* node, std::string_view key, std::vector<std::string> args = {}) {
  if (UILabel* label = At<UILabel>(node)) label->SetKey(key, std::move(args));
}

// The hint of each end reason: whose block shows it, its key, and for how long.
struct EndHint {
  Reason reason;
  bool onSelf;
  const char* key;
  float seconds;
};
// For a quit, p1 is the player and p2 the opponent by the time this table is searched, since
// SetResultInfo rewrites the reason that way. A reason without a row shows no hint.
constexpr EndHint kEndHints[] = {
    {Reason::eu_quit_game_p1, true, "Info_PlayGame_GameEndReason_Quit_Game_P1", 1},
    {Reason::eu_quit_game_p2, false, "Info_PlayGame_Your_Oppo_Has_Surrendered", 2},
    {Reason::eu_room_crash, true, "Info_PlayGame_GameEndReason_Room_Crash", 1},
    {Reason::eu_enter_room_timeout_p1, true, "Info_PlayGame_GameEndReason_Enter_Room_TimeOut_P1",
     1},
    {Reason::eu_enter_room_timeout_p2, false, "Info_PlayGame_GameEndReason_Enter_Room_TimeOut_P2",
     2},
};

}  // namespace

void UIGameResult::Describe(Class<UIGameResult>& c) {
  using U = UIGameResult;
  // movedOnLoss takes two nodes from its list of paths, one for each place in movedAt; with fewer,
  // the at() calls in Init and SetResultInfo would throw.
  c.Base<PanelBase>()
      .Bind("PlayerLeft", &U::PlayerLeft)
      .Bind("PlayerRight", &U::PlayerRight)
      .Bind("LeftSide", &U::LeftSide, "PlayerLeft")
      .Bind("RightSide", &U::RightSide, "PlayerRight")
      .Bind("Award", &U::Award)
      .Bind("BtnCell1", &U::BtnCell1, "BtnCell 1")
      .Bind("BtnCell2", &U::BtnCell2, "BtnCell 2")
      .Bind("NextBox", &U::NextBox)
      .Bind("TutorialMask", &U::TutorialMask)
      .Bind("Title", &U::Title, "Anchor_Top/Title")
      .Bind("GradientLeft", &U::GradientLeft)
      .Bind("GradientRight", &U::GradientRight)
      .Bind("movedOnLoss", &U::movedOnLoss, "Adapte_S/Container, Adapte_H/Gradient")
      .Bind("labRematchRemainTime", &U::labRematchRemainTime, "RematchRemainTime")
      .Bind("labWaitRemainTime", &U::labWaitRemainTime, "WaitRematch/RemainTime")
      .Bind("goldNotEnough", &U::goldNotEnough, "GoldNotEnough")
      .Bind("btnRematch", &U::btnRematch, "BtnRematch")
      .Bind("btnNewMatch", &U::btnNewMatch, "BtnNewMatch")
      .Bind("waitRematch", &U::waitRematch, "WaitRematch")
      .Bind("btnLeave", &U::btnLeave, "BtnLeave")
      .Bind("awardGold", &U::awardGold, "Award/Gold")
      .Bind("awardGoldNum", &U::awardGoldNum, "Award/Gold/GoldNum")
      .Bind("rewardGold", &U::rewardGold, "Award/Reward/Gold")
      .Bind("rewardGoldNum", &U::rewardGoldNum, "Award/Reward/Gold/GoldNum")
      .Bind("rewardCaption", &U::rewardCaption, "Award/Reward/Reward")
      .Bind("crateIcon", &U::crateIcon, "CrateIcon")
      .Bind("crateSprite", &U::crateSprite, "CrateIcon/GoodsIcon")
      .Bind("boxFull", &U::boxFull, "BoxFull")
      .Bind("nextBoxInfo", &U::nextBoxInfo, "NextBox/Info")
      .Bind("nextBoxIcon", &U::nextBoxIcon, "IconBox")
      .Field("colGradient_Self", &U::colGradient_Self)
      .Field("colGradient_Oppo", &U::colGradient_Oppo)
      .Field("greenColor", &U::greenColor)
      .Field("redColor", &U::redColor)
      .Field("lossOffset", &U::lossOffset)
      .Field("delayTime", &U::delayTime)
      .Action("OnLeaveBtnClick", &U::OnLeaveBtnClick)
      .Action("OnRematchBtnClick", &U::OnRematchBtnClick)
      .Action("OnNewMatchBtnClick", &U::OnNewMatchBtnClick);
}

void UIGameResult::OnCreated() {
  PanelBase::OnCreated();
  TimeMgr::Instance().ResetTimeScale();
}

void UIGameResult::Init() {
  // Runs once: a second pass could record movedAt after a loss had already shifted the nodes.
  if (isInit) return;
  isInit = true;
  for (Node* hidden : {goldNotEnough.Get(), BtnCell1.Get(), BtnCell2.Get(), NextBox.Get()})
    SetActive(hidden, false);
  for (size_t i = 0; i < movedAt.size(); ++i) movedAt[i] = movedOnLoss.at(i)->LocalPosition();
  labRematchRemainTime->SetEnabled(false);
  // Keeps each name's own material and colour before FillSide can replace them with the paying
  // look. They belong to the block, not to the player, who may stand on either side.
  for (auto [block, look] : {std::pair{LeftSide.Get(), &leftLook}, {RightSide.Get(), &rightLook}})
    *look = {block->PlayerName->material, block->PlayerName->GetColor()};
  m_NetMgr().SeneGameResultShowRequest();
  GameStateMgr& state = Game_GameStateMgr();
  if (state.CurRecoverState() == State::RecoverState::Recovering)
    state.SetCurRecoverState(State::RecoverState::None);
  // Judged once and kept: later refreshes read IsGoldEnough, not the coins. Without enough coins
  // the state goes straight to RematchReject and the room is left, so PanelUpdate, which counts
  // only in RematchNone or RematchAgree, has no offer to time.
  IsGoldEnough = MatchStakes::IsGoldEnough();
  if (!IsGoldEnough) {
    state.SetCurRematchState(Rematch::RematchReject);
    m_NetMgr().LeaveRoom();
  }
}

// Needs both the result and the room status; without either it only logs, and no routine, award or
// button is started. P1 in the room data is read as the player, P2 as the opponent.
void UIGameResult::SetResultInfo() {
  PlaySceneData* match = Game_PlaySceneData();
  const wire::CCGameResultStatus* result = match != nullptr ? match->GameResult() : nullptr;
  const wire::CCRoomStatus* room = match != nullptr ? match->RoomStatus() : nullptr;
  if (result == nullptr || room == nullptr) {
    Log::Error("the match result has no result or room to show");
    return;
  }
  GameStateMgr& state = Game_GameStateMgr();
  if (const ArenaCfg* arenas = Game_ConfigFileMgr().ArenaCfg())
    if (CfgRow<ArenaCfgItem> arena = (*arenas)[state.ArenaId()])
      TextureUtil::SetSpriteName(Title.Get(), arena->m_TitlePId);

  int32_t crateId = -1;
  for (const wire::CCItem& item : result->RewardItemsList()) {
    // The amount is widened to 64 bits before it is doubled, so the doubling cannot overflow: an
    // item of 500 coins shows as 1000. A second coin item would replace the first, not add to it.
    if (item.Type() == kCoinType && item.Id() == kCoinId)
      awardCoinNum = 2 * static_cast<int64_t>(static_cast<int32_t>(item.Num()));
    else if (item.Type() == kMatchCrateType)
      crateId = item.Id();
  }

  const bool round = state.GameMode() == State::GameMode::Round;
  int p1Total = 0, p2Total = 0;
  float p1Dis = -1, p2Dis = -1;
  GameMgr::CalTotalScore(*room, p1Total, p2Total, round);
  GameMgr::CalExtraShootDis(*room, p1Dis, p2Dis, round);

  const int32_t selfGain = result->PlayerArenaCurGainCup();
  const int32_t oppoGain = result->OpponArenaCurGainCup();
  const float oppoScroll = ScrollTime(oppoGain), selfScroll = ScrollTime(selfGain);
  // The cup counts run one after the other, the opponent's first, and T is when the second ends.
  // With a delayTime of 0.8, an opponent's gain of -8 (0.8 s) and a player's of 12 (1.0 s), the
  // counts start at 0.8 and 1.6, and T is 2.6. On a win the buttons then come at 2.2, the coins at
  // 3.0 and the crate at 3.4; otherwise the buttons come at 1.4.
  const float T = delayTime + oppoScroll + selfScroll;

  euGameEndReason = static_cast<Reason>(result->Reason());
  // A quit is judged by its author, not by the p1 or p2 that came with it, so that p1 means the
  // player from here on. When the opponent has quit, nobody is left to answer, so the rematch is
  // refused at once.
  if (euGameEndReason == Reason::eu_quit_game_p1 || euGameEndReason == Reason::eu_quit_game_p2) {
    const bool selfQuit = result->AuthorId() == Game_PlayerData().BaseItem().m_Id;
    euGameEndReason = selfQuit ? Reason::eu_quit_game_p1 : Reason::eu_quit_game_p2;
    if (!selfQuit) state.SetCurRematchState(Rematch::RematchReject);
  }

  // Hidden first so that CountCups can pop them in later: Pop skips a node that is already shown.
  for (ResultSide* block : {LeftSide.Get(), RightSide.Get()})
    for (Node* part : {block->MMR.Get(), block->Cup.Get(), block->CupChangeNum.Get()})
      Pop(part, false);

  // Only Win and Lose name a winner. Any other outcome leaves both sides without the badge and
  // goes the way of a loss: no award, shifted players, early buttons.
  const auto outcome = static_cast<State::GameResult>(result->State());
  IsPlayerWin = outcome == State::GameResult::Win;
  const Side self{&room->P1Data().BaseData(),
                  true,
                  IsPlayerWin,
                  p1Total,
                  p1Dis,
                  result->PlayerArenaTotalCup(),
                  selfGain,
                  delayTime + oppoScroll,
                  selfScroll};
  const Side oppo{&room->P2Data().BaseData(),
                  false,
                  outcome == State::GameResult::Lose,
                  p2Total,
                  p2Dis,
                  result->OpponArenaTotalCup(),
                  oppoGain,
                  delayTime,
                  oppoScroll};
  const bool selfRight = room->P1Data().Position() != 0;
  ResultSide* selfBlock = selfRight ? RightSide.Get() : LeftSide.Get();
  ResultSide* oppoBlock = selfRight ? LeftSide.Get() : RightSide.Get();
  FillSide(*selfBlock, self, selfRight ? rightLook : leftLook);
  FillSide(*oppoBlock, oppo, selfRight ? leftLook : rightLook);
  (selfRight ? GradientRight : GradientLeft)->SetColor(colGradient_Self);
  (selfRight ? GradientLeft : GradientRight)->SetColor(colGradient_Oppo);

  After(T, [this, selfBlock, oppoBlock] { ShowEndReasonHint(*selfBlock, *oppoBlock); });
  Pop(Award.Get(), false);
  if (IsPlayerWin) ShowAward(crateId, result->NextBoxQuaGe1WinTimes(), result->BoxQua(), T);
  // The offset is added to the places recorded in Init, not to the present ones, so a repeated
  // call does not shift the nodes further.
  for (size_t i = 0; i < movedAt.size(); ++i)
    movedOnLoss.at(i)->SetLocalPosition(movedAt[i] + (IsPlayerWin ? glm::vec3(0) : lossOffset));
  StartRoutine(ButtonsAppear(T - (IsPlayerWin ? kButtonsBeforeWin : kButtonsBeforeLoss)));

  Mgr::ArenaMgr& arena = Mgr::ArenaMgr::Instance();
  arena.OnCompleteGame(IsPlayerWin);
  arena.OnTotalScore(true, p1Total);
  arena.OnTotalScore(false, p2Total);
  if (IsPlayerWin)
    SoundMgr::Instance().Sound_Result().PlayWin();
  else
    SoundMgr::Instance().Sound_Result().PlayLose();
}

void UIGameResult::FillSide(ResultSide& block, const Side& side, const NameLook& look) {
  SetActive(block.Winner.Get(), side.won);
  SetActive(block.WinnerLight.Get(), side.won);
  Node* distance = block.ScoreDis.Get();
  SetActive(distance, side.shootOffDis > 0);
  // Four significant digits: 12.3456 is shown as 12.35.
  if (side.shootOffDis > 0)
    SetKey(distance, "Result_ShootOff_Distance", {fmt::format("{:.4g}", side.shootOffDis)});
  block.Score->SetText(std::to_string(side.total));
  UserItem::UserBaseItem player(*side.player);
  block.Avatar->UpdateInfo(&player, false);
  InteractData& interact = Game_InteractData();
  UILabel& name = *block.PlayerName;
  std::string shown, robot;
  name.SetPlainText(
      side.isSelf ? player.GetRealName(shown, robot)
                  : player.GetRealName(interact.Oppo_UsingName, interact.Oppo_UsingRobotName));
  const bool paying = interact.IsShowPayingEffect(player.m_BillTime);
  name.material = paying ? interact.PayingMat() : look.material;
  name.SetColor(paying ? interact.PayingLabelColor() : look.color);
  SetLabel(block.Cup.Get(), std::to_string(side.cups));
  StartRoutine(CountCups(Ref<ResultSide>(&block), side));
}

// The side comes by value and the block as a Ref because the routine outlives its caller: the Side
// objects of SetResultInfo are gone after the first wait. The cups pop in when their turn comes,
// and the change leaves when the count is over.
Routine UIGameResult::CountCups(Ref<ResultSide> block, Side side) {
  co_await Seconds(side.scrollDelay);
  Node* cup = block->Cup.Get();
  Node* change = block->CupChangeNum.Get();
  Pop(block->MMR.Get(), true);
  Pop(cup, true);
  Pop(change, true);
  // Works back to the cups before the match, never below 0: 105 cups after a gain of 12 start at
  // 93, and 92 after a gain of -8 start at 100. StartScroll takes the target first and this
  // starting value second.
  const int64_t from = std::max(0, side.cups - side.cupGain);
  if (TweenNumberScroll* count =
          TweenNumber::StartScroll(At<UILabel>(cup), side.cups, from, side.scrollTime))
    count->SetFormat("{0:0}");
  UILabel* changeLabel = At<UILabel>(change);
  if (changeLabel == nullptr) co_return;
  changeLabel->SetColor(side.won ? redColor : greenColor);
  // The change runs down to 0 while the total moves. Its number is made positive and the sign
  // comes from the format, so a winner's 12 goes from +12 to +0.
  if (TweenNumberScroll* count =
          TweenNumber::StartScroll(changeLabel, 0, std::abs(side.cupGain), side.scrollTime))
    count->SetFormat(side.won ? "+{0:0}" : "-{0:0}");
  co_await Seconds(side.scrollTime);
  Pop(change, false);
}

// Called on a win only. Texts and pictures are set at once and timers do the showing: `at` is the
// T of SetResultInfo, and the coins and the crate follow it.
void UIGameResult::ShowAward(int32_t crateId, int32_t nextBoxWins, int32_t boxQuality, float at) {
  rewardGoldNum->SetText(std::to_string(awardCoinNum));
  UISprite* crate = crateSprite.Get();
  const BoxCfg* boxes = Game_ConfigFileMgr().BoxCfg();
  CfgRow<BoxCfgItem> box =
      boxes != nullptr && crateId >= 0 ? boxes->Dict().Find(crateId) : CfgRow<BoxCfgItem>();
  if (box) {
    TextureUtil::SetTextureColor(crate, TextureUtil::TextureColorType::White);
    TextureUtil::SetSpriteName(crate, box->m_IconId);
    boxFull->SetActive(false);
    IsShowCrate = true;
    // Hidden now so that the timed Pop below has a change to make; it would skip an icon already
    // shown.
    crateIcon->SetActive(false);
  } else {
    // No crate on a win: the slots are full.
    TextureUtil::SetTextureColor(crate, TextureUtil::TextureColorType::Gray);
    boxFull->SetActive(true);
    crateIcon->SetActive(true);
  }
  After(at, [this] { Pop(Award.Get(), true); });
  StartRoutine(CountCoins(at + kCoinsAfter));
  if (IsShowCrate) {
    After(at + kCrateAfter, [this] { Pop(crateIcon.Get(), true); });
    Mgr::BoxMgr::Instance().OnVsBoxGet(crateId);
  }
  SetKey(nextBoxInfo.Get(), "Result_Next_Crate", {std::to_string(nextBoxWins)});
  const auto& names = CardItem::strQualityBoxNames;
  // Keeps the index inside the table: a quality of -1 gives the first name, one past the end the
  // last.
  const size_t quality = static_cast<size_t>(std::clamp<int32_t>(boxQuality, 0, names.size() - 1));
  nextBoxIcon->SetSpriteName(names[quality]);
}

Routine UIGameResult::CountCoins(float delay) {
  co_await Seconds(delay);
  // Both labels run over the same time, target before start: with 1000 coins the reward falls from
  // 1000 to 0 as the award climbs from 0 to 1000.
  TweenNumber::StartScroll(rewardGoldNum.Get(), 0, awardCoinNum, kCoinsTime);
  TweenNumber::StartScroll(awardGoldNum.Get(), awardCoinNum, 0, kCoinsTime);
  if (UINotify* notify = UINotify::Instance())
    notify->EnableCurrenryParticle(kCoinId, awardCoinNum, rewardGold.Get(), awardGold.Get());
  co_await Seconds(kCoinsTime);
  glm::vec3 at = rewardCaption->LocalPosition();
  rewardCaption->SetLocalPosition({0, at.y, at.z});
  rewardGold->SetActive(false);
}

void UIGameResult::ShowEndReasonHint(ResultSide& selfBlock, ResultSide& oppoBlock) {
  for (const EndHint& hint : kEndHints) {
    if (hint.reason != euGameEndReason) continue;
    ResultSide& shown = hint.onSelf ? selfBlock : oppoBlock;
    SetKey(shown.HintText.Get(), hint.key);
    Pop(shown.HintInfo.Get(), true);
    After(hint.seconds, [this] {
      for (ResultSide* block : {LeftSide.Get(), RightSide.Get()})
        if (block->HintInfo->ActiveSelf()) Pop(block->HintInfo.Get(), false);
    });
    return;
  }
}

// The last stretch of the show: the buttons after `delay`, the tutorial step 1.6 s later and the
// rematch countdown 2.0 s after the buttons. A delay below 0 counts as 0.
Routine UIGameResult::ButtonsAppear(float delay) {
  co_await Seconds(std::max(0.0f, delay));
  Pop(BtnCell1.Get(), true);
  Pop(BtnCell2.Get(), true);
  SetRematchStatus();
  if (IsPlayerWin) Pop(NextBox.Get(), true);
  const bool tutorial = TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_open_box;
  co_await Seconds(kTutorialAfterButtons);
  if (tutorial) {
    if (UIMgr* mgr = UIMgr::Instance())
      mgr->EnablePanel(UIPanelType::UITutorial_BackMainMenu, UIPanelMode::Panel);
    UpdateTutorial();
  }
  co_await Seconds(kRematchAfterButtons - kTutorialAfterButtons);
  StartRematchTiming();
  SetGoldNotEnough();
}

// The end time is set on the server's clock, the one CountDown compares with. The flag is raised
// last, as it lets PanelUpdate count towards that time.
void UIGameResult::StartRematchTiming() {
  InteractData& interact = Game_InteractData();
  const int64_t now = TimeUtil::CurrentTimeMills_Server();
  if (euGameEndReason == Reason::eu_quit_game_p2) {
    // SetResultInfo has already refused the rematch in this case, so no time is given and the
    // label is not turned on.
    interact.SetRematchEndTime(now);
  } else {
    labRematchRemainTime->SetEnabled(true);
    interact.SetRematchEndTime(now + Game_GameStateMgr().RematchWaitTime());
  }
  isStartRematchTiming = true;
}

void UIGameResult::SetGoldNotEnough() {
  if (!IsGoldEnough) Pop(goldNotEnough.Get(), true);
}

// Cuts the milliseconds to whole seconds: 4999 left shows 4s, and the last 999 show 0s. Exactly 0
// left still counts as running; only a negative rest returns false.
bool UIGameResult::CountDown(int64_t endTime, UILabel* label) {
  const int64_t remaining = endTime - TimeUtil::CurrentTimeMills_Server();
  if (remaining < 0) return false;
  const int64_t seconds = remaining / 1000;
  if (seconds != lastShowTime) {
    lastShowTime = seconds;
    if (label != nullptr) label->SetText(std::to_string(seconds) + "s");
  }
  return true;
}

// At most one countdown runs, chosen by the rematch state: the offer while nothing is decided, the
// wait for the opponent after agreeing. When the time is up, the state is changed before
// SetRematchStatus, which reads it; as RematchReject it also ends both counts.
void UIGameResult::PanelUpdate() {
  GameStateMgr& state = Game_GameStateMgr();
  const Rematch mine = state.CurRematchState();
  if (mine == Rematch::RematchNone && isStartRematchTiming &&
      !CountDown(Game_InteractData().RematchEndTime(), labRematchRemainTime.Get())) {
    state.SetCurRematchState(Rematch::RematchReject);
    SetRematchStatus();
  } else if (mine == Rematch::RematchAgree && isStartWaitRematchTiming &&
             !CountDown(Game_InteractData().WaitRematchEndTime(), labWaitRemainTime.Get())) {
    state.SetCurRematchState(Rematch::RematchReject);
    SetRematchStatus();
  }
}

void UIGameResult::SetRematchStatus() {
  Node* rematch = btnRematch.Get();
  Node* newMatch = btnNewMatch.Get();
  Node* wait = waitRematch.Get();
  Node* leave = btnLeave.Get();
  auto remainTime = [this](bool on) { labRematchRemainTime->SetEnabled(on); };
  // Tested before the state, so that no rematch state can bring the rematch button back without
  // the coins. The new match button is shown, but greyed.
  if (!IsGoldEnough) {
    Pop(rematch, false);
    Pop(newMatch, true);
    WidgetUtil::SetButtonActive(newMatch, false, Icon::Yellow, Icon::Yellow_Gray);
    remainTime(false);
    SetActive(wait, false);
    return;
  }
  goldNotEnough->SetActive(false);
  switch (Game_GameStateMgr().CurRematchState()) {
    case Rematch::RematchNone:
      SetActive(rematch, true);
      SetActive(newMatch, false);
      remainTime(isStartRematchTiming);
      SetActive(wait, false);
      break;
    // The rematch button stays in view but greyed, and leaving is blocked as well. The wait notice
    // is not touched here: OnRematchBtnClick turns it on after this call.
    case Rematch::RematchAgree:
      SetActive(rematch, true);
      WidgetUtil::SetButtonActive(rematch, false, Icon::Yellow, Icon::Yellow_Gray);
      SetActive(newMatch, false);
      remainTime(false);
      WidgetUtil::SetButtonActive(leave, false, Icon::Blue, Icon::Blue_Gray);
      break;
    case Rematch::RematchReject:
      Pop(rematch, false);
      Pop(newMatch, true);
      remainTime(false);
      SetActive(wait, false);
      // Gives leaving back, which RematchAgree had blocked.
      WidgetUtil::SetButtonActive(leave, true, Icon::Blue, Icon::Blue_Gray);
      break;
  }
}

void UIGameResult::OnLeaveBtnClick() {
  m_NetMgr().LeaveRoom();
  UILoadingLogic::LoadToMainScene();
}

// Leaves as OnLeaveBtnClick does, but first marks in InteractData that a new match is wanted.
void UIGameResult::OnNewMatchBtnClick() {
  m_NetMgr().LeaveRoom();
  Game_InteractData().SetIsNewMatch(true);
  UILoadingLogic::LoadToMainScene();
}

// The state is set before SetRematchStatus reads it, and the end time before the flag that lets
// PanelUpdate count towards it. With a wait of 5000 ms, a state still at RematchAgree turns to
// RematchReject just after 5 s.
void UIGameResult::OnRematchBtnClick() {
  m_NetMgr().SendRematchRequest(Rematch::RematchAgree);
  Game_GameStateMgr().SetCurRematchState(Rematch::RematchAgree);
  SetRematchStatus();
  waitRematch->SetActive(true);
  Game_InteractData().SetWaitRematchEndTime(TimeUtil::CurrentTimeMills_Server() +
                                            Game_GameStateMgr().WaitRematchMsgTime());
  isStartWaitRematchTiming = true;
}

void UIGameResult::UpdateTutorial() {
  const bool openBox = TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_open_box;
  TutorialMask->SetActive(openBox);
  if (openBox) {
    // The leave button is the one way on, above the mask.
    const UIWidget* mask = At<UIWidget>(TutorialMask.Get());
    // A mask at depth 20 puts the button at 21; without a mask widget the depth is 0.
    MaskUtil::SetWidgetDepth(btnLeave.Get(), mask ? mask->Depth() + 1 : 0);
  }
}

// Plays no fade and so returns 0; `dontDestroy` only changes the time handed to DestroySelf.
float UIGameResult::FadeOut(bool dontDestroy) {
  Log::Info(
      "---------------------------------- UIGameResult FadeOut "
      "-------------------------------------------");
  DestroySelf(dontDestroy ? UnFadeOutTime : 0);
  return 0;
}

}  // namespace brisvane
