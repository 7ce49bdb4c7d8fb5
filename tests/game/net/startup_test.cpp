// The online start-up machine on a front object that only notes what it is asked, and the version
// gate that lets its resource check finish.
#include <gmock/gmock.h>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/ui_label.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/version_mgr.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/single/stage_exit.h"
#include "game/ui/tweens/tween_text_point.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/login.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using Flag = MStateMachine::State_;
using SubState = SM_CheckRsState::SubState;

// Replaces the requests with notes of their names, in order, so nothing is sent and no answer
// comes. A test plays the server by setting a step's state itself, and plays the connection
// through link.
class NotingNetMgr : public NetMgr {
 public:
  NetSM* M_NetSM() override { return &machine; }
  bool IsConnected_WithoutLogin() override { return link; }
  void Connect() override { calls.push_back("Connect"); }
  void CheckRs() override { calls.push_back("CheckRs"); }
  void CreateAccount() override { calls.push_back("CreateAccount"); }
  void Login() override { calls.push_back("Login"); }
  void CheckRequire() override { calls.push_back("CheckRequire"); }
  void OnLoginSuccess() override { calls.push_back("OnLoginSuccess"); }
  void OnCheckRequireSuccess() override { calls.push_back("OnCheckRequireSuccess"); }

  NetSM machine{*this};
  bool link = false;
  std::vector<std::string> calls;
};

// Gives each test its own content, data and store folders and a machine on a NotingNetMgr. The
// steps are reached through static functions of NetSM rather than through net_, so a test sets the
// states it depends on.
class NetStartupTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Paths::SetContentRoot(dir_.Path() / "content");
    Paths::SetDataRoot(dir_.Path() / "data");
    // The folder is there but holds no tables, which the load step accepts as a successful load.
    std::filesystem::create_directories(dir_.Path() / "content/Cfg");
    Store::Open(dir_.Path() / "store");
  }
  void TearDown() override {
    SceneTest::TearDown();
    Store::Close();
  }
  // Frames of the loop, each followed by the machine's step.
  void Step(int frames = 1) {
    // The frame comes first, so the machine's step sees the time that frame has added. A step that
    // has succeeded is left in the next pass.
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      net_.machine.Update();
    }
  }
  MStateMachine::State<NetMgr>* Current() { return net_.machine.CurState(); }
  // Takes the notes and leaves the list empty, so each expectation covers just the calls since the
  // previous take.
  std::vector<std::string> TakeCalls() { return std::exchange(net_.calls, {}); }
  // The connect step reaches the server.
  void Connected() {
    // Both are needed: the flag lets the connect step end, and the link keeps later steps from
    // going back to connecting.
    NetSM::connectState().state = Flag::SUCCESS;
    net_.link = true;
  }

  ScratchDir dir_;
  NotingNetMgr net_;
};

