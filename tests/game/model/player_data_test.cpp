/*
 * Checks how the player's own record changes, is stored and is read back. Each test acts on the
 * one PlayerData that GameData holds, then looks at its getters, at the game state manager or at
 * the text saved under "PlayerData". To prove that a change was really saved, a second, separate
 * PlayerData is filled from that text. The fixture has to clear the store, write the role and skin
 * tables and load them before a test starts, because the role rules look ids up there.
 */
#include "game/model/player_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::RecordingNetMgr;
using testing::ScratchDir;

// The destructor's body runs before the members are destroyed, so the routines end while the
// content folder and the log capture still exist.
class PlayerDataTest : public ::testing::Test {
 protected:
  // Ends the routines that the asset data start, before the scene goes.
  ~PlayerDataTest() override { Loop::Shutdown(); }
  // The order matters: the content root is set and the tables are written before the load that
  // reads them. The store is emptied first so that text saved by an earlier test is not picked up.
  PlayerDataTest() : net_(RecordingNetMgr::Install()) {
    Store::DeleteAll();
    Paths::SetContentRoot(content_.Path());
    // The second line matches the number of data rows, two here.
    content_.WriteTable("Cfg/RoleCfg.csv", {"t", "2", "m_Id,m_Sex,", "10001,0,", "10002,1,"});
    content_.WriteTable("Cfg/RoleSkinCfg.csv", {"t", "2", "m_Id,m_Sex,", "20001,0,", "20002,1,"});
    LoadFileUtil::Offline_LoadFiles();
  }
  PlayerData& Player() { return GameData::Instance().PlayerData(); }
  RecordingNetMgr& net_;
  ScratchDir content_;
  LogCapture log_;
};

TEST_F(PlayerDataTest, EquippingCopiesTheOwnedOrALockedItemIntoItsSlot) {
  auto assets =
      wire::CCAssetData::CreateBuilder()
          .AddSights(wire::CCWeaponItem::CreateBuilder().SetId(4001).SetLv(2).SetNum(3).Build())
          .Build();
  GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(assets);
  // This is a reference to the live loadout, so the later checks see each equip without fetching
  // it again.
  UserItem::UserWeaponItem& loadout = Player().m_EquippedWeaponItem();
  // Remembered to show later that equipping a sight leaves the part slot alone.
  const int32_t part = loadout.m_Part.m_Id;
  // Type 2 selects the sight slot. Sight 4001 is owned at level 2, so that level is copied along
  // with the id.
  Player().EquipWeapon(2, 4001, 1);
  EXPECT_EQ(loadout.m_Sight.m_Id, 4001);
  EXPECT_EQ(loadout.m_Sight.m_Lv, 2);
  EXPECT_EQ(loadout.m_Sight.m_Unlock, 1);
  // No sight 4777 is held, so level, number and unlock flag all become 0, even though the call
  // passes 1 as its last argument.
  Player().EquipWeapon(2, 4777, 1);
  EXPECT_EQ(loadout.m_Sight.m_Id, 4777) << "an id not owned is equipped, locked";
  EXPECT_EQ(loadout.m_Sight.m_Lv, 0);
  EXPECT_EQ(loadout.m_Sight.m_Num, 0);
  EXPECT_EQ(loadout.m_Sight.m_Unlock, 0);
  EXPECT_EQ(loadout.m_Part.m_Id, part);
  // Equipping also reaches the game state manager, which must show the same sight as the player's
  // record.
  EXPECT_EQ(GameData::Instance().GameStateManager().m_iEquippedWeapon->m_Sight.m_Id, 4777);
  // The full text is compared before and after, so a change to any saved member would show. An
  // unknown type such as 7 leaves a log line and nothing else.
  const std::string before = Player().ToJsonString();
  Player().EquipWeapon(7, 1, 1);
  EXPECT_EQ(Player().ToJsonString(), before);
  EXPECT_TRUE(log_.Has(" EquipWeapon  type = 7 id = 1 num = 1"));
}

