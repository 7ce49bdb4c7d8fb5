#pragma once
// The crate dialog: one crate's name, tier, picture and contents, and, by why it opened, the
// buttons to buy it from the store, to start unlocking a timed crate, to shorten the unlock with a
// video, to open it at once for gems or coins, or to open it when ready. The opener sets the mode
// first (SetBoxInfoMode) and the record it names in the interaction record.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/config/config_file.h"
#include "game/frame/base/state.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/util/mask_util.h"

namespace brisvane {

class BoxCfgItem;
class CrateRewardInfo;
class UIGrid;
class UILabel;
class UISprite;
namespace UserItem {
class TimeBoxItem;
}

class UICrateInfo : public UIDialog {
 public:
  BRISVANE_MEMBER_ENUM(BoxInfoMode, Purchase = 1, BoxTime = 2, Rank = 3, Com = 4)
  static void Describe(Class<UICrateInfo>& c);

  static inline BoxInfoMode BOXINFO_MODE = BoxInfoMode::Purchase;
  static void SetBoxInfoMode(BoxInfoMode boxInfoMode) { BOXINFO_MODE = boxInfoMode; }
  // The crate of the special-offer lesson, shown with the lesson's own contents.
  static constexpr int32_t kLessonCrateId = 1005;
  static constexpr float kCellDelay = 0.2f, kCellStep = 0.03f;  // seconds

  float FadeIn() override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void UpdateTutorial() override;
  void OnEscapeKeyPressed() override;
  // Closes the dialog as the back key does.
  void OnDisablePanel() { PanelBase::OnEscapeKeyPressed(); }

  void OnUnlockClick();
  void OnAdFreeClick();
  void OnOpenCashClick();
  void OnOpenUseMoneyClick();
  void OnPurchaseClick();

  // The crate shown; none while there is nothing to show.
  const BoxCfgItem* Shown() const { return m_BoxCfgInfo.Get(); }
  // The crate row as the lesson shows it: a copy, so that the table keeps its own.
  static std::shared_ptr<const BoxCfgItem> LessonCrate(const BoxCfgItem& row);

 protected:
  void Init() override;
  void PanelUpdate() override;

 private:
  void Mode();
  void Data();
  void ModeBoxTime();
  void ModePurchase();
  void ShowCost(const Ref<Node>& button, int32_t currencyId, int64_t amount);
  // The video button stays only while a video may shorten this crate's unlock.
  bool CanWatchVideo() const;
  Routine PopCrateIcon();
  UserItem::TimeBoxItem* TimeBox();

  Ref<Node> tBoxInfoBtn, tBoxInfoData, tBoxInfoTitle, gCrate, tFloor;
  Ref<UILabel> labGoodsName, labGoodsTier, labUseMoneyNum, labPurchaseNum, labRemainTime;
  Ref<UISprite> sprGoodsIcon;
  Ref<Node> tBtnUnlock, tBtnAdFree, tBtnOpenCash, tBtnOpenUseMoney, tBtnPurchase, tRemainTime;
  Ref<Node> useMoneyGold, useMoneyDiamond, purchaseGold, purchaseDiamond, labOpeningTips;
  Ref<Node> tutorialMask;
  Ref<CrateRewardInfo> crateRewardInfo;
  Ref<UIGrid> btnGrid;
  Ref<Node> unlockInfo, adFreeInfo, openCashInfo;
  CfgRow<BoxCfgItem> m_BoxCfgInfo;
  State::BoxTimeState LAST_BOXTIME_STATE = State::BoxTimeState::Box_None;
  int64_t remainTime = std::numeric_limits<int64_t>::min();
  int64_t lastRemainTime = std::numeric_limits<int64_t>::max();
  int32_t lastImmediatelyOpenCost = -1;
  bool delaysSet_ = false;
  TutorialRaise lifted_;
};

}  // namespace brisvane
