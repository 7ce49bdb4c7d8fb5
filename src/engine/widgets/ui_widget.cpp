/*
 * Keeps a widget's size, pivot and colour, and caches the geometry its subclass fills from them.
 * Setters that alter the picture mark it changed, and the next Geometry call refills once however
 * many changes came before. Anchoring works backwards from a target: UIAnchors::RectIn cuts a
 * rectangle in the parent's space, and UpdateAnchors derives the size and node position that make
 * LocalRect cover it.
 */
#include "engine/widgets/ui_widget.h"

#include "engine/core/log.h"
#include "engine/render/assets/resource_fields.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/component_as.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

void UIWidget::Describe(Class<UIWidget>& c) {
  c.Field("depth", &UIWidget::depth)
      .Field("width", &UIWidget::width)
      .Field("height", &UIWidget::height)
      .Field("pivot", &UIWidget::pivot)
      .Field("color", &UIWidget::color)
      .Field("anchorTarget", &UIWidget::anchorTarget)
      .Field("anchorToScreen", &UIWidget::anchorToScreen)
      .Field("leftAnchor", &UIWidget::leftAnchor)
      .Field("rightAnchor", &UIWidget::rightAnchor)
      .Field("bottomAnchor", &UIWidget::bottomAnchor)
      .Field("topAnchor", &UIWidget::topAnchor)
      .Field("blocksTouches", &UIWidget::blocksTouches)
      .Field("material", &UIWidget::material);
}

void UIWidget::OnEnabled() {
  changed_ = true;
  if (GetNode().GetComponents<UIWidget>().size() > 1)
    Log::Error("'{}' has more than one widget; only its first is drawn", GetNode().Path());
}

// Asks for no refill, unlike the setters below: depth is an order among widgets, not part of the
// shape.
void UIWidget::SetDepth(int value) { depth = value; }

void UIWidget::SetDimensions(int w, int h) {
  // Negative sizes become 0, which also covers anchors whose sides have crossed.
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == width && h == height) return;
  width = w;
  height = h;
  MarkChanged();
}

void UIWidget::SetPivot(UIPivot value) {
  if (value == pivot) return;
  pivot = value;
  MarkChanged();
}

glm::vec2 UIWidget::PivotOffset() const { return PivotOffsetOf(pivot); }

void UIWidget::SetColor(Color value) {
  if (value == color) return;
  color = value;
  MarkChanged();
}

void UIWidget::SetAlpha(float value) {
  Color c = color;
  c.a = glm::clamp(value, 0.0f, 1.0f);
  // SetColor does the comparison, so a fade that has reached its end stops causing refills.
  SetColor(c);
}

UIRectangle UIWidget::LocalRect() const {
  glm::vec2 size(width, height);
  // The node's origin sits at the pivot: a 100 x 40 widget spans (-50, -20) to (50, 20) when
  // centred, and (0, -40) to (100, 0) with a TopLeft pivot.
  glm::vec2 min = -PivotOffset() * size;
  return {min, min + size};
}

void UIWidget::WorldCorners(glm::vec3 out[4]) const {
  UIRectangle r = LocalRect();
  const glm::vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  for (int i = 0; i < 4; ++i) out[i] = GetNode().TransformPoint({corners[i], 0});
}

UIPanel* UIWidget::Panel() const { return GetComponentInParent<UIPanel>(true).Get(); }

std::shared_ptr<Texture> UIWidget::DrawTexture() const { return Texture::White(); }

const UIGeometry& UIWidget::Geometry() {
  if (changed_) {
    // Cleared before OnFill, so a MarkChanged made during the fill survives and causes another
    // refill.
    changed_ = false;
    geometry_.Clear();
    OnFill(geometry_);
    ++geometryVersion_;
  }
  return geometry_;
}

std::optional<UIRectangle> UIAnchors::RectIn(const Node* in, const Component& from,
                                             Node* target) const {
  // The target's rectangle as four corners in world space.
  glm::vec3 corners[4];
  if (target != nullptr) {
    // A node carrying both a widget and a panel is measured by its widget.
    if (UIWidget* widget = ComponentOn<UIWidget>(*target)) {
      widget->WorldCorners(corners);
    } else if (UIPanel* panel = ComponentOn<UIPanel>(*target)) {
      panel->WorldCorners(corners);
    } else {
      return std::nullopt;
    }
  } else {
    const UIRoot* root = ComponentInParent<UIRoot>(from.GetNode());
    if (root == nullptr) return std::nullopt;
    glm::vec2 half = root->LayoutSize() * 0.5f;
    Node& rootNode = root->GetNode();
    // The screen is centred on the root's node. Only corners 0 and 2 are set, as only those two
    // are read below.
    corners[0] = rootNode.TransformPoint({-half.x, -half.y, 0});
    corners[2] = rootNode.TransformPoint({half.x, half.y, 0});
  }
  glm::vec3 lo = corners[0], hi = corners[2];
  if (in != nullptr) {
    const glm::mat4 toWorld = in->LocalToWorld();
    // The determinant of the x-y part is 0 when a parent is scaled to nothing on either axis;
    // there is then no inverse to map through.
    if (toWorld[0][0] * toWorld[1][1] - toWorld[0][1] * toWorld[1][0] == 0) return std::nullopt;
    lo = in->InverseTransformPoint(lo);
    hi = in->InverseTransformPoint(hi);
  }
  auto at = [&](const UIAnchorSide& side, int axis) {
    // With a target from -50 to 50, relative 1 and absolute -10 put the side at -50 + 100 - 10 =
    // 40.
    return lo[axis] + side.relative * (hi[axis] - lo[axis]) + side.absolute;
  };
  return UIRectangle{{at(left, 0), at(bottom, 1)}, {at(right, 0), at(top, 1)}};
}

void UIWidget::UpdateAnchors() {
  if (!IsAnchored()) return;
  Node& node = GetNode();
  // In the space of the node's parent.
  std::optional<UIRectangle> rect =
      UIAnchors{leftAnchor, rightAnchor, bottomAnchor, topAnchor}.RectIn(node.Parent(), *this,
                                                                         anchorTarget.Get());
  // Without a rectangle the widget keeps its last size and place.
  if (!rect) return;
  const glm::vec2 size = rect->Size();
  SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
  // The node goes where the pivot falls in the rectangle: for (10, 0) to (110, 40), a centred
  // pivot lands on (60, 20).
  glm::vec2 pivotAt = rect->min + PivotOffset() * size;
  glm::vec3 position = node.LocalPosition();
  // Written only on a difference, since this runs before each draw; z is kept.
  if (position.x != pivotAt.x || position.y != pivotAt.y)
    node.SetLocalPosition({pivotAt, position.z});
}

}  // namespace brisvane
