/*
 * Each logging method hands its level and a log channel to Gate, which compares the level with the
 * shared DEBUG_LEVEL and writes or drops the message.
 */
#include "game/frame/dev/debugger_util.h"

#include "engine/core/log.h"

namespace brisvane {
namespace {

// With DEBUG_LEVEL at WARN (3), EXCEPTION (4) passes and INFO (2) does not; OFF (100) lies above
// FATAL (6) and so stops every level.
bool Passes(DebuggerUtil::DebugLevel level) { return DebuggerUtil::DEBUG_LEVEL <= level; }

// The caller has already built the text, so a dropped message still costs its formatting.
void Gate(DebuggerUtil::DebugLevel level, LogChannel channel, std::string_view message) {
  if (Passes(level)) Log::Write(channel, message);
}

}  // namespace

using Level = DebuggerUtil::DebugLevel;

void DebuggerUtil::Log(std::string_view message, const Object*) {
  Gate(Level::DEBUG, LogChannel::Info, message);
}
void DebuggerUtil::LogInfo(std::string_view message, const Object*) {
  Gate(Level::INFO, LogChannel::Info, message);
}
void DebuggerUtil::LogWarning(std::string_view message, const Object*) {
  Gate(Level::WARN, LogChannel::Warning, message);
}
void DebuggerUtil::LogException(const std::exception& exception, const Object*) {
  Gate(Level::EXCEPTION, LogChannel::Error, exception.what());
}
void DebuggerUtil::LogError(std::string_view message, const Object*) {
  Gate(Level::ERROR, LogChannel::Info, message);
}
void DebuggerUtil::LogFatal(std::string_view message, const Object*) {
  Gate(Level::FATAL, LogChannel::Error, message);
}

}  // namespace brisvane
