#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_fixture.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane::testing {
namespace {

class BubbleTest : public SceneTest {
 protected:
  // A manager with a cell for each delay.
  BubbleMgr* MakeCells(std::vector<float> delays) {
    Node* panel = NewNode("Panel");
    auto* mgr = panel->AddComponent<BubbleMgr>();
    for (float delay : delays) {
      auto* cell = NewNode("Cell", panel)->AddComponent<BubbleCell>();
      cell->delayTime = delay;
      mgr->bubbleList.push_back(cell);
    }
    Frames(1);  // the cells take their tweens
    return mgr;
  }
  static bool Popping(const BubbleCell& cell) { return cell.GetNode().LocalEulerAngles().y < 1; }
  static bool Shrinking(BubbleCell& cell) {
    return cell.tweenScale->Enabled() && cell.tweenScale->Direction() < 0;
  }
  // The frame, counted from 1, in which each cell passes the test; 0 for never.
  std::vector<int> FramesWhen(BubbleMgr& mgr, bool (*test)(BubbleCell&), int frames = 30) {
    std::vector<int> when(mgr.bubbleList.size(), 0);
    for (int frame = 1; frame <= frames; ++frame) {
      Frames(1);
      for (size_t i = 0; i < when.size(); ++i) {
        if (when[i] == 0 && test(*mgr.bubbleList[i])) when[i] = frame;
      }
    }
    return when;
  }
};

TEST_F(BubbleTest, CellsPopInByTheirDelaysOnAnOvershootingCurve) {
  BubbleMgr* mgr = MakeCells({0.21f, 0, 0.31f, 0.11f});
  for (const Ref<BubbleCell>& cell : mgr->bubbleList) {
    EXPECT_EQ(cell->GetNode().LocalScale(), glm::vec3(0.006f));
    EXPECT_NEAR(cell->GetNode().LocalEulerAngles().y, 90, 1e-3);
  }
  EXPECT_FLOAT_EQ(mgr->FadeIn(0, -1), 0.71f);
  // Sorted by delay; each starts in the frame in which the clock first passes its delay.
  std::vector<int> when = FramesWhen(*mgr, [](BubbleCell& c) { return Popping(c); });
  ASSERT_GE(when[0], 1);
  ASSERT_LE(when[0], 2);
  EXPECT_EQ(when, (std::vector<int>{when[0], when[0] + 3, when[0] + 6, when[0] + 9}));
  EXPECT_FALSE(mgr->fadeIn);

  // The pop overshoots its size, and settles on it.
  BubbleMgr* one = MakeCells({0});
  BubbleCell& cell = *one->bubbleList[0];
  one->FadeIn();
  float peak = 0;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    peak = std::max(peak, cell.GetNode().LocalScale().x);
  }
  EXPECT_GT(peak, 1.12f);
  EXPECT_LT(peak, 1.16f);
  EXPECT_FLOAT_EQ(cell.GetNode().LocalScale().x, 1);
}

TEST_F(BubbleTest, ShrinkStartsWithTheLastCellAndReachesTheFirstAfterItsDelay) {
  BubbleMgr* mgr = MakeCells({0, 0.11f, 0.21f, 0.31f});
  mgr->UnFadeIn();
  EXPECT_FLOAT_EQ(mgr->FadeOut(), 0.31f);
  std::vector<int> when = FramesWhen(
      *mgr, [](BubbleCell& c) { return Shrinking(c); }, 15);
  EXPECT_EQ(when, (std::vector<int>{10, 7, 4, 1}));
}

TEST_F(BubbleTest, PartialRangeAndEmptyList) {
  BubbleMgr* mgr = MakeCells({0, 0.11f, 0.21f, 0.31f});
  EXPECT_FLOAT_EQ(mgr->FadeIn(0, 2), 0.51f);
  std::vector<int> when = FramesWhen(*mgr, [](BubbleCell& c) { return Popping(c); });
  EXPECT_GT(when[1], 0);
  EXPECT_EQ(when[2], 0);
  EXPECT_EQ(when[3], 0);

  BubbleMgr* empty = MakeCells({});
  EXPECT_EQ(empty->FadeIn(), 0);
  EXPECT_EQ(empty->FadeOut(), 0);
}

