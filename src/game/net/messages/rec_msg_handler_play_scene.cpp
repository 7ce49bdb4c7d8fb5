/*
 * Turns battle messages from the server into calls on the battle's scene data, the network-data
 * record and the loading and rematch flow. HandleMessage picks a handler by message id. The
 * handler decodes the body first, then judges the result code where there is one, and only then
 * acts on the payload. Most non-zero results go to DealNetworkCommonError and leave the payload
 * unused. Scene data and GameMgr are fetched anew for each message and tested for null, since a
 * message can arrive when there is no battle to take it.
 */
#include "game/net/messages/rec_msg_handler_play_scene.h"

#include <exception>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/net/transport/net_message.h"
#include "game/panels/chat/quick_chat.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_wait_overlays.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

using Result = State::ResponseResult;

// Handlers call this before they touch any state, so a body that throws here changes nothing in
// them; the exception ends in HandleMessage's catch.
template <class T>
T Decode(const NetMessage& msg) {
  return T::ParseFrom(msg.content);
}

// A plain cast with no range check: a number without an enumerator passes through unchanged.
Result ResultOf(int32_t result) { return static_cast<Result>(result); }
PlaySceneData* BattleData() { return GameData::Instance().PlaySceneData(); }

void AnswerBattleWait() {
  if (UIBattleSceneWaitResponse* overlay = UIBattleSceneWaitResponse::Instance())
    overlay->ResponseMsg();
}

}  // namespace

// The pointer is looked up on first use and kept, so the record must stay at the same address for
// as long as this handler is used.
NetData& RecMsgHandler_PlayScene::Game_NetData() {
  if (netData == nullptr) netData = &GameData::Instance().NetData();
  return *netData;
}

void RecMsgHandler_PlayScene::DealNetworkCommonError(State::ResponseResult euState) {
  TavrinNetWork::NetMgr().DealNetworkCommonError(euState);
}

void RecMsgHandler_PlayScene::HandleMessage(const NetMessage& msg) {
  // The try spans the whole handler, not the decode alone. A std::exception from later work also
  // ends here, and changes made before it are not undone.
  try {
    switch (msg.msgCode) {
      case 1501: HandleShootInfoResponse(msg); break;
      case 1503: HandlePlayerChatResponse(msg); break;
      case 1504:
        // The wait is answered before decoding, so the overlay gets its reply even if the body is
        // malformed or carries an error result.
        AnswerBattleWait();
        HandleChangeTurnResponse(msg);
        break;
      case 1506: HandleStartToPlay(msg); break;
      case 1507: HandleRoomStatus(msg); break;
      case 1508:
        AnswerBattleWait();
        HandleGameResult(msg);
        break;
      case 1510: HandleLeaveRoomResponse(msg); break;
      case 1511: HandleSceneVerificationDataResponse(msg); break;
      case 1513: HandleSingleLevelShootResponse(msg); break;
      // The arrival alone is the answer; the body is not decoded.
      case 13: AnswerBattleWait(); break;
      case 502: HandlePlayerDir(msg); break;
      case 503: HandlePlayerChatRequest(msg); break;
      default: break;
    }
  } catch (const std::exception& failure) {
    Log::Error("message {} does not decode, dropped: {}", msg.msgCode, failure.what());
  }
}

void RecMsgHandler_PlayScene::HandleShootInfoResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCShootResultResponse>(msg);
  const int32_t result = response.Result();
  // Tested ahead of the general non-zero check, which would otherwise send this recoverable case
  // to the common error handling. Without a GameMgr it is dropped.
  if (result == static_cast<int32_t>(Result::ErrorNotRecvedVeriData)) {
    if (GameMgr* root = GameMgr::Instance()) {
      // The server lacks the data it checks shots against: it is sent again.
      root->SendSceneInfoData();
      Log::Error("deal ErrorNotRecvedVeriData msg");
    }
  } else if (result != 0) {
    DealNetworkCommonError(ResultOf(result));
  } else if (PlaySceneData* scene = BattleData()) {
    scene->OnGetShootResponse(response);
  }
}

void RecMsgHandler_PlayScene::HandlePlayerChatResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCChatResponse>(msg);
  Log::Info("recv HandelPlayerChatResponse");
  // The result is passed on whatever its value, zero included.
  DealNetworkCommonError(ResultOf(response.Result()));
}

void RecMsgHandler_PlayScene::HandleChangeTurnResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCChangeTurnResponse>(msg);
  if (response.Result() != 0) return DealNetworkCommonError(ResultOf(response.Result()));
  // With scene data the turn is applied. With a GameMgr but no scene data there is no battle to
  // apply it to, so the main scene is loaded. With neither, nothing happens.
  if (PlaySceneData* scene = BattleData())
    scene->OnGetChangeTurn(response);
  else if (GameMgr::Instance() != nullptr)
    UILoadingLogic::LoadToMainScene();
}

