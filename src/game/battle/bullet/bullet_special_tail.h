#pragma once
// What travels with a flying slug: the light ring and the wind effect at "Anchor Head", the trail
// at "Anchor Left" (and a second at "Anchor Right"), set for the bullet-time camera's follow kind
// at each flight start.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/bullet/bullet_base.h"

namespace brisvane {

class Node;
class TrailRenderer;

class BulletSpecialTail : public Component {
 public:
  static void Describe(Class<BulletSpecialTail>& c);

  // Each trail object goes under its anchor at a zero pose; either may be absent.
  void SetInit(Node* objTail1, Node* objTail2);
  void SetEffectWindy(Node* objEffectWindy);
  void ResetData(BulletBase* bulletBase, EuFollowType followType);
  void SetSpecialTail(bool bActive);
  void SetTail(bool active);
  void SetLightRing(bool active);
  // Forgets the streaks drawn so far, so that a slug moved in one step draws none over the gap;
  // every flight starts with none.
  void ClearTrails();

  bool StartRotate() const { return _bStartRotate; }

  int rotateEulerOff = 280;
  Ref<Node> tAnchorHead, tAnchorLeft, tAnchorRight;
  Ref<Node> tbulletSlug;
  Ref<TrailRenderer> leftTailRender, rightTailRender;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  Ref<BulletBase> _oBulletBase;
  bool _bStartRotate = false;
};

}  // namespace brisvane
