/*
 * Loads text files as lines and reads the row count that a table states about itself. The lines go
 * from TxtReadUtil to ParseData, where RowCount supplies the count that ParseObjects takes along
 * with them.
 */
#include "game/config/csv_reader.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/config/file_util.h"

namespace brisvane {

// A text that ends with the terminator gives one more, empty line: "a[sp]\nb[sp]\n" yields "a",
// "b" and "".
std::vector<std::string> TxtReadUtil::SplitLines(std::string_view text) {
  std::string_view terminator = text.find("\r\n") != text.npos ? SPSRN : SPSN;
  std::vector<std::string> lines;
  for (size_t at = 0;;) {
    size_t end = text.find(terminator, at);
    if (end == text.npos) {
      lines.emplace_back(text.substr(at));
      return lines;
    }
    lines.emplace_back(text.substr(at, end - at));
    at = end + terminator.size();
  }
}

std::optional<std::vector<std::string>> TxtReadUtil::ReadExternalCSVFilePathBySplit(
    const std::string& path) {
  std::optional<std::string> text = FileUtil::ReadLocalFile(path);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

std::optional<std::vector<std::string>> TxtReadUtil::ReadExternalCSVFileBySplit(
    std::string_view name) {
  // The name "Item" leads to "Cfg/Item.csv" under the data root.
  std::string path = (Paths::DataRoot() / "Cfg" / (std::string(name) + ".csv")).string();
  return ReadExternalCSVFilePathBySplit(path);
}

std::vector<std::string> TxtReadUtil::ReadFromFileInResources(std::string_view name) {
  std::vector<std::string> lines;
  std::string path = Paths::Content(name).string();
  if (!FileUtil::IsFileExist(path)) return lines;
  for (std::string_view line : Split(*FileUtil::ReadLocalFile(path), '\n'))
    lines.emplace_back(line);
  return lines;
}

std::vector<std::string> TxtReadUtil::ReadFromFileInResourcesBySplit(std::string_view name) {
  Log::Error("fileName={}", name);
  return ReadFromFileInResources(name);
}

int32_t ParseData::RowCount(const std::vector<std::string>& lines) {
  if (lines.size() < 2) ThrowMissing("count line");
  // Only the first cell matters: "12,x,y" gives 12.
  return ParseInt(Split(lines[1], ',')[0]);
}

// The text completes the message, as in "table ends before its count line".
void ParseData::ThrowMissing(std::string_view what) {
  throw std::out_of_range("table ends before its " + std::string(what));
}

}  // namespace brisvane
