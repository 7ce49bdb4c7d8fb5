/*
 * Looks up a named picture in an atlas and turns it into quads for the widget's geometry. Setters
 * only record a value and mark the widget changed; OnFill later reads them all, trims the
 * rectangle for a fill, and emits either one quad or a nine-slice grid. GetSpriteData loads the
 * atlas on demand, and the texture, sizing and fill code all go through it first.
 */
#include "engine/widgets/ui_sprite.h"

#include "engine/core/log.h"
#include "engine/render/assets/texture.h"

namespace brisvane {

void UISprite::Describe(Class<UISprite>& c) {
  c.Base<UIWidget>()
      .Field("atlas", &UISprite::atlas)
      .Field("spriteName", &UISprite::spriteName)
      .Field("type", &UISprite::type)
      .Field("fillDirection", &UISprite::fillDirection)
      .Field("fillAmount", &UISprite::fillAmount)
      .Field("invert", &UISprite::invert)
      .Field("fillCenter", &UISprite::fillCenter);
}

void UISprite::OnCreated() {
  // The lookup also loads the atlas, so a wrong name is logged at creation and not at the first
  // draw.
  if (!spriteName.empty() && GetSpriteData() == nullptr)
    Log::Error("missing sprite '{}' in atlas '{}'", spriteName, atlas);
}

void UISprite::SetAtlas(std::string name) {
  if (name == atlas) return;
  atlas = std::move(name);
  MarkChanged();
}

void UISprite::SetSpriteName(std::string name) {
  if (name == spriteName) return;
  spriteName = std::move(name);
  MarkChanged();
}

void UISprite::SetType(UISpriteType value) {
  if (value == type) return;
  type = value;
  MarkChanged();
}

void UISprite::SetFillAmount(float value) {
  // Clamped before the comparison, so pushing an already full sprite past 1 asks for no refill.
  value = glm::clamp(value, 0.0f, 1.0f);
  if (value == fillAmount) return;
  fillAmount = value;
  MarkChanged();
}

void UISprite::SetFillDirection(UIFillDirection value) {
  fillDirection = value;
  MarkChanged();
}

void UISprite::SetInvert(bool value) {
  invert = value;
  MarkChanged();
}

const UISpriteData* UISprite::GetSpriteData() const {
  if (atlas.empty()) return nullptr;
  // Reloads only when the atlas name differs from the last one tried. A failed load is remembered
  // too, so a missing atlas is not requested on every call. The sprite is looked up afresh each
  // time, so a new sprite name needs no reset here.
  if (loaded_ != atlas) {
    atlas_ = UIAtlas::Load(atlas);
    loaded_ = atlas;
  }
  return atlas_ ? atlas_->Find(spriteName) : nullptr;
}

std::shared_ptr<Texture> UISprite::DrawTexture() const {
  // GetSpriteData must run first: it brings `atlas_` up to date with the current name.
  return GetSpriteData() != nullptr ? atlas_->Sheet() : Texture::White();
}

void UISprite::MakePixelPerfect() {
  if (const UISpriteData* s = GetSpriteData()) {
    // A sprite 64 pixels wide in an atlas of scale 2 becomes 32 layout pixels wide.
    SetDimensions(static_cast<int>(std::lround(s->width / atlas_->Scale())),
                  static_cast<int>(std::lround(s->height / atlas_->Scale())));
  }
}

void UISprite::OnFill(UIGeometry& geometry) {
  glm::vec4 tint(color.r, color.g, color.b, color.a);
  UIRectangle r = LocalRect();
  const UISpriteData* s = GetSpriteData();
  glm::vec2 uvMin(0), uvMax(1);
  glm::vec2 sheetSize(1);
  if (s != nullptr) {
    sheetSize = glm::vec2(atlas_->Sheet()->Width(), atlas_->Sheet()->Height());
    uvMin = glm::vec2(s->x, s->y) / sheetSize;
    uvMax = glm::vec2(s->x + s->width, s->y + s->height) / sheetSize;
  }
  if (type == UISpriteType::Filled) {
    // Geometry was cleared before this call, so returning here draws nothing.
    if (fillAmount <= 0) return;
    int axis = fillDirection == UIFillDirection::Horizontal ? 0 : 1;
    float f = fillAmount;
    // A sprite with borders fills as a shorter sliced sprite, keeping its rounded ends; one
    // without is cut, picture and all.
    bool keepsEnds = s != nullptr && s->HasBorder();
    // The plain fill keeps the min side: a rectangle from -100 to 100 at 0.25 ends at -50, and a u
    // range of 0.2 to 0.6 ends at 0.3. Inverted, the max side stays and the min side moves.
    if (!invert) {
      r.max[axis] = r.min[axis] + (r.max[axis] - r.min[axis]) * f;
      if (!keepsEnds) uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * f;
    } else {
      r.min[axis] = r.max[axis] - (r.max[axis] - r.min[axis]) * f;
      if (!keepsEnds) uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * f;
    }
  }
  // Filled sprites with borders come here too, using the shortened rectangle. Sliced ones without
  // borders fall through to the single quad.
  if (type != UISpriteType::Simple && s != nullptr && s->HasBorder()) {
    // Borders keep their layout size, shrunk together when the widget is smaller than both.
    float scale = atlas_->Scale();
    glm::vec2 lo(s->borderLeft / scale, s->borderBottom / scale);
    glm::vec2 hi(s->borderRight / scale, s->borderTop / scale);
    glm::vec2 size = r.Size();
    for (int axis = 0; axis < 2; ++axis) {
      float sum = lo[axis] + hi[axis];
      if (sum > size[axis] && sum > 0) {
        // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5, so they meet without
        // overlapping.
        lo[axis] *= size[axis] / sum;
        hi[axis] *= size[axis] / sum;
      }
    }
    const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
    // Texture cuts use the full borders even when the layout ones were shrunk, so corners are
    // squeezed and not cropped.
    const float us[4] = {uvMin.x, (s->x + s->borderLeft) / sheetSize.x,
                         (s->x + s->width - s->borderRight) / sheetSize.x, uvMax.x};
    const float vs[4] = {uvMin.y, (s->y + s->borderBottom) / sheetSize.y,
                         (s->y + s->height - s->borderTop) / sheetSize.y, uvMax.y};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !fillCenter) continue;
        // Skips cells without area, such as a side with no border or a middle squeezed out by
        // shrunken borders.
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        geometry.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]}, tint);
      }
    }
    return;
  }
  geometry.AddQuad(r.min, r.max, uvMin, uvMax, tint);
}

}  // namespace brisvane
