#include "engine/host/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

namespace brisvane::Reachability {
namespace {

bool AnyInterfaceRunning() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next)
    reachable = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace

bool IsReachable() {
  // The game asks every frame; the interfaces are read at most once a second, since reading them
  // is a round trip to the kernel that costs more than the rest of a frame's networking.
  using Clock = std::chrono::steady_clock;
  static Clock::time_point readAt;
  static bool reachable = false;
  const Clock::time_point now = Clock::now();
  if (readAt == Clock::time_point{} || now - readAt >= std::chrono::seconds(1)) {
    reachable = AnyInterfaceRunning();
    readAt = now;
  }
  return reachable;
}

}  // namespace brisvane::Reachability
