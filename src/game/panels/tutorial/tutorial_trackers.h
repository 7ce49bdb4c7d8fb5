#pragma once
// Two trackers of the tutorial that live outside any screen. TutorialMatchShoot follows the
// tutorial match through the arena events and reports its sub-steps; TutorialLoading turns the
// loading screen's start-up steps into the loading lesson's sub-steps, whatever the build switch
// says, and marks that lesson done once the scene loads.

#include <cstdint>

#include "engine/core/ref.h"
#include "game/front/loading/ui_loading_logic.h"

namespace brisvane {

class TutorialMatchShoot : public Object {
 public:
  // The process-wide tracker, made on first use.
  static TutorialMatchShoot& Instance();
  static bool Exists() { return instance_ != nullptr; }

  // Listens to the four arena events. A second call adds nothing: each listener is there once.
  void Init();
  // Stops listening and drops the tracker.
  static void Dispose();
  // Once the tutorial is over the tracker goes: true then.
  bool IsFinishMatchShoot();

 private:
  void OnMatchSuccess(int32_t arenaId, bool isAI);
  void OnEnterGame(int32_t arenaId, bool isAI, float windExcess, float rangeExcess,
                   int32_t gunQuality, int32_t sightQuality);
  void OnSingleScore(int32_t arenaId, bool isOwn, int32_t targetId, int32_t carrierId,
                     int32_t position, int32_t shotNumber, int32_t score);
  void OnCompleteGame(int32_t arenaId, bool isAI, bool won);
  void Listen(bool on);

  static inline TutorialMatchShoot* instance_ = nullptr;
};

class TutorialLoading {
 public:
  static TutorialLoading& Instance();
  // The loading lesson is over, or the player has already shot in the tutorial.
  bool OnCompleteLoading() const;
  // Each start-up step the loading screen shows.
  void SetLoadStep(UILoadingLogic::LoadStep loadStep);
};

}  // namespace brisvane
