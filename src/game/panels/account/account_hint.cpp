/*
 * Sets the hint's lines through UIHint first and opens the panel afterwards, so the text is in
 * place when it appears.
 */
#include "game/panels/account/account_hint.h"

#include "game/config/language_util.h"
#include "game/panels/hint/ui_hint.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::AccountHint {

bool IsOpen() {
  UIMgr* mgr = UIMgr::Instance();
  return mgr != nullptr && mgr->IsPanelExist(UIPanelType::UIHintSingle);
}

void Show(std::string_view key, std::string second) {
  UIHint::strHintInfo_1(LanguageUtil::GetValue(key));
  // What the player typed is shown as typed.
  if (!second.empty()) UIHint::strHintInfo_2(std::move(second));
  UIMgr* mgr = UIMgr::Instance();
  // Without a UI manager the lines are still set, but nothing opens.
  if (mgr != nullptr && !IsOpen())
    mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
}

}  // namespace brisvane::AccountHint
