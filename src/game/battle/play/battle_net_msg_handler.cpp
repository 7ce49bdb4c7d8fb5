/*
 * Runs a network match from the server's messages. The constructor subscribes to the play-scene
 * data and Destroy unsubscribes; the callbacks capture this, so Destroy has to run before the
 * object goes away. Messages become changes of the battle state, the turn countdown and calls on
 * the root, the aim controller and the opponent's replay. A room status that disagrees with the
 * turn on display is routed into OnGetChangeTurn, which may wait for the targets to move before
 * FinishChangeTurn opens the turn. PopEndUIAhead takes effect once, and after it turn changes are
 * dropped.
 */
#include "game/battle/play/battle_net_msg_handler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_wait_overlays.h"
#include "game/wire/match.wire.h"

namespace brisvane {

namespace {

using RoomState = State::RoomState;
using Step = SimulateBulletResult::EuSimulateStep;

bool Running(const wire::CCRoomStatus& status, RoomState state) {
  return status.RunningState() == static_cast<int32_t>(state);
}

void SetBattleState(EuCameraState state) { GameData::Instance().SetG_euGameState(state); }
EuCameraState BattleState() { return GameData::Instance().g_euGameState(); }

void HideBattleWait() {
  // The overlay may not exist in the scene, in which case there is nothing to hide.
  if (UIBattleSceneWaitResponse* overlay = UIBattleSceneWaitResponse::Instance())
    overlay->HideWait();
}

}  // namespace

BattleNetMsgHandler::BattleNetMsgHandler(GameMgr* oPlayMgr, CameraCtl* oCameraCtl,
                                         OppoPlayerCtl* oppoCtl)
    : m_oPlayerCtl(oCameraCtl),
      m_oOpponCtl(oppoCtl),
      _oGameStateMgr(&GameData::Instance().GameStateManager()),
      _oPlaySceneData(GameData::Instance().playSceneData),
      m_oGameMgr(oPlayMgr) {
  // The flags are cleared before the listeners are registered, so the first message to arrive
  // finds them in their starting state.
  Init();
  ResetPlaySceneData();
}

NetMgr& BattleNetMsgHandler::m_NetMgr() {
  if (netWork == nullptr) netWork = &TavrinNetWork::NetMgr();
  return *netWork;
}

const wire::CCRoomStatus* BattleNetMsgHandler::Room() const {
  return _oPlaySceneData ? _oPlaySceneData->RoomStatus() : nullptr;
}

void BattleNetMsgHandler::Init() {
  _bPopEndUIInPVPMode = false;
  m_bWaittingChangeTurnRes = false;
  m_bCheckRoomStateAfterReconnect = false;
  m_bWaittingServerCheckRes = false;
}

void BattleNetMsgHandler::ResetPlaySceneData() {
  if (_oPlaySceneData) {
    PlaySceneData& data = *_oPlaySceneData;
    data.RegisterPlayerDirListner(
        [this](glm::vec3 dir, int shootNum) { SetPlayerDir(dir, shootNum); });
    data.RegisterRoomStatusListener([this](const wire::CCRoomStatus& s) { OnGetRoomState(s); });
    data.RegisterGameResultListener(
        [this](const wire::CCGameResultStatus& s) { OnGetGameResult(s); });
    // Passed as a pointer because OnGetChangeTurn also accepts null, meaning that the stored room
    // status is to be used.
    data.RegisterOnGetChangeTurnListner(
        [this](const wire::CCChangeTurnResponse& r) { OnGetChangeTurn(&r); });
    data.RegisterOnGetStartPlayListener([this] { OnGetStartPlay(); });
    data.RegisterOnGetShootResponseListener(
        [this](const wire::CCShootResultResponse& r) { OnGetShootResponse(r); });
  }
  // Both sides' rematch answers are cleared, so one given after an earlier match does not count
  // for this one.
  _oGameStateMgr->SetCurRematchState(State::RematchState::RematchNone);
  _oGameStateMgr->SetOppoRematchState(State::RematchState::RematchNone);
}

void BattleNetMsgHandler::Destroy() {
  // A waiting change of turn would resume inside this object, so it is stopped before the
  // listeners are dropped.
  if (m_oGameMgr != nullptr && changeTurnStep_) m_oGameMgr->StopRoutine(changeTurnStep_);
  changeTurnStep_ = RoutineRef();
  if (!_oPlaySceneData) return;
  PlaySceneData& data = *_oPlaySceneData;
  data.UnRegisterPlayerDirListner();
  data.UnRegisterRoomStatusListener();
  data.UnRegisterGameResultListener();
  data.UnRegisterOnGetChangeTurnListner();
  data.UnRegisterOnGetStartPlayListener();
  data.UnRegisterOnGetShootResponseListener();
}

float BattleNetMsgHandler::TurnTotalTime(const wire::CCRoomStatus& status) {
  // A round time of the margin or less, or none, leaves the client no turn time at all.
  const float seconds = static_cast<float>(status.RoundTotalTime()) / 1000 - kTurnMarginSeconds;
  return std::max(0.0f, seconds);
}

float BattleNetMsgHandler::RemainTime(const wire::CCRoomStatus& status, int64_t nowMs) {
  // An end 12000 ms ahead leaves 12 seconds less the margin. The subtraction is done on whole
  // milliseconds before the division, so large timestamps lose no precision. The clamp gives 0 for
  // a turn that is already past its end, and never more than a full turn when the clocks disagree.
  const double left =
      static_cast<double>(status.RoundEndTimestamp() - nowMs) / 1000 - kTurnMarginSeconds;
  return std::clamp(static_cast<float>(left), 0.0f, TurnTotalTime(status));
}

float BattleNetMsgHandler::GetRemainTime(const wire::CCRoomStatus& status) const {
  // The end timestamp is compared with the server's clock, not the device's, so a wrong local
  // clock does not shift the turn.
  return RemainTime(status, TimeUtil::CurrentTimeMills_Server());
}

void BattleNetMsgHandler::SetIsWaitingServerCheckRes(bool waiting) {
  m_bWaittingServerCheckRes = waiting;
  // Setting the flag has no other effect; clearing it also notifies the overlay, even if the flag
  // was already false.
  if (waiting) return;
  if (UIBattleSceneWaitResponse* overlay = UIBattleSceneWaitResponse::Instance())
    overlay->RequestTimeOut();
}

int32_t BattleNetMsgHandler::TimeDuration() const {
  // Milliseconds used up in this turn: a total of 30 with 12.5 left gives 17500.
  return static_cast<int32_t>((totalTime - timeRemain) * 1000);
}

void BattleNetMsgHandler::StartRoundTimer() {
  // Only switches the countdown on. The caller must have set timeRemain and totalTime first,
  // because the next UpdateTimer counts down from them.
  startTimer = true;
  if (UIPlay* hud = m_oGameMgr != nullptr ? m_oGameMgr->UIPlayGameCtl() : nullptr)
    hud->StartRoundTimer();
}

void BattleNetMsgHandler::StopRoundTimer() {
  startTimer = false;
  if (UIPlay* hud = m_oGameMgr != nullptr ? m_oGameMgr->UIPlayGameCtl() : nullptr)
    hud->StopRoundTimer();
}

// Unscaled time keeps the turn running at real speed when the game's time scale changes.
void BattleNetMsgHandler::UpdateTimer() { UpdateTimer(Time::UnscaledDeltaTime()); }

void BattleNetMsgHandler::UpdateTimer(float unscaledDeltaTime) {
  if (!startTimer) return;
  timeRemain -= unscaledDeltaTime;
  // With 0.010 left, a step of 0.016 gives -0.006, which is set to 0 so that the slider below
  // never gets a negative value. The timer is stopped before TimerOverDeal, so the expiry is
  // reported once and that handler is free to start a new countdown.
  if (timeRemain < 0) {
    timeRemain = 0;
    Log::Info("stop timer");
    StopRoundTimer();
    if (m_oGameMgr != nullptr) m_oGameMgr->TimerOverDeal();
  }
  if (m_oGameMgr != nullptr) m_oGameMgr->UpdateUIGameSlider(timeRemain, totalTime);
}

void BattleNetMsgHandler::ResetReconnect() {
  // Acts only on the first room status after a reconnect. Replies awaited when the link broke may
  // never come, so both waits and the overlay are dropped here and the new status decides what
  // happens next.
  if (!m_bCheckRoomStateAfterReconnect) return;
  m_bCheckRoomStateAfterReconnect = false;
  SetIsWaitingServerCheckRes(false);
  HideBattleWait();
  m_bWaittingChangeTurnRes = false;
}

void BattleNetMsgHandler::OnGetStartPlay() {
  const wire::CCRoomStatus* status = Room();
  Log::Info("OnGetStartPlay {}",
            _oPlaySceneData ? _oPlaySceneData->CurRoomState() : RoomState::RunningNone);
  if (status == nullptr) return;
  // Still preparing: the battle state stays ready, so a later message can start the play.
  if (Running(*status, RoomState::RunningPrepare)) {
    Log::Info("room state is prepare");
    return;
  }
  // The player entered a room that has already finished. The end is shown at once and the result
  // is requested, instead of a turn being started.
  if (Running(*status, RoomState::RunningOver) || Running(*status, RoomState::RunningClose)) {
    Log::Info("enter scene and game over ");
    SetBattleState(EuCameraState::eu_over_state);
    PopEndUIAhead();
    m_NetMgr().SendGameResultRequest();
    return;
  }
  // Start messages and room statuses can both lead here. Only the ready state lets the start
  // through, and the last line of this method leaves that state, so a repeat has no effect.
  if (BattleState() != EuCameraState::eu_ready_state) {
    Log::Info("OnGetStartPlay--------{}", BattleState());
    return;
  }
  m_oGameMgr->DisableWaitStartUI();
  if (TargetsMgr* targets = m_oGameMgr->TargetMgr()) targets->StartAllTargetsMov();
  totalTime = TurnTotalTime(*status);
  // Taken from the turn's end time, so a player who arrives late gets only what is left of the
  // turn.
  timeRemain = GetRemainTime(*status);
  m_oGameMgr->StartRoundTimer();
  // In timing mode both sides shoot at the same time, so both controllers start; otherwise only
  // the side whose turn it is becomes active.
  if (_oGameStateMgr->GameMode() == State::GameMode::Timing) {
    if (OppoPlayerCtl* oppo = m_oOpponCtl.Get()) oppo->StartCtl();
    if (m_oPlayerCtl) m_oPlayerCtl->StartCtl();
  } else {
    m_oGameMgr->SetPlayerActive(m_oGameMgr->IsSelf());
  }
  m_oGameMgr->UpdateTurnWindData(*status);
  SetBattleState(EuCameraState::eu_gaming_state);
}

void BattleNetMsgHandler::OnGetRoomState(const wire::CCRoomStatus& status) {
  // Read before ResetReconnect clears it, because the code further down still needs to know that
  // this status follows a reconnect.
  const bool reconnect = m_bCheckRoomStateAfterReconnect;
  ResetReconnect();
  if (_oPlaySceneData && _oPlaySceneData->CurRoomState() == RoomState::RunningOver) {
    PopEndUIAhead();
    m_NetMgr().SendGameResultRequest();
    return;
  }
  const wire::CCRoomUserData& p1 = status.P1Data();
  const wire::CCRoomUserData& p2 = status.P2Data();
  Log::Info(" OnGetRoomState {} p1roundCnt {} p1shootNum {}  p2roundcnt {}  p2shootnum  {}",
            static_cast<RoomState>(status.RunningState()), p1.RoundCnt(), p1.ScoreListCount(),
            p2.RoundCnt(), p2.ScoreListCount());
  // While the battle is still ready, a room status does the work of the start message.
  if (BattleState() == EuCameraState::eu_ready_state) {
    OnGetStartPlay();
    return;
  }
  // Timing mode has no turns to compare, so refreshing the time and the values is enough.
  if (_oGameStateMgr->GameMode() == State::GameMode::Timing) {
    timeRemain = GetRemainTime(status);
    // Starting the countdown with nothing left would take it below zero on the next frame and
    // report the expiry again.
    if (timeRemain > 0) m_oGameMgr->StartRoundTimer();
    m_oGameMgr->UpdateVal(status, reconnect);
    if (reconnect && m_oPlayerCtl) m_oPlayerCtl->StartCtl();
    return;
  }
  // isPlayer is whose turn the server says it is, shown is whose turn the aim controller is
  // playing. When they differ, or the simulated shot belongs to another round, the client has to
  // catch up.
  const bool isPlayer = m_oGameMgr->IsSelf();
  const bool shown = m_oPlayerCtl && m_oPlayerCtl->IsPlayerTurn();
  SimulateBulletResult* mine = m_oPlayerCtl ? m_oPlayerCtl->CurSimulateResult() : nullptr;
  SimulateBulletResult* theirs = m_oOpponCtl ? m_oOpponCtl.Get()->CurSimulateResult() : nullptr;
  if (isPlayer) {
    if (!shown || (mine != nullptr && mine->IsChangeTurn(p1.RoundCnt()))) {
      // Null makes the change of turn work from the stored room status.
      OnGetChangeTurn(nullptr);
      return;
    }
    // It is the local turn and already on display, but no shot of this round is being simulated,
    // so the turn is opened afresh.
    if (mine == nullptr || !mine->IsSimulatingCurRound(p1.RoundCnt())) {
      Log::Info("my turn, change turn");
      OnGetChangeTurn(nullptr);
      return;
    }
    Log::Info("p1 turn, update data");
  } else {
    if (shown || (theirs != nullptr && theirs->IsChangeTurn(p2.RoundCnt()))) {
      OnGetChangeTurn(nullptr);
      return;
    }
    // The opponent has no shot of this round in replay, so there is nothing to update and the
    // waits and the countdown stay as they are.
    if (theirs == nullptr || !theirs->IsSimulatingCurRound(p2.RoundCnt())) {
      Log::Info("oppo turn, not deal");
      return;
    }
    Log::Info("p2 turn, update data");
  }
  // Reached only when turn and round on the client agree with the server. The status then answers
  // whatever was being waited for, and the values can be refreshed without reopening the turn.
  SetIsWaitingServerCheckRes(false);
  m_bWaittingChangeTurnRes = false;
  timeRemain = GetRemainTime(status);
  m_oGameMgr->UpdateVal(status, reconnect);
  if (reconnect) m_oGameMgr->SetPlayerActive(isPlayer);
}

void BattleNetMsgHandler::OnGetChangeTurn(const wire::CCChangeTurnResponse* response) {
  const wire::CCRoomStatus* given = response != nullptr ? &response->RoomStatus() : Room();
  if (given == nullptr) return;
  // Copied so that the whole change works on one snapshot, even if the stored room status is
  // replaced in the meantime.
  const wire::CCRoomStatus status = *given;
  // At most one delayed change of turn waits: a newer one replaces it.
  if (changeTurnStep_) m_oGameMgr->StopRoutine(changeTurnStep_);
  changeTurnStep_ = RoutineRef();
  // The wait is cleared before the checks for the end, so the overlay does not stay up when the
  // turn is dropped.
  m_bWaittingChangeTurnRes = false;
  HideBattleWait();
  if (_bPopEndUIInPVPMode) {
    Log::Info("stop change turn becase have poped end ui");
    return;
  }
  if (Running(status, RoomState::RunningOver)) {
    PopEndUIAhead();
    Log::Info("room state is running over");
    return;
  }
  totalTime = TurnTotalTime(status);
  const bool bSelf = m_oGameMgr->IsSelf();
  timeRemain = GetRemainTime(status);
  const State::GameMode mode = _oGameStateMgr->GameMode();
  // Round mode may move the targets at every change of turn, timing mode only once extra games are
  // being played.
  if (mode == State::GameMode::Round ||
      (mode == State::GameMode::Timing && status.ExtraGameCnt() > 0)) {
    TargetsMgr* targets = m_oGameMgr->TargetMgr();
    // The result is the number of seconds to wait for the targets; 0 means that the turn can open
    // immediately.
    const float pause = targets != nullptr ? targets->UpdatePvpModeTargetPos(true) : 0;
    if (pause > 0) {
      SetBattleState(EuCameraState::eu_playing_ui_anim);
      if (mode == State::GameMode::Round && targets != nullptr) targets->ChangeRedXState(bSelf);
      // The handle is kept so that a newer change of turn or Destroy can stop the wait.
      changeTurnStep_ = m_oGameMgr->StartRoutine(DelayedChangeTurn(status, pause, bSelf));
      return;
    }
  }
  FinishChangeTurn(status, bSelf);
}

// The status is taken by value because the routine outlives the call that started it; a reference
// to the caller's copy would dangle after the pause.
Routine BattleNetMsgHandler::DelayedChangeTurn(wire::CCRoomStatus status, float pause, bool bSelf) {
  co_await Seconds(pause);
  // The wait is over, so the handle is emptied before the turn opens and nobody tries to stop a
  // routine that is already finishing.
  changeTurnStep_ = RoutineRef();
  // The end may have been shown while the targets moved: the turn then never starts.
  if (_bPopEndUIInPVPMode) {
    Log::Info("stop change turn becase have poped end ui");
    co_return;
  }
  FinishChangeTurn(status, bSelf);
}

// Expects totalTime and timeRemain from OnGetChangeTurn. The values are updated before the
// countdown starts and the state returns to gaming, so the side that becomes active works with the
// new turn's data.
void BattleNetMsgHandler::FinishChangeTurn(const wire::CCRoomStatus& status, bool bSelf) {
  m_oGameMgr->UpdateVal(status, false);
  m_oGameMgr->StartRoundTimer();
  SetBattleState(EuCameraState::eu_gaming_state);
  if (_oGameStateMgr->GameMode() == State::GameMode::Timing) {
    if (m_oPlayerCtl) m_oPlayerCtl->StartCtl();
    m_oGameMgr->EnableSightCamera(true);
    Log::Info("change turn response");
  } else {
    m_oGameMgr->SetPlayerActive(bSelf);
  }
}

void BattleNetMsgHandler::OnGetShootResponse(const wire::CCShootResultResponse& response) {
  const wire::CCRoomStatus* room = Room();
  if (room == nullptr) return;
  bool own = false;
  // The shooter's id decides the route: the player's own result ends the wait for the server's
  // check and goes to the aim controller, the opponent's goes to the replay. An id that matches
  // neither is logged and dropped before it can reach the score.
  if (response.Id() == room->P1Data().BaseData().Id()) {
    own = true;
    SetIsWaitingServerCheckRes(false);
    if (m_oPlayerCtl) m_oPlayerCtl->OnGetShootResponse(response);
  } else if (response.Id() == room->P2Data().BaseData().Id()) {
    if (OppoPlayerCtl* oppo = m_oOpponCtl.Get()) oppo->SetShootInfo(response);
  } else {
    Log::Error("round cnt {}  invalid roundnum  {}", room->P1Data().RoundCnt(),
               response.RoundNum());
    return;
  }
  Mgr::ArenaMgr::Instance().OnSingleScore(own, response.ShootNum(),
                                          response.ShootInfo().RingNumber());
}

void BattleNetMsgHandler::SetPlayerDir(glm::vec3 dir, int shootNum) {
  if (OppoPlayerCtl* oppo = m_oOpponCtl.Get()) oppo->SetPlayerDir(dir, shootNum);
}

void BattleNetMsgHandler::OnGetGameResult(const wire::CCGameResultStatus& status) {
  // Set ahead of PopEndUIAhead, which leaves this state alone but would replace any other with the
  // over state.
  SetBattleState(EuCameraState::eu_display_end_ui);
  HideBattleWait();
  Log::Error("recv OnGetGameResult {}  {}  {}", status.Reason(), status.AuthorId(),
             Time::RealTime());
  PopEndUIAhead();
  m_oGameMgr->DisableWaitStartUI();
  // After a room crash the player goes back to the main scene and the panel's finish is not shown.
  if (status.Reason() == static_cast<int32_t>(State::EuGameEndReason::eu_room_crash)) {
    UILoadingLogic::LoadToMainScene();
  } else if (UIPlay* hud = m_oGameMgr->UIPlayGameCtl()) {
    hud->OnGameFinish();
  }
}

void BattleNetMsgHandler::PopEndUIAhead() {
  // A finished room, a change of turn and the game result can each lead here, in any order; the
  // first one does the work.
  if (_bPopEndUIInPVPMode) {
    Log::Info("have pop end UI");
    return;
  }
  // Set before anything is stopped, so a call that comes back here during the steps below returns
  // at once.
  _bPopEndUIInPVPMode = true;
  if (OppoPlayerCtl* oppo = m_oOpponCtl.Get()) oppo->StopCtl();
  if (m_oPlayerCtl) m_oPlayerCtl->StopCtl();
  if (TargetsMgr* targets = m_oGameMgr->TargetMgr()) targets->StopAllTargetsMov();
  Log::Info("pop end ui");
  m_oGameMgr->StopRoundTimer();
  // A last refresh from the stored room status brings the final values to the display.
  if (const wire::CCRoomStatus* room = Room()) m_oGameMgr->UpdateVal(*room, true);
  // The game result's state stays: the rematch check looks for it.
  if (BattleState() != EuCameraState::eu_display_end_ui)
    SetBattleState(EuCameraState::eu_over_state);
}

void BattleNetMsgHandler::SyncNetData() {
  // Recovery is put off to the end of the frame, while the scene data is sent and the sight camera
  // chosen right away.
  if (_oGameStateMgr->CurRecoverState() == State::RecoverState::Recovering)
    m_oGameMgr->StartRoutine(RecoverAtFrameEnd());
  m_oGameMgr->SendSceneInfoData();
  if (_oGameStateMgr->GameMode() == State::GameMode::Round) {
    const wire::CCRoomStatus* room = Room();
    m_oGameMgr->EnableSightCamera(room != nullptr && room->Turn() == 0);
  } else {
    m_oGameMgr->EnableSightCamera(true);
  }
}

Routine BattleNetMsgHandler::RecoverAtFrameEnd() {
  co_await EndOfFrame();
  // The targets are restored first, because OnGetStartPlay may set them moving.
  if (TargetsMgr* targets = m_oGameMgr->TargetMgr()) targets->Recover();
  OnGetStartPlay();
  const wire::CCRoomStatus* room = Room();
  // The catching up below makes sense only in a room that is playing or waiting for a player to be
  // ready.
  if (room == nullptr || !(Running(*room, RoomState::RunningPlaying) ||
                           Running(*room, RoomState::RunningWaitPlayerReady)))
    co_return;
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
  if (_oGameStateMgr->GameMode() != State::GameMode::Round) co_return;
  const wire::CCRoomUserData& p1 = room->P1Data();
  const wire::CCRoomUserData& p2 = room->P2Data();
  // As many scores as rounds means that this side has already shot in the current round: with
  // RoundCnt 3, three scores say the shot is done and two say it is still to come. Here the
  // opponent has finished, so the client reports its replay as complete at once.
  if (room->Turn() != 0 && p2.ScoreListCount() == p2.RoundCnt()) {
    Log::Info("再次进入，此时是对手回合，如果对手已经射击完了，就直接发送模拟完成消息");
    m_oGameMgr->SendChangeTurnRequest(State::ChangeTurnReason::Normal);
  } else if (room->Turn() == 0 && p1.ScoreListCount() == p1.RoundCnt()) {
    // The player's shot was recorded, but the client left before asking for the change of turn, so
    // the request is sent now.
    Log::Info("发送完shootInfo,但没有发送changeturn消息下线，退出再次进入时，补发change_turn消息");
    m_oGameMgr->SendChangeTurnRequest(State::ChangeTurnReason::TimeOver);
  }
}

}  // namespace brisvane
