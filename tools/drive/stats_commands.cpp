// stats: the frames' figures since the last stats line.

#include <fmt/format.h>

#include "commands.h"
#include "driver.h"

namespace brisvane::drive {
namespace {

void Stats(Driver& driver, Arguments) {
  fmt::print("{}\n", driver.TakeStats());
  std::fflush(stdout);
}

constexpr Command kCommands[] = {
    {"stats", "", 0, 0, Stats},
};

}  // namespace

std::span<const Command> StatsCommands() { return kCommands; }

}  // namespace brisvane::drive
