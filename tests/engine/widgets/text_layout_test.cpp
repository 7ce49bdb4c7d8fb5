#include "engine/widgets/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/render/assets/texture.h"
#include "engine/widgets/ui_font.h"
#include "engine/widgets/utf8.h"

namespace brisvane {
namespace {

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) lines.push_back(EncodeUtf8(line));
  return lines;
}

float Width(std::string_view text, int size = 22) {
  TextLayoutOptions o;
  o.fontSize = size;
  return LayoutText(UIFont::Default(), text, o).size.x;
}

TextLayout Lay(std::string_view text, float maxWidth, float maxHeight = 0,
               UILabelOverflow overflow = UILabelOverflow::ClampContent, int size = 22) {
  TextLayoutOptions o;
  o.fontSize = size;
  o.maxWidth = maxWidth;
  o.maxHeight = maxHeight;
  o.overflow = overflow;
  return LayoutText(UIFont::Default(), text, o);
}

TEST(TextLayout, BreaksAtSpacesBetweenCjkCharactersAndInsideLongWords) {
  float twoWords = Width("alpha beta");
  EXPECT_THAT(Lines(Lay("alpha beta gamma", twoWords + 1)),
              ::testing::ElementsAre("alpha beta", "gamma"));
  EXPECT_THAT(Lines(Lay("alpha beta gamma", twoWords - 1)),
              ::testing::ElementsAre("alpha", "beta", "gamma"));
  EXPECT_THAT(Lines(Lay("one\ntwo", 0)), ::testing::ElementsAre("one", "two"));
  // Chinese and Japanese break between any two characters.
  EXPECT_THAT(Lines(Lay("你好世界", Width("你好") + 1)), ::testing::ElementsAre("你好", "世界"));
  EXPECT_THAT(Lines(Lay("ありがとう", Width("あり") + 1)),
              ::testing::ElementsAre("あり", "がと", "う"));
  // A katakana word moves to the next line whole, and is cut only when no line holds it.
  EXPECT_THAT(Lines(Lay("最大レベル", Width("最大レ") + 1)),
              ::testing::ElementsAre("最大", "レベル"));
  EXPECT_THAT(Lines(Lay("最大レベル", Width("最大") + 1)),
              ::testing::ElementsAre("最大", "レベ", "ル"));
  // A word wider than the line is cut where it must be; no line is wider than the limit.
  float limit = Width("WWWW") + 1;
  TextLayout cut = Lay("WWWWWWWWWW", limit);
  EXPECT_THAT(Lines(cut), ::testing::ElementsAre("WWWW", "WWWW", "WW"));
  for (float w : cut.lineWidths) EXPECT_LE(w, limit);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFitsAndClampsLines) {
  const std::string text = "Claim your daily reward";
  float width = Width(text, 22) * 0.6f;
  TextLayout shrunk = Lay(text, width, 30, UILabelOverflow::ShrinkContent, 40);
  ASSERT_LT(shrunk.fontSize, 40);
  EXPECT_LE(shrunk.size.y, 30.01f);
  EXPECT_FALSE(shrunk.clipped);
  TextLayout bigger = Lay(text, width, 30, UILabelOverflow::ClampContent, shrunk.fontSize + 1);
  EXPECT_TRUE(bigger.size.y > 30 || bigger.clipped);
  // Text that fits keeps its size.
  EXPECT_EQ(Lay("OK", 200, 100, UILabelOverflow::ShrinkContent, 40).fontSize, 40);
  // Clamping keeps the lines that fit in the height.
  float word = std::max({Width("alpha"), Width("beta"), Width("gamma")}) + 1;
  TextLayout one = Lay("alpha beta gamma", word, 0);
  ASSERT_EQ(one.lines.size(), 3u);
  float lineHeight = one.size.y / 3;
  TextLayout clamped = Lay("alpha beta gamma", word, lineHeight * 2.2f);
  EXPECT_THAT(Lines(clamped), ::testing::ElementsAre("alpha", "beta"));
  EXPECT_TRUE(clamped.clipped);
}

