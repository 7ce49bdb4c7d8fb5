/*
 * Draws a gun, bullet or part from its config row and the player's record of it, and turns clicks
 * on it into panels or an equip request. The common card picks the mode, skips work when nothing
 * it holds has changed, and fills the widgets. The exhibit cell and the equipped cell call that
 * fill first, then add their own marks, which depend on what is equipped and on the arsenal's
 * notices. A click writes the choice into the shared selected weapon item before a panel opens.
 * The mode says which of the three held rows is current, since the other rows keep their old
 * values.
 */
#include "game/cards/weapon/card_weapon.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/arsenal_data.h"
#include "game/model/managers/arsenal_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

using Mgr::ArsenalMgr;
using UserItem::WeaponItem;

namespace {

// Accepts an unbound Ref and does nothing for it, so the fills below can switch nodes without
// testing each one.
void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// Leaves a panel that already exists as it is. A static mode the panel reads has to be set before
// this call, as the bullet branch of the exhibit cell's click does.
void OpenUnlessOpen(UIPanelType type) {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(type))
    mgr->EnablePanel(type, UIPanelMode::SubPanel_Cache);
}

}  // namespace

// ---- the common card

void CardWeapon::Describe(Class<CardWeapon>& c) {
  c.Field("ARSENAL_MODE", &CardWeapon::ARSENAL_MODE)
      .Required("sprQualityFloor", &CardWeapon::sprQualityFloor)
      .Required("sprNameFloor", &CardWeapon::sprNameFloor)
      .Required("labName", &CardWeapon::labName)
      .Required("sprGoodsIcon", &CardWeapon::sprGoodsIcon)
      .Required("tranCardGrade", &CardWeapon::tranCardGrade)
      .Required("tranCardBullet", &CardWeapon::tranCardBullet)
      .Required("tranCardFloor", &CardWeapon::tranCardFloor)
      .Required("tranGradeFloor", &CardWeapon::tranGradeFloor)
      .Required("tranUpgrade", &CardWeapon::tranUpgrade)
      .Required("tranNotFound", &CardWeapon::tranNotFound)
      .Required("sprGradeFloor", &CardWeapon::sprGradeFloor)
      .Required("labCardRate", &CardWeapon::labCardRate)
      .Required("labGrade", &CardWeapon::labGrade)
      .Required("sldCardGrade", &CardWeapon::sldCardGrade)
      .Required("labCardBulletRate", &CardWeapon::labCardBulletRate)
      .Required("labMagazineNum", &CardWeapon::labMagazineNum)
      .Required("labUnlimited", &CardWeapon::labUnlimited)
      .Required("sldCardBullet", &CardWeapon::sldCardBullet)
      .Required("tranLock", &CardWeapon::tranLock)
      .Required("labLuckNum", &CardWeapon::labLuckNum)
      .Required("tranNullMask", &CardWeapon::tranNullMask);
}

// Forced, because the stored mode may equal the one asked for while the nodes have not yet been
// switched to match it.
void CardWeapon::Init() { SetArsenalMode(ARSENAL_MODE, true); }

// Switches between the level bar (guns and parts) and the magazine bar (bullets). Asking for the
// current mode again does nothing unless forced. The fills call this before they write the
// widgets: it turns tranCardGrade on, and ShowLevelled may need to turn it off again for a locked
// row.
void CardWeapon::SetArsenalMode(ArsenalMode newArsenalMode, bool isForceRefresh) {
  if (!isForceRefresh && newArsenalMode == ARSENAL_MODE) return;
  ARSENAL_MODE = newArsenalMode;
  switch (newArsenalMode) {
    case ArsenalMode::Gun:
      Show(tranCardGrade, true);
      Show(tranCardBullet, false);
      sprGoodsIcon->GetNode().SetLocalEulerAngles(CardItemUtil::Offset_Angle_Asset_Gun);
      break;
    case ArsenalMode::Bullet:
      Show(tranCardGrade, false);
      Show(tranCardBullet, true);
      sprGoodsIcon->GetNode().SetLocalEulerAngles(CardItemUtil::Offset_Angle_Asset_Bullet);
      break;
    // No icon angle is set here because it depends on the part's type, which the mode alone does
    // not tell. The part fill sets it once it has the row.
    case ArsenalMode::Accessory:
      Show(tranCardGrade, true);
      Show(tranCardBullet, false);
      break;
    // Any other mode is stored, but the nodes stay as they were.
    default: break;
  }
}

