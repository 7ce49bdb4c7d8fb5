/*
 * Exercises the locally kept level record: star counts, the open level, the wanted arena tier, the
 * saved text and the merge with a server's levels. Some tests use a record of their own, others
 * the shared one from GameData, whose changes are saved under "OfflineData". A star count of -1
 * means locked, 0 open and above 0 won. The wanted tier is derived from won levels and the stage
 * table and then cached, so the order of winning, asking and setting the tier matters.
 */
#include "game/model/offline_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::RecordingNetMgr;
using testing::ScratchDir;

std::vector<int32_t> Stars(const OfflineData& data) {
  std::vector<int32_t> stars;
  for (const UserItem::SingleLevelItem& level : data.User_SingleLevelItem)
    stars.push_back(level.m_StarCnt);
  return stars;
}

wire::CCLevelItemData Level(int32_t id, int32_t stars) {
  return wire::CCLevelItemData::CreateBuilder().SetLevelId(id).SetStarCnt(stars).Build();
}

class OfflineDataTest : public ::testing::Test {
 protected:
  OfflineDataTest() {
    // Saved text outlives a test, so it is removed before the shared record is used.
    Store::DeleteAll();
    Paths::SetContentRoot(content_.Path());
  }
  // Stage rows 1, 21, ... 101 with the given tiers; a tier below 0 leaves that row out.
  void Stages(const std::vector<int32_t>& tiers) {
    std::vector<std::string> lines{"stages", std::to_string(tiers.size()), "m_Id,m_Tier,"};
    for (size_t k = 0; k < tiers.size(); ++k)
      if (tiers[k] >= 0)
        lines.push_back(std::to_string(1 + 20 * k) + "," + std::to_string(tiers[k]) + ",");
    // The second line must hold the number of rows really written. Six tiers with one left out
    // make three leading lines and five rows, so 8 - 3 = 5.
    lines[1] = std::to_string(lines.size() - 3);
    content_.WriteTable("Cfg/StageCfg.csv", lines);
    LoadFileUtil::Offline_LoadFiles();
  }
  OfflineData& Data() { return GameData::Instance().OfflineData(); }
  ScratchDir content_;
  LogCapture log_;
};

TEST_F(OfflineDataTest, ANewRecordHoldsLevelsNumberedByPosition) {
  for (int round = 0; round < 2; ++round) {  // a second new record is numbered the same
    OfflineData data;
    ASSERT_EQ(data.User_SingleLevelItem.size(), 120u);
    for (int32_t i = 0; i < 120; ++i) {
      EXPECT_EQ(data.User_SingleLevelItem[i].m_LevelId, i + 1);
      EXPECT_EQ(data.User_SingleLevelItem[i].m_StarCnt, i == 0 ? 0 : -1);
    }
    EXPECT_EQ(data.GetCurrentMaxLevelId(), 1);
    EXPECT_EQ(data.GetWantedArenaTier(), 1);
  }
}

TEST_F(OfflineDataTest, StarsRiseOpenTheNextLevelAndSave) {
  struct Step {
    int32_t level, stars;
    std::string logged;  // the level taken last
  };
  OfflineData& data = Data();
  // The steps build on each other. Two stars on level 1 open level 2; one star afterwards lowers
  // nothing. Zero stars on level 7 leave level 8 locked, and level 120 has no successor. Levels 0
  // and 500 are taken as 1 and 120, whose higher counts stand.
  const Step steps[] = {{1, 2, "2 - 0"},     {1, 1, "2 - 0"}, {7, 0, "7 - 0"},
                        {120, 3, "120 - 3"}, {0, 1, "1 - 2"}, {500, 1, "120 - 3"}};
  for (const Step& step : steps) {
    data.SetSingleLevelItemStarNum(step.level, step.stars);
    ASSERT_FALSE(log_.All().empty());
    EXPECT_EQ(log_.All().back(), step.logged) << step.level;
  }
  std::vector<int32_t> expected(120, -1);
  expected[0] = 2, expected[1] = 0, expected[6] = 0, expected[119] = 3;
  EXPECT_EQ(Stars(data), expected);
  // A separate record read from the store shows that the star changes were saved, not just held in
  // memory.
  OfflineData saved;
  saved.FromJsonString(Store::GetText("OfflineData"));
  EXPECT_EQ(Stars(saved), expected);
}

TEST_F(OfflineDataTest, CurrentLevelIsTheLastOpenOneOrTheLastWon) {
  OfflineData data;
  data.User_SingleLevelItem[4].m_StarCnt = 0;
  // Levels 6 to 9 remain locked, so the result is the last open level and not a count of open
  // ones.
  data.User_SingleLevelItem[9].m_StarCnt = 0;
  EXPECT_EQ(data.GetCurrentMaxLevelId(), 10);
  for (UserItem::SingleLevelItem& level : data.User_SingleLevelItem) level.m_StarCnt = 3;
  EXPECT_EQ(data.GetCurrentMaxLevelId(), 120) << "all won: the guns stay unlocked";
  for (UserItem::SingleLevelItem& level : data.User_SingleLevelItem) level.m_StarCnt = -1;
  // With no level open or won there is no current level, and the answer is 0.
  EXPECT_EQ(data.GetCurrentMaxLevelId(), 0);
}

