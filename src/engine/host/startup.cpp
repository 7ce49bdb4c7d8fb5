#include "engine/host/startup.h"

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/class_info.h"

namespace brisvane::Startup {
namespace {

namespace fs = std::filesystem;

// The log keeps the last run whole up to this size, and the run before it as log.old.txt.
constexpr long kLogLimit = 4 << 20;

class LogFile {
 public:
  explicit LogFile(const fs::path& folder) {
    std::error_code ignored;
    fs::rename(folder / "log.txt", folder / "log.old.txt", ignored);
    int descriptor =
        open((folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor >= 0) file_ = fdopen(descriptor, "w");
  }
  void Write(LogChannel channel, std::string_view message) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    const char* prefix = kPrefix[static_cast<int>(channel)];
    std::lock_guard lock(mutex_);
    if (channel == LogChannel::Error) fmt::print(stderr, "{}{}\n", prefix, message);
    if (file_ == nullptr || full_) return;
    if (std::ftell(file_) > kLogLimit) {
      std::fputs("(the log stops here: it is full)\n", file_);
      full_ = true;
    } else {
      fmt::print(file_, "{}{}\n", prefix, message);
    }
    std::fflush(file_);
  }

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool full_ = false;
};

}  // namespace

fs::path ExecutablePath() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : path;
}

std::optional<fs::path> FindContentRoot(const fs::path& executable) {
  fs::path folder = executable.parent_path();
  for (const fs::path& candidate :
       {folder / "content", folder.parent_path() / "share" / "brisvane" / "content"}) {
    std::error_code error;
    if (fs::is_directory(candidate, error)) return fs::canonical(candidate, error);
  }
  return std::nullopt;
}

fs::path DefaultDataRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg == '/') return fs::path(xdg) / "brisvane";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / "brisvane";
}

std::optional<std::string> Prepare(const fs::path& dataRoot) {
  std::optional<fs::path> content = FindContentRoot(ExecutablePath());
  if (!content) return "Brisvane cannot find its content folder beside the program.";
  Paths::SetContentRoot(*content);
  // What the build's tools make from the content (sounds, sprites): beside an installation's
  // content, or beside a build's executables.
  for (const fs::path& generated :
       {content->parent_path() / "generated", ExecutablePath().parent_path() / "generated"}) {
    std::error_code error;
    if (fs::is_directory(generated, error)) {
      Paths::AddContentFallback(generated);
      break;
    }
  }

  fs::path data = dataRoot.empty() ? DefaultDataRoot() : fs::absolute(dataRoot);
  Paths::SetDataRoot(data);
  try {
    Store::Open(data);
  } catch (const StoreLocked& locked) {
    return std::string(locked.what());
  } catch (const std::exception& failure) {
    return fmt::format("Brisvane cannot keep its saved data in {}: {}", data.string(),
                       failure.what());
  }
  // Never destroyed, so that a line logged while statics are torn down still finds it.
  static LogFile* log = new LogFile(data);
  Log::SetSink([](LogChannel channel, std::string_view message) { log->Write(channel, message); });
  Log::Info("content {}, data {}", content->string(), data.string());
  return std::nullopt;
}

const char* const kGameUsage =
    "Usage: brisvane [--data-dir DIR]\n"
    "\n"
    "  --data-dir DIR  keep the saved game and the log in DIR\n"
    "                  (by default $XDG_DATA_HOME/brisvane)\n"
    "  --help          show this and stop\n"
    "  --version       show the version and stop\n";

GameOptions ParseGameOptions(std::span<const std::string_view> arguments) {
  GameOptions options;
  for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
    std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--data-dir") {
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        options.error = "--data-dir needs a folder.";
      } else {
        options.dataDir = arguments[++i];
      }
    } else if (argument.starts_with("--data-dir=") && argument.size() > 11) {
      options.dataDir = argument.substr(11);
    } else {
      options.error = fmt::format("Unknown option {}.", argument);
    }
  }
  return options;
}

}  // namespace brisvane::Startup
