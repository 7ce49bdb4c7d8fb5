#pragma once
// Enumerations that know their names. BRISVANE_ENUM(Name, A = 0, B, C = 5) declares an
// `enum class Name : int32_t` at namespace scope, BRISVANE_MEMBER_ENUM the same inside a class.
// Values are literals or follow the one before. A trailing '_' is dropped from the name, for names
// that C++ reserves (NULL_ is "NULL"). A number without a name is held as it is and named by its
// digits. Format() and the log (fmt) write them by name.

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace brisvane {

class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);
  const std::vector<std::pair<std::string, int32_t>>& Entries() const { return entries_; }
  std::string NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, int32_t>> entries_;
};

template <class E>
std::string EnumName(E value) {
  return EnumTableOf(E{}).NameOf(static_cast<int32_t>(value));
}
template <class E>
std::optional<E> TryParseEnum(std::string_view name) {
  auto value = EnumTableOf(E{}).ValueOf(name);
  return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}
// Throws ConvertError for a name that the enumeration lacks.
template <class E>
E ParseEnum(std::string_view name);
void ThrowUnknownEnumName(std::string_view name);
template <class E>
E ParseEnum(std::string_view name) {
  auto value = TryParseEnum<E>(name);
  if (!value) ThrowUnknownEnumName(name);
  return *value;
}
// Every named value in declaration order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& [name, value] : EnumTableOf(E{}).Entries())
    values.push_back(static_cast<E>(value));
  return values;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumTableOf(e); };

}  // namespace brisvane

template <brisvane::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, format_context& context) const {
    return fmt::formatter<std::string_view>::format(brisvane::EnumName(value), context);
  }
};

#define BRISVANE_ENUM(Name, ...)                            \
  enum class Name : int32_t { __VA_ARGS__ };                \
  inline const ::brisvane::EnumTable& EnumTableOf(Name) {   \
    static const ::brisvane::EnumTable table(#__VA_ARGS__); \
    return table;                                           \
  }

#define BRISVANE_MEMBER_ENUM(Name, ...)                     \
  enum class Name : int32_t { __VA_ARGS__ };                \
  friend const ::brisvane::EnumTable& EnumTableOf(Name) {   \
    static const ::brisvane::EnumTable table(#__VA_ARGS__); \
    return table;                                           \
  }
