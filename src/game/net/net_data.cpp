/*
 * Spreads the content of server messages over the player's records and notes the arrival of each
 * kind. Parts nest: a response may carry user data, which in turn may carry asset data and base
 * data, and each step passes over a part that is absent. Plain states only say that something
 * came, while the events also carry times and so can expire or fail. As a rule the record is
 * written before the state or event reports success, so code that sees SUCCESS finds the new
 * values in place.
 */
#include "game/net/net_data.h"

#include "engine/core/log.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/messages.wire.h"

namespace brisvane {

// The return type is looked up at namespace scope, where PlayerData is the class. After NetData::
// the same word means this method, which hides the class inside member bodies.
PlayerData& NetData::PlayerData() { return GameData::Instance().PlayerData(); }
PlayerAssetData& NetData::PlayerAssetData() { return GameData::Instance().PlayerAssetData(); }
PlayerComData& NetData::PlayerComData() { return GameData::Instance().PlayerComData(); }
OfflineData& NetData::OfflineData() { return GameData::Instance().OfflineData(); }
SettingData& NetData::SettingData() { return GameData::Instance().SettingData(); }

void NetData::UpdateUI() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
}

void NetData::UpdateUINotify() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUINotify();
}

// Clears only the notes of arrival: the player's records keep their values, and connectState is
// left alone.
void NetData::ResetState() {
  Log::Info("--------------------Reset NetData");
  // Each plain state has to be listed here. One that is added to the class but left out would
  // still read SUCCESS after a reset, and its data would pass for newly arrived.
  for (NetDataState* state : {&State_CCUserAccount,
                              &State_CCUserData,
                              &State_CCBaseData,
                              &State_CCAssetData,
                              &State_CCArenaStatus,
                              &State_CCycleTimeRewardStatus,
                              &State_CCOpenBoxResponse,
                              &State_CCGetAccWinRewardResponse,
                              &State_CCHandleTimeBoxResponse,
                              &State_CCDailyLoginRewardStatus,
                              &State_CCLeaderboardStatus,
                              &State_CCGetAchRewardResponse,
                              &State_CCSingleLevelStatus,
                              &State_CCHandleMailsResponse,
                              &State_CCIncentiveRewardStatus,
                              &State_CCVideoRewardStatus,
                              &State_CCGetThirdTokenResponse,
                              &State_CCSettingStatus,
                              &State_CCLinkThirdRewardStatus,
                              &State_CCGetUserInfoResponse})
    *state = NetDataState::NONE;
  // Each event is replaced as a whole, which also sets its time stamps back to -1, so both limits
  // must be given again. An interval of -1 means that an answer never expires by age.
  Event_CCStoreSpecialStatus = {-1, kWait};
  // A win status counts as fresh for 60000 ms, one minute; the achievement status below gets
  // 300000 ms, five minutes.
  Event_CCAccWinStatus = {60000, kWait};
  Event_CCGetCycleTimeRewardResponse = {-1, kWait};
  Event_CCGetLeaderboardResponse = {60000, kWait};
  Event_CCGetAchStatusResponse = {300000, kWait};
  Event_CCMulMatchInfoResponse = {60000, kWait};
  Event_CCPromotionStatus = {-1, kWait};
  Event_CCGetMailsResponse = {-1, kWait};
  Event_CCGetRandomSocialIdsResponse = {-1, kWait};
}

template <class M>
void NetData::UserDataOf(const M& message) {
  // The pointer from Present points into the message itself, so it is good only while the message
  // lives. That suffices here, as the update runs within this call.
  UpdateUserData(Present(message.HasUserData(), message.UserData()));
}

void NetData::UpdateUserAccount(const wire::CCUserAccount* account) {
  // Returning early also leaves the state untouched, so an absent part never counts as an arrival.
  // The other pointer-taking updates follow the same rule.
  if (account == nullptr) return;
  PlayerData().UpdateUserAccount(*account);
  State_CCUserAccount = NetDataState::SUCCESS;
}

void NetData::UpdateUserData(const wire::CCUserData* userData) {
  if (userData == nullptr) return;
  // Both halves are optional on their own. With only base data present, State_CCAssetData keeps
  // its old value, yet State_CCUserData still becomes SUCCESS.
  UpdateAssertData(Present(userData->HasAssetData(), userData->AssetData()));
  UpdateBaseData(Present(userData->HasBaseData(), userData->BaseData()));
  State_CCUserData = NetDataState::SUCCESS;
}

void NetData::UpdateAssertData(const wire::CCAssetData* assetData) {
  if (assetData == nullptr) return;
  PlayerAssetData().UpdatePlayerInfoAssertData(*assetData);
  // Asset data also settles the store event, whichever message brought it. An opened box whose
  // response holds asset data gets here through UserDataOf and UpdateUserData, and ends a store
  // request that was still RUNNING.
  Event_CCStoreSpecialStatus.Handle_Response();
  State_CCAssetData = NetDataState::SUCCESS;
}

