#pragma once
// Bringing one cell of a scroll view to a chosen place with the panel spring.
// UICenterOnChildWC centres the cell nearest the middle after each drag of a recycled list (a
// MyWrapContent or a UIRecycledList on the same node, read through the list base's rows), and a
// flick past a threshold turns exactly one page, never past the last row. UICenterOnAvatar is the
// avatar chooser: one button per picture of an atlas, the centred one full size and white.
// UICenterOnClickSelf springs the view to put a node in its middle, kept within the content.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_recycled_list.h"
#include "engine/widgets/ui_scroll_view.h"

namespace brisvane {

class ButtonBase;
class MyWrapContent;
class UISprite;

class UICenterOnChildWC : public UIListBase {
 public:
  static void Describe(Class<UICenterOnChildWC>& c);

  Ref<Node> centeredObject() const { return mCenteredObject; }
  void Recenter();
  void CenterOn(Node* target);

  float springStrength = 8;
  float nextPageThreshold = 0;  // drag distance that turns a page; 0 turns none
  Callback onFinished;          // handed to each spring

 protected:
  void OnEnabled() override;

 private:
  void OnDragFinished();
  void CenterOn(Node* target, glm::vec3 panelCenter);
  glm::vec3 ViewCenter() const;
  // The cell a flick of d turns to from the one centred, or that one.
  Node* PageTarget(Node* closest, float d) const;
  Ref<UIScrollView> mScrollView;
  Ref<MyWrapContent> mWrapContent;
  Ref<UIListBase> list_;  // the list on the node, of either kind
  Ref<Node> mCenteredObject;
};

class UICenterOnAvatar : public UICenterOnChild {
 public:
  static void Describe(Class<UICenterOnAvatar>& c);
  UICenterOnAvatar() { springStrength = 8; }

  const std::vector<Ref<UISprite>>& AvatarSpriteList() const { return avatarSpriteList; }

  std::vector<Ref<Node>> avatarsList;
  std::function<void()> onCenterChange;
  Color inactiveCol{0.5f, 0.5f, 0.5f, 1};

 protected:
  void OnStarted() override;
  void OnAfterFrame() override;

 private:
  void Add(Node& avatar);
  void OnAvatarClick(ButtonBase* btnBase);
  Routine UpdateProfile();
  std::vector<Ref<UISprite>> avatarSpriteList;
  Ref<Node> oldCenterOnObj;
};

class UICenterOnClickSelf : public Component {
 public:
  static void Describe(Class<UICenterOnClickSelf>& c);
  void MovePos(Node* tranPosition);

  Ref<Node> tran_StartPosition;  // its local position marks the content's start
};

}  // namespace brisvane
