/*
 * Runs a table of type and id pairs through the currency, box and show predicates, then pins the
 * weapon limit, the currency sprite names, one enumerator's name and one enumerator's number.
 */
#include <gtest/gtest.h>

#include "game/model/item.h"

namespace brisvane {
namespace {

TEST(Item, KindPredicates) {
  struct Case {
    int32_t type, id;
    bool currency, box, show;
  };
  // For type 0 the id decides: 0, 1 and 3 are currencies and shown, 2 is neither. Other rows sit
  // beside a limit: type 6 is shown and 7 is not, 103 is a box and 104 is not.
  const Case cases[] = {
      {0, 0, true, false, true},     {0, 1, true, false, true},      {0, 2, false, false, false},
      {0, 3, true, false, true},     {1, 1000, false, false, true},  {6, 5010, false, false, true},
      {7, 1, false, false, false},   {8, 7000, false, false, false}, {99, -1, false, false, false},
      {100, -1, false, true, true},  {103, -1, false, true, true},   {104, -1, false, false, false},
      {140, 0, false, false, false}, {153, 1, false, false, false},  {204, 1, false, false, false},
      {300, 1, false, false, false}, {-1, -1, false, false, false},
  };
  for (const Case& c : cases) {
    // All rows share these lines, so the printed type and id tell which one failed.
    EXPECT_EQ(Item::IsItemCurrency(c.type, c.id), c.currency) << c.type << "#" << c.id;
    EXPECT_EQ(Item::IsItemBox(c.type, c.id), c.box) << c.type;
    EXPECT_EQ(Item::IsItemShow(c.type, c.id), c.show) << c.type << "#" << c.id;
  }
  EXPECT_TRUE(Item::IsItemWeapon(6, 0));
  EXPECT_FALSE(Item::IsItemWeapon(7, 0));
  EXPECT_EQ(Item::GetCurrencySpriteName(0), "Icon_HBjinBi");
  EXPECT_EQ(Item::GetCurrencySpriteName(1), "Icon_HBchaoPiao");
  EXPECT_EQ(Item::GetCurrencySpriteName(2), "");
  EXPECT_EQ(EnumName(Item::ItemType::Single_extra_fire_cnt), "Single_extra_fire_cnt");
  EXPECT_EQ(static_cast<int32_t>(Item::TrigPkgType::AddCoin), 4);
}

}  // namespace
}  // namespace brisvane
