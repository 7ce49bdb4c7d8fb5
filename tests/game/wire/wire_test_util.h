/*
 * The two overloads of Hex run in opposite directions, picked by the argument's type: text becomes
 * bytes to parse, and bytes become text to compare.
 */
#pragma once
// Bytes written as hexadecimal pairs, for tests of the wire records: "0A 03 61".

#include <cstdint>
#include <string>
#include <string_view>

#include "game/wire/record.h"

namespace brisvane::wire {

inline Bytes Hex(std::string_view text) {
  Bytes bytes;
  int high = -1;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // Anything that isn't a digit is skipped, even between the two halves of a pair. A last digit
    // without a partner is dropped.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

inline std::string Hex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace brisvane::wire
