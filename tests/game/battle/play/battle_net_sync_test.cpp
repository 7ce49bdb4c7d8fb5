// A match's battle on a small range: the set-up from the start data, the start of play, the turn
// countdown and its time-over, the change of turn and its pause, the end and the game result, and
// what a tap means, all driven through the battle scene data as the dispatch would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "game/battle/bullet/simulate_bullet_result.h"
#include "game/battle/play/battle_net_msg_handler.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/play/play_scene_mgr.h"
#include "game/battle/play/scene_info.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/battle_view/shooter/anim_fsm.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/net/recording_net_mgr.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using RoomState = State::RoomState;

// The heads-up panel of a match, keeping what it was told.
class RecordingPlay : public UIPlay {
 public:
  // One score pop-up as it was asked for. The callback itself is not kept, just whether there was
  // one.
  struct Score {
    int score, totalBefore, roundNum;
    bool isSelf, hasCallback;
  };
  void SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode) override {
    // The winds are kept as a history, so a test reads the latest with back().
    winds.emplace_back(wind, windDir);
  }
  void OnShootScore(int score, float, int totalBefore, int roundNum, bool isSelf,
                    std::function<void()> onComplete) override {
    // The callback is never run here, so a score pop-up does not end by itself; a test that needs
    // its end calls UpdateScoreFinish or UpdateScoreFinishSendChangeTurn.
    scores.push_back({score, totalBefore, roundNum, isSelf, onComplete != nullptr});
  }
  // The slider and totals keep just the last values and stay empty until the first call, which is
  // why tests assert that they are set before reading them.
  void UpdateSlider(float remaining, float total) override { slider = {remaining, total}; }
  void StartRoundTimer() override { timerRunning = true; }
  void StopRoundTimer() override { timerRunning = false; }
  void OnRefreshScore(int self, int opponent) override { totals = {self, opponent}; }
  void OnGameFinish() override { ++finished; }

  std::vector<std::pair<float, glm::vec2>> winds;
  std::vector<Score> scores;
  std::optional<std::pair<float, float>> slider;
  std::optional<std::pair<int, int>> totals;
  bool timerRunning = false;
  int finished = 0;
};

// A room as the server sends it; p1 is always the local player.
struct Room {
  // The local player's seat; the rival gets 1 - position. With the default seat of 0, a turn of 0
  // is the local player's and 1 the rival's.
  int position = 0;
  int turn = 0;
  RoomState running = RoomState::RunningPlaying;
  // Left empty, the field is not sent at all, which is not the same message as a 0.
  std::optional<int32_t> roundTotalMs = 30000;
  // Counted from the moment of Build, so building the same room again moves its end further on.
  int64_t endsInMs = 25000;
  float wind = 3;
  glm::vec2 windDir{1, 0};
  std::vector<int32_t> p1Scores, p2Scores;
  // The number of the shot a player is on. A player with fewer scores than this has still to
  // shoot: round 2 with one score is a second shot not yet taken.
  int p1Round = 1, p2Round = 1;
  // Empty leaves the field out, and a rival whose state is not sent counts as present.
  std::optional<bool> p2Online;

  wire::CCRoomStatus Build() const {
    auto p1 = wire::CCRoomUserData::CreateBuilder()
                  .SetBaseData(wire::CCBaseData::CreateBuilder().SetId("p1"))
                  .SetPosition(position)
                  .SetRoundCnt(p1Round);
    for (int32_t s : p1Scores) p1.AddScoreList(s);
    auto p2 = wire::CCRoomUserData::CreateBuilder()
                  .SetBaseData(wire::CCBaseData::CreateBuilder().SetId("p2"))
                  .SetPosition(1 - position)
                  .SetRoundCnt(p2Round);
    for (int32_t s : p2Scores) p2.AddScoreList(s);
    if (p2Online) p2.SetIsOnline(*p2Online);
    auto room = wire::CCRoomStatus::CreateBuilder()
                    .SetP1Data(p1)
                    .SetP2Data(p2)
                    .SetTurn(turn)
                    .SetRunningState(static_cast<int32_t>(running))
                    .SetRoundEndTimestamp(TimeUtil::CurrentTimeMills_Server() + endsInMs)
                    .SetWind(wind)
                    .SetWindDir(wire::CCVector2::CreateBuilder().SetX(windDir.x).SetY(windDir.y));
    if (roundTotalMs) room.SetRoundTotalTime(*roundTotalMs);
    return room.Build();
  }
};

