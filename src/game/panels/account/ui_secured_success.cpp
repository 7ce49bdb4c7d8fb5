/*
 * Fills the confirmation page from the player data, sets its texts by language key and leaves it
 * by reloading the game.
 */
#include "game/panels/account/ui_secured_success.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/player_data.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

void UISecuredSuccess::Describe(Class<UISecuredSuccess>& c) {
  using U = UISecuredSuccess;
  c.Base<UIDialog>()
      .Bind("avatarModeSc", &U::avatarModeSc, "Info/AvatarNodeSc")
      .Bind("labCup", &U::labCup, "Info/MMR/Floor/Cup")
      .Bind("labName", &U::labName, "Name")
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("continueInfo", &U::continueInfo, "BtnContinue/BtnIcon/BtnInfo")
      .Action("OnClickContinue", &U::OnClickContinue);
}

void UISecuredSuccess::UpdateVal() {
  const PlayerData& player = Game_PlayerData();
  avatarModeSc->UpdateInfo(&player.BaseItem(), true);
  labCup->SetText(std::to_string(player.Cup()));
  // The player's own name, as typed.
  labName->SetPlainText(player.name());
}

void UISecuredSuccess::UpdateLanguage() {
  LanguageUtil::SetText(title.Get(), "Title_SecuredSuccess");
  LanguageUtil::SetText(continueInfo.Get(), "BT_Continue");
}

float UISecuredSuccess::FadeIn() {
  BubbleMgr* bubbles = Bubbles();
  // Only the first bubble's delay is cleared; the others keep the delays they have. If the
  // manager, its list or the first slot is empty, the flag stays false and the next fade-in tries
  // again.
  if (bubbles != nullptr && !delaysSet_ && !bubbles->bubbleList.empty() && bubbles->bubbleList[0]) {
    delaysSet_ = true;
    bubbles->bubbleList[0]->delayTime = 0;
  }
  return UIDialog::FadeIn();
}

// The page neither closes itself nor saves anything here: leaving it rests wholly on the reload.
void UISecuredSuccess::OnClickContinue() { UILoadingLogic::ReloadGame(); }

}  // namespace brisvane
