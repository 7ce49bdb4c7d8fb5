#include "engine/host/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace brisvane::Reachability {

bool IsReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next)
    reachable = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace brisvane::Reachability
