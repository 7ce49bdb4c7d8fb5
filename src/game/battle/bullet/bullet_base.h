#pragma once
// The visible bullet of one player model and the entry point of the shot path: it works out the
// plane points of a shot (BulletProperties) and keeps the last over-range deviation, then flies
// in a straight line from the muzzle to the end point on scaled time and reports the end.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle/bullet/bullet_properties.h"

namespace brisvane {

class Node;
class TargetBase;
class BulletCfgItem;
class BulletHitEffect;
class BulletSpecialTail;
class SetShaderTime;
class TailingBase;

// The bullet-time camera's follow kinds.
BRISVANE_ENUM(EuFollowType, eu_hit_target_eye = 0, eu_great_follow = 1, eu_fast_follow = 2,
              eu_miss_target = 3)

class BulletBase : public Component {
 public:
  static constexpr std::string_view kBulletHole = "BulletHole";  // under "Pfb/"

  BulletBase();
  ~BulletBase() override;
  static void Describe(Class<BulletBase>& c);

  // Looks the bullet's row up and dresses the slug and shell; a missing row changes nothing.
  void SetID(int id);
  void SetID(const BulletCfgItem* bulletInfo);
  // Readies the flight: the shot arithmetic, the slug shown at its pose.
  void SetInitBullet();
  // The shell goes home under the slug pose and the bullet object goes.
  void SetDestory();
  int GetBulletId() const;

  // The plane points of a shot; keeps the deviation at the first plane in OffRing().
  std::vector<glm::vec3> GetHitPoint(glm::vec3 startPos, glm::vec3 dir, float windValue,
                                     glm::vec3 windDir, float antiWind,
                                     std::span<const float> zPlane, float validShootDis,
                                     float overShootDisOff);

  // Launches a flight, or with isSetBulletStartPos false re-aims the one in the air.
  void StarMove(Node* trsMuzzle, glm::vec3 end, Node* holeContainer, int hitLayer, float power,
                bool isSetBulletStartPos, bool canHit, EuFollowType followType, int hitRingIndex,
                Node* trsHit, bool isPlayer);
  void CalBulletMoveFactor(glm::vec3 camStartPos, glm::vec3 hitPos, float power);
  // Progress per unit of scaled time, divided by 10; power is a fraction.
  static float CalSpeedFactor(float dis, float power);
  glm::vec3 GetBulletPos(float percent);
  void BulletMoveEndEvent(Node* trsHit, int hitRingIndex);
  void BoomEffect();
  // Leaves a hole where the flight met a target face, with the target's hit effect.
  void ShowBulletHole();
  void CameraLookTargetEvent();
  // Replaces the earlier listeners; each lives as long as its owner.
  // The trail's scrolling speed under the bullet-time scale.
  void SetShaderTimeScale(float ts);
  // Shows or hides the trail lines; the bullet-time camera switches them.
  void SetBulletTailLine(bool active);
  void RegisterHitEvent(Object* owner, std::function<void()> look,
                        std::function<void(Node* trsHit, int hitRingIndex)> end);

  float SpeedFactor() const { return m_fSpeedFactor; }
  float BulletMoveTotalTime() const { return m_fBulletMoveTotalTime; }
  float OffRing() const { return offRing; }
  glm::vec3 StartMovePos() const { return _vtStartPos; }
  glm::vec3 EndMovePos() const { return _vtEndPos; }
  glm::vec3 DisplayEndPos() const { return _vtDisplayEndPos; }
  bool IsBulletMoving() const { return m_startMov; }
  float BulletMovePercent() const { return t; }
  void SetBulletMovePercent(float percent) { t = percent; }
  float BulletHasMovedTime() const { return t * m_fBulletMoveTotalTime; }
  int HoleSlot() const { return m_iCurShowHoleIndex; }
  Node* HoleInSlot(int slot) const { return arrDisplayHole[slot].Get(); }
  // Made on first use.
  BulletHitEffect& HitEffect();
  BulletSpecialTail* SpecialTail() const;
  Node* mTran();

  Ref<Node> bulletSlug;   // its first child is the visible body
  Ref<Node> bulletShell;  // the cartridge shown at the gun
  int HitThingLayer = -1;
  bool IsBulletHitTarget = false;
  glm::vec3 HitPos{0};
  Ref<Node> hitTarget;
  Ref<TargetBase> hitTargetScript;
  int hitCount = 0;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  // After every flight frame.
  virtual void BulletUpdate();

 private:
  BulletProperties bulletProperties;
  std::shared_ptr<const BulletCfgItem> m_bulletInfo;
  bool m_startMov = false;
  glm::vec3 _vtStartPos{0};
  glm::vec3 _vtDisplayEndPos{0};
  glm::vec3 _vtEndPos{0};
  bool m_CanHitTarget = false;
  float m_fSpeedFactor = 0;
  float m_fBulletMoveTotalTime = 0;
  Ref<Node> tran;
  Event<> OnCameraLookTargetDelegate;
  Event<Node*, int> OnBulletMoveEndDelegate;
  int m_iHitRingIndex = -1;
  Ref<Node> m_trsHitObj;
  bool m_bPlayer = false;
  float offRing = 0;
  int m_iCurShowHoleIndex = 0;
  std::array<Ref<Node>, 5> arrDisplayHole;
  std::unique_ptr<BulletHitEffect> bulletHitEffect;
  Ref<BulletSpecialTail> _oBulletSpecialTail;
  Ref<SetShaderTime> shaderTimeScaleCtl;
  std::unique_ptr<TailingBase> tailing;
  float t = 0;
};

}  // namespace brisvane
