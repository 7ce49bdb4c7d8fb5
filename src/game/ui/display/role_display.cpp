/*
 * Stands one role model at a time on a turntable and keeps track of whether the stage is free.
 * OnCreated finds the camera and the turntable by node name; SetRoleDisplay loads a model,
 * replaces the old one and marks the stage taken; ClearRoleDisplay empties it and marks it free.
 * The model is held through its PlayerAniMgr, whose node is what gets destroyed.
 */
#include "game/ui/display/role_display.h"

#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {

void RoleSportCtrl::Describe(Class<RoleSportCtrl>& c) {
  c.Field("originPosition", &RoleSportCtrl::originPosition)
      .Field("originEulerAngles", &RoleSportCtrl::originEulerAngles);
}

// A turntable without a tween leaves this empty, and SetSportMode then only restores the pose.
void RoleSportCtrl::OnCreated() { tweener = GetComponent<UITweener>(); }

void RoleSportCtrl::SetSportMode(SportMode sportMode) {
  if (tweener) {
    if (sportMode == SportMode::Gesture_Slide) tweener->SetEnabled(false);
    if (sportMode == SportMode::Self_Tween) tweener->SetEnabled(true);
  }
  // The pose is restored after the tween is switched, so a turntable held for the finger starts
  // from the origin and not from the angle the tween had reached.
  GetNode().SetLocalPosition(originPosition);
  GetNode().SetLocalEulerAngles(originEulerAngles);
}

void RoleDisplaySingle::Describe(Class<RoleDisplaySingle>& c) {
  c.Field("m_IsValid", &RoleDisplaySingle::m_IsValid);
}

void RoleDisplaySingle::OnCreated() {
  // A child that is not found leaves its reference empty: CamRole then gives null, and without the
  // turntable SetRoleDisplay shows nothing.
  if (Ref<Node> cam = GetNode().Find("Camera Role")) camRole = cam->GetComponent<Camera>();
  if (Ref<Node> turntable = GetNode().Find("RoleSportCtrl"))
    roleSportCtrl = turntable->GetComponent<RoleSportCtrl>();
}

Camera* RoleDisplaySingle::CamRole() const { return camRole.Get(); }
PlayerAniMgr* RoleDisplaySingle::Model() const { return m_playerMgr.Get(); }

PlayerAniMgr* RoleDisplaySingle::SetRoleDisplay(int32_t roleId, int32_t roleSkinId,
                                                RoleSportCtrl::SportMode sportMode) {
  const RoleCfg* roles = GameData::Instance().ConfigFileMgr().RoleCfg();
  CfgRow<RoleCfgItem> role = roles != nullptr ? (*roles)[roleId] : CfgRow<RoleCfgItem>();
  // Everything that can fail is checked before the old model is destroyed, so a failed call leaves
  // the stage as it was.
  if (!role || !roleSportCtrl) return nullptr;
  Ref<Node> model = AssetsFileDataMgr::LoadPfb(role->m_Name);
  if (!model) return nullptr;
  model->SetName(role->m_Name);
  Ref<PlayerAniMgr> manager = model->GetComponent<PlayerAniMgr>();
  if (!manager) {
    // A model that cannot play its poses is not kept about.
    Log::Warning("RoleDisplaySingle: {} has no PlayerAniMgr", role->m_Name);
    DestroyNow(model.Get());
    return nullptr;
  }
  // One model to a stage: whatever stood here goes.
  if (m_playerMgr) DestroyNow(&m_playerMgr->GetNode());
  Node& turntable = roleSportCtrl->GetNode();
  // ClearRoleDisplay switches the turntable off, so it has to come back on here.
  turntable.SetActive(true);
  m_IsValid = false;
  manager->SetID(roleId, roleSkinId);
  manager->SetUI();
  // Parented first, because the local values below are relative to the turntable.
  model->SetParent(&turntable, false);
  model->SetLocalPosition(glm::vec3(0));
  model->SetLocalEulerAngles(glm::vec3(0));
  model->SetLocalScale(glm::vec3(1));
  roleSportCtrl->SetSportMode(sportMode);
  m_roleId = roleId;
  m_roleSkinId = roleSkinId;
  m_playerMgr = manager;
  return manager.Get();
}

// Hands the new ids to the manager already standing there; no model is loaded and the turntable
// keeps its pose.
bool RoleDisplaySingle::UpdateRoleSkin(int32_t roleId, int32_t roleSkinId) {
  if (!m_playerMgr) return false;
  m_playerMgr->SetID(roleId, roleSkinId);
  m_roleId = roleId;
  m_roleSkinId = roleSkinId;
  return true;
}

void RoleDisplaySingle::ClearRoleDisplay() {
  if (m_playerMgr) DestroyNow(&m_playerMgr->GetNode());
  // The ids go back to -1, their value before a first role. An empty stage can be cleared again
  // without effect.
  m_roleId = m_roleSkinId = -1;
  m_playerMgr = {};
  m_IsValid = true;
  if (roleSportCtrl) roleSportCtrl->GetNode().SetActive(false);
}

}  // namespace brisvane
