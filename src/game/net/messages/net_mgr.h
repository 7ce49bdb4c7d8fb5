/*
 * Defines the interface through which the program reaches the game server, with default bodies
 * that mostly drop their arguments. The connect callbacks record their outcome in NetSM's connect
 * state, and the IsConnected queries read it back together with reachability, the socket and the
 * link rater. On the receiving side, HandleRec_CallWait ends the overlay's wait and
 * DealNetworkCommonError logs a failed result; the default OnRecResponseMessage calls neither. The
 * start-up machine and rater accessors return null by default, so their results need a check
 * before use.
 */
#pragma once
// The network front object: everything that wants work from the game server asks it. In this
// build it does nothing: connecting, the per-frame step, sending and every request return at once,
// and no member of the online road is made. Every operation is virtual, so that a front object
// handed to the holder before first use (tests, or the online road) can act in its place.

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/base/state.h"
#include "game/net/transport/base_net_mgr.h"
#include "game/wire/msg.h"

namespace brisvane {

// Declared without its members, which is enough for a reference to a vector of them. An override
// of SendSceneDataRequest that reads the elements needs the full definition.
struct TargetInfo;  // a face of a target (game/battle/targets/target_properties.h)

class NetMessage;
// Incomplete here, so a caller that uses what M_NetQualityMgr returns must include the rater's own
// header.
class NetQualityMgrByHeartbeat;
class NetSM;
namespace UserItem {
struct SingleLevelItem;
}  // namespace UserItem
namespace wire {
class CCTargetSubObject;
}

// The defaults are real bodies rather than pure virtuals, so a derived front object overrides just
// the operations it needs and inherits the quiet behaviour for the rest.
class NetMgr : public BaseNetMgr {
 public:
  using Msg = wire::Msg;
  using Bytes = std::vector<uint8_t>;
  using ChangeTurnReason = State::ChangeTurnReason;
  using EuSocialType = State::EuSocialType;
  using EuThirdAccountType = State::EuThirdAccountType;
  using MailHandleType = State::MailHandleType;
  using MailType = State::MailType;
  using RematchState = State::RematchState;
  using ResponseResult = State::ResponseResult;

  // Endpoint settings of the online design.
  static constexpr std::string_view HOST = "game.brisvane.invalid";
  static constexpr int32_t PORT = 5678;
  // IsInLocalServer picks its entry from here by position, so reordering the list without changing
  // loc changes what that query matches.
  static constexpr std::array<std::string_view, 3> HOSTIPS = {"192.0.2.10", "10.0.0.2",
                                                              "192.0.2.11"};
  static constexpr int32_t b_s1 = 0;
  // Index into HOSTIPS. It has to stay below 3, the length of that array.
  static constexpr int32_t loc = 1;
  static constexpr int32_t c_s1 = 2;

  NetMgr() = default;
  // The base destructor is virtual, so a derived front object can be deleted through a pointer to
  // this class or to the base.
  ~NetMgr() override = default;

  // A public, changeable copy of HOST. IsInLocalServer compares against its current value, so
  // assigning it changes that answer at once.
  std::string SEVER{HOST};
  bool m_bSendABTestEvent = true;

  // Sets the connect state to SUCCESS, the first thing IsConnected_WithoutLogin tests. The state
  // is reached through NetSM itself and not through M_NetSM, so it can be set while that accessor
  // returns null.
  void ConnectSuccess() override;
  // Sets the same state to FAILED, after which both IsConnected queries answer false until it is
  // SUCCESS again.
  void ConnectFailed() override;
  void Update() override {}

  // Queries.
  virtual bool IsConnected_WithoutLogin();
  // Asks IsConnected_WithoutLogin first, then rejects a link that the rater holds as WORST. With
  // no rater, the first answer stands. No login state is looked at.
  virtual bool IsConnected_WithLogined();
  // Ignores the code and asks about the socket alone, so it can differ from the IsConnected
  // queries, which also want the connect flag and reachability.
  virtual bool CheckNetConnect(int32_t msgCode);
  virtual bool IsInTestServer() { return false; }
  // An exact text comparison. SEVER starts as the host name, which is not the entry at loc, so
  // this is false until SEVER is assigned that entry.
  virtual bool IsInLocalServer() { return SEVER == HOSTIPS[loc]; }
  // None in this build: no start-up machine and no link rater exist; callers skip what needs them.
  virtual NetSM* M_NetSM() { return nullptr; }
  // Whether a run may be entered online. This build's front object keeps every run offline; one
  // that drives the online road lets the enter mode be stored as it is given.
  virtual bool AllowsNetworkMode() const { return false; }
  // Null counts as an acceptable link in IsConnected_WithLogined. Once an override returns a
  // rater, its WORST state makes that query false.
  virtual NetQualityMgrByHeartbeat* M_NetQualityMgr() { return nullptr; }

