/*
 * Checks that the male and female shooter templates can hold each rifle listed in GunAnimMgr's
 * map. It runs against the real content folder, so the classes are registered before a template is
 * loaded. For each pair it loads a fresh body, builds a stand-alone gun, joins them with SetGun,
 * and then looks at the logged errors, the gun's place in the hierarchy and the clip count.
 */
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "engine/motion/animation.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/gun_anim_mgr.h"
#include "game/battle_view/gun_models.h"
#include "game/battle_view/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_test_util.h"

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
      // The cast gives both branches of the conditional one type, since AWM* and MosinFinal* do
      // not convert to each other.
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
      // Errors are cleared for each pair, so a failure names the shooter and rifle that caused it.
      errors.clear();
      Ref<Node> body = AssetsFileDataMgr::LoadPfb(shooter);
      ASSERT_TRUE(body) << shooter;
      auto* model = body->AddComponent<PlayerAniMgr>();
      model->playerSex =
          std::string_view(shooter) == "Shooter_Male" ? PlayerSex::Male : PlayerSex::Female;
      model->gunBoneParent = body->Find("GunBones");
      GunBase* gun = Rifle(name);
      model->SetGun(gun);
      // The streamed message is evaluated only when the check fails, so front() is never called on
      // an empty list.
      EXPECT_TRUE(errors.empty()) << shooter << " " << name << ": " << errors.front();
      // SetGun must hang the gun two levels below the node named for this rifle.
      EXPECT_EQ(gun->GetNode().Parent()->Parent()->Name(), info.m_GunName) << shooter << name;
      EXPECT_EQ(body->GetComponent<Animation>()->ClipCount(), 6) << shooter << " " << name;
      Destroy(body.Get());
      Destroy(&gun->GetNode());
      Frames();
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
