#pragma once
// Reading table files. Every line of a table ends with "[sp]" and a line break; a bare line break
// stays inside its line. Line 0 is free text, line 1 starts with the number of data rows, line 2
// names the columns (the last header cell is never bound) and the data rows follow. Cells are cut
// at every "," with no quoting.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/convert.h"
#include "game/config/columns.h"

namespace brisvane {

class TxtReadUtil {
 public:
  static constexpr std::string_view SPS = "sp";
  static constexpr std::string_view SPSRN = "[sp]\r\n";
  static constexpr std::string_view SPSN = "[sp]\n";

  // Cuts at "[sp]\r\n" when the text holds "\r\n" anywhere, else at "[sp]\n".
  static std::vector<std::string> SplitLines(std::string_view text);
  // The lines of a table file; nothing when the path has no folder part. Throws when the file
  // cannot be read.
  static std::optional<std::vector<std::string>> ReadExternalCSVFilePathBySplit(
      const std::string& path);
  // The same for a list under the data folder's "Cfg/", by bare name.
  static std::optional<std::vector<std::string>> ReadExternalCSVFileBySplit(std::string_view name);
  // A text of the content folder cut at every line feed; nothing when it is missing.
  static std::vector<std::string> ReadFromFileInResources(std::string_view name);
  static std::vector<std::string> ReadFromFileInResourcesBySplit(std::string_view name);
};

class ParseData {
 public:
  // The count data rows after the header line, bound by the row class's columns. Throws on a
  // missing line, a row with fewer cells than the bound columns, and a cell that does not convert.
  template <class Row>
  static std::vector<std::shared_ptr<Row>> ParseObjects(const std::vector<std::string>& lines,
                                                        size_t headerIndex, int32_t count);
  // The data-row count of line 1.
  static int32_t RowCount(const std::vector<std::string>& lines);

 private:
  [[noreturn]] static void ThrowMissing(std::string_view what);
};

template <class Row>
std::vector<std::shared_ptr<Row>> ParseData::ParseObjects(const std::vector<std::string>& lines,
                                                          size_t headerIndex, int32_t count) {
  const Columns<Row>& columns = Row::ColumnList();
  if (headerIndex >= lines.size()) ThrowMissing("header line");
  std::vector<std::string_view> header = Split(lines[headerIndex], ',');
  // The last header cell is never bound.
  std::vector<const typename Columns<Row>::Setter*> bound(header.size() - 1);
  for (size_t j = 0; j + 1 < header.size(); ++j) bound[j] = columns.Find(header[j]);

  std::vector<std::shared_ptr<Row>> rows;
  // The count is the table's own word: room for no more rows than there are lines.
  rows.reserve(std::min<size_t>(count > 0 ? count : 0, lines.size() - headerIndex - 1));
  for (int32_t i = 0; i < count; ++i) {
    size_t at = headerIndex + 1 + i;
    if (at >= lines.size()) ThrowMissing("data line");
    std::vector<std::string_view> cells = Split(lines[at], ',');
    if (cells.size() < bound.size()) ThrowMissing("cell");
    auto row = std::make_shared<Row>();
    for (size_t j = 0; j < bound.size(); ++j) {
      if (bound[j] != nullptr) (*bound[j])(*row, cells[j]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace brisvane