  // Start-up and link.
  virtual void Init() {}
  // The start-up steps return nothing and do not chain: Login does not lead to OnLoginSuccess, nor
  // CheckRequire to OnCheckRequireSuccess. Code that waits for those hooks is not woken by the
  // defaults.
  virtual void Connect() {}
  virtual void CheckRs() {}
  virtual void CreateAccount() {}
  virtual void Login() {}
  virtual void CheckRequire() {}
  virtual void OnLoginSuccess() {}
  virtual void OnCheckRequireSuccess() {}
  virtual void Init_CheckConnectTimer() {}
  virtual void CheckDisConnect_WithLogined() {}
  virtual void OnDisConnect() {}
  virtual void SetTimerInterval() {}
  virtual void HeartbeatRequest() {}
  virtual void GetServerTime() {}
  virtual void QuitGame() {}

  // Transport. The time-out is in seconds; zero or less is not tracked.
  virtual void Request(Msg msgCode, const Bytes& content, int32_t time_out) {
    (void)msgCode, (void)content, (void)time_out;
  }
  // Does not forward to the overload with a time-out, so overriding one leaves the other empty. A
  // derived class that declares just one also hides the other by name, unless it adds a
  // using-declaration. The void casts keep the parameter names without unused-parameter warnings.
  virtual void Request(Msg msgCode, const Bytes& content) { (void)msgCode, (void)content; }
  // Drops the message without passing it to HandleRec_CallWait, so the default ends no wait.
  virtual void OnRecResponseMessage(const NetMessage& msg) { (void)msg; }
  // Passes just the message code to the wait overlay, and does nothing when no overlay exists.
  virtual void HandleRec_CallWait(const NetMessage& msg);
  virtual void Init_MsgHandler() {}
  virtual void SetMsgCallBack_PlayScene() {}
  virtual void UnRegisterMsgCallBack_Global() {}
  // Result 0 is nothing to report; any other is logged by its name.
  virtual void DealNetworkCommonError(State::ResponseResult euState);

