#pragma once
// A front object that runs the online road against a server of the tests: it joins the transport,
// the request tracker, the link rater and the start-up machine, and, until the request builders and
// the dispatch exist, sends the start-up requests and handles their answers itself.

#include <cstdint>
#include <string>

#include "game/net/net_message_callback.h"
#include "game/net/net_mgr.h"
#include "game/net/net_quality_mgr_by_heartbeat.h"
#include "game/net/startup/net_sm.h"
#include "game/net/waitting_response_message.h"

namespace brisvane::testing {

class OnlineNetMgr : public NetMgr, private INetMessageCallback {
 public:
  // The server is on 127.0.0.1 at port.
  explicit OnlineNetMgr(int32_t port);
  ~OnlineNetMgr() override;

  NetSM* M_NetSM() override { return &m_NetSm; }
  NetQualityMgrByHeartbeat* M_NetQualityMgr() override { return &m_NetQualityMgr; }

  // Registers the lobby handling and enters the first start-up step.
  void Init() override;
  void Init_MsgHandler() override;
  // The transport's deliveries, the tracker, the rater and the disconnect check, then the step.
  void Update() override;

  void Connect() override;
  void CheckRs() override;
  void CreateAccount() override;
  void Login() override;
  void CheckRequire() override;
  void HeartbeatRequest() override;
  void OnLoginSuccess() override;
  void CheckDisConnect_WithLogined() override;
  void OnDisConnect() override;
  void SetTimerInterval() override { m_NetQualityMgr.SetTimerInterval(); }

  void Request(Msg msgCode, const Bytes& content, int32_t time_out) override;
  void Request(Msg msgCode, const Bytes& content) override { Request(msgCode, content, 0); }
  void OnRecResponseMessage(const NetMessage& msg) override;

  // Whether an answer of the server is awaited: a connect under way or a tracked request.
  bool AwaitsServer() const;
  bool LoggedIn() const { return loggedIn_; }
  int Logins() const { return logins_; }

 private:
  bool Accept(int32_t msgCode) override;
  void HandleMessage(const NetMessage& message) override;
  void OnTimeOut(WaittingResponseMessage& msg) override;

  int32_t port_;
  NetSM m_NetSm{*this};
  NetQualityMgrByHeartbeat m_NetQualityMgr{this};
  WaittingResponseMessageMgr m_WaittingResponseMsgMgr;
  bool loggedIn_ = false;
  int logins_ = 0;
};

}  // namespace brisvane::testing
