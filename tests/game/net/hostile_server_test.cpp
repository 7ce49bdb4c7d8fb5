// The online road against a hostile server: answers right and wrong, junk, frames cut short or
// too long, unknown ids, pushes at any step, and the link dropped at every step of the log-in,
// drawn from a seed. Nothing may throw, no record may be saved half-way, and the client must
// keep coming back. BRISVANE_HOSTILE_SECONDS runs it for that long instead of a few rounds; each
// seed that once found a fault stays in kFound.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <typeinfo>

#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/core/enum_names.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/rw_data.h"
#include "game/model/player_data.h"
#include "game/net/startup/sm_states.h"
#include "game/net/transport/net_utils.h"
#include "support/net/net_seam.h"
#include "support/net/server_records.h"

namespace brisvane::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Ids the client knows, answers and pushes alike, and some it does not.
constexpr int32_t kIds[] = {1001, 1002, 1009, 1013, 1014, 1017, 1019, 1020, 1021, 1022, 1030,
                            1034, 1037, 1039, 1040, 1041, 1043, 1100, 1101, 1102, 1206, 1209,
                            1210, 1211, 1501, 1504, 1506, 1507, 1508, 1510, 1513, 1600, 207,
                            208,  210,  212,  502,  503,  13,   0,    -1,   1029, 77777};

// The right answer to a request of the log-in, or a bare result.
Bytes Proper(const ServerRequest& request) {
  switch (request.msgCode) {
    case 2: return records::CheckRs();
    case 101: return records::Account();
    case 100: return records::Login();
    case 600: return records::PlayerState(1, 3);
    case 102: return records::RequireData();
    case 206: return records::Match();
    case 211: return records::Recover();
    default: return records::Result(0);
  }
}

class Hostile {
 public:
  explicit Hostile(uint32_t seed) : random_(seed) {}

