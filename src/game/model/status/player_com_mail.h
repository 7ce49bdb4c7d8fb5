#pragma once
// The mail, promotion, linked-account and other-player part of the player's server status: the
// mailbox, the gift packs on offer and which of them may pop up, the token of a linked social
// account, the link reward and another player's profile. The player status record derives from
// it. A common gift pack's last pop-up time is kept in the key-value store.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/records/mail_records.h"
#include "game/model/records/match_records.h"
#include "game/model/records/offer_records.h"
#include "game/model/records/progress_records.h"
#include "game/model/records/reward_records.h"

namespace brisvane::wire {
class CCGetMailsResponse;
class CCHandleMailsResponse;
class CCPromotionItem;
class CCGetThirdTokenResponse;
class CCLinkThirdRewardStatus;
class CCGetUserInfoResponse;
class CCSingleLevelOtherData;
}  // namespace brisvane::wire

namespace brisvane {

class PlayerComMail {
 public:
  using Mail = std::shared_ptr<UserItem::ExMailItem>;
  using Promotion = std::shared_ptr<UserItem::PromotionItem>;
  static constexpr std::string_view giftPkgPrefsKey = "GiftPkgData";

  const std::vector<Promotion>& StorePromotionItems() const { return User_StorePromotionItems; }
  const std::vector<Promotion>& PromotionItems() const { return User_PromotionItems; }
  const std::vector<Mail>& ExMailItems() const { return User_ExMailItems; }
  const UserItem::ThirdAccountItem* Token_ThirdAccountItem() const {
    return token_thirdAccountItem ? &*token_thirdAccountItem : nullptr;
  }
  const UserItem::UserBaseItem* Token_BaseData() const {
    return token_baseData ? &*token_baseData : nullptr;
  }
  bool Token_IsLink() const { return token_isLink; }
  const UserItem::LinkThirdRewardStatus* LinkThirdRewardStatus() const {
    return User_LinkThirdRewardStatus ? &*User_LinkThirdRewardStatus : nullptr;
  }
  const UserItem::UserInfoItem* Target_UserInfoItem() const {
    return Other_UserInfoItem ? &*Other_UserInfoItem : nullptr;
  }
  const std::shared_ptr<const wire::CCSingleLevelOtherData>& SingleLevelOtherData() const {
    return _oSingleLevelOtherData;
  }
  void SetSingleLevelOtherData(std::shared_ptr<const wire::CCSingleLevelOtherData> data) {
    _oSingleLevelOtherData = std::move(data);
  }

  void UpdateGetMailsResponse(const wire::CCGetMailsResponse& response);
  void UpdateHandleMailsResponse(const wire::CCHandleMailsResponse& response);
  // Marks the held mail of that id read; true when one changed.
  bool ReadExMailItem(const UserItem::ExMailItem* exMailItem);
  // Takes that very mail out of the mailbox; true when it was there.
  bool DeleteExMailItem(const Mail& exMailItem);
  Mail GetExMailItem(int64_t mailId) const;

  void UpdatePromotion(const std::vector<wire::CCPromotionItem>& items, bool serverPush);
  // The gift pack the pop-up chain should show: a festival or triggered pack never shown, else a
  // common pack not popped up today, unless one already popped up during loading.
  Promotion FindGiftPkgCanPop() const;
  Promotion FindGiftPkgCanPop(bool poppedDuringLoading) const;
  Promotion FindAddCoinPkgCanPop() const;
  bool CheckGiftPkgCanPop(int32_t giftPkgId) const;
  void SetGiftPkgShowTime(int32_t giftPkgId);
  void UpdatePromotionItem(UserItem::PromotionItem* promotion);

  void UpdateGetThirdTokenResponse(const wire::CCGetThirdTokenResponse& response);
  void UpdateLinkThirdRewardStatus(const wire::CCLinkThirdRewardStatus& status);
  void UpdateGetUserInfoResponse(const wire::CCGetUserInfoResponse& response);

 private:
  static std::string GiftPkgKey(int32_t giftPkgId);
  void SortMail();
  // Refreshes every open screen when the scene has a panel manager.
  void BroadcastMail();

  std::vector<Promotion> User_PromotionItems;
  std::vector<Promotion> User_StorePromotionItems;
  std::vector<Mail> User_ExMailItems;
  bool mail_server_push = false;
  std::optional<UserItem::ThirdAccountItem> token_thirdAccountItem;
  int64_t token_valid_endTime = 0;
  std::optional<UserItem::UserBaseItem> token_baseData;
  bool token_isLink = false;
  std::optional<UserItem::LinkThirdRewardStatus> User_LinkThirdRewardStatus;
  std::optional<UserItem::UserInfoItem> Other_UserInfoItem;
  std::shared_ptr<const wire::CCSingleLevelOtherData> _oSingleLevelOtherData;
};

}  // namespace brisvane
