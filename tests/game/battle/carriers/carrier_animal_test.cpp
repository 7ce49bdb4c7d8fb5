/*
 * Poses the animal carriers on the fake clock and checks, at chosen moments, where the animal is,
 * which way it faces and whether it can be shot. The carriers are put together by hand from Tree
 * and get a target from Target, whose two colliders are kept in `faces` so that tests can see them
 * switched off during a turn or a fall. RunTo counts from the start of the test, not from the last
 * call, so times have to rise, and frames run directly through Frames are not counted.
 */
#include <gtest/gtest.h>

#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "game/battle/carrier_fixture.h"
#include "game/battle/carriers/carrier_animals.h"
#include "game/battle/targets/target_base.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

class CarrierAnimalTest : public testing::CarrierFixture {
 protected:
  void SetUp() override {
    CarrierFixture::SetUp();
    Classes::RegisterEngine();  // the clips step
  }
  // A target with two ring faces under "Center", an "Anchor" beside them and, when asked, a red
  // cross.
  Node* Target(bool redCross) {
    // Each call overwrites `faces`, so FacesOn and FacesOff speak of the target made last. The red
    // cross gets a z of 0.3 so that a change of its sign can be seen.
    Node* root = NewNode("Target");
    auto* base = root->AddComponent<RoundTarget>();
    Node* centre = NewNode("Center", root);
    faces = {NewNode("Face1", centre)->AddComponent<MeshCollider>(),
             NewNode("Face2", centre)->AddComponent<MeshCollider>()};
    NewNode("Anchor", centre);
    if (redCross) {
      base->m_TAnchor_RedX = NewNode("RedX", root);
      base->m_TAnchor_RedX->SetLocalPosition({0.1f, 0.2f, 0.3f});
    }
    return root;
  }
  bool FacesOn() const { return faces[0]->Enabled() && faces[1]->Enabled(); }
  // Not the opposite of FacesOn: with one face on and the other off, both return false.
  bool FacesOff() const { return !faces[0]->Enabled() && !faces[1]->Enabled(); }

  std::vector<MeshCollider*> faces;
};

TEST_F(CarrierAnimalTest, BoarRunsAcrossAndTurnsUnseenAtEachEnd) {
  Node* root = Tree({"Run/Turn"});
  auto* boar = root->AddComponent<CarrierBoar>();
  boar->center = At(root, "Run");
  boar->anchor = At(root, "Run/Turn");
  boar->movSpeed = 1;
  Node* target = Target(true);
  boar->SetTarget(target);
  EXPECT_EQ(boar->TrsAnchor()->Name(), "Anchor") << "the target's Center/Anchor";
  EXPECT_EQ(boar->GetTargetLayerObject()[0].MoveParams(), "-1.5_1.5_1.02_1_3");
  EXPECT_EQ(boar->GetTargetLayerObject()[1].MoveParams(), "0_180_1.02_1_3");
  Node* cross = target->GetComponent<TargetBase>()->m_TAnchor_RedX.Get();
  // The run moves `center` and the turn is made by `anchor` below it, so a child of `center`
  // shares the first without the second.
  EXPECT_EQ(cross->Parent(), boar->center.Get()) << "the red cross runs but does not turn";

  struct Case {
    float t, x, yaw;
    bool shootable;
  };
  // At speed 1 the leg from -1.5 to 1.5 takes 3 s, so 0.5 s gives x = -1. The turn then takes 0.06
  // s at the far end: 3.03 is its middle, at 90 degrees with the faces off. The way back starts at
  // 3.06, and 1.5 s later, at 4.56, the boar is at x = 0 facing 180.
  for (Case c : {Case{0.5f, -1, 0, true},
                 {3, 1.5f, 0, true},
                 {3.03f, 1.5f, 90, false},
                 {4.56f, 0, 180, true}}) {
    RunTo(c.t);
    EXPECT_NEAR(boar->center->LocalPosition().x, c.x, 1e-3f) << "t " << c.t;
    // Yaw may give 359.99 for a heading of 0; AngleGap makes that a gap of 0.01 instead of nearly
    // 360.
    EXPECT_NEAR(AngleGap(Yaw(boar->anchor.Get()), c.yaw), 0, 0.1f) << "t " << c.t;
    EXPECT_EQ(boar->CanShoot(), c.shootable) << "t " << c.t;
    EXPECT_EQ(FacesOn(), c.shootable) << "t " << c.t;
  }
}

