#pragma once
// The front object of the tests and the driver: the online road whole, against a server on
// 127.0.0.1. It joins the transport, the request tracker, the link rater and the start-up machine,
// sends through the real request builders and hands what comes in to the real dispatches. It is
// installed through the holder before first use; the shipped game keeps its inert front object.

#include <cstdint>
#include <set>
#include <string>

#include "game/net/messages/net_mgr.h"
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"
#include "game/net/messages/rec_msg_handler_global.h"
#include "game/net/messages/rec_msg_handler_play_scene.h"
#include "game/net/messages/send_msg_handle.h"
#include "game/net/startup/net_sm.h"
#include "game/net/transport/waitting_response_message.h"

namespace brisvane::testing {

class OnlineNetMgr : public NetMgr {
 public:
  // The server is on 127.0.0.1 at port.
  explicit OnlineNetMgr(int32_t port);
  ~OnlineNetMgr() override;

  NetSM* M_NetSM() override { return &m_NetSm; }
  NetQualityMgrByHeartbeat* M_NetQualityMgr() override { return &m_NetQualityMgr; }
  SendMsgHandle& Builders() { return sendMsgHandler; }
  RecMsgHandler_Global& GlobalDispatch() { return recMsgHandler_Golbal; }
  RecMsgHandler_PlayScene& PlaySceneDispatch() { return recMsgHandler_PlayScene; }

  // Registers both dispatches and enters the first start-up step.
  void Init() override;
  void Init_MsgHandler() override;
  void SetMsgCallBack_PlayScene() override { SetMsgCallback(&recMsgHandler_PlayScene); }
  void UnRegisterMsgCallBack_Global() override { UnRegisterMsgCallBack(&recMsgHandler_Golbal); }
  // The transport's deliveries, the tracker, the rater and the disconnect check, then the step.
  void Update() override;
  void ConnectSuccess() override;

  void Connect() override;
  void CheckRs() override { sendMsgHandler.SendCheckRsRequest(); }
  void CreateAccount() override { sendMsgHandler.CreateAccount(); }
  void Login() override { sendMsgHandler.Login(); }
  void CheckRequire() override { sendMsgHandler.GetRequireDataRequest(); }
  void HeartbeatRequest() override;
  void GetServerTime() override { sendMsgHandler.SendServerTimeRequest(); }
  void QuitGame() override { sendMsgHandler.SendQuitGameRequest(); }
  void OnLoginSuccess() override;
  // The data after login is in: the run is entered online, and from the loading screen the game
  // goes on to the menu, where the pop-up chain runs; the loading screen's offline switch is then
  // left with nothing to do.
  void OnCheckRequireSuccess() override;
  bool AllowsNetworkMode() const override { return true; }
  void CheckDisConnect_WithLogined() override;
  void OnDisConnect() override;
  void SetTimerInterval() override { m_NetQualityMgr.SetTimerInterval(); }

  void Request(Msg msgCode, const Bytes& content, int32_t time_out) override;
  void Request(Msg msgCode, const Bytes& content) override { Request(msgCode, content, 0); }
  void OnRecResponseMessage(const NetMessage& msg) override;

