/*
 * Each fill of a gun or part notes the record's level in weaponLv and then sets the upgrade and
 * select blocks from that same record. Clicks act on the rows the fill left behind and on
 * select_or_getFromChest, which ShowSelect sets for OnClickSelect. Nothing here raises a level:
 * UpdateLv, run on value refreshes, compares the current record with weaponLv and either refills
 * at once or starts the effects. In the second case celebrating_ holds back further refreshes
 * until DelayRefresh clears it and refills.
 */
#include "game/cards/weapon/card_weapon_popover.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/services/sound_mgr.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

using UserItem::WeaponItem;

namespace {
// Tolerates an unset node, so a layout may leave out optional parts of the card.
void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}
}  // namespace

// Each string is the name a member or click handler is registered under. Renaming a member in C++
// leaves its registered name as it was, so whatever refers to that name keeps working only while
// the string is unchanged.
void CardWeaponPopover::Describe(Class<CardWeaponPopover>& c) {
  c.Base<CardWeapon>()
      .Field("tUpgrade", &CardWeaponPopover::tUpgrade)
      .Field("tUpgradeBtn", &CardWeaponPopover::tUpgradeBtn)
      .Field("tUpgradeHint", &CardWeaponPopover::tUpgradeHint)
      .Field("tUpgradeTop", &CardWeaponPopover::tUpgradeTop)
      .Field("labUpgradeHint", &CardWeaponPopover::labUpgradeHint)
      .Field("labUpgradeTop", &CardWeaponPopover::labUpgradeTop)
      .Field("sprMoneyGoldID", &CardWeaponPopover::sprMoneyGoldID)
      .Field("sprMooeyDiamondID", &CardWeaponPopover::sprMooeyDiamondID)
      .Field("labMoneyNum", &CardWeaponPopover::labMoneyNum)
      .Field("tSelect", &CardWeaponPopover::tSelect)
      .Field("tSelectBtn", &CardWeaponPopover::tSelectBtn)
      .Field("labSelectBtn", &CardWeaponPopover::labSelectBtn)
      .Field("labSelected", &CardWeaponPopover::labSelected)
      .Field("tLv", &CardWeaponPopover::tLv)
      .Field("tCardWeapon", &CardWeaponPopover::tCardWeapon)
      .Field("tBacklight", &CardWeaponPopover::tBacklight)
      .Field("tFrontLight", &CardWeaponPopover::tFrontLight)
      .Field("tParticle", &CardWeaponPopover::tParticle)
      .Action("OnClickUpgrade", &CardWeaponPopover::OnClickUpgrade)
      .Action("OnClickSelect", &CardWeaponPopover::OnClickSelect);
}

void CardWeaponPopover::Init() {
  CardWeapon::Init();
  if (labUpgradeTop) LanguageUtil::SetText(labUpgradeTop.Get(), "BT_Upgrade_Max");
  if (labSelected) LanguageUtil::SetText(labSelected.Get(), "BT_Selected");
  // tLv decides whether the card has the level-up effects at all; without it the lights, particles
  // and tweens are left untouched.
  if (!tLv) return;
  Show(tBacklight, false);
  Show(tFrontLight, false);
  Show(tParticle, false);
  if (tCardWeapon)
    for (const Ref<UITweener>& tween : tCardWeapon->GetComponents<UITweener>()) {
      // Rewound and disabled so the card rests in its starting pose; PlayTween enables these
      // tweens again when a level is reached.
      tween->ResetToBeginning();
      tween->SetEnabled(false);
    }
}

