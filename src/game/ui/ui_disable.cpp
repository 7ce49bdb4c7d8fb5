/*
 * Turns a tap on the backdrop into a queued request to close the top dialog for good, not to keep
 * it hidden.
 */
#include "game/ui/ui_disable.h"

#include "engine/scene/node.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIDisable::Init() {
  Ref<Node> bg = GetNode().Find("Adapte_F/Bg");
  ButtonBase::SetClickEvent(bg.Get(), this, &UIDisable::OnBackBtnClick,
                            ButtonBase::TweenType::None);
}

void UIDisable::OnBackBtnClick(ButtonBase* /*btnBase*/) {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  UIPanelType top = mgr->TopSubPanelType();
  // Null means no dialog is active, so the tap queues nothing.
  if (top != UIPanelType::Null) mgr->DisablePanel(top, false);
}

}  // namespace brisvane
