/*
 * Takes the player from packaged resources to a logged-in session, one step at a time. A step
 * starts its work on entry, its flag then records the result, and Execute, run once a frame, reads
 * that flag to move the machine on, wait, try again or give up. The timed steps after connect give
 * up by going back to connect, while connect itself leaves the machine idle and opens a panel. The
 * step objects are shared, so flags and counters outlive a pass, and each timed step clears its
 * counters on entry.
 */
#include "game/net/startup/sm_states.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/store.h"
#include "game/config/copy_rs_util.h"
#include "game/config/load_file_util.h"
#include "game/config/resources_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/startup/net_sm.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

using MStateMachine::State_;
using ProcessState = NetSM::ProcessState;

using LoadStep = UILoadingLogic::LoadStep;

// cache: kept to be shown when the loading screen starts, when it is not there yet.
void ShowLoadStep(LoadStep step, bool cache = false) {
  // With no loading screen and no cache request, the load step is dropped and not shown later.
  if (UILoadingLogic* loading = UILoadingLogic::Instance())
    loading->SetLoadStep(step);
  else if (cache)
    UILoadingLogic::Cache_LoadStep(step);
}

void CloseIfShowing(UIPanelType type) {
  if (UIMgr* ui = UIMgr::Instance(); ui != nullptr && ui->IsShowing(type))
    ui->DisablePanel(type, false);
}

}  // namespace

// The step objects exist without a machine but a transition needs one, so this throws before a
// null pointer can be used.
NetSM& SM_StepState::Machine(NetMgr& t) {
  NetSM* machine = t.M_NetSM();
  if (machine == nullptr) throw std::logic_error("a start-up step runs without its machine");
  return *machine;
}

// Comparing addresses is enough because each step is one shared object. Unlike Machine, this
// answers false when there is no machine.
bool SM_StepState::IsCurrent(NetMgr& t) const {
  NetSM* machine = t.M_NetSM();
  return machine != nullptr && machine->CurState() == this;
}

void SM_StepState::End(NetMgr& t) { Machine(t).ChangeState(nullptr); }

// Enters connect whatever its flag says, even SUCCESS from an earlier pass, since this does not go
// through the chain that skips finished steps.
void SM_StepState::ToConnect(NetMgr& t) { Machine(t).ChangeState(&NetSM::connectState()); }

// The order of the tests decides the outcome: success wins even after the time limit, and the
// limit wins over another try. Until m_Least_Time has passed since entry or the last try, neither
// a lost connection nor FAILED is acted on. From then on the tests run on each timed frame until a
// try sets m_Time back to 0; m_AllTime keeps counting across tries.
void SM_TimedState::Execute(NetMgr& t) {
  if (state == State_::SUCCESS) return OnSuccess(t);
  if (!IsTiming()) return;
  const float dt = Time::DeltaTime();
  m_AllTime += dt;
  m_Time += dt;
  if (m_Time < m_Least_Time) return;
  if (m_AllTime >= m_TimeOut) return OnTimeOut(t);
  if (!t.IsConnected_WithoutLogin()) {
    OnNoConnection(t);
    // A step that has just handed over to another does not also retry.
    if (!IsCurrent(t)) return;
  }
  if (state == State_::FAILED) Try(t);
}

// Counts before it sends, so the try past the maximum makes no request. Connect, with 2 s spacing
// and 10 tries, asks again at about 2, 4 and so on to 20 s without a connection; at about 22 s the
// count is 11 and OnFailure runs, ahead of the 30 s limit.
void SM_TimedState::Try(NetMgr& t) {
  Log::Info("{}{}", tryText_, m_TryTimes);
  m_TryTimes += 1;
  if (m_TryTimes > static_cast<float>(m_MaxTryTimes)) return OnFailure(t);
  m_Time = 0;
  Request(t);
}

// Copy resources.

