/*
 * Checks the weapon rules against small tables of cases, then the loadout's numbers against the
 * game's own content. The rule tests build rows and records by hand and call static functions, so
 * they need no fixture. The loadout tests run on FrontTest, because LoadoutStats reads the
 * configuration tables and the player's assets from GameData. There the order counts: Own puts the
 * levels into the assets first, and the LoadoutStats that should see them is made afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/cards/weapon/weapon_rules.h"
#include "game/cards/weapon/weapon_stats.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/front/front_fixture.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/user_items.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using Result = State::ConsumeResult;

TEST(WeaponRules, APriceIsPaidInItsCurrencyAndAnythingElseIsAnError) {
  struct Case {
    std::optional<ComItem> price;
    Result expected;
  };
  const Case cases[] = {
      {ComItem(0, 0, 500), Result::OK},              // 500 coins held: enough
      {ComItem(0, 0, 501), Result::ShortageGold},    // one coin short
      {ComItem(0, 1, 20), Result::OK},               // 20 gems held
      {ComItem(0, 1, 21), Result::ShortageDiamond},  // one gem short
      {ComItem(0, 2, 1), Result::Error},             // cups are no currency to pay in
      {ComItem(300, 0, 1), Result::Error},           // a price in another kind
      {std::nullopt, Result::Error},                 // no price at all
  };
  // Afford takes a pointer, so an absent price goes in as null. The -1 merely labels that case in
  // a failure message.
  for (const Case& c : cases)
    EXPECT_EQ(WeaponRules::Afford(c.price ? &*c.price : nullptr, 500, 20), c.expected)
        << (c.price ? c.price->m_Num : -1);
}

// A gun of five levels whose steps take 2, 4, 8 and 16 cards.
GunCfgItem FiveLevels() {
  GunCfgItem gun;
  gun.m_LvToplimit = 5;
  // Steps are parted by three underscores, the money and card items of a step by two, and each
  // item reads kind#id#count. The first step is thus 100 coins and 2 cards. Five levels need four
  // steps, as the top level has no next one.
  gun.SetUpgradeCosts("0#0#100__1#1#2___0#0#200__1#1#4___0#0#300__1#1#8___0#0#400__1#1#16");
  return gun;
}

TEST(WeaponRules, ALevelBlockReadsTheNextStepOrTheLastAtTheTop) {
  const GunCfgItem gun = FiveLevels();
  struct Case {
    int32_t lv, cards;
    bool top;
    int64_t cost;
    float fill;
    bool canUpgrade;
  };
  // At level 2 the step takes 8 cards, so 3 cards fill 3/8 = 0.375, and 9 cards are capped at 1.
  // Level 4 is the top of five: the last step of 16 stays on show, 3/16 = 0.1875, but no upgrade
  // is offered.
  const Case cases[] = {
      {0, 1, false, 2, 0.5f, false},    {0, 2, false, 2, 1, true},
      {2, 3, false, 8, 0.375f, false},  {2, 9, false, 8, 1, true},
      {4, 3, true, 16, 0.1875f, false},  // the top shows the last step
  };
  for (const Case& c : cases) {
    const WeaponRules::LevelShow show = WeaponRules::ShowLevel(gun, c.lv, c.cards);
    EXPECT_EQ(show.topLevel, c.top) << c.lv;
    // Records count levels from 0, while the grade on show counts from 1.
    EXPECT_EQ(show.grade, c.lv + 1);
    EXPECT_EQ(show.cost, c.cost) << c.lv;
    EXPECT_FLOAT_EQ(show.fill, c.fill) << c.lv;
    EXPECT_EQ(show.canUpgrade, c.canUpgrade) << c.lv << " " << c.cards;
  }
  // A cost of nothing is met, as on the common cards; no cost list leaves nothing to show against.
  GunCfgItem free;
  free.m_LvToplimit = 5;
  // Two steps are enough here, since level 0 reads just the first. Its card count of 0 must come
  // out as a full bar and not as a division by zero.
  free.SetUpgradeCosts("0#0#0__1#1#0___0#0#0__1#1#0");
  const WeaponRules::LevelShow freeShow = WeaponRules::ShowLevel(free, 0, 0);
  EXPECT_FLOAT_EQ(freeShow.fill, 1);
  EXPECT_TRUE(freeShow.canUpgrade);
  GunCfgItem none;
  none.m_LvToplimit = 5;
  const WeaponRules::LevelShow noneShow = WeaponRules::ShowLevel(none, 1, 3);
  // Without a list there is no step to divide by, so hasCost tells the caller and the bar stands
  // full.
  EXPECT_FALSE(noneShow.hasCost);
  EXPECT_FLOAT_EQ(noneShow.fill, 1);
}

TEST(WeaponRules, BulletsCountInMagazinesOfTen) {
  struct Case {
    int32_t bullets, inMagazine, extra;
    float fill;
  };
  // A whole number of magazines shows the last one full instead of an empty one: 20 is 10 in the
  // magazine and 1 extra, while 25 is 5 and 2 extra. A negative count reads as none.
  const Case cases[] = {{0, 0, 0, 0},   {10, 10, 0, 1},   {12, 2, 1, 0.2f},
                        {20, 10, 1, 1}, {25, 5, 2, 0.5f}, {-3, 0, 0, 0}};
  for (const Case& c : cases) {
    const WeaponRules::MagazineShow show = WeaponRules::ShowMagazine(c.bullets, 10);
    EXPECT_EQ(show.inMagazine, c.inMagazine) << c.bullets;
    EXPECT_EQ(show.extra, c.extra) << c.bullets;
    EXPECT_FLOAT_EQ(show.fill, c.fill) << c.bullets;
  }
}

TEST(WeaponRules, AnEquippedCardsButtonFollowsTheItemsStanding) {
  using S = WeaponRules::CollentionArsenalState;
  // Apart from their ids the two records differ in the last argument alone, which is what the
  // rules take as possession.
  const UserItem::WeaponItem owned(1000, 0, 0, 1), missing(1001, 0, 0, 0);
  struct Case {
    bool equipped;
    const UserItem::WeaponItem& record;
    bool canUpgrade;
    int32_t tier;
    S expected;
    const char* key;
  };
  const Case cases[] = {
      {true, owned, true, 0, S::EquippedCanUpdate, "BT_Upgrade"},
      {true, owned, false, 0, S::EquippedNoUpdate, "BT_Info"},
      {false, owned, true, 0, S::UnlockUnEquipCanUpdate, "BT_Select"},
      {false, owned, false, 0, S::UnlockUnEquipNoUpdate, "BT_Select"},
      {false, missing, false, 1, S::NoPossess, "BT_Info"},  // within the arena tier
      {false, missing, false, 2, S::Lock, "BT_Info"},       // beyond it
  };
  for (const Case& c : cases) {
    // The closing 1 is the arena tier: a missing item of tier 1 is within reach, one of tier 2 is
    // locked. For owned items the tier changes nothing in these cases.
    const S state = WeaponRules::ButtonState(c.equipped, c.record, c.canUpgrade, c.tier, 1);
    EXPECT_EQ(state, c.expected);
    EXPECT_STREQ(WeaponRules::ButtonTextKey(state), c.key);
  }
}

TEST(WeaponRules, ExhibitListsPutWhatThePlayerCanUseFirst) {
  GunCfgItem lockedTier0, ownedTier2, ownedTier2Better;
  lockedTier0.m_Id = 1;
  ownedTier2.m_Id = 2;
  ownedTier2.m_Tier = ownedTier2Better.m_Tier = 2;
  ownedTier2Better.m_Id = 3;
  ownedTier2Better.m_Quality = 2;
  const UserItem::WeaponItem locked, owned(0, 0, 0, 1);
  // Possession weighs more than tier: an owned gun of tier 2 goes before a locked one left at the
  // default tier.
  EXPECT_TRUE(WeaponRules::GunBefore(ownedTier2, owned, lockedTier0, locked));
  // With possession and tier equal, the gun given quality 2 comes after the one left at the
  // default quality.
  EXPECT_TRUE(WeaponRules::GunBefore(ownedTier2, owned, ownedTier2Better, owned));
  // Ids compare as text: 1000 before 999.
  GunCfgItem id999 = lockedTier0, id1000 = lockedTier0;
  // Both are copies of one row, so nothing but the id can decide: as text, the 1 of 1000 sorts
  // before the 9 of 999.
  id999.m_Id = 999;
  id1000.m_Id = 1000;
  EXPECT_TRUE(WeaponRules::GunBefore(id1000, locked, id999, locked));

  BulletCfgItem standard, special, held;
  standard.m_Id = 9;
  special.m_Id = 1;
  held.m_Id = 2;
  special.m_Access = held.m_Access = 1;
  const UserItem::WeaponItem none, some(0, 0, 5, 0);
  // The bullet without special access leads although none are held and its id, 9, is the higher
  // one.
  EXPECT_TRUE(WeaponRules::BulletBefore(standard, none, held, some));
  // Between two special bullets the five held outweigh the lower id.
  EXPECT_TRUE(WeaponRules::BulletBefore(held, some, special, none));
}

TEST(WeaponRules, ThePickedKindLeadsTheExhibitsAndTheSpringAllowsForTallScreens) {
  using T = Item::ItemType;
  // The picked kind moves to the front and the others keep their order.
  EXPECT_EQ(WeaponRules::ExhibitOrder(T::Handle),
            (std::array{T::Handle, T::Gun, T::Sight, T::SupportPlate, T::Muzzle, T::Bullet}));
  // A kind that is not among the exhibits leaves the usual order as it is.
  EXPECT_EQ(WeaponRules::ExhibitOrder(T::Currency),
            (std::array{T::Gun, T::Sight, T::SupportPlate, T::Handle, T::Muzzle, T::Bullet}));
  EXPECT_FLOAT_EQ(WeaponRules::EquippedSpringTarget(-500, 200, 720.0f / 1280), 400 - 70);
  // The screen is 1600/1280 = 1.25 times as tall, so the 400 grows to 500 and the target to 430.
  // The 70 is not scaled.
  EXPECT_FLOAT_EQ(WeaponRules::EquippedSpringTarget(-500, 200, 720.0f / 1600), 400 * 1.25f - 70);
}

class LoadoutStatsTest : public FrontTest {
 protected:
  static void Own(wire::CCWeaponItem gun, wire::CCWeaponItem muzzle) {
    // The record is written to bytes and parsed back, so the assets receive it in wire form. The
    // byte array is a temporary that lives until the whole statement ends, which covers the parse.
    auto assets = wire::CCAssetData::CreateBuilder().AddGuns(gun).AddMuzzles(muzzle).Build();
    GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(
        wire::CCAssetData::ParseFrom(wire::ByteView(assets.ToByteArray())));
  }
  static wire::CCWeaponItem Item(int32_t id, int32_t lv) {
    return wire::CCWeaponItem::CreateBuilder().SetId(id).SetLv(lv).SetNum(0).Build();
  }
  // A default loadout already names the starting rifle and muzzle, which is why the tests pass a
  // loadout only to change an id.
  LoadoutStats Stats(const UserItem::UserWeaponItem& loadout = {}) {
    return LoadoutStats(loadout, GameData::Instance().ConfigFileMgr(),
                        GameData::Instance().PlayerAssetData());
  }
};

TEST_F(LoadoutStatsTest, NumbersAreThePlayersLevelsOfEachItem) {
  // The starting rifle's power goes 60, 61.5, 63 ... and its range 60, 61.2 ...; the starting
  // muzzle adds 2 at level 0 and 3 at level 1.
  using T = WeaponStatKinds::InfoType;
  using E = WeaponStatKinds::InfoEffectType;
  LoadoutStats fresh = Stats();
  EXPECT_FLOAT_EQ(fresh.Number(T::Range), 60);
  // A range of 60 fills half of the bar, so the scale for range is 120.
  EXPECT_FLOAT_EQ(fresh.Number(T::Range) / WeaponStatKinds::Scale(T::Range), 0.5f);
  // Speed adds the rifle's power and the muzzle's: 60 + 2 at level 0 of both.
  EXPECT_FLOAT_EQ(fresh.Number(T::Speed), 60 + 2);
  // NumberWith swaps the level of one item and leaves the rest: the muzzle goes to level 1 while
  // the rifle stays at 0.
  EXPECT_FLOAT_EQ(fresh.NumberWith(T::Speed, E::Muzzle, 1), 60 + 3);
  EXPECT_EQ(fresh.NextLevel(E::Gun), 1);
  // Levels start at 0, so a top level of 9 means ten levels.
  EXPECT_EQ(fresh.TopLevel(E::Gun), 9);

  Own(Item(1000, 1), Item(4600, 1));
  LoadoutStats levelled = Stats();
  EXPECT_FLOAT_EQ(levelled.Number(T::Range), 61.2f);
  EXPECT_FLOAT_EQ(levelled.Number(T::Speed), 61.5f + 3);

  // Past a list's end its last entry stands; nothing is read beyond it.
  EXPECT_FLOAT_EQ(levelled.NumberWith(T::Range, E::Gun, 10),
                  levelled.NumberWith(T::Range, E::Gun, 9));
  UserItem::UserWeaponItem unknown;
  unknown.m_Muzzle.m_Id = 4699;
  // An id without a row is refused with an exception when the stats are made, not counted as zero.
  EXPECT_THROW(Stats(unknown), std::runtime_error);
  EXPECT_EQ(WeaponStatKinds::Affected(E::Gun).size(), 3u);
  EXPECT_TRUE(WeaponStatKinds::Affected(E::Bullet).empty());
}

}  // namespace
}  // namespace brisvane::testing
