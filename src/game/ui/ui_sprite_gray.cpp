/*
 * Chooses the material a sprite draws with: the grey one while the state is Gray and that material
 * exists, otherwise the base sprite's. SetGray builds it on the first call and keeps it for later
 * switches.
 */
#include "game/ui/ui_sprite_gray.h"

#include "engine/render/assets/material.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

void UISpriteGray::Describe(Class<UISpriteGray>& c) {
  c.Base<UISprite>().Field("spriteGrayColor", &UISpriteGray::spriteGrayColor);
}

const std::shared_ptr<Material>& UISpriteGray::DrawMaterial() const {
  if (spriteGrayColor == SpriteGrayColor::Gray && mat_spriteGray) return mat_spriteGray;
  return UISprite::DrawMaterial();
}

void UISpriteGray::SetGray() {
  if (!mat_spriteGray) {
    // Looked up only for the first SetGray; a sprite moved to another parent later keeps this
    // shader.
    bool inScrollView = GetNode().GetComponentInParent<UIScrollView>(true).Get() != nullptr;
    mat_spriteGray = std::make_shared<Material>(
        inScrollView ? "Hidden/Unlit/Transparent Packed Gray" : "Unlit/Transparent Colored Gray",
        "SpriteGray");
    mat_spriteGray->mainTexture = DrawTexture();
  }
  spriteGrayColor = SpriteGrayColor::Gray;
  MarkChanged();
}

void UISpriteGray::SetNormal() {
  spriteGrayColor = SpriteGrayColor::Normal;
  MarkChanged();
}

}  // namespace brisvane
