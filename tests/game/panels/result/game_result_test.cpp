// The match result on its own template: what a result shows for each outcome, the rematch it
// offers for the coins the player has, the hint of a quit, and the two countdowns.
#include "game/panels/result/ui_game_result.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "game/battle/play/play_scene_data.h"
#include "game/config/language_util.h"
#include "game/model/managers/box_mgr.h"
#include "game/panels/result/match_end_fixture.h"
#include "game/wire/match.wire.h"

namespace brisvane::testing {
namespace {

using Outcome = State::GameResult;
using Reason = State::EuGameEndReason;
using Rematch = State::RematchState;

constexpr int32_t kCrate = 1002;  // a match crate of the table
const char* const kSelf = "p-1";

// Counts the crates the result reports won.
class CrateListener : public Object {
 public:
  void OnGet(int32_t id) { got.push_back(id); }
  std::vector<int32_t> got;
};

wire::CCRoomUserData Seat(const char* id, std::initializer_list<int32_t> scores, int32_t seat,
                          std::string_view name = "") {
  auto player = wire::CCRoomUserData::CreateBuilder();
  const std::string shown(name.empty() ? std::string_view(id) : name);
  player.SetBaseData(wire::CCBaseData::CreateBuilder().SetId(id).SetName(shown)).SetPosition(seat);
  for (int32_t score : scores) player.AddScoreList(score);
  return player.Build();
}

class GameResultTest : public MatchEndTest {
 protected:
  void SetUp() override {
    MatchEndTest::SetUp();
    state().SetGameMode(State::GameMode::Round);
    GameData::Instance().PlayerData().BaseItem().m_Id = kSelf;
    Mgr::BoxMgr::Instance().RegisterOnVsBoxGetListener(&crates, &CrateListener::OnGet);
  }
  void TearDown() override {
    Mgr::BoxMgr::Instance().UnRegisterOnVsBoxGetListener(&crates, &CrateListener::OnGet);
    MatchEndTest::TearDown();
  }
  static Rematch Mine() { return state().CurRematchState(); }

  // The match as the server ends it: the player (P1) on the left, 46 to 43.
  UIGameResult* Show(Outcome outcome, std::vector<wire::CCItem> rewards = {},
                     Reason reason = Reason::eu_normal, const char* quitter = "") {
    auto result = wire::CCGameResultStatus::CreateBuilder();
    result.SetState(static_cast<int32_t>(outcome))
        .SetReason(static_cast<int32_t>(reason))
        .SetAuthorId(quitter)
        .SetPlayerArenaTotalCup(1272)
        .SetPlayerArenaCurGainCup(outcome == Outcome::Win ? 32 : -16)
        .SetOpponArenaTotalCup(1294)
        .SetOpponArenaCurGainCup(outcome == Outcome::Win ? -16 : 9)
        .SetNextBoxQuaGe1WinTimes(3);
    for (const wire::CCItem& item : rewards) result.AddRewardItems(item);
    auto match = std::make_shared<PlaySceneData>();
    match->SetRoomStatus(wire::CCRoomStatus::CreateBuilder()
                             .SetP1Data(Seat(kSelf, {10, 9, 10, 8, 9}, 0, selfName))
                             .SetP2Data(Seat("p-2", {9, 9, 8, 10, 7}, 1, rivalName))
                             .Build());
    match->SetGameResult(result.Build());
    GameData::Instance().playSceneData = match;
    mgr->EnablePanel(UIPanelType::UIGameResult, UIPanelMode::Panel);
    Frames(2);
    Node* node = mgr->GetPanelObj(UIPanelType::UIGameResult);
    return node != nullptr ? node->GetComponent<UIGameResult>().Get() : nullptr;
  }
  static wire::CCItem Item(int32_t type, int32_t id, int64_t num) {
    return wire::CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build();
  }
  // Frames on the clocks the countdowns read.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      static_cast<FakeTimeSource&>(Time::Source()).Advance(kFrame);
      Frames(1);
    }
  }
  Node* Find(UIGameResult* result, std::string_view path) {
    return result->GetNode().Find(std::string(path)).Get();
  }
  bool Active(UIGameResult* result, std::string_view path) {
    Node* node = Find(result, path);
    return node != nullptr && node->ActiveInHierarchy();
  }
  std::string Text(UIGameResult* result, std::string_view path) {
    return Find(result, path)->GetComponent<UILabel>()->Text();
  }
  bool Usable(UIGameResult* result, std::string_view path) {
    return Find(result, path)->GetComponent<UIButton>()->IsEnabled();
  }

