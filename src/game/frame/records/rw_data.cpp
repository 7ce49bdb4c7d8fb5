#include "game/frame/records/rw_data.h"

#include "engine/core/log.h"
#include "game/frame/records/record_json.h"

namespace brisvane {

void RWData::KeepUnreadable(std::string_view key, std::string_view text,
                            const std::exception& failure) {
  // Only our own reader's messages are logged: they name members, never stored values.
  const bool ours = dynamic_cast<const RecordError*>(&failure) != nullptr;
  // A text kept aside before is not written over, up to kKeptTexts of them; then the last goes.
  constexpr int kKeptTexts = 9;
  std::string backup = BackupKey(key);
  for (int n = 2; n <= kKeptTexts && Store::HasKey(backup) && Store::GetText(backup) != text; ++n) {
    backup = fmt::format("{}-{}", BackupKey(key), n);
  }
  Store::SetText(backup, text);
  Log::Error(
      "Part of the saved game ({}) could not be read ({}) and begins afresh; the unreadable text "
      "is kept in the store under \"{}\"",
      key, ours ? failure.what() : "not a record", backup);
  Store::Notify(StoreNotice::kRecordKeptAside);
}

}  // namespace brisvane
