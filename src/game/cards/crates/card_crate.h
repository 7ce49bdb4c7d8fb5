#pragma once
// The six crate cards of the crates page: four timed match-crate slots (CardCrateVs), the winner
// crate earned by wins (CardCrateWinner) and the free supply that fills up over time
// (CardCrateFree). Each shows what the player's records hold, counts its time down once a frame
// and, on a tap, sends the claim or open request, opens the crate dialog or shows what the crate
// holds. ICratePage is what a slot asks of its page: where a newly won crate flies in from.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/cards/card_item.h"
#include "game/config/config_file.h"
#include "game/frame/base/state.h"
#include "game/model/records/reward_records.h"

namespace brisvane {

class BoxCfgItem;
class BubbleCellPosition;
class ButtonBase;
class TweenLoopHelper;
class UISlider;
class UILabel;

class ICratePage {
 public:
  // The node that new crates fly into their slots from.
  virtual Node* GetCrateFlyStartPosition() = 0;

 protected:
  ~ICratePage() = default;
};

class CardCrate : public CardItem {
 public:
  BRISVANE_MEMBER_ENUM(FreeSupplyState, Loading = 0, Waitting = 1, CanOpen = 2)
  BRISVANE_MEMBER_ENUM(AccWinState, Loading = 0, RefreshWaitting = 1, Collecting = 2, CanOpen = 3)
  static void Describe(Class<CardCrate>& c);

  // The dark look of a crate that cannot be had yet, and the plain one.
  void SetUnavailable(UISprite* sprite, TweenLoopHelper* wobble) const;
  void SetAvailable(UISprite* sprite, TweenLoopHelper* wobble, bool wobbling) const;
  // "01:02:05" of a count of seconds; a count below 0 reads as 0.
  static std::string TimeText(int64_t seconds);
  static constexpr std::string_view kNoTime = "--:--:--";

  Color availableColor = Color::White();
  Color unavailableColor = Color::Black();
};

class CardCrateFree : public CardCrate {
 public:
  static void Describe(Class<CardCrateFree>& c);

  void UpdateLanguage() override;
  void SetCrateState();
  void OnClickCrateFreeSupply();
  FreeSupplyState SupplyState() const { return Free_Supply_State; }

 protected:
  void OnFrame() override;

 private:
  int64_t RefreshSeconds() const;
  void AskForFreshStatus();

  FreeSupplyState Free_Supply_State = FreeSupplyState::Loading;
  std::optional<UserItem::CycleTimeRewardStatusItem> User_CycleTimeRewardStatus;
  int64_t lastRemainTime = std::numeric_limits<int64_t>::max();
  Ref<Node> tOpen, tRemainTime, tAnchorReward;
  Ref<UILabel> labRemainTime, labOpenAfter;
  Ref<UISprite> sprBg, sprCrateIcon_01, sprCrateIcon_02;
  Ref<TweenLoopHelper> tweenLoopHelper_01, tweenLoopHelper_02;
};

class CardCrateWinner : public CardCrate {
 public:
  static void Describe(Class<CardCrateWinner>& c);

  void Init() override;
  void SetCrateState();
  void OnCardClick();
  AccWinState WinState() const { return Acc_Win_State; }

 protected:
  void OnFrame() override;

 private:
  AccWinState Acc_Win_State = AccWinState::Loading;
  std::optional<UserItem::AccWinStatusItem> User_AccWinStatus;
  int64_t lastReminTime = std::numeric_limits<int64_t>::max();
  Ref<UISlider> slider;
  Ref<UISprite> crateSprite, bgSprite;
  Ref<UILabel> timeLabel, winCountLabel, timeCaption;
  Ref<TweenLoopHelper> tweenLoopHelper;
  Ref<Node> tTimeLabel, tSelected, tAnchorReward;
};

class CardCrateVs : public CardCrate {
 public:
  // Slot faces and name plates by crate quality 0 to 4.
  static const std::array<std::string, 5> m_QualityCrateName, m_QualityCrateTitleName;
  static inline const std::string m_QualityCrateNoneName = "UI_crateSlot";
  static constexpr float kFlyDelay = 0.8f;  // seconds before a new crate flies in
  static constexpr float kFlyDrop = 50;     // units below the fly start that the crate leaves from
  static constexpr int kFlyDepthRaise = 20;

  static void Describe(Class<CardCrateVs>& c);

  void Init() override;
  void UpdateLanguage() override {}
  void SetCrateState(int32_t localId);
  void SetICratePage(ICratePage* page) { iCratePage = page; }
  void OnCrateBtnClick();
  State::BoxTimeState BoxState() const { return Box_Time_State; }
  bool IsBoxFlying() const { return isBoxFlying; }

 protected:
  void OnFrame() override;

 private:
  Routine FlyIn(float delay);
  void ShowMarkers();

  State::BoxTimeState Box_Time_State = State::BoxTimeState::Box_None;
  int32_t crateLocalId = 0;
  CfgRow<BoxCfgItem> m_VsBoxInfo;
  int64_t lastRemainTime = std::numeric_limits<int64_t>::max();
  int32_t lastImmediatelyOpenCost = -1;
  bool isBoxFlying = false;
  ICratePage* iCratePage = nullptr;
  Ref<Node> tNameFloor, tLocked, tUnlock, tSelected, tOpenImm, tOpenNow, tBoxFly;
  Ref<TweenLoopHelper> tweenLoopHelperGoodsIcon;
  Ref<UILabel> boxCollider;  // the card's touch area
  Ref<UILabel> labRemainTime, labOpenImmMoneyNum;
  Ref<BubbleCellPosition> flyCell;
};

}  // namespace brisvane
