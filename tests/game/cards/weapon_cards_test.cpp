/*
 * Checks the arsenal, equipped and pop-over weapon cards and the rows of weapon figures against
 * owned items written to PlayerAssetData and rows taken from the shipped tables. A test sets what
 * the player owns with Own, then gives the card a row, and the card joins the two by id. Levels
 * count from 0 in the data and from 1 on the screen. The language and the arena tier are global,
 * so a test that changes one puts it back at its end.
 */
#include <gtest/gtest.h>

#include "game/cards/card_fixture.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/weapon/card_weapon.h"
#include "game/cards/weapon/card_weapon_popover.h"
#include "game/cards/weapon/weapon_info.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/language_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/progress_records.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

// The starting rifle, 1000: its steps take 2, 5, 10, 17 ... cards and 200, 600, 1200 ... coins.
class WeaponCardTest : public CardFixture {
 protected:
  // For a gun num is the cards held towards the next level, and for a bullet the rounds held.
  static wire::CCWeaponItem Item(int32_t id, int32_t lv, int32_t num) {
    return wire::CCWeaponItem::CreateBuilder().SetId(id).SetLv(lv).SetNum(num).Build();
  }
  // Describes the whole arsenal: an item left out counts as not owned, which the lock and "not
  // found" checks rely on.
  static void Own(std::initializer_list<wire::CCWeaponItem> guns,
                  std::initializer_list<wire::CCWeaponItem> bullets = {}) {
    auto assets = wire::CCAssetData::CreateBuilder();
    for (const auto& gun : guns) assets.AddGuns(gun);
    for (const auto& bullet : bullets) assets.AddBullets(bullet);
    const auto built = assets.Build();
    GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(
        wire::CCAssetData::ParseFrom(wire::ByteView(built.ToByteArray())));
  }
  static CfgRow<GunCfgItem> Gun(int32_t id) {
    return (*GameData::Instance().ConfigFileMgr().GunCfg())[id];
  }
  static CfgRow<BulletCfgItem> Bullet(int32_t id) {
    return (*GameData::Instance().ConfigFileMgr().BulletCfg())[id];
  }
};

TEST_F(WeaponCardTest, AGunCardShowsItsLevelCardsLockAndTier) {
  CardWeaponArsenal& card = Card<CardWeaponArsenal>("CardWeaponArsenal");
  Node& node = card.GetNode();
  struct Case {
    int32_t lv, cards;
    const char* grade;
    const char* rate;
    float fill;
    bool mark;
  };
  // The level picks the step: level 2 reads the third one, 10 cards, so 7 cards fill 0.7, and the
  // upgrade mark appears only once all 10 are there. Level 9 has no next step, so it keeps showing
  // 82 and writes the "max" text in a smaller font in place of a number.
  const Case cases[] = {
      {2, 7, "3", "7/10", 0.7f, false},
      {2, 10, "3", "10/10", 1, true},
      {9, 40, nullptr, "40/82", 40.0f / 82, false}};  // the top shows the last step
  for (const Case& c : cases) {
    Own({Item(1000, c.lv, c.cards)});
    card.SetArsenalCollectionInfo(Gun(1000));
    UILabel* grade = node.Find("Card/CardGrade/GradeFloor/Grade")->GetComponent<UILabel>().Get();
    if (c.grade != nullptr) {
      EXPECT_EQ(grade->Text(), c.grade);
      EXPECT_EQ(grade->FontSize(), 42);
    } else {
      EXPECT_EQ(grade->Text(), LanguageUtil::GetValue("BT_Upgrade_Max"));
      EXPECT_EQ(grade->FontSize(), 24);
    }
    EXPECT_EQ(Text(node, "Card/CardGrade/CardFloor/CardRate"), c.rate) << c.lv;
    EXPECT_FLOAT_EQ(node.Find("Card/CardGrade/CardFloor")->GetComponent<UISlider>()->Value(),
                    c.fill);
    EXPECT_EQ(Shown(node, "Card/CardGrade/Upgrade"), c.mark) << c.lv << " " << c.cards;
    EXPECT_FALSE(Shown(node, "Card/NullMask"));
  }
  // A tier-2 rifle not owned: locked beyond the arena tier, else not found yet.
  UserItem::ArenaStateItem::arenaTier = 1;
  // The rifle's tier 2 is above arena tier 1, so it is locked, and its label counts from one:
  // "Tier 3".
  card.SetArsenalCollectionInfo(Gun(1002));
  EXPECT_TRUE(Shown(node, "Card/Lock"));
  EXPECT_EQ(Text(node, "Card/Lock/LockFloor/LockNum"), "Tier 3");
  UserItem::ArenaStateItem::arenaTier = 2;
  card.SetArsenalCollectionInfo(Gun(1002));
  EXPECT_TRUE(Shown(node, "Card/Lock")) << "the same row and record: the fill is skipped";
  // Showing another gun in between makes the card fill itself again for 1002, and only then does
  // it notice the new arena tier.
  card.SetArsenalCollectionInfo(Gun(1000));
  card.SetArsenalCollectionInfo(Gun(1002));
  EXPECT_FALSE(Shown(node, "Card/Lock"));
  EXPECT_TRUE(Shown(node, "Card/CardGrade/NotFound"));
  EXPECT_TRUE(Shown(node, "Card/NullMask"));
  // A static value that would otherwise carry over into later tests.
  UserItem::ArenaStateItem::arenaTier = 0;
}

