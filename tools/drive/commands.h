#pragma once
// The lines a driver script may hold. Each subject keeps a table of its commands in its own file,
// and the table of tables below joins them: a new line is a row in a table.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane::drive {

class Driver;
using Arguments = std::span<const std::string>;

struct Command {
  std::string_view name;   // one or two words: "wait", "until scene"
  std::string_view usage;  // the arguments, for messages: "SECONDS"
  int minArguments;
  int maxArguments;
  void (*run)(Driver& driver, Arguments arguments);
};

std::span<const Command> SceneCommands();  // wait, until scene, load
std::span<const Command> TouchCommands();  // press, move, release, back
std::span<const Command> StoreCommands();  // stored, expect stored
std::span<const Command> StatsCommands();  // stats, screenshot
std::span<const Command> StageCommands();  // stage, marksman
std::span<const Command>
WidgetCommands();  // tap, until shown, until hidden, expect hidden, expect text, dump, type
std::span<const Command> MonkeyCommands();    // monkey, home
std::span<const Command> GalleryCommands();   // open, seed, language
std::span<const Command> TextCommands();      // key, compose, clipboard
std::span<const Command> ServerCommands();    // server
std::span<const Command> PictureCommands();   // pictures, until pictures
std::span<const Command> TutorialCommands();  // tutorial
std::span<const Command>
MatchCommands();  // match, turn, shot, until match over, match totals, threads

class CommandTable {
 public:
  // Every command the driver knows.
  static const CommandTable& All();

  explicit CommandTable(std::vector<std::span<const Command>> tables);
  struct Match {
    const Command* command;
    Arguments arguments;
  };
  // The command a line's words name, the longest name first, and its arguments. Throws LineFailed
  // for an unknown command or a wrong number of arguments.
  // The arguments view the words, which must outlive the match.
  Match Find(const std::vector<std::string>& words) const;
  Match Find(std::vector<std::string>&& words) const = delete;

 private:
  std::vector<const Command*> commands_;
};

// Argument readers that fail the line on junk.
float ArgumentFloat(const std::string& text, std::string_view what);
int ArgumentInt(const std::string& text, std::string_view what);

}  // namespace brisvane::drive
