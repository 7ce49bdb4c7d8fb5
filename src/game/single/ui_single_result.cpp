/*
 * Plays out the end of a stage once UISingleGame::EndStage has picked the win or the fail panel
 * and called its GetAllComponents. A win saves the progress first, then fills the display and runs
 * StarSequence, which reveals stars and buttons and finally counts the stage for the rating
 * prompt; a fail goes straight to buttons and count. The result's buttons lead through LeaveTo,
 * which stores the stage id before the loading screen reads it. The doubled reward takes its own
 * path: offer dialog, video, then OnVideo2xReward, which pays once.
 */
#include "game/single/ui_single_result.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/offline_data.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/single/game_manager.h"
#include "game/single/stage_exit.h"
#include "game/single/ui_single_game.h"
#include "game/single/uui_rateus.h"
#include "game/single/uui_reward.h"
#include "game/single/video_reward_handler.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

// Grows the node from whatever scale it has, so it only pops in if ShowScaledOut set it to zero
// before.
void ScaleIn(Node* node, float seconds) {
  if (node) Tweens::Scale(*node, glm::vec3(1), seconds).SetEase(Ease::OutBounce);
}

// The result's buttons pop in now or, when this stage opens the rating prompt, once the prompt has
// gone, so that they never show beneath it.
void ScaleInAfterRating(Object* owner, std::vector<Ref<Node>> buttons) {
  // Callers must reach this before CountFinishedStageForRating: the question is whether this stage
  // will open the prompt, and the listener has to be in place before the prompt can close.
  if (UIMgr::Instance() == nullptr || !UUIRateus::DueAfterThisStage()) {
    for (const Ref<Node>& button : buttons) ScaleIn(button.Get(), 0.3f);
    return;
  }
  // The list is captured by copy, because the parameter is gone by the time the prompt closes.
  UUIRateus::closed().Add(owner, [buttons] {
    for (const Ref<Node>& button : buttons) ScaleIn(button.Get(), 0.3f);
  });
}

void ShowScaledOut(Node* node) {
  if (node == nullptr) return;
  // Scaled to zero before it is switched on, so the button never shows at full size ahead of its
  // pop-in.
  node->SetLocalScale(glm::vec3(0));
  node->SetActive(true);
}

template <class Panel>
void OnClicked(Object* owner, Node* button, Panel* panel, void (Panel::*method)()) {
  if (button == nullptr) return;
  if (auto widget = button->GetComponent<UIButton>()) {
    // Adds a listener at every call. That gives one action per click only because EndStage, and
    // with it GetAllComponents, runs once per stage.
    widget->clicked.Add(owner, [panel, method](UIButton*) { (panel->*method)(); });
  }
}

// The level the older screens are playing: the stage when their progress keeper is absent.
int32_t PlayingLevel() {
  if (GameManager* progress = GameManager::Instance()) return progress->GetCurrentPlayingLevel();
  return GameData::Instance().InteractData().CurrentStageId();
}

// The id is stored before the load starts, since the loading screen takes the stage number for its
// text from there. Going home stores it as well.
void LeaveTo(int32_t stage, bool home) {
  GameData::Instance().InteractData().SetCurrentStageId(stage);
  LoadThroughLoading(home ? std::string("Home") : StageSceneName(stage));
}

}  // namespace

// A stored 8 becomes 9 and nothing opens; a stored 9 becomes 10 and opens the prompt. The count is
// not reset here, so the following stage asks again unless the key has been changed in between.
void CountFinishedStageForRating() {
  const int32_t count = Store::GetInt(kRateUsKey, 0);
  if (count == -1) return;
  Store::SetInt(kRateUsKey, count + 1);
  if (count + 1 >= 10) UUIRateus::PopupRateus();
}

void UISingleResult::OnTryAgainBtnClick() { LeaveTo(PlayingLevel(), false); }

void UISingleResult::OnHomeBtnClick() { LeaveTo(PlayingLevel(), true); }

void UISingleResult::OnLeaveBtnClick(ButtonBase*) { UILoadingLogic::LoadToMainScene(); }

void UISingleWin::Describe(Class<UISingleWin>& c) {
  c.Base<PanelBase>()
      .Field("_UISingleGame", &UISingleWin::_UISingleGame)
      .Field("BackParticle", &UISingleWin::BackParticle)
      .Field("StarParticle", &UISingleWin::StarParticle)
      .Field("BtnNext", &UISingleWin::BtnNext)
      .Field("BtnHome", &UISingleWin::BtnHome)
      .Field("BtnTryAgain", &UISingleWin::BtnTryAgain)
      .Field("Btn2xReward", &UISingleWin::Btn2xReward)
      .Field("_UuiReward", &UISingleWin::_UuiReward)
      .Action("OnBtn2xRewardClick", &UISingleWin::OnBtn2xRewardClick)
      .Action("OnBtnWatchVideoClick", &UISingleWin::OnBtnWatchVideoClick)
      .Action("OnBtnCancelRewardClick", &UISingleWin::OnBtnCancelRewardClick);
}

