#pragma once
// Progress records: an outside account's token, a mission's state, the player's standing in one
// arena (with the tiers and cups totalled over all arenas), and one single-player level.

#include <cstdint>
#include <string>

#include "game/frame/base/singleton_registry.h"

namespace brisvane::wire {
class CCThirdAccountItem;
class CCAchState;
class CCArenaState;
class CCLevelItemData;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

struct ThirdAccountItem {
  int32_t m_Type = 0;     // State::EuThirdAccountType
  int32_t m_SubType = 0;  // State::EuSocialType
  std::string m_Id;
  std::string m_Token;  // never logged

  ThirdAccountItem() = default;
  explicit ThirdAccountItem(const wire::CCThirdAccountItem& item) { UpdateData(item); }
  void UpdateData(const ThirdAccountItem& other) { *this = other; }
  void UpdateData(const wire::CCThirdAccountItem& item);
};

struct AchStateItem {
  int32_t m_Id = 0;
  int64_t m_Progress = 0;
  bool m_Completed = false;
  bool m_Rewarded = false;
  int32_t m_State = 0;  // State::AchState

  AchStateItem() = default;
  explicit AchStateItem(const wire::CCAchState& state);
  void UpdateData(const AchStateItem& other) { *this = other; }
  void UpdateData(const wire::CCAchState& state);

  // -1, 0 or 1 for an ascending sort: unclaimed first, then completed, then the lower id.
  static int Compare(const AchStateItem& a, const AchStateItem& b);

 private:
  void Assign(const wire::CCAchState& state);
};

struct ArenaStateItem {
  int32_t m_Id;
  int32_t m_Cup;
  int32_t m_AllCount;
  int32_t m_WinCount;
  bool m_Unlock;

  // Kept by the player status from the last arena status.
  static inline RunValue<int32_t> arenaTier{0};
  static inline RunValue<int32_t> roundArenalTier{0};
  static inline RunValue<int32_t> timingArenalTier{0};
  static inline RunValue<int32_t> roundArenalCup{0};
  static inline RunValue<int32_t> timingArenalCup{0};

  ArenaStateItem(int32_t id, int32_t cup, int32_t allCount, int32_t winCount, bool unlock)
      : m_Id(id), m_Cup(cup), m_AllCount(allCount), m_WinCount(winCount), m_Unlock(unlock) {}
  explicit ArenaStateItem(const wire::CCArenaState& state);
  void UpdateData(const ArenaStateItem& other) { *this = other; }
  void UpdateData(const wire::CCArenaState& state);
};

// One single-player level. Levels are numbered by their position in the offline record, from 1.
struct SingleLevelItem {
  static constexpr int32_t MaxLevelCount = 120;
  int32_t m_LevelId;
  int32_t m_StarCnt;  // -1 locked, 0 open without stars, 1 to 3 stars

  // Locked, until a stored record or a message says otherwise.
  SingleLevelItem() : SingleLevelItem(0, -1) {}
  // Level 1 starts open, every other locked.
  explicit SingleLevelItem(int32_t levelId)
      : m_LevelId(levelId), m_StarCnt(levelId == 1 ? 0 : -1) {}
  SingleLevelItem(int32_t levelId, int32_t starCnt) : m_LevelId(levelId), m_StarCnt(starCnt) {}
  explicit SingleLevelItem(const wire::CCLevelItemData& level);
  void UpdateData(const SingleLevelItem& other) { *this = other; }
  void UpdateData(int32_t levelId, int32_t starCnt) { *this = SingleLevelItem(levelId, starCnt); }
  void UpdateData(const wire::CCLevelItemData& level);

  template <class V>
  static void Members(V& v) {
    v.Static("MaxLevelCount", MaxLevelCount);
    v.Field("m_LevelId", &SingleLevelItem::m_LevelId);
    v.Field("m_StarCnt", &SingleLevelItem::m_StarCnt);
  }
};

}  // namespace brisvane::UserItem
