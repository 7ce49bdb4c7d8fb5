/*
 * Covers the spent case a gun throws out when it fires, and the curve functions. OnShoot shows the
 * hidden case and starts the flip, which moves it frame by frame until it is back home and hidden
 * again. The flight is checked with loose limits, the curve with worked values.
 */
#include <gtest/gtest.h>

#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/flight/bullet_shell_flip.h"
#include "game/battle_view/flight/second_order_bezzier.h"
#include "game/battle_view/gun_fixture.h"
#include "game/battle_view/shooter/gun_base.h"

namespace brisvane::testing {
namespace {

TEST(GunBezier, ClampsItsParameterAndWeighsTheMiddlePointTwice) {
  const glm::vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 8};
  EXPECT_EQ(SecondOrderBezzier::BezzierLerp_V3(p0, p1, p2, -1), p0);
  EXPECT_EQ(SecondOrderBezzier::BezzierLerp_V3(p0, p1, p2, 2), p2);
  // The weights at 0.5 are 1/4, 1/2 and 1/4, so the point is (2, 2, 2).
  EXPECT_EQ(SecondOrderBezzier::BezzierLerp_V3(p0, p1, p2, 0.5f),
            p0 / 4.0f + p1 / 2.0f + p2 / 4.0f);
  const glm::vec2 q0{1, 1}, q1{3, 5}, q2{5, 1};
  EXPECT_EQ(SecondOrderBezzier::BezzierLerp_V3(q0, q1, q2, 0.5f), glm::vec2(3, 3));
  EXPECT_EQ(SecondOrderBezzier::BezzierLerp_V3(q0, q1, q2, 7), q2);
  // At 0.25 the weights are 0.75 * 0.75, 2 * 0.75 * 0.25 and 0.25 * 0.25, which gives 2.
  EXPECT_FLOAT_EQ(SecondOrderBezzier::BezzierLerp_Float(1, 3, 5, 0.25f),
                  0.5625f * 1 + 0.375f * 3 + 0.0625f * 5);
  EXPECT_FLOAT_EQ(SecondOrderBezzier::BezzierLerp_Float(1, 3, 5, -0.5f), 1);
  EXPECT_FLOAT_EQ(BulletShellFlip::Speed(0), 10);
  EXPECT_FLOAT_EQ(BulletShellFlip::Speed(1), 10);
  EXPECT_FLOAT_EQ(BulletShellFlip::Speed(0.5f), 3);
}

class GunShell : public GunTest {
 protected:
  GunBase* Armed() {
    GunBase* gun = Make<GunBase>("Gun_Test");
    gun->SetID(1000);
    BulletBase* bullet = Make<BulletBase>("Bullet_Test");
    bullet->SetID(5010);
    gun->SetBullet(bullet, 40);
    return gun;
  }
};

TEST_F(GunShell, TheCaseArcsOutToTheRightAndComesHomeHidden) {
  GunBase* gun = Armed();
  // Moved off the origin, so that a case sent back to zero instead of its home would be noticed.
  gun->GetNode().SetPosition({1, 2, 3});
  Node* shell = gun->BulletShell();
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->Parent()->Name(), "Sight");
  EXPECT_FALSE(shell->ActiveSelf());
  glm::vec3 home = shell->Position();
  glm::quat rotation = shell->Rotation();

  gun->OnShoot(1, true);
  EXPECT_TRUE(shell->ActiveSelf());
  auto* flip = shell->GetComponent<BulletShellFlip>().Get();
  float highest = home.y, rightmost = home.x;
  int frames = 0;
  // The cap of 100 ends the loop if the flip fails to finish; the frame limit below then reports
  // it.
  while (flip->IsFlipping() && frames < 100) {
    Frames();
    ++frames;
    highest = std::max(highest, shell->Position().y);
    rightmost = std::max(rightmost, shell->Position().x);
  }
  // Speed never below 3 nor above 10 a second: 0.1 to 0.34 s of game time.
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 11);
  EXPECT_GT(highest, home.y + 0.05f) << "it rises before it falls";
  EXPECT_GT(rightmost, home.x + 0.15f) << "out to the right of a gun facing +z";
  EXPECT_FALSE(shell->ActiveSelf());
  EXPECT_NEAR(glm::distance(shell->Position(), home), 0, 1e-5f);
  // Unit quaternions that are equal have a dot product of 1.
  EXPECT_NEAR(glm::dot(shell->Rotation(), rotation), 1, 1e-5f);

  // The next shot starts from the same place.
  gun->OnShoot(1, true);
  Frames();
  EXPECT_TRUE(flip->IsFlipping());
}

TEST_F(GunShell, AGunWithoutACaseDoesNothingOnFiring) {
  GunBase* gun = Make<GunBase>("Gun_Test");
  // No bullet is set, so there is no case to throw; OnShoot has to pass over that without an
  // error.
  gun->SetID(1000);
  gun->OnShoot(1, true);
  EXPECT_EQ(gun->BulletShell(), nullptr);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace brisvane::testing
