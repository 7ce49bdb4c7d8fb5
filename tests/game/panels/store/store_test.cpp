// The store in the lobby, offline: its sections in order and the jump to one, the currency packs'
// purchases and shortage, and the super sale's pages, countdown and layouts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/card_common.h"
#include "game/cards/card_store_bullet.h"
#include "game/cards/card_store_special_offer.h"
#include "game/cards/store/card_super_sale.h"
#include "game/cards/weapon/weapon_display_single.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/store_rows.h"
#include "game/frame/time/time_util.h"
#include "game/model/player_com_data.h"
#include "game/net/net_data.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/store/store_fixture.h"
#include "game/panels/store/ui_currency_purchase.h"
#include "game/panels/store/ui_store_sections.h"
#include "game/panels/store/ui_store_super_sale.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/page_helpers.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using State::ConsumeResult;
using State::PayReasone;
using Section = UIStore::ItemUIType;

// Reaches the store as a player does: the lobby opens, its menu opens the store, and taps or click
// handlers do the buying. Promotions come in through NetData before the lobby opens, or through
// InteractData just before the sale dialog is enabled. A purchase is read back from StoreMgr's
// BuyItem and a refusal from the statics of UICurrencyNotEnough, while UIStore's static section
// tells the store where to scroll. The frame counts, at thirty a second, give transitions time to
// finish.
class StoreScreenTest : public StoreTest {
 protected:
  // Needs an open lobby: front() on an empty list is undefined, so OpenLobby comes before
  // OpenStore and LeaveStore.
  static UIMainMenu& Menu() { return *Scenes::FindObjectsOfType<UIMainMenu>().front(); }
  UIStore* OpenStore() {
    Menu().OnStoreBtnClick();
    Frames(40);
    return Shown<UIStore>();
  }
  void LeaveStore() {
    Menu().OnOfflineBtnClick();
    Frames(40);
  }
  // Promotions as the promotion list's answer, ending that many ms from now.
  static void Promote(std::initializer_list<std::pair<int32_t, int64_t>> packs) {
    std::vector<wire::CCPromotionItem> items;
    const int64_t now = TimeUtil::CurrentTimeMills_Server();
    // The type follows from the id, with the highest range tested first: 3201 becomes 152, 3101
    // becomes 151 and 3001 becomes 150.
    for (auto [id, endsIn] : packs)
      items.push_back(wire::CCPromotionItem::CreateBuilder()
                          .SetType(id >= 3200   ? 152
                                   : id >= 3100 ? 151
                                                : 150)
                          .SetId(id)
                          .SetStartTime(now)
                          .SetEndTime(now + endsIn)
                          .SetClientShowCnt(1)
                          .Build());
    GameData::Instance().NetData().UpdatePromotion(items, false);
  }
  // The enum's value is the index into the store's panels, in the order the first test checks.
  // Section::Gold is the section of the coin packs, UICoinPurchase at index 5, and Section::Coin
  // that of the gem packs at index 4. T has to match the section, since the result is dereferenced
  // unchecked.
  template <class T>
  static T& SectionOf(UIStore& store, Section section) {
    return *store.panelBase_ItemStore[static_cast<size_t>(section)]->GetComponent<T>();
  }
  static void Tap(Node& button) { ButtonBase::Get(button)->OnClickBtn(&button); }
  static UserItem::PromotionItem Pack(int32_t type, int32_t id) {
    return UserItem::PromotionItem(type, id, 0, 0);
  }
  // The manager may still hold an earlier purchase, which is why a refused one is checked by its
  // id too and not by has_value alone.
  static const std::optional<UserItem::ComItem>& Bought() {
    return Mgr::StoreMgr::Instance().BuyItem();
  }
};

