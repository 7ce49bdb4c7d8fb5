/*
 * Fills the coin, gem, crate and special offer cards from table rows and player offers, then
 * clicks them and checks the price shown, the result of the purchase and the item handed to
 * StoreMgr. Offers go into PlayerAssetData through the wire format and are found again by their
 * place in the list. The pop-over tests open the real panels, which learn what to show from
 * InteractData and a static mode, so both are set before the panel opens. GameData, StoreMgr and
 * UIMgr are singletons, so a test sets the balances, offers and last bought item it depends on.
 */
#include <gtest/gtest.h>

#include "game/cards/card_fixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/card_store_box.h"
#include "game/cards/card_store_pack.h"
#include "game/cards/card_store_special_offer.h"
#include "game/cards/weapon/card_weapon_popover.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/file_info.h"
#include "game/config/language_util.h"
#include "game/config/rows/store_rows.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/panels/arsenal/ui_bullet_panels.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/panels/menu/front_chooser.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using UserItem::StoreSpecialOfferItem;

// Offers 6401 (a coin gift), 6402 (a sight, 3 a day), 6403 (bullet 5040) of the offer table.
class StoreCardTest : public CardFixture {
 protected:
  // The price belongs to the player's offer and may differ from the table row's. The amount is the
  // number of goods given, and most cases leave it at 5 because they don't look at it.
  struct OfferSpec {
    int32_t id, bought;
    ComItem price;
    int64_t amount = 5;
  };
  // Type, id and number are carried over one to one. In these tests type 0 is a currency, with id
  // 0 for coins and id 1 for gems, and type 1 is a gun.
  static wire::CCItem Wire(const ComItem& item) {
    return wire::CCItem::CreateBuilder()
        .SetType(item.m_Type)
        .SetId(item.m_Id)
        .SetNum(item.m_Num)
        .Build();
  }
  // The player's offers, as the server sends them: each at its place in the list.
  static void Offers(std::initializer_list<OfferSpec> offers) {
    // Starts from an empty status, so a call describes the whole list and an offer left out is
    // gone. The position in the argument list is what At() takes and what the card later reports
    // as m_LocalId.
    auto status = wire::CCStoreSpecialStatus::CreateBuilder();
    for (const OfferSpec& o : offers)
      status.AddSpecialOfferStates(wire::CCStoreSpecialOfferState::CreateBuilder()
                                       .SetItem(Wire(ComItem(0, o.id, o.amount)))
                                       .SetBuyCnt(o.bought)
                                       .AddPrices(Wire(o.price))
                                       .Build());
    const auto built = status.Build();
    GameData::Instance().PlayerAssetData().UpdateStecialStatus(
        wire::CCStoreSpecialStatus::ParseFrom(wire::ByteView(built.ToByteArray())));
  }
  // The place must exist, since the result is dereferenced without a check. The tests call this
  // again after each Offers instead of keeping the reference, which points into the player's data.
  static const StoreSpecialOfferItem& At(int32_t local) {
    return *GameData::Instance().PlayerAssetData().GetStoreSpecialOfferState(local);
  }
  // The item StoreMgr was last asked to buy. It outlives a click, so a test that reads it first
  // resets it with SetBuyItem(0, 0, 0) to tell a new purchase from an old one.
  static std::optional<UserItem::ComItem> Bought() { return Mgr::StoreMgr::Instance().BuyItem(); }
  // The front end is chosen before the menu opens, so that the menu comes up with the lobby.
  void OpenLobby() {
    FrontChooser::Choose(FrontEnd::Lobby);
    OpenMenu();
  }
  // The frames give the panel time to start before its object is asked for. The result may be
  // null, so callers assert on it before they use it.
  Node* Open(UIPanelType type) {
    UIMgr::Instance()->EnablePanel(type, UIPanelMode::SubPanel_Cache);
    Frames(30);
    return UIMgr::Instance()->GetPanelObj(type);
  }
};

