#pragma once
// Tween components: a property of their node moves between `from` and `to` over `duration`
// seconds of real time (unscaled, unless `ignoreTimeScale` is off), after `delay`, once, in a loop
// or back and forth. Enabling one plays it; PlayForward and PlayReverse set its direction,
// ResetToBeginning puts it back at the start of that direction. Played once, it stops at its end,
// disables itself and calls `onFinished`.

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

BRISVANE_ENUM(TweenStyle, Once = 0, Loop = 1, PingPong = 2)
BRISVANE_ENUM(TweenMethod, Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4,
              BounceOut = 5)

class UITweener : public Component {
 public:
  static void Describe(Class<UITweener>& c);
  ~UITweener() override;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction, at once.
  void ResetToBeginning();
  // Plays in the other direction from where it is.
  void Toggle();
  // Moves the property to progress `factor` (0 to 1) of the way from `from` to `to`.
  void Sample(float factor, bool finished);

  float TweenFactor() const { return factor_; }
  // +1 forward, -1 in reverse.
  int Direction() const { return amountPerDelta_ < 0 ? -1 : 1; }
  float duration = 1;
  float delay = 0;
  TweenStyle style = TweenStyle::Once;
  TweenMethod method = TweenMethod::Linear;
  // When it has keys, shapes the progress in place of `method`.
  KeyCurve animationCurve;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  Callback onFinished;  // bound in templates
  Event<UITweener*> finished;

  // The tween step calls it for each enabled tweener.
  void Advance();

 protected:
  void OnEnabled() override;
  // Writes the property at eased progress t.
  virtual void OnUpdate(float t) = 0;

 private:
  float factor_ = 0;
  float amountPerDelta_ = 1;  // sign is the direction
  double startTime_ = -1;     // when the delay ends; set at the first advance
};

class TweenPosition : public UITweener {
 public:
  static void Describe(Class<TweenPosition>& c);
  // Adds or reuses one on the node that takes it from where it is to the local position `to`
  // over `duration` seconds, and plays it.
  static TweenPosition* Begin(Node& node, float duration, glm::vec3 to);
  glm::vec3 from{0}, to{0};
  bool worldSpace = false;

 protected:
  void OnUpdate(float t) override;
};

class TweenScale : public UITweener {
 public:
  static void Describe(Class<TweenScale>& c);
  static TweenScale* Begin(Node& node, float duration, glm::vec3 to);
  glm::vec3 from{1}, to{1};

 protected:
  void OnUpdate(float t) override;
};

class TweenRotation : public UITweener {
 public:
  static void Describe(Class<TweenRotation>& c);
  glm::vec3 from{0}, to{0};  // local Euler angles in degrees

 protected:
  void OnUpdate(float t) override;
};

// The colour of the node's widget.
class TweenColor : public UITweener {
 public:
  static void Describe(Class<TweenColor>& c);
  // From the widget's colour now; a node without a widget starts from white.
  static TweenColor* Begin(Node& node, float duration, Color to);
  Color from = Color::White(), to = Color::White();

 protected:
  void OnUpdate(float t) override;
};

// The alpha of the node's widget, or of its panel when it has no widget.
class TweenAlpha : public UITweener {
 public:
  static void Describe(Class<TweenAlpha>& c);
  float from = 1, to = 1;

 protected:
  void OnUpdate(float t) override;
};

}  // namespace brisvane
