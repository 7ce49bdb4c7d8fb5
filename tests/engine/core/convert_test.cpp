/*
 * Pins down how text becomes numbers, booleans and colours, how numbers are clamped and rounded,
 * and how they are written back as text. Nearly all of it is tables of input and expected result,
 * with ConvertError as the answer to bad input. A seeded random run then ties the two directions
 * together by writing floating-point values and parsing them again.
 */
#include "engine/core/convert.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace brisvane {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Convert, ParsesIntegersAndRejectsJunkAndOverflow) {
  // Surrounding whitespace, one leading sign and leading zeros are accepted, and both ends of the
  // 32-bit range must parse.
  for (auto [text, value] : std::vector<std::pair<const char*, int32_t>>{{"42", 42},
                                                                         {" -7 ", -7},
                                                                         {"+5", 5},
                                                                         {"\t0\r\n", 0},
                                                                         {"2147483647", kMax},
                                                                         {"-2147483648", kMin},
                                                                         {"007", 7}}) {
    EXPECT_EQ(ParseInt(text), value) << text;
  }
  // The list includes the first value past each end of the range, 2147483648 and -2147483649. The
  // throwing form and the Try form must refuse the same texts.
  for (const char* junk : {"", " ", "12a", "1.5", "+-1", "--1", "2147483648", "-2147483649", "0x10",
                           "1 2", "+", "1e3"}) {
    EXPECT_THROW(ParseInt(junk), ConvertError) << junk;
    EXPECT_FALSE(TryParseInt(junk)) << junk;
  }
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_THROW(ParseInt64("9223372036854775808"), ConvertError);
}

TEST(Convert, ParsesFloatsAndRejectsJunkAndOverflow) {
  // Too small is not an error: 1e-50 lies below the smallest float and becomes 0. Too large is
  // one, so 1e40 stands among the junk below.
  for (auto [text, value] : std::vector<std::pair<const char*, float>>{
           {"0.1", 0.1f},
           {" -2.5 ", -2.5f},
           {"+3", 3.0f},
           {".5", 0.5f},
           {"1E-07", 1e-7f},
           {"3.4028235E+38", std::numeric_limits<float>::max()},
           {"1e-50", 0.0f}}) {
    EXPECT_EQ(ParseFloat(text), value) << text;
  }
  for (const char* junk : {"", "1,5", "abc", "1e", "1e40", "-1e40", "0x1p3", "1.2.3", "+-1"}) {
    EXPECT_THROW(ParseFloat(junk), ConvertError) << junk;
  }
  EXPECT_EQ(ParseDouble("1e308"), 1e308);
  EXPECT_THROW(ParseDouble("1e309"), ConvertError);
  EXPECT_EQ(ParseDouble("-1e-400"), 0.0);
  // Underflow keeps the sign. The result is -0.0, which compares equal to 0.0, so only the sign
  // bit shows the difference.
  EXPECT_TRUE(std::signbit(ParseDouble("-1e-400")));
}

TEST(Convert, ParsesBooleansInAnyCase) {
  EXPECT_TRUE(ParseBool("True"));
  EXPECT_TRUE(ParseBool(" TRUE "));
  EXPECT_FALSE(ParseBool("false"));
  for (const char* junk : {"yes", "1", "", "truee"}) EXPECT_THROW(ParseBool(junk), ConvertError);
}

TEST(Convert, SaturatesFloatsToIntegers) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // NaN gives 0, values beyond the range stop at its nearest end, and the rest lose their fraction
  // towards zero, so -2.9 gives -2. A plain cast of NaN or an out-of-range double to an integer is
  // undefined behaviour in C++.
  for (auto [value, expected] : std::vector<std::pair<double, int32_t>>{{nan, 0},
                                                                        {1e10, kMax},
                                                                        {-1e10, kMin},
                                                                        {inf, kMax},
                                                                        {-inf, kMin},
                                                                        {2.9, 2},
                                                                        {-2.9, -2},
                                                                        {2147483647.5, kMax},
                                                                        {-2147483648.5, kMin}}) {
    EXPECT_EQ(SaturateToInt(value), expected) << value;
  }
  // The largest int64_t is about 9.22e18, so 1e19 lies beyond it in either direction.
  EXPECT_EQ(SaturateToInt64(1e19), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaturateToInt64(-1e19), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(SaturateToInt64(nan), 0);
  EXPECT_EQ(SaturateToInt64(-12345678901.7), -12345678901);
}

