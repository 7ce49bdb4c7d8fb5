// Made from game/wire/social.proto by protoc-gen-wire: each message's fields, their visitor, and the
// accessors over them.
#include "game/wire/social.wire.h"

#include "game/wire/record_impl.h"

namespace brisvane::wire {

using internal::FieldDef;
using internal::Label;
using internal::Repeated;
using internal::Singular;

// Mail, leaderboard, player and match messages are stored here as plain structs of values and has
// flags, where a flag tells an absent field from one set to zero. A message reads its struct
// through fields(); its Builder reads through Current(), writes through PrepareBuilder() and
// passes a finished message on with Build(). Visit walks a struct's fields in number order,
// pairing a descriptor with each, so that generic code can treat the messages alike. Struct, Visit
// and accessors must therefore list the same fields. The explicit instantiations that close each
// group emit the shared template code for that message.
struct CCMailItemFields {
  bool hasType = false;
  // Type() returns this 0 while hasType is false, so a caller that must tell "no type" from type 0
  // has to ask HasType() first.
  std::int32_t type_ = 0;
  bool hasMailId = false;
  std::int64_t mailId_ = 0;
  bool hasSubject = false;
  // Strings start empty through their own constructor, so they need no initialiser. The integers
  // and flags do: without "= 0" or "= false" a default-initialised struct would hold indeterminate
  // values.
  std::string subject_;
  bool hasContent = false;
  std::string content_;
  // A repeated field has no has flag. An empty vector is all there is to "absent", so a list that
  // was never filled and one that was cleared look the same to a reader.
  std::vector<CCItem> attachment_;
  bool hasSenderId = false;
  std::string senderId_;
  bool hasSenderName = false;
  std::string senderName_;
  bool hasValidEt = false;
  std::int64_t validEt_ = 0;
  bool hasDeleteType = false;
  std::int32_t deleteType_ = 0;
  bool hasState = false;
  std::int32_t state_ = 0;
  // Bookkeeping beside the message data and not one of its fields: Visit leaves it out, so a
  // visitor is not handed it and it has no field number.
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  // Taking a pack of structs lets one visitor look at a single message or step through two of them
  // side by side. Constness is deduced as part of S, so the same body serves read-only and
  // writable structs. It is static and works only on what it is passed.
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Both members are message objects held by value, so they exist even while their has flags are
// false. A reader then gets a default-built object, not a null, and has to use the flag to learn
// that nothing was set.
struct CCExMailItemFields {
  bool hasItem = false;
  CCMailItem item_;
  bool hasSenderBaseData = false;
  // Holding a CCBaseData by value needs its complete type at this point. A forward declaration
  // would be enough for a pointer or reference but not for this member.
  CCBaseData senderBaseData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// One of six request structs here that hold just a string id under number 1. In protobuf the same
// id gives the same bytes for all six: "ab" becomes 0A 02 61 62. The receiver must therefore know
// the request type from something other than the payload.
struct CCGetMailsRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries a result code next to the list, and the two are independent: nothing here ties a
// particular result to an empty or a filled exitems_.
struct CCGetMailsResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  // Each element is a CCExMailItem, the wrapper, so the mail itself sits one level further down,
  // behind Item() of the element.
  std::vector<CCExMailItem> exitems_;
  bool hasServerPush = false;
  // With its flag this bool has three states: not set, set to false and set to true. ServerPush()
  // alone gives false for the first two.
  bool serverPush_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Names a batch of mails by id together with two integer codes. The codes are plain int32 fields,
// so the struct accepts numbers that no handler may know.
struct CCHandleMailsRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasHandleType = false;
  std::int32_t handleType_ = 0;
  bool hasMailType = false;
  std::int32_t mailType_ = 0;
  // Keeps the ids in the order they were added and does not remove repeats: adding 7, 9 and 7
  // leaves three entries.
  std::vector<std::int64_t> mailIds_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has the same handle type, mail type and id list as the request, under the same numbers 2, 3 and
// 4, but number 1 is an int32 result here and a string id there. The encoded bytes of one can't be
// read as the other.
struct CCHandleMailsResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasHandleType = false;
  std::int32_t handleType_ = 0;
  bool hasMailType = false;
  std::int32_t mailType_ = 0;
  std::vector<std::int64_t> mailIds_;
  bool hasUserData = false;
  CCUserData userData_;
  // A second list that is independent of mailIds_. Nothing keeps their lengths equal or links
  // element i of one to element i of the other.
  std::vector<CCRewardItem> ritems_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Shares many field names with CCSimpleUserData, but not the numbers: lv is 3 here and 4 there,
// avatar_id is 4 here and 6 there. Copy between the two by accessor, not by number or by encoded
// bytes.
struct CCWorldLeaderboardItemFields {
  bool hasId = false;
  std::string id_;
  bool hasName = false;
  std::string name_;
  bool hasLv = false;
  std::int32_t lv_ = 0;
  bool hasAvatarId = false;
  std::int32_t avatarId_ = 0;
  bool hasScore = false;
  // Is 64 bits wide, like the score in CCWorldLeaderboardState, so a score can pass between the
  // two without narrowing.
  std::int64_t score_ = 0;
  bool hasRegionId = false;
  std::int32_t regionId_ = 0;
  bool hasSocialId = false;
  std::string socialId_;
  bool hasBillTime = false;
  std::int64_t billTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Four of the eight fields are bools, each with its own has flag. For every one of them "not set"
// and "set to false" are different states, although the plain getter gives false for both.
struct CCWorldLeaderboardStateFields {
  bool hasWeekId = false;
  std::int32_t weekId_ = 0;
  bool hasRank = false;
  std::int32_t rank_ = 0;
  bool hasIsValid = false;
  bool isValid_ = false;
  bool hasScore = false;
  std::int64_t score_ = 0;
  bool hasUserCnt = false;
  // Is 64-bit while rank_ in the same struct is 32-bit, so code that compares the two or derives
  // one from the other has to mind the widening.
  std::int64_t userCnt_ = 0;
  bool hasScoreSaved = false;
  bool scoreSaved_ = false;
  bool hasIsRewarded = false;
  bool isRewarded_ = false;
  bool hasIsResultShown = false;
  bool isResultShown_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Holds the same first two fields as CCWorldLeaderboardState, week_id as 1 and rank as 2, but is a
// separate type. Values have to be copied over field by field.
struct CCLeaderboardBestStateFields {
  bool hasWeekId = false;
  std::int32_t weekId_ = 0;
  bool hasRank = false;
  std::int32_t rank_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Groups two CCWorldLeaderboardState objects and one CCLeaderboardBestState, each with its own
// flag, so any of the three can be absent without affecting the others.
struct CCLeaderboardStatusFields {
  bool hasLwWorldState = false;
  CCWorldLeaderboardState lwWorldState_;
  bool hasCwWorldState = false;
  // Has the same type as lwWorldState_, so the compiler can't catch the two being swapped. Only
  // the accessor name and the field number, 1 or 2, keep them apart.
  CCWorldLeaderboardState cwWorldState_;
  bool hasBestState = false;
  CCLeaderboardBestState bestState_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Asks by id alone. There is no week or page field, so a request can't narrow down what the
// leaderboard answer should hold.
struct CCGetLeaderboardRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has the same single field as CCGetLeaderboardRequest but is a distinct C++ type, so one can't be
// passed where the other is expected.
struct CCGetWorldLeaderboardRewardRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries an id and no flag for what was shown. The matching bool, isResultShown_, lives in
// CCWorldLeaderboardState.
struct CCShowWorldLeaderboardResultRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The largest nesting here: this response holds a status, the status holds three state messages,
// and three further lists hold leaderboard items. Each level has its own has flags, so presence
// must be checked level by level.
struct CCGetLeaderboardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasStatus = false;
  CCLeaderboardStatus status_;
  std::vector<CCWorldLeaderboardItem> worldItems_;
  bool hasEndTime = false;
  std::int64_t endTime_ = 0;
  bool hasSelfWorldRank = false;
  // Is 64-bit, whereas rank_ in CCWorldLeaderboardState is 32-bit. Copying this rank into that one
  // narrows it, and 4294967297 would no longer fit.
  std::int64_t selfWorldRank_ = 0;
  // Three vectors in this struct share one element type. They are filled separately, and nothing
  // here sorts them, joins them or drops an item that appears in more than one.
  std::vector<CCWorldLeaderboardItem> selfBeforeItems_;
  std::vector<CCWorldLeaderboardItem> selfAfterItems_;
  bool hasReleaseWeekId = false;
  std::int32_t releaseWeekId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Resembles the leaderboard response in having a result and a status, but the status has number 3
// here and 2 there. The two layouts must not be assumed to match.
struct CCGetWorldLeaderboardRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasStatus = false;
  CCLeaderboardStatus status_;
  std::vector<CCRewardItem> ritems_;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The one request in this group with two strings. Both are plain std::string, so swapped arguments
// compile; the field numbers, 1 for id_ and 2 for tgtId_, are what a receiver goes by.
struct CCGetUserInfoRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasTgtId = false;
  std::string tgtId_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Uses CCSimpleUserData and CCContestStatisStatus, whose field structs come further down. That
// works because the message classes are already complete through the include, and a by-value
// member needs nothing more.
struct CCGetUserInfoResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasSUserData = false;
  CCSimpleUserData sUserData_;
  bool hasCStatisStatus = false;
  CCContestStatisStatus cStatisStatus_;
  bool hasPreMatchBestRank = false;
  std::int32_t preMatchBestRank_ = 0;
  bool hasCurMatchRank = false;
  std::int32_t curMatchRank_ = 0;
  bool hasLastMatchRank = false;
  std::int32_t lastMatchRank_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Nine optional fields and no list, so a default-built object reads as empty strings and zeros
// throughout, with every has flag false.
struct CCSimpleUserDataFields {
  bool hasId = false;
  std::string id_;
  bool hasName = false;
  std::string name_;
  bool hasCup = false;
  // Is 64-bit, as are exp_ and billTime_, while lv_, avatarId_ and regionId_ are 32-bit. Keep the
  // width when copying these into other structures.
  std::int64_t cup_ = 0;
  bool hasLv = false;
  std::int32_t lv_ = 0;
  bool hasExp = false;
  std::int64_t exp_ = 0;
  bool hasAvatarId = false;
  std::int32_t avatarId_ = 0;
  bool hasSocialId = false;
  std::string socialId_;
  bool hasRegionId = false;
  std::int32_t regionId_ = 0;
  bool hasBillTime = false;
  std::int64_t billTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries an id and nothing else. The two modes that the response reports on can't be asked for
// one at a time through this message.
struct CCMulMatchInfoRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// A flat list of fourteen optional scalars. The four cw counters sit directly in it as numbers 11
// to 14, while the statistics messages keep counters of the same names in a nested CCCWStatStatus.
struct CCMulMatchInfoResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoundModeEnterTotalTimes = false;
  std::int32_t roundModeEnterTotalTimes_ = 0;
  bool hasRoundModeWinTotalTimes = false;
  std::int32_t roundModeWinTotalTimes_ = 0;
  bool hasTimingModeEnterTotalTimes = false;
  std::int32_t timingModeEnterTotalTimes_ = 0;
  bool hasTimingModeWinTotalTimes = false;
  std::int32_t timingModeWinTotalTimes_ = 0;
  bool hasRoundModeHitCenterRate = false;
  // One of only two floating-point fields here. It is stored as given: neither this struct nor its
  // setter computes it from the hit and shot counters in the statistics messages.
  float roundModeHitCenterRate_ = 0;
  bool hasRoundModeAvgRingNumber = false;
  float roundModeAvgRingNumber_ = 0;
  bool hasPreMatchBestRank = false;
  std::int32_t preMatchBestRank_ = 0;
  bool hasCurMatchRank = false;
  std::int32_t curMatchRank_ = 0;
  bool hasLastMatchRank = false;
  std::int32_t lastMatchRank_ = 0;
  bool hasCwRoundModeEnterTotalTimes = false;
  std::int32_t cwRoundModeEnterTotalTimes_ = 0;
  bool hasCwRoundModeWinTotalTimes = false;
  std::int32_t cwRoundModeWinTotalTimes_ = 0;
  bool hasCwTimingModeEnterTotalTimes = false;
  std::int32_t cwTimingModeEnterTotalTimes_ = 0;
  bool hasCwTimingModeWinTotalTimes = false;
  std::int32_t cwTimingModeWinTotalTimes_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has no field for how many ids are wanted, so the length of the answer is not something the
// sender can state in this message.
struct CCGetRandomSocialIdsRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Pairs a result code with a list of strings. An empty list with the result set and an empty list
// with nothing set differ only in hasResult.
struct CCGetRandomSocialIdsResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  std::vector<std::string> socialIds_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Matches CCStatStatusFields in field names, types and numbers 1 to 12. They are still separate
// types with separate accessors, so a field added to one has to be added to the other if they are
// to stay alike.
struct CCContestStatisStatusFields {
  bool hasAllCnt = false;
  std::int32_t allCnt_ = 0;
  bool hasWinCnt = false;
  std::int32_t winCnt_ = 0;
  bool hasWinStreak = false;
  std::int32_t winStreak_ = 0;
  bool hasMaxWinStreak = false;
  std::int32_t maxWinStreak_ = 0;
  bool hasRoundModeEnterTotalTimes = false;
  std::int32_t roundModeEnterTotalTimes_ = 0;
  bool hasRoundModeWinTotalTimes = false;
  std::int32_t roundModeWinTotalTimes_ = 0;
  bool hasTimingModeEnterTotalTimes = false;
  std::int32_t timingModeEnterTotalTimes_ = 0;
  bool hasTimingModeWinTotalTimes = false;
  std::int32_t timingModeWinTotalTimes_ = 0;
  bool hasRoundModeHitCenterTimes = false;
  std::int32_t roundModeHitCenterTimes_ = 0;
  bool hasRoundModeTotalRingNumber = false;
  std::int32_t roundModeTotalRingNumber_ = 0;
  bool hasRoundModeTotalShootTimes = false;
  std::int32_t roundModeTotalShootTimes_ = 0;
  bool hasCwStatStatus = false;
  // The only nested message in this struct. The counters with the cw prefix are reached through
  // it, with one has flag for the group here and one for each counter inside.
  CCCWStatStatus cwStatStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Its four counters repeat names found in CCMulMatchInfoResponse, but the numbers are 1 to 4 here
// and 11 to 14 there.
struct CCCWStatStatusFields {
  bool hasCwRoundModeEnterTotalTimes = false;
  std::int32_t cwRoundModeEnterTotalTimes_ = 0;
  bool hasCwRoundModeWinTotalTimes = false;
  std::int32_t cwRoundModeWinTotalTimes_ = 0;
  bool hasCwTimingModeEnterTotalTimes = false;
  std::int32_t cwTimingModeEnterTotalTimes_ = 0;
  bool hasCwTimingModeWinTotalTimes = false;
  std::int32_t cwTimingModeWinTotalTimes_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Laid out like CCContestStatisStatusFields, yet no conversion between the two exists in this
// code, so moving data across means calling the getters of one and the setters of the other.
struct CCStatStatusFields {
  bool hasAllCnt = false;
  std::int32_t allCnt_ = 0;
  bool hasWinCnt = false;
  std::int32_t winCnt_ = 0;
  bool hasWinStreak = false;
  std::int32_t winStreak_ = 0;
  bool hasMaxWinStreak = false;
  std::int32_t maxWinStreak_ = 0;
  bool hasRoundModeEnterTotalTimes = false;
  std::int32_t roundModeEnterTotalTimes_ = 0;
  bool hasRoundModeWinTotalTimes = false;
  std::int32_t roundModeWinTotalTimes_ = 0;
  bool hasTimingModeEnterTotalTimes = false;
  std::int32_t timingModeEnterTotalTimes_ = 0;
  bool hasTimingModeWinTotalTimes = false;
  std::int32_t timingModeWinTotalTimes_ = 0;
  bool hasRoundModeHitCenterTimes = false;
  std::int32_t roundModeHitCenterTimes_ = 0;
  bool hasRoundModeTotalRingNumber = false;
  std::int32_t roundModeTotalRingNumber_ = 0;
  bool hasRoundModeTotalShootTimes = false;
  std::int32_t roundModeTotalShootTimes_ = 0;
  bool hasCwStatStatus = false;
  CCCWStatStatus cwStatStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Every call passes one descriptor followed by one accessor for each struct in the pack. With one
// struct the visitor receives two arguments; with two structs it receives three, the accessors in
// argument order. A field that is added to the struct but not here stays invisible to anything
// that works through Visit.
template <class V, class... S>
void CCMailItemFields::Visit(V&& visit, S&... fields) {
  // Singular is filled by position, flag first and value second. The two are passed together so
  // that the visitor can see whether the value counts.
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "mail_id", Label::Optional}, Singular{fields.hasMailId, fields.mailId_}...);
  // In protobuf the number, not the name, identifies a field on the wire. A string uses wire type
  // 2, so this field's key is 3 * 8 + 2 = 26. Changing the 3 would make peers read the subject as
  // some other field.
  visit(FieldDef{3, "subject", Label::Optional}, Singular{fields.hasSubject, fields.subject_}...);
  visit(FieldDef{4, "content", Label::Optional}, Singular{fields.hasContent, fields.content_}...);
  // Repeated takes the vector alone, as there is no flag to pair it with. Each attachment is a
  // message and is written with its own key, 5 * 8 + 2 = 42.
  visit(FieldDef{5, "attachment", Label::Repeated}, Repeated{fields.attachment_}...);
  visit(FieldDef{6, "sender_id", Label::Optional}, Singular{fields.hasSenderId, fields.senderId_}...);
  visit(FieldDef{7, "sender_name", Label::Optional}, Singular{fields.hasSenderName, fields.senderName_}...);
  visit(FieldDef{8, "valid_et", Label::Optional}, Singular{fields.hasValidEt, fields.validEt_}...);
  visit(FieldDef{9, "delete_type", Label::Optional}, Singular{fields.hasDeleteType, fields.deleteType_}...);
  // Protobuf keys for numbers up to 15 fit in one byte, since 15 * 8 + 7 = 127. This message has
  // used 10, so five more fields can be added before keys grow to two bytes.
  visit(FieldDef{10, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
}
// Every field above is labelled Optional or Repeated, so there is no required field whose absence
// could make a mail incomplete. A field with a required label would need a real check here.
bool CCMailItemFields::IsInitialized() const { return true; }

// Asks the flag, not the value, so it returns true after SetType(0) even though Type() then gives
// the same 0 as an unset field.
bool CCMailItem::HasType() const { return fields().hasType; }
std::int32_t CCMailItem::Type() const { return fields().type_; }
// The builder reads through Current(), which can be called from a const method. The writable
// route, PrepareBuilder(), is kept for the setters, so a mere question doesn't go through it.
bool CCMailItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCMailItem::Builder::Type() const { return Current().type_; }
// Setters in this code share one pattern: get the writable struct, store the value, raise the
// flag, return the builder for chaining. A setter that forgot the flag would leave a value that
// HasType() reports as absent.
CCMailItem::Builder& CCMailItem::Builder::SetType(std::int32_t value) {
  // The & matters. A plain auto would copy the struct, and the two assignments below would change
  // the copy and be lost.
  auto& fields = PrepareBuilder();
  // For an integer std::move is an ordinary copy. The line has the same form for every singular
  // field type and pays off with strings and messages.
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
// Puts back both halves of the field. Lowering only the flag would leave the old number visible
// through Type(), which doesn't look at the flag.
CCMailItem::Builder& CCMailItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCMailItem::HasMailId() const { return fields().hasMailId; }
// Returns 64 bits by value. Keep that width in callers: 4294967297 cut down to 32 bits becomes 1,
// the id of a different mail.
std::int64_t CCMailItem::MailId() const { return fields().mailId_; }
bool CCMailItem::Builder::HasMailId() const { return Current().hasMailId; }
std::int64_t CCMailItem::Builder::MailId() const { return Current().mailId_; }
// Accepts any 64-bit number, including 0 and negatives, and marks it as present. Whether the id
// names an existing mail is not examined here.
CCMailItem::Builder& CCMailItem::Builder::SetMailId(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.mailId_ = std::move(value);
  fields.hasMailId = true;
  return *this;
}
// After this an id of 0 reads as absent, whereas SetMailId(0) would leave the same number marked
// as present.
CCMailItem::Builder& CCMailItem::Builder::ClearMailId() {
  auto& fields = PrepareBuilder();
  fields.mailId_ = std::int64_t(0);
  fields.hasMailId = false;
  return *this;
}
bool CCMailItem::HasSubject() const { return fields().hasSubject; }
// Returns a reference into the stored fields, which avoids a copy. Take a copy of the string if it
// has to outlive the message it came from.
const std::string& CCMailItem::Subject() const { return fields().subject_; }
bool CCMailItem::Builder::HasSubject() const { return Current().hasSubject; }
const std::string& CCMailItem::Builder::Subject() const { return Current().subject_; }
// Taking the string by value means the caller's copy is made before anything changes. Passing the
// builder its own subject therefore works, and a temporary is moved in without copying its
// characters.
CCMailItem::Builder& CCMailItem::Builder::SetSubject(std::string value) {
  auto& fields = PrepareBuilder();
  fields.subject_ = std::move(value);
  fields.hasSubject = true;
  return *this;
}
CCMailItem::Builder& CCMailItem::Builder::ClearSubject() {
  auto& fields = PrepareBuilder();
  // Assigning a fresh string makes Subject() return an empty text again, the same state as in a
  // newly made struct.
  fields.subject_ = std::string();
  fields.hasSubject = false;
  return *this;
}
bool CCMailItem::HasContent() const { return fields().hasContent; }
const std::string& CCMailItem::Content() const { return fields().content_; }
bool CCMailItem::Builder::HasContent() const { return Current().hasContent; }
const std::string& CCMailItem::Builder::Content() const { return Current().content_; }
// Stores the text as it comes, with no limit on length and no check of encoding. An empty string
// is still marked as present.
CCMailItem::Builder& CCMailItem::Builder::SetContent(std::string value) {
  auto& fields = PrepareBuilder();
  fields.content_ = std::move(value);
  fields.hasContent = true;
  return *this;
}
// Touches the content alone. The subject and the attachments of the mail stay as they are.
CCMailItem::Builder& CCMailItem::Builder::ClearContent() {
  auto& fields = PrepareBuilder();
  fields.content_ = std::string();
  fields.hasContent = false;
  return *this;
}
// Gives the whole list by const reference, so looping over it copies nothing, and callers can't
// alter the message through it.
const std::vector<CCItem>& CCMailItem::AttachmentList() const {
  return fields().attachment_;
}
// The vector's size is a size_t and is narrowed to int to match the int index of the getters. The
// result is exact for lists of up to 2147483647 elements.
int CCMailItem::AttachmentCount() const {
  return static_cast<int>(fields().attachment_.size());
}
// An index outside the list makes at() throw std::out_of_range. A negative one is caught as well:
// -1 becomes the largest size_t, which lies beyond any possible size.
const CCItem& CCMailItem::GetAttachment(int index) const {
  return fields().attachment_.at(static_cast<std::size_t>(index));
}
// Returns the vector itself for direct editing. It goes through PrepareBuilder() even if the
// caller just wants to look, because the result is writable. No flag has to be updated afterwards,
// as the list has none.
std::vector<CCItem>& CCMailItem::Builder::AttachmentList() {
  return PrepareBuilder().attachment_;
}
int CCMailItem::Builder::AttachmentCount() const {
  return static_cast<int>(Current().attachment_.size());
}
// Reads by way of Current(), unlike the list accessor above. The reference points at an element,
// so it stops being valid once an add makes the vector reallocate.
const CCItem& CCMailItem::Builder::GetAttachment(int index) const {
  return Current().attachment_.at(static_cast<std::size_t>(index));
}
// Replaces an element that is already there and doesn't grow the list. With two attachments,
// indexes 0 and 1 work and 2 throws std::out_of_range, leaving the list as it was.
CCMailItem::Builder& CCMailItem::Builder::SetAttachment(int index, CCItem value) {
  PrepareBuilder().attachment_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends at the end, so the new element's index is the count from before the call. The by-value
// parameter also allows adding an element of this same list, since the copy exists before the
// vector may reallocate.
CCMailItem::Builder& CCMailItem::Builder::AddAttachment(CCItem value) {
  PrepareBuilder().attachment_.push_back(std::move(value));
  return *this;
}
// Appends in the given order after what is already there: three values added to a list of two take
// indexes 2, 3 and 4. An empty span adds nothing.
CCMailItem::Builder& CCMailItem::Builder::AddRangeAttachment(std::span<const CCItem> values) {
  auto& list = PrepareBuilder().attachment_;
  // The elements are copied, as the span is const. The span must not view this same list, because
  // vector insert doesn't allow a range taken from its own container.
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Lets callers write the attachments in braces. The span only views the list's storage, which
// lives until the call is over, and by then the other overload has copied the elements.
CCMailItem::Builder& CCMailItem::Builder::AddRangeAttachment(std::initializer_list<CCItem> values) {
  return AddRangeAttachment(std::span<const CCItem>(values.begin(), values.size()));
}
// Emptying the vector is all that is needed, with no flag to lower. References to the old elements
// become invalid.
CCMailItem::Builder& CCMailItem::Builder::ClearAttachment() {
  PrepareBuilder().attachment_.clear();
  return *this;
}
// Builds the attachment first and stores the result, so later changes to builderForValue need
// another call to reach the mail. If the index is out of range, the build has already happened
// when the exception is thrown.
CCMailItem::Builder& CCMailItem::Builder::SetAttachment(int index, CCItem::Builder& builderForValue) {
  return SetAttachment(index, builderForValue.Build());
}
// A temporary builder can't bind to the Builder& overload above, so this one takes it. Inside, the
// parameter has a name and is an ordinary lvalue, which is why the same Build() call fits both.
CCMailItem::Builder& CCMailItem::Builder::SetAttachment(int index, CCItem::Builder&& builderForValue) {
  return SetAttachment(index, builderForValue.Build());
}
// Forwards the built item to the by-value overload, so the append itself is written in one place.
// The call is not recursive, because its argument is a CCItem and no longer a builder.
CCMailItem::Builder& CCMailItem::Builder::AddAttachment(CCItem::Builder& builderForValue) {
  return AddAttachment(builderForValue.Build());
}
// Supports chained use, where a builder is made, filled and passed within one expression.
CCMailItem::Builder& CCMailItem::Builder::AddAttachment(CCItem::Builder&& builderForValue) {
  return AddAttachment(builderForValue.Build());
}
bool CCMailItem::HasSenderId() const { return fields().hasSenderId; }
const std::string& CCMailItem::SenderId() const { return fields().senderId_; }
bool CCMailItem::Builder::HasSenderId() const { return Current().hasSenderId; }
const std::string& CCMailItem::Builder::SenderId() const { return Current().senderId_; }
// Sets the id alone. The name is a separate field, so changing the sender means calling
// SetSenderName too, or the mail keeps the old name beside the new id.
CCMailItem::Builder& CCMailItem::Builder::SetSenderId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.senderId_ = std::move(value);
  fields.hasSenderId = true;
  return *this;
}
CCMailItem::Builder& CCMailItem::Builder::ClearSenderId() {
  auto& fields = PrepareBuilder();
  fields.senderId_ = std::string();
  fields.hasSenderId = false;
  return *this;
}
bool CCMailItem::HasSenderName() const { return fields().hasSenderName; }
const std::string& CCMailItem::SenderName() const { return fields().senderName_; }
bool CCMailItem::Builder::HasSenderName() const { return Current().hasSenderName; }
const std::string& CCMailItem::Builder::SenderName() const { return Current().senderName_; }
// Works without SetSenderId having been called. The name can be present while the id is absent,
// and no order between the two is required.
CCMailItem::Builder& CCMailItem::Builder::SetSenderName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.senderName_ = std::move(value);
  fields.hasSenderName = true;
  return *this;
}
// Leaves senderId_ in place, so a mail may go on naming its sender by id after this.
CCMailItem::Builder& CCMailItem::Builder::ClearSenderName() {
  auto& fields = PrepareBuilder();
  fields.senderName_ = std::string();
  fields.hasSenderName = false;
  return *this;
}
bool CCMailItem::HasValidEt() const { return fields().hasValidEt; }
std::int64_t CCMailItem::ValidEt() const { return fields().validEt_; }
bool CCMailItem::Builder::HasValidEt() const { return Current().hasValidEt; }
std::int64_t CCMailItem::Builder::ValidEt() const { return Current().validEt_; }
// Takes the number as given, without comparing it to a clock or giving it a unit.
CCMailItem::Builder& CCMailItem::Builder::SetValidEt(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.validEt_ = std::move(value);
  fields.hasValidEt = true;
  return *this;
}
// Leaves 0 in the field with the flag down. A reader that looks only at ValidEt() can't tell this
// from an explicit 0 and needs HasValidEt().
CCMailItem::Builder& CCMailItem::Builder::ClearValidEt() {
  auto& fields = PrepareBuilder();
  fields.validEt_ = std::int64_t(0);
  fields.hasValidEt = false;
  return *this;
}
bool CCMailItem::HasDeleteType() const { return fields().hasDeleteType; }
std::int32_t CCMailItem::DeleteType() const { return fields().deleteType_; }
bool CCMailItem::Builder::HasDeleteType() const { return Current().hasDeleteType; }
std::int32_t CCMailItem::Builder::DeleteType() const { return Current().deleteType_; }
// The parameter is a plain int32, so every code is accepted and kept, including ones the reader of
// the mail may not know.
CCMailItem::Builder& CCMailItem::Builder::SetDeleteType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.deleteType_ = std::move(value);
  fields.hasDeleteType = true;
  return *this;
}
CCMailItem::Builder& CCMailItem::Builder::ClearDeleteType() {
  auto& fields = PrepareBuilder();
  fields.deleteType_ = std::int32_t(0);
  fields.hasDeleteType = false;
  return *this;
}
bool CCMailItem::HasState() const { return fields().hasState; }
std::int32_t CCMailItem::State() const { return fields().state_; }
bool CCMailItem::Builder::HasState() const { return Current().hasState; }
std::int32_t CCMailItem::Builder::State() const { return Current().state_; }
// Overwrites the old state without looking at it, so any rule about which state may follow which
// has to be kept by the caller.
CCMailItem::Builder& CCMailItem::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCMailItem::Builder& CCMailItem::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}

// An explicit instantiation compiles the members of the Message template for this pair here, where
// CCMailItemFields is a complete type. A message that lacks this line would depend on some other
// place to instantiate them.
template class Message<CCMailItem, CCMailItemFields>;
// The builder template needs three arguments: the builder class, the message it makes and the
// struct the two share. All three must belong to the same message.
template class MessageBuilder<CCMailItem::Builder, CCMailItem, CCMailItemFields>;

// Both fields are nested messages, which protobuf writes with wire type 2, giving the keys 10 and
// 18. The visitor receives the nested objects themselves, so walking their fields takes a further
// Visit on their own structs.
template <class V, class... S>
void CCExMailItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{2, "sender_base_data", Label::Optional}, Singular{fields.hasSenderBaseData, fields.senderBaseData_}...);
}
// The answer is a constant and doesn't ask item_ or senderBaseData_. If a nested type ever gained
// required fields, this method would have to ask the nested messages as well.
bool CCExMailItemFields::IsInitialized() const { return true; }

bool CCExMailItem::HasItem() const { return fields().hasItem; }
// Returns a reference to a real object even when HasItem() is false, so chained reads such as
// Item().Subject() yield defaults and don't crash.
const CCMailItem& CCExMailItem::Item() const { return fields().item_; }
bool CCExMailItem::Builder::HasItem() const { return Current().hasItem; }
const CCMailItem& CCExMailItem::Builder::Item() const { return Current().item_; }
// Replaces the whole mail. Fields that were set in the old item but not in the new one are gone;
// MergeItem is the way to go when they should be combined.
CCExMailItem::Builder& CCExMailItem::Builder::SetItem(CCMailItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCExMailItem::Builder& CCExMailItem::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  // A default-built CCMailItem has no field set, so after this Item() reads just as it does on a
  // new builder.
  fields.item_ = CCMailItem();
  fields.hasItem = false;
  return *this;
}
// Takes what the mail builder holds at this moment. Filling the mail has to come before this call,
// since the stored item is the built result and not a link to the builder.
CCExMailItem::Builder& CCExMailItem::Builder::SetItem(CCMailItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCExMailItem::Builder& CCExMailItem::Builder::SetItem(CCMailItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Unlike SetItem, this passes the current flag and the current item on together, so that
// internal::MergeMessage can take into account whether there is already something to combine with.
CCExMailItem::Builder& CCExMailItem::Builder::MergeItem(const CCMailItem& value) {
  auto& fields = PrepareBuilder();
  // No line after this raises hasItem, because the flag goes into the call along with the item.
  // Both have to be the pair of the same field.
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCExMailItem::HasSenderBaseData() const { return fields().hasSenderBaseData; }
const CCBaseData& CCExMailItem::SenderBaseData() const { return fields().senderBaseData_; }
bool CCExMailItem::Builder::HasSenderBaseData() const { return Current().hasSenderBaseData; }
const CCBaseData& CCExMailItem::Builder::SenderBaseData() const { return Current().senderBaseData_; }
// Independent of the item: sender data may be stored before the mail, after it, or without one.
CCExMailItem::Builder& CCExMailItem::Builder::SetSenderBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.senderBaseData_ = std::move(value);
  fields.hasSenderBaseData = true;
  return *this;
}
// Resets the sender data only, while a mail stored in item_ keeps its own sender id and name.
CCExMailItem::Builder& CCExMailItem::Builder::ClearSenderBaseData() {
  auto& fields = PrepareBuilder();
  fields.senderBaseData_ = CCBaseData();
  fields.hasSenderBaseData = false;
  return *this;
}
CCExMailItem::Builder& CCExMailItem::Builder::SetSenderBaseData(CCBaseData::Builder& builderForValue) {
  return SetSenderBaseData(builderForValue.Build());
}
CCExMailItem::Builder& CCExMailItem::Builder::SetSenderBaseData(CCBaseData::Builder&& builderForValue) {
  return SetSenderBaseData(builderForValue.Build());
}
// Uses the flag and value of field 2. Handing over hasItem by mistake would also compile, as both
// flags are bools, and would tie this data to the wrong flag.
CCExMailItem::Builder& CCExMailItem::Builder::MergeSenderBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSenderBaseData, fields.senderBaseData_, value);
  return *this;
}

// CCExMailItem holds a CCMailItem, but this line covers only the wrapper. The inner message has an
// explicit instantiation of its own above.
template class Message<CCExMailItem, CCExMailItemFields>;
template class MessageBuilder<CCExMailItem::Builder, CCExMailItem, CCExMailItemFields>;

// For a single string field the protobuf key is 1 * 8 + 2 = 10, followed by the length and the
// characters. An id that was not set is left out, so a request without one encodes to zero bytes.
template <class V, class... S>
void CCGetMailsRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// A request with no id still counts as complete, because the id is optional. Code that needs it
// has to call HasId().
bool CCGetMailsRequestFields::IsInitialized() const { return true; }

bool CCGetMailsRequest::HasId() const { return fields().hasId; }
const std::string& CCGetMailsRequest::Id() const { return fields().id_; }
bool CCGetMailsRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetMailsRequest::Builder::Id() const { return Current().id_; }
// An empty string passes and raises the flag, so HasId() proves that somebody set the id and not
// that it holds text.
CCGetMailsRequest::Builder& CCGetMailsRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Useful when one builder is kept for several requests: without it the id of the previous request
// stays in place.
CCGetMailsRequest::Builder& CCGetMailsRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// Emits the template code for this request. The other requests with a lone id need lines of their
// own, since templates are instantiated per type and not per layout.
template class Message<CCGetMailsRequest, CCGetMailsRequestFields>;
template class MessageBuilder<CCGetMailsRequest::Builder, CCGetMailsRequest, CCGetMailsRequestFields>;

// The list sits between two scalars in number order, which keeps the sequence of calls the same as
// the numbering. The visitor can rely on result coming before the mails and server_push after
// them.
template <class V, class... S>
void CCGetMailsResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "exitems", Label::Repeated}, Repeated{fields.exitems_}...);
  // The label is Optional although the value is a bool, so the flag goes along. Without it a
  // visitor could not tell an explicit false from a field that was left out.
  visit(FieldDef{3, "server_push", Label::Optional}, Singular{fields.hasServerPush, fields.serverPush_}...);
}
// Depends on no content at all, so an empty response with neither a result nor mails is accepted
// as complete.
bool CCGetMailsResponseFields::IsInitialized() const { return true; }

bool CCGetMailsResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetMailsResponse::Result() const { return fields().result_; }
bool CCGetMailsResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetMailsResponse::Builder::Result() const { return Current().result_; }
// Stores the code without any effect on the mail list. A response can hold a failing code and
// mails at the same time, unless the caller clears them.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
// Leaves result_ at 0 with the flag down, so code that treats 0 as a meaningful result should
// check HasResult() before reading.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// The reference stays bound to this message's vector, so it is meant for reading on the spot. Copy
// the vector to keep the mails longer than the message.
const std::vector<CCExMailItem>& CCGetMailsResponse::ExitemsList() const {
  return fields().exitems_;
}
int CCGetMailsResponse::ExitemsCount() const {
  return static_cast<int>(fields().exitems_.size());
}
// Valid indexes run from 0 to ExitemsCount() - 1. On an empty response there are none, and even
// index 0 throws std::out_of_range.
const CCExMailItem& CCGetMailsResponse::GetExitems(int index) const {
  return fields().exitems_.at(static_cast<std::size_t>(index));
}
// Gives the caller full control of the vector, including reordering and erasing, for which there
// is no separate builder method.
std::vector<CCExMailItem>& CCGetMailsResponse::Builder::ExitemsList() {
  return PrepareBuilder().exitems_;
}
int CCGetMailsResponse::Builder::ExitemsCount() const {
  return static_cast<int>(Current().exitems_.size());
}
const CCExMailItem& CCGetMailsResponse::Builder::GetExitems(int index) const {
  return Current().exitems_.at(static_cast<std::size_t>(index));
}
// Swaps in a complete wrapper at the position. To change one part of a mail in the list, build a
// new CCExMailItem that has the other parts too, or they are lost.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::SetExitems(int index, CCExMailItem value) {
  PrepareBuilder().exitems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Doesn't compare the mail with those already in the list, so adding the same one twice gives two
// entries.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::AddExitems(CCExMailItem value) {
  PrepareBuilder().exitems_.push_back(std::move(value));
  return *this;
}
// Keeps the order of the span, and the mails end up after those that were added one by one before.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::AddRangeExitems(std::span<const CCExMailItem> values) {
  auto& list = PrepareBuilder().exitems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Elements of an initializer_list are const, so the mails are copied into the list and not moved,
// even when they were built just for this call.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::AddRangeExitems(std::initializer_list<CCExMailItem> values) {
  return AddRangeExitems(std::span<const CCExMailItem>(values.begin(), values.size()));
}
// Removes the mails and keeps result and server_push, which makes it a way to reuse the builder
// for a second page of mails with the same head.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::ClearExitems() {
  PrepareBuilder().exitems_.clear();
  return *this;
}
// Finishes the wrapper before looking up the index, then leaves the range check to the by-value
// overload.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::SetExitems(int index, CCExMailItem::Builder& builderForValue) {
  return SetExitems(index, builderForValue.Build());
}
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::SetExitems(int index, CCExMailItem::Builder&& builderForValue) {
  return SetExitems(index, builderForValue.Build());
}
// The same wrapper builder may be passed again after changing it, because what goes into the list
// is the outcome of Build() at the time of each call.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::AddExitems(CCExMailItem::Builder& builderForValue) {
  return AddExitems(builderForValue.Build());
}
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::AddExitems(CCExMailItem::Builder&& builderForValue) {
  return AddExitems(builderForValue.Build());
}
bool CCGetMailsResponse::HasServerPush() const { return fields().hasServerPush; }
// Returns false both for "not pushed" and for "not stated". Where that difference matters, read
// HasServerPush() as well.
bool CCGetMailsResponse::ServerPush() const { return fields().serverPush_; }
bool CCGetMailsResponse::Builder::HasServerPush() const { return Current().hasServerPush; }
bool CCGetMailsResponse::Builder::ServerPush() const { return Current().serverPush_; }
// Passing false is not the same as leaving the field alone: the flag goes up, and in protobuf an
// optional field that was set is written even when it holds its default.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::SetServerPush(bool value) {
  auto& fields = PrepareBuilder();
  fields.serverPush_ = std::move(value);
  fields.hasServerPush = true;
  return *this;
}
// The way back to "not stated". SetServerPush(false) would keep the field present.
CCGetMailsResponse::Builder& CCGetMailsResponse::Builder::ClearServerPush() {
  auto& fields = PrepareBuilder();
  fields.serverPush_ = bool(false);
  fields.hasServerPush = false;
  return *this;
}

