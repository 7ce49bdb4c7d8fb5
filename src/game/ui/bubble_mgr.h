#pragma once
// The pop-in of a panel's parts: BubbleMgr starts its cells one after another by their delays,
// each popping from almost nothing to full size on an overshooting curve, and shrinks them away
// in reverse order. A panel's FadeIn returns FadeIn(), its FadeOut adds FadeOutTime to FadeOut().

#include <glm/glm.hpp>
#include <vector>

#include "engine/motion/key_curve.h"
#include "engine/motion/tweener.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/pop_cell.h"

namespace brisvane {

// One part that pops: collapsed to originScale and turned edge-on until its manager starts it.
class BubbleCell : public PopCell {
 public:
  static void Describe(Class<BubbleCell>& c);

  // By itself, outside its manager's pop-in: shown, it opens collapsed and pops to full size (or
  // stands there at once without `animate`); hidden, it shrinks and is switched off after it.
  void Pop(bool shown, bool animate, bool destroy) override;

  void StartFadeIn();
  void StartFadeOut();
  // Shown or hidden at once.
  void StartUnFadeIn();
  void StartUnFadeOut();
  // Collapses the cell.
  void ResetFade();
  void SetEulerAngles(glm::vec3 eulerAngles);
  // The scale tween, found or added.
  TweenScale* Tween();
  bool HasTween() const { return static_cast<bool>(tweenScale); }

  static constexpr float kDuration = 0.4f;  // seconds of each pop and shrink

  float targetScale = 1;
  float delayTime = 0;  // seconds from the start of the pop-in
  bool UseCommonCurve = true;
  bool UseEnableFollow = true;  // collapses itself whenever it is enabled
  Ref<TweenScale> tweenScale;
  int bubbleCellID = 1;
  bool UseSetEulerAngles = true;
  glm::vec3 fadeInEulerAngles{0};
  glm::vec3 fadeOutEulerAngles{0, 90, 0};
  float originScale = 0.006f;

 protected:
  void OnEnabled() override;
  void OnStarted() override;

 private:
  TimedCallRef pendingClose_;
};

class BubbleMgr : public Component {
 public:
  static void Describe(Class<BubbleMgr>& c);
  BubbleMgr();

  // Pops in the cells from fromIndex up to toIndex (exclusive; all when negative); returns the
  // seconds until the last of them is full size.
  float FadeIn(int fromIndex = 0, int toIndex = -1);
  // Shrinks the cells, last first; returns the seconds until the first one starts shrinking.
  float FadeOut();
  float UnFadeIn(int fromIndex = 0, int toIndex = -1);
  float UnFadeOut(int fromIndex = 0, int toIndex = -1);
  // Refills the list with the cells of the active descendants, by bubbleCellID.
  void AssignmentCell();

  KeyCurve animCurve;  // 5t^2 - 4t^3: up to about 1.157 near t = 0.83, and back to 1
  std::vector<Ref<BubbleCell>> bubbleList;
  bool fadeOut = false;
  bool fadeIn = false;
  float startTime = 0;  // the sequence clock, seconds
  int startIndex = 0;
  int stopIndex = -1;

 protected:
  void OnFrame() override;

 private:
  void SortByDelay();
  // Gives the cell the common curve; false when it has no tween.
  bool Prime(BubbleCell& cell);
  Routine BeginFadeInAtEndOfFrame();
};

}  // namespace brisvane
