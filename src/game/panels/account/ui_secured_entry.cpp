/*
 * Switches an entry page between its input and check views and picks its title by mode. A static
 * flag for each page kind, reached through InputStatus(), chooses the first view and outlives the
 * page object. The title is read again on later fade-ins, since a cached page can be opened in the
 * other mode.
 */
#include "game/panels/account/ui_secured_entry.h"

#include "engine/scene/node.h"
#include "game/model/interact_data.h"
#include "game/panels/account/secured_check.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

void UISecuredEntry::Describe(Class<UISecuredEntry>& c) {
  using U = UISecuredEntry;
  c.Base<UIDialog>()
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("inputView", &U::inputView, "Input")
      .Bind("checkView", &U::checkView, "Check")
      .Bind("m_Check", &U::m_Check, "Check")
      .Action("OnCloseWindow", &U::OnCloseWindow);
}

void UISecuredEntry::Init() {
  if (initDone_) return;
  initDone_ = true;
  ShowTitle();
  if (InputStatus()) {
    Init_To_Input();
  } else {
    Input_To_Check();
    // Opening on the check view holds for one page only: with the flag back at true, the next page
    // made starts on the input view.
    InputStatus() = true;
  }
}

void UISecuredEntry::ShowTitle() {
  SetText(title.Get(), TitleKey(Game_InteractData().SecuredMode()));
}

float UISecuredEntry::FadeIn() {
  if (initDone_) ShowTitle();
  BubbleMgr* bubbles = Bubbles();
  if (bubbles != nullptr && !delaysSet_) {
    delaysSet_ = true;
    for (size_t i = 0; i < bubbles->bubbleList.size(); ++i)
      if (bubbles->bubbleList[i])
        bubbles->bubbleList[i]->delayTime = i == 0 ? 0 : 0.2f + 0.02f * static_cast<float>(i);
  }
  return UIDialog::FadeIn();
}

void UISecuredEntry::Init_To_Input() {
  inputView->SetActive(true);
  checkView->SetActive(false);
}

void UISecuredEntry::Input_To_Check() {
  inputView->SetActive(false);
  checkView->SetActive(true);
  // Timing starts on each switch to this view, also when the page opens straight on it.
  m_Check->StartTiming();
}

std::string_view UISecuredEmail::TitleKey(State::SecuredMode mode) const {
  return mode == State::SecuredMode::Add ? "Title_UISecuredEmail_Add"
                                         : "Title_UISecuredEmail_Recovery";
}

std::string_view UISecuredPhone::TitleKey(State::SecuredMode mode) const {
  return mode == State::SecuredMode::Add ? "Title_SecuredPhone_Add" : "Title_SecuredPhone_Recovery";
}

}  // namespace brisvane
