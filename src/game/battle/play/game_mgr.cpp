/*
 * Builds a battle when its scene is created, keeps it running each frame, and undoes its shared
 * state when the scene goes. OnCreated fetches the game-wide state, places the scene light and
 * then takes one of three set-ups: shooting lesson, stage or match. A set-up that completes sets
 * setUp_, and without it OnStarted does nothing. Only a match gets a network handler, so code
 * shared by the modes tests that pointer before using it. The later methods are mostly hooks that
 * pass a call on to the player models, the aim controller or the heads-up panel, skipping a
 * receiver that is absent.
 */
#include "game/battle/play/game_mgr.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"
#include "game/battle/play/battle_net_msg_handler.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/play/play_equipped_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/play/play_scene_mgr.h"
#include "game/battle/play/scene_info.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/single/ui_single_game.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/ui_panel_type.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane {

// Set in OnCreated and cleared in OnDestroyed. The serial below is only ever counted up, so the
// first battle has 1 and a rematch gets a number of its own.
GameMgr* GameMgr::instance_ = nullptr;
uint64_t GameMgr::battleSerial_ = 0;

namespace {

// Accepts a missing node or a node without a camera and then does nothing, so callers can pass a
// model's scope camera unchecked.
void EnableCamera(Node* node, bool enabled) {
  if (node == nullptr) return;
  if (Ref<Camera> camera = node->GetComponent<Camera>()) camera->SetEnabled(enabled);
}

// Stands in when the start data has no positive interval. The server's value is in milliseconds
// and is divided by 1000, so 500 from the server equals this default.
constexpr float kDefaultRobotInterval = 0.5f;  // seconds

// An index past the end gives the origin instead of reading outside the list, so a scene with too
// few seats still loads.
glm::vec3 Seat(const std::vector<glm::vec3>& seats, size_t index) {
  return index < seats.size() ? seats[index] : glm::vec3(0);
}

}  // namespace

// Lists the members that get their values from the scene. The player models and the opponent's
// controller are left out because the loadout writes them while the battle is set up.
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

// Defined here and not in the header, because the header only forward-declares the types held by
// unique_ptr, and destroying them needs the full types included above.
GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

UIPlay* GameMgr::UIPlayGameCtl() const { return uiPlayGame.Get(); }
CameraCtl* GameMgr::MainCamCtl() const { return MainCameraControl.Get(); }
TargetsMgr* GameMgr::TargetMgr() const { return MainTargetMrg.Get(); }
OppoPlayerCtl* GameMgr::OppoCtl() const { return oppoPlayerCtl.Get(); }
Node* GameMgr::m_TPlayerDir() const { return MainPlayerDirection.Get(); }
Node* GameMgr::m_TDirlightScene() const { return MainDirectinLight.Get(); }

// Looks the network object up once and keeps its address, so later calls cost only a null test.
NetMgr& GameMgr::m_NetMgr() {
  if (netWork == nullptr) netWork = &TavrinNetWork::NetMgr();
  return *netWork;
}

