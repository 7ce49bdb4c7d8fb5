#pragma once
// Throws from its first frame's OnStarted, for the tests of what the driver makes of a throw that
// the frame loop catches.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane::showroom {

class Thrower : public Component {
 public:
  static void Describe(Class<Thrower>&) {}

 protected:
  void OnStarted() override;
};

}  // namespace brisvane::showroom
