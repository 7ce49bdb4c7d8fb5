/*
 * Checks the file helpers on scratch folders: digests, LZMA packing both ways, directory listing
 * and copying, plain reads and writes, and reads that report back on a later frame. The packing
 * tests share one sample text and prove a round trip, agreement with the xz tool, and that a
 * failed unpack leaves the target as it was. The last test sets the data root and checks how the
 * file records turn a name into paths, and which names they refuse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/paths.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/config/file_info.h"
#include "game/config/file_util.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;
namespace fs = std::filesystem;

// ReadLocalFile gives an empty result for a file it cannot read, and this dereferences it
// unchecked, so call it only for files that must exist.
std::string ReadAll(const std::string& path) { return *FileUtil::ReadLocalFile(path); }

// Text that packs well, then noise that does not.
std::string Sample() {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "row " + std::to_string(i % 37) + ",10#9#8[sp]\n";
  // The fixed seed makes the noise, and so the whole sample, the same on each run. It comes to
  // 105458 bytes: 35458 of text and 70000 of noise.
  std::mt19937 random(7);
  for (int i = 0; i < 70000; ++i) text += static_cast<char>(random());
  return text;
}

TEST(FileUtilDigest, IsLowerCaseHexAndComparesIgnoringCase) {
  ScratchDir dir;
  std::string file = dir.Write("a.txt", "abc");
  EXPECT_EQ(FileUtil::GetFileMD5(file), "900150983cd24fb0d6963f7d28e17f72");
  // The stored digest is lower case, so the upper-case form passes only because the comparison
  // ignores case.
  EXPECT_TRUE(FileUtil::CheckLocalFileMD5(file, "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(FileUtil::CheckLocalFileMD5(file, "900150983cd24fb0d6963f7d28e17f73"));
  EXPECT_EQ(FileUtil::GetMD5(std::string_view("")), "");
  // The byte overload does hash empty input, giving MD5's well-known value for zero bytes.
  EXPECT_EQ(FileUtil::GetMD5(std::span<const uint8_t>()), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(FileUtil::GetFileMD5(""), "");
  // A plain EXPECT_THROW could not look at the message, so the exception is caught by hand and
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    FileUtil::GetFileMD5((dir.Path() / "none").string());
    ADD_FAILURE() << "a missing file has no digest";
  } catch (const FileError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("GetFileMD5() failed, error:"));
  }
}

TEST(FileUtilPack, PacksWithAKnownSizeAndUnpacksTheSameBytes) {
  ScratchDir dir;
  std::string original = Sample();
  std::string in = dir.Write("in.bin", original);
  std::string packed = (dir.Path() / "in.zip").string();
  FileUtil::CompressFileLZMA(in, packed);
  std::string bytes = ReadAll(packed);
  // The header takes 13 bytes, 5 fixed ones and 8 for the size. ASSERT stops the test here,
  // because the lines below index into them.
  ASSERT_GT(bytes.size(), 13u);
  const unsigned char header[] = {0x5D, 0x00, 0x00, 0x40, 0x00};
  EXPECT_EQ(bytes.substr(0, 5), std::string(reinterpret_cast<const char*>(header), 5));
  uint64_t size = 0;
  // The unpacked size is stored lowest byte first. For the sample, 105458 is 0x19BF2, so the bytes
  // F2, 9B and 01 add up as 242 + 155 * 256 + 65536.
  for (int i = 0; i < 8; ++i) size |= uint64_t{static_cast<unsigned char>(bytes[5 + i])} << (8 * i);
  EXPECT_EQ(size, original.size());
  EXPECT_LT(bytes.size(), original.size());

  // Neither folder exists yet, so unpacking has to create the whole path to its output.
  std::string out = (dir.Path() / "deep/er/out.bin").string();
  FileUtil::DecompressFileLZMA(packed, out);
  EXPECT_EQ(ReadAll(out), original);
}

TEST(FileUtilPack, SpeaksTheLayoutOfXz) {
  ScratchDir dir;
  std::string original = Sample();
  std::string in = dir.Write("in.bin", original);
  std::string ours = (dir.Path() / "ours.zip").string();
  FileUtil::CompressFileLZMA(in, ours);
  std::string theirs = (dir.Path() / "theirs.lzma").string();
  // Needs xz on the search path. Joining the steps with && makes a failed unpack show up in the
  // exit status instead of being masked by a later success.
  std::string command = "xz --format=lzma --decompress --stdout '" + ours + "' > '" + in +
                        ".x' && " + "xz --format=lzma --compress --stdout '" + in + "' > '" +
                        theirs + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadAll(in + ".x"), original) << "xz reads what we pack";
  std::string out = (dir.Path() / "out.bin").string();
  FileUtil::DecompressFileLZMA(theirs, out);
  EXPECT_EQ(ReadAll(out), original) << "we read what xz packs (unknown size, end marker)";
}

TEST(FileUtilPack, RefusesShortOrAbsurdPacksAndLeavesNoOutput) {
  ScratchDir dir;
  std::string in = dir.Write("in.bin", Sample());
  std::string packed = (dir.Path() / "in.zip").string();
  FileUtil::CompressFileLZMA(in, packed);
  std::string bytes = ReadAll(packed);
  std::string huge = bytes;
  // Bytes 5 to 12 hold the size, lowest first, so index 12 is its top byte. The unpacker must
  // refuse such a figure and not try to reserve room for it.
  huge[12] = 0x7F;  // states an unpacked size of some 9 exabytes
  std::string wrong = bytes;
  // The sample's lowest size byte is 0xF2, so adding one gives 0xF3 with no carry into the next
  // byte.
  wrong[5] += 1;  // one byte more than the stream holds
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"header only", bytes.substr(0, 13)},
      {"cut short", bytes.substr(0, bytes.size() / 2)},
      {"absurd size", huge},
      {"bad properties", "\xff" + bytes.substr(1)},
      {"size one too large", wrong},
  };
  std::string out = (dir.Path() / "out.bin").string();
  for (const auto& [what, pack] : cases) {
    std::string file = dir.Write("bad.zip", pack);
    EXPECT_THROW(FileUtil::DecompressFileLZMA(file, out), FileError) << what;
    // The output path is shared by all the cases, so a file left behind by one would also fail the
    // next.
    EXPECT_FALSE(fs::exists(out)) << what;
    EXPECT_FALSE(fs::exists(out + ".part")) << what;
  }
  // An earlier good file survives a failed unpack over it.
  dir.Write("out.bin", "kept");
  // Forty bytes keep the 13-byte header intact and cut the stream after 27, so the failure comes
  // while unpacking is under way.
  EXPECT_THROW(FileUtil::DecompressFileLZMA(dir.Write("bad.zip", bytes.substr(0, 40)), out),
               FileError);
  EXPECT_EQ(ReadAll(out), "kept");
}

TEST(FileUtilFiles, ListsWritesAndCopies) {
  ScratchDir dir;
  dir.Write("a/GunCfg.csv", "1");
  // The name contains .csv but ends in .txt, so a search that only looked for the text inside the
  // name would list it wrongly.
  dir.Write("a/Readme.csv.txt", "2");
  dir.Write("a/b/c/d/Deep.csv", "3");
  std::string root = (dir.Path() / "a").string();
  EXPECT_EQ(FileUtil::GetFilePaths(root, "csv"),
            (std::vector<std::string>{root + "/GunCfg.csv", root + "/b/c/d/Deep.csv"}));
  EXPECT_TRUE(FileUtil::GetFilePaths((dir.Path() / "none").string(), "csv").empty());
  EXPECT_EQ(FileUtil::GetAllFilePathInDirRecursively(root).size(), 3u);
  // Unlike the recursive listing, this one stops at the folder itself and leaves out Deep.csv.
  EXPECT_EQ(FileUtil::GetAllFilesInDir(root).size(), 2u);

  std::string copy = (dir.Path() / "copy").string();
  // The trailing slash on the source must not upset how the relative paths of the copies are
  // worked out.
  FileUtil::CopyDirectory(root + "/", copy);
  EXPECT_EQ(ReadAll(copy + "/b/c/d/Deep.csv"), "3");

  LogCapture log;
  const uint8_t bytes[] = {1, 2, 3};
  // A bare name has no folder part, so the write is refused with a log line instead of landing in
  // the working directory.
  FileUtil::WriteLocalFile(std::span<const uint8_t>(bytes), "bare.bin");
  EXPECT_FALSE(fs::exists("bare.bin"));
  EXPECT_TRUE(log.Has("WritingLocalFile: DirName is null or empty."));
  FileUtil::WriteLocalFile(std::span<const uint8_t>(bytes), (dir.Path() / "new/x.bin").string());
  EXPECT_EQ(ReadAll((dir.Path() / "new/x.bin").string()), "\x01\x02\x03");
  EXPECT_FALSE(FileUtil::ReadLocalFile("bare.csv"));
}

class FileUtilRead : public testing::SceneTest {};

TEST_F(FileUtilRead, CallsBackOnALaterFrameWithTheBytesOrTheError) {
  ScratchDir dir;
  std::string file = dir.Write("a.bin", "abc");
  std::vector<std::string> seen;
  // content is read on failure as well, so the reader must fill it in, if only with nothing, when
  // an error occurred.
  auto record = [&seen](FileUtil::WWWFileInfo& info) {
    seen.push_back(info.path + (info.errorOccurred ? " error " : " ok ") +
                   std::string(info.content->begin(), info.content->end()));
  };
  FileUtil::WWWReadFile(file, record);
  FileUtil::WWWReadFile(file + ".none", record);
  // The callback must not run inside WWWReadFile. Callers may rely on having returned first.
  EXPECT_TRUE(seen.empty());
  Loop::Frame(kFrame);
  // One frame delivers both results, in the order in which they were asked for.
  EXPECT_EQ(seen, (std::vector<std::string>{file + " ok abc", file + ".none error "}));
}

TEST(FileInfoPaths, FollowTheKindsAndRefuseNamesThatLeaveTheirFolder) {
  ScratchDir data;
  Paths::SetDataRoot(data.Path());
  std::string p = data.Path().string();
  TextureFileInfo texture;
  texture.Name = "Crate__tex.zip";
  EXPECT_EQ(texture.LocalPath(), p + "/Tex_Zip/Crate__tex.zip");
  EXPECT_EQ(texture.DecompressPath(), p + "/Tex/Crate__tex.assetbundle");
  EXPECT_EQ(texture.ResourcePath(), "Tex/Crate__tex");
  texture.Name = "Other.zip";
  EXPECT_EQ(texture.LocalPath(), p + "/Tex_Zip/Crate__tex.zip") << "kept from the first read";

  MaterialFileInfo material;
  // The doubled extension shows that each .zip is handled, not just the last: AssetsName drops
  // both and DecompressPath replaces both.
  material.Name = "a.zip.zip";
  EXPECT_EQ(material.AssetsName(), "a");
  EXPECT_EQ(material.DecompressPath(), p + "/Mat/a.assetbundle.assetbundle");
  EXPECT_EQ(material.ResourcePath(), "Mat/a");
  CompressedFileInfo plain;
  plain.Name = "x.zip";
  EXPECT_EQ(plain.LocalPath(), p + "/Resources/Zip/x.zip");
  EXPECT_EQ(plain.DecompressPath(), p + "/Resources/UnZip/x.assetbundle");
  EXPECT_EQ(plain.ResourcePath(), "");
  EXPECT_EQ(PrefabFileInfo::GetDecompressPath("UI.zip"), p + "/Pfb/UI.assetbundle");

  ConfigFileInfo config;
  config.Name = "GunCfg.csv";
  EXPECT_EQ(config.LocalPath(), Paths::ContentRoot().string() + "/Cfg/GunCfg.csv");
  // This record follows a changed name, unlike the texture above, which keeps the path from its
  // first read.
  config.Name = "StageCfg.csv";
  EXPECT_EQ(config.LocalPath(), Paths::ContentRoot().string() + "/Cfg/StageCfg.csv");

  LogCapture log;
  for (const char* name : {"/etc/passwd", "../escape.zip", "a/../../b.zip", "..", "C:\\x.zip",
                           "a\\..\\..\\b.zip", ""}) {
    // A fresh record for each name, because a path once read may be kept and would hide the next
    // result.
    PrefabFileInfo bad;
    bad.Name = name;
    EXPECT_EQ(bad.LocalPath(), "") << name;
    EXPECT_EQ(bad.DecompressPath(), "") << name;
    RsListFileInfo list;
    list.Name = name;
    EXPECT_EQ(list.LocalPath(), "") << name;
  }
  EXPECT_FALSE(log.Errors().empty());
  // Sub-folders are allowed, and two dots within a longer name are harmless; it is a whole path
  // part of two dots that gets a name refused.
  EXPECT_TRUE(FileInfo::IsSafeName("Sub/ok..name.zip"));
}

}  // namespace
}  // namespace brisvane
