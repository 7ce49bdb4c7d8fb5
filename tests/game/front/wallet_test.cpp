#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/front/front_fixture.h"
#include "game/front/wallet/uui_cash_and_gems.h"
#include "game/front/wallet/uui_more_coins_and_cash.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

using testing::FrontTest;
using Gift = UUIMoreCoinsAndCash;

TEST(GiftClock, TheGiftIsReadyStrictlyAfterItsIntervalAndCountsDownInWholeSeconds) {
  constexpr uint64_t kMs = 10000;  // ticks
  EXPECT_EQ(Gift::ElapsedMs(5000 * kMs, 2000 * kMs), 3000u);
  EXPECT_FALSE(Gift::IsReady(1800000, 1800000));
  EXPECT_TRUE(Gift::IsReady(1800001, 1800000));
  // A clock set back before the last gift wraps round to a very long wait: ready.
  EXPECT_TRUE(Gift::IsReady(Gift::ElapsedMs(1000 * kMs, 2000 * kMs), 1800000));

  struct Case {
    float left;
    std::string text;
  };
  const std::vector<Case> cases = {
      {1800, "30 : 00"},  {119.6f, "01 : 59"}, {120, "02 : 00"},
      {59.4f, "00 : 59"}, {60.99f, "01 : 00"}, {0.5f, "00 : 00"},
      {-3, "00 : 00"},    {3700, "01 : 40"},  // an hour or more shows the minutes within the hour
  };
  for (const Case& c : cases) EXPECT_EQ(Gift::CountdownText(c.left), c.text) << c.left;
}

// A watched video draws the gift and starts the interval at once; the gift is credited once,
// and the popup offers the next one only when the interval is over.
TEST_F(FrontTest, TheGiftIsWatchedClaimedOnceAndOfferedAgainAfterItsInterval) {
  OpenMenu();
  Gift::PopupThis();
  Frames(2);
  Ref<Gift> gift = Gift::Instance;
  ASSERT_TRUE(gift);
  EXPECT_TRUE(gift->isCurrentActive);
  EXPECT_TRUE(gift->RewardAvailable);  // never watched
  EXPECT_TRUE(gift->BtnContainer->ActiveSelf());
  EXPECT_FALSE(gift->BtnClose->ActiveSelf());
  EXPECT_LT(gift->TimeInterval, 3600000);
  const float interval = gift->TimeInterval;

  handler->rewardType = VideoRewardHandler::RewardType::CashCoin;
  ads->RewardedVideoAdRewardedEvent();
  EXPECT_EQ(Store::GetText(Gift::kLastRewardKey), std::to_string(Time::LocalTicks()));
  EXPECT_FALSE(gift->BtnContainer->ActiveSelf());
  EXPECT_TRUE(gift->TextContainer->ActiveSelf());
  EXPECT_GE(gift->RandomCash, 100);
  EXPECT_LT(gift->RandomCash, 300);
  EXPECT_GE(gift->RandomCoin, 10);
  EXPECT_LT(gift->RandomCoin, 40);

  const int64_t coins = Coins(), gems = Gems();
  gift->OnClaimClick();
  gift->OnClaimClick();
  EXPECT_EQ(Coins(), coins + gift->RandomCash);
  EXPECT_EQ(Gems(), gems + gift->RandomCoin);
  EXPECT_EQ(UUICashAndGems::Instance->TextCash->Text(), std::to_string(Coins()));
  Frames(3 * 30);
  EXPECT_FALSE(UIMgr::Instance()->IsShowing(UIPanelType::UUIMoreCoinsAndCash));
  EXPECT_FALSE(gift);  // closed for good

  // Opened again, it counts down from the stored time until the interval is over.
  Advance(interval / 1000 - 1);
  Gift::PopupThis();
  Frames(2);
  gift = Gift::Instance;
  ASSERT_TRUE(gift);
  EXPECT_FALSE(gift->BtnContainer->ActiveSelf());
  EXPECT_TRUE(gift->TextContainer->ActiveSelf());
  EXPECT_TRUE(gift->BtnClose->ActiveSelf());
  Advance(1.5);
  Frames(1);
  EXPECT_TRUE(gift->BtnContainer->ActiveSelf());
  // Once in, the back key puts it away through the panel manager, and the menu does not ask
  // to quit.
  Frames(30);
  Input::QueueKey(Key::Back, true);
  Frames(1);
  Input::QueueKey(Key::Back, false);
  Frames(30);
  EXPECT_FALSE(gift);
  EXPECT_FALSE(UIMgr::Instance()->IsShowing(UIPanelType::UIExitPrompt));
}

TEST_F(FrontTest, AStoredLastRewardThatIsNoNumberCountsAsNeverWatched) {
  Store::SetText(Gift::kLastRewardKey, "yesterday");
  OpenMenu();
  Gift::PopupThis();
  Frames(2);
  ASSERT_TRUE(Gift::Instance);
  EXPECT_EQ(Gift::Instance->LastReward, 0u);
  EXPECT_TRUE(Gift::Instance->BtnContainer->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// The top bar takes a deduction from the balances at once and only animates its labels.
TEST_F(FrontTest, ADeductionIsTakenAtOnceAndTheGemsOnlyWhenThereAreAny) {
  OpenMenu();
  SetBalances(1000, 50);
  UUICashAndGems* bar = UUICashAndGems::Instance.Get();
  bar->DeductCashandGems(300, 0);
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(Gems(), 50);
  bar->DeductCashandGems(0, 20);
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(Gems(), 30);
  Frames(30);
  EXPECT_EQ(bar->TextCash->Text(), "700");
  EXPECT_EQ(bar->TextCoin->Text(), "30");
  EXPECT_EQ(bar->TextCash->GetNode().LocalScale(), glm::vec3(1));
}

// The free-gift hint points at the plus button, so it does not rise under a dialog: it waits for
// the menu to be clear, and goes as soon as a dialog opens over it.
TEST_F(FrontTest, TheGiftHintWaitsForTheMenuToBeClearAndGoesWhenADialogOpens) {
  Scenes::Load("MainUI");
  Frames(30);
  UIMgr* mgr = UIMgr::Instance();
  ASSERT_NE(mgr, nullptr);
  Node& hint = *UUICashAndGems::Instance->MsgClickToMore;
  mgr->OpenDialog(UIPanelType::UUISetting);
  Frames(6 * 30);  // past the hint's first five seconds
  EXPECT_FLOAT_EQ(hint.LocalScale().x, 0);
  mgr->DisablePanel(UIPanelType::UUISetting, false);
  Frames(30);
  ASSERT_TRUE(mgr->IsSubPanelEmtpy());
  EXPECT_FLOAT_EQ(hint.LocalScale().x, 1);
  mgr->OpenDialog(UIPanelType::UUISetting);
  Frames(15);
  EXPECT_FLOAT_EQ(hint.LocalScale().x, 0);
}

}  // namespace
}  // namespace brisvane
