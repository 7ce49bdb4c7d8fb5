/*
 * Carries the player from one scene to the next behind a progress bar. An entry point either hands
 * the work to the panel already on screen or leaves the request in static values and opens the
 * loading scene, whose new panel picks it up in PanelAwake, Init and UpdateAfterStart. BeginLoad
 * then starts the LoadScene routine, which moves the bar a little and supplies the load; from
 * there PanelUpdate eases the bar and lets the scene in when it is nearly full. The flags runs_
 * and loadBegun_ decide whether the panel acts at all and keep it to one load.
 */
#include "game/front/loading/ui_loading_logic.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_cancel.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "game/battle_view/flight/time_mgr.h"
#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/config/prmt_info_util.h"
#include "game/config/resources_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/tutorial/tutorial_trackers.h"
#include "game/single/stage_exit.h"
#include "game/ui/tweens/tween_text_point.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

constexpr float kOfflineSwitchSeconds = 3;

// One row per step. SetLoadStep indexes the table with the enum's number, so the rows must stay in
// the order of LoadStep, from None at 0 to LoadScene at 9.
struct StepText {
  const char* key;  // of the language table; the first steps show before the tables load
  bool dots;        // with animated dots
  bool progress;
};

// By LoadStep; LoadScene leaves the text as it is.
constexpr StepText kStepTexts[] = {
    {"Info_Load_Connect", true, false},    {"Info_Loading_UnpackLocalRs", true, false},
    {"Info_Load_Connect", true, false},    {"Info_Load_CheckRsAndVersion", true, false},
    {"Info_Load_DownLoadRs", false, true}, {"Info_Load_LoadRs", true, false},
    {"Info_Load_Login", true, false},      {"Info_Load_Login", true, false},
    {"Info_Load_Login", true, false},      {nullptr, false, true},
};

bool InLoading() { return Scenes::CurrentName() == SceneNameUtil::LoadingScene; }

void ClearPanels() {
  if (UIMgr* panels = UIMgr::Instance()) panels->ClearAllPanels();
}

}  // namespace

void UILoadingLogic::Describe(Class<UILoadingLogic>& c) {
  c.Base<PanelBase>()
      .Field("loadSpeed", &UILoadingLogic::loadSpeed)
      .Field("tweenTextPoint_Des", &UILoadingLogic::tweenTextPoint_Des)
      .Field("tLoading", &UILoadingLogic::tLoading)
      .Field("tGameIcon", &UILoadingLogic::tGameIcon)
      .Field("tProgress", &UILoadingLogic::tProgress)
      .Field("battleSheets", &UILoadingLogic::battleSheets)
      .Field("labProgress", &UILoadingLogic::labProgress)
      .Field("sldProgress", &UILoadingLogic::sldProgress);
}

UILoadingLogic::~UILoadingLogic() = default;

// With nothing stored under the key the default is the start scene itself, so a first run counts
// as this panel's visit.
bool UILoadingLogic::TakesVisit() {
  return requested_ ||
         Store::GetText(kSceneNameKey, SceneNameUtil::StartScene) == SceneNameUtil::StartScene;
}

// The values are written before the scene change because the panel of the next scene reads them
// while it wakes and starts.
void UILoadingLogic::Request(LoadType type, std::string sceneName) {
  STARTUP_LOAD_TYPE = type;
  Load_SceneName = std::move(sceneName);
  requested_ = true;
  Scenes::Load(SceneNameUtil::LoadingScene);
}

void UILoadingLogic::LoadToMainScene() {
  Log::Info("LoadToMainScene");
  TimeMgr::Instance().ResetTimeScale();
  ClearPanels();
  if (InLoading() && instance_)
    instance_->StartLoadMainScene();
  else
    Request(LoadType::LoadMainScene, std::string(SceneNameUtil::MainUIScene));
}

