#pragma once
// The prompt asking the player to rate the game in the application store, a dialog of the scene's
// panel manager. "RateUs" then holds 0 (asked again after ten more finished stages) or -1 (never
// asked again). The back key and a tap beside the card answer "later"; `closed` fires once the
// prompt goes, however it was answered.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

inline constexpr std::string_view kRateUsKey = "RateUs";

class UUIRateus : public UIDialog {
 public:
  static void Describe(Class<UUIRateus>& c);

  // Whether finishing the stage now opens the prompt (the count of finished stages reaches ten).
  static bool DueAfterThisStage();
  // Opens the prompt through the scene's panel manager; false when the scene has none.
  static bool PopupRateus();
  // One-shot listeners, run when the prompt goes.
  static Event<>& closed();

  void OnLaterBtnClick();
  void OnReviewBtnClick();
  void OnEscapeKeyPressed() override { OnLaterBtnClick(); }
  float FadeOut(bool dontDestroy) override;

  std::string PackageName;

 protected:
  void PanelOnEnable() override { answered_ = false; }

 private:
  void Answer(int32_t value);
  bool answered_ = false;
};

}  // namespace brisvane
