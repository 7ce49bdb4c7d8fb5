#pragma once
// Starts and stops the platform's keyboard and input method as the focused text field asks
// (Input::TextInputWanted), and tells it where the field lies so that a candidate window opens
// beside it. The platform is behind an interface so that the following can be driven without one.

#include <glm/glm.hpp>

namespace brisvane::Host {

class TextInputPlatform {
 public:
  virtual ~TextInputPlatform() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // The field's rectangle in window points, from the window's top left: x, y, width, height.
  virtual void Place(glm::ivec4 rect) = 0;
  // Drawable pixels per window point.
  virtual glm::vec2 PixelScale() const = 0;
};

class TextInput {
 public:
  // The platform's text input is stopped at first, whatever it was.
  explicit TextInput(TextInputPlatform& platform);

  // Once a frame, after the events: follows the focus, and the field's place while it is focused.
  void Follow();

 private:
  TextInputPlatform& platform_;
  bool active_ = false;
  glm::vec4 area_{-1};
};

}  // namespace brisvane::Host
