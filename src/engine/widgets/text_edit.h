#pragma once
// The editing of a text field, apart from any widget: the text in characters, a caret and the
// other end of a selection, and the kind of text the field takes (a name, an e-mail address,
// digits), which decides what typing and pasting may put in. Typing or pasting replaces the
// selection; what the kind refuses is dropped, and so is what goes past the limit.

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace brisvane {

BRISVANE_ENUM(UIInputKind, Standard = 0, Name = 1, EmailAddress = 2, Digits = 3)

class TextEdit {
 public:
  // Whether a field of that kind takes the character.
  static bool Accepts(UIInputKind kind, char32_t c);

  UIInputKind kind = UIInputKind::Standard;
  int characterLimit = 0;  // 0: none

  const std::u32string& Chars() const { return text_; }
  std::string Text() const;
  // Replaces the whole text (filtered and cut to the limit) and puts the caret at its end.
  void SetText(std::string_view utf8);

  int Caret() const { return caret_; }
  int Anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  int SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  int SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::string SelectedText() const;

  // Moves the caret to a character boundary; with `select`, the selection's other end stays.
  void MoveTo(int index, bool select = false);
  void MoveBy(int characters, bool select = false);
  void Home(bool select = false) { MoveTo(0, select); }
  void End(bool select = false) { MoveTo(static_cast<int>(text_.size()), select); }
  void SelectAll();
  // The word around a character: letters and digits run together, anything else stands alone.
  void SelectWordAt(int index);

  // Types or pastes at the caret, over the selection; returns whether the text changed.
  bool Insert(std::string_view utf8);
  // Deletes the selection, or else the character before (Backspace) or after (Delete) the caret.
  bool Backspace();
  bool Delete();
  // The selection onto the clipboard text given back, and out of the field.
  std::string Cut();

 private:
  bool EraseSelection();
  std::u32string text_;
  int caret_ = 0, anchor_ = 0;
};

}  // namespace brisvane
