#pragma once
// What the game and the driver share as they start: finding the content, choosing the data folder,
// opening the store there and sending the log beside it.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisvane::Startup {

// The scene the game starts from.
inline constexpr std::string_view kFirstScene = "Start";
// The scene opened instead when another game holds the store: it tells the player so.
inline constexpr std::string_view kStoreInUseScene = "StoreInUse";

std::filesystem::path ExecutablePath();
// content/ beside the executable (a build folder), else <prefix>/share/brisvane/content for an
// executable in <prefix>/bin (an installation).
std::optional<std::filesystem::path> FindContentRoot(const std::filesystem::path& executable);
// $XDG_DATA_HOME/brisvane, else ~/.local/share/brisvane.
std::filesystem::path DefaultDataRoot();

// Sets the content and data roots, opens the store in the data folder and writes the log to
// log.txt there (errors to standard error as well). On failure returns one plain sentence for
// the player, and nothing has been written.
std::optional<std::string> Prepare(const std::filesystem::path& dataRoot);

// The game's command line.
struct GameOptions {
  bool help = false;
  bool version = false;
  std::filesystem::path dataDir;  // empty: the default
  std::string error;              // what was wrong with the command line
};
GameOptions ParseGameOptions(std::span<const std::string_view> arguments);
extern const char* const kGameUsage;

}  // namespace brisvane::Startup
