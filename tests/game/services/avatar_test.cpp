// Player pictures fetched from a loopback picture host: the queue of one fetch at a time, the
// retries, the cache by access, the own picture's file, and what a hostile or broken host cannot
// do: write outside the picture folder, take unbounded memory, or show a picture on the wrong node.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/host/web_request.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/class_info.h"
#include "engine/scene/scene_fixture.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_data.h"
#include "game/game_classes.h"
#include "game/model/player_data.h"
#include "game/services/avatar/avatar_file_util.h"
#include "game/services/avatar/avatar_mgr.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "support/loopback_http.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;

// The encoder writes to a file, so the picture goes through the scratch path and comes back as the
// bytes a host would send. The read is binary, as a PNG holds arbitrary bytes.
std::string PngOf(int width, int height, const fs::path& scratch) {
  Texture picture(width, height, Color{0.2f, 0.6f, 0.9f, 1});
  picture.WritePng(scratch);
  std::ifstream in(scratch, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A PNG whose header claims width x height; its pixels are never there.
std::string PngHeaderOf(uint32_t width, uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // PNG stores its numbers with the highest byte first: 20000 is 0x4E20 and goes out as 00 00 4E
  // 20.
  auto be = [&](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) png += static_cast<char>((v >> s) & 0xff);
  };
  // The length of the header's data: four bytes each for width and height, plus the five below.
  be(13);
  png += "IHDR";
  be(width);
  be(height);
  // The explicit length keeps the zero bytes. Without it the string would end at the first zero
  // and hold two bytes instead of five.
  png += std::string("\x08\x06\x00\x00\x00", 5);
  be(0);  // the decoder does not check the sum
  be(0);
  png += "IEND";
  be(0);
  return png;
}

// The highest resident size so far, in kilobytes on Linux. It never goes down, so the difference
// of two readings shows just how far the peak rose between them.
long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class AvatarTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto clock = std::make_unique<FakeTimeSource>(639087408000000000);
    // The raw pointer is taken before Time takes ownership, so that a test can still advance the
    // clock.
    clock_ = clock.get();
    Time::SetSource(std::move(clock));
    // The content folder is found beside the test's own executable, whatever folder the test is
    // started from.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    Paths::SetContentRoot(build / "content");
    Classes::RegisterEngine();
    RegisterGameClasses();
    // Everything the game saves lands in the scratch folder, where FilesOutsidePictures can search
    // it.
    Paths::SetDataRoot(dir_.Path() / "data");
    AvatarMgr::pictureHost = "127.0.0.1:" + std::to_string(http_.Port());
    // Makes "me" the player's own id. A picture asked for under this id is treated as the own one
    // and saved to a file.
    GameData::Instance().PlayerData().BaseItem().m_Id = "me";
    picture_ = PngOf(256, 256, dir_.Path() / "face.png");
  }
  void TearDown() override {
    // The host is static and would otherwise still name this test's server in the next test.
    AvatarMgr::pictureHost.clear();
    SceneTest::TearDown();
  }
  // Serves a picture route for a social id: the body, or what the handler makes of the request.
  void Serve(const std::string& fbId, std::function<void(httplib::Response&)> answer) {
    // The handler runs later on the server's thread, so it holds copies of the id and the answer
    // rather than references to Serve's arguments.
    http_.Server().Get("/" + fbId + "/picture", [this, fbId, answer](const httplib::Request& req,
                                                                     httplib::Response& res) {
      {
        // Held for the counting alone. An answer may block in Hold(), and the test must still be
        // able to call Hits() meanwhile.
        std::lock_guard lock(mutex_);
        ++hits_[fbId];
        query_ = req.get_param_value("width") + "x" + req.get_param_value("height");
      }
      answer(res);
    });
  }
  void ServePicture(const std::string& fbId) {
    Serve(fbId, [this](httplib::Response& res) { res.set_content(picture_, "image/png"); });
  }
  int Hits(const std::string& fbId) {
    std::lock_guard lock(mutex_);
    // An id that was never asked for counts as 0.
    return hits_[fbId];
  }
  // Runs frames of game time until done() holds or the seconds pass; the fetches answer on the
  // server's thread, so each frame yields a moment of real time.
  template <class F>
  bool RunFor(float seconds, F done) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Asked once more after the last frame, so that a condition met in that frame still counts.
    return done();
  }
  void Settle(float seconds) {
    // A condition that never holds makes RunFor run the whole time, for tests that expect nothing
    // to happen.
    RunFor(seconds, [] { return false; });
  }
  AvatarNodeSc* NewAvatar(const std::string& name) {
    Ref<AvatarNodeSc> avatar = mgr_.GenAvatarNode();
    avatar->GetNode().SetName(name);
    return avatar.Get();
  }
  // Every file the data folder holds outside the picture folder.
  std::vector<std::string> FilesOutsidePictures() {
    std::vector<std::string> files;
    const fs::path data = dir_.Path() / "data";
    // The folder appears with the first save, and iterating over a missing one would throw.
    if (!fs::exists(data)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const std::string path = entry.path().string();
      // The game's log is expected in the data folder and is left out, as is everything under
      // Avatar.
      if (entry.is_regular_file() && path.find("/data/Avatar/") == std::string::npos &&
          entry.path().filename() != "log.txt")
        files.push_back(path);
    }
    return files;
  }

  FakeTimeSource* clock_ = nullptr;
  ScratchDir dir_;
  std::string picture_;
  std::mutex mutex_;
  std::map<std::string, int> hits_;
  std::string query_;
  AvatarMgr& mgr_ = AvatarMgr::Instance();
  // Last, so that it goes first: a handler still running reads the members above.
  LoopbackHttp http_;
};

