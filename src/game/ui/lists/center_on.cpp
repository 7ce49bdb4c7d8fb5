#include "game/ui/lists/center_on.h"

#include <algorithm>
#include <limits>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_spring_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/panels/player/ui_player_profile.h"
#include "game/ui/button_base.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane {
namespace {

glm::vec3 CenterOf(const UIPanel& panel) {
  glm::vec3 corners[4];
  panel.WorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

// What a spring must move the panel's node by to bring `world` to `center`, along the view's axes.
glm::vec3 AxisOffset(const UIScrollView& view, const Node& panelNode, glm::vec3 world,
                     glm::vec3 center) {
  glm::vec3 offset =
      panelNode.InverseTransformPoint(world) - panelNode.InverseTransformPoint(center);
  bool h = view.movement != UIScrollMovement::Vertical;
  bool v = view.movement != UIScrollMovement::Horizontal;
  return {h ? offset.x : 0, v ? offset.y : 0, 0};
}

}  // namespace

// ---- UICenterOnChildWC

void UICenterOnChildWC::Describe(Class<UICenterOnChildWC>& c) {
  c.Field("springStrength", &UICenterOnChildWC::springStrength)
      .Field("nextPageThreshold", &UICenterOnChildWC::nextPageThreshold)
      .Field("onFinished", &UICenterOnChildWC::onFinished)
      .Action("Recenter", &UICenterOnChildWC::Recenter);
}

void UICenterOnChildWC::OnEnabled() { Recenter(); }

void UICenterOnChildWC::OnDragFinished() {
  if (Enabled()) Recenter();
}

glm::vec3 UICenterOnChildWC::ViewCenter() const { return CenterOf(*mScrollView->Panel()); }

void UICenterOnChildWC::Recenter() {
  Node& container = GetNode();
  if (container.ChildCount() == 0) return;
  if (!mScrollView) {
    mScrollView = GetComponentInParent<UIScrollView>(true);
    if (!mScrollView) {
      Log::Warning("UICenterOnChildWC requires UIScrollView on a parent object in order to work");
      SetEnabled(false);
      return;
    }
    // Replaces what the view's drag end held; the bars pass their releases to the view.
    mScrollView->onDragFinished.Clear();
    mScrollView->onDragFinished.Add(this, &UICenterOnChildWC::OnDragFinished);
    UseView(mScrollView.Get());
  }
  UIPanel* panel = mScrollView->Panel();
  if (panel == nullptr) return;
  if (!mWrapContent) mWrapContent = GetComponent<MyWrapContent>();
  if (!list_)
    list_ = mWrapContent ? Ref<UIListBase>(mWrapContent.Get())
                         : Ref<UIListBase>(GetComponent<UIRecycledList>().Get());
  // Where the fling would come to rest, from its speed and the view's braking.
  glm::vec2 rest = mScrollView->deceleration > 0
                       ? mScrollView->Velocity() / mScrollView->deceleration
                       : glm::vec2(0);
  glm::vec3 picking = ViewCenter() - panel->GetNode().TransformVector(glm::vec3(rest, 0));
  mScrollView->StopMoving();

  Node* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  int count = container.ChildCount();
  for (int i = 0; i < count; ++i) {
    Node* child = container.Child(i);
    if (!child->ActiveSelf()) continue;
    glm::vec3 d = child->Position() - picking;
    float distance = glm::dot(d, d);
    if (distance < best) {
      best = distance;
      closest = child;
    }
  }
  if (closest == nullptr) return;
  Node* target = closest;
  const UICamera::TouchState& touch = UICamera::CurrentTouch();
  if (nextPageThreshold > 0 && touch.fingerId >= 0 && list_ && mCenteredObject.Get() == closest) {
    glm::vec2 total = touch.totalDelta;
    float d = mScrollView->movement == UIScrollMovement::Horizontal ? total.x
              : mScrollView->movement == UIScrollMovement::Vertical ? total.y
                                                                    : glm::length(total);
    target = PageTarget(closest, d);
  }
  CenterOn(target, ViewCenter());
}

Node* UICenterOnChildWC::PageTarget(Node* closest, float d) const {
  // The cells show rows in any order: the neighbour is the cell of the next row.
  int r = list_->RowOf(closest);
  if (r < 0) return closest;
  Node* next = nullptr;
  if (d > nextPageThreshold && r > 0)
    next = list_->CellFor(r - 1);
  else if (d < -nextPageThreshold && r + 1 < list_->Layout().Count())
    next = list_->CellFor(r + 1);
  return next != nullptr ? next : closest;
}

void UICenterOnChildWC::CenterOn(Node* target, glm::vec3 panelCenter) {
  UIPanel* panel = mScrollView ? mScrollView->Panel() : nullptr;
  if (target == nullptr || panel == nullptr) {
    mCenteredObject = nullptr;
    return;
  }
  mCenteredObject = target;
  Node& panelNode = panel->GetNode();
  glm::vec3 offset = AxisOffset(*mScrollView, panelNode, target->Position(), panelCenter);
  SpringPanel* spring =
      SpringPanel::Begin(panelNode, panelNode.LocalPosition() - offset, springStrength);
  spring->onFinished.Clear();
  if (onFinished) spring->onFinished.Add(this, [this] { onFinished.Invoke(); });
}

void UICenterOnChildWC::CenterOn(Node* target) {
  if (!mScrollView) mScrollView = GetComponentInParent<UIScrollView>(true);
  if (mScrollView && mScrollView->Panel() != nullptr) CenterOn(target, ViewCenter());
}

// ---- UICenterOnAvatar

void UICenterOnAvatar::Describe(Class<UICenterOnAvatar>& c) {
  c.Base<UICenterOnChild>().Field("inactiveCol", &UICenterOnAvatar::inactiveCol);
}

void UICenterOnAvatar::Add(Node& avatar) {
  avatarsList.emplace_back(&avatar);
  avatarSpriteList.push_back(avatar.GetComponent<UISprite>());
  ButtonBase* button = ButtonBase::SetClickEvent(&avatar, this, &UICenterOnAvatar::OnAvatarClick,
                                                 ButtonBase::TweenType::TweenColor);
  if (button != nullptr) button->tweenerType = ButtonBase::TweenType::None;
}

void UICenterOnAvatar::OnStarted() {
  Node& self = GetNode();
  if (self.ChildCount() == 0) return;
  Node* original = self.Child(0);
  Add(*original);
  auto sprite = original->GetComponent<UISprite>();
  std::vector<std::string> names;
  if (sprite && !sprite->AtlasName().empty())
    if (auto atlas = UIAtlas::Load(sprite->AtlasName()))
      for (const auto& [name, data] : atlas->Sprites()) names.push_back(name);
  // The sheet keeps no order of its own: by name, so that the choice is stable.
  std::sort(names.begin(), names.end());
  for (std::size_t k = 1; k < names.size(); ++k) {
    Ref<Node> copy = Scenes::Instantiate(*original, &self);
    copy->SetLocalPosition(glm::vec3(0));
    copy->SetLocalScale(glm::vec3(1));
    Add(*copy);
  }
  for (std::size_t k = 0; k < names.size() && k < avatarSpriteList.size(); ++k)
    if (avatarSpriteList[k]) avatarSpriteList[k]->SetSpriteName(names[k]);
  if (auto grid = GetComponent<UIGrid>()) grid->Reposition();
  StartRoutine(UpdateProfile());
}

Routine UICenterOnAvatar::UpdateProfile() {
  co_await EndOfFrame{};
  if (Ref<UIPlayerProfile> profile = GetComponentInParent<UIPlayerProfile>(true))
    profile->UpdateVal();
}

void UICenterOnAvatar::OnAfterFrame() {
  Ref<Node> centred = CenteredObject();
  if (centred.Get() == oldCenterOnObj.Get()) return;
  for (auto& avatar : avatarsList) {
    if (!avatar) continue;
    bool on = avatar.Get() == centred.Get();
    TweenScale::Begin(*avatar, 0.3f, glm::vec3(on ? 1.0f : 0.9f));
    TweenColor::Begin(*avatar, 0.3f, on ? Color::White() : inactiveCol);
  }
  if (onCenterChange) onCenterChange();
  oldCenterOnObj = centred;
}

void UICenterOnAvatar::OnAvatarClick(ButtonBase* btnBase) {
  if (btnBase != nullptr && &btnBase->GetNode() != CenteredObject().Get())
    CenterOn(&btnBase->GetNode());
}

// ---- UICenterOnClickSelf

void UICenterOnClickSelf::Describe(Class<UICenterOnClickSelf>& c) {
  c.Field("tran_StartPosition", &UICenterOnClickSelf::tran_StartPosition);
}

void UICenterOnClickSelf::MovePos(Node* tranPosition) {
  if (!tran_StartPosition || tranPosition == nullptr) return;
  auto view = GetComponent<UIScrollView>();
  UIPanel* panel = view ? view->Panel() : nullptr;
  if (panel == nullptr) return;
  Node& panelNode = panel->GetNode();
  glm::vec3 target = panelNode.LocalPosition() -
                     AxisOffset(*view, panelNode, tranPosition->Position(), CenterOf(*panel));
  glm::vec3 s = tran_StartPosition->LocalPosition();
  if (view->movement == UIScrollMovement::Horizontal) {
    float low = s.x - (view->Bounds().Size().x - panel->FinalClipRegion().z);
    // Low above high (content narrower than the view): low wins below it, the start otherwise.
    target.x = target.x < low ? low : std::min(target.x, s.x);
  } else {
    target.y = std::max(target.y, s.y);
  }
  target.x = static_cast<float>(RoundHalfEven(target.x));
  target.y = static_cast<float>(RoundHalfEven(target.y));
  SpringPanel::Begin(panelNode, target, 6);
}

}  // namespace brisvane
