#pragma once
// A text field: tapped, it takes the keyboard's text until Enter, or a tap elsewhere, ends the
// typing. Its label shows the text with a blinking caret, or `defaultText` while empty; typed text
// is shown as typed, never read as colour codes. `characterLimit` counts characters, not bytes.

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UILabel;

class UIInput : public UIEventReceiver {
 public:
  static void Describe(Class<UIInput>& c);

  const std::string& Value() const { return value; }
  void SetValue(std::string_view text);
  bool IsSelected() const;
  void SetSelected(bool selected);
  // The field taking the keyboard, if any.
  static UIInput* Selection();

  Ref<Node> label;  // the node of the label; the input's own node when empty
  std::string defaultText;
  Color defaultColor{0.576f, 0.647f, 0.722f, 1};  // quiet text
  int characterLimit = 0;
  Callback onSubmit, onChange;
  Event<const std::string&> submitted, changed;

  void OnClick() override { SetSelected(true); }

 protected:
  void OnCreated() override;
  void OnStarted() override { Show(); }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  UILabel* Label() const;
  void Show();
  std::string value;
  Color textColor_ = Color::White();
  double selectedAt_ = 0;
  bool caretShown_ = false;
};

}  // namespace brisvane
