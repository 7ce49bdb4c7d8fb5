#pragma once
// Vertices that a widget fills in its own space (layout pixels, y up) and the quad helpers every
// widget shares. The draw list moves them into the root's space and batches them.

#include <glm/glm.hpp>
#include <vector>

namespace brisvane {

struct UIVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  glm::vec4 color{1};
};

struct UIGeometry {
  std::vector<UIVertex> vertices;  // four a quad: bottom left, top left, top right, bottom right

  void Clear() { vertices.clear(); }
  bool Empty() const { return vertices.empty(); }
  // A rectangle from min to max with uv from uvMin to uvMax.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
  }
};

}  // namespace brisvane
