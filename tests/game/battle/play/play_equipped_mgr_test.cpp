// The battle loadout: what it builds from the game state's loadout and how it follows changes.

#include "game/battle/play/play_equipped_mgr.h"

#include <gtest/gtest.h>

#include "game/battle/bullet/bullet_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/gun_fixture.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/part_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/single/ui_single_game.h"

namespace brisvane::testing {
namespace {

using UserItem::UserWeaponItem;
using UserItem::WeaponItem;

// Checks PlayEquippedMgr through the game state alone: a test stores a loadout with
// SetPlayerEquippedData, and the manager's pieces show how it responded. SetUp writes small config
// tables, loads them, stores a starting loadout and only then creates the manager. InitPlayer
// builds the pieces, after which a stored loadout updates or replaces them, except that a new
// bullet waits until it is asked for.
class PlayEquipped : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    // Both guns share model 1, so the tests tell them apart by m_Id.
    Table("GunCfg.csv", "m_Id,m_Name,m_Attributes,m_MatId,m_ModelId",
          {"1000,Start,5#60#60#40__6#70#80#50,1#2#3#4,1", "1003,Two,3#90#100#30,1#2,1"});
    Table("SightCfg.csv", "m_Id,m_MatId,m_LensMatId,m_Attributes,m_ModelId",
          {"4000,1,2,1__2,2", "4003,3,4,4__8,2"});
    Table("SupportPlateCfg.csv", "m_Id,m_MatId,m_Attributes,m_ModelId", {"4200,1,50__100,3"});
    Table("HandleCfg.csv", "m_Id,m_MatId,m_Attributes,m_ModelId", {"4400,2,20__40,4"});
    Table("MuzzleCfg.csv", "m_Id,m_MatId,m_Attributes,m_ModelId", {"4600,3,7__9,5"});
    Table("BulletCfg.csv", "m_Id,m_Name,m_Antiwind,m_ModelId",
          {"5010,Match,40,8", "5011,Heavy,60,8"});
    // These ids are what m_ModelId in the tables above points to: sights 4000 and 4003 both lead
    // to row 2.
    Table("ModelCfg.csv", "m_Id,m_Name",
          {"1,Gun_Test", "2,Sight_Zoom", "3,Cheekpiece_Test", "4,Handle_Test", "5,Muzzle_Test",
           "8,Bullet_Test", "9,Round_Test"});
    // The load has to come after the tables are written, since the manager's pieces are looked up
    // in the loaded rows.
    LoadFileUtil::Offline_LoadFiles();
    state().SetPlayerEquippedData(Loadout(1000, 4000, 5010));
    mgr_ = std::make_unique<PlayEquippedMgr>(&root_);
  }
  void TearDown() override {
    // The manager follows the game state and was given a pointer to root_, so it goes before the
    // base fixture is taken down.
    mgr_.reset();
    GunTest::TearDown();
  }

  static GameStateMgr& state() { return GameData::Instance().GameStateManager(); }
  // Only gun, sight, bullet and sight level vary. The other three parts keep their ids, so a test
  // can check that they are left alone.
  static UserWeaponItem Loadout(int gun, int sight, int bullet, int sightLv = 0) {
    UserWeaponItem w;
    w.m_Gun = WeaponItem(gun, 0, 0, 1);
    w.m_Sight = WeaponItem(sight, sightLv, 0, 1);
    w.m_Bullet = WeaponItem(bullet, 0, 0, 1);
    w.m_Supportplate = WeaponItem(4200, 0, 0, 1);
    w.m_Handle = WeaponItem(4400, 0, 0, 1);
    w.m_Muzzle = WeaponItem(4600, 0, 0, 1);
    return w;
  }

  // Declared before mgr_, and so destroyed after it, because the manager is given its address.
  GameMgr root_;
  std::unique_ptr<PlayEquippedMgr> mgr_;
};

