/*
 * Serves stages from two places: arsenal_ holds the one made by FindArsenal, and list_ holds those
 * lent out. Since the arsenal's stage never enters list_, the search for a free one can't hand it
 * to another screen. The calls that show an item check it, take a stage from FindOfList, let the
 * stage build the item and return it to the caller. Starting the component fills the arsenal's
 * stage with the equipped weapon.
 */
#include "game/panels/arsenal/ui_weapon_display.h"

#include <fmt/format.h>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/frame/game_data.h"
#include "game/model/player_data.h"
#include "game/ui/lists/template_cells.h"

namespace brisvane {

void UIWeaponDisplay::Describe(Class<UIWeaponDisplay>& c) {
  c.Required("weaponDisplaySingle_Null", &UIWeaponDisplay::weaponDisplaySingle_Null);
}

void UIWeaponDisplay::OnStarted() {
  const UserItem::UserWeaponItem& equipped =
      GameData::Instance().PlayerData().m_EquippedWeaponItem();
  FindArsenal()->SetWeaponDisplay(&equipped, SportMode::Sport_Add_Rotate);
}

WeaponDisplaySingle* UIWeaponDisplay::Copy(std::string name, glm::vec3 position) {
  Node& original = weaponDisplaySingle_Null->GetNode();
  // The copy goes under the template's own parent, so position is measured in the same space as
  // the template's.
  Ref<Node> node = TemplateCells::Copy(original, original.Parent());
  node->SetName(std::move(name));
  node->SetLocalPosition(position);
  return node->GetComponent<WeaponDisplaySingle>().Get();
}

WeaponDisplaySingle* UIWeaponDisplay::FindArsenal() {
  if (!arsenal_)
    arsenal_ = Ref<WeaponDisplaySingle>(Copy("WeaponDisplaySingle Arsenal", glm::vec3(-10, 0, 0)));
  return arsenal_.Get();
}

WeaponDisplaySingle* UIWeaponDisplay::FindOfList() {
  for (const Ref<WeaponDisplaySingle>& stage : list_)
    if (stage && stage->m_IsValid) return stage.Get();
  // The new stage's index sets its name and place: the first stands at x 0, the third, with two in
  // the list, at x 20. The arsenal's stands at -10, so no two stages share a spot.
  const auto count = static_cast<float>(list_.size());
  WeaponDisplaySingle* stage =
      Copy(fmt::format("WeaponDisplaySingle {}", list_.size()), glm::vec3(10 * count, 0, 0));
  // Closed before it joins the list, so that it starts out as a stage does after use.
  stage->CloseWeaponDisplay();
  list_.emplace_back(stage);
  return stage;
}

WeaponDisplaySingle* UIWeaponDisplay::SetWeaponDisplay(
    const UserItem::UserWeaponItem* userWeaponItem, SportMode sportMode) {
  // Checked before FindOfList, so that a missing item neither takes a stage nor adds one to the
  // pool.
  if (userWeaponItem == nullptr) {
    Log::Error("userWeaponItem is null");
    return nullptr;
  }
  WeaponDisplaySingle* stage = FindOfList();
  stage->SetWeaponDisplay(userWeaponItem, sportMode);
  return stage;
}

WeaponDisplaySingle* UIWeaponDisplay::SetGunDisplay(const GunCfgItem* gunInfo,
                                                    SportMode sportMode) {
  if (gunInfo == nullptr) {
    Log::Error("gunInfo is null");
    return nullptr;
  }
  WeaponDisplaySingle* stage = FindOfList();
  stage->SetWeaponDisplay(*gunInfo, sportMode);
  return stage;
}

WeaponDisplaySingle* UIWeaponDisplay::SetBulletDisplay(const BulletCfgItem* bulletInfo,
                                                       SportMode sportMode) {
  if (bulletInfo == nullptr) {
    Log::Error("bulletInfo is null");
    return nullptr;
  }
  WeaponDisplaySingle* stage = FindOfList();
  stage->SetWeaponDisplay(*bulletInfo, sportMode);
  return stage;
}

WeaponDisplaySingle* UIWeaponDisplay::SetPartDisplay(const PartCfgItem* partInfo,
                                                     SportMode sportMode) {
  if (partInfo == nullptr) {
    Log::Error("partInfo is null");
    return nullptr;
  }
  WeaponDisplaySingle* stage = FindOfList();
  stage->SetWeaponDisplay(*partInfo, sportMode);
  return stage;
}

void UIWeaponDisplay::UpdateWeaponArsenal(const UserItem::UserWeaponItem& userWeaponItem) {
  FindArsenal()->UpdateWeaponDisplay(&userWeaponItem);
}

}  // namespace brisvane
