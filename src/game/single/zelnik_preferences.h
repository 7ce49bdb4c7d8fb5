#pragma once
// The older screens' offline coin counter, which real-money purchases credit, with the sale
// window that runs two days from the store's first use on the device and the count of sale
// purchases. All of it lives in the key-value store and is loaded once per process.

#include <cstdint>

namespace brisvane {

class ZelnikPreferences {
 public:
  static constexpr int64_t DAY = 864000000000;  // one day in ticks of 100 ns

  static void init();
  // Whole seconds until the sale window ends; negative once it has.
  static int64_t GetTimeOnSaleLeft();
  static int32_t GetOnSaleBuyCount();
  static void SetOnSaleBuyCount(int32_t count);
  static void AddCoins(int32_t amount);
  static int32_t GetUserCoins();
  static void SaveCoins();

  static int32_t userCoins;
  static bool initiliazed;
  static bool isFirstOpen;
  static int64_t timeOnSale;  // local-clock ticks
  static int32_t OnSaleBuyCount;

  ZelnikPreferences() = delete;
};

}  // namespace brisvane
