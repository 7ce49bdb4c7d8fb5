#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/host/text_input.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/text_edit.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

TEST(TextEdit, TypingAndDeletingWorkAtTheCaretAndOverTheSelection) {
  TextEdit edit;
  edit.SetText("Marksman");
  EXPECT_EQ(edit.Caret(), 8);
  edit.MoveTo(4);
  EXPECT_TRUE(edit.Insert("s-"));
  EXPECT_EQ(edit.Text(), "Marks-sman");
  EXPECT_EQ(edit.Caret(), 6);
  edit.MoveBy(-3, true);  // "ks-" selected, backwards
  EXPECT_EQ(edit.SelectedText(), "ks-");
  EXPECT_EQ(edit.SelectionStart(), 3);
  EXPECT_TRUE(edit.Insert("李"));  // replaces the selection
  EXPECT_EQ(edit.Text(), "Mar李sman");
  EXPECT_EQ(edit.Caret(), 4);
  EXPECT_TRUE(edit.Backspace());
  EXPECT_EQ(edit.Text(), "Marsman");
  EXPECT_TRUE(edit.Delete());
  EXPECT_EQ(edit.Text(), "Marman");
  edit.Home();
  EXPECT_FALSE(edit.Backspace());  // nothing before the start
  edit.End();
  EXPECT_FALSE(edit.Delete());
  // An arrow without Shift closes the selection at its side first.
  edit.SelectAll();
  edit.MoveBy(-1);
  EXPECT_EQ(edit.Caret(), 0);
  EXPECT_FALSE(edit.HasSelection());
  edit.SelectAll();
  EXPECT_EQ(edit.Cut(), "Marman");
  EXPECT_EQ(edit.Text(), "");
  // A double tap's word: letters of any script run together, a mark stands alone.
  edit.SetText("dead-eye 山田 7");
  edit.SelectWordAt(2);
  EXPECT_EQ(edit.SelectedText(), "dead");
  edit.SelectWordAt(4);
  EXPECT_EQ(edit.SelectedText(), "-");
  edit.SelectWordAt(10);
  EXPECT_EQ(edit.SelectedText(), "山田");
}

TEST(TextEdit, EachKindTakesOnlyItsCharactersAndTheLimitCountsCharacters) {
  struct Case {
    UIInputKind kind;
    const char* typed;
    const char* kept;
  } cases[] = {
      {UIInputKind::Standard, "Ana [b]\x01 \xff", "Ana [b] \uFFFD"},
      {UIInputKind::Name, "O'Neil-Ji 李<script>", "O'Neil-Ji 李script"},
      {UIInputKind::Name,
       "\xff"
       "Ann",
       "Ann"},
      {UIInputKind::EmailAddress, "Ana Lee+range@mail.example\n", "AnaLee+range@mail.example"},
      {UIInputKind::Digits, "+44 (0) 20-7946", "440207946"},
  };
  for (const Case& c : cases) {
    TextEdit edit;
    edit.kind = c.kind;
    edit.Insert(c.typed);
    EXPECT_EQ(edit.Text(), c.kept) << c.typed;
  }
  TextEdit limited;
  limited.characterLimit = 4;
  limited.SetText("山田太郎さん");
  EXPECT_EQ(limited.Text(), "山田太郎");
  limited.MoveTo(1);
  limited.MoveTo(3, true);
  EXPECT_TRUE(limited.Insert("ABC"));  // two freed, so two of three fit
  EXPECT_EQ(limited.Text(), "山AB郎");
  EXPECT_FALSE(limited.Insert("x"));
}

