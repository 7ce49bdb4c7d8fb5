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

enum class Key {
  Back,
  Enter,
  Space,
  A,
  B,
  P,
  Backspace,
  // Editing text: the arrows and ends move the caret, with Shift held they select; the host turns
  // its shortcuts (Ctrl+A, C, X, V) into the last four.
  Left,
  Right,
  Home,
  End,
  Delete,
  Shift,
  SelectAll,
  Copy,
  Cut,
  Paste
};

// What the keyboard's input method is composing and has not yet committed: the text, and the
// caret inside it in characters.
struct Composition {
  std::string text;
  int cursor = 0;
  bool operator==(const Composition&) const = default;
};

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
  // The composition as it stands after this frame's events.
  static const Composition& CurrentComposition();

  // Text input, asked for by the field that has the focus: the host shows the keyboard (or starts
  // the input method) near `area`, in screen pixels with y up, and stops it when asked to.
  static void StartTextInput(glm::vec4 area);
  static void StopTextInput();
  static bool TextInputWanted();
  static glm::vec4 TextInputArea();

  // The system's clipboard, through the host; a plain store of its own until a host sets one.
  static std::string Clipboard();
  static void SetClipboard(std::string_view text);
  struct ClipboardHooks {
    std::string (*get)() = nullptr;
    void (*set)(std::string_view) = nullptr;
  };
  static void SetClipboardHooks(ClipboardHooks hooks);

  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  // The host's side. Positions are screen pixels with y up.
  static void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
  static void QueueKey(Key key, bool down);
  static void QueueWheel(float steps, glm::vec2 position);
  static void QueueText(std::string_view text);
  static void QueueComposition(std::string_view text, int cursor);
  // Applies the queued events: called by the frame loop's input step.
  static void BeginFrame();
};

}  // namespace brisvane
