/*
 * Exercises the pause panel through simulated touches and the start-wait view through direct calls
 * and counted frames. The pause tests open the panel through the panel manager, tap buttons found
 * by node path, and then check which panels still show and what reached the network manager. The
 * wait tests hand the view a start time in server milliseconds and read its label as frames pass,
 * 30 to the second. Game data, the hint's actions and the network manager are reached statically,
 * so setup order and cleanup matter.
 */
#include "game/panels/pause/ui_pause.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/hint/ui_hint.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/match.wire.h"

namespace brisvane::testing {
namespace {

class PauseTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    // The hint's actions are static, so they are cleared here to keep one test's callbacks out of
    // the next.
    UIHint::ClearAction();
  }
  // Returns null when the manager has no object for the panel, so callers assert on the result
  // before they tap.
  UIPauseMulti* OpenPause() {
    mgr->EnablePanel(UIPanelType::UIPauseMulti, UIPanelMode::SubPanel_Cache);
    Settle();
    Node* node = mgr->GetPanelObj(UIPanelType::UIPauseMulti);
    return node != nullptr ? node->GetComponent<UIPauseMulti>().Get() : nullptr;
  }
  // Finds the button by its path and touches down and up at one point, given in the UI root's own
  // space. The assertion inside returns from this helper only: a missing button is reported as a
  // failure, but the calling test runs on.
  void Tap(UIPanelType type, const char* path) {
    Ref<Node> button = mgr->GetPanelObj(type)->Find(path);
    ASSERT_TRUE(button) << path;
    const glm::vec2 at(root->InverseTransformPoint(button->Position()));
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
    Settle();
  }
  bool Showing(UIPanelType type) { return mgr->IsShowing(type); }
};

TEST_F(PauseTest, ResumeClosesThePauseAndTheLeaveButtonSpeaksTheLanguage) {
  UIPauseMulti* pause = OpenPause();
  ASSERT_NE(pause, nullptr);
  // Only errors that mention an .xml file fail the test; others collected while the panel opened
  // are let through.
  for (const std::string& error : errors) EXPECT_EQ(error.find(".xml"), error.npos) << error;
  Ref<Node> info = pause->GetNode().Find("Adapte_S/Container/LeaveGameBtn/BtnIcon/BtnInfo");
  EXPECT_EQ(info->GetComponent<UILabel>()->Text(), LanguageUtil::GetValue("BT_Leave_Game"));
  Tap(UIPanelType::UIPauseMulti, "Adapte_S/Container/ResumeBtn");
  EXPECT_FALSE(Showing(UIPanelType::UIPauseMulti));
  EXPECT_TRUE(mgr->CachePanelStack().empty());
}

// The settings and the leave question each take the pause's place: closing them returns to the
// match, not to the pause.
TEST_F(PauseTest, SettingsAndTheLeaveQuestionReplaceThePauseForGood) {
  ASSERT_NE(OpenPause(), nullptr);
  Tap(UIPanelType::UIPauseMulti, "Adapte_S/Container/SettingBtn");
  EXPECT_TRUE(Showing(UIPanelType::UISet));
  EXPECT_FALSE(Showing(UIPanelType::UIPauseMulti));
  PressBack();
  Settle();
  EXPECT_FALSE(Showing(UIPanelType::UISet));
  EXPECT_FALSE(Showing(UIPanelType::UIPauseMulti));
  EXPECT_TRUE(mgr->IsSubPanelEmtpy());

  ASSERT_NE(OpenPause(), nullptr);
  Tap(UIPanelType::UIPauseMulti, "Adapte_S/Container/LeaveGameBtn");
  EXPECT_TRUE(Showing(UIPanelType::UIHintDouble));
  EXPECT_FALSE(Showing(UIPanelType::UIPauseMulti));
  // The hint's text is read from its static state, not from a label on the panel.
  EXPECT_EQ(UIHint::strHintInfo_1(), LanguageUtil::GetValue("Info_Pause_Ask_Sure_Leave_Game"));
  Tap(UIPanelType::UIHintDouble, "Adapte_S/Container/BtnNo");
  EXPECT_FALSE(Showing(UIPanelType::UIHintDouble));
  EXPECT_FALSE(Showing(UIPanelType::UIPauseMulti));
  EXPECT_TRUE(mgr->IsSubPanelEmtpy());
}

