/*
 * Checks the item cards: coins, guns and an item type that brings no look of its own, then the
 * cards that show how far an owned gun is from its next upgrade. One card is reused for several
 * items in a row, so the tests also catch what an earlier item leaves behind, such as a button
 * switched off or a hidden rate. Texts and sprites are read by node path, and Own puts a gun into
 * the shared player data.
 */
#include <gtest/gtest.h>

#include "game/cards/card_fixture.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/card_common.h"
#include "game/config/language_util.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_asset_data.h"
#include "game/ui/button_base.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

constexpr int32_t kGun = 1000;  // its first upgrade costs 2 cards

class CardTest : public CardFixture {
 protected:
  // Builds the message, serialises it and parses it back, so the player data gets it in the form
  // it has after a transfer. The data belongs to the GameData singleton and not to a card, so the
  // test gives the card its item again afterwards.
  static void Own(int32_t gun, int32_t lv, int32_t cards) {
    auto item = wire::CCWeaponItem::CreateBuilder().SetId(gun).SetLv(lv).SetNum(cards).Build();
    auto assets = wire::CCAssetData::CreateBuilder().AddGuns(item).Build();
    GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(
        wire::CCAssetData::ParseFrom(wire::ByteView(assets.ToByteArray())));
  }
};

TEST_F(CardTest, CoinsShowTheirPileAndTakeNoClicksUntilAGunComesBack) {
  CardCommon& card = Card<CardCommon>("CardCommon");
  Node& node = card.GetNode();
  const ComItem coins(0, 0, 15000);
  card.SetComItem(&coins);
  EXPECT_EQ(Text(node, "Container/NameFloor/Name"), LanguageUtil::GetValue("Topic_Coin"));
  EXPECT_EQ(Sprite(node, "Container/GoodsIcon"), "JinBi4_3");
  EXPECT_EQ(Sprite(node, "Container/QualityFloor"), "UI_weaponBG6");
  EXPECT_EQ(Sprite(node, "Container/NameFloor"), "UI_stageBG2title");
  EXPECT_EQ(Text(node, "Container/GoodsNum"), "x15000");
  ButtonBase* button = ButtonBase::Get(node);
  EXPECT_FALSE(button->isActive());

  const ComItem gun(1, kGun, 1);
  card.SetComItem(&gun);
  // The coins had turned the clicks off on this same card; a gun has to turn them back on.
  EXPECT_TRUE(button->isActive());
  EXPECT_EQ(node.Find("Container/GoodsIcon")->LocalEulerAngles().z, 55);

  const std::string gunName = Text(node, "Container/NameFloor/Name");
  const std::string gunIcon = Sprite(node, "Container/GoodsIcon");
  const ComItem avatar(7, 1, 3);
  // For type 7 the name and icon stay as the gun left them, while the count and the item the card
  // reports do change.
  card.SetComItem(&avatar);
  EXPECT_EQ(Text(node, "Container/NameFloor/Name"), gunName);
  EXPECT_EQ(Sprite(node, "Container/GoodsIcon"), gunIcon);
  EXPECT_EQ(Text(node, "Container/GoodsNum"), "x3");
  EXPECT_EQ(card.ShownComItem()->m_Type, 7);
}

TEST_F(CardTest, PilesFollowTheirAmounts) {
  // The upper limit belongs to the smaller pile: 1000 still gives pile 1 and 1001 gives pile 2.
  // The gems below follow the same rule at 7500 and 7501.
  const std::pair<int64_t, const char*> gold[] = {{0, "JinBi4_1"},
                                                  {1000, "JinBi4_1"},
                                                  {1001, "JinBi4_2"},
                                                  {250000, "JinBi4_5"},
                                                  {250001, "JinBi4_6"}};
  for (auto [amount, sprite] : gold) EXPECT_EQ(CardItem::GetStrGoldName(amount), sprite) << amount;
  const std::pair<int64_t, const char*> gems[] = {
      {-5, "ChaoPiao2_1"}, {100, "ChaoPiao2_1"}, {7500, "ChaoPiao2_5"}, {7501, "ChaoPiao2_6"}};
  for (auto [amount, sprite] : gems)
    EXPECT_EQ(CardItem::GetStrDiamondName(amount), sprite) << amount;
}

TEST_F(CardTest, AViewCardShowsTheStandingAndNoCostHidesTheRate) {
  CardCommonView& card = Card<CardCommonView>("CardCommonView");
  Node& node = card.GetNode();
  Node& grade = *node.Find("Container/CardGrade");
  Node& rate = *node.Find("Container/CardGrade/CardFloor");
  Node& fresh = *node.Find("Container/FreeAndNew");

  const ComItem gun(1, kGun, 1);
  card.SetComItem(&gun);
  EXPECT_FALSE(card.ShownComItem().has_value());  // a view card opens no details
  EXPECT_TRUE(fresh.ActiveSelf());
  EXPECT_EQ(Text(node, "Container/FreeAndNew"), LanguageUtil::GetValue("Topic_New"));
  EXPECT_FALSE(grade.ActiveSelf());

  // Level 0 is shown as grade 1; one card of the two needed gives 1/2 and a half-filled slider.
  Own(kGun, 0, 1);
  card.SetComItem(&gun);
  EXPECT_FALSE(fresh.ActiveSelf());
  EXPECT_TRUE(grade.ActiveSelf());
  EXPECT_EQ(Text(node, "Container/CardGrade/GradeFloor/Grade"), "1");
  EXPECT_EQ(Text(node, "Container/CardGrade/CardFloor/CardRate"), "1/2");
  EXPECT_FLOAT_EQ(rate.GetComponent<UISlider>()->Value(), 0.5f);

  GunCfgItem costless;  // a row without card costs
  costless.m_Id = kGun;
  card.SetGun(costless);
  EXPECT_TRUE(grade.ActiveSelf());
  EXPECT_FALSE(rate.ActiveSelf());

  GunCfgItem free;
  free.m_Id = kGun;
  free.SetUpgradeCosts("0#0#200__1#1000#0");
  // This row has costs, so the rate that the costless row hid must come back, now with a full
  // slider.
  card.SetGun(free);
  EXPECT_TRUE(rate.ActiveSelf());
  EXPECT_FLOAT_EQ(rate.GetComponent<UISlider>()->Value(), 1.0f);
}

}  // namespace
}  // namespace brisvane::testing
