/*
 * Builds a target's ring faces from table rows, has them measured for scoring, flashes a struck
 * ring and breaks targets into pieces. SetID drives the build: it stores the ids, GenerateRound
 * makes the faces through BuildFaces, and InitCurTarget hands them to TargetProperties, so the
 * faces must exist before that last step. Scoring then only forwards to those measurements. A
 * flash is begun by FlashingRingNumber and advanced by OnFrame; the two share a pair of slots,
 * kept as parallel arrays.
 */
#include "game/battle/targets/target_base.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/assets/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {

void TargetBase::Describe(Class<TargetBase>& c) {
  c.Field("Target_Material", &TargetBase::Target_Material)
      .Field("centerPosList", &TargetBase::centerPosList)
      .Field("centerEulerList", &TargetBase::centerEulerList)
      .Field("centerParent", &TargetBase::centerParent)
      .Field("playerBulletHole", &TargetBase::playerBulletHole)
      .Field("oppoPlayerBulletHole", &TargetBase::oppoPlayerBulletHole)
      .Field("m_TAnchor_RedX", &TargetBase::m_TAnchor_RedX);
}

void TargetBase::SetID(int id) {
  const brisvane::TargetCfg* table = GameData::Instance().ConfigFileMgr().TargetCfg();
  // Without a table the row is null, and the other overload ignores a null row.
  SetID(table != nullptr ? (*table)[id].Get() : nullptr);
}

void TargetBase::SetID(const TargetCfgItem* targetInfo) {
  if (targetInfo == nullptr) return;
  roundObjList.clear();
  roundIDList = targetInfo->RoundId.value_or(std::vector<int32_t>{});
  GenerateRound();
  // A new object drops the measurements of the previous faces.
  m_CurProperties = std::make_unique<TargetProperties>(&GetNode());
  InitCurTarget();
}

void TargetBase::GenerateRound() {
  // All faces share one parent: centerParent, or the target itself when that is unset.
  BuildFaces([this](size_t) { return centerParent ? centerParent.Get() : &GetNode(); });
}

void RoundTargets::GenerateRound() {
  BuildFaces([this](size_t i) {
    return i < centerRound.size() && centerRound[i] ? centerRound[i].Get() : &GetNode();
  });
}

void TargetBase::BuildFaces(const std::function<Node*(size_t)>& parentOf) {
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  const brisvane::RoundCfg* rounds = tables.RoundCfg();
  for (size_t i = 0; i < roundIDList.size(); ++i) {
    int id = roundIDList[i];
    CfgRow<RoundCfgItem> row = rounds != nullptr ? rounds->Dict().Find(id) : CfgRow<RoundCfgItem>();
    if (!row) {
      Log::Error("RoundCfg Dict no contain key {}", id);
      // The loop index still counts a skipped id. With three ids and the second missing, the third
      // face still takes pose entry 2, though it is only the second in roundObjList.
      continue;
    }
    Ref<Node> face = AssetsFileDataMgr::LoadPfb("Round_" + row->m_Name);
    if (!face) continue;
    face->SetName(row->m_Name);
    face->SetParent(parentOf(i));
    // Either pose list may be shorter than the id list; faces past its end are not placed or
    // turned here.
    if (i < centerPosList.size()) face->SetLocalPosition(centerPosList[i]);
    if (i < centerEulerList.size()) face->SetLocalEulerAngles(centerEulerList[i]);
    roundObjList.push_back(face);
    const brisvane::MaterialCfg* materials = tables.MaterialCfg();
    CfgRow<MaterialCfgItem> material =
        materials != nullptr ? (*materials)[row->m_MatId] : CfgRow<MaterialCfgItem>();
    Ref<MeshRenderer> renderer = face->GetComponent<MeshRenderer>();
    // A face without a material row or a renderer is still kept and can still score.
    if (material && renderer) {
      if (auto loaded = AssetsFileDataMgr::LoadMat(material->m_Name)) renderer->SetMaterial(loaded);
    }
  }
}

std::vector<TargetProperties::TargetInfo> TargetBase::GenerateTargetInfoList() const {
  std::vector<TargetProperties::TargetInfo> list;
  const brisvane::RoundCfg* rounds = GameData::Instance().ConfigFileMgr().RoundCfg();
  for (int id : roundIDList) {
    CfgRow<RoundCfgItem> row = rounds != nullptr ? rounds->Dict().Find(id) : CfgRow<RoundCfgItem>();
    // A missing row made no face, so it makes no entry either and the lists stay paired.
    if (!row) continue;
    // A row without ring numbers gives an empty list, and such a face never scores.
    list.emplace_back(row->RoundNumber.value_or(std::vector<int32_t>{}),
                      row->RoundIndex.value_or(std::vector<int32_t>{}));
  }
  return list;
}

void TargetBase::InitCurTarget() {
  // Covers a call that was not preceded by SetID.
  if (!m_CurProperties) m_CurProperties = std::make_unique<TargetProperties>(&GetNode());
  m_CurProperties->InitTargetCenterList(GenerateTargetInfoList(), roundObjList);
}

