#pragma once
// Carriers built from node trees as their templates are, and posed over frames on the fake clocks.

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"

namespace brisvane::testing {

class CarrierFixture : public SceneTest {
 protected:
  // Nodes named by slash-separated paths under a root "Carrier", made in the order given.
  Node* Tree(std::initializer_list<std::string> paths) {
    Node* root = NewNode("Carrier");
    for (const std::string& path : paths) {
      Node* parent = root;
      size_t start = 0;
      while (true) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash - start);
        Ref<Node> found = parent->Find(name);
        parent = found ? found.Get() : NewNode(name, parent);
        if (slash == std::string::npos) break;
        start = slash + 1;
      }
    }
    return root;
  }
  Node* At(Node* root, std::string_view path) { return root->Find(path).Get(); }
  // Runs frames of `step` seconds up to t seconds after the first call.
  void RunTo(float seconds, float step = 0.01f) {
    while (elapsed_ + step / 2 < seconds) {
      Frames(1, step);
      elapsed_ += step;
    }
  }
  // The turn about z in degrees, in (-180, 180].
  static float AboutZ(const Node* node) {
    glm::quat q = node->LocalRotation();
    float degrees = glm::degrees(2 * std::atan2(q.z, q.w));
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
  }
  // The turn about y in degrees, in [0, 360).
  static float Yaw(const Node* node) {
    glm::vec3 f = node->Rotation() * glm::vec3(0, 0, 1);
    float degrees = glm::degrees(std::atan2(f.x, f.z));
    return degrees < 0 ? degrees + 360 : degrees;
  }
  // Same angle, whatever turn it was reached by.
  static float AngleGap(float a, float b) {
    float gap = std::fmod(std::fabs(a - b), 360.0f);
    return gap > 180 ? 360 - gap : gap;
  }

 private:
  float elapsed_ = 0;
};

}  // namespace brisvane::testing