void SM_CopyRsState::Enter(NetMgr& t) {
  Log::Info("enter copy rs");
  if (!Store::HasKey(CopyRsUtil::HasCopiedRsKey()) ||
      GameSetting::DECOMPRESSION() == GameSetting::Decompression::ResetDecompression) {
    // Set before the copy starts, so that a result set during the call is not overwritten.
    state = State_::RUNNING;
    ShowLoadStep(LoadStep::UnpackLocalRs, true);
    CopyRsUtil::CopyRsToPersistentPath();
  } else {
    state = State_::SUCCESS;
  }
  Machine(t).SetProcessState(ProcessState::CopyRs);
}

void SM_CopyRsState::Execute(NetMgr& t) {
  if (state != State_::SUCCESS) return;
  // Reached only once copying is done, and the machine is moved on before the language file is
  // loaded.
  Machine(t).copy_to_connect();
  Log::Info("LoadLanguageFile");
  LoadFileUtil::LoadLanguageFile();
}

// Connect.

void SM_ConnectState::Enter(NetMgr& t) {
  Log::Info("enter connect");
  Machine(t).SetProcessState(ProcessState::Connect);
  ResetCounters();
  // The shared flag may still be SUCCESS from an earlier pass; left so, the next Execute would
  // report a connection that has not been made.
  state = State_::RUNNING;
  t.Connect();
  ShowLoadStep(LoadStep::Connect, true);
}

// Also reached while the flag is still RUNNING, through the base's OnNoConnection, so a slow
// connect is asked for again at each spacing.
void SM_ConnectState::Request(NetMgr& t) {
  state = State_::RUNNING;
  t.Connect();
}

void SM_ConnectState::OnSuccess(NetMgr& t) {
  Log::Info(" *** connect success ***");
  CloseIfShowing(UIPanelType::UIReconnect);
  CloseIfShowing(UIPanelType::UINetWorkError);
  Machine(t).connect_to_checkRs();
}

void SM_ConnectState::OnTimeOut(NetMgr& t) {
  Log::Info("*** connect TimeOut ***");
  NoSuccess(t);
}

void SM_ConnectState::OnFailure(NetMgr& t) {
  Log::Info(" *** connect failed ***");
  NoSuccess(t);
}

void SM_ConnectState::NoSuccess(NetMgr& t) {
  End(t);
  UIPanelType panel = UIPanelType::UIReconnect;
  // The flag tested is that of the resource check, not of connect, so a run that connected but did
  // not finish the check also gets UINetWorkError.
  if (NetSM::checkRsState().state != State_::SUCCESS) {
    // Not one connection yet in this run: the player is offered offline play.
    GameData::Instance().InteractData().m_IsTriggerOffline = true;
    panel = UIPanelType::UINetWorkError;
  } else {
    CloseIfShowing(UIPanelType::UIConnecting);
  }
  if (UIMgr* ui = UIMgr::Instance(); ui != nullptr && !ui->IsPanelExist(panel))
    ui->EnablePanel(panel, UIPanelMode::Panel);
}

// Check resources and version.

void SM_CheckRsState::Enter(NetMgr& t) {
  Log::Info("enter check rs");
  ResetCounters();
  state = State_::RUNNING;
  subState = SubState::requesting;
  t.CheckRs();
  Machine(t).SetProcessState(ProcessState::CheckRs);
  ShowLoadStep(LoadStep::CheckRsAndVersion, true);
}

// Runs on each change away from this step, whether by success, time-out or lost connection, so the
// version panel does not outlast it.
void SM_CheckRsState::Exit(NetMgr&) {
  if (UIMgr* ui = UIMgr::Instance();
      ui != nullptr && ui->IsPanelExist(UIPanelType::UIVersionUpdate))
    ui->DisablePanel(UIPanelType::UIVersionUpdate, true);
}

// Both clocks stand still in upgrade_tip, so the 30 s limit does not run out while the tip is up.
// Execute tests SUCCESS before this, so finish still moves on.
bool SM_CheckRsState::IsTiming() const {
  return subState == SubState::requesting || subState == SubState::dl_upgrade_rs;
}

