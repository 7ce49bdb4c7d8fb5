/*
 * Builds the wire records for the client's requests and passes them, as bytes with a message code
 * and a time-out value, to NetMgr. Most senders fill a builder from their arguments and the
 * current account id, then go through Send, or through SendIdOnly when the id is the whole
 * content. Claims and purchases that the player waits for also register their code with the wait
 * overlay after sending. When an answer fails to arrive, OnTimeOut picks a reaction by message
 * code: release the overlay, tell the manager concerned, or send the message again if the game is
 * still in a fitting state. The battle serial saved with a game result request is the state that
 * links a sender to that later decision.
 */
#include "game/net/messages/send_msg_handle.h"

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/target_properties.h"
#include "game/frame/base/net_helper.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/setting_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/recover_mgr.h"
#include "game/model/player_data.h"
#include "game/model/records/progress_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/net/transport/waitting_response_message.h"
#include "game/panels/loading/ui_wait_response.h"
#include "game/services/platform.h"
#include "game/services/video/video_mgr.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

using wire::Msg;
using Flag = MStateMachine::State_;

// Read from the account record at the moment a request is built, so a request sent after an
// account change carries the new id. The result is a reference, meant for use inside the building
// expression and not for keeping.
const std::string& playerId() { return GameData::Instance().PlayerData().Account().m_Id; }
float GameSeconds() { return TimeUtil::GameTimeSeconds(); }

wire::CCItem WireItem(int32_t type, int32_t id, int32_t num) {
  return wire::CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build();
}

wire::CCVector3 Vector(glm::vec3 v) {
  return wire::CCVector3::CreateBuilder().SetX(v.x).SetY(v.y).SetZ(v.z).Build();
}

// Shared by the link, restore and token requests, so the three describe a third-party account in
// the same form. Both enums travel as their numeric values, which makes renumbering an enumerator
// a change to the protocol.
wire::CCThirdAccountItem ThirdAccount(State::EuThirdAccountType thirdType,
                                      State::EuSocialType socialType, const std::string& id,
                                      const std::string& token) {
  return wire::CCThirdAccountItem::CreateBuilder()
      .SetId(id)
      .SetType(static_cast<int32_t>(thirdType))
      .SetSubType(static_cast<int32_t>(socialType))
      .SetToken(token)
      .Build();
}

// A valid match needs a room type other than none (-1) and single player (2), and an arena.
bool ValidMatch(int32_t roomType, int32_t arenaId) {
  // Room type 0 with arena 3 passes; room type 2 with arena 3 fails, and so does room type 0 with
  // arena -1. SendMatchActive and SendMatchCancel ask this before sending, while SendMatchRequest
  // and SendMatchConfirm send what they are given.
  return roomType != -1 && roomType != 2 && arenaId != -1;
}

// The state is read once, before the loop, so the whole list is compared with the same value. An
// empty list gives false. OnTimeOut uses this to decide whether a battle message is still worth
// repeating.
bool InBattleState(std::initializer_list<EuCameraState> states) {
  const EuCameraState now = GameData::Instance().g_euGameState();
  for (EuCameraState state : states)
    if (state == now) return true;
  return false;
}

}  // namespace

// The template bodies are in this source file, so another source file cannot instantiate them from
// the header alone. A new kind of request therefore belongs here as a member function.
template <class Record>
void SendMsgHandle::Send(Msg msgCode, const Record& record, int32_t timeOut) {
  // The record is turned into bytes here, so later changes to the game data do not reach a message
  // already handed over. The time-out value passes through unchanged.
  m_NetMgr.Request(msgCode, record.ToByteArray(), timeOut);
}

// Record appears in no parameter, so it cannot be deduced and the caller has to name it, as in
// SendIdOnly<wire::CCRecoverRequest>. The type needs a builder with SetId. The compiler does not
// check that the record belongs to the message code beside it, so the pair must be kept right by
// hand.
template <class Record>
void SendMsgHandle::SendIdOnly(Msg msgCode, int32_t timeOut) {
  Send(msgCode, Record::CreateBuilder().SetId(playerId()).Build(), timeOut);
}

// Does nothing when no overlay exists, so the request itself does not depend on the interface
// being up. The code passed must be the one the message was sent under, because
// HandleTimeOut_CallWait later reports the time-out to the overlay by the message's own code.
void SendMsgHandle::WaitFor(int32_t msgCode) {
  if (UIWaitResponse* overlay = UIWaitResponse::Instance()) overlay->RequestMsg(msgCode);
}

// Turns a coordinate into whole millionths: 0.5 becomes 500000 and -1.25 becomes -1250000. Detail
// beyond the sixth decimal is lost in the rounding. An int32_t holds the result for magnitudes up
// to about 2147, so components have to stay inside that range.
int32_t SendMsgHandle::RoundExpand1000(float x) { return NetHelper::Round(x * 1000000.0f); }

void SendMsgHandle::HeartbeatRequest() {
  // Without a connection the heartbeat is skipped, not queued; the next call simply tries again
  // with a fresh time.
  if (!m_NetMgr.CheckNetConnect(1)) return;
  Send(Msg::MSG_HEART_BEAT_REQUEST,
       wire::CCHeartbeatRequest::CreateBuilder()
           .SetRequestTime(TimeUtil::CurrentTimeMills())
           .Build(),
       -1);
}

