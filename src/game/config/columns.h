#pragma once
// The columns that a row class accepts, by member name. A plain column converts its cell to the
// member's type; a compound column hands the cell to a setter of the row, which parses it. Columns
// that a row class does not list are skipped when a table is read, as are protected and read-only
// members, which are never listed.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/convert.h"

namespace brisvane {

// The names alone, for checks that do not know the row class.
class ColumnNames {
 public:
  bool Has(std::string_view name) const;
  const std::vector<std::string>& Names() const { return names_; }

 protected:
  std::vector<std::string> names_;
};

// A cell as a member's type: text unchanged, numbers and "True"/"False" through the locale-free
// parsers. Throws ConvertError when the cell does not convert, an empty cell under a number too.
template <class V>
V CellValue(std::string_view cell) {
  if constexpr (std::is_same_v<V, std::string>)
    return std::string(cell);
  else if constexpr (std::is_same_v<V, int32_t>)
    return ParseInt(cell);
  else if constexpr (std::is_same_v<V, int64_t>)
    return ParseInt64(cell);
  else if constexpr (std::is_same_v<V, float>)
    return ParseFloat(cell);
  else if constexpr (std::is_same_v<V, double>)
    return ParseDouble(cell);
  else if constexpr (std::is_same_v<V, bool>)
    return ParseBool(cell);
  else
    static_assert(!sizeof(V), "no cell conversion for this member type");
}

template <class Row>
class Columns : public ColumnNames {
 public:
  using Setter = std::function<void(Row&, std::string_view)>;

  template <class V, class C>
    requires std::derived_from<Row, C>
  Columns& Field(std::string_view name, V C::*member) {
    return Add(name,
               [member](Row& row, std::string_view cell) { row.*member = CellValue<V>(cell); });
  }
  template <class C>
    requires std::derived_from<Row, C>
  Columns& Column(std::string_view name, void (C::*setter)(std::string_view)) {
    return Add(name, [setter](Row& row, std::string_view cell) { (row.*setter)(cell); });
  }
  // Every column of a base class.
  template <class B>
    requires std::derived_from<Row, B>
  Columns& Inherit(const Columns<B>& base) {
    for (size_t i = 0; i < base.Size(); ++i) {
      Add(base.Names()[i],
          [set = base.SetterAt(i)](Row& row, std::string_view cell) { set(row, cell); });
    }
    return *this;
  }

  size_t Size() const { return setters_.size(); }
  const Setter& SetterAt(size_t i) const { return setters_[i]; }
  // The setter of a column, or nullptr.
  const Setter* Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return &setters_[i];
    }
    return nullptr;
  }

 private:
  Columns& Add(std::string_view name, Setter setter) {
    names_.emplace_back(name);
    setters_.push_back(std::move(setter));
    return *this;
  }
  std::vector<Setter> setters_;
};

}  // namespace brisvane
