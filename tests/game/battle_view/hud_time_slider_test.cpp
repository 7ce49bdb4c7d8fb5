/*
 * Checks two countdown bars on nodes built by hand, with no prefab loaded. The round bar gets a
 * value, runs one frame and is then read back through its blink speed and the alpha of its image.
 * The trial bar needs no frame: its fill amount must follow the value at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/time_slider_round.h"
#include "game/battle_view/time_slider_trial.h"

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
    // Cleared by hand, so a speed left over from the case before cannot pass for this one; at 0.6
    // the frame must leave it at 0.
    bar->speed = 0;
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(bar->speed, c.speed);
    EXPECT_EQ(bar->foregound->GetColor().a < 1, c.blinks);
  }
  EXPECT_EQ(bar->foregound->Width(), 10);
  // Stopping the timer leaves the bar fully opaque.
  bar->SetSliderRoundStatu(false);
  EXPECT_FLOAT_EQ(bar->foregound->GetColor().a, 1);
  // More frames must not start the blinking again, although 0.1, the last value set, lies in the
  // blinking range.
  Frames(3);
  EXPECT_FLOAT_EQ(bar->foregound->GetColor().a, 1);
  bar->set_value(7);
  EXPECT_FLOAT_EQ(bar->value(), 1) << "the value is a share";
}

TEST_F(HudTimeSliderTest, TheTrialBarFillsByItsShare) {
  auto trial = NewNode("Trial")->AddComponent<TimeSliderTrial>();
  trial->foregound = NewNode("Fill")->AddComponent<CanvasImage>();
  for (float v : {-1.0f, 0.25f, 3.0f}) {
    trial->set_value(v);
    EXPECT_FLOAT_EQ(trial->foregound->FillAmount(), std::clamp(v, 0.0f, 1.0f));
  }
}

}  // namespace
}  // namespace brisvane
