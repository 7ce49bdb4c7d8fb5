/*
 * Holds the sprite tables, amount limits and icon rules that cards draw on. A quality clamped by
 * QualityIndex can index any of the five-entry tables, and an amount of coins or diamonds goes
 * through PileFor to a sprite name. StandardGoodsIcon measures the sprite already set, so a
 * picture must be named before it is fitted. The record accessors store nothing and ask GameData
 * afresh at each call. The one piece of state a card keeps here is the flag that limits its fixed
 * texts to a single fill.
 */
#include "game/cards/card_item.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/net/tavrin_net_work.h"

namespace brisvane {

// Entry i is the face of quality i, so the order matters in this table and in those below. Entry 0
// stands outside the numbering of the names: quality 0 takes UI_weaponBG6, while quality 3 takes
// UI_weaponBG3.
const std::array<std::string, 5> CardItem::strQualityName = {
    "UI_weaponBG6", "UI_weaponBG1", "UI_weaponBG2", "UI_weaponBG3", "UI_weaponBG4"};
const std::array<std::string, 5> CardItem::strQualityBackName = {
    "UI_weaponBG6_B", "UI_weaponBG1_B", "UI_weaponBG2_B", "UI_weaponBG3_B", "UI_weaponBG4_B"};
const std::array<std::string, 5> CardItem::strQualityTabName = {"BT_tab6", "BT_tab1", "BT_tab2",
                                                                "BT_tab3", "BT_tab4"};
// Qualities 0 and 2 share a plate, so the plate alone does not tell them apart.
const std::array<std::string, 5> CardItem::strQualityNameFloor = {
    "UI_stageBG2title", "UI_stageBG1title", "UI_stageBG2title", "UI_stageBG3title",
    "UI_stageBG4title"};
const std::array<std::string, 5> CardItem::strArsenalGradeFloor = {
    "ICON_weaponLevel2", "ICON_weaponLevel1", "ICON_weaponLevel2", "ICON_weaponLevel3",
    "ICON_weaponLevel4"};
const std::array<std::string, 5> CardItem::strQualityBoxNames = {
    "ICON_xiangZi_04", "ICON_xiangZi_02", "ICON_xiangZi_05", "ICON_xiangZi_07", "ICON_xiangZi_11"};
const std::array<TextColorUtil::TextColorType, 5> CardItem::textColorArsenalGradeNum = {
    TextColorUtil::TextColorType::Grade_2Blue, TextColorUtil::TextColorType::Grade_1Green,
    TextColorUtil::TextColorType::Grade_2Blue, TextColorUtil::TextColorType::Grade_3Orange,
    TextColorUtil::TextColorType::Grade_4Yellow};

namespace {

// Piles of coins and of diamonds, smallest first, with the largest amount each shows.
struct Pile {
  int64_t upTo;
  std::string sprite;
};
// The search takes the first pile that fits, so the bounds must stay in ascending order; the
// INT64_MAX at the end catches every larger amount.
const std::array<Pile, 6> kGold = {{{1000, "JinBi4_1"},
                                    {10000, "JinBi4_2"},
                                    {50000, "JinBi4_3"},
                                    {100000, "JinBi4_4"},
                                    {250000, "JinBi4_5"},
                                    {INT64_MAX, "JinBi4_6"}}};
const std::array<Pile, 6> kDiamond = {{{100, "ChaoPiao2_1"},
                                       {500, "ChaoPiao2_2"},
                                       {1200, "ChaoPiao2_3"},
                                       {2500, "ChaoPiao2_4"},
                                       {7500, "ChaoPiao2_5"},
                                       {INT64_MAX, "ChaoPiao2_6"}}};

const std::string& PileFor(const std::array<Pile, 6>& piles, int64_t num) {
  // The bounds are inclusive: 1000 coins still show JinBi4_1, and 1001 show JinBi4_2. Zero and
  // negative amounts fall into the first pile.
  for (const Pile& pile : piles)
    if (num <= pile.upTo) return pile.sprite;
  return piles.back().sprite;
}

}  // namespace

void CardItem::OnEnabled() {
  if (languageSet_) return;
  // Raised before the call, so that being enabled again during UpdateLanguage does not start a
  // second fill.
  languageSet_ = true;
  UpdateLanguage();
}

void CardItem::SetText(Node* tInfo, std::string_view textKey) {
  if (tInfo == nullptr || textKey.empty()) return;
  // By its key, so that the label follows a change of language.
  if (Ref<UILabel> label = tInfo->GetComponent<UILabel>()) label->SetKey(textKey);
}

const std::string& CardItem::GetStrGoldName(int64_t num) { return PileFor(kGold, num); }
const std::string& CardItem::GetStrDiamondName(int64_t num) { return PileFor(kDiamond, num); }

// A quality of -1 gives 0 and 7 gives 4.
int32_t CardItem::QualityIndex(int32_t quality) { return std::clamp(quality, 0, 4); }

PlayerData& CardItem::Game_PlayerData() { return GameData::Instance().PlayerData(); }
PlayerAssetData& CardItem::Game_PlayerAssetData() { return GameData::Instance().PlayerAssetData(); }
PlayerComData& CardItem::Game_PlayerComData() { return GameData::Instance().PlayerComData(); }
InteractData& CardItem::Game_InteractData() { return GameData::Instance().InteractData(); }
ConfigFileDataMgr& CardItem::Game_ConfigFileMgr() { return GameData::Instance().ConfigFileMgr(); }
NetData& CardItem::Game_NetData() { return GameData::Instance().NetData(); }
SettingData& CardItem::Game_SettingData() { return GameData::Instance().SettingData(); }
OfflineData& CardItem::Game_OfflineData() { return GameData::Instance().OfflineData(); }
NetMgr& CardItem::m_NetMgr() { return TavrinNetWork::NetMgr(); }

void CardItemUtil::StandardGoodsIcon(UISprite* icon, AspectRatio aspectRatio, int32_t width,
                                     int32_t height) {
  if (icon == nullptr) return;
  // The natural size comes back first, because a reused icon may still have the shrunk size of its
  // last picture.
  icon->MakePixelPerfect();
  // Kept as doubles so that the ratios below are not cut to whole numbers: 180 / 360 would be 0 in
  // integers.
  const double w = icon->Width(), h = icon->Height();
  // Only the side named by the mode is checked, and an icon that already fits is not enlarged. A
  // 360 by 90 icon held to a width of 180 becomes 180 by 45, from 180 / 360 * 90.
  if (aspectRatio == AspectRatio::BasedOnHeight && h > height) {
    icon->SetDimensions(static_cast<int>(std::trunc(height / h * w)), height);
  } else if (aspectRatio == AspectRatio::BasedOnWidth && w > width) {
    icon->SetDimensions(width, static_cast<int>(std::trunc(width / w * h)));
  }
}

// Translates the part to its item type, so that the angles are chosen in one switch. Other part
// types leave the icon's tilt as it is.
void CardItemUtil::SetGoodsIconOffsetAngle(UISprite* icon, State::PartType partType) {
  if (icon == nullptr) return;
  switch (partType) {
    case State::PartType::Sight: return SetGoodsIconOffsetAngle(icon, Item::ItemType::Sight);
    case State::PartType::SupportPlate:
      return SetGoodsIconOffsetAngle(icon, Item::ItemType::SupportPlate);
    case State::PartType::Handle: return SetGoodsIconOffsetAngle(icon, Item::ItemType::Handle);
    case State::PartType::Muzzle: return SetGoodsIconOffsetAngle(icon, Item::ItemType::Muzzle);
    default: return;
  }
}

void CardItemUtil::SetGoodsIconOffsetAngle(UISprite* icon, Item::ItemType itemType) {
  if (icon == nullptr) return;
  glm::vec3 angle;
  switch (itemType) {
    case Item::ItemType::Currency: angle = Offset_Angle_Currency_Gold; break;
    case Item::ItemType::Gun: angle = Offset_Angle_Asset_Gun; break;
    case Item::ItemType::Sight: angle = Offset_Angle_Asset_Part_Sight; break;
    case Item::ItemType::SupportPlate: angle = Offset_Angle_Asset_Part_SupportPlate; break;
    case Item::ItemType::Handle: angle = Offset_Angle_Asset_Part_Handle; break;
    case Item::ItemType::Muzzle: angle = Offset_Angle_Asset_Part_Muzzle; break;
    case Item::ItemType::Bullet: angle = Offset_Angle_Asset_Bullet; break;
    // The zero angle is still written, so an icon that was last tilted for a gun comes upright
    // again when its card is reused.
    case Item::ItemType::VsBox:
    case Item::ItemType::AccWinBox:
    case Item::ItemType::FreeBox:
    case Item::ItemType::ComBox: angle = Offset_Angle_Box; break;
    default: return;
  }
  icon->GetNode().SetLocalEulerAngles(angle);
}

}  // namespace brisvane
