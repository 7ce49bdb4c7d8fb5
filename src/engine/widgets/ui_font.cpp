#include "engine/widgets/ui_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gpu_garbage.h"
#include "engine/widgets/utf8.h"

namespace brisvane {

namespace {

constexpr int kSheetSize = 1024;
constexpr int kPadding = 1;
constexpr int kPhasedBelow = 40;  // pixel sizes

// content/Fonts first, then where the Debian packages put them.
std::filesystem::path FindFont(const char* file, const char* system) {
  std::filesystem::path local = Paths::Content(std::string("Fonts/") + file);
  std::error_code error;
  if (std::filesystem::exists(local, error)) return local;
  return std::filesystem::path(system) / file;
}

}  // namespace

struct UIFont::Impl {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;  // in order of preference
  std::vector<int> faceSizes;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::shared_ptr<Texture> sheet;
  uint64_t generation = 1;
  uint32_t context = 0;  // the GL context whose copy of the sheet holds the glyphs
  int shelfX = 0, shelfY = 0, shelfHeight = 0;  // packing from the sheet's top left, y down
  char32_t missing = kReplacementChar;

  FT_Face FaceFor(char32_t c) {
    for (FT_Face face : faces)
      if (FT_Get_Char_Index(face, c) != 0) return face;
    return nullptr;
  }
  void Size(std::size_t index, int pixelSize) {
    if (faceSizes[index] == pixelSize) return;
    FT_Set_Pixel_Sizes(faces[index], 0, static_cast<FT_UInt>(pixelSize));
    faceSizes[index] = pixelSize;
  }
  std::size_t IndexOf(FT_Face face) const {
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (faces[i] == face) return i;
    return 0;
  }
  void Restart() {
    glyphs.clear();
    ++generation;
    shelfX = shelfY = shelfHeight = 0;
    sheet->ClearOnGpu(kSheetSize, kSheetSize);
  }
  // A new GL context holds none of the glyphs: the sheet starts again.
  void FollowContext() {
    if (context == GpuGarbage::Context()) return;
    context = GpuGarbage::Context();
    Restart();
  }
  // A place for a w x h bitmap: its top left, y down from the sheet's top.
  glm::ivec2 Place(int w, int h) {
    if (shelfX + w + kPadding > kSheetSize) {
      shelfX = 0;
      shelfY += shelfHeight + kPadding;
      shelfHeight = 0;
    }
    if (shelfY + h + kPadding > kSheetSize) {
      Restart();
      return Place(w, h);
    }
    glm::ivec2 at(shelfX + kPadding, shelfY + kPadding);
    shelfX += w + kPadding;
    shelfHeight = std::max(shelfHeight, h + kPadding);
    return at;
  }
};

UIFont& UIFont::Default() {
  static UIFont font;
  return font;
}

UIFont::UIFont() : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  // The sheet keeps its coverage alone, a byte a pixel, on the GPU alone: each glyph is sent as
  // it is drawn, and nothing of the sheet is kept here.
  s.sheet = std::make_shared<Texture>(1, 1, Color{1, 1, 1, 0}, "Glyphs");
  s.sheet->ClearOnGpu(kSheetSize, kSheetSize);
  s.context = GpuGarbage::Context();
  s.sheet->mipmaps = false;
  s.sheet->wrap = TextureWrap::Clamp;
  s.sheet->filter = TextureFilter::Bilinear;
  if (FT_Init_FreeType(&s.library) != 0) {
    Log::Error("FreeType could not start: labels show nothing");
    return;
  }
  const std::filesystem::path files[] = {
      FindFont("RobotoCondensed-Bold.ttf", "/usr/share/fonts/truetype/roboto/unhinted"),
      FindFont("wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy"),
  };
  for (const auto& file : files) {
    FT_Face face = nullptr;
    if (FT_New_Face(s.library, file.c_str(), 0, &face) != 0) {
      Log::Error("missing font '{}'", file.string());
      continue;
    }
    s.faces.push_back(face);
    s.faceSizes.push_back(0);
  }
  if (s.FaceFor(kReplacementChar) == nullptr) s.missing = '?';
}

