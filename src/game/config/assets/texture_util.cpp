/*
 * Turns configuration keys into sprite names and colour types into colours, and applies them to a
 * sprite. Both setters log an error and return when the sprite is null.
 */
#include "game/config/assets/texture_util.h"

#include <map>

#include "engine/core/log.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

// Channels run from 0 to 255 and are scaled to 0 to 1, so 53 becomes about 0.21; alpha is always
// 1.
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

const std::map<TextureUtil::TextureColorType, Color> map_TextureColor = {
    {TextureUtil::TextureColorType::Mode_Class_Yellow, Rgb(235, 107, 46)},
    {TextureUtil::TextureColorType::Mode_Rush_Blue, Rgb(53, 120, 196)},
    {TextureUtil::TextureColorType::White, Rgb(255, 255, 255)},
    {TextureUtil::TextureColorType::Gray, Rgb(0, 0, 0)},
};

}  // namespace

std::string TextureUtil::GetTextureName(int32_t textureName_Key) {
  const PictureCfg* pictures = GameData::Instance().ConfigFileMgr().PictureCfg();
  if (pictures == nullptr) return "";
  CfgRow<PictureCfgItem> row = (*pictures)[textureName_Key];
  // A missing table and an unknown key both give an empty name, which SetSpriteName still passes
  // on to the sprite.
  return row ? row->m_Name : "";
}

const Color* TextureUtil::TextureColor(TextureColorType type) {
  auto it = map_TextureColor.find(type);
  // The pointer leads into the constant map, so callers must not free it.
  return it == map_TextureColor.end() ? nullptr : &it->second;
}

void TextureUtil::SetSpriteName(UISprite* sprite, int32_t spriteName_Key) {
  if (sprite == nullptr) {
    Log::Error("TextureUtil Sprite is null  spriteName_Key = {}", spriteName_Key);
    return;
  }
  sprite->SetSpriteName(GetTextureName(spriteName_Key));
}

void TextureUtil::SetTextureColor(UISprite* sprite, TextureColorType textureColorType) {
  if (sprite == nullptr) {
    Log::Error("SetTextureColor sprite is null !!!");
    return;
  }
  // A type without an entry leaves the sprite's colour as it was.
  if (const Color* color = TextureColor(textureColorType)) sprite->SetColor(*color);
}

}  // namespace brisvane