// Shows exactly one of three states for an unlocked item in the main UI: top level reached, cards
// still missing, or the upgrade button with its price. A locked item, or any other scene, hides
// the whole block.
template <class Row>
void CardWeaponPopover::ShowUpgrade(const Row& row, const WeaponItem& record, bool isPart) {
  if (!tUpgrade) return;
  const bool shown = record.m_Unlock != 0 && SceneNameUtil::IsMianUI();
  tUpgrade->SetActive(shown);
  if (!shown) return;
  const WeaponRules::LevelShow level = WeaponRules::ShowLevel(row, record.m_Lv, record.m_Num);
  if (level.topLevel) {
    Show(tUpgradeHint, false);
    Show(tUpgradeBtn, false);
    Show(tUpgradeTop, true);
    return;
  }
  Show(tUpgradeTop, false);
  Show(tUpgradeHint, !level.canUpgrade);
  Show(tUpgradeBtn, level.canUpgrade);
  if (!level.canUpgrade) {
    // The hint names the shortfall, not the full cost: with a cost of 20 cards and 14 held it asks
    // for 6 more.
    const int64_t more = level.cost - record.m_Num;
    if (!labUpgradeHint) return;
    if (isPart)
      labUpgradeHint->SetText(fmt::format(" Collect {} more to upgrade", more));
    else
      LanguageUtil::SetText(labUpgradeHint.Get(), "Info_Collect_More_To_Upgrade",
                            {std::to_string(more)});
    return;
  }
  // The price is looked up by the current level, so the entry at index 3 is what going from level
  // 3 to 4 costs.
  const ComItem* price = row.UpgradeCostsMoney(record.m_Lv);
  if (price == nullptr) return;
  // Id 0 lights the gold icon and id 1 the diamond icon. Another id leaves both icons as they
  // were, while the amount below is still written.
  if (price->m_Id == 0 || price->m_Id == 1) {
    if (sprMoneyGoldID) sprMoneyGoldID->GetNode().SetActive(price->m_Id == 0);
    if (sprMooeyDiamondID) sprMooeyDiamondID->GetNode().SetActive(price->m_Id == 1);
  }
  if (labMoneyNum) labMoneyNum->SetText(std::to_string(price->m_Num));
}

// An unlocked item shows either the select button or the selected label, never both. A locked one
// offers the crates instead, or nothing. The choice is kept in select_or_getFromChest because both
// uses share one button.
template <class Row>
void CardWeaponPopover::ShowSelect(const Row& row, const WeaponItem& record, bool equipped) {
  if (!tSelect) return;
  if (record.m_Unlock != 0) {
    tSelect->SetActive(true);
    Show(tSelectBtn, !equipped);
    if (labSelected) labSelected->GetNode().SetActive(equipped);
    if (labSelectBtn) LanguageUtil::SetText(labSelectBtn.Get(), "BT_Select");
    select_or_getFromChest = go_select;
    return;
  }
  // The player's tier must be at least the item's: at arena tier 3 a locked tier 3 item points to
  // the crates, while a tier 4 item hides the block.
  if (PlayerComData::ArenaTier() < row.m_Tier || !SceneNameUtil::IsMianUI()) {
    tSelect->SetActive(false);
    return;
  }
  tSelect->SetActive(true);
  Show(tSelectBtn, true);
  if (labSelected) labSelected->GetNode().SetActive(false);
  if (labSelectBtn) LanguageUtil::SetText(labSelectBtn.Get(), "BT_Get_From_Chest");
  select_or_getFromChest = go_getFromChest;
}

void CardWeaponPopover::SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) {
  CardWeapon::SetArsenalCollectionInfo(gunInfo);
  if (!gunInfo) return;
  const WeaponItem record = Game_PlayerAssetData().GetGunInfoItem(gunInfo->m_Id);
  // Taking the level on every fill means that switching to an item of another level is not
  // mistaken for a level gained.
  weaponLv = record.m_Lv;
  ShowUpgrade(*gunInfo, record, false);
  ShowSelect(*gunInfo, record,
             gunInfo->m_Id == Game_PlayerData().m_EquippedWeaponItem().m_Gun.m_Id);
}

void CardWeaponPopover::SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) {
  CardWeapon::SetArsenalCollectionInfo(partInfo);
  if (!partInfo) return;
  const WeaponItem record = Game_PlayerAssetData().GetPartInfoItem(partInfo->m_Id);
  weaponLv = record.m_Lv;
  ShowUpgrade(*partInfo, record, true);
  const UserItem::UserWeaponItem& equipped = Game_PlayerData().m_EquippedWeaponItem();
  const int32_t id = partInfo->m_Id;
  // A part counts as equipped if its id sits in any of the four part slots; the slot is not
  // matched against the part's kind.
  ShowSelect(*partInfo, record,
             id == equipped.m_Sight.m_Id || id == equipped.m_Supportplate.m_Id ||
                 id == equipped.m_Handle.m_Id || id == equipped.m_Muzzle.m_Id);
}

