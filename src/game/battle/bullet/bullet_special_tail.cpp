/*
 * Hangs two trails and a wind effect on a flying slug and tunes the trails for each flight. The
 * anchors are looked up once at creation, so the effect objects can be mounted only after that.
 * ResetData then shows the slug, wipes old streaks and chooses width, lifetime and turn value by
 * follow kind, and OnFrame watches the bullet's progress to end the rotation.
 */
#include "game/battle/bullet/bullet_special_tail.h"

#include "engine/core/log.h"
#include "engine/motion/trail_renderer.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {
// The pose is zeroed after the parenting, so the object sits exactly on its anchor. With either
// node null nothing moves and the result is empty.
Ref<TrailRenderer> Mount(Node* object, Node* anchor) {
  if (object == nullptr || anchor == nullptr) return {};
  object->SetParent(anchor, false);
  object->SetLocalPosition(glm::vec3(0));
  object->SetLocalEulerAngles(glm::vec3(0));
  object->SetLocalScale(glm::vec3(1));
  return object->GetComponentInChildren<TrailRenderer>(true);
}

struct TailLook {
  float width, time;
  int rotate;
};
}  // namespace

void BulletSpecialTail::Describe(Class<BulletSpecialTail>& c) {
  c.Field("rotateEulerOff", &BulletSpecialTail::rotateEulerOff);
}

void BulletSpecialTail::OnCreated() {
  tbulletSlug = GetNode().Parent();
  tAnchorHead = GetNode().Find("Anchor Head");
  tAnchorLeft = GetNode().Find("Anchor Left");
  tAnchorRight = GetNode().Find("Anchor Right");
}

void BulletSpecialTail::SetInit(Node* objTail1, Node* objTail2) {
  // A null object skips its side, so a trail mounted by an earlier call stays in use.
  if (objTail1 != nullptr) leftTailRender = Mount(objTail1, tAnchorLeft.Get());
  if (objTail2 != nullptr) rightTailRender = Mount(objTail2, tAnchorRight.Get());
}

void BulletSpecialTail::SetEffectWindy(Node* objEffectWindy) {
  if (objEffectWindy == nullptr) {
    Log::Error("objEffectWindy is null !!!");
    return;
  }
  Mount(objEffectWindy, tAnchorHead.Get());
}

void BulletSpecialTail::ResetData(BulletBase* bulletBase, EuFollowType followType) {
  _oBulletBase = bulletBase;
  _bStartRotate = true;
  SetSpecialTail(true);
  ClearTrails();  // what the last flight or the parked bullet left
  // These values hold for a follow kind that matches no case; rotateEulerOff then keeps its
  // present value.
  TailLook look{1, 1.5f, rotateEulerOff};
  switch (followType) {
    case EuFollowType::eu_hit_target_eye: look = {0.045f, 0.5f, 280}; break;
    case EuFollowType::eu_great_follow:
    case EuFollowType::eu_fast_follow: look = {0.06f, 0.2f, 1200}; break;
    case EuFollowType::eu_miss_target: look = {0.01f, 0.05f, 1200}; break;
  }
  for (const Ref<TrailRenderer>& trail : {leftTailRender, rightTailRender}) {
    if (!trail) continue;
    trail->startWidth = look.width;
    trail->time = look.time;
  }
  rotateEulerOff = look.rotate;
}

// The slug is this node's parent, so hiding the tail hides the slug with it.
void BulletSpecialTail::SetSpecialTail(bool bActive) {
  if (tbulletSlug) tbulletSlug->SetActive(bActive);
  GetNode().SetActive(bActive);
  SetTail(bActive);
  SetLightRing(bActive);
}

void BulletSpecialTail::SetTail(bool active) {
  if (tAnchorLeft) tAnchorLeft->SetActive(active);
}

void BulletSpecialTail::SetLightRing(bool active) {
  if (tAnchorHead) tAnchorHead->SetActive(active);
}

void BulletSpecialTail::ClearTrails() {
  for (const Ref<TrailRenderer>& trail : GetNode().GetComponentsInChildren<TrailRenderer>(true))
    trail->Clear();
}

void BulletSpecialTail::OnFrame() {
  // Once lowered, the flag stays down until the next ResetData.
  if (_oBulletBase && _bStartRotate && _oBulletBase->BulletMovePercent() > 0.999f)
    _bStartRotate = false;
}

}  // namespace brisvane
