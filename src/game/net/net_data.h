#pragma once
// The ledger of server data. Every received message that changes the player's records goes
// through one Update operation here, which hands it to the record that keeps it and notes that
// the kind arrived; nine kinds that managers ask for on demand keep a freshness event. No message
// arrives in this build, but the events work: a request left unanswered fails after its wait.

#include <cstdint>
#include <vector>

#include "game/net/net_data_state_event.h"

namespace brisvane {

class OfflineData;
class PlayerAssetData;
class PlayerComData;
class PlayerData;
class SettingData;

namespace wire {
class CCAccWinStatus;
class CCArenaStatus;
class CCAssetData;
class CCBaseData;
class CCCycleTimeRewardStatus;
class CCDailyLoginRewardStatus;
class CCGetAccWinRewardResponse;
class CCGetAchRewardResponse;
class CCGetAchStatusResponse;
class CCGetCycleTimeRewardResponse;
class CCGetLeaderboardResponse;
class CCGetMailsResponse;
class CCGetRandomSocialIdsResponse;
class CCGetThirdTokenResponse;
class CCGetUserInfoResponse;
class CCHandleMailsResponse;
class CCHandleTimeBoxResponse;
class CCIncentiveRewardItem;
class CCLeaderboardStatus;
class CCLevelItemData;
class CCLinkThirdRewardStatus;
class CCMulMatchInfoResponse;
class CCOpenBoxResponse;
class CCPromotionItem;
class CCRewardItem;
class CCSettingStatus;
class CCSingleLevelOtherData;
class CCStoreSpecialStatus;
class CCUserAccount;
class CCUserData;
class CCVideoRewardStatus;
}  // namespace wire

class NetData {
 public:
  BRISVANE_MEMBER_ENUM(ConnectState, NONE = -1, SUCCESS = 0, FAILED = 1, RUNNING = 2, FAILEING = 3)
  static constexpr int64_t kWait = 5000;  // ms a request may stay unanswered

  NetData() = default;

  // The records of the game-data root, looked up at each use.
  static brisvane::PlayerData& PlayerData();
  static brisvane::PlayerAssetData& PlayerAssetData();
  static brisvane::PlayerComData& PlayerComData();
  static brisvane::OfflineData& OfflineData();
  static brisvane::SettingData& SettingData();

  // Broadcasts to the open panels when a panel manager exists.
  static void UpdateUI();
  static void UpdateUINotify();
  // Every kind back to NONE, every event new.
  void ResetState();

  // A part of a message is handed in as a pointer, none when the message lacks it: an absent part
  // leaves the records as they are rather than emptying them.
  template <class P>
  static const P* Present(bool has, const P& part) {
    return has ? &part : nullptr;
  }
  void UpdateUserAccount(const wire::CCUserAccount* account);
  void UpdateUserData(const wire::CCUserData* userData);
  void UpdateAssertData(const wire::CCAssetData* assetData);
  void UpdateBaseData(const wire::CCBaseData* baseData);
  void UpdateStoreSpecialStatus(const wire::CCStoreSpecialStatus* status, bool isUpdate);
  void UpdateArenaStatus(const wire::CCArenaStatus* status);
  void UpdateAccWinStatus(const wire::CCAccWinStatus* status);
  void UpdateCycleTimeRewardStatus(const wire::CCCycleTimeRewardStatus* status);
  void UpdateOpenBoxResponse(const wire::CCOpenBoxResponse& response);
  void UpdateGetCycleTimeRewardResponse(const wire::CCGetCycleTimeRewardResponse& response);
  void UpdateGetAccWinRewardResponse(const wire::CCGetAccWinRewardResponse& response);
  void UpdateHandleTimeBoxResponse(const wire::CCHandleTimeBoxResponse& response);
  void UpdateDailyLoginRewardStatus(const wire::CCDailyLoginRewardStatus* status);
  void UpdateGetLeaderboardResponse(const wire::CCGetLeaderboardResponse& response);
  void UpdateLeaderboardStatus(const wire::CCLeaderboardStatus* status, bool isUpdate);
  void UpdateGetAchStatusResponse(const wire::CCGetAchStatusResponse& response);
  void UpdateGetAchRewardResponse(const wire::CCGetAchRewardResponse& response);
  void UpdateSingleLevelStatus(const std::vector<wire::CCLevelItemData>& levels);
  void UpdateMulMatchInfoResponse(const wire::CCMulMatchInfoResponse& response);
  void UpdatePromotion(const std::vector<wire::CCPromotionItem>& items, bool ServerPush);
  void UpdateGetMailsResponse(const wire::CCGetMailsResponse& response);
  void UpdateHandleMailsResponse(const wire::CCHandleMailsResponse& response);
  void UpdateIncentiveRewardStatus(const std::vector<wire::CCIncentiveRewardItem>& items);
  void UpdateVideoRewardStatus(const wire::CCVideoRewardStatus* status);
  void UpdateGetThirdTokenResponse(const wire::CCGetThirdTokenResponse& response);
  void UpdateSettingStatus(const wire::CCSettingStatus* status);
  void UpdateLinkThirdRewardStatus(const wire::CCLinkThirdRewardStatus* status);
  void UpdateRewardItem(const std::vector<wire::CCRewardItem>& items);
  void UpdateGetUserInfoResponse(const wire::CCGetUserInfoResponse& response);
  void UpdateSingeLevelOtherData(const wire::CCSingleLevelOtherData* otherData);
  void UpdateGetRandomSocialIdsResponse(const wire::CCGetRandomSocialIdsResponse& response);

