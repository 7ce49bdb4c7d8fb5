/*
 * Writes small tables into a scratch content folder, loads them through LoadFileUtil and reads
 * them back from the registry held by the GameData singleton. The tests cover which file feeds
 * which table, the views merged from several tables, the offline listing, a table that does not
 * parse, and the texts shown on labels. Content must be written before the load call, and views
 * must be fetched again after a reload.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/setting_data.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;

// A packaged content folder of our own, with tables written into its "Cfg".
class RegistryTest : public ::testing::Test {
 protected:
  // The root is set in the constructor, so it points at this test's own folder before the first
  // table is written.
  RegistryTest() { Paths::SetContentRoot(content_.Path()); }
  void Table(const std::string& path, const std::string& header,
             const std::vector<std::string>& rows) {
    // A table is a title line, the row count, the header and the rows, with a comma closing the
    // header and each row. One row "4200,plate" gives the lines test, 1, "m_Id,m_Name," and
    // "4200,plate,".
    std::vector<std::string> lines{"test", std::to_string(rows.size()), header + ","};
    for (const std::string& row : rows) lines.push_back(row + ",");
    content_.WriteTable("Cfg/" + path, lines);
  }
  ConfigFileDataMgr& Registry() { return GameData::Instance().ConfigFileMgr(); }
  ScratchDir content_;
  LogCapture log_;
};

TEST_F(RegistryTest, PicksTheTableByFileName) {
  Table("SupportPlateCfg.csv", "m_Id,m_Name", {"4200,plate"});
  // The getter CheekpieceCfg() is fed by SupportPlateCfg.csv, so this file matches no table and
  // its row 4299 must not turn up.
  Table("CheekpieceCfg.csv", "m_Id,m_Name", {"4299,ignored"});
  Table("TargetsCfg.csv", "m_Id,m_Name", {"20001,Paper"});
  Table("Old/GunCfg.csv", "m_Id,m_Name", {"1000,old"});
  Table("GunCfg.txt", "m_Id,m_Name", {"1000,txt"});
  LoadFileUtil::Offline_LoadFiles();
  ASSERT_NE(Registry().CheekpieceCfg(), nullptr);
  EXPECT_EQ(Registry().CheekpieceCfg()->Dict().size(), 1u);
  EXPECT_TRUE(Registry().CheekpieceCfg()->Dict().ContainsKey(4200));
  EXPECT_EQ((*Registry().TargetCfg())[20001]->m_Name, "Paper");
  EXPECT_EQ(Registry().GunCfg(), nullptr) << "sub-folders and other extensions match no table";
  // A table whose file was not there stays null, so callers have to check before they use one.
  EXPECT_EQ(Registry().StageCfg(), nullptr);
}

TEST_F(RegistryTest, MergedViewsHoldTheSourceRowsAndFollowAReload) {
  Table("SightCfg.csv", "m_Id,m_Attributes", {"4000,1__2"});
  // Id 4000 is in both part tables, to show that the first source wins and the clash is logged as
  // an error.
  Table("HandleCfg.csv", "m_Id,m_Attributes", {"4400,3", "4000,9"});
  Table("ComPmtGiftPkgCfg.csv", "m_Id", {"3101"});
  Table("TriggerGiftPkgCfg.csv", "m_Id", {"3001"});
  LoadFileUtil::Offline_LoadFiles();
  const PartCfg* parts = Registry().PartCfg();
  // The merged view is built once and then kept, so two calls without a load in between give the
  // same object.
  EXPECT_EQ(parts, Registry().PartCfg());
  ASSERT_EQ(parts->Dict().size(), 2u) << "no support plate or muzzle table: they add nothing";
  // The files have no such column: the type is filled in according to the table a row came from.
  EXPECT_EQ((*parts)[4000]->m_PartType, 1) << "the sight came first and stays";
  // The view shares the row object with its source table and does not copy it.
  EXPECT_EQ((*parts)[4000].Get(), (*Registry().SightCfg())[4000].Get());
  EXPECT_FALSE(log_.Errors().empty());
  EXPECT_EQ((*parts)[4400]->m_PartType, 3);

  const GiftPkgCfg* gifts = Registry().GiftPkgCfg();
  EXPECT_EQ((*gifts)[3101]->m_GiftPkgType, 151);
  EXPECT_EQ((*gifts)[3001]->m_GiftPkgType, 150);

  // This handle keeps the row alive on its own, independent of the registry's tables.
  CfgRow<PartCfgItem> held = (*parts)[4400];
  Table("HandleCfg.csv", "m_Id,m_Attributes", {"4410,4"});
  LoadFileUtil::Offline_LoadFiles();
  // The view has to be asked for again after a load; the earlier pointer is not used from here on.
  const PartCfg* rebuilt = Registry().PartCfg();
  EXPECT_FALSE(rebuilt->Dict().ContainsKey(4400));
  EXPECT_TRUE(rebuilt->Dict().ContainsKey(4410));
  EXPECT_EQ(held->m_PartType, 3) << "a row held from before the reload is still whole";
}

TEST_F(RegistryTest, TheOfflineListingReadsTheFilesItLists) {
  ScratchDir data;
  Paths::SetDataRoot(data.Path());
  Table("GunCfg.csv", "m_Id,m_Name", {"1000,packaged"});
  // Table() writes to the content folder only, so the copy in the data folder is written directly.
  // The same id with two names shows which file was read.
  data.WriteTable("Cfg/GunCfg.csv", {"", "1", "m_Id,m_Name,", "1000,downloaded,"});
  LoadFileUtil::Offline_LoadConfigFile();
  EXPECT_EQ((*Registry().GunCfg())[1000]->m_Name, "downloaded");
}

TEST_F(RegistryTest, ATableThatDoesNotReadCountsAsMissingContent) {
  Table("GunCfg.csv", "m_Id,m_Name", {"1000,whole"});
  // The count line promises 3 rows but only one follows, which makes the whole table unreadable.
  content_.WriteTable("Cfg/LanguageCfg.csv",
                      {"texts", "3", "m_Id,m_NameId,m_English,", "1,BT_Upgrade,UPGRADE,"});
  const int missing = Log::MissingCount();
  LoadFileUtil::Offline_LoadFiles();
  EXPECT_EQ(Log::MissingCount(), missing + 1) << "the driver fails on a table it cannot read";
  // The key itself comes back, so even the one row that was well formed has not been kept.
  EXPECT_EQ(LanguageUtil::GetValue("BT_Upgrade"), "BT_Upgrade");
  EXPECT_EQ((*Registry().GunCfg())[1000]->m_Name, "whole") << "the other tables still load";
}

TEST_F(RegistryTest, TextsByKeyAndIdBeforeAndAfterLoading) {
  // Before a load a lookup gives empty text and logs nothing. Once texts are loaded, an unknown
  // key or id comes back as its own text instead.
  EXPECT_EQ(LanguageUtil::GetValue("BT_Upgrade"), "");
  EXPECT_EQ(LanguageUtil::GetValue(3), "");
  EXPECT_TRUE(log_.All().empty());
  Table("LanguageCfg.csv", "m_Id,m_NameId,m_English,m_Chinese,m_Japanese",
        {"1,BT_Upgrade,UPGRADE,升级,強化", "2,Info_Load_Tip_01,Tip one,提示,ヒント",
         "3,Info_Load_Tip_02,Tip two,提示二,ヒント二"});
  LoadFileUtil::Offline_LoadFiles();
  EXPECT_EQ(LanguageUtil::GetValue("BT_Upgrade"), "UPGRADE");
  EXPECT_EQ(LanguageUtil::GetValue(2), "Tip one");
  EXPECT_EQ(LanguageUtil::GetValue("BT_Nothing"), "BT_Nothing");
  EXPECT_EQ(LanguageUtil::GetValue(42), "42");
  EXPECT_TRUE(log_.Has("LanguageCfg Id 42 Non-Existent"));
  EXPECT_EQ(LanguageUtil::GetTipsValue(), (std::vector<std::string>{"Tip one", "Tip two"}));

  Node node("Title");
  UILabel* label = node.AddComponent<UILabel>();
  // Given a node, SetText finds the label component on it; the overload below takes the label
  // directly.
  LanguageUtil::SetText(&node, "BT_Upgrade");
  EXPECT_EQ(label->Text(), "UPGRADE");
  LanguageUtil::SetText(label, 2);
  EXPECT_EQ(label->Text(), "Tip one");
  // The three bad calls log a line each and leave the label with the text it had.
  LanguageUtil::SetText(&node, "");
  LanguageUtil::SetText(&node, -1);
  LanguageUtil::SetText(static_cast<UILabel*>(nullptr), "BT_Upgrade");
  EXPECT_EQ(label->Text(), "Tip one");
  EXPECT_TRUE(log_.Has("Language tInfo = Title textKey = "));
  EXPECT_TRUE(log_.Has("Language tInfo = Title textKey = -1"));
  EXPECT_TRUE(log_.Has("Language labInfo is null  Key = BT_Upgrade"));

  // A label set by key follows a change of language; the change is saved.
  LanguageUtil::SetText(&node, "BT_Upgrade");
  LanguageUtil::ChangeLanguage(LanguageType::Japanese);
  // No SetText call comes between, so the label must have been refreshed by the change of language
  // itself.
  EXPECT_EQ(label->Text(), "強化");
  EXPECT_EQ(GameData::Instance().SettingData().LANGUAGE_TYPE, LanguageType::Japanese);
  // Switching back also leaves the setting held by the singleton at English.
  LanguageUtil::ChangeLanguage(LanguageType::English);
  EXPECT_EQ(label->Text(), "UPGRADE");
}

}  // namespace
}  // namespace brisvane
