/*
 * Joins the subjects' command tables into one list and finds the entry a script line names. The
 * constructor orders the entries by the number of words in their names, Find takes the first whose
 * name matches the line's leading words, and the words left over become its arguments. Find and
 * the argument readers report a bad line by throwing LineFailed.
 */
#include "commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/convert.h"
#include "script.h"

namespace brisvane::drive {
namespace {

int WordCount(std::string_view name) {
  return 1 + static_cast<int>(std::count(name.begin(), name.end(), ' '));
}

// Compares the name with the leading words, one at a time. "expect stored" matches expect, stored,
// Coins at its second word; a line of just "expect" runs out of words first and does not match.
bool Names(const Command& command, const std::vector<std::string>& words) {
  std::string_view name = command.name;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::size_t end = name.find(' ');
    if (name.substr(0, end) != words[i]) return false;
    if (end == std::string_view::npos) return true;
    name.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

const CommandTable& CommandTable::All() {
  static const CommandTable all({SceneCommands(), TouchCommands(), StoreCommands(), StatsCommands(),
                                 WidgetCommands(), StageCommands(), MonkeyCommands(),
                                 GalleryCommands(), TextCommands(), ServerCommands(),
                                 PictureCommands(), MatchCommands(), TutorialCommands()});
  return all;
}

// Only pointers to the rows are kept, so the tables must outlive this object.
CommandTable::CommandTable(std::vector<std::span<const Command>> tables) {
  for (std::span<const Command> table : tables) {
    for (const Command& command : table) commands_.push_back(&command);
  }
  // Longer names first, so "expect stored" is tried before any "expect".
  std::stable_sort(commands_.begin(), commands_.end(), [](const Command* a, const Command* b) {
    return WordCount(a->name) > WordCount(b->name);
  });
}

CommandTable::Match CommandTable::Find(const std::vector<std::string>& words) const {
  for (const Command* command : commands_) {
    if (!Names(*command, words)) continue;
    // Names has matched every word of the name, so the line has at least that many and the subspan
    // stays in range: "expect stored Coins 3" leaves two arguments.
    Arguments arguments = Arguments(words).subspan(WordCount(command->name));
    int count = static_cast<int>(arguments.size());
    if (count < command->minArguments || count > command->maxArguments) {
      throw LineFailed(fmt::format("usage: {}{}{}", command->name,
                                   command->usage.empty() ? "" : " ", command->usage));
    }
    return {command, arguments};
  }
  throw LineFailed(fmt::format("unknown command \"{}\"", words.empty() ? "" : words[0]));
}

float ArgumentFloat(const std::string& text, std::string_view what) {
  std::optional<float> value = TryParseFloat(text);
  // A value that parses but is infinite or not a number is refused too.
  if (!value || !std::isfinite(*value)) {
    throw LineFailed(fmt::format("{} must be a number, not \"{}\"", what, text));
  }
  return *value;
}

int ArgumentInt(const std::string& text, std::string_view what) {
  std::optional<int32_t> value = TryParseInt(text);
  if (!value) throw LineFailed(fmt::format("{} must be a whole number, not \"{}\"", what, text));
  return *value;
}

}  // namespace brisvane::drive