TEST_F(NetStartupTest, AFirstStartRunsEveryStepInOrderAsEachSucceeds) {
  // With this key in the store, even at 0, the copy step succeeds as soon as it is entered.
  Store::SetInt("HasCopiedRs1.6.0", 0);
  net_.machine.ChangeState(&NetSM::copyRsState());
  EXPECT_EQ(NetSM::copyRsState().state, Flag::SUCCESS) << "copied in an earlier run";
  Step();
  EXPECT_EQ(Current(), &NetSM::connectState());
  EXPECT_THAT(TakeCalls(), ElementsAre("Connect"));

  Connected();
  Step();
  EXPECT_EQ(Current(), &NetSM::checkRsState());
  EXPECT_EQ(NetSM::checkRsState().subState, SubState::requesting);
  EXPECT_THAT(TakeCalls(), ElementsAre("CheckRs"));

  // The resource check has the list, and the gate lets it finish; with nothing to fetch the
  // download ends at once, and the packaged tables load.
  NetSM::checkRsState().SetIn_DlUpgradeRs();
  // Finishing here relies on the version manager holding no pending upgrade.
  Mgr::VersionMgr::Instance().CheckUpgradeVersionTip();
  EXPECT_EQ(NetSM::checkRsState().subState, SubState::finish);
  // The download step succeeds on entry, so one pass both leaves the check and completes the
  // download. The load step below does the same.
  Step();
  EXPECT_EQ(Current(), &NetSM::dlFileState());
  EXPECT_EQ(NetSM::dlFileState().state, Flag::SUCCESS);
  Step();
  EXPECT_EQ(Current(), &NetSM::loadFileState());
  EXPECT_EQ(NetSM::loadFileState().state, Flag::SUCCESS);
  Step();
  EXPECT_EQ(Current(), &NetSM::cAccountState());
  EXPECT_EQ(net_.machine.GetProcessState(), NetSM::ProcessState::CreateAccount);
  EXPECT_THAT(TakeCalls(), ElementsAre("CreateAccount"));

  NetSM::cAccountState().state = Flag::SUCCESS;
  Step();
  EXPECT_EQ(Current(), &NetSM::loginState());
  NetSM::loginState().state = Flag::SUCCESS;
  Step();
  EXPECT_EQ(Current(), &NetSM::checkRequireState());
  NetSM::checkRequireState().state = Flag::SUCCESS;
  Step();
  // The end of the road is a null current state, while the process state keeps the last step's
  // value.
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(net_.machine.GetProcessState(), NetSM::ProcessState::CheckRequire);
  // Nothing was taken since account creation, so this is the whole tail. OnLoginSuccess comes
  // after CheckRequire, at the end of the road, and not when the login step succeeds.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Login", "CheckRequire", "OnLoginSuccess", "OnCheckRequireSuccess"));
}

// A step reported before the loading screen exists waits in the cache when it is one of the
// early steps; once the screen is there, the step shows on it at once.
TEST_F(NetStartupTest, AStepShowsOnTheLoadingScreenOrWaitsForIt) {
  // The cached step is static and outlives a test, so it is cleared before each check that reads
  // it.
  UILoadingLogic::Cache_LoadStep(UILoadingLogic::LoadStep::None);
  net_.machine.ChangeState(&NetSM::connectState());
  EXPECT_EQ(UILoadingLogic::STARTUP_LOAD_STEP, UILoadingLogic::LoadStep::Connect);
  UILoadingLogic::Cache_LoadStep(UILoadingLogic::LoadStep::None);
  net_.machine.ChangeState(&NetSM::loginState());
  EXPECT_EQ(UILoadingLogic::STARTUP_LOAD_STEP, UILoadingLogic::LoadStep::None) << "not cached";

  Store::SetText(kSceneNameKey, "Start");
  Node* step = NewNode("Step", nullptr);
  auto* label = step->AddComponent<UILabel>();
  auto* dots = step->AddComponent<TweenTextPoint>();
  auto* loading = NewNode("Toolkit", nullptr)->AddComponent<UILoadingLogic>();
  loading->tweenTextPoint_Des = Ref<TweenTextPoint>(dots);
  // Lets the new components start up, after which the loading screen must be the current instance
  // for the rest to mean anything.
  Frames(2);
  ASSERT_EQ(UILoadingLogic::Instance(), loading);
  UILoadingLogic::Cache_LoadStep(UILoadingLogic::LoadStep::None);
  net_.machine.ChangeState(&NetSM::connectState());
  EXPECT_EQ(loading->LOAD_STEP, UILoadingLogic::LoadStep::Connect);
  // The step went straight to the screen, so the cache keeps the None set above.
  EXPECT_EQ(UILoadingLogic::STARTUP_LOAD_STEP, UILoadingLogic::LoadStep::None);
  const std::string connecting = LanguageUtil::GetValue("Info_Load_Connect");
  // An empty text would be a prefix of any label and make the next check pass for nothing.
  ASSERT_FALSE(connecting.empty());
  // A match at position 0 means the label begins with the text; what follows it is left open.
  EXPECT_EQ(label->Text().rfind(connecting, 0), 0u) << label->Text();
  EXPECT_TRUE(dots->Enabled()) << "the dots run";
}