TEST_F(StoreCardTest, PacksShowTheirBadgesAndAGemPackItsDisplayPrice) {
  CardStoreCoin& coin = Card<CardStoreCoin>("CardStoreCoin");
  // A copy of the row, so the discount and the hot mark can be changed below without touching the
  // shared table.
  StoreCoinCfgItem pack = *(*GameData::Instance().ConfigFileMgr().StoreCoinCfg())[6101];
  coin.SetStoreCoinID(pack);
  Node& node = coin.GetNode();
  EXPECT_EQ(Text(node, "btnBuy/BuyFloor/Price"), std::to_string(pack.m_PricesItem.m_Num));
  EXPECT_EQ(Text(node, "Card/QualityFloor/GoodsNum"), std::to_string(pack.m_GoodsItem.m_Num));
  UILabel& discount = *node.Find("Card/QualityFloor/Discount")->GetComponent<UILabel>();
  EXPECT_FALSE(discount.Enabled());
  EXPECT_FALSE(node.Find("Card/QualityFloor/Hot")->GetComponent<UISprite>()->Enabled());
  // Row 6101 has neither badge, so both labels are off at first. A discount of 25 turns into
  // "+25%" behind a colour code, and filling the same card again has to switch both badges on.
  pack.m_Discount = 25;
  pack.m_Hot = 1;
  coin.SetStoreCoinID(pack);
  EXPECT_TRUE(discount.Enabled());
  EXPECT_EQ(discount.Text(), "[0bccdd]+25%");
  EXPECT_TRUE(node.Find("Card/QualityFloor/Hot")->GetComponent<UISprite>()->Enabled());

  CardStoreGem& gem = Card<CardStoreGem>("CardStoreGem");
  StoreGemCfgItem gems = *(*GameData::Instance().ConfigFileMgr().StoreGemCfg())[6201];
  // A marker text: if it is still there after SetStoreGemID, the card left the price label alone.
  // That is the rule for a gem pack priced in coins, while the unchanged row replaces it with the
  // dollar price.
  gem.GetNode().Find("btnBuy/BuyFloor/Price")->GetComponent<UILabel>()->SetText("scene");
  StoreGemCfgItem inCoins = gems;
  inCoins.m_PricesItem = ComItem(0, 0, 100);
  gem.SetStoreGemID(inCoins);
  EXPECT_EQ(Text(gem.GetNode(), "btnBuy/BuyFloor/Price"), "scene");
  gem.SetStoreGemID(gems);
  EXPECT_EQ(Text(gem.GetNode(), "btnBuy/BuyFloor/Price"), "$ 0.99");
  // 4.99 has no exact float value, so the text has to be rounded to cents, and a whole price drops
  // its decimals: 10.0 becomes "$ 10".
  for (auto [price, text] : {std::pair{4.99f, "$ 4.99"}, {10.0f, "$ 10"}, {0.99f, "$ 0.99"}})
    EXPECT_EQ(CardStoreGem::DollarText(price), text);
}

TEST_F(StoreCardTest, ACrateShowsItsTierFromOneAndItsBuyRemembersTheOffer) {
  CardStoreBox& card = Card<CardStoreBox>("CardStoreBox");
  // A null offer hides the crate card instead of leaving old content on it; the valid offer that
  // follows fills it again.
  card.SetStoreBoxID(nullptr);
  EXPECT_FALSE(card.Shown());
  StoreSpecialOfferItem offer(103, 6301, 1, 0, 1);
  offer.SetLocalId(2);
  card.SetStoreBoxID(offer);
  EXPECT_EQ(Text(card.GetNode(), "Card/TierNum"), LanguageUtil::GetValue("Topic_Tour") + " 1");
  EXPECT_TRUE(Shown(card.GetNode(), "BtnBuy"));
  EXPECT_FALSE(Shown(card.GetNode(), "Bought"));
  offer.SetLocalId(7);  // the card holds its own copy
  // The click stores the offer's local id in InteractData for whoever completes the purchase. It
  // must be the 2 from the time the card was filled, not the 7 set since.
  card.OnClickBuy();
  EXPECT_EQ(GameData::Instance().InteractData().Purchase_UserStoreBoxId(), 2);
}

