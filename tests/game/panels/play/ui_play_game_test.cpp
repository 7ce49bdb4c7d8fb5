#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/hud/time_slider_round.h"
#include "game/battle_view/hud/time_slider_trial.h"
#include "game/battle_view/hud/time_warning.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/battle_view/scores/match_finish.h"
#include "game/battle_view/scores/round_score_multi.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/panels/arsenal/ui_arsenal.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/chat/social_contact_receive.h"
#include "game/panels/chat/social_contact_send.h"
#include "game/panels/play/ui_play_game.h"
#include "game/ui/layout_rect.h"
#include "game/ui/ui_fixture.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

wire::CCRoomUserData::Builder Seat(std::string id, std::vector<int32_t> scores,
                                   std::string name = "") {
  return wire::CCRoomUserData::CreateBuilder()
      .SetBaseData(wire::CCBaseData::CreateBuilder().SetId(id).SetName(name.empty() ? id : name))
      .AddRangeScoreList(scores)
      .SetRoundCnt(static_cast<int32_t>(scores.size()));
}

// The match display from its template, over a room of two players.
class UIPlayGameTest : public UITest {
 protected:
  void Open(State::GameMode mode, std::vector<int32_t> self, std::vector<int32_t> rival,
            int32_t extra = 0, const std::function<void()>& beforeOpening = {}) {
    LoadFileUtil::Offline_LoadFiles();
    GameData::Instance().GameStateManager().SetGameMode(mode);
    GameData::Instance().playSceneData = std::make_shared<PlaySceneData>();
    SetRoom(self, rival, extra);
    if (beforeOpening) beforeOpening();
    NewNode("UI Root")->AddComponent<UIRoot>();
    mgr->OpenPanel(UIPanelType::UIPlayGame);
    Settle();
    Node* node = mgr->GetPanelObj(UIPanelType::UIPlayGame);
    ASSERT_NE(node, nullptr);
    hud = node->GetComponent<UIPlayGame>().Get();
    ASSERT_NE(hud, nullptr);
  }
  void SetRoom(std::vector<int32_t> self, std::vector<int32_t> rival, int32_t extra,
               int32_t turn = 0) {
    GameData::Instance().playSceneData->SetRoomStatus(
        wire::CCRoomStatus::CreateBuilder()
            .SetP1Data(Seat("self", self))
            .SetP2Data(Seat("rival", rival))
            .SetExtraGameCnt(extra)
            .SetTurn(turn)
            .SetWind(wind)
            .SetWindDir(wire::CCVector2::CreateBuilder().SetX(windDir.x).SetY(windDir.y))
            .Build());
  }
  std::string Text(const Ref<UILabel>& label) { return label ? label->Text() : "<none>"; }
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }

  UIPlayGame* hud = nullptr;
  float wind = 0;
  glm::vec2 windDir{0, 0};
};

// Names are what the players typed: a colour code in one is shown as text, never read.
TEST_F(UIPlayGameTest, PlayersNamesShowTheirColourCodesAsText) {
  Open(State::GameMode::Round, {}, {}, 0, [] {
    GameData::Instance().playSceneData->SetRoomStatus(
        wire::CCRoomStatus::CreateBuilder()
            .SetP1Data(Seat("self", {}, "[ff0000]Ann[-]"))
            .SetP2Data(Seat("rival", {}, "[b]Bo"))
            .Build());
  });
  auto shown = [this](std::string_view side) {
    Ref<Node> name = hud->GetNode().Find(fmt::format("Adapte_S/{}/PlayerName", side));
    return name->GetComponent<UILabel>()->Layout().lines.at(0);
  };
  EXPECT_EQ(shown("Anchor_TopL/PlayerLeft"), U"[ff0000]Ann[-]");
  EXPECT_EQ(shown("Anchor_TopR/PlayerRight"), U"[b]Bo");
}

