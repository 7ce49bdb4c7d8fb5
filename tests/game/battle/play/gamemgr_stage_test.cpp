// The battle root's stage set-up on a small range, and what it undoes when the scene goes.

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/play/play_scene_mgr.h"
#include "game/battle/play/scene_info.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/single/game_manager.h"
#include "game/single/single_classes.h"
#include "game/single/ui_single_game.h"
#include "game/wire/match.wire.h"

namespace brisvane::testing {
namespace {

// Builds the battle root over a two-row stage table and checks what its start-up sets, how it
// answers taps, reconnects and flight ends, and what its removal resets. SetUp loads the table
// before any root exists; a test then picks a stage or mode, calls MakeRoot and reads the outcome
// from targets_, progress_ or the GameData singleton. The mode is shared through that singleton,
// so tests that switch it put Single back. Two plain suites check the static wind and weather
// helpers without a scene.
class GameMgrStage : public RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    RegisterSingleClasses();
    // The rows differ where the tests look: stage 1 has distance 30 and wind from 2 to 2, stage 2
    // has distance 50 and wind from 0.5 to 3. Equal bounds make stage 1's wind strength exact. The
    // table must be written before Offline_LoadFiles reads it.
    Table("StageCfg.csv",
          "m_Id,m_Scene,m_Target,m_Carrier,m_InitDis,m_Offset,m_MovSpeed,m_MovDir,m_WindMin,m_"
          "WindMax",
          {"1,6,1,7,30,0,150,1,2,2", "2,6,2,7,50,0,0,1,0.5,3"});
    LoadFileUtil::Offline_LoadFiles();
    GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Single);
    progress_ = NewNode("Progress")->AddComponent<GameManager>();
    targets_ = NewNode("Targets")->AddComponent<TargetsMgr>();
  }

  // The scene's root, created once its references are set; with no seats, no SceneInfo.
  GameMgr* MakeRoot(bool withSceneInfo = true, CameraCtl* aim = nullptr) {
    if (withSceneInfo) {
      SceneInfo* info = NewNode("Layout")->AddComponent<SceneInfo>();
      // The two lists run in parallel: one seat, so one position and one angle.
      info->playerPos = {glm::vec3(0, 0, -2)};
      info->playerEulerAngle = {glm::vec3(0)};
    }
    Node* node = NewNode("GameMgr");
    // An inactive node holds back the root's start-up while its references are filled in.
    // SetActive(true) below then runs it, so a reference set after that point would come too late
    // for the set-up.
    node->SetActive(false);
    GameMgr* root = node->AddComponent<GameMgr>();
    root->MainTargetMrg = Ref<TargetsMgr>(targets_);
    root->MainPlayerDirection = Ref<Node>(NewNode("PlayerDir"));
    root->MainCameraControl = Ref<CameraCtl>(aim);
    node->SetActive(true);
    return root;
  }

  GameManager* progress_ = nullptr;
  TargetsMgr* targets_ = nullptr;
};

TEST_F(GameMgrStage, AnUnknownStageBecomesOneBeforeTheBattleIsBuilt) {
  GameData::Instance().InteractData().SetCurrentStageId(999);
  GameMgr* root = MakeRoot();
  EXPECT_EQ(GameMgr::Instance(), root);
  // 999 has no row in the table, so the set-up falls back to stage 1 and writes that id back,
  // which keeps InteractData and the progress manager in agreement.
  EXPECT_EQ(GameData::Instance().InteractData().CurrentStageId(), 1);
  EXPECT_EQ(progress_->GetCurrentPlayingLevel(), 1);
  // Built from stage 1's row: one target at 30 m plus the compensation, on a valley.
  EXPECT_EQ(targets_->TargetCount(), 1);
  EXPECT_FLOAT_EQ(targets_->TargetVerticalDis(), 30 + TargetsMgr::DIS_COMPENSATION);
  EXPECT_EQ(root->m_euSceneType, SceneNameUtil::SceneType::SceneValley);
  EXPECT_EQ(GameData::Instance().g_euGameState(), EuCameraState::eu_gaming_state);
  EXPECT_EQ(root->SelfPosition(), 2);
  EXPECT_TRUE(root->IsSelf());
}

TEST_F(GameMgrStage, EveryStageStoresItsIdAsTheCurrentLevel) {
  GameData::Instance().InteractData().SetCurrentStageId(2);
  MakeRoot();
  EXPECT_EQ(progress_->GetCurrentPlayingLevel(), 2);
  // The level also reaches the key-value store. The default of -1 tells a missing key from a saved
  // level.
  EXPECT_EQ(Store::GetInt("CurrentLevel", -1), 2);
  EXPECT_FLOAT_EQ(targets_->TargetVerticalDis(), 50 + TargetsMgr::DIS_COMPENSATION);
}

