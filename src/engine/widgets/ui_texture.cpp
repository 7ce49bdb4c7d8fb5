/*
 * Draws one texture, or the part chosen by `uvRect`, as a single tinted quad over the widget's
 * rectangle. The texture comes from SetMainTexture or, failing that, is loaded by name at
 * creation.
 */
#include "engine/widgets/ui_texture.h"

#include "engine/render/assets/texture.h"

namespace brisvane {

void UITexture::Describe(Class<UITexture>& c) {
  c.Base<UIWidget>().Field("texture", &UITexture::texture).Field("uvRect", &UITexture::uvRect);
}

void UITexture::OnCreated() {
  // A texture handed over before creation wins over the named one.
  if (!texture.empty() && !mainTexture_) SetMainTexture(Texture::Load(texture));
}

void UITexture::SetMainTexture(std::shared_ptr<Texture> value) {
  mainTexture_ = std::move(value);
  MarkChanged();
}

void UITexture::SetUvRect(glm::vec4 rect) {
  if (rect == uvRect) return;
  uvRect = rect;
  MarkChanged();
}

void UITexture::MakePixelPerfect() {
  // Sizes to the visible part: a 256 pixel wide texture with a uv width of 0.5 gives 128.
  if (mainTexture_)
    SetDimensions(static_cast<int>(std::lround(mainTexture_->Width() * uvRect.z)),
                  static_cast<int>(std::lround(mainTexture_->Height() * uvRect.w)));
}

std::shared_ptr<Texture> UITexture::DrawTexture() const {
  return mainTexture_ ? mainTexture_ : Texture::White();
}

void UITexture::OnFill(UIGeometry& geometry) {
  UIRectangle r = LocalRect();
  // `uvRect` holds a size but AddQuad takes corners, so x 0.25 with width 0.5 spans 0.25 to 0.75.
  geometry.AddQuad(r.min, r.max, {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w},
                   {color.r, color.g, color.b, color.a});
}

}  // namespace brisvane
