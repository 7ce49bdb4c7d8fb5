#pragma once
// The two yes-or-no prompts of the online road. UIReconnect asks whether to try a failed
// connection again; No restarts the game. UIRecover offers to go back into a match that the
// server still holds for the player; it must be answered, and its Yes is sent once: a second tap
// while the request is out does nothing.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class UIReconnect : public UIDialog {
 public:
  static void Describe(Class<UIReconnect>& c);

  float FadeIn() override;
  void OnYesBtnClick();
  void OnNoBtnClick();
};

class UIRecover : public UIDialog {
 public:
  static void Describe(Class<UIRecover>& c);

  // The recovery request ended without an answer (its time-out): Yes may be tried again.
  static void RequestEnded();

  float FadeIn() override;
  void OnEscapeKeyPressed() override {}
  void OnYesBtnClick();
  void OnNoBtnClick();
  bool RequestOut() const { return requestOut_; }

 protected:
  void PanelAwake() override { instance_ = this; }
  void PanelOnEnable() override { requestOut_ = false; }
  void OnDestroyed() override;

 private:
  bool requestOut_ = false;
  static inline Ref<UIRecover> instance_;
};

}  // namespace brisvane
