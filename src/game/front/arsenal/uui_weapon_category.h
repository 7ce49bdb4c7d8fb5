#pragma once
// The arsenal page of the older front end: the gun list (and the part lists that the guns refer
// to), built behind a loading cover that types its caption; then the gun in use is selected and
// scrolled to.

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/front/arsenal/uui_arsenal_setup.h"

namespace brisvane {

class Node;
class UILabel;
class UIScrollView;

class UUIWeaponCategory : public Component {
 public:
  static void Describe(Class<UUIWeaponCategory>& c);

  // Every set-up gun card back to the default tint, then the one in use selected and shown.
  void SetSelected();
  void SnapToOccupied(Node* childobj);
  void On_BtnWeapnCategoryClicked(std::string /*category*/) {}
  // The list panel of an item type.
  Node* ListOf(UUIArsenalSetup::CategoryType type) const;

  Ref<Node> PanelArsenalLoading;
  Ref<UILabel> TextWeaponLoading;
  Color DefaultColor = Color::White(), SelectedColor = Color::White();
  Ref<Node> BulletPanelList, GunPanelList, HandlePanelList, MuzzlePanelList, ScopePanelList,
      SupportPlatPanelList;
  Ref<UIScrollView> WeaponScrollbar;

 protected:
  void OnStarted() override { StartRoutine(InitOnStart()); }

 private:
  Routine InitOnStart();
};

}  // namespace brisvane