void UILoadingLogic::LoadToGameScene(std::string sceneName) {
  Log::Info("LoadToGameScene {}", sceneName);
  ClearPanels();
  if (InLoading() && instance_)
    instance_->StartLoadGameScene(std::move(sceneName));
  else
    Request(LoadType::LoadGameScene, std::move(sceneName));
}

void UILoadingLogic::ReloadGame() {
  Log::Info("ReloadGame");
  ClearPanels();
  GameData::Instance().ReloadGame();
  if (InLoading() && instance_)
    instance_->StartReloadGame();
  else
    Request(LoadType::ReloadGame, std::string(SceneNameUtil::LoadingScene));
}

// The mode is set and the offline files are read before the load is asked for, so both are in
// place when the menu scene opens.
void UILoadingLogic::PlayOffline() {
  GameData::Instance().InteractData().SetEnterGameMode(State::EnterGameMode::OfflineMode);
  LoadFileUtil::Offline_LoadFiles();
  LoadToMainScene();
}

void UILoadingLogic::PanelAwake() {
  instance_ = this;
  // TakesVisit reads requested_, so the answer has to be kept before the next line clears the
  // flag. Clearing it makes a request good for one visit only.
  runs_ = TakesVisit();
  requested_ = false;
}

void UILoadingLogic::OnDestroyed() {
  // Cleared only if it still points here: a newer panel may have put itself in instance_ already.
  if (instance_.Get() == this) instance_ = Ref<UILoadingLogic>();
  PanelBase::OnDestroyed();
}

void UILoadingLogic::Init() {
  if (isInit) return;
  // Set before the rest because SetLoadStep, called at the end, calls Init again; the flag stops
  // the recursion.
  isInit = true;
  if (!runs_) {
    // The older loader has this visit: its screen shows, not this one's.
    for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->SetActive(false);
    return;
  }
  // The scene's panel manager passes the back key on; without one, PanelUpdate polls it.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->RegisterOnEscapeKeyListener(this, &UILoadingLogic::OnEscapeKeyPressed,
                                     UIPanelType::UILoadingLogic);
  // The battle look is for the Round and Timing modes only; a battle scene in another mode keeps
  // the usual loading screen.
  const State::GameMode mode = GameData::Instance().GameStateManager().GameMode();
  if (SceneNameUtil::IsBattleScene(Load_SceneName) &&
      (mode == State::GameMode::Round || mode == State::GameMode::Timing))
    SetBattleSceneMode();
  // Read the scene this visit will open while the screen waits.
  const bool ownLoad =
      STARTUP_LOAD_TYPE == LoadType::LoadMainScene || STARTUP_LOAD_TYPE == LoadType::LoadGameScene;
  // Start-up and reload visits reach the menu through the offline switch, so the menu is what they
  // read ahead.
  ReadAhead(ownLoad ? Load_SceneName : std::string(SceneNameUtil::MainUIScene));
  After(kOfflineSwitchSeconds, [this] { OnOfflineSwitch(); });
  SetLoadStep(LOAD_STEP);
}

void UILoadingLogic::ReadAhead(std::string sceneName) {
  // Without a usable name readAhead_ stays null, and LoadScene starts a load of its own later.
  if (sceneName.empty() || !Scenes::Exists(sceneName)) return;
  readAhead_ = Scenes::LoadAsync(sceneName);
  // Held back, or the scene could replace this screen as soon as it was read.
  readAhead_->SetAllowActivation(false);
}

void UILoadingLogic::OnOfflineSwitch() {
  // A visit whose scene load has begun is left to finish it.
  if (loadBegun_) return;
  Log::Info("----------------Auto Offline Play");
  PlayOffline();
}

