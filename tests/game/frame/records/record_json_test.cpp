/*
 * Checks how records turn into JSON and back through the Members list that each type declares, and
 * how RWData loads and saves them on top of that. One list drives both directions: the writer puts
 * out every entry in list order, and the reader assigns just the writable ones. Text that does not
 * fit throws a RecordError, which loading turns into a new record and a backup of the old text.
 */
#include "game/frame/records/record_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "game/frame/records/rw_data.h"

namespace brisvane {
namespace {

// The values have a gap, so the tests can tell that the number is stored and not the position in
// the list.
enum class Colour : int32_t { Red = 1, Blue = 7 };

struct Leaf {
  static inline int32_t made = 0;  // counts constructions, as a record's own counter might
  Leaf() : id(++made) {}
  // A static entry is written with each leaf, but a value read for it is ignored.
  static constexpr int32_t Max = 120;
  int32_t id;
  int64_t big = 0;
  template <class V>
  static void Members(V& v) {
    v.Static("Max", Max);
    v.Field("id", &Leaf::id);
    v.Field("big", &Leaf::big);
  }
};

// Holds one of each kind of member the JSON code handles: properties with and without a setter, a
// static, text, a flag, a float, an enum, a list of records and an owned pointer that may be
// empty.
class Sample : public RWData {
 public:
  static constexpr const char* prefsKey = "Sample";
  int32_t Tier() const { return tier_; }
  void SetTier(int32_t tier) {
    tier_ = tier;
    // Tells whether the reader went through the setter, which a look at tier_ alone could not
    // show.
    setterRan = true;
  }
  int32_t Twenty() const { return 20; }
  bool setterRan = false;

  std::string name = "start";
  bool on = true;
  float volume = 0.5f;
  Colour colour = Colour::Red;
  // Builds two leaves, so every new Sample raises Leaf::made by two.
  std::vector<Leaf> leaves = std::vector<Leaf>(2);
  std::unique_ptr<Leaf> spare;

  template <class V>
  static void Members(V& v) {
    v.Property("Tier", &Sample::Tier, &Sample::SetTier);
    v.Property("Twenty", &Sample::Twenty);
    v.Static("prefsKey", std::string(prefsKey));
    v.Field("name", &Sample::name);
    v.Field("on", &Sample::on);
    v.Field("volume", &Sample::volume);
    v.Field("colour", &Sample::colour);
    v.Field("leaves", &Sample::leaves);
    v.Field("spare", &Sample::spare);
  }
  std::string ToJsonString() const override { return record_json::Write(*this); }
  void FromJsonString(std::string_view text) override { record_json::Read(text, *this); }

