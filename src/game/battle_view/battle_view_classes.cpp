#include "game/battle_view/battle_view_classes.h"

#include "engine/scene/class_info.h"
#include "game/battle_view/bullet_cam_ctl.h"
#include "game/battle_view/camera_ctl_variants.h"
#include "game/battle_view/gesture_recognition_shoot.h"

namespace brisvane {

void RegisterBattleViewClasses() {
  Classes::Register<GestureRecognitionShoot>("GestureRecognitionShoot");
  Classes::Register<BulletCamCtl>("BulletCamCtl");
  Classes::Register<NormalCamCtl>("NormalCamCtl");
  Classes::Register<TimingCamCtl>("TimingCamCtl");
  Classes::Register<SingleCamCtl>("SingleCamCtl");
}

}  // namespace brisvane
