/*
 * Runs the shooting lesson as a loop driven by the battle's reports and by pop-ups closing. Aiming
 * swaps the top hint and raises the cancel control; a landed bullet opens the score pop-up with
 * the camera control locked. When that pop-up hides, OnHideUpScore unlocks the control and picks
 * the next move from the step held in TutorialInfoMgr: retry, go on to the wind part, set another
 * wind, or finish. Init has to run first, since it hooks up the two hide callbacks that keep the
 * loop going.
 */
#include "game/panels/tutorial/ui_tutorial_play.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/shoot_cancel.h"
#include "game/battle_view/scores/round_score.h"
#include "game/battle_view/scores/score_slider.h"
#include "game/config/language_util.h"
#include "game/panels/tutorial/shoot_widgets.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

void UITutorial_Play::Describe(Class<UITutorial_Play>& c) {
  using U = UITutorial_Play;
  // The cancel button is bound beneath CtrlFunctionCancel, so switching that node off takes the
  // button with it.
  c.Base<UIPlay>()
      .Bind("labLearnHowToShoot", &U::labLearnHowToShoot, "Top/Lab_LearnHowToShoot")
      .Bind("labRelease", &U::labRelease, "Top/Lab_Release")
      .Bind("labMoveToAim", &U::labMoveToAim, "Top/Lab_MoveToAim")
      .Bind("labHitTheTargetTwice", &U::labHitTheTargetTwice, "Top/Lab_HitTheTargetTime")
      .Bind("labHitTheTargetPoints", &U::labHitTheTargetPoints, "Top/Lab_HitTheTargetPionts")
      .Bind("tTopInfo", &U::tTopInfo, "Adapte_H/Anchor_Top/Top")
      .Bind("shootPressHold", &U::shootPressHold, "ShootPressHold")
      .Bind("shootRetry", &U::shootRetry, "ShootRetry")
      .Bind("shootComplete", &U::shootComplete, "ShootComplete")
      .Bind("roundScore", &U::roundScore, "RoundScore")
      .Bind("scoreSlider", &U::scoreSlider, "ScoreSlider")
      .Bind("windState", &U::windState, "WindState")
      .Bind("gCtrlFunctionCancel", &U::gCtrlFunctionCancel, "CtrlFunctionCancel")
      .Bind("shootCancel", &U::shootCancel, "CtrlFunctionCancel/BtnCancel");
}

// Gives null when the manager, the panel's node or the component on it is absent, so callers must
// test the result.
UITutorial_Play* UITutorial_Play::Find() {
  UIMgr* mgr = UIMgr::Instance();
  Node* node = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UITutorial_Play) : nullptr;
  return node != nullptr ? node->GetComponent<UITutorial_Play>().Get() : nullptr;
}

void UITutorial_Play::PanelAwake() {
  if (GameMgr* root = GameMgr::Instance()) root->UsePlayPanel(this);
}

void UITutorial_Play::Init() {
  if (isInit) return;
  // A second pass would add OnHideUpRetry to the retry pop-up again and run it twice per hide.
  isInit = true;
  shootRetry->Init();
  shootRetry->onHideUp.Add(this, &UITutorial_Play::OnHideUpRetry);
  shootComplete->Init();
  roundScore->Init();
  roundScore->OnHideUp = [self = Ref<UITutorial_Play>(this)] {
    if (self) self->OnHideUpScore();
  };
  // The bar's golden mark is the same m_Golden that ends the wind part in OnHideUpScore; change
  // the two together.
  scoreSlider->Init(TutorialVar::m_Golden, TutorialVar::m_Silver, TutorialVar::m_Bronze, 0);
  scoreSlider->SetSpeed(2);
  windState->Init();
  shootPressHold->Init();
  shootCancel->Init();
  shootCancel->SetUIPlay(this);
  TextColorUtil::SetTextColor(labRelease.Get(), TextColorUtil::TextColorNoShadowType::Green);
  TextColorUtil::SetTextColor(labMoveToAim.Get(), TextColorUtil::TextColorNoShadowType::Red);
}

