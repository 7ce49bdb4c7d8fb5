// Rewarded videos against the scripted server: each watched video waits in its slot until the
// server certifies it, across a restart in the middle, one request at a time; a refused answer
// waits for the next login, and an answer that names no waiting video sends nothing again.
#include <gmock/gmock.h>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/frame/records/rw_data.h"
#include "game/services/platform.h"
#include "game/services/video/video_mgr.h"
#include "game/wire/messages.wire.h"
#include "support/net/net_seam.h"
#include "support/net/server_records.h"

namespace brisvane::testing {
namespace {

using Mgr::VideoData;
using Mgr::VideoMgr;
using ::testing::ElementsAre;

// The start-up's exchange with the certifications the login sends, answered as `between` says
// before the player's state is asked for.
Script LoginScript(const Script& between) {
  Script script;
  script.Reply(2, records::CheckRs()).Reply(101, records::Account()).Reply(100, records::Login());
  script.Then(between);
  return script;
}

// An answer to a certification request, echoing its code unless told another.
Script::Body Common(int32_t result, std::optional<std::string> code = {}) {
  // Captured by value, because the server calls this long after Common has returned. The reward id
  // is always echoed, while a given code replaces the one that was asked, which lets a test answer
  // for a video nobody is waiting for.
  return [=](const ServerRequest& request) {
    const auto asked = wire::CCGetVideoRewardRequest::ParseFrom(request.content);
    return wire::CCGetVideoRewardResponse::CreateBuilder()
        .SetResult(result)
        .SetRewardId(asked.RewardId())
        .SetVideoCode(code.value_or(asked.VideoCode()))
        .Build()
        .ToByteArray();
  };
}
Script::Body Incentive(int32_t result) {
  return [=](const ServerRequest& request) {
    const auto asked = wire::CCGetVideoIncentiveRewardRequest::ParseFrom(request.content);
    return wire::CCGetVideoIncentiveRewardResponse::CreateBuilder()
        .SetResult(result)
        .SetIncentiveId(asked.IncentiveId())
        .SetVideoCode(asked.VideoCode())
        .Build()
        .ToByteArray();
  };
}

class VideoCertifyTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Paths::SetContentRoot(ContentFolder());
    Paths::SetDataRoot(dir_.Path() / "data");
    Store::Open(dir_.Path() / "store");
    Store::SetText("HasCopiedRs1.6.0", "1");
  }
  void TearDown() override {
    // seam_ is still null in a test that stopped before installing it. The connection is closed
    // before the scene and the store it may use are taken down.
    if (seam_ != nullptr) seam_->Net().Close();
    SceneTest::TearDown();
    Store::Close();
  }
  // Runs at most 3600 frames. It stops early when the script reports a failure, and returns done()
  // even then, so a condition met in that same frame still counts as success.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 120 * 30; ++frame) {
      if (done() || !seam_->Failure().empty()) return done();
      // The fake clock does not move by itself, so it is advanced along with each frame; otherwise
      // whatever waits on time would never come due.
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames(1);
    }
    return done();
  }
  // Used after a condition is met, to give an unwanted extra request time to show itself.
  void Pass(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames(1);
    }
  }
  std::string Why() { return seam_->Failure() + " waiting at " + seam_->Server().Waiting(); }
  // A video watched to its end, as the device side reports it.
  void WatchCommon(int32_t rewardId) {
    videos_.ShowQuarnAds(VideoMgr::Video::Gold, rewardId);
    videos_.OnQuarnAdsCallBack();
    // Moves the clock on so that two videos watched in a row do not end at the same moment.
    static_cast<FakeTimeSource&>(Time::Source()).Advance(1);
  }
  void WatchIncentive(int32_t incentiveId, int32_t arenaId) {
    videos_.ShowQuarnAds(VideoMgr::VideoIncentive::FreeEnterTour, incentiveId, 8, arenaId, 1);
    videos_.OnQuarnAdsCallBack();
    static_cast<FakeTimeSource&>(Time::Source()).Advance(1);
  }
  // Codes in slot order; a slot that waits for nothing holds -1.
  std::vector<int64_t> Codes() {
    std::vector<int64_t> codes;
    for (const auto& slot : videos_.m_VideoData->list_VideoItem) codes.push_back(slot.m_VideoCode);
    return codes;
  }
  int Count(int32_t id) {
    const std::vector<int32_t> ids = seam_->Server().RequestIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }

  ScratchDir dir_;
  NetSeam* seam_ = nullptr;
  VideoMgr& videos_ = VideoMgr::Instance();
};