// Comes after the instantiations for CCExMailItem, which is the element type of the list.
template class Message<CCGetMailsResponse, CCGetMailsResponseFields>;
template class MessageBuilder<CCGetMailsResponse::Builder, CCGetMailsResponse, CCGetMailsResponseFields>;

// Three optional fields and then the id list. Numbers 2, 3 and 4 are the same in the response, so
// the two Visit functions should be changed together when one of these fields moves.
template <class V, class... S>
void CCHandleMailsRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "handle_type", Label::Optional}, Singular{fields.hasHandleType, fields.handleType_}...);
  visit(FieldDef{3, "mail_type", Label::Optional}, Singular{fields.hasMailType, fields.mailType_}...);
  // The elements are integers and not messages, but Repeated is used in the same way. How they are
  // packed in the encoding is not decided by this line, which gives only number, name and label.
  visit(FieldDef{4, "mail_ids", Label::Repeated}, Repeated{fields.mailIds_}...);
}
bool CCHandleMailsRequestFields::IsInitialized() const { return true; }

bool CCHandleMailsRequest::HasId() const { return fields().hasId; }
const std::string& CCHandleMailsRequest::Id() const { return fields().id_; }
bool CCHandleMailsRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCHandleMailsRequest::Builder::Id() const { return Current().id_; }
// Fills the id of the request, not the id of a mail. Mail ids go into the separate list by way of
// AddMailIds.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCHandleMailsRequest::HasHandleType() const { return fields().hasHandleType; }
std::int32_t CCHandleMailsRequest::HandleType() const { return fields().handleType_; }
bool CCHandleMailsRequest::Builder::HasHandleType() const { return Current().hasHandleType; }
std::int32_t CCHandleMailsRequest::Builder::HandleType() const { return Current().handleType_; }
// Keeps the two codes apart: handle type and mail type are both int32, so swapped values compile
// and are noticed only by whoever reads them.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::SetHandleType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.handleType_ = std::move(value);
  fields.hasHandleType = true;
  return *this;
}
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::ClearHandleType() {
  auto& fields = PrepareBuilder();
  fields.handleType_ = std::int32_t(0);
  fields.hasHandleType = false;
  return *this;
}
bool CCHandleMailsRequest::HasMailType() const { return fields().hasMailType; }
std::int32_t CCHandleMailsRequest::MailType() const { return fields().mailType_; }
bool CCHandleMailsRequest::Builder::HasMailType() const { return Current().hasMailType; }
std::int32_t CCHandleMailsRequest::Builder::MailType() const { return Current().mailType_; }
// Sets no default for the handle type. If only this setter is called, the request goes out with
// HasHandleType() still false.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::SetMailType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.mailType_ = std::move(value);
  fields.hasMailType = true;
  return *this;
}
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::ClearMailType() {
  auto& fields = PrepareBuilder();
  fields.mailType_ = std::int32_t(0);
  fields.hasMailType = false;
  return *this;
}
const std::vector<std::int64_t>& CCHandleMailsRequest::MailIdsList() const {
  return fields().mailIds_;
}
int CCHandleMailsRequest::MailIdsCount() const {
  return static_cast<int>(fields().mailIds_.size());
}
// Returns a const reference even for a plain integer, following the pattern of the other lists.
// Copy the number if it is needed after the message is gone.
const std::int64_t& CCHandleMailsRequest::GetMailIds(int index) const {
  return fields().mailIds_.at(static_cast<std::size_t>(index));
}
// A direct way to fill many ids, for instance by swapping in a ready vector. Values already in the
// list are kept unless the caller removes them.
std::vector<std::int64_t>& CCHandleMailsRequest::Builder::MailIdsList() {
  return PrepareBuilder().mailIds_;
}
int CCHandleMailsRequest::Builder::MailIdsCount() const {
  return static_cast<int>(Current().mailIds_.size());
}
const std::int64_t& CCHandleMailsRequest::Builder::GetMailIds(int index) const {
  return Current().mailIds_.at(static_cast<std::size_t>(index));
}
// Overwrites one id. The position must exist, so this can't be used to fill a fresh list; begin
// with AddMailIds.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::SetMailIds(int index, std::int64_t value) {
  PrepareBuilder().mailIds_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Accepts repeats. If handling a mail twice would matter, the caller has to filter the ids before
