#pragma once
// A group of widgets drawn and touched together: panels draw in order of depth, and their widgets
// in order of widget depth inside them. Its alpha multiplies that of every panel and widget under
// it. A clipping panel shows and takes touches only inside its clip region, which scroll views
// move through the clip offset, and whose sides may be anchored as a widget's are.

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

BRISVANE_ENUM(UIClipping, None = 0, SoftClip = 1)

class UIPanel : public Component {
 public:
  static void Describe(Class<UIPanel>& c);

  int Depth() const { return depth; }
  void SetDepth(int value) { depth = value; }
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = glm::clamp(value, 0.0f, 1.0f); }
  // Its alpha times that of every panel above it.
  float FinalAlpha() const;
  UIPanel* ParentPanel() const;

  UIClipping Clipping() const { return clipping; }
  void SetClipping(UIClipping value) { clipping = value; }
  bool Clips() const { return clipping != UIClipping::None; }
  // The region (centre x, y, width, height) in the node's space, before the clip offset.
  glm::vec4 BaseClipRegion() const { return baseClipRegion; }
  void SetBaseClipRegion(glm::vec4 region) { baseClipRegion = region; }
  // The region with the offset applied: what shows.
  glm::vec4 FinalClipRegion() const;
  glm::vec2 ClipOffset() const { return clipOffset; }
  // Moves what the region shows; fires onClipMove.
  void SetClipOffset(glm::vec2 offset);
  // Layout pixels over which widgets fade out towards the region's edges.
  glm::vec2 ClipSoftness() const { return clipSoftness; }
  void SetClipSoftness(glm::vec2 softness) { clipSoftness = glm::max(softness, glm::vec2(0)); }
  // The size of the clip region, or of the screen for a panel that does not clip.
  glm::vec2 GetViewSize() const;
  // The shown region in the node's space.
  UIRectangle ClipRect() const;
  // Its corners in world space: bottom left, top left, top right, bottom right.
  void WorldCorners(glm::vec3 out[4]) const;
  // Whether a world point lies in the shown region of this panel and every clipping one above.
  bool IsVisible(glm::vec3 worldPoint) const;

  // Clip anchors: when `clipAnchorTarget` is set (or `clipAnchorToScreen`), the shown region's
  // sides follow the target's, wherever the clip offset has moved the content.
  Ref<Node> clipAnchorTarget;
  bool clipAnchorToScreen = false;
  UIAnchorSide clipLeftAnchor, clipRightAnchor{1, 0}, clipBottomAnchor, clipTopAnchor{1, 0};
  bool ClipIsAnchored() const { return clipAnchorToScreen || static_cast<bool>(clipAnchorTarget); }
  // Fits the region to its anchors; the draw list calls it before each draw.
  void UpdateClipAnchors();

  Event<UIPanel*> onClipMove;
  // A promise that nothing under it moves: the draw list skips checking poses.
  bool widgetsAreStatic = false;

 private:
  int depth = 0;
  float alpha = 1;
  UIClipping clipping = UIClipping::None;
  glm::vec4 baseClipRegion{0, 0, 300, 200};
  glm::vec2 clipOffset{0};
  glm::vec2 clipSoftness{0};
};

}  // namespace brisvane
