#pragma once
// The frame's tween step: tween components on real time, then the tween library's tweens.
// Registered once, when the first tween of either kind appears.

namespace brisvane::TweenSystems {

void Ensure();

}  // namespace brisvane::TweenSystems
