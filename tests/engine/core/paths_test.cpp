#include "engine/core/paths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace brisvane {
namespace {

namespace fs = std::filesystem;

TEST(Paths, ContentComesFromTheRootThenFromEachFallbackInTurn) {
  std::string pattern = (fs::temp_directory_path() / "brisvane-paths-XXXXXX").string();
  fs::path root = mkdtemp(pattern.data());
  for (const char* file : {"main/Scenes/A.xml", "first/Scenes/A.xml", "first/Scenes/B.xml",
                           "second/Scenes/B.xml", "second/Scenes/C.xml"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << file;
  }
  Paths::SetContentRoot(root / "main");
  EXPECT_EQ(Paths::Content("Scenes/C.xml"), root / "main/Scenes/C.xml");
  Paths::AddContentFallback(root / "first");
  Paths::AddContentFallback(root / "second");
  EXPECT_EQ(Paths::Content("Scenes/A.xml"), root / "main/Scenes/A.xml");
  EXPECT_EQ(Paths::Content("Scenes/B.xml"), root / "first/Scenes/B.xml");
  EXPECT_EQ(Paths::Content("Scenes/C.xml"), root / "second/Scenes/C.xml");
  EXPECT_EQ(Paths::Content("Scenes/D.xml"), root / "main/Scenes/D.xml");
  fs::remove_all(root);
}

}  // namespace
}  // namespace brisvane
