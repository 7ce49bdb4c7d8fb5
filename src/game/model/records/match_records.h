/*
 * Holds match figures as plain records that start from defaults and are overwritten by server
 * replies. The player's own figures stand alone in one flat record, while a profile nests a player
 * summary and contest statistics, which in turn nest the weekly counts. The nested parts are
 * optional and stay empty until a reply fills them, so readers must test them before use.
 */
#pragma once
// Match statistics: the player's own multi-match figures, and another player's profile with the
// contest statistics it carries.

#include <cstdint>
#include <optional>

#include "game/model/records/account_records.h"

namespace brisvane::wire {
class CCMulMatchInfoResponse;
class CCGetUserInfoResponse;
class CCContestStatisStatus;
class CCCWStatStatus;
}  // namespace brisvane::wire

namespace brisvane::UserItem {

struct MulMatchInfoItem {
  // Starts at -1, unlike the two ranks further down, which start at 0; a check for a rank not yet
  // received cannot treat the three alike.
  int32_t m_last_match_rank = -1;
  int32_t m_round_mode_enter_total_times = 0;
  int32_t m_round_mode_win_total_times = 0;
  int32_t m_timing_mode_enter_total_times = 0;
  int32_t m_timing_mode_win_total_times = 0;
  // These two arrive already worked out as fractions. ContestStatisStatus carries whole-number
  // totals in their place.
  float m_round_mode_hit_center_rate = 0;
  float m_round_mode_avg_ring_number = 0;
  int32_t m_pre_match_best_rank = 0;
  int32_t m_cur_match_rank = 0;
  int32_t m_cw_round_mode_enter_total_times = 0;
  int32_t m_cw_round_mode_win_total_times = 0;
  int32_t m_cw_timing_mode_enter_total_times = 0;
  int32_t m_cw_timing_mode_win_total_times = 0;

  MulMatchInfoItem() = default;
  explicit MulMatchInfoItem(const wire::CCMulMatchInfoResponse& info);
  void UpdateData(const MulMatchInfoItem& other) { *this = other; }
  void UpdateData(const wire::CCMulMatchInfoResponse& info);

 private:
  // Shared by the constructor and the update; it overwrites every field, so nothing from an
  // earlier reply remains after it succeeds.
  void Assign(const wire::CCMulMatchInfoResponse& info);
};

// The counts of the current week. Its conversions log nothing of their own.
struct CWStatStatus {
  int32_t m_cw_round_mode_enter_total_times = 0;
  int32_t m_cw_round_mode_win_total_times = 0;
  int32_t m_cw_timing_mode_enter_total_times = 0;
  int32_t m_cw_timing_mode_win_total_times = 0;

  // There is no default constructor, so this record exists only once a message is at hand; its
  // holder keeps it in an optional for that reason.
  explicit CWStatStatus(const wire::CCCWStatStatus& status) { UpdateData(status); }
  void UpdateData(const wire::CCCWStatStatus& status);
};

struct ContestStatisStatus {
  int32_t m_all_cnt = 0;
  int32_t m_win_cnt = 0;
  int32_t m_win_streak = 0;
  int32_t m_max_win_streak = 0;
  int32_t m_round_mode_enter_total_times = 0;
  int32_t m_round_mode_win_total_times = 0;
  int32_t m_timing_mode_enter_total_times = 0;
  int32_t m_timing_mode_win_total_times = 0;
  int32_t m_round_mode_hit_center_times = 0;
  int32_t m_round_mode_total_ring_number = 0;
  int32_t m_round_mode_total_shoot_times = 0;
  // Empty if the conversion failed before reaching the weekly counts, even though the totals above
  // may be filled.
  std::optional<CWStatStatus> m_CWStatStatus;

  explicit ContestStatisStatus(const wire::CCContestStatisStatus& status);
  void UpdateData(const wire::CCContestStatisStatus& status);

 private:
  // Takes the totals only; the constructor and the update each handle m_CWStatStatus themselves
  // afterwards.
  void Assign(const wire::CCContestStatisStatus& status);
};

struct UserInfoItem {
  // All three ranks start at -1 here and keep it until a reply has been read as far as the ranks.
  int32_t m_pre_match_best_rank = -1;
  int32_t m_cur_match_rank = -1;
  int32_t m_last_match_rank = -1;
  std::optional<SimpleUserData> m_SimpleUserData;
  std::optional<ContestStatisStatus> m_ContestStatisStatus;

  UserInfoItem() = default;
  // The update is guarded, so a failed conversion still yields an object, possibly with empty
  // optionals.
  explicit UserInfoItem(const wire::CCGetUserInfoResponse& info) { UpdateData(info); }
  // Makes a new summary and new statistics, then takes the ranks.
  void UpdateData(const wire::CCGetUserInfoResponse& info);
};

}  // namespace brisvane::UserItem
