#pragma once
// A sheet of sprites packed at build time from SVG files: generated/Atlases/NAME.png with
// NAME.atlas beside it, which names each sprite's rectangle and nine-slice borders in the sheet's
// pixels. Sheets are rasterised at `Scale()` sheet pixels per layout pixel, so that they stay sharp
// on dense screens; the GPU holds them halved where the screen has half as many pixels or fewer
// (FitSheets). Loaded atlases are cached by name; once a scene has replaced the one before,
// those that nothing holds and that neither scene asked for are let go (ReleaseUnused).

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/class_info.h"

namespace brisvane {

class Texture;

struct UISpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // in the sheet, from its bottom left
  int borderLeft = 0, borderRight = 0, borderBottom = 0, borderTop = 0;  // sheet pixels
  bool HasBorder() const { return borderLeft + borderRight + borderBottom + borderTop > 0; }
};

class UIAtlas {
 public:
  // The atlas of that name, cached; nullptr (logged as missing) when it cannot be read.
  static std::shared_ptr<UIAtlas> Load(std::string_view name);
  // Once for each scene, at its first drawing, when the scene before has gone: drops from the cache
  // the atlases that only the cache holds and that neither this scene nor the one before loaded,
  // so that a sheet read ahead while loading lasts into the scene it was read for, and the sheets
  // of screens left behind go with their GPU copies.
  static void ReleaseUnused();
  // Once a frame, before drawing: a sheet's GPU copy holds as many halvings of its pixels as the
  // screen leaves it at least one sheet pixel a screen pixel, so that a sheet drawn at half its
  // size takes a quarter of the memory. A screen that grows sends the sheets again, sharper.
  static void FitSheets();
  // The halvings of a sheet of `scale` sheet pixels a layout pixel at that many screen pixels.
  static int HalvingsFor(float scale, float screenPixelsPerUnit);
  // From a description's text and its sheet; throws ConvertError on a malformed line.
  static std::shared_ptr<UIAtlas> Parse(std::string name, std::string_view description,
                                        std::shared_ptr<Texture> sheet);

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& Sheet() const { return sheet_; }
  float Scale() const { return scale_; }
  // The sprite of that name, or nullptr.
  const UISpriteData* Find(std::string_view sprite) const;
  const std::unordered_map<std::string, UISpriteData>& Sprites() const { return sprites_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> sheet_;
  float scale_ = 1;
  std::unordered_map<std::string, UISpriteData> sprites_;
};

// An atlas as a template field, by name. Clones share it.
template <>
struct FieldTraits<std::shared_ptr<UIAtlas>> : detail::PlainCopy<std::shared_ptr<UIAtlas>> {
  static void Read(std::shared_ptr<UIAtlas>& value, FieldReader& reader);
};

}  // namespace brisvane
