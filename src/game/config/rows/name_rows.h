#pragma once
// Small rows that name things: characters and their skins, the resource names behind picture,
// template and material ids, computer opponents' names, refused words and dialling codes.

#include <cstdint>
#include <optional>
#include <string>

#include "game/config/columns.h"
#include "game/config/config_file.h"
#include "game/config/config_item.h"

namespace brisvane {

class RoleCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"RoleCfg Id ", " Non-Existent"};
  static const Columns<RoleCfgItem>& ColumnList();
  std::string m_Name;
  int32_t m_HeadMatId = 0;
  int32_t m_GloveMatId = 0;
  int32_t m_BodyMatId = 0;
  int32_t m_HeadId = 0;  // 1-based among the character's heads
  int32_t m_Sex = 0;     // 1 male
};

class RoleSkinCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"RoleSkinCfg Id ", " Non-Existent"};
  static const Columns<RoleSkinCfgItem>& ColumnList();
  int32_t m_Sex = 0;
  std::string m_Name;
  int32_t m_BodyMatId = 0;
  int32_t m_GloveMatId = 0;
  int32_t m_IconId = 0;
};

// A row whose only member is a name: pictures, templates, materials, robot names.
template <class Self>
class NameCfgItem : public ConfigItem {
 public:
  static const Columns<Self>& ColumnList() {
    static const Columns<Self> columns =
        Columns<Self>().Field("m_Id", &Self::m_Id).Field("m_Name", &Self::m_Name);
    return columns;
  }
  std::string m_Name;
};

class PictureCfgItem : public NameCfgItem<PictureCfgItem> {
 public:
  static constexpr MissText kMiss{"PictureCfg Id ", " Non-Existent"};
};
class ModelCfgItem : public NameCfgItem<ModelCfgItem> {
 public:
  static constexpr MissText kMiss{"ModelCfg Id", "Non-Existent"};
};
class MaterialCfgItem : public NameCfgItem<MaterialCfgItem> {
 public:
  static constexpr MissText kMiss{"", "", true};
};
class RobotNameCfgItem : public NameCfgItem<RobotNameCfgItem> {
 public:
  static constexpr MissText kMiss{"RobotNameCfg Id ", " Non-Existent"};
};

class SwearWordCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"SwearWordCfg Id ", " Non-Existent"};
  static const Columns<SwearWordCfgItem>& ColumnList();
  std::string m_Des;
};

class IDDCfgItem : public ConfigItem {
 public:
  static constexpr MissText kMiss{"IDDCfg Id ", " Non-Existent"};
  static const Columns<IDDCfgItem>& ColumnList();
  std::string m_IDD;
  // The description with "%%" as "," and backslash-n as a line break; nothing when empty.
  std::optional<std::string> m_Des() const;
  void SetDes(std::string_view cell) { des = cell; }

 private:
  std::string des;
};

using RoleCfg = Table<RoleCfgItem>;
using RoleSkinCfg = Table<RoleSkinCfgItem>;
using PictureCfg = Table<PictureCfgItem>;
using ModelCfg = Table<ModelCfgItem>;
using MaterialCfg = Table<MaterialCfgItem>;
using RobotNameCfg = Table<RobotNameCfgItem>;
using SwearWordCfg = Table<SwearWordCfgItem>;

class IDDCfg : public Table<IDDCfgItem> {
 public:
  // The first row whose description contains text; none for an empty text.
  CfgRow<IDDCfgItem> IndexOfDes(std::string_view text) const;
};

}  // namespace brisvane
