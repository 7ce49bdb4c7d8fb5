// The leaderboard, its rows, the leagues and the season's award in the lobby, offline: the
// leaderboard's answer is handed to the game as the dispatch would hand it.
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/league/card_league_info.h"
#include "game/cards/league/ladder_info.h"
#include "game/config/assets/texture_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/player_com_data.h"
#include "game/model/records/leaderboard_records.h"
#include "game/panels/player/profile_fixture.h"
#include "game/panels/player/ui_player_info.h"
#include "game/panels/rank/ui_rank.h"
#include "game/panels/rank/ui_rank_award.h"
#include "game/panels/rank/ui_rank_league.h"
#include "game/ui/my_wrap_content.h"

namespace brisvane::testing {
namespace {

// Drives the leaderboard, the league list and the season award as real panels, and also sets
// single cells and rows directly to check how they look. AnswerLeaderboard plays the server: it
// hands NetData the names from the top, the player's rank and the season's end, and the panels
// read the result. Ranks are counted from zero there, with -1 for none, and shown from one. The
// counters in net tell how often the game asked for rows, claimed a reward or reported a result as
// shown. League looks up a league's row by id in the loaded table.
const WorldLdbdRewardCfgItem* League(int32_t id) {
  return (*GameData::Instance().ConfigFileMgr().WorldLdbdRewardCfg())[id].Get();
}

TEST_F(ProfileTest, ALeagueReadsItsRanksFromOne) {
  struct Case {
    int64_t min, max;
    const char* text;
  };
  // The table counts ranks from zero, so both ends gain one: 1 to 9 reads "No.2~10". Equal ends
  // give a single number, and a maximum of -1 means no upper end, so 100 reads "No.101+".
  for (const Case& c : {Case{0, 0, "No.1"}, Case{1, 9, "No.2~10"}, Case{100, -1, "No.101+"}})
    EXPECT_EQ(CardLeagueInfo::RankRangeText(c.min, c.max), c.text) << c.min;
}

TEST_F(ProfileTest, TheLeagueCellsAreMadeOnceAndARowForALeagueWithoutACrateDropsTheCrate) {
  UIRankLeague* leagues = Open<UIRankLeague>(UIPanelType::UIRankLeague);
  ASSERT_NE(leagues, nullptr);
  Close(UIPanelType::UIRankLeague);
  // The second opening is the point of the test: cells made again on each opening would leave
  // twelve instead of six.
  leagues = Open<UIRankLeague>(UIPanelType::UIRankLeague);
  ASSERT_NE(leagues, nullptr);
  leagues->FadeIn();
  RL_League& list = leagues->League();
  EXPECT_EQ(list.Leagues().size(), 6u);
  // The grid's children are counted besides the list, since cells left behind in the scene would
  // not show up in the list.
  EXPECT_EQ(Under(list, "Scroll View/Grid").ChildCount(), 6);
  CardLeagueInfo& card = *list.Leagues()[0];
  card.SetLeagueInfo(League(1));
  ASSERT_NE(card.Crate(), nullptr);
  EXPECT_EQ(card.Crate()->m_Id, 1309);
  EXPECT_TRUE(Under(card, "Container/BtnCrate").ActiveSelf());
  // The same cell recycled for a league that awards gems shows no crate, and shows none on a tap.
  card.SetLeagueInfo(League(4));
  EXPECT_EQ(card.Crate(), nullptr);
  EXPECT_FALSE(Under(card, "Container/BtnCrate").ActiveSelf());
}

TEST_F(ProfileTest, APlayersLeagueIsLit) {
  // Handed over before the panel opens, so the player's rank is known when the cells are coloured.
  AnswerLeaderboard({"a", "b"}, 22);
  UIRankLeague* leagues = Open<UIRankLeague>(UIPanelType::UIRankLeague);
  ASSERT_NE(leagues, nullptr);
  CardLeagueInfo& card = *leagues->League().Leagues()[0];
  UISprite& bg = *Under(card, "Container").GetComponent<UISprite>();
  // Rank 22 falls in league 5 of the table and not in league 4.
  card.SetLeagueInfo(League(5));
  EXPECT_EQ(bg.GetColor(), CardLeagueInfo::colSelf);
  // The same cell is set again after being lit, so the plain colour has to be put back and not
  // just left alone.
  card.SetLeagueInfo(League(4));
  EXPECT_EQ(bg.GetColor(), CardLeagueInfo::colCom);
}

TEST_F(ProfileTest, ARowShowsItsRankAsAMedalOrANumberAndANameAsItStands) {
  UIRank* rank = Open<UIRank>(UIPanelType::UIRank);
  ASSERT_NE(rank, nullptr);
  // Rows exist before the leaderboard has answered, so one can be filled by hand here.
  LadderInfo& row = *rank->Rows()[0];
  struct Case {
    int32_t rank;
    const char* medal;  // empty: the number
    const char* label;
  };
  for (const Case& c :
       {Case{0, "NO_1", ""}, Case{2, "NO_3", ""}, Case{3, "", "4"}, Case{-1, "", "No Ranking"}}) {
    // One row goes through all the cases in turn, as in a scrolling list. Going from rank 2 to
    // rank 3 must therefore hide the medal and bring the number back.
    row.SetLadderInfo("[00ff00]Green", 10, c.rank, 0);
    UISprite& medal = *Under(row, "Ladder/RankIcon").GetComponent<UISprite>();
    UILabel& label = *Under(row, "Ladder/Rank").GetComponent<UILabel>();
    EXPECT_EQ(medal.GetNode().ActiveSelf(), *c.medal != 0) << c.rank;
    EXPECT_EQ(label.GetNode().ActiveSelf(), *c.medal == 0) << c.rank;
    // Medals are named from one: rank 0 takes "NO_1" and rank 2 "NO_3", while rank 3 is the first
    // shown as a number.
    if (*c.medal != 0) EXPECT_EQ(medal.SpriteName(), c.medal) << c.rank;
    if (*c.medal == 0) EXPECT_EQ(label.Text(), c.label) << c.rank;
  }
  UILabel& name = *Under(row, "Ladder/ID").GetComponent<UILabel>();
  EXPECT_EQ(name.Text(), "[00ff00]Green");
  EXPECT_EQ(name.Layout().lines.at(0), U"[00ff00]Green");
}

TEST_F(ProfileTest, TheLeaderboardWaitsForFreshRowsThenBindsThemAndTheOwnRowIsLit) {
  GameData::Instance().PlayerData().BaseItem().m_Name = "Marlowe";
  // The fixture sets the id on BaseItem alone; the account's id is set here to the same player,
  // who is "self" in the answer below.
  GameData::Instance().PlayerData().Account().m_Id = "1000042";
  UIRank* rank = Open<UIRank>(UIPanelType::UIRank);
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(net.leaderboard, 1);
  EXPECT_TRUE(rank->Waiting());
  // "self" stands second in the list, which agrees with the player's rank 1 counted from zero, and
  // gets the id "1000042"; the others get "p-" and their name.
  AnswerLeaderboard({"a", "self", "c"}, 1);
  Frames(2);
  EXPECT_FALSE(rank->Waiting());
  EXPECT_EQ(rank->List()->maxIndex, 3);
  const auto& rows = rank->Rows();
  // The nine rows are a fixed stock that the list reuses, so their number does not follow the
  // three entries.
  ASSERT_EQ(rows.size(), 9u);
  ASSERT_NE(rows[1]->Entry(), nullptr);
  EXPECT_EQ(rows[1]->Entry()->m_Id, "1000042");
  // A row past the last entry holds null, so code that goes through the rows has to check Entry()
  // first.
  EXPECT_EQ(rows[3]->Entry(), nullptr);
  // The player's own row carries the current name, whatever the list says, and is lit.
  GameData::Instance().PlayerData().BaseItem().m_Name = "Renamed";
  // Binding the same entry again is what brings in the new name; the entry itself still says
  // "self".
  rows[1]->SetLadderInfo(rows[1]->Entry());
  EXPECT_EQ(Under(*rows[1], "Ladder/ID").GetComponent<UILabel>()->Text(), "Renamed");
  EXPECT_EQ(rows[1]->GetComponent<UISprite>()->GetColor(), LadderInfo::colorSelf);
  EXPECT_EQ(rows[0]->GetComponent<UISprite>()->GetColor(), Color::White());
  EXPECT_FALSE(Under(*rank, "RankAward/AwardNull").ActiveSelf());
  // A tap on another player's row opens that player's information.
  rows[0]->OnClickLadderInfo();
  Frames(30);
  EXPECT_EQ(GameData::Instance().InteractData().PlayerInfoTargetId(), "p-a");
  EXPECT_NE(Shown<UIPlayerInfo>(), nullptr);
}

TEST_F(ProfileTest, TheSeasonsEndSendsTheScreenBackToWaitingAndAsksOnce) {
  UIRank* rank = Open<UIRank>(UIPanelType::UIRank);
  ASSERT_NE(rank, nullptr);
  // The season ends three seconds from now on the server's clock, and -1 leaves the player without
  // a rank.
  AnswerLeaderboard({"a"}, -1, 3'000);
  Frames(2);
  EXPECT_FALSE(rank->Waiting());
  EXPECT_TRUE(Under(*rank, "RankAward/AwardNull").ActiveSelf());
  // Opening the panel has already asked, so the test compares with the count at this point rather
  // than with a fixed number.
  const int asked = net.leaderboard;
  Advance(3);
  // Several frames pass after the end, so a screen that asked on every frame would show up as more
  // than one further request.
  Frames(5);
  EXPECT_TRUE(rank->Waiting());
  EXPECT_EQ(net.leaderboard, asked + 1);
}

TEST_F(ProfileTest, TheJumpToThePlayersRowStopsAtTheTop) {
  struct Case {
    int index, top;
  };
  // The view starts three rows above the player's: 10 gives 7 and 3 gives 0. For 2 and 1 the
  // difference would be negative, so it stops at 0.
  for (const Case& c : {Case{10, 7}, Case{3, 0}, Case{2, 0}, Case{1, 0}})
    EXPECT_EQ(UIRank::JumpRow(c.index), c.top) << c.index;
}

TEST_F(ProfileTest, AnUnrankedSeasonAwardEncouragesAndClaimsNothing) {
  // The rank is set before the panel opens, since the panel chooses between the crate and the
  // encouragement when it is shown.
  GameData::Instance().PlayerComData().LWWorldState().m_Rank = -1;
  UIRankAward* award = Open<UIRankAward>(UIPanelType::UIRankAward);
  ASSERT_NE(award, nullptr);
  EXPECT_TRUE(Under(*award, "Cell 2/AwardNull").ActiveSelf());
  EXPECT_FALSE(Under(*award, "Cell 2/AwardCrate").ActiveSelf());
  award->OnCheckClick();
  EXPECT_EQ(net.leaderboardReward, 0);
  // Without a reward the result is still reported as shown; the two requests are independent.
  EXPECT_EQ(net.leaderboardShown, 1);
}

TEST_F(ProfileTest, ARankedSeasonAwardClaimsItsCrateAndSaysTheResultWasShown) {
  GameData::Instance().PlayerComData().LWWorldState().m_Rank = 1;
  UIRankAward* award = Open<UIRankAward>(UIPanelType::UIRankAward);
  ASSERT_NE(award, nullptr);
  EXPECT_TRUE(Under(*award, "Cell 2/AwardCrate").ActiveSelf());
  // The expected sprite is looked up through the crate table and its icon id, so new art does not
  // break the test as long as this rank still leads to crate 1308.
  EXPECT_EQ(Under(*award, "AwardCrate/Crate").GetComponent<UISprite>()->SpriteName(),
            TextureUtil::GetTextureName(
                (*GameData::Instance().ConfigFileMgr().BoxCfg())[1308]->m_IconId));
  award->OnCheckClick();
  // One tap sends both requests, the claim and the report, once each.
  EXPECT_EQ(net.leaderboardReward, 1);
  EXPECT_EQ(net.leaderboardShown, 1);
}

}  // namespace
}  // namespace brisvane::testing
