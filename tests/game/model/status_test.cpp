// The leaderboard ladder, missions and the mailbox and promotions of the player's server status,
// fed with decoded server messages.
#include <gmock/gmock.h>

#include "game/model/model_fixture.h"
#include "game/model/status/player_com_mail.h"
#include "game/model/status/player_com_ranks.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using UserItem::WorldLeaderboardItem;

// The id doubles as the name, so a row can be recognised by either.
wire::CCWorldLeaderboardItem Row(const std::string& id, int64_t score) {
  return wire::CCWorldLeaderboardItem::CreateBuilder()
      .SetId(id)
      .SetName(id)
      .SetScore(score)
      .Build();
}

// The ladder and the mailbox are members and start empty in each test, while the player's index in
// the ladder is static and outlives them.
class StatusTest : public ModelTest {
 protected:
  const PlayerComRanks::Self self_{"me", "me", "Me", 0};
  // A page of `world` top rows with the player at worldRank and the neighbour counts given.
  wire::CCGetLeaderboardResponse Page(int world, int64_t worldRank, int before, int after) {
    // Scores fall from 1000 by one per row, and the neighbours get 50 and 10, so the rows arrive
    // in ladder order. The builders send no rank: the ladder has to work it out.
    auto page = wire::CCGetLeaderboardResponse::CreateBuilder().SetSelfWorldRank(worldRank);
    for (int i = 0; i < world; ++i) page.AddWorldItems(Row("w" + std::to_string(i), 1000 - i));
    for (int i = 0; i < before; ++i) page.AddSelfBeforeItems(Row("b" + std::to_string(i), 50));
    for (int i = 0; i < after; ++i) page.AddSelfAfterItems(Row("a" + std::to_string(i), 10));
    return Decoded(page.Build());
  }
  // Gap markers are turned into -9, so one list of numbers shows both the ranks and where the gaps
  // stand.
  std::vector<int32_t> Ranks() {
    std::vector<int32_t> ranks;
    for (const auto& row : ranks_.WorldLeaderboardItems())
      ranks.push_back(row.m_MissingData ? -9 : row.m_Rank);
    return ranks;
  }
  PlayerComRanks ranks_;
  PlayerComMail mail_;
};

TEST_F(StatusTest, TheLadderAppendsTheNeighboursWithGapMarkers) {
  // The top rows take ranks 0 to 49. The player is at 60 with two neighbours before and one after,
  // which gives 58 to 61 between two markers. The first marker has index 50, so the player lands
  // on index 53.
  ranks_.UpdateLeaderboard(Page(50, 60, 2, 1), self_);
  std::vector<int32_t> expected;
  for (int i = 0; i < 50; ++i) expected.push_back(i);
  for (int rank : {-9, 58, 59, 60, 61, -9}) expected.push_back(rank);
  EXPECT_THAT(Ranks(), ElementsAreArray(expected));
  EXPECT_EQ(WorldLeaderboardItem::PalyerLocalIndex, 53);

  // Rank 10 lies within the 50 top rows, so nothing is appended. The index must go back to -1, or
  // the 53 from the first page would remain.
  ranks_.UpdateLeaderboard(Page(50, 10, 0, 0), self_);
  EXPECT_EQ(ranks_.WorldLeaderboardItems().size(), 50u)
      << "a player among the top rows is not added";
  EXPECT_EQ(WorldLeaderboardItem::PalyerLocalIndex, -1);
}