TEST_F(CarrierAnimalTest, AnimalsTakeATargetWithoutARedCross) {
  Node* boarRoot = Tree({"Run/Turn"});
  auto* boar = boarRoot->AddComponent<CarrierBoar>();
  boar->center = At(boarRoot, "Run");
  boar->anchor = At(boarRoot, "Run/Turn");
  boar->movSpeed = 1;
  boar->SetTarget(Target(false));

  Node* rabbitRoot = Tree({"Pivot/Slide", "Pivot/Slide/Mount"});
  auto* rabbit = rabbitRoot->AddComponent<CarrierRabbit>();
  rabbit->center = At(rabbitRoot, "Pivot");
  rabbit->anchor = At(rabbitRoot, "Pivot/Slide");
  rabbit->anchorPos = At(rabbitRoot, "Pivot/Slide/Mount");
  rabbit->movSpeed = 1;
  rabbit->SetTarget(Target(false));
  // Four hops of 3 s end at 12, and this moment falls in the short turn that follows, for which
  // the boar's and rabbit's targets have no cross to move.
  RunTo(12.01f);
  EXPECT_FALSE(rabbit->CanShoot()) << "turning, with nothing to move behind the target";
  RunTo(13);
  EXPECT_TRUE(rabbit->CanShoot());
}

TEST_F(CarrierAnimalTest, DeerRunsLeapsRunsAndTurns) {
  // "Cross" and "Body" are siblings, so the cross does not follow the leap by parentage; the
  // carrier has to move both, as the distance check at the top of the leap confirms.
  Node* root = Tree({"Cross", "Body/Mount"});
  auto* deer = root->AddComponent<CarrierDeer>();
  deer->center = At(root, "Cross");
  deer->anchor = At(root, "Body");
  deer->anchorPos = At(root, "Body/Mount");
  deer->Init();
  deer->movSpeed = 1;
  Node* target = Target(true);
  deer->SetTarget(target);
  Node* cross = target->GetComponent<TargetBase>()->m_TAnchor_RedX.Get();
  EXPECT_EQ(cross->Parent(), deer->center.Get());
  EXPECT_EQ(deer->GetTargetLayerObject()[0].MoveParams(), "2_0.02_1.6_1.2_26_154_0_180");
  RunTo(0.5f);
  // This moment and 2.5 lie 1 s either side of the leap's top at 1.5, hence -1.4 and 1.4.
  EXPECT_NEAR(deer->anchor->LocalPosition().x, -1.4f, 1e-3f);
  RunTo(1.5f);
  EXPECT_NEAR(deer->anchor->LocalPosition().x, 0, 1e-3f) << "the top of the leap";
  EXPECT_NEAR(deer->anchor->LocalPosition().y, 1.2f, 1e-3f);
  EXPECT_NEAR(glm::distance(deer->center->Position(), target->Position()), 0, 1e-4f)
      << "the cross keeps beside the target";
  RunTo(2.5f);
  EXPECT_NEAR(deer->anchor->LocalPosition().x, 1.4f, 1e-3f);
  EXPECT_TRUE(deer->CanShoot());
  RunTo(3.01f);
  // The turn covers 180 degrees in about 0.02 s, or 9 degrees in a millisecond, so a tiny error in
  // the summed frame times shows; that is why the tolerance is a whole degree.
  EXPECT_NEAR(AngleGap(Yaw(deer->anchor.Get()), 90), 0, 1) << "half turned";
  EXPECT_FALSE(deer->CanShoot());
  EXPECT_TRUE(FacesOff());
  RunTo(3.5f);
  EXPECT_TRUE(deer->CanShoot());
  EXPECT_NEAR(AngleGap(Yaw(deer->anchor.Get()), 180), 0, 0.1f) << "running back";
}

TEST_F(CarrierAnimalTest, RabbitHopsFourTimesThenTurnsAndHopsBack) {
  Node* root = Tree({"Pivot/Slide", "Pivot/Slide/Mount"});
  auto* rabbit = root->AddComponent<CarrierRabbit>();
  rabbit->center = At(root, "Pivot");
  rabbit->anchor = At(root, "Pivot/Slide");
  rabbit->anchorPos = At(root, "Pivot/Slide/Mount");
  rabbit->Init();
  // Half of a hop's 0.833 length, to the left of the pivot. Turning the pivot by -90 about z
  // brings the animal to the top of its arc, and the other quarter lands it 0.4165 to the right.
  EXPECT_NEAR(rabbit->anchor->LocalPosition().x, -0.4165f, 1e-5f) << "posed before it starts";
  rabbit->movSpeed = 1;
  Node* target = Target(true);
  rabbit->SetTarget(target);
  Node* cross = rabbit->trsRedX.Get();
  ASSERT_NE(cross, nullptr);
  RunTo(1.5f);
  EXPECT_NEAR(AboutZ(rabbit->center.Get()), -90, 0.1f);
  RunTo(4.5f);
  // 4.5 s is the middle of the second 3 s hop. The pivot has moved on by one hop length, from
  // -1.2595 to -0.4265.
  EXPECT_NEAR(rabbit->center->LocalPosition().x, -1.2595f + 0.833f, 1e-4f) << "the second hop";
  RunTo(12.01f);
  EXPECT_FALSE(rabbit->CanShoot());
  // Target placed the cross at z = 0.3; the turn flips the sign.
  EXPECT_NEAR(cross->LocalPosition().z, -0.3f, 1e-5f) << "the cross goes behind for the way back";
  RunTo(12.5f);
  EXPECT_TRUE(rabbit->CanShoot());
  EXPECT_NEAR(AngleGap(Yaw(rabbit->anchor.Get()), 180), 0, 0.1f) << "facing back";
  EXPECT_EQ(rabbit->GetTargetLayerObject()[1].MoveParams(), "3_12_12.02_-0.4165_-0.32_0_180");
}

