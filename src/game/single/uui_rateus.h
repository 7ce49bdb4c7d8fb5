#pragma once
// The prompt asking the player to rate the game in the application store. "RateUs" then holds 0
// (asked again after ten more finished stages) or -1 (never asked again). The back key answers
// "later"; `closed` fires once the prompt has gone.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;
class UIButton;

inline constexpr std::string_view kRateUsKey = "RateUs";

class UUIRateus : public Component {
 public:
  static void Describe(Class<UUIRateus>& c);

  // Whether finishing the stage now opens the prompt (the count of finished stages reaches ten).
  static bool DueAfterThisStage();

  void PopupRateus();
  void OnLaterBtnClick();
  void OnReviewBtnClick();

  Ref<Node> Subpanel;
  std::string PackageName;
  Ref<UIButton> BtnLater, BtnReview;
  Event<> closed;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void Close();
  bool closing_ = false;
};

}  // namespace brisvane
