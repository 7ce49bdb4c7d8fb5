/*
 * These dialogs copy what other screens left in the shared interact data and the static popover
 * modes into cards, a bullet information block and a title. A showing takes its mode once, and the
 * later value and language updates follow that copy. Rows are looked up afresh by id through two
 * small helpers that give an empty row when something is absent, so callers test the row before
 * reading it. The out-of-bullets dialog instead keeps the row it found at initialisation, and its
 * confirm button either requests the purchase of one pack or opens the arsenal.
 */
#include "game/panels/arsenal/ui_bullet_panels.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/card_store_bullet.h"
#include "game/cards/card_store_special_offer.h"
#include "game/cards/weapon/card_weapon_popover.h"
#include "game/cards/weapon/weapon_info.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/store_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/managers/deal_mgr.h"
#include "game/model/player_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

// An empty row comes back both when the bullet table is not there and when the table gives none
// for the id, so callers need a single test for the two cases.
CfgRow<BulletCfgItem> BulletRow(int32_t id) {
  const BulletCfg* bullets = GameData::Instance().ConfigFileMgr().BulletCfg();
  return bullets != nullptr ? (*bullets)[id] : CfgRow<BulletCfgItem>();
}

// The store pack of a bullet's list at k, or none when the list is shorter.
CfgRow<StoreBulletCfgItem> PackOf(const BulletCfgItem& bullet, size_t k) {
  // The missing list is tested before its size is read. With two packs in the list, k = 0 and 1
  // reach the lookup and k = 2 returns an empty row.
  if (!bullet.StoreIdList || k >= bullet.StoreIdList->size()) return {};
  const StoreBulletCfg* packs = GameData::Instance().ConfigFileMgr().StoreBulletCfg();
  return packs != nullptr ? (*packs)[(*bullet.StoreIdList)[k].m_Id] : CfgRow<StoreBulletCfgItem>();
}

// Takes nodes that a layout may leave unbound, such as those bound with Field rather than
// Required.
void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// ---- one bullet

void UIBulletBase::Describe(Class<UIBulletBase>& c) {
  // The Required members are used below without a null check; the two optional nodes are reached
  // only through Show, which tolerates their absence.
  c.Base<UIDialog>()
      .Required("cardStoreSpecialOffer", &UIBulletBase::cardStoreSpecialOffer)
      .Required("cardWeaponPopover", &UIBulletBase::cardWeaponPopover)
      .Required("weaponInfo", &UIBulletBase::weaponInfo)
      .Required("labTitle", &UIBulletBase::labTitle)
      .Required("tCell1", &UIBulletBase::tCell1)
      .Field("tSelect", &UIBulletBase::tSelect)
      .Field("tBtnPurchase", &UIBulletBase::tBtnPurchase);
}

void UIBulletBase::PanelOnEnable() {
  // Each showing reads the mode its opener set.
  mode_ = POPOVER_MODE;
  // The layout position is read on the first showing only. The end of this method may move the
  // cell to zero, and reading it again later would take that zero for the original place.
  if (!placed_) {
    cell1Position_ = tCell1->LocalPosition();
    placed_ = true;
  }
  CardWeaponPopover& card = *cardWeaponPopover;
  card.onSelect = [this] { UIDialog::OnEscapeKeyPressed(); };
  CardStoreSpecialOffer& offerCard = *cardStoreSpecialOffer;
  offerCard.OnPurchase = [this](CardStoreSpecialOffer*,
                                const UserItem::StoreSpecialOfferItem& offer,
                                const StoreSpecialOfferCfgItem& row, State::ConsumeResult result) {
    OnClickPurchase(offer, row, result);
  };
  const bool arsenal = mode_ == PopoverMode::ArsenalInfo;
  Show(tSelect, arsenal);
  Show(tBtnPurchase, mode_ == PopoverMode::Purchase);
  // Both cards start hidden, and a branch below turns one on only once it has something to fill it
  // with, so nothing from an earlier showing stays visible.
  card.GetNode().SetActive(false);
  offerCard.GetNode().SetActive(false);
  // Stays -1 when an offer is gone or there is no content to show; the information block is still
  // told, so it does not keep the previous bullet.
  int32_t bulletId = -1;
  if (arsenal) {
    bulletId = Game_InteractData().m_SelectedWeaponItem().m_Bullet.m_Id;
    if (CfgRow<BulletCfgItem> bullet = BulletRow(bulletId)) {
      card.GetNode().SetActive(true);
      card.SetArsenalCollectionInfo(bullet);
    }
  } else if (mode_ == PopoverMode::Purchase) {
    // An offer gone since the store showed it leaves the dialog empty.
    const auto [offer, row] =
        CardStoreSpecialOffer::OfferAt(Game_InteractData().Purchase_UserStoreSpecialOfferId());
    if (row) {
      offerCard.GetNode().SetActive(true);
      offerCard.SetStoreSpecialOfferID(*offer);
      bulletId = row->m_GoodsItem.m_Id;
    }
    // Overrides the mode's choice above: without an offer there is nothing to buy, so the button
    // goes too.
    Show(tBtnPurchase, static_cast<bool>(row));
  } else if (const std::optional<ComItem>& shown = Game_InteractData().M_ConItem_CommonView()) {
    offerCard.GetNode().SetActive(true);
    offerCard.SetComItem(&*shown);
    bulletId = shown->m_Id;
  }
  weaponInfo->SetBulletInfo(bulletId);
  // The standard bullet has no block of its own: the card stands in the middle.
  tCell1->SetLocalPosition(weaponInfo->BULLET_ACCESS_MODE() == 0 ? glm::vec3(0) : cell1Position_);
}

