#include "seeds.h"

#include "game/battle/play_scene_data.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/managers/version_mgr.h"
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

// The server's word that the search found an opponent: the room with the player and a rival.
void MatchFound(NetData&) {
  auto rival = wire::CCBaseData::CreateBuilder().SetId("48213").SetName("Mira Voss").SetCup(310);
  auto room = wire::CCRoomStatus::CreateBuilder()
                  .SetP1Data(wire::CCRoomUserData::CreateBuilder().SetBaseData(
                      wire::CCBaseData::CreateBuilder().SetId("10001").SetName("Offline_001")))
                  .SetP2Data(wire::CCRoomUserData::CreateBuilder().SetBaseData(rival))
                  .Build();
  auto data = std::make_shared<PlaySceneData>();
  GameData::Instance().playSceneData = data;
  data->OnGetRoomState(room);
  GameData::Instance().GameStateManager().SetG_euMatchState(State::MatchState::MatchComplete);
}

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
    {"arena_progress", "two Classic arenas and one Time Attack arena open, with cups in them",
     ArenaProgress},
    {"match_found", "the search's answer: a room against the rival Mira Voss", MatchFound},
};

}  // namespace

std::span<const Seed> Seeds() { return kSeeds; }

}  // namespace brisvane::drive
