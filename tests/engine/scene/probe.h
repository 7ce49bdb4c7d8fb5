#pragma once
// Components and records for the template, class and clone tests, and a fixture that registers
// them and reads content from the test content folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/class_info.h"
#include "engine/scene/node.h"

namespace brisvane::test {

BRISVANE_ENUM(Motion, Still = 0, Swing, Spin = 5)

struct Wind {
  float speed = 0;
  float gust = 0;
  static void Describe(Class<Wind>& c) {
    c.Field("speed", &Wind::speed).Field("gust", &Wind::gust);
  }
};

struct Ring {
  float radius = 0;
  int score = 0;
  Ref<Node> marker;
  static void Describe(Class<Ring>& c) {
    c.Field("radius", &Ring::radius).Field("score", &Ring::score).Field("marker", &Ring::marker);
  }
};

// Every hook that ran, in order, across all probes.
inline std::vector<std::string>& Hooks() {
  static std::vector<std::string> hooks;
  return hooks;
}

class Probe : public Component {
 public:
  static void Describe(Class<Probe>& c) {
    c.Field("label", &Probe::label)
        .Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("small", &Probe::small)
        .Field("flag", &Probe::flag)
        .Field("offset", &Probe::offset)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("motion", &Probe::motion)
        .Field("wind", &Probe::wind)
        .Field("rings", &Probe::rings)
        .Field("names", &Probe::names)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Field("targets", &Probe::targets)
        .Field("onClick", &Probe::onClick)
        .Action("Hit", &Probe::Hit)
        .Action("Add", &Probe::Add);
  }
  Probe() { Hooks().push_back("made"); }
  void Hit() { hits.push_back("hit"); }
  void Add(int n) { hits.push_back("add " + std::to_string(n)); }

  std::string label;
  float speed = 0;
  int count = 0;
  int8_t small = 0;
  bool flag = false;
  glm::vec3 offset{0};
  glm::quat turn{1, 0, 0, 0};
  Color tint;
  Motion motion = Motion::Still;
  Wind wind;
  std::vector<Ring> rings;
  std::vector<std::string> names;
  Ref<Node> target;
  Ref<Probe> buddy;
  std::vector<Ref<Node>> targets;
  Callback onClick;
  std::vector<std::string> hits;  // not described: clones start without
  int undescribed = 0;

 protected:
  void OnCreated() override { Hooks().push_back("created " + label); }
  void OnStarted() override { Hooks().push_back("started " + label); }
};

// A probe that describes nothing of its own: it has Probe's fields.
class QuietProbe : public Probe {};

class Panel : public Component {
 public:
  static void Describe(Class<Panel>& c) {
    c.Action("OnResume", &Panel::OnResume).Action("Close", &Panel::Close);
  }
  void OnResume() { calls.push_back("resume"); }
  void Close(int how) { calls.push_back("close " + std::to_string(how)); }
  std::vector<std::string> calls;
};

// A component that cannot work without the node it names.
class Needy : public Component {
 public:
  static void Describe(Class<Needy>& c) {
    c.Required("part", &Needy::part).Field("speed", &Needy::speed);
  }
  Ref<Node> part;
  float speed = 0;
};

// A component that finds its nodes by itself: by a name met once below it, by a path, and a list.
class Bound : public Component {
 public:
  static void Describe(Class<Bound>& c) {
    c.Bind("Label", &Bound::label)
        .Bind("leaf", &Bound::leaf, "Row/Leaf")
        .Bind("probe", &Bound::probe, "Buddy")
        .Bind("pair", &Bound::pair, "Left, Deep/Label")
        .Field("speed", &Bound::speed);
  }
  Ref<Node> label, leaf;
  Ref<Probe> probe;
  std::vector<Ref<Node>> pair;
  float speed = 0;
};

class TemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    Classes::Register<Probe>("Probe");
    Classes::Register<QuietProbe>("QuietProbe");
    Classes::Register<Panel>("Panel");
    Classes::Register<Needy>("Needy");
    Classes::Register<Bound>("Bound");
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "test-content");
    previous_ = Log::SetSink([this](LogChannel channel, std::string_view message) {
      if (channel == LogChannel::Error) errors_.emplace_back(message);
    });
    Hooks().clear();
  }
  void TearDown() override { Log::SetSink(previous_); }

  // The probe on the node at path below root.
  static Probe& ProbeAt(const Node& root, std::string_view path = "") {
    const Node* node = path.empty() ? &root : root.Find(path).Get();
    EXPECT_NE(node, nullptr) << path;
    for (const auto& component : node->Components()) {
      if (auto* probe = dynamic_cast<Probe*>(component.get())) return *probe;
    }
    throw std::runtime_error("no probe at " + std::string(path));
  }

  std::vector<std::string> errors_;

 private:
  Log::Sink previous_;
};

}  // namespace brisvane::test
