#include "engine/widgets/ui_systems.h"

#include "engine/core/ref.h"
#include "engine/scene/loop.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_root.h"

namespace brisvane::UISystems {

void Ensure() {
  static Object owner;
  static bool added = false;
  if (added) return;
  added = true;
  Loop::AddSystem(FrameStep::Input, &owner, [] { UICamera::ProcessInput(); });
  Loop::AddSystem(FrameStep::Draw, &owner, [] {
    // By index: a root made while drawing waits for the next frame, and nothing is copied.
    const auto& roots = UIRoot::List();
    for (std::size_t i = 0, n = roots.size(); i < n && i < roots.size(); ++i) roots[i]->Draw();
  });
}

}  // namespace brisvane::UISystems