// Currency stands for "no weapon kind" here: an unset mode, or Accessory with no part held.
// Callers test for it before they ask the arsenal or the server about a kind.
Item::ItemType CardWeapon::ShownKind() const {
  switch (ARSENAL_MODE) {
    case ArsenalMode::Gun: return Item::ItemType::Gun;
    case ArsenalMode::Bullet: return Item::ItemType::Bullet;
    case ArsenalMode::Accessory:
      return m_PartsInfo ? WeaponRules::PartKind(m_PartsInfo->m_PartType)
                         : Item::ItemType::Currency;
    default: return Item::ItemType::Currency;
  }
}

// True when the card has been filled, holds the same row id and the fresh record equals the drawn
// one. The callers also compare the mode: a card that showed gun 5 and then a bullet still holds
// gun 5 in m_GunInfo, though its widgets show the bullet.
bool CardWeapon::Unchanged(int32_t heldId, int32_t rowId, const WeaponItem& fresh) const {
  return filled_ && heldId == rowId && m_weaponItem == fresh;
}

// Passes the current mode's row through the fill again, which fetches a fresh record. The fill may
// still return early if that record equals the one drawn. A mode without a held row is left alone.
void CardWeapon::RefillHeld() {
  switch (ARSENAL_MODE) {
    case ArsenalMode::Gun:
      if (m_GunInfo) SetArsenalCollectionInfo(m_GunInfo);
      break;
    case ArsenalMode::Bullet:
      if (m_BulletInfo) SetArsenalCollectionInfo(m_BulletInfo);
      break;
    case ArsenalMode::Accessory:
      if (m_PartsInfo) SetArsenalCollectionInfo(m_PartsInfo);
      break;
    default: break;
  }
}

namespace {
// If the picture table or the row is missing, the icon keeps its earlier sprite. The resize comes
// after the name, so that it works on the new picture and not on the one before.
void SetIconOf(UISprite& icon, int32_t iconId) {
  const PictureCfg* pictures = GameData::Instance().ConfigFileMgr().PictureCfg();
  CfgRow<PictureCfgItem> picture =
      pictures != nullptr ? (*pictures)[iconId] : CfgRow<PictureCfgItem>();
  if (!picture) return;
  icon.SetSpriteName(picture->m_Name);
  icon.MakePixelPerfect();
}
}  // namespace

// The fill shared by guns and parts, the two kinds with levels. It ends in one of three looks:
// owned, locked behind an arena tier, or reachable but not yet found. A cell can be refilled with
// another row, so each look also switches off nodes that another look may have left on.
template <class Row>
void CardWeapon::ShowLevelled(const CfgRow<Row>& row, const WeaponItem& record) {
  const size_t q = static_cast<size_t>(QualityIndex(row->m_Quality));
  LanguageUtil::SetText(labName.Get(), row->m_Name);
  sprQualityFloor->SetSpriteName(strQualityName[q]);
  sprNameFloor->SetSpriteName(strQualityNameFloor[q]);
  sprGradeFloor->SetSpriteName(strArsenalGradeFloor[q]);
  // Set on each fill, before the level is known: a cell that last showed a top-level item has a
  // white label, and this brings the tint back for a numbered level.
  TextColorUtil::SetTextColor(labGrade.Get(), textColorArsenalGradeNum[q]);
  SetIconOf(*sprGoodsIcon, row->m_IconId);
  // Kept as the record on show. Unchanged compares the next one with it, and the equipped cell's
  // button sends its id and count.
  m_weaponItem = record;
  filled_ = true;
  const bool owned = record.m_Unlock != 0;
  Show(tranNullMask, !owned);
  if (owned) {
    Show(tranLock, false);
    Show(tranCardGrade, true);
    Show(tranGradeFloor, true);
    Show(tranCardFloor, true);
    Show(tranNotFound, false);
    const WeaponRules::LevelShow show = WeaponRules::ShowLevel(*row, record.m_Lv, record.m_Num);
    if (show.topLevel) {
      // The font size is set in both branches because the label is reused: the word needs the
      // small size, and a later digit must not inherit it.
      labGrade->SetFontSize(24);
      LanguageUtil::SetText(labGrade.Get(), "BT_Upgrade_Max");
      // Words in the small shield read only in white; the level's digit keeps its quality's tint.
      TextColorUtil::SetTextColor(labGrade.Get(), TextColorUtil::TextColorType::White);
    } else {
      labGrade->SetFontSize(42);
      labGrade->SetText(std::to_string(show.grade));
    }
    // Cards held over the cost that ShowLevel gives: with m_Num 7 and a cost of 10 the label reads
    // "7/10".
    labCardRate->SetText(fmt::format("{}/{}", record.m_Num, show.cost));
    sldCardGrade->SetValue(show.fill);
    Show(tranUpgrade, show.canUpgrade);
    return;
  }
  // Not owned, so the arena tier decides. For a row with m_Tier 3, a player at tier 2 sees the
  // lock and one at tier 3 gets the not-found look below.
  if (PlayerComData::ArenaTier() < row->m_Tier) {
    Show(tranLock, true);
    Show(tranCardGrade, false);
    // The stored tier is one less than the number shown: m_Tier 3 puts "4" in the text.
    LanguageUtil::SetText(labLuckNum.Get(), "Topic_Tour_Num", {std::to_string(row->m_Tier + 1)});
    return;
  }
  Show(tranLock, false);
  Show(tranCardGrade, true);
  Show(tranGradeFloor, false);
  Show(tranCardFloor, false);
  Show(tranNotFound, true);
  Show(tranUpgrade, false);
}

