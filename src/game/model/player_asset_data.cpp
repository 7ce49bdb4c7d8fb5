/*
 * Turns asset messages from the server into keyed maps and answers look-ups from them.
 * UpdatePlayerInfoAssertData merges guns, parts and timed crates into what is stored, rebuilds
 * bullets, avatars, common crates and tickets from nothing, and passes store offers on to
 * UpdateStecialStatus. Getters returning a WeaponItem or ComItem by value hand out copies; those
 * returning pointers point into the maps, so such a pointer must not be kept across an update that
 * clears its map.
 */
#include "game/model/player_asset_data.h"
#include "game/model/managers/arsenal_mgr.h"
#include "game/model/managers/box_mgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "game/frame/base/state.h"
#include "game/net/net_data.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

// For a missing id this builds an item with that id and zeros but does not store it, so a look-up
// never makes the map grow.
UserItem::WeaponItem Owned(const std::map<int32_t, UserItem::WeaponItem>& items, int32_t id) {
  auto it = items.find(id);
  return it == items.end() ? UserItem::WeaponItem(id, 0, 0, 0) : it->second;
}

// Adds or updates but never removes: an id absent from the list keeps its old entry. A caller that
// wants only the listed items clears the map first, as is done for bullets.
void Merge(std::map<int32_t, UserItem::WeaponItem>& items,
           const std::vector<wire::CCWeaponItem>& list) {
  for (const wire::CCWeaponItem& item : list) {
    auto it = items.find(item.Id());
    if (it != items.end()) {
      it->second.UpdateData(item);
    } else {
      items.insert_or_assign(item.Id(), UserItem::WeaponItem(item));
    }
  }
}

template <class T>
T* Find(std::map<int32_t, T>& items, int32_t key) {
  auto it = items.find(key);
  return it == items.end() ? nullptr : &it->second;
}

}  // namespace

bool PlayerAssetData::IsBoxTimeOpening() {
  bool opening = false;
  // m_StateLoc() stands left of the || so that it runs for every slot. With the operands swapped,
  // the first opening slot would stop the calls for the rest, and a slot whose time has run out
  // would not turn openable.
  for (auto& [slot, box] : User_TimeBoxs)
    opening =
        (box.m_StateLoc() == static_cast<int32_t>(State::BoxTimeState::Box_Opening)) || opening;
  return opening;
}

UserItem::WeaponItem PlayerAssetData::GetGunInfoItem(int32_t gunId) const {
  return Owned(User_Guns, gunId);
}
UserItem::WeaponItem PlayerAssetData::GetBulletInfoItem(int32_t bulletId) const {
  return Owned(User_Bullets, bulletId);
}
UserItem::WeaponItem PlayerAssetData::GetPartInfoItem(int32_t partID) const {
  return Owned(User_Parts, partID);
}

UserItem::ComBoxItem* PlayerAssetData::GetComBox(int32_t id) { return Find(User_ComBoxs, id); }
UserItem::TimeBoxItem* PlayerAssetData::GetTimeBoxs(int32_t localId) {
  return Find(User_TimeBoxs, localId);
}

UserItem::StoreSpecialOfferItem* PlayerAssetData::GetStoreSpecialOfferState(
    int32_t userSpecialOfferId) {
  UserItem::StoreSpecialOfferItem* offer = Find(User_StoreSpecialOfferStates, userSpecialOfferId);
  if (offer == nullptr)
    Log::Info("GetStoreSpecialOfferState userSpecialOfferId ={} Non-existent!!!",
              userSpecialOfferId);
  return offer;
}

UserItem::StoreSpecialOfferItem* PlayerAssetData::GetStoreBoxState(int32_t userBoxId) {
  UserItem::StoreSpecialOfferItem* offer = Find(User_StoreBoxStates, userBoxId);
  if (offer == nullptr) Log::Info("GetStoreBoxState userBoxId ={} Non-existent!!!", userBoxId);
  return offer;
}

int64_t PlayerAssetData::RefreshTime_StoreSpecialOffer() {
  return UserItem::StoreSpecialOfferItem::refreshTime_StoreSpecialOffer;
}

// Changes to the returned ticket do not reach the map; FindFreeEnterTickets gives access to the
// stored one.
UserItem::ComItem PlayerAssetData::GetFreeEnterTickets(int32_t arenaId) const {
  auto it = User_FreeEnterTickets.find(arenaId);
  return it == User_FreeEnterTickets.end() ? UserItem::ComItem(8, arenaId, 0) : it->second;
}

