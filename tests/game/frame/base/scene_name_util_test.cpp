/*
 * Checks the helpers that classify scene names, validate what a player types, and convert between
 * numbers, bytes and text. The scene and name tests depend on tables, so they write one to a
 * scratch directory, set the content root and run the offline load before they ask anything. The
 * remaining checks need no setup.
 */
#include <gtest/gtest.h>

#include "engine/core/convert.h"
#include "engine/core/paths.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/base/input_util.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/base/utils.h"

namespace brisvane {
namespace {

TEST(SceneNameUtil, BattleScenesAndArenaKinds) {
  // These names are the exceptions; a name such as SceneSnow counts as a battle scene.
  for (const char* name : {"", "Start", "Loading", "MainUI"})
    EXPECT_FALSE(SceneNameUtil::IsBattleScene(name)) << name;
  for (const char* name : {"TutorialMatch", "SceneSnow"})
    EXPECT_TRUE(SceneNameUtil::IsBattleScene(name)) << name;

  testing::ScratchDir content;
  content.WriteTable("Cfg/ArenaCfg.csv", {"", "1", "m_Id,m_SceneId,", "7003,3,"});
  Paths::SetContentRoot(content.Path());
  // The load reads from the content root, so the root must be set first.
  LoadFileUtil::Offline_LoadFiles();
  testing::LogCapture log;
  // Arena 7003 has scene id 3, which is the desert. An unknown room falls back to the stadium and
  // logs its id.
  EXPECT_EQ(SceneNameUtil::GetSceneTypeByRoomId(7003), SceneNameUtil::SceneType::SceneDesert);
  EXPECT_EQ(EnumName(SceneNameUtil::GetSceneTypeByRoomId(7003)), "SceneDesert");
  EXPECT_EQ(SceneNameUtil::GetSceneTypeByRoomId(1), SceneNameUtil::SceneType::SceneStadium);
  EXPECT_TRUE(log.Has("not find room id: 1"));
}

TEST(InputUtil, CodesAddressesAndPhones) {
  // A code is exactly six digits, so five, seven or a letter among them fail.
  EXPECT_TRUE(InputUtil::IsCode("012345"));
  for (const char* bad : {"", "12345", "1234567", "12a456"})
    EXPECT_FALSE(InputUtil::IsCode(bad)) << bad;
  // Dots and hyphens are accepted before the @, and so is a bracketed numeric address after it. An
  // ending of seven letters is refused below.
  EXPECT_TRUE(InputUtil::IsEmail("first.last-1@mail.example.com"));
  EXPECT_TRUE(InputUtil::IsEmail("a@[10.0.0.1]"));
  for (const char* bad : {"", "a@b", "a@b.toolong", "@b.com", "a b@c.com"})
    EXPECT_FALSE(InputUtil::IsEmail(bad)) << bad;
  EXPECT_TRUE(InputUtil::IsMobilePhone("13800138000"));
  // Four digits are too few and thirteen too many.
  for (const char* bad : {"1234", "1234567890123", "12345a"})
    EXPECT_FALSE(InputUtil::IsMobilePhone(bad)) << bad;
}

TEST(InputUtil, NamesAreRefusedInOrder) {
  testing::ScratchDir content;
  content.WriteTable("Cfg/SwearWordCfg.csv", {"", "2", "m_Id,m_Des,", "1,bad,", "2,worse,"});
  Paths::SetContentRoot(content.Path());
  LoadFileUtil::Offline_LoadFiles();
  using S = State::AlterNameState;
  std::string word;
  // Both names are empty, yet the answer is Null and not NoChange, so the empty check comes first.
  EXPECT_EQ(InputUtil::IsPermitName("", "", word), S::Null);
  // This name has 17 characters.
  EXPECT_EQ(InputUtil::IsPermitName("abcdefghijklmnopq", "x", word), S::TooLong);
  EXPECT_EQ(InputUtil::IsPermitName("Marksman", "Marksman", word), S::NoChange);
  // An underscore, a space and a letter outside ASCII are each refused as a format error.
  EXPECT_EQ(InputUtil::IsPermitName("Mark_sman", "x", word), S::NonFormat);
  EXPECT_EQ(InputUtil::IsPermitName("Mark sman", "x", word), S::NonFormat);
  EXPECT_EQ(InputUtil::IsPermitName("Ölaf", "x", word), S::NonFormat);
  // "worse" stands before "bad" in the name but after it in the table, so the reported word shows
  // which order counts.
  EXPECT_EQ(InputUtil::IsPermitName("reallyworsebad", "x", word), S::ContainSwearWord);
  EXPECT_EQ(word, "bad") << "the first word in table order";
  EXPECT_EQ(InputUtil::IsPermitName("Bad1", "x", word), S::Ok) << "case-sensitive";
}

TEST(Utils, BytesBothWaysAndBase64) {
  // The flag puts the most significant byte first; false reverses the order.
  EXPECT_EQ(Utils::GetIntBytes(0x01020304, true), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Utils::GetIntBytes(0x01020304, false), (std::vector<uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(Utils::GetShortBytes(-2, true), (std::vector<uint8_t>{0xFF, 0xFE}));
  EXPECT_EQ(Utils::GetLongBytes(-1, false), std::vector<uint8_t>(8, 0xFF));
  // With a caller's buffer, its size sets the width, so -256 fills six bytes.
  std::vector<uint8_t> buffer(6);
  Utils::GetIntBytes(-256, buffer, true);
  EXPECT_EQ(buffer, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})) << "sign extends";
  std::vector<uint8_t> four{1, 2, 3, 4}, five(5), none;
  EXPECT_EQ(Utils::GetInt(&four, true), 0x01020304);
  EXPECT_EQ(Utils::GetInt(&four, false), 0x04030201);
  // A null pointer or more bytes than the type holds gives -1, whereas an empty vector gives 0.
  EXPECT_EQ(Utils::GetInt(&five, true), -1);
  EXPECT_EQ(Utils::GetInt(nullptr, true), -1);
  EXPECT_EQ(Utils::GetInt(&none, true), 0);
  EXPECT_EQ(Utils::GetShort(&four, true), -1);
  EXPECT_EQ(Utils::GetIntBySplitString("1#-2#30", '#'), (std::vector<int32_t>{1, -2, 30}));
  EXPECT_THROW(Utils::GetIntBySplitString("1#x", '#'), ConvertError);
  // Lengths 0 to 6 cover each remainder of the three-byte groups, and so each amount of padding.
  for (std::string_view text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    std::string encoded = Utils::EncodeBytesToStr(bytes);
    EXPECT_EQ(Utils::DecodeStrToBytes(encoded), bytes) << text;
  }
  EXPECT_EQ(Utils::EncodeBytesToStr(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
  // One text has a character outside the alphabet, the other has data after its padding; both
  // decode to no value.
  EXPECT_FALSE(Utils::DecodeStrToBytes("Zm9v!"));
  EXPECT_FALSE(Utils::DecodeStrToBytes("Zg=a"));
}

}  // namespace
}  // namespace brisvane
