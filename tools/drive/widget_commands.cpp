// tap, until shown, until hidden, expect hidden, expect text, dump, type: lines about widgets,
// found by any tail of their node's path.

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "commands.h"
#include "driver.h"
#include "engine/host/display.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "script.h"
#include "widget_find.h"

namespace brisvane::drive {
namespace {

// Taps only when the hit test at the widget's centre returns this very node. A child or an overlay
// that takes the touch there fails the line, and the message gives that node's path.
void Tap(Driver& driver, Arguments arguments) {
  Node* node = Find(arguments[0]);
  const UIDrawList::Entry* e = Shown(node);
  if (e == nullptr) throw LineFailed(fmt::format("\"{}\" is not shown", arguments[0]));
  glm::vec2 screen = Centre(*e);
  Ref<Node> hit = UICamera::HitTest(screen);
  if (hit.Get() != node)
    throw LineFailed(
        fmt::format("\"{}\" takes the touch", hit ? hit->Path() : std::string("nothing")));
  // The hit test takes screen pixels with y up, Press window pixels with y down. With a
  // 720-pixel-high window and the game area at 0,0, screen y 100 becomes 620.
  driver.Press(ToWindow(screen));
  driver.Release();
}

void UntilShown(Driver& driver, Arguments arguments) {
  const std::string& tail = arguments[0];
  // The path is looked up afresh at each check, and a missing node only means not shown yet, so
  // the wait can start before the node exists. Two matches still throw.
  driver.RunUntil("until shown " + tail, [tail] { return Shown(Find(tail, false)) != nullptr; });
}

void UntilHidden(Driver& driver, Arguments arguments) {
  const std::string& tail = arguments[0];
  // A node that does not exist counts as hidden, so its destruction ends the wait too.
  driver.RunUntil("until hidden " + tail, [tail] { return Shown(Find(tail, false)) == nullptr; });
}

void ExpectHidden(Driver&, Arguments arguments) {
  if (Shown(Find(arguments[0], false)) != nullptr)
    throw LineFailed(fmt::format("\"{}\" is shown", arguments[0]));
}

void ExpectText(Driver&, Arguments arguments) {
  // The node need not be shown: a hidden label's text is compared as well.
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
  UICamera::HitTest({0, 0});  // collects every list once for the tests below
  for (UIRoot* root : UIRoot::List()) {
    for (const auto& e : root->DrawList().Entries()) {
      if (e.alpha * e.widget->Alpha() <= 0.001f || !Unclipped(e)) continue;
      Node& node = e.widget->GetNode();
      UIRectangle r = e.widget->LocalRect();
      // The transform may mirror the rectangle, so the corners are sorted when printed: x from 40
      // to 10 gives left 10, width 30. These are the root's layout units, not the window pixels a
      // press takes.
      glm::vec2 lo(e.toRoot * glm::vec4(r.min, 0, 1)), hi(e.toRoot * glm::vec4(r.max, 0, 1));
      std::string text;
      if (auto label = node.GetComponent<UILabel>()) text = " \"" + label->Text() + "\"";
      glm::vec2 centre = root->LayoutToScreen((lo + hi) * 0.5f);
      bool touch = UICamera::HitTestCollected(centre).Get() == &node;
      std::printf("%s [%.0f %.0f %.0f %.0f]%s%s\n", node.Path().c_str(), std::min(lo.x, hi.x),
                  std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y), text.c_str(),
                  touch ? " touch" : "");
    }
  }
  std::fflush(stdout);
}

// The numbers are the fewest and most arguments; the handlers index theirs without checking the
// count.
constexpr Command kCommands[] = {
    {"tap", "PATH", 1, 1, Tap},
    {"until shown", "PATH", 1, 1, UntilShown},
    {"until hidden", "PATH", 1, 1, UntilHidden},
    {"expect hidden", "PATH", 1, 1, ExpectHidden},
    {"expect text", "PATH TEXT", 2, 2, ExpectText},
    {"dump", "", 0, 0, Dump},
    {"type", "TEXT", 1, 1, Type},
};

}  // namespace

std::span<const Command> WidgetCommands() { return kCommands; }

}  // namespace brisvane::drive
