#pragma once
// A full disk for tests: caps the size of any file this process writes, so that writes past it fail
// as they would on a disk with no room left.

#include <sys/resource.h>

namespace brisvane {

inline void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace brisvane