// The early returns below leave setUp_ false, which keeps OnStarted from acting on a half-built
// battle. The instance, the state manager and the two helper objects exist by then, so OnDestroyed
// still has them to clean up.
void GameMgr::OnCreated() {
  instance_ = this;
  ++battleSerial_;
  GameData& data = GameData::Instance();
  data.SetG_euGameState(EuCameraState::eu_ready_state);
  _oGameStateMgr = &data.GameStateManager();
  _oPlaySceneData = data.PlaySceneData();
  playEquippedMgr = std::make_unique<PlayEquippedMgr>(this);
  playSceneMgr = std::make_unique<PlaySceneMgr>(this);

  if (!MainTargetMrg) {
    Log::Error("TargetsMgr is null ");
    return;
  }
  sceneInfo = Scenes::FindObjectOfType<SceneInfo>(true);
  if (!sceneInfo) {
    Log::Error("SceneInfo is null ");
    return;
  }
  // Turned to the first seat's angles before any set-up runs, because the set-ups read Forward and
  // Right from this node when they describe the shooters to the targets manager.
  if (MainPlayerDirection) {
    MainPlayerDirection->SetPosition(glm::vec3(0));
    MainPlayerDirection->SetEulerAngles(Seat(sceneInfo->playerEulerAngle, 0));
  }
  if (MainDirectinLight) {
    MainDirectinLight->SetPosition(sceneInfo->dirlightPos);
    MainDirectinLight->SetEulerAngles(sceneInfo->dirlightEulerAngle);
    if (Ref<SceneLighting> light = MainDirectinLight->GetComponent<SceneLighting>()) {
      light->sunIntensity = sceneInfo->dirlightIntensity;
      // The sun direction points towards the light, against the way the node faces: a node facing
      // straight down (0, -1, 0) gives (0, 1, 0). It must be read after the angles are set, and
      // Apply comes last so that it takes both values.
      light->sunDirection = -MainDirectinLight->Forward();
      light->Apply();
    }
  }
  // The lesson also runs in Single mode, so it has to be tested first; otherwise the stage branch
  // would take it and build a stage.
  if (IsTutorialShoot()) {
    SetUpTutorial();
  } else if (_oGameStateMgr->GameMode() == State::GameMode::Single) {
    SetUpStage();
  } else if (SetUpMatch()) {
    // Made only after SetUpMatch has succeeded, because the loadout run there writes
    // oppoPlayerCtl. Built earlier, the handler would be given no opponent controller.
    m_oBattleNetMsgHandler =
        std::make_unique<BattleNetMsgHandler>(this, MainCameraControl.Get(), oppoPlayerCtl.Get());
    setUp_ = true;
  }
  // The set-up has chosen m_euSceneType by now. One that stopped early leaves it at its initial
  // SceneStadium.
  playSceneMgr->CreateSceneSpecialEffect(
      m_euSceneType, MainCameraControl ? &MainCameraControl->GetNode() : nullptr);
}

// Places the player, reads the stage's row, builds its targets and starts the aim. The player is
// placed before the row is looked up, so a stage without a row ends with a player but no targets,
// and with setUp_ still false.
void GameMgr::SetUpStage() {
  // An unknown stage becomes 1 here, before anything is built from it, and both progress records
  // take the stage that is played.
  const int32_t stageId = UISingleGame::ResolveStageId();
  playerEuler = Seat(sceneInfo->playerEulerAngle, 0);
  const glm::vec3 seat = Seat(sceneInfo->playerPos, 0);
  playEquippedMgr->InitPlayer(seat, playerEuler);

  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  // A missing table is turned into an empty row, so both failures leave through the one test
  // below.
  CfgRow<StageCfgItem> row = stages != nullptr ? (*stages)[stageId] : CfgRow<StageCfgItem>();
  if (!row) return;  // logged by the table
  m_euSceneType = static_cast<SceneNameUtil::SceneType>(row->m_Scene);
  TargetsMgr::Shooters shooters;
  shooters.playerPos = seat;
  if (MainPlayerDirection) {
    shooters.playerForward = MainPlayerDirection->Forward();
    shooters.playerRight = MainPlayerDirection->Right();
  }
  MainTargetMrg->SetShooters(shooters);
  // The stage table gives the carrier speed in hundredths.
  MainTargetMrg->InitTargets(row->m_Target, row->m_Carrier, row->m_Offset, row->m_InitDis,
                             row->m_MovSpeed / 100, row->m_MovDir, m_euSceneType, 1);
  // A stage uses seat 0, which is Left in a match too.
  g_euPlayerPos = EuPlayerPos::Left;
  GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
  if (MainCameraControl) MainCameraControl->StartCtl();
  Mgr::OfflineMgr::Instance().OnEnterOfflineGame(row->m_Id);
  setUp_ = true;
}

// Worked out afresh on every call from the mode and the current lesson step, not remembered from
// set-up. If the step moves on during the battle, OnStarted and UsePlayPanel follow the new
// answer.
bool GameMgr::IsTutorialShoot() const {
  return _oGameStateMgr->GameMode() == State::GameMode::Single &&
         TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_shoot;
}