// Checks the highest threshold first. With 20, 30 and 40 for bronze, silver and golden, a total of
// 35 gives 2 stars and 19 gives none. A missing table or row also gives 0.
int32_t UISingleWin::CalStarNum() const {
  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  if (stages == nullptr) return 0;
  auto row = stages->Dict().Find(GameData::Instance().InteractData().CurrentStageId());
  if (!row) return 0;
  const int32_t total = GameData::Instance().GameStateManager().SingleFinalScore();
  if (total >= row->m_Golden) return 3;
  if (total >= row->m_Silver) return 2;
  return total >= row->m_Bronze ? 1 : 0;
}

void UISingleWin::RecordProgress(int32_t stars) {
  GameManager* progress = GameManager::Instance();
  if (progress == nullptr) return;
  const int32_t level = progress->GetCurrentPlayingLevel();
  // The level comes from the older screens' record and may be out of range; nothing is written
  // then.
  if (!GameManager::IsLevel(level)) {
    Log::Warning("UISingleWin: no level {} to record", level);
    return;
  }
  // Only a better result is written: replaying a three-star level for two stars leaves three.
  if (progress->GetStars(level) < stars) progress->SetStars(level, stars);
  // Winning level 3 while 3 is the last unlocked opens level 4 with no stars. Replaying an earlier
  // level opens nothing, which also keeps the next level's stars from being reset to 0, and the
  // final level has no successor.
  if (level != GameManager::kLevelCount && level >= progress->GetLastUnlockedLevel()) {
    progress->SetLastUnlockedLevel(level + 1);
    progress->SetStars(progress->GetLastUnlockedLevel(), 0);
  }
}

// Progress is saved before the display is touched, so a missing display or a player leaving during
// the animation costs no stars.
void UISingleWin::GetAllComponents() {
  const int32_t stage = GameData::Instance().InteractData().CurrentStageId();
  const int32_t stars = CalStarNum();
  {
    // Both records of the stage's progress are saved together.
    Store::Batch batch;
    RecordProgress(stars);
    GameData::Instance().OfflineData().SetSingleLevelItemStarNum(stage, stars);
  }
  // Told after the batch has closed, when both records already hold the new stars.
  if (Mgr::OfflineMgr::Exists()) Mgr::OfflineMgr::Instance().OnCompleteOfflineGame(stage, stars);
  UISingleGame* hud = _UISingleGame.Get();
  if (hud == nullptr) return;
  if (hud->ObjCongrats) hud->ObjCongrats->SetActive(true);
  const int32_t total = GameData::Instance().GameStateManager().SingleFinalScore();
  if (hud->TextWinLooseScore) hud->TextWinLooseScore->SetText(std::to_string(total));
  ShowScaledOut(hud->BtnNextStage.Get());
  ShowScaledOut(hud->BtnHome.Get());
  ShowScaledOut(hud->BtnTryAgain.Get());
  OnClicked(this, hud->BtnNextStage.Get(), this, &UISingleWin::OnNextStageBtnClick);
  // The template argument is spelled out because the method belongs to the base class; deduced
  // from both arguments, the panel type would be ambiguous.
  OnClicked<UISingleResult>(this, hud->BtnHome.Get(), this, &UISingleResult::OnHomeBtnClick);
  OnClicked<UISingleResult>(this, hud->BtnTryAgain.Get(), this,
                            &UISingleResult::OnTryAgainBtnClick);
  if (hud->PanelScoreContainer) {
    // The stars wait until the score container has finished growing; without a container they
    // start at once.
    Tweens::Scale(*hud->PanelScoreContainer, glm::vec3(1), 0.5f)
        .SetEase(Ease::OutBounce)
        .OnComplete(this, [this] { StartRoutine(StarSequence(0.2f)); });
  } else {
    StartRoutine(StarSequence(0.2f));
  }
}

// Star and particle lists are checked separately, as either may be shorter or hold empty entries.
void UISingleWin::ShowStar(size_t index) {
  UISingleGame* hud = _UISingleGame.Get();
  if (hud && index < hud->StarWinLoose.size() && hud->StarWinLoose[index]) {
    hud->StarWinLoose[index]->SetActive(true);
  }
  if (index < StarParticle.size() && StarParticle[index]) StarParticle[index]->Play();
}

Routine UISingleWin::StarSequence(float firstDelay) {
  // Stars and level are read before the first wait, so the whole sequence works with one result.
  const int32_t stars = CalStarNum();
  const int32_t level = PlayingLevel();
  // With a first delay of 0.2 seconds the stars come at about 0.2, 0.5 and 0.8 seconds. The waits
  // pass for stars not earned too, so the buttons arrive at the same moment after any win.
  co_await Seconds(firstDelay);
  if (stars > 0) ShowStar(0);
  co_await Seconds(0.3f);
  if (stars > 1) ShowStar(1);
  co_await Seconds(0.3f);
  if (stars > 2) ShowStar(2);
  if (BackParticle) BackParticle->Play();
  // On the last level the next button still appears but takes no click.
  if (level >= GameManager::kLevelCount && BtnNext) {
    if (auto button = BtnNext->GetComponent<UIButton>()) button->SetEnabled(false);
  }
  if (Btn2xReward) Tweens::Scale(*Btn2xReward, glm::vec3(1), 0.5f).SetEase(Ease::OutBounce);
  // Registers for the prompt's closing before the count below may open it.
  ScaleInAfterRating(this, {BtnHome, BtnNext, BtnTryAgain});
  CountFinishedStageForRating();
}

