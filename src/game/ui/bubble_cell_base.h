#pragma once
// Show and hide of one object by a tween of its alpha, position, rotation or scale, with delays,
// deactivation at the end of a hide and optional destruction. Heads-up widgets, hints, badges and
// reward cards go through BubbleTools::SetActive, which falls back to plain activation.

#include <glm/glm.hpp>

#include "engine/motion/key_curve.h"
#include "engine/motion/tweener.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/pop_cell.h"

namespace brisvane {

class BubbleCellBase : public PopCell {
 public:
  static void Describe(Class<BubbleCellBase>& c);

  void Pop(bool shown, bool animate, bool destroy) override { SetActive(shown, animate, destroy); }

  virtual void SetAnimationCurve(const KeyCurve& /*animationCurve*/) {}
  virtual void ResetFade() {}
  virtual void StartFadeIn() {}
  virtual void StartFadeOut() {}
  // Shows (after delayTimeIn) or hides (after delayTimeOut, then switched off) by the tween when
  // isBubbleCell, else at once; a hide with isDestroy destroys the object afterwards.
  virtual void SetActive(bool isActive, bool isBubbleCell, bool isDestroy);
  virtual void OpenActive();
  virtual void CloseActive();
  void DestroySelf();

  int bubbleCellID = 1;
  float duration = 0.4f;  // seconds
  bool UseCommonCurve = true;
  bool IsReturnSource = true;  // hide by going back to `from`, else to `go`
  float delayTimeIn = 0;
  float delayTimeOut = 0;

 private:
  TimedCallRef pendingIn_, pendingOut_, pendingClose_;
};

// The tween of kind T between from, to and go, on the property that Value reads and writes.
template <class T, class V>
class BubbleCellOf : public BubbleCellBase {
 public:
  void SetAnimationCurve(const KeyCurve& animationCurve) override;
  void StartFadeIn() override;
  void StartFadeOut() override;
  void OpenActive() override;

  V from{}, to{}, go{};

 protected:
  T* Tween();
  virtual V Value() = 0;
  virtual void SetValue(V value) = 0;
  // The rotation plays back from where it is without restarting.
  virtual bool RestartsOnHide() const { return true; }
  // The alpha variant leaves the object's look alone when it opens.
  virtual bool SetsFromOnOpen() const { return true; }

 private:
  Ref<T> tween_;
};

class BubbleCellAlpha : public BubbleCellOf<TweenAlpha, float> {
 public:
  static void Describe(Class<BubbleCellAlpha>& c);

 protected:
  float Value() override;
  void SetValue(float value) override;
  bool SetsFromOnOpen() const override { return false; }
};

class BubbleCellPosition : public BubbleCellOf<TweenPosition, glm::vec3> {
 public:
  static void Describe(Class<BubbleCellPosition>& c);

 protected:
  glm::vec3 Value() override;
  void SetValue(glm::vec3 value) override;
};

class BubbleCellRotation : public BubbleCellOf<TweenRotation, glm::vec3> {
 public:
  static void Describe(Class<BubbleCellRotation>& c);

 protected:
  glm::vec3 Value() override;
  void SetValue(glm::vec3 value) override;
  bool RestartsOnHide() const override { return false; }
};

class BubbleCellScale : public BubbleCellOf<TweenScale, glm::vec3> {
 public:
  static void Describe(Class<BubbleCellScale>& c);
  BubbleCellScale() { from = to = go = glm::vec3(1); }

 protected:
  glm::vec3 Value() override;
  void SetValue(glm::vec3 value) override;
};

namespace BubbleTools {
// Shows or hides the object through each of its BubbleCellBase variants, else through each of its
// BubbleCells, else by plain activation.
void SetActive(Node* gameObject, bool isActive, bool isBubbleCell = true, bool isDestory = false);
}  // namespace BubbleTools

}  // namespace brisvane