// Marks the steps between connecting and required data as done, so one pass after connecting must
// jump over all five.
TEST_F(NetStartupTest, AReconnectSkipsTheStepsAlreadyDone) {
  for (SM_StepState* done : std::initializer_list<SM_StepState*>{
           &NetSM::checkRsState(), &NetSM::dlFileState(), &NetSM::loadFileState(),
           &NetSM::cAccountState(), &NetSM::loginState()}) {
    done->state = Flag::SUCCESS;
  }
  net_.machine.ChangeState(&NetSM::connectState());
  Connected();
  Step();
  EXPECT_EQ(Current(), &NetSM::checkRequireState());
  EXPECT_THAT(TakeCalls(), ElementsAre("Connect", "CheckRequire"));

  // Its failure forgets the login, so the road after reconnecting logs in again.
  NetSM::checkRequireState().state = Flag::FAILED;
  Step();
  EXPECT_EQ(Current(), &NetSM::connectState());
  EXPECT_EQ(NetSM::loginState().state, Flag::NONE);
  Connected();
  Step();
  EXPECT_EQ(Current(), &NetSM::loginState());

  // A login while the required data is still current ends the road at once.
  NetSM::checkRequireState().state = Flag::SUCCESS;
  NetSM::loginState().state = Flag::SUCCESS;
  Step();
  EXPECT_EQ(Current(), nullptr);
  EXPECT_THAT(TakeCalls(), ElementsAre("Connect", "Login", "OnLoginSuccess"));
}

// A failed load holds the road at the load step, which says so every frame.
TEST_F(NetStartupTest, AFailedLoadStaysAndSaysSo) {
  net_.machine.ChangeState(&NetSM::loadFileState());
  EXPECT_EQ(NetSM::loadFileState().state, Flag::SUCCESS) << "the empty packaged folder loads";
  NetSM::loadFileState().state = Flag::FAILED;
  // Drops whatever was logged on the way in, so the three messages below match the three frames
  // one to one.
  errors.clear();
  Step(3);
  EXPECT_EQ(Current(), &NetSM::loadFileState());
  EXPECT_THAT(errors, ElementsAre("load files failed", "load files failed", "load files failed"));
}

// With both an id and a token present, the step succeeds on entry. The calls then hold Login
// alone, with no CreateAccount before it.
TEST_F(NetStartupTest, APlayerWithAnAccountPassesAccountCreationWithoutARequest) {
  GameData::Instance().PlayerData().Account().m_Id = "7";
  GameData::Instance().PlayerData().Account().m_Token = "t";
  net_.link = true;
  net_.machine.ChangeState(&NetSM::cAccountState());
  EXPECT_EQ(NetSM::cAccountState().state, Flag::SUCCESS);
  Step();
  EXPECT_EQ(Current(), &NetSM::loginState());
  EXPECT_THAT(TakeCalls(), ElementsAre("Login"));
}

// Without a connection the connect step tries every 2 s and gives up at the eleventh, before its
// 30 s limit; the first connection of the run offers offline play, a later one a reconnect.
TEST_F(NetStartupTest, ConnectTriesEveryTwoSecondsAndThenGivesUp) {
  for (bool connectedBefore : {false, true}) {
    SCOPED_TRACE(connectedBefore);
    GameData::Instance().InteractData().m_IsTriggerOffline = false;
    // The resource check's state is what tells the two cases apart: once it has succeeded, the run
    // counts as having been connected before.
    NetSM::checkRsState().state = connectedBefore ? Flag::SUCCESS : Flag::NONE;
    net_.machine.ChangeState(&NetSM::connectState());
    float seconds = 0;
    // The 40 s cap lies beyond the step's own limit, so a machine that never gives up fails the
    // checks below instead of looping forever.
    while (Current() != nullptr && seconds < 40) {
      Step();
      seconds += kFrame;
    }
    // Eleven tries of 2 s make 22 s, and the half second leaves room for each try to come up to a
    // frame late.
    EXPECT_NEAR(seconds, 22, 0.5);  // a try waits for the first frame past each 2 s
    // Taking the calls also empties the list, so the second case counts from zero.
    EXPECT_EQ(std::ranges::count(TakeCalls(), "Connect"), 11);
    EXPECT_EQ(GameData::Instance().InteractData().m_IsTriggerOffline, !connectedBefore);
  }
}