  // Requests, by message id.
  virtual void SendAppFocusRequest(bool focus) { (void)focus; }                         // 13
  virtual void SendGetUserInfoRequest(const std::string& targetId) { (void)targetId; }  // 16
  // Four strings of the same type stand side by side, so arguments in the wrong order still
  // compile.
  virtual void SendBuyItemRequest(int32_t itemType, int32_t itemId, int32_t itemCount,  // 17
                                  const std::string& package_name, const std::string& package_id,
                                  const std::string& token, const std::string& payLoad,
                                  int32_t reason) {
    (void)itemType, (void)itemId, (void)itemCount, (void)package_name, (void)package_id;
    (void)token, (void)payLoad, (void)reason;
  }
  virtual void SendRefreshStoreSpeicalOfferRequest() {}                                 // 18
  // Requests 19 to 22 start with the same three integers in the same order: type, id, number. The
  // compiler cannot tell them apart if they are swapped.
  virtual void SendOpenBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {  // 19
    (void)itemType, (void)itemId, (void)itemNum;
  }
  virtual void SendHandleTimeBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum,  // 20
                                        int32_t openType, int32_t localId) {
    (void)itemType, (void)itemId, (void)itemNum, (void)openType, (void)localId;
  }
  virtual void SendEquipWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {  // 21
    (void)itemType, (void)itemId, (void)itemNum;
  }
  virtual void SendUpgradeWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {  // 22
    (void)itemType, (void)itemId, (void)itemNum;
  }
  virtual void SendGetAccWinRewardStatusRequest() {}                                     // 23
  virtual void SendGetAccWinRewardRequest() {}                                           // 24
  virtual void SendGetCycleTimeRewardStatusRequest() {}                                  // 25
  virtual void SendGetCycleTimeRewardRequest() {}                                        // 26
  virtual void SendGetLeaderboardRequest() {}                                            // 27
  virtual void SendGetWorldLeaderboardRewardRequest() {}                                 // 28
  virtual void SendShowWorldLeaderboardResultRequest() {}                                // 29
  virtual void SendGetDailyLoginRewardRequest() {}                                       // 30
  virtual void SendGetAchStatusRequest() {}                                              // 31
  virtual void SendGetAchRewardRequest(int32_t achId) { (void)achId; }                   // 32
  virtual void SendMulMatchInfoRequest() {}                                              // 33
  virtual void SendPromotionRequest() {}                                                 // 34
  virtual void SendVideoRewardRequest(int32_t rewardId, const std::string& videoCode) {  // 35
    (void)rewardId, (void)videoCode;
  }
  // Unlike request 35, the video code is followed by the item's type, id and number.
  virtual void SendVideoIncentiveRewardRequest(int32_t incentiveId,  // 36
                                               const std::string& videoCode, int32_t itemType,
                                               int32_t itemId, int32_t itemNum) {
    (void)incentiveId, (void)videoCode, (void)itemType, (void)itemId, (void)itemNum;
  }
  virtual void SendGetMailsRequest() {}  // 37
  // Takes a list, so one call can cover several mails. The ids are 64-bit, as in
  // PlayerComMail::GetExMailItem.
  virtual void SendHandleMailsRequest(State::MailHandleType euhandleType,
                                      State::MailType mailType,  // 38
                                      const std::vector<int64_t>& mailIds) {
    (void)euhandleType, (void)mailType, (void)mailIds;
  }
  // Has the same parameter list as SendRestoreAccountRequest below, so just the method name tells
  // linking from restoring.
  virtual void SendLinkThirdAccountRequest(State::EuThirdAccountType thirdType,  // 40
                                           State::EuSocialType socialType,
                                           const std::string& thirdAccountId,
                                           const std::string& token) {
    (void)thirdType, (void)socialType, (void)thirdAccountId, (void)token;
  }
  virtual void SendRestoreAccountRequest(State::EuThirdAccountType thirdType,  // 41
                                         State::EuSocialType socialType,
                                         const std::string& thirdAccountId,
                                         const std::string& token) {
    (void)thirdType, (void)socialType, (void)thirdAccountId, (void)token;
  }
  // Shares its first three parameters with requests 40 and 41, but the fourth is a bool. A string
  // literal passed there by habit would convert to true without an error.
  virtual void SendGetThirdTokenRequest(State::EuThirdAccountType thirdType,  // 42
                                        State::EuSocialType socialType,
                                        const std::string& thirdAccountId, bool is_link) {
    (void)thirdType, (void)socialType, (void)thirdAccountId, (void)is_link;
  }
  virtual void SendSyncUserAccountRequest() {}                                     // 43
  virtual void SendLinkThirdAccountRewardRequest() {}                              // 44
  virtual void SendUpdateBaseInfoRequest(const std::string& name, int32_t roleId,  // 45
                                         int32_t roleSkinId, int32_t opFlag) {
    (void)name, (void)roleId, (void)roleSkinId, (void)opFlag;
  }
  virtual void SendUpdatePromotionItemRequest(int32_t type, int32_t id,  // 46
                                              int32_t clientShowCnt) {
    (void)type, (void)id, (void)clientShowCnt;
  }
  virtual void SendSupportEmail(const std::string& title, const std::string& emailAddr,  // 47
                                const std::string& content) {
    (void)title, (void)emailAddr, (void)content;
  }
  virtual void SendMatchEnterRequest(int32_t roomType, int32_t roomId) {  // 206
    (void)roomType, (void)roomId;
  }
  // The second number is an arena id here, where SendMatchEnterRequest takes a room id.
  virtual void SendMatchConfirm(int32_t roomType, int32_t arenaId) {  // 207
    (void)roomType, (void)arenaId;
  }
  virtual void SendMatchActive() {}                                                         // 208
  virtual void SendMatchCancel() {}                                                         // 209
  // The default logs a line and ignores the state, so the log entry does not mean that anything
  // was sent.
  virtual void SendRematchRequest(State::RematchState state);                               // 210
  virtual void SendRecoverRequest() {}                                                      // 211
  // The vectors come by value, so an override may keep them after the call without depending on
  // the caller's storage.
  virtual void SendShootInfoRequest(glm::vec3 camPos, int32_t roundNum, glm::vec3 aim_dir,  // 501
                                    int32_t duration, int32_t shootNum) {
    (void)camPos, (void)roundNum, (void)aim_dir, (void)duration, (void)shootNum;
  }
  virtual void SendPlayerDir(glm::vec3 dir, int32_t shootNum) { (void)dir, (void)shootNum; }  // 502
  virtual void SendPlayerChatRequest(int64_t sendTime, int32_t msgType, int32_t msgId) {      // 503
    (void)sendTime, (void)msgType, (void)msgId;
  }
  virtual void SendChangeTurn(State::ChangeTurnReason reason, int32_t roundNum) {  // 504
    (void)reason, (void)roundNum;
  }
  virtual void ReadyToPlay() {}                                                          // 506
  virtual void SendRoomStatusRequest() {}                                                // 507
  virtual void SendGameResultRequest() {}                                                // 508
  virtual void SeneGameResultShowRequest() {}                                            // 509
  virtual void LeaveRoom() {}                                                            // 510
  // Both lists come by reference, so an override that sends later has to copy them first.
  virtual void SendSceneDataRequest(glm::vec3 targetInitPos, glm::vec3 playerInitEuler,  // 511
                                    int32_t maxVerticalDis,
                                    const std::vector<wire::CCTargetSubObject>& listData,
                                    const std::vector<TargetInfo>& listTargetInfo) {
    (void)targetInitPos, (void)playerInitEuler, (void)maxVerticalDis, (void)listData;
    (void)listTargetInfo;
  }
  virtual void SendUpdateSingleLevelRequest(
      const std::vector<UserItem::SingleLevelItem>& listItem) {  // 512
    (void)listItem;
  }
  // The default reads the enter mode from GameData and discards it. It ignores both arguments and
  // sends nothing, whatever the mode.
  virtual void SendSingleLevelShootRequest(int32_t levelId, int32_t shootCnt);  // 513
  virtual void SendPlayerStateRequest() {}                                      // 600
  virtual void SendUpdateSettingStatus() {}                                     // 601
  virtual void SendGetRandomSocialIdsRequest() {}                               // 602
  // The one request in this list with no message id beside it.
  virtual void SendSetAttendScore(int32_t attendScore) { (void)attendScore; }
};

}  // namespace brisvane
