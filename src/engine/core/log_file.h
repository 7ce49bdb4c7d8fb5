#pragma once
// The log's file: every line of a run in log.txt, the run before kept as log.old.txt, and errors on
// standard error as well. The file stops, saying so, before it would pass its limit, so a run that
// logs without end cannot fill the disk.

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/core/log.h"

namespace brisvane {

class LogFile {
 public:
  static constexpr long kDefaultLimit = 4 << 20;  // bytes

  // Starts log.txt in the folder, readable by its owner alone. Without it, only standard error.
  explicit LogFile(const std::filesystem::path& folder, long limit = kDefaultLimit);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(LogChannel channel, std::string_view message);
  // A sink for Log::SetSink that writes here; the file must outlive it.
  Log::Sink AsSink();

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  long limit_;
  long written_ = 0;
  bool full_ = false;
};

}  // namespace brisvane
