/*
 * Scores a stage's landed shots, turns them into rounds and closes the stage with a win or a fail.
 * A landed shot enters OnShootScore, which adds it to the total kept in GameStateMgr and decides
 * whether it was the last; when the score pop-up has ended, UpdateRound writes the next round or
 * calls EndStage. shotsDone_ is therefore set at the landing and ended_ only after the pop-up, and
 * each of them blocks a repeat of its own step. Init has to run before any of this, because it
 * resolves the stage, reads the score thresholds and hooks up the listeners.
 */
#include "game/single/ui_single_game.h"
#include "game/config/config_file_data_mgr.h"
#include "game/ui/ui_mgr.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_event_listener.h"
#include "engine/widgets/ui_label.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/flight/bullet_watch.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/battle_view/scores/round_score_single.h"
#include "game/battle_view/scores/score_slider.h"
#include "game/config/rows/stage_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/front_motion.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/services/sound_mgr.h"
#include "game/single/game_manager.h"
#include "game/single/ui_pause_single.h"
#include "game/single/ui_single_result.h"
#include "game/single/uui_reward.h"
#include "game/single/uui_timer_counter.h"

namespace brisvane {

// Set by Init and not by construction, so Instance() is null until the display has been
// initialised.
UISingleGame* UISingleGame::instance_ = nullptr;

// The strings are the names under which the scene data finds these members, so a spelling such as
// BtnCancle or PanelWinOrLoose can only change together with that data.
void UISingleGame::Describe(Class<UISingleGame>& c) {
  c.Base<UIPlay>()
      .Field("PanelHeader", &UISingleGame::PanelHeader)
      .Field("PanelShootInfo", &UISingleGame::PanelShootInfo)
      .Field("PanelWindState", &UISingleGame::PanelWindState)
      .Field("PanelWinOrLoose", &UISingleGame::PanelWinOrLoose)
      .Field("panelFinalResultScore", &UISingleGame::panelFinalResultScore)
      .Field("BtnPause", &UISingleGame::BtnPause)
      .Field("BtnArsenal", &UISingleGame::BtnArsenal)
      .Field("BtnBullet", &UISingleGame::BtnBullet)
      .Field("BtnCancle", &UISingleGame::BtnCancle)
      .Field("BtnNextStage", &UISingleGame::BtnNextStage)
      .Field("BtnTryAgain", &UISingleGame::BtnTryAgain)
      .Field("BtnHome", &UISingleGame::BtnHome)
      .Field("TextRoundNo", &UISingleGame::TextRoundNo)
      .Field("TextWinLooseScore", &UISingleGame::TextWinLooseScore)
      .Field("roundScoreSingle", &UISingleGame::roundScoreSingle)
      .Field("scoreSlider", &UISingleGame::scoreSlider)
      .Field("windState", &UISingleGame::windState)
      .Field("TextRange", &UISingleGame::TextRange)
      .Field("TextOffset", &UISingleGame::TextOffset)
      .Field("PanelScoreContainer", &UISingleGame::PanelScoreContainer)
      .Field("ObjCongrats", &UISingleGame::ObjCongrats)
      .Field("ObjOpps", &UISingleGame::ObjOpps)
      .Field("StarWinLoose", &UISingleGame::StarWinLoose)
      .Field("_UUITimerCounter", &UISingleGame::_UUITimerCounter)
      .Field("_UUIReward", &UISingleGame::_UUIReward)
      .Action("OnPauseBtnClick", &UISingleGame::OnPauseBtnClick)
      .Action("OnBtnCancleHover", &UISingleGame::OnBtnCancleHover);
}

// An absent stage table is treated like an absent row: the stage becomes 1. The replacement is
// written back, so that later readers of the current id, such as the win panel's CalStarNum, look
// up the same stage as this display.
int32_t UISingleGame::ResolveStageId() {
  InteractData& interact = GameData::Instance().InteractData();
  int32_t stage = interact.CurrentStageId();
  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  if (stages == nullptr || !stages->Dict().ContainsKey(stage)) {
    Log::Info("GetAllComponents: not contain  {}", stage);
    stage = 1;
    interact.SetCurrentStageId(stage);
  }
  // Both progress records then key this stage.
  if (GameManager* progress = GameManager::Instance()) progress->SetCurrentPlayingLevel(stage);
  return stage;
}

// Init resolves the stage again through InitAllComponents; an id that is already in the table
// passes through unchanged.
void UISingleGame::PanelAwake() { ResolveStageId(); }

// Shows the stage's wind once the battle has drawn it.
void UISingleGame::InitSingleGameInfo() {
  // Does nothing until the battle reports a drawn wind, and nothing once the wind is marked as
  // shown. Both marks belong to the battle scene and are only read here.
  GameMgr* root = GameMgr::Instance();
  PlaySceneMgr* scene = root != nullptr ? root->m_PlaySceneMgr() : nullptr;
  if (scene == nullptr || !scene->m_IsInitWindSingle || scene->m_IsInitWindSingleShow) return;
  SetWindState(scene->m_WindVal, scene->m_WindDir, WindState::RefreshTweenMode::NormalRefresh);
}

void UISingleGame::UpdateAfterStart() {
  InitSingleGameInfo();
  // The cancel button plays its hiding once at the start.
  m_IsActiveCtrlCancel = true;
  // SetActiveCtrlCancel returns early when the state does not change, and Init has already asked
  // for false. Without the forced true above, this call would play nothing.
  SetActiveCtrlCancel(false);
}

void UISingleGame::OnDestroyed() {
  // Removes the listener that InitBulletInfo registered; object and method must be the same pair
  // in both places.
  GameData::Instance().GameStateManager().UnRegisterOnChangeEquippedIdListener(
      this, &UISingleGame::OnChangeEquippedId);
  // Another display may have run Init since and taken the pointer; it must not be cleared under
  // that one.
  if (instance_ == this) instance_ = nullptr;
}

void UISingleGame::Init() {
  // A second pass would add the hover and equipped-bullet listeners again and set the stage's
  // score back to 0.
  if (isInit) return;
  isInit = true;
  instance_ = this;
  InitAllComponents();
  InitBulletInfo();
  // Comes after InitBulletInfo, which switches one of the two bullet buttons on; the other way
  // round, that button would stay visible.
  SetActiveCtrl(true);
  SetActiveCtrlCancel(false);
}

// Stage and thresholds come first, since the slider is set up from them. When no row is found, the
// thresholds keep their initial 0, and then the first scored shot already reaches golden and ends
// the stage.
void UISingleGame::InitAllComponents() {
  const int32_t stage = ResolveStageId();
  // The total is held by GameStateMgr and not by this display, so a new stage has to clear the
  // previous one's score itself.
  GameData::Instance().GameStateManager().SetSingleFinalScore(0);
  if (const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg()) {
    if (auto row = stages->Dict().Find(stage)) {
      m_Bronze = row->m_Bronze;
      m_Silver = row->m_Silver;
      m_Golden = row->m_Golden;
    }
  }
  maxRound = kRounds;
  if (TextRoundNo) TextRoundNo->SetText("1/" + std::to_string(kRounds));
  // The thresholds go in from the highest to the lowest, followed by the starting score.
  if (scoreSlider) scoreSlider->Init(m_Golden, m_Silver, m_Bronze, 0);
  if (roundScoreSingle) roundScoreSingle->Init();
  if (windState) windState->Init();
  _BulletBase = Scenes::FindObjectOfType<BulletBase>();
  // The aiming finger cancels by sliding onto the button.
  if (BtnCancle) {
    // The flag drops as soon as the button begins to hide, so a finger crossing the shrinking
    // button cancels nothing.
    UIEventListener::Get(*BtnCancle)->onHover.Add(this, [this](Node*, bool over) {
      if (over && m_IsActiveCtrlCancel) OnBtnCancleHover();
    });
  }
}

void UISingleGame::UpdateVal() { OnAutoEquipBullet(); }

void UISingleGame::InitBulletInfo() {
  InteractData& interact = GameData::Instance().InteractData();
  interact.SetIsClickedBulletNotEnough(false);
  interact.SetNotEnough_BulletId(BulletWatch::EquippedBulletId());
  GameData::Instance().GameStateManager().RegisterOnChangeEquippedIdListener(
      this, &UISingleGame::OnChangeEquippedId);
  SetArsenalAddBullet();
}

// The two buttons get opposite states, so exactly one is switched on at each call. A click on the
// ran-out notice, once recorded, brings the arsenal button back.
void UISingleGame::SetArsenalAddBullet() {
  const bool bullet = !GameData::Instance().InteractData().IsClickedBulletNotEnough() &&
                      BulletWatch::WatchedRanOut(true);
  if (BtnBullet) BtnBullet->SetActive(bullet);
  if (BtnArsenal) BtnArsenal->SetActive(!bullet);
}

void UISingleGame::OnChangeEquippedId() {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  // With no weapon equipped the id is -1.
  const int32_t bullet = state.m_iEquippedWeapon ? state.m_iEquippedWeapon->m_Bullet.m_Id : -1;
  // A bullet with non-zero access becomes the watched one. A free bullet leaves the watch on the
  // earlier one and only refreshes the buttons, which is how a paid bullet that ran out stays
  // remembered.
  if (BulletWatch::Access(bullet) != 0)
    GameData::Instance().InteractData().SetNotEnough_BulletId(bullet);
  else
    SetArsenalAddBullet();
  GameMgr* root = GameMgr::Instance();
  if (PlaySceneMgr* scene = root != nullptr ? root->m_PlaySceneMgr() : nullptr)
    SetWindState(scene->m_WindVal, scene->m_WindDir, WindState::RefreshTweenMode::NormalRefresh);
}

void UISingleGame::OnAutoEquipBullet() {
  InteractData& interact = GameData::Instance().InteractData();
  if (!interact.IsAutoEquipBullet() || !BulletWatch::WatchedRanOut(false)) return;
  // The auto-equip flag is already down at this point, so later calls send no second request until
  // something raises it again.
  interact.SetIsAutoEquipBullet(false);
  // Item type 6 is a bullet.
  m_NetMgr().SendEquipWeaponRequest(6, interact.NotEnough_BulletId(), 1);
}

void UISingleGame::PanelUpdate() {
  UpdateAimHint();
  // Once the result panel is up the key is left alone, so no pause dialog can open over a finished
  // stage.
  if (!Input::GetKeyDown(Key::Back) || (PanelWinOrLoose && PanelWinOrLoose->ActiveSelf())) return;
  // The pause and the settings above it are the panel manager's dialogs, and take the key
  // through its own stack, the top one first.
  if (UIMgr* mgr = UIMgr::Instance(); mgr != nullptr && !mgr->IsSubPanelEmtpy()) return;
  OnPauseBtnClick();
}

void UISingleGame::UpdateAimHint() {
  if (!AimHint || aimHintGone_) return;
  // A dialog's card over the hint would show it through the card's edge: it waits under none.
  UIMgr* mgr = UIMgr::Instance();
  const bool show = mgr == nullptr || mgr->IsSubPanelEmtpy();
  // Compared first, so SetActive is called on a change only and not at each update.
  if (AimHint->ActiveSelf() != show) AimHint->SetActive(show);
}

void UISingleGame::OnShootScore(bool) {
  // The miss flag is not used: a miss shows in the ring number instead. Without a camera
  // controller the shot counts as -1, which the overload below scores as 0.
  Ref<CameraCtl> aim = Scenes::FindObjectOfType<CameraCtl>();
  OnShootScore(static_cast<int32_t>(aim ? aim->ringNumber : -1));
}

// Counts one landed shot. With golden at 40, four shots of 10 close the scoring after the fourth,
// because the total reaches 40 before the five rounds are used up.
void UISingleGame::OnShootScore(int32_t ringNumber) {
  if (shotsDone_) {
    Log::Warning("UISingleGame: a shot after the stage's last was ignored");
    return;
  }
  // A shot that struck nothing arrives below 0; it uses up a round but must not lower the total.
  const int32_t score = std::max(0, ringNumber);
  GameStateMgr& state = GameData::Instance().GameStateManager();
  state.SetSingleFinalScore(state.SingleFinalScore() + score);
  ++shots_;
  if (scoreSlider) scoreSlider->AddScore(score);
  if (roundScoreSingle) roundScoreSingle->SetInfo(score);
  if (shots_ >= maxRound || state.SingleFinalScore() >= m_Golden) {
    // From here on further shots are refused, while the result itself waits for the pop-up to end
    // in UpdateRound.
    shotsDone_ = true;
    GameData::Instance().SetG_euGameState(EuCameraState::eu_over_state);
  }
}

void UISingleGame::UpdateRound() {
  // A pop-up that finishes after the stage's last shot ends the stage, once.
  if (ended_ || shots_ == 0) return;
  // The player may already be aiming the next shot when the pop-up of the last one ends.
  if (m_IsStartAimShoot) SetActiveCtrl(true);
  // Offline, the shot is reported to nobody.
  curRound = shots_ + 1;
  if (!shotsDone_) {
    WriteRoundLabel();
    return;
  }
  EndStage();
}

// Runs once per stage, guarded by ended_ in UpdateRound. It stops the clock first, so that the
// time given to the reward excludes the result screen.
void UISingleGame::EndStage() {
  ended_ = true;
  if (_UUITimerCounter) _UUITimerCounter->isPaused = true;
  for (Node* group : {PanelHeader.Get(), PanelShootInfo.Get(), PanelWindState.Get()}) {
    if (group) group->SetActive(false);
  }
  if (BtnHome) {
    BtnHome->SetActive(false);
    // Shrunk to nothing because the result panel later scales its buttons up from zero.
    BtnHome->SetLocalScale(glm::vec3(0));
  }
  const int32_t total = GameData::Instance().GameStateManager().SingleFinalScore();
  if (PanelWinOrLoose) PanelWinOrLoose->SetActive(true);
  // Reaching bronze exactly is a win: with bronze at 20, a total of 19 fails and 20 wins. The fail
  // branch returns before any progress or reward is written.
  if (total < m_Bronze) {
    SoundMgr::Instance().Sound_Result().PlayLose();
    if (!PanelWinOrLoose) return;
    if (auto fail = PanelWinOrLoose->GetComponent<UISingleFail>()) {
      fail->SetEnabled(true);
      fail->GetAllComponents();
    }
    return;
  }
  SoundMgr::Instance().Sound_Result().PlayWin();
  // The stage's stars in both progress records and its reward are kept together or not at all.
  Store::Batch batch;
  if (PanelWinOrLoose) {
    if (auto win = PanelWinOrLoose->GetComponent<UISingleWin>()) {
      win->SetEnabled(true);
      win->GetAllComponents();
    }
  }
  // A stage won on its k-th shot of five counts k + 1 rounds.
  const int32_t rounds = std::min(shots_ + 1, maxRound);
  if (_UUIReward) {
    const int32_t seconds = _UUITimerCounter ? _UUITimerCounter->TimeTaken : 0;
    _UUIReward->CalculateReward(rounds, m_Bronze, m_Silver, m_Golden, total, seconds);
  }
  Store::Flush();
}

void UISingleGame::WriteRoundLabel() {
  if (TextRoundNo) TextRoundNo->SetText(std::to_string(curRound) + "/" + std::to_string(maxRound));
}

// Raises the limit and rewrites the label, for example from "3/5" to "3/7" for two extra rounds.
// It has to come before the last shot lands, since shotsDone_ is not taken back here.
void UISingleGame::UpdateMaxRound(int32_t extraCnt) {
  maxRound += extraCnt;
  WriteRoundLabel();
}

void UISingleGame::SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode mode) {
  if (windState) windState->SetWindState(wind, windDir, mode);
}

