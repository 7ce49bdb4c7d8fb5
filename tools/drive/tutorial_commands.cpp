// tutorial STAGE: opens the tutorial, which the shipped game keeps closed, with the stages before
// STAGE done, and goes to the main menu, whose chooser hands over to the scene of the stage.

#include <fmt/format.h>

#include "commands.h"
#include "driver.h"
#include "engine/scene/scene.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/records/setting_data.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/single/tutorial_info_mgr.h"
#include "script.h"

namespace brisvane::drive {
namespace {

void Tutorial(Driver& driver, Arguments arguments) {
  const int stage = ArgumentInt(arguments[0], "STAGE");
  if (stage < 1 || stage > 6) throw LineFailed("STAGE is 1 to 6");
  // The tables and the settings are read on the way out of the first scenes.
  driver.RunUntil("loaded tables", [] {
    const std::string& scene = Scenes::CurrentName();
    return GameData::Instance().ConfigFileMgr().StageCfg() != nullptr && !scene.empty() &&
           scene != SceneNameUtil::StartScene && scene != SceneNameUtil::LoadingScene;
  });
  GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
  SettingData& settings = GameData::Instance().SettingData();
  bool* flags[] = {
      &settings.complete_tutorial_shoot,         &settings.complete_tutorial_match,
      &settings.complete_tutorial_open_box,      &settings.complete_tutorial_buy_specialoffer,
      &settings.complete_tutorial_equip_upgrade, &settings.complete_tutorial_alter_name};
  for (int i = 0; i < 6; ++i) *flags[i] = i + 1 < stage;
  TutorialInfoMgr::InitTutorialInfoData();
  const auto chosen = static_cast<int>(TutorialInfoMgr::GetTutorialStep());
  if (chosen != stage) {
    throw LineFailed(
        fmt::format("the tutorial chose stage {}, not {} (the special offer runs "
                    "only for a player first seen on an old client)",
                    chosen, stage));
  }
  UILoadingLogic::LoadToMainScene();
  driver.RunUntil("the loading scene",
                  [] { return Scenes::CurrentName() == SceneNameUtil::LoadingScene; });
}

constexpr Command kCommands[] = {
    {"tutorial", "STAGE", 1, 1, Tutorial},
};

}  // namespace

std::span<const Command> TutorialCommands() { return kCommands; }

}  // namespace brisvane::drive
