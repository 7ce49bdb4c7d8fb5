#include "engine/core/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

#include "engine/core/log.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int32_t, float, std::string>;

constexpr const char* kFileName = "store.db";
constexpr const char* kLockName = "store.lock";

// Why a step against the file failed: a damaged file is set aside, anything else is retried.
struct Failure {
  bool corrupt = false;
  std::string message;
};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return statement_ != nullptr; }
  sqlite3_stmt* operator*() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// Commits reach the journal without waiting for the disk, and a game killed after one still has
// it. This thread waits for the disk in the frames' stead, where a busy disk can take a tenth of a
// second or more: after each commit it syncs the journal, and once the journal has grown it copies
// it into the file (a checkpoint) through a connection of its own, which syncs the file too.
class DiskSync {
 public:
  ~DiskSync() { Stop(); }

  void Start(fs::path file) {
    Stop();
    file_ = std::move(file);
    owner_ = ::getpid();
    wanted_ = stopping_ = false;
    thread_ = std::thread([this] { Run(); });
  }
  void Request() {
    {
      std::lock_guard lock(mutex_);
      wanted_ = true;
    }
    wake_.notify_one();
  }
  // Syncs what was asked for and ends the thread.
  void Stop() {
    if (!thread_.joinable()) return;
    if (owner_ != ::getpid()) {  // a forked child has no such thread
      thread_.detach();
      return;
    }
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  // Why the last sync failed, once.
  std::optional<std::string> TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
  }

 private:
  static constexpr std::uintmax_t kCheckpointBytes = 1 << 20;

  void Run() {
    sqlite3* db = nullptr;  // opened for the first checkpoint
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return wanted_ || stopping_; });
      if (!wanted_) break;
      wanted_ = false;
      lock.unlock();
      std::optional<std::string> failure = Sync(db);
      lock.lock();
      if (failure) failure_ = std::move(failure);
    }
    sqlite3_close(db);
  }

  std::optional<std::string> Sync(sqlite3*& db) const {
    const std::string journal = file_.string() + "-wal";
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) return std::nullopt;  // all of it is in the file already
      return fmt::format("cannot open {}: {}", journal, std::strerror(errno));
    }
    struct stat info {};
    const bool synced = ::fstat(fd, &info) == 0 && ::fdatasync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) return fmt::format("cannot sync {}: {}", journal, std::strerror(error));
    if (static_cast<std::uintmax_t>(info.st_size) < kCheckpointBytes) return std::nullopt;
    // A new connection knows the file keeps a journal only once it has read it.
    if (db == nullptr &&
        (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
         sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)) {
      std::string message = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(db));
      sqlite3_close(db);
      db = nullptr;
      return message;
    }
    const int code =
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code == SQLITE_OK || code == SQLITE_BUSY) return std::nullopt;  // busy: the next time
    return fmt::format("{}: {}", file_.string(), sqlite3_errmsg(db));
  }

  fs::path file_;
  pid_t owner_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false, stopping_ = false;
  std::optional<std::string> failure_;
};

class StoreState {
 public:
  ~StoreState() {
    Disconnect();
    Unlock();
  }

  void Open(const fs::path& folder) {
    Close();
    folder_ = folder;
    values_.clear();
    pending_.clear();
    clearAll_ = false;
    failing_ = false;
    unreadable_ = false;
    PrepareFolder();
    std::optional<Failure> failure;
    try {
      failure = Connect();
    } catch (const StoreLocked&) {
      folder_.clear();
      notices_.push_back(StoreNotice::kInUse);
      throw;
    }
    if (!failure) {
      Load(db_);
      return;
    }
    // What was saved still shows, and later writes go on top of it once the folder can be
    // written. A file that cannot be read whole (at all, or only without the newest commits in
    // its journal) is never written over, lest older values replace newer ones.
    ReadOnly read = LoadReadOnly();
    bool lost = read == ReadOnly::kNone && HoldsData();
    Report(*failure, "open",
           read == ReadOnly::kWithoutJournal ? StoreNotice::kNewestUnreadable
           : lost                            ? StoreNotice::kUnreadable
                                             : CannotWrite());
    if (read == ReadOnly::kWhole) return;
    if (read == ReadOnly::kWithoutJournal) {
      unreadable_ = true;
      Log::Error(
          "The newest saves in {} cannot be read, so the game shows older ones. Nothing is saved "
          "until the game is started again with that folder writable.",
          folder_.string());
    } else if (lost) {
      unreadable_ = true;
      Log::Error(
          "The saved game in {} cannot be read. It is left as it is, and nothing is saved until "
          "the game is started again with that file readable.",
          FilePath().string());
    }
  }

