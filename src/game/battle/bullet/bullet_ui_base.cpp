/*
 * Finds a bullet's row by id, keeps a copy of it, then follows the row's material id to a material
 * and puts that on the head and tail models. Each lookup may come back empty, and the work ends at
 * that point.
 */
#include "game/battle/bullet/bullet_ui_base.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {

void BulletUIBase::Describe(Class<BulletUIBase>& c) {
  c.Field("bulletHead", &BulletUIBase::bulletHead).Field("bulletTail", &BulletUIBase::bulletTail);
}

void BulletUIBase::SetID(int id) {
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  const BulletCfg* bullets = tables.BulletCfg();
  CfgRow<BulletCfgItem> row = bullets != nullptr ? (*bullets)[id] : CfgRow<BulletCfgItem>();
  if (!row) return;
  // The copy is stored before the material is looked up, so a failed load leaves the new info
  // beside the old look.
  m_bulletInfo = std::make_shared<BulletCfgItem>(*row);
  const MaterialCfg* materials = tables.MaterialCfg();
  CfgRow<MaterialCfgItem> material =
      materials != nullptr ? (*materials)[row->m_MatId] : CfgRow<MaterialCfgItem>();
  MaterialPtr loaded = material ? AssetsFileDataMgr::LoadMat(material->m_Name) : nullptr;
  if (!loaded) return;
  for (const Ref<Node>& part : {bulletHead, bulletTail}) {
    if (!part) continue;
    if (Ref<MeshRenderer> renderer = part->GetComponent<MeshRenderer>())
      renderer->SetMaterial(loaded);
  }
}

}  // namespace brisvane
