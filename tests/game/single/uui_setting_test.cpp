/*
 * Exercises the settings popup through its bars, mute buttons and vibration switch. Dragging a bar
 * calls the popup's change handler, which writes the volume to the shared settings record, and a
 * mute press changes the record, the bar and the icon together. The vibration switch keeps its
 * state in the store instead, and its pulses are caught by a replaceable vibrator.
 */
#include "game/single/uui_setting.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/services/vibration.h"

namespace brisvane {
namespace {

class UUISettingTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    Store::DeleteAll();
    Node* root = NewNode("Setting");
    setting = root->AddComponent<UUISetting>();
    // Going through pointers to the two fields lets one loop build both bars and leave each in its
    // own field.
    for (CanvasSlider** bar : {&music, &sound}) {
      *bar = NewNode("Bar", root)->AddComponent<CanvasSlider>();
      (*bar)->maxValue = 100;
      (*bar)->wholeNumbers = true;
    }
    setting->MusicBar = music;
    setting->SoundBar = sound;
    // The handlers are bound by method name, so moving a bar in a test takes the same route into
    // the popup as a player's drag.
    music->onChange = {Ref<Component>(setting), "OnMusicVolumeChange", ""};
    sound->onChange = {Ref<Component>(setting), "OnSoundVolumeChange", ""};
    setting->OffMusicIcon = NewNode("OffMusic", root);
    setting->OffSoundIcon = NewNode("OffSound", root);
    setting->VibrationToggleIcon = NewNode("Knob", root);
    setting->TextVibrationStatus = NewNode("Status", root)->AddComponent<UILabel>();
    setting->IconOffVibaration = NewNode("OffVibration", root);
    Frames(1);
  }
  SettingData& Settings() { return GameData::Instance().SettingData(); }
  // The player drags the bar to a volume.
  void Drag(CanvasSlider* bar, float volume) { bar->SetValue(volume / 100); }
  bool MusicMuteShown() { return setting->OffMusicIcon->ActiveSelf(); }

  UUISetting* setting = nullptr;
  CanvasSlider* music = nullptr;
  CanvasSlider* sound = nullptr;
};

TEST_F(UUISettingTest, MutingStoresZeroAndUnmutingBringsTheVolumeBack) {
  setting->UpdateInfo_Setting();
  EXPECT_EQ(music->GetValue(), 50);  // new settings
  // 73.6 rounds to 74 on the bar before the handler sees it; truncating the raw value would have
  // stored 73.
  Drag(music, 73.6f);
  EXPECT_EQ(Settings().MusicVolume, 74);  // the bar is whole-numbered, then truncated
  Drag(sound, 20);
  // Muting also moves the bar to 0, and that must not replace the remembered 74, which the next
  // press has to bring back.
  setting->OnMusic_BtnClick();
  EXPECT_EQ(Settings().MusicVolume, 0);
  EXPECT_EQ(music->GetValue(), 0);
  EXPECT_TRUE(MusicMuteShown());
  EXPECT_FALSE(setting->isMusicOn);
  setting->OnMusic_BtnClick();
  EXPECT_EQ(Settings().MusicVolume, 74);
  EXPECT_EQ(music->GetValue(), 74);
  EXPECT_FALSE(MusicMuteShown());
  // The rows are apart: sound kept its own volume throughout.
  EXPECT_EQ(Settings().SoundVolume, 20);
  setting->OnSound_BtnClick();
  setting->OnSound_BtnClick();
  EXPECT_EQ(Settings().SoundVolume, 20);
}

TEST_F(UUISettingTest, AMuteFlagFollowsTheStoredVolumeAndUnmutingNeverRestoresSilence) {
  struct Case {
    int32_t stored;       // before the popup opens
    float dragTo;         // -1: no drag
    int32_t afterUnmute;  // one press, or two when the row starts on
  };
  // One popup serves all the cases, so what it remembers carries over from one to the next; the
  // silent case runs first, before the test has stored any volume above 0.
  const std::vector<Case> cases = {
      {0, -1, 50},   // stored silent: the first press unmutes, to 50
      {30, 0, 30},   // dragged to 0: the press restores the last volume above 0
      {30, -1, 30},  // mute then unmute
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Settings().SetMusicVolume(c.stored);
    setting->UpdateInfo_Setting();
    EXPECT_EQ(setting->isMusicOn, c.stored > 0);
    EXPECT_EQ(MusicMuteShown(), c.stored == 0);
    if (c.dragTo >= 0) Drag(music, c.dragTo);
    // Pressed only if the row is still on after the drag, so that the press below always starts
    // from silence.
    if (setting->isMusicOn) setting->OnMusic_BtnClick();
    EXPECT_EQ(Settings().MusicVolume, 0);
    setting->OnMusic_BtnClick();
    EXPECT_EQ(Settings().MusicVolume, c.afterUnmute);
    EXPECT_TRUE(setting->isMusicOn);
  }
}

TEST_F(UUISettingTest, TheSwitchStartsOnAndOnlySwitchingOnVibrates) {
  std::vector<int64_t> shakes;
  Vibration::SetVibrator([&](int64_t ms) { shakes.push_back(ms); });
  setting->UpdateInfo_Setting();
  // The knob slides to its place, so its position is read only after a second of frames.
  Frames(30);
  EXPECT_EQ(setting->TextVibrationStatus->Key(), "BT_ON");
  EXPECT_FALSE(setting->IconOffVibaration->ActiveSelf());
  EXPECT_FLOAT_EQ(setting->VibrationToggleIcon->LocalPosition().y, -70);
  setting->OnVibrationBtnClick();
  Frames(30);
  // The fallback of 1 means on, so reading 0 shows that the switch really stored its off state.
  EXPECT_EQ(Store::GetInt(UUISetting::kVibrationKey, 1), 0);
  EXPECT_EQ(setting->TextVibrationStatus->Key(), "BT_OFF");
  EXPECT_TRUE(setting->IconOffVibaration->ActiveSelf());
  EXPECT_FLOAT_EQ(setting->VibrationToggleIcon->LocalPosition().y, 70);
  EXPECT_TRUE(shakes.empty());
  setting->OnVibrationBtnClick();
  EXPECT_EQ(Store::GetInt(UUISetting::kVibrationKey, 1), 1);
  // One 80 ms pulse over both presses: switching off gave none and switching on gave this one.
  EXPECT_EQ(shakes, std::vector<int64_t>{80});
  // The recorder refers to this test's local list, so it is taken out before the list goes.
  Vibration::SetVibrator({});
}

}  // namespace
}  // namespace brisvane
