/*
 * Runs the real start-up and login sequence against a server on the loopback address. The state
 * machine calls the request methods step by step; each request is tracked until its answer arrives
 * or its time runs out, and HandleMessage turns answers into flags that the steps read. After a
 * login, Update also rates the link and watches the connection; losing it clears the tracking and
 * sends the machine back to connecting. The state objects and Config are shared, so flags must be
 * reset before a step is repeated.
 */
#include "online_net_mgr.h"

#include "engine/core/log.h"
#include "game/config/check_rs_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time_util.h"
#include "game/model/managers/version_mgr.h"
#include "game/model/player_data.h"
#include "game/net/config.h"
#include "game/services/platform.h"
#include "game/wire/login.wire.h"

namespace brisvane::testing {
namespace {

using Flag = MStateMachine::State_;
using wire::Msg;

// Time-outs of the start-up requests, in s.
constexpr int32_t kCheckRsTimeOut = 3, kAccountTimeOut = 5, kLoginTimeOut = 2, kRequireTimeOut = 3,
                  kHeartbeatTimeOut = 1;

const UserItem::UserAccountItem& Account() { return GameData::Instance().PlayerData().Account(); }

// Result 0 is the server's success; any other number is a failure.
Flag ResultFlag(int32_t result) { return result == 0 ? Flag::SUCCESS : Flag::FAILED; }

}  // namespace

OnlineNetMgr::OnlineNetMgr(int32_t port) : port_(port) { SEVER = "127.0.0.1"; }

// Called here, while the members of this class still exist.
OnlineNetMgr::~OnlineNetMgr() { Dispose(); }

void OnlineNetMgr::Init() {
  Init_MsgHandler();
  // Comes after the handler is registered, so that no step can get an answer nobody takes.
  m_NetSm.ChangeState(&NetSM::copyRsState());
}

void OnlineNetMgr::Init_MsgHandler() { RegisterMsgCallBack(this); }

void OnlineNetMgr::Update() {
  // Received messages are handled first, so an answer that is already in ends its tracking before
  // the time-outs are looked at. The state machine comes last and sees the flags set in this same
  // frame.
  BaseNetMgr::Update();
  m_WaittingResponseMsgMgr.Update();
  if (loggedIn_) {
    m_NetQualityMgr.Update();
    CheckDisConnect_WithLogined();
  }
  m_NetSm.Update();
}

void OnlineNetMgr::Connect() { BaseNetMgr::Connect(SEVER, port_, ProtocolType::Tcp); }

void OnlineNetMgr::CheckRs() {
  Request(Msg::MSG_CHECK_RS_REQUEST,
          wire::CCCheckRsAndVersionRequest::CreateBuilder()
              .SetClientVersion(Platform::GetClientVersion())
              .Build()
              .ToByteArray(),
          kCheckRsTimeOut);
}

void OnlineNetMgr::CreateAccount() {
  Request(Msg::MSG_CREATE_ACCOUNT_REQUEST,
          wire::CCCreateAccountRequest::CreateBuilder().SetType(0).Build().ToByteArray(),
          kAccountTimeOut);
}

// Uses the id and token stored by the answer to CreateAccount, so an account must exist first.
void OnlineNetMgr::Login() {
  Request(Msg::MSG_LOGIN_REQUEST,
          wire::CCLoginRequest::CreateBuilder()
              .SetId(Account().m_Id)
              .SetToken(Account().m_Token)
              .SetClientVersion(Platform::GetClientVersion())
              .Build()
              .ToByteArray(),
          kLoginTimeOut);
}

void OnlineNetMgr::CheckRequire() {
  Request(Msg::MSG_REQUIRE_DATA_REQUEST,
          wire::CCRequireDataRequest::CreateBuilder().SetId(Account().m_Id).Build().ToByteArray(),
          kRequireTimeOut);
}

void OnlineNetMgr::HeartbeatRequest() {
  Request(Msg::MSG_HEART_BEAT_REQUEST,
          wire::CCHeartbeatRequest::CreateBuilder()
              .SetRequestTime(TimeUtil::CurrentTimeMills())
              .Build()
              .ToByteArray(),
          kHeartbeatTimeOut);
}

// The login answer only sets a flag; this call is what switches on the link rating and the
// connection check in Update, with the rater started afresh so that time before the login does not
// count as misses.
void OnlineNetMgr::OnLoginSuccess() {
  loggedIn_ = true;
  ++logins_;
  m_NetQualityMgr.Init();
  m_NetQualityMgr.ResetCheck();
}

void OnlineNetMgr::CheckDisConnect_WithLogined() {
  if (!IsConnected_WithLogined()) OnDisConnect();
}

// The server forgets a login, and every request, with its connection: connect and log in again.
void OnlineNetMgr::OnDisConnect() {
  Log::Info("OnDisConnect");
  // Cleared first, so that Update does not report the same loss again in the next frame.
  loggedIn_ = false;
  m_WaittingResponseMsgMgr.ClearAll();
  // A SUCCESS left from the last login would let the new login step pass before the server has
  // answered.
  NetSM::loginState().state = Flag::NONE;
  m_NetSm.ChangeState(&NetSM::connectState());
}

// Wraps the content in a message and a tracker tied to the manager, through which
// OnRecResponseMessage later finds it by transaction id and AwaitsServer counts it.
void OnlineNetMgr::Request(Msg msgCode, const Bytes& content, int32_t time_out) {
  auto message = std::make_shared<RequestMessage>(static_cast<int32_t>(msgCode), content, time_out);
  std::make_shared<WaittingResponseMessage>(static_cast<INetMessageCallback&>(*this),
                                            m_WaittingResponseMsgMgr, SocketMgr(), message)
      ->Send();
}

void OnlineNetMgr::OnRecResponseMessage(const NetMessage& msg) {
  m_WaittingResponseMsgMgr.OnResponse(msg.transactionId);
}

bool OnlineNetMgr::AwaitsServer() const {
  return m_NetSocketMgr->State() == ConnectState::CONNNECTING ||
         m_WaittingResponseMsgMgr.Count() > 0;
}

// Every message code is taken; HandleMessage ignores those it does not know.
bool OnlineNetMgr::Accept(int32_t) { return true; }

void OnlineNetMgr::HandleMessage(const NetMessage& message) {
  // Tracking ends before the content is read, so an answer that reports a failure does not time
  // out as well.
  OnRecResponseMessage(message);
  // An answer's code is its request's plus 1000, so 1501 belongs to request 501. Codes that match
  // no case fall through to default.
  const int32_t request = message.msgCode - 1000;
  switch (static_cast<Msg>(request)) {
    case Msg::MSG_CHECK_RS_REQUEST: {
      const auto response = wire::CCCheckRsAndVersionResponse::ParseFrom(message.content);
      if (response.Result() != 0) {
        NetSM::checkRsState().state = Flag::FAILED;
        break;
      }
      Mgr::VersionMgr::Instance().Handle_VersionInf(response.VersionInf());
      CheckRsUtil::HandleCheckRsResponse(response);
      break;
    }
    case Msg::MSG_CREATE_ACCOUNT_REQUEST: {
      const auto response = wire::CCCreateAccountResponse::ParseFrom(message.content);
      if (response.Result() == 0)
        GameData::Instance().PlayerData().UpdateUserAccount(response.UserAccount());
      NetSM::cAccountState().state = ResultFlag(response.Result());
      break;
    }
    case Msg::MSG_LOGIN_REQUEST: {
      const auto response = wire::CCLoginResponse::ParseFrom(message.content);
      // A refused login sets no flag and applies no settings.
      if (response.Result() != 0) break;
      if (response.HasConfig()) {
        const wire::CCConfig& config = response.Config();
        // InitData keeps the old value for a setting that is not above zero, so a 0 from the
        // server changes nothing. The timers take their intervals from Config, hence
        // SetTimerInterval only afterwards.
        Config::Instance().InitData(config.HeartMaxUnreachableTimes(), config.HeartCheckInterval(),
                                    config.TcpThreadSleepTime(),
                                    config.HeartUnreachableCheckInterval());
        SetTimerInterval();
      }
      NetSM::loginState().state = Flag::SUCCESS;
      break;
    }
    case Msg::MSG_REQUIRE_DATA_REQUEST:
      NetSM::checkRequireState().state =
          ResultFlag(wire::CCRequireDataResponse::ParseFrom(message.content).Result());
      break;
    case Msg::MSG_HEART_BEAT_REQUEST:
      m_NetQualityMgr.OnReceiveHeartbeat(
          wire::CCHeartbeatResponse::ParseFrom(message.content).RequestTime());
      break;
    default: break;
  }
}

// The steps' own tries send again; tracking just ends.
void OnlineNetMgr::OnTimeOut(WaittingResponseMessage& msg) {
  Log::Info("request {} timed out", msg.Message().msgCode);
}

}  // namespace brisvane::testing