  CrateListener crates;
  std::string selfName, rivalName;  // each seat's id when empty
  static constexpr std::string_view kLeft = "Adapte_S/Container/PlayerLeft";
  static constexpr std::string_view kRight = "Adapte_S/Container/PlayerRight";
  static constexpr std::string_view kCell2 = "Adapte_S/Anchor_Bottom/BtnCell 2";
};

// Coins are the reward's number twice; a crate of the table is shown and reported, and a win
// without one says the slots are full. Items of other kinds are ignored.
TEST_F(GameResultTest, EachOutcomeShowsItsWinnerCupsCoinsAndCrate) {
  struct Case {
    Outcome outcome;
    std::vector<wire::CCItem> rewards;
    bool leftWins, rightWins;
    int64_t coins;
    bool crate, slotsFull;
    const char* selfChange;  // the local player's cup change, counting down to 0
    float selfStart;         // when it starts: after 0.8 s and the opponent's count
  };
  const std::vector<Case> cases = {
      {Outcome::Win,
       {Item(0, 0, 150), Item(100, kCrate, 1), Item(0, 1, 20)},
       true,
       false,
       300,
       true,
       false,
       "+32",
       1.8f},
      {Outcome::Win,
       {Item(0, 0, 150), Item(100, 999999, 1)},
       true,
       false,
       300,
       false,
       true,
       "+32",
       1.8f},
      {Outcome::Win, {Item(0, 0, 150)}, true, false, 300, false, true, "+32", 1.8f},
      {Outcome::Lose, {}, false, true, 0, false, false, "-16", 1.6f},
      {Outcome::Draw, {}, false, false, 0, false, false, "-16", 1.6f},
  };
  // Without an award the players and their glows move into the room it leaves; the first case
  // (a win) gives their places with an award under them.
  const std::string_view moved[] = {"Adapte_S/Container", "Adapte_H/Gradient"};
  std::vector<glm::vec3> withAward;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    crates.got.clear();
    UIGameResult* result = Show(c.outcome, c.rewards);
    ASSERT_NE(result, nullptr) << i;
    EXPECT_NE(result->lossOffset, glm::vec3(0));
    for (size_t m = 0; m < std::size(moved); ++m) {
      const glm::vec3 at = Find(result, moved[m])->LocalPosition();
      if (i == 0) withAward.push_back(at);
      EXPECT_EQ(at, withAward[m] + (c.outcome == Outcome::Win ? glm::vec3(0) : result->lossOffset))
          << i << " " << moved[m];
    }
    EXPECT_EQ(result->AwardCoinNum(), c.coins) << i;
    EXPECT_EQ(Active(result, std::string(kLeft) + "/Winner"), c.leftWins) << i;
    EXPECT_EQ(Active(result, std::string(kRight) + "/Winner"), c.rightWins) << i;
    EXPECT_EQ(result->ShowCrate(), c.crate) << i;
    EXPECT_EQ(crates.got, c.crate ? std::vector<int32_t>{kCrate} : std::vector<int32_t>{}) << i;
    EXPECT_EQ(Active(result, "Adapte_S/Container/Award/BoxFull"), c.slotsFull) << i;
    // The opponent's cups count first, for 0.8 s below a change of 10 and 1 s from 10 on.
    Run(c.selfStart - 0.1f);
    UILabel* change =
        Find(result, std::string(kLeft) + "/CupChangeNum")->GetComponent<UILabel>().Get();
    EXPECT_EQ(change->Text(), "") << i;
    Run(0.1f + kFrame);
    ASSERT_FALSE(change->Text().empty()) << i;
    EXPECT_EQ(change->Text().front(), c.selfChange[0]) << i;
    // Red for a gain, green for a loss.
    EXPECT_EQ(change->GetColor(), c.outcome == Outcome::Win ? result->redColor : result->greenColor)
        << i;
    mgr->DisablePanel(UIPanelType::UIGameResult, false);
    Settle();
  }
}

// Equal coins still pay the fee: the rematch is offered. One coin less ends the rematch at once,
// leaves the room and leaves only an unlit new match.
// Names are what the players typed: a colour code in one is shown as text, never read.
TEST_F(GameResultTest, PlayersNamesShowTheirColourCodesAsText) {
  selfName = "[ff0000]Ann[-]";
  rivalName = "[b]Bo";
  UIGameResult* result = Show(Outcome::Win);
  ASSERT_NE(result, nullptr);
  auto shown = [&](std::string_view side) {
    Node* name = Find(result, fmt::format("{}/PlayerName", side));
    return name->GetComponent<UILabel>()->Layout().lines.at(0);
  };
  EXPECT_EQ(shown(kLeft), U"[ff0000]Ann[-]");
  EXPECT_EQ(shown(kRight), U"[b]Bo");
}

