/*
 * Runs one gun card of the arsenal: it loads the card's price, stage, title and saved status,
 * wires its button and shows its state. InitComponents must come first, since it sets the store
 * key and finds the widgets that the other methods use. The status travels between the flags and
 * the store as a short text. Clicking a card only highlights and previews it; the locked and
 * occupied flags stay as they are.
 */
#include "game/front/arsenal/uui_arsenal_setup.h"

#include <limits>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/front/arsenal/loadout_list.h"
#include "game/front/arsenal/uui_preview_selected.h"
#include "game/front/arsenal/uui_weapon_category.h"
#include "game/services/sound_ui_button.h"

namespace brisvane {

void UUIArsenalSetup::Describe(Class<UUIArsenalSetup>& c) {
  c.Field("_UUIWeaponCategory", &UUIArsenalSetup::_UUIWeaponCategory)
      .Field("_UUIPreviewSelected", &UUIArsenalSetup::_UUIPreviewSelected)
      .Field("ItemTitle", &UUIArsenalSetup::ItemTitle)
      .Field("Type", &UUIArsenalSetup::Type)
      .Field("ID", &UUIArsenalSetup::ID)
      .Field("CoinValue", &UUIArsenalSetup::CoinValue)
      .Field("IsLocked", &UUIArsenalSetup::IsLocked)
      .Field("IsOccupied", &UUIArsenalSetup::IsOccupied)
      .Field("BulletPosition", &UUIArsenalSetup::BulletPosition)
      .Field("Parts_Bullet", &UUIArsenalSetup::Parts_Bullet)
      .Field("Parts_Scope", &UUIArsenalSetup::Parts_Scope)
      .Field("Parts_SP", &UUIArsenalSetup::Parts_SP)
      .Field("Parts_Handle", &UUIArsenalSetup::Parts_Handle)
      .Field("Parts_Muzzle", &UUIArsenalSetup::Parts_Muzzle)
      .Field("Object3D", &UUIArsenalSetup::Object3D)
      .Field("ObjectRotation", &UUIArsenalSetup::ObjectRotation)
      .Field("TransformCameraPreview", &UUIArsenalSetup::TransformCameraPreview)
      .Field("CameraSize", &UUIArsenalSetup::CameraSize);
}

// "True,False" reads as locked and not occupied. The match is exact, so any other spelling, "true"
// included, counts as false; fields after the second are ignored.
std::optional<std::pair<bool, bool>> UUIArsenalSetup::ParseStatus(std::string_view value) {
  const std::vector<std::string_view> fields = Split(value, ',');
  if (fields.size() < 2) return std::nullopt;
  return std::make_pair(fields[0] == "True", fields[1] == "True");
}

// Must keep the spelling and order that ParseStatus expects.
std::string UUIArsenalSetup::StatusText(bool locked, bool occupied) {
  return std::string(locked ? "True" : "False") + "," + (occupied ? "True" : "False");
}

void UUIArsenalSetup::InitComponents() {
  // Cards of other types stop here: they get no store key and no click handler, and IsInti is not
  // set.
  if (Type != CategoryType::Gun) return;
  // The node's name is the key of the saved status, so renaming a node detaches the card from its
  // stored value, and cards with equal names share one.
  PrefrenceKey = GetNode().Name();
  // The coin price and first stage are the loadout list's; a gun it lacks cannot be bought.
  if (const std::optional<Loadout> row = FindLoadout(ID)) {
    CashValue = row->price;
    MinLevel = row->minLevel;
  } else {
    Log::Error("Gun card {} ({}) is not in the loadout list", PrefrenceKey, ID);
    CashValue = MinLevel = std::numeric_limits<int32_t>::max();
  }
  // The title is the gun table's name, a text key, shown in the player's language.
  if (const GunCfg* guns = GameData::Instance().ConfigFileMgr().GunCfg())
    if (CfgRow<GunCfgItem> gun = guns->Dict().Find(ID)) ItemTitle = gun->m_Name;
  // Needs PrefrenceKey from above, and must run before UpdateUI, which draws from the flags it
  // loads.
  GetStatus();
  if (Ref<Node> name = GetNode().Find("Text Name"))
    if (Ref<UILabel> label = name->GetComponent<UILabel>()) label->SetKey(ItemTitle);
  if (Ref<Node> card = GetNode().Find("Btn Card")) {
    // Without a "Btn Card" node these references are not assigned here, which is why later uses
    // test them.
    Btn = card->GetComponent<UISprite>();
    Panel_Occupied = card->Find("Item Occupied");
    Panel_Locked = card->Find("Item Locked");
  }
  UpdateUI();
  if (Btn) {
    if (Ref<UIButton> button = Btn->GetNode().GetComponent<UIButton>()) {
      // The card's own handler is added before the sound's, and each is registered under its own
      // object as owner.
      button->clicked.Add(this, [this](UIButton*) { OnBtnClick(); });
      if (Ref<Sound_UIButton> sound = Btn->GetNode().GetComponent<Sound_UIButton>())
        button->clicked.Add(sound.Get(), [sound](UIButton*) { sound->On_This_Button_Click(); });
    }
  }
  IsInti = true;
}

void UUIArsenalSetup::GetStatus() {
  // A value without its comma is not ours to read: the scene's flags stand and are stored anew.
  if (auto status = ParseStatus(Store::GetText(PrefrenceKey, ""))) {
    // A stored "True,True" is thus read as locked and not occupied. The stored text itself is not
    // rewritten on this path.
    IsLocked = status->first;
    IsOccupied = status->second;
    // A locked gun cannot be the one in use.
    if (IsLocked) IsOccupied = false;
    return;
  }
  Store::SetText(PrefrenceKey, StatusText(IsLocked, IsOccupied));
}

// Writes the flags as they stand, so a caller changes IsLocked or IsOccupied first and then calls
// this to save and redraw.
void UUIArsenalSetup::SetStatus() {
  Store::SetText(PrefrenceKey, StatusText(IsLocked, IsOccupied));
  UpdateUI();
}

void UUIArsenalSetup::UpdateUI() {
  // Locked takes precedence: the method leaves before it touches the occupied panel, the colour or
  // the preview.
  if (IsLocked) {
    if (Panel_Locked) Panel_Locked->SetActive(true);
    return;
  }
  if (Panel_Locked) Panel_Locked->SetActive(false);
  if (!IsOccupied) {
    if (Panel_Occupied) Panel_Occupied->SetActive(false);
    return;
  }
  // Only the unlocked card in use gets this far, so drawing it also tints it and puts it in the
  // preview.
  if (Btn && _UUIWeaponCategory) Btn->SetColor(_UUIWeaponCategory->SelectedColor);
  if (Panel_Occupied) Panel_Occupied->SetActive(true);
  if (_UUIPreviewSelected) _UUIPreviewSelected->UpdatePreview(this);
}

void UUIArsenalSetup::OnBtnClick() {
  if (!_UUIWeaponCategory) return;
  SetSelected(_UUIWeaponCategory->ListOf(Type));
}

// A null panel skips the recolouring, but the preview still changes to this card.
void UUIArsenalSetup::SetSelected(Node* parentpanel) {
  if (parentpanel != nullptr && _UUIWeaponCategory) {
    for (const Ref<UUIArsenalSetup>& card :
         parentpanel->GetComponentsInChildren<UUIArsenalSetup>(true))
      if (card->Btn) card->Btn->SetColor(_UUIWeaponCategory->DefaultColor);
    // Comes after the loop, which may have reset this very card to the default colour along with
    // its neighbours.
    if (Btn) Btn->SetColor(_UUIWeaponCategory->SelectedColor);
  }
  if (_UUIPreviewSelected) _UUIPreviewSelected->UpdatePreview(this);
}

}  // namespace brisvane
