#pragma once
// A picture from an atlas by name, tinted by the widget's colour: stretched (Simple), with its
// nine-slice borders kept at their size (Sliced), or cut to a fraction of itself (Filled). With no
// atlas or sprite it draws a plain rectangle of its colour.

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/widgets/ui_atlas.h"
#include "engine/widgets/ui_widget.h"

namespace brisvane {

BRISVANE_ENUM(UISpriteType, Simple = 0, Sliced = 1, Filled = 3)
BRISVANE_ENUM(UIFillDirection, Horizontal = 0, Vertical = 1)

class UISprite : public UIWidget {
 public:
  static void Describe(Class<UISprite>& c);

  const std::string& AtlasName() const { return atlas; }
  void SetAtlas(std::string name);
  const std::string& SpriteName() const { return spriteName; }
  void SetSpriteName(std::string name);
  UISpriteType Type() const { return type; }
  void SetType(UISpriteType value);
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  void SetFillDirection(UIFillDirection value);
  void SetInvert(bool value);
  // The sprite's data, or nullptr when it has none.
  const UISpriteData* GetSpriteData() const;

  // Sizes the widget to the sprite's size in layout pixels.
  void MakePixelPerfect() override;
  std::shared_ptr<Texture> DrawTexture() const override;

 protected:
  void OnFill(UIGeometry& geometry) override;
  void OnCreated() override;

 private:
  std::string atlas, spriteName;
  UISpriteType type = UISpriteType::Simple;
  UIFillDirection fillDirection = UIFillDirection::Horizontal;
  float fillAmount = 1;
  bool invert = false;
  bool fillCenter = true;
  mutable std::shared_ptr<UIAtlas> atlas_;
  mutable std::string loaded_;
};

}  // namespace brisvane
