#pragma once
// Draws lists of meshes for a view with GL ES 3.0: a shadow map from the sun, kept while nothing
// in it moves (ShadowCache), and a finer one around the shooter; opaque queues front to back, the
// sky gradient behind them, then transparent ones back to front, with fog. Each draw takes only the
// shader parts it shows (ShaderFeature). Cameras hand it their view and the renderers they see; it
// culls by layer mask, by bounds and behind occluders (DiscOcclusion). After the first frames it
// allocates nothing. Only drawing needs a GL context: without Start everything else in the game
// runs and Render does nothing.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/environment.h"

namespace brisvane {

// How a camera clears before drawing; the numbers are the ones content uses.
BRISVANE_ENUM(ClearMode, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1};
  Bounds bounds;  // in world space; taken from the mesh and matrix when empty
  int layer = 0;
  int sortingOrder = 0;  // among transparent draws of one queue, higher draws later
  bool castShadows = true;
  bool receiveShadows = true;
  bool occluder = false;    // an opaque flat disc that hides what lies behind it (DiscOcclusion)
  float occluderReach = 1;  // the width it hides as, in its own (DiscOcclusion)
};

struct View {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::vec3 position{0};
  glm::vec4 rect{0, 0, 1, 1};  // x, y, width, height as fractions of the target
  ClearMode clear = ClearMode::Skybox;
  Color background = Color::Black();
  uint32_t cullingMask = ~0u;
  RenderTexture* target = nullptr;  // the screen when null
  float shadowDistance = -1;        // the environment's when negative
  bool round = false;  // only the ellipse inscribed in the rect is seen: its corners are not drawn
  // Draws nothing: it only has the driver ready what drawing the view will need (the variants of
  // its programs that it builds at a draw's first use with a state), a few new draws a frame, so
  // that the first frame that draws the view costs no more than the next.
  bool warm = false;
};

struct DrawStats {
  int views = 0, drawCalls = 0, triangles = 0, culled = 0, shadowDrawCalls = 0;
  int nearShadowDrawCalls = 0;  // into the near map and the layer of its casters that stand still
};

class Renderer {
 public:
  // With a current GL ES 3.0 context and the screen's size in pixels; false, logged, without one.
  static bool Start(int width, int height);
  static bool Started();
  // Releases every GL object the renderer made; the context must still be current.
  static void Stop();
  static void SetScreenSize(int width, int height);
  // The part of the window the game draws in, in pixels from the bottom left.
  static void SetScreenArea(int x, int y, int width, int height);
  static glm::ivec2 ScreenSize();

  // Deletes what died since the last frame and starts the frame's figures.
  static void BeginFrame();
  // Deletes the GL objects of what died since, now; the context must be current when started.
  static void DeleteDead();
  // Draws one shadow map for all of a frame's views when one ball around them is not much larger
  // than the largest view's own; their Render calls then use it. Otherwise each draws its own.
  // Readies a newly built scene's draws while the loading screen still shows: compiles the
  // programs any view of them may need, uploads their meshes and textures, and releases the
  // programs that none of them uses.
  static void PrepareScene(std::span<const DrawItem> items);
  static void ShareShadows(std::span<const View> views, std::span<const DrawItem> items);
  static void Render(const View& view, std::span<const DrawItem> items);
  // Waits for the GPU: what the driver's draw timing measures.
  static void Finish();
  // Sends a texture to the GPU now, if it is not there as it stands, rather than in the frame that
  // first draws it.
  static void Prepare(const Texture& texture);
  // The same for a mesh: one that lets its data go after an upload lets it go now.
  static void Prepare(const Mesh& mesh);
  // Copies the screen (source null) or a render texture into `into`, resized to fit.
  static void ReadPixels(const RenderTexture* source, Texture& into);

  static Environment& Env();
  static RenderSettings& Settings();
  static const DrawStats& Stats();
};

// Projections for a left-handed view: z forward, depth -1 at near and 1 at far.
glm::mat4 PerspectiveProjection(float fovDegrees, float aspect, float nearClip, float farClip);
glm::mat4 OrthographicProjection(float halfHeight, float aspect, float nearClip, float farClip);

}  // namespace brisvane
