// The saved look states of the arsenal's cards.
#include <gmock/gmock.h>

#include "engine/core/store.h"
#include "game/model/managers/arsenal_data.h"

namespace brisvane::testing {
namespace {

using Mgr::ArsenalData;

// Follows one record of look states from empty to full. Each id takes one slot on its first write
// and reuses it afterwards, a free slot has id -1, and every successful write also saves the
// record, so loading it needs no separate save call.
TEST(ArsenalDataTest, LookStatesFillFreeSlotsAndSaveUntilFull) {
  ArsenalData data;
  EXPECT_TRUE(data.GetWeapon_LookState(1000)) << "the starting gun is never new";
  EXPECT_FALSE(data.GetWeapon_LookState(1001));
  data.SetWeapon_LookState(1001, 1);
  data.SetWeapon_LookState(1001, 0);
  EXPECT_FALSE(data.GetWeapon_LookState(1001));
  EXPECT_EQ(data.list_WeaponItem_LookState[1].m_Id, -1) << "an id already held takes no new slot";
  data.SetWeapon_LookState(1001, 1);

  auto saved = RWData::Load<ArsenalData>("ArsenalData");
  EXPECT_TRUE(saved->GetWeapon_LookState(1001));
  EXPECT_EQ(saved->list_WeaponItem_LookState.size(), 200u);

  // Ids 2000 to 2198 are 199 entries; with 1001 they fill all 200 slots, so 3000 finds none free.
  for (int32_t id = 2000; id < 2199; ++id) data.SetWeapon_LookState(id, 1);
  std::string full = Store::GetText("ArsenalData");
  data.SetWeapon_LookState(3000, 1);
  EXPECT_FALSE(data.GetWeapon_LookState(3000));
  EXPECT_EQ(Store::GetText("ArsenalData"), full) << "a full record writes nothing";
  EXPECT_THAT(
      full,
      ::testing::StartsWith(
          R"({"prefsKey":"ArsenalData","list_WeaponItem_LookState":[{"m_Id":1001,"m_LookState":1},)"));
}

}  // namespace
}  // namespace brisvane::testing
