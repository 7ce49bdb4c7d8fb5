#pragma once
// A scene's light and air, set from its file: while enabled it is what the renderer uses.
//
//   <SceneLighting sunDirection="-0.4 0.7 -0.5" fogStart="40" fogEnd="350" skyTop="#3d7fd6"/>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/environment.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class SceneLighting : public Component {
 public:
  static void Describe(Class<SceneLighting>& c);

  glm::vec3 sunDirection{-0.45f, 0.75f, -0.5f};  // towards the sun; need not be unit
  Color sunColor = Color::FromHex("#fff2cc");
  float sunIntensity = 1.05f;
  Color skyAmbient = Color::FromHex("#6b80a0");
  Color groundAmbient = Color::FromHex("#4d473d");
  Color skyTop = Color::FromHex("#3d80db");
  Color skyHorizon = Color::FromHex("#c2dcf2");
  Color fogColor = Color::FromHex("#bcd4e6");
  float fogStart = 30, fogEnd = 400, fogStrength = 0.85f;
  float shadowStrength = 0.75f, shadowDistance = 60;

  // Sends the values to the renderer; enabling does it, and so may code after a change.
  void Apply() const;

 protected:
  void OnEnabled() override { Apply(); }
};

}  // namespace brisvane
