/*
 * Follows two stretches of the tutorial and reports their sub-steps to TutorialInfoMgr: the
 * tutorial match, from the arena's events, and the loading screen, from its load steps. The match
 * tracker is created on first use and deleted by Dispose, and ArenaMgr holds pointers to it while
 * it listens. Its event handlers first call IsFinishMatchShoot, which may delete the tracker. The
 * loading tracker reads its progress from the settings and from TutorialInfoMgr's counter.
 */
#include "game/panels/tutorial/tutorial_trackers.h"

#include <utility>

#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane {

using Mgr::ArenaMgr;

TutorialMatchShoot& TutorialMatchShoot::Instance() {
  if (instance_ == nullptr) instance_ = new TutorialMatchShoot();
  return *instance_;
}

// All four registrations need their match in the removals, or Dispose would leave the arena
// calling a deleted object.
void TutorialMatchShoot::Listen(bool on) {
  ArenaMgr& arena = ArenaMgr::Instance();
  // Removing first keeps a listener from being added twice when Init runs again.
  arena.UnRegisterOnMatchSuccessListener(this, &TutorialMatchShoot::OnMatchSuccess);
  arena.UnRegisterOnEnterGameListener(this, &TutorialMatchShoot::OnEnterGame);
  arena.UnRegisterOnSingleScoreListener(this, &TutorialMatchShoot::OnSingleScore);
  arena.UnRegisterOnCompleteGameListener(this, &TutorialMatchShoot::OnCompleteGame);
  if (!on) return;
  arena.RegisterOnMatchSuccessListener(this, &TutorialMatchShoot::OnMatchSuccess);
  arena.RegisterOnEnterGameListener(this, &TutorialMatchShoot::OnEnterGame);
  arena.RegisterOnSingleScoreListener(this, &TutorialMatchShoot::OnSingleScore);
  arena.RegisterOnCompleteGameListener(this, &TutorialMatchShoot::OnCompleteGame);
}

void TutorialMatchShoot::Init() { Listen(true); }

void TutorialMatchShoot::Dispose() {
  if (instance_ == nullptr) return;
  instance_->Listen(false);
  // A listener that disposes of the tracker touches nothing of it afterwards.
  delete std::exchange(instance_, nullptr);
}

// When this returns true the object is gone, so the caller has to return without using a member.
bool TutorialMatchShoot::IsFinishMatchShoot() {
  if (TutorialInfoMgr::GetTutorialStep() != TutorialStep::tutorial_none) return false;
  Dispose();
  return true;
}

void TutorialMatchShoot::OnMatchSuccess(int32_t, bool) {
  if (IsFinishMatchShoot()) return;
  TutorialInfoMgr::CompleteTutorialMatchShootStep(TutorialMatchShootStep::match_suceess);
}

void TutorialMatchShoot::OnEnterGame(int32_t, bool, float, float, int32_t, int32_t) {
  if (IsFinishMatchShoot()) return;
  TutorialInfoMgr::CompleteTutorialMatchShootStep(TutorialMatchShootStep::enter_scene);
}

void TutorialMatchShoot::OnSingleScore(int32_t, bool isOwn, int32_t, int32_t, int32_t,
                                       int32_t shotNumber, int32_t) {
  if (IsFinishMatchShoot() || !isOwn) return;
  // Shots 2 to 5 have sub-steps of their own, two above the shot number; any other is the first.
  const bool numbered = shotNumber >= 2 && shotNumber <= 5;
  // Shot 2 gives step 4 and shot 5 gives step 7, while shot 1 or 6 gives round_shoot_1.
  TutorialInfoMgr::CompleteTutorialMatchShootStep(
      numbered ? static_cast<TutorialMatchShootStep>(shotNumber + 2)
               : TutorialMatchShootStep::round_shoot_1);
}

void TutorialMatchShoot::OnCompleteGame(int32_t, bool, bool) {
  if (IsFinishMatchShoot()) return;
  TutorialInfoMgr::CompleteTutorialMatchShootStep(TutorialMatchShootStep::open_game_result);
  Dispose();
}

TutorialLoading& TutorialLoading::Instance() {
  static TutorialLoading instance;
  return instance;
}

bool TutorialLoading::OnCompleteLoading() const {
  const SettingData& settings = GameData::Instance().SettingData();
  return settings.complete_tutorial_loading || settings.complete_tutorial_shoot;
}

void TutorialLoading::SetLoadStep(UILoadingLogic::LoadStep loadStep) {
  using LoadStep = UILoadingLogic::LoadStep;
  if (OnCompleteLoading()) return;
  // The two enums are compared and cast by number, so their values have to agree. With the counter
  // at 3, step 2 is skipped and step 3 is still reported.
  const auto step = static_cast<int32_t>(loadStep);
  const auto counter = static_cast<int32_t>(TutorialInfoMgr::GetTutorialLoadingStep());
  if (loadStep >= LoadStep::UnpackLocalRs && loadStep <= LoadStep::CheckRequire) {
    // A step shown after a later one is not reported again.
    if (counter <= step)
      TutorialInfoMgr::CompleteTutorialLoadingStep(static_cast<TutorialLoadingStep>(step));
  }
  // CheckRequire both reports its step and completes the loading part, so the report has to come
  // first.
  if (loadStep == LoadStep::CheckRequire || loadStep == LoadStep::LoadScene)
    GameData::Instance().SettingData().SetCompleteTutorialLoading();
}

}  // namespace brisvane