void UIBulletBase::UpdateVal() {
  if (mode_ != PopoverMode::Purchase) return;
  // The offers were rebuilt: show the one at the same place again, if it is still there.
  const auto [offer, row] =
      CardStoreSpecialOffer::OfferAt(Game_InteractData().Purchase_UserStoreSpecialOfferId());
  if (row) cardStoreSpecialOffer->SetStoreSpecialOfferID(*offer);
}

// The count in the offer does not yet include the purchase just made, hence the + 1. With a limit
// of 3 and 2 bought before, 2 + 1 >= 3 closes the dialog; with 1 bought before, 2 >= 3 fails and
// it stays open for another.
void UIBulletBase::OnClickPurchase(const UserItem::StoreSpecialOfferItem& offer,
                                   const StoreSpecialOfferCfgItem& row,
                                   State::ConsumeResult result) {
  // The last purchase the offer allows closes the dialog; the card shows the mark meanwhile.
  if (result == State::ConsumeResult::OK && offer.m_BuyCount + 1 >= row.m_LimitBuyCnt)
    UIDialog::OnEscapeKeyPressed();
}

void UIBulletBase::UpdateLanguage() {
  LanguageUtil::SetText(labTitle.Get(), mode_ == PopoverMode::Purchase ? "Title_BulletBase_Purchase"
                                                                       : "Title_BulletBase_Info");
}

// ---- the three packs of a store bullet

void UIBulletPurchaseCom::Describe(Class<UIBulletPurchaseCom>& c) {
  c.Base<UIDialog>()
      .Required("cardWeaponPopover", &UIBulletPurchaseCom::cardWeaponPopover)
      .Required("cardStoreBullet", &UIBulletPurchaseCom::cardStoreBullet)
      .Field("cardPurchaseBullets", &UIBulletPurchaseCom::cardPurchaseBullets)
      .Required("weaponInfo", &UIBulletPurchaseCom::weaponInfo)
      .Required("labTitle", &UIBulletPurchaseCom::labTitle)
      .Field("tSelect", &UIBulletPurchaseCom::tSelect);
}

void UIBulletPurchaseCom::PanelOnEnable() {
  // Copied so that a later change of the static mode does not alter the title or updates of a
  // dialog already showing.
  mode_ = POPOVERMODE;
  CfgRow<BulletCfgItem> bullet = BulletRow(Game_InteractData().Purchase_BulletId());
  if (!bullet) return;
  // A bullet sold in fewer packs than the dialog has shows only those it has.
  for (size_t k = 0; k < cardPurchaseBullets.size(); ++k) {
    CardStoreBullet* card = cardPurchaseBullets[k].Get();
    if (card == nullptr) continue;
    CfgRow<StoreBulletCfgItem> pack = PackOf(*bullet, k);
    // Set both ways, so a slot hidden for a bullet with fewer packs comes back for one that has
    // more.
    card->GetNode().SetActive(static_cast<bool>(pack));
    if (pack) card->SetStoreBulletID(*pack);
  }
  const bool arsenal = mode_ == PopoverMode::Arsenal;
  cardStoreBullet->GetNode().SetActive(!arsenal);
  Show(tSelect, arsenal);
  cardWeaponPopover->GetNode().SetActive(arsenal);
  if (arsenal) {
    cardWeaponPopover->onSelect = [this] { UIDialog::OnEscapeKeyPressed(); };
    // The bullet of the selected weapon item is looked up separately from the one on sale, and the
    // two ids can differ. The card and the information block follow the selected one; the block
    // falls back to the bullet on sale when that lookup finds nothing.
    CfgRow<BulletCfgItem> edited =
        BulletRow(Game_InteractData().m_SelectedWeaponItem().m_Bullet.m_Id);
    if (edited) cardWeaponPopover->SetArsenalCollectionInfo(edited);
    weaponInfo->SetBulletInfo(edited ? edited->m_Id : bullet->m_Id);
  } else {
    // The large card repeats the first pack of the list, the same one the first small card shows,
    // and hides when the list is empty.
    CfgRow<StoreBulletCfgItem> first = PackOf(*bullet, 0);
    cardStoreBullet->GetNode().SetActive(static_cast<bool>(first));
    if (first) cardStoreBullet->SetStoreBulletID(*first);
    weaponInfo->SetBulletInfo(bullet->m_Id);
  }
}