TEST_F(StoreCardTest, AnOfferShowsThePlayersPriceAndItsLimit) {
  CardStoreSpecialOffer& card = Card<CardStoreSpecialOffer>("CardStoreSpecialOfferBuy");
  Node& node = card.GetNode();
  // 333 is chosen to differ from the row's price, so the label shows which of the two was read.
  // Currency id 1 selects the diamond icon and turns the gold one off.
  Offers({{6402, 0, ComItem(0, 1, 333)}});
  card.SetStoreSpecialOfferID(At(0));
  EXPECT_TRUE(Shown(node, "BtnBuy"));
  EXPECT_FALSE(Shown(node, "Bought"));
  EXPECT_EQ(Text(node, "BtnPurchase/Face/MoneyNum"), "333");  // the state's, not the row's 450
  EXPECT_TRUE(node.Find("BtnPurchase/Face/MoneyID/Diamond")->ActiveSelf());
  EXPECT_FALSE(node.Find("BtnPurchase/Face/MoneyID/Gold")->ActiveSelf());
  EXPECT_EQ(Text(node, "BtnBuy/BuyFloor/Buy"), LanguageUtil::GetValue("BT_Buy"));
  // Offer 6402 allows three a day, so a count of 3 swaps the buy button for the "bought" text.
  Offers({{6402, 3, ComItem(0, 1, 333)}});
  card.SetStoreSpecialOfferID(At(0));
  EXPECT_FALSE(Shown(node, "BtnBuy"));
  EXPECT_TRUE(Shown(node, "Bought"));
  EXPECT_EQ(Text(node, "Bought"), LanguageUtil::GetValue("BT_Bought"));
}

// The result by the price: a balance equal to the price is enough, a price in anything but a
// currency is an error. The offers are rebuilt before the click: the card pays from its copy.
TEST_F(StoreCardTest, APurchaseIsJudgedByThePricesKindAndCurrency) {
  CardStoreSpecialOffer& card = Card<CardStoreSpecialOffer>("CardStoreSpecialOffer");
  struct Case {
    ComItem price;
    int64_t coins, gems;
    State::ConsumeResult result;
  };
  // The currency id picks the balance: 299 coins against 300 is a gold shortage, and 49 gems
  // against 50 a diamond shortage. In the last two cases both balances are ample, so only the
  // price's type or its unknown currency id can cause the error.
  const Case cases[] = {
      {ComItem(0, 0, 300), 300, 0, State::ConsumeResult::OK},
      {ComItem(0, 0, 300), 299, 0, State::ConsumeResult::ShortageGold},
      {ComItem(0, 1, 50), 0, 49, State::ConsumeResult::ShortageDiamond},
      {ComItem(0, 1, 50), 0, 50, State::ConsumeResult::OK},
      {ComItem(1, 0, 1), 1000, 1000, State::ConsumeResult::Error},  // a gun as a price
      {ComItem(0, 7, 1), 1000, 1000, State::ConsumeResult::Error},
  };
  for (const Case& c : cases) {
    // Names the failing case by the price's type and id, for example "0#1" for a price in gems.
    SCOPED_TRACE(::testing::PrintToString(c.price.m_Type) + "#" +
                 ::testing::PrintToString(c.price.m_Id));
    SetBalances(c.coins, c.gems);
    // 6401 is there only to move the tested offer to place 1, so the local id checked below cannot
    // be confused with a default of 0.
    Offers({{6401, 0, ComItem(0, 0, 0)}, {6402, 0, c.price}});
    card.SetStoreSpecialOfferID(At(1));
    Offers({});
    // Clears the last purchase, so a 6402 left by an earlier case cannot pass for one made in this
    // case.
    Mgr::StoreMgr::Instance().SetBuyItem(0, 0, 0);
    // Stays empty unless OnPurchase runs, so a click that reports nothing fails the comparison
    // below instead of matching by chance.
    std::optional<State::ConsumeResult> heard;
    card.OnPurchase = [&](CardStoreSpecialOffer*, const StoreSpecialOfferItem& offer,
                          const StoreSpecialOfferCfgItem& row, State::ConsumeResult result) {
      EXPECT_EQ(offer.m_LocalId, 1);
      EXPECT_EQ(row.m_Id, 6402);
      heard = result;
    };
    card.OnClickPurchase();
    EXPECT_EQ(heard, c.result);
    // Only a purchase that is OK may reach StoreMgr; after a shortage or an error the id is still
    // the 0 set above.
    EXPECT_EQ(Bought()->m_Id, c.result == State::ConsumeResult::OK ? 6402 : 0);
  }
}