void SendMsgHandle::SendCheckRsRequest() {
  // The record holds the client version and no player id, so this check does not need an account
  // to exist yet.
  const std::string version = Platform::GetClientVersion();
  Log::Info("Send CheckRs Request {}", version);
  Send(Msg::MSG_CHECK_RS_REQUEST,
       wire::CCCheckRsAndVersionRequest::CreateBuilder().SetClientVersion(version).Build(), -1);
}

void SendMsgHandle::SendServerTimeRequest() {
  Log::Info("Send ServerTime Request");
  SendIdOnly<wire::CCServerTimeRequest>(Msg::MSG_SERVER_TIME_REQUEST, -1);
}

void SendMsgHandle::SendQuitGameRequest() {
  Log::Info("Send Quit Game Request {}", Time::RealTime());
  SendIdOnly<wire::CCQuitGameRequest>(Msg::MSG_QUIT_GAME_REQUEST, -1);
}

void SendMsgHandle::SendAppFocusRequest(bool focus) {
  Send(Msg::MSG_APP_FOCUS_REQUEST,
       wire::CCApplicationFocusRequest::CreateBuilder().SetId(playerId()).SetFocus(focus).Build(),
       -1);
}

void SendMsgHandle::SendUserDataRequest() {
  SendIdOnly<wire::CCUserDataRequest>(Msg::MSG_USER_DATA_REQUEST, -1);
}

void SendMsgHandle::SendAssetDataRequest() {
  SendIdOnly<wire::CCAssetDataRequest>(Msg::MSG_ASSET_DATA_REQUEST, -1);
}

void SendMsgHandle::SendGetUserInfoRequest(const std::string& targetId) {
  Log::Info("Send GetUserInfo Request targetId = {}", targetId);
  Send(Msg::MSG_GET_USER_INFO_REQUEST,
       wire::CCGetUserInfoRequest::CreateBuilder().SetId(playerId()).SetTgtId(targetId).Build(),
       -1);
}

// The receipt (token and payload) travels only inside the record.
void SendMsgHandle::SendBuyItemRequest(int32_t itemType, int32_t itemId, int32_t itemCount,
                                       const std::string& package_id,
                                       const std::string& package_name, const std::string& token,
                                       const std::string& payLoad, int32_t reason) {
  // The names cross over here: package_id fills the product id field of the bill, and package_name
  // fills the package name field. Swapping the two strings would still compile.
  Send(Msg::MSG_BUY_ITEM_REQUEST,
       wire::CCBuyItemRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(WireItem(itemType, itemId, itemCount))
           .SetBillData(wire::CCBillData::CreateBuilder()
                            .SetPackageName(package_name)
                            .SetProductId(package_id)
                            .SetToken(token)
                            .SetPayload(payLoad)
                            .Build())
           .SetReason(reason)
           .Build(),
       0);
  WaitFor(17);
  Log::Info("Buy Item Request itemType {} itemId {} itemCount {}", itemType, itemId, itemCount);
}

void SendMsgHandle::SendRefreshStoreSpeicalOfferRequest() {
  Log::Info("Send Refresh Store SpeicalOffer Request");
  SendIdOnly<wire::CCRefreshStoreSpeicalOfferRequest>(Msg::MSG_REFRESH_STORE_SPEICALOFFER_REQUEST,
                                                      -1);
}

void SendMsgHandle::SendOpenBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {
  Log::Info("Send OpenBox Request  itemType =  {} itemId ={} itemNum = {}", itemType, itemId,
            itemNum);
  Send(Msg::MSG_OPEN_BOX_REQUEST,
       wire::CCOpenBoxRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(WireItem(itemType, itemId, itemNum))
           .Build(),
       0);
  WaitFor(19);
  // Two parties wait for this answer, the overlay and the crate manager, and both are registered
  // under 19. The time-out branch for 19 in OnTimeOut informs the same two, so a change to one
  // place needs the other.
  Mgr::CrateOpenMgr::Instance().RequestMsg(19);
}

// The timed counterpart of SendOpenBoxRequest. It adds the operation and the local id to the item,
// and waits under 20, whose time-out goes to Handle_OpenTimeBox and not to Handle_OpenBox.
void SendMsgHandle::SendHandleTimeBoxRequest(int32_t itemType, int32_t itemId, int32_t itemNum,
                                             int32_t openType, int32_t localId) {
  Log::Info("Send HandleTimeBox Request {}", GameSeconds());
  Send(Msg::MSG_HANDLE_TIME_BOX_REQUEST,
       wire::CCHandleTimeBoxRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(WireItem(itemType, itemId, itemNum))
           .SetOpType(openType)
           .SetLocId(localId)
           .Build(),
       0);
  WaitFor(20);
  Mgr::CrateOpenMgr::Instance().RequestMsg(20);
}

void SendMsgHandle::SendEquipWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {
  Send(Msg::MSG_EQUIP_WEAPON_REQUEST,
       wire::CCEquipWeaponRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(WireItem(itemType, itemId, itemNum))
           .Build(),
       -1);
}

