/*
 * Tells by linear search whether a column name is listed, matching case exactly.
 */
#include "game/config/columns.h"

#include <algorithm>

namespace brisvane {

bool ColumnNames::Has(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace brisvane
