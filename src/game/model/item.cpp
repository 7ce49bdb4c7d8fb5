#include "game/model/item.h"

#include "game/frame/game_data.h"
#include "game/model/interact_data.h"

namespace brisvane {
namespace {

// first <= value <= last, as an unsigned difference so that a negative value never matches.
bool InRange(int32_t value, int32_t first, int32_t last) {
  return static_cast<uint32_t>(value - first) <= static_cast<uint32_t>(last - first);
}

}  // namespace

bool Item::IsItemCurrency(int32_t type, int32_t id) {
  return type == static_cast<int32_t>(ItemType::Currency) &&
         id != static_cast<int32_t>(ItemId::Currency::Cup);
}

bool Item::IsItemBox(int32_t type, int32_t) { return InRange(type, 100, 103); }

bool Item::IsItemWeapon(int32_t type, int32_t) { return InRange(type, 1, 6); }

bool Item::IsItemShow(int32_t type, int32_t id) {
  return IsItemCurrency(type, id) || IsItemWeapon(type, id) || IsItemBox(type, id);
}

std::string Item::GetCurrencySpriteName(int32_t currencyId) {
  switch (currencyId) {
    case 0: return "Icon_HBjinBi";
    case 1: return "Icon_HBchaoPiao";
    default: return "";
  }
}

bool Item::IsItemSingleBuyExtraCnt(int32_t type, int32_t stageId) {
  if (type != static_cast<int32_t>(ItemType::Single_extra_fire_cnt)) return false;
  // Reading the current stage fills an unset one from the offline progress.
  return stageId == GameData::Instance().InteractData().CurrentStageId();
}

}  // namespace brisvane
