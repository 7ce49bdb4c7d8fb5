/*
 * Handles the two rating prompts and records the player's answers. UIRate leaves its answer in
 * InteractData and, on a yes, opens UIRateFiveStars; a refusal for the day and the finished rating
 * are recorded in RateMgr. In each handler the answer is stored before the dialog closes, so
 * whatever reacts to the closing finds it already there.
 */
#include "game/panels/settings/ui_rate.h"

#include "engine/scene/node.h"
#include "game/model/interact_data.h"
#include "game/model/managers/rate_mgr.h"
#include "game/services/platform.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIRate::Describe(Class<UIRate>& c) {
  c.Base<UIDialog>()
      .Bind("title", &UIRate::title, "Title Anchor/Title/Ttitle")
      .Bind("enjoyGame", &UIRate::enjoyGame, "EnjoyGame")
      .Bind("notReallyInfo", &UIRate::notReallyInfo, "BtnNotReally/BtnIcon/BtnInfo")
      .Bind("yeahInfo", &UIRate::yeahInfo, "BtnYeah/BtnIcon/BtnInfo")
      .Action("OnClickNotReally", &UIRate::OnClickNotReally)
      .Action("OnClickYeah", &UIRate::OnClickYeah);
}

void UIRate::UpdateLanguage() {
  SetText(title.Get(), "Title_Rate");
  SetText(enjoyGame.Get(), "Info_Rate_Do_You_Enjoy_Our_Game");
  SetText(notReallyInfo.Get(), "BT_Not_Really");
  SetText(yeahInfo.Get(), "BT_Yeah");
}

float UIRate::FadeIn() {
  // Cleared at each opening, so that a yes from an earlier showing is not taken for an answer to
  // this one.
  Game_InteractData().SetIsClickOk_UIRate(false);
  return UIDialog::FadeIn();
}

// Leaves the click flag at the false that FadeIn gave it, so the closing reads as no second step
// to wait for.
void UIRate::OnClickNotReally() {
  Mgr::RateMgr::Instance().SetSingleDayNotReallyState();
  Close();
}

void UIRate::OnClickYeah() {
  // The pop-up chain reads this as the prompt closes, and then waits for the second step.
  Game_InteractData().SetIsClickOk_UIRate(true);
  // The first prompt is closed before the second is enabled, and the flag set above already covers
  // the time between them.
  Close();
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UIRateFiveStars, UIPanelMode::SubPanel_Cache);
}

void UIRateFiveStars::Describe(Class<UIRateFiveStars>& c) {
  c.Base<UIDialog>()
      .Bind("title", &UIRateFiveStars::title, "Title Anchor/Title/Ttitle")
      .Bind("giveFiveStars", &UIRateFiveStars::giveFiveStars, "GiveFiveStars")
      .Bind("okInfo", &UIRateFiveStars::okInfo, "BtnOk/BtnIcon/BtnInfo")
      .Action("OnClickOk", &UIRateFiveStars::OnClickOk)
      .Action("OnClickCross", &UIRateFiveStars::OnClickCross);
}

void UIRateFiveStars::UpdateLanguage() {
  SetText(title.Get(), "Title_Rate_Five_Star");
  SetText(giveFiveStars.Get(), "Info_Rate_Give_Us_Five_Stars");
  SetText(okInfo.Get(), "BT_OK");
}

void UIRateFiveStars::OnClickOk() {
  // Marked done before the device is asked, which here does nothing: the prompt never returns.
  Mgr::RateMgr::Instance().SetCompleteRateState();
  Platform::Rating();
  Close();
}

// Records nothing: only OK marks the rating as complete.
void UIRateFiveStars::OnClickCross() { Close(); }

}  // namespace brisvane
