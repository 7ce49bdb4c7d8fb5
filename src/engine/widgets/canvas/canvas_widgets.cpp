/*
 * Sets up the canvas widgets on top of the toolkit's panel, sprite, texture and label. Each
 * OnCreated carries the described fields over into the base's own settings, so they must be filled
 * in before it runs.
 */
#include "engine/widgets/canvas/canvas_widgets.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

void Canvas::Describe(Class<Canvas>& c) {
  c.Base<UIPanel>().Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::OnCreated() {
  SetDepth(sortingOrder);
  if (!GetComponentInParent<UIRoot>(true)) GetNode().AddComponent<UIRoot>();
}

void CanvasImage::Describe(Class<CanvasImage>& c) {
  c.Base<UISprite>()
      .Field("sprite", &CanvasImage::sprite)
      .Field("raycastTarget", &CanvasImage::raycastTarget);
}

void CanvasImage::SetSprite(std::string_view atlasAndSprite) {
  // Only the first slash splits: "A/b/c" is sprite "b/c" in atlas "A". Without a slash the atlas
  // stays as it is and just the sprite name changes.
  std::size_t slash = atlasAndSprite.find('/');
  if (slash == std::string_view::npos) {
    SetSpriteName(std::string(atlasAndSprite));
    return;
  }
  SetAtlas(std::string(atlasAndSprite.substr(0, slash)));
  SetSpriteName(std::string(atlasAndSprite.substr(slash + 1)));
}

void CanvasImage::OnCreated() {
  if (!sprite.empty()) SetSprite(sprite);
  // Set ahead of the base's OnCreated, so that the base already sees the final value.
  blocksTouches = raycastTarget;
  UISprite::OnCreated();
}

void CanvasRawImage::Describe(Class<CanvasRawImage>& c) {
  c.Base<UITexture>().Field("raycastTarget", &CanvasRawImage::raycastTarget);
}

void CanvasRawImage::OnCreated() {
  blocksTouches = raycastTarget;
  UITexture::OnCreated();
}

void CanvasText::Describe(Class<CanvasText>& c) {
  c.Base<UILabel>().Field("supportRichText", &CanvasText::supportRichText);
}

void CanvasText::OnCreated() { SetSupportEncoding(supportRichText); }

}  // namespace brisvane
