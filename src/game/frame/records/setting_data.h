#pragma once
// The player's saved settings: language, notifications, vibration, volumes, the tutorial stages
// done and how a linked player's picture may change. Every setter saves all saved records at once.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/frame/records/rw_data.h"

namespace brisvane {

// The language the texts are shown in; the language table has a column for each.
enum class LanguageType : int32_t { English = 1, Chinese = 2, Japanese = 3 };

namespace wire {
class CCSettingStatus;
}

class SettingData : public RWData {
 public:
  static constexpr std::string_view prefsKey = "SettingData";

  std::string lastUnpackResourcesVersion;
  LanguageType LANGUAGE_TYPE = LanguageType::English;
  bool Notification = true;
  bool Vibrator = true;
  int32_t MusicVolume = 50;  // percent
  int32_t SoundVolume = 50;  // percent
  bool complete_tutorial_shoot = false;
  bool complete_tutorial_match = false;
  bool complete_tutorial_open_box = false;
  bool complete_tutorial_buy_specialoffer = false;
  bool complete_tutorial_equip_upgrade = false;
  bool complete_tutorial_alter_name = false;
  bool complete_tutorial_loading = false;
  int32_t alterAvatarBehaviour = 0;  // State::AlterAvatarBehaviour

  void SetNotification(bool on);
  void SetVibrator(bool on);
  void SetMusicVolume(int32_t percent);
  void SetSoundVolume(int32_t percent);
  // A stage of the tutorial (1 to 6) is done; another value sets nothing but still saves.
  void SetCompleteTutorialStep(int32_t step);
  void SetCompleteTutorialLoading();
  void SetAlterAvatarBehaviour(int32_t value);
  // Merges the server's copy of the settings; a local stage already done stays done.
  void UpdateSettingStatus(const wire::CCSettingStatus* status);

  template <class V>
  static void Members(V& v) {
    v.Static("prefsKey", std::string(prefsKey));
    v.Field("lastUnpackResourcesVersion", &SettingData::lastUnpackResourcesVersion);
    v.Field("LANGUAGE_TYPE", &SettingData::LANGUAGE_TYPE);
    v.Field("Notification", &SettingData::Notification);
    v.Field("Vibrator", &SettingData::Vibrator);
    v.Field("MusicVolume", &SettingData::MusicVolume);
    v.Field("SoundVolume", &SettingData::SoundVolume);
    v.Field("complete_tutorial_shoot", &SettingData::complete_tutorial_shoot);
    v.Field("complete_tutorial_match", &SettingData::complete_tutorial_match);
    v.Field("complete_tutorial_open_box", &SettingData::complete_tutorial_open_box);
    v.Field("complete_tutorial_buy_specialoffer", &SettingData::complete_tutorial_buy_specialoffer);
    v.Field("complete_tutorial_equip_upgrade", &SettingData::complete_tutorial_equip_upgrade);
    v.Field("complete_tutorial_alter_name", &SettingData::complete_tutorial_alter_name);
    v.Field("complete_tutorial_loading", &SettingData::complete_tutorial_loading);
    v.Field("alterAvatarBehaviour", &SettingData::alterAvatarBehaviour);
  }
  std::string ToJsonString() const override;
  void FromJsonString(std::string_view text) override;
};

}  // namespace brisvane
