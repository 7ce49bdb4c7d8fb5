#pragma once
// The two small dialogs over the match result. UIRematch: the opponent offers a rematch, and the
// player agrees or refuses before the offer's time runs out; it refuses by itself at the end, or
// when the rematch was decided elsewhere. Agreeing needs coins for the arena's fee (equal coins
// will do). UIRematchReject: the opponent refused, or the rematch failed. Both set the player's
// rematch state and tell the open panels, so the result shows the buttons that fit.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class UILabel;

class UIRematch : public UIDialog {
 public:
  static void Describe(Class<UIRematch>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnEscapeKeyPressed() override {}
  void OnAgreeBtnClick();
  void OnRejectBtnClick();

  Ref<UILabel> labRematchRemainTime;
  Ref<Node> BtnAgree;

 protected:
  void Init() override;
  void PanelUpdate() override;

 private:
  int64_t lastShowTime = -1;
  bool IsTimeOutReject = false;  // answered: by a button, the time-out or a decision elsewhere
};

class UIRematchReject : public UIDialog {
 public:
  static void Describe(Class<UIRematchReject>& c);

  float FadeIn() override;
  // However it closes, by OK or the back key, the rematch is off.
  float FadeOut(bool dontDestroy) override;
};

}  // namespace brisvane
