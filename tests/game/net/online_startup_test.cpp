// The whole online start-up against servers on loopback: the first-run copy, the resource check and
// its downloads over HTTP, account creation and login over the game server's TCP link, and the
// login again after the server drops the link.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/host/web_request.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/config/file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "startup_server.h"
#include "support/loopback_http.h"
#include "support/net/online_net_mgr.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Flag = MStateMachine::State_;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class OnlineStartupTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GameSetting::OverrideRESOURCESSTATE(GameSetting::ResourcesState::Server);
    Paths::SetContentRoot(dir_.Path() / "content");
    Paths::SetDataRoot(dir_.Path() / "data");
    Store::Open(dir_.Path() / "store");
    // The packaged folder: the game's tables, one pack, and the list of what the first run copies.
    fs::create_directories(dir_.Path() / "content");
    fs::copy(ContentFolder() / "Cfg", dir_.Path() / "content/Cfg", fs::copy_options::recursive);
    fs::create_directories(dir_.Path() / "content/Tex_Zip");
    FileUtil::CompressFileLZMA(dir_.Write("plain.bin", plain_),
                               (dir_.Path() / "content/Tex_Zip/sky__tex.zip").string());
    dir_.Write("content/FileInfo.txt", "Cfg/ArenaCfg.csv\r\nTex_Zip/sky__tex.zip\r\n");

    // The resource server: a list that names one table of priority 0.
    Serve("/NoticeCfg.csv", notice_);
    const std::string list = ReadAll(dir_.WriteTable(
        "served/RsList.csv",
        {"resources", "1", "m_Count,m_Type,m_Name,m_Url,m_Md5,m_Size,m_DlPriority,end",
         "1,0,NoticeCfg.csv," + http_.Url("/NoticeCfg.csv") + "," + FileUtil::GetMD5(notice_) +
             "," + std::to_string(notice_.size()) + ",0,"}));
    Serve("/RsList.csv", list);
    server_.emplace(StartupServer::RsList{http_.Url("/RsList.csv"), FileUtil::GetMD5(list),
                                          static_cast<int64_t>(list.size())});
    net_.emplace(server_->Port());
  }
  void TearDown() override {
    net_.reset();  // closes the link before the server goes
    server_.reset();
    SceneTest::TearDown();
    Store::Close();
  }
  void Serve(const std::string& path, std::string body) {
    http_.Server().Get(path, [this, path, body](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++hits_[path];
      res.set_content(body, "text/csv");
    });
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  // Frames, each followed by the front object's step, until done() holds. While the game server
  // owes an answer the test waits for it; while a web request runs, the game clock stands still,
  // so that only the code's own waits take game time.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      const float seconds = WebFetch::Pending() > 0 ? 0 : kFrame;
      static_cast<FakeTimeSource&>(Time::Source()).Advance(seconds);
      Frames(1, seconds);
      net_->Update();
      if (net_->AwaitsServer()) {
        net_->SocketMgr().WaitForIncoming(deadline);
      } else {
        std::this_thread::yield();
      }
    }
    return true;
  }
  bool Idle() { return net_->M_NetSM()->CurState() == nullptr; }
  std::string Why() { return server_->Failure() + " " + ::testing::PrintToString(errors); }

  ScratchDir dir_;
  LoopbackHttp http_;
  std::optional<StartupServer> server_;
  std::optional<OnlineNetMgr> net_;
  std::string plain_ = std::string(3000, 'p');
  std::string notice_ = "notice table";
  std::mutex mutex_;
  std::map<std::string, int> hits_;
};

TEST_F(OnlineStartupTest, CopiesDownloadsLogsInAndLogsInAgainAfterTheLinkDrops) {
  net_->Init();
  // The player-state request follows the login's answer; the server's thread records it when it
  // comes.
  auto asked = [&](size_t connection, size_t count) {
    auto requests = server_->Requests();
    return requests.size() > connection && requests[connection].size() >= count;
  };
  ASSERT_TRUE(RunUntil([&] { return net_->LoggedIn() && Idle() && asked(0, 5); })) << Why();

  EXPECT_TRUE(Store::HasKey("HasCopiedRs1.6.0"));
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Cfg/ArenaCfg.csv"),
            ReadAll(dir_.Path() / "content/Cfg/ArenaCfg.csv"));
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Tex/sky__tex.assetbundle"), plain_);
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Cfg/NoticeCfg.csv"), notice_);
  EXPECT_EQ(Hits("/RsList.csv"), 1);
  EXPECT_EQ(Hits("/NoticeCfg.csv"), 1);
  for (SM_StepState* step : std::initializer_list<SM_StepState*>{
           &NetSM::copyRsState(), &NetSM::connectState(), &NetSM::checkRsState(),
           &NetSM::dlFileState(), &NetSM::loadFileState(), &NetSM::cAccountState(),
           &NetSM::loginState(), &NetSM::checkRequireState()}) {
    EXPECT_EQ(step->state, Flag::SUCCESS) << step;
  }
  const auto& account = GameData::Instance().PlayerData().Account();
  EXPECT_EQ(account.m_Id, StartupServer::kAccountId);
  EXPECT_EQ(account.m_Token, StartupServer::kToken);
  EXPECT_THAT(server_->Requests(), ElementsAre(ElementsAre(2, 101, 100, 600, 102)));
  EXPECT_TRUE(net_->IsConnected_WithLogined());

  // The next heartbeat finds the link gone: the client connects and logs in once more, and
  // nothing else is asked again.
  server_->DropOnNextRequest();
  ASSERT_TRUE(RunUntil([&] { return net_->Logins() == 2 && Idle() && asked(1, 2); })) << Why();
  EXPECT_THAT(server_->Requests(),
              ElementsAre(ElementsAre(2, 101, 100, 600, 102), ElementsAre(100, 600)));
  const std::string login =
      std::string(StartupServer::kAccountId) + "/" + std::string(StartupServer::kToken);
  EXPECT_THAT(server_->Logins(), ElementsAre(login, login));
  EXPECT_TRUE(net_->IsConnected_WithLogined());
  EXPECT_EQ(Hits("/NoticeCfg.csv"), 1);
  // The rater hears the heartbeats of the new link.
  ASSERT_TRUE(RunUntil([&] {
    return net_->M_NetQualityMgr()->M_NetQualityState() == NetQualityState::BEST;
  })) << Why();
  EXPECT_EQ(server_->Failure(), "");
  EXPECT_THAT(errors, ::testing::IsEmpty());
}

// Every try is refused: after the eleventh the step gives up, and a first connection of the run
// offers offline play.
TEST_F(OnlineStartupTest, ARefusedConnectionIsTriedElevenTimesThenOffersOfflinePlay) {
  net_.emplace(LoopbackPeer::ClosedPort());
  LogCapture log;
  net_->M_NetSM()->ChangeState(&NetSM::connectState());
  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  EXPECT_EQ(std::ranges::count(log.All(), "***  Connect Fail ***"), 11);
  EXPECT_TRUE(log.Has(" *** connect failed ***"));
  EXPECT_TRUE(GameData::Instance().InteractData().m_IsTriggerOffline);
  EXPECT_FALSE(net_->IsConnected_WithoutLogin());
}

}  // namespace
}  // namespace brisvane::testing
