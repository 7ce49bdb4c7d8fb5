// The store against a full disk, a read-only folder and a file it may not read: the saved game
// stays readable, nothing saved is written over, and what could not be written is saved later.

#include <signal.h>
#include <sys/stat.h>

#include <fstream>

#include "durability/store_fixture.h"
#include "support/file_size_limit.h"

namespace brisvane {
namespace {

// The saved game every case starts from, written and closed in this process.
void SaveGame(const fs::path& folder) {
  Store::Open(folder);
  Store::SetInt("coins", 4200);
  Store::SetText("Gun_AK47", "False,True");
  for (int i = 0; i < 50; ++i) Store::SetInt("LevelStarInfo-" + std::to_string(i), i % 4);
  ASSERT_TRUE(Store::Flush());
  Store::Close();
}

bool HoldsTheSavedGame() {
  bool levels = true;
  for (int i = 0; i < 50; ++i)
    levels &= Store::GetInt("LevelStarInfo-" + std::to_string(i)) == i % 4;
  return levels && Store::GetInt("coins") == 4200 && Store::GetText("Gun_AK47") == "False,True";
}

TEST_F(StoreTest, AFullDiskKeepsTheSavedGameAndSavesOnceThereIsRoom) {
  SaveGame(folder_);
  fs::path folder = folder_;
  int code = InChild([this, folder] {
    signal(SIGXFSZ, SIG_IGN);  // a write past the cap fails with EFBIG instead of killing
    LimitFileSize(0);          // the disk is full before the game starts
    Store::Open(folder);
    CHILD_CHECK(HoldsTheSavedGame());
    Store::SetInt("coins", 1200);
    Store::SetText("Gun_M24", "False,False");
    Store::SetText("big", std::string(1 << 20, 'x'));
    CHILD_CHECK(!Store::Flush());
    CHILD_CHECK(!Store::Flush());
    CHILD_CHECK(errors_.size() == 1);
    CHILD_CHECK(errors_[0].find("Could not") != std::string::npos);
    CHILD_CHECK(Store::TakeNotices() == std::vector<StoreNotice>{StoreNotice::kCannotSave});
    CHILD_CHECK(Store::GetInt("coins") == 1200);  // the game goes on with what it holds

    LimitFileSize(RLIM_INFINITY);
    CHILD_CHECK(Store::Flush());
    Store::Close();
    Store::Open(folder);
    CHILD_CHECK(Store::GetInt("coins") == 1200 && Store::GetText("Gun_M24") == "False,False");
    CHILD_CHECK(Store::GetInt("LevelStarInfo-7") == 3);
    return true;
  });
  EXPECT_EQ(code, 0);
}

// A purchase that fills the disk is lost whole: neither its price nor its gun is saved.
TEST_F(StoreTest, AWriteThatFillsTheDiskLeavesTheLastSavedStateWhole) {
  SaveGame(folder_);
  fs::path folder = folder_;
  int code = InChild([folder] {
    Log::SetSink([](LogChannel, std::string_view) {});
    signal(SIGXFSZ, SIG_IGN);
    Store::Open(folder);
    struct stat wal {};
    stat((folder / "store.db-wal").c_str(), &wal);
    LimitFileSize(static_cast<rlim_t>(wal.st_size) + 8192);
    {
      Store::Batch purchase;
      Store::SetInt("coins", 1200);
      Store::SetText("Gun_M24", "False,False");
      Store::SetText("receipt", std::string(1 << 20, 'r'));
      Store::Flush();
    }
    CHILD_CHECK(Store::HasPendingWrites());
    return true;  // and the game is killed before there is room again
  });
  ASSERT_EQ(code, 0);
  Store::Open(folder_);
  EXPECT_TRUE(HoldsTheSavedGame());
  EXPECT_FALSE(Store::HasKey("Gun_M24"));
  EXPECT_TRUE(errors_.empty());
}

// Writes a commit that stays in the journal, as a game killed before it closed the store leaves.
void KillWithAJournal(const fs::path& folder) {
  pid_t child = fork();
  if (child == 0) {
    Store::Open(folder);
    Store::SetInt("coins", 4200);
    Store::SetInt("journal", 1);
    _exit(Store::Flush() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(fs::exists(folder / "store.db-wal"));
}

// As the player left it, or as a game killed while it ran left it, with the newest writes still
// in the journal.
class ReadOnlyFolder : public StoreTest, public testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyFolder, ShowsTheSavedGameAndWritesOnceTheFolderIsWritable) {
  const bool killed = GetParam();
  SaveGame(folder_);
  if (killed) KillWithAJournal(folder_);
  fs::path folder = folder_;
  int code = InChild([this, folder, killed] {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Store::Open(folder);
    CHILD_CHECK(HoldsTheSavedGame());
    CHILD_CHECK(!killed || Store::GetInt("journal") == 1);
    Store::SetInt("LevelStarInfo-50", 3);
    // With its journal left beside it the file can still be written in place.
    CHILD_CHECK(killed || (errors_.size() == 1 && !Store::Flush()));
    CHILD_CHECK(killed ||
                Store::TakeNotices() == std::vector<StoreNotice>{StoreNotice::kFolderReadOnly});

    fs::permissions(folder, fs::perms::owner_all);
    CHILD_CHECK(Store::Flush());
    Store::Close();
    Store::Open(folder);
    CHILD_CHECK(HoldsTheSavedGame() && Store::GetInt("LevelStarInfo-50") == 3);
    return true;
  });
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Store, ReadOnlyFolder, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "Closed"; });

// Without its index SQLite cannot read the journal in a read-only folder: what shows is older than
// what is saved, so nothing is written over it.
TEST_F(StoreTest, AJournalThatCannotBeReadKeepsTheStoreFromBeingWrittenOver) {
  SaveGame(folder_);
  KillWithAJournal(folder_);
  fs::remove(folder_ / "store.db-shm");
  fs::path folder = folder_;
  int code = InChild([this, folder] {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Store::Open(folder);
    CHILD_CHECK(HoldsTheSavedGame() && !Store::HasKey("journal"));
    CHILD_CHECK(errors_.size() == 2 && errors_[1].find("newest saves") != std::string::npos);
    CHILD_CHECK(Store::TakeNotices() == std::vector<StoreNotice>{StoreNotice::kNewestUnreadable});
    Store::SetInt("journal", 0);
    fs::permissions(folder, fs::perms::owner_all);
    CHILD_CHECK(!Store::Flush());
    Store::Close();
    Store::Open(folder);
    CHILD_CHECK(Store::GetInt("journal") == 1);
    return true;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(StoreTest, ASavedGameItMayNotReadIsNeverWrittenOver) {
  SaveGame(folder_);
  fs::path folder = folder_;
  int code = InChild([this, folder] {
    fs::path file = folder / "store.db";
    fs::permissions(file, fs::perms::none);
    Store::Open(folder);
    CHILD_CHECK(errors_.size() == 2);
    CHILD_CHECK(errors_[1].find(file.string()) != std::string::npos);
    CHILD_CHECK(Store::TakeNotices() == std::vector<StoreNotice>{StoreNotice::kUnreadable});
    Store::SetInt("coins", 0);
    CHILD_CHECK(!Store::Flush());
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    CHILD_CHECK(!Store::Flush());  // still this session's fresh start, not the saved game
    Store::Close();
    Store::Open(folder);
    CHILD_CHECK(HoldsTheSavedGame());
    return true;
  });
  EXPECT_EQ(code, 0);
}

// A game killed with its last commits still in the journal, whose last commit is then damaged:
// the store opens on the commit before, and sets nothing aside.
TEST_F(StoreTest, ADamagedJournalLosesOnlyTheCommitAfterTheDamage) {
  SaveGame(folder_);
  pid_t child = fork();
  if (child == 0) {
    Store::Open(folder_);
    Store::SetInt("coins", 1);
    bool ok = Store::Flush();
    Store::SetInt("coins", 2);
    _exit(ok && Store::Flush() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0);
  fs::path wal = folder_ / "store.db-wal";
  auto size = static_cast<std::streamoff>(fs::file_size(wal));
  {
    std::fstream file(wal, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(size - 200);
    file << std::string(100, '\x5A');
  }
  Store::Open(folder_);
  EXPECT_EQ(Store::GetInt("coins"), 1);
  EXPECT_EQ(Store::GetText("Gun_AK47"), "False,True");
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(Store::TakeNotices().empty());
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("store.db.corrupt")) << entry.path();
  }
}

}  // namespace
}  // namespace brisvane
