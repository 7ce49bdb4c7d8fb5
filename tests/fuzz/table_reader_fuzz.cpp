// Feeds arbitrary text to the table reader through a few row classes with compound columns. The
// first byte picks the row class. Broken tables must be refused, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "game/config/config_file_data_mgr.h"

namespace brisvane {
namespace {

template <class Row>
void Parse(std::string_view text) {
  IdMap<Row> rows = ConfigFile::ParseText<Row>(text, "Fuzz.csv");
  for (const auto& [id, row] : rows) (void)row->m_Id;
}

}  // namespace
}  // namespace brisvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brisvane;
  static bool quiet = (Log::SetSink([](LogChannel, std::string_view) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 8) {
    case 0: Parse<GunCfgItem>(text); break;
    case 1: Parse<SightCfgItem>(text); break;
    case 2: Parse<VsBoxCfgItem>(text); break;
    case 3: Parse<ArenaCfgItem>(text); break;
    case 4: Parse<GiftPkgCfgItem>(text); break;
    case 5: Parse<LanguageCfgItem>(text); break;
    case 6: Parse<BulletCfgItem>(text); break;
    default: Parse<WorldLdbdRewardCfgItem>(text); break;
  }
  return 0;
}
