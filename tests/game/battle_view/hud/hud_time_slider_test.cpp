/*
 * Checks three countdown displays that take the time left as a share from 0 to 1: a turn bar that
 * blinks, a trial bar that fills, and an overlay that warns by colour. Each test sets a value and
 * reads the image; the bar and the overlay also need a frame to run first, since their blink speed
 * and grade are updated there. Cases share one widget, so what an earlier case left behind can
 * show in a later one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/hud/time_slider_round.h"
#include "game/battle_view/hud/time_slider_trial.h"
#include "game/battle_view/hud/time_warning.h"
#include "game/services/audio_sound_ctrl.h"

namespace brisvane {
namespace {

class HudTimeSliderTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterBattleViewClasses();
    Node* node = NewNode("TurnTimer");
    bar = node->AddComponent<TimeSliderRound>();
    bar->foregound = NewNode("Fore", node)->AddComponent<CanvasImage>();
  }
  TimeSliderRound* bar = nullptr;
};

TEST_F(HudTimeSliderTest, TheBarBlinksInItsLastHalfFasterAsTimeRunsOut) {
  struct Case {
    float value, speed;
    bool blinks;
  };
  const std::vector<Case> cases = {
      {0.6f, 0, false}, {0.3f, 2, true}, {0.2f, 5, true}, {0.1f, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bar->set_value(c.value);
    // Cleared before the frame, so the speed read below was set by this case and not left by the
    // one before.
    bar->speed = 0;
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(bar->speed, c.speed);
    EXPECT_EQ(bar->foregound->GetColor().a < 1, c.blinks);
  }
  // The width belongs to the last case, a share of 0.1.
  EXPECT_EQ(bar->foregound->Width(), 10);
  // Stopping the timer leaves the bar fully opaque.
  bar->SetSliderRoundStatu(false);
  EXPECT_FLOAT_EQ(bar->foregound->GetColor().a, 1);
  // The value is still 0.1, deep in the blinking range, so these frames would lower the alpha
  // again if stopping had not ended the blink.
  Frames(3);
  EXPECT_FLOAT_EQ(bar->foregound->GetColor().a, 1);
  bar->set_value(7);
  EXPECT_FLOAT_EQ(bar->value(), 1) << "the value is a share";
}

TEST_F(HudTimeSliderTest, TheTrialBarFillsByItsShare) {
  auto trial = NewNode("Trial")->AddComponent<TimeSliderTrial>();
  trial->foregound = NewNode("Fill")->AddComponent<CanvasImage>();
  // The values outside the range end at its edges: -1 fills nothing and 3 fills the whole bar.
  for (float v : {-1.0f, 0.25f, 3.0f}) {
    trial->set_value(v);
    EXPECT_FLOAT_EQ(trial->foregound->FillAmount(), std::clamp(v, 0.0f, 1.0f));
  }
}

TEST_F(HudTimeSliderTest, TheWarningTurnsYellowThenRedAndHidesWhenTimeIsOut) {
  NewNode("Sound")->AddComponent<AudioSoundCtrl>();  // the clock ticks through it
  auto warning = NewNode("Warning")->AddComponent<TimeWarning>();
  warning->foregound = NewNode("Overlay")->AddComponent<CanvasImage>();
  using Grade = TimeWarning::WarningGrade;
  struct Case {
    float value;
    Grade grade;
    float green;  // of the overlay's colour: 200/255 yellow, 0 red
    bool visible;
  };
  // The order matters for green: at 0.0 the overlay is hidden through its alpha and keeps the red
  // of the case before, so green is 0 there but 1 in the first case, which is hidden as well.
  const std::vector<Case> cases = {
      {0.6f, Grade::Warning_Null, 1, false},
      {0.3f, Grade::Warning_Grade1, 200 / 255.0f, true},
      {0.2f, Grade::Warning_Grade1, 200 / 255.0f, true},
      {0.1f, Grade::Warning_Grade2, 0, true},
      {0.0f, Grade::Warning_Null, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    warning->set_value(c.value);
    Frames(1, 0.05f);
    EXPECT_EQ(warning->WARNINGGRADE, c.grade);
    EXPECT_FLOAT_EQ(warning->foregound->GetColor().g, c.green);
    EXPECT_EQ(warning->foregound->GetColor().a > 0, c.visible);
  }
  // The last case left the warning hidden, so it is raised again before being stopped.
  warning->set_value(0.3f);
  Frames(1, 0.05f);
  warning->SetWarningStatu(false);
  // No frame runs after the stop, so alpha and grade have to be reset within the call itself.
  EXPECT_FLOAT_EQ(warning->foregound->GetColor().a, 0);
  EXPECT_EQ(warning->WARNINGGRADE, Grade::Warning_Null);
}

}  // namespace
}  // namespace brisvane
