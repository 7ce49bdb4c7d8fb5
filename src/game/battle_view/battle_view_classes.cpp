#include "game/battle_view/battle_view_classes.h"

#include "engine/scene/class_info.h"
#include "game/battle_view/bullet_shell_flip.h"
#include "game/battle_view/gun_models.h"
#include "game/battle_view/part_base.h"
#include "game/battle_view/player_ani_mgr.h"
#include "game/battle_view/sight.h"

namespace brisvane {

void RegisterBattleViewClasses() {
  Classes::Register<GunBase>("GunBase");
  Classes::Register<AWM>("AWM");
  Classes::Register<DSG1>("DSG1");
  Classes::Register<M82A1>("M82A1");
  Classes::Register<MosinFinal>("MosinFinal");
  Classes::Register<Scar>("Scar");
  Classes::Register<Tar21>("Tar21");
  Classes::Register<Sight>("Sight");
  Classes::Register<Muzzle>("Muzzle");
  Classes::Register<Handle>("Handle");
  Classes::Register<Cheekpiece>("Cheekpiece");
  Classes::Register<BulletShellFlip>("BulletShellFlip");
  Classes::Register<PlayerAniMgr>("PlayerAniMgr");
}

}  // namespace brisvane
