/*
 * Ties the light and seat values to field names, the strings by which the class description knows
 * each member.
 */
#include "game/battle/play/scene_info.h"

namespace brisvane {

void SceneInfo::Describe(Class<SceneInfo>& c) {
  c.Field("dirlightPos", &SceneInfo::dirlightPos)
      .Field("dirlightEulerAngle", &SceneInfo::dirlightEulerAngle)
      .Field("dirlightIntensity", &SceneInfo::dirlightIntensity)
      .Field("playerPos", &SceneInfo::playerPos)
      .Field("playerEulerAngle", &SceneInfo::playerEulerAngle);
}

}  // namespace brisvane
