/*
 * Fills the gun and part dialogs from the player's equipped loadout, the selection being edited
 * and the config tables. On each showing PanelOnEnable copies the opener's mode into mode_, wires
 * the cards' callbacks and fills the cards; UpdateVal later refreshes from current data under that
 * same mode. Statistics are drawn from a whole loadout with the shown item's id in its slot,
 * together with an effect type chosen from the item's kind. Closing from a callback goes to
 * UIDialog's escape handler directly, because the dialogs' own overrides ignore escape during
 * tutorial steps.
 */
#include "game/panels/arsenal/ui_weapon_popover.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/card_store_special_offer.h"
#include "game/cards/weapon/card_weapon_popover.h"
#include "game/cards/weapon/weapon_info.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/store_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_items.h"
#include "game/panels/store/ui_store.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/util/mask_util.h"

namespace brisvane {

using UserItem::UserWeaponItem;
using UserItem::WeaponItem;
using InfoEffectType = WeaponStatKinds::InfoEffectType;

namespace {

// A table that isn't there gives an empty row, so callers test the row alone.
template <class Row>
CfgRow<Row> RowOf(const Table<Row>* table, int32_t id) {
  return table != nullptr ? (*table)[id] : CfgRow<Row>();
}

// Part types 1 to 4 map to effect values 3 to 6, so type 2 gives 4; other numbers give Null rather
// than a cast to a value outside that range.
InfoEffectType EffectOfPartType(int32_t partType) {
  return partType >= 1 && partType <= 4 ? static_cast<InfoEffectType>(partType + 2)
                                        : InfoEffectType::Null;
}

bool InTutorial(std::initializer_list<TutorialStep> steps) {
  for (TutorialStep step : steps)
    if (TutorialInfoMgr::GetTutorialStep() == step) return true;
  return false;
}

void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// ---- the information pop-over

void UIWeaponPopover1::Describe(Class<UIWeaponPopover1>& c) {
  c.Base<UIDialog>()
      .Required("labTitle", &UIWeaponPopover1::labTitle)
      .Required("weaponInfo", &UIWeaponPopover1::weaponInfo)
      .Required("cardStoreSpecialOffer", &UIWeaponPopover1::cardStoreSpecialOffer)
      .Required("cardWeaponPopover", &UIWeaponPopover1::cardWeaponPopover)
      .Field("tUpgrade", &UIWeaponPopover1::tUpgrade)
      .Field("tBtnPurchase", &UIWeaponPopover1::tBtnPurchase)
      .Field("tBackground", &UIWeaponPopover1::tBackground)
      .Bind("TutorialMask", &UIWeaponPopover1::TutorialMask);
}

void UIWeaponPopover1::PanelOnEnable() {
  // Each showing reads the modes its opener set: a pop-over kept for reuse shows the new item.
  mode_ = POPOVERMODE;
  // OnClickUpdate may have left this false at an earlier showing, and a reused pop-over would then
  // go without its fade.
  m_IsFadeOut(true);
  if (tBackground) {
    // Without a button row the background sits lower; a reused pop-over starts from its place.
    if (!backgroundPosition_) backgroundPosition_ = tBackground->LocalPosition();
    // The drop is taken from the stored place, not the present one: two CommonView showings in a
    // row both end 56 below it, not 112, and another mode brings the background back.
    const float drop = mode_ == PopoverMode::CommonView ? 56.0f : 0.0f;
    tBackground->SetLocalPosition(*backgroundPosition_ - glm::vec3(0, drop, 0));
  }
  CardWeaponPopover& card = *cardWeaponPopover;
  card.onUpgrade = [this](CardWeaponPopover*, State::ConsumeResult result) {
    OnClickUpdate(result);
  };
  // Closes even in tutorial_equip_upgrade, where this class's own OnEscapeKeyPressed returns
  // early.
  card.onSelect = [this] { UIDialog::OnEscapeKeyPressed(); };
  card.onGetFromChest = [] {};
  // Just one of the two cards is switched on here: cardWeaponPopover in ArsenalInfo, the offer
  // card in the other modes, which may switch it off again below when there is nothing to show.
  const bool arsenal = mode_ == PopoverMode::ArsenalInfo;
  card.GetNode().SetActive(arsenal);
  cardStoreSpecialOffer->GetNode().SetActive(!arsenal);
  Show(tUpgrade, arsenal);
  Show(tBtnPurchase, mode_ == PopoverMode::Purchase);
  const UserWeaponItem& equipped = Game_PlayerData().m_EquippedWeaponItem();
  const UserWeaponItem& edited = Game_InteractData().m_SelectedWeaponItem();
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  if (arsenal) {
    // Reset first, since a row that isn't found leaves the card unfilled and must not keep the
    // effect of the last showing.
    m_InfoEffectType = InfoEffectType::Null;
    if (ARSENALMODE == ArsenalMode::Accessory) {
      if (CfgRow<PartCfgItem> part = RowOf(tables.PartCfg(), edited.m_Part.m_Id)) {
        card.SetArsenalCollectionInfo(part);
        m_InfoEffectType = EffectOfPartType(part->m_PartType);
      }
    } else if (ARSENALMODE == ArsenalMode::Gun) {
      if (CfgRow<GunCfgItem> gun = RowOf(tables.GunCfg(), edited.m_Gun.m_Id)) {
        card.SetArsenalCollectionInfo(gun);
        m_InfoEffectType = InfoEffectType::Gun;
      }
    }
    // Kept in members because UpdateAfterStart draws the same bars again after this method has
    // returned.
    statsLoadout_ = equipped;
    statsWithGain_ = true;
    DrawStats();
    return;
  }
  // The offered item in its slot of a copy of the equipped loadout, at its top level's reach.
  CardStoreSpecialOffer& offerCard = *cardStoreSpecialOffer;
  offerCard.OnPurchase = [this](CardStoreSpecialOffer*,
                                const UserItem::StoreSpecialOfferItem& offer,
                                const StoreSpecialOfferCfgItem& row, State::ConsumeResult result) {
    OnClickPurchase(offer, row, result);
  };
  // Stays empty when the offer is gone or there is no content; the bars then show the equipped
  // loadout unchanged, with a Null effect.
  std::optional<ComItem> goods;
  if (mode_ == PopoverMode::Purchase) {
    // An offer gone since the store showed it leaves the pop-over empty.
    const auto [offer, row] =
        CardStoreSpecialOffer::OfferAt(Game_InteractData().Purchase_UserStoreSpecialOfferId());
    offerCard.GetNode().SetActive(static_cast<bool>(row));
    Show(tBtnPurchase, static_cast<bool>(row));
    if (row) {
      offerCard.SetStoreSpecialOfferID(*offer);
      goods = row->m_GoodsItem;
    }
  } else if (mode_ == PopoverMode::CommonView) {
    goods = Game_InteractData().M_ConItem_CommonView();
    offerCard.GetNode().SetActive(static_cast<bool>(goods));
    if (goods) offerCard.SetComItem(&*goods);
  }
  // Only the id in the slot is replaced, so the rest of the slot stays that of the equipped item.
  // Working on a copy keeps the player's equipped record as it is.
  UserWeaponItem copy = equipped.Copy();
  m_InfoEffectType = InfoEffectType::Null;
  if (goods) {
    const auto kind = static_cast<Item::ItemType>(goods->m_Type);
    if (kind == Item::ItemType::Gun) {
      copy.m_Gun.m_Id = goods->m_Id;
      m_InfoEffectType = InfoEffectType::Gun;
    } else if (kind >= Item::ItemType::Sight && kind <= Item::ItemType::Muzzle) {
      // Item kinds from Sight to Muzzle number one above the part types: a kind of 3 becomes part
      // type 2, which EffectOfPartType turns into 4.
      const int32_t partType = static_cast<int32_t>(kind) - 1;
      if (WeaponItem* slot = WeaponRules::PartSlot(copy, partType)) slot->m_Id = goods->m_Id;
      m_InfoEffectType = EffectOfPartType(partType);
    }
  }
  statsLoadout_ = copy;
  statsWithGain_ = false;
  DrawStats();
}

// Draws what PanelOnEnable last stored, so the loadout, the gain flag and m_InfoEffectType all
// have to be set before a call.
void UIWeaponPopover1::DrawStats() {
  if (statsWithGain_)
    weaponInfo->SetWeaponInfoExtra(statsLoadout_, m_InfoEffectType, false);
  else
    weaponInfo->SetWeaponInfoTop(statsLoadout_, m_InfoEffectType, false);
}

// Goes by the mode taken at the showing. CommonView is left as it was; ArsenalInfo reads the
// equipped loadout afresh from the player data instead of statsLoadout_, which was filled at the
// showing and knows nothing of an upgrade made since.
void UIWeaponPopover1::UpdateVal() {
  if (mode_ == PopoverMode::Purchase) {
    // The offers were rebuilt: show the one at the same place again, if it is still there.
    const auto [offer, row] =
        CardStoreSpecialOffer::OfferAt(Game_InteractData().Purchase_UserStoreSpecialOfferId());
    if (row) cardStoreSpecialOffer->SetStoreSpecialOfferID(*offer);
    return;
  }
  if (mode_ != PopoverMode::ArsenalInfo) return;
  cardWeaponPopover->UpdateVal();
  weaponInfo->SetWeaponInfoExtra(Game_PlayerData().m_EquippedWeaponItem(), m_InfoEffectType, true);
}

// One is added to the count for this purchase: with a limit of 3, a count of 1 keeps the pop-over
// open and a count of 2 closes it. A purchase that didn't succeed leaves it open. The base handler
// is called since the override ignores escape in the very tutorial step that has to close here.
void UIWeaponPopover1::OnClickPurchase(const UserItem::StoreSpecialOfferItem& offer,
                                       const StoreSpecialOfferCfgItem& row,
                                       State::ConsumeResult result) {
  if (mode_ != PopoverMode::Purchase || result != State::ConsumeResult::OK) return;
  // The tutorial's offer closes after its one purchase; any offer closes at its limit.
  if (InTutorial({TutorialStep::tutorial_buy_specialoffer}) ||
      offer.m_BuyCount + 1 >= row.m_LimitBuyCnt)
    UIDialog::OnEscapeKeyPressed();
}

// The mask follows the lesson, the button's depth its purchase step; both are set on each call, so
// leaving the step also resets the button.
void UIWeaponPopover1::UpdateTutorial() {
  const bool lesson = InTutorial({TutorialStep::tutorial_buy_specialoffer});
  TutorialMask->SetActive(lesson);
  if (!tBtnPurchase) return;
  // At the purchase step the offer's buy button is the one way on, above the mask.
  const Ref<UIWidget> mask = TutorialMask->GetComponent<UIWidget>();
  // One above the mask puts the button in front: a mask at depth 20 gives 21. Without a mask
  // widget it is 0.
  const int above = mask ? mask->Depth() + 1 : 0;
  if (lesson &&
      TutorialInfoMgr::GetTutorialSpecialOfferStep() == TutorialSpecialOfferStep::purchase)
    MaskUtil::SetWidgetDepth(tBtnPurchase.Get(), above);
  else
    MaskUtil::ResetWidgetDepth(tBtnPurchase.Get(), above);
}

void UIWeaponPopover1::UpdateLanguage() {
  LanguageUtil::SetText(labTitle.Get(), "Title_WeaponPopover1_Info");
}

// In these steps escape does nothing, so the player can't leave the lesson half way; the card's
// select still closes, as it calls the base directly.
void UIWeaponPopover1::OnEscapeKeyPressed() {
  if (InTutorial({TutorialStep::tutorial_buy_specialoffer, TutorialStep::tutorial_equip_upgrade}))
    return;
  UIDialog::OnEscapeKeyPressed();
}

// Only lowers the flag and closes nothing itself; PanelOnEnable raises it again at the next
// showing.
void UIWeaponPopover1::OnClickUpdate(State::ConsumeResult result) {
  // The shortage dialog takes its place: it goes without its fade.
  if ((result == State::ConsumeResult::ShortageDiamond ||
       result == State::ConsumeResult::ShortageGold) &&
      mode_ == PopoverMode::ArsenalInfo)
    m_IsFadeOut(false);
}

// ---- the comparison pop-over

void UIWeaponPopover2::Describe(Class<UIWeaponPopover2>& c) {
  c.Base<UIDialog>()
      .Required("labTitleName", &UIWeaponPopover2::labTitleName)
      .Required("cardWeaponPopover1", &UIWeaponPopover2::cardWeaponPopover1)
      .Required("cardWeaponPopover2", &UIWeaponPopover2::cardWeaponPopover2)
      .Required("weaponInfo1", &UIWeaponPopover2::weaponInfo1)
      .Required("weaponInfo2", &UIWeaponPopover2::weaponInfo2)
      .Bind("tSelect2", &UIWeaponPopover2::tSelect2, "Cell 2/CardWeaponPopover/Select")
      .Bind("tUpgrade2", &UIWeaponPopover2::tUpgrade2, "Cell 2/CardWeaponPopover/Upgrade")
      .Bind("TutorialMask", &UIWeaponPopover2::TutorialMask);
}

void UIWeaponPopover2::PanelOnEnable() {
  mode_ = ARSENAL_MODE;
  m_IsFadeOut(true);
  for (CardWeaponPopover* card : {cardWeaponPopover1.Get(), cardWeaponPopover2.Get()}) {
    card->onSelect = [this] { OnClickSelect(); };
    card->onUpgrade = [this](CardWeaponPopover*, State::ConsumeResult result) {
      OnClickUpdate(result);
    };
    card->onGetFromChest = [this] { OnClickGetFromChest(); };
  }
  SetPopoverInfo();
}

// Fixes the two ids being compared and fills the cards; the bars come with UpdateVal.
// UpdatePopoverInfo goes on using these ids after a select changes what is equipped: with 5 on the
// left and 8 on the right, choosing 8 still leaves 5 against 8.
void UIWeaponPopover2::SetPopoverInfo() {
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  UserWeaponItem equipped = Game_PlayerData().m_EquippedWeaponItem();
  const UserWeaponItem& edited = Game_InteractData().m_SelectedWeaponItem();
  if (mode_ == ArsenalMode::Accessory) {
    rightWeaponId = edited.m_Part.m_Id;
    CfgRow<PartCfgItem> right = RowOf(tables.PartCfg(), rightWeaponId);
    if (!right) return;
    // UpdatePopoverInfo reads this back to put both ids into the same slot.
    ARSENALPARTMODE = static_cast<State::PartType>(right->m_PartType);
    if (WeaponItem* slot = WeaponRules::PartSlot(equipped, right->m_PartType))
      leftWeaponId = slot->m_Id;
    cardWeaponPopover1->SetArsenalCollectionInfo(RowOf(tables.PartCfg(), leftWeaponId));
    cardWeaponPopover2->SetArsenalCollectionInfo(right);
  } else if (mode_ == ArsenalMode::Gun) {
    leftWeaponId = equipped.m_Gun.m_Id;
    rightWeaponId = edited.m_Gun.m_Id;
    cardWeaponPopover1->SetArsenalCollectionInfo(RowOf(tables.GunCfg(), leftWeaponId));
    cardWeaponPopover2->SetArsenalCollectionInfo(RowOf(tables.GunCfg(), rightWeaponId));
  }
}

void UIWeaponPopover2::UpdateVal() { UpdatePopoverInfo(); }

void UIWeaponPopover2::UpdatePopoverInfo() {
  const UserWeaponItem& equipped = Game_PlayerData().m_EquippedWeaponItem();
  // Both sides start from the same equipped loadout and differ in one slot, so a difference in the
  // bars comes from the two items compared.
  UserWeaponItem left = equipped.Copy(), right = equipped.Copy();
  InfoEffectType effect = InfoEffectType::Null;
  bool rightOwned = false;
  if (mode_ == ArsenalMode::Accessory) {
    const auto partType = static_cast<int32_t>(ARSENALPARTMODE);
    if (WeaponItem* slot = WeaponRules::PartSlot(left, partType)) slot->m_Id = leftWeaponId;
    if (WeaponItem* slot = WeaponRules::PartSlot(right, partType)) slot->m_Id = rightWeaponId;
    effect = EffectOfPartType(partType);
    rightOwned = Game_PlayerAssetData().GetPartInfoItem(rightWeaponId).m_Unlock != 0;
  } else if (mode_ == ArsenalMode::Gun) {
    left.m_Gun.m_Id = leftWeaponId;
    right.m_Gun.m_Id = rightWeaponId;
    effect = InfoEffectType::Gun;
    rightOwned = Game_PlayerAssetData().GetGunInfoItem(rightWeaponId).m_Unlock != 0;
  }
  cardWeaponPopover1->UpdateVal();
  cardWeaponPopover2->UpdateVal();
  weaponInfo1->SetWeaponInfoExtra(left, effect, false);
  // An item the player has not got shows no next-level gain.
  if (rightOwned)
    weaponInfo2->SetWeaponInfoExtra(right, effect, false);
  else
    weaponInfo2->SetWeaponInfo(right, effect, false);
}

void UIWeaponPopover2::UpdateLanguage() {
  LanguageUtil::SetText(labTitleName.Get(), "Title_WeaponPopover1_Info");
}

// The stage and the upgrade step are tested apart, as the step can still be on after the stage has
// ended.
void UIWeaponPopover2::OnEscapeKeyPressed() {
  if (InTutorial({TutorialStep::tutorial_equip_upgrade}) ||
      TutorialInfoMgr::GetTutorialEquipUpgradeStep() == TutorialEquipUpgradeStep::upgrade)
    return;
  UIDialog::OnEscapeKeyPressed();
}

void UIWeaponPopover2::UpdateTutorial() {
  // The equip step, then the upgrade step: the one button of the step is above the mask. The
  // upgrade step outlives the stage, which is done once the sight is equipped.
  using S = TutorialEquipUpgradeStep;
  const S step = TutorialInfoMgr::GetTutorialEquipUpgradeStep();
  TutorialMask->SetActive(step == S::equip || step == S::upgrade);
  Node* lifted = nullptr;
  if (step == S::equip) lifted = tSelect2.Get();
  if (step == S::upgrade) lifted = tUpgrade2.Get();
  raised_.Set(lifted, TutorialMask.Get());
}

void UIWeaponPopover2::OnClickSelect() {
  // In a match the choice is made and the match goes on; in the menu the two stay compared.
  if (!SceneNameUtil::IsMianUI()) UIDialog::OnEscapeKeyPressed();
}

void UIWeaponPopover2::OnClickUpdate(State::ConsumeResult result) {
  if (result == State::ConsumeResult::ShortageDiamond ||
      result == State::ConsumeResult::ShortageGold)
    m_IsFadeOut(false);
}

void UIWeaponPopover2::OnClickGetFromChest() {
  // The store opens next on its crates.
  UIStore::current_ItemUIType = UIStore::ItemUIType::Battle;
  m_IsFadeOut(false);
}

// ---- the statistics explained

const std::array<std::string, 6> UIPerformanceInfo::strInfoDesLIds = {
    "WeaponProperties_RangeDes",  "WeaponProperties_AccuracyDes", "WeaponProperties_SpeedDes",
    "WeaponProperties_ZoomInDes", "WeaponProperties_StaminaDes",  "WeaponProperties_StabilityDes"};

void UIPerformanceInfo::Describe(Class<UIPerformanceInfo>& c) {
  c.Base<UIDialog>()
      .Required("labTitle", &UIPerformanceInfo::labTitle)
      .Field("sprIcons", &UIPerformanceInfo::sprIcons)
      .Field("labInfoTitles", &UIPerformanceInfo::labInfoTitles)
      .Field("labInfos", &UIPerformanceInfo::labInfos);
}

// Entry k of the icons, names and explanations belongs to the same statistic, so strInfoDesLIds
// has to keep the order of WeaponInfo's arrays. Cells that are absent or unset are passed over. As
// this text doesn't depend on the language, it is set once here and UpdateLanguage handles the
// title alone.
void UIPerformanceInfo::Init() {
  // The statistics are named and explained in English whatever the language, as on the cards.
  auto english = [](const std::string& key) { return WeaponInfo::EnglishText(key); };
  for (size_t k = 0; k < 6; ++k) {
    if (k < sprIcons.size() && sprIcons[k]) sprIcons[k]->SetSpriteName(WeaponInfo::strInfoIcons[k]);
    if (k < labInfoTitles.size() && labInfoTitles[k])
      labInfoTitles[k]->SetText(english(WeaponInfo::strInfoNameLIds[k]));
    if (k < labInfos.size() && labInfos[k]) labInfos[k]->SetText(english(strInfoDesLIds[k]));
  }
}

void UIPerformanceInfo::UpdateLanguage() {
  LanguageUtil::SetText(labTitle.Get(), "Title_Performance_Information");
}

}  // namespace brisvane
