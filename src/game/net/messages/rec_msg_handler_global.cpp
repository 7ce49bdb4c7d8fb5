/*
 * Routes each server message by its id to a handler that decodes the body, checks the result code
 * and passes the parts on to the shared net data, the match state, the startup states or a
 * manager. HandleMessage is the way in: it informs the front object, lets Dispatch find the
 * handler, and then ends the wait for the ids that have one. Most refused results go to one common
 * error path, while the match, rematch and recover handlers also move the shared match state, open
 * or close panels and load scenes. The order of writes matters there, since panels and scenes are
 * started after the state has been set.
 */
#include "game/net/messages/rec_msg_handler_global.h"

#include <exception>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/check_rs_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/setting_data.h"
#include "game/frame/time/time_util.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/recover_mgr.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/managers/version_mgr.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"
#include "game/net/net_data.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/net/tavrin_net_work.h"
#include "game/net/transport/config.h"
#include "game/net/transport/net_message.h"
#include "game/panels/loading/ui_wait_response.h"
#include "game/panels/matching/match_avatar_mgr.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/services/account/third_account_mgr.h"
#include "game/services/video/video_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

using Result = State::ResponseResult;
using Flag = MStateMachine::State_;
using State::MatchState;

template <class T>
T Decode(const NetMessage& msg) {
  // Handlers decode before they write anything, so a body that makes the parser throw leaves the
  // game state untouched and ends in the catch of HandleMessage. Keep that order when adding a
  // handler.
  return T::ParseFrom(msg.content);
}

// The cast checks nothing: a code the enum does not list passes through as its number. Handlers
// therefore compare the raw integer and convert only for logging and for error reports.
Result ResultOf(int32_t result) { return static_cast<Result>(result); }
std::string Name(int32_t result) { return EnumName(ResultOf(result)); }

template <class P>
const P* Present(bool has, const P& part) {
  // Joins a part and its Has flag into the single pointer argument that the Update calls take. The
  // response is a local of the handler, so a pointer into it must not be kept after the handler
  // returns.
  return NetData::Present(has, part);
}

GameStateMgr& GameState() { return GameData::Instance().GameStateManager(); }
InteractData& Interact() { return GameData::Instance().InteractData(); }
NetMgr& Front() { return TavrinNetWork::NetMgr(); }

// Tells whether the client holds a match it could go on with. Room type -1, room type 2 and arena
// -1 each rule it out: room 1 with arena 5 passes, room 2 with arena 5 does not.
// HandlePlayerStateResponse compares client and server states only when this holds.
bool ValidMatch() {
  const int32_t room = GameState().RoomType();
  return room != -1 && room != 2 && GameState().ArenaId() != -1;
}

// The account is taken only whole: an answer without an id or a token would erase the saved one.
bool WholeAccount(bool has, const wire::CCUserAccount& account) {
  // The flag is tested first, then both strings. In the link, restore and sync answers a partial
  // account is skipped and the handler carries on; HandleCreateAccount instead treats it as a
  // failed creation.
  return has && !account.Id().empty() && !account.Token().empty();
}

// A server time of 0 or less is no time: the clock keeps its correction.
void TakeServerTime(bool has, int64_t serverTime) {
  if (has && serverTime > 0) TimeUtil::UpdateTimeGapMills(serverTime);
}

// Fields the server leaves out keep the values the client has.
void TakeCtrlData(const wire::CCCtrlData& ctrl) {
  // The update takes all three values at once, so a missing one is filled from the current
  // setting. An answer that carries only the slide speed changes that one and writes the other two
  // back as they were.
  Var::UpdateCtrlData(
      ctrl.HasFovScaleSpeedFactor() ? ctrl.FovScaleSpeedFactor() : Var::FOV_SCALE_SPEED_FACTOR,
      ctrl.HasExpandSightFovBuff() ? ctrl.ExpandSightFovBuff() : Var::EXPAND_SIGHT_FOV_BUFF,
      ctrl.HasSlideScreenSpeedFactor() ? ctrl.SlideScreenSpeedFactor()
                                       : Var::SLIDE_SCREEN_SPEED_FACTOR);
}

// Merges field by field in the same way: if only the heartbeat check interval is sent, the miss
// limit, the thread sleep time and the unreachable interval keep their present values. The
// heartbeat rater reads these settings in its SetTimerInterval, so new values do not reach running
// timers by themselves; HandleLogin makes a SetTimerInterval call right after this one.
void TakeConfig(const wire::CCConfig& config) {
  Config& now = Config::Instance();
  now.InitData(
      config.HasHeartMaxUnreachableTimes() ? config.HeartMaxUnreachableTimes()
                                           : now.HeartMaxUnreachableTimes(),
      config.HasHeartCheckInterval() ? config.HeartCheckInterval() : now.HeartCheckInterval(),
      config.HasTcpThreadSleepTime() ? config.TcpThreadSleepTime() : now.TcpThreadSleepTime(),
      config.HasHeartUnreachableCheckInterval() ? config.HeartUnreachableCheckInterval()
                                                : now.HeartUnReachableCheckInterval());
}

// A new battle scene data for a made or recovered match; the old one lives on with whoever
// still holds it.
void NewPlaySceneData(const wire::CCRoomStatus& room, const wire::CCPVPStartData& start) {
  // The new object is made current before it is filled, so code reached from the two fill calls
  // already finds it through GameData. The local pointer keeps it alive until both calls are done,
  // even if the shared one is replaced meanwhile.
  auto data = std::make_shared<PlaySceneData>();
  GameData::Instance().playSceneData = data;
  data->OnGetRoomState(room);
  data->InitPvpData(start);
}

void OpenPanel(UIPanelType type, UIPanelMode mode) {
  // Without a UI manager the request is dropped quietly; nothing is queued for later.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->EnablePanel(type, mode);
}

std::string BattleSceneName(int32_t arenaId) {
  // Goes from arena id to scene type to the name of that enum value, which is the form
  // LoadToGameScene takes. The main menu's LoadGameScene takes the scene type itself, so
  // HandleRecoverResponse skips this helper there.
  return EnumName(SceneNameUtil::GetSceneTypeByRoomId(arenaId));
}

