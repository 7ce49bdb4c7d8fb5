#pragma once
// Scene components that hold resources a scene refers to, and a developer aid that lists the
// sprites of a tree whose atlas is missing or is the crates' atlas.

#include <memory>
#include <vector>

#include "engine/render/assets/resource_fields.h"
#include "engine/scene/component.h"
#include "engine/widgets/ui_atlas.h"

namespace brisvane {

// Keeps one widget atlas loaded for as long as the scene lives.
class AddUIAtlas final : public Component {
 public:
  static void Describe(Class<AddUIAtlas>& c) { c.Field("m_AddUIAtlas", &AddUIAtlas::m_AddUIAtlas); }
  std::shared_ptr<UIAtlas> m_AddUIAtlas;
};

// Keeps a list of shaders loaded for as long as the scene lives.
class LoadShader final : public Component {
 public:
  static void Describe(Class<LoadShader>& c) {
    c.Field("list_LoadShader", &LoadShader::list_LoadShader);
  }
  std::vector<ShaderPtr> list_LoadShader;
};

// Before its first frame, and whenever P is released, logs the sprites under its node that have
// no atlas (a warning) or use the "Crates" atlas (an error).
class PrintAtlas final : public Component {
 public:
  static void Describe(Class<PrintAtlas>&) {}
  void SearchAtlas();

 protected:
  void OnStarted() override { SearchAtlas(); }
  void OnFrame() override;
};

}  // namespace brisvane
