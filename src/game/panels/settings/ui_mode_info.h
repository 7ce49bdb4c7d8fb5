#pragma once
// The card shown while a match's range loads: the arena's title, the mode with its rules, and the
// player's odds there (the target's distance against the gun's range, the strongest wind against
// the bullet's resistance to it). It fills itself once as its screen is made, and hides itself
// when the scene being loaded is not a match's.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Node;
class UILabel;
class UISprite;

class UIModeInfo : public PanelBase {
 public:
  static void Describe(Class<UIModeInfo>& c);

  float FadeIn() override { return 0; }
  float FadeOut(bool /*dontDestroy*/) override { return 0; }

  // The arenas' title sprites, the entry for each title picture by its name.
  std::vector<std::string> TourImages;
  Color colTooLow{0.937f, 0.325f, 0.314f, 1};  // bad
  Color colEnough{0.180f, 0.769f, 0.647f, 1};  // good

 protected:
  void PanelAwake() override { Init(); }
  void Init() override;

 private:
  void Fill();

  bool initDone_ = false;
  Ref<UISprite> CurTourImage;
  Ref<Node> TextMode, TextModeRules, TextMatchInfo, TextTargetDisDesc, TextRangeDesc, TextWindDesc,
      TextAntiwindDesc;
  Ref<UILabel> TextTargetDis, TextRange, TextWind, TextAntiwind;
};

}  // namespace brisvane