// A field on the widget root: its label, a caret, a selection and an underline under the label.
class TextField : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UIPanel* panel = NewPanel("Panel", 0);
    NewRect("Elsewhere", &panel->GetNode(), {0, 300});
    field = NewNode("Field", &panel->GetNode());
    label = field->AddComponent<UILabel>();
    label->SetDimensions(400, 60);
    label->SetAlignment(UITextAlignment::Left);
    label->SetFontSize(30);
    for (const char* part : {"Caret", "Selection", "Underline"})
      NewNode(part, field)->AddComponent<UISprite>();
    input = field->AddComponent<UIInput>();
    input->caret = field->Find("Caret");
    input->selection = field->Find("Selection");
    input->underline = field->Find("Underline");
    Frames(1);
  }
  void Key(brisvane::Key k, bool shift = false) {
    if (shift) Input::QueueKey(Key::Shift, true);
    Input::QueueKey(k, true);
    Frames(1);
    Input::QueueKey(k, false);
    if (shift) Input::QueueKey(Key::Shift, false);
    Frames(1);
  }
  void Tap(glm::vec2 at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
  }
  float X(const char* part) { return field->Find(part)->LocalPosition().x; }
  bool Shown(const char* part) { return field->Find(part)->ActiveSelf(); }
  Node* field = nullptr;
  UILabel* label = nullptr;
  UIInput* input = nullptr;
};

TEST_F(TextField, FocusStartsAndStopsTheHostsTextInput) {
  EXPECT_FALSE(Input::TextInputWanted());
  Tap({0, 0});
  ASSERT_TRUE(input->IsSelected());
  EXPECT_TRUE(Input::TextInputWanted());
  glm::vec4 area = Input::TextInputArea();  // the field's place on the screen, in pixels
  EXPECT_NEAR(area.z, 400 * root->GetComponent<UIRoot>()->PixelsPerUnit(), 1);
  Tap({0, 300});  // a tap elsewhere ends it
  EXPECT_FALSE(input->IsSelected());
  EXPECT_FALSE(Input::TextInputWanted());
  Tap({0, 0});
  Key(Key::Enter);
  EXPECT_FALSE(Input::TextInputWanted());
}

// A platform keyboard that notes what the host asks of it.
class FakeTextInputPlatform : public Host::TextInputPlatform {
 public:
  void Start() override { calls.push_back("start"); }
  void Stop() override { calls.push_back("stop"); }
  void Place(glm::ivec4 rect) override {
    placed = rect;
    calls.push_back("place");
  }
  glm::vec2 PixelScale() const override { return {2, 2}; }
  std::vector<std::string> calls;
  glm::ivec4 placed{-1};
};

TEST_F(TextField, TheHostStartsItsKeyboardOnceAtTheFieldAndStopsItWithTheFocus) {
  glm::ivec2 window = Display::WindowSize();
  Display::SetWindowSize(720, 1280);
  FakeTextInputPlatform platform;
  Host::TextInput host(platform);
  auto frame = [&] {
    Frames(1);
    host.Follow();
  };
  using Calls = std::vector<std::string>;
  frame();
  EXPECT_EQ(platform.calls, Calls{"stop"});  // whatever the platform had on at first
  Tap({0, 0});
  frame();
  frame();
  EXPECT_EQ(platform.calls, (Calls{"stop", "place", "start"}));
  // The field, in window points from the top left: 400 units wide about the window's middle.
  float points = 400 * root->GetComponent<UIRoot>()->PixelsPerUnit() / 2;
  EXPECT_NEAR(platform.placed.z, points, 1);
  EXPECT_NEAR(platform.placed.x + platform.placed.z / 2.0f, 180, 1);
  EXPECT_NEAR(platform.placed.y + platform.placed.w / 2.0f, 320, 1);
  Tap({0, 300});
  frame();
  EXPECT_EQ(platform.calls.back(), "stop");
  platform.calls.clear();
  Tap({0, 0});
  frame();
  Key(Key::Enter);
  frame();
  EXPECT_EQ(platform.calls, (Calls{"place", "start", "stop"}));
  Display::SetWindowSize(window.x, window.y);
}

