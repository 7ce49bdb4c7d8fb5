#pragma once
// The adverts manager: interstitials when the pause panel leaves a stage, rewarded videos whose
// payout goes to the screen that asked for it. There is no adverts service on this build: no
// interstitial or banner is ever ready, and a rewarded video is a plain three-second placeholder
// that then pays.

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class IronSourceAdsManager : public Component {
 public:
  static void Describe(Class<IronSourceAdsManager>& c) {
    c.Field("appKey", &IronSourceAdsManager::appKey);
  }

  static constexpr std::string_view INTERSTITIAL_INSTANCE_ID = "0";
  static constexpr std::string_view REWARDED_INSTANCE_ID = "0";
  // How long the placeholder video runs, in seconds of real time.
  static constexpr float kVideoSeconds = 3;
  static inline Ref<IronSourceAdsManager> instance;

  void ShowInterstitial();
  void LoadInterstitial();
  void ShowRewardedVideo();
  bool IsRewardVideoAvailable() const { return !playing_; }
  void ShowBanner() {}
  void HideBanner() {}
  void LoadDemandOnlyInterstitial() {}
  void ShowDemandOnlyInterstitial() {}
  void LoadDemandOnlyRewardedVideo() {}
  void ShowDemandOnlyRewardedVideo();

  // The service's earned-reward event: pays the screen of the pending type once.
  void RewardedVideoAdRewardedEvent();

  std::string appKey = "b2f9e1a4";

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Routine PlayVideo();
  bool playing_ = false;
};

}  // namespace brisvane
