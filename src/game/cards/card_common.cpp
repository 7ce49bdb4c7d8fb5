/*
 * Fills an item card from an item's type, id and count, and opens the matching detail dialog when
 * the card is clicked. ShowComItem chooses the config table by type and hands the row to a setter,
 * which sets clickability, icon angle, name, icon and quality floors. The plain card keeps a copy
 * of its item for the click. The view card instead adds the player's own standing, read from the
 * asset data: whether the item is new, its level and its progress towards the next one.
 */
#include "game/cards/card_common.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/user_items.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

// The mode is written whether or not the dialog is open already.
void OpenUnlessOpen(UIPanelType type) {
  // Does nothing when the panel exists already, so repeated clicks do not enable it again.
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(type))
    mgr->EnablePanel(type, UIPanelMode::SubPanel_Cache);
}

}  // namespace

void CardCommon::Describe(Class<CardCommon>& c) {
  c.Field("m_IsViewInfo", &CardCommon::m_IsViewInfo)
      .Bind("container", &CardCommon::container, "Container")
      .Bind("labName", &CardCommon::labName, "NameFloor/Name")
      .Bind("sprNameFloor", &CardCommon::sprNameFloor, "NameFloor")
      .Bind("sprGoodsIcon", &CardCommon::sprGoodsIcon, "GoodsIcon")
      .Bind("sprQualityFloor", &CardCommon::sprQualityFloor, "QualityFloor")
      .Bind("labGoodsNum", &CardCommon::labGoodsNum, "GoodsNum")
      .Bind("atlasCarriers", &CardCommon::atlasCarriers, "AtlasAssert, AtlasStore, AtlasCrate")
      .Action("OnClickCard", &CardCommon::OnClickCard);
}

void CardCommon::Init() {
  // A card that opens details carries its button in the template: <ButtonBase onClick=...>.
  if (m_IsViewInfo) {
    m_ButtonBase = ButtonBase::Get(GetNode());
    m_BoxCollider = UIEventListener::Get(GetNode());
  }
}

const std::string& CardCommon::CarriedAtlas(size_t index) const {
  // A static empty string lets the function return a reference even when the index is out of range
  // or the carrier is null.
  static const std::string none;
  const UISprite* carrier = index < atlasCarriers.size() ? atlasCarriers[index].Get() : nullptr;
  return carrier != nullptr ? carrier->AtlasName() : none;
}

void CardCommon::SetComItem(const ComItem* comItem) {
  // A null item leaves the card and its remembered item as they were.
  if (comItem == nullptr) {
    Log::Info("CardCommon ComItem is null !!!");
    return;
  }
  // The copy is what OnClickCard opens later, so the caller's item need not outlive this call.
  m_ComItem = *comItem;
  ShowComItem(*comItem);
}

void CardCommon::SetComItem(const UserItem::ComItem& comItem) {
  // The local item may go out of scope afterwards because the pointer overload copies it.
  const ComItem item(comItem.m_Type, comItem.m_Id, comItem.m_Num);
  SetComItem(&item);
}

// Looks the item up in the table for its type and passes the row on. If the table or row is
// missing, the card keeps its earlier face and only the count changes.
void CardCommon::ShowComItem(const ComItem& comItem) {
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  const auto kind = static_cast<Item::ItemType>(comItem.m_Type);
  switch (kind) {
    case Item::ItemType::Currency: SetCurrency(comItem); break;
    case Item::ItemType::Gun:
      if (tables.GunCfg() != nullptr)
        if (CfgRow<GunCfgItem> row = (*tables.GunCfg())[comItem.m_Id]) SetGun(*row);
      break;
    case Item::ItemType::Sight:
    case Item::ItemType::SupportPlate:
    case Item::ItemType::Handle:
    // Sights, support plates, handles and muzzles share one parts table; the row's own part type
    // tells them apart later.
    case Item::ItemType::Muzzle:
      if (tables.PartCfg() != nullptr)
        if (CfgRow<PartCfgItem> row = (*tables.PartCfg())[comItem.m_Id]) SetPart(*row);
      break;
    case Item::ItemType::Bullet:
      if (tables.BulletCfg() != nullptr)
        if (CfgRow<BulletCfgItem> row = (*tables.BulletCfg())[comItem.m_Id]) SetBullet(*row);
      break;
    case Item::ItemType::VsBox:
    case Item::ItemType::AccWinBox:
    case Item::ItemType::FreeBox:
    // The four crate types also share one table and one setter.
    case Item::ItemType::ComBox:
      if (tables.BoxCfg() != nullptr)
        if (CfgRow<BoxCfgItem> row = (*tables.BoxCfg())[comItem.m_Id]) SetBox(*row);
      break;
    default: break;  // only the count
  }
  // The count is written for every type, including unknown ones: 5 shows as x5.
  if (labGoodsNum) labGoodsNum->SetText("x" + std::to_string(comItem.m_Num));
}