int TargetBase::CalculateRingVal(glm::vec3 hit, int& index, float& hitDis) {
  // An unmeasured target answers -1 for ring, index and distance alike.
  if (!m_CurProperties) {
    index = -1;
    hitDis = -1;
    return -1;
  }
  return m_CurProperties->CalculateRingNumber(hit, index, hitDis);
}

glm::vec3 TargetBase::GetNearestRound(glm::vec3 hitPos, float& nearestDis) const {
  glm::vec3 best(0);
  nearestDis = -1;
  bool found = false;
  for (const Ref<Node>& face : roundObjList) {
    if (!face) continue;
    glm::vec3 offset = face->Position() - hitPos;
    float distance = glm::length(offset);
    // The found flag is needed because nearestDis starts at -1, which no distance is below. On a
    // tie the earlier face wins: distances 3, 2, 2 pick the second.
    if (!found || distance < nearestDis) {
      best = offset;
      nearestDis = distance;
      found = true;
    }
  }
  return best;
}

void TargetBase::FlashingRingNumber(int ringIndex, const Node* trsHit) {
  // trsHit has to be the face's own node; any other node, or an unmeasured target, starts no
  // flash.
  MeshRenderer* renderer = m_CurProperties ? m_CurProperties->GetMeshRenderer(0, trsHit) : nullptr;
  if (renderer == nullptr) return;
  for (int slot = 0; slot < 2; ++slot) {
    // A ring already flashing on this face is left to finish, so repeated hits on it do not take
    // up both slots.
    if (canFlashing[slot] && flashIndex[slot] == ringIndex && flashMesh[slot].Get() == renderer)
      return;
  }
  // The first free slot is taken; when both are busy the request is dropped.
  for (int slot = 0; slot < 2; ++slot) {
    if (canFlashing[slot]) continue;
    canFlashing[slot] = true;
    flashIndex[slot] = ringIndex;
    flashMesh[slot] = renderer;
    // Each slot writes its own material parameter, so two rings can flash on one face. Ring 3 is
    // sent as 3.1.
    if (const MaterialPtr& material = renderer->GetMaterial())
      material->SetFloat(RingNumber[slot], static_cast<float>(ringIndex) + 0.1f);
    flashingTime[slot] = 0;
    t[slot] = 0;
    sign[slot] = 1;
    return;
  }
}

void TargetBase::OnFrame() {
  for (int slot = 0; slot < 2; ++slot) {
    if (!canFlashing[slot]) continue;
    // At 5 per second t needs about 0.2 s each way, so a pulse lasts about 0.4 s and the six of a
    // flash about 2.4 s.
    t[slot] += static_cast<float>(sign[slot] * static_cast<double>(Time::DeltaTime()) * 5);
    if (t[slot] > 1) {
      t[slot] = 1;
      sign[slot] = -1;
    } else if (t[slot] < 0) {
      t[slot] = 0;
      sign[slot] = 1;
      // Pulses are counted at the bottom of the swing, so a flash ends faded out, not at its peak.
      ++flashingTime[slot];
    }
    // The slot keeps its time even if the renderer or material is gone, so it still comes free.
    Material* material = flashMesh[slot] ? flashMesh[slot]->GetMaterial().get() : nullptr;
    if (material != nullptr) material->SetFloat(Range[slot], t[slot] * 0.8f);
    if (flashingTime[slot] >= FlashingTimes) {
      canFlashing[slot] = false;
      if (material != nullptr) material->SetFloat(Range[slot], 0);
    }
  }
}

// Shattering.

void TargetCracked::Describe(Class<TargetCracked>& c) {
  c.Field("TargetCraked", &TargetCracked::TargetCraked)
      .Field("ObjCenter", &TargetCracked::ObjCenter)
      .Field("ObjRemoveAble", &TargetCracked::ObjRemoveAble);
}

void TargetCracked::OnStarted() {
  // Set again on start, replacing anything assigned to force and radius before then.
  force = 100;
  radius = 1;
  PlayerBulletHole = GetNode().Find("PlayerBulletHole");
}

void TargetCracked::DoCracked() {
  // The whole target's looks and colliders are removed first, and this happens even when there is
  // no node of pieces to show.
  RemoveLooksAndColliders(ObjRemoveAble);
  if (PlayerBulletHole) PlayerBulletHole->SetActive(false);
  if (!TargetCraked) return;
  TargetCraked->SetActive(true);
  // The push starts from the target's own position, so the pieces fly outward from it.
  PushChildrenAway(*TargetCraked, force, GetNode().Position(), radius);
}

void RemoveLooksAndColliders(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    if (Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>()) Destroy(renderer.Get());
    // Every collider goes, not just a mesh's: an unseen box would stop the falling pieces.
    for (const Ref<Collider>& collider : node->GetComponents<Collider>()) Destroy(collider.Get());
  }
}

void PushChildrenAway(Node& parent, float force, glm::vec3 from, float radius) {
  for (const auto& child : parent.Children()) {
    if (Ref<Rigidbody> body = child->GetComponent<Rigidbody>())
      body->AddExplosionForce(force, from, radius);
  }
}

}  // namespace brisvane
