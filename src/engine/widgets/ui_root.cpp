/*
 * Keeps the list of enabled widget roots and converts between screen pixels and layout pixels. The
 * layout size is the base for the pixel ratio, both position conversions and the node's scale, so
 * they agree for a given screen. A root joins the list when enabled and leaves it when disabled or
 * destroyed. Draw brings the atlases and the scale up to date before the draw list updates.
 */
#include "engine/widgets/ui_root.h"

#include <algorithm>

#include "engine/host/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_atlas.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_systems.h"

namespace brisvane {

namespace {
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}
}  // namespace

void UIRoot::Describe(Class<UIRoot>& /*c*/) {}

UIRoot::UIRoot() : drawList_(std::make_unique<UIDrawList>(*this)) {}
UIRoot::~UIRoot() { std::erase(Roots(), this); }

const std::vector<UIRoot*>& UIRoot::List() { return Roots(); }

void UIRoot::OnEnabled() {
  if (std::find(Roots().begin(), Roots().end(), this) == Roots().end()) Roots().push_back(this);
  UISystems::Ensure();
  UpdateScale();
}

void UIRoot::OnDisabled() { std::erase(Roots(), this); }

glm::vec2 UIRoot::LayoutSize(int screenWidth, int screenHeight) {
  constexpr float w = Display::kDesignWidth, h = Display::kDesignHeight;
  if (screenWidth <= 0 || screenHeight <= 0) return {w, h};
  // A 1080x2400 screen has aspect 0.45, so the height becomes 720 / 0.45 = 1600 and the width 720.
  // At 1920x1080 the height stays 1280 and the width grows to about 2276.
  float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // Narrower than the design: keep its width and grow taller.
  float height = std::max(h, w / aspect);
  return {height * aspect, height};
}

glm::vec2 UIRoot::LayoutSize() const {
  return LayoutSize(Input::ScreenWidth(), Input::ScreenHeight());
}

float UIRoot::PixelsPerUnit() const {
  int screenHeight = Input::ScreenHeight();
  return screenHeight > 0 ? static_cast<float>(screenHeight) / LayoutSize().y : 1.0f;
}

glm::vec2 UIRoot::ScreenToLayout(glm::vec2 screen) const {
  glm::vec2 size(Input::ScreenWidth(), Input::ScreenHeight());
  // Layout positions count from the screen's middle; without a screen size the layout size stands
  // in.
  if (size.x <= 0 || size.y <= 0) size = LayoutSize();
  return (screen - size * 0.5f) / PixelsPerUnit();
}

glm::vec2 UIRoot::LayoutToScreen(glm::vec2 layout) const {
  glm::vec2 size(Input::ScreenWidth(), Input::ScreenHeight());
  if (size.x <= 0 || size.y <= 0) size = LayoutSize();
  return layout * PixelsPerUnit() + size * 0.5f;
}

void UIRoot::UpdateScale() {
  float scale = kWorldHeight / LayoutSize().y;
  if (GetNode().LocalScale() != glm::vec3(scale)) GetNode().SetLocalScale(glm::vec3(scale));
}

void UIRoot::Draw() {
  UIAtlas::ReleaseUnused();
  UIAtlas::FitSheets();
  UpdateScale();
  drawList_->Update();
  if (Renderer::Started()) drawList_->Render();
}

}  // namespace brisvane
