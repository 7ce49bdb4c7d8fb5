#pragma once
// The fixture of the player-model tests: a content folder of their own whose tables each test
// writes, a wall clock that moves only when told, the game loop's frames, the log, and messages
// handed in as the bytes a server would send.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/net_data.h"
#include "game/wire/record.h"

namespace brisvane::testing {

class ModelTest : public ::testing::Test {
 protected:
  // 2026-03-10 12:00 local time.
  static constexpr int64_t kStartTicks = 639087408000000000;
  static constexpr int64_t kStartMills = kStartTicks / 10000;

  ModelTest() {
    Paths::SetContentRoot(content_.Path());
    auto clock = std::make_unique<FakeTimeSource>(kStartTicks);
    clock_ = clock.get();
    Time::SetSource(std::move(clock));
  }
  ~ModelTest() override { Loop::Shutdown(); }

  // Writes Cfg/<name> with the header and rows, each cell list joined by commas.
  void Table(const std::string& name, const std::string& header,
             const std::vector<std::string>& rows) {
    std::vector<std::string> lines{"test", std::to_string(rows.size()), header + ","};
    for (const std::string& row : rows) lines.push_back(row + ",");
    content_.WriteTable("Cfg/" + name, lines);
  }
  void LoadTables() { LoadFileUtil::Offline_LoadFiles(); }
  void AdvanceSeconds(double seconds) { clock_->Advance(seconds); }
  // Runs frames of the game loop, which the routines of plain classes advance on.
  void Frames(int count = 1, float seconds = 1.0f / 30) {
    for (int i = 0; i < count; ++i) Loop::Frame(seconds);
  }

  // The message as a server's bytes decode to.
  template <class M>
  static M Decoded(const M& message) {
    return M::ParseFrom(wire::ByteView(message.ToByteArray()));
  }

  ScratchDir content_;
  LogCapture log_;
  FakeTimeSource* clock_ = nullptr;
};

}  // namespace brisvane::testing
