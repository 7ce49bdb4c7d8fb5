/*
 * Checks the pose of each simple carrier at chosen times, the node records it reports and what
 * happens when a carrier cracks. A test builds a bare node tree with Tree, adds the carrier, gives
 * it a target and advances the fake clock with RunTo. Nodes must exist before the component that
 * looks them up, and speed and direction are set before SetTarget where the test needs them. The
 * fixture keeps the latest target and the time run so far, so a test reads its poses in rising
 * order of time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/carriers/carrier_moves.h"
#include "game/battle/carriers/carrier_parts.h"
#include "game/battle/targets/target_base.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

// Carriers built as their templates are, posed over frames of a quarter second on the fake clocks.
class CarrierTest : public testing::SceneTest {
 protected:
  // A quarter second is exact in binary, so adding it up gathers no rounding error and the poses
  // can be compared with EXPECT_FLOAT_EQ.
  static constexpr float kStep = 0.25f;

  // Nodes named by slash-separated paths under a root "Carrier"; the carrier component goes on
  // the root afterwards, so that it finds them when created.
  Node* Tree(std::initializer_list<std::string> paths) {
    Node* root = NewNode("Carrier");
    for (const std::string& path : paths) {
      Node* parent = root;
      size_t start = 0;
      while (start <= path.size()) {
        size_t slash = path.find('/', start);
        // On the last name slash is npos, which makes the count huge; substr then stops at the end
        // of the path. "Center/Arm/Anchor" gives Center from 0, Arm from 7 and Anchor from 11.
        std::string name = path.substr(start, slash - start);
        // A child already there is reused, so "Center/Mount" and "Center/Anchor" share one Center.
        Ref<Node> found = parent->Find(name);
        parent = found ? found.Get() : NewNode(name, parent);
        if (slash == std::string::npos) break;
        start = slash + 1;
      }
    }
    return root;
  }
  template <class T>
  T* Mount(Node* root, float speed, float dir) {
    // For carriers that need nothing set between creation and SetTarget. Others, such as the
    // tumbler with its center, are put together by hand.
    auto* mover = root->AddComponent<T>();
    mover->movSpeed = speed;
    mover->movDir = dir;
    target = NewNode("Target");
    mover->SetTarget(target);
    return mover;
  }
  // Runs frames up to t seconds after mounting.
  void RunTo(float seconds) {
    // The time is counted from the start of the test, not from the last call: RunTo(1) after
    // RunTo(0.25) runs three frames. Half a step of slack keeps the comparison away from equality.
    // Frames run directly are not counted in elapsed_.
    while (elapsed_ + kStep / 2 < seconds) {
      Frames(1, kStep);
      elapsed_ += kStep;
    }
  }
  // The turn about z in degrees, in (-180, 180].
  static float AboutZ(const Node* node) {
    // Holds for a turn about z alone. The doubled arctangent can reach 360 either way, as q and -q
    // are the same turn: 200 degrees comes back as -160.
    glm::quat q = node->LocalRotation();
    float degrees = glm::degrees(2 * std::atan2(q.z, q.w));
    return degrees > 180 ? degrees - 360 : (degrees <= -180 ? degrees + 360 : degrees);
  }

  Node* target = nullptr;

 private:
  float elapsed_ = 0;
};

struct PoseCase {
  float t;
  float expected;
};

TEST_F(CarrierTest, VerticalSweepsDownAndBackWhateverItsDirection) {
  Node* root = Tree({"Anchor"});
  auto* mover = Mount<VerticalMove>(root, 0.5f, -7);
  EXPECT_EQ(target->Parent(), root->Child(0)) << "mounted on the anchor";
  // One way takes 1 / speed = 2 s for the 1.5 from 2.5 down to 1, so 0.75 a second: 2.5 - 0.25 *
  // 0.75 = 2.3125. The direction of -7 has no part in it.
  for (PoseCase c : {PoseCase{0.25f, 2.3125f}, {1, 1.75f}, {2, 1}, {3, 1.75f}, {4, 2.5f}}) {
    RunTo(c.t);
    EXPECT_FLOAT_EQ(mover->TrsAnchor()->LocalPosition().y, c.expected) << "t " << c.t;
  }
}

TEST_F(CarrierTest, HorizontalSlidesItsCentreAndStandsTheTargetUpright) {
  Node* root = Tree({"Center/Mount", "Center/Anchor"});
  Node* centre = root->Child(0);
  // The root is tilted before mounting, so the target stands upright only if the carrier's turn is
  // taken out of it.
  root->SetEulerAngles({0, 0, 30});
  auto* mover = Mount<HorizontalMove>(root, 1, 1);
  EXPECT_EQ(target->Parent()->Name(), "Mount");
  EXPECT_NEAR(glm::dot(target->Up(), glm::vec3(0, 1, 0)), 1, 1e-5f);
  EXPECT_EQ(mover->TrsAnchor()->Name(), "Anchor");
  // The centre starts at -1 and crosses to 1 in a second, 2 a second: at 0.25 s it is at -0.5, and
  // at 1.5 s it is halfway back.
  for (PoseCase c : {PoseCase{0.25f, -0.5f}, {1, 1}, {1.5f, 0}, {2, -1}}) {
    RunTo(c.t);
    EXPECT_FLOAT_EQ(centre->LocalPosition().x, c.expected) << "t " << c.t;
  }
}

TEST_F(CarrierTest, RoundTurnsAtItsOddRate) {
  Node* root = Tree({"Center/Anchor"});
  Mount<RoundMove>(root, 1, -1);
  // Two seconds keep the turn under 180 degrees, so AboutZ reads it without folding.
  RunTo(2);
  // 2 s at 57.325 degrees a second, turning the other way.
  EXPECT_NEAR(AboutZ(root->Child(0)), -114.65f, 1e-3f);
  EXPECT_EQ(target->Parent()->Name(), "Anchor");
}

TEST_F(CarrierTest, PendulumSwingsFromItsAmplitude) {
  Node* root = Tree({"Center/Arm/Anchor"});
  auto* mover = Mount<CarrierPendulum>(root, 1, 30);
  EXPECT_EQ(target->Parent()->Name(), "Anchor");
  // The swing is a cosine with a period of 4 s: at 0.25 s it is 30 * cos(22.5 degrees) = 27.716.
  // At t = 1 the short quarter turn leaves about 1e-5, which is above the bound of 5e-6.
  for (PoseCase c : {PoseCase{0.25f, 27.716f}, {1, 0}, {2, -30}, {4, 30}}) {
    RunTo(c.t);
    EXPECT_NEAR(AboutZ(root->Child(0)), c.expected, 2e-3f) << "t " << c.t;
    // The quarter turn is 1.570796, a shade short: at t = 1 the swing has not quite come upright.
    if (c.t == 1) EXPECT_GT(mover->angle, 5e-6f);
  }
}

TEST_F(CarrierTest, TumblerRocksBetweenBothAmplitudes) {
  Node* root = Tree({"Rocker/Anchor"});
  // The center is set after the component is created, so an anchor sought at creation could not
  // have come from it; SetTarget has to find it.
  auto* mover = root->AddComponent<CarrierTumbler>();
  mover->center = root->Child(0);
  mover->movSpeed = 1;
  mover->movDir = 20;
  target = NewNode("Target");
  mover->SetTarget(target);
  EXPECT_EQ(target->Parent()->Name(), "Anchor") << "the anchor is looked up again";
  // The rocking is linear, from -20 to 20 in one second and back in the next: 40 degrees a second,
  // so 2.25 s is a quarter of the way up again, at -10.
  for (PoseCase c : {PoseCase{0.5f, 0}, {1, 20}, {1.5f, 0}, {2, -20}, {2.25f, -10}}) {
    RunTo(c.t);
    EXPECT_NEAR(AboutZ(root->Child(0)), c.expected, 1e-3f) << "t " << c.t;
  }
}

TEST_F(CarrierTest, FlipOverHidesItsFacesEveryOtherPhase) {
  Node* root = Tree({"Anchor"});
  auto* mover = root->AddComponent<FlipOver>();
  mover->movSpeed = 2;
  target = NewNode("Target");
  // The face goes under the target's Center before SetTarget, so that the carrier can find its
  // collider when it mounts the target.
  Node* centre = NewNode("Center", target);
  auto* face = NewNode("Face", centre)->AddComponent<MeshCollider>();
  mover->SetTarget(target);
  auto pitch = [&] { return mover->TrsAnchor()->LocalEulerAngles().x; };

  // A speed of 2 makes phases of 2 s: up until 2, down until 4, then up again. The colliders
  // switch at the start of a phase, before the turn is over.
  RunTo(1.75f);
  EXPECT_TRUE(mover->CanShoot());
  EXPECT_TRUE(face->Enabled());
  EXPECT_NEAR(pitch(), 0, 1e-4f);
  RunTo(2);
  EXPECT_FALSE(mover->CanShoot()) << "down from t = 2";
  EXPECT_FALSE(face->Enabled());
  RunTo(2.25f);
  // Euler angles report -90 about x as 270.
  EXPECT_NEAR(std::fmod(pitch() + 360, 360), 270, 1e-3f) << "the turn takes 0.2 s";
  RunTo(4);
  EXPECT_TRUE(mover->CanShoot());
  EXPECT_TRUE(face->Enabled());
}

TEST_F(CarrierTest, AStoppedCarrierKeepsItsClockAndJumpsOnRestart) {
  Node* root = Tree({"Anchor"});
  auto* mover = Mount<VerticalMove>(root, 0.5f, 1);
  RunTo(3);
  mover->StopMove();
  // The clock runs on while the carrier stands. On restart the pose is that of 4.75 s, which is
  // 0.75 s into the second sweep: 2.5 - 0.75 * 0.75 = 1.9375.
  RunTo(4.5f);
  EXPECT_FLOAT_EQ(mover->TrsAnchor()->LocalPosition().y, 1.75f) << "frozen at its t = 3 pose";
  mover->StartMove();
  RunTo(4.75f);
  EXPECT_FLOAT_EQ(mover->TrsAnchor()->LocalPosition().y, 1.9375f) << "the pose of t = 4.75";
  EXPECT_FLOAT_EQ(mover->TargetMoveTime(), 4.75f);
}

TEST_F(CarrierTest, StaticCarriersAlwaysMayBeShot) {
  Node* root = Tree({"Anchor"});
  target = NewNode("Target");
  // An odd scale and position beforehand show that mounting resets both to the anchor's own.
  target->SetLocalScale(glm::vec3(3));
  target->SetPosition({4, 5, 6});
  auto* mover = root->AddComponent<CarrierStatic>();
  mover->SetTarget(target);
  RunTo(10);
  EXPECT_TRUE(mover->CanShoot());
  EXPECT_EQ(target->LocalPosition(), glm::vec3(0));
  EXPECT_EQ(target->LocalScale(), glm::vec3(1));
}

// Each kind's chain of nodes for a carrier at the top of the scene: (name, style, parameters).
TEST_F(CarrierTest, SubObjectListsNameEachKindsMovingNode) {
  using Entry = std::tuple<std::string, int, std::string>;
  // Records come from the outermost node inwards, so the order of the list is part of what is
  // compared.
  auto describe = [](TargetMoveBase& mover) {
    std::vector<Entry> list;
    for (const wire::CCTargetSubObject& record : mover.GetTargetLayerObject())
      list.emplace_back("", record.MoveType(), record.MoveParams());
    return list;
  };
  Node* vertical = Tree({"Anchor"});
  // The height matches the top of the sweep and appears in the parameters; the depth of 0.5 must
  // come through the record's local position.
  vertical->Child(0)->SetLocalPosition({0, 2.5f, 0.5f});
  auto* v = Mount<VerticalMove>(vertical, 1, 1);
  EXPECT_EQ(describe(*v), (std::vector<Entry>{{"", 1, "2.5_1"}}));
  wire::CCTargetSubObject anchor = v->GetTargetLayerObject()[0];
  EXPECT_EQ(anchor.LocalPos().Z(), 0.5f);

  auto* h = Mount<HorizontalMove>(Tree({"Center/Mount", "Center/Anchor"}), 1, 1);
  EXPECT_EQ(describe(*h), (std::vector<Entry>{{"", 2, "-1_1"}, {"", 0, ""}}));
  auto* r = Mount<RoundMove>(Tree({"Center/Anchor"}), 1, 1);
  EXPECT_EQ(describe(*r), (std::vector<Entry>{{"", 4, ""}, {"", 0, ""}}));
  auto* p = Mount<CarrierPendulum>(Tree({"Center/Arm/Anchor"}), 1, 1);
  EXPECT_EQ(describe(*p), (std::vector<Entry>{{"", 5, ""}, {"", 0, ""}, {"", 0, ""}}));
  auto* f = Mount<FlipOver>(Tree({"Anchor"}), 1, 1);
  EXPECT_EQ(describe(*f), (std::vector<Entry>{{"", 3, ""}}));
  auto* s = Mount<CarrierStatic>(Tree({"Anchor"}), 1, 1);
  EXPECT_EQ(describe(*s), (std::vector<Entry>{{"", 0, ""}}));
  Node* rocker = Tree({"Rocker/Anchor"});
  auto* t = rocker->AddComponent<CarrierTumbler>();
  t->center = rocker->Child(0);
  t->SetTarget(NewNode("Target"));
  EXPECT_EQ(describe(*t), (std::vector<Entry>{{"", 11, "0_0_1"}, {"", 0, ""}}));

  // One level lower in the scene, the carrier's own root is recorded too.
  Node* stand = NewNode("Stand");
  // With a parent above it, the root adds one record at the front, of style 0, before the moving
  // anchor.
  Node* deeper = Tree({"Anchor"});
  deeper->SetParent(stand);
  auto* d = Mount<VerticalMove>(deeper, 1, 1);
  EXPECT_EQ(describe(*d), (std::vector<Entry>{{"", 0, ""}, {"", 1, "2.5_1"}}));
}

TEST_F(CarrierTest, ACrackedCarrierWithoutAShatteringTargetStillBreaksAndGoes) {
  Node* root = Tree({"Anchor", "Pieces/Shard"});
  Node* pieces = root->Find("Pieces").Get();
  pieces->SetActive(false);
  auto* cracked = root->AddComponent<CarrierCracked>();
  cracked->CarrierCraked = pieces;
  Mount<CarrierStatic>(root, 0, 0);
  Frames(1);
  // A Ref turns false once its node is destroyed, whereas the plain pointer could not be asked.
  Ref<Node> alive(root);
  cracked->DoCracked();
  EXPECT_TRUE(pieces->ActiveSelf());
  EXPECT_TRUE(errors.empty());
  // These 80 frames end before the 3 s are up, and the 20 after them pass it.
  Frames(80, kFrame);
  EXPECT_TRUE(alive) << "kept for 3 s";
  Frames(20, kFrame);
  EXPECT_FALSE(alive);
}

TEST_F(CarrierTest, ACrackedCarrierShattersItsTargetWithIt) {
  Node* root = Tree({"Anchor"});
  auto* cracked = root->AddComponent<CarrierCracked>();
  Mount<CarrierStatic>(root, 0, 0);
  Node* centre = NewNode("Rings", target);
  Node* fragments = NewNode("Fragments", target);
  fragments->SetActive(false);
  auto* shatter = target->AddComponent<TargetCracked>();
  shatter->TargetCraked = fragments;
  shatter->ObjCenter = {Ref<Node>(centre)};
  Frames(1);
  cracked->DoCracked();
  // No frame runs after DoCracked, so the rings must be hidden and the fragments shown within the
  // call itself.
  EXPECT_FALSE(centre->ActiveSelf());
  EXPECT_TRUE(fragments->ActiveSelf());
}

}  // namespace
}  // namespace brisvane
