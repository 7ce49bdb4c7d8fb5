#pragma once
// The lobby's top bar, opened by the menu bar and never closed by a change of screen: the
// player's coins and gems, and the way back to the older menu.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class UILabel;

class UITopInfoBar : public PanelBase {
 public:
  static void Describe(Class<UITopInfoBar>& c);
  void UpdateVal() override;

  Ref<UILabel> labCoin, labGem;
};

}  // namespace brisvane