  void Close() {
    if (!folder_.empty()) Flush(true);
    Disconnect();
    if (auto failure = sync_.TakeFailure()) Report(Failure{false, *failure}, "save", CannotWrite());
    Unlock();
    folder_.clear();
  }

  const fs::path& Folder() const { return folder_; }
  const Value* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  void Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
  }
  void Delete(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
  }
  void DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
  }
  bool HasPending() const { return clearAll_ || !pending_.empty(); }

  // `force` flushes even inside a batch: quitting must not lose what was written.
  bool Flush(bool force = false) {
    if (batchDepth_ > 0 && !force) {
      flushWanted_ = true;
      return true;
    }
    // A sync that failed since is told now, as a failed save.
    bool synced = true;
    if (auto failure = sync_.TakeFailure()) {
      Report(Failure{false, *failure}, "save", CannotWrite());
      synced = false;
    }
    if (!HasPending()) return synced;
    if (unreadable_) return false;
    if (folder_.empty()) {  // the store lives in memory
      pending_.clear();
      clearAll_ = false;
      return true;
    }
    std::optional<Failure> failure = db_ ? std::nullopt : Reconnect();
    if (!failure) failure = Commit();
    if (failure && failure->corrupt) {
      // The file went bad under us: set it aside and write everything we hold to a new one.
      Disconnect();
      MoveAside();
      clearAll_ = true;
      for (const auto& [key, value] : values_) pending_.insert_or_assign(key, value);
      failure = Reconnect();
      if (!failure) failure = Commit();
    }
    if (failure) {
      Report(*failure, "save", CannotWrite());
      return false;
    }
    pending_.clear();
    clearAll_ = false;
    sync_.Request();
    if (failing_) Log::Info("The game's data is being saved again.");
    failing_ = false;
    return true;
  }

  void BeginBatch() { ++batchDepth_; }
  void EndBatch() {
    if (--batchDepth_ == 0 && std::exchange(flushWanted_, false)) Flush();
  }

 private:
  fs::path FilePath() const { return folder_ / kFileName; }

  // Made readable by its owner alone. A folder that exists loses the others' rights but gains
  // none, so that a folder the player made read-only stays so.
  void PrepareFolder() {
    std::error_code error;
    bool made = fs::create_directories(folder_, error);
    if (error) return;  // Connect reports it
    if (made) {
      fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, error);
    } else {
      fs::permissions(folder_, fs::perms::group_all | fs::perms::others_all,
                      fs::perm_options::remove, error);
    }
    if (error)
      Log::Warning("Could not limit {} to its owner: {}", folder_.string(), error.message());
  }

  // Takes the lock, which lives as long as this process holds its descriptor.
  std::optional<Failure> Lock() {
    if (lockFd_ >= 0) return std::nullopt;
    fs::path path = folder_ / kLockName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
      return Failure{false, fmt::format("cannot open {}: {}", path.string(), std::strerror(errno))};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      throw StoreLocked(fmt::format(
          "Another Brisvane is already running with the saved data in {}. Close it and try again.",
          folder_.string()));
    }
    lockFd_ = fd;
    return std::nullopt;
  }

  // Connect for a flush, where another game holding the store is one more failure.
  std::optional<Failure> Reconnect() {
    try {
      return Connect();
    } catch (const StoreLocked& locked) {
      return Failure{false, locked.what()};
    }
  }

  // A damaged file is set aside once and a new one begun.
  std::optional<Failure> Connect(bool setAside = true) {
    if (auto failure = Lock()) return failure;
    fs::path path = FilePath();
    // Made before SQLite opens it so that it, its journal and its index are the owner's alone.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
      return Failure{false, fmt::format("cannot open {}: {}", path.string(), std::strerror(errno))};
    ::fchmod(fd, 0600);
    ::close(fd);

    std::optional<Failure> failure;
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      failure = Error();
    }
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=0",
          "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT"}) {
      if (!failure) failure = Execute(sql);
    }
    if (!failure) failure = Check();
    if (failure && failure->corrupt && setAside) {
      Disconnect();
      MoveAside();
      return Connect(false);
    }
    if (failure) Disconnect();
    if (!failure) sync_.Start(path);
    return failure;
  }

  void Disconnect() {
    sync_.Stop();
    sqlite3_close(db_);
    db_ = nullptr;
  }
  // Closing the descriptor releases the lock; LOCK_UN is not used, since a forked child shares it.
  void Unlock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
  }

  Failure Error() const {
    int code = db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_CANTOPEN;
    return {code == SQLITE_CORRUPT || code == SQLITE_NOTADB,
            fmt::format("{}: {}", FilePath().string(), db_ ? sqlite3_errmsg(db_) : "cannot open")};
  }

  std::optional<Failure> Execute(const char* sql) {
    Statement statement(db_, sql);
    if (!statement.Ok()) return Error();
    int step;
    while ((step = sqlite3_step(*statement)) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE) return Error();
    return std::nullopt;
  }

  // A file that SQLite opens can still be damaged inside, or hold another program's table.
  std::optional<Failure> Check() {
    Statement check(db_, "PRAGMA quick_check");
    if (!check.Ok()) return Error();
    if (sqlite3_step(*check) != SQLITE_ROW) return Error();
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
    if (text == nullptr || std::strcmp(text, "ok") != 0) {
      return Failure{true, fmt::format("{}: {}", FilePath().string(), text ? text : "damaged")};
    }
    Statement shape(db_, "SELECT key, value FROM entries LIMIT 0");
    if (!shape.Ok()) return Failure{true, Error().message};
    return std::nullopt;
  }

  // False when the entries cannot be read.
  bool Load(sqlite3* db) {
    Statement select(db, "SELECT key, value FROM entries");
    if (!select.Ok()) return false;
    int step;
    while ((step = sqlite3_step(*select)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(*select, 0)));
      switch (sqlite3_column_type(*select, 1)) {
        case SQLITE_INTEGER:
          values_[key] = static_cast<int32_t>(sqlite3_column_int64(*select, 1));
          break;
        case SQLITE_FLOAT:
          values_[key] = static_cast<float>(sqlite3_column_double(*select, 1));
          break;
        case SQLITE_TEXT:
          values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(*select, 1)),
                                     sqlite3_column_bytes(*select, 1));
          break;
        default: break;
      }
    }
    return step == SQLITE_DONE;
  }

  bool HoldsData() const {
    std::error_code error;
    auto size = fs::file_size(FilePath(), error);
    return !error && size > 0;
  }

  enum class ReadOnly { kNone, kWhole, kWithoutJournal };

  // Reads a store that cannot be opened for writing: a read-only folder or a full disk. The
  // second way ignores the journal, for a folder where SQLite cannot make its index beside it.
  ReadOnly LoadReadOnly() {
    std::string uri = "file:";
    for (char c : FilePath().string()) {
      if (c == '%' || c == '?' || c == '#') {
        uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
      } else {
        uri += c;
      }
    }
    for (bool immutable : {false, true}) {
      std::string name = immutable ? uri + "?immutable=1" : uri;
      sqlite3* db = nullptr;
      bool loaded = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                    nullptr) == SQLITE_OK &&
                    Load(db);
      sqlite3_close(db);
      if (loaded) {
        std::error_code error;
        bool journal = fs::file_size(FilePath().string() + "-wal", error) > 0 && !error;
        return immutable && journal ? ReadOnly::kWithoutJournal : ReadOnly::kWhole;
      }
      values_.clear();
    }
    return ReadOnly::kNone;
  }

  std::optional<Failure> Commit() {
    if (auto failure = Execute("BEGIN IMMEDIATE")) return failure;
    std::optional<Failure> failure;
    if (clearAll_) failure = Execute("DELETE FROM entries");
    Statement put(db_, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)");
    Statement drop(db_, "DELETE FROM entries WHERE key = ?1");
    if (!failure && (!put.Ok() || !drop.Ok())) failure = Error();
    for (auto it = pending_.begin(); !failure && it != pending_.end(); ++it) {
      const auto& [key, value] = *it;
      sqlite3_stmt* statement = value ? *put : *drop;
      sqlite3_reset(statement);
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (value) {
        if (auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int64(statement, 2, *i);
        if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(statement, 2, *f);
        if (auto* s = std::get_if<std::string>(&*value)) {
          sqlite3_bind_text(statement, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
        }
      }
      if (sqlite3_step(statement) != SQLITE_DONE) failure = Error();
    }
    if (!failure) failure = Execute("COMMIT");
    if (failure) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return failure;
  }

  // store.db becomes store.db.corrupt-20261228-183722, with its journal beside it.
  void MoveAside() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path aside = folder_ / fmt::format("{}.corrupt-{}", kFileName, stamp);
    for (int n = 2; fs::exists(aside); ++n) {
      aside = folder_ / fmt::format("{}.corrupt-{}-{}", kFileName, stamp, n);
    }
    std::error_code error;
    fs::rename(FilePath(), aside, error);
    if (error) fs::remove(FilePath(), error);
    fs::path wal = FilePath().string() + "-wal";
    if (fs::exists(wal, error)) fs::rename(wal, aside.string() + "-wal", error);
    fs::remove(FilePath().string() + "-shm", error);
    Log::Error("The saved data was damaged and has been moved to {}; starting afresh.",
               aside.string());
    notices_.push_back(StoreNotice::kMovedAside);
  }

  // `what` is "open" or "save". Once reported, the failure stays quiet until a flush succeeds.
  void Report(const Failure& failure, std::string_view what, StoreNotice notice) {
    if (!failing_) {
      Log::Error("Could not {} the game's data ({}). The game goes on and saves again later.", what,
                 failure.message);
      notices_.push_back(notice);
    }
    failing_ = true;
  }

  StoreNotice CannotWrite() const {
    return ::access(folder_.c_str(), W_OK) == 0 ? StoreNotice::kCannotSave
                                                : StoreNotice::kFolderReadOnly;
  }

 public:
  std::vector<StoreNotice> notices_;

 private:
  fs::path folder_;
  sqlite3* db_ = nullptr;
  DiskSync sync_;
  int lockFd_ = -1;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt deletes
  bool clearAll_ = false;
  int batchDepth_ = 0;
  bool flushWanted_ = false;
  bool failing_ = false;     // reported once until a flush succeeds again
  bool unreadable_ = false;  // the file holds data that could not be read: never written over
};

