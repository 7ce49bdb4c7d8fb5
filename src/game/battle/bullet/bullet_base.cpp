/*
 * Drives a bullet from launch to impact. SetID dresses the model and hides its body, SetInitBullet
 * shows it and builds the tail, and StarMove stores the shot and starts the flight. From then on
 * OnFrame raises the progress t from 0 to 1, places the node through GetBulletPos, and at the end
 * calls BulletMoveEndEvent, which picks the impact effect by layer and then tells the listeners.
 * GetHitPoint stands apart from the flight: it only computes points, and the caller passes the
 * chosen end to StarMove.
 */
#include "game/battle/bullet/bullet_base.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/bullet/bullet_hit_effect.h"
#include "game/battle/bullet/bullet_hole.h"
#include "game/battle/bullet/bullet_special_tail.h"
#include "game/battle/bullet/tailing.h"
#include "game/battle/carriers/carrier_parts.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/pose_util.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/flight/time_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/services/vibration.h"
#include "game/single/ui_single_game.h"
#include "game/ui/set_shader_time.h"

namespace brisvane {

namespace {
// The battle scenes are named as their kinds.
SceneNameUtil::SceneType BattleSceneType() {
  // A scene name that matches no SceneType yields the zero value of the enum instead of failing,
  // and GetSceneGround then handles it like any other value.
  return TryParseEnum<SceneNameUtil::SceneType>(Scenes::CurrentName())
      .value_or(SceneNameUtil::SceneType{});
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// BulletHitEffect and TailingBase, and the unique_ptr members need the complete types to destroy
// them.
BulletBase::BulletBase() = default;
BulletBase::~BulletBase() = default;

// Only the two model parts are bound by name. The remaining state starts from the defaults in the
// header and is filled by SetID, SetInitBullet and StarMove.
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
  // The bullet keeps its own copy of the row, so GetBulletId does not depend on the table
  // afterwards.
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
  if (bulletSlug) {
    if (Ref<Node> holder = bulletSlug->Find("BulletSpecialTail"))
      _oBulletSpecialTail = holder->GetComponent<BulletSpecialTail>();
  }
  if (_oBulletSpecialTail) {
    const ModelCfg* models = GameData::Instance().ConfigFileMgr().ModelCfg();
    // A missing table or row gives an empty reference, so the tail is handed null for that effect.
    auto load = [models](int32_t id) {
      CfgRow<ModelCfgItem> model = models != nullptr ? (*models)[id] : CfgRow<ModelCfgItem>();
      return model ? AssetsFileDataMgr::LoadPfb(model->m_Name) : Ref<Node>();
    };
    _oBulletSpecialTail->SetEffectWindy(load(bulletInfo->m_EffectWindyModelId).Get());
    _oBulletSpecialTail->SetInit(load(bulletInfo->m_EffectModelId).Get(), nullptr);
  }
  // The slug and its trails are drawn by the bullet-time camera alone.
  SceneLayer::SetLayerRecursively(bulletSlug.Get(), SceneLayer::Bullet);
  // The body stays hidden, and the node parked far below the scene, until SetInitBullet shows the
  // one and a launch moves the other to the muzzle.
  if (bulletSlug && bulletSlug->ChildCount() > 0) bulletSlug->Child(0)->SetActive(false);
  GetNode().SetPosition({0, -1000, 0});
}

void BulletBase::SetInitBullet() {
  bulletProperties.GetBulletInfo(BulletProperties::BulletType::Submachine);
  // The hole template is copied into each slot as it is first used (ShowBulletHole).
  Node* body = bulletSlug && bulletSlug->ChildCount() > 0 ? bulletSlug->Child(0) : nullptr;
  shaderTimeScaleCtl = body != nullptr ? body->GetComponent<SetShaderTime>() : Ref<SetShaderTime>();
  // The tail refers back to this bullet, and the bullet owns the tail through tailing, so the tail
  // does not outlast what it points at.
  auto tail = std::make_unique<Tailing1>();
  tail->bulletBaseScript = this;
  tail->curMat = body != nullptr ? body->GetComponent<MeshRenderer>() : Ref<MeshRenderer>();
  tail->duration = 5;
  tailing = std::move(tail);
  // The pose is zeroed so that it coincides with the bullet's node, which is the one that the
  // flight moves and turns.
  if (Node* pose = mTran()) {
    pose->SetLocalPosition(glm::vec3(0));
    pose->SetLocalEulerAngles(glm::vec3(0));
  }
  if (bulletSlug && bulletSlug->ChildCount() > 0) bulletSlug->Child(0)->SetActive(true);
}

// Both reparentings must come before Destroy, which takes the node's children with it: the shell
// is moved in to go along, the camera is moved out to stay.
void BulletBase::SetDestory() {
  if (bulletShell && mTran() != nullptr) bulletShell->SetParent(mTran());
  if (Ref<BulletCamCtl> cam = GetComponentInChildren<BulletCamCtl>(true)) {
    cam->GetNode().SetParent(nullptr);  // the camera outlives the bullet it followed
  }
  Destroy(&GetNode());
}

// Gives -1 until a SetID call has found a row.
int BulletBase::GetBulletId() const { return m_bulletInfo ? m_bulletInfo->m_Id : -1; }

std::vector<glm::vec3> BulletBase::GetHitPoint(glm::vec3 startPos, glm::vec3 dir, float windValue,
                                               glm::vec3 windDir, float antiWind,
                                               std::span<const float> zPlane, float validShootDis,
                                               float overShootDisOff) {
  // An empty plane list resets the kept deviation to 0, so OffRing() does not report the previous
  // shot, and it also guards the access to zPlane[0].
  offRing = zPlane.empty()
                ? 0
                : BulletProperties::GetOffRing(startPos, dir, windValue, windDir, antiWind,
                                               zPlane[0], validShootDis, overShootDisOff);
  return BulletProperties::GetHitPos(startPos, dir, windValue, windDir, antiWind, zPlane,
                                     validShootDis, overShootDisOff);
}

// Looks up the first child on demand and keeps it, so later changes in child order do not switch
// the pose. Null while the node has no child.
Node* BulletBase::mTran() {
  if (!tran && GetNode().ChildCount() > 0) tran = GetNode().Child(0);
  return tran.Get();
}

// With isSetBulletStartPos true this begins a new flight: start, speed, progress and hole slot are
// all set anew. With false only the end point and the hit data change, so a bullet in the air
// keeps its start, speed and t and continues on the line to the new end.
void BulletBase::StarMove(Node* trsMuzzle, glm::vec3 end, Node* holeContainer, int hitLayer,
                          float power, bool isSetBulletStartPos, bool canHit,
                          EuFollowType followType, int hitRingIndex, Node* trsHit, bool isPlayer) {
  if (_oBulletSpecialTail) _oBulletSpecialTail->ResetData(this, followType);
  m_iHitRingIndex = hitRingIndex;
  m_trsHitObj = trsHit;
  m_bPlayer = isPlayer;
  if (isSetBulletStartPos) {
    glm::vec3 muzzle = trsMuzzle != nullptr ? trsMuzzle->Position() : GetNode().Position();
    GetNode().SetPosition(muzzle);
    if (!m_startMov && mTran() != nullptr) mTran()->SetActive(true);
    m_startMov = true;
    // The container is where holes are parented, while the TargetBase that knows the face's
    // material is looked up one level above it.
    if (canHit && holeContainer != nullptr) {
      hitTarget = holeContainer;
      hitTargetScript = holeContainer->Parent() != nullptr
                            ? holeContainer->Parent()->GetComponent<TargetBase>()
                            : Ref<TargetBase>();
    }
    if (tailing) tailing->StartTailing();
    // A miss flies at full power whatever the gun's.
    CalBulletMoveFactor(muzzle, end, canHit ? power : 100);
    // The slot moves on with each launch, hit or miss. The first launch takes slot 1, the fourth
    // slot 4, the fifth slot 0, and the sixth returns to slot 1 and reuses its hole object. The 5
    // must match the size of arrDisplayHole.
    m_iCurShowHoleIndex = (m_iCurShowHoleIndex + 1) % 5;
  }
  HitPos = _vtEndPos = end;
  HitThingLayer = hitLayer;
  IsBulletHitTarget = m_CanHitTarget = canHit;
  // Lies 0.05 past the end along the flight. It reads _vtStartPos, so it has to follow
  // CalBulletMoveFactor, which sets the start on a launch.
  _vtDisplayEndPos = end + BulletProperties::Normalized(end - _vtStartPos) * 0.05f;
}

// Blends two falling lines by power, so longer shots progress more slowly. At distance 5 the
// factor is 0.3 for full power and 0.15 for none; at 110 it is 0.05 and 0.025. The cap at 110
// matters: uncapped, both lines would reach zero at a distance of 131, and the bullet would stall
// or run backwards.
float BulletBase::CalSpeedFactor(float dis, float power) {
  float length = std::min(dis, 110.0f) - 5;
  return power * (length * -0.25f / 105 + 0.3f) + (1 - power) * (length * -0.125f / 105 + 0.15f);
}

void BulletBase::CalBulletMoveFactor(glm::vec3 camStartPos, glm::vec3 hitPos, float power) {
  // The power comes in as a percentage, while CalSpeedFactor takes a fraction.
  float p = std::clamp(power / 100, 0.0f, 1.0f);
  _vtStartPos = camStartPos;
  _vtEndPos = hitPos;
  glm::vec3 v = hitPos - camStartPos;
  m_fSpeedFactor = CalSpeedFactor(BulletProperties::Length(v), p);
  TurnUpTo(GetNode(), v);
  t = 0;
  // The inverse of the step in OnFrame, so it is the scaled time t needs to get from 0 to 1: a
  // factor of 0.3 gives about 0.33, a factor of 0.05 gives 2.
  m_fBulletMoveTotalTime = 1 / (m_fSpeedFactor * 10);
}

glm::vec3 BulletBase::GetBulletPos(float percent) {
  // The opponent's bullet follows its moving target in the last stretch of the flight.
  if (!m_bPlayer && percent > 0.95f) {
    // The new end is stored, not just used for this position, so the hole and the hit effects
    // later appear where the target has moved to. Without a manager or opponent control the old
    // end stays.
    GameMgr* root = GameMgr::Instance();
    if (OppoPlayerCtl* replay = root != nullptr ? root->OppoCtl() : nullptr)
      _vtEndPos = replay->GetHitPos();
  }
  // The last step of a flight usually carries t past 1; clamping puts the bullet exactly on the
  // end point.
  float w = std::clamp(percent, 0.0f, 1.0f);
  return _vtStartPos + (_vtEndPos - _vtStartPos) * w;
}

void BulletBase::OnFrame() {
  if (!m_startMov) return;
  t += (Time::DeltaTime() * 10) * m_fSpeedFactor;
  GetNode().SetPosition(GetBulletPos(t));
  if (t > 1) {
    // The flag is cleared and the pose hidden before the event fires, so listeners already find
    // IsBulletMoving() false.
    m_startMov = false;
    if (mTran() != nullptr) mTran()->SetActive(false);
    BulletMoveEndEvent(m_trsHitObj.Get(), m_iHitRingIndex);
    t = 1;
  }
  BulletUpdate();
}

void BulletBase::BulletUpdate() {
  if (tailing) tailing->UpdateTail();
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

BulletSpecialTail* BulletBase::SpecialTail() const { return _oBulletSpecialTail.Get(); }

BulletHitEffect& BulletBase::HitEffect() {
  if (!bulletHitEffect) bulletHitEffect = std::make_unique<BulletHitEffect>();
  return *bulletHitEffect;
}

void BulletBase::ShowBulletHole() {
  // A hit without a TargetBase counts as metal, both for the look of the hole and for the effect.
  TargetBase::TargetMaterial material =
      hitTargetScript ? hitTargetScript->Target_Material : TargetBase::TargetMaterial::Metal;
  glm::vec3 dir = BulletProperties::Normalized(_vtEndPos - _vtStartPos);
  Ref<Node>& slot = arrDisplayHole[m_iCurShowHoleIndex];
  if (!slot) slot = AssetsFileDataMgr::LoadPfb(kBulletHole);
  if (!slot) return;
  // Under the target's container, so that the hole moves with it.
  if (hitTarget) slot->SetParent(hitTarget.Get());
  if (Ref<BulletHole> hole = slot->GetComponent<BulletHole>()) hole->SetMaterial(material);
  // Each counted hit lifts the hole another 0.002 towards the shooter, so that overlapping holes
  // do not share a plane: with hitCount 3 it sits 0.014 in front of the end point. This class only
  // reads hitCount. The position is set after the parenting, so it is the final one.
  slot->SetPosition(_vtEndPos + dir * (hitCount * -0.002f - 0.008f));
  slot->LookAt(slot->Position() - dir);
  HitEffect().PlayHitEffect(material == TargetBase::TargetMaterial::Woodiness
                                ? BulletHitEffect::HitEffectType::Target_Woodiness
                                : BulletHitEffect::HitEffectType::Target_Metal,
                            slot->Position() - dir * 0.05f, -dir);
  if (m_bPlayer) VibratorCtrl::Instance().PlayVibrator(VibratorCtrl::VibratorMode::Degree_1, 0.2f);
}

// A null trsHit means nothing was struck: no effect is played, but the listeners are still told,
// so code waiting for the end of a flight also hears about misses.
void BulletBase::BulletMoveEndEvent(Node* trsHit, int hitRingIndex) {
  if (trsHit != nullptr) {
    switch (trsHit->Layer()) {
      case SceneLayer::Target: ShowBulletHole(); break;
      case SceneLayer::Ground:
        // Ground hits spray straight up whatever the angle of the shot, unlike the other surfaces,
        // which spray back along the flight.
        HitEffect().PlayHitEffect(BulletHitEffect::GetSceneGround(BattleSceneType()),
                                  _vtEndPos + glm::vec3(0, 0.05f, 0), glm::vec3(0, 1, 0));
        break;
      case SceneLayer::Metal:
      case SceneLayer::Woodiness: {
        glm::vec3 dir = BulletProperties::Normalized(_vtEndPos - _vtStartPos);
        HitEffect().PlayHitEffect(trsHit->Layer() == SceneLayer::Metal
                                      ? BulletHitEffect::HitEffectType::Metal
                                      : BulletHitEffect::HitEffectType::Woodiness,
                                  _vtEndPos - dir * 0.05f, -dir);
        break;
      }
      default: break;
    }
    // Runs after the hole has been placed and before the listeners are called.
    if (trsHit->CompareTag("Targetsss") || trsHit->CompareTag("TargetRound")) BoomEffect();
  }
  OnBulletMoveEndDelegate.Fire(trsHit, hitRingIndex);
}

// The time scale is reset last, so the reset also overrides a scale that a listener has set.
void BulletBase::CameraLookTargetEvent() {
  OnCameraLookTargetDelegate.Fire();
  TimeMgr::Instance().ResetTimeScale();
}

void BulletBase::SetShaderTimeScale(float ts) {
  if (shaderTimeScaleCtl) shaderTimeScaleCtl->SetTimeScale(ts);
}

void BulletBase::SetBulletTailLine(bool active) {
  if (_oBulletSpecialTail) _oBulletSpecialTail->SetTail(active);
}

// Both events are cleared first, so passing an empty function leaves that event with no listener.
void BulletBase::RegisterHitEvent(Object* owner, std::function<void()> look,
                                  std::function<void(Node* trsHit, int hitRingIndex)> end) {
  OnCameraLookTargetDelegate.Clear();
  OnBulletMoveEndDelegate.Clear();
  if (look) OnCameraLookTargetDelegate.Add(owner, std::move(look));
  if (end) OnBulletMoveEndDelegate.Add(owner, std::move(end));
}

}  // namespace brisvane
