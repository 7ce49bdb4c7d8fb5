/*
 * Drives the one-button and two-button hint dialogs through the panel manager and checks their
 * text, their callbacks and how they close. Texts and callbacks are set on the UIHint class before
 * a panel opens, so each test stages them first, then opens the dialog and answers or dismisses
 * it. Callbacks leave a line each, and Take hands over the lines for comparison.
 */
#include "game/panels/hint/ui_hint.h"

#include <gtest/gtest.h>

#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

using Lines = std::vector<std::string>;

// Notes which of its callbacks ran.
class Caller : public Component {
 public:
  void First() { Note("first"); }
  void Second() { Note("second"); }
  void Before() { Note("before:" + Showing()); }
  void After() { Note("after:" + Showing()); }
  void No() { Note("no"); }
  void Ok() { Note("ok"); }

 private:
  static std::string Showing() {
    // Read while the callback runs, so the recorded line tells whether the two-button dialog was
    // still up at that moment.
    return UIMgr::Instance()->IsShowing(UIPanelType::UIHintDouble) ? "shown" : "closing";
  }
};

class UIHintTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The game's own dialogs on the kit's frame, with the manager's backdrop.
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    caller = NewNode("Caller")->AddComponent<Caller>();
    // Callbacks are registered on the class, not on a dialog, so one left by an earlier test could
    // otherwise run in this one.
    UIHint::ClearAction();
  }
  // Settles before looking the panel up, and gives null when the manager has no node for the type,
  // so callers check the result before using it.
  template <class T>
  T* Open(UIPanelType type, UIPanelMode mode = UIPanelMode::SubPanel_NoCache) {
    mgr->EnablePanel(type, mode);
    Settle();
    Node* node = mgr->GetPanelObj(type);
    return node != nullptr ? node->GetComponent<T>().Get() : nullptr;
  }
  std::string Text(UIHint* hint, int line) {
    return (line == 1 ? hint->labHintInfo_1 : hint->labHintInfo_2)->Text();
  }
  void TapBackdrop() {
    Touch(TouchPhase::Began, {0, -560});
    Touch(TouchPhase::Ended, {0, -560});
    Settle();
  }

  Caller* caller = nullptr;
};

TEST_F(UIHintTest, TheLinesComeFromTheCallerAndAnEmptySecondTakesNoRoom) {
  // Setting line one empties line two, as the getter shows below, so a caller who wants both must
  // set line one first.
  UIHint::strHintInfo_2("second");
  UIHint::strHintInfo_1("first");
  EXPECT_EQ(UIHint::strHintInfo_2(), "");
  UIHintSingle* single = Open<UIHintSingle>(UIPanelType::UIHintSingle);
  ASSERT_NE(single, nullptr);
  for (const std::string& error : errors) EXPECT_EQ(error.find(".xml"), error.npos) << error;
  EXPECT_EQ(Text(single, 1), "first");
  // A vertical scale of 0 collapses the empty line, while a filled one keeps a scale of 1.
  EXPECT_EQ(single->labHintInfo_2->GetNode().LocalScale(), glm::vec3(1, 0, 1));
  EXPECT_EQ(single->GetNode().Find("Adapte_S/Container")->LocalScale(), glm::vec3(1));
  single->OnClickButtonOK();
  Settle();

  UIHint::strHintInfo_1("");
  UIHint::strHintInfo_2("more");
  UIHintDouble* two = Open<UIHintDouble>(UIPanelType::UIHintDouble);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Text(two, 1), LanguageUtil::GetValue("Kit_Hint_Sure"));  // the template's own
  EXPECT_EQ(Text(two, 2), "more");
  EXPECT_EQ(two->labHintInfo_2->GetNode().LocalScale(), glm::vec3(1));
}

TEST_F(UIHintTest, YesRunsItsCallbacksInOrderWhileShownAndThenDropsThem) {
  UIHint::RegisterOnClickYesBeforeListener(caller, &Caller::Before);
  UIHint::RegisterOnClickYesBeforeListener(caller, &Caller::First);
  UIHint::RegisterOnClickYesAfterListener(caller, &Caller::After);
  UIHint::RegisterOnClickNoListener(caller, &Caller::No);
  // The template argument is spelled out because nullptr gives no type to deduce; a null target is
  // refused with false.
  EXPECT_FALSE(UIHint::RegisterOnClickOkListener<Caller>(nullptr, &Caller::Ok));
  UIHintDouble* two = Open<UIHintDouble>(UIPanelType::UIHintDouble);
  ASSERT_NE(two, nullptr);
  Take();
  two->OnCliclYes();
  // Compared before settling: the callbacks run inside the click itself, and even the "after" one
  // finds the dialog still showing.
  EXPECT_EQ(Take(), (Lines{"before:shown", "first", "after:shown"}));
  Settle();
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIHintDouble));
  // Spent: a later dialog's No runs nothing of these.
  two = Open<UIHintDouble>(UIPanelType::UIHintDouble);
  two->OnClickNo();
  Settle();
  EXPECT_EQ(Take(), Lines{});
}

// A dialog dismissed without an answer, by the backdrop or the back key, drops its callbacks
// unrun: the next dialog's answer runs only the next dialog's own.
TEST_F(UIHintTest, ADialogClosedWithoutAnAnswerDropsItsCallbacks) {
  struct Case {
    const char* how;
    bool byBackdrop;
  };
  for (const Case c : {Case{"backdrop", true}, Case{"back key", false}}) {
    UIHint::RegisterOnClickYesAfterListener(caller, &Caller::First);
    UIHint::RegisterOnClickNoListener(caller, &Caller::No);
    ASSERT_NE(Open<UIHintDouble>(UIPanelType::UIHintDouble), nullptr) << c.how;
    if (c.byBackdrop)
      TapBackdrop();
    else
      PressBack();
    Settle();
    EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIHintDouble)) << c.how;
    EXPECT_EQ(Take(), Lines{}) << c.how;

    // A different callback from the dismissed dialog's: had that one survived, the lines would be
    // "first", "second" instead of "second" alone.
    UIHint::RegisterOnClickYesAfterListener(caller, &Caller::Second);
    UIHintDouble* next = Open<UIHintDouble>(UIPanelType::UIHintDouble);
    ASSERT_NE(next, nullptr);
    next->OnCliclYes();
    Settle();
    EXPECT_EQ(Take(), Lines{"second"}) << c.how;
  }
}

TEST_F(UIHintTest, TheOneButtonDialogAnswersOnItsButtonAndOnTheBackKey) {
  UIHint::RegisterOnClickOkListener(caller, &Caller::Ok);
  ASSERT_NE(Open<UIHintSingle>(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache), nullptr);
  Take();
  // Here the back key counts as pressing OK, whereas on the two-button dialog it runs no callback.
  PressBack();
  Settle();
  EXPECT_EQ(Take(), Lines{"ok"});
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIHintSingle));
}

}  // namespace
}  // namespace brisvane::testing
