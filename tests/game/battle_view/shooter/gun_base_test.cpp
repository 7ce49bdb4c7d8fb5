/*
 * Builds guns with their parts and checks the numbers, mounts and materials that come out. Build
 * keeps to a fixed order, since levels and values are read from the row that SetID chooses. A
 * number the gun reports may join its own row with those of its parts, such as power from gun and
 * muzzle, or the move factor from cheekpiece and handle, so a changed part row can move a gun's
 * result. Ids with no row and levels off the list are covered too, along with the log they leave.
 */
#include <gtest/gtest.h>

#include "engine/render/assets/material.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/gun_fixture.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/part_base.h"

namespace brisvane::testing {
namespace {

std::string MaterialOf(Node* node) {
  return node->GetComponent<MeshRenderer>()->SharedMaterial()->Name();
}

class GunBuild : public GunTest {
 protected:
  // The builder's order: row, level, bullet, then each part with its row and level.
  GunBase* Build(int gunId, int lv, bool withParts) {
    GunBase* gun = Make<GunBase>("Gun_Test");
    gun->SetID(gunId);
    gun->SetLv(lv);
    bullet = Make<BulletBase>("Bullet_Test");
    bullet->SetID(5010);
    gun->SetBullet(bullet, 40);
    if (!withParts) return gun;
    sight = Make<Sight>("Sight_Zoom");
    sight->SetID(4003);
    sight->SetLv(1);
    sight->SetSightCamera();
    gun->SetSight(sight);
    cheekpiece = Make<Cheekpiece>("Cheekpiece_Test");
    cheekpiece->SetID(4200);
    cheekpiece->SetLv(0);
    gun->SetCheekpiece(cheekpiece);
    handle = Make<Handle>("Handle_Test");
    handle->SetID(4400);
    handle->SetLv(0);
    gun->SetHandle(handle);
    muzzle = Make<Muzzle>("Muzzle_Test");
    muzzle->SetID(4600);
    muzzle->SetLv(1);
    gun->SetMuzzle(muzzle);
    return gun;
  }

  BulletBase* bullet = nullptr;
  Sight* sight = nullptr;
  Cheekpiece* cheekpiece = nullptr;
  Handle* handle = nullptr;
  Muzzle* muzzle = nullptr;
};

TEST_F(GunBuild, NumbersComeFromTheRowAtItsLevelAndFromEachPart) {
  GunBase* gun = Build(1000, 1, true);
  EXPECT_EQ(gun->GetNode().Name(), "AWM");
  EXPECT_FLOAT_EQ(gun->ValidShootDis(), 80);
  EXPECT_FLOAT_EQ(gun->OverShootDisOff(), 50);
  // 70 is the gun's own power at level 1 (it is 60 at level 0) and 9 is the muzzle's share.
  EXPECT_FLOAT_EQ(gun->Power(), 70 + 9) << "the muzzle's power at its level 1";
  EXPECT_EQ(gun->Magazine(), 6);
  EXPECT_FLOAT_EQ(gun->AntiWind(), 0.4f);
  EXPECT_NEAR(gun->FovAfterAim(), 1.819f, 0.001f) << "zoom 8 at the sight's level 1";
  // 0.9 times the cheekpiece's move stability of 50, read as a percentage, comes off 1 and leaves
  // 0.55. The same factor scales the steps below.
  EXPECT_FLOAT_EQ(gun->PartsMoveStability(), 1 - 0.9f * 50 / 100);

  // Hold stability 20: steps of 7000 and 9000 ms.
  const struct {
    // The second step counts from the end of the first, 7000 + 9000 = 16000 ms, and the limit
    // itself belongs to the next step: 6999 still gives 1, while 7000 gives 1.25, which times 0.55
    // is 0.6875.
    int ms;
    float buff;
  } steps[] = {{0, 1}, {6999, 1}, {7000, 1.25f}, {15999, 1.25f}, {16000, 2}, {60000, 2}};
  for (const auto& s : steps)
    EXPECT_FLOAT_EQ(gun->MoveBuffByDurationTime(s.ms), s.buff * 0.55f) << s.ms << " ms";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GunBuild, PartsHangOnTheirMountsAndTheMuzzleCarriesTheShotsStart) {
  GunBase* gun = Build(1000, 0, true);
  const struct {
    Component* part;
    const char* mount;
  } mounts[] = {{sight, "SightPosition"},
                {cheekpiece, "CheekPosition"},
                {handle, "HandlePosition"},
                {muzzle, "MuzzlePosition"}};
  for (const auto& m : mounts) {
    Node& node = m.part->GetNode();
    EXPECT_EQ(node.Parent()->Name(), m.mount);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0)) << m.mount;
    EXPECT_EQ(node.Child(0)->LocalPosition(), glm::vec3(0)) << m.mount << ": its model too";
  }
  glm::vec3 start = muzzle->MuzzlePosition()->Position();
  // The gun has to agree with the muzzle part on where a shot starts, here 1 unit ahead along z.
  EXPECT_NEAR(glm::distance(gun->MuzzlePoint()->Position(), start), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(gun->MuzzlePoint()->Position(), glm::vec3(0, 0, 1.0f)), 0, 1e-5f);
  EXPECT_EQ(gun->SightCenter(), sight->SightCenter());
  EXPECT_EQ(gun->MainCameraPosition()->Name(), "MainCameraPosition");
}