TEST_F(StoreScreenTest, TheSixSectionsStandInOrderAndAJumpIsForgottenAfterOneOpening) {
  OpenLobby();
  UIStore* store = OpenStore();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->panelBase_ItemStore.size(), 6u);
  EXPECT_NE(store->panelBase_ItemStore[0]->GetComponent<UIStoreDaily>(), nullptr);
  EXPECT_NE(store->panelBase_ItemStore[1]->GetComponent<UIStoreSuperSale>(), nullptr);
  EXPECT_NE(store->panelBase_ItemStore[2]->GetComponent<UIBattleFieldChest>(), nullptr);
  EXPECT_NE(store->panelBase_ItemStore[3]->GetComponent<UIStoreBullet>(), nullptr);
  EXPECT_NE(store->panelBase_ItemStore[4]->GetComponent<UICashPurchase>(), nullptr);
  EXPECT_NE(store->panelBase_ItemStore[5]->GetComponent<UICoinPurchase>(), nullptr);
  const float top = store->m_scrollViewShop->GetNode().LocalPosition().y;
  LeaveStore();

  struct Case {
    Section section;
    float margin;  // 0: the list's top
  };
  // Daily comes after Gold so that a list keeping its last scroll position would fail there.
  // Bullet expects the top as well: a request for that section does not move the list.
  for (const Case& c : {Case{Section::Bullet, 0}, Case{Section::Gold, 240}, Case{Section::Daily, 0},
                        Case{Section::Battle, 360}}) {
    UIStore::current_ItemUIType = c.section;
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The list places the section's parent row, so the position is worked out from that. With a
    // row at y -1000, a height of 301 and a margin of 240, the list stands at 1000 - (150 + 240) =
    // 610; the floor drops the half unit of an odd height.
    Node& row = *store->panelBase_ItemStore[static_cast<size_t>(c.section)]->GetNode().Parent();
    const float expected =
        c.margin == 0 ? top
                      : -row.LocalPosition().y -
                            (std::floor(row.GetComponent<UIWidget>()->Height() / 2.0f) + c.margin);
    EXPECT_NEAR(store->m_scrollViewShop->GetNode().LocalPosition().y, expected, 1)
        << EnumName(c.section);
    EXPECT_EQ(UIStore::current_ItemUIType, Section::Daily);
    LeaveStore();
  }
}

TEST_F(StoreScreenTest, TheBulletSectionShowsTheFirstPackOfEachBullet) {
  OpenLobby();
  UIStore* store = OpenStore();
  const auto& cards = SectionOf<UIStoreBullet>(*store, Section::Bullet).Cards();
  ASSERT_EQ(cards.size(), 6u);
  std::vector<int32_t> shown;
  // The ids are three apart, so a card bound to the pack after the first would show 6002 in place
  // of 6001. Comparing the whole list also fixes the order of the cards.
  for (const Ref<CardStoreBullet>& card : cards) shown.push_back(card->Shown()->m_Id);
  EXPECT_EQ(shown, (std::vector<int32_t>{6001, 6004, 6007, 6010, 6013, 6016}));
}

TEST_F(StoreScreenTest, ACoinPackBuysWithExactlyItsGemsAndOneGemShortOpensTheShortage) {
  OpenLobby();
  UIStore* store = OpenStore();
  UICoinPurchase& coins = SectionOf<UICoinPurchase>(*store, Section::Gold);
  ASSERT_EQ(coins.Cards().size(), 6u);
  Node& buy = *coins.Cards()[0]->GetNode().Find("btnBuy");  // pack 6101 costs 20 gems
  // SetBalances takes coins, then gems. At a price of 20, 19 gems have to be refused here and
  // exactly 20 have to pass further down, which pins both sides of the limit.
  SetBalances(0, 19);
  Tap(buy);
  Frames(20);
  EXPECT_FALSE(Bought().has_value() && Bought()->m_Id == 6101);
  EXPECT_TRUE(Open(UIPanelType::UICurrencyNotEnough));
  EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, ConsumeResult::ShortageDiamond);
  EXPECT_EQ(UICurrencyNotEnough::PurchaseDiamond_PayReasone, PayReasone::pay_reason_buy_coin_none);
  // The dialog's store button brings the gem packs into view on the open store.
  Shown<UICurrencyNotEnough>()->OnClickStore();
  Frames(60);
  Node& gems = *store->panelBase_ItemStore[4]->GetNode().Parent();
  EXPECT_NEAR(
      store->m_scrollViewShop->GetNode().LocalPosition().y,
      -gems.LocalPosition().y - (std::floor(gems.GetComponent<UIWidget>()->Height() / 2.0f) + 240),
      2);
  SetBalances(0, 20);
  Tap(buy);
  ASSERT_TRUE(Bought().has_value());
  EXPECT_EQ(Bought()->m_Type, 200);
  EXPECT_EQ(Bought()->m_Id, 6101);
  // Closing the store forgets why gems were bought.
  LeaveStore();
  EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, ConsumeResult::OK);
  EXPECT_EQ(Mgr::StoreMgr::Instance().GetPurchaseDiamondPayReasone(), PayReasone::pay_reason_none);
}