TEST_F(GameMgrStage, ASceneWithoutItsLayoutSetsNothingUp) {
  GameData::Instance().InteractData().SetCurrentStageId(1);
  MakeRoot(false);
  // The logged text is matched whole, including its trailing space.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "SceneInfo is null "), errors.end());
  EXPECT_EQ(targets_->TargetCount(), 0);
  // A completed set-up leaves the gaming state, so still being in the ready state shows that it
  // stopped early.
  EXPECT_EQ(GameData::Instance().g_euGameState(), EuCameraState::eu_ready_state);
}

// A tap means "play on" in a stage; in a match it tells of the opponent's turn or the match's end.
TEST_F(GameMgrStage, ATapIsAnsweredByTheModeTheTurnAndTheRoom) {
  using Response = State::ScreenResponseType;
  GameData& data = GameData::Instance();
  data.playSceneData = std::make_shared<PlaySceneData>();
  auto room = [&](int runningState, int turn) {
    data.playSceneData->SetRoomStatus(
        wire::CCRoomStatus::CreateBuilder().SetRunningState(runningState).SetTurn(turn).Build());
  };
  room(2, 1);
  GameMgr* root = MakeRoot();
  data.GameStateManager().SetGameMode(State::GameMode::Single);
  // The room says turn 1 here, yet a stage ignores it; the same room gives TurnOpponent once the
  // mode is Round.
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::Normal);
  data.GameStateManager().SetGameMode(State::GameMode::Round);
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::TurnOpponent);
  room(2, 0);
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::Normal);
  room(3, 0);
  // Running state 3 outranks the turn: turn 0 alone was answered with Normal just above.
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::GameOver);
  data.GameStateManager().SetGameMode(State::GameMode::Single);
}

// After the link comes back, a match asks for the room's state again; a stage has none to ask for.
TEST_F(GameMgrStage, AReconnectAsksForTheRoomOnlyInAMatch) {
  RecordingNetMgr& net = RecordingNetMgr::Install();
  GameMgr* root = MakeRoot();
  GameStateMgr& state = GameData::Instance().GameStateManager();
  root->Reconnect();
  // The recording net manager counts room status requests, so 0 means that none was sent.
  EXPECT_EQ(net.roomStatus, 0);
  state.SetGameMode(State::GameMode::Round);
  root->Reconnect();
  EXPECT_EQ(net.roomStatus, 1);
  state.SetGameMode(State::GameMode::Single);
}

TEST_F(GameMgrStage, EachModeAddsItsOwnAimController) {
  GameMgr* root = MakeRoot();
  GameStateMgr& state = GameData::Instance().GameStateManager();
  const auto added = [&](State::GameMode mode) {
    // AddCameraScript chooses by the current mode, so the mode is set first. A new node for each
    // call keeps the controllers from piling up on one camera.
    state.SetGameMode(mode);
    return root->AddCameraScript(NewNode("Camera"));
  };
  EXPECT_NE(dynamic_cast<NormalCamCtl*>(added(State::GameMode::Round)), nullptr);
  EXPECT_NE(dynamic_cast<TimingCamCtl*>(added(State::GameMode::Timing)), nullptr);
  EXPECT_NE(dynamic_cast<SingleCamCtl*>(added(State::GameMode::Single)), nullptr);
  // A mode value without a controller of its own yields null, not a default controller.
  EXPECT_EQ(added(static_cast<State::GameMode>(7)), nullptr);
  state.SetGameMode(State::GameMode::Single);
}

TEST_F(GameMgrStage, LeavingTheSceneResetsTheMatchStatesAndTheInstance) {
  GameStateMgr& state = GameData::Instance().GameStateManager();
  GameMgr* root = MakeRoot();
  // These states are moved off their resting values first, so that the checks below can tell a
  // reset from a value that never changed.
  state.SetCurRematchState(State::RematchState::RematchAgree);
  state.SetOppoRematchState(State::RematchState::RematchReject);
  state.SetCurRecoverState(State::RecoverState::Recovering);
  Destroy(&root->GetNode());
  // A frame is run so that the removal has been carried out before its effects are checked.
  Frames(1);
  EXPECT_EQ(GameMgr::Instance(), nullptr);
  EXPECT_EQ(state.CurRematchState(), State::RematchState::RematchNone);
  EXPECT_EQ(state.OppoRematchState(), State::RematchState::RematchNone);
  EXPECT_EQ(state.CurRecoverState(), State::RecoverState::None);
  EXPECT_EQ(state.g_euMatchState(), State::MatchState::MatchNone);
}

