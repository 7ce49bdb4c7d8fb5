// Drawing allocates nothing per frame once it has warmed up: this file counts every operator new
// of the test process while a flag is up.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/motion/particle_system.h"
#include "engine/motion/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {
// Atomic because operator new can run on any thread, and constant-initialised, so the operators
// can use both even for allocations made before main.
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

// Every plain form, so that each new meets its own delete (the sanitizers check the pairs).
namespace {
// Nothing in here may use new, or it would call itself. A size of zero is raised to 1 because
// malloc(0) may return null, which the throwing forms would take for a failure.
void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
// The nothrow forms hand a null straight to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Each delete form ends in free because each new form here got its memory from malloc; free
// ignores null, so deleting null does nothing.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace brisvane {
namespace {

using testing::GlTest;

TEST_F(GlTest, DrawingAllocatesNothingOnceWarm) {
  std::vector<Node*> nodes;
  auto add = [&](std::string name) {
    nodes.push_back(Scenes::Current().CreateNode(std::move(name)));
    return nodes.back();
  };
  Node* eye = add("Main Camera");
  eye->SetTag("MainCamera");
  eye->SetPosition({0, 2, -8});
  eye->AddComponent<Camera>();
  Node* scope = add("Scope");
  scope->AddComponent<Camera>()->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
  scope->GetComponent<Camera>()->depth = -1;
  auto* ground = add("Ground")->AddComponent<GroundShape>();
  ground->chunkSize = 10;
  ground->Rebuild();
  auto* box = add("Box")->AddComponent<BoxShape>();
  box->Rebuild();
  Node* sparks = add("Sparks");
  auto* particles = sparks->AddComponent<ParticleSystem>();
  particles->rateOverTime = 50;
  particles->Play();
  Node* slug = add("Slug");
  slug->AddComponent<TrailRenderer>();

  // Kept apart from the total so a failure shows whether the draw itself allocated or the particle
  // and trail updates before it. It needs no reset after warming, as the count stands still while
  // the flag is down.
  int drawing = 0;  // of them, inside the drawing step
  auto frame = [&](int i) {
    // The slug runs from 0 to 5.7 and jumps back every 20 frames, so warming covers three full
    // laps and the measured frames retrace the start of one.
    slug->SetPosition({static_cast<float>(i % 20) * 0.3f, 1, 0});
    particles->Advance(1 / 30.f);
    TrailRenderer::AdvanceAll(i / 30.0);
    const int before = allocations;
    RenderSystem::DrawFrame();
    drawing += allocations - before;
  };
  for (int i = 0; i < 60; ++i) frame(i);  // warm: buffers reach their size, programs build
  allocations = 0;
  counting = true;
  // Numbering goes on from 60 so the trail's clock runs on without a jump from the warm frames.
  for (int i = 60; i < 70; ++i) frame(i);
  // Lowered before the checks and the clean-up, whose own allocations are no part of a frame.
  counting = false;
  EXPECT_EQ(drawing, 0);
  EXPECT_EQ(allocations, 0);
  // A frame that drew nothing would also allocate nothing, so the counts only mean something if
  // drawing took place.
  EXPECT_GT(Renderer::Stats().drawCalls, 5);
  for (Node* n : nodes) DestroyNow(n);
}

}  // namespace
}  // namespace brisvane