// adding them.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::AddMailIds(std::int64_t value) {
  PrepareBuilder().mailIds_.push_back(std::move(value));
  return *this;
}
// Works with any contiguous run of int64 values, such as a vector or an array, without building a
// vector first.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::AddRangeMailIds(std::span<const std::int64_t> values) {
  auto& list = PrepareBuilder().mailIds_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// The span is built explicitly, which makes the call choose the span overload. Passing values on
// unchanged would pick this same method again and never end.
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::AddRangeMailIds(std::initializer_list<std::int64_t> values) {
  return AddRangeMailIds(std::span<const std::int64_t>(values.begin(), values.size()));
}
// Leaves the request with its type codes but no mails. Nothing here gives an empty list a special
// meaning such as "all mails".
CCHandleMailsRequest::Builder& CCHandleMailsRequest::Builder::ClearMailIds() {
  PrepareBuilder().mailIds_.clear();
  return *this;
}

// The element type of the id list is a built-in integer, so unlike the mail responses this request
// depends on no other message type.
template class Message<CCHandleMailsRequest, CCHandleMailsRequestFields>;
template class MessageBuilder<CCHandleMailsRequest::Builder, CCHandleMailsRequest, CCHandleMailsRequestFields>;

// Mixes all three kinds of field: scalars, a list of numbers and nested messages. Each is
// announced by its label and wrapped accordingly, so the visitor can choose its handling by the
// type of the accessor.
template <class V, class... S>
void CCHandleMailsResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "handle_type", Label::Optional}, Singular{fields.hasHandleType, fields.handleType_}...);
  visit(FieldDef{3, "mail_type", Label::Optional}, Singular{fields.hasMailType, fields.mailType_}...);
  visit(FieldDef{4, "mail_ids", Label::Repeated}, Repeated{fields.mailIds_}...);
  // The nested user data gets the key 5 * 8 + 2 = 42. The reward response uses number 5 for its
  // user_data as well, but its ritems list has another number.
  visit(FieldDef{5, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  // Number 6 here and 4 in the reward response, although the name and element type are the same.
  // Each message has its own numbering.
  visit(FieldDef{6, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
}
// Doesn't look into userData_ or the reward items, so it says nothing about what the nested
// messages contain.
bool CCHandleMailsResponseFields::IsInitialized() const { return true; }

bool CCHandleMailsResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCHandleMailsResponse::Result() const { return fields().result_; }
bool CCHandleMailsResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCHandleMailsResponse::Builder::Result() const { return Current().result_; }
// The code stands alone. Setting it doesn't check whether ids, user data or rewards have been
// filled in.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCHandleMailsResponse::HasHandleType() const { return fields().hasHandleType; }
std::int32_t CCHandleMailsResponse::HandleType() const { return fields().handleType_; }
bool CCHandleMailsResponse::Builder::HasHandleType() const { return Current().hasHandleType; }
std::int32_t CCHandleMailsResponse::Builder::HandleType() const { return Current().handleType_; }
// Nothing copies the type over from the request. Whoever answers has to set it, or the receiver
// sees it as absent.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetHandleType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.handleType_ = std::move(value);
  fields.hasHandleType = true;
  return *this;
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::ClearHandleType() {
  auto& fields = PrepareBuilder();
  fields.handleType_ = std::int32_t(0);
  fields.hasHandleType = false;
  return *this;
}
bool CCHandleMailsResponse::HasMailType() const { return fields().hasMailType; }
std::int32_t CCHandleMailsResponse::MailType() const { return fields().mailType_; }
bool CCHandleMailsResponse::Builder::HasMailType() const { return Current().hasMailType; }
std::int32_t CCHandleMailsResponse::Builder::MailType() const { return Current().mailType_; }
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetMailType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.mailType_ = std::move(value);
  fields.hasMailType = true;
  return *this;
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::ClearMailType() {
  auto& fields = PrepareBuilder();
  fields.mailType_ = std::int32_t(0);
  fields.hasMailType = false;
  return *this;
}
// Same name and type as the list in the request, yet a separate vector. Nothing here says that it
// holds all the ids that were asked for.
const std::vector<std::int64_t>& CCHandleMailsResponse::MailIdsList() const {
  return fields().mailIds_;
}
int CCHandleMailsResponse::MailIdsCount() const {
  return static_cast<int>(fields().mailIds_.size());
}
// An id position here need not match the position in the request, as no code here aligns the two
// lists. Look an id up by value where that matters.
const std::int64_t& CCHandleMailsResponse::GetMailIds(int index) const {
  return fields().mailIds_.at(static_cast<std::size_t>(index));
}
// Allows erasing single ids from the answer, something the Set, Add and Clear methods can't do.
std::vector<std::int64_t>& CCHandleMailsResponse::Builder::MailIdsList() {
  return PrepareBuilder().mailIds_;
}
int CCHandleMailsResponse::Builder::MailIdsCount() const {
  return static_cast<int>(Current().mailIds_.size());
}
const std::int64_t& CCHandleMailsResponse::Builder::GetMailIds(int index) const {
  return Current().mailIds_.at(static_cast<std::size_t>(index));
}
// Checks the position and not the value, so the same id may end up at two positions.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetMailIds(int index, std::int64_t value) {
  PrepareBuilder().mailIds_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddMailIds(std::int64_t value) {
  PrepareBuilder().mailIds_.push_back(std::move(value));
  return *this;
}
// Can take the id list of the request directly, since both are vectors of int64, and copies the
// numbers into this builder's own vector.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRangeMailIds(std::span<const std::int64_t> values) {
  auto& list = PrepareBuilder().mailIds_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRangeMailIds(std::initializer_list<std::int64_t> values) {
  return AddRangeMailIds(std::span<const std::int64_t>(values.begin(), values.size()));
}
// Affects the ids only. Reward items that were added for those mails remain until ClearRitems is
// called.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::ClearMailIds() {
  PrepareBuilder().mailIds_.clear();
  return *this;
}
bool CCHandleMailsResponse::HasUserData() const { return fields().hasUserData; }
// Gives a default-built CCUserData when none was sent. Check HasUserData() before taking it over,
// or existing data would be replaced by zeros and empty strings.
const CCUserData& CCHandleMailsResponse::UserData() const { return fields().userData_; }
bool CCHandleMailsResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCHandleMailsResponse::Builder::UserData() const { return Current().userData_; }
// Takes its own copy of the user data, or moves a temporary in. Any user data stored earlier in
// this response is dropped as a whole.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// Makes the response say that it has no user data. Setting a default-built CCUserData would read
// the same but still count as present.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
// The build takes place here, so changes made to the user data builder afterwards are not seen by
// this response.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// For adding to user data that is already in the response. The parameter is a const reference, as
// the value is only read and the stored object is the one that changes.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
// The rewards as a read-only list, in the order they were added. Nothing here adds up equal items.
const std::vector<CCRewardItem>& CCHandleMailsResponse::RitemsList() const {
  return fields().ritems_;
}
int CCHandleMailsResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCHandleMailsResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// Changes made through this reference go straight into the response being built. There is no later
// step that would commit them.
std::vector<CCRewardItem>& CCHandleMailsResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCHandleMailsResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
// Reads one reward without asking for the writable struct, so it is the better choice when nothing
// has to change.
const CCRewardItem& CCHandleMailsResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// Fits a correction of a reward that was added before. The count stays the same, and the old item
// at that position is destroyed or overwritten.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Puts the reward at the end. Two rewards of the same kind stay two entries; combining them is up
// to the caller.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// With one reward in the list and a span of two, the count becomes three and index 0 keeps its
// item.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Together with ClearMailIds and ClearUserData this returns the variable parts of the response to
// their starting state.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
// Checks the index only after the reward has been built, through at() in the by-value overload,
// which throws if the position doesn't exist.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
// Suits a loop that keeps one reward builder and adjusts it for each item. Fields that are not set
// again carry over from the item before, unless they are cleared.
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCHandleMailsResponse::Builder& CCHandleMailsResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}

// Compiles the template for the response that uses CCUserData and CCRewardItem, two message types
// that come in through the includes.
template class Message<CCHandleMailsResponse, CCHandleMailsResponseFields>;
template class MessageBuilder<CCHandleMailsResponse::Builder, CCHandleMailsResponse, CCHandleMailsResponseFields>;

// Eight optional fields, with the strings at 1, 2 and 7, which gives the protobuf keys 10, 18 and
// 58. A field moved to another number here would no longer be found by peers that use the old one.
template <class V, class... S>
void CCWorldLeaderboardItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "name", Label::Optional}, Singular{fields.hasName, fields.name_}...);
  visit(FieldDef{3, "lv", Label::Optional}, Singular{fields.hasLv, fields.lv_}...);
  visit(FieldDef{4, "avatar_id", Label::Optional}, Singular{fields.hasAvatarId, fields.avatarId_}...);
  visit(FieldDef{5, "score", Label::Optional}, Singular{fields.hasScore, fields.score_}...);
  visit(FieldDef{6, "region_id", Label::Optional}, Singular{fields.hasRegionId, fields.regionId_}...);
  visit(FieldDef{7, "social_id", Label::Optional}, Singular{fields.hasSocialId, fields.socialId_}...);
  visit(FieldDef{8, "bill_time", Label::Optional}, Singular{fields.hasBillTime, fields.billTime_}...);
}
// An item with no id or name passes as complete. A list that shows these items has to cope with
// empty strings.
bool CCWorldLeaderboardItemFields::IsInitialized() const { return true; }

bool CCWorldLeaderboardItem::HasId() const { return fields().hasId; }
// Empty when the item has no id. Using it as a map key without checking HasId() would put all such
// items under the same empty key.
const std::string& CCWorldLeaderboardItem::Id() const { return fields().id_; }
bool CCWorldLeaderboardItem::Builder::HasId() const { return Current().hasId; }
const std::string& CCWorldLeaderboardItem::Builder::Id() const { return Current().id_; }
// Distinct from SetSocialId: both take strings, and an item can carry both ids, either one or
// none.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasName() const { return fields().hasName; }
const std::string& CCWorldLeaderboardItem::Name() const { return fields().name_; }
bool CCWorldLeaderboardItem::Builder::HasName() const { return Current().hasName; }
const std::string& CCWorldLeaderboardItem::Builder::Name() const { return Current().name_; }
// Stores the display text unchanged, without trimming or shortening, so limits on length belong in
// the code that shows it.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.name_ = std::move(value);
  fields.hasName = true;
  return *this;
}
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearName() {
  auto& fields = PrepareBuilder();
  fields.name_ = std::string();
  fields.hasName = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasLv() const { return fields().hasLv; }
std::int32_t CCWorldLeaderboardItem::Lv() const { return fields().lv_; }
bool CCWorldLeaderboardItem::Builder::HasLv() const { return Current().hasLv; }
std::int32_t CCWorldLeaderboardItem::Builder::Lv() const { return Current().lv_; }
// The value is not held to a range, so 0 and negative levels are accepted and count as set.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetLv(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::move(value);
  fields.hasLv = true;
  return *this;
}
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearLv() {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::int32_t(0);
  fields.hasLv = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasAvatarId() const { return fields().hasAvatarId; }
std::int32_t CCWorldLeaderboardItem::AvatarId() const { return fields().avatarId_; }
bool CCWorldLeaderboardItem::Builder::HasAvatarId() const { return Current().hasAvatarId; }
std::int32_t CCWorldLeaderboardItem::Builder::AvatarId() const { return Current().avatarId_; }
// Keeps a number that stands for an avatar, not the picture, and doesn't look up whether the
// number is known.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetAvatarId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::move(value);
  fields.hasAvatarId = true;
  return *this;
}
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearAvatarId() {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::int32_t(0);
  fields.hasAvatarId = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasScore() const { return fields().hasScore; }
std::int64_t CCWorldLeaderboardItem::Score() const { return fields().score_; }
bool CCWorldLeaderboardItem::Builder::HasScore() const { return Current().hasScore; }
std::int64_t CCWorldLeaderboardItem::Builder::Score() const { return Current().score_; }
// Changing the score doesn't move the item within a leaderboard list, because the lists keep
// insertion order and are not sorted here.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetScore(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.score_ = std::move(value);
  fields.hasScore = true;
  return *this;
}
// Turns the score into "not set". For a player who really scored 0, call SetScore(0) instead, so
// that HasScore() stays true.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearScore() {
  auto& fields = PrepareBuilder();
  fields.score_ = std::int64_t(0);
  fields.hasScore = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasRegionId() const { return fields().hasRegionId; }
std::int32_t CCWorldLeaderboardItem::RegionId() const { return fields().regionId_; }
bool CCWorldLeaderboardItem::Builder::HasRegionId() const { return Current().hasRegionId; }
std::int32_t CCWorldLeaderboardItem::Builder::RegionId() const { return Current().regionId_; }
// Takes number 6 in this message and 8 in CCSimpleUserData, so the field is carried between them
// by its accessor.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetRegionId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.regionId_ = std::move(value);
  fields.hasRegionId = true;
  return *this;
}
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearRegionId() {
  auto& fields = PrepareBuilder();
  fields.regionId_ = std::int32_t(0);
  fields.hasRegionId = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasSocialId() const { return fields().hasSocialId; }
const std::string& CCWorldLeaderboardItem::SocialId() const { return fields().socialId_; }
bool CCWorldLeaderboardItem::Builder::HasSocialId() const { return Current().hasSocialId; }
const std::string& CCWorldLeaderboardItem::Builder::SocialId() const { return Current().socialId_; }
// Happens to have number 7 both here and in CCSimpleUserData, which is chance as far as the code
// goes: the fields around it differ in number.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetSocialId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::move(value);
  fields.hasSocialId = true;
  return *this;
}
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearSocialId() {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::string();
  fields.hasSocialId = false;
  return *this;
}
bool CCWorldLeaderboardItem::HasBillTime() const { return fields().hasBillTime; }
std::int64_t CCWorldLeaderboardItem::BillTime() const { return fields().billTime_; }
bool CCWorldLeaderboardItem::Builder::HasBillTime() const { return Current().hasBillTime; }
std::int64_t CCWorldLeaderboardItem::Builder::BillTime() const { return Current().billTime_; }
// Keeps 64 bits, so counts of seconds or of milliseconds both fit. The code itself gives no unit.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::SetBillTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.billTime_ = std::move(value);
  fields.hasBillTime = true;
  return *this;
}
// Resets the last field of the item. Earlier fields keep their values, so an item can be reused
// for a player without this entry.
CCWorldLeaderboardItem::Builder& CCWorldLeaderboardItem::Builder::ClearBillTime() {
  auto& fields = PrepareBuilder();
  fields.billTime_ = std::int64_t(0);
  fields.hasBillTime = false;
  return *this;
}

// This type is the element of three lists in CCGetLeaderboardResponse, whose instantiation comes
// later.
template class Message<CCWorldLeaderboardItem, CCWorldLeaderboardItemFields>;
template class MessageBuilder<CCWorldLeaderboardItem::Builder, CCWorldLeaderboardItem, CCWorldLeaderboardItemFields>;

// All eight fields are scalars, so a visitor needs no step into nested messages. Four of them are
// bools, and the flag passed along with each keeps "false" apart from "not sent".
template <class V, class... S>
void CCWorldLeaderboardStateFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "week_id", Label::Optional}, Singular{fields.hasWeekId, fields.weekId_}...);
  visit(FieldDef{2, "rank", Label::Optional}, Singular{fields.hasRank, fields.rank_}...);
  visit(FieldDef{3, "is_valid", Label::Optional}, Singular{fields.hasIsValid, fields.isValid_}...);
  visit(FieldDef{4, "score", Label::Optional}, Singular{fields.hasScore, fields.score_}...);
  visit(FieldDef{5, "user_cnt", Label::Optional}, Singular{fields.hasUserCnt, fields.userCnt_}...);
  visit(FieldDef{6, "score_saved", Label::Optional}, Singular{fields.hasScoreSaved, fields.scoreSaved_}...);
  visit(FieldDef{7, "is_rewarded", Label::Optional}, Singular{fields.hasIsRewarded, fields.isRewarded_}...);
  visit(FieldDef{8, "is_result_shown", Label::Optional}, Singular{fields.hasIsResultShown, fields.isResultShown_}...);
}
// Has nothing to do with the isValid_ field. It concerns required fields, of which there are none,
// while isValid_ is ordinary data from the sender.
bool CCWorldLeaderboardStateFields::IsInitialized() const { return true; }

