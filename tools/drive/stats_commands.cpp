// stats: the frames' figures since the last stats line; screenshot: a PNG of the next frame.

#include <fmt/format.h>

#include "commands.h"
#include "driver.h"

namespace brisvane::drive {
namespace {

void Stats(Driver& driver, Arguments) {
  fmt::print("{}\n", driver.TakeStats());
  std::fflush(stdout);
}

void Screenshot(Driver& driver, Arguments arguments) { driver.Screenshot(arguments[0]); }

constexpr Command kCommands[] = {
    {"stats", "", 0, 0, Stats},
    {"screenshot", "FILE", 1, 1, Screenshot},
};

}  // namespace

std::span<const Command> StatsCommands() { return kCommands; }

}  // namespace brisvane::drive
