/*
 * Tests how a seed's text becomes a Seed: its name, what it shows, and its updates in the order
 * they are written. One test loads the files of the seed folder; the others parse short texts in
 * place and take updates out by index with std::get, which throws if a record was read as another
 * type, so the kind of record is checked along with its values. The last test feeds in broken
 * texts and checks the SeedError messages.
 */
#include "seeds.h"

#include <gtest/gtest.h>

#include <string>

namespace brisvane::drive {
namespace {

// Every seed in the folder reads whole, each record decoded by the game's own codec, so a broken
// set fails here rather than in the middle of a gallery script.
TEST(SeedsTest, EverySeedFileLoads) {
  const auto files = SeedFiles(SeedFolder());
  // Without this an empty or misplaced folder would pass, as the loop below would have nothing to
  // check.
  ASSERT_FALSE(files.empty()) << "no seed under " << SeedFolder();
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    // Caught inside the loop, so one broken seed is reported with its reason and the files after
    // it are still read.
    try {
      const Seed seed = LoadSeed(file);
      EXPECT_EQ(seed.name, file.stem().string());
      EXPECT_FALSE(seed.shows.empty());
    } catch (const SeedError& bad) {
      ADD_FAILURE() << bad.what();
    }
  }
}

TEST(SeedsTest, ARecordReadsAsTheServerWouldSendIt) {
  const Seed seed = ParseSeed("t", R"(shows: "x"
    update { base_data { coin: 12 gem: 3 } }
    update { promotions { items { id: 3004 end_time: 5000 } } }
    update {
      match_end {
        arena_id: 7001 game_mode: "Timing"
        room_status { p2_data { score_list: [9, 10] extra_shoot_dis: 5.1 } }
        game_result { state: 2 }
      }
    })");
  ASSERT_EQ(seed.updates.size(), 3u);
  const auto& base = std::get<wire::CCBaseData>(seed.updates[0]);
  EXPECT_EQ(base.Coin(), 12);
  // A field the text leaves out has to read as absent, not as present with an empty value.
  EXPECT_FALSE(base.HasName());
  EXPECT_EQ(std::get<PromotionsUpdate>(seed.updates[1]).items.at(0).EndTime(), 5000);
  const auto& end = std::get<MatchEnd>(seed.updates[2]);
  // The mode is written as a name in the text and arrives as the enum value; a name that matches
  // none is refused, as the last test shows.
  EXPECT_EQ(end.mode, State::GameMode::Timing);
  EXPECT_EQ(end.room.P2Data().ScoreListList(), (std::vector<int32_t>{9, 10}));
  // The literal needs its f: 5.1 has no exact binary form, so the float nearest to it differs from
  // the double and would not compare equal.
  EXPECT_EQ(end.room.P2Data().ExtraShootDis(), 5.1f);
  EXPECT_FALSE(end.result.HasAuthorId());
}

// The records of the seed's own schema (a crate's slots and statuses, an opened crate, a
// leaderboard, a rematch, a wait) each land in their own field, and large and negative numbers keep
// their value.
TEST(SeedsTest, TheSeedsOwnRecordsKeepTheirFields) {
  const Seed seed = ParseSeed("t", R"(shows: "x"
    update {
      crates {
        time_boxes { id: 1003 ot: -17997000 }
        time_boxes { id: 1005 }
        acc_win { progress: 12 }
        free_supply { own_cnt: 3 }
        info_mode: "Rank"
        world_rank: 5000000000
        common_crate: 1008
      }
    }
    update { opened_crate { crate { id: 1007 } rewards { item { num: 500 } } rewards { } } }
    update { leaderboard { response { end_time: 184500000 } } }
    update { rematch_offer { arena_id: -7001 } }
    update { wait_response: 32 }
    update { rewards { items { item { num: 20 } } } })");
  ASSERT_EQ(seed.updates.size(), 6u);
  const auto& crates = std::get<CratesUpdate>(seed.updates[0]);
  ASSERT_EQ(crates.boxes.size(), 2u);
  // Negative numbers must come through with their sign, here and in the arena id of the rematch
  // below.
  EXPECT_EQ(crates.boxes[0].Ot(), -17997000);
  EXPECT_EQ(crates.boxes[1].Id(), 1005);
  EXPECT_EQ(crates.accWin.value().Progress(), 12);
  EXPECT_EQ(crates.freeSupply.value().OwnCnt(), 3);
  EXPECT_EQ(crates.infoMode, "Rank");
  // Five thousand million is past the 2147483647 that 32 bits hold, so a narrower field anywhere
  // on the way would change it.
  EXPECT_EQ(crates.worldRank, 5000000000);
  EXPECT_EQ(crates.commonCrate, 1008);
  const auto& opened = std::get<OpenedCrate>(seed.updates[1]);
  EXPECT_EQ(opened.crate.Id(), 1007);
  // The second rewards block is empty but still makes an entry, so the count is two and the order
  // is that of the text.
  ASSERT_EQ(opened.response.RitemsList().size(), 2u);
  EXPECT_EQ(opened.response.RitemsList()[0].Item().Num(), 500);
  EXPECT_EQ(std::get<LeaderboardUpdate>(seed.updates[2]).response.EndTime(), 184500000);
  EXPECT_EQ(std::get<RematchOffer>(seed.updates[3]).arenaId, -7001);
  EXPECT_EQ(std::get<WaitResponse>(seed.updates[4]).msgId, 32);
  EXPECT_EQ(std::get<RewardsUpdate>(seed.updates[5]).items.at(0).Item().Num(), 20);
  // A crates record that leaves its statuses out sets none.
  const Seed bareSeed = ParseSeed("t", R"(shows: "x" update { crates { time_boxes { } } })");
  const auto& bare = std::get<CratesUpdate>(bareSeed.updates.at(0));
  EXPECT_FALSE(bare.accWin || bare.freeSupply || bare.infoMode || bare.worldRank ||
               bare.commonCrate);
}

TEST(SeedsTest, ABadSeedIsRefusedWithItsReason) {
  struct Case {
    const char* text;
    const char* reason;
  } const cases[] = {
      {R"(update { base_data { coin: 1 } })", "shows"},
      {R"(shows: "x" update { base_data { coins: 1 } })", "line 1"},
      {"shows: \"x\"\nupdate { base_data { coin: \"many\" } }", "line 2"},
      {R"(shows: "x" update { base_data { coin: 1 })", "line 1"},
      {R"(shows: "x")", "no update"},
      {R"(shows: "x" update { })", "update 1: an update holds no record"},
      {R"(shows: "x" update { crates { info_mode: "Wide" } })",
       "update 1: \"Wide\" is no crate dialog mode"},
      {R"(shows: "x" update { match_found { wind_dir { x: 1 } } })", "wind_dir.y"},
      {R"(shows: "x" update { match_end { arena_id: 1 game_mode: "Duel"
           room_status { } game_result { } } })",
       "\"Duel\" is no game mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseSeed("bad.txtpb", c.text);
      // Getting past the parse means the bad text was accepted, which fails the case.
      ADD_FAILURE() << "read";
    } catch (const SeedError& bad) {
      EXPECT_NE(std::string(bad.what()).find(c.reason), std::string::npos) << bad.what();
      // Searching backwards from position 0 can only match at the very start, so this checks that
      // the message begins with the name given to ParseSeed.
      EXPECT_EQ(std::string(bad.what()).rfind("bad.txtpb: ", 0), 0u) << bad.what();
    }
  }
}

}  // namespace
}  // namespace brisvane::drive
