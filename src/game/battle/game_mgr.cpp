/*
 * Runs a battle scene from its root object. Creation reads the shared game data, makes the
 * equipment and scene helpers, places the aiming direction and the light from the scene's data
 * and, in single mode, builds the stage. The start step acts only if that set-up reached its end,
 * which setUp_ records. After that the object is mainly a switchboard: calls go on to the panel,
 * the camera controller or a player model, and the forwarders skip a target that is absent.
 * Questions about turn and seat are answered with fixed values in single mode and from the latest
 * room status otherwise.
 */
#include "game/battle/game_mgr.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_net_msg_handler.h"
#include "game/battle/oppo_player_ctl.h"
#include "game/battle/play_equipped_mgr.h"
#include "game/battle/play_scene_data.h"
#include "game/battle/play_scene_mgr.h"
#include "game/battle/scene_info.h"
#include "game/battle/targets_mgr.h"
#include "game/battle_view/bullet_cam_ctl.h"
#include "game/battle_view/camera_ctl.h"
#include "game/battle_view/camera_ctl_variants.h"
#include "game/battle_view/player_ani_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/net/tavrin_net_work.h"
#include "game/single/ui_single_game.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane {

GameMgr* GameMgr::instance_ = nullptr;

namespace {

// A null node or one without a Camera is left alone, so callers can pass a model's SightCamera()
// unchecked.
void EnableCamera(Node* node, bool enabled) {
  if (node == nullptr) return;
  if (Ref<Camera> camera = node->GetComponent<Camera>()) camera->SetEnabled(enabled);
}

// An index past the end gives zeros, so a scene that lists no seats places the player at the
// origin with no rotation.
glm::vec3 Seat(const std::vector<glm::vec3>& seats, size_t index) {
  return index < seats.size() ? seats[index] : glm::vec3(0);
}

}  // namespace

// Members not bound here, such as playerMgr and oppoPlayerCtl, have to be assigned by code while
// the battle is running.
void GameMgr::Describe(Class<GameMgr>& c) {
  c.Field("updateInternal", &GameMgr::updateInternal)
      .Field("bulletCamScript", &GameMgr::bulletCamScript)
      .Field("uiPlayGame", &GameMgr::uiPlayGame)
      .Field("MainCameraControl", &GameMgr::MainCameraControl)
      .Field("MainTargetMrg", &GameMgr::MainTargetMrg)
      .Field("MainPlayerDirection", &GameMgr::MainPlayerDirection)
      .Field("MainDirectinLight", &GameMgr::MainDirectinLight)
      .Field("_animCurve1", &GameMgr::_animCurve1)
      .Field("_animCurve2", &GameMgr::_animCurve2);
}

GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

UIPlay* GameMgr::UIPlayGameCtl() const { return uiPlayGame.Get(); }
CameraCtl* GameMgr::MainCamCtl() const { return MainCameraControl.Get(); }
TargetsMgr* GameMgr::TargetMgr() const { return MainTargetMrg.Get(); }
OppoPlayerCtl* GameMgr::OppoCtl() const { return oppoPlayerCtl.Get(); }
Node* GameMgr::m_TPlayerDir() const { return MainPlayerDirection.Get(); }
Node* GameMgr::m_TDirlightScene() const { return MainDirectinLight.Get(); }

NetMgr& GameMgr::m_NetMgr() {
  // The raw pointer is kept after the first call, so the network object has to outlive this one.
  if (netWork == nullptr) netWork = &TavrinNetWork::NetMgr();
  return *netWork;
}

