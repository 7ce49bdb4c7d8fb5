/*
 * Builds and evaluates curves of cubic pieces between keys. Evaluate finds the piece by binary
 * search, so keys_ must be in time order: AddKey keeps it so, while Smooth and Linear take their
 * points as given and rely on the caller for it.
 */
#include "engine/motion/key_curve.h"

#include <algorithm>

#include "engine/core/convert.h"

namespace brisvane {

// Points (0, 0), (0.6, 40), (1.2, 0) get slopes of about 66.7, 0 and -66.7: an end key has one
// neighbour and uses the slope to it. A lone point, or neighbours at one time, get slope 0, which
// avoids dividing by zero.
KeyCurve KeyCurve::Smooth(const std::vector<std::pair<float, float>>& points) {
  std::vector<CurveKey> keys;
  for (std::size_t i = 0; i < points.size(); ++i) {
    float slope = 0;
    if (points.size() > 1) {
      const auto& a = points[i == 0 ? 0 : i - 1];
      const auto& b = points[i + 1 == points.size() ? i : i + 1];
      if (b.first > a.first) slope = (b.second - a.second) / (b.first - a.first);
    }
    keys.push_back({points[i].first, points[i].second, slope, slope});
  }
  return KeyCurve(std::move(keys));
}

// With both slopes equal to that of the line between the keys, the cubic is that straight line.
KeyCurve KeyCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
  return KeyCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

void KeyCurve::AddKey(CurveKey key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  keys_.insert(at, key);
}

float KeyCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The returns above leave a time strictly between the first and last keys, so next has a key
  // before it and is never the end.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span, t2 = t * t, t3 = t2 * t;
  // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. Keys 0 and 10
  // with flat slopes give 1.5625 at t = 0.25.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
         (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

void FieldTraits<KeyCurve>::Read(KeyCurve& value, FieldReader& reader) {
  std::vector<std::vector<float>> items;
  for (FieldReader& item : reader.Items()) {
    std::vector<float> numbers;
    for (std::string_view word : Split(Trim(item.Text()), ' '))
      if (!word.empty()) numbers.push_back(ParseFloat(word));
    if (numbers.size() != 2 && numbers.size() != 4)
      reader.Fail("a key is 'time value' or 'time value in out'");
    items.push_back(std::move(numbers));
  }
  // The first key decides the form for all. Empty text falls through and leaves an empty curve.
  if (!items.empty() && items.front().size() == 2) {
    std::vector<std::pair<float, float>> points;
    for (const auto& n : items) {
      if (n.size() != 2) reader.Fail("keys mix two and four numbers");
      points.emplace_back(n[0], n[1]);
    }
    std::sort(points.begin(), points.end());
    value = KeyCurve::Smooth(points);
    return;
  }
  value = KeyCurve();
  for (const auto& n : items) {
    if (n.size() != 4) reader.Fail("keys mix two and four numbers");
    value.AddKey({n[0], n[1], n[2], n[3]});
  }
}

}  // namespace brisvane
