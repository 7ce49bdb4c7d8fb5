// Records with known encodings: each writes exactly these bytes, and the bytes read back as an
// equal record.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/wire/messages.wire.h"
#include "game/wire/wire_test_util.h"

namespace brisvane::wire {
namespace {

// Checks records against encodings listed as hex text. Of turns a function that builds one record
// into two closures, one that encodes it and one that parses the listed bytes and compares, so
// records of many types fit in one vector. Examples holds that table, and the first test runs both
// closures of each entry. The second test covers what the table cannot: inputs in a form the
// records do not write themselves, such as packed numbers or a singular field given twice, which
// are checked through the getters.
struct Example {
  // Label printed when a check fails; the table is one loop, so this is what tells the entries
  // apart.
  std::string what;
  // Hex text with spaces between the bytes. The test normalises it before comparing, so the
  // spacing carries no meaning.
  std::string expected;
  // Builds the record anew on each call and returns its bytes as hex text, so nothing is encoded
  // until the test runs.
  std::function<std::string()> encode;
  // True when the expected bytes parse to a record equal to a freshly built one; this catches a
  // field that is written but not read back.
  std::function<bool()> reads_back;
};

// T has to be named at the call: a lambda is not a std::function, so the compiler cannot deduce T
// from it.
template <class T>
Example Of(std::string what, std::function<T()> make, std::string expected) {
  // Decoded once, then captured by value below. ByteView only points at bytes, so the closure has
  // to own the copy that it parses.
  const Bytes bytes = Hex(expected);
  // The values follow the order of Example's fields. Both closures keep their own copy of make, so
  // they stay valid after this function returns.
  return {std::move(what), expected, [make] { return Hex(make().ToByteArray()); },
          [make, bytes] { return T::ParseFrom(ByteView(bytes)) == make(); }};
}

// Sets all three fields, so a zero is written too. Item(1, 1000, 5) gives 08 01 10 E8 07 18 05,
// seven bytes, which is the length 07 seen before it inside other records.
CCItem Item(int type, int id, std::int64_t num) {
  return CCItem::CreateBuilder().SetType(type).SetId(id).SetNum(num).Build();
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Example>& Examples() {
  // To read the bytes: a tag is the field number times 8 plus the wire type, which is 0 for a
  // varint, 2 for a length and its bytes, and 5 for four fixed bytes. In the first entry 1D is 3 *
  // 8 + 5, field 3 as a float, and 00 00 40 40 is 3.0 with its low byte first.
  static const std::vector<Example> examples = {
      Of<CCVector3>(
          "vector 1 2 3", [] { return CCVector3::CreateBuilder().SetZ(3).SetX(1).SetY(2).Build(); },
          "0D 00 00 80 3F 15 00 00 00 40 1D 00 00 40 40"),
      Of<CCVector2>(
          "vector 0.5 -1", [] { return CCVector2::CreateBuilder().SetX(0.5f).SetY(-1).Build(); },
          "0D 00 00 00 3F 15 00 00 80 BF"),
      Of<CCArenaStatus>(
          "tier only", [] { return CCArenaStatus::CreateBuilder().SetTier(3).Build(); }, "08 03"),
      Of<CCArenaState>(
          "unlocked only", [] { return CCArenaState::CreateBuilder().SetUlck(true).Build(); },
          "28 01"),
      Of<CCArenaState>(
          "all five, set backwards",
          [] {
            // Output goes by field number and not by the order of the calls: Ulck is set first but
            // is field 5, so its 28 01 comes last.
            return CCArenaState::CreateBuilder()
                .SetUlck(true)
                .SetWinCnt(4)
                .SetAllCnt(3)
                .SetCup(2)
                .SetId(1)
                .Build();
          },
          "08 01 10 02 18 03 20 04 28 01"),
      Of<CCArenaStatus>(
          "tier and one state",
          [] {
            // AddStates takes the builder itself, without Build. The state becomes field 2 with
            // its length, 12 04, and its unset fields between 1 and 5 take no bytes.
            return CCArenaStatus::CreateBuilder()
                .SetTier(2)
                .AddStates(CCArenaState::CreateBuilder().SetId(1).SetUlck(true))
                .Build();
          },
          "08 02 12 04 08 01 28 01"),
      Of<CCLevelItemData>(
          "level unlocked",
          [] { return CCLevelItemData::CreateBuilder().SetLevelId(1).SetStarCnt(0).Build(); },
          "08 01 10 00"),
      Of<CCLevelItemData>(
          "level locked",
          [] { return CCLevelItemData::CreateBuilder().SetLevelId(1).SetStarCnt(-1).Build(); },
          "08 01 10 FF FF FF FF FF FF FF FF FF 01"),
      Of<CCUpdateSingleLevelItemRequest>(
          "level update without items",
          [] { return CCUpdateSingleLevelItemRequest::CreateBuilder().SetId("ab").Build(); },
          "0A 02 61 62"),
      Of<CCLeaveRoomRequest>(
          "leave room",
          [] { return CCLeaveRoomRequest::CreateBuilder().SetId("abc").SetMatchId("xy").Build(); },
          "0A 03 61 62 63 12 02 78 79"),
      Of<CCRematchRequest>(
          "rematch",
          [] { return CCRematchRequest::CreateBuilder().SetId("abc").SetState(1).Build(); },
          "0A 03 61 62 63 10 01"),
      Of<CCRematchRequest>(
          "relayed rematch",
          [] {
            // A varint holds seven bits a byte, lowest first, with the high bit set while more
            // follow. 1000 is 7 * 128 + 104, so it becomes E8 (104 + 128) and 07.
            return CCRematchRequest::CreateBuilder()
                .SetId("abc")
                .SetState(1)
                .SetMsgValidTime(1000)
                .Build();
          },
          "0A 03 61 62 63 10 01 18 E8 07"),
      Of<CCRoomStatus>(
          "turn", [] { return CCRoomStatus::CreateBuilder().SetTurn(1).Build(); }, "18 01"),
      Of<CCRoomStatus>(
          "wind", [] { return CCRoomStatus::CreateBuilder().SetWind(2.5f).Build(); },
          "45 00 00 20 40"),
      Of<CCRoomStatus>(
          "match id", [] { return CCRoomStatus::CreateBuilder().SetMatchId("abc").Build(); },
          "62 03 61 62 63"),
      Of<CCRoomUserData>(
          "scores",
          [] {
            // A repeated number is written unpacked, with the tag 10 before each value. The
            // negative one is sign-extended to 64 bits, so -1 takes ten bytes even in an int32
            // field: nine FF and a final 01.
            return CCRoomUserData::CreateBuilder().AddRangeScoreList({3, -1}).Build();
          },
          "10 03 10 FF FF FF FF FF FF FF FF FF 01"),
      Of<CCMatchRequest>(
          "round match",
          [] { return CCMatchRequest::CreateBuilder().SetRoomType(0).SetArenaId(7000).Build(); },
          "10 00 18 D8 36"),
      Of<CCMatchRequest>(
          "timing match",
          [] { return CCMatchRequest::CreateBuilder().SetRoomType(1).SetArenaId(8000).Build(); },
          "10 01 18 C0 3E"),
      Of<CCWeaponItem>(
          "weapon",
          [] { return CCWeaponItem::CreateBuilder().SetId(1000).SetLv(2).SetNum(15).Build(); },
          "08 E8 07 10 02 18 0F"),
      Of<CCEquippedWeapon>(
          "gun only",
          [] {
            // The nested record is written as its length and its own encoding: 0A 07 says that
            // seven bytes of field 1 follow.
            return CCEquippedWeapon::CreateBuilder()
                .SetGun(CCWeaponItem::CreateBuilder().SetId(1000).SetLv(2).SetNum(5))
                .Build();
          },
          "0A 07 08 E8 07 10 02 18 05"),
      Of<CCRewardItem>(
          "reward with a wanted item",
          [] {
            // The two items differ in length, 07 against 06, because id 1000 needs two varint
            // bytes and id 1 needs one. The type 0 of the second item was set, so it is written as
            // 08 00.
            return CCRewardItem::CreateBuilder()
                .SetState(1)
                .SetItem(Item(1, 1000, 5))
                .SetRepItem(Item(0, 1, 50))
                .Build();
          },
          "08 01 12 07 08 01 10 E8 07 18 05 1A 06 08 00 10 01 18 32"),
      Of<CCEquipWeaponRequest>(
          "equip a gun",
          [] {
            // Here the setter gets a finished record, where the gun above went in as a builder;
            // both forms are accepted and encode alike.
            return CCEquipWeaponRequest::CreateBuilder()
                .SetId("p")
                .SetItem(Item(1, 1000, 3))
                .Build();
          },
          "0A 01 70 12 07 08 01 10 E8 07 18 03"),
      Of<CCEquipWeaponRequest>(
          "equip a bullet",
          [] {
            // 5010 is 39 * 128 + 18, so the id becomes 92 27.
            return CCEquipWeaponRequest::CreateBuilder()
                .SetId("p")
                .SetItem(Item(6, 5010, 1))
                .Build();
          },
          "0A 01 70 12 07 08 06 10 92 27 18 01"),
      Of<CCUpdateBaseInfoRequest>(
          "rename",
          [] {
            // 20001 needs three groups of seven bits, 33, 28 and 1, written A1 9C 01; 10001 fits
            // in two, 91 4E. Field 4 is left unset, so the tags go from 1A straight to 28.
            return CCUpdateBaseInfoRequest::CreateBuilder()
                .SetId("p")
                .SetOpFlag(6)
                .SetName("Ann")
                .SetRoleId(10001)
                .SetRoleSkinId(20001)
                .Build();
          },
          "0A 01 70 10 06 1A 03 41 6E 6E 28 91 4E 30 A1 9C 01"),
      Of<CCUpdateBaseInfoRequest>(
          "rename to nothing",
          [] {
            // An empty string that was set is still present: 1A 00 is written, where a name never
            // set would write nothing. A reader can therefore tell the two apart.
            return CCUpdateBaseInfoRequest::CreateBuilder()
                .SetId("p")
                .SetOpFlag(6)
                .SetName("")
                .SetRoleId(10001)
                .SetRoleSkinId(20001)
                .Build();
          },
          "0A 01 70 10 06 1A 00 28 91 4E 30 A1 9C 01"),
      Of<CCHandleTimeBoxRequest>(
          "crate slot 0",
          [] { return CCHandleTimeBoxRequest::CreateBuilder().SetOpType(0).SetLocId(0).Build(); },
          "18 00 20 00"),
      Of<CCCheckRsAndVersionRequest>(
          "version check",
          [] {
            // The version travels as text, so the dots are bytes too (2E) and the length is 05.
            return CCCheckRsAndVersionRequest::CreateBuilder().SetClientVersion("1.6.0").Build();
          },
          "0A 05 31 2E 36 2E 30"),
      Of<CCCheckRsAndVersionResponse>(
          "version answer",
          [] {
            // Result 0 is written as 08 00 because it was set. The nested record is field 3 and
            // holds just its field 2, hence 1A 02 10 02.
            return CCCheckRsAndVersionResponse::CreateBuilder()
                .SetResult(0)
                .SetVersionInf(CCVersionInf::CreateBuilder().SetClientUpgradeState(2))
                .Build();
          },
          "08 00 1A 02 10 02"),
      Of<CCApplicationFocusRequest>(
          "focus lost",
          [] {
            // A false that was set takes two bytes, 10 00. If it were dropped as a default, the
            // reader could not tell lost focus from a field that was not sent.
            return CCApplicationFocusRequest::CreateBuilder().SetId("abc").SetFocus(false).Build();
          },
          "0A 03 61 62 63 10 00"),
      Of<CCApplicationFocusRequest>(
          "focus back",
          [] {
            // Differs from the entry above in the last byte alone.
            return CCApplicationFocusRequest::CreateBuilder().SetId("abc").SetFocus(true).Build();
          },
          "0A 03 61 62 63 10 01"),
      Of<CCServerTimeResponse>(
          "server time",
          [] {
            // The zero result still comes out ahead of the time, so the answer is five bytes and
            // not three.
            return CCServerTimeResponse::CreateBuilder().SetResult(0).SetServerTime(1000).Build();
          },
          "08 00 10 E8 07"),
      Of<CCThirdAccountItem>(
          "empty token", [] { return CCThirdAccountItem::CreateBuilder().SetToken("").Build(); },
          "22 00"),
      Of<CCLinkThirdRewardStatus>(
          "link reward",
          [] { return CCLinkThirdRewardStatus::CreateBuilder().SetFbRewardState(1).Build(); },
          "08 01"),
      Of<CCUpdateSettingRequest>(
          "settings all false",
          [] {
            // Eight fields at false or zero still take two bytes each, which makes the nested
            // length 10 hex, or 16. This pins that presence follows the setter call and not the
            // value.
            return CCUpdateSettingRequest::CreateBuilder()
                .SetId("abc")
                .SetSettingStatus(CCSettingStatus::CreateBuilder()
                                      .SetTutorialShoot(false)
                                      .SetTutorialMatch(false)
                                      .SetTutorialOpenBox(false)
                                      .SetAlterName(false)
                                      .SetTutorialEquip(false)
                                      .SetTutorialUpgrade(false)
                                      .SetTutorialBuySpecialoffer(false)
                                      .SetAlterAvatarBehaviour(0))
                .Build();
          },
          "0A 03 61 62 63 12 10 08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 00"),
      Of<CCAccWinStatus>(
          "winner crate",
          [] {
            // 90000 is 5 * 16384 + 63 * 128 + 16, three groups, so it is written 90 BF 05.
            return CCAccWinStatus::CreateBuilder()
                .SetActive(true)
                .SetProgress(3)
                .SetRefreshTime(90000)
                .Build();
          },
          "08 01 10 03 18 90 BF 05"),
      Of<CCAccWinStatus>(
          "progress -1", [] { return CCAccWinStatus::CreateBuilder().SetProgress(-1).Build(); },
          "10 FF FF FF FF FF FF FF FF FF 01"),
      Of<CCAccWinStatus>(
          "progress 0", [] { return CCAccWinStatus::CreateBuilder().SetProgress(0).Build(); },
          "10 00"),
      Of<CCGetAccWinRewardStatusRequest>(
          "winner crate query",
          [] { return CCGetAccWinRewardStatusRequest::CreateBuilder().SetId("abc").Build(); },
          "0A 03 61 62 63"),
      Of<CCGetAccWinRewardStatusResponse>(
          "winner crate answer",
          [] {
            // The inner record sets one field, so its length is 02 and the other status fields are
            // absent rather than zero.
            return CCGetAccWinRewardStatusResponse::CreateBuilder()
                .SetResult(0)
                .SetAccWinStatus(CCAccWinStatus::CreateBuilder().SetProgress(3))
                .Build();
          },
          "08 00 12 02 10 03"),
      Of<CCCycleTimeRewardStatus>(
          "free crates",
          [] {
            // 1500 is 11 * 128 + 92, which gives DC 0B.
            return CCCycleTimeRewardStatus::CreateBuilder()
                .SetOwnCnt(2)
                .SetRefreshTime(1500)
                .Build();
          },
          "08 02 10 DC 0B"),
      Of<CCGetCycleTimeRewardStatusResponse>(
          "free crates answer",
          [] {
            // The zero count inside the nested record adds to its length: 08 00 and 10 DC 0B make
            // 05.
            return CCGetCycleTimeRewardStatusResponse::CreateBuilder()
                .SetResult(0)
                .SetCycleTimeRewardStatus(
                    CCCycleTimeRewardStatus::CreateBuilder().SetOwnCnt(0).SetRefreshTime(1500))
                .Build();
          },
          "08 00 12 05 08 00 10 DC 0B"),
      Of<CCDailyLoginRewardStatus>(
          "daily login",
          [] {
            // Seven tiers give seven tags of 20. Repeated values are kept and stay in the order
            // given, since the position in the list is part of the data.
            return CCDailyLoginRewardStatus::CreateBuilder()
                .SetWeekCnt(1)
                .SetNthDay(2)
                .SetRewarded(true)
                .AddRangeTiers({3, 3, 4, 4, 4, 5, 5})
                .Build();
          },
          "08 01 10 02 18 01 20 03 20 03 20 04 20 04 20 04 20 05 20 05"),
      Of<CCVideoRewardStatus>(
          "video rewards",
          [] {
            // Each call appends one more record with its own 12 04, in call order. Nothing gives
            // the number of records ahead of them.
            return CCVideoRewardStatus::CreateBuilder()
                .SetWatchedCnt(3)
                .AddItemsState(CCVideoRewardItem::CreateBuilder().SetType(0).SetWatchedCnt(2))
                .AddItemsState(CCVideoRewardItem::CreateBuilder().SetType(2).SetWatchedCnt(1))
                .Build();
          },
          "08 03 12 04 08 00 10 02 12 04 08 02 10 01"),
      Of<CCGetVideoRewardRequest>(
          "video reward claim",
          [] {
            // The code is a string of digits, so it is written as 13 characters (0D, then 31 for
            // '1' and so on) and not as a varint.
            return CCGetVideoRewardRequest::CreateBuilder()
                .SetId("abc")
                .SetRewardId(5)
                .SetVideoCode("1546300800042")
                .Build();
          },
          "0A 03 61 62 63 10 05 1A 0D 31 35 34 36 33 30 30 38 30 30 30 34 32"),
      Of<CCIncentiveRewardItem>(
          "incentive",
          [] {
            // A value past 32 bits: 1546304400000 takes six bytes. Its lowest and fifth groups of
            // seven bits are zero, yet each keeps its place as 80; without them the higher groups
            // would shift down.
            return CCIncentiveRewardItem::CreateBuilder()
                .SetType(0)
                .SetWatchedCnt(3)
                .SetTimeResetCd(1546304400000)
                .Build();
          },
          "08 00 10 03 18 80 D5 B2 B7 80 2D"),
      Of<CCGetVideoIncentiveRewardRequest>(
          "incentive claim",
          [] {
            // The item is 7 bytes long, since 7001 is 54 * 128 + 89 and becomes D9 36. The
            // adjacent literals of the expected text join into one string, so each piece has to
            // end in a space.
            return CCGetVideoIncentiveRewardRequest::CreateBuilder()
                .SetId("abc")
                .SetIncentiveId(7)
                .SetItem(Item(8, 7001, 1))
                .SetVideoCode("1546300800042")
                .Build();
          },
          "0A 03 61 62 63 10 07 1A 07 08 08 10 D9 36 18 01 22 0D 31 35 34 36 33 30 30 38 30 30 30 "
          "34 "
          "32"),
      Of<CCAchState>(
          "achievement",
          [] {
            // 300 is 2 * 128 + 44, so it is written AC 02. State is field 5, not 4, hence the tag
            // 28 after 18.
            return CCAchState::CreateBuilder()
                .SetId(7)
                .SetProgress(300)
                .SetCompleted(true)
                .SetState(3)
                .Build();
          },
          "08 07 10 AC 02 18 01 28 03"),
      Of<CCGetAchStatusResponse>(
          "achievements pushed",
          [] {
            // 18 01 appears twice with different meanings. The first lies inside the nine bytes
            // announced by 12 09 and is the state's Completed; the second follows them and is the
            // response's ServerPush.
            return CCGetAchStatusResponse::CreateBuilder()
                .SetResult(0)
                .AddAchStates(CCAchState::CreateBuilder()
                                  .SetId(7)
                                  .SetProgress(300)
                                  .SetCompleted(true)
                                  .SetState(3))
                .SetServerPush(true)
                .Build();
          },
          "08 00 12 09 08 07 10 AC 02 18 01 28 03 18 01"),
      Of<CCGetAchRewardRequest>(
          "achievement claim",
          [] { return CCGetAchRewardRequest::CreateBuilder().SetId("abc").SetAchId(12).Build(); },
          "0A 03 61 62 63 10 0C"),
      Of<CCAchState>(
          "progress past int32",
          [] { return CCAchState::CreateBuilder().SetProgress(std::int64_t{1} << 32).Build(); },
          "10 80 80 80 80 10"),
      Of<CCMailItem>(
          "mail",
          [] {
            // The attachment is field 5 (2A) and the state field 10 (50), which still fits in a
            // one-byte tag. The unset fields between them leave no gap in the bytes.
            return CCMailItem::CreateBuilder()
                .SetType(0)
                .SetMailId(1500000000000)
                .AddAttachment(Item(0, 1, 100))
                .SetState(0)
                .Build();
          },
          "08 00 10 80 B0 DE F7 D3 2B 2A 06 08 00 10 01 18 64 50 00"),
      Of<CCHandleMailsRequest>(
          "handle mails",
          [] {
            // The ids differ by one, so their six bytes differ in the first alone, 80 against 81:
            // the lowest bits come first.
            return CCHandleMailsRequest::CreateBuilder()
                .SetId("u1")
                .SetHandleType(1)
                .SetMailType(0)
                .AddMailIds(1500000000000)
                .AddMailIds(1500000000001)
                .Build();
          },
          "0A 02 75 31 10 01 18 00 20 80 B0 DE F7 D3 2B 20 81 B0 DE F7 D3 2B"),
      Of<CCWorldLeaderboardState>(
          "rank -1",
          [] {
            // Rank -1 is an ordinary value here, set and written in ten bytes, and not the same as
            // a rank left out.
            return CCWorldLeaderboardState::CreateBuilder().SetWeekId(2500).SetRank(-1).Build();
          },
          "08 C4 13 10 FF FF FF FF FF FF FF FF FF 01"),
      Of<CCLeaderboardStatus>(
          "two weeks",
          [] {
            // The first week is 0E, or 14, bytes long: 3 for the week id and 11 for the tag and
            // the ten bytes of -1. The second has a score as well but is 8 bytes, because rank 4
            // takes one byte.
            return CCLeaderboardStatus::CreateBuilder()
                .SetLwWorldState(
                    CCWorldLeaderboardState::CreateBuilder().SetWeekId(2500).SetRank(-1))
                .SetCwWorldState(
                    CCWorldLeaderboardState::CreateBuilder().SetWeekId(2501).SetRank(4).SetScore(
                        300))
                .Build();
          },
          "0A 0E 08 C4 13 10 FF FF FF FF FF FF FF FF FF 01 12 08 08 C5 13 10 04 20 AC 02"),
      Of<CCGetLeaderboardRequest>(
          "leaderboard query",
          [] { return CCGetLeaderboardRequest::CreateBuilder().SetId("abc").Build(); },
          "0A 03 61 62 63"),
      Of<CCGetLeaderboardResponse>(
          "leaderboard answer",
          [] {
            // The tags go from field 1 to 5 to 8, and what lies between was not set.
            return CCGetLeaderboardResponse::CreateBuilder()
                .SetResult(0)
                .SetSelfWorldRank(-1)
                .SetReleaseWeekId(3)
                .Build();
          },
          "08 00 28 FF FF FF FF FF FF FF FF FF 01 40 03"),
      Of<CCGetUserInfoRequest>(
          "profile query",
          [] { return CCGetUserInfoRequest::CreateBuilder().SetId("u1").SetTgtId("u2").Build(); },
          "0A 02 75 31 12 02 75 32"),
      Of<CCGetUserInfoResponse>(
          "profile ranks",
          [] {
            // No field below 5 is set, so the bytes start at tag 28. Build throws when a required
            // field is missing, so this entry also shows that the ones left out are optional.
            return CCGetUserInfoResponse::CreateBuilder()
                .SetCurMatchRank(-1)
                .SetLastMatchRank(2)
                .Build();
          },
          "28 FF FF FF FF FF FF FF FF FF 01 30 02"),
      Of<CCMulMatchInfoResponse>(
          "match statistics",
          [] {
            // Mixes wire types: 120 is below 128 and fits in one byte, 78, while the rate has tag
            // 35 (6 * 8 + 5) and four fixed bytes whatever its value.
            return CCMulMatchInfoResponse::CreateBuilder()
                .SetResult(0)
                .SetRoundModeEnterTotalTimes(120)
                .SetRoundModeHitCenterRate(0.5f)
                .SetCurMatchRank(-1)
                .SetCwRoundModeEnterTotalTimes(3)
                .Build();
          },
          "08 00 10 78 35 00 00 00 3F 48 FF FF FF FF FF FF FF FF FF 01 58 03"),
      Of<CCMulMatchInfoRequest>(
          "match statistics query",
          [] { return CCMulMatchInfoRequest::CreateBuilder().SetId("abc").Build(); },
          "0A 03 61 62 63"),
      Of<CCGetRandomSocialIdsResponse>(
          "social ids",
          [] {
            // "nil" is plain text to the record and comes out as its three letters, not as an
            // absent entry.
            return CCGetRandomSocialIdsResponse::CreateBuilder()
                .SetResult(0)
                .AddSocialIds("fb_1")
                .AddSocialIds("nil")
                .Build();
          },
          "08 00 12 04 66 62 5F 31 12 03 6E 69 6C"),
      Of<CCContestStatisStatus>(
          "contest statistics",
          [] {
            // The nested record is field 12, tag 62 (12 * 8 + 2). The same bytes are read through
            // another record type in the test below.
            return CCContestStatisStatus::CreateBuilder()
                .SetAllCnt(300)
                .SetWinCnt(7)
                .SetCwStatStatus(CCCWStatStatus::CreateBuilder()
                                     .SetCwRoundModeEnterTotalTimes(5)
                                     .SetCwRoundModeWinTotalTimes(3))
                .Build();
          },
          "08 AC 02 10 07 62 04 08 05 10 03"),
  };
  return examples;
}

// Both checks are EXPECT, so a failing entry is reported by its label and the loop goes on to the
// next.
TEST(WireExamples, EncodeToTheirBytesAndReadBack) {
  for (const Example& example : Examples()) {
    // The inner Hex turns the text into bytes and the outer one turns them back, so both sides are
    // in the form that Hex prints.
    EXPECT_EQ(example.encode(), Hex(Hex(example.expected))) << example.what;
    EXPECT_TRUE(example.reads_back()) << example.what;
  }
}

TEST(WireExamples, OtherFormsReadAlike) {
  // Packed and unpacked repeated numbers, mixed in one input, append in input order.
  EXPECT_EQ(CCRoomUserData::ParseFrom(Hex("12 02 05 07")).ScoreListList(),
            (std::vector<std::int32_t>{5, 7}));
  // Tag 10 is field 2 as a single varint; the 12 above is the same field as a block with a length.
  EXPECT_EQ(CCRoomUserData::ParseFrom(Hex("10 05 10 07")).ScoreListList(),
            (std::vector<std::int32_t>{5, 7}));
  // One value, a packed block of seven and one more value make nine. A reader that started a new
  // list at the block would lose the leading 1.
  EXPECT_EQ(CCDailyLoginRewardStatus::ParseFrom(Hex("20 01 22 07 03 03 04 04 04 05 05 20 09"))
                .TiersList(),
            (std::vector<std::int32_t>{1, 3, 3, 4, 4, 4, 5, 5, 9}));
  // The packed length counts bytes and not elements: 0C is 12, two varints of six bytes each.
  EXPECT_EQ(CCHandleMailsRequest::ParseFrom(Hex("22 0C 80 B0 DE F7 D3 2B 81 B0 DE F7 D3 2B"))
                .MailIdsList(),
            (std::vector<std::int64_t>{1500000000000, 1500000000001}));
  // A packed block of length zero is valid and adds no element.
  EXPECT_EQ(CCRoomUserData::ParseFrom(Hex("12 00")).ScoreListCount(), 0);

  // A singular field twice: the last scalar wins, nested records merge.
  EXPECT_EQ(CCRoomStatus::ParseFrom(Hex("18 01 18 02")).Turn(), 2);
  // Field 1 comes twice, first with 18 02 (its field 3) and then with 28 01 (its field 5). Had the
  // second replaced the first, RoundCnt would be gone.
  const auto status = CCRoomStatus::ParseFrom(Hex("0A 02 18 02 0A 02 28 01"));
  EXPECT_EQ(status.P1Data().RoundCnt(), 2);
  EXPECT_EQ(status.P1Data().Position(), 1);

  // Statistics of the two shapes read each other's bytes.
  const auto contest = CCContestStatisStatus::ParseFrom(Hex("08 AC 02 10 07 62 04 08 05 10 03"));
  // This works because the two types agree on the numbers and wire types of the fields used here;
  // renumbering one of them alone breaks it.
  const auto stat = CCStatStatus::ParseFrom(contest.ToByteArray());
  EXPECT_EQ(stat.AllCnt(), 300);
  EXPECT_EQ(stat.CwStatStatus().CwRoundModeWinTotalTimes(), 3);
  // Equality after the way back shows that the other type dropped none of these fields.
  EXPECT_EQ(CCContestStatisStatus::ParseFrom(stat.ToByteArray()), contest);
}

}  // namespace
}  // namespace brisvane::wire
