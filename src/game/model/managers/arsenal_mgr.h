#pragma once
// The arsenal's rules that several screens ask about: whether an owned gun or part can be
// upgraded now, how many can, and which owned cards are new (not looked at yet) or better than
// what is equipped. After the server's asset data arrive it also announces every owned item, one
// kind a frame, and once per process a summary of the equipped weapon's attributes.

#include <cstdint>
#include <memory>

#include "engine/scene/routine.h"
#include "game/config/config_item.h"
#include "game/frame/base_mgr.h"
#include "game/model/managers/arsenal_data.h"
#include "game/model/managers/listeners.h"

namespace brisvane::Mgr {

class ArsenalMgr : public BaseMgr<ArsenalMgr> {
  // (Item::ItemType, item id)
  BRISVANE_LISTENERS(WeaponState, onWeaponState, int32_t, int32_t)
  // Range, range falloff, power, zoom, hold stability, move stability.
  BRISVANE_LISTENERS(Attribute, onAttribute, float, float, float, float, float, float)

 public:
  // Guns and the four part kinds; false for no row and any other kind.
  bool GetWeapon_CanUpdate_Single(int32_t itemType, const ConfigItem* row);
  int32_t GetWeapon_CanUpdate_ItemType(int32_t itemType);
  int32_t GetWeapon_CanUpdate_All();
  bool GetWeapon_CanUpdate_Equipped_ItemType(int32_t itemType);
  int32_t GetWeapon_CanUpdate_Equipped_All();

  // Starts the per-frame announcement of owned items and returns at once.
  void RefreshWeaponState();
  void RefreshAttribute();

  bool GetWeapon_NewCardNolook_Single(int32_t itemType, const ConfigItem* row);
  int32_t GetWeapon_NewCardNolook_ItemType(int32_t itemType);
  int32_t GetWeapon_NewCardNolook_All();
  bool GetWeapon_NewCardNolook_BetterQuality_Single(int32_t itemType, const ConfigItem* row);
  int32_t GetWeapon_NewCardNolook_BetterQuality_ItemType(int32_t itemType);
  int32_t GetWeapon_NewCardNolook_BetterQuality_All();
  // Marks every owned item of the kind as looked at.
  void SetWeapon_LookState_ItemType(int32_t itemType);

  ArsenalData& m_ArsenalData();

 private:
  static Routine RefreshWeaponStateSteps(ArsenalMgr* self);

  std::unique_ptr<ArsenalData> arsenalData;
  bool IsRefreshAttribute_Complete = false;
};

}  // namespace brisvane::Mgr
