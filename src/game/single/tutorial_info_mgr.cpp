/*
 * Moves the player through the tutorial on two levels: a lesson's own counter advances with each
 * sub-step, and its closing sub-step calls CompleteTutorialStep, which picks the next stage and
 * saves the finished one. Listeners are told last, so they already see the new counter and stage.
 * The state is static and shared by all callers. InitTutorialInfoData sets the stage from the
 * saved flags, while the sub-step counters are not restored from them.
 */
#include "game/single/tutorial_info_mgr.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/records/setting_data.h"
#include "game/model/player_data.h"
#include "game/services/platform.h"

namespace brisvane {
namespace {

// Builds the event value by doubling the step's name: TutorialShootStep::wind gives "wind_wind".
template <class E>
std::string Twice(E step) {
  std::string name = EnumName(step);
  return name + "_" + name;
}

// Relies on each step enum being numbered without gaps and ending in none: complete (4) becomes
// none (5). Called on none it would give a value with no name, hence the tests for none in several
// callers.
template <class E>
E Next(E step) {
  return static_cast<E>(static_cast<int32_t>(step) + 1);
}

glm::vec2 WindDir(glm::vec2& cached) {
  if (glm::dot(cached, cached) <= 0.001f) {
    glm::vec2 point;
    // Draws points from the square until one falls inside the unit circle, which makes every
    // direction equally likely. Points almost at the centre are drawn again, as they cannot be
    // normalized reliably.
    do {
      point = {Random::Game().Range(-1.0f, 1.0f), Random::Game().Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1.0f || glm::dot(point, point) < 1e-6f);
    point = glm::normalize(point);
    // Keeps x the larger part: (0.6, -0.8) becomes (-0.8, 0.6). The cached vector has length 1, so
    // later calls skip the draw and return the same wind.
    if (std::abs(point.x) < std::abs(point.y)) std::swap(point.x, point.y);
    cached = point;
  }
  return cached;
}

}  // namespace

void TutorialInfoMgr::InitTutorialInfoData() {
  tutorialStep = TutorialStep::tutorial_none;
  if (GameSetting::TUTORIALSTATE() == GameSetting::TutorialState::Close) return;
  const SettingData& s = GameData::Instance().SettingData();
  // The first unfinished lesson in this order wins. A player who does not qualify for the special
  // offer falls through to the equipment lesson, and with nothing left the stage stays
  // tutorial_none.
  if (!s.complete_tutorial_shoot) {
    tutorialStep = TutorialStep::tutorial_shoot;
  } else if (!s.complete_tutorial_match) {
    tutorialStep = TutorialStep::tutorial_match;
  } else if (!s.complete_tutorial_open_box) {
    tutorialStep = TutorialStep::tutorial_open_box;
  } else if (!s.complete_tutorial_buy_specialoffer && IsExecuteBuySpecialOfferTutorial()) {
    tutorialStep = TutorialStep::tutorial_buy_specialoffer;
  } else if (!s.complete_tutorial_equip_upgrade) {
    tutorialStep = TutorialStep::tutorial_equip_upgrade;
  } else if (!s.complete_tutorial_alter_name) {
    tutorialStep = TutorialStep::tutorial_alter_name;
  }
}

void TutorialInfoMgr::CompleteTutorialStep(TutorialStep step) {
  using T = TutorialStep;
  // The next stage follows from the step passed in, not from the current stage.
  switch (step) {
    case T::tutorial_shoot: tutorialStep = T::tutorial_match; break;
    case T::tutorial_match: tutorialStep = T::tutorial_open_box; break;
    case T::tutorial_open_box:
      tutorialStep = IsExecuteBuySpecialOfferTutorial() ? T::tutorial_buy_specialoffer
                                                        : T::tutorial_equip_upgrade;
      break;
    case T::tutorial_buy_specialoffer: tutorialStep = T::tutorial_equip_upgrade; break;
    case T::tutorial_equip_upgrade: tutorialStep = T::tutorial_alter_name; break;
    case T::tutorial_alter_name: tutorialStep = T::tutorial_none; break;
    default: break;
  }
  GameData::Instance().SettingData().SetCompleteTutorialStep(static_cast<int32_t>(step));
}

void TutorialInfoMgr::Raise(const std::string& name, const std::string& value) {
  // Iterates over a copy, because a listener may add or remove listeners while it runs. Such
  // changes take effect from the next Raise.
  std::vector<std::pair<const void*, Listener>> listeners = onCompleteTutorialStep;
  for (const auto& [owner, listener] : listeners) listener(name, value);
}

namespace {
// Gives the event name with the stage's number, such as "tutorial_shoot_1".
std::string StageName(TutorialStep stage) {
  return EnumName(stage) + "_" + std::to_string(static_cast<int32_t>(stage));
}
}  // namespace

void TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep step) {
  tutorialShootStep = Next(step);
  if (tutorialShootStep == TutorialShootStep::none)
    CompleteTutorialStep(TutorialStep::tutorial_shoot);
  Raise(StageName(TutorialStep::tutorial_shoot), Twice(step));
}

void TutorialInfoMgr::CompleteTutorialMatchStep(TutorialMatchStep step) {
  using M = TutorialMatchStep;
  // go_match already ends the stage, though the counter moves on to back_mainMenu; that last
  // sub-step is still reported under the match lesson's name.
  if (step == M::go_match) CompleteTutorialStep(TutorialStep::tutorial_match);
  if (step == M::rule_Intr || step == M::go_match || step == M::back_mainMenu)
    tutorialMatchStep = Next(step);
  Raise(StageName(TutorialStep::tutorial_match), Twice(step));
}

void TutorialInfoMgr::CompleteTutorialCrateStep(TutorialCrateStep step) {
  using C = TutorialCrateStep;
  if (step == C::crateVs || step == C::unlock) tutorialCrateStep = Next(step);
  // Opening at once and opening after the wait are alternative endings, so immOpen jumps to none
  // instead of moving on to open.
  if (step == C::immOpen || step == C::open) tutorialCrateStep = C::none;
  if (tutorialCrateStep == C::none) CompleteTutorialStep(TutorialStep::tutorial_open_box);
  Raise(StageName(TutorialStep::tutorial_open_box), Twice(step));
}

void TutorialInfoMgr::CompleteTutorialSpecialOfferStep(TutorialSpecialOfferStep step) {
  if (step != TutorialSpecialOfferStep::none) tutorialSpecialOfferStep = Next(step);
  if (step == TutorialSpecialOfferStep::confirm)
    CompleteTutorialStep(TutorialStep::tutorial_buy_specialoffer);
  Raise(StageName(TutorialStep::tutorial_buy_specialoffer), Twice(step));
}

void TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(TutorialEquipUpgradeStep step) {
  using E = TutorialEquipUpgradeStep;
  if (step != E::none) tutorialEquipUpgradeStep = Next(step);
  // Either action ends the lesson. After equip (5) the counter stands at upgrade (6), after
  // upgrade at none (7).
  if (step == E::equip || step == E::upgrade)
    CompleteTutorialStep(TutorialStep::tutorial_equip_upgrade);
  Raise(StageName(TutorialStep::tutorial_equip_upgrade), Twice(step));
}

void TutorialInfoMgr::CompleteTutorialAlterNameStep(TutorialAlterNameStep step) {
  if (step != TutorialAlterNameStep::none) tutorialAlterNameStep = Next(step);
  // Any sub-step ends this stage, so showing the popover is enough, with the counter then at
  // confirm_alter.
  CompleteTutorialStep(TutorialStep::tutorial_alter_name);
  Raise(StageName(TutorialStep::tutorial_alter_name), Twice(step));
}

void TutorialInfoMgr::CompleteTutorialLoadingStep(TutorialLoadingStep step) {
  if (step != TutorialLoadingStep::none) tutorialLoadingStep = Next(step);
  // Loading and the match shots are no stages of the tutorial: they leave tutorialStep alone, save
  // nothing and report under fixed event names.
  Raise("tutorial_load_101", Twice(step));
}

void TutorialInfoMgr::CompleteTutorialMatchShootStep(TutorialMatchShootStep step) {
  if (step != TutorialMatchShootStep::none) tutorialMatchShootStep = Next(step);
  Raise("tutorial_matchshoot_102", Twice(step));
}

bool TutorialInfoMgr::IsExecuteBuySpecialOfferTutorial() {
  const std::string& version = GameData::Instance().PlayerData().BaseItem().m_InitClientVersion;
  // The version is compared as exact text, with no ordering of versions.
  return version == "nil" || version == "1.5.0" || Platform::IsUsingOldLogic();
}

bool TutorialInfoMgr::Do_OnCompleteTutorialStep(const void* owner, Listener listener,
                                                bool isRegister) {
  if (isRegister) {
    if (!listener) return false;
    onCompleteTutorialStep.emplace_back(owner, std::move(listener));
    return true;
  }
  // Removal goes by the owner alone: a listener that outlived its owner would be called on it.
  auto it = std::find_if(onCompleteTutorialStep.rbegin(), onCompleteTutorialStep.rend(),
                         [owner](const auto& entry) { return entry.first == owner; });
  if (it == onCompleteTutorialStep.rend()) return false;
  // A reverse iterator's base lies one place after its element, so the iterator is advanced first.
  // With owners A, B, A, removing A erases the third entry.
  onCompleteTutorialStep.erase(std::next(it).base());
  return true;
}

glm::vec2 TutorialVar::FirstWindDir() { return WindDir(firstWindDir); }
glm::vec2 TutorialVar::SecondWindDir() { return WindDir(secondWindDir); }

}  // namespace brisvane
