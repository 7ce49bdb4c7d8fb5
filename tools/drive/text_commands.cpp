// The lines that type into a text field beyond plain text: editing keys, what an input method is
// composing, and the clipboard.

#include <array>
#include <string>

#include "commands.h"
#include "driver.h"
#include "engine/core/convert.h"
#include "engine/scene/input.h"
#include "script.h"

namespace brisvane::drive {
namespace {

struct KeyWord {
  std::string_view name;
  Key key;
};
constexpr std::array kKeyWords{
    KeyWord{"left", Key::Left},     KeyWord{"right", Key::Right},
    KeyWord{"home", Key::Home},     KeyWord{"end", Key::End},
    KeyWord{"delete", Key::Delete}, KeyWord{"backspace", Key::Backspace},
    KeyWord{"enter", Key::Enter},   KeyWord{"select-all", Key::SelectAll},
    KeyWord{"copy", Key::Copy},     KeyWord{"cut", Key::Cut},
    KeyWord{"paste", Key::Paste},   KeyWord{"a", Key::A},
    KeyWord{"b", Key::B},
};

// "key NAME", or "key shift+NAME" with Shift held.
void PressKey(Driver& driver, Arguments arguments) {
  std::string_view name = arguments[0];
  bool shift = name.starts_with("shift+");
  if (shift) name.remove_prefix(6);
  const KeyWord* word = nullptr;
  for (const KeyWord& k : kKeyWords)
    if (k.name == name) word = &k;
  if (word == nullptr) throw LineFailed("no key " + std::string(arguments[0]));
  if (shift) Input::QueueKey(Key::Shift, true);
  Input::QueueKey(word->key, true);
  driver.RunFrames(1);
  Input::QueueKey(word->key, false);
  if (shift) Input::QueueKey(Key::Shift, false);
  driver.RunFrames(1);
}

// "compose TEXT [CURSOR]": the input method shows TEXT, its cursor at CURSOR characters (the end
// when left out); an empty TEXT ends the composition.
void Compose(Driver& driver, Arguments arguments) {
  int cursor = arguments.size() > 1 ? ParseInt(arguments[1]) : -1;
  if (cursor < 0) cursor = static_cast<int>(arguments[0].size());  // clamped by the field
  Input::QueueComposition(arguments[0], cursor);
  driver.RunFrames(1);
}

void SetClipboard(Driver&, Arguments arguments) { Input::SetClipboard(arguments[0]); }

constexpr Command kCommands[] = {
    {"key", "NAME", 1, 1, PressKey},
    {"compose", "TEXT [CURSOR]", 1, 2, Compose},
    {"clipboard", "TEXT", 1, 1, SetClipboard},
};

}  // namespace

std::span<const Command> TextCommands() { return kCommands; }

}  // namespace brisvane::drive