void CardWeapon::SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) {
  if (!gunInfo) return;
  const WeaponItem fresh = Game_PlayerAssetData().GetGunInfoItem(gunInfo->m_Id);
  // The early return skips the base drawing alone. The derived cells carry on after this call, so
  // their equipped marks and red points follow changes that leave the record equal.
  if (m_GunInfo && Unchanged(m_GunInfo->m_Id, gunInfo->m_Id, fresh) &&
      ARSENAL_MODE == ArsenalMode::Gun)
    return;
  SetArsenalMode(ArsenalMode::Gun, false);
  m_GunInfo = gunInfo;
  ShowLevelled(gunInfo, fresh);
}

void CardWeapon::SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) {
  if (!partInfo) return;
  const WeaponItem fresh = Game_PlayerAssetData().GetPartInfoItem(partInfo->m_Id);
  if (m_PartsInfo && Unchanged(m_PartsInfo->m_Id, partInfo->m_Id, fresh) &&
      ARSENAL_MODE == ArsenalMode::Accessory)
    return;
  SetArsenalMode(ArsenalMode::Accessory, false);
  m_PartsInfo = partInfo;
  // Done on each redraw and not on a mode change, since two parts of different types share the
  // Accessory mode and the cell may go from one to the other.
  CardItemUtil::SetGoodsIconOffsetAngle(sprGoodsIcon.Get(),
                                        static_cast<State::PartType>(partInfo->m_PartType));
  ShowLevelled(partInfo, fresh);
}

// Bullets have no level, so this fill does not go through ShowLevelled. It shows a count split by
// magazine size instead, or the unlimited label.
void CardWeapon::SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) {
  if (!bulletInfo) return;
  const WeaponItem fresh = Game_PlayerAssetData().GetBulletInfoItem(bulletInfo->m_Id);
  if (m_BulletInfo && Unchanged(m_BulletInfo->m_Id, bulletInfo->m_Id, fresh) &&
      ARSENAL_MODE == ArsenalMode::Bullet)
    return;
  SetArsenalMode(ArsenalMode::Bullet, false);
  m_BulletInfo = bulletInfo;
  const BulletCfgItem& b = *bulletInfo;
  const size_t q = static_cast<size_t>(QualityIndex(b.m_Quality));
  LanguageUtil::SetText(labName.Get(), b.m_Name);
  sprQualityFloor->SetSpriteName(strQualityName[q]);
  sprNameFloor->SetSpriteName(strQualityNameFloor[q]);
  // The grade floor does not follow the bullet's quality; it takes the first entry whatever the
  // row says.
  sprGradeFloor->SetSpriteName(strArsenalGradeFloor[0]);
  SetIconOf(*sprGoodsIcon, b.m_IconId);
  Show(tranLock, false);
  m_weaponItem = fresh;
  filled_ = true;
  // Decided before the count is looked at: an unlimited bullet is never masked, even with m_Num 0,
  // and has neither bar nor magazine number. The three widgets switched here are switched back
  // below, for a cell that goes on to show a counted bullet.
  if (b.m_Access == static_cast<int32_t>(State::BulletAccessMode::Umlimited)) {
    Show(tranNullMask, false);
    sldCardBullet->GetNode().SetActive(false);
    labMagazineNum->SetEnabled(false);
    labUnlimited->SetEnabled(true);
    return;
  }
  // A count of 0 puts the mask on; from 1 upward it is off.
  Show(tranNullMask, fresh.m_Num < 1);
  sldCardBullet->GetNode().SetActive(true);
  labMagazineNum->SetEnabled(true);
  labUnlimited->SetEnabled(false);
  // The count is split by the player's magazine size: the bar and the "x/y" label show what is in
  // the magazine, and the extra goes to the label beside them.
  const WeaponRules::MagazineShow show =
      WeaponRules::ShowMagazine(fresh.m_Num, PlayerComData::Magazine());
  labCardBulletRate->SetText(fmt::format("{}/{}", show.inMagazine, show.size));
  sldCardBullet->SetValue(show.fill);
  LanguageUtil::SetText(labMagazineNum.Get(), "Topic_Magazine_Num", {std::to_string(show.extra)});
}

