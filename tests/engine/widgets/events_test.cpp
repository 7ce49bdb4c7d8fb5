/*
 * Feeds scripted touches to two rectangles in one panel and compares the recorded events, names
 * and order alike. Touch points are layout positions, so {0, 300} lands on B. Take empties the
 * record as it returns it, so a check sees just what happened since the previous one.
 */
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

class Events : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    UIPanel* panel = NewPanel("Panel", 0);
    NewRect("A", &panel->GetNode(), {0, 0});
    NewRect("B", &panel->GetNode(), {0, 300});
    Frames(1);
    // Drops whatever setup recorded; the exact lists below would otherwise start with stray
    // entries.
    Take();
  }
};

TEST_F(Events, ATapReleasesBeforeItClicks) {
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {5, 0});
  EXPECT_THAT(Take(),
              ::testing::ElementsAre("A.HoverIn", "A.Press", "A.Release", "A.Click", "A.HoverOut"));
}

// The first move, 40 units, yields both DragStart and Drag. A keeps the drag after the finger
// leaves it: over B only the hover changes hands, and Release and DragEnd still go to A, with no
// Click.
TEST_F(Events, ADragIsNoClickAndEntersWhatItCrosses) {
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Moved, {0, 40});
  Touch(TouchPhase::Moved, {0, 300});  // over B
  Touch(TouchPhase::Ended, {0, 300});
  EXPECT_THAT(Take(), ::testing::ElementsAre("A.HoverIn", "A.Press", "A.DragStart", "A.Drag",
                                             "A.Drag", "A.HoverOut", "B.HoverIn", "A.Release",
                                             "A.DragEnd", "B.HoverOut"));
}

TEST_F(Events, ReleasingElsewhereOrSmallMovesDecideTheClick) {
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Moved, {4, 4});  // within the drag threshold
  Touch(TouchPhase::Ended, {4, 4});
  EXPECT_THAT(Take(), ::testing::Contains("A.Click"));
  // Down on nothing, up on A: no press, no click.
  Touch(TouchPhase::Began, {0, -400});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_THAT(Take(), ::testing::Not(::testing::Contains("A.Click")));
}

TEST_F(Events, TheGenericHandlerGetsACopyAndListenersHearClicks) {
  Node* generic = NewNode("Generic");
  generic->AddComponent<Recorder>()->prefix = "Copy";
  UICamera::genericEventHandler = generic;
  std::vector<std::string> clicks;
  Object owner;
  UIEventListener::Get(*root->Find("Panel/B"))->onClick.Add(&owner, [&](Node* node) {
    clicks.push_back("listener " + node->Name());
  });
  UICamera::OnAnyClick().Add(&owner, [&](Node* node) { clicks.push_back("any " + node->Name()); });
  Touch(TouchPhase::Began, {0, 300});
  Touch(TouchPhase::Ended, {0, 300});
  // The generic handler hears each event straight after the widget it was meant for.
  EXPECT_THAT(Take(), ::testing::ElementsAre("B.HoverIn", "Copy.HoverIn", "B.Press", "Copy.Press",
                                             "B.Release", "Copy.Release", "B.Click", "Copy.Click",
                                             "B.HoverOut", "Copy.HoverOut"));
  // The widget's own listener runs before the global one.
  EXPECT_THAT(clicks, ::testing::ElementsAre("listener B", "any B"));
}

}  // namespace
}  // namespace brisvane::testing
