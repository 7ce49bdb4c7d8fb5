// The aiming pose of both shooters with every rifle and its scope, as the content has them: the
// eye and the scope's centre lie on a line along the model's forward axis, so the shot leaves
// where the model faces; and in every pose the gloves hold the rifle.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <string>

#include "engine/core/paths.h"
#include "engine/motion/animation.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/battle_classes.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/services/audio_sound_ctrl.h"

namespace brisvane::testing {
namespace {

constexpr const char* kRifles[] = {"AK47",  "AWM",        "DSG",  "M4A1",
                                   "M82A1", "MosinFinal", "Scar", "Tar21"};

class AimPose : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterBattleClasses();
    RegisterBattleViewClasses();
    Classes::Register<AudioSoundCtrl>("AudioSoundCtrl");
    Paths::SetContentRoot(ContentFolder());
  }
  template <class T>
  T* Make(const std::string& name) {
    Ref<Node> node = AssetsFileDataMgr::LoadPfb(name);
    EXPECT_TRUE(node) << name;
    return node ? node->GetComponent<T>().Get() : nullptr;
  }
};

TEST_F(AimPose, TheEyeAndTheScopesCentreLieAlongTheModelsForwardAxis) {
  for (const char* sex : {"Male", "Female"}) {
    for (const char* rifle : kRifles) {
      SCOPED_TRACE(std::string(sex) + " " + rifle);
      auto* model = Make<PlayerAniMgr>(std::string("Shooter_") + sex);
      auto* gun = Make<GunBase>(std::string("Gun_") + rifle);
      auto* sight = Make<Sight>(std::string("Sight_") + rifle);
      ASSERT_TRUE(model && gun && sight);
      model->GetNode().SetEulerAngles({0, 30, 0});
      gun->SetSight(sight);
      model->SetGun(gun);
      Animation* anim = model->GetComponent<Animation>().Get();
      ASSERT_TRUE(anim->Play(PlayerAniMgr::aimingAni));
      anim->Sample();
      Ref<Node> eye = sight->GetNode().Find("Model/MainCameraPosition");
      ASSERT_TRUE(eye);
      const glm::vec3 line = glm::normalize(model->SightCenter() - eye->Position());
      EXPECT_GT(glm::dot(line, model->GetNode().Forward()), std::cos(glm::radians(0.05f)));
      // The eye sits at a head's height, in front of no more than the shooter's own reach.
      const glm::vec3 local = model->GetNode().InverseTransformPoint(eye->Position());
      EXPECT_GT(local.y, 1.3f);
      EXPECT_LT(local.y, 1.8f);
      Destroy(&model->GetNode());
      Frames();
    }
  }
}

// Standing and aiming, the right glove closes on the pistol grip and the left one holds the
// fore-end a hand's width or more ahead of the magazine, on the longest rifles too.
TEST_F(AimPose, BothGlovesHoldTheRifleTheLeftOnTheForeEnd) {
  const glm::vec3 grip{0, -0.075f, -0.035f};  // the right wrist's place in the rifle's axes
  const glm::vec2 foreEnd{-0.005f, -0.055f};  // the left wrist's line under the fore-end (x, y)
  for (const char* sex : {"Male", "Female"}) {
    for (const char* rifle : kRifles) {
      for (const char* clip : {PlayerAniMgr::standAni, PlayerAniMgr::aimingAni}) {
        SCOPED_TRACE(std::string(sex) + " " + rifle + " " + clip);
        auto* model = Make<PlayerAniMgr>(std::string("Shooter_") + sex);
        auto* gun = Make<GunBase>(std::string("Gun_") + rifle);
        ASSERT_TRUE(model && gun);
        model->SetGun(gun);
        Animation* anim = model->GetComponent<Animation>().Get();
        ASSERT_TRUE(anim->Play(clip));
        anim->Sample();
        const Node& frame = gun->GetNode();
        Ref<Node> right = model->GetNode().Find("Hand/Glove R");
        Ref<Node> left = model->GetNode().Find("Hand/Glove L");
        ASSERT_TRUE(right && left && gun->magzine);
        // The magazine hangs from a bone of its own, which the clip keeps in the rifle.
        const float magazine = frame.InverseTransformPoint(gun->magzine->Position()).z;
        EXPECT_LT(glm::distance(frame.InverseTransformPoint(right->Position()), grip), 0.01f);
        const glm::vec3 hold = frame.InverseTransformPoint(left->Position());
        EXPECT_LT(glm::distance(glm::vec2(hold), foreEnd), 0.01f);
        EXPECT_GT(hold.z - magazine, 0.1f);
        Destroy(&model->GetNode());
        Frames();
      }
    }
  }
}

// Standing, the rifle is held at the ready and reads so from any side: the muzzle down and
// forward across the body, and the stock never up beside the head nor back through the body. The
// shorter rifles have the stock low beside the right hip; the longest, whose butt would reach far
// behind the hip, have it in front of the right shoulder.
TEST_F(AimPose, StandingTheStockIsLowAtTheHipOrAtTheShoulderAndTheMuzzleDownForward) {
  const std::map<std::string, bool> atShoulder{
      {"AK47", false}, {"AWM", true},        {"DSG", false},  {"M4A1", false},
      {"M82A1", true}, {"MosinFinal", true}, {"Scar", false}, {"Tar21", false}};
  for (const char* sex : {"Male", "Female"}) {
    for (const char* rifle : kRifles) {
      SCOPED_TRACE(std::string(sex) + " " + rifle);
      auto* model = Make<PlayerAniMgr>(std::string("Shooter_") + sex);
      auto* gun = Make<GunBase>(std::string("Gun_") + rifle);
      ASSERT_TRUE(model && gun);
      model->SetGun(gun);
      Animation* anim = model->GetComponent<Animation>().Get();
      ASSERT_TRUE(anim->Play(PlayerAniMgr::standAni));
      anim->Sample();
      const Node& body = model->GetNode();
      Ref<Node> shoulder = body.Find("Body/Upper Arm R");
      Ref<Node> cheek = gun->GetNode().Find("CheekpiecePosition");
      Ref<Node> muzzle = gun->GetNode().Find("MuzzlePosition");
      ASSERT_TRUE(shoulder && cheek && muzzle);
      const glm::vec3 top = body.InverseTransformPoint(shoulder->Position());
      const glm::vec3 butt = body.InverseTransformPoint(cheek->Position());
      const glm::vec3 grip = body.InverseTransformPoint(gun->GetNode().Position());
      const glm::vec3 front = body.InverseTransformPoint(muzzle->Position());
      if (atShoulder.at(rifle)) {
        EXPECT_LT(butt.y, top.y + 0.05f);  // no higher than the shoulder
        EXPECT_GT(butt.x, 0.02f);          // right of the middle
        EXPECT_GT(butt.z, top.z + 0.05f);  // in front of it, not back past the body
      } else {
        EXPECT_LT(butt.y, top.y - 0.12f);  // a hand's breadth and more below the shoulder
        EXPECT_GT(butt.x, 0.1f);           // on the right, beside the hip
        EXPECT_GT(butt.z, -0.14f);         // not far behind the hip
      }
      EXPECT_LT(butt.z, grip.z);  // behind the grip
      EXPECT_LT(front.y, grip.y - 0.05f);
      EXPECT_GT(front.z, grip.z + 0.2f);
      Destroy(&model->GetNode());
      Frames();
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