TEST(Convert, RoundsHalvesToEven) {
  // The last row is 2^52 + 1, where doubles have no room for a fraction. Rounding by adding 0.5
  // and taking the floor would give 4503599627370498 there, because the sum itself is rounded to
  // an even neighbour.
  for (auto [value, expected] :
       std::vector<std::pair<double, double>>{{2.5, 2},
                                              {3.5, 4},
                                              {-2.5, -2},
                                              {-3.5, -4},
                                              {0.5, 0},
                                              {1.5, 2},
                                              {2.4999999, 2},
                                              {2.5000001, 3},
                                              {-0.7, -1},
                                              {4503599627370497.0, 4503599627370497.0}}) {
    EXPECT_EQ(RoundHalfEven(value), expected) << value;
  }
  EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));
  // 0.125 and 0.375 are exact in binary and so are true ties at two decimals: 12.5 hundredths go
  // down to 12 and 37.5 go up to 38.
  EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
  EXPECT_EQ(RoundHalfEven(1234.5678, 1), 1234.6);
  // Asking for 16 decimals is refused, not quietly reduced.
  EXPECT_THROW(RoundHalfEven(1.0, 16), ConvertError);
}

TEST(Convert, WritesTheShortestTextOfAFloat) {
  const float inf = std::numeric_limits<float>::infinity();
  // Plain digits run from 0.0001 up to 100000000; 1E-05 and 1E+09 on either side take an exponent
  // of at least two digits. The nearest float to 123456789 is 123456792, but 12345679 is enough to
  // identify it, so the last place is filled with a zero.
  for (auto [value, text] : std::vector<std::pair<float, const char*>>{
           {0.1f, "0.1"},
           {3.0f, "3"},
           {-60.0f, "-60"},
           {1e-7f, "1E-07"},
           {1e-4f, "0.0001"},
           {1e-5f, "1E-05"},
           {1.5e-5f, "1.5E-05"},
           {100.25f, "100.25"},
           {1e8f, "100000000"},
           {1e9f, "1E+09"},
           {123456789.0f, "123456790"},
           {16777216.0f, "16777216"},
           {std::numeric_limits<float>::max(), "3.4028235E+38"},
           {std::numeric_limits<float>::denorm_min(), "1E-45"},
           {0.0f, "0"},
           {-0.0f, "-0"},
           {inf, "Infinity"},
           {-inf, "-Infinity"},
           {std::nanf(""), "NaN"}}) {
    EXPECT_EQ(FloatText(value), text);
  }
  // Doubles stay plain for longer at the top: 1e14 is written out and 1e15 takes the exponent. 0.1
  // + 0.2 needs all its seventeen digits, since 0.3 would read back as a different double.
  for (auto [value, text] :
       std::vector<std::pair<double, const char*>>{{0.1, "0.1"},
                                                   {0.1 + 0.2, "0.30000000000000004"},
                                                   {1e14, "100000000000000"},
                                                   {1e15, "1E+15"},
                                                   {1.0 / 3, "0.3333333333333333"},
                                                   {5e-324, "5E-324"},
                                                   {-1e-5, "-1E-05"},
                                                   {1e308, "1E+308"}}) {
    EXPECT_EQ(DoubleText(value), text);
  }
}

TEST(Convert, FloatTextReadsBackAsTheSameFloat) {
  Random random(7);
  for (int i = 0; i < 20000; ++i) {
    // Raw bit patterns reach every sign and exponent, tiny subnormal values included, which
    // numbers drawn from a range would hardly touch. The fixed seed makes a failure repeat.
    float value = std::bit_cast<float>(static_cast<uint32_t>(random.Next()));
    // Infinities and NaN are left out; the jump also skips the double half of this pass.
    if (!std::isfinite(value)) continue;
    std::string text = FloatText(value);
    // Comparing bits instead of values also tells -0 from 0.
    ASSERT_EQ(std::bit_cast<uint32_t>(ParseFloat(text)), std::bit_cast<uint32_t>(value)) << text;
    double wide = std::bit_cast<double>(random.Next());
    if (!std::isfinite(wide)) continue;
    ASSERT_EQ(ParseDouble(DoubleText(wide)), wide) << DoubleText(wide);
  }
}