// Acts on the request left in the static values. Start-up and reload begin no load here and wait
// for the timer set in Init.
void UILoadingLogic::UpdateAfterStart() {
  if (!runs_) return;
  if (STARTUP_LOAD_STEP == LoadStep::UnpackLocalRs) SetLoadStep(LoadStep::UnpackLocalRs);
  // The step cached from outside is used up here, so it can't be shown again on a later visit.
  STARTUP_LOAD_STEP = LoadStep::LoadScene;
  switch (STARTUP_LOAD_TYPE) {
    case LoadType::LoadMainScene: StartLoadMainScene(); break;
    case LoadType::LoadGameScene: StartLoadGameScene(Load_SceneName); break;
    case LoadType::ReloadGame: StartReloadGame(); break;
    case LoadType::StartGame: break;
  }
}

void UILoadingLogic::SetLoadStep(LoadStep step) {
  // A step may be reported before the panel's own start, so the set-up is made sure of first.
  Init();
  // Once this visit's scene load has begun the panel stays on it: a start-up step reported now
  // (the link dropping and connecting again) would hold the load back for good.
  if (loadBegun_ && step != LoadStep::LoadScene) {
    Log::Info("Loading: step {} while a scene loads; the load goes on", EnumName(step));
    return;
  }
  LOAD_STEP = step;
  // None, at 0, shows the connecting text as well; a step beyond the table would leave the text
  // and the bar as they are.
  const int index = static_cast<int>(step);
  if (index >= 0 && index < static_cast<int>(std::size(kStepTexts))) {
    const StepText& shown = kStepTexts[index];
    // The caption and the total size are fetched once here; PanelUpdate builds its download line
    // from them.
    if (step == LoadStep::DownLoadRs) {
      Text_DownLoadRs = LanguageUtil::Caption(shown.key);
      dlRsTotalSize = ClientRsInfoCfgData::GetTotalNeedDlRsSize_Priority_0_1();
    }
    if (shown.key != nullptr && tweenTextPoint_Des) {
      const std::string text = LanguageUtil::Caption(shown.key);
      if (shown.dots)
        tweenTextPoint_Des->SetText(text, false);
      else
        tweenTextPoint_Des->SetTextOnly(text);
    }
    if (tProgress) tProgress->SetActive(shown.progress);
  }
  if (tweenTextPoint_Des) tweenTextPoint_Des->IsInfoEnalbe(step != LoadStep::LoadScene);
  TutorialLoading::Instance().SetLoadStep(step);
  if (step == LoadStep::LoadScene) PrmtInfoUtil::DownloadAllPrmtRs();
}

void UILoadingLogic::StartLoadMainScene() {
  // The step comes first: it runs Init, which may read this scene ahead, and PanelUpdate lets a
  // scene in only during LoadScene.
  SetLoadStep(LoadStep::LoadScene);
  BeginLoad(std::string(SceneNameUtil::MainUIScene));
}

void UILoadingLogic::StartLoadGameScene(std::string sceneName) {
  SetLoadStep(LoadStep::LoadScene);
  BeginLoad(std::move(sceneName));
}

void UILoadingLogic::StartReloadGame() {
  // There is no start-up state machine here: the offline switch takes the player to the menu.
}

void UILoadingLogic::SetBattleSceneMode() {
  if (tweenTextPoint_Des) tweenTextPoint_Des->GetNode().SetActive(false);
  if (tLoading) tLoading->SetActive(false);
  if (tGameIcon) tGameIcon->SetActive(false);
  if (battleSheets) battleSheets->SetActive(true);
}

void UILoadingLogic::BeginLoad(std::string sceneName) {
  // One scene load a visit: a second would queue behind the first.
  if (loadBegun_) return;
  loadBegun_ = true;
  // An unknown name leads to the menu, so the player isn't left on a screen that waits for
  // nothing.
  if (!Scenes::Exists(sceneName)) {
    Log::Error("Loading: there is no scene \"{}\"; going to the menu", sceneName);
    sceneName = std::string(SceneNameUtil::MainUIScene);
  }
  StartRoutine(LoadScene(std::move(sceneName)));
}

