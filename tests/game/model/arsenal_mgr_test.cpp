// The arsenal's upgrade checks, new-card badges and the per-frame announcement of owned items,
// with the player's items handed in as a server's asset message.
#include <gmock/gmock.h>

#include "game/model/managers/arsenal_mgr.h"
#include "game/model/model_fixture.h"
#include "game/model/tables.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using Mgr::ArsenalMgr;
using ::testing::ElementsAre;

// Checks the arsenal manager against small tables and items the player is made to own. The tables
// give price, top level and quality; the asset message gives level and card count; the balances
// are set directly on the player's record. The manager combines these into upgrade checks and
// new-card counts, and tells listeners such as this one about owned items over several frames.
// Tables must be loaded before items are handed in, which the fixture's set-up ensures.
struct Heard : Object {
  std::vector<std::pair<int32_t, int32_t>> items;
  int attributes = 0;
  void OnWeaponState(int32_t type, int32_t id) { items.emplace_back(type, id); }
  void OnAttribute(float, float, float, float, float, float) { ++attributes; }
};

class ArsenalMgrTest : public ModelTest {
 protected:
  // In a cost text, three underscores part the levels, two part the costs of one level, and each
  // cost reads kind#id#amount. For gun 1001 at level 0, 0#1#50 is 50 gems and 1#1001#2 is two of
  // its own cards; 0#0 means coins. Three levels need only two cost entries, as level 2 is the
  // last.
  void SetUp() override {
    // Gun 1001: three levels; from level 0 it costs 50 gems and 2 cards, from level 1 300 coins
    // and 4 cards. Gun 1000 is the starting one.
    Table("GunCfg.csv", "m_Id,m_Quality,m_LvToplimit,m_UpgradeCosts",
          {"1000,1,3,0#0#10__1#1000#1___0#0#20__1#1000#1",
           "1001,3,3,0#1#50__1#1001#2___0#0#300__1#1001#4"});
    Table("SightCfg.csv", "m_Id,m_Quality,m_LvToplimit,m_UpgradeCosts",
          {"4000,1,2,0#0#5__2#4000#1"});
    Table("MuzzleCfg.csv", "m_Id,m_Quality,m_LvToplimit", {"4600,2,2", "4601,3,2", "4602,2,2"});
    Table("BulletCfg.csv", "m_Id,m_Quality", {"5010,1", "5011,4"});
    LoadTables();
  }
  static wire::CCWeaponItem Item(int32_t id, int32_t lv, int32_t num) {
    return wire::CCWeaponItem::CreateBuilder().SetId(id).SetLv(lv).SetNum(num).Build();
  }
  // The items go through an encoded message, as a server's would, and the update itself makes the
  // first announcement before it returns.
  void Own(wire::CCAssetData::Builder assets) {
    GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(Decoded(assets.Build()));
  }
  UserItem::UserBaseItem& Base() { return GameData::Instance().PlayerData().BaseItem(); }
  const ConfigItem* Gun(int32_t id) { return (*Tables().GunCfg())[id].Get(); }
  ArsenalMgr& arsenal_ = ArsenalMgr::Instance();
};

TEST_F(ArsenalMgrTest, AGemPriceIsPaidFromTheGemsAndACoinPriceFromTheCoins) {
  // Two cards are exactly enough for level 0, so only the gems, 49 against 50, can refuse the
  // upgrade.
  Own(wire::CCAssetData::CreateBuilder().AddGuns(Item(1001, 0, 2)));
  Base().m_Coin = 1000;
  Base().m_Gem = 49;
  EXPECT_FALSE(arsenal_.GetWeapon_CanUpdate_Single(1, Gun(1001))) << "coins do not pay gems";
  Base().m_Gem = 50;
  EXPECT_TRUE(arsenal_.GetWeapon_CanUpdate_Single(1, Gun(1001)));
  EXPECT_EQ(arsenal_.GetWeapon_CanUpdate_ItemType(1), 1);

  // At level 1 the nine cards cover the four needed, which leaves 299 coins against 300 as the
  // sole reason to refuse.
  Own(wire::CCAssetData::CreateBuilder().AddGuns(Item(1001, 1, 9)));
  Base().m_Coin = 299;
  Base().m_Gem = 1000;
  EXPECT_FALSE(arsenal_.GetWeapon_CanUpdate_Single(1, Gun(1001))) << "gems do not pay coins";
  Own(wire::CCAssetData::CreateBuilder().AddGuns(Item(1001, 2, 99)));
  Base().m_Coin = 100000;
  EXPECT_FALSE(arsenal_.GetWeapon_CanUpdate_Single(1, Gun(1001))) << "the top level is reached";
  EXPECT_FALSE(arsenal_.GetWeapon_CanUpdate_Single(6, Gun(1001))) << "bullets never upgrade";
  EXPECT_FALSE(arsenal_.GetWeapon_CanUpdate_Single(1, nullptr));
}

