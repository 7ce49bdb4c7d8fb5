/*
 * Spawns particles, ages and moves them, and builds a mesh of camera-facing quads from them.
 * Advance is the time step: it spawns from bursts and rate while playing_ is set, then moves
 * whatever is alive, playing or not. Collect rebuilds mesh_ from particles_ and hands out a
 * pointer to it. Positions are kept in world or node space by simulationSpace, and Spawn, Advance
 * and Collect must agree on which. AdvanceAll steps the systems that OnEnabled has listed.
 */
#include "engine/motion/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {

std::vector<ParticleSystem*>& Systems() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }

MaterialPtr DefaultParticleMaterial() {
  static MaterialPtr material = std::make_shared<Material>("Particles", "Default Particles");
  return material;
}

}  // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
  c.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
      .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("coneRadius", &ParticleSystem::coneRadius)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("seed", &ParticleSystem::seed)
      .Field("material", &ParticleSystem::material)
      .Field("sortingOrder", &ParticleSystem::sortingOrder);
}

ParticleSystem::ParticleSystem() : random_(Random::Game().Next()) {}

void ParticleSystem::OnStarted() {
  // A seed other than 0 restarts the generator, so the same sequence of steps draws the same
  // numbers; 0 keeps the seed drawn in the constructor.
  if (seed != 0) random_.Seed(static_cast<uint64_t>(seed));
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnabled() {
  Renderable::OnEnabled();
  Systems().push_back(this);
}

void ParticleSystem::OnDisabled() {
  Renderable::OnDisabled();
  std::erase(Systems(), this);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>(true))
    f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    // Playing again while already playing keeps the clock, and particles still alive are kept
    // either way.
    if (!s.playing_) {
      s.time_ = 0;
      s.pending_ = 0;
    }
    s.playing_ = true;
    // Room for the most there may be, so that drawing them never grows a buffer.
    const auto most = static_cast<std::size_t>(std::max(s.maxParticles, 0));
    // Each particle is a quad of 4 vertices and 6 indices, so a maxParticles of 100 reserves 400
    // and 600. The max with 0 above stops a negative limit from turning into a huge size.
    s.particles_.reserve(most);
    s.mesh_.vertices.reserve(most * 4);
    s.mesh_.indices.reserve(most * 6);
  });
}

// Without clear, particles already out live on, since Advance moves them whether or not the system
// plays.
void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](ParticleSystem& s) {
    s.playing_ = false;
    if (clear) s.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForTree(withChildren, [&](ParticleSystem& s) {
    if (restart) {
      s.particles_.clear();
      s.playing_ = false;
    }
    // playing_ was cleared just above so that Play resets the clock. Without restart, a stopped
    // system only ages the particles it has.
    if (!s.playing_ && restart) s.Play(false);
    s.Advance(seconds);
  });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const std::size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
  // The smallest of the span, the count and the limit; a negative count or limit becomes 0 and
  // empties the system.
  const std::size_t n = std::min({in.size(), static_cast<std::size_t>(std::max(count, 0)),
                                  static_cast<std::size_t>(std::max(maxParticles, 0))});
  particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

// Stops quietly at maxParticles, so a burst of 50 with 30 places left gives 30. It doesn't look at
// playing_, so Emit works on a stopped system.
void ParticleSystem::Spawn(int count) {
  const Node& node = GetNode();
  const glm::mat4 toWorld = node.LocalToWorld();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A direction inside the cone about +z, and a start on its base.
    const float spread = glm::radians(coneAngle) * std::sqrt(random_.Value());
    const float around = random_.Range(0.f, 2 * std::numbers::pi_v<float>);
    const glm::vec3 direction(std::sin(spread) * std::cos(around),
                              std::sin(spread) * std::sin(around), std::cos(spread));
    // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the area. The same angle serves direction and start, so
    // particles fly away from the axis.
    const float r = coneRadius * std::sqrt(random_.Value());
    Particle p;
    p.position = glm::vec3(std::cos(around) * r, std::sin(around) * r, 0);
    // The max makes a range whose second number is below the first a constant: (5, 0) gives 5.
    p.velocity = direction * random_.Range(startSpeed.x, std::max(startSpeed.x, startSpeed.y));
    if (simulationSpace == SimulationSpace::World) {
      // w is 1 for the position and 0 for the velocity, so the node's translation moves only the
      // former.
      p.position = glm::vec3(toWorld * glm::vec4(p.position, 1));
      p.velocity = glm::vec3(toWorld * glm::vec4(p.velocity, 0));
    }
    p.color = startColor;
    p.startSize = random_.Range(startSize.x, std::max(startSize.x, startSize.y));
    // Collect divides by startLifetime, so it is kept above 0.
    p.startLifetime = p.remainingLifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0) return;
  if (playing_) {
    const float before = time_;
    time_ += seconds;
    // The range takes in its start and leaves out its end, so a burst at 0 fires on the first
    // step. With duration 1, a step from 0.9 to 1.1 also fires a burst at 0.05, as the next step
    // starts from 0.1.
    for (const ParticleBurst& burst : bursts) {
      if (burst.time >= before && burst.time < time_) Spawn(burst.count);
      // A loop passes the bursts of its next round too.
      if (looping && duration > 0 && time_ >= duration && burst.time < time_ - duration)
        Spawn(burst.count);
    }
    // Carries the fraction over: at 10 a second and steps of 0.016, the seventh step reaches 1.12,
    // spawns one and keeps 0.12.
    pending_ += rateOverTime * seconds;
    const int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    Spawn(due);
    if (time_ >= duration) {
      if (looping && duration > 0)
        time_ = std::fmod(time_, duration);
      else
        playing_ = false;
    }
  }
  const glm::vec3 gravity(0, -9.81f * gravityModifier, 0);
  const glm::vec3 localGravity = simulationSpace == SimulationSpace::World
                                     ? gravity
                                     : glm::vec3(GetNode().WorldToLocal() * glm::vec4(gravity, 0));
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.remainingLifetime -= seconds;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap and i stays put, so that one is handled next. This makes
      // removal cheap but doesn't keep the particles in order.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity changes first and the position uses the new value; particles spawned in this step
    // move in it too.
    p.velocity += localGravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }
}

