#pragma once
// What guns and parts read from the tables: a row by a saved id (a saved id whose row is gone
// falls back to the starting item's, with a log), a per-level entry that never reads past its
// list, and a material by its table id.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/config/config_file.h"

namespace brisvane {

class Material;

// The row of id, or else the row of startingId after logging; none when the table is missing.
template <class Row>
CfgRow<Row> RowOrStarting(const Table<Row>* table, int32_t id, int32_t startingId) {
  if (table == nullptr) return {};
  CfgRow<Row> row = (*table)[id];
  if (row || id == startingId) return row;
  Log::Error("{}{} has no row; the starting {} is used", Row::kMiss.prefix, id, startingId);
  return (*table)[startingId];
}

// The entry at level lv (0 and up); past the end, the last entry after logging; `none` for an
// empty list.
template <class V>
V AtLevel(const std::vector<V>& list, int32_t lv, V none, std::string_view what) {
  if (list.empty()) return none;
  size_t index = lv < 0 ? 0 : static_cast<size_t>(lv);
  if (index < list.size()) return list[index];
  Log::Error("{} has no level {}; level {} is used", what, lv, list.size() - 1);
  return list.back();
}

// The material that the material table names under id, or none.
std::shared_ptr<Material> MaterialById(int32_t id);

}  // namespace brisvane
