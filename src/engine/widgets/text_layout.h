#pragma once
// Lays text out for labels: colour codes ("[ffb62e]gold[-]", with [b], [i], [u], [s] and their
// closers taken out), lines broken at spaces and between CJK characters, and sizes shrunk to fit.
// Positions are in layout pixels from the block's top left, y up; metrics come from the glyphs at
// the size they take on the screen, so what is measured is what is drawn.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace brisvane {

class UIFont;

BRISVANE_ENUM(UILabelOverflow, ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2,
              ResizeHeight = 3)

struct TextLayoutOptions {
  int fontSize = 22;     // layout pixels
  float pixelScale = 1;  // screen pixels per layout pixel
  float maxWidth = 0;    // 0: no limit
  float maxHeight = 0;   // 0: no limit
  UILabelOverflow overflow = UILabelOverflow::ShrinkContent;
  int maxLines = 0;  // 0: no limit
  float spacingX = 0, spacingY = 0;
  bool encoding = true;    // colour codes apply; off, they show as typed
  bool upperCase = false;  // Latin letters shown in capitals, whatever the text's case
  Color color = Color::White();
};

struct TextLayout {
  struct Glyph {
    char32_t c = 0;
    glm::vec2 pen{0};  // on the baseline
    Color color;
    bool bold = false;
    int line = 0;
  };
  std::vector<Glyph> glyphs;
  std::vector<float> lineWidths;
  std::vector<std::u32string> lines;  // the characters of each line, codes taken out
  int fontSize = 0;                   // after shrinking
  int pixelSize = 0;                  // the glyphs' size on the screen
  glm::vec2 size{0};                  // of the whole block
  bool clipped = false;               // lines or characters were left out
};

TextLayout LayoutText(UIFont& font, std::string_view text, const TextLayoutOptions& options);

// The character in capitals: Latin, Greek and Cyrillic letters; anything else as it is.
char32_t ToUpper(char32_t c);

// The text without its codes.
std::string StripColorCodes(std::string_view text);

}  // namespace brisvane
