/*
 * Holds the player's settings in memory, in the saved records and on the server in step. A setter
 * changes its field first and then saves; volume changes also fire an event, while tutorial and
 * avatar changes are also sent to the server. UpdateSettingStatus works the other way: it merges
 * what the server reports into the fields and sends the result back when the server's copy is
 * behind.
 */
#include "game/frame/records/setting_data.h"

#include "engine/core/log.h"
#include "game/frame/game_data.h"
#include "game/frame/records/record_json.h"
#include "game/model/player_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/wire/login.wire.h"

namespace brisvane {
namespace {

void SaveAll() { GameData::Instance().Save(); }
void SendSettings() { TavrinNetWork::NetMgr().SendUpdateSettingStatus(); }

}  // namespace

std::string SettingData::ToJsonString() const { return record_json::Write(*this); }
void SettingData::FromJsonString(std::string_view text) { record_json::Read(text, *this); }

void SettingData::SetNotification(bool on) {
  Notification = on;
  SaveAll();
}

void SettingData::SetVibrator(bool on) {
  Vibrator = on;
  SaveAll();
}

// The number is stored as given, with no clamp to 0-100. The event fires after the field is set,
// so a listener that reads MusicVolume back gets the new value.
void SettingData::SetMusicVolume(int32_t percent) {
  MusicVolume = percent;
  SaveAll();
  GameData::Instance().onChangeMusicVolume.Fire();
}

void SettingData::SetSoundVolume(int32_t percent) {
  SoundVolume = percent;
  SaveAll();
  GameData::Instance().onChangeSoundVolume.Fire();
}

void SettingData::SetCompleteTutorialStep(int32_t step) {
  // The order of this array is the numbering of the steps: step 1 is flags[0], shoot, and step 4
  // is flags[3], buy_specialoffer. Moving an entry changes what callers' step numbers mean.
  bool* flags[] = {&complete_tutorial_shoot,         &complete_tutorial_match,
                   &complete_tutorial_open_box,      &complete_tutorial_buy_specialoffer,
                   &complete_tutorial_equip_upgrade, &complete_tutorial_alter_name};
  if (step >= 1 && step <= 6) *flags[step - 1] = true;
  SaveAll();
  SendSettings();
}

// Loading has no step number and no row in UpdateSettingStatus, so a merge never changes this
// flag.
void SettingData::SetCompleteTutorialLoading() {
  complete_tutorial_loading = true;
  SaveAll();
  SendSettings();
}

void SettingData::SetAlterAvatarBehaviour(int32_t value) {
  // An unchanged value returns early, which spares both the save and the message to the server.
  if (value == alterAvatarBehaviour) return;
  alterAvatarBehaviour = value;
  SaveAll();
  SendSettings();
}

void SettingData::UpdateSettingStatus(const wire::CCSettingStatus* status) {
  if (status == nullptr) {
    Log::Error("CCSettingStatus is null !!!");
    return;
  }
  using S = wire::CCSettingStatus;
  // One row ties together the server's presence test, the server's value and the local flag for
  // the same stage, all as member pointers, so one loop can merge every stage.
  struct Stage {
    bool (S::*has)() const;
    bool (S::*value)() const;
    bool SettingData::*flag;
  };
  static constexpr Stage kStages[] = {
      {&S::HasTutorialShoot, &S::TutorialShoot, &SettingData::complete_tutorial_shoot},
      {&S::HasTutorialMatch, &S::TutorialMatch, &SettingData::complete_tutorial_match},
      {&S::HasTutorialOpenBox, &S::TutorialOpenBox, &SettingData::complete_tutorial_open_box},
      {&S::HasTutorialBuySpecialoffer, &S::TutorialBuySpecialoffer,
       &SettingData::complete_tutorial_buy_specialoffer},
      {&S::HasTutorialUpgrade, &S::TutorialUpgrade, &SettingData::complete_tutorial_equip_upgrade},
      {&S::HasAlterName, &S::AlterName, &SettingData::complete_tutorial_alter_name},
  };
  // Any stage on which the two copies differ makes the server's copy stale.
  bool mismatch = false;
  for (const Stage& stage : kStages) {
    // A stage the server did not report leaves the local flag alone and does not count as a
    // difference.
    if (!(status->*stage.has)()) continue;
    bool server = (status->*stage.value)();
    // The merge can turn a flag on but never off. Local false with server true becomes true and
    // matches; local true with server false stays true and sets mismatch.
    if (!(this->*stage.flag)) this->*stage.flag = server;
    mismatch = mismatch || (this->*stage.flag != server);
  }
  // Unlike the stages, a reported avatar value simply replaces the local one. Default on a player
  // with a bound account also asks for a send, even when all stages agree.
  if (status->HasAlterAvatarBehaviour()) {
    alterAvatarBehaviour = status->AlterAvatarBehaviour();
    if (alterAvatarBehaviour == static_cast<int32_t>(State::AlterAvatarBehaviour::Default) &&
        GameData::Instance().PlayerData().BaseItem().IsBindFackbook())
      mismatch = true;
  }
  // Sent once after all comparisons, so the message follows the complete merge however many stages
  // differ.
  if (mismatch) SendSettings();
  TutorialInfoMgr::InitTutorialInfoData();
}

}  // namespace brisvane
