#pragma once
// The strip along the top of the lobby's home screen: the player's name, cups and picture, the
// ways to the player information, the mail, the free bonus and the super sale, and a red point on
// the first three when something waits there. Opening it also opens the crates page below it.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/panels/bonus/ui_free_bonus.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class Node;
class UILabel;
class UISprite;

class UIHomePage : public PanelBase {
 public:
  using FreeBonusMode = UIFreeBonus::FreeBonusMode;
  static void Describe(Class<UIHomePage>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void UpdateNotify() override;

  // The daily bonus waits while today's daily-login reward is uncollected. Offline the server
  // never sends that record: without it nothing waits.
  static bool DailyBonusWaiting();
  // The tab the daily-bonus button opens: the gift tab unless the daily bonus waits.
  static FreeBonusMode DailyBonusMode();

  void OnPlayerInfoBtnClick();
  void OnSocialBtnClick();
  void OnDailyBonusBtnClick();
  void OnSaleBtnClick();

 protected:
  void Init() override;

 private:
  Routine ShowSparkle();
  Routine PopOutAfter(bool dontDestroy);

  Ref<BubbleMgr> bubbleMgr;
  Ref<UILabel> labName, labCup;
  Ref<Node> avatarNode, saleBtn, salePartical;
  Ref<UISprite> saleBtnSprite, sprRedPointInfo, sprRedPointSocial, sprRedPointDailyBonus;
};

}  // namespace brisvane
