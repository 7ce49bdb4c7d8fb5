#pragma once
// The store's rules: whether the day's special offers are new to the player (the offers seen are
// remembered across runs), whether a free currency offer waits, requests for the offers and the
// gift-pack promotions that never overlap, the purchase under way with why gems are bought and
// where a super sale started, the store's click and purchase events, and the closing of the
// daily-bonus screen after a claim.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "game/frame/base/state.h"
#include "game/frame/base_mgr.h"
#include "game/model/managers/listeners.h"
#include "game/model/records/user_items.h"

namespace brisvane::wire {
class CCBuyItemResponse;
class CCDailyLoginRewardStatus;
class CCRewardItem;
}  // namespace brisvane::wire

namespace brisvane::Mgr {

class StoreMgr : public BaseMgr<StoreMgr> {
  BRISVANE_LISTENERS(ClickDaily, onClickDaily, int32_t)
  BRISVANE_LISTENERS(ClickGold, onClickGold, int32_t)
  BRISVANE_LISTENERS(ClickDiamond, onClickDiamond, int32_t)
  BRISVANE_LISTENERS(ClickBullet, onClickBullet, int32_t)
  BRISVANE_LISTENERS(SuperPopShow, onSuperPopShow, int32_t)
  // (type, id, count)
  BRISVANE_LISTENERS(PurchaseSuccess, onPurchaseSuccess, int32_t, int32_t, int32_t)
  // (type, id, count, origin of a super-sale purchase)
  BRISVANE_LISTENERS(PurchaseSuccessSuperSale, onPurchaseSuccessSuperSale, int32_t, int32_t,
                     int32_t, int32_t)

 public:
  static constexpr int32_t SuperSale_Purchase_Store = 0;
  static constexpr int32_t SuperSale_Purchase_Pop = 1;
  static constexpr int32_t Daily_StoreSpecialOffer_Count = 3;

  StoreMgr();

  bool IsAppearNewDaily();
  void LookedAppearNewDaily();
  bool IsCurrencyNoCollect();
  void SendStoreSpeicalOffer();
  void SendPromotionRequest();
  void SetBuyItem(int32_t type, int32_t id, int32_t count);
  const std::optional<UserItem::ComItem>& BuyItem() const { return buyItem; }
  void Handle_BuyItemResponse(const wire::CCBuyItemResponse& response);
  void Handle_DailyLoginRewardStatus(const wire::CCDailyLoginRewardStatus& status,
                                     const std::vector<wire::CCRewardItem>& rewards);
  bool IsDailyLoginRewarding() const { return isDailyLoginRewarding; }
  void SetIsDailyLoginRewarding(bool claimed) { isDailyLoginRewarding = claimed; }
  State::PayReasone GetPurchaseDiamondPayReasone() const { return purchaseDiamond_PayReasone; }
  void SetPurchaseDiamondPayReasone(State::PayReasone reason) {
    purchaseDiamond_PayReasone = reason;
  }
  void ResetPurchaseDiamondPayReasone();
  void SetSuperSalePopOrStore(int32_t origin) { superSale_Purchase_Pop_Or_Store = origin; }
  int64_t LookedRefreshTime() const { return looked_RefreshTime_StoreSpecialOffer; }

  void OnDailyDaily(int32_t id) { onClickDaily.Raise(id); }
  void OnClickGold(int32_t id) { onClickGold.Raise(id); }
  void OnClickDiamond(int32_t id) { onClickDiamond.Raise(id); }
  void OnClickBullet(int32_t id) { onClickBullet.Raise(id); }
  void OnSuperPopShow(int32_t id) { onSuperPopShow.Raise(id); }

 private:
  static constexpr std::string_view RefreshTime_StoreSpecialOffer_Key =
      "RefreshTime_StoreSpecialOffer_Key";
  static Routine CloseDailyBonusLater(float seconds);

  int64_t looked_RefreshTime_StoreSpecialOffer = -1;
  State::PayReasone purchaseDiamond_PayReasone = State::PayReasone::pay_reason_none;
  std::optional<UserItem::ComItem> buyItem;
  int32_t superSale_Purchase_Pop_Or_Store = 0;
  bool isDailyLoginRewarding = false;
};

}  // namespace brisvane::Mgr