void RecMsgHandler_PlayScene::HandleStartToPlay(const NetMessage& msg) {
  const auto response = Decode<wire::CCStartPlayResponse>(msg);
  const int32_t result = response.Result();
  // This code is non-zero yet no failure, so it must return before the general check below.
  if (result == static_cast<int32_t>(Result::ErrRecvReadyStartRqtAndWaitOthersEnter)) {
    // Ready, and the rival not yet in: the start label counts down to the match's start.
    if (GameMgr* root = GameMgr::Instance()) root->UpdateReadyStartState();
    return;
  }
  if (result != 0) return DealNetworkCommonError(ResultOf(result));
  if (PlaySceneData* scene = BattleData()) scene->OnGetStartPlay(response.RoomStatus());
}

void RecMsgHandler_PlayScene::HandleRoomStatus(const NetMessage& msg) {
  const auto response = Decode<wire::CCRoomStatusResponse>(msg);
  if (response.Result() != 0) return DealNetworkCommonError(ResultOf(response.Result()));
  GameStateMgr& state = GameData::Instance().GameStateManager();
  // On the end screen with a rematch agreed, the room status tells how the rematch turned out. It
  // is used up here and does not reach the scene data.
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_display_end_ui &&
      state.CurRematchState() == State::RematchState::RematchAgree) {
    // RunningPrepare and RunningPlaying both mean the new room is under way, so the client asks to
    // recover into it; any other state counts as a failed rematch.
    const int32_t running = response.RoomStatus().RunningState();
    if (running == static_cast<int32_t>(State::RoomState::RunningPrepare) ||
        running == static_cast<int32_t>(State::RoomState::RunningPlaying)) {
      Log::Info("rematch success and enter game");
      TavrinNetWork::NetMgr().SendRecoverRequest();
    } else {
      Log::Info("rematch failed...");
      // Set before UpdateUI so that the redraw finds the rejection.
      state.SetCurRematchState(State::RematchState::RematchReject);
      if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
    }
    return;
  }
  if (PlaySceneData* scene = BattleData()) scene->OnGetRoomState(response.RoomStatus());
}

void RecMsgHandler_PlayScene::HandleGameResult(const NetMessage& msg) {
  const auto response = Decode<wire::CCGameResultResponse>(msg);
  const wire::CCGameResultStatus& status = response.GameResultStatus();
  // Logged ahead of the result check, so failed results leave a trace too.
  Log::Info("Handle GameResult {} EuGameEndReason = {}", EnumName(ResultOf(response.Result())),
            EnumName(static_cast<State::EuGameEndReason>(status.Reason())));
  if (response.Result() != 0) return DealNetworkCommonError(ResultOf(response.Result()));
  Game_NetData().UpdateUserData(NetData::Present(status.HasUserData(), status.UserData()));
  Game_NetData().UpdateArenaStatus(NetData::Present(status.HasArenaStatus(), status.ArenaStatus()));
  // Saved after both updates so that the save includes them, and before the scene lookup so that
  // it happens even when the battle is gone.
  GameData::Instance().Save();
  if (PlaySceneData* scene = BattleData()) {
    // Stored first, so the result is already in place when OnGetGameResult reacts to it.
    scene->SetGameResult(status);
    scene->OnGetGameResult(status);
  } else {
    Log::Info("play scene data is null");
  }
}

void RecMsgHandler_PlayScene::HandleLeaveRoomResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCLeaveRoomResponse>(msg);
  DealNetworkCommonError(ResultOf(response.Result()));
}

void RecMsgHandler_PlayScene::HandleSceneVerificationDataResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCPVPSceneDataResponse>(msg);
  // Success needs no action; only a failure is passed on.
  if (response.Result() != 0) DealNetworkCommonError(ResultOf(response.Result()));
}

void RecMsgHandler_PlayScene::HandleSingleLevelShootResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCSingleLevelShootResponse>(msg);
  if (response.Result() != 0) return DealNetworkCommonError(ResultOf(response.Result()));
  Game_NetData().UpdateUserData(NetData::Present(response.HasUserData(), response.UserData()));
}

// The body is a request, not a response, so there is no result code to judge.
void RecMsgHandler_PlayScene::HandlePlayerDir(const NetMessage& msg) {
  const auto request = Decode<wire::CCPlayerDirRequest>(msg);
  if (PlaySceneData* scene = BattleData()) scene->OnGetPlayerDir(request);
}

void RecMsgHandler_PlayScene::HandlePlayerChatRequest(const NetMessage& msg) {
  const auto request = Decode<wire::CCChatRequest>(msg);
  Log::Info("recv HandelPlayerChatRequest");
  // The chat queue belongs to the scene data, so a chat that arrives without a scene is only
  // logged.
  if (PlaySceneData* scene = BattleData())
    QuickChat::Enqueue(scene->ChatQueue(), request.ChatInfo());
}

}  // namespace brisvane