TEST_F(GunBuild, EachPieceTakesItsMaterialAndShortListsReuseTheLast) {
  GunBase* gun = Build(1000, 0, false);
  Node& root = gun->GetNode();
  EXPECT_EQ(MaterialOf(&root), "Mat/Body");
  EXPECT_EQ(MaterialOf(root.Find("Magazine").Get()), "Mat/Magazine");
  EXPECT_EQ(MaterialOf(root.Find("Bolt").Get()), "Mat/Bolt");
  EXPECT_EQ(MaterialOf(root.Find("Stock").Get()), "Mat/Stock");

  // This row lists fewer materials than the gun has pieces; the last one, the magazine's, then
  // covers the bolt and the stock as well.
  GunBase* two = Build(1003, 0, false);
  EXPECT_EQ(MaterialOf(two->GetNode().Find("Bolt").Get()), "Mat/Magazine");
  EXPECT_EQ(MaterialOf(two->GetNode().Find("Stock").Get()), "Mat/Magazine");
}

TEST_F(GunBuild, ASavedIdWithNoRowFallsBackToTheStartingItemWithALog) {
  GunBase* gun = Make<GunBase>("Gun_Test");
  gun->SetID(777);
  ASSERT_NE(gun->Properties(), nullptr);
  EXPECT_EQ(gun->Properties()->m_Id, 1000);
  EXPECT_TRUE(Logged("GunCfg Id 777 has no row; the starting 1000 is used"));

  const struct {
    PartBase* part;
    int id;
    const char* log;
  } parts[] = {{Make<Sight>("Sight_Zoom"), 1, "SightCfg Id 1 has no row"},
               {Make<Cheekpiece>("Cheekpiece_Test"), 2, "CheekpieceCfg Id 2 has no row"},
               {Make<Handle>("Handle_Test"), 3, "HandleCfg Id 3 has no row"},
               {Make<Muzzle>("Muzzle_Test"), 4, "MuzzleCfg Id 4 has no row"}};
  for (const auto& p : parts) {
    p.part->SetID(p.id);
    EXPECT_TRUE(Logged(p.log)) << p.log;
  }
  // The casts rely on the order of the table above, and the values expected are those of the
  // starting rows.
  EXPECT_EQ(static_cast<Sight*>(parts[0].part)->Zoom(), 1);
  EXPECT_FLOAT_EQ(static_cast<Cheekpiece*>(parts[1].part)->MoveStability(), 50);
  EXPECT_EQ(static_cast<Handle*>(parts[2].part)->HoldStability(), 20);
  EXPECT_EQ(static_cast<Muzzle*>(parts[3].part)->Power(), 7);
}

TEST_F(GunBuild, LevelsOutsideTheListsReadTheirEnds) {
  GunBase* gun = Build(1003, 5, false);
  // The gun keeps 5 as its level, as the log below shows, and the lookups deal with it: distance
  // and magazine read the last entry, while the offset list goes back to level 0. A negative level
  // is already raised to 0 by SetLv.
  EXPECT_FLOAT_EQ(gun->ValidShootDis(), 100);
  EXPECT_EQ(gun->Magazine(), 3);
  EXPECT_TRUE(Logged("GunCfg OffsetStartList has no level 5; level 0 is used"));
  gun->SetLv(-3);
  EXPECT_EQ(gun->Lv(), 0);

  Muzzle* part = Make<Muzzle>("Muzzle_Test");
  part->SetID(4600);
  part->SetLv(9);
  EXPECT_EQ(part->Power(), 9);
  part->SetLv(-1);
  EXPECT_EQ(part->Lv(), 0);
}

TEST_F(GunBuild, WithoutPartsTheGunReadsItsRowAlone) {
  GunBase* gun = Build(1000, 0, false);
  EXPECT_FLOAT_EQ(gun->Power(), 60);
  // A handle with stability 20 would hold the first step until 7000 ms; getting 1.25 at 5000 ms
  // shows that shorter steps apply when no handle is fitted.
  EXPECT_FLOAT_EQ(gun->MoveBuffByDurationTime(5000), 1.25f) << "default steps, factor 1";
  EXPECT_EQ(gun->MainCameraPosition(), nullptr);
  EXPECT_TRUE(Logged("sight is null !!!"));
  EXPECT_FLOAT_EQ(gun->SightFov(), 0);
  EXPECT_TRUE(Logged("MSight is null"));

  // A part without a row leaves its value at 1.
  Handle* bare = Make<Handle>("Handle_Test");
  EXPECT_EQ(bare->HoldStability(), 1);
}

