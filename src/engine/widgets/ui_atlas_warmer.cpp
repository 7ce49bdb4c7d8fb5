/*
 * Loads the listed atlases and hands their sheets to the renderer, one a frame, in a routine begun
 * at start.
 */
#include "engine/widgets/ui_atlas_warmer.h"

#include "engine/render/assets/texture.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_atlas.h"

namespace brisvane {

void UIAtlasWarmer::Describe(Class<UIAtlasWarmer>& c) {
  c.Field("atlases", &UIAtlasWarmer::atlases).Field("delay", &UIAtlasWarmer::delay);
}

void UIAtlasWarmer::OnStarted() { StartRoutine(Warm()); }

Routine UIAtlasWarmer::Warm() {
  co_await RealSeconds(delay);
  for (const std::string& name : atlases) {
    // A name that fails to load is skipped, and the rest still follow.
    if (std::shared_ptr<UIAtlas> atlas = UIAtlas::Load(name)) Renderer::Prepare(*atlas->Sheet());
    co_await NextFrame();
  }
}

}  // namespace brisvane
