#include "game/single/ui_pause_single.h"

#include "game/single/ui_single_game.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/single/stage_exit.h"
#include "game/single/uui_timer_counter.h"

namespace brisvane {

void UIPauseSingle::Describe(Class<UIPauseSingle>& c) {
  c.Base<PanelBase>()
      .Field("_UUITimerCounter", &UIPauseSingle::_UUITimerCounter)
      .Field("PanelSubPause", &UIPauseSingle::PanelSubPause)
      .Field("BtnResume", &UIPauseSingle::BtnResume)
      .Field("BtnTryAgain", &UIPauseSingle::BtnTryAgain)
      .Field("BtnHome", &UIPauseSingle::BtnHome)
      .Action("OnResumeBtnClick", &UIPauseSingle::OnResumeBtnClick)
      .Action("OnClickTryAgain", &UIPauseSingle::OnClickTryAgain)
      .Action("OnClickHome", &UIPauseSingle::OnClickHome);
}

void UIPauseSingle::OnResumeBtnClick() {
  // A second press while the dialog closes would start a second count.
  if (resuming_) return;
  if (!PanelSubPause) {
    Resume();
    return;
  }
  resuming_ = true;
  Tweens::Scale(*PanelSubPause, glm::vec3(0), 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] {
    Resume();
  });
}

void UIPauseSingle::Resume() {
  resuming_ = false;
  // A stage that ended behind the dialog keeps its seconds as they were at the end.
  const UISingleGame* hud = UISingleGame::Instance();
  if (_UUITimerCounter && !(hud != nullptr && hud->Ended())) {
    _UUITimerCounter->isPaused = false;
    _UUITimerCounter->starttimer();
  }
  GetNode().SetActive(false);
}

void UIPauseSingle::OnClickTryAgain() {
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowInterstitial();
  Time::SetScale(1);
  const std::string scene = StageSceneName(GameData::Instance().InteractData().CurrentStageId());
  Log::Info("-------------------- On Next Click ----------- {}", scene);
  LoadThroughLoading(scene);
}

void UIPauseSingle::OnClickHome() {
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowInterstitial();
  Time::SetScale(1);
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
  GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
  LoadThroughLoading("Home");
}

}  // namespace brisvane
