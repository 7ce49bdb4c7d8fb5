/*
 * Checks the player's settings record: its defaults, the setters that save it, and the merge with
 * the server's copy. A recording network manager counts the status messages, so each test can tell
 * a change that stays on the device from one that is also sent. Some tests use the shared record
 * in GameData, others a local one whose fields are set directly, without saving or sending.
 */
#include "game/frame/records/setting_data.h"

#include <gtest/gtest.h>

#include "engine/core/store.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_data.h"
#include "game/model/player_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/wire/login.wire.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::RecordingNetMgr;

class Counter : public Object {
 public:
  void Count() { ++count; }
  int count = 0;
};

// The network manager is replaced before the store is cleared, so nothing a test does reaches the
// real one.
class SettingDataTest : public ::testing::Test {
 protected:
  SettingDataTest() : net_(RecordingNetMgr::Install()) { Store::DeleteAll(); }
  SettingData& Settings() { return GameData::Instance().SettingData(); }
  RecordingNetMgr& net_;
  LogCapture log_;
};

TEST_F(SettingDataTest, ANewRecordHasTheDefaultsInItsStoredOrder) {
  // The text fixes names, order and defaults together. Renaming a member changes the stored key,
  // and a value saved under the old name would then be skipped on reading.
  EXPECT_EQ(SettingData().ToJsonString(),
            R"({"prefsKey":"SettingData","lastUnpackResourcesVersion":"","LANGUAGE_TYPE":1,)"
            R"("Notification":true,"Vibrator":true,"MusicVolume":50,"SoundVolume":50,)"
            R"("complete_tutorial_shoot":false,"complete_tutorial_match":false,)"
            R"("complete_tutorial_open_box":false,"complete_tutorial_buy_specialoffer":false,)"
            R"("complete_tutorial_equip_upgrade":false,"complete_tutorial_alter_name":false,)"
            R"("complete_tutorial_loading":false,"alterAvatarBehaviour":0})");
}

TEST_F(SettingDataTest, SettersSaveAndVolumesTellTheirListeners) {
  Counter music, sound;
  // The listeners are added to the root and not to the settings record, which a reload may
  // replace.
  GameData::Instance().onChangeMusicVolume.Add(&music, &Counter::Count);
  GameData::Instance().onChangeSoundVolume.Add(&sound, &Counter::Count);
  Settings().SetMusicVolume(20);
  Settings().SetSoundVolume(70);
  Settings().SetVibrator(false);
  EXPECT_EQ(music.count, 1);
  EXPECT_EQ(sound.count, 1);
  // Reading the store into a separate record proves that the setters saved, since the shared one
  // would show the new values either way.
  SettingData stored;
  stored.FromJsonString(Store::GetText("SettingData"));
  EXPECT_EQ(stored.MusicVolume, 20);
  EXPECT_EQ(stored.SoundVolume, 70);
  EXPECT_FALSE(stored.Vibrator);
  // Volumes and vibration are local settings, so none of the three setters sends a status.
  EXPECT_EQ(net_.settingStatus, 0);
}

TEST_F(SettingDataTest, TutorialStepsAndTheAvatarBehaviourSaveAndSend) {
  Settings().SetCompleteTutorialStep(5);
  Settings().SetCompleteTutorialStep(9);
  EXPECT_TRUE(Settings().complete_tutorial_equip_upgrade);
  EXPECT_EQ(net_.settingStatus, 2);
  // Cleared so that HasKey shows whether the next setter saves. The behaviour is still at its
  // default of 0, so setting 0 changes nothing, while setting 1 saves and sends once more.
  Store::DeleteAll();
  Settings().SetAlterAvatarBehaviour(0);
  EXPECT_EQ(net_.settingStatus, 2);
  EXPECT_FALSE(Store::HasKey("SettingData")) << "the stored value: nothing saved";
  Settings().SetAlterAvatarBehaviour(1);
  EXPECT_EQ(net_.settingStatus, 3);
  EXPECT_TRUE(Store::HasKey("SettingData"));
}

TEST_F(SettingDataTest, TheServersCopyMergesAndAnyMismatchIsSentBack) {
  using B = wire::CCSettingStatus;
  // A field of the status may be absent, which differs from being present and false. localShoot is
  // the flag before the merge, shoot and upgrade are the flags expected after it, and sends is the
  // number of messages the merge causes.
  struct Case {
    const char* what;
    B status;
    bool localShoot;
    bool shoot, upgrade;
    int sends;
  };
  const Case cases[] = {
      {"server sets a stage", B::CreateBuilder().SetTutorialUpgrade(true).Build(), false, false,
       true, 0},
      {"a local stage is never cleared", B::CreateBuilder().SetTutorialShoot(false).Build(), true,
       true, false, 1},
      {"a later field does not hide an earlier mismatch",
       B::CreateBuilder().SetTutorialShoot(false).SetTutorialMatch(true).Build(), true, true, false,
       1},
      {"nothing present", B::CreateBuilder().Build(), true, true, false, 0},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps flags from leaking into the next. The message counter does
    // run on, so the difference is compared.
    SettingData settings;
    settings.complete_tutorial_shoot = c.localShoot;
    int before = net_.settingStatus;
    // With a local true against a server false, the flag stays true and one message goes out. In
    // the third case the match stage is merged after that, and the message must still be sent.
    settings.UpdateSettingStatus(&c.status);
    EXPECT_EQ(settings.complete_tutorial_shoot, c.shoot) << c.what;
    EXPECT_EQ(settings.complete_tutorial_equip_upgrade, c.upgrade) << c.what;
    EXPECT_EQ(net_.settingStatus - before, c.sends) << c.what;
  }
  EXPECT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_none);
}

TEST_F(SettingDataTest, TheAvatarBehaviourOfALinkedPlayer) {
  SettingData settings;
  auto status = wire::CCSettingStatus::CreateBuilder().SetAlterAvatarBehaviour(0).Build();
  settings.UpdateSettingStatus(&status);
  EXPECT_EQ(net_.settingStatus, 0);
  GameData::Instance().PlayerData().BaseItem().m_SocialId = "fb_123";
  // Set directly, because the setter would send a message of its own and upset the count.
  settings.alterAvatarBehaviour = 1;
  settings.UpdateSettingStatus(&status);
  // For a player with a social id the server's 0 replaces the local 1, and one status is sent.
  // Tutorial flags behave differently: there the local true stays.
  EXPECT_EQ(settings.alterAvatarBehaviour, 0);
  EXPECT_EQ(net_.settingStatus, 1);
  settings.UpdateSettingStatus(nullptr);
  EXPECT_TRUE(log_.Has("CCSettingStatus is null !!!"));
}

}  // namespace
}  // namespace brisvane
