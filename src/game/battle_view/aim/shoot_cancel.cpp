/*
 * Keeps the cancel button's rectangle in the same frame as the aiming finger and passes both ways
 * of cancelling, a click and a finger inside the rectangle, to UIPlay::OnClickCancel. The
 * rectangle is a snapshot: Init takes it once, and RefreshArea must be called again after the
 * layout or the window changes. Until SetUIPlay has supplied a panel, cancelling does nothing.
 */
#include "game/battle_view/aim/shoot_cancel.h"

#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_widget.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/ui/button_base.h"

namespace brisvane {
namespace {
constexpr float kStandardAspect = 0.5625f;  // 720 over 1280
}  // namespace

void ShootCancel::Describe(Class<ShootCancel>& c) {
  c.Field("AreaFirstPosition", &ShootCancel::AreaFirstPosition)
      .Field("AreaSecondPosition", &ShootCancel::AreaSecondPosition)
      .Field("uiPlay", &ShootCancel::uiPlay);
}

void ShootCancel::Init() {
  RefreshArea();
  ButtonBase::SetClickEvent(&GetNode(), this, &ShootCancel::OnClickCancel,
                            ButtonBase::TweenType::TweenScale);
}

void ShootCancel::RefreshArea() { CalAreaPosition(GetNode().GetComponent<UIWidget>().Get()); }

void ShootCancel::SetUIPlay(UIPlay* play) { uiPlay = play; }

void ShootCancel::UpdateTouchPos(glm::vec2 touchPos) {
  // Relies on AreaFirstPosition being the smaller corner on both axes. There is no memory of
  // earlier touches, so a finger resting inside cancels again on every call.
  if (touchPos.x < AreaFirstPosition.x || touchPos.x > AreaSecondPosition.x) return;
  if (touchPos.y < AreaFirstPosition.y || touchPos.y > AreaSecondPosition.y) return;
  if (uiPlay) uiPlay->OnClickCancel(nullptr);
}

void ShootCancel::OnClickCancel(ButtonBase* button) {
  (void)button;
  if (uiPlay) uiPlay->OnClickCancel(nullptr);
}

// Measures the button in root units, then converts its two corners to the touch frame. A null
// widget leaves the previous area in place.
void ShootCancel::CalAreaPosition(UIWidget* widget) {
  if (widget == nullptr) return;
  const std::vector<UIRoot*>& roots = UIRoot::List();
  UIRoot* root = roots.empty() ? nullptr : roots.front();
  // Anchors move their nodes only when drawn: place the button's ancestors first, top down.
  std::vector<Node*> chain;
  for (Node* n = &widget->GetNode(); n != nullptr; n = n->Parent()) chain.push_back(n);
  // The corners and the inverse transform below both depend on the root's scale, so it is brought
  // up to date before anything is measured.
  if (root != nullptr) root->UpdateScale();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (Ref<UIWidget> anchored = (*it)->GetComponent<UIWidget>();
        anchored && anchored->IsAnchored())
      anchored->UpdateAnchors();
  }
  glm::vec3 corners[4];
  widget->WorldCorners(corners);
  // Opposite corners average to the centre, wherever the widget's pivot lies.
  glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  if (root != nullptr) centre = root->GetNode().InverseTransformPoint(centre);
  // Width and height are the widget's own units, used here as root units; this holds only while no
  // node between the root and the button is scaled.
  const glm::vec2 half(widget->Width() * 0.5f, widget->Height() * 0.5f);
  const glm::vec2 lo = glm::vec2(centre) - half, hi = glm::vec2(centre) + half;
  const int width = Input::ScreenWidth(), height = Input::ScreenHeight();
  if (root != nullptr && width > 0 && height > 0) {
    // Through the screen, as the finger is measured: right on tall screens too, where the layout
    // keeps its width and grows in height.
    AreaFirstPosition =
        glm::vec2(GestureRecognitionShoot::StandardPos(root->LayoutToScreen(lo), width, height));
    AreaSecondPosition =
        glm::vec2(GestureRecognitionShoot::StandardPos(root->LayoutToScreen(hi), width, height));
    return;
  }
  AreaFirstPosition = StandardPosition(lo);
  AreaSecondPosition = StandardPosition(hi);
}

glm::vec2 ShootCancel::StandardPosition(glm::vec2 oldPosition) {
  const int height = Input::ScreenHeight();
  const float aspect = height > 0
                           ? static_cast<float>(Input::ScreenWidth()) / static_cast<float>(height)
                           : kStandardAspect;
  return StandardPosition(oldPosition, aspect);
}

glm::vec2 ShootCancel::StandardPosition(glm::vec2 oldPosition, float aspect) {
  if (aspect <= 0) return oldPosition;
  // Only x depends on the window's shape. At an aspect of 0.75, x = 100 becomes 100 * 0.5625 /
  // 0.75 = 75; at 0.5625 it is unchanged.
  return {oldPosition.x * kStandardAspect / aspect, oldPosition.y};
}

}  // namespace brisvane
