#pragma once
// Rewarded videos: shows one through the device bridge and turns each video watched to its end
// into a waiting record that the server must certify before it pays. Records wait in VideoData
// across restarts; one is in flight at a time, sent after each login, after each answer and when
// a request times out. The shipped bridge shows no video, so none is ever recorded there.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/frame/base_mgr.h"
#include "game/model/item.h"
#include "game/model/records/user_items.h"
#include "game/services/video/video_data.h"

namespace brisvane {
namespace wire {
class CCGetVideoRewardResponse;
class CCGetVideoIncentiveRewardResponse;
class CCRewardItem;
}  // namespace wire

namespace Mgr {

class VideoMgr : public BaseMgr<VideoMgr> {
 public:
  using Video = Item::ItemId::Video;
  using VideoIncentive = Item::ItemId::VideoIncentive;

  VideoMgr();

  void ShowQuarnAds(Video itemVideo, int32_t videoRewardId);
  void ShowQuarnAds(VideoIncentive itemVideoIncentive, int32_t videoIncentiveId, int32_t itemType,
                    int32_t itemId, int32_t itemNum);
  // The bridge's report that the video was watched to its end.
  void OnQuarnAdsCallBack();
  void CheckHasVideoNeedCertify();
  void Handle_VideoReward(const wire::CCGetVideoRewardResponse& reply);
  void Handle_VideoIncentiveReward(const wire::CCGetVideoIncentiveRewardResponse& reply);
  static std::vector<wire::CCRewardItem> GetVideoReward(int32_t videoRewardId);

  template <class C>
  bool RegisterOnShowVideoListener(C* owner, void (C::*method)(Video, int32_t)) {
    return Add(onShowVideo, owner, method);
  }
  template <class C>
  bool UnRegisterOnShowVideoListener(C* owner, void (C::*method)(Video, int32_t)) {
    return owner && method && onShowVideo.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnShowVideoSuccessListener(C* owner, void (C::*method)(Video, int32_t)) {
    return Add(onShowVideoSuccess, owner, method);
  }
  template <class C>
  bool UnRegisterOnShowVideoSuccessListener(C* owner, void (C::*method)(Video, int32_t)) {
    return owner && method && onShowVideoSuccess.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnShowVideoIncentiveListener(C* owner, void (C::*method)(VideoIncentive, int32_t,
                                                                        UserItem::ComItem)) {
    return Add(onShowVideoIncentive, owner, method);
  }
  template <class C>
  bool UnRegisterOnShowVideoIncentiveListener(C* owner, void (C::*method)(VideoIncentive, int32_t,
                                                                          UserItem::ComItem)) {
    return owner && method && onShowVideoIncentive.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnShowVideoIncentiveSuccessListener(C* owner,
                                                   void (C::*method)(VideoIncentive, int32_t,
                                                                     UserItem::ComItem)) {
    return Add(onShowVideoIncentiveSuccess, owner, method);
  }
  template <class C>
  bool UnRegisterOnShowVideoIncentiveSuccessListener(C* owner,
                                                     void (C::*method)(VideoIncentive, int32_t,
                                                                       UserItem::ComItem)) {
    return owner && method && onShowVideoIncentiveSuccess.Remove(owner, method);
  }

  VideoType Video_Type = VideoType::Common;
  int32_t VideoRewardId = -1;
  Video Item_Video = Video::Gold;
  int32_t VideoIncentiveId = -1;
  UserItem::ComItem VideoIncentiveItem;
  VideoIncentive Item_VideoIncentive = VideoIncentive::DailyBonus;
  std::unique_ptr<VideoData> m_VideoData;

 private:
  template <class E, class C, class M>
  static bool Add(E& event, C* owner, M method) {
    if (owner == nullptr || method == nullptr) return false;
    event.Add(owner, method);
    return true;
  }
  // Reads a code as the server echoes it: decimal digits, an empty text being "0"; -1 (no slot)
  // for anything else.
  static int64_t ParseCode(std::string_view text);
  void Show();

  Event<Video, int32_t> onShowVideo, onShowVideoSuccess;
  Event<VideoIncentive, int32_t, UserItem::ComItem> onShowVideoIncentive,
      onShowVideoIncentiveSuccess;
};

}  // namespace Mgr
}  // namespace brisvane
