/*
 * Picks roles and skins from the config tables and works out whether a table holds ids the player
 * has not yet seen. SetRecordRoleInfo writes the current ids as text; IsNewRole and IsNewRoleSkin
 * compare the tables with that text once, then answer from a cached flag until SetRecordRoleInfo
 * runs again.
 */
#include "game/model/managers/role_mgr.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/random.h"
#include "game/frame/records/global_data.h"
#include "game/model/tables.h"

namespace brisvane::Mgr {

namespace {

// Ids 10001 and 10002 become "10001#10002#"; a null table gives an empty record.
template <class Table>
std::string SeenRecord(const Table* table) {
  std::string text;
  if (!table) return text;
  for (const auto& [id, row] : table->Dict()) text += std::to_string(id) + "#";
  return text;
}

// Whether the table holds an id that the record under key lacks. Parts of the record that are no
// number are skipped.
template <class Table>
bool HasUnseen(std::string_view key, const Table* table) {
  // Without a record nothing has been seen, so the answer is true even when the table is null.
  if (!GlobalData::HasData(key)) return true;
  std::unordered_set<int32_t> seen;
  std::string record = GlobalData::GetString(key);
  for (std::string_view part : Split(record, '#')) {
    if (part.empty()) continue;
    if (std::optional<int32_t> id = TryParseInt(part)) seen.insert(*id);
  }
  if (!table) return false;
  for (const auto& [id, row] : table->Dict()) {
    if (!seen.contains(id)) return true;
  }
  return false;
}

template <class Table>
int32_t RandomMaleId(const Table* table) {
  std::vector<int32_t> ids;
  if (table) {
    for (const auto& [id, row] : table->Dict()) {
      if (row->m_Sex == 1) ids.push_back(id);
    }
  }
  if (ids.empty()) return 0;
  // The index is valid only if Range leaves out its upper bound; the check above keeps the range
  // from being empty.
  return ids[Random::Game().Range(0, static_cast<int32_t>(ids.size()))];
}

}  // namespace

// Avatar 4 gives 10002. An avatar outside the map, such as 3, gets a random pick from roleIds, so
// repeated calls can return different roles.
int32_t RoleMgr::GetRoleIdOfAvatar(int32_t avatarId) const {
  auto it = map_RoleIds.find(avatarId);
  if (it != map_RoleIds.end()) return it->second;
  return roleIds[Random::Game().Range(0, static_cast<int32_t>(roleIds.size()))];
}

void RoleMgr::CreateRoleId_RoleSkinId(int32_t& roleId, int32_t& roleSkinId) const {
  roleId = RandomMaleId(Tables().RoleCfg());
  roleSkinId = RandomMaleId(Tables().RoleSkinCfg());
}

void RoleMgr::SetRecordRoleInfo() {
  GlobalData::SetData(GlobalData::Prefs_RoleIds_Name, SeenRecord(Tables().RoleCfg()));
  GlobalData::SetData(GlobalData::Prefs_RoleSkinIds_Name, SeenRecord(Tables().RoleSkinCfg()));
  IsReadRoleData = false;
  IsReadRoleSkinData = false;
}

bool RoleMgr::IsNewRole() {
  if (!IsReadRoleData) {
    IsReadRoleData = true;
    IsNewRoleState = HasUnseen(GlobalData::Prefs_RoleIds_Name, Tables().RoleCfg());
  }
  return IsNewRoleState;
}

bool RoleMgr::IsNewRoleSkin() {
  if (!IsReadRoleSkinData) {
    IsReadRoleSkinData = true;
    IsNewRoleSkinState = HasUnseen(GlobalData::Prefs_RoleSkinIds_Name, Tables().RoleSkinCfg());
  }
  return IsNewRoleSkinState;
}

}  // namespace brisvane::Mgr
