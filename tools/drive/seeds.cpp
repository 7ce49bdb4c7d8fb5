#include "seeds.h"

#include "game/net/net_data.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::drive {
namespace {

void Wallet(NetData& net, int64_t coins, int64_t gems) {
  wire::CCBaseData base = wire::CCBaseData::CreateBuilder().SetCoin(coins).SetGem(gems).Build();
  net.UpdateBaseData(&base);
}

constexpr Seed kSeeds[] = {
    {"wallet_rich", "a wallet with six-digit coins and four-digit gems",
     [](NetData& net) { Wallet(net, 128450, 3260); }},
    {"wallet_empty", "a wallet with no coins and no gems", [](NetData& net) { Wallet(net, 0, 0); }},
};

}  // namespace

std::span<const Seed> Seeds() { return kSeeds; }

}  // namespace brisvane::drive
