#pragma once
// What the server has just granted, when it is more than one amount of coins or diamonds: up to
// three goods cells under a prize effect, and one button that flies the coins and diamonds among
// them to the currency bar and closes. The pop-up chain opens it; each opening shows the rewards
// queued then.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class CardCommon;

class UIGetReward : public PanelBase {
 public:
  static void Describe(Class<UIGetReward>& c);

  static constexpr int kCells = 3;
  static constexpr float kFlyClose = 0.6f;     // seconds from the flies to the close
  static constexpr float kEffectDelay = 0.4f;  // seconds from the entrance to the prize effects

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateTutorial() override;
  void OnEscapeKeyPressed() override;
  void OnClickConfirm();

  const std::vector<Ref<CardCommon>>& Cells() const { return cards_; }
  bool IsClosing() const { return isCloseing; }
  // The currency flies the last confirm started.
  int FliesStarted() const { return flies_; }

  Ref<Node> tGrid, tBtnConfirm, tEffectParent, tTutorialMask;

 protected:
  void Init() override;
  void OnPanelDisable() override;

 private:
  // The cells of the rewards queued now: the first three, each with its goods.
  void SetCells();
  void ShowEffects();
  void CloseNow();

  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardCommon>> cards_;
  std::vector<Ref<BubbleCell>> cells_;
  std::vector<Ref<Node>> effects_;
  bool isCloseing = false;
  bool maskShown_ = false;
  int flies_ = 0;
};

}  // namespace brisvane
