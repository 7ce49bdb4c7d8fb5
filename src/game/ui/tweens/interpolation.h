/*
 * Declares one small class for each curve shape, nested in Interpolation, which also holds the
 * ready-made constant instances. apply is not virtual, so the curve is chosen at compile time by
 * the instance that a caller names.
 */
#pragma once
// Easing curves for effects: each maps progress 0..1 to an eased value through apply(a). Shared
// instances serve every caller: Interpolation::sineOut.apply(p).

namespace brisvane {

class Interpolation {
 public:
  // Declared ahead because the static members below name these types; Linear can be defined only
  // once Interpolation, its base, is complete.
  class Linear;
  class PowIn;
  class PowOut;
  class SineIn;
  class SineOut;
  class ExpIn;
  class ExpOut;

  static const Linear linear;
  static const PowIn power2In, power3In, power4In, power5In;
  static const PowOut power2Out, power3Out, power4Out, powew5Out;
  static const SineIn sineIn;
  static const SineOut sineOut;
  static const ExpIn exp5In, exp10In;
  static const ExpOut exp5Out, exp10Out;
};

class Interpolation::Linear : public Interpolation {
 public:
  float apply(float a) const { return a; }
};

class Interpolation::PowIn {
 public:
  explicit PowIn(int power) : power(power) {}
  float apply(float a) const;
  int power;
};

class Interpolation::PowOut {
 public:
  explicit PowOut(int power) : power(power) {}
  float apply(float a) const;
  // An integer, because apply picks its sign by whether the power is even.
  int power;
};

class Interpolation::SineIn {
 public:
  float apply(float a) const;
};

class Interpolation::SineOut {
 public:
  float apply(float a) const;
};

class Interpolation::ExpIn {
 public:
  ExpIn(float value, float power);
  float apply(float a) const;
  // min must stay declared before scale: members are initialised in this order, and scale is
  // computed from min.
  float value, power, min, scale;
};

class Interpolation::ExpOut {
 public:
  ExpOut(float value, float power);
  float apply(float a) const;
  float value, power, min, scale;
};

}  // namespace brisvane
