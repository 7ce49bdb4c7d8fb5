#pragma once
// The opponent's side of a match, replayed on the opponent's model from what the server relays:
// aim directions about once a second while the opponent aims, then the verified shot result. The
// controller turns the model smoothly from one relayed direction to the next, fires when a shot's
// directions are used up and its result is known, and flies the opponent's bullet to the hit point.
// A robot opponent (id "-1") is replayed from aim points in the space of its target's anchor.
// NormalOppoPlayer serves mode Round (turns), TimingOppoPlayer mode Timing (both shoot at once).

#include <deque>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/state.h"

namespace brisvane {

namespace wire {
class CCShootResultResponse;
}  // namespace wire

class BulletBase;
class NetMgr;
class Node;
class PlayerAniMgr;
class SimulateBulletResult;
class TargetsMgr;

// The relayed data of the opponent's shots, one process per shot number, and the replay speed
// that the backlog asks for.
class OppoPlayModel {
 public:
  // One shot of the opponent: its queued aim values and, once known, its verified result.
  class ShootProcess {
   public:
    explicit ShootProcess(int shootNum) : m_iShootNum(shootNum) {}

    void AddDir(glm::vec3 dir) { playerDirQueue.push_back(dir); }
    // Takes the oldest queued value off; zero when none is left.
    glm::vec3 GetWantedDir();
    int RemainDirCnt() const { return static_cast<int>(playerDirQueue.size()); }
    bool HasData() const { return !playerDirQueue.empty(); }
    bool IsCanShoot() const { return m_bDoShoot && _oShootResultRes != nullptr; }
    // Marks the shot fired, empties the queue and returns the result.
    const wire::CCShootResultResponse* Shoot();
    bool IsFinishSimulate() const { return !m_bDoShoot; }
    int ShootNum() const { return m_iShootNum; }
    const wire::CCShootResultResponse* ShootResult() const { return _oShootResultRes.get(); }
    void SetShootResult(const wire::CCShootResultResponse& res);

   private:
    bool m_bDoShoot = true;
    int m_iShootNum = 0;
    std::deque<glm::vec3> playerDirQueue;
    std::shared_ptr<const wire::CCShootResultResponse> _oShootResultRes;
  };

  // The current process when its number matches, else the first listed one with that number,
  // else a new one appended.
  ShootProcess& GetProc(int shootNum);
  void AddDir(glm::vec3 dir, int shootNum) { GetProc(shootNum).AddDir(dir); }
  void AddShootInfo(const wire::CCShootResultResponse& shootRes, glm::vec3 lastDir);
  void ForceShift(int shootNum);
  void ShiftNextShoot();
  ShootProcess& CurShootProc();
  int CurProcNum() const { return m_iCurProcNum; }
  // How many listed processes have a number above the current one.
  int RemainShootCount() const;
  bool IsExistNextValidShootProc() const { return RemainShootCount() > 0; }
  // Turns per second: a robot's relay rate or 1.1, times the backlog of whole shots, or plus
  // 0.05 for each value still queued on the current shot.
  float GetExecuteSpeed(bool isRobot);

  float speed = 0;

 private:
  std::deque<ShootProcess> m_listPorcess;  // stable addresses: only ever appended to
  int m_iCurProcNum = 0;
  ShootProcess* m_oCurProc = nullptr;
};

class OppoPlayerCtl : public Component {
 public:
  static void Describe(Class<OppoPlayerCtl>& c);
  OppoPlayerCtl();
  ~OppoPlayerCtl() override;

  // Fed by the battle's network handler. A person's direction comes in the space of target 1; a
  // robot's aim point in the space of target 1's anchor.
  void SetPlayerDir(glm::vec3 dir, int shootNum) { _SetPlayerDir(dir, shootNum); }
  void SetShootInfo(const wire::CCShootResultResponse& info) { _SetShootInfo(info); }