class BattleNetSync : public RangeTest {
 protected:
  // The order matters: the arena table is written before the files are loaded, the recording net
  // is in place before a scene can send, and the mode, arena and fresh scene data are set before
  // MakeRoot reads them.
  void SetUp() override {
    RangeTest::SetUp();
    // The row's id of 3 is the arena chosen below with SetArenaId, so the two must change
    // together.
    Table("ArenaCfg.csv", "m_Id,m_RoomType,m_SceneId,m_TargetInitOffset,m_TargetNum",
          {"3,0,6,0,2"});
    LoadFileUtil::Offline_LoadFiles();
    net = &RecordingNetMgr::Install();
    GameData& data = GameData::Instance();
    data.GameStateManager().SetGameMode(State::GameMode::Round);
    data.GameStateManager().SetArenaId(3);
    data.playSceneData = std::make_shared<PlaySceneData>();
    // Kept as a builder, so that a test can change or clear a field before MakeRoot builds it.
    start = wire::CCPVPStartData::CreateBuilder()
                .SetTargetId(1)
                .SetCarrierId(7)
                .SetInitPosOff(30)
                .SetAiSendDataInternal(800);
  }

  // The scene of a match, created once the room and the start data are in.
  GameMgr* MakeRoot(const Room& room = {}) {
    // The start data and the room go in first, because the battle sets itself up from them when
    // GameMgr becomes active.
    GameData& data = GameData::Instance();
    data.playSceneData->SetPVPStartData(start.Build());
    data.playSceneData->OnGetRoomState(room.Build());
    SceneInfo* info = NewNode("Layout")->AddComponent<SceneInfo>();
    // Index 0 is the left seat and 1 the right. The different turns, 0 and 5 degrees, let a test
    // tell which seat a player was given.
    info->playerPos = {glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0)};
    info->playerEulerAngle = {glm::vec3(0, 0, 0), glm::vec3(0, 5, 0)};
    targets = NewNode("Targets")->AddComponent<TargetsMgr>();
    Node* main = NewNode("MainCamera");
    // Inactive while it is put together, so that the aim does not wake without its targets; the
    // GameMgr node below is treated the same way.
    main->SetActive(false);
    main->AddComponent<Camera>();
    aim = main->AddComponent<NormalCamCtl>();
    aim->Targets = Ref<Node>(&targets->GetNode());
    main->SetActive(true);
    play = NewNode("Hud")->AddComponent<RecordingPlay>();
    Node* node = NewNode("GameMgr");
    node->SetActive(false);
    root = node->AddComponent<GameMgr>();
    root->MainTargetMrg = Ref<TargetsMgr>(targets);
    root->MainPlayerDirection = Ref<Node>(NewNode("PlayerDir"));
    root->MainCameraControl = Ref<CameraCtl>(aim);
    root->uiPlayGame = Ref<UIPlay>(play);
    node->SetActive(true);
    // One frame, so that the scene has also started when the test goes on and what it sends at its
    // start is recorded.
    Frames();
    return root;
  }

  // Needs a match that was accepted: after a refused seat there is no handler to refer to.
  BattleNetMsgHandler& Net() { return *root->NetMsgHandler(); }
  PlaySceneData& Scene() { return *GameData::Instance().playSceneData; }
  EuCameraState BattleState() { return GameData::Instance().g_euGameState(); }
  bool Logged(std::string_view line) {
    // The whole line must match, not a part of it.
    return std::find(errors.begin(), errors.end(), line) != errors.end();
  }
  // Play has started on the local player's turn.
  void Started(Room room = {}) {
    // The room is built twice, once for the set-up and once for the start of play, and the clock
    // runs from the second. A failed check here ends this helper but not the test that called it.
    MakeRoot(room);
    Scene().OnGetStartPlay(room.Build());
    ASSERT_EQ(BattleState(), EuCameraState::eu_gaming_state);
  }
  void ChangeTurn(const Room& room) {
    // Goes in through the scene data, as an answer from the server would, so the handler's own
    // checks and pause are exercised.
    Scene().OnGetChangeTurn(
        wire::CCChangeTurnResponse::CreateBuilder().SetRoomStatus(room.Build()).Build());
  }

  wire::CCPVPStartData::Builder start;
  RecordingNetMgr* net = nullptr;
  TargetsMgr* targets = nullptr;
  NormalCamCtl* aim = nullptr;
  RecordingPlay* play = nullptr;
  GameMgr* root = nullptr;
};

// The seat decides where the local player stands; a seat the scene does not have is refused.
class SeatTest : public BattleNetSync, public ::testing::WithParamInterface<int> {};

