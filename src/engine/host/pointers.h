#pragma once
// Turns the platform's mouse and touches into the game's fingers, queued on Input: the mouse is
// exactly one finger while any of its buttons is held, and each real touch is a finger of its own.
// Positions are drawable pixels from the window's top left.

#include <glm/glm.hpp>
#include <map>

#include "engine/host/fingers.h"

namespace brisvane {

class Pointers {
 public:
  void MouseDown(glm::vec2 position);
  void MouseMove(glm::vec2 position);
  void MouseUp(glm::vec2 position);
  void TouchDown(int64_t finger, glm::vec2 position);
  void TouchMove(int64_t finger, glm::vec2 position);
  void TouchUp(int64_t finger, glm::vec2 position);
  // Ends every finger where it last was: the window has lost them.
  void CancelAll();

 private:
  void Down(int64_t source, glm::vec2 position);
  void Move(int64_t source, glm::vec2 position);
  void Up(int64_t source, glm::vec2 position);

  FingerIds ids_;
  std::map<int, glm::vec2> last_;  // by finger id, in screen pixels
  int mouseButtons_ = 0;
};

}  // namespace brisvane
