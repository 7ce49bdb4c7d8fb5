// press, move, release, back: one finger and the back key.

#include "commands.h"
#include "driver.h"
#include "engine/scene/input.h"

namespace brisvane::drive {
namespace {

glm::vec2 Position(Arguments arguments) {
  return {ArgumentFloat(arguments[0], "X"), ArgumentFloat(arguments[1], "Y")};
}

void Press(Driver& driver, Arguments arguments) { driver.Press(Position(arguments)); }
void Move(Driver& driver, Arguments arguments) { driver.Move(Position(arguments)); }
void Release(Driver& driver, Arguments) { driver.Release(); }

// Down in one frame and up in the next, as a real key would be.
void Back(Driver& driver, Arguments) {
  Input::QueueKey(Key::Back, true);
  driver.RunFrames(1);
  Input::QueueKey(Key::Back, false);
  driver.RunFrames(1);
}

constexpr Command kCommands[] = {
    {"press", "X Y", 2, 2, Press},
    {"move", "X Y", 2, 2, Move},
    {"release", "", 0, 0, Release},
    {"back", "", 0, 0, Back},
};

}  // namespace

std::span<const Command> TouchCommands() { return kCommands; }

}  // namespace brisvane::drive