// The template's body is in this source file, so these two lines make the gun and part versions
// available to code elsewhere. A third row type used outside would need its own line.
template void CardWeapon::ShowLevelled(const CfgRow<GunCfgItem>&, const WeaponItem&);
template void CardWeapon::ShowLevelled(const CfgRow<PartCfgItem>&, const WeaponItem&);

// ---- a cell of an exhibit list

void CardWeaponArsenal::Describe(Class<CardWeaponArsenal>& c) {
  // Takes in the common card's bindings first. sprRedPoint is bound with Field and not Required,
  // which is why the red point setters test it for null.
  c.Base<CardWeapon>()
      .Required("tranSelected", &CardWeaponArsenal::tranSelected)
      .Field("sprRedPoint", &CardWeaponArsenal::sprRedPoint)
      .Action("OnClickCard", &CardWeaponArsenal::OnClickCard);
}

// Refreshes the red point of the held row and nothing else, which is enough when a notice changes
// but the record on the card does not.
void CardWeaponArsenal::UpdateNotify() {
  switch (ARSENAL_MODE) {
    case ArsenalMode::Gun:
      if (m_GunInfo) SetRedPoint(*m_GunInfo);
      break;
    case ArsenalMode::Bullet:
      if (m_BulletInfo) SetRedPoint(*m_BulletInfo);
      break;
    case ArsenalMode::Accessory:
      if (m_PartsInfo) SetRedPoint(*m_PartsInfo);
      break;
    default: break;
  }
}

void CardWeaponArsenal::SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) {
  CardWeapon::SetArsenalCollectionInfo(gunInfo);
  if (!gunInfo) return;
  // Compared on each call, even when the base fill returned early: equipping another gun moves the
  // mark without changing this gun's record.
  const bool equipped = gunInfo->m_Id == Game_PlayerData().m_EquippedWeaponItem().m_Gun.m_Id;
  SetSelectedStatus(equipped ? SelectedStatus::Selected : SelectedStatus::Normal, false);
  SetRedPoint(*gunInfo);
}

void CardWeaponArsenal::SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) {
  CardWeapon::SetArsenalCollectionInfo(bulletInfo);
  if (!bulletInfo) return;
  const bool equipped = bulletInfo->m_Id == Game_PlayerData().m_EquippedWeaponItem().m_Bullet.m_Id;
  SetSelectedStatus(equipped ? SelectedStatus::Selected : SelectedStatus::Normal, false);
  SetRedPoint(*bulletInfo);
}

void CardWeaponArsenal::SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) {
  CardWeapon::SetArsenalCollectionInfo(partInfo);
  if (!partInfo) return;
  // PartSlot picks the equipped slot for the part's type and may give null, which counts as not
  // equipped.
  const WeaponItem* slot =
      WeaponRules::PartSlot(Game_PlayerData().m_EquippedWeaponItem(), partInfo->m_PartType);
  const bool equipped = slot != nullptr && slot->m_Id == partInfo->m_Id;
  SetSelectedStatus(equipped ? SelectedStatus::Selected : SelectedStatus::Normal, false);
  SetRedPoint(*partInfo);
}

void CardWeaponArsenal::SetRedPoint(const GunCfgItem& row) {
  if (sprRedPoint)
    sprRedPoint->SetEnabled(ArsenalMgr::Instance().GetWeapon_NewCardNolook_BetterQuality_Single(
        static_cast<int32_t>(Item::ItemType::Gun), &row));
}

void CardWeaponArsenal::SetRedPoint(const BulletCfgItem& row) {
  if (sprRedPoint)
    sprRedPoint->SetEnabled(ArsenalMgr::Instance().GetWeapon_NewCardNolook_BetterQuality_Single(
        static_cast<int32_t>(Item::ItemType::Bullet), &row));
}

void CardWeaponArsenal::SetRedPoint(const PartCfgItem& row) {
  const Item::ItemType kind = WeaponRules::PartKind(row.m_PartType);
  // A part type that maps to no kind leaves the point in its earlier state.
  if (sprRedPoint && kind != Item::ItemType::Currency)
    sprRedPoint->SetEnabled(ArsenalMgr::Instance().GetWeapon_NewCardNolook_BetterQuality_Single(
        static_cast<int32_t>(kind), &row));
}

