#pragma once
// Turns picture ids of the picture table into sprite names, and tints sprites with a fixed set of
// colours.

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace brisvane {

class UISprite;

class TextureUtil {
 public:
  BRISVANE_MEMBER_ENUM(TextureColorType, Mode_Class_Yellow = 0, Mode_Rush_Blue = 1, White = 2,
                       Gray = 3)

  // The picture table's name for the id; empty when the row is missing (the table logs it).
  static std::string GetTextureName(int32_t textureName_Key);
  // The colour of a type; nothing for an unknown type. Gray is black.
  static const Color* TextureColor(TextureColorType type);
  // Gives the sprite the picture table's name for the id; a missing sprite is logged.
  static void SetSpriteName(UISprite* sprite, int32_t spriteName_Key);
  // Tints the sprite with the type's colour; an unknown type changes nothing.
  static void SetTextureColor(UISprite* sprite, TextureColorType textureColorType);
};

}  // namespace brisvane
