// A won stage's result card as the stage display's template lays it out: the reward's pills that
// show sit as one row centred under the score, so coins alone are centred.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/front/front_fixture.h"
#include "game/single/uui_reward.h"

namespace brisvane::testing {
namespace {

TEST_F(FrontTest, TheRewardsPillsThatShowAreCentredUnderTheScore) {
  OpenMenu();
  Node* front = nullptr;
  for (Node* root : Scenes::AllRoots())
    if (root->Name() == "Front") front = root;
  ASSERT_NE(front, nullptr);
  struct Case {
    int32_t score;  // of a stage with bronze 16, silver 26 and gold 34
    bool gems;
  };
  for (const Case& c : {Case{20, false}, Case{30, true}}) {
    SCOPED_TRACE(c.score);
    Ref<Node> stage = Scenes::Instantiate("UIPanel/UISingleGame", front);
    ASSERT_TRUE(stage);
    Ref<UUIReward> reward = stage->GetComponentInChildren<UUIReward>(true);
    ASSERT_TRUE(reward);
    reward->CalculateReward(5, 16, 26, 34, c.score, 100);
    Frames(30);
    EXPECT_GT(reward->CashReward, 0);
    EXPECT_EQ(reward->CoinReward > 0, c.gems);
    Node& coins = *reward->CashPanel;
    Node& gems = *reward->CoinPanel;
    const float middle = stage->Find("PanelWinOrLoose/Card")->Position().x;
    EXPECT_TRUE(coins.ActiveSelf());
    EXPECT_EQ(gems.ActiveSelf(), c.gems);
    if (c.gems) {
      EXPECT_LT(coins.Position().x, middle);
      EXPECT_NEAR(coins.Position().x + gems.Position().x, 2 * middle, 1e-3f);
    } else {
      EXPECT_NEAR(coins.Position().x, middle, 1e-3f);
    }
    Destroy(stage.Get());
    Frames(1);
  }
}

}  // namespace
}  // namespace brisvane::testing
