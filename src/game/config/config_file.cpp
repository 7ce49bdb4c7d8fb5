#include "game/config/config_file.h"

namespace brisvane {

void ConfigFile::LogFailure(const ConfigFileInfo& fileInfo, const std::exception& failure) {
  Log::Error("{}: {}", fileInfo.Name, failure.what());
}

}  // namespace brisvane