UserItem::ComItem* PlayerAssetData::FindFreeEnterTickets(int32_t arenaId) {
  return Find(User_FreeEnterTickets, arenaId);
}

// An id that is not owned is ignored. Consuming 7 of 5 leaves 0, and the entry stays in the map.
void PlayerAssetData::ConsumeBullet(int32_t id, int32_t num) {
  if (UserItem::WeaponItem* bullet = Find(User_Bullets, id))
    bullet->m_Num = std::max(0, bullet->m_Num - num);
}

void PlayerAssetData::UpdatePlayerInfoAssertData(const wire::CCAssetData& assetData) {
  Merge(User_Guns, assetData.GunsList());
  User_Bullets.clear();
  Merge(User_Bullets, assetData.BulletsList());
  Merge(User_Parts, assetData.SightsList());
  Merge(User_Parts, assetData.SupportPlatesList());
  Merge(User_Parts, assetData.HandlesList());
  Merge(User_Parts, assetData.MuzzlesList());
  // A picture or ticket repeated in one message keeps its last entry.
  User_Avatars.clear();
  for (const wire::CCAvatarItem& avatar : assetData.AvatarsList())
    User_Avatars.insert_or_assign(avatar.Id(), UserItem::AvatarItem(avatar.Id(), 1));
  User_ComBoxs.clear();
  // Common crates are keyed by their place in the list, from 0, so GetComBox takes that place and
  // two crates with the same id both survive.
  int32_t position = 0;
  for (const wire::CCComBoxItem& box : assetData.ComBoxesList())
    User_ComBoxs.insert_or_assign(position++, UserItem::ComBoxItem(box));
  for (const wire::CCTimeBoxItem& box : assetData.TimeBoxesList()) {
    if (UserItem::TimeBoxItem* slot = Find(User_TimeBoxs, box.LocId())) {
      // BoxMgr gets the old and the new state, so this has to come before UpdateData refreshes the
      // slot. A slot seen for the first time skips the call.
      Mgr::BoxMgr::Instance().UpdateVsBoxNew(box.LocId(), slot->m_State, box.State());
      slot->UpdateData(box);
    } else {
      User_TimeBoxs.insert_or_assign(box.LocId(), UserItem::TimeBoxItem(box));
    }
  }
  User_FreeEnterTickets.clear();
  for (const wire::CCItem& ticket : assetData.FreeEnterTicketsList()) {
    UserItem::ComItem item(ticket);
    // The type is set to 8 whatever the message says, matching the empty ticket from
    // GetFreeEnterTickets.
    item.m_Type = 8;  // Tour
    User_FreeEnterTickets.insert_or_assign(item.m_Id, item);
  }
  if (assetData.HasRelatedData()) UpdateStecialStatus(assetData.RelatedData().StoreSpecialStatus());
  Mgr::ArsenalMgr::Instance().RefreshWeaponState();
}

// Both offer maps are rebuilt with keys 0, 1, 2 in message order, and m_LocalId repeats the key.
// An exception is logged and leaves the entries stored so far; the UI is refreshed either way.
void PlayerAssetData::UpdateStecialStatus(const wire::CCStoreSpecialStatus& status) {
  try {
    User_StoreSpecialOfferStates.clear();
    int32_t i = 0;
    for (const wire::CCStoreSpecialOfferState& state : status.SpecialOfferStatesList()) {
      UserItem::StoreSpecialOfferItem offer(state);
      offer.m_LocalId = i;
      User_StoreSpecialOfferStates.insert_or_assign(i++, offer);
    }
    User_StoreBoxStates.clear();
    i = 0;
    for (const wire::CCStoreSpecialOfferState& state : status.BoxStatesList()) {
      UserItem::StoreSpecialOfferItem offer(state);
      offer.m_LocalId = i;
      User_StoreBoxStates.insert_or_assign(i++, offer);
    }
    // Without a time in the message, the earlier one stays.
    if (status.HasRefreshTime())
      UserItem::StoreSpecialOfferItem::refreshTime_StoreSpecialOffer = status.RefreshTime();
  } catch (const std::exception& failure) {
    Log::Error("CCStoreSpecialStatus error !!!{}", failure.what());
  }
  UpdateUI();
}

void PlayerAssetData::UpdateUI() {
  NetData::UpdateUI();
  Mgr::CrateOpenMgr::Instance().UpdateOpenCrate();
}

}  // namespace brisvane
