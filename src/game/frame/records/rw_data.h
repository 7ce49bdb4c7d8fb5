#pragma once
// Base of the records saved whole in the key-value store: one JSON object per record, under a key
// equal to the record's class name. A record lists its members (record_members.h) and implements
// the two text operations with record_json.h in its own .cpp.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/store.h"

namespace brisvane {

class RWData {
 public:
  virtual ~RWData() = default;

  // Stores the record's text under the key; the store is not flushed.
  void Save(std::string_view key) const { Store::SetText(key, ToJsonString()); }
  virtual std::string ToJsonString() const = 0;
  // Fills the record from a stored text; throws for text that is not such a record.
  virtual void FromJsonString(std::string_view text) = 0;

  // The record stored under the key, or a new one when the key holds nothing. A text that cannot
  // be read is logged, kept under BackupKey(key) (or BackupKey(key)-2 up to -9, when that holds
  // an earlier one) and replaced by a new record, so that whatever the store holds the game starts.
  template <class T>
  static std::unique_ptr<T> Load(std::string_view key) {
    auto record = std::make_unique<T>();
    std::string text = Store::GetText(key);
    if (text.empty()) return record;
    try {
      record->FromJsonString(text);
    } catch (const std::exception& failure) {
      KeepUnreadable(key, text, failure);
      record = std::make_unique<T>();
    }
    return record;
  }

  static std::string BackupKey(std::string_view key) { return std::string(key) + ".Unreadable"; }

 private:
  // Logs the failure without the text, which may hold an account token.
  static void KeepUnreadable(std::string_view key, std::string_view text,
                             const std::exception& failure);
};

}  // namespace brisvane
