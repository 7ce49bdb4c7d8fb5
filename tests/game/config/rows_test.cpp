/*
 * Feeds small tables through the real loader and checks how each row class reads its compound
 * cells, defaults and lookups. LoadRows writes a table to a scratch directory and hands it to
 * ConfigFileDataMgr::LoadFile, so parsing runs as it does for a table on disk. Bad cells have two
 * outcomes that the tests keep apart: some columns log and keep what was read so far, others fail
 * the whole table and leave its Dict empty. LogCapture is set up before the load wherever messages
 * are checked.
 */
#include <gtest/gtest.h>

#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;

// Loads one table of the given class from a header and rows.
template <class T>
std::unique_ptr<T> LoadRows(const std::string& header, const std::vector<std::string>& rows) {
  ScratchDir dir;
  // The count is taken from the rows, and every line gets a trailing comma, so callers pass
  // neither.
  std::vector<std::string> lines{"test", std::to_string(rows.size()), header + ","};
  for (const std::string& row : rows) lines.push_back(row + ",");
  dir.WriteTable("T.csv", lines);
  ConfigFileInfo info;
  info.Name = "T.csv";
  info.Folder = dir.Path().string();
  return ConfigFileDataMgr::LoadFile<T>(info);
}

TEST(WeaponRows, UpgradeCostsClampToTheLevelsGiven) {
  LogCapture log;
  // Three underscores part the levels, two part money from card, and # parts type, id and number.
  // Level index 1 thus costs 200 money and level index 0 costs 2 cards.
  auto guns = LoadRows<GunCfg>(
      "m_Id,m_LvToplimit,m_UpgradeCosts",
      {"1,10,0#0#100__1#1#2___0#0#200__1#1#4___0#0#300__1#1#6", "2,5,", "3,1,0#0#50__1#3#1"});
  const GunCfgItem& gun = *(*guns)[1];
  EXPECT_EQ(gun.UpgradeCostsMoney(1)->m_Num, 200);
  EXPECT_EQ(gun.UpgradeCostsCard(0)->m_Num, 2);
  EXPECT_TRUE(log.All().empty());
  EXPECT_EQ(gun.UpgradeCostsMoney(7)->m_Num, 300);  // index 7 is past the three levels
  EXPECT_TRUE(log.Has("Gun Id 1UpgradeCostsMoneyList Data error !!!"));
  // An empty cost cell leaves no levels to clamp to, so the result is null.
  EXPECT_EQ((*guns)[2]->UpgradeCostsMoney(0), nullptr);
  EXPECT_EQ((*guns)[3]->UpgradeCostsMoney(0)->m_Num, 50);  // top 1: index max(0, -1)

  // The results fit a cap two below the top level with a floor of 0: top 10 leaves 3 alone, top 5
  // turns 4 into 3, and top 1 gives 0.
  EXPECT_EQ(gun.RestrainUpgradeLv(3), 3);
  EXPECT_EQ((*guns)[2]->RestrainUpgradeLv(4), 3);
  EXPECT_EQ((*guns)[3]->RestrainUpgradeLv(0), 0);
}

