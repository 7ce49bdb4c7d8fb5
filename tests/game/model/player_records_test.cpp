// The asset and status mirrors, fed decoded messages as only a server would send them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/user_items.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

constexpr int64_t kStart = 638000000000000000;  // ticks of a present-day date

using testing::LogCapture;
using testing::ScratchDir;

// Guns, bullets, sights and handles all travel as this one message, so one helper serves them all.
// Its arguments are id, level and number.
wire::CCWeaponItem Weapon(int32_t id, int32_t lv, int32_t num) {
  return wire::CCWeaponItem::CreateBuilder().SetId(id).SetLv(lv).SetNum(num).Build();
}

wire::CCArenaState Arena(int32_t id, int32_t cup, bool unlocked) {
  return wire::CCArenaState::CreateBuilder().SetId(id).SetCup(cup).SetUlck(unlocked).Build();
}

// The item is wrapped because a reward carries it as a nested message.
wire::CCRewardItem Reward(int32_t type, int32_t id, int64_t num) {
  return wire::CCRewardItem::CreateBuilder()
      .SetItem(wire::CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build())
      .Build();
}

// Every test goes through the shared GameData instance, and the fixture supplies its surroundings:
// a stopped clock, an empty store and an arena table.
class PlayerRecordsTest : public ::testing::Test {
 protected:
  // Ends the routines that the asset data start, before the scene goes.
  ~PlayerRecordsTest() override { Loop::Shutdown(); }
  PlayerRecordsTest() {
    // With a clock that stands still, a time read in a test equals the one the tested code reads,
    // so limits can be checked to the millisecond.
    Time::SetSource(std::make_unique<FakeTimeSource>(kStart));  // a clock that stands still
    Store::DeleteAll();
    Paths::SetContentRoot(content_.Path());
    // Arenas 1, 2 and 4 have room type 0 and arena 3 has room type 1. The arena totals are kept
    // apart by this column.
    content_.WriteTable("Cfg/ArenaCfg.csv", {"t", "4", "m_Id,m_RoomType,m_Tier,", "1,0,2,",
                                             "2,0,3,", "3,1,5,", "4,0,9,"});
    LoadFileUtil::Offline_LoadFiles();
  }
  PlayerAssetData& Assets() { return GameData::Instance().PlayerAssetData(); }
  PlayerComData& Status() { return GameData::Instance().PlayerComData(); }
  ScratchDir content_;
  LogCapture log_;
};

TEST_F(PlayerRecordsTest, GunsAndPartsMergeWhileBulletsPicturesAndTicketsAreRebuilt) {
  auto first =
      wire::CCAssetData::CreateBuilder()
          .AddGuns(Weapon(1000, 1, 4))
          .AddBullets(Weapon(5010, 0, 30))
          .AddSights(Weapon(4001, 2, 0))
          .AddAvatars(wire::CCAvatarItem::CreateBuilder().SetId(3).Build())
          .AddFreeEnterTickets(wire::CCItem::CreateBuilder().SetType(0).SetId(7).SetNum(2).Build())
          .Build();
  Assets().UpdatePlayerInfoAssertData(first);
  // This message carries one handle and nothing else. What the first message delivered and this
  // one leaves out shows which lists are merged and which are rebuilt.
  auto second = wire::CCAssetData::CreateBuilder().AddHandles(Weapon(4401, 1, 1)).Build();
  Assets().UpdatePlayerInfoAssertData(second);
  EXPECT_EQ(Assets().GetGunInfoItem(1000).m_Lv, 1) << "guns merge";
  EXPECT_EQ(Assets().GetGunInfoItem(1000).m_Unlock, 1);
  EXPECT_EQ(Assets().GetPartInfoItem(4001).m_Lv, 2) << "parts merge";
  EXPECT_EQ(Assets().GetPartInfoItem(4401).m_Lv, 1);
  // The 30 bullets are gone. The look-up still returns an item, with number 0, so a caller does
  // not have to test for a missing one.
  EXPECT_EQ(Assets().GetBulletInfoItem(5010).m_Num, 0) << "bullets are rebuilt";
  EXPECT_TRUE(Assets().GetAvatars().empty());
  EXPECT_EQ(Assets().GetFreeEnterTickets(7).m_Num, 0);
  // The held ticket was sent with type 0. Type 8 therefore belongs to the empty item that the
  // look-up makes for an id it does not hold.
  EXPECT_EQ(Assets().GetFreeEnterTickets(7).m_Type, 8);

  UserItem::WeaponItem copy = Assets().GetGunInfoItem(1000);
  copy.m_Lv = 9;
  EXPECT_EQ(Assets().GetGunInfoItem(1000).m_Lv, 1) << "look-ups hand out copies";
  // An unknown id yields an item that bears the id asked for. Only m_Unlock at 0 tells it from an
  // owned gun.
  UserItem::WeaponItem missing = Assets().GetGunInfoItem(1234);
  EXPECT_EQ(missing.m_Id, 1234);
  EXPECT_EQ(missing.m_Unlock, 0);
}