// Bullets have no level, so weaponLv and the upgrade block are not touched here.
void CardWeaponPopover::SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) {
  CardWeapon::SetArsenalCollectionInfo(bulletInfo);
  if (!bulletInfo || !tSelect) return;
  const WeaponItem record = Game_PlayerAssetData().GetBulletInfoItem(bulletInfo->m_Id);
  // An earlier fill may have left the scale at 0, so it is restored before the check below.
  tSelect->SetLocalScale(glm::vec3(1));
  // A bullet with a nonzero m_Access needs at least one held to be selectable; one with m_Access 0
  // stays selectable even at a count of 0.
  if (bulletInfo->m_Access != 0 && record.m_Num < 1) {
    tSelect->SetLocalScale(glm::vec3(0));
    tSelect->SetActive(false);
    return;
  }
  tSelect->SetActive(true);
  const bool equipped = bulletInfo->m_Id == Game_PlayerData().m_EquippedWeaponItem().m_Bullet.m_Id;
  Show(tSelectBtn, !equipped);
  if (labSelected) labSelected->GetNode().SetActive(equipped);
}

void CardWeaponPopover::OnClickUpgrade() {
  using Result = State::ConsumeResult;
  // Stays Error when the mode is neither gun nor accessory or its row is missing, and onUpgrade is
  // still told so.
  Result result = Result::Error;
  PlayerData& player = Game_PlayerData();
  if (ARSENAL_MODE == ArsenalMode::Accessory && m_PartsInfo) {
    const WeaponItem record = Game_PlayerAssetData().GetPartInfoItem(m_PartsInfo->m_Id);
    result = WeaponRules::Afford(m_PartsInfo->UpgradeCostsMoney(record.m_Lv), player.coin(),
                                 player.gem());
    // All four part kinds share the Accessory mode, so the request needs the kind worked out from
    // the part type.
    const Item::ItemType kind = WeaponRules::PartKind(m_PartsInfo->m_PartType);
    if (result == Result::OK && kind != Item::ItemType::Currency)
      m_NetMgr().SendUpgradeWeaponRequest(static_cast<int32_t>(kind), record.m_Id, record.m_Num);
  } else if (ARSENAL_MODE == ArsenalMode::Gun && m_GunInfo) {
    const WeaponItem record = Game_PlayerAssetData().GetGunInfoItem(m_GunInfo->m_Id);
    result =
        WeaponRules::Afford(m_GunInfo->UpgradeCostsMoney(record.m_Lv), player.coin(), player.gem());
    if (result == Result::OK)
      m_NetMgr().SendUpgradeWeaponRequest(static_cast<int32_t>(Item::ItemType::Gun), record.m_Id,
                                          1);
  }
  if (onUpgrade) onUpgrade(this, result);
  // Only a lack of money opens the currency dialog, and only after onUpgrade has run.
  if (result != Result::ShortageDiamond && result != Result::ShortageGold) return;
  Log::Info("{}", EnumName(result));
  UICurrencyNotEnough::Show(result, State::PayReasone::pay_reason_buy_coin_upgrade);
}

void CardWeaponPopover::OnClickSelect() {
  if (select_or_getFromChest == go_getFromChest) {
    if (onGetFromChest) onGetFromChest();
    return;
  }
  if (select_or_getFromChest != go_select) return;
  const Item::ItemType kind = ShownKind();
  if (kind == Item::ItemType::Currency) return;
  WeaponItem record;
  if (kind == Item::ItemType::Gun && m_GunInfo)
    record = Game_PlayerAssetData().GetGunInfoItem(m_GunInfo->m_Id);
  else if (kind == Item::ItemType::Bullet && m_BulletInfo)
    record = Game_PlayerAssetData().GetBulletInfoItem(m_BulletInfo->m_Id);
  else if (m_PartsInfo)
    record = Game_PlayerAssetData().GetPartInfoItem(m_PartsInfo->m_Id);
  const auto type = static_cast<int32_t>(kind);
  // The local change comes first, so onSelect runs with the new item already equipped.
  Game_PlayerData().EquipWeapon(type, record.m_Id, record.m_Num);
  m_NetMgr().SendEquipWeaponRequest(type, record.m_Id, record.m_Num);
  if (onSelect) onSelect();
}