TEST_P(SeatTest, TheSeatPlacesThePlayersOrIsRefused) {
  const int seat = GetParam();
  Room room;
  room.position = seat;
  MakeRoot(room);
  // The refusal must leave no handler and send no ready message, or the server would begin a match
  // this scene cannot show.
  if (!GameMgr::ValidSeat(seat)) {
    EXPECT_EQ(root->NetMsgHandler(), nullptr);
    EXPECT_EQ(net->ready, 0) << "a refused match does not say it is ready";
    EXPECT_TRUE(Logged("seat position " + std::to_string(seat) +
                       " is neither 0 nor 1: the match is refused"));
    return;
  }
  ASSERT_NE(root->NetMsgHandler(), nullptr);
  EXPECT_EQ(net->ready, 1);
  EXPECT_EQ(root->g_euPlayerPos,
            seat == 0 ? GameMgr::EuPlayerPos::Left : GameMgr::EuPlayerPos::Right);
  // The local player takes the turn of its own seat and the rival that of the other one, so seat 1
  // gives 5 and 0.
  EXPECT_EQ(root->playerEuler, glm::vec3(0, seat == 0 ? 0 : 5, 0));
  EXPECT_EQ(root->opponEuler, glm::vec3(0, seat == 0 ? 5 : 0, 0));
  EXPECT_EQ(BattleState(), EuCameraState::eu_ready_state);
  // The scene starts: the scene verification data goes out from the local seat.
  ASSERT_EQ(net->sceneData.size(), 1u);
  EXPECT_EQ(net->sceneData[0].point, glm::vec3(seat == 0 ? -1 : 1, 0, 0));
  EXPECT_EQ(net->sceneData[0].maxVerticalDis, 109);
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatTest, ::testing::Values(0, 1, 2, -1));

// A robot relays its aim every interval; none or 0 keeps the half second the replay divides by.
class RobotIntervalTest : public BattleNetSync,
                          public ::testing::WithParamInterface<std::optional<int32_t>> {};

TEST_P(RobotIntervalTest, TheStartDataSetsTheRobotsInterval) {
  const std::optional<int32_t> ms = GetParam();
  // Cleared first, so that without a parameter the field is absent and not left at the 800 from
  // SetUp.
  start.ClearAiSendDataInternal();
  if (ms) start.SetAiSendDataInternal(*ms);
  // The interval is global and outlives a match. Starting from 0.3 shows whether a missing value
  // really resets it or just keeps what was there.
  Var::AI_SEND_DATA_INTERNAL = 0.3f;  // an earlier match's
  MakeRoot();
  // 800 ms gives 0.8 s; a missing, zero or negative value gives 0.5, so the interval is never a
  // divisor of zero.
  const float expected = ms && *ms > 0 ? static_cast<float>(*ms) / 1000 : 0.5f;
  EXPECT_FLOAT_EQ(Var::AI_SEND_DATA_INTERNAL, expected);
}

INSTANTIATE_TEST_SUITE_P(Intervals, RobotIntervalTest,
                         ::testing::Values(std::nullopt, 0, -200, 800));

TEST_F(BattleNetSync, ACalmTurnKeepsItsZeroDirectionAndAWindyOneIsUnitLength) {
  MakeRoot();
  Room calm;
  calm.windDir = {0, 0};
  root->UpdateTurnWindData(calm.Build());
  // Normalising a zero vector would divide by its length of 0 and give NaN in both parts, and NaN
  // fails this comparison. The strength of 3 is kept although there is no direction.
  const glm::vec2 shown = play->winds.back().second;
  EXPECT_EQ(shown, glm::vec2(0)) << "no NaN reaches the wind widget";
  EXPECT_EQ(root->m_PlaySceneMgr()->m_WindDir, glm::vec2(0));
  EXPECT_FLOAT_EQ(root->m_PlaySceneMgr()->m_WindVal, 3);

  Room windy;
  windy.windDir = {0.6f, 0.8f};
  root->UpdateTurnWindData(windy.Build());
  EXPECT_NEAR(glm::length(play->winds.back().second), 1, 1e-5f);
}

