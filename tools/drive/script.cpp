/*
 * Turns script text into numbered command lines. ParseScript cuts the text at newlines, drops
 * blank and comment lines and has SplitWords break up each of the others. A LineFailed from
 * SplitWords becomes a ScriptError that carries the script's name and the line's number.
 */
#include "script.h"

#include <fmt/format.h>

namespace brisvane::drive {

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      for (++i;; ++i) {
        if (i == line.size()) throw LineFailed("a quote is not closed");
        if (line[i] == '"') break;
        // A backslash before any other character stays as it is: "a\"b" gives a"b, while "a\nb"
        // keeps its backslash and its n.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          ++i;
        }
        word += line[i];
      }
      ++i;
      if (i < line.size() && !blank(line[i])) throw LineFailed("a quoted word runs on");
    } else {
      while (i < line.size() && !blank(line[i])) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<ScriptLine> ParseScript(std::string_view text, std::string_view scriptName) {
  std::vector<ScriptLine> lines;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Skipped lines count too, so the number matches what an editor shows.
    ++number;
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    try {
      lines.push_back({number, std::string(line.substr(first)), SplitWords(line)});
    } catch (const LineFailed& failure) {
      throw ScriptError(fmt::format("{}:{}: {}", scriptName, number, failure.what()));
    }
    // Trailing blanks go from the text alone; the words were split from the untrimmed line.
    while (!lines.back().text.empty() &&
           (lines.back().text.back() == '\r' || lines.back().text.back() == ' ')) {
      lines.back().text.pop_back();
    }
  }
  return lines;
}

}  // namespace brisvane::drive
