#pragma once
// The base of every drawn widget: a rectangle of `width` x `height` layout pixels placed on its
// node by its pivot, a depth among its panel's widgets, and a colour whose alpha also fades the
// widgets below it. It may be anchored to the sides of another widget or of the screen. Subclasses
// fill geometry in the widget's own space only when something they draw has changed; the draw
// list batches it with its neighbours.

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_geometry.h"

namespace brisvane {

class Texture;
class Material;
class UIPanel;

BRISVANE_ENUM(UIPivot, TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5,
              BottomLeft = 6, Bottom = 7, BottomRight = 8)

// Where a pivot sits in a box: 0 to 1 along each axis, x from the left and y from the bottom.
inline glm::vec2 PivotOffsetOf(UIPivot pivot) {
  int index = static_cast<int>(pivot);
  return {static_cast<float>(index % 3) * 0.5f, 1 - static_cast<float>(index / 3) * 0.5f};
}

// One side of an anchor: a fraction of the target's extent on that axis (0 its left or bottom
// side, 1 its right or top) plus layout pixels.
struct UIAnchorSide {
  float relative = 0;
  float absolute = 0;
  static void Describe(Class<UIAnchorSide>& c) {
    c.Field("relative", &UIAnchorSide::relative).Field("absolute", &UIAnchorSide::absolute);
  }
};

// A rectangle in some node's space.
struct UIRectangle {
  glm::vec2 min{0}, max{0};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// Four anchor sides. Their rectangle is cut from the target's (a node's widget or panel, or with
// no target the screen of `from`'s widget root), in the space of the node `in` (the world's with
// none); none while there is no such target, or while `in` is scaled flat and has no space.
struct UIAnchors {
  UIAnchorSide left, right{1, 0}, bottom, top{1, 0};
  std::optional<UIRectangle> RectIn(const Node* in, const Component& from, Node* target) const;
};

class UIWidget : public Component {
 public:
  static void Describe(Class<UIWidget>& c);

  int Depth() const { return depth; }
  void SetDepth(int value);
  int Width() const { return width; }
  int Height() const { return height; }
  void SetWidth(int value) { SetDimensions(value, height); }
  void SetHeight(int value) { SetDimensions(width, value); }
  void SetDimensions(int w, int h);
  UIPivot Pivot() const { return pivot; }
  void SetPivot(UIPivot value);
  glm::vec2 PivotOffset() const;  // 0 to 1 along each axis
  Color GetColor() const { return color; }
  void SetColor(Color value);
  float Alpha() const { return color.a; }
  void SetAlpha(float value);

  // The rectangle in the node's space.
  UIRectangle LocalRect() const;
  // Its four corners in world space: bottom left, top left, top right, bottom right.
  void WorldCorners(glm::vec3 out[4]) const;
  // The panel this widget draws in: the nearest upwards.
  UIPanel* Panel() const;

  // What it is drawn with; widgets with the same texture and material batch together.
  virtual std::shared_ptr<Texture> DrawTexture() const;
  virtual const std::shared_ptr<Material>& DrawMaterial() const { return material; }
  std::shared_ptr<Material> material;  // replaces the plain one, e.g. for grey buttons

  // Geometry in the node's space, refilled after MarkChanged. Version grows with every refill.
  const UIGeometry& Geometry();
  uint64_t GeometryVersion() const { return geometryVersion_; }
  // Something drawn changed: refill before the next draw.
  void MarkChanged() { changed_ = true; }
  // Sizes itself to its content where that means something (a sprite's native size).
  virtual void MakePixelPerfect() {}
  // Called by the draw list before it reads the geometry, to notice outside changes.
  virtual void OnBeforeDraw() {}
  // A widget drawn next to another: in that one's panel and depth, just above it (side 1) or just
  // below it (side -1), wherever it sits in the tree. None for a widget drawn in its own place.
  virtual const UIWidget* DrawnBeside(int& /*side*/) const { return nullptr; }

  // Anchors: when `anchorTarget` is set (or `anchorToScreen`), the sides follow the target's.
  Ref<Node> anchorTarget;
  bool anchorToScreen = false;
  UIAnchorSide leftAnchor, rightAnchor{1, 0}, bottomAnchor, topAnchor{1, 0};
  bool IsAnchored() const { return anchorToScreen || static_cast<bool>(anchorTarget); }
  // Moves and sizes the widget to its anchors; the draw list calls it before each draw.
  void UpdateAnchors();

  // Whether the hit test may stop here with no event receiver on the node (backdrops that swallow
  // touches).
  bool blocksTouches = false;

 protected:
  // Fills the geometry in the node's space with the widget's colour (final alpha is applied by
  // the draw list).
  virtual void OnFill(UIGeometry& geometry) = 0;
  void OnEnabled() override;

  int depth = 0;
  int width = 100, height = 100;
  UIPivot pivot = UIPivot::Center;
  Color color = Color::White();

 private:
  UIGeometry geometry_;
  uint64_t geometryVersion_ = 0;
  bool changed_ = true;
};

}  // namespace brisvane
