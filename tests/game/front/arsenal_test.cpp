#include <gtest/gtest.h>

#include <set>

#include "engine/widgets/ui_texture.h"
#include "game/front/arsenal/uui_weapon_category.h"
#include "game/front/front_fixture.h"
#include "game/model/records/user_items.h"

namespace brisvane {
namespace {

using testing::FrontTest;

TEST(ArsenalStatus, AStoredCardValueIsTwoFlagsSplitAtTheComma) {
  struct Case {
    std::string_view stored;
    std::optional<std::pair<bool, bool>> status;
  };
  const std::vector<Case> cases = {
      {"True,False", std::pair{true, false}},
      {"False,True", std::pair{false, true}},
      {"False,False", std::pair{false, false}},
      {"true,True", std::pair{false, true}},
      {"True", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(UUIArsenalSetup::ParseStatus(c.stored), c.status);
  }
  EXPECT_EQ(UUIArsenalSetup::StatusText(false, true), "False,True");
}

// The cards are the loadout list's rifles in its order, with its parts, prices and first stages;
// the first one alone starts open and in use, and every bar of every rifle reads the tables.
TEST_F(FrontTest, TheGunCardsAreTheLoadoutListAndOneStartsInUse) {
  OpenMenu();
  const std::vector<UUIArsenalSetup*> cards = GunCards();
  const std::vector<std::vector<int>> rows = testing::ReadLoadouts();
  ASSERT_EQ(cards.size(), 8u);
  ASSERT_EQ(rows.size(), cards.size());
  std::set<std::string> names;
  int open = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    const UUIArsenalSetup& card = *cards[i];
    SCOPED_TRACE(card.GetNode().Name());
    names.insert(card.GetNode().Name());
    const std::vector<int>& row = rows[i];
    EXPECT_EQ(card.ID, row[0]);
    const Ref<UUIArsenalSetup> parts[] = {card.Parts_Bullet, card.Parts_Scope, card.Parts_SP,
                                          card.Parts_Handle, card.Parts_Muzzle};
    for (size_t p = 0; p < std::size(parts); ++p) {
      ASSERT_TRUE(parts[p]);
      EXPECT_EQ(parts[p]->ID, row[1 + p]);
    }
    EXPECT_EQ(card.CashValue, row[6]);
    EXPECT_EQ(card.MinLevel, row[7]);
    EXPECT_TRUE(card.IsInti);
    EXPECT_EQ(Store::GetText(card.GetNode().Name()),
              UUIArsenalSetup::StatusText(card.IsLocked, card.IsOccupied));
    if (!card.IsLocked) {
      ++open;
      EXPECT_TRUE(card.IsOccupied);
      EXPECT_EQ(card.ID, UserItem::UserWeaponItem::m_InitialGunId);
    }
    const GunStats stats = UUIPreviewSelected::StatsOf(card.ID, card.Parts_Scope->ID);
    for (float value : {stats.range, stats.speed, stats.zoomIn, stats.stability, stats.stamina})
      EXPECT_GT(value, 0);
  }
  EXPECT_EQ(names.size(), cards.size());
  EXPECT_EQ(open, 1);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(FrontTest, AStoredValueWithoutACommaTakesTheScenesFlagsAndALockedGunIsNotInUse) {
  Store::SetText("Gun_MosinFinal", "True");
  Store::SetText("Gun_AK47", "True,True");
  OpenMenu();
  UUIArsenalSetup* first = Card("Gun_MosinFinal");
  UUIArsenalSetup* second = Card("Gun_AK47");
  EXPECT_FALSE(first->IsLocked);
  EXPECT_TRUE(first->IsOccupied);
  EXPECT_EQ(Store::GetText("Gun_MosinFinal"), "False,True");
  EXPECT_TRUE(second->IsLocked);
  EXPECT_FALSE(second->IsOccupied);
  EXPECT_EQ(UUIPreviewSelected::Instance->ID, first->ID);
}

// A buy is paid at the tap from the card's own price and stage, together with the unlock; an
// owned gun is not paid for again.
TEST_F(FrontTest, ABuyPaysTheCardsOwnPriceOnceWhenTheStageAndBalancesAllowIt) {
  OpenMenu();
  UUIPreviewSelected* preview = UUIPreviewSelected::Instance.Get();
  // Short by a coin, a gem or a stage, or just enough; Vanguard S17 also costs gems.
  struct Case {
    const char* card;
    int64_t coins, gems;  // beyond the card's prices
    int32_t stages;       // beyond its first stage
    bool bought;
  };
  const std::vector<Case> cases = {
      {"Gun_AK47", -1, 50, 0, false},    {"Gun_AK47", 0, 50, -1, false},
      {"Gun_AK47", 0, 0, 0, true},       {"Gun_Scar", 0, -1, 0, false},
      {"Gun_Scar", 40000, 0, -1, false}, {"Gun_Scar", 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.card << " " << c.coins << " " << c.gems << " " << c.stages);
    UUIArsenalSetup* card = Card(c.card);
    ASSERT_GT(card->CashValue, 0);
    card->IsLocked = true;
    card->SetStatus();
    SetBalances(card->CashValue + c.coins, card->CoinValue + c.gems);
    preview->CurrentLevel = card->MinLevel + c.stages;
    card->OnBtnClick();
    preview->OnBtnPurchaseClick();
    // Nothing waits for the labels' animation.
    EXPECT_EQ(card->IsLocked, !c.bought);
    EXPECT_EQ(Store::GetText(c.card), UUIArsenalSetup::StatusText(!c.bought, false));
    EXPECT_EQ(Coins(), c.bought ? c.coins : card->CashValue + c.coins);
    EXPECT_EQ(Gems(), c.bought ? c.gems : card->CoinValue + c.gems);
    const int64_t coins = Coins(), gems = Gems();
    preview->OnBtnPurchaseClick();
    Frames(30);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
  }
}

// A buy refused for the coins shows its notice growing sideways at full height, keeps it three
// seconds and squashes it away sideways; a second refusal while it shows grows it again.
TEST_F(FrontTest, TheMoneyNoticeGrowsAndSquashesSideways) {
  OpenMenu();
  UUIPreviewSelected* preview = UUIPreviewSelected::Instance.Get();
  Node& notice = *preview->PanelNotEnoughMoney;
  UUIArsenalSetup* card = Card("Gun_AK47");
  card->IsLocked = true;
  card->SetStatus();
  SetBalances(card->CashValue - 1, card->CoinValue);
  preview->CurrentLevel = card->MinLevel;
  card->OnBtnClick();
  Frames(30);
  preview->OnBtnPurchaseClick();
  EXPECT_TRUE(notice.ActiveSelf());
  Frames(3);  // growing
  EXPECT_GT(notice.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(notice.LocalScale().y, 1);
  Frames(30);
  EXPECT_EQ(notice.LocalScale(), glm::vec3(1));
  Frames(70);  // past its three seconds, squashing
  EXPECT_NE(notice.LocalScale().x, 1);
  EXPECT_GT(notice.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(notice.LocalScale().y, 1);
  Frames(10);
  EXPECT_FALSE(notice.ActiveSelf());
  preview->OnBtnPurchaseClick();
  EXPECT_TRUE(notice.ActiveSelf());
  Frames(12);
  EXPECT_EQ(notice.LocalScale(), glm::vec3(1));
}

// A tapped rifle stands in the preview in the frame of the tap, side on, and stays so: no empty
// stand while it loads and no turn as it comes in.
TEST_F(FrontTest, ATappedRifleShowsAtOnceSideOn) {
  OpenMenu();
  UUIPreviewSelected* preview = UUIPreviewSelected::Instance.Get();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->AnimatorWeapon3D && preview->PreviewRendureTexture);
  for (const char* name : {"Gun_AK47", "Gun_M4A1", "Gun_MosinFinal"}) {
    SCOPED_TRACE(name);
    UUIArsenalSetup* card = Card(name);
    ASSERT_NE(card, nullptr);
    const Node* before = preview->Object3D.Get();
    card->OnBtnClick();
    EXPECT_NE(preview->Object3D.Get(), before);
    for (int frame = 0; frame < 3 * 30; ++frame) {
      ASSERT_TRUE(preview->Object3D) << frame;
      EXPECT_TRUE(preview->Object3D->ActiveInHierarchy()) << frame;
      EXPECT_EQ(preview->Object3D->Parent(), preview->ObjectPostion.Get()) << frame;
      EXPECT_EQ(preview->Object3D->LocalEulerAngles(), card->ObjectRotation) << frame;
      EXPECT_EQ(preview->AnimatorWeapon3D->LocalEulerAngles(), glm::vec3(0)) << frame;
      EXPECT_EQ(preview->AnimatorWeapon3D->LocalScale(), glm::vec3(1)) << frame;
      EXPECT_EQ(preview->PreviewRendureTexture->GetNode().LocalScale(), glm::vec3(1)) << frame;
      Frames(1);
    }
  }
}

TEST_F(FrontTest, OnlyAnOpenGunIsPutInUseAndTheLoadoutTakesItWithItsParts) {
  OpenMenu();
  UUIPreviewSelected* preview = UUIPreviewSelected::Instance.Get();
  UUIArsenalSetup* first = Card("Gun_MosinFinal");
  UUIArsenalSetup* second = Card("Gun_AK47");
  second->OnBtnClick();
  preview->OnBtnUsethisClick();
  EXPECT_FALSE(second->IsOccupied);
  EXPECT_EQ(Store::GetText("Gun_AK47"), "True,False");
  EXPECT_EQ(GameData::Instance().PlayerData().m_EquippedWeaponItem().m_Gun.m_Id, first->ID);

  SetBalances(second->CashValue, 0);
  preview->CurrentLevel = second->MinLevel;
  preview->OnBtnPurchaseClick();
  preview->OnBtnUsethisClick();
  EXPECT_EQ(Store::GetText("Gun_AK47"), "False,True");
  EXPECT_EQ(Store::GetText("Gun_MosinFinal"), "False,False");
  const UserItem::UserWeaponItem& loadout =
      GameData::Instance().PlayerData().m_EquippedWeaponItem();
  const std::vector<int> row = testing::ReadLoadouts()[1];
  EXPECT_EQ(loadout.m_Gun.m_Id, row[0]);
  EXPECT_EQ(loadout.m_Bullet.m_Id, row[1]);
  EXPECT_EQ(loadout.m_Sight.m_Id, row[2]);
  EXPECT_EQ(loadout.m_Supportplate.m_Id, row[3]);
  EXPECT_EQ(loadout.m_Handle.m_Id, row[4]);
  EXPECT_EQ(loadout.m_Muzzle.m_Id, row[5]);
}

}  // namespace
}  // namespace brisvane
