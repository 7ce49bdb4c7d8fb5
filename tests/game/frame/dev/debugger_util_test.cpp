/*
 * Runs each logging call of DebuggerUtil at every level and compares what reaches the log sink.
 * The order of the calls in AllAt must match the expected list, since each level is described as a
 * tail of it.
 */
#include "game/frame/dev/debugger_util.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace brisvane {
namespace {

using Level = DebuggerUtil::DebugLevel;
using Lines = std::vector<std::pair<LogChannel, std::string>>;

// Every gated operation once, at the given level.
Lines AllAt(Level level) {
  Lines lines;
  Log::Sink previous = Log::SetSink(
      [&](LogChannel channel, std::string_view message) { lines.emplace_back(channel, message); });
  DebuggerUtil::DEBUG_LEVEL = level;
  DebuggerUtil::Log("log");
  DebuggerUtil::LogInfo("info");
  DebuggerUtil::LogWarning("warning");
  DebuggerUtil::LogException(std::runtime_error("exception"));
  DebuggerUtil::LogError("error", nullptr);
  DebuggerUtil::LogFatal("fatal");
  // The level and the sink are global, so both are put back before returning.
  DebuggerUtil::DEBUG_LEVEL = Level::ALL;
  Log::SetSink(previous);
  return lines;
}

TEST(DebuggerUtil, PassesWhatTheLevelAllows) {
  // An exception goes to the error channel but is gated with the warnings: WARN keeps it, while
  // ERROR starts at index 4 and drops it.
  const Lines all = {{LogChannel::Info, "log"},        {LogChannel::Info, "info"},
                     {LogChannel::Warning, "warning"}, {LogChannel::Error, "exception"},
                     {LogChannel::Info, "error"},      {LogChannel::Error, "fatal"}};
  // This must run before AllAt, which assigns the level itself.
  EXPECT_EQ(DebuggerUtil::DEBUG_LEVEL, Level::ALL);
  EXPECT_EQ(AllAt(Level::ALL), all);
  EXPECT_EQ(AllAt(Level::DEBUG), all);
  EXPECT_EQ(AllAt(Level::WARN), Lines(all.begin() + 2, all.end()));
  EXPECT_EQ(AllAt(Level::ERROR), Lines(all.begin() + 4, all.end()));
  EXPECT_EQ(AllAt(Level::FATAL), Lines(all.begin() + 5, all.end()));
  EXPECT_EQ(AllAt(Level::OFF), Lines{});
}

}  // namespace
}  // namespace brisvane
