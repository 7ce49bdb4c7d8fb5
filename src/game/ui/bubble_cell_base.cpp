/*
 * Shows and hides an object through a tween on its alpha, position, rotation or scale.
 * BubbleCellBase::SetActive schedules the steps with timed calls, and BubbleCellOf fills them in
 * for one tween type, reading and writing the animated property through each variant's Value and
 * SetValue. BubbleTools::SetActive is the entry for a whole object: it pops the cells found on it,
 * or switches the object directly when there are none.
 */
#include "game/ui/bubble_cell_base.h"

#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_widget.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

void BubbleCellBase::Describe(Class<BubbleCellBase>& c) {
  c.Field("bubbleCellID", &BubbleCellBase::bubbleCellID)
      .Field("duration", &BubbleCellBase::duration)
      .Field("UseCommonCurve", &BubbleCellBase::UseCommonCurve)
      .Field("IsReturnSource", &BubbleCellBase::IsReturnSource)
      .Field("delayTimeIn", &BubbleCellBase::delayTimeIn)
      .Field("delayTimeOut", &BubbleCellBase::delayTimeOut);
}

void BubbleCellBase::SetActive(bool isActive, bool isBubbleCell, bool isDestroy) {
  // The last call wins: a show or hide still to come would undo this one.
  for (TimedCallRef* pending : {&pendingIn_, &pendingOut_, &pendingClose_}) {
    if (*pending) (*pending)->Cancel();
    *pending = {};
  }
  if (isBubbleCell) {
    if (isActive) {
      OpenActive();
      pendingIn_ = After(delayTimeIn, [this] { StartFadeIn(); });
      return;
    }
    pendingOut_ = After(delayTimeOut, [this] { StartFadeOut(); });
    // The 0.1 s margin lets the fade end before the object is switched off. With duration 0.3 and
    // delayTimeOut 0.2 the fade starts at 0.2 s, the object goes off at 0.6 s and, if asked, is
    // destroyed at 1.0 s.
    pendingClose_ = After(duration + delayTimeOut + 0.1f, [this] { CloseActive(); });
  } else {
    GetNode().SetActive(isActive);
  }
  if (isDestroy && !isActive) After(duration + delayTimeOut + 0.5f, [this] { DestroySelf(); });
}

void BubbleCellBase::OpenActive() {
  if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
}

void BubbleCellBase::CloseActive() {
  if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

void BubbleCellBase::DestroySelf() { Destroy(&GetNode()); }

// The variants.

template <class T, class V>
T* BubbleCellOf<T, V>::Tween() {
  // A tween already on the object is reused; one is added only when there is none.
  if (!tween_) tween_ = GetComponent<T>();
  if (!tween_) tween_ = GetNode().template AddComponent<T>();
  return tween_.Get();
}

template <class T, class V>
void BubbleCellOf<T, V>::SetAnimationCurve(const KeyCurve& animationCurve) {
  if (!animationCurve.Empty() && UseCommonCurve) Tween()->animationCurve = animationCurve;
}

template <class T, class V>
void BubbleCellOf<T, V>::StartFadeIn() {
  T* tween = Tween();
  tween->from = from;
  tween->to = to;
  tween->duration = duration;
  tween->PlayForward();
  tween->ResetToBeginning();
}

template <class T, class V>
void BubbleCellOf<T, V>::StartFadeOut() {
  T* tween = Tween();
  // A reversed tween runs from `to` back to `from`, so the current value becomes `to` and an
  // object caught half shown leaves from where it stands.
  tween->to = Value();
  if (!RestartsOnHide()) {
    tween->PlayReverse();
    return;
  }
  // With from at y -50, to at 0 and go at 80, a hide returns to -50 when IsReturnSource is set and
  // otherwise moves on to 80.
  tween->from = IsReturnSource ? from : go;
  tween->duration = duration;
  tween->PlayReverse();
  tween->ResetToBeginning();
}

template <class T, class V>
void BubbleCellOf<T, V>::OpenActive() {
  BubbleCellBase::OpenActive();
  // Placed at the start value now, since the fade-in waits delayTimeIn and the object would
  // meanwhile show its old value.
  if (SetsFromOnOpen()) SetValue(from);
}

// The member bodies are in this source file, so each tween type used elsewhere needs its
// instantiation here.
template class BubbleCellOf<TweenAlpha, float>;
template class BubbleCellOf<TweenPosition, glm::vec3>;
template class BubbleCellOf<TweenRotation, glm::vec3>;
template class BubbleCellOf<TweenScale, glm::vec3>;

namespace {
template <class C>
void DescribeVariant(Class<C>& c, bool withGo = true) {
  c.template Base<BubbleCellBase>().Field("from", &C::from).Field("to", &C::to);
  if (withGo) c.Field("go", &C::go);
}
}  // namespace

void BubbleCellAlpha::Describe(Class<BubbleCellAlpha>& c) { DescribeVariant(c); }
float BubbleCellAlpha::Value() {
  if (Ref<UIWidget> widget = GetComponent<UIWidget>()) return widget->Alpha();
  if (Ref<UIPanel> panel = GetComponent<UIPanel>()) return panel->Alpha();
  return 1;
}
void BubbleCellAlpha::SetValue(float value) {
  // Same order as Value, so both reach the same component. Only alpha changes in the widget's
  // colour; with neither component nothing is set.
  if (Ref<UIWidget> widget = GetComponent<UIWidget>()) {
    Color color = widget->GetColor();
    color.a = value;
    widget->SetColor(color);
  } else if (Ref<UIPanel> panel = GetComponent<UIPanel>()) {
    panel->SetAlpha(value);
  }
}

void BubbleCellPosition::Describe(Class<BubbleCellPosition>& c) { DescribeVariant(c); }
glm::vec3 BubbleCellPosition::Value() { return GetNode().LocalPosition(); }
void BubbleCellPosition::SetValue(glm::vec3 value) { GetNode().SetLocalPosition(value); }

void BubbleCellRotation::Describe(Class<BubbleCellRotation>& c) { DescribeVariant(c, false); }
glm::vec3 BubbleCellRotation::Value() { return GetNode().LocalEulerAngles(); }
void BubbleCellRotation::SetValue(glm::vec3 value) { GetNode().SetLocalEulerAngles(value); }

void BubbleCellScale::Describe(Class<BubbleCellScale>& c) { DescribeVariant(c); }
glm::vec3 BubbleCellScale::Value() { return GetNode().LocalScale(); }
void BubbleCellScale::SetValue(glm::vec3 value) { GetNode().SetLocalScale(value); }

void BubbleTools::SetActive(Node* gameObject, bool isActive, bool isBubbleCell, bool isDestory) {
  if (gameObject == nullptr) {
    Log::Warning("BubbleTools SetActive gameObject is null");
    return;
  }
  std::vector<Ref<PopCell>> cells;
  for (const Ref<BubbleCellBase>& cell : gameObject->GetComponents<BubbleCellBase>())
    cells.emplace_back(cell.Get());
  // An object of the panels' family pops the same way.
  if (cells.empty())
    for (const Ref<BubbleCell>& cell : gameObject->GetComponents<BubbleCell>())
      cells.emplace_back(cell.Get());
  // Without cells the switch is immediate and isDestory is not used.
  if (cells.empty()) {
    gameObject->SetActive(isActive);
    return;
  }
  for (const Ref<PopCell>& cell : cells) {
    if (cell) cell->Pop(isActive, isBubbleCell, isDestory);
  }
}

}  // namespace brisvane
