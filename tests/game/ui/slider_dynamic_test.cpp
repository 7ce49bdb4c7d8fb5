/*
 * Checks a slider that can either jump to a value or glide towards one over several frames.
 * SetValue moves value and target together, while dynamicValue sets the target and starts a glide
 * if the slider is visible. Hiding the slider ends the glide for good, so a new dynamicValue call
 * is needed to move it again.
 */
#include <gtest/gtest.h>

#include "engine/widgets/widget_fixture.h"
#include "game/ui/ui_slider_dynamic.h"

namespace brisvane::testing {
namespace {

class SliderDynamicTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    slider = NewNode("Slider", root)->AddComponent<UISliderDynamic>();
    slider->SetValue(0);
    Frames(1);
  }
  UISliderDynamic* slider = nullptr;
};

TEST_F(SliderDynamicTest, GlidesAtMostEightTenthsASecondAndStopsNearTheTarget) {
  slider->dynamicValue(1);
  Frames(15);  // half a second, and the step the glide takes at once
  EXPECT_GT(slider->Value(), 0.3f);
  // Fifteen frames plus the immediate step make 16 steps of 1/30 s, so the limit is 0.8 * 16 / 30
  // = 0.427.
  EXPECT_LE(slider->Value(), 0.8f * 16 / 30 + 1e-4f);
  EXPECT_TRUE(slider->IsRunning());
  // The whole way from 0 to 1 takes about 1.25 s at this speed, well within the 2.5 s that have
  // passed by then.
  Frames(60);
  EXPECT_NEAR(slider->Value(), 1, 0.01f);
  EXPECT_FALSE(slider->IsRunning());
  // Gliding back down works the same way.
  slider->dynamicValue(0.25f);
  Frames(60);
  EXPECT_NEAR(slider->Value(), 0.25f, 0.01f);
}

TEST_F(SliderDynamicTest, SetValueJumpsAndAHiddenSliderOnlyStoresItsTarget) {
  slider->SetValue(0.7f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
  EXPECT_FLOAT_EQ(slider->dynamicValue(), 0.7f);

  root->SetActive(false);
  slider->dynamicValue(0.1f);
  Frames(10);
  EXPECT_FLOAT_EQ(slider->dynamicValue(), 0.1f);
  EXPECT_FALSE(slider->IsRunning());
  root->SetActive(true);
  Frames(10);
  // The target 0.1 was stored while hidden, but showing the slider does not start a glide towards
  // it.
  EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
}

TEST_F(SliderDynamicTest, ASliderHiddenInMidGlideGlidesAgainWhenShown) {
  slider->dynamicValue(1);
  Frames(5);
  // Without a glide in progress, hiding the slider would prove nothing, hence the assertion.
  ASSERT_TRUE(slider->IsRunning());
  slider->GetNode().SetActive(false);
  Frames(5);
  float stopped = slider->Value();
  slider->GetNode().SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->Value(), stopped);
  slider->dynamicValue(0.9f);
  Frames(60);
  EXPECT_NEAR(slider->Value(), 0.9f, 0.01f);
}

}  // namespace
}  // namespace brisvane::testing
