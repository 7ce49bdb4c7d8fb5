/*
 * Gathers the frame's draws and cameras and hands both to the Renderer. Enabled renderables keep
 * themselves in one shared list, which DrawFrame walks to collect draw items; it then turns the
 * cameras into views and renders them in order. The shared vectors are cleared, not freed, so
 * later frames reuse their room.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"

namespace brisvane {

namespace {

struct System {
  Object owner;  // the loop's handle on the drawing step
  std::vector<Renderable*> renderables;
  std::vector<DrawItem> items;
  std::vector<Camera*> cameras;
  std::vector<View> views;
  bool failed = false;
  // Starts at a value unlike an early count, so the first frame prepares its scene even at load 0.
  uint32_t preparedLoad = ~0u;  // the scene load whose draws were last prepared
};

System& Sys() {
  static System system;
  return system;
}

bool EnsureStarted() {
  System& s = Sys();
  if (Renderer::Started()) return true;
  // A failed start is not tried again; after Renderer::Stop, though, the next frame starts it
  // anew.
  if (s.failed) return false;
  const PixelRect game = Display::Game();
  if (!Renderer::Start(game.width, game.height)) {
    s.failed = true;
    return false;
  }
  s.items.reserve(1024);
  s.cameras.reserve(16);
  s.views.reserve(16);
  return true;
}

}  // namespace

void Renderable::OnEnabled() { Sys().renderables.push_back(this); }
void Renderable::OnDisabled() { std::erase(Sys().renderables, this); }
const std::vector<Renderable*>& Renderable::All() { return Sys().renderables; }

void RenderSystem::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Loop::AddSystem(FrameStep::Draw, &Sys().owner, [] { DrawFrame(); });
}

void RenderSystem::DrawFrame() {
  System& s = Sys();
  if (!EnsureStarted()) return;
  const PixelRect game = Display::Game();
  Renderer::SetScreenArea(game.x, game.y, game.width, game.height);
  Renderer::BeginFrame();
  s.items.clear();
  // Collect must not enable or disable a renderable, which would change this vector during the
  // walk.
  for (Renderable* renderable : s.renderables) {
    Loop::Guard(&renderable->GetNode(), "drawing", [&] { renderable->Collect(s.items); });
  }
  // Comes after collecting, since the programs and meshes to prepare are read from the items.
  if (s.preparedLoad != SceneGraph::LoadCount()) {
    s.preparedLoad = SceneGraph::LoadCount();
    Renderer::PrepareScene(s.items);
  }
  s.cameras.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer.
  for (std::size_t i = 1; i < s.cameras.size(); ++i) {
    // Strictly less keeps equal depths in their order: 2, 0, 2, 1 becomes 0, 1, 2, 2 with the
    // first 2 still ahead.
    for (std::size_t j = i; j > 0 && s.cameras[j]->depth < s.cameras[j - 1]->depth; --j)
      std::swap(s.cameras[j], s.cameras[j - 1]);
  }
  s.views.clear();
  for (Camera* camera : s.cameras) {
    View view;
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    view.position = camera->GetNode().Position();
    view.rect = camera->rect;
    view.clear = camera->clearFlags;
    view.background = camera->backgroundColor;
    view.cullingMask = camera->cullingMask;
    // Null makes Render draw to the screen.
    view.target = camera->TargetTexture().get();
    view.shadowDistance = camera->shadowDistance;
    view.round = camera->round;
    view.warm = camera->warming;
    s.views.push_back(view);
  }
  // Needs every view at once and goes before the first Render, which uses the shared maps if they
  // were made and otherwise draws its own.
  Renderer::ShareShadows(s.views, s.items);
  for (const View& view : s.views) Renderer::Render(view, s.items);
}

}  // namespace brisvane
