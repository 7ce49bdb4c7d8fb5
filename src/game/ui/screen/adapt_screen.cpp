/*
 * Compares the screen's aspect with the design's and turns the ratio into node scales, clip sizes
 * and widget widths. AdapteScreen and AdaptePanel stretch in OnCreated, while the parts that undo
 * a stretch read scales set earlier and so work in OnStarted. Several steps multiply or divide the
 * current value, so running one twice would compound it.
 */
#include "game/ui/screen/adapt_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_widget.h"
#include "game/ui/lists/scroll_view_self.h"

namespace brisvane {
namespace {

constexpr float kDesignAspect = 0.5625f;

// An aspect of 0.45 gives 0.8; 0.75 gives 1, so wide screens never enlarge.
float SelfRate(float a) { return a <= kDesignAspect ? a / kDesignAspect : 1.0f; }

// Evens the panel's world scale along the axis `along` picks, and keeps the cells' size.
void EvenOut(Node& node, bool vertical) {
  glm::vec3 world = node.LossyScale();
  float s = vertical ? world.y : world.x;
  // For a vertical list with world scale (1.25, 1, 1) this gives (0.8, 1, 1). It replaces the
  // local scale, so the node is expected to start at 1.
  glm::vec3 local = glm::vec3(s) / world;
  node.SetLocalScale(local);
  if (auto panel = node.GetComponent<UIPanel>()) {
    // The clip is in local units, so a width of 720 becomes 900 at 0.8 and covers the same area.
    glm::vec4 r = panel->BaseClipRegion();
    panel->SetBaseClipRegion({r.x / local.x, r.y / local.y, r.z / local.x, r.w / local.y});
    glm::vec2 o = panel->ClipOffset();
    panel->SetClipOffset({o.x / local.x, o.y / local.y});
  }
  // Cancels the new scale by overwriting the cells' own. Cells added later do not get it.
  for (const auto& child : node.Children()) child->SetLocalScale(1.0f / local);
}

}  // namespace

RunValue<float> AdapteScreen::adapteSelfRate{-1};

void AdapteScreen::Describe(Class<AdapteScreen>& c) {
  c.Field("Adapte_Mode", &AdapteScreen::Adapte_Mode);
}

float AdapteScreen::Aspect() {
  return static_cast<float>(Input::ScreenWidth()) / static_cast<float>(Input::ScreenHeight());
}

float AdapteScreen::AdapteSelfRate() {
  // A computed rate is above 0, so a negative value can mean not yet taken.
  if (adapteSelfRate < 0) adapteSelfRate = SelfRate(Aspect());
  return adapteSelfRate;
}

void AdapteScreen::OnCreated() {
  Node& node = GetNode();
  float a = Aspect(), r = a / kDesignAspect;
  glm::vec3 scale = node.LocalScale();
  // At aspect 0.45, r is 0.8: FullScreen sets x to 0.8, while Horizontal shrinks all axes. At 0.75
  // Horizontal widens x alone. ResetScale waits for OnStarted.
  switch (Adapte_Mode) {
    case AdapteMode::FullScreen: node.SetLocalScale({r, 1, 1}); break;
    case AdapteMode::Horizontal:
      node.SetLocalScale(a > kDesignAspect ? glm::vec3(r * scale.x, scale.y, scale.z) : r * scale);
      break;
    case AdapteMode::SelfAdaption: node.SetLocalScale(scale * SelfRate(a)); break;
    default: break;
  }
}

void AdapteScreen::OnStarted() {
  if (Adapte_Mode != AdapteMode::ResetScale) return;
  Node& node = GetNode();
  Node* found = node.Parent();
  while (found != nullptr && !found->GetComponent<AdapteScreen>() && !found->GetComponent<UIRoot>())
    found = found->Parent();
  // Stops unless the nearest adapted ancestor or root itself has a parent.
  if (found == nullptr || found->Parent() == nullptr || UIRoot::List().empty()) return;
  Node* parent = node.Parent();
  glm::vec3 s = found->LocalScale();
  node.SetParent(&UIRoot::List().front()->GetNode(), true);
  // Set while the node hangs from the root, so the stretch of the parents between does not enter.
  // An ancestor at (1.2, 1, 1) gives 1 on each axis.
  node.SetLocalScale(glm::vec3(std::min({s.x, s.y, s.z})));
  node.SetParent(parent, true);
}

void AdaptePanel::Describe(Class<AdaptePanel>& c) {
  c.Field("movement", &AdaptePanel::movement).Field("m_Panel", &AdaptePanel::m_Panel);
}

void AdaptePanel::OnCreated() {
  if (!m_Panel) m_Panel = GetComponent<UIPanel>();
  if (!m_Panel) return;
  float a = AdapteScreen::Aspect();
  glm::vec4 r = m_Panel->BaseClipRegion();
  // At aspect 0.75 a clip width of 720 becomes 960; for Vertical at 0.45 a height of 1280 becomes
  // 1600.
  if (movement == Movement::Horizontal && a > kDesignAspect)
    r.z *= a / kDesignAspect;
  else if (movement == Movement::Vertical && a < kDesignAspect)
    r.w *= kDesignAspect / a;
  m_Panel->SetBaseClipRegion(r);
}

void AdaptPanelScale::OnStarted() {
  // A 720 x 1280 screen gives 0.9375.
  float x = static_cast<float>(Input::ScreenWidth() * 800) /
            static_cast<float>(Input::ScreenHeight() * 480);
  GetNode().SetLocalScale({x, 1, 1});
}

void SpriteAdapt::OnStarted() {
  // The search begins at the parent, so a panel on this node itself does not count. Under an x
  // scale of 1.25 a width of 300 becomes 240, with fractions cut off.
  Node* panelNode = GetNode().Parent();
  while (panelNode != nullptr && !panelNode->GetComponent<UIPanel>())
    panelNode = panelNode->Parent();
  if (panelNode == nullptr) return;
  if (auto widget = GetComponent<UIWidget>())
    widget->SetWidth(
        static_cast<int>(static_cast<float>(widget->Width()) / panelNode->LocalScale().x));
}

void SubPanelPosition::OnStarted() {
  auto view = GetComponent<UIScrollView>();
  if (!view || view->movement == UIScrollMovement::Unrestricted) {
    Log::Error("SubPanelPosition: the scroll view's movement is unsupported ({})",
               GetNode().Path());
    return;
  }
  EvenOut(GetNode(), view->movement == UIScrollMovement::Vertical);
}

void SubPanelPositionSelf::OnStarted() {
  auto view = GetComponent<UIScrollViewSelf>();
  if (!view) {
    Log::Error("SubPanelPositionSelf: the scroll view's movement is unsupported ({})",
               GetNode().Path());
    return;
  }
  // Any movement but Vertical is evened along x.
  EvenOut(GetNode(), view->movement == UIScrollViewSelf::Movement::Vertical);
}

}  // namespace brisvane