void CardWeaponArsenal::SetSelectedStatus(SelectedStatus selectedStatus, bool isForce) {
  if (!isForce && selectedStatus == SELECTED_STATUS) return;
  SELECTED_STATUS = selectedStatus;
  const bool selected = selectedStatus == SelectedStatus::Selected;
  // Turned 90 degrees about the y axis, a flat mark stands edge-on to the viewer and shows
  // nothing. Here the node is also switched off; the equipped cell hides its own mark by the turn
  // alone.
  tranSelected->SetLocalEulerAngles(glm::vec3(0, selected ? 0 : 90, 0));
  tranSelected->SetActive(selected);
}

// Records the clicked item as the one being edited, opens the panel that fits it, then marks the
// item as looked at. The choice and the panels' static modes are written before a panel is
// enabled, so a panel that reads them on opening finds the new values. A mode without its row
// returns before anything is written.
void CardWeaponArsenal::OnClickCard() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIWeaponPopover2)) return;
  UserItem::UserWeaponItem& edited = Game_InteractData().m_SelectedWeaponItem();
  const UserItem::UserWeaponItem& equipped = Game_PlayerData().m_EquippedWeaponItem();
  WeaponItem record;
  bool isEquipped = false;
  switch (ARSENAL_MODE) {
    case ArsenalMode::Accessory: {
      if (!m_PartsInfo) return;
      const int32_t id = m_PartsInfo->m_Id;
      record = Game_PlayerAssetData().GetPartInfoItem(id);
      // The part's id goes in two places: m_Part, whatever the type, and the slot for its type if
      // there is one.
      edited.m_Part.m_Id = id;
      if (WeaponItem* slot = WeaponRules::PartSlot(edited, m_PartsInfo->m_PartType))
        slot->m_Id = id;
      const WeaponItem* now = WeaponRules::PartSlot(equipped, m_PartsInfo->m_PartType);
      isEquipped = now != nullptr && now->m_Id == id;
      break;
    }
    case ArsenalMode::Gun:
      if (!m_GunInfo) return;
      record = Game_PlayerAssetData().GetGunInfoItem(m_GunInfo->m_Id);
      edited.m_Gun.m_Id = m_GunInfo->m_Id;
      isEquipped = m_GunInfo->m_Id == equipped.m_Gun.m_Id;
      break;
    case ArsenalMode::Bullet:
      if (!m_BulletInfo) return;
      record = Game_PlayerAssetData().GetBulletInfoItem(m_BulletInfo->m_Id);
      edited.m_Bullet.m_Id = m_BulletInfo->m_Id;
      // A bullet that is bought opens the purchase panel, which needs the bullet's id set first.
      // Other bullets open the information panel.
      if (m_BulletInfo->m_Access == static_cast<int32_t>(State::BulletAccessMode::Purchase)) {
        Game_InteractData().SetPurchase_BulletId(m_BulletInfo->m_Id);
        UIBulletPurchaseCom::POPOVERMODE = UIBulletPurchaseCom::PopoverMode::Arsenal;
        OpenUnlessOpen(UIPanelType::UIBulletPurchaseCom);
      } else {
        UIBulletBase::POPOVER_MODE = UIBulletBase::PopoverMode::ArsenalInfo;
        OpenUnlessOpen(UIPanelType::UIBulletBase);
      }
      break;
    default: return;
  }
  // Bullets have opened their panel in the switch. An equipped gun or part gets UIWeaponPopover1,
  // any other gets UIWeaponPopover2, whose presence was ruled out at the top.
  if (ARSENAL_MODE != ArsenalMode::Bullet) {
    if (isEquipped) {
      UIWeaponPopover1::POPOVERMODE = UIWeaponPopover1::PopoverMode::ArsenalInfo;
      UIWeaponPopover1::ARSENALMODE = ARSENAL_MODE;
      mgr->EnablePanel(UIPanelType::UIWeaponPopover1, UIPanelMode::SubPanel_Cache);
    } else {
      UIWeaponPopover2::ARSENAL_MODE = ARSENAL_MODE;
      mgr->EnablePanel(UIPanelType::UIWeaponPopover2, UIPanelMode::SubPanel_Cache);
    }
  }
  Mgr::ArsenalData& looks = ArsenalMgr::Instance().m_ArsenalData();
  // An item neither unlocked nor held in any number is not marked, so that it can still count as
  // new once the player gets it. With m_Unlock 0 and m_Num 1 it is marked. The notices are
  // refreshed after the mark is stored, and only if it changed.
  if (!looks.GetWeapon_LookState(record.m_Id) && (record.m_Unlock != 0 || record.m_Num >= 1)) {
    looks.SetWeapon_LookState(record.m_Id, 1);
    mgr->UpdateUINotify();
  }
}