// Ids whose answer also ends a wait. Each must have a route in Dispatch as well: an id without one
// makes Dispatch return false, and HandleMessage leaves before it looks at this list.
constexpr int32_t kWaitList[] = {1017, 1019, 1020, 1022, 1024, 1026, 1030, 1032, 1035, 1036};

}  // namespace

NetData& RecMsgHandler_Global::Game_NetData() {
  // Looked up on first use and then kept, so the NetData object must stay at the same address for
  // as long as this handler is used.
  if (netData == nullptr) netData = &GameData::Instance().NetData();
  return *netData;
}

void RecMsgHandler_Global::DealNetworkError(State::ResponseResult euState) {
  TavrinNetWork::NetMgr().DealNetworkCommonError(euState);
}

void RecMsgHandler_Global::HandleRec_CallWait(const NetMessage& msg) {
  TavrinNetWork::NetMgr().HandleRec_CallWait(msg);
}

void RecMsgHandler_Global::HandleMessage(const NetMessage& msg) {
  // Comes before decoding, so the front object hears of each message, including one whose body
  // turns out unreadable or whose id has no route.
  m_NetMgr.OnRecResponseMessage(msg);
  try {
    // The try block covers the whole handler, not just the decoding. A std::exception thrown
    // halfway through stops the message there: writes already made stay, the remaining steps are
    // skipped, and the wait below is not ended.
    if (!Dispatch(msg)) return;
  } catch (const std::exception& failure) {
    // Only the id: a body may hold a token or an address.
    Log::Error("message {} does not decode, dropped: {}", msg.msgCode, failure.what());
    return;
  }
  // Runs after the handler, so whoever was waiting finds the new data in place. A refused result
  // still gets here, because handlers report it and return normally; only an unrouted id or an
  // exception skips this step.
  for (int32_t id : kWaitList) {
    if (id == msg.msgCode) HandleRec_CallWait(msg);
  }
}

bool RecMsgHandler_Global::Dispatch(const NetMessage& msg) {
  using H = void (RecMsgHandler_Global::*)(const NetMessage&);
  struct Route {
    int32_t id;
    H handler;
  };
  // One row for each id, searched from the top, with the first match winning. A second row with
  // the same id would never be reached, so a new message needs an id not yet in the table.
  static constexpr Route kRoutes[] = {
      {1001, &RecMsgHandler_Global::HandleHeartBeat},
      {1002, &RecMsgHandler_Global::HandleCheckRsResponse},
      {1009, &RecMsgHandler_Global::HandleServerTime},
      {1014, &RecMsgHandler_Global::HandleUserDataResponse},
      {1016, &RecMsgHandler_Global::HandleGetUserInfoResponse},
      {1017, &RecMsgHandler_Global::HandleBuyItemResponse},
      {1018, &RecMsgHandler_Global::HandleRefreshStoreSpeicalofferResponse},
      {1019, &RecMsgHandler_Global::HandleOpenBoxResponse},
      {1020, &RecMsgHandler_Global::HandleHandleTimeBoxResponse},
      {1021, &RecMsgHandler_Global::HandleEquipWeaponResponse},
      {1022, &RecMsgHandler_Global::HandleUpgradeWeaponResponse},
      {1023, &RecMsgHandler_Global::HandleGetAccWinRewardStatusResponse},
      {1024, &RecMsgHandler_Global::HandleGetAccWinRewardResponse},
      {1025, &RecMsgHandler_Global::HandleGetCycleTimeRewardStatusResponse},
      {1026, &RecMsgHandler_Global::HandleGetCycleTimeRewardResponse},
      {1027, &RecMsgHandler_Global::HandleGetLeaderboardResponse},
      {1028, &RecMsgHandler_Global::HandleGetWorldLeaderboardRewardResponse},
      {1030, &RecMsgHandler_Global::HandleGetDailyLoginRewardResponse},
      {1031, &RecMsgHandler_Global::HandleGetAchStatusResponse},
      {1032, &RecMsgHandler_Global::HandleGetAchRewardResponse},
      {1033, &RecMsgHandler_Global::HandleMulMatchResponse},
      {1034, &RecMsgHandler_Global::HandlePromotionResponse},
      {1035, &RecMsgHandler_Global::HandleVideoRewardResponse},
      {1036, &RecMsgHandler_Global::HandleIncentiveRewardResponse},
      {1037, &RecMsgHandler_Global::HandleGetMailsResponse},
      {1038, &RecMsgHandler_Global::HandleMailsResponse},
      {1039, &RecMsgHandler_Global::HandleNoticeResponse},
      {1040, &RecMsgHandler_Global::HandleLinkThirdAccountResponse},
      {1041, &RecMsgHandler_Global::HandleRestoreAccountResponse},
      {1042, &RecMsgHandler_Global::HandleGetThirdTokenResponse},
      {1043, &RecMsgHandler_Global::HandleSyncUserAccountResponse},
      {1044, &RecMsgHandler_Global::HandleLinkThirdAccountRewardResponse},
      {1045, &RecMsgHandler_Global::HandleUpdateBaseInfoResponse},
      {1047, &RecMsgHandler_Global::HandleSupportResponse},
      {1100, &RecMsgHandler_Global::HandleLogin},
      {1101, &RecMsgHandler_Global::HandleCreateAccount},
      {1102, &RecMsgHandler_Global::HandleGetRequireData},
      {1602, &RecMsgHandler_Global::HandleGetRandomSocialIdsResponse},
      {1206, &RecMsgHandler_Global::HandleMatchResponse},
      {207, &RecMsgHandler_Global::HandleMatchConfirm},
      {208, &RecMsgHandler_Global::HandleMatchActive},
      {1209, &RecMsgHandler_Global::HandleMatchCancel},
      {210, &RecMsgHandler_Global::HandleRematchRequest},
      {1210, &RecMsgHandler_Global::HandleRematchResponse},
      {1211, &RecMsgHandler_Global::HandleRecoverResponse},
      {212, &RecMsgHandler_Global::HandleMatchTerminate},
      {1600, &RecMsgHandler_Global::HandlePlayerStateResponse},
  };
  for (const Route& route : kRoutes) {
    if (route.id != msg.msgCode) continue;
    (this->*route.handler)(msg);
    return true;
  }
  return false;
}

