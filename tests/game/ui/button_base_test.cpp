/*
 * Drives ButtonBase with simulated touches and checks both its feedback and its handlers.
 * SetClickEvent puts the button on a node and wires a Holder method to it; the Holder notes each
 * call, and Take returns the notes so far and empties them. Feedback is a short tween, so the
 * tests run a few frames after a touch before they look at scale, colour or rotation.
 */
#include <gtest/gtest.h>

#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/button_base.h"

namespace brisvane::testing {
namespace {

using Lines = std::vector<std::string>;
using TweenType = ButtonBase::TweenType;

// Receives the button's events. Click also notes the index, which shows what value the button
// holds when the handler runs.
class Holder : public Object {
 public:
  void Click(ButtonBase* b) { Note("click " + std::to_string(b->index)); }
  void Press(ButtonBase*) { Note("press"); }
  void Leave(ButtonBase*) { Note("leave"); }
  void Touch(ButtonBase*) { Note("touch"); }
};

class ButtonBaseTest : public WidgetTest {
 protected:
  // A 200 x 100 button at the centre, with an 80 x 80 icon child unless told otherwise.
  Node* MakeButton(bool withIcon = true) {
    UIPanel* panel = NewPanel("Panel", 1);
    Node* button = NewNode("Button", &panel->GetNode());
    button->AddComponent<UISprite>()->SetDimensions(200, 100);
    if (withIcon) {
      icon = NewNode("Icon", button);
      icon->AddComponent<UISprite>()->SetDimensions(80, 80);
    }
    return button;
  }
  // Touches land on the centre of the button, which the icon covers too when there is one.
  void Press() { Touch(TouchPhase::Began, {0, 0}); }
  void Release() { Touch(TouchPhase::Ended, {0, 0}); }

  Holder holder;
  Node* icon = nullptr;
};

TEST_F(ButtonBaseTest, PressShrinksTheFirstChildAndReleaseRestoresIt) {
  Node* button = MakeButton();
  ButtonBase::SetClickEvent(button, &holder, &Holder::Click);
  Frames(1);
  Press();
  Frames(2);  // 0.05 s of feedback
  // The first child shrinks, not the button, so the node that was given the touch area keeps its
  // size.
  EXPECT_EQ(icon->LocalScale(), glm::vec3(0.9f));
  EXPECT_EQ(button->LocalScale(), glm::vec3(1));
  Release();
  Frames(2);
  EXPECT_EQ(icon->LocalScale(), glm::vec3(1));
}

TEST_F(ButtonBaseTest, HandlersRunInReportOrderAndStackWhenWiredTwice) {
  Node* button = MakeButton();
  ButtonBase* b = ButtonBase::SetClickEvent(button, &holder, &Holder::Click);
  // Wiring again returns the same component but adds the handler a second time, so one tap below
  // clicks twice. Code that may run more than once has to allow for this.
  EXPECT_EQ(ButtonBase::SetClickEvent(button, &holder, &Holder::Click), b);
  b->index = 7;
  b->OnPress.Add(&holder, &Holder::Press);
  b->OnLeave.Add(&holder, &Holder::Leave);
  b->OnTouch.Add(&holder, &Holder::Touch);
  Frames(1);
  Take();
  Press();
  Release();
  EXPECT_EQ(Take(), (Lines{"touch", "press", "leave", "click 7", "click 7"}));
}

TEST_F(ButtonBaseTest, InactiveButtonRecordsThePressButDoesNothing) {
  Node* button = MakeButton();
  ButtonBase* b = ButtonBase::SetClickEvent(button, &holder, &Holder::Click);
  b->OnPress.Add(&holder, &Holder::Press);
  b->OnLeave.Add(&holder, &Holder::Leave);
  // Despite its name, isActive is a setter here.
  b->isActive(false);
  Frames(1);
  Take();
  Press();
  // Longer than the 0.05 s of feedback, so a tween started by mistake would show in the icon's
  // scale.
  Frames(3);
  EXPECT_TRUE(b->m_ButtonIsPressed);
  EXPECT_EQ(icon->LocalScale(), glm::vec3(1));
  Release();
  EXPECT_FALSE(b->m_ButtonIsPressed);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ButtonBaseTest, ColourButtonRestsOnPureBlueWhateverItWasBefore) {
  Node* button = MakeButton();
  ButtonBase::SetClickEvent(button, &holder, &Holder::Click, TweenType::TweenColor);
  UISprite* sprite = icon->GetComponent<UISprite>().Get();
  // The resting colour is set during wiring, before any frame has run.
  EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 1}));
  Frames(1);
  // Red at the time of the press leaves no trace: the press goes to blue at 0.8 and the release to
  // full blue, neither worked out from the current colour.
  sprite->SetColor(Color{1, 0, 0, 1});
  Press();
  Frames(2);
  EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 0.8f, 1}));
  Release();
  Frames(2);
  EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(ButtonBaseTest, ButtonWithoutChildrenTweensItself) {
  Node* button = MakeButton(false);
  ButtonBase* b =
      ButtonBase::SetClickEvent(button, &holder, &Holder::Click, TweenType::TweenRotation);
  // The last argument is the rotation held while pressed, here 30 degrees about z.
  b->SetTweenType(TweenType::TweenRotation, Color::White(), glm::vec3(0, 0, 30));
  Frames(1);
  Press();
  Frames(2);
  EXPECT_NEAR(button->LocalEulerAngles().z, 30, 1e-3);
  Release();
  Frames(2);
  EXPECT_NEAR(button->LocalEulerAngles().z, 0, 1e-3);
}

TEST_F(ButtonBaseTest, MissingObjectIsLogged) {
  EXPECT_EQ(ButtonBase::SetClickEvent(nullptr, &holder, &Holder::Click), nullptr);
  // An assertion rather than an expectation, because errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("btnTrans is null"), std::string::npos);
}

// A button in a list: a drag from it scrolls the list, with no helper on the cell, and still
// reaches the button's own drag handlers; a tap on it still clicks.
TEST_F(ButtonBaseTest, ADragFromAButtonInAListScrollsTheListAndATapClicks) {
  UIPanel* list = NewPanel("List", 0);
  list->SetClipping(UIClipping::SoftClip);
  list->SetBaseClipRegion({0, 0, 400, 400});
  list->GetNode().AddComponent<UIScrollView>();
  // The top edge is at -800 + 1000 = 200, level with the top of the 400-high region, so the list
  // starts at its upper end and has room to scroll up.
  NewRect("Long", &list->GetNode(), {0, -800}, 400, 2000, 0, false);
  Node* cell = NewNode("Cell", &list->GetNode());
  cell->AddComponent<UISprite>()->SetDimensions(300, 100);
  ButtonBase* b = ButtonBase::SetClickEvent(cell, &holder, &Holder::Click, TweenType::None);
  int drags = 0;
  b->OnDrag.Add(&holder, [&drags](ButtonBase*, glm::vec2) { ++drags; });
  Frames(1);
  Take();
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(Take(), Lines{"click 0"});
  Touch(TouchPhase::Began, {0, 0});
  // Four steps of 25 take the finger up by 100, and the list has to follow at least that far; the
  // bound of 99 leaves room for rounding and for momentum.
  for (int i = 1; i <= 4; ++i) Touch(TouchPhase::Moved, {0, 25.0f * i});
  Touch(TouchPhase::Ended, {0, 100});
  Frames(60);
  EXPECT_GT(list->GetNode().LocalPosition().y, 99);
  EXPECT_GT(drags, 0);
  EXPECT_EQ(Take(), Lines{});  // a drag is no click
}

}  // namespace
}  // namespace brisvane::testing
