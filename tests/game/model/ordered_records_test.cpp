// The orders of leaderboard rows and missions, the profile conversions and season counts.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/frame/records/record_json.h"
#include "game/model/model_fixture.h"
#include "game/model/records/leaderboard_records.h"
#include "game/model/records/match_records.h"
#include "game/model/records/progress_records.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using UserItem::AchStateItem;
using UserItem::WorldLeaderboardItem;

// Compare gives a three-way result, negative when the first record goes ahead, and the lambda
// turns it into the "less than" that sorting needs. The sort is stable, so records that compare as
// 0 keep the order they came in.
template <class T>
void SortBy(std::vector<T>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const T& a, const T& b) { return T::Compare(a, b) < 0; });
}

class OrderedRecordTest : public ModelTest {};

TEST_F(OrderedRecordTest, RowsOfEqualScoreShowThePlayerFirstThenByName) {
  // The id is static state of the row type, so it must be set before the sort, which recognises
  // the player's row by it.
  WorldLeaderboardItem::PalyerId = "me";
  auto row = [](const char* id, const char* name, int64_t score) {
    return WorldLeaderboardItem(Decoded(wire::CCWorldLeaderboardItem::CreateBuilder()
                                            .SetId(id)
                                            .SetName(name)
                                            .SetScore(score)
                                            .Build()));
  };
  // Score decides first, so "a" with 90 goes last whatever its name. Of the three rows at 100 the
  // player's leads, then "amy" precedes "Bob". Letter case is therefore ignored: by byte value the
  // capital B would come first.
  std::vector<WorldLeaderboardItem> rows = {row("a", "zed", 90), row("b", "Bob", 100),
                                            row("me", "Me", 100), row("c", "amy", 100)};
  EXPECT_EQ(rows[0].m_Rank, 1);
  EXPECT_FALSE(rows[0].m_MissingData);
  SortBy(rows);
  std::vector<std::string> ids;
  for (const auto& r : rows) ids.push_back(r.m_Id);
  EXPECT_THAT(ids, ElementsAre("me", "c", "b", "a"));
}

TEST_F(OrderedRecordTest, MissionsUnclaimedFirstThenCompletedThenByIdAndEqualOnesTie) {
  auto mission = [](int32_t id, bool completed, bool rewarded) {
    AchStateItem state;
    state.m_Id = id;
    state.m_Completed = completed;
    state.m_Rewarded = rewarded;
    return state;
  };
  // Mission 1 has the lowest id and is completed, yet ends last because its reward is claimed.
  // Mission 3 is completed and unclaimed, so it leads, and the open missions 2 and 4 follow by id.
  std::vector<AchStateItem> list = {mission(1, true, true), mission(4, false, false),
                                    mission(3, true, false), mission(2, false, false)};
  SortBy(list);
  std::vector<int32_t> ids;
  for (const auto& m : list) ids.push_back(m.m_Id);
  EXPECT_THAT(ids, ElementsAre(3, 2, 4, 1));
  // Sorting needs a strict order, so a record compared with itself must give 0. A negative result
  // would make it "less than" itself.
  EXPECT_EQ(AchStateItem::Compare(list[0], list[0]), 0);
}

TEST_F(OrderedRecordTest, SeasonCountsNeverGoNegative) {
  UserItem::LocallLeaderboardState season;
  EXPECT_EQ(season.RealSeasonTimes(), 0);
  season.m_CurSeasonTimes = 12;
  season.m_ReleaseWeekId = 5;
  EXPECT_EQ(season.RealSeasonTimes(), 7);
  // 12 - 20 would be -8, and the result stops at 0. The earlier pair gave 12 - 5 = 7.
  season.m_ReleaseWeekId = 20;
  EXPECT_EQ(season.RealSeasonTimes(), 0);
}

TEST_F(OrderedRecordTest, AProfileStartsWithoutSummaryAndAMessageMakesBoth) {
  UserItem::UserInfoItem profile;
  EXPECT_FALSE(profile.m_SimpleUserData);
  EXPECT_FALSE(profile.m_ContestStatisStatus);
  EXPECT_EQ(profile.m_last_match_rank, -1);
  profile.UpdateData(
      Decoded(wire::CCGetUserInfoResponse::CreateBuilder().SetCurMatchRank(4).Build()));
  // A null status ends the test here, before the next line dereferences it.
  ASSERT_TRUE(profile.m_ContestStatisStatus);
  EXPECT_TRUE(profile.m_ContestStatisStatus->m_CWStatStatus);
  EXPECT_EQ(profile.m_cur_match_rank, 4);
  EXPECT_EQ(profile.m_SimpleUserData->m_SocialId, "");
}

TEST_F(OrderedRecordTest, ALevelIsSavedWithItsCountAndReadsBackLockedWhereTheTextIsSilent) {
  UserItem::SingleLevelItem level(1);
  // The whole text is compared, so the key order and the absence of spaces count too.
  EXPECT_EQ(record_json::Write(level), R"({"MaxLevelCount":120,"m_LevelId":1,"m_StarCnt":0})");
  std::vector<UserItem::SingleLevelItem> levels;
  // The first entry has no star count and reads back as -1, which differs from the 0 that a level
  // built from its id starts with.
  record_json::FromJson(record_json::Json::parse(R"([{"m_LevelId":4},{"m_StarCnt":2}])"), levels,
                        "levels");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].m_StarCnt, -1);
  EXPECT_EQ(levels[1].m_StarCnt, 2);
}

}  // namespace
}  // namespace brisvane::testing
