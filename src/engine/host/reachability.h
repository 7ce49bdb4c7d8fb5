#pragma once
// The device's report of network reachability: whether any network interface is up and running.
// The loopback interface counts, since a server on this machine is reached through it. The answer
// may be up to a second old.

namespace brisvane::Reachability {

bool IsReachable();

}  // namespace brisvane::Reachability