TEST(WeaponRows, CompoundColumnsKeepWhatTheyReadOrFailTheTable) {
  LogCapture log;
  // The first level has both pieces, the second only one. In the attributes, 5 and 6 are kept, x
  // stops the reading, and 8 is never reached.
  auto parts = LoadRows<HandleCfg>("m_Id,m_UpgradeCosts,m_Attributes",
                                   {"4400,1#2#3__4#5#6___7#8#9,5__6__x__8"});
  const HandleCfgItem& handle = *(*parts)[4400];
  EXPECT_EQ(handle.CostLevels(), 1u) << "a level with one piece is skipped";
  EXPECT_EQ(handle.UpgradeCostsCard(0)->m_Id, 5);
  EXPECT_EQ(handle.HoldStabilityList, (std::vector<int32_t>{5, 6}));
  // No column supplies the part type; the row class sets it itself, as the sight row below does
  // with 0.
  EXPECT_EQ(handle.m_PartType, 3);
  ASSERT_FALSE(log.All().empty());
  EXPECT_TRUE(log.All().back().starts_with("HandleCfgItem m_Attributes 4400 error !!! "));

  auto sights = LoadRows<SightCfg>("m_Id,m_Name", {"4000,a"});
  EXPECT_EQ((*sights)[4000]->m_PartType, 0);
  EXPECT_TRUE((*sights)[4000]->ZoomList.empty());

  // A gun's cost triple and material list are not caught: the table fails.
  EXPECT_TRUE(LoadRows<GunCfg>("m_Id,m_MatId", {"1,3#x"})->Dict().empty());
  // The money triple has only two parts, which costs the whole table and not just the level.
  EXPECT_TRUE(LoadRows<GunCfg>("m_Id,m_UpgradeCosts", {"1,0#0__1#1#1"})->Dict().empty());

  // The list has three states: filled, present but empty for an empty cell, and absent when the
  // column is missing.
  auto bullets = LoadRows<BulletCfg>("m_Id,m_StoreId", {"5010,202#6001#0__202#6002#0", "5020,"});
  EXPECT_EQ((*bullets)[5010]->StoreIdList->size(), 2u);
  EXPECT_TRUE((*bullets)[5020]->StoreIdList->empty());
  EXPECT_FALSE((*LoadRows<BulletCfg>("m_Id", {"5030"}))[5030]->StoreIdList.has_value());
}

TEST(RewardRows, CrateCellsAndSearches) {
  LogCapture log;
  // A fourth part in the coin cell is the random bound, 300 here and 0 when left out. A cost of -1
  // leaves the default item.
  auto boxes = LoadRows<FreeBoxCfg>(
      "m_Id,m_Tier,m_ImmediatelyOpenCost,m_CoinNum,m_CardKind",
      {"1201,2,-1,0#1#100#300,1#0#1#2__2#0#2", "1202,2,0#1#9,0#1#100,", "1203,3,0#1#x,0#0#1,"});
  const FreeBoxCfgItem& first = *(*boxes)[1201];
  EXPECT_EQ(first.m_ImmediatelyOpenCostItem, ComItem());
  EXPECT_EQ(first.m_CoinNumItem.m_Num, 100);
  EXPECT_EQ(first.m_CoinNumRandom, 300);
  EXPECT_EQ(first.CardKindList.size(), 1u) << "a piece of three parts fails and stops the list";
  EXPECT_EQ(first.m_BoxType, 102);
  EXPECT_EQ((*boxes)[1202]->m_CoinNumRandom, 0);
  EXPECT_EQ((*boxes)[1202]->m_VideoIncentiveId, -1);
  // Crates 1201 and 1202 share tier 2, and the earlier one is returned.
  EXPECT_EQ(boxes->IndexOfTier(2)->m_Id, 1201);
  EXPECT_FALSE(boxes->IndexOfTier(7));
  EXPECT_TRUE(log.Has("FreeBoxCfgItem Tier 7 Non-Existent"));
  // The unreadable cost of crate 1203 does not remove its row.
  EXPECT_EQ(boxes->Dict().size(), 3u);

  // A maximum of -1 leaves the band open at the top, so rank 500 falls in the second one. Bounds
  // are inclusive: rank 10 still belongs to the first.
  auto bands = LoadRows<WorldLdbdRewardCfg>("m_Id,m_MinRank,m_MaxRank,m_Rewards",
                                            {"1,1,10,0#1#5", "2,11,-1,0#1#1"});
  EXPECT_FALSE(bands->IndexOfRank(0));
  EXPECT_EQ(bands->IndexOfRank(500)->m_Id, 2);
  EXPECT_EQ(bands->IndexOfRank(10)->m_Id, 1);
  EXPECT_FALSE(bands->IndexOfRank(-3));
  EXPECT_TRUE(log.Has("WorldLdbdRewardCfg Rank -3 Non-Existent"));

  // Accumulated-win rewards fail their table on a bad triple; daily rewards log and go on.
  EXPECT_TRUE(LoadRows<AccWinRewardCfg>("m_Id,m_Rewards", {"1,101#x#1"})->Dict().empty());
  auto daily = LoadRows<DailyLoginRewardCfg>("m_Id,m_NthDay,m_Tier,m_Rewards", {"9,3,0,0#x#1"});
  // The row survives its bad triple and is still found by day and tier.
  EXPECT_EQ(daily->IndexOfDayAndTier(3, 0)->m_RewardsItem.m_Type, 0);
  EXPECT_TRUE(log.All().back().starts_with("DailyLoginRewardCfgItem m_Rewards 9 error"));
}

