/*
 * Turns the movement of the arena strip into spin on the lock. SetInfo subscribes OnMove to the
 * list's panel, and each move pushes the body by the distance covered since lastPos.
 */
#include "game/panels/match_field/ui_match_field_display.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

namespace {
// In radians a second per unit of strip movement, so a single move of 300 units reaches kMaxPush.
constexpr float kPushPerUnit = 0.04f;
constexpr float kMaxPush = 12;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void UIMatchFieldDisplay::Describe(Class<UIMatchFieldDisplay>& c) {
  c.Bind("rigidbodyLock", &UIMatchFieldDisplay::rigidbodyLock, "Mount/Lock")
      .Bind("lockMount", &UIMatchFieldDisplay::lockMount, "Mount")
      .Bind("camLock", &UIMatchFieldDisplay::camLock, "Camera Lock");
}

void UIMatchFieldDisplay::OnCreated() { camLock->depth = -2; }

void UIMatchFieldDisplay::OnDestroyed() {
  // The panel can outlive this display and must not keep calling it.
  if (followed_) followed_->onClipMove.Remove(this, &UIMatchFieldDisplay::OnMove);
}

void UIMatchFieldDisplay::SetInfo(UIScrollView* scrollView) {
  if (scrollView == nullptr) return;
  // Unsubscribing first keeps a second call from doubling every push.
  if (followed_) followed_->onClipMove.Remove(this, &UIMatchFieldDisplay::OnMove);
  m_uiScrollView = scrollView;
  followed_ = scrollView->Panel();
  if (followed_) followed_->onClipMove.Add(this, &UIMatchFieldDisplay::OnMove);
  lastPos = scrollView->ScrollPosition();
}

void UIMatchFieldDisplay::OnMove(UIPanel* /*panel*/) {
  if (!m_uiScrollView) return;
  const glm::vec3 now = m_uiScrollView->ScrollPosition();
  const bool horizontal = m_uiScrollView->movement == UIScrollMovement::Horizontal;
  // A strip going from 0 to -50 gives 50 * 0.04, a push of +2.
  SetCardLockScroll(horizontal ? (lastPos.x - now.x) * kPushPerUnit
                               : (lastPos.y - now.y) * kPushPerUnit);
  lastPos = now;
}

void UIMatchFieldDisplay::SetCardLockScroll(float delta) {
  if (!rigidbodyLock) return;
  delta = std::clamp(delta, -kMaxPush, kMaxPush);
  // A push in radians a second about the up axis; the body spins in degrees.
  rigidbodyLock->angularVelocity += glm::vec3(0, delta * kDegreesPerRadian, 0);
}

}  // namespace brisvane