void RecMsgHandler_Global::HandleHeartBeat(const NetMessage& msg) {
  const auto response = Decode<wire::CCHeartbeatResponse>(msg);
  // The answer carries back the request time, which the rater subtracts from the local clock and
  // halves: requested at 5000 and answered at 5400 gives a delay of 200 ms. Without a rater the
  // answer is ignored.
  if (NetQualityMgrByHeartbeat* rater = m_NetMgr.M_NetQualityMgr())
    rater->OnReceiveHeartbeat(response.RequestTime());
}

void RecMsgHandler_Global::HandleCheckRsResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCCheckRsAndVersionResponse>(msg);
  Log::Info("Handle CheckRs Response {}", Name(response.Result()));
  // A refusal marks the startup check as failed before the error is reported. On success no state
  // is set here: the version information is handled first, and then CheckRsUtil receives the whole
  // response.
  if (response.Result() != 0) {
    NetSM::checkRsState().state = Flag::FAILED;
    DealNetworkError(ResultOf(response.Result()));
    return;
  }
  Mgr::VersionMgr::Instance().Handle_VersionInf(response.VersionInf());
  CheckRsUtil::HandleCheckRsResponse(response);
}

void RecMsgHandler_Global::HandleServerTime(const NetMessage& msg) {
  const auto response = Decode<wire::CCServerTimeResponse>(msg);
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Log::Info("~~~~~Server Time Now Is:{}~~~~~~~", response.ServerTime());
  TakeServerTime(response.HasServerTime(), response.ServerTime());
}

void RecMsgHandler_Global::HandleUserDataResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCUserDataResponse>(msg);
  Log::Info("Handle UserData Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
}

void RecMsgHandler_Global::HandleGetUserInfoResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetUserInfoResponse>(msg);
  Log::Info("Handle GetUserInfo Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateGetUserInfoResponse(response);
}

void RecMsgHandler_Global::HandleBuyItemResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCBuyItemResponse>(msg);
  Log::Info("Handle Buy Item Response {}", Name(response.Result()));
  const int32_t result = response.Result();
  // ErrorConsumed is handled like success: the user data and rewards in the answer are still taken
  // and the store is told. Any other refusal goes to the common error path, and the store manager
  // does not hear of it.
  if (result != 0 && result != static_cast<int32_t>(Result::ErrorConsumed))
    return DealNetworkError(ResultOf(result));
  Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
  Game_NetData().UpdateRewardItem(response.RitemsList());
  Mgr::StoreMgr::Instance().Handle_BuyItemResponse(response);
}

void RecMsgHandler_Global::HandleRefreshStoreSpeicalofferResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCRefreshStoreSpeicalOfferResponse>(msg);
  Log::Error(" RefreshStoreSpeical Response{}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateStoreSpecialStatus(
      Present(response.HasStoreSpecialStatus(), response.StoreSpecialStatus()), true);
}

void RecMsgHandler_Global::HandleOpenBoxResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCOpenBoxResponse>(msg);
  Log::Info("Handle OpenBox Response {} response.RitemsCount = {}", Name(response.Result()),
            response.RitemsCount());
  // The crate manager gets the result before the refusal check, so it learns of failures too. The
  // box contents are stored only on success, after that call.
  Mgr::CrateOpenMgr::Instance().Handle_OpenBox(ResultOf(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateOpenBoxResponse(response);
}

void RecMsgHandler_Global::HandleHandleTimeBoxResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCHandleTimeBoxResponse>(msg);
  Log::Info(" Handle Handle TimeBox Response {}", Name(response.Result()));
  Mgr::CrateOpenMgr::Instance().Handle_OpenTimeBox(ResultOf(response.Result()));
  // No early return here, unlike in the box handler above: the box manager below must receive the
  // response on failure as well. On success it is called once the net data has been updated.
  if (response.Result() != 0)
    DealNetworkError(ResultOf(response.Result()));
  else
    Game_NetData().UpdateHandleTimeBoxResponse(response);
  Mgr::BoxMgr::Instance().Handle_TimeBoxResponse(response);
}

void RecMsgHandler_Global::HandleEquipWeaponResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCEquipWeaponResponse>(msg);
  const int32_t result = response.Result();
  // Two results bring base data worth keeping: plain success and AutoShiftEndlessBulletId. Control
  // data is taken on success only, and anything else is reported as an error without touching the
  // stored data.
  if (result == 0) {
    Game_NetData().UpdateBaseData(Present(response.HasBaseData(), response.BaseData()));
    if (response.HasCtrlData()) TakeCtrlData(response.CtrlData());
  } else if (result == static_cast<int32_t>(Result::AutoShiftEndlessBulletId)) {
    Game_NetData().UpdateBaseData(Present(response.HasBaseData(), response.BaseData()));
    Log::Error("AutoShiftEndlessBulletId");
  } else {
    DealNetworkError(ResultOf(result));
  }
}

void RecMsgHandler_Global::HandleUpgradeWeaponResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCUpgradeWeaponResponse>(msg);
  Log::Info(" UpgradeWeapon Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // The player's data changes through this call alone; the item read below is used for the log
  // line and is not stored.
  Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
  const wire::CCItem& item = response.Item();
  Log::Info("UpgradeWeapon Item  Type :{} Id:{} Num :{}", item.Type(), item.Id(), item.Num());
}

void RecMsgHandler_Global::HandleGetAccWinRewardStatusResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetAccWinRewardStatusResponse>(msg);
  Log::Info(" Handle GetAccWinRewardStatus Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateAccWinStatus(Present(response.HasAccWinStatus(), response.AccWinStatus()));
}

void RecMsgHandler_Global::HandleGetAccWinRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetAccWinRewardResponse>(msg);
  Log::Info(" Handle GetAccWinReward Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // The whole response is handed over, because NetData picks out the parts it needs; the status
  // handler above passes just the one part.
  Game_NetData().UpdateGetAccWinRewardResponse(response);
}

void RecMsgHandler_Global::HandleGetCycleTimeRewardStatusResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetCycleTimeRewardStatusResponse>(msg);
  Log::Info(" Handle GetCycleTimeRewardStatus Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // A status the server left out still leads to this call, with Present marking it as missing, so
  // the decision about an absent part rests with NetData and not with the handler.
  Game_NetData().UpdateCycleTimeRewardStatus(
      Present(response.HasCycleTimeRewardStatus(), response.CycleTimeRewardStatus()));
}