TEST_F(NetStartupTest, AFailedCheckIsRetriedAfterASecondTenTimesThenReconnects) {
  net_.link = true;
  net_.machine.ChangeState(&NetSM::checkRsState());
  int tries = 0;
  // The bound is 450 frames, 15 s at 30 frames a second, which is ample for ten retries a second
  // apart. Normally the loop ends earlier, when the machine leaves the check.
  for (int frame = 0; frame < 30 * 15 && Current() == &NetSM::checkRsState(); ++frame) {
    NetSM::checkRsState().state = Flag::FAILED;  // every answer carries a non-zero result
    Step();
  }
  // Counts only CheckRs, because the change to the connect step adds a Connect to the same list.
  for (const std::string& call : TakeCalls()) tries += call == "CheckRs";
  // One request on entering the step and ten retries.
  EXPECT_EQ(tries, 1 + 10);
  EXPECT_EQ(Current(), &NetSM::connectState());
}

// A step that loses the connection hands over to connecting and does not also retry there.
TEST_F(NetStartupTest, AStepThatHasJustLeftDoesNotAlsoRetry) {
  LogCapture log;
  net_.link = true;
  net_.machine.ChangeState(&NetSM::checkRsState());
  NetSM::checkRsState().state = Flag::FAILED;
  // The link goes down after the failure is set, so the step has two reasons to act at once: a
  // retry that is due in a second, and a lost connection.
  net_.link = false;
  // At 30 frames a second this is just past the 1 s retry delay, so a leftover retry would show,
  // and short of the 2 s after which connecting tries again, so a single Connect is expected.
  Step(31);
  EXPECT_EQ(Current(), &NetSM::connectState());
  EXPECT_THAT(TakeCalls(), ElementsAre("CheckRs", "Connect"));
  // The first retry would be logged with count 0, so this line's absence shows that not even one
  // was made.
  EXPECT_FALSE(log.Has(" *** checkrs try times=0"));
  EXPECT_TRUE(log.Has(" *** checkrs TryConnect"));
}

// While the upgrade tip waits for the player, the check neither times out nor tries.
TEST_F(NetStartupTest, TheUpgradeTipHoldsTheCheckUntilItIsFinished) {
  net_.machine.ChangeState(&NetSM::checkRsState());
  // Set directly on the shared manager, in place of a version record from the server. There is no
  // UIMgr here, so the gate stops at the tip.
  Mgr::VersionMgr::Instance().client_upgrade_state =
      State::ClientUpgradeState::cv_state_update_force;
  NetSM::checkRsState().SetIn_DlUpgradeRs();
  Mgr::VersionMgr::Instance().CheckUpgradeVersionTip();
  EXPECT_EQ(NetSM::checkRsState().subState, SubState::upgrade_tip);
  // 1200 frames are 40 s at 30 a second, well past the retry delay. The link is down throughout,
  // and even that does not move the machine while the tip is up.
  Step(30 * 40);
  EXPECT_EQ(Current(), &NetSM::checkRsState());
  NetSM::checkRsState().SetIn_Finish();
  Step();
  EXPECT_EQ(Current(), &NetSM::dlFileState());
}

// One row for the gate: the upgrade state as the server sends it, whether a UIMgr exists, and the
// check's substate before and after.
struct GateCase {
  int32_t upgradeState;
  bool panels;
  SubState from;
  SubState expected;
};

