#pragma once
// A fresh scene on the loop's clocks (frames of a fixed length), a journal that hooks write to, and
// the log's errors captured.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane::testing {

// What happened, in order: "A.OnFrame", "routine resumed", ...
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }

// A component that notes each of its hooks as "<node>.<hook>" and runs an optional action there.
class Probe : public Component {
 public:
  static void Describe(Class<Probe>& c) { c.Field("value", &Probe::value); }
  using Action = std::function<void(Probe&)>;
  Action created, enabled, started, fixedStep, frame, afterFrame, disabled, destroyed, quit;
  bool quiet = false;           // runs the actions without noting the hooks
  bool noteFixedSteps = false;  // their count depends on the frame and step lengths
  int value = 7;                // something for a sibling's tear-down to read
  bool focused = true;

 protected:
  void OnCreated() override { Hook("OnCreated", created); }
  void OnEnabled() override { Hook("OnEnabled", enabled); }
  void OnStarted() override { Hook("OnStarted", started); }
  void OnFixedStep() override {
    if (noteFixedSteps)
      Hook("OnFixedStep", fixedStep);
    else if (fixedStep)
      fixedStep(*this);
  }
  void OnFrame() override { Hook("OnFrame", frame); }
  void OnAfterFrame() override { Hook("OnAfterFrame", afterFrame); }
  void OnDisabled() override { Hook("OnDisabled", disabled); }
  void OnDestroyed() override { Hook("OnDestroyed", destroyed); }
  void OnApplicationFocus(bool focus) override {
    focused = focus;
    Hook(focus ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)", {});
  }
  void OnApplicationQuit() override { Hook("OnApplicationQuit", quit); }

 private:
  void Hook(const char* hook, const Action& action) {
    if (!quiet) Note(GetNode().Name() + "." + hook);
    if (action) action(*this);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void SetUp() override {
    Journal().clear();
    Time::SetSource(std::make_unique<FakeTimeSource>(0));
    Time::SetScale(1);
    previousSink_ = Log::SetSink([this](LogChannel channel, std::string_view message) {
      if (channel == LogChannel::Error) errors.emplace_back(message);
    });
  }
  void TearDown() override {
    Loop::Shutdown();
    Log::SetSink(previousSink_);
    Journal().clear();
  }

  Node* NewNode(std::string name, Node* parent = nullptr) {
    Node* node = Scenes::Current().CreateNode(std::move(name));
    if (parent != nullptr) node->SetParent(parent, false);
    return node;
  }
  Probe* NewProbe(std::string name, Node* parent = nullptr) {
    return NewNode(std::move(name), parent)->AddComponent<Probe>();
  }
  void Frames(int count = 1, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) Loop::Frame(seconds);
  }
  // The journal since the last call, and a fresh one.
  std::vector<std::string> Take() { return std::exchange(Journal(), {}); }

  std::vector<std::string> errors;

 private:
  Log::Sink previousSink_;
};

}  // namespace brisvane::testing
