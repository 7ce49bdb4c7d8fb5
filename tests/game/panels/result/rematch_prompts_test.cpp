// The prompts around a match's end: the rematch offer and its refusal notice, and the two prompts
// of the online road, on the game's own templates with the panel manager's backdrop.
#include <gmock/gmock.h>

#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/recording_net_mgr.h"
#include "game/panels/reconnect/ui_reconnect.h"
#include "game/panels/result/ui_rematch.h"
#include "game/ui/ui_fixture.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using Rematch = State::RematchState;

constexpr int32_t kArena = 7001;  // its fee is 100 coins

class RematchPromptsTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                          "content");
    LoadFileUtil::Offline_LoadFiles();
    state().SetArenaId(kArena);
    state().SetCurRematchState(Rematch::RematchNone);
    SetCoins(100);
  }
  static GameStateMgr& state() { return GameData::Instance().GameStateManager(); }
  static InteractData& interact() { return GameData::Instance().InteractData(); }
  static void SetCoins(int64_t coins) {
    GameData::Instance().PlayerData().BaseItem().m_Coin = coins;
  }
  // An offer valid for `ms` more.
  static void Offer(int64_t ms) {
    interact().SetRematchEndTime(TimeUtil::CurrentTimeMills_Server() + ms);
  }
  template <class T>
  T* Open(UIPanelType type, UIPanelMode mode = UIPanelMode::SubPanel_Cache) {
    mgr->EnablePanel(type, mode);
    Frames(1);
    Node* node = mgr->GetPanelObj(type);
    return node != nullptr ? node->GetComponent<T>().Get() : nullptr;
  }
  bool Showing(UIPanelType type) { return mgr->IsShowing(type); }
  void TapBeside() {
    Touch(TouchPhase::Began, {0, -600});
    Touch(TouchPhase::Ended, {0, -600});
    Settle();
  }

  RecordingNetMgr& net = RecordingNetMgr::Install();
};

// Agreeing needs coins for the fee; equal coins are enough.
TEST_F(RematchPromptsTest, AgreeIsOfferedWhenTheCoinsCoverTheFeeEqualCoinsToo) {
  struct Case {
    int64_t coins;
    bool agree;
  };
  for (const Case& c : {Case{99, false}, Case{100, true}, Case{101, true}}) {
    SetCoins(c.coins);
    Offer(11000);
    UIRematch* prompt = Open<UIRematch>(UIPanelType::UIRematch);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->BtnAgree->GetComponent<UIButton>()->IsEnabled(), c.agree) << c.coins;
    prompt->OnRejectBtnClick();
    Settle();
    state().SetCurRematchState(Rematch::RematchNone);
  }
}

TEST_F(RematchPromptsTest, AgreeingSendsOneAgreementAndClosesThePrompt) {
  Offer(10500);
  UIRematch* prompt = Open<UIRematch>(UIPanelType::UIRematch);
  ASSERT_NE(prompt, nullptr);
  Frames(2);
  EXPECT_EQ(prompt->labRematchRemainTime->Text(), "10s");
  prompt->OnAgreeBtnClick();
  prompt->OnAgreeBtnClick();
  Settle();
  EXPECT_THAT(net.rematch, ElementsAre(Rematch::RematchAgree));
  EXPECT_EQ(state().CurRematchState(), Rematch::RematchAgree);
  EXPECT_FALSE(Showing(UIPanelType::UIRematch));
}

// The prompt refuses once, by itself, when the offer has run out or the rematch was decided
// elsewhere; neither the back key nor a tap beside the card answers it.
TEST_F(RematchPromptsTest, ThePromptRefusesOnceWhenTheOfferEndsOrIsDecidedElsewhere) {
  Offer(-1);
  ASSERT_NE(Open<UIRematch>(UIPanelType::UIRematch), nullptr);
  Settle();
  EXPECT_THAT(net.rematch, ElementsAre(Rematch::RematchReject));
  EXPECT_EQ(state().CurRematchState(), Rematch::RematchReject);
  EXPECT_EQ(state().OppoRematchState(), Rematch::RematchNone);
  EXPECT_FALSE(Showing(UIPanelType::UIRematch));

  net.rematch.clear();
  state().SetCurRematchState(Rematch::RematchNone);
  Offer(11000);
  ASSERT_NE(Open<UIRematch>(UIPanelType::UIRematch), nullptr);
  PressBack();
  TapBeside();
  EXPECT_TRUE(Showing(UIPanelType::UIRematch));
  EXPECT_TRUE(net.rematch.empty());
  state().SetCurRematchState(Rematch::RematchReject);
  Settle();
  EXPECT_THAT(net.rematch, ElementsAre(Rematch::RematchReject));
  EXPECT_FALSE(Showing(UIPanelType::UIRematch));
}

TEST_F(RematchPromptsTest, TheRefusalNoticeEndsTheRematchByOkOrByTheBackKey) {
  for (bool byBack : {false, true}) {
    state().SetCurRematchState(Rematch::RematchAgree);
    UIRematchReject* notice =
        Open<UIRematchReject>(UIPanelType::UIRematchReject, UIPanelMode::SubPanel_NoCache);
    ASSERT_NE(notice, nullptr);
    Settle();
    if (byBack)
      PressBack();
    else
      notice->Close();
    Settle();
    EXPECT_FALSE(Showing(UIPanelType::UIRematchReject)) << byBack;
    EXPECT_EQ(state().CurRematchState(), Rematch::RematchReject) << byBack;
  }
}

// Two taps on Yes while the request is out send one request; the time-out lets Yes try again.
TEST_F(RematchPromptsTest, RecoverYesIsSentOnceWhileItsRequestIsOut) {
  UIRecover* prompt = Open<UIRecover>(UIPanelType::UIRecover);
  ASSERT_NE(prompt, nullptr);
  Settle();
  PressBack();
  TapBeside();
  EXPECT_TRUE(Showing(UIPanelType::UIRecover));
  prompt->OnYesBtnClick();
  prompt->OnYesBtnClick();
  EXPECT_EQ(net.recover, 1);
  EXPECT_TRUE(interact().IsClickOk_UIRecover());
  EXPECT_TRUE(Showing(UIPanelType::UIRecover));
  UIRecover::RequestEnded();
  prompt->OnYesBtnClick();
  EXPECT_EQ(net.recover, 2);
}

TEST_F(RematchPromptsTest, RecoverNoLeavesTheRoomAndClosesThePrompt) {
  state().SetCurRecoverState(State::RecoverState::Recovering);
  interact().SetIsClickOk_UIRecover(true);
  UIRecover* prompt = Open<UIRecover>(UIPanelType::UIRecover);
  ASSERT_NE(prompt, nullptr);
  Settle();
  prompt->OnNoBtnClick();
  Settle();
  EXPECT_EQ(net.leaveRoom, 1);
  EXPECT_EQ(net.matchCancel, 1);
  EXPECT_EQ(net.recover, 0);
  EXPECT_EQ(state().CurRecoverState(), State::RecoverState::None);
  EXPECT_FALSE(interact().IsClickOk_UIRecover());
  EXPECT_FALSE(Showing(UIPanelType::UIRecover));
}

}  // namespace
}  // namespace brisvane::testing
