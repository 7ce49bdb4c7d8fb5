/*
 * Converts integers and Base64 text to and from bytes, assigns scene layers and reads the first
 * touch. The integer writers all go through Fill and the readers through Combine, so the byte
 * order is decided in those two places. The layer overload that takes a name resolves it to a
 * number and passes that to the numeric overload. Nothing here keeps state between calls; the
 * touch methods ask Input afresh each time, so two calls may see different frames.
 */
#include "game/frame/base/utils.h"

#include <algorithm>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "game/frame/base/scene_name_util.h"

namespace brisvane {
namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Writes the lowest byte first and picks the end to start from: 0x0102 in two bytes becomes 01 02
// big-endian and 02 01 otherwise. The narrower callers' values are sign-extended to 64 bits, so a
// buffer longer than the value is filled up with 00, or with FF for a negative one.
void Fill(int64_t value, std::span<uint8_t> buffer, bool bigEndian) {
  for (size_t i = 0; i < buffer.size(); ++i) {
    buffer[bigEndian ? buffer.size() - 1 - i : i] = static_cast<uint8_t>(value);
    value >>= 8;
  }
}

// Reads the most significant byte first in either order, so each step can shift the earlier bytes
// up by 8. Fewer bytes than the limit are accepted: the single byte 05 gives 5.
int32_t Combine(const std::vector<uint8_t>* buffer, bool bigEndian, size_t limit) {
  if (buffer == nullptr) {
    Log::Info("byte array is null");
    return -1;
  }
  if (buffer->size() > limit) {
    Log::Info("byte array size > {}", limit);
    return -1;
  }
  // Unsigned, so that shifting into the top bit is well defined; four FF bytes become -1 only in
  // the final cast, while two give 65535 because no sign is extended.
  uint32_t result = 0;
  for (size_t i = 0; i < buffer->size(); ++i) {
    result = result << 8 | (*buffer)[bigEndian ? i : buffer->size() - 1 - i];
  }
  return static_cast<int32_t>(result);
}

}  // namespace

std::vector<uint8_t> Utils::GetShortBytes(int16_t value, bool bigEndian) {
  std::vector<uint8_t> bytes(2);
  Fill(value, bytes, bigEndian);
  return bytes;
}

std::vector<uint8_t> Utils::GetIntBytes(int32_t value, bool bigEndian) {
  std::vector<uint8_t> bytes(4);
  Fill(value, bytes, bigEndian);
  return bytes;
}

std::vector<uint8_t> Utils::GetLongBytes(int64_t value, bool bigEndian) {
  std::vector<uint8_t> bytes(8);
  Fill(value, bytes, bigEndian);
  return bytes;
}

void Utils::GetIntBytes(int32_t value, std::span<uint8_t> buffer, bool bigEndian) {
  Fill(value, buffer, bigEndian);
}

void Utils::GetLongBytes(int64_t value, std::span<uint8_t> buffer, bool bigEndian) {
  Fill(value, buffer, bigEndian);
}

int32_t Utils::GetInt(const std::vector<uint8_t>* buffer, bool bigEndian) {
  return Combine(buffer, bigEndian, 4);
}

int32_t Utils::GetShort(const std::vector<uint8_t>* buffer, bool bigEndian) {
  return Combine(buffer, bigEndian, 2);
}

// A piece that fails to parse abandons the whole list, since the exception leaves before anything
// is returned.
std::vector<int32_t> Utils::GetIntBySplitString(std::string_view text, char separator) {
  std::vector<int32_t> numbers;
  for (std::string_view piece : Split(text, separator)) numbers.push_back(ParseInt(piece));
  return numbers;
}

// Collects four characters of 6 bits into 24 bits, then cuts these into three bytes. "QQ==" gives
// 16, 16 and two zero groups, or 0x410000; dropping two padding bytes leaves 41. Empty text yields
// an empty vector, not nullopt.
std::optional<std::vector<uint8_t>> Utils::DecodeStrToBytes(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int count = 0;
  size_t padding = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '=') {
      // Padding may stand only in the last two places.
      if (i + 2 < text.size()) return std::nullopt;
      ++padding;
      // The zero bits keep the group at 24, so the shifts below still line up.
      bits <<= 6;
    } else {
      // The length of 64 keeps the array's terminating zero out of the search, so a zero character
      // in the text is rejected.
      const char* at = std::char_traits<char>::find(kBase64, 64, c);
      if (at == nullptr || padding > 0) return std::nullopt;
      bits = bits << 6 | static_cast<uint32_t>(at - kBase64);
    }
    if (++count == 4) {
      for (int shift = 16; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(bits >> shift));
      bits = 0;
      count = 0;
    }
  }
  // Each '=' stood for one byte that the last group pushed as filler.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Utils::EncodeBytesToStr(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t bits = 0;
    // Missing bytes of the last group count as zero, so the real bits stay at the top.
    for (size_t k = 0; k < 3; ++k) bits = bits << 8 | (k < n ? bytes[i + k] : 0);
    // n bytes need n + 1 characters: one byte 41 gives "QQ" and then two '='.
    for (size_t k = 0; k < 4; ++k) text += k <= n ? kBase64[(bits >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

void Utils::SetLayer(Node* node, int32_t layer, bool) {
  if (node != nullptr) node->SetLayerRecursively(layer);
}

// The name must match exactly, including case. An unknown one is logged and leaves the node's
// layers as they were.
void Utils::SetLayer(Node* node, std::string_view layerName, bool recursively) {
  static constexpr std::pair<std::string_view, int32_t> kLayers[] = {
      {"Default", SceneLayer::Default},       {"UI", SceneLayer::UI},
      {"Target", SceneLayer::Target},         {"Ground", SceneLayer::Ground},
      {"Bullet", SceneLayer::Bullet},         {"Gun", SceneLayer::Gun},
      {"Smoke", SceneLayer::Smoke},           {"Metal", SceneLayer::Metal},
      {"PlayerHead", SceneLayer::PlayerHead}, {"Body", SceneLayer::Body},
      {"Woodiness", SceneLayer::Woodiness},   {"Player", SceneLayer::Player}};
  for (const auto& [name, layer] : kLayers) {
    if (name == layerName) return SetLayer(node, layer, recursively);
  }
  Log::Error("no layer named {}", layerName);
}

bool MyTouch::IsTouching() { return Input::TouchCount() > 0; }

// Like the position methods below, this reads touch 0 without looking at the count, so ask
// IsTouching first.
bool MyTouch::TouchEnd() { return Input::GetTouch(0).phase == TouchPhase::Ended; }

glm::vec3 MyTouch::TouchPos() { return glm::vec3(Input::GetTouch(0).position, 0); }

// Maps the screen to a 480 by 800 area with its origin in the middle: on a screen 1080 wide, x =
// 270 becomes 0.25 * 480 - 240 = -120.
glm::vec3 MyTouch::TouchStandardPos() {
  glm::dvec2 p = Input::GetTouch(0).position;
  return glm::vec3(p.x / Input::ScreenWidth() * 480.0 - 240.0,
                   p.y / Input::ScreenHeight() * 800.0 - 400.0, 0);
}

// Gives the position as a fraction of the screen, so the middle is (0.5, 0.5) at any resolution.
glm::vec3 MyTouch::TouchViewPos() {
  glm::vec2 p = Input::GetTouch(0).position;
  return glm::vec3(p.x / Input::ScreenWidth(), p.y / Input::ScreenHeight(), 0);
}

}  // namespace brisvane
