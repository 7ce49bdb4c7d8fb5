/*
 * Runs the client side of the network game in full: it connects, steps through start-up and login,
 * sends requests, tracks what is unanswered and starts over when the link is lost. Update drives
 * it: deliveries come first, then time-outs, link checks and the start-up step. The Send methods
 * hand their arguments to the builder object; Request records a message and sends it, and
 * OnRecResponseMessage strikes it off when the answer is in. loggedIn_ switches the link checks
 * on, while unanswered_, beatOut_ and the waiting list tell AwaitsServer whether something is
 * still due.
 */
#include "support/net/online_net_mgr.h"

#include "engine/core/log.h"
#include "game/battle/targets/target_properties.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/records/progress_records.h"
#include "game/net/transport/net_message.h"
#include "game/wire/messages.wire.h"

namespace brisvane::testing {
namespace {

using Flag = MStateMachine::State_;

GameStateMgr& GameState() { return GameData::Instance().GameStateManager(); }

}  // namespace

OnlineNetMgr::OnlineNetMgr(int32_t port) : port_(port) { SEVER = "127.0.0.1"; }

// Disposing here, and not in a base destructor, means that the state machine, the waiting list and
// the dispatches still exist while it runs; members are destroyed after this body.
OnlineNetMgr::~OnlineNetMgr() { Dispose(); }

void OnlineNetMgr::Init() {
  // The dispatches have to be in place before the first step is entered, so that an answer to it
  // finds its receiver.
  Init_MsgHandler();
  m_NetSm.ChangeState(&NetSM::copyRsState());
}

void OnlineNetMgr::Init_MsgHandler() {
  RegisterMsgCallBack(&recMsgHandler_Golbal);
  SetMsgCallBack_PlayScene();
}

void OnlineNetMgr::Update() {
  // Deliveries run ahead of the waiting list, so an answer that came with this frame is struck off
  // before the list looks at its times.
  BaseNetMgr::Update();
  m_WaittingResponseMsgMgr.Update();
  // The rating and the disconnect check are off until OnLoginSuccess and again after OnDisConnect,
  // so a link that is still being set up is not taken for a lost one.
  if (loggedIn_) {
    m_NetQualityMgr.Update();
    CheckDisConnect_WithLogined();
  }
  // Runs with or without a login, since the login is one of its steps. A loss found just above has
  // already put it in connectState, so the reconnect is stepped in this same call.
  m_NetSm.Update();
  GoOnToMenu();
}

void OnlineNetMgr::ConnectSuccess() {
  // Ids left from an earlier link go before the base class acts, so that a request it may send on
  // the new link stays recorded.
  unanswered_.clear();
  NetMgr::ConnectSuccess();
}

void OnlineNetMgr::Connect() { BaseNetMgr::Connect(SEVER, port_, ProtocolType::Tcp); }

// From here on Update runs the rater and the disconnect check. logins_ is not reset by a
// disconnect: one login, a lost link and a second login make it 2.
void OnlineNetMgr::OnLoginSuccess() {
  loggedIn_ = true;
  ++logins_;
  m_NetQualityMgr.Init();
  m_NetQualityMgr.ResetCheck();
}

void OnlineNetMgr::OnCheckRequireSuccess() {
  GameData::Instance().InteractData().SetEnterGameMode(State::EnterGameMode::NetworkMode);
  // Only marks the wish: GoOnToMenu acts at once when the loading screen exists, and otherwise
  // Update asks again.
  toMenu_ = true;
  GoOnToMenu();
}

// The start-up may end before the loading screen is up (during the first scene): the menu is
// loaded from the loading screen, as soon as it is there.
void OnlineNetMgr::GoOnToMenu() {
  if (!toMenu_ || UILoadingLogic::Instance() == nullptr) return;
  // Cleared before the load, so that a call from a later update, or one made during the load, does
  // not start it twice.
  toMenu_ = false;
  UILoadingLogic::LoadToMainScene();
}

void OnlineNetMgr::CheckDisConnect_WithLogined() {
  if (!IsConnected_WithLogined()) OnDisConnect();
}

// The server forgets a login, and every request, with its connection: connect and log in again.
void OnlineNetMgr::OnDisConnect() {
  Log::Info("OnDisConnect");
  loggedIn_ = false;
  beatOut_ = false;
  // No answer to these can come any more, so neither the set nor the waiting list may keep them;
  // an entry left in the list would hold AwaitsServer true even without a link.
  unanswered_.clear();
  m_WaittingResponseMsgMgr.ClearAll();
  // The state object is reached through NetSM itself and would keep its value from the last login,
  // so it is put back to NONE first. The machine then starts again at the connect, not at
  // copyRsState as in Init.
  NetSM::loginState().state = Flag::NONE;
  m_NetSm.ChangeState(&NetSM::connectState());
}

void OnlineNetMgr::Request(Msg msgCode, const Bytes& content, int32_t time_out) {
  auto message = std::make_shared<RequestMessage>(static_cast<int32_t>(msgCode), content, time_out);
  // Recorded before the send, so the answer cannot come ahead of its entry. The set takes each
  // request made through here, whatever its time_out, 0 included.
  unanswered_.insert(message->transactionId);
  std::make_shared<WaittingResponseMessage>(static_cast<INetMessageCallback&>(sendMsgHandler),
                                            m_WaittingResponseMsgMgr, SocketMgr(), message)
      ->Send();
}

void OnlineNetMgr::OnRecResponseMessage(const NetMessage& msg) {
  // A heartbeat is ended by its message code and not by its id, as beatOut_ is a single flag: one
  // answer clears it however many beats are out.
  if (msg.msgCode == static_cast<int32_t>(Msg::MSG_HEART_BEAT_RESPONSE)) beatOut_ = false;
  unanswered_.erase(msg.transactionId);
  m_WaittingResponseMsgMgr.OnResponse(msg.transactionId);
}

// The rater times a heartbeat by the game clock: a test that holds the clock while the server
// answers sees the link rated by the code's own waits, not by how busy the machine is.
void OnlineNetMgr::HeartbeatRequest() {
  // Set ahead of the send, so that an answer handled during it would still clear the flag. It
  // takes the result of the connection check, so a beat for which that check fails is not waited
  // for.
  beatOut_ = CheckNetConnect(1);
  sendMsgHandler.HeartbeatRequest();
}

// A connect counts until the game has heard how it went: the socket's state turns before the
// outcome is handed over. A request counts until its answer comes, the start-up steps' too, which
// time themselves by the game clock: a clock run on while the server is slow to answer, as on a
// busy machine, would time them out.
bool OnlineNetMgr::AwaitsServer() const {
  // The second test covers the gap in which the socket has left CONNNECTING but the connect step
  // is still RUNNING; the state objects are compared by address.
  const bool connecting = m_NetSocketMgr->State() == ConnectState::CONNNECTING ||
                          (m_NetSm.CurState() == &NetSM::connectState() &&
                           NetSM::connectState().state == Flag::RUNNING);
  // The waiting list counts with or without a link; a heartbeat or an entry in unanswered_ counts
  // only on a live one. With one id in unanswered_ and an empty list, the result is true while
  // linked and false once the link is gone.
  return connecting || m_WaittingResponseMsgMgr.Count() > 0 ||
         ((beatOut_ || !unanswered_.empty()) && m_NetSocketMgr->Linked());
}

// The requests, each through its builder.
void OnlineNetMgr::SendAppFocusRequest(bool focus) { sendMsgHandler.SendAppFocusRequest(focus); }
void OnlineNetMgr::SendGetUserInfoRequest(const std::string& targetId) {
  sendMsgHandler.SendGetUserInfoRequest(targetId);
}
// The front object names the package before the product; the builder takes the product first.
void OnlineNetMgr::SendBuyItemRequest(int32_t itemType, int32_t itemId, int32_t itemCount,
                                      const std::string& package_name,
                                      const std::string& package_id, const std::string& token,
                                      const std::string& payLoad, int32_t reason) {
  sendMsgHandler.SendBuyItemRequest(itemType, itemId, itemCount, package_id, package_name, token,
                                    payLoad, reason);
}
void OnlineNetMgr::SendRefreshStoreSpeicalOfferRequest() {
  sendMsgHandler.SendRefreshStoreSpeicalOfferRequest();
}
void OnlineNetMgr::SendOpenBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {
  sendMsgHandler.SendOpenBoxRequest(itemType, itemId, itemNum);
}
// Five numbers of one type: their order is all that tells them apart, here and in the builder.
void OnlineNetMgr::SendHandleTimeBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum,
                                            int32_t openType, int32_t localId) {
  sendMsgHandler.SendHandleTimeBoxRequest(itemType, itemId, itemNum, openType, localId);
}
void OnlineNetMgr::SendEquipWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {
  sendMsgHandler.SendEquipWeaponRequest(itemType, itemId, itemNum);
}
void OnlineNetMgr::SendUpgradeWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {
  sendMsgHandler.SendUpgradeWeaponRequest(itemType, itemId, itemNum);
}
void OnlineNetMgr::SendGetAccWinRewardStatusRequest() {
  sendMsgHandler.SendGetAccWinRewardStatusRequest();
}
void OnlineNetMgr::SendGetAccWinRewardRequest() { sendMsgHandler.SendGetAccWinRewardRequest(); }
void OnlineNetMgr::SendGetCycleTimeRewardStatusRequest() {
  sendMsgHandler.SendGetCycleTimeRewardStatusRequest();
}
void OnlineNetMgr::SendGetCycleTimeRewardRequest() {
  sendMsgHandler.SendGetCycleTimeRewardRequest();
}
void OnlineNetMgr::SendGetLeaderboardRequest() { sendMsgHandler.SendGetLeaderboardRequest(); }
void OnlineNetMgr::SendGetWorldLeaderboardRewardRequest() {
  sendMsgHandler.SendGetWorldLeaderboardRewardRequest();
}
void OnlineNetMgr::SendShowWorldLeaderboardResultRequest() {
  sendMsgHandler.SendShowWorldLeaderboardResultRequest();
}
void OnlineNetMgr::SendGetDailyLoginRewardRequest() {
  sendMsgHandler.SendGetDailyLoginRewardRequest();
}
void OnlineNetMgr::SendGetAchStatusRequest() { sendMsgHandler.SendGetAchStatusRequest(); }
void OnlineNetMgr::SendGetAchRewardRequest(int32_t achId) {
  sendMsgHandler.SendGetAchRewardRequest(achId);
}
void OnlineNetMgr::SendMulMatchInfoRequest() { sendMsgHandler.SendMulMatchInfoRequest(); }
void OnlineNetMgr::SendPromotionRequest() { sendMsgHandler.SendPromotionRequest(); }
void OnlineNetMgr::SendVideoRewardRequest(int32_t rewardId, const std::string& videoCode) {
  sendMsgHandler.SendVideoRewardRequest(rewardId, videoCode);
}
void OnlineNetMgr::SendVideoIncentiveRewardRequest(int32_t incentiveId,
                                                   const std::string& videoCode, int32_t itemType,
                                                   int32_t itemId, int32_t itemNum) {
  sendMsgHandler.SendIncentiveRewardRequest(incentiveId, videoCode, itemType, itemId, itemNum);
}
void OnlineNetMgr::SendGetMailsRequest() { sendMsgHandler.SendGetMailsRequest(); }
void OnlineNetMgr::SendHandleMailsRequest(State::MailHandleType euhandleType,
                                          State::MailType mailType,
                                          const std::vector<int64_t>& mailIds) {
  sendMsgHandler.SendHandleMailsRequest(euhandleType, mailType, mailIds);
}
void OnlineNetMgr::SendLinkThirdAccountRequest(State::EuThirdAccountType thirdType,
                                               State::EuSocialType socialType,
                                               const std::string& thirdAccountId,
                                               const std::string& token) {
  sendMsgHandler.SendLinkThirdAccountRequest(thirdType, socialType, thirdAccountId, token);
}
void OnlineNetMgr::SendRestoreAccountRequest(State::EuThirdAccountType thirdType,
                                             State::EuSocialType socialType,
                                             const std::string& thirdAccountId,
                                             const std::string& token) {
  sendMsgHandler.SendRestoreAccountRequest(thirdType, socialType, thirdAccountId, token);
}
void OnlineNetMgr::SendGetThirdTokenRequest(State::EuThirdAccountType thirdType,
                                            State::EuSocialType socialType,
                                            const std::string& thirdAccountId, bool is_link) {
  sendMsgHandler.SendGetThirdTokenRequest(thirdType, socialType, thirdAccountId, is_link);
}
void OnlineNetMgr::SendSyncUserAccountRequest() { sendMsgHandler.SendSyncUserAccountRequest(); }
void OnlineNetMgr::SendLinkThirdAccountRewardRequest() {
  sendMsgHandler.SendLinkThirdAccountRewardRequest();
}
void OnlineNetMgr::SendUpdateBaseInfoRequest(const std::string& name, int32_t roleId,
                                             int32_t roleSkinId, int32_t opFlag) {
  sendMsgHandler.SendUpdateBaseInfoRequest(name, roleId, roleSkinId, opFlag);
}
void OnlineNetMgr::SendUpdatePromotionItemRequest(int32_t type, int32_t id, int32_t clientShowCnt) {
  sendMsgHandler.SendUpdatePromotionItemRequest(type, id, clientShowCnt);
}
void OnlineNetMgr::SendSupportEmail(const std::string& title, const std::string& emailAddr,
                                    const std::string& content) {
  sendMsgHandler.SendSupportEmail(title, emailAddr, content);
}
void OnlineNetMgr::SendMatchEnterRequest(int32_t roomType, int32_t roomId) {
  // The state changes before the request is built, so whatever runs during the send already sees a
  // search under way.
  GameState().SetG_euMatchState(State::MatchState::Matching);
  sendMsgHandler.SendMatchRequest(roomType, roomId);
}
void OnlineNetMgr::SendMatchConfirm(int32_t roomType, int32_t arenaId) {
  sendMsgHandler.SendMatchConfirm(roomType, arenaId);
}
void OnlineNetMgr::SendMatchActive() { sendMsgHandler.SendMatchActive(); }
void OnlineNetMgr::SendMatchCancel() {
  GameState().SetG_euMatchState(State::MatchState::MatchNone);
  // Room and arena are read from the game state, as the caller passes none: they must still be
  // those of the search when this is called.
  sendMsgHandler.SendMatchCancel(GameState().RoomType(), GameState().ArenaId());
}
void OnlineNetMgr::SendRematchRequest(State::RematchState state) {
  sendMsgHandler.SendRematchRequest(state);
}
void OnlineNetMgr::SendRecoverRequest() { sendMsgHandler.SendRecoverRequest(); }
void OnlineNetMgr::SendShootInfoRequest(glm::vec3 camPos, int32_t roundNum, glm::vec3 aim_dir,
                                        int32_t duration, int32_t shootNum) {
  sendMsgHandler.SendShootInfoRequest(camPos, roundNum, aim_dir, duration, shootNum);
}
void OnlineNetMgr::SendPlayerDir(glm::vec3 dir, int32_t shootNum) {
  sendMsgHandler.SendPlayerDir(dir, shootNum);
}
void OnlineNetMgr::SendPlayerChatRequest(int64_t sendTime, int32_t msgType, int32_t msgId) {
  sendMsgHandler.SendPlayerChatRequest(sendTime, msgType, msgId);
}
void OnlineNetMgr::SendChangeTurn(State::ChangeTurnReason reason, int32_t roundNum) {
  sendMsgHandler.SendChangeTurnRequest(reason, roundNum);
}
void OnlineNetMgr::ReadyToPlay() { sendMsgHandler.SendReadyToPlay(); }
void OnlineNetMgr::SendRoomStatusRequest() { sendMsgHandler.SendRoomStatusRequest(); }
void OnlineNetMgr::SendGameResultRequest() { sendMsgHandler.SendGameResultRequest(); }
// Goes to the builder for the result view, a different one from that of SendGameResultRequest.
void OnlineNetMgr::SeneGameResultShowRequest() { sendMsgHandler.SendGameResultViewRequest(); }
void OnlineNetMgr::LeaveRoom() { sendMsgHandler.SendLeaveRoomRequest(); }
void OnlineNetMgr::SendSceneDataRequest(glm::vec3 targetInitPos, glm::vec3 playerInitEuler,
                                        int32_t maxVerticalDis,
                                        const std::vector<wire::CCTargetSubObject>& listData,
                                        const std::vector<TargetInfo>& listTargetInfo) {
  // The first two arguments share a type, the position and then the angles, so the compiler would
  // not notice them exchanged.
  sendMsgHandler.SendSceneDataRequest(targetInitPos, playerInitEuler, maxVerticalDis, listData,
                                      listTargetInfo);
}
void OnlineNetMgr::SendUpdateSingleLevelRequest(
    const std::vector<UserItem::SingleLevelItem>& listItem) {
  sendMsgHandler.SendUpdateSingleLevelRequest(listItem);
}
void OnlineNetMgr::SendSingleLevelShootRequest(int32_t levelId, int32_t shootCnt) {
  sendMsgHandler.SendSingleLevelShootRequest(levelId, shootCnt);
}
void OnlineNetMgr::SendPlayerStateRequest() { sendMsgHandler.SendPlayerStateRequest(); }
void OnlineNetMgr::SendUpdateSettingStatus() { sendMsgHandler.SendUpdateSettingStatus(); }
// As with the other sends, nothing is returned: an answer comes in later, by way of the
// dispatches.
void OnlineNetMgr::SendGetRandomSocialIdsRequest() {
  sendMsgHandler.SendGetRandomSocialIdsRequest();
}

}  // namespace brisvane::testing
