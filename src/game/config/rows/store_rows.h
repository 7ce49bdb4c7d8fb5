/*
 * Declares the store rows as a small tree: a common base holds what is sold and its price, a
 * middle layer adds the badges of coin and gem packs, and the leaves each get a table. Money
 * products and gift packs are separate branches directly under ConfigItem. The gift pack kinds
 * share one set of members and columns and differ in their starting type number and message text.
 * DollarCfg is a class instead of an alias because it adds lookups between skus and the items they
 * grant.
 */
#pragma once
// Rows of what the store sells for coins and gems, the real-money products, and the gift packs
// offered as pop-ups.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/columns.h"
#include "game/config/config_file.h"
#include "game/config/config_item.h"

namespace brisvane {

// Base of the shop rows; it has neither a kMiss nor a table alias, unlike the concrete rows built
// on it.
class StoreCfgItem : public ConfigItem {
 public:
  static const Columns<StoreCfgItem>& ColumnList();
  // Held by value, so nothing marks a cell that was never set: the member is then simply a default
  // ComItem.
  ComItem m_GoodsItem;
  ComItem m_PricesItem;  // currency kind and amount
  int32_t m_IconId = 0;
  int32_t m_Goods_NumRandom = 0;
  void SetGoods(std::string_view cell);
  void SetPrices(std::string_view cell);
};

class StoreBoxCfgItem : public StoreCfgItem {
 public:
  static constexpr MissText kMiss{"StoreBoxCfg Id", "Non-Existent"};
  static const Columns<StoreBoxCfgItem>& ColumnList();
  int32_t m_Tier = 0;
  int32_t m_Quality = 0;
};

// Adds no data; the separate type is what gives bullets their own column mapping, message text and
// table.
class StoreBulletCfgItem : public StoreCfgItem {
 public:
  static constexpr MissText kMiss{"StoreBulletCfg Id ", " Non-Existent"};
  static const Columns<StoreBulletCfgItem>& ColumnList();
};

// Coin and gem packs share their columns.
class StorePackCfgItem : public StoreCfgItem {
 public:
  static const Columns<StorePackCfgItem>& ColumnList();
  std::string m_Name;
  int32_t m_Hot = 0;       // non-zero shows the hot badge
  int32_t m_Discount = 0;  // non-zero shows the discount badge with this number
};

// Has the same shape as the gem row, but stays a distinct type so that coin and gem tables cannot
// be mixed up.
class StoreCoinCfgItem : public StorePackCfgItem {
 public:
  static constexpr MissText kMiss{"StoreCoinCfg Id ", " Non-Existent"};
  static const Columns<StoreCoinCfgItem>& ColumnList();
};

class StoreGemCfgItem : public StorePackCfgItem {
 public:
  static constexpr MissText kMiss{"StoreGemCfg Id ", " Non-Existent"};
  static const Columns<StoreGemCfgItem>& ColumnList();
};

class StoreSpecialOfferCfgItem : public StoreCfgItem {
 public:
  static constexpr MissText kMiss{"StoreSpecialOfferCfg Id ", " Non-Existent"};
  static const Columns<StoreSpecialOfferCfgItem>& ColumnList();
  int32_t m_Type = 0;
  int32_t m_Free = 0;
  int32_t m_Tier = 0;
  int32_t m_Quality = 0;
  int32_t m_LimitBuyCnt = 0;
  float m_BuyIncRate = 0;
};

class DollarCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"DollarCfg Id ", " Non-Existent"};
  static const Columns<DollarCfgItem>& ColumnList();
  std::string m_Sku;
  // A float meant for display; GetSkuArray and the item lookups do not use it.
  float m_UISku = 0;  // the price shown after "$ "
  int32_t m_Used = 0;
  std::string m_UseDes;
  std::optional<ComItem> m_PurchaseItems_Com;  // absent for an empty cell
  void SetPurchaseItem(std::string_view cell);
};

class GiftPkgCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"GiftPkgCfg Id ", " Non-Existent"};
  static const Columns<GiftPkgCfgItem>& ColumnList();
  // Cell text for a pack without dependencies. SetRsDeps turns it into an empty list, not a list
  // holding the name "nil".
  static constexpr std::string_view rsDeps_nil = "nil";

  // The default argument lets the row be built without arguments, and explicit keeps a bare number
  // from turning into a row by conversion.
  explicit GiftPkgCfgItem(int32_t giftPkgType = 150) : m_GiftPkgType(giftPkgType) {}

  // Has no initializer here because the constructor always supplies the value.
  int32_t m_GiftPkgType;  // Item::ItemType of the pack kind
  int32_t m_Type = 0;     // Item::TrigPkgType for trigger packs
  int32_t m_UIType = 0;
  int32_t m_DiscountDesId = 0;
  int32_t m_TitlePId = 0;
  int32_t m_AdDesId = 0;
  int32_t m_TipDesId = 0;
  int32_t m_BtnType = 0;
  int32_t m_BtnIconId = 0;
  float m_OriginalCost = 0;
  int32_t m_Start = 0;
  // 64 bits wide, while m_Start and m_CD have 32; widen those before doing arithmetic that mixes
  // them.
  int64_t m_Duration = 0;
  // At 32 bits the longest possible value is 2,147,483,647 ms, a little under 25 days.
  int32_t m_CD = 0;  // milliseconds after the pack ends
  int32_t m_MaxShows = 0;
  int32_t m_MaxPurchase = 0;
  int32_t m_Priority = 0;
  int32_t m_Code = 0;
  int32_t m_NextId = 0;
  int32_t m_Valid = 0;
  int32_t m_PicId = 0;
  int32_t m_ShowType = 0;
  int32_t m_DlPriority = 0;
  std::string m_SaleParticleName;
  // Absent until its setter runs, and from then on present even when empty. The same holds for the
  // cost and dependency members below.
  std::optional<std::vector<ComItem>> m_RewardsList;
  std::optional<ComItem> m_CostItem;
  std::optional<std::vector<std::string>> m_RsDepsList;

  void SetRewards(std::string_view cell);
  void SetCost(std::string_view cell);
  void SetRsDeps(std::string_view cell);
};

// Each kind passes its number to the base constructor, so a new row carries its type before any
// column is read.
#define BRISVANE_GIFT_ROW(Row, type, prefix)                  \
  class Row : public GiftPkgCfgItem {                         \
   public:                                                    \
    static constexpr MissText kMiss{prefix, " Non-Existent"}; \
    static const Columns<Row>& ColumnList();                  \
    Row() : GiftPkgCfgItem(type) {}                           \
  };
// 150 is also the default of GiftPkgCfgItem, so a plain row and a trigger row start with the same
// type.
BRISVANE_GIFT_ROW(TriggerGiftPkgCfgItem, 150, "TriggerGiftPkgCfg Id ")
BRISVANE_GIFT_ROW(ComPmtGiftPkgCfgItem, 151, "ComPmtGiftPkgCfgItem Id ")
BRISVANE_GIFT_ROW(FestPmtGiftPkgCfgItem, 152, "FestPmtGiftPkgCfg Id ")
#undef BRISVANE_GIFT_ROW

using StoreBoxCfg = Table<StoreBoxCfgItem>;
using StoreBulletCfg = Table<StoreBulletCfgItem>;
using StoreCoinCfg = Table<StoreCoinCfgItem>;
using StoreGemCfg = Table<StoreGemCfgItem>;
using StoreSpecialOfferCfg = Table<StoreSpecialOfferCfgItem>;
using GiftPkgCfg = Table<GiftPkgCfgItem>;
using TriggerGiftPkgCfg = Table<TriggerGiftPkgCfgItem>;
using ComPmtGiftPkgCfg = Table<ComPmtGiftPkgCfgItem>;
using FestPmtGiftPkgCfg = Table<FestPmtGiftPkgCfgItem>;

class DollarCfg : public Table<DollarCfgItem> {
 public:
  // The offered products' skus, each followed by "#".
  std::string GetSkuArray() const;
  // The sku of the first product granting the same kind and id; empty when none does.
  std::string GetSkuByPurchaseItem(const ComItem& comItem) const;
  // Returns a copy of the item. The result is empty both for an unknown sku and for a known
  // product that grants nothing, so a caller cannot tell the two apart.
  std::optional<ComItem> GetPurchaseItemBySku(std::string_view sku) const;
};

}  // namespace brisvane