// Stands in for the network manager and counts the requests to leave, so a test can tell one
// request from none or two.
class LeaveRecorder : public NetMgr {
 public:
  void LeaveRoom() override { ++leaves; }
  int leaves = 0;
};

// Over a match, Yes to the leave question leaves through the match display; the question's
// callbacks are spent with the answer.
TEST_F(PauseTest, YesLeavesTheMatchThroughItsDisplay) {
  auto recorder = std::make_unique<LeaveRecorder>();
  // Ownership moves to TavrinNetWork on the next line, so this reference is taken first to keep
  // the counter readable.
  LeaveRecorder& net = *recorder;
  ASSERT_TRUE(TavrinNetWork::SetNetMgr(std::move(recorder)));
  LoadFileUtil::Offline_LoadFiles();
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Round);
  GameData::Instance().playSceneData = std::make_shared<PlaySceneData>();
  // An empty room status is enough here, but it has to be in place before the match display opens
  // over it.
  GameData::Instance().playSceneData->SetRoomStatus(wire::CCRoomStatus::CreateBuilder().Build());
  mgr->OpenPanel(UIPanelType::UIPlayGame);
  Settle();
  ASSERT_NE(mgr->GetPanelObj(UIPanelType::UIPlayGame), nullptr);

  ASSERT_NE(OpenPause(), nullptr);
  Tap(UIPanelType::UIPauseMulti, "Adapte_S/Container/LeaveGameBtn");
  ASSERT_TRUE(Showing(UIPanelType::UIHintDouble));
  Tap(UIPanelType::UIHintDouble, "Adapte_S/Container/BtnYes");
  EXPECT_EQ(net.leaves, 1);
  EXPECT_FALSE(Showing(UIPanelType::UIHintDouble));
  EXPECT_FALSE(Showing(UIPanelType::UIPauseMulti));

  // A later question, answered No, leaves nothing.
  ASSERT_NE(OpenPause(), nullptr);
  Tap(UIPanelType::UIPauseMulti, "Adapte_S/Container/LeaveGameBtn");
  Tap(UIPanelType::UIHintDouble, "Adapte_S/Container/BtnNo");
  // The count runs over the whole test, so staying at 1 shows that No sent nothing and that the
  // earlier Yes was not replayed.
  EXPECT_EQ(net.leaves, 1);
  // GameData outlives the test, so the room is dropped here rather than left for the next one.
  GameData::Instance().playSceneData.reset();
}

class WaitStartTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    Ref<Node> node = Scenes::Instantiate(UIBattleSceneWaittingGameStart::kResource, root);
    view = node->GetComponent<UIBattleSceneWaittingGameStart>().Get();
    Frames(1);
  }
  std::string Label() { return view->labContent->Text(); }
  // Gives a server time stamp relative to now: In(5.5) is 5500 ms ahead, and a negative argument
  // lies in the past.
  int64_t In(double seconds) {
    return TimeUtil::CurrentTimeMills_Server() + static_cast<int64_t>(seconds * 1000);
  }

  UIBattleSceneWaittingGameStart* view = nullptr;
};

