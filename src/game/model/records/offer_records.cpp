/*
 * Builds special offers and promotions from server messages and orders promotions for display. An
 * offer takes its price from the message if one is there, otherwise from the special-offer table
 * by the id of its goods. Failures, including the two thrown here, end in the guard's log and
 * leave the fields taken so far.
 */
#include "game/model/records/offer_records.h"

#include <stdexcept>

#include "game/model/records/guard.h"
#include "game/model/tables.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::UserItem {

StoreSpecialOfferItem::StoreSpecialOfferItem(const wire::CCStoreSpecialOfferState& state) {
  Guarded("CCStoreSpecialOfferState error!!! ", [&] {
    if (state.HasItem()) {
      m_ComItem = brisvane::ComItem(state.Item().Type(), state.Item().Id(), state.Item().Num());
    }
    if (state.HasBuyCnt()) m_BuyCount = state.BuyCnt();
    if (state.HasQuality()) m_Quality = state.Quality();
    if (state.PricesCount() > 0) {
      const wire::CCItem& price = state.GetPrices(0);
      m_PricesItem = brisvane::ComItem(price.Type(), price.Id(), price.Num());
      // Leaves only the lambda; a price sent by the server wins and the table is not consulted.
      return;
    }
    if (!m_ComItem) throw std::runtime_error("an offer without goods has no price to look up");
    const brisvane::StoreSpecialOfferCfg* offers = Tables().StoreSpecialOfferCfg();
    if (!offers) throw std::runtime_error("the special-offer table is not loaded");
    // An id without a row is no error: nothing is logged and m_PricesItem stays as it was.
    if (auto row = (*offers)[m_ComItem->m_Id]) m_PricesItem = row->m_PricesItem;
  });
}

PromotionItem::PromotionItem(const wire::CCPromotionItem& item) {
  Guarded("PromotionItem error!!! ", [&] { Assign(item); });
}

void PromotionItem::UpdateData(const wire::CCPromotionItem& item) {
  Guarded("PromotionItem UpdateData error!!! ", [&] { Assign(item); });
}

void PromotionItem::Assign(const wire::CCPromotionItem& item) {
  m_Type = item.Type();
  m_Id = item.Id();
  m_StartTime = item.StartTime();
  m_EndTime = item.EndTime();
  m_ClientShowCnt = item.ClientShowCnt();
}

// Type 152 goes first and other types ascend, so 150, 152, 151 sort as 152, 150, 151. Within one
// type the pack row's own type decides, and a promotion without a row goes last.
int PromotionItem::Compare(const PromotionItem& a, const PromotionItem& b) {
  constexpr int32_t kFestival = 152;
  if (a.m_Type != b.m_Type) {
    if (a.m_Type == kFestival) return -1;
    if (b.m_Type == kFestival) return 1;
    return a.m_Type < b.m_Type ? -1 : 1;
  }
  const brisvane::GiftPkgCfg* packs = Tables().GiftPkgCfg();
  // With the table not loaded both rows are empty, so promotions of the same type compare as
  // equal.
  CfgRow<GiftPkgCfgItem> rowA = packs ? (*packs)[a.m_Id] : CfgRow<GiftPkgCfgItem>();
  CfgRow<GiftPkgCfgItem> rowB = packs ? (*packs)[b.m_Id] : CfgRow<GiftPkgCfgItem>();
  if (!rowA || !rowB) return rowA ? -1 : rowB ? 1 : 0;
  if (rowA->m_Type == rowB->m_Type) return 0;
  return rowA->m_Type < rowB->m_Type ? -1 : 1;
}

}  // namespace brisvane::UserItem