void GameMgr::SetUpTutorial() {
  // The lesson's own heads-up panel takes the stage display's place: it reports itself as it is
  // made (UsePlayPanel).
  if (uiPlayGame) uiPlayGame->GetNode().SetActive(false);
  // Must be cleared before the panels are enabled: the lesson's panel writes itself into this
  // member while it is being made, and clearing afterwards would lose it.
  uiPlayGame = nullptr;
  if (UIMgr* panels = UIMgr::Instance()) {
    panels->EnablePanel(UIPanelType::UITutorial_Welcome, UIPanelMode::SubPanel_Cache);
    panels->EnablePanel(UIPanelType::UITutorial_Play, UIPanelMode::Panel);
  }
  playerEuler = Seat(sceneInfo->playerEulerAngle, 0);
  const glm::vec3 seat = Seat(sceneInfo->playerPos, 0);
  playEquippedMgr->InitPlayer(seat, playerEuler);
  m_euSceneType = static_cast<SceneNameUtil::SceneType>(TutorialVar::m_Scene);
  TargetsMgr::Shooters shooters;
  shooters.playerPos = seat;
  if (MainPlayerDirection) {
    shooters.playerForward = MainPlayerDirection->Forward();
    shooters.playerRight = MainPlayerDirection->Right();
  }
  MainTargetMrg->SetShooters(shooters);
  // Here the speed is given as it is, not in hundredths.
  MainTargetMrg->InitTargets(TutorialVar::m_Target, TutorialVar::m_Carrier, TutorialVar::m_Offset,
                             TutorialVar::m_InitDis, TutorialVar::m_MovSpeed, TutorialVar::m_MovDir,
                             m_euSceneType, 1);
  g_euPlayerPos = EuPlayerPos::Left;
  GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
  if (MainCameraControl) MainCameraControl->StartCtl();
  setUp_ = true;
}

// Outside the lesson the call is ignored, so the panel assigned in the scene stays in use. It
// reads the state manager, so it may be called only once OnCreated has fetched that.
void GameMgr::UsePlayPanel(UIPlay* panel) {
  if (IsTutorialShoot()) uiPlayGame = panel;
}

