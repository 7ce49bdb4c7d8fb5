#include "game/battle/carriers/carrier_parts.h"

#include "engine/core/clock.h"
#include "engine/render/shapes/static_batch.h"
#include "engine/scene/node.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/battle/targets/target_base.h"

namespace brisvane {

void TargetMov::Describe(Class<TargetMov>& c) {
  c.Field("left", &TargetMov::left)
      .Field("right", &TargetMov::right)
      .Field("speed", &TargetMov::speed)
      .Field("canMov", &TargetMov::canMov);
}

void TargetMov::OnFrame() {
  if (!canMov) return;
  t += Time::DeltaTime() * speed * sign;
  if (t < 0) {
    sign = 1;
    t = 0;
  } else if (t > 1) {
    sign = -1;
    t = 1;
  }
  glm::vec3 position = GetNode().Position();
  position.x = carrier::Lerp(left, right, t);
  GetNode().SetPosition(position);
}

void CombineStatic::OnCreated() { StaticBatch::Combine(GetNode()); }

void CarrierCracked::Describe(Class<CarrierCracked>& c) {
  c.Field("CarrierCraked", &CarrierCracked::CarrierCraked)
      .Field("CarrierAnchor", &CarrierCracked::CarrierAnchor)
      .Field("ObjRemoveAble", &CarrierCracked::ObjRemoveAble)
      .Field("PartsCracked", &CarrierCracked::PartsCracked);
}

void CarrierCracked::OnStarted() {
  force = 100;
  radius = 1;
  _TargetCracked = GetNode().GetComponentInChildren<TargetCracked>(true);
}

void CarrierCracked::DoCracked() {
  RemoveLooksAndColliders(ObjRemoveAble);
  auto burst = [this](Node* pieces) {
    if (pieces == nullptr) return;
    pieces->SetActive(true);
    // The pieces fly free of the moving parts they came from, from where they stand now.
    pieces->SetParent(&GetNode(), true);
    PushChildrenAway(*pieces, force, GetNode().Position(), radius);
  };
  burst(CarrierCraked.Get());
  for (const Ref<Node>& pieces : PartsCracked) burst(pieces.Get());
  // A carrier may hold a target that does not shatter: it then only loses its own pieces.
  if (!_TargetCracked) _TargetCracked = GetNode().GetComponentInChildren<TargetCracked>(true);
  if (_TargetCracked) {
    for (const Ref<Node>& center : _TargetCracked->ObjCenter) {
      if (center) center->SetActive(false);
    }
    _TargetCracked->DoCracked();
    // The target's pieces fly free of the moving parts that held it.
    if (Node* pieces = _TargetCracked->TargetCraked.Get()) pieces->SetParent(&GetNode(), true);
  }
  Node* carrier = &GetNode();
  After(3, [carrier] { Destroy(carrier); });
}

}  // namespace brisvane
