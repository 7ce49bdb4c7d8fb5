/*
 * Turns the frame's touches and wheel into widget events. ProcessInput hit tests each touch
 * against the roots' draw lists, and the node found when a finger goes down gets that finger's
 * press, drag and release reports wherever it moves. Notify sends them to that node and the
 * generic handler, NotifyCatcher to an ancestor that catches drags. The state of the fingers is
 * shared, and the current touch is set before the reports so that handlers can read it.
 */
#include "engine/widgets/ui_camera.h"

#include <array>
#include <map>

#include "engine/scene/component_as.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_event_receiver.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

Ref<Node> UICamera::genericEventHandler;
float UICamera::dragThreshold = 10;

namespace {

struct State {
  std::map<int, UICamera::TouchState> fingers;
  UICamera::TouchState current;
  Ref<Node> lastHit;
  Ref<Node> hovered;  // under the pointer while no finger is down
  Event<Node*> anyClick;
};
State& S() {
  static State state;
  return state;
}

// A widget with neither the blocking flag nor an active receiver on its node lets touches through,
// and the hit test goes on to what lies behind it.
bool TakesTouches(Node& node, const UIWidget& widget) {
  if (widget.blocksTouches) return true;
  for (const auto& c : node.Components()) {
    auto* r = ComponentAs<UIEventReceiver>(c.get());
    if (r != nullptr && r->ActiveAndEnabled()) return true;
  }
  return false;
}

void Deliver(UIEventReceiver* r, Node* node, UIEventKind kind, glm::vec2 delta, float scroll) {
  Loop::Guard(node, "widget event", [&] {
    switch (kind) {
      case UIEventKind::Press: r->OnPress(true); break;
      case UIEventKind::Release: r->OnPress(false); break;
      case UIEventKind::Click: r->OnClick(); break;
      case UIEventKind::DragStart: r->OnDragStart(); break;
      case UIEventKind::Drag: r->OnDrag(delta); break;
      case UIEventKind::DragEnd: r->OnDragEnd(); break;
      case UIEventKind::HoverIn: r->OnHover(true); break;
      case UIEventKind::HoverOut: r->OnHover(false); break;
      case UIEventKind::Scroll: r->OnScroll(scroll); break;
    }
  });
}

void SendTo(Node* node, UIEventKind kind, glm::vec2 delta, float scroll) {
  if (node == nullptr) return;
  // Each ref is resolved only at its turn, since an earlier handler may have destroyed or disabled
  // a later receiver.
  std::vector<Ref<UIEventReceiver>> receivers = node->GetComponents<UIEventReceiver>();
  for (const Ref<UIEventReceiver>& ref : receivers) {
    UIEventReceiver* r = ref.Get();
    if (r == nullptr || !r->ActiveAndEnabled()) continue;
    Deliver(r, node, kind, delta, scroll);
  }
}

// The catcher that a touch on the node hands its drags to: none when a receiver of the node takes
// them itself.
Ref<UIEventReceiver> CatcherFor(Node* node) {
  if (node == nullptr) return {};
  for (const Ref<UIEventReceiver>& r : node->GetComponents<UIEventReceiver>())
    if (r->ActiveAndEnabled() && r->TakesDrags()) return {};
  // The walk starts at the parent and stops at the first active catcher, so of two nested catchers
  // the inner one gets the drags.
  for (Node* up = node->Parent(); up != nullptr; up = up->Parent())
    for (const Ref<UIEventReceiver>& r : up->GetComponents<UIEventReceiver>())
      if (r->ActiveAndEnabled() && r->CatchesDrags()) return r;
  return {};
}

// Sends a report to the touch's catcher as well, when it has one.
void NotifyCatcher(const UICamera::TouchState& f, UIEventKind kind, glm::vec2 delta = {},
                   float scroll = 0) {
  if (UIEventReceiver* r = f.dragCatcher.Get(); r != nullptr && r->ActiveAndEnabled())
    Deliver(r, &r->GetNode(), kind, delta, scroll);
}

// A clipping scroll view that takes touches anywhere in its region: the hit test's answer where
// none of its content is hit.
Node* RegionCatcher(UIPanel* panel, const UIRectangle& clip, glm::vec2 p) {
  if (panel == nullptr || !panel->Clips() || !clip.Contains(p)) return nullptr;
  auto view = panel->GetComponent<UIScrollView>();
  if (!view || !view->ActiveAndEnabled() || !view->dragAnywhere) return nullptr;
  return &panel->GetNode();
}

void Notify(const Ref<Node>& target, UIEventKind kind, glm::vec2 delta = {}, float scroll = 0) {
  Node* node = target.Get();
  if (node == nullptr) return;
  SendTo(node, kind, delta, scroll);
  if (Node* generic = UICamera::genericEventHandler.Get(); generic != nullptr && generic != node)
    SendTo(generic, kind, delta, scroll);
  if (kind == UIEventKind::Click) {
    Loop::Guard(node, "click listener", [&] { S().anyClick.Fire(node); });
  }
}

void Hover(Ref<Node>& hovered, const Ref<Node>& now) {
  if (hovered == now) return;
  // The new target is stored before either report goes out, so a handler that asks for another
  // hover change starts from the updated state.
  Ref<Node> old = hovered;
  hovered = now;
  Notify(old, UIEventKind::HoverOut);
  Notify(now, UIEventKind::HoverIn);
}

float PixelsPerUnit() {
  const auto& roots = UIRoot::List();
  return roots.empty() ? 1.0f : roots.front()->PixelsPerUnit();
}

}  // namespace

