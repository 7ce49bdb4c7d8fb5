/*
 * Gathers the state of a match and the callbacks that want to hear about it. The messages sit
 * behind owning pointers to types that are only declared here, and their getters return null while
 * nothing is held. Each callback is a single std::function, moved into its slot by a Register
 * method and emptied by the matching UnRegister method. Because this object outlives a match, a
 * listener that captures a battle object must be unregistered before that object goes away.
 */
#pragma once
// The battle scene data of a match: the latest room status, the start data, the result, the
// opponent's quick-chat messages, and one listener slot per kind of battle message. It lives on
// the game-data root from one match to the next.

#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>

#include "game/frame/base/state.h"

namespace brisvane {

namespace wire {
// Declarations are enough here, since the methods pass these types by reference or pointer; code
// that reads a message must include its definition.
class CCChangeTurnResponse;
class CCChatInfo;
class CCGameResultStatus;
class CCPlayerDirRequest;
class CCPVPStartData;
class CCRoomStatus;
class CCShootResultResponse;
}  // namespace wire

class PlaySceneData {
 public:
  using OnGetStartPlayDel = std::function<void()>;
  using OnGetRoomStateDel = std::function<void(const wire::CCRoomStatus&)>;
  using OnGetGameResultDel = std::function<void(const wire::CCGameResultStatus&)>;
  using OnGetTimeOutDel = std::function<void()>;
  using OnGetPlayerDirDel = std::function<void(glm::vec3 dir, int shootNum)>;
  using OnGetChangeTurnDel = std::function<void(const wire::CCChangeTurnResponse&)>;
  using OnGetShootResponseDel = std::function<void(const wire::CCShootResultResponse&)>;

  PlaySceneData();
  // Defined out of line because the unique_ptr members need the complete wire types to delete what
  // they own.
  ~PlaySceneData();

  State::RoomState CurRoomState() const { return curRoomState; }
  void SetCurRoomState(State::RoomState state) { curRoomState = state; }
  // None until set.
  const wire::CCGameResultStatus* GameResult() const { return gameResult.get(); }
  void SetGameResult(const wire::CCGameResultStatus& result);
  // Null until start data is set. The object stays owned here, so callers must not delete it.
  const wire::CCPVPStartData* PVPStartData() const { return pvpStartData.get(); }
  void SetPVPStartData(const wire::CCPVPStartData& data);
  // Hands out the queue itself, so whatever a caller pushes or pops changes the shared state.
  std::deque<wire::CCChatInfo>& ChatQueue() { return chatQueue; }
  const wire::CCRoomStatus* RoomStatus() const { return roomStatus.get(); }
  // Stores the status and refreshes both players' records from it.
  void SetRoomStatus(const wire::CCRoomStatus& status);
  // Another name for SetPVPStartData; it sets up nothing else.
  void InitPvpData(const wire::CCPVPStartData& data) { SetPVPStartData(data); }

  // Each slot holds one listener; registering replaces it, unregistering empties it.
  void RegisterOnGetStartPlayListener(OnGetStartPlayDel l) {
    onGetStartPlayListener = std::move(l);
  }
  void RegisterRoomStatusListener(OnGetRoomStateDel l) { onGetRoomStateListener = std::move(l); }
  void RegisterGameResultListener(OnGetGameResultDel l) { onGetGameResultListener = std::move(l); }
  void RegisterTimeOutListener(OnGetTimeOutDel l) { onGetTimeOutListener = std::move(l); }
  void RegisterPlayerDirListner(OnGetPlayerDirDel l) { onGetPlayerDirListener = std::move(l); }
  void RegisterOnGetChangeTurnListner(OnGetChangeTurnDel l) {
    onGetChangeTurnListener = std::move(l);
  }
  void RegisterOnGetShootResponseListener(OnGetShootResponseDel l) {
    onGetShootResponseListener = std::move(l);
  }
  // Assigning nullptr empties the std::function. Calling an empty one throws
  // std::bad_function_call, so a slot has to be tested before it is called.
  void UnRegisterOnGetStartPlayListener() { onGetStartPlayListener = nullptr; }
  void UnRegisterRoomStatusListener() { onGetRoomStateListener = nullptr; }
  void UnRegisterGameResultListener() { onGetGameResultListener = nullptr; }
  void UnRegisterTimeOutListener() { onGetTimeOutListener = nullptr; }
  void UnRegisterPlayerDirListner() { onGetPlayerDirListener = nullptr; }
  void UnRegisterOnGetChangeTurnListner() { onGetChangeTurnListener = nullptr; }
  void UnRegisterOnGetShootResponseListener() { onGetShootResponseListener = nullptr; }

  // The battle messages, as the dispatch hands them over.
  void OnGetStartPlay(const wire::CCRoomStatus& status);
  void OnGetRoomState(const wire::CCRoomStatus& status);
  void OnGetGameResult(const wire::CCGameResultStatus& status);
  void OnGetTimeOut();
  // Unlike the other message listeners, this one's listener takes a plain direction and shot
  // number, not the wire message.
  void OnGetPlayerDir(const wire::CCPlayerDirRequest& request);
  void OnGetChangeTurn(const wire::CCChangeTurnResponse& response);
  void OnGetShootResponse(const wire::CCShootResultResponse& response);

 private:
  // Static, so it has no access to the listener slots or data of a particular instance.
  static void Broadcast();

  State::RoomState curRoomState = State::RoomState::RunningNone;
  // A null pointer is what tells "not received yet" apart from a message whose fields are all at
  // their defaults.
  std::unique_ptr<wire::CCGameResultStatus> gameResult;
  std::unique_ptr<wire::CCRoomStatus> roomStatus;
  std::unique_ptr<wire::CCPVPStartData> pvpStartData;
  std::deque<wire::CCChatInfo> chatQueue;
  OnGetStartPlayDel onGetStartPlayListener;
  OnGetRoomStateDel onGetRoomStateListener;
  OnGetGameResultDel onGetGameResultListener;
  OnGetTimeOutDel onGetTimeOutListener;
  OnGetPlayerDirDel onGetPlayerDirListener;
  OnGetChangeTurnDel onGetChangeTurnListener;
  OnGetShootResponseDel onGetShootResponseListener;
};

}  // namespace brisvane
