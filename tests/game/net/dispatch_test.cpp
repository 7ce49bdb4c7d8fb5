// The lobby's and the battle's dispatch on what a server may send: bodies that do not decode,
// answers without their parts, accounts without a token, times of 0, unrouted ids, and the
// results that count as success.
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/clock.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/config_test_util.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/rec_msg_handler_global.h"
#include "game/net/messages/rec_msg_handler_play_scene.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/net/tavrin_net_work.h"
#include "game/net/transport/config.h"
#include "game/net/transport/net_message.h"
#include "game/wire/messages.wire.h"
#include "support/net/server_records.h"

namespace brisvane::testing {
namespace {

namespace w = wire;
using Bytes = std::vector<uint8_t>;
using Result = State::ResponseResult;

// Records what reaches the common error handling.
class ErrorsNetMgr : public NetMgr {
 public:
  void DealNetworkCommonError(Result result) override {
    errors.push_back(result);
    NetMgr::DealNetworkCommonError(result);
  }
  void SendPlayerStateRequest() override { ++playerStates; }
  std::vector<Result> errors;
  int playerStates = 0;
};

class DispatchTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto net = std::make_unique<ErrorsNetMgr>();
    net_ = net.get();
    ASSERT_TRUE(TavrinNetWork::SetNetMgr(std::move(net)));
    lobby_.emplace(TavrinNetWork::NetMgr());
    battle_.emplace(TavrinNetWork::NetMgr());
    auto& account = GameData::Instance().PlayerData().Account();
    account.m_Id = "1000042";
    account.m_Token = "kept-token";
  }
  void Lobby(int32_t msgCode, const Bytes& body) {
    lobby_->HandleMessage(NetMessage(7, msgCode, body));
  }
  void Battle(int32_t msgCode, const Bytes& body) {
    battle_->HandleMessage(NetMessage(7, msgCode, body));
  }

  ErrorsNetMgr* net_ = nullptr;
  std::optional<RecMsgHandler_Global> lobby_;
  std::optional<RecMsgHandler_PlayScene> battle_;
};

