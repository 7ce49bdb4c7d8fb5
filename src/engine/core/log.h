#pragma once
// The game's log. Three channels: ordinary, warning and error. A sink receives every line; the host
// sends them to a bounded file beside the store and errors to standard error, and tests capture
// them. Missing content (a template, node path, sprite, clip, sound or text that data names) is
// reported through Missing(), which logs an error and is counted, so that the driver fails on it.

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace brisvane {

enum class LogChannel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogChannel, std::string_view)>;

void Write(LogChannel channel, std::string_view message);
// Replaces the sink and returns the previous one. The default writes errors to standard error.
Sink SetSink(Sink sink);

// What content names and nothing provides: "template UIPanel/UIPause".
void Missing(std::string_view kind, std::string_view name);
int MissingCount();

inline void Info(std::string_view message) { Write(LogChannel::Info, message); }
inline void Warning(std::string_view message) { Write(LogChannel::Warning, message); }
inline void Error(std::string_view message) { Write(LogChannel::Error, message); }

template <class... A>
  requires(sizeof...(A) > 0)
void Info(fmt::format_string<A...> format, A&&... args) {
  Write(LogChannel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
  requires(sizeof...(A) > 0)
void Warning(fmt::format_string<A...> format, A&&... args) {
  Write(LogChannel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
  requires(sizeof...(A) > 0)
void Error(fmt::format_string<A...> format, A&&... args) {
  Write(LogChannel::Error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace Log
}  // namespace brisvane
