/*
 * Checks that a content path resolves to the first root that has the file, with the main root
 * ahead of the fallbacks. The roots are static state in Paths, so the order of the calls matters.
 */
#include "engine/core/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace brisvane {
namespace {

namespace fs = std::filesystem;

TEST(PathsTest, ContentFallsBackToLaterRootsForWhatTheFirstLacks) {
  std::string pattern = (fs::temp_directory_path() / "paths-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path root = pattern;
  // Start is only under game, Showroom only under tests, and Both under each.
  for (const char* file : {"game/Scenes/Start.xml", "game/Scenes/Both.xml", "tests/Scenes/Both.xml",
                           "tests/Scenes/Showroom.xml"}) {
    fs::create_directories((root / file).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // lookup.
    std::ofstream(root / file) << "<Scene/>";
  }
  Paths::SetContentRoot(root / "game");
  // Without a fallback, a missing file still gets a path under the main root.
  EXPECT_EQ(Paths::Content("Scenes/Showroom.xml"), root / "game/Scenes/Showroom.xml");

  Paths::AddContentFallback(root / "tests");
  EXPECT_EQ(Paths::Content("Scenes/Start.xml"), root / "game/Scenes/Start.xml");
  EXPECT_EQ(Paths::Content("Scenes/Both.xml"), root / "game/Scenes/Both.xml");  // the game's wins
  EXPECT_EQ(Paths::Content("Scenes/Showroom.xml"), root / "tests/Scenes/Showroom.xml");
  // What no root has is named under the first, for the message that says it is missing.
  EXPECT_EQ(Paths::Content("Scenes/None.xml"), root / "game/Scenes/None.xml");
  fs::remove_all(root);
}

}  // namespace
}  // namespace brisvane