TEST_F(BattleNetSync, PlayStartsOnTheTurnsClockAndTheTimeOverShowsAMiss) {
  Room room;
  room.p1Round = 2;
  room.p1Scores = {9};
  Started(room);
  // Ten seconds are taken off both times: 30 s for the round leaves 20, and an end 25 s away
  // leaves 15.
  EXPECT_FLOAT_EQ(Net().totalTime, 20);
  EXPECT_NEAR(Net().timeRemain, 15, 1e-3f);
  EXPECT_TRUE(play->timerRunning);
  EXPECT_TRUE(aim->IsPlayerTurn());
  EXPECT_EQ(root->GetPressScreenResInGame(), State::ScreenResponseType::Normal);

  // One second short of the end, so nothing may have been sent yet and the bar shows about 1 s.
  Frames(30 * 14);  // 14 s of real time
  EXPECT_TRUE(net->changeTurns.empty());
  ASSERT_TRUE(play->slider);
  EXPECT_NEAR(play->slider->first, 1, 0.05f);
  // 40 frames are 1.33 s, which passes the last second.
  Frames(40);
  // The player stood through the turn: the turn is handed over and scored a miss.
  ASSERT_EQ(net->changeTurns.size(), 1u);
  // The request carries the round that was being played, 2, and not the one to come.
  EXPECT_EQ(net->changeTurns[0], std::make_pair(State::ChangeTurnReason::TimeOver, 2));
  ASSERT_EQ(play->scores.size(), 1u);
  // A score of -1 stands for a miss, shown on top of the 9 points already made.
  EXPECT_EQ(play->scores[0].score, -1);
  EXPECT_EQ(play->scores[0].totalBefore, 9);
  EXPECT_EQ(play->scores[0].roundNum, 2);
  EXPECT_FALSE(play->timerRunning);
  EXPECT_FALSE(aim->IsPlayerTurn());
  // Until the server answers the change of turn, a tap just waits.
  EXPECT_EQ(root->GetPressScreenResInGame(), State::ScreenResponseType::WaitNetResponse);
}

// A round time of ten seconds or less, or none, is a turn of no time: the bar shows empty, the
// time-over comes at once.
class NoTurnTimeTest : public BattleNetSync,
                       public ::testing::WithParamInterface<std::optional<int32_t>> {};

TEST_P(NoTurnTimeTest, ATurnWithoutTimeIsOverAtOnceWithAnEmptyBar) {
  Room room;
  room.roundTotalMs = GetParam();
  Started(room);
  EXPECT_FLOAT_EQ(Net().totalTime, 0);
  // The end is still 25 s away, yet no time remains: what is left is held to the length of the
  // turn. Likewise 4000 ms gives 0 and not -6 s.
  EXPECT_FLOAT_EQ(Net().timeRemain, 0);
  Frames();
  ASSERT_TRUE(play->slider);
  EXPECT_FLOAT_EQ(play->slider->first, 0);
  EXPECT_FLOAT_EQ(play->slider->second, 0);
  EXPECT_EQ(net->changeTurns.size(), 1u);
  EXPECT_GE(Net().TimeDuration(), 0);
}

INSTANTIATE_TEST_SUITE_P(RoundTimes, NoTurnTimeTest,
                         ::testing::Values(std::nullopt, 0, 4000, 10000));

// Time running out while the local player aims fires the shot with the aim it has: no miss is
// scored and no change of turn asked for until the shot has been shown. While aiming, the aim is
// reported every second with the number of the shot it is for.
TEST_F(BattleNetSync, TheTimeOverWhileAimingFiresTheShot) {
  Room room;
  // 12.5 s less the ten taken off leave 2.5 s of aiming, which the two runs of 40 frames below lie
  // either side of.
  room.endsInMs = 12500;
  room.p1Round = 2;
  room.p1Scores = {9};
  Started(room);
  Node* shooter = NewNode("Shooter");
  shooter->SetPosition({-1, 1.6f, 0});
  PlayerAniMgr* model = shooter->AddComponent<PlayerAniMgr>();
  model->Init({-1, 0, 0}, {0, 0, 0}, RoundPlayer::Player, nullptr);
  // The aim and the battle each hold the shooter's model, so both are given the same one.
  aim->playerMgr = Ref<PlayerAniMgr>(model);
  root->playerMgr = Ref<PlayerAniMgr>(model);
  // The finger stays on the screen: the aim holds until the clock runs out.
  GestureRecognitionShoot* finger =
      NewNode("CamCtlWidget")->AddComponent<GestureRecognitionShoot>();
  aim->ControlButtonBase = Ref<GestureRecognitionShoot>(finger);
  finger->setActive(true);
  finger->m_IsTouchStart = true;
  model->ChangePlayerAnimationState(AnimState::Aimming);
  // At 1.33 s the player is still aiming and one report has gone out, at the first second, for
  // shot 2.
  Frames(40);
  ASSERT_EQ(model->curState(), AnimState::Aimming);
  EXPECT_FALSE(aim->m_bHadSendShootInfo);
  EXPECT_EQ(net->aimShots, std::vector<int32_t>{2});
  // Now 2.67 s have passed, beyond the 2.5 s of the turn.
  Frames(40);
  EXPECT_TRUE(aim->m_bHadSendShootInfo) << "the forced shot went out";
  ASSERT_NE(aim->CurSimulateResult(), nullptr);
  EXPECT_EQ(aim->CurSimulateResult()->Step(), SimulateBulletResult::EuSimulateStep::eu_move_start);
  EXPECT_EQ(model->curState(), AnimState::Shoot);
  // Unlike a player who stood through the turn, this one has a bullet in the air, so the change of
  // turn has to wait for its result.
  EXPECT_TRUE(net->changeTurns.empty());
  EXPECT_TRUE(play->scores.empty());
  EXPECT_FALSE(play->timerRunning);
}

