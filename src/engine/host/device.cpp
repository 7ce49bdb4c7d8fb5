/*
 * Derives megabytes from sysconf's page count, dividing by pages per megabyte: 256 for 4096-byte
 * pages.
 */
#include "engine/host/device.h"

#include <unistd.h>

namespace brisvane::Device {

int PhysicalMemoryMB() {
  long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<int>(pages / (1024 * 1024 / size)) : 0;
}

}  // namespace brisvane::Device
