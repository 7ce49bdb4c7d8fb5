/*
 * Parses the loadout file into rows, and looks a gun up by scanning them. Nothing is cached: each
 * call, FindLoadout's included, reads the file again.
 */
#include "game/front/arsenal/loadout_list.h"

#include <fstream>
#include <string>
#include <utility>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {

constexpr size_t kCells = 8;

std::vector<Loadout> ReadLoadouts() {
  const auto path = Paths::Content("Arsenal/Loadouts.csv");
  std::ifstream file(path);
  if (!file) {
    Log::Error("The loadout list {} is missing", path.string());
    return {};
  }
  std::vector<Loadout> rows;
  bool header = true;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    // The order matters: exchange is reached only for a line that is neither blank nor a comment,
    // so the first such line is dropped as the header.
    if (Trim(line).empty() || line[0] == '#' || std::exchange(header, false)) continue;
    const std::vector<std::string_view> cells = Split(line, ',');
    int32_t values[kCells] = {};
    bool whole = cells.size() == kCells;
    for (size_t i = 0; whole && i < kCells; ++i) {
      const std::optional<int32_t> value = TryParseInt(cells[i]);
      whole = value.has_value();
      if (whole) values[i] = *value;
    }
    if (!whole) {
      Log::Error("Loadouts.csv line {} is not {} whole numbers: {}", number, kCells, line);
      continue;
    }
    // Cells map to the fields of Loadout by position, so the column order must match the struct.
    rows.push_back(
        {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]});
  }
  return rows;
}

// The first row wins if a gun is listed twice; a missing file also ends in nullopt.
std::optional<Loadout> FindLoadout(int32_t gun) {
  for (const Loadout& row : ReadLoadouts())
    if (row.gun == gun) return row;
  return std::nullopt;
}

}  // namespace brisvane