TEST_F(GameMgrStage, AFlightsEndRestartsTheAimUnlessTheStageIsDecided) {
  GameData::Instance().InteractData().SetCurrentStageId(1);
  CameraCtl* aim = NewNode("MainCamera")->AddComponent<SingleCamCtl>();
  GameMgr* root = MakeRoot(true, aim);
  ASSERT_TRUE(aim->IsPlayerTurn());  // started by the set-up

  GameData::Instance().SetG_euGameState(EuCameraState::eu_over_state);
  root->OnBulletTimeEnd(true);
  // With the stage over, the turn that was running since the set-up is not carried on after the
  // flight.
  EXPECT_FALSE(aim->IsPlayerTurn());

  GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
  root->OnBulletTimeEnd(true);
  // The same call in the gaming state gives the turn back, so the outcome depends on the game
  // state and not on the argument, which is true both times.
  EXPECT_TRUE(aim->IsPlayerTurn());
}

// The components swap places when the second is larger in size, and each keeps its sign: (0.3,
// -0.95) becomes (-0.95, 0.3), while (0.9, 0.4) stays as it is. A swap does no arithmetic, so
// exact comparison holds.
TEST(PlaySceneMgrWind, TheSidewaysPartIsNeverTheSmaller) {
  const struct {
    glm::vec2 in, out;
  } cases[] = {{{0.3f, -0.95f}, {-0.95f, 0.3f}}, {{0.9f, 0.4f}, {0.9f, 0.4f}}, {{0, 1}, {1, 0}}};
  for (const auto& c : cases) EXPECT_EQ(PlaySceneMgr::SidewaysFirst(c.in), c.out);
}

TEST(PlaySceneMgrWeather, EachSceneKindHasItsEffect) {
  using K = SceneNameUtil::SceneType;
  EXPECT_EQ(PlaySceneMgr::SpecialEffectName(K::SceneSnow), "xuehua");
  EXPECT_EQ(PlaySceneMgr::SpecialEffectName(K::SceneNightfall), "fengye");
  EXPECT_EQ(PlaySceneMgr::SpecialEffectName(K::SceneValley), "lvye");
  EXPECT_EQ(PlaySceneMgr::SpecialEffectName(K::SceneBattle), "lvye");
  // These kinds have no weather effect, which is told by an empty name.
  for (K kind : {K::SceneStadium, K::SceneIndoor, K::SceneDesert})
    EXPECT_TRUE(PlaySceneMgr::SpecialEffectName(kind).empty());
}

TEST_F(GameMgrStage, TheStageWindIsDrawnOnceWithinTheRowsRangeAcrossTheLine) {
  // Stage 1 is a valley, whose effect name is "lvye", so a template of that name has to exist
  // before the root is built.
  content_.Write("Templates/Pfb/lvye.xml", "<Node/>");
  GameData::Instance().InteractData().SetCurrentStageId(1);
  CameraCtl* aim = NewNode("MainCamera")->AddComponent<SingleCamCtl>();
  GameMgr* root = MakeRoot(true, aim);
  Frames(1);
  PlaySceneMgr* scene = root->m_PlaySceneMgr();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->m_IsInitWindSingle);
  EXPECT_FLOAT_EQ(scene->m_WindVal, 2);  // min and max are both 2
  EXPECT_GE(std::abs(scene->m_WindDir.x), std::abs(scene->m_WindDir.y));
  // The direction has unit length and the strength is kept apart in m_WindVal; the tolerance
  // allows for rounding.
  EXPECT_NEAR(glm::length(scene->m_WindDir), 1, 1e-5);
  // The valley's weather follows the main camera.
  EXPECT_TRUE(aim->GetNode().Find("lvye"));

  // A fixed seed makes the fifty draws repeatable, so a failing one comes up again on the next
  // run.
  Random random(7);
  for (int i = 0; i < 50; ++i) {
    GameData::Instance().InteractData().SetCurrentStageId(2);
    scene->InitWindDataSingle(random);
    // Stage 2's bounds differ, so the strength may vary and only its range can be checked, along
    // with the rule that the sideways part is not the smaller.
    EXPECT_GE(scene->m_WindVal, 0.5f);
    EXPECT_LE(scene->m_WindVal, 3);
    EXPECT_GE(std::abs(scene->m_WindDir.x), std::abs(scene->m_WindDir.y));
  }
  // The tutorial clears both strength and direction for either count, replacing the wind left by
  // the last draw.
  for (int times : {0, 3}) {
    scene->SetWindDataTutorial(times);
    EXPECT_EQ(scene->m_WindVal, 0) << times;
    EXPECT_EQ(scene->m_WindDir, glm::vec2(0)) << times;
  }
}

}  // namespace
}  // namespace brisvane::testing
