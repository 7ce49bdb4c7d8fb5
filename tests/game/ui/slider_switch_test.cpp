#include <gtest/gtest.h>

#include "engine/widgets/widget_fixture.h"
#include "game/ui/ui_switch.h"

namespace brisvane::testing {
namespace {

class SwitchTest : public WidgetTest {
 protected:
  // A switch on a track of w x h; the knob is a child.
  UISwitch* NewSwitch(int w, int h, UISwitch::SwitchDirect direct, UISwitch::OnSideType side) {
    UISprite* track = NewRect("Track", root, {0, 0}, w, h, 0, false);
    knob = NewRect("Knob", &track->GetNode(), {0, 0}, 20, 20, 1, false)->NodeRef();
    auto* sw = track->GetNode().AddComponent<UISwitch>();
    sw->direct = direct;
    sw->onSide = side;
    sw->target = knob;
    sw->backGround = track->NodeRef();
    sw->OnStateChange.Add(sw, std::function<void(bool)>([this](bool on) { heard.push_back(on); }));
    Frames(1);
    return sw;
  }
  float KnobX() { return knob->LocalPosition().x; }

  Ref<Node> knob;
  std::vector<bool> heard;
};

TEST_F(SwitchTest, TapFlipsOnceAndGlidesBetweenWholeQuarterEnds) {
  UISwitch* sw =
      NewSwitch(50, 30, UISwitch::SwitchDirect::LeftRight, UISwitch::OnSideType::RightIsOn);
  EXPECT_EQ(sw->onPos, glm::vec3(12, 0, 0));
  EXPECT_EQ(sw->offPos, glm::vec3(-12, 0, 0));
  EXPECT_FLOAT_EQ(KnobX(), 12);  // placed at once before the first frame
  heard.clear();

  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(sw->IsOn());
  EXPECT_GT(KnobX(), -12);
  Frames(2);  // about 0.1 s: half-way
  EXPECT_NEAR(KnobX(), 0, 4.5f);
  Frames(5);
  EXPECT_FLOAT_EQ(KnobX(), -12);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SwitchTest, DraggedKnobSnapsToTheNearerEndWithoutAnExtraFlip) {
  UISwitch* sw =
      NewSwitch(50, 30, UISwitch::SwitchDirect::LeftRight, UISwitch::OnSideType::LeftIsOn);
  ASSERT_TRUE(sw->IsOn());
  EXPECT_FLOAT_EQ(KnobX(), -12);
  heard.clear();
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Moved, {40, 0});
  EXPECT_FLOAT_EQ(KnobX(), 12);  // held at the far end
  Touch(TouchPhase::Moved, {31, 0});
  EXPECT_FLOAT_EQ(KnobX(), 3);  // just past the middle toward off
  EXPECT_TRUE(sw->IsOn());
  Touch(TouchPhase::Ended, {31, 0});
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(sw->IsOn());
  Frames(8);
  EXPECT_FLOAT_EQ(KnobX(), 12);
}

TEST_F(SwitchTest, UpDownKnobDragsAnywhereBetweenItsEnds) {
  UISwitch* sw = NewSwitch(30, 60, UISwitch::SwitchDirect::UpDown, UISwitch::OnSideType::DownIsOn);
  EXPECT_EQ(sw->onPos, glm::vec3(0, -15, 0));
  sw->OnPress(true);
  sw->OnDrag({0, 20});
  EXPECT_FLOAT_EQ(knob->LocalPosition().y, 5);
  sw->OnDrag({0, 40});
  EXPECT_FLOAT_EQ(knob->LocalPosition().y, 15);
  sw->OnDrag({0, -20});
  // IsOn tells the listeners but leaves the knob where it is.
  heard.clear();
  sw->IsOn(false);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(knob->LocalPosition().y, -5);
  sw->OnPress(false);  // let go nearer the on end
  EXPECT_TRUE(sw->IsOn());
}

}  // namespace
}  // namespace brisvane::testing