TEST_F(PlayEquipped, BuildsTheEquippedGunWithItsBulletAndPartsFallingBackOnLostIds) {
  UserWeaponItem lost = Loadout(777, 4003, 5010);
  lost.m_Handle.m_Id = 4499;
  // This replaces the loadout from SetUp after the manager exists but before anything is built, so
  // InitPlayer has to work from the latest one. Gun 777 and handle 4499 have no rows and fall back
  // to 1000 and 4400, while the valid sight 4003 is kept.
  state().SetPlayerEquippedData(lost);
  mgr_->InitPlayer(glm::vec3(0), glm::vec3(0));
  const auto& p = mgr_->PlayerPieces();
  ASSERT_TRUE(p.gun && p.bullet && p.sight && p.cheekpiece && p.handle && p.muzzle);
  EXPECT_EQ(p.gun->Properties()->m_Id, 1000);
  EXPECT_TRUE(Logged("GunCfg Id 777 has no row; the starting 1000 is used"));
  EXPECT_EQ(p.handle->Properties()->m_Id, 4400);
  EXPECT_TRUE(Logged("HandleCfg Id 4499 has no row"));
  EXPECT_EQ(p.sight->Properties()->m_Id, 4003);
  EXPECT_EQ(p.bullet->GetBulletId(), 5010);
  EXPECT_TRUE(Logged("cfg is null"));  // no role table here, so no model
}

TEST_F(PlayEquipped, ALevelChangeKeepsThePartAndANewIdReplacesItKeepingItsEnabledState) {
  mgr_->InitPlayer(glm::vec3(0), glm::vec3(0));
  Ref<Sight> first = mgr_->PlayerPieces().sight;
  Ref<Handle> handle = mgr_->PlayerPieces().handle;
  // Same ids, but the sight goes from level 0 to 1: the existing object is updated in place.
  state().SetPlayerEquippedData(Loadout(1000, 4000, 5010, 1));
  EXPECT_EQ(mgr_->PlayerPieces().sight, first);
  EXPECT_EQ(first->Lv(), 1);

  // Switched off before the swap, so the replacement can be seen to take over that state.
  first->SetEnabled(false);
  state().SetPlayerEquippedData(Loadout(1000, 4003, 5010, 1));
  Ref<Sight> second = mgr_->PlayerPieces().sight;
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Properties()->m_Id, 4003);
  EXPECT_FALSE(second->Enabled());
  EXPECT_EQ(mgr_->PlayerPieces().handle, handle);
  EXPECT_EQ(mgr_->m_iEquippedWeapon.m_Sight.m_Id, 4003);
}

TEST_F(PlayEquipped, ANewGunTakesOverTheExistingBulletAndParts) {
  mgr_->InitPlayer(glm::vec3(0), glm::vec3(0));
  // A copy, not a reference: the comparisons below need the pieces as they were before the gun
  // changed.
  auto before = mgr_->PlayerPieces();
  state().SetPlayerEquippedData(Loadout(1003, 4000, 5010));
  const auto& after = mgr_->PlayerPieces();
  ASSERT_TRUE(after.gun);
  EXPECT_NE(after.gun, before.gun);
  EXPECT_EQ(after.gun->Properties()->m_Id, 1003);
  EXPECT_EQ(after.sight, before.sight);
  EXPECT_EQ(after.muzzle, before.muzzle);
  EXPECT_EQ(after.bullet, before.bullet);
}

// Storing bullet 5011 leaves the current piece in place; GetBulletScriptPlayer makes the switch
// when it finds that the id has changed.
TEST_F(PlayEquipped, ANewBulletIsBuiltOnlyAtTheNextShot) {
  mgr_->InitPlayer(glm::vec3(0), glm::vec3(0));
  Ref<BulletBase> first = mgr_->PlayerPieces().bullet;
  // With the id unchanged, the call returns the bullet already built.
  EXPECT_EQ(mgr_->GetBulletScriptPlayer(), first.Get());
  state().SetPlayerEquippedData(Loadout(1000, 4000, 5011));
  EXPECT_EQ(mgr_->PlayerPieces().bullet, first);
  BulletBase* next = mgr_->GetBulletScriptPlayer();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first.Get());
  EXPECT_EQ(next->GetBulletId(), 5011);
  // Asking again builds nothing more.
  EXPECT_EQ(mgr_->GetBulletScriptPlayer(), next);
}

// The manager's own record still shows gun 1000 after 1003 is stored. TearDown destroys the
// manager afterwards, so its destruction has to cope with an earlier Dispose.
TEST_F(PlayEquipped, AfterDisposeNoChangeReachesIt) {
  mgr_->InitPlayer(glm::vec3(0), glm::vec3(0));
  mgr_->Dispose();
  state().SetPlayerEquippedData(Loadout(1003, 4003, 5010));
  EXPECT_EQ(mgr_->m_iEquippedWeapon.m_Gun.m_Id, 1000);
}

}  // namespace
}  // namespace brisvane::testing
