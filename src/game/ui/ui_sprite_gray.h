#pragma once
// A toolkit sprite that can be drawn greyed out. It starts as Gray but draws normally until
// SetGray has made its grey material.

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/widgets/ui_sprite.h"

namespace brisvane {

class UISpriteGray : public UISprite {
 public:
  BRISVANE_MEMBER_ENUM(SpriteGrayColor, Gray = 1, Normal = 2)

  static void Describe(Class<UISpriteGray>& c);

  void SetGray();
  void SetNormal();
  const std::shared_ptr<Material>& DrawMaterial() const override;

  SpriteGrayColor spriteGrayColor = SpriteGrayColor::Gray;

 private:
  std::shared_ptr<Material> mat_spriteGray;
};

}  // namespace brisvane
