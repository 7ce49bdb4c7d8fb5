/*
 * Checks a log file that stops growing at a size limit, keeps the previous run's file and copies
 * errors to standard error. Each test works in a temporary folder of its own and reads the files
 * back only after the LogFile has left its scope.
 */
#include "engine/core/log_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brisvane {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "log-file-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so it needs a writable string, and pattern then holds the
    // real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A file that can't be opened reads as empty text.
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

TEST_F(LogFileTest, StopsBeforeItsLimitAndSaysSoWhileErrorsStillReachStandardError) {
  constexpr long kLimit = 1000;
  const std::string line(59, 'x');  // 60 bytes with its newline
  testing::internal::CaptureStderr();
  {
    LogFile log(folder_, kLimit);
    for (int i = 0; i < 100; ++i) log.Write(LogChannel::Info, line);
    log.Write(LogChannel::Error, "a late failure");
    log.Write(LogChannel::Warning, "a late warning");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: a late failure\n");

  std::string text = Read("log.txt");
  const std::string note = "(the log stops here: it is full)\n";
  EXPECT_LE(text.size(), kLimit + note.size());
  // Sixteen lines take 960 bytes and a seventeenth would make 1020, past the limit of 1000.
  EXPECT_EQ(text.size(), 16 * 60 + note.size()) << "whole lines up to the limit";
  EXPECT_EQ(text.substr(text.size() - note.size()), note);
  EXPECT_EQ(text.find(line + "\n"), 0u);
  // The late error would still fit in the 40 bytes left, but a log that has stopped stays stopped.
  EXPECT_EQ(text.find("late"), std::string::npos);
}

TEST_F(LogFileTest, KeepsTheRunBeforeAndPrefixesItsChannels) {
  testing::internal::CaptureStderr();
  {
    LogFile first(folder_);
    first.Write(LogChannel::Info, "first run");
  }
  {
    LogFile second(folder_);
    Log::Sink previous = Log::SetSink(second.AsSink());
    Log::Info("plain");
    Log::Warning("odd");
    Log::Error("bad");
    // The old sink goes back before second is destroyed, so Log is not left with a sink to a dead
    // LogFile.
    Log::SetSink(previous);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: bad\n");
  EXPECT_EQ(Read("log.old.txt"), "first run\n");
  EXPECT_EQ(Read("log.txt"), "plain\nwarning: odd\nerror: bad\n");
}

}  // namespace
}  // namespace brisvane