 private:
  int32_t tier_ = 1;
};

TEST(RecordJson, WritesTheMembersInListOrder) {
  // The ids come from a counter shared by all tests, so it must start at zero for the leaves to be
  // 1 and 2.
  Leaf::made = 0;
  Sample sample;
  EXPECT_EQ(sample.ToJsonString(),
            R"({"Tier":1,"Twenty":20,"prefsKey":"Sample","name":"start","on":true,)"
            R"("volume":0.5,"colour":1,"leaves":[{"Max":120,"id":1,"big":0},)"
            R"({"Max":120,"id":2,"big":0}],"spare":null})");
}

TEST(RecordJson, ReadingAssignsWhatIsWritableAndKeepsTheRest) {
  Sample sample;
  // Entries without a setter, statics and unknown names are skipped without an error. The list is
  // replaced, not merged: two leaves become one. 5000000000 does not fit in 32 bits, so it shows
  // that the wide field keeps its full value.
  sample.FromJsonString(R"({"Twenty":3,"prefsKey":"Other","unknown":[1,2],"name":"Ann","colour":7,)"
                        R"("leaves":[{"id":9,"big":5000000000,"Max":3}],"spare":{"id":4}})");
  EXPECT_FALSE(sample.setterRan);
  EXPECT_EQ(sample.Tier(), 1);
  EXPECT_EQ(sample.Twenty(), 20);
  EXPECT_EQ(sample.name, "Ann");
  EXPECT_TRUE(sample.on);  // absent: the constructor's value
  EXPECT_EQ(sample.colour, Colour::Blue);
  ASSERT_EQ(sample.leaves.size(), 1u);
  EXPECT_EQ(sample.leaves[0].id, 9);
  EXPECT_EQ(sample.leaves[0].big, 5000000000);
  ASSERT_TRUE(sample.spare);
  EXPECT_EQ(sample.spare->id, 4);

  // Null is accepted for members that can be empty: the pointer is released, the text becomes ""
  // and the list loses its leaf.
  sample.FromJsonString(R"({"Tier":6,"spare":null,"name":null,"leaves":null})");
  EXPECT_TRUE(sample.setterRan);
  EXPECT_EQ(sample.Tier(), 6);
  EXPECT_FALSE(sample.spare);
  EXPECT_EQ(sample.name, "");
  EXPECT_TRUE(sample.leaves.empty());
}

TEST(RecordJson, RoundTrips) {
  Sample sample;
  sample.SetTier(4);
  sample.name = "quote \" and \xe4\xb8\xad";
  // 0.1 has no exact binary form, so the written digits must be enough to read the same float
  // back. The name above covers an escaped quote and a character of several UTF-8 bytes.
  sample.volume = 0.1f;
  sample.spare = std::make_unique<Leaf>();
  Sample again;
  again.FromJsonString(sample.ToJsonString());
  EXPECT_EQ(again.ToJsonString(), sample.ToJsonString());
}

TEST(RecordJson, TextOfAnotherShapeThrowsWithoutItsValues) {
  // The cases run from broken text through a wrong top-level value to wrong members. The two Tier
  // limits are one step outside the 32-bit range, 1.5 is not whole, and 1e300 is too large for a
  // float.
  const char* cases[] = {
      "",
      "not json secret-token",
      "[1,2]",
      "7",
      R"({"name":5})",
      R"({"on":1})",
      R"({"Tier":2147483648})",
      R"({"Tier":-2147483649})",
      R"({"Tier":1.5})",
      R"({"volume":1e300})",
      R"({"leaves":{"id":1}})",
      R"({"leaves":[5]})",
      R"({"spare":"secret-token"})",
  };
  for (const char* text : cases) {
    Sample sample;
    try {
      sample.FromJsonString(text);
      // Reached only when the read did not throw. Another exception type would not be caught below
      // and would fail the test as well.
      ADD_FAILURE() << text;
    } catch (const RecordError& failure) {
      EXPECT_EQ(std::string(failure.what()).find("secret"), std::string::npos);
    }
  }
}

TEST(RWData, LoadGivesANewRecordForNothingAndForUnreadableText) {
  Store::DeleteAll();
  EXPECT_EQ(RWData::Load<Sample>("Sample")->name, "start");

  Sample stored;
  stored.name = "kept";
  stored.Save("Sample");
  EXPECT_EQ(RWData::Load<Sample>("Sample")->name, "kept");

  // The name is valid and comes before the bad flag, so a reader that goes on with a half-filled
  // record would return "x". Expecting "start" shows that a new record is used.
  Store::SetText("Sample", R"({"name":"x","on":"token-abc"})");
  std::vector<std::string> lines;
  Log::Sink previous =
      Log::SetSink([&](LogChannel, std::string_view line) { lines.emplace_back(line); });
  auto loaded = RWData::Load<Sample>("Sample");
  // The sink refers to the local list, so the previous one is put back before that list goes away.
  Log::SetSink(previous);
  EXPECT_EQ(loaded->name, "start");
  EXPECT_EQ(Store::GetText(RWData::BackupKey("Sample")), R"({"name":"x","on":"token-abc"})");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Sample"), std::string::npos);
  EXPECT_EQ(lines[0].find("token-abc"), std::string::npos);
}

}  // namespace
}  // namespace brisvane
