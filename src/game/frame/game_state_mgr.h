#pragma once
// The game and match state: mode, room type, arena, matchmaking, rematch and recovery states,
// both players' roles and loadouts, the loaded magazine and the per-second tick. The game-data
// root owns it; it keeps copies of the loadouts and no pointer to the player record.

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "game/frame/base/state.h"

namespace brisvane {

class PlayerData;
namespace UserItem {
class UserBaseItem;
}  // namespace UserItem
namespace UserItem {
class UserWeaponItem;
}  // namespace UserItem
namespace wire {
class CCBaseData;
class CCEquippedWeapon;
}  // namespace wire

class GameStateMgr {
 public:
  GameStateMgr();
  // Copies the record's loadout when a record is given.
  explicit GameStateMgr(PlayerData* playerData);
  ~GameStateMgr();

  State::RoomState CurRoomState() const { return curRoomState; }
  void SetCurRoomState(State::RoomState state) { curRoomState = state; }
  // Setting the mode sets the room type to the same number.
  State::GameMode GameMode() const { return curGameMode; }
  void SetGameMode(State::GameMode mode);
  int32_t RoomType() const { return roomType; }
  void SetRoomType(int32_t type) { roomType = type; }
  int32_t ArenaId() const { return arenaId; }
  // Stores the id and tells the arena listeners, also when it did not change.
  void SetArenaId(int32_t id);
  State::MatchState g_euMatchState() const { return matchState; }
  void SetG_euMatchState(State::MatchState state);
  State::RecoverState CurRecoverState() const { return curRecoverState; }
  void SetCurRecoverState(State::RecoverState state) { curRecoverState = state; }
  State::RematchState CurRematchState() const { return curRematchState; }
  void SetCurRematchState(State::RematchState state) { curRematchState = state; }
  State::RematchState OppoRematchState() const { return oppoRematchState; }
  void SetOppoRematchState(State::RematchState state) { oppoRematchState = state; }
  int32_t SingleFinalScore() const { return singleFinalScore; }
  void SetSingleFinalScore(int32_t score) { singleFinalScore = score; }
  int32_t SingleLevelContinueConsume() const { return _iSingleContinueConsume; }
  void SetSingleLevelContinueConsume(int32_t value) { _iSingleContinueConsume = value; }
  int32_t SingleLevelExtraCnt() const { return _iSingleExtraCnt; }
  void SetSingleLevelExtraCnt(int32_t value) { _iSingleExtraCnt = value; }
  int64_t RematchWaitTime() const { return rematchWaitTime; }        // ms
  int64_t WaitRematchMsgTime() const { return waitRematchMsgTime; }  // ms

  // Copies the loadout into the game state's own and tells the loadout listeners; a failure is
  // logged and tells nobody.
  void SetPlayerEquippedData(const UserItem::UserWeaponItem& loadout);
  void SetPlayerEquippedData(const wire::CCEquippedWeapon& loadout);
  void SetOpponentEquippedData(const UserItem::UserWeaponItem& loadout);
  void SetOpponentEquippedData(const wire::CCEquippedWeapon& loadout);
  // Each id is taken only when its table has it.
  void SetPlayerRoleInfo(int32_t roleId, int32_t roleSkinId);
  void SetPlayerRoleInfo(const UserItem::UserBaseItem* baseItem);
  void SetPlayerRoleInfo(const wire::CCBaseData* baseData);
  void SetOpponentRoleInfo(int32_t roleId, int32_t roleSkinId);
  void SetOpponentRoleInfo(const UserItem::UserBaseItem* baseItem);
  void SetOpponentRoleInfo(const wire::CCBaseData* baseData);

  // The equipped gun's magazine, reloaded when the gun changed.
  void ReloadPlayerMagazineSize();
  int32_t GetPlayerMagazineSize();
  // Whether rounds remain after taking count.
  bool ConsumPlayerMagazineSize(int32_t count);
  // The per-second tick.
  void Update();

  template <class C>
  bool RegisterExecutePerSecListener(C* owner, void (C::*method)()) {
    return Add(ExecutePerSec, owner, method);
  }
  template <class C>
  bool UnRegisterExecutePerSecListener(C* owner, void (C::*method)()) {
    return owner && method && ExecutePerSec.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnChangeArenaIdListener(C* owner, void (C::*method)(int32_t)) {
    return Add(OnChangeArenaId, owner, method);
  }
  template <class C>
  bool UnRegisterOnChangeArenaIdListener(C* owner, void (C::*method)(int32_t)) {
    return owner && method && OnChangeArenaId.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnChangeEquippedIdListener(C* owner, void (C::*method)()) {
    return Add(OnChangeEquippedId, owner, method);
  }
  template <class C>
  bool UnRegisterOnChangeEquippedIdListener(C* owner, void (C::*method)()) {
    return owner && method && OnChangeEquippedId.Remove(owner, method);
  }
  template <class C>
  bool RegisterOnChangeOpponentEquippedIdListener(C* owner, void (C::*method)()) {
    return Add(OnChangeOpponentEquippedId, owner, method);
  }
  template <class C>
  bool UnRegisterOnChangeOpponentEquippedIdListener(C* owner, void (C::*method)()) {
    return owner && method && OnChangeOpponentEquippedId.Remove(owner, method);
  }

  int32_t m_iPlayerRoleId = 10001;
  int32_t m_iPlayerRoleSkinId = 20001;
  int32_t m_iOpponentRoleId = 10001;
  int32_t m_iOpponentRoleSkinId = 20001;
  // The loadouts; none until one is set.
  std::unique_ptr<UserItem::UserWeaponItem> m_iEquippedWeapon;
  std::unique_ptr<UserItem::UserWeaponItem> m_iOpponentEquippedWeapon;

 private:
  template <class E, class C, class M>
  static bool Add(E& event, C* owner, M method) {
    if (owner == nullptr || method == nullptr) return false;
    event.Add(owner, method);
    return true;
  }
  static void CopyInto(std::unique_ptr<UserItem::UserWeaponItem>& own,
                       const UserItem::UserWeaponItem& loadout, Event<>& listeners);
  static void TakeRole(int32_t roleId, int32_t roleSkinId, int32_t& role, int32_t& skin);

  State::RoomState curRoomState = State::RoomState::RunningPlaying;
  State::GameMode curGameMode = State::GameMode::Single;
  int32_t roomType = -1;
  int32_t arenaId = -1;
  float secTimer = 1;  // seconds
  int64_t rematchWaitTime = 11000;
  int64_t waitRematchMsgTime = 6000;
  int32_t playerGunId = -1;
  int32_t playerGunMagazineSize = -100;
  State::MatchState matchState = State::MatchState::MatchNone;
  State::RecoverState curRecoverState = State::RecoverState::None;
  State::RematchState curRematchState = State::RematchState::RematchNone;
  State::RematchState oppoRematchState = State::RematchState::RematchNone;
  int32_t singleFinalScore = 0;
  Event<> ExecutePerSec;
  Event<int32_t> OnChangeArenaId;
  Event<> OnChangeEquippedId;
  Event<> OnChangeOpponentEquippedId;
  int32_t _iSingleContinueConsume = 0;
  int32_t _iSingleExtraCnt = 0;
};

}  // namespace brisvane
