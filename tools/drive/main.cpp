// brisvane-drive: runs the game from its first scene on fake clocks, following a script.

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "commands.h"
#include "driver.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/host/startup.h"
#include "engine/host/window.h"
#include "engine/scene/class_info.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "game/game_classes.h"
#include "script.h"
#include "showroom/showroom.h"

using namespace brisvane;
using namespace brisvane::drive;
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadScript(const std::string& name) {
  std::ostringstream text;
  // Only a file that cannot be opened gives nullopt; an empty one gives an empty string, which Run
  // goes on to parse.
  if (name == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  text << file.rdbuf();
  return text.str();
}

// A folder that lives as long as the run.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = fmt::format("{}/brisvane-drive-XXXXXX", base != nullptr ? base : "/tmp");
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    // mkdtemp has replaced the X's in the buffer by now, so the pattern holds the real folder
    // name.
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, as a destructor must not
    // let an exception out.
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Counts the failures that the game reports on its own, so that each is blamed on a line.
struct Trouble {
  // Both counts are taken when the object is made, so Since sees only what happened during its
  // lifetime. When both have grown, the throw is the one reported.
  int caught = Loop::CaughtCount();
  int missing = Log::MissingCount();
  std::optional<std::string> Since() const {
    if (Loop::CaughtCount() > caught) return "the game threw (see the log above)";
    if (Log::MissingCount() > missing) return "content is missing (see the log above)";
    return std::nullopt;
  }
};

int Run(const DriveOptions& options, std::chrono::steady_clock::time_point launch) {
  std::string scriptName = options.script == "-" ? "(standard input)" : options.script;
  std::optional<std::string> text = ReadScript(options.script);
  if (!text) {
    fmt::print(stderr, "Cannot read the script {}.\n", scriptName);
    return 1;
  }
  std::vector<ScriptLine> lines;
  try {
    lines = ParseScript(*text, scriptName);
  } catch (const ScriptError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  auto where = [](const ScriptLine& line) {
    return fmt::format("line {}: {}", line.number, line.text);
  };
  int result = 0;
  // Records the failure but stops nothing; the caller must break or return.
  auto fail = [&](std::string_view at, std::string_view why) {
    fmt::print(stderr, "{}: {}\n  {}\n", scriptName, at, why);
    result = 1;
  };
  // A misspelt line fails before the game starts, not minutes into a run.
  for (const ScriptLine& line : lines) {
    try {
      // Called only for its exception; the match is looked up again when the line runs.
      CommandTable::All().Find(line.words);
    } catch (const LineFailed& failure) {
      fail(where(line), failure.what());
      return result;
    }
  }

  // Stays empty when --data-dir is given, so a folder the user named is never removed. Declared
  // outside the try block, it outlives the driver and the closing of the store.
  std::optional<TemporaryFolder> temporary;
  if (options.dataDir.empty()) temporary.emplace();
  if (std::optional<std::string> failure =
          Startup::Prepare(temporary ? temporary->Path() : options.dataDir)) {
    fmt::print(stderr, "{}\n", *failure);
    return 1;
  }
  fs::path showrooms = Startup::ExecutablePath().parent_path() / "test-content";
  if (fs::is_directory(showrooms)) Paths::AddContentFallback(fs::canonical(showrooms));
  Classes::RegisterEngine();
  RegisterGameClasses();
  showroom::Register();

  try {
    // Built before the first scene loads, so that the scene starts on the fake clock with the seed
    // set.
    Driver driver(options, launch);
    if (Scenes::Exists(Startup::kFirstScene))
      Scenes::Load(Startup::kFirstScene);
    else
      Log::Warning("There is no first scene {} yet.", Startup::kFirstScene);
    for (const ScriptLine& line : lines) {
      // A fresh baseline for each line, so that a failure is not blamed on a later one.
      Trouble trouble;
      try {
        CommandTable::Match match = CommandTable::All().Find(line.words);
        match.command->run(driver, match.arguments);
      } catch (const LineFailed& failure) {
        fail(where(line), failure.what());
        break;
      } catch (const std::exception& error) {
        fail(where(line), fmt::format("threw: {}", error.what()));
        break;
      }
      // A command can return normally although the game caught an exception or missed content
      // while it ran.
      if (std::optional<std::string> why = trouble.Since()) {
        fail(where(line), *why);
        break;
      }
    }
    Trouble trouble;
    // Runs after a failed line too, but trouble while quitting is reported only if nothing failed
    // earlier, so the first cause stands.
    Loop::Shutdown();
    if (std::optional<std::string> why = trouble.Since(); why && result == 0)
      fail("quitting", *why);
  } catch (const WindowError& error) {
    fmt::print(stderr, "{}\n", error.what());
    result = 1;
  }
  // Flush must stay on the left of the test: with the operands swapped, a failed run would skip
  // writing the store.
  if (!Store::Flush() && result == 0) fail("quitting", "the store could not be written");
  Store::Close();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so that first_frame_ms counts the whole start-up.
  auto launch = std::chrono::steady_clock::now();
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    fmt::print("{}", kDriveUsage);
    return 0;
  }
  DriveOptions options;
  try {
    options = ParseDriveOptions(arguments);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}\n{}", error.what(), kDriveUsage);
    // A bad command line exits with 2, a failed run with 1.
    return 2;
  }
  try {
    return Run(options, launch);
  } catch (const std::exception& error) {
    // Reached by errors thrown outside the handlers in Run, such as a temporary folder that cannot
    // be made.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