TEST_F(StoreScreenTest, TheSuperSaleCountsDownToItsEndAndAsksForPromotionsUnderASecond) {
  Promote({{3001, 999}});
  OpenLobby();
  UIStore* store = OpenStore();
  UIStoreSuperSale& sale = SectionOf<UIStoreSuperSale>(*store, Section::SuperSale);
  ASSERT_EQ(sale.Cards().size(), 1u);
  CardSuperSale& card = *sale.Cards()[0];
  EXPECT_EQ(card.Layout(), CardSuperSale::GiftPkgUIType::only_multiple_pm);
  EXPECT_EQ(card.labRemainingTime->Text(), "--:--:--");
  // Under a second the card asks for fresh promotions, and the section waits for them.
  EXPECT_TRUE(sale.Waiting());
  EXPECT_EQ(GameData::Instance().NetData().Event_CCPromotionStatus.Real_NetDataState(),
            NetDataState::RUNNING);
  struct Case {
    int64_t endsIn;
    const char* shown;
  };
  // 1000 ms still counts as a second and 999 does not, so the switch to dashes lies exactly at one
  // second. The middle case is 25 * 3600 + 61 = 90061 s, shown as 25:01:01: the hours run past 24
  // and there is no day part.
  for (const Case& c :
       {Case{1000, "00:00:01"}, Case{(25 * 3600 + 61) * 1000, "25:01:01"}, Case{999, "--:--:--"}}) {
    UserItem::PromotionItem promotion(150, 3001, 0, 0);
    promotion.m_EndTime = TimeUtil::CurrentTimeMills_Server() + c.endsIn;
    card.SetSuperSale(&promotion);
    Frames(1);
    EXPECT_EQ(card.labRemainingTime->Text(), c.shown) << c.endsIn;
  }
}

