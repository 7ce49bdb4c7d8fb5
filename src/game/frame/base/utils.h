#pragma once
// Byte, text and layer helpers: integers to and from bytes in either order, numbers split out of
// a text, Base64, and the first-touch shortcuts.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace brisvane {

class Node;

class Utils {
 public:
  // The value's lowest byte goes last (big-endian) or first.
  static std::vector<uint8_t> GetShortBytes(int16_t value, bool bigEndian);
  static std::vector<uint8_t> GetIntBytes(int32_t value, bool bigEndian);
  static std::vector<uint8_t> GetLongBytes(int64_t value, bool bigEndian);
  // Fill the whole buffer, each further byte the value shifted right by 8.
  static void GetIntBytes(int32_t value, std::span<uint8_t> buffer, bool bigEndian);
  static void GetLongBytes(int64_t value, std::span<uint8_t> buffer, bool bigEndian);
  // -1, logged, for no buffer or more than 4 (2) bytes; 0 for an empty one.
  static int32_t GetInt(const std::vector<uint8_t>* buffer, bool bigEndian);
  static int32_t GetShort(const std::vector<uint8_t>* buffer, bool bigEndian);
  // Throws ConvertError for a piece that is no number.
  static std::vector<int32_t> GetIntBySplitString(std::string_view text, char separator);
  // Nothing for text that is not Base64.
  static std::optional<std::vector<uint8_t>> DecodeStrToBytes(std::string_view text);
  static std::string EncodeBytesToStr(std::span<const uint8_t> bytes);
  // The node and all its descendants, whatever recursively says.
  static void SetLayer(Node* node, int32_t layer, bool recursively);
  static void SetLayer(Node* node, std::string_view layerName, bool recursively);
};

// The first touch, for code that expects one to exist.
class MyTouch {
 public:
  static bool IsTouching();
  static bool TouchEnd();
  static glm::vec3 TouchPos();
  // x / width * 480 - 240 and y / height * 800 - 400, in double precision.
  static glm::vec3 TouchStandardPos();
  static glm::vec3 TouchViewPos();
};

}  // namespace brisvane
