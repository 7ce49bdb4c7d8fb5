// The machinery that every wire record shares: building, sharing, merging, equality, the text form,
// and what bad bytes do.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/enum_names.h"
#include "game/wire/messages.wire.h"
#include "game/wire/msg.h"
#include "game/wire/wire_test_util.h"

namespace brisvane::wire {
namespace {

// Runs `attempt` and hands back the text of the T it throws, or "no error" when it returns
// normally. An exception of another type isn't caught here, so it leaves the helper and fails the
// calling test.
template <class T, class F>
std::string ErrorOf(F&& attempt) {
  try {
    attempt();
  } catch (const T& error) {
    // The text is copied into the returned string, because what() points into an exception that
    // ends with this handler.
    return error.what();
  }
  return "no error";
}

TEST(WireRecord, EmptyBuildersGiveTheSharedDefault) {
  const CCRoomStatus built = CCRoomStatus::CreateBuilder().Build();
  EXPECT_TRUE(built.SameObject(CCRoomStatus::DefaultInstance()));
  EXPECT_EQ(built.SerializedSize(), 0);
  EXPECT_TRUE(built.ToByteArray().empty());

  // Parsing no bytes makes a record of its own, equal to the default but not the same object. Its
  // absent nested record still reads as the shared default of that type.
  const CCRoomStatus parsed = CCRoomStatus::ParseFrom(Bytes{});
  EXPECT_EQ(parsed, CCRoomStatus::DefaultInstance());
  EXPECT_FALSE(parsed.SameObject(CCRoomStatus::DefaultInstance()));
  EXPECT_FALSE(parsed.HasTurn());
  EXPECT_TRUE(parsed.P1Data().SameObject(CCRoomUserData::DefaultInstance()));

  // Merging the default brings no field in, so Build still hands out the shared object.
  auto builder = CCRoomStatus::CreateBuilder();
  builder.MergeFrom(CCRoomStatus::DefaultInstance());
  EXPECT_TRUE(builder.Build().SameObject(CCRoomStatus::DefaultInstance()));
}

TEST(WireRecord, RequiredFieldsAreCheckedOnBuildAndParse) {
  // Build and ParseFrom make the same check and give the same text, but throw different types:
  // UninitializedMessageError for a caller's builder, InvalidMessageError for input.
  EXPECT_EQ(ErrorOf<UninitializedMessageError>([] { CCLoginRequest::CreateBuilder().Build(); }),
            "Message Tavrin.ProtoBuf.CCLoginRequest is missing required fields");
  // BuildPartial skips the required check, which is how a test gets the bytes of an incomplete
  // record. 0A is field 1 with wire type 2 (1 * 8 + 2), 01 the length and 61 the letter a.
  const CCLoginRequest partial = CCLoginRequest::CreateBuilder().SetId("a").BuildPartial();
  EXPECT_FALSE(partial.IsInitialized());
  EXPECT_EQ(Hex(partial.ToByteArray()), "0A 01 61");
  EXPECT_EQ(ErrorOf<InvalidMessageError>([&] { CCLoginRequest::ParseFrom(partial.ToByteArray()); }),
            "Message Tavrin.ProtoBuf.CCLoginRequest is missing required fields");

  // A vector without y, two records down: the error names the outermost record.
  const Bytes nested = Hex("0A 07 42 05 0D 00 00 00 00");
  // 0A 07 opens field 1 with seven bytes, 42 05 opens field 8 inside it with five, and 0D with
  // four zero bytes is the vector's x. The check therefore has to descend through both levels to
  // miss y.
  EXPECT_EQ(ErrorOf<InvalidMessageError>([&] { CCRoomStatus::ParseFrom(nested); }),
            "Message Tavrin.ProtoBuf.CCRoomStatus is missing required fields");
  auto user = CCRoomUserData::CreateBuilder().SetTargetPosOff(
      CCVector2::CreateBuilder().SetX(0).BuildPartial());
  // A record already built partially is accepted by the setter, and IsInitialized looks down into
  // it. Passing the builder itself makes the setter build it with the full check, so that call
  // throws at once.
  EXPECT_FALSE(CCRoomStatus::CreateBuilder().SetP1Data(user.BuildPartial()).IsInitialized());
  EXPECT_THROW(CCRoomStatus::CreateBuilder().SetP1Data(user), UninitializedMessageError);

  // The builder keeps what it had and can be completed.
  auto login = CCLoginRequest::CreateBuilder().SetId("a").SetToken("t");
  // The failed Build must leave id and token in place, as the next line adds just the version and
  // expects the token back.
  EXPECT_THROW(login.Build(), UninitializedMessageError);
  EXPECT_EQ(login.SetClientVersion("1.6.0").Build().Token(), "t");
}

TEST(WireRecord, BuiltRecordsNeverChange) {
  auto builder = CCRoomUserData::CreateBuilder().AddScoreList(1);
  const CCRoomUserData first = builder.Build();
  // Build may return the same object again for as long as the builder is unchanged, and a builder
  // made from a record gives that record back until it is edited.
  EXPECT_TRUE(builder.Build().SameObject(first));  // nothing changed in between
  EXPECT_TRUE(first.ToBuilder().Build().SameObject(first));
  const int size = first.SerializedSize();
  builder.AddScoreList(2).SetRoundCnt(3);
  // The builder's list accessor gives direct access for writing. After a Build, the builder must
  // part from the record it handed out before such a write, or the 4 would show up in `first`.
  builder.ScoreListList().push_back(4);
  const CCRoomUserData second = builder.Build();
  EXPECT_EQ(first.ScoreListList(), std::vector<std::int32_t>{1});
  EXPECT_EQ(first.SerializedSize(), size);
  EXPECT_EQ(second.ScoreListList(), (std::vector<std::int32_t>{1, 2, 4}));
  EXPECT_FALSE(second.SameObject(first));

  // Clearing empties the builder alone: `second` keeps its round count, and the next Build is back
  // at the shared default.
  builder.Clear();
  EXPECT_EQ(second.RoundCnt(), 3);
  EXPECT_TRUE(builder.Build().SameObject(CCRoomUserData::DefaultInstance()));

  // A copied builder, like a clone, goes its own way.
  auto original = CCRoomUserData::CreateBuilder().SetRoundCnt(1);
  auto copy = original;
  auto clone = original.Clone();
  copy.SetRoundCnt(2);
  clone.SetRoundCnt(3);
  EXPECT_EQ(original.Build().RoundCnt(), 1);
  EXPECT_EQ(copy.Build().RoundCnt(), 2);
  EXPECT_EQ(clone.Build().RoundCnt(), 3);
}

TEST(WireRecord, NestedRecordsOutliveTheirParents) {
  CCRoomUserData kept;
  {
    // 0A 0E is a nested record of 14 bytes: 38 01 sets is_online, and 42 0A holds a vector of ten
    // bytes with x 1.0 (00 00 80 3F) and y 2.0 (00 00 00 40), low byte first. `status` is
    // destroyed at the closing brace, so `kept` must hold on to its data, the vector included.
    const auto status =
        CCRoomStatus::ParseFrom(Hex("0A 0E 38 01 42 0A 0D 00 00 80 3F 15 00 00 00 40"));
    kept = status.P1Data();
  }
  EXPECT_TRUE(kept.IsOnline());
  EXPECT_EQ(kept.TargetPosOff().Y(), 2.0f);
}

TEST(WireRecord, AccessorsFollowPresenceAndDefaults) {
  auto builder = CCRoomStatus::CreateBuilder().SetMatchId("m").SetP1Data(
      CCRoomUserData::CreateBuilder().SetRoundCnt(1));
  EXPECT_TRUE(builder.HasMatchId());
  // Clearing removes the presence as well as the value, which is why nothing at all is written
  // afterwards.
  builder.ClearMatchId().ClearP1Data();
  const auto cleared = builder.Build();
  EXPECT_FALSE(cleared.HasMatchId());
  EXPECT_EQ(cleared.MatchId(), "");
  EXPECT_FALSE(cleared.HasP1Data());
  EXPECT_TRUE(cleared.P1Data().SameObject(CCRoomUserData::DefaultInstance()));
  EXPECT_TRUE(cleared.ToByteArray().empty());

  // The one field whose default is not zero.
  EXPECT_TRUE(CCGetThirdTokenRequest::DefaultInstance().IsLink());
  // Clearing goes back to the field's own default, true, and not to the false that was set before.
  // The response's field of the same name defaults to false.
  const auto token = CCGetThirdTokenRequest::CreateBuilder().SetIsLink(false).ClearIsLink().Build();
  EXPECT_TRUE(token.IsLink());
  EXPECT_FALSE(token.HasIsLink());
  EXPECT_FALSE(CCGetThirdTokenResponse::DefaultInstance().IsLink());
  // Presence decides what is written, not the value: a field set to its own default still goes
  // out, as tag 18 (field 3, varint) and 01.
  EXPECT_EQ(Hex(CCGetThirdTokenRequest::CreateBuilder().SetIsLink(true).Build().ToByteArray()),
            "18 01");

  // With one entry, index 1 is just past the end. Setting by index replaces an entry and never
  // grows the list, so index 0 of an empty list throws too.
  const auto list = CCRoomUserData::CreateBuilder().AddScoreList(5).Build();
  EXPECT_THROW(list.GetScoreList(1), std::out_of_range);
  EXPECT_THROW(list.GetScoreList(-1), std::out_of_range);
  EXPECT_THROW(CCRoomUserData::CreateBuilder().SetScoreList(0, 1), std::out_of_range);
}

TEST(WireRecord, MergingOverwritesScalarsMergesRecordsAndAppendsLists) {
  const auto r = CCRoomUserData::CreateBuilder().SetPosition(2).AddScoreList(9).Build();
  // Into an absent field the record itself goes in.
  const auto shared = CCRoomStatus::CreateBuilder().MergeP1Data(r).Build();
  EXPECT_TRUE(shared.P1Data().SameObject(r));

  const auto merged =
      CCRoomStatus::CreateBuilder()
          .SetP1Data(CCRoomUserData::CreateBuilder().SetPosition(1).SetRoundCnt(4).AddScoreList(8))
          .MergeP1Data(r)
          .Build();
  // Position is present on both sides, so 2 replaces 1. The round count is absent from `r` and
  // stays 4, and the list of `r` goes after the existing entries.
  EXPECT_EQ(merged.P1Data().Position(), 2);
  EXPECT_EQ(merged.P1Data().RoundCnt(), 4);
  EXPECT_EQ(merged.P1Data().ScoreListList(), (std::vector<std::int32_t>{8, 9}));

  const auto whole = CCRoomStatus::CreateBuilder()
                         .SetTurn(1)
                         .SetMatchId("a")
                         .MergeFrom(CCRoomStatus::CreateBuilder().SetTurn(2).Build())
                         .Build();
  // The merged record has no match id, and an absent field must not wipe the one already there.
  EXPECT_EQ(whole.Turn(), 2);
  EXPECT_EQ(whole.MatchId(), "a");
}

TEST(WireRecord, EqualityCountsPresenceAndHashesAgree) {
  const auto none = CCRoomStatus::CreateBuilder().Build();
  const auto zero = CCRoomStatus::CreateBuilder().SetTurn(0).Build();
  // An explicit zero differs from an absent field, and costs two bytes on the wire: one for the
  // tag and one for the value.
  EXPECT_NE(none, zero);
  EXPECT_EQ(zero.SerializedSize(), 2);

  const auto ab = CCRoomStatus::CreateBuilder().SetTurn(1).SetMatchId("x").Build();
  const auto ba = CCRoomStatus::CreateBuilder().SetMatchId("x").SetTurn(1).Build();
  // The order of the setters leaves no trace in equality or hash.
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(ab.GetHashCode(), ba.GetHashCode());

  const auto wind = [](float value) {
    return CCRoomStatus::CreateBuilder().SetWind(value).Build();
  };
  // The two zeros differ in their sign bit yet compare equal, so a hash taken over the raw bits
  // would break the rule that equal records hash alike.
  EXPECT_EQ(wind(0.0f), wind(-0.0f));
  EXPECT_EQ(wind(0.0f).GetHashCode(), wind(-0.0f).GetHashCode());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // This pattern has all exponent bits set and a nonzero fraction, so it is a NaN whose bits
  // differ from quiet_NaN's. Records treat every NaN as equal, unlike ==, under which a record
  // with a NaN would differ from itself.
  const float other_nan = std::bit_cast<float>(0xffc00123u);
  ASSERT_TRUE(std::isnan(other_nan));
  EXPECT_EQ(wind(nan), wind(other_nan));
  EXPECT_EQ(wind(nan).GetHashCode(), wind(other_nan).GetHashCode());
  EXPECT_NE(wind(1.0f), wind(2.0f));
  EXPECT_NE(ab, CCRoomStatus::CreateBuilder().SetTurn(1).SetMatchId("y").Build());
}

TEST(WireRecord, TextFormHasOneLineAField) {
  const auto status = CCRoomStatus::CreateBuilder()
                          .SetP1Data(CCRoomUserData::CreateBuilder().SetIsOnline(true))
                          .SetTurn(1)
                          .Build();
  // Nested fields are not indented, and the absent ones leave no line.
  EXPECT_EQ(status.ToString(), "p1_data {\nis_online: true\n}\nturn: 1\n");
  const auto text =
      CCRoomStatus::CreateBuilder().SetWind(2.5f).SetMatchId("a\"\\\n'\x01\xc3\xa9").Build();
  // Quotes, backslashes and apostrophes gain a backslash. Bytes outside printable ASCII become
  // three octal digits one byte at a time, so C3 A9 turns into \303\251 and not into a single
  // character.
  EXPECT_EQ(text.ToString(), "wind: 2.5\nmatch_id: \"a\\\"\\\\\\n\\'\\001\\303\\251\"\n");
  std::ostringstream printed;
  text.PrintTo(printed);
  EXPECT_EQ(printed.str(), text.ToString());
}

TEST(WireRecord, FieldsThatTheMessageLacksAreDropped) {
  // Field 20 of each wire type, and a group with a nested group, between known fields.
  for (const char* unknown : {"A0 01 05", "A1 01 01 02 03 04 05 06 07 08", "A2 01 02 01 02",
                              "A5 01 01 02 03 04", "A3 01 AB 01 08 01 AC 01 A4 01"}) {
    // The tag of field 20 takes two bytes: 20 * 8 + 0 is 160, written A0 01, and the other wire
    // types add 1, 2, 3 or 5 to it. The known fields on both sides show that the reader skips
    // exactly the unknown field's length.
    const std::string input = std::string("18 01 ") + unknown + " 62 01 61";
    const auto status = CCRoomStatus::ParseFrom(Hex(input));
    EXPECT_EQ(Hex(status.ToByteArray()), "18 01 62 01 61") << unknown;
  }
  // A known number with another wire type is skipped too, so the required id stays missing.
  EXPECT_THROW(CCLoginRequest::ParseFrom(Hex("08 01 12 01 74 1A 01 76")), InvalidMessageError);
  // Records either side of an unknown field are both kept, in order.
  const auto arenas = CCArenaStatus::ParseFrom(Hex("12 02 08 01 78 05 12 02 08 02"));
  // 78 05 between the two records is field 15 with a varint. The count is asserted, so that a
  // wrong one stops the test before the second entry is read.
  ASSERT_EQ(arenas.StatesCount(), 2);
  EXPECT_EQ(arenas.GetStates(1).Id(), 2);
  // Strings are taken as they come, UTF-8 or not.
  EXPECT_EQ(CCRoomStatus::ParseFrom(Hex("62 02 FF FE")).MatchId(), "\xff\xfe");
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(WireRecord, BadBytesGiveTheirErrorAndNoRecord) {
  const std::string kTruncated = "the input ended unexpectedly";
  // Each case pairs input with a fragment of its message. 0C is an end-group tag with no group
  // open, while A3 01 AC 01 closes group 20 with the end of group 21. A varint has at most ten
  // bytes, so the eleven-byte ones are malformed. FF FF FF FF 0F is 32 one bits, which read as a
  // signed length gives -1. 1E carries wire type 6, which doesn't exist.
  const struct {
    std::string bytes;
    std::string error;
  } cases[] = {
      {"18", kTruncated},
      {"18 81", kTruncated},
      {"0A 05 08 01", kTruncated},
      {"45 00 00", kTruncated},
      {"62 03 61", kTruncated},
      {"A3 01 08 01", kTruncated},     // a group never closed
      {"0A 03 12 03 05", kTruncated},  // a packed run longer than its record
      {"0A 03 12 01 FF", kTruncated},  // a varint cut by the end of its run
      {"00", "invalid tag (zero)"},
      {"18 01 00", "invalid tag (zero)"},
      {"80 00", "invalid tag (zero)"},
      {"02 00", "invalid tag (zero)"},
      {"18 01 0C", "end-group tag"},
      {"0A 01 0C", "end-group tag"},
      {"A3 01 AC 01", "end-group tag"},
      {"18 FF FF FF FF FF FF FF FF FF FF 01", "malformed varint"},
      {"FF FF FF FF FF FF FF FF FF FF 01", "malformed varint"},
      {"62 FF FF FF FF 0F", "negative length"},
      {"62 FF FF FF FF FF FF FF FF FF 01", "negative length"},
      {"1E", "invalid wire type"},
      {Repeat("A3 01 ", 65) + Repeat("A4 01 ", 65), "too many levels of nesting"},
  };
  for (const auto& test : cases) {
    // Assigned only if ParseFrom returns, so an empty optional shows that the throw left no record
    // behind.
    std::optional<CCRoomStatus> record;
    const std::string error =
        ErrorOf<InvalidMessageError>([&] { record = CCRoomStatus::ParseFrom(Hex(test.bytes)); });
    EXPECT_NE(error.find(test.error), std::string::npos) << test.bytes << ": " << error;
    EXPECT_FALSE(record.has_value()) << test.bytes;
  }
  // Groups as deep as the limit still read.
  EXPECT_NO_THROW(CCRoomStatus::ParseFrom(Hex(Repeat("A3 01 ", 64) + Repeat("A4 01 ", 64))));
  // One byte over 64 MiB (67,108,865 bytes). They are all zero, so reading them would give the
  // zero-tag error: "too large" shows that the size is checked first.
  EXPECT_NE(ErrorOf<InvalidMessageError>([] {
              CCRoomStatus::ParseFrom(Bytes((std::size_t{64} << 20) + 1));
            }).find("too large"),
            std::string::npos);

  // A builder that fails to read keeps what it had.
  auto builder = CCRoomStatus::CreateBuilder().SetTurn(5);
  // 18 07 reads well before the zero tag fails, so the builder must not take over fields until the
  // whole input has been read.
  EXPECT_THROW(builder.MergeFrom(Hex("18 07 00")), InvalidMessageError);
  EXPECT_EQ(builder.Build().Turn(), 5);
}

TEST(WireRecord, StreamsAndDelimitedInput) {
  const auto status = CCRoomStatus::CreateBuilder().SetTurn(3).SetMatchId("abc").Build();
  const Bytes body = status.ToByteArray();
  // A single byte can serve as the length prefix because the body is 7 bytes, under the 128 where
  // a varint needs a second one.
  std::string framed(1, static_cast<char>(body.size()));
  framed.append(body.begin(), body.end());
  framed += "rest";
  std::istringstream input(framed);
  EXPECT_EQ(CCRoomStatus::ParseDelimitedFrom(input), status);
  // The delimited read must stop right at the end of its frame, leaving the following text in the
  // stream. The plain ParseFrom below reads to the end instead.
  std::string rest;
  input >> rest;
  EXPECT_EQ(rest, "rest");
  std::istringstream whole(std::string(body.begin(), body.end()));
  EXPECT_EQ(CCRoomStatus::ParseFrom(whole), status);
  // The prefix promises five bytes and one follows.
  std::istringstream short_frame("\x05\x18");
  EXPECT_THROW(CCRoomStatus::ParseDelimitedFrom(short_frame), InvalidMessageError);
}

TEST(WireMsg, IdsPairAndNameTheirNumbers) {
  int pairs = 0;
  // Finds each response's request by swapping the suffix of its name, and expects their numbers to
  // be 1000 apart. Responses without such a request are passed over.
  for (const Msg id : EnumValues<Msg>()) {
    const std::string name = EnumName(id);
    const auto at = name.rfind("_RESPONSE");
    if (at == std::string::npos) continue;
    if (const auto request = TryParseEnum<Msg>(name.substr(0, at) + "_REQUEST")) {
      EXPECT_EQ(static_cast<int>(id), static_cast<int>(*request) + 1000) << name;
      ++pairs;
    }
  }
  // The exact count keeps the loop from passing without having compared anything.
  EXPECT_EQ(pairs, 54);
  EXPECT_EQ(EnumValues<Msg>().size(), 120u);
  EXPECT_EQ(EnumName(Msg::MSG_NOTICE_RESPONSE), "MSG_NOTICE_RESPONSE");
  EXPECT_EQ(static_cast<int>(Msg::MSG_NOTICE_RESPONSE), 1039);
  // A number that has no enumerator is named by its digits.
  EXPECT_EQ(EnumName(static_cast<Msg>(1029)), "1029");
}

}  // namespace
}  // namespace brisvane::wire
