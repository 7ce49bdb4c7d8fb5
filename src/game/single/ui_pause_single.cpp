/*
 * Handles the three ways out of the pause dialog: back to the running stage, the same stage again,
 * or home. Closing the dialog restarts the stage's timer, while the other two show an interstitial
 * if there is an ads manager, restore the time scale and leave through the loading scene.
 */
#include "game/single/ui_pause_single.h"

#include "game/single/ui_single_game.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/single/stage_exit.h"
#include "game/single/uui_timer_counter.h"

namespace brisvane {

void UIPauseSingle::Describe(Class<UIPauseSingle>& c) {
  c.Base<UIDialog>()
      .Action("OnResumeBtnClick", &UIPauseSingle::OnResumeBtnClick)
      .Action("OnClickTryAgain", &UIPauseSingle::OnClickTryAgain)
      .Action("OnClickHome", &UIPauseSingle::OnClickHome);
}

float UIPauseSingle::FadeOut(bool dontDestroy) {
  // Only a closing that destroys the dialog resumes the stage; a fade that keeps it leaves the
  // timer paused.
  if (!dontDestroy) Resume();
  return UIDialog::FadeOut(dontDestroy);
}

void UIPauseSingle::Resume() {
  // A stage that ended behind the dialog keeps its seconds as they were at the end.
  UISingleGame* hud = UISingleGame::Instance();
  if (hud == nullptr || hud->Ended() || !hud->_UUITimerCounter) return;
  hud->_UUITimerCounter->isPaused = false;
  hud->_UUITimerCounter->starttimer();
}

void UIPauseSingle::OnClickTryAgain() {
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowInterstitial();
  // Restored before leaving, so the next scene does not inherit a changed speed.
  Time::SetScale(1);
  const std::string scene = StageSceneName(GameData::Instance().InteractData().CurrentStageId());
  Log::Info("-------------------- On Next Click ----------- {}", scene);
  LoadThroughLoading(scene);
}

void UIPauseSingle::OnClickHome() {
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowInterstitial();
  Time::SetScale(1);
  // Both modes are set before the load, so they are in place when the home scene starts.
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
  GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
  LoadThroughLoading("Home");
}

}  // namespace brisvane
