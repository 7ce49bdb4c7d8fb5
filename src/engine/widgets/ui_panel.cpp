/*
 * Works out what a panel shows: its combined alpha, its clip region, and whether a world point
 * falls inside. The region is stored as a centre and size, with the scroll offset held apart;
 * FinalClipRegion adds the two, ClipRect turns the sum into corners, and WorldCorners and
 * IsVisible build on that. UpdateClipAnchors goes the other way, from the rectangle that should
 * show back to the base region.
 */
#include "engine/widgets/ui_panel.h"

#include "engine/scene/component_as.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"

namespace brisvane {

void UIPanel::Describe(Class<UIPanel>& c) {
  c.Field("depth", &UIPanel::depth)
      .Field("alpha", &UIPanel::alpha)
      .Field("clipping", &UIPanel::clipping)
      .Field("baseClipRegion", &UIPanel::baseClipRegion)
      .Field("clipOffset", &UIPanel::clipOffset)
      .Field("clipSoftness", &UIPanel::clipSoftness)
      .Field("clipAnchorTarget", &UIPanel::clipAnchorTarget)
      .Field("clipAnchorToScreen", &UIPanel::clipAnchorToScreen)
      .Field("clipLeftAnchor", &UIPanel::clipLeftAnchor)
      .Field("clipRightAnchor", &UIPanel::clipRightAnchor)
      .Field("clipBottomAnchor", &UIPanel::clipBottomAnchor)
      .Field("clipTopAnchor", &UIPanel::clipTopAnchor)
      .Field("widgetsAreStatic", &UIPanel::widgetsAreStatic);
}

UIPanel* UIPanel::ParentPanel() const {
  // The search begins at the parent node, so a panel does not find itself.
  Node* parent = GetNode().Parent();
  return parent != nullptr ? parent->GetComponentInParent<UIPanel>(true).Get() : nullptr;
}

float UIPanel::FinalAlpha() const {
  const UIPanel* parent = ParentPanel();
  return alpha * (parent != nullptr ? parent->FinalAlpha() : 1.0f);
}

glm::vec4 UIPanel::FinalClipRegion() const {
  return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
          baseClipRegion.w};
}

void UIPanel::SetClipOffset(glm::vec2 offset) {
  if (offset == clipOffset) return;
  clipOffset = offset;
  // Fired after the offset is stored, so a listener that reads ClipRect or WorldCorners gets the
  // new region.
  onClipMove.Fire(this);
}

void UIPanel::UpdateClipAnchors() {
  if (!ClipIsAnchored()) return;
  const UIAnchors anchors{clipLeftAnchor, clipRightAnchor, clipBottomAnchor, clipTopAnchor};
  const std::optional<UIRectangle> shown =
      anchors.RectIn(&GetNode(), *this, clipAnchorTarget.Get());
  if (!shown) return;
  // The base region is what shows before the offset.
  const glm::vec2 center = shown->Center() - clipOffset, size = shown->Size();
  // With a shown centre at 50 and an offset of 20 the base centre becomes 30, and FinalClipRegion
  // adds the 20 back.
  baseClipRegion = {center.x, center.y, size.x, size.y};
}

glm::vec2 UIPanel::GetViewSize() const {
  if (Clips()) return {baseClipRegion.z, baseClipRegion.w};
  const UIRoot* root = ComponentInParent<UIRoot>(GetNode());
  return root != nullptr ? root->LayoutSize() : glm::vec2(720, 1280);
}

UIRectangle UIPanel::ClipRect() const {
  if (Clips()) {
    glm::vec4 r = FinalClipRegion();
    glm::vec2 half(r.z * 0.5f, r.w * 0.5f);
    return {glm::vec2(r.x, r.y) - half, glm::vec2(r.x, r.y) + half};
  }
  // A panel that does not clip ignores its offset and counts as a screen-sized region centred on
  // its node.
  glm::vec2 half = GetViewSize() * 0.5f;
  return {-half, half};
}

void UIPanel::WorldCorners(glm::vec3 out[4]) const {
  UIRectangle r = ClipRect();
  const glm::vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
  for (int i = 0; i < 4; ++i) out[i] = GetNode().TransformPoint({corners[i], 0});
}

bool UIPanel::IsVisible(glm::vec3 worldPoint) const {
  for (const UIPanel* p = this; p != nullptr; p = p->ParentPanel()) {
    // A panel that does not clip hides nothing itself, but the walk goes on, as one further up may
    // still cut the point off.
    if (!p->Clips()) continue;
    glm::vec3 local = p->GetNode().InverseTransformPoint(worldPoint);
    if (!p->ClipRect().Contains(local)) return false;
  }
  return true;
}

}  // namespace brisvane
