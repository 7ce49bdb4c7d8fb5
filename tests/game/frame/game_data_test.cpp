/*
 * Checks the shared root that owns the game's records: what it builds from an empty store, what it
 * does with text it cannot read, and which parts a reload replaces. Every test clears the store
 * and then takes the root, so the records start from known content. Replaced and kept parts are
 * told apart by address, and equal content by comparing JSON text.
 */
#include "game/frame/game_data.h"

#include <gtest/gtest.h>

#include "engine/core/store.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/records/setting_data.h"
#include "game/model/interact_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_items.h"
#include "game/net/net_data.h"

namespace brisvane {
namespace {

using testing::LogCapture;

// Counts loadout notifications. It derives from Object so that it can be registered with a member
// function as the callback.
class Counter : public Object {
 public:
  void Count() { ++count; }
  int count = 0;
};

TEST(GameData, AnEmptyStoreGivesNewRecords) {
  Store::DeleteAll();
  GameData& root = GameData::Instance();
  EXPECT_EQ(&root, &GameData::Instance());
  EXPECT_EQ(root.SettingData().MusicVolume, 50);
  EXPECT_EQ(root.OfflineData().GetCurrentMaxLevelId(), 1);
  EXPECT_EQ(root.PlayerData().BaseItem().m_Name, "Offline_001");
  EXPECT_EQ(root.PlaySceneData(), nullptr);
  EXPECT_EQ(root.g_euGameState(), EuCameraState::eu_ready_state);
  ASSERT_TRUE(root.GameStateManager().m_iEquippedWeapon);
  // The state's loadout is filled from the player's record while the root is built, so both must
  // name the same gun before anything is equipped.
  EXPECT_EQ(root.GameStateManager().m_iEquippedWeapon->m_Gun.m_Id,
            root.PlayerData().m_EquippedWeaponItem().m_Gun.m_Id);
}

TEST(GameData, UnreadableRecordsAreKeptAsideAndTheGameStarts) {
  Store::DeleteAll();
  // The three texts fail in different ways: valid JSON with a number where an object belongs, text
  // that is not JSON, and a string where a list belongs.
  Store::SetText("PlayerData", R"({"Account":{"m_Token":"abc-secret"},"BaseItem":7})");
  Store::SetText("SettingData", "{not json");
  Store::SetText("OfflineData", R"({"User_SingleLevelItem":"x"})");
  LogCapture log;
  GameData& root = GameData::Instance();
  EXPECT_EQ(root.PlayerData().BaseItem().m_Name, "Offline_001");
  EXPECT_EQ(root.SettingData().MusicVolume, 50);
  // A new record holds 120 level entries, so nothing of the failed read is left in it.
  EXPECT_EQ(root.OfflineData().User_SingleLevelItem.size(), 120u);
  EXPECT_EQ(Store::GetText("PlayerData.Unreadable"),
            R"({"Account":{"m_Token":"abc-secret"},"BaseItem":7})");
  EXPECT_EQ(Store::GetText("SettingData.Unreadable"), "{not json");
  EXPECT_EQ(log.Errors().size(), 3u);
  // The player text holds an account token. The log may report the failure but must not quote the
  // record, so every captured line is searched.
  for (const std::string& line : log.All()) EXPECT_EQ(line.find("abc-secret"), std::string::npos);
}

TEST(GameData, SaveThenLoadAfterSaveReplacesTheRecordsWithEqualOnes) {
  Store::DeleteAll();
  GameData& root = GameData::Instance();
  Counter loadout;
  // Registered before the save, so the single count at the end covers both calls: the listener
  // survives the reload and hears the loadout set once.
  root.GameStateManager().RegisterOnChangeEquippedIdListener(&loadout, &Counter::Count);
  root.SettingData().MusicVolume = 10;
  root.OfflineData().User_SingleLevelItem[3].m_StarCnt = 2;
  root.PlayerData().BaseItem().m_Coin = 77;
  root.Save();
  EXPECT_FALSE(Store::HasPendingWrites());
  // The texts are taken before the reload, because references to the old records must not be used
  // once they are replaced. oldSettings is only compared as an address afterwards.
  const std::string texts[] = {root.SettingData().ToJsonString(), root.PlayerData().ToJsonString(),
                               root.OfflineData().ToJsonString()};
  const SettingData* oldSettings = &root.SettingData();
  root.LoadAfterSave();
  EXPECT_NE(&root.SettingData(), oldSettings);
  EXPECT_EQ(root.SettingData().ToJsonString(), texts[0]);
  EXPECT_EQ(root.PlayerData().ToJsonString(), texts[1]);
  EXPECT_EQ(root.OfflineData().ToJsonString(), texts[2]);
  EXPECT_EQ(loadout.count, 1);
}

TEST(GameData, ReloadsOfOnePartLeaveTheOthers) {
  Store::DeleteAll();
  GameData& root = GameData::Instance();
  const SettingData* settings = &root.SettingData();
  const OfflineData* offline = &root.OfflineData();
  const PlayerData* player = &root.PlayerData();
  root.Player_Role_LoadAfterSave();
  // Only the player record gets a new object here. Code that holds a reference to it must fetch it
  // again, while references to the other two stay good.
  EXPECT_NE(&root.PlayerData(), player);
  EXPECT_EQ(&root.SettingData(), settings);
  EXPECT_EQ(&root.OfflineData(), offline);

  root.InteractData().SetIsNewMatch(true);
  root.InteractData().SetCurrentStageId(7);
  root.NetData().Event_CCMulMatchInfoResponse.Handle_Request();
  const ConfigFileDataMgr* tables = &root.ConfigFileMgr();
  // A game reload is narrower than a record reload: the new-match flag and the response state go
  // back to their start values, but stage 7, the tables and the settings object stay.
  root.ReloadGame();
  EXPECT_FALSE(root.InteractData().IsNewMatch());
  EXPECT_EQ(root.InteractData().CurrentStageId(), 7);
  EXPECT_EQ(root.NetData().Event_CCMulMatchInfoResponse.m_NetDataState, NetDataState::NONE);
  EXPECT_EQ(&root.ConfigFileMgr(), tables);
  EXPECT_EQ(&root.SettingData(), settings);
}

}  // namespace
}  // namespace brisvane