UIFont::~UIFont() {
  for (FT_Face face : impl_->faces) FT_Done_Face(face);
  if (impl_->library != nullptr) FT_Done_FreeType(impl_->library);
}

const UIFont::Glyph& UIFont::GetGlyph(char32_t c, int pixelSize, int phase) {
  Impl& s = *impl_;
  s.FollowContext();
  pixelSize = std::clamp(pixelSize, 1, 512);
  phase = std::clamp(phase, 0, PhasesAt(pixelSize) - 1);
  uint64_t key = (static_cast<uint64_t>(c) << 20) | (static_cast<uint64_t>(phase) << 16) |
                 static_cast<uint64_t>(pixelSize);
  if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second;
  FT_Face face = s.FaceFor(c);
  if (face == nullptr && c != s.missing && c > 0x20 && c != 0x3000)
    return GetGlyph(s.missing, pixelSize, phase);
  Glyph glyph;
  if (face == nullptr) face = s.faces.empty() ? nullptr : s.faces.front();
  // Light hinting fits stems to the pixel rows only, so a glyph may sit at any fraction of a
  // pixel across; its advance is the outline's own, not one rounded glyph by glyph.
  if (face != nullptr) s.Size(s.IndexOf(face), pixelSize);
  if (face != nullptr && FT_Load_Char(face, c, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
    FT_GlyphSlot slot = face->glyph;
    glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (face != s.faces.front()) {
        // The fallback face has one weight: thicken its strokes by a 24th of the size.
        FT_Outline_Embolden(&slot->outline, pixelSize * 64 / 24);
      }
      FT_Outline_Translate(&slot->outline, phase * 64 / kPhases, 0);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0) {
      const FT_Bitmap& bitmap = slot->bitmap;
      int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
      glyph.offset = {slot->bitmap_left, slot->bitmap_top - h};
      glyph.size = {w, h};
      if (w > 0 && h > 0) {
        uint64_t generation = s.generation;
        glm::ivec2 at = s.Place(w, h);
        if (generation != s.generation) return GetGlyph(c, pixelSize, phase);  // sheet restarted
        // The bitmap's rows lie top first; the sheet's go from the bottom.
        s.sheet->WriteAlpha(at.x, kSheetSize - (at.y + h), w, h,
                            bitmap.buffer + static_cast<std::ptrdiff_t>(h - 1) * bitmap.pitch,
                            -static_cast<std::ptrdiff_t>(bitmap.pitch));
        float top = static_cast<float>(kSheetSize - at.y), bottom = top - static_cast<float>(h);
        glyph.uvMin = glm::vec2(at.x, bottom) / static_cast<float>(kSheetSize);
        glyph.uvMax = glm::vec2(at.x + w, top) / static_cast<float>(kSheetSize);
      }
    }
  }
  return s.glyphs.emplace(key, glyph).first->second;
}

// From this size up a whole pixel is a small share of a letter's gap: one phase serves.
int UIFont::PhasesAt(int pixelSize) { return pixelSize < kPhasedBelow ? kPhases : 1; }

float UIFont::Ascender(int pixelSize) {
  if (impl_->faces.empty()) return static_cast<float>(pixelSize);
  FT_Face face = impl_->faces.front();
  return static_cast<float>(face->ascender) * static_cast<float>(pixelSize) /
         static_cast<float>(face->units_per_EM);
}

float UIFont::LineHeight(int pixelSize) {
  if (impl_->faces.empty()) return static_cast<float>(pixelSize);
  FT_Face face = impl_->faces.front();
  return static_cast<float>(face->height) * static_cast<float>(pixelSize) /
         static_cast<float>(face->units_per_EM);
}

const std::shared_ptr<Texture>& UIFont::Sheet() const { return impl_->sheet; }
uint64_t UIFont::Generation() const {
  impl_->FollowContext();
  return impl_->generation;
}

}  // namespace brisvane