void RecMsgHandler_Global::HandleGetCycleTimeRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetCycleTimeRewardResponse>(msg);
  Log::Info(" Handle CycleTimeReward Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateGetCycleTimeRewardResponse(response);
}

void RecMsgHandler_Global::HandleGetLeaderboardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetLeaderboardResponse>(msg);
  Log::Info("Handle GetLeaderboard Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateGetLeaderboardResponse(response);
}

void RecMsgHandler_Global::HandleGetWorldLeaderboardRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetWorldLeaderboardRewardResponse>(msg);
  Log::Info(" Handle GetWorldLeaderboardReward Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // The leaderboard status is written before the user data, and both come from the same answer, so
  // a refusal above changes neither.
  Game_NetData().UpdateLeaderboardStatus(Present(response.HasStatus(), response.Status()), true);
  Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
}

void RecMsgHandler_Global::HandleGetDailyLoginRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetDailyLoginRewardResponse>(msg);
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
  Game_NetData().UpdateDailyLoginRewardStatus(
      Present(response.HasDailyLoginRewardStatus(), response.DailyLoginRewardStatus()));
  // The store manager takes the status by reference, so it is called only when the answer really
  // has one. The reward items are stored after it in either case, even if no status came.
  if (response.HasDailyLoginRewardStatus())
    Mgr::StoreMgr::Instance().Handle_DailyLoginRewardStatus(response.DailyLoginRewardStatus(),
                                                            response.RitemsList());
  Game_NetData().UpdateRewardItem(response.RitemsList());
}

void RecMsgHandler_Global::HandleGetAchStatusResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetAchStatusResponse>(msg);
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateGetAchStatusResponse(response);
}

void RecMsgHandler_Global::HandleGetAchRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetAchRewardResponse>(msg);
  Log::Info(" Handle GetAchReward Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateGetAchRewardResponse(response);
  // The rewards go in separately, after the achievement update, through the same call that
  // purchases, mails and daily logins use.
  Game_NetData().UpdateRewardItem(response.RitemsList());
}

void RecMsgHandler_Global::HandleMulMatchResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCMulMatchInfoResponse>(msg);
  Log::Info("Handle MulMatch Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateMulMatchInfoResponse(response);
}

void RecMsgHandler_Global::HandlePromotionResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetPromotionResponse>(msg);
  Log::Info("-----Handle Promotion Response  {} ServerPush = {}", Name(response.Result()),
            response.ServerPush() ? "True" : "False");
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // The push flag goes along with the list. HandleGetRequireData fills the same promotion data but
  // passes false, as its list was asked for during startup.
  Game_NetData().UpdatePromotion(response.ItemsList(), response.ServerPush());
}

// The video code certifies a watched video; it stays out of the log.
void RecMsgHandler_Global::HandleVideoRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetVideoRewardResponse>(msg);
  Log::Info("Handle VideoReward Response {}", Name(response.Result()));
  const int32_t result = response.Result();
  // ErrorRewarded counts as usable here: the answer then still carries user data and reward
  // status, which bring the client back in line with the server. Other refusals leave the stored
  // data alone.
  if (result == 0 || result == static_cast<int32_t>(Result::ErrorRewarded)) {
    Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
    Game_NetData().UpdateVideoRewardStatus(
        Present(response.HasVideoRewardStatus(), response.VideoRewardStatus()));
  } else {
    DealNetworkError(ResultOf(result));
  }
  // Called for every result, after the data update or the error report, so the video manager can
  // settle its own record of the video either way.
  Mgr::VideoMgr::Instance().Handle_VideoReward(response);
}

void RecMsgHandler_Global::HandleIncentiveRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetVideoIncentiveRewardResponse>(msg);
  Log::Info("--------Handle IncentiveReward Response---------{}", Name(response.Result()));
  const int32_t result = response.Result();
  // Three results are treated as success: 0, ErrorRewarded and ErrorHasGainFreeTicket. In each
  // case the incentive list, user data and reward items are taken from the answer; any other code
  // stores nothing.
  if (result == 0 || result == static_cast<int32_t>(Result::ErrorRewarded) ||
      result == static_cast<int32_t>(Result::ErrorHasGainFreeTicket)) {
    Game_NetData().UpdateIncentiveRewardStatus(response.IncentiveRewardStatusList());
    Game_NetData().UpdateUserData(Present(response.HasUserData(), response.UserData()));
    // The daily login status is optional. The flag is tested here, so its address can be passed
    // directly without Present, and the store manager is called only when there is a status to
    // show.
    if (response.HasDailyLoginRewardStatus()) {
      Game_NetData().UpdateDailyLoginRewardStatus(&response.DailyLoginRewardStatus());
      Mgr::StoreMgr::Instance().Handle_DailyLoginRewardStatus(response.DailyLoginRewardStatus(),
                                                              response.RitemsList());
    }
    Game_NetData().UpdateRewardItem(response.RitemsList());
  } else {
    DealNetworkError(ResultOf(result));
  }
  Mgr::VideoMgr::Instance().Handle_VideoIncentiveReward(response);
}

void RecMsgHandler_Global::HandleGetMailsResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetMailsResponse>(msg);
  Log::Info("Handle GetMails Response  {} res.ServerPush = {}", Name(response.Result()),
            response.ServerPush() ? "True" : "False");
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // Serves both asked-for and pushed mail lists; the push flag travels inside the response that
  // NetData receives.
  Game_NetData().UpdateGetMailsResponse(response);
}

void RecMsgHandler_Global::HandleMailsResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCHandleMailsResponse>(msg);
  Log::Info("--------Handle Mails Response-------{}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // The mail change is stored first and the rewards gained from it second; on a refusal neither is
  // written.
  Game_NetData().UpdateHandleMailsResponse(response);
  Game_NetData().UpdateRewardItem(response.RitemsList());
}

void RecMsgHandler_Global::HandleNoticeResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCNoticeResponse>(msg);
  Log::Info("----------HandleNoticeResponse {}", Name(response.Result()));
  // An error is reported but does not end the handler, so the notice text is logged whatever the
  // result.
  if (response.Result() != 0) DealNetworkError(ResultOf(response.Result()));
  Log::Info("{}", response.Item().Content());
}

