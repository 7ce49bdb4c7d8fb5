/*
 * Drives the stage display through the calls a battle would make. OnCreated prepares the tables
 * and the stage number, and OnStarted then starts the routine that sets the wind and plays the
 * shots.
 */
#include "showroom/hud_showroom.h"

#include "engine/core/store.h"
#include "engine/scene/routine.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/single/ui_single_game.h"
#include "game/single/uui_rateus.h"

namespace brisvane::showroom {

void HudShowroom::OnCreated() {
  if (GameData::Instance().ConfigFileMgr().StageCfg() == nullptr) LoadFileUtil::Offline_LoadFiles();
  GameData::Instance().InteractData().SetCurrentStageId(Stage);
  if (RateUs > 0) Store::SetInt(kRateUsKey, RateUs);
}

void HudShowroom::OnStarted() { StartRoutine(Play()); }

Routine HudShowroom::Play() {
  co_await Seconds(0.5f);
  if (UISingleGame* hud = UISingleGame::Instance())
    hud->SetWindState(Wind, WindDir, WindState::RefreshTweenMode::ForceRefresh);
  // The first shot waits FirstShot seconds, the later ones Gap.
  float wait = FirstShot;
  for (int32_t ring : Shots) {
    UISingleGame* hud = UISingleGame::Instance();
    // Stops early once the stage has ended, even with shots left.
    if (hud == nullptr || hud->Ended()) break;
    if (Aim) {
      hud->OnEnterShoot();
      hud->OnStartAimShoot();
    }
    co_await Seconds(wait);
    // The display may have been destroyed during the wait, so the earlier pointer can't be used.
    hud = UISingleGame::Instance();
    if (hud == nullptr) break;
    if (Aim) hud->OnShot();
    hud->OnShootScore(ring);
    wait = Gap;
  }
}

}  // namespace brisvane::showroom
