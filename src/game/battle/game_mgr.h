#pragma once
// The root of every battle scene: places the players, builds the targets for the game mode,
// starts the aim controller, and is the hub that the aim controller, the bullet-time camera, the
// player models, the targets manager and the stage display call into.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/scene_name_util.h"
#include "game/frame/state.h"

namespace brisvane {

namespace wire {
class CCRoomStatus;
}  // namespace wire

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
class UIPlay;

class GameMgr : public Component {
 public:
  BRISVANE_MEMBER_ENUM(EuPlayerPos, Left = 0, Right = 1)

  static void Describe(Class<GameMgr>& c);
  GameMgr();
  ~GameMgr() override;

  // The scene's root; none outside battle scenes.
  static GameMgr* Instance() { return instance_; }

  CameraCtl* MainCamCtl() const;
  TargetsMgr* TargetMgr() const;
  Node* m_TPlayerDir() const;
  Node* m_TDirlightScene() const;
  PlayEquippedMgr* PlayEquipped() const { return playEquippedMgr.get(); }
  PlaySceneMgr* m_PlaySceneMgr() const { return playSceneMgr.get(); }
  UIPlay* UIPlayGameCtl() const;
  // The opponent's replay controller of a match, set by the loadout; none in a stage.
  OppoPlayerCtl* OppoCtl() const;
  // The network front object, fetched on first use.
  NetMgr& m_NetMgr();

  // A stage is always the local player's turn.
  bool IsSelf() const;
  // 2 in a stage; a match's seat otherwise.
  int SelfPosition() const;
  bool IsAI() const;
  // What a tap on the screen means now; a stage always plays on.
  State::ScreenResponseType GetPressScreenResInGame() const;
  // Stops a match's turn countdown.
  void StopRoundTimer();
  // After the link came back in a match: asks the server for the room's state again.
  void Reconnect();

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

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void SetUpStage();
  void SingleModeBulletTimeEnd();
  // The latest room status of a match; none in a stage.
  const wire::CCRoomStatus* Room() const;

  static GameMgr* instance_;
  std::unique_ptr<PlayEquippedMgr> playEquippedMgr;
  std::unique_ptr<PlaySceneMgr> playSceneMgr;
  GameStateMgr* _oGameStateMgr = nullptr;
  PlaySceneData* _oPlaySceneData = nullptr;  // owned by the game-data root
  Ref<SceneInfo> sceneInfo;
  bool setUp_ = false;
  double lastInternal = 0;  // seconds of real time
  int frames = 0;
};

}  // namespace brisvane
