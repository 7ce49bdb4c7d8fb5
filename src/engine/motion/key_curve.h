#pragma once
// A curve of keys, each a time, a value and the slopes on either side, evaluated by cubic Hermite
// pieces and held flat beyond the first and last keys. In templates: "0 0, 0.5 1, 1 0" (time and
// value; slopes made smooth) or "0 0 0 2, 1 1 2 0" (with the slopes in and out).

#include <vector>

#include "engine/scene/class_info.h"

namespace brisvane {

struct CurveKey {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class KeyCurve {
 public:
  KeyCurve() = default;
  explicit KeyCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
  // Keys of (time, value) with smooth slopes: each the slope between its neighbours.
  static KeyCurve Smooth(const std::vector<std::pair<float, float>>& points);
  static KeyCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static KeyCurve Constant(float value) { return KeyCurve({{0, value, 0, 0}}); }

  float Evaluate(float time) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }
  void AddKey(CurveKey key);
  bool Empty() const { return keys_.empty(); }
  // The time of the last key.
  float Length() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<CurveKey> keys_;  // by time
};

template <>
struct FieldTraits<KeyCurve> : detail::PlainCopy<KeyCurve> {
  static void Read(KeyCurve& value, FieldReader& reader);
};

}  // namespace brisvane
