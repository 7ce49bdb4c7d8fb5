/*
 * Computes easing curves by splitting the enum value into a curve family and a form. Each family
 * supplies only its in form, and Shape derives the out and in-out forms by mirroring it.
 */
#include "engine/motion/tween_ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisvane {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. The second, for instance, starts at 1, dips to 0.75 at t =
// 1.5 / 2.75 and returns to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float x, float centre, float lift) {
    x -= centre / d;
    return n * x * x + lift;
  };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(t, 1.5f, 0.75f);
  if (t < 2.5f / d) return arc(t, 2.25f, 0.9375f);
  return arc(t, 2.625f, 0.984375f);
}

// In, out and in-out forms of a curve given by its in form.
template <class F>
float Shape(int form, float t, F in) {
  switch (form) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t == 0 || t == 1) return t;
  if (ease == Ease::Unset) ease = Ease::OutQuad;
  if (ease == Ease::Linear) return t;
  // Relies on the enum keeping In, Out, InOut order within each family: InOutQuad is 7, so index
  // 5, family 1, form 2. Unset and Linear would give negative indices and are handled above.
  int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  int family = index / 3, form = index % 3;
  switch (family) {
    case 0: return Shape(form, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
    case 1: return Shape(form, t, [](float x) { return x * x; });
    case 2: return Shape(form, t, [](float x) { return x * x * x; });
    case 3: return Shape(form, t, [](float x) { return x * x * x * x; });
    case 4: return Shape(form, t, [](float x) { return x * x * x * x * x; });
    case 5:
      return Shape(form, t, [](float x) { return x == 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); });
    case 6: return Shape(form, t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case 7:
      return Shape(form, t, [](float x) {
        if (x == 0 || x == 1) return x;
        return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
      });
    case 8: return Shape(form, t, [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; });
    default: return Shape(form, t, [](float x) { return 1 - OutBounce(1 - x); });
  }
}

}  // namespace brisvane