TEST_F(OfflineDataTest, WantedTierComesFromWonChaptersAndIsCached) {
  Stages({0, 2, -1, 5, 3, 4});  // the third chapter's row is missing
  OfflineData& data = Data();
  // Setting the tier drops any cached wanted tier, so the next question computes it anew.
  data.SetArenaTier(1);
  // Index 20 is level 21, the first of the second chapter, whose tier is 2.
  data.User_SingleLevelItem[20].m_StarCnt = 1;
  data.User_SingleLevelItem[40].m_StarCnt = 3;  // chapter without a row: counts for nothing
  EXPECT_EQ(data.GetWantedArenaTier(), 2);
  // Level 61 belongs to the tier 5 chapter, but winning it does not touch the cache; the 5 appears
  // after the next SetArenaTier.
  data.User_SingleLevelItem[60].m_StarCnt = 1;
  EXPECT_EQ(data.GetWantedArenaTier(), 2) << "cached";
  data.SetArenaTier(1);
  EXPECT_EQ(data.GetWantedArenaTier(), 5);
  // The server's tier 7 lies above the 5 earned by levels and becomes the wanted one, so this
  // update must not leave the cached 5 in place.
  data.UpdateArenaStatus(wire::CCArenaStatus::CreateBuilder().SetTier(7).Build());
  EXPECT_EQ(data.ArenaTier(), 7);
  EXPECT_EQ(data.GetWantedArenaTier(), 7);
}

TEST_F(OfflineDataTest, StoredTextIsReadThroughTheMemberList) {
  OfflineData data;
  const std::string text = data.ToJsonString();
  // Position 0 is the only place rfind may match here, so this tests how the text begins.
  EXPECT_EQ(
      text.rfind(R"({"ArenaTier":1,"StageChapterSize":20,"prefsKey":"OfflineData",)"
                 R"("User_SingleLevelItem":[{"MaxLevelCount":120,"m_LevelId":1,"m_StarCnt":0},)",
                 0),
      0u);
  OfflineData read;
  read.FromJsonString(R"({"ArenaTier":4,"StageChapterSize":99})");
  EXPECT_EQ(read.ArenaTier(), 4);
  // The chapter size is written to the text but not taken from it: the 99 is ignored.
  EXPECT_EQ(read.StageChapterSize(), 20);
  EXPECT_EQ(Stars(read), Stars(data)) << "no levels in the text: the default ones";

  read.FromJsonString(R"({"User_SingleLevelItem":[{"m_LevelId":1,"m_StarCnt":3},)"
                      R"({"m_LevelId":2,"m_StarCnt":1}]})");
  ASSERT_EQ(read.User_SingleLevelItem.size(), 120u) << "a short list is padded";
  EXPECT_EQ(read.User_SingleLevelItem[1].m_StarCnt, 1);
  EXPECT_EQ(read.User_SingleLevelItem[2].m_LevelId, 3);
  // Padded levels are numbered by position and locked, even right after a won level.
  EXPECT_EQ(read.User_SingleLevelItem[2].m_StarCnt, -1);
  EXPECT_EQ(read.User_SingleLevelItem[119].m_LevelId, 120);
}

TEST_F(OfflineDataTest, ServerStarsMergeByPositionAndHigherLocalOnesAreSentBack) {
  // Installed before the merge, so that the request it sends is recorded.
  RecordingNetMgr& net = RecordingNetMgr::Install();
  OfflineData& data = Data();
  data.User_SingleLevelItem[0].m_StarCnt = 2;
  data.User_SingleLevelItem[1].m_StarCnt = 1;
  // The higher count wins at each position: 2 and 3 give 3, 1 and 0 give 1, -1 and 0 give 0. Only
  // level 2 is higher locally, so the one request carries just that level.
  data.UpdateSingleLevelStatus({Level(1, 3), Level(2, 0), Level(3, 0), Level(4, -1)});
  EXPECT_EQ(data.User_SingleLevelItem[0].m_StarCnt, 3);
  EXPECT_EQ(data.User_SingleLevelItem[1].m_StarCnt, 1);
  EXPECT_EQ(data.User_SingleLevelItem[2].m_StarCnt, 0);
  EXPECT_EQ(data.User_SingleLevelItem[3].m_StarCnt, -1);
  EXPECT_EQ(net.singleLevelRequests, 1);
  EXPECT_EQ(net.singleLevels, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}}));

  // Level 2 is still known to be won here but is not in this list, and that alone sends nothing.
  data.UpdateSingleLevelStatus({Level(1, 3)});
  EXPECT_EQ(net.singleLevelRequests, 1) << "nothing higher locally: nothing sent";
  // A list longer than the record must not make it grow past its 120 levels.
  std::vector<wire::CCLevelItemData> longer(200, Level(9, 1));
  data.UpdateSingleLevelStatus(longer);
  EXPECT_EQ(data.User_SingleLevelItem.size(), 120u);
}

}  // namespace
}  // namespace brisvane