TEST_F(GameResultTest, EqualCoinsOfferTheRematchAndFewerLeaveTheRoom) {
  UIGameResult* result = Show(Outcome::Lose);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->GoldEnough());
  Run(5);
  EXPECT_EQ(Mine(), Rematch::RematchNone);
  EXPECT_TRUE(Active(result, std::string(kCell2) + "/BtnRematch"));
  EXPECT_EQ(net.leaveRoom, 0);
  mgr->DisablePanel(UIPanelType::UIGameResult, false);
  Settle();

  SetCoins(99);
  result = Show(Outcome::Lose);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->GoldEnough());
  EXPECT_EQ(Mine(), Rematch::RematchReject);
  EXPECT_EQ(net.leaveRoom, 1);
  Run(5);
  EXPECT_FALSE(Active(result, std::string(kCell2) + "/BtnRematch"));
  EXPECT_TRUE(Active(result, std::string(kCell2) + "/BtnNewMatch"));
  EXPECT_FALSE(Usable(result, std::string(kCell2) + "/BtnNewMatch"));
  EXPECT_TRUE(Active(result, std::string(kCell2) + "/GoldNotEnough"));
}

TEST_F(GameResultTest, AnOpponentWhoQuitIsSaidToHaveSurrenderedAndNoRematchIsOffered) {
  UIGameResult* result = Show(Outcome::Win, {Item(0, 0, 150)}, Reason::eu_quit_game_p1, "p-2");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->EndReason(), Reason::eu_quit_game_p2);
  EXPECT_EQ(Mine(), Rematch::RematchReject);
  // The hint comes when both counts are over: 0.8 s, then 1 s each.
  Run(2.9f);
  EXPECT_TRUE(Active(result, std::string(kRight) + "/HintInfo"));
  EXPECT_FALSE(Active(result, std::string(kLeft) + "/HintInfo"));
  EXPECT_EQ(Text(result, std::string(kRight) + "/HintInfo/Info"),
            LanguageUtil::GetValue("Info_PlayGame_Your_Oppo_Has_Surrendered"));
  Run(2.5f);
  EXPECT_FALSE(Active(result, std::string(kRight) + "/HintInfo"));
  EXPECT_TRUE(Active(result, std::string(kCell2) + "/BtnNewMatch"));
}

// The offer runs 11 s from its start; the wait for the opponent's answer 6 s from the tap, with
// leave and rematch unlit meanwhile. Either ends with no rematch.
TEST_F(GameResultTest, TheOfferAndTheWaitForAnAnswerEachRunOutIntoNoRematch) {
  UIGameResult* result = Show(Outcome::Lose);
  ASSERT_NE(result, nullptr);
  // The buttons come at 1.4 s after a loss, the offer 2 s later.
  Run(3.5f);
  EXPECT_EQ(Text(result, std::string(kCell2) + "/RematchRemainTime"), "10s");
  Run(11.2f);
  EXPECT_EQ(Mine(), Rematch::RematchReject);
  EXPECT_TRUE(Active(result, std::string(kCell2) + "/BtnNewMatch"));
  mgr->DisablePanel(UIPanelType::UIGameResult, false);
  Settle();

  GameData::Instance().GameStateManager().SetCurRematchState(Rematch::RematchNone);
  result = Show(Outcome::Lose);
  ASSERT_NE(result, nullptr);
  Run(4);
  result->OnRematchBtnClick();
  EXPECT_THAT(net.rematch, ::testing::ElementsAre(Rematch::RematchAgree));
  Run(1);
  EXPECT_EQ(Text(result, std::string(kCell2) + "/WaitRematch/RemainTime"), "5s");
  EXPECT_FALSE(Usable(result, "Adapte_S/Anchor_Bottom/BtnCell 1/BtnLeave"));
  EXPECT_FALSE(Usable(result, std::string(kCell2) + "/BtnRematch"));
  Run(5.2f);
  EXPECT_EQ(Mine(), Rematch::RematchReject);
  EXPECT_TRUE(Usable(result, "Adapte_S/Anchor_Bottom/BtnCell 1/BtnLeave"));
}

}  // namespace
}  // namespace brisvane::testing
