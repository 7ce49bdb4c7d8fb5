#pragma once
// The light and air of a scene: a warm sun with shadows, cool sky and ground ambient light, the
// sky's gradient and the fog that ties the ground to the horizon. One set at a time, the current
// scene's; colours are linear 0 to 1 and may exceed 1 for the sun.

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace brisvane {

enum class ShadowQuality { Off, Low, High };

struct Environment {
  glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.45f, 0.75f, -0.5f));  // towards the sun
  glm::vec3 sunColor{1.05f, 0.95f, 0.8f};
  glm::vec3 skyAmbient{0.42f, 0.5f, 0.62f};
  glm::vec3 groundAmbient{0.3f, 0.28f, 0.24f};
  glm::vec3 skyTop{0.24f, 0.5f, 0.86f};
  glm::vec3 skyHorizon{0.76f, 0.86f, 0.95f};
  glm::vec3 fogColor{0.74f, 0.83f, 0.9f};
  float fogStart = 30, fogEnd = 400, fogStrength = 0.85f;  // metres from the camera; 0 to 1
  float shadowStrength = 0.75f;
  float shadowDistance = 60;  // metres of the view that cast and receive shadows
};

// What the game may change: the quality level and anti-aliasing are the player's settings, as the
// host applies them. Multisampling needs a GPU; a software renderer keeps it off.
struct RenderSettings {
  ShadowQuality shadows = ShadowQuality::High;
  int shadowMapSize = 2048;
  // Metres of the view that the near map covers, at a quarter of the shadow map's texels a side:
  // the shooter's shadow, seen close, then falls on texels a few times finer.
  float nearShadowDistance = 6;
  int antiAliasing = 0;  // samples: 0, 2 or 4; the host asks the window for them
  bool vSync = true;
  int qualityLevel = 2;  // 0 low, 1 medium, 2 high

  // Low draws no shadows, medium a map of 1024 texels a side, high 2048.
  void SetQualityLevel(int level) {
    qualityLevel = level < 0 ? 0 : level > 2 ? 2 : level;
    shadows = qualityLevel == 0   ? ShadowQuality::Off
              : qualityLevel == 1 ? ShadowQuality::Low
                                  : ShadowQuality::High;
    shadowMapSize = qualityLevel == 1 ? 1024 : 2048;
  }
};

}  // namespace brisvane
