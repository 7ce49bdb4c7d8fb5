// Resource downloads against a loopback HTTP server: lists of tables and packs, single packs,
// pictures, the resource check and the download chain.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "config_test_util.h"
#include "engine/core/paths.h"
#include "engine/host/web_request.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/check_rs_util.h"
#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/download_util.h"
#include "game/config/file_util.h"
#include "game/config/resources_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/wire/login.wire.h"
#include "support/loopback_http.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;
using wire::CCCheckRsAndVersionResponse;
using wire::CCFileItem;

// A file that cannot be opened reads as an empty string here, so comparing the result with
// non-empty text also proves that the file exists.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each test registers its handlers on http_, points table or pack records at them, then pumps
// frames until the routine under test has finished. Handlers run on the server's threads, so the
// counters they share with the test body are reached only under mutex_.
class DownloadUtilTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Table() puts its files in data/Cfg under this same root, so paths derived from the data root
    // and paths written by hand in the tests meet in one scratch folder.
    Paths::SetDataRoot(dir_.Path() / "data");
  }
  // Runs frames until done() holds; the routines' waits pass at 1/30 s a frame.
  template <class F>
  bool RunUntil(F done) {
    // The limit is real time, not frame time, because the server answers in real time however many
    // frames have run. A routine that never finishes makes this return false after 20 seconds
    // instead of hanging the test.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Frames(1);
      // Gives the server's threads a chance to run between frames.
      std::this_thread::yield();
    }
    return true;
  }
  // Serves body at path, counting the requests and keeping their "p" values.
  void Serve(const std::string& path, std::string body) {
    // path and body are captured by value because the handler is called long after Serve has
    // returned.
    http_.Server().Get(path,
                       [this, path, body](const httplib::Request& req, httplib::Response& res) {
                         std::lock_guard lock(mutex_);
                         ++hits_[path];
                         // A request without the parameter records an empty string, which a test
                         // that parses the values as numbers will trip over.
                         params_.push_back(req.get_param_value("p"));
                         res.set_content(body, "application/octet-stream");
                       });
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Indexing creates a zero entry for a path that was never requested, so such a path counts as
    // 0 hits.
    return hits_[path];
  }
  // The digest is taken from the body passed in, so it matches the download only if the test
  // serves the same text at path.
  std::shared_ptr<ConfigFileInfo> Table(std::string name, const std::string& path,
                                        std::string_view body) {
    auto table = std::make_shared<ConfigFileInfo>();
    table->Name = std::move(name);
    table->Folder = (dir_.Path() / "data/Cfg").string();
    table->URL = http_.Url(path);
    table->MD5 = FileUtil::GetMD5(body);
    return table;
  }
  // A pack of the text `plain`, as the server keeps it.
  std::string Pack(const std::string& plain) {
    // The compressor works from file to file, so the text takes a detour through the scratch
    // folder. Both file names are fixed, hence the pack is read back before another call can
    // replace it.
    const std::string raw = dir_.Write("plain.bin", plain);
    FileUtil::CompressFileLZMA(raw, (dir_.Path() / "pack.bin").string());
    return ReadAll(dir_.Path() / "pack.bin");
  }
  // The name is the same for each pack made here, so two of them share their target paths and
  // differ only in URL and digest. The digest covers the compressed bytes the server sends, not
  // the unpacked content.
  std::shared_ptr<TextureFileInfo> PackInfo(const std::string& path, std::string_view body) {
    auto pack = std::make_shared<TextureFileInfo>();
    pack->Name = "sky__tex.zip";
    pack->TYPE = FileType::Texture;
    pack->IsCompressedFile = true;
    pack->URL = http_.Url(path);
    pack->MD5 = FileUtil::GetMD5(body);
    return pack;
  }

  LoopbackHttp http_;
  ScratchDir dir_;
  std::mutex mutex_;
  std::map<std::string, int> hits_;
  std::vector<std::string> params_;
};

// Two pending tables with one digest both arrive; a name that leaves its folder is never fetched.
TEST_F(DownloadUtilTest, AListOfTablesArrivesWholeEvenWithASharedDigest) {
  Serve("/a", "alpha");
  Serve("/b", "beta");
  // The same body as /a gives the same MD5, so a routine that keyed its pending downloads by
  // digest alone would lose one of the two tables.
  Serve("/c", "alpha");
  Serve("/evil", "evil");
  std::vector<std::shared_ptr<ConfigFileInfo>> tables = {
      Table("A.csv", "/a", "alpha"), Table("B.csv", "/b", "beta"), Table("C.csv", "/c", "alpha"),
      Table("../evil.csv", "/evil", "evil")};
  int done = 0;
  DownloadUtil::DownLoadFiles(&tables, [&] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done > 0; }));
  // A few frames more give a wrongly repeated callback the time to show up before the count is
  // checked.
  Frames(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Cfg/A.csv"), "alpha");
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Cfg/B.csv"), "beta");
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Cfg/C.csv"), "alpha");
  // From data/Cfg the name ../evil.csv would resolve to data/evil.csv, so that is where a stray
  // file would appear.
  EXPECT_FALSE(fs::exists(dir_.Path() / "data/evil.csv"));
  EXPECT_EQ(Hits("/evil"), 0);
  EXPECT_EQ(Hits("/a") + Hits("/b") + Hits("/c"), 3);
  // This includes the refused table: Updated says that the entry has been dealt with, so that the
  // list can complete, not that a file arrived. IsDownloaded tells the two apart.
  for (const auto& table : tables) EXPECT_TRUE(table->Updated) << table->Name;
  EXPECT_TRUE(ResourcesMgr::IsDownloaded(*tables[1]));
  EXPECT_FALSE(ResourcesMgr::IsDownloaded(*tables[3]));
  std::lock_guard lock(mutex_);
  for (const std::string& p : params_) {
    // std::stoi throws on an empty string, so a request that lacks the parameter fails the test
    // too. Both ends of the range are accepted.
    const int value = std::stoi(p);
    EXPECT_TRUE(value >= 10000 && value <= 100000) << p;
  }
}

