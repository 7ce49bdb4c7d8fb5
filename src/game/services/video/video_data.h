#pragma once
// The rewarded videos watched and not yet certified by the server, saved whole under "VideoData"
// in five slots. A slot's code is -1 when free and the video's code while it waits; a video
// watched with all five slots waiting is not kept.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/records/rw_data.h"
#include "game/model/item.h"
#include "game/model/records/user_items.h"

namespace brisvane::Mgr {

enum class VideoType { Common = 0, Incentive = 1 };

struct VideoItem {
  int32_t m_VideoRewardId = -1;
  int32_t m_VideoIncentiveId = -1;
  int64_t m_VideoCode = -1;
  VideoType m_VideoType = VideoType::Common;
  Item::ItemId::Video m_Item_Video = Item::ItemId::Video::Gold;
  Item::ItemId::VideoIncentive m_Item_VideoIncentive = Item::ItemId::VideoIncentive::ReduceVsTime;
  UserItem::ComItem m_VideoIncentiveItem;

  template <class V>
  static void Members(V& v) {
    v.Field("m_VideoRewardId", &VideoItem::m_VideoRewardId);
    v.Field("m_VideoIncentiveId", &VideoItem::m_VideoIncentiveId);
    v.Field("m_VideoCode", &VideoItem::m_VideoCode);
    v.Field("m_VideoType", &VideoItem::m_VideoType);
    v.Field("m_Item_Video", &VideoItem::m_Item_Video);
    v.Field("m_Item_VideoIncentive", &VideoItem::m_Item_VideoIncentive);
    v.Field("m_VideoIncentiveItem", &VideoItem::m_VideoIncentiveItem);
  }
};

class VideoData : public RWData {
 public:
  static inline const std::string prefsKey = "VideoData";
  static constexpr size_t SlotCount = 5;

  std::vector<VideoItem> list_VideoItem = std::vector<VideoItem>(SlotCount);

  void SaveData() const;
  // The first slot holding the code; with -1, the first free slot. Null when none.
  VideoItem* GetVideoItem(int64_t code);
  void AddVideoReward(int32_t rewardId, int64_t code);
  void AddVideoIncentiveReward(int32_t incentiveId, int64_t code, int32_t itemType, int32_t itemId);
  // The first waiting slot.
  bool CheckHasVideoNeedCertify(VideoItem*& item);
  // Frees the slot holding the code; false when none holds it.
  bool CheckVideoCertifySuccess(int64_t code);
  bool AllSlotsWaiting() const;

  std::string ToJsonString() const override;
  // A stored list of another length is cut or filled with free slots to five.
  void FromJsonString(std::string_view text) override;

  template <class V>
  static void Members(V& v) {
    v.Static("prefsKey", prefsKey);
    v.Field("list_VideoItem", &VideoData::list_VideoItem);
  }
};

}  // namespace brisvane::Mgr
