#pragma once
// The lobby's stage selection: the stages as pages of 20 buttons in a sideways recycled list, each
// page under a tier header that dims it while the player's tier is too low. An open stage's
// button starts it through the loading screen. LevelTable lays out one page, LevelTier is its
// header and BtnInfo one stage's button.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/widgets/ui_grid.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class ButtonBase;
class MyWrapContent;
class UICenterOnChildWC;
class UILabel;
class UIScrollView;
class UISprite;
class UIWidget;

class BtnInfo : public Component {
 public:
  using Handler = void (BtnInfo::*)(ButtonBase*);
  static void Describe(Class<BtnInfo>& c);

  // Shows stage levelIndex; a click runs `handler`, or starts the stage when none is given.
  void InitBtn(int32_t levelIndex, Handler handler = nullptr);
  // Wires the handler to the button once, however often the page is bound again.
  void SetOnBtnClick(Handler handler);
  // The look of the stage's saved record: locked, open or with its stars.
  void UpdateBtn();
  void SetStarNum(int32_t num);
  // Starts the stage.
  void OnClick(ButtonBase* button);
  // Starts stage levelIndex, as its button does.
  static void StartStage(int32_t levelIndex);

  std::string unlockSpriteName, overSpriteName, lockedSpriteName, starSpriteName,
      grayStarSpriteName;
  int32_t index = 0;
  Ref<UISprite> btnSprite, lockSprite;
  Ref<Node> btnBoxCollider;
  Ref<UILabel> indexLabel;
  std::vector<Ref<UISprite>> starList;

 private:
  void SetClickable(bool on);
  Handler wired_ = nullptr;
};

// One page: its buttons in a grid, ordered by their names read as numbers.
class LevelTable : public UITable {
 public:
  static void Describe(Class<LevelTable>& c) { c.Base<UITable>(); }
  // The table's buttons, found once.
  const std::vector<Ref<BtnInfo>>& BtnList();
  // Shows stages page × 20 + 1 onwards.
  void SetIndex(int32_t page);
  bool useCustomOrder = false;

 protected:
  void Sort(std::vector<Node*>& children) override;

 private:
  std::vector<Ref<BtnInfo>> btnList;
};

class LevelTier : public Component {
 public:
  static void Describe(Class<LevelTier>& c);
  void SetTier(int32_t unlockTier, int32_t currentTier);
  void SetLockStatus(int32_t tier);
  void SetUnlockStatus();
  void ForceUnlock() { SetUnlockStatus(); }

  Ref<UILabel> labUnlockTier;
  Ref<UIWidget> m_widParentAlpha;  // dims the page
};

class UILevelSelect : public PanelBase {
 public:
  static void Describe(Class<UILevelSelect>& c);
  static constexpr int32_t kPageSize = 20;  // the offline record's chapter size

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;
  // The recycled list binds page realIndex (from 0) to the cell.
  void OnScroll(Node* cell, int wrapIndex, int realIndex);
  void OnClickReconnect();
  // Pages for the stage table's rows.
  static int32_t PageCount();

  Ref<UIScrollView> scrollView;
  Ref<UICenterOnChildWC> centerOnChild;
  Ref<MyWrapContent> tempContent;
  std::vector<Ref<LevelTable>> levelTableList;
  std::vector<Ref<LevelTier>> LevelTierList;
  Ref<BubbleCell> labelBubble, pointBubble;
  bool hasAddBubbleCell = false;
  Ref<BubbleMgr> bubbleMgr;

 protected:
  void Init() override;
  void UpdateAfterStart() override;

 private:
  void InitLevelSelectInfo();
  void InitGenerateButtons();
  Routine ScrollToStage();
  Routine PopIn();

  Ref<Node> offline;  // the note shown when playing offline
  Ref<UILabel> labConnectNetwork, labReconnect;
};

}  // namespace brisvane