class VersionGateTest : public SceneTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(VersionGateTest, FinishesTheCheckUnlessAnUpgradeWaitsForPanels) {
  const GateCase c = GetParam();
  // The manager has to exist before the gate is asked, as its presence is what the panels column
  // varies.
  if (c.panels) NewNode("UI")->AddComponent<UIMgr>();
  Mgr::VersionMgr& gate = Mgr::VersionMgr::Instance();
  gate.Handle_VersionInf(wire::CCVersionInf::CreateBuilder()
                             .SetServerVersion("1.7.0")
                             .SetClientUpgradeState(c.upgradeState)
                             .Build());
  SM_CheckRsState& check = NetSM::checkRsState();
  // The check is shared by all rows, so both fields are set afresh. Starting from RUNNING shows
  // whether the gate itself marks success.
  check.state = Flag::RUNNING;
  check.subState = c.from;
  gate.CheckUpgradeVersionTip();
  EXPECT_EQ(check.subState, c.expected);
  // The overall state turns to SUCCESS only together with the finish substate; a row that waits or
  // is left alone stays RUNNING.
  EXPECT_EQ(check.state, c.expected == SubState::finish ? Flag::SUCCESS : Flag::RUNNING);
}

// State 0 finishes the check from either substate. State 2 finishes with panels but stops at the
// tip without them. State 1 without panels, still requesting, is left untouched, and 7 stops at
// the tip even with panels.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionGateTest,
    ::testing::Values(GateCase{0, false, SubState::dl_upgrade_rs, SubState::finish},
                      GateCase{0, false, SubState::requesting, SubState::finish},
                      GateCase{1, true, SubState::dl_upgrade_rs, SubState::finish},
                      GateCase{2, true, SubState::dl_upgrade_rs, SubState::finish},
                      GateCase{2, false, SubState::dl_upgrade_rs, SubState::upgrade_tip},
                      GateCase{1, false, SubState::requesting, SubState::requesting},
                      GateCase{7, true, SubState::dl_upgrade_rs, SubState::upgrade_tip}));

// Begins by expecting the shared manager as it is before any record has arrived: normal state and
// no reward list at all.
TEST(VersionMgr, KeepsTheLatestRecordAndItsRewardsOnly) {
  Mgr::VersionMgr& versions = Mgr::VersionMgr::Instance();
  EXPECT_EQ(versions.client_upgrade_state, State::ClientUpgradeState::cv_state_noraml);
  EXPECT_FALSE(versions.list_RewardItems.has_value());
  // Type and count are fixed, so item(30) becomes {1, 30, 5} in the manager's list.
  auto item = [](int32_t id) {
    return wire::CCItem::CreateBuilder().SetType(1).SetId(id).SetNum(5);
  };
  versions.Handle_VersionInf(wire::CCVersionInf::CreateBuilder()
                                 .SetServerVersion("1.7.0")
                                 .SetClientUpgradeState(1)
                                 .AddRewardItems(item(30))
                                 .AddRewardItems(item(20))
                                 .Build());
  EXPECT_EQ(versions.server_version, "1.7.0");
  EXPECT_EQ(versions.client_upgrade_state, State::ClientUpgradeState::cv_state_update_no_force);
  // The rewards keep the order in which they were sent, 30 before 20, and are not sorted by id.
  EXPECT_EQ(versions.list_RewardItems, (std::vector<UserItem::ComItem>{{1, 30, 5}, {1, 20, 5}}));
  // This record sets neither an upgrade state nor rewards, so both must fall back instead of
  // keeping the first record's values.
  versions.Handle_VersionInf(wire::CCVersionInf::CreateBuilder().SetServerVersion("1.8").Build());
  EXPECT_EQ(versions.client_upgrade_state, State::ClientUpgradeState::cv_state_noraml);
  // The list is now present but empty, which differs from the missing list at the start, when no
  // record had come.
  ASSERT_TRUE(versions.list_RewardItems.has_value());
  EXPECT_TRUE(versions.list_RewardItems->empty());
}

}  // namespace
}  // namespace brisvane::testing