// Button and collider are switched together, so a card that is off neither reacts nor catches the
// click.
void CardCommon::SetClickable(bool on) {
  if (m_ButtonBase != nullptr) m_ButtonBase->isActive(on);
  if (m_BoxCollider) m_BoxCollider->SetEnabled(on);
}

void CardCommon::SetIcon(const std::string& atlas, int32_t iconId) {
  if (!sprGoodsIcon) return;
  const PictureCfg* pictures = Game_ConfigFileMgr().PictureCfg();
  CfgRow<PictureCfgItem> picture =
      pictures != nullptr ? (*pictures)[iconId] : CfgRow<PictureCfgItem>();
  // An unknown icon id leaves both atlas and sprite unchanged, so the old icon stays whole.
  if (!picture) return;
  // The atlas is set before the sprite name that belongs to it, and MakePixelPerfect comes last so
  // that it works on the new sprite.
  sprGoodsIcon->SetAtlas(atlas);
  sprGoodsIcon->SetSpriteName(picture->m_Name);
  sprGoodsIcon->MakePixelPerfect();
}

void CardCommon::ShowName(const std::string& name) {
  // Table names are text keys; a name the text table lacks shows as it stands.
  LanguageUtil::SetText(labName.Get(), name);
}

void CardCommon::SetFaces(int32_t quality) {
  // One index serves both name lists, so their entries have to stay in the same quality order.
  const int32_t q = QualityIndex(quality);
  if (sprQualityFloor) sprQualityFloor->SetSpriteName(strQualityName[static_cast<size_t>(q)]);
  if (sprNameFloor) sprNameFloor->SetSpriteName(strQualityNameFloor[static_cast<size_t>(q)]);
}

// Shows coins (id 0) or diamonds (id 1). Another id gets the currency floors and atlas but keeps
// its old name and sprite. The card is not clickable, since currency has no detail dialog.
void CardCommon::SetCurrency(const ComItem& comItem) {
  if (comItem.m_Type != static_cast<int32_t>(Item::ItemType::Currency)) return;
  SetClickable(false);
  if (sprGoodsIcon) sprGoodsIcon->SetAtlas(atlasStore());
  if (comItem.m_Id == 0 || comItem.m_Id == 1) {
    const bool coins = comItem.m_Id == 0;
    if (labName) LanguageUtil::SetText(labName.Get(), coins ? "Topic_Coin" : "Topic_Cash");
    if (sprGoodsIcon) {
      sprGoodsIcon->GetNode().SetLocalEulerAngles(
          coins ? CardItemUtil::Offset_Angle_Currency_Gold
                : CardItemUtil::Offset_Angle_Currency_Diamond);
      // The amount takes part in choosing the sprite, so the same currency can show different
      // icons for different counts.
      sprGoodsIcon->SetSpriteName(coins ? GetStrGoldName(comItem.m_Num)
                                        : GetStrDiamondName(comItem.m_Num));
      sprGoodsIcon->MakePixelPerfect();
    }
  }
  if (sprQualityFloor) sprQualityFloor->SetSpriteName(strQualityCoinName);
  if (sprNameFloor) sprNameFloor->SetSpriteName(strQualityCoinNameFloor);
}

void CardCommon::SetGun(const GunCfgItem& gunInfo) {
  SetClickable(true);
  if (sprGoodsIcon)
    sprGoodsIcon->GetNode().SetLocalEulerAngles(CardItemUtil::Offset_Angle_Asset_Gun);
  if (labName) ShowName(gunInfo.m_Name);
  SetIcon(atlasAssert(), gunInfo.m_IconId);
  SetFaces(gunInfo.m_Quality);
}