TEST_F(PlayerRecordsTest, BulletsAreConsumedDownToZero) {
  Assets().UpdatePlayerInfoAssertData(
      wire::CCAssetData::CreateBuilder().AddBullets(Weapon(5010, 0, 2)).Build());
  // 2 - 3 would be -1, and the count stops at 0. Consuming bullet 5999, which was never held, is
  // harmless and leaves its count at 0.
  Assets().ConsumeBullet(5010, 3);
  Assets().ConsumeBullet(5999, 1);
  EXPECT_EQ(Assets().GetBulletInfoItem(5010).m_Num, 0);
  EXPECT_EQ(Assets().GetBulletInfoItem(5999).m_Num, 0);
}

TEST_F(PlayerRecordsTest, StoreOffersAreNumberedByPositionAndAMissingOneIsNone) {
  auto offer = wire::CCStoreSpecialOfferState::CreateBuilder()
                   .SetItem(wire::CCItem::CreateBuilder().SetType(1).SetId(1000).SetNum(1).Build())
                   .SetBuyCnt(0)
                   .Build();
  // The three offers are identical, so only the number given by position can tell them apart.
  // Counting starts at 0, which makes 2 the last one and 3 the first that is missing.
  auto status = wire::CCStoreSpecialStatus::CreateBuilder()
                    .AddSpecialOfferStates(offer)
                    .AddSpecialOfferStates(offer)
                    .AddSpecialOfferStates(offer)
                    .SetRefreshTime(123456)
                    .Build();
  Assets().UpdateStecialStatus(status);
  // Checked with ASSERT because the next line dereferences the pointer.
  ASSERT_NE(Assets().GetStoreSpecialOfferState(2), nullptr);
  EXPECT_EQ(Assets().GetStoreSpecialOfferState(2)->m_LocalId, 2);
  EXPECT_EQ(Assets().GetStoreSpecialOfferState(3), nullptr);
  EXPECT_TRUE(log_.Has("GetStoreSpecialOfferState userSpecialOfferId =3 Non-existent!!!"));
  // The refresh time of the status is read back through a static call, without the asset object.
  EXPECT_EQ(PlayerAssetData::RefreshTime_StoreSpecialOffer(), 123456);
}

TEST_F(PlayerRecordsTest, ArenaTotalsCountTheUnlockedArenasOfTheLastStatus) {
  auto first = wire::CCArenaStatus::CreateBuilder()
                   .SetTier(3)
                   .AddStates(Arena(1, 40, true))
                   .AddStates(Arena(2, 15, true))
                   .AddStates(Arena(3, 8, true))
                   .AddStates(Arena(4, 99, false))
                   .Build();
  // The cups of room type 0 add up to 40 + 15 = 55, and arena 3 alone gives the 8 of the other
  // kind. Arena 4 is locked, so neither its 99 cups nor its tier 9 shows in a total.
  Status().UpdateArenaStatus(first);
  EXPECT_EQ(PlayerComData::ArenaTier(), 3);
  EXPECT_EQ(PlayerComData::RoundArenaTier(), 3);
  EXPECT_EQ(PlayerComData::RoundArenaCup(), 55);
  EXPECT_EQ(PlayerComData::TimingArenaTier(), 5);
  EXPECT_EQ(PlayerComData::TimingArenaCup(), 8);
  // This status names arena 2 only. The total is counted anew from it and becomes 20, not 40 + 20
  // = 60, while arena 1 can still be looked up.
  auto second =
      wire::CCArenaStatus::CreateBuilder().SetTier(3).AddStates(Arena(2, 20, true)).Build();
  Status().UpdateArenaStatus(second);
  EXPECT_EQ(PlayerComData::RoundArenaCup(), 20);
  ASSERT_NE(Status().GetArenaStateItem(1), nullptr) << "kept, but no longer counted";
  EXPECT_EQ(Status().GetArenaStateItem(77), nullptr);
  EXPECT_TRUE(log_.Has("ArenaStateItem ID 77 error!!!"));

  // Arena 9 has no row in the table, so its room type and tier cannot be found, and the update
  // reports an error.
  auto unknown =
      wire::CCArenaStatus::CreateBuilder().SetTier(1).AddStates(Arena(9, 5, true)).Build();
  Status().UpdateArenaStatus(unknown);
  // Only the beginning of each error line is compared, so whatever follows the fixed words does
  // not matter. One matching line is enough.
  bool logged = false;
  for (const std::string& line : log_.Errors())
    logged |= line.rfind("UpdateArenaStatus error!!!", 0) == 0;
  EXPECT_TRUE(logged);

  // Arena 3 is chosen for the match, and its tier 5 is taken from the arena table.
  GameData::Instance().InteractData().SetMatch_ArenalId(3);
  EXPECT_EQ(GameData::Instance().InteractData().TimingArenaTier(), 5);
}

