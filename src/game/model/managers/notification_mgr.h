#pragma once
// Plans the reminders that the device shows while the game is not running: recall messages on the
// following days at about seven in the evening, free coins or a crate ready, the free crate back,
// a gift pack on sale and the end of the weekly league. The device gets the player's switch and an
// alarm string of "<text id>,<time in ms>#" entries; it holds the texts by id itself.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/frame/base_mgr.h"

namespace brisvane::Mgr {

class NotificationMgr : public BaseMgr<NotificationMgr> {
 public:
  static constexpr std::array<std::string_view, 13> notificationText = {
      "What a nice day, come and enjoy a good time in Brisvane!",
      "It’s time for the game, are you ready to begin the battle?",
      "It’s time to show your skills on the shooting ground.",
      "Challenge new opponent, win a big prize!",
      "Come back and your opponent is waiting for you!",
      "Free Coins is ready for you!",
      "The Silver Chest is ready. Check your new equipment.",
      "The Camouflage Chest is ready. Check your new equipment.",
      "The Metal Chest is ready. Check your new equipment.",
      "The Toughened Chest is ready. Check your new equipment.",
      "Free Chest is ready.Come back and check it out.",
      "The new gift is on sale, and more value offers are waiting for you.",
      "Weekly league is over, Check your Reward!"};
  static constexpr int64_t Min_Notifice_Interval_Time = 300000;  // ms
  static constexpr std::array<int32_t, 6> standardTextIds = {0, 0, 1, 2, 3, 4};
  static constexpr std::array<int32_t, 6> standardDays = {0, 1, 2, 3, 6, 13};
  static constexpr int32_t freeCoinsTextId = 5;
  static constexpr std::array<int32_t, 5> timeBoxTextIds = {6, 7, 8, 9, 9};  // by crate quality
  static constexpr int32_t freeCrateTextId = 10;
  static constexpr int32_t superSaleTextId = 11;
  static constexpr int32_t rankRewardTextId = 12;

  void SetNotification();
  // The alarm string of the last plan.
  const std::string& NotificationInfo() const { return strNotificationInfo; }

  void Interaction_Platform(int32_t textId, int64_t time);
  static int64_t DayZero(int64_t time);
  static int64_t LimitMinIntervalTime(int64_t time);
  void RecallStandard();
  bool FreeCoins();
  bool TimeBox();
  bool FreeCrate();
  // The common gift pack on sale again soonest: its end plus its cool-down.
  bool SuperSale();
  void RankReward();

 private:
  std::string strNotificationInfo;
};

}  // namespace brisvane::Mgr
