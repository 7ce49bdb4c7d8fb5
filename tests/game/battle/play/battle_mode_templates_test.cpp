// A range builds the battle of the mode being played, and only that one.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/battle/play/battle_mode_templates.h"
#include "game/battle/range_fixture.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"

namespace brisvane::testing {
namespace {

// Each test writes small templates whose root names end in " Battle", activates a chooser and
// looks for those names among the roots of the scene.
class BattleModeTemplatesTest : public RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    for (std::string mode : {"Round", "Timing", "Single"})
      content_.Write("Templates/Battle/" + mode + ".xml", "<Node name=\"" + mode + " Battle\"/>");
  }
  // The roots of the scene built for a mode, after the chooser's own.
  std::vector<std::string> Build(State::GameMode mode, bool withRound = true) {
    // The mode is set first, because the chooser reads it when it becomes active.
    GameData::Instance().GameStateManager().SetGameMode(mode);
    Node* node = NewNode("Chooser");
    // Kept inactive until the template paths are filled in; activation is what builds the battle.
    node->SetActive(false);
    auto* chooser = node->AddComponent<BattleModeTemplates>();
    chooser->Round = withRound ? "Battle/Round" : "";
    chooser->Timing = "Battle/Timing";
    chooser->Single = "Battle/Single";
    node->SetActive(true);
    std::vector<std::string> names;
    // Battles from earlier calls in the same test are still in the scene and are listed too, as
    // the second check of the next test shows.
    for (const auto& root : Scenes::Current().Roots())
      if (root->Name().ends_with(" Battle")) names.push_back(root->Name());
    return names;
  }
};

TEST_F(BattleModeTemplatesTest, EachModeGetsItsOwnBattle) {
  EXPECT_EQ(Build(State::GameMode::Single), std::vector<std::string>{"Single Battle"});
  EXPECT_EQ(Build(State::GameMode::Timing),
            (std::vector<std::string>{"Single Battle", "Timing Battle"}));
}

TEST_F(BattleModeTemplatesTest, AModeWithoutATemplateBuildsNothingAndSaysSo) {
  EXPECT_TRUE(Build(State::GameMode::Round, false).empty());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "no battle template for mode Round"),
            errors.end());
  // The mode lives in the shared game data, which outlasts this test, so it is put back.
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
}

}  // namespace
}  // namespace brisvane::testing
