/*
 * Turns text into numbers and numbers into text without regard to locale. Parsing goes through
 * from_chars: the TryParse functions give nothing on bad input, and the Parse functions throw
 * ConvertError. For output, most numbers first become a Decimal, a string of digits with a power
 * of ten, which General and Custom then lay out; Fixed leaves the rounding of floating values to
 * fmt. FormatText splits a pattern into literal text and {index,width:spec} items, and hands each
 * numeric argument to FormatNumber, which picks the layout from the spec.
 */
#include "engine/core/convert.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace brisvane {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  throw ConvertError(fmt::format("\"{}\" is not {}", text, what));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// from_chars takes no '+', so one is stripped here; "+-1" stays junk.
std::string_view Unsigned(std::string_view text) {
  // A lone "+" becomes empty text, which both parsers refuse.
  if (!text.empty() && text.front() == '+' && (text.size() == 1 || text[1] != '-')) {
    text.remove_prefix(1);
  }
  return text;
}

// The whole trimmed text must be a number that fits T: " 42 " gives 42, while "42x", "" and an
// overflow give nothing.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Unsigned(Trim(text));
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Whether the decimal text is below 1 in magnitude, so that an out-of-range result is an underflow.
bool BelowOne(std::string_view text) {
  int exponent = 0;
  if (std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
    exponent = ParseInteger<int>(text.substr(e + 1)).value_or(0);
    text = text.substr(0, e);
  }
  std::size_t point = text.find('.');
  std::size_t first = text.find_first_of("123456789");
  // No digit but zeros: the value is zero whatever the exponent.
  if (first == std::string_view::npos) return true;
  int whole = static_cast<int>(point == std::string_view::npos ? text.size() : point);
  // The power of ten in front of 0.digits. For "0.0012" the point is at 1 and the first digit at
  // 4, giving -2; for "12" it is 2. A minus sign shifts both positions alike and cancels out.
  int magnitude = first < static_cast<std::size_t>(whole) ? whole - static_cast<int>(first)
                                                          : whole - static_cast<int>(first) + 1;
  return magnitude + exponent <= 0;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  text = Unsigned(Trim(text));
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars moves end past a well-formed number even when it is out of range, so junk can be
  // ruled out before the error is looked at.
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  // Too small becomes a zero with its sign, too large is refused: as a double, "-1e-400" gives -0
  // and "1e400" nothing.
  if (error == std::errc::result_out_of_range && BelowOne(text)) {
    return text.front() == '-' ? -T(0) : T(0);
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

// A decimal number as the formatter sees it: 0.digits x 10^scale. Digits carry no leading or
// trailing zeros; none means zero.
struct Decimal {
  bool negative = false;
  // 1230 is "123" with scale 4; 0.05 is "5" with scale -1.
  std::string digits;
  int scale = 0;

  bool IsZero() const { return digits.empty(); }
  // Trailing zeros can go without touching the scale, since the digits stand behind the point.
  void Strip() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  // Keeps `count` leading digits, rounding the rest half away from zero.
  void RoundTo(int count) {
    // The rounding place lies more than one digit to the left of the first, so the value rounds to
    // zero.
    if (count < 0) {
      digits.clear();
    } else if (count < static_cast<int>(digits.size())) {
      bool up = digits[count] >= '5';
      digits.resize(count);
      // Carries through nines. 9.97 to two digits: "997" is cut to "99", both turn to 0, a 1 goes
      // in front and the scale rises from 1 to 2, giving 10. A count of 0 works too: 0.7 becomes
      // 1.
      for (int i = count - 1; up && i >= 0; --i) {
        up = digits[i] == '9';
        digits[i] = up ? '0' : digits[i] + 1;
      }
      if (up) {
        digits.insert(digits.begin(), '1');
        ++scale;
      }
    }
    Strip();
    if (digits.empty()) scale = 0;
  }
  // The digit at a power of ten, counting 0 as the units.
  char DigitAt(int power) const {
    // For 12.34, "1234" with scale 2, power 0 gives index 1, the '2', and power -1 the '3'. Places
    // outside the digits read as '0'.
    int index = scale - 1 - power;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  }
};

Decimal FromInteger(int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Negated as unsigned, because the magnitude of the lowest int64 does not fit in an int64.
  uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  if (magnitude != 0) d.digits = std::to_string(magnitude);
  // Taken before Strip, while the digits still have their full length: 1200 gets scale 4 and then
  // becomes "12".
  d.scale = static_cast<int>(d.digits.size());
  d.Strip();
  return d;
}

// Reads "-d.ddde+XX", the scientific text of to_chars and fmt.
Decimal FromScientific(std::string_view text) {
  Decimal d;
  if (text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  // Only a zero starts with '0' in this form, so it ends up with no digits, as IsZero expects.
  std::size_t first = d.digits.find_first_not_of('0');
  d.digits.erase(0, first == std::string::npos ? d.digits.size() : first);
  // One more than the exponent, as the point moves ahead of the first digit: "1.25e+03" is "125"
  // with scale 4.
  d.scale = ParseInteger<int>(text.substr(e + 1)).value_or(0) + 1;
  d.Strip();
  if (d.IsZero()) d.scale = 0;
  return d;
}

// The fewest digits that read back as the same T. It must see the float itself: 0.1f gives "1",
// but widened to double it would give 0.10000000149011612.
template <class T>
Decimal Shortest(T value) {
  char buffer[64];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  return FromScientific({buffer, static_cast<std::size_t>(end - buffer)});
}

template <class T>
Decimal Significant(T value, int count) {
  // The first digit stands before the point, so count - 1 follow it.
  return FromScientific(fmt::format("{:.{}e}", value, count - 1));
}

// The general form: plain digits unless the exponent lies beyond `maxDigits` or below -4.
std::string General(const Decimal& d, int maxDigits, char exponentChar = 'E') {
  std::string out = d.negative ? "-" : "";
  if (d.IsZero()) return out + "0";
  int scale = d.scale;
  // The scale is the exponent plus one: 0.0001 has scale -3 and stays plain, 0.00001 has -4 and
  // becomes "1E-05".
  if (scale > maxDigits || scale < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    int exponent = scale - 1;
    return out +
           fmt::format("{}{}{:02}", exponentChar, exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  if (scale <= 0) return out + "0." + std::string(-scale, '0') + d.digits;
  // Puts back the zeros that Strip took: "12" with scale 4 gives "1200". With digits beyond the
  // scale, the rest goes behind the point.
  std::string whole = d.digits.substr(0, std::min<std::size_t>(scale, d.digits.size()));
  out += whole + std::string(scale - whole.size(), '0');
  if (d.digits.size() > static_cast<std::size_t>(scale)) out += "." + d.digits.substr(scale);
  return out;
}

template <class T>
std::string ShortestText(T value, int minDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal d = Shortest(value);
  // minDigits sets where exponents begin: with 9, 1e8 prints as "100000000" and 1e9 as "1E+09". A
  // value whose shortest text has more digits raises the limit to that number, so its digits are
  // written out.
  return General(d, std::max(static_cast<int>(d.digits.size()), minDigits));
}

void Group(std::string& whole) {
  // Goes from the right, so an insertion does not shift the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567".
  for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ",");
}

// Fixed decimals; ties of the exact binary value go to even. "-" only when a digit is not zero.
std::string Fixed(const FormatArg& arg, int decimals, bool grouped) {
  std::string text;
  bool negative = false;
  if (auto* i = std::get_if<int64_t>(&arg)) {
    Decimal d = FromInteger(*i);
    negative = d.negative;
    text = d.IsZero() ? "0" : d.digits + std::string(d.scale - d.digits.size(), '0');
    if (decimals > 0) text += "." + std::string(decimals, '0');
  } else {
    double value =
        std::holds_alternative<float>(arg) ? std::get<float>(arg) : std::get<double>(arg);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    negative = std::signbit(value);
    text = fmt::format("{:.{}f}", std::fabs(value), decimals);
    // Decided on the rounded text: -0.001 with two decimals is "0.00", without a minus.
    negative = negative && text.find_first_of("123456789") != std::string::npos;
  }
  if (grouped) {
    std::string whole = text.substr(0, text.find('.'));
    std::string rest = text.substr(whole.size());
    Group(whole);
    text = whole + rest;
  }
  return negative ? "-" + text : text;
}

// A custom pattern such as "00", "0.0", "#,##0.00" or "0'%'": '0' is a digit always shown, '#'
// one shown when it counts, '.' the decimal point, ',' between digits groups thousands, '%'
// multiplies by 100, quotes and '\' keep text as it is.
std::string Custom(Decimal d, std::string_view pattern) {
  // A first pass over the pattern counts slots, the number is then rounded and padded to fit them,
  // and a second pass writes it out. Both passes must read quotes and backslashes alike, or the
  // slot counts go wrong.
  int wholeSlots = 0, firstZero = -1, fractionSlots = 0, lastZero = -1, percents = 0;
  bool inFraction = false, grouped = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\'' || c == '"') {
      // An unclosed quote runs to the end of the pattern; without the min, npos would wrap round
      // to 0 on the next step.
      i = std::min(pattern.find(c, i + 1), pattern.size());
    } else if (c == '\\') {
      ++i;
    } else if (c == '0' || c == '#') {
      if (inFraction) {
        if (c == '0') lastZero = fractionSlots;
        ++fractionSlots;
      } else {
        if (c == '0' && firstZero < 0) firstZero = wholeSlots;
        ++wholeSlots;
      }
    } else if (c == '.') {
      inFraction = true;
    } else if (c == ',' && !inFraction && wholeSlots > 0) {
      grouped = true;
    } else if (c == '%') {
      ++percents;
    }
  }
  if (!d.IsZero()) d.scale += 2 * percents;
  // The digits to keep are those before the point plus the fraction slots: 12.345 in "0.0" keeps 2
  // + 1, giving 12.3.
  d.RoundTo(d.scale + fractionSlots);

  std::string whole;
  for (int power = std::max(d.scale, 0) - 1; power >= 0; --power) whole += d.DigitAt(power);
  // Every whole slot from the first '0' on must show a digit: "#,##0" needs one, "00" two. With
  // '#' alone, zero shows no digit.
  int minWhole = firstZero < 0 ? 0 : wholeSlots - firstZero;
  if (static_cast<int>(whole.size()) < minWhole) {
    whole.insert(0, minWhole - whole.size(), '0');
  }
  std::string fraction;
  for (int k = 0; k < fractionSlots; ++k) fraction += d.DigitAt(-1 - k);
  // Zeros may go only behind the last '0' slot: 1.5 in "0.0#" gives "5" from "50", while "0.00"
  // keeps both.
  while (static_cast<int>(fraction.size()) > lastZero + 1 && fraction.back() == '0') {
    fraction.pop_back();
  }
  if (grouped) Group(whole);

  // The sign goes ahead of any literal text in the pattern. A value that rounded to zero has lost
  // it.
  std::string out = d.negative && !d.IsZero() ? "-" : "";
  int slot = 0, fractionSlot = 0;
  inFraction = false;
  // Whole digits fill the slots from the right; the first slot takes any that are left over.
  auto emitWhole = [&] {
    int fromRight = wholeSlots - 1 - slot++;
    int length = static_cast<int>(whole.size());
    if (grouped) {
      // The commas would upset the count from the right, so the first slot writes the whole number
      // and the others nothing.
      if (fromRight == wholeSlots - 1) out += whole;
    } else if (fromRight == wholeSlots - 1) {
      // 1234 in "00": the first slot writes "123", the second "4". When the number is shorter than
      // the slots, this writes nothing.
      out += whole.substr(0, std::max(length - fromRight, 0));
    } else if (fromRight < length) {
      out += whole[length - 1 - fromRight];
    }
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\'' || c == '"') {
      std::size_t close = std::min(pattern.find(c, i + 1), pattern.size());
      out += pattern.substr(i + 1, close - i - 1);
      i = close;
    } else if (c == '\\') {
      if (i + 1 < pattern.size()) out += pattern[++i];
    } else if (c == '0' || c == '#') {
      if (!inFraction) {
        emitWhole();
      } else if (fractionSlot < static_cast<int>(fraction.size())) {
        out += fraction[fractionSlot++];
      }
    } else if (c == '.') {
      // With no slot before the point the whole part is written here, so 12.5 in ".00" keeps its
      // 12.
      if (!inFraction && wholeSlots == 0) out += whole;
      if (!inFraction && !fraction.empty()) out += '.';
      inFraction = true;
    } else if (c != ',') {
      out += c;
    }
  }
  return out;
}

std::string FormatNumber(const FormatArg& arg, std::string_view spec) {
  auto* integer = std::get_if<int64_t>(&arg);
  auto* single = std::get_if<float>(&arg);
  auto* real = std::get_if<double>(&arg);
  if (spec.empty()) {
    if (integer) return std::to_string(*integer);
    return single ? FloatText(*single) : DoubleText(*real);
  }
  char kind = spec[0];
  std::optional<int> precision;
  // A letter with at most two more characters may be a standard format, such as "F2" or "D10";
  // everything else is taken as a custom pattern.
  bool standard = std::isalpha(static_cast<unsigned char>(kind)) && spec.size() <= 3;
  if (standard && spec.size() > 1) {
    precision = ParseInteger<int>(spec.substr(1));
    // ParseInteger would accept a sign, which a precision may not have.
    standard = precision && *precision >= 0 && spec[1] != '+' && spec[1] != '-';
  }
  if (!standard) {
    if (integer) return Custom(FromInteger(*integer), spec);
    double value = single ? *single : *real;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Fewer digits than the type can tell apart, so that binary noise stays out: 0.1f is taken as
    // 0.1.
    return Custom(single ? Significant(*single, 7) : Significant(*real, 15), spec);
  }
  switch (kind) {
    case 'D':
    case 'd': {
      // A value that is not an integer leaves the switch and ends in the throw below.
      if (!integer) break;
      Decimal d = FromInteger(*integer);
      std::string digits =
          d.IsZero() ? "0" : d.digits + std::string(d.scale - d.digits.size(), '0');
      if (static_cast<int>(digits.size()) < precision.value_or(0)) {
        // The zeros go in before the sign: -42 with "D5" gives "-00042".
        digits.insert(0, *precision - digits.size(), '0');
      }
      return d.negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
      if (!integer) break;
      // Negative values show as 64-bit two's complement: -1 is sixteen Fs.
      std::string digits = kind == 'X' ? fmt::format("{:X}", static_cast<uint64_t>(*integer))
                                       : fmt::format("{:x}", static_cast<uint64_t>(*integer));
      if (static_cast<int>(digits.size()) < precision.value_or(0)) {
        digits.insert(0, *precision - digits.size(), '0');
      }
      return digits;
    }
    case 'F':
    case 'f': return Fixed(arg, precision.value_or(2), false);
    case 'N':
    case 'n': return Fixed(arg, precision.value_or(2), true);
    case 'G':
    case 'g': {
      char e = kind == 'G' ? 'E' : 'e';
      if (precision.value_or(0) == 0) {
        if (integer) return std::to_string(*integer);
        if (single) return ShortestText(*single, 9);
        return ShortestText(*real, 15);
      }
      if (integer) {
        Decimal d = FromInteger(*integer);
        d.RoundTo(*precision);
        return General(d, *precision, e);
      }
      double value = single ? *single : *real;
      if (std::isnan(value)) return "NaN";
      if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
      return General(Significant(value, *precision), *precision, e);
    }
    default: break;
  }
  throw ConvertError(fmt::format("\"{}\" is not a format for this value", spec));
}

[[noreturn]] void BadPattern(std::string_view pattern) {
  throw ConvertError(fmt::format("\"{}\" is not a valid format pattern", pattern));
}

}  // namespace

