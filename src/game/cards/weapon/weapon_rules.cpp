/*
 * Works out what the weapon screens show and in which order, with no state of its own: each
 * function reads only its arguments, and none changes them. Upgrade cards and bullets are turned
 * into plain show structs. The button chain starts from ownership and tier, gives a state, and
 * that state picks the caption key. The list orders compare tuples, so an earlier field always
 * outweighs the later ones.
 */
#include "game/cards/weapon/weapon_rules.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "game/config/rows/weapon_rows.h"
#include "game/model/records/user_items.h"

namespace brisvane::WeaponRules {

State::ConsumeResult Afford(const ComItem* price, int64_t coins, int64_t gems) {
  using Result = State::ConsumeResult;
  // The kind has to be checked before the id, because the id is read as a currency below. This
  // only compares balances; nothing is deducted.
  if (price == nullptr || price->m_Type != static_cast<int32_t>(Item::ItemType::Currency))
    return Result::Error;
  switch (static_cast<Item::ItemId::Currency>(price->m_Id)) {
    case Item::ItemId::Currency::Coin:
      return coins < price->m_Num ? Result::ShortageGold : Result::OK;
    case Item::ItemId::Currency::Gem:
      return gems < price->m_Num ? Result::ShortageDiamond : Result::OK;
    default: return Result::Error;
  }
}

template <class Row>
LevelShow ShowLevel(const Row& row, int32_t lv, int32_t cards) {
  LevelShow show;
  const int32_t top = row.m_LvToplimit;
  show.topLevel = lv + 1 >= top;
  // With a top of 10, level 8 uses step 8 and may still upgrade, while level 9 is the top and uses
  // step 8 again. With a top of 1, level 0 would give step -1, which the clamp lifts to 0. The
  // inner max keeps the clamp's upper bound from falling below its lower one.
  show.grade = lv + 1;
  // At the top the bar shows the last step's cost, full or not.
  const int32_t step = std::clamp(show.topLevel ? lv - 1 : lv, 0, std::max(top, 0));
  const ComItem* cost = row.UpgradeCostsCard(step);
  show.hasCost = cost != nullptr;
  show.cost = cost != nullptr ? cost->m_Num : 0;
  // A cost of zero or less must be caught here, before the division. Otherwise 5 cards of 20 fill
  // 0.25, and 30 of 20 stop at 1.
  show.fill = show.cost <= 0 ? 1.0f
                             : std::clamp(static_cast<float>(static_cast<double>(cards) /
                                                             static_cast<double>(show.cost)),
                                          0.0f, 1.0f);
  show.canUpgrade = !show.topLevel && cards >= show.cost;
  return show;
}
// The template's body is in this file, so each row type used elsewhere needs an instantiation here
// to link.
template LevelShow ShowLevel(const GunCfgItem&, int32_t, int32_t);
template LevelShow ShowLevel(const PartCfgItem&, int32_t, int32_t);

MagazineShow ShowMagazine(int32_t bullets, int32_t size) {
  MagazineShow show;
  show.size = size;
  // Leaves before the remainder and the divisions, which a size of zero would break; the fill and
  // counts stay 0.
  if (size <= 0) return show;
  bullets = std::max(bullets, 0);
  // With a size of 30, 65 bullets show 5 and 2 further magazines, and 60 show 30 and 1. Zero needs
  // its own test: its remainder is also 0, and the other branch would show a full magazine and -1
  // extra.
  if (bullets == 0 || bullets % size != 0) {
    show.inMagazine = bullets % size;
    show.extra = bullets / size;
  } else {  // a whole number of magazines: one full in the rifle, the rest beside it
    show.inMagazine = size;
    show.extra = bullets / size - 1;
  }
  show.fill = static_cast<float>(show.inMagazine) / static_cast<float>(size);
  return show;
}

CollentionArsenalState ButtonState(bool equipped, const UserItem::WeaponItem& record,
                                   bool canUpgrade, int32_t tier, int32_t arenaTier) {
  using S = CollentionArsenalState;
  if (equipped) return canUpgrade ? S::EquippedCanUpdate : S::EquippedNoUpdate;
  if (record.m_Unlock != 0)
    return canUpgrade ? S::UnlockUnEquipCanUpdate : S::UnlockUnEquipNoUpdate;
  // An item of the arena's own tier is not locked, just not owned yet.
  return tier > arenaTier ? S::Lock : S::NoPossess;
}

const char* ButtonTextKey(CollentionArsenalState state) {
  switch (state) {
    case CollentionArsenalState::EquippedCanUpdate: return "BT_Upgrade";
    case CollentionArsenalState::UnlockUnEquipCanUpdate:
    case CollentionArsenalState::UnlockUnEquipNoUpdate: return "BT_Select";
    default: return "BT_Info";
  }
}

namespace {
// Ids compare as decimal text: 1000 comes before 999.
std::string IdText(int32_t id) { return std::to_string(id); }
int32_t Locked(const UserItem::WeaponItem& r) { return r.m_Unlock != 0 ? 0 : 1; }
}  // namespace

bool GunBefore(const GunCfgItem& a, const UserItem::WeaponItem& ra, const GunCfgItem& b,
               const UserItem::WeaponItem& rb) {
  // Unlocked guns lead, then lower tier, then lower quality. The id text settles ties, so two
  // different guns never compare as equal.
  return std::make_tuple(Locked(ra), a.m_Tier, a.m_Quality, IdText(a.m_Id)) <
         std::make_tuple(Locked(rb), b.m_Tier, b.m_Quality, IdText(b.m_Id));
}

bool PartBefore(const PartCfgItem& a, const UserItem::WeaponItem& ra, const PartCfgItem& b,
                const UserItem::WeaponItem& rb) {
  return std::make_tuple(a.m_PartType, Locked(ra), a.m_Tier, a.m_Quality, IdText(a.m_Id)) <
         std::make_tuple(b.m_PartType, Locked(rb), b.m_Tier, b.m_Quality, IdText(b.m_Id));
}

bool BulletBefore(const BulletCfgItem& a, const UserItem::WeaponItem& ra, const BulletCfgItem& b,
                  const UserItem::WeaponItem& rb) {
  auto key = [](const BulletCfgItem& row, const UserItem::WeaponItem& r) {
    // Rows with an access of 0 lead, then bullets the player holds at least one of.
    return std::make_tuple(row.m_Access == 0 ? 0 : 1, r.m_Num >= 1 ? 0 : 1, IdText(row.m_Id));
  };
  return key(a, ra) < key(b, rb);
}

std::array<Item::ItemType, 6> ExhibitOrder(Item::ItemType picked) {
  using T = Item::ItemType;
  std::array<T, 6> order{T::Gun, T::Sight, T::SupportPlate, T::Handle, T::Muzzle, T::Bullet};
  if (picked < T::Sight || picked > T::Bullet) picked = T::Gun;
  // The partition must be stable to keep the fixed order of the rest: picking Bullet gives Bullet,
  // Gun, Sight, SupportPlate, Handle, Muzzle.
  std::stable_partition(order.begin(), order.end(), [picked](T kind) { return kind == picked; });
  return order;
}

float EquippedSpringTarget(float y, float h, float aspect) {
  constexpr float kTallest = 0.5625f;  // 9:16; a narrower screen shows more of the list
  float target = -y - h / 2;
  // With y -400 and h 200 the target is 300. An aspect of 0.45 scales it by 1.25 to 375, and the
  // fixed 70 comes off afterwards, giving 305.
  if (aspect > 0 && aspect < kTallest) target *= kTallest / aspect;
  return target - 70;
}

const UserItem::WeaponItem* PartSlot(const UserItem::UserWeaponItem& loadout, int32_t partType) {
  switch (static_cast<State::PartType>(partType)) {
    case State::PartType::Sight: return &loadout.m_Sight;
    case State::PartType::SupportPlate: return &loadout.m_Supportplate;
    case State::PartType::Handle: return &loadout.m_Handle;
    case State::PartType::Muzzle: return &loadout.m_Muzzle;
    default: return nullptr;
  }
}

UserItem::WeaponItem* PartSlot(UserItem::UserWeaponItem& loadout, int32_t partType) {
  // Casting const away is allowed because the loadout came in as non-const. The pointer leads into
  // that loadout and is valid only as long as it is.
  return const_cast<UserItem::WeaponItem*>(
      PartSlot(static_cast<const UserItem::UserWeaponItem&>(loadout), partType));
}

Item::ItemType PartKind(int32_t partType) {
  return partType >= 1 && partType <= 4 ? static_cast<Item::ItemType>(partType + 1)
                                        : Item::ItemType::Currency;
}

}  // namespace brisvane::WeaponRules
