#pragma once
// The free bonus: on one tab the seven-day login calendar with its claim and its claim doubled by
// a video, on the other the free gifts for watching videos (coins, diamonds and a crate at the
// player's arena tier). The server grants the rewards; the calendar fills only from a fresh
// daily-login status, and its buttons wait for one.

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/config/config_file.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class CardDailyBonus;
class CardVideoReward;
class DailyLoginRewardCfgItem;
class UIDailyBonus;
class UIFreeGift;
class UISprite;

class UIFreeBonus : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(FreeBonusMode, DailyBonus = 0, FreeGift = 1)
  static void Describe(Class<UIFreeBonus>& c);

  // The tab to show; callers set it before opening, and it outlives the panel.
  static inline FreeBonusMode FREE_BONUS_MODE = FreeBonusMode::DailyBonus;

  void SetFreeBonusMode(FreeBonusMode mode, bool force);
  void OnClickTabDailyBonus() { SetFreeBonusMode(FreeBonusMode::DailyBonus, false); }
  void OnClickTabFreeGift() { SetFreeBonusMode(FreeBonusMode::FreeGift, false); }

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void UpdateLanguage() override;

  Ref<UIDailyBonus> dailyBonus;
  Ref<UIFreeGift> freeGift;
  Ref<Node> tTab1Selected, tTab1Unselected, tTab2Selected, tTab2Unselected;

 protected:
  void UpdateAfterStart() override;

 private:
  PanelBase* CurrentPage() const;

  Ref<BubbleMgr> bubbleMgr;
  bool modeShown_ = false;  // a tab was shown since the panel was made
};

class UIDailyBonus : public PanelBase {
 public:
  static void Describe(Class<UIDailyBonus>& c);

  // Today's calendar row, found as the day cells find theirs; none without a status or a row.
  static CfgRow<DailyLoginRewardCfgItem> TodayRow();
  // Whether the daily-login status came from the server and is current.
  static bool StatusFresh();

  void UpdateVal() override;
  // The days' captions are written with their numbers: they are written again.
  void UpdateLanguage() override { UpdateVal(); }
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnEscapeKeyPressed() override;
  // The cells at their shown state, without the pop-in.
  void ShowAtOnce();
  void OnClickClaim();
  void OnClickDouble();

  const std::vector<Ref<CardDailyBonus>>& Days() const { return list_CardDailyBonus; }

  Ref<Node> tDays, tBtnClaim, tBtnAdDouble;
  Ref<UISprite> sprAdDoubleAd;

 protected:
  void Init() override;

 private:
  void SetDailyBonusInfo();
  // The notification overlay's coins start at today's day.
  void FlyFromToday();

  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardDailyBonus>> list_CardDailyBonus;
};

class UIFreeGift : public PanelBase {
 public:
  static void Describe(Class<UIFreeGift>& c);

  static constexpr int kGifts = 3;

  void UpdateVal() override;
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void ShowAtOnce();
  void UpdatePanelDepth(int depth);

  const std::vector<Ref<CardVideoReward>>& Gifts() const { return list_CardVideoRewards; }

  Ref<Node> tGrid;
  Ref<UIPanel> scrollPanel;  // optional: a list that draws in a panel of its own

 protected:
  void Init() override;
  void OnPanelDisable() override {}

 private:
  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardVideoReward>> list_CardVideoRewards;
};

}  // namespace brisvane
