#pragma once
// The kinds of everything the player can own, win, buy or pay with. An item is a triple: a kind,
// an id whose meaning the kind gives, and a count; tables, records and messages all carry these
// codes as plain integers.

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"

namespace brisvane {

class Item {
 public:
  BRISVANE_MEMBER_ENUM(ItemType, Currency = 0, Gun = 1, Sight = 2, SupportPlate = 3, Handle = 4,
                       Muzzle = 5, Bullet = 6, Avatar = 7, Tour = 8, VsBox = 100, AccWinBox = 101,
                       FreeBox = 102, ComBox = 103, VideoIncentive = 140, StoreTrigPmtPkg = 150,
                       StoreComPmtPkg = 151, StoreFestPmtPkg = 152, Single_extra_fire_cnt = 153,
                       StoreCoin = 200, StoreGem = 201, StoreBullet = 202, StoreSpecialOffer = 203,
                       StoreBox = 204, Dollar = 300)
  // What triggers a triggered gift pack; 3 is unused.
  BRISVANE_MEMBER_ENUM(TrigPkgType, FinishTutorial = 0, ArenaFail = 1, ArenaUnlock = 2, AddCoin = 4)

  // The ids of three item kinds.
  class ItemId {
   public:
    BRISVANE_MEMBER_ENUM(Currency, Coin = 0, Gem = 1, Cup = 2)
    BRISVANE_MEMBER_ENUM(VideoIncentive, ReduceVsTime = 0, DailyBonus = 1, FreeEnterTour = 2)
    BRISVANE_MEMBER_ENUM(Video, Gold = 0, Diamond = 1, Box = 2)
  };

  // Coins and gems are currency; cups are not.
  static bool IsItemCurrency(int32_t type, int32_t id);
  static bool IsItemBox(int32_t type, int32_t id);
  // A gun, a part or a bullet.
  static bool IsItemWeapon(int32_t type, int32_t id);
  // What the reward pop-up can show one by one: currency, weapons and crates.
  static bool IsItemShow(int32_t type, int32_t id);
  // "Icon_HBjinBi" for coins, "Icon_HBchaoPiao" for gems, else empty.
  static std::string GetCurrencySpriteName(int32_t currencyId);
  // Extra shots bought for the stage being played.
  static bool IsItemSingleBuyExtraCnt(int32_t type, int32_t stageId);
};

}  // namespace brisvane
