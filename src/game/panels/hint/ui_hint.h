#pragma once
// The two message dialogs that any screen or manager can raise: UIHintSingle (one button) and
// UIHintDouble (No and Yes). A caller sets the lines of the next dialog, registers the callbacks
// it needs, then opens the dialog. The callbacks belong to that one showing: an answer runs its
// own and drops all four, and a dialog closed without an answer (the back key of the two-button
// dialog, a tap on the backdrop) drops them unrun, so none reaches a later dialog.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class UILabel;

class UIHint : public UIDialog {
 public:
  static void Describe(Class<UIHint>& c);

  // The first line of the next dialog; setting it empties the second.
  static const std::string& strHintInfo_1() { return Lines().first; }
  static void strHintInfo_1(std::string text);
  static const std::string& strHintInfo_2() { return Lines().second; }
  static void strHintInfo_2(std::string text);

  // One-shot callbacks of the next answer; false for no listener.
  template <class C>
  static bool RegisterOnClickOkListener(C* listener, void (C::*method)()) {
    return Register(onClickOk(), listener, method);
  }
  template <class C>
  static bool RegisterOnClickNoListener(C* listener, void (C::*method)()) {
    return Register(onClickNo(), listener, method);
  }
  // Yes runs these before and after it asks for the dialog's close.
  template <class C>
  static bool RegisterOnClickYesBeforeListener(C* listener, void (C::*method)()) {
    return Register(onClickYesBefore(), listener, method);
  }
  template <class C>
  static bool RegisterOnClickYesAfterListener(C* listener, void (C::*method)()) {
    return Register(onClickYesAfter(), listener, method);
  }
  static void ClearAction();

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  // The texts come from the caller, in the language of the moment.
  void UpdateLanguage() override {}

  Ref<UILabel> labHintInfo_1, labHintInfo_2;

 protected:
  static Event<>& onClickOk();
  static Event<>& onClickNo();
  static Event<>& onClickYesBefore();
  static Event<>& onClickYesAfter();
  // Runs one callback list and marks this showing as answered.
  void Answer(Event<>& callbacks);

  void Init() override;
  void PanelOnEnable() override { answered_ = false; }

 private:
  static std::pair<std::string, std::string>& Lines();
  template <class C>
  static bool Register(Event<>& event, C* listener, void (C::*method)()) {
    if (listener == nullptr || method == nullptr) return false;
    event.Add(listener, method);
    return true;
  }

  bool delaysSet_ = false;
  bool answered_ = false;  // this showing ran an answer, and its callbacks are spent
};

class UIHintSingle : public UIHint {
 public:
  static void Describe(Class<UIHintSingle>& c);
  // The button and the back key alike: onClickOk, then the close.
  void OnClickButtonOK();
  void OnEscapeKeyPressed() override;
};

class UIHintDouble : public UIHint {
 public:
  static void Describe(Class<UIHintDouble>& c);
  void OnClickNo();
  void OnCliclYes();
};

}  // namespace brisvane