void GameMgr::OnCreated() {
  // Published before the helpers are built, so code they run can already reach the root through
  // Instance().
  instance_ = this;
  GameData& data = GameData::Instance();
  // The state stays at ready unless SetUpStage gets far enough to switch it to gaming.
  data.SetG_euGameState(EuCameraState::eu_ready_state);
  _oGameStateMgr = &data.GameStateManager();
  _oPlaySceneData = data.PlaySceneData();
  // Both helpers are made ahead of the checks below, so PlayEquipped() and m_PlaySceneMgr() return
  // an object even when creation stops early.
  playEquippedMgr = std::make_unique<PlayEquippedMgr>(this);
  playSceneMgr = std::make_unique<PlaySceneMgr>(this);

  // Either early return leaves setUp_ false, which turns OnStarted into a no-op. Passing this
  // check is also what lets SetUpStage use MainTargetMrg without testing it.
  if (!MainTargetMrg) {
    Log::Error("TargetsMgr is null ");
    return;
  }
  sceneInfo = Scenes::FindObjectOfType<SceneInfo>(true);
  if (!sceneInfo) {
    Log::Error("SceneInfo is null ");
    return;
  }
  // Turned before the stage is set up, because SetUpStage reads this node's Forward and Right as
  // the shooter's axes.
  if (MainPlayerDirection) {
    MainPlayerDirection->SetPosition(glm::vec3(0));
    MainPlayerDirection->SetEulerAngles(Seat(sceneInfo->playerEulerAngle, 0));
  }
  if (MainDirectinLight) {
    MainDirectinLight->SetPosition(sceneInfo->dirlightPos);
    MainDirectinLight->SetEulerAngles(sceneInfo->dirlightEulerAngle);
    if (Ref<SceneLighting> light = MainDirectinLight->GetComponent<SceneLighting>()) {
      light->sunIntensity = sceneInfo->dirlightIntensity;
      // The node's forward is the way the light travels and sunDirection is its opposite: a light
      // facing (0, -1, 0) gives (0, 1, 0). Apply comes last so that it sees both new values.
      light->sunDirection = -MainDirectinLight->Forward();
      light->Apply();
    }
  }
  // The tutorial never reaches its shooting lesson here, so a stage always takes the stage set-up.
  if (_oGameStateMgr->GameMode() == State::GameMode::Single) {
    SetUpStage();
  } else {
    // TODO(BattleNetMsgHandler): a match's set-up from the start data, then the network handler
    // is made with this root, the aim controller and the replay controller.
  }
  // Runs after the stage set-up, since the stage row may have replaced the default m_euSceneType
  // that selects the effect.
  playSceneMgr->CreateSceneSpecialEffect(
      m_euSceneType, MainCameraControl ? &MainCameraControl->GetNode() : nullptr);
}

// Needs sceneInfo and MainTargetMrg, which OnCreated has checked. The player is placed first, then
// the targets, and only then do the battle state and the aim controller start. setUp_ is set on
// the last line, so it stands for the whole sequence.
void GameMgr::SetUpStage() {
  // An unknown stage becomes 1 here, before anything is built from it, and both progress records
  // take the stage that is played.
  const int32_t stageId = UISingleGame::ResolveStageId();
  playerEuler = Seat(sceneInfo->playerEulerAngle, 0);
  const glm::vec3 seat = Seat(sceneInfo->playerPos, 0);
  playEquippedMgr->InitPlayer(seat, playerEuler);

  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  // A missing table and an unknown id both end up as an empty row, so one test covers the two.
  CfgRow<StageCfgItem> row = stages != nullptr ? (*stages)[stageId] : CfgRow<StageCfgItem>();
  // Leaving here keeps the player placed, but there are no targets, the state remains ready and
  // setUp_ remains false.
  if (!row) return;  // logged by the table
  m_euSceneType = static_cast<SceneNameUtil::SceneType>(row->m_Scene);
  TargetsMgr::Shooters shooters;
  shooters.playerPos = seat;
  // Without a direction node the shooter keeps the default axes of Shooters and only the position
  // is filled in.
  if (MainPlayerDirection) {
    shooters.playerForward = MainPlayerDirection->Forward();
    shooters.playerRight = MainPlayerDirection->Right();
  }
  // Handed over before InitTargets, so the targets are built with the shooter's place and axes
  // already known.
  MainTargetMrg->SetShooters(shooters);
  // The stage table gives the carrier speed in hundredths.
  MainTargetMrg->InitTargets(row->m_Target, row->m_Carrier, row->m_Offset, row->m_InitDis,
                             row->m_MovSpeed / 100, row->m_MovDir, m_euSceneType, 1);
  g_euPlayerPos = EuPlayerPos::Left;
  // Switched before StartCtl, so the aim controller starts in the gaming state.
  GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
  if (MainCameraControl) MainCameraControl->StartCtl();
  Mgr::OfflineMgr::Instance().OnEnterOfflineGame(row->m_Id);
  setUp_ = true;
}

void GameMgr::OnStarted() {
  if (!setUp_) return;
  if (_oGameStateMgr->GameMode() == State::GameMode::Single) {
    playSceneMgr->InitWindDataSingle();
    // This turns the player's sight camera on, the opponent's off, and tells the equipment helper
    // which side is in use. The step after it switches the player's camera off again; in the
    // reverse order the scope camera would be left drawing.
    EnableSightCamera(true);
    // The scope's camera draws only while its lens is looked through; the aim turns it on.
    if (playerMgr) EnableCamera(playerMgr->SightCamera(), false);
  } else {
    // TODO(BattleNetMsgHandler): SyncNetData.
  }
}

