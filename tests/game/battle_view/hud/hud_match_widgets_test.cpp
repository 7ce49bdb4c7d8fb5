/*
 * Tests the small match widgets of the battle screen: the shot-cancel area, the delay line, the
 * shoot-off, turn and finish banners, and the tap hints. The fixture writes a three-row language
 * table and loads it, so the captions can be checked word for word. Most tests build by hand the
 * node tree a widget expects, with the child names it looks up, call Init or link it, and then run
 * frames to move its timers and animations on. Timings are checked just before and just after the
 * moment something should change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle_view/aim/shoot_cancel.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/hud/counting_play.h"
#include "game/battle_view/hud/round_turn.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/battle_view/scores/match_finish.h"
#include "game/battle_view/scores/shot_feedback.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"
#include "game/single/single_fixture.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

using testing::CountingPlay;

class HudMatchWidgetsTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    RegisterBattleViewClasses();
    // Title, row count and header come first, so the "3" has to follow the number of text rows.
    // The label texts expected below are taken from these rows.
    content_.WriteTable("Cfg/LanguageCfg.csv",
                        {"texts", "3", "m_Id,m_NameId,m_English,m_Chinese,m_Japanese,",
                         "1,Topic_Finish,Finished,已完成,完了,",
                         "2,Info_PlayGame_ShootOff_Round_Rule,One shot each,每人一发,1発ずつ,",
                         "3,Info_PlayGame_ShootOff_Timing_Rule,Next best shot,下一发,次の1発,"});
    LoadFileUtil::Offline_LoadFiles();
  }
  // Turns seconds into whole frames at 30 a second. The added half rounds to the nearest frame, so
  // a product that lands just under a whole number does not lose one: 1.9 s gives 57 frames.
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
};

TEST_F(HudMatchWidgetsTest, TheCancelAreaIsInTheTouchFrameAndItsEdgesCancel) {
  // A 2:1 window: root x is scaled by 0.5625 / 2.
  EXPECT_FLOAT_EQ(ShootCancel::StandardPosition({300, 50}, 2.0f).x, 84.375f);
  EXPECT_FLOAT_EQ(ShootCancel::StandardPosition({300, 50}, 2.0f).y, 50);
  Input::SetScreenSize(2560, 1280);
  Node* button = NewNode("BtnCancel");
  button->SetLocalPosition({400, -500, 0});
  UISprite* sprite = button->AddComponent<UISprite>();
  sprite->SetDimensions(200, 100);
  ShootCancel* cancel = button->AddComponent<ShootCancel>();
  // The button spans x 300 to 500 and y -550 to -450. Only x is scaled, by 0.28125, which gives
  // 84.375 and 140.625.
  cancel->CalAreaPosition(sprite);
  EXPECT_FLOAT_EQ(cancel->AreaFirstPosition.x, 84.375f);
  EXPECT_FLOAT_EQ(cancel->AreaSecondPosition.x, 140.625f);
  EXPECT_FLOAT_EQ(cancel->AreaFirstPosition.y, -550);
  EXPECT_FLOAT_EQ(cancel->AreaSecondPosition.y, -450);

  CountingPlay* play = NewNode("Hud")->AddComponent<CountingPlay>();
  struct Touch {
    glm::vec2 at;
    bool cancels;
  };
  // This point lies inside the area, so only the missing panel keeps it from cancelling.
  cancel->UpdateTouchPos({100, -500});
  EXPECT_EQ(play->cancels, 0) << "no panel linked yet";
  cancel->SetUIPlay(play);
  int expected = 0;
  // The first two touches are opposite corners exactly on the edge, which count as inside. The
  // next two miss by a fraction, one to the left and one above.
  for (const Touch& t : std::vector<Touch>{{{84.375f, -550}, true},
                                           {{140.625f, -450}, true},
                                           {{84.3f, -500}, false},
                                           {{100, -449.9f}, false},
                                           {{0, 0}, false}}) {
    SCOPED_TRACE(t.at.x);
    cancel->UpdateTouchPos(t.at);
    expected += t.cancels ? 1 : 0;
    EXPECT_EQ(play->cancels, expected);
  }
  cancel->OnClickCancel(nullptr);
  EXPECT_EQ(play->cancels, expected + 1) << "a tap cancels like a slide";
}

TEST_F(HudMatchWidgetsTest, OnATallScreenTheCancelAreaStaysWhereTheFingerIsMeasured) {
  // 9:21: the layout keeps 720 across and grows to 1680 high, while the touch frame stays 1280.
  Input::SetScreenSize(720, 1680);
  Node* root = NewNode("UI Root");
  root->AddComponent<UIRoot>();
  Node* button = NewNode("BtnCancel", root);
  button->SetLocalPosition({0, -700, 0});
  UISprite* sprite = button->AddComponent<UISprite>();
  sprite->SetDimensions(100, 100);
  ShootCancel* cancel = button->AddComponent<ShootCancel>();
  // The layout's bottom is at -840, so the button's edges at -750 and -650 are 90 and 190 above
  // it. Rescaled from 1680 to 1280 high and centred again, they land at about -571.4 and -495.2.
  cancel->RefreshArea();
  EXPECT_NEAR(cancel->AreaFirstPosition.x, -50, 0.01f);
  EXPECT_NEAR(cancel->AreaSecondPosition.x, 50, 0.01f);
  EXPECT_NEAR(cancel->AreaFirstPosition.y, (90.0f / 1680) * 1280 - 640, 0.01f);
  EXPECT_NEAR(cancel->AreaSecondPosition.y, (190.0f / 1680) * 1280 - 640, 0.01f);
}

TEST_F(HudMatchWidgetsTest, TheDelayLineNeedsALinkRater) {
  EXPECT_EQ(ShootInfo::DelayLine(nullptr, 30), "");
  NetQualityMgrByHeartbeat rater(nullptr);
  // Before any heartbeat the estimate is unbounded; it saturates instead of overflowing.
  EXPECT_EQ(ShootInfo::DelayLine(&rater, 29.6f).rfind("delay:", 0), 0u);
  // The frame rate is shown as a whole number, with 29.6 rounded to 30.
  EXPECT_NE(ShootInfo::DelayLine(&rater, 29.6f).find("ms   FPS 30"), std::string::npos);
}

TEST_F(HudMatchWidgetsTest, TheShootOffBannerTellsTheModesRuleForTwoSeconds) {
  Node* node = NewNode("ShootOff");
  Node* title = NewNode("ShootOffTitle", node);
  Node* bg = NewNode("BG", node);
  UILabel* rule = NewNode("ShootOffInfo", bg)->AddComponent<UILabel>();
  ShootOff* banner = node->AddComponent<ShootOff>();
  int hidden = 0;
  banner->onHideUp.Add(banner, std::function<void()>([&hidden] { ++hidden; }));
  // Init hides the whole banner node; the first request has to switch it on again.
  banner->Init();
  EXPECT_FALSE(node->ActiveSelf());
  banner->SetShootOffInfo(State::GameMode::Round);
  EXPECT_TRUE(node->ActiveSelf());
  EXPECT_TRUE(title->ActiveSelf() && bg->ActiveSelf());
  EXPECT_EQ(rule->Text(), "One shot each");
  banner->SetShootOffInfo(State::GameMode::Timing);
  EXPECT_EQ(rule->Text(), "One shot each") << "a second request while shown is dropped";
  // The two waits stop at 1.9 s and 2.1 s, on either side of the two-second limit. A change of the
  // banner's duration has to move both.
  Wait(1.9f);
  EXPECT_TRUE(banner->isShowed);
  Wait(0.2f);
  EXPECT_FALSE(banner->isShowed);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(title->ActiveSelf());
  EXPECT_TRUE(node->ActiveSelf()) << "the banner itself stays active";
  banner->SetShootOffInfo(State::GameMode::Timing);
  EXPECT_EQ(rule->Text(), "Next best shot");
  // The label follows a language change while it is shown, without a new request.
  LanguageUtil::ChangeLanguage(LanguageType::Japanese);
  EXPECT_EQ(rule->Text(), "次の1発");
  // The language is set through a static call rather than on this banner, so it is put back for
  // tests that expect English texts without choosing a language.
  LanguageUtil::ChangeLanguage(LanguageType::English);
}

TEST_F(HudMatchWidgetsTest, ATapHintStaysSixTenthsOfASecondAfterTheLastTap) {
  Node* node = NewNode("PlayScreenResponse");
  Node* turn = NewNode("TurnOpponent", node);
  Node* wait = NewNode("WaitNetResponse", node);
  turn->SetActive(false);
  wait->SetActive(false);
  PlayScreenResponse* hints = node->AddComponent<PlayScreenResponse>();
  hints->Init();
  // A tap takes two calls in this order: the first records the kind of hint and its place, the
  // second shows it.
  auto tap = [&](State::ScreenResponseType type, glm::vec3 at) {
    hints->SetClickScreenResponse(type, at);
    hints->ShowScreenResponse();
  };
  tap(State::ScreenResponseType::TurnOpponent, {10, 20, 0});
  EXPECT_TRUE(turn->ActiveSelf());
  EXPECT_EQ(turn->LocalPosition(), glm::vec3(10, 20, 0));
  Wait(0.4f);
  tap(State::ScreenResponseType::TurnOpponent, {-30, 5, 0});
  Wait(0.5f);
  EXPECT_TRUE(turn->ActiveSelf()) << "0.9 s after the first tap, 0.5 s after the second";
  // Now 0.7 s after the second tap, past the 0.6 s limit, which shows that the second tap
  // restarted the time.
  Wait(0.2f);
  EXPECT_FALSE(turn->ActiveSelf());

  tap(State::ScreenResponseType::WaitNetResponse, {0, 0, 0});
  EXPECT_TRUE(wait->ActiveSelf());
  tap(State::ScreenResponseType::TurnOpponent, {0, 0, 0});
  EXPECT_TRUE(turn->ActiveSelf());
  EXPECT_FALSE(wait->ActiveSelf()) << "a new hint replaces the other at once";
  Wait(0.7f);
  // Both hints have already timed out here, so this checks that the game's end does not bring one
  // up. The position is still the (0, 0, 0) of the last turn hint, not (5, 5, 0).
  tap(State::ScreenResponseType::GameOver, {5, 5, 0});
  EXPECT_FALSE(turn->ActiveSelf() || wait->ActiveSelf()) << "the end has no hint";
  EXPECT_EQ(turn->LocalPosition(), glm::vec3(0)) << "nor moves one";
}

TEST(RoundTurnCountTest, TheRoundIsTheLowerCountThenOneMorePerShootOffPair) {
  struct Case {
    int p1, p2, extra, n;
  };
  // Without extra shots the lower count wins, so 2 and 3 give 2. The rows with extra shots equal 5
  // plus half the extra count rounded up: 3 gives 5 + 2 = 7, and 4 also gives 7 although the
  // players' counts have grown to 6 and 7.
  for (const Case& c : std::vector<Case>{
           {2, 3, 0, 2}, {5, 5, 0, 5}, {5, 5, 1, 6}, {5, 5, 2, 6}, {5, 5, 3, 7}, {6, 7, 4, 7}}) {
    SCOPED_TRACE(::testing::Message() << c.p1 << " " << c.p2 << " " << c.extra);
    EXPECT_EQ(RoundTurn::RoundNumber(c.p1, c.p2, c.extra), c.n);
  }
  EXPECT_EQ(RoundTurn::RoundText(3), "3  (3/5)");
  // The round may pass the 5 in the text; it is neither capped nor is the 5 raised.
  EXPECT_EQ(RoundTurn::RoundText(7), "7  (7/5)");
}

TEST_F(HudMatchWidgetsTest, TheTurnBannerSlidesInOnceAndLeavesToTheRight) {
  Node* node = NewNode("RoundTurn");
  NewNode("BGLight 1", node);
  NewNode("BGLight 2", node);
  Node* turn = NewNode("Turn", node);
  UISprite* yours = NewNode("Your Turn", turn)->AddComponent<UISprite>();
  UISprite* rivals = NewNode("Rival Turn", turn)->AddComponent<UISprite>();
  UILabel* round = NewNode("RoundLabel", NewNode("Round", node))->AddComponent<UILabel>();
  RoundTurn* banner = node->AddComponent<RoundTurn>();
  banner->Init();
  // Init parks the banner to the left at -720, from where it slides in.
  EXPECT_EQ(node->LocalPosition(), glm::vec3(-720, 0, 0));

  // Five rounds each and three extra shots make round 7, and turn 1 picks the rival's caption in
  // this setup.
  const wire::CCRoomStatus room =
      wire::CCRoomStatus::CreateBuilder()
          .SetTurn(1)
          .SetP1Data(wire::CCRoomUserData::CreateBuilder().SetRoundCnt(5))
          .SetP2Data(wire::CCRoomUserData::CreateBuilder().SetRoundCnt(5))
          .SetExtraGameCnt(3)
          .Build();
  banner->SetInfo(room);
  EXPECT_FALSE(yours->GetNode().ActiveSelf());
  EXPECT_TRUE(rivals->GetNode().ActiveSelf());
  EXPECT_EQ(round->Text(), "7  (7/5)");

  banner->ShowRoundTurn();
  EXPECT_TRUE(banner->IsShowing());
  // Half a second is enough for the slide to end at the centre and for the caption, which starts
  // later, to have begun growing.
  Wait(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 0, 0.01f);
  EXPECT_GT(turn->LocalScale().x, 0) << "the caption grows in after 0.36 s";
  banner->ShowRoundTurn();  // dropped while showing
  // Two seconds after the start the banner no longer counts as showing, but its slide out may
  // still be running, so the end position is checked only after another half second.
  Wait(1.5f);
  EXPECT_FALSE(banner->IsShowing());
  Wait(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 760, 0.01f);
  EXPECT_FLOAT_EQ(turn->LocalScale().x, 1);
}

TEST_F(HudMatchWidgetsTest, TheFinishBannerIsInThePlayersLanguageAndHandsOverOnce) {
  LanguageUtil::ChangeLanguage(LanguageType::Chinese);
  Node* node = NewNode("MatchFinish");
  UILabel* info = NewNode("Info", node)->AddComponent<UILabel>();
  // The label starts with the English text, so the Chinese one below can only come from Init.
  info->SetText("Finished");
  MatchFinish* banner = node->AddComponent<MatchFinish>();
  banner->Init();
  EXPECT_EQ(info->Text(), "已完成");

  struct Listener : Object {
    void OnHide() { ++hides; }
    int hides = 0;
  } listener, dropped;
  // The type is spelled out because it cannot be deduced from a null pointer. A null listener is
  // refused with false.
  EXPECT_FALSE(banner->Do_OnHideUI<Listener>(nullptr, &Listener::OnHide, true));
  EXPECT_TRUE(banner->Do_OnHideUI(&listener, &Listener::OnHide, true));
  EXPECT_TRUE(banner->Do_OnHideUI(&dropped, &Listener::OnHide, true));
  // The last argument adds with true and removes with false, so this listener is gone again before
  // the banner is shown and must hear nothing.
  EXPECT_TRUE(banner->Do_OnHideUI(&dropped, &Listener::OnHide, false));
  banner->ShowUI();
  EXPECT_TRUE(banner->IsShowing());
  Wait(0.5f);
  EXPECT_EQ(info->Width(), 150);
  // At 0.9 s the banner has handed over to its listener; that its label has closed to width 0 is
  // checked half a second later.
  Wait(0.4f);
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_EQ(listener.hides, 1);
  EXPECT_EQ(dropped.hides, 0);
  Wait(0.5f);
  EXPECT_EQ(info->Width(), 0);
  EXPECT_FALSE(info->GetNode().ActiveSelf()) << "closed, nothing of it stays";
  LanguageUtil::ChangeLanguage(LanguageType::English);
  // The label takes the new language even while its node is inactive.
  EXPECT_EQ(info->Text(), "Finished");
}

}  // namespace
}  // namespace brisvane
