#pragma once
// The root of every battle scene: places the players, builds the targets for the game mode,
// starts the aim controller, and is the hub that the aim controller, the bullet-time camera, the
// player models, the targets manager and the stage display call into.

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/targets/target_properties.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/base/state.h"

namespace brisvane {

namespace wire {
class CCRoomStatus;
class CCRoomUserData;
class CCShootResultResponse;
class CCTargetSubObject;
}  // namespace wire

class BattleNetMsgHandler;
class BulletCamCtl;
class CameraCtl;
class GameStateMgr;
class Node;
class PlayEquippedMgr;
class PlaySceneData;
class PlaySceneMgr;
class PlayerAniMgr;
class NetMgr;
class OppoPlayerCtl;
class SceneInfo;
class TargetsMgr;
class UIBattleSceneWaittingGameStart;
class UIPlay;

class GameMgr : public Component {
 public:
  BRISVANE_MEMBER_ENUM(EuPlayerPos, Left = 0, Right = 1)
  // Called when a score pop-up has ended; may be empty.
  using ShootUIShowCompleteDelegate = std::function<void()>;

  // The rounds of a match before a shoot-off.
  static constexpr int kRoundCount = 5;

  static void Describe(Class<GameMgr>& c);
  GameMgr();
  ~GameMgr() override;

  // The scene's root; none outside battle scenes.
  static GameMgr* Instance() { return instance_; }
  // Counts the battle roots made so far: a request can tell the battle it was sent in from a later
  // one (a rematch builds a new root).
  static uint64_t BattleSerial() { return battleSerial_; }

  CameraCtl* MainCamCtl() const;
  TargetsMgr* TargetMgr() const;
  Node* m_TPlayerDir() const;
  Node* m_TDirlightScene() const;
  PlayEquippedMgr* PlayEquipped() const { return playEquippedMgr.get(); }
  PlaySceneMgr* m_PlaySceneMgr() const { return playSceneMgr.get(); }
  UIPlay* UIPlayGameCtl() const;
  // The shooting lesson's heads-up panel, opened by the panel manager, reports itself here.
  void UsePlayPanel(UIPlay* panel);
  // The opponent's replay controller of a match, set by the loadout; none in a stage.
  OppoPlayerCtl* OppoCtl() const;
  // The network sync of a match; none in a stage.
  BattleNetMsgHandler* NetMsgHandler() const { return m_oBattleNetMsgHandler.get(); }
  // The network front object, fetched on first use.
  NetMgr& m_NetMgr();

  // A stage is always the local player's turn.
  bool IsSelf() const;
  // 2 in a stage; a match's seat otherwise.
  int SelfPosition() const;
  bool IsAI() const;
  // What a tap on the screen means now; a stage always plays on.
  State::ScreenResponseType GetPressScreenResInGame() const;
  // After the link came back in a match: asks the server for the room's state again.
  void Reconnect();

  // The rules of a match. Each does nothing in a stage unless said.
  // A seat the server gives must be 0 or 1; any other is refused.
  static bool ValidSeat(int position) { return position == 0 || position == 1; }
  void ReadyToPlay();
  void OnEnterGame(float windVal, float rangeExceedValue, int positionIndex, int targetId,
                   int carrierId);
  // The start label moves on to waiting for the rival.
  void UpdateReadyStartState();
  void DisableWaitStartUI();
  // The data that lets the server verify shots: the target reference point, the player's angles,
  // the scene's farthest distance, the carriers and the target faces.
  void SendSceneInfoData();
  // Gives the turn to the local player (true) or to the opponent's replay.
  void SetPlayerActive(bool isPlayer);
  // A turn's wind; a zero direction stays zero.
  void UpdateTurnWindData(const wire::CCRoomStatus& roomStatus);
  // The room's wind direction as the local player sees it (x right, y up): the direction the
  // bullet drifts, which the wind widget shows; unit length, or zero for a calm turn.
  glm::vec2 TurnWindDirection(const wire::CCRoomStatus& roomStatus) const;
  void ShowShootResult(const wire::CCShootResultResponse* res, bool isUser,
                       ShootUIShowCompleteDelegate callback);
  void OnShootScore(int curScore, float shootDis, int preTotalScore, int roundNum, bool isUser,
                    ShootUIShowCompleteDelegate callback);
  // The countdown bar; totalTime is 0 for a turn without time, and the bar then shows 0.
  void UpdateUIGameSlider(float timeRemain, float totalTime);
  void StartRoundTimer();
  // Stops a match's turn countdown.
  void StopRoundTimer();
  // A score pop-up has ended: in Round the turn is asked to change.
  void UpdateScoreFinishSendChangeTurn(bool isUser);
  void SendChangeTurnRequest(State::ChangeTurnReason reason);
  // Whether the match ends with the shots just scored: the fifth round decided it, or both have
  // shot the shoot-off. False outside Round.
  bool RoundWillEnd() const;
  // The same from the two sides' last results; false when either is absent.
  static bool RoundWillEnd(const wire::CCShootResultResponse* mine,
                           const wire::CCShootResultResponse* oppo);
  // A player's total: negative scores count as nothing; in Round only the first five count.
  static int CalTotalScore(const wire::CCRoomUserData& userData, bool isRoundMode);
  static void CalTotalScore(const wire::CCRoomStatus& status, int& p1TotalScore, int& p2TotalScore,
                            bool isRoundMode);
  // The shoot-off distance to show: a Round player's extra_shoot_dis once a sixth shot exists,
  // else -1.
  static float CalExtraShootDis(const wire::CCRoomUserData& userData, bool isRoundMode);
  static void CalExtraShootDis(const wire::CCRoomStatus& status, float& p1ExtraShootDis,
                               float& p2ExtraShootDis, bool isRoundMode);
  // Refreshes the shown totals; after a reconnection at once.
  void UpdateVal(const wire::CCRoomStatus& roomStatus, bool isReconnect);
  // The turn countdown reached zero.
  void TimerOverDeal();
  void ShowWaitServerResponse();

