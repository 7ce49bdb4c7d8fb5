#pragma once
// Pose helpers that the battle's moving things share.

#include <glm/glm.hpp>

namespace brisvane {

class Node;

// Turns the node by the shortest turn so that its up axis points along `up`; a zero `up` leaves
// it as it is.
void TurnUpTo(Node& node, glm::vec3 up);

}  // namespace brisvane
