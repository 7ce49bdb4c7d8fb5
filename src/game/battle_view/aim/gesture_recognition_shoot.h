#pragma once
// The battle screen's full-screen control widget: turns one finger into the aim controller's touch
// and leave events, gives the finger's place in the standard touch frame (720 x 1280 units centred
// on the screen), and answers a tap while the player may not shoot with a hint.

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class GestureRecognitionShoot : public Component {
 public:
  static void Describe(Class<GestureRecognitionShoot>& c);

  // Pixels (y up) on a width x height screen to the standard touch frame.
  static glm::vec3 StandardPos(glm::vec2 pixels, int width, int height);

  bool isActive() const { return m_active; }
  void setActive(bool active);
  // Exactly one finger on the screen.
  static bool IsTouching();
  static bool TouchEnd();
  static glm::vec2 TouchPos();
  static glm::vec3 TouchStandardPos();

  // Bound to the control widget's press and release notifications.
  void OnTouchStart();
  void UI_OnTouchStart();
  void OnTouchLeave();
  void OnTouchEnded();
  void DoPress();

  Event<> OnTouch;
  Event<> OnLeave;
  Touch currentTouch;
  glm::vec3 touchStartPos{0};
  bool m_IsTouchStart = false;

 protected:
  void OnFrame() override;

 private:
  void OnTouchBegan();
  void Leave();

  bool m_active = true;
  // The frame whose end-of-touch check has run, shared by every recogniser.
  static inline RunValue<int64_t> mUpdateFrame{-1};
};

}  // namespace brisvane
