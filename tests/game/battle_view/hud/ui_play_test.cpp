// The battle heads-up base: what its operations do on a panel that overrides none but the cancel.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/range_fixture.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/hud/counting_play.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

using testing::CountingPlay;

// A range with a zoomed camera, its aim control, the touch input and a game manager that ties them
// to the panel. The panel itself is given none of them; the links run from the manager to the
// panel and the aim control, and from the aim control to the touch input.
class UIPlayTest : public testing::RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    gesture = NewNode("CamCtlWidget")->AddComponent<GestureRecognitionShoot>();
    Node* main = NewNode("MainCamera");
    // The camera node, like the manager's node below, stays inactive until its references are set,
    // so that neither is activated half wired.
    main->SetActive(false);
    camera = main->AddComponent<Camera>();
    // A narrow view stands for being zoomed in; leaving the aim has to widen it from 20 to 60.
    camera->fieldOfView = 20;
    aim = main->AddComponent<SingleCamCtl>();
    aim->ControlButtonBase = Ref<GestureRecognitionShoot>(gesture);
    main->SetActive(true);
    play = NewNode("Hud")->AddComponent<CountingPlay>();
    Node* root = NewNode("GameMgr");
    root->SetActive(false);
    GameMgr* mgr = root->AddComponent<GameMgr>();
    mgr->MainCameraControl = Ref<CameraCtl>(aim);
    mgr->uiPlayGame = Ref<UIPlay>(play);
    root->SetActive(true);
    GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
  }
  GestureRecognitionShoot* gesture = nullptr;
  Camera* camera = nullptr;
  SingleCamCtl* aim = nullptr;
  CountingPlay* play = nullptr;
};

TEST_F(UIPlayTest, ACancelWithoutAButtonLeavesTheAimLikeTheButton) {
  testing::LogCapture log;
  play->OnClickCancel(nullptr);
  EXPECT_TRUE(log.Has("OnClickCancel"));
  EXPECT_EQ(play->cancels, 1) << "the panel's own reaction";
  EXPECT_TRUE(gesture->isActive()) << "touch input back on";
  // Checked before a frame runs: the view widens over several frames, so right after the cancel it
  // is still on its way.
  EXPECT_TRUE(aim->IsChangingFov());
  Frames(10);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(UIPlayTest, TheBaseOnlyLogsTheTotalsAndTheTapsAnswer) {
  // Has to exist before the calls whose messages it is to catch.
  testing::LogCapture log;
  play->OnRefreshScore(12, 7);
  play->OnClickScreenResponse(State::ScreenResponseType::TurnOpponent, glm::vec3(0));
  EXPECT_TRUE(log.Has("OnRefreshScore 12  7"));
  EXPECT_TRUE(log.Has("ScreenResponseType + TurnOpponent"));
  // Answering a tap leaves control on and the cancel flag off.
  EXPECT_TRUE(play->m_IsActiveCtrl);
  EXPECT_FALSE(play->m_IsActiveCtrlCancel);
}

}  // namespace
}  // namespace brisvane
