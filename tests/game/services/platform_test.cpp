/*
 * Drives the Platform bridge with no activity behind it, so that purchases, queries and
 * screenshots can be tested inside a plain scene. The bridge and the coin preferences are static
 * and would outlast a test, so the fixture resets them around each one. Tests call Frames where a
 * result arrives later, as with a duplicate bridge's removal or a finished screenshot.
 */
#include "game/services/platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/single/zelnik_preferences.h"

namespace brisvane {
namespace {

class PlatformTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Store::DeleteAll();
    ZelnikPreferences::initiliazed = false;
    Platform::currentActivity = nullptr;
  }
  void TearDown() override {
    // The bridge's node goes before the scene is taken down; a test that never asked for a bridge
    // has none to destroy.
    if (Platform::_instance) DestroyNow(&Platform::_instance->GetNode());
    SceneTest::TearDown();
  }
};

TEST_F(PlatformTest, APurchaseCreditsItsPackOnceAndAnUnknownOneNothing) {
  struct Case {
    std::optional<std::string> sku;
    int32_t coins;
  };
  const std::vector<Case> cases = {
      {"coin_999", 30000}, {"gold_999", 30000}, {"gold_9999", 350000},
      {"Coin_999", 0},     {"coin_5", 0},       {std::nullopt, 0},
  };
  Platform& platform = Platform::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku.value_or("(none)"));
    // Read anew for each case because the balance carries over: after the first two packs it is up
    // by 60000, yet the third must still add exactly 350000.
    const int32_t before = ZelnikPreferences::GetUserCoins();
    platform.OnPurchaseSuccess(c.sku);
    EXPECT_EQ(ZelnikPreferences::GetUserCoins() - before, c.coins);
  }
}

TEST_F(PlatformTest, OneBridgeLivesAndWithoutAnActivityTheQueriesFallBack) {
  Platform& first = Platform::Instance();
  EXPECT_EQ(&Platform::Instance(), &first);
  EXPECT_EQ(first.GetNode().Name(), "Platform");

  // A second bridge in a scene removes itself; the first stays.
  NewNode("Another")->AddComponent<Platform>();
  Frames(1);
  EXPECT_EQ(Scenes::FindObjectsOfType<Platform>(true).size(), 1u);
  EXPECT_EQ(&Platform::Instance(), &first);

  EXPECT_EQ(Platform::GetVersionSdk(), 14);
  EXPECT_EQ(Platform::GetOsType(), -1);
  EXPECT_EQ(first.GetTimeLeft(), -1);
  EXPECT_EQ(Platform::GetServerTime(), -1);
  EXPECT_FALSE(Platform::IsFullScreenSmallReady());
  EXPECT_TRUE(Platform::IsQuarnAdsReady());
  EXPECT_FALSE(Platform::IsUsingOldLogic());
}

TEST_F(PlatformTest, AScreenshotsPathIsReportedOnlyOnceItsFileIsWritten) {
  testing::ScratchDir data;
  Paths::SetDataRoot(data.Path());
  Input::SetScreenSize(8, 6);
  Loop::SetDrawing(false);
  std::vector<std::string> steps;
  Platform& platform = Platform::Instance();
  platform.StartRoutine(platform.TakeScreenshot(
      [&] { steps.push_back("start"); },
      [&](const std::string& path) {
        // Looked up inside the callback, so a path reported too early is recorded as absent and
        // fails the last comparison.
        steps.push_back(std::filesystem::exists(path) ? "written" : "absent");
        EXPECT_EQ(std::filesystem::path(path).parent_path(), data.Path());
        EXPECT_EQ(std::filesystem::path(path).extension(), ".png");
      }));
  // StartRoutine has already run the routine as far as its start callback, before any frame
  // passes.
  EXPECT_EQ(steps, std::vector<std::string>{"start"});
  Frames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "written"}));
}

}  // namespace
}  // namespace brisvane
