#pragma once
// Lets code listen to one object's touch reports without a component of its own:
// UIEventListener::Get(node)->onClick.Add(this, &Panel::OnOkClick). Each event passes the object.

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UIEventListener : public UIEventReceiver {
 public:
  static void Describe(Class<UIEventListener>& c);
  // The node's listener, added when it has none.
  static UIEventListener* Get(Node& node);

  Event<Node*, bool> onPress;
  Event<Node*> onClick, onDragStart, onDragEnd;
  Event<Node*, glm::vec2> onDrag;
  Event<Node*, bool> onHover;
  Event<Node*, float> onScroll;
  // Its drags also move the nearest scroll view above: a button's listener only reports them.
  bool passesDrags = false;

  void OnPress(bool pressed) override { onPress.Fire(&GetNode(), pressed); }
  void OnClick() override { onClick.Fire(&GetNode()); }
  void OnDragStart() override { onDragStart.Fire(&GetNode()); }
  void OnDrag(glm::vec2 delta) override { onDrag.Fire(&GetNode(), delta); }
  void OnDragEnd() override { onDragEnd.Fire(&GetNode()); }
  void OnHover(bool over) override { onHover.Fire(&GetNode(), over); }
  void OnScroll(float delta) override { onScroll.Fire(&GetNode(), delta); }
  bool TakesDrags() const override {
    return !passesDrags &&
           (!onDrag.Empty() || !onDragStart.Empty() || !onDragEnd.Empty() || !onScroll.Empty());
  }
};

}  // namespace brisvane