// Takes the same item triple as SendEquipWeaponRequest but also raises the wait overlay, which
// equipping does not. Code 22 has its own case in OnTimeOut, which releases the overlay if the
// answer is lost.
void SendMsgHandle::SendUpgradeWeaponRequest(int32_t itemType, int32_t itemId, int32_t itemNum) {
  Send(Msg::MSG_UPGRADE_WEAPON_REQUEST,
       wire::CCUpgradeWeaponRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(WireItem(itemType, itemId, itemNum))
           .Build(),
       0);
  WaitFor(22);
  Log::Info("Send UpgradeWeapon Request  ItemTyoe {} ItemId {} ItemNum {}", itemType, itemId,
            itemNum);
}

void SendMsgHandle::SendGetAccWinRewardStatusRequest() {
  SendIdOnly<wire::CCGetAccWinRewardStatusRequest>(Msg::MSG_GET_ACC_WIN_REWARD_STATUS_REQUEST, -1);
}

// The claim that goes with SendGetAccWinRewardStatusRequest. Asking for the status leaves the
// overlay alone, while the claim registers 24 with it. The cycle time reward follows the same
// pattern with 26.
void SendMsgHandle::SendGetAccWinRewardRequest() {
  SendIdOnly<wire::CCGetAccWinRewardRequest>(Msg::MSG_GET_ACC_WIN_REWARD_REQUEST, 0);
  WaitFor(24);
  Log::Info("Send GetAccWinReward Request {}", GameSeconds());
}

void SendMsgHandle::SendGetCycleTimeRewardStatusRequest() {
  Log::Info("Send GetCycleTimeRewardStatus Request {}", GameSeconds());
  SendIdOnly<wire::CCGetCycleTimeRewardStatusRequest>(Msg::MSG_GET_CYCLE_TIME_REWARD_STATUS_REQUEST,
                                                      -1);
}

void SendMsgHandle::SendGetCycleTimeRewardRequest() {
  SendIdOnly<wire::CCGetCycleTimeRewardRequest>(Msg::MSG_GET_CYCLE_TIME_REWARD_REQUEST, 0);
  WaitFor(26);
  Log::Info("Send GetCycleTimeReward Request {}", GameSeconds());
}

void SendMsgHandle::SendGetLeaderboardRequest() {
  Log::Info("Send GetLeaderboard Request {}", GameSeconds());
  SendIdOnly<wire::CCGetLeaderboardRequest>(Msg::MSG_GET_LEADERBOARD_REQUEST, -1);
}

void SendMsgHandle::SendGetWorldLeaderboardRewardRequest() {
  Log::Info("Send GetWorldLeaderboardReward Request {}", GameSeconds());
  SendIdOnly<wire::CCGetWorldLeaderboardRewardRequest>(
      Msg::MSG_GET_WORLD_LEADERBOARD_REWARD_REQUEST, 5);
}

void SendMsgHandle::SendShowWorldLeaderboardResultRequest() {
  Log::Info("Send ShowWorldLeaderboardResult Request {}", GameSeconds());
  SendIdOnly<wire::CCShowWorldLeaderboardResultRequest>(
      Msg::MSG_SHOW_WORLD_LEADERBOARD_RESULT_REQUEST, -1);
}

void SendMsgHandle::SendGetDailyLoginRewardRequest() {
  SendIdOnly<wire::CCGetDailyLoginRewardRequest>(Msg::MSG_GET_DAILY_LOGIN_REWARD_REQUEST, 0);
  WaitFor(30);
  Log::Info("Send GetDailyLoginReward Request {}", GameSeconds());
}

void SendMsgHandle::SendGetAchStatusRequest() {
  Log::Info("Send GetAchStatus Request {}", GameSeconds());
  SendIdOnly<wire::CCGetAchStatusRequest>(Msg::MSG_GET_ACH_STATUS_REQUEST, -1);
}

// The achievement is named by achId and the player by the account id. Here the overlay is
// registered under 32, one of the codes whose time-out does no more than report to the overlay.
void SendMsgHandle::SendGetAchRewardRequest(int32_t achId) {
  Log::Info("Send GetAchReward Request achId {} {}", achId, GameSeconds());
  Send(Msg::MSG_GET_ACH_REWARD_REQUEST,
       wire::CCGetAchRewardRequest::CreateBuilder().SetId(playerId()).SetAchId(achId).Build(), 0);
  WaitFor(32);
}

void SendMsgHandle::SendMulMatchInfoRequest() {
  SendIdOnly<wire::CCMulMatchInfoRequest>(Msg::MSG_MUL_MATCH_INFO_REQUEST, -1);
}

void SendMsgHandle::SendPromotionRequest() {
  Log::Info("SendPromotionRequest");
  SendIdOnly<wire::CCGetPromotionRequest>(Msg::MSG_GET_PROMOTION_REQUEST, -1);
}

// The video code certifies a watched video: it stays out of the log.
void SendMsgHandle::SendVideoRewardRequest(int32_t rewardId, const std::string& videoCode) {
  Log::Info("VideoReward Request rewardId {}", rewardId);
  Send(Msg::MSG_GET_VIDEO_REWARD_REQUEST,
       wire::CCGetVideoRewardRequest::CreateBuilder()
           .SetId(playerId())
           .SetRewardId(rewardId)
           .SetVideoCode(videoCode)
           .Build(),
       0);
}