TEST(StoreRows, GoodsPricesPacksAndProducts) {
  // Goods take an optional fourth part as the random bound, whereas a price with two parts fails
  // the table.
  auto bullets = LoadRows<StoreBulletCfg>("m_Id,m_Goods,m_Prices",
                                          {"6001,202#3001#5,0#0#100", "6002,6#5020#5#10,0#1#3"});
  EXPECT_EQ((*bullets)[6001]->m_Goods_NumRandom, 0);
  EXPECT_EQ((*bullets)[6002]->m_Goods_NumRandom, 10);
  EXPECT_TRUE(LoadRows<StoreBulletCfg>("m_Id,m_Prices", {"1,0#0"})->Dict().empty());

  // The word nil gives an empty list. A trailing separator counts, so "a___b___" gives three
  // entries, the last one empty.
  auto packs = LoadRows<ComPmtGiftPkgCfg>("m_Id,m_Rewards,m_Cost,m_RsDeps",
                                          {"3101,0#1#5__0#0#9,300#3101#1,nil", "3102,,,a___b___"});
  EXPECT_EQ((*packs)[3101]->m_GiftPkgType, 151);
  EXPECT_EQ((*packs)[3101]->m_RewardsList->size(), 2u);
  EXPECT_TRUE((*packs)[3101]->m_RsDepsList->empty());
  EXPECT_EQ(*(*packs)[3102]->m_RsDepsList, (std::vector<std::string>{"a", "b", ""}));

  auto dollars =
      LoadRows<DollarCfg>("m_Id,m_Sku,m_Used,m_PurchaseItem",
                          {"1,p1,1,201#6201#1", "2,p2,1,201#6202#1", "3,p3,0,", "4,p4,1,"});
  // Only rows marked as used are joined, which drops p3, and each sku is followed by #.
  EXPECT_EQ(dollars->GetSkuArray(), "p1#p2#p4#");
  // The match goes by type and id only: 99 is asked for while the row holds 1.
  EXPECT_EQ(dollars->GetSkuByPurchaseItem(ComItem(201, 6202, 99)), "p2");
  EXPECT_EQ(dollars->GetSkuByPurchaseItem(ComItem(201, 1, 1)), "");
  EXPECT_EQ(dollars->GetPurchaseItemBySku("p1")->m_Id, 6201);
  // p4 is in use but has no purchase item, so there is nothing to return.
  EXPECT_FALSE(dollars->GetPurchaseItemBySku("p4"));
}

