#pragma once
// The older front end's menu: three pages (the level list, the arsenal and the looks screen)
// chosen by three buttons whose icons light up. The two list pages slide out sideways and the
// chosen one slides in; the looks screen opens and closes itself.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class Node;
class UUILevels;

class UUIMainMenu : public Component {
 public:
  static void Describe(Class<UUIMainMenu>& c);

  static constexpr std::string_view kLevel = "Level";
  static constexpr std::string_view kArsenal = "Arsenal";
  static constexpr std::string_view kPlayerProfile = "PlayerProfile";

  void OnBtn_MenuLevel_Click();
  void OnBtn_MenuArsenal_Click();
  void OnBtn_MenuPlayerProfile_Click();
  void Init_Extra();
  void Set_Menu_Selected_BG(std::string page);
  void EaseoutPrevious(std::string page);
  void EaseInCurrent();

  static inline Ref<UUIMainMenu> Instance;
  float Speed_MenuSelectedArrow = 0;
  Ease EaseType_MenuSelectedArrow = Ease::OutQuad;
  // Element 1 on is tinted: the icon and its caption.
  std::vector<Ref<Node>> ButtonMenuLevels, ButtonMenuArsenal, ButtonMenuPlayerUI;
  std::vector<Color> ColorMenuIcon;  // 0 normal, 1 selected
  Ref<UUILevels> _UUILevels;
  Ref<Node> PanelLevels, PanelArsenal;
  float animationduration = 0.3f;
  Ease InAnimationType = Ease::OutCubic;
  Ease OutAnimationType = Ease::InCubic;
  std::string menupre{kLevel};
  std::string menucur{kLevel};

 protected:
  void OnStarted() override;

 private:
  void Choose(std::string_view page);
  void SlidePage(Node* page, float x, Ease ease, bool thenEaseIn);
  Routine ResetWeaponPreviewAnimation();
  Routine CurrentLevelSnaping();
};

}  // namespace brisvane