void RecMsgHandler_Global::HandleLinkThirdAccountResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCLinkThirdAccountResponse>(msg);
  Log::Info("HandleLinkThirdAccountResponse {} EuThirdAccountType = {}", Name(response.Result()),
            EnumName(static_cast<State::EuThirdAccountType>(response.Item().Type())));
  // Success stores the account and the link reward status, failure reports the error, and both
  // paths then meet at the account manager's call. That is why this handler branches instead of
  // returning early.
  if (response.Result() != 0) {
    DealNetworkError(ResultOf(response.Result()));
  } else {
    // An incomplete account is passed over without an error, and the reward status below is still
    // taken. The saved id and token then stay in use.
    if (WholeAccount(response.HasUserAccount(), response.UserAccount()))
      Game_NetData().UpdateUserAccount(&response.UserAccount());
    Game_NetData().UpdateLinkThirdRewardStatus(
        Present(response.HasLinkThirdRewardStatus(), response.LinkThirdRewardStatus()));
  }
  ThirdAccountMgr::Instance().HandleLinkThirdAccountResponse(response);
}

void RecMsgHandler_Global::HandleRestoreAccountResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCRestoreAccountResponse>(msg);
  Log::Info("HandleRestoreAccountResponse {} EuThirdAccountType = {}", Name(response.Result()),
            EnumName(static_cast<State::EuThirdAccountType>(response.Item().Type())));
  if (response.Result() != 0) {
    DealNetworkError(ResultOf(response.Result()));
  } else {
    // Follows the link handler in refusing a partial account, but updates the base data instead of
    // the reward status. The base data is written even when the account was skipped.
    if (WholeAccount(response.HasUserAccount(), response.UserAccount()))
      Game_NetData().UpdateUserAccount(&response.UserAccount());
    Game_NetData().UpdateBaseData(Present(response.HasBaseData(), response.BaseData()));
  }
  ThirdAccountMgr::Instance().HandleRestoreAccountResponse(response);
}

void RecMsgHandler_Global::HandleGetThirdTokenResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetThirdTokenResponse>(msg);
  Log::Info("HandleGetThirdTokenResponse {} EuThirdAccountType = {}", Name(response.Result()),
            EnumName(static_cast<State::EuThirdAccountType>(response.Item().Type())));
  if (response.Result() != 0)
    DealNetworkError(ResultOf(response.Result()));
  else
    Game_NetData().UpdateGetThirdTokenResponse(response);
  // Called after the token data was stored or the error reported, so the account manager sees
  // success and failure alike.
  ThirdAccountMgr::Instance().HandleGetThirdTokenResponse(response);
}

void RecMsgHandler_Global::HandleSyncUserAccountResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCSyncUserAccountResponse>(msg);
  Log::Info("Handle Sync UserAccount Response {}", Name(response.Result()));
  // Result 1 has its own ending: it is logged and dropped, and the common error path is not used.
  // Other non-zero results do take that path.
  if (response.Result() == 1) {
    Log::Error("Sync Error Invalid !!!");
    return;
  }
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  if (WholeAccount(response.HasUserAccount(), response.UserAccount()))
    Game_NetData().UpdateUserAccount(&response.UserAccount());
}

void RecMsgHandler_Global::HandleLinkThirdAccountRewardResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGainLinkThirdAccountRewardResponse>(msg);
  Log::Info("Handle LinkThirdAccount RewardResponse {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // The asset part is written before the reward status. Each goes through Present, so an answer
  // may bring one without the other.
  Game_NetData().UpdateAssertData(Present(response.HasAssetData(), response.AssetData()));
  Game_NetData().UpdateLinkThirdRewardStatus(
      Present(response.HasLinkThirdRewardStatus(), response.LinkThirdRewardStatus()));
}

void RecMsgHandler_Global::HandleUpdateBaseInfoResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCUpdateBaseInfoResponse>(msg);
  Log::Info("Handle UpdateBaseInfo Response {}", Name(response.Result()));
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  Game_NetData().UpdateBaseData(Present(response.HasBaseData(), response.BaseData()));
  // The flag is read from the player data after the base data update, not from the response. A
  // player without the binding keeps the avatar setting as it is; nothing here switches it back.
  if (GameData::Instance().PlayerData().BaseItem().IsBindFackbook())
    GameData::Instance().SettingData().alterAvatarBehaviour =
        static_cast<int32_t>(State::AlterAvatarBehaviour::AlterSocialAvatar);
}

void RecMsgHandler_Global::HandleSupportResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCSupportResponse>(msg);
  Log::Info("HandleSupportResponse {}  {}", Name(response.Result()), response.Content());
  if (response.Result() != 0) DealNetworkError(ResultOf(response.Result()));
}

void RecMsgHandler_Global::HandleLogin(const NetMessage& msg) {
  const auto response = Decode<wire::CCLoginResponse>(msg);
  Log::Info("Handle Login {}", Name(response.Result()));
  // A refused login is only logged. The stored data and the login state keep their values, and
  // none of the follow-up requests below are sent.
  if (response.Result() != 0) {
    Log::Error("HandleLogin not deal {}", Name(response.Result()));
    return;
  }
  // The clock is corrected before the statuses are stored, so code that reads server time during
  // those updates already works with the new offset.
  TakeServerTime(response.HasServerTime(), response.ServerTime());
  NetData& data = Game_NetData();
  data.UpdateUserData(Present(response.HasUserData(), response.UserData()));
  data.UpdateAccWinStatus(Present(response.HasAccWinStatus(), response.AccWinStatus()));
  data.UpdateCycleTimeRewardStatus(
      Present(response.HasCycleTimeRewardStatus(), response.CycleTimeRewardStatus()));
  data.UpdateDailyLoginRewardStatus(
      Present(response.HasDailyLoginRewardStatus(), response.DailyLoginRewardStatus()));
  data.UpdateSettingStatus(Present(response.HasSettingStatus(), response.SettingStatus()));
  // Saved once, after all five updates, and before the login state turns to SUCCESS; whoever
  // reacts to that state finds the login data both stored and saved.
  GameData::Instance().Save();
  NetSM::loginState().state = Flag::SUCCESS;
  Mgr::VideoMgr::Instance().CheckHasVideoNeedCertify();
  ThirdAccountMgr::Instance().CheckHasFacebookLink();
  // Asks the server where it thinks the player stands. The answer reaches
  // HandlePlayerStateResponse, which resumes, restarts or drops a match left over from before the
  // login.
  m_NetMgr.SendPlayerStateRequest();
  // Read straight from the response and not from the stored data. The account sync request goes
  // out only when the server raised this flag.
  const bool sync = response.UserData().BaseData().SyncAccountFlag();
  Log::Info("res.UserData.BaseData.SyncAccountFlag = {}", sync ? "True" : "False");
  if (sync) m_NetMgr.SendSyncUserAccountRequest();
  // The settings are merged first and the timers set second; in the other order the timers would
  // be given the old intervals. A login answer without settings leaves both alone.
  if (response.HasConfig()) {
    TakeConfig(response.Config());
    m_NetMgr.SetTimerInterval();
  }
  if (response.HasCtrlData()) TakeCtrlData(response.CtrlData());
}

