/*
 * Writes the scaled time into the material each frame, using the renderer that OnStarted looked
 * up; on a node without one the component destroys itself there, and OnFrame tests the reference
 * before use.
 */
#include "game/ui/set_shader_time.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace brisvane {

void SetShaderTime::Describe(Class<SetShaderTime>& c) {
  c.Field("timescale", &SetShaderTime::timescale);
}

void SetShaderTime::SetTimeScale(float value) { timescale = std::clamp(value, 0.0f, 1.0f); }

void SetShaderTime::OnStarted() {
  mat = GetNode().GetComponent<MeshRenderer>();
  if (!mat) Destroy(this);
}

void SetShaderTime::OnFrame() {
  if (mat)
    mat->GetMaterial()->SetFloat("_ScrollTime", static_cast<float>(Time::RealTime()) * timescale);
}

}  // namespace brisvane
