/*
 * Turns touches and keys into edits of a text field and draws the result through a label and up to
 * three helper nodes. One static reference holds the focused field, and keys are read only by that
 * field, once a frame. Touch handlers and HandleKeys change edit_, Commit copies its text to value
 * and fires the change events, and Show redraws from that state. Hit testing runs the other way:
 * the touch is brought into the label's space and compared with the glyph positions of the label's
 * current layout, so the label must show the right text before it is measured.
 */
#include "engine/widgets/ui_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/utf8.h"

namespace brisvane {

namespace {
// The one focus shared by all fields; SetSelected is the only place that writes it.
Ref<UIInput>& Selected() {
  static Ref<UIInput> selected;
  return selected;
}
constexpr double kBlink = 0.5;       // seconds of real time per caret phase
constexpr double kDoubleTap = 0.35;  // seconds between the taps of a double tap
constexpr float kCaretWidth = 3;     // layout pixels
}  // namespace

void UIInput::Describe(Class<UIInput>& c) {
  c.Field("label", &UIInput::label)
      .Field("caret", &UIInput::caret)
      .Field("selection", &UIInput::selection)
      .Field("underline", &UIInput::underline)
      .Field("value", &UIInput::value)
      .Field("defaultText", &UIInput::defaultText)
      .Field("defaultColor", &UIInput::defaultColor)
      .Field("characterLimit", &UIInput::characterLimit)
      .Field("kind", &UIInput::kind)
      .Field("onSubmit", &UIInput::onSubmit)
      .Field("onChange", &UIInput::onChange);
}

UIInput* UIInput::Selection() { return Selected().Get(); }
bool UIInput::IsSelected() const { return Selected().Get() == this; }

// Null when the chosen node has no label, which the callers check for.
UILabel* UIInput::Label() const {
  Node* node = label ? label.Get() : &GetNode();
  return node != nullptr ? node->GetComponent<UILabel>().Get() : nullptr;
}

void UIInput::OnCreated() {
  if (UILabel* l = Label()) {
    l->SetSupportEncoding(false);
    // Remembered because Show puts defaultColor on the label while the field is empty and
    // unfocused.
    textColor_ = l->GetColor();
  }
  edit_.kind = kind;
  edit_.characterLimit = characterLimit;
  edit_.SetText(value);
  // Read back from the edit, so value holds what the edit kept and not what it was given.
  value = edit_.Text();
  Show();
}

// Gives up the focus, and with it the keyboard, which a disabled field would otherwise hold on to.
void UIInput::OnDisabled() {
  if (IsSelected()) SetSelected(false);
}

void UIInput::SetValue(std::string_view text) {
  // The kind and limit are public and may change at any time, so they are copied into the edit
  // before it takes new text.
  edit_.kind = kind;
  edit_.characterLimit = characterLimit;
  // Setting the text may move the caret, so a focused field asks for its old place again.
  int caret = edit_.Caret();
  edit_.SetText(text);
  if (IsSelected()) edit_.MoveTo(caret);
  Commit(true);
}

// Events fire only when the text really differs from value, so setting the same text again just
// redraws. Value and label are updated first, so a listener already finds the new text in both.
void UIInput::Commit(bool changedText) {
  std::string now = edit_.Text();
  if (changedText && now != value) {
    value = std::move(now);
    Show();
    changed.Fire(value);
    if (onChange) onChange.Invoke();
    return;
  }
  Show();
}

std::string UIInput::Shown() const {
  std::u32string chars = edit_.Chars();
  const Composition& composing = Input::CurrentComposition();
  if (IsSelected() && !composing.text.empty())
    chars.insert(static_cast<std::size_t>(edit_.Caret()), DecodeUtf8(composing.text));
  return EncodeUtf8(chars);
}

namespace {
// Where the field lies on the screen, for the keyboard to keep clear of.
glm::vec4 FieldArea(const Node& node, const UIWidget* widget) {
  // Without a root or a label the area is all zeros.
  auto root = node.GetComponentInParent<UIRoot>(true);
  if (!root || widget == nullptr) return {0, 0, 0, 0};
  glm::vec3 corners[4];
  widget->WorldCorners(corners);
  // Takes the bounds of all four corners, so the area also covers a rotated or flipped label. The
  // result is the lowest corner followed by the size.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (glm::vec3 c : corners) {
    glm::vec2 screen = root->LayoutToScreen(glm::vec2(root->GetNode().InverseTransformPoint(c)));
    lo = glm::min(lo, screen);
    hi = glm::max(hi, screen);
  }
  return {lo, hi - lo};
}
}  // namespace

void UIInput::SetSelected(bool selected) {
  if (selected == IsSelected()) return;
  if (selected) {
    // The old field must let go while it is still the selected one, or its own call would return
    // at once. This order also makes its StopTextInput come before the StartTextInput below.
    if (UIInput* other = Selection()) other->SetSelected(false);
    Selected() = this;
    selectedAt_ = Time::UnscaledTime();
    edit_.End();
    Input::StartTextInput(FieldArea(GetNode(), Label()));
  } else {
    Selected() = {};
    edit_.MoveTo(edit_.Caret());
    Input::StopTextInput();
  }
  // Comes last because Show asks IsSelected whether to draw the placeholder or the text and caret.
  Show();
}