void GameMgr::OnFrame() {
  ++frames;
  const double t = Time::RealTime();
  // With the default of 0.5, 31 frames in 0.52 seconds give about 59.6 frames per second. Dividing
  // by the time that really passed, not by updateInternal, keeps the figure right when a slow
  // frame overshoots the interval. The strict comparison keeps the divisor above zero as long as
  // updateInternal is not negative.
  if (t > lastInternal + updateInternal) {
    fps = static_cast<float>(frames / (t - lastInternal));
    frames = 0;
    lastInternal = t;
  }
  // TODO(BattleNetMsgHandler): after every frame's updates the turn timer advances (UpdateTimer).
}

void GameMgr::OnDestroyed() {
  // Dispose runs while this root is still whole, because the helper was constructed with a pointer
  // to it. The test covers a root whose OnCreated never ran.
  if (playEquippedMgr) playEquippedMgr->Dispose();
  playEquippedMgr.reset();
  // TODO(BattleNetMsgHandler): the network handler's Destroy when one exists.
  if (_oGameStateMgr != nullptr) {
    // The state manager belongs to the game data and outlives the scene, so leftovers from this
    // battle would otherwise be seen by the next one.
    _oGameStateMgr->SetCurRematchState(State::RematchState::RematchNone);
    _oGameStateMgr->SetOppoRematchState(State::RematchState::RematchNone);
    _oGameStateMgr->SetCurRecoverState(State::RecoverState::None);
    _oGameStateMgr->SetG_euMatchState(State::MatchState::MatchNone);
  }
  // If another root has already registered itself, its pointer must survive the end of this one.
  if (instance_ == this) instance_ = nullptr;
}

const wire::CCRoomStatus* GameMgr::Room() const {
  return _oPlaySceneData != nullptr ? _oPlaySceneData->RoomStatus() : nullptr;
}

bool GameMgr::IsSelf() const {
  // A root that has not been created yet answers like a stage. In a match without a room status
  // the answer is false, so no local turn is assumed before the server has reported one; turn 0 is
  // the local player's.
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single)
    return true;
  const wire::CCRoomStatus* room = Room();
  return room != nullptr && room->Turn() == 0;
}

int GameMgr::SelfPosition() const {
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single) return 2;
  const wire::CCRoomStatus* room = Room();
  // P1 is the local player's record. 0 here means that no room status has arrived.
  return room != nullptr ? room->P1Data().Position() : 0;
}

bool GameMgr::IsAI() const {
  const wire::CCRoomStatus* room = Room();
  // An opponent with the id "-1" is the computer player; with no room status the answer is false.
  return room != nullptr && room->P2Data().BaseData().Id() == "-1";
}

State::ScreenResponseType GameMgr::GetPressScreenResInGame() const {
  using Response = State::ScreenResponseType;
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single)
    return Response::Normal;
  // The end of the game is tested before the turn, so a room that is over gives GameOver even
  // while Turn() is still 0.
  const wire::CCRoomStatus* room = Room();
  if (room != nullptr &&
      room->RunningState() == static_cast<int32_t>(State::RoomState::RunningOver))
    return Response::GameOver;
  // TODO(BattleNetMsgHandler): WaitNetResponse while its change-turn reply is awaited
  // (m_bWaittingChangeTurnRes), and in the local turn while a shot result is
  // (IsWaitingServerCheckRes).
  return IsSelf() ? Response::Normal : Response::TurnOpponent;
}

void GameMgr::Reconnect() {
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single) return;
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_ready_state) {
    // TODO(BattleNetMsgHandler): ReadyToPlay and SendSceneInfoData again, from the match's set-up.
  }
  m_NetMgr().SendRoomStatusRequest();
  // TODO(BattleNetMsgHandler): m_bCheckRoomStateAfterReconnect, so that its next room status
  // resynchronises the turn.
  Log::Info("reconnect in game scene");
}

void GameMgr::StopRoundTimer() {
  // TODO(BattleNetMsgHandler): its StopRoundTimer clears startTimer and stops the panel's
  // countdown.
}

void GameMgr::OnEnterShoot() {
  if (uiPlayGame) uiPlayGame->OnEnterShoot();
}

void GameMgr::OnShot() {
  // The panel gates both steps: without one the camera does not vibrate either.
  if (!uiPlayGame) return;
  uiPlayGame->OnShot();
  if (MainCameraControl) MainCameraControl->DoVibrate();
}

void GameMgr::PlayerShootEnd() {
  if (uiPlayGame) uiPlayGame->OnFinishShoot();
}

void GameMgr::ShowScoreBoard(bool isMiss) {
  // The mode is read through _oGameStateMgr with no null test, so OnCreated must have run;
  // OnBulletTimeEnd has the same requirement.
  if (_oGameStateMgr->GameMode() == State::GameMode::Single && uiPlayGame)
    uiPlayGame->OnShootScore(isMiss);
}

