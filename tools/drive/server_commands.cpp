// server: the game plays its online road against the scripted game server.

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "commands.h"
#include "driver.h"
#include "script.h"
#include "server_file.h"
#include "support/net/net_seam.h"
#include "support/net/server_script.h"

namespace brisvane::drive {
namespace {

using testing::NetSeam;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw LineFailed(fmt::format("cannot read {}", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

testing::Script LoadServerScript(Driver& driver, const std::string& argument,
                                 std::shared_ptr<testing::MatchServer>* match) {
  std::filesystem::path path = argument;
  if (path.is_relative()) path = driver.ScriptFolder() / path;
  try {
    return testing::ParseServerScript(ReadFile(path), match);
  } catch (const std::invalid_argument& error) {
    throw LineFailed(fmt::format("{}: {}", path.filename().string(), error.what()));
  }
}

namespace {

NetSeam& Installed() {
  NetSeam* seam = NetSeam::Current();
  if (seam == nullptr) throw LineFailed("no server: a \"server SCRIPT\" line comes first");
  return *seam;
}

// Runs frames until the server's script has run to its end.
void RunToEnd(Driver& driver, NetSeam& seam, std::string_view what) {
  driver.RunUntil(what, [&] {
    if (!seam.Failure().empty()) throw LineFailed(fmt::format("the server: {}", seam.Failure()));
    return seam.Server().Done();
  });
  driver.RunFrames(1);  // the game takes the last answer
  if (!seam.Failure().empty()) throw LineFailed(fmt::format("the server: {}", seam.Failure()));
}

// Installs the online front object and the server, starts the online start-up and runs frames
// until the server's script has run to its end; the link stays up for the lines after. With
// "then", the lines after run at once, beside the script (taps that the script waits for), and
// "until served" waits for its end. A script that holds a match (pvp) hands it to the match lines,
// so that a match entered through the screens is played on by turn and until match over.
void Server(Driver& driver, Arguments arguments) {
  const std::string name = std::filesystem::path(arguments[0]).filename().string();
  std::shared_ptr<testing::MatchServer> match;
  testing::Script script = LoadServerScript(driver, arguments[0], &match);
  NetSeam* seam = NetSeam::Install(std::move(script));
  if (seam == nullptr) throw LineFailed("the game's front object is in use already");
  if (match) PlayMatchOf(std::move(match));
  seam->Net().Init();
  if (arguments.size() > 1) {
    if (arguments[1] != "then") throw LineFailed("the second word is \"then\" or nothing");
    return;
  }
  RunToEnd(driver, *seam, fmt::format("end of {}", name));
}

void UntilServed(Driver& driver, Arguments /*arguments*/) {
  RunToEnd(driver, Installed(), "end of the server's script");
}

constexpr Command kCommands[] = {
    {"server", "SCRIPT [then]", 1, 2, Server},
    {"until served", "", 0, 0, UntilServed},
};

}  // namespace

std::span<const Command> ServerCommands() { return kCommands; }

}  // namespace brisvane::drive