TEST_F(StatusTest, NeighboursWithoutTopRowsFinishTheLadder) {
  // With no top rows there is no gap to mark in front. The player's rank 7 gives the neighbours 6
  // and 8, and only the closing marker follows.
  ranks_.UpdateLeaderboard(Page(0, 7, 1, 1), self_);
  EXPECT_THAT(Ranks(), ElementsAre(6, 7, 8, -9));
  EXPECT_EQ(WorldLeaderboardItem::PalyerLocalIndex, 1);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(StatusTest, ClaimedMissionsMoveToTheEnd) {
  auto push = [&](std::initializer_list<int32_t> ids) {
    auto message = wire::CCGetAchStatusResponse::CreateBuilder();
    for (int32_t id : ids) {
      message.AddAchStates(wire::CCAchState::CreateBuilder().SetId(id).SetState(3));
    }
    ranks_.UpdateGetAchStatusResponse(Decoded(message.Build()));
  };
  push({3, 7, 9});
  ranks_.AchStateSort();
  EXPECT_THAT(*ranks_.AchIdStates(), ElementsAre(3, 7, 9));
  // The second argument names the mission that follows the claimed one. 8 takes the place of 7,
  // and 7 moves to the end.
  ranks_.SetAchReward(7, 8);
  EXPECT_THAT(*ranks_.AchIdStates(), ElementsAre(3, 8, 9, 7));
  ranks_.AchStateSort();
  // -1 names no successor, so 7 just goes last. By now 8 has left the list: no message ever
  // delivered a state for it.
  ranks_.SetAchReward(7, -1);
  EXPECT_THAT(*ranks_.AchIdStates(), ElementsAre(3, 9, 7));
}

TEST_F(StatusTest, APushedMissionIsWorthOneToastByHowFarItMoved) {
  // Both missions have target 10, so half of the way is 5.
  Table("AchCfg.csv", "m_Id,m_Target", {"1,10", "2,10"});
  LoadTables();
  auto state = [](int32_t id, int64_t progress, bool completed) {
    return wire::CCAchState::CreateBuilder()
        .SetId(id)
        .SetProgress(progress)
        .SetCompleted(completed)
        .SetState(3)
        .Build();
  };
  auto message = [&](std::initializer_list<wire::CCAchState> states) {
    auto builder = wire::CCGetAchStatusResponse::CreateBuilder().SetServerPush(true);
    for (const auto& s : states) builder.AddAchStates(s);
    return Decoded(builder.Build());
  };
  using Toast = PlayerComRanks::MissionToast;
  // Having no toast becomes -1, so one integer comparison covers both outcomes.
  auto kind = [&](const wire::CCGetAchStatusResponse& m) {
    auto choice = ranks_.ChooseMissionToast(m);
    return choice ? static_cast<int>(choice->kind) : -1;
  };
  EXPECT_EQ(kind(message({state(1, 0, false), state(9, 5, false)})), -1)
      << "unknown missions are skipped";
  // No state of mission 1 is held yet, so progress 6 counts as a first appearance and not as
  // passing the half.
  EXPECT_EQ(kind(message({state(1, 6, false)})), static_cast<int>(Toast::FirstAppear));
  // Choosing a toast compares the message with the held states, so those have to be put in place
  // first: mission 1 at 4 and mission 2 at 0.
  ranks_.UpdateGetAchStatusResponse(message({state(1, 4, false), state(2, 0, false)}));
  EXPECT_EQ(kind(message({state(1, 6, false)})), static_cast<int>(Toast::Complete_Half));
  // Going from 4 to 10 passes the half and the end at once, and the half is what gets announced.
  EXPECT_EQ(kind(message({state(1, 10, true)})), static_cast<int>(Toast::Complete_Half));
  // Mission 2 is held, but with progress 0, so its first progress counts as appearing even though
  // 6 is past the half.
  EXPECT_EQ(kind(message({state(2, 6, false)})), static_cast<int>(Toast::FirstAppear));
  ranks_.UpdateGetAchStatusResponse(message({state(1, 8, false)}));
  // From 8 the half is already behind. The completed flag decides here, since 9 is still below the
  // target of 10.
  EXPECT_EQ(kind(message({state(1, 9, true)})), static_cast<int>(Toast::Complete_All));
  // The held progress is still 8, not 9: choosing a toast does not store the message.
  EXPECT_EQ(ranks_.AchStates()->at(1).m_Progress, 8);
}

wire::CCExMailItem Mail(int64_t id, int32_t state) {
  return wire::CCExMailItem::CreateBuilder()
      .SetItem(wire::CCMailItem::CreateBuilder().SetMailId(id).SetState(state))
      .Build();
}

TEST_F(StatusTest, TheMailboxKeepsHeldMailsAndReadsOnce) {
  mail_.UpdateGetMailsResponse(Decoded(wire::CCGetMailsResponse::CreateBuilder()
                                           .AddExitems(Mail(5, 1))
                                           .AddExitems(Mail(3, 0))
                                           .Build()));
  // Mail 3 is absent from this second answer and is kept, 9 is added, and 5 is not overwritten.
  // Mails in state 0 come first, the higher id ahead, which gives 9, 3, then 5.
  mail_.UpdateGetMailsResponse(Decoded(wire::CCGetMailsResponse::CreateBuilder()
                                           .AddExitems(Mail(5, 0))
                                           .AddExitems(Mail(9, 0))
                                           .Build()));
  std::vector<int64_t> ids;
  for (const auto& m : mail_.ExMailItems()) ids.push_back(m->m_MailItem.m_MailId);
  EXPECT_THAT(ids, ElementsAre(9, 3, 5));
  EXPECT_EQ(mail_.GetExMailItem(5)->m_MailItem.m_State, 1) << "a held mail stays as it was";

  // The handle is shared, so the mail outlives its removal from the box and its flag can still be
  // examined below.
  auto three = mail_.GetExMailItem(3);
  // Reading succeeds only once per mail. The second attempt is logged and returns false, and a
  // null mail is refused as well.
  EXPECT_TRUE(mail_.ReadExMailItem(three.get()));
  EXPECT_FALSE(mail_.ReadExMailItem(three.get()));
  EXPECT_TRUE(log_.Has("ReadExMailItem False"));
  EXPECT_FALSE(mail_.ReadExMailItem(nullptr));

  EXPECT_TRUE(mail_.DeleteExMailItem(three));
  EXPECT_TRUE(three->isDeleteState);
  // The mail is no longer in the box, so deleting it a second time reports false.
  EXPECT_FALSE(mail_.DeleteExMailItem(three));
  EXPECT_EQ(mail_.ExMailItems().size(), 2u);
  EXPECT_EQ(mail_.GetExMailItem(3), nullptr);

  // Handle type 0 leaves mail 9 in state 0, while type 1 moves it to state 2.
  mail_.UpdateHandleMailsResponse(
      Decoded(wire::CCHandleMailsResponse::CreateBuilder().SetHandleType(0).AddMailIds(9).Build()));
  EXPECT_EQ(mail_.GetExMailItem(9)->m_MailItem.m_State, 0);
  mail_.UpdateHandleMailsResponse(
      Decoded(wire::CCHandleMailsResponse::CreateBuilder().SetHandleType(1).AddMailIds(9).Build()));
  EXPECT_EQ(mail_.GetExMailItem(9)->m_MailItem.m_State, 2);
}

class PromotionTest : public StatusTest {
 protected:
  void SetUp() override {
    // Pack 9 has the lower trigger, so it is listed before pack 5 despite its higher id.
    Table("TriggerGiftPkgCfg.csv", "m_Id,m_Type,m_ShowType", {"5,4,3", "9,1,3"});
    Table("ComPmtGiftPkgCfg.csv", "m_Id,m_Type,m_ShowType", {"12,0,1"});
    Table("FestPmtGiftPkgCfg.csv", "m_Id,m_Type,m_ShowType", {"20,0,2"});
    LoadTables();
  }
  static wire::CCPromotionItem Promotion(int32_t type, int32_t id, int32_t shown = 0) {
    return wire::CCPromotionItem::CreateBuilder()
        .SetType(type)
        .SetId(id)
        .SetClientShowCnt(shown)
        .Build();
  }
  std::vector<int32_t> Ids(const std::vector<PlayerComMail::Promotion>& list) {
    std::vector<int32_t> ids;
    for (const auto& p : list) ids.push_back(p->m_Id);
    return ids;
  }
};

TEST_F(PromotionTest, APushMergesAndAListReplaces) {
  // With false the list replaces what is held, with true it is merged. The push therefore adds 5
  // and renews 9 but keeps 12, and the last update, which leaves 12 out, drops it.
  mail_.UpdatePromotion({Decoded(Promotion(150, 9)), Decoded(Promotion(151, 12))}, false);
  mail_.UpdatePromotion({Decoded(Promotion(150, 5, 1)), Decoded(Promotion(150, 9, 1))}, true);
  EXPECT_THAT(Ids(mail_.PromotionItems()), ElementsAre(9, 5, 12));
  EXPECT_EQ(mail_.PromotionItems()[0]->m_ClientShowCnt, 1) << "the held promotion was overwritten";
  EXPECT_THAT(Ids(mail_.StorePromotionItems()), ElementsAre(9, 5))
      << "show type 1 is not in the store";
  mail_.UpdatePromotion({Decoded(Promotion(150, 5)), Decoded(Promotion(150, 9))}, false);
  EXPECT_THAT(Ids(mail_.PromotionItems()), ElementsAre(9, 5));
}

TEST_F(PromotionTest, GiftPacksPopUpOnceOrOnceADay) {
  mail_.UpdatePromotion(
      {Decoded(Promotion(150, 9, 1)), Decoded(Promotion(151, 12)), Decoded(Promotion(152, 20))},
      false);
  // Finding a pack does not mark it as shown, so two calls in a row return the same one. Pack 9
  // was already shown once and is passed over.
  ASSERT_NE(mail_.FindGiftPkgCanPop(false), nullptr);
  EXPECT_EQ(mail_.FindGiftPkgCanPop(false)->m_Id, 12)
      << "the festival pack shows only in the store";
  EXPECT_EQ(mail_.FindAddCoinPkgCanPop(), nullptr) << "pack 9 is triggered by a lost match";

  EXPECT_TRUE(mail_.CheckGiftPkgCanPop(12));
  // Records the present time for pack 12. From then on both the check and the search refuse it
  // until the clock has moved on by a day.
  mail_.SetGiftPkgShowTime(12);
  EXPECT_FALSE(mail_.CheckGiftPkgCanPop(12));
  EXPECT_EQ(mail_.FindGiftPkgCanPop(false), nullptr);
  AdvanceSeconds(24 * 3600);
  EXPECT_TRUE(mail_.CheckGiftPkgCanPop(12));
  // The time is kept in the store under "GiftPkgData" followed by the pack's id, so each pack has
  // its own record.
  Store::SetText("GiftPkgData12", "soon");
  EXPECT_TRUE(mail_.CheckGiftPkgCanPop(12)) << "a stored text that is no number counts as never";

  AdvanceSeconds(24 * 3600);
  EXPECT_NE(mail_.FindGiftPkgCanPop(false), nullptr);
  EXPECT_EQ(mail_.FindGiftPkgCanPop(true), nullptr) << "a pack already popped up during loading";
}

}  // namespace
}  // namespace brisvane::testing