void NetData::UpdateBaseData(const wire::CCBaseData* baseData) {
  if (baseData == nullptr) return;
  PlayerData().UpdatePlayerInfoBaseData(*baseData);
  State_CCBaseData = NetDataState::SUCCESS;
}

void NetData::UpdateStoreSpecialStatus(const wire::CCStoreSpecialStatus* status, bool isUpdate) {
  if (status == nullptr) return;
  // With isUpdate false the content is ignored, but the event still counts as answered, so the
  // request does not run into its time-out.
  if (isUpdate) PlayerAssetData().UpdateStecialStatus(*status);
  Event_CCStoreSpecialStatus.Handle_Response();
}

void NetData::UpdateArenaStatus(const wire::CCArenaStatus* status) {
  if (status == nullptr) return;
  // Two records keep the arena status, one of them for offline play. Update both, or they will
  // disagree.
  PlayerComData().UpdateArenaStatus(*status);
  OfflineData().UpdateArenaStatus(*status);
  State_CCArenaStatus = NetDataState::SUCCESS;
}

void NetData::UpdateAccWinStatus(const wire::CCAccWinStatus* status) {
  if (status == nullptr) return;
  PlayerComData().UpdateAccWinStatus(*status);
  // Settled before the broadcast, so a panel that checks the event while redrawing already sees
  // SUCCESS.
  Event_CCAccWinStatus.Handle_Response();
  UpdateUI();
}

void NetData::UpdateCycleTimeRewardStatus(const wire::CCCycleTimeRewardStatus* status) {
  if (status == nullptr) return;
  PlayerComData().UpdateCycleTimeRewardStatus(*status);
  State_CCycleTimeRewardStatus = NetDataState::SUCCESS;
}

void NetData::UpdateOpenBoxResponse(const wire::CCOpenBoxResponse& response) {
  PlayerComData().UpdateOpenBoxResponse(response);
  UserDataOf(response);
  State_CCOpenBoxResponse = NetDataState::SUCCESS;
}

void NetData::UpdateGetCycleTimeRewardResponse(const wire::CCGetCycleTimeRewardResponse& response) {
  UserDataOf(response);
  PlayerComData().UpdateGetCycleTimeRewardResponse(response);
  // Writes the record directly instead of going through UpdateCycleTimeRewardStatus, so
  // State_CCycleTimeRewardStatus does not change here.
  if (response.HasCycleTimeRewardStatus())
    PlayerComData().UpdateCycleTimeRewardStatus(response.CycleTimeRewardStatus());
  Event_CCGetCycleTimeRewardResponse.Handle_Response();
}

void NetData::UpdateGetAccWinRewardResponse(const wire::CCGetAccWinRewardResponse& response) {
  UserDataOf(response);
  PlayerComData().UpdateGetAccWinRewardResponse(response);
  // Goes straight to the record, so unlike UpdateAccWinStatus it neither renews
  // Event_CCAccWinStatus nor broadcasts to the panels.
  if (response.HasAccWinStatus()) PlayerComData().UpdateAccWinStatus(response.AccWinStatus());
  State_CCGetAccWinRewardResponse = NetDataState::SUCCESS;
}

void NetData::UpdateHandleTimeBoxResponse(const wire::CCHandleTimeBoxResponse& response) {
  UserDataOf(response);
  PlayerComData().UpdateHandleTimeBoxResponse(response);
  State_CCHandleTimeBoxResponse = NetDataState::SUCCESS;
}

void NetData::UpdateDailyLoginRewardStatus(const wire::CCDailyLoginRewardStatus* status) {
  if (status == nullptr) return;
  PlayerComData().UpdateDailyLoginRewardStatus(*status);
  State_CCDailyLoginRewardStatus = NetDataState::SUCCESS;
}

void NetData::UpdateSingleLevelStatus(const std::vector<wire::CCLevelItemData>& levels) {
  // An empty list is handed on and counts as an arrival, in contrast to the null pointer of other
  // kinds. The incentive items below behave alike.
  OfflineData().UpdateSingleLevelStatus(levels);
  State_CCSingleLevelStatus = NetDataState::SUCCESS;
}

void NetData::UpdateIncentiveRewardStatus(const std::vector<wire::CCIncentiveRewardItem>& items) {
  PlayerComData().UpdateIncentiveRewardItem(items);
  State_CCIncentiveRewardStatus = NetDataState::SUCCESS;
}

void NetData::UpdateVideoRewardStatus(const wire::CCVideoRewardStatus* status) {
  if (status == nullptr) return;
  PlayerComData().UpdateVideoRewardStatus(*status);
  State_CCVideoRewardStatus = NetDataState::SUCCESS;
}

void NetData::UpdateSettingStatus(const wire::CCSettingStatus* status) {
  if (status == nullptr) return;
  SettingData().UpdateSettingStatus(status);
  State_CCSettingStatus = NetDataState::SUCCESS;
}