TEST(Convert, FormatsCompositePatterns) {
  // Both strings are built while the table is filled, so a Format call that throws ends the test
  // before any row is compared.
  struct Case {
    std::string expected;
    std::string actual;
  };
  // Custom patterns and F differ in rounding. 2.675f has the exact value 2.67499995: as a float it
  // is first read as 2.675 and shows 2.68, but widened to double it shows 2.67. A percent sign
  // inside the braces multiplies by 100, so 0.5 gives 50%, while one outside is plain text. A
  // positive width pads on the left, a negative one on the right, and a digit pattern on text is
  // ignored.
  for (const Case& c : std::vector<Case>{
           {"5", Format("{0}", 5)},
           {"07", Format("{0:00}", 7)},
           {"123", Format("{0:00}", 123)},
           {"a-005", Format("{0}-{1:000}", "a", 5)},
           {"Level_012", Format("Level_{0:000}", 12)},
           {"3.0", Format("{0:0.0}", 3)},
           {"2.3", Format("{0:0.0}", 2.25)},  // custom patterns round halves away from zero
           {"0.1", Format("{0:0.0}", 0.05)},
           {"0.0", Format("{0:0.0}", -0.04)},
           {"-1.5", Format("{0:0.0}", -1.46)},
           {"3", Format("{0:0}", 2.5)},
           {"2.68", Format("{0:0.00}", 2.675f)},  // a float shows its own seven digits
           {"2.67", Format("{0:0.00}", double{2.675f})},
           {"12.35%", Format("{0:0.00}%", 12.345)},
           {"1.5", Format("{0:0.##}", 1.5)},
           {"2", Format("{0:0.##}", 2)},
           {"", Format("{0:#}", 0)},
           {"1,234,567", Format("{0:#,##0}", 1234567)},
           {"05", Format("{0:0#}", 5)},
           {"1-23", Format("{0:0-00}", 123)},
           {"50%", Format("{0:0%}", 0.5)},
           {"2.67", Format("{0:F2}", 2.675)},  // fixed decimals: the exact value, ties to even
           {"0.12", Format("{0:F2}", 0.125)},
           {"2", Format("{0:F0}", 2.5)},
           {"5.00", Format("{0:F2}", 5)},
           {"0.0", Format("{0:F1}", -0.04)},
           {"007", Format("{0:D3}", 7)},
           {"-007", Format("{0:D3}", -7)},
           {"1,234,567", Format("{0:N0}", 1234567)},
           {"1,234.50", Format("{0:N2}", 1234.5)},
           {"-1,234", Format("{0:N0}", -1234.5)},
           {"1.23E+03", Format("{0:G3}", 1234.5)},
           {"00FF", Format("{0:X4}", 255)},
           {"0a", Format("{0:x2}", 10)},
           {"   42|", Format("{0,5}|", 42)},
           {"42   |", Format("{0,-5}|", 42)},
           {"  07", Format("{0,4:00}", 7)},
           {"{1}", Format("{{{0}}}", 1)},
           {"0.1 0.1", Format("{0} {1}", 0.1f, 0.1)},
           {"1E+09", Format("{0}", 1e9f)},
           {"True text", Format("{0} {1}", true, std::string("text"))},
           {"abc", Format("{0:00}", "abc")},
           {"22:13:20 11/14/2023",
            Format("{0:00}:{1:00}:{2:00} {3:00}/{4:00}/{5}", 22, 13, 20, 11, 14, 2023)},
       }) {
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(Convert, RejectsMalformedPatterns) {
  // Each pattern gets the single argument 1.5, so {1} points past the arguments, and {0:D2} fails
  // because D takes integers; D3 with 7 is fine above.
  for (const char* pattern : {"{0", "0}", "{a}", "{}", "{-1}", "{1}", "{0,x}", "{0:D2}", "{0:Q}"}) {
    EXPECT_THROW(Format(pattern, 1.5), ConvertError) << pattern;
  }
}

TEST(Convert, SplitsAndTrims) {
  // Empty pieces are kept, even after a final separator, so three commas give four pieces and an
  // empty input gives one empty piece, not none.
  EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string_view>{"a", "", "b", ""}));
  EXPECT_EQ(Split("", '#'), (std::vector<std::string_view>{""}));
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
}

TEST(Convert, ReadsHexColours) {
  // Each pair of digits is divided by 255, so 80 gives 128 / 255. With six digits alpha is 1.
  EXPECT_EQ(Color::FromHex("#ff8000"), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(Color::FromHex("#0F172080"),
            (Color{15 / 255.0f, 23 / 255.0f, 32 / 255.0f, 128 / 255.0f}));
  // The last entry has the right length, but a number parser that accepts a sign would let it
  // through.
  for (const char* junk : {"ff8000", "#ff80", "#ff800g", "#ff8000ff00", "#+f8000"}) {
    EXPECT_THROW(Color::FromHex(junk), ConvertError) << junk;
  }
}

}  // namespace
}  // namespace brisvane