TEST_F(StoreScreenTest, APromotionsRowChoosesItsLayoutInTheDialogAndTheStoreAlwaysShowsItsOwn) {
  // An hour keeps the countdown from running out and asking for new promotions in the middle of
  // the test.
  Promote({{3201, 3600000}});
  OpenLobby();
  UIStore* store = OpenStore();
  CardSuperSale& inStore = *SectionOf<UIStoreSuperSale>(*store, Section::SuperSale).Cards()[0];
  EXPECT_EQ(inStore.Layout(), CardSuperSale::GiftPkgUIType::only_multiple_pm);
  EXPECT_FALSE(inStore.btnCross[1]->ActiveSelf());
  struct Case {
    int32_t type, id;
    CardSuperSale::GiftPkgUIType layout;
  };
  for (const Case& c : {Case{152, 3201, CardSuperSale::GiftPkgUIType::only_single},
                        Case{150, 3002, CardSuperSale::GiftPkgUIType::only_multiple_art},
                        Case{150, 3001, CardSuperSale::GiftPkgUIType::only_multiple_pm}}) {
    // InteractData takes ownership of the item, which has to be there before EnablePanel because
    // that call passes the dialog no promotion.
    GameData::Instance().InteractData().SetCurrent_PromotionItem(
        std::make_unique<UserItem::PromotionItem>(c.type, c.id, 0, 0));
    Mgr().EnablePanel(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
    Frames(30);
    UISuperSale* dialog = Shown<UISuperSale>();
    ASSERT_NE(dialog, nullptr) << c.id;
    CardSuperSale& card = *dialog->cardSuperSale;
    EXPECT_EQ(card.Layout(), c.layout) << c.id;
    // In the dialog the cross stays, and closes it.
    EXPECT_TRUE(card.btnCross[static_cast<size_t>(c.layout)]->ActiveSelf()) << c.id;
    card.OnClickCross();
    Frames(30);
    EXPECT_FALSE(Open(UIPanelType::UISuperSale)) << c.id;
  }
}

TEST_F(StoreScreenTest, APromotionAtACoinPriceBuysWithExactlyItsCoinsAndOneLessOpensTheShortage) {
  OpenLobby();
  GameData::Instance().InteractData().SetCurrent_PromotionItem(
      std::make_unique<UserItem::PromotionItem>(150, 3002, 0, 0));  // 800 coins, 1200 before
  Mgr().EnablePanel(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
  Frames(30);
  CardSuperSale& card = *Shown<UISuperSale>()->cardSuperSale;
  // Index 2 is the slot of pack 3002's layout, only_multiple_art. The two leading spaces are part
  // of the label's text.
  EXPECT_EQ(card.labCostMoneyNum[2]->Text(), "  800");
  EXPECT_EQ(card.labOriginCostMoneyNum[2]->Text(), "  1200");
  int raised = 0;
  // The dialog's own handler is kept and called from the wrapper, so the test counts the event
  // without cutting the dialog off from the result. The lambda captures locals by reference and is
  // valid only while the test body runs.
  auto dialogOnPurchase = card.onPurchase;
  card.onPurchase = [&](CardSuperSale* sold, ConsumeResult result) {
    ++raised;
    dialogOnPurchase(sold, result);
  };
  SetBalances(799, 0);
  card.OnClickPurchase();
  Frames(30);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(Bought().has_value() && Bought()->m_Id == 3002);
  EXPECT_TRUE(Open(UIPanelType::UICurrencyNotEnough));
  EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, ConsumeResult::ShortageGold);
  EXPECT_EQ(UICurrencyNotEnough::PurchaseDiamond_PayReasone, PayReasone::pay_reason_none);
  Mgr().DisablePanel(UIPanelType::UICurrencyNotEnough, false);
  Frames(30);

  GameData::Instance().InteractData().SetCurrent_PromotionItem(
      std::make_unique<UserItem::PromotionItem>(150, 3002, 0, 0));
  Mgr().EnablePanel(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
  Frames(30);
  SetBalances(800, 0);
  // The card is looked up again, since the reference above belongs to the earlier opening and the
  // panel is enabled without a cache.
  Shown<UISuperSale>()->cardSuperSale->OnClickPurchase();
  Frames(30);
  ASSERT_TRUE(Bought().has_value());
  EXPECT_EQ(Bought()->m_Type, 150);
  EXPECT_EQ(Bought()->m_Id, 3002);
  // A purchase that goes through closes the dialog.
  EXPECT_FALSE(Open(UIPanelType::UISuperSale));
}

TEST_F(StoreScreenTest, ARebindingFreesThePreviousStageAndShowsEveryRewardCellItFills) {
  Promote({{3004, 3600000}});  // one reward
  OpenLobby();
  UIStore* store = OpenStore();
  CardSuperSale& card = *SectionOf<UIStoreSuperSale>(*store, Section::SuperSale).Cards()[0];
  const auto& cells = card.RewardCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells[0]->GetNode().ActiveSelf());
  EXPECT_FALSE(cells[1]->GetNode().ActiveSelf());
  EXPECT_FALSE(cells[2]->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(card.gridCardCommon->LocalPosition().x, 0);
  const UserItem::PromotionItem three = Pack(150, 3001);
  // The single reward has just hidden the second and third cells, so this binding fails the test
  // if it fills them without showing them again.
  card.SetSuperSale(&three);
  for (const Ref<CardCommon>& cell : cells) EXPECT_TRUE(cell->GetNode().ActiveSelf());
  LeaveStore();

  // In the dialog: a gun's stage is lent, and the next binding gives it back.
  GameData::Instance().InteractData().SetCurrent_PromotionItem(
      std::make_unique<UserItem::PromotionItem>(152, 3201, 0, 0));
  Mgr().EnablePanel(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
  Frames(30);
  CardSuperSale& single = *Shown<UISuperSale>()->cardSuperSale;
  WeaponDisplaySingle* stage = single.Stage();
  ASSERT_NE(stage, nullptr);
  // m_IsValid tells whether the stage is free to lend: false while the card holds it, true after
  // the next binding. The stage outlives its use by the card, so the pointer can still be read
  // once Stage() has become null.
  EXPECT_FALSE(stage->m_IsValid);
  EXPECT_TRUE(single.targetTexture->GetNode().ActiveSelf());
  const UserItem::PromotionItem art = Pack(150, 3002);
  single.SetSuperSale(&art);
  EXPECT_TRUE(stage->m_IsValid);
  EXPECT_EQ(single.Stage(), nullptr);
}

TEST_F(StoreScreenTest, ASinglePromotionOfGoodsWithNoModelShowsNoPicture) {
  // A pack whose first reward is a crate, in the single layout.
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  // The row is copied because 3201 has to stay intact as the comparison case below. The cast
  // further down is needed because the manager hands out its tables as const.
  auto row = std::make_shared<GiftPkgCfgItem>(*(*tables.GiftPkgCfg())[3201]);
  row->m_Id = 3299;
  row->m_RewardsList = std::vector<ComItem>{ComItem(103, 1301, 1)};
  const_cast<GiftPkgCfg*>(tables.GiftPkgCfg())->Add(3299, row);
  OpenLobby();
  // 3201 runs first and shows its picture, so the second pass also catches a picture left over
  // from the first.
  for (int32_t id : {3201, 3299}) {
    GameData::Instance().InteractData().SetCurrent_PromotionItem(
        std::make_unique<UserItem::PromotionItem>(152, id, 0, 0));
    Mgr().EnablePanel(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
    Frames(30);
    CardSuperSale& card = *Shown<UISuperSale>()->cardSuperSale;
    EXPECT_EQ(card.Layout(), CardSuperSale::GiftPkgUIType::only_single);
    EXPECT_EQ(card.targetTexture->GetNode().ActiveSelf(), id == 3201) << id;
    card.OnClickCross();
    Frames(30);
  }
}

TEST_F(StoreScreenTest, TheFirstThreeStoreCardsTakeDistinctBackgroundsAndAFourthOneUnregistered) {
  std::vector<int>& registry = CardSuperSale::list_MultiplePmFloorSaleIndex();
  // The list is static and shared between cards, so it is emptied first; an index still registered
  // would leave fewer than three to draw.
  registry.clear();
  std::set<int> taken;
  for (int i = 0; i < 3; ++i) taken.insert(CardSuperSale::GetMultiplePmFloorSaleIndex(3));
  EXPECT_EQ(taken.size(), 3u);
  // The three draws have used up the indices 0, 1 and 2. A fourth finds none free, still has to
  // return one in range, and must leave the list at three entries.
  const int fourth = CardSuperSale::GetMultiplePmFloorSaleIndex(3);
  EXPECT_GE(fourth, 0);
  EXPECT_LT(fourth, 3);
  EXPECT_EQ(registry.size(), 3u);
}

TEST_F(StoreScreenTest, OffersThatArriveWhileTheStoreWaitsPopInAndTheLoadingMarkGoes) {
  OpenLobby();
  UIStore* store = OpenStore();
  UIStoreDaily& daily = SectionOf<UIStoreDaily>(*store, Section::Daily);
  EXPECT_TRUE(daily.tLoading->ActiveSelf());
  EXPECT_EQ(daily.labRemainSpecialOfferTime->Text(), "--:--:--");
  // The day's offers come as their refresh's answer, which refreshes every open screen.
  auto offer = [](int32_t id) {
    return wire::CCStoreSpecialOfferState::CreateBuilder()
        .SetItem(wire::CCItem::CreateBuilder().SetType(1).SetId(id).SetNum(5))
        .SetBuyCnt(0)
        .AddPrices(wire::CCItem::CreateBuilder().SetType(0).SetId(0).SetNum(450));
  };
  // The refresh lies 3723 s ahead, which is 3600 + 120 + 3 and so reads 01:02:03 below.
  const wire::CCStoreSpecialStatus status =
      wire::CCStoreSpecialStatus::CreateBuilder()
          .AddSpecialOfferStates(offer(6401))
          .AddSpecialOfferStates(offer(6402))
          .AddSpecialOfferStates(offer(6403))
          .SetRefreshTime(TimeUtil::CurrentTimeMills_Server() + 3723000)
          .Build();
  GameData::Instance().NetData().UpdateStoreSpecialStatus(&status, true);
  // The broadcast that follows reaches the section before its frame does.
  store->UpdateVal();
  // No frame runs between the refreshes, so this one meets a pop-in that has barely begun. It must
  // not upset it: the cards still have to end at full scale with the loading mark gone.
  daily.UpdateVal();
  Frames(30);
  EXPECT_FALSE(daily.tLoading->ActiveSelf());
  EXPECT_EQ(daily.labRemainSpecialOfferTime->Text(), "01:02:03");
  for (const Ref<CardStoreSpecialOffer>& card : daily.Cards()) {
    ASSERT_TRUE(card->Shown().has_value());
    EXPECT_NEAR(card->GetNode().Parent()->LocalScale().x, 1, 0.01);
  }
}

TEST_F(StoreScreenTest, BuyingTheLastPageSpringsTheListBackAPageAndThePageCountFollows) {
  Promote({{3001, 3600000}, {3003, 3600000}, {3101, 3600000}});
  OpenLobby();
  UIStore* store = OpenStore();
  UIStoreSuperSale& sale = SectionOf<UIStoreSuperSale>(*store, Section::SuperSale);
  ASSERT_EQ(sale.Cards().size(), 3u);
  for (int page = 0; page < 2; ++page) {
    sale.offerPageTurn->OnClickForward(nullptr);
    Frames(30);
  }
  EXPECT_EQ(sale.offerPageTurn->labOfferPage->Text(), "OFFER 3/3");
  // Taken on the third page. Turning forward moves the list left by 680 a page, so with the first
  // page at 0 this is -1360; springing back to the second page gives -680, which is x + 680.
  const float x = sale.scrollStoreSuperSale->GetNode().LocalPosition().x;
  // A dollar price goes to the billing; the server's answer confirms the purchase.
  sale.Cards()[2]->OnClickPurchase();
  Mgr::StoreMgr::Instance().Handle_BuyItemResponse(
      wire::CCBuyItemResponse::CreateBuilder().SetResult(0).Build());
  // The removal is spread over time. After 9 frames the card has left Cards() while the label
  // still reads 3/3; after 9 + 12 = 21 frames the label has followed. Refreshing both at once
  // would fail the first label check.
  Frames(9);  // 0.3 s: the page pops out
  EXPECT_EQ(sale.Cards().size(), 2u);
  EXPECT_EQ(sale.offerPageTurn->labOfferPage->Text(), "OFFER 3/3");
  Frames(12);  // 0.7 s: the page has gone and the page count has followed
  EXPECT_EQ(sale.offerPageTurn->labOfferPage->Text(), "OFFER 2/2");
  Frames(90);  // the list springs back one page
  EXPECT_NEAR(sale.scrollStoreSuperSale->GetNode().LocalPosition().x, x + 680, 2);
}

}  // namespace
}  // namespace brisvane::testing
