/*
 * Unlocks a look in return for a rewarded video. A click on the cover passes that cover to the
 * dialog through the static asked_, and the dialog copies its icon and colour when it fades in.
 * When the video pays, the cover stores the unlock and selects the look on the looks page, and the
 * dialog congratulates, waits and closes itself. The stored value alone decides at the next start
 * whether a cover still shows.
 */
#include "game/front/looks/unlock_player_getup.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/front/front_motion.h"
#include "game/front/looks/uui_player_get_up.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/single/video_reward_handler.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UnlockPlayerGetup::Describe(Class<UnlockPlayerGetup>& c) {
  c.Field("ID", &UnlockPlayerGetup::ID)
      .Field("GetupSprite", &UnlockPlayerGetup::GetupSprite)
      .Field("GetUpRelativeColor", &UnlockPlayerGetup::GetUpRelativeColor);
}

// A look that was never stored reads as 0 and so counts as locked.
bool UnlockPlayerGetup::IsUnlocked(int32_t id) { return Store::GetInt(Key(id), 0) == 1; }

void UnlockPlayerGetup::OnStarted() {
  // An unlocked look drops its cover before any click is wired, which leaves the look free.
  if (IsUnlocked(ID)) {
    GetNode().SetActive(false);
    return;
  }
  if (Ref<UIButton> button = GetComponent<UIButton>())
    button->clicked.Add(this, [this](UIButton*) { OnGetUpWatchVideoClick(); });
}

void UnlockPlayerGetup::OnGetUpWatchVideoClick() { UnlockGetupWatchVideo::Ask(this); }

void UnlockPlayerGetup::UnlockThisGetUp() {
  // Stored first, so the unlock holds even when no looks page exists to select it on.
  Store::SetInt(Key(ID), 1);
  Pass_ID_Main_UUIPlayerGetUp();
  GetNode().SetActive(false);
}

// Goes through the page's own click handlers, so the look is marked, saved and put on the model
// just as if the player had pressed its button. An id outside the four ranges selects nothing.
void UnlockPlayerGetup::Pass_ID_Main_UUIPlayerGetUp() {
  UUIPlayerGetUp* looks = UUIPlayerGetUp::Instance.Get();
  if (looks == nullptr) return;
  if (UUIPlayerGetUp::IsMaleFace(ID))
    looks->OnBtnMaleFaceClick(ID);
  else if (UUIPlayerGetUp::IsFemaleFace(ID))
    looks->OnBtnFemaleFaceClick(ID);
  else if (UUIPlayerGetUp::IsMaleCloth(ID))
    looks->OnBtnMaleClothClick(ID);
  else if (UUIPlayerGetUp::IsFemaleCloth(ID))
    looks->OnBtnFemaleClothClick(ID);
}

void UnlockGetupWatchVideo::Describe(Class<UnlockGetupWatchVideo>& c) {
  c.Base<UIDialog>()
      .Required("PanelCongrats", &UnlockGetupWatchVideo::PanelCongrats)
      .Field("IconGetup", &UnlockGetupWatchVideo::IconGetup)
      .Field("IconGetupCongrats", &UnlockGetupWatchVideo::IconGetupCongrats)
      .Field("PSGetup", &UnlockGetupWatchVideo::PSGetup)
      .Field("TextEnjoyThisGetup", &UnlockGetupWatchVideo::TextEnjoyThisGetup)
      .Action("OnBtnLaterClick", &UnlockGetupWatchVideo::OnBtnLaterClick)
      .Action("OnBtnWatchVideoClick", &UnlockGetupWatchVideo::OnBtnWatchVideoClick);
}

void UnlockGetupWatchVideo::Ask(UnlockPlayerGetup* cover) {
  // Set before the dialog opens, because FadeIn reads it.
  asked_ = cover;
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(UIPanelType::UnlockGetupWatchVideo);
}

void UnlockGetupWatchVideo::InitCongrats(UnlockPlayerGetup* tempUPG) {
  // Kept even when null, so that a payout can't unlock the look of an earlier opening.
  _UnlockPlayerGetup = tempUPG;
  if (tempUPG == nullptr) return;
  for (UISprite* icon : {IconGetup.Get(), IconGetupCongrats.Get()}) {
    if (icon == nullptr || !tempUPG->GetupSprite) continue;
    icon->SetAtlas(tempUPG->GetupSprite->AtlasName());
    icon->SetSpriteName(tempUPG->GetupSprite->SpriteName());
    icon->SetColor(tempUPG->GetupSprite->GetColor());
  }
  if (TextEnjoyThisGetup) TextEnjoyThisGetup->SetColor(tempUPG->GetUpRelativeColor);
}

float UnlockGetupWatchVideo::FadeIn() {
  isSubPanelActive = true;
  isPanelCongratsActive = false;
  // Hidden on every opening, since PopDownCongrats only shrinks the panel and leaves it active.
  PanelCongrats->SetActive(false);
  InitCongrats(asked_.Get());
  return UIDialog::FadeIn();
}

float UnlockGetupWatchVideo::FadeOut(bool dontDestroy) {
  isSubPanelActive = false;
  // Cleared here too, or the back key would stay blocked.
  isPanelCongratsActive = false;
  return UIDialog::FadeOut(dontDestroy);
}

void UnlockGetupWatchVideo::OnEscapeKeyPressed() {
  if (!isPanelCongratsActive) UIDialog::OnEscapeKeyPressed();
}

void UnlockGetupWatchVideo::OnBtnWatchVideoClick() {
  // The reward type is set before the video starts, so that the payout finds it.
  if (VideoRewardHandler* handler = VideoRewardHandler::Find())
    handler->rewardType = VideoRewardHandler::RewardType::SkinReward;
  // The payout calls OnVideoCompleteSkinReward.
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowRewardedVideo();
}

void UnlockGetupWatchVideo::OnVideoCompleteSkinReward() {
  // The look is the player's from the payout on, whatever happens to the popup afterwards.
  if (_UnlockPlayerGetup)
    _UnlockPlayerGetup->UnlockThisGetUp();
  else
    Log::Warning("UnlockGetupWatchVideo: a look video paid with no look asked for");
  PopupCongrats();
}

void UnlockGetupWatchVideo::PopupCongrats() {
  isPanelCongratsActive = true;
  brisvane::PopIn(PanelCongrats.Get(), 0.5f, Ease::OutBounce);
  if (PSGetup) PSGetup->Play();
  StartRoutine(PopDownConThisAutomatic());
}

// The three seconds count from the start of the pop-in, which itself takes half a second of them.
Routine UnlockGetupWatchVideo::PopDownConThisAutomatic() {
  co_await Seconds(3);
  PopDownCongrats();
  if (PSGetup) PSGetup->Stop();
}

void UnlockGetupWatchVideo::PopDownCongrats() {
  // The panel shrinks while the whole dialog closes along with it.
  brisvane::ScaleTo(PanelCongrats.Get(), 0, 0.5f, Ease::InBack);
  PopupDownSubPanel();
}

}  // namespace brisvane
