/*
 * Shows a bullet pack and runs its two buttons. SetStoreBulletID keeps the pack's row, and both
 * click handlers work from that row and do nothing without it. OnClickBuy passes the bullet's id
 * to the purchase dialog, while OnClickPurchase checks the price against the player's coins and
 * gems and then either requests the deal or reports the shortage. The owner can follow both
 * through the OnBuy and OnPurchase callbacks, which may be left empty.
 */
#include "game/cards/card_store_bullet.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/deal_mgr.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_data.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void CardStoreBullet::Describe(Class<CardStoreBullet>& c) {
  c.Bind("labName", &CardStoreBullet::labName, "NameFloor/Name")
      .Bind("sprGoodsIcon", &CardStoreBullet::sprGoodsIcon, "GoodsIcon")
      .Bind("sprQualityFloor", &CardStoreBullet::sprQualityFloor, "Card")
      .Bind("sprNameFloor", &CardStoreBullet::sprNameFloor, "NameFloor")
      .Bind("labGoodsNum", &CardStoreBullet::labGoodsNum, "GoodsNum")
      .Field("m_tBtnBuy", &CardStoreBullet::m_tBtnBuy)
      .Bind("m_tBtnPurchase", &CardStoreBullet::m_tBtnPurchase, "BtnPurchase")
      .Bind("sprMoneyGoldID", &CardStoreBullet::sprMoneyGoldID, "BtnPurchase/Face/MoneyID/Gold")
      .Bind("sprMooeyDiamondID", &CardStoreBullet::sprMooeyDiamondID,
            "BtnPurchase/Face/MoneyID/Diamond")
      .Bind("labMoneyNum", &CardStoreBullet::labMoneyNum, "BtnPurchase/Face/MoneyNum")
      .Action("OnClickBuy", &CardStoreBullet::OnClickBuy)
      .Action("OnClickPurchase", &CardStoreBullet::OnClickPurchase);
}

void CardStoreBullet::SetStoreBulletID(const StoreBulletCfgItem& item) {
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  // The row is found again by id rather than kept from the caller's reference, so the card does
  // not depend on how long that argument lives.
  m_storeBulletInfo = (*tables.StoreBulletCfg())[item.m_Id];
  if (!m_storeBulletInfo) return;
  const StoreBulletCfgItem& pack = *m_storeBulletInfo;
  if (pack.m_PricesItem.m_Type == static_cast<int32_t>(Item::ItemType::Currency)) {
    // Among currencies, id 0 means coins and any other id shows the diamond sign. Both signs are
    // set each time, so a refilled card does not keep the old one.
    const bool coins = pack.m_PricesItem.m_Id == 0;
    sprMoneyGoldID->GetNode().SetActive(coins);
    sprMooeyDiamondID->GetNode().SetActive(!coins);
    labMoneyNum->SetText(std::to_string(pack.m_PricesItem.m_Num));
  }
  // Written before the bullet is looked up, so the count and the price appear even when the bullet
  // has no row.
  labGoodsNum->SetText(fmt::format("x{}", pack.m_GoodsItem.m_Num));
  CfgRow<BulletCfgItem> bullet = (*tables.BulletCfg())[pack.m_GoodsItem.m_Id];
  if (!bullet) return;
  LanguageUtil::SetText(labName.Get(), bullet->m_Name);
  if (CfgRow<PictureCfgItem> picture = (*tables.PictureCfg())[bullet->m_IconId]) {
    sprGoodsIcon->SetSpriteName(picture->m_Name);
    sprGoodsIcon->MakePixelPerfect();
  }
  sprGoodsIcon->GetNode().SetLocalEulerAngles(CardItemUtil::Offset_Angle_Asset_Bullet);
  const size_t q = static_cast<size_t>(QualityIndex(bullet->m_Quality));
  sprQualityFloor->SetSpriteName(strQualityName[q]);
  sprNameFloor->SetSpriteName(strQualityNameFloor[q]);
}

void CardStoreBullet::OnClickBuy() {
  if (!m_storeBulletInfo) return;
  // This is the id of the bullet inside the pack, not of the pack, because the dialog opens on a
  // bullet.
  Game_InteractData().SetPurchase_BulletId(m_storeBulletInfo->m_GoodsItem.m_Id);
  UIBulletPurchaseCom::POPOVERMODE = UIBulletPurchaseCom::PopoverMode::Store;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UIBulletPurchaseCom))
    mgr->EnablePanel(UIPanelType::UIBulletPurchaseCom, UIPanelMode::SubPanel_Cache);
  // Runs on each click with a pack held, even if the dialog already existed and was not enabled
  // again.
  if (OnBuy) OnBuy();
}

void CardStoreBullet::OnClickPurchase() {
  if (!m_storeBulletInfo) return;
  const StoreBulletCfgItem& pack = *m_storeBulletInfo;
  const PlayerData& player = Game_PlayerData();
  const State::ConsumeResult result =
      WeaponRules::Afford(&pack.m_PricesItem, player.coin(), player.gem());
  // The listener hears every outcome, Error included, before a request is prepared or a shortage
  // is shown.
  if (OnPurchase) OnPurchase(this, result);
  if (result == State::ConsumeResult::OK) {
    // One pack is requested by its own row id with the StoreBullet type, so the bullet count
    // inside the pack does not enter into the request.
    Mgr::DealMgr::PrepareBuyItemRequest(static_cast<int32_t>(Item::ItemType::StoreBullet),
                                        pack.m_Id, 1);
  } else if (result != State::ConsumeResult::Error) {
    if (SceneNameUtil::IsMianUI()) {
      UICurrencyNotEnough::Show(result, State::PayReasone::pay_reason_buy_bullet);
    } else if (UINotify* notify = UINotify::Instance()) {
      notify->EnableConsumeResult(result);
    }
  }
  // Reached after every outcome, so the store manager is told of clicks that bought nothing too.
  Mgr::StoreMgr::Instance().OnClickBullet(pack.m_Id);
}

}  // namespace brisvane