// Checks the server's data, places both players, shows the start label if there is time left,
// takes over the tuning values, builds the targets and stops the side that is not shooting. Each
// return of false means that no network handler is made and setUp_ stays false, even if the
// players have already been placed.
bool GameMgr::SetUpMatch() {
  const wire::CCRoomStatus* room = Room();
  const wire::CCPVPStartData* start =
      _oPlaySceneData != nullptr ? _oPlaySceneData->PVPStartData() : nullptr;
  if (room == nullptr || start == nullptr) {
    Log::Error("a match without its room status or start data is not set up");
    return false;
  }
  // P1Data is the local player's entry, so a is the local seat and b, further down, the
  // opponent's.
  const int a = room->P1Data().Position();
  if (!ValidSeat(a)) {
    // The scene has two seats; a seat beyond them would place the shooters nowhere.
    Log::Error("seat position {} is neither 0 nor 1: the match is refused", a);
    UILoadingLogic::LoadToMainScene();
    return false;
  }
  GameData& data = GameData::Instance();
  ReadyToPlay();
  data.SetG_euGameState(EuCameraState::eu_ready_state);
  const State::GameMode mode = _oGameStateMgr->GameMode();
  // Timing mode adds layer 13 to what the main camera draws. The OR sets only that bit (1u << 13
  // is 8192) and keeps the layers chosen in the scene.
  if (mode == State::GameMode::Timing && MainCameraControl) {
    if (Ref<Camera> camera = MainCameraControl->GetComponent<Camera>())
      camera->cullingMask |= 1u << 13;
  }

  // Gives the other seat, 1 for 0 and 0 for 1. This holds only because ValidSeat has already
  // refused any other number.
  const int b = 1 - a;
  playerEuler = Seat(sceneInfo->playerEulerAngle, a);
  opponEuler = Seat(sceneInfo->playerEulerAngle, b);
  const glm::vec3 seat = Seat(sceneInfo->playerPos, a);
  const glm::vec3 oppoSeat = Seat(sceneInfo->playerPos, b);
  playEquippedMgr->InitPlayer(seat, playerEuler);
  playEquippedMgr->InitOppoPlayer(oppoSeat, opponEuler);
  g_euPlayerPos = a != 0 ? EuPlayerPos::Right : EuPlayerPos::Left;
  if (UIMgr* panels = UIMgr::Instance()) panels->OpenPanel(UIPanelType::UIPlayGame);

  // The label appears only while the room is still preparing and the start lies at least 1 ms
  // ahead on the server's clock. With a start at 10000, a clock of 9999 shows it and a clock of
  // 10000 does not.
  if (start->HasWaitStartTimeStamp() &&
      room->RunningState() == static_cast<int32_t>(State::RoomState::RunningPrepare) &&
      start->WaitStartTimeStamp() - TimeUtil::CurrentTimeMills_Server() >= 1) {
    Node* widgets = UIRoot::List().empty() ? nullptr : &UIRoot::List().front()->GetNode();
    if (Ref<Node> label = Scenes::Instantiate(UIBattleSceneWaittingGameStart::kResource, widgets)) {
      // Resets the transform relative to the new parent, so the label sits at the parent's origin
      // at normal size whatever values the resource carries.
      label->SetLocalPosition(glm::vec3(0));
      label->SetLocalEulerAngles(glm::vec3(0));
      label->SetLocalScale(glm::vec3(1));
      m_oWaittingGameStart = label->GetComponent<UIBattleSceneWaittingGameStart>();
      if (m_oWaittingGameStart)
        m_oWaittingGameStart->SetContent(
            UIBattleSceneWaittingGameStart::EuWaitStartStep::eu_sending_ready_rqt,
            start->WaitStartTimeStamp());
    }
  }

  // A tuning value the start data leaves out keeps the one the client has.
  Var::UpdateCtrlData(
      start->HasFovScaleSpeedFactor() ? start->FovScaleSpeedFactor() : Var::FOV_SCALE_SPEED_FACTOR,
      start->HasExpandSightFovBuff() ? start->ExpandSightFovBuff() : Var::EXPAND_SIGHT_FOV_BUFF,
      start->HasSlideScreenSpeedFactor() ? start->SlideScreenSpeedFactor()
                                         : Var::SLIDE_SCREEN_SPEED_FACTOR);
  // A robot relays its aim every interval; the replay's speed divides by it, so an interval of 0,
  // or none, is the usual half second.
  Var::AI_SEND_DATA_INTERNAL = start->HasAiSendDataInternal() && start->AiSendDataInternal() > 0
                                   ? static_cast<float>(start->AiSendDataInternal()) / 1000
                                   : kDefaultRobotInterval;

  const ArenaCfg* arenas = data.ConfigFileMgr().ArenaCfg();
  CfgRow<ArenaCfgItem> arena =
      arenas != nullptr ? (*arenas)[_oGameStateMgr->ArenaId()] : CfgRow<ArenaCfgItem>();
  // Nothing about the targets has been set yet, so a match without an arena row ends here with the
  // players placed and the panel open.
  if (!arena) return false;  // logged by the table
  m_euSceneType = static_cast<SceneNameUtil::SceneType>(arena->m_SceneId);
  // This one distance is used twice: to set up the targets and, below, to work out how far they
  // lie beyond the gun's range.
  const int32_t d = Var::GetInitOffOfScene(arena->m_SceneId, start->InitPosOff());
  TargetsMgr::Shooters shooters;
  shooters.mode = mode;
  shooters.playerPos = seat;
  shooters.opponentPos = oppoSeat;
  if (MainPlayerDirection) {
    shooters.playerForward = MainPlayerDirection->Forward();
    shooters.playerRight = MainPlayerDirection->Right();
  }
  MainTargetMrg->SetShooters(shooters);
  MainTargetMrg->InitTargets(
      start->TargetId(), start->CarrierId(), static_cast<float>(arena->m_TargetInitOffset), d,
      start->MoveSpeed(), static_cast<float>(start->MoveDir()), m_euSceneType, arena->m_TargetNum);
  // Stops only the side that has to wait; the side whose turn it is gets no start call here.
  if (IsSelf()) {
    if (OppoPlayerCtl* oppo = OppoCtl()) oppo->StopCtl();
  } else if (MainCameraControl) {
    MainCameraControl->StopCtl();
  }
  // The gun can be asked only after InitPlayer, since the loadout writes playerMgr. The excess
  // passed on is the distance beyond the gun's valid range, never negative: distance 70 with range
  // 50 gives 20, distance 30 gives 0. Without a gun the range counts as 0 and the whole distance
  // is excess.
  const GunBase* gun = playerMgr ? playerMgr->GunScript() : nullptr;
  const float validDis = gun != nullptr ? gun->ValidShootDis() : 0;
  OnEnterGame(room->Wind(), std::max(0.0f, static_cast<float>(d) - validDis), start->InitPosOff(),
              start->TargetId(), start->CarrierId());
  return true;
}

