/*
 * Turns events from the host into a per-frame picture of touches, keys, wheel and text. The Queue
 * functions only append to a queue; BeginFrame resets what lasts one frame, then plays the queue
 * through Apply, and the getters read the result. An event that Apply refuses stays queued for the
 * next frame. Everything lives in the one InputState that State returns, where clipboard, screen
 * size and text input settings change at once, without the queue.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <stdexcept>

namespace brisvane {
namespace {

// One record serves every kind of event, and fields foreign to the kind keep their defaults.
// QueueTouch fills the first four by position, so their order matters.
struct Queued {
  enum class Kind { Touch, Key, Wheel, Text, Composition } kind;
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0};
  Key key = Key::Back;
  bool down = false;
  float steps = 0;
  std::string text;
  int cursor = 0;
};

struct InputState {
  std::vector<Touch> touches;
  // held lasts across frames, while BeginFrame empties the other two; Apply also reads those to
  // tell what already changed in this frame.
  std::vector<Key> held, pressed, released;  // released: up in this frame
  float wheel = 0;
  std::string text;  // typed in this frame
  glm::vec2 pointer{0};
  int width = 720, height = 1280;
  std::vector<Queued> queue;
  Composition composition;
  bool textInput = false;
  glm::vec4 textInputArea{0};
  std::string clipboard;
  Input::ClipboardHooks clipboardHooks;
};

InputState& State() {
  static InputState state;
  return state;
}

bool Has(const std::vector<Key>& keys, Key key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Ended(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Applies one event; false when it must wait for the next frame, so that a frame never sees a
// finger or key both begin and end.
bool Apply(InputState& s, const Queued& e, const std::vector<int>& changedFingers) {
  if (e.kind == Queued::Kind::Text) {
    s.text += e.text;
    s.composition = {};  // committed
    return true;
  }
  if (e.kind == Queued::Kind::Composition) {
    s.composition = {e.text, e.cursor};
    return true;
  }
  if (e.kind == Queued::Kind::Wheel) {
    s.wheel += e.steps;
    s.pointer = e.position;
    return true;
  }
  if (e.kind == Queued::Kind::Key) {
    if (e.down) {
      // Down, up, down queued together therefore take three frames, one change in each.
      if (Has(s.released, e.key)) return false;
      // A repeated down for a held key has no effect, so GetKeyDown is true only in the first
      // frame.
      if (!Has(s.held, e.key)) {
        s.held.push_back(e.key);
        s.pressed.push_back(e.key);
      }
    } else if (Has(s.held, e.key)) {
      // The up waits, so that even the shortest tap shows as held for one frame. An up for a key
      // that is not held is dropped.
      if (Has(s.pressed, e.key)) return false;
      std::erase(s.held, e.key);
      s.released.push_back(e.key);
    }
    return true;
  }
  auto touch = std::find_if(s.touches.begin(), s.touches.end(),
                            [&e](const Touch& t) { return t.fingerId == e.fingerId; });
  bool changed =
      std::find(changedFingers.begin(), changedFingers.end(), e.fingerId) != changedFingers.end();
  s.pointer = e.position;
  if (e.phase == TouchPhase::Began) {
    if (touch != s.touches.end()) {
      // The finger began or ended in this frame, and replacing its entry now would hide that from
      // the frame's readers.
      if (changed) return false;
      s.touches.erase(touch);  // a finger that never ended: start afresh
    }
    s.touches.push_back({e.fingerId, e.position, glm::vec2(0), TouchPhase::Began});
    return true;
  }
  if (touch == s.touches.end()) return true;  // a move or end without a beginning
  // The entry stays until the next BeginFrame so that the end can be seen; later events of the
  // finger wait until it is gone.
  if (Ended(touch->phase)) return false;
  glm::vec2 delta = e.position - touch->position;
  touch->deltaPosition += delta;
  touch->position = e.position;
  if (Ended(e.phase)) {
    // Takes the move back and waits. Began at (10,10) and Ended at (14,10) in one batch give a
    // frame with Began at (10,10), then one with Ended at (14,10) and a delta of (4,0).
    if (touch->phase == TouchPhase::Began) {
      touch->deltaPosition -= delta;
      touch->position -= delta;
      return false;
    }
    touch->phase = e.phase;
  } else if (touch->phase != TouchPhase::Began && delta != glm::vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

// The reference points into the shared list, which the next BeginFrame rewrites, so copy the touch
// to keep it longer.
const Touch& Input::GetTouch(int index) {
  auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("no touch " + std::to_string(index));
  }
  return touches[index];
}

const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::GetKeyDown(Key key) { return Has(State().pressed, key); }
bool Input::GetKey(Key key) { return Has(State().held, key); }
bool Input::GetKeyUp(Key key) { return Has(State().released, key); }
float Input::Wheel() { return State().wheel; }
glm::vec2 Input::PointerPosition() { return State().pointer; }
const std::string& Input::Text() { return State().text; }
const Composition& Input::CurrentComposition() { return State().composition; }

void Input::StartTextInput(glm::vec4 area) {
  State().textInput = true;
  State().textInputArea = area;
}

void Input::StopTextInput() {
  State().textInput = false;
  // Drops the unfinished composition, which BeginFrame does not clear by itself.
  State().composition = {};
}

bool Input::TextInputWanted() { return State().textInput; }
glm::vec4 Input::TextInputArea() { return State().textInputArea; }

std::string Input::Clipboard() {
  const InputState& s = State();
  // The two hooks are tested separately; without one, that direction uses the string kept in the
  // state.
  return s.clipboardHooks.get != nullptr ? s.clipboardHooks.get() : s.clipboard;
}

void Input::SetClipboard(std::string_view text) {
  InputState& s = State();
  if (s.clipboardHooks.set != nullptr)
    s.clipboardHooks.set(text);
  else
    s.clipboard = std::string(text);
}

void Input::SetClipboardHooks(ClipboardHooks hooks) { State().clipboardHooks = hooks; }
int Input::ScreenWidth() { return State().width; }
int Input::ScreenHeight() { return State().height; }

void Input::SetScreenSize(int width, int height) {
  State().width = width;
  State().height = height;
}

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
  State().queue.push_back({Queued::Kind::Touch, fingerId, phase, position});
}

void Input::QueueKey(Key key, bool down) {
  Queued e{Queued::Kind::Key};
  e.key = key;
  e.down = down;
  State().queue.push_back(e);
}

void Input::QueueWheel(float steps, glm::vec2 position) {
  Queued e{Queued::Kind::Wheel};
  e.steps = steps;
  e.position = position;
  State().queue.push_back(e);
}

void Input::QueueText(std::string_view text) {
  Queued e{Queued::Kind::Text};
  e.text = std::string(text);
  State().queue.push_back(e);
}

void Input::QueueComposition(std::string_view text, int cursor) {
  Queued e{Queued::Kind::Composition};
  e.text = std::string(text);
  e.cursor = cursor;
  State().queue.push_back(e);
}

void Input::BeginFrame() {
  InputState& s = State();
  // Must come before the loop below, which would turn ended touches into stationary ones and keep
  // them for good.
  std::erase_if(s.touches, [](const Touch& t) { return Ended(t.phase); });
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0);
  }
  s.pressed.clear();
  s.released.clear();
  s.wheel = 0;
  s.text.clear();

  std::vector<Queued> queue = std::move(s.queue), waiting;
  // A moved-from vector has no promised content, hence the explicit clear.
  s.queue.clear();
  // Fingers whose beginning or end was applied in this frame, and fingers with an event held back.
  // Keys need only the second list, as pressed and released serve as the first.
  std::vector<int> changedFingers, waitingFingers;
  std::vector<Key> waitingKeys;
  for (const Queued& e : queue) {
    bool touch = e.kind == Queued::Kind::Touch, key = e.kind == Queued::Kind::Key;
    // Once one event of a finger or key waits, the later ones wait behind it.
    bool blocked = (touch && std::find(waitingFingers.begin(), waitingFingers.end(), e.fingerId) !=
                                 waitingFingers.end()) ||
                   (key && Has(waitingKeys, e.key));
    if (!blocked && Apply(s, e, changedFingers)) {
      // Moves do not count as a change, so a new Began can still replace a stale touch that only
      // moved in this frame.
      if (touch && e.phase != TouchPhase::Moved && e.phase != TouchPhase::Stationary) {
        changedFingers.push_back(e.fingerId);
      }
      continue;
    }
    // Only this finger or key is held up; events of others further back in the queue still apply
    // now.
    waiting.push_back(e);
    if (touch) waitingFingers.push_back(e.fingerId);
    if (key) waitingKeys.push_back(e.key);
  }
  // Waiting events keep their order and stand ahead of whatever is queued before the next
  // BeginFrame.
  s.queue = std::move(waiting);
}

}  // namespace brisvane
