/*
 * Builds match events from the stored match and the equipped weapon, and badge counts from data
 * the server sent earlier. The counts never wait: while the data is not fresh they answer 0 and
 * ask for it, so a caller has to ask again later to see the real number.
 */
#include "game/model/managers/match_event_mgrs.h"

#include <algorithm>

#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/records/global_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/model/tables.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"

namespace brisvane::Mgr {

namespace {

const UserItem::UserWeaponItem& Loadout() {
  return GameData::Instance().PlayerData().BaseItem().m_EquippedWeaponItem;
}

// Fresh data, or data whose request is under way.
bool FreshOrRunning(NetDataStateEvent& state) {
  NetDataState now = state.Real_NetDataState();
  return now == NetDataState::SUCCESS || now == NetDataState::RUNNING;
}

}  // namespace

void ArenaMgr::SetGameInfo(int32_t arenaId, bool isAI, int32_t targetId, int32_t carrierId,
                           int32_t positionIndex) {
  // OnEnterGame and the score and completion events send these values along, so they must be set
  // before those are raised; until then the arena is 7001 and the ids are -1.
  m_ArenaId = arenaId;
  m_IsAI = isAI;
  m_TargetId = targetId;
  m_CarrierId = carrierId;
  m_PositionIndex = positionIndex;
}

void ArenaMgr::OnEnterGame(float wind, float rangeExcess) {
  ConfigFileDataMgr& tables = Tables();
  const UserItem::UserWeaponItem& loadout = Loadout();
  auto gun = RowOf(tables.GunCfg(), loadout.m_Gun.m_Id);
  auto sight = RowOf(tables.SightCfg(), loadout.m_Sight.m_Id);
  auto bullet = RowOf(tables.BulletCfg(), loadout.m_Bullet.m_Id);
  // Wind 5 against a resistance of 3 gives 2, and wind 2 gives 0. The -1 tells a bullet without a
  // row apart from wind that is fully resisted.
  float windBeyond = bullet ? std::max(0.0f, wind - bullet->m_Antiwind) : -1.0f;
  // A gun or sight without a row counts as quality 1 and the event still goes out, whereas
  // OnEnterOfflineGame drops it.
  onEnterGame.Raise(m_ArenaId, m_IsAI, windBeyond, rangeExcess, gun ? gun->m_Quality : 1,
                    sight ? sight->m_Quality : 1);
}

void ArenaMgr::OnRefreshArenaState() {
  const ArenaCfg* arenas = Tables().ArenaCfg();
  if (!arenas) return;
  PlayerComData& status = Game_PlayerComData();
  for (const auto& [id, row] : arenas->Dict()) {
    const UserItem::ArenaStateItem* state = status.GetArenaStateItem(id);
    if (!state) continue;
    bool full = state->m_Cup >= row->m_CupMax;
    // Nothing remembers what was raised before, so each refresh reports every qualifying arena
    // again and listeners must cope with repeats.
    if (state->m_Unlock || full) onUnlock_FullCup.Raise(state->m_Id, state->m_Unlock, full);
  }
}

std::string ArenaMgr::HintKey(int32_t arenaId) {
  return std::string(Arena_RangeExceedHint_Key) + std::to_string(arenaId);
}

void ArenaMgr::SetArenaRangeExceedHint(int32_t arenaId) {
  // Only the presence of the key is checked later, not the 1.
  GlobalData::SetData(HintKey(arenaId), 1);
}

bool ArenaMgr::IsCompleteArenaRangeExceedHint(int32_t arenaId) const {
  return GlobalData::HasData(HintKey(arenaId));
}

void OfflineMgr::OnEnterOfflineGame(int32_t stageId) {
  ConfigFileDataMgr& tables = Tables();
  const UserItem::UserWeaponItem& loadout = Loadout();
  auto gun = RowOf(tables.GunCfg(), loadout.m_Gun.m_Id);
  auto sight = RowOf(tables.SightCfg(), loadout.m_Sight.m_Id);
  if (gun && sight) onEnterOfflineGame.Raise(stageId, gun->m_Quality, sight->m_Quality);
}

void AchMgr::SendMsg() {
  NetDataStateEvent& state = Game_NetData().Event_CCGetAchStatusResponse;
  if (FreshOrRunning(state)) return;
  state.Handle_Request();
  m_NetMgr().SendGetAchStatusRequest();
}

int32_t AchMgr::GetCompletedAndNoRewarded() {
  // Missions still held from an earlier answer are not counted once that answer is no longer
  // fresh.
  if (Game_NetData().Event_CCGetAchStatusResponse.Real_NetDataState() != NetDataState::SUCCESS) {
    SendMsg();
    return 0;
  }
  const auto* missions = Game_PlayerComData().AchStates();
  if (!missions) return 0;
  int32_t count = 0;
  for (const auto& [id, mission] : *missions) {
    count += mission.m_State == 3 && mission.m_Completed && !mission.m_Rewarded ? 1 : 0;
  }
  return count;
}

void MailMgr::SendMsg() {
  NetDataStateEvent& state = Game_NetData().Event_CCGetMailsResponse;
  if (FreshOrRunning(state)) return;
  state.Handle_Request();
  m_NetMgr().SendGetMailsRequest();
}

int32_t MailMgr::GetMail_UnRead() {
  // Can be called every time, because SendMsg itself returns early for fresh or running data.
  SendMsg();
  if (Game_NetData().Event_CCGetMailsResponse.Real_NetDataState() != NetDataState::SUCCESS)
    return 0;
  int32_t count = 0;
  for (const auto& mail : Game_PlayerComData().ExMailItems()) {
    count += mail->m_MailItem.m_State == 0 ? 1 : 0;
  }
  return count;
}

int32_t MailMgr::GetMail_HasAttachment() {
  if (Game_NetData().Event_CCGetMailsResponse.Real_NetDataState() != NetDataState::SUCCESS) {
    SendMsg();
    return 0;
  }
  int32_t count = 0;
  for (const auto& mail : Game_PlayerComData().ExMailItems()) {
    // A mail in state 0 with an attachment counts here and as unread; in state 1 it counts only
    // here, in state 2 in neither.
    count += mail->m_MailItem.hasAttachment && mail->m_MailItem.m_State != 2 ? 1 : 0;
  }
  return count;
}

}  // namespace brisvane::Mgr