// Sends nothing unless this is a match with a scene description, targets, a room status and a
// valid seat. It can be called repeatedly, and Reconnect does so while the battle is still in the
// ready state.
void GameMgr::SendSceneInfoData() {
  if (!InMatch() || sceneInfo == nullptr || !MainTargetMrg) return;
  const wire::CCRoomStatus* room = Room();
  if (room == nullptr) return;
  const int a = room->P1Data().Position();
  if (!ValidSeat(a)) {
    Log::Error("seat position {} is neither 0 nor 1: no scene data is sent", a);
    return;
  }
  // With two targets the reference point is the player's own seat; otherwise it is midway between
  // the seats, so seats at x = -2 and x = 4 give x = 1.
  const glm::vec3 point =
      MainTargetMrg->TargetCount() == 2
          ? Seat(sceneInfo->playerPos, a)
          : (Seat(sceneInfo->playerPos, 0) + Seat(sceneInfo->playerPos, 1)) * 0.5f;
  const glm::vec3 angles = Seat(sceneInfo->playerEulerAngle, a);
  // The two lists are gathered on the first call only, and later calls send the same lists again.
  // The point and the angles are worked out each time.
  if (!sceneDataBuilt_) {
    sceneDataBuilt_ = true;
    listTargetSubObj = MainTargetMrg->GetTargetLayerObject(a);
    if (const TargetBase* target = MainTargetMrg->GetTargetInfo(a))
      listTargetProInfo = target->GenerateTargetInfoList();
  }
  m_NetMgr().SendSceneDataRequest(point, angles,
                                  Var::GetSceneMaxVerticalDis(static_cast<int32_t>(m_euSceneType)),
                                  listTargetSubObj, listTargetProInfo);
}

void GameMgr::OnStarted() {
  if (!setUp_) return;
  if (IsTutorialShoot()) {
    // The lesson sets the wind of each of its shots itself.
  } else if (_oGameStateMgr->GameMode() == State::GameMode::Single) {
    playSceneMgr->InitWindDataSingle();
    // This switches the opponent's scope camera off if there is one, and tells the equipment
    // manager that the player is active. It also turns the player's own scope camera on, which is
    // why the next step turns that one off again.
    EnableSightCamera(true);
    // The scope's camera draws only while its lens is looked through; the aim turns it on.
    if (playerMgr) EnableCamera(playerMgr->SightCamera(), false);
  } else if (m_oBattleNetMsgHandler) {
    m_oBattleNetMsgHandler->SyncNetData();
  }
}

// Samples the frame rate over stretches of at least updateInternal seconds: 30 frames in 0.6 s
// give 50. The comparison also ensures that the divisor is larger than the interval, so it is not
// zero for a positive interval.
void GameMgr::OnFrame() {
  ++frames;
  const double t = Time::RealTime();
  if (t > lastInternal + updateInternal) {
    fps = static_cast<float>(frames / (t - lastInternal));
    frames = 0;
    lastInternal = t;
  }
}

// The countdown belongs to the network handler, so a stage, which has none, counts nothing down.
void GameMgr::OnAfterFrame() {
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->UpdateTimer();
}

