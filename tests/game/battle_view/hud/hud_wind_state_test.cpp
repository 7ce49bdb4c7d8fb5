/*
 * Checks the wind widget: the angle of its arrow, its hide-and-return animation, and the drop in
 * the shown wind caused by the equipped bullet. SetWindState starts a refresh, and the tests then
 * step time to look at each stage of it. The bullet's anti-wind comes from a table written and
 * loaded in SetUp, and the bullet is read from the player's equipped data, so it is equipped
 * before the wind is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/battle_view/battle_view_classes.h"
#include "game/battle_view/hud/wind_state.h"
#include "game/model/records/user_items.h"
#include "game/single/single_fixture.h"

namespace brisvane {
namespace {

using Mode = WindState::RefreshTweenMode;

// The rotation as a turn of the plane, so that -45 and 315 compare equal.
float Turn(float degrees) {
  // fmod keeps the sign of its first argument, so -45 stays -45 here and the next line turns it
  // into 315.
  float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

TEST(WindArrowTest, TheArrowPointsWhereTheWindBlowsAndOppositeWindsDiffer) {
  struct Case {
    glm::vec2 dir;
    float degrees;
  };
  // Makes the diagonal directions unit vectors, since 0.5 + 0.5 = 1.
  const float d = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {{1, 0}, 0},    {{-1, 0}, 180}, {{0, 1}, 90}, {{0, -1}, 270},
      {{-d, d}, 135}, {{d, -d}, 315}, {{d, d}, 45}, {{-d, -d}, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.dir.x, c.dir.y}));
    EXPECT_NEAR(Turn(WindState::ArrowAngle(2, c.dir)), c.degrees, 1e-3f);
    const float opposite = Turn(WindState::ArrowAngle(2, -c.dir));
    EXPECT_NEAR(Turn(opposite - WindState::ArrowAngle(2, c.dir)), 180, 1e-3f);
  }
  // Direction (-1, 0) would give 180 in a real wind; at strength 0.005 the result is 0.
  EXPECT_EQ(WindState::ArrowAngle(0.005f, {-1, 0}), 0) << "calm wind leaves the arrow alone";
}

// The wind widget on a stage, with bullets of anti-wind 80, 50 and 0.
class HudWindStateTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    RegisterBattleViewClasses();
    // The table has to be written before the load below, which brings the bullets in for Equip to
    // refer to by id.
    content_.WriteTable("Cfg/BulletCfg.csv",
                        {"bullets", "3", "m_Id,m_Antiwind,", "5010,80,", "5011,50,", "5012,0,"});
    LoadFileUtil::Offline_LoadFiles();
    Equip(5010);
    Node* node = NewNode("Wind");
    arrow = NewNode("Arrow", node);
    value = NewNode("Value", node)->AddComponent<UILabel>();
    antiWindObj = NewNode("AntiWind", node);
    antiWind = NewNode("AntiWindText", antiWindObj)->AddComponent<UILabel>();
    node->SetActive(false);
    wind = node->AddComponent<WindState>();
    wind->IconArrowDirection = arrow;
    wind->TextWindValue = value;
    wind->ObjBulletAntiwind = antiWindObj;
    wind->TextAntiWind = antiWind;
  }
  void Equip(int32_t bullet) {
    UserItem::UserWeaponItem loadout;
    loadout.m_Bullet.m_Id = bullet;
    GameData::Instance().GameStateManager().SetPlayerEquippedData(loadout);
  }
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
  float Scale() { return wind->GetNode().LocalScale().x; }

  WindState* wind = nullptr;
  Node *arrow = nullptr, *antiWindObj = nullptr;
  UILabel *value = nullptr, *antiWind = nullptr;
};

TEST_F(HudWindStateTest, TheWidgetComesBackAfterEveryRefresh) {
  for (Mode mode : {Mode::ForceRefresh, Mode::NoRefresh, Mode::NormalRefresh}) {
    SCOPED_TRACE(static_cast<int>(mode));
    for (float windValue : {1.0f, 2.0f}) {  // hidden the first time, shown the second
      // The two winds of a mode differ by 1, far above the hundredth that a normal refresh
      // ignores, so the second call runs a full refresh in that mode too. The scale drops to 0 at
      // once and is back at 1 within 0.6 s.
      wind->SetWindState(windValue + static_cast<float>(mode), {1, 0}, mode);
      EXPECT_TRUE(wind->GetNode().ActiveSelf());
      EXPECT_EQ(Scale(), 0);
      Wait(0.6f);
      EXPECT_FLOAT_EQ(Scale(), 1) << "wind " << windValue;
    }
    wind->GetNode().SetActive(false);
  }
}

TEST_F(HudWindStateTest, TheValueDropsByTheBulletsAntiWindAfterItIsShown) {
  struct Case {
    int32_t bullet;
    float wind;
    // The wind as first shown, the bullet's reduction, and the wind after the reduction, all as
    // label texts.
    std::string raw, antiWind, last;
    bool antiWindShown;
  };
  // The table's anti-wind counts in hundredths: 80 takes off 0.8 and 50 takes off 0.5. So 3.0
  // becomes 2.5, while 0.5 - 0.8 stops at 0.0 instead of going negative. A wind of -1.5 is shown
  // without its sign, and a bullet with no anti-wind leaves it at 1.5 and keeps the reduction
  // hidden.
  const std::vector<Case> cases = {
      {5010, 0.5f, "0.5", "-0.8", "0.0", true},
      {5011, 3.0f, "3.0", "-0.5", "2.5", true},
      {5012, -1.5f, "1.5", "-0.0", "1.5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bullet);
    Equip(c.bullet);
    wind->GetNode().SetActive(true);
    wind->SetWindState(c.wind, {0, 1}, Mode::ForceRefresh);
    EXPECT_EQ(value->Text(), c.raw) << "the raw wind first";
    // The reduction's text is already written while its node is still hidden.
    EXPECT_EQ(antiWind->Text(), c.antiWind);
    EXPECT_FALSE(antiWindObj->ActiveSelf());
    Wait(0.8f);
    EXPECT_FALSE(antiWindObj->ActiveSelf());
    // The reduction appears between 0.8 s and 0.95 s after the refresh, and by 1.25 s the value
    // has dropped.
    Wait(0.15f);
    EXPECT_EQ(antiWindObj->ActiveSelf(), c.antiWindShown);
    Wait(0.3f);
    EXPECT_EQ(value->Text(), c.last);
    wind->GetNode().SetActive(false);
  }
}

TEST_F(HudWindStateTest, ANormalRefreshWithinAHundredthOnlyTurnsTheArrow) {
  wind->GetNode().SetActive(true);
  wind->SetWindState(2.0f, {1, 0}, Mode::ForceRefresh);
  // Lets the whole refresh finish, including the drop: with bullet 5010 from SetUp the text
  // settles at 2.0 - 0.8 = 1.2. Reading it earlier could catch the raw wind.
  Wait(2);
  const std::string shown = value->Text();
  wind->SetWindState(2.005f, {-1, 0}, Mode::NormalRefresh);
  // Read without stepping a frame: a full refresh would have set the scale to 0 at once.
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(value->Text(), shown);
  EXPECT_NEAR(Turn(arrow->LocalEulerAngles().z), 180, 1e-3f);
}

}  // namespace
}  // namespace brisvane
