/*
 * Loads the main scene's showcases on demand and hands their display components to callers. The
 * four getters go through Display to DisplayObject, which fills one held_ slot per type by way of
 * EnablePanel and returns the same node afterwards. Failures are remembered in that slot too, so a
 * template that did not load is not looked for again.
 */
#include "game/panels/main/ui_scene_mgr.h"

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/panels/arsenal/ui_weapon_display.h"
#include "game/panels/match_field/ui_match_field_display.h"
#include "game/panels/opening/ui_crate_display.h"
#include "game/panels/player/ui_role_display.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UISceneMgr::OnCreated() {
  instance_ = this;
  m_uiWeaponDisplay();  // at once: its arsenal stage shows the equipped weapon from the start
}

Ref<Node> UISceneMgr::EnablePanel(UISceneType type) {
  Ref<Node> node = AssetsFileDataMgr::LoadUIAsset(EnumName(type));
  if (!node) return {};
  node->SetParent(&GetNode(), false);
  node->SetLocalRotation(glm::quat(1, 0, 0, 0));
  node->SetLocalScale(glm::vec3(1));
  const int index = static_cast<int>(type);
  // The showcases stack downwards: value 1 sits at 0, value 2 at -100 and value 4 at -300.
  if (index >= 1 && index <= 4)
    node->SetLocalPosition(glm::vec3(0, -100.0f * static_cast<float>(index - 1), 0));
  return node;
}

Node* UISceneMgr::DisplayObject(UISceneType type) {
  const auto index = static_cast<size_t>(type);
  // The enum value is itself the slot number, so held_ needs five slots for values 1 to 4; a
  // larger value, or a negative one turned huge by the cast, gives null.
  if (index >= held_.size()) return nullptr;
  Held& held = held_[index];
  if (!held.tried) {
    // Set before the load, so that a failed load also counts as the one try.
    held.tried = true;
    held.node = EnablePanel(type);
  }
  return held.node.Get();
}

UIWeaponDisplay* UISceneMgr::m_uiWeaponDisplay() {
  return Display<UIWeaponDisplay>(UISceneType::UIWeaponDisplay);
}

UICrateDisplay* UISceneMgr::m_uiCrateDisplay() {
  return Display<UICrateDisplay>(UISceneType::UICrateDisplay);
}

UIMatchFieldDisplay* UISceneMgr::m_uiMatchFieldDisplay() {
  return Display<UIMatchFieldDisplay>(UISceneType::UIMatchFieldDisplay);
}

UIRoleDisplay* UISceneMgr::m_uiRoleDisplay() {
  return Display<UIRoleDisplay>(UISceneType::UIRoleDisplay);
}

void UISceneMgr::MissingComponent(UISceneType type) {
  const auto index = static_cast<size_t>(type);
  if (index >= held_.size() || held_[index].told) return;
  held_[index].told = true;
  Log::Error("UISceneMgr: the template {0} carries no {0} component", EnumName(type));
}

void UISceneInit::OnStarted() {
  // At once rather than through the queue, whose touch blocker would swallow the touches of the
  // scene's first frames.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DoEnablePanel(UIPanelType::UIChooseStage, false);
}

}  // namespace brisvane
