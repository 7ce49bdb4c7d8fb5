/*
 * Turns the current scene and tutorial step into a lesson panel or a scene change. Once the
 * starting frame has ended, Opening picks the panel; later calls from outside open the next one
 * through the same Open. The name lesson differs: it opens the profile panel and listens for
 * window closes, which decide whether its last step is completed. The static methods use no member
 * state, so they work without an instance.
 */
#include "game/panels/tutorial/tutorial_ctrl.h"

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/panels/tutorial/tutorial_trackers.h"
#include "game/panels/tutorial/ui_tutorial_menu_lessons.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/panel_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void TutorialCtrl::OnStarted() { StartRoutine(Opening()); }

// The window-close event holds a pointer to this object, so it is released here in case the name
// lesson is cut short by a scene change.
void TutorialCtrl::OnDestroyed() {
  PanelBase::Do_OnWindowClose(this, &TutorialCtrl::OnWindowClose, false);
  Singleton<TutorialCtrl>::OnDestroyed();
}

Routine TutorialCtrl::Opening() {
  co_await EndOfFrame();
  const std::string& scene = Scenes::CurrentName();
  if (scene == SceneNameUtil::TutorialMatch) {
    Open(UIPanelType::UITutorial_ClassicModeRules);
  } else if (scene == SceneNameUtil::MainUIScene) {
    // Steps outside these three open nothing here; the name lesson waits for Go_AlterName.
    switch (TutorialInfoMgr::GetTutorialStep()) {
      case TutorialStep::tutorial_open_box: Init_To_OpenCrate(); break;
      case TutorialStep::tutorial_buy_specialoffer: OpenCrate_To_SpecialOffer(); break;
      case TutorialStep::tutorial_equip_upgrade: SpecialOffer_To_EquipUpgrade(); break;
      default: break;
    }
  }
}

void TutorialCtrl::Open(UIPanelType type) {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->EnablePanel(type, UIPanelMode::Panel);
}

void TutorialCtrl::Init_To_OpenCrate() { Open(UIPanelType::UITutorial_OpenCrate); }
void TutorialCtrl::OpenCrate_To_SpecialOffer() { Open(UIPanelType::UITutorial_SpecialOffer); }
void TutorialCtrl::SpecialOffer_To_EquipUpgrade() { Open(UIPanelType::UITutorial_EquipUpgrade); }

void TutorialCtrl::Go_MatchShoot() { TutorialMatchShoot::Instance().Init(); }

void TutorialCtrl::Go_AlterName() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  TutorialInfoMgr::CompleteTutorialAlterNameStep(TutorialAlterNameStep::show_popover);
  // Removed first, so that a second naming listens once.
  PanelBase::Do_OnWindowClose(this, &TutorialCtrl::OnWindowClose, false);
  // Listening begins before the profile opens, so its close cannot be missed.
  PanelBase::Do_OnWindowClose(this, &TutorialCtrl::OnWindowClose, true);
  mgr->EnablePanel(UIPanelType::UIPlayerProfile, UIPanelMode::SubPanel_Cache);
}

// Hears the close of other panels too and ignores them. Closing the profile without OK completes
// no step, yet the listener is removed either way, so it takes another Go_AlterName to listen
// again.
void TutorialCtrl::OnWindowClose(UIPanelType type) {
  if (type != UIPanelType::UIPlayerProfile) return;
  if (GameData::Instance().InteractData().IsClickOk_UIPlayerProfile())
    TutorialInfoMgr::CompleteTutorialAlterNameStep(TutorialAlterNameStep::confirm_alter);
  PanelBase::Do_OnWindowClose(this, &TutorialCtrl::OnWindowClose, false);
}

void TutorialCtrl::SetWeaponWindowPosition(Node* node) {
  UIMgr* mgr = UIMgr::Instance();
  Node* panel = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UITutorial_EquipUpgrade) : nullptr;
  if (panel == nullptr) return;
  if (Ref<UITutorial_EquipUpgrade> lesson = panel->GetComponent<UITutorial_EquipUpgrade>())
    lesson->SetWeaponWindowPosition(node);
}

void TutorialCtrl::GoToTutorialMatch() {
  UILoadingLogic::LoadToGameScene(std::string(SceneNameUtil::TutorialMatch));
}

// Tests an inclusive range, so it depends on the order of TutorialStep's values: a step placed
// between these two counts as a lobby step.
bool TutorialCtrl::InLobbyStage() {
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  return step >= TutorialStep::tutorial_open_box && step <= TutorialStep::tutorial_alter_name;
}

bool TutorialCtrl::HandOver() {
  GameData& data = GameData::Instance();
  switch (TutorialInfoMgr::GetTutorialStep()) {
    case TutorialStep::tutorial_shoot:
      // The lesson's range, in a single-player battle that the battle root sets up as a lesson.
      data.GameStateManager().SetGameMode(State::GameMode::Single);
      // m_Scene is a number that EnumName turns into the enumerator's name, so that name has to be
      // the scene's name as well.
      UILoadingLogic::LoadToGameScene(
          std::string(EnumName(static_cast<SceneNameUtil::SceneType>(TutorialVar::m_Scene))));
      return true;
    case TutorialStep::tutorial_match: GoToTutorialMatch(); return true;
    default: return false;
  }
}

}  // namespace brisvane