void CardWeaponPopover::UpdateLv() {
  // Refreshes during a celebration wait for its refill: the level is celebrated once.
  if (celebrating_) return;
  const bool levelled = ARSENAL_MODE == ArsenalMode::Gun || ARSENAL_MODE == ArsenalMode::Accessory;
  if (!levelled) {
    OnFinishSldCardGrade();
    return;
  }
  const bool gun = ARSENAL_MODE == ArsenalMode::Gun;
  if ((gun && !m_GunInfo) || (!gun && !m_PartsInfo)) return;
  const WeaponItem record = gun ? Game_PlayerAssetData().GetGunInfoItem(m_GunInfo->m_Id)
                                : Game_PlayerAssetData().GetPartInfoItem(m_PartsInfo->m_Id);
  // A negative weaponLv means no gun or part has been filled yet, so there is no earlier level to
  // compare with and the card just refills.
  if (weaponLv < 0 || weaponLv == record.m_Lv) {
    OnFinishSldCardGrade();
    return;
  }
  // The level this celebration is for: refreshes before the refill below do not celebrate again.
  weaponLv = record.m_Lv;
  const int32_t top = gun ? m_GunInfo->m_LvToplimit : m_PartsInfo->m_LvToplimit;
  // Costs are indexed by the level left behind: on reaching level 4 the bar replays the cost at
  // step 3. The clamp keeps level 0 at step 0 and a level beyond the limit at the limit.
  const int32_t step = std::clamp(record.m_Lv - 1, 0, top);
  const ComItem* paid =
      gun ? m_GunInfo->UpgradeCostsCard(step) : m_PartsInfo->UpgradeCostsCard(step);
  const int64_t cards = paid != nullptr ? paid->m_Num : 0;
  TweenSlider::StartScroll(sldCardGrade.Get(), 0, 1, TweenSlider::TweenSliderType::UniformTime,
                           0.6f, 0.5f);
  // The doubled braces survive formatting as a placeholder for the running number: with 20 cards
  // the format becomes "{0}/20" and the label counts up to 20/20.
  if (TweenNumberScroll* roll = TweenNumber::StartScroll(labCardRate.Get(), 0, cards, 0.6f))
    roll->SetFormat(fmt::format("{{0}}/{}", cards));
  PlayUpgrade();
  // From here UpdateLv returns early, so a refresh cannot overwrite the running bar and number
  // with the new level's values.
  celebrating_ = true;
  StartRoutine(DelayRefresh(1.5f));
}

void CardWeaponPopover::PlayUpgrade() {
  Show(tLv, true);
  Show(tBacklight, true);
  Show(tFrontLight, true);
  Show(tParticle, true);
  Show(tranUpgrade, false);
  if (tBacklight && tBacklight->ChildCount() > 0) PlayTween(tBacklight->Child(0));
  if (tBacklight && tBacklight->ChildCount() > 1) PlayTween(tBacklight->Child(1));
  PlayTween(tFrontLight.Get());
  PlayTween(tCardWeapon.Get());
  ShowPraise(tParticle.Get());
  SoundMgr::Instance().Sound_Equip().PlayUpdate();
}

// Activates the node if needed, then restarts its own tweens from the beginning, last component
// first. Children are not visited.
void CardWeaponPopover::PlayTween(Node* node) {
  if (node == nullptr) {
    Log::Info("gTween is null !!!");
    return;
  }
  if (!node->ActiveSelf()) node->SetActive(true);
  std::vector<Ref<UITweener>> tweens = node->GetComponents<UITweener>();
  for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) {
    (*it)->SetEnabled(true);
    (*it)->ResetToBeginning();
    (*it)->PlayForward();
  }
}

// Walks the whole subtree, playing particle systems on the way. Tweens are started on the
// descendants only, not on the node first passed in, and PlayTween also activates any hidden
// child.
void CardWeaponPopover::ShowPraise(Node* node) {
  if (node == nullptr) return;
  if (Ref<ParticleSystem> particles = node->GetComponent<ParticleSystem>()) particles->Play();
  for (int i = 0; i < node->ChildCount(); ++i) {
    PlayTween(node->Child(i));
    ShowPraise(node->Child(i));
  }
}

Routine CardWeaponPopover::DelayRefresh(float delay) {
  co_await Seconds(delay);
  // Cleared before the refill so that later refreshes compare levels again. The refill itself
  // bypasses UpdateLv.
  celebrating_ = false;
  OnFinishSldCardGrade();
}

}  // namespace brisvane
