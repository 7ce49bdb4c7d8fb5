/*
 * Drives the start-up as a chain of steps, each entered only if it has not succeeded yet. The step
 * objects live in one shared set rather than in the machine, so every NetSM sees the same
 * progress.
 */
#include "game/net/startup/net_sm.h"

#include "engine/core/log.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {
namespace {

struct SharedStates {
  SM_CopyRsState copyRs;
  SM_ConnectState connect;
  SM_CheckRsState checkRs;
  SM_DownloadFileState dlFile;
  SM_LoadRsState loadFile;
  SM_CreateAccountState cAccount;
  SM_LoginState login;
  SM_CheckRequireState checkRequire;
};

SharedStates& Shared() {
  static RunValue<SharedStates> states;
  return states.Get();
}

}  // namespace

SM_CopyRsState& NetSM::copyRsState() { return Shared().copyRs; }
SM_ConnectState& NetSM::connectState() { return Shared().connect; }
SM_CheckRsState& NetSM::checkRsState() { return Shared().checkRs; }
SM_DownloadFileState& NetSM::dlFileState() { return Shared().dlFile; }
SM_LoadRsState& NetSM::loadFileState() { return Shared().loadFile; }
SM_CreateAccountState& NetSM::cAccountState() { return Shared().cAccount; }
SM_LoginState& NetSM::loginState() { return Shared().login; }
SM_CheckRequireState& NetSM::checkRequireState() { return Shared().checkRequire; }

NetSM::NetSM(NetMgr& netMgr) : netMgr(netMgr) { Init(); }

// Hands the base machine the address of the netMgr member, so that member must be set before this
// runs; the constructor's initializer list sees to it.
void NetSM::Init() { StateMachine::Init(&netMgr, nullptr, nullptr, nullptr); }

void NetSM::SetProcessState(ProcessState state) {
  Log::Info(EnumName(state));
  curProcessState = state;
}

// A finished step is skipped by calling the next transition at once. If connect and checkRs are
// SUCCESS but dlFile is not, copy_to_connect runs through connect_to_checkRs and checkRs_to_dlFile
// and enters dlFile, all in one call.
void NetSM::ChangeUnlessDone(SM_StepState& target, void (NetSM::*next)()) {
  if (target.state != MStateMachine::State_::SUCCESS) {
    ChangeState(&target);
  } else {
    (this->*next)();
  }
}

void NetSM::copy_to_connect() { ChangeUnlessDone(connectState(), &NetSM::connect_to_checkRs); }
void NetSM::connect_to_checkRs() { ChangeUnlessDone(checkRsState(), &NetSM::checkRs_to_dlFile); }
void NetSM::checkRs_to_dlFile() { ChangeUnlessDone(dlFileState(), &NetSM::dlFile_to_loadFile); }
void NetSM::dlFile_to_loadFile() {
  ChangeUnlessDone(loadFileState(), &NetSM::loadFile_to_cAccount);
}
void NetSM::loadFile_to_cAccount() { ChangeUnlessDone(cAccountState(), &NetSM::cAccount_to_login); }
void NetSM::cAccount_to_login() { ChangeUnlessDone(loginState(), &NetSM::loing_to_checkRequire); }
// Ends the chain without testing for success, so the requirement check is entered each time and
// the skipping always stops here.
void NetSM::loing_to_checkRequire() { ChangeState(&checkRequireState()); }

}  // namespace brisvane
