#pragma once
// Rounding of floats and vectors to six decimals in one fixed way, so that both ends of a shot
// compute the same numbers.

#include <glm/glm.hpp>

#include <cstdint>

namespace brisvane {

class NetHelper {
 public:
  // To the nearest integer, an exact half toward zero (2.5 -> 2, -2.5 -> -2); beyond the 32-bit
  // range the nearest end, NaN 0.
  static int32_t Round(float value);
  // Six decimals, within about +-2147.483647.
  static float FormatFloat(float value);
  static glm::vec3 FormatVector3(const glm::vec3& v);
  static glm::vec2 FormatVector2(const glm::vec2& v);
  // In double precision, narrowed to float.
  static float VectorMagnitudeSquare(const glm::vec3& v);

 private:
  static constexpr float CAL_PRECISION = 1000000.0f;
};

}  // namespace brisvane