void SendMsgHandle::SendIncentiveRewardRequest(int32_t incentiveId, const std::string& videoCode,
                                               int32_t itemType, int32_t itemId, int32_t itemNum) {
  // The video code is left out of this line too, as it is for the plain video reward.
  Log::Info("incentiveId = {} itemType = {} itemId = {} itemNum = {}", incentiveId, itemType,
            itemId, itemNum);
  auto builder = wire::CCGetVideoIncentiveRewardRequest::CreateBuilder();
  builder.SetId(playerId()).SetIncentiveId(incentiveId).SetVideoCode(videoCode);
  // The item is optional, and a negative type means there is none: with itemType -1 the field
  // stays unset, while type 0 is a real type and is sent. The earlier setters changed this same
  // builder in place, so Build below sees their fields either way.
  if (itemType >= 0) builder.SetItem(WireItem(itemType, itemId, itemNum));
  Send(Msg::MSG_GET_VIDEO_INCENTIVE_REWARD_REQUEST, builder.Build(), 0);
}

void SendMsgHandle::SendGetMailsRequest() {
  SendIdOnly<wire::CCGetMailsRequest>(Msg::MSG_GET_MAILS_REQUEST, 0);
}

void SendMsgHandle::SendHandleMailsRequest(State::MailHandleType handleType,
                                           State::MailType mailType,
                                           const std::vector<int64_t>& mailIds) {
  Log::Info("Send HandleMailsRequest handleType {} mailType{}", EnumName(handleType),
            EnumName(mailType));
  // An empty mailIds adds no ids, but the request still goes out with the handle type and the mail
  // type. A caller with nothing to handle has to decide for itself not to call.
  auto builder = wire::CCHandleMailsRequest::CreateBuilder();
  builder.SetId(playerId())
      .SetHandleType(static_cast<int32_t>(handleType))
      .SetMailType(static_cast<int32_t>(mailType))
      .AddRangeMailIds(mailIds);
  Send(Msg::MSG_HANDLE_MAILS_REQUEST, builder.Build(), 3);
}

// The account id of a linked e-mail address is the address, and a token is a secret: neither is
// logged.
void SendMsgHandle::SendLinkThirdAccountRequest(State::EuThirdAccountType thirdType,
                                                State::EuSocialType socialType,
                                                const std::string& thirdAccountId,
                                                const std::string& token) {
  Log::Info("LinkThirdAccountRequest thirdType = {} socialType = {}", EnumName(thirdType),
            EnumName(socialType));
  Send(Msg::MSG_LINK_THIRD_ACCOUNT_REQUEST,
       wire::CCLinkThirdAccountRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(ThirdAccount(thirdType, socialType, thirdAccountId, token))
           .Build(),
       0);
}

void SendMsgHandle::SendRestoreAccountRequest(State::EuThirdAccountType thirdType,
                                              State::EuSocialType socialType,
                                              const std::string& thirdAccountId,
                                              const std::string& token) {
  Log::Info(" RestoreAccountRequest thirdType = {} socialType = {}", EnumName(thirdType),
            EnumName(socialType));
  Send(Msg::MSG_RESTORE_ACCOUNT_REQUEST,
       wire::CCRestoreAccountRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(ThirdAccount(thirdType, socialType, thirdAccountId, token))
           .Build(),
       0);
}

void SendMsgHandle::SendGetThirdTokenRequest(State::EuThirdAccountType thirdType,
                                             State::EuSocialType socialType,
                                             const std::string& thirdAccountId, bool is_link) {
  Log::Info("thirdType = {} socialType = {} is_link = {}", EnumName(thirdType),
            EnumName(socialType), is_link ? "True" : "False");
  Send(Msg::MSG_GET_THIRD_TOKEN_REQUEST,
       wire::CCGetThirdTokenRequest::CreateBuilder()
           .SetId(playerId())
           .SetIsLink(is_link)
           .SetItem(ThirdAccount(thirdType, socialType, thirdAccountId, ""))
           .Build(),
       0);
}

void SendMsgHandle::SendSyncUserAccountRequest() {
  SendIdOnly<wire::CCSyncUserAccountRequest>(Msg::MSG_SYNC_USER_ACCOUNT_REQUEST, -1);
}

void SendMsgHandle::SendLinkThirdAccountRewardRequest() {
  SendIdOnly<wire::CCGainLinkThirdAccountRewardRequest>(Msg::MSG_LINK_THIRD_ACCOUNT_REWARD_REQUEST,
                                                        0);
  WaitFor(44);
  Log::Info("Send Link ThirdAccount RewardRequest");
}

void SendMsgHandle::SendUpdateBaseInfoRequest(const std::string& name, int32_t roleId,
                                              int32_t roleSkinId, int32_t opFlag) {
  Log::Info("Send UpdateBaseInfo Request name = {} roleId = {} roleSkinId = {} opFlag = {}", name,
            roleId, roleSkinId, opFlag);
  // The name, the role, the skin and the flag are put in the record whatever opFlag holds; nothing
  // here selects fields by it. Callers must pass sensible values for the fields they do not mean
  // to change.
  Send(Msg::MSG_UPDATE_BASE_INFO_REQUEST,
       wire::CCUpdateBaseInfoRequest::CreateBuilder()
           .SetId(playerId())
           .SetName(name)
           .SetRoleId(roleId)
           .SetRoleSkinId(roleSkinId)
           .SetOpFlag(opFlag)
           .Build(),
       -1);
}