// Helpers are shut down explicitly before they are freed, while the rest of the root is still
// whole.
void GameMgr::OnDestroyed() {
  if (playEquippedMgr) playEquippedMgr->Dispose();
  playEquippedMgr.reset();
  // The handler's destructor does not remove its listeners, so Destroy has to come before the
  // reset. The scene data belongs to the game-data root and can outlive this object; listeners
  // left on it would call into freed memory.
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->Destroy();
  m_oBattleNetMsgHandler.reset();
  // These states live in the game-wide manager and survive the scene. Without the reset the next
  // battle would begin with this one's rematch, recovery and match states.
  if (_oGameStateMgr != nullptr) {
    _oGameStateMgr->SetCurRematchState(State::RematchState::RematchNone);
    _oGameStateMgr->SetOppoRematchState(State::RematchState::RematchNone);
    _oGameStateMgr->SetCurRecoverState(State::RecoverState::None);
    _oGameStateMgr->SetG_euMatchState(State::MatchState::MatchNone);
  }
  // Cleared only if it still points here: when a new root has registered itself before this one is
  // destroyed, its pointer must remain.
  if (instance_ == this) instance_ = nullptr;
}

// Read from the scene data on each call, so a newer status is picked up. The result may be null
// even in a match, and callers must test it.
const wire::CCRoomStatus* GameMgr::Room() const {
  return _oPlaySceneData != nullptr ? _oPlaySceneData->RoomStatus() : nullptr;
}

// Turn 0 means the local player. A match without a room status counts as not the player's turn,
// while a root that has no state manager yet answers like a stage.
bool GameMgr::IsSelf() const {
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single)
    return true;
  const wire::CCRoomStatus* room = Room();
  return room != nullptr && room->Turn() == 0;
}

// A match without a room status also answers 0, so 0 alone does not prove that the player has the
// first seat.
int GameMgr::SelfPosition() const {
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single) return 2;
  const wire::CCRoomStatus* room = Room();
  return room != nullptr ? room->P1Data().Position() : 0;
}

// A robot opponent is recognised by the id "-1", compared as text. Without a room status the
// opponent counts as human.
bool GameMgr::IsAI() const {
  const wire::CCRoomStatus* room = Room();
  return room != nullptr && room->P2Data().BaseData().Id() == "-1";
}

// The order of the tests sets the priority: match over, then an awaited change of turn, then the
// opponent's turn, then a shot awaiting the server's check. A pending check during the opponent's
// turn therefore gives TurnOpponent, because that flag is read only on the player's own turn.
State::ScreenResponseType GameMgr::GetPressScreenResInGame() const {
  using Response = State::ScreenResponseType;
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single)
    return Response::Normal;
  const wire::CCRoomStatus* room = Room();
  if (room != nullptr &&
      room->RunningState() == static_cast<int32_t>(State::RoomState::RunningOver))
    return Response::GameOver;
  const BattleNetMsgHandler* net = m_oBattleNetMsgHandler.get();
  if (net != nullptr && net->m_bWaittingChangeTurnRes) return Response::WaitNetResponse;
  if (!IsSelf()) return Response::TurnOpponent;
  return net != nullptr && net->IsWaitingServerCheckRes() ? Response::WaitNetResponse
                                                          : Response::Normal;
}

void GameMgr::Reconnect() {
  if (_oGameStateMgr == nullptr || _oGameStateMgr->GameMode() == State::GameMode::Single) return;
  // Still in the ready state, the battle has not begun, so readiness and the scene data are sent
  // again before the room status is requested.
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_ready_state) {
    ReadyToPlay();
    SendSceneInfoData();
  }
  m_NetMgr().SendRoomStatusRequest();
  // Marks the next room status as the first after the reconnection, which makes the handler clear
  // its waits.
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->m_bCheckRoomStateAfterReconnect = true;
  Log::Info("reconnect in game scene");
}

void GameMgr::OnEnterShoot() {
  if (uiPlayGame) uiPlayGame->OnEnterShoot();
}

void GameMgr::OnShot() {
  if (!uiPlayGame) return;
  uiPlayGame->OnShot();
  if (MainCameraControl) MainCameraControl->DoVibrate();
}

void GameMgr::PlayerShootEnd() {
  if (uiPlayGame) uiPlayGame->OnFinishShoot();
}