TEST_F(WaitStartTest, TheReadyStepRunsItsDotsByTheSecondsLeft) {
  const std::string sending = LanguageUtil::GetValue("Info_Wait_Sending_Ready");
  view->SetContent(UIBattleSceneWaittingGameStart::EuWaitStartStep::eu_sending_ready_rqt, In(5.5));
  // 5.47 s, 4.47 s, 3.47 s and 2.47 s left: 5, 4, 3 and 2 whole seconds.
  const char* dots[] = {"...", "..", ".", "..."};
  // The first pass runs one frame to get just under 5.5 s, and each later pass runs a full second.
  // The dots match the whole seconds modulo 3, plus one: 5 gives three, 4 gives two, 3 gives one
  // and 2 gives three again.
  for (int k = 0; k < 4; ++k) {
    Frames(k == 0 ? 1 : 30);
    EXPECT_EQ(Label(), sending + dots[k]) << k;
  }
}

TEST_F(WaitStartTest, TheRivalStepCountsDownToZeroAndThenKeepsItsLastText) {
  using Step = UIBattleSceneWaittingGameStart::EuWaitStartStep;
  const int64_t start = In(2.5);
  view->SetContent(Step::eu_sending_ready_rqt, start);
  Frames(15);
  static_cast<FakeTimeSource&>(Time::Source()).Advance(0.5);
  view->SetContent(Step::eu_waiting_rival_enter, start);  // the answer, 0.5 s in
  // The second SetContent works from the same start stamp, so 2.5 s less the half second gone
  // leaves 2.0 s; the wait does not begin again at 2.5.
  EXPECT_NEAR(view->fRemainSec, 2.0f, 0.01f);
  auto text = [](int n) {
    std::string t = LanguageUtil::GetValue("Info_Wait_Rival_Enter");
    // The 3 is the length of "{0}". A table text without that mark would make replace throw
    // std::out_of_range.
    return t.replace(t.find("{0}"), 3, std::to_string(n));
  };
  Frames(1);
  EXPECT_EQ(Label(), text(1));
  Frames(30);  // 0.97 s left
  EXPECT_EQ(Label(), text(0));
  Frames(29);  // 0.0 s left: used up
  EXPECT_EQ(Label(), text(0));
  // Another second past the end must neither count on to -1 nor clear the label, even though the
  // remaining time is no longer positive.
  Frames(30);
  EXPECT_EQ(Label(), text(0));
  EXPECT_LE(view->fRemainSec, 0);
}

TEST_F(WaitStartTest, AStartAlreadyPastLeavesTheResourcesText) {
  const std::string before = Label();
  view->SetContent(UIBattleSceneWaittingGameStart::EuWaitStartStep::eu_waiting_rival_enter, In(-1));
  Frames(10);
  EXPECT_EQ(Label(), before);
  // A stamp of 0 is long past, so the ready step is held to the same rule as the rival step above.
  view->SetContent(UIBattleSceneWaittingGameStart::EuWaitStartStep::eu_sending_ready_rqt, 0);
  Frames(10);
  EXPECT_EQ(Label(), before);
}

TEST_F(WaitStartTest, TheServerResponseDotsMoveEveryHalfSecond) {
  Node* node = NewNode("Waiting", root);
  auto* label = node->AddComponent<UILabel>();
  auto* proc = node->AddComponent<UIBattleSceneUpdateProc>();
  const std::string content = LanguageUtil::GetValue("Info_Wait_Server_Response");
  // The text is already filled in when AddComponent returns, before any frame has run.
  EXPECT_EQ(proc->content, content);
  const char* dots[] = {".", ".", "..", "..", "...", "...", "."};
  // The samples fall after 1, 8, 16, 24, 31, 39 and 46 frames, which keeps them off the changes at
  // frames 15, 30 and 45. The last one, at 1.53 s, is in the fourth half second and shows the dots
  // wrapping from three to one.
  const int frames[] = {1, 7, 8, 8, 7, 8, 7};  // to 0.03, 0.27, 0.53, 0.8, 1.03, 1.3, 1.53 s
  for (int k = 0; k < 7; ++k) {
    Frames(frames[k]);
    EXPECT_EQ(label->Text(), content + dots[k]) << k;
  }
}

}  // namespace
}  // namespace brisvane::testing
