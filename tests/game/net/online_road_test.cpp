// The online road against the scripted server: from a fresh store the game connects, checks its
// resources and version, loads its tables, creates an account, logs in and fetches the data after
// login, and the records fill from the answers; then a match search is confirmed and made.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/pop_window_mgr.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/net_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/wire/messages.wire.h"
#include "support/net/net_seam.h"
#include "support/net/server_records.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using Flag = MStateMachine::State_;

// The start-up's exchange, as the server sees it.
Script LoginScript() {
  Script script;
  script.Reply(2, records::CheckRs())
      .Reply(101, records::Account())
      .Reply(100, records::Login())
      .Reply(600, records::PlayerState())
      .Reply(102, records::RequireData());
  return script;
}

class OnlineRoadTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Paths::SetContentRoot(ContentFolder());
    Paths::SetDataRoot(dir_.Path() / "data");
    Store::Open(dir_.Path() / "store");
    Store::SetText("HasCopiedRs1.6.0", "1");  // the first-run copy is the copier's tests' own
  }
  // The link's threads stop before the clocks they read go.
  void TearDown() override {
    if (seam_ != nullptr) seam_->Net().Close();
    SceneTest::TearDown();
    Store::Close();
  }
  NetSeam& Install(Script script) {
    seam_ = NetSeam::Install(std::move(script));
    EXPECT_NE(seam_, nullptr);
    seam_->Net().Init();
    return *seam_;
  }
  // Frames on the fake clock until done() holds or two minutes of game time went by.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 120 * 30; ++frame) {
      if (done() || !seam_->Failure().empty()) return done();
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames(1);
    }
    return done();
  }
  bool LoggedIn() {
    return seam_->Net().LoggedIn() && seam_->Net().M_NetSM()->CurState() == nullptr;
  }
  std::string Why() { return seam_->Failure() + " waiting at " + seam_->Server().Waiting(); }

  ScratchDir dir_;
  NetSeam* seam_ = nullptr;
};

TEST_F(OnlineRoadTest, AFreshStoreLogsInAndTheRecordsFillFromTheAnswers) {
  LogCapture log;
  Install(LoginScript());
  ASSERT_TRUE(RunUntil([&] { return LoggedIn(); })) << Why();

  ScriptedServer& server = seam_->Server();
  EXPECT_THAT(server.RequestIds(), ElementsAre(2, 101, 100, 600, 102));
  EXPECT_EQ(server.Connections(), 1);
  for (SM_StepState* step : {static_cast<SM_StepState*>(&NetSM::connectState()),
                             static_cast<SM_StepState*>(&NetSM::checkRsState()),
                             static_cast<SM_StepState*>(&NetSM::cAccountState()),
                             static_cast<SM_StepState*>(&NetSM::loginState()),
                             static_cast<SM_StepState*>(&NetSM::checkRequireState())}) {
    EXPECT_EQ(step->state, Flag::SUCCESS) << step;
  }
  // The login carries the created account, the client's version and the device.
  const auto login = wire::CCLoginRequest::ParseFrom(server.Last(100)->content);
  EXPECT_EQ(login.Id(), records::kAccountId);
  EXPECT_EQ(login.Token(), records::kToken);
  EXPECT_EQ(login.ClientVersion(), "1.6.0");
  EXPECT_TRUE(login.HasExtraData());
  EXPECT_EQ(wire::CCRequireDataRequest::ParseFrom(server.Last(102)->content).Id(),
            records::kAccountId);

  // The records fill from the answers and are saved.
  PlayerData& player = GameData::Instance().PlayerData();
  EXPECT_EQ(player.Account().m_Id, records::kAccountId);
  EXPECT_EQ(player.name(), records::kPlayerName);
  EXPECT_EQ(player.coin(), 1200);
  EXPECT_THAT(Store::GetText("PlayerData"),
              ::testing::HasSubstr(std::string(records::kPlayerName)));
  EXPECT_TRUE(TimeUtil::isServerTimeValid);
  PlayerComData& status = GameData::Instance().PlayerComData();
  EXPECT_EQ(status.LWWorldState().m_Rank, 12);
  EXPECT_TRUE(status.LWWorldState().m_IsRewarded);
  ASSERT_NE(status.DailyLoginRewardStatus(), nullptr);
  EXPECT_EQ(status.DailyLoginRewardStatus()->m_NthDay, 2);
  EXPECT_EQ(GameData::Instance().NetData().State_CCLeaderboardStatus, NetDataState::SUCCESS);

  // Nothing secret reached the log.
  for (const std::string& line : log.All())
    EXPECT_EQ(line.find(records::kToken), std::string::npos) << line;
  EXPECT_EQ(seam_->Failure(), "");
}

