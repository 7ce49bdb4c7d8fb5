#pragma once
// Driver scripts: one command a line. Words are split at blanks; "double quotes" keep a word with
// blanks whole, and \" or \\ inside them stand for the character. Blank lines and lines that start
// with # are skipped.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane::drive {

struct ScriptLine {
  int number = 0;  // from 1
  std::string text;
  std::vector<std::string> words;
};

// A line that is malformed or fails as it runs. The driver names the line and stops.
class LineFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Splits one line into words; throws LineFailed on an unclosed quote.
std::vector<std::string> SplitWords(std::string_view line);

// Every command line of a script. A malformed line throws ScriptError, which names it.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::vector<ScriptLine> ParseScript(std::string_view text, std::string_view scriptName);

}  // namespace brisvane::drive
