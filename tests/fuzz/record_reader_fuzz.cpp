// Saved records: the first byte picks the record, the rest is the text the store holds under its
// key. Loading must give a record whatever the text; a record read from its own text must write
// that text again, and an unreadable text must be kept aside.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "game/frame/records/setting_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_data.h"

namespace brisvane {
namespace {

template <class T>
void Load(std::string_view text) {
  Store::SetText(T::prefsKey, text);
  Store::DeleteKey(RWData::BackupKey(T::prefsKey));
  auto record = RWData::Load<T>(T::prefsKey);
  const std::string written = record->ToJsonString();
  T again;
  again.FromJsonString(written);  // throws, and so fails, when a record cannot read its own text
  if (again.ToJsonString() != written) __builtin_trap();
  if (!text.empty() && Store::HasKey(RWData::BackupKey(T::prefsKey)) &&
      Store::GetText(RWData::BackupKey(T::prefsKey)) != text)
    __builtin_trap();
}

}  // namespace
}  // namespace brisvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brisvane;
  static const bool quiet = (Log::SetSink([](LogChannel, std::string_view) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: Load<SettingData>(text); break;
    case 1: Load<OfflineData>(text); break;
    default: Load<PlayerData>(text); break;
  }
  return 0;
}
