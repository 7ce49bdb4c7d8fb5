/*
 * Fills the store's coin and gem cards, which differ only in how the price is found. Each setter
 * keeps its own copy of the row, writes the price label and then calls ShowPack for the name,
 * count, discount, hot mark and picture. A coin pack's price is the number in its price item,
 * while a gem pack's price item points to a row of the dollar table.
 */
#include "game/cards/card_store_pack.h"

#include <fmt/format.h>
#include <memory>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/store_rows.h"

namespace brisvane {

void CardStorePack::Describe(Class<CardStorePack>& c) {
  c.Bind("labName", &CardStorePack::labName, "NameFloor/Name")
      .Bind("sprGoodsIcon", &CardStorePack::sprGoodsIcon, "GoodsIcon")
      .Bind("sprQualityFloor", &CardStorePack::sprQualityFloor, "QualityFloor")
      .Field("labGoodsNum", &CardStorePack::labGoodsNum)
      .Bind("labPrices", &CardStorePack::labPrices, "btnBuy/BuyFloor/Price")
      .Bind("labDiscount", &CardStorePack::labDiscount, "Discount")
      .Bind("sprHot", &CardStorePack::sprHot, "Hot");
}

void CardStorePack::ShowPack(const StorePackCfgItem& pack) {
  // The table names its packs by text key; a name that is no key shows as it is stored.
  LanguageUtil::SetText(labName.Get(), pack.m_Name);
  // The count label is optional, so a card without one still shows the rest.
  if (labGoodsNum) labGoodsNum->SetText(std::to_string(pack.m_GoodsItem.m_Num));
  // A discount of 0 hides the label; 20 shows it with the text [0bccdd]+20%.
  labDiscount->SetEnabled(pack.m_Discount != 0);
  if (pack.m_Discount != 0) labDiscount->SetText(fmt::format("[0bccdd]+{}%", pack.m_Discount));
  sprHot->SetEnabled(pack.m_Hot != 0);
  const PictureCfg* pictures = Game_ConfigFileMgr().PictureCfg();
  // The picture comes last, so a missing table costs the card only its picture and not the texts
  // above.
  if (pictures == nullptr) return;
  if (CfgRow<PictureCfgItem> picture = (*pictures)[pack.m_IconId]) {
    sprGoodsIcon->SetSpriteName(picture->m_Name);
    sprGoodsIcon->MakePixelPerfect();
  }
}

void CardStoreCoin::SetStoreCoinID(const StoreCoinCfgItem& item) {
  // A copy of the row: the card outlives no table and no caller's record.
  CfgRow<StoreCoinCfgItem> row(std::make_shared<const StoreCoinCfgItem>(item));
  m_StoreCoinInfo = row;
  labPrices->SetText(std::to_string(row->m_PricesItem.m_Num));
  ShowPack(*row);
}

// The default format gives the shortest digits that identify the float, so 4.99 reads "$ 4.99"
// without trailing noise.
std::string CardStoreGem::DollarText(float price) { return fmt::format("$ {}", price); }

void CardStoreGem::SetStoreGemID(const StoreGemCfgItem& item) {
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  CfgRow<StoreGemCfgItem> row(std::make_shared<const StoreGemCfgItem>(item));
  m_StoreGemInfo = row;
  // Another kind of price keeps the label's own text.
  if (row->m_PricesItem.m_Type == static_cast<int32_t>(Item::ItemType::Dollar) &&
      tables.DollarCfg() != nullptr)
    if (CfgRow<DollarCfgItem> dollar = (*tables.DollarCfg())[row->m_PricesItem.m_Id])
      labPrices->SetText(DollarText(dollar->m_UISku));
  // Runs whether or not a dollar price was found, so the pack's other details do not depend on it.
  ShowPack(*row);
}

}  // namespace brisvane
