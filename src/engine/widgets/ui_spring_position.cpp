/*
 * Eases a node towards a target by a share of the remaining distance each frame, in world or
 * parent space. Begin reuses the node's spring if it has one, so a second call redirects the
 * motion under way.
 */
#include "engine/widgets/ui_spring_position.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace brisvane {

void SpringPosition::Describe(Class<SpringPosition>& c) {
  c.Field("target", &SpringPosition::target)
      .Field("strength", &SpringPosition::strength)
      .Field("worldSpace", &SpringPosition::worldSpace)
      .Field("onFinished", &SpringPosition::onFinished);
}

SpringPosition* SpringPosition::Begin(Node& node, glm::vec3 target, float strength) {
  auto existing = node.GetComponent<SpringPosition>();
  SpringPosition* spring = existing ? existing.Get() : node.AddComponent<SpringPosition>();
  // `worldSpace` is left alone, so a reused spring reads the new target in the space it was last
  // set to.
  spring->target = target;
  spring->strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void SpringPosition::OnFrame() {
  Node& node = GetNode();
  glm::vec3 at = worldSpace ? node.Position() : node.LocalPosition();
  glm::vec3 gap = target - at;
  bool arrived = glm::length(gap) < 0.5f;
  // Arrival assigns the target itself, so the node ends exactly there. Before that, a gap of 100
  // at strength 10 shrinks by about 18 in a 0.02 s frame.
  glm::vec3 next =
      arrived ? target : at + gap * (1 - std::exp(-strength * Time::UnscaledDeltaTime()));
  worldSpace ? node.SetPosition(next) : node.SetLocalPosition(next);
  if (!arrived) return;
  // Disabled before the reports, so a handler may start the next move with Begin.
  SetEnabled(false);
  finished.Fire(this);
  if (onFinished) onFinished.Invoke();
}

}  // namespace brisvane
