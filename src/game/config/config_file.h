#pragma once
// A configuration table: rows keyed by id, in file order. One generic table serves every row
// class; the row class names its columns and the texts that a missed lookup logs. A table that
// fails to read is logged and left empty, and later rows with an id already taken are dropped.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/config/config_item.h"
#include "game/config/csv_reader.h"
#include "game/config/file_info.h"
#include "game/config/file_util.h"

namespace brisvane {

// Thrown when code uses a row that a lookup did not find.
class MissingRow : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A found row, or none. Rows outlive the table that held them.
template <class Row>
class CfgRow {
 public:
  CfgRow() = default;
  CfgRow(std::shared_ptr<const Row> row) : row_(std::move(row)) {}  // NOLINT: a row is a result
  template <class R>
    requires std::derived_from<R, Row>
  CfgRow(const CfgRow<R>& other) : row_(other.Shared()) {}  // NOLINT

  explicit operator bool() const { return row_ != nullptr; }
  const Row* Get() const { return row_.get(); }
  const Row& operator*() const { return *Checked(); }
  const Row* operator->() const { return Checked(); }
  const std::shared_ptr<const Row>& Shared() const { return row_; }
  friend bool operator==(const CfgRow& a, const CfgRow& b) { return a.row_ == b.row_; }

 private:
  const Row* Checked() const {
    if (!row_) throw MissingRow(std::string("use of a missing ") + typeid(Row).name());
    return row_.get();
  }
  std::shared_ptr<const Row> row_;
};

// Rows by id, iterated in insertion order.
template <class Row>
class IdMap {
 public:
  using Entry = std::pair<int32_t, std::shared_ptr<const Row>>;
  // False, with nothing changed, when the id is taken.
  bool Insert(int32_t id, std::shared_ptr<const Row> row) {
    if (!index_.emplace(id, entries_.size()).second) return false;
    entries_.emplace_back(id, std::move(row));
    return true;
  }
  CfgRow<Row> Find(int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? CfgRow<Row>() : CfgRow<Row>(entries_[it->second].second);
  }
  bool ContainsKey(int32_t id) const { return index_.contains(id); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int32_t, size_t> index_;
};

// What a lookup that misses logs: prefix, id, suffix. Silent for the material table.
struct MissText {
  std::string_view prefix;
  std::string_view suffix;
  bool silent = false;
};

class ConfigFile {
 public:
  virtual ~ConfigFile() = default;
  virtual void Load(ConfigFileInfo& fileInfo) { (void)fileInfo; }

  // Reads the file that the descriptor names into rows by id. Any failure is logged and gives an
  // empty map; a repeated id keeps the first row and logs "<name> <id>error ".
  template <class Row>
  static IdMap<Row> DoLoadFile(ConfigFileInfo& fileInfo);
  // The rows of a table file's text, as DoLoadFile keys them; name is the file's, for the logs.
  template <class Row>
  static IdMap<Row> ParseText(std::string_view text, std::string_view name);

 protected:
  static void LogFailure(std::string_view name, const std::exception& failure);
};

template <class Row>
class Table : public ConfigFile {
 public:
  using RowType = Row;
  void Load(ConfigFileInfo& fileInfo) override { dict = DoLoadFile<Row>(fileInfo); }
  const IdMap<Row>& Dict() const { return dict; }
  // The row, or none after logging the row class's miss text.
  CfgRow<Row> operator[](int32_t id) const {
    CfgRow<Row> row = dict.Find(id);
    if (!row && !Row::kMiss.silent) Log::Error("{}{}{}", Row::kMiss.prefix, id, Row::kMiss.suffix);
    return row;
  }
  // Adds a row of a source table; false when its id is taken.
  bool Add(int32_t id, std::shared_ptr<const Row> row) { return dict.Insert(id, std::move(row)); }

 protected:
  // The first row, in file order, that pred accepts; none when no row does.
  template <class Pred>
  CfgRow<Row> First(Pred pred) const {
    for (const auto& [id, row] : dict) {
      if (pred(*row)) return row;
    }
    return {};
  }
  IdMap<Row> dict;
};

template <class Row>
IdMap<Row> ConfigFile::DoLoadFile(ConfigFileInfo& fileInfo) {
  std::optional<std::string> text;
  try {
    text = FileUtil::ReadLocalFile(fileInfo.LocalPath());
  } catch (const std::exception& failure) {
    LogFailure(fileInfo.Name, failure);
    return {};
  }
  if (!text) {
    Log::Error("no content {}", fileInfo.Name);
    return {};
  }
  return ParseText<Row>(*text, fileInfo.Name);
}

template <class Row>
IdMap<Row> ConfigFile::ParseText(std::string_view text, std::string_view name) {
  IdMap<Row> map;
  try {
    std::vector<std::string> lines = TxtReadUtil::SplitLines(text);
    int32_t count = ParseData::RowCount(lines);
    for (std::shared_ptr<Row>& row : ParseData::ParseObjects<Row>(lines, 2, count)) {
      int32_t id = row->m_Id;
      if (!map.Insert(id, std::move(row))) Log::Error("{} {}error ", name, id);
    }
  } catch (const std::exception& failure) {
    LogFailure(name, failure);
    return {};
  }
  return map;
}

}  // namespace brisvane
