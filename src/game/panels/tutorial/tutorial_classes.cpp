/*
 * Enters the tutorial's scene classes in the engine's class registry, each under its own name.
 */
#include "game/panels/tutorial/tutorial_classes.h"

#include "engine/scene/class_info.h"
#include "game/panels/tutorial/shoot_widgets.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/panels/tutorial/ui_tutorial_back_main_menu.h"
#include "game/panels/tutorial/ui_tutorial_black_mask_sc.h"
#include "game/panels/tutorial/ui_tutorial_dialogs.h"
#include "game/panels/tutorial/ui_tutorial_menu_lessons.h"
#include "game/panels/tutorial/ui_tutorial_play.h"

namespace brisvane {

// A new class for the tutorial's scenes needs a line here and its header above. Each string spells
// the type's name exactly, so a line copied for a new class has two places to change.
// TutorialMatchShoot and TutorialLoading have no line, since their own Instance() creates them.
void RegisterTutorialClasses() {
  Classes::Register<TutorialCtrl>("TutorialCtrl");
  Classes::Register<UITutorial_Play>("UITutorial_Play");
  Classes::Register<ShootPressHold>("ShootPressHold");
  Classes::Register<ShootRetry>("ShootRetry");
  Classes::Register<ShootComplete>("ShootComplete");
  Classes::Register<BulletShootSign>("BulletShootSign");
  Classes::Register<UITutorial_Welcome>("UITutorial_Welcome");
  Classes::Register<UITutorial_Wind>("UITutorial_Wind");
  Classes::Register<UITutorial_GreatJob>("UITutorial_GreatJob");
  Classes::Register<UITutorial_ClassicModeRules>("UITutorial_ClassicModeRules");
  Classes::Register<TutorialBlackMaskSc>("TutorialBlackMaskSc");
  Classes::Register<UITutorial_BlackMaskSc>("UITutorial_BlackMaskSc");
  Classes::Register<UITutorial_BackMainMenu>("UITutorial_BackMainMenu");
  Classes::Register<UITutorial_OpenCrate>("UITutorial_OpenCrate");
  Classes::Register<UITutorial_SpecialOffer>("UITutorial_SpecialOffer");
  Classes::Register<UITutorial_EquipUpgrade>("UITutorial_EquipUpgrade");
}

}  // namespace brisvane