StoreState& State() {
  static StoreState state;
  return state;
}

template <class T>
const T* Typed(std::string_view key) {
  const Value* value = State().Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

void Store::Open(const std::filesystem::path& folder) { State().Open(folder); }
void Store::Close() { State().Close(); }
const std::filesystem::path& Store::Folder() { return State().Folder(); }

int32_t Store::GetInt(std::string_view key, int32_t fallback) {
  const int32_t* value = Typed<int32_t>(key);
  return value ? *value : fallback;
}
float Store::GetFloat(std::string_view key, float fallback) {
  const float* value = Typed<float>(key);
  return value ? *value : fallback;
}
std::string Store::GetText(std::string_view key, std::string_view fallback) {
  const std::string* value = Typed<std::string>(key);
  return value ? *value : std::string(fallback);
}
void Store::SetInt(std::string_view key, int32_t value) { State().Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { State().Set(key, value); }
void Store::SetText(std::string_view key, std::string_view value) {
  State().Set(key, std::string(value));
}
bool Store::HasKey(std::string_view key) { return State().Find(key) != nullptr; }
void Store::DeleteKey(std::string_view key) { State().Delete(key); }
void Store::DeleteAll() { State().DeleteAll(); }
bool Store::Flush() { return State().Flush(); }
bool Store::HasPendingWrites() { return State().HasPending(); }
void Store::Notify(StoreNotice notice) { State().notices_.push_back(notice); }
std::vector<StoreNotice> Store::TakeNotices() { return std::exchange(State().notices_, {}); }
bool Store::HasNotice(StoreNotice notice) {
  return std::ranges::find(State().notices_, notice) != State().notices_.end();
}

Store::Batch::Batch() { State().BeginBatch(); }
Store::Batch::~Batch() { State().EndBatch(); }

}  // namespace brisvane
