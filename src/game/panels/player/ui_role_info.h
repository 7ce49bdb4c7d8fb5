#pragma once
// The role view of the profile dialog: a male and a female tab, previous and next through the
// roles of the chosen sex, three skin buttons and the chosen role in the chosen skin, live, from a
// stage of the role showcase. Each sex keeps its own stage while the view lives and gives it back
// when the view goes.

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle_view/shooter/player_ani_mgr.h"

namespace brisvane {

class CameraTargetTexture;
class RoleCfgItem;
class RoleDisplaySingle;
class RoleSkinCfgItem;
class UISprite;
class UITexture;

class UIRoleInfo : public Component {
 public:
  static void Describe(Class<UIRoleInfo>& c);

  static constexpr Color col_Normal{103 / 255.0f, 108 / 255.0f, 112 / 255.0f, 1};
  static constexpr Color col_Select = Color::White();
  static constexpr int kSkinButtons = 3;

  void Init();
  void UpdateAfterStart() { SetRoleInfo(); }

  // The player's current role and skin, on the tab of the role's sex.
  void SetRoleInfo();
  void SetRoleSex(PlayerSex sex, bool force);

  const RoleCfgItem* SelectRoleItem() const;
  const RoleSkinCfgItem* SelectRoleSkinItem() const;

  void OnFrontClick();
  void OnNextClick();
  void OnMaleTab() { SetRoleSex(PlayerSex::Male, false); }
  void OnFemaleTab() { SetRoleSex(PlayerSex::Female, false); }
  void OnSkinClick(int index);

  PlayerSex m_RoleSex = PlayerSex::Male;
  int current_select_role = 0, current_select_roleSkin = 0;
  RoleDisplaySingle* StageOf(PlayerSex sex) const;

 protected:
  void OnDestroyed() override;

 private:
  const std::vector<const RoleCfgItem*>& Roles() const;
  const std::vector<const RoleSkinCfgItem*>& Skins() const;
  void SetNext_Front();
  void SetRoleSkin();
  void SetRoleDisplay();

  Ref<Node> tTab1, tTab2, btnFront, btnNext;
  Ref<UISprite> sprTab1, sprTab2;
  std::vector<Ref<UISprite>> sprSkinBg, sprSkin;
  Ref<CameraTargetTexture> cameraTargetTexture;
  Ref<UITexture> texTarget;

  std::vector<const RoleCfgItem*> male_List_RoleCfgItem, female_List_RoleCfgItem;
  std::vector<const RoleSkinCfgItem*> male_List_RoleSkinCfgItem, female_List_RoleSkinCfgItem;
  Ref<RoleDisplaySingle> male_RoleDisplaySingle, female_RoleDisplaySingle;
  bool isInit = false;
};

}  // namespace brisvane
