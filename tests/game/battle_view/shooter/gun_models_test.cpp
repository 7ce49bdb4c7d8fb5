/*
 * Checks what two rifle types do with nodes that are swapped or hung outside the gun. The Mosin
 * trades its magazine for a model of a round when SetBullet runs; the AWM has its bolts and
 * magazine sent to bones of the shooter and must fetch them back when it is destroyed. The prefabs
 * for both are written here, and Frames is run where a destroyed node has to be gone.
 */
#include <gtest/gtest.h>

#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/gun_fixture.h"
#include "game/battle_view/shooter/gun_models.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/base/scene_name_util.h"

namespace brisvane::testing {
namespace {

class GunModels : public GunTest {
 protected:
  void SetUp() override {
    GunTest::SetUp();
    content_.Write("Templates/Pfb/Gun_Mosin.xml", R"(<Node>
  <MosinFinal gunName="MosinFinal" magzine="Clip/Magazine" m_gBolt01="Bolt01" m_gBolt02="Bolt02"/>
  <Node name="Clip"><Node name="Magazine"/></Node>
  <Node name="Bolt01"/><Node name="Bolt02"/><Node name="Sight"/>
</Node>)");
    content_.Write("Templates/Pfb/Round_Test.xml", R"(<Node>
  <BulletBase bulletSlug="Slug"/>
  <Node name="Slug"><Node name="Trail"/><Node name="Round"/></Node>
</Node>)");
  }
};

TEST_F(GunModels, TheMosinsMagazineBecomesARoundOfItsBullet) {
  auto* gun = Make<MosinFinal>("Gun_Mosin");
  gun->SetID(1000);
  Node* clip = gun->GetNode().Find("Clip").Get();
  auto* bullet = Make<BulletBase>("Bullet_Test");
  bullet->SetID(5010);
  gun->SetBullet(bullet, 40);
  // The replaced magazine goes with the frame, so the child count of Clip is read after it.
  Frames();
  ASSERT_TRUE(gun->magzine);
  Node& round = *gun->magzine;
  EXPECT_EQ(round.Name(), "Round_Test");
  EXPECT_EQ(round.Parent(), clip);
  EXPECT_EQ(clip->ChildCount(), 1) << "the old magazine is gone";
  EXPECT_FALSE(round.GetComponent<BulletBase>()) << "only the round's mesh stays";
  // Of the two children of Slug, Trail has to be dropped and Round kept.
  ASSERT_EQ(round.Find("Slug")->ChildCount(), 1);
  EXPECT_EQ(round.Find("Slug")->Child(0)->Name(), "Round");
  EXPECT_EQ(round.Find("Slug/Round")->Layer(), SceneLayer::Gun);
  EXPECT_FLOAT_EQ(gun->AntiWind(), 0.4f) << "then the base mounting";
}

TEST_F(GunModels, ADestroyedGunTakesItsBoltsAndMagazineBackFromTheBones) {
  content_.Write("Templates/Pfb/Bones.xml", R"(<Node><Node name="Bones"><Node name="AWM_01">
  <Node name="Anchor"/>
  <Node name="AWM_qiangshuan01"><Node name="Anchor"/></Node>
  <Node name="AWM_qiangshuan02"><Node name="Anchor"/></Node>
  <Node name="AWM_danjia"><Node name="Anchor"/></Node>
</Node></Node><PlayerAniMgr gunBoneParent="Bones"/></Node>)");
  content_.Write("Templates/Pfb/Gun_Two.xml", R"(<Node>
  <AWM gunName="AWM" magzine="Magazine" m_gBolt01="Bolt01" m_gBolt02="Bolt02"/>
  <Node name="Magazine"/><Node name="Bolt01"/><Node name="Bolt02"/><Node name="Sight"/>
</Node>)");
  auto* gun = Make<AWM>("Gun_Two");
  gun->SetID(1000);
  auto* model = Make<PlayerAniMgr>("Bones");
  model->SetGun(gun);
  Node* bone = model->GetNode().Find("Bones/AWM_01").Get();
  EXPECT_TRUE(gun->magzine->IsChildOf(bone));

  // Bolts and magazine hang on bones of their own and not under the gun's node, so the layer has
  // to reach the whole branch of the bone.
  gun->SetRecusivelyLayer(14);
  EXPECT_EQ(bone->Layer(), 14);
  EXPECT_EQ(gun->m_gBolt02->Layer(), 14);
  EXPECT_EQ(bone->Find("AWM_danjia/Anchor")->Layer(), 14);

  // References are taken first, so the nodes can still be followed once the gun is gone.
  Ref<Node> bolt = gun->m_gBolt01, magazine = gun->magzine;
  gun->SetDestory();
  // Read before the next frame, while the nodes still exist. Being children of the gun again is
  // what makes them go with it.
  EXPECT_EQ(bolt->Parent(), &gun->GetNode());
  EXPECT_EQ(magazine->Parent(), &gun->GetNode());
  Frames();
  EXPECT_FALSE(bolt);
  EXPECT_FALSE(magazine);
  EXPECT_EQ(bone->Find("AWM_qiangshuan01/Anchor")->ChildCount(), 0);
}

}  // namespace
}  // namespace brisvane::testing
