/*
 * Tests the steps a driver script goes through before anything runs. Text is split into words, a
 * whole script becomes numbered lines, and a command table matches a line's words to an entry and
 * counts the arguments left over. The matching rules are tried on a small table of fakes first,
 * then sample lines are looked up in the driver's own table. The last test reads the command line
 * that names the script. No command is run and no Driver is made.
 */
#include "script.h"

#include <gtest/gtest.h>

#include "commands.h"
#include "driver.h"

namespace brisvane::drive {
namespace {

using Words = std::vector<std::string>;

TEST(ScriptTest, WordsSplitAtBlanksAndQuotesKeepThemWhole) {
  EXPECT_EQ(SplitWords("wait 1.5"), (Words{"wait", "1.5"}));
  EXPECT_EQ(SplitWords("  until\tshown   \"Panel Root/Ok Button\" "),
            (Words{"until", "shown", "Panel Root/Ok Button"}));
  EXPECT_EQ(SplitWords(R"(expect text Title "say \"hi\" \\ bye")"),
            (Words{"expect", "text", "Title", R"(say "hi" \ bye)"}));
  // An empty pair of quotes still counts as a word; dropped, it would leave three words here and
  // no way to pass an empty argument.
  EXPECT_EQ(SplitWords(R"(expect stored Name "")"), (Words{"expect", "stored", "Name", ""}));
  EXPECT_THROW(SplitWords(R"(tap "Ok)"), LineFailed);
  // A closing quote has to end its word: text straight after it is refused, not joined on.
  EXPECT_THROW(SplitWords(R"(tap "Ok"Cancel)"), LineFailed);
}

TEST(ScriptTest, LinesKeepTheirNumbersAndSkipCommentsAndBlanks) {
  std::vector<ScriptLine> lines =
      ParseScript("# options: --seed 3\n\nwait 1\r\n  # indented note\nload  Start \n", "a.drive");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].text, "wait 1");
  EXPECT_EQ(lines[1].number, 5);
  // Only the ends are trimmed: the double blank inside stays in the text, and splitting into words
  // is what removes it.
  EXPECT_EQ(lines[1].text, "load  Start");
  EXPECT_EQ(lines[1].words, (Words{"load", "Start"}));

  try {
    ParseScript("wait 1\ntap \"Ok\n", "b.drive");
    FAIL() << "an unclosed quote passed";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "b.drive:2: a quote is not closed");
  }
}

void Nothing(Driver&, Arguments) {}
// "expect" stands before "expect stored" on purpose, so a table that kept this order would match
// the shorter name first.
constexpr Command kFakes[] = {
    {"expect", "THING", 1, 1, Nothing},
    {"expect stored", "KEY TEXT", 2, 2, Nothing},
    {"release", "", 0, 0, Nothing},
};

TEST(CommandTableTest, TheLongestNameWinsAndArgumentsAreCounted) {
  CommandTable table({kFakes});
  // A named vector, because the match's arguments view these words and Find deletes its overload
  // for temporaries.
  Words line{"expect", "stored", "Coins", "3"};
  CommandTable::Match stored = table.Find(line);
  EXPECT_EQ(stored.command->name, "expect stored");
  EXPECT_EQ(Words(stored.arguments.begin(), stored.arguments.end()), (Words{"Coins", "3"}));
  Words other{"expect", "stars"};
  EXPECT_EQ(table.Find(other).command->name, "expect");

  auto failure = [&](const Words& words) {
    try {
      table.Find(words);
    } catch (const LineFailed& error) {
      return std::string(error.what());
    }
    return std::string("(passed)");
  };
  // The name is settled before the arguments are counted, so a line one short gets the usage of
  // "expect stored" and does not fall back to "expect".
  EXPECT_EQ(failure({"expect", "stored", "Coins"}), "usage: expect stored KEY TEXT");
  // With no usage text, the message must end at the name without a trailing blank.
  EXPECT_EQ(failure({"release", "now"}), "usage: release");
  EXPECT_EQ(failure({"jump"}), "unknown command \"jump\"");
}

TEST(CommandTableTest, EveryLineOfTheDriverHasOneEntry) {
  const CommandTable& all = CommandTable::All();
  for (const Words& line : std::vector<Words>{{"wait", "1"},
                                              {"until", "scene", "Start"},
                                              {"load", "Start"},
                                              {"press", "1", "2"},
                                              {"move", "1", "2"},
                                              {"release"},
                                              {"back"},
                                              {"stored", "K"},
                                              {"expect", "stored", "K", "V"},
                                              {"stats"}}) {
    // Looking a line up is enough: Find throws for an unknown name and for a wrong count, so a
    // pass shows both are accepted.
    EXPECT_NO_THROW(all.Find(line)) << line[0];
  }
}

TEST(DriveOptionsTest, CommandLines) {
  DriveOptions options = ParseDriveOptions(std::vector<std::string_view>{
      "--data-dir", "d", "--seed", "7", "--size", "1080x1920", "--draw", "s.drive"});
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.size, glm::ivec2(1080, 1920));
  EXPECT_TRUE(options.draw);
  EXPECT_EQ(options.script, "s.drive");

  EXPECT_EQ(ParseDriveOptions(std::vector<std::string_view>{"-"}).script, "-");
  EXPECT_EQ(ParseDriveOptions(std::vector<std::string_view>{"-"}).size, glm::ivec2(720, 1280));
  // In turn: no script, two scripts, a size without a height, a size whose width is zero, a seed
  // that is no number, an unknown option, and an option whose value is missing.
  for (std::vector<std::string_view> bad :
       std::vector<std::vector<std::string_view>>{{},
                                                  {"a.drive", "b.drive"},
                                                  {"--size", "720", "a.drive"},
                                                  {"--size", "0x10", "a.drive"},
                                                  {"--seed", "many", "a.drive"},
                                                  {"--fast", "a.drive"},
                                                  {"a.drive", "--seed"}}) {
    EXPECT_THROW(ParseDriveOptions(bad), std::invalid_argument) << bad.size();
  }
}

}  // namespace
}  // namespace brisvane::drive