// A bad download leaves the good files alone and is fetched again a second later, until it is good.
class BadPackTest : public DownloadUtilTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPackTest, IsRetriedAndNeverReplacesTheGoodFiles) {
  const std::string plain(50000, 'q'), pack = Pack(plain);
  const std::string fault = GetParam();
  // The handler reads and writes these two on a server thread while the test's own thread polls
  // them, hence the atomics.
  std::atomic<bool> good = false;
  std::atomic<int> hits = 0;
  http_.Server().Get("/sky", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    if (good) return res.set_content(pack, "application/octet-stream");
    if (fault == "404") {
      res.status = 404;
    } else if (fault == "digest") {
      // One extra byte makes a complete, successful response whose digest no longer matches, so
      // only the digest check can reject it.
      res.set_content(pack + "!", "application/octet-stream");
    } else {  // cut short
      res.set_chunked_content_provider("application/octet-stream",
                                       [&](size_t offset, httplib::DataSink& sink) {
                                         return offset == 0 && sink.write(pack.data(), 100);
                                       });
    }
  });
  auto info = PackInfo("/sky", pack);
  // Neither old file matches the listed digest, so the fetch does start, and the distinct texts
  // show later whether a failed attempt touched them.
  dir_.Write("data/Tex_Zip/sky__tex.zip", "good pack");
  dir_.Write("data/Tex/sky__tex.assetbundle", "good bundle");
  std::vector<std::shared_ptr<CompressedFileInfo>> packs = {info};
  int done = 0;
  DownloadUtil::DownLoadFiles(&packs, [&] { ++done; });
  // The third request proves at least two retries, each started by the routine itself, since
  // DownLoadFiles is called once.
  ASSERT_TRUE(RunUntil([&] { return hits >= 3; }))
      << hits << " " << ::testing::PrintToString(errors);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(info->Updated);
  // The bound is 2 and not 3 because the server counts a request on arrival, while the client may
  // still be waiting for the outcome of the third.
  EXPECT_GE(info->DownloadTimes, 2);
  EXPECT_EQ(ReadAll(info->LocalPath()), "good pack");
  EXPECT_EQ(ReadAll(info->DecompressPath()), "good bundle");

  // The handler switches to the good pack in place, so the retry already under way has to pick it
  // up without a new call.
  good = true;
  ASSERT_TRUE(RunUntil([&] { return done > 0; }));
  EXPECT_EQ(ReadAll(info->LocalPath()), pack);
  EXPECT_EQ(ReadAll(info->DecompressPath()), plain);
  EXPECT_FALSE(fs::exists(info->LocalPath() + ".temp"));
  EXPECT_FALSE(fs::exists(info->DecompressPath() + ".temp"));
}

// The handler tests for the first two names; "cut" matches neither and so takes its last branch.
INSTANTIATE_TEST_SUITE_P(Faults, BadPackTest, ::testing::Values("404", "digest", "cut"));

TEST_F(DownloadUtilTest, EmptyListsCallBackAtOnceAndTheLocalChainRunsWithoutARequest) {
  int done = 0;
  std::vector<std::shared_ptr<ConfigFileInfo>> none;
  DownloadUtil::DownLoadFiles(&none, [&] { ++done; });
  // The cast picks the overload for packs, since a bare null pointer would not say which list type
  // is meant.
  DownloadUtil::DownLoadFiles(
      static_cast<const std::vector<std::shared_ptr<CompressedFileInfo>>*>(nullptr),
      [&] { ++done; });
  DownloadUtil::DownLoadFiles(std::shared_ptr<RsListFileInfo>(), [&] { ++done; });
  // No frame has run yet, so the three callbacks must have been made inside the calls themselves.
  EXPECT_EQ(done, 3);

  dir_.WriteTable("data/Cfg/RsList.csv",
                  {"resources", "1", "m_Count,m_Type,m_Name,m_Url,m_Md5,m_Size,m_DlPriority,end",
                   "1,0,A.csv," + http_.Url("/a") + ",AA,10,0,"});
  ClientRsInfoCfgData::LoadRsListFile("RsList");
  ASSERT_EQ(ClientRsInfoCfgData::configFileInfoList.size(), 1u);
  // The chain reaches its finished step within this call, again without a frame, although the list
  // holds a table of priority 0 with a URL.
  ResourcesMgr::DlPriority0Rs();
  EXPECT_EQ(ResourcesMgr::dlStep, ResourcesMgr::DlStep::finished);
  EXPECT_EQ(NetSM::dlFileState().state, MStateMachine::State_::SUCCESS);
  EXPECT_EQ(WebFetch::Pending(), 0);
}

