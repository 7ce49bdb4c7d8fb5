/*
 * Passes log lines from any thread to one replaceable sink, with a single lock held both while the
 * sink runs and while it is swapped.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace brisvane::Log {
namespace {

void ToStandardError(LogChannel channel, std::string_view message) {
  if (channel == LogChannel::Error) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

// Loaders on other threads log too. Recursive, so that a sink may log.
std::recursive_mutex& Lock() {
  static std::recursive_mutex lock;
  return lock;
}
Sink& CurrentSink() {
  // Built on first use, so logging works even during static initialisation.
  static Sink sink = ToStandardError;
  return sink;
}
std::atomic<int> missing{0};

}  // namespace

void Write(LogChannel channel, std::string_view message) {
  std::lock_guard guard(Lock());
  // An empty sink drops the line.
  if (CurrentSink()) CurrentSink()(channel, message);
}

Sink SetSink(Sink sink) {
  std::lock_guard guard(Lock());
  return std::exchange(CurrentSink(), std::move(sink));
}

void Missing(std::string_view kind, std::string_view name) {
  // Counted outside the lock, hence the atomic, and whatever the sink does.
  ++missing;
  Write(LogChannel::Error, fmt::format("missing {} {}", kind, name));
}

int MissingCount() { return missing.load(); }

}  // namespace brisvane::Log
