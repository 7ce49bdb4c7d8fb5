// The planned reminders' alarm string, and the match-event and badge managers.
#include <gmock/gmock.h>

#include "engine/core/convert.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/notification_mgr.h"
#include "game/model/model_fixture.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"

namespace brisvane::testing {
namespace {

using Mgr::NotificationMgr;

// Milliseconds, the unit of the times in the alarm string.
constexpr int64_t kDay = 86400000;
constexpr int64_t kMinute = 60000;

// The alarm string's entries as (text id, time).
std::vector<std::pair<int32_t, int64_t>> Entries(const std::string& alarm) {
  std::vector<std::pair<int32_t, int64_t>> entries;
  for (std::string_view entry : Split(alarm, '#')) {
    // A leading, trailing or doubled '#' gives an empty piece. Skipping it lets an empty alarm
    // string read as no entries, which the test with reminders off relies on.
    if (entry.empty()) continue;
    std::vector<std::string_view> parts = Split(entry, ',');
    // at() throws on an entry without a comma, so a malformed string fails the test instead of
    // being read out of bounds.
    entries.emplace_back(ParseInt(parts.at(0)), ParseInt64(parts.at(1)));
  }
  return entries;
}

// A test fills slots_ through Unlocking, then calls Plan, which hands the crates over as a decoded
// server message, has the reminders planned and returns them parsed.
class NotificationTest : public ModelTest {
 protected:
  void SetUp() override {
    // Crate 1001 has quality 7 and takes three hours to open; crate 1002 has quality 0 and takes
    // ten minutes.
    Table("VsBoxCfg.csv", "m_Id,m_Quality,m_OpenTime", {"1001,7,10800000", "1002,0,600000"});
    LoadTables();
  }
  // A crate slot in `slot` whose unlock leaves `left` ms.
  void Unlocking(int32_t slot, int32_t box, int64_t duration, int64_t left) {
    // The remaining time is expressed through the start time: with a duration of 600000 and 120000
    // left, the unlock began 480000 ms ago. A left of -1 puts the start 600001 ms back, so it has
    // just ended.
    slots_.AddTimeBoxes(wire::CCTimeBoxItem::CreateBuilder()
                            .SetType(100)
                            .SetId(box)
                            .SetState(2)
                            .SetLocId(slot)
                            .SetOt(kStartMills - (duration - left)));
  }
  std::vector<std::pair<int32_t, int64_t>> Plan() {
    // The crates must be in the asset data before SetNotification, which plans from them.
    GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(Decoded(slots_.Build()));
    NotificationMgr::Instance().SetNotification();
    return Entries(NotificationMgr::Instance().NotificationInfo());
  }
  wire::CCAssetData::Builder slots_ = wire::CCAssetData::CreateBuilder();
};

TEST_F(NotificationTest, RecallRemindersFallOnTheLaterDaysAtSevenInTheEvening) {
  auto plan = Plan();
  // An assertion, because the loop below indexes the first five entries.
  ASSERT_GE(plan.size(), 5u);
  // The integer division drops the time of day and leaves today's midnight.
  const int64_t today = kStartMills / kDay * kDay;
  const int64_t days[] = {1, 2, 3, 6, 13};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(plan[i].first, i);
    // What remains after the day and 19:00 are taken off is a shift of 0 to 54 minutes in steps of
    // six, so a reminder falls between 19:00 and 19:54.
    int64_t offset = plan[i].second - today - days[i] * kDay - 19 * 60 * kMinute;
    EXPECT_GE(offset, 0);
    EXPECT_LE(offset, 54 * kMinute);
    EXPECT_EQ(offset % (6 * kMinute), 0);
  }
}

TEST_F(NotificationTest, TheLowerSlotsCrateIsPlannedNoSoonerThanFiveMinutes) {
  Unlocking(1, 1001, 10800000, 10800000);  // three hours left; quality 7 uses text 9
  // This crate is ready far sooner, in two minutes, yet slot 1 decides: the sixth entry is the
  // only one for crates and is due in three hours.
  Unlocking(2, 1002, 600000, 2 * kMinute);
  auto plan = Plan();
  ASSERT_EQ(plan.size(), 6u);
  EXPECT_EQ(plan[5], std::pair(9, kStartMills + 10800000));

  // The builder accumulates, so without a new one the crates of the first plan would still be in
  // their slots.
  slots_ = wire::CCAssetData::CreateBuilder();
  Unlocking(1, 1002, 600000, -1);  // over: ready now, text 6
  Unlocking(2, 1001, 10800000, kMinute);
  plan = Plan();
  // The unlock is already over, but the reminder is moved to five minutes from now, 300000 ms
  // ahead.
  EXPECT_EQ(plan.back(), std::pair(6, kStartMills + 5 * kMinute));
}

TEST_F(NotificationTest, WithRemindersOffNothingIsPlanned) {
  // The switch goes off before planning and silences the recall reminders as well as those for
  // crates.
  GameData::Instance().SettingData().Notification = false;
  EXPECT_TRUE(Plan().empty());
}

class MatchEventTest : public ModelTest {
 protected:
  struct Heard : Object {
    std::vector<float> winds;
    std::vector<std::tuple<int32_t, bool, bool>> arenas;
    void OnEnter(int32_t, bool, float wind, float, int32_t, int32_t) { winds.push_back(wind); }
    void OnArena(int32_t id, bool unlocked, bool full) { arenas.emplace_back(id, unlocked, full); }
  };
};

TEST_F(MatchEventTest, TheWindBeyondTheBulletsResistance) {
  // The equipped bullet at the start is 5010, so its row sets the resistance to 5 for the first
  // two entries.
  Table("BulletCfg.csv", "m_Id,m_Antiwind", {"5010,5"});
  LoadTables();
  Heard heard;
  Mgr::ArenaMgr& arena = Mgr::ArenaMgr::Instance();
  ASSERT_TRUE(arena.RegisterOnEnterGameListener(&heard, &Heard::OnEnter));
  // 3 lies within the resistance of 5 and is reported as 0, not as a negative number; 7.5 leaves
  // 2.5.
  arena.OnEnterGame(3.0f, 0);
  arena.OnEnterGame(7.5f, 0);
  // Bullet 1 has no row in the table, and the wind is then reported as -1.
  GameData::Instance().PlayerData().BaseItem().m_EquippedWeaponItem.m_Bullet.m_Id = 1;
  arena.OnEnterGame(3.0f, 0);
  EXPECT_THAT(heard.winds, ::testing::ElementsAre(0.0f, 2.5f, -1.0f));
}

TEST_F(MatchEventTest, ArenasUnlockedOrFullAreReported) {
  Table("ArenaCfg.csv", "m_Id,m_RoomType,m_Tier,m_CupMax",
        {"7001,0,1,100", "7002,0,2,100", "7003,0,3,100"});
  LoadTables();
  Heard heard;
  Mgr::ArenaMgr& arena = Mgr::ArenaMgr::Instance();
  ASSERT_TRUE(arena.RegisterOnUnlock_FullCupListener(&heard, &Heard::OnArena));
  auto state = [](int32_t id, int32_t cup, bool unlocked) {
    return wire::CCArenaState::CreateBuilder().SetId(id).SetCup(cup).SetUlck(unlocked).Build();
  };
  // Each arena holds at most 100 cups. 7001 has 120 and is reported as full, 7003 as unlocked, and
  // 7002, with 10 cups and locked, raises no event.
  GameData::Instance().PlayerComData().UpdateArenaStatus(
      Decoded(wire::CCArenaStatus::CreateBuilder()
                  .AddStates(state(7001, 120, false))
                  .AddStates(state(7002, 10, false))
                  .AddStates(state(7003, 0, true))
                  .Build()));
  EXPECT_THAT(heard.arenas,
              ::testing::ElementsAre(std::tuple(7001, false, true), std::tuple(7003, true, false)));
  // Unregistering with a null target returns true.
  EXPECT_TRUE(arena.UnRegisterOnUnlock_FullCupListener<Heard>(nullptr, &Heard::OnArena));

  // The hint is saved under a key that ends in the arena's id, so marking 7001 leaves 7002
  // unmarked.
  arena.SetArenaRangeExceedHint(7001);
  EXPECT_TRUE(arena.IsCompleteArenaRangeExceedHint(7001));
  EXPECT_FALSE(arena.IsCompleteArenaRangeExceedHint(7002));
  EXPECT_TRUE(Store::HasKey("Arena_RangeExceedHint_Key7001"));
}

TEST_F(MatchEventTest, MailAndMissionBadgesCountNothingUntilTheirDataAreFresh) {
  // Reading a badge before its data have arrived gives 0, and the states checked below show the
  // mail and achievement requests running afterwards.
  EXPECT_EQ(Mgr::MailMgr::Instance().GetMail_UnRead(), 0);
  EXPECT_EQ(Mgr::MailMgr::Instance().GetMail_HasAttachment(), 0);
  EXPECT_EQ(Mgr::AchMgr::Instance().GetCompletedAndNoRewarded(), 0);
  EXPECT_EQ(GameData::Instance().NetData().Event_CCGetMailsResponse.Real_NetDataState(),
            NetDataState::RUNNING);
  EXPECT_EQ(GameData::Instance().NetData().Event_CCGetAchStatusResponse.Real_NetDataState(),
            NetDataState::RUNNING);
}

}  // namespace
}  // namespace brisvane::testing
