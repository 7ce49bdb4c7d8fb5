/*
 * Fills a special-offer card from the player's offer and its table row, and turns its two buttons
 * into pop-overs, requests and notices. Setting an offer stores that pair and picks a look by the
 * kind of goods; the click handlers work from the stored pair and do nothing while either half is
 * absent. Buy notes the offer's local id in the shared interact data before a pop-over opens.
 * Purchase asks WeaponRules whether the player's coins and gems cover the price before a request
 * goes out through DealMgr.
 */
#include "game/cards/card_store_special_offer.h"

#include <fmt/format.h>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/model/interact_data.h"
#include "game/model/managers/deal_mgr.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

using UserItem::StoreSpecialOfferItem;

namespace {

// Leaves a panel that already exists as it is. The callers set the panel's static mode first, so
// the mode changes even when nothing is opened here.
void OpenUnlessOpen(UIPanelType type) {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(type))
    mgr->EnablePanel(type, UIPanelMode::SubPanel_Cache);
}

// Tolerates an unbound node, since a layout may carry just some of the buttons.
void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// The strings are the names the members are registered under. They are independent of the C++
// names, so renaming a member does not rename its entry.
void CardStoreSpecialOffer::Describe(Class<CardStoreSpecialOffer>& c) {
  c.Base<CardCommonView>()
      .Field("m_tBtnPurchase", &CardStoreSpecialOffer::m_tBtnPurchase)
      .Field("m_tBtnBuy", &CardStoreSpecialOffer::m_tBtnBuy)
      .Field("m_tBought", &CardStoreSpecialOffer::m_tBought)
      .Field("sprMoneyGoldID", &CardStoreSpecialOffer::sprMoneyGoldID)
      .Field("sprMooeyDiamondID", &CardStoreSpecialOffer::sprMooeyDiamondID)
      .Field("labMoneyNum", &CardStoreSpecialOffer::labMoneyNum)
      .Field("labBuy", &CardStoreSpecialOffer::labBuy)
      .Action("OnClickBuy", &CardStoreSpecialOffer::OnClickBuy)
      .Action("OnClickPurchase", &CardStoreSpecialOffer::OnClickPurchase);
}

// The local id finds the offer, and the id inside its m_ComItem finds the row; the two ids are not
// interchangeable. The offer pointer refers to the player's own record rather than a copy, so it
// must not be kept across an update.
std::pair<const StoreSpecialOfferItem*, CfgRow<StoreSpecialOfferCfgItem>>
CardStoreSpecialOffer::OfferAt(int32_t localId) {
  const StoreSpecialOfferItem* offer = Game_PlayerAssetData().GetStoreSpecialOfferState(localId);
  const StoreSpecialOfferCfg* rows = Game_ConfigFileMgr().StoreSpecialOfferCfg();
  if (offer == nullptr || !offer->m_ComItem || rows == nullptr) return {};
  CfgRow<StoreSpecialOfferCfgItem> row = (*rows)[offer->m_ComItem->m_Id];
  if (!row) return {};
  return {offer, row};
}

void CardStoreSpecialOffer::SetStoreSpecialOfferID(const StoreSpecialOfferItem& item) {
  SetStoreSpecialOfferID(&item);
}

