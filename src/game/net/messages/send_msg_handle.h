/*
 * Lets game code state a request as one call with ordinary arguments. A public operation builds
 * the record and passes it to Send, SendIdOnly serves the requests that need nothing but the
 * player's id, and WaitFor raises the overlay that a time-out may later have to take down.
 * Unanswered requests come back through OnTimeOut, which has one helper for the overlay and one
 * for repeating the message. Fractions can be turned into integers with RoundExpand1000: 0.25
 * gives 250000, and anything above roughly 2147.48 is pinned to the int32_t maximum.
 */
#pragma once
// The request builders: one operation per request the client makes of the game server, each
// filling its wire record from the arguments and the player's records and handing the bytes, the
// message id and a time-out in seconds to the front object. It is also the time-out callback of
// tracked requests, and decides per message id whether to send again, clear the wait overlay or
// tell a manager. Tokens, receipts, verification codes and e-mail addresses are never logged.

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/frame/base/state.h"
#include "game/net/transport/net_message_callback.h"
#include "game/wire/msg.h"

namespace brisvane {

struct TargetInfo;  // a face of a target (game/battle/targets/target_properties.h)

class NetMgr;
namespace UserItem {
struct SingleLevelItem;
}  // namespace UserItem
namespace wire {
// Forward declarations are enough for the signatures below, but two of these types are returned by
// value and the third is the element of a span. A source that calls those operations must include
// the full wire definitions first.
class CCLoginExtraData;
class CCTargetProperties;
class CCTargetSubObject;
}  // namespace wire

class SendMsgHandle : public INetMessageCallback {
 public:
  // Keeps a reference and takes no ownership, so the NetMgr must outlive this object.
  explicit SendMsgHandle(NetMgr& netMgr) : m_NetMgr(netMgr) {}

  // Takes every message id, yet a received message has no effect here because HandleMessage is
  // empty. The callback interface matters to this class for OnTimeOut.
  bool Accept(int32_t) override { return true; }
  void HandleMessage(const NetMessage&) override {}
  void OnTimeOut(WaittingResponseMessage& msg) override;
  // Gets the message as const, so this path can read which request failed but cannot alter it.
  void HandleTimeOut_CallWait(const WaittingResponseMessage& msg);
  // Needs the message non-const, unlike the overlay helper, so the tracked entry itself can be
  // changed when it is sent again. OnTimeOut takes it non-const for the same reason: it has to be
  // able to pass it on here.
  void HandleTimeOut_ReSend(WaittingResponseMessage& msg);

  // x times one million, rounded half away from zero; saturates, and NaN gives 0.
  static int32_t RoundExpand1000(float x);
  // Static and without arguments, so it can draw only on global or platform state and works before
  // any SendMsgHandle exists.
  static wire::CCLoginExtraData GetExtraData();
  // Converts a single face. A target with several faces needs one call for each.
  static wire::CCTargetProperties ConstructPropertity(const TargetInfo& info);