void NetData::UpdateRewardItem(const std::vector<wire::CCRewardItem>& items) {
  // No state or event belongs to reward items, so nothing can poll for their arrival. The pointer
  // refers to the caller's vector and is good only as long as that vector.
  PlayerComData().UpdateRewardItem(&items);
}

// The content is not read; the answer merely settles the event.
void NetData::UpdateGetRandomSocialIdsResponse(const wire::CCGetRandomSocialIdsResponse&) {
  Event_CCGetRandomSocialIdsResponse.Handle_Response();
}

void NetData::UpdateGetLeaderboardResponse(const wire::CCGetLeaderboardResponse& response) {
  State_CCLeaderboardStatus = NetDataState::SUCCESS;
  // The qualified name is needed because the method PlayerData hides the class of that name in
  // this scope.
  const brisvane::PlayerData& player = PlayerData();
  // The player's two ids, name and m_BillTime go along with the response, so PlayerComData gets
  // them from this call.
  PlayerComData().UpdateLeaderboard(response, {player.BaseItem().m_Id, player.Account().m_Id,
                                               player.name(), player.BaseItem().m_BillTime});
  Event_CCGetLeaderboardResponse.Handle_Response();
  UpdateUINotify();
}

void NetData::UpdateLeaderboardStatus(const wire::CCLeaderboardStatus* status, bool isUpdate) {
  if (status == nullptr) return;
  // With isUpdate false the record stays as it is and only the arrival is noted.
  if (isUpdate) PlayerComData().UpdateLeaderboardStatus(*status);
  State_CCLeaderboardStatus = NetDataState::SUCCESS;
}

void NetData::UpdateGetAchStatusResponse(const wire::CCGetAchStatusResponse& response) {
  PlayerComData().UpdateGetAchStatusResponse(response);
  // A push is stored and shown but does not answer a pending request. If a request goes out at 0
  // ms and a push comes at 2000 ms, the event stays RUNNING and turns FAILED once more than 5000
  // ms have passed without the real answer.
  if (!response.ServerPush()) Event_CCGetAchStatusResponse.Handle_Response();
  UpdateUINotify();
}

void NetData::UpdateGetAchRewardResponse(const wire::CCGetAchRewardResponse& response) {
  PlayerComData().UpdateGetAchRewardResponse(response);
  UserDataOf(response);
  State_CCGetAchRewardResponse = NetDataState::SUCCESS;
}

void NetData::UpdateMulMatchInfoResponse(const wire::CCMulMatchInfoResponse& response) {
  PlayerComData().UpdateMulMatchInfo(response);
  Event_CCMulMatchInfoResponse.Handle_Response();
}

void NetData::UpdatePromotion(const std::vector<wire::CCPromotionItem>& items, bool ServerPush) {
  PlayerComData().UpdatePromotion(items, ServerPush);
  // As with achievements, only a requested answer settles the event. The record is given the flag
  // too, so it can tell the two cases apart.
  if (!ServerPush) Event_CCPromotionStatus.Handle_Response();
}

void NetData::UpdateGetMailsResponse(const wire::CCGetMailsResponse& response) {
  PlayerComData().UpdateGetMailsResponse(response);
  Event_CCGetMailsResponse.Handle_Response();
  UpdateUINotify();
}

void NetData::UpdateHandleMailsResponse(const wire::CCHandleMailsResponse& response) {
  PlayerComData().UpdateHandleMailsResponse(response);
  UserDataOf(response);
  State_CCHandleMailsResponse = NetDataState::SUCCESS;
}

void NetData::UpdateGetThirdTokenResponse(const wire::CCGetThirdTokenResponse& response) {
  PlayerComData().UpdateGetThirdTokenResponse(response);
  State_CCGetThirdTokenResponse = NetDataState::SUCCESS;
}

void NetData::UpdateLinkThirdRewardStatus(const wire::CCLinkThirdRewardStatus* status) {
  if (status == nullptr) return;
  PlayerComData().UpdateLinkThirdRewardStatus(*status);
  State_CCLinkThirdRewardStatus = NetDataState::SUCCESS;
}

void NetData::UpdateGetUserInfoResponse(const wire::CCGetUserInfoResponse& response) {
  PlayerComData().UpdateGetUserInfoResponse(response);
  State_CCGetUserInfoResponse = NetDataState::SUCCESS;
}

void NetData::UpdateSingeLevelOtherData(const wire::CCSingleLevelOtherData* otherData) {
  if (otherData == nullptr) return;
  // Stores a copy of its own, so the data outlives the message, and being const it can be shared
  // by several holders without one changing it for the others. No state is kept for this kind.
  PlayerComData().SetSingleLevelOtherData(
      std::make_shared<const wire::CCSingleLevelOtherData>(*otherData));
}

}  // namespace brisvane
