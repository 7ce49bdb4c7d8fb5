/*
 * Runs the dialogs between the tutorial's playable parts, where a button press completes a step
 * and hands control on. The welcome and wind dialogs pass it to the play screen, the last shooting
 * dialog to TutorialCtrl for the match, and the rules dialog to the matching panel once the game
 * state is set. The rules dialog also fills in its prize from the config tables.
 */
#include "game/panels/tutorial/ui_tutorial_dialogs.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/cards/card_item.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/frame/game_state_mgr.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/panels/tutorial/ui_tutorial_play.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void TutorialDialog::Describe(Class<TutorialDialog>& c) {
  c.Base<PanelBase>().Field("bubbleMgr", &TutorialDialog::bubbleMgr);
}

float TutorialDialog::FadeIn() {
  // A dialog without a bubble manager appears at once and reports no fade time.
  if (!bubbleMgr) return 0;
  if (!bubbleMgr->bubbleList.empty() && bubbleMgr->bubbleList.front())
    bubbleMgr->bubbleList.front()->delayTime = 0;
  return bubbleMgr->FadeIn(0, -1);
}

void TutorialDialog::CloseIfTop() {
  UIMgr* mgr = UIMgr::Instance();
  // With another sub-panel on top, this does nothing and the dialog stays open.
  if (mgr != nullptr && mgr->TopSubPanelType() == type) mgr->DisablePanel(type, false);
}

void UITutorial_Welcome::Describe(Class<UITutorial_Welcome>& c) {
  c.Base<TutorialDialog>().Action("OnClickStart", &UITutorial_Welcome::OnClickStart);
}

float UITutorial_Welcome::FadeOut(bool) {
  DestroySelf(0);
  return 0;
}

void UITutorial_Welcome::OnClickStart() {
  CloseIfTop();
  // Without a play screen only the start of the shooting is skipped; the step below still
  // completes.
  if (UITutorial_Play* play = UITutorial_Play::Find()) play->StartToShoot(0);
  TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep::welcome);
}

void UITutorial_Wind::Describe(Class<UITutorial_Wind>& c) {
  c.Base<TutorialDialog>()
      .Bind("windState", &UITutorial_Wind::windState, "Container/WindState")
      .Action("OnClickContinue", &UITutorial_Wind::OnClickContinue);
}

void UITutorial_Wind::Init() {
  if (isInit) return;
  isInit = true;
  windState->Init();
  // The wind of the first wind shot, as the battle will blow it.
  windState->SetWindState(TutorialVar::FirstWindValue, TutorialVar::FirstWindDir(),
                          WindState::RefreshTweenMode::NoRefresh);
}

float UITutorial_Wind::FadeOut(bool) {
  // The node lives until its bubbles have faded and FadeOutTime has passed, and the caller gets
  // the same time. The other dialogs go at once and return 0.
  const float t = (bubbleMgr ? bubbleMgr->FadeOut() : 0) + FadeOutTime;
  DestroySelf(t);
  return t;
}

void UITutorial_Wind::OnClickContinue() {
  if (UITutorial_Play* play = UITutorial_Play::Find()) play->StartToSetWindDataTutorial(kWindDelay);
  CloseIfTop();
}

void UITutorial_GreatJob::Describe(Class<UITutorial_GreatJob>& c) {
  c.Base<TutorialDialog>().Action("OnClickContinue", &UITutorial_GreatJob::OnClickContinue);
}

float UITutorial_GreatJob::FadeOut(bool) {
  DestroyNow(&GetNode());
  return 0;
}

void UITutorial_GreatJob::OnClickContinue() {
  // The button works only when the shooting lesson has reached its last step; an earlier click
  // neither completes anything nor leaves for the match.
  if (TutorialInfoMgr::GetTutorialShootStep() != TutorialShootStep::complete) return;
  TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep::complete);
  TutorialCtrl::GoToTutorialMatch();
}

void UITutorial_ClassicModeRules::Describe(Class<UITutorial_ClassicModeRules>& c) {
  using U = UITutorial_ClassicModeRules;
  c.Base<TutorialDialog>()
      .Bind("sprMoneyIcon", &U::sprMoneyIcon, "Prize/MoneyIcon")
      .Bind("labMoneyNum", &U::labMoneyNum, "Prize/MoneyIcon/MoneyNum")
      .Bind("sprCrateIcon", &U::sprCrateIcon, "Prize/CrateIcon")
      .Bind("labCrateName", &U::labCrateName, "Prize/CrateIcon/CrateName")
      .Action("OnClickTapToContinue", &U::OnClickTapToContinue);
}

void UITutorial_ClassicModeRules::Init() {
  if (isInit) return;
  isInit = true;
  SetPrize();
  // The step counts as done once the dialog is set up, not when the player taps. The isInit check
  // above keeps a second Init from completing it again.
  TutorialInfoMgr::CompleteTutorialMatchStep(TutorialMatchStep::rule_Intr);
}

void UITutorial_ClassicModeRules::SetPrize() {
  // Money and crate are filled in separately: a missing table or row leaves its own part as it was
  // and does not stop the other.
  const ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  if (const ArenaCfg* arenas = tables.ArenaCfg()) {
    if (CfgRow<ArenaCfgItem> arena = (*arenas)[TutorialVar::Match_ArenaId]) {
      // The icon shows the one fee; the label the winner's purse, both fees.
      const ComItem& fee = arena->m_EntryFeesItem;
      // For a fee of 100 coins the icon is the one for 100 and the label reads 200 coins. A fee of
      // any type other than 0 or 1 changes neither.
      const std::string purse = std::to_string(fee.m_Num * 2);
      if (fee.m_Type == 1) {
        sprMoneyIcon->SetSpriteName(CardItem::GetStrDiamondName(fee.m_Num));
        labMoneyNum->SetPlainText(purse + " gems");
      } else if (fee.m_Type == 0) {
        sprMoneyIcon->SetSpriteName(CardItem::GetStrGoldName(fee.m_Num));
        labMoneyNum->SetPlainText(purse + " coins");
      }
    }
  }
  if (const VsBoxCfg* boxes = tables.VsBoxCfg()) {
    if (CfgRow<VsBoxCfgItem> box = (*boxes)[TutorialVar::Match_Prize_BoxId]) {
      TextureUtil::SetSpriteName(sprCrateIcon.Get(), box->m_IconId);
      LanguageUtil::SetText(labCrateName.Get(), box->m_Name);
    }
  }
}

void UITutorial_ClassicModeRules::UpdateLanguage() {
  // The crate's name is a text key too.
  SetPrize();
}

float UITutorial_ClassicModeRules::FadeOut(bool) {
  DestroyNow(&GetNode());
  return 0;
}

void UITutorial_ClassicModeRules::OnClickTapToContinue() {
  GameStateMgr& state = Game_GameStateMgr();
  // Mode, room type and arena are all set before the matching panel opens below, so the search
  // finds them in place. The room type is the number of the game mode.
  state.SetGameMode(TutorialVar::Match_GameMode);
  state.SetRoomType(static_cast<int32_t>(TutorialVar::Match_GameMode));
  state.SetArenaId(TutorialVar::Match_ArenaId);
  TutorialInfoMgr::CompleteTutorialMatchStep(TutorialMatchStep::go_match);
  if (Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance()) ctrl->Go_MatchShoot();
  if (UIMgr* mgr = UIMgr::Instance()) {
    mgr->DisablePanel(type, false);
    mgr->EnablePanel(UIPanelType::UIMatching, UIPanelMode::Panel);
  }
}

}  // namespace brisvane