  // The number after each declaration rises down the list and has gaps, such as 38 to 40 and 504
  // to 506. Keep a new request in its numeric place so the list stays searchable.
  void HeartbeatRequest();                                                      // 1
  void SendCheckRsRequest();                                                    // 2
  void SendServerTimeRequest();                                                 // 9
  void SendQuitGameRequest();                                                   // 12
  void SendAppFocusRequest(bool focus);                                         // 13
  void SendUserDataRequest();                                                   // 14
  void SendAssetDataRequest();                                                  // 15
  void SendGetUserInfoRequest(const std::string& targetId);                     // 16
  // Three integers and then four strings stand side by side, so the compiler accepts swapped
  // arguments without a word. Check the order at each call: type, id, count, then package id,
  // package name, token and payload.
  void SendBuyItemRequest(int32_t itemType, int32_t itemId, int32_t itemCount,  // 17
                          const std::string& package_id, const std::string& package_name,
                          const std::string& token, const std::string& payLoad, int32_t reason);
  void SendRefreshStoreSpeicalOfferRequest();                                       // 18
  void SendOpenBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum);       // 19
  void SendHandleTimeBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum,  // 20
                                int32_t openType, int32_t localId);
  void SendEquipWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum);     // 21
  void SendUpgradeWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum);   // 22
  void SendGetAccWinRewardStatusRequest();                                            // 23
  void SendGetAccWinRewardRequest();                                                  // 24
  void SendGetCycleTimeRewardStatusRequest();                                         // 25
  void SendGetCycleTimeRewardRequest();                                               // 26
  void SendGetLeaderboardRequest();                                                   // 27
  void SendGetWorldLeaderboardRewardRequest();                                        // 28
  void SendShowWorldLeaderboardResultRequest();                                       // 29
  void SendGetDailyLoginRewardRequest();                                              // 30
  void SendGetAchStatusRequest();                                                     // 31
  void SendGetAchRewardRequest(int32_t achId);                                        // 32
  void SendMulMatchInfoRequest();                                                     // 33
  void SendPromotionRequest();                                                        // 34
  void SendVideoRewardRequest(int32_t rewardId, const std::string& videoCode);        // 35
  void SendIncentiveRewardRequest(int32_t incentiveId, const std::string& videoCode,  // 36
                                  int32_t itemType, int32_t itemId, int32_t itemNum);
  void SendGetMailsRequest();                                                              // 37
  // Mail ids are 64-bit, unlike the 32-bit item ids elsewhere in this class; do not narrow them on
  // the way in. One call can cover several mails.
  void SendHandleMailsRequest(State::MailHandleType handleType, State::MailType mailType,  // 38
                              const std::vector<int64_t>& mailIds);
  void SendLinkThirdAccountRequest(State::EuThirdAccountType thirdType,  // 40
                                   State::EuSocialType socialType,
                                   const std::string& thirdAccountId, const std::string& token);
  void SendRestoreAccountRequest(State::EuThirdAccountType thirdType,  // 41
                                 State::EuSocialType socialType, const std::string& thirdAccountId,
                                 const std::string& token);
  // Has no token parameter, whereas the link and restore requests above both require one from the
  // caller.
  void SendGetThirdTokenRequest(State::EuThirdAccountType thirdType,  // 42
                                State::EuSocialType socialType, const std::string& thirdAccountId,
                                bool is_link);
  void SendSyncUserAccountRequest();                                       // 43
  void SendLinkThirdAccountRewardRequest();                                // 44
  void SendUpdateBaseInfoRequest(const std::string& name, int32_t roleId,  // 45
                                 int32_t roleSkinId, int32_t opFlag);
  void SendUpdatePromotionItemRequest(int32_t type, int32_t id, int32_t clientShowCnt);  // 46
  void SendSupportEmail(const std::string& title, const std::string& emailAddr,          // 47
                        const std::string& content);
  void Login();                                                                     // 100
  void CreateAccount();                                                             // 101
  void GetRequireDataRequest();                                                     // 102
  void SendMatchRequest(int32_t roomType, int32_t roomId);                          // 206
  // The second argument is an arena id here and in SendMatchCancel, but a room id in
  // SendMatchRequest. All are int32_t, so a mix-up compiles.
  void SendMatchConfirm(int32_t roomType, int32_t arenaId);                         // 207
  void SendMatchActive();                                                           // 208
  void SendMatchCancel(int32_t roomType, int32_t arenaId);                          // 209
  void SendRematchRequest(State::RematchState state);                               // 210
  void SendRecoverRequest();                                                        // 211
  // The position and the direction are both glm::vec3, separated only by the round number, so keep
  // them in this order: camera position first, aim direction after the round.
  void SendShootInfoRequest(glm::vec3 camPos, int32_t roundNum, glm::vec3 aim_dir,  // 501
                            int32_t duration, int32_t shootNum);
  void SendPlayerDir(glm::vec3 dir, int32_t shootNum);                               // 502
  void SendPlayerChatRequest(int64_t sendTime, int32_t msgType, int32_t msgId);      // 503
  void SendChangeTurnRequest(State::ChangeTurnReason reason, int32_t roundNum);      // 504
  void SendReadyToPlay();                                                            // 506
  void SendRoomStatusRequest();                                                      // 507
  void SendGameResultRequest();                                                      // 508
  void SendGameResultViewRequest();                                                  // 509
  void SendLeaveRoomRequest();                                                       // 510
  // The spans only view the caller's arrays, which must stay alive and unchanged at least until
  // the call returns. The same holds for the span of SendUpdateSingleLevelRequest.
  void SendSceneDataRequest(glm::vec3 target_init_pos, glm::vec3 player_init_euler,  // 511
                            int32_t maxVerticalDis,
                            std::span<const wire::CCTargetSubObject> listData,
                            std::span<const TargetInfo> listTargetInfo);
  void SendUpdateSingleLevelRequest(std::span<const UserItem::SingleLevelItem> listItem);  // 512
  void SendSingleLevelShootRequest(int32_t levelId, int32_t shootCnt);                     // 513
  void SendPlayerStateRequest();                                                           // 600
  void SendUpdateSettingStatus();                                                          // 601
  void SendGetRandomSocialIdsRequest();                                                    // 602
  // Sends nothing and discards its argument, so calling it has no effect on the server.
  void SendSetAttendScore(int32_t) {}

 private:
  // Declared without a body, so a member that calls it must be compiled where the definition is
  // visible. The time-out counts seconds, while NetData::kWait counts milliseconds: 5 here is as
  // long as 5000 there.
  template <class Record>
  void Send(wire::Msg msgCode, const Record& record, int32_t timeOut);
  // A record whose one field is the player's id.
  template <class Record>
  void SendIdOnly(wire::Msg msgCode, int32_t timeOut);
  // Blocks touches until the answer of msgCode comes, when the overlay is at hand.
  static void WaitFor(int32_t msgCode);

  // A reference member cannot be reseated, which also means one SendMsgHandle cannot be assigned
  // to another.
  NetMgr& m_NetMgr;
  // The battle (GameMgr::BattleSerial) whose result was last asked for.
  uint64_t gameResultBattle = 0;
};

}  // namespace brisvane