// In store mode the popover card is hidden and was not filled by this showing, so it is left
// alone.
void UIBulletPurchaseCom::UpdateVal() {
  if (mode_ == PopoverMode::Arsenal) cardWeaponPopover->UpdateVal();
}

void UIBulletPurchaseCom::UpdateLanguage() {
  LanguageUtil::SetText(labTitle.Get(), mode_ == PopoverMode::Store ? "Title_BulletCom_Store"
                                                                    : "Title_BulletCom_Arsenal");
}

// ---- out of bullets in a match

void UIBulletNotEnough::Describe(Class<UIBulletNotEnough>& c) {
  c.Base<UIDialog>()
      .Required("sprBulletIcon", &UIBulletNotEnough::sprBulletIcon)
      .Required("labNotEnoughInfo", &UIBulletNotEnough::labNotEnoughInfo)
      .Action("OnClickConfirm", &UIBulletNotEnough::OnClickConfirm);
}

void UIBulletNotEnough::Init() {
  m_BulletInfo = BulletRow(Game_InteractData().NotEnough_BulletId());
  // The row stays empty after this return, and that is what the text update and the confirm button
  // test before using it.
  if (!m_BulletInfo) {
    Log::Error("Game_InteractData.NotEnough_BulletId is error !!!");
    return;
  }
  const PictureCfg* pictures = Game_ConfigFileMgr().PictureCfg();
  if (CfgRow<PictureCfgItem> picture =
          pictures != nullptr ? (*pictures)[m_BulletInfo->m_IconId] : CfgRow<PictureCfgItem>()) {
    sprBulletIcon->SetSpriteName(picture->m_Name);
    sprBulletIcon->MakePixelPerfect();
  }
}

void UIBulletNotEnough::UpdateLanguage() {
  if (!m_BulletInfo) return;
  // The name takes the extra colour, and the [FFFFFF] tag after the line break turns the sentence
  // below it white again.
  labNotEnoughInfo->SetText(fmt::format("{}{}\n[FFFFFF]{}", colorExtra,
                                        LanguageUtil::GetValue(m_BulletInfo->m_Name),
                                        LanguageUtil::GetValue("Info_Bullet_NotEnough")));
}

void UIBulletNotEnough::OnClickConfirm() {
  if (!m_BulletInfo) {
    Log::Error("bulletInfo is null");
    Close();
    return;
  }
  const BulletCfgItem& bullet = *m_BulletInfo;
  // Only a bullet with purchase access is bought from here; any other access value leads to the
  // arsenal.
  if (bullet.m_Access == static_cast<int32_t>(State::BulletAccessMode::Purchase)) {
    CfgRow<StoreBulletCfgItem> pack = PackOf(bullet, 0);
    if (!pack) {
      // A store bullet without a pack: the quick buy cannot be made, and says so.
      Log::Error("storeBulletCfgItem is null!!!");
      Close();
      return;
    }
    const PlayerData& player = Game_PlayerData();
    // Checks the first pack's price against the player's coins and gems before anything is
    // requested. Error closes silently, OK sends the request, and any other result is passed to
    // the notification.
    const State::ConsumeResult result =
        WeaponRules::Afford(&pack->m_PricesItem, player.coin(), player.gem());
    if (result == State::ConsumeResult::Error) {
      Close();
      return;
    }
    if (result == State::ConsumeResult::OK) {
      Game_InteractData().SetIsAutoEquipBullet(true);
      // front() cannot fail here: PackOf returned a row for index 0, which requires a list with at
      // least one entry.
      const ComItem& entry = bullet.StoreIdList->front();
      Mgr::DealMgr::PrepareBuyItemRequest(entry.m_Type, entry.m_Id, 1);
    } else if (UINotify* notify = UINotify::Instance()) {
      notify->EnableConsumeResult(result);
    }
  } else if (UIMgr* mgr = UIMgr::Instance()) {
    mgr->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
  }
  // Reached after a request, a refusal for lack of funds and the move to the arsenal alike, so the
  // dialog does not stay up for a second try.
  Close();
}

}  // namespace brisvane
