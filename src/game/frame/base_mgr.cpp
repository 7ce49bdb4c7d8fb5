/*
 * Fetches the network manager at each call and caches nothing.
 */
#include "game/frame/base_mgr.h"

#include "game/net/tavrin_net_work.h"

namespace brisvane::base_mgr {

NetMgr& TheNetMgr() { return TavrinNetWork::NetMgr(); }

}  // namespace brisvane::base_mgr
