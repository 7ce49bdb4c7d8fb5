/*
 * Runs the loader on the stage fixture to see which scene it enters for each stored name, and
 * separately checks the arithmetic that turns load progress into a bar and a percentage.
 */
#include "game/single/uui_loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "game/single/single_fixture.h"
#include "game/single/stage_exit.h"

namespace brisvane {
namespace {

class LoadingTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    RegisterSingleClasses();
    Loop::SetDrawing(false);
    // These are the scene files the test writes, so SceneNowhere has none to load.
    for (const char* scene : {"MainUI", "SceneValley"})
      content_.Write(std::string("Scenes/") + scene + ".xml",
                     "<Scene><Node name=\"Here\"/></Scene>");
  }
};

TEST_F(LoadingTest, TheStoredSceneNameChoosesWhereTheLoaderGoes) {
  struct Case {
    const char* stored;  // null: nothing stored
    std::string scene;
  };
  const std::vector<Case> cases = {
      {nullptr, "MainUI"},  // a first start
      {"Start", "MainUI"},        {"Home", "MainUI"}, {"SceneValley", "SceneValley"},
      {"SceneNowhere", "MainUI"},  // a name of no scene goes home, not into a load that never ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // The name from the previous case would otherwise still be there, and the null case needs the
    // key to be absent.
    Store::DeleteKey(kSceneNameKey);
    if (c.stored) Store::SetText(kSceneNameKey, c.stored);
    const std::string before = Scenes::CurrentName();
    NewNode("Loader")->AddComponent<UUILoading>();
    // At 30 frames a second this stops at 3 s, just short of the 3.2 s when loading begins; the 30
    // frames after it reach 4 s.
    Frames(3 * 30);  // 0.2 s to read the key, then 3 s of typing before the load begins
    EXPECT_EQ(Scenes::CurrentName(), before);
    Frames(30);
    EXPECT_EQ(Scenes::CurrentName(), c.scene);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  }
}

TEST(LoadingProgress, TheEnginesNinetyPercentIsAFullBarAndHalvesRoundToEven) {
  struct Case {
    float load;
    float shown;
    std::string text;
  };
  // The shown share is the load divided by 0.9 and held between 0 and 1. So 0.1125 gives 0.125,
  // whose 12.5 rounds to the even 12, and 0.3375 gives 0.375, whose 37.5 rounds to 38.
  const std::vector<Case> cases = {
      {0, 0, "0%"},     {0.45f, 0.5f, "50%"},     {0.9f, 1, "100%"},        {1, 1, "100%"},
      {-0.1f, 0, "0%"}, {0.1125f, 0.125f, "12%"}, {0.3375f, 0.375f, "38%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    const float shown = UUILoading::ShownProgress(c.load);
    EXPECT_NEAR(shown, c.shown, 1e-6f);
    // The text is made from the exact expected share, since a division result a hair off the half
    // could round the other way.
    EXPECT_EQ(UUILoading::PercentText(c.shown), c.text);
  }
}

}  // namespace
}  // namespace brisvane
