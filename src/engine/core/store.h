#pragma once
// The player's key-value store, on SQLite. Writes wait in memory and are committed as one
// transaction on Flush(), which the host calls on focus loss and on quit. Inside a Batch, flushes
// wait for the outermost batch to end, so a win or a purchase is saved whole or not at all.
// A commit is safe from a killed game at once; the wait for the disk to hold it runs on a thread
// of the store's own, and a sync that fails is reported by the next flush.
// A value has one type: reading a key with another type's getter gives the fallback.
// A corrupt file is moved aside and reported, and a new one begun. When the file cannot be written
// the failure is reported, the game goes on, and the writes stay pending for the next flush. A
// store that cannot be opened for writing (a full disk, a read-only folder) is still read; one that
// holds data and cannot be read at all is never written over.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

// Thrown by Open when another game holds the store.
class StoreLocked : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the player is told about the saved game; the game shows each in a notice. kCannotSave is a
// save that failed in a writable folder, most often a full disk.
enum class StoreNotice {
  kCannotSave,
  kFolderReadOnly,
  kMovedAside,
  kUnreadable,
  kNewestUnreadable,
  kRecordKeptAside,
  kInUse,
};

class Store {
 public:
  // Opens "store.db" in the folder, which is made readable by its owner alone.
  static void Open(const std::filesystem::path& folder);
  // Flushes and closes. Without an open store the store lives in memory only.
  static void Close();
  static const std::filesystem::path& Folder();

  static int32_t GetInt(std::string_view key, int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Commits the pending writes; false when they could not be written (they stay pending).
  // Inside a Batch it only notes that a flush is wanted.
  static bool Flush();
  static bool HasPendingWrites();

  // Notices wait, in the order they arose, until the game takes them. A failure that stays is
  // told once, until a save succeeds again.
  static void Notify(StoreNotice notice);
  static std::vector<StoreNotice> TakeNotices();
  static bool HasNotice(StoreNotice notice);

  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace brisvane
