/*
 * Checks the idle camera, which cycles through three moves around the two shooters: from far to
 * near, along the gun, and from head to feet. Each move blends the camera from a begin to an end
 * position by a progress value that grows by 0.3 per second. The cycle updates the current move,
 * passes to the next when it finishes, and resets the first on its return. The last test goes
 * through the aiming controller, which builds the cycle once it has a model and steps it.
 */
#include "game/battle_view/aim/camera_idle.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle_view/aim/camera_ctl_variants.h"
#include "game/battle_view/shooter/player_ani_mgr.h"

namespace brisvane::testing {
namespace {

// At 0.3 per second, one such frame adds 0.01 of progress, so a move takes about 100 frames.
constexpr float kDt = 1.0f / 30;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f)
      << what << ": " << actual.x << " " << actual.y << " " << actual.z;
}

// Two shooters a few metres apart, each facing +z, the left one turned a little, and a camera.
class CameraIdleTest : public SceneTest {
 protected:
  // The left shooter is turned by 30 degrees, so a move using world axes instead of the model's
  // own would miss its expected place. The right one is unturned, which lets its positions be
  // written as plain numbers.
  void SetUp() override {
    SceneTest::SetUp();
    left = NewNode("Left");
    left->SetPosition({-1, 0, 0});
    left->SetEulerAngles({0, 30, 0});
    right = NewNode("Right");
    right->SetPosition({1.5f, 0, 0});
    camera = NewNode("Camera");
  }
  Node *left = nullptr, *right = nullptr, *camera = nullptr;
};

TEST_F(CameraIdleTest, EachMoveGlidesFromItsBeginToItsEndLookingItsOwnWay) {
  const glm::vec3 r = left->Right(), f = left->Forward(), p = left->Position();
  CameraIdleMgr cycle(camera, left, right);

  // The far-to-near move films the right-hand model and watches its chest.
  auto& far = cycle.Move(0);
  // The start lies 2.5 m out on the diagonal between the model's right and forward axes, or about
  // 1.77 m along each, at a height of 1.5 m. The end is 1.9 m to its right: 1.5 + 1.9 = 3.4.
  ExpectNear(far.beginPos, glm::vec3(1.5f + 2.5f / std::sqrt(2.f), 1.5f, 2.5f / std::sqrt(2.f)),
             "far begin");
  ExpectNear(far.endPos, {3.4f, 1.2f, 0}, "far end");
  cycle.Update(kDt);
  ExpectNear(camera->Position(), glm::mix(far.beginPos, far.endPos, kDt * 0.3f), "one frame on");
  // The watched point is 1.3 m above the model's feet. The view direction is worked out from the
  // camera's new position, so it turns as the camera glides.
  ExpectNear(camera->Forward(), glm::normalize(glm::vec3(1.5f, 1.3f, 0) - camera->Position()),
             "looks at the chest");

  // Along the gun of the left-hand model, then from its head to its feet.
  const glm::vec3 n = glm::normalize(r + f), m = glm::normalize(f - 0.5f * r);
  auto& gun = static_cast<StareGun&>(cycle.Move(1));
  // The camera starts 1.6 m out towards the model's front left and slides to a point 1.4 m behind
  // it, both at a height of 1.2 m. Its rotation is fixed along the barrel.
  ExpectNear(gun.beginPos, p + glm::normalize(-r + f) * 1.6f - n * 1.4f + glm::vec3(0, 1.2f, 0),
             "gun begin");
  ExpectNear(gun.endPos, p - n * 1.4f + glm::vec3(0, 1.2f, 0), "gun end");
  ExpectNear(gun.wantedRotation * glm::vec3(0, 0, 1), n, "gun looks along the barrel");
  auto& head = static_cast<HeadToFeet&>(cycle.Move(2));
  // The camera backs away from 2 m to 2.5 m while sinking from 1.7 m to 1.5 m, looking level at
  // the model throughout.
  ExpectNear(head.beginPos, p + m * 2.f + glm::vec3(0, 1.7f, 0), "head begin");
  ExpectNear(head.endPos, p + m * 2.5f + glm::vec3(0, 1.5f, 0), "head end");
  ExpectNear(head.wantedRotation * glm::vec3(0, 0, 1), -m, "head looks back at the model");
}

