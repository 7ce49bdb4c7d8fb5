/*
 * Tracks the step, number and running total of one shot and answers whether it has been played
 * out; the finishing step is set from outside through SetStep.
 */
#include "game/battle/bullet/simulate_bullet_result.h"

#include "engine/core/log.h"

namespace brisvane {

void SimulateBulletResult::BulletReady(int shootNum) {
  // A second ready for the same shot would throw its progress back to eu_ready.
  if (shootNum == m_iSimulateShootNum) {
    Log::Error("ready err {}  {}", shootNum, m_euSimulateStep);
    return;
  }
  m_euSimulateStep = EuSimulateStep::eu_ready;
  m_iSimulateShootNum = shootNum;
}

void SimulateBulletResult::BulletBeginMove(int shootNum) {
  m_euSimulateStep = EuSimulateStep::eu_move_start;
  m_iSimulateShootNum = shootNum;
}

void SimulateBulletResult::BulletBeginMove(int shootNum, int totalScore) {
  BulletBeginMove(shootNum);
  m_iTotalScore = totalScore;
}

bool SimulateBulletResult::IsChangeTurn(int roundCnt) const {
  return roundCnt == m_iSimulateShootNum && m_euSimulateStep == EuSimulateStep::eu_simulate_finish;
}

bool SimulateBulletResult::IsSimulateFinish(int totalScore) const {
  Log::Info("shoot_num   {}   simulating total score   {} state {} game over total score {}",
            m_iSimulateShootNum, m_iTotalScore, m_euSimulateStep, totalScore);
  // -1 means that no shot was tracked, so there is nothing to wait for, whatever the total.
  if (m_iSimulateShootNum == -1) return true;
  return totalScore == m_iTotalScore && m_euSimulateStep == EuSimulateStep::eu_simulate_finish;
}

}  // namespace brisvane
