/*
 * Turns one cell of the login calendar into a drawn card. UpdateVal leads to SetDailyBonusInfo,
 * which joins the player's login status with the config table to find the cell's row, then gives
 * the reward to SetDailyBonusData for text, icon and touch, and the state to SetDailyBonusState
 * for tint, tick and frame. Init has to run first, since the atlas names it reads are used for the
 * icon; SetDailyBonusIndex picks the cell but redraws nothing by itself. Without a status, a table
 * or a matching row the card stays as it was. A tap opens the copy of the reward kept in
 * m_ComItem.
 */
#include "game/cards/mission/card_daily_bonus.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/card_common.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/model/player_com_data.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/button_base.h"

namespace brisvane {

namespace {

using Kind = Item::ItemType;

// This test and the one for crates lean on the order of the enumerators: a kind declared between
// the two ends counts as inside, so a new one placed there joins the group with no change here.
bool IsPart(int32_t kind) {
  return kind >= static_cast<int32_t>(Kind::Sight) && kind <= static_cast<int32_t>(Kind::Muzzle);
}
bool IsCrate(int32_t kind) {
  return kind >= static_cast<int32_t>(Kind::VsBox) && kind <= static_cast<int32_t>(Kind::ComBox);
}

// The goods row's name, picture and quality, for a gun, a part or a bullet.
struct Goods {
  std::string name;
  int32_t iconId = 0;
  int32_t quality = 0;
};

// Folds three row types into one shape, so the caller can draw guns, parts and bullets alike. A
// missing table and an unknown id both come back empty, and the fields are copied, so the result
// does not depend on the row staying alive.
template <class Row>
std::optional<Goods> GoodsOf(const Table<Row>* table, int32_t id) {
  if (table == nullptr) return std::nullopt;
  CfgRow<Row> row = (*table)[id];
  if (!row) return std::nullopt;
  return Goods{row->m_Name, row->m_IconId, row->m_Quality};
}

}  // namespace

void CardDailyBonus::Describe(Class<CardDailyBonus>& c) {
  using C = CardDailyBonus;
  c.Field("Daily_Day7", &C::Daily_Day7)
      .Bind("sprQualityFloor", &C::sprQualityFloor, "Container")
      .Bind("tHook", &C::tHook, "Hook")
      .Bind("sprNameFloor", &C::sprNameFloor, "NameFloor")
      .Bind("labName", &C::labName, "NameFloor/Name")
      .Bind("labGoodsNum", &C::labGoodsNum, "GoodsNum")
      .Bind("labDay", &C::labDay, "DayFloor/Day")
      .Bind("sprGoodsIcon", &C::sprGoodsIcon, "GoodsIcon")
      .Bind("tSelected", &C::tSelected, "Selected")
      .Bind("atlasCarriers", &C::atlasCarriers, "AtlasAssert, AtlasStore, AtlasCrate")
      .Action("OnClickCard", &C::OnClickCard);
}

// The carriers are taken by position, in the order Describe lists them: assert, store, crate. With
// fewer than three bound, at() throws.
void CardDailyBonus::Init() {
  atlasAssert = atlasCarriers.at(0)->AtlasName();
  atlasStore = atlasCarriers.at(1)->AtlasName();
  atlasCrate = atlasCarriers.at(2)->AtlasName();
  boxCollider = UIEventListener::Get(GetNode());
}

// With a weekCount of 0, cell 3 is day 3; from 1 on, the same cell is shifted by DailyBonusDay()
// and so reads another row of the table.
int32_t CardDailyBonus::CalendarDay(int32_t cell, int32_t weekCount) {
  return weekCount < 1 ? cell : cell + PlayerComData::DailyBonusDay();
}

// With nthDay at 2 and today's reward not taken, cells 1 and 2 are Rewarded, cell 3 is CanReward
// and cell 4 is NotReward. Once rewardedToday is true, cell 3 turns Rewarded as well.
CardDailyBonus::DailyBonusState CardDailyBonus::StateOf(int32_t cell, int32_t nthDay,
                                                        bool rewardedToday) {
  if (cell == nthDay + 1)
    return rewardedToday ? DailyBonusState::Rewarded : DailyBonusState::CanReward;
  return cell <= nthDay ? DailyBonusState::Rewarded : DailyBonusState::NotReward;
}

void CardDailyBonus::SetDailyBonusInfo() {
  const UserItem::DailyLoginRewardStatusItem* status =
      Game_PlayerComData().DailyLoginRewardStatus();
  const DailyLoginRewardCfg* calendar = Game_ConfigFileMgr().DailyLoginRewardCfg();
  if (status == nullptr || calendar == nullptr) return;
  const int32_t n = m_DailyBonusIndex;
  // A status that lists no tier for this day leaves the card as its template drew it.
  if (n < 1 || static_cast<size_t>(n) > status->m_Tiers.size()) return;
  // Cells count from 1 and the tiers from 0, so cell 3 reads m_Tiers[2]; the range check above
  // keeps that index valid.
  CfgRow<DailyLoginRewardCfgItem> row =
      calendar->IndexOfDayAndTier(CalendarDay(n, status->m_WeekCount), status->m_Tiers[n - 1]);
  if (!row) return;
  SetDailyBonusData(*row);
  SetDailyBonusState(StateOf(n, status->m_NthDay, status->m_Rewarded));
}

void CardDailyBonus::SetClickable(bool on) {
  if (ButtonBase* button = ButtonBase::Get(GetNode())) button->isActive(on);
  if (boxCollider) boxCollider->SetEnabled(on);
}

void CardDailyBonus::SetFloors(int32_t quality) {
  // One index serves both arrays, so the card's floor and its name strip show the same quality.
  const auto q = static_cast<size_t>(QualityIndex(quality));
  sprQualityFloor->SetSpriteName(strQualityName[q]);
  sprNameFloor->SetSpriteName(strQualityNameFloor[q]);
}

void CardDailyBonus::SetPicture(const std::string& atlas, int32_t pictureId) {
  const std::string name = TextureUtil::GetTextureName(pictureId);
  // An empty texture name leaves atlas and sprite untouched, so the icon keeps a matching pair
  // instead of an old name in a new atlas.
  if (name.empty()) return;
  sprGoodsIcon->SetAtlas(atlas);
  sprGoodsIcon->SetSpriteName(name);
}

void CardDailyBonus::SetDailyBonusData(const DailyLoginRewardCfgItem& row) {
  const ComItem& reward = row.m_RewardsItem;
  m_ComItem = reward;
  // The number stands where each language puts it: "Day 3", "第3天", "3日目".
  LanguageUtil::SetText(labDay.Get(), "Topic_Day", {std::to_string(m_DailyBonusIndex)});
  // A single item shows no count: 5 gives "x5", while 1 or 0 clears the label.
  labGoodsNum->SetText(reward.m_Num > 1 ? "x" + std::to_string(reward.m_Num) : "");
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  const int32_t kind = reward.m_Type;
  if (kind == static_cast<int32_t>(Kind::Currency)) {
    SetClickable(false);
    // Currency id 1 is drawn as diamonds and other ids as coins; the amount then picks the
    // picture.
    const bool diamonds = reward.m_Id == 1;
    sprGoodsIcon->SetAtlas(atlasStore);
    LanguageUtil::SetText(labName.Get(), diamonds ? "Topic_Cash" : "Topic_Coin");
    sprGoodsIcon->SetSpriteName(diamonds ? GetStrDiamondName(reward.m_Num)
                                         : GetStrGoldName(reward.m_Num));
    sprGoodsIcon->MakePixelPerfect();
    sprQualityFloor->SetSpriteName(strQualityCoinName);
  } else if (kind == static_cast<int32_t>(Kind::Gun) ||
             kind == static_cast<int32_t>(Kind::Bullet) || IsPart(kind)) {
    SetClickable(true);
    std::optional<Goods> goods =
        kind == static_cast<int32_t>(Kind::Gun)      ? GoodsOf(tables.GunCfg(), reward.m_Id)
        : kind == static_cast<int32_t>(Kind::Bullet) ? GoodsOf(tables.BulletCfg(), reward.m_Id)
                                                     : GoodsOf(tables.PartCfg(), reward.m_Id);
    if (goods) {
      LanguageUtil::SetText(labName.Get(), goods->name);
      SetPicture(atlasAssert, goods->iconId);
      sprGoodsIcon->MakePixelPerfect();
      SetFloors(goods->quality);
    }
  } else if (IsCrate(kind)) {
    SetClickable(true);
    const BoxCfg* crates = tables.BoxCfg();
    CfgRow<BoxCfgItem> crate = crates != nullptr ? (*crates)[reward.m_Id] : CfgRow<BoxCfgItem>();
    if (crate) {
      LanguageUtil::SetText(labName.Get(), crate->m_Name);
      SetPicture(atlasCrate, crate->m_IconId);
    }
    // The return below skips the shared call at the end of the method, so a crate gets its offset
    // and angle once, before it is sized.
    CardItemUtil::SetGoodsIconOffsetAngle(sprGoodsIcon.Get(), static_cast<Kind>(kind));
    // A crate on the seventh day still gets its name and picture, but not the floors and the
    // resizing used for the other days.
    if (crate && !Daily_Day7) {
      SetFloors(crate->m_Quality);
      sprGoodsIcon->MakePixelPerfect();
      CardItemUtil::StandardGoodsIcon(sprGoodsIcon.Get(), CardItemUtil::AspectRatio_Crate,
                                      CardItemUtil::MaxLength_Crate, CardItemUtil::MaxLength_Crate);
    }
    return;
  } else {
    return;
  }
  CardItemUtil::SetGoodsIconOffsetAngle(sprGoodsIcon.Get(), static_cast<Kind>(kind));
}

// Tint, tick and frame are written for each state, so a card redrawn from Rewarded to CanReward
// loses its tick and dark floors and gains the frame.
void CardDailyBonus::SetDailyBonusState(DailyBonusState state) {
  DAILYBONUSSTATE = state;
  const bool rewarded = state == DailyBonusState::Rewarded;
  const Color floor = rewarded ? Color::Black() : Color::White();
  sprQualityFloor->SetColor(floor);
  sprNameFloor->SetColor(floor);
  BubbleTools::SetActive(tHook.Get(), rewarded, true);
  tSelected->SetActive(state == DailyBonusState::CanReward);
}

void CardDailyBonus::OnClickCard() {
  // Coins and diamonds have no details; their day takes no touches at all.
  if (!m_ComItem || m_ComItem->m_Type == static_cast<int32_t>(Kind::Currency)) return;
  CardCommon::OpenDetailsOf(*m_ComItem);
}

}  // namespace brisvane
