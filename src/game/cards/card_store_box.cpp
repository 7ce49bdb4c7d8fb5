/*
 * Fills a crate card from a player's offer and hands the offer on when Buy is clicked. The offer
 * leads to the crate by two lookups: its item id finds the store row, and that row's goods id
 * finds the crate row with the name, picture, quality and tier. The stored offer links the two
 * halves, since OnClickBuy does nothing until SetStoreBoxID has kept one.
 */
#include "game/cards/card_store_box.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/model/interact_data.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void CardStoreBox::Describe(Class<CardStoreBox>& c) {
  c.Bind("labName", &CardStoreBox::labName, "NameFloor/Name")
      .Bind("sprGoodsIcon", &CardStoreBox::sprGoodsIcon, "GoodsIcon")
      .Bind("sprQualityFloor", &CardStoreBox::sprQualityFloor, "Card")
      .Bind("sprNameFloor", &CardStoreBox::sprNameFloor, "NameFloor")
      .Bind("labTierNum", &CardStoreBox::labTierNum, "TierNum")
      .Field("m_tBtnBuy", &CardStoreBox::m_tBtnBuy)
      .Field("m_tBought", &CardStoreBox::m_tBought)
      .Action("OnClickBuy", &CardStoreBox::OnClickBuy);
}

void CardStoreBox::SetStoreBoxID(const UserItem::StoreSpecialOfferItem& item) {
  SetStoreBoxID(&item);
}

void CardStoreBox::SetStoreBoxID(const UserItem::StoreSpecialOfferItem* item) {
  if (item == nullptr || !item->m_ComItem) {
    Log::Info("StoreSpecialOfferItem is null");
    return;
  }
  // Copied before the lookups, so the offer is held even when a table or row is missing; the
  // widgets then stay as they were.
  m_UserStoreBoxInfo = *item;
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  m_StoreBoxCfgInfo = tables.StoreBoxCfg() != nullptr
                          ? (*tables.StoreBoxCfg())[item->m_ComItem->m_Id]
                          : CfgRow<StoreBoxCfgItem>();
  if (!m_StoreBoxCfgInfo || tables.BoxCfg() == nullptr) return;
  CfgRow<BoxCfgItem> box = (*tables.BoxCfg())[m_StoreBoxCfgInfo->m_GoodsItem.m_Id];
  if (!box) return;
  LanguageUtil::SetText(labName.Get(), box->m_Name);
  if (tables.PictureCfg() != nullptr)
    if (CfgRow<PictureCfgItem> picture = (*tables.PictureCfg())[box->m_IconId]) {
      sprGoodsIcon->SetSpriteName(picture->m_Name);
      sprGoodsIcon->MakePixelPerfect();
    }
  // A quality out of the table's range takes its nearest face rather than reading past it.
  const size_t q = static_cast<size_t>(QualityIndex(box->m_Quality));
  sprQualityFloor->SetSpriteName(strQualityName[q]);
  sprNameFloor->SetSpriteName(strQualityNameFloor[q]);
  // Looked up while the shared text is still empty; later cards reuse it.
  if (Text_Topic_Tour.empty()) Text_Topic_Tour = LanguageUtil::GetValue("Topic_Tour");
  // Tiers are stored from 0 and shown from 1, so m_Tier 2 appears as 3 after the topic text.
  labTierNum->SetText(fmt::format("{} {}", Text_Topic_Tour, box->m_Tier + 1));
  if (m_tBought) m_tBought->SetActive(false);
  if (m_tBtnBuy) m_tBtnBuy->SetActive(true);
}

void CardStoreBox::OnClickBuy() {
  if (!m_UserStoreBoxInfo) return;
  // The offer's id and the dialog's mode are both set before the panel is enabled, so they are in
  // place when it opens. If the panel already exists they are still updated, but it is not enabled
  // again.
  Game_InteractData().SetPurchase_UserStoreBoxId(m_UserStoreBoxInfo->m_LocalId);
  // The crate dialog makes the purchase.
  UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::Purchase);
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UICrateInfo))
    mgr->EnablePanel(UIPanelType::UICrateInfo, UIPanelMode::SubPanel_Cache);
}

}  // namespace brisvane
