#pragma once
// The eight steps of the online start-up, one state object each: copy the packaged resources,
// connect, check resources and version, download, load the tables, create an account, log in and
// fetch the data that follows the login. A step shows its load step, asks the front object for its
// request, waits for its flag to be set by a response handler or a resource utility, and moves the
// machine on. The six timed steps retry at a minimum spacing up to a number of tries and give up
// after a time limit; every time is game time in seconds.

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "game/net/startup/state_machine.h"

namespace brisvane {

class NetMgr;
class NetSM;

// What every start-up step has: its result flag.
class SM_StepState : public MStateMachine::State<NetMgr> {
 public:
  MStateMachine::State_ state = MStateMachine::State_::NONE;

 protected:
  // The machine of the front object; the step runs only while there is one.
  static NetSM& Machine(NetMgr& t);
  bool IsCurrent(NetMgr& t) const;
  // Ends the step and leaves the machine idle.
  static void End(NetMgr& t);
  static void ToConnect(NetMgr& t);
};

// The common per-frame step of the timed states.
class SM_TimedState : public SM_StepState {
 public:
  float m_TryTimes = 0;
  float m_Least_Time;
  int32_t m_MaxTryTimes;
  float m_TimeOut;
  float m_AllTime = 0;
  float m_Time = 0;

  void Execute(NetMgr& t) override;

 protected:
  SM_TimedState(float leastTime, int32_t maxTryTimes, float timeOut, std::string tryText)
      : m_Least_Time(leastTime),
        m_MaxTryTimes(maxTryTimes),
        m_TimeOut(timeOut),
        tryText_(std::move(tryText)) {}

  // Counters to 0 on entering.
  void ResetCounters() { m_TryTimes = m_AllTime = m_Time = 0; }
  // Whether the timing steps run at all this frame.
  virtual bool IsTiming() const { return true; }
  virtual void OnSuccess(NetMgr& t) = 0;
  virtual void OnTimeOut(NetMgr& t) = 0;
  virtual void OnNoConnection(NetMgr& t) { Try(t); }
  virtual void OnFailure(NetMgr& t) = 0;
  // The repeated request of a try.
  virtual void Request(NetMgr& t) { (void)t; }

  void Try(NetMgr& t);

 private:
  std::string tryText_;
};

class SM_CopyRsState : public SM_StepState {
 public:
  void Enter(NetMgr& t) override;
  void Execute(NetMgr& t) override;
};

class SM_ConnectState : public SM_TimedState {
 public:
  SM_ConnectState() : SM_TimedState(2, 10, 30, " *** connect try times=") {}
  void Enter(NetMgr& t) override;

 protected:
  void OnSuccess(NetMgr& t) override;
  void OnTimeOut(NetMgr& t) override;
  void OnFailure(NetMgr& t) override;
  void Request(NetMgr& t) override;

 private:
  // Ends the step and shows the player why.
  static void NoSuccess(NetMgr& t);
};

class SM_CheckRsState : public SM_TimedState {
 public:
  BRISVANE_MEMBER_ENUM(SubState, none = 0, requesting = 1, dl_upgrade_rs = 2, upgrade_tip = 3,
                       finish = 4)

  SM_CheckRsState() : SM_TimedState(1, 10, 30, " *** checkrs try times=") {}
  void Enter(NetMgr& t) override;
  void Exit(NetMgr& t) override;

  // The resource list is known: requesting → dl_upgrade_rs.
  void SetIn_DlUpgradeRs();
  // The version gate has looked: dl_upgrade_rs → upgrade_tip.
  void SetIn_UpgradeTip();
  void SetIn_Finish();
  bool IsRunningAndDlUpgradeRs() const;

  SubState subState = SubState::none;

 protected:
  bool IsTiming() const override;
  void OnSuccess(NetMgr& t) override;
  void OnTimeOut(NetMgr& t) override;
  void OnNoConnection(NetMgr& t) override;
  void OnFailure(NetMgr& t) override;
  void Request(NetMgr& t) override;
};

class SM_DownloadFileState : public SM_TimedState {
 public:
  SM_DownloadFileState() : SM_TimedState(2, 10, 360, " *** dlFile try times=") {}
  void Enter(NetMgr& t) override;

 protected:
  void OnSuccess(NetMgr& t) override;
  void OnTimeOut(NetMgr& t) override;
  void OnFailure(NetMgr& t) override;
  void Request(NetMgr& t) override;
};

class SM_LoadRsState : public SM_StepState {
 public:
  void Enter(NetMgr& t) override;
  void Execute(NetMgr& t) override;
};

class SM_CreateAccountState : public SM_TimedState {
 public:
  SM_CreateAccountState() : SM_TimedState(5, 10, 120, " *** createAccount try times=") {}
  void Enter(NetMgr& t) override;

 protected:
  void OnSuccess(NetMgr& t) override;
  void OnTimeOut(NetMgr& t) override;
  void OnNoConnection(NetMgr& t) override;
  void OnFailure(NetMgr& t) override;
  void Request(NetMgr& t) override;
};

class SM_LoginState : public SM_TimedState {
 public:
  SM_LoginState() : SM_TimedState(2, 10, 10, " *** login try times=") {}
  void Enter(NetMgr& t) override;

 protected:
  void OnSuccess(NetMgr& t) override;
  void OnTimeOut(NetMgr& t) override;
  void OnNoConnection(NetMgr& t) override;
  void OnFailure(NetMgr& t) override;
  void Request(NetMgr& t) override;
};

// Makes no tries: a failure goes back to connecting and logging in.
class SM_CheckRequireState : public SM_TimedState {
 public:
  SM_CheckRequireState() : SM_TimedState(1, 10, 30, "") {}
  void Enter(NetMgr& t) override;
  void Execute(NetMgr& t) override;

 protected:
  void OnSuccess(NetMgr& t) override;
  void OnTimeOut(NetMgr& t) override;
  void OnNoConnection(NetMgr& t) override;
  void OnFailure(NetMgr& t) override;
};

}  // namespace brisvane
