// The loading screen's own road between scenes: a battle asked for while a visit holds the menu
// read ahead, a match's sheets read while it loads, and a scene that does not exist.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/ui_atlas_warmer.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/front_fixture.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/single/stage_exit.h"

namespace brisvane {
namespace {

using testing::FrontTest;

// The visit of a fresh run: the start scene hands over to "Loading", which loads nothing of its
// own.
void StartUp() {
  UILoadingLogic::STARTUP_LOAD_TYPE = UILoadingLogic::LoadType::StartGame;
  LoadThroughLoading("Start");
}

// A recovery during log-in asks for its battle while the start-up or reload visit of "Loading"
// holds "MainUI" read ahead: the battle comes in, and a later scene still loads.
TEST_F(FrontTest, ABattleAskedForWhileTheMenuIsReadAheadLoadsAndLaterScenesStillDo) {
  struct Case {
    const char* name;
    void (*visit)();
  };
  const Case cases[] = {
      {"start-up", [] { StartUp(); }},
      {"reload", [] { UILoadingLogic::ReloadGame(); }},
  };
  for (const Case& c : cases) {
    c.visit();
    Frames(2);
    ASSERT_EQ(Scenes::CurrentName(), "Loading") << c.name;
    ASSERT_NE(UILoadingLogic::Instance(), nullptr) << c.name;
    ASSERT_TRUE(UILoadingLogic::Instance()->RunsThisVisit()) << c.name;
    UILoadingLogic::LoadToGameScene("SceneStadium");
    Frames(8 * 30);
    EXPECT_EQ(Scenes::CurrentName(), "SceneStadium") << c.name;
    UILoadingLogic::LoadToMainScene();
    Frames(8 * 30);
    EXPECT_EQ(Scenes::CurrentName(), "MainUI") << c.name;
  }
}

// The link drops a few seconds in and the start-up reports its connect step while "Loading" is
// loading a scene: the load still comes in.
TEST_F(FrontTest, AStartUpStepReportedWhileASceneLoadsDoesNotHoldTheLoad) {
  struct Case {
    const char* name;
    void (*load)();
    const char* scene;
  };
  const Case cases[] = {
      {"menu", [] { UILoadingLogic::LoadToMainScene(); }, "MainUI"},
      {"battle", [] { UILoadingLogic::LoadToGameScene("SceneStadium"); }, "SceneStadium"},
  };
  for (const Case& c : cases) {
    StartUp();
    Frames(2);
    ASSERT_EQ(Scenes::CurrentName(), "Loading") << c.name;
    c.load();
    Frames(3);
    ASSERT_NE(UILoadingLogic::Instance(), nullptr) << c.name;
    UILoadingLogic::Instance()->SetLoadStep(UILoadingLogic::LoadStep::Connect);
    EXPECT_EQ(UILoadingLogic::Instance()->LOAD_STEP, UILoadingLogic::LoadStep::LoadScene) << c.name;
    Frames(8 * 30);
    EXPECT_EQ(Scenes::CurrentName(), c.scene) << c.name;
  }
}

// While a match's battle loads, the screen reads the sheets of the match display and its result;
// a stage's or the menu's load leaves them.
TEST_F(FrontTest, OnlyTheLoadOfAMatchReadsItsSheetsAhead) {
  struct Case {
    State::GameMode mode;
    const char* scene;
    bool reads;
  };
  const Case cases[] = {
      {State::GameMode::Round, "SceneBattle", true},
      {State::GameMode::Timing, "SceneBattle", true},
      {State::GameMode::Single, "SceneStadium", false},
      {State::GameMode::Round, "MainUI", false},
  };
  for (const Case& c : cases) {
    GameData::Instance().GameStateManager().SetGameMode(c.mode);
    if (std::string_view(c.scene) == "MainUI")
      UILoadingLogic::LoadToMainScene();
    else
      UILoadingLogic::LoadToGameScene(c.scene);
    Frames(2);
    ASSERT_EQ(Scenes::CurrentName(), "Loading") << c.scene;
    const Ref<UIAtlasWarmer> warmer = Scenes::FindObjectOfType<UIAtlasWarmer>(false);
    EXPECT_EQ(warmer.Get() != nullptr, c.reads) << c.scene << " " << EnumName(c.mode);
    if (warmer) EXPECT_FALSE(warmer->atlases.empty());
    Frames(8 * 30);
    EXPECT_EQ(Scenes::CurrentName(), c.scene);
  }
}

TEST_F(FrontTest, AnUnknownSceneIsLoggedAndThePlayerGoesToTheMenu) {
  for (bool fromLoading : {false, true}) {
    if (fromLoading) {
      StartUp();
      Frames(2);
      ASSERT_EQ(Scenes::CurrentName(), "Loading");
    }
    testing::LogCapture log;
    UILoadingLogic::LoadToGameScene("SceneNowhere");
    Frames(8 * 30);
    EXPECT_EQ(Scenes::CurrentName(), "MainUI") << fromLoading;
    EXPECT_TRUE(log.Has("Loading: there is no scene \"SceneNowhere\"; going to the menu"))
        << fromLoading;
    errors.clear();
  }
}

}  // namespace
}  // namespace brisvane