void RecMsgHandler_Global::HandleCreateAccount(const NetMessage& msg) {
  const auto response = Decode<wire::CCCreateAccountResponse>(msg);
  if (response.Result() != 0) Log::Error("Create user account failed......");
  // Success takes both a zero result and a complete account. A zero result with an empty token
  // ends as FAILED, because the startup steps after this one would have no account to log in with.
  if (response.Result() == 0 && WholeAccount(response.HasUserAccount(), response.UserAccount())) {
    Game_NetData().UpdateUserAccount(&response.UserAccount());
    NetSM::cAccountState().state = Flag::SUCCESS;
  } else {
    NetSM::cAccountState().state = Flag::FAILED;
  }
}

void RecMsgHandler_Global::HandleGetRequireData(const NetMessage& msg) {
  const auto response = Decode<wire::CCRequireDataResponse>(msg);
  Log::Info("HandleGetRequireData   {}", Name(response.Result()));
  // A refused answer leaves the startup state and the stored data as they were. No error is
  // reported beyond the log line above.
  if (response.Result() != 0) return;
  NetData& data = Game_NetData();
  data.UpdateArenaStatus(Present(response.HasArenaStatus(), response.ArenaStatus()));
  data.UpdateLeaderboardStatus(Present(response.HasLdbdStatus(), response.LdbdStatus()), true);
  data.UpdateSingleLevelStatus(response.SingleLevelStatusList());
  // False marks the list as not pushed by the server, in contrast to HandlePromotionResponse,
  // which passes on the flag it received.
  data.UpdatePromotion(response.PromotionItemsList(), false);
  data.UpdateIncentiveRewardStatus(response.IncentiveRewardStatusList());
  data.UpdateVideoRewardStatus(
      Present(response.HasVideoRewardStatus(), response.VideoRewardStatus()));
  data.UpdateLinkThirdRewardStatus(
      Present(response.HasLinkThirdRewardStatus(), response.LinkThirdRewardStatus()));
  NetSM::checkRequireState().state = Flag::SUCCESS;
  data.UpdateSingeLevelOtherData(
      Present(response.HasSingleLevelOtherData(), response.SingleLevelOtherData()));
}

void RecMsgHandler_Global::HandleGetRandomSocialIdsResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCGetRandomSocialIdsResponse>(msg);
  Log::Info("Handle GetRandomSocialIds Response {} SocialIdsCount = {}", Name(response.Result()),
            response.SocialIdsCount());
  if (response.Result() != 0)
    DealNetworkError(ResultOf(response.Result()));
  else
    Game_NetData().UpdateGetRandomSocialIdsResponse(response);
  // Also called on failure, so the avatar manager can finish its request. It gets the address of a
  // local, which is valid only during this call.
  Mgr::MatchAvatarMgr::Instance().Handle_GetRandomSocialIds(&response);
}

// Ends the search on the client only: it closes the matching panel and sets the state to
// MatchNone, but sends nothing to the server. Callers that must also tell the server do so
// themselves, as HandleMatchResponse does with LeaveRoom. The old state is logged first because
// the last line overwrites it.
void RecMsgHandler_Global::StopCurMatch() {
  Log::Error("stop match...{}", EnumName(GameState().g_euMatchState()));
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIMatching, false);
  GameState().SetG_euMatchState(MatchState::MatchNone);
}

void RecMsgHandler_Global::OnGetPlayerPidNull() {
  // Sends the startup machine back to the login step, since the server no longer knows this
  // player. Without a machine nothing happens.
  if (NetSM* machine = Front().M_NetSM()) machine->ChangeState(&NetSM::loginState());
}

void RecMsgHandler_Global::HandleMatchResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCMatchResponse>(msg);
  Log::Info("HandleMatchResponse {}", Name(response.Result()));
  const int32_t result = response.Result();
  // A match is accepted only while the client still wants one. If the state is already MatchNone
  // when the answer arrives, the next branch offers the recover panel instead of pulling the
  // player into a battle.
  if (result == 0 && GameState().g_euMatchState() != MatchState::MatchNone) {
    GameState().SetArenaId(response.ArenaId());
    GameState().SetRoomType(response.RoomType());
    GameState().SetGameMode(static_cast<State::GameMode>(response.RoomType()));
    // Arena, room type and mode are set before the scene data is built, and MatchComplete comes
    // after it, so a reader who sees MatchComplete finds the complete match.
    NewPlaySceneData(response.RoomStatus(), response.PvpStartData());
    GameState().SetG_euMatchState(MatchState::MatchComplete);
    if (UIMgr* mgr = UIMgr::Instance()) {
      // When the matching panel exists, just that panel is refreshed; otherwise the whole UI is. A
      // panel object without a PanelBase component is left alone.
      if (Node* matching = mgr->GetPanelObj(UIPanelType::UIMatching)) {
        if (auto* panel = matching->GetComponent<PanelBase>().Get()) panel->UpdateVal();
      } else {
        mgr->UpdateUI();
      }
    }
    Log::Info("match success and enter game scene ");
  } else if (result == 0) {
    OpenPanel(UIPanelType::UIRecover, UIPanelMode::SubPanel_NoCache);
  } else if (result == static_cast<int32_t>(Result::ErrPlayerPlayRunning)) {
    Log::Info("ErrPlayerPlayRunning");
    // With a battle scene present the running match is the one on screen, so nothing is undone.
    // Without one, the client leaves the room on the server and then ends its own search.
    if (GameMgr::Instance() != nullptr) return;
    m_NetMgr.LeaveRoom();
    StopCurMatch();
  } else if (result == static_cast<int32_t>(Result::ErrorInvalid) ||
             result == static_cast<int32_t>(Result::ErrorNotEnough)) {
    // These two refusals end the search without the common error path. The last branch does the
    // opposite: it reports the error and leaves the match state as it is.
    StopCurMatch();
  } else {
    DealNetworkError(ResultOf(result));
  }
}

