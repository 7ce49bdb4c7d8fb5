// tap, until shown, until hidden, expect text, dump, type, monkey: lines about widgets, found by
// any tail of their node's path.

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "commands.h"
#include "driver.h"
#include "engine/core/random.h"
#include "engine/host/display.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "script.h"

namespace brisvane::drive {
namespace {

// Whether a path ends with the tail at a name boundary.
bool EndsWith(const std::string& path, const std::string& tail) {
  if (tail.size() > path.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  return tail.size() == path.size() || path[path.size() - tail.size() - 1] == '/';
}

void Collect(Node& node, const std::string& tail, std::vector<Node*>& found) {
  if (EndsWith(node.Path(), tail)) found.push_back(&node);
  for (const auto& child : node.Children()) Collect(*child, tail, found);
}

// The node a path names; throws when there is none, or more than one.
Node* Find(const std::string& tail, bool required = true) {
  std::vector<Node*> found;
  for (Node* root : Scenes::AllRoots()) Collect(*root, tail, found);
  if (found.size() > 1) throw LineFailed(fmt::format("\"{}\" names {} nodes", tail, found.size()));
  if (found.empty() && required) throw LineFailed(fmt::format("no node \"{}\"", tail));
  return found.empty() ? nullptr : found.front();
}

// Whether any of the entry's rectangle is left by its clipping.
bool Unclipped(const UIDrawList::Entry& e) {
  if (!e.clipped) return true;
  UIRectangle r = e.widget->LocalRect();
  glm::vec2 a(e.toRoot * glm::vec4(r.min, 0, 1)), b(e.toRoot * glm::vec4(r.max, 0, 1));
  glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return lo.x < e.clip.max.x && hi.x > e.clip.min.x && lo.y < e.clip.max.y && hi.y > e.clip.min.y;
}

// The entry that draws the node's widget, when it is shown.
const UIDrawList::Entry* Shown(const Node* node) {
  if (node == nullptr || !node->ActiveInHierarchy()) return nullptr;
  for (UIRoot* root : UIRoot::List()) {
    root->DrawList().Collect();
    for (const auto& e : root->DrawList().Entries()) {
      if (&e.widget->GetNode() != node) continue;
      if (e.alpha * e.widget->Alpha() <= 0.001f || !Unclipped(e)) return nullptr;
      return &e;
    }
  }
  return nullptr;
}

UIRoot* RootOf(const Node& node) { return node.GetComponentInParent<UIRoot>(true).Get(); }

// The widget's centre in screen pixels, y up.
glm::vec2 Centre(const UIDrawList::Entry& e) {
  glm::vec2 centre = e.widget->LocalRect().Center();
  glm::vec2 layout(e.toRoot * glm::vec4(centre, 0, 1));
  return RootOf(e.widget->GetNode())->LayoutToScreen(layout);
}

glm::vec2 ToWindow(glm::vec2 screen) {
  PixelRect game = Display::Game();
  return {screen.x + static_cast<float>(game.x),
          static_cast<float>(Display::WindowSize().y) - screen.y - static_cast<float>(game.y)};
}

void Tap(Driver& driver, Arguments arguments) {
  Node* node = Find(arguments[0]);
  const UIDrawList::Entry* e = Shown(node);
  if (e == nullptr) throw LineFailed(fmt::format("\"{}\" is not shown", arguments[0]));
  glm::vec2 screen = Centre(*e);
  Ref<Node> hit = UICamera::HitTest(screen);
  if (hit.Get() != node)
    throw LineFailed(
        fmt::format("\"{}\" takes the touch", hit ? hit->Path() : std::string("nothing")));
  driver.Press(ToWindow(screen));
  driver.Release();
}

void UntilShown(Driver& driver, Arguments arguments) {
  const std::string& tail = arguments[0];
  driver.RunUntil("until shown " + tail, [tail] { return Shown(Find(tail, false)) != nullptr; });
}

void UntilHidden(Driver& driver, Arguments arguments) {
  const std::string& tail = arguments[0];
  driver.RunUntil("until hidden " + tail, [tail] { return Shown(Find(tail, false)) == nullptr; });
}

void ExpectText(Driver&, Arguments arguments) {
  Node* node = Find(arguments[0]);
  auto label = node->GetComponent<UILabel>();
  if (!label) throw LineFailed(fmt::format("\"{}\" has no label", arguments[0]));
  if (label->Text() != arguments[1])
    throw LineFailed(fmt::format("\"{}\" shows \"{}\"", arguments[0], label->Text()));
}

// Text from the keyboard, as the host passes it.
void Type(Driver& driver, Arguments arguments) {
  Input::QueueText(arguments[0]);
  driver.RunFrames(1);
}

void Dump(Driver&, Arguments) {
  for (UIRoot* root : UIRoot::List()) {
    root->DrawList().Collect();
    for (const auto& e : root->DrawList().Entries()) {
      if (e.alpha * e.widget->Alpha() <= 0.001f || !Unclipped(e)) continue;
      Node& node = e.widget->GetNode();
      UIRectangle r = e.widget->LocalRect();
      glm::vec2 lo(e.toRoot * glm::vec4(r.min, 0, 1)), hi(e.toRoot * glm::vec4(r.max, 0, 1));
      std::string text;
      if (auto label = node.GetComponent<UILabel>()) text = " \"" + label->Text() + "\"";
      glm::vec2 centre = root->LayoutToScreen((lo + hi) * 0.5f);
      bool touch = UICamera::HitTest(centre).Get() == &node;
      std::printf("%s [%.0f %.0f %.0f %.0f]%s%s\n", node.Path().c_str(), std::min(lo.x, hi.x),
                  std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y), text.c_str(),
                  touch ? " touch" : "");
    }
  }
  std::fflush(stdout);
}

// Random taps on what takes touches, drags, back keys and waits, from a copy of the game's random
// source, so that the same seed gives the same run. The driver never quits on the game's request.
void Monkey(Driver& driver, Arguments arguments) {
  int count = ArgumentInt(arguments[0], "N");
  Random chance = Random::Game();
  glm::vec2 window(Display::WindowSize());
  auto anywhere = [&] {
    return glm::vec2(chance.Range(0.0f, window.x), chance.Range(0.0f, window.y));
  };
  for (int i = 0; i < count; ++i) {
    float roll = chance.Value();
    if (roll < 0.45f) {
      std::vector<glm::vec2> targets;
      for (UIRoot* root : UIRoot::List()) {
        root->DrawList().Collect();
        for (const auto& e : root->DrawList().Entries()) {
          if (e.alpha * e.widget->Alpha() <= 0.001f || !Unclipped(e)) continue;
          glm::vec2 centre = Centre(e);
          if (UICamera::HitTest(centre).Get() == &e.widget->GetNode()) targets.push_back(centre);
        }
      }
      glm::vec2 at = targets.empty() ? anywhere()
                                     : ToWindow(targets[static_cast<std::size_t>(
                                           chance.Range(0, static_cast<int32_t>(targets.size())))]);
      driver.Press(at);
      driver.Release();
    } else if (roll < 0.65f) {
      glm::vec2 from = anywhere(), to = anywhere();
      driver.Press(from);
      int steps = chance.Range(3, 7);
      for (int k = 1; k <= steps; ++k)
        driver.Move(glm::mix(from, to, static_cast<float>(k) / steps));
      driver.Release();
    } else if (roll < 0.75f) {
      Input::QueueKey(Key::Back, true);
      driver.RunFrames(1);
      Input::QueueKey(Key::Back, false);
      driver.RunFrames(1);
    } else {
      driver.RunFrames(
          static_cast<int>(std::lround(chance.Range(0.1f, 1.0f) / Driver::kFrameSeconds)));
    }
  }
}

constexpr Command kCommands[] = {
    {"tap", "PATH", 1, 1, Tap},
    {"until shown", "PATH", 1, 1, UntilShown},
    {"until hidden", "PATH", 1, 1, UntilHidden},
    {"expect text", "PATH TEXT", 2, 2, ExpectText},
    {"dump", "", 0, 0, Dump},
    {"type", "TEXT", 1, 1, Type},
    {"monkey", "N", 1, 1, Monkey},
};

}  // namespace

std::span<const Command> WidgetCommands() { return kCommands; }

}  // namespace brisvane::drive
