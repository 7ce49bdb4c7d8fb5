/*
 * Loads the stored values into static fields on first use and writes changes back as they are
 * made. The accessors call init() first, so a stored value is loaded before it is read or changed.
 * The end of the sale is kept as text, the counters as whole numbers.
 */
#include "game/single/zelnik_preferences.h"

#include <charconv>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/store.h"

namespace brisvane {
namespace {

constexpr std::string_view kFirstOpen = "firstOpen";
constexpr std::string_view kTimeOnSale = "timeOnSale";
constexpr std::string_view kOnSaleBuyCount = "OnSaleBuyCount";
constexpr std::string_view kUserCoins = "UserCoins";

void StartSaleWindow() {
  ZelnikPreferences::timeOnSale = Time::LocalTicks() + 2 * ZelnikPreferences::DAY;
  Store::SetText(kTimeOnSale, std::to_string(ZelnikPreferences::timeOnSale));
}

}  // namespace

int32_t ZelnikPreferences::userCoins = 0;
bool ZelnikPreferences::initiliazed = false;
bool ZelnikPreferences::isFirstOpen = false;
int64_t ZelnikPreferences::timeOnSale = 0;
int32_t ZelnikPreferences::OnSaleBuyCount = 0;

void ZelnikPreferences::init() {
  if (initiliazed) return;
  initiliazed = true;
  isFirstOpen = Store::GetInt(kFirstOpen, 1) == 1;
  if (isFirstOpen) {
    StartSaleWindow();
    Store::SetInt(kFirstOpen, 0);
  } else {
    const std::string text = Store::GetText(kTimeOnSale, "");
    const char* end = text.data() + text.size();
    auto [parsed, error] = std::from_chars(text.data(), end, timeOnSale);
    // The whole text must parse: "12x" yields 12 but leaves parsed short of end, so a new two-day
    // window starts, as it does for empty or out-of-range text.
    if (text.empty() || error != std::errc() || parsed != end) {
      Log::Warning("ZelnikPreferences: the sale window \"{}\" is not a time; it starts again",
                   text);
      StartSaleWindow();
    }
  }
  OnSaleBuyCount = Store::GetInt(kOnSaleBuyCount, 0);
  userCoins = Store::GetInt(kUserCoins, 0);
}

int64_t ZelnikPreferences::GetTimeOnSaleLeft() {
  init();
  // Ten million ticks of 100 ns make a second. Division cuts toward zero: 25,000,000 ticks left
  // give 2, and less than a second either side of the end gives 0.
  return (timeOnSale - Time::LocalTicks()) / 10000000;
}

int32_t ZelnikPreferences::GetOnSaleBuyCount() {
  init();
  return OnSaleBuyCount;
}

void ZelnikPreferences::SetOnSaleBuyCount(int32_t count) {
  init();
  OnSaleBuyCount = count;
  Store::SetInt(kOnSaleBuyCount, count);
}

void ZelnikPreferences::AddCoins(int32_t amount) {
  init();
  userCoins += amount;
  Store::SetInt(kUserCoins, userCoins);
}

int32_t ZelnikPreferences::GetUserCoins() {
  init();
  return userCoins;
}

void ZelnikPreferences::SaveCoins() {
  init();
  Store::SetInt(kUserCoins, userCoins);
}

}  // namespace brisvane
