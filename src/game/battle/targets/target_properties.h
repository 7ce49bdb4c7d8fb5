#pragma once
// The measured faces of one target: for each face its ring boundaries (from the marker nodes
// inside it), ring scores, ring indexes and centre, and the ring of a hit point.

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"

namespace brisvane {

class Node;
class MeshRenderer;
class TargetBase;

// The ring of a hit: number is the score (-1 for none), index the ring that flashes (-1 for none),
// distance the rounded in-plane distance from the face's centre (-1 for none).
struct RingHit {
  int number = -1;
  int index = -1;
  float distance = -1;
};

// One face of a target, as TargetProperties::TargetInfo; at namespace scope so that the messages
// that carry a face can name it without this header.
struct TargetInfo {
  TargetInfo(std::vector<int> ringnum, std::vector<int> rIndex)
      : ringNumber(std::move(ringnum)), ringIndex(std::move(rIndex)) {}
  std::vector<float> radius;  // ring boundaries, ascending, metres
  std::vector<int> ringNumber;
  std::vector<int> ringIndex;
  glm::vec3 center{0};  // in the target root's space, z 0
  Ref<MeshRenderer> meshRenderer;
  float ringAverageRadius() const;
};

class TargetProperties {
 public:
  BRISVANE_MEMBER_ENUM(TargetForm, HumanForm = 0, Round = 1)

  using TargetInfo = brisvane::TargetInfo;

  explicit TargetProperties(Node* targetGo);

  // Measures each face k from faces[k]: its first child is the centre marker, whose children mark
  // the boundaries.
  void InitTargetCenterList(std::vector<TargetInfo> list, const std::vector<Ref<Node>>& faces);
  // The highest ring over all faces; on equal numbers the earlier face keeps it.
  int CalculateRingNumber(glm::vec3 point, int& indx, float& hitDis) const;
  RingHit CalculateRing(glm::vec3 point) const;
  MeshRenderer* GetMeshRenderer(int ringNum, const Node* trsHit) const;
  const std::vector<TargetInfo>& TargetInfoList() const { return m_TargetList; }
  // The mean world position of the centre markers, taken on the first call and kept.
  glm::vec3 GetCenterMidPos();
  static std::string list_to_string(const std::vector<float>& list);

 private:
  std::vector<TargetInfo> m_TargetList;
  std::vector<Ref<Node>> centerMarkers_;
  Ref<Node> tarGo;
  glm::vec3 vtCenterMidPos{0};
  bool _bCalPos = false;
};

}  // namespace brisvane