// With the data after login in, the run is entered online, so an arrival at the main menu runs
// the pop-up chain: its first step is the match the server still holds. Offline the arrival
// would only be counted.
TEST_F(OnlineRoadTest, ALoginEntersTheRunOnlineAndTheChainStartsWithTheRunningMatch) {
  InteractData& interact = GameData::Instance().InteractData();
  Script script;
  script.Reply(2, records::CheckRs())
      .Reply(101, records::Account())
      .Reply(100, records::Login())
      .Reply(600, records::PlayerState(static_cast<int32_t>(State::PlayerState::PlayRunning),
                                       static_cast<int32_t>(State::MatchState::MatchComplete)))
      .Reply(102, records::RequireData());
  Install(std::move(script));
  EXPECT_EQ(interact.EnterGameMode(), State::EnterGameMode::OfflineMode);
  ASSERT_TRUE(RunUntil([&] { return LoggedIn(); })) << Why();
  EXPECT_EQ(interact.EnterGameMode(), State::EnterGameMode::NetworkMode);

  Mgr::PopWindowMgr& chain = Mgr::PopWindowMgr::Instance();
  EXPECT_TRUE(chain.RecoverArmed());
  chain.Arrive_MainMenu();
  EXPECT_EQ(chain.CurrentStep(), Mgr::PopWindowMgr::PopoverStep::Recover);
  EXPECT_EQ(seam_->Failure(), "");
}

// The link goes down on the menu: the game logs in again, the server now reports a running match,
// and the prompt's Yes brings it back: the match's data at its round and turn, its arena and the
// recovering state.
TEST_F(OnlineRoadTest, AfterTheLinkDropsTheLoginAgainBringsTheRunningMatchBack) {
  Script script = LoginScript();
  script.Drop()
      .Reply(100, records::Login())
      .Reply(600, records::PlayerState(static_cast<int32_t>(State::PlayerState::PlayRunning),
                                       static_cast<int32_t>(State::MatchState::MatchComplete)));
  NetSeam& seam = Install(std::move(script));
  Mgr::PopWindowMgr& chain = Mgr::PopWindowMgr::Instance();
  ASSERT_TRUE(RunUntil([&] { return seam.Net().Logins() == 2 && seam.Server().Done(); })) << Why();
  ASSERT_TRUE(RunUntil([&] { return chain.RecoverArmed(); })) << Why();
  EXPECT_EQ(seam.Server().Connections(), 2);

  GameStateMgr& state = GameData::Instance().GameStateManager();
  EXPECT_EQ(GameData::Instance().PlaySceneData(), nullptr);
  seam.Server().Append(Script().Expect(211).Answer(records::RecoverAt(3, 1)));
  TavrinNetWork::NetMgr().SendRecoverRequest();
  ASSERT_TRUE(RunUntil([&] { return seam.Server().Done(); })) << Why();
  Frames(2);
  EXPECT_EQ(state.CurRecoverState(), State::RecoverState::Recovering);
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::MatchComplete);
  EXPECT_EQ(state.ArenaId(), records::kArena);
  ASSERT_NE(GameData::Instance().PlaySceneData(), nullptr);
  const wire::CCRoomStatus* room = GameData::Instance().PlaySceneData()->RoomStatus();
  ASSERT_NE(room, nullptr);
  // The match comes back where the server holds it: round 3, the opponent to shoot, the local
  // player's three shots and the opponent's two in.
  EXPECT_EQ(room->P1Data().RoundCnt(), 3);
  EXPECT_EQ(room->Turn(), 1);
  EXPECT_EQ(room->P1Data().ScoreListCount(), 3);
  EXPECT_EQ(room->P2Data().ScoreListCount(), 2);
  EXPECT_EQ(seam_->Failure(), "");
}

