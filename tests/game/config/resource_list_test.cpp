/*
 * Writes resource lists and files into scratch directories and checks what the config layer makes
 * of them, from parsed rows to the decision whether a file must be fetched. The fixture points the
 * data root at its own directory, so a test first writes, then loads by name, then reads the lists
 * of ClientRsInfoCfgData or asks ResourcesMgr. Those lists, the known digests and the byte counter
 * are static state, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "config_test_util.h"
#include "engine/core/paths.h"
#include "game/config/client_rs_info_cfg_data.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/file_util.h"
#include "game/config/load_file_util.h"
#include "game/config/resources_mgr.h"
#include "game/frame/game_data.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;

class ResourceListTest : public ::testing::Test {
 protected:
  // Members are built before the constructor body runs, so data_ already has a path here.
  ResourceListTest() { Paths::SetDataRoot(data_.Path()); }
  void WriteList(const std::string& count, const std::vector<std::string>& rows) {
    // The loader expects a title line, a count line and a line of column names before the rows.
    // Each row ends in a comma, which fills the closing "end" column with an empty cell.
    std::vector<std::string> lines = {"resources", count,
                                      "m_Count,m_Type,m_Name,m_Url,m_Md5,m_Size,m_DlPriority,end"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    data_.WriteTable("Cfg/RsList.csv", lines);
  }
  ScratchDir data_;
};

TEST_F(ResourceListTest, RowsBecomeDescriptorsByKind) {
  // The second cell picks the kind: 0 goes to the config files, 2 and 6 to the compressed files,
  // and 9 to neither, so four rows give 4, 1 and 2 entries.
  WriteList("4,,,,,,",
            {"1,0,GunCfg.csv,http://h/g,AA,10,0,", "2,2,sky__tex.zip,http://h/s,BB,20,1,",
             "3,9,odd.bin,http://h/o,CC,30,2,", "4,6,../../evil__pfb.zip,http://h/e,DD,40,3,"});
  ClientRsInfoCfgData::LoadRsListFile("RsList");
  ASSERT_EQ(ClientRsInfoCfgData::dlRsInfoList.size(), 4u);
  ASSERT_EQ(ClientRsInfoCfgData::configFileInfoList.size(), 1u);
  ASSERT_EQ(ClientRsInfoCfgData::compressedFileInfoList.size(), 2u);

  auto& table = *ClientRsInfoCfgData::configFileInfoList[0];
  EXPECT_EQ(table.LocalPath(), data_.Path().string() + "/Cfg/GunCfg.csv");
  EXPECT_FALSE(table.IsCompressedFile);

  auto sky =
      ClientRsInfoCfgData::GetCompressedFileInfo(*ClientRsInfoCfgData::GetData("sky__tex.zip"));
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->TYPE, FileType::Texture);
  EXPECT_EQ(sky->LocalPath(), data_.Path().string() + "/Tex_Zip/sky__tex.zip");
  EXPECT_EQ(sky->SIZE, 20);
  EXPECT_EQ(sky->DlPriority, 1);

  EXPECT_EQ(ClientRsInfoCfgData::GetData("odd.bin")->m_Size, 30);
  EXPECT_EQ(ClientRsInfoCfgData::GetCompressedFileInfo(*ClientRsInfoCfgData::GetData("odd.bin")),
            nullptr);
  // A name from the server never leaves its folder.
  LogCapture log;
  // The row of kind 9 was left out, so index 1 is the fourth row. Its "../../" name yields an
  // empty path instead of one outside the folder.
  EXPECT_EQ(ClientRsInfoCfgData::compressedFileInfoList[1]->LocalPath(), "");
  EXPECT_EQ(ClientRsInfoCfgData::GetData("missing"), nullptr);
}

TEST_F(ResourceListTest, ABadRowKeepsTheRowsBeforeItAndAMissingListLeavesItEmpty) {
  // The second row's first cell is not a number, so reading stops there with one descriptor kept.
  WriteList("3", {"1,0,A.csv,http://h/a,AA,10,0,", "x,0,B.csv,http://h/b,BB,10,0,"});
  LogCapture log;
  ClientRsInfoCfgData::LoadRsListFile("RsList");
  EXPECT_EQ(ClientRsInfoCfgData::dlRsInfoList.size(), 1u);
  EXPECT_FALSE(log.All().empty());

  // A load replaces the earlier result even when the list cannot be found.
  ClientRsInfoCfgData::LoadRsListFile("NoSuchList");
  EXPECT_TRUE(ClientRsInfoCfgData::dlRsInfoList.empty());
  EXPECT_TRUE(ClientRsInfoCfgData::configFileInfoList.empty());
}

TEST_F(ResourceListTest, LocalResourcesNeedNoDownloadWhateverIsOnDisk) {
  // Neither file is written to disk, so the empty results cannot come from matching copies. The
  // listed sizes add up to 30, yet the total stays 0.
  WriteList("2", {"1,0,A.csv,http://h/a,AA,10,0,", "2,1,b.zip,http://h/b,BB,20,1,"});
  ClientRsInfoCfgData::LoadRsListFile("RsList");
  EXPECT_TRUE(
      ClientRsInfoCfgData::GenDownloadConfigFileListByPriority(State::DlPriority::dl_priority_0)
          .empty());
  EXPECT_TRUE(
      ClientRsInfoCfgData::GenDownloadCompressedFileListByPriority(State::DlPriority::dl_priority_1)
          .empty());
  EXPECT_EQ(ClientRsInfoCfgData::GetTotalNeedDlRsSize_Priority_0_1(), 0);
}

TEST_F(ResourceListTest, AnIntactFileIsRegisteredAndAChangedOneIsFetchedAgain) {
  const std::string pack = data_.Write("Tex_Zip/a.zip", "content");
  const std::string md5 = FileUtil::GetFileMD5(pack);
  // Same length as the first file and one letter different, so only the digest can tell them
  // apart.
  data_.Write("Tex_Zip/b.zip", "contenT");
  const std::string changed = (data_.Path() / "Tex_Zip/b.zip").string();
  EXPECT_TRUE(ResourcesMgr::IsFileNeedDownload(changed, md5));
  EXPECT_TRUE(ResourcesMgr::IsFileNeedDownload(changed + ".none", md5));

  TextureFileInfo info;
  info.MD5 = md5;
  EXPECT_FALSE(ResourcesMgr::IsDownloaded(info));
  std::string upper = md5;
  for (char& c : upper) c = static_cast<char>(std::toupper(c));
  // A matching check also registers the digest, ignoring its case. The checks above that expect a
  // download must therefore come before this one.
  EXPECT_FALSE(ResourcesMgr::IsFileNeedDownload(pack, upper));
  EXPECT_TRUE(ResourcesMgr::IsDownloaded(info));
  EXPECT_FALSE(ResourcesMgr::IsFileNeedDownload(changed, md5));  // known by digest now
}

TEST_F(ResourceListTest, AFileIsCountedOnceAndOnlyAtTheFirstTwoPriorities) {
  TextureFileInfo early, late;
  early.MD5 = "aa", early.SIZE = 100, early.DlPriority = 1;
  late.MD5 = "bb", late.SIZE = 1000, late.DlPriority = 2;
  // The counter is static and may already hold bytes from other tests, so only the difference is
  // compared.
  const int64_t before = ResourcesMgr::alreadyDlSizePriority0_1;
  ResourcesMgr::OnFileDownloaded(early);
  // The repeated digest adds nothing, and priority 2 is registered but not counted: 100 + 0 + 0.
  ResourcesMgr::OnFileDownloaded(early);
  ResourcesMgr::OnFileDownloaded(late);
  EXPECT_EQ(ResourcesMgr::alreadyDlSizePriority0_1 - before, 100);
  EXPECT_TRUE(ResourcesMgr::IsDownloaded(late));
}

TEST_F(ResourceListTest, TheOnlineLoadTakesAFetchedTableFirstAndTheOfflineLoadNever) {
  ScratchDir content;
  Paths::SetContentRoot(content.Path());
  content.WriteTable("Cfg/GunCfg.csv", {"", "1", "m_Id,m_Name,", "1000,packaged,"});
  content.WriteTable("Cfg/TargetsCfg.csv", {"", "1", "m_Id,m_Name,", "20001,Paper,"});
  // The gun table exists under both roots and the target table only under the content root, which
  // shows both the preference and the fallback.
  data_.WriteTable("Cfg/GunCfg.csv", {"", "1", "m_Id,m_Name,", "1000,fetched,"});
  ConfigFileDataMgr& registry = GameData::Instance().ConfigFileMgr();
  LoadFileUtil::LoadFiles();
  EXPECT_EQ((*registry.GunCfg())[1000]->m_Name, "fetched");
  EXPECT_EQ((*registry.TargetCfg())[20001]->m_Name, "Paper");
  LoadFileUtil::Offline_LoadFiles();
  EXPECT_EQ((*registry.GunCfg())[1000]->m_Name, "packaged");
}

}  // namespace
}  // namespace brisvane
