#pragma once
// Two developer components for trying out widget events, key input and bundle names in a scene.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;

class Test : public Component {
 public:
  static void Describe(Class<Test>& c) {
    c.Action("OnClick", &Test::OnClick).Action("OnPress", &Test::OnPress);
  }
  void OnClick();
  // Called both when pressed and when released.
  void OnPress(bool isPressed);

 protected:
  // Key A shows that both calls of a hidden, non-virtual copy reach the base's.
  void OnFrame() override;
};

class TestBundle : public Component {
 public:
  static void Describe(Class<TestBundle>& c) { c.Field("obj", &TestBundle::obj); }
  Ref<Node> obj;

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