TEST_F(PlayerRecordsTest, RewardListsPickWhatThePopUpShows) {
  // Each case carries its own description, which is printed when its check fails, since all cases
  // run in one test.
  struct Case {
    const char* what;
    std::vector<wire::CCRewardItem> rewards;
    size_t shown;
  };
  const Case cases[] = {
      {"one gem flies, no pop-up", {Reward(0, 1, 5)}, 0},
      {"one gun", {Reward(1, 1000, 1)}, 1},
      {"one cup", {Reward(0, 2, 5)}, 0},
      {"a crate and a gun", {Reward(100, 1, 1), Reward(1, 1000, 1)}, 2},
      {"two crates", {Reward(100, 1, 1), Reward(101, 2, 1)}, 2},
  };
  // The cases share one status object, so each call must replace the previous list: the cup
  // expects 0 directly after the gun left 1.
  for (const Case& c : cases) {
    Status().UpdateRewardItem(&c.rewards);
    ASSERT_NE(Status().Other_Show_RewardItems(), nullptr);
    EXPECT_EQ(Status().Other_Show_RewardItems()->size(), c.shown) << c.what;
  }
  // A null list is accepted and only logged.
  Status().UpdateRewardItem(nullptr);
  EXPECT_TRUE(log_.Has("UpdateRewardItem rewardItems is null !!!"));
}

TEST_F(PlayerRecordsTest, VideoCountsAreKeptByKind) {
  // A kind that was never watched gives an item with count 0. The incentive look-up further down
  // differs: it returns null for a kind that was not delivered, so its callers must test the
  // pointer.
  EXPECT_EQ(Status().GetVideoRewardItem(1).m_WatchedCnt, 0);
  Status().WatchedVideo(1);
  Status().WatchedVideo(1);
  EXPECT_EQ(Status().GetVideoRewardItem(1).m_WatchedCnt, 2);
  EXPECT_EQ(PlayerComData::VideoAllWatchedCnt(), 2);
  auto incentive = [](int32_t type, int32_t watched) {
    return wire::CCIncentiveRewardItem::CreateBuilder()
        .SetType(type)
        .SetWatchedCnt(watched)
        .Build();
  };
  // The total runs over all kinds delivered: 2 + 3 = 5.
  Status().UpdateIncentiveRewardItem({incentive(0, 2), incentive(2, 3)});
  EXPECT_EQ(PlayerComData::VideoIncentiveAllWatchedCnt(), 5);
  EXPECT_NE(Status().GetIncentiveRewardItem(2), nullptr);
  EXPECT_EQ(Status().GetIncentiveRewardItem(1), nullptr);
}

TEST_F(PlayerRecordsTest, TheInteractionStateFillsTheStageFromTheProgress) {
  InteractData& interact = GameData::Instance().InteractData();
  EXPECT_EQ(interact.CurrentStageId(), 1);
  interact.SetCurrentStageId(7);
  // The reset keeps the chosen stage 7 and does not fall back to the initial 1.
  interact.ResetState();
  EXPECT_EQ(interact.CurrentStageId(), 7);
  // Setting the network mode does not make the getter return it: it still answers offline mode
  // here.
  interact.SetEnterGameMode(State::EnterGameMode::NetworkMode);
  EXPECT_EQ(interact.EnterGameMode(), State::EnterGameMode::OfflineMode);
  interact.SetMatch_GameMode(State::GameMode::Single);
  interact.SetMatch_ArenalId(2);
  EXPECT_EQ(interact.Match_ArenaTier(), 3);
  const int64_t now = TimeUtil::CurrentTimeMills_Server();
  // 604800000 ms are seven days. One millisecond less than that still shows the effect, exactly
  // seven days no longer does, so the limit itself is excluded.
  EXPECT_TRUE(interact.IsShowPayingEffect(now - 604800000 + 1));
  EXPECT_FALSE(interact.IsShowPayingEffect(now - 604800000));
  UserItem::UserWeaponItem& edited = interact.m_SelectedWeaponItem();
  // The addresses are compared to show that both calls return the same object. Edits made through
  // the reference are therefore kept.
  EXPECT_EQ(&edited, &interact.m_SelectedWeaponItem());
}

}  // namespace
}  // namespace brisvane
