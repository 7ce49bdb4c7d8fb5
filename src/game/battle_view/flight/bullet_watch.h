#pragma once
// The battle displays' watch over paid bullets: while the equipped bullet is the free one and the
// watched paid one has run out, a bullet button stands in for the arsenal's; once some are owned
// again, the paid bullet may be equipped back.

#include <cstdint>

namespace brisvane {

class BulletWatch {
 public:
  // The bullet row's access; 0, the free bullet, without a row.
  static int32_t Access(int32_t bulletId);
  static int32_t EquippedBulletId();
  // Whether the watched paid bullet is out (none owned) or back (some owned, `none` false) while
  // the free bullet is equipped.
  static bool WatchedRanOut(bool none);
};

}  // namespace brisvane
