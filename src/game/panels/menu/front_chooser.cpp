#include "game/panels/menu/front_chooser.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"
#include "game/frame/game_data.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void FrontChooser::Describe(Class<FrontChooser>& c) {
  c.Base<PanelBase>()
      .Field("ClassicRoot", &FrontChooser::ClassicRoot)
      .Field("LobbyRoot", &FrontChooser::LobbyRoot);
}

namespace {

// The node that carries the root's widget root: where panels of that front end belong.
Node* WidgetRootOf(Node& root) {
  for (const Ref<UIRoot>& widgets : Scenes::FindObjectsOfType<UIRoot>(true))
    if (widgets->GetNode().IsChildOf(&root)) return &widgets->GetNode();
  return nullptr;
}

// Moves a panel of the manager that lies under `from` into `to`, keeping its local pose.
void Follow(PanelBase* panel, Node& from, Node* to) {
  if (panel != nullptr && to != nullptr && panel->GetNode().IsChildOf(&from))
    panel->GetNode().SetParent(to, false);
}

}  // namespace

void FrontChooser::PanelAwake() {
  // A stage of the tutorial is played where it belongs: the shooting lesson on its range, the
  // match in its own scene, the menu lessons in the lobby.
  if (TutorialCtrl::HandOver()) return;
  if (TutorialCtrl::InLobbyStage()) chosen_ = FrontEnd::Lobby;
  Node* shown = nullptr;
  Node* hidden = nullptr;
  for (Node* root : Scenes::AllRoots()) {
    if (root->Name() == LobbyRoot) (chosen_ == FrontEnd::Lobby ? shown : hidden) = root;
    if (root->Name() == ClassicRoot) (chosen_ == FrontEnd::Classic ? shown : hidden) = root;
  }
  if (shown == nullptr) {
    Log::Error("FrontChooser: the scene has no root \"{}\"",
               chosen_ == FrontEnd::Lobby ? LobbyRoot : ClassicRoot);
    return;
  }
  // The manager placed this panel, its blocker and its backdrop under the widgets that were
  // showing; they go with the front end that shows now.
  if (hidden != nullptr) {
    Node* widgets = WidgetRootOf(*shown);
    Follow(this, *hidden, widgets);
    if (UIMgr* mgr = UIMgr::Instance()) {
      Follow(mgr->ScreenPanel(), *hidden, widgets);
      Follow(mgr->DisablePanelObj(), *hidden, widgets);
    }
    hidden->SetActive(false);
  }
  shown->SetActive(true);
  if (chosen_ == FrontEnd::Lobby) OpenMainUIMode();
}

void FrontChooser::OpenMainUIMode() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  switch (Game_InteractData().MainUIMode()) {
    case State::MainUIMode::Home:
      mgr->EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
      break;
    case State::MainUIMode::Single: break;  // the bar opens the level selection as it starts
    case State::MainUIMode::MatchField:     // the arena chooser, which a finished match returns to
      mgr->EnablePanel(UIPanelType::UIMatchField, UIPanelMode::Panel);
      break;
  }
}

void FrontSwitch::Describe(Class<FrontSwitch>& c) {
  c.Action("OnLobbyBtnClick", &FrontSwitch::OnLobbyBtnClick)
      .Action("OnClassicBtnClick", &FrontSwitch::OnClassicBtnClick);
}

void FrontSwitch::OnLobbyBtnClick() {
  FrontChooser::Choose(FrontEnd::Lobby);
  GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
  UILoadingLogic::LoadToMainScene();
}

void FrontSwitch::OnClassicBtnClick() {
  FrontChooser::Choose(FrontEnd::Classic);
  UILoadingLogic::LoadToMainScene();
}

}  // namespace brisvane
