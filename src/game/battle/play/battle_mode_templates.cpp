/*
 * Picks one of three template names by the current game mode when the component is created, and
 * instantiates it into the scene.
 */
#include "game/battle/play/battle_mode_templates.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"

namespace brisvane {

void BattleModeTemplates::Describe(Class<BattleModeTemplates>& c) {
  c.Field("Round", &BattleModeTemplates::Round)
      .Field("Timing", &BattleModeTemplates::Timing)
      .Field("Single", &BattleModeTemplates::Single);
}

void BattleModeTemplates::OnCreated() {
  const State::GameMode mode = GameData::Instance().GameStateManager().GameMode();
  // Any mode other than Round or Timing falls through to Single.
  const std::string& name = mode == State::GameMode::Round    ? Round
                            : mode == State::GameMode::Timing ? Timing
                                                              : Single;
  // An unset name is logged and nothing is built.
  if (name.empty()) {
    Log::Error("no battle template for mode {}", EnumName(mode));
    return;
  }
  Scenes::Instantiate(name);
}

}  // namespace brisvane
