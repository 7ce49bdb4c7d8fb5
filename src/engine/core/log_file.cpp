/*
 * Turns each message into one prefixed line and appends it to the run's file, with one mutex
 * keeping the file, the byte count and the full flag in step when several threads write.
 */
#include "engine/core/log_file.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <system_error>

namespace brisvane {

LogFile::LogFile(const std::filesystem::path& folder, long limit) : limit_(limit) {
  std::error_code ignored;
  // The rename must come before the open, whose O_TRUNC would wipe the last run's lines.
  std::filesystem::rename(folder / "log.txt", folder / "log.old.txt", ignored);
  int descriptor =
      open((folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor >= 0) file_ = fdopen(descriptor, "w");
}

LogFile::~LogFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void LogFile::Write(LogChannel channel, std::string_view message) {
  static constexpr std::string_view kPrefix[] = {"", "warning: ", "error: "};
  static constexpr std::string_view kFull = "(the log stops here: it is full)\n";
  std::string line = fmt::format("{}{}\n", kPrefix[static_cast<int>(channel)], message);
  std::lock_guard lock(mutex_);
  if (channel == LogChannel::Error) std::fputs(line.c_str(), stderr);
  if (file_ == nullptr || full_) return;
  // With a limit of 100 and 90 written, a line of 10 bytes still goes in, while one of 11 gives
  // way to the notice and ends the log.
  full_ = written_ + static_cast<long>(line.size()) > limit_;
  std::string_view text = full_ ? kFull : std::string_view(line);
  std::fwrite(text.data(), 1, text.size(), file_);
  written_ += static_cast<long>(text.size());
  std::fflush(file_);
}

Log::Sink LogFile::AsSink() {
  return [this](LogChannel channel, std::string_view message) { Write(channel, message); };
}

}  // namespace brisvane
