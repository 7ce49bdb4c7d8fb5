/*
 * Writes the player's coin and gem counts as plain decimal text into two labels; UpdateVal reads
 * both afresh and keeps no copy of them.
 */
#include "game/panels/menu/ui_top_info_bar.h"

#include <string>

#include "engine/widgets/ui_label.h"
#include "game/model/player_data.h"

namespace brisvane {

void UITopInfoBar::Describe(Class<UITopInfoBar>& c) {
  c.Base<PanelBase>()
      .Field("labCoin", &UITopInfoBar::labCoin)
      .Field("labGem", &UITopInfoBar::labGem);
}

void UITopInfoBar::UpdateVal() {
  labCoin->SetText(std::to_string(Game_PlayerData().coin()));
  labGem->SetText(std::to_string(Game_PlayerData().gem()));
}

}  // namespace brisvane
