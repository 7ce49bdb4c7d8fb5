/*
 * Steps a particle system by hand and checks how its particles are born, move, age and die, and
 * how they can be read and written back. The fixture switches off automatic start, steady emission
 * and spread, so each test adds only what it looks at. Particles come from Play with its bursts
 * and rate, or directly from Emit.
 */
#include "engine/motion/particle_system.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {
namespace {

class Particles : public ::testing::Test {
 protected:
  Node* node = Scenes::Current().CreateNode("Sparks");
  ParticleSystem* sparks = node->AddComponent<ParticleSystem>();
  void SetUp() override {
    sparks->playOnAwake = false;
    sparks->rateOverTime = 0;
    sparks->startLifetime = 1;
    // Both ends of the range are equal, so every particle starts at exactly 2, and with no cone
    // angle it flies straight forward along z.
    sparks->startSpeed = {2, 2};
    sparks->coneAngle = 0;
    sparks->duration = 1;
    sparks->looping = false;
  }
  void TearDown() override { DestroyNow(node); }
};

TEST_F(Particles, BurstsRateLifetimeAndTheCap) {
  sparks->bursts = {{0, 5}, {0.5f, 3}};
  sparks->rateOverTime = 10;
  sparks->maxParticles = 12;
  sparks->Play();
  // The burst at time 0 gives five, and ten a second for 0.1 s gives one more.
  sparks->Advance(0.1f);
  EXPECT_EQ(sparks->ParticleCount(), 5 + 1);
  // Without the cap there would be 6 + 3 + 5 = 14.
  sparks->Advance(0.5f);  // the second burst and five more by rate, then the cap
  EXPECT_EQ(sparks->ParticleCount(), 12);
  sparks->Advance(0.45f);  // the first burst has lived its second
  EXPECT_LT(sparks->ParticleCount(), 12);
  EXPECT_FALSE(sparks->IsPlaying()) << "a second's run, not looping";
  // Emission stopped after one second, so at 2.05 even the youngest particle is past its lifetime
  // of 1. Playing and being alive differ: the system stayed alive until these were gone.
  sparks->Advance(1);
  EXPECT_EQ(sparks->ParticleCount(), 0);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(Particles, WorldParticlesStayWhereTheyWereLocalOnesGoAlong) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    sparks->simulationSpace = space;
    // The particle of the first pass is only half way through its life and could otherwise fill
    // the single slot read below.
    sparks->Clear();
    node->SetPosition({0, 0, 0});
    sparks->Emit(1);
    node->SetPosition({10, 0, 0});
    sparks->Advance(0.5f);  // forward at 2 m/s
    Particle p;
    ASSERT_EQ(sparks->GetParticles(std::span(&p, 1)), 1);
    // A local particle's position is relative to its node, so it has to be transformed before both
    // can be compared in the world.
    const glm::vec3 world =
        space == SimulationSpace::World ? p.position : node->TransformPoint(p.position);
    EXPECT_NEAR(world.x, space == SimulationSpace::World ? 0 : 10, 1e-5);
    EXPECT_NEAR(world.z, 1, 1e-5);
  }
}

TEST_F(Particles, LiveParticlesCanBeReadWrittenAndAdvancedByHand) {
  sparks->gravityModifier = 1;
  sparks->Emit(3);
  std::vector<Particle> buffer(8);
  ASSERT_EQ(sparks->GetParticles(buffer), 3);
  buffer[1].position = {0, 5, 0};
  buffer[1].color = {1, 1, 1, 0.25f};
  buffer[1].remainingLifetime = 0.2f;
  // Writing back two of the three drops the third.
  sparks->SetParticles(buffer, 2);
  EXPECT_EQ(sparks->ParticleCount(), 2);
  sparks->Simulate(0.1f);
  ASSERT_EQ(sparks->GetParticles(buffer), 2);
  // Speed is changed before position: 9.81 * 0.1 gives the speed, and 0.1 s at that speed gives
  // the fall of 0.0981.
  EXPECT_NEAR(buffer[1].position.y, 5 - 9.81f * 0.01f, 1e-4) << "gravity pulls";
  EXPECT_FLOAT_EQ(buffer[1].color.a, 0.25f);
  // 0.25 s have now passed, more than the 0.2 s written into this particle.
  sparks->Simulate(0.15f);
  EXPECT_EQ(sparks->ParticleCount(), 1) << "its shortened life ran out";
  sparks->Play();
  // Stopped this way, the system drops its particles at once instead of letting them live out.
  sparks->Stop(true, true);
  EXPECT_EQ(sparks->ParticleCount(), 0);
  EXPECT_FALSE(sparks->IsPlaying());
}

}  // namespace
}  // namespace brisvane
