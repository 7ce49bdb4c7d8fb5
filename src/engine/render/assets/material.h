#pragma once
// How a mesh is drawn: a shader found by name, a main texture with its offset and scale, a colour,
// named floats, colours and textures for the shader, and a render queue. Renderers share one
// material or take a copy of their own (MeshRenderer::GetMaterial), so that a change to the copy
// shows on that renderer alone.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/assets/shader.h"
#include "engine/render/assets/texture.h"

namespace brisvane {

class Material {
 public:
  explicit Material(std::string_view shaderName = "Lit", std::string name = "Material");
  // A copy: same shader and values, its own identity.
  std::shared_ptr<Material> Clone() const;
  // content/Materials/NAME.mat, cached by name; a missing one is logged and drawn plain white.
  static std::shared_ptr<Material> Load(std::string_view name);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const ShaderPtr& GetShader() const { return shader_; }
  void SetShader(std::string_view name);
  void SetShader(ShaderPtr shader);

  Color color = Color::White();
  TexturePtr mainTexture;
  glm::vec2 textureOffset{0};
  glm::vec2 textureScale{1};

  // The queue, the shader's unless set.
  int RenderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // Named values for the shader, sent as uniforms of the same name. "_MainTex" is mainTexture
  // and "_Color" is color.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr texture);
  TexturePtr GetTexture(std::string_view name) const;

  const std::vector<std::pair<std::string, float>>& Floats() const { return floats_; }
  const std::vector<std::pair<std::string, Color>>& Colors() const { return colors_; }
  const std::vector<std::pair<std::string, TexturePtr>>& Textures() const { return textures_; }

  // Bumped on every change, so that static batches know when to rebuild.
  uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

 private:
  std::string name_;
  ShaderPtr shader_;
  int renderQueue_ = -1;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, TexturePtr>> textures_;
  uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace brisvane
