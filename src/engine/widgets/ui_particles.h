#pragma once
// Particles drawn among the widgets, in their order: a particle system (coin flights, prize
// bursts; `particles`, or the one on the same node) is drawn as pictures of the sprite, in the
// panel and at the depth of the widget named by `beside`, just above it or just below it (`above`
// false), and clipped as it is; without `beside`, at the widget's own place. An emitter under the
// widget simulating in its own space gives sizes and speeds in layout pixels; turn it so that its
// forward axis lies in the screen.

#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/particle_system.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane {

class UIParticles : public UISprite {
 public:
  static void Describe(Class<UIParticles>& c);

  ParticleSystem* System() const;
  const UIWidget* DrawnBeside(int& side) const override;
  void OnBeforeDraw() override;

  Ref<ParticleSystem> particles;
  Ref<Node> beside;  // the node of the widget drawn next to
  bool above = true;

 protected:
  void OnCreated() override;
  void OnFill(UIGeometry& geometry) override;

 private:
  std::vector<Particle> live_;  // kept, so that a frame allocates nothing
  bool drew_ = false;
};

}  // namespace brisvane