bool CCWorldLeaderboardState::HasWeekId() const { return fields().hasWeekId; }
std::int32_t CCWorldLeaderboardState::WeekId() const { return fields().weekId_; }
bool CCWorldLeaderboardState::Builder::HasWeekId() const { return Current().hasWeekId; }
std::int32_t CCWorldLeaderboardState::Builder::WeekId() const { return Current().weekId_; }
// Doesn't reset the rest. When a builder is reused for another week, the rank, score and bools of
// the old week stay until they are set or cleared.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetWeekId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.weekId_ = std::move(value);
  fields.hasWeekId = true;
  return *this;
}
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearWeekId() {
  auto& fields = PrepareBuilder();
  fields.weekId_ = std::int32_t(0);
  fields.hasWeekId = false;
  return *this;
}
bool CCWorldLeaderboardState::HasRank() const { return fields().hasRank; }
// Gives 0 if no rank was sent. Check HasRank() before showing it, or an unranked player could
// appear at place 0.
std::int32_t CCWorldLeaderboardState::Rank() const { return fields().rank_; }
bool CCWorldLeaderboardState::Builder::HasRank() const { return Current().hasRank; }
std::int32_t CCWorldLeaderboardState::Builder::Rank() const { return Current().rank_; }
// Any int32 is accepted, with no comparison against userCnt_, so a rank larger than the number of
// users would be stored as well.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.rank_ = std::move(value);
  fields.hasRank = true;
  return *this;
}
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearRank() {
  auto& fields = PrepareBuilder();
  fields.rank_ = std::int32_t(0);
  fields.hasRank = false;
  return *this;
}
bool CCWorldLeaderboardState::HasIsValid() const { return fields().hasIsValid; }
// A stored bool that comes with the message. It makes no check of its own, so a state with a week
// and a rank can still say false here.
bool CCWorldLeaderboardState::IsValid() const { return fields().isValid_; }
bool CCWorldLeaderboardState::Builder::HasIsValid() const { return Current().hasIsValid; }
bool CCWorldLeaderboardState::Builder::IsValid() const { return Current().isValid_; }
// Called with false it records a definite "no", which a reader can tell from silence by way of
// HasIsValid().
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetIsValid(bool value) {
  auto& fields = PrepareBuilder();
  fields.isValid_ = std::move(value);
  fields.hasIsValid = true;
  return *this;
}
// Makes the message silent on the question. IsValid() then gives false, which leaves readers that
// skip HasIsValid() with the cautious answer.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearIsValid() {
  auto& fields = PrepareBuilder();
  fields.isValid_ = bool(false);
  fields.hasIsValid = false;
  return *this;
}
bool CCWorldLeaderboardState::HasScore() const { return fields().hasScore; }
std::int64_t CCWorldLeaderboardState::Score() const { return fields().score_; }
bool CCWorldLeaderboardState::Builder::HasScore() const { return Current().hasScore; }
std::int64_t CCWorldLeaderboardState::Builder::Score() const { return Current().score_; }
// Independent of scoreSaved_: storing a score here doesn't set that bool, and the caller has to
// call SetScoreSaved where it applies.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetScore(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.score_ = std::move(value);
  fields.hasScore = true;
  return *this;
}
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearScore() {
  auto& fields = PrepareBuilder();
  fields.score_ = std::int64_t(0);
  fields.hasScore = false;
  return *this;
}
bool CCWorldLeaderboardState::HasUserCnt() const { return fields().hasUserCnt; }
std::int64_t CCWorldLeaderboardState::UserCnt() const { return fields().userCnt_; }
bool CCWorldLeaderboardState::Builder::HasUserCnt() const { return Current().hasUserCnt; }
std::int64_t CCWorldLeaderboardState::Builder::UserCnt() const { return Current().userCnt_; }
// Takes 64 bits, so a count above 2147483647 survives here although it would not fit an int32
// field such as rank_.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetUserCnt(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.userCnt_ = std::move(value);
  fields.hasUserCnt = true;
  return *this;
}
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearUserCnt() {
  auto& fields = PrepareBuilder();
  fields.userCnt_ = std::int64_t(0);
  fields.hasUserCnt = false;
  return *this;
}
bool CCWorldLeaderboardState::HasScoreSaved() const { return fields().hasScoreSaved; }
bool CCWorldLeaderboardState::ScoreSaved() const { return fields().scoreSaved_; }
bool CCWorldLeaderboardState::Builder::HasScoreSaved() const { return Current().hasScoreSaved; }
bool CCWorldLeaderboardState::Builder::ScoreSaved() const { return Current().scoreSaved_; }
// Only records the statement. No saving is started by this call, and no check is made that a score
// is present.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetScoreSaved(bool value) {
  auto& fields = PrepareBuilder();
  fields.scoreSaved_ = std::move(value);
  fields.hasScoreSaved = true;
  return *this;
}
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearScoreSaved() {
  auto& fields = PrepareBuilder();
  fields.scoreSaved_ = bool(false);
  fields.hasScoreSaved = false;
  return *this;
}
bool CCWorldLeaderboardState::HasIsRewarded() const { return fields().hasIsRewarded; }
bool CCWorldLeaderboardState::IsRewarded() const { return fields().isRewarded_; }
bool CCWorldLeaderboardState::Builder::HasIsRewarded() const { return Current().hasIsRewarded; }
bool CCWorldLeaderboardState::Builder::IsRewarded() const { return Current().isRewarded_; }
// Marks the state in this message alone. The reward items travel in a different message,
// CCGetWorldLeaderboardRewardResponse.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetIsRewarded(bool value) {
  auto& fields = PrepareBuilder();
  fields.isRewarded_ = std::move(value);
  fields.hasIsRewarded = true;
  return *this;
}
// After this IsRewarded() gives false again, the same answer as for a reward not yet taken. Only
// HasIsRewarded() tells the two apart.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearIsRewarded() {
  auto& fields = PrepareBuilder();
  fields.isRewarded_ = bool(false);
  fields.hasIsRewarded = false;
  return *this;
}
bool CCWorldLeaderboardState::HasIsResultShown() const { return fields().hasIsResultShown; }
bool CCWorldLeaderboardState::IsResultShown() const { return fields().isResultShown_; }
bool CCWorldLeaderboardState::Builder::HasIsResultShown() const { return Current().hasIsResultShown; }
bool CCWorldLeaderboardState::Builder::IsResultShown() const { return Current().isResultShown_; }
// Does not depend on isRewarded_, so "result shown" and "reward taken" can be true in any
// combination.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::SetIsResultShown(bool value) {
  auto& fields = PrepareBuilder();
  fields.isResultShown_ = std::move(value);
  fields.hasIsResultShown = true;
  return *this;
}
// Writes bool(false) explicitly, in line with the other types, where the reset value is built from
// the field's own type.
CCWorldLeaderboardState::Builder& CCWorldLeaderboardState::Builder::ClearIsResultShown() {
  auto& fields = PrepareBuilder();
  fields.isResultShown_ = bool(false);
  fields.hasIsResultShown = false;
  return *this;
}

// The type is used twice inside CCLeaderboardStatus, and one instantiation serves both uses, as
// they are the same class.
template class Message<CCWorldLeaderboardState, CCWorldLeaderboardStateFields>;
template class MessageBuilder<CCWorldLeaderboardState::Builder, CCWorldLeaderboardState, CCWorldLeaderboardStateFields>;

// Takes the numbers 1 and 2 as in CCWorldLeaderboardState. The remaining fields of that message,
// from is_valid on, have no counterpart here.
template <class V, class... S>
void CCLeaderboardBestStateFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "week_id", Label::Optional}, Singular{fields.hasWeekId, fields.weekId_}...);
  visit(FieldDef{2, "rank", Label::Optional}, Singular{fields.hasRank, fields.rank_}...);
}
bool CCLeaderboardBestStateFields::IsInitialized() const { return true; }

bool CCLeaderboardBestState::HasWeekId() const { return fields().hasWeekId; }
std::int32_t CCLeaderboardBestState::WeekId() const { return fields().weekId_; }
bool CCLeaderboardBestState::Builder::HasWeekId() const { return Current().hasWeekId; }
std::int32_t CCLeaderboardBestState::Builder::WeekId() const { return Current().weekId_; }
// Names the week to which the rank belongs. The two are set separately, so change them together,
// or an old rank will appear under a new week.
CCLeaderboardBestState::Builder& CCLeaderboardBestState::Builder::SetWeekId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.weekId_ = std::move(value);
  fields.hasWeekId = true;
  return *this;
}
CCLeaderboardBestState::Builder& CCLeaderboardBestState::Builder::ClearWeekId() {
  auto& fields = PrepareBuilder();
  fields.weekId_ = std::int32_t(0);
  fields.hasWeekId = false;
  return *this;
}
bool CCLeaderboardBestState::HasRank() const { return fields().hasRank; }
std::int32_t CCLeaderboardBestState::Rank() const { return fields().rank_; }
bool CCLeaderboardBestState::Builder::HasRank() const { return Current().hasRank; }
std::int32_t CCLeaderboardBestState::Builder::Rank() const { return Current().rank_; }
// Overwrites without comparing, so a worse rank replaces a better one. Deciding what counts as
// best is left to the caller.
CCLeaderboardBestState::Builder& CCLeaderboardBestState::Builder::SetRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.rank_ = std::move(value);
  fields.hasRank = true;
  return *this;
}
// Leaves the week in place. The message then names a week without a rank, which a reader can
// recognise through HasRank().
CCLeaderboardBestState::Builder& CCLeaderboardBestState::Builder::ClearRank() {
  auto& fields = PrepareBuilder();
  fields.rank_ = std::int32_t(0);
  fields.hasRank = false;
  return *this;
}

// A separate instantiation is needed although the fields also occur in CCWorldLeaderboardState,
// since C++ treats the two as unrelated types.
template class Message<CCLeaderboardBestState, CCLeaderboardBestStateFields>;
template class MessageBuilder<CCLeaderboardBestState::Builder, CCLeaderboardBestState, CCLeaderboardBestStateFields>;

// The three nested messages get the protobuf keys 10, 18 and 26. Fields 1 and 2 have the same
// type, so exchanging the numbers would still decode, but with the two states swapped.
template <class V, class... S>
void CCLeaderboardStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "lw_world_state", Label::Optional}, Singular{fields.hasLwWorldState, fields.lwWorldState_}...);
  visit(FieldDef{2, "cw_world_state", Label::Optional}, Singular{fields.hasCwWorldState, fields.cwWorldState_}...);
  visit(FieldDef{3, "best_state", Label::Optional}, Singular{fields.hasBestState, fields.bestState_}...);
}
// Holds even if none of the three states was sent, so readers have to check each Has method before
// relying on a state.
bool CCLeaderboardStatusFields::IsInitialized() const { return true; }

bool CCLeaderboardStatus::HasLwWorldState() const { return fields().hasLwWorldState; }
// Safe reading of a state takes two checks: HasLwWorldState() for the state as a whole, then the
// state's own HasRank() or HasScore() for the field wanted.
const CCWorldLeaderboardState& CCLeaderboardStatus::LwWorldState() const { return fields().lwWorldState_; }
bool CCLeaderboardStatus::Builder::HasLwWorldState() const { return Current().hasLwWorldState; }
const CCWorldLeaderboardState& CCLeaderboardStatus::Builder::LwWorldState() const { return Current().lwWorldState_; }
// Replaces the stored state completely and doesn't touch cwWorldState_, even though both have the
// same type.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetLwWorldState(CCWorldLeaderboardState value) {
  auto& fields = PrepareBuilder();
  fields.lwWorldState_ = std::move(value);
  fields.hasLwWorldState = true;
  return *this;
}
// Replaces the state with a new one, so fields such as rank and score can't shine through from the
// earlier state.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::ClearLwWorldState() {
  auto& fields = PrepareBuilder();
  fields.lwWorldState_ = CCWorldLeaderboardState();
  fields.hasLwWorldState = false;
  return *this;
}
// Both world states can be filled from one builder in turn, since each call stores what was built
// at that time. Values not changed in between end up in both.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetLwWorldState(CCWorldLeaderboardState::Builder& builderForValue) {
  return SetLwWorldState(builderForValue.Build());
}
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetLwWorldState(CCWorldLeaderboardState::Builder&& builderForValue) {
  return SetLwWorldState(builderForValue.Build());
}
// Meant for a partial update, for example a state that holds only a new score. SetLwWorldState
// with the same argument would drop the rank and week stored earlier.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::MergeLwWorldState(const CCWorldLeaderboardState& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLwWorldState, fields.lwWorldState_, value);
  return *this;
}
// Tells about field 2 only. The lw state may be present when this is false, and the other way
// round.
bool CCLeaderboardStatus::HasCwWorldState() const { return fields().hasCwWorldState; }
const CCWorldLeaderboardState& CCLeaderboardStatus::CwWorldState() const { return fields().cwWorldState_; }
bool CCLeaderboardStatus::Builder::HasCwWorldState() const { return Current().hasCwWorldState; }
const CCWorldLeaderboardState& CCLeaderboardStatus::Builder::CwWorldState() const { return Current().cwWorldState_; }
// The argument type is the same as for SetLwWorldState, so a mix-up between the two compiles. The
// method name is the only guard.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetCwWorldState(CCWorldLeaderboardState value) {
  auto& fields = PrepareBuilder();
  fields.cwWorldState_ = std::move(value);
  fields.hasCwWorldState = true;
  return *this;
}
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::ClearCwWorldState() {
  auto& fields = PrepareBuilder();
  fields.cwWorldState_ = CCWorldLeaderboardState();
  fields.hasCwWorldState = false;
  return *this;
}
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetCwWorldState(CCWorldLeaderboardState::Builder& builderForValue) {
  return SetCwWorldState(builderForValue.Build());
}
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetCwWorldState(CCWorldLeaderboardState::Builder&& builderForValue) {
  return SetCwWorldState(builderForValue.Build());
}
// Passes the cw flag together with the cw state. The two must stay a pair, or the merge would
// judge the presence of one state by the flag of the other.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::MergeCwWorldState(const CCWorldLeaderboardState& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCwWorldState, fields.cwWorldState_, value);
  return *this;
}
bool CCLeaderboardStatus::HasBestState() const { return fields().hasBestState; }
const CCLeaderboardBestState& CCLeaderboardStatus::BestState() const { return fields().bestState_; }
bool CCLeaderboardStatus::Builder::HasBestState() const { return Current().hasBestState; }
const CCLeaderboardBestState& CCLeaderboardStatus::Builder::BestState() const { return Current().bestState_; }
// Takes a CCLeaderboardBestState, a narrower type than the two world states, so a world state
// can't be passed here by mistake.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetBestState(CCLeaderboardBestState value) {
  auto& fields = PrepareBuilder();
  fields.bestState_ = std::move(value);
  fields.hasBestState = true;
  return *this;
}
// Forgets the best state while the two world states stay in the builder.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::ClearBestState() {
  auto& fields = PrepareBuilder();
  fields.bestState_ = CCLeaderboardBestState();
  fields.hasBestState = false;
  return *this;
}
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetBestState(CCLeaderboardBestState::Builder& builderForValue) {
  return SetBestState(builderForValue.Build());
}
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::SetBestState(CCLeaderboardBestState::Builder&& builderForValue) {
  return SetBestState(builderForValue.Build());
}
// The nested object can't be edited in place, as its getter returns a const reference. Changing a
// part of it therefore goes through here, or through a rebuilt value and SetBestState.
CCLeaderboardStatus::Builder& CCLeaderboardStatus::Builder::MergeBestState(const CCLeaderboardBestState& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBestState, fields.bestState_, value);
  return *this;
}

// Depends on the two state messages above, whose field structs are complete by now because all the
// structs stand ahead of the accessors.
template class Message<CCLeaderboardStatus, CCLeaderboardStatusFields>;
template class MessageBuilder<CCLeaderboardStatus::Builder, CCLeaderboardStatus, CCLeaderboardStatusFields>;

// Number 1 and a string, as in the other plain id requests. This makes the encoded forms of these
// requests interchangeable, so mixing up the message types would go unnoticed by a decoder.
template <class V, class... S>
void CCGetLeaderboardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// True even without an id, so an empty request can be built and sent. Whoever needs the id has to
// check for it.
bool CCGetLeaderboardRequestFields::IsInitialized() const { return true; }

bool CCGetLeaderboardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetLeaderboardRequest::Id() const { return fields().id_; }
bool CCGetLeaderboardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetLeaderboardRequest::Builder::Id() const { return Current().id_; }
// Moves the argument into the struct, so a caller who no longer needs the string can pass it with
// std::move and save a copy.
CCGetLeaderboardRequest::Builder& CCGetLeaderboardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Brings the builder back to an empty request, since the id is all it holds.
CCGetLeaderboardRequest::Builder& CCGetLeaderboardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// Closes the group for this request. Message and builder are instantiated as a pair, here as for
// each message in this code.
template class Message<CCGetLeaderboardRequest, CCGetLeaderboardRequestFields>;
template class MessageBuilder<CCGetLeaderboardRequest::Builder, CCGetLeaderboardRequest, CCGetLeaderboardRequestFields>;

// Describes the only field. An additional one would need a number other than 1, an entry in the
// struct and accessors to match.
template <class V, class... S>
void CCGetWorldLeaderboardRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCGetWorldLeaderboardRewardRequestFields::IsInitialized() const { return true; }

bool CCGetWorldLeaderboardRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetWorldLeaderboardRewardRequest::Id() const { return fields().id_; }
bool CCGetWorldLeaderboardRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetWorldLeaderboardRewardRequest::Builder::Id() const { return Current().id_; }
// Sets who or what the request is about, but not which week: the message has no field that would
// say so.
CCGetWorldLeaderboardRewardRequest::Builder& CCGetWorldLeaderboardRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Lowers the flag as well as emptying the text, so that HasId() and Id() agree that there is
// nothing.
CCGetWorldLeaderboardRewardRequest::Builder& CCGetWorldLeaderboardRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// Gives this request its own copy of the template code, apart from that of CCGetLeaderboardRequest
// with the same layout.
template class Message<CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields>;
template class MessageBuilder<CCGetWorldLeaderboardRewardRequest::Builder, CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields>;

// The field name passed here is the spelling in the schema. In the binary protobuf form only the
// number travels, while text output would show the name.
template <class V, class... S>
void CCShowWorldLeaderboardResultRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCShowWorldLeaderboardResultRequestFields::IsInitialized() const { return true; }

bool CCShowWorldLeaderboardResultRequest::HasId() const { return fields().hasId; }
const std::string& CCShowWorldLeaderboardResultRequest::Id() const { return fields().id_; }
bool CCShowWorldLeaderboardResultRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCShowWorldLeaderboardResultRequest::Builder::Id() const { return Current().id_; }
// Returns the builder, so the call can be chained with a build in one expression, which suits a
// request with a single field.
CCShowWorldLeaderboardResultRequest::Builder& CCShowWorldLeaderboardResultRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Needed only when a builder is reused. A new one starts with an empty id and the flag down.
CCShowWorldLeaderboardResultRequest::Builder& CCShowWorldLeaderboardResultRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// The reply to this request is not tied to it by type here. No response with a matching name is
// defined among these messages.
template class Message<CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields>;
template class MessageBuilder<CCShowWorldLeaderboardResultRequest::Builder, CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields>;

// Lists scalars, the nested status and three item lists in number order. The lists with numbers 3,
// 6 and 7 share an element type, so the number alone decides where a received item goes.
template <class V, class... S>
void CCGetLeaderboardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "status", Label::Optional}, Singular{fields.hasStatus, fields.status_}...);
  // Every item is written with the key 3 * 8 + 2 = 26. The same item placed in self_before_items
  // would get 50, and in self_after_items 58.
  visit(FieldDef{3, "world_items", Label::Repeated}, Repeated{fields.worldItems_}...);
  visit(FieldDef{4, "end_time", Label::Optional}, Singular{fields.hasEndTime, fields.endTime_}...);
  visit(FieldDef{5, "self_world_rank", Label::Optional}, Singular{fields.hasSelfWorldRank, fields.selfWorldRank_}...);
  visit(FieldDef{6, "self_before_items", Label::Repeated}, Repeated{fields.selfBeforeItems_}...);
  visit(FieldDef{7, "self_after_items", Label::Repeated}, Repeated{fields.selfAfterItems_}...);
  // The highest number in this message is 8. A new field should take 9 or above and not a number
  // in use, as two fields with one number can't be told apart when decoding.
  visit(FieldDef{8, "release_week_id", Label::Optional}, Singular{fields.hasReleaseWeekId, fields.releaseWeekId_}...);
}
// Says nothing about the lists or the status. A response with an empty leaderboard and no status
// is complete in this sense.
bool CCGetLeaderboardResponseFields::IsInitialized() const { return true; }

bool CCGetLeaderboardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetLeaderboardResponse::Result() const { return fields().result_; }
bool CCGetLeaderboardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetLeaderboardResponse::Builder::Result() const { return Current().result_; }
// Doesn't clear the lists when the code stands for a failure, so the sender should leave them
// empty in that case if readers are to see none.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetLeaderboardResponse::HasStatus() const { return fields().hasStatus; }
const CCLeaderboardStatus& CCGetLeaderboardResponse::Status() const { return fields().status_; }
bool CCGetLeaderboardResponse::Builder::HasStatus() const { return Current().hasStatus; }
const CCLeaderboardStatus& CCGetLeaderboardResponse::Builder::Status() const { return Current().status_; }
// Stores the complete status, including its three nested states. What was stored before is
// replaced, not combined.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetStatus(CCLeaderboardStatus value) {
  auto& fields = PrepareBuilder();
  fields.status_ = std::move(value);
  fields.hasStatus = true;
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearStatus() {
  auto& fields = PrepareBuilder();
  fields.status_ = CCLeaderboardStatus();
  fields.hasStatus = false;
  return *this;
}
// Build the inner states first, then the status, then this response: each step takes over a
// finished value and doesn't follow later changes to the builder it came from.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetStatus(CCLeaderboardStatus::Builder& builderForValue) {
  return SetStatus(builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetStatus(CCLeaderboardStatus::Builder&& builderForValue) {
  return SetStatus(builderForValue.Build());
}
// Combines at the level of the status, whose own fields are messages in turn. SetStatus is the
// choice when nothing old should survive.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::MergeStatus(const CCLeaderboardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasStatus, fields.status_, value);
  return *this;
}
const std::vector<CCWorldLeaderboardItem>& CCGetLeaderboardResponse::WorldItemsList() const {
  return fields().worldItems_;
}
int CCGetLeaderboardResponse::WorldItemsCount() const {
  return static_cast<int>(fields().worldItems_.size());
}
const CCWorldLeaderboardItem& CCGetLeaderboardResponse::GetWorldItems(int index) const {
  return fields().worldItems_.at(static_cast<std::size_t>(index));
}
// The way to sort the leaderboard before sending, because no method here orders the items. Work on
// this reference with std::sort or similar.
std::vector<CCWorldLeaderboardItem>& CCGetLeaderboardResponse::Builder::WorldItemsList() {
  return PrepareBuilder().worldItems_;
}
int CCGetLeaderboardResponse::Builder::WorldItemsCount() const {
  return static_cast<int>(Current().worldItems_.size());
}
// Returns the item at a list position. The position is not a rank: the item type has no rank
// field, and the order depends on who filled the list.
const CCWorldLeaderboardItem& CCGetLeaderboardResponse::Builder::GetWorldItems(int index) const {
  return Current().worldItems_.at(static_cast<std::size_t>(index));
}
// Leaves the other two lists alone, even if the same player is in them. A corrected item has to be
// set in each list where it occurs.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetWorldItems(int index, CCWorldLeaderboardItem value) {
  PrepareBuilder().worldItems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The order of these calls becomes the order that the receiver sees, so add the items in the order