// The two sides are exclusive: true turns the player's sight camera on and the opponent's off,
// false does the reverse.
void GameMgr::EnableSightCamera(bool enablePlayer) {
  if (playerMgr) EnableCamera(playerMgr->SightCamera(), enablePlayer);
  if (oppoPlayerMgr) EnableCamera(oppoPlayerMgr->SightCamera(), !enablePlayer);
  if (playEquippedMgr) playEquippedMgr->EnableSigntCamera(enablePlayer);
}

void GameMgr::PlayerBulletMoveAhead(glm::vec3 aimDir) {
  if (playerMgr) playerMgr->BulletMoveAhead(aimDir);
  // TODO(BattleNetMsgHandler): IsWaitingServerCheckRes becomes true when a handler exists.
}

void GameMgr::StartPlayerBulletTime(int ringNumber, int ringIndex, glm::vec3 hitPos, bool canHit,
                                    Node* holeContainer, Node* trsMuzzle, int hitLayer,
                                    Node* trsHit) {
  // The model takes its arguments in another order: canHit moves up, hitPos moves behind the
  // target index, and that index is fixed at 0 for the local player.
  if (playerMgr)
    playerMgr->StartBulletTime(ringNumber, ringIndex, canHit, holeContainer, trsMuzzle, hitLayer, 0,
                               hitPos, trsHit);
}

void GameMgr::StartOppoPlayerBulletTime(int ringNumber, int hitRingIndex, bool canHit,
                                        Node* holeContainer, Node* trsMuzzle, int hitLayer,
                                        int targetIndex, glm::vec3 hitPos, Node* trsHit) {
  // Unlike the local player's call, this one passes on the caller's targetIndex.
  if (oppoPlayerMgr)
    oppoPlayerMgr->StartBulletTime(ringNumber, hitRingIndex, canHit, holeContainer, trsMuzzle,
                                   hitLayer, targetIndex, hitPos, trsHit);
}

void GameMgr::StartOppoPlayerBulletTimingMode(int ringNumber, int ringIndex, glm::vec3 hitPos,
                                              bool canHit, Node* holeContainer, Node* trsMuzzle,
                                              int hitLayer, Node* trsHit) {
  if (oppoPlayerMgr)
    oppoPlayerMgr->StartOppoPlayerBulletTimingMode(ringNumber, ringIndex, hitPos, canHit,
                                                   holeContainer, trsMuzzle, hitLayer, trsHit);
}

void GameMgr::OnBulletTimeEnd(bool isUser) {
  if (_oGameStateMgr->GameMode() == State::GameMode::Single) {
    SingleModeBulletTimeEnd();
  } else {
    // TODO(BattleNetMsgHandler): a match's flight end (isUser) goes to the turn rules.
    (void)isUser;
  }
}

void GameMgr::SingleModeBulletTimeEnd() {
  // The model finishes its flight before the aim controller is started for the next shot, or
  // stopped if the stage ended while the bullet flew.
  if (playerMgr) playerMgr->OnBulletTimeEnd();
  if (!MainCameraControl) return;
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_over_state)
    MainCameraControl->StopCtl();
  else
    MainCameraControl->StartCtl();
}

// Ends the flight on the chosen model only; the aim controller is not touched, which is the
// difference from OnBulletTimeEnd.
void GameMgr::CallBulletTimeEnd(bool isUser) {
  PlayerAniMgr* model = isUser ? playerMgr.Get() : oppoPlayerMgr.Get();
  if (model != nullptr) model->OnBulletTimeEnd();
}

// Narrows the view to 45 for aiming; ExitAimStateSetMainCameraPos widens it to 60 again, so the
// two belong in pairs.
void GameMgr::EnterAimStateSetMainCameraPos() {
  if (!MainCameraControl) return;
  MainCameraControl->SetAimingPosition();
  MainCameraControl->StartChangeCameraFOV(45);
}

void GameMgr::ExitAimStateSetMainCameraPos() {
  // The scope's camera draws only while its lens is looked through; the next aim turns it on.
  if (playerMgr) EnableCamera(playerMgr->SightCamera(), false);
  if (!MainCameraControl) return;
  MainCameraControl->ExitAimingSet();
  MainCameraControl->StartChangeCameraFOV(60);
}

CameraCtl* GameMgr::AddCameraScript(Node* camTrans) {
  // The mode comes from the state manager, so before OnCreated the result is null and nothing is
  // added.
  if (camTrans == nullptr || _oGameStateMgr == nullptr) return nullptr;
  switch (_oGameStateMgr->GameMode()) {
    case State::GameMode::Round: return camTrans->AddComponent<NormalCamCtl>();
    case State::GameMode::Timing: return camTrans->AddComponent<TimingCamCtl>();
    case State::GameMode::Single: return camTrans->AddComponent<SingleCamCtl>();
    default: return nullptr;
  }
}

}  // namespace brisvane
