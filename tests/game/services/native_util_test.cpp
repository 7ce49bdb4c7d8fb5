/*
 * Checks that opening a store page joins a prefix and a package into one link, and that a refused
 * attempt hands over no link and logs one line with the reason. The fixture swaps in its own
 * opener and log sink, which append to two vectors the test then compares. Both are emptied before
 * each case, so a count covers that case alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/services/native_util.h"

namespace brisvane::testing {
namespace {

// Records the links handed to the platform and the log's lines, and puts both back afterwards.
class NativeUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // NativeUtil keeps this lambda after SetUp returns and it captures the fixture, so TearDown
    // has to put the previous opener back before the fixture is destroyed.
    previousOpener_ = NativeUtil::SetOpener([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    previousSink_ =
        Log::SetSink([this](LogChannel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    NativeUtil::SetOpener(std::move(previousOpener_));
    Log::SetSink(std::move(previousSink_));
  }
  std::vector<std::string> opened, log;

 private:
  NativeUtil::Opener previousOpener_;
  Log::Sink previousSink_;
};

TEST_F(NativeUtilTest, TheStorePageIsThePrefixAndThePackageAndNeedsBoth) {
  struct Case {
    const char* prefix;
    const char* package;
    const char* link;  // nullptr: nothing opens
    const char* logged;
  } cases[] = {
      {"market://details?id=", "com.example.range", "market://details?id=com.example.range", ""},
      {"", "com.example.range", nullptr, "no store details-page prefix"},
      {"market://details?id=", "", nullptr, "names no package"},
  };
  for (const Case& c : cases) {
    opened.clear();
    log.clear();
    EXPECT_EQ(NativeUtil::OpenStorePage(c.package, c.prefix), c.link != nullptr) << c.prefix;
    if (c.link != nullptr) {
      EXPECT_EQ(opened, std::vector<std::string>{c.link});
      EXPECT_TRUE(log.empty());
    } else {
      EXPECT_TRUE(opened.empty());
      // Fatal rather than EXPECT, because the next line reads log[0].
      ASSERT_EQ(log.size(), 1u);
      EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
    }
  }
  // This build knows no store, so the prompt's review opens nothing.
  opened.clear();
  EXPECT_FALSE(NativeUtil::OpenStorePage("com.example.range"));
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace brisvane::testing
