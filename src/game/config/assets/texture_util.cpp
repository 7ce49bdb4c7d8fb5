#include "game/config/assets/texture_util.h"

#include <map>

#include "game/frame/game_data.h"

namespace brisvane {
namespace {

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
  return row ? row->m_Name : "";
}

const Color* TextureUtil::TextureColor(TextureColorType type) {
  auto it = map_TextureColor.find(type);
  return it == map_TextureColor.end() ? nullptr : &it->second;
}

// TODO(UISprite): SetSpriteName(sprite, key) sets the sprite's name to GetTextureName(key), and
// SetTextureColor(sprite, type) gives it TextureColor(type); a missing sprite logs
// "TextureUtil Sprite is null  spriteName_Key = " + key or "SetTextureColor sprite is null !!!".

}  // namespace brisvane