  // The loadout, once.
  virtual void SetPlayerMgr(PlayerAniMgr* model, NetMgr* netMgr);
  // The battle root, at turn changes and flight ends.
  void StartCtl();
  void StopCtl();
  void SimulateMoveFinish();
  virtual void UpdateScoreFinish();
  void ResetPlayer();
  virtual void OnBulletHit() {}

  // The result of the shot being shown; none before the first.
  const wire::CCShootResultResponse* ShootResult() const { return _oShootResultRes.get(); }
  SimulateBulletResult* CurSimulateResult() const { return m_oCurSimulateResult.get(); }
  // Where the opponent's flying bullet ends now: the hit on target 1, cast again from the muzzle.
  glm::vec3 GetHitPos();
  // A robot waits while its carrier may not be shot; a person never does.
  bool CanShoot();
  // The next queued aim value of the current shot, as a world direction.
  glm::vec3 GetWantedDir();
  bool IsRoboter() const { return isRoboter; }
  bool CanCtl() const { return m_bCanCtl; }
  OppoPlayModel& Model() { return *m_oOppoModel; }
  PlayerAniMgr* PlayerMgr() const;

  Ref<BulletBase> bulletScript;  // the opponent's bullet, set by the loadout

 protected:
  void OnCreated() override;
  void OnFrame() override;

  virtual void _SetPlayerDir(glm::vec3 dir, int shootNum);
  virtual void _SetShootInfo(const wire::CCShootResultResponse& info);
  virtual void _OnLeave(const wire::CCShootResultResponse& res);
  virtual void _StartCtl() {}
  virtual void _StopCtl() {}
  virtual void _Update();

  // Fires the replayed shot: the bullet, the tracker, then the kind's own step.
  void OnLeave(const wire::CCShootResultResponse& res);
  // The shot's end on target 1, cast from the muzzle: its point, what it struck, whether a face.
  struct EndOfShot {
    glm::vec3 point{0};
    Ref<Node> trsHit;
    bool canHit = false;
  };
  EndOfShot CastShotEnd(const wire::CCShootResultResponse& res);
  void AimState();

  Ref<TargetsMgr> _oTargetsMgr;
  Ref<PlayerAniMgr> playerMgr;
  std::shared_ptr<const wire::CCShootResultResponse> _oShootResultRes;
  bool nextDir = false;
  glm::vec3 playerDir{0, 0, -1};
  float lerpF = 0;
  glm::vec3 playerCurrentDir{0, 0, -1};
  bool getShootInfo = false;
  bool m_bCanCtl = false;
  std::unique_ptr<SimulateBulletResult> m_oCurSimulateResult;
  std::unique_ptr<OppoPlayModel> m_oOppoModel;
  bool isRoboter = false;
  NetMgr* m_NetMgr = nullptr;
  State::GameMode m_euGameMode = State::GameMode::Round;
  double _fLoadEndTime = 0;  // seconds on the engine's scaled clock
};

// Mode Round: the replay runs in the opponent's turns only, one shot each.
class NormalOppoPlayer : public OppoPlayerCtl {
 public:
  static void Describe(Class<NormalOppoPlayer>& c);
  void SetPlayerMgr(PlayerAniMgr* model, NetMgr* netMgr) override;
  void OnBulletHit() override;

 protected:
  void _OnLeave(const wire::CCShootResultResponse& res) override;
  void _StartCtl() override;
  void _StopCtl() override { m_bCanCtl = false; }
};

// Mode Timing: the replay keeps running through the match, shot after shot.
class TimingOppoPlayer : public OppoPlayerCtl {
 public:
  static void Describe(Class<TimingOppoPlayer>& c);
  void SetPlayerMgr(PlayerAniMgr* model, NetMgr* netMgr) override;
  void UpdateScoreFinish() override;
  void OnBulletHit() override;

 protected:
  void _OnLeave(const wire::CCShootResultResponse& res) override;
  void _StartCtl() override;
};

}  // namespace brisvane