  ConnectState connectState = ConnectState::NONE;
  NetDataState State_CCUserAccount = NetDataState::NONE;
  NetDataState State_CCUserData = NetDataState::NONE;
  NetDataState State_CCBaseData = NetDataState::NONE;
  NetDataState State_CCAssetData = NetDataState::NONE;
  NetDataState State_CCArenaStatus = NetDataState::NONE;
  NetDataStateEvent Event_CCStoreSpecialStatus{-1, kWait};
  NetDataStateEvent Event_CCAccWinStatus{60000, kWait};
  NetDataState State_CCycleTimeRewardStatus = NetDataState::NONE;
  NetDataState State_CCOpenBoxResponse = NetDataState::NONE;
  NetDataStateEvent Event_CCGetCycleTimeRewardResponse{-1, kWait};
  NetDataState State_CCGetAccWinRewardResponse = NetDataState::NONE;
  NetDataState State_CCHandleTimeBoxResponse = NetDataState::NONE;
  NetDataState State_CCDailyLoginRewardStatus = NetDataState::NONE;
  NetDataStateEvent Event_CCGetLeaderboardResponse{-1, kWait};  // 60000 after a reset
  NetDataState State_CCLeaderboardStatus = NetDataState::NONE;
  NetDataStateEvent Event_CCGetAchStatusResponse{300000, kWait};
  NetDataState State_CCGetAchRewardResponse = NetDataState::NONE;
  NetDataState State_CCSingleLevelStatus = NetDataState::NONE;
  NetDataStateEvent Event_CCMulMatchInfoResponse{60000, kWait};
  NetDataStateEvent Event_CCPromotionStatus{-1, kWait};
  NetDataStateEvent Event_CCGetMailsResponse{-1, kWait};
  NetDataState State_CCHandleMailsResponse = NetDataState::NONE;
  NetDataState State_CCIncentiveRewardStatus = NetDataState::NONE;
  NetDataState State_CCVideoRewardStatus = NetDataState::NONE;
  NetDataState State_CCGetThirdTokenResponse = NetDataState::NONE;
  NetDataState State_CCSettingStatus = NetDataState::NONE;
  NetDataState State_CCLinkThirdRewardStatus = NetDataState::NONE;
  NetDataState State_CCGetUserInfoResponse = NetDataState::NONE;
  NetDataStateEvent Event_CCGetRandomSocialIdsResponse{-1, kWait};

 private:
  // The user data that a response carries, when it carries one.
  template <class M>
  void UserDataOf(const M& message);
};

}  // namespace brisvane
