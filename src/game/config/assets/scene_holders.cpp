/*
 * Walks the sprites below a node and logs those with an empty or "Crates" atlas name, changing
 * nothing.
 */
#include "game/config/assets/scene_holders.h"

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane {

void PrintAtlas::SearchAtlas() {
  Log::Info("SearchAtlas {}", GetNode().Name());
  for (const Ref<UISprite>& sprite : GetNode().GetComponentsInChildren<UISprite>(true)) {
    const std::string& spriteNode = sprite->GetNode().Name();
    if (sprite->AtlasName().empty()) {
      Log::Warning("{} atlas is null", spriteNode);
    } else if (sprite->AtlasName() == "Crates") {
      Log::Error("{}   {}", GetNode().Name(), spriteNode);
    }
  }
}

void PrintAtlas::OnFrame() {
  // Reacts to the release, not the held key, so one press gives one listing.
  if (Input::GetKeyUp(Key::P)) SearchAtlas();
}

}  // namespace brisvane
