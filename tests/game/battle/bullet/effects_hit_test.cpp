/*
 * Checks what a bullet shows and sounds on a hit, how its tail's trail is set, and how its menu
 * model gets a material. The layer test fires through the fixture's Shoot and reads the effect
 * back from the bullet by kind. The restart and ground tests drive a BulletHitEffect of their own,
 * and the last two tests build the nodes they need. An effect object stays with the
 * BulletHitEffect that made it, so later checks in a test can still see earlier hits.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/motion/particle_system.h"
#include "engine/motion/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/bullet/bullet_special_tail.h"
#include "game/battle/bullet/bullet_ui_base.h"
#include "game/battle/effects_fixture.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/load_file_util.h"
#include "game/config/rows/weapon_rows.h"
#include "game/services/audio_var.h"

namespace brisvane {
namespace {

using Kind = BulletHitEffect::HitEffectType;
using testing::EffectsTest;

// Matches whole names only, so part of a sound's name does not count.
bool Has(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(EffectsTest, TheStruckLayerChoosesTheEffectItsPlaceAndItsSound) {
  struct Case {
    int layer;
    Kind kind;
    // The effect's place relative to the hit point, and the way it must face.
    glm::vec3 offset, forward;
    std::string_view sound;  // empty for none
  };
  const glm::vec3 end(0, 0.2f, 40.5f);  // straight down the range from the muzzle's height
  // Metal and wood effects stand 0.05 back along the flight and face the shooter. Here dir is
  // about (0, -0.03, 0.9996), so they end near (0, 0.2015, 40.45). The ground effect is lifted
  // 0.05 straight up and faces up, whatever the angle of the shot.
  const glm::vec3 dir = glm::normalize(end - glm::vec3(0, 1.4f, 0.5f));
  // Outside a battle scene the ground is soil.
  for (Case c : {Case{SceneLayer::Metal, Kind::Metal, -dir * 0.05f, -dir,
                      AudioVar::sound_game_bulletHit_metal},
                 Case{SceneLayer::Woodiness, Kind::Woodiness, -dir * 0.05f, -dir,
                      AudioVar::sound_game_bulletHit_woodiness},
                 Case{SceneLayer::Ground, Kind::Ground_Soil, {0, 0.05f, 0}, {0, 1, 0}, {}}}) {
    SCOPED_TRACE(c.layer);
    Node* thing = NewNode("Thing");
    // The layer must be set before the shot, since it decides which effect is played.
    thing->SetLayer(c.layer);
    Frames(200);  // earlier sounds end
    Shoot(end, thing);
    Node* effect = bullet->HitEffect().Effect(c.kind);
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(glm::distance(effect->Position(), end + c.offset), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(effect->Forward(), c.forward), 1, 1e-4f);
    EXPECT_EQ(Has(Playing(), c.sound), !c.sound.empty());
  }
  EXPECT_EQ(bullet->HitEffect().Effect(Kind::Target_Metal), nullptr) << "no hole, no face effect";
}

TEST_F(EffectsTest, ASecondHitOfAKindMovesAndRestartsTheSameObject) {
  BulletHitEffect effects;
  effects.PlayHitEffect(Kind::Metal, {0, 1, 20}, {0, 0, -1});
  Node* first = effects.Effect(Kind::Metal);
  ASSERT_NE(first, nullptr);
  Frames(60);
  // The restart check needs systems that have run out: if one were still playing here, finding it
  // playing after the second hit would prove nothing.
  std::vector<Ref<ParticleSystem>> systems = first->GetComponentsInChildren<ParticleSystem>();
  ASSERT_FALSE(systems.empty());
  for (const Ref<ParticleSystem>& s : systems) EXPECT_FALSE(s->IsPlaying());

  effects.PlayHitEffect(Kind::Metal, {1, 1, 20}, {0, 0, -1});
  EXPECT_EQ(effects.Effect(Kind::Metal), first);
  EXPECT_EQ(first->Position(), glm::vec3(1, 1, 20));
  // 300 degrees is the same turn as -60, as angles are read from 0 to 360.
  EXPECT_NEAR(first->LocalEulerAngles().x, 300, 1e-3f) << "leant back from the surface";
  for (const Ref<ParticleSystem>& s : systems) EXPECT_TRUE(s->IsPlaying());
}

TEST_F(EffectsTest, GroundKindsAreTheScenesAndSilent) {
  using Scene = SceneNameUtil::SceneType;
  EXPECT_EQ(BulletHitEffect::GetSceneGround(Scene::SceneSnow), Kind::Ground_Snow);
  EXPECT_EQ(BulletHitEffect::GetSceneGround(Scene::SceneIndoor), Kind::Ground_Cement);
  // Soil is the answer for all six of these, the menu scene included.
  for (Scene s : {Scene::SceneStadium, Scene::SceneDesert, Scene::SceneNightfall,
                  Scene::SceneValley, Scene::SceneBattle, Scene::MainUI})
    EXPECT_EQ(BulletHitEffect::GetSceneGround(s), Kind::Ground_Soil) << static_cast<int>(s);

  BulletHitEffect effects;
  for (Kind k : {Kind::Ground_Snow, Kind::Ground_Cement, Kind::Ground_Soil}) {
    effects.PlayHitEffect(k, {0, 0, 30}, {0, 1, 0});
    EXPECT_NE(effects.Effect(k), nullptr) << static_cast<int>(k);
  }
  // Checked after all three kinds have played, so a sound from one of them would show.
  EXPECT_TRUE(Playing().empty());
}

// The slug's tail: anchors under "BulletSpecialTail", the trail mounted on the left one.
TEST_F(EffectsTest, TheTrailIsSetForTheFollowKind) {
  Node* holder = NewNode("BulletSpecialTail", NewNode("Slug"));
  // The test never sets the tail's anchors itself: the component has to find these children by
  // name.
  for (const char* anchor : {"Anchor Head", "Anchor Left", "Anchor Right"}) NewNode(anchor, holder);
  BulletSpecialTail* tail = holder->AddComponent<BulletSpecialTail>();
  Ref<Node> trail = AssetsFileDataMgr::LoadPfb("Trail_Bullet");
  ASSERT_TRUE(trail);
  tail->SetInit(trail.Get(), nullptr);
  ASSERT_TRUE(tail->leftTailRender);
  EXPECT_EQ(trail->Parent(), tail->tAnchorLeft.Get());

  struct Case {
    EuFollowType kind;
    float width, time;
    int rotate;
  };
  // The last case casts 9 to the type. Its width and time differ from those of the four named
  // kinds, but it turns at the usual 1200; only the eye hit turns at 280.
  for (Case c : {Case{EuFollowType::eu_miss_target, 0.01f, 0.05f, 1200},
                 {EuFollowType::eu_hit_target_eye, 0.045f, 0.5f, 280},
                 {EuFollowType::eu_great_follow, 0.06f, 0.2f, 1200},
                 {EuFollowType::eu_fast_follow, 0.06f, 0.2f, 1200},
                 {static_cast<EuFollowType>(9), 1, 1.5f, 1200}}) {
    // Switched off before each case, so that the active checks below depend on ResetData and not
    // on the case before.
    tail->SetSpecialTail(false);
    tail->ResetData(bullet, c.kind);
    EXPECT_EQ(tail->leftTailRender->startWidth, c.width) << static_cast<int>(c.kind);
    EXPECT_EQ(tail->leftTailRender->time, c.time);
    EXPECT_EQ(tail->rotateEulerOff, c.rotate);
    EXPECT_TRUE(holder->ActiveInHierarchy() && tail->tAnchorLeft->ActiveSelf());
    EXPECT_TRUE(tail->StartRotate());
  }
  // Only the left anchor, which carries the trail, goes inactive; the head anchor stays.
  tail->SetTail(false);
  EXPECT_FALSE(tail->tAnchorLeft->ActiveSelf());
  EXPECT_TRUE(tail->tAnchorHead->ActiveSelf());
}

TEST_F(EffectsTest, AMenuBulletTakesItsRowsMaterialAndAMissingRowChangesNothing) {
  // The tables must be loaded before SetID looks up a row.
  LoadFileUtil::Offline_LoadFiles();
  Node* model = NewNode("Bullet");
  BulletUIBase* shown = model->AddComponent<BulletUIBase>();
  shown->bulletHead = NewNode("Head", model);
  shown->bulletTail = NewNode("Tail", model);
  Ref<MeshRenderer> head = shown->bulletHead->AddComponent<MeshRenderer>();
  Ref<MeshRenderer> tail = shown->bulletTail->AddComponent<MeshRenderer>();
  const MaterialPtr plain = head->SharedMaterial();

  // Comes before the valid id, while the material and the row pointer still have their first
  // values to compare with.
  shown->SetID(-7);
  EXPECT_EQ(head->SharedMaterial(), plain);
  EXPECT_EQ(shown->m_bulletInfo, nullptr);

  shown->SetID(5020);  // material row 166, "Bullet_02"
  ASSERT_NE(shown->m_bulletInfo, nullptr);
  EXPECT_EQ(shown->m_bulletInfo->m_Id, 5020);
  EXPECT_EQ(head->SharedMaterial(), AssetsFileDataMgr::LoadMat("Bullet_02"));
  EXPECT_EQ(tail->SharedMaterial(), head->SharedMaterial());
  // Without this check, a SetID that left both renderers alone could pass the comparison of head
  // and tail.
  EXPECT_NE(head->SharedMaterial(), plain);
}

}  // namespace
}  // namespace brisvane