TEST(StageRows, StarsListsAndRings) {
  LogCapture log;
  auto stages = LoadRows<StageCfg>("m_Id,m_Bronze,m_Silver,m_Golden", {"1,20,30,40"});
  const StageCfgItem& stage = *(*stages)[1];
  // Each threshold is inclusive: 20, 30 and 40 are the first scores to earn one, two and three
  // stars.
  EXPECT_EQ(stage.Stars(40), 3);
  EXPECT_EQ(stage.Stars(30), 2);
  EXPECT_EQ(stage.Stars(20), 1);
  EXPECT_EQ(stage.Stars(19), 0);

  auto arenas = LoadRows<ArenaCfg>("m_Id,m_TargetIds,m_Tier", {"7000,1#2#x,3"});
  // The ids before the bad one are kept, and the tier column after it is still read.
  EXPECT_EQ((*arenas)[7000]->TargetIdsList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ((*arenas)[7000]->m_Tier, 3);
  EXPECT_TRUE(log.All().back().starts_with("ArenalCfgItem m_TargetIds 7000 error !!! "));

  auto targets = LoadRows<TargetCfg>("m_Id,m_RoundId", {"20005,5_6"});
  EXPECT_EQ(*(*targets)[20005]->RoundId, (std::vector<int32_t>{5, 6}));
  // A bad part in the round number is not caught by the row, so the table comes back empty.
  EXPECT_TRUE(LoadRows<RoundCfg>("m_Id,m_RoundNumber", {"1,10#x"})->Dict().empty());
}

TEST(NameRows, DiallingCodesReadTheirEscapes) {
  // A comma would end the cell, so the table writes it as %%.
  auto codes = LoadRows<IDDCfg>("m_Id,m_IDD,m_Des", {"1,+1,", "2,+852,HK Hong Kong%% China"});
  EXPECT_EQ((*codes)[2]->m_Des(), "HK Hong Kong, China");
  EXPECT_FALSE((*codes)[1]->m_Des());
  // The search looks for a part of the unescaped text, so the comma in it matches.
  EXPECT_EQ(codes->IndexOfDes("Kong, C")->m_Id, 2);
  EXPECT_FALSE(codes->IndexOfDes(""));

  LogCapture log;
  auto materials = LoadRows<MaterialCfg>("m_Id,m_Name", {"1,Steel"});
  // A missing material is silent, while a missing armor id further down is logged.
  EXPECT_FALSE((*materials)[2]);
  EXPECT_TRUE(log.All().empty());
  auto armor = LoadRows<ArmorCfg>("m_Id,m_Model,m_Name,m_MatId", {"1,Vest,Name,4"});
  EXPECT_FALSE((*armor)[7]);
  EXPECT_TRUE(log.Has("ArmorCfg Id7Non-Existent"));
  EXPECT_EQ((*armor)[1]->ToString(), "Vest  Name  4");
}

TEST(LanguageRows, EnglishIsUnescapedAndTheFirstKeyWins) {
  LogCapture log;
  // In English, && becomes a quote, %% a comma, and a backslash followed by n a line break.
  auto texts = LoadRows<LanguageCfg>(
      "m_Id,m_NameId,m_English,m_Chinese,m_Japanese",
      {"10,Title_X,say &&hi&&%% then\\nstop,说%%好,言う", "11,Title_X,other,,", "12,,,,"});
  EXPECT_EQ((*texts)["Title_X"]->m_Id, 10);
  EXPECT_EQ((*texts)["Title_X"]->Text(1), "say \"hi\", then\nstop");
  // Lookup works by name or by id, so row 11 stays reachable by id although row 10 holds the name.
  EXPECT_EQ((*texts)[10]->Text(2), "说%%好") << "Chinese is taken as it stands";
  EXPECT_EQ((*texts)[11]->Text(2), "");
  // An empty cell gives an empty text, but index 4 gives no value at all.
  EXPECT_EQ((*texts)[11]->Text(4), std::nullopt);
  EXPECT_TRUE(log.Has("<1> LanguageCfg Id 11 NameId Title_X Repeat"));
  EXPECT_TRUE(log.Has("<2> LanguageCfg Id 10 NameId Title_X Repeat"));
  EXPECT_FALSE((*texts)["Nope"]);
  EXPECT_TRUE(log.Has("LanguageCfg Id Nope Non-Existent"));
}

}  // namespace
}  // namespace brisvane
