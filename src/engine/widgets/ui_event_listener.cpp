/*
 * Returns the listener a node already has, or adds one, so repeated calls share the same
 * component.
 */
#include "engine/widgets/ui_event_listener.h"

#include "engine/scene/node.h"

namespace brisvane {

void UIEventListener::Describe(Class<UIEventListener>& /*c*/) {}

UIEventListener* UIEventListener::Get(Node& node) {
  if (auto listener = node.GetComponent<UIEventListener>()) return listener.Get();
  return node.AddComponent<UIEventListener>();
}

}  // namespace brisvane
