/*
 * Copies the server's version record into fields, then uses the upgrade state to decide whether
 * the start-up check may finish. Handle_VersionInf has to run before CheckUpgradeVersionTip for
 * the server's state to count; until then the state is cv_state_noraml.
 */
#include "game/model/managers/version_mgr.h"

#include "game/net/startup/net_sm.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/login.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::Mgr {

void VersionMgr::Handle_VersionInf(const wire::CCVersionInf& versionInf) {
  server_version = versionInf.ServerVersion();
  client_upgrade_state = static_cast<State::ClientUpgradeState>(versionInf.ClientUpgradeState());
  // Starts a fresh list, so a second record replaces the rewards of the first instead of adding to
  // them.
  list_RewardItems.emplace();
  for (const wire::CCItem& item : versionInf.RewardItemsList())
    list_RewardItems->emplace_back(item);
}

void VersionMgr::CheckUpgradeVersionTip() {
  using Upgrade = State::ClientUpgradeState;
  SM_CheckRsState& check = NetSM::checkRsState();
  check.SetIn_UpgradeTip();
  const bool offered = client_upgrade_state == Upgrade::cv_state_update_no_force ||
                       client_upgrade_state == Upgrade::cv_state_update_force;
  // Otherwise the check step waits in its upgrade tip until the version-update screen finishes it.
  if (client_upgrade_state == Upgrade::cv_state_noraml || (offered && UIMgr::Instance() != nullptr))
    check.SetIn_Finish();
}

}  // namespace brisvane::Mgr
