#include "seeds.h"

#include "game/net/net_data.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::drive {
namespace {

void Wallet(NetData& net, int64_t coins, int64_t gems) {
  wire::CCBaseData base = wire::CCBaseData::CreateBuilder().SetCoin(coins).SetGem(gems).Build();
  net.UpdateBaseData(&base);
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

constexpr Seed kSeeds[] = {
    {"wallet_rich", "a wallet with six-digit coins and four-digit gems",
     [](NetData& net) { Wallet(net, 128450, 3260); }},
    {"wallet_empty", "a wallet with no coins and no gems", [](NetData& net) { Wallet(net, 0, 0); }},
    {"arsenal_started", "the first rifle with one card toward its upgrade, and forty rounds",
     ArsenalStarted},
};

}  // namespace

std::span<const Seed> Seeds() { return kSeeds; }

}  // namespace brisvane::drive
