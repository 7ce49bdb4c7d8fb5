/*
 * Edits a field's text as an array of code points, with the caret and the anchor as indices
 * between them. Both indices stay within 0 and the text's length, and the selection is whatever
 * lies between them, in either direction. Text from outside goes through Insert, which filters,
 * replaces the selection and applies the limit; UTF-8 appears only on the way in and out.
 */
#include "engine/widgets/text_edit.h"

#include <algorithm>

#include "engine/widgets/utf8.h"

namespace brisvane {

namespace {
bool IsAsciiAlnum(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Covers both control ranges and the delete character; the space, 0x20, is the first character let
// through.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }
// Letters of any script count as word characters; so do digits.
bool IsWordChar(char32_t c) { return IsAsciiAlnum(c) || (c > 0x7f && c != kReplacementChar); }
}  // namespace

bool TextEdit::Accepts(UIInputKind kind, char32_t c) {
  // Free text keeps a broken byte's mark, so that what was broken shows; the other kinds refuse it.
  if (IsControl(c)) return false;
  switch (kind) {
    case UIInputKind::Standard: return true;
    case UIInputKind::Name:
      // Letters of any script, digits, and the marks names carry; no symbols or codes.
      return IsWordChar(c) || c == ' ' || c == '-' || c == '_' || c == '.' || c == '\'';
    case UIInputKind::EmailAddress:
      return IsAsciiAlnum(c) || c == '@' || c == '.' || c == '_' || c == '-' || c == '+';
    case UIInputKind::Digits: return c >= '0' && c <= '9';
  }
  // Reached only when kind holds a number outside the enumeration; such a field takes nothing.
  return false;
}

std::string TextEdit::Text() const { return EncodeUtf8(text_); }

void TextEdit::SetText(std::string_view utf8) {
  text_.clear();
  // Both ends go back to 0 before Insert, which would otherwise take the old indices for a
  // selection in text that is now empty.
  caret_ = anchor_ = 0;
  Insert(utf8);
}

std::string TextEdit::SelectedText() const {
  return EncodeUtf8(std::u32string_view(text_).substr(
      static_cast<std::size_t>(SelectionStart()),
      static_cast<std::size_t>(SelectionEnd() - SelectionStart())));
}

void TextEdit::MoveTo(int index, bool select) {
  caret_ = std::clamp(index, 0, static_cast<int>(text_.size()));
  if (!select) anchor_ = caret_;
}

void TextEdit::MoveBy(int characters, bool select) {
  // Without Shift an arrow first closes a selection at its side.
  if (HasSelection() && !select) {
    // With anchor 2 and caret 5, a step left lands on 2 and a step right on 5, however many
    // characters were asked for.
    MoveTo(characters < 0 ? SelectionStart() : SelectionEnd());
    return;
  }
  MoveTo(caret_ + characters, select);
}

void TextEdit::SelectAll() {
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
}

void TextEdit::SelectWordAt(int index) {
  int n = static_cast<int>(text_.size());
  if (n == 0) return;
  // An index at or past the end picks the last character, so a click behind the text "ab cd"
  // selects "cd".
  index = std::clamp(index, 0, n - 1);
  int from = index, to = index + 1;
  if (IsWordChar(text_[static_cast<std::size_t>(index)])) {
    while (from > 0 && IsWordChar(text_[static_cast<std::size_t>(from - 1)])) --from;
    while (to < n && IsWordChar(text_[static_cast<std::size_t>(to)])) ++to;
  }
  anchor_ = from;
  caret_ = to;
}

bool TextEdit::EraseSelection() {
  if (!HasSelection()) return false;
  int from = SelectionStart();
  text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(SelectionEnd() - from));
  caret_ = anchor_ = from;
  return true;
}

bool TextEdit::Insert(std::string_view utf8) {
  std::u32string typed;
  for (char32_t c : DecodeUtf8(utf8)) {
    // Done before Accepts, which refuses control characters. The kind still has its say on the
    // space: a Digits field turns "12\n34" into "1234".
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';  // a pasted line break becomes a space
    if (Accepts(kind, c)) typed.push_back(c);
  }
  // The selection goes first, so that its characters count as room, and it goes even when nothing
  // typed was accepted. With a limit of 5 and "ell" selected in "hello", "ho" leaves room for 3,
  // and pasting "abcd" gives "habco".
  bool changed = EraseSelection();
  if (characterLimit > 0) {
    std::size_t room =
        static_cast<std::size_t>(std::max(characterLimit - static_cast<int>(text_.size()), 0));
    if (typed.size() > room) typed.resize(room);
  }
  if (typed.empty()) return changed;
  text_.insert(static_cast<std::size_t>(caret_), typed);
  caret_ += static_cast<int>(typed.size());
  anchor_ = caret_;
  return true;
}

bool TextEdit::Backspace() {
  if (EraseSelection()) return true;
  if (caret_ == 0) return false;
  text_.erase(static_cast<std::size_t>(caret_ - 1), 1);
  // No selection is left here, so both ends move together; moving the caret alone would open one.
  anchor_ = --caret_;
  return true;
}

bool TextEdit::Delete() {
  if (EraseSelection()) return true;
  if (caret_ >= static_cast<int>(text_.size())) return false;
  text_.erase(static_cast<std::size_t>(caret_), 1);
  return true;
}

std::string TextEdit::Cut() {
  // Copied before the erase, which collapses the selection. With nothing selected the result is
  // empty and the text stays.
  std::string cut = SelectedText();
  EraseSelection();
  return cut;
}

}  // namespace brisvane
