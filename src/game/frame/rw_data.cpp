#include "game/frame/rw_data.h"

#include "engine/core/log.h"
#include "game/frame/record_json.h"

namespace brisvane {

void RWData::KeepUnreadable(std::string_view key, std::string_view text,
                            const std::exception& failure) {
  // Only our own reader's messages are logged: they name members, never stored values.
  const bool ours = dynamic_cast<const RecordError*>(&failure) != nullptr;
  std::string backup = BackupKey(key);
  Store::SetText(backup, text);
  Log::Error("The saved {} cannot be read ({}); its text is kept under \"{}\" and a new one begun",
             key, ours ? failure.what() : "not a record", backup);
}

}  // namespace brisvane