// In the weapon pop-over: the offer card and its purchase button, no weapon card; an offer gone
// shows nothing; the last purchase the offer allows closes it; a reward shows on the offer card.
TEST_F(StoreCardTest, TheWeaponPopOverSellsAnOfferAndShowsGoodsOnTheOfferCard) {
  OpenLobby();
  SetBalances(0, 10000);
  Offers({{6401, 0, ComItem(0, 0, 0)}, {6402, 2, ComItem(0, 1, 450)}});
  // Place 1 is offer 6402, with two of its three already bought. The id and the mode are both in
  // place before Open, because the panel gets no arguments of its own.
  GameData::Instance().InteractData().SetPurchase_UserStoreSpecialOfferId(1);
  UIWeaponPopover1::SetPopoverMode(UIWeaponPopover1::PopoverMode::Purchase);
  Node* panel = Open(UIPanelType::UIWeaponPopover1);
  ASSERT_NE(panel, nullptr);
  Frames(30);
  UIWeaponPopover1* popover = panel->GetComponent<UIWeaponPopover1>().Get();
  EXPECT_TRUE(popover->cardStoreSpecialOffer->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(popover->tBtnPurchase->ActiveInHierarchy());
  EXPECT_FALSE(popover->cardWeaponPopover->GetNode().ActiveInHierarchy());
  EXPECT_EQ(popover->m_InfoEffectType, WeaponStatKinds::InfoEffectType::Sight);
  // Taken by value in purchase mode, as the reference height for the reward view further down.
  const glm::vec3 background = popover->tBackground->LocalPosition();
  // 2 bought plus this one reaches the limit of 3. 10000 gems cover the price of 450, so the panel
  // closes because of the limit.
  popover->cardStoreSpecialOffer->OnClickPurchase();  // the third of three
  Frames(60);
  EXPECT_FALSE(UIMgr::Instance()->IsPanelExist(UIPanelType::UIWeaponPopover1));

  // The list has places 0 and 1 only, so 9 finds nothing. The panel still opens, but without the
  // card and its purchase button.
  GameData::Instance().InteractData().SetPurchase_UserStoreSpecialOfferId(9);  // gone
  popover = Open(UIPanelType::UIWeaponPopover1)->GetComponent<UIWeaponPopover1>().Get();
  EXPECT_FALSE(popover->cardStoreSpecialOffer->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(popover->tBtnPurchase->ActiveInHierarchy());
  UIMgr::Instance()->DisablePanel(UIPanelType::UIWeaponPopover1, true);
  Frames(60);

  // Two showings, because the panel moves its background for a reward. Had the shift of 56 been
  // applied again on the second showing, it would stand 112 lower than in purchase mode.
  for (int showing = 0; showing < 2; ++showing) {
    GameData::Instance().InteractData().SetM_ConItem_CommonView(ComItem(1, 1000, 1));
    UIWeaponPopover1::SetPopoverMode(UIWeaponPopover1::PopoverMode::CommonView);
    popover = Open(UIPanelType::UIWeaponPopover1)->GetComponent<UIWeaponPopover1>().Get();
    EXPECT_TRUE(popover->cardStoreSpecialOffer->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(popover->cardWeaponPopover->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(popover->tBtnPurchase->ActiveInHierarchy());
    EXPECT_EQ(popover->tBackground->LocalPosition().y, background.y - 56);  // once, not per showing
    UIMgr::Instance()->DisablePanel(UIPanelType::UIWeaponPopover1, true);
    Frames(60);
  }
}

// 10000 coins cover both purchases at 600 each, so only the bought count decides whether the panel
// stays open.
TEST_F(StoreCardTest, TheBulletPopOverSellsAnOfferUntilItsLimit) {
  OpenLobby();
  SetBalances(10000, 0);
  Offers({{6403, 1, ComItem(0, 0, 600)}});
  GameData::Instance().InteractData().SetPurchase_UserStoreSpecialOfferId(0);
  UIBulletBase::SetPopoverMode(UIBulletBase::PopoverMode::Purchase);
  Node* panel = Open(UIPanelType::UIBulletBase);
  ASSERT_NE(panel, nullptr);
  Frames(30);
  UIBulletBase& popover = *panel->GetComponent<UIBulletBase>();
  EXPECT_TRUE(popover.cardStoreSpecialOffer->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(popover.tBtnPurchase->ActiveInHierarchy());
  EXPECT_FALSE(popover.cardWeaponPopover->GetNode().ActiveInHierarchy());
  popover.cardStoreSpecialOffer->OnClickPurchase();  // the second of three: it stays
  Frames(60);
  EXPECT_TRUE(UIMgr::Instance()->IsPanelExist(UIPanelType::UIBulletBase));
  // Nothing answers the first purchase here, so the test enters the new count itself. UpdateVal
  // then lets the card take the offer with 2 bought, and the next click is the third and last.
  Offers({{6403, 2, ComItem(0, 0, 600)}});
  popover.UpdateVal();
  popover.cardStoreSpecialOffer->OnClickPurchase();
  Frames(60);
  EXPECT_FALSE(UIMgr::Instance()->IsPanelExist(UIPanelType::UIBulletBase));
}

// The offer table as it ships with one more row: offer 6499, a free gift of 250 coins.
class CoinGiftTest : public StoreCardTest {
 protected:
  // Rebuilds the shipped table in a scratch folder and loads it over the one the base set-up left,
  // so the base has to run first. The other rows are copied as they are.
  void SetUp() override {
    StoreCardTest::SetUp();
    std::ifstream shipped(ContentFolder() / "Cfg/StoreSpecialOfferCfg.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(shipped, line);) lines.push_back(line);
    // The table needs its three leading lines and at least one row; the next step also relies on
    // lines[1] being there.
    ASSERT_GT(lines.size(), 3u);
    // The second line begins with the row count. It is worked out before the new row is added: 10
    // lines are 3 leading ones and 7 rows, and 10 - 2 = 8 counts the row to come. Everything from
    // the first comma on is kept.
    lines[1] = std::to_string(lines.size() - 2) + lines[1].substr(lines[1].find(','));
    // Goods and price are written as type#id#number, so 0#0#250 gives 250 coins and 0#0#0 costs
    // nothing.
    lines.push_back("6499,219,0,0,1,0,1,1,0.5,0#0#250,0#0#0,[sp]");
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    tables_.Write("StoreSpecialOfferCfg.csv", text);
    ConfigFileInfo info;
    // The same name as the shipped table, so the loader takes this file for the offer table; only
    // the folder differs.
    info.Name = "StoreSpecialOfferCfg.csv";
    info.Folder = tables_.Path().string();
    GameData::Instance().ConfigFileMgr().LoadCfgFile(info);
  }
  // A member, so the folder lasts as long as the test that reads the table from it.
  ScratchDir tables_;
};

// A gift of coins is collected, not bought: it shows the coins the player is given on the coin
// face, says it is free, and its button collects it without a dialog.
TEST_F(CoinGiftTest, ACoinGiftShowsTheCoinsGivenAndItsButtonCollectsThem) {
  CardStoreSpecialOffer& card = Card<CardStoreSpecialOffer>("CardStoreSpecialOfferBuy");
  Node& node = card.GetNode();
  // The amount is given here in place of the usual 5, because both the "x250" text and the coin
  // icon depend on it.
  Offers({{6499, 0, ComItem(0, 0, 0), 250}});
  card.SetStoreSpecialOfferID(At(0));
  EXPECT_EQ(Text(node, "Container/NameFloor/Name"), LanguageUtil::GetValue("Topic_Coin"));
  EXPECT_EQ(Text(node, "Container/GoodsNum"), "x250");
  EXPECT_TRUE(Shown(node, "Container/FreeAndNew"));
  EXPECT_EQ(Text(node, "Container/FreeAndNew"), LanguageUtil::GetValue("Topic_Free"));
  EXPECT_EQ(Text(node, "BtnBuy/BuyFloor/Buy"), LanguageUtil::GetValue("Bt_Collect"));
  EXPECT_EQ(Sprite(node, "Container/GoodsIcon"), CardItem::GetStrGoldName(250));
  EXPECT_EQ(Sprite(node, "Container/QualityFloor"), CardItem::strQualityCoinName);
  Mgr::StoreMgr::Instance().SetBuyItem(0, 0, 0);
  card.OnClickBuy();
  ASSERT_TRUE(Bought());
  // What is ordered is the offer, with its own type and id, and not the 250 coins it contains.
  EXPECT_EQ(Bought()->m_Type, static_cast<int32_t>(Item::ItemType::StoreSpecialOffer));
  EXPECT_EQ(Bought()->m_Id, 6499);
  // Collected, it says so.
  Offers({{6499, 1, ComItem(0, 0, 0), 250}});
  // The card holds the uncollected state until it is filled again. One collection is enough to use
  // this gift up.
  card.SetStoreSpecialOfferID(At(0));
  EXPECT_FALSE(Shown(node, "BtnBuy"));
  EXPECT_EQ(Text(node, "Bought"), LanguageUtil::GetValue("BT_Collected"));
}

}  // namespace
}  // namespace brisvane::testing
