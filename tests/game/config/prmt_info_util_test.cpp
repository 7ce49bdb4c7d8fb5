// Promotion packs: readiness of a package, the fetch of its packs through the queue, and the
// hourly check.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "config_test_util.h"
#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/file_util.h"
#include "game/config/http_downloader_mgr.h"
#include "game/config/prmt_info_util.h"
#include "game/config/res_downloader.h"
#include "game/config/rows/store_rows.h"
#include "support/loopback_http.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sets up a fake clock, a download queue and a resource list with two packs, one of which has a
// name that leaves its folder. Tests release the server's answer when they choose, so they can
// look at the state while a fetch is under way.
class PrmtTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto source = std::make_unique<FakeTimeSource>(0);
    // Time takes ownership of the source on the next line, so the raw pointer is saved first and
    // serves only to advance the clock.
    clock_ = source.get();
    Time::SetSource(std::move(source));
    Paths::SetDataRoot(dir_.Path() / "data");
    NewNode("Downloads")->AddComponent<HttpDownloaderMgr>();
    queue_ = NewNode("Queue")->AddComponent<ResDownloader>();
    const std::string raw = dir_.Write("plain.bin", plain_);
    FileUtil::CompressFileLZMA(raw, (dir_.Path() / "pack.bin").string());
    pack_ = ReadAll(dir_.Path() / "pack.bin");
    // The listed digest is that of the compressed file, since this is what the server sends and
    // what is checked on arrival.
    const std::string md5 = FileUtil::GetFileMD5((dir_.Path() / "pack.bin").string());
    dir_.WriteTable("data/Cfg/RsList.csv",
                    {"resources", "2", "m_Count,m_Type,m_Name,m_Url,m_Md5,m_Size,m_DlPriority,end",
                     "1,2,sky__tex.zip," + http_.Url("/sky") + "," + md5 + ",10,2,",
                     "2,6,../../evil__pfb.zip," + http_.Url("/evil") + ",DD,10,2,"});
    ClientRsInfoCfgData::LoadRsListFile("RsList");
  }
  template <class F>
  bool RunUntil(F done) {
    // The steady clock is independent of the fake time source, so the 20 seconds pass even while
    // game time stands still.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Frames(1, 0);
      std::this_thread::yield();
    }
    return true;
  }
  static ComPmtGiftPkgCfgItem Package(std::vector<std::string> packs, int32_t valid = 1) {
    ComPmtGiftPkgCfgItem package;
    package.m_Valid = valid;
    package.m_RsDepsList = std::move(packs);
    return package;
  }

  LoopbackHttp http_;
  ScratchDir dir_;
  FakeTimeSource* clock_ = nullptr;
  ResDownloader* queue_ = nullptr;
  std::string plain_ = std::string(20000, 'p'), pack_;
};

TEST_F(PrmtTest, APackageIsReadyOnlyOnceItsPacksArePresent) {
  std::atomic<int> hits = 0;
  http_.Server().Get("/sky", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    // Keeps the response back until Release, so the checks below see a pack that has been
    // requested but has not arrived.
    http_.Hold();
    res.set_content(pack_, "application/octet-stream");
  });
  const auto withPack = Package({"unknown.zip", "sky__tex.zip"});
  const auto unknownOnly = Package({"unknown.zip"}), none = Package({});
  // A pack name that the resource list does not know cannot hold a package back, so withPack is
  // unready on account of sky__tex.zip alone.
  EXPECT_TRUE(PrmtInfoUtil::IsPrmtRsReady(&unknownOnly));
  EXPECT_TRUE(PrmtInfoUtil::IsPrmtRsReady(&none));
  EXPECT_FALSE(PrmtInfoUtil::IsPrmtRsReady(nullptr));
  EXPECT_FALSE(PrmtInfoUtil::IsPrmtRsReady(&withPack));

  // An older copy on disk does not make the package ready while its pack is fetched.
  dir_.Write("data/Tex_Zip/sky__tex.zip", "old pack");
  std::vector<std::shared_ptr<CompressedFileInfo>> packs;
  PrmtInfoUtil::AddToDownloadQueue(
      packs, std::vector<std::string>{"sky__tex.zip", "sky__tex.zip", "../../evil__pfb.zip"});
  ASSERT_EQ(packs.size(), 2u) << "the name that leaves its folder is never queued";
  for (const auto& pack : packs) {
    auto task = std::make_shared<PrmtDownloadTask>(*pack);
    // Each pass builds a new task object, so the queue is asked whether it already holds a
    // matching one. Without this question the repeated name could be fetched twice, and the count
    // of one request at the end would not hold.
    if (!queue_->HasDownloadTask(*task)) queue_->AddDownloadTask(task);
  }
  // AwaitHeld runs no frames, so frames must first be pumped until the request has gone out;
  // waiting at once would leave nothing to send it.
  ASSERT_TRUE(RunUntil([&] { return hits > 0; }));
  http_.AwaitHeld(1);
  EXPECT_FALSE(PrmtInfoUtil::IsPrmtRsReady(&withPack));
  // The old copy stays in place until the new one has arrived, which is why its presence alone
  // cannot count as ready.
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Tex_Zip/sky__tex.zip"), "old pack");

  http_.Release();
  // Ready implies both files: the pack as downloaded and the bundle unpacked from it.
  ASSERT_TRUE(RunUntil([&] { return PrmtInfoUtil::IsPrmtRsReady(&withPack); }));
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Tex_Zip/sky__tex.zip"), pack_);
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Tex/sky__tex.assetbundle"), plain_);
  EXPECT_EQ(hits, 1);
}

TEST_F(PrmtTest, TheFullCheckRunsAtMostOnceAnHour) {
  Paths::SetContentRoot(ContentFolder());
  // Moves the clock off zero, so the time of the first check can be told from a mark that was
  // never set.
  clock_->Advance(10);
  PrmtInfoUtil::DownloadAllPrmtRs();
  const int64_t first = PrmtInfoUtil::lastCheckDownAllPrmt;
  EXPECT_GT(first, 0);
  // Thirty minutes is under the hour, so the next call must do nothing, not even move the mark.
  clock_->Advance(30 * 60);
  PrmtInfoUtil::DownloadAllPrmtRs();
  EXPECT_EQ(PrmtInfoUtil::lastCheckDownAllPrmt, first);
  // The hour runs from the last check that took place: 30 + 31 = 61 minutes. Had the skipped call
  // moved the mark, only 31 would have passed and this call would be skipped too.
  clock_->Advance(31 * 60);
  PrmtInfoUtil::DownloadAllPrmtRs();
  // The clock advances in seconds while the mark is in milliseconds, so 61 minutes add 3660000.
  EXPECT_EQ(PrmtInfoUtil::lastCheckDownAllPrmt, first + 61 * 60 * 1000);
}

}  // namespace
}  // namespace brisvane::testing