TEST_F(VideoCertifyTest, AVideoCertifiedBeforeARestartIsCertifiedOnceAfterIt) {
  WatchCommon(7);
  WatchIncentive(3, 7003);
  // Slots fill in the order of watching: the common video is in 0, the incentive one in 1.
  const std::vector<int64_t> watched = Codes();
  ASSERT_GT(watched[0], 0);
  ASSERT_GT(watched[1], 0);
  EXPECT_NE(Store::GetText("VideoData"), "") << "saved as each video ends";

  // The first is certified; the second is refused and waits.
  Script between;
  // The second certification is expected only after the first has been answered, which is how the
  // script checks that one request goes out at a time. Result 0 certifies a video; the 5 given to
  // the second one refuses it.
  between.Expect(35)
      .Answer(Common(0))
      .Reply(600, records::PlayerState())
      .Reply(102, records::RequireData())
      .Expect(36)
      .Answer(Incentive(5));
  Script script = LoginScript(between);
  Script after;
  after.Expect(36).Answer(Incentive(0));
  // Both logins are in one script, so the server then waits at the last request until the test
  // asks for certification again.
  seam_ = NetSeam::Install(script.Then(after));
  ASSERT_NE(seam_, nullptr);
  seam_->Net().Init();
  ASSERT_TRUE(RunUntil([&] { return Count(36) == 1; })) << Why();
  // Count only tells that the request arrived. This second lets the refusal come back and be
  // handled before the slots are checked.
  Pass(1);
  EXPECT_EQ(Codes()[0], -1);
  EXPECT_EQ(Codes()[1], watched[1]);
  EXPECT_EQ(Count(36), 1) << "a refused video waits for the next login";
  const auto sent = wire::CCGetVideoRewardRequest::ParseFrom(seam_->Server().Last(35)->content);
  EXPECT_EQ(sent.RewardId(), 7);
  EXPECT_EQ(sent.VideoCode(), std::to_string(watched[0]));

  // The game is killed: only what the store holds comes back.
  Store::Close();
  Store::Open(dir_.Path() / "store");
  // The manager is a single instance that outlives the closed store, so its data is replaced by
  // hand with what was saved. Without this the checks below would read the old memory.
  videos_.m_VideoData = RWData::Load<VideoData>(VideoData::prefsKey);
  EXPECT_EQ(Codes()[0], -1);
  EXPECT_EQ(Codes()[1], watched[1]);
  videos_.CheckHasVideoNeedCertify();  // as the next login does
  ASSERT_TRUE(RunUntil([&] { return seam_->Server().Done(); })) << Why();
  Pass(1);
  EXPECT_EQ(Count(35), 1) << "the certified video is never sent again";
  EXPECT_EQ(Count(36), 2);
  EXPECT_THAT(Codes(), ElementsAre(-1, -1, -1, -1, -1));
}

// The answer says success but carries the code 123, which matches no slot. The video must stay
// where it is, and the same request must not go out again in a loop.
TEST_F(VideoCertifyTest, AnAnswerThatNamesNoWaitingVideoSendsNothingAgain) {
  WatchCommon(7);
  Script between;
  between.Expect(35)
      .Answer(Common(0, "123"))
      .Reply(600, records::PlayerState())
      .Reply(102, records::RequireData())
      .Wait(1);
  Script script = LoginScript(between);
  seam_ = NetSeam::Install(script);
  ASSERT_NE(seam_, nullptr);
  seam_->Net().Init();
  ASSERT_TRUE(RunUntil([&] { return seam_->Server().Done(); })) << Why();
  Pass(1);
  EXPECT_EQ(Count(35), 1);
  EXPECT_GT(Codes()[0], 0) << "still waiting";
}

class VideoDataTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Store::Open(dir_.Path() / "store");
  }
  void TearDown() override {
    SceneTest::TearDown();
    Store::Close();
  }
  ScratchDir dir_;
};

TEST_F(VideoDataTest, FiveSlotsWhateverTheStoredListHoldsAndACodeOnce) {
  // Lists that are too short (0 and 2) are filled up on loading, and one that is too long (7) is
  // cut down to SlotCount.
  for (int stored : {0, 2, 7}) {
    SCOPED_TRACE(stored);
    VideoData data;
    data.list_VideoItem.resize(stored);
    // Written straight into the store, so that Load is what has to put the size right.
    Store::SetText(VideoData::prefsKey, data.ToJsonString());
    auto loaded = RWData::Load<VideoData>(VideoData::prefsKey);
    EXPECT_EQ(loaded->list_VideoItem.size(), VideoData::SlotCount);
  }
  VideoData data;
  data.AddVideoReward(4, 1000);
  data.AddVideoReward(4, 1000);
  EXPECT_EQ(data.list_VideoItem[1].m_VideoCode, -1) << "a code is kept once";
  // The repeated code took no slot, so this video lands in slot 1. Loading it back right away
  // shows that adding a video also saves the list.
  data.AddVideoIncentiveReward(2, 2000, 100, 9);
  auto loaded = RWData::Load<VideoData>(VideoData::prefsKey);
  EXPECT_EQ(loaded->list_VideoItem[1].m_VideoCode, 2000);
  EXPECT_EQ(loaded->list_VideoItem[1].m_VideoIncentiveItem.m_Id, 9);
  EXPECT_EQ(loaded->list_VideoItem[1].m_VideoType, Mgr::VideoType::Incentive);
}

TEST_F(VideoDataTest, WithEverySlotWaitingNoVideoIsShown) {
  VideoMgr& videos = VideoMgr::Instance();
  // Codes 100 to 104 take all five slots.
  for (int i = 0; i < 5; ++i) videos.m_VideoData->AddVideoReward(1, 100 + i);
  Platform& bridge = Platform::Instance();
  // The listener is cleared first, so that finding one afterwards can only mean that ShowQuarnAds
  // went ahead and registered it.
  bridge.ClearOnQuarnAdsCallBackListener();
  videos.ShowQuarnAds(VideoMgr::Video::Gold, 1);
  EXPECT_TRUE(bridge.onQuarnAdsCallBackListener.Empty()) << "no video is asked for";
  // Code 102 sits in the third slot; certifying it frees that one slot, which is enough for the
  // next video to be shown.
  videos.m_VideoData->CheckVideoCertifySuccess(102);
  videos.ShowQuarnAds(VideoMgr::Video::Gold, 1);
  EXPECT_FALSE(bridge.onQuarnAdsCallBackListener.Empty());
}

}  // namespace
}  // namespace brisvane::testing
