/*
 * Installs one frame system, however often Ensure is called, that steps the tween components first
 * and the library's tweens after them.
 */
#include "engine/motion/tween_systems.h"

#include "engine/core/ref.h"
#include "engine/motion/tween.h"
#include "engine/scene/loop.h"

namespace brisvane::TweenSystems {

void StepComponents();  // tweener.cpp

void Ensure() {
  static Object owner;
  static bool added = false;
  if (added) return;
  added = true;
  Loop::AddSystem(FrameStep::Tweens, &owner, [] {
    StepComponents();
    Tweens::Step();
  });
}

}  // namespace brisvane::TweenSystems