// in which they should be shown.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddWorldItems(CCWorldLeaderboardItem value) {
  PrepareBuilder().worldItems_.push_back(std::move(value));
  return *this;
}
// The span must not come from this builder's own world items, but it may view one of the other two
// lists, which are separate vectors.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddRangeWorldItems(std::span<const CCWorldLeaderboardItem> values) {
  auto& list = PrepareBuilder().worldItems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddRangeWorldItems(std::initializer_list<CCWorldLeaderboardItem> values) {
  return AddRangeWorldItems(std::span<const CCWorldLeaderboardItem>(values.begin(), values.size()));
}
// Empties the main list and keeps the items before and after the player, as those are stored in
// their own vectors.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearWorldItems() {
  PrepareBuilder().worldItems_.clear();
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetWorldItems(int index, CCWorldLeaderboardItem::Builder& builderForValue) {
  return SetWorldItems(index, builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetWorldItems(int index, CCWorldLeaderboardItem::Builder&& builderForValue) {
  return SetWorldItems(index, builderForValue.Build());
}
// Takes the item as built now. In a loop with one shared builder, a name or score that isn't set
// again is repeated in the next item.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddWorldItems(CCWorldLeaderboardItem::Builder& builderForValue) {
  return AddWorldItems(builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddWorldItems(CCWorldLeaderboardItem::Builder&& builderForValue) {
  return AddWorldItems(builderForValue.Build());
}
bool CCGetLeaderboardResponse::HasEndTime() const { return fields().hasEndTime; }
std::int64_t CCGetLeaderboardResponse::EndTime() const { return fields().endTime_; }
bool CCGetLeaderboardResponse::Builder::HasEndTime() const { return Current().hasEndTime; }
std::int64_t CCGetLeaderboardResponse::Builder::EndTime() const { return Current().endTime_; }
// Kept as a bare 64-bit number. It is not compared with releaseWeekId_ or with any clock.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetEndTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.endTime_ = std::move(value);
  fields.hasEndTime = true;
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearEndTime() {
  auto& fields = PrepareBuilder();
  fields.endTime_ = std::int64_t(0);
  fields.hasEndTime = false;
  return *this;
}
bool CCGetLeaderboardResponse::HasSelfWorldRank() const { return fields().hasSelfWorldRank; }
std::int64_t CCGetLeaderboardResponse::SelfWorldRank() const { return fields().selfWorldRank_; }
bool CCGetLeaderboardResponse::Builder::HasSelfWorldRank() const { return Current().hasSelfWorldRank; }
std::int64_t CCGetLeaderboardResponse::Builder::SelfWorldRank() const { return Current().selfWorldRank_; }
// The value isn't computed from the position in any list. The sender has to supply it, and nothing
// here checks that it fits the items around it.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfWorldRank(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.selfWorldRank_ = std::move(value);
  fields.hasSelfWorldRank = true;
  return *this;
}
// Lets the response say that the player has no rank, which a reader sees by HasSelfWorldRank() and
// not by the 0 that SelfWorldRank() returns.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearSelfWorldRank() {
  auto& fields = PrepareBuilder();
  fields.selfWorldRank_ = std::int64_t(0);
  fields.hasSelfWorldRank = false;
  return *this;
}
// May be empty for good reason, for instance when nothing was added, so callers should loop over
// it and not fetch index 0 unchecked.
const std::vector<CCWorldLeaderboardItem>& CCGetLeaderboardResponse::SelfBeforeItemsList() const {
  return fields().selfBeforeItems_;
}
int CCGetLeaderboardResponse::SelfBeforeItemsCount() const {
  return static_cast<int>(fields().selfBeforeItems_.size());
}
const CCWorldLeaderboardItem& CCGetLeaderboardResponse::GetSelfBeforeItems(int index) const {
  return fields().selfBeforeItems_.at(static_cast<std::size_t>(index));
}
// Gives access to the items before the player only. An item moved from here to the other list has
// to be erased here and added there.
std::vector<CCWorldLeaderboardItem>& CCGetLeaderboardResponse::Builder::SelfBeforeItemsList() {
  return PrepareBuilder().selfBeforeItems_;
}
int CCGetLeaderboardResponse::Builder::SelfBeforeItemsCount() const {
  return static_cast<int>(Current().selfBeforeItems_.size());
}
const CCWorldLeaderboardItem& CCGetLeaderboardResponse::Builder::GetSelfBeforeItems(int index) const {
  return Current().selfBeforeItems_.at(static_cast<std::size_t>(index));
}
// Throws std::out_of_range if the position doesn't exist, and in that case none of the three lists
// is changed.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfBeforeItems(int index, CCWorldLeaderboardItem value) {
  PrepareBuilder().selfBeforeItems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The code doesn't check that the item ranks ahead of the player. That meaning rests on the caller
// choosing this method and not AddSelfAfterItems.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddSelfBeforeItems(CCWorldLeaderboardItem value) {
  PrepareBuilder().selfBeforeItems_.push_back(std::move(value));
  return *this;
}
// Appends and doesn't prepend, so a run of items nearer to the top has to be added before those
// closer to the player if the list is to read downwards.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddRangeSelfBeforeItems(std::span<const CCWorldLeaderboardItem> values) {
  auto& list = PrepareBuilder().selfBeforeItems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddRangeSelfBeforeItems(std::initializer_list<CCWorldLeaderboardItem> values) {
  return AddRangeSelfBeforeItems(std::span<const CCWorldLeaderboardItem>(values.begin(), values.size()));
}
// Has no effect on selfWorldRank_, so clear or update the rank as well when the response is
// refilled for another player.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearSelfBeforeItems() {
  PrepareBuilder().selfBeforeItems_.clear();
  return *this;
}
// The index refers to this list alone, although the builder type is shared by all three lists.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfBeforeItems(int index, CCWorldLeaderboardItem::Builder& builderForValue) {
  return SetSelfBeforeItems(index, builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfBeforeItems(int index, CCWorldLeaderboardItem::Builder&& builderForValue) {
  return SetSelfBeforeItems(index, builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddSelfBeforeItems(CCWorldLeaderboardItem::Builder& builderForValue) {
  return AddSelfBeforeItems(builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddSelfBeforeItems(CCWorldLeaderboardItem::Builder&& builderForValue) {
  return AddSelfBeforeItems(builderForValue.Build());
}
// Same element type as the list before the player, so one loop or helper function can deal with
// both.
const std::vector<CCWorldLeaderboardItem>& CCGetLeaderboardResponse::SelfAfterItemsList() const {
  return fields().selfAfterItems_;
}
int CCGetLeaderboardResponse::SelfAfterItemsCount() const {
  return static_cast<int>(fields().selfAfterItems_.size());
}
const CCWorldLeaderboardItem& CCGetLeaderboardResponse::GetSelfAfterItems(int index) const {
  return fields().selfAfterItems_.at(static_cast<std::size_t>(index));
}
// As the vector is writable, the caller can also reserve room before adding many items, which
// spares repeated reallocation.
std::vector<CCWorldLeaderboardItem>& CCGetLeaderboardResponse::Builder::SelfAfterItemsList() {
  return PrepareBuilder().selfAfterItems_;
}
int CCGetLeaderboardResponse::Builder::SelfAfterItemsCount() const {
  return static_cast<int>(Current().selfAfterItems_.size());
}
const CCWorldLeaderboardItem& CCGetLeaderboardResponse::Builder::GetSelfAfterItems(int index) const {
  return Current().selfAfterItems_.at(static_cast<std::size_t>(index));
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfAfterItems(int index, CCWorldLeaderboardItem value) {
  PrepareBuilder().selfAfterItems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Adds to the end, the place farthest from the player if the items are supplied in rank order.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddSelfAfterItems(CCWorldLeaderboardItem value) {
  PrepareBuilder().selfAfterItems_.push_back(std::move(value));
  return *this;
}
// Copies the items, so the source can be changed or freed once this returns.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddRangeSelfAfterItems(std::span<const CCWorldLeaderboardItem> values) {
  auto& list = PrepareBuilder().selfAfterItems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddRangeSelfAfterItems(std::initializer_list<CCWorldLeaderboardItem> values) {
  return AddRangeSelfAfterItems(std::span<const CCWorldLeaderboardItem>(values.begin(), values.size()));
}
// Needed along with the two other list clears when all the items have to go. Clearing one list
// doesn't reach the others.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearSelfAfterItems() {
  PrepareBuilder().selfAfterItems_.clear();
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfAfterItems(int index, CCWorldLeaderboardItem::Builder& builderForValue) {
  return SetSelfAfterItems(index, builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetSelfAfterItems(int index, CCWorldLeaderboardItem::Builder&& builderForValue) {
  return SetSelfAfterItems(index, builderForValue.Build());
}
// Has to be named separately from the "before" version: the argument types are the same, so the
// method name decides which list grows.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddSelfAfterItems(CCWorldLeaderboardItem::Builder& builderForValue) {
  return AddSelfAfterItems(builderForValue.Build());
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::AddSelfAfterItems(CCWorldLeaderboardItem::Builder&& builderForValue) {
  return AddSelfAfterItems(builderForValue.Build());
}
bool CCGetLeaderboardResponse::HasReleaseWeekId() const { return fields().hasReleaseWeekId; }
std::int32_t CCGetLeaderboardResponse::ReleaseWeekId() const { return fields().releaseWeekId_; }
bool CCGetLeaderboardResponse::Builder::HasReleaseWeekId() const { return Current().hasReleaseWeekId; }
std::int32_t CCGetLeaderboardResponse::Builder::ReleaseWeekId() const { return Current().releaseWeekId_; }
// A 32-bit id like the week ids in the state messages, so they can be compared without conversion.
// Nothing here demands that they agree.
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::SetReleaseWeekId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.releaseWeekId_ = std::move(value);
  fields.hasReleaseWeekId = true;
  return *this;
}
CCGetLeaderboardResponse::Builder& CCGetLeaderboardResponse::Builder::ClearReleaseWeekId() {
  auto& fields = PrepareBuilder();
  fields.releaseWeekId_ = std::int32_t(0);
  fields.hasReleaseWeekId = false;
  return *this;
}

// Placed after the leaderboard item and status groups, the two message types on which this
// response is built.
template class Message<CCGetLeaderboardResponse, CCGetLeaderboardResponseFields>;
template class MessageBuilder<CCGetLeaderboardResponse::Builder, CCGetLeaderboardResponse, CCGetLeaderboardResponseFields>;

// The numbers go 1, 3, 4, 5. The gap at 2 is harmless to protobuf, which doesn't need numbers to
// be consecutive. Closing it by renumbering would change the encoding of three fields.
template <class V, class... S>
void CCGetWorldLeaderboardRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  // Here the status has the key 3 * 8 + 2 = 26, while in CCGetLeaderboardResponse it has 18.
  // Number 2 of that message doesn't carry over to this one.
  visit(FieldDef{3, "status", Label::Optional}, Singular{fields.hasStatus, fields.status_}...);
  visit(FieldDef{4, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{5, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
// Looks at neither the status nor the user data, so a bare result code is enough for a complete
// response.
bool CCGetWorldLeaderboardRewardResponseFields::IsInitialized() const { return true; }

bool CCGetWorldLeaderboardRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetWorldLeaderboardRewardResponse::Result() const { return fields().result_; }
bool CCGetWorldLeaderboardRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetWorldLeaderboardRewardResponse::Builder::Result() const { return Current().result_; }
// Goes with the other fields by convention only. A reader should look at the result first and then
// ask which parts are present.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetWorldLeaderboardRewardResponse::HasStatus() const { return fields().hasStatus; }
const CCLeaderboardStatus& CCGetWorldLeaderboardRewardResponse::Status() const { return fields().status_; }
bool CCGetWorldLeaderboardRewardResponse::Builder::HasStatus() const { return Current().hasStatus; }
const CCLeaderboardStatus& CCGetWorldLeaderboardRewardResponse::Builder::Status() const { return Current().status_; }
// The status type is shared with the leaderboard response, so a status taken from there can be
// passed here unchanged.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetStatus(CCLeaderboardStatus value) {
  auto& fields = PrepareBuilder();
  fields.status_ = std::move(value);
  fields.hasStatus = true;
  return *this;
}
// Leaves rewards and user data in place. They don't depend on a status being present.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::ClearStatus() {
  auto& fields = PrepareBuilder();
  fields.status_ = CCLeaderboardStatus();
  fields.hasStatus = false;
  return *this;
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetStatus(CCLeaderboardStatus::Builder& builderForValue) {
  return SetStatus(builderForValue.Build());
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetStatus(CCLeaderboardStatus::Builder&& builderForValue) {
  return SetStatus(builderForValue.Build());
}
// Works on this response's own flag and status. Use it when the states arrive in parts and earlier
// parts have to be kept.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::MergeStatus(const CCLeaderboardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasStatus, fields.status_, value);
  return *this;
}
const std::vector<CCRewardItem>& CCGetWorldLeaderboardRewardResponse::RitemsList() const {
  return fields().ritems_;
}
int CCGetWorldLeaderboardRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCGetWorldLeaderboardRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// Exposes the same element type as the reward list in CCHandleMailsResponse, so code that fills
// one through a vector reference can fill the other too.
std::vector<CCRewardItem>& CCGetWorldLeaderboardRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCGetWorldLeaderboardRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCGetWorldLeaderboardRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// Replaces one reward at an existing position. On an empty list every index throws, so begin with
// AddRitems.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Can copy straight from the reward list of another message, because a const vector of
// CCRewardItem converts to this span.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Doesn't change any isRewarded_ bool inside the status. If the response should no longer promise
// a reward, the status has to be adapted separately.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
// Stores the built reward and not the builder, so the builder may go out of scope right after this
// call.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCGetWorldLeaderboardRewardResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCGetWorldLeaderboardRewardResponse::UserData() const { return fields().userData_; }
bool CCGetWorldLeaderboardRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetWorldLeaderboardRewardResponse::Builder::UserData() const { return Current().userData_; }
// Carries the user data as a whole. Nothing here applies the listed rewards to it, so the sender
// decides whether the numbers already include them.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// After this HasUserData() is false, which tells a reader to leave the user data it already has
// alone.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// The argument is read through a const reference, so the caller's user data stays as it was and
// only the copy in this response is updated.
CCGetWorldLeaderboardRewardResponse::Builder& CCGetWorldLeaderboardRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

// Uses CCLeaderboardStatus by value, like the leaderboard response, so a change to the status
// fields affects both responses.
template class Message<CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields>;
template class MessageBuilder<CCGetWorldLeaderboardRewardResponse::Builder, CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields>;

// Both fields are strings, with the keys 10 and 18. A decoder would accept them swapped, since the
// wire type is the same.
template <class V, class... S>
void CCGetUserInfoRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "tgt_id", Label::Optional}, Singular{fields.hasTgtId, fields.tgtId_}...);
}
// Neither id is required, so a request with only one of the two can be built. The receiver has to
// decide what a missing one means.
bool CCGetUserInfoRequestFields::IsInitialized() const { return true; }

bool CCGetUserInfoRequest::HasId() const { return fields().hasId; }
const std::string& CCGetUserInfoRequest::Id() const { return fields().id_; }
bool CCGetUserInfoRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetUserInfoRequest::Builder::Id() const { return Current().id_; }
// Fills field 1, the same place that the single-id requests use, so those requests and this one
// agree on where the id is found.
CCGetUserInfoRequest::Builder& CCGetUserInfoRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGetUserInfoRequest::Builder& CCGetUserInfoRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCGetUserInfoRequest::HasTgtId() const { return fields().hasTgtId; }
const std::string& CCGetUserInfoRequest::TgtId() const { return fields().tgtId_; }
bool CCGetUserInfoRequest::Builder::HasTgtId() const { return Current().hasTgtId; }
const std::string& CCGetUserInfoRequest::Builder::TgtId() const { return Current().tgtId_; }
// May be given the same text as the id. The two are not compared here.
CCGetUserInfoRequest::Builder& CCGetUserInfoRequest::Builder::SetTgtId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.tgtId_ = std::move(value);
  fields.hasTgtId = true;
  return *this;
}
// Resets the second id only, which lets a builder be reused for the next target while the first id
// stays.
CCGetUserInfoRequest::Builder& CCGetUserInfoRequest::Builder::ClearTgtId() {
  auto& fields = PrepareBuilder();
  fields.tgtId_ = std::string();
  fields.hasTgtId = false;
  return *this;
}

// Both members are strings, so this request doesn't depend on any other message type.
template class Message<CCGetUserInfoRequest, CCGetUserInfoRequestFields>;
template class MessageBuilder<CCGetUserInfoRequest::Builder, CCGetUserInfoRequest, CCGetUserInfoRequestFields>;

// Scalars stand on both sides of two nested messages. The three match ranks have the numbers 4, 5
// and 6 here but 8, 9 and 10 in CCMulMatchInfoResponse.
template <class V, class... S>
void CCGetUserInfoResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "s_user_data", Label::Optional}, Singular{fields.hasSUserData, fields.sUserData_}...);
  visit(FieldDef{3, "c_statis_status", Label::Optional}, Singular{fields.hasCStatisStatus, fields.cStatisStatus_}...);
  visit(FieldDef{4, "pre_match_best_rank", Label::Optional}, Singular{fields.hasPreMatchBestRank, fields.preMatchBestRank_}...);
  visit(FieldDef{5, "cur_match_rank", Label::Optional}, Singular{fields.hasCurMatchRank, fields.curMatchRank_}...);
  visit(FieldDef{6, "last_match_rank", Label::Optional}, Singular{fields.hasLastMatchRank, fields.lastMatchRank_}...);
}
// Stays true when the user and statistics parts are both absent, as may be the case in an answer
// that only reports a failure.
bool CCGetUserInfoResponseFields::IsInitialized() const { return true; }

bool CCGetUserInfoResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetUserInfoResponse::Result() const { return fields().result_; }
bool CCGetUserInfoResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetUserInfoResponse::Builder::Result() const { return Current().result_; }
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetUserInfoResponse::HasSUserData() const { return fields().hasSUserData; }
// If the player wasn't found and nothing was set, this still returns an object, with an empty id.
// Ask HasSUserData() and not whether the id is empty.
const CCSimpleUserData& CCGetUserInfoResponse::SUserData() const { return fields().sUserData_; }
bool CCGetUserInfoResponse::Builder::HasSUserData() const { return Current().hasSUserData; }
const CCSimpleUserData& CCGetUserInfoResponse::Builder::SUserData() const { return Current().sUserData_; }
// Takes a CCSimpleUserData, not the CCUserData that the reward responses carry. The two types are
// not interchangeable.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetSUserData(CCSimpleUserData value) {
  auto& fields = PrepareBuilder();
  fields.sUserData_ = std::move(value);
  fields.hasSUserData = true;
  return *this;
}
// Uses a new object in place of clearing field by field, so a field added to CCSimpleUserData
// later is covered without a change here.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::ClearSUserData() {
  auto& fields = PrepareBuilder();
  fields.sUserData_ = CCSimpleUserData();
  fields.hasSUserData = false;
  return *this;
}
// Here the members of CCSimpleUserData::Builder are used ahead of that type's explicit
// instantiation below. C++ allows an explicit instantiation to follow such a use.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetSUserData(CCSimpleUserData::Builder& builderForValue) {
  return SetSUserData(builderForValue.Build());
}
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetSUserData(CCSimpleUserData::Builder&& builderForValue) {
  return SetSUserData(builderForValue.Build());
}
// Keeps the result code and the statistics as they are; just the user part takes part in the
// merge.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::MergeSUserData(const CCSimpleUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSUserData, fields.sUserData_, value);
  return *this;
}
bool CCGetUserInfoResponse::HasCStatisStatus() const { return fields().hasCStatisStatus; }
const CCContestStatisStatus& CCGetUserInfoResponse::CStatisStatus() const { return fields().cStatisStatus_; }
bool CCGetUserInfoResponse::Builder::HasCStatisStatus() const { return Current().hasCStatisStatus; }
const CCContestStatisStatus& CCGetUserInfoResponse::Builder::CStatisStatus() const { return Current().cStatisStatus_; }
// Accepts CCContestStatisStatus only. CCStatStatus has the same fields but is a different class,
// so it has to be copied over by accessor.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetCStatisStatus(CCContestStatisStatus value) {
  auto& fields = PrepareBuilder();
  fields.cStatisStatus_ = std::move(value);
  fields.hasCStatisStatus = true;
  return *this;
}
// Drops the counters together with the cw group nested inside them, because that group is part of
// the object being replaced.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::ClearCStatisStatus() {
  auto& fields = PrepareBuilder();
  fields.cStatisStatus_ = CCContestStatisStatus();
  fields.hasCStatisStatus = false;
  return *this;
}
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetCStatisStatus(CCContestStatisStatus::Builder& builderForValue) {
  return SetCStatisStatus(builderForValue.Build());
}
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetCStatisStatus(CCContestStatisStatus::Builder&& builderForValue) {
  return SetCStatisStatus(builderForValue.Build());
}
// The statistics hold a nested message of their own, so this merge can reach two levels down,
// while SetCStatisStatus swaps the whole tree.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::MergeCStatisStatus(const CCContestStatisStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCStatisStatus, fields.cStatisStatus_, value);
  return *this;
}
bool CCGetUserInfoResponse::HasPreMatchBestRank() const { return fields().hasPreMatchBestRank; }
std::int32_t CCGetUserInfoResponse::PreMatchBestRank() const { return fields().preMatchBestRank_; }
bool CCGetUserInfoResponse::Builder::HasPreMatchBestRank() const { return Current().hasPreMatchBestRank; }
std::int32_t CCGetUserInfoResponse::Builder::PreMatchBestRank() const { return Current().preMatchBestRank_; }
// Stored separately from the current and the last rank. None of the three is derived from the
// others, so a new best rank has to be set by hand.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetPreMatchBestRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.preMatchBestRank_ = std::move(value);
  fields.hasPreMatchBestRank = true;
  return *this;
}
// Reads as 0 afterwards. A comparison such as "smaller rank is better" would take that 0 for the
// best of all, so check the flag first.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::ClearPreMatchBestRank() {
  auto& fields = PrepareBuilder();
  fields.preMatchBestRank_ = std::int32_t(0);
  fields.hasPreMatchBestRank = false;
  return *this;
}
bool CCGetUserInfoResponse::HasCurMatchRank() const { return fields().hasCurMatchRank; }
std::int32_t CCGetUserInfoResponse::CurMatchRank() const { return fields().curMatchRank_; }
bool CCGetUserInfoResponse::Builder::HasCurMatchRank() const { return Current().hasCurMatchRank; }
std::int32_t CCGetUserInfoResponse::Builder::CurMatchRank() const { return Current().curMatchRank_; }
// Doesn't move the former value into lastMatchRank_. Where that is wanted, read CurMatchRank() and
// set the last rank before overwriting this one.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetCurMatchRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.curMatchRank_ = std::move(value);
  fields.hasCurMatchRank = true;
  return *this;
}
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::ClearCurMatchRank() {
  auto& fields = PrepareBuilder();
  fields.curMatchRank_ = std::int32_t(0);
  fields.hasCurMatchRank = false;
  return *this;
}
bool CCGetUserInfoResponse::HasLastMatchRank() const { return fields().hasLastMatchRank; }
std::int32_t CCGetUserInfoResponse::LastMatchRank() const { return fields().lastMatchRank_; }
bool CCGetUserInfoResponse::Builder::HasLastMatchRank() const { return Current().hasLastMatchRank; }
std::int32_t CCGetUserInfoResponse::Builder::LastMatchRank() const { return Current().lastMatchRank_; }
// The third of the rank fields, an int32 like the others. A swapped pair of calls would compile
// and send the ranks in the wrong places.
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::SetLastMatchRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lastMatchRank_ = std::move(value);
  fields.hasLastMatchRank = true;
  return *this;
}
CCGetUserInfoResponse::Builder& CCGetUserInfoResponse::Builder::ClearLastMatchRank() {
  auto& fields = PrepareBuilder();
  fields.lastMatchRank_ = std::int32_t(0);
  fields.hasLastMatchRank = false;
  return *this;
}