glm::vec2 UIInput::TouchInLabel() const {
  Node* node = label ? label.Get() : &GetNode();
  auto root = GetComponentInParent<UIRoot>(true);
  if (node == nullptr || !root) return {0, 0};
  // Goes from screen to the root's layout space, then to world space, then into the label's node.
  glm::vec2 layout = root->ScreenToLayout(UICamera::CurrentTouch().position);
  return glm::vec2(
      node->InverseTransformPoint(root->GetNode().TransformPoint(glm::vec3(layout, 0))));
}

// Works on the first line only. An index past its glyphs gives the end of the line, which is also
// the caret's place after the last character. With a label from -100 to 100 and centred text 80
// wide, the line starts at -100 + (200 - 80) * 0.5 = -40 and ends at 40.
float UIInput::BoundaryX(int index) {
  UILabel* l = Label();
  if (l == nullptr) return 0;
  const TextLayout& layout = l->Layout();
  UIRectangle r = l->LocalRect();
  float alignX = l->PivotOffset().x;
  if (l->Alignment() == UITextAlignment::Left) alignX = 0;
  if (l->Alignment() == UITextAlignment::Center) alignX = 0.5f;
  if (l->Alignment() == UITextAlignment::Right) alignX = 1;
  float width = layout.lineWidths.empty() ? 0 : layout.lineWidths.front();
  float lineX = r.min.x + (r.Size().x - width) * alignX;
  if (index >= 0 && index < static_cast<int>(layout.glyphs.size()) &&
      layout.glyphs[static_cast<std::size_t>(index)].line == 0)
    return lineX + layout.glyphs[static_cast<std::size_t>(index)].pen.x;
  return lineX + width;
}

int UIInput::BoundaryAt(float x) {
  int n = static_cast<int>(edit_.Chars().size());
  int best = n;
  float nearest = INFINITY;
  for (int i = 0; i <= n; ++i) {
    float d = std::abs(BoundaryX(i) - x);
    // The strict comparison gives a tie to the earlier boundary.
    if (d < nearest) {
      nearest = d;
      best = i;
    }
  }
  return best;
}

void UIInput::OnPress(bool pressed) {
  if (!pressed || !IsSelected()) return;
  focusedByPress_ = true;
  double now = Time::UnscaledTime();
  float x = TouchInLabel().x;
  int at = BoundaryAt(x);
  // The nearest boundary may lie on either side of the finger, but a word is chosen by the
  // character touched. With boundaries at 0, 10 and 20, a tap at 17 finds boundary 2, which is to
  // its right, so character 1 is meant; a tap at 12 finds boundary 1 and the same character.
  if (now - lastTap_ < kDoubleTap)
    edit_.SelectWordAt(BoundaryX(at) > x ? at - 1 : at);  // the character under the finger
  else
    edit_.MoveTo(at);
  lastTap_ = now;
  selectedAt_ = now;
  Show();
}

void UIInput::OnClick() {
  if (IsSelected()) return;
  // Selecting first makes Show replace the placeholder with the real text, so the boundaries
  // measured next belong to what is being edited.
  SetSelected(true);
  // The first tap puts the caret where it landed, as the later ones do.
  edit_.MoveTo(BoundaryAt(TouchInLabel().x));
  // OnPress ignores presses made without the focus, so the first tap is timed here for a quick
  // second one to count as a double tap.
  lastTap_ = Time::UnscaledTime();
  Show();
}

void UIInput::OnDrag(glm::vec2) {
  if (!IsSelected()) return;
  // Passing true extends the selection to the finger instead of just moving the caret.
  edit_.MoveTo(BoundaryAt(TouchInLabel().x), true);
  selectedAt_ = Time::UnscaledTime();
  Show();
}

void UIInput::HandleKeys() {
  edit_.kind = kind;
  edit_.characterLimit = characterLimit;
  bool shift = Input::GetKey(Key::Shift);
  bool changedText = false;
  if (Input::GetKeyDown(Key::SelectAll)) edit_.SelectAll();
  if (Input::GetKeyDown(Key::Copy) && edit_.HasSelection())
    Input::SetClipboard(edit_.SelectedText());
  if (Input::GetKeyDown(Key::Cut) && edit_.HasSelection()) {
    Input::SetClipboard(edit_.Cut());
    changedText = true;
  }
  if (Input::GetKeyDown(Key::Paste)) changedText |= edit_.Insert(Input::Clipboard());
  if (Input::GetKeyDown(Key::Backspace)) changedText |= edit_.Backspace();
  if (Input::GetKeyDown(Key::Delete)) changedText |= edit_.Delete();
  if (Input::GetKeyDown(Key::Left)) edit_.MoveBy(-1, shift);
  if (Input::GetKeyDown(Key::Right)) edit_.MoveBy(1, shift);
  if (Input::GetKeyDown(Key::Home)) edit_.Home(shift);
  if (Input::GetKeyDown(Key::End)) edit_.End(shift);
  std::string typed;
  // Line breaks are dropped because the field has one line and OnFrame handles Enter itself.
  for (char c : Input::Text())
    if (c != '\n' && c != '\r') typed.push_back(c);
  if (!typed.empty()) changedText |= edit_.Insert(typed);
  bool keyed = false;
  for (Key k : {Key::SelectAll, Key::Copy, Key::Cut, Key::Paste, Key::Backspace, Key::Delete,
                Key::Left, Key::Right, Key::Home, Key::End})
    keyed |= Input::GetKeyDown(k);
  if (keyed || !typed.empty()) {
    selectedAt_ = Time::UnscaledTime();  // the caret shows while one types
    // Copying or moving the caret changes no text but still has to be redrawn, so Commit runs for
    // those keys too.
    Commit(changedText);
  }
}

