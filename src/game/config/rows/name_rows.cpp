/*
 * Binds column names to the members of the character, skin, refused-word and dialling-code rows,
 * and finds a dialling-code row by its description. Each column list is a static inside its
 * function, built on the first call and shared afterwards. IDDCfgItem keeps its description
 * escaped, m_Des decodes it on each call, and IndexOfDes searches that decoded text.
 */
#include "game/config/rows/name_rows.h"

namespace brisvane {

const Columns<RoleCfgItem>& RoleCfgItem::ColumnList() {
  using R = RoleCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Name", &R::m_Name)
                                        .Field("m_HeadMatId", &R::m_HeadMatId)
                                        .Field("m_GloveMatId", &R::m_GloveMatId)
                                        .Field("m_BodyMatId", &R::m_BodyMatId)
                                        .Field("m_HeadId", &R::m_HeadId)
                                        .Field("m_Sex", &R::m_Sex);
  return columns;
}

const Columns<RoleSkinCfgItem>& RoleSkinCfgItem::ColumnList() {
  using R = RoleSkinCfgItem;
  static const Columns<R> columns = Columns<R>()
                                        .Field("m_Id", &R::m_Id)
                                        .Field("m_Sex", &R::m_Sex)
                                        .Field("m_Name", &R::m_Name)
                                        .Field("m_BodyMatId", &R::m_BodyMatId)
                                        .Field("m_GloveMatId", &R::m_GloveMatId)
                                        .Field("m_IconId", &R::m_IconId);
  return columns;
}

const Columns<SwearWordCfgItem>& SwearWordCfgItem::ColumnList() {
  static const Columns<SwearWordCfgItem> columns = Columns<SwearWordCfgItem>()
                                                       .Field("m_Id", &SwearWordCfgItem::m_Id)
                                                       .Field("m_Des", &SwearWordCfgItem::m_Des);
  return columns;
}

const Columns<IDDCfgItem>& IDDCfgItem::ColumnList() {
  // m_Des needs a setter because the raw cell is private and m_Des itself is the decoding method,
  // not a member to store into.
  static const Columns<IDDCfgItem> columns = Columns<IDDCfgItem>()
                                                 .Field("m_Id", &IDDCfgItem::m_Id)
                                                 .Field("m_IDD", &IDDCfgItem::m_IDD)
                                                 .Column("m_Des", &IDDCfgItem::SetDes);
  return columns;
}

// Nothing from CommaReplace ends the chain, so EnterReplace is given real text only.
std::optional<std::string> IDDCfgItem::m_Des() const {
  std::optional<std::string> text = CommaReplace(des);
  return text ? EnterReplace(*text) : std::nullopt;
}

CfgRow<IDDCfgItem> IDDCfg::IndexOfDes(std::string_view text) const {
  // find returns 0 for an empty text, so without this test the first row with a description would
  // match.
  if (text.empty()) return {};
  return First([&](const IDDCfgItem& row) {
    std::optional<std::string> des = row.m_Des();
    // The match is case-sensitive and may start anywhere: "land" is found in "Finland", "Land" is
    // not.
    return des && des->find(text) != std::string::npos;
  });
}

}  // namespace brisvane
