// The background downloader and its queue against a loopback HTTP server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "config_test_util.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/file_util.h"
#include "game/config/http_downloader_mgr.h"
#include "game/config/res_downloader.h"
#include "support/loopback_http.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A pack task with its files in one folder.
struct PackTask : IDownloadTask {
  PackTask(fs::path dir, std::string url, std::string md5)
      : dir(std::move(dir)), url(std::move(url)), md5(std::move(md5)) {}
  std::string DecompressPath() override {
    return unpack ? (dir / "Tex/a.assetbundle").string() : "";
  }
  std::string LocalResPath() override { return (dir / "Tex_Zip/a.zip").string(); }
  std::string TmpFilePath() override { return LocalResPath() + ".temp"; }
  // Turns false once OnDownloadFinish has run, so a finished task no longer asks for its file.
  bool NeedDownload() override { return !finished; }
  std::string Url() override { return url; }
  std::string Md5() override { return md5; }
  void DeleteOldResFile() override { fs::remove(TmpFilePath()); }
  void OnDownloadFinish() override {
    finished = true;
    // Records the last part of the address, such as "b" for a URL that ends in "/b", so a test can
    // compare the order in which tasks finish.
    if (order != nullptr) order->push_back(url.substr(url.rfind('/') + 1));
  }
  fs::path dir;
  std::string url, md5;
  bool finished = false;
  bool unpack = true;
  // Not owned: the vector must live until the last task that points to it has finished.
  std::vector<std::string>* order = nullptr;
};

class DownloadTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto source = std::make_unique<FakeTimeSource>(0);
    // Time takes ownership of the source in the next step, so this plain pointer is kept for
    // moving the clock. It holds while that source stays installed.
    clock_ = source.get();
    Time::SetSource(std::move(source));
    manager_ = NewNode("Downloads")->AddComponent<HttpDownloaderMgr>();
    queue_ = NewNode("Queue")->AddComponent<ResDownloader>();
    // The pack: a file packed as the server keeps it.
    // Random enough that the pack stays large.
    std::string plain(300000, 'x');
    uint32_t seed = 12345;
    // A linear congruential generator: the unsigned product wraps at 32 bits, and the shift keeps
    // the top byte, since the low bits of such a generator repeat quickly. The fixed seed gives
    // the same pack on every run. A run of one letter would pack down to very little, too short
    // for the tests that send its first 1,000 bytes or resume from byte 999.
    for (char& c : plain) c = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
    unpacked_ = plain;
    const std::string raw = dir_.Write("plain.bin", plain);
    FileUtil::CompressFileLZMA(raw, (dir_.Path() / "pack.bin").string());
    pack_ = ReadAll(dir_.Path() / "pack.bin");
    // The sum is that of the pack as it travels, not of the unpacked content, so a download can be
    // checked before it is unpacked.
    md5_ = FileUtil::GetFileMD5((dir_.Path() / "pack.bin").string());
  }
  // Runs frames, with the clock standing still, until done() holds.
  template <class F>
  bool RunUntil(F done) {
    // The limit is measured on the real clock, because the game's clock stands still here and
    // would never reach it. After 20 seconds the wait gives up and the caller's ASSERT_TRUE fails.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      // A frame of zero length lets finished work be picked up without bringing a timeout or a
      // retry nearer. Tests move the time themselves.
      Frames(1, 0);
      std::this_thread::yield();
    }
    return true;
  }
  void Serve(std::string path, std::string body) {
    // The handler runs on the server's side after Serve has returned, so it holds its own copy of
    // the body.
    http_.Server().Get(path, [this, body](const httplib::Request& req, httplib::Response& res) {
      ++hits_;
      ranges_.push_back(req.get_header_value("Range"));
      res.set_content(body, "application/octet-stream");
    });
  }

  LoopbackHttp http_;
  ScratchDir dir_;
  FakeTimeSource* clock_ = nullptr;
  HttpDownloaderMgr* manager_ = nullptr;
  ResDownloader* queue_ = nullptr;
  std::string unpacked_, pack_, md5_;
  std::atomic<int> hits_ = 0;
  std::vector<std::string> ranges_;
};