TEST_F(WeaponCardTest, BulletsReadInMagazinesAndTheStandardOneIsUnlimited) {
  CardWeaponArsenal& card = Card<CardWeaponArsenal>("CardWeaponArsenal");
  Node& node = card.GetNode();
  struct Case {
    int32_t held;
    const char* rate;
    const char* extra;
    bool mask;
  };
  // A magazine holds 10 rounds. 25 rounds are 2 spare magazines and 5 in the current one, while
  // exactly 10 read as one full magazine and not as an empty one with a spare. Only 0 rounds dim
  // the card.
  for (const Case& c :
       {Case{0, "0/10", "+0 Magazine", true}, Case{10, "10/10", "+0 Magazine", false},
        Case{25, "5/10", "+2 Magazine", false}}) {
    Own({}, {Item(5030, 0, c.held)});
    card.SetArsenalCollectionInfo(Bullet(5030));
    EXPECT_EQ(Text(node, "Card/CardBullet/CardFloor/CardRate"), c.rate) << c.held;
    EXPECT_EQ(Text(node, "Card/CardBullet/MagazineNum"), c.extra) << c.held;
    EXPECT_EQ(Shown(node, "Card/NullMask"), c.mask) << c.held;
  }
  // 5010 is not among the owned items, yet it shows as unlimited and needs no magazine count.
  card.SetArsenalCollectionInfo(Bullet(5010));
  EXPECT_TRUE(node.Find("Card/CardBullet/Unlimited")->GetComponent<UILabel>()->Enabled());
  EXPECT_FALSE(node.Find("Card/CardBullet/MagazineNum")->GetComponent<UILabel>()->Enabled());
}

TEST_F(WeaponCardTest, TheUpgradeButtonIsGreenByItsMeaningInEveryLanguage) {
  // In Chinese the button's caption is not the English word, so a colour chosen by comparing
  // captions with English text would come out wrong here.
  LanguageUtil::ChangeLanguage(LanguageType::Chinese);
  CardWeaponEquiped& card = Card<CardWeaponEquiped>("CardWeaponEquiped");
  Node& node = card.GetNode();
  Own({Item(1000, 0, 2)});  // the equipped rifle with the cards for its next level
  card.SetArsenalCollectionInfo(Gun(1000));
  EXPECT_EQ(card.collentionArsenalState, WeaponRules::CollentionArsenalState::EquippedCanUpdate);
  EXPECT_EQ(node.Find("Card/Select/BtnCtrl1/BtnIcon")->GetComponent<UISprite>()->SpriteName(),
            "BT_btGreen");
  EXPECT_EQ(Text(node, "Card/Select/BtnCtrl1/BtnIcon/BtnInfo"),
            LanguageUtil::GetValue("BT_Upgrade"));
  // One card short of the 2 the first step takes, so the same button turns yellow.
  Own({Item(1000, 0, 1)});
  card.SetArsenalCollectionInfo(Gun(1000));
  EXPECT_EQ(node.Find("Card/Select/BtnCtrl1/BtnIcon")->GetComponent<UISprite>()->SpriteName(),
            "BT_btYellow");
  LanguageUtil::ChangeLanguage(LanguageType::English);
}