void CardCommon::SetBullet(const BulletCfgItem& bulletInfo) {
  SetClickable(true);
  if (sprGoodsIcon)
    sprGoodsIcon->GetNode().SetLocalEulerAngles(CardItemUtil::Offset_Angle_Asset_Bullet);
  if (labName) ShowName(bulletInfo.m_Name);
  SetIcon(atlasAssert(), bulletInfo.m_IconId);
  SetFaces(bulletInfo.m_Quality);
}

void CardCommon::SetPart(const PartCfgItem& partInfo) {
  SetClickable(true);
  // The angle depends on the kind of part, unlike guns and bullets, which each have a single one.
  CardItemUtil::SetGoodsIconOffsetAngle(sprGoodsIcon.Get(),
                                        static_cast<State::PartType>(partInfo.m_PartType));
  if (labName) ShowName(partInfo.m_Name);
  SetIcon(atlasAssert(), partInfo.m_IconId);
  SetFaces(partInfo.m_Quality);
}

void CardCommon::SetBox(const BoxCfgItem& boxInfo) {
  SetClickable(true);
  // Crates stand upright; the explicit zero clears the tilt left by a gun or bullet shown earlier
  // on the same card.
  if (sprGoodsIcon) sprGoodsIcon->GetNode().SetLocalEulerAngles(glm::vec3(0));
  if (labName) ShowName(boxInfo.m_Name);
  SetIcon(atlasCrate(), boxInfo.m_IconId);
  SetFaces(boxInfo.m_Quality);
}

void CardCommon::OnClickCard() {
  // A click counts only on a card that opens details and has been given an item.
  if (!m_IsViewInfo || !m_ComItem) return;
  OpenDetailsOf(*m_ComItem);
}

// Passes the item to the detail dialog through the shared interact data. Item and dialog mode are
// written before the panel is opened, so they are already in place when it starts up.
void CardCommon::OpenDetailsOf(const ComItem& comItem) {
  Game_InteractData().SetM_ConItem_CommonView(comItem);
  const auto kind = static_cast<Item::ItemType>(comItem.m_Type);
  switch (kind) {
    case Item::ItemType::Gun:
    case Item::ItemType::Sight:
    case Item::ItemType::SupportPlate:
    case Item::ItemType::Handle:
    case Item::ItemType::Muzzle:
      // Guns and parts share this popover; the static mode tells it that it was opened from a
      // card.
      UIWeaponPopover1::POPOVERMODE = UIWeaponPopover1::PopoverMode::CommonView;
      OpenUnlessOpen(UIPanelType::UIWeaponPopover1);
      break;
    case Item::ItemType::Bullet:
      UIBulletBase::POPOVER_MODE = UIBulletBase::PopoverMode::CommonView;
      OpenUnlessOpen(UIPanelType::UIBulletBase);
      break;
    case Item::ItemType::VsBox:
    case Item::ItemType::AccWinBox:
    case Item::ItemType::FreeBox:
    case Item::ItemType::ComBox:
      UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::Com);
      // Crates follow the same order: mode first, then the panel.
      OpenUnlessOpen(UIPanelType::UICrateInfo);
      break;
    default: break;  // coins and diamonds have no details
  }
}

// The view variant.

void CardCommonView::Describe(Class<CardCommonView>& c) {
  c.Base<CardCommon>()
      .Bind("labFreeAndNew", &CardCommonView::labFreeAndNew, "FreeAndNew")
      .Bind("tCardGrade", &CardCommonView::tCardGrade, "CardGrade")
      .Bind("labGradeNum", &CardCommonView::labGradeNum, "CardGrade/GradeFloor/Grade")
      .Bind("labCardRate", &CardCommonView::labCardRate, "CardGrade/CardFloor/CardRate")
      .Bind("sldCard", &CardCommonView::sldCard, "CardGrade/CardFloor");
}

void CardCommonView::SetComItem(const ComItem* comItem) {
  if (comItem == nullptr) {
    Log::Info("CardCommon ComItem is null !!!");
    return;
  }
  ShowComItem(*comItem);  // kept nowhere: a view card opens no details
}

// Currency and crates have no standing to show, and these bodies leave name, icon and floors as
// they were.
void CardCommonView::SetCurrency(const ComItem& /*comItem*/) {}
void CardCommonView::SetBox(const BoxCfgItem& /*boxInfo*/) {}

