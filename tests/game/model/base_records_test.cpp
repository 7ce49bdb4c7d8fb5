// The base and loadout records: what a server's base data change, the loadout's copy rules,
// computer opponents' names and the saved form.
#include <gmock/gmock.h>

#include "game/frame/records/record_json.h"
#include "game/model/model_fixture.h"
#include "game/model/records/user_base_item.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using UserItem::UserBaseItem;
using UserItem::UserWeaponItem;
using UserItem::WeaponItem;

// The message carries an id, a level and a number but no fourth value, so the trailing 1 in the
// items expected after an update is supplied by the record that reads it.
wire::CCWeaponItem Weapon(int32_t id, int32_t lv, int32_t num) {
  return wire::CCWeaponItem::CreateBuilder().SetId(id).SetLv(lv).SetNum(num).Build();
}

class BaseRecordTest : public ModelTest {};

TEST_F(BaseRecordTest, BaseDataChangesOnlyTheFieldsItCarries) {
  UserBaseItem base;
  // A gun unlike the starting one, so that the last check of this step shows a message without a
  // loadout leaving the held loadout alone.
  base.m_EquippedWeaponItem.m_Gun = WeaponItem(1003, 2, 5, 1);
  base.UpdateData(Decoded(wire::CCBaseData::CreateBuilder().SetCoin(77).Build()));
  EXPECT_EQ(base.m_Coin, 77);
  EXPECT_EQ(base.m_Gem, 10);
  EXPECT_EQ(base.m_Name, "Offline_001");
  EXPECT_EQ(base.m_SocialId, "nil");
  EXPECT_EQ(base.m_EquippedWeaponItem.m_Gun, WeaponItem(1003, 2, 5, 1));

  // The role slot follows the avatar held when the loadout arrives: avatar 4 maps to role 10002.
  auto loadout = wire::CCEquippedWeapon::CreateBuilder().SetGun(Weapon(1001, 1, 3)).Build();
  // Avatar and loadout travel in one message, so the avatar has to be applied before the loadout
  // is read; in the other order the role would follow the avatar held earlier.
  base.UpdateData(
      Decoded(wire::CCBaseData::CreateBuilder().SetAvatarId(4).SetEquippedWeapon(loadout).Build()));
  EXPECT_EQ(base.m_EquippedWeaponItem.m_Role.m_Id, 10002);
  EXPECT_EQ(base.m_EquippedWeaponItem.m_Gun, WeaponItem(1001, 1, 3, 1));
  base.m_AvatarId = 5;
  // The same loadout gives role 10003 this time, because the avatar is now 5.
  base.UpdateData(Decoded(wire::CCBaseData::CreateBuilder().SetEquippedWeapon(loadout).Build()));
  EXPECT_EQ(base.m_EquippedWeaponItem.m_Role.m_Id, 10003);
}