TEST_F(PlayerDataTest, TheOlderScreensCallCoinsCashAndGemsCoin) {
  // The starting balances are read, not assumed, so the checks hold whatever a new player begins
  // with.
  const int64_t coins = Player().coin(), gems = Player().gem();
  // Despite its name this adds to the gems: the balance grows by 5 and is not set to 5.
  Player().Offline_SetCoin(5);
  EXPECT_EQ(Player().gem(), gems + 5);
  EXPECT_EQ(Player().coin(), coins);
  Player().Offline_SetCash(-10000);
  EXPECT_EQ(Player().coin(), coins - 10000) << "no bound is checked";
  PlayerData stored;
  stored.FromJsonString(Store::GetText("PlayerData"));
  EXPECT_EQ(stored.gem(), gems + 5);
  EXPECT_EQ(stored.coin(), coins - 10000);
}

TEST_F(PlayerDataTest, RenamingTakesEffectOnlyWithTheFullFlag) {
  // This flag does not include the name, and nothing at all is applied: the role stays 10001
  // although 10002 was passed.
  Player().AlterBaseInfoAlter("Ann", 10002, 20002, State::AlterBaseInfoFlag::alter_roleId_skinId);
  EXPECT_EQ(Player().roleid_face_head(), 10001);
  // With the full flag the role and skin are taken. The name reads "Offline_001", so neither "Ann"
  // from the first call nor the empty text was kept.
  Player().AlterBaseInfoAlter("", 10002, 20002, State::AlterBaseInfoFlag::alter_name_roleId_skinId);
  EXPECT_EQ(Player().name(), "Offline_001");
  EXPECT_EQ(Player().roleid_face_head(), 10002);
  EXPECT_EQ(GameData::Instance().GameStateManager().m_iPlayerRoleSkinId, 20002);
}

TEST_F(PlayerDataTest, BaseDataWithAnUnknownRoleGetsANewRoleAndSkin) {
  // Role 55555 has no row in the role table, while skin 20002 does. The coins in the same message
  // are taken all the same.
  auto base =
      wire::CCBaseData::CreateBuilder().SetRoleId(55555).SetRoleSkinId(20002).SetCoin(3).Build();
  Player().UpdatePlayerInfoBaseData(base);
  EXPECT_EQ(Player().coin(), 3);
  EXPECT_NE(Player().roleid_face_head(), 55555);
  ASSERT_EQ(net_.baseInfo.size(), 0u) << "no network holder in this scene-less test";
}

TEST_F(PlayerDataTest, TheStoredTextCarriesReadOnlyMembersThatReadingSkips) {
  const std::string text = Player().ToJsonString();
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test: Account must be the first member.
  EXPECT_EQ(text.rfind(R"({"Account":{)", 0), 0u);
  for (const char* member : {"\"BaseItem\":{", "\"name\":", "\"coin\":", "\"gem\":",
                             "\"roleid_face_head\":", "\"roleskinid_cloth\":", "\"Cup\":",
                             "\"m_EquippedWeaponItem\":{", "\"prefsKey\":\"PlayerData\""})
    EXPECT_NE(text.find(member), std::string::npos) << member;
  PlayerData read;
  // Name and coin appear twice with different values. The getters return those inside BaseItem, so
  // the outer pair is written for readers of the text but ignored on loading.
  read.FromJsonString(R"({"name":"Nobody","coin":1,"BaseItem":{"m_Name":"Zed","m_Coin":42}})");
  EXPECT_EQ(read.name(), "Zed");
  EXPECT_EQ(read.coin(), 42);
}

TEST_F(PlayerDataTest, AccountDataIsSavedAndItsTokenNeverLogged) {
  auto account = wire::CCUserAccount::CreateBuilder().SetId("acc-1").SetToken("tok-secret").Build();
  Player().UpdateUserAccount(account);
  EXPECT_EQ(Player().Account().m_Id, "acc-1");
  // No save is called here, so finding the token in the store proves that the update itself saves
  // the account.
  PlayerData stored;
  stored.FromJsonString(Store::GetText("PlayerData"));
  EXPECT_EQ(stored.Account().m_Token, "tok-secret");
  for (const std::string& line : log_.All()) EXPECT_EQ(line.find("tok-secret"), std::string::npos);
}

}  // namespace
}  // namespace brisvane