TEST_F(DownloadTest, APackIsFetchedCheckedAndUnpackedIntoPlace) {
  Serve("/a.zip", pack_);
  auto task = std::make_shared<PackTask>(dir_.Path() / "data", http_.Url("/a.zip"), md5_);
  queue_->AddDownloadTask(task);
  // The queue is asked by MD5 here and by the task itself further down. Both must forget the task
  // once it has finished.
  EXPECT_TRUE(queue_->IsDownloading(md5_));
  ASSERT_TRUE(RunUntil([&] { return task->finished; }));
  EXPECT_EQ(ReadAll(task->LocalResPath()), pack_);
  EXPECT_EQ(ReadAll(task->DecompressPath()), unpacked_);
  EXPECT_FALSE(fs::exists(task->TmpFilePath()));
  // Unpacking goes through a temporary file as well, and neither that one nor the download's may
  // be left behind.
  EXPECT_FALSE(fs::exists(task->DecompressPath() + ".temp"));
  EXPECT_FALSE(queue_->HasDownloadTask(*task));
  EXPECT_FALSE(queue_->IsDownloading(md5_));
}

// A bad download never replaces the good files, and the queue tries again 2 seconds later.
struct Bad {
  const char* path;
  // A part of the logged message that tells this failure from the others.
  const char* cause;
};
class BadDownloadTest : public DownloadTest, public ::testing::WithParamInterface<Bad> {
 protected:
  // Guards errors_, which the log sink may fill from another thread while the test counts and
  // reads it.
  std::mutex mutex_;
  std::vector<std::string> errors_;
  size_t Errors() {
    std::lock_guard lock(mutex_);
    return errors_.size();
  }
};

TEST_P(BadDownloadTest, IsRetriedAndLeavesTheGoodFiles) {
  http_.Server().Get("/cut", [&](const httplib::Request&, httplib::Response& res) {
    // Promises the length of the whole pack, sends 1,000 bytes, and on the next call, with the
    // offset at 1,000, returns false, which drops the connection in the middle of the body.
    res.set_content_provider(pack_.size(), "application/octet-stream",
                             [&](size_t offset, size_t, httplib::DataSink& sink) {
                               return offset == 0 && sink.write(pack_.data(), 1000);
                             });
  });
  // One byte too many: the transfer itself succeeds, and only the MD5 check can refuse the file.
  Serve("/wrong", pack_ + "!");
  const Bad bad = GetParam();
  auto task = std::make_shared<PackTask>(dir_.Path() / "data", http_.Url(bad.path), md5_);
  // These stand at the task's final paths before it starts. They are neither a real pack nor a
  // real bundle, so any replacement shows at once.
  dir_.Write("data/Tex_Zip/a.zip", "good pack");
  dir_.Write("data/Tex/a.assetbundle", "good bundle");
  // Must be in place before the task is added, or the first error could pass uncounted. Lines from
  // other sources are ignored, to keep the count at one per failed try.
  Log::SetSink([&](LogChannel channel, std::string_view line) {
    std::lock_guard lock(mutex_);
    if (channel == LogChannel::Error && line.starts_with("ResDownloader: Downloading Error:"))
      errors_.emplace_back(line);
  });
  queue_->AddDownloadTask(task);
  // The clock stands still while this waits, so the 2 second pause before the retry cannot run out
  // and the count cannot jump past 1.
  ASSERT_TRUE(RunUntil([&] { return Errors() == 1; }));
  {
    std::lock_guard lock(mutex_);
    EXPECT_NE(errors_[0].find(bad.cause), std::string::npos) << errors_[0];
    EXPECT_TRUE(errors_[0].ends_with("," + http_.Url(bad.path))) << errors_[0];
  }
  EXPECT_EQ(ReadAll(task->LocalResPath()), "good pack");
  EXPECT_EQ(ReadAll(task->DecompressPath()), "good bundle");
  EXPECT_TRUE(queue_->IsDownloading(md5_)) << "a failed task keeps its place";

  // Both the clock and the frame's length move by 2.5 seconds, past the 2 second wait. RunUntil's
  // frames have no length, so without this step the second error would never come.
  clock_->Advance(2.5);
  Frames(1, 2.5f);  // the retry's wait
  ASSERT_TRUE(RunUntil([&] { return Errors() == 2; }));
  EXPECT_EQ(ReadAll(task->LocalResPath()), "good pack");
  EXPECT_FALSE(task->finished);
}

