/*
 * Covers the tuning values in Var and the switches in GameSetting. The field of view is checked as
 * a curve over distance, and the switches by comparing what is stored with what is read back.
 */
#include "game/frame/base/var.h"

#include <gtest/gtest.h>

#include "engine/core/store.h"
#include "game/frame/records/game_setting.h"

namespace brisvane {
namespace {

TEST(Var, StandardFovFollowsTheDistanceBands) {
  struct Case {
    float distance;
    float fov;
  };
  // The value is flat from 110 up and from 4.5 down, and linear between the band edges: 76 lies
  // midway between 42 and 110, so it gives (0.3 + 0.2) / 2 = 0.25.
  const Case cases[] = {{500, 0.2f},  {110.5f, 0.2f}, {110, 0.2f},  {42, 0.3f},   {26, 0.45f},
                        {10, 1.3f},   {6, 2.4f},      {4.5f, 3.2f}, {-10, 3.2f},  {76, 0.25f},
                        {34, 0.375f}, {18, 0.875f},   {8, 1.85f},   {5.25f, 2.8f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Var::GetStandardFovByDis(c.distance), c.fov) << c.distance;
}

TEST(Var, FovFactorIsClamped) {
  EXPECT_EQ(Var::GetFovFactor(0.2f), 1.0f);
  EXPECT_EQ(Var::GetFovFactor(-4), 1.0f);
  EXPECT_EQ(Var::GetFovFactor(3.25f), 0.0f);
  // The scale runs from 3.2 down to 0.2, so (3.2 - 1.7) / 3 = 0.5.
  EXPECT_NEAR(Var::GetFovFactor(1.7f), 0.5f, 1e-6);
}

TEST(Var, SceneDistancesAndControlData) {
  // Kinds 0 and 8 lie outside the known range and give 0.
  const int expected[] = {0, 120, 100, 120, 60, 75, 109, 120, 0};
  for (int kind = 0; kind <= 8; ++kind)
    EXPECT_EQ(Var::GetSceneMaxVerticalDis(kind), expected[kind]);
  Var::UpdateCtrlData(0.8f, 12, 3);
  EXPECT_EQ(Var::FOV_SCALE_SPEED_FACTOR, 0.8f);
  EXPECT_EQ(Var::EXPAND_SIGHT_FOV_BUFF, 12);
  EXPECT_EQ(Var::SLIDE_SCREEN_SPEED_FACTOR, 3);
}

TEST(GameSetting, SwitchesStayFixedWhateverTheStoreHolds) {
  GameSetting::SetSTAGE_STATE(GameSetting::StageState::FullUnlock);
  GameSetting::SetTUTORIALSTATE(GameSetting::TutorialState::Normal);
  GameSetting::SetRESOURCESSTATE(GameSetting::ResourcesState::Server);
  // The setters do write to the store, yet the getters below return their fixed values.
  EXPECT_EQ(Store::GetInt("STAGE_STATE"), 1);
  EXPECT_EQ(Store::GetInt("TUTORIALSTATE"), 1);
  EXPECT_EQ(Store::GetInt("RESOURCESSTATE"), 1);
  EXPECT_EQ(GameSetting::STAGE_STATE(), GameSetting::StageState::Normal);
  EXPECT_EQ(GameSetting::TUTORIALSTATE(), GameSetting::TutorialState::Close);
  EXPECT_EQ(GameSetting::RESOURCESSTATE(), GameSetting::ResourcesState::Local);
  EXPECT_EQ(GameSetting::ARENA_STATE(), GameSetting::ArenaState::Normal);
}

}  // namespace
}  // namespace brisvane