void UITutorial_Play::UpdateLanguage() {
  LanguageUtil::SetText(labLearnHowToShoot.Get(), "Info_Tutorial_Learn_HowTo_Shoot");
  LanguageUtil::SetText(labRelease.Get(), "Info_Tutorial_Release");
  LanguageUtil::SetText(labMoveToAim.Get(), "Info_Tutorial_Move_To_Aim");
  LanguageUtil::SetText(labHitTheTargetTwice.Get(), "Info_Tutorial_Hit_The_Target_Twice");
  LanguageUtil::SetText(labHitTheTargetPoints.Get(), "Info_Turorial_Hit_The_Target_To_10Point");
}

void UITutorial_Play::UpdateAfterStart() {
  // The flag is reset along with the node because SetActiveCtrlCancel compares against it: a stale
  // true would make the next aim skip showing the control.
  m_IsActiveCtrlCancel = false;
  BubbleTools::SetActive(gCtrlFunctionCancel.Get(), false);
  Init_To_Shoot();
}

void UITutorial_Play::ShowCancel(bool active) {
  m_IsActiveCtrlCancel = active;
  // Measured as it shows, where the screen has put it.
  if (active) shootCancel->RefreshArea();
  BubbleTools::SetActive(gCtrlFunctionCancel.Get(), active);
}

void UITutorial_Play::SetActiveCtrlCancel(bool active) {
  // Acts on a change only, so repeated calls while aiming neither measure the cancel area again
  // nor toggle the node.
  if (m_IsActiveCtrlCancel != active) ShowCancel(active);
}

void UITutorial_Play::OnStartAimShoot() {
  UIPlay::OnStartAimShoot();
  if (TutorialInfoMgr::GetTutorialShootStep() == TutorialShootStep::shoot)
    shootPressHold->HidePressHold();
  SetActiveCtrlCancel(true);
}

void UITutorial_Play::UpdateAimTargetStatus(bool isAimTarget) {
  // Past the first step the hint must stay on the points goal that Shoot_To_Wind set, whatever the
  // aim does.
  if (TutorialInfoMgr::GetTutorialShootStep() != TutorialShootStep::shoot) return;
  SetTopInfo(isAimTarget ? TopInfoStatus::Release : TopInfoStatus::MoveToAim, false);
}

void UITutorial_Play::OnShot() {
  UIPlay::OnShot();
  SetActiveCtrlCancel(false);
}

void UITutorial_Play::OnCancelShoot() { SetActiveCtrlCancel(false); }

void UITutorial_Play::UpdateTouchPos(glm::vec2 touchPos) { shootCancel->UpdateTouchPos(touchPos); }

void UITutorial_Play::SetWindState(float wind, glm::vec2 windDir,
                                   WindState::RefreshTweenMode mode) {
  // Init_To_Shoot switches this node off, so the first wind reported is what brings it back.
  windState->GetNode().SetActive(true);
  windState->SetWindState(wind, windDir, mode);
}

int UITutorial_Play::ShotScore() {
  GameMgr* root = GameMgr::Instance();
  CameraCtl* aim = root != nullptr ? root->MainCamCtl() : nullptr;
  // A negative ring counts as 0, as does a missing camera, so totalScore can't go down.
  return aim != nullptr ? std::max(0, aim->ringNumber) : 0;
}

void UITutorial_Play::ProhibitOperate(bool prohibit) {
  GameMgr* root = GameMgr::Instance();
  // Only a SingleCamCtl has this lock; with another camera, or none, the cast gives null and the
  // call does nothing.
  if (auto* aim = root != nullptr ? dynamic_cast<SingleCamCtl*>(root->MainCamCtl()) : nullptr)
    aim->SetProhibitOperate(prohibit);
}

// The miss flag is ignored: the ring decides the score. OnHideUpScore reads the ring again instead
// of a stored copy, so it must not change while the pop-up is up.
void UITutorial_Play::OnShootScore(bool) {
  roundScore->SetInfo(ShotScore());
  roundScore->ShowRoundScore();
  ProhibitOperate(true);
}