// "/none" has no handler, so the server itself answers 404. "/wrong" arrives whole with the wrong
// sum, and "/cut" breaks off on the way.
INSTANTIATE_TEST_SUITE_P(Downloads, BadDownloadTest,
                         ::testing::Values(Bad{"/wrong", "md5 error"}, Bad{"/cut", ""},
                                           Bad{"/none", "404"}));

TEST_F(DownloadTest, AStalledDownloadTimesOutAfterTenSecondsWithoutData) {
  http_.Server().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(pack_.size(), "application/octet-stream",
                             [&](size_t offset, size_t, httplib::DataSink& sink) {
                               // Sends 100 bytes, then blocks in Hold with the connection open:
                               // from the client's side the download is neither finished nor
                               // failed.
                               if (offset == 0) return sink.write(pack_.data(), 100);
                               http_.Hold();
                               return false;
                             });
  });
  std::string error;
  // -1 marks a download that has not begun, so that even a reported total of 0 would count as a
  // beginning.
  int64_t began = -1, received = 0;
  ASSERT_TRUE(manager_->AddDownloadTask(
      http_.Url("/stall"), (dir_.Path() / "s.zip").string(), "",
      (dir_.Path() / "s.zip.temp").string(), md5_,
      [&](int64_t bytes, int64_t) { received = bytes; },
      [&](const std::string& message) { error = message; }, [](auto&&...) {},
      [&](int64_t total) { began = total; }));
  ASSERT_TRUE(RunUntil([&] { return began >= 0; }));
  // Once the handler is held, its 100 bytes have been written and no more will follow.
  http_.AwaitHeld(1);
  // The clock moves only once the first bytes have come in, so that they count from now.
  ASSERT_TRUE(RunUntil([&] { return received >= 100; }));
  EXPECT_EQ(began, static_cast<int64_t>(pack_.size()));
  // 9.5 seconds without data must still be allowed. The further second makes 10.5, past the limit
  // of 10.
  clock_->Advance(9.5);
  Frames(3, 0);
  EXPECT_EQ(error, "");
  clock_->Advance(1);
  ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));
  EXPECT_EQ(error, "Time-Out," + http_.Url("/stall"));
  // The 100 bytes that did arrive must not appear under the final name.
  EXPECT_FALSE(fs::exists(dir_.Path() / "s.zip"));
}

