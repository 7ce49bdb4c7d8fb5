#pragma once
// The screens' typeface: Roboto Condensed Bold, with WenQuanYi Micro Hei for the characters it
// lacks (Chinese and Japanese). Glyphs are rasterised by FreeType at the pixel size they take on
// the screen and kept in one sheet shared by every label, so text is sharp at any window size and
// all labels batch together. When the sheet fills up it starts afresh and its generation grows:
// labels then fill themselves again.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

namespace brisvane {

class Texture;

class UIFont {
 public:
  struct Glyph {
    glm::vec2 offset{0};  // of the bitmap's bottom left from the pen, in pixels, y up
    glm::vec2 size{0};    // of the bitmap, in pixels
    glm::vec2 uvMin{0}, uvMax{0};
    float advance = 0;  // in pixels, unrounded: pens add these up and round only to draw
  };
  // The pen's fraction of a pixel is drawn in this many steps at small sizes.
  static constexpr int kPhases = 4;
  static int PhasesAt(int pixelSize);

  static UIFont& Default();

  // Metrics and bitmaps at a whole pixel size; a character no face has is drawn as U+FFFD, or
  // '?' when there is no such glyph either.
  // `phase` (0 to kPhases - 1) shifts the bitmap right by that many steps of a pixel.
  const Glyph& GetGlyph(char32_t c, int pixelSize, int phase = 0);
  float Ascender(int pixelSize);
  float LineHeight(int pixelSize);

  const std::shared_ptr<Texture>& Sheet() const;
  uint64_t Generation() const;

  ~UIFont();

 private:
  UIFont();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brisvane