// ---- a cell of the equipped row

void CardWeaponEquiped::Describe(Class<CardWeaponEquiped>& c) {
  // The members bound with Field may be absent from a layout; the methods below test each of them
  // for null before use.
  c.Base<CardWeapon>()
      .Required("gArsebalCollection", &CardWeaponEquiped::gArsebalCollection)
      .Required("tranSelect", &CardWeaponEquiped::tranSelect)
      .Field("tranBtn1", &CardWeaponEquiped::tranBtn1)
      .Field("spr_Btn1Icon", &CardWeaponEquiped::spr_Btn1Icon)
      .Field("lab_Btn1Info", &CardWeaponEquiped::lab_Btn1Info)
      .Field("tTabTitle", &CardWeaponEquiped::tTabTitle)
      .Field("sprTabTitleIcon", &CardWeaponEquiped::sprTabTitleIcon)
      .Field("labTabTitleDes", &CardWeaponEquiped::labTabTitleDes)
      .Field("sprRedPoint", &CardWeaponEquiped::sprRedPoint)
      .Action("OnClickCard", &CardWeaponEquiped::OnClickCard)
      .Action("OnClickBtn1", &CardWeaponEquiped::OnClickBtn1)
      .Action("EquipedShow", &CardWeaponEquiped::EquipedShow);
}

void CardWeaponEquiped::Init() {
  CardWeapon::Init();
  SetShowMode(ShowMode::Normal, true);
}

bool CardWeaponEquiped::IsActive() const { return gArsebalCollection->ActiveSelf(); }

void CardWeaponEquiped::OnEnabled() {
  CardWeapon::OnEnabled();
  // Registers for clicks anywhere in the interface, by which the selection closes. OnDisabled
  // makes the same call with false, so a disabled card no longer listens.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->Do_OnAllClick(this, &CardWeaponEquiped::OnAllClick, true);
}

void CardWeaponEquiped::OnDisabled() {
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->Do_OnAllClick(this, &CardWeaponEquiped::OnAllClick, false);
}

// Passes true to the common card because the test for an unchanged mode has already been made
// here; a forced refresh of the same mode would otherwise stop there. Bullets have no button on
// this cell, and an unset mode leaves the button as it was.
void CardWeaponEquiped::SetArsenalMode(ArsenalMode newArsenalMode, bool isForceRefresh) {
  if (!isForceRefresh && newArsenalMode == ARSENAL_MODE) return;
  CardWeapon::SetArsenalMode(newArsenalMode, true);
  if (tranBtn1 && newArsenalMode != ArsenalMode::NULL_)
    tranBtn1->SetActive(newArsenalMode != ArsenalMode::Bullet);
}

void CardWeaponEquiped::SetTitle(const char* key, int32_t quality) {
  if (!tTabTitle) return;
  if (labTabTitleDes) LanguageUtil::SetText(labTabTitleDes.Get(), key);
  if (sprTabTitleIcon)
    sprTabTitleIcon->SetSpriteName(strQualityTabName[static_cast<size_t>(QualityIndex(quality))]);
}

void CardWeaponEquiped::SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) {
  CardWeapon::SetArsenalCollectionInfo(gunInfo);
  if (!gunInfo) return;
  SetTitle("Topic_Weapon_Gun", gunInfo->m_Quality);
  const WeaponItem record = Game_PlayerAssetData().GetGunInfoItem(gunInfo->m_Id);
  // Worked out again even if the drawing was skipped, since equipping changes the button's state
  // but not necessarily the gun's record.
  SetBtnMode(*gunInfo, record,
             gunInfo->m_Id == Game_PlayerData().m_EquippedWeaponItem().m_Gun.m_Id);
  SetRedPoint(*gunInfo);
}

void CardWeaponEquiped::SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) {
  CardWeapon::SetArsenalCollectionInfo(bulletInfo);
  if (!bulletInfo) return;
  SetTitle("Topic_Weapon_Bullet", bulletInfo->m_Quality);
  SetRedPoint(*bulletInfo);
}

void CardWeaponEquiped::SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) {
  CardWeapon::SetArsenalCollectionInfo(partInfo);
  if (!partInfo) return;
  static constexpr const char* kTitles[] = {"Topic_Weapon_Sight", "Topic_Weapon_SupportPlate",
                                            "Topic_Weapon_Handle", "Topic_Weapon_Muzzle"};
  const int32_t type = partInfo->m_PartType;
  // Part types count from 1 and the titles from 0: type 3 takes kTitles[2], "Topic_Weapon_Handle".
  // A type outside 1 to 4 keeps the earlier title and does not read past the array.
  if (type >= 1 && type <= 4) SetTitle(kTitles[type - 1], partInfo->m_Quality);
  const WeaponItem record = Game_PlayerAssetData().GetPartInfoItem(partInfo->m_Id);
  const WeaponItem* slot = WeaponRules::PartSlot(Game_PlayerData().m_EquippedWeaponItem(), type);
  SetBtnMode(*partInfo, record, slot != nullptr && slot->m_Id == partInfo->m_Id);
  SetRedPoint(*partInfo);
}

