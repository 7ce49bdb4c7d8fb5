/*
 * Defines the shared easing curves and their formulas: powers, quarter sine waves and rescaled
 * exponentials. The In curves start slowly and the Out curves start fast, and both give 0 at a = 0
 * and 1 at a = 1. The argument is not clamped, so callers keep it within 0..1.
 */
#include "game/ui/tweens/interpolation.h"

#include <cmath>
#include <numbers>

namespace brisvane {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

const Interpolation::Linear Interpolation::linear;
const Interpolation::PowIn Interpolation::power2In(2), Interpolation::power3In(3),
    Interpolation::power4In(4), Interpolation::power5In(5);
const Interpolation::PowOut Interpolation::power2Out(2), Interpolation::power3Out(3),
    Interpolation::power4Out(4), Interpolation::powew5Out(5);
const Interpolation::SineIn Interpolation::sineIn;
const Interpolation::SineOut Interpolation::sineOut;
const Interpolation::ExpIn Interpolation::exp5In(2, 5), Interpolation::exp10In(2, 10);
const Interpolation::ExpOut Interpolation::exp5Out(2, 5), Interpolation::exp10Out(2, 10);

float Interpolation::PowIn::apply(float a) const {
  return static_cast<float>(std::pow(static_cast<double>(a), power));
}

float Interpolation::PowOut::apply(float a) const {
  // a - 1 runs from -1 to 0, and an even power drops its minus sign, which the factor puts back.
  // At a = 0.5, power 2 gives 1 - 0.25 = 0.75 and power 3 gives 1 - 0.125 = 0.875.
  double sign = power % 2 == 0 ? -1 : 1;
  return static_cast<float>(std::pow(static_cast<double>(a) - 1, power) * sign + 1);
}

float Interpolation::SineIn::apply(float a) const { return 1 - std::cos(a * kPi / 2); }

float Interpolation::SineOut::apply(float a) const { return std::sin(a * kPi / 2); }

// The raw curve starts at min, not at 0, so min is subtracted and scale stretches the rest to
// reach 1. For value 2 and power 5, min is 1/32 and scale is 32/31.
Interpolation::ExpIn::ExpIn(float value, float power)
    : value(value),
      power(power),
      min(static_cast<float>(std::pow(static_cast<double>(value), -static_cast<double>(power)))),
      scale(1 / (1 - min)) {}

float Interpolation::ExpIn::apply(float a) const {
  double p = std::pow(static_cast<double>(value), static_cast<double>(power) * (a - 1.0));
  return static_cast<float>((p - min) * scale);
}

Interpolation::ExpOut::ExpOut(float value, float power)
    : value(value),
      power(power),
      min(static_cast<float>(std::pow(static_cast<double>(value), -static_cast<double>(power)))),
      scale(1 / (1 - min)) {}

float Interpolation::ExpOut::apply(float a) const {
  // Here p falls from 1 to min as a rises, so the result climbs from 0 to 1.
  double p = std::pow(static_cast<double>(value), -static_cast<double>(power) * a);
  return static_cast<float>(1 - (p - min) * scale);
}

}  // namespace brisvane
