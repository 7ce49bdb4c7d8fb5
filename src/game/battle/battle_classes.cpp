/*
 * Ties each battle component type to the string that stands for it in templates, with one
 * Classes::Register call per type. The calls sit in a plain function that takes nothing and
 * returns nothing, so it is up to the caller to run it before loading templates that use these
 * names. For the bullet components, the Describe functions of BulletBase and BulletHole do for the
 * fields what the strings here do for the types.
 */
#include "game/battle/battle_classes.h"

#include "engine/scene/class_info.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_hole.h"
#include "game/battle/bullet/bullet_special_tail.h"
#include "game/battle/bullet/bullet_ui_base.h"
#include "game/battle/bullet/spark_burst.h"
#include "game/battle/carriers/carrier_animals.h"
#include "game/battle/carriers/carrier_data_store.h"
#include "game/battle/carriers/carrier_moves.h"
#include "game/battle/carriers/carrier_parts.h"
#include "game/battle/carriers/carrier_poker.h"
#include "game/battle/carriers/carrier_windmills.h"
#include "game/battle/play/battle_mode_templates.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/play/scene_info.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/target_round_data_store.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/single/ui_single_game.h"

namespace brisvane {

// Each string is written by hand and equals the name of its type. Renaming a class changes only
// the type half of its line: the string must stay as the templates spell it, or the templates must
// change along with it. A new component that templates are to name needs its header included above
// and a line here.
void RegisterBattleClasses() {
  Classes::Register<BattleModeTemplates>("BattleModeTemplates");
  Classes::Register<CarrierStatic>("CarrierStatic");
  Classes::Register<VerticalMove>("VerticalMove");
  Classes::Register<HorizontalMove>("HorizontalMove");
  Classes::Register<FlipOver>("FlipOver");
  Classes::Register<RoundMove>("RoundMove");
  Classes::Register<CarrierPendulum>("CarrierPendulum");
  Classes::Register<CarrierTumbler>("CarrierTumbler");
  Classes::Register<CarrierWindmill>("CarrierWindmill");
  Classes::Register<CarrierWindmill3Target>("CarrierWindmill3Target");
  Classes::Register<CarrierSType>("CarrierSType");
  Classes::Register<CarrierSTypeStatic>("CarrierSTypeStatic");
  Classes::Register<CarrierPoker>("CarrierPoker");
  Classes::Register<CarrierTest>("CarrierTest");
  Classes::Register<CarrierBoar>("CarrierBoar");
  Classes::Register<CarrierDeer>("CarrierDeer");
  Classes::Register<CarrierRabbit>("CarrierRabbit");
  Classes::Register<CarrierTurkey>("CarrierTurkey");
  Classes::Register<ChickenCallBack>("ChickenCallBack");
  Classes::Register<CarrierDataStore>("CarrierDataStore");
  Classes::Register<TargetMov>("TargetMov");
  Classes::Register<CombineStatic>("CombineStatic");
  Classes::Register<CarrierCracked>("CarrierCracked");
  Classes::Register<TargetBase>("TargetBase");
  Classes::Register<RoundTarget>("RoundTarget");
  Classes::Register<HumanFormTarget>("HumanFormTarget");
  Classes::Register<RoundTargets>("RoundTargets");
  Classes::Register<TargetCracked>("TargetCracked");
  Classes::Register<SparkMgr>("SparkMgr");
  Classes::Register<SparkMove>("SparkMove");
  // BulletBase holds its BulletHitEffect and BulletProperties as ordinary members and creates them
  // itself, so neither has an entry in this list.
  Classes::Register<BulletBase>("BulletBase");
  Classes::Register<BulletHole>("BulletHole");
  Classes::Register<BulletSpecialTail>("BulletSpecialTail");
  Classes::Register<BulletUIBase>("BulletUIBase");
  Classes::Register<TargetsMgr>("TargetsMgr");
  Classes::Register<SceneInfo>("SceneInfo");
  Classes::Register<GameMgr>("GameMgr");
  Classes::Register<TargetRoundDataStore>("TargetRoundDataStore");
  Classes::Register<NormalOppoPlayer>("NormalOppoPlayer");
  Classes::Register<TimingOppoPlayer>("TimingOppoPlayer");
}

}  // namespace brisvane
