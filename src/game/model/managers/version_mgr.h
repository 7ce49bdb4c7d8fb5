#pragma once
// What the game server says about the client's version: the server's version, whether the client
// must be upgraded and what upgrading gives. Its gate decides whether the start-up's resource and
// version check may finish once the resource list has been dealt with.

#include <optional>
#include <string>
#include <vector>

#include "game/frame/base/state.h"
#include "game/frame/base_mgr.h"
#include "game/model/records/user_items.h"

namespace brisvane {
namespace wire {
class CCVersionInf;
}

namespace Mgr {

class VersionMgr : public BaseMgr<VersionMgr> {
 public:
  void Handle_VersionInf(const wire::CCVersionInf& versionInf);
  // Lets the check step finish unless an upgrade is to be offered and no panels exist to offer it.
  void CheckUpgradeVersionTip();

  std::string server_version;
  State::ClientUpgradeState client_upgrade_state = State::ClientUpgradeState::cv_state_noraml;
  // None until the first version record arrives; in the server's order.
  std::optional<std::vector<UserItem::ComItem>> list_RewardItems;
};

}  // namespace Mgr
}  // namespace brisvane