// Brings the bar to a random start, then takes over the load read ahead or begins a new one. It
// never lets the scene in itself: PanelUpdate does that while this routine waits.
Routine UILoadingLogic::LoadScene(std::string sceneName) {
  progressValue = 0;
  // A whole percentage from 15 up to about 35, as a fraction.
  const float target = static_cast<float>(Random::Game().Range(15, 35)) * 0.01f;
  while (progressValue < target) {
    // Covers part of the remaining way each frame: at 0.1, with a frame of 0.05 s and a speed of
    // 2, the bar gains a tenth of 0.9 and stands at 0.19.
    progressValue = glm::mix(progressValue, 1.0f, Time::DeltaTime() * loadSpeed);
    co_await NextFrame();
  }
  if (readAhead_ && readAhead_->SceneName() == sceneName) {
    asyncOperation = readAhead_;
  } else {
    // The scene read ahead is not the one asked for: let in, it would replace this screen and
    // leave the asked-for load held at the head of the queue for good.
    Scenes::CancelLoad(readAhead_);
    asyncOperation = Scenes::LoadAsync(sceneName);
    asyncOperation->SetAllowActivation(false);
  }
  co_await Until{[this] { return !asyncOperation || asyncOperation->IsDone(); }};
}

void UILoadingLogic::ShowProgress() {
  if (labProgress)
    labProgress->SetText(std::to_string(static_cast<int>(std::floor(progressValue * 100))));
  if (sldProgress) sldProgress->SetValue(progressValue);
}

// Drives the bar for the two steps that have one, the scene load and the download; the other steps
// only show text.
void UILoadingLogic::PanelUpdate() {
  if (!runs_) return;
  if (Input::GetKeyDown(Key::Back) && UIMgr::Instance() == nullptr) OnEscapeKeyPressed();
  if (LOAD_STEP == LoadStep::LoadScene) {
    // Empty until LoadScene has finished its opening stretch, during which the routine alone moves
    // the bar.
    if (asyncOperation && !asyncOperation->IsDone()) {
      float p = asyncOperation->Progress();
      // A load held back counts as complete from 0.9 on; otherwise the bar would settle there and
      // never reach the 0.99 that lets the scene in.
      if (p >= 0.9f) p = 1;
      if (p > progressValue)
        progressValue = glm::mix(progressValue, p, Time::DeltaTime() * loadSpeed);
      if (progressValue >= 0.99f) asyncOperation->SetAllowActivation(true);
    }
    ShowProgress();
  } else if (LOAD_STEP == LoadStep::DownLoadRs) {
    const int64_t done = ResourcesMgr::alreadyDlSizePriority0_1;
    // With no download size there is nothing to divide by: the bar shows full and the caption
    // stands without numbers.
    if (dlRsTotalSize <= 0) {
      if (tweenTextPoint_Des) tweenTextPoint_Des->SetTextOnly(Text_DownLoadRs);
      progressValue = 1;
      ShowProgress();
    } else if (done != alreadyDlRsSize) {
      // Text and bar are rebuilt only when the count changes; the initial -1 makes a count of 0
      // show too. With 500000 of 2000000 the bar stands at 0.25 and the caption ends in
      // "(500/2000k)".
      alreadyDlRsSize = done;
      progressValue = std::clamp(static_cast<float>(done) / dlRsTotalSize, 0.0f, 1.0f);
      ShowProgress();
      if (tweenTextPoint_Des)
        tweenTextPoint_Des->SetTextOnly(Text_DownLoadRs + "(" + std::to_string(done / 1000) + "/" +
                                        std::to_string(dlRsTotalSize / 1000) + "k)");
    }
  }
}

// A scene load can't be left with the back key; during the other steps the key leads to the exit
// question.
void UILoadingLogic::OnEscapeKeyPressed() {
  if (LOAD_STEP != LoadStep::LoadScene) UINotify::BackToExit();
}

}  // namespace brisvane
