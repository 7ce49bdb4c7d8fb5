/*
 * Writes small carrier templates and a carrier table into scratch content, lets the data store
 * export them and compares the file with the expected text byte for byte. The store reads the
 * table when it is added and writes the file on its first frame, under a path relative to the
 * working directory, so the fixture moves that directory to a scratch folder for the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/battle/carriers/carrier_data_store.h"
#include "game/battle/range_fixture.h"

namespace brisvane {
namespace {

class CarrierDataStoreTest : public testing::RangeTest {
 protected:
  void SetUp() override {
    RangeTest::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(work_.Path());
  }
  void TearDown() override {
    // The working directory is restored while work_ still exists, so the process does not stay in
    // a folder that is about to go.
    std::filesystem::current_path(previous_);
    RangeTest::TearDown();
  }
  testing::ScratchDir work_;
  std::filesystem::path previous_;
};

TEST_F(CarrierDataStoreTest, WritesEveryCarriersChainWithItsCommasTurned) {
  content_.Write("Templates/Pfb/Carrier_Mill3.xml", R"(<Node>
  <CarrierWindmill3Target anchor="Hub/Anchor" center="Hub"/><Node name="Hub"><Node name="Anchor"/></Node>
</Node>)");
  content_.Write("Templates/Pfb/Carrier_Mill.xml", R"(<Node>
  <CarrierWindmill anchor="Hub/Anchor" center="Hub" bladesPos="Hub/B0, Hub/B1"/>
  <Node name="Hub" position="0 2 0"><Node name="Anchor"/><Node name="B0" position="0 1 0"/><Node name="B1" position="0 -1 0"/></Node>
</Node>)");
  Table("TargetsCarrierCfg.csv", "m_Id,m_Name",
        {"8,Carrier_Pendulum", "3,Carrier_Mill3", "5,Carrier_Mill"});
  testing::LogCapture log;  // the tool logs every parameter text, turned ones as errors
  auto* store = NewNode("Store")->AddComponent<CarrierDataStore>();
  ASSERT_EQ(store->Carriers().size(), 3u);
  Frames(1);  // started: the file is written
  // Binary mode keeps the "\r\n" line ends as they are on platforms that would translate them.
  std::ifstream file(work_.Path() / "Assets/ToServerData/CarrierObjectsDataCfg.csv",
                     std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // Rows keep the table's order 8, 3, 5 and are numbered from 1. Commas part the columns, so blade
  // B0 at (0, 1, 0) is written as 0_1_0, with a bar before the next blade.
  EXPECT_EQ(text.str(),
            "CarrierObjectsDataCfg,,,,[sp]\r\n"
            "3,,,,[sp]\r\n"
            "m_Count,m_Id,m_Name,m_Data,[sp]\r\n"
            "1,8,Carrier_Pendulum,0#3#0#0#0#0#5#&0#0#0#0#0#0#0#&0#-1.5#0#0#0#0#0#,[sp]\r\n"
            "2,3,Carrier_Mill3,,[sp]\r\n"
            "3,5,Carrier_Mill,0#2#0#0#0#0#7#0_0_3&0#0#0#0#0#0#8#0_1_0|0_-1_0,[sp]\r\n");
  EXPECT_EQ(text.str(), store->TableText()) << "written whole, in table order";

  // A second run replaces the file.
  Table("TargetsCarrierCfg.csv", "m_Id,m_Name", {"3,Carrier_Mill3"});
  NewNode("Again")->AddComponent<CarrierDataStore>();
  Frames(1);
  std::ifstream again(work_.Path() / "Assets/ToServerData/CarrierObjectsDataCfg.csv");
  std::stringstream second;
  second << again.rdbuf();
  EXPECT_NE(second.str().find("1,3,Carrier_Mill3,,[sp]"), std::string::npos);
  // The comma matters: without it the search would also match Carrier_Mill3, which is still in the
  // file.
  EXPECT_EQ(second.str().find("Carrier_Mill,"), std::string::npos);
}

}  // namespace
}  // namespace brisvane
