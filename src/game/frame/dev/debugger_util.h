#pragma once
// The levelled gate in front of the log: a message passes when DEBUG_LEVEL is at most the
// operation's level. Table loaders, resource code and parts of the network client log through it.

#include <exception>
#include <string_view>

namespace brisvane {

class Object;

class DebuggerUtil {
 public:
  enum class DebugLevel {
    ALL = 0,
    DEBUG = 1,
    INFO = 2,
    WARN = 3,
    EXCEPTION = 4,
    ERROR = 5,
    FATAL = 6,
    OFF = 100
  };
  static inline DebugLevel DEBUG_LEVEL = DebugLevel::ALL;

  // The context names the object a message concerns; this engine has no inspector to show it in,
  // so the message goes out alone.
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogInfo(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogException(const std::exception& exception, const Object* context = nullptr);
  // Goes to the ordinary log, not the error log.
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void LogFatal(std::string_view message, const Object* context = nullptr);
};

}  // namespace brisvane
