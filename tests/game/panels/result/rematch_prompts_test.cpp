// The prompts around a match's end: the rematch offer and its refusal notice, and the two prompts
// of the online road, on the game's own templates with the panel manager's backdrop.
#include <gmock/gmock.h>

#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/panels/reconnect/ui_reconnect.h"
#include "game/panels/result/match_end_fixture.h"
#include "game/panels/result/ui_rematch.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using Rematch = State::RematchState;

class RematchPromptsTest : public MatchEndTest {
 protected:
  static InteractData& interact() { return GameData::Instance().InteractData(); }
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

// YES on the reconnect prompt closes it and shows the connecting panel; the back key and a tap
// beside it answer nothing.
TEST_F(RematchPromptsTest, ReconnectYesClosesThePromptAndShowsTheConnecting) {
  UIReconnect* prompt = Open<UIReconnect>(UIPanelType::UIReconnect, UIPanelMode::Panel);
  ASSERT_NE(prompt, nullptr);
  Settle();
  PressBack();
  TapBeside();
  EXPECT_TRUE(Showing(UIPanelType::UIReconnect));
  prompt->OnYesBtnClick();
  Settle();
  EXPECT_FALSE(Showing(UIPanelType::UIReconnect));
  EXPECT_TRUE(Showing(UIPanelType::UIConnecting));
}

}  // namespace
}  // namespace brisvane::testing