TEST_F(AvatarTest, AFetchedPictureShowsScaledAndRoundAndAPlayerAskedTwiceIsFetchedOnce) {
  ServePicture("f1");
  AvatarNodeSc* a = NewAvatar("A");
  AvatarNodeSc* b = NewAvatar("B");
  a->UpdateInfo("u1", "f1", 0, true, false);
  // Asked before the first answer can have been shown. Both nodes must be served by the one fetch
  // that is under way.
  b->UpdateInfo("u1", "f1", 0, true, false);
  ASSERT_TRUE(RunFor(5, [&] { return a->ShowsPicture() && b->ShowsPicture(); }));
  EXPECT_EQ(Hits("f1"), 1);
  EXPECT_EQ(query_, "128x128");
  ASSERT_TRUE(mgr_.IsCached("u1"));
  const Texture& shown = *a->GetNode().Find("TexAvatar")->GetComponent<UITexture>()->MainTexture();
  // The host sends 256 x 256 whatever the query says, so the size of 128 shows that the game
  // scales the picture itself.
  EXPECT_EQ(shown.Width(), 128);
  // The corner lies about 90 pixels from the centre, well outside a circle of radius 64.
  EXPECT_EQ(shown.GetPixel(0, 0).a, 0) << "the corners are cut round";
  EXPECT_GT(shown.GetPixel(64, 64).a, 0.9f);
  EXPECT_TRUE(FilesOutsidePictures().empty());
  EXPECT_FALSE(fs::exists(dir_.Path() / "data/Avatar")) << "only the own picture is saved";
}