template <class Row>
void CardWeaponEquiped::SetBtnMode(const Row& row, const WeaponItem& record, bool equipped) {
  // Computes the level a second time because the button needs canUpgrade, which the common fill
  // does not keep. The resulting state is stored for OnClickBtn1; the caption below is derived
  // from it and may differ from it, as the "BT_Info" case changes the words but not the state.
  const WeaponRules::LevelShow level = WeaponRules::ShowLevel(row, record.m_Lv, record.m_Num);
  collentionArsenalState = WeaponRules::ButtonState(equipped, record, level.canUpgrade, row.m_Tier,
                                                    PlayerComData::ArenaTier());
  const char* key = WeaponRules::ButtonTextKey(collentionArsenalState);
  // Outside the menu a part is not upgraded here: its button shows the item instead.
  if (std::is_same_v<Row, PartCfgItem> &&
      collentionArsenalState == CollentionArsenalState::EquippedCanUpdate &&
      !SceneNameUtil::IsMianUI())
    key = "BT_Info";
  if (lab_Btn1Info) LanguageUtil::SetText(lab_Btn1Info.Get(), key);
  // Needed on a cell that showed a bullet before, whose mode had hidden the button.
  if (tranBtn1) tranBtn1->SetActive(true);
  // Compared as text, through string_view; comparing the two const char pointers would test
  // addresses. The green look thus follows the final caption, after the change to "BT_Info".
  SetBtnIcon(std::string_view(key) == "BT_Upgrade");
}

void CardWeaponEquiped::SetBtnIcon(bool upgrade) {
  // Without the label the icon is not touched either.
  if (!lab_Btn1Info) return;
  TextColorUtil::SetTextColor(lab_Btn1Info.Get(), upgrade ? TextColorUtil::IconColorType::Green
                                                          : TextColorUtil::IconColorType::Yellow);
  if (spr_Btn1Icon)
    spr_Btn1Icon->SetSpriteName(upgrade ? strSpriteNameUpgradeBtn : strSpriteNameOtherBtn);
}

// Answers for the whole kind, unlike the exhibit cell's point, which is about one row. It lights
// when the equipped item of the kind can be upgraded, or when at least one unseen card of better
// quality exists.
void CardWeaponEquiped::SetRedPointOf(Item::ItemType kind) {
  if (!sprRedPoint || kind == Item::ItemType::Currency) return;
  ArsenalMgr& arsenal = ArsenalMgr::Instance();
  const auto k = static_cast<int32_t>(kind);
  sprRedPoint->SetEnabled(arsenal.GetWeapon_CanUpdate_Equipped_ItemType(k) ||
                          arsenal.GetWeapon_NewCardNolook_BetterQuality_ItemType(k) > 0);
}

// The row of a gun or bullet merely picks the overload; a part's row is read, because its type
// decides the kind.
void CardWeaponEquiped::SetRedPoint(const GunCfgItem&) { SetRedPointOf(Item::ItemType::Gun); }
void CardWeaponEquiped::SetRedPoint(const BulletCfgItem&) { SetRedPointOf(Item::ItemType::Bullet); }
void CardWeaponEquiped::SetRedPoint(const PartCfgItem& row) {
  SetRedPointOf(WeaponRules::PartKind(row.m_PartType));
}

void CardWeaponEquiped::UpdateNotify() {
  if (ARSENAL_MODE == ArsenalMode::Gun && m_GunInfo) SetRedPoint(*m_GunInfo);
  if (ARSENAL_MODE == ArsenalMode::Bullet && m_BulletInfo) SetRedPoint(*m_BulletInfo);
  if (ARSENAL_MODE == ArsenalMode::Accessory && m_PartsInfo) SetRedPoint(*m_PartsInfo);
}

void CardWeaponEquiped::SetShowMode(ShowMode newShowMode, bool isForceRefresh) {
  // The inactive test comes before the forced flag, so even a forced call changes nothing while
  // gArsebalCollection is off, and SHOW_MODE keeps its value.
  if (!IsActive() || (!isForceRefresh && newShowMode == SHOW_MODE)) return;
  SHOW_MODE = newShowMode;
  if (newShowMode == ShowMode::Select) {
    tranSelect->SetLocalEulerAngles(glm::vec3(0));
    if (ARSENAL_MODE == ArsenalMode::Bullet && tranBtn1) tranBtn1->SetActive(false);
  } else {
    tranSelect->SetLocalEulerAngles(glm::vec3(0, 90, 0));
  }
}

