#pragma once
// The game's own menu scene, on a fake clock at a fixed wall time, with the objects that the
// first scene keeps for it: the level progress, the reward holder and the adverts stand-in.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/front/arsenal/uui_arsenal_setup.h"
#include "game/front/arsenal/uui_preview_selected.h"
#include "game/game_classes.h"
#include "game/model/player_data.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/services/sound_fixture.h"
#include "game/single/game_manager.h"
#include "game/single/video_reward_handler.h"

namespace brisvane::testing {

class FrontTest : public SceneTest {
 protected:
  // 2025-01-01 00:00 in ticks of 100 ns from the year 1.
  static constexpr int64_t kStartTicks = (int64_t{719162} * 86400 + 1735689600) * 10'000'000;

  void SetUp() override {
    SceneTest::SetUp();
    Time::SetSource(std::make_unique<FakeTimeSource>(kStartTicks));
    Classes::RegisterEngine();
    RegisterGameClasses();
    Store::DeleteAll();
    Paths::SetContentRoot(ContentFolder());
    // The menu's music and clicks are made by the build.
    Paths::AddContentFallback(GeneratedFolder());
    Loop::SetDrawing(false);
    LoadFileUtil::Offline_LoadFiles();
    NewNode("GameManager")->AddComponent<GameManager>();
    handler = NewNode("VideoRewardHandler")->AddComponent<VideoRewardHandler>();
    ads = NewNode("IronSourceAdsManager")->AddComponent<IronSourceAdsManager>();
    Frames(1);
  }

  // Loads the menu and waits until the arsenal has set up its cards behind its cover.
  void OpenMenu() {
    Scenes::Load("MainUI");
    Frames(5 * 30);
  }
  // Moves the wall clock and real time on; game time moves only with frames.
  void Advance(double seconds) { static_cast<FakeTimeSource&>(Time::Source()).Advance(seconds); }

  std::vector<UUIArsenalSetup*> GunCards() {
    std::vector<UUIArsenalSetup*> cards;
    for (const Ref<UUIArsenalSetup>& item : Scenes::FindObjectsOfType<UUIArsenalSetup>(true))
      if (item->Type == UUIArsenalSetup::CategoryType::Gun) cards.push_back(item.Get());
    return cards;
  }
  UUIArsenalSetup* Card(std::string_view name) {
    for (UUIArsenalSetup* card : GunCards())
      if (card->GetNode().Name() == name) return card;
    ADD_FAILURE() << "no card " << name;
    return nullptr;
  }
  // Sets both balances.
  void SetBalances(int64_t coins, int64_t gems) {
    PlayerData& player = GameData::Instance().PlayerData();
    player.Offline_SetCash(static_cast<int32_t>(coins - player.coin()));
    player.Offline_SetCoin(static_cast<int32_t>(gems - player.gem()));
  }
  int64_t Coins() { return GameData::Instance().PlayerData().coin(); }
  int64_t Gems() { return GameData::Instance().PlayerData().gem(); }

  VideoRewardHandler* handler = nullptr;
  IronSourceAdsManager* ads = nullptr;
};

// The rows of content/Arsenal/Loadouts.csv: the gun, its five parts, its price and first stage.
inline std::vector<std::vector<int>> ReadLoadouts() {
  std::ifstream file(ContentFolder() / "Arsenal/Loadouts.csv");
  std::vector<std::vector<int>> rows;
  bool header = true;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#' || std::exchange(header, false)) continue;
    std::vector<int> cells;
    std::stringstream words(line);
    for (std::string cell; std::getline(words, cell, ',');) cells.push_back(std::stoi(cell));
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace brisvane::testing