TEST_F(ArsenalMgrTest, EquippedSlotsCountOnceEach) {
  Own(wire::CCAssetData::CreateBuilder()
          .AddGuns(Item(1000, 0, 1))
          .AddSights(Item(4000, 0, 1))
          .AddBullets(Item(5010, 0, 10)));
  // The two are gun 1000 and sight 4000, each held with the single card its first upgrade takes.
  EXPECT_EQ(arsenal_.GetWeapon_CanUpdate_Equipped_All(), 2);
  EXPECT_TRUE(arsenal_.GetWeapon_CanUpdate_Equipped_ItemType(2));
  EXPECT_FALSE(arsenal_.GetWeapon_CanUpdate_Equipped_ItemType(6));
  // An equipped id without a table row drops out of the count, and the sight is still counted.
  Base().m_EquippedWeaponItem.m_Gun.m_Id = 7777;  // no such row
  EXPECT_EQ(arsenal_.GetWeapon_CanUpdate_Equipped_All(), 1);
}

TEST_F(ArsenalMgrTest, NewCardsCountUntilLookedAtAndBetterOnesBeatTheEquippedSlot) {
  Own(wire::CCAssetData::CreateBuilder()
          .AddGuns(Item(1000, 0, 1))
          .AddGuns(Item(1001, 0, 0))
          .AddMuzzles(Item(4601, 0, 1))
          .AddMuzzles(Item(4602, 0, 1))
          .AddBullets(Item(5011, 0, 3))
          .AddBullets(Item(5010, 0, 0)));
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_ItemType(1), 1) << "the starting gun is never new";
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_ItemType(6), 1)
      << "a bullet with none left is not owned";
  // The four are gun 1001, muzzles 4601 and 4602, and bullet 5011. Gun 1001 counts even with no
  // cards, unlike a bullet with none left.
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_All(), 4);
  // Equipped muzzle 4600 has quality 2: only 4601 (quality 3) is better.
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_BetterQuality_ItemType(5), 1);
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_BetterQuality_ItemType(6), 1);
  // Marks the whole kind as looked at, so 4601 leaves the better-quality total as well and only
  // gun 1001 and bullet 5011 remain there.
  arsenal_.SetWeapon_LookState_ItemType(5);
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_ItemType(5), 0);
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_BetterQuality_All(), 2);
  EXPECT_EQ(arsenal_.GetWeapon_NewCardNolook_ItemType(9), 0);
}

TEST_F(ArsenalMgrTest, TheRefreshAnnouncesOneKindAFrameAndTheSummaryOnce) {
  Heard heard;
  EXPECT_TRUE(arsenal_.RegisterOnWeaponStateListener(&heard, &Heard::OnWeaponState));
  EXPECT_TRUE(arsenal_.RegisterOnAttributeListener(&heard, &Heard::OnAttribute));
  EXPECT_FALSE(arsenal_.RegisterOnWeaponStateListener<Heard>(nullptr, &Heard::OnWeaponState));
  Own(wire::CCAssetData::CreateBuilder()
          .AddGuns(Item(1001, 0, 0))
          .AddBullets(Item(5011, 0, 3))
          .AddMuzzles(Item(4601, 0, 1)));
  EXPECT_THAT(heard.items, ElementsAre(std::pair(1, 1001)));
  Frames();
  EXPECT_THAT(heard.items, ElementsAre(std::pair(1, 1001), std::pair(6, 5011)));
  // The kinds are not announced in number order: muzzles, kind 5, come after bullets, kind 6. The
  // extra frames also show that nothing is announced twice.
  Frames(6);
  EXPECT_THAT(heard.items, ElementsAre(std::pair(1, 1001), std::pair(6, 5011), std::pair(5, 4601)));
  arsenal_.RefreshAttribute();
  EXPECT_EQ(heard.attributes, 0) << "the summary needs every equipped row, and is made only once";

  EXPECT_TRUE(arsenal_.UnRegisterOnWeaponStateListener(&heard, &Heard::OnWeaponState));
  arsenal_.RefreshWeaponState();
  // Eight frames outlast the seven that the first pass was given, so a listener still registered
  // would have heard the items again.
  Frames(8);
  EXPECT_EQ(heard.items.size(), 3u);
}

}  // namespace
}  // namespace brisvane::testing
