#pragma once
// Shaders found by name. The engine has its own ("Lit", "Unlit", "Sky", "Particles", "Depth");
// content may add more as content/Shaders/NAME.vert and NAME.frag. A shader also says how its
// materials draw by default: their queue, blending, culling and depth writing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brisvane {

enum class BlendMode { Opaque, Alpha, Additive };

// Render queues: lower draws first. From Transparent on, draws sort back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

// Parts of a shader that a draw can go without. A source marks each part with `#ifdef NAME`; the
// renderer then compiles one program for each set of parts that its draws need, so that a pixel
// pays only for what it shows.
namespace ShaderFeature {
constexpr uint32_t MainTexture = 1;  // MAIN_TEXTURE: the material has a main texture
constexpr uint32_t Metallic = 2;     // METALLIC: the material's _Metallic is above 0
constexpr uint32_t Shadows = 4;      // SHADOWS: the draw receives shadows and lies in the map
constexpr uint32_t Fog = 8;          // FOG: the scene has fog
// NEAR_SHADOWS: the draw reaches into the near map, a part of SHADOWS: a software renderer runs
// every branch of a shader for every pixel, so that a tap left in a branch is paid where it is not
// taken.
constexpr uint32_t NearShadows = 16;
constexpr int Count = 5;
// The names of the features, by bit.
extern const std::array<const char*, Count> kNames;
}  // namespace ShaderFeature

class Shader {
 public:
  Shader(std::string name, std::string vertex, std::string fragment);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // The shader of that name. A missing or broken one is logged as missing and stands in as
  // "Unlit" under the same name, so the frame goes on.
  static std::shared_ptr<Shader> Find(std::string_view name);

  const std::string& Name() const { return name_; }
  const std::string& VertexSource() const { return vertex_; }
  const std::string& FragmentSource() const { return fragment_; }

  int renderQueue = RenderQueue::Geometry;
  BlendMode blend = BlendMode::Opaque;
  bool cullBack = true;
  bool depthWrite = true;
  bool lit = true;  // takes the sun, the ambient light, the shadow map and the fog
  bool castsShadows = true;
  // The features its sources test for.
  uint32_t Features() const { return features_; }

  // The programs of its sources, shared by every shader made of the same ones: shaders that
  // differ only in how they draw (blending, queue, culling) are one program to the driver.
  struct Gpu {
    std::array<uint32_t, 1 << ShaderFeature::Count> programs{};  // by set of features
    bool failed = false;  // compiled and did not link: logged once, drawn as the fallback
    uint32_t context = 0;
  };
  Gpu& GpuState() const { return *gpu_; }

 private:
  std::string name_, vertex_, fragment_;
  uint32_t features_ = 0;
  std::shared_ptr<Gpu> gpu_;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace brisvane
