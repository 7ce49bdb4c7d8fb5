/*
 * Checks the process-wide Log, which passes each message with its channel to a single replaceable
 * sink. SetSink returns the sink it replaces, and the tests that install one put the old one back
 * at the end.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisvane {
namespace {

using Lines = std::vector<std::pair<LogChannel, std::string>>;

TEST(Log, SendsEveryChannelToTheSinkAndCountsMissingContent) {
  Lines lines;
  Log::Sink previous = Log::SetSink(
      [&](LogChannel channel, std::string_view message) { lines.emplace_back(channel, message); });
  EXPECT_TRUE(previous);  // the default sink

  Log::Info("plain");
  Log::Warning("{} of {}", 1, "two");
  Log::Error("bad");
  // The count is shared by the whole process, so only its growth is checked.
  int before = Log::MissingCount();
  Log::Missing("template", "UIPanel/UIPause");
  EXPECT_EQ(Log::MissingCount(), before + 1);
  EXPECT_EQ(lines, (Lines{{LogChannel::Info, "plain"},
                          {LogChannel::Warning, "1 of two"},
                          {LogChannel::Error, "bad"},
                          {LogChannel::Error, "missing template UIPanel/UIPause"}}));
  // The lambda refers to the local lines, so it must not stay installed after this test.
  Log::SetSink(previous);
}

TEST(Log, ASinkMayLog) {
  Lines lines;
  Log::Sink previous = Log::SetSink([&](LogChannel channel, std::string_view message) {
    lines.emplace_back(channel, message);
    // Only errors log again, and they log an Info, so the nesting ends after one level.
    if (channel == LogChannel::Error) Log::Info("after an error");
  });
  Log::Error("x");
  EXPECT_EQ(lines, (Lines{{LogChannel::Error, "x"}, {LogChannel::Info, "after an error"}}));
  // With an empty sink, messages are dropped.
  Log::SetSink(nullptr);
  Log::Error("nobody hears this");
  Log::SetSink(previous);
}

TEST(Log, TheDefaultSinkWritesOnlyErrorsToStandardError) {
  testing::internal::CaptureStderr();
  Log::Info("quiet");
  Log::Warning("quiet too");
  Log::Error("loud");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "loud\n");
}

}  // namespace
}  // namespace brisvane