  void SendAppFocusRequest(bool focus) override;
  void SendGetUserInfoRequest(const std::string& targetId) override;
  void SendBuyItemRequest(int32_t itemType, int32_t itemId, int32_t itemCount,
                          const std::string& package_name, const std::string& package_id,
                          const std::string& token, const std::string& payLoad,
                          int32_t reason) override;
  void SendRefreshStoreSpeicalOfferRequest() override;
  void SendOpenBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum) override;
  void SendHandleTimeBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum, int32_t openType,
                                int32_t localId) override;
  void SendEquipWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) override;
  void SendUpgradeWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) override;
  void SendGetAccWinRewardStatusRequest() override;
  void SendGetAccWinRewardRequest() override;
  void SendGetCycleTimeRewardStatusRequest() override;
  void SendGetCycleTimeRewardRequest() override;
  void SendGetLeaderboardRequest() override;
  void SendGetWorldLeaderboardRewardRequest() override;
  void SendShowWorldLeaderboardResultRequest() override;
  void SendGetDailyLoginRewardRequest() override;
  void SendGetAchStatusRequest() override;
  void SendGetAchRewardRequest(int32_t achId) override;
  void SendMulMatchInfoRequest() override;
  void SendPromotionRequest() override;
  void SendVideoRewardRequest(int32_t rewardId, const std::string& videoCode) override;
  void SendVideoIncentiveRewardRequest(int32_t incentiveId, const std::string& videoCode,
                                       int32_t itemType, int32_t itemId, int32_t itemNum) override;
  void SendGetMailsRequest() override;
  void SendHandleMailsRequest(State::MailHandleType euhandleType, State::MailType mailType,
                              const std::vector<int64_t>& mailIds) override;
  void SendLinkThirdAccountRequest(State::EuThirdAccountType thirdType,
                                   State::EuSocialType socialType,
                                   const std::string& thirdAccountId,
                                   const std::string& token) override;
  void SendRestoreAccountRequest(State::EuThirdAccountType thirdType,
                                 State::EuSocialType socialType, const std::string& thirdAccountId,
                                 const std::string& token) override;
  void SendGetThirdTokenRequest(State::EuThirdAccountType thirdType, State::EuSocialType socialType,
                                const std::string& thirdAccountId, bool is_link) override;
  void SendSyncUserAccountRequest() override;
  void SendLinkThirdAccountRewardRequest() override;
  void SendUpdateBaseInfoRequest(const std::string& name, int32_t roleId, int32_t roleSkinId,
                                 int32_t opFlag) override;
  void SendUpdatePromotionItemRequest(int32_t type, int32_t id, int32_t clientShowCnt) override;
  void SendSupportEmail(const std::string& title, const std::string& emailAddr,
                        const std::string& content) override;
  // A search starts here: the match state is Matching from the request on.
  void SendMatchEnterRequest(int32_t roomType, int32_t roomId) override;
  void SendMatchConfirm(int32_t roomType, int32_t arenaId) override;
  void SendMatchActive() override;
  // A search given up: the match state is MatchNone from the cancel on.
  void SendMatchCancel() override;
  void SendRematchRequest(State::RematchState state) override;
  void SendRecoverRequest() override;
  void SendShootInfoRequest(glm::vec3 camPos, int32_t roundNum, glm::vec3 aim_dir, int32_t duration,
                            int32_t shootNum) override;
  void SendPlayerDir(glm::vec3 dir, int32_t shootNum) override;
  void SendPlayerChatRequest(int64_t sendTime, int32_t msgType, int32_t msgId) override;
  void SendChangeTurn(State::ChangeTurnReason reason, int32_t roundNum) override;
  void ReadyToPlay() override;
  void SendRoomStatusRequest() override;
  void SendGameResultRequest() override;
  void SeneGameResultShowRequest() override;
  void LeaveRoom() override;
  void SendSceneDataRequest(glm::vec3 targetInitPos, glm::vec3 playerInitEuler,
                            int32_t maxVerticalDis,
                            const std::vector<wire::CCTargetSubObject>& listData,
                            const std::vector<TargetInfo>& listTargetInfo) override;
  void SendUpdateSingleLevelRequest(
      const std::vector<UserItem::SingleLevelItem>& listItem) override;
  void SendSingleLevelShootRequest(int32_t levelId, int32_t shootCnt) override;
  void SendPlayerStateRequest() override;
  void SendUpdateSettingStatus() override;
  void SendGetRandomSocialIdsRequest() override;

  // Whether an answer of the server is awaited: a connect under way, a tracked request, or a
  // heartbeat on a live link.
  bool AwaitsServer() const;
  bool LoggedIn() const { return loggedIn_; }
  int Logins() const { return logins_; }
  int Tracked() const { return static_cast<int>(m_WaittingResponseMsgMgr.Count()); }

 private:
  int32_t port_;
  bool beatOut_ = false;
  // The requests of this link that the server has not answered yet, by transaction: the steps'
  // own ones, which they time themselves, as well as those the waiting list times.
  std::set<int64_t> unanswered_;
  NetSM m_NetSm{*this};
  NetQualityMgrByHeartbeat m_NetQualityMgr{this};
  WaittingResponseMessageMgr m_WaittingResponseMsgMgr;
  SendMsgHandle sendMsgHandler{*this};
  RecMsgHandler_Global recMsgHandler_Golbal{*this};
  RecMsgHandler_PlayScene recMsgHandler_PlayScene{*this};
  void GoOnToMenu();

  bool loggedIn_ = false;
  bool toMenu_ = false;  // the start-up has ended: on to the menu from the loading screen
  int logins_ = 0;
};

}  // namespace brisvane::testing
