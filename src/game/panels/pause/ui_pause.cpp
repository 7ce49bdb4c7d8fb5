/*
 * Turns the pause cards' buttons into requests to UIMgr: resuming disables the card's own panel,
 * while the settings and the leave question open as sub-panels. Leaving takes two steps, since the
 * click only hands UIHint the question and a Yes listener and then opens the double hint. The
 * leave itself is UIPlayGame::OnLeaveGame.
 */
#include "game/panels/pause/ui_pause.h"

#include "engine/scene/node.h"
#include "game/config/language_util.h"
#include "game/panels/hint/ui_hint.h"
#include "game/panels/play/ui_play_game.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIPause::Describe(Class<UIPause>& c) {
  c.Base<UIDialog>()
      .Action("OnClickResume", &UIPause::OnClickResume)
      .Action("OnClickSetting", &UIPause::OnClickSetting);
}

void UIPause::OnClickResume() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(type, false);
}

void UIPause::OnClickSetting() {
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::SubPanel_NoCache);
}

float UIPause::FadeOut(bool dontDestroy) { return PopOut(Bubbles(), dontDestroy, fadeTime); }

void UIPauseMulti::Describe(Class<UIPauseMulti>& c) {
  c.Base<UIPause>()
      .Bind("leaveInfo", &UIPauseMulti::leaveInfo, "LeaveGameBtn/BtnIcon/BtnInfo")
      .Action("OnClickLeaveGame", &UIPauseMulti::OnClickLeaveGame);
}

void UIPauseMulti::OnClickLeaveGame() {
  // Question and listener are set before the hint panel is enabled. With no match panel the
  // question still opens, but no leave handler is registered here.
  UIHint::strHintInfo_1(LanguageUtil::GetValue("Info_Pause_Ask_Sure_Leave_Game"));
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  if (Node* match = mgr->GetPanelObj(UIPanelType::UIPlayGame)) {
    if (Ref<UIPlayGame> hud = match->GetComponent<UIPlayGame>())
      UIHint::RegisterOnClickYesBeforeListener(hud.Get(), &UIPlayGame::OnLeaveGame);
  }
  mgr->EnablePanel(UIPanelType::UIHintDouble, UIPanelMode::SubPanel_NoCache);
}

void UIPauseMulti::UpdateLanguage() { SetText(leaveInfo.Get(), "BT_Leave_Game"); }

}  // namespace brisvane
