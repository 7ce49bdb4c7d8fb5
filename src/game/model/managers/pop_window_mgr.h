#pragma once
// The main menu's pop-up chain: on each arrival at the main menu the dialogs that want the
// player's attention (a match to recover, rewards, the naming step, the rate prompt, last week's
// league award, a gift pack, the daily bonus) show one after another, each only when its
// condition holds, the next when the one on screen closes. Offline, an arrival is only counted.

#include <cstdint>

#include "engine/core/enum_names.h"
#include "game/frame/base_mgr.h"
#include "game/ui/ui_panel_type.h"

namespace brisvane::Mgr {

class PopWindowMgr : public BaseMgr<PopWindowMgr> {
 public:
  BRISVANE_MEMBER_ENUM(PopoverStep, Recover = 0, GetReward = 1, AlterName = 2, Rate = 3,
                       RankAward = 4, GiftPkg = 5, DailyBonus = 6, None = 7)

  PopWindowMgr();

  void Arrive_MainMenu();
  void Go_Recover();
  void Cancel_Recover() { recoverPopoverStep = PopoverStep::None; }
  void Go_GetReward();
  void Init_To_AlterName();
  void AlterName_To_Rate();
  void Rate_To_RankAward();
  void RankAward_To_GiftPkg();
  void GiftPkg_To_DailyBonus();
  void DailyBonus_To_None() { currentPopoverStep = PopoverStep::None; }
  void Complete_AlterName();
  void Complete_Rate();
  void Complete_RankAward();
  void Complete_GiftPkg();
  void Complete_DailyBonus();
  void OnWindowClose(UIPanelType type);

  PopoverStep CurrentStep() const { return currentPopoverStep; }
  bool RecoverArmed() const { return recoverPopoverStep == PopoverStep::Recover; }
  bool GetRewardArmed() const { return getRewardPopoverStep == PopoverStep::GetReward; }
  int32_t Arrivals() const { return ArriveMainMenuTims; }

 private:
  PopoverStep currentPopoverStep = PopoverStep::None;
  PopoverStep recoverPopoverStep = PopoverStep::None;
  PopoverStep getRewardPopoverStep = PopoverStep::None;
  int32_t ArriveMainMenuTims = 0;
  bool isTutorialing = false;
};

}  // namespace brisvane::Mgr