void SendMsgHandle::SendUpdatePromotionItemRequest(int32_t type, int32_t id,
                                                   int32_t clientShowCnt) {
  Log::Info("SendUpdatePromotionItemRequest type = {} id {} clientShowCnt = {}", type, id,
            clientShowCnt);
  // The caller supplies the type, the id and the show count. Both times go out as 0, so this
  // message reports how often the promotion was shown and carries no schedule.
  Send(Msg::MSG_UPDATE_PROMOTION_ITEM_REQUEST,
       wire::CCUpdatePromotionItemRequest::CreateBuilder()
           .SetId(playerId())
           .SetItem(wire::CCPromotionItem::CreateBuilder()
                        .SetType(type)
                        .SetId(id)
                        .SetStartTime(0)
                        .SetEndTime(0)
                        .SetClientShowCnt(clientShowCnt)
                        .Build())
           .Build(),
       -1);
}

void SendMsgHandle::SendSupportEmail(const std::string& title, const std::string& emailAddr,
                                     const std::string& content) {
  // This method writes no log line, which keeps the player's address and text out of the log here.
  // Keep it that way when adding diagnostics.
  Send(Msg::MSG_SUPPORT_REQUEST,
       wire::CCSupportRequest::CreateBuilder()
           .SetId(playerId())
           .SetTitle(title)
           .SetContent(content)
           .SetEmailAddr(emailAddr)
           .Build(),
       1);
}

void SendMsgHandle::Login() {
  const UserItem::UserAccountItem& account = GameData::Instance().PlayerData().Account();
  // Login needs both the id and the token. If one is empty, nothing is sent, and both the account
  // creation state and the login state are set to FAILED. Without that, code watching these states
  // would have no sign that this attempt ended, since no answer will come.
  if (account.m_Id.empty() || account.m_Token.empty()) {
    NetSM::cAccountState().state = Flag::FAILED;
    NetSM::loginState().state = Flag::FAILED;
    return;
  }
  // Set after the credentials check and just before the request, so the start time belongs to an
  // attempt that was really made. A refused login leaves the earlier value in place.
  TimeUtil::startTime = TimeUtil::CurrentTimeMills();
  Log::Info("startlogin: id={}", account.m_Id);
  Send(Msg::MSG_LOGIN_REQUEST,
       wire::CCLoginRequest::CreateBuilder()
           .SetId(account.m_Id)
           .SetToken(account.m_Token)
           .SetClientVersion("1.6.0")
           .SetExtraData(GetExtraData())
           .SetVersionType(Platform::GetCurrentVersionType())
           .Build(),
       -1);
}

wire::CCLoginExtraData SendMsgHandle::GetExtraData() {
  // The engine reports no processor type on this platform.
  const std::string cpu;
  const std::string country = Platform::GetCountry();
  // The model comes first, then the manufacturer, joined by an underscore: model "M5" from maker
  // "Acme" gives "M5_Acme".
  const std::string phoneName = Platform::GetPhoneModel() + "_" + Platform::GetManufacturer();
  Log::Info("processorType = {} country {} phonename {}", cpu, country, phoneName);
  return wire::CCLoginExtraData::CreateBuilder()
      .SetVersionSdkInt(Platform::GetVersionSdk())
      .SetOsType(Platform::GetOsType())
      .SetCountry(country)
      .SetCpu(cpu)
      .SetPhoneName(phoneName)
      .Build();
}

void SendMsgHandle::CreateAccount() {
  Log::Info(" Create Account ");
  // The record is empty: nothing is read from the account data, so this can be sent before the
  // player has an id. Login, in contrast, refuses to run without one.
  Send(Msg::MSG_CREATE_ACCOUNT_REQUEST, wire::CCCreateAccountRequest::CreateBuilder().Build(), -1);
}

void SendMsgHandle::GetRequireDataRequest() {
  Log::Info("Send RequireData Request");
  SendIdOnly<wire::CCRequireDataRequest>(Msg::MSG_REQUIRE_DATA_REQUEST, -1);
}

void SendMsgHandle::SendMatchRequest(int32_t roomType, int32_t roomId) {
  Log::Info("Send Match Request roomType = {} roomId = {}", roomType, roomId);
  // The parameter called roomId fills the arena id field, the same field that the confirm, active
  // and cancel messages set from an arena id. Unlike those three, this record carries no player
  // id.
  Send(Msg::MSG_MATCH_REQUEST,
       wire::CCMatchRequest::CreateBuilder().SetRoomType(roomType).SetArenaId(roomId).Build(), 8);
}

void SendMsgHandle::SendMatchConfirm(int32_t roomType, int32_t arenaId) {
  Log::Info("Send Match Confirm");
  Send(Msg::MSG_MATCH_CONFIRM,
       wire::CCMatchConfirm::CreateBuilder()
           .SetId(playerId())
           .SetRoomType(roomType)
           .SetArenaId(arenaId)
           .Build(),
       1);
}

