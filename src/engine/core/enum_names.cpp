/*
 * Turns the source text of an enumerator list into name and value pairs, kept in declaration
 * order, and searches them linearly in both directions. "A, B = 5, C_" gives A 0, B 5 and C 6.
 */
#include "engine/core/enum_names.h"

#include <fmt/format.h>

#include "engine/core/convert.h"

namespace brisvane {

EnumTable::EnumTable(std::string_view declaration) {
  int64_t next = 0;  // wide, since the value after the last may not fit
  for (std::string_view entry : Split(declaration, ',')) {
    entry = Trim(entry);
    if (entry.empty()) continue;  // a trailing comma
    std::string_view name = entry;
    if (std::size_t equals = entry.find('='); equals != std::string_view::npos) {
      name = Trim(entry.substr(0, equals));
      std::string literal;
      for (char c : entry.substr(equals + 1)) {
        if (c != ' ') literal += c;  // stringizing may leave "- 1"
      }
      // Only a number parses here; an expression or another enumerator's name throws ConvertError.
      next = ParseInt(literal);
    }
    if (name.size() > 1 && name.back() == '_') name.remove_suffix(1);
    entries_.emplace_back(std::string(name), static_cast<int32_t>(next));
    ++next;
  }
}

std::string EnumTable::NameOf(int32_t value) const {
  // When two names share a value, the one declared first is returned.
  for (const auto& [name, v] : entries_) {
    if (v == value) return name;
  }
  return std::to_string(value);
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
  name = Trim(name);
  for (const auto& [n, v] : entries_) {
    if (n == name) return v;
  }
  // Digits are accepted even when no entry has that value, so NameOf's fallback text reads back.
  return TryParseInt(name);
}

void ThrowUnknownEnumName(std::string_view name) {
  throw ConvertError(fmt::format("\"{}\" names no value of the enumeration", name));
}

}  // namespace brisvane