void UITutorial_Play::Init_To_Shoot() {
  shootPressHold->ShowPressHold();
  windState->GetNode().SetActive(false);
  scoreSlider->GetNode().SetActive(false);
  SetTopInfo(TopInfoStatus::LearnHowToShoot, true);
}

void UITutorial_Play::SetTopInfo(TopInfoStatus status, bool isForce) {
  // Aim reports that repeat the current hint stop here. The step changes pass isForce so that the
  // labels are set even when the status already matches.
  if (status == currentTopInfoStatus && !isForce) return;
  currentTopInfoStatus = status;
  const std::array<UILabel*, 5> labels = {labLearnHowToShoot.Get(), labRelease.Get(),
                                          labMoveToAim.Get(), labHitTheTargetTwice.Get(),
                                          labHitTheTargetPoints.Get()};
  // Statuses count from 1 and the array from 0: Release is 2 and lights index 1, labRelease. None
  // is 0, matches no label and turns them all off. The array must keep the enum's order.
  for (size_t i = 0; i < labels.size(); ++i)
    labels[i]->SetEnabled(static_cast<int>(i) + 1 == static_cast<int>(status));
}

void UITutorial_Play::StartToShoot(float delay) {
  After(delay, [this] { Init_To_Shoot(); });
}

void UITutorial_Play::StartToSetWindDataTutorial(float delay) {
  After(delay, [this] { SetWindDataTutorial(); });
}

void UITutorial_Play::OnHideUpScore() {
  const int s = ShotScore();
  ProhibitOperate(false);
  switch (TutorialInfoMgr::GetTutorialShootStep()) {
    case TutorialShootStep::shoot:
      // A miss leaves the step uncompleted; closing the retry pop-up leads through OnHideUpRetry
      // back to Init_To_Shoot.
      if (s < 1) {
        shootRetry->ShowRetry();
        break;
      }
      if (UIMgr* mgr = UIMgr::Instance())
        mgr->EnablePanel(UIPanelType::UITutorial_Wind, UIPanelMode::SubPanel_Cache);
      TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep::shoot);
      Shoot_To_Wind();
      break;
    case TutorialShootStep::wind:
      scoreSlider->AddScore(s);
      ++buttetShootSignTimes;
      totalScore += s;
      // The total is tested after adding this shot. With m_Golden at 10, shots of 6 and 5 give 6,
      // which sets a new wind, then 11, which ends the part.
      if (totalScore < TutorialVar::m_Golden) {
        SetWindDataTutorial();
        break;
      }
      TutorialInfoMgr::CompleteTutorialShootStep(TutorialShootStep::wind);
      After(1, [this] { Wind_To_Complete(); });
      // Locks again what the top of this method released, so that no shot is fired during the
      // second before the closing panel opens.
      ProhibitOperate(true);
      break;
    default: break;
  }
}

void UITutorial_Play::OnHideUpRetry() {
  if (TutorialInfoMgr::GetTutorialShootStep() == TutorialShootStep::shoot) Init_To_Shoot();
}

void UITutorial_Play::Shoot_To_Wind() {
  scoreSlider->GetNode().SetActive(true);
  SetTopInfo(TopInfoStatus::HitTheTargetPoints, true);
}

void UITutorial_Play::SetWindDataTutorial() {
  GameMgr* root = GameMgr::Instance();
  PlaySceneMgr* scene = root != nullptr ? root->m_PlaySceneMgr() : nullptr;
  // Picks wind 1 before any wind shot has been counted and wind 2 from then on: a count of 0 gives
  // 1, 1 gives 2, and 5 gives 6, held to 2.
  if (scene != nullptr) scene->SetWindDataTutorial(std::clamp(buttetShootSignTimes + 1, 1, 2));
}

void UITutorial_Play::Wind_To_Complete() {
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UITutorial_GreatJob, UIPanelMode::SubPanel_Cache);
}

}  // namespace brisvane