// Does nothing in a match, where scores are shown from the server's shot results.
void GameMgr::ShowScoreBoard(bool isMiss) {
  if (_oGameStateMgr->GameMode() == State::GameMode::Single && uiPlayGame)
    uiPlayGame->OnShootScore(isMiss);
}

// Switches the two scope cameras in opposite directions, so that when both models exist only one
// of them draws.
void GameMgr::EnableSightCamera(bool enablePlayer) {
  if (playerMgr) EnableCamera(playerMgr->SightCamera(), enablePlayer);
  if (oppoPlayerMgr) EnableCamera(oppoPlayerMgr->SightCamera(), !enablePlayer);
  if (playEquippedMgr) playEquippedMgr->EnableSigntCamera(enablePlayer);
}

// From here until the flag is cleared, a tap on the player's own turn in a match gives
// WaitNetResponse. A stage has no handler and so never waits.
void GameMgr::PlayerBulletMoveAhead(glm::vec3 aimDir) {
  if (playerMgr) playerMgr->BulletMoveAhead(aimDir);
  if (m_oBattleNetMsgHandler) m_oBattleNetMsgHandler->SetIsWaitingServerCheckRes(true);
}

// The model takes these arguments in a different order, with hitPos near the end, so check
// positions when changing either signature. The 0 is the target index, which the opponent's
// version below takes from its caller.
void GameMgr::StartPlayerBulletTime(int ringNumber, int ringIndex, glm::vec3 hitPos, bool canHit,
                                    Node* holeContainer, Node* trsMuzzle, int hitLayer,
                                    Node* trsHit) {
  if (playerMgr)
    playerMgr->StartBulletTime(ringNumber, ringIndex, canHit, holeContainer, trsMuzzle, hitLayer, 0,
                               hitPos, trsHit);
}

void GameMgr::StartOppoPlayerBulletTime(int ringNumber, int hitRingIndex, bool canHit,
                                        Node* holeContainer, Node* trsMuzzle, int hitLayer,
                                        int targetIndex, glm::vec3 hitPos, Node* trsHit) {
  if (oppoPlayerMgr)
    oppoPlayerMgr->StartBulletTime(ringNumber, hitRingIndex, canHit, holeContainer, trsMuzzle,
                                   hitLayer, targetIndex, hitPos, trsHit);
}

// The Timing counterpart of the call above; it passes no target index.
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
    MatchBulletTimeEnd(isUser);
  }
}

// The model finishes first and then the aim controller resumes, unless the stage has ended in the
// meantime, in which case it is stopped.
void GameMgr::SingleModeBulletTimeEnd() {
  if (playerMgr) playerMgr->OnBulletTimeEnd();
  if (!MainCameraControl) return;
  if (GameData::Instance().g_euGameState() == EuCameraState::eu_over_state)
    MainCameraControl->StopCtl();
  else
    MainCameraControl->StartCtl();
}

// Ends bullet time on the chosen model only and leaves the aim controller as it is, unlike the
// stage path above.
void GameMgr::CallBulletTimeEnd(bool isUser) {
  PlayerAniMgr* model = isUser ? playerMgr.Get() : oppoPlayerMgr.Get();
  if (model != nullptr) model->OnBulletTimeEnd();
}

// Narrows the main camera's field of view to 45 for aiming. ExitAimStateSetMainCameraPos takes it
// back to 60, so the two have to be changed together.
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

// Callers get the mode's controller through the common CameraCtl type. The result is null without
// a node, before OnCreated has fetched the state manager, or in any other mode, so it must be
// tested.
CameraCtl* GameMgr::AddCameraScript(Node* camTrans) {
  if (camTrans == nullptr || _oGameStateMgr == nullptr) return nullptr;
  switch (_oGameStateMgr->GameMode()) {
    case State::GameMode::Round: return camTrans->AddComponent<NormalCamCtl>();
    case State::GameMode::Timing: return camTrans->AddComponent<TimingCamCtl>();
    case State::GameMode::Single: return camTrans->AddComponent<SingleCamCtl>();
    default: return nullptr;
  }
}

}  // namespace brisvane