TEST_F(CarrierAnimalTest, RabbitsSteppedHopEndsAfterTheLastHop) {
  Node* root = Tree({"Pivot/Slide"});
  auto* rabbit = root->AddComponent<CarrierRabbit>();
  rabbit->center = At(root, "Pivot");
  rabbit->anchor = At(root, "Pivot/Slide");
  rabbit->Init();
  rabbit->movSpeed = 2;
  rabbit->SetTarget(Target(false));
  rabbit->StopMove();  // the stepped hop alone moves it
  // The limit of 600 ends the loop if the hop never gets to index 3, and the check below then
  // fails instead of the test hanging.
  for (int frame = 0; frame < 600 && rabbit->index < 3; ++frame) {
    Frames(1, 0.05f);
    rabbit->helper->Move();
  }
  EXPECT_EQ(rabbit->index, 3);
  // The index counts from 0, so 3 is the fourth hop, with its pivot at 2.499 - 1.2595 = 1.2395.
  EXPECT_NEAR(rabbit->center->LocalPosition().x, 3 * 0.833f - 1.2595f, 1e-4f);
  for (int frame = 0; frame < 200; ++frame) rabbit->helper->Move();
  EXPECT_FALSE(rabbit->CanShoot()) << "stopped with its faces off";
}

TEST_F(CarrierAnimalTest, TurkeyWalksSevenLoopsFallsSlidesBackAndStandsTilted) {
  Node* root = Tree({"Walk/Tilt/Bird/Mount"});
  Node* bird = At(root, "Walk/Tilt/Bird");
  auto* animation = bird->AddComponent<Animation>();
  // The clip does not start by itself, so the walking seen below is started by the carrier.
  animation->playAutomatically = false;
  animation->AddClip(AnimationClip::Parse(R"(<Clip length="1" wrap="Loop">
  <Track path="" property="Position" keys="0: 0 0 0, 1: 0.48 0 0"/>
  <Event time="1" function="OnAnimationEnd"/>
</Clip>)",
                                          "Chicken"),
                     "Chicken");
  // The clip's end event is received on the bird, while the turkey script sits on the root; the
  // relay needs its `turkey` set to pass the event on.
  auto* relay = bird->AddComponent<ChickenCallBack>();
  auto* turkey = root->AddComponent<CarrierTurkey>();
  relay->turkey = turkey;
  turkey->axis = At(root, "Walk/Tilt");
  turkey->anchor = bird;
  turkey->center = At(root, "Walk");
  turkey->anchorPos = At(root, "Walk/Tilt/Bird/Mount");
  turkey->center->SetLocalPosition({-1.5f, 0, 0});
  turkey->Init();
  turkey->movSpeed = 1;
  turkey->SetTarget(Target(false));

  RunTo(3.5f, 0.05f);
  // The clip falls back to 0 at each loop, so at 3.5 s it gives just 0.24. The other 1.44 is three
  // finished loops of 0.48 carried over, which makes -1.5 + 1.44 + 0.24 = 0.18.
  EXPECT_NEAR(bird->Position().x, -1.5f + 3.5f * 0.48f, 1e-3f) << "walked on from loop to loop";
  EXPECT_TRUE(turkey->CanShoot());
  turkey->StopMove();
  RunTo(5, 0.05f);
  EXPECT_NEAR(bird->Position().x, -1.5f + 3.5f * 0.48f, 1e-3f) << "paused";
  turkey->StartMove();
  // Seven loops take 7 s and the pause from 3.5 to 5 adds 1.5.
  RunTo(8.55f, 0.05f);  // seven loops end at 8.5 with the pause
  EXPECT_FALSE(turkey->CanShoot()) << "off as soon as it falls";
  EXPECT_TRUE(FacesOff());
  EXPECT_GT(turkey->axis->LocalEulerAngles().x, 5);
  // The fall began at 8.5 and lasts 1.2 s, to 9.7, so this check and the next lie on either side
  // of its end.
  RunTo(9.65f, 0.05f);
  EXPECT_FALSE(turkey->CanShoot()) << "still getting up";
  RunTo(9.85f, 0.05f);
  EXPECT_TRUE(turkey->CanShoot()) << "up again 1.2 s after the fall";
  EXPECT_NEAR(turkey->center->LocalPosition().x, -1.5f, 1e-4f) << "back at its start";
  glm::vec3 tilt = turkey->axis->LocalEulerAngles();
  EXPECT_NEAR(tilt.x, 1, 1e-3f);
  EXPECT_NEAR(tilt.y, 1, 1e-3f);
  EXPECT_NEAR(tilt.z, 1, 1e-3f);
  EXPECT_TRUE(turkey->GetTargetLayerObject().empty());
}

}  // namespace
}  // namespace brisvane