void UISingleGame::OnPauseBtnClick() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(UIPanelType::UIPauseSingle);
  // The game goes on behind the dialog; only the seconds stop.
  if (_UUITimerCounter) _UUITimerCounter->isPaused = true;
}

void UISingleGame::OnStartAimShoot() {
  UIPlay::OnStartAimShoot();
  // Stays set for the rest of the stage, so UpdateAimHint no longer touches the hint, even after a
  // cancelled aim.
  aimHintGone_ = true;
  m_IsStartAimShoot = true;
  SetActiveCtrlCancel(true);
}

void UISingleGame::OnEnterShoot() {
  m_IsStartAimShoot = false;
  SetActiveCtrl(false);
}

void UISingleGame::OnRecallShoot() {
  m_IsStartAimShoot = true;
  SetActiveCtrl(true);
}

void UISingleGame::OnShot() {
  UIPlay::OnShot();
  // Has to precede the kill below: this call starts the hide that the kill then cuts short.
  SetActiveCtrlCancel(false);
  // The view leaves the scope for the bullet at once, and the cross with it: its hide would
  // otherwise shrink it over the flight. A cancel keeps the hide, over the shooter standing.
  if (BtnCancle) Tweens::Kill(BtnCancle.Get(), true);
}

void UISingleGame::OnCancelShoot() {
  SetActiveCtrl(true);
  SetActiveCtrlCancel(false);
}

// The argument is ignored; m_IsActiveCtrl alone decides. This class never raises that flag again,
// so every call after the first leaves the buttons as they are.
void UISingleGame::SetActiveCtrl(bool) {
  // Offline, the arsenal and bullet buttons are hidden once and stay hidden.
  if (m_IsActiveCtrl) {
    if (BtnArsenal) BtnArsenal->SetActive(false);
    if (BtnBullet) BtnBullet->SetActive(false);
  }
  m_IsActiveCtrl = false;
}

void UISingleGame::SetActiveCtrlCancel(bool isActive) {
  // Keeps a repeated request from restarting the pop animation.
  if (m_IsActiveCtrlCancel == isActive) return;
  m_IsActiveCtrlCancel = isActive;
  if (!BtnCancle) return;
  // On real time: the shot's slow motion would keep the cross on screen through the flight. A
  // show that comes in during a hide takes the hide's place.
  Tween* pop = isActive ? brisvane::PopIn(BtnCancle.Get(), 0.5f, Ease::OutBounce)
                        : brisvane::PopOut(this, BtnCancle.Get(), 0.5f, Ease::InBack);
  if (pop != nullptr) pop->SetUnscaled();
}

}  // namespace brisvane
