// Every test of the game's executables starts from a clean game, whether CTest runs it in a
// process of its own or the whole executable runs in one: after each test the scenes go, every
// process-wide object the game made is dropped, and the saved data is emptied.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane::testing {
namespace {

class CleanGame : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
    Loop::Shutdown();
    SingletonRegistry::DropAll();
    Store::Close();
    Store::DeleteAll();
    Store::TakeNotices();
    Time::Reset();
  }
};

class Installer : public ::testing::Environment {
  void SetUp() override {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanGame);  // gtest owns it
  }
};

// gtest keeps the environment and sets it up once InitGoogleTest has run, before any test.
[[maybe_unused]] ::testing::Environment* const installer =
    ::testing::AddGlobalTestEnvironment(new Installer);

}  // namespace
}  // namespace brisvane::testing
