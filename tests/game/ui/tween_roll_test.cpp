/*
 * Checks the animations that change a widget over time: rolling numbers, sliders, panel fades,
 * sizes, easing curves, a replaying helper and trailing dots. The StartScroll calls take the end
 * value before the start value and return the running tween, or null when there is nothing to run.
 * Frames then moves time on, and the tests compare what the widget shows, with exact equality once
 * a tween has ended. Several tests set the time scale to 0 to prove that a tween follows real
 * time.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/motion/tweener.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/tweens/interpolation.h"
#include "game/ui/tweens/tween_loop_helper.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/tweens/tween_text_point.h"

namespace brisvane::testing {
namespace {

class TweenRollTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    label = NewNode("Label", root)->AddComponent<UILabel>();
    Frames(1);
  }
  // The texts the label showed, frame by frame, without repeats.
  std::vector<std::string> Roll(int frames) {
    // The text shown before the first frame is recorded too, so front() tells what StartScroll
    // wrote at once.
    std::vector<std::string> shown{label->Text()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (label->Text() != shown.back()) shown.push_back(label->Text());
    }
    return shown;
  }
  UILabel* label = nullptr;
};

TEST_F(TweenRollTest, ANumberRollsThroughWholeNumbersOnceEachAndEndsExactly) {
  int finished = 0;
  TweenNumberScroll* roll = TweenNumber::StartScroll(label, 10, 0, 1);
  ASSERT_NE(roll, nullptr);
  roll->OnFinishScroll.Add(roll, std::function<void()>([&] { ++finished; }));
  std::vector<std::string> shown = Roll(40);
  EXPECT_EQ(shown.front(), "0");
  EXPECT_EQ(shown.back(), "10");
  // Numbers may be skipped when several fall within one frame, but none may repeat or go
  // backwards.
  for (std::size_t i = 1; i < shown.size(); ++i)
    EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1])) << "each number at most once";
  EXPECT_EQ(finished, 1);
  // The roll switches itself off once it is done.
  EXPECT_FALSE(roll->Enabled());
}

TEST_F(TweenRollTest, LargeNumbersAndRepeatedRollsEndOnTheExactNumber) {
  // Past 2^24 a float cannot hold every whole number.
  TweenNumber::StartScroll(label, 16777217 + 20000000, 16777217, 0.5f);
  Frames(20);
  // Between 2^25 and 2^26 neighbouring floats are 4 apart, so an end value that passed through a
  // float would show 36777216.
  EXPECT_EQ(label->Text(), "36777217");
  // Someone else writes the label; a roll ending on the number shown last still writes it.
  label->SetText("junk");
  TweenNumber::StartScroll(label, 36777217, 36777210, 0.2f);
  Frames(10);
  EXPECT_EQ(label->Text(), "36777217");
}

TEST_F(TweenRollTest, StartValuesComeFromTheLabelAndNothingToCountEndsAtOnce) {
  label->SetText("40");
  // With no start value given, the roll begins at the 40 it reads from the label.
  TweenNumber::StartScroll(label, 100);
  EXPECT_EQ(label->Text(), "40");
  Frames(35);
  EXPECT_EQ(label->Text(), "100");

  // A label that shows a fraction starts from its whole part, not from 0; junk starts from 0.
  struct Start {
    const char* shown;
    const char* first;
  };
  for (const Start& start : {Start{"61.5", "61"}, Start{"-0.5", "0"}, Start{"junk", "0"}}) {
    label->SetText(start.shown);
    TweenNumber::StartScroll(label, 70);
    EXPECT_EQ(label->Text(), start.first) << start.shown;
    Frames(35);
    EXPECT_EQ(label->Text(), "70") << start.shown;
  }

  // Both ends are raised to 0 first, so this becomes a roll from 0 to 0 and the label never shows
  // -5.
  TweenNumber::StartScroll(label, -5, 3, 1);  // both ends at least 0
  Frames(35);
  EXPECT_EQ(label->Text(), "0");

  int calls = 0;
  TweenNumberScroll* same = TweenNumber::StartScroll(label, 7, 7, 1);
  // Equal ends still return a tween, and its finish event waits for the next frame. That leaves
  // time to add a listener after StartScroll.
  same->OnFinishScrollObj.Add(same, std::function<void(Node*)>([&](Node*) { ++calls; }));
  Frames(1);
  EXPECT_EQ(label->Text(), "7");
  EXPECT_EQ(calls, 1);
  // With zero duration the number is written immediately and null is returned, so a caller has to
  // check the result before adding listeners.
  EXPECT_EQ(TweenNumber::StartScroll(label, 9, 0, 0), nullptr);
  EXPECT_EQ(label->Text(), "9");
  EXPECT_EQ(TweenNumber::StartScroll(nullptr, 9), nullptr);
}

TEST_F(TweenRollTest, AFormatAppliesFromTheFirstChangedNumber) {
  TweenNumberScroll* roll = TweenNumber::StartScroll(label, 50, 0, 1);
  roll->SetFormat("{0}/50");
  // Setting a format does not rewrite the text already on show, which is why the loop below skips
  // the first entry.
  EXPECT_EQ(label->Text(), "0");
  std::vector<std::string> shown = Roll(40);
  EXPECT_EQ(shown.back(), "50/50");
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i].find("/50"), std::string::npos);
}

TEST_F(TweenRollTest, SlidersFillAtAUniformSpeedOnRealTimeAndOthersLerp) {
  auto* slider = NewNode("Slider", root)->AddComponent<UISlider>();
  Time::SetScale(0);  // real time drives the rolls
  TweenSlider::StartScroll(slider, 0.8f, 0.3f);
  Frames(15);
  // Halfway through, a uniform fill from 0.3 to 0.8 has covered 0.25 and stands at 0.55. The same
  // midpoint is expected on the way down.
  EXPECT_NEAR(slider->Value(), 0.55f, 0.02f);
  Frames(16);
  EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
  TweenSlider::StartScroll(slider, 0.3f, 0.8f);
  Frames(15);
  EXPECT_NEAR(slider->Value(), 0.55f, 0.02f);
  EXPECT_EQ(TweenSlider::StartScroll(slider, -1, 0.5f), nullptr);
  // A negative target starts no tween and puts the slider at 0 right away.
  EXPECT_FLOAT_EQ(slider->Value(), 0);

  auto* panel = NewPanel("Fade", 1);
  TweenPanelAlpha::StartScroll(panel, 0, 1, 0.5f);
  // Eight frames are 0.27 s of the 0.5 s fade, which leaves alpha near 0.47; eight more take it
  // past the end.
  Frames(8);
  EXPECT_GT(panel->Alpha(), 0.3f);
  EXPECT_LT(panel->Alpha(), 0.7f);
  Frames(8);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0);
}

TEST_F(TweenRollTest, SizesRoundHalvesToEven) {
  UISprite* box = NewRect("Box", root, {0, 0}, 100, 40);
  TweenSize* size = TweenSize::StartScroll(box, {104, 40}, {100, 40}, 1);
  struct Case {
    float factor;
    int width;
  };
  // 100.5 and 101.5: halves go to the even neighbour.
  for (Case c : {Case{0.125f, 100}, Case{0.375f, 102}, Case{0.625f, 102}}) {
    size->m_Duration = 1e9f;  // the frame's own step vanishes
    // The width is 100 + 4 * factor. The factor 0.625 gives 102.5, which must become 102, so
    // always rounding halves up would fail here.
    size->mFactor = c.factor;
    Frames(1);
    EXPECT_EQ(box->Width(), c.width) << c.factor;
  }
  // With an ordinary duration the tween carries on from the last factor and reaches its end.
  size->m_Duration = 0.5f;
  Frames(20);
  EXPECT_EQ(box->Width(), 104);
}

TEST(InterpolationTest, CurvesMeetTheirKnownPoints) {
  // An Out curve mirrors its In curve: 1 - 0.5^2 = 0.75, and with the third power 1 - 0.5^3 =
  // 0.875.
  EXPECT_FLOAT_EQ(Interpolation::power2Out.apply(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Interpolation::power3Out.apply(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Interpolation::power2In.apply(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Interpolation::sineOut.apply(1), 1);
  EXPECT_NEAR(Interpolation::sineIn.apply(0.5f), 1 - std::cos(3.14159265f / 4), 1e-6f);
  // A bare 2^(5(x - 1)) would start at 1/32, so the curve has to be rescaled to begin at 0 and
  // still end at 1.
  EXPECT_NEAR(Interpolation::exp5In.apply(0), 0, 1e-6f);
  EXPECT_FLOAT_EQ(Interpolation::exp5In.apply(1), 1);
  EXPECT_NEAR(Interpolation::exp10Out.apply(0), 0, 1e-6f);
  EXPECT_FLOAT_EQ(Interpolation::exp10Out.apply(1), 1);
  EXPECT_FLOAT_EQ(Interpolation::linear.apply(0.3f), 0.3f);
}

TEST_F(TweenRollTest, TheLoopHelperReplaysAtOnceThenEveryIntervalOnRealTime) {
  Node* badge = NewNode("Badge", root);
  badge->AddComponent<UISprite>();
  auto* a = badge->AddComponent<TweenScale>();
  a->duration = 0.5f;
  a->to = glm::vec3(2);
  auto* b = badge->AddComponent<TweenAlpha>();
  b->duration = 1.2f;
  b->from = 0;
  auto* loop = badge->AddComponent<TweenLoopHelper>();
  // Stopping game time shows that both the tweens and the pause between replays run on real time.
  Time::SetScale(0);
  int replays = 0;
  a->finished.Add(a, std::function<void(UITweener*)>([&](UITweener*) { ++replays; }));
  Frames(30);  // the first replay is at once and ends after half a second
  EXPECT_EQ(replays, 1);
  // After 130 frames, or 4.33 s, the second replay has begun at 4.2 s but ends only at about 4.7
  // s, so the count is still 1. At 5.33 s it is 2.
  Frames(100);  // the second replay comes 4.2 s after the first
  EXPECT_EQ(replays, 1);
  Frames(30);
  EXPECT_EQ(replays, 2);
  loop->TweenEnable(false);
  EXPECT_FALSE(a->Enabled());
  // Switching the helper off also undoes the growth to 2 and leaves the badge at its normal scale.
  EXPECT_EQ(badge->LocalScale(), glm::vec3(1));
}

// The same dots on a canvas text and on a toolkit label.
TEST_F(TweenRollTest, DotsTrailATextOnGameTime) {
  for (bool canvas : {true, false}) {
    Node* node = NewNode(canvas ? "Canvas Wait" : "Label Wait", root);
    // Hides which text component is in use, so the checks below serve both.
    std::function<std::string()> shown;
    if (canvas) {
      auto* text = node->AddComponent<CanvasText>();
      shown = [text] { return text->Text(); };
    } else {
      auto* text = node->AddComponent<UILabel>();
      shown = [text] { return text->Text(); };
    }
    auto* dots = node->AddComponent<TweenTextPoint>();
    dots->SetText("Joining");
    std::vector<std::string> seen{shown()};
    for (int i = 0; i < 5 * 24; ++i) {
      Frames(1);
      if (shown() != seen.back()) seen.push_back(shown());
    }
    std::vector<std::string> expected{"Joining", "Joining.", "Joining..", "Joining...", "Joining"};
    // Guards the slice below, which needs five entries. The fifth is the bare text again, proving
    // that the dots start over after three.
    ASSERT_GE(seen.size(), 5u) << canvas;
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5), expected) << canvas;
    // SetTextOnly ends the dots: two seconds later the text is still bare.
    dots->SetTextOnly("Ready");
    Frames(60);
    EXPECT_EQ(shown(), "Ready") << canvas;
    dots->SetText("Joining");  // the last text of SetText: ignored unless forced
    EXPECT_EQ(shown(), "Ready") << canvas;
    dots->SetText("Joining", true);
    EXPECT_EQ(shown(), "Joining") << canvas;
    dots->IsInfoEnalbe(false);
    EXPECT_FALSE(dots->IsInfoEnalbe()) << canvas;
  }
}

}  // namespace
}  // namespace brisvane::testing
