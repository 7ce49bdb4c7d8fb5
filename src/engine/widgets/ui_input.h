#pragma once
// A text field as a phone's: tapped, it takes the focus and asks the host for the keyboard (its
// input method too), which it gives back when the focus leaves, on Enter or a tap elsewhere. The
// caret sits where the finger puts it; a drag across the text selects, a double tap selects a word,
// and the keys move, select, cut, copy and paste. What the input method is still composing shows
// at the caret, underlined, until it is committed. `kind` limits what it takes (a name, an e-mail
// address, digits); `characterLimit` counts characters, not bytes. Typed text is shown as typed,
// never read as colour codes; `defaultText` shows while it is empty and has no focus. The caret,
// the selection and the composition's underline are widgets under the label that it places and
// sizes; without a caret widget, a bar in the text stands for it.

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/text_edit.h"
#include "engine/widgets/ui_event_receiver.h"

namespace brisvane {

class UILabel;
class UIWidget;

class UIInput : public UIEventReceiver {
 public:
  static void Describe(Class<UIInput>& c);

  const std::string& Value() const { return value; }
  void SetValue(std::string_view text);
  bool IsSelected() const;
  void SetSelected(bool selected);
  // The field taking the keyboard, if any.
  static UIInput* Selection();
  const TextEdit& Edit() const { return edit_; }
  // What the label shows now: the text with the composition at the caret.
  std::string Shown() const;

  Ref<Node> label;  // the node of the label; the input's own node when empty
  Ref<Node> caret, selection, underline;
  std::string defaultText;
  Color defaultColor{0.576f, 0.647f, 0.722f, 1};  // quiet text
  int characterLimit = 0;
  UIInputKind kind = UIInputKind::Standard;
  Callback onSubmit, onChange;
  Event<const std::string&> submitted, changed;

  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDrag(glm::vec2 delta) override;
  // While it has the focus a drag selects; without it, a drag scrolls what it lies in.
  bool TakesDrags() const override { return IsSelected(); }

 protected:
  void OnCreated() override;
  void OnStarted() override { Show(); }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  UILabel* Label() const;
  void Show();
  void Commit(bool changedText);
  void HandleKeys();
  // The label-space x of a character boundary of the shown text, and the boundary nearest an x.
  float BoundaryX(int index);
  int BoundaryAt(float x);
  // The touch's position in the label's space.
  glm::vec2 TouchInLabel() const;
  void Place(const Ref<Node>& widget, bool shown, float from, float to, float height, float y);
  std::string value;
  TextEdit edit_;
  Color textColor_ = Color::White();
  double selectedAt_ = 0, lastTap_ = -10;
  bool caretShown_ = false, focusedByPress_ = false;
  std::string shownComposition_;
};

}  // namespace brisvane
