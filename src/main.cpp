/*
 * Starts the game: it parses the arguments, prepares the store, opens the window, registers the
 * classes, loads a scene and hands control to the host until that returns. Bad arguments, help and
 * version end the program before Startup::Prepare runs. The exit code is 2 for bad arguments, 1
 * for a failed start or a store in use, and 0 after help, version or a normal run.
 */
#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/host/host.h"
#include "engine/host/startup.h"
#include "engine/host/window.h"
#include "engine/scene/class_info.h"
#include "engine/scene/scene.h"
#include "game/game_classes.h"

using namespace brisvane;

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  Startup::GameOptions options = Startup::ParseGameOptions(arguments);
  if (!options.error.empty()) {
    fmt::print(stderr, "{}\n{}", options.error, Startup::kGameUsage);
    return 2;
  }
  if (options.help) {
    fmt::print("{}", Startup::kGameUsage);
    return 0;
  }
  if (options.version) {
    fmt::print("Brisvane {}\n", BRISVANE_VERSION);
    return 0;
  }

  std::optional<std::string> failure = Startup::Prepare(options.dataDir);
  // Another game on the same store still gets a window that says so; any other failure stops here.
  const bool inUse = failure && Store::HasNotice(StoreNotice::kInUse);
  if (failure) {
    fmt::print(stderr, "{}\n", *failure);
    if (!inUse) return 1;
  }
  // The source is set first because the seed on the next line is read from Time.
  Time::SetSource(SystemTimeSource());
  Random::Game().Seed(static_cast<uint64_t>(Time::LocalTicks()));
  try {
    Window window({});
    Classes::RegisterEngine();
    RegisterGameClasses();
    Scenes::Load(inUse ? Startup::kStoreInUseScene : Startup::kFirstScene);
    Host::Run(window);
  } catch (const WindowError& error) {
    Store::Close();
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return inUse ? 1 : 0;
}