// A temporary file of 1,000 bytes resumes from byte 999; a server that ignores the range and
// answers 200 has its body written from byte 0.
TEST_F(DownloadTest, AResumedDownloadAsksForTheRestAndSurvivesAServerThatIgnoresIt) {
  http_.Server().Get("/a.zip", [&](const httplib::Request& req, httplib::Response& res) {
    ranges_.push_back(req.get_header_value("Range"));
    res.set_content(pack_, "application/octet-stream");
  });
  http_.Server().Get("/whole", [&](const httplib::Request& req, httplib::Response& res) {
    ranges_.push_back(req.get_header_value("Range"));
    // Sent in chunks, the whole file with 200 whatever the range asks.
    res.status = 200;
    res.set_chunked_content_provider("application/octet-stream",
                                     [&](size_t offset, httplib::DataSink& sink) {
                                       // The provider is called again after the whole pack is
                                       // written. The offset is then no longer 0, and done() ends
                                       // the chunked body.
                                       if (offset == 0)
                                         sink.write(pack_.data(), pack_.size());
                                       else
                                         sink.done();
                                       return true;
                                     });
  });
  for (const char* path : {"/a.zip", "/whole"}) {
    SCOPED_TRACE(path);
    const std::string save = (dir_.Path() / (std::string(path + 1) + ".zip")).string();
    // The first 999 bytes are right and the last, '?', is wrong. Resuming at byte 999 writes over
    // it; appending after byte 1,000 would keep it, and the MD5 check would fail. With "/whole"
    // the body starts at byte 0, so the old bytes must be replaced, not added to.
    std::string head = pack_.substr(0, 999) + "?";
    // Write takes a path relative to the scratch folder, while the manager gets the full one,
    // hence the conversion.
    dir_.Write(fs::relative(save + ".temp", dir_.Path()).string(), head);
    bool finished = false;
    std::string error;
    ASSERT_TRUE(manager_->AddDownloadTask(
        http_.Url(path), save, save + ".bundle", save + ".temp", md5_, nullptr,
        [&](const std::string& message) { error = message; },
        [&](const std::string&, int64_t bytes, int64_t total) {
          finished = true;
          EXPECT_EQ(bytes, total);
        },
        nullptr));
    // Also stops on an error, so a failure shows its message below instead of waiting out the 20
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return finished || !error.empty(); }));
    EXPECT_EQ(error, "");
    EXPECT_EQ(ReadAll(save), pack_);
    EXPECT_EQ(ReadAll(save + ".bundle"), unpacked_);
  }
  // One request per path, each starting one byte before the end of the 1,000 byte file. A silent
  // second try from byte 0 would add an entry here.
  EXPECT_EQ(ranges_, (std::vector<std::string>{"bytes=999-", "bytes=999-"}));
}

TEST_F(DownloadTest, TasksAddedWhileOneRunsStartNewestFirst) {
  std::vector<std::string> order;
  std::vector<std::shared_ptr<PackTask>> tasks;
  for (std::string name : {"a", "b", "c", "d"}) {
    Serve("/" + name, name + " body");
    auto task = std::make_shared<PackTask>(dir_.Path() / name, http_.Url("/" + name),
                                           FileUtil::GetMD5(name + " body"));
    // The bodies are short plain texts, not packs, so there is nothing to unpack.
    task->unpack = false;
    task->order = &order;
    tasks.push_back(task);
    queue_->AddDownloadTask(task);
  }
  ASSERT_TRUE(RunUntil([&] { return order.size() == 4; }));
  // "a" is taken up as soon as it is added, while the queue is idle. "b", "c" and "d" then wait,
  // and the latest goes first: d, c, b.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "c", "b"}));
  // Each task writes to a folder of its own, so this also shows that a body reached the task that
  // asked for it.
  EXPECT_EQ(ReadAll(tasks[2]->LocalResPath()), "c body");
}

TEST_F(DownloadTest, ASecondTaskNeverOverwritesOneThatHasNotBegun) {
  // No frame runs between the calls to this helper, so the first task is still waiting to begin
  // when the second is offered. The manager must refuse the second and say so through its result,
  // or the caller would wait for callbacks that never come.
  auto add = [&](const std::string& url) {
    return manager_->AddDownloadTask(
        url, (dir_.Path() / "x").string(), "", "t", md5_, nullptr, [](auto&&) {}, [](auto&&...) {},
        nullptr);
  };
  EXPECT_TRUE(add(http_.Url("/first")));
  EXPECT_FALSE(add(http_.Url("/second")));
  EXPECT_FALSE(manager_->AddDownloadTask(
      "", "p", "", "t", md5_, nullptr, [](auto&&) {}, [](auto&&...) {}, nullptr));
}

}  // namespace
}  // namespace brisvane::testing
