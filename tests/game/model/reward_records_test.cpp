// The crate slot's time left, instant-open price and expiring state; offers and their prices;
// promotion order; rewards judged by their replacement.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/model/model_fixture.h"
#include "game/model/records/crate_records.h"
#include "game/model/records/offer_records.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using UserItem::PromotionItem;
using UserItem::StoreSpecialOfferItem;
using UserItem::TimeBoxItem;

// The slot times count from kStartMills, so the age passed to Slot decides how much of the unlock
// is left.
class RewardRecordTest : public ModelTest {
 protected:
  void SetUp() override {
    // Crate 1001 unlocks in ten minutes and costs 60 gems to open at once; crate 1002 in no time.
    Table("VsBoxCfg.csv", "m_Id,m_Quality,m_OpenTime,m_ImmediatelyOpenCost",
          {"1001,2,600000,0#1#60", "1002,1,0,0#1#40"});
    // A price is written as type, id and number joined by "#": 0#1#20 is read as ComItem(0, 1,
    // 20).
    Table("StoreSpecialOfferCfg.csv", "m_Id,m_Goods,m_Prices", {"3001,0#0#500,0#1#20"});
    // The pack with the lower id has the higher trigger, so sorting by trigger cannot be mistaken
    // for sorting by id.
    Table("TriggerGiftPkgCfg.csv", "m_Id,m_Type", {"2001,4", "2002,1"});
    Table("ComPmtGiftPkgCfg.csv", "m_Id,m_Type", {"2101,0"});
    Table("FestPmtGiftPkgCfg.csv", "m_Id,m_Type", {"2201,0"});
    LoadTables();
  }
  // A slot of crate 1001 whose unlock began `ago` ms before now.
  TimeBoxItem Slot(int32_t state, int64_t ago, int32_t box = 1001) {
    // A larger `ago` moves the start further into the past: 510000 of the 600000 ms leaves 90000.
    return TimeBoxItem(Decoded(wire::CCTimeBoxItem::CreateBuilder()
                                   .SetType(100)
                                   .SetId(box)
                                   .SetOt(kStartMills - ago)
                                   .SetState(state)
                                   .SetLocId(2)
                                   .Build()));
  }
};

TEST_F(RewardRecordTest, TheInstantOpenPriceFollowsTheWholeMinutesLeft) {
  // The price is the full price times the minutes left, rounded up, over the total minutes. With
  // 90 s left that is 60 * 2 / 10 = 12, and with 1 ms left 60 * 1 / 10 = 6. Only a running slot
  // (2) or a locked one (1) costs anything.
  struct Case {
    int32_t state;
    int64_t ago;
    int32_t cost;
  } cases[] = {
      {2, 510000, 12},  // 90 s left: two minutes of ten
      {2, 599999, 6},   // 1 ms left still counts a whole minute
      {2, 0, 60},       // nothing elapsed
      {2, 700000, 0},   // over: never negative
      {1, 0, 60},       // locked: the full price
      {0, 0, 0},       {3, 0, 0}, {100, 0, 0},
  };
  for (const Case& c : cases) {
    TimeBoxItem slot = Slot(c.state, c.ago);
    EXPECT_EQ(slot.m_ImmediatelyOpenCost(), c.cost) << c.state << " " << c.ago;
  }
  EXPECT_EQ(Slot(2, 510000).m_RemindTime(), 90000);
  // The table's price for this crate is 40, but with no time to wait there is nothing to pay for.
  EXPECT_EQ(Slot(2, 0, 1002).m_ImmediatelyOpenCost(), 0) << "a crate that unlocks in no time";
}

TEST_F(RewardRecordTest, AnExpiredUnlockTurnsReadyWhenReadAndStaysSo) {
  // Exactly the whole unlock time has passed. Zero milliseconds left already counts as over.
  TimeBoxItem slot = Slot(2, 600000);
  EXPECT_EQ(slot.m_StateLoc(), 100);
  // Reading the state has a side effect: it writes 100 into the stored field and does not merely
  // return it.
  EXPECT_EQ(slot.m_State, 100);
  // The start now lies at the present moment, which would leave the full ten minutes, but the
  // stored 100 is not turned back to 2.
  slot.m_OpenTime = kStartMills;  // as if the clock went back
  EXPECT_EQ(slot.m_StateLoc(), 100);
  TimeBoxItem running = Slot(2, 1000);
  EXPECT_EQ(running.m_StateLoc(), 2);
}