// In Timing the clock is the match's: at its end the turn is asked to change, and unequal totals
// show the end at once while equal ones wait for the server.
class TimingEndTest : public BattleNetSync, public ::testing::WithParamInterface<int> {};

TEST_P(TimingEndTest, TheClocksEndEndsTheMatchUnlessTheTotalsAreLevel) {
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Timing);
  Room room;
  room.endsInMs = 11000;
  // A miss of -1 adds nothing, so the total is 10: level with the rival's 10 but ahead of 9.
  room.p1Scores = {10, -1};
  room.p2Scores = {GetParam()};
  Started(room);
  EXPECT_TRUE(aim->IsPlayerTurn()) << "both shoot at once";
  Frames(40);
  ASSERT_EQ(net->changeTurns.size(), 1u);
  EXPECT_EQ(net->changeTurns[0].first, State::ChangeTurnReason::TimeOver);
  EXPECT_FALSE(aim->IsPlayerTurn());
  // With level totals the client does not show the end by itself, though the change of turn has
  // been sent in both cases.
  EXPECT_EQ(Net().PopEndUIInPVPMode(), GetParam() != 10);
}

INSTANTIATE_TEST_SUITE_P(RivalTotals, TimingEndTest, ::testing::Values(10, 9));

TEST_F(BattleNetSync, ATimingShotAwaitingItsResultHoldsTheClocksEnd) {
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Timing);
  Room room;
  room.endsInMs = 11000;
  Started(room);
  // The shot's points could still decide the match, so the clock's end must not ask for a change
  // while they are outstanding.
  Net().SetIsWaitingServerCheckRes(true);
  Frames(40);
  EXPECT_TRUE(net->changeTurns.empty());
  EXPECT_TRUE(Logged("wait back shoot data, not send change turn"));
}

// On the rival's turn its own client reports the time-over, unless the server says it is gone.
class RivalOfflineTest : public BattleNetSync,
                         public ::testing::WithParamInterface<std::optional<bool>> {};

TEST_P(RivalOfflineTest, ARivalOffLineHasItsTurnEndedForIt) {
  Room room;
  room.turn = 1;
  room.endsInMs = 11000;
  room.p2Online = GetParam();
  Started(room);
  EXPECT_FALSE(aim->IsPlayerTurn());
  Frames(40);
  // Only an explicit false counts as gone. A missing flag is treated like true, and the rival's
  // client is left to report its own time-over.
  const bool gone = GetParam().has_value() && !*GetParam();
  EXPECT_EQ(net->changeTurns.size(), gone ? 1u : 0u);
  EXPECT_TRUE(play->scores.empty()) << "no miss is shown for the rival";
}

INSTANTIATE_TEST_SUITE_P(Online, RivalOfflineTest, ::testing::Values(std::nullopt, true, false));

TEST_F(BattleNetSync, AChangeOfTurnWaitsForTheTargetsAndANewerOneReplacesIt) {
  Started();
  Room rival;
  rival.turn = 1;
  ChangeTurn(rival);
  EXPECT_EQ(BattleState(), EuCameraState::eu_playing_ui_anim);
  Frames(30);  // 1 s of the 2 s pause
  Room mine;
  mine.p1Round = 2;
  ChangeTurn(mine);  // a second answer during the pause starts its own
  // 2.33 s after the first change its 2 s pause would be over, but the second change is only 1.33
  // s old. A pause that had not been cancelled would show here as the gaming state.
  Frames(40);
  EXPECT_EQ(BattleState(), EuCameraState::eu_playing_ui_anim) << "the first pause was cancelled";
  // That makes 2.17 s since the second change, so its pause is over.
  Frames(25);
  EXPECT_EQ(BattleState(), EuCameraState::eu_gaming_state);
  EXPECT_TRUE(aim->IsPlayerTurn()) << "the newer turn, the local player's, is given";
  EXPECT_TRUE(play->timerRunning);
}

