#pragma once
// Single values under plain keys of the key-value store, and the design resolution. Every write
// flushes the store at once.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/convert.h"
#include "engine/core/store.h"

namespace brisvane {

class GlobalData {
 public:
  static constexpr int32_t STANDARD_SCREEN_WIDTH = 720;
  static constexpr int32_t STANDARD_SCREEN_HEIGHT = 1280;
  // The role and skin ids of the character tables already seen, each followed by "#".
  static constexpr std::string_view Prefs_RoleIds_Name = "Prefs_RoleIds_Name";
  static constexpr std::string_view Prefs_RoleSkinIds_Name = "Prefs_RoleSkinIds_Name";

  static int32_t GetInt(std::string_view key) { return Store::GetInt(key); }
  static float GetFloat(std::string_view key) { return Store::GetFloat(key); }
  static std::string GetString(std::string_view key) { return Store::GetText(key); }
  static bool HasData(std::string_view key) { return Store::HasKey(key); }

  static void SetData(std::string_view key, int32_t value);
  static void SetData(std::string_view key, float value);
  static void SetData(std::string_view key, std::string_view value);
  static void SetData(std::string_view key, const char* value) {
    SetData(key, std::string_view(value));
  }
  static void SaveData() { Store::Flush(); }

  // The text under the key of a table of text pairs, as a 32-bit or 64-bit integer or a float
  // when T is one of these, else the text itself. Throws ConvertError for a text that is no such
  // number, and std::out_of_range for a key the table lacks.
  template <class T>
  static T ParseValue(const std::string& key, const std::map<std::string, std::string>& table) {
    const std::string& text = table.at(key);
    if constexpr (std::is_same_v<T, int32_t>) {
      return ParseInt(text);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return ParseInt64(text);
    } else if constexpr (std::is_same_v<T, float>) {
      return ParseFloat(text);
    } else {
      return text;
    }
  }
};

}  // namespace brisvane
