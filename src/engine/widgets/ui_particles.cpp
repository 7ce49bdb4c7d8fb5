/*
 * Draws a particle system as widget geometry, one quad for each particle read. OnBeforeDraw
 * decides whether the geometry needs filling again, and OnFill then reads the particles and maps
 * them into the widget's space. DrawnBeside names the widget whose place in the order they take.
 */
#include "engine/widgets/ui_particles.h"

#include "engine/motion/particle_system.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {
glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

void UIParticles::Describe(Class<UIParticles>& c) {
  c.Base<UISprite>()
      .Field("particles", &UIParticles::particles)
      .Field("beside", &UIParticles::beside)
      .Field("above", &UIParticles::above);
}

ParticleSystem* UIParticles::System() const {
  return particles ? particles.Get() : GetComponent<ParticleSystem>().Get();
}

void UIParticles::OnCreated() {
  UISprite::OnCreated();
  // The widget draws the particles instead. OnBeforeDraw clears the flag again, which covers a
  // system assigned after creation.
  if (ParticleSystem* system = System()) system->drawnInWorld = false;
}

// `side` is written only when a widget is returned; on null it keeps the caller's value.
const UIWidget* UIParticles::DrawnBeside(int& side) const {
  if (!beside) return nullptr;
  auto widget = beside->GetComponent<UIWidget>();
  if (!widget) return nullptr;
  side = above ? 1 : -1;
  return widget.Get();
}

void UIParticles::OnBeforeDraw() {
  // Particles move every frame; a still system with none alive costs nothing to refill.
  ParticleSystem* system = System();
  if (system != nullptr) system->drawnInWorld = false;
  bool alive = system != nullptr && system->ParticleCount() > 0;
  // drew_ brings one more refill after the last particle dies, so that its quad does not stay on
  // screen.
  if (alive || drew_) MarkChanged();
  drew_ = alive;
}

void UIParticles::OnFill(UIGeometry& geometry) {
  ParticleSystem* system = System();
  if (system == nullptr || system->ParticleCount() == 0) return;
  // The buffer only grows, so after a busy frame it can hold stale entries past the end; n, not
  // its size, bounds the loop.
  if (live_.size() < static_cast<std::size_t>(system->ParticleCount()))
    live_.resize(static_cast<std::size_t>(system->ParticleCount()));
  int n = system->GetParticles(live_);
  glm::vec2 uvMin(0), uvMax(1);
  if (const UISpriteData* s = GetSpriteData()) {
    std::shared_ptr<Texture> sheet = DrawTexture();
    glm::vec2 size(sheet->Width(), sheet->Height());
    // From pixels on the sheet to 0 .. 1: a sprite at x 64, 32 wide, on a sheet 256 wide spans
    // 0.25 to 0.375.
    uvMin = glm::vec2(s->x, s->y) / size;
    uvMax = glm::vec2(s->x + s->width, s->y + s->height) / size;
  }
  // From the simulation's space to the widget's.
  const glm::mat4 toWidget =
      GetNode().WorldToLocal() * (system->simulationSpace == SimulationSpace::World
                                      ? glm::mat4(1)
                                      : system->GetNode().LocalToWorld());
  // The length of the mapped x axis serves as the scale both ways, so the quads stay square.
  const float unit = glm::length(glm::vec3(toWidget[0]));
  const glm::vec4 tint = Vec(GetColor());
  for (int k = 0; k < n; ++k) {
    const Particle& p = live_[static_cast<std::size_t>(k)];
    // Runs from 0 at birth to 1 at the end: 0.5 seconds left of 2 gives 0.75. A lifetime of zero
    // counts as run out, which avoids dividing by it.
    const float life = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
    const float size =
        p.startSize *
        (system->sizeOverLifetime.Empty() ? 1.f : system->sizeOverLifetime.Evaluate(life));
    const glm::vec4 color =
        tint * Vec(p.color) *
        glm::mix(Vec(system->colorOverLifetimeStart), Vec(system->colorOverLifetimeEnd), life);
    glm::vec2 at(toWidget * glm::vec4(p.position, 1));
    glm::vec2 half(size * unit * 0.5f);
    geometry.AddQuad(at - half, at + half, uvMin, uvMax, color);
  }
}

}  // namespace brisvane