TEST_F(BattleNetSync, AChangeOfTurnThatWaitedStopsWhenTheEndWasShownMeanwhile) {
  Started();
  Room rival;
  rival.turn = 1;
  ChangeTurn(rival);
  ASSERT_EQ(BattleState(), EuCameraState::eu_playing_ui_anim);
  Net().PopEndUIAhead();
  EXPECT_EQ(BattleState(), EuCameraState::eu_over_state);
  // Three seconds, well past the 2 s pause, so a change of turn still waiting would have gone
  // through by now and started the timer again.
  Frames(90);
  EXPECT_EQ(BattleState(), EuCameraState::eu_over_state) << "no turn starts after the end";
  EXPECT_FALSE(play->timerRunning);
  EXPECT_FALSE(aim->IsPlayerTurn());
}

TEST_F(BattleNetSync, TheGameResultEndsInItsOwnStateForTheRematchCheck) {
  Started();
  // The result ends in eu_display_end_ui, while an end shown ahead of it gives eu_over_state.
  // Neither PopEndUIAhead nor a late change of turn may overwrite the first with something else.
  Scene().OnGetGameResult(wire::CCGameResultStatus::CreateBuilder().SetReason(0).Build());
  EXPECT_EQ(BattleState(), EuCameraState::eu_display_end_ui);
  EXPECT_TRUE(Net().PopEndUIInPVPMode());
  EXPECT_EQ(play->finished, 1);
  EXPECT_FALSE(play->timerRunning);
  Net().PopEndUIAhead();  // the player leaving afterwards changes nothing
  EXPECT_EQ(BattleState(), EuCameraState::eu_display_end_ui);
  ChangeTurn(Room{});
  EXPECT_EQ(BattleState(), EuCameraState::eu_display_end_ui);
}

TEST_F(BattleNetSync, ARoomFoundOverEndsTheBattleAndAsksForTheResult) {
  Started();
  Room over;
  over.running = RoomState::RunningOver;
  over.p1Scores = {10, -1};
  over.p2Scores = {7};
  Scene().OnGetRoomState(over.Build());
  EXPECT_TRUE(Net().PopEndUIInPVPMode());
  // The room says the match is over but does not carry the result, so that is asked for
  // separately.
  EXPECT_EQ(net->gameResults, 1);
  // The miss counts as nothing in the totals: 10 and not 9.
  EXPECT_EQ(play->totals, std::make_pair(10, 7));
  EXPECT_EQ(root->GetPressScreenResInGame(), State::ScreenResponseType::GameOver);
}

TEST_F(BattleNetSync, TheRivalsTurnInTheRoomWhileTheOwnIsShownChangesTheTurn) {
  Started();
  Room rival;
  rival.turn = 1;
  // No change of turn was received, just a room with another turn in it. The difference from the
  // turn on show sets off the same 2 s pause as a real change.
  Scene().OnGetRoomState(rival.Build());
  EXPECT_EQ(BattleState(), EuCameraState::eu_playing_ui_anim);
  Frames(65);
  EXPECT_EQ(BattleState(), EuCameraState::eu_gaming_state);
  EXPECT_FALSE(aim->IsPlayerTurn());
  EXPECT_EQ(root->GetPressScreenResInGame(), State::ScreenResponseType::TurnOpponent);
}

TEST_F(BattleNetSync, AReconnectBeforeThePlayAsksAgainForEverythingAndAfterOnlyForTheRoom) {
  MakeRoot();
  ASSERT_EQ(BattleState(), EuCameraState::eu_ready_state);
  root->Reconnect();
  // Two because the first ready message went out when the scene was made; the scene data is
  // counted the same way.
  EXPECT_EQ(net->ready, 2);
  EXPECT_EQ(net->sceneData.size(), 2u);
  EXPECT_EQ(net->roomStatus, 1);
  Scene().OnGetStartPlay(Room{}.Build());
  root->Reconnect();
  // Once play has begun, ready and scene data stay as they were and only the room is asked for
  // again.
  EXPECT_EQ(net->ready, 2);
  EXPECT_EQ(net->sceneData.size(), 2u);
  EXPECT_EQ(net->roomStatus, 2);
  EXPECT_TRUE(Net().m_bCheckRoomStateAfterReconnect);

  // The room after the reconnection, on the shot still in flight, clears every wait and shows the
  // totals at once.
  root->SendChangeTurnRequest(State::ChangeTurnReason::Normal);
  Net().SetIsWaitingServerCheckRes(true);
  SimulateBulletResult* mine = aim->CurSimulateResult();
  ASSERT_NE(mine, nullptr);
  // Puts the shot in flight, so that the room arrives while a change of turn, a verdict and a
  // bullet are all outstanding.
  mine->BulletBeginMove(1);
  Scene().OnGetRoomState(Room{}.Build());
  EXPECT_FALSE(Net().m_bCheckRoomStateAfterReconnect);
  EXPECT_FALSE(Net().m_bWaittingChangeTurnRes);
  EXPECT_FALSE(Net().IsWaitingServerCheckRes());
  EXPECT_EQ(BattleState(), EuCameraState::eu_gaming_state) << "the same turn goes on";
  EXPECT_TRUE(aim->IsPlayerTurn());
  EXPECT_EQ(play->totals, std::make_pair(0, 0));
}