void UISingleWin::OnNextStageBtnClick() {
  const int32_t next = PlayingLevel() + 1;
  // Backs up the disabled button: there is no stage scene to load past the last level.
  if (next > GameManager::kLevelCount) return;
  // Both records must move on together: PlayingLevel reads this one, while the loading screen and
  // the star count read the id that LeaveTo stores.
  if (GameManager* progress = GameManager::Instance()) progress->SetCurrentPlayingLevel(next);
  LeaveTo(next, false);
}

void UISingleWin::OnBtn2xRewardClick() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(UIPanelType::UIDoubleReward);
}

void UISingleWin::OnBtnWatchVideoClick() {
  // The reward type is set before the video starts, so that it is in place when the payout comes.
  if (VideoRewardHandler* handler = VideoRewardHandler::Find())
    handler->rewardType = VideoRewardHandler::RewardType::DoubleReward;
  // The payout calls OnVideo2xReward.
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowRewardedVideo();
}

void UISingleWin::OnVideo2xReward() {
  if (IsClaimedDouble) return;
  // Set before anything is paid, so a second payout call returns above without doubling again.
  IsClaimedDouble = true;
  if (_UuiReward) {
    Store::Batch batch;
    _UuiReward->DoubleTheReward();
    Store::Flush();  // the doubled reward is kept even if the game dies at once
  }
  OnBtnCancelRewardClick();
  if (Btn2xReward) Tweens::Scale(*Btn2xReward, glm::vec3(0), 0.5f).SetEase(Ease::InBack);
}

void UISingleWin::OnBtnCancelRewardClick() {
  UIMgr* mgr = UIMgr::Instance();
  // The offer may already have been put away by the time the video pays out.
  if (mgr != nullptr && mgr->IsShowing(UIPanelType::UIDoubleReward))
    mgr->ClosePanel(UIPanelType::UIDoubleReward);
}

void UIDoubleReward::Describe(Class<UIDoubleReward>& c) {
  c.Base<UIDialog>().Action("OnBtnWatchVideoClick", &UIDoubleReward::OnBtnWatchVideoClick);
}

void UIDoubleReward::OnBtnWatchVideoClick() {
  // The dialog holds no reference to the win panel and looks it up in the scene at each click.
  if (Ref<UISingleWin> win = Scenes::FindObjectOfType<UISingleWin>(true))
    win->OnBtnWatchVideoClick();
}

void UISingleFail::Describe(Class<UISingleFail>& c) {
  c.Base<PanelBase>()
      .Field("fadeTime", &UISingleFail::fadeTime)
      .Field("_UISingleGame", &UISingleFail::_UISingleGame)
      .Field("BtnTryAgain", &UISingleFail::BtnTryAgain)
      .Field("BtnHome", &UISingleFail::BtnHome)
      .Field("TextFailHint", &UISingleFail::TextFailHint);
}

static Routine CountAfter() {
  // Gives GetAllComponents time to ask whether the prompt is due before the count goes up; the
  // wait is as long as the buttons' pop-in.
  co_await Seconds(0.3f);
  Log::Info("------ Rateus ----- {}", Store::GetInt(kRateUsKey, 0));
  CountFinishedStageForRating();
}

void UISingleFail::GetAllComponents() {
  if (UISingleGame* hud = _UISingleGame.Get()) {
    const int32_t total = GameData::Instance().GameStateManager().SingleFinalScore();
    if (hud->TextWinLooseScore) hud->TextWinLooseScore->SetText(std::to_string(total));
    if (hud->panelFinalResultScore) hud->panelFinalResultScore->SetActive(false);
    if (hud->ObjOpps) hud->ObjOpps->SetActive(true);
    if (TextFailHint) {
      // The hint names the bronze score, the least that would have won the stage.
      LanguageUtil::SetText(TextFailHint.Get(), "Info_Result_FailHint",
                            {std::to_string(hud->Bronze())});
    }
    ShowScaledOut(hud->BtnTryAgain.Get());
    ShowScaledOut(hud->BtnHome.Get());
    OnClicked<UISingleResult>(this, hud->BtnTryAgain.Get(), this,
                              &UISingleResult::OnTryAgainBtnClick);
    OnClicked<UISingleResult>(this, hud->BtnHome.Get(), this, &UISingleResult::OnHomeBtnClick);
  }
  // Scales in the panel's own references, while the display's buttons were scaled out above. The
  // scene data must point both at the same nodes, or the display's buttons stay at size zero.
  ScaleInAfterRating(this, {BtnHome, BtnTryAgain});
  StartRoutine(CountAfter());
}

}  // namespace brisvane
