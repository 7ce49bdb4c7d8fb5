// The currency bar and the shortage dialog in the lobby, offline: what the dialog says and where
// it sends the player, the reason it carries to the store, and the bar's counters.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/model/player_data.h"
#include "game/panels/store/store_fixture.h"
#include "game/panels/store/ui_cash_and_gem.h"

namespace brisvane::testing {
namespace {

using State::ConsumeResult;
using State::PayReasone;

TEST_F(StoreTest, ACoinPackShortOfGemsKeepsTheReasonOfThePurchaseThatSentThePlayerThere) {
  struct Case {
    PayReasone first, then, kept;
  };
  for (const Case& c : {
           Case{PayReasone::pay_reason_buy_coin_upgrade, PayReasone::pay_reason_buy_coin_none,
                PayReasone::pay_reason_buy_coin_upgrade},
           Case{PayReasone::pay_reason_buy_coin_match, PayReasone::pay_reason_buy_coin_none,
                PayReasone::pay_reason_buy_coin_match},
           Case{PayReasone::pay_reason_buy_coin_specialoffer, PayReasone::pay_reason_buy_coin_none,
                PayReasone::pay_reason_buy_coin_specialoffer},
           Case{PayReasone::pay_reason_buy_bullet, PayReasone::pay_reason_buy_coin_none,
                PayReasone::pay_reason_buy_coin_none},
           Case{PayReasone::pay_reason_none, PayReasone::pay_reason_buy_coin_none,
                PayReasone::pay_reason_buy_coin_none},
           // Any other reason replaces the one kept.
           Case{PayReasone::pay_reason_buy_coin_upgrade, PayReasone::pay_reason_buy_bullet,
                PayReasone::pay_reason_buy_bullet},
       }) {
    UICurrencyNotEnough::SetInfo(ConsumeResult::ShortageGold, c.first);
    UICurrencyNotEnough::SetInfo(ConsumeResult::ShortageDiamond, c.then);
    EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, ConsumeResult::ShortageDiamond);
    EXPECT_EQ(UICurrencyNotEnough::PurchaseDiamond_PayReasone, c.kept)
        << EnumName(c.first) << " then " << EnumName(c.then);
  }
}

TEST_F(StoreTest, TheShortageDialogNamesWhatIsMissingAndItsStoreButtonPicksThosePacks) {
  OpenLobby();
  struct Case {
    ConsumeResult result;
    const char *title, *message;
    UIStore::ItemUIType section;
  };
  for (const Case& c : {
           Case{ConsumeResult::ShortageGold, "NOT ENOUGH COINS",
                "Not enough coins. Get more in the store?", UIStore::ItemUIType::Gold},
           Case{ConsumeResult::ShortageDiamond, "NOT ENOUGH GEMS",
                "Not enough gems. Get more in the store?", UIStore::ItemUIType::Coin},
           // Any other result keeps the template's texts and chooses no section.
           Case{ConsumeResult::Error, "STORE", "Get more coins and gems in the store.",
                UIStore::ItemUIType::Daily},
       }) {
    UIStore::current_ItemUIType = UIStore::ItemUIType::Daily;
    // Short of coins for an upgrade first, then of gems for a coin pack: the upgrade is the reason.
    UICurrencyNotEnough::SetInfo(c.result, PayReasone::pay_reason_buy_coin_upgrade);
    OpenDialog(c.result, PayReasone::pay_reason_buy_coin_none);
    UICurrencyNotEnough* dialog = Shown<UICurrencyNotEnough>();
    ASSERT_NE(dialog, nullptr) << EnumName(c.result);
    EXPECT_EQ(Text(*dialog, "Adapte_S/Container/Title Anchor/biaotikuang/wenzi"), c.title);
    EXPECT_EQ(Text(*dialog, "Adapte_S/Container/Message"), c.message);
    dialog->OnClickStore();
    Frames(20);
    EXPECT_FALSE(Open(UIPanelType::UICurrencyNotEnough)) << EnumName(c.result);
    // The dialog opens no store: it remembers the section for the store's next opening.
    EXPECT_FALSE(Open(UIPanelType::UIStore));
    EXPECT_EQ(UIStore::current_ItemUIType, c.section) << EnumName(c.result);
    EXPECT_EQ(Mgr::StoreMgr::Instance().GetPurchaseDiamondPayReasone(),
              PayReasone::pay_reason_buy_coin_upgrade);
  }
  // The cross closes it and chooses nothing.
  OpenDialog(ConsumeResult::ShortageGold, PayReasone::pay_reason_none);
  Shown<UICurrencyNotEnough>()->OnClickCross();
  Frames(20);
  EXPECT_FALSE(Open(UIPanelType::UICurrencyNotEnough));
  EXPECT_EQ(UIStore::current_ItemUIType, UIStore::ItemUIType::Daily);
}

TEST_F(StoreTest, ResettingTheStoresPayReasonResetsTheDialogsToNoShortage) {
  UICurrencyNotEnough::SetInfo(ConsumeResult::ShortageGold, PayReasone::pay_reason_buy_coin_match);
  Mgr::StoreMgr::Instance().SetPurchaseDiamondPayReasone(PayReasone::pay_reason_buy_coin_match);
  Mgr::StoreMgr::Instance().ResetPurchaseDiamondPayReasone();
  EXPECT_EQ(Mgr::StoreMgr::Instance().GetPurchaseDiamondPayReasone(), PayReasone::pay_reason_none);
  EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, ConsumeResult::OK);
  EXPECT_EQ(UICurrencyNotEnough::PurchaseDiamond_PayReasone, PayReasone::pay_reason_none);
}

TEST_F(StoreTest, TheBarCountsToTheLatestBalancesAPauseAfterEachChange) {
  SetBalances(500, 10);
  OpenLobby();
  UICashAndGem* bar = Shown<UICashAndGem>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->coinLabel->Text(), "500");
  EXPECT_EQ(bar->cashLabel->Text(), "10");
  EXPECT_EQ(UICashAndGem::m_TCoinIcon(), bar->coinIcon.Get());
  EXPECT_EQ(UICashAndGem::m_TCashIcon(), bar->cashIcon.Get());
  // Two changes 0.3 s apart: each starts a count 0.8 s on, and both end at the latest balances.
  SetBalances(800, 10);
  bar->UpdateVal();
  Frames(9);
  SetBalances(1200, 40);
  bar->UpdateVal();
  Frames(12);  // 0.7 s after the first change
  EXPECT_EQ(bar->coinLabel->Text(), "500");
  Frames(60);
  EXPECT_EQ(bar->coinLabel->Text(), "1200");
  EXPECT_EQ(bar->cashLabel->Text(), "40");
}

TEST_F(StoreTest, WithNoStoreOpenAnAddButtonOnlyRemembersItsSection) {
  OpenLobby();
  UICashAndGem* bar = Shown<UICashAndGem>();
  ASSERT_NE(bar, nullptr);
  // Offline the add buttons lie under the mask.
  EXPECT_TRUE(bar->tOfflineMask->ActiveSelf());
  bar->OnClickAddCoin();
  EXPECT_EQ(UIStore::current_ItemUIType, UIStore::ItemUIType::Gold);
  bar->OnClickAddCash();
  EXPECT_EQ(UIStore::current_ItemUIType, UIStore::ItemUIType::Coin);
  Frames(10);
  EXPECT_FALSE(Open(UIPanelType::UIStore));
}

}  // namespace
}  // namespace brisvane::testing
