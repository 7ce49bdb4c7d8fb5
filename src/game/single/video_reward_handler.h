#pragma once
// Which screen a rewarded video pays: a screen sets the type before it asks for a video, and the
// ads manager reads it at the payout and sets it back to None. Its object outlives scene loads.

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class VideoRewardHandler : public Component {
 public:
  BRISVANE_MEMBER_ENUM(RewardType, None = 0, SkinReward = 1, CashCoin = 2, DoubleReward = 3)

  static void Describe(Class<VideoRewardHandler>& c) {
    c.Field("rewardType", &VideoRewardHandler::rewardType);
  }
  // The first holder in the loaded scenes; null when there is none.
  static VideoRewardHandler* Find();

  RewardType rewardType = RewardType::None;

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
