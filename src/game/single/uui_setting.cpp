#include "game/single/uui_setting.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/game_data.h"
#include "game/frame/setting_data.h"
#include "game/services/vibration.h"

namespace brisvane {
namespace {

SettingData& Settings() { return GameData::Instance().SettingData(); }

// The knob's height on the switch's track; the popup may lay the track on its side.
constexpr float kKnobOffY = 70;
constexpr float kKnobOnY = -70;

}  // namespace

UUISetting* UUISetting::instance_ = nullptr;

void UUISetting::Describe(Class<UUISetting>& c) {
  c.Field("SettingSubPanel", &UUISetting::SettingSubPanel)
      .Field("SpeedPopup", &UUISetting::SpeedPopup)
      .Field("EaseTypePopup", &UUISetting::EaseTypePopup)
      .Field("MusicBar", &UUISetting::MusicBar)
      .Field("OffMusicIcon", &UUISetting::OffMusicIcon)
      .Field("SoundBar", &UUISetting::SoundBar)
      .Field("OffSoundIcon", &UUISetting::OffSoundIcon)
      .Field("VibrateBtn", &UUISetting::VibrateBtn)
      .Field("TextVibrationStatus", &UUISetting::TextVibrationStatus)
      .Field("VibrationToggleIcon", &UUISetting::VibrationToggleIcon)
      .Field("IconOffVibaration", &UUISetting::IconOffVibaration)
      .Action("Popup_Setting", &UUISetting::Popup_Setting)
      .Action("OnMusicVolumeChange", &UUISetting::OnMusicVolumeChange)
      .Action("OnSoundVolumeChange", &UUISetting::OnSoundVolumeChange)
      .Action("OnMusic_BtnClick", &UUISetting::OnMusic_BtnClick)
      .Action("OnSound_BtnClick", &UUISetting::OnSound_BtnClick)
      .Action("OnVibrationBtnClick", &UUISetting::OnVibrationBtnClick)
      .Action("OnCloseClick_Setting", &UUISetting::OnCloseClick_Setting);
}

void UUISetting::OnStarted() { instance_ = this; }

void UUISetting::OnDestroyed() {
  if (instance_ == this) instance_ = nullptr;
}

UUISetting::Row UUISetting::Music() {
  return {MusicBar.Get(), OffMusicIcon.Get(),        isMusicOn,
          lastmusicvalue, &SettingData::MusicVolume, &SettingData::SetMusicVolume};
}

UUISetting::Row UUISetting::Sound() {
  return {SoundBar.Get(), OffSoundIcon.Get(),        isSoundOn,
          lastsoundvalue, &SettingData::SoundVolume, &SettingData::SetSoundVolume};
}

void UUISetting::Popup_Setting() {
  GetNode().SetActive(true);
  if (SettingSubPanel) {
    // A closing still under way would hide the popup as it opens.
    Tweens::Kill(SettingSubPanel.Get());
    Tweens::Scale(*SettingSubPanel, glm::vec3(1), SpeedPopup).SetEase(EaseTypePopup);
  }
  UpdateInfo_Setting();
}

void UUISetting::UpdateInfo_Setting() {
  SetMusicPercentage();
  SetSoundPercentage();
  // The mute flags follow the stored volumes.
  for (const Row& row : {Music(), Sound()}) {
    const int32_t volume = Settings().*row.volume;
    row.on = volume > 0;
    if (volume > 0) row.last = static_cast<float>(volume);
    if (row.offIcon) row.offIcon->SetActive(volume < 1);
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
  if (row.bar == nullptr) return;
  // Setting the bar moves it, which must not read as the player moving it.
  showing_ = true;
  row.bar->SetValueInRange(static_cast<float>(Settings().*row.volume));
  showing_ = false;
}

void UUISetting::OnBarMoved(const Row& row) {
  if (showing_ || row.bar == nullptr) return;
  const int32_t v = static_cast<int32_t>(std::trunc(row.bar->GetValue()));
  (Settings().*row.store)(v);
  ShowBar(row);
  row.on = v > 0;
  if (v > 0) row.last = static_cast<float>(v);
  if (row.offIcon) row.offIcon->SetActive(v < 1);
}

void UUISetting::ToggleMute(const Row& row) {
  if (row.on) {
    row.on = false;
    if (row.offIcon) row.offIcon->SetActive(true);
    const int32_t volume = Settings().*row.volume;
    if (volume > 0) row.last = static_cast<float>(volume);
    (Settings().*row.store)(0);
  } else {
    row.on = true;
    if (row.offIcon) row.offIcon->SetActive(false);
    const int32_t last = static_cast<int32_t>(std::trunc(row.last));
    (Settings().*row.store)(last > 0 ? last : kUnmutedVolume);
  }
  ShowBar(row);
}

void UUISetting::InitVibrationUI() { ShowVibration(Store::GetInt(kVibrationKey, 1) == 1); }

void UUISetting::ShowVibration(bool on) {
  if (VibrationToggleIcon) {
    glm::vec3 p = VibrationToggleIcon->LocalPosition();
    p.y = on ? kKnobOnY : kKnobOffY;
    Tweens::MoveLocal(*VibrationToggleIcon, p, 0.5f).SetEase(Ease::OutBounce);
  }
  // The text sits at the end of the track that the knob leaves free.
  if (TextVibrationStatus) {
    TextVibrationStatus->SetText(on ? "ON" : "OFF");
    TextVibrationStatus->SetAlignment(on ? UITextAlignment::Left : UITextAlignment::Right);
  }
  if (IconOffVibaration) IconOffVibaration->SetActive(!on);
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

void UUISetting::OnCloseClick_Setting() {
  if (!SettingSubPanel) {
    GetNode().SetActive(false);
    return;
  }
  Tweens::Kill(SettingSubPanel.Get());
  Tweens::Scale(*SettingSubPanel, glm::vec3(0), SpeedPopup)
      .SetEase(Ease::InBack)
      .OnComplete(this, [this] { GetNode().SetActive(false); });
}

}  // namespace brisvane
