/*
 * Copies match statistics from server replies into the player's own figures and into the profile
 * of another player. A profile builds its summary and contest statistics anew on each update,
 * whereas contest statistics updated directly keep their weekly record and refill it. The weekly
 * counts have no guard of their own, so a failure there is caught by the contest statistics that
 * hold them.
 */
#include "game/model/records/match_records.h"

#include "game/model/records/guard.h"
#include "game/wire/social.wire.h"

namespace brisvane::UserItem {

MulMatchInfoItem::MulMatchInfoItem(const wire::CCMulMatchInfoResponse& info) {
  Guarded("MulMatchInfoItem error!!! ", [&] { Assign(info); });
}

void MulMatchInfoItem::UpdateData(const wire::CCMulMatchInfoResponse& info) {
  Guarded("MulMatchInfoItem UpdateData error!!! ", [&] { Assign(info); });
}

void MulMatchInfoItem::Assign(const wire::CCMulMatchInfoResponse& info) {
  m_last_match_rank = info.LastMatchRank();
  m_round_mode_enter_total_times = info.RoundModeEnterTotalTimes();
  m_round_mode_win_total_times = info.RoundModeWinTotalTimes();
  m_timing_mode_enter_total_times = info.TimingModeEnterTotalTimes();
  m_timing_mode_win_total_times = info.TimingModeWinTotalTimes();
  m_round_mode_hit_center_rate = info.RoundModeHitCenterRate();
  m_round_mode_avg_ring_number = info.RoundModeAvgRingNumber();
  m_pre_match_best_rank = info.PreMatchBestRank();
  m_cur_match_rank = info.CurMatchRank();
  m_cw_round_mode_enter_total_times = info.CwRoundModeEnterTotalTimes();
  m_cw_round_mode_win_total_times = info.CwRoundModeWinTotalTimes();
  m_cw_timing_mode_enter_total_times = info.CwTimingModeEnterTotalTimes();
  m_cw_timing_mode_win_total_times = info.CwTimingModeWinTotalTimes();
}

void CWStatStatus::UpdateData(const wire::CCCWStatStatus& status) {
  m_cw_round_mode_enter_total_times = status.CwRoundModeEnterTotalTimes();
  m_cw_round_mode_win_total_times = status.CwRoundModeWinTotalTimes();
  m_cw_timing_mode_enter_total_times = status.CwTimingModeEnterTotalTimes();
  m_cw_timing_mode_win_total_times = status.CwTimingModeWinTotalTimes();
}

ContestStatisStatus::ContestStatisStatus(const wire::CCContestStatisStatus& status) {
  // The guard text is empty, so a failure logs only its own message. The totals come first and
  // stay even if the weekly counts fail.
  Guarded("", [&] {
    Assign(status);
    m_CWStatStatus.emplace(status.CwStatStatus());
  });
}

void ContestStatisStatus::UpdateData(const wire::CCContestStatisStatus& status) {
  Guarded("", [&] {
    Assign(status);
    // Refilling in place keeps the existing weekly object, and with it any reference to it. A
    // failure midway leaves the remaining counts at their old values.
    if (m_CWStatStatus) {
      m_CWStatStatus->UpdateData(status.CwStatStatus());
    } else {
      m_CWStatStatus.emplace(status.CwStatStatus());
    }
  });
}

void ContestStatisStatus::Assign(const wire::CCContestStatisStatus& status) {
  m_all_cnt = status.AllCnt();
  m_win_cnt = status.WinCnt();
  m_win_streak = status.WinStreak();
  m_max_win_streak = status.MaxWinStreak();
  m_round_mode_enter_total_times = status.RoundModeEnterTotalTimes();
  m_round_mode_win_total_times = status.RoundModeWinTotalTimes();
  m_timing_mode_enter_total_times = status.TimingModeEnterTotalTimes();
  m_timing_mode_win_total_times = status.TimingModeWinTotalTimes();
  m_round_mode_hit_center_times = status.RoundModeHitCenterTimes();
  m_round_mode_total_ring_number = status.RoundModeTotalRingNumber();
  m_round_mode_total_shoot_times = status.RoundModeTotalShootTimes();
}

void UserInfoItem::UpdateData(const wire::CCGetUserInfoResponse& info) {
  Guarded(
      "OtherUserInfoItem error !!! ",
      [&] {
        // emplace destroys the old summary first, so references to it do not survive an update.
        // The summary is unguarded: if it fails, it ends up empty and the statistics and ranks
        // below keep their old values.
        m_SimpleUserData.emplace(info.SUserData());
        // This constructor catches its own failures, so the ranks are still taken when the
        // statistics are incomplete.
        m_ContestStatisStatus.emplace(info.CStatisStatus());
        m_pre_match_best_rank = info.PreMatchBestRank();
        m_cur_match_rank = info.CurMatchRank();
        m_last_match_rank = info.LastMatchRank();
      },
      GuardLevel::Plain);
}

}  // namespace brisvane::UserItem
