// Each saved record replaced by junk: the game starts with a new one in its place, keeps the junk
// aside across saves and restarts, and every other record and value keeps what was saved.

#include "durability/store_fixture.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_data.h"

namespace brisvane {
namespace {

constexpr std::string_view kJunk = "{\"BaseItem\":[1,2,3]}\x01 not a record";

class JunkRecord : public StoreTest, public testing::WithParamInterface<std::string_view> {
 protected:
  // A saved game whose three records and plain values all differ from a new game's.
  void SaveGame() {
    Store::Open(folder_);
    SettingData setting;
    setting.MusicVolume = 7;
    setting.Save(SettingData::prefsKey);
    PlayerData player;
    player.BaseItem().m_Coin = 4321;
    player.Save(PlayerData::prefsKey);
    OfflineData offline;
    offline.User_SingleLevelItem[4].m_StarCnt = 3;
    offline.Save(OfflineData::prefsKey);
    Store::SetInt("LastUnlockedLevel", 6);
    Store::SetText(GetParam(), kJunk);
    ASSERT_TRUE(Store::Flush());
    Store::Close();
  }

  // What a record holds when it survived; a replaced one holds a new game's value.
  void ExpectKept(bool againAfterSave) {
    GameData& data = GameData::Instance();
    const std::string_view junked = GetParam();
    EXPECT_EQ(data.SettingData().MusicVolume, junked == SettingData::prefsKey ? 50 : 7);
    EXPECT_EQ(data.PlayerData().coin(),
              junked == PlayerData::prefsKey ? PlayerData().coin() : 4321);
    EXPECT_EQ(data.OfflineData().User_SingleLevelItem[4].m_StarCnt,
              junked == OfflineData::prefsKey ? -1 : 3);
    EXPECT_EQ(Store::GetInt("LastUnlockedLevel"), 6);
    EXPECT_EQ(Store::GetText(RWData::BackupKey(junked)), kJunk) << againAfterSave;
  }
};

TEST_P(JunkRecord, IsKeptAsideAndNothingElseIsLost) {
  SaveGame();
  Store::Open(folder_);
  ExpectKept(false);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(RWData::BackupKey(GetParam())), std::string::npos) << errors_[0];
  EXPECT_EQ(Store::TakeNotices(), std::vector<StoreNotice>{StoreNotice::kRecordKeptAside});

  GameData::Instance().Save();  // the new record replaces the junk; the junk stays aside
  Store::Close();
  Store::Open(folder_);
  GameData::Instance().LoadAfterSave();
  ExpectKept(true);
  EXPECT_EQ(errors_.size(), 1u);  // the new record reads back
}

TEST_P(JunkRecord, AnEarlierUnreadableTextIsNotWrittenOver) {
  SaveGame();
  Store::Open(folder_);
  GameData::Instance().Save();
  Store::SetText(GetParam(), "[\"more junk\"]");
  GameData::Instance().LoadAfterSave();
  GameData::Instance().LoadAfterSave();  // the same text again is kept once
  EXPECT_EQ(Store::GetText(RWData::BackupKey(GetParam())), kJunk);
  EXPECT_EQ(Store::GetText(RWData::BackupKey(GetParam()) + "-2"), "[\"more junk\"]");
  EXPECT_FALSE(Store::HasKey(RWData::BackupKey(GetParam()) + "-3"));
  // Past nine texts the last kept is replaced, so that junk cannot fill the store.
  for (int i = 3; i <= 12; ++i) {
    Store::SetText(GetParam(), "[" + std::to_string(i) + "]");
    GameData::Instance().LoadAfterSave();
  }
  EXPECT_EQ(Store::GetText(RWData::BackupKey(GetParam()) + "-8"), "[8]");
  EXPECT_EQ(Store::GetText(RWData::BackupKey(GetParam()) + "-9"), "[12]");
  EXPECT_FALSE(Store::HasKey(RWData::BackupKey(GetParam()) + "-10"));
}

INSTANTIATE_TEST_SUITE_P(Records, JunkRecord,
                         testing::Values(SettingData::prefsKey, PlayerData::prefsKey,
                                         OfflineData::prefsKey),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace brisvane
