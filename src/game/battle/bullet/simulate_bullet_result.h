#pragma once
// One side's progress through a shot in a match: readied when the side's turn starts, moving once
// the shot is fired (or the opponent's verified result starts its replay), at the end of the
// flight, waiting for the server's verdict when the flight ended first, and finished once the
// score has been shown. The battle's network sync reads it to tell whether a room status means
// that the turn has changed. The local aim controller holds one, the opponent's replay another.

#include <cstdint>

#include "engine/core/enum_names.h"

namespace brisvane {

class SimulateBulletResult {
 public:
  BRISVANE_MEMBER_ENUM(EuSimulateStep, eu_ready = 0, eu_move_start = 1, eu_move_end = 2,
                       eu_wait_verification_res = 3, eu_simulate_finish = 4)

  SimulateBulletResult() = default;

  // A side's control starts for shot shootNum; the same number again is logged and changes nothing.
  void BulletReady(int shootNum);
  // The shot is flying: the local one reported, or the opponent's replay fired with its total.
  void BulletBeginMove(int shootNum);
  void BulletBeginMove(int shootNum, int totalScore);
  void UpdateTotalScore(int totalScore) { m_iTotalScore = totalScore; }
  // The shot of this round has been shown whole: the turn may change.
  bool IsChangeTurn(int roundCnt) const;
  bool IsSimulatingCurRound(int roundCnt) const { return roundCnt == m_iSimulateShootNum; }
  // No shot tracked, or the tracked one finished with this total.
  bool IsSimulateFinish(int totalScore) const;

  EuSimulateStep Step() const { return m_euSimulateStep; }
  void SetStep(EuSimulateStep step) { m_euSimulateStep = step; }
  int ShootNum() const { return m_iSimulateShootNum; }
  int TotalScore() const { return m_iTotalScore; }

 private:
  EuSimulateStep m_euSimulateStep = EuSimulateStep::eu_ready;
  int m_iSimulateShootNum = -1;  // none
  int m_iTotalScore = 0;         // the side's running total after this shot
};

}  // namespace brisvane