void SendMsgHandle::SendMatchActive() {
  // Takes the room type and the arena from the game state, not from the caller, so it speaks for
  // the match the state manager holds now. If that match fails ValidMatch, a log line is written
  // and nothing is sent.
  GameStateMgr& state = GameData::Instance().GameStateManager();
  if (!ValidMatch(state.RoomType(), state.ArenaId())) {
    Log::Info("invalid roomType or arenaId");
    return;
  }
  Send(Msg::MSG_MATCH_ACTIVE,
       wire::CCMatchActive::CreateBuilder()
           .SetId(playerId())
           .SetRoomType(state.RoomType())
           .SetArenaId(state.ArenaId())
           .Build(),
       -1);
}

void SendMsgHandle::SendMatchCancel(int32_t roomType, int32_t arenaId) {
  // The same test as in SendMatchActive, but on the caller's values and without a log line.
  // Cancelling with room type -1, for instance, returns quietly.
  if (!ValidMatch(roomType, arenaId)) return;
  Log::Info("Send Match Cancel");
  Send(Msg::MSG_MATCH_CANCEL_REQUEST,
       wire::CCMatchCancelRequest::CreateBuilder()
           .SetId(playerId())
           .SetRoomType(roomType)
           .SetArenaId(arenaId)
           .Build(),
       1);
}

void SendMsgHandle::SendRematchRequest(State::RematchState state) {
  Log::Info("Send Rematch Request");
  Send(Msg::MSG_REMATCH_REQUEST,
       wire::CCRematchRequest::CreateBuilder()
           .SetId(playerId())
           .SetState(static_cast<int32_t>(state))
           .Build(),
       1);
}

void SendMsgHandle::SendRecoverRequest() {
  Log::Info("Send RecoverRequest {}", TimeUtil::CurrentTimeMills_Server());
  SendIdOnly<wire::CCRecoverRequest>(Msg::MSG_RECOVER_REQUEST, 1);
}

void SendMsgHandle::SendShootInfoRequest(glm::vec3 camPos, int32_t roundNum, glm::vec3 aim_dir,
                                         int32_t duration, int32_t shootNum) {
  // Both vectors are scaled to whole millionths by RoundExpand1000 and cast back to float, because
  // the wire vector is built from a glm::vec3. A camera position of (0.5, -1.25, 2) is sent as
  // (500000, -1250000, 2000000). Whoever reads this record has to apply the same scale.
  auto expand = [](glm::vec3 v) {
    return Vector({static_cast<float>(RoundExpand1000(v.x)),
                   static_cast<float>(RoundExpand1000(v.y)),
                   static_cast<float>(RoundExpand1000(v.z))});
  };
  Send(Msg::MSG_SHOOT_INFO_REQUEST,
       wire::CCShootResultRequest::CreateBuilder()
           .SetCamPos(expand(camPos))
           .SetRoundNum(roundNum)
           .SetShootNum(shootNum)
           .SetAimDir(expand(aim_dir))
           .SetDurationTime(duration)
           .Build(),
       0);
}

void SendMsgHandle::SendPlayerDir(glm::vec3 dir, int32_t shootNum) {
  // Goes to NetMgr directly, without a time-out argument, so the default declared there applies.
  // The direction is sent as it is: a component of 0.5 stays 0.5, whereas SendShootInfoRequest
  // would send 500000. The two messages must not share decoding code that assumes one scale.
  m_NetMgr.Request(Msg::MSG_PLAYER_DIR, wire::CCPlayerDirRequest::CreateBuilder()
                                            .SetDir(Vector(dir))
                                            .SetShootNum(shootNum)
                                            .Build()
                                            .ToByteArray());
}

void SendMsgHandle::SendPlayerChatRequest(int64_t sendTime, int32_t msgType, int32_t msgId) {
  // The player id sits inside the nested chat info, next to the time and the message, and not at
  // the top of the record as in most requests here. The send time is the caller's, so it can match
  // what the caller keeps for its own display.
  Send(Msg::MSG_PLAYER_CHAT_REQUEST,
       wire::CCChatRequest::CreateBuilder()
           .SetChatInfo(wire::CCChatInfo::CreateBuilder()
                            .SetId(playerId())
                            .SetTime(sendTime)
                            .SetMsgType(msgType)
                            .SetMsgId(msgId)
                            .Build())
           .Build(),
       2);
}

void SendMsgHandle::SendChangeTurnRequest(State::ChangeTurnReason reason, int32_t roundNum) {
  Send(Msg::MSG_CHANGE_TURN_REQUEST,
       wire::CCChangeTurnRequest::CreateBuilder()
           .SetId(playerId())
           .SetReason(static_cast<int32_t>(reason))
           .SetRoundNum(roundNum)
           .Build(),
       -1);
}

void SendMsgHandle::SendReadyToPlay() {
  // If this goes unanswered, OnTimeOut repeats it under 506, but only while the game is still in
  // the ready state.
  SendIdOnly<wire::CCReadyToPlayRequest>(Msg::MSG_READY_PLAY_REQUEST, 0);
}

void SendMsgHandle::SendRoomStatusRequest() {
  SendIdOnly<wire::CCRoomStatusRequest>(Msg::MSG_ROOM_STATUS_REQUEST, 1);
}

void SendMsgHandle::SendGameResultRequest() {
  // Remembers which battle is asking, for the time-out case 508. One value is kept, so a later
  // request replaces it and the comparison is made against the latest asker.
  // SendGameResultViewRequest does not touch it.
  gameResultBattle = GameMgr::BattleSerial();
  SendIdOnly<wire::CCGameResultRequest>(Msg::MSG_GAME_RESULT_REQUEST, 1);
}

