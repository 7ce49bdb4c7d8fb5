/*
 * Writes one typed value under a key, then flushes, so a run of several writes costs one flush per
 * value.
 */
#include "game/frame/records/global_data.h"

namespace brisvane {

void GlobalData::SetData(std::string_view key, int32_t value) {
  Store::SetInt(key, value);
  Store::Flush();
}

void GlobalData::SetData(std::string_view key, float value) {
  Store::SetFloat(key, value);
  Store::Flush();
}

void GlobalData::SetData(std::string_view key, std::string_view value) {
  Store::SetText(key, value);
  Store::Flush();
}

}  // namespace brisvane
