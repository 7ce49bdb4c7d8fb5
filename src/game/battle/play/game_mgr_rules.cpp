// The rules of a match on the battle root: which side shoots, the turn's wind, the score pop-ups
// and the change of turn, the time-over, the end of the rounds and the totals.

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/battle_net_msg_handler.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/play/play_scene_mgr.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/battle_view/shooter/anim_fsm.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/base/net_helper.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"
#include "game/ui/ui_wait_overlays.h"
#include "game/wire/match.wire.h"

namespace brisvane {

namespace {

using Step = SimulateBulletResult::EuSimulateStep;

EuCameraState BattleState() { return GameData::Instance().g_euGameState(); }

// A null tracker counts as being at no step. A true result therefore also proves that the tracker
// exists, which MatchBulletTimeEnd relies on.
bool At(const SimulateBulletResult* tracker, Step step) {
  return tracker != nullptr && tracker->Step() == step;
}

std::string StepName(const SimulateBulletResult* tracker) {
  return tracker != nullptr ? EnumName(tracker->Step()) : "none";
}

// Does nothing without a model or its gun, so callers can pass the result of Get() untested.
void SetModelLayer(PlayerAniMgr* model, int layer) {
  if (GunBase* gun = model != nullptr ? model->GunScript() : nullptr)
    gun->SetRecusivelyLayer(layer);
}

}  // namespace

// Without a state manager the mode reads as Single, so InMatch is false and the sends it guards
// are skipped.
State::GameMode GameMgr::Mode() const {
  return _oGameStateMgr != nullptr ? _oGameStateMgr->GameMode() : State::GameMode::Single;
}

bool GameMgr::InMatch() const { return Mode() != State::GameMode::Single; }

// Both rematch states are cleared before the server is told, so an earlier rematch answer is not
// carried past this point. InMatch being true also proves that _oGameStateMgr is set, hence no
// further test.
void GameMgr::ReadyToPlay() {
  if (!InMatch()) return;
  _oGameStateMgr->SetCurRematchState(State::RematchState::RematchNone);
  _oGameStateMgr->SetOppoRematchState(State::RematchState::RematchNone);
  m_NetMgr().ReadyToPlay();
}

// Needs _oGameStateMgr to be set. The arena gets its game info first, so that it is in place when
// OnEnterGame runs.
void GameMgr::OnEnterGame(float windVal, float rangeExceedValue, int positionIndex, int targetId,
                          int carrierId) {
  Mgr::ArenaMgr& arena = Mgr::ArenaMgr::Instance();
  arena.SetGameInfo(_oGameStateMgr->ArenaId(), IsAI(), targetId, carrierId, positionIndex);
  arena.OnEnterGame(windVal, rangeExceedValue);
}

// Without start data the panel still shows the step of waiting for the rival, with a time stamp of
// 0.
void GameMgr::UpdateReadyStartState() {
  if (!m_oWaittingGameStart) return;
  const wire::CCPVPStartData* start =
      _oPlaySceneData != nullptr ? _oPlaySceneData->PVPStartData() : nullptr;
  m_oWaittingGameStart->SetContent(
      UIBattleSceneWaittingGameStart::EuWaitStartStep::eu_waiting_rival_enter,
      start != nullptr ? start->WaitStartTimeStamp() : 0);
}

void GameMgr::DisableWaitStartUI() {
  if (m_oWaittingGameStart) m_oWaittingGameStart->GetNode().SetActive(false);
}

// The side that loses control is stopped before the other is started. Each part is tested
// separately, so a missing opponent or camera control does not keep the sight camera and the
// targets from switching.
void GameMgr::SetPlayerActive(bool isPlayer) {
  if (isPlayer) {
    if (OppoPlayerCtl* oppo = OppoCtl()) oppo->StopCtl();
    if (MainCameraControl) MainCameraControl->StartCtl();
  } else {
    if (MainCameraControl) MainCameraControl->StopCtl();
    if (OppoPlayerCtl* oppo = OppoCtl()) oppo->StartCtl();
  }
  EnableSightCamera(isPlayer);
  if (MainTargetMrg) MainTargetMrg->ChangeRedXState(isPlayer);
}

// Turns the wind from world space into the local space of MainPlayerDirection, or leaves it in
// world space without one. The length is divided out before z is dropped, so a wind with a local z
// part gives a result shorter than 1. A vector of (3, 4, 0) at the division gives (0.6, 0.8).
glm::vec2 GameMgr::TurnWindDirection(const wire::CCRoomStatus& roomStatus) const {
  const glm::vec3 w(roomStatus.WindDir().X(), roomStatus.WindDir().Y(), 0);
  glm::vec3 l = MainPlayerDirection ? MainPlayerDirection->InverseTransformDirection(w) : w;
  l = NetHelper::FormatVector3(l);
  // A calm turn has no direction: it stays zero instead of being divided by its length.
  return glm::dot(l, l) > 0 ? glm::vec2(glm::normalize(l)) : glm::vec2(0);
}

// Two forms of the same wind go out and must not be swapped: the HUD and playSceneMgr take the
// local direction l with the strength beside it, while the camera control takes the world vector w
// as the server sent it.
void GameMgr::UpdateTurnWindData(const wire::CCRoomStatus& roomStatus) {
  const glm::vec3 w(roomStatus.WindDir().X(), roomStatus.WindDir().Y(), 0);
  const glm::vec2 l = TurnWindDirection(roomStatus);
  const float wind = roomStatus.Wind();
  if (uiPlayGame) {
    uiPlayGame->OnRoundTurn();
    uiPlayGame->SetWindState(wind, l, WindState::RefreshTweenMode::NormalRefresh);
  }
  if (playSceneMgr) {
    playSceneMgr->m_WindDir = l;
    playSceneMgr->m_WindVal = wind;
  }
  if (MainCameraControl) MainCameraControl->InitWindData(wind, w);
}

// A null result returns without running the callback, so a step that the caller hung on it does
// not happen.
void GameMgr::ShowShootResult(const wire::CCShootResultResponse* res, bool isUser,
                              ShootUIShowCompleteDelegate callback) {
  if (res == nullptr) return;
  OnShootScore(res->ShootInfo().RingNumber(), res->ShootInfo().ShootDis(), res->PreShootScoreSum(),
               res->RoundNum(), isUser, std::move(callback));
}

// The callback is moved into the HUD; with no HUD it is dropped uncalled. TimerOverDeal passes -1
// for score and distance in place of a shot's values.
void GameMgr::OnShootScore(int curScore, float shootDis, int preTotalScore, int roundNum,
                           bool isUser, ShootUIShowCompleteDelegate callback) {
  if (uiPlayGame)
    uiPlayGame->OnShootScore(curScore, shootDis, preTotalScore, roundNum, isUser,
                             std::move(callback));
}

void GameMgr::UpdateUIGameSlider(float timeRemain, float totalTime) {
  if (uiPlayGame) uiPlayGame->UpdateSlider(timeRemain, totalTime);
}

void GameMgr::StartRoundTimer() {
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->StartRoundTimer();
}

void GameMgr::StopRoundTimer() {
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->StopRoundTimer();
}

// Acts in Round mode alone; the timing opponent calls it too and gets an immediate return. The
// request goes out before RoundWillEnd is asked, so the last shot is reported as well and just the
// camera move and the slider are skipped.
void GameMgr::UpdateScoreFinishSendChangeTurn(bool isUser) {
  if (Mode() != State::GameMode::Round) return;
  SendChangeTurnRequest(State::ChangeTurnReason::Normal);
  if (RoundWillEnd()) return;
  // isUser names the side that has just shot, so the view is set up for the other one. Layer 21 is
  // the value that the opponent's control uses to keep its model out of the main view.
  if (isUser) {
    SetModelLayer(oppoPlayerMgr.Get(), 21);
    if (MainCameraControl) MainCameraControl->SetCameraPosThirdShoot();
  } else if (MainCameraControl) {
    MainCameraControl->SetCameraPosFirstShoot();
  }
  // The same value goes in as remaining and total time, which draws the slider full for the coming
  // turn.
  const float total = m_oBattleNetMsgHandler ? m_oBattleNetMsgHandler->totalTime : 0;
  UpdateUIGameSlider(total, total);
}

// Serves Round and Timing alike. The waiting flag is raised before the send, so an answer cannot
// be handled ahead of it. Without a room the round count goes out as 0.
void GameMgr::SendChangeTurnRequest(State::ChangeTurnReason reason) {
  if (!InMatch()) return;
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->m_bWaittingChangeTurnRes = true;
  const wire::CCRoomStatus* room = Room();
  m_NetMgr().SendChangeTurn(reason, room != nullptr ? room->P1Data().RoundCnt() : 0);
  ShowWaitServerResponse();
}

bool GameMgr::RoundWillEnd() const {
  if (Mode() != State::GameMode::Round) return false;
  return RoundWillEnd(MainCameraControl ? MainCameraControl->ShootResultRes() : nullptr,
                      OppoCtl() != nullptr ? OppoCtl()->ShootResult() : nullptr);
}

// Decides from the last result of each side; with one missing the match goes on. In round
// kRoundCount different sums end it: 30 + 9 against 28 + 10 is 39 to 38 and returns true, while 39
// to 39 falls through to the next test, returns false and leads to an extra round.
bool GameMgr::RoundWillEnd(const wire::CCShootResultResponse* mine,
                           const wire::CCShootResultResponse* oppo) {
  if (mine == nullptr || oppo == nullptr) return false;
  // The results' own sums, in which a negative score subtracts.
  const auto sum = [](const wire::CCShootResultResponse& r) {
    return r.PreShootScoreSum() + r.ShootInfo().RingNumber();
  };
  if (mine->RoundNum() == kRoundCount && oppo->RoundNum() == kRoundCount &&
      sum(*mine) != sum(*oppo))
    return true;
  // Past the regular rounds the sums are not compared: the match ends once both results belong to
  // the same extra round. With mine at kRoundCount + 1 and theirs at kRoundCount, the opponent
  // still has to shoot.
  if (mine->RoundNum() <= kRoundCount) return false;
  return oppo->RoundNum() == mine->RoundNum();
}

// Negative entries count as 0, unlike in RoundWillEnd: 9, -1 and 10 make 19. Round mode stops
// after kRoundCount entries, so extra shots leave the total as it was.
int GameMgr::CalTotalScore(const wire::CCRoomUserData& userData, bool isRoundMode) {
  const std::vector<int32_t>& scores = userData.ScoreListList();
  const size_t counted =
      isRoundMode ? std::min(scores.size(), static_cast<size_t>(kRoundCount)) : scores.size();
  int total = 0;
  for (size_t i = 0; i < counted; ++i) total += std::max(0, scores[i]);
  return total;
}

void GameMgr::CalTotalScore(const wire::CCRoomStatus& status, int& p1TotalScore, int& p2TotalScore,
                            bool isRoundMode) {
  p1TotalScore = CalTotalScore(status.P1Data(), isRoundMode);
  p2TotalScore = CalTotalScore(status.P2Data(), isRoundMode);
}

// -1 stands for no extra shot: it is returned outside Round mode and until the list holds more
// than kRoundCount scores.
float GameMgr::CalExtraShootDis(const wire::CCRoomUserData& userData, bool isRoundMode) {
  return isRoundMode && userData.ScoreListCount() > kRoundCount ? userData.ExtraShootDis() : -1;
}

void GameMgr::CalExtraShootDis(const wire::CCRoomStatus& status, float& p1ExtraShootDis,
                               float& p2ExtraShootDis, bool isRoundMode) {
  p1ExtraShootDis = CalExtraShootDis(status.P1Data(), isRoundMode);
  p2ExtraShootDis = CalExtraShootDis(status.P2Data(), isRoundMode);
}

// A reconnect shows both totals at once. Otherwise they wait for a tracker at eu_simulate_finish,
// so that a new total does not appear before its shot has been played out.
void GameMgr::UpdateVal(const wire::CCRoomStatus& roomStatus, bool isReconnect) {
  if (!uiPlayGame) return;
  const bool round = Mode() == State::GameMode::Round;
  int p1 = 0, p2 = 0;
  CalTotalScore(roomStatus, p1, p2, round);
  if (isReconnect) {
    uiPlayGame->OnRefreshScore(p1, p2);
    return;
  }
  const SimulateBulletResult* mine =
      MainCameraControl ? MainCameraControl->CurSimulateResult() : nullptr;
  const SimulateBulletResult* theirs =
      OppoCtl() != nullptr ? OppoCtl()->CurSimulateResult() : nullptr;
  // Outside Round mode each side has its own shots in progress, so each total waits for its own
  // tracker. The player's side is looked at first.
  if (!round) {
    if (At(mine, Step::eu_simulate_finish)) {
      Log::Info("refresh p1 Score");
      uiPlayGame->OnRefreshP1Score(p1);
    } else if (At(theirs, Step::eu_simulate_finish)) {
      Log::Info("refresh p2 Score");
      uiPlayGame->OnRefreshP2Score(p2);
    }
    return;
  }
  const bool ownTurnShown = MainCameraControl && MainCameraControl->IsPlayerTurn();
  if (At(ownTurnShown ? mine : theirs, Step::eu_simulate_finish))
    uiPlayGame->OnRefreshScore(p1, p2);
}

void GameMgr::TimerOverDeal() {
  BattleNetMsgHandler* net = m_oBattleNetMsgHandler.get();
  const wire::CCRoomStatus* room = Room();
  if (net == nullptr || room == nullptr) return;
  if (Mode() == State::GameMode::Timing) {
    // A shot still waiting for the server's check holds all of this back: the control keeps
    // running, no request is sent and the end screen is not brought forward.
    if (net->IsWaitingServerCheckRes()) {
      Log::Error("wait back shoot data, not send change turn");
      return;
    }
    Log::Error("timing mode send change turn");
    if (MainCameraControl) MainCameraControl->StopCtl();
    SendChangeTurnRequest(State::ChangeTurnReason::TimeOver);
    int p1 = 0, p2 = 0;
    CalTotalScore(*room, p1, p2, false);
    // Unequal totals already settle the match, so the end screen can come early; a tie leaves it
    // alone.
    if (p1 != p2) net->PopEndUIAhead();
    return;
  }
  if (!IsSelf()) {
    const wire::CCRoomUserData& p2 = room->P2Data();
    // In the opponent's turn this side reports the time-over just when the server says the
    // opponent is offline. HasIsOnline is tested too, so that an absent field is not taken for
    // offline.
    if (p2.HasIsOnline() && !p2.IsOnline()) {
      Log::Error("p2 is off line and send change turn reason timeover");
      SendChangeTurnRequest(State::ChangeTurnReason::TimeOver);
    }
    return;
  }
  const AnimState state = playerMgr ? playerMgr->curState() : AnimState::Stand;
  if (state == AnimState::Aimming) {
    // The turn's time is up while aiming: the shot leaves with the aim it has.
    if (MainCameraControl) MainCameraControl->OnLeave();
    return;
  }
  if (MainCameraControl) MainCameraControl->StopCtl();
  // A shot that has been sent, or whose animation is running, must not be reported as a time-over
  // as well.
  const bool sent = MainCameraControl && MainCameraControl->m_bHadSendShootInfo;
  if (!sent && state != AnimState::Shoot) SendChangeTurnRequest(State::ChangeTurnReason::TimeOver);
  const wire::CCRoomUserData& p1 = room->P1Data();
  // The null callback means that closing this pop-up does not lead to another change-turn request.
  OnShootScore(-1, -1, CalTotalScore(p1, true), p1.RoundCnt(), true, nullptr);
}

// The waiting overlay is not raised once the end screen is on display.
void GameMgr::ShowWaitServerResponse() {
  if (BattleState() == EuCameraState::eu_display_end_ui) return;
  if (UIBattleSceneWaitResponse* overlay = UIBattleSceneWaitResponse::Instance())
    overlay->RequestMsg();
}

// Closes the flight of a shot: isUser tells whose it was, and that side's tracker moves on if it
// stands at eu_move_start. At any other step the tracker is left alone and its step is logged.
void GameMgr::MatchBulletTimeEnd(bool isUser) {
  BattleNetMsgHandler* net = m_oBattleNetMsgHandler.get();
  const bool round = Mode() == State::GameMode::Round;
  if (isUser) {
    if (MainCameraControl) MainCameraControl->SetCameraPosFirstShoot();
    EnableSightCamera(true);
    const SimulateBulletResult* mine =
        MainCameraControl ? MainCameraControl->CurSimulateResult() : nullptr;
    if (At(mine, Step::eu_move_start))
      MainCameraControl->SimulateMoveFinish();
    else
      Log::Error("main {}", StepName(mine));
  } else {
    const SimulateBulletResult* theirs =
        OppoCtl() != nullptr ? OppoCtl()->CurSimulateResult() : nullptr;
    if (At(theirs, Step::eu_move_start)) {
      if (oppoPlayerMgr) oppoPlayerMgr->OnBulletTimeEnd();
      if (round) {
        SetModelLayer(oppoPlayerMgr.Get(), 21);
        if (MainCameraControl) MainCameraControl->SetCameraPosThirdShoot();
        EnableSightCamera(false);
      }
      OppoCtl()->SimulateMoveFinish();
    } else {
      Log::Error("opp {}", StepName(theirs));
    }
  }
  // A pending server check comes first: the overlay goes up and the player does not get the
  // control back in this call.
  if (net != nullptr && net->IsWaitingServerCheckRes() &&
      BattleState() == EuCameraState::eu_gaming_state) {
    ShowWaitServerResponse();
  } else if (Mode() == State::GameMode::Timing && isUser && net != nullptr && net->startTimer) {
    // A timing player shoots again at once while the clock runs.
    if (MainCameraControl) MainCameraControl->StartCtl();
    EnableSightCamera(true);
  }
}

}  // namespace brisvane
