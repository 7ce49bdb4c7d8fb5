/*
 * Loads the language table and answers text lookups by id or by key. Load lets the base table fill
 * dict, then indexes the same rows by m_NameId, so a lookup by key finds nothing until Load has
 * run. English cells are stored escaped and are unescaped again on each call to m_English.
 */
#include "game/config/rows/language_rows.h"

#include "game/frame/records/setting_data.h"

namespace brisvane {

const Columns<LanguageCfgItem>& LanguageCfgItem::ColumnList() {
  using R = LanguageCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_NameId", &R::m_NameId)
                                        .Column("m_English", &R::SetEnglish)
                                        .Field("m_Chinese", &R::m_Chinese)
                                        .Field("m_Japanese", &R::m_Japanese);
  return columns;
}

// Each step runs only if the one before gave text, so an empty cell ends as nothing. The cell Hi%%
// &&you&& becomes Hi, "you".
std::optional<std::string> LanguageCfgItem::m_English() const {
  std::optional<std::string> text = StrReplace(english, valCommaReplace, valComma);
  if (text) text = StrReplace(*text, valDoubleQuotesReplace, valDoubleQuotes);
  if (text) text = EnterReplace(*text);
  return text;
}

std::optional<std::string> LanguageCfgItem::Text(int32_t language) const {
  switch (static_cast<LanguageType>(language)) {
    // An empty English cell becomes an empty string here, so that nothing is left to mean an
    // unknown language.
    case LanguageType::English: return m_English().value_or("");
    case LanguageType::Chinese: return m_Chinese;
    case LanguageType::Japanese: return m_Japanese;
  }
  return std::nullopt;
}

void LanguageCfg::Load(ConfigFileInfo& fileInfo) {
  Table::Load(fileInfo);
  for (const auto& [id, row] : dict) {
    if (row->m_NameId.empty()) continue;
    // emplace keeps the row already there, so the first row met wins a repeated key and the later
    // one is reachable by id only.
    auto [it, added] = nameDict.emplace(row->m_NameId, row);
    if (!added) {
      Log::Error("<1> LanguageCfg Id {} NameId {} Repeat", id, row->m_NameId);
      Log::Error("<2> LanguageCfg Id {} NameId {} Repeat", it->second->m_Id, row->m_NameId);
    }
  }
}

CfgRow<LanguageCfgItem> LanguageCfg::operator[](std::string_view key) const {
  auto it = nameDict.find(std::string(key));
  if (it != nameDict.end()) return it->second;
  Log::Error("LanguageCfg Id {} Non-Existent", key);
  return {};
}

}  // namespace brisvane
