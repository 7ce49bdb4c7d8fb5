#include "game/single/uui_loading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/scene_name_util.h"
#include "game/model/interact_data.h"
#include "game/single/stage_exit.h"

namespace brisvane {
namespace {

constexpr float kTypingSeconds = 2;
constexpr float kShowSeconds = 3;

}  // namespace

void UUILoading::Describe(Class<UUILoading>& c) {
  c.Field("LoadingProgress", &UUILoading::LoadingProgress)
      .Field("TextPercentageValue", &UUILoading::TextPercentageValue)
      .Field("TextLoading", &UUILoading::TextLoading);
}

void UUILoading::OnStarted() {
  // TODO(UILoadingLogic): at start-up and when its own entry points asked, the toolkit loader
  // runs in this scene instead of this one.
  StartRoutine(Run());
}

Routine UUILoading::Run() {
  GameData::Instance().InteractData().SetEnterGameMode(State::EnterGameMode::OfflineMode);
  std::string scene = Store::GetText(kSceneNameKey, SceneNameUtil::StartScene);
  co_await Seconds(0.2f);
  Identify_Loadable_Scene(std::move(scene));
}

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
  // TODO(UUIMainMenu): the menu opens in "MainUI"; until that scene is there, home is the stage.
  if (!Scenes::Exists(SceneNameUtil::MainUIScene)) {
    LoadGamePlay(StageSceneName(GameData::Instance().InteractData().CurrentStageId()));
    return;
  }
  StartRoutine(Load(std::string(SceneNameUtil::MainUIScene), "Loading Home ..."));
}

void UUILoading::LoadGamePlay(std::string sceneName) {
  const int32_t stage = GameData::Instance().InteractData().CurrentStageId();
  StartRoutine(Load(std::move(sceneName), "Loading Level - " + std::to_string(stage)));
}

Routine UUILoading::Load(std::string sceneName, std::string text) {
  for (const Ref<UILabel>& label : TextLoading) {
    if (!label) continue;
    label->SetText("");
    Tweens::Typing(label.Get(), text, kTypingSeconds, [label](const std::string& shown) {
      label->SetText(shown);
    }).SetEase(Ease::InSine);
  }
  co_await Seconds(kShowSeconds);
  if (TextPercentageValue) TextPercentageValue->SetText(PercentText(0));
  co_await Follow(Scenes::LoadAsync(sceneName));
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
  return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f);
}

std::string UUILoading::PercentText(float shown) {
  // lrint rounds to nearest, halves to the even neighbour.
  return std::to_string(std::lrint(shown * 100.0f)) + "%";
}

}  // namespace brisvane
