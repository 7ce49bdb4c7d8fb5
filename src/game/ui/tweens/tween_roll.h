#pragma once
// Rolls of one value on real time: a number counting on a label, a panel fading, a widget
// resizing, a slider filling. A static StartScroll adds the roll to the target's node, or reuses
// the one there, and restarts it; each frame after the updates it moves on, and at its end it sets
// the end value exactly, calls back once and disables itself.
//   TweenNumber::StartScroll(label, coins, -1, 0.8f)->SetFormat("{0}/500");

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UILabel;
class UIPanel;
class UISlider;
class UIWidget;

// The clock and life that every roll shares.
class TweenRollBase : public Component {
 public:
  bool mIsFinished = true;
  float m_Duration = 0;
  float mFactor = 0;

 protected:
  void Begin(float duration);
  void OnAfterFrame() override;
  // Advances mFactor by one frame; true when the roll is over.
  virtual bool Step(float dt);
  // Writes the value at mFactor, or the end value.
  virtual void Apply() = 0;
  virtual void Finish() = 0;
};

class TweenNumberScroll : public TweenRollBase {
 public:
  static void Describe(Class<TweenNumberScroll>& c);
  void ScrollBegin(UILabel* label, float duration, int64_t endNumber, int64_t startNumber);
  void SetFormat(std::string format);

  Ref<UILabel> m_uiLabel;
  int64_t from = 0, to = 0;
  std::string strFormat;
  bool isFormat = false;
  int64_t lastTemp = 0;
  Event<> OnFinishScroll;
  Event<Node*> OnFinishScrollObj;

 protected:
  bool Step(float dt) override;
  void Apply() override;
  void Finish() override;

 private:
  void Show(int64_t number);
};

namespace TweenNumber {
// Null when nothing rolls: no label, or no duration (the label then shows the end at once). A
// negative start reads the label's whole part (61.5 starts at 61); both ends are at least 0.
TweenNumberScroll* StartScroll(UILabel* lable, int64_t endNumber, int64_t startNumer = -1,
                               float duration = 1);
// Shows the number and pops the label in again.
void StartShake(UILabel* lable, int64_t number);
}  // namespace TweenNumber

class TweenPanelAlpha : public TweenRollBase {
 public:
  static void Describe(Class<TweenPanelAlpha>& c);
  static TweenPanelAlpha* StartScroll(UIPanel* panel, float endValue, float startValue,
                                      float duration = 0.5f);

  Ref<UIPanel> m_uiPanel;
  float from = 0, to = 0;
  Event<> OnFinish;

 protected:
  void Apply() override;
  void Finish() override;
};

class TweenSize : public TweenRollBase {
 public:
  static void Describe(Class<TweenSize>& c);
  static TweenSize* StartScroll(UIWidget* widget, glm::vec2 endValue, glm::vec2 startValue,
                                float duration = 0.5f);

  Ref<UIWidget> m_uiWidget;
  glm::vec2 from{0}, to{0};
  Event<> OnFinish;

 protected:
  void Apply() override;
  void Finish() override;
};

class TweenSlider : public TweenRollBase {
 public:
  BRISVANE_MEMBER_ENUM(TweenSliderType, UniformSpeed = 0, UniformTime = 1)
  static void Describe(Class<TweenSlider>& c);
  // Null, with the slider at 0, for a negative end; a negative start reads the slider.
  static TweenSlider* StartScroll(UISlider* slider, float endValue, float startValue = -1,
                                  TweenSliderType tweenSliderType = TweenSliderType::UniformSpeed,
                                  float duration = 0.5f, float speed = 0.5f);
  void ScrollBegin(UISlider* slider, TweenSliderType tweenSliderType, float duration, float speed,
                   float startValue, float endValue);

  Ref<UISlider> m_uiSlider;
  float from = 0, to = 0;
  TweenSliderType m_TweenSliderType = TweenSliderType::UniformSpeed;
  float m_Speed = 0;  // value a second, signed
  Event<> OnFinish;

 protected:
  bool Step(float dt) override;
  void Apply() override;
  void Finish() override;
};

}  // namespace brisvane