const UICamera::TouchState& UICamera::CurrentTouch() { return S().current; }
Ref<Node> UICamera::LastHit() { return S().lastHit; }
Event<Node*>& UICamera::OnAnyClick() { return S().anyClick; }

Ref<Node> UICamera::HitTest(glm::vec2 screen) {
  for (UIRoot* root : UIRoot::List()) {
    root->UpdateScale();
    root->DrawList().Collect();  // sees what changed since the last frame
  }
  return HitTestCollected(screen);
}

Ref<Node> UICamera::HitTestCollected(glm::vec2 screen) {
  const auto& roots = UIRoot::List();
  // Both loops run backwards because later entries lie in front: the first match is the answer.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    glm::vec2 p = (*root)->ScreenToLayout(screen);
    const auto& entries = (*root)->DrawList().Entries();
    // Entries of one panel lie together; leaving a scroll view's, its region may catch.
    UIPanel* open = nullptr;
    UIRectangle openClip;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
      if (e->panel != open) {
        // The region is tried only once the panel's own entries have all missed, and before any
        // panel behind it: a button in the view wins over the view, and the view over what it
        // covers.
        if (Node* area = RegionCatcher(open, openClip, p)) return Ref<Node>(area);
        open = e->panel;
        openClip = e->clip;
      }
      Node& node = e->widget->GetNode();
      if (!TakesTouches(node, *e->widget)) continue;
      if (e->clipped && !e->clip.Contains(p)) continue;
      // The point is taken into the widget's own space, so that a rotated or scaled widget is
      // still tested against a plain rectangle.
      glm::vec2 local(glm::inverse(e->toRoot) * glm::vec4(p, 0, 1));
      if (e->widget->LocalRect().Contains(local)) return Ref<Node>(&node);
    }
    // No change of panel follows the last entry, so the last panel's region is tried here.
    if (Node* area = RegionCatcher(open, openClip, p)) return Ref<Node>(area);
  }
  return {};
}

void UICamera::Reset() {
  S().fingers.clear();
  S().current = {};
  S().hovered = {};
}

void UICamera::ProcessInput() {
  State& s = S();
  float ppu = PixelsPerUnit();
  for (const Touch& touch : Input::Touches()) {
    TouchState& f = s.fingers[touch.fingerId];
    f.fingerId = touch.fingerId;
    f.position = touch.position;
    // Screen pixels become layout pixels: at 2 screen pixels a unit, a move of 30 pixels is a
    // delta of 15.
    f.delta = touch.deltaPosition / ppu;
    switch (touch.phase) {
      case TouchPhase::Began: {
        f = TouchState{touch.fingerId, touch.position};
        f.pressed = f.current = HitTest(touch.position);
        f.dragCatcher = CatcherFor(f.pressed.Get());
        s.lastHit = f.pressed;
        s.current = f;
        Hover(s.hovered, f.current);
        Notify(f.pressed, UIEventKind::Press);
        NotifyCatcher(f, UIEventKind::Press);
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        if (touch.phase == TouchPhase::Stationary && f.delta == glm::vec2(0)) break;
        f.totalDelta += f.delta;
        s.current = f;
        // What counts is the distance from the start, not the length of the path: with a threshold
        // of 10, moves of (6, 0) and (0, 8) sum to exactly 10 and do not start a drag yet. Once
        // started, it lasts until the touch ends, even if the finger comes back.
        if (f.pressed && !f.dragStarted && glm::length(f.totalDelta) > dragThreshold) {
          f.dragStarted = true;
          s.current = f;
          Notify(f.pressed, UIEventKind::DragStart);
          NotifyCatcher(f, UIEventKind::DragStart);
        }
        if (f.dragStarted) {
          Notify(f.pressed, UIEventKind::Drag, f.delta);
          NotifyCatcher(f, UIEventKind::Drag, f.delta);
        }
        Ref<Node> under = HitTest(touch.position);
        f.current = under;
        s.current = f;
        Hover(s.hovered, under);
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        f.current = HitTest(touch.position);
        s.current = f;
        Notify(f.pressed, UIEventKind::Release);
        NotifyCatcher(f, UIEventKind::Release);
        if (f.dragStarted) {
          Notify(f.pressed, UIEventKind::DragEnd);
          NotifyCatcher(f, UIEventKind::DragEnd);
        }
        // A click needs a touch that ended normally, never became a drag and lifted over the node
        // it pressed. A cancelled touch has still had its release and drag end above, so a pressed
        // button goes back to its resting colour.
        if (touch.phase == TouchPhase::Ended && !f.dragStarted && f.pressed &&
            f.current == f.pressed)
          Notify(f.pressed, UIEventKind::Click);
        Hover(s.hovered, {});
        s.fingers.erase(touch.fingerId);
        s.current = {};
        break;
      }
    }
  }
  if (float wheel = Input::Wheel(); wheel != 0) {
    Ref<Node> under = HitTest(Input::PointerPosition());
    Notify(under, UIEventKind::Scroll, {}, wheel);
    // The wheel belongs to no finger, so a temporary touch carries the catcher.
    UICamera::TouchState wheelTouch;
    wheelTouch.dragCatcher = CatcherFor(under.Get());
    NotifyCatcher(wheelTouch, UIEventKind::Scroll, {}, wheel);
  }
}

}  // namespace brisvane
