#pragma once
// Particles: bursts and a steady rate from a cone, with colour and size over their life, moving
// in the world or with their node, drawn as soft quads facing the main camera. Code may play,
// stop, clear, advance them by hand, and read and write the live particles. They advance on game
// time in the frame's clips step.

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/motion/key_curve.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/resource_fields.h"
#include "engine/render/render_system.h"

namespace brisvane {

BRISVANE_ENUM(SimulationSpace, Local = 0, World = 1)

struct Particle {
  glm::vec3 position{0};  // in the simulation space
  glm::vec3 velocity{0};
  Color color = Color::White();  // its own colour; the colour over life multiplies it
  float startSize = 1;
  float startLifetime = 1;
  float remainingLifetime = 1;
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
  static void Describe(Class<ParticleBurst>& c) {
    c.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  }
};

class ParticleSystem : public Renderable {
 public:
  static void Describe(Class<ParticleSystem>& c);
  ParticleSystem();

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 2;
  glm::vec2 startSpeed{2, 4};  // metres a second, least and most
  glm::vec2 startSize{0.2f, 0.4f};
  Color startColor = Color::White();
  Color colorOverLifetimeStart = Color::White();
  Color colorOverLifetimeEnd = Color::FromHex("#ffffff00");
  KeyCurve sizeOverLifetime;  // a factor over the life from 0 to 1; none: 1
  float gravityModifier = 0;
  int maxParticles = 200;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  float coneAngle = 25;  // degrees about the node's forward axis
  float coneRadius = 0;  // metres of the cone's base
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int seed = 0;  // 0: from the game's random source
  MaterialPtr material;
  int sortingOrder = 0;  // among transparent draws of one queue, higher draws later
  // Off when a widget draws the particles among the screen's widgets instead.
  bool drawnInWorld = true;

  void Play(bool withChildren = true);
  // Stops emitting; the live particles live on unless clear.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Advances by hand, as if that much game time passed; from the start when restart.
  void Simulate(float seconds, bool withChildren = true, bool restart = false);
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float Time() const { return time_; }

  // Copies the live particles into out (as many as fit) and gives their number.
  int GetParticles(std::span<Particle> out) const;
  // Replaces the live particles with the first count of these.
  void SetParticles(std::span<const Particle> in, int count);

  // One step: emission, motion and ageing.
  void Advance(float seconds);
  static void AdvanceAll(float seconds);

  void Collect(std::vector<DrawItem>& items) override;

 protected:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Spawn(int count);
  template <class F>
  void ForTree(bool withChildren, F&& f);
  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  float time_ = 0, pending_ = 0;
  Mesh mesh_{"Particles"};
};

}  // namespace brisvane
