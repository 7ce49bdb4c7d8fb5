// Finding and touching widgets for the driver's lines.

#include "widget_find.h"

#include <fmt/format.h>

#include "engine/host/display.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_camera.h"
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

UIRoot* RootOf(const Node& node) { return node.GetComponentInParent<UIRoot>(true).Get(); }

}  // namespace

// Whether any of the entry's rectangle is left by its clipping.
bool Unclipped(const UIDrawList::Entry& e) {
  if (!e.clipped) return true;
  UIRectangle r = e.widget->LocalRect();
  glm::vec2 a(e.toRoot * glm::vec4(r.min, 0, 1)), b(e.toRoot * glm::vec4(r.max, 0, 1));
  glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return lo.x < e.clip.max.x && hi.x > e.clip.min.x && lo.y < e.clip.max.y && hi.y > e.clip.min.y;
}

// The node a path names; throws when there is none, or more than one.
Node* Find(const std::string& tail, bool required) {
  std::vector<Node*> found;
  for (Node* root : Scenes::AllRoots()) Collect(*root, tail, found);
  if (found.size() > 1) throw LineFailed(fmt::format("\"{}\" names {} nodes", tail, found.size()));
  if (found.empty() && required) throw LineFailed(fmt::format("no node \"{}\"", tail));
  return found.empty() ? nullptr : found.front();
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

// Whether a window point lies inside the window.
bool OnScreen(glm::vec2 window) {
  const glm::vec2 size(Display::WindowSize());
  return window.x >= 0 && window.y >= 0 && window.x < size.x && window.y < size.y;
}

bool Touchable(const Node* node, glm::vec2* window) {
  const UIDrawList::Entry* e = Shown(node);
  if (e == nullptr) return false;
  glm::vec2 centre = Centre(*e);
  if (!OnScreen(ToWindow(centre)) || UICamera::HitTest(centre).Get() != node) return false;
  if (window != nullptr) *window = ToWindow(centre);
  return true;
}

std::vector<TouchTarget> TouchTargets() {
  std::vector<TouchTarget> targets;
  // One collection for every test: a hit test that collected again would make the list's length
  // squared walks of its widgets.
  UICamera::HitTest({0, 0});
  for (UIRoot* root : UIRoot::List()) {
    for (const auto& e : root->DrawList().Entries()) {
      if (e.alpha * e.widget->Alpha() <= 0.001f || !Unclipped(e)) continue;
      glm::vec2 centre = Centre(e);
      Node* node = &e.widget->GetNode();
      if (OnScreen(ToWindow(centre)) && UICamera::HitTestCollected(centre).Get() == node)
        targets.push_back({node, ToWindow(centre)});
    }
  }
  return targets;
}

}  // namespace brisvane::drive
