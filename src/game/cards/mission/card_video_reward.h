#pragma once
// One free gift for watching rewarded videos: coins, diamonds, or a crate that takes several
// videos, with the watch progress. Its watch button responds only while the day's videos are not
// used up and a video is ready, and starts the video; the video manager grants the gift.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/config/config_file.h"

namespace brisvane {

class ButtonBase;
class UISlider;
class VideoRewardCfgItem;

class CardVideoReward : public CardItem {
 public:
  static void Describe(Class<CardVideoReward>& c);

  void Init() override;
  void SetVideoRewardInfo(const VideoRewardCfgItem* row);
  void OnClickWatchVideo();

  // The slider's share for `watched` of `required` videos; a requirement of none is met.
  static float Progress(int32_t watched, int32_t required);
  const VideoRewardCfgItem* Shown() const { return m_VideoRewardInfo.Get(); }
  bool CanWatch() const { return canWatch_; }

  Ref<Node> tBtnWatchVideo, tInfoCrate, tInfoMoney;
  Ref<UISprite> sprWatchVideoIcon, sprWatchVideoAd, sprIconCrate, sprIconMoney;
  Ref<UILabel> labWatchVideoInfo, labGrateName, labProgress, labMoneyName, labMoneyNum;
  Ref<UISlider> sldProgress;

 private:
  static inline std::string Text_BT_WatchVideo;

  ButtonBase* btnWatchVideo = nullptr;
  CfgRow<VideoRewardCfgItem> m_VideoRewardInfo;
  bool canWatch_ = false;
};

}  // namespace brisvane