TEST_F(CameraIdleTest, MovesRunInTurnAndTheCycleStartsAgainFromTheBeginning) {
  CameraIdleMgr cycle(camera, left, right);
  std::vector<int> order{cycle.CurrentIndex()};
  int frames = 0;
  // Three moves of about 100 frames fit within the 400 allowed. Stopping at four entries captures
  // the wrap back to the first move.
  for (; frames < 400 && order.size() < 4; ++frames) {
    cycle.Update(kDt);
    if (cycle.CurrentIndex() != order.back()) {
      order.push_back(cycle.CurrentIndex());
      if (order.size() == 2) EXPECT_NEAR(frames, 100, 1) << "3.33 s a move";
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
  // The frame that returns to the first move resets it and runs one frame from its beginning.
  CameraIdle& far = cycle.Move(0);
  EXPECT_FLOAT_EQ(far._fPercent, kDt * 0.3f);
  EXPECT_FALSE(far.IsFinish());
  ExpectNear(camera->Position(), glm::mix(far.beginPos, far.endPos, kDt * 0.3f), "begins again");
}

TEST_F(CameraIdleTest, OnlyHeadToFeetEndsWhenItsProgressReachesOne) {
  FromFarToNear far(camera, right);
  StareGun gun(camera, left);
  HeadToFeet head(camera, left);
  for (CameraIdle* move : std::initializer_list<CameraIdle*>{&far, &gun, &head}) {
    // Progress is set straight to the end and updated with no time passing, which separates
    // reaching the end from finishing. The first two moves need one more update that carries time.
    move->_fPercent = 1;
    move->Update(0);
  }
  EXPECT_FALSE(far.IsFinish());
  EXPECT_FALSE(gun.IsFinish());
  EXPECT_TRUE(head.IsFinish());
  far.Update(kDt);
  EXPECT_TRUE(far.IsFinish());
  // The extra frame marks the move finished without pushing progress on to 1.01, so the camera
  // cannot overshoot.
  EXPECT_EQ(far._fPercent, 1) << "held at the end";
  ExpectNear(camera->Position(), far.endPos, "rests at the end");
  far.Reset();
  EXPECT_FALSE(far.IsFinish());
  EXPECT_EQ(far._fPercent, 0);
}

// The controller's step: the head goes to the third-person layer, and without an opponent both
// seats take the local model.
class IdleCamCtl : public SingleCamCtl {
 public:
  using CameraCtl::CameraNoMatching;
  // Stays null until the controller has built its cycle, which lets the test see whether a step
  // did anything.
  const CameraIdleMgr* Cycle() const { return m_oCameraIdle.get(); }
};

TEST_F(CameraIdleTest, TheControllerFilmsTheLocalModelAloneWithItsHeadInView) {
  Node* main = NewNode("Main Camera");
  main->SetActive(false);
  main->AddComponent<Camera>();
  auto* ctl = main->AddComponent<IdleCamCtl>();
  main->SetActive(true);
  ctl->CameraNoMatching();
  EXPECT_EQ(ctl->Cycle(), nullptr) << "nothing without a model";

  auto* model = right->AddComponent<PlayerAniMgr>();
  Node* headNode = NewNode("Head", right);
  // The head starts on layer 17, and the step must move it to 18.
  headNode->SetLayer(17);
  model->heads.push_back(Ref<Node>(headNode));
  ctl->playerMgr = Ref<PlayerAniMgr>(model);
  ctl->CameraNoMatching();
  ASSERT_NE(ctl->Cycle(), nullptr);
  EXPECT_EQ(headNode->Layer(), 18);
  const glm::vec3 r = right->Right(), f = right->Forward(), p = right->Position();
  // The first move films the right seat and the second the left. Both are expected around the same
  // position, which shows one model filling both. The cast is there because Cycle hands out a
  // const pointer.
  auto& far = const_cast<CameraIdleMgr*>(ctl->Cycle())->Move(0);
  ExpectNear(far.beginPos,
             glm::vec3(p.x, 0, p.z) + glm::normalize(r + f) * 2.5f + glm::vec3(0, 1.5f, 0),
             "the local model on the right");
  auto& gun = const_cast<CameraIdleMgr*>(ctl->Cycle())->Move(1);
  ExpectNear(gun.endPos, p - glm::normalize(r + f) * 1.4f + glm::vec3(0, 1.2f, 0),
             "and on the left");
  // Building the cycle and taking its first step happen in the same call, so the camera has
  // already moved by one frame's share.
  ExpectNear(main->Position(), glm::mix(far.beginPos, far.endPos, Time::DeltaTime() * 0.3f),
             "stepped once");
}

}  // namespace
}  // namespace brisvane::testing
