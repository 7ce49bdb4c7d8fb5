#pragma once
// A target: its ring faces, built from the target and ring tables under centerParent and measured
// by TargetProperties, the ring of a hit point, and the two slots of the hit ring's flash.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/targets/target_properties.h"

namespace brisvane {

class MeshRenderer;
class TargetCfgItem;

class TargetBase : public Component {
 public:
  BRISVANE_MEMBER_ENUM(TargetMaterial, Metal = 0, Woodiness = 1)
  static void Describe(Class<TargetBase>& c);

  static constexpr int FlashingTimes = 6;  // pulses of one flash
  static constexpr std::array<std::string_view, 2> RingNumber = {"_RingNumber1", "_RingNumber2"};
  static constexpr std::array<std::string_view, 2> Range = {"_Range1", "_Range2"};

  virtual void SetID(int id);
  // Builds and measures the faces; a null row does nothing.
  virtual void SetID(const TargetCfgItem* targetInfo);
  virtual void GenerateRound();
  virtual void InitCurTarget();
  // The ring of a ray's hit on one of this target's faces.
  virtual int CalculateRingVal(glm::vec3 hit, int& index, float& hitDis);

  // From hitPos to the nearest face's position; zero and -1 without faces.
  glm::vec3 GetNearestRound(glm::vec3 hitPos, float& nearestDis) const;
  void FlashingRingNumber(int ringIndex, const Node* trsHit);
  std::vector<TargetProperties::TargetInfo> GenerateTargetInfoList() const;

  TargetProperties* Properties() const { return m_CurProperties.get(); }
  const std::vector<Ref<Node>>& RoundObjList() const { return roundObjList; }
  bool IsFlashing(int slot) const { return canFlashing[slot]; }

  TargetMaterial Target_Material = TargetMaterial::Metal;
  std::vector<glm::vec3> centerPosList;
  std::vector<glm::vec3> centerEulerList;
  Ref<Node> centerParent;
  Ref<Node> playerBulletHole;
  Ref<Node> oppoPlayerBulletHole;
  Ref<Node> m_TAnchor_RedX;

 protected:
  void OnFrame() override;

  std::array<bool, 2> canFlashing{};
  std::array<int, 2> sign{1, 1};
  std::array<float, 2> t{};
  std::array<int, 2> flashingTime{};
  std::array<int, 2> flashIndex{};
  std::array<Ref<MeshRenderer>, 2> flashMesh;
  std::unique_ptr<TargetProperties> m_CurProperties;
  std::vector<Ref<Node>> roundObjList;
  std::vector<int> roundIDList;

  // Builds the faces of roundIDList in order, face i under parentOf(i).
  void BuildFaces(const std::function<Node*(size_t)>& parentOf);
};

// Round targets and human-form targets differ only in their templates.
class RoundTarget : public TargetBase {
 public:
  static void Describe(Class<RoundTarget>& c) { c.Base<TargetBase>(); }
};
class HumanFormTarget : public TargetBase {
 public:
  static void Describe(Class<HumanFormTarget>& c) { c.Base<TargetBase>(); }
};

// A target whose faces each hang from a node of their own, face i from centerRound[i], so that a
// carrier can move them apart; a face without its node hangs from the target.
class RoundTargets : public TargetBase {
 public:
  static void Describe(Class<RoundTargets>& c) {
    c.Base<TargetBase>().Field("centerRound", &RoundTargets::centerRound);
  }
  void GenerateRound() override;

  std::vector<Ref<Node>> centerRound;
};

// A target that shatters into loose pieces with its carrier.
class TargetCracked : public Component {
 public:
  static void Describe(Class<TargetCracked>& c);
  void DoCracked();

  float force = 100;
  float radius = 1;
  Ref<Node> PlayerBulletHole;
  Ref<Node> TargetCraked;
  std::vector<Ref<Node>> ObjCenter;
  std::vector<Ref<Node>> ObjRemoveAble;

 protected:
  void OnStarted() override;
};

// Removes the renderer and the colliders of each node, where it has them.
void RemoveLooksAndColliders(const std::vector<Ref<Node>>& nodes);
// Pushes every direct child of parent that has a rigid body away from a point.
void PushChildrenAway(Node& parent, float force, glm::vec3 from, float radius);

}  // namespace brisvane
