#pragma once
// What the player owns as the server reports it: guns, bullets and parts with levels and counts,
// pictures, the four timed crate slots, common crates, free entry tickets per arena and the
// store's offers. In memory only. The gun, bullet and part look-ups never fail: what is not owned
// comes back as a fresh locked item at level 0.

#include <cstdint>
#include <map>

#include "game/model/records/crate_records.h"
#include "game/model/records/offer_records.h"
#include "game/model/records/progress_records.h"
#include "game/model/records/reward_records.h"
#include "game/model/records/user_items.h"

namespace brisvane {

namespace wire {
class CCAssetData;
class CCStoreSpecialStatus;
}  // namespace wire

class PlayerAssetData {
 public:
  static constexpr int32_t BoxTimeCount() { return 4; }

  // Whether a timed crate slot is opening; a slot whose time has run out turns openable.
  bool IsBoxTimeOpening();
  UserItem::WeaponItem GetGunInfoItem(int32_t gunId) const;
  UserItem::WeaponItem GetBulletInfoItem(int32_t bulletId) const;
  UserItem::WeaponItem GetPartInfoItem(int32_t partID) const;
  std::map<int32_t, UserItem::AvatarItem>& GetAvatars() { return User_Avatars; }
  // None when missing.
  UserItem::ComBoxItem* GetComBox(int32_t id);
  UserItem::TimeBoxItem* GetTimeBoxs(int32_t localId);
  UserItem::StoreSpecialOfferItem* GetStoreSpecialOfferState(int32_t userSpecialOfferId);
  UserItem::StoreSpecialOfferItem* GetStoreBoxState(int32_t userBoxId);
  static int64_t RefreshTime_StoreSpecialOffer();
  // The stored ticket, or a count-0 ticket of that arena that is not stored.
  UserItem::ComItem GetFreeEnterTickets(int32_t arenaId) const;
  UserItem::ComItem* FindFreeEnterTickets(int32_t arenaId);

  // Lowers an owned bullet's count, never below 0.
  void ConsumeBullet(int32_t id, int32_t num);
  void UpdatePlayerInfoAssertData(const wire::CCAssetData& assetData);
  void UpdateStecialStatus(const wire::CCStoreSpecialStatus& status);

 private:
  void UpdateUI();

  std::map<int32_t, UserItem::WeaponItem> User_Guns;
  std::map<int32_t, UserItem::WeaponItem> User_Bullets;
  std::map<int32_t, UserItem::WeaponItem> User_Parts;
  std::map<int32_t, UserItem::AvatarItem> User_Avatars;
  std::map<int32_t, UserItem::TimeBoxItem> User_TimeBoxs;
  std::map<int32_t, UserItem::StoreSpecialOfferItem> User_StoreSpecialOfferStates;
  std::map<int32_t, UserItem::StoreSpecialOfferItem> User_StoreBoxStates;
  std::map<int32_t, UserItem::ComBoxItem> User_ComBoxs;
  std::map<int32_t, UserItem::ComItem> User_FreeEnterTickets;
};

}  // namespace brisvane