// Fills the whole card. A null offer, or one without its item, is logged and leaves the card
// showing what it had.
void CardStoreSpecialOffer::SetStoreSpecialOfferID(const StoreSpecialOfferItem* item) {
  if (item == nullptr || !item->m_ComItem) {
    Log::Error("userStoreSpecialOfferInfo is null!!!");
    return;
  }
  // The copy is taken before the row is looked up. If the row is missing the card keeps the new
  // offer with an empty row, which is enough to make both click handlers return early.
  m_UserStoreSpecialOfferInfo = *item;
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  m_StoreSpecialOfferInfo = tables.StoreSpecialOfferCfg() != nullptr
                                ? (*tables.StoreSpecialOfferCfg())[item->m_ComItem->m_Id]
                                : CfgRow<StoreSpecialOfferCfgItem>();
  if (!m_StoreSpecialOfferInfo) return;
  const StoreSpecialOfferCfgItem& row = *m_StoreSpecialOfferInfo;
  // With a limit of 1, a count of 0 shows the Buy button and a count of 1 shows the bought mark. A
  // limit of 0 reads as sold out from the start.
  const bool soldOut = item->m_BuyCount >= row.m_LimitBuyCnt;
  Show(m_tBtnBuy, !soldOut);
  Show(m_tBought, soldOut);
  // The price is the player's own, which may differ from the row's.
  if (m_tBtnPurchase && item->m_PricesItem &&
      item->m_PricesItem->m_Type == static_cast<int32_t>(Item::ItemType::Currency)) {
    // Currency id 0 is coins; any other id shows the gem icon.
    const bool coins = item->m_PricesItem->m_Id == 0;
    if (sprMoneyGoldID) sprMoneyGoldID->GetNode().SetActive(coins);
    if (sprMooeyDiamondID) sprMooeyDiamondID->GetNode().SetActive(!coins);
    if (labMoneyNum) labMoneyNum->SetText(std::to_string(item->m_PricesItem->m_Num));
  }
  // The row's count and icon go in before the switch, because the coin gift below overwrites both
  // with its own.
  if (labGoodsNum) labGoodsNum->SetText(fmt::format("x{}", row.m_GoodsItem.m_Num));
  SetIcon(atlasAssert(), row.m_IconId);
  const int32_t goods = row.m_GoodsItem.m_Type;
  // SetGun, SetBullet and SetPart are virtual, so these calls reach the overrides below, which add
  // the captions before the shared look. Goods whose table or row is absent keep the icon and
  // count set above.
  switch (static_cast<Item::ItemType>(goods)) {
    case Item::ItemType::Currency:
      if (row.m_GoodsItem.m_Id == 0) SetCurrency_StoreSpecialOffer(*item);
      break;
    case Item::ItemType::Gun:
      if (tables.GunCfg() != nullptr)
        if (CfgRow<GunCfgItem> gun = (*tables.GunCfg())[row.m_GoodsItem.m_Id]) SetGun(*gun);
      break;
    case Item::ItemType::Bullet:
      if (tables.BulletCfg() != nullptr)
        if (CfgRow<BulletCfgItem> bullet = (*tables.BulletCfg())[row.m_GoodsItem.m_Id])
          SetBullet(*bullet);
      break;
    case Item::ItemType::Sight:
    case Item::ItemType::SupportPlate:
    case Item::ItemType::Handle:
    case Item::ItemType::Muzzle:
      if (tables.PartCfg() != nullptr)
        if (CfgRow<PartCfgItem> part = (*tables.PartCfg())[row.m_GoodsItem.m_Id]) SetPart(*part);
      break;
    default: break;
  }
  // The coin gift sizes its icon itself, after choosing its sprite.
  if (goods != static_cast<int32_t>(Item::ItemType::Currency) && sprGoodsIcon)
    sprGoodsIcon->MakePixelPerfect();
}

// The buy caption is written only when the Buy button is bound, since the label belongs with it.
// Both arguments are language keys, not finished text.
void CardStoreSpecialOffer::SetCaptions(const char* buy, const char* bought) {
  if (m_tBtnBuy) LanguageUtil::SetText(labBuy.Get(), buy);
  SetText(m_tBought.Get(), bought);
}

void CardStoreSpecialOffer::SetGun(const GunCfgItem& gunInfo) {
  SetCaptions("BT_Buy", "BT_Bought");
  CardCommonView::SetGun(gunInfo);
}

void CardStoreSpecialOffer::SetBullet(const BulletCfgItem& bulletInfo) {
  SetCaptions("BT_Buy", "BT_Bought");
  CardCommonView::SetBullet(bulletInfo);
}

void CardStoreSpecialOffer::SetPart(const PartCfgItem& partInfo) {
  SetCaptions("BT_Buy", "BT_Bought");
  CardCommonView::SetPart(partInfo);
}

// A gift of coins: free, collected rather than bought, in the amount the player is given.
void CardStoreSpecialOffer::SetCurrency_StoreSpecialOffer(const StoreSpecialOfferItem& item) {
  // An exception in here is logged and goes no further, so the caller finishes normally and the
  // card keeps whatever was set up to that point.
  try {
    if (tCardGrade) tCardGrade->SetActive(false);
    if (labFreeAndNew) {
      labFreeAndNew->GetNode().SetActive(true);
      labFreeAndNew->GetNode().SetLocalScale(glm::vec3(1));
      LanguageUtil::SetText(labFreeAndNew.Get(), "Topic_Free");
      TextColorUtil::SetTextColor(labFreeAndNew.Get(),
                                  TextColorUtil::TextColorNoShadowType::Free_Yellow);
    }
    // The amount is the player's own and may differ from the row's count written earlier. The
    // caller has already checked m_ComItem.
    const int64_t amount = item.m_ComItem->m_Num;
    if (sprGoodsIcon) sprGoodsIcon->SetAtlas(atlasStore());
    LanguageUtil::SetText(labName.Get(), "Topic_Coin");
    if (labGoodsNum) labGoodsNum->SetText(fmt::format("x{}", amount));
    SetCaptions("Bt_Collect", "BT_Collected");
    if (sprGoodsIcon) {
      // The amount decides the sprite name. The atlas was switched above so that the name is
      // looked up in the store's atlas, and the pixel-perfect sizing follows so that it fits the
      // new sprite.
      sprGoodsIcon->SetSpriteName(GetStrGoldName(amount));
      sprGoodsIcon->GetNode().SetLocalPosition({0, 10, 0});
      sprGoodsIcon->GetNode().SetLocalEulerAngles(CardItemUtil::Offset_Angle_Currency_Gold);
      sprGoodsIcon->MakePixelPerfect();
    }
    if (sprQualityFloor) sprQualityFloor->SetSpriteName(strQualityCoinName);
    if (sprNameFloor) sprNameFloor->SetSpriteName(strQualityCoinNameFloor);
  } catch (const std::exception& failure) {
    Log::Error("CardStoreSpecialOffer coin gift: {}", failure.what());
  }
}