TEST_F(OnlineRoadTest, ASearchIsConfirmedAndMadeAndTheMatchDataArrive) {
  Script script = LoginScript();
  script.Expect(206).Push(207, records::MatchConfirm()).Expect(207).AnswerTo(206, records::Match());
  Install(std::move(script));
  ASSERT_TRUE(RunUntil([&] { return LoggedIn(); })) << Why();

  GameStateMgr& state = GameData::Instance().GameStateManager();
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::MatchNone);
  TavrinNetWork::NetMgr().SendMatchEnterRequest(records::kRoomRound, records::kArena);
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::Matching);
  ASSERT_TRUE(RunUntil([&] { return seam_->Server().Done(); })) << Why();
  Frames(2);

  const auto search = wire::CCMatchRequest::ParseFrom(seam_->Server().Last(206)->content);
  EXPECT_EQ(search.ArenaId(), records::kArena);
  EXPECT_EQ(search.RoomType(), records::kRoomRound);
  const auto confirm = wire::CCMatchConfirm::ParseFrom(seam_->Server().Last(207)->content);
  EXPECT_EQ(confirm.ArenaId(), records::kArena);
  EXPECT_EQ(confirm.Id(), records::kAccountId);
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::MatchComplete);
  EXPECT_EQ(state.ArenaId(), records::kArena);
  PlaySceneData* match = GameData::Instance().PlaySceneData();
  ASSERT_NE(match, nullptr);
  ASSERT_NE(match->RoomStatus(), nullptr);
  EXPECT_EQ(match->RoomStatus()->MatchId(), "m-31337");
  ASSERT_NE(match->PVPStartData(), nullptr);
  EXPECT_EQ(seam_->Failure(), "");
}

// A match's battle messages reach the battle scene data through the battle dispatch: the start,
// the turns, the opponent's aim and chat, the shot's reckoning and the result.
TEST_F(OnlineRoadTest, AMatchPlaysItsBattleMessagesThroughTheBattleDispatch) {
  Script script = LoginScript();
  script.Reply(206, records::Match())
      .Reply(506, records::StartPlay())
      .Push(1507, records::RoomStatus(2, 2))
      .Push(502, records::AimRelay(0.1f, 0.2f, 1, 1))
      .Push(503, records::Chat(4))
      .Reply(501, records::ShotResult(9))
      .Push(1508, records::GameResult());
  Install(std::move(script));
  ASSERT_TRUE(RunUntil([&] { return LoggedIn(); })) << Why();
  NetMgr& net = TavrinNetWork::NetMgr();
  net.SendMatchEnterRequest(records::kRoomRound, records::kArena);
  ASSERT_TRUE(RunUntil([&] { return GameData::Instance().PlaySceneData() != nullptr; })) << Why();
  PlaySceneData& match = *GameData::Instance().PlaySceneData();
  int starts = 0, rooms = 0, results = 0;
  std::vector<int> aims, rings;
  match.RegisterOnGetStartPlayListener([&] { ++starts; });
  match.RegisterRoomStatusListener([&](const wire::CCRoomStatus&) { ++rooms; });
  match.RegisterPlayerDirListner([&](glm::vec3, int shootNum) { aims.push_back(shootNum); });
  match.RegisterOnGetShootResponseListener([&](const wire::CCShootResultResponse& shot) {
    rings.push_back(shot.ShootInfo().RingNumber());
  });
  match.RegisterGameResultListener([&](const wire::CCGameResultStatus&) { ++results; });
  net.ReadyToPlay();
  ASSERT_TRUE(RunUntil([&] { return seam_->Server().Waiting() == "expect 501"; })) << Why();
  net.SendShootInfoRequest({0, 1.6f, 0}, 1, {0, 0, 1}, 900, 1);
  ASSERT_TRUE(RunUntil([&] { return seam_->Server().Done(); })) << Why();
  Frames(2);

  EXPECT_EQ(starts, 1);
  EXPECT_EQ(rooms, 2);  // the start's room status and the pushed one
  EXPECT_EQ(match.RoomStatus()->Turn(), 2);
  EXPECT_THAT(aims, ElementsAre(1));
  ASSERT_EQ(match.ChatQueue().size(), 1u);
  EXPECT_EQ(match.ChatQueue().front().MsgId(), 4);
  EXPECT_THAT(rings, ElementsAre(9));
  EXPECT_EQ(results, 1);
  ASSERT_NE(match.GameResult(), nullptr);
  EXPECT_EQ(GameData::Instance().PlayerData().coin(), 1500);  // the result's user data
  const auto shot = wire::CCShootResultRequest::ParseFrom(seam_->Server().Last(501)->content);
  EXPECT_EQ(shot.CamPos().Y(), 1600000);
  EXPECT_EQ(seam_->Failure(), "");
}

}  // namespace
}  // namespace brisvane::testing
