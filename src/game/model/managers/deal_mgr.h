#pragma once
// The single entry of every store purchase: goods sold for real money go to the device's billing
// under their store product, the rest to the game server as a buy request with the reason for
// which gems are bought.

#include <cstdint>
#include <string_view>

namespace brisvane::Mgr {

class DealMgr {
 public:
  // The purchase token of a buy request that carries no store receipt.
  static constexpr std::string_view test_token = "nil";

  // Hands the device's billing the list of offered products.
  static void Init();
  static void PrepareBuyItemRequest(int32_t itemType, int32_t itemId, int32_t count);
};

}  // namespace brisvane::Mgr