// Precedes the instantiations for the two nested types. That order works since their classes and
// field structs are already complete.
template class Message<CCGetUserInfoResponse, CCGetUserInfoResponseFields>;
template class MessageBuilder<CCGetUserInfoResponse::Builder, CCGetUserInfoResponse, CCGetUserInfoResponseFields>;

// Compare with CCWorldLeaderboardItem before copying code between them: cup takes number 3 here,
// where the item has lv, and everything after the name is shifted except social_id.
template <class V, class... S>
void CCSimpleUserDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "name", Label::Optional}, Singular{fields.hasName, fields.name_}...);
  visit(FieldDef{3, "cup", Label::Optional}, Singular{fields.hasCup, fields.cup_}...);
  visit(FieldDef{4, "lv", Label::Optional}, Singular{fields.hasLv, fields.lv_}...);
  visit(FieldDef{5, "exp", Label::Optional}, Singular{fields.hasExp, fields.exp_}...);
  visit(FieldDef{6, "avatar_id", Label::Optional}, Singular{fields.hasAvatarId, fields.avatarId_}...);
  visit(FieldDef{7, "social_id", Label::Optional}, Singular{fields.hasSocialId, fields.socialId_}...);
  visit(FieldDef{8, "region_id", Label::Optional}, Singular{fields.hasRegionId, fields.regionId_}...);
  visit(FieldDef{9, "bill_time", Label::Optional}, Singular{fields.hasBillTime, fields.billTime_}...);
}
// An object without an id or name still passes. Complete in this sense means that no required
// field is missing, not that the player is known.
bool CCSimpleUserDataFields::IsInitialized() const { return true; }

bool CCSimpleUserData::HasId() const { return fields().hasId; }
const std::string& CCSimpleUserData::Id() const { return fields().id_; }
bool CCSimpleUserData::Builder::HasId() const { return Current().hasId; }
const std::string& CCSimpleUserData::Builder::Id() const { return Current().id_; }
// The id and the social id are separate strings, and neither is filled from the other.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCSimpleUserData::HasName() const { return fields().hasName; }
const std::string& CCSimpleUserData::Name() const { return fields().name_; }
bool CCSimpleUserData::Builder::HasName() const { return Current().hasName; }
const std::string& CCSimpleUserData::Builder::Name() const { return Current().name_; }
// An empty name can be set on purpose and then counts as present, so a fallback text should depend
// on whether the name is empty and not on HasName() alone.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.name_ = std::move(value);
  fields.hasName = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearName() {
  auto& fields = PrepareBuilder();
  fields.name_ = std::string();
  fields.hasName = false;
  return *this;
}
bool CCSimpleUserData::HasCup() const { return fields().hasCup; }
std::int64_t CCSimpleUserData::Cup() const { return fields().cup_; }
bool CCSimpleUserData::Builder::HasCup() const { return Current().hasCup; }
std::int64_t CCSimpleUserData::Builder::Cup() const { return Current().cup_; }
// A 64-bit total that replaces the previous one. To add to it, read Cup() from the builder and set
// the sum.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetCup(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.cup_ = std::move(value);
  fields.hasCup = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearCup() {
  auto& fields = PrepareBuilder();
  fields.cup_ = std::int64_t(0);
  fields.hasCup = false;
  return *this;
}
bool CCSimpleUserData::HasLv() const { return fields().hasLv; }
std::int32_t CCSimpleUserData::Lv() const { return fields().lv_; }
bool CCSimpleUserData::Builder::HasLv() const { return Current().hasLv; }
std::int32_t CCSimpleUserData::Builder::Lv() const { return Current().lv_; }
// Not linked to exp_: setting a level doesn't adjust the experience, nor the other way round.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetLv(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::move(value);
  fields.hasLv = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearLv() {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::int32_t(0);
  fields.hasLv = false;
  return *this;
}
bool CCSimpleUserData::HasExp() const { return fields().hasExp; }
std::int64_t CCSimpleUserData::Exp() const { return fields().exp_; }
bool CCSimpleUserData::Builder::HasExp() const { return Current().hasExp; }
std::int64_t CCSimpleUserData::Builder::Exp() const { return Current().exp_; }
// Takes any 64-bit number. No level is computed from it here, so set both when both change.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetExp(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.exp_ = std::move(value);
  fields.hasExp = true;
  return *this;
}
// Writes std::int64_t(0), a zero of the field's own width, and lowers the flag, after which Exp()
// can't return a stale total.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearExp() {
  auto& fields = PrepareBuilder();
  fields.exp_ = std::int64_t(0);
  fields.hasExp = false;
  return *this;
}
bool CCSimpleUserData::HasAvatarId() const { return fields().hasAvatarId; }
std::int32_t CCSimpleUserData::AvatarId() const { return fields().avatarId_; }
bool CCSimpleUserData::Builder::HasAvatarId() const { return Current().hasAvatarId; }
std::int32_t CCSimpleUserData::Builder::AvatarId() const { return Current().avatarId_; }
// Number 6 in this message. An avatar id taken from a leaderboard item comes from number 4 there
// but has the same int32 type.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetAvatarId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::move(value);
  fields.hasAvatarId = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearAvatarId() {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::int32_t(0);
  fields.hasAvatarId = false;
  return *this;
}
bool CCSimpleUserData::HasSocialId() const { return fields().hasSocialId; }
const std::string& CCSimpleUserData::SocialId() const { return fields().socialId_; }
bool CCSimpleUserData::Builder::HasSocialId() const { return Current().hasSocialId; }
const std::string& CCSimpleUserData::Builder::SocialId() const { return Current().socialId_; }
// Holds the same kind of string as the entries of CCGetRandomSocialIdsResponse, going by type. No
// code here checks one against the other.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetSocialId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::move(value);
  fields.hasSocialId = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearSocialId() {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::string();
  fields.hasSocialId = false;
  return *this;
}
bool CCSimpleUserData::HasRegionId() const { return fields().hasRegionId; }
std::int32_t CCSimpleUserData::RegionId() const { return fields().regionId_; }
bool CCSimpleUserData::Builder::HasRegionId() const { return Current().hasRegionId; }
std::int32_t CCSimpleUserData::Builder::RegionId() const { return Current().regionId_; }
// Leaves an unknown region as it is. A reader that maps the number to a name should be ready for
// values it has no name for.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetRegionId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.regionId_ = std::move(value);
  fields.hasRegionId = true;
  return *this;
}
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearRegionId() {
  auto& fields = PrepareBuilder();
  fields.regionId_ = std::int32_t(0);
  fields.hasRegionId = false;
  return *this;
}
bool CCSimpleUserData::HasBillTime() const { return fields().hasBillTime; }
std::int64_t CCSimpleUserData::BillTime() const { return fields().billTime_; }
bool CCSimpleUserData::Builder::HasBillTime() const { return Current().hasBillTime; }
std::int64_t CCSimpleUserData::Builder::BillTime() const { return Current().billTime_; }
// The last and highest number of this message, 9, belongs to this field. In the leaderboard item
// the same name has number 8.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::SetBillTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.billTime_ = std::move(value);
  fields.hasBillTime = true;
  return *this;
}
// Only resets this time. The object remains otherwise usable, as no field depends on it.
CCSimpleUserData::Builder& CCSimpleUserData::Builder::ClearBillTime() {
  auto& fields = PrepareBuilder();
  fields.billTime_ = std::int64_t(0);
  fields.hasBillTime = false;
  return *this;
}

// Comes after its first use as a member of CCGetUserInfoResponse, which is fine because that use
// needed the class and not this line.
template class Message<CCSimpleUserData, CCSimpleUserDataFields>;
template class MessageBuilder<CCSimpleUserData::Builder, CCSimpleUserData, CCSimpleUserDataFields>;

// One string at number 1. An encoded request with the id "7" is three bytes: 0A for the key, 01
// for the length and 37 for the character.
template <class V, class... S>
void CCMulMatchInfoRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCMulMatchInfoRequestFields::IsInitialized() const { return true; }

bool CCMulMatchInfoRequest::HasId() const { return fields().hasId; }
const std::string& CCMulMatchInfoRequest::Id() const { return fields().id_; }
bool CCMulMatchInfoRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCMulMatchInfoRequest::Builder::Id() const { return Current().id_; }
// Takes effect on the builder at once. A request that was built earlier from this builder doesn't
// have its id passed along again by this call.
CCMulMatchInfoRequest::Builder& CCMulMatchInfoRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCMulMatchInfoRequest::Builder& CCMulMatchInfoRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// Closes the request's group, after which the much larger response begins. The two are linked by
// name only, not by type.
template class Message<CCMulMatchInfoRequest, CCMulMatchInfoRequestFields>;
template class MessageBuilder<CCMulMatchInfoRequest::Builder, CCMulMatchInfoRequest, CCMulMatchInfoRequestFields>;

// Fourteen fields, all scalar. The highest number, 14, still fits a one-byte protobuf key, and one
// more field at 15 would too; from 16 on a key takes two bytes.
template <class V, class... S>
void CCMulMatchInfoResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "round_mode_enter_total_times", Label::Optional}, Singular{fields.hasRoundModeEnterTotalTimes, fields.roundModeEnterTotalTimes_}...);
  visit(FieldDef{3, "round_mode_win_total_times", Label::Optional}, Singular{fields.hasRoundModeWinTotalTimes, fields.roundModeWinTotalTimes_}...);
  visit(FieldDef{4, "timing_mode_enter_total_times", Label::Optional}, Singular{fields.hasTimingModeEnterTotalTimes, fields.timingModeEnterTotalTimes_}...);
  visit(FieldDef{5, "timing_mode_win_total_times", Label::Optional}, Singular{fields.hasTimingModeWinTotalTimes, fields.timingModeWinTotalTimes_}...);
  // A float uses protobuf wire type 5 and four bytes, so the key is 6 * 8 + 5 = 53. Changing the
  // C++ type to double would also change the wire type and break peers.
  visit(FieldDef{6, "round_mode_hit_center_rate", Label::Optional}, Singular{fields.hasRoundModeHitCenterRate, fields.roundModeHitCenterRate_}...);
  // The second float, with the key 7 * 8 + 5 = 61. The statistics messages hold integer totals in
  // this area, so the average isn't a field that can be copied from there.
  visit(FieldDef{7, "round_mode_avg_ring_number", Label::Optional}, Singular{fields.hasRoundModeAvgRingNumber, fields.roundModeAvgRingNumber_}...);
  visit(FieldDef{8, "pre_match_best_rank", Label::Optional}, Singular{fields.hasPreMatchBestRank, fields.preMatchBestRank_}...);
  visit(FieldDef{9, "cur_match_rank", Label::Optional}, Singular{fields.hasCurMatchRank, fields.curMatchRank_}...);
  visit(FieldDef{10, "last_match_rank", Label::Optional}, Singular{fields.hasLastMatchRank, fields.lastMatchRank_}...);
  // From here on come the cw counters. Their names equal those in CCCWStatStatus, but the numbers
  // are ten higher: 11 here is 1 there.
  visit(FieldDef{11, "cw_round_mode_enter_total_times", Label::Optional}, Singular{fields.hasCwRoundModeEnterTotalTimes, fields.cwRoundModeEnterTotalTimes_}...);
  visit(FieldDef{12, "cw_round_mode_win_total_times", Label::Optional}, Singular{fields.hasCwRoundModeWinTotalTimes, fields.cwRoundModeWinTotalTimes_}...);
  visit(FieldDef{13, "cw_timing_mode_enter_total_times", Label::Optional}, Singular{fields.hasCwTimingModeEnterTotalTimes, fields.cwTimingModeEnterTotalTimes_}...);
  visit(FieldDef{14, "cw_timing_mode_win_total_times", Label::Optional}, Singular{fields.hasCwTimingModeWinTotalTimes, fields.cwTimingModeWinTotalTimes_}...);
}
// With fourteen optional fields any subset may be present, so each number shown to a player needs
// its own Has check.
bool CCMulMatchInfoResponseFields::IsInitialized() const { return true; }