  // Hooks for the aim controller, the bullet-time camera and the models; each forwards.
  void OnEnterShoot();
  void OnShot();
  void PlayerShootEnd();
  void ShowScoreBoard(bool isMiss);
  void EnableSightCamera(bool enablePlayer);
  void PlayerBulletMoveAhead(glm::vec3 aimDir);
  void StartPlayerBulletTime(int ringNumber, int ringIndex, glm::vec3 hitPos, bool canHit,
                             Node* holeContainer, Node* trsMuzzle, int hitLayer, Node* trsHit);
  void StartOppoPlayerBulletTime(int ringNumber, int hitRingIndex, bool canHit, Node* holeContainer,
                                 Node* trsMuzzle, int hitLayer, int targetIndex, glm::vec3 hitPos,
                                 Node* trsHit);
  void StartOppoPlayerBulletTimingMode(int ringNumber, int ringIndex, glm::vec3 hitPos, bool canHit,
                                       Node* holeContainer, Node* trsMuzzle, int hitLayer,
                                       Node* trsHit);
  void OnBulletTimeEnd(bool isUser);
  void CallBulletTimeEnd(bool isUser);
  void EnterAimStateSetMainCameraPos();
  void ExitAimStateSetMainCameraPos();
  // Adds the aim controller of the game mode to the camera's node; none for an unknown mode.
  CameraCtl* AddCameraScript(Node* camTrans);

  float upDownOff = 15;
  float leftRightOff = 20;
  float updateInternal = 0.5f;  // seconds between frame-rate samples
  EuPlayerPos g_euPlayerPos = EuPlayerPos::Left;
  // Written by the loadout.
  Ref<PlayerAniMgr> playerMgr;
  Ref<PlayerAniMgr> oppoPlayerMgr;
  Ref<OppoPlayerCtl> oppoPlayerCtl;
  NetMgr* netWork = nullptr;  // cached by m_NetMgr
  Ref<BulletCamCtl> bulletCamScript;
  Ref<UIPlay> uiPlayGame;  // the battle's heads-up panel, from the scene
  SceneNameUtil::SceneType m_euSceneType = SceneNameUtil::SceneType::SceneStadium;
  glm::vec3 playerEuler{0};
  glm::vec3 opponEuler{0};
  float fps = 0;
  // Scene values: the bullet-time chase eases by the first; the second is unused.
  KeyCurve _animCurve1;
  KeyCurve _animCurve2;
  // Set in the scene; the aim controller is made before the root.
  Ref<CameraCtl> MainCameraControl;
  Ref<TargetsMgr> MainTargetMrg;
  Ref<Node> MainPlayerDirection;
  Ref<Node> MainDirectinLight;
  Ref<UIBattleSceneWaittingGameStart> m_oWaittingGameStart;  // the start label, when made
  // The scene verification data, built on first use and kept.
  std::vector<wire::CCTargetSubObject> listTargetSubObj;
  std::vector<TargetProperties::TargetInfo> listTargetProInfo;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDestroyed() override;

 private:
  void SetUpStage();
  // The shooting lesson: a single-player battle on the lesson's own target, without a stage.
  void SetUpTutorial();
  bool IsTutorialShoot() const;
  // A match's set-up from the start data; false when the room cannot be set up.
  bool SetUpMatch();
  void SingleModeBulletTimeEnd();
  void MatchBulletTimeEnd(bool isUser);
  bool InMatch() const;
  State::GameMode Mode() const;
  // The latest room status of a match; none in a stage.
  const wire::CCRoomStatus* Room() const;

  static GameMgr* instance_;
  static uint64_t battleSerial_;
  std::unique_ptr<PlayEquippedMgr> playEquippedMgr;
  std::unique_ptr<PlaySceneMgr> playSceneMgr;
  std::unique_ptr<BattleNetMsgHandler> m_oBattleNetMsgHandler;
  GameStateMgr* _oGameStateMgr = nullptr;
  PlaySceneData* _oPlaySceneData = nullptr;  // owned by the game-data root
  Ref<SceneInfo> sceneInfo;
  bool setUp_ = false;
  bool sceneDataBuilt_ = false;
  double lastInternal = 0;  // seconds of real time
  int frames = 0;
};

}  // namespace brisvane