void UIInput::OnFrame() {
  if (!IsSelected()) return;
  // A touch that began on something else ends the typing.
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && UICamera::LastHit().Get() != &GetNode()) {
      SetSelected(false);
      return;
    }
  }
  HandleKeys();
  if (Input::GetKeyDown(Key::Enter)) {
    // The keys were handled just before, so value includes what was typed in this frame. The focus
    // goes first, so submit handlers run with the field already released.
    SetSelected(false);
    submitted.Fire(value);
    if (onSubmit) onSubmit.Invoke();
    return;
  }
  bool blink = std::fmod(Time::UnscaledTime() - selectedAt_, 2 * kBlink) < kBlink;
  // Redraws only when the blink phase flips or the composition's text changes, not on each frame.
  if (blink != caretShown_ || Input::CurrentComposition().text != shownComposition_) Show();
}

void UIInput::Place(const Ref<Node>& node, bool shown, float from, float to, float height,
                    float y) {
  if (!node) return;
  node->SetActive(shown);
  if (!shown) return;
  // A node is placed by its middle, and its size is rounded to at least 1, so an empty span still
  // gives a valid width.
  node->SetLocalPosition({(from + to) * 0.5f, y, node->LocalPosition().z});
  if (auto widget = node->GetComponent<UIWidget>())
    widget->SetDimensions(std::max(1, static_cast<int>(std::lround(to - from))),
                          std::max(1, static_cast<int>(std::lround(height))));
}

void UIInput::Show() {
  UILabel* l = Label();
  if (l == nullptr) return;
  bool focused = IsSelected();
  // One blink cycle is two phases of 0.5 seconds: 1.3 seconds after selectedAt_ the remainder is
  // 0.3 and the caret shows, at 1.7 it is 0.7 and hidden. Setting selectedAt_ to now therefore
  // brings the caret back at once.
  caretShown_ = focused && std::fmod(Time::UnscaledTime() - selectedAt_, 2 * kBlink) < kBlink;
  const Composition& composing = Input::CurrentComposition();
  shownComposition_ = focused ? composing.text : std::string();
  std::u32string shown = DecodeUtf8(Shown());
  int composed = static_cast<int>(DecodeUtf8(shownComposition_).size());
  // With the text abcd, the caret at 2 and xy being composed with its cursor at 1, the label shows
  // abxycd and the caret stands at 3. A selection end at 4 becomes 6 below.
  int caretAt = edit_.Caret() + (composed > 0 ? std::clamp(composing.cursor, 0, composed) : 0);
  if (value.empty() && !focused) {
    l->SetText(defaultText);
    l->SetColor(defaultColor);
    Place(caret, false, 0, 0, 0, 0);
    Place(selection, false, 0, 0, 0, 0);
    Place(underline, false, 0, 0, 0, 0);
    return;
  }
  l->SetColor(textColor_);
  if (!caret) {
    // No caret of its own: a bar in the text stands for it.
    if (caretShown_) shown.insert(static_cast<std::size_t>(caretAt), 1, U'|');
    l->SetText(EncodeUtf8(shown));
    return;
  }
  // Must come before the BoundaryX calls, which measure the label's layout of this very text.
  l->SetText(EncodeUtf8(shown));
  float height = static_cast<float>(l->FontSize()) * 1.15f;
  float y = l->LocalRect().Center().y;
  // Selection indices count in the text; past the caret, the composition shifts them.
  auto shownIndex = [&](int index) { return index > edit_.Caret() ? index + composed : index; };
  float x = BoundaryX(caretAt);
  Place(caret, caretShown_ && !edit_.HasSelection(), x - kCaretWidth / 2, x + kCaretWidth / 2,
        height, y);
  Place(selection, focused && edit_.HasSelection(), BoundaryX(shownIndex(edit_.SelectionStart())),
        BoundaryX(shownIndex(edit_.SelectionEnd())), height, y);
  Place(underline, composed > 0, BoundaryX(edit_.Caret()), BoundaryX(edit_.Caret() + composed), 3,
        y - static_cast<float>(l->FontSize()) * 0.55f);
}

}  // namespace brisvane