void SendMsgHandle::SendGameResultViewRequest() {
  SendIdOnly<wire::CCGameResultShowRequest>(Msg::MSG_GAME_RESULT_SHOW_REQUEST, -1);
}

void SendMsgHandle::SendLeaveRoomRequest() {
  Log::Info("SendLeaveRoomRequest {}", Time::RealTime());
  auto builder = wire::CCLeaveRoomRequest::CreateBuilder();
  builder.SetId(playerId());
  // The match id is added when the scene data exists and already has a room status. If one of them
  // is missing, the request is still sent with the player id alone, so leaving does not depend on
  // the battle having been set up fully.
  if (const PlaySceneData* scene = GameData::Instance().PlaySceneData()) {
    if (const wire::CCRoomStatus* room = scene->RoomStatus()) builder.SetMatchId(room->MatchId());
  }
  Send(Msg::MSG_LEAVE_ROOM_REQUEST, builder.Build(), 1);
}

wire::CCTargetProperties SendMsgHandle::ConstructPropertity(
    const TargetProperties::TargetInfo& info) {
  // The radii, ring indices and ring numbers are added as three separate lists, in the order they
  // have in info. The centre goes out unscaled.
  auto builder = wire::CCTargetProperties::CreateBuilder();
  builder.AddRangeRadius(info.radius)
      .AddRangeRingIndex(info.ringIndex)
      .AddRangeRingNumber(info.ringNumber)
      .SetCenter(Vector(info.center));
  return builder.Build();
}

void SendMsgHandle::SendSceneDataRequest(
    glm::vec3 target_init_pos, glm::vec3 player_init_euler, int32_t maxVerticalDis,
    std::span<const wire::CCTargetSubObject> listData,
    std::span<const TargetProperties::TargetInfo> listTargetInfo) {
  // The positions and angles keep their own units here, unlike the vectors of a shot. The target
  // objects arrive as finished wire records and are added as they are, while the target infos are
  // converted one by one in list order. Empty lists leave their fields empty, and the request is
  // sent all the same.
  auto builder = wire::CCPVPSceneDataRequest::CreateBuilder();
  builder.SetTargetInitPos(Vector(target_init_pos))
      .SetPlayerInitEuler(Vector(player_init_euler))
      .SetSceneMaxVerticalDis(maxVerticalDis)
      .AddRangeTargetConstructObjects(listData);
  for (const TargetProperties::TargetInfo& info : listTargetInfo)
    builder.AddTargetProperties(ConstructPropertity(info));
  Send(Msg::MSG_SCENE_VERIFICATION_DATA_REQUEST, builder.Build(), 0);
}

void SendMsgHandle::SendUpdateSingleLevelRequest(
    std::span<const UserItem::SingleLevelItem> listItem) {
  auto builder = wire::CCUpdateSingleLevelItemRequest::CreateBuilder();
  builder.SetId(playerId());
  // Just the level id and the star count are taken from an item; its other data stays local. With
  // an empty list the message goes out with the player id and no levels.
  for (const UserItem::SingleLevelItem& item : listItem) {
    builder.AddItemDatas(wire::CCLevelItemData::CreateBuilder()
                             .SetLevelId(item.m_LevelId)
                             .SetStarCnt(item.m_StarCnt)
                             .Build());
  }
  Send(Msg::MSG_UPDATE_SINGLE_LEVEL_ITEM_REQUEST, builder.Build(), 1);
}

void SendMsgHandle::SendSingleLevelShootRequest(int32_t levelId, int32_t shootCnt) {
  Send(Msg::MSG_SINGLE_LEVEL_SHOOT_REQUEST,
       wire::CCSingleLevelShootRequest::CreateBuilder()
           .SetId(playerId())
           .SetLevelId(levelId)
           .SetShootCnt(shootCnt)
           .Build(),
       -1);
}

void SendMsgHandle::SendPlayerStateRequest() {
  SendIdOnly<wire::CCPlayerStateRequest>(Msg::MSG_PLAYER_STATE_REQUEST, -1);
}

// One local flag stands for both the equip and the upgrade steps of the tutorial.
void SendMsgHandle::SendUpdateSettingStatus() {
  // Sends the whole set of flags, not the one that changed, so SettingData must be updated before
  // the call. With complete_tutorial_equip_upgrade true, both TutorialUpgrade and TutorialEquip
  // are sent as true; the server cannot learn from this message that one step was done without the
  // other.
  const SettingData& settings = GameData::Instance().SettingData();
  Log::Info("Send UpdateSetting Status");
  Send(Msg::MSG_UPDATE_SETTING_REQUEST,
       wire::CCUpdateSettingRequest::CreateBuilder()
           .SetId(playerId())
           .SetSettingStatus(
               wire::CCSettingStatus::CreateBuilder()
                   .SetAlterAvatarBehaviour(settings.alterAvatarBehaviour)
                   .SetAlterName(settings.complete_tutorial_alter_name)
                   .SetTutorialOpenBox(settings.complete_tutorial_open_box)
                   .SetTutorialUpgrade(settings.complete_tutorial_equip_upgrade)
                   .SetTutorialEquip(settings.complete_tutorial_equip_upgrade)
                   .SetTutorialBuySpecialoffer(settings.complete_tutorial_buy_specialoffer)
                   .SetTutorialMatch(settings.complete_tutorial_match)
                   .SetTutorialShoot(settings.complete_tutorial_shoot)
                   .Build())
           .Build(),
       3);
}

