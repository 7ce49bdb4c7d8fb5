/*
 * Turns a part id or table row into a dressed rifle part and answers the stat queries made of it.
 * Each id overload resolves a row and hands it to the row overload, which stores it and then lets
 * the base put its material on the meshes. The stat getters read the stored row at the current
 * level when called, so id and level may be set in either order.
 */
#include "game/battle_view/shooter/part_base.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/model/managers/arsenal_data.h"

namespace brisvane {

void PartBase::SetID(const PartCfgItem* row) {
  if (row == nullptr) return;
  // The search runs once and is kept; meshes added under the part after a successful search are
  // not dressed.
  if (meshRenderers.empty()) meshRenderers = GetNode().GetComponentsInChildren<MeshRenderer>(true);
  MaterialPtr material = MaterialById(row->m_MatId);
  // With no material for the row, the meshes keep the one they wear.
  if (!material) return;
  for (const Ref<MeshRenderer>& renderer : meshRenderers)
    if (renderer) renderer->SetMaterial(material);
}

// A negative level counts as 0, so -3 is stored as 0.
void PartBase::SetLv(int32_t lv) { m_Lv = std::max(lv, 0); }

namespace {
ConfigFileDataMgr& Tables() { return GameData::Instance().ConfigFileMgr(); }
}  // namespace

void Muzzle::SetID(int32_t id) {
  SetID(RowOrStarting(Tables().MuzzleCfg(), id, Mgr::ArsenalData::m_InitialMuzzleId));
}

void Muzzle::SetID(const CfgRow<MuzzleCfgItem>& row) {
  // A model without children leaves the earlier muzzle position in place.
  if (GetNode().ChildCount() > 0) tMuzzlePosition = GetNode().Child(0)->Find("Muzzle Position");
  m_muzzleInfo = row;
  PartBase::SetID(row.Get());
}

int32_t Muzzle::Power() const {
  return m_muzzleInfo ? AtLevel(m_muzzleInfo->PowerList, m_Lv, 1, "MuzzleCfg PowerList") : 1;
}

void Handle::SetID(int32_t id) {
  SetID(RowOrStarting(Tables().HandleCfg(), id, Mgr::ArsenalData::m_InitialHandleId));
}

void Handle::SetID(const CfgRow<HandleCfgItem>& row) {
  m_handleInfo = row;
  PartBase::SetID(row.Get());
}

int32_t Handle::HoldStability() const {
  return m_handleInfo
             ? AtLevel(m_handleInfo->HoldStabilityList, m_Lv, 1, "HandleCfg HoldStabilityList")
             : 1;
}

void Cheekpiece::SetID(int32_t id) {
  SetID(RowOrStarting(Tables().CheekpieceCfg(), id, Mgr::ArsenalData::m_InitialSupportplateId));
}

void Cheekpiece::SetID(const CfgRow<CheekpieceCfgItem>& row) {
  m_cheekpieceInfo = row;
  PartBase::SetID(row.Get());
}

float Cheekpiece::MoveStability() const {
  return m_cheekpieceInfo ? AtLevel(m_cheekpieceInfo->MoveStabilityList, m_Lv, 1.0f,
                                    "CheekpieceCfg MoveStabilityList")
                          : 1;
}

}  // namespace brisvane