TEST(TextLayout, BytesThatAreNotUtf8BecomeReplacementMarks) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"\xe4\xbd", U"\uFFFD\uFFFD"},                      // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\x80z", U"\uFFFDz"},                              // a stray continuation byte
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"h\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x8e\xaf", U"h\u00e9\u4f60\U0001F3AF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
    EXPECT_EQ(Lay(c.bytes, 0).lines.at(0), c.expected);
  }
  // The mark has a glyph to draw.
  EXPECT_GT(UIFont::Default().GetGlyph(kReplacementChar, 22).size.x, 0);
}

TEST(TextLayout, ColourCodesApplyOnlyWhenEncodingIsOn) {
  TextLayoutOptions o;
  o.color = {1, 1, 1, 0.5f};
  TextLayout coded = LayoutText(UIFont::Default(), "[ff0000]r[00ff0080]g[-]r[-]w[zz]", o);
  EXPECT_EQ(EncodeUtf8(coded.lines.at(0)), "rgrw[zz]");
  ASSERT_GE(coded.glyphs.size(), 4u);
  EXPECT_EQ(coded.glyphs[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(coded.glyphs[1].color.g, 1);
  EXPECT_NEAR(coded.glyphs[1].color.a, 0.25f, 0.01f);
  EXPECT_EQ(coded.glyphs[2].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(coded.glyphs[3].color, o.color);
  EXPECT_EQ(StripColorCodes("[b]Gold[/b] [ffb62e]100[-]"), "Gold 100");
  o.encoding = false;
  EXPECT_EQ(EncodeUtf8(LayoutText(UIFont::Default(), "[ff0000]r[-]", o).lines.at(0)),
            "[ff0000]r[-]");
}

// Pens add up the outlines' own advances, so a line is as long at every window size: rounding each
// letter to whole pixels would open and close the gaps ("ARSEN AL") as the window shrinks.
TEST(TextLayout, ALineMeasuresTheSameAtEveryWindowSize) {
  for (std::string_view text : {"ARSENAL", "LEVELS SHOOTER", "Kestrel K7 1650"}) {
    TextLayoutOptions o;
    o.fontSize = 22;
    const float full = LayoutText(UIFont::Default(), text, o).size.x;
    for (float scale : {0.5f, 0.45f, 0.75f, 1.5f}) {
      o.pixelScale = scale;
      const TextLayout small = LayoutText(UIFont::Default(), text, o);
      // Sizes come in whole pixels, so the font is scaled by round(22 * scale) / (22 * scale).
      const float sized = static_cast<float>(small.pixelSize) / (22 * scale);
      EXPECT_NEAR(small.size.x, full * sized, 0.02f) << text << " at " << scale;
    }
  }
}

// The ink of a glyph drawn at a later phase sits that share of a pixel further right.
TEST(TextLayout, AGlyphsPhaseShiftsItsInkByAQuarterPixel) {
  UIFont& font = UIFont::Default();
  auto inkCentre = [&](int phase) {
    const UIFont::Glyph& g = font.GetGlyph('I', 11, phase);
    // The bitmap's sum of alpha by column, from the block that it wrote into the sheet where
    // its place on the sheet lies: nothing here sends the sheet to the GPU, which takes the
    // blocks.
    const auto& sheet = *font.Sheet();
    const int x0 = static_cast<int>(std::lround(g.uvMin.x * sheet.Width()));
    const int y0 = static_cast<int>(std::lround(g.uvMin.y * sheet.Height()));
    const auto& blocks = sheet.WrittenBlocks();
    const auto block = std::find_if(blocks.begin(), blocks.end(), [&](const Texture::Block& b) {
      return b.x == x0 && b.y == y0 && b.w == g.size.x && b.h == g.size.y;
    });
    EXPECT_NE(block, blocks.end()) << "phase " << phase;
    if (block == blocks.end()) return 0.0;
    double sum = 0, moment = 0;
    for (int y = 0; y < block->h; ++y) {
      for (int x = 0; x < block->w; ++x) {
        const double a = block->alpha[static_cast<std::size_t>(y * block->w + x)];
        sum += a;
        moment += a * (x + g.offset.x + 0.5);
      }
    }
    return moment / sum;
  };
  const double base = inkCentre(0);
  for (int phase = 1; phase < UIFont::kPhases; ++phase)
    EXPECT_NEAR(inkCentre(phase) - base, phase / static_cast<double>(UIFont::kPhases), 0.08);
}

// Capitals are a label's choice: letters rise, colour codes and CJK stay as they are.
TEST(TextLayout, CapitalsRaiseLettersButNotCodesOrCjk) {
  TextLayoutOptions o;
  o.upperCase = true;
  const TextLayout l = LayoutText(UIFont::Default(), "Kestrel [ffb62e]k7[-] é ß ł 射手ショット", o);
  EXPECT_THAT(Lines(l), ::testing::ElementsAre("KESTREL K7 É ß Ł 射手ショット"));
  EXPECT_EQ(l.glyphs[8].color, Color::FromHex("#ffb62e"));
}

// CJK lines never begin with a closing mark, and end at a phrase's close when one is near.
TEST(TextLayout, CjkLinesEndAtAPhrasesCloseAndNeverStartWithAClosingMark) {
  const std::string text = "楽しんでいますか？ストアで評価して、開発を応援してください。";
  const float em = Width("評");
  for (int chars = 4; chars <= 20; ++chars) {
    for (const std::string& line : Lines(Lay(text, em * static_cast<float>(chars) + 1))) {
      const std::u32string decoded = DecodeUtf8(line);
      ASSERT_FALSE(decoded.empty());
      EXPECT_EQ(std::u32string_view(U"、。？ーっ").find(decoded.front()), std::u32string::npos)
          << line << " at " << chars;
    }
  }
  EXPECT_THAT(Lines(Lay(text, em * 12 + 1)),
              ::testing::ElementsAre("楽しんでいますか？", "ストアで評価して、",
                                     "開発を応援してください。"));
}

// A CJK line begins with no closing mark and ends with no opening one: the break moves back and the
// mark takes its neighbour along. A run with no other place to break is cut where it overflows, and
// Latin lines still break at spaces.
TEST(TextLayout, CjkBreaksKeepMarksWithTheirNeighbours) {
  const struct {
    std::string_view text;
    std::string_view holds;  // the box is as wide as this
    std::vector<std::string> lines;
  } cases[] = {
      // Opening brackets and quotes ended lines; closing quotes and a sign after a number began
      // them.
      {"言語は「設定」から変更できます。",
       "言語は「",
       {"言語は", "「設定」", "から変更", "できま", "す。"}},
      {"完成【每日任务】可领取奖励。", "完成【", {"完成", "【每日", "任务】", "可领取", "奖励。"}},
      {"请在“设置”中更改语言。", "请在“", {"请在", "“设", "置”中", "更改", "语", "言。"}},
      {"爆头伤害提升50％。", "爆头伤害提升50％", {"爆头伤害提升", "50％。"}},
      // Closing marks and small kana kept to their neighbours already; Latin breaks at spaces.
      {"箱のスロットがいっぱいです。",
       "箱のスロットがいっぱいです",
       {"箱のスロットがいっぱいで", "す。"}},
      {"この弾は使い切りました。", "この弾は使", {"この弾は使", "い切りまし", "た。"}},
      {"使えるのはA〜Zの英字と数字だけです。",
       "使えるのはA〜",
       {"使えるのはA〜", "Zの英字と数字", "だけです。"}},
      {"Your crate slots are full.", "Your crate slots", {"Your crate slots", "are full."}},
      // A run that holds no other place is cut where it overflows.
      {"70％オフ", "70", {"70", "％", "オ", "フ"}},
  };
  for (const auto& c : cases)
    EXPECT_THAT(Lines(Lay(c.text, Width(c.holds) + 1)), ::testing::ElementsAreArray(c.lines))
        << c.text << " in " << c.holds;
}

}  // namespace
}  // namespace brisvane
