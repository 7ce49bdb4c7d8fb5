#pragma once
// Easing curves: progress 0 to 1 in, eased progress out (overshooting for Back and Elastic).
// Unset lets the tween library use its default, OutQuad.

#include "engine/core/enum_names.h"

namespace brisvane {

BRISVANE_ENUM(Ease, Unset = 0, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5,
              OutQuad = 6, InOutQuad = 7, InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11,
              OutQuart = 12, InOutQuart = 13, InQuint = 14, OutQuint = 15, InOutQuint = 16,
              InExpo = 17, OutExpo = 18, InOutExpo = 19, InCirc = 20, OutCirc = 21, InOutCirc = 22,
              InElastic = 23, OutElastic = 24, InOutElastic = 25, InBack = 26, OutBack = 27,
              InOutBack = 28, InBounce = 29, OutBounce = 30, InOutBounce = 31)

// The eased value of progress t, clamped to 0..1 first; 0 maps to 0 and 1 to 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace brisvane
