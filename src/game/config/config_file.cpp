#include "game/config/config_file.h"

namespace brisvane {

void ConfigFile::LogFailure(std::string_view name, const std::exception& failure) {
  Log::Error("{}: {}", name, failure.what());
  // Its rows are gone for the run, so the screens show raw keys and empty lists.
  Log::Missing("table", name);
}

}  // namespace brisvane
