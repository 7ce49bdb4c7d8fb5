/*
 * Assembles a rifle from its config row, fitted parts and bullet, and derives the aiming and
 * ballistic numbers from them. Creation prepares the smoke and muzzle nodes, SetID stores the row
 * that the level lookups read, and each part setter mounts its part and then calls the matching
 * Update method, which recomputes only the numbers that part affects. SetBullet supplies the case
 * that OnShoot later throws out. Before a row or part is set, the getters fall back to defaults.
 */
#include "game/battle_view/shooter/gun_base.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/flight/bullet_shell_flip.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/battle_view/shooter/part_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/model/managers/arsenal_data.h"

namespace brisvane {

namespace {

void Zero(Node& node) {
  node.SetLocalPosition(glm::vec3(0));
  node.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void SetMaterialOn(Node* node, const MaterialPtr& material) {
  if (node == nullptr || !material) return;
  if (Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>())
    renderer->SetMaterial(material);
}

}  // namespace

void GunBase::Describe(Class<GunBase>& c) {
  c.Field("gunName", &GunBase::gunName)
      .Field("m_fFovBeforeAim", &GunBase::m_fFovBeforeAim)
      .Field("bolt", &GunBase::bolt)
      .Field("magzine", &GunBase::magzine)
      .Field("qiangtuo", &GunBase::qiangtuo)
      .Field("tSightPosition", &GunBase::tSightPosition)
      .Field("tCheekpiecePosition", &GunBase::tCheekpiecePosition)
      .Field("tHandlePosition", &GunBase::tHandlePosition)
      .Field("tMuzzlePosition", &GunBase::tMuzzlePosition)
      .Field("bulletShellLocalPos", &GunBase::bulletShellLocalPos);
}

// Falls back to the gun's own node when the model has no "Sight" child, so callers always have a
// parent to attach to.
Node* GunBase::GunSight() const { return gunSight ? gunSight.Get() : &GetNode(); }

void GunBase::OnCreated() {
  gunSight = GetNode().Find("Sight");
  Node* under = GunSight();
  bulletSmoke = AssetsFileDataMgr::LoadPfb("SmokeEffect");
  if (bulletSmoke) {
    bulletSmoke->SetParent(under, false);
    Zero(*bulletSmoke);
    bulletSmoke->SetLocalScale(glm::vec3(1));
    bulletSmoke->SetActive(false);
  } else {
    Log::Error("SmokeEffect is null !!!");
  }
  muzzle = GetNode().GetScene()->CreateNode("muzzle");
  muzzle->SetParent(under, false);
  Zero(*muzzle);
  muzzle->SetLocalScale(glm::vec3(1));
  muzzle->SetActive(false);
}

void GunBase::SetID(int32_t id) {
  SetID(RowOrStarting(GameData::Instance().ConfigFileMgr().GunCfg(), id,
                      Mgr::ArsenalData::m_InitialGunId));
}

void GunBase::SetID(const CfgRow<GunCfgItem>& row) {
  // An empty row changes nothing, so the gun keeps the row and materials it had.
  if (!row) return;
  m_gunInfo = row;
  GetNode().SetName(gunName);
  DressMaterials(magzine.Get(), {bolt.Get()});
}

// Material order is body, magazine, bolts, qiangtuo. A short list repeats its last entry: with two
// materials, the bolts and qiangtuo take the second. A material that failed to load keeps its slot
// as null, so later ones do not shift, and SetMaterialOn skips it. m_gunInfo must already be set.
void GunBase::DressMaterials(Node* mag, std::initializer_list<Node*> bolts) {
  std::vector<MaterialPtr> materials;
  for (int32_t id : m_gunInfo->MatIdList) materials.push_back(MaterialById(id));
  if (materials.empty()) return;
  auto at = [&](size_t i) { return materials[std::min(i, materials.size() - 1)]; };
  SetMaterialOn(&GetNode(), at(0));
  SetMaterialOn(mag, at(1));
  for (Node* b : bolts) SetMaterialOn(b, at(2));
  SetMaterialOn(qiangtuo.Get(), at(3));
}

Sight* GunBase::MSight() const { return sight.Get(); }

void GunBase::SetLv(int32_t lv) { m_Lv = std::max(lv, 0); }

float GunBase::ValidShootDis() const {
  if (!m_gunInfo) return 0;
  return AtLevel(m_gunInfo->OffsetStartList, m_Lv, 0.0f, "GunCfg OffsetStartList");
}

float GunBase::OverShootDisOff() const {
  if (!m_gunInfo) return 0;
  return AtLevel(m_gunInfo->OffsetDegreeList, m_Lv, 0.0f, "GunCfg OffsetDegreeList");
}

float GunBase::Power() const {
  if (!m_gunInfo) return m_fPartsPower;
  return AtLevel(m_gunInfo->PowerList, m_Lv, 0.0f, "GunCfg PowerList") + m_fPartsPower;
}

int32_t GunBase::Magazine() const {
  return m_gunInfo ? AtLevel(m_gunInfo->MagazineList, m_Lv, 1, "GunCfg MagazineList") : 1;
}

// Twice the arctangent, turned into degrees, so a higher zoom narrows the view: zoom 0 gives about
// 4.58 degrees and zoom 10 about 1.58.
float GunBase::FovAfterAimOfZoom(int32_t zoom) {
  return static_cast<float>(std::atan(0.2 / (0.95 * zoom + 5)) * 360 / std::numbers::pi);
}

float GunBase::FovFactor() const { return Var::GetFovFactor(m_fFovAfterAim); }

void GunBase::SetBullet(BulletBase* bullet, float antiWind) {
  if (bullet == nullptr) return;
  bullet->SetInitBullet();
  bulletShell = bullet->bulletShell;
  if (bulletShell) {
    bulletShell->SetParent(GunSight(), false);
    bulletShell->SetLocalPosition(bulletShellLocalPos);
    bulletStartPos = bulletShell->LocalPosition();
    bulletStartRotation = bulletShell->Rotation();
    bulletShellFlipScript = bulletShell->GetComponent<BulletShellFlip>();
    // Hidden until DisplayBulletShell throws it out.
    bulletShell->SetActive(false);
  }
  // Arrives as a percentage and is kept as a fraction: 30 becomes 0.3.
  m_fAntiWind = antiWind / 100;
}

// The part snaps to its mounting point; zeroing the first child as well removes any offset stored
// inside the part's own model.
void GunBase::Mount(Node& part, Node* point) {
  part.SetParent(point != nullptr ? point : &GetNode(), false);
  Zero(part);
  if (part.ChildCount() > 0) Zero(*part.Child(0));
}

void GunBase::SetSight(Sight* sightScript) {
  if (sightScript == nullptr) {
    Log::Error("sightScript is null");
    return;
  }
  Mount(sightScript->GetNode(), tSightPosition.Get());
  sight = sightScript;
  UpdateSight(sightScript);
}

void GunBase::UpdateSight(Sight* sightScript) {
  // SetSight and later zoom changes both pass through here, so m_fFovAfterAim follows the scope.
  if (sightScript != nullptr) m_fFovAfterAim = FovAfterAimOfZoom(sightScript->Zoom());
}

void GunBase::SetCheekpiece(Cheekpiece* cheekpiece) {
  if (cheekpiece == nullptr) return;
  Mount(cheekpiece->GetNode(), tCheekpiecePosition.Get());
  UpdateCheekpiece(cheekpiece);
}

void GunBase::UpdateCheekpiece(Cheekpiece* cheekpiece) {
  // A stability of 50 gives 0.55 and 100 gives 0.1, so the factor stays above zero over that
  // range.
  if (cheekpiece != nullptr) m_fPartsMoveStability = 1 - 0.9f * cheekpiece->MoveStability() / 100;
}

void GunBase::SetHandle(Handle* handle) {
  if (handle == nullptr) return;
  Mount(handle->GetNode(), tHandlePosition.Get());
  UpdateHandle(handle);
}

void GunBase::UpdateHandle(Handle* handle) {
  if (handle == nullptr) return;
  int32_t h = handle->HoldStability();
  // The three steps always add up to 20000 ms; stability only moves time into the first. With h at
  // 20 they are 7000, 9000 and 4000.
  _iStep1MoveTime = 5000 + 100 * h;
  _iStep2MoveTime = 10000 - 50 * h;
  _iStep3MoveTime = 5000 - 50 * h;
}

void GunBase::SetMuzzle(Muzzle* muzzleScript) {
  if (muzzleScript == nullptr) return;
  Mount(muzzleScript->GetNode(), tMuzzlePosition.Get());
  // Must follow Mount, which moves this point. World positions are copied because the muzzle and
  // smoke nodes hang under the sight node, not under the part.
  if (Node* point = muzzleScript->MuzzlePosition()) {
    if (muzzle) muzzle->SetPosition(point->Position());
    if (bulletSmoke) bulletSmoke->SetPosition(point->Position());
  }
  UpdateMuzzle(muzzleScript);
}

void GunBase::UpdateMuzzle(Muzzle* muzzleScript) {
  if (muzzleScript != nullptr) m_fPartsPower = static_cast<float>(muzzleScript->Power());
}

// With the default steps the buff is 1 below 5000 ms, 1.25 from 5000 and 2 from 15000. The
// cheekpiece's factor scales it: 1.25 with 0.55 gives 0.6875.
float GunBase::MoveBuffByDurationTime(int32_t t) const {
  float buff = t < _iStep1MoveTime ? 1 : t < _iStep1MoveTime + _iStep2MoveTime ? 1.25f : 2;
  return buff * m_fPartsMoveStability;
}

void GunBase::SetSightFovToAim(float dis) {
  // The larger angle wins, so the view never gets narrower than the scope's full zoom: a standard
  // of 3 with a scope limit of 4.58 gives 4.58.
  m_fValidFov = std::max(Var::GetStandardFovByDis(dis), m_fFovAfterAim);
  if (sight) sight->SetFov(m_fValidFov);
}

void GunBase::SetSightFovToStand() {
  // Stops 40 percent of the way from full zoom to the view before aiming: limits of 4 and 8 give
  // 5.6.
  if (sight) sight->SetFov(m_fFovAfterAim + (m_fFovBeforeAim - m_fFovAfterAim) * 0.4f);
}

float GunBase::SightFov() const {
  if (!sight) {
    Log::Error("MSight is null");
    return 0;
  }
  return sight->CurFov();
}

glm::vec3 GunBase::SightCenter() const {
  return sight ? sight->SightCenter() : GunSight()->Position();
}

Node* GunBase::SightCamera() const { return sight ? sight->SightCamera() : nullptr; }

Node* GunBase::MainCameraPosition() const {
  if (!sight) {
    Log::Error("sight is null !!!");
    return nullptr;
  }
  return sight->MainCameraPosition();
}

void GunBase::OnShoot(float speed, bool muzzleFlag) {
  (void)muzzleFlag;
  DisplayBulletShell(speed);
}

void GunBase::DisplayBulletShell(float speed) {
  // Without a bullet's case, or a flip script on it, a shot shows no ejection.
  if (!bulletShell || !bulletShellFlipScript) return;
  bulletShell->SetActive(true);
  glm::vec3 p = bulletShell->Position();
  // Shells fly to the right of the aim controller's node, which is the main camera's.
  Node* view = nullptr;
  if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->MainCamCtl() != nullptr)
    view = &root->MainCamCtl()->GetNode();
  else if (Camera* camera = Camera::Main())
    view = &camera->GetNode();
  glm::vec3 right = view != nullptr ? view->Right() : GetNode().Right();
  Random& random = Random::Game();
  // The end lies 0.2 to at most 0.45 to the right and 0.3 lower, varied at random so that cases do
  // not all land alike.
  glm::vec3 end = p + right * (0.2f + 0.05f * random.Range(0, 5)) + glm::vec3(0, -0.3f, 0);
  glm::vec3 mid = (p + end) / 2.0f;
  mid.y = p.y + 0.2f + 0.05f * random.Range(0, 5);
  bulletShellFlipScript->StartFlip(bulletStartPos, mid, end, speed);
}

void GunBase::SetBulletSmokeActive(bool active) {
  if (bulletSmoke) bulletSmoke->SetActive(active);
}

void GunBase::SetDestory() {
  // The bolt and magazine may hang under other nodes by now; bringing them back makes them go with
  // the gun.
  for (const Ref<Node>& piece : {bolt, magzine})
    if (piece) piece->SetParent(&GetNode());
  Destroy(&GetNode());
}

void GunBase::SetRecusivelyLayer(int32_t layer) {
  Node* parent = GetNode().Parent();
  // Starts two levels above the gun's node and does nothing when the gun is not mounted that deep.
  if (parent != nullptr && parent->Parent() != nullptr) RecursivelyLayer(parent->Parent(), layer);
}

void GunBase::RecursivelyLayer(Node* node, int32_t layer) {
  node->SetLayer(layer);
  for (const auto& child : node->Children()) RecursivelyLayer(child.get(), layer);
}

}  // namespace brisvane
