#pragma once
// A battle scene's layout as its author set it: the light and the seats where the players stand.
// Code reads it and never writes it.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class SceneInfo : public Component {
 public:
  static void Describe(Class<SceneInfo>& c);

  glm::vec3 dirlightPos{0};
  glm::vec3 dirlightEulerAngle{0};  // degrees
  float dirlightIntensity = 0.6f;
  // Seat 0 serves a stage; a match seats each player at the position the server gives.
  std::vector<glm::vec3> playerPos;
  std::vector<glm::vec3> playerEulerAngle;  // degrees
};

}  // namespace brisvane
