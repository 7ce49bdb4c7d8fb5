/*
 * Tests the shooter models against the content folder instead of files written by the test, so a
 * prefab, clip or table row that does not fit fails here. One test puts each rifle of the
 * animation table into the hands of both shooters and checks its bone and clips; the other loads
 * the config tables and dresses each role in the skins of its sex. Both build and destroy a model
 * per combination.
 */
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/motion/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/battle_view/shooter/gun_anim_mgr.h"
#include "game/battle_view/shooter/gun_models.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"

namespace brisvane::testing {
namespace {

class AnimShooter : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    RegisterBattleViewClasses();
    Paths::SetContentRoot(ContentFolder());
  }

  // A bare rifle of that name with a bolt (or two) and a magazine to hang on the bones.
  GunBase* Rifle(const std::string& name) {
    Node* node = Scenes::Current().CreateNode("Rifle");
    GunBase* gun = nullptr;
    if (name == "AWM" || name == "MosinFinal") {
      // The two branches yield different types; casting one to the shared base lets the other
      // convert to it.
      TwoBoltGun* two = name == "AWM" ? static_cast<TwoBoltGun*>(node->AddComponent<AWM>())
                                      : node->AddComponent<MosinFinal>();
      two->m_gBolt01 = NewNode("Bolt01", node);
      two->m_gBolt02 = NewNode("Bolt02", node);
      gun = two;
    } else {
      gun = node->AddComponent<GunBase>();
      gun->bolt = NewNode("Bolt", node);
    }
    gun->magzine = NewNode("Magazine", node);
    gun->gunName = name;
    return gun;
  }
};

// Each shooter holds every rifle on its own bones, with the six clips made for it.
TEST_F(AnimShooter, BothShootersHoldEveryRifleWithItsClips) {
  for (const char* shooter : {"Shooter_Male", "Shooter_Female"}) {
    for (const auto& [name, info] : GunAnimMgr::map_GunAnimInfo()) {
      // Errors gather over the whole test, so they are cleared here to charge a message to the
      // pair that caused it.
      errors.clear();
      Ref<Node> body = AssetsFileDataMgr::LoadPfb(shooter);
      ASSERT_TRUE(body) << shooter;
      auto* model = body->AddComponent<PlayerAniMgr>();
      // This body gets its PlayerAniMgr in code, so sex and bone parent are set by hand, and
      // before SetGun, which needs them to pick the clips and the bone.
      model->playerSex =
          std::string_view(shooter) == "Shooter_Male" ? PlayerSex::Male : PlayerSex::Female;
      model->gunBoneParent = body->Find("GunBones");
      GunBase* gun = Rifle(name);
      model->SetGun(gun);
      EXPECT_TRUE(errors.empty()) << shooter << " " << name << ": " << errors.front();
      // The rifle hangs on an anchor inside its bone, hence two parents up; the table gives the
      // bone's name.
      EXPECT_EQ(gun->GetNode().Parent()->Parent()->Name(), info.m_GunName) << shooter << name;
      EXPECT_EQ(body->GetComponent<Animation>()->ClipCount(), 6) << shooter << " " << name;
      Destroy(body.Get());
      Destroy(&gun->GetNode());
      // Destroyed nodes go with a frame, so one is run before the next pair is built.
      Frames();
    }
  }
}

// Every look dresses the whole model: each mesh of the body and the gloves wears the skin's
// material, and only the role's head shows, in the role's head material.
TEST_F(AnimShooter, EveryLookDressesTheWholeModel) {
  // The tables have to be loaded first, as the loops below walk the roles and skins in them.
  LoadFileUtil::Offline_LoadFiles();
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  for (const auto& [roleId, role] : tables.RoleCfg()->Dict()) {
    for (const auto& [skinId, skin] : tables.RoleSkinCfg()->Dict()) {
      if (skin->m_Sex != role->m_Sex) continue;
      Ref<Node> body = AssetsFileDataMgr::LoadPfb("Role_Name_" + std::to_string(roleId));
      ASSERT_TRUE(body) << roleId;
      auto model = body->GetComponent<PlayerAniMgr>();
      model->SetID(roleId, skinId);
      // A failed ASSERT in here leaves the lambda and not the test, so the loops go on with the
      // next part.
      auto wears = [&](const char* part, int32_t materialId) {
        MaterialPtr material = MaterialById(materialId);
        ASSERT_TRUE(material) << materialId;
        auto renderers = body->Find(part)->GetComponentsInChildren<MeshRenderer>(true);
        // Without this, an empty list would let the loop below pass with nothing checked.
        ASSERT_GT(renderers.size(), 1u) << part;
        for (const Ref<MeshRenderer>& renderer : renderers)
          EXPECT_EQ(renderer->SharedMaterial(), material) << roleId << " " << skinId << " " << part;
      };
      wears("Body", skin->m_BodyMatId);
      wears("Hand", skin->m_GloveMatId);
      for (size_t i = 0; i < model->heads.size(); ++i) {
        // Head ids count from 1 and the list from 0, so id 1 means heads[0]; the other heads must
        // be off.
        const bool inUse = static_cast<int32_t>(i) == role->m_HeadId - 1;
        EXPECT_EQ(model->heads[i]->ActiveSelf(), inUse) << roleId << " head " << i;
        if (inUse) {
          for (const Ref<MeshRenderer>& renderer :
               model->heads[i]->GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_EQ(renderer->SharedMaterial(), MaterialById(role->m_HeadMatId));
        }
      }
      Destroy(body.Get());
      Frames();
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
