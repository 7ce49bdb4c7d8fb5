// Feeds arbitrary bytes to the pack reader: it must unpack or throw FileError, nothing else.

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/config/file_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    brisvane::FileUtil::DecompressLZMA(std::span<const uint8_t>(data, size));
  } catch (const brisvane::FileError&) {
  }
  return 0;
}
