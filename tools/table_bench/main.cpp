// Times a full load of every table of the content folder, as offline play does it, and prints the
// fastest and the median of a number of runs. Run it on the release build:
//   build/release/table-bench [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/paths.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"

int main(int argc, char** argv) {
  using namespace brisvane;
  std::optional<int32_t> asked = argc > 1 ? TryParseInt(argv[1]) : 50;
  if (!asked) {
    std::fprintf(stderr, "usage: table-bench [runs]\n");
    return 2;
  }
  const int runs = std::max(1, *asked);
  Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
  std::vector<double> ms;
  size_t rows = 0;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    LoadFileUtil::LoadConfigFile();
    ConfigFileDataMgr& registry = GameData::Instance().ConfigFileMgr();
    registry.PartCfg();
    registry.BoxCfg();
    registry.GiftPkgCfg();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    rows = registry.LanguageCfg()->Dict().size() + registry.StageCfg()->Dict().size();
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "tables: %zu runs, fastest %.2f ms, median %.2f ms, slowest %.2f ms (%zu text and stage "
      "rows)\n",
      ms.size(), ms.front(), ms[ms.size() / 2], ms.back(), rows);
  return 0;
}
