#include "game/frame/base/var.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {
namespace {

std::string DataFolder(std::string_view name) {
  return Paths::DataRoot().string() + "/" + std::string(name) + "/";
}

// The decimals as floats widened to double, as the blend works with them.
double F(float value) { return static_cast<double>(value); }

float Blend(float t, float a, float b) {
  return static_cast<float>(static_cast<double>(t) * F(a) + (1.0 - static_cast<double>(t)) * F(b));
}

}  // namespace

std::string Var::FILE_CACHE_PATH() { return DataFolder("Cache"); }
std::string Var::FILE_ASSETSBUNDLE_PATH() { return DataFolder("AssetsBundle"); }
std::string Var::FILE_PROFILE_PATH() { return DataFolder("Profile"); }

void Var::UpdateCtrlData(float fovScale, int32_t expandSightFov, int32_t slideScreenSpeed) {
  FOV_SCALE_SPEED_FACTOR = fovScale;
  EXPAND_SIGHT_FOV_BUFF = expandSightFov;
  SLIDE_SCREEN_SPEED_FACTOR = slideScreenSpeed;
}

float Var::GetFovFactor(float fov) {
  float factor = static_cast<float>(1.06666672229767 - static_cast<double>(fov) / 3.0);
  return std::clamp(factor, 0.0f, 1.0f);
}

float Var::GetStandardFovByDis(float d) {
  if (d > 110) return 0.2f;
  if (d > 42) return Blend(static_cast<float>((d - 42) / 68), 0.2f, 0.3f);
  if (d > 26) return Blend(static_cast<float>((d - 26) * 0.0625), 0.3f, 0.45f);
  if (d > 10) return Blend(static_cast<float>((d - 10) * 0.0625), 0.45f, 1.3f);
  if (d > 6) return Blend(static_cast<float>((d - 6) * 0.25), 1.3f, 2.4f);
  return Blend(std::clamp(static_cast<float>((d - 4.5) / 1.5), 0.0f, 1.0f), 2.4f, 3.2f);
}

int32_t Var::GetSceneMaxVerticalDis(int32_t sceneType) {
  switch (sceneType) {
    case 1: return 120;  // SceneStadium
    case 2: return 100;  // SceneIndoor
    case 3: return 120;  // SceneDesert
    case 4: return 60;   // SceneSnow
    case 5: return 75;   // SceneNightfall
    case 6:
      return 109;  // SceneValley
    // The battle ground's lane is as long as the longest range's; a cap of 0 would pull every
    // target of a match there onto the firing point.
    case 7: return 120;  // SceneBattle
    default: Log::Error("not deal "); return 0;
  }
}

}  // namespace brisvane
