#include "game/panels/pause/ui_pause.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/config/language_util.h"
#include "game/panels/hint/ui_hint.h"
#include "game/panels/play/ui_play_game.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

void Wire(Node& panel, std::string_view path, UIPause* owner,
          void (UIPause::*action)(ButtonBase*)) {
  if (Ref<Node> button = panel.Find(path))
    ButtonBase::SetClickEvent(button.Get(), owner, action, ButtonBase::TweenType::TweenColor);
  else
    Log::Error("pause card without {}", path);
}

}  // namespace

void UIPause::Describe(Class<UIPause>& c) { c.Base<UIDialog>(); }

void UIPause::Init() {
  Wire(GetNode(), "Adapte_S/Container/ResumeBtn", this, &UIPause::OnClickResume);
  Wire(GetNode(), "Adapte_S/Container/SettingBtn", this, &UIPause::OnClickSetting);
}

void UIPause::OnClickResume(ButtonBase* /*button*/) {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(type, false);
}

void UIPause::OnClickSetting(ButtonBase* /*button*/) {
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UUISetting, UIPanelMode::SubPanel_NoCache);
}

float UIPause::FadeOut(bool dontDestroy) { return PopOut(Bubbles(), dontDestroy, fadeTime); }

void UIPauseMulti::Describe(Class<UIPauseMulti>& c) { c.Base<UIPause>(); }

void UIPauseMulti::Init() {
  UIPause::Init();
  if (Ref<Node> button = GetNode().Find("Adapte_S/Container/LeaveGameBtn"))
    ButtonBase::SetClickEvent(button.Get(), this, &UIPauseMulti::OnClickLeaveGame,
                              ButtonBase::TweenType::TweenColor);
  else
    Log::Error("match pause card without Adapte_S/Container/LeaveGameBtn");
}

void UIPauseMulti::OnClickLeaveGame(ButtonBase* /*button*/) {
  UIHint::strHintInfo_1(LanguageUtil::GetValue("Info_Pause_Ask_Sure_Leave_Game"));
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  if (Node* match = mgr->GetPanelObj(UIPanelType::UIPlayGame)) {
    if (Ref<UIPlayGame> hud = match->GetComponent<UIPlayGame>())
      UIHint::RegisterOnClickYesBeforeListener(hud.Get(), &UIPlayGame::OnLeaveGame);
  }
  mgr->EnablePanel(UIPanelType::UIHintDouble, UIPanelMode::SubPanel_NoCache);
}

void UIPauseMulti::UpdateLanguage() {
  if (Ref<Node> info = GetNode().Find("Adapte_S/Container/LeaveGameBtn/BtnIcon/BtnInfo"))
    SetText(info.Get(), "BT_Leave_Game");
}

}  // namespace brisvane