TEST_F(BattleNetSync, ATapAnswersTheRoomTheRepliesAwaitedAndTheTurn) {
  using Response = State::ScreenResponseType;
  Started();
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::Normal);
  Net().SetIsWaitingServerCheckRes(true);
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::WaitNetResponse);
  Net().SetIsWaitingServerCheckRes(false);
  Net().m_bWaittingChangeTurnRes = true;
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::WaitNetResponse);
  Room over;
  over.running = RoomState::RunningOver;
  Scene().SetRoomStatus(over.Build());
  // The wait for the change of turn is still set from above, so this shows that a finished room is
  // looked at before the waits.
  EXPECT_EQ(root->GetPressScreenResInGame(), Response::GameOver) << "even while a reply is awaited";
}

TEST_F(BattleNetSync, AShotResultGoesToItsShooterAndAStrangersIsDropped) {
  Room room;
  room.p1Round = 3;
  room.p1Scores = {8, 9};
  Started(room);
  SimulateBulletResult* mine = aim->CurSimulateResult();
  ASSERT_NE(mine, nullptr);
  // The shot takes its number from the player's round count, 3, and a result has to name the same
  // one.
  EXPECT_EQ(mine->ShootNum(), 3) << "readied for the next shot when the turn began";
  mine->BulletBeginMove(3);
  Net().SetIsWaitingServerCheckRes(true);
  // The results differ in the player's id alone, so a result that is dropped is dropped for that
  // and not for its round or shot number.
  const auto result = [](const char* id) {
    return wire::CCShootResultResponse::CreateBuilder()
        .SetId(id)
        .SetRoundNum(3)
        .SetShootNum(3)
        .SetPreShootScoreSum(17)
        .SetShootInfo(wire::CCShootInfo::CreateBuilder().SetRingNumber(10))
        .Build();
  };
  Scene().OnGetShootResponse(result("stranger"));
  EXPECT_TRUE(Logged("round cnt 3  invalid roundnum  3"));
  // A result from someone unknown must not end the wait, or the real one would come to a client
  // that no longer expects it.
  EXPECT_TRUE(Net().IsWaitingServerCheckRes());
  EXPECT_FALSE(aim->ShootResultRes());
  Scene().OnGetShootResponse(result("p1"));
  EXPECT_FALSE(Net().IsWaitingServerCheckRes());
  ASSERT_TRUE(aim->ShootResultRes());
  // The 17 points before the shot, 8 + 9, and the ring of 10.
  EXPECT_EQ(mine->TotalScore(), 27);

  // The score pop-up ends: the turn is asked to change with the round just shot.
  aim->UpdateScoreFinish();
  EXPECT_EQ(mine->Step(), SimulateBulletResult::EuSimulateStep::eu_simulate_finish);
  ASSERT_EQ(net->changeTurns.size(), 1u);
  EXPECT_EQ(net->changeTurns[0], std::make_pair(State::ChangeTurnReason::Normal, 3));
  // Set until the server answers, which makes taps wait and tells a reconnection what to clear.
  EXPECT_TRUE(Net().m_bWaittingChangeTurnRes);
}

// Back in a match after the link was lost: play resumes from the room, and a change of turn that
// the lost link swallowed is asked for again.
struct Recovery {
  // Names the case in a failure message, since the parameters alone do not say which situation
  // they describe.
  const char* what;
  int turn;
  std::vector<int32_t> p1Scores, p2Scores;
  // Empty means that nothing was lost and nothing may be sent again.
  std::optional<State::ChangeTurnReason> resent;
};

class RecoveryTest : public BattleNetSync, public ::testing::WithParamInterface<Recovery> {};

