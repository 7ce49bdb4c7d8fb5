/*
 * Adapts the common rifle code to models with a two-piece bolt and to one whose magazine is a
 * loaded round. TwoBoltGun replaces the base dressing and teardown to cover both bolt pieces,
 * while MosinFinal rebuilds its magazine from the bullet's config rows and then hands over to the
 * base SetBullet.
 */
#include "game/battle_view/shooter/gun_models.h"

#include "engine/scene/node.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/utils.h"
#include "game/frame/game_data.h"

namespace brisvane {

void TwoBoltGun::Describe(Class<TwoBoltGun>& c) {
  c.Base<GunBase>()
      .Field("m_gBolt01", &TwoBoltGun::m_gBolt01)
      .Field("m_gBolt02", &TwoBoltGun::m_gBolt02);
}

// Does not call the base version, which would dress the single bolt; here both pieces get the
// third material.
void TwoBoltGun::SetID(const CfgRow<GunCfgItem>& row) {
  if (!row) return;
  m_gunInfo = row;
  GetNode().SetName(gunName);
  // A null magazine is skipped in dressing, yet the later materials keep their places.
  DressMaterials(DressesMagazine() ? magzine.Get() : nullptr, {m_gBolt01.Get(), m_gBolt02.Get()});
}

void TwoBoltGun::SetDestory() {
  for (const Ref<Node>& piece : {m_gBolt01, m_gBolt02, magzine})
    if (piece) piece->SetParent(&GetNode());
  Destroy(&GetNode());
}

void MosinFinal::SetBullet(BulletBase* bullet, float antiWind) {
  if (bullet == nullptr) return;
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  const BulletCfg* bullets = tables.BulletCfg();
  const ModelCfg* models = tables.ModelCfg();
  CfgRow<BulletCfgItem> row =
      bullets != nullptr ? (*bullets)[bullet->GetBulletId()] : CfgRow<BulletCfgItem>();
  CfgRow<ModelCfgItem> model =
      row && models != nullptr ? (*models)[row->m_ModelId] : CfgRow<ModelCfgItem>();
  if (model) {
    // Read before the old magazine is destroyed, so the new round can take its place.
    Node* parent = magzine ? magzine->Parent() : &GetNode();
    if (magzine) Destroy(magzine.Get());
    Ref<Node> round = AssetsFileDataMgr::LoadPfb(model->m_Name);
    if (round) {
      round->SetName(model->m_Name);
      if (Ref<BulletBase> roundBullet = round->GetComponent<BulletBase>()) {
        roundBullet->SetID(row.Get());
        magzine = round;
        round->SetParent(parent, false);
        round->SetLocalPosition(glm::vec3(0));
        round->SetLocalRotation(glm::quat(1, 0, 0, 0));
        round->SetLocalScale(glm::vec3(1));
        // Only the round's mesh stays.
        if (roundBullet->bulletSlug && roundBullet->bulletSlug->ChildCount() > 0)
          Destroy(roundBullet->bulletSlug->Child(0));
        // Removes only the bullet component; the node stays as a plain model.
        Destroy(roundBullet.Get());
        Utils::SetLayer(round.Get(), "Gun", true);
      } else {
        Destroy(round.Get());
      }
    }
  }
  // Runs even when no round was built, and takes the case from the bullet passed in, not from the
  // copy.
  GunBase::SetBullet(bullet, antiWind);
}

}  // namespace brisvane
