// The campaign's economy on the real tables: a player who wins every stage with two stars can buy
// each rifle by the time it is meant for, each rifle is a clear step up from the one before, and
// the rifle meant for a stage reaches its target while the one before it drifts three rings at
// most.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/convert.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/bullet/bullet_properties.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/model/player_data.h"
#include "game/single/single_classes.h"
#include "game/single/uui_reward.h"

namespace brisvane {
namespace {

struct Rifle {
  int32_t gun = 0, price = 0, minLevel = 0;
  float range = 0, power = 0, accuracy = 0;  // at level 0
};

class Economy : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterSingleClasses();
    Store::DeleteAll();
    Paths::SetContentRoot(testing::ContentFolder());
    LoadFileUtil::Offline_LoadFiles();
    ReadRifles();
  }

  // The arsenal's list in the order the rifles are meant to come, with their level-0 figures.
  void ReadRifles() {
    std::ifstream file(Paths::Content("Arsenal/Loadouts.csv"));
    ASSERT_TRUE(file);
    std::string line;
    bool header = true;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] == '#' || std::exchange(header, false)) continue;
      std::vector<int32_t> cells;
      std::stringstream words(line);
      for (std::string cell; std::getline(words, cell, ',');) cells.push_back(ParseInt(cell));
      ASSERT_EQ(cells.size(), 8u) << line;
      CfgRow<GunCfgItem> gun = (*Tables().GunCfg())[cells[0]];
      ASSERT_TRUE(gun && !gun->OffsetStartList.empty()) << cells[0];
      rifles.push_back({cells[0], cells[6], cells[7], gun->OffsetStartList[0], gun->PowerList[0],
                        gun->OffsetDegreeList[0]});
    }
    ASSERT_GE(rifles.size(), 2u);
    for (size_t i = 1; i < rifles.size(); ++i)
      ASSERT_LT(rifles[i - 1].minLevel, rifles[i].minLevel) << "rifles in the order they come";
  }

  // The last rifle whose first stage has been reached.
  size_t Meant(int32_t stage) const {
    size_t meant = 0;
    for (size_t i = 0; i < rifles.size(); ++i) {
      if (rifles[i].minLevel <= stage) meant = i;
    }
    return meant;
  }

  ConfigFileDataMgr& Tables() { return GameData::Instance().ConfigFileMgr(); }
  int64_t Coins() { return GameData::Instance().PlayerData().BaseItem().m_Coin; }

  std::vector<Rifle> rifles;
};

TEST_F(Economy, ATwoStarCampaignBuysEachRifleWithinThreeStagesOfItsFirst) {
  const StageCfg& stages = *Tables().StageCfg();
  for (uint64_t seed : {1u, 7u, 2026u}) {
    Random::Game().Seed(seed);
    Store::DeleteAll();
    GameData::Instance().PlayerData().BaseItem().m_Coin = UserItem::UserBaseItem().m_Coin;
    size_t next = 1;  // the first rifle is owned from the start
    std::vector<int32_t> bought(rifles.size(), 1);
    for (const auto& [id, stage] : stages.Dict()) {
      // Before each stage the player buys what the coins allow, in the rifles' order.
      while (next < rifles.size() && Coins() >= rifles[next].price) {
        GameData::Instance().PlayerData().Offline_SetCash(-rifles[next].price);
        bought[next++] = id;
      }
      // Two stars: the silver score, five rounds, a minute.
      UUIReward* reward = NewNode("Reward " + std::to_string(id))->AddComponent<UUIReward>();
      reward->CalculateReward(5, stage->m_Bronze, stage->m_Silver, stage->m_Golden, stage->m_Silver,
                              55);
      EXPECT_GT(reward->CashReward, 0) << id;
    }
    for (size_t i = 1; i < rifles.size(); ++i) {
      ASSERT_LT(i, next) << "seed " << seed << ": rifle " << rifles[i].gun << " never bought";
      EXPECT_LE(bought[i], rifles[i].minLevel + 3) << "seed " << seed << ", " << rifles[i].gun;
      EXPECT_GE(bought[i], rifles[i].minLevel - 3)
          << "seed " << seed << ", " << rifles[i].gun << " comes far before it is meant";
    }
  }
}

TEST_F(Economy, EachRifleIsAClearStepUp) {
  // A step a player feels: at least a twentieth more range, power and accuracy, for no less money.
  for (size_t i = 1; i < rifles.size(); ++i) {
    const Rifle &before = rifles[i - 1], &after = rifles[i];
    EXPECT_GE(after.range, before.range * 1.05f) << after.gun;
    EXPECT_GE(after.power, before.power * 1.05f) << after.gun;
    EXPECT_GE(after.accuracy, before.accuracy * 1.05f) << after.gun;
    EXPECT_GE(after.price, before.price) << after.gun;
  }
}

TEST_F(Economy, TheMeantRifleReachesEveryTargetAndTheOneBeforeDriftsLittle) {
  bool someStageForgivesTheRifleBefore = false;
  for (const auto& [id, stage] : Tables().StageCfg()->Dict()) {
    // From the shooter's place straight at the carrier, which stands its distance plus the
    // compensation down the lane.
    const float z = static_cast<float>(stage->m_InitDis) + TargetsMgr::DIS_COMPENSATION;
    const glm::vec3 dir = BulletProperties::Normalized({stage->m_Offset, 0, z});
    auto drift = [&](const Rifle& rifle) {
      return BulletProperties::GetOffRing(glm::vec3(0), dir, 0, {1, 0, 0}, 0, z, rifle.range,
                                          rifle.accuracy);
    };
    const size_t meant = Meant(id);
    // The farthest stages pass the rifle's range a little, by a drift the rings hardly show.
    EXPECT_LE(drift(rifles[meant]), 1.0f / 3) << "stage " << id << " is out of its rifle's range";
    if (meant == 0) continue;
    const float before = drift(rifles[meant - 1]);
    EXPECT_LE(before, 3) << "stage " << id << " with rifle " << rifles[meant - 1].gun;
    someStageForgivesTheRifleBefore |= before == 0;
  }
  EXPECT_TRUE(someStageForgivesTheRifleBefore);
}

}  // namespace
}  // namespace brisvane
