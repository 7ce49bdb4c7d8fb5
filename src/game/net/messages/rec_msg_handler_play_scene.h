#pragma once
// The battle's message dispatch: the answers to the battle requests (shot, chat, turn, ready, room
// status, result, leaving, scene verification, single-player shots) and the opponent's relayed aim
// and chat. The content goes to the battle scene data, whose listeners drive the battle; without
// that data, the handlers that feed it do nothing. It sees every message after the lobby's
// dispatch, which takes the other ids.

#include <cstdint>

#include "game/frame/base/state.h"
#include "game/net/transport/net_message_callback.h"

namespace brisvane {

class NetData;
class NetMgr;

class RecMsgHandler_PlayScene : public INetMessageCallback {
 public:
  explicit RecMsgHandler_PlayScene(NetMgr& /*netMgr*/) {}

  bool Accept(int32_t) override { return true; }
  void HandleMessage(const NetMessage& msg) override;
  void OnTimeOut(WaittingResponseMessage&) override {}

  static void DealNetworkCommonError(State::ResponseResult euState);
  NetData& Game_NetData();

 private:
  void HandleShootInfoResponse(const NetMessage& msg);
  void HandlePlayerChatResponse(const NetMessage& msg);
  void HandleChangeTurnResponse(const NetMessage& msg);
  void HandleStartToPlay(const NetMessage& msg);
  void HandleRoomStatus(const NetMessage& msg);
  void HandleGameResult(const NetMessage& msg);
  void HandleLeaveRoomResponse(const NetMessage& msg);
  void HandleSceneVerificationDataResponse(const NetMessage& msg);
  void HandleSingleLevelShootResponse(const NetMessage& msg);
  void HandlePlayerDir(const NetMessage& msg);
  void HandlePlayerChatRequest(const NetMessage& msg);

  NetData* netData = nullptr;
};

}  // namespace brisvane
