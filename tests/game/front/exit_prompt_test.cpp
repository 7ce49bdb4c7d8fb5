// The question on quitting says whether the progress is saved: it saves first, and a save that
// fails (here a full disk) turns the reassurance into a warning.

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/front/front_fixture.h"
#include "game/front/menu/uui_exit_manager.h"
#include "game/ui/ui_mgr.h"
#include "support/file_size_limit.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(FrontTest, TheQuitQuestionSaysWhetherTheProgressIsSaved) {
  std::string pattern = (fs::temp_directory_path() / "brisvane-exit-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  Store::Open(folder);
  OpenMenu();
  // The question is the panel manager's dialog, opened by the next frames.
  const auto open = [this] {
    UUIExitManager::PopupExitPanel();
    Frames(10);
    UIExitPrompt* exit = Scenes::FindObjectOfType<UIExitPrompt>().Get();
    EXPECT_NE(exit, nullptr);
    return exit;
  };

  Store::SetInt("coins", 1);
  UIExitPrompt* exit = open();
  ASSERT_NE(exit, nullptr);
  EXPECT_FALSE(Store::HasPendingWrites());
  EXPECT_TRUE(exit->SavedText->ActiveSelf());
  EXPECT_FALSE(exit->UnsavedText->ActiveSelf());
  exit->OnNoBtnClick();
  Frames(30);
  UIMgr* mgr = UIMgr::Instance();
  ASSERT_NE(mgr, nullptr);
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UIExitPrompt));
  EXPECT_TRUE(mgr->IsSubPanelEmtpy());

  signal(SIGXFSZ, SIG_IGN);  // a write past the cap fails instead of killing
  LimitFileSize(0);
  Store::SetText("receipt", std::string(1 << 20, 'r'));
  exit = open();
  LimitFileSize(RLIM_INFINITY);
  ASSERT_NE(exit, nullptr);
  EXPECT_FALSE(exit->SavedText->ActiveSelf());
  EXPECT_TRUE(exit->UnsavedText->ActiveSelf());

  Store::Close();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace brisvane::testing