TEST_F(DownloadUtilTest, ASinglePackCallsBackOnceAndItsDigestIsNotFetchedTwice) {
  const std::string plain = "bundle bytes", pack = Pack(plain);
  Serve("/one", pack);
  auto first = std::make_unique<DownloadUtil>();
  auto info = PackInfo("/one", pack);
  std::vector<CompressedFileInfo*> called;
  first->DownloadFileOneByOne(info, [&](CompressedFileInfo& got) { called.push_back(&got); });
  auto second = std::make_unique<DownloadUtil>();
  // A separate downloader and a separate record, but the same digest: the pack already under way
  // is recognised across instances. The second caller's callback is not run, so code that waits on
  // it must allow for that.
  second->DownloadFileOneByOne(PackInfo("/one", pack),
                               [&](CompressedFileInfo& got) { called.push_back(&got); });
  ASSERT_TRUE(RunUntil([&] { return !called.empty(); }));
  Frames(3);
  ASSERT_EQ(called.size(), 1u);
  EXPECT_EQ(called[0], info.get());
  EXPECT_EQ(ReadAll(info->DecompressPath()), plain);
  EXPECT_EQ(Hits("/one"), 1);
}

TEST_F(DownloadUtilTest, APictureArrivesAFailedOneCallsNothingAndStopEndsTheFetch) {
  // Width and height differ, so the 3 in the recorded text shows that the picture was decoded and
  // its sides not swapped.
  Texture picture(3, 2, Color::White());
  ASSERT_TRUE(picture.WritePng(dir_.Path() / "face.png"));
  Serve("/face.png", ReadAll(dir_.Path() / "face.png"));
  std::vector<std::string> arrived;
  auto note = [&](const std::string& uid, const std::string& fbId, std::shared_ptr<Texture> t) {
    arrived.push_back(uid + "/" + fbId + "/" + std::to_string(t->Width()));
  };
  DownloadUtil::DownloadAvatar("u1", "f1", http_.Url("/face.png"), note);
  DownloadUtil::DownloadAvatar("u2", "f2", http_.Url("/missing.png"), note);
  // The failed fetch makes no callback to wait for, so the test waits until no request is pending.
  ASSERT_TRUE(RunUntil([] { return WebFetch::Pending() == 0; }));
  EXPECT_EQ(arrived, std::vector<std::string>{"u1/f1/3"});

  http_.Server().Get("/slow.png",
                     [&](const httplib::Request&, httplib::Response&) { http_.Hold(); });
  DownloadUtil::DownloadAvatar("u3", "f3", http_.Url("/slow.png"), note);
  // Stopping before the request has reached the server would test nothing, so wait until the
  // handler holds it.
  http_.AwaitHeld(1);
  DownloadUtil::StopDownloadAvatar();
  // The server still holds the request: only a cancelled fetch ends here.
  ASSERT_TRUE(RunUntil([] { return WebFetch::Pending() == 0; }));
  http_.Release();
  Frames(3);
  EXPECT_EQ(arrived.size(), 1u);
}

TEST_F(DownloadUtilTest, TheResourceCheckLoadsTheListItNames) {
  dir_.WriteTable("data/Cfg/RsList.csv",
                  {"resources", "1", "m_Count,m_Type,m_Name,m_Url,m_Md5,m_Size,m_DlPriority,end",
                   "1,2,sky__tex.zip,http://h/s,BB,20,1,"});
  CheckRsUtil::HandleCheckRsResponse(CCCheckRsAndVersionResponse::CreateBuilder()
                                         .SetResult(0)
                                         .SetRsInfoCfgItem(CCFileItem::CreateBuilder()
                                                               .SetName("RsList.csv")
                                                               .SetMd5("00")
                                                               .SetUrl(http_.Url("/list"))
                                                               .SetSize(10))
                                         .Build());
  // No frame has run, so the one pack comes from the list already on disk, loaded within the call.
  EXPECT_EQ(ClientRsInfoCfgData::compressedFileInfoList.size(), 1u);
  EXPECT_EQ(CheckRsUtil::serverRsListFile->DlPriority, -1);

  CheckRsUtil::HandleCheckRsResponse(CCCheckRsAndVersionResponse::CreateBuilder().Build());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "CheckRsUtil RsInfoCfgItem No Data !!!"),
            errors.end());
}

}  // namespace
}  // namespace brisvane::testing
