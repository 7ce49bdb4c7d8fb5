#pragma once
// The online start-up machine: runs the current start-up step once per frame for the front object
// and chains the steps. The eight step objects are shared by the whole process and made together on
// first use, since screens and resource utilities read and set their flags with or without a
// machine. A transition skips a step whose flag is already SUCCESS, so a reconnect repeats only
// what is not done.

#include "engine/core/enum_names.h"
#include "game/net/startup/sm_states.h"
#include "game/net/startup/state_machine.h"

namespace brisvane {

class NetSM : public MStateMachine::StateMachine<NetMgr> {
 public:
  BRISVANE_MEMBER_ENUM(ProcessState, None = 0, CopyRs = 1, Connect = 2, CheckRs = 3, DownloadRs = 4,
                       LoadRs = 5, CreateAccount = 6, Login = 7, CheckRequire = 8)

  explicit NetSM(NetMgr& netMgr);

  // Owner set, no current, previous or global step.
  void Init();
  void Reset() { Init(); }

  void SetProcessState(ProcessState state);
  ProcessState GetProcessState() const { return curProcessState; }

  void copy_to_connect();
  void connect_to_checkRs();
  void checkRs_to_dlFile();
  void dlFile_to_loadFile();
  void loadFile_to_cAccount();
  void cAccount_to_login();
  void loing_to_checkRequire();

  static SM_CopyRsState& copyRsState();
  static SM_ConnectState& connectState();
  static SM_CheckRsState& checkRsState();
  static SM_DownloadFileState& dlFileState();
  static SM_LoadRsState& loadFileState();
  static SM_CreateAccountState& cAccountState();
  static SM_LoginState& loginState();
  static SM_CheckRequireState& checkRequireState();

  NetMgr& netMgr;
  ProcessState curProcessState = ProcessState::None;

 private:
  // To the step unless its flag is SUCCESS; then on along the chain.
  void ChangeUnlessDone(SM_StepState& target, void (NetSM::*next)());
};

}  // namespace brisvane