void RecMsgHandler_Global::HandleMatchConfirm(const NetMessage& msg) {
  const MatchState state = GameState().g_euMatchState();
  // A confirm that arrives after the player cancelled, or after the match was made, is dropped
  // before it is even decoded. Answering it would commit the player to a match the client is no
  // longer looking for.
  if (state != MatchState::Matching) {
    Log::Error("not deal {}", EnumName(state));
    return;
  }
  const auto confirm = Decode<wire::CCMatchConfirm>(msg);
  Log::Info("HandleMatchConfirm::  {}    {}", confirm.RoomType(), confirm.ArenaId());
  // Sends back the room type and arena from the message itself, not the ones in the game state, so
  // the reply names the match the server asked about.
  m_NetMgr.SendMatchConfirm(confirm.RoomType(), confirm.ArenaId());
}

void RecMsgHandler_Global::HandleMatchActive(const NetMessage& /*msg*/) {
  Log::Info("Recv match active request and response to server {}", Time::GameTime());
  // The body is not needed; the message only asks whether the client is still there. It is
  // answered while searching or while a room is being played, and otherwise silence is the reply.
  if (GameState().g_euMatchState() == MatchState::Matching ||
      GameState().CurRoomState() == State::RoomState::RunningPlaying) {
    Log::Info("HandleMatchActive::  ");
    m_NetMgr.SendMatchActive();
  }
}

void RecMsgHandler_Global::HandleMatchCancel(const NetMessage& msg) {
  const auto response = Decode<wire::CCMatchCancelResponse>(msg);
  // Success needs no action here: the local match state is not touched by this answer.
  if (response.Result() != 0) DealNetworkError(ResultOf(response.Result()));
}

void RecMsgHandler_Global::HandleRematchRequest(const NetMessage& msg) {
  const auto request = Decode<wire::CCRematchRequest>(msg);
  const auto state = static_cast<State::RematchState>(request.State());
  Log::Error("rqt id {} state  {}", request.Id(), EnumName(state));
  // Stored before the check below, so the opponent's choice is recorded even when it is not an
  // agreement and the handler stops.
  GameState().SetOppoRematchState(state);
  if (state != State::RematchState::RematchAgree) {
    Log::Error("不可能到达，除非逻辑错误！！！ invalid data {}", EnumName(state));
    return;
  }
  // The reply depends on what this player has already chosen. After a rejection the server is told
  // so again. After an agreement both sides have asked and nothing needs sending. With no choice
  // yet, the player is asked.
  switch (GameState().CurRematchState()) {
    case State::RematchState::RematchReject:
      m_NetMgr.SendRematchRequest(State::RematchState::RematchReject);
      break;
    case State::RematchState::RematchAgree: Log::Info("可能同时发送了rematch请求, 不用处理"); break;
    case State::RematchState::RematchNone:
      // The end time is set before the panel opens, so the panel can read the right limit as soon
      // as it appears.
      Interact().SetRematchEndTime(request.MsgValidTime());
      OpenPanel(UIPanelType::UIRematch, UIPanelMode::SubPanel_Cache);
      break;
  }
}

void RecMsgHandler_Global::HandleRematchResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCRematchResponse>(msg);
  Log::Info("Handle Rematch Response {}", Name(response.Result()));
  const int32_t result = response.Result();
  // Shared ending for a rematch that cannot happen: the opponent is recorded as rejecting and the
  // rejection panel opens. A missing room, a missing player and a refused state all use it.
  auto refused = [] {
    GameState().SetOppoRematchState(State::RematchState::RematchReject);
    OpenPanel(UIPanelType::UIRematchReject, UIPanelMode::SubPanel_NoCache);
  };
  if (result == static_cast<int32_t>(Result::ErrRoomPidNull)) {
    Log::Error("ErrRoomPidNull");
    refused();
  } else if (result == static_cast<int32_t>(Result::ErrPlayerPidNull)) {
    refused();
    Log::Error("ErrPlayerPidNull");
    // Only a missing player also leads back to the login step; a missing room ends the rematch but
    // leaves the connection state alone.
    OnGetPlayerPidNull();
  } else if (result == 0) {
    // State 0 only acknowledges this player's own request, 2 means the rematch is off, and 1 means
    // it is on. Any other state falls through to the UI refresh.
    if (response.State() == 0) {
      Log::Info("only self rematch request response");
    } else if (response.State() == 2) {
      Log::Error("rematch failed ");
      refused();
    } else if (response.State() == 1) {
      // A rematch goes on in the match it repeats; without one there is nothing to go on with.
      if (PlaySceneData* data = GameData::Instance().PlaySceneData()) {
        // Refills the existing scene data instead of creating a new object as a fresh match does,
        // so holders of the old pointer see the rematch. Both fills come before the scene load,
        // which needs the data ready.
        data->InitPvpData(response.PvpStartData());
        data->OnGetRoomState(response.RoomStatus());
        UILoadingLogic::LoadToGameScene(BattleSceneName(GameState().ArenaId()));
        Log::Error("rematch success and wait confirm ...");
      } else {
        Log::Error("rematch answer without a match, dropped");
      }
    }
  }
  // No branch above returns early, so the UI is refreshed for every result, including codes that
  // none of the branches handle.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
}

