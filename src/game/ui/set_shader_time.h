#pragma once
// Feeds a renderer's own material the real time since start-up, scaled, as "_ScrollTime", so that
// a scrolling shader (a bullet's trail) can be slowed with the bullet time. It removes itself from
// an object without a mesh renderer.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class MeshRenderer;

class SetShaderTime : public Component {
 public:
  static void Describe(Class<SetShaderTime>& c);

  float TimeScale() const { return timescale; }
  // Clamped to 0..1.
  void SetTimeScale(float value);

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  float timescale = 1;
  Ref<MeshRenderer> mat;
};

}  // namespace brisvane
