#pragma once
// A role stage of the main scene: a turntable that a character model stands on, dressed in a skin,
// turning by itself or held for the finger, and a camera ("Camera Role") that films it for a
// screen. Screens take a free stage by m_IsValid.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Camera;
class PlayerAniMgr;
class UITweener;

class RoleSportCtrl : public Component {
 public:
  BRISVANE_MEMBER_ENUM(SportMode, Self_Tween = 0, Gesture_Slide = 1)
  static void Describe(Class<RoleSportCtrl>& c);

  // Gesture_Slide stops the turntable's own tween, Self_Tween starts it; then back to the origin
  // pose.
  void SetSportMode(SportMode sportMode);

  glm::vec3 originPosition{0}, originEulerAngles{0};

 protected:
  void OnCreated() override;

 private:
  Ref<UITweener> tweener;
};

class RoleDisplaySingle : public Component {
 public:
  static void Describe(Class<RoleDisplaySingle>& c);

  // Shows the role in the skin on the turntable, in place of any model shown before; none, with
  // nothing changed, when the role has no template or its model no PlayerAniMgr.
  PlayerAniMgr* SetRoleDisplay(int32_t roleId, int32_t roleSkinId,
                               RoleSportCtrl::SportMode sportMode);
  // Re-dresses the shown model; false when none is shown.
  bool UpdateRoleSkin(int32_t roleId, int32_t roleSkinId);
  void ClearRoleDisplay();
  Camera* CamRole() const;
  PlayerAniMgr* Model() const;

  int32_t m_roleId = -1, m_roleSkinId = -1;
  bool m_IsValid = true;

 protected:
  void OnCreated() override;

 private:
  Ref<Camera> camRole;
  Ref<RoleSportCtrl> roleSportCtrl;
  Ref<PlayerAniMgr> m_playerMgr;
};

}  // namespace brisvane
