#pragma once
// The arithmetic of the arsenal's cards and screens, apart from their widgets: whether a price is
// paid, what a level block and a bullet block read, what an equipped card's button means, the
// order of the exhibit lists and where the arsenal springs back to.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "game/config/config_item.h"
#include "game/frame/base/state.h"
#include "game/model/item.h"

namespace brisvane {

class BulletCfgItem;
class GunCfgItem;
class PartCfgItem;
namespace UserItem {
class UserWeaponItem;
struct WeaponItem;
}  // namespace UserItem

namespace WeaponRules {

// A price in coins (currency id 0) or gems (id 1) against the balances; a balance equal to the
// price is enough. No price, a price of another kind or another currency is an error.
State::ConsumeResult Afford(const ComItem* price, int64_t coins, int64_t gems);

// A gun's or part's level block: level lv (from 0) of top levels, `cards` held.
struct LevelShow {
  bool topLevel = false;    // no level beyond: the grade reads the top text
  int32_t grade = 1;        // the level shown, from 1
  bool hasCost = false;     // a card cost to show against
  int64_t cost = 0;         // the cards the next level takes (the last step's at the top)
  float fill = 0;           // cards over cost, 0 to 1; a cost of nothing is met
  bool canUpgrade = false;  // below the top with the cards for the next level
};
template <class Row>
LevelShow ShowLevel(const Row& row, int32_t lv, int32_t cards);

// A bullet block: the bullets in the magazine shown, of its size, and the further magazines.
struct MagazineShow {
  int32_t inMagazine = 0;
  int32_t size = 0;
  float fill = 0;
  int32_t extra = 0;
};
MagazineShow ShowMagazine(int32_t bullets, int32_t size);

// What an equipped card's button offers.
BRISVANE_ENUM(CollentionArsenalState, EquippedCanUpdate = 1, EquippedNoUpdate = 2,
              UnlockUnEquipCanUpdate = 3, UnlockUnEquipNoUpdate = 4, NoPossess = 5, Lock = 6,
              NULL_ = 7)
CollentionArsenalState ButtonState(bool equipped, const UserItem::WeaponItem& record,
                                   bool canUpgrade, int32_t tier, int32_t arenaTier);
// The caption key of that button.
const char* ButtonTextKey(CollentionArsenalState state);

// The exhibit lists' orders: true when a comes before b. The records are the player's of each.
bool GunBefore(const GunCfgItem& a, const UserItem::WeaponItem& ra, const GunCfgItem& b,
               const UserItem::WeaponItem& rb);
bool PartBefore(const PartCfgItem& a, const UserItem::WeaponItem& ra, const PartCfgItem& b,
                const UserItem::WeaponItem& rb);
bool BulletBefore(const BulletCfgItem& a, const UserItem::WeaponItem& ra, const BulletCfgItem& b,
                  const UserItem::WeaponItem& rb);

// The exhibit lists from the top: the picked kind first, the others in their fixed order; a kind
// that is no part or bullet counts as guns.
std::array<Item::ItemType, 6> ExhibitOrder(Item::ItemType picked);

// Where the arsenal's list springs to so that the equipped row, at local height y with height h,
// shows under the top, on a screen of width over height `aspect`.
float EquippedSpringTarget(float y, float h, float aspect);

// The loadout's slot of a part type (Sight 1 to Muzzle 4), or null for another type.
UserItem::WeaponItem* PartSlot(UserItem::UserWeaponItem& loadout, int32_t partType);
const UserItem::WeaponItem* PartSlot(const UserItem::UserWeaponItem& loadout, int32_t partType);

// The goods kind of a part type (Sight 1 is Sight 2 ...); Currency for no part type.
Item::ItemType PartKind(int32_t partType);

}  // namespace WeaponRules
}  // namespace brisvane
