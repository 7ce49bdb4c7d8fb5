#pragma once
// Conversions between text and numbers, the same in every locale. Parsing throws ConvertError on
// junk, on trailing text and on overflow; the Try forms give nothing instead. Float to integer
// saturates at the type's ends and gives 0 for NaN.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"

namespace brisvane {

class ConvertError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Leading and trailing blanks are allowed; a leading '+' or '-' is allowed.
int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
// "true" or "false" in any case.
bool ParseBool(std::string_view text);
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

int32_t SaturateToInt(double value);
int64_t SaturateToInt64(double value);

// Rounds to the nearest integer value, halves to even: 2.5 -> 2, 3.5 -> 4.
double RoundHalfEven(double value);
// The same, to a number of decimals.
double RoundHalfEven(double value, int decimals);

// The shortest text that reads back as the same float: 0.1f -> "0.1", 3.0f -> "3", 1e-7 -> "1E-07".
std::string FloatText(float value);
std::string DoubleText(double value);

// Splits on one separator; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

// Run-time composite formats: "{0}", "{1:00}", "{0:000}", "{0:0.0}", "{0:F2}", "{0:D3}", "{0:N0}",
// "{0,5}", "{{" and "}}". An index with no argument or a malformed pattern throws ConvertError.
// A float stays a float, so that "{0}" shows its own shortest text ("0.1", not a double's), and a
// named enumeration is written by name.
using FormatArg = std::variant<int64_t, double, float, std::string>;
std::string FormatText(std::string_view pattern, const std::vector<FormatArg>& args);
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  auto arg = [](const auto& value) -> FormatArg {
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, bool>)
      return std::string(value ? "True" : "False");
    else if constexpr (NamedEnum<V>)
      return EnumName(value);
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
      return static_cast<int64_t>(value);
    else if constexpr (std::is_same_v<V, float>)
      return value;
    else if constexpr (std::is_floating_point_v<V>)
      return static_cast<double>(value);
    else
      return std::string(value);
  };
  return FormatText(pattern, {arg(args)...});
}

}  // namespace brisvane
