#pragma once
// A daily special offer or store crate offer of the store (what it sells, its price, how often it
// was bought), and a gift-pack promotion with its order in the store and pop-up lists.

#include <cstdint>
#include <optional>

#include "game/config/config_item.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane::wire {
class CCStoreSpecialOfferState;
class CCPromotionItem;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

class StoreSpecialOfferItem {
 public:
  int32_t m_Quality = 1;
  std::optional<brisvane::ComItem> m_ComItem;  // the goods
  int32_t m_BuyCount = 0;
  int32_t m_LocalId = 0;  // position among the offers
  std::optional<brisvane::ComItem> m_PricesItem;
  static inline RunValue<int64_t> refreshTime_StoreSpecialOffer{
      0};  // server ms, shared by all offers

  StoreSpecialOfferItem() : m_ComItem(brisvane::ComItem(0, 0, 1)), m_PricesItem(m_ComItem) {}
  StoreSpecialOfferItem(int32_t type, int32_t id, int32_t count, int32_t buyCount, int32_t quality)
      : m_Quality(quality),
        m_ComItem(brisvane::ComItem(type, id, count)),
        m_BuyCount(buyCount),
        m_PricesItem(brisvane::ComItem(0, 0, 1)) {}
  // Without a price in the message, the special-offer table's price of the goods.
  explicit StoreSpecialOfferItem(const wire::CCStoreSpecialOfferState& state);
  void SetLocalId(int32_t localId) { m_LocalId = localId; }
};

class PromotionItem {
 public:
  int32_t m_Type = 0;  // Item::ItemType of the pack kind, 150 to 152
  int32_t m_Id = 0;    // gift-pack row
  int64_t m_StartTime = 0;
  int64_t m_EndTime = 0;
  int32_t m_ClientShowCnt = 0;

  PromotionItem() = default;
  PromotionItem(int32_t type, int32_t id, int32_t startTime, int32_t endTime)
      : m_Type(type), m_Id(id), m_StartTime(startTime), m_EndTime(endTime) {}
  explicit PromotionItem(const wire::CCPromotionItem& item);
  void UpdateData(const PromotionItem& other) { *this = other; }
  void UpdateData(const wire::CCPromotionItem& item);

  // -1, 0 or 1 for an ascending sort: festival packs first, then by kind, then by the rows'
  // trigger order. A pack whose row is missing goes after one that has its row.
  static int Compare(const PromotionItem& a, const PromotionItem& b);

 private:
  void Assign(const wire::CCPromotionItem& item);
};

}  // namespace brisvane::UserItem
