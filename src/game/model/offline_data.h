#pragma once
// The saved single-player progress: the stars of every stage and the arena tier reached offline.
// Levels are numbered by their position, 1 to 120; -1 stars is locked, 0 open.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/records/record_members.h"
#include "game/frame/records/rw_data.h"
#include "game/model/records/progress_records.h"

namespace brisvane {

namespace wire {
class CCArenaStatus;
class CCLevelItemData;
}  // namespace wire

using UserItem::SingleLevelItem;

// A stored level holds the class-wide level count and its own id and stars; a level read from a
// list is numbered by its position until the text says otherwise.
template <>
struct RecordTraits<SingleLevelItem> {
  template <class V>
  static void Members(V& v) {
    v.Static("MaxLevelCount", SingleLevelItem::MaxLevelCount);
    v.Field("m_LevelId", &SingleLevelItem::m_LevelId);
    v.Field("m_StarCnt", &SingleLevelItem::m_StarCnt);
  }
  static SingleLevelItem Make(size_t position) {
    return SingleLevelItem(static_cast<int32_t>(position) + 1);
  }
};

class OfflineData : public RWData {
 public:
  static constexpr std::string_view prefsKey = "OfflineData";
  static constexpr int32_t kLevelCount = SingleLevelItem::MaxLevelCount;

  OfflineData();

  int32_t ArenaTier() const { return m_ArenaTier; }
  // Also forgets the wanted tier.
  void SetArenaTier(int32_t tier);
  int32_t StageChapterSize() const { return 20; }
  void SetStageChapterSize(int32_t) {}

  // Raises a level's stars (never lowers them) and opens the next level when stars were won.
  void SetSingleLevelItemStarNum(int32_t levelId, int32_t starNum);
  // The stored level, clamped to 1..120; the caller may change it.
  SingleLevelItem& GetSingleLevelInfoItem(int32_t levelId);
  // The highest tier of a chapter whose first level has stars, cached until the tier is set.
  int32_t GetWantedArenaTier();
  // The last level that is open without stars yet; the last won when every open level is won.
  int32_t GetCurrentMaxLevelId();
  // Takes the server's stars where they are higher and sends back where the local ones are.
  void UpdateSingleLevelStatus(const std::vector<wire::CCLevelItemData>& levels);
  void UpdateArenaStatus(const wire::CCArenaStatus& status);

  std::vector<SingleLevelItem> User_SingleLevelItem;

  template <class V>
  static void Members(V& v) {
    v.Property("ArenaTier", &OfflineData::ArenaTier, &OfflineData::SetArenaTier);
    v.Property("StageChapterSize", &OfflineData::StageChapterSize,
               &OfflineData::SetStageChapterSize);
    v.Static("prefsKey", std::string(prefsKey));
    v.Field("User_SingleLevelItem", &OfflineData::User_SingleLevelItem);
  }
  std::string ToJsonString() const override;
  void FromJsonString(std::string_view text) override;

 private:
  SingleLevelItem& LevelAt(int32_t position);

  int32_t m_ArenaTier = 1;
  int32_t m_WantedArenaTier = -1;
  SingleLevelItem unlockedCopy_;  // handed out when every stage shows as open
};

}  // namespace brisvane
