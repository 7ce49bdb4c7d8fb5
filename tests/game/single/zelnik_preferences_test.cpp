/*
 * Checks the sale window and the coin balance that ZelnikPreferences keeps in static fields backed
 * by the Store. Clearing initiliazed makes the next call load from the Store again, which is how a
 * test plays a restart within one process. A fake clock moves the time.
 */
#include "game/single/zelnik_preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/store.h"

namespace brisvane {
namespace {

class ZelnikPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::DeleteAll();
    auto clock = std::make_unique<FakeTimeSource>(639087408000000000);
    // The raw pointer is taken before the move, which hands ownership to Time and leaves clock
    // empty.
    clock_ = clock.get();
    Time::SetSource(std::move(clock));
    ZelnikPreferences::initiliazed = false;
  }
  FakeTimeSource* clock_ = nullptr;
};

TEST_F(ZelnikPreferencesTest, TheFirstUseOpensATwoDaySaleAndCoinsAddUp) {
  EXPECT_EQ(ZelnikPreferences::GetTimeOnSaleLeft(), 172800);
  EXPECT_TRUE(ZelnikPreferences::isFirstOpen);
  // The default of 1 shows that the 0 was really written.
  EXPECT_EQ(Store::GetInt("firstOpen", 1), 0);
  ZelnikPreferences::AddCoins(199);
  ZelnikPreferences::AddCoins(-9);
  EXPECT_EQ(Store::GetInt("UserCoins"), 190);
  // Ten seconds past the two days (2 x 86400 = 172800) gives -10: the time left is not held at
  // zero.
  clock_->Advance(172800 + 10);
  EXPECT_EQ(ZelnikPreferences::GetTimeOnSaleLeft(), -10);
  // The next process reads what this one stored.
  ZelnikPreferences::initiliazed = false;
  // Wiped so that the 190 can only come from the Store.
  ZelnikPreferences::userCoins = 0;
  EXPECT_EQ(ZelnikPreferences::GetUserCoins(), 190);
  EXPECT_FALSE(ZelnikPreferences::isFirstOpen);
  EXPECT_EQ(ZelnikPreferences::GetTimeOnSaleLeft(), -10);
}

TEST_F(ZelnikPreferencesTest, AWindowThatDoesNotParseStartsAgainFromNow) {
  for (std::string stored : {"", "12ab", "99999999999999999999999"}) {
    SCOPED_TRACE(stored);
    // Marks the first use as past, so that the stored window is read.
    Store::SetInt("firstOpen", 0);
    Store::SetText("timeOnSale", stored);
    ZelnikPreferences::initiliazed = false;
    EXPECT_EQ(ZelnikPreferences::GetTimeOnSaleLeft(), 172800);
    EXPECT_EQ(Store::GetText("timeOnSale"), std::to_string(ZelnikPreferences::timeOnSale));
  }
}

}  // namespace
}  // namespace brisvane
