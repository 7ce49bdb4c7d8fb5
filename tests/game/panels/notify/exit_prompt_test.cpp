#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "game/frame/game_data.h"
#include "game/front/front_fixture.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/notify/ui_notify.h"
#include "game/single/stage_exit.h"

namespace brisvane::testing {
namespace {

// The back key of the loading screen (outside its scene load) and of the lobby's home page shows
// the overlay's exit prompt, and a second press while the prompt shows quits.
class ExitPromptTest : public FrontTest {
 protected:
  void PressBack() {
    Input::QueueKey(Key::Back, true);
    Frames(1);
    Input::QueueKey(Key::Back, false);
    Frames(1);
  }
};

TEST_F(ExitPromptTest, TheLoadingScreensBackKeyAsksBeforeItQuits) {
  LoadThroughLoading("Start");
  Frames(2);
  UILoadingLogic* loading = UILoadingLogic::Instance();
  ASSERT_NE(loading, nullptr);
  loading->SetLoadStep(UILoadingLogic::LoadStep::Connect);
  PressBack();
  UINotify* notify = UINotify::Instance();
  ASSERT_NE(notify, nullptr);
  EXPECT_TRUE(notify->IsShowingExitGame());
  EXPECT_FALSE(Loop::QuitRequested());
  PressBack();
  EXPECT_TRUE(Loop::QuitRequested());
}

TEST_F(ExitPromptTest, TheLobbysHomePageAsksBeforeItQuits) {
  FrontChooser::Choose(FrontEnd::Lobby);
  GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
  GameData::Instance().InteractData().SetIsGoEnterOffline(true);  // the home screen stays
  OpenMenu();
  UIMainMenu* bar = UIMainMenu::Instance();
  ASSERT_NE(bar, nullptr);
  bar->OnEscapeKeyPressed();
  Frames(2);
  UINotify* notify = UINotify::Instance();
  ASSERT_NE(notify, nullptr);
  EXPECT_TRUE(notify->IsShowingExitGame());
  EXPECT_FALSE(Loop::QuitRequested());
  Frames(70);  // past the prompt's stay
  EXPECT_FALSE(notify->IsShowingExitGame());
  bar->OnEscapeKeyPressed();
  EXPECT_FALSE(Loop::QuitRequested());
  bar->OnEscapeKeyPressed();
  EXPECT_TRUE(Loop::QuitRequested());
}

}  // namespace
}  // namespace brisvane::testing
