// The start wait in a match's battle: the root puts it up when the start lies ahead, and the
// server's answer that the player is ready while the rival is not yet in moves it on to counting
// down for the rival.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/paths.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/play/scene_info.h"
#include "game/battle/range_fixture.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time/time_util.h"
#include "game/net/messages/rec_msg_handler_play_scene.h"
#include "game/net/recording_net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/net/transport/net_message.h"
#include "game/panels/pause/pause_classes.h"
#include "game/panels/pause/ui_battle_scene_waitting_game_start.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

// Builds a small battle in code and feeds server answers straight to the message handler, so the
// path from answer to wait view runs without a connection. SetUp prepares tables, game state and
// handler; MakeRoot then adds the room and the scene, with the start time chosen by the test.
class StartWaitFlowTest : public RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    RegisterPauseClasses();
    // This adds the folder beside the test binary as a fallback and leaves the content root itself
    // as it was.
    Paths::AddContentFallback(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                              "content");
    // Both tables must be written before Offline_LoadFiles runs. The row with id 3 is the arena
    // that SetArenaId(3) picks below.
    Table("ArenaCfg.csv", "m_Id,m_RoomType,m_SceneId,m_TargetInitOffset,m_TargetNum",
          {"3,0,6,0,1"});
    Table("LanguageCfg.csv", "m_Id,m_NameId,m_English,m_Chinese,m_Japanese",
          {"1,Info_Wait_Sending_Ready,Sending,S,S", "2,Info_Wait_Rival_Enter,Rival {0}s,R,R"});
    LoadFileUtil::Offline_LoadFiles();
    RecordingNetMgr::Install();
    // The handler is built from the current network manager, so the recording one has to be
    // installed first.
    handler.emplace(TavrinNetWork::NetMgr());
    GameData& data = GameData::Instance();
    data.GameStateManager().SetGameMode(State::GameMode::Round);
    data.GameStateManager().SetArenaId(3);
    data.playSceneData = std::make_shared<PlaySceneData>();
    NewNode("UI Root")->AddComponent<UIRoot>();
  }

  // The battle's root over a room that is still preparing, its start `startsInMs` ahead.
  GameMgr* MakeRoot(int64_t startsInMs) {
    // The clock is read once, so the start and the round's end are measured from the same moment:
    // with 5000 the start lies 5 s ahead and the end 60 s ahead.
    const int64_t now = TimeUtil::CurrentTimeMills_Server();
    GameData& data = GameData::Instance();
    data.playSceneData->SetPVPStartData(wire::CCPVPStartData::CreateBuilder()
                                            .SetTargetId(1)
                                            .SetCarrierId(7)
                                            .SetInitPosOff(30)
                                            .SetWaitStartTimeStamp(now + startsInMs)
                                            .Build());
    auto seat = [](const char* id, int position) {
      return wire::CCRoomUserData::CreateBuilder()
          .SetBaseData(wire::CCBaseData::CreateBuilder().SetId(id))
          .SetPosition(position);
    };
    // The start data and the room state both go in before the root is activated, because the root
    // decides on the wait as it comes up.
    data.playSceneData->OnGetRoomState(
        wire::CCRoomStatus::CreateBuilder()
            .SetP1Data(seat("p1", 0))
            .SetP2Data(seat("p2", 1))
            .SetRunningState(static_cast<int32_t>(State::RoomState::RunningPrepare))
            .SetRoundEndTimestamp(now + 60000)
            .SetRoundTotalTime(30000)
            .Build());
    SceneInfo* info = NewNode("Layout")->AddComponent<SceneInfo>();
    // There are two places and two angles, matching the seats at positions 0 and 1.
    info->playerPos = {glm::vec3(-1, 0, 0), glm::vec3(1, 0, 0)};
    info->playerEulerAngle = {glm::vec3(0), glm::vec3(0)};
    TargetsMgr* targets = NewNode("Targets")->AddComponent<TargetsMgr>();
    Node* main = NewNode("MainCamera");
    // The node stays inactive while its camera and controller are added and given their targets,
    // so activation finds them complete.
    main->SetActive(false);
    main->AddComponent<Camera>();
    auto* aim = main->AddComponent<NormalCamCtl>();
    aim->Targets = Ref<Node>(&targets->GetNode());
    main->SetActive(true);
    Node* node = NewNode("GameMgr");
    // The same order matters for the root: its targets, direction, camera and display references
    // are all set before SetActive(true) starts it.
    node->SetActive(false);
    GameMgr* root = node->AddComponent<GameMgr>();
    root->MainTargetMrg = Ref<TargetsMgr>(targets);
    root->MainPlayerDirection = Ref<Node>(NewNode("PlayerDir"));
    root->MainCameraControl = Ref<CameraCtl>(aim);
    root->uiPlayGame = Ref<UIPlay>(NewNode("Hud")->AddComponent<UIPlay>());
    node->SetActive(true);
    Frames();
    return root;
  }
  // Serializes a real response and passes it to the handler as a received message, so parsing and
  // dispatch are tested along with the reaction.
  void Answer(int32_t result) {
    handler->HandleMessage(NetMessage(
        1506, wire::CCStartPlayResponse::CreateBuilder().SetResult(result).Build().ToByteArray()));
  }
  // Builds the expected countdown text from the language table; with the English row, 4 gives
  // "Rival 4s".
  static std::string RivalText(int n) {
    std::string text = LanguageUtil::GetValue("Info_Wait_Rival_Enter");
    return text.replace(text.find("{0}"), 3, std::to_string(n));
  }

  // Optional because it can only be constructed in SetUp, once the network manager it takes is
  // installed.
  std::optional<RecMsgHandler_PlayScene> handler;
};

TEST_F(StartWaitFlowTest, TheReadyAnswerMovesTheWaitOnToTheRival) {
  GameMgr* root = MakeRoot(5000);
  UIBattleSceneWaittingGameStart* wait = root->m_oWaittingGameStart.Get();
  ASSERT_NE(wait, nullptr) << "a start ahead puts the wait up";
  Frames(1);
  const std::string sending = LanguageUtil::GetValue("Info_Wait_Sending_Ready");
  // Only the start of the label is compared, since the ready step adds a changing number of dots.
  EXPECT_EQ(wait->labContent->Text().substr(0, sending.size()), sending);
  Answer(static_cast<int32_t>(State::ResponseResult::ErrRecvReadyStartRqtAndWaitOthersEnter));
  Frames(1);
  EXPECT_EQ(wait->m_euWaitStartStep,
            UIBattleSceneWaittingGameStart::EuWaitStartStep::eu_waiting_rival_enter);
  // The start was 5 s ahead and a little time has passed, so just under 5 s remain, which shows as
  // 4 whole seconds.
  EXPECT_EQ(wait->labContent->Text(), RivalText(4));
  // The wait's node is switched off, and the test reads that through the pointer it took earlier.
  root->DisableWaitStartUI();
  EXPECT_FALSE(wait->GetNode().ActiveSelf());
}

TEST_F(StartWaitFlowTest, AStartAlreadyDuePutsNoWaitUp) {
  // A start equal to the current time already counts as due, so zero is the boundary at which no
  // wait is made.
  GameMgr* root = MakeRoot(0);
  EXPECT_FALSE(root->m_oWaittingGameStart);
  // The same answer now arrives with no wait view to act on. There is no expectation after it: the
  // test passes if the handler and the next frame get through with the reference empty.
  Answer(static_cast<int32_t>(State::ResponseResult::ErrRecvReadyStartRqtAndWaitOthersEnter));
  Frames(1);  // nothing to move on
}

}  // namespace
}  // namespace brisvane::testing
