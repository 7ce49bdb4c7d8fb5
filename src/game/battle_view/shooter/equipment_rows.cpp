/*
 * Looks up a material id in the config table and loads the asset its row names, giving a null
 * pointer when table or row is missing.
 */
#include "game/battle_view/shooter/equipment_rows.h"

#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {

std::shared_ptr<Material> MaterialById(int32_t id) {
  const MaterialCfg* materials = GameData::Instance().ConfigFileMgr().MaterialCfg();
  if (materials == nullptr) return nullptr;
  CfgRow<MaterialCfgItem> row = (*materials)[id];
  return row ? AssetsFileDataMgr::LoadMat(row->m_Name) : nullptr;
}

}  // namespace brisvane
