/*
 * Drives the weapon display screen through its public calls and checks the stages it hands out.
 * The fixture instantiates the screen's template, and the tests then reach stages through
 * SetGunDisplay, which lends pooled ones, or through the single arsenal stage. A stage is shown a
 * gun, inspected and closed, and the tests run a frame after a close or a change of gun before
 * they look at its nodes again. Gun rows come from the process-wide GameData and are only read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/assets/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/part_base.h"
#include "game/cards/weapon/weapon_display_single.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/front/front_fixture.h"
#include "game/panels/arsenal/ui_weapon_display.h"

namespace brisvane::testing {
namespace {

using Mode = WeaponDisplaySingle::SportMode;

class WeaponDisplayTest : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    Ref<Node> node = Scenes::Instantiate("UIPanel/UIWeaponDisplay");
    // A fatal failure in SetUp makes gtest skip the test body, so neither the dereference below
    // nor the tests meet a null node.
    ASSERT_TRUE(node);
    display = node->GetComponent<UIWeaponDisplay>().Get();
    Frames(1);
  }
  // Dereferences whatever the lookup finds, so the id must have a row in the gun table.
  static const GunCfgItem& Gun(int32_t id) {
    return *(*GameData::Instance().ConfigFileMgr().GunCfg())[id];
  }
  // The centre of the box around every mesh under the node, in the holder's space.
  static glm::vec3 Centre(Node& model, Node& holder) {
    // Each box goes from the mesh's space to the world and on into the holder's. The holder's own
    // place, such as x 20 for the third pooled stage, therefore drops out of the result.
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>(true))
      if (renderer->mesh)
        box.Encapsulate(renderer->mesh->GetBounds().Transformed(
            holder.WorldToLocal() * renderer->GetNode().LocalToWorld()));
    return box.Center();
  }
  // Borrowed from the instantiated node; the fixture does not delete it.
  UIWeaponDisplay* display = nullptr;
};

// Euler angles compared as turns: -45 is 315.
void ExpectAngles(glm::vec3 actual, glm::vec3 expected) {
  // The remainder is the signed distance to the nearest whole turn: 315 against -45 differs by
  // 360, which leaves 0. The index in the message tells which axis failed.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(std::remainder(actual[i] - expected[i], 360.0f), 0, 1e-3f) << i;
}

TEST_F(WeaponDisplayTest, EveryRifleStandsCentredOnItsHolder) {
  for (const auto& [id, row] : GameData::Instance().ConfigFileMgr().GunCfg()->Dict()) {
    WeaponDisplaySingle* stage = display->SetGunDisplay(row.get(), Mode::Static);
    ASSERT_NE(stage, nullptr);
    GunBase* gun = stage->ShownGun();
    ASSERT_NE(gun, nullptr) << id;
    ExpectAngles(gun->GetNode().LocalEulerAngles(), WeaponDisplaySingle::gun_originEulerAngles);
    const glm::vec3 centre = Centre(gun->GetNode(), *stage->gunParent);
    EXPECT_NEAR(centre.x, 0, 0.005f) << gun->Name();
    // The centre is held in x and y; depth is left free.
    EXPECT_NEAR(centre.y, 0, 0.005f) << gun->Name();
    EXPECT_TRUE(stage->CamWeapon()->Enabled());
    stage->CloseWeaponDisplay();
    Frames(1);
  }
  EXPECT_EQ(WeaponDisplaySingle::GunOffsetPosition("NoSuchRifle"), glm::vec3(0));
}

TEST_F(WeaponDisplayTest, TheArsenalStageShowsTheEquippedWeaponAndRebuildsOnlyWhatChanged) {
  WeaponDisplaySingle* arsenal = display->weaponDisplaySingle_Arsenal();
  ASSERT_NE(arsenal, nullptr);
  EXPECT_EQ(arsenal->GetNode().Name(), "WeaponDisplaySingle Arsenal");
  // One step of 10 to the left of the first pooled stage, which stands at 0.
  EXPECT_EQ(arsenal->GetNode().LocalPosition(), glm::vec3(-10, 0, 0));
  EXPECT_FALSE(arsenal->m_IsValid);
  EXPECT_FALSE(arsenal->CamWeapon()->Enabled());  // the screen's 3D view turns it on
  GunBase* first = arsenal->ShownGun();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(arsenal->ShownBullet(), nullptr);
  EXPECT_EQ(arsenal->ShownBullet()->GetNode().Parent(), arsenal->subBullet.Get());
  ExpectAngles(arsenal->ShownBullet()->GetNode().LocalEulerAngles(),
               WeaponDisplaySingle::bullet_originEulerAngles);
  EXPECT_EQ(first->GetNode().LocalPosition(),
            WeaponDisplaySingle::GunOffsetPosition(first->Name()));
  // Kept for an address comparison after the swap and not followed again, since the first gun may
  // be gone by then.
  Node* sight = first->GetNode().GetComponentInChildren<Sight>(true)->GetNode().Parent();

  // A level alone rebuilds nothing.
  UserItem::UserWeaponItem loadout = arsenal->ShownLoadout();
  // loadout is a local copy, so these edits reach the stage through UpdateWeaponDisplay alone.
  loadout.m_Gun.m_Lv = 3;
  EXPECT_TRUE(arsenal->UpdateWeaponDisplay(&loadout));
  EXPECT_EQ(arsenal->ShownGun(), first);

  // A new gun keeps the parts, now on it.
  loadout.m_Gun.m_Id = 1007;
  EXPECT_TRUE(arsenal->UpdateWeaponDisplay(&loadout));
  Frames(1);
  GunBase* second = arsenal->ShownGun();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetNode().LocalPosition(),
            WeaponDisplaySingle::GunOffsetPosition(second->Name()));
  ASSERT_TRUE(second->GetNode().GetComponentInChildren<Sight>(true));
  EXPECT_NE(second->GetNode().GetComponentInChildren<Sight>(true)->GetNode().Parent(), sight);

  // A gun without a row leaves the one shown.
  loadout.m_Gun.m_Id = 1099;
  // True says that a loadout was given, not that anything changed: an id without a row still
  // returns true, while null returns false.
  EXPECT_TRUE(arsenal->UpdateWeaponDisplay(&loadout));
  EXPECT_EQ(arsenal->ShownGun(), second);
  EXPECT_FALSE(arsenal->UpdateWeaponDisplay(nullptr));
}

TEST_F(WeaponDisplayTest, ThePoolLendsFreeStagesAndTakesThemBackClosed) {
  const GunCfgItem& gun = Gun(1000);
  WeaponDisplaySingle* a = display->SetGunDisplay(&gun, Mode::Static);
  WeaponDisplaySingle* b = display->SetGunDisplay(&gun, Mode::Static);
  WeaponDisplaySingle* c = display->SetGunDisplay(&gun, Mode::Static);
  ASSERT_TRUE(a && b && c);
  // Stages stand 10 apart by their index, and the name carries the same index: the third has x 20
  // and the suffix 2.
  EXPECT_EQ(a->GetNode().LocalPosition().x, 0);
  EXPECT_EQ(b->GetNode().LocalPosition().x, 10);
  EXPECT_EQ(c->GetNode().LocalPosition().x, 20);
  EXPECT_EQ(c->GetNode().Name(), "WeaponDisplaySingle 2");
  b->CloseWeaponDisplay();
  b->CloseWeaponDisplay();  // twice is harmless
  Frames(1);
  EXPECT_TRUE(b->m_IsValid);
  EXPECT_FALSE(b->gunParent->ActiveSelf());
  EXPECT_FALSE(b->CamWeapon()->Enabled());
  EXPECT_EQ(b->gunParent->ChildCount(), 0);
  // The closed stage, marked by m_IsValid, is lent again before a fourth is made.
  EXPECT_EQ(display->SetGunDisplay(&gun, Mode::Static), b);
  EXPECT_EQ(display->SetGunDisplay(nullptr, Mode::Static), nullptr);
  // Neither the reuse of b nor the null row may have added a stage.
  EXPECT_EQ(display->list_WeaponDisplaySingle().size(), 3u);

  // A single item turned by hand keeps its angles.
  b->SetOriginEulerAngles(glm::vec3(0, 30, 0));
  ExpectAngles(b->ShownGun()->GetNode().LocalEulerAngles(), glm::vec3(0, 30, 0));
}

}  // namespace
}  // namespace brisvane::testing