TEST_F(UIPlayGameTest, TotalsStartFromTheRoomAndNeverBelowZero) {
  Open(State::GameMode::Round, {-1, -1}, {7, 8, 9, 10, 10, 10});
  EXPECT_EQ(Text(hud->labTotalScorePlayer), "0");
  EXPECT_EQ(Text(hud->labTotalScoreOppo), "44") << "the shoot-off shot does not count in Round";
  EXPECT_EQ(Text(hud->labRound), "2/5");
  SetRoom({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 3);
  hud->UpdateVal();
  EXPECT_EQ(Text(hud->labRound), "7/5");
}

// A display that opens on a turn already running (a reconnect, or a start of play that came first)
// shows the wind as every later turn does: toward the side the bullet drifts to, in the local
// player's frame. The server's wind blows along world -x; the case is the player's yaw.
struct JoinedWind {
  float playerYaw;
  glm::vec2 shown;
};
class UIPlayGameJoinedWindTest : public UIPlayGameTest,
                                 public ::testing::WithParamInterface<JoinedWind> {
 protected:
  // The battle root goes before the scene, so no later test finds it.
  void TearDown() override {
    if (battle != nullptr) DestroyNow(battle);
    GameData::Instance().SetG_euGameState(EuCameraState::eu_ready_state);
    UIPlayGameTest::TearDown();
  }
  Node* battle = nullptr;
};

TEST_P(UIPlayGameJoinedWindTest, ShowsTheWindInThePlayersFrame) {
  wind = 2.5f;
  windDir = {-1, 0};
  Open(State::GameMode::Round, {10}, {9}, 0, [this] {
    battle = NewNode("Battle");
    battle->SetActive(false);
    GameMgr* root = battle->AddComponent<GameMgr>();
    root->MainTargetMrg = Ref<TargetsMgr>(NewNode("Targets")->AddComponent<TargetsMgr>());
    Node* frame = NewNode("PlayerDir");
    frame->SetEulerAngles(glm::vec3(0, GetParam().playerYaw, 0));
    root->MainPlayerDirection = Ref<Node>(frame);
    battle->SetActive(true);
    GameData::Instance().SetG_euGameState(EuCameraState::eu_gaming_state);
  });
  Wait(UIPlayGame::kRoundWindDelay + 0.2f);
  Ref<WindState> shown = hud->GetNode().GetComponentInChildren<WindState>(true);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(shown->currentWindDir.x, GetParam().shown.x, 1e-5f);
  EXPECT_NEAR(shown->currentWindDir.y, GetParam().shown.y, 1e-5f);
  EXPECT_FLOAT_EQ(shown->currentWindVal, 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Yaws, UIPlayGameJoinedWindTest,
                         ::testing::Values(JoinedWind{0, {-1, 0}}, JoinedWind{180, {1, 0}}));

TEST_F(UIPlayGameTest, InTimingTheRivalsScoreLeavesTheLocalShotToFinish) {
  Open(State::GameMode::Timing, {}, {});
  int mine = 0, theirs = 0;
  hud->OnShootScore(10, -1, 20, 3, true, [&mine] { ++mine; });
  ASSERT_TRUE(hud->roundScore->isShowing);
  hud->OnShootScore(9, -1, 30, 4, false, [&theirs] { ++theirs; });
  EXPECT_EQ(theirs, 1) << "the rival's callback runs at once";
  EXPECT_EQ(Text(hud->labTotalScoreOppo), "39") << "with no pop-up";
  EXPECT_EQ(mine, 0);
  Wait(2);
  EXPECT_EQ(mine, 1) << "the local shot still finishes when its pop-up hides";
  EXPECT_EQ(theirs, 1);
  EXPECT_EQ(Text(hud->labTotalScorePlayer), "30");
}

TEST_F(UIPlayGameTest, RoundScoresCountUpToFiveRoundsAndAShootOffShowsItsDistance) {
  Open(State::GameMode::Round, {8, 9}, {10, 7});
  struct Shot {
    int score, round;
    bool self;
    std::string player, rival;
  };
  for (const Shot& s : std::vector<Shot>{
           {-1, 3, true, "17", "17"}, {10, 3, false, "17", "27"}, {9, 6, true, "17", "27"}}) {
    SCOPED_TRACE(s.round);
    bool done = false;
    hud->OnShootScore(s.score, 0.25f, s.self ? 17 : 17, s.round, s.self, [&done] { done = true; });
    Wait(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(Text(hud->labTotalScorePlayer), s.player);
    EXPECT_EQ(Text(hud->labTotalScoreOppo), s.rival);
  }
  EXPECT_EQ(Text(hud->roundScore->labScoreDis), "0.250");
}

// Each change of turn marks its shooter, in the level rounds under the turn banner and in the
// shoot-off under its own banner alike: the shooter's total stands out and only the local
// player's turn makes the timers twinkle.
TEST_F(UIPlayGameTest, EveryTurnMarksItsShooterTheShootOffsToo) {
  const std::vector<int32_t> level = {9, 9, 9, 9, 9};
  Open(State::GameMode::Round, level, level);
  struct Turn {
    int32_t extra, turn;
  };
  for (const Turn& t : std::vector<Turn>{{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}) {
    SCOPED_TRACE(::testing::Message() << "shoot-off " << t.extra << " turn " << t.turn);
    SetRoom(level, level, t.extra, t.turn);
    hud->OnRoundTurn();
    Wait(0.5f);
    const bool self = t.turn == 0;
    EXPECT_EQ(hud->timeWarning->TwinkleOpenStatu(), self);
    EXPECT_EQ(hud->timeSliderRound->TwinkleOpenStatu(), self);
    EXPECT_FLOAT_EQ(hud->labTotalScorePlayer->GetNode().LocalScale().x, self ? 1.0f : 0.8f);
    EXPECT_FLOAT_EQ(hud->labTotalScoreOppo->GetNode().LocalScale().x, self ? 0.8f : 1.0f);
    Wait(3);  // the banners leave
  }
}

TEST_F(UIPlayGameTest, TheTimingWarningMeasuresTwentySecondsAndLabelsChangeByTheSecond) {
  Open(State::GameMode::Timing, {}, {});
  hud->StartRoundTimer();
  hud->UpdateSlider(10.5f, 90);
  EXPECT_FLOAT_EQ(hud->timeWarning->value(), 10.5f / 20);
  EXPECT_FLOAT_EQ(hud->timeSliderTrial->value(), 10.5f / 90);
  EXPECT_EQ(Text(hud->labTimeTrial), "00:10");
  hud->labTimeTrial->SetText("kept");
  hud->UpdateSlider(10.1f, 90);
  EXPECT_EQ(Text(hud->labTimeTrial), "kept") << "the same whole second";
  hud->UpdateSlider(9.9f, 90);
  EXPECT_EQ(Text(hud->labTimeTrial), "00:09");
  hud->UpdateSlider(-3, 0);
  EXPECT_FLOAT_EQ(hud->timeSliderTrial->value(), 0) << "no total divides nothing";
}

TEST_F(UIPlayGameTest, AimingHidesTheControlsAndShowsTheCancelUntilTheShot) {
  Open(State::GameMode::Round, {}, {});
  Node* controls = hud->gCtrlFunction.Get();
  Node* cancel = hud->gCtrlFunctionCancel.Get();
  ASSERT_TRUE(controls != nullptr && cancel != nullptr);
  EXPECT_FALSE(cancel->ActiveSelf());
  hud->OnEnterShoot();
  hud->OnStartAimShoot();
  Wait(0.5f);
  EXPECT_FALSE(controls->ActiveSelf());
  EXPECT_TRUE(cancel->ActiveSelf());
  hud->OnEscapeKeyPressed();
  Settle();
  EXPECT_FALSE(mgr->IsPanelExist(UIPanelType::UIPauseMulti)) << "the back key waits while aiming";
  hud->OnShot();
  EXPECT_FALSE(cancel->ActiveSelf()) << "the cross goes with the shot, not over the flight";
  hud->OnFinishShoot();
  Wait(0.5f);
  EXPECT_TRUE(controls->ActiveSelf());
  EXPECT_FALSE(cancel->ActiveSelf());
  // The next aim shows it again, and no hide left over from the shot takes it away.
  hud->OnEnterShoot();
  hud->OnStartAimShoot();
  Wait(1);
  EXPECT_TRUE(cancel->ActiveSelf());
}

TEST_F(UIPlayGameTest, ATimingMatchEndsThroughTheFinishBannerOnce) {
  Open(State::GameMode::Timing, {}, {});
  hud->OnGameFinish();
  EXPECT_TRUE(hud->matchFinish->IsShowing());
  hud->OnGameFinish();  // ignored while it shows
  EXPECT_TRUE(hud->GetNode().ActiveSelf());
  Wait(1);
  EXPECT_FALSE(hud->matchFinish->IsShowing());
  EXPECT_FALSE(hud->GetNode().ActiveSelf()) << "the display gives way to the result";
}

TEST_F(UIPlayGameTest, TheChatBoardSendsThroughThePanelToTheOwnBubble) {
  Open(State::GameMode::Round, {}, {});
  ASSERT_TRUE(hud->socialContactSend && hud->socialReceivePlayer && hud->socialReceiveOppo);
  EXPECT_EQ(hud->socialContactSend->m_UIPlayGame.Get(), hud);
  hud->OnSendPlayerChat(State::ChatMsgType::chat_msg_type_expression, 3);
  EXPECT_TRUE(hud->socialReceivePlayer->isShow);
  EXPECT_FALSE(hud->socialReceiveOppo->isShow);
  // Aiming closes an open board with the other controls.
  hud->OnClickSocial();
  EXPECT_TRUE(hud->socialContactSend->IsShow);
  hud->OnEnterShoot();
  EXPECT_FALSE(hud->socialContactSend->IsShow);
}

// The loadout from a match: the arsenal opens over the match with its back button and the turn's
// time, films nothing (a match has no showcases), follows the turn's clock in whole seconds, and
// the back key closes it and leaves the match shown.
TEST_F(UIPlayGameTest, TheArsenalOpensOverTheMatchWithTheTurnsClockAndBackClosesIt) {
  Paths::SetContentRoot(ContentFolder());  // the game's tables
  Open(State::GameMode::Round, {}, {});
  hud->OnClickArsenal();
  Settle();
  auto* arsenal = dynamic_cast<UIArsenal*>(PanelOf(UIPanelType::UIArsenal));
  ASSERT_NE(arsenal, nullptr);
  EXPECT_FALSE(arsenal->isDisabled);
  EXPECT_TRUE(arsenal->tPanel1->ActiveInHierarchy());
  EXPECT_TRUE(arsenal->tPanel2->ActiveInHierarchy());
  ASSERT_TRUE(arsenal->labRemainTime->GetNode().ActiveInHierarchy());
  auto* properties = dynamic_cast<UIArsenalProperties*>(arsenal->panelBase_Items[0].Get());
  ASSERT_NE(properties, nullptr);
  EXPECT_FALSE(properties->targetTexture->GetNode().ActiveInHierarchy());
  EXPECT_EQ(properties->targetTexture->ViewCamera(), nullptr);

  hud->UpdateSlider(12.6f, 20);
  EXPECT_EQ(arsenal->labRemainTime->Text(), "00:12");
  hud->UpdateSlider(12.1f, 20);
  EXPECT_EQ(arsenal->labRemainTime->Text(), "00:12");
  hud->UpdateSlider(9.9f, 20);
  EXPECT_EQ(arsenal->labRemainTime->Text(), "00:09");

  PressBack();
  Settle();
  EXPECT_TRUE(PanelOf(UIPanelType::UIArsenal) == nullptr ||
              PanelOf(UIPanelType::UIArsenal)->isDisabled);
  EXPECT_TRUE(hud->GetNode().ActiveInHierarchy());
}

// Out of a special round the bullet button says so: the dialog shows the round's picture and
// name over the notice; OK for a round that comes from crates leads to the arsenal, and a round
// with no row shows nothing and says so.
TEST_F(UIPlayGameTest, TheBulletShortageDialogNamesTheRoundAndOkLeadsToTheArsenal) {
  Paths::SetContentRoot(ContentFolder());  // the game's tables
  Open(State::GameMode::Round, {}, {});
  GameData::Instance().InteractData().SetNotEnough_BulletId(5080);
  hud->OnClickBullet();
  Settle();
  auto* dialog = dynamic_cast<UIBulletNotEnough*>(PanelOf(UIPanelType::UIBulletNotEnough));
  ASSERT_NE(dialog, nullptr);
  const BulletCfgItem& round = *(*GameData::Instance().ConfigFileMgr().BulletCfg())[5080];
  EXPECT_EQ(round.m_Access, 3);
  const std::string info = dialog->labNotEnoughInfo->Text();
  EXPECT_NE(info.find(LanguageUtil::GetValue(round.m_Name)), std::string::npos) << info;
  EXPECT_NE(info.find(LanguageUtil::GetValue("Info_Bullet_NotEnough")), std::string::npos) << info;
  const PictureCfgItem& picture =
      *(*GameData::Instance().ConfigFileMgr().PictureCfg())[round.m_IconId];
  EXPECT_EQ(dialog->sprBulletIcon->SpriteName(), picture.m_Name);
  // A second tap while it shows opens nothing more.
  hud->OnClickBullet();
  Settle();
  dialog->OnClickConfirm();
  Settle();
  EXPECT_TRUE(PanelOf(UIPanelType::UIBulletNotEnough) == nullptr ||
              PanelOf(UIPanelType::UIBulletNotEnough)->isDisabled);
  ASSERT_NE(PanelOf(UIPanelType::UIArsenal), nullptr);
  EXPECT_FALSE(PanelOf(UIPanelType::UIArsenal)->isDisabled);

  GameData::Instance().InteractData().SetNotEnough_BulletId(5999);
  errors.clear();
  hud->OnClickBullet();
  Settle();
  auto* none = dynamic_cast<UIBulletNotEnough*>(PanelOf(UIPanelType::UIBulletNotEnough));
  ASSERT_NE(none, nullptr);
  EXPECT_THAT(errors, ::testing::Contains("Game_InteractData.NotEnough_BulletId is error !!!"));
}

// The player's own message stays clear of the wind and distance chips for the whole of its
// showing, from the pop-in to the pop-out, on screens from 9:21 to 3:4, a phrase or a face.
TEST_F(UIPlayGameTest, TheOwnBubbleNeverCoversTheWindOrTheDistanceChip) {
  Open(State::GameMode::Round, {}, {});
  const UIRoot& ui = *UIRoot::List().front();
  auto named = [&](std::string_view name) {
    std::function<Node*(Node&)> find = [&](Node& node) -> Node* {
      if (node.Name() == name) return &node;
      for (const auto& child : node.Children())
        if (Node* found = find(*child)) return found;
      return nullptr;
    };
    Node* node = find(hud->GetNode());
    EXPECT_NE(node, nullptr) << name;
    return node;
  };
  Node* wind = named("WindState");
  Node* distance = named("TargetDis")->Find("Chip").Get();
  SocialContactReceive& own = *hud->socialReceivePlayer;
  auto overlaps = [](const UIRectangle& a, const UIRectangle& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1680}, std::pair{960, 1280}}) {
    Input::SetScreenSize(width, height);
    Frames(2);
    for (auto type :
         {State::ChatMsgType::chat_msg_type_text, State::ChatMsgType::chat_msg_type_expression}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", width, height, EnumName(type)));
      hud->OnSendPlayerChat(type, 3);
      int shown = 0;
      for (int frame = 0; frame < 48; ++frame) {
        Frames(1);
        if (!own.isShow) continue;
        ++shown;
        Node& card = *(type == State::ChatMsgType::chat_msg_type_text ? own.Text : own.Expression)
                          ->Find("Card");
        const UIRectangle box = InLayout(ui, card);
        EXPECT_FALSE(overlaps(box, InLayout(ui, *wind))) << "frame " << frame;
        EXPECT_FALSE(overlaps(box, InLayout(ui, *distance))) << "frame " << frame;
      }
      EXPECT_GT(shown, 30);
      Frames(30);
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
