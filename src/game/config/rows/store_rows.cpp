/*
 * Maps the columns of the store, product and gift pack tables to row members, and answers sku
 * lookups over the product rows. Each ColumnList builds its mapping once in a function-local
 * static and returns that same object afterwards; derived rows begin with their base's mapping
 * through Inherit. Simple cells go straight into members, compound ones through a Set method. Bad
 * text is treated differently by row: a failed parse of goods, prices or a purchase item leaves
 * the setter as an exception, while a bad gift reward is logged and the row keeps what it has.
 */
#include "game/config/rows/store_rows.h"

#include "engine/core/convert.h"
#include "game/frame/dev/debugger_util.h"

namespace brisvane {

const Columns<StoreCfgItem>& StoreCfgItem::ColumnList() {
  using R = StoreCfgItem;
  // m_Goods_NumRandom is a column of its own, yet SetGoods can write the same member. If a table
  // supplies both, the value applied later stands.
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_IconId", &R::m_IconId)
                                        .Field("m_Goods_NumRandom", &R::m_Goods_NumRandom)
                                        .Column("m_Goods", &R::SetGoods)
                                        .Column("m_Prices", &R::SetPrices);
  return columns;
}

// Neither catches: a bad goods or price cell fails the table.
void StoreCfgItem::SetGoods(std::string_view cell) {
  // The cell is read twice: first as a triple for the item, then in parts to look for an optional
  // fourth value.
  m_GoodsItem = ParseTriple(cell);
  std::vector<std::string_view> parts = SplitParts(cell);
  // A cell of four parts ending in 5 stores 5. With three parts the member is left alone, so a
  // value from its own column, or the default 0, survives.
  if (parts.size() > 3) m_Goods_NumRandom = ParseInt(parts[3]);
}

void StoreCfgItem::SetPrices(std::string_view cell) { m_PricesItem = ParseTriple(cell); }

const Columns<StoreBoxCfgItem>& StoreBoxCfgItem::ColumnList() {
  using R = StoreBoxCfgItem;
  // Inherit brings in the id, icon, goods and price columns together with their setters, so a
  // column added to StoreCfgItem reaches all the shop rows below as well.
  static const Columns<R> columns = Columns<R>()
                                        .Inherit(StoreCfgItem::ColumnList())
                                        .Field("m_Tier", &R::m_Tier)
                                        .Field("m_Quality", &R::m_Quality);
  return columns;
}

const Columns<StoreBulletCfgItem>& StoreBulletCfgItem::ColumnList() {
  // Bullets add no columns, but Columns is typed by row class, so the row still needs a mapping of
  // its own.
  static const Columns<StoreBulletCfgItem> columns =
      Columns<StoreBulletCfgItem>().Inherit(StoreCfgItem::ColumnList());
  return columns;
}

const Columns<StorePackCfgItem>& StorePackCfgItem::ColumnList() {
  using R = StorePackCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Inherit(StoreCfgItem::ColumnList())
                                        .Field("m_Name", &R::m_Name)
                                        .Field("m_Hot", &R::m_Hot)
                                        .Field("m_Discount", &R::m_Discount);
  return columns;
}

const Columns<StoreCoinCfgItem>& StoreCoinCfgItem::ColumnList() {
  // Inherits from the pack row, whose mapping already contains the StoreCfgItem columns;
  // inheriting from both would name those columns twice.
  static const Columns<StoreCoinCfgItem> columns =
      Columns<StoreCoinCfgItem>().Inherit(StorePackCfgItem::ColumnList());
  return columns;
}

const Columns<StoreGemCfgItem>& StoreGemCfgItem::ColumnList() {
  static const Columns<StoreGemCfgItem> columns =
      Columns<StoreGemCfgItem>().Inherit(StorePackCfgItem::ColumnList());
  return columns;
}

const Columns<StoreSpecialOfferCfgItem>& StoreSpecialOfferCfgItem::ColumnList() {
  using R = StoreSpecialOfferCfgItem;
  // m_Tier and m_Quality are this row's own members, unrelated to the ones in StoreBoxCfgItem, so
  // a change to one row's columns does not carry over to the other.
  static const Columns<R> columns = Columns<R>()
                                        .Inherit(StoreCfgItem::ColumnList())
                                        .Field("m_Type", &R::m_Type)
                                        .Field("m_Free", &R::m_Free)
                                        .Field("m_Tier", &R::m_Tier)
                                        .Field("m_Quality", &R::m_Quality)
                                        .Field("m_LimitBuyCnt", &R::m_LimitBuyCnt)
                                        .Field("m_BuyIncRate", &R::m_BuyIncRate);
  return columns;
}

const Columns<DollarCfgItem>& DollarCfgItem::ColumnList() {
  using R = DollarCfgItem;
  // The column is called m_PurchaseItem while the member behind it is m_PurchaseItems_Com;
  // renaming the member must leave the column text as it is.
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Sku", &R::m_Sku)
                                        .Field("m_UISku", &R::m_UISku)
                                        .Field("m_Used", &R::m_Used)
                                        .Field("m_UseDes", &R::m_UseDes)
                                        .Column("m_PurchaseItem", &R::SetPurchaseItem);
  return columns;
}

void DollarCfgItem::SetPurchaseItem(std::string_view cell) {
  // Leaving the optional unset marks a product that grants no item, and GetSkuByPurchaseItem then
  // passes over the row.
  if (cell.empty()) return;
  m_PurchaseItems_Com = ParseTriple(cell);
}

const Columns<GiftPkgCfgItem>& GiftPkgCfgItem::ColumnList() {
  using R = GiftPkgCfgItem;
  // m_GiftPkgType already has a value from the constructor; a cell in this column replaces it.
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_GiftPkgType", &R::m_GiftPkgType)
                                        .Field("m_Type", &R::m_Type)
                                        .Field("m_UIType", &R::m_UIType)
                                        .Field("m_DiscountDesId", &R::m_DiscountDesId)
                                        .Field("m_TitlePId", &R::m_TitlePId)
                                        .Field("m_AdDesId", &R::m_AdDesId)
                                        .Field("m_TipDesId", &R::m_TipDesId)
                                        .Field("m_BtnType", &R::m_BtnType)
                                        .Field("m_BtnIconId", &R::m_BtnIconId)
                                        .Field("m_OriginalCost", &R::m_OriginalCost)
                                        .Field("m_Start", &R::m_Start)
                                        .Field("m_Duration", &R::m_Duration)
                                        .Field("m_CD", &R::m_CD)
                                        .Field("m_MaxShows", &R::m_MaxShows)
                                        .Field("m_MaxPurchase", &R::m_MaxPurchase)
                                        .Field("m_Priority", &R::m_Priority)
                                        .Field("m_Code", &R::m_Code)
                                        .Field("m_NextId", &R::m_NextId)
                                        .Field("m_Valid", &R::m_Valid)
                                        .Field("m_PicId", &R::m_PicId)
                                        .Field("m_ShowType", &R::m_ShowType)
                                        .Field("m_DlPriority", &R::m_DlPriority)
                                        .Field("m_SaleParticleName", &R::m_SaleParticleName)
                                        .Column("m_Rewards", &R::SetRewards)
                                        .Column("m_Cost", &R::SetCost)
                                        .Column("m_RsDeps", &R::SetRsDeps);
  return columns;
}

void GiftPkgCfgItem::SetRewards(std::string_view cell) {
  // Created before parsing, so once this setter has run the list exists, even if the cell gave
  // nothing or failed on its first piece.
  if (!m_RewardsList) m_RewardsList.emplace();
  try {
    // Rewards are appended one at a time. If the second of three pieces is bad, the first stays in
    // the list and the third is never read.
    for (const std::string& piece : SplitItems(cell)) m_RewardsList->push_back(ParseTriple(piece));
  } catch (const std::exception& e) {
    // The message uses m_Id as it stands at this moment, so it names the right row only if the id
    // was set before this column.
    DebuggerUtil::LogError("GiftPkgCfgItem m_Rewards " + std::to_string(m_Id) + " error" +
                           e.what());
  }
}

void GiftPkgCfgItem::SetCost(std::string_view cell) {
  // The item is created first because FillTriple writes into an existing one; the cost is
  // therefore present after this call whatever the cell held.
  if (!m_CostItem) m_CostItem.emplace();
  FillTriple(cell, *m_CostItem, "GiftPkgCfgItem m_Cost ", m_Id);
}

void GiftPkgCfgItem::SetRsDeps(std::string_view cell) {
  if (!m_RsDepsList) m_RsDepsList.emplace();
  // Both spellings of "no dependencies" leave a list that is present but empty. The match is
  // exact, so "NIL" would be taken as a name.
  if (cell.empty() || cell == rsDeps_nil) return;
  std::vector<std::string> names = *StrSplit(cell, valThreeSP);
  // The names belong to the local vector, so their strings can be moved out instead of copied.
  for (std::string& name : names) m_RsDepsList->push_back(std::move(name));
}

// The pack kinds add no columns to the base row. Each expansion has its own static, giving every
// kind a separate mapping of the right type.
#define BRISVANE_GIFT_COLUMNS(Row)                                                            \
  const Columns<Row>& Row::ColumnList() {                                                     \
    static const Columns<Row> columns = Columns<Row>().Inherit(GiftPkgCfgItem::ColumnList()); \
    return columns;                                                                           \
  }
BRISVANE_GIFT_COLUMNS(TriggerGiftPkgCfgItem)
BRISVANE_GIFT_COLUMNS(ComPmtGiftPkgCfgItem)
BRISVANE_GIFT_COLUMNS(FestPmtGiftPkgCfgItem)
#undef BRISVANE_GIFT_COLUMNS

std::string DollarCfg::GetSkuArray() const {
  std::string skus;
  for (const auto& [id, row] : dict) {
    // Only the exact value 1 counts as offered. Rows with skus a, b and c marked 1, 0 and 1 give
    // "a#c#", in the order of dict; with no offered row the result is empty.
    if (row->m_Used == 1) skus += row->m_Sku + "#";
  }
  return skus;
}

// Looks through all products without testing m_Used, so a product left out of GetSkuArray can
// still be found here.
std::string DollarCfg::GetSkuByPurchaseItem(const ComItem& comItem) const {
  auto row = First([&](const DollarCfgItem& r) {
    // The presence test has to come first, since it keeps the dereferences after it from touching
    // an unset optional. The amount is not compared: packs of 100 and 500 of the same item both
    // match, and the first one found is used.
    return r.m_PurchaseItems_Com && r.m_PurchaseItems_Com->m_Type == comItem.m_Type &&
           r.m_PurchaseItems_Com->m_Id == comItem.m_Id;
  });
  return row ? row->m_Sku : "";
}

std::optional<ComItem> DollarCfg::GetPurchaseItemBySku(std::string_view sku) const {
  // The comparison is exact and case-sensitive, and m_Used plays no part in it.
  auto row = First([&](const DollarCfgItem& r) { return r.m_Sku == sku; });
  return row ? row->m_PurchaseItems_Com : std::nullopt;
}

}  // namespace brisvane
