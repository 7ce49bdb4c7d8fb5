#pragma once
// A scene with a widget root on a 720 x 1280 screen, plain rectangles to touch, and a receiver that
// notes every report it gets as "<node>.<report>".

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/paths.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_event_receiver.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane::testing {

class Recorder : public UIEventReceiver {
 public:
  void OnPress(bool pressed) override { Note(pressed ? "Press" : "Release"); }
  void OnClick() override { Note("Click"); }
  void OnDragStart() override { Note("DragStart"); }
  void OnDrag(glm::vec2) override { Note("Drag"); }
  void OnDragEnd() override { Note("DragEnd"); }
  void OnHover(bool over) override { Note(over ? "HoverIn" : "HoverOut"); }
  void OnScroll(float) override { Note("Scroll"); }
  std::string prefix;

 private:
  void Note(const char* what) {
    testing::Note((prefix.empty() ? GetNode().Name() : prefix) + "." + what);
  }
};

class WidgetTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Atlases are built beside the content link of the build folder.
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    Input::SetScreenSize(720, 1280);
    UICamera::Reset();
    UICamera::genericEventHandler = {};
    root = NewNode("UI Root");
    root->AddComponent<UIRoot>();
  }
  void TearDown() override {
    UICamera::Reset();
    SceneTest::TearDown();
  }
  UIPanel* NewPanel(std::string name, int depth, Node* parent = nullptr) {
    auto* panel =
        NewNode(std::move(name), parent != nullptr ? parent : root)->AddComponent<UIPanel>();
    panel->SetDepth(depth);
    return panel;
  }
  // A rectangle of w x h layout pixels centred at (x, y) in its parent's space.
  UISprite* NewRect(std::string name, Node* parent, glm::vec2 at, int w = 200, int h = 100,
                    int depth = 0, bool touchable = true) {
    Node* node = NewNode(std::move(name), parent);
    node->SetLocalPosition({at, 0});
    auto* sprite = node->AddComponent<UISprite>();
    sprite->SetDimensions(w, h);
    sprite->SetDepth(depth);
    if (touchable) node->AddComponent<Recorder>();
    return sprite;
  }
  // Screen pixels (y up) of a layout point of the root.
  static glm::vec2 Screen(glm::vec2 layout) { return layout + glm::vec2(360, 640); }
  void Touch(TouchPhase phase, glm::vec2 layout, int finger = 0) {
    Input::QueueTouch(finger, phase, Screen(layout));
    Frames(1);
  }
  std::string HitName(glm::vec2 layout) {
    Ref<Node> hit = UICamera::HitTest(Screen(layout));
    return hit ? hit->Name() : "";
  }

  Node* root = nullptr;
};

}  // namespace brisvane::testing
