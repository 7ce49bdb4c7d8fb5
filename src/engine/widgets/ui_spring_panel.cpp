/*
 * Eases a panel node towards a target a fraction of the gap per frame, shifting the panel's clip
 * offset against it so that the content moves and the clipped window stays put. Begin aims and
 * enables the component; OnFrame switches it off again on arrival.
 */
#include "engine/widgets/ui_spring_panel.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

void SpringPanel::Describe(Class<SpringPanel>& c) {
  c.Field("target", &SpringPanel::target).Field("strength", &SpringPanel::strength);
}

SpringPanel* SpringPanel::Begin(Node& panelNode, glm::vec3 target, float strength) {
  auto existing = panelNode.GetComponent<SpringPanel>();
  SpringPanel* spring = existing ? existing.Get() : panelNode.AddComponent<SpringPanel>();
  // The scroll view's own fling or spring would fight this one.
  if (auto view = panelNode.GetComponent<UIScrollView>()) view->StopMoving();
  spring->target = target;
  spring->strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void SpringPanel::OnFrame() {
  Node& node = GetNode();
  glm::vec3 at = node.LocalPosition();
  glm::vec3 gap = target - at;
  bool arrived = glm::length(gap) < 0.5f;
  // The exponential makes the pace independent of frame rate: at strength 10, a 0.1 s frame covers
  // 1 - e^-1, about 63% of the gap. It would never quite close the gap, so the last half unit is
  // taken whole.
  glm::vec3 step = arrived ? gap : gap * (1 - std::exp(-strength * Time::UnscaledDeltaTime()));
  node.SetLocalPosition(at + step);
  if (auto panel = node.GetComponent<UIPanel>())
    panel->SetClipOffset(panel->ClipOffset() - glm::vec2(step));
  if (!arrived) return;
  // Disabled before firing, so a handler that calls Begin again leaves the spring running.
  SetEnabled(false);
  onFinished.Fire();
}

}  // namespace brisvane
