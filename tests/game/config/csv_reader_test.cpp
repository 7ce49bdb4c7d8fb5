/*
 * Writes small tables to a scratch folder, loads them through Table<TestRow> and checks the rows
 * that come out or the errors logged. A table is a line of free text, a line with the row count, a
 * header of column names and then the rows. TestRow says which names bind to which members, and
 * its defaults show what was left unbound. The fixture's Load does the writing and loading, and
 * Names flattens the result to "id=name" texts for comparison. The last test needs no table: it
 * calls the text helpers of ConfigItem directly.
 */
#include <gtest/gtest.h>

#include "game/config/config_file.h"
#include "game/config/config_test_util.h"

namespace brisvane {
namespace {

using testing::LogCapture;
using testing::ScratchDir;

// A row with a plain text, a number, a compound column and a member that no column may bind.
class TestRow : public ConfigItem {
 public:
  // The two parts go either side of the id that was looked up: a miss on 42 logs "TestCfg Id 42
  // Non-Existent".
  static constexpr MissText kMiss{"TestCfg Id ", " Non-Existent"};
  // Ties header names to members. m_ReadOnly is left out on purpose, so a column of that name must
  // change nothing, and m_Pair goes through its setter instead of straight into the member.
  static const Columns<TestRow>& ColumnList() {
    static const Columns<TestRow> columns = Columns<TestRow>()
                                                .Field("m_Id", &TestRow::m_Id)
                                                .Field("m_Name", &TestRow::m_Name)
                                                .Field("m_Count", &TestRow::m_Count)
                                                .Field("m_Rate", &TestRow::m_Rate)
                                                .Field("m_On", &TestRow::m_On)
                                                .Column("m_Pair", &TestRow::SetPair);
    return columns;
  }
  std::string m_Name = "unset";
  int64_t m_Count = -1;
  float m_Rate = 0;
  bool m_On = false;
  std::string m_Pair;  // what the setter saw, with the id bound so far
  std::string m_ReadOnly = "kept";
  // Puts the id in front of the cell to make the binding order visible. With m_Id to the left of
  // m_Pair, id 7 and cell "a#b" give "7:a#b"; in the other order the prefix would be whatever m_Id
  // held before.
  void SetPair(std::string_view cell) { m_Pair = std::to_string(m_Id) + ":" + std::string(cell); }
};

class TableFileTest : public ::testing::Test {
 protected:
  // Calls within one test reuse the same file name, so a test that loads several tables finishes
  // reading the file for one before it writes the next. The returned table stands for the lines of
  // its own call.
  Table<TestRow> Load(const std::vector<std::string>& lines, std::string_view terminator = "\n") {
    dir_.WriteTable("TestCfg.csv", lines, terminator);
    ConfigFileInfo info;
    info.Name = "TestCfg.csv";
    info.Folder = dir_.Path().string();
    Table<TestRow> table;
    table.Load(info);
    return table;
  }
  // Keeps the order in which Dict() yields its rows, so the expected lists depend on that order as
  // well as on the contents.
  std::vector<std::string> Names(const Table<TestRow>& table) {
    std::vector<std::string> names;
    for (const auto& [id, row] : table.Dict())
      names.push_back(std::to_string(id) + "=" + row->m_Name);
    return names;
  }
  ScratchDir dir_;
  LogCapture log_;
};

TEST_F(TableFileTest, BindsColumnsByNameAndLeavesTheLastHeaderCellUnbound) {
  // The first row also tests the parsing: spaces around 12 are ignored and TRUE counts as true in
  // capitals. The second has a negative number and an exponent.
  Table<TestRow> table = Load({"about", "2", "m_Name,m_Id,m_Count,m_Rate,m_On,m_Pair,m_ReadOnly",
                               "first,7, 12 ,0.25,TRUE,a#b,x", "second,8,-3,1e2,false,c,y"});
  ASSERT_EQ(Names(table), (std::vector<std::string>{"7=first", "8=second"}));
  const TestRow& first = *table[7];
  EXPECT_EQ(first.m_Count, 12);
  EXPECT_FLOAT_EQ(first.m_Rate, 0.25f);
  EXPECT_TRUE(first.m_On);
  EXPECT_EQ(first.m_Pair, "7:a#b");  // m_Id is bound before, left to right
  EXPECT_EQ(first.m_ReadOnly, "kept");
  // The last header cell is never read, whatever it names.
  Table<TestRow> last = Load({"", "1", "m_Id,m_Name", "5,five"});
  // m_Name is the last of two header cells here, so "five" is dropped and the default stays. A
  // trailing comma in the header avoids this, by making an empty cell the last one.
  EXPECT_EQ(last[5]->m_Name, "unset");
}

TEST_F(TableFileTest, AHeaderWithATrailingCommaBindsEveryName) {
  // The count line has trailing commas too, as a spreadsheet would write them: "3,,," still counts
  // as 3.
  EXPECT_EQ(Names(Load({"", "3,,,", "m_Id,m_Name,", "1,a,", "2,b,", "3,c,"})),
            (std::vector<std::string>{"1=a", "2=b", "3=c"}));
}

TEST_F(TableFileTest, CutsAtTheTerminatorOnly) {
  // With "\r\n" anywhere only "[sp]\r\n" ends a line; a bare line break stays in its cell.
  Table<TestRow> crlf = Load({"", "2", "m_Id,m_Name,", "1,one\ntwo,", "2,b,"}, "\r\n");
  EXPECT_EQ(crlf[1]->m_Name, "one\ntwo");
  EXPECT_EQ(crlf.Dict().size(), 2u);
  Table<TestRow> lf = Load({"", "1", "m_Id,m_Name,", "1,x\r\ny,"});
  // The "\r\n" inside one cell decides for the whole file, so the plain "\n" between the lines no
  // longer separates them and no row is found.
  EXPECT_EQ(lf.Dict().size(), 0u) << "a file holding \\r\\n is cut at [sp]\\r\\n only";
}

TEST_F(TableFileTest, ReadsOnlyTheCountedRows) {
  EXPECT_EQ(Names(Load({"", "1", "m_Id,m_Name,", "1,a,", "2,b,"})),
            (std::vector<std::string>{"1=a"}));
}

TEST_F(TableFileTest, OneBadCellLeavesTheWholeTableEmpty) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  // Several cases put a good row before the bad one, to show that rows already read are dropped
  // too. The overflowing id, 99,999,999,999, is past 2,147,483,647, the most that a 32-bit integer
  // holds, though it would fit the 64-bit m_Count.
  const Case cases[] = {
      {"count is a letter", {"", "x", "m_Id,m_Name,", "1,a,"}},
      {"more rows counted than written", {"", "3", "m_Id,m_Name,", "1,a,", "2,b,"}},
      {"a row one cell short", {"", "2", "m_Id,m_Name,m_Count,", "1,a,4,", "2,b"}},
      {"an empty cell under a number", {"", "2", "m_Id,m_Count,", "1,4,", "2,,"}},
      {"an overflowing number", {"", "1", "m_Id,", "99999999999,"}},
      {"junk after a number", {"", "1", "m_Id,m_Rate,", "1,1.5x,"}},
      {"no header", {"", "1"}},
  };
  for (const Case& c : cases) {
    // The log keeps the errors of earlier cases, so each case must raise the count from where it
    // stood, not merely find it above zero.
    size_t errors = log_.Errors().size();
    EXPECT_TRUE(Load(c.lines).Dict().empty()) << c.what;
    EXPECT_GT(log_.Errors().size(), errors) << c.what;
  }
  // An empty cell under text is just an empty text.
  EXPECT_EQ(Names(Load({"", "1", "m_Id,m_Name,", "1,,"})), (std::vector<std::string>{"1="}));
}

TEST_F(TableFileTest, KeepsTheFirstRowOfARepeatedId) {
  Table<TestRow> table = Load({"", "3", "m_Id,m_Name,", "5,first,", "6,other,", "5,second,"});
  EXPECT_EQ(Names(table), (std::vector<std::string>{"5=first", "6=other"}));
  // The repeat is reported with the file name and the id run together, and loading goes on: the
  // table keeps its other rows, unlike after a bad cell.
  EXPECT_TRUE(log_.Has("TestCfg.csv 5error "));
}

TEST_F(TableFileTest, AMissedLookupLogsAndGivesARowThatThrowsOnUse) {
  Table<TestRow> table = Load({"", "1", "m_Id,m_Name,", "1,a,"});
  // A miss does not throw here. It gives a row that tests false, and the exception comes when a
  // member is reached through it, so a caller can check first.
  CfgRow<TestRow> missing = table[42];
  EXPECT_FALSE(missing);
  EXPECT_TRUE(log_.Has("TestCfg Id 42 Non-Existent"));
  EXPECT_THROW((void)missing->m_Name, MissingRow);
}

TEST_F(TableFileTest, AMissingFileIsLoggedAndEmpty) {
  ConfigFileInfo info;
  info.Name = "Nowhere.csv";
  info.Folder = dir_.Path().string();
  Table<TestRow> table;
  table.Load(info);
  EXPECT_TRUE(table.Dict().empty());
  EXPECT_FALSE(log_.Errors().empty());
}

TEST(ConfigItemText, SplitsAndReplacesLikeTheCellsNeed) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ConfigItem::StrSplit("1#2#3__4#5#6", "__"), (V{"1#2#3", "4#5#6"}));
  // A '*' cuts the text as well as the given separator, so "a*b__c" gives three parts and a cell
  // cannot hold a '*' as plain text where it is split.
  EXPECT_EQ(ConfigItem::StrSplit("a*b__c", "__"), (V{"a", "b", "c"}));
  // With the longer separator "___", the "__" inside the first part is left whole, so a list can
  // nest inside another.
  EXPECT_EQ(ConfigItem::StrSplit("1#2#3__4#5#6___7#8#9", "___"), (V{"1#2#3__4#5#6", "7#8#9"}));
  EXPECT_EQ(ConfigItem::StrSplit("", "__"), std::nullopt);
  EXPECT_EQ(ConfigItem::StrReplace("", "a", "b"), std::nullopt);
  // A comma would end the cell, so "%%" stands for one in the file; likewise a backslash followed
  // by 'n' stands for a line break.
  EXPECT_EQ(ConfigItem::CommaReplace("a%%b%%"), "a,b,");
  EXPECT_EQ(ConfigItem::EnterReplace("one\\ntwo"), "one\ntwo");
}

}  // namespace
}  // namespace brisvane
