// Queued input applied in the frame's input step, one consistent state a frame.
#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "scene_fixture.h"

namespace brisvane::testing {
namespace {

using InputTest = SceneTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenAsBeganThenEnded) {
  Input::QueueTouch(0, TouchPhase::Began, {10, 20});
  Input::QueueTouch(0, TouchPhase::Moved, {12, 20});
  Input::QueueTouch(0, TouchPhase::Ended, {15, 20});
  EXPECT_EQ(Input::TouchCount(), 0);  // nothing until the input step
  Frames();
  ASSERT_EQ(Input::TouchCount(), 1);
  // The move is merged into the began touch, which is why it is at 12 and not 10. The end is held
  // back for a frame, so that code looking once a frame sees the touch begin.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(12, 20));
  Frames();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Measured from the position of the frame before: 15 - 12 = 3.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(3, 0));
  Frames();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, FingersMoveAndRestIndependently) {
  Input::QueueTouch(1, TouchPhase::Began, {0, 0});
  Input::QueueTouch(2, TouchPhase::Began, {50, 50});
  Frames();
  Input::QueueTouch(2, TouchPhase::Moved, {55, 50});
  // Two moves in one frame add up: from (50, 50) to (60, 52) is (10, 2). Finger 1 has nothing
  // queued and reads as stationary.
  Input::QueueTouch(2, TouchPhase::Moved, {60, 52});
  Frames();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(10, 2));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(60, 52));
}

TEST_F(InputTest, AKeyPressedAndReleasedInOneFrameIsDownThenUp) {
  Input::QueueKey(Key::Back, true);
  Input::QueueKey(Key::Back, false);
  Input::QueueWheel(2, {5, 5});
  // The release waits a frame as a tap's end does, but the wheel, queued after it, is applied now
  // and lasts this one frame.
  Frames();
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  EXPECT_FALSE(Input::GetKeyUp(Key::Back));
  EXPECT_EQ(Input::Wheel(), 2);
  Frames();
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_FALSE(Input::GetKey(Key::Back));
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_EQ(Input::Wheel(), 0);
}

}  // namespace
}  // namespace brisvane::testing