TEST_F(GunBuild, TheAimingFovNeverNarrowsPastFullZoom) {
  GunBase* gun = Build(1000, 0, true);
  sight->SetLv(0);  // zoom 4
  // The gun was built with this sight at level 1, zoom 8, so it is told of the change before its
  // aiming fov is read.
  gun->UpdateSight(sight);
  EXPECT_NEAR(gun->FovAfterAim(), 2.604f, 0.001f);
  // A larger argument narrows the fov, but not past the limit: 8 stops at 2.604, while 5 gives
  // 2.93, still above it.
  gun->SetSightFovToAim(8);
  EXPECT_NEAR(gun->ValidFov(), 2.604f, 0.001f);
  gun->SetSightFovToAim(5);
  EXPECT_NEAR(gun->ValidFov(), 2.93f, 0.01f);
  EXPECT_FLOAT_EQ(gun->SightFov(), gun->ValidFov());
  EXPECT_FLOAT_EQ(sight->SightCamera()->GetComponent<Camera>()->fieldOfView, gun->ValidFov());
  gun->SetSightFovToStand();
  // Standing lies 40% of the way from the aiming fov to 6: 2.604 + 3.396 * 0.4, about 3.96.
  EXPECT_FLOAT_EQ(gun->SightFov(), gun->FovAfterAim() + (6 - gun->FovAfterAim()) * 0.4f);

  const struct {
    int zoom;
    float fov;
  } zooms[] = {{1, 3.850f}, {2, 3.321f}, {4, 2.604f}, {8, 1.819f}};
  for (const auto& z : zooms) EXPECT_NEAR(GunBase::FovAfterAimOfZoom(z.zoom), z.fov, 0.001f);
}

TEST_F(GunTest, AZoomingSightBuildsOneLensCameraAndASingleSightNone) {
  Sight* zoom = Make<Sight>("Sight_Zoom");
  zoom->SetID(4003);
  Node* model = zoom->GetNode().Child(0);
  EXPECT_TRUE(model->Find("SightLenNear")->ActiveSelf());
  EXPECT_EQ(MaterialOf(model->Find("SightLenFar").Get()), "Mat/Stock") << "the lens material";
  EXPECT_EQ(MaterialOf(model->Find("Sight").Get()), "Mat/Bolt");
  // Called twice on purpose: the second call must not add another camera, which the child count
  // below checks.
  zoom->SetSightCamera();
  zoom->SetSightCamera();
  Node* center = model->Find("SightCenter").Get();
  ASSERT_EQ(center->ChildCount(), 1);
  Camera* camera = center->Child(0)->GetComponent<Camera>().Get();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 8);
  EXPECT_FALSE(camera->Enabled());
  EXPECT_FALSE(zoom->Enabled());
  EXPECT_FALSE(model->Find("SightLenNear")->ActiveSelf());
  EXPECT_TRUE(model->Find("SightLen")->ActiveSelf());
  EXPECT_TRUE(model->Find("Crosshair")->ActiveSelf());
  EXPECT_EQ(MaterialOf(model->Find("SightLen").Get()), "Mat/SightLenMat");

  Sight* plain = Make<Sight>("Sight_Plain");
  plain->SetID(4000);
  plain->SetSightCamera();
  EXPECT_EQ(plain->SightCamera(), nullptr) << "no centre looked up yet";
  // This getter also changes state: for this sight SightCamera is null until SightCenter has been
  // called, and then it gives the centre node.
  plain->SightCenter();
  EXPECT_EQ(plain->SightCamera()->Name(), "SightCenter");
}

TEST_F(GunTest, TheHintArrowPointsTowardTheRingOnlyWhileAimingOffIt) {
  // Degrees are counted from +x towards +y: straight up is 90, and (1, -1), down to the right, is
  // -45.
  const struct {
    glm::vec2 offset;
    float angle;
  } turns[] = {{{0, 1}, 90}, {{0, -1}, -90}, {{-1, 0}, 180}, {{1, 0}, 0}, {{1, -1}, -45}};
  for (const auto& t : turns)
    EXPECT_NEAR(Sight::ArrowAngle(t.offset), t.angle, 1e-4f) << t.offset.x << "," << t.offset.y;

  Sight* zoom = Make<Sight>("Sight_Zoom");
  zoom->SetID(4003);
  Node* arrow = zoom->GetNode().Child(0)->Find("ArrowTarget").Get();
  zoom->UpdateArrow(true, false, {0, -2});
  EXPECT_TRUE(arrow->ActiveSelf());
  EXPECT_NEAR(arrow->LocalEulerAngles().z, 270, 1e-3f) << "-90 as the engine reads it back";
  zoom->UpdateArrow(true, true, {0, 1});
  EXPECT_FALSE(arrow->ActiveSelf());
  // Turned on again first, so the last check sees the arrow go off because aiming ended.
  zoom->UpdateArrow(true, false, {1, 0});
  zoom->UpdateArrow(false, false, {1, 0});
  EXPECT_FALSE(arrow->ActiveSelf());
}

}  // namespace
}  // namespace brisvane::testing
