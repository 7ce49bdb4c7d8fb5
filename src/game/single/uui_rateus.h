#pragma once
// The prompt asking the player to rate the game in the application store. "RateUs" then holds 0
// (asked again after ten more finished stages) or -1 (never asked again).

#include <string>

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

  void PopupRateus();
  void OnLaterBtnClick();
  void OnReviewBtnClick();

  Ref<Node> Subpanel;
  std::string PackageName;
  Ref<UIButton> BtnLater, BtnReview;

 protected:
  void OnCreated() override;

 private:
  void Close();
};

}  // namespace brisvane