void ParticleSystem::AdvanceAll(float seconds) {
  std::vector<ParticleSystem*> systems = Systems();
  for (ParticleSystem* system : systems) {
    // A system disabled earlier in the pass is no longer listed and is skipped.
    if (std::find(Systems().begin(), Systems().end(), system) == Systems().end()) continue;
    Loop::Guard(&system->GetNode(), "particles", [&] { system->Advance(seconds); });
  }
}

// The item holds pointers to mesh_ and the material, so both must last until it is drawn, and
// another Collect overwrites the mesh.
void ParticleSystem::Collect(std::vector<DrawItem>& items) {
  if (particles_.empty() || !drawnInWorld) return;
  const Node& node = GetNode();
  const bool world = simulationSpace == SimulationSpace::World;
  const glm::mat4 model = world ? glm::mat4(1) : node.LocalToWorld();
  // Quads face the main camera, turned into the simulation space.
  glm::vec3 right(1, 0, 0), up(0, 1, 0);
  if (const Camera* camera = Camera::Main()) {
    right = camera->GetNode().Right();
    up = camera->GetNode().Up();
  }
  // The model matrix will turn the quads back, so the camera's axes go through its inverse first.
  // They aren't normalised again, so the node's scale cancels out of the quad size.
  if (!world) {
    const glm::mat4 toLocal = node.WorldToLocal();
    right = glm::vec3(toLocal * glm::vec4(right, 0));
    up = glm::vec3(toLocal * glm::vec4(up, 0));
  }
  mesh_.vertices.clear();
  mesh_.indices.clear();
  for (const Particle& p : particles_) {
    // Runs from 0 at birth to 1 at death: 1.5 seconds left of 2 is 0.25.
    const float life = 1 - p.remainingLifetime / p.startLifetime;
    const float size =
        p.startSize * (sizeOverLifetime.Empty() ? 1.f : sizeOverLifetime.Evaluate(life));
    const glm::vec4 color =
        Vec(p.color) * glm::mix(Vec(colorOverLifetimeStart), Vec(colorOverLifetimeEnd), life);
    const glm::vec3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    // Taken before the four corners are added, so the indices 0, 1, 2 and 0, 2, 3 count from this
    // quad's own first corner.
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    const glm::vec3 n = glm::normalize(glm::cross(up, right));
    mesh_.vertices.push_back({p.position - r - u, n, {0, 0}, color});
    mesh_.vertices.push_back({p.position + r - u, n, {1, 0}, color});
    mesh_.vertices.push_back({p.position + r + u, n, {1, 1}, color});
    mesh_.vertices.push_back({p.position - r + u, n, {0, 1}, color});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(first + k);
  }
  mesh_.MarkChanged();
  const MaterialPtr& look = material ? material : DefaultParticleMaterial();
  items.push_back({&mesh_, look.get(), model, {}, node.Layer(), sortingOrder, false, false});
}

}  // namespace brisvane