void CardStoreSpecialOffer::OnClickBuy() {
  if (!m_UserStoreSpecialOfferInfo || !m_StoreSpecialOfferInfo) return;
  const StoreSpecialOfferCfgItem& row = *m_StoreSpecialOfferInfo;
  // Recorded before any panel opens, so the chosen offer is already in the shared data when the
  // pop-over appears.
  Game_InteractData().SetPurchase_UserStoreSpecialOfferId(m_UserStoreSpecialOfferInfo->m_LocalId);
  const int32_t goods = row.m_GoodsItem.m_Type;
  // This range relies on the order of the enum: weapons and their parts must lie from Gun through
  // Muzzle. Bullet is tested second, so a Bullet value inside the range would never reach its own
  // branch.
  if (goods >= static_cast<int32_t>(Item::ItemType::Gun) &&
      goods <= static_cast<int32_t>(Item::ItemType::Muzzle)) {
    UIWeaponPopover1::SetPopoverMode(UIWeaponPopover1::PopoverMode::Purchase);
    OpenUnlessOpen(UIPanelType::UIWeaponPopover1);
  } else if (goods == static_cast<int32_t>(Item::ItemType::Bullet)) {
    UIBulletBase::SetPopoverMode(UIBulletBase::PopoverMode::Purchase);
    OpenUnlessOpen(UIPanelType::UIBulletBase);
  } else if (goods == static_cast<int32_t>(Item::ItemType::Currency)) {
    Log::Info("StoreSpecialOffer Purchase");  // a coin gift is collected without a dialog
    Mgr::DealMgr::PrepareBuyItemRequest(static_cast<int32_t>(Item::ItemType::StoreSpecialOffer),
                                        row.m_Id, 1);
  }
  // Points the notify panel's currency effect at this card's icon, whatever the goods are.
  if (UINotify* notify = UINotify::Instance(); notify != nullptr && sprGoodsIcon)
    notify->m_TOriginCurrenryParticle = Ref<Node>(&sprGoodsIcon->GetNode());
  Mgr::StoreMgr::Instance().OnDailyDaily(row.m_Id);
}

void CardStoreSpecialOffer::OnClickPurchase() {
  Log::Info("StoreSpecialOffer Purchase");
  if (!m_UserStoreSpecialOfferInfo || !m_StoreSpecialOfferInfo) return;
  const StoreSpecialOfferItem& offer = *m_UserStoreSpecialOfferInfo;
  const StoreSpecialOfferCfgItem& row = *m_StoreSpecialOfferInfo;
  const PlayerData& player = Game_PlayerData();
  // A price in anything but a currency is an error, not a free purchase.
  const State::ConsumeResult result = WeaponRules::Afford(
      offer.m_PricesItem ? &*offer.m_PricesItem : nullptr, player.coin(), player.gem());
  // The listener runs before the switch, so it hears of shortages and errors as well as successes,
  // and hears of a success before the request is prepared.
  if (OnPurchase) OnPurchase(this, offer, row, result);
  switch (result) {
    case State::ConsumeResult::OK:
      // The request names the row and a count of 1. It carries no price, so the check above
      // decides just whether to ask.
      Mgr::DealMgr::PrepareBuyItemRequest(static_cast<int32_t>(Item::ItemType::StoreSpecialOffer),
                                          row.m_Id, 1);
      break;
    case State::ConsumeResult::ShortageDiamond:
    case State::ConsumeResult::ShortageGold:
      Log::Info("{}", EnumName(result));
      // The result goes along to the dialog, which is how it can tell a coin shortage from a gem
      // shortage.
      UICurrencyNotEnough::Show(result, State::PayReasone::pay_reason_buy_coin_specialoffer);
      break;
    default: Log::Error("Purchase StoreBoxCfgItem {} error!!!", row.m_Id); break;
  }
}

}  // namespace brisvane
