/*
 * Registers the component classes under fixed names, then adds the frame loop's systems.
 * RenderSystem::Install adds the drawing step; the lambdas here prepare new mesh colliders in the
 * Input step and advance clips, particles, trails and silent sound in the Clips step. The work is
 * done at most once per process, however often the function is called.
 */
#include "engine/render/register.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/motion/animation.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/shapes/shape_components.h"
#include "engine/render/shapes/static_batch.h"
#include "engine/scene/loop.h"

namespace brisvane {

void RegisterDrawing() {
  // Set before the work starts, so a second call adds no class and no loop system twice.
  static bool done = false;
  if (done) return;
  done = true;
  Classes::Register<Camera>("Camera");
  Classes::Register<MeshRenderer>("MeshRenderer");
  Classes::Register<BoxShape>("BoxShape");
  Classes::Register<LatheShape>("LatheShape");
  Classes::Register<ExtrudeShape>("ExtrudeShape");
  Classes::Register<GroundShape>("GroundShape");
  Classes::Register<ScatterShape>("ScatterShape");
  Classes::Register<RepeatShape>("RepeatShape");
  Classes::Register<ModelShape>("ModelShape");
  Classes::Register<StaticMerge>("StaticMerge");
  Classes::Register<SceneLighting>("SceneLighting");
  Classes::Register<BoxCollider>("BoxCollider");
  Classes::Register<MeshCollider>("MeshCollider");
  Classes::Register<AudioSource>("AudioSource");
  Classes::Register<Animation>("Animation");
  Classes::Register<Animator>("Animator");
  Classes::Register<ParticleSystem>("ParticleSystem");
  Classes::Register<TrailRenderer>("TrailRenderer");
  Classes::Register<Rigidbody>("Rigidbody");
  RenderSystem::Install();
  // The loop is handed this object's address, so it is static and outlives the call, as motion and
  // audio are below.
  static Object rays;
  Loop::AddSystem(FrameStep::Input, &rays, [] { MeshCollider::PrepareNew(); });
  // Sources without a device run on the unscaled clock; with one, the device keeps their time.
  static Object motion;
  // Clips and particles take the frame's step, trails the game time itself.
  Loop::AddSystem(FrameStep::Clips, &motion, [] {
    Animation::AdvanceAll(Time::DeltaTime());
    ParticleSystem::AdvanceAll(Time::DeltaTime());
    TrailRenderer::AdvanceAll(Time::GameTime());
  });
  static Object audio;
  Loop::AddSystem(FrameStep::Clips, &audio,
                  [] { AudioSource::AdvanceSilent(Time::UnscaledDeltaTime()); });
}

}  // namespace brisvane
