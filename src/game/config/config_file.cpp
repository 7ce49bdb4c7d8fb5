#include "game/config/config_file.h"

namespace brisvane {

void ConfigFile::LogFailure(std::string_view name, const std::exception& failure) {
  Log::Error("{}: {}", name, failure.what());
}

}  // namespace brisvane
