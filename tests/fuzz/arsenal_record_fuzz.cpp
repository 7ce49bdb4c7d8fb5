// Feeds arbitrary text to the arsenal's saved record as the store would hold it: loading must give
// a usable record, whatever the text, and never throw.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/store.h"
#include "game/model/managers/arsenal_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using brisvane::Mgr::ArsenalData;
  brisvane::Store::SetText(ArsenalData::prefsKey,
                           std::string_view(reinterpret_cast<const char*>(data), size));
  auto record = brisvane::RWData::Load<ArsenalData>(ArsenalData::prefsKey);
  record->GetWeapon_LookState(1001);
  record->SetWeapon_LookState(1001, 1);
  return 0;
}
