#pragma once
// A scene on fake clocks with the game's content, its generated sounds and the sound classes; no
// sound device unless a test opens the loopback one.

#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/core/paths.h"
#include "engine/scene/class_info.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/game_classes.h"

namespace brisvane::testing {

inline std::filesystem::path GeneratedFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "generated";
}

class SoundTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Paths::SetContentRoot(ContentFolder());
    Paths::AddContentFallback(GeneratedFolder());
    Classes::RegisterEngine();
    RegisterGameClasses();
  }
  void TearDown() override {
    SceneTest::TearDown();
    Audio::Close();
  }
};

}  // namespace brisvane::testing
