#pragma once
// The settings dialog of the older single-player screens: a music and a sound volume bar (0 to
// 100) with a mute button beside each, and the vibration switch. The menu's top bar and the
// stage's pause dialog open it through the scene's panel manager, on the kit's dialog frame.
// Volumes live in the saved settings and the switch under "Vibration"; every change is stored
// at once. A mute flag starts from its stored volume, and unmuting brings back the last volume
// above 0 (50 when none was).

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class CanvasSlider;
class Node;
class SettingData;
class UILabel;

class UUISetting : public UIDialog {
 public:
  static void Describe(Class<UUISetting>& c);
  static UUISetting* Instance() { return instance_; }

  // Opens the dialog above the top one, through the scene's panel manager.
  static void Popup_Setting();
  void UpdateInfo_Setting();
  void SetMusicPercentage();
  void SetSoundPercentage();
  int32_t GetMusicPercentage() const;
  int32_t GetSoundPercentage() const;
  void OnMusicVolumeChange();
  void OnSoundVolumeChange();
  void OnMusic_BtnClick();
  void OnSound_BtnClick();
  void OnVibrationBtnClick();
  void InitVibrationUI();
  void OnCloseClick_Setting() { Close(); }

  // Shown as stored each time it opens.
  float FadeIn() override;

  Ref<CanvasSlider> MusicBar;
  Ref<Node> OffMusicIcon;
  bool isMusicOn = true;
  Ref<CanvasSlider> SoundBar;
  Ref<Node> OffSoundIcon;
  bool isSoundOn = true;
  Ref<UILabel> TextVibrationStatus;
  Ref<Node> VibrationToggleIcon;
  Ref<Node> IconOffVibaration;
  float lastmusicvalue = 0;
  float lastsoundvalue = 0;

  static constexpr std::string_view kVibrationKey = "Vibration";
  static constexpr int32_t kUnmutedVolume = 50;  // when no volume above 0 is known

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  // One volume row: its bar, muted mark, flag, remembered volume and stored setting.
  struct Row {
    CanvasSlider& bar;
    Node& offIcon;
    bool& on;
    float& last;
    int32_t SettingData::*volume;
    void (SettingData::*store)(int32_t);
  };
  Row Music();
  Row Sound();
  void ShowBar(const Row& row);
  void OnBarMoved(const Row& row);
  void ToggleMute(const Row& row);
  void ShowVibration(bool on);

  static UUISetting* instance_;
  bool showing_ = false;  // the bars are being set from the stored volumes
};

}  // namespace brisvane
