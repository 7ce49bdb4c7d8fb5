#pragma once
// The top of a widget tree. It scales its node so that the screen's layout height (1280, or more
// on screens narrower than 9:16, where the layout keeps its 720 width) is two world units, and it
// draws every widget under it after the scene's cameras, with an orthographic view of its own.

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UIDrawList;

class UIRoot : public Component {
 public:
  static void Describe(Class<UIRoot>& c);
  UIRoot();
  ~UIRoot() override;

  // The roots of the scenes, in creation order.
  static const std::vector<UIRoot*>& List();
  // World units across the layout's height.
  static constexpr float kWorldHeight = 2;

  // Layout pixels for a screen of width x height pixels.
  static glm::vec2 LayoutSize(int screenWidth, int screenHeight);
  glm::vec2 LayoutSize() const;
  // Screen pixels per layout pixel: labels rasterise at this scale to stay sharp.
  float PixelsPerUnit() const;
  // A screen position (pixels, y up, from the game area's bottom left) in the root's space.
  glm::vec2 ScreenToLayout(glm::vec2 screen) const;
  glm::vec2 LayoutToScreen(glm::vec2 layout) const;

  // Applies the scale for the current screen; the draw and touch steps call it.
  void UpdateScale();
  UIDrawList& DrawList() { return *drawList_; }
  // Draws every widget under this root (the Draw step calls it for each root).
  void Draw();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::unique_ptr<UIDrawList> drawList_;
};

}  // namespace brisvane
