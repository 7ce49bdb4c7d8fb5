#pragma once
// A flat quad of length by width in its node's mesh, facing -z, for a logo or a mini map.

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class LogoMain : public Component {
 public:
  static void Describe(Class<LogoMain>& c) {
    c.Field("length", &LogoMain::length).Field("width", &LogoMain::width);
  }
  float length = 100;
  float width = 100;
  void InitMaterial() {}

 protected:
  void OnCreated() override;
};

}  // namespace brisvane
