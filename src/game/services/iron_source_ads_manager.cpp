/*
 * Plays a placeholder in place of a rewarded video and then pays the screen that asked. The asker
 * leaves its reward type in VideoRewardHandler; ShowRewardedVideo starts the routine, and its end
 * raises the reward event, which takes the type and looks up the matching screen. One manager
 * lives across scene loads.
 */
#include "game/services/iron_source_ads_manager.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/front/looks/unlock_player_getup.h"
#include "game/front/wallet/uui_more_coins_and_cash.h"
#include "game/single/ui_single_result.h"
#include "game/single/video_reward_handler.h"

namespace brisvane {

void IronSourceAdsManager::OnCreated() {
  // A second manager, for example from a scene loaded again, removes its own node and leaves the
  // first in charge.
  if (instance && instance.Get() != this) {
    Destroy(&GetNode());
    return;
  }
  instance = Ref<IronSourceAdsManager>(this);
  Scenes::KeepAcrossLoads(GetNode().Root());
}

void IronSourceAdsManager::OnDestroyed() {
  // The check matters for that duplicate: its destruction must not clear the reference to the
  // first.
  if (instance.Get() == this) instance = Ref<IronSourceAdsManager>();
}

void IronSourceAdsManager::ShowInterstitial() {
  // None is ever ready here, so the request only asks for the next one.
  LoadInterstitial();
}

void IronSourceAdsManager::LoadInterstitial() {}

void IronSourceAdsManager::ShowRewardedVideo() {
  if (!IsRewardVideoAvailable()) return;
  // Set before the routine starts, so another request is refused until the video ends.
  playing_ = true;
  StartRoutine(PlayVideo());
}

void IronSourceAdsManager::ShowDemandOnlyRewardedVideo() {
  Log::Info("IronSource.Agent.isISDemandOnlyRewardedVideoAvailable - False");
}

Routine IronSourceAdsManager::PlayVideo() {
  Ref<Node> screen = Scenes::Instantiate("Pfb/AdsVideo");
  if (screen) Scenes::KeepAcrossLoads(screen.Get());
  // The wait and the payout happen even if the screen could not be made.
  co_await RealSeconds(kVideoSeconds);
  if (screen) Destroy(screen.Get());
  // Cleared before paying, so the paid screen already sees a video as available.
  playing_ = false;
  RewardedVideoAdRewardedEvent();
}

void IronSourceAdsManager::RewardedVideoAdRewardedEvent() {
  VideoRewardHandler* handler = VideoRewardHandler::Find();
  if (handler == nullptr) {
    Log::Warning("A rewarded video paid with no reward handler; the reward is dropped");
    return;
  }
  const VideoRewardHandler::RewardType type = handler->rewardType;
  // Cleared before paying, so a second event finds None and returns through the default case
  // without paying again.
  handler->rewardType = VideoRewardHandler::RewardType::None;
  bool paid = false;
  switch (type) {
    case VideoRewardHandler::RewardType::DoubleReward:
      if (Ref<UISingleWin> win = Scenes::FindObjectOfType<UISingleWin>()) {
        win->OnVideo2xReward();
        paid = true;
      }
      break;
    case VideoRewardHandler::RewardType::CashCoin:
      if (Ref<UUIMoreCoinsAndCash> gift = Scenes::FindObjectOfType<UUIMoreCoinsAndCash>(true)) {
        gift->OnVideoCashCoinReward();
        paid = true;
      }
      break;
    case VideoRewardHandler::RewardType::SkinReward:
      if (Ref<UnlockGetupWatchVideo> unlock =
              Scenes::FindObjectOfType<UnlockGetupWatchVideo>(true)) {
        unlock->OnVideoCompleteSkinReward();
        paid = true;
      }
      break;
    default: return;
  }
  // The type is already cleared by now, so a reward whose screen has closed cannot be claimed
  // later.
  if (!paid)
    Log::Warning("A rewarded video of type {} has no screen to pay; the reward is dropped",
                 EnumName(type));
}

}  // namespace brisvane
