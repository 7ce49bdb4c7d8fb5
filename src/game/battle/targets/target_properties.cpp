/*
 * Measures each target face into a centre and a sorted list of ring radii, then uses them to turn
 * a hit point into a ring. InitTargetCenterList must run before any scoring, as it fills the list
 * that CalculateRing searches. Hits and centres are compared in the target's own space with depth
 * dropped.
 */
#include "game/battle/targets/target_properties.h"

#include <algorithm>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/frame/base/net_helper.h"

namespace brisvane {

float TargetInfo::ringAverageRadius() const {
  // Avoids dividing by zero for a face without rings.
  if (radius.empty()) return 0;
  float sum = 0;
  for (float r : radius) sum += r;
  return sum / static_cast<float>(radius.size());
}

TargetProperties::TargetProperties(Node* targetGo) : tarGo(targetGo) {}

void TargetProperties::InitTargetCenterList(std::vector<TargetInfo> list,
                                            const std::vector<Ref<Node>>& faces) {
  m_TargetList.clear();
  centerMarkers_.clear();
  // Entry k describes face k, so both lists must be in the same order; extras in the longer one
  // are ignored.
  for (size_t k = 0; k < list.size() && k < faces.size(); ++k) {
    TargetInfo& info = list[k];
    Node* face = faces[k].Get();
    if (face == nullptr || face->ChildCount() == 0) {
      Log::Error("target face {} has no centre marker", face != nullptr ? face->Path() : "");
      continue;
    }
    // The first child marks the centre, and each of its children marks one ring boundary by its
    // distance from it.
    Node* centre = face->Child(0);
    info.meshRenderer = face->GetComponent<MeshRenderer>();
    info.radius.clear();
    for (const auto& marker : centre->Children())
      info.radius.push_back(glm::distance(centre->Position(), marker->Position()));
    // CalculateRing walks outward from the smallest radius, so the order of the markers must not
    // matter.
    std::sort(info.radius.begin(), info.radius.end());
    info.center = tarGo ? tarGo->InverseTransformPoint(centre->Position()) : centre->Position();
    info.center.z = 0;
    m_TargetList.push_back(std::move(info));
    centerMarkers_.emplace_back(centre);
  }
}

RingHit TargetProperties::CalculateRing(glm::vec3 point) const {
  RingHit best;
  glm::vec3 rounded = NetHelper::FormatVector3(point);
  glm::vec3 p = tarGo ? tarGo->InverseTransformPoint(rounded) : rounded;
  for (const TargetInfo& face : m_TargetList) {
    float d = NetHelper::FormatFloat(glm::distance(glm::vec3(p.x, p.y, 0), face.center));
    size_t i = 0;
    // A point exactly on a boundary belongs to the outer ring.
    while (i < face.radius.size() && d >= face.radius[i]) ++i;
    // With radii 0.1, 0.2 and 0.3, a distance of 0.2 stops at i = 2, the third number; 0.35 gives
    // i = 3, which scores nothing if there are three numbers. Among several faces the highest
    // number wins, and a tie keeps the earlier face.
    if (i < face.ringNumber.size() && face.ringNumber[i] > best.number) {
      best.number = face.ringNumber[i];
      best.distance = d;
      // A missing index gives -1 without losing the score.
      best.index = i < face.ringIndex.size() ? face.ringIndex[i] : -1;
    }
  }
  return best;
}

int TargetProperties::CalculateRingNumber(glm::vec3 point, int& indx, float& hitDis) const {
  RingHit hit = CalculateRing(point);
  indx = hit.index;
  hitDis = hit.distance;
  return hit.number;
}

// The ring number is ignored; the face is found by comparing nodes.
MeshRenderer* TargetProperties::GetMeshRenderer(int /*ringNum*/, const Node* trsHit) const {
  for (const TargetInfo& face : m_TargetList) {
    if (face.meshRenderer && &face.meshRenderer->GetNode() == trsHit)
      return face.meshRenderer.Get();
  }
  return nullptr;
}

glm::vec3 TargetProperties::GetCenterMidPos() {
  if (!_bCalPos) {
    glm::vec3 sum(0);
    int count = 0;
    for (const Ref<Node>& centre : centerMarkers_) {
      // A marker that is gone counts in neither the sum nor the divisor.
      if (!centre) continue;
      sum += centre->Position();
      ++count;
    }
    // A target without faces has its own position as the middle.
    vtCenterMidPos =
        count > 0 ? sum / static_cast<float>(count) : (tarGo ? tarGo->Position() : glm::vec3(0));
    _bCalPos = true;
  }
  Log::Warning("target centre {} {} {}", vtCenterMidPos.x, vtCenterMidPos.y, vtCenterMidPos.z);
  return vtCenterMidPos;
}

std::string TargetProperties::list_to_string(const std::vector<float>& list) {
  std::string text;
  for (float value : list) text += "  " + FloatText(value);
  return text;
}

}  // namespace brisvane