void SM_CheckRsState::Request(NetMgr& t) {
  state = State_::RUNNING;
  subState = SubState::requesting;
  t.CheckRs();
}

void SM_CheckRsState::OnSuccess(NetMgr& t) {
  Log::Info(" *** checkrs success ***");
  Machine(t).checkRs_to_dlFile();
}

void SM_CheckRsState::OnNoConnection(NetMgr& t) {
  Log::Info(" *** checkrs TryConnect");
  ToConnect(t);
}

void SM_CheckRsState::OnTimeOut(NetMgr& t) {
  Log::Info(" ***  checkrs time out  ****");
  // End runs Exit and leaves no current step, so the change to connect that follows does not run
  // Exit a second time.
  End(t);
  ToConnect(t);
}

void SM_CheckRsState::OnFailure(NetMgr& t) {
  Log::Info(" *** checkrs failed ***");
  End(t);
  ToConnect(t);
}

// Moves on only from requesting, so a late or repeated call cannot pull the step back from
// upgrade_tip or finish.
void SM_CheckRsState::SetIn_DlUpgradeRs() {
  if (subState == SubState::requesting) subState = SubState::dl_upgrade_rs;
}

void SM_CheckRsState::SetIn_UpgradeTip() {
  if (subState == SubState::dl_upgrade_rs) subState = SubState::upgrade_tip;
}

// Accepts any sub-state, so the check can finish without passing through the upgrade ones.
void SM_CheckRsState::SetIn_Finish() {
  Log::Info(" Handle_CheckResource... success");
  state = State_::SUCCESS;
  subState = SubState::finish;
}

bool SM_CheckRsState::IsRunningAndDlUpgradeRs() const {
  return state == State_::RUNNING && subState == SubState::dl_upgrade_rs;
}

// Download resources.

void SM_DownloadFileState::Enter(NetMgr&) {
  Log::Info("enter dlFile");
  ResetCounters();
  state = State_::RUNNING;
  ResourcesMgr::DlPriority0Rs();
  ShowLoadStep(LoadStep::DownLoadRs);
}

void SM_DownloadFileState::Request(NetMgr&) { ResourcesMgr::DlPriority0Rs(); }

void SM_DownloadFileState::OnSuccess(NetMgr& t) {
  Log::Info(" *** dlFile success ***");
  Machine(t).dlFile_to_loadFile();
}

void SM_DownloadFileState::OnTimeOut(NetMgr& t) {
  Log::Info(" ***  dlFile time out  ****");
  End(t);
  ToConnect(t);
}

// Like connect, this step keeps the base's OnNoConnection: a lost connection uses up tries here
// and leads back to connect only when the tries or the 360 s run out.
void SM_DownloadFileState::OnFailure(NetMgr& t) {
  Log::Info(" *** dlFile failed ***");
  End(t);
  ToConnect(t);
}

// Load tables.

void SM_LoadRsState::Enter(NetMgr& t) {
  Log::Info("enter load files");
  state = State_::RUNNING;
  LoadFileUtil::LoadFiles();  // a failure sets the flag FAILED
  // LoadFiles reports only failure, so a flag still RUNNING after it returns means the tables are
  // loaded.
  if (state == State_::RUNNING) state = State_::SUCCESS;
  ShowLoadStep(LoadStep::LoadRs);
  Machine(t).SetProcessState(ProcessState::LoadRs);
}

void SM_LoadRsState::Execute(NetMgr& t) {
  if (state == State_::FAILED) {
    Log::Error("load files failed");
  } else if (state == State_::SUCCESS) {
    Log::Info("load files success");
    Machine(t).loadFile_to_cAccount();
  }
}

// Create account.

void SM_CreateAccountState::Enter(NetMgr& t) {
  Log::Info("enter create account");
  ResetCounters();
  // Must come before Request, which sets SUCCESS at once when the account is already known.
  state = State_::RUNNING;
  Request(t);
  Machine(t).SetProcessState(ProcessState::CreateAccount);
}