  Script Round(int steps) {
    Script script;
    for (int i = 0; i < steps; ++i) Step(script);
    return script;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  Bytes Junk(int most) {
    Bytes bytes(static_cast<size_t>(1 + Pick(most)));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(Pick(256));
    return bytes;
  }
  int32_t AnyId() { return kIds[Pick(static_cast<int>(std::size(kIds)))]; }
  Bytes Body() {
    switch (Pick(4)) {
      case 0: return Junk(64);
      case 1: return records::Match(Pick(3));
      case 2: return records::GameResult(Pick(5));
      default: return {};
    }
  }
  void Step(Script& script) {
    switch (Pick(12)) {
      case 0:
      case 1:
      case 2: script.Take().Answer(Proper); break;
      case 3:
        script.Take().AnswerAs(AnyId(), [b = Body()](const ServerRequest&) { return b; });
        break;
      case 4: script.Push(AnyId(), Body()); break;
      case 5: script.Raw(Junk(200)); break;
      case 6: {  // a frame cut short, then the link goes
        Bytes frame = ServerFrame(Pick(1000), AnyId(), Junk(100));
        frame.resize(static_cast<size_t>(1 + Pick(static_cast<int>(frame.size()) - 1)));
        script.Raw(frame).Drop();
        break;
      }
      case 7: {  // lengths of 0x8000 and up, each followed by what would be its body
        auto length = NetUtils::shortToByteArray(static_cast<int16_t>(0x8000 + Pick(0x7FFF)));
        Bytes frame(length.begin(), length.end());
        Bytes rest = Junk(120);
        frame.insert(frame.end(), rest.begin(), rest.end());
        script.Raw(frame);
        break;
      }
      case 8: script.Drop(); break;
      case 9: script.Wait(static_cast<float>(Pick(40)) / 10); break;
      case 10: script.Push(1039, Junk(30)); break;
      default: script.Take().Answer(Proper); break;  // right answers come most often
    }
  }

  std::mt19937 random_;
};

// Seeds whose rounds once found a fault.
constexpr uint32_t kFound[] = {1, 2, 3};

class HostileServerTest : public SceneTest {
 protected:
  // The road has run to its end on a live link.
  static bool Online(NetSeam& seam) {
    using Flag = MStateMachine::State_;
    return seam.Net().M_NetSM()->CurState() == nullptr &&
           NetSM::loginState().state == Flag::SUCCESS &&
           NetSM::checkRequireState().state == Flag::SUCCESS && seam.Net().SocketMgr().Linked();
  }
  // A machine that gave up is sent back to connecting, as the network-error panel's button does;
  // one that a version record left waiting on the version panel, which these tests do not show,
  // goes on as the panel's later button lets it.
  static void Revive(NetSeam& seam) {
    if (seam.Net().M_NetSM()->CurState() == nullptr && !Online(seam))
      seam.Net().M_NetSM()->ChangeState(&NetSM::connectState());
    SM_CheckRsState& check = NetSM::checkRsState();
    if (seam.Net().M_NetSM()->CurState() == &check &&
        check.subState == SM_CheckRsState::SubState::upgrade_tip)
      check.SetIn_Finish();
  }
  static std::string Where(NetSeam& seam) {
    const auto* state = seam.Net().M_NetSM()->CurState();
    return fmt::format(
               "step {} check {} login {} require {} linked {} server at {} scale {} all {}",
               state == nullptr ? std::string("none") : typeid(*state).name(),
               EnumName(NetSM::checkRsState().subState), EnumName(NetSM::loginState().state),
               EnumName(NetSM::checkRequireState().state), seam.Net().SocketMgr().Linked(),
               seam.Server().Waiting(), Time::Scale(), NetSM::loginState().m_AllTime) +
           " failure " + seam.Failure();
  }
  void SetUp() override {
    SceneTest::SetUp();
    Paths::SetContentRoot(ContentFolder());
    Paths::SetDataRoot(dir_.Path() / "data");
    Store::Open(dir_.Path() / "store");
    Store::SetText("HasCopiedRs1.6.0", "1");
  }
  // The link's threads stop before the clocks they read go.
  void TearDown() override {
    if (NetSeam* seam = NetSeam::Current()) seam->Net().Close();
    SceneTest::TearDown();
    Store::Close();
  }
  ScratchDir dir_;
};

TEST_F(HostileServerTest, NothingThrowsNothingIsSavedHalfWayAndTheClientComesBack) {
  const char* lasting = std::getenv("BRISVANE_HOSTILE_SECONDS");
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::seconds(lasting != nullptr ? std::atoi(lasting) : 0);
  NetSeam* seam = NetSeam::Install(Script{});
  ASSERT_NE(seam, nullptr);
  seam->Net().Init();
  const int caught = Loop::CaughtCount();
  int rounds = 0;
  for (uint32_t seed = 0;; ++seed) {
    const bool found = seed < std::size(kFound);
    if (!found && seed >= 30 && std::chrono::steady_clock::now() > until) break;
    Hostile hostile(found ? kFound[seed] : seed * 7919u);
    seam->Server().Append(hostile.Round(40));
    // Each round walks the road again, as the loading screen's reload does, every other one
    // from a new account.
    for (SM_StepState* step : {static_cast<SM_StepState*>(&NetSM::checkRsState()),
                               static_cast<SM_StepState*>(&NetSM::dlFileState()),
                               static_cast<SM_StepState*>(&NetSM::cAccountState()),
                               static_cast<SM_StepState*>(&NetSM::loginState()),
                               static_cast<SM_StepState*>(&NetSM::checkRequireState())})
      step->state = MStateMachine::State_::NONE;
    if (seed % 2 == 0) GameData::Instance().PlayerData().Account().m_Token.clear();
    seam->Net().M_NetSM()->ChangeState(&NetSM::connectState());
    // Forty seconds of game time a round at most.
    for (int frame = 0; frame < 40 * 30 && !seam->Server().Done(); ++frame) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames(1);
      Revive(*seam);
      ASSERT_EQ(seam->Failure().find("never"), std::string::npos) << seam->Failure();
    }
    // Whatever was left of the round is skipped: the next one starts clean.
    seam->Server().SkipRest();
    ++rounds;
    ASSERT_EQ(Loop::CaughtCount(), caught) << "round " << rounds;
    for (const char* key : {"PlayerData", "SettingData", "OfflineData"})
      EXPECT_FALSE(Store::HasKey(RWData::BackupKey(key))) << key << " round " << rounds;
  }
  // Then right answers only, after a drop: the client comes back on line.
  seam->Server().Append(Script().Drop());
  for (int frame = 0; frame < 120 * 30 && !(seam->Server().Done() && Online(*seam)); ++frame) {
    if (seam->Server().Done()) seam->Server().Append(Script().Take().Answer(Proper));
    static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
    Frames(1);
    Revive(*seam);
  }
  EXPECT_TRUE(Online(*seam)) << Where(*seam);
  EXPECT_EQ(Loop::CaughtCount(), caught);
  const std::vector<int32_t> ids = seam->Server().RequestIds();
  std::printf("hostile rounds %d, logins sent %td, requests %zu, connections %d\n", rounds,
              std::ranges::count(ids, 100), seam->Server().Requests().size(),
              seam->Server().Connections());
}

}  // namespace
}  // namespace brisvane::testing
