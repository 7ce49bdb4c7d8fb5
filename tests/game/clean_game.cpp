// Every test of the game's executables starts from a clean game, whether CTest runs it in a
// process of its own or the whole executable runs in one: after each test the scenes go, every
// process-wide object the game made is dropped or put back, the saved data is emptied, and the
// clocks, the content folders and the random source start again.

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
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
    Paths::Reset();
    Random::Game() = Random();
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
