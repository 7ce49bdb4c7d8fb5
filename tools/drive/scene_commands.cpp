// wait, until scene, load.

#include <fmt/format.h>

#include <cmath>

#include "commands.h"
#include "driver.h"
#include "engine/scene/scene.h"
#include "script.h"

namespace brisvane::drive {
namespace {

void Wait(Driver& driver, Arguments arguments) {
  float seconds = ArgumentFloat(arguments[0], "SECONDS");
  if (seconds < 0) throw LineFailed("SECONDS must not be negative");
  // The wait is counted in frames, rounded to the nearest, so a time under half a frame runs none.
  driver.RunFrames(static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)));
}

void UntilScene(Driver& driver, Arguments arguments) {
  const std::string& name = arguments[0];
  driver.RunUntil(fmt::format("scene {}", name), [&] { return Scenes::CurrentName() == name; });
}

void Load(Driver& driver, Arguments arguments) {
  const std::string& name = arguments[0];
  // An unknown name is refused before the game is asked to load it, which keeps it apart from a
  // scene that exists but fails to load.
  if (!Scenes::Exists(name)) throw LineFailed(fmt::format("there is no scene {}", name));
  Scenes::Load(name);
  // The check comes after one frame, so a scene that is not current by then counts as failed.
  driver.RunFrames(1);
  if (Scenes::CurrentName() != name) {
    throw LineFailed(fmt::format("scene {} did not load (see the log)", name));
  }
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, Wait},
    {"until scene", "NAME", 1, 1, UntilScene},
    {"load", "SCENE", 1, 1, Load},
};

}  // namespace

std::span<const Command> SceneCommands() { return kCommands; }

}  // namespace brisvane::drive
