/*
 * Shows the loading text while the next scene is read, then opens it. Run takes the stored scene
 * name, Identify_Loadable_Scene picks home or a stage from it, and both ways end in Load, which
 * holds the scene back for a fixed time and then hands over to Follow for the progress display.
 */
#include "game/single/uui_loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "game/config/load_file_util.h"
#include "game/frame/base/language_var.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/front/front_motion.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/single/stage_exit.h"

namespace brisvane {
namespace {

// Typing is shorter than the wait, which leaves the finished text readable for about a second.
constexpr float kTypingSeconds = 2;
constexpr float kShowSeconds = 3;

}  // namespace

void UUILoading::Describe(Class<UUILoading>& c) {
  c.Field("LoadingProgress", &UUILoading::LoadingProgress)
      .Field("TextPercentageValue", &UUILoading::TextPercentageValue)
      .Field("TextLoading", &UUILoading::TextLoading);
}

void UUILoading::OnStarted() {
  // At start-up, and when its own entry points asked, the toolkit loader has this visit.
  if (UILoadingLogic* other = UILoadingLogic::Instance(); other && other->RunsThisVisit()) {
    // Only one loader may act on a visit, so this one switches itself off before starting any
    // routine.
    GetNode().SetActive(false);
    return;
  }
  StartRoutine(Run());
}

Routine UUILoading::Run() {
  GameData::Instance().InteractData().SetEnterGameMode(State::EnterGameMode::OfflineMode);
  // Without a stored name the visit counts as a first start.
  std::string scene = Store::GetText(kSceneNameKey, SceneNameUtil::StartScene);
  co_await Seconds(0.2f);
  Identify_Loadable_Scene(std::move(scene));
}

// "Home" is a keyword here and not the name of a scene; LoadHome supplies the real one. The start
// scene's name additionally loads the offline files, which has to happen before home opens.
void UUILoading::Identify_Loadable_Scene(std::string text) {
  if (text == SceneNameUtil::StartScene) {
    LoadFileUtil::Offline_LoadFiles();
    LoadHome();
  } else if (text == "Home") {
    LoadHome();
  } else {
    LoadGamePlay(std::move(text));
  }
}

void UUILoading::LoadHome() {
  StartRoutine(Load(std::string(SceneNameUtil::MainUIScene),
                    std::string(LanguageVar::Title_Loading_Home), {}));
}

void UUILoading::LoadGamePlay(std::string sceneName) {
  // A stored name of no scene leads home rather than to a load that never ends.
  if (!Scenes::Exists(sceneName)) {
    Log::Warning("UUILoading: no scene \"{}\"; going home", sceneName);
    LoadHome();
    return;
  }
  const int32_t stage = GameData::Instance().InteractData().CurrentStageId();
  StartRoutine(Load(std::move(sceneName), std::string(LanguageVar::Title_Loading_Level),
                    {std::to_string(stage)}));
}

// The arguments are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first wait.
Routine UUILoading::Load(std::string sceneName, std::string key, std::vector<std::string> args) {
  // The scene is read while the text types; it opens when the wait is over.
  Ref<SceneLoad> load = Scenes::LoadAsync(sceneName);
  // Keeps a quickly read scene from opening before its text has been shown.
  load->SetAllowActivation(false);
  for (const Ref<UILabel>& label : TextLoading) {
    if (label) TypeKey(*label, key, args, kTypingSeconds).SetEase(Ease::InSine);
  }
  co_await Seconds(kShowSeconds);
  // The percentage starts only now, although the reading began with the text, so its first values
  // may jump.
  if (TextPercentageValue) TextPercentageValue->SetText(PercentText(0));
  if (load) load->SetAllowActivation(true);
  co_await Follow(load);
}

Routine UUILoading::Follow(Ref<SceneLoad> load) {
  while (load && !load->IsDone()) {
    const float shown = ShownProgress(load->Progress());
    if (LoadingProgress) LoadingProgress->SetValue(shown);
    if (TextPercentageValue) TextPercentageValue->SetText(PercentText(shown));
    co_await NextFrame();
  }
}

float UUILoading::ShownProgress(float loadProgress) {
  // A load progress of 0.45 shows as half, and 0.9 already as full; anything above that is clamped
  // to 1.
  return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f);
}

std::string UUILoading::PercentText(float shown) {
  // lrint rounds to nearest, halves to the even neighbour.
  return std::to_string(std::lrint(shown * 100.0f)) + "%";
}

}  // namespace brisvane
