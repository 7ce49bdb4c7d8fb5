#pragma once
// The frame's drawing step: every enabled camera, lowest depth first, draws what the enabled
// renderers hold. Renderable is the base of everything that hands the renderer draws: meshes,
// particles, trails. The drawing step starts the renderer at its first run, on the context the
// host made current; without one it logs once and draws nothing, and the game goes on.

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace brisvane {

class Renderable : public Component {
 public:
  // Appends this frame's draws.
  virtual void Collect(std::vector<DrawItem>& items) = 0;
  static const std::vector<Renderable*>& All();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

namespace RenderSystem {

// Puts the drawing step into the frame loop; the engine's class registration calls it.
void Install();
// Draws one frame now: the drawing step's work, also for screenshots.
void DrawFrame();

}  // namespace RenderSystem
}  // namespace brisvane
