/*
 * Scales a float by CAL_PRECISION, rounds it to an integer and divides back; the vector forms do
 * this to each component on its own.
 */
#include "game/frame/base/net_helper.h"

#include <limits>

#include "engine/core/convert.h"

namespace brisvane {

int32_t NetHelper::Round(float value) {
  int32_t i = SaturateToInt(value);
  // Double holds both operands exactly, so an exact half is seen as one: 2.5 leaves d = 0.5, which
  // fails the strict test and stays 2.
  double d = static_cast<double>(value) - i;
  // At the ends of the range a step further would wrap; it saturates instead.
  if (value > 0) return d > 0.5 && i < std::numeric_limits<int32_t>::max() ? i + 1 : i;
  return d < -0.5 && i > std::numeric_limits<int32_t>::min() ? i - 1 : i;
}

float NetHelper::FormatFloat(float value) {
  float scaled = CAL_PRECISION * value;
  return static_cast<float>(Round(scaled)) / CAL_PRECISION;
}

glm::vec3 NetHelper::FormatVector3(const glm::vec3& v) {
  return {FormatFloat(v.x), FormatFloat(v.y), FormatFloat(v.z)};
}

glm::vec2 NetHelper::FormatVector2(const glm::vec2& v) {
  return {FormatFloat(v.x), FormatFloat(v.y)};
}

float NetHelper::VectorMagnitudeSquare(const glm::vec3& v) {
  double x = v.x, y = v.y, z = v.z;
  return static_cast<float>((x * x + y * y) + z * z);
}

}  // namespace brisvane