// Shows or hides the new mark, setting active state and scale together so that neither alone keeps
// it hidden. When hiding, text and colour are left alone.
void CardCommonView::ShowNew(bool on) {
  if (!labFreeAndNew) return;
  labFreeAndNew->GetNode().SetActive(on);
  labFreeAndNew->GetNode().SetLocalScale(glm::vec3(on ? 1.0f : 0.0f));
  if (!on) return;
  LanguageUtil::SetText(labFreeAndNew.Get(), "Topic_New");
  TextColorUtil::SetTextColor(labFreeAndNew.Get(), TextColorUtil::TextColorNoShadowType::New_Green);
}

// Shows the new mark for goods not owned, or the grade block for owned ones. cardCost is the price
// of the next level and may be null, which hides the progress bar.
void CardCommonView::ShowStanding(bool owned, int32_t level, int32_t cards,
                                  const ComItem* cardCost) {
  if (labFreeAndNew) labFreeAndNew->GetNode().SetLocalScale(glm::vec3(1));
  ShowNew(!owned);
  if (tCardGrade) tCardGrade->SetActive(owned);
  if (!owned) return;
  // Levels are stored from 0 and shown from 1, so level 0 reads 1.
  if (labGradeNum) labGradeNum->SetText(std::to_string(level + 1));
  // Without a cost for the next level there is no rate to show; a cost of nothing is met.
  if (sldCard) sldCard->GetNode().SetActive(cardCost != nullptr);
  // The rate label is bound below the slider's node, so switching that node off takes the label
  // with it.
  if (cardCost == nullptr) return;
  if (labCardRate)
    labCardRate->SetText(std::to_string(cards) + "/" + std::to_string(cardCost->m_Num));
  if (sldCard)
    sldCard->SetValue(cardCost->m_Num <= 0
                          ? 1.0f
                          : static_cast<float>(static_cast<double>(cards) /
                                               static_cast<double>(cardCost->m_Num)));
}

// Shared by guns and parts: the member pointer names the lookup for the player's record, and the
// row type must offer m_Id and UpgradeCostsCard. An exception from either lookup is logged here,
// so one bad record does not stop the caller.
template <class Row>
void CardCommonView::ShowStandingOf(const Row& row,
                                    UserItem::WeaponItem (PlayerAssetData::*record)(int32_t)
                                        const) {
  try {
    const UserItem::WeaponItem held = (Game_PlayerAssetData().*record)(row.m_Id);
    // The upgrade cost is asked for only when the item is unlocked; for a locked one ShowStanding
    // returns before using it.
    ShowStanding(held.m_Unlock != 0, held.m_Lv, held.m_Num,
                 held.m_Unlock != 0 ? row.UpgradeCostsCard(held.m_Lv) : nullptr);
  } catch (const std::exception& failure) {
    Log::Error("CardCommonView: goods {}: {}", row.m_Id, failure.what());
  }
}

void CardCommonView::SetGun(const GunCfgItem& gunInfo) {
  // The face is drawn first, so a failed record lookup still leaves a card with name and icon.
  CardCommon::SetGun(gunInfo);
  ShowStandingOf(gunInfo, &PlayerAssetData::GetGunInfoItem);
}

void CardCommonView::SetPart(const PartCfgItem& partInfo) {
  CardCommon::SetPart(partInfo);
  ShowStandingOf(partInfo, &PlayerAssetData::GetPartInfoItem);
}

// Bullets are counted, not unlocked, so this skips ShowStanding: the grade block is hidden and the
// new mark shows while the player holds none.
void CardCommonView::SetBullet(const BulletCfgItem& bulletInfo) {
  CardCommon::SetBullet(bulletInfo);
  try {
    // The lookup comes before any change, so if it throws, the grade block and the new mark stay
    // as they were.
    const UserItem::WeaponItem bullet = Game_PlayerAssetData().GetBulletInfoItem(bulletInfo.m_Id);
    if (tCardGrade) tCardGrade->SetActive(false);  // bullets have no levels
    ShowNew(bullet.m_Num < 1);
  } catch (const std::exception& failure) {
    Log::Error("CardCommonView: bullet {}: {}", bulletInfo.m_Id, failure.what());
  }
}

}  // namespace brisvane
