#pragma once
// The language table: every visible text by key and by id, in English, Chinese and Japanese.
// English cells escape "," as "%%", '"' as "&&" and a line break as backslash-n; the Chinese and
// Japanese cells are taken as they stand.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/config/columns.h"
#include "game/config/config_file.h"
#include "game/config/config_item.h"

namespace brisvane {

class LanguageCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"LanguageCfg Id ", " Non-Existent"};
  static const Columns<LanguageCfgItem>& ColumnList();
  std::string m_NameId;
  std::string m_Chinese;
  std::string m_Japanese;
  // The English text unescaped; nothing when the cell is empty.
  std::optional<std::string> m_English() const;
  // The text in a language; nothing for a language other than the three.
  std::optional<std::string> Text(int32_t language) const;
  void SetEnglish(std::string_view cell) { english = cell; }

 private:
  std::string english;
};

class LanguageCfg : public Table<LanguageCfgItem> {
 public:
  void Load(ConfigFileInfo& fileInfo) override;
  using Table::operator[];
  CfgRow<LanguageCfgItem> operator[](std::string_view key) const;
  const std::unordered_map<std::string, CfgRow<LanguageCfgItem>>& NameDict() const {
    return nameDict;
  }

 private:
  std::unordered_map<std::string, CfgRow<LanguageCfgItem>> nameDict;
};

}  // namespace brisvane