bool CCMulMatchInfoResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCMulMatchInfoResponse::Result() const { return fields().result_; }
bool CCMulMatchInfoResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCMulMatchInfoResponse::Builder::Result() const { return Current().result_; }
// Also returns the builder, so the counters below can be set in one chain after it, in any order.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasRoundModeEnterTotalTimes() const { return fields().hasRoundModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::RoundModeEnterTotalTimes() const { return fields().roundModeEnterTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasRoundModeEnterTotalTimes() const { return Current().hasRoundModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::RoundModeEnterTotalTimes() const { return Current().roundModeEnterTotalTimes_; }
// Stores a total, not a step. Calling it twice with 1 leaves 1, so counting up means reading the
// old value and setting the sum.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetRoundModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeEnterTotalTimes_ = std::move(value);
  fields.hasRoundModeEnterTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearRoundModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasRoundModeEnterTotalTimes = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasRoundModeWinTotalTimes() const { return fields().hasRoundModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::RoundModeWinTotalTimes() const { return fields().roundModeWinTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasRoundModeWinTotalTimes() const { return Current().hasRoundModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::RoundModeWinTotalTimes() const { return Current().roundModeWinTotalTimes_; }
// Not compared with the number of rounds entered. A win count above it would be stored, so a win
// rate computed from the two should not assume it stays below 1.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetRoundModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeWinTotalTimes_ = std::move(value);
  fields.hasRoundModeWinTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearRoundModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeWinTotalTimes_ = std::int32_t(0);
  fields.hasRoundModeWinTotalTimes = false;
  return *this;
}
// If this is false, the getter gives 0. Code that divides wins by entries has to treat that 0 as
// "no entries".
bool CCMulMatchInfoResponse::HasTimingModeEnterTotalTimes() const { return fields().hasTimingModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::TimingModeEnterTotalTimes() const { return fields().timingModeEnterTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasTimingModeEnterTotalTimes() const { return Current().hasTimingModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::TimingModeEnterTotalTimes() const { return Current().timingModeEnterTotalTimes_; }
// The timing counters are independent of the round counters, so no sum over both modes is kept in
// this message.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetTimingModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.timingModeEnterTotalTimes_ = std::move(value);
  fields.hasTimingModeEnterTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearTimingModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.timingModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasTimingModeEnterTotalTimes = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasTimingModeWinTotalTimes() const { return fields().hasTimingModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::TimingModeWinTotalTimes() const { return fields().timingModeWinTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasTimingModeWinTotalTimes() const { return Current().hasTimingModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::TimingModeWinTotalTimes() const { return Current().timingModeWinTotalTimes_; }
// Sets number 5. The same name has number 8 in the statistics messages, so copy through the
// accessors.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetTimingModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.timingModeWinTotalTimes_ = std::move(value);
  fields.hasTimingModeWinTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearTimingModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.timingModeWinTotalTimes_ = std::int32_t(0);
  fields.hasTimingModeWinTotalTimes = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasRoundModeHitCenterRate() const { return fields().hasRoundModeHitCenterRate; }
float CCMulMatchInfoResponse::RoundModeHitCenterRate() const { return fields().roundModeHitCenterRate_; }
bool CCMulMatchInfoResponse::Builder::HasRoundModeHitCenterRate() const { return Current().hasRoundModeHitCenterRate; }
float CCMulMatchInfoResponse::Builder::RoundModeHitCenterRate() const { return Current().roundModeHitCenterRate_; }
// Takes the rate as it is, without holding it to a range. Whether 0.25 or 25 means a quarter has
// to be agreed between sender and reader, and a NaN would be stored too.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetRoundModeHitCenterRate(float value) {
  auto& fields = PrepareBuilder();
  fields.roundModeHitCenterRate_ = std::move(value);
  fields.hasRoundModeHitCenterRate = true;
  return *this;
}
// Goes back to float(0) with the flag down. A true rate of zero has to be set explicitly in order
// to count as present.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearRoundModeHitCenterRate() {
  auto& fields = PrepareBuilder();
  fields.roundModeHitCenterRate_ = float(0);
  fields.hasRoundModeHitCenterRate = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasRoundModeAvgRingNumber() const { return fields().hasRoundModeAvgRingNumber; }
float CCMulMatchInfoResponse::RoundModeAvgRingNumber() const { return fields().roundModeAvgRingNumber_; }
bool CCMulMatchInfoResponse::Builder::HasRoundModeAvgRingNumber() const { return Current().hasRoundModeAvgRingNumber; }
float CCMulMatchInfoResponse::Builder::RoundModeAvgRingNumber() const { return Current().roundModeAvgRingNumber_; }
// Keeps single precision. Most decimal fractions, such as 9.3, are rounded to the nearest float,
// so compare with a tolerance and not with ==.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetRoundModeAvgRingNumber(float value) {
  auto& fields = PrepareBuilder();
  fields.roundModeAvgRingNumber_ = std::move(value);
  fields.hasRoundModeAvgRingNumber = true;
  return *this;
}
// Makes the average absent. A reader should then show no average, since 0 would suggest that shots
// had been fired and missed.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearRoundModeAvgRingNumber() {
  auto& fields = PrepareBuilder();
  fields.roundModeAvgRingNumber_ = float(0);
  fields.hasRoundModeAvgRingNumber = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasPreMatchBestRank() const { return fields().hasPreMatchBestRank; }
std::int32_t CCMulMatchInfoResponse::PreMatchBestRank() const { return fields().preMatchBestRank_; }
bool CCMulMatchInfoResponse::Builder::HasPreMatchBestRank() const { return Current().hasPreMatchBestRank; }
std::int32_t CCMulMatchInfoResponse::Builder::PreMatchBestRank() const { return Current().preMatchBestRank_; }
// Same name and type as in CCGetUserInfoResponse but with number 8 here and 4 there.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetPreMatchBestRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.preMatchBestRank_ = std::move(value);
  fields.hasPreMatchBestRank = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearPreMatchBestRank() {
  auto& fields = PrepareBuilder();
  fields.preMatchBestRank_ = std::int32_t(0);
  fields.hasPreMatchBestRank = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasCurMatchRank() const { return fields().hasCurMatchRank; }
std::int32_t CCMulMatchInfoResponse::CurMatchRank() const { return fields().curMatchRank_; }
bool CCMulMatchInfoResponse::Builder::HasCurMatchRank() const { return Current().hasCurMatchRank; }
std::int32_t CCMulMatchInfoResponse::Builder::CurMatchRank() const { return Current().curMatchRank_; }
// Changes the current rank only. If it is better than the best one, SetPreMatchBestRank has to be
// called as well.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetCurMatchRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.curMatchRank_ = std::move(value);
  fields.hasCurMatchRank = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearCurMatchRank() {
  auto& fields = PrepareBuilder();
  fields.curMatchRank_ = std::int32_t(0);
  fields.hasCurMatchRank = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasLastMatchRank() const { return fields().hasLastMatchRank; }
std::int32_t CCMulMatchInfoResponse::LastMatchRank() const { return fields().lastMatchRank_; }
bool CCMulMatchInfoResponse::Builder::HasLastMatchRank() const { return Current().hasLastMatchRank; }
std::int32_t CCMulMatchInfoResponse::Builder::LastMatchRank() const { return Current().lastMatchRank_; }
// Completes the three ranks. They may be set in any order, and each can be left out on its own.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetLastMatchRank(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lastMatchRank_ = std::move(value);
  fields.hasLastMatchRank = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearLastMatchRank() {
  auto& fields = PrepareBuilder();
  fields.lastMatchRank_ = std::int32_t(0);
  fields.hasLastMatchRank = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasCwRoundModeEnterTotalTimes() const { return fields().hasCwRoundModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::CwRoundModeEnterTotalTimes() const { return fields().cwRoundModeEnterTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasCwRoundModeEnterTotalTimes() const { return Current().hasCwRoundModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::CwRoundModeEnterTotalTimes() const { return Current().cwRoundModeEnterTotalTimes_; }
// Holds the cw count directly in the response. To fill it from a CCCWStatStatus, read the getter
// of the same name there and pass the number here.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetCwRoundModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeEnterTotalTimes_ = std::move(value);
  fields.hasCwRoundModeEnterTotalTimes = true;
  return *this;
}
// Resets one cw counter. As they are flat fields here, there is no single call that clears all
// four.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearCwRoundModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasCwRoundModeEnterTotalTimes = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasCwRoundModeWinTotalTimes() const { return fields().hasCwRoundModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::CwRoundModeWinTotalTimes() const { return fields().cwRoundModeWinTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasCwRoundModeWinTotalTimes() const { return Current().hasCwRoundModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::CwRoundModeWinTotalTimes() const { return Current().cwRoundModeWinTotalTimes_; }
// Doesn't change roundModeWinTotalTimes_. Whether the plain counter includes the cw wins is not
// settled by this code.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetCwRoundModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeWinTotalTimes_ = std::move(value);
  fields.hasCwRoundModeWinTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearCwRoundModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeWinTotalTimes_ = std::int32_t(0);
  fields.hasCwRoundModeWinTotalTimes = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasCwTimingModeEnterTotalTimes() const { return fields().hasCwTimingModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::CwTimingModeEnterTotalTimes() const { return fields().cwTimingModeEnterTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasCwTimingModeEnterTotalTimes() const { return Current().hasCwTimingModeEnterTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::CwTimingModeEnterTotalTimes() const { return Current().cwTimingModeEnterTotalTimes_; }
// Has number 13. The setter name differs from SetTimingModeEnterTotalTimes only by the Cw prefix,
// and both take an int32, so choose with care.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetCwTimingModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeEnterTotalTimes_ = std::move(value);
  fields.hasCwTimingModeEnterTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearCwTimingModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasCwTimingModeEnterTotalTimes = false;
  return *this;
}
bool CCMulMatchInfoResponse::HasCwTimingModeWinTotalTimes() const { return fields().hasCwTimingModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::CwTimingModeWinTotalTimes() const { return fields().cwTimingModeWinTotalTimes_; }
bool CCMulMatchInfoResponse::Builder::HasCwTimingModeWinTotalTimes() const { return Current().hasCwTimingModeWinTotalTimes; }
std::int32_t CCMulMatchInfoResponse::Builder::CwTimingModeWinTotalTimes() const { return Current().cwTimingModeWinTotalTimes_; }
// Sets the last of the fourteen fields. Setting the counters by hand is the only way to fill them,
// since this message has no nested object to merge.
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::SetCwTimingModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeWinTotalTimes_ = std::move(value);
  fields.hasCwTimingModeWinTotalTimes = true;
  return *this;
}
CCMulMatchInfoResponse::Builder& CCMulMatchInfoResponse::Builder::ClearCwTimingModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeWinTotalTimes_ = std::int32_t(0);
  fields.hasCwTimingModeWinTotalTimes = false;
  return *this;
}

// The message holds scalars only, so its instantiation needs no other message type from this code.
template class Message<CCMulMatchInfoResponse, CCMulMatchInfoResponseFields>;
template class MessageBuilder<CCMulMatchInfoResponse::Builder, CCMulMatchInfoResponse, CCMulMatchInfoResponseFields>;

// The last of the requests with a lone id. Its answer has strings too, but in a list at number 2,
// so request and response can't be confused field by field.
template <class V, class... S>
void CCGetRandomSocialIdsRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCGetRandomSocialIdsRequestFields::IsInitialized() const { return true; }

bool CCGetRandomSocialIdsRequest::HasId() const { return fields().hasId; }
const std::string& CCGetRandomSocialIdsRequest::Id() const { return fields().id_; }
bool CCGetRandomSocialIdsRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetRandomSocialIdsRequest::Builder::Id() const { return Current().id_; }
// Says who is asking. The number of ids that come back can be learned only from SocialIdsCount()
// on the response.
CCGetRandomSocialIdsRequest::Builder& CCGetRandomSocialIdsRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Leaves nothing in the request, which then encodes to zero bytes in protobuf.
CCGetRandomSocialIdsRequest::Builder& CCGetRandomSocialIdsRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// Like the other requests it gets a pair of instantiations, one for the message and one for its
// builder.
template class Message<CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields>;
template class MessageBuilder<CCGetRandomSocialIdsRequest::Builder, CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields>;

// Each string in the list is written with its own key, 2 * 8 + 2 = 18, because protobuf can't pack
// strings into one block. Empty strings are written as well and so keep their place.
template <class V, class... S>
void CCGetRandomSocialIdsResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "social_ids", Label::Repeated}, Repeated{fields.socialIds_}...);
}
// An empty list is allowed, so a reader must be ready for no ids at all.
bool CCGetRandomSocialIdsResponseFields::IsInitialized() const { return true; }

bool CCGetRandomSocialIdsResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetRandomSocialIdsResponse::Result() const { return fields().result_; }
bool CCGetRandomSocialIdsResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetRandomSocialIdsResponse::Builder::Result() const { return Current().result_; }
// Says nothing about the number of ids. Set it even when the list is empty, so that the reader can
// tell "none found" from "no answer".
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Returns the strings themselves in a vector. Entries may be empty or repeated, as adding doesn't
// filter them.
const std::vector<std::string>& CCGetRandomSocialIdsResponse::SocialIdsList() const {
  return fields().socialIds_;
}
int CCGetRandomSocialIdsResponse::SocialIdsCount() const {
  return static_cast<int>(fields().socialIds_.size());
}
// Returns a reference to the string in the list. It is valid while the message's storage exists,
// so copy the text to hold on to it.
const std::string& CCGetRandomSocialIdsResponse::GetSocialIds(int index) const {
  return fields().socialIds_.at(static_cast<std::size_t>(index));
}
// Allows shuffling or removing duplicates in place, neither of which is done by the methods here
// despite the word Random in the class name.
std::vector<std::string>& CCGetRandomSocialIdsResponse::Builder::SocialIdsList() {
  return PrepareBuilder().socialIds_;
}
int CCGetRandomSocialIdsResponse::Builder::SocialIdsCount() const {
  return static_cast<int>(Current().socialIds_.size());
}
const std::string& CCGetRandomSocialIdsResponse::Builder::GetSocialIds(int index) const {
  return Current().socialIds_.at(static_cast<std::size_t>(index));
}
// Moves the new text into the slot. A reference obtained from GetSocialIds for this slot would
// then show the new text or become stale, so don't keep one across this call.
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::SetSocialIds(int index, std::string value) {
  PrepareBuilder().socialIds_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends even if the id is already in the list or is empty. The string is moved, so long ids are
// not copied a second time.
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::AddSocialIds(std::string value) {
  PrepareBuilder().socialIds_.push_back(std::move(value));
  return *this;
}
// Takes strings, not views or literals, so the source must already be a contiguous run of
// std::string. An array of const char* doesn't convert.
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::AddRangeSocialIds(std::span<const std::string> values) {
  auto& list = PrepareBuilder().socialIds_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// This is the overload for literals in braces: each is turned into a std::string in the list and
// then copied into the vector.
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::AddRangeSocialIds(std::initializer_list<std::string> values) {
  return AddRangeSocialIds(std::span<const std::string>(values.begin(), values.size()));
}
// Destroys the strings but usually keeps the vector's memory, which helps when the same builder is
// filled again.
CCGetRandomSocialIdsResponse::Builder& CCGetRandomSocialIdsResponse::Builder::ClearSocialIds() {
  PrepareBuilder().socialIds_.clear();
  return *this;
}

// Its list holds std::string, so unlike the mail and leaderboard lists it has no element message
// that would have to be instantiated.
template class Message<CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields>;
template class MessageBuilder<CCGetRandomSocialIdsResponse::Builder, CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields>;

// Eleven int32 counters and one nested message. The list is the same as in
// CCStatStatusFields::Visit, line for line, so a new counter belongs in both if the two are to
// stay alike.
template <class V, class... S>
void CCContestStatisStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "all_cnt", Label::Optional}, Singular{fields.hasAllCnt, fields.allCnt_}...);
  visit(FieldDef{2, "win_cnt", Label::Optional}, Singular{fields.hasWinCnt, fields.winCnt_}...);
  visit(FieldDef{3, "win_streak", Label::Optional}, Singular{fields.hasWinStreak, fields.winStreak_}...);
  visit(FieldDef{4, "max_win_streak", Label::Optional}, Singular{fields.hasMaxWinStreak, fields.maxWinStreak_}...);
  visit(FieldDef{5, "round_mode_enter_total_times", Label::Optional}, Singular{fields.hasRoundModeEnterTotalTimes, fields.roundModeEnterTotalTimes_}...);
  visit(FieldDef{6, "round_mode_win_total_times", Label::Optional}, Singular{fields.hasRoundModeWinTotalTimes, fields.roundModeWinTotalTimes_}...);
  visit(FieldDef{7, "timing_mode_enter_total_times", Label::Optional}, Singular{fields.hasTimingModeEnterTotalTimes, fields.timingModeEnterTotalTimes_}...);
  visit(FieldDef{8, "timing_mode_win_total_times", Label::Optional}, Singular{fields.hasTimingModeWinTotalTimes, fields.timingModeWinTotalTimes_}...);
  visit(FieldDef{9, "round_mode_hit_center_times", Label::Optional}, Singular{fields.hasRoundModeHitCenterTimes, fields.roundModeHitCenterTimes_}...);
  visit(FieldDef{10, "round_mode_total_ring_number", Label::Optional}, Singular{fields.hasRoundModeTotalRingNumber, fields.roundModeTotalRingNumber_}...);
  visit(FieldDef{11, "round_mode_total_shoot_times", Label::Optional}, Singular{fields.hasRoundModeTotalShootTimes, fields.roundModeTotalShootTimes_}...);
  // Passes the nested counters as one field with the key 12 * 8 + 2 = 98. The numbers 1 to 4
  // inside it don't clash with those here, because a nested message has its own numbering.
  visit(FieldDef{12, "cw_stat_status", Label::Optional}, Singular{fields.hasCwStatStatus, fields.cwStatStatus_}...);
}
// Leaves the nested cw group out of account. That is enough while that type answers true itself,
// as it does below.
bool CCContestStatisStatusFields::IsInitialized() const { return true; }

bool CCContestStatisStatus::HasAllCnt() const { return fields().hasAllCnt; }
std::int32_t CCContestStatisStatus::AllCnt() const { return fields().allCnt_; }
bool CCContestStatisStatus::Builder::HasAllCnt() const { return Current().hasAllCnt; }
std::int32_t CCContestStatisStatus::Builder::AllCnt() const { return Current().allCnt_; }
// Sets the overall count by itself. It isn't the sum of the round and timing counters by any code
// here, so update it together with them.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetAllCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.allCnt_ = std::move(value);
  fields.hasAllCnt = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearAllCnt() {
  auto& fields = PrepareBuilder();
  fields.allCnt_ = std::int32_t(0);
  fields.hasAllCnt = false;
  return *this;
}
bool CCContestStatisStatus::HasWinCnt() const { return fields().hasWinCnt; }
std::int32_t CCContestStatisStatus::WinCnt() const { return fields().winCnt_; }
bool CCContestStatisStatus::Builder::HasWinCnt() const { return Current().hasWinCnt; }
std::int32_t CCContestStatisStatus::Builder::WinCnt() const { return Current().winCnt_; }
// Doesn't raise the count of all matches or the streak. A win has to be recorded in each field
// that it affects.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetWinCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.winCnt_ = std::move(value);
  fields.hasWinCnt = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearWinCnt() {
  auto& fields = PrepareBuilder();
  fields.winCnt_ = std::int32_t(0);
  fields.hasWinCnt = false;
  return *this;
}
bool CCContestStatisStatus::HasWinStreak() const { return fields().hasWinStreak; }
std::int32_t CCContestStatisStatus::WinStreak() const { return fields().winStreak_; }
bool CCContestStatisStatus::Builder::HasWinStreak() const { return Current().hasWinStreak; }
std::int32_t CCContestStatisStatus::Builder::WinStreak() const { return Current().winStreak_; }
// To note a defeat, call this with 0 and don't clear the field: 0 is a known streak, while a
// cleared field means that nothing is known.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetWinStreak(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.winStreak_ = std::move(value);
  fields.hasWinStreak = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearWinStreak() {
  auto& fields = PrepareBuilder();
  fields.winStreak_ = std::int32_t(0);
  fields.hasWinStreak = false;
  return *this;
}
bool CCContestStatisStatus::HasMaxWinStreak() const { return fields().hasMaxWinStreak; }
std::int32_t CCContestStatisStatus::MaxWinStreak() const { return fields().maxWinStreak_; }
bool CCContestStatisStatus::Builder::HasMaxWinStreak() const { return Current().hasMaxWinStreak; }
std::int32_t CCContestStatisStatus::Builder::MaxWinStreak() const { return Current().maxWinStreak_; }
// Isn't raised by SetWinStreak. With a stored maximum of 4, setting the streak to 5 leaves
// MaxWinStreak() at 4 until this is called.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetMaxWinStreak(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.maxWinStreak_ = std::move(value);
  fields.hasMaxWinStreak = true;
  return *this;
}
// Leaves the running streak alone. The maximum can thus be absent while a streak is present.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearMaxWinStreak() {
  auto& fields = PrepareBuilder();
  fields.maxWinStreak_ = std::int32_t(0);
  fields.hasMaxWinStreak = false;
  return *this;
}
bool CCContestStatisStatus::HasRoundModeEnterTotalTimes() const { return fields().hasRoundModeEnterTotalTimes; }
std::int32_t CCContestStatisStatus::RoundModeEnterTotalTimes() const { return fields().roundModeEnterTotalTimes_; }
bool CCContestStatisStatus::Builder::HasRoundModeEnterTotalTimes() const { return Current().hasRoundModeEnterTotalTimes; }
std::int32_t CCContestStatisStatus::Builder::RoundModeEnterTotalTimes() const { return Current().roundModeEnterTotalTimes_; }
// Takes number 5 here and number 2 in CCMulMatchInfoResponse, with the same type, so passing the
// value over needs nothing but the two accessors.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetRoundModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeEnterTotalTimes_ = std::move(value);
  fields.hasRoundModeEnterTotalTimes = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearRoundModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasRoundModeEnterTotalTimes = false;
  return *this;
}
bool CCContestStatisStatus::HasRoundModeWinTotalTimes() const { return fields().hasRoundModeWinTotalTimes; }
std::int32_t CCContestStatisStatus::RoundModeWinTotalTimes() const { return fields().roundModeWinTotalTimes_; }
bool CCContestStatisStatus::Builder::HasRoundModeWinTotalTimes() const { return Current().hasRoundModeWinTotalTimes; }
std::int32_t CCContestStatisStatus::Builder::RoundModeWinTotalTimes() const { return Current().roundModeWinTotalTimes_; }
// Overwrites the total. Adding one win means passing RoundModeWinTotalTimes() + 1, and the
// addition is the caller's to guard against int32 overflow.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetRoundModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeWinTotalTimes_ = std::move(value);
  fields.hasRoundModeWinTotalTimes = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearRoundModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeWinTotalTimes_ = std::int32_t(0);
  fields.hasRoundModeWinTotalTimes = false;
  return *this;
}
bool CCContestStatisStatus::HasTimingModeEnterTotalTimes() const { return fields().hasTimingModeEnterTotalTimes; }
std::int32_t CCContestStatisStatus::TimingModeEnterTotalTimes() const { return fields().timingModeEnterTotalTimes_; }
bool CCContestStatisStatus::Builder::HasTimingModeEnterTotalTimes() const { return Current().hasTimingModeEnterTotalTimes; }
std::int32_t CCContestStatisStatus::Builder::TimingModeEnterTotalTimes() const { return Current().timingModeEnterTotalTimes_; }
// Keeps the timing mode apart from the round mode. The hit, ring and shot counters below exist for
// the round mode only.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetTimingModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.timingModeEnterTotalTimes_ = std::move(value);
  fields.hasTimingModeEnterTotalTimes = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearTimingModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.timingModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasTimingModeEnterTotalTimes = false;
  return *this;
}
bool CCContestStatisStatus::HasTimingModeWinTotalTimes() const { return fields().hasTimingModeWinTotalTimes; }
std::int32_t CCContestStatisStatus::TimingModeWinTotalTimes() const { return fields().timingModeWinTotalTimes_; }
bool CCContestStatisStatus::Builder::HasTimingModeWinTotalTimes() const { return Current().hasTimingModeWinTotalTimes; }
std::int32_t CCContestStatisStatus::Builder::TimingModeWinTotalTimes() const { return Current().timingModeWinTotalTimes_; }
// Can be set without the matching enter count. Then HasTimingModeEnterTotalTimes() is false and a
// ratio of the two has no base.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetTimingModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.timingModeWinTotalTimes_ = std::move(value);
  fields.hasTimingModeWinTotalTimes = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearTimingModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.timingModeWinTotalTimes_ = std::int32_t(0);
  fields.hasTimingModeWinTotalTimes = false;
  return *this;
}
bool CCContestStatisStatus::HasRoundModeHitCenterTimes() const { return fields().hasRoundModeHitCenterTimes; }
std::int32_t CCContestStatisStatus::RoundModeHitCenterTimes() const { return fields().roundModeHitCenterTimes_; }
bool CCContestStatisStatus::Builder::HasRoundModeHitCenterTimes() const { return Current().hasRoundModeHitCenterTimes; }
std::int32_t CCContestStatisStatus::Builder::RoundModeHitCenterTimes() const { return Current().roundModeHitCenterTimes_; }
// A count of hits, in contrast to the float rate in CCMulMatchInfoResponse. Setting it doesn't
// update a rate anywhere.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetRoundModeHitCenterTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeHitCenterTimes_ = std::move(value);
  fields.hasRoundModeHitCenterTimes = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearRoundModeHitCenterTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeHitCenterTimes_ = std::int32_t(0);
  fields.hasRoundModeHitCenterTimes = false;
  return *this;
}
bool CCContestStatisStatus::HasRoundModeTotalRingNumber() const { return fields().hasRoundModeTotalRingNumber; }
std::int32_t CCContestStatisStatus::RoundModeTotalRingNumber() const { return fields().roundModeTotalRingNumber_; }
bool CCContestStatisStatus::Builder::HasRoundModeTotalRingNumber() const { return Current().hasRoundModeTotalRingNumber; }
std::int32_t CCContestStatisStatus::Builder::RoundModeTotalRingNumber() const { return Current().roundModeTotalRingNumber_; }
// An integer total. To get an average from it, convert to floating point before dividing: 19 / 2
// in integers gives 9 and not 9.5.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetRoundModeTotalRingNumber(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalRingNumber_ = std::move(value);
  fields.hasRoundModeTotalRingNumber = true;
  return *this;
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearRoundModeTotalRingNumber() {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalRingNumber_ = std::int32_t(0);
  fields.hasRoundModeTotalRingNumber = false;
  return *this;
}
bool CCContestStatisStatus::HasRoundModeTotalShootTimes() const { return fields().hasRoundModeTotalShootTimes; }
std::int32_t CCContestStatisStatus::RoundModeTotalShootTimes() const { return fields().roundModeTotalShootTimes_; }
bool CCContestStatisStatus::Builder::HasRoundModeTotalShootTimes() const { return Current().hasRoundModeTotalShootTimes; }
std::int32_t CCContestStatisStatus::Builder::RoundModeTotalShootTimes() const { return Current().roundModeTotalShootTimes_; }
// The natural divisor for the two totals above, and it can be 0 or absent. Code that divides by it
// has to test for that first.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetRoundModeTotalShootTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalShootTimes_ = std::move(value);
  fields.hasRoundModeTotalShootTimes = true;
  return *this;
}
// Afterwards the getter returns 0, so a division that skipped the presence check would divide by
// zero.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearRoundModeTotalShootTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalShootTimes_ = std::int32_t(0);
  fields.hasRoundModeTotalShootTimes = false;
  return *this;
}
bool CCContestStatisStatus::HasCwStatStatus() const { return fields().hasCwStatStatus; }
const CCCWStatStatus& CCContestStatisStatus::CwStatStatus() const { return fields().cwStatStatus_; }
bool CCContestStatisStatus::Builder::HasCwStatStatus() const { return Current().hasCwStatStatus; }
const CCCWStatStatus& CCContestStatisStatus::Builder::CwStatStatus() const { return Current().cwStatStatus_; }
// Replaces the four nested counters together. A counter left out of the new object is absent
// afterwards, even if the old one had it.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetCwStatStatus(CCCWStatStatus value) {
  auto& fields = PrepareBuilder();
  fields.cwStatStatus_ = std::move(value);
  fields.hasCwStatStatus = true;
  return *this;
}
// One call that drops all four cw counters, something that takes four calls in
// CCMulMatchInfoResponse, where they are separate fields.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::ClearCwStatStatus() {
  auto& fields = PrepareBuilder();
  fields.cwStatStatus_ = CCCWStatStatus();
  fields.hasCwStatStatus = false;
  return *this;
}
// The same nested builder can serve this message and CCStatStatus, since both hold a
// CCCWStatStatus built from it at the time of the call.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetCwStatStatus(CCCWStatStatus::Builder& builderForValue) {
  return SetCwStatStatus(builderForValue.Build());
}
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::SetCwStatStatus(CCCWStatStatus::Builder&& builderForValue) {
  return SetCwStatStatus(builderForValue.Build());
}
// For updating a single cw counter: pass an object with just that one set. The setter would lose
// the other three.
CCContestStatisStatus::Builder& CCContestStatisStatus::Builder::MergeCwStatStatus(const CCCWStatStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCwStatStatus, fields.cwStatStatus_, value);
  return *this;
}

