// The role rules and their seen records.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/store.h"
#include "game/model/managers/role_mgr.h"
#include "game/model/model_fixture.h"

namespace brisvane::testing {
namespace {

using Mgr::RoleMgr;

class RoleTest : public ModelTest {
 protected:
  void SetUp() override {
    Table("RoleCfg.csv", "m_Id,m_Sex", {"10001,1", "10002,0", "10003,1"});
    Table("RoleSkinCfg.csv", "m_Id,m_Sex", {"20001,0", "20002,1"});
    LoadTables();
  }
};

TEST_F(RoleTest, AvatarsMapToRolesAndOthersDrawOne) {
  RoleMgr& roles = RoleMgr::Instance();
  // Avatars 2, 4 and 5 each have a fixed role, so a single call is enough to check them.
  EXPECT_EQ(roles.GetRoleIdOfAvatar(2), 10001);
  EXPECT_EQ(roles.GetRoleIdOfAvatar(4), 10002);
  EXPECT_EQ(roles.GetRoleIdOfAvatar(5), 10003);
  // Avatar 3 has no fixed role. Sixty draws make it practically certain that each of the three
  // roles turns up, so the set can be compared exactly.
  std::set<int32_t> drawn;
  for (int i = 0; i < 60; ++i) drawn.insert(roles.GetRoleIdOfAvatar(3));
  EXPECT_EQ(drawn, (std::set<int32_t>{10001, 10002, 10003}));

  std::set<int32_t> male;
  // Every drawn role has sex 1, so 10002 must never appear, and 20002 is the only skin that fits.
  for (int i = 0; i < 40; ++i) {
    int32_t role = 0, skin = 0;
    roles.CreateRoleId_RoleSkinId(role, skin);
    male.insert(role);
    EXPECT_EQ(skin, 20002);
  }
  EXPECT_EQ(male, (std::set<int32_t>{10001, 10003}));
}

TEST_F(RoleTest, BadgesShowUntilTheRoleScreenRecordsTheTables) {
  RoleMgr& roles = RoleMgr::Instance();
  EXPECT_TRUE(roles.IsNewRole());
  EXPECT_TRUE(roles.IsNewRoleSkin());
  roles.SetRecordRoleInfo();
  // Each id is followed by "#", the last one included.
  EXPECT_EQ(Store::GetText("Prefs_RoleIds_Name"), "10001#10002#10003#");
  EXPECT_FALSE(roles.IsNewRole());
  EXPECT_FALSE(roles.IsNewRoleSkin());
}

TEST_F(RoleTest, ASeenRecordIsReadLeniently) {
  // No last "#", an empty part and a part that is no number; 20002 is missing.
  Store::SetText("Prefs_RoleIds_Name", "10001##10002#x#10003");
  // Only skin 20001 is recorded as seen, so the unseen 20002 raises the skin badge. The role
  // record names all three roles once its bad parts are skipped.
  Store::SetText("Prefs_RoleSkinIds_Name", "20001#");
  EXPECT_FALSE(RoleMgr::Instance().IsNewRole());
  EXPECT_TRUE(RoleMgr::Instance().IsNewRoleSkin());
}

}  // namespace
}  // namespace brisvane::testing
