/*
 * Keeps a fixed set of slots for watched videos until the server certifies them. Adding a video
 * fills the first free slot, CheckHasVideoNeedCertify finds one still waiting, and
 * CheckVideoCertifySuccess frees it again. Each change to a slot made by these methods is saved at
 * once. Only a code above 0 counts as waiting.
 */
#include "game/services/video/video_data.h"

#include <algorithm>

#include "engine/core/store.h"
#include "game/frame/records/record_json.h"

namespace brisvane {

// Names the stored fields of an item type that is declared elsewhere; it must stand before the
// JSON calls that use it.
template <>
struct RecordTraits<UserItem::ComItem> {
  template <class V>
  static void Members(V& v) {
    v.Field("m_Type", &UserItem::ComItem::m_Type);
    v.Field("m_Id", &UserItem::ComItem::m_Id);
    v.Field("m_Num", &UserItem::ComItem::m_Num);
  }
};

namespace Mgr {

std::string VideoData::ToJsonString() const { return record_json::Write(*this); }

void VideoData::FromJsonString(std::string_view text) {
  record_json::Read(text, *this);
  // Restores the fixed length the slot search relies on; added slots start with code -1, so they
  // are free.
  list_VideoItem.resize(SlotCount);
}

void VideoData::SaveData() const {
  Save(prefsKey);
  Store::Flush();
}

VideoItem* VideoData::GetVideoItem(int64_t code) {
  const auto it = std::find_if(list_VideoItem.begin(), list_VideoItem.end(),
                               [code](const VideoItem& item) { return item.m_VideoCode == code; });
  return it == list_VideoItem.end() ? nullptr : &*it;
}

void VideoData::AddVideoReward(int32_t rewardId, int64_t code) {
  // A code already held is ignored, so reporting the same video twice takes one slot.
  if (GetVideoItem(code) != nullptr) return;
  VideoItem* slot = GetVideoItem(-1);
  if (slot == nullptr) return;
  slot->m_VideoType = VideoType::Common;
  slot->m_VideoRewardId = rewardId;
  slot->m_VideoCode = code;
  SaveData();
}

void VideoData::AddVideoIncentiveReward(int32_t incentiveId, int64_t code, int32_t itemType,
                                        int32_t itemId) {
  if (GetVideoItem(code) != nullptr) return;
  VideoItem* slot = GetVideoItem(-1);
  if (slot == nullptr) return;
  // Freeing a slot resets only its code, so the type tells which of the two ids belongs to the
  // present video.
  slot->m_VideoType = VideoType::Incentive;
  slot->m_VideoIncentiveId = incentiveId;
  slot->m_VideoCode = code;
  slot->m_VideoIncentiveItem = UserItem::ComItem(itemType, itemId, 1);
  SaveData();
}

// The pointer leads into list_VideoItem, so it must not be kept across FromJsonString, which may
// rebuild the list.
bool VideoData::CheckHasVideoNeedCertify(VideoItem*& item) {
  const auto it = std::find_if(list_VideoItem.begin(), list_VideoItem.end(),
                               [](const VideoItem& slot) { return slot.m_VideoCode > 0; });
  item = it == list_VideoItem.end() ? nullptr : &*it;
  return item != nullptr;
}

bool VideoData::CheckVideoCertifySuccess(int64_t code) {
  VideoItem* slot = GetVideoItem(code);
  if (slot == nullptr) return false;
  slot->m_VideoCode = -1;
  SaveData();
  return true;
}

bool VideoData::AllSlotsWaiting() const {
  return std::all_of(list_VideoItem.begin(), list_VideoItem.end(),
                     [](const VideoItem& slot) { return slot.m_VideoCode > 0; });
}

}  // namespace Mgr
}  // namespace brisvane
