/*
 * Checks where the program finds its content folder, where it keeps its data, how it starts its
 * log and how it reads its command line. The fixture gives each folder test an empty temporary
 * tree, in which the test lays out a build or an installation, and deletes it afterwards. The
 * command line test touches no files and so runs without the fixture. The environment variables
 * set here belong to the whole process and outlive the test that set them.
 */
#include "engine/host/startup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's, so it needs a writable string, and root_ can
    // be set only after the call.
    std::string pattern = (fs::temp_directory_path() / "startup-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  // Creates the folder with its parents and returns its path with links resolved. The folder has
  // to exist first, since canonical throws for a missing path, and the temporary folder may itself
  // be reached through a link.
  fs::path Make(const fs::path& relative) {
    fs::create_directories(root_ / relative);
    return fs::canonical(root_ / relative);
  }
  fs::path root_;
};

TEST_F(StartupTest, ContentIsFoundBesideABuildOrInAnInstallation) {
  // A build folder: content/ beside the executable, here a link as the build makes it.
  fs::path source = Make("source/content");
  Make("build/release");
  fs::create_directory_symlink(source, root_ / "build/release/content");
  // The executable is never created: its path alone decides. The expected value is the link's
  // target, so the answer comes back resolved.
  EXPECT_EQ(Startup::FindContentRoot(root_ / "build/release/brisvane"), source);

  // An installation: <prefix>/bin/brisvane and <prefix>/share/brisvane/content.
  fs::path installed = Make("prefix/share/brisvane/content");
  Make("prefix/bin");
  // Nothing named content lies beside this executable, so the answer has to come from share under
  // the parent of bin.
  EXPECT_EQ(Startup::FindContentRoot(root_ / "prefix/bin/brisvane"), installed);

  // Not even the folder exists here, which must give an empty answer and no exception.
  EXPECT_EQ(Startup::FindContentRoot(root_ / "elsewhere/brisvane"), std::nullopt);
  // A file of that name is no content folder.
  std::ofstream(Make("odd") / "content") << "not a folder";
  // The temporary stream closed at the end of its statement, so the file is on disk before the
  // search.
  EXPECT_EQ(Startup::FindContentRoot(root_ / "odd/brisvane"), std::nullopt);
}

TEST_F(StartupTest, DataLivesUnderXdgDataHomeOrElseTheHomeFolder) {
  setenv("XDG_DATA_HOME", "/somewhere/data", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(Startup::DefaultDataRoot(), fs::path("/somewhere/data/brisvane"));
  // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(Startup::DefaultDataRoot(), fs::path("/home/player/.local/share/brisvane"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Startup::DefaultDataRoot(), fs::path("/home/player/.local/share/brisvane"));
}

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// comparison.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(StartupTest, PrepareFindsTheContentAndLogsBesideTheStore) {
  fs::path data = Make("data");
  // Prepare must set this log aside: its text is looked for in log.old.txt below.
  std::ofstream(data / "log.txt") << "the run before\n";
  ASSERT_EQ(Startup::Prepare(data), std::nullopt);
  // The content beside this test's executable, as beside the game's.
  EXPECT_TRUE(fs::exists(Paths::ContentRoot()));
  EXPECT_TRUE(fs::exists(Paths::Content("Sounds/Audio/main_click.wav")))
      << "what the build makes from the content is found as content";
  EXPECT_EQ(Paths::DataRoot(), data);

  Log::Info("an ordinary line");
  // Capturing starts after the ordinary line, so the exact match below speaks for the error line
  // alone.
  testing::internal::CaptureStderr();
  Log::Error("a bad line");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: a bad line\n");
  // The log is read while the program still runs, so both lines must have reached the file
  // already. Searching, not comparing, leaves room for other lines around them.
  std::string log = Read(data / "log.txt");
  EXPECT_NE(log.find("an ordinary line\nerror: a bad line\n"), std::string::npos) << log;
  EXPECT_EQ(Read(data / "log.old.txt"), "the run before\n");
  // The mask drops the owner's bits: whatever those are, nobody else may read, write or run the
  // file.
  EXPECT_EQ(
      fs::status(data / "log.txt").permissions() & (fs::perms::group_all | fs::perms::others_all),
      fs::perms::none);
}

TEST(GameOptionsTest, CommandLines) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool help, version;
    std::string dataDir, error;
  } cases[] = {
      {{}, false, false, "", ""},
      {{"--help"}, true, false, "", ""},
      {{"-h"}, true, false, "", ""},
      {{"--version"}, false, true, "", ""},
      {{"--data-dir", "/tmp/a b"}, false, false, "/tmp/a b", ""},
      {{"--data-dir=saves"}, false, false, "saves", ""},
      {{"--data-dir"}, false, false, "", "--data-dir needs a folder."},
      {{"--data-dir", ""}, false, false, "", "--data-dir needs a folder."},
      {{"--fullscreen"}, false, false, "", "Unknown option --fullscreen."},
      {{"level3"}, false, false, "", "Unknown option level3."},
  };
  for (const Case& c : cases) {
    Startup::GameOptions options = Startup::ParseGameOptions(c.arguments);
    // Names the row in a failure message; the empty command line has no first argument to take.
    std::string line = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
    EXPECT_EQ(options.help, c.help) << line;
    EXPECT_EQ(options.version, c.version) << line;
    EXPECT_EQ(options.dataDir, fs::path(c.dataDir)) << line;
    EXPECT_EQ(options.error, c.error) << line;
  }
}

}  // namespace
}  // namespace brisvane
