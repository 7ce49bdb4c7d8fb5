#include "seeds.h"

#include <vector>

#include "game/battle/play_scene_data.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/version_mgr.h"
#include "game/model/player_data.h"
#include "game/net/net_data.h"
#include "game/panels/loading/ui_wait_response.h"
#include "game/wire/login.wire.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::drive {
namespace {

void Wallet(NetData& net, int64_t coins, int64_t gems) {
  wire::CCBaseData base = wire::CCBaseData::CreateBuilder().SetCoin(coins).SetGem(gems).Build();
  net.UpdateBaseData(&base);
}

// A newer client, as the resource and version check reports it.
void Version(int32_t upgradeState, int64_t rewardGems) {
  auto version = wire::CCVersionInf::CreateBuilder();
  version.SetServerVersion("1.7.0").SetClientUpgradeState(upgradeState);
  if (rewardGems > 0)
    version.AddRewardItems(wire::CCItem::CreateBuilder().SetType(0).SetId(1).SetNum(rewardGems));
  Mgr::VersionMgr::Instance().Handle_VersionInf(version.Build());
}

// The first rifle at its first level with one card of the two its upgrade needs, and forty
// standard rounds.
void ArsenalStarted(NetData& net) {
  auto gun = wire::CCWeaponItem::CreateBuilder().SetId(1000).SetLv(0).SetNum(1).Build();
  auto rounds = wire::CCWeaponItem::CreateBuilder().SetId(5010).SetLv(0).SetNum(40).Build();
  wire::CCAssetData assets =
      wire::CCAssetData::CreateBuilder().AddGuns(gun).AddBullets(rounds).Build();
  net.UpdateAssertData(&assets);
}

// A well-stocked arsenal at arena tier 4: the first rifle at level 3 with the 12 cards of its
// next upgrade (its pop-over offers the upgrade, coins to pay it), a second at level 1 short of
// cards, the Vanguard S17 at its top level and the Falcon DS1 new and of a better quality (a red
// point); sights, a muzzle and plates owned; standard rounds, and special rounds at 0, 10 and 25.
// `levelled` has the first rifle one level up, as the server's answer to its upgrade would.
void ArsenalOwned(NetData& net, bool levelled) {
  Wallet(net, 128450, 3260);
  auto item = [](int32_t id, int32_t lv, int32_t num) {
    return wire::CCWeaponItem::CreateBuilder().SetId(id).SetLv(lv).SetNum(num).Build();
  };
  auto assets = wire::CCAssetData::CreateBuilder()
                    .AddGuns(levelled ? item(1000, 3, 2) : item(1000, 2, 12))
                    .AddGuns(item(1001, 0, 1))
                    .AddGuns(item(1003, 9, 40))
                    .AddGuns(item(1005, 0, 0))
                    .AddSights(item(4000, 1, 3))
                    .AddSights(item(4010, 0, 2))
                    .AddMuzzles(item(4600, 3, 20))
                    .AddSupportPlates(item(4200, 0, 0))
                    .AddHandles(item(4400, 0, 0))
                    .AddBullets(item(5010, 0, 40))
                    .AddBullets(item(5020, 0, 0))
                    .AddBullets(item(5030, 0, 10))
                    .AddBullets(item(5040, 0, 25))
                    .Build();
  net.UpdateAssertData(&assets);
  auto arena = wire::CCArenaStatus::CreateBuilder().SetTier(3);
  for (int32_t first : {7000, 8000})
    for (int32_t i = 0; i < 9; ++i)
      arena.AddStates(
          wire::CCArenaState::CreateBuilder().SetId(first + i).SetCup(0).SetUlck(i <= 3));
  const wire::CCArenaStatus built = arena.Build();
  net.UpdateArenaStatus(&built);
}

// Two arenas of each mode played: in Classic the first full of cups and the second part way, in
// Time Attack the first part way; the rest locked.
void ArenaProgress(NetData& net) {
  auto status = wire::CCArenaStatus::CreateBuilder().SetTier(1);
  for (int32_t first : {7000, 8000})
    for (int32_t i = 0; i < 9; ++i) {
      const int32_t cups = first == 7000 ? (i == 0 ? 200 : i == 1 ? 140 : 0) : (i == 0 ? 45 : 0);
      const bool open = first == 7000 ? i <= 1 : i == 0;
      status.AddStates(
          wire::CCArenaState::CreateBuilder().SetId(first + i).SetCup(cups).SetUlck(open));
    }
  const wire::CCArenaStatus built = status.Build();
  net.UpdateArenaStatus(&built);
}

// A promotion running, as the server lists them: the pack offered when coins are added, on sale
// for the next two days and already shown once, so that nothing pops it up over the screen.
void SaleRunning(NetData& net) {
  const int64_t now = TimeUtil::CurrentTimeMills_Server();
  constexpr int64_t kTwoDays = 2 * 24 * 3600 * 1000LL;
  const std::vector<wire::CCPromotionItem> items{wire::CCPromotionItem::CreateBuilder()
                                                     .SetType(150)
                                                     .SetId(3004)
                                                     .SetStartTime(now)
                                                     .SetEndTime(now + kTwoDays)
                                                     .SetClientShowCnt(1)
                                                     .Build()};
  net.UpdatePromotion(items, false);
}

// The player linked to a social account, whose picture the picture host has.
void SocialLinked(NetData& net) {
  wire::CCBaseData base = wire::CCBaseData::CreateBuilder().SetSocialId("fb_20260101").Build();
  net.UpdateBaseData(&base);
}

// A player's base data in a room; the player's own seat (own) carries the social account the
// player has linked.
wire::CCBaseData::Builder Base(const std::string& id, const std::string& name, bool own) {
  auto base = wire::CCBaseData::CreateBuilder().SetId(id).SetName(name);
  const UserItem::UserBaseItem& me = GameData::Instance().PlayerData().BaseItem();
  if (own && me.IsBindFackbook()) base.SetSocialId(me.m_SocialId);
  return base;
}

// The server's word that the search found an opponent: the room with the player and a rival.
void MatchFound(NetData&) {
  auto rival = wire::CCBaseData::CreateBuilder().SetId("48213").SetName("Mira Voss").SetCup(310);
  auto room = wire::CCRoomStatus::CreateBuilder()
                  .SetP1Data(wire::CCRoomUserData::CreateBuilder().SetBaseData(
                      Base("10001", "Offline_001", true)))
                  .SetP2Data(wire::CCRoomUserData::CreateBuilder().SetBaseData(rival))
                  .Build();
  auto data = std::make_shared<PlaySceneData>();
  GameData::Instance().playSceneData = data;
  data->OnGetRoomState(room);
  GameData::Instance().GameStateManager().SetG_euMatchState(State::MatchState::MatchComplete);
}

// The match's arena charges 100 coins to enter.
constexpr int32_t kMatchArena = 7001;

// An offer of a rematch from the opponent, open for 11 s, to a player with these coins.
void RematchOffer(NetData& net, int64_t coins) {
  Wallet(net, coins, 35);
  GameStateMgr& state = GameData::Instance().GameStateManager();
  state.SetArenaId(kMatchArena);
  state.SetCurRematchState(State::RematchState::RematchNone);
  GameData::Instance().InteractData().SetRematchEndTime(TimeUtil::CurrentTimeMills_Server() +
                                                        state.RematchWaitTime());
}

wire::CCRoomUserData Seat(const std::string& id, const std::string& name, int64_t cups,
                          std::initializer_list<int32_t> scores, float shootOff, int32_t seat) {
  auto player = wire::CCRoomUserData::CreateBuilder();
  const bool own = id == GameData::Instance().PlayerData().BaseItem().m_Id;
  player.SetBaseData(Base(id, name, own).SetCup(cups)).SetPosition(seat).SetExtraShootDis(shootOff);
  for (int32_t score : scores) player.AddScoreList(score);
  return player.Build();
}

struct MatchEnd {
  State::GameResult outcome;
  State::EuGameEndReason reason;
  bool crate;     // a crate among the rewards
  bool shootOff;  // a sixth shot each, with its distances
  bool selfQuit;  // the quitter, for a quit
};

// A Round match as the server reports it at the end: the player (P1, on the left) against a
// named opponent, with both cup changes, the coins of a win and maybe a crate.
void MatchEnded(NetData& net, MatchEnd end) {
  Wallet(net, 1200, 35);
  PlayerData& player = GameData::Instance().PlayerData();
  const std::string self = player.BaseItem().m_Id.empty() ? "1000042" : player.BaseItem().m_Id;
  player.BaseItem().m_Id = self;
  GameStateMgr& state = GameData::Instance().GameStateManager();
  state.SetArenaId(kMatchArena);
  state.SetGameMode(State::GameMode::Round);
  state.SetCurRematchState(State::RematchState::RematchNone);
  const bool won = end.outcome == State::GameResult::Win;
  const bool lost = end.outcome == State::GameResult::Lose;
  const auto room =
      wire::CCRoomStatus::CreateBuilder()
          .SetP1Data(Seat(self, player.name(), 1240,
                          end.shootOff ? std::initializer_list<int32_t>{10, 9, 10, 8, 9, 10}
                                       : std::initializer_list<int32_t>{10, 9, 10, 8, 9},
                          end.shootOff ? 3.4f : 0, 0))
          .SetP2Data(Seat("opp-77", "Kestrel Vale", 1310,
                          end.shootOff ? std::initializer_list<int32_t>{9, 10, 9, 9, 9, 10}
                          : won        ? std::initializer_list<int32_t>{9, 9, 8, 10, 7}
                          : lost       ? std::initializer_list<int32_t>{10, 10, 10, 9, 9}
                                       : std::initializer_list<int32_t>{10, 9, 10, 8, 9},
                          end.shootOff ? 5.1f : 0, 1))
          .SetMatchId("m-31337")
          .Build();
  auto result = wire::CCGameResultStatus::CreateBuilder();
  result.SetState(static_cast<int32_t>(end.outcome))
      .SetReason(static_cast<int32_t>(end.reason))
      .SetAuthorId(end.selfQuit ? self : "opp-77")
      .SetPlayerArenaTotalCup(won ? 1272 : 1224)
      .SetPlayerArenaCurGainCup(won ? 32 : -16)
      .SetOpponArenaTotalCup(won    ? 1294
                             : lost ? 1342
                                    : 1294)
      .SetOpponArenaCurGainCup(won    ? -16
                               : lost ? 32
                                      : -16)
      .SetNextBoxQuaGe1WinTimes(3)
      .SetBoxQua(2);
  if (won) {
    result.AddRewardItems(wire::CCItem::CreateBuilder().SetType(0).SetId(0).SetNum(150));
    if (end.crate)
      result.AddRewardItems(wire::CCItem::CreateBuilder().SetType(100).SetId(1002).SetNum(1));
  }
  auto match = std::make_shared<PlaySceneData>();
  match->SetRoomStatus(room);
  match->SetGameResult(result.Build());
  GameData::Instance().playSceneData = match;
}

using Outcome = State::GameResult;
using Reason = State::EuGameEndReason;

constexpr Seed kSeeds[] = {
    {"wallet_rich", "a wallet with six-digit coins and four-digit gems",
     [](NetData& net) { Wallet(net, 128450, 3260); }},
    {"wallet_empty", "a wallet with no coins and no gems", [](NetData& net) { Wallet(net, 0, 0); }},
    {"version_optional", "a newer client that may wait, with 50 gems for updating",
     [](NetData&) { Version(1, 50); }},
    {"version_forced", "a newer client that must be taken, with no reward",
     [](NetData&) { Version(2, 0); }},
    {"wait_claim", "a mission's reward claimed and its answer awaited (the wait overlay)",
     [](NetData&) {
       if (UIWaitResponse* wait = UIWaitResponse::Instance()) wait->RequestMsg(32);
     }},
    {"arsenal_started", "the first rifle with one card toward its upgrade, and forty rounds",
     ArsenalStarted},
    {"arsenal_owned", "rifles, parts and rounds owned at several levels, with coins and gems",
     [](NetData& net) { ArsenalOwned(net, false); }},
    {"arsenal_levelled", "the same arsenal with the first rifle one level up",
     [](NetData& net) { ArsenalOwned(net, true); }},
    {"arena_progress", "two Classic arenas and one Time Attack arena open, with cups in them",
     ArenaProgress},
    {"sale_running", "a promotion on sale for two days, which shows the home page's sale button",
     SaleRunning},
    {"social_linked", "the player linked to a social account, whose picture the host has",
     SocialLinked},
    {"match_found", "the search's answer: a room against the rival Mira Voss", MatchFound},
    {"rematch_offer", "the opponent offers a rematch, and the coins cover the arena's fee",
     [](NetData& net) { RematchOffer(net, 1200); }},
    {"rematch_offer_short", "the opponent offers a rematch, and the coins fall short of the fee",
     [](NetData& net) { RematchOffer(net, 40); }},
    {"match_win_crate", "a match won in a shoot-off, with coins and a crate",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Win, Reason::eu_normal, true, true, false});
     }},
    {"match_win_full", "a match won with coins and no crate: the crate slots are full",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Win, Reason::eu_normal, false, false, false});
     }},
    {"match_loss", "a match lost",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Lose, Reason::eu_normal, false, false, false});
     }},
    {"match_draw", "a match drawn",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Draw, Reason::eu_normal, false, false, false});
     }},
    {"match_quit_self", "a match the player left, and so lost",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Lose, Reason::eu_quit_game_p1, false, false, true});
     }},
    {"match_quit_oppo", "a match the opponent left, and so won",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Win, Reason::eu_quit_game_p2, true, false, false});
     }},
    {"match_crash", "a match the room's crash ended",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Draw, Reason::eu_room_crash, false, false, false});
     }},
    {"match_late_self", "a match the player did not join in time",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Lose, Reason::eu_enter_room_timeout_p1, false, false, false});
     }},
    {"match_late_oppo", "a match the opponent did not join in time",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Win, Reason::eu_enter_room_timeout_p2, true, false, false});
     }},
    {"match_short", "a match lost by a player whose coins fall short of the arena's fee",
     [](NetData& net) {
       MatchEnded(net, {Outcome::Lose, Reason::eu_normal, false, false, false});
       Wallet(net, 40, 35);
     }},
};

}  // namespace

std::span<const Seed> Seeds() { return kSeeds; }

}  // namespace brisvane::drive