TEST_F(WeaponCardTest, ALevelReachedIsCelebratedOnceHoweverOftenTheCardRefreshes) {
  CardWeaponPopover& card = Card<CardWeaponPopover>("CardWeaponPopover");
  Node& node = card.GetNode();
  Own({Item(1000, 2, 12)});
  card.SetArsenalCollectionInfo(Gun(1000));
  EXPECT_EQ(card.weaponLv, 2);
  // The celebration depends on a rise above the level the card last showed, so a refresh at the
  // same level 2 must not start one.
  card.UpdateVal();  // unchanged: a refill only
  EXPECT_FALSE(card.Celebrating());
  EXPECT_FALSE(Shown(node, "Card/Lv/BackLight"));

  Own({Item(1000, 3, 2)});
  card.UpdateVal();
  EXPECT_TRUE(card.Celebrating());
  EXPECT_TRUE(Shown(node, "Card/Lv/BackLight"));
  Frames(30);  // a second later the card refreshes again: no second celebration
  card.UpdateVal();
  // 30 frames make a second, so these 18 add 0.6 s. Had the refresh started the celebration over,
  // it would be only 0.6 s old here instead of 1.6 s.
  Frames(18);  // 1.6 s after the level came: refilled at the new level
  EXPECT_FALSE(card.Celebrating());
  EXPECT_EQ(Text(node, "Card/CardGrade/GradeFloor/Grade"), "4");
  EXPECT_EQ(card.weaponLv, 3);
}

TEST_F(WeaponCardTest, AnUpgradeIsPaidOnlyWithEnoughOfItsCurrency) {
  CardWeaponPopover& card = Card<CardWeaponPopover>("CardWeaponPopover");
  // Two cards are enough for the first step, which leaves its price of 200 coins as the only
  // condition.
  Own({Item(1000, 0, 2)});
  card.SetArsenalCollectionInfo(Gun(1000));
  // Starts as a result neither click should give, so a callback that never runs is noticed.
  State::ConsumeResult heard = State::ConsumeResult::Error;
  card.onUpgrade = [&](CardWeaponPopover*, State::ConsumeResult result) { heard = result; };
  SetBalances(199, 0);
  card.OnClickUpgrade();
  EXPECT_EQ(heard, State::ConsumeResult::ShortageGold);
  SetBalances(200, 0);
  card.OnClickUpgrade();
  EXPECT_EQ(heard, State::ConsumeResult::OK);
}

TEST_F(WeaponCardTest, ARollStartsFromTheNumberTheRowSetLast) {
  Ref<Node> node = Scenes::Instantiate("UIPanel/WeaponInfo");
  Frames(1);
  WeaponInfo& info = *node->GetComponent<WeaponInfo>();
  UILabel& number = *node->Find("Info1/Num")->GetComponent<UILabel>();
  info.SetWeaponInfo(WeaponInfo::InfoType::Range, 61.5f / 120, 61.5f, false);
  EXPECT_EQ(number.Text(), "61.5");
  // The last argument asks for a roll. It starts at the 61.5 set before, shown as the whole number
  // 61, and reaches 72 within the 40 frames below. The share of 0.6 is 72 / 120.
  info.SetWeaponInfo(WeaponInfo::InfoType::Range, 0.6f, 72, true);
  EXPECT_EQ(number.Text(), "61");  // from 61, not from 0
  Frames(40);
  EXPECT_EQ(number.Text(), "72");
  // The standard bullet has no access block.
  info.SetBulletInfo(5010);
  // Without the block the mode falls back to 0 and its row is hidden, so 5080 afterwards has to
  // show it again on the same node. The text keys count from one: mode 3 reads Bullet_Access04.
  EXPECT_EQ(info.BULLET_ACCESS_MODE(), 0);
  EXPECT_FALSE(node->Find("Info7")->ActiveSelf());
  info.SetBulletInfo(5080);
  EXPECT_EQ(info.BULLET_ACCESS_MODE(), 3);
  EXPECT_EQ(node->Find("Info7/BulletAccess")->GetComponent<UILabel>()->Text(),
            LanguageUtil::GetValue("Bullet_Access04"));
}

}  // namespace
}  // namespace brisvane::testing