void SM_CreateAccountState::Request(NetMgr& t) {
  const auto& account = GameData::Instance().PlayerData().Account();
  // Both the id and the token are needed; with either one empty, a new account is asked for.
  if (!account.m_Id.empty() && !account.m_Token.empty()) {
    state = State_::SUCCESS;
    return;
  }
  ShowLoadStep(LoadStep::CreateAccount);
  t.CreateAccount();
}

void SM_CreateAccountState::OnSuccess(NetMgr& t) {
  Log::Info(" *** createAccount success ***");
  Machine(t).cAccount_to_login();
}

void SM_CreateAccountState::OnNoConnection(NetMgr& t) {
  Log::Info(" *** createAccount TryConnect");
  ToConnect(t);
}

void SM_CreateAccountState::OnTimeOut(NetMgr& t) {
  Log::Info(" ***  createAccount time out  ****");
  End(t);
  ToConnect(t);
}

void SM_CreateAccountState::OnFailure(NetMgr& t) {
  Log::Info(" *** createAccount failed ***");
  End(t);
  ToConnect(t);
}

// Log in.

void SM_LoginState::Enter(NetMgr& t) {
  Log::Info("enter login");
  ResetCounters();
  state = State_::RUNNING;
  t.Login();
  Machine(t).SetProcessState(ProcessState::Login);
  ShowLoadStep(LoadStep::Login);
}

void SM_LoginState::Request(NetMgr& t) { t.Login(); }

void SM_LoginState::OnSuccess(NetMgr& t) {
  Log::Info(" *** login success ***");
  // On a reconnect the required data may already be there, and the start-up then ends here.
  if (NetSM::checkRequireState().state != State_::SUCCESS) {
    Machine(t).loing_to_checkRequire();
  } else {
    End(t);
  }
  // Called after the change, so the machine has already left login when the front object reacts.
  t.OnLoginSuccess();
}

void SM_LoginState::OnNoConnection(NetMgr& t) {
  Log::Info(" *** login TryConnect");
  ToConnect(t);
}

// The limit comes before the tries run out: at 2 s spacing, tries fit at about 2, 4, 6 and 8 s,
// and at 10 s Execute tests the limit first.
void SM_LoginState::OnTimeOut(NetMgr& t) {
  Log::Info(" ***  login time out  ****");
  End(t);
  ToConnect(t);
}

void SM_LoginState::OnFailure(NetMgr& t) {
  Log::Info(" *** login failed ***");
  End(t);
  ToConnect(t);
}

// Fetch required data.

void SM_CheckRequireState::Enter(NetMgr& t) {
  Log::Info("enter check require");
  ResetCounters();
  t.CheckRequire();
  Machine(t).SetProcessState(ProcessState::CheckRequire);
  ShowLoadStep(LoadStep::CheckRequire);
}

void SM_CheckRequireState::Execute(NetMgr& t) {
  // Skips the base's spacing and tries, so a failure is handled on the next frame.
  if (state == State_::FAILED) return OnFailure(t);
  SM_TimedState::Execute(t);
}

void SM_CheckRequireState::OnSuccess(NetMgr& t) {
  Log::Info(" *** check require success ***");
  End(t);
  t.OnCheckRequireSuccess();
}

void SM_CheckRequireState::OnFailure(NetMgr& t) {
  Log::Info(" *** check require failed ***");
  End(t);
  // Login's flag is still SUCCESS from this pass, and the chain skips finished steps; clearing it
  // makes the way back from connect log in again.
  NetSM::loginState().state = State_::NONE;
  ToConnect(t);
}

void SM_CheckRequireState::OnTimeOut(NetMgr& t) {
  Log::Info(" ***  check require time out  ****");
  End(t);
  NetSM::loginState().state = State_::NONE;
  ToConnect(t);
}

void SM_CheckRequireState::OnNoConnection(NetMgr& t) {
  Log::Info(" *** check require  TryConnect");
  ToConnect(t);
}

}  // namespace brisvane