TEST_F(BaseRecordTest, BaseDataWithoutALoadoutMakesTheStartingOneAndLaterLoadoutsApply) {
  UserBaseItem made(Decoded(wire::CCBaseData::CreateBuilder().SetId("p1").SetAvatarId(2).Build()));
  EXPECT_EQ(made.m_SocialId, "") << "a record made from base data starts without a social id";
  // The starting gun ends in 0, while a slot read from a message ends in 1, so the two can be told
  // apart.
  EXPECT_EQ(made.m_EquippedWeaponItem.m_Gun, WeaponItem(1000, 0, 0, 0));
  EXPECT_EQ(made.m_EquippedWeaponItem.m_Role.m_Id, 10001);

  auto loadout = wire::CCEquippedWeapon::CreateBuilder().SetSight(Weapon(4030, 2, 1)).Build();
  // Loadout and role id arrive together, so handling the loadout must neither end the update early
  // nor log an error.
  made.UpdateData(Decoded(
      wire::CCBaseData::CreateBuilder().SetEquippedWeapon(loadout).SetRoleId(10005).Build()));
  EXPECT_EQ(made.m_EquippedWeaponItem.m_Sight, WeaponItem(4030, 2, 1, 1));
  EXPECT_EQ(made.m_RoleId, 10005) << "the fields after the loadout are applied too";
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(BaseRecordTest, LoadoutRulesForTheSecondSightRoleAndArmour) {
  UserWeaponItem loadout;
  // The message below carries neither role nor armour. Both are preset to see that they are kept,
  // unlike the absent muzzle, which is overwritten.
  loadout.m_Role = WeaponItem(10003, 1, 1, 1);
  loadout.m_Armor = WeaponItem(50002, 0, 0, 1);
  auto message = Decoded(wire::CCEquippedWeapon::CreateBuilder()
                             .SetGun(Weapon(1002, 1, 0))
                             .SetSight(Weapon(4010, 3, 2))
                             .Build());
  loadout.UpdateData(message);
  // An update copies the sight into the second sight, here 4010, level 3, number 2.
  EXPECT_EQ(loadout.m_Part, loadout.m_Sight);
  EXPECT_EQ(loadout.m_Role, WeaponItem(10003, 1, 1, 1));
  EXPECT_EQ(loadout.m_Armor, WeaponItem(50002, 0, 0, 1));
  EXPECT_EQ(loadout.m_Muzzle, WeaponItem(0, 0, 0, 1)) << "an absent slot reads as empty and owned";

  // Building from the same message differs from updating with it: the second sight stays at the
  // starting 4000 and does not follow the sight.
  UserWeaponItem made(message);
  EXPECT_EQ(made.m_Muzzle, WeaponItem(0, 0, 0, 1));
  EXPECT_EQ(made.m_Part, WeaponItem(4000, 0, 0, 0)) << "the second sight starts over";

  UserWeaponItem copy = loadout.Copy();
  EXPECT_EQ(copy.m_Sight, loadout.m_Sight);
  EXPECT_EQ(copy.m_Armor, loadout.m_Armor);
  // A copy is partial: sight and armour are carried over, while role and second sight return to
  // their starting values. Code that needs those two must set them after copying.
  EXPECT_EQ(copy.m_Role, WeaponItem(10001, 0, 0, 0));
  EXPECT_EQ(copy.m_Part, WeaponItem(4000, 0, 0, 0));
}

TEST_F(BaseRecordTest, ComputerOpponentsKeepOneShownName) {
  Table("RobotNameCfg.csv", "m_Id,m_Name", {"1,Hawk"});
  LoadTables();
  UserBaseItem player;
  player.m_Id = "p7";
  player.m_Name = "Real";
  std::string usingName, usingRobot;
  // A player's own name is returned and the passed strings stay as they were.
  EXPECT_EQ(player.GetRealName(usingName, usingRobot), "Real");
  EXPECT_EQ(usingName, "");

  UserBaseItem robot;
  robot.m_Id = "-1";
  robot.m_Name = "bot_a";
  // The two strings are the caller's memory between calls: the first takes the robot's recorded
  // name, the second the name shown for it.
  std::string shown = robot.GetRealName(usingName, usingRobot);
  EXPECT_EQ(usingName, "bot_a");
  EXPECT_EQ(usingRobot, shown);
  // The pick is either the table's one name or "guest" followed by seven characters, 12 in all.
  EXPECT_TRUE(shown == "Hawk" || (shown.starts_with("guest") && shown.size() == 12)) << shown;
  // While the first string still matches the robot's name, the shown name is reused and no new one
  // is picked.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(robot.GetRealName(usingName, usingRobot), shown);

  // With one robot name, that name is taken even when it is the one shown last.
  UserBaseItem other;
  // The id stays at its default, the empty string, which leads to a substitute name just as "-1"
  // does.
  other.m_Name = "bot_b";
  usingRobot = "Hawk";
  bool sawHawk = false;
  for (int i = 0; i < 40 && !sawHawk; ++i) {
    // Clearing the remembered name forces a new pick in each round. A pick may also give a guest
    // name, so one call would prove nothing; up to 40 are tried.
    usingName.clear();
    sawHawk = other.GetRealName(usingName, usingRobot) == "Hawk";
    usingRobot = "Hawk";
  }
  EXPECT_TRUE(sawHawk);
}

TEST_F(BaseRecordTest, TheSavedFormListsTheMembersInOrderAndReadsBack) {
  UserBaseItem base;
  base.m_Name = "Ann";
  base.m_EquippedWeaponItem.m_Gun = WeaponItem(1002, 1, 4, 1);
  std::string text = record_json::Write(base);
  EXPECT_THAT(text, ::testing::StartsWith(R"({"m_Id":"","m_Name":"Ann","m_Coin":500,"m_Gem":10,)"));
  EXPECT_THAT(text,
              ::testing::HasSubstr(
                  R"("m_EquippedWeaponItem":{"m_InitialGunId":1000,"m_InitialBulletId":5010,)"));
  // Pinning the end as well as the start means that a member added last or moved changes the saved
  // form and fails here.
  EXPECT_THAT(text, ::testing::EndsWith(R"("m_BillTime":0,"m_InitClientVersion":"nil"})"));
  UserBaseItem read;
  record_json::Read(text, read);
  EXPECT_EQ(read.m_Name, "Ann");
  EXPECT_EQ(read.m_EquippedWeaponItem.m_Gun, WeaponItem(1002, 1, 4, 1));
  // Writing the read record again and comparing whole texts covers the members that have no check
  // of their own.
  EXPECT_EQ(record_json::Write(read), text);
}

}  // namespace
}  // namespace brisvane::testing
