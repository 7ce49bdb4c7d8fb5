#include "engine/host/startup.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/log_file.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/class_info.h"

namespace brisvane::Startup {

namespace fs = std::filesystem;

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
#ifdef __GLIBC__
  // Blocks of a quarter megabyte and more (a decoded picture, a mesh's vertices, the GPU's copy of
  // a sheet) are mapped apart and go back to the system when freed. Left to itself the allocator
  // raises that bound to the largest block freed so far, and the next pictures of up to that size
  // are carved from the heap, whose freed middle it keeps.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
  Log::SetSink(log->AsSink());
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
