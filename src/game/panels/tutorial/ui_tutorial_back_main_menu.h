#pragma once
// The last word of the tutorial match: over the match result, the hole and the hand show the leave
// button, which takes the player to the main menu and its crate lesson.

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/panels/tutorial/ui_tutorial_black_mask_sc.h"

namespace brisvane {

class Node;

class UITutorial_BackMainMenu : public UITutorial_BlackMaskSc {
 public:
  static constexpr float kGlide = 0.4f, kGestureDelay = 0.45f;  // seconds
  static void Describe(Class<UITutorial_BackMainMenu>& c);

  float FadeIn() override { return 0; }
  float FadeOut(bool) override;
  void Init_To_Leave();
  void OnClickAll(Node* clicked);

  glm::vec2 mask_LeaveExtent{240, 120};
  Ref<Node> tAnchorLeave, tPositionLeave, tGestureLeave;

 protected:
  void Init() override;
  void UpdateAfterStart() override { Init_To_Leave(); }
  void OnDestroyed() override;

 private:
  void Listen(bool on);
};

}  // namespace brisvane
