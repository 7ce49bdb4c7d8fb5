#pragma once
// The wind indicator of every battle: an arrow that points where the wind blows, the wind's value,
// then the equipped bullet's anti-wind and the wind left to act on the shot.

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/config/config_file.h"

namespace brisvane {

class BulletCfgItem;
class Node;
class Tween;
class UILabel;

class WindState : public Component {
 public:
  BRISVANE_MEMBER_ENUM(RefreshTweenMode, NormalRefresh = 0, NoRefresh = 1, ForceRefresh = 2)

  static constexpr float kRevealDelay = 0.9f;    // seconds before the anti-wind shows
  static constexpr float kFinalDelay = 0.2f;     // seconds before the value drops to what acts
  static constexpr float kBounceSeconds = 0.5f;  // the widget's bounce back to full size

  static void Describe(Class<WindState>& c);

  // The arrow's z rotation in degrees for a wind blowing along `direction` (x right, y up); the
  // arrow's image points right at rotation 0. Calm wind leaves it at 0.
  static float ArrowAngle(float value, glm::vec2 direction);

  void Init();
  void SetWindState(float windValue, glm::vec2 windDir, RefreshTweenMode mode);

  float finalWindVal = 0;
  float currentWindVal = 0;
  glm::vec2 currentWindDir{0, 0};

  Ref<Node> IconArrowDirection;
  Ref<UILabel> TextWindValue;
  Ref<Node> ObjBulletAntiwind;
  Ref<UILabel> TextAntiWind;
  float windDirTweenRange = -75;
  glm::vec3 localPosWindDir{0, 27, 0};
  bool isInit = false;
  bool isSetBulletInfo = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnChangeEquippedId();
  void ReadEquippedBullet();
  void SetWindTween(bool delay);
  void SetBulletInfo();
  void SetFinalWindVal();
  void BounceIn();
  // One pending step at a time: a new refresh replaces the last one's.
  void After(float seconds, void (WindState::*step)());

  CfgRow<BulletCfgItem> m_BulletInfo;
  Ref<Tween> pending_;
};

}  // namespace brisvane
