#pragma once
// A widget that shows a whole texture (or a part of it through `uvRect`), such as a render
// texture of a 3D view or a picture loaded at run time, tinted by the widget's colour.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/widgets/ui_widget.h"

namespace brisvane {

class UITexture : public UIWidget {
 public:
  static void Describe(Class<UITexture>& c);

  const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture);
  // x, y, width, height in uv units.
  glm::vec4 UvRect() const { return uvRect; }
  void SetUvRect(glm::vec4 rect);
  void MakePixelPerfect() override;
  std::shared_ptr<Texture> DrawTexture() const override;

 protected:
  void OnCreated() override;
  void OnFill(UIGeometry& geometry) override;

 private:
  std::string texture;  // content/Textures/NAME.png, when set in a template
  glm::vec4 uvRect{0, 0, 1, 1};
  std::shared_ptr<Texture> mainTexture_;
};

}  // namespace brisvane