TEST_P(RecoveryTest, ARecoveredMatchResumesAndResendsALostChangeOfTurn) {
  const Recovery& c = GetParam();
  // Set before the scene is made, so that it goes straight on to play: no start message is given
  // in this test, as the server sent it before the link was lost.
  GameData::Instance().GameStateManager().SetCurRecoverState(State::RecoverState::Recovering);
  Room room;
  room.turn = c.turn;
  // Both are on round 2, so a player with two scores has shot and one with a single score has not.
  // A change of turn is missing when the player whose turn it is has already shot.
  room.p1Round = room.p2Round = 2;
  room.p1Scores = c.p1Scores;
  room.p2Scores = c.p2Scores;
  MakeRoot(room);
  Frames();
  EXPECT_EQ(BattleState(), EuCameraState::eu_gaming_state) << c.what;
  EXPECT_EQ(aim->IsPlayerTurn(), c.turn == 0) << c.what;
  // The reason differs by whose turn it was: TimeOver for the local player's own, Normal for the
  // rival's. Both carry round 2.
  if (c.resent) {
    ASSERT_EQ(net->changeTurns.size(), 1u) << c.what;
    EXPECT_EQ(net->changeTurns[0], std::make_pair(*c.resent, 2)) << c.what;
  } else {
    EXPECT_TRUE(net->changeTurns.empty()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryTest,
    ::testing::Values(
        Recovery{"own shot reported, its change of turn lost",
                 0,
                 {9, 8},
                 {7},
                 State::ChangeTurnReason::TimeOver},
        Recovery{"own turn, not yet shot", 0, {9}, {7}, std::nullopt},
        Recovery{"the rival has shot its turn", 1, {9, 8}, {7, 7}, State::ChangeTurnReason::Normal},
        Recovery{"the rival still to shoot", 1, {9, 8}, {7}, std::nullopt}));

TEST_F(BattleNetSync, AFlightsEndMovesTheOwnShotOnAndAwaitsItsVerdict) {
  using Step = SimulateBulletResult::EuSimulateStep;
  Started();
  SimulateBulletResult* mine = aim->CurSimulateResult();
  ASSERT_NE(mine, nullptr);
  // Each step follows from the one before, so the flight must begin before its end can be
  // reported.
  mine->BulletBeginMove(1);
  Net().SetIsWaitingServerCheckRes(true);
  root->OnBulletTimeEnd(true);
  EXPECT_EQ(mine->Step(), Step::eu_move_end);
  root->OnBulletTimeEnd(true);  // a second end for the same shot is only logged
  EXPECT_TRUE(Logged("main eu_move_end"));
  root->OnBulletTimeEnd(false);
  EXPECT_TRUE(Logged("opp none")) << "no replay in this scene";

  // The bullet camera looks at the target before the verdict: the shot waits for it, and the late
  // verdict ends the flight at once.
  mine->BulletBeginMove(1);
  // Asked while the verdict is outstanding, this parks the shot in a step of its own instead of
  // letting the flight end without a score.
  aim->WaitingVerificationRes();
  EXPECT_EQ(mine->Step(), Step::eu_wait_verification_res);
  Scene().OnGetShootResponse(wire::CCShootResultResponse::CreateBuilder()
                                 .SetId("p1")
                                 .SetShootNum(1)
                                 .SetRoundNum(1)
                                 .SetShootInfo(wire::CCShootInfo::CreateBuilder().SetRingNumber(8))
                                 .Build());
  EXPECT_FALSE(Net().IsWaitingServerCheckRes());
  // No sum before the shot was sent, so the total is the ring of 8 alone.
  EXPECT_EQ(mine->TotalScore(), 8);
  EXPECT_TRUE(Logged("main eu_wait_verification_res")) << "ended through the flight's end";
}

TEST_F(BattleNetSync, TheLastRoundsScoreAsksForTheTurnButLeavesTheViewsAlone) {
  Started();
  // Set by hand to a known length, so that the full bar can be checked as exactly 20 of 20.
  Net().totalTime = 20;
  // The argument marks the last round. The request still has to go out, because the server waits
  // for it to close the match.
  root->UpdateScoreFinishSendChangeTurn(true);
  ASSERT_EQ(net->changeTurns.size(), 1u);
  EXPECT_EQ(net->changeTurns[0].first, State::ChangeTurnReason::Normal);
  ASSERT_TRUE(play->slider);
  EXPECT_EQ(*play->slider, std::make_pair(20.0f, 20.0f)) << "the next turn's bar starts full";
  GameData::Instance().GameStateManager().SetGameMode(State::GameMode::Timing);
  root->UpdateScoreFinishSendChangeTurn(true);
  // Still the one from the round before; in Timing both players shoot on one clock and there is no
  // turn to hand over.
  EXPECT_EQ(net->changeTurns.size(), 1u) << "timing shots change no turn";
}

}  // namespace
}  // namespace brisvane::testing
