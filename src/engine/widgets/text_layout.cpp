#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/widgets/ui_font.h"
#include "engine/widgets/utf8.h"

namespace brisvane {

namespace {

struct Styled {
  char32_t c;
  Color color;
  bool bold;
};

int Hex(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// A code starting at text[i] ('['): its length, and what it does.
std::size_t ReadCode(const std::u32string& text, std::size_t i, std::vector<Color>& colors,
                     bool& bold, Color base) {
  std::size_t close = text.find(U']', i);
  if (close == std::u32string::npos || close - i > 10) return 0;
  std::u32string_view body(text.data() + i + 1, close - i - 1);
  if (body == U"-") {
    if (colors.size() > 1) colors.pop_back();
    return close - i + 1;
  }
  static const std::u32string_view kStyles[] = {U"b", U"/b", U"i", U"/i", U"u", U"/u", U"s", U"/s"};
  for (std::u32string_view style : kStyles) {
    if (body == style) {
      if (style == U"b") bold = true;
      if (style == U"/b") bold = false;
      return close - i + 1;
    }
  }
  if (body.size() != 6 && body.size() != 8) return 0;
  int v[8];
  for (std::size_t k = 0; k < body.size(); ++k) {
    v[k] = Hex(body[k]);
    if (v[k] < 0) return 0;
  }
  Color c{(v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
          base.a};
  if (body.size() == 8) c.a *= (v[6] * 16 + v[7]) / 255.0f;
  colors.push_back(c);
  return close - i + 1;
}

std::vector<Styled> Style(std::string_view text, bool encoding, Color base, bool upper = false) {
  std::u32string chars = DecodeUtf8(text);
  std::vector<Styled> out;
  std::vector<Color> colors{base};
  bool bold = false;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (encoding && chars[i] == U'[') {
      if (std::size_t n = ReadCode(chars, i, colors, bold, base); n > 0) {
        i += n - 1;
        continue;
      }
    }
    if (chars[i] == U'\r') continue;
    out.push_back({upper ? ToUpper(chars[i]) : chars[i], colors.back(), bold});
  }
  return out;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

struct Line {
  std::size_t begin, end;  // in the styled text, end exclusive, without the break
  float width;
};

// The characters of a list, sorted for a binary search: these are asked about every CJK character.
template <std::size_t N>
constexpr std::array<char32_t, N - 1> CharSet(const char32_t (&chars)[N]) {
  std::array<char32_t, N - 1> set{};
  std::copy(chars, chars + N - 1, set.begin());
  std::sort(set.begin(), set.end());
  return set;
}

// Marks that may not begin a line: closing brackets and punctuation, small kana, the prolonged
// sound and iteration marks, the wave dash, and signs that follow a number.
bool NoLineStart(char32_t c) {
  static constexpr auto kMarks = CharSet(
      U"、。，．・：；？！）］｝」』】〕〗〙〉》｠”’ー〜～…‥々〻ゝゞヽヾ％℃°"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"｡｣､･ｧｨｩｪｫｬｭｮｯｰ,.:;!?)]");
  return std::binary_search(kMarks.begin(), kMarks.end(), c);
}

// Marks that may not end a line: opening brackets and quotes.
bool NoLineEnd(char32_t c) {
  static constexpr auto kMarks = CharSet(U"（［｛「『【〔〖〘〈《｟“‘｢([");
  return std::binary_search(kMarks.begin(), kMarks.end(), c);
}

// Katakana, full and half width: a run of them is one word (a loanword such as "レベル"), which a
// line keeps whole when it can.
bool IsKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }

// Marks after which a CJK line ends best, at the close of a phrase.
bool PhraseEnd(char32_t c) {
  static constexpr std::u32string_view kMarks = U"、。，？！：；";
  return kMarks.find(c) != std::u32string_view::npos;
}

// A CJK line is broken at the close of its last phrase rather than inside a word when that leaves
// the line at least half full.
constexpr float kPhraseFill = 0.5f;

// Breaks the text into lines no wider than maxWidth (0: only at newlines). Latin lines break at
// spaces; CJK lines between characters, never before a closing mark nor after an opening one, and
// at a phrase's close when one is near the end of the line, nor inside a katakana word. A run with
// no such place in the line is cut where it overflows.
std::vector<Line> Break(UIFont& font, const std::vector<Styled>& text, int pixelSize, float scale,
                        float maxWidth, float spacingX) {
  std::vector<Line> lines;
  constexpr std::size_t kNone = std::string::npos;
  std::size_t begin = 0, lastBreak = kNone, phraseBreak = kNone;
  float x = 0, widthAtBreak = 0, widthAtPhrase = 0;
  auto advance = [&](char32_t c) { return font.GetGlyph(c, pixelSize).advance / scale + spacingX; };
  // Whether a line may end before text[i], as far as the marks on either side go.
  auto mayBreakAt = [&](std::size_t i) {
    const bool inside = i > 0 && i < text.size();
    if (inside && IsKatakana(text[i - 1].c) && IsKatakana(text[i].c)) return false;
    return (i >= text.size() || !NoLineStart(text[i].c)) && (i == 0 || !NoLineEnd(text[i - 1].c));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i].c;
    if (c == U'\n') {
      lines.push_back({begin, i, x});
      begin = i + 1;
      x = 0;
      lastBreak = phraseBreak = kNone;
      continue;
    }
    float a = advance(c);
    if (maxWidth > 0 && x + a - spacingX > maxWidth + 0.01f && i > begin && c != U' ') {
      if (phraseBreak != kNone && phraseBreak > begin && widthAtPhrase >= kPhraseFill * maxWidth) {
        lastBreak = phraseBreak;
        widthAtBreak = widthAtPhrase;
      }
      if (lastBreak != kNone && lastBreak > begin) {
        // Back to the last place a line may end; a space there is dropped.
        bool space = text[lastBreak].c == U' ';
        lines.push_back({begin, lastBreak, widthAtBreak});
        begin = space ? lastBreak + 1 : lastBreak;
        x = 0;
        for (std::size_t k = begin; k < i; ++k) x += advance(text[k].c);
      } else {
        lines.push_back({begin, i, x});
        begin = i;
        x = 0;
      }
      lastBreak = phraseBreak = kNone;
    }
    if (c == U' ') {
      lastBreak = i;
      widthAtBreak = x;
    } else if (IsCjk(c) && i > begin && mayBreakAt(i)) {
      lastBreak = i;  // a line may end before a CJK character
      widthAtBreak = x;
    }
    x += a;
    if (IsCjk(c) && mayBreakAt(i + 1)) {
      lastBreak = i + 1;
      widthAtBreak = x;
      if (PhraseEnd(c)) {
        phraseBreak = i + 1;
        widthAtPhrase = x;
      }
    }
  }
  lines.push_back({begin, text.size(), x});
  for (Line& line : lines) {
    // Trailing spaces take no room.
    std::size_t end = line.end;
    while (end > line.begin && text[end - 1].c == U' ') {
      line.width -= advance(U' ');
      --end;
    }
    if (line.end > line.begin && line.width > 0) line.width -= spacingX;
    line.width = std::max(line.width, 0.0f);
  }
  return lines;
}

}  // namespace

char32_t ToUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // Latin-1 letters but the division sign and the sharp s (which has no one-letter capital).
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs its cases as even capital, odd small (bar a few at its ends).
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

std::string StripColorCodes(std::string_view text) {
  std::u32string out;
  for (const Styled& s : Style(text, true, Color::White())) out.push_back(s.c);
  return EncodeUtf8(out);
}

TextLayout LayoutText(UIFont& font, std::string_view text, const TextLayoutOptions& o) {
  std::vector<Styled> styled = Style(text, o.encoding, o.color, o.upperCase);
  float scale = std::max(o.pixelScale, 0.01f);
  bool wraps = o.maxWidth > 0 && o.overflow != UILabelOverflow::ResizeFreely;
  TextLayout layout;
  std::vector<Line> lines;
  float lineHeight = 0, ascender = 0;
  for (int size = std::max(o.fontSize, 1);; --size) {
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    lines = Break(font, styled, pixelSize, scale, wraps ? o.maxWidth : 0, o.spacingX);
    lineHeight = font.LineHeight(pixelSize) / scale + o.spacingY;
    ascender = font.Ascender(pixelSize) / scale;
    layout.fontSize = size;
    layout.pixelSize = pixelSize;
    if (o.overflow != UILabelOverflow::ShrinkContent || size == 1) break;
    float height = static_cast<float>(lines.size()) * lineHeight - o.spacingY;
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    bool fits = (o.maxHeight <= 0 || height <= o.maxHeight + 0.01f) &&
                (o.maxWidth <= 0 || widest <= o.maxWidth + 0.01f) &&
                (o.maxLines <= 0 || static_cast<int>(lines.size()) <= o.maxLines);
    if (fits) break;
  }
  // Lines beyond the limits are left out.
  std::size_t keep = lines.size();
  if (o.maxLines > 0) keep = std::min<std::size_t>(keep, static_cast<std::size_t>(o.maxLines));
  if (o.maxHeight > 0 && (o.overflow == UILabelOverflow::ClampContent ||
                          o.overflow == UILabelOverflow::ShrinkContent)) {
    auto fit =
        static_cast<std::size_t>(std::floor((o.maxHeight + o.spacingY + 0.01f) / lineHeight));
    keep = std::min(keep, std::max<std::size_t>(fit, 1));
  }
  layout.clipped = keep < lines.size();
  lines.resize(keep);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = 0;
    float baseline = -ascender - static_cast<float>(l) * lineHeight;
    std::u32string chars;
    for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
      const Styled& s = styled[i];
      layout.glyphs.push_back({s.c, {x, baseline}, s.color, s.bold, static_cast<int>(l)});
      chars.push_back(s.c);
      x += font.GetGlyph(s.c, layout.pixelSize).advance / scale + o.spacingX;
    }
    layout.lines.push_back(std::move(chars));
    layout.lineWidths.push_back(lines[l].width);
    layout.size.x = std::max(layout.size.x, lines[l].width);
  }
  layout.size.y = lines.empty() ? 0 : static_cast<float>(lines.size()) * lineHeight - o.spacingY;
  return layout;
}

}  // namespace brisvane