TEST_F(DispatchTest, ABodyThatDoesNotDecodeIsDroppedAndTheNextIsHandled) {
  LogCapture log;
  for (int32_t id : {1100, 1101, 1206, 210, 1501, 1508, 502})
    EXPECT_NO_THROW(id < 1500 && id != 502 ? Lobby(id, {0xFF, 0xFF, 0xFF})
                                           : Battle(id, {0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(std::ranges::count_if(log.Errors(),
                                  [](const std::string& l) {
                                    return l.find("does not decode") != std::string::npos;
                                  }),
            7);
  // Nothing of the junk is in the log: only the ids.
  for (const std::string& line : log.All()) EXPECT_EQ(line.find("\xFF"), std::string::npos);
  Lobby(1101, records::Account("1000099", "fresh-token"));
  EXPECT_EQ(GameData::Instance().PlayerData().Account().m_Id, "1000099");
}

TEST_F(DispatchTest, AnAccountWithoutIdOrTokenIsNotTaken) {
  auto& account = GameData::Instance().PlayerData().Account();
  auto sync = [](std::string id, std::string token) {
    return w::CCSyncUserAccountResponse::CreateBuilder()
        .SetResult(0)
        .SetUserAccount(w::CCUserAccount::CreateBuilder().SetId(id).SetToken(token))
        .Build()
        .ToByteArray();
  };
  Lobby(1043, sync("1000042", ""));
  Lobby(1043, sync("", "stolen"));
  Lobby(1101, records::Account("1000042", ""));
  EXPECT_EQ(account.m_Id, "1000042");
  EXPECT_EQ(account.m_Token, "kept-token");
  EXPECT_EQ(NetSM::cAccountState().state, MStateMachine::State_::FAILED);
  Lobby(1041, w::CCRestoreAccountResponse::CreateBuilder().SetResult(0).Build().ToByteArray());
  EXPECT_EQ(account.m_Token, "kept-token");
  Lobby(1043, sync("1000042", "renewed"));
  EXPECT_EQ(account.m_Token, "renewed");
}

TEST_F(DispatchTest, ALoginKeepsTheClockAndTuningThatItDoesNotCarry) {
  Config& config = Config::Instance();
  config.InitData(5, 4.0f, 30, 6.0f);
  const int32_t sight = Var::EXPAND_SIGHT_FOV_BUFF;
  Lobby(1100, w::CCLoginResponse::CreateBuilder()
                  .SetResult(0)
                  .SetServerTime(0)
                  .SetConfig(w::CCConfig::CreateBuilder().SetHeartCheckInterval(1.5f))
                  .SetCtrlData(w::CCCtrlData::CreateBuilder().SetFovScaleSpeedFactor(0.75f))
                  .Build()
                  .ToByteArray());
  EXPECT_FALSE(TimeUtil::isServerTimeValid);
  EXPECT_EQ(config.HeartMaxUnreachableTimes(), 5);
  EXPECT_EQ(config.HeartCheckInterval(), 1.5f);
  EXPECT_EQ(config.TcpThreadSleepTime(), 30);
  EXPECT_EQ(config.HeartUnReachableCheckInterval(), 6.0f);
  EXPECT_EQ(Var::FOV_SCALE_SPEED_FACTOR, 0.75f);
  EXPECT_EQ(Var::EXPAND_SIGHT_FOV_BUFF, sight);
  EXPECT_EQ(NetSM::loginState().state, MStateMachine::State_::SUCCESS);
  EXPECT_EQ(net_->playerStates, 1);
  // Without its parts the account and base data stay as they were.
  EXPECT_EQ(GameData::Instance().PlayerData().Account().m_Token, "kept-token");
  Lobby(1009, w::CCServerTimeResponse::CreateBuilder()
                  .SetResult(0)
                  .SetServerTime(-5)
                  .Build()
                  .ToByteArray());
  EXPECT_FALSE(TimeUtil::isServerTimeValid);
  Lobby(1009, w::CCServerTimeResponse::CreateBuilder()
                  .SetResult(0)
                  .SetServerTime(records::kServerTime)
                  .Build()
                  .ToByteArray());
  EXPECT_TRUE(TimeUtil::isServerTimeValid);
}

// A name that is not UTF-8 once made every save throw, so that no login could finish again.
TEST_F(DispatchTest, ANameThatIsNotUtf8StillLogsInAndSaves) {
  NetSM::loginState().state = MStateMachine::State_::RUNNING;
  LogCapture log;
  Lobby(1100, w::CCLoginResponse::CreateBuilder()
                  .SetResult(0)
                  .SetUserData(w::CCUserData::CreateBuilder().SetBaseData(
                      w::CCBaseData::CreateBuilder().SetId("1000042").SetName("Sk\x80y\xFF")))
                  .Build()
                  .ToByteArray());
  EXPECT_EQ(NetSM::loginState().state, MStateMachine::State_::SUCCESS);
  EXPECT_EQ(net_->playerStates, 1);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  const std::string saved = GameData::Instance().PlayerData().ToJsonString();
  EXPECT_THAT(saved, ::testing::HasSubstr("Sk\xEF\xBF\xBDy\xEF\xBF\xBD"));
}

// The clock counts from the year 1 until a server sets its time; bill times come from the server,
// on its scale from 1970. The login that brings a bill time brings the server's time first, so a
// payment a day before that time has the paying look and one of eight days does not.
TEST_F(DispatchTest, ABillTimeFromTheLoginIsMeasuredOnTheServersClock) {
  constexpr int64_t kServerNow = 1'735'689'600'000;  // 2025-01-01 in ms from 1970
  constexpr int64_t kDay = 86'400'000;
  // The device's clock at the same moment, in ticks of 100 ns from the year 1.
  Time::SetSource(
      std::make_unique<FakeTimeSource>((int64_t{719162} * 86400 + 1'735'689'600) * 10'000'000));
  InteractData& interact = GameData::Instance().InteractData();
  for (auto [billTime, paying] :
       {std::pair{kServerNow - kDay, true}, std::pair{kServerNow - 8 * kDay, false},
        std::pair{int64_t{0}, false}}) {
    SCOPED_TRACE(billTime);
    Lobby(1100, w::CCLoginResponse::CreateBuilder()
                    .SetResult(0)
                    .SetServerTime(kServerNow)
                    .SetUserData(w::CCUserData::CreateBuilder().SetBaseData(
                        w::CCBaseData::CreateBuilder().SetId("1000042").SetBillTime(billTime)))
                    .Build()
                    .ToByteArray());
    const int64_t stored = GameData::Instance().PlayerData().BaseItem().m_BillTime;
    EXPECT_EQ(stored, billTime);
    EXPECT_EQ(interact.IsShowPayingEffect(stored), paying);
  }
}

TEST_F(DispatchTest, ResultsThatCountAsSuccessAndUnroutedIdsReachNoErrorHandling) {
  Lobby(1017, records::Result(7));   // a purchase already consumed
  Lobby(1035, records::Result(10));  // a video already rewarded
  Lobby(1036, records::Result(14));  // a free ticket already gained
  Lobby(1100, records::Result(3));   // a failed login only logs
  Lobby(1043, records::Result(1));   // an invalid sync only logs
  for (int32_t id : {1029, 1012, 1013, 1015, 1512, 1505, 99999, -3}) {
    Lobby(id, records::Result(5));
    Battle(id, records::Result(5));
  }
  Battle(1503, records::Result(0));  // the chat answer passes 0 on, which is nothing to report
  Battle(1510, records::Result(0));
  EXPECT_THAT(net_->errors, ::testing::ElementsAre(Result::Ok, Result::Ok));
  Lobby(1036, records::Result(12));
  Battle(1504, records::Result(6));
  EXPECT_THAT(net_->errors, ::testing::ElementsAre(Result::Ok, Result::Ok, Result::ErrorNotCond,
                                                   Result::ErrorNotEnough));
  LogCapture log;
  TavrinNetWork::NetMgr().NetMgr::DealNetworkCommonError(Result::Ok);
  EXPECT_TRUE(log.All().empty());
}

TEST_F(DispatchTest, AMatchAnswerAfterACancelMakesNoMatchAndANewMatchLeavesTheOldDataToItsHolders) {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  Lobby(1206, records::Match());
  EXPECT_EQ(GameData::Instance().PlaySceneData(), nullptr);
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::MatchNone);

  state.SetG_euMatchState(State::MatchState::Matching);
  Lobby(1206, records::Match());
  std::shared_ptr<PlaySceneData> first = GameData::Instance().playSceneData;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::MatchComplete);
  Lobby(1211, records::Recover());
  EXPECT_NE(GameData::Instance().playSceneData, first);
  ASSERT_NE(first->RoomStatus(), nullptr);  // the battle that holds it still reads it
  EXPECT_EQ(first->RoomStatus()->MatchId(), "m-31337");
  EXPECT_EQ(state.CurRecoverState(), State::RecoverState::Recovering);
}

TEST_F(DispatchTest, ARematchAnswerWithoutAMatchIsDropped) {
  LogCapture log;
  Lobby(1210, w::CCRematchResponse::CreateBuilder()
                  .SetResult(0)
                  .SetState(1)
                  .SetRoomStatus(records::RoomStatusRecord())
                  .SetPvpStartData(records::StartDataRecord())
                  .Build()
                  .ToByteArray());
  EXPECT_EQ(GameData::Instance().PlaySceneData(), nullptr);
  EXPECT_TRUE(log.Has("rematch answer without a match, dropped"));
  // A game result without a match still applies the user data.
  Battle(1508, records::GameResult());
  EXPECT_EQ(GameData::Instance().PlayerData().coin(), 1500);
}

}  // namespace
}  // namespace brisvane::testing
