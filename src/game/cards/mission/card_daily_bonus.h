#pragma once
// One day of the seven-day login calendar: the day's reward with its face by kind and quality,
// and whether it was taken (a tick, the floors darkened), can be taken today (a frame) or lies
// ahead. A tap shows the reward's details; coins and diamonds have none. Taking the reward is the
// calendar's own button.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/config/config_item.h"

namespace brisvane {

class DailyLoginRewardCfgItem;
class UIEventListener;
class UIWidget;

class CardDailyBonus : public CardItem {
 public:
  BRISVANE_MEMBER_ENUM(DailyBonusState, Rewarded = 1, CanReward = 2, NotReward = 3)
  static void Describe(Class<CardDailyBonus>& c);

  void Init() override;
  void UpdateVal() override { SetDailyBonusInfo(); }
  void SetDailyBonusIndex(int32_t day) { m_DailyBonusIndex = day; }
  void OnClickCard();

  // The calendar's day number for cell `cell` (from 1): the first week's, or the later weeks'.
  static int32_t CalendarDay(int32_t cell, int32_t weekCount);
  // The look of cell `cell` when `nthDay` days are behind and today's is taken or not.
  static DailyBonusState StateOf(int32_t cell, int32_t nthDay, bool rewardedToday);

  int32_t DayIndex() const { return m_DailyBonusIndex; }
  DailyBonusState State() const { return DAILYBONUSSTATE; }
  const std::optional<ComItem>& Reward() const { return m_ComItem; }

  bool Daily_Day7 = false;  // the seventh day keeps its own floors and icon size

  Ref<Node> tSelected, tHook;
  Ref<UILabel> labDay;
  Ref<UIEventListener> boxCollider;
  std::vector<Ref<UISprite>> atlasCarriers;  // hidden sprites that carry the atlases

 private:
  void SetDailyBonusInfo();
  void SetDailyBonusData(const DailyLoginRewardCfgItem& row);
  void SetDailyBonusState(DailyBonusState state);
  void SetClickable(bool on);
  void SetFloors(int32_t quality);
  void SetPicture(const std::string& atlas, int32_t pictureId);

  DailyBonusState DAILYBONUSSTATE = DailyBonusState::NotReward;
  int32_t m_DailyBonusIndex = 1;
  std::string atlasAssert, atlasStore, atlasCrate;
  std::optional<ComItem> m_ComItem;
};

}  // namespace brisvane