// Each answer that brings no picture: the player is tried five times, ten seconds apart, then
// dropped; the node keeps its default head and memory stays bounded.
TEST_F(AvatarTest, AHostThatBringsNoPictureIsTriedFiveTimesAndTakesNoMemory) {
  struct Case {
    const char* name;
    std::function<void(httplib::Response&)> answer;
  };
  // A few dozen bytes that claim 400 million pixels. At four bytes each, decoding them would take
  // 1.6 GB, so the size has to be refused from the header.
  const std::string huge = PngHeaderOf(20000, 20000);
  const std::string small = PngOf(20, 20, dir_.Path() / "small.png");
  const std::string tall = PngOf(40, 2000, dir_.Path() / "tall.png");
  const std::vector<Case> cases = {
      {"missing", [](httplib::Response& res) { res.status = 404; }},
      {"junk", [](httplib::Response& res) { res.set_content("not a picture", "image/png"); }},
      {"cut",
       [this](httplib::Response& res) {
         // The full length is promised but half of it is sent. The false at the next offset ends
         // the answer early, so the game sees a broken transfer.
         const std::string half = picture_.substr(0, picture_.size() / 2);
         res.set_content_provider(picture_.size(), "image/png",
                                  [half](size_t offset, size_t, httplib::DataSink& sink) {
                                    if (offset > 0) return false;
                                    sink.write(half.data(), half.size());
                                    return true;
                                  });
       }},
      // Streamed, so that only what the game keeps of it counts.
      {"twenty_mb",
       [](httplib::Response& res) {
         res.set_content_provider(size_t{20} << 20, "image/png",
                                  [](size_t offset, size_t length, httplib::DataSink& sink) {
                                    static const std::string chunk(64 << 10, 'x');
                                    // The last piece may be shorter than the chunk, and no more
                                    // than the length asked for may be written.
                                    const size_t n = std::min(length, chunk.size());
                                    (void)offset;
                                    return sink.write(chunk.data(), n);
                                  });
       }},
      {"twenty_thousand_px", [&](httplib::Response& res) { res.set_content(huge, "image/png"); }},
      {"too_small", [&](httplib::Response& res) { res.set_content(small, "image/png"); }},
      {"too_tall", [&](httplib::Response& res) { res.set_content(tall, "image/png"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name serves as route and social id, and its uid is made from it, so hit counts
    // and cache entries of different cases never mix.
    Serve(c.name, c.answer);
    AvatarNodeSc* node = NewAvatar(c.name);
    // Read before the request, so that the growth covers all five tries.
    const long before = PeakRssKb();
    node->UpdateInfo(std::string("u_") + c.name, c.name, 0, true, false);
    // Five tries ten seconds apart hold four waits, 40 s of game time, which fits in the 60. An
    // empty list means the player was dropped.
    ASSERT_TRUE(RunFor(60, [&] { return mgr_.DownloadList().empty(); }));
    EXPECT_EQ(Hits(c.name), AvatarMgr::MaxReDownloadTimes);
    EXPECT_FALSE(node->ShowsPicture());
    EXPECT_FALSE(mgr_.IsCached(std::string("u_") + c.name));
    EXPECT_LT(PeakRssKb() - before, 100 * 1024) << "peak memory grew by more than 100 MB";
  }
  EXPECT_TRUE(FilesOutsidePictures().empty());
}

TEST_F(AvatarTest, ASlowHostIsStoppedAfterTenSecondsAndAskedAgain) {
  // Atomic because the handler counts on the server's thread.
  std::atomic<int> calls = 0;
  Serve("slow", [&](httplib::Response& res) {
    // The first request is held open and the second is answered at once, so a picture can come
    // only from asking again.
    if (++calls == 1) http_.Hold();
    res.set_content(picture_, "image/png");
  });
  AvatarNodeSc* node = NewAvatar("Slow");
  node->UpdateInfo("u_slow", "slow", 0, true, false);
  // Waits until the first request has reached the host; game time is run from here on.
  http_.AwaitHeld(1);
  // Just short of the ten seconds: the first request must still be the only one.
  Settle(9.5f);
  EXPECT_EQ(Hits("slow"), 1);
  ASSERT_TRUE(RunFor(5, [&] { return node->ShowsPicture(); }));
  EXPECT_EQ(Hits("slow"), 2);
  // The first handler is still waiting in Hold() and can return now.
  http_.Release();
}

TEST_F(AvatarTest, AnIdThatIsNoPlainNameIsNeverFetchedNorWritten) {
  // The own player's id is made odd as well, so the path that saves the own picture is tried too.
  GameData::Instance().PlayerData().BaseItem().m_Id = "../x";
  for (const std::string id : {"../x", "a/b", "..", "a b", "x%2F..", ""}) {
    SCOPED_TRACE(id);
    AvatarNodeSc* node = NewAvatar("Odd");
    node->UpdateInfo("../x", id, 0, true, true);
    Settle(1);
    EXPECT_FALSE(node->ShowsPicture());
    // The id is refused before it is queued, so there is nothing to retry either.
    EXPECT_TRUE(mgr_.DownloadList().empty());
    // An empty path stands for a refused id. The save below is called directly, to show that it
    // refuses by itself and does not rely on the fetch having done so.
    EXPECT_EQ(AvatarFileUtil::GetFilePath(id), "");
    AvatarFileUtil::SaveLocalAvatar(id, std::vector<uint8_t>{1, 2, 3});
  }
  EXPECT_TRUE(FilesOutsidePictures().empty());
  // From data/Avatar, "../x" leads to data/x.png. This file lies one folder higher, outside what
  // FilesOutsidePictures searches, so it needs a check of its own.
  EXPECT_FALSE(fs::exists(dir_.Path() / "x.png"));
  EXPECT_FALSE(fs::exists(dir_.Path() / "data/x.png"));
}

TEST_F(AvatarTest, WithNoPictureHostNothingIsFetched) {
  AvatarMgr::pictureHost.clear();
  // The route is there and would answer, so zero hits mean that no request was sent.
  ServePicture("f9");
  AvatarNodeSc* node = NewAvatar("NoHost");
  node->UpdateInfo("u9", "f9", 0, true, false);
  Settle(2);
  EXPECT_EQ(Hits("f9"), 0);
  EXPECT_TRUE(mgr_.DownloadList().empty());
  EXPECT_FALSE(node->ShowsPicture());
}

TEST_F(AvatarTest, TheOwnPictureIsSavedReadBackAndNeverPushedOut) {
  ServePicture("mine");
  AvatarNodeSc* node = NewAvatar("Me");
  node->UpdateInfo("me", "mine", 0, true, false);
  ASSERT_TRUE(RunFor(5, [&] { return node->ShowsPicture(); }));
  // The file is named by the social id, not by the uid "me".
  EXPECT_TRUE(fs::exists(dir_.Path() / "data/Avatar/mine.png"));
  auto fetch = [&](int i) {
    const std::string id = "o" + std::to_string(i);
    ServePicture(id);
    mgr_.DownloadAvatar("u_" + id, id, nullptr);
    return RunFor(5, [&] { return mgr_.IsCached("u_" + id); });
  };
  for (int i = 0; i < AvatarMgr::MaxCacheNum; ++i) {
    // Moves the clock on so that each picture has its own access time and the order of age is
    // clear.
    clock_->Advance(1);
    ASSERT_TRUE(fetch(i));
  }
  // Asking for the oldest again makes it the newest: the sixteenth pushes out the second.
  clock_->Advance(1);
  std::shared_ptr<Texture> answered;
  // The callback has to run before DownloadAvatar returns: answered is checked on the next line,
  // with no frame between.
  mgr_.DownloadAvatar("u_o0", "o0",
                      [&](auto&, auto&, std::shared_ptr<Texture> t) { answered = t; });
  EXPECT_TRUE(answered) << "a cached picture answers at once";
  clock_->Advance(1);
  ASSERT_TRUE(fetch(AvatarMgr::MaxCacheNum));
  EXPECT_TRUE(mgr_.IsCached("u_o0"));
  EXPECT_FALSE(mgr_.IsCached("u_o1"));
  EXPECT_TRUE(mgr_.IsCached("me"));
  // The own picture takes no place in this list: with room for fifteen, it now holds o0 and o2 to
  // o15.
  EXPECT_EQ(mgr_.LRLUList().size(), static_cast<size_t>(AvatarMgr::MaxCacheNum));

  // A new node reads the saved file, with the host gone.
  AvatarMgr::pictureHost.clear();
  AvatarNodeSc* again = NewAvatar("MeAgain");
  again->UpdateInfo("me", "mine", 0, true, false);
  ASSERT_TRUE(RunFor(1, [&] { return again->ShowsPicture(); }));
  // Still the one fetch from the start of the test.
  EXPECT_EQ(Hits("mine"), 1);
  EXPECT_TRUE(FilesOutsidePictures().empty());
}

TEST_F(AvatarTest, APictureThatComesLateShowsOnlyOnANodeThatStillShowsThatPlayer) {
  Serve("late", [&](httplib::Response& res) {
    http_.Hold();
    res.set_content(picture_, "image/png");
  });
  AvatarNodeSc* moved = NewAvatar("Moved");
  moved->UpdateInfo("u_late", "late", 0, true, false);
  // The request must be at the host before the node changes player, or the late answer would not
  // be tested.
  http_.AwaitHeld(1);
  moved->UpdateInfo("u_none", "nil", 0, false, false);  // the node now shows someone unlinked
  http_.Release();
  // The picture is still kept for its player, although the node that asked for it has moved on.
  ASSERT_TRUE(RunFor(5, [&] { return mgr_.IsCached("u_late"); }));
  EXPECT_FALSE(moved->ShowsPicture());
  EXPECT_EQ(moved->ShowingUid(), "u_none");
}

TEST_F(AvatarTest, TheHeadsAreNamedByIdAndDrawnAtRandom) {
  EXPECT_EQ(AvatarMgr::GetAvatarNameOfId(3), "ICON_head_3");
  // Ids outside 0 to 6 are brought to the nearer end: -2 gives 0 and 40 gives 6. In the other
  // direction, an unknown name gives 0.
  EXPECT_EQ(AvatarMgr::GetAvatarNameOfId(-2), "ICON_head_0");
  EXPECT_EQ(AvatarMgr::GetAvatarNameOfId(40), "ICON_head_6");
  EXPECT_EQ(AvatarMgr::GetAvatarIdOfName("ICON_head_5"), 5);
  EXPECT_EQ(AvatarMgr::GetAvatarIdOfName("nobody"), 0);
  std::set<int> drawn;
  // With even odds, the chance that 500 draws miss one of the seven heads is far below one in a
  // billion. The set would also show an id out of range.
  for (int i = 0; i < 500; ++i) drawn.insert(AvatarMgr::RandomAvatarId());
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace brisvane::testing
