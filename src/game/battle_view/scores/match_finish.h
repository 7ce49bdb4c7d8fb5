#pragma once
// The "finish" banner of a timing match: it opens wide for a moment when the time is up, then
// closes and hands over to the result through its hide callbacks.

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class UILabel;

class MatchFinish : public Component {
 public:
  static void Describe(Class<MatchFinish>& c);

  // Finds the label and writes its text in the current language.
  void Init();
  void ShowUI();
  void HideUI();
  bool IsShowing() const { return isShowing; }
  void IsShowing(bool showing) { isShowing = showing; }
  // Adds (isRegister) or removes a hide callback; false for none.
  template <class C>
  bool Do_OnHideUI(C* listener, void (C::*method)(), bool isRegister);
  void UpdateLanguage();
  void PlaySoundFinish();

  static constexpr float kSizeSeconds = 0.4f;  // real time
  static constexpr float kShownSeconds = 0.8f;

  glm::vec2 startSize{0, 80};
  glm::vec2 endSize{150, 80};
  Ref<UILabel> labFinishInfo;
  bool isShowing = false;
  Event<> onHideUI;
};

template <class C>
bool MatchFinish::Do_OnHideUI(C* listener, void (C::*method)(), bool isRegister) {
  if (listener == nullptr || method == nullptr) return false;
  if (isRegister)
    onHideUI.Add(listener, method);
  else
    onHideUI.Remove(listener, method);
  return true;
}

}  // namespace brisvane
