/*
 * Exercises the static Store, a typed key and value store kept in a database file with a journal
 * beside it. Values are set in memory, become pending writes, and reach the disk on Flush or
 * Close. The tests cover reopening, batches, file permissions, damaged files, a second process and
 * a folder that can't be written. Trouble shows up both as error messages, gathered in errors_,
 * and as notices that TakeNotices hands over and clears.
 */
#include "engine/core/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "durability/store_fixture.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

TEST_F(StoreTest, TypedValuesSurviveAReopen) {
  const std::string awkward = "'); DROP TABLE entries; --";
  Store::Open(folder_);
  Store::SetInt("coins", 120);
  Store::SetFloat("volume", 0.35f);
  Store::SetText("Scene Name", "Start");
  // The key holds a quote, a semicolon and an SQL comment, so it survives only if keys reach the
  // database as data and not as part of a statement.
  Store::SetText(awkward, "kept");
  Store::SetInt("gone", 1);
  // This puts "gone" on disk, so the deletion below has to be written too and not merely cancel a
  // pending write.
  ASSERT_TRUE(Store::Flush());
  Store::DeleteKey("gone");
  Store::SetInt("coins", 130);
  // The last changes were never flushed; Close must write them.
  Store::Close();

  Store::Open(folder_);
  EXPECT_EQ(Store::GetInt("coins"), 130);
  EXPECT_EQ(Store::GetFloat("volume"), 0.35f);
  EXPECT_EQ(Store::GetText("Scene Name"), "Start");
  EXPECT_EQ(Store::GetText(awkward), "kept");
  EXPECT_FALSE(Store::HasKey("gone"));
  // A value has one type: another type's getter gives the fallback.
  EXPECT_EQ(Store::GetInt("volume", -1), -1);
  EXPECT_EQ(Store::GetText("coins", "none"), "none");
  EXPECT_EQ(Store::GetFloat("missing", 2.5f), 2.5f);

  Store::DeleteAll();
  // Set after DeleteAll, so the two must take effect in that order: coins disappears and this key
  // stays.
  Store::SetInt("after", 1);
  Store::Close();
  Store::Open(folder_);
  EXPECT_FALSE(Store::HasKey("coins"));
  EXPECT_EQ(Store::GetInt("after"), 1);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, ABatchHoldsFlushesUntilTheOutermostEnds) {
  Store::Open(folder_);
  {
    Store::Batch outer;
    Store::SetInt("gold", 10);
    {
      Store::Batch inner;
      Store::SetInt("gems", 2);
      // Inside a batch Flush returns true without writing. The request is remembered, and the end
      // of the inner batch does not release it.
      EXPECT_TRUE(Store::Flush());
    }
    EXPECT_TRUE(Store::HasPendingWrites());
    EXPECT_TRUE(Store::Flush());
    EXPECT_TRUE(Store::HasPendingWrites());
  }
  // The end of the outer batch carried out the flush asked for earlier.
  EXPECT_FALSE(Store::HasPendingWrites());
  {
    Store::Batch quiet;
    Store::SetInt("gold", 11);
  }
  EXPECT_TRUE(Store::HasPendingWrites());  // nobody asked for a flush
}

TEST_F(StoreTest, WithoutAFolderTheStoreLivesInMemory) {
  // No Open comes first, so there is no file; Flush still succeeds and clears the pending state.
  Store::SetInt("a", 1);
  EXPECT_TRUE(Store::HasPendingWrites());
  EXPECT_TRUE(Store::Flush());
  EXPECT_FALSE(Store::HasPendingWrites());
  EXPECT_EQ(Store::GetInt("a"), 1);
  EXPECT_TRUE(Store::Folder().empty());
}

TEST_F(StoreTest, OnlyTheOwnerCanReadIt) {
  Store::Open(folder_);
  Store::SetInt("a", 1);
  ASSERT_TRUE(Store::Flush());
  auto mode = [](const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask keeps the permission bits and drops the file type.
    return info.st_mode & 0777;
  };
  EXPECT_EQ(mode(folder_), 0700u);
  // The journal is checked while the store is open, because closing folds it into the database
  // file.
  for (const char* name : {"store.db", "store.db-wal", "store.lock"}) {
    EXPECT_EQ(mode(folder_ / name), 0600u) << name;
  }
  // A folder that was open to others is closed to them.
  Store::Close();
  fs::permissions(folder_, fs::perms::all);
  Store::Open(folder_);
  EXPECT_EQ(mode(folder_), 0700u);
}

// Finds the files that Open renamed, in no particular order; callers expect exactly one.
std::vector<fs::path> SetAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("store.db.corrupt-")) found.push_back(entry);
  }
  return found;
}

TEST_F(StoreTest, AJunkFileIsSetAsideAndANewStoreBegun) {
  // Open has not run yet, so the folder for the junk file must be made here.
  fs::create_directories(folder_);
  std::ofstream(folder_ / "store.db") << "these are not the saved games you are looking for";
  Store::Open(folder_);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(Store::TakeNotices(), std::vector<StoreNotice>{StoreNotice::kMovedAside});
  auto aside = SetAside(folder_);
  ASSERT_EQ(aside.size(), 1u);
  // The message must name the new file, so that the player can find the old data.
  EXPECT_NE(errors_[0].find(aside[0].string()), std::string::npos) << errors_[0];
  std::ifstream junk(aside[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(junk), {}).substr(0, 5), "these");

  Store::SetInt("fresh", 1);
  EXPECT_TRUE(Store::Flush());
  Store::Close();
  Store::Open(folder_);
  EXPECT_EQ(Store::GetInt("fresh"), 1);
}

