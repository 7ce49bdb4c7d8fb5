/*
 * Binds the scene file's light and air fields to their members and copies them into the
 * environment that the renderer shares. The copy is one-way and happens only when Apply runs, so a
 * field changed later shows only after another call.
 */
#include "engine/render/scene_lighting.h"

#include "engine/render/renderer.h"

namespace brisvane {

namespace {
glm::vec3 Rgb(Color c, float scale = 1) { return glm::vec3(c.r, c.g, c.b) * scale; }
}  // namespace

void SceneLighting::Describe(Class<SceneLighting>& c) {
  c.Field("sunDirection", &SceneLighting::sunDirection)
      .Field("sunColor", &SceneLighting::sunColor)
      .Field("sunIntensity", &SceneLighting::sunIntensity)
      .Field("skyAmbient", &SceneLighting::skyAmbient)
      .Field("groundAmbient", &SceneLighting::groundAmbient)
      .Field("skyTop", &SceneLighting::skyTop)
      .Field("skyHorizon", &SceneLighting::skyHorizon)
      .Field("fogColor", &SceneLighting::fogColor)
      .Field("fogStart", &SceneLighting::fogStart)
      .Field("fogEnd", &SceneLighting::fogEnd)
      .Field("fogStrength", &SceneLighting::fogStrength)
      .Field("shadowStrength", &SceneLighting::shadowStrength)
      .Field("shadowDistance", &SceneLighting::shadowDistance);
}

void SceneLighting::Apply() const {
  Environment& env = Renderer::Env();
  // Normalizing a zero vector would divide by zero, so a zero direction keeps the one already in
  // the environment.
  env.sunDirection =
      glm::length(sunDirection) > 0 ? glm::normalize(sunDirection) : env.sunDirection;
  // The intensity is folded into the colour unclamped: a channel of 1 at 1.05 becomes 1.05.
  env.sunColor = Rgb(sunColor, sunIntensity);
  env.skyAmbient = Rgb(skyAmbient);
  env.groundAmbient = Rgb(groundAmbient);
  env.skyTop = Rgb(skyTop);
  env.skyHorizon = Rgb(skyHorizon);
  env.fogColor = Rgb(fogColor);
  env.fogStart = fogStart;
  env.fogEnd = fogEnd;
  env.fogStrength = fogStrength;
  env.shadowStrength = shadowStrength;
  env.shadowDistance = shadowDistance;
}

}  // namespace brisvane