// Toggles the selection, copies the held item into the shared selection, then tells the listener.
// The listener gets all three rows along with the mode, because rows from earlier modes may still
// be held and the mode tells which one counts.
void CardWeaponEquiped::OnClickCard() {
  SetShowMode(SHOW_MODE == ShowMode::Select ? ShowMode::Normal : ShowMode::Select, false);
  // The click that selects the card can also arrive at OnAllClick, which would undo the selection
  // at once. The lock makes OnAllClick ignore clicks for the next 0.1 seconds.
  locked = true;
  StartRoutine(Unlock(0.1f));
  UserItem::UserWeaponItem& edited = Game_InteractData().m_SelectedWeaponItem();
  if (ARSENAL_MODE == ArsenalMode::Accessory && m_PartsInfo) {
    edited.m_Part.m_Id = m_PartsInfo->m_Id;
    if (WeaponItem* slot = WeaponRules::PartSlot(edited, m_PartsInfo->m_PartType))
      slot->m_Id = m_PartsInfo->m_Id;
  } else if (ARSENAL_MODE == ArsenalMode::Bullet && m_BulletInfo) {
    edited.m_Bullet.m_Id = m_BulletInfo->m_Id;
  } else if (ARSENAL_MODE == ArsenalMode::Gun && m_GunInfo) {
    edited.m_Gun.m_Id = m_GunInfo->m_Id;
  }
  if (OnDeleClickCard) OnDeleClickCard(ARSENAL_MODE, m_GunInfo, m_BulletInfo, m_PartsInfo);
  const Item::ItemType kind = ShownKind();
  // Marks the whole kind as looked at, in keeping with this cell's red point. The refresh of the
  // notices follows, so that it sees the new state.
  if (kind != Item::ItemType::Currency)
    ArsenalMgr::Instance().SetWeapon_LookState_ItemType(static_cast<int32_t>(kind));
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUINotify();
}

Routine CardWeaponEquiped::Unlock(float delay) {
  co_await Seconds(delay);
  locked = false;
}

// Closes the selection on a click anywhere, whichever node was hit. It acts on a visible, selected
// card whose lock has run out.
void CardWeaponEquiped::OnAllClick(Node* /*clicked*/) {
  if (GetNode().ActiveInHierarchy() && !locked && SHOW_MODE == ShowMode::Select)
    SetShowMode(ShowMode::Normal, false);
}

void CardWeaponEquiped::EquipedShow() {
  if (GetNode().ChildCount() > 0) BubbleTools::SetActive(GetNode().Child(0), true, true, false);
}

// Acts on the state SetBtnMode stored at the last fill, not on the caption. Equipped items open
// UIWeaponPopover1, items not owned or locked open UIWeaponPopover2, and owned ones not in use are
// sent to be equipped. The manager is tested inside the panel cases because the request does not
// need it.
void CardWeaponEquiped::OnClickBtn1() {
  using S = CollentionArsenalState;
  UIMgr* mgr = UIMgr::Instance();
  switch (collentionArsenalState) {
    case S::EquippedCanUpdate:
    case S::EquippedNoUpdate:
      if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIWeaponPopover1)) return;
      UIWeaponPopover1::ARSENALMODE = ARSENAL_MODE;
      UIWeaponPopover1::POPOVERMODE = UIWeaponPopover1::PopoverMode::ArsenalInfo;
      mgr->EnablePanel(UIPanelType::UIWeaponPopover1, UIPanelMode::SubPanel_Cache);
      break;
    case S::NoPossess:
    case S::Lock:
      if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIWeaponPopover2)) return;
      UIWeaponPopover2::ARSENAL_MODE = ARSENAL_MODE;
      mgr->EnablePanel(UIPanelType::UIWeaponPopover2, UIPanelMode::SubPanel_Cache);
      break;
    case S::UnlockUnEquipCanUpdate:
    case S::UnlockUnEquipNoUpdate: {
      const Item::ItemType kind = ShownKind();
      if (kind == Item::ItemType::Currency) return;
      // Sends the id and count of the record on show. Nothing is changed locally here: the
      // equipped item and the card stay as they are at this point.
      m_NetMgr().SendEquipWeaponRequest(static_cast<int32_t>(kind), m_weaponItem.m_Id,
                                        m_weaponItem.m_Num);
      break;
    }
    default: break;
  }
}

}  // namespace brisvane
