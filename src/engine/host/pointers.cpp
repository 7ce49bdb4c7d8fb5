/*
 * Gives each source a finger id and queues its touch phases on Input in game-area pixels. Mouse
 * and touches share Down, Move and Up, which keep one last position for each id that is down, so
 * CancelAll can end fingers without being given any.
 */
#include "engine/host/pointers.h"

#include "engine/host/display.h"
#include "engine/scene/input.h"

namespace brisvane {

void Pointers::MouseDown(glm::vec2 position) {
  // Left down, right down, left up, right up counts 1, 2, 1, 0 and queues one Began and one Ended.
  if (mouseButtons_++ == 0) Down(FingerIds::kMouse, position);
}

void Pointers::MouseMove(glm::vec2 position) { Move(FingerIds::kMouse, position); }

void Pointers::MouseUp(glm::vec2 position) {
  if (mouseButtons_ == 0) return;  // the press began outside the window, or before a cancel
  if (--mouseButtons_ == 0) Up(FingerIds::kMouse, position);
}

void Pointers::TouchDown(int64_t finger, glm::vec2 position) { Down(finger, position); }
void Pointers::TouchMove(int64_t finger, glm::vec2 position) { Move(finger, position); }
void Pointers::TouchUp(int64_t finger, glm::vec2 position) { Up(finger, position); }

void Pointers::CancelAll() {
  // Reset so that a release arriving after the cancel is ignored and the next press begins a new
  // finger.
  mouseButtons_ = 0;
  for (int id : ids_.EndAll()) Input::QueueTouch(id, TouchPhase::Canceled, last_[id]);
  last_.clear();
}

void Pointers::Down(int64_t source, glm::vec2 position) {
  // A source already down must not queue a second Began.
  if (ids_.Find(source)) return;
  int id = ids_.Begin(source);
  glm::vec2 screen = last_[id] = Display::ToScreen(position);
  Input::QueueTouch(id, TouchPhase::Began, screen);
}

void Pointers::Move(int64_t source, glm::vec2 position) {
  std::optional<int> id = ids_.Find(source);
  if (!id) return;  // a hover, or a finger that came down before the window knew it
  glm::vec2 screen = last_[*id] = Display::ToScreen(position);
  Input::QueueTouch(*id, TouchPhase::Moved, screen);
}

void Pointers::Up(int64_t source, glm::vec2 position) {
  std::optional<int> id = ids_.End(source);
  if (!id) return;
  last_.erase(*id);
  Input::QueueTouch(*id, TouchPhase::Ended, Display::ToScreen(position));
}

}  // namespace brisvane
