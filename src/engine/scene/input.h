#pragma once
// Touches and keys as the game sees them, in screen pixels with y up. The host (or the driver)
// queues raw events; the frame loop applies them in its input step, so a frame sees one consistent
// state. The mouse counts as exactly one finger; Escape is the back key.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Enter, Space, A, P, Backspace };

class Input {
 public:
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // Down in this frame, held, released in this frame.
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  // Wheel steps in this frame, positive away from the user, and the pointer's position.
  static float Wheel();
  static glm::vec2 PointerPosition();
  // Text typed in this frame, UTF-8.
  static const std::string& Text();

  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  // The host's side. Positions are screen pixels with y up.
  static void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
  static void QueueKey(Key key, bool down);
  static void QueueWheel(float steps, glm::vec2 position);
  static void QueueText(std::string_view text);
  // Applies the queued events: called by the frame loop's input step.
  static void BeginFrame();
};

}  // namespace brisvane
