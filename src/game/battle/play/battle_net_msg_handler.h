#pragma once
// The battle scene's listener to the server's battle messages in a match. It turns them into the
// battle's course: it starts play, runs the turn countdown, decides from each room status whether
// the turn has changed, hands shot results to the local aim controller or to the opponent's
// replay, holds a change of turn back while the targets are placed again, resynchronises after a
// reconnection and shows the end of the match. The rules it applies (turns, totals, time-over)
// are the battle root's. Owned by the root in the two match modes; in a stage there is none.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace brisvane {

namespace wire {
class CCChangeTurnResponse;
class CCGameResultStatus;
class CCRoomStatus;
class CCShootResultResponse;
}  // namespace wire

class CameraCtl;
class GameMgr;
class GameStateMgr;
class NetMgr;
class OppoPlayerCtl;
class PlaySceneData;

class BattleNetMsgHandler {
 public:
  // The client's turn is this much shorter than the server's.
  static constexpr float kTurnMarginSeconds = 10;

  // Registers its listeners on the battle scene data of the game-data root.
  BattleNetMsgHandler(GameMgr* oPlayMgr, CameraCtl* oCameraCtl, OppoPlayerCtl* oppoCtl);
  ~BattleNetMsgHandler() = default;
  BattleNetMsgHandler(const BattleNetMsgHandler&) = delete;
  BattleNetMsgHandler& operator=(const BattleNetMsgHandler&) = delete;

  // The seconds of one turn as the client counts it: round_total_time less the margin, never
  // below 0. A room without a round time gives 0.
  static float TurnTotalTime(const wire::CCRoomStatus& status);
  // Seconds left of the turn at the server time nowMs, within 0..TurnTotalTime.
  static float RemainTime(const wire::CCRoomStatus& status, int64_t nowMs);
  // The same at the server-corrected clock now.
  float GetRemainTime(const wire::CCRoomStatus& status) const;

  void ResetPlaySceneData();
  // Takes the listeners away again; called when the root goes.
  void Destroy();
  // Clears the four flags.
  void Init();

  // The listeners of the battle scene data.
  void SetPlayerDir(glm::vec3 dir, int shootNum);
  void OnGetRoomState(const wire::CCRoomStatus& status);
  void OnGetStartPlay();
  // Without a response the battle scene data's room status is the new turn's.
  void OnGetChangeTurn(const wire::CCChangeTurnResponse* response);
  void OnGetShootResponse(const wire::CCShootResultResponse& response);
  void OnGetGameResult(const wire::CCGameResultStatus& status);

  // Ends the battle on this side: the replay, the aim and the carriers stop, the countdown stops
  // and the totals are shown. Once only.
  void PopEndUIAhead();
  bool PopEndUIInPVPMode() const { return _bPopEndUIInPVPMode; }

  // The turn countdown, on real time; UpdateTimer runs once a frame after every other update.
  void StartRoundTimer();
  void StopRoundTimer();
  void UpdateTimer(float unscaledDeltaTime);
  void UpdateTimer();

  // The battle scene starts: the recovery step when recovering, the scene verification data, and
  // the scope camera of whoever shoots first.
  void SyncNetData();
  // The first room status after a reconnection clears every wait.
  void ResetReconnect();

  bool IsWaitingServerCheckRes() const { return m_bWaittingServerCheckRes; }
  // Clearing it also takes the battle wait overlay away.
  void SetIsWaitingServerCheckRes(bool waiting);
  // Milliseconds used of the current turn.
  int32_t TimeDuration() const;
  NetMgr& m_NetMgr();

  // A change-turn reply is awaited.
  bool m_bWaittingChangeTurnRes = false;
  // The next room status follows a reconnection.
  bool m_bCheckRoomStateAfterReconnect = false;
  float timeRemain = 0;  // seconds left of the turn
  bool startTimer = false;
  float totalTime = 0;  // seconds of one turn

 private:
  Routine DelayedChangeTurn(wire::CCRoomStatus status, float pause, bool bSelf);
  Routine RecoverAtFrameEnd();
  void FinishChangeTurn(const wire::CCRoomStatus& status, bool bSelf);
  const wire::CCRoomStatus* Room() const;

  NetMgr* netWork = nullptr;
  Ref<CameraCtl> m_oPlayerCtl;
  Ref<OppoPlayerCtl> m_oOpponCtl;
  GameStateMgr* _oGameStateMgr;
  // Kept while the battle runs, whatever replaces the game-data root's; none outside a match.
  std::shared_ptr<PlaySceneData> _oPlaySceneData;
  GameMgr* m_oGameMgr;
  bool _bPopEndUIInPVPMode = false;
  bool m_bWaittingServerCheckRes = false;
  RoutineRef changeTurnStep_;  // the delayed change of turn that is waiting, if any
};

}  // namespace brisvane
