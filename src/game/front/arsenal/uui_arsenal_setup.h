#pragma once
// One item of the older arsenal: a gun card of the list, or a part that a gun card names. A gun
// card keeps whether it is locked and whether it is the gun in use under its own object's name,
// as "True" or "False" for each, joined by a comma ("False,True": open and in use).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;
class UIButton;
class UISprite;
class UUIPreviewSelected;
class UUIWeaponCategory;

class UUIArsenalSetup : public Component {
 public:
  BRISVANE_MEMBER_ENUM(CategoryType, Bullet = 0, Gun = 1, Handle = 2, Muzzle = 3, Scope = 4,
                       Supportplat = 5)
  static void Describe(Class<UUIArsenalSetup>& c);

  // The stored pair (locked, in use); nothing for a value without a comma.
  static std::optional<std::pair<bool, bool>> ParseStatus(std::string_view value);
  static std::string StatusText(bool locked, bool occupied);

  void InitComponents();
  void GetStatus();
  void SetStatus();
  void UpdateUI();
  void OnBtnClick();
  // Tints every card of the panel the default colour and this one the selected colour, and
  // shows this item in the preview.
  void SetSelected(Node* parentpanel);

  Ref<UUIWeaponCategory> _UUIWeaponCategory;
  Ref<UUIPreviewSelected> _UUIPreviewSelected;
  std::string ItemTitle;
  CategoryType Type = CategoryType::Gun;
  int32_t ID = 0;
  std::string PrefrenceKey;
  int32_t CoinValue = 0;  // gems
  // A gun's price in coins and first stage, from the loadout list as the card starts.
  int32_t CashValue = 0, MinLevel = 0;
  bool IsLocked = true, IsOccupied = false, IsInti = false;
  glm::vec3 BulletPosition{0};
  Ref<UUIArsenalSetup> Parts_Bullet, Parts_Scope, Parts_SP, Parts_Handle, Parts_Muzzle;
  Ref<UISprite> Btn;
  Ref<Node> Panel_Occupied, Panel_Locked;
  std::string Object3D;  // the model template
  glm::vec3 ObjectRotation{0};
  glm::vec3 TransformCameraPreview{0, 0, -3};
  float CameraSize = 0.6f;

 protected:
  void OnStarted() override { InitComponents(); }
};

}  // namespace brisvane
