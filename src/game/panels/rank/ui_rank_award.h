#pragma once
// The end of the last season: the rank the player finished on and the crate it earned, claimed
// with the button, or, for a player who was not ranked, a word of encouragement and an OK. The
// server hears that the result was shown whichever way the panel closes.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class UILabel;
class UISprite;

class UIRankAward : public PanelBase {
 public:
  static void Describe(Class<UIRankAward>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnEscapeKeyPressed() override;

  void SetRankAwardInfo();
  void OnCheckClick();

 protected:
  void OnStarted() override;

 private:
  Ref<UILabel> labCheckReward, labComeOn, labBtn;
  Ref<Node> tAwardCrate, tAwardNull;
  Ref<UISprite> sprCrate;
  Ref<BubbleMgr> bubbleMgr;
  bool delaysSet = false;
};

}  // namespace brisvane
