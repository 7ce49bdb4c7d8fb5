#pragma once
// A fresh store folder for each test, the store's errors caught, and a way to run a step as an
// unprivileged child process, where folder and file rights hold even when the tests run as root.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/store.h"

namespace brisvane {

namespace fs = std::filesystem;

// The folder is root_/data; errors_ holds the store's error lines.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brisvane-store-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    folder_ = root_ / "data";
    previous_ = Log::SetSink([this](LogChannel channel, std::string_view message) {
      if (channel == LogChannel::Error) errors_.emplace_back(message);
    });
  }
  void TearDown() override {
    Store::Close();
    Log::SetSink(previous_);
    std::error_code error;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(root_, error);
  }

  // Runs body in a child process, unprivileged when the test runs as root (root writes anywhere),
  // and gives its exit code; in the child, errors_ holds only the child's errors. The body returns
  // false on failure, having said why.
  int InChild(const std::function<bool()>& body) {
    fs::create_directories(folder_);
    bool root = geteuid() == 0;
    if (root) {
      fs::permissions(root_, fs::perms::owner_all | fs::perms::others_exec);
      if (chown(folder_.c_str(), kNobody, kNobody) != 0) return -2;
      for (const auto& entry : fs::directory_iterator(folder_)) {
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return -2;
      }
    }
    pid_t child = fork();
    if (child == 0) {
      errors_.clear();  // the child's own errors, caught by the fixture's sink
      if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        std::fprintf(stderr, "cannot drop privileges\n");
        _exit(2);
      }
      bool ok = false;
      try {
        ok = body();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "threw: %s\n", e.what());
      }
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static constexpr uid_t kNobody = 65534;
  fs::path root_, folder_;
  Log::Sink previous_;
  std::vector<std::string> errors_;
};

#define CHILD_CHECK(condition)                                           \
  if (!(condition)) {                                                    \
    std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
    return false;                                                        \
  }

}  // namespace brisvane
