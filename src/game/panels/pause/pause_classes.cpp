/*
 * Enters four classes of the match's pause and start wait into the class table, each under its own
 * C++ name; RegisterPanelsClasses does not call it.
 */
#include "game/panels/pause/pause_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"
#include "game/panels/pause/ui_pause.h"

namespace brisvane {

void RegisterPauseClasses() {
  Classes::Register<UIPause>("UIPause");
  Classes::Register<UIPauseMulti>("UIPauseMulti");
  Classes::Register<UIBattleSceneWaittingGameStart>("UIBattleSceneWaittingGameStart");
  Classes::Register<UIBattleSceneUpdateProc>("UIBattleSceneUpdateProc");
}

}  // namespace brisvane
