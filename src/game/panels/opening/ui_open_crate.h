#pragma once
// The crate opening: each opened crate falls onto the crate stage and opens; then every tap pops
// the next reward card out of it, with a count of the cards still inside, and after the last card
// a table of all that the crate gave. A further tap starts the next opened crate waiting, or
// closes the screen. The opened crates come from CrateOpenMgr's queue, which may grow while the
// screen shows. The back key does nothing here. A screen opened with nothing to show, or on a
// crate without a row or a model, closes rather than wait for taps it would ignore.
//
// UIAwardList is a small list of award cells that pops in the "Award" cell first, then the others
// from the top down.

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/managers/box_mgr.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class CardCrateReward;
class CardCrateRewardExhibition;
class CrateBase;
class UICrateDisplay;
class UILabel;
class UIModelView;

class UIOpenCrate : public PanelBase {
 public:
  static void Describe(Class<UIOpenCrate>& c);

  float FadeIn() override { return 0; }
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override {}
  void OnTap();

  // What a test reads.
  int CardCount() const { return cardCount; }
  int CurrentCardIndex() const { return currentCardIndex; }
  bool IsOpenCrateFinish() const { return isOpenCrateFinish; }
  bool IsOnCardRewardArrive() const { return isOnCardRewardArrive; }
  CrateBase* Crate() const { return crateBase.Get(); }
  const std::optional<Mgr::CrateOpenMgr::CrateOpenItem>& Shown() const { return m_CrateOpenItem; }

 protected:
  void PanelAwake() override;
  void UpdateAfterStart() override;
  void Init() override;

 private:
  void StartCrate();
  Routine FallAfter(float wait);
  void OnOpeningFinished();
  void OnCardRewardArrive() { isOnCardRewardArrive = true; }
  void Step();
  void ShowSummary();
  void Clear();
  void CloseScreen();
  static UICrateDisplay* Display();
  const std::vector<UserItem::RewardItem>& Rewards() const;

  Ref<CardCrateReward> cardCrateReward;
  Ref<Node> tRewardExhibition, tTableRewardExhibition;
  Ref<BubbleMgr> table_BubbleMgr;
  Ref<Node> tCardNum;
  Ref<UILabel> labCardNum, labYouGet;
  Ref<UIModelView> crateView;
  std::vector<Ref<CardCrateRewardExhibition>> list_CardCrateRewardExhibition;  // shown, in order

  std::optional<Mgr::CrateOpenMgr::CrateOpenItem> m_CrateOpenItem;
  std::optional<BoxCfgItem> boxInfo_;
  Ref<CrateBase> crateBase;
  int cardCount = 0;
  int currentCardIndex = 0;
  bool isOpenCrateFinish = false;
  bool isOnCardRewardArrive = true;
  bool closing_ = false;
};

class UIAwardList : public PanelBase {
 public:
  static void Describe(Class<UIAwardList>& c);
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;

  Ref<BubbleMgr> bubbleMgr;
};

}  // namespace brisvane
