/*
 * Runs the scale pops of single cells and the timed sequence that starts them. FadeIn and FadeOut
 * only sort the list and set the clock, the index and a flag; OnFrame then moves the clock and
 * starts the cells whose delay it has passed, once Prime has handed them the curve. Both
 * directions share startTime and startIndex, so starting one takes over the other's place in the
 * list. Pop drives one cell by itself with its own timers.
 */
#include "game/ui/bubble_mgr.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/motion/tweener.h"

namespace brisvane {

// Cells.

void BubbleCell::Describe(Class<BubbleCell>& c) {
  c.Field("targetScale", &BubbleCell::targetScale)
      .Field("delayTime", &BubbleCell::delayTime)
      .Field("UseCommonCurve", &BubbleCell::UseCommonCurve)
      .Field("UseEnableFollow", &BubbleCell::UseEnableFollow)
      .Field("tweenScale", &BubbleCell::tweenScale)
      .Field("bubbleCellID", &BubbleCell::bubbleCellID)
      .Field("UseSetEulerAngles", &BubbleCell::UseSetEulerAngles)
      .Field("fadeInEulerAngles", &BubbleCell::fadeInEulerAngles)
      .Field("fadeOutEulerAngles", &BubbleCell::fadeOutEulerAngles)
      .Field("originScale", &BubbleCell::originScale);
}

TweenScale* BubbleCell::Tween() {
  if (!tweenScale) tweenScale = GetComponent<TweenScale>();
  if (!tweenScale) tweenScale = GetNode().AddComponent<TweenScale>();
  return tweenScale.Get();
}

// Makes the tween exist even when UseEnableFollow is off, since Prime passes over a cell without
// one.
void BubbleCell::OnStarted() { Tween(); }

void BubbleCell::OnEnabled() {
  if (UseEnableFollow) ResetFade();
}

// With from and to both at originScale the restarted tween has nothing to move, so the cell stays
// collapsed until a fade gives it a range.
void BubbleCell::ResetFade() {
  TweenScale* tween = Tween();
  glm::vec3 origin(originScale);
  GetNode().SetLocalScale(origin);
  tween->from = origin;
  tween->to = origin;
  tween->duration = kDuration;
  tween->PlayForward();
  tween->ResetToBeginning();
  SetEulerAngles(fadeOutEulerAngles);
}

void BubbleCell::StartFadeIn() {
  TweenScale* tween = Tween();
  tween->from = glm::vec3(originScale);
  tween->to = glm::vec3(targetScale);
  tween->duration = kDuration;
  tween->PlayForward();
  tween->ResetToBeginning();
  SetEulerAngles(fadeInEulerAngles);
}

// Plays the pop's range backwards from the size the cell has now: hidden at scale 0.5 in mid-pop
// it shrinks from 0.5, while at 1.1 with a targetScale of 1 it shrinks from 1. Only x is compared,
// as cells scale evenly.
void BubbleCell::StartFadeOut() {
  TweenScale* tween = Tween();
  glm::vec3 current = GetNode().LocalScale();
  tween->from = glm::vec3(originScale);
  // In its overshoot a cell shrinks from its resting size.
  tween->to = current.x > targetScale ? glm::vec3(targetScale) : current;
  tween->duration = kDuration;
  tween->PlayReverse();
  tween->ResetToBeginning();
  if (GetNode().ActiveInHierarchy())
    After(kDuration, [this] { SetEulerAngles(fadeOutEulerAngles); });
}

void BubbleCell::StartUnFadeIn() {
  TweenScale* tween = Tween();
  tween->from = glm::vec3(originScale);
  tween->to = glm::vec3(targetScale);
  // The tween goes off before the scale is set, or one still running would write its own value
  // over it.
  tween->SetEnabled(false);
  GetNode().SetLocalScale(glm::vec3(targetScale));
  SetEulerAngles(fadeInEulerAngles);
}

void BubbleCell::StartUnFadeOut() {
  TweenScale* tween = Tween();
  tween->from = glm::vec3(originScale);
  tween->to = GetNode().LocalScale();
  tween->SetEnabled(false);
  GetNode().SetLocalScale(glm::vec3(originScale));
  SetEulerAngles(fadeOutEulerAngles);
}

void BubbleCell::Pop(bool shown, bool animate, bool destroy) {
  // A switch-off still waiting from an earlier hide would otherwise close a cell that has just
  // been shown again.
  if (pendingClose_) pendingClose_->Cancel();
  pendingClose_ = {};
  Node& node = GetNode();
  if (shown) {
    node.SetActive(true);
    if (animate)
      StartFadeIn();
    else
      StartUnFadeIn();
    return;
  }
  if (!animate || !node.ActiveInHierarchy()) {
    node.SetActive(false);
  } else {
    StartFadeOut();
    pendingClose_ = After(kDuration + 0.1f, [this] { GetNode().SetActive(false); });
  }
  if (destroy) After(kDuration + 0.5f, [this] { Destroy(&GetNode()); });
}

void BubbleCell::SetEulerAngles(glm::vec3 eulerAngles) {
  if (UseSetEulerAngles) GetNode().SetLocalEulerAngles(eulerAngles);
}

// The manager.

void BubbleMgr::Describe(Class<BubbleMgr>& c) {
  c.Field("animCurve", &BubbleMgr::animCurve).Field("bubbleList", &BubbleMgr::bubbleList);
}

// The flat start tangent lets a pop begin gently; the end tangent of -2 makes the curve reach 1
// from above, which gives the overshoot.
BubbleMgr::BubbleMgr() : animCurve({{0, 0, 0, 0}, {1, 1, -2, -2}}) {}

void BubbleMgr::SortByDelay() {
  // A cell destroyed with its part no longer takes a place in the sequence.
  std::erase_if(bubbleList, [](const Ref<BubbleCell>& cell) { return !cell; });
  // The comparison reads through both references, so the empty ones have to be gone by now. Cells
  // with equal delays keep their list order.
  std::stable_sort(bubbleList.begin(), bubbleList.end(),
                   [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
                     return a->delayTime < b->delayTime;
                   });
}

float BubbleMgr::FadeIn(int fromIndex, int toIndex) {
  if (bubbleList.empty()) return 0;
  SortByDelay();
  int count = static_cast<int>(bubbleList.size());
  startTime = 0;
  startIndex = fromIndex;
  fadeOut = false;
  // Counted after the sort, which may have dropped cells. With delays 0, 0.1 and 0.2 and toIndex
  // -1, stopIndex is 3 and the result 0.2 + 0.4 = 0.6 seconds.
  stopIndex = toIndex < 0 ? count : std::min(toIndex, count);
  StartRoutine(BeginFadeInAtEndOfFrame());
  return stopIndex > 0 ? bubbleList[stopIndex - 1]->delayTime + BubbleCell::kDuration : 0;
}

Routine BubbleMgr::BeginFadeInAtEndOfFrame() {
  co_await EndOfFrame();
  fadeIn = true;
}

float BubbleMgr::FadeOut() {
  if (bubbleList.empty()) return 0;
  SortByDelay();
  // The clock starts at the longest delay and runs down, so the gaps of the pop-in come back
  // mirrored: with delays 0, 0.1 and 0.2 the last cell goes at once and the first after about 0.2
  // seconds.
  startTime = bubbleList.back()->delayTime;
  startIndex = static_cast<int>(bubbleList.size()) - 1;
  fadeOut = true;
  fadeIn = false;
  return startTime;
}

bool BubbleMgr::Prime(BubbleCell& cell) {
  if (!cell.HasTween()) return false;
  if (cell.UseCommonCurve) cell.tweenScale->animationCurve = animCurve;
  return true;
}

void BubbleMgr::OnFrame() {
  float dt = Time::DeltaTime();
  if (fadeOut) {
    startTime -= dt;
    // One long frame can pass several delays, so the loop starts all the cells that are due. Empty
    // entries are stepped over, or they would hold up the rest.
    while (startIndex >= 0) {
      BubbleCell* cell = bubbleList[startIndex].Get();
      if (cell != nullptr && cell->delayTime <= startTime) break;
      --startIndex;
      if (cell != nullptr && Prime(*cell)) cell->StartFadeOut();
    }
    if (startIndex < 0) {
      fadeOut = false;
      startIndex = 0;
    }
  }
  if (fadeIn) {
    startTime += dt;
    int count = static_cast<int>(bubbleList.size());
    while (startIndex < stopIndex && startIndex < count) {
      BubbleCell* cell = bubbleList[startIndex].Get();
      // A delay equal to the clock still waits, so a cell with delay 0 starts on the first frame
      // that adds time.
      if (cell != nullptr && cell->delayTime >= startTime) break;
      ++startIndex;
      if (cell != nullptr && Prime(*cell)) cell->StartFadeIn();
    }
    if (startIndex >= count) {
      fadeIn = false;
      startTime = 0;
      startIndex = 0;
    }
  }
}

float BubbleMgr::UnFadeIn(int fromIndex, int toIndex) {
  int count = static_cast<int>(bubbleList.size());
  int to = toIndex < 0 ? count : std::min(toIndex, count);
  // The range is cut to the list: from -2 to 10 over four cells becomes 0 to 4. Nothing is left to
  // wait for, hence the result of 0.
  for (int i = std::clamp(fromIndex, 0, count); i < to; ++i) {
    if (bubbleList[i]) bubbleList[i]->StartUnFadeIn();
  }
  return 0;
}

float BubbleMgr::UnFadeOut(int fromIndex, int toIndex) {
  int count = static_cast<int>(bubbleList.size());
  int to = toIndex < 0 ? count : std::min(toIndex, count);
  for (int i = std::clamp(fromIndex, 0, count); i < to; ++i) {
    if (bubbleList[i]) bubbleList[i]->StartUnFadeOut();
  }
  return 0;
}

void BubbleMgr::AssignmentCell() {
  bubbleList.clear();
  for (Ref<BubbleCell> cell : GetNode().GetComponentsInChildren<BubbleCell>(false))
    bubbleList.push_back(cell);
  // FadeIn and FadeOut sort again by delay, but stably, so this order by ID still decides between
  // cells with the same delay.
  std::stable_sort(bubbleList.begin(), bubbleList.end(),
                   [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
                     return a->bubbleCellID < b->bubbleCellID;
                   });
}

}  // namespace brisvane
