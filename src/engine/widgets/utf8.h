#pragma once
// UTF-8 to code points for drawing text. Bytes that do not form a valid character (stray
// continuation bytes, truncated, overlong or surrogate forms, values past U+10FFFF) each become
// U+FFFD, so that broken text shows where it is broken and nothing is skipped silently.

#include <string>
#include <string_view>

namespace brisvane {

inline constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace brisvane
