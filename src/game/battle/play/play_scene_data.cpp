/*
 * Keeps copies of the latest match messages and passes incoming ones on to the battle's listeners.
 * Room messages are stored before the listeners run, so a listener that reads this object sees the
 * new state. Start and turn messages go through the room-state step first, then call their own
 * listener. Listeners are optional, and an unset one is skipped.
 */
#include "game/battle/play/play_scene_data.h"

#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/player_data.h"
#include "game/model/records/user_base_item.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {

PlaySceneData::PlaySceneData() = default;
PlaySceneData::~PlaySceneData() = default;

// Each setter stores a fresh copy and frees the previous one, so pointers to the earlier message
// do not survive the call.
void PlaySceneData::SetGameResult(const wire::CCGameResultStatus& result) {
  gameResult = std::make_unique<wire::CCGameResultStatus>(result);
}

void PlaySceneData::SetPVPStartData(const wire::CCPVPStartData& data) {
  pvpStartData = std::make_unique<wire::CCPVPStartData>(data);
}

void PlaySceneData::SetRoomStatus(const wire::CCRoomStatus& status) {
  roomStatus = std::make_unique<wire::CCRoomStatus>(status);
  curRoomState = static_cast<State::RoomState>(status.RunningState());
  GameData& data = GameData::Instance();
  // Either side's base data may be absent from a status; that side's stored data is then left
  // untouched.
  if (status.P1Data().HasBaseData())
    data.PlayerData().UpdatePlayerInfoBaseData(status.P1Data().BaseData());
  if (status.P2Data().HasBaseData()) {
    // The opponent's loadout reaches the battle loadout through the state's change event.
    UserItem::UserBaseItem opponent(status.P2Data().BaseData());
    GameStateMgr& state = data.GameStateManager();
    state.SetOpponentEquippedData(opponent.m_EquippedWeaponItem);
    state.SetOpponentRoleInfo(&opponent);
  }
}

void PlaySceneData::Broadcast() {
  if (UIMgr* ui = UIMgr::Instance()) ui->UpdateUI();
}

void PlaySceneData::OnGetRoomState(const wire::CCRoomStatus& status) {
  SetRoomStatus(status);
  curRoomState = static_cast<State::RoomState>(status.RunningState());
  if (onGetRoomStateListener) onGetRoomStateListener(status);
  Broadcast();
}

// The room-state listener runs before the start listener, and the UI is refreshed after each of
// them.
void PlaySceneData::OnGetStartPlay(const wire::CCRoomStatus& status) {
  OnGetRoomState(status);
  curRoomState = static_cast<State::RoomState>(status.RunningState());
  if (onGetStartPlayListener) onGetStartPlayListener();
  Broadcast();
}

void PlaySceneData::OnGetChangeTurn(const wire::CCChangeTurnResponse& response) {
  OnGetRoomState(response.RoomStatus());
  curRoomState = static_cast<State::RoomState>(roomStatus->RunningState());
  if (onGetChangeTurnListener) onGetChangeTurnListener(response);
  Broadcast();
}

// Passes the result on without storing it; SetGameResult is what fills gameResult.
void PlaySceneData::OnGetGameResult(const wire::CCGameResultStatus& status) {
  if (onGetGameResultListener) onGetGameResultListener(status);
  Broadcast();
}

// Directions arrive repeatedly while the opponent aims, and unlike room messages they trigger no
// UI refresh.
void PlaySceneData::OnGetPlayerDir(const wire::CCPlayerDirRequest& request) {
  if (!onGetPlayerDirListener) return;
  const wire::CCVector3& dir = request.Dir();
  onGetPlayerDirListener(glm::vec3(dir.X(), dir.Y(), dir.Z()), request.ShootNum());
}

void PlaySceneData::OnGetShootResponse(const wire::CCShootResultResponse& response) {
  if (onGetShootResponseListener) onGetShootResponseListener(response);
}

void PlaySceneData::OnGetTimeOut() {
  if (onGetTimeOutListener) onGetTimeOutListener();
}

}  // namespace brisvane