TEST_F(BubbleTest, CellInItsOvershootShrinksFromItsRestingSize) {
  BubbleMgr* mgr = MakeCells({0});
  BubbleCell& cell = *mgr->bubbleList[0];
  for (float scale : {1.1f, 0.5f}) {
    cell.GetNode().SetLocalScale(glm::vec3(scale));
    cell.StartFadeOut();
    EXPECT_FLOAT_EQ(cell.tweenScale->to.x, std::min(scale, 1.0f));
    EXPECT_FLOAT_EQ(cell.GetNode().LocalScale().x, std::min(scale, 1.0f));
  }
}

TEST_F(BubbleTest, HiddenVariantSwitchesOffThenIsDestroyed) {
  Node* node = NewNode("Badge");
  auto* cell = node->AddComponent<BubbleCellScale>();
  cell->from = glm::vec3(0);
  Ref<Node> ref = node;
  BubbleTools::SetActive(node, false, true, true);
  Frames(3);
  EXPECT_LT(node->LocalScale().x, 1);  // shrinking towards from
  Frames(11);                          // 0.47 s
  EXPECT_TRUE(node->ActiveSelf());
  Frames(2);  // 0.53 s
  EXPECT_FALSE(node->ActiveSelf());
  Frames(10);  // 0.87 s
  EXPECT_TRUE(ref);
  Frames(2);  // 0.93 s
  EXPECT_FALSE(ref);
}

TEST_F(BubbleTest, ShowingAgainCancelsAPendingHide) {
  Node* node = NewNode("Hint");
  auto* cell = node->AddComponent<BubbleCellPosition>();
  cell->from = glm::vec3(0, -100, 0);
  cell->to = glm::vec3(0);
  cell->delayTimeOut = 0.2f;
  BubbleTools::SetActive(node, false);
  Frames(3);
  BubbleTools::SetActive(node, true);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(0, -100, 0));  // opened at from
  Frames(30);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_EQ(node->LocalPosition(), glm::vec3(0));
}

// A change at once is the last word too: the hide still under way does not switch it off later.
TEST_F(BubbleTest, ShowingAtOnceCancelsAPendingHide) {
  Node* node = NewNode("Cross");
  auto* cell = node->AddComponent<BubbleCellScale>();
  cell->from = glm::vec3(0);
  BubbleTools::SetActive(node, false);
  Frames(3);
  BubbleTools::SetActive(node, true, false, false);
  Frames(30);
  EXPECT_TRUE(node->ActiveSelf());
}

TEST_F(BubbleTest, ToolsFallBackToActivation) {
  std::vector<std::string> warnings;
  auto previous = Log::SetSink([&](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Warning) warnings.emplace_back(message);
  });
  BubbleTools::SetActive(nullptr, true);
  Log::SetSink(previous);
  EXPECT_EQ(warnings, std::vector<std::string>{"BubbleTools SetActive gameObject is null"});
  Node* plain = NewNode("Plain");
  BubbleTools::SetActive(plain, false);
  EXPECT_FALSE(plain->ActiveSelf());
}

// One call pops either family: an object whose cell is a panel's BubbleCell pops in and out by
// itself as a variant does, and a variant on the same object keeps the call to itself.
TEST_F(BubbleTest, ToolsPopAPanelsCellAsTheyPopAVariant) {
  Node* badge = NewNode("Badge");
  auto* cell = badge->AddComponent<BubbleCell>();
  badge->SetActive(false);
  Frames(1);
  BubbleTools::SetActive(badge, true);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_LT(badge->LocalScale().x, 0.1f) << "opens collapsed";
  Frames(15);  // 0.5 s: past the 0.4 s pop
  EXPECT_NEAR(badge->LocalScale().x, 1, 1e-3);
  BubbleTools::SetActive(badge, false);
  Frames(9);
  EXPECT_TRUE(badge->ActiveSelf()) << "still shrinking";
  Frames(9);  // 0.6 s
  EXPECT_FALSE(badge->ActiveSelf());

  BubbleTools::SetActive(badge, true, false);  // at once
  EXPECT_NEAR(badge->LocalScale().x, 1, 1e-3);
  BubbleTools::SetActive(badge, false, false);
  EXPECT_FALSE(badge->ActiveSelf());

  // With a variant beside it, the variant alone answers: hidden at once, the cell left alone.
  badge->SetActive(true);
  cell->StartUnFadeIn();
  badge->AddComponent<BubbleCellScale>();
  BubbleTools::SetActive(badge, false, false);
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_NEAR(badge->LocalScale().x, 1, 1e-3);
}

}  // namespace
}  // namespace brisvane::testing
