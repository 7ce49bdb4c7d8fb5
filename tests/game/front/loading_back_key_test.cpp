#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "game/front/front_fixture.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/panels/notify/ui_notify.h"
#include "game/single/stage_exit.h"

namespace brisvane::testing {
namespace {

// Outside its scene load the loading screen's back key shows the overlay's exit prompt, and a
// second press while the prompt shows quits.
TEST_F(FrontTest, TheLoadingScreensBackKeyAsksBeforeItQuits) {
  LoadThroughLoading("Start");
  Frames(2);
  UILoadingLogic* loading = UILoadingLogic::Instance();
  ASSERT_NE(loading, nullptr);
  loading->SetLoadStep(UILoadingLogic::LoadStep::Connect);
  auto press = [this] {
    Input::QueueKey(Key::Back, true);
    Frames(1);
    Input::QueueKey(Key::Back, false);
    Frames(1);
  };
  press();
  UINotify* notify = UINotify::Instance();
  ASSERT_NE(notify, nullptr);
  EXPECT_TRUE(notify->IsShowingExitGame());
  EXPECT_FALSE(Loop::QuitRequested());
  press();
  EXPECT_TRUE(Loop::QuitRequested());
}

}  // namespace
}  // namespace brisvane::testing
