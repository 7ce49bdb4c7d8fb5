/*
 * Keeps one constant table of bone names and reload frames by gun name, and finds entries in it.
 */
#include "game/battle_view/shooter/gun_anim_mgr.h"

namespace brisvane {

const std::map<std::string, GunAnimMgr::GunAnimInfo, std::less<>>& GunAnimMgr::map_GunAnimInfo() {
  // Values follow GunAnimInfo's field order, so reordering that struct means reordering every row.
  // AK47 pulls its magazine at frame 10 and pushes it at 48, or about 0.33 and 1.6 seconds in. The
  // table is built once, so pointers from Find stay valid.
  static const std::map<std::string, GunAnimInfo, std::less<>> table{
      {"AK47", {"AK47_01", "AK47_01_qiangshuan", "AK47_01_danjia", 10, 48, 63, 70, -1, -1, 80, {}}},
      {"AWM", {"AWM_01", "AWM_qiangshuan", "AWM_danjia", 44, 82, 4, 16, 90, 108, 115, {}}},
      {"DSG", {"DSG1", "DSG1_qiangshuan", "DSG1_danjia", 10, 48, 67, 78, -1, -1, 90, {}}},
      {"M4A1", {"M4A1", "M4a1_01_QiangShuan", "M4a1_01_DangJia", 10, 48, 63, 70, -1, -1, 80, {}}},
      {"M82A1", {"M82A1", "M82A1_qiangshuan", "M82A1_danjia", 8, 37, 64, 74, -1, -1, 85, {}}},
      {"MosinFinal",
       {"MosinFinal",
        "MosinFinal_QiangShuan_",
        "MosinFinal_ZiDan",
        -1,
        -1,
        5,
        16,
        112,
        123,
        135,
        {43, 57, 71, 86, 101}}},
      {"Scar", {"scar", "scar_qiangshuan", "scar_danjia", 10, 49, 67, 78, -1, -1, 90, {}}},
      {"Tar21", {"Tar21", "Tar21_qiangshuan", "Tar21_danjia", 14, 54, 70, 81, -1, -1, 90, {}}},
  };
  return table;
}

const GunAnimMgr::GunAnimInfo* GunAnimMgr::Find(std::string_view gunName) {
  auto it = map_GunAnimInfo().find(gunName);
  return it == map_GunAnimInfo().end() ? nullptr : &it->second;
}

}  // namespace brisvane
