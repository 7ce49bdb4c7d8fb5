#include "game/net/messages/net_mgr.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/host/reachability.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/net/messages/net_quality_mgr_by_heartbeat.h"
#include "game/net/startup/net_sm.h"
#include "game/net/transport/net_message.h"
#include "game/panels/loading/ui_wait_response.h"

namespace brisvane {

// The connect step waits for its flag; nothing connects in this build.
void NetMgr::ConnectSuccess() {
  Log::Info("*** Connect Success ***");
  NetSM::connectState().state = MStateMachine::State_::SUCCESS;
}

void NetMgr::ConnectFailed() {
  Log::Info("***  Connect Fail ***");
  NetSM::connectState().state = MStateMachine::State_::FAILED;
}

bool NetMgr::IsConnected_WithoutLogin() {
  // The flag first: it is the cheapest, and offline it is never SUCCESS.
  if (NetSM::connectState().state != MStateMachine::State_::SUCCESS) return false;
  return Reachability::IsReachable() && _IsConnected();
}

bool NetMgr::IsConnected_WithLogined() {
  if (!IsConnected_WithoutLogin()) return false;
  NetQualityMgrByHeartbeat* rater = M_NetQualityMgr();
  return rater == nullptr || rater->M_NetQualityState() != NetQualityState::WORST;
}

bool NetMgr::CheckNetConnect(int32_t /*msgCode*/) { return _IsConnected(); }

// Each answer ends the wait of its request, so that touches are not blocked for the overlay's
// longest wait.
void NetMgr::HandleRec_CallWait(const NetMessage& msg) {
  if (UIWaitResponse* overlay = UIWaitResponse::Instance()) overlay->ResponseMsg(msg.msgCode);
}

void NetMgr::DealNetworkCommonError(State::ResponseResult euState) {
  if (euState == State::ResponseResult::Ok) return;
  Log::Warning("the server answered {}", EnumName(euState));
}

void NetMgr::SendRematchRequest(State::RematchState state) {
  (void)state;
  Log::Info("Send Rematch request ");
}

void NetMgr::SendSingleLevelShootRequest(int32_t levelId, int32_t shootCnt) {
  (void)levelId, (void)shootCnt;
  // Online this is sent in network mode only; the enter mode is offline for the whole run.
  (void)GameData::Instance().InteractData().EnterGameMode();
}

}  // namespace brisvane
