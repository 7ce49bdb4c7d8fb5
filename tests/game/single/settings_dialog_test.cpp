// The older screens' pause and settings dialogs on the kit's frame, through the panel manager.

#include <gtest/gtest.h>

#include "engine/widgets/canvas/canvas_controls.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/single/ui_pause_single.h"
#include "game/single/uui_setting.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

class SettingsDialogTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
  }
  void Tap(glm::vec2 at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
    Settle();
  }
};

// The settings open over the pause, which they hide and bring back; a tap beside the card
// closes the top dialog, and the back key the next.
TEST_F(SettingsDialogTest, SettingsStackOverThePauseAndCloseBackToIt) {
  GameData::Instance().SettingData().SetMusicVolume(73);
  mgr->OpenDialog(UIPanelType::UIPauseSingle);
  Settle();
  for (const std::string& error : errors) EXPECT_EQ(error.find(".xml"), error.npos) << error;
  ASSERT_EQ(mgr->TopSubPanelType(), UIPanelType::UIPauseSingle);

  EXPECT_EQ(HitName({0, -108}), "BtnSetting");
  Tap({0, -108});
  ASSERT_EQ(mgr->TopSubPanelType(), UIPanelType::UUISetting);
  EXPECT_EQ(mgr->CachePanelStack(), std::vector<UIPanelType>{UIPanelType::UIPauseSingle});
  EXPECT_FALSE(mgr->GetPanelObj(UIPanelType::UIPauseSingle)->ActiveSelf());
  UUISetting* settings = UUISetting::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->MusicBar->GetValue(), 73);  // shown as stored when it opened
  EXPECT_TRUE(settings->isMusicOn);

  // Beside the card lies the manager's backdrop, the only one.
  EXPECT_EQ(HitName({0, -560}), "Bg");
  Tap({0, -560});
  EXPECT_EQ(mgr->TopSubPanelType(), UIPanelType::UIPauseSingle);
  EXPECT_TRUE(mgr->CachePanelStack().empty());
  EXPECT_FALSE(mgr->IsShowing(UIPanelType::UUISetting));

  PressBack();
  Settle();
  EXPECT_TRUE(mgr->IsSubPanelEmtpy());
  EXPECT_FALSE(mgr->DisablePanelObj()->GetNode().ActiveSelf());
  EXPECT_FALSE(mgr->Locked());
}

}  // namespace
}  // namespace brisvane::testing