TEST_F(RewardRecordTest, ASlotMessageChangesOnlyWhatItCarries) {
  TimeBoxItem slot = Slot(1, 0);
  // Only the state is set in this message. The absent fields must not overwrite the slot with
  // defaults, and the crate's table row stays attached.
  slot.UpdateData(Decoded(wire::CCTimeBoxItem::CreateBuilder().SetState(2).Build()));
  EXPECT_EQ(slot.m_Type, 100);
  EXPECT_EQ(slot.m_Id, 1001);
  EXPECT_EQ(slot.m_OpenTime, kStartMills);
  EXPECT_EQ(slot.m_LocId, 2);
  EXPECT_EQ(slot.m_State, 2);
  ASSERT_TRUE(slot.m_BoxInfo);
  EXPECT_EQ(slot.m_BoxInfo->m_OpenTime, 600000);

  // Without a table row there is no crate information. The price of this locked slot is then 0,
  // where a known crate would cost its full price.
  TimeBoxItem unknown = Slot(1, 0, 4242);
  EXPECT_FALSE(unknown.m_BoxInfo);
  EXPECT_TRUE(log_.Has("BoxCfg Id 4242 Non-Existent"));
  EXPECT_EQ(unknown.m_ImmediatelyOpenCost(), 0);
}

TEST_F(RewardRecordTest, AnOfferWithoutAPriceTakesTheTablesAndOtherwiseTheFirst) {
  auto goods = wire::CCItem::CreateBuilder().SetType(0).SetId(0).SetNum(500).Build();
  auto gems = [](int64_t n) {
    return wire::CCItem::CreateBuilder().SetType(0).SetId(1).SetNum(n).Build();
  };
  // The goods are copied with the id changed to 3001, the row of the offer table. As no price is
  // sent, the 20 comes from that row, and the quality reads 1 when none is given.
  StoreSpecialOfferItem fromTable(
      Decoded(wire::CCStoreSpecialOfferState::CreateBuilder()
                  .SetItem(wire::CCItem::CreateBuilder(goods).SetId(3001))
                  .SetBuyCnt(1)
                  .Build()));
  ASSERT_TRUE(fromTable.m_PricesItem);
  EXPECT_EQ(*fromTable.m_PricesItem, ComItem(0, 1, 20));
  EXPECT_EQ(fromTable.m_Quality, 1);
  EXPECT_EQ(fromTable.m_BuyCount, 1);

  StoreSpecialOfferItem priced(Decoded(wire::CCStoreSpecialOfferState::CreateBuilder()
                                           .SetItem(goods)
                                           .AddPrices(gems(7))
                                           .AddPrices(gems(9))
                                           .SetQuality(3)
                                           .Build()));
  // Two prices are sent and only the first counts: 7 is taken, 9 is ignored.
  EXPECT_EQ(*priced.m_PricesItem, ComItem(0, 1, 7));
  EXPECT_EQ(priced.m_Quality, 3);

  // With no goods there is also no id to look a price up by, so both members stay null and an
  // error is logged.
  StoreSpecialOfferItem bare(Decoded(wire::CCStoreSpecialOfferState::CreateBuilder().Build()));
  EXPECT_FALSE(bare.m_ComItem);
  EXPECT_FALSE(bare.m_PricesItem);
  EXPECT_THAT(log_.Errors(),
              ::testing::Contains(::testing::StartsWith("CCStoreSpecialOfferState error!!! ")));
}

TEST_F(RewardRecordTest, PromotionsSortFestivalFirstThenByKindThenByTrigger) {
  // Pack 9999 has no row in the trigger table, so its trigger is unknown. It still belongs to kind
  // 150 and so stays ahead of 2101, which is of kind 151.
  std::vector<PromotionItem> list = {PromotionItem(151, 2101, 0, 0), PromotionItem(150, 2001, 0, 0),
                                     PromotionItem(152, 2201, 0, 0), PromotionItem(150, 2002, 0, 0),
                                     PromotionItem(150, 9999, 0, 0)};
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return PromotionItem::Compare(a, b) < 0; });
  std::vector<int32_t> ids;
  for (const PromotionItem& p : list) ids.push_back(p.m_Id);
  EXPECT_THAT(ids, ::testing::ElementsAre(2201, 2002, 2001, 9999, 2101))
      << "trigger 1 before trigger 4; a pack without its row goes last of its kind";
  EXPECT_EQ(PromotionItem::Compare(list[1], list[1]), 0);
}

}  // namespace
}  // namespace brisvane::testing
