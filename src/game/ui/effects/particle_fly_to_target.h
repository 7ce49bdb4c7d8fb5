#pragma once
// Particles that drift as emitted for `bounceTime`, then home in on a target so that each arrives
// as its life ends, fading over its last `alphaTime`; each reports its arrival once. GoldParticleSc
// builds the coin or gem reward from two such emitters flying to the wallet counter.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/motion/particle_system.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class ParticleFlyToTarget : public Component {
 public:
  static void Describe(Class<ParticleFlyToTarget>& c);

  void SetParticleInfo(int maxParticles, float startLifeTime, float bTime, float alphaTime);
  void SetParticleInfo(float startLifeTime, float bTime, float alphaTime);
  void UpdateTargetTransform(Node* targetTransform);
  void SetSingleParticleFinishFlyCallBack(std::function<void()> callBack);

  float bounceTime = 0.5f;      // seconds
  float alphaTime = 0.3f;       // seconds
  glm::vec3 targetPosition{0};  // world space

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void SizeBuffers();
  Ref<ParticleSystem> particleSys;
  std::vector<Particle> particles;
  std::vector<bool> particleFinishFlyFlagAry;
  std::function<void()> finishFlyCallBack;
};

class GoldParticleSc : public Component {
 public:
  static void Describe(Class<GoldParticleSc>& c);

  void SetParticleInfo(int goldMaxCnt, float startLifeTime, float bTime, float alphaTime);
  void SetTargetTransform(Node* targetTransform) { this->targetTransform = targetTransform; }
  void Play();
  void Hide();

  Ref<Node> targetTransform;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void CopyTarget();
  Ref<ParticleSystem> goldParticleSys, starParticleSys;
  Ref<ParticleFlyToTarget> goldFlyToTarget, starFlyToTarget;
};

// Keeps particles moving, at `ratio` of real time, while the game runs slowed or paused.
class ParticleUnScaledTime : public Component {
 public:
  static void Describe(Class<ParticleUnScaledTime>& c);
  float ratio = 0.5f;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  Ref<ParticleSystem> mParticleSystem;
};

// Fixes the render queue of the particle material on its node, so it sorts with the widgets.
class SZUIRenderQueue : public Component {
 public:
  static void Describe(Class<SZUIRenderQueue>& c);
  int renderQueue = 3100;
  bool runOnlyOnce = false;

 protected:
  void OnStarted() override;

 private:
  Ref<ParticleSystem> particleSystem;
};

}  // namespace brisvane
