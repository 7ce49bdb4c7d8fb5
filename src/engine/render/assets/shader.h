#pragma once
// Shaders found by name. The engine has its own ("Lit", "Unlit", "Sky", "Particles", "Depth");
// content may add more as content/Shaders/NAME.vert and NAME.frag. A shader also says how its
// materials draw by default: their queue, blending, culling and depth writing.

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

  struct Gpu {
    uint32_t program = 0;
    bool failed = false;  // compiled and did not link: logged once, drawn as the fallback
    uint32_t context = 0;
  };
  Gpu& GpuState() const { return gpu_; }

 private:
  std::string name_, vertex_, fragment_;
  mutable Gpu gpu_;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace brisvane