// Stands before the instantiation of the nested CCCWStatStatus. The struct of that type is
// complete from further up, so this order works.
template class Message<CCContestStatisStatus, CCContestStatisStatusFields>;
template class MessageBuilder<CCContestStatisStatus::Builder, CCContestStatisStatus, CCContestStatisStatusFields>;

// The cw prefix is part of the field names themselves, and the numbers start again at 1. In the
// parent messages the whole group is a single field, number 12.
template <class V, class... S>
void CCCWStatStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "cw_round_mode_enter_total_times", Label::Optional}, Singular{fields.hasCwRoundModeEnterTotalTimes, fields.cwRoundModeEnterTotalTimes_}...);
  visit(FieldDef{2, "cw_round_mode_win_total_times", Label::Optional}, Singular{fields.hasCwRoundModeWinTotalTimes, fields.cwRoundModeWinTotalTimes_}...);
  visit(FieldDef{3, "cw_timing_mode_enter_total_times", Label::Optional}, Singular{fields.hasCwTimingModeEnterTotalTimes, fields.cwTimingModeEnterTotalTimes_}...);
  visit(FieldDef{4, "cw_timing_mode_win_total_times", Label::Optional}, Singular{fields.hasCwTimingModeWinTotalTimes, fields.cwTimingModeWinTotalTimes_}...);
}
// The plain answer for four optional counters. The two parent messages count on nothing more, as
// they answer true without asking here.
bool CCCWStatStatusFields::IsInitialized() const { return true; }

bool CCCWStatStatus::HasCwRoundModeEnterTotalTimes() const { return fields().hasCwRoundModeEnterTotalTimes; }
std::int32_t CCCWStatStatus::CwRoundModeEnterTotalTimes() const { return fields().cwRoundModeEnterTotalTimes_; }
bool CCCWStatStatus::Builder::HasCwRoundModeEnterTotalTimes() const { return Current().hasCwRoundModeEnterTotalTimes; }
std::int32_t CCCWStatStatus::Builder::CwRoundModeEnterTotalTimes() const { return Current().cwRoundModeEnterTotalTimes_; }
// Sets a counter in this group only. The value shows up in a parent message after the group has
// been built and stored there with SetCwStatStatus.
CCCWStatStatus::Builder& CCCWStatStatus::Builder::SetCwRoundModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeEnterTotalTimes_ = std::move(value);
  fields.hasCwRoundModeEnterTotalTimes = true;
  return *this;
}
// Marks one counter as absent and keeps the group. To drop the group as a whole, call
// ClearCwStatStatus on the parent's builder.
CCCWStatStatus::Builder& CCCWStatStatus::Builder::ClearCwRoundModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasCwRoundModeEnterTotalTimes = false;
  return *this;
}
bool CCCWStatStatus::HasCwRoundModeWinTotalTimes() const { return fields().hasCwRoundModeWinTotalTimes; }
std::int32_t CCCWStatStatus::CwRoundModeWinTotalTimes() const { return fields().cwRoundModeWinTotalTimes_; }
bool CCCWStatStatus::Builder::HasCwRoundModeWinTotalTimes() const { return Current().hasCwRoundModeWinTotalTimes; }
std::int32_t CCCWStatStatus::Builder::CwRoundModeWinTotalTimes() const { return Current().cwRoundModeWinTotalTimes_; }
// Isn't limited by the number of rounds entered, so the two should be set from the same source at
// the same time.
CCCWStatStatus::Builder& CCCWStatStatus::Builder::SetCwRoundModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeWinTotalTimes_ = std::move(value);
  fields.hasCwRoundModeWinTotalTimes = true;
  return *this;
}
CCCWStatStatus::Builder& CCCWStatStatus::Builder::ClearCwRoundModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwRoundModeWinTotalTimes_ = std::int32_t(0);
  fields.hasCwRoundModeWinTotalTimes = false;
  return *this;
}
bool CCCWStatStatus::HasCwTimingModeEnterTotalTimes() const { return fields().hasCwTimingModeEnterTotalTimes; }
std::int32_t CCCWStatStatus::CwTimingModeEnterTotalTimes() const { return fields().cwTimingModeEnterTotalTimes_; }
bool CCCWStatStatus::Builder::HasCwTimingModeEnterTotalTimes() const { return Current().hasCwTimingModeEnterTotalTimes; }
std::int32_t CCCWStatStatus::Builder::CwTimingModeEnterTotalTimes() const { return Current().cwTimingModeEnterTotalTimes_; }
// Has number 3 in this group and number 13 in the flat response, with the same name and type in
// both.
CCCWStatStatus::Builder& CCCWStatStatus::Builder::SetCwTimingModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeEnterTotalTimes_ = std::move(value);
  fields.hasCwTimingModeEnterTotalTimes = true;
  return *this;
}
CCCWStatStatus::Builder& CCCWStatStatus::Builder::ClearCwTimingModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasCwTimingModeEnterTotalTimes = false;
  return *this;
}
bool CCCWStatStatus::HasCwTimingModeWinTotalTimes() const { return fields().hasCwTimingModeWinTotalTimes; }
std::int32_t CCCWStatStatus::CwTimingModeWinTotalTimes() const { return fields().cwTimingModeWinTotalTimes_; }
bool CCCWStatStatus::Builder::HasCwTimingModeWinTotalTimes() const { return Current().hasCwTimingModeWinTotalTimes; }
std::int32_t CCCWStatStatus::Builder::CwTimingModeWinTotalTimes() const { return Current().cwTimingModeWinTotalTimes_; }
// The last of the four counters. As they are all int32 setters, check the name and not the type
// when copying a block of these calls.
CCCWStatStatus::Builder& CCCWStatStatus::Builder::SetCwTimingModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeWinTotalTimes_ = std::move(value);
  fields.hasCwTimingModeWinTotalTimes = true;
  return *this;
}
CCCWStatStatus::Builder& CCCWStatStatus::Builder::ClearCwTimingModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.cwTimingModeWinTotalTimes_ = std::int32_t(0);
  fields.hasCwTimingModeWinTotalTimes = false;
  return *this;
}

// One instantiation covers the use in both statistics messages, as each holds the very same class.
template class Message<CCCWStatStatus, CCCWStatStatusFields>;
template class MessageBuilder<CCCWStatStatus::Builder, CCCWStatStatus, CCCWStatStatusFields>;

// Repeats the numbers of CCContestStatisStatus one for one, so in protobuf the bytes of one
// message can be decoded as the other. The C++ types remain distinct all the same, and this holds
// only while both lists are changed together.
template <class V, class... S>
void CCStatStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "all_cnt", Label::Optional}, Singular{fields.hasAllCnt, fields.allCnt_}...);
  visit(FieldDef{2, "win_cnt", Label::Optional}, Singular{fields.hasWinCnt, fields.winCnt_}...);
  visit(FieldDef{3, "win_streak", Label::Optional}, Singular{fields.hasWinStreak, fields.winStreak_}...);
  visit(FieldDef{4, "max_win_streak", Label::Optional}, Singular{fields.hasMaxWinStreak, fields.maxWinStreak_}...);
  visit(FieldDef{5, "round_mode_enter_total_times", Label::Optional}, Singular{fields.hasRoundModeEnterTotalTimes, fields.roundModeEnterTotalTimes_}...);
  visit(FieldDef{6, "round_mode_win_total_times", Label::Optional}, Singular{fields.hasRoundModeWinTotalTimes, fields.roundModeWinTotalTimes_}...);
  visit(FieldDef{7, "timing_mode_enter_total_times", Label::Optional}, Singular{fields.hasTimingModeEnterTotalTimes, fields.timingModeEnterTotalTimes_}...);
  visit(FieldDef{8, "timing_mode_win_total_times", Label::Optional}, Singular{fields.hasTimingModeWinTotalTimes, fields.timingModeWinTotalTimes_}...);
  visit(FieldDef{9, "round_mode_hit_center_times", Label::Optional}, Singular{fields.hasRoundModeHitCenterTimes, fields.roundModeHitCenterTimes_}...);
  visit(FieldDef{10, "round_mode_total_ring_number", Label::Optional}, Singular{fields.hasRoundModeTotalRingNumber, fields.roundModeTotalRingNumber_}...);
  visit(FieldDef{11, "round_mode_total_shoot_times", Label::Optional}, Singular{fields.hasRoundModeTotalShootTimes, fields.roundModeTotalShootTimes_}...);
  // Number 12, the same as in the contest version, and the same nested type. The key 98 is the
  // last one-field key in use, so a new field would start at 13.
  visit(FieldDef{12, "cw_stat_status", Label::Optional}, Singular{fields.hasCwStatStatus, fields.cwStatStatus_}...);
}
// Constant for the same reason as elsewhere: optional fields only, and a nested type without
// required ones.
bool CCStatStatusFields::IsInitialized() const { return true; }

bool CCStatStatus::HasAllCnt() const { return fields().hasAllCnt; }
std::int32_t CCStatStatus::AllCnt() const { return fields().allCnt_; }
bool CCStatStatus::Builder::HasAllCnt() const { return Current().hasAllCnt; }
std::int32_t CCStatStatus::Builder::AllCnt() const { return Current().allCnt_; }
// Accepts the figure as it stands. A total smaller than the win count is not refused.
CCStatStatus::Builder& CCStatStatus::Builder::SetAllCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.allCnt_ = std::move(value);
  fields.hasAllCnt = true;
  return *this;
}
// Drops the total but not its parts, so the mode counters may still show matches when the overall
// number is absent.
CCStatStatus::Builder& CCStatStatus::Builder::ClearAllCnt() {
  auto& fields = PrepareBuilder();
  fields.allCnt_ = std::int32_t(0);
  fields.hasAllCnt = false;
  return *this;
}
bool CCStatStatus::HasWinCnt() const { return fields().hasWinCnt; }
std::int32_t CCStatStatus::WinCnt() const { return fields().winCnt_; }
bool CCStatStatus::Builder::HasWinCnt() const { return Current().hasWinCnt; }
std::int32_t CCStatStatus::Builder::WinCnt() const { return Current().winCnt_; }
// Refers to this message only. A contest statistic of the same name in CCContestStatisStatus is a
// separate object and isn't kept in step.
CCStatStatus::Builder& CCStatStatus::Builder::SetWinCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.winCnt_ = std::move(value);
  fields.hasWinCnt = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearWinCnt() {
  auto& fields = PrepareBuilder();
  fields.winCnt_ = std::int32_t(0);
  fields.hasWinCnt = false;
  return *this;
}
bool CCStatStatus::HasWinStreak() const { return fields().hasWinStreak; }
std::int32_t CCStatStatus::WinStreak() const { return fields().winStreak_; }
bool CCStatStatus::Builder::HasWinStreak() const { return Current().hasWinStreak; }
std::int32_t CCStatStatus::Builder::WinStreak() const { return Current().winStreak_; }
// Sets the running streak and leaves the maximum to a separate call, so compare with
// MaxWinStreak() afterwards and raise that where needed.
CCStatStatus::Builder& CCStatStatus::Builder::SetWinStreak(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.winStreak_ = std::move(value);
  fields.hasWinStreak = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearWinStreak() {
  auto& fields = PrepareBuilder();
  fields.winStreak_ = std::int32_t(0);
  fields.hasWinStreak = false;
  return *this;
}
bool CCStatStatus::HasMaxWinStreak() const { return fields().hasMaxWinStreak; }
std::int32_t CCStatStatus::MaxWinStreak() const { return fields().maxWinStreak_; }
bool CCStatStatus::Builder::HasMaxWinStreak() const { return Current().hasMaxWinStreak; }
std::int32_t CCStatStatus::Builder::MaxWinStreak() const { return Current().maxWinStreak_; }
// Takes a lower value without complaint, so an update should pass the larger of the stored maximum
// and the new streak.
CCStatStatus::Builder& CCStatStatus::Builder::SetMaxWinStreak(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.maxWinStreak_ = std::move(value);
  fields.hasMaxWinStreak = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearMaxWinStreak() {
  auto& fields = PrepareBuilder();
  fields.maxWinStreak_ = std::int32_t(0);
  fields.hasMaxWinStreak = false;
  return *this;
}
bool CCStatStatus::HasRoundModeEnterTotalTimes() const { return fields().hasRoundModeEnterTotalTimes; }
std::int32_t CCStatStatus::RoundModeEnterTotalTimes() const { return fields().roundModeEnterTotalTimes_; }
bool CCStatStatus::Builder::HasRoundModeEnterTotalTimes() const { return Current().hasRoundModeEnterTotalTimes; }
std::int32_t CCStatStatus::Builder::RoundModeEnterTotalTimes() const { return Current().roundModeEnterTotalTimes_; }
// Belongs to the plain round mode. The cw counterpart is inside the nested group and has to be set
// through its builder.
CCStatStatus::Builder& CCStatStatus::Builder::SetRoundModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeEnterTotalTimes_ = std::move(value);
  fields.hasRoundModeEnterTotalTimes = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearRoundModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasRoundModeEnterTotalTimes = false;
  return *this;
}
bool CCStatStatus::HasRoundModeWinTotalTimes() const { return fields().hasRoundModeWinTotalTimes; }
std::int32_t CCStatStatus::RoundModeWinTotalTimes() const { return fields().roundModeWinTotalTimes_; }
bool CCStatStatus::Builder::HasRoundModeWinTotalTimes() const { return Current().hasRoundModeWinTotalTimes; }
std::int32_t CCStatStatus::Builder::RoundModeWinTotalTimes() const { return Current().roundModeWinTotalTimes_; }
// Keeps the last value passed, so setting totals again from a fresh snapshot does no harm, whereas
// passing increments would lose the earlier count.
CCStatStatus::Builder& CCStatStatus::Builder::SetRoundModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeWinTotalTimes_ = std::move(value);
  fields.hasRoundModeWinTotalTimes = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearRoundModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeWinTotalTimes_ = std::int32_t(0);
  fields.hasRoundModeWinTotalTimes = false;
  return *this;
}
bool CCStatStatus::HasTimingModeEnterTotalTimes() const { return fields().hasTimingModeEnterTotalTimes; }
std::int32_t CCStatStatus::TimingModeEnterTotalTimes() const { return fields().timingModeEnterTotalTimes_; }
bool CCStatStatus::Builder::HasTimingModeEnterTotalTimes() const { return Current().hasTimingModeEnterTotalTimes; }
std::int32_t CCStatStatus::Builder::TimingModeEnterTotalTimes() const { return Current().timingModeEnterTotalTimes_; }
// Independent of allCnt_, which stays unchanged. An update after a timing match normally concerns
// both.
CCStatStatus::Builder& CCStatStatus::Builder::SetTimingModeEnterTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.timingModeEnterTotalTimes_ = std::move(value);
  fields.hasTimingModeEnterTotalTimes = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearTimingModeEnterTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.timingModeEnterTotalTimes_ = std::int32_t(0);
  fields.hasTimingModeEnterTotalTimes = false;
  return *this;
}
bool CCStatStatus::HasTimingModeWinTotalTimes() const { return fields().hasTimingModeWinTotalTimes; }
std::int32_t CCStatStatus::TimingModeWinTotalTimes() const { return fields().timingModeWinTotalTimes_; }
bool CCStatStatus::Builder::HasTimingModeWinTotalTimes() const { return Current().hasTimingModeWinTotalTimes; }
std::int32_t CCStatStatus::Builder::TimingModeWinTotalTimes() const { return Current().timingModeWinTotalTimes_; }
// Sets number 8 of this message, the last of the enter and win counters that lie outside the
// nested group.
CCStatStatus::Builder& CCStatStatus::Builder::SetTimingModeWinTotalTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.timingModeWinTotalTimes_ = std::move(value);
  fields.hasTimingModeWinTotalTimes = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearTimingModeWinTotalTimes() {
  auto& fields = PrepareBuilder();
  fields.timingModeWinTotalTimes_ = std::int32_t(0);
  fields.hasTimingModeWinTotalTimes = false;
  return *this;
}
bool CCStatStatus::HasRoundModeHitCenterTimes() const { return fields().hasRoundModeHitCenterTimes; }
std::int32_t CCStatStatus::RoundModeHitCenterTimes() const { return fields().roundModeHitCenterTimes_; }
bool CCStatStatus::Builder::HasRoundModeHitCenterTimes() const { return Current().hasRoundModeHitCenterTimes; }
std::int32_t CCStatStatus::Builder::RoundModeHitCenterTimes() const { return Current().roundModeHitCenterTimes_; }
// May exceed the number of shots as far as this code is concerned. A rate built from the two
// should allow for values that don't fit together.
CCStatStatus::Builder& CCStatStatus::Builder::SetRoundModeHitCenterTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeHitCenterTimes_ = std::move(value);
  fields.hasRoundModeHitCenterTimes = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearRoundModeHitCenterTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeHitCenterTimes_ = std::int32_t(0);
  fields.hasRoundModeHitCenterTimes = false;
  return *this;
}
bool CCStatStatus::HasRoundModeTotalRingNumber() const { return fields().hasRoundModeTotalRingNumber; }
std::int32_t CCStatStatus::RoundModeTotalRingNumber() const { return fields().roundModeTotalRingNumber_; }
bool CCStatStatus::Builder::HasRoundModeTotalRingNumber() const { return Current().hasRoundModeTotalRingNumber; }
std::int32_t CCStatStatus::Builder::RoundModeTotalRingNumber() const { return Current().roundModeTotalRingNumber_; }
// A running total in int32, so it can hold up to 2147483647. The sum has to be formed by the
// caller, and signed overflow in that addition is undefined behaviour.
CCStatStatus::Builder& CCStatStatus::Builder::SetRoundModeTotalRingNumber(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalRingNumber_ = std::move(value);
  fields.hasRoundModeTotalRingNumber = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearRoundModeTotalRingNumber() {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalRingNumber_ = std::int32_t(0);
  fields.hasRoundModeTotalRingNumber = false;
  return *this;
}
bool CCStatStatus::HasRoundModeTotalShootTimes() const { return fields().hasRoundModeTotalShootTimes; }
std::int32_t CCStatStatus::RoundModeTotalShootTimes() const { return fields().roundModeTotalShootTimes_; }
bool CCStatStatus::Builder::HasRoundModeTotalShootTimes() const { return Current().hasRoundModeTotalShootTimes; }
std::int32_t CCStatStatus::Builder::RoundModeTotalShootTimes() const { return Current().roundModeTotalShootTimes_; }
// Update it in the same step as the hit and ring totals. If only one of them moves on, averages
// taken from the message are off until the next update.
CCStatStatus::Builder& CCStatStatus::Builder::SetRoundModeTotalShootTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalShootTimes_ = std::move(value);
  fields.hasRoundModeTotalShootTimes = true;
  return *this;
}
CCStatStatus::Builder& CCStatStatus::Builder::ClearRoundModeTotalShootTimes() {
  auto& fields = PrepareBuilder();
  fields.roundModeTotalShootTimes_ = std::int32_t(0);
  fields.hasRoundModeTotalShootTimes = false;
  return *this;
}
bool CCStatStatus::HasCwStatStatus() const { return fields().hasCwStatStatus; }
// Returns a default group when none is stored, so CwStatStatus().CwRoundModeWinTotalTimes() yields
// 0 and needs no null check.
const CCCWStatStatus& CCStatStatus::CwStatStatus() const { return fields().cwStatStatus_; }
bool CCStatStatus::Builder::HasCwStatStatus() const { return Current().hasCwStatStatus; }
const CCCWStatStatus& CCStatStatus::Builder::CwStatStatus() const { return Current().cwStatStatus_; }
// Moves the finished group in and raises the one flag that speaks for all four counters. The flags
// inside the group still tell which of them were set.
CCStatStatus::Builder& CCStatStatus::Builder::SetCwStatStatus(CCCWStatStatus value) {
  auto& fields = PrepareBuilder();
  fields.cwStatStatus_ = std::move(value);
  fields.hasCwStatStatus = true;
  return *this;
}
// Replaces the group by an empty one and lowers its flag, while the plain round and timing
// counters stay.
CCStatStatus::Builder& CCStatStatus::Builder::ClearCwStatStatus() {
  auto& fields = PrepareBuilder();
  fields.cwStatStatus_ = CCCWStatStatus();
  fields.hasCwStatStatus = false;
  return *this;
}
// Works with a builder that the caller keeps. Further changes to it have to be passed in again
// with another call.
CCStatStatus::Builder& CCStatStatus::Builder::SetCwStatStatus(CCCWStatStatus::Builder& builderForValue) {
  return SetCwStatStatus(builderForValue.Build());
}
CCStatStatus::Builder& CCStatStatus::Builder::SetCwStatStatus(CCCWStatStatus::Builder&& builderForValue) {
  return SetCwStatStatus(builderForValue.Build());
}
// Differs from SetCwStatStatus in that the group already stored takes part, by way of the flag and
// object passed to internal::MergeMessage.
CCStatStatus::Builder& CCStatStatus::Builder::MergeCwStatStatus(const CCCWStatStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCwStatStatus, fields.cwStatStatus_, value);
  return *this;
}

// Last in the list, and needed even though CCContestStatisStatus has the same layout: an
// instantiation made for one type doesn't serve the other.
template class Message<CCStatStatus, CCStatStatusFields>;
template class MessageBuilder<CCStatStatus::Builder, CCStatStatus, CCStatStatusFields>;

}  // namespace brisvane::wire
