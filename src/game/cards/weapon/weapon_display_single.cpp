/*
 * Builds weapon models from config rows and stands them on one of the four holders of a stage that
 * has its own camera. A loadout item's id leads through its table row to a model id, GenPrefab
 * instantiates that model, Place or PlaceGun poses it under a holder, and Restart sets the
 * holder's trail going. A loadout is built gun first, because the four parts mount on the gun, and
 * is then recorded so that UpdateWeaponDisplay can compare ids and replace what differs. The
 * SetWeaponDisplay calls add to a holder without emptying it, so CloseWeaponDisplay has to run
 * before the stage shows something else.
 */
#include "game/cards/weapon/weapon_display_single.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/part_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/name_rows.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"

namespace brisvane {

using UserItem::UserWeaponItem;
using UserItem::WeaponItem;

namespace {

// Each rifle's place on its holder: minus the centre of the box around its meshes once turned by
// gun_originEulerAngles, measured on our models (the display test holds each within 5 mm).
constexpr std::array<std::pair<std::string_view, glm::vec3>, 8> kGunOffsets{{
    {"Tar21", {-0.022f, 0.029f, 0}},
    {"M4A1", {-0.064f, -0.011f, 0}},
    {"AK47", {-0.060f, 0.000f, 0}},
    {"Scar", {-0.026f, 0.029f, 0}},
    {"MosinFinal", {-0.101f, -0.021f, 0}},
    {"DSG", {-0.119f, -0.046f, 0}},
    {"AWM", {-0.111f, -0.031f, 0}},
    {"M82A1", {-0.208f, -0.150f, 0}},
}};

ConfigFileDataMgr& Tables() { return GameData::Instance().ConfigFileMgr(); }

// A new instance of the model the model table names under modelId, as a T; none, with a log,
// when there is no such name, template or component.
template <class T>
T* GenPrefab(int32_t modelId) {
  // A missing table and a missing row both end as an empty row, so one test covers the two.
  const ModelCfg* models = Tables().ModelCfg();
  CfgRow<ModelCfgItem> model = models != nullptr ? (*models)[modelId] : CfgRow<ModelCfgItem>();
  if (!model) return nullptr;
  Ref<Node> node = AssetsFileDataMgr::LoadPfb(model->m_Name);
  if (!node) {
    Log::Error("WeaponDisplaySingle: no model {}", model->m_Name);
    return nullptr;
  }
  // The node takes the name from the model table, the spelling that kGunOffsets is keyed by;
  // PlaceGun looks a gun's offset up by name.
  node->SetName(model->m_Name);
  Ref<T> component = node->GetComponent<T>();
  if (!component) {
    Log::Error("WeaponDisplaySingle: {} is not the model asked for", model->m_Name);
    // The instance is already in existence here, so it is destroyed rather than left behind;
    // component is empty, and the return below therefore gives null.
    Destroy(node.Get());
  }
  return component.Get();
}

// The row of id; none, with the table's own log, when it has none.
template <class Row>
CfgRow<Row> RowOf(const Table<Row>* table, int32_t id) {
  return table != nullptr ? (*table)[id] : CfgRow<Row>();
}

// Destroys the whole node the component sits on, not just the component, and empties the reference
// even when nothing was shown, so a caller can assign a new piece straight afterwards.
template <class T>
void DestroyShown(Ref<T>& shown) {
  if (shown) Destroy(&shown->GetNode());
  shown = Ref<T>();
}

void DestroyChildren(Node& holder, const Node* keep = nullptr) {
  // Counts down so that a child leaving the list cannot shift the ones still to be visited.
  for (int i = holder.ChildCount(); i-- > 0;)
    if (holder.Child(i) != keep) Destroy(holder.Child(i));
}

}  // namespace

// All six references are required because the methods below dereference them without a check,
// beginning with CloseWeaponDisplay as soon as the component is created.
void WeaponDisplaySingle::Describe(Class<WeaponDisplaySingle>& c) {
  c.Required("camWeapon", &WeaponDisplaySingle::camWeapon)
      .Required("weaponParent", &WeaponDisplaySingle::weaponParent)
      .Required("gunParent", &WeaponDisplaySingle::gunParent)
      .Required("bulletParent", &WeaponDisplaySingle::bulletParent)
      .Required("accessoryParent", &WeaponDisplaySingle::accessoryParent)
      .Required("subBullet", &WeaponDisplaySingle::subBullet);
}

glm::vec3 WeaponDisplaySingle::GunOffsetPosition(std::string_view modelName) {
  // The match is exact and case-sensitive: "AWM" gives (-0.111, -0.031, 0), while "awm" would fall
  // through to the origin.
  for (const auto& [name, offset] : kGunOffsets)
    if (name == modelName) return offset;
  return glm::vec3(0);
}

Camera* WeaponDisplaySingle::CamWeapon() const { return camWeapon.Get(); }
GunBase* WeaponDisplaySingle::ShownGun() const { return m_gunScript.Get(); }
BulletBase* WeaponDisplaySingle::ShownBullet() const { return m_bulleScript.Get(); }
PartBase* WeaponDisplaySingle::ShownPart() const { return m_partScript.Get(); }

// Closing at once puts a new stage in the same state as a returned one: holders empty and
// inactive, camera off, m_IsValid true.
void WeaponDisplaySingle::OnCreated() {
  m_UserWeaponItem = UserWeaponItem();
  CloseWeaponDisplay();
}

void WeaponDisplaySingle::Place(Component* model, Node& holder, glm::vec3 position,
                                glm::vec3 eulerAngles) {
  // Callers pass the result of a build without checking it, so a failed build ends here.
  if (model == nullptr) return;
  Node& node = model->GetNode();
  // Position, angles and scale are all overwritten after the parent changes, so whatever pose the
  // template was saved with has no effect.
  node.SetParent(&holder, false);
  node.SetLocalPosition(position);
  node.SetLocalEulerAngles(eulerAngles);
  node.SetLocalScale(glm::vec3(1));
  // Reaches just the nodes that are under the model now. Parts mounted later miss it, which is why
  // the loadout paths set the layer again once the parts are on.
  node.SetLayerRecursively(holder.Layer());
}

void WeaponDisplaySingle::PlaceGun(GunBase* gun, Node& holder) {
  if (gun != nullptr) Place(gun, holder, GunOffsetPosition(gun->Name()), gun_originEulerAngles);
}

// A holder without a SportTrail component is left still.
void WeaponDisplaySingle::Restart(Node& holder, SportMode mode) {
  if (Ref<SportTrail> trail = holder.GetComponent<SportTrail>()) trail->ResetTrail(mode);
}

// Marks the stage as taken before any model is built, so a failed build still leaves it taken,
// with an active holder, until CloseWeaponDisplay.
void WeaponDisplaySingle::ShowHolder(Node& holder, bool cameraOn) {
  holder.SetActive(true);
  camWeapon->SetEnabled(cameraOn);
  m_IsValid = false;
}

// The gun comes back without a parent; the caller stands it on a holder with PlaceGun. Null means
// that the id has no row or that its model could not be built.
GunBase* WeaponDisplaySingle::GenerateGun(const WeaponItem& item) {
  CfgRow<GunCfgItem> row = RowOf(Tables().GunCfg(), item.m_Id);
  GunBase* gun = row ? GenPrefab<GunBase>(row->m_ModelId) : nullptr;
  if (gun == nullptr) return nullptr;
  gun->SetID(row);
  gun->SetLv(item.m_Lv);
  return gun;
}

namespace {
// A part of the loadout from its own table, at the player's level, mounted on the gun.
template <class T, class Row>
T* GeneratePart(const Table<Row>* table, const WeaponItem& item, GunBase* gun,
                void (GunBase::*mount)(T*)) {
  CfgRow<Row> row = RowOf(table, item.m_Id);
  T* part = row ? GenPrefab<T>(row->m_ModelId) : nullptr;
  if (part == nullptr) return nullptr;
  part->SetID(row);
  part->SetLv(item.m_Lv);
  if (gun != nullptr) (gun->*mount)(part);
  return part;
}
}  // namespace

Sight* WeaponDisplaySingle::GenerateSight(const WeaponItem& item, GunBase* gun) {
  return GeneratePart<Sight>(Tables().SightCfg(), item, gun, &GunBase::SetSight);
}
Cheekpiece* WeaponDisplaySingle::GenerateCheekpiece(const WeaponItem& item, GunBase* gun) {
  return GeneratePart<Cheekpiece>(Tables().CheekpieceCfg(), item, gun, &GunBase::SetCheekpiece);
}
Handle* WeaponDisplaySingle::GenerateHandle(const WeaponItem& item, GunBase* gun) {
  return GeneratePart<Handle>(Tables().HandleCfg(), item, gun, &GunBase::SetHandle);
}
Muzzle* WeaponDisplaySingle::GenerateMuzzle(const WeaponItem& item, GunBase* gun) {
  return GeneratePart<Muzzle>(Tables().MuzzleCfg(), item, gun, &GunBase::SetMuzzle);
}

// Unlike guns and parts, a bullet is given no level here, just its row.
BulletBase* WeaponDisplaySingle::GenerateBullet(const WeaponItem& item) {
  CfgRow<BulletCfgItem> row = RowOf(Tables().BulletCfg(), item.m_Id);
  BulletBase* bullet = row ? GenPrefab<BulletBase>(row->m_ModelId) : nullptr;
  if (bullet != nullptr) bullet->SetID(row.Get());
  return bullet;
}

void WeaponDisplaySingle::SetWeaponDisplay(const UserWeaponItem* userWeaponItem,
                                           SportMode sportMode) {
  // Tested before ShowHolder, so a null loadout leaves the stage exactly as it was, free or taken.
  if (userWeaponItem == nullptr) {
    Log::Error("userWeaponItem is null");
    return;
  }
  const UserWeaponItem& u = *userWeaponItem;
  ShowHolder(*weaponParent, false);  // the screen's 3D view turns it on
  // The gun must exist before the parts, since each Generate call below mounts its part on the
  // pointer taken from m_gunScript.
  m_gunScript = Ref<GunBase>(GenerateGun(u.m_Gun));
  PlaceGun(m_gunScript.Get(), *weaponParent);
  GunBase* gun = m_gunScript.Get();
  m_sightScript = Ref<Sight>(GenerateSight(u.m_Sight, gun));
  m_cheekpieceScript = Ref<Cheekpiece>(GenerateCheekpiece(u.m_Supportplate, gun));
  m_handleScript = Ref<Handle>(GenerateHandle(u.m_Handle, gun));
  m_muzzleScript = Ref<Muzzle>(GenerateMuzzle(u.m_Muzzle, gun));
  // Place ran before the parts were mounted, so the layer is spread over the gun's tree a second
  // time.
  if (gun != nullptr) gun->GetNode().SetLayerRecursively(weaponParent->Layer());
  m_bulleScript = Ref<BulletBase>(GenerateBullet(u.m_Bullet));
  // The bullet has a holder of its own, subBullet, and so stays put when the gun is swapped.
  Place(m_bulleScript.Get(), *subBullet, glm::vec3(0), bullet_originEulerAngles);
  Restart(*weaponParent, sportMode);
  // From here on this record is what UpdateWeaponDisplay compares a new loadout with.
  m_UserWeaponItem.UpdateData(u);
  shownLoadout_ = true;
}

// Takes a config row rather than a player's item, so no level is set on the gun. On failure
// m_gunScript keeps its former value.
GunBase* WeaponDisplaySingle::SetWeaponDisplay(const GunCfgItem& gunInfo, SportMode sportMode) {
  ShowHolder(*gunParent, true);
  GunBase* gun = GenPrefab<GunBase>(gunInfo.m_ModelId);
  if (gun == nullptr) {
    Log::Error("gun script is null");
    return nullptr;
  }
  gun->SetID(gunInfo.m_Id);
  PlaceGun(gun, *gunParent);
  Restart(*gunParent, sportMode);
  m_gunScript = Ref<GunBase>(gun);
  return gun;
}

// The bullet reaches the caller through the return value alone; m_bulleScript stays reserved for
// the bullet of a whole loadout.
BulletBase* WeaponDisplaySingle::SetWeaponDisplay(const BulletCfgItem& bulletInfo,
                                                  SportMode sportMode) {
  ShowHolder(*bulletParent, true);
  BulletBase* bullet = GenPrefab<BulletBase>(bulletInfo.m_ModelId);
  if (bullet == nullptr) {
    Log::Error("bullet script is null");
    return nullptr;
  }
  bullet->SetID(bulletInfo.m_Id);
  Place(bullet, *bulletParent, glm::vec3(0), bullet_originEulerAngles);
  Restart(*bulletParent, sportMode);
  return bullet;
}

PartBase* WeaponDisplaySingle::SetWeaponDisplay(const PartCfgItem& partInfo, SportMode sportMode) {
  ShowHolder(*accessoryParent, true);
  PartBase* part = GenPrefab<PartBase>(partInfo.m_ModelId);
  if (part == nullptr) {
    Log::Error("part script is null");
    return nullptr;
  }
  part->SetID(partInfo.m_Id);
  Place(part, *accessoryParent, glm::vec3(0), part_originEulerAngles);
  Restart(*accessoryParent, sportMode);
  // Kept so that SetOriginEulerAngles can turn the part when no gun is shown.
  m_partScript = Ref<PartBase>(part);
  return part;
}

// Compares ids alone: a piece whose level changed under the same id is not rebuilt. The gun is
// handled first, so that a part replaced in the same call is mounted on the new gun.
bool WeaponDisplaySingle::UpdateWeaponDisplay(const UserWeaponItem* curUserWeaponItem) {
  if (curUserWeaponItem == nullptr || !shownLoadout_) return false;
  const UserWeaponItem& cur = *curUserWeaponItem;
  const UserWeaponItem& shown = m_UserWeaponItem;
  bool onlyGun = false;
  if (cur.m_Gun.m_Id != shown.m_Gun.m_Id) {
    // A gun that cannot be built leaves the old one, and its parts, where they are.
    if (GunBase* gun = GenerateGun(cur.m_Gun)) {
      PlaceGun(gun, *weaponParent);
      // The parts on show move to the new gun before DestroyShown removes the old gun's node,
      // because whatever still hung from that node would go with it.
      if (m_sightScript) gun->SetSight(m_sightScript.Get());
      if (m_cheekpieceScript) gun->SetCheekpiece(m_cheekpieceScript.Get());
      if (m_handleScript) gun->SetHandle(m_handleScript.Get());
      if (m_muzzleScript) gun->SetMuzzle(m_muzzleScript.Get());
      gun->GetNode().SetLayerRecursively(weaponParent->Layer());
      DestroyShown(m_gunScript);
      m_gunScript = Ref<GunBase>(gun);
      onlyGun = true;
    }
  }
  // Read after the swap, so rebuild, which captures it, mounts on the gun now shown. If gun and
  // sight both change, the old sight is first passed to the new gun, then destroyed and replaced
  // there.
  GunBase* gun = m_gunScript.Get();
  auto rebuild = [&]<class T>(Ref<T>& shownPart,
                              T* (WeaponDisplaySingle::*generate)(const WeaponItem&, GunBase*),
                              const WeaponItem& now, const WeaponItem& before) {
    // An unchanged id leaves both the part and onlyGun alone. A changed one clears onlyGun even
    // when the new part cannot be built.
    if (now.m_Id == before.m_Id) return;
    DestroyShown(shownPart);
    shownPart = Ref<T>((this->*generate)(now, gun));
    onlyGun = false;
  };
  if (cur.m_Bullet.m_Id != shown.m_Bullet.m_Id) {
    DestroyShown(m_bulleScript);
    m_bulleScript = Ref<BulletBase>(GenerateBullet(cur.m_Bullet));
    Place(m_bulleScript.Get(), *subBullet, glm::vec3(0), bullet_originEulerAngles);
    onlyGun = false;
  }
  rebuild(m_sightScript, &WeaponDisplaySingle::GenerateSight, cur.m_Sight, shown.m_Sight);
  rebuild(m_cheekpieceScript, &WeaponDisplaySingle::GenerateCheekpiece, cur.m_Supportplate,
          shown.m_Supportplate);
  rebuild(m_handleScript, &WeaponDisplaySingle::GenerateHandle, cur.m_Handle, shown.m_Handle);
  rebuild(m_muzzleScript, &WeaponDisplaySingle::GenerateMuzzle, cur.m_Muzzle, shown.m_Muzzle);
  // Parts built by the calls above have not been given the holder's layer yet.
  if (gun != nullptr) gun->GetNode().SetLayerRecursively(weaponParent->Layer());
  // A new gun alone restarts the motion; a new gun together with a new muzzle does not.
  if (onlyGun) UpdateResetTrail();
  m_UserWeaponItem.UpdateData(cur);
  return true;
}

void WeaponDisplaySingle::UpdateResetTrail() {
  Restart(*weaponParent, SportMode::Sport_Add_Rotate);
}

// Replaces the local rotation and leaves the position as it is. A loadout's gun takes precedence
// over its bullet, which is turned just when neither a gun nor a part is held.
void WeaponDisplaySingle::SetOriginEulerAngles(glm::vec3 originEulerAngles) {
  Component* target = m_gunScript    ? static_cast<Component*>(m_gunScript.Get())
                      : m_partScript ? static_cast<Component*>(m_partScript.Get())
                                     : static_cast<Component*>(m_bulleScript.Get());
  if (target != nullptr) target->GetNode().SetLocalEulerAngles(originEulerAngles);
}

void WeaponDisplaySingle::CloseWeaponDisplay() {
  DestroyChildren(*subBullet);
  // subBullet is itself a child of weaponParent, so it is detached before the holders are emptied;
  // otherwise the loop would destroy it and the next loadout would have nowhere to put its bullet.
  subBullet->SetParent(nullptr, false);
  for (Node* holder :
       {weaponParent.Get(), gunParent.Get(), bulletParent.Get(), accessoryParent.Get()})
    DestroyChildren(*holder);
  subBullet->SetParent(weaponParent.Get(), false);
  for (Ref<Node>* holder : {&weaponParent, &gunParent, &bulletParent, &accessoryParent})
    (*holder)->SetActive(false);
  // The nodes behind these references were destroyed with the holders' children, so the references
  // are emptied too.
  m_gunScript = Ref<GunBase>();
  m_bulleScript = Ref<BulletBase>();
  m_partScript = Ref<PartBase>();
  m_sightScript = Ref<Sight>();
  m_cheekpieceScript = Ref<Cheekpiece>();
  m_handleScript = Ref<Handle>();
  m_muzzleScript = Ref<Muzzle>();
  camWeapon->SetEnabled(false);
  // Set last, once the stage is empty and its camera is off, since this flag offers it to the
  // pool.
  m_IsValid = true;
}

}  // namespace brisvane
