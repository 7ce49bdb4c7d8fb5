#pragma once
// The lobby's message dispatch: every message the server sends passes through it. It decodes the
// responses and pushes of the lobby (player data, store, crates, rewards, leaderboards, mail,
// accounts, start-up, matchmaking, rematch and recovery), judges each result code and hands the
// data to the network-data record and the managers. A body that does not decode is logged and
// dropped; the messages after it are handled as usual.

#include <cstdint>

#include "game/frame/base/state.h"
#include "game/net/transport/net_message_callback.h"

namespace brisvane {

class NetData;
class NetMessage;
class NetMgr;

class RecMsgHandler_Global : public INetMessageCallback {
 public:
  explicit RecMsgHandler_Global(NetMgr& netMgr) : m_NetMgr(netMgr) {}

  bool Accept(int32_t) override { return true; }
  void HandleMessage(const NetMessage& msg) override;
  void OnTimeOut(WaittingResponseMessage&) override {}

  static void DealNetworkError(State::ResponseResult euState);
  static void HandleRec_CallWait(const NetMessage& msg);
  NetData& Game_NetData();

  void StopCurMatch();
  void OnGetPlayerPidNull();
  // Routed by no id.
  void HandleAppFocusResponse(const NetMessage& msg);
  void HandleManualChangePlayState(const NetMessage& msg);

 private:
  // The handler of the message's id; false for an id it does not take.
  bool Dispatch(const NetMessage& msg);

  void HandleHeartBeat(const NetMessage& msg);
  void HandleCheckRsResponse(const NetMessage& msg);
  void HandleServerTime(const NetMessage& msg);
  void HandleUserDataResponse(const NetMessage& msg);
  void HandleGetUserInfoResponse(const NetMessage& msg);
  void HandleBuyItemResponse(const NetMessage& msg);
  void HandleRefreshStoreSpeicalofferResponse(const NetMessage& msg);
  void HandleOpenBoxResponse(const NetMessage& msg);
  void HandleHandleTimeBoxResponse(const NetMessage& msg);
  void HandleEquipWeaponResponse(const NetMessage& msg);
  void HandleUpgradeWeaponResponse(const NetMessage& msg);
  void HandleGetAccWinRewardStatusResponse(const NetMessage& msg);
  void HandleGetAccWinRewardResponse(const NetMessage& msg);
  void HandleGetCycleTimeRewardStatusResponse(const NetMessage& msg);
  void HandleGetCycleTimeRewardResponse(const NetMessage& msg);
  void HandleGetLeaderboardResponse(const NetMessage& msg);
  void HandleGetWorldLeaderboardRewardResponse(const NetMessage& msg);
  void HandleGetDailyLoginRewardResponse(const NetMessage& msg);
  void HandleGetAchStatusResponse(const NetMessage& msg);
  void HandleGetAchRewardResponse(const NetMessage& msg);
  void HandleMulMatchResponse(const NetMessage& msg);
  void HandlePromotionResponse(const NetMessage& msg);
  void HandleVideoRewardResponse(const NetMessage& msg);
  void HandleIncentiveRewardResponse(const NetMessage& msg);
  void HandleGetMailsResponse(const NetMessage& msg);
  void HandleMailsResponse(const NetMessage& msg);
  void HandleNoticeResponse(const NetMessage& msg);
  void HandleLinkThirdAccountResponse(const NetMessage& msg);
  void HandleRestoreAccountResponse(const NetMessage& msg);
  void HandleGetThirdTokenResponse(const NetMessage& msg);
  void HandleSyncUserAccountResponse(const NetMessage& msg);
  void HandleLinkThirdAccountRewardResponse(const NetMessage& msg);
  void HandleUpdateBaseInfoResponse(const NetMessage& msg);
  void HandleSupportResponse(const NetMessage& msg);
  void HandleLogin(const NetMessage& msg);
  void HandleCreateAccount(const NetMessage& msg);
  void HandleGetRequireData(const NetMessage& msg);
  void HandleGetRandomSocialIdsResponse(const NetMessage& msg);

  void HandleMatchResponse(const NetMessage& msg);
  void HandleMatchConfirm(const NetMessage& msg);
  void HandleMatchActive(const NetMessage& msg);
  void HandleMatchCancel(const NetMessage& msg);
  void HandleRematchRequest(const NetMessage& msg);
  void HandleRematchResponse(const NetMessage& msg);
  void HandleRecoverResponse(const NetMessage& msg);
  void HandleMatchTerminate(const NetMessage& msg);
  void HandlePlayerStateResponse(const NetMessage& msg);

  NetData* netData = nullptr;
  NetMgr& m_NetMgr;
};

}  // namespace brisvane
