/*
 * Keeps three views of each volume in step: the stored setting, the bar, and the mute flag with
 * its icon. Music and sound share one set of code, since Music() and Sound() bind their own
 * members into a Row that ShowBar, OnBarMoved and ToggleMute work on. FadeIn refreshes the
 * controls from the stored values before the dialog fades in, and the bar and button handlers
 * write back at once. The vibration switch takes its own path through the key-value store.
 */
#include "game/single/uui_setting.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/services/vibration.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

SettingData& Settings() { return GameData::Instance().SettingData(); }

// The knob's height on the switch's track, which the kit's switch lays on its side: on is right.
constexpr float kKnobOffY = 70;
constexpr float kKnobOnY = -70;

}  // namespace

UUISetting* UUISetting::instance_ = nullptr;

void UUISetting::Describe(Class<UUISetting>& c) {
  c.Base<UIDialog>()
      .Required("MusicBar", &UUISetting::MusicBar)
      .Required("OffMusicIcon", &UUISetting::OffMusicIcon)
      .Required("SoundBar", &UUISetting::SoundBar)
      .Required("OffSoundIcon", &UUISetting::OffSoundIcon)
      .Required("TextVibrationStatus", &UUISetting::TextVibrationStatus)
      .Required("VibrationToggleIcon", &UUISetting::VibrationToggleIcon)
      .Required("IconOffVibaration", &UUISetting::IconOffVibaration)
      .Action("OnMusicVolumeChange", &UUISetting::OnMusicVolumeChange)
      .Action("OnSoundVolumeChange", &UUISetting::OnSoundVolumeChange)
      .Action("OnMusic_BtnClick", &UUISetting::OnMusic_BtnClick)
      .Action("OnSound_BtnClick", &UUISetting::OnSound_BtnClick)
      .Action("OnVibrationBtnClick", &UUISetting::OnVibrationBtnClick)
      .Action("OnCloseClick_Setting", &UUISetting::OnCloseClick_Setting);
}

void UUISetting::OnStarted() {
  instance_ = this;
  UIDialog::OnStarted();
}

void UUISetting::OnDestroyed() {
  // Another dialog may have taken the pointer since, and its entry must stay.
  if (instance_ == this) instance_ = nullptr;
  UIDialog::OnDestroyed();
}

// The Row refers to this dialog's members, so writing row.on or row.last through a const Row
// changes them. MusicBar and OffMusicIcon are dereferenced unchecked and must be bound.
UUISetting::Row UUISetting::Music() {
  return {*MusicBar,
          *OffMusicIcon,
          isMusicOn,
          lastmusicvalue,
          &SettingData::MusicVolume,
          &SettingData::SetMusicVolume};
}

UUISetting::Row UUISetting::Sound() {
  return {*SoundBar,
          *OffSoundIcon,
          isSoundOn,
          lastsoundvalue,
          &SettingData::SoundVolume,
          &SettingData::SetSoundVolume};
}

void UUISetting::Popup_Setting() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(UIPanelType::UUISetting);
}

float UUISetting::FadeIn() {
  UpdateInfo_Setting();
  return UIDialog::FadeIn();
}

void UUISetting::UpdateInfo_Setting() {
  SetMusicPercentage();
  SetSoundPercentage();
  // The mute flags follow the stored volumes.
  for (const Row& row : {Music(), Sound()}) {
    const int32_t volume = Settings().*row.volume;
    row.on = volume > 0;
    // A stored 0 leaves the remembered volume alone, so a mute from before this opening can still
    // be undone to it.
    if (volume > 0) row.last = static_cast<float>(volume);
    row.offIcon.SetActive(volume < 1);
  }
  InitVibrationUI();
}

void UUISetting::SetMusicPercentage() { ShowBar(Music()); }
void UUISetting::SetSoundPercentage() { ShowBar(Sound()); }
int32_t UUISetting::GetMusicPercentage() const { return Settings().MusicVolume; }
int32_t UUISetting::GetSoundPercentage() const { return Settings().SoundVolume; }
void UUISetting::OnMusicVolumeChange() { OnBarMoved(Music()); }
void UUISetting::OnSoundVolumeChange() { OnBarMoved(Sound()); }
void UUISetting::OnMusic_BtnClick() { ToggleMute(Music()); }
void UUISetting::OnSound_BtnClick() { ToggleMute(Sound()); }

void UUISetting::ShowBar(const Row& row) {
  // Setting the bar moves it, which must not read as the player moving it.
  showing_ = true;
  row.bar.SetValueInRange(static_cast<float>(Settings().*row.volume));
  showing_ = false;
}

void UUISetting::OnBarMoved(const Row& row) {
  if (showing_) return;
  // Fractions are cut, and ShowBar moves the bar to the stored whole number: 37.8 becomes 37, and
  // 0.6 becomes 0, which counts as muted.
  const int32_t v = static_cast<int32_t>(std::trunc(row.bar.GetValue()));
  (Settings().*row.store)(v);
  ShowBar(row);
  row.on = v > 0;
  if (v > 0) row.last = static_cast<float>(v);
  row.offIcon.SetActive(v < 1);
}

void UUISetting::ToggleMute(const Row& row) {
  if (row.on) {
    row.on = false;
    row.offIcon.SetActive(true);
    // Read before 0 is stored, or the volume to come back to would be lost. Muting at 70 keeps 70
    // in row.last, and the next press stores 70 again.
    const int32_t volume = Settings().*row.volume;
    if (volume > 0) row.last = static_cast<float>(volume);
    (Settings().*row.store)(0);
  } else {
    row.on = true;
    row.offIcon.SetActive(false);
    const int32_t last = static_cast<int32_t>(std::trunc(row.last));
    (Settings().*row.store)(last > 0 ? last : kUnmutedVolume);
  }
  ShowBar(row);
}

// Nothing stored counts as on, and a stored value other than 1 as off; the click handler uses the
// same test, so switch and display agree.
void UUISetting::InitVibrationUI() { ShowVibration(Store::GetInt(kVibrationKey, 1) == 1); }

void UUISetting::ShowVibration(bool on) {
  // Only y changes; x and z keep the knob where the layout put it.
  glm::vec3 p = VibrationToggleIcon->LocalPosition();
  p.y = on ? kKnobOnY : kKnobOffY;
  Tweens::MoveLocal(*VibrationToggleIcon, p, 0.5f).SetEase(Ease::OutBounce);
  // The text sits inside the track, at the end that the knob leaves free; off greys the track.
  TextVibrationStatus->SetKey(on ? "BT_ON" : "BT_OFF");
  TextVibrationStatus->SetAlignment(on ? UITextAlignment::Left : UITextAlignment::Right);
  IconOffVibaration->SetActive(!on);
}

void UUISetting::OnVibrationBtnClick() {
  if (Store::GetInt(kVibrationKey, 1) == 1) {
    Store::SetInt(kVibrationKey, 0);
    ShowVibration(false);
  } else {
    Store::SetInt(kVibrationKey, 1);
    ShowVibration(true);
    Vibration::Vibrate(80);
  }
}

}  // namespace brisvane
