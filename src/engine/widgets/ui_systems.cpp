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
    std::vector<UIRoot*> roots = UIRoot::List();
    for (UIRoot* root : roots) root->Draw();
  });
}

}  // namespace brisvane::UISystems
