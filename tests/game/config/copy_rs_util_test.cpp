// The first-run copy of the packaged resources into the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config_test_util.h"
#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/copy_rs_util.h"
#include "game/config/file_util.h"
#include "game/net/startup/net_sm.h"

namespace brisvane::testing {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that bytes compare as they are stored. A missing file gives an empty string,
// which fails the comparisons with non-empty text below.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class CopyRsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Paths::SetContentRoot(dir_.Path() / "content");
    Paths::SetDataRoot(dir_.Path() / "data");
    // The store lies in this test's own scratch folder, so a key recorded by another test cannot
    // end RunCopy before its first frame.
    Store::Open(dir_.Path() / "store");
    dir_.Write("content/Cfg/A.csv", "a,b\n");
    const std::string raw = dir_.Write("plain.bin", plain_);
    fs::create_directories(dir_.Path() / "content/Tex_Zip");
    // Packs 5,000 equal bytes under the name that the list uses. Unpacking must give plain_ back,
    // under Tex instead of Tex_Zip and with another extension.
    FileUtil::CompressFileLZMA(raw, (dir_.Path() / "content/Tex_Zip/sky__tex.zip").string());
  }
  void TearDown() override {
    SceneTest::TearDown();
    Store::Close();
  }
  // Frames until the copy records its key or logs an error.
  void RunCopy() {
    CopyRsUtil::CopyRsToPersistentPath();
    // The key and errors must both be absent on entry, or the loop runs no frame. After 300 frames
    // it gives up, and the test's own checks then fail.
    for (int i = 0; i < 300 && errors.empty() && !Store::HasKey(CopyRsUtil::HasCopiedRsKey()); ++i)
      Frames(1);
    // A few more frames let work that follows the key or the error show before the test looks.
    Frames(3);
  }

  ScratchDir dir_;
  std::string plain_ = std::string(5000, 'z');
};

TEST_F(CopyRsTest, CopiesTheListedFilesUnpacksThePacksAndRecordsTheVersion) {
  // The list ends its lines with "\r\n" and closes with a blank one: the two paths must come out
  // with no '\r' and no empty third entry.
  dir_.Write("content/FileInfo.txt", "Cfg/A.csv\r\nTex_Zip/sky__tex.zip\r\n\r\n");
  RunCopy();
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  EXPECT_EQ(CopyRsUtil::relativePaths,
            (std::vector<std::string>{"Cfg/A.csv", "Tex_Zip/sky__tex.zip"}));
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Cfg/A.csv"), "a,b\n");
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Tex_Zip/sky__tex.zip"),
            ReadAll(dir_.Path() / "content/Tex_Zip/sky__tex.zip"));
  EXPECT_EQ(ReadAll(dir_.Path() / "data/Tex/sky__tex.assetbundle"), plain_);
  EXPECT_FALSE(fs::exists(dir_.Path() / "data/Cfg/A.assetbundle"));
  ASSERT_TRUE(Store::HasKey("HasCopiedRs1.6.0"));
  // The default of -1 tells a recorded 0 from a missing value.
  EXPECT_EQ(Store::GetInt("HasCopiedRs1.6.0", -1), 0);
  EXPECT_EQ(NetSM::copyRsState().state, MStateMachine::State_::SUCCESS);
}

// A copy that fails on the way records nothing, so the next start copies again.
TEST_F(CopyRsTest, AFailedCopyRecordsNothing) {
  dir_.Write("content/Tex_Zip/broken__tex.zip", "not a pack");
  for (const char* list :
       {"Cfg/A.csv\nCfg/Missing.csv\n", "Tex_Zip/broken__tex.zip\n", "../outside.txt\n"}) {
    SCOPED_TRACE(list);
    // An error left from the list before would stop RunCopy's loop at once, and would also satisfy
    // the check that this list fails.
    errors.clear();
    dir_.Write("content/FileInfo.txt", list);
    RunCopy();
    EXPECT_FALSE(errors.empty());
    EXPECT_FALSE(Store::HasKey(CopyRsUtil::HasCopiedRsKey()));
    EXPECT_NE(NetSM::copyRsState().state, MStateMachine::State_::SUCCESS);
  }
  EXPECT_FALSE(fs::exists(dir_.Path() / "data/Tex/broken__tex.assetbundle"));
  // Taken from the data folder, "../outside.txt" would land here, one level up.
  EXPECT_FALSE(fs::exists(dir_.Path() / "outside.txt"));
}

}  // namespace
}  // namespace brisvane::testing
