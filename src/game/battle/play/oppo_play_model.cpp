/*
 * Stores the opponent's relayed aim directions and shot results by shot number and sets the pace
 * of their replay. Data may come in for a shot that the replay has not reached, so a record is
 * created when its number is first asked for. The replay takes directions from the current record,
 * fires its result and then shifts to another number.
 */
#include <cmath>

#include "game/battle/play/oppo_player_ctl.h"
#include "game/frame/base/var.h"
#include "game/wire/match.wire.h"

namespace brisvane {

namespace {
constexpr float kPersonSpeed = 1.1f;           // turns per second for a person's relayed directions
constexpr float kQueuedValueBoost = 0.05f;     // per value still queued on the current shot
constexpr float kRobotIntervalDefault = 0.5f;  // seconds between a robot's relays

// The robot's relay interval; one that is not a positive number keeps the default, so the replay
// never divides by zero.
float RobotInterval() {
  float interval = Var::AI_SEND_DATA_INTERNAL;
  return std::isfinite(interval) && interval > 0 ? interval : kRobotIntervalDefault;
}
}  // namespace

glm::vec3 OppoPlayModel::ShootProcess::GetWantedDir() {
  if (playerDirQueue.empty()) return glm::vec3(0);
  glm::vec3 dir = playerDirQueue.front();
  playerDirQueue.pop_front();
  return dir;
}

// Directions still queued are dropped. The record keeps ownership of the result, which is null
// until SetShootResult has run.
const wire::CCShootResultResponse* OppoPlayModel::ShootProcess::Shoot() {
  m_bDoShoot = false;
  playerDirQueue.clear();
  return _oShootResultRes.get();
}

void OppoPlayModel::ShootProcess::SetShootResult(const wire::CCShootResultResponse& res) {
  _oShootResultRes = std::make_shared<const wire::CCShootResultResponse>(res);
}

// m_oCurProc points into m_listPorcess, so that container must not move its elements when it
// grows.
OppoPlayModel::ShootProcess& OppoPlayModel::GetProc(int shootNum) {
  if (m_oCurProc != nullptr && m_oCurProc->ShootNum() == shootNum) return *m_oCurProc;
  for (ShootProcess& proc : m_listPorcess)
    if (proc.ShootNum() == shootNum) return proc;
  return m_listPorcess.emplace_back(shootNum);
}

void OppoPlayModel::AddShootInfo(const wire::CCShootResultResponse& shootRes, glm::vec3 lastDir) {
  ShootProcess& proc = GetProc(shootRes.ShootNum());
  proc.AddDir(lastDir);
  proc.SetShootResult(shootRes);
}

void OppoPlayModel::ForceShift(int shootNum) {
  m_oCurProc = &GetProc(shootNum);
  m_iCurProcNum = shootNum;
}

void OppoPlayModel::ShiftNextShoot() { ForceShift(m_iCurProcNum + 1); }

OppoPlayModel::ShootProcess& OppoPlayModel::CurShootProc() {
  if (m_oCurProc == nullptr) m_oCurProc = &GetProc(m_iCurProcNum);
  return *m_oCurProc;
}

int OppoPlayModel::RemainShootCount() const {
  int count = 0;
  for (const ShootProcess& proc : m_listPorcess)
    if (proc.ShootNum() > m_iCurProcNum) ++count;
  return count;
}

// Speeds up when the replay lags. For a person, two later shots give 1.1 * 3 = 3.3; with none
// waiting, four queued directions give 1.1 + 4 * 0.05 = 1.3.
float OppoPlayModel::GetExecuteSpeed(bool isRobot) {
  float base = isRobot ? 1 / RobotInterval() : kPersonSpeed;
  int n = RemainShootCount();
  speed = n < 1 ? base + static_cast<float>(CurShootProc().RemainDirCnt()) * kQueuedValueBoost
                : base * static_cast<float>(n + 1);
  return speed;
}

}  // namespace brisvane
