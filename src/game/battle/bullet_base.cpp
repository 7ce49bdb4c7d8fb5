#include "game/battle/bullet_base.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/carrier_parts.h"
#include "game/battle/pose_util.h"
#include "game/battle/target_base.h"
#include "game/battle/targets_mgr.h"
#include "game/battle_view/bullet_cam_ctl.h"
#include "game/battle_view/time_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/scene_name_util.h"
#include "game/single/ui_single_game.h"

namespace brisvane {

void BulletBase::Describe(Class<BulletBase>& c) {
  c.Field("bulletSlug", &BulletBase::bulletSlug).Field("bulletShell", &BulletBase::bulletShell);
}

void BulletBase::OnCreated() {
  // Outside the menus the slug is seen from close by.
  if (bulletSlug && !SceneNameUtil::IsMianUI()) bulletSlug->SetLocalScale(glm::vec3(0.3f));
}

void BulletBase::SetID(int id) {
  const BulletCfg* table = GameData::Instance().ConfigFileMgr().BulletCfg();
  SetID(table != nullptr ? (*table)[id].Get() : nullptr);
}

void BulletBase::SetID(const BulletCfgItem* bulletInfo) {
  if (bulletInfo == nullptr) return;
  m_bulletInfo = std::make_shared<BulletCfgItem>(*bulletInfo);
  const MaterialCfg* materials = GameData::Instance().ConfigFileMgr().MaterialCfg();
  CfgRow<MaterialCfgItem> material =
      materials != nullptr ? (*materials)[bulletInfo->m_MatId] : CfgRow<MaterialCfgItem>();
  if (material) {
    MaterialPtr loaded = AssetsFileDataMgr::LoadMat(material->m_Name);
    for (const Ref<Node>& part : {bulletSlug, bulletShell}) {
      if (!part || !loaded) continue;
      if (Ref<MeshRenderer> renderer = part->GetComponentInChildren<MeshRenderer>(true))
        renderer->SetMaterial(loaded);
    }
  }
  // TODO(BulletSpecialTail): the slug's tail takes the wind effect of
  // ModelCfg[m_EffectWindyModelId] (SetEffectWindy) and the trail of ModelCfg[m_EffectModelId]
  // (SetInit).
  if (bulletSlug && bulletSlug->ChildCount() > 0) bulletSlug->Child(0)->SetActive(false);
  GetNode().SetPosition({0, -1000, 0});
}

void BulletBase::SetInitBullet() {
  bulletProperties.GetBulletInfo(BulletProperties::BulletType::Submachine);
  // TODO(BulletHole): the hole template "Pfb/BulletHole" is loaded here.
  // TODO(Tailing1): the tail hook of this bullet and its body's renderer, with duration 5.
  if (Node* pose = mTran()) {
    pose->SetLocalPosition(glm::vec3(0));
    pose->SetLocalEulerAngles(glm::vec3(0));
  }
  if (bulletSlug && bulletSlug->ChildCount() > 0) bulletSlug->Child(0)->SetActive(true);
}

void BulletBase::SetDestory() {
  if (bulletShell && mTran() != nullptr) bulletShell->SetParent(mTran());
  if (Ref<BulletCamCtl> cam = GetComponentInChildren<BulletCamCtl>(true)) {
    cam->GetNode().SetParent(nullptr);  // the camera outlives the bullet it followed
  }
  Destroy(&GetNode());
}

int BulletBase::GetBulletId() const { return m_bulletInfo ? m_bulletInfo->m_Id : -1; }

std::vector<glm::vec3> BulletBase::GetHitPoint(glm::vec3 startPos, glm::vec3 dir, float windValue,
                                               glm::vec3 windDir, float antiWind,
                                               std::span<const float> zPlane, float validShootDis,
                                               float overShootDisOff) {
  offRing = zPlane.empty()
                ? 0
                : BulletProperties::GetOffRing(startPos, dir, windValue, windDir, antiWind,
                                               zPlane[0], validShootDis, overShootDisOff);
  return BulletProperties::GetHitPos(startPos, dir, windValue, windDir, antiWind, zPlane,
                                     validShootDis, overShootDisOff);
}

Node* BulletBase::mTran() {
  if (!tran && GetNode().ChildCount() > 0) tran = GetNode().Child(0);
  return tran.Get();
}

void BulletBase::StarMove(Node* trsMuzzle, glm::vec3 end, Node* holeContainer, int hitLayer,
                          float power, bool isSetBulletStartPos, bool canHit,
                          EuFollowType followType, int hitRingIndex, Node* trsHit, bool isPlayer) {
  // TODO(BulletSpecialTail): ResetData(this, followType) sets the trail for the follow kind.
  (void)followType;
  m_iHitRingIndex = hitRingIndex;
  m_trsHitObj = trsHit;
  m_bPlayer = isPlayer;
  if (isSetBulletStartPos) {
    glm::vec3 muzzle = trsMuzzle != nullptr ? trsMuzzle->Position() : GetNode().Position();
    GetNode().SetPosition(muzzle);
    if (!m_startMov && mTran() != nullptr) mTran()->SetActive(true);
    m_startMov = true;
    if (canHit && holeContainer != nullptr) {
      hitTarget = holeContainer;
      hitTargetScript = holeContainer->Parent() != nullptr
                            ? holeContainer->Parent()->GetComponent<TargetBase>()
                            : Ref<TargetBase>();
    }
    // TODO(TailingBase): StartTailing() at each launch.
    // A miss flies at full power whatever the gun's.
    CalBulletMoveFactor(muzzle, end, canHit ? power : 100);
    m_iCurShowHoleIndex = (m_iCurShowHoleIndex + 1) % 5;
  }
  HitPos = _vtEndPos = end;
  HitThingLayer = hitLayer;
  IsBulletHitTarget = m_CanHitTarget = canHit;
  _vtDisplayEndPos = end + BulletProperties::Normalized(end - _vtStartPos) * 0.05f;
}

float BulletBase::CalSpeedFactor(float dis, float power) {
  float length = std::min(dis, 110.0f) - 5;
  return power * (length * -0.25f / 105 + 0.3f) + (1 - power) * (length * -0.125f / 105 + 0.15f);
}

void BulletBase::CalBulletMoveFactor(glm::vec3 camStartPos, glm::vec3 hitPos, float power) {
  float p = std::clamp(power / 100, 0.0f, 1.0f);
  _vtStartPos = camStartPos;
  _vtEndPos = hitPos;
  glm::vec3 v = hitPos - camStartPos;
  m_fSpeedFactor = CalSpeedFactor(BulletProperties::Length(v), p);
  TurnUpTo(GetNode(), v);
  t = 0;
  m_fBulletMoveTotalTime = 1 / (m_fSpeedFactor * 10);
}

glm::vec3 BulletBase::GetBulletPos(float percent) {
  // TODO(OppoPlayerCtl): the opponent's bullet takes _vtEndPos anew from GetHitPos() past 0.95.
  float w = std::clamp(percent, 0.0f, 1.0f);
  return _vtStartPos + (_vtEndPos - _vtStartPos) * w;
}

void BulletBase::OnFrame() {
  if (!m_startMov) return;
  t += (Time::DeltaTime() * 10) * m_fSpeedFactor;
  GetNode().SetPosition(GetBulletPos(t));
  if (t > 1) {
    m_startMov = false;
    if (mTran() != nullptr) mTran()->SetActive(false);
    BulletMoveEndEvent(m_trsHitObj.Get(), m_iHitRingIndex);
    t = 1;
  }
  BulletUpdate();
}

void BulletBase::BulletUpdate() {
  // TODO(Tailing1): UpdateTail() after every flight frame.
}

// On a stage's last round the carrier made last shatters, and its target with it.
void BulletBase::BoomEffect() {
  UISingleGame* hud = UISingleGame::Instance();
  if (hud == nullptr || hud->curRound != hud->maxRound) return;
  Ref<TargetsMgr> targets = Scenes::FindObjectOfType<TargetsMgr>();
  Node* carrier = targets ? targets->CarrierObj() : nullptr;
  if (carrier == nullptr) return;
  if (Ref<CarrierCracked> cracked = carrier->GetComponent<CarrierCracked>()) cracked->DoCracked();
}

void BulletBase::BulletMoveEndEvent(Node* trsHit, int hitRingIndex) {
  if (trsHit != nullptr) {
    switch (trsHit->Layer()) {
      case SceneLayer::Target:
        // TODO(BulletHole): ShowBulletHole() leaves the hole and the target's hit effect.
        break;
      case SceneLayer::Ground:
      case SceneLayer::Metal:
      case SceneLayer::Woodiness:
        // TODO(BulletHitEffect): PlayHitEffect of the ground kind, metal or wood at the end point.
        break;
      default: break;
    }
    if (trsHit->CompareTag("Targetsss") || trsHit->CompareTag("TargetRound")) BoomEffect();
  }
  OnBulletMoveEndDelegate.Fire(trsHit, hitRingIndex);
}

void BulletBase::CameraLookTargetEvent() {
  OnCameraLookTargetDelegate.Fire();
  TimeMgr::Instance().ResetTimeScale();
}

void BulletBase::SetShaderTimeScale(float ts) {
  // TODO(SetShaderTime): the slug body's trail shader takes ts as its time scale.
  (void)ts;
}

void BulletBase::SetBulletTailLine(bool active) {
  // TODO(BulletSpecialTail): SetTail(active) shows or hides the trail.
  (void)active;
}

void BulletBase::RegisterHitEvent(Object* owner, std::function<void()> look,
                                  std::function<void(Node* trsHit, int hitRingIndex)> end) {
  OnCameraLookTargetDelegate.Clear();
  OnBulletMoveEndDelegate.Clear();
  if (look) OnCameraLookTargetDelegate.Add(owner, std::move(look));
  if (end) OnBulletMoveEndDelegate.Add(owner, std::move(end));
}

}  // namespace brisvane