void RecMsgHandler_Global::HandleRecoverResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCRecoverResponse>(msg);
  if (response.Result() != 0) {
    // Closes the recover panel before the error is reported, and leaves the match state untouched,
    // since nothing has been set yet.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIRecover, true);
    return DealNetworkError(ResultOf(response.Result()));
  }
  const int32_t roomType = response.RoomType();
  const int32_t arenaId = response.ArenaId();
  // Mode, arena and room type are set first, then the recover and match states, then the scene
  // data. The UI refresh and the scene load further down rely on all of these being in place.
  GameState().SetGameMode(static_cast<State::GameMode>(roomType));
  Log::Warning(" HandleRecoverResponse   {}", EnumName(GameState().GameMode()));
  GameState().SetArenaId(arenaId);
  GameState().SetRoomType(roomType);
  GameState().SetCurRecoverState(State::RecoverState::Recovering);
  GameState().SetG_euMatchState(MatchState::MatchComplete);
  NewPlaySceneData(response.RoomStatus(), response.PvpStartData());
  // The menu's own match selection is brought in line with the recovered match, so the refresh
  // that follows shows the mode and arena being entered.
  Interact().SetMainUIMode(State::MainUIMode::MatchField);
  Interact().SetMatch_GameMode(static_cast<State::GameMode>(roomType));
  Interact().SetMatch_ArenalId(arenaId);
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
  m_NetMgr.SendRoomStatusRequest();
  Log::Warning("need shift scene::    room type  {} room Id  {}", roomType, arenaId);
  // With the main menu present the load goes through it; otherwise, for instance when another
  // scene is showing, the loading logic is called directly. Both lead to the scene of the same
  // arena.
  if (UIMainMenu* menu = UIMainMenu::Instance())
    menu->LoadGameScene(SceneNameUtil::GetSceneTypeByRoomId(arenaId));
  else
    UILoadingLogic::LoadToGameScene(BattleSceneName(GameState().ArenaId()));
  // Reached only on success, after the load has been requested, hence the fixed Ok.
  Mgr::RecoverMgr::Instance().Handle_Recover(Result::Ok);
}

void RecMsgHandler_Global::HandleMatchTerminate(const NetMessage& /*msg*/) {
  Log::Info("terminate match{}", EnumName(GameState().g_euMatchState()));
  // Reset before the new request is sent, so the check after it can tell whether a new search has
  // really begun.
  GameState().SetG_euMatchState(MatchState::MatchNone);
  UIMgr* mgr = UIMgr::Instance();
  // An open matching panel means the player is still waiting, so the search is started again with
  // the same room type and arena. A closed one means the player has already given up, and the
  // reset state is enough.
  if (mgr != nullptr && mgr->IsShowing(UIPanelType::UIMatching)) {
    Log::Info("re send match request");
    m_NetMgr.SendMatchEnterRequest(GameState().RoomType(), GameState().ArenaId());
    // The send call is expected to have put the state back to Matching by the time it returns. If
    // it has not, no search is running and the panel is closed so that the player does not wait
    // for nothing.
    if (GameState().g_euMatchState() != MatchState::Matching) StopCurMatch();
  } else {
    Log::Info("client has cancel match");
  }
}

void RecMsgHandler_Global::HandlePlayerStateResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCPlayerStateResponse>(msg);
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  const auto play = static_cast<State::PlayerState>(response.State());
  const auto server = static_cast<MatchState>(response.MatchState());
  // Taken once, before anything below can change it, so all the comparisons use the state the
  // client had when the answer arrived.
  const MatchState client = GameState().g_euMatchState();
  Log::Warning("HandlePlayerState serverMatchState {}  euPlayState  {}", EnumName(server),
               EnumName(play));
  Log::Warning("HandlePlayerState new enter game:: clientMatchStae {}", EnumName(client));
  // A live battle comes first: it reconnects by itself, and the match states are not compared at
  // all.
  if (GameMgr::Instance() != nullptr) {
    Log::Warning("Game scene reconnect...");
    GameMgr::Instance()->Reconnect();
    return;
  }
  // Without a match of its own the client has nothing to compare. It offers recovery only if the
  // server reports both a player in play or waiting for the next round and a completed match;
  // otherwise it does nothing.
  if (!ValidMatch()) {
    if ((play == State::PlayerState::PlayRunning || play == State::PlayerState::PlayWaitNext) &&
        server == MatchState::MatchComplete)
      Mgr::RecoverMgr::Instance().EnableUIRecover();
    return;
  }
  const int32_t room = GameState().RoomType();
  const int32_t arena = GameState().ArenaId();
  // The server's state decides and the client's state picks the remedy. For example, if the server
  // has MatchNone while the client is still Matching for room 1 and arena 3, the request was lost
  // and is sent again with 1 and 3; a client in any state but Matching or MatchConfirm just stops.
  switch (server) {
    case MatchState::MatchNone:
      if (client == MatchState::Matching || client == MatchState::MatchConfirm)
        m_NetMgr.SendMatchEnterRequest(room, arena);
      else
        StopCurMatch();
      break;
    case MatchState::Matching:
      // The server is still searching for a player who has stopped, so the search is cancelled
      // there. If the client is searching too, both agree and nothing is sent.
      if (client == MatchState::MatchNone) m_NetMgr.SendMatchCancel();
      break;
    case MatchState::MatchConfirm:
      // A client still in Matching missed the confirm message, so it confirms now with its own
      // room and arena. In any other state the local search is ended.
      if (client == MatchState::Matching)
        m_NetMgr.SendMatchConfirm(room, arena);
      else
        StopCurMatch();
      break;
    case MatchState::MatchComplete:
      // The match was made without this client entering it. The search panel is closed first, and
      // then the player is offered the way back in.
      StopCurMatch();
      Mgr::RecoverMgr::Instance().EnableUIRecover();
      break;
    default: break;
  }
}

void RecMsgHandler_Global::HandleAppFocusResponse(const NetMessage& msg) {
  const auto response = Decode<wire::CCApplicationFocusResponse>(msg);
  if (response.Result() != 0) return DealNetworkError(ResultOf(response.Result()));
  // Reconnecting makes sense only inside a battle; outside one a successful answer changes
  // nothing.
  if (GameMgr* battle = GameMgr::Instance()) battle->Reconnect();
}

void RecMsgHandler_Global::HandleManualChangePlayState(const NetMessage& msg) {
  const auto response = Decode<wire::CCManualChangePlayDataResponse>(msg);
  // The text is stored before the result is passed on, so it is available whatever the result was.
  Interact().StrManualContent = response.Content();
  DealNetworkError(ResultOf(response.Result()));
}

}  // namespace brisvane
