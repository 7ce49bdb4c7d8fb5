#include "game/ui/effects/particle_fly_to_target.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/motion/tween.h"
#include "engine/render/assets/material.h"
#include "engine/scene/node.h"
#include "game/ui/tweens/interpolation.h"

namespace brisvane {

// ---- ParticleFlyToTarget

void ParticleFlyToTarget::Describe(Class<ParticleFlyToTarget>& c) {
  c.Field("bounceTime", &ParticleFlyToTarget::bounceTime)
      .Field("alphaTime", &ParticleFlyToTarget::alphaTime)
      .Field("targetPosition", &ParticleFlyToTarget::targetPosition);
}

void ParticleFlyToTarget::OnCreated() {
  particleSys = GetComponent<ParticleSystem>();
  SizeBuffers();
}

void ParticleFlyToTarget::SizeBuffers() {
  std::size_t needed = particleSys ? static_cast<std::size_t>(particleSys->maxParticles) : 0;
  if (particles.size() < needed) particles.resize(needed);
  if (particleFinishFlyFlagAry.size() < needed) particleFinishFlyFlagAry.resize(needed);
  // The only place the flags clear: each slot reports at most once between two sizings.
  std::fill(particleFinishFlyFlagAry.begin(), particleFinishFlyFlagAry.end(), false);
}

void ParticleFlyToTarget::SetParticleInfo(int maxParticles, float startLifeTime, float bTime,
                                          float alphaTime) {
  if (particleSys) particleSys->maxParticles = maxParticles;
  SetParticleInfo(startLifeTime, bTime, alphaTime);
}

void ParticleFlyToTarget::SetParticleInfo(float startLifeTime, float bTime, float alphaTime) {
  if (particleSys) particleSys->startLifetime = startLifeTime;
  bounceTime = bTime;
  this->alphaTime = alphaTime;
  SizeBuffers();
}

void ParticleFlyToTarget::UpdateTargetTransform(Node* targetTransform) {
  if (targetTransform != nullptr) targetPosition = targetTransform->Position();
}

void ParticleFlyToTarget::SetSingleParticleFinishFlyCallBack(std::function<void()> callBack) {
  finishFlyCallBack = std::move(callBack);
}

void ParticleFlyToTarget::OnFrame() {
  if (!particleSys) return;
  if (particles.size() < static_cast<std::size_t>(particleSys->maxParticles)) SizeBuffers();
  int n = particleSys->GetParticles(particles);
  float dt = Time::DeltaTime();
  // Particles move in their system's space.
  glm::vec3 target = particleSys->simulationSpace == SimulationSpace::World
                         ? targetPosition
                         : GetNode().InverseTransformPoint(targetPosition);
  for (int k = 0; k < n; ++k) {
    Particle& p = particles[k];
    float life = p.startLifetime, left = p.remainingLifetime, age = life - left;
    // A particle with no life left has nowhere to go.
    if (age >= bounceTime && left > 0 && life > bounceTime) {
      float e = Interpolation::sineOut.apply((age - bounceTime) / (life - bounceTime));
      p.position += (target - p.position) * e * dt / left;
    }
    if (left <= alphaTime && alphaTime > 0) {
      float f = Interpolation::linear.apply((alphaTime - left) / alphaTime);
      float alpha = std::round(std::clamp(1 - f, 0.0f, 1.0f) * 255) / 255;
      p.color = Color{1, 1, 1, alpha};
    }
    if (finishFlyCallBack && left <= 0.1f && !particleFinishFlyFlagAry[k]) {
      particleFinishFlyFlagAry[k] = true;
      Tweens::DelayedCall(this, 0.1f, finishFlyCallBack);
    }
  }
  particleSys->SetParticles(particles, n);
}

// ---- GoldParticleSc

void GoldParticleSc::Describe(Class<GoldParticleSc>& c) {
  c.Field("targetTransform", &GoldParticleSc::targetTransform);
}

namespace {

template <class T>
Ref<T> Ensure(Node& node) {
  auto found = node.GetComponent<T>();
  return found ? found : Ref<T>(node.AddComponent<T>());
}

}  // namespace

void GoldParticleSc::OnCreated() {
  Node& self = GetNode();
  goldParticleSys = GetComponent<ParticleSystem>();
  if (goldParticleSys) goldParticleSys->simulationSpace = SimulationSpace::World;
  goldFlyToTarget = Ensure<ParticleFlyToTarget>(self);
  if (Ref<Node> star = self.Find("effect_star")) {
    starParticleSys = star->GetComponent<ParticleSystem>();
    if (starParticleSys) starParticleSys->simulationSpace = SimulationSpace::World;
    starFlyToTarget = Ensure<ParticleFlyToTarget>(*star);
  }
  for (auto& system : self.GetComponentsInChildren<ParticleSystem>()) system->sortingOrder = 3;
}

void GoldParticleSc::OnStarted() { CopyTarget(); }

void GoldParticleSc::CopyTarget() {
  if (!targetTransform) return;
  if (goldFlyToTarget) goldFlyToTarget->UpdateTargetTransform(targetTransform.Get());
  if (starFlyToTarget) starFlyToTarget->UpdateTargetTransform(targetTransform.Get());
}

void GoldParticleSc::SetParticleInfo(int goldMaxCnt, float startLifeTime, float bTime,
                                     float alphaTime) {
  if (goldFlyToTarget)
    goldFlyToTarget->SetParticleInfo(goldMaxCnt, startLifeTime, bTime, alphaTime);
  if (starFlyToTarget) starFlyToTarget->SetParticleInfo(startLifeTime, bTime, alphaTime);
}

void GoldParticleSc::Play() {
  CopyTarget();
  if (goldParticleSys) goldParticleSys->Play(false);
  if (starParticleSys) starParticleSys->Play(false);
}

void GoldParticleSc::Hide() {
  for (auto& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    if (system->IsPlaying()) system->Stop(false);
    if (system->ParticleCount() > 0) system->Clear(false);
  }
}

// ---- ParticleUnScaledTime

void ParticleUnScaledTime::Describe(Class<ParticleUnScaledTime>& c) {
  c.Field("ratio", &ParticleUnScaledTime::ratio);
}

void ParticleUnScaledTime::OnStarted() {
  mParticleSystem = GetComponent<ParticleSystem>();
  if (!mParticleSystem) SetEnabled(false);
}

void ParticleUnScaledTime::OnFrame() {
  if (!mParticleSystem || Time::Scale() == 1) return;
  // The system advances on game time by itself; this adds what real time at `ratio` asks beyond.
  float extra = Time::UnscaledDeltaTime() * ratio - Time::DeltaTime();
  if (extra > 0) mParticleSystem->Simulate(extra, true, false);
}

// ---- SZUIRenderQueue

void SZUIRenderQueue::Describe(Class<SZUIRenderQueue>& c) {
  c.Field("renderQueue", &SZUIRenderQueue::renderQueue)
      .Field("runOnlyOnce", &SZUIRenderQueue::runOnlyOnce);
}

void SZUIRenderQueue::OnStarted() {
  particleSystem = GetComponent<ParticleSystem>();
  if (particleSystem && particleSystem->material)
    particleSystem->material->SetRenderQueue(renderQueue);
  if (runOnlyOnce) SetEnabled(false);
}

}  // namespace brisvane
