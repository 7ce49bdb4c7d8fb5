#pragma once
// The main scene's first panel: it shows the front end chosen for this run, the older menu or the
// tool-kit lobby, each a root of its own in "MainUI", and in the lobby opens the screen that the
// interaction record's main-screen mode asks for. FrontSwitch is the button that changes the
// choice and loads "MainUI" again; the choice lasts while the game runs and is never saved.

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/singleton_registry.h"
#include "game/ui/panel_base.h"

namespace brisvane {

BRISVANE_ENUM(FrontEnd, Classic = 0, Lobby = 1)

class FrontChooser : public PanelBase {
 public:
  static void Describe(Class<FrontChooser>& c);

  static FrontEnd Chosen() { return chosen_; }
  static void Choose(FrontEnd front) { chosen_ = front; }

  // The names of the two roots of the main scene.
  std::string ClassicRoot = "Front";
  std::string LobbyRoot = "Lobby";

 protected:
  void PanelAwake() override;

 private:
  void OpenMainUIMode();

  static inline RunValue<FrontEnd> chosen_{FrontEnd::Classic};
};

// "LobbyBtn" on the older menu and "ClassicBtn" on the lobby.
class FrontSwitch : public Component {
 public:
  static void Describe(Class<FrontSwitch>& c);
  // The lobby opens on its home page.
  void OnLobbyBtnClick();
  void OnClassicBtnClick();
};

}  // namespace brisvane