void SendMsgHandle::SendGetRandomSocialIdsRequest() {
  Log::Info("Send GetRandom SocialIds Request");
  SendIdOnly<wire::CCGetRandomSocialIdsRequest>(Msg::MSG_GET_RANDOM_SOCIAL_IDS_REQUEST, 3);
}

// The counterpart of WaitFor: it hands the overlay the code of the message that timed out, so the
// overlay can match it with the one registered. As there, a missing overlay is simply passed over.
void SendMsgHandle::HandleTimeOut_CallWait(const WaittingResponseMessage& msg) {
  if (UIWaitResponse* overlay = UIWaitResponse::Instance())
    overlay->RequestTimeOut(msg.Message().msgCode);
}

// Takes the message by non-const reference because it is this very message that is sent again,
// with the content it was built with. Nothing is refreshed from the game data, so the checks in
// OnTimeOut must first establish that the old content still applies.
void SendMsgHandle::HandleTimeOut_ReSend(WaittingResponseMessage& msg) { msg.ReSend(); }

// The cases are bare numbers that have to agree with the Msg values used by the senders and with
// the numbers given to WaitFor. If a code changes in the protocol, all three places must follow. A
// code without a case here gets no reaction.
void SendMsgHandle::OnTimeOut(WaittingResponseMessage& msg) {
  constexpr auto kLocalTimeOut = State::ResponseResult::LocalTimeOut;
  switch (msg.Message().msgCode) {
    // These requests are not repeated. They spend or claim something, so the overlay is told of
    // the time-out and a new attempt is left to a new request.
    case 17:
    case 22:
    case 24:
    case 26:
    case 30:
    case 32: HandleTimeOut_CallWait(msg); break;
    case 19:
      // The overlay is informed first, then the crate manager receives LocalTimeOut through
      // Handle_OpenBox, so it learns that the wait ended without an answer from the server.
      HandleTimeOut_CallWait(msg);
      Mgr::CrateOpenMgr::Instance().Handle_OpenBox(kLocalTimeOut);
      break;
    case 20:
      HandleTimeOut_CallWait(msg);
      Mgr::CrateOpenMgr::Instance().Handle_OpenTimeBox(kLocalTimeOut);
      break;
    // No overlay was registered for the video rewards. Instead the video manager is asked to look
    // for videos that still need certifying, and the timed-out message itself is not sent again
    // from here.
    case 35:
    case 36: Mgr::VideoMgr::Instance().CheckHasVideoNeedCertify(); break;
    case 102:
      Log::Error("resend MSG_REQUIRE_DATA_REQUEST");
      HandleTimeOut_ReSend(msg);
      break;
    case 211: Mgr::RecoverMgr::Instance().Handle_Recover(kLocalTimeOut); break;
    case 501:
      // A shot is repeated while the battle is in play or running its interface animation. In
      // another state, such as the ready state, the time-out is dropped, so an old shot is not
      // sent into a phase it was not fired in.
      if (InBattleState({EuCameraState::eu_gaming_state, EuCameraState::eu_playing_ui_anim})) {
        Log::Error("resend MSG_SHOOT_INFO_REQUEST");
        HandleTimeOut_ReSend(msg);
      }
      break;
    case 506:
      // Logged before the state test, so this line shows that the time-out happened and in which
      // state, not that the message was sent again.
      Log::Info("resend ready to start {}", EnumName(GameData::Instance().g_euGameState()));
      if (InBattleState({EuCameraState::eu_ready_state})) HandleTimeOut_ReSend(msg);
      break;
    // Repeated whatever the state of the game, in contrast to the shot and ready messages around
    // it.
    case 507:
      Log::Error("resend MSG_ROOM_STATUS_REQUEST");
      HandleTimeOut_ReSend(msg);
      break;
    case 508:
      // Asked again only in the battle that asked first: an answer arriving in a rematch would
      // end the new match with the old result.
      if (GameMgr::Instance() == nullptr) break;
      // If the result was requested in battle 4 and the serial is 5 when the time-out arrives, the
      // request is dropped; with 4 on both sides it is sent again. The null test before this
      // covers the time when no battle is running, when the serials alone could still be equal.
      if (GameMgr::BattleSerial() != gameResultBattle) {
        Log::Info("the game result request of an earlier match is dropped");
        break;
      }
      Log::Error("resend MSG_GAME_RESULT_REQUEST");
      HandleTimeOut_ReSend(msg);
      break;
    case 510: HandleTimeOut_ReSend(msg); break;
    case 511:
      // The scene data describes a battle's targets, so it is repeated only while a GameMgr
      // exists. Once the battle is gone, the time-out is ignored.
      if (GameMgr::Instance() != nullptr) {
        Log::Error("resend MSG_SCENE_VERIFICATION_DATA_REQUEST");
        HandleTimeOut_ReSend(msg);
      }
      break;
    case 512:
      Log::Error("resend MSG_UPDATE_SINGLE_LEVEL_ITEM_REQUEST");
      HandleTimeOut_ReSend(msg);
      break;
    default: break;
  }
}

}  // namespace brisvane
