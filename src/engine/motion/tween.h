#pragma once
// Tweens on game time: a value moves from what it is at the tween's first step (after its delay)
// to an end value over a duration, along an ease, and a completion may follow. They advance in the
// frame's tween step, before routines, so a completion runs before a wait of the same length
// resumes. Two tweens on one property do not cancel: the later one writes last. A tween dies with
// its target, without its completion; every callback names an owner and is dropped with it.
//
//   Tweens::Scale(node, glm::vec3(1.3f), 0.2f).SetEase(Ease::OutBack).OnComplete(this, [this]
//   {...});

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"

namespace brisvane {

class Node;

class Tween : public Object {
 public:
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Runs on unscaled time, as the pause menu's tweens must.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(Object* owner, std::function<void()> call);
  // After every step that moved the value.
  Tween& OnUpdate(Object* owner, std::function<void()> call);
  // Stops it; with complete, the value jumps to its end and the completion runs.
  void Kill(bool complete = false);
  bool IsPlaying() const { return !done_; }
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }

 private:
  friend struct TweenAccess;
  Ref<Object> target_;
  std::function<void()> start_;
  std::function<void(float)> apply_;  // eased progress
  float duration_ = 0, delay_ = 0;
  double created_ = 0;
  Ease ease_ = Ease::Unset;
  bool unscaled_ = false, started_ = false, done_ = false;
  Ref<Object> completeOwner_, updateOwner_;
  std::function<void()> complete_, update_;
  void Finish(bool complete);
};

namespace Tweens {

// A value of any kind, read and written through the target; the value's start is read at the
// first step.
Tween& Float(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
             float duration);
Tween& Vector(Object* target, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
              glm::vec3 end, float duration);
Tween& Tint(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
            float duration);
// Whole numbers from `from` to `to`, exact at both ends, also past 2^24.
Tween& Number(Object* target, int64_t from, int64_t to, float duration,
              std::function<void(int64_t)> set);
// Text that appears character by character; colour codes come whole.
Tween& Typing(Object* target, std::string text, float duration,
              std::function<void(const std::string&)> set);
// A call after some seconds of game time.
Tween& DelayedCall(Object* owner, float seconds, std::function<void()> call);

// Node poses: world and local position, local scale, local Euler angles (turned the shortest way).
Tween& Move(Node& node, glm::vec3 to, float duration);
Tween& MoveLocal(Node& node, glm::vec3 to, float duration);
Tween& Scale(Node& node, glm::vec3 to, float duration);
Tween& Rotate(Node& node, glm::vec3 degrees, float duration);

// Kills every tween of a target; returns how many there were.
int Kill(const Object* target, bool complete = false);
int ActiveCount();
// Advances every tween: the frame's tween step calls it.
void Step();

}  // namespace Tweens

// The prefix of a text with `visible` characters shown, colour codes kept whole.
std::string TypedPrefix(const std::string& text, std::size_t visible);

}  // namespace brisvane
