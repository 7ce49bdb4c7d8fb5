#pragma once
// Where the player stands in the first-run tutorial: the current stage, one sub-step counter per
// lesson and the event that reports each completed sub-step. Only the stages done are saved, in
// the settings; the build switch keeps the tutorial closed, so the stage stays tutorial_none.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "game/frame/base/singleton_registry.h"
#include "game/frame/base/state.h"

namespace brisvane {

BRISVANE_ENUM(TutorialStep, tutorial_none = 0, tutorial_shoot = 1, tutorial_match = 2,
              tutorial_open_box = 3, tutorial_buy_specialoffer = 4, tutorial_equip_upgrade = 5,
              tutorial_alter_name = 6)
BRISVANE_ENUM(TutorialShootStep, welcome = 1, shoot = 2, wind = 3, complete = 4, none = 5)
BRISVANE_ENUM(TutorialMatchStep, rule_Intr = 1, go_match = 2, back_mainMenu = 3, none = 4)
BRISVANE_ENUM(TutorialCrateStep, crateVs = 1, unlock = 2, immOpen = 3, open = 4, none = 5)
BRISVANE_ENUM(TutorialSpecialOfferStep, go_store = 1, go_specialOffer = 2, purchase = 3,
              confirm = 4, none = 5)
BRISVANE_ENUM(TutorialEquipUpgradeStep, go_arsenal = 1, go_equippedTab = 2, go_selected_card = 3,
              go_weapon_window = 4, equip = 5, upgrade = 6, none = 7)
BRISVANE_ENUM(TutorialAlterNameStep, show_popover = 1, confirm_alter = 2, none = 3)
BRISVANE_ENUM(TutorialLoadingStep, copy_rs = 1, connect = 2, check_rs = 3, download_rs = 4,
              load_rs = 5, create_account = 6, login = 7, check_require = 8, none = 9)
BRISVANE_ENUM(TutorialMatchShootStep, match_suceess = 1, enter_scene = 2, round_shoot_1 = 3,
              round_shoot_2 = 4, round_shoot_3 = 5, round_shoot_4 = 6, round_shoot_5 = 7,
              open_game_result = 8, none = 9)

class TutorialInfoMgr {
 public:
  // Event name and event value of a completed sub-step.
  using Listener = std::function<void(const std::string&, const std::string&)>;

  // Chooses the stage from the settings' flags.
  static void InitTutorialInfoData();
  static TutorialStep GetTutorialStep() { return tutorialStep; }
  static TutorialShootStep GetTutorialShootStep() { return tutorialShootStep; }
  static TutorialMatchStep GetTutorialMatchStep() { return tutorialMatchStep; }
  static TutorialCrateStep GetTutorialCrateStep() { return tutorialCrateStep; }
  static TutorialSpecialOfferStep GetTutorialSpecialOfferStep() { return tutorialSpecialOfferStep; }
  static TutorialEquipUpgradeStep GetTutorialEquipUpgradeStep() { return tutorialEquipUpgradeStep; }
  static TutorialAlterNameStep GetTutorialAlterNameStep() { return tutorialAlterNameStep; }
  static TutorialLoadingStep GetTutorialLoadingStep() { return tutorialLoadingStep; }
  static TutorialMatchShootStep GetTutorialMatchShootStep() { return tutorialMatchShootStep; }

  // Marks a stage done, saves, and moves to the next stage.
  static void CompleteTutorialStep(TutorialStep step);
  static void CompleteTutorialShootStep(TutorialShootStep step);
  static void CompleteTutorialMatchStep(TutorialMatchStep step);
  static void CompleteTutorialCrateStep(TutorialCrateStep step);
  static void CompleteTutorialSpecialOfferStep(TutorialSpecialOfferStep step);
  static void CompleteTutorialEquipUpgradeStep(TutorialEquipUpgradeStep step);
  static void CompleteTutorialAlterNameStep(TutorialAlterNameStep step);
  static void CompleteTutorialLoadingStep(TutorialLoadingStep step);
  static void CompleteTutorialMatchShootStep(TutorialMatchShootStep step);
  static void SetTutorialCrateStep(TutorialCrateStep step) { tutorialCrateStep = step; }
  static void SetTutorialSpecialOfferStep(TutorialSpecialOfferStep step) {
    tutorialSpecialOfferStep = step;
  }
  static void SetTutorialEquipUpgradeStep(TutorialEquipUpgradeStep step) {
    tutorialEquipUpgradeStep = step;
  }

  // The special-offer lesson runs for players first seen on an old client, or offline.
  static bool IsExecuteBuySpecialOfferTutorial();
  // Adds a listener, or removes its owner's last one; false when there is none to add or remove.
  static bool Do_OnCompleteTutorialStep(const void* owner, Listener listener, bool isRegister);

 private:
  static void Raise(const std::string& name, const std::string& value);

  static inline RunValue<TutorialShootStep> tutorialShootStep{TutorialShootStep::welcome};
  static inline RunValue<TutorialMatchStep> tutorialMatchStep{TutorialMatchStep::rule_Intr};
  static inline RunValue<TutorialCrateStep> tutorialCrateStep{TutorialCrateStep::crateVs};
  static inline RunValue<TutorialSpecialOfferStep> tutorialSpecialOfferStep{
      TutorialSpecialOfferStep::go_store};
  static inline RunValue<TutorialEquipUpgradeStep> tutorialEquipUpgradeStep{
      TutorialEquipUpgradeStep::go_arsenal};
  static inline RunValue<TutorialAlterNameStep> tutorialAlterNameStep{
      TutorialAlterNameStep::show_popover};
  static inline RunValue<TutorialLoadingStep> tutorialLoadingStep{TutorialLoadingStep::copy_rs};
  static inline RunValue<TutorialMatchShootStep> tutorialMatchShootStep{
      TutorialMatchShootStep::match_suceess};
  static inline RunValue<TutorialStep> tutorialStep{TutorialStep::tutorial_none};
  static inline RunValue<std::vector<std::pair<const void*, Listener>>> onCompleteTutorialStep;
};

// The tutorial's fixed numbers: the lesson's target and wind, the match and the sight.
struct TutorialVar {
  static constexpr int32_t m_Scene = 1;  // SceneStadium
  static constexpr int32_t m_Target = 20002;
  static constexpr int32_t m_Carrier = 40020;
  static constexpr int32_t m_InitDis = 5;
  static constexpr float m_Offset = 0;
  static constexpr float m_MovSpeed = 0;
  static constexpr float m_MovDir = 0;
  static constexpr int32_t m_Bronze = 10;
  static constexpr int32_t m_Silver = 10;
  static constexpr int32_t m_Golden = 10;
  static constexpr float FirstWindValue = 0.5f;
  static constexpr float SecondWindValue = 1;
  static constexpr float aimPosRandomRange_Shoot = 0.001f;
  static constexpr float aimPosRandomRange_Match = 0.2f;
  static constexpr State::GameMode Match_GameMode = State::GameMode::Round;
  static constexpr int32_t Match_ArenaId = 7000;
  static constexpr int32_t Match_Prize_BoxId = 1005;
  static constexpr int32_t EpuipUpgrade_SightId = 4030;

  // Chosen once a run, blowing more across the line of fire than along it.
  static glm::vec2 FirstWindDir();
  static glm::vec2 SecondWindDir();

 private:
  static inline glm::vec2 firstWindDir{0, 0};
  static inline glm::vec2 secondWindDir{0, 0};
};

}  // namespace brisvane