TEST_F(StoreTest, ADamagedDatabaseIsSetAside) {
  Store::Open(folder_);
  // Enough entries to spread the data over many pages, so the overwritten stretch hits real
  // content.
  for (int i = 0; i < 2000; ++i) Store::SetText("key" + std::to_string(i), std::string(40, 'x'));
  ASSERT_TRUE(Store::Flush());
  Store::Close();  // the last connection folds the journal into the file
  {
    std::fstream file(folder_ / "store.db", std::ios::in | std::ios::out | std::ios::binary);
    // Bytes 4196 to 12387 are overwritten. The header at the start stays whole, so the file still
    // looks like a database and the damage must be found further in.
    file.seekp(4096 + 100);
    file << std::string(8192, '\xA5');
  }
  Store::Open(folder_);
  EXPECT_EQ(SetAside(folder_).size(), 1u);
  EXPECT_EQ(Store::TakeNotices(), std::vector<StoreNotice>{StoreNotice::kMovedAside});
  EXPECT_FALSE(Store::HasKey("key5"));
  Store::SetInt("fresh", 1);
  EXPECT_TRUE(Store::Flush());
}

TEST_F(StoreTest, ASecondGameOnTheSameStoreIsRefused) {
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  // The child opens the store and holds it. It reports through ready, then waits on done, so the
  // parent's attempt surely falls while the store is in use.
  pid_t other = fork();
  if (other == 0) {
    Store::Open(folder_);
    char byte = 1;
    bool ok = write(ready[1], &byte, 1) == 1 && read(done[0], &byte, 1) == 1;
    // _exit leaves at once, without running the test program's exit handlers a second time in the
    // child.
    _exit(ok ? 0 : 1);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  try {
    Store::Open(folder_);
    ADD_FAILURE() << "the store opened twice";
  } catch (const StoreLocked& locked) {
    EXPECT_NE(std::string(locked.what()).find(folder_.string()), std::string::npos)
        << locked.what();
  }
  EXPECT_TRUE(Store::Folder().empty());  // the game goes on in memory
  // HasNotice only looks, so it must come before TakeNotices, which empties the list.
  EXPECT_TRUE(Store::HasNotice(StoreNotice::kInUse));
  EXPECT_EQ(Store::TakeNotices(), std::vector<StoreNotice>{StoreNotice::kInUse});

  ASSERT_EQ(write(done[1], &byte, 1), 1);
  int status = 0;
  // The child must be gone before the store is opened again, since it holds the store until it
  // exits.
  waitpid(other, &status, 0);
  EXPECT_EQ(status, 0);
  Store::Open(folder_);  // free once the other game has gone
  EXPECT_EQ(Store::Folder(), folder_);
}

// A flush writes the journal and leaves the disk to the store's own thread, which copies a grown
// journal into the file while the game goes on.
TEST_F(StoreTest, AGrownJournalReachesTheFileWhileTheStoreIsOpen) {
  Store::Open(folder_);
  const fs::path file = folder_ / "store.db";
  // 24 values of 64 KiB make 1.5 MiB of journal, more than the 1 MiB checked below. Each round
  // uses another letter, so each flush has a real change to write.
  for (int i = 0; i < 24; ++i) {
    Store::SetText("replay", std::string(64 * 1024, static_cast<char>('a' + i)));
    ASSERT_TRUE(Store::Flush());
  }
  ASSERT_GT(fs::file_size(folder_ / "store.db-wal"), 1u << 20);
  // The copy happens on another thread, so this polls every 50 ms for up to 10 seconds and stops
  // as soon as the file has grown.
  for (int wait = 0; wait < 200 && fs::file_size(file) < 64 * 1024; ++wait) usleep(50 * 1000);
  EXPECT_GE(fs::file_size(file), 64u * 1024) << "the journal was never copied into the file";
  Store::Close();
  Store::Open(folder_);
  // The last round wrote 'a' + 23, the letter x.
  EXPECT_EQ(Store::GetText("replay"), std::string(64 * 1024, 'a' + 23));
}

TEST_F(StoreTest, AStoreThatCannotBeWrittenKeepsItsWritesForTheNextFlush) {
  fs::path folder = folder_;
  int code = InChild([this, folder] {
    // The folder can be listed and entered, but no file can be created in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Store::Open(folder);
    CHILD_CHECK(errors_.size() == 1);
    CHILD_CHECK(Store::TakeNotices() == std::vector<StoreNotice>{StoreNotice::kFolderReadOnly});
    Store::SetInt("stars", 3);
    CHILD_CHECK(!Store::Flush());
    // A failed flush leaves the write pending, and trying again adds neither an error nor a
    // notice.
    CHILD_CHECK(!Store::Flush());
    CHILD_CHECK(errors_.size() == 1);  // reported once, not at every try
    CHILD_CHECK(Store::TakeNotices().empty());
    CHILD_CHECK(Store::HasPendingWrites());
    CHILD_CHECK(Store::GetInt("stars") == 3);  // the game goes on

    fs::permissions(folder, fs::perms::owner_all);
    // The same Store recovers without being reopened: the write kept since the failures now goes
    // through.
    CHILD_CHECK(Store::Flush());
    CHILD_CHECK(!Store::HasPendingWrites());
    Store::Close();
    Store::Open(folder);
    CHILD_CHECK(Store::GetInt("stars") == 3);
    return true;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace brisvane