TEST_F(TextField, APasteGoesThroughTheKindAndTheCap) {
  struct Case {
    UIInputKind kind;
    int limit;
    const char* before;
    const char* clipboard;
    const char* after;
  } cases[] = {
      {UIInputKind::EmailAddress, 20, "", "Ana Lee <ana.lee@range.example>\n",
       "AnaLeeana.lee@range."},
      {UIInputKind::Digits, 6, "12", "+44 (0) 20-7946", "124402"},
      {UIInputKind::Name, 8, "Ana ", "山田 太郎さん", "Ana 山田 太"},
      {UIInputKind::Standard, 5, "ab", "c\td\ne", "abc d"},
      {UIInputKind::Digits, 4, "1234", "5", "1234"},
  };
  std::vector<std::string> logged;  // every channel: typed text is never written to the log
  Log::Sink previous =
      Log::SetSink([&](LogChannel, std::string_view line) { logged.emplace_back(line); });
  for (const Case& c : cases) {
    input->kind = c.kind;
    input->characterLimit = c.limit;
    input->SetValue(c.before);
    Tap({0, 0});
    Key(Key::End);
    Input::SetClipboard(c.clipboard);
    Key(Key::Paste);
    EXPECT_EQ(input->Value(), c.after) << c.clipboard;
    Tap({0, 300});
    Frames(15);  // no double tap on the next case's tap
  }
  Log::SetSink(std::move(previous));
  for (const std::string& line : logged) {
    for (const Case& c : cases) EXPECT_EQ(line.find(c.after), std::string::npos) << line;
  }
}

TEST_F(TextField, TheCaretFollowsTheFingerAndKeysAndADragSelects) {
  input->SetValue("aim small");
  Tap({0, 0});
  Frames(15);  // long enough not to make a double tap
  // Tapped left of the text's middle: the caret goes between characters there.
  float left = -200;
  Touch(TouchPhase::Began, {left + 1, 0});
  Touch(TouchPhase::Ended, {left + 1, 0});
  EXPECT_EQ(input->Edit().Caret(), 0);
  EXPECT_TRUE(Shown("Caret"));
  EXPECT_NEAR(X("Caret"), left, 2);
  Key(Key::End);
  EXPECT_EQ(input->Edit().Caret(), 9);
  EXPECT_NEAR(X("Caret"), left + label->PrintedSize().x, 2);
  Key(Key::Left, true);
  Key(Key::Left, true);
  Key(Key::Left, true);
  Key(Key::Left, true);
  Key(Key::Left, true);
  EXPECT_EQ(input->Edit().SelectedText(), "small");
  EXPECT_TRUE(Shown("Selection"));
  EXPECT_FALSE(Shown("Caret"));  // the selection stands for it
  // Copied and pasted at the start.
  Key(Key::Copy);
  EXPECT_EQ(Input::Clipboard(), "small");
  Key(Key::Home);
  Key(Key::Paste);
  EXPECT_EQ(input->Value(), "smallaim small");
  // A drag across the text selects from where it began to where the finger is.
  float x0 = X("Caret") + 0;  // after "small"
  Touch(TouchPhase::Began, {x0, 0});
  Touch(TouchPhase::Moved, {x0 + 40, 0});
  Touch(TouchPhase::Moved, {left + label->PrintedSize().x + 30, 0});
  Touch(TouchPhase::Ended, {left + label->PrintedSize().x + 30, 0});
  EXPECT_EQ(input->Edit().SelectedText(), "aim small");
  EXPECT_TRUE(input->IsSelected());
  Key(Key::Cut);
  EXPECT_EQ(input->Value(), "small");
  EXPECT_EQ(Input::Clipboard(), "aim small");
}

TEST_F(TextField, TheCompositionShowsAtTheCaretUnderlinedUntilCommitted) {
  input->kind = UIInputKind::Name;
  input->SetValue("Ana ");
  Tap({0, 0});
  Key(Key::End);
  Input::QueueComposition("やま", 2);
  Frames(1);
  EXPECT_EQ(input->Value(), "Ana ");  // not yet typed
  EXPECT_EQ(label->Text(), "Ana やま");
  EXPECT_TRUE(Shown("Underline"));
  float width = field->Find("Underline")->GetComponent<UIWidget>()->Width();
  EXPECT_GT(width, 20);
  EXPECT_NEAR(X("Caret"), -200 + label->PrintedSize().x, 2);  // at the composition's cursor
  // Committed as other characters: the composition goes, the text takes them.
  Input::QueueText("山");
  Frames(1);
  EXPECT_EQ(input->Value(), "Ana 山");
  EXPECT_EQ(label->Text(), "Ana 山");
  EXPECT_FALSE(Shown("Underline"));
  // Unfocused, nothing composes.
  Input::QueueComposition("た", 1);
  Key(Key::Enter);
  EXPECT_EQ(label->Text(), "Ana 山");
}

}  // namespace
}  // namespace brisvane::testing