// The result points into the caller's text and lives no longer than it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Gives one piece more than there are separators, empty ones included: "a,,b" gives three, and ""
// one empty piece. The pieces are views into text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    // At the last piece end is npos, and substr cuts the huge length down to what is left.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::optional<int32_t> TryParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<bool> TryParseBool(std::string_view text) {
  text = Trim(text);
  auto is = [text](std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
             // Only the text is lowered, so the words compared with it must be lower case.
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

namespace {
template <class T>
T OrFail(std::optional<T> value, std::string_view what, std::string_view text) {
  if (!value) Fail(what, text);
  return *value;
}
}  // namespace

int32_t ParseInt(std::string_view text) {
  return OrFail(TryParseInt(text), "a 32-bit integer", text);
}
int64_t ParseInt64(std::string_view text) {
  return OrFail(TryParseInt64(text), "a 64-bit integer", text);
}
float ParseFloat(std::string_view text) { return OrFail(TryParseFloat(text), "a float", text); }
double ParseDouble(std::string_view text) { return OrFail(TryParseDouble(text), "a number", text); }
bool ParseBool(std::string_view text) { return OrFail(TryParseBool(text), "true or false", text); }

int32_t SaturateToInt(double value) {
  if (std::isnan(value)) return 0;
  // The bounds are tested first, because casting a double that does not fit is undefined. Inside
  // them the cast cuts towards zero: -2.9 gives -2.
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t SaturateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // This is 2^63. The highest int64, one less, has no exact double, so the test is made against
  // the first value that does not fit.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) return value;  // 2^52
  double floor = std::floor(value);
  double fraction = value - floor;  // exact below 2^52
  // 2.5 has an even floor and stays 2, 3.5 goes to 4, and -2.5 with floor -3 goes up to -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) floor += 1;
  // Keeps the sign of a zero result: -0.4 gives -0.
  return floor == 0 ? std::copysign(0.0, value) : floor;
}

double RoundHalfEven(double value, int decimals) {
  if (decimals < 0 || decimals > 15) {
    throw ConvertError(fmt::format("cannot round to {} decimals", decimals));
  }
  // Doubles this large have no fraction to round, and multiplying the largest by the power would
  // overflow.
  if (std::fabs(value) >= 1e16) return value;
  double power = std::pow(10.0, decimals);
  return RoundHalfEven(value * power) / power;
}

std::string FloatText(float value) { return ShortestText(value, 9); }
std::string DoubleText(double value) { return ShortestText(value, 15); }

std::string FormatText(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 >= pattern.size() || pattern[i + 1] != '}') BadPattern(pattern);
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // An item ends at the first '}', so a spec cannot contain one, even in quotes.
    std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) BadPattern(pattern);
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    i = close;

    std::string_view spec;
    // The spec is split off before the width is looked for, since it may hold commas of its own,
    // as in "{0:#,##0}".
    if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
      auto parsed = ParseInteger<int>(item.substr(comma + 1));
      if (!parsed || std::abs(*parsed) > 10000) BadPattern(pattern);
      width = *parsed;
      item = item.substr(0, comma);
    }
    auto index = ParseInteger<int>(item);
    // The digit test refuses what ParseInteger lets through, such as the sign in "{+1}".
    if (!index || *index < 0 || spec.find('{') != std::string_view::npos ||
        Trim(item).find_first_not_of("0123456789") != std::string_view::npos) {
      BadPattern(pattern);
    }
    if (*index >= static_cast<int>(args.size())) {
      throw ConvertError(
          fmt::format("\"{}\" names argument {} of {}", pattern, *index, args.size()));
    }
    const FormatArg& arg = args[*index];
    // Text is used as it is and its spec ignored; the width still applies.
    std::string text = std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg)
                                                                : FormatNumber(arg, spec);
    auto padding = static_cast<std::size_t>(std::abs(width));
    if (text.size() < padding) {
      // A positive width pads in front, a negative one behind: 42 in "{0,5}" gets three spaces
      // before it. Length is counted in bytes.
      text.insert(width > 0 ? 0 : text.size(), padding - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace brisvane
