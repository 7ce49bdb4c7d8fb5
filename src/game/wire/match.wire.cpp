// Made from game/wire/match.proto by protoc-gen-wire: each message's fields, their visitor, and the
// accessors over them.
#include "game/wire/match.wire.h"

#include "game/wire/record_impl.h"

namespace brisvane::wire {

using internal::FieldDef;
using internal::Label;
using internal::Repeated;
using internal::Singular;

// Stores and exposes the fields of the match, room and shooting messages. A message reads its
// record through fields(), while its Builder reads through Current() and writes through
// PrepareBuilder(). Setters store a value and raise its presence flag, clearers restore the
// default and lower it, and nested messages can come from other builders by way of Build(). Each
// record's Visit lists its fields with number, name and label for whatever visitor is passed in.
// The instantiations after each accessor group bind the shared base templates to that record.
struct CCVector2Fields {
  // Presence is kept apart from the value because 0 is a legal value. After SetX(0) the pair is
  // true and 0, after ClearX() it is false and 0; X() returns 0 in both cases, so only HasX() can
  // tell them apart.
  bool hasX = false;
  float x_ = 0;
  bool hasY = false;
  float y_ = 0;
  // Kept in the record but never listed by Visit, so a visitor doesn't see it as a message field.
  // The accessors below don't touch it either; keeping it in step with the fields is left to the
  // shared message and builder code.
  SizeMemo memoizedSerializedSize;

  // Non-template front for the required-field check. Its body comes after Visit, on which the
  // generic form of the check depends.
  bool IsInitialized() const;
  // Static and variadic, so the caller supplies the records. S is deduced per record, which lets
  // the same field list serve const records for reading and mutable ones for writing, and several
  // records of this type can be walked side by side.
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Repeats the layout of the two-component record with a third pair added. The types are unrelated
// in C++, so a CCVector2 can't be handed to a setter that wants a CCVector3, even though the first
// two fields share number, name and type.
struct CCVector3Fields {
  bool hasX = false;
  float x_ = 0;
  bool hasY = false;
  float y_ = 0;
  // The third flag counts as much as the other two: all three fields carry the Required label in
  // Visit, so a vector lying in a plane still has to set this one explicitly, with SetZ(0) if need
  // be.
  bool hasZ = false;
  float z_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Five independent optional values, each with its own flag. Nothing ties them together here:
// winCnt_ may exceed allCnt_, or be present while allCnt_ is absent, and the record will hold it.
// A reader that divides one by the other has to deal with allCnt_ being 0 or unset itself.
struct CCArenaStateFields {
  bool hasId = false;
  // A 32-bit number here, while most request records below keep a std::string under the same name.
  // The two aren't interchangeable, so check the message type before passing an id along.
  std::int32_t id_ = 0;
  bool hasCup = false;
  std::int32_t cup_ = 0;
  bool hasAllCnt = false;
  std::int32_t allCnt_ = 0;
  bool hasWinCnt = false;
  std::int32_t winCnt_ = 0;
  bool hasUlck = false;
  // A real bool, unlike isUnlock_ in CCPVPItemDataFields, which is an int32. False is also what an
  // unset flag reads as, so hasUlck is needed to tell an explicit false from no answer.
  bool ulck_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Mixes one single value with a list. Only the single value has a flag; the list expresses absence
// by being empty, so there is no way to distinguish a list that was never filled from one that was
// cleared.
struct CCArenaStatusFields {
  bool hasTier = false;
  std::int32_t tier_ = 0;
  // Holds whole CCArenaState messages rather than CCArenaStateFields records. That works because
  // the message classes come complete from the included header, and it keeps this record
  // independent of the other record's layout.
  std::vector<CCArenaState> states_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Small enough to be used as a list element: CCUpdateSingleLevelItemRequestFields stores a vector
// of these messages. Nothing in the record or the list requires levelId_ to be unique, so
// duplicates are kept as separate entries.
struct CCLevelItemDataFields {
  bool hasLevelId = false;
  std::int32_t levelId_ = 0;
  bool hasStarCnt = false;
  std::int32_t starCnt_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Pairs an id with a batch of CCLevelItemData entries, kept in the order they were added. An empty
// batch is a valid state, since neither field is Required.
struct CCUpdateSingleLevelItemRequestFields {
  bool hasId = false;
  std::string id_;
  std::vector<CCLevelItemData> itemDatas_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries a lone optional result. Because 0 is both the default and a possible value, read
// hasResult before treating a 0 in result_ as something the sender stated.
struct CCUpdateSingleLevelItemResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// One of several records with just an optional string id. They share the same field number and
// type, so only the C++ message type, not the stored content, separates one from another.
struct CCReadyToPlayRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Two strings with separate flags. Either may be set alone, and an empty string that was set still
// counts as present, so SetMatchId("") and ClearMatchId() leave the same text but different flags.
struct CCLeaveRoomRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasMatchId = false;
  std::string matchId_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Same shape as the other result-only replies: one flag, one int32, no required field. A
// default-constructed record is therefore already complete, with result_ at 0 and hasResult false.
struct CCLeaveRoomResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Unlike most requests here, two of its three fields are Required in Visit: id_ and state_. Only
// the time is optional, so code that forwards this message can leave the time out but not the
// other two.
struct CCRematchRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasState = false;
  std::int32_t state_ = 0;
  bool hasMsgValidTime = false;
  // 64 bits wide, while state_ beside it has 32. Values beyond 2147483647 fit here but would not
  // survive a trip through an int, so keep std::int64_t at each step when copying it.
  std::int64_t msgValidTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Holds two nested messages by value. Each has its own flag, since a default-constructed
// CCRoomStatus is a real object that getters can return a reference to even when nothing was set.
struct CCRematchResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasState = false;
  std::int32_t state_ = 0;
  bool hasRoomStatus = false;
  // The message type is complete from the header although its record, CCRoomStatusFields, is only
  // defined further down. Holding the record type here instead would force the structs into
  // dependency order.
  CCRoomStatus roomStatus_;
  bool hasPvpStartData = false;
  CCPVPStartData pvpStartData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries the same single optional string as CCReadyToPlayRequestFields. The reply is the far
// larger CCRecoverResponseFields, so the weight of this exchange lies in the answer.
struct CCRecoverRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Holds the same five values as CCMatchResponseFields but not in the same field order, so the two
// can't be swapped at the record level. Compare the Visit functions before copying code from one
// to the other.
struct CCRecoverResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoomStatus = false;
  CCRoomStatus roomStatus_;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  bool hasPvpStartData = false;
  CCPVPStartData pvpStartData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// An id and its flag, nothing else. The near-identical CCGameResultShowRequestFields is a separate
// type, so overloads and handlers can tell the two apart at compile time.
struct CCGameResultRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Couples a result number with an optional nested CCGameResultStatus. Neither depends on the other
// in this record: a non-zero result with a status attached, or a zero result without one, can both
// be stored.
struct CCGameResultResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasGameResultStatus = false;
  CCGameResultStatus gameResultStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Equal in content to CCGameResultRequestFields. Code that copies an id from one to the other has
// to go through the getter and setter, as no conversion between the two types is defined here.
struct CCGameResultShowRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The record most replies below embed. It gathers two CCRoomUserData messages with scalar state
// about the room, each value with its own flag, so a partly filled status can be stored and a
// reader can tell which values were supplied.
struct CCRoomStatusFields {
  bool hasP1Data = false;
  // Two named members rather than a list, so the record holds at most two such entries and each
  // keeps a fixed place. Swapping them means swapping both the values and the flags.
  CCRoomUserData p1Data_;
  bool hasP2Data = false;
  CCRoomUserData p2Data_;
  bool hasTurn = false;
  std::int32_t turn_ = 0;
  bool hasRoundEndTimestamp = false;
  // The only 64-bit number in this record. roundTotalTime_, by contrast, is an int32, so
  // arithmetic that mixes the two should be done in std::int64_t to avoid overflow.
  std::int64_t roundEndTimestamp_ = 0;
  bool hasRunningState = false;
  std::int32_t runningState_ = 0;
  bool hasLastWinner = false;
  std::int32_t lastWinner_ = 0;
  bool hasExtraGameCnt = false;
  std::int32_t extraGameCnt_ = 0;
  bool hasWind = false;
  // A float next to a nested vector: wind_ and windDir_ have separate flags, so one can be present
  // without the other and a reader should check both before combining them.
  float wind_ = 0;
  bool hasWindDir = false;
  CCVector2 windDir_;
  bool hasBattleAngle = false;
  std::int32_t battleAngle_ = 0;
  bool hasRoundTotalTime = false;
  std::int32_t roundTotalTime_ = 0;
  bool hasMatchId = false;
  // The same text also appears as a field of CCLeaveRoomRequestFields, but under field number 2
  // there and 12 here. The number belongs to the message, not to the name.
  std::string matchId_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Describes one of the two entries inside a CCRoomStatus. It contains a CCVector2, whose
// components are Required, and that is enough to make every message that embeds this one need a
// real completeness check.
struct CCRoomUserDataFields {
  bool hasBaseData = false;
  CCBaseData baseData_;
  // Plain integers in a vector, without a flag. The field is itself named with "List", so the
  // accessors for the whole vector end up as ScoreListList, while GetScoreList(i) returns a single
  // element.
  std::vector<std::int32_t> scoreList_;
  bool hasRoundCnt = false;
  std::int32_t roundCnt_ = 0;
  bool hasExtraShootDis = false;
  float extraShootDis_ = 0;
  bool hasPosition = false;
  // An int32, not a vector, despite the geometric types used nearby. targetPosOff_ below is the
  // member that holds two components.
  std::int32_t position_ = 0;
  bool hasBattleState = false;
  std::int32_t battleState_ = 0;
  bool hasIsOnline = false;
  bool isOnline_ = false;
  bool hasTargetPosOff = false;
  CCVector2 targetPosOff_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Asks with nothing but an optional id; the answer is a separate record that adds a result number
// and the nested CCRoomStatus.
struct CCRoomStatusRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Identical in fields and numbers to CCStartPlayResponseFields. A change to one does not reach the
// other, so decide for each whether both should follow.
struct CCRoomStatusResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoomStatus = false;
  CCRoomStatus roomStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Twin of CCRoomStatusResponseFields under another type name. Keeping distinct types lets a
// receiver dispatch on the message class even though the stored values look the same.
struct CCStartPlayResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoomStatus = false;
  CCRoomStatus roomStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Mixes scalars with two CCVector3 messages. Each field is optional, but once a vector is included
// it brings its own Required components along, so a half-filled vector makes the request
// incomplete.
struct CCShootResultRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasRoundNum = false;
  std::int32_t roundNum_ = 0;
  bool hasShootNum = false;
  std::int32_t shootNum_ = 0;
  bool hasCamPos = false;
  CCVector3 camPos_;
  bool hasDurationTime = false;
  // Whole numbers only: a fractional argument such as 2.9 passed to the setter would be converted
  // to 2 before it got here.
  std::int32_t durationTime_ = 0;
  bool hasAimDir = false;
  CCVector3 aimDir_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Repeats id, round and shot number from the request, yet with result_ placed first. That shifts
// the shared fields up by one number compared with CCShootResultRequestFields.
struct CCShootResultResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasId = false;
  std::string id_;
  bool hasRoundNum = false;
  std::int32_t roundNum_ = 0;
  bool hasShootNum = false;
  std::int32_t shootNum_ = 0;
  bool hasShootInfo = false;
  // Nested and optional, so the reply can be stored without it. The getter still returns a
  // reference to a default message in that case, with its own flags all false.
  CCShootInfo shootInfo_;
  bool hasPreShootScoreSum = false;
  std::int32_t preShootScoreSum_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Used by both CCShootResultResponseFields and CCRoboterShootFields, so a change to its fields
// shows up in two different messages.
struct CCShootInfoFields {
  bool hasRingNumber = false;
  // A single number here, whereas CCTargetPropertiesFields keeps vectors under the same
  // ringNumber_ and ringIndex_ names. This record refers to one ring, that one lists several.
  std::int32_t ringNumber_ = 0;
  bool hasRingIndex = false;
  std::int32_t ringIndex_ = 0;
  bool hasShootDis = false;
  float shootDis_ = 0;
  bool hasCanHit = false;
  // canHit_ and hitPos_ are not tied together in the record: a false canHit_ can coexist with a
  // stored position. Readers have to check the flag of each value they use.
  bool canHit_ = false;
  bool hasHitPos = false;
  CCVector3 hitPos_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The vector is Required and the shot number optional. Besides being a message of its own, the
// type is the element of dirList_ in CCRoboterShootFields, so that list inherits the requirement.
struct CCPlayerDirRequestFields {
  bool hasDir = false;
  CCVector3 dir_;
  bool hasShootNum = false;
  std::int32_t shootNum_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Only an optional int32, and so complete from the moment it is constructed, unlike the request it
// answers.
struct CCPlayerDirResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// One bool, but a Required one. The flag matters more than usual: false is a meaningful answer,
// and only hasValid shows that it was given rather than left at the default.
struct CCShootValidFields {
  bool hasValid = false;
  bool valid_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Ten optional scalars of mixed widths and no nested message, so copying it copies plain numbers
// only. It is embedded in three replies below and above: the rematch, the recover and the match
// response.
struct CCPVPStartDataFields {
  bool hasTargetId = false;
  std::int32_t targetId_ = 0;
  bool hasCarrierId = false;
  std::int32_t carrierId_ = 0;
  bool hasInitPosOff = false;
  // A single int32, in contrast to targetPosOff_ of CCRoomUserDataFields, which is a CCVector2.
  // The similar names don't mean the values can be exchanged.
  std::int32_t initPosOff_ = 0;
  bool hasMoveSpeed = false;
  float moveSpeed_ = 0;
  bool hasMoveDir = false;
  std::int32_t moveDir_ = 0;
  bool hasSlideScreenSpeedFactor = false;
  // Integer, although fovScaleSpeedFactor_ a few lines down is a float. Passing 1.5 to this one's
  // setter stores 1 after the implicit conversion, whereas the other keeps 1.5.
  std::int32_t slideScreenSpeedFactor_ = 0;
  bool hasExpandSightFovBuff = false;
  std::int32_t expandSightFovBuff_ = 0;
  bool hasFovScaleSpeedFactor = false;
  float fovScaleSpeedFactor_ = 0;
  bool hasAiSendDataInternal = false;
  std::int32_t aiSendDataInternal_ = 0;
  bool hasWaitStartTimeStamp = false;
  // The one 64-bit member of the record; the surrounding numbers are int32 or float. Narrowing it
  // to fit with its neighbours would cut off large values.
  std::int64_t waitStartTimeStamp_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The strictest request in the set: one scalar and two vectors are Required, and the elements of
// both lists contain CCVector3 messages with Required components of their own.
struct CCPVPSceneDataRequestFields {
  bool hasSceneMaxVerticalDis = false;
  std::int32_t sceneMaxVerticalDis_ = 0;
  // Two lists that may differ in length; nothing here pairs entry i of one with entry i of the
  // other. Code that relies on such a pairing has to compare the counts itself.
  std::vector<CCTargetSubObject> targetConstructObjects_;
  bool hasTargetInitPos = false;
  CCVector3 targetInitPos_;
  bool hasPlayerInitEuler = false;
  CCVector3 playerInitEuler_;
  std::vector<CCTargetProperties> targetProperties_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Answers the largest request here with the smallest kind of reply, a lone optional int32.
struct CCPVPSceneDataResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Each field is optional, including both vectors. It serves as a list element in
// CCPVPSceneDataRequestFields and CCCarrierDataFields, so either list can hold entries that give
// only some of the values.
struct CCTargetSubObjectFields {
  bool hasLocalPos = false;
  CCVector3 localPos_;
  bool hasLocalEuler = false;
  CCVector3 localEuler_;
  bool hasMoveType = false;
  std::int32_t moveType_ = 0;
  bool hasMoveParams = false;
  // Free-form text: the record stores whatever string it is given and never parses it, so its
  // syntax is a matter between sender and receiver.
  std::string moveParams_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three parallel-looking lists and one Required vector. The lists are separate vectors with
// separate sizes, so adding a radius without a ring number is possible and leaves them at
// different lengths.
struct CCTargetPropertiesFields {
  std::vector<float> radius_;
  std::vector<std::int32_t> ringNumber_;
  std::vector<std::int32_t> ringIndex_;
  bool hasCenter = false;
  CCVector3 center_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// A wrapper around one list, with no flag at all. An empty list and a default record are the same
// thing.
struct CCCarrierDataFields {
  std::vector<CCTargetSubObject> targetConstructObjects_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three optional values. The reason is a bare int32 with no range check, so unknown numbers are
// stored as they come and have to be handled where they are read.
struct CCChangeTurnRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasReason = false;
  std::int32_t reason_ = 0;
  bool hasRoundNum = false;
  std::int32_t roundNum_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries a reason like the request does, but after the nested room status, so the field number
// differs between the two directions.
struct CCChangeTurnResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoomStatus = false;
  CCRoomStatus roomStatus_;
  bool hasReason = false;
  std::int32_t reason_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Pure scalars and a string, with nothing Required. time_ has 64 bits while msgType_ and msgId_
// have 32, which matters when all of them are passed through one numeric helper.
struct CCChatInfoFields {
  bool hasId = false;
  std::string id_;
  bool hasTime = false;
  std::int64_t time_ = 0;
  bool hasMsgType = false;
  std::int32_t msgType_ = 0;
  bool hasMsgId = false;
  std::int32_t msgId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Adds nothing to CCChatInfo except the choice to leave it out: hasChatInfo is false for an empty
// request, while the getter still yields a default CCChatInfo.
struct CCChatRequestFields {
  bool hasChatInfo = false;
  CCChatInfo chatInfo_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Result-only reply. It doesn't echo the chat info, so a sender that needs to match answers to
// requests has to keep track of that elsewhere.
struct CCChatResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Same single optional id as the other id-only requests, with its own type so that it can be
// handled separately.
struct CCQuitGameRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The widest record by field count, thirteen in all, mixing scalars, one list and two nested
// messages. All single fields are optional, so readers should expect gaps and test the flags.
struct CCGameResultStatusFields {
  bool hasState = false;
  std::int32_t state_ = 0;
  // CCItem has no record in this group; it reaches this code through the included header. The
  // vector owns its elements, so destroying the record destroys them as well.
  std::vector<CCItem> rewardItems_;
  bool hasReason = false;
  std::int32_t reason_ = 0;
  bool hasIsClientShown = false;
  bool isClientShown_ = false;
  bool hasUserData = false;
  CCUserData userData_;
  bool hasOpponArenaTotalCup = false;
  // Four cup counters in two pairs, with opponent and player each having a total and a current
  // gain. They are stored independently, and no code here adds a gain to a total.
  std::int32_t opponArenaTotalCup_ = 0;
  bool hasOpponArenaCurGainCup = false;
  std::int32_t opponArenaCurGainCup_ = 0;
  bool hasPlayerArenaTotalCup = false;
  std::int32_t playerArenaTotalCup_ = 0;
  bool hasPlayerArenaCurGainCup = false;
  std::int32_t playerArenaCurGainCup_ = 0;
  bool hasArenaStatus = false;
  CCArenaStatus arenaStatus_;
  bool hasAuthorId = false;
  std::string authorId_;
  bool hasNextBoxQuaGe1WinTimes = false;
  // The digit in the C++ name is set off by underscores in the field's declared name. Visit
  // carries that declared spelling, so a search for either form alone will not find both.
  std::int32_t nextBoxQuaGe1WinTimes_ = 0;
  bool hasBoxQua = false;
  std::int32_t boxQua_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Combines identifying scalars with both large nested messages, so it is the deepest nesting here:
// this record holds a CCRoomStatus, which holds CCRoomUserData, which holds a CCVector2.
struct CCGameStatusFields {
  bool hasState = false;
  std::int32_t state_ = 0;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  bool hasEntryFee = false;
  // 64 bits, unlike the int32 ids above it. Sums or comparisons with other amounts should stay in
  // std::int64_t.
  std::int64_t entryFee_ = 0;
  bool hasRoomStatus = false;
  CCRoomStatus roomStatus_;
  bool hasGameResultStatus = false;
  CCGameResultStatus gameResultStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// First of four records with exactly the same three optional fields under the same numbers. The
// stored content therefore doesn't reveal which of the four messages it belongs to.
struct CCMatchRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Field for field the same as CCMatchRequestFields. Adding a field to just one of the group makes
// the four diverge, which is allowed, since no code here relies on them matching.
struct CCMatchConfirmFields {
  bool hasId = false;
  std::string id_;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Third of the four alike records. There is no shared base for the common fields, so helper code
// has to be a template or be written per message type.
struct CCMatchActiveFields {
  bool hasId = false;
  std::string id_;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Last of the four alike records. The matching reply swaps the string id for a result number but
// keeps the room type and arena id at the same field numbers.
struct CCMatchCancelRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Starts with the same three fields as CCMatchCancelResponseFields and then adds two nested
// messages. Those two make this record subject to a real completeness check, while the shorter one
// needs none.
struct CCMatchResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  bool hasRoomStatus = false;
  CCRoomStatus roomStatus_;
  bool hasPvpStartData = false;
  CCPVPStartData pvpStartData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The scalar part of CCMatchResponseFields on its own. With no nested message to look into, its
// completeness check is a constant.
struct CCMatchCancelResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRoomType = false;
  std::int32_t roomType_ = 0;
  bool hasArenaId = false;
  std::int32_t arenaId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The one id-only record whose id is Required. A default-constructed one is therefore incomplete,
// in contrast to CCQuitGameRequestFields and the others of that shape.
struct CCMatchTerminateFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// An optional id and its flag. An empty string that was set and an id that was never set differ
// only in hasId.
struct CCPlayerStateRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three int32 values with separate flags. state_ and matchState_ can disagree or be present
// singly, as the record draws no connection between them.
struct CCPlayerStateResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasState = false;
  std::int32_t state_ = 0;
  bool hasMatchState = false;
  std::int32_t matchState_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Outer layer of a nested sequence: a list of CCRoboterShoot, each of which holds a list of
// CCPlayerDirRequest and possibly one CCShootInfo.
struct CCRoboterProcessFields {
  std::vector<CCRoboterShoot> shootList_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Joins an ordered run of directions with one optional shot description. The list elements are
// complete request messages, so each carries its own shoot number if one was set.
struct CCRoboterShootFields {
  std::vector<CCPlayerDirRequest> dirList_;
  bool hasShootInfo = false;
  CCShootInfo shootInfo_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three optional values; the level id is an int32 as in CCLevelItemDataFields, so it can be
// compared with entries there without conversion.
struct CCSingleLevelShootRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasLevelId = false;
  std::int32_t levelId_ = 0;
  bool hasShootCnt = false;
  std::int32_t shootCnt_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Result plus an optional CCUserData, whose type comes from the header. It is stored by value, so
// a reply without user data still contains a default instance.
struct CCSingleLevelShootResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Wraps a single optional CCItem. The getter returns a default item when none was set, so callers
// have to ask for the flag if the distinction matters.
struct CCSingleLevelOtherDataFields {
  bool hasFailedBuyExtraCntUnit = false;
  CCItem failedBuyExtraCntUnit_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// An optional id with an optional score. A score of 0 can be sent on purpose, which is visible
// only through hasAttendScore.
struct CCSetAttendScoreFields {
  bool hasId = false;
  std::string id_;
  bool hasAttendScore = false;
  std::int32_t attendScore_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Numbers throughout, including id_ and isUnlock_. The latter is named like a yes-or-no value but
// can hold any int32, so test it with care rather than assuming just 0 and 1.
struct CCPVPItemDataFields {
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasGainedCupCount = false;
  std::int32_t gainedCupCount_ = 0;
  bool hasIsUnlock = false;
  std::int32_t isUnlock_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The single place where this record's fields are described. Each call expands the pack at the
// end, so the visitor receives the FieldDef followed by one accessor per record: none for an empty
// pack, one for a single record, two when two records are walked together.
template <class V, class... S>
void CCVector2Fields::Visit(V&& visit, S&... fields) {
  // Number 1 and the label identify the field to the visitor, and Singular bundles flag and value.
  // In protobuf the number is what identifies a field in the encoded data, so changing it breaks
  // exchange with peers that use the old one, while reordering C++ members doesn't.
  visit(FieldDef{1, "x", Label::Required}, Singular{fields.hasX, fields.x_}...);
  visit(FieldDef{2, "y", Label::Required}, Singular{fields.hasY, fields.y_}...);
}
// Delegates to the generic check because both components are Required. Setting only one of them,
// as in SetX(1), leaves hasY false, so the record isn't complete even though Y() returns 0.
bool CCVector2Fields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// Readers on the finished message go straight to the record through fields(). The message class
// gets no setters in this code, so changes are made through a Builder.
bool CCVector2::HasX() const { return fields().hasX; }
float CCVector2::X() const { return fields().x_; }
// The builder's readers use Current(), not PrepareBuilder(), so looking at a value doesn't go down
// the write path. They see whatever the setters have stored so far.
bool CCVector2::Builder::HasX() const { return Current().hasX; }
float CCVector2::Builder::X() const { return Current().x_; }
// Goes through PrepareBuilder() to obtain a record that may be written. The std::move is just a
// copy for a float; it is there because the same pattern serves strings and nested messages.
// Returning *this allows SetX(1).SetY(2).
CCVector2::Builder& CCVector2::Builder::SetX(float value) {
  auto& fields = PrepareBuilder();
  // Value first, flag second. For types whose assignment can throw, this order leaves the flag
  // unchanged when storing the value fails.
  fields.x_ = std::move(value);
  fields.hasX = true;
  return *this;
}
// Restores both halves of the pair. Lowering the flag alone would leave the old number visible
// through X(), which returns the value without looking at the flag.
CCVector2::Builder& CCVector2::Builder::ClearX() {
  auto& fields = PrepareBuilder();
  fields.x_ = float(0);
  fields.hasX = false;
  return *this;
}
bool CCVector2::HasY() const { return fields().hasY; }
float CCVector2::Y() const { return fields().y_; }
bool CCVector2::Builder::HasY() const { return Current().hasY; }
float CCVector2::Builder::Y() const { return Current().y_; }
CCVector2::Builder& CCVector2::Builder::SetY(float value) {
  auto& fields = PrepareBuilder();
  fields.y_ = std::move(value);
  fields.hasY = true;
  return *this;
}
// Undoing a Required field makes the vector incomplete again. Use SetY(0) when zero is meant, and
// this only when the component should count as not given.
CCVector2::Builder& CCVector2::Builder::ClearY() {
  auto& fields = PrepareBuilder();
  fields.y_ = float(0);
  fields.hasY = false;
  return *this;
}

// Instantiates the shared base here, where CCVector2Fields is a complete type. The record is
// defined only in this source file, so other files can't generate code that depends on its layout.
template class Message<CCVector2, CCVector2Fields>;
// Does the same for the builder base, naming the builder, the message it builds and the record
// behind both. A new message needs both instantiations next to its accessors.
template class MessageBuilder<CCVector2::Builder, CCVector2, CCVector2Fields>;

// Follows the pattern of the two-component visitor with a third entry. The order of the calls is
// the order in which any visitor sees the fields, here by rising field number.
template <class V, class... S>
void CCVector3Fields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "x", Label::Required}, Singular{fields.hasX, fields.x_}...);
  visit(FieldDef{2, "y", Label::Required}, Singular{fields.hasY, fields.y_}...);
  // Required like the first two, so data that carries only numbers 1 and 2, as a CCVector2 would
  // produce, doesn't make a complete CCVector3.
  visit(FieldDef{3, "z", Label::Required}, Singular{fields.hasZ, fields.z_}...);
}
// Many answers further down depend on this one: any message that contains a CCVector3, directly or
// through a list element, uses the generic check for the same reason.
bool CCVector3Fields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCVector3::HasX() const { return fields().hasX; }
float CCVector3::X() const { return fields().x_; }
bool CCVector3::Builder::HasX() const { return Current().hasX; }
float CCVector3::Builder::X() const { return Current().x_; }
// The argument is stored as given, with no normalising, range limit or test for NaN. Callers that
// need a unit vector have to prepare it before calling the setters.
CCVector3::Builder& CCVector3::Builder::SetX(float value) {
  auto& fields = PrepareBuilder();
  fields.x_ = std::move(value);
  fields.hasX = true;
  return *this;
}
CCVector3::Builder& CCVector3::Builder::ClearX() {
  auto& fields = PrepareBuilder();
  fields.x_ = float(0);
  fields.hasX = false;
  return *this;
}
bool CCVector3::HasY() const { return fields().hasY; }
float CCVector3::Y() const { return fields().y_; }
bool CCVector3::Builder::HasY() const { return Current().hasY; }
float CCVector3::Builder::Y() const { return Current().y_; }
// Touches only its own pair, so the components can be set in any order, and setting one twice
// simply keeps the last value.
CCVector3::Builder& CCVector3::Builder::SetY(float value) {
  auto& fields = PrepareBuilder();
  fields.y_ = std::move(value);
  fields.hasY = true;
  return *this;
}
// Leaves the other two components alone. To reset a whole vector that is stored in a parent
// message, call the parent's clearer instead, which replaces the nested message in one step.
CCVector3::Builder& CCVector3::Builder::ClearY() {
  auto& fields = PrepareBuilder();
  fields.y_ = float(0);
  fields.hasY = false;
  return *this;
}
bool CCVector3::HasZ() const { return fields().hasZ; }
float CCVector3::Z() const { return fields().z_; }
bool CCVector3::Builder::HasZ() const { return Current().hasZ; }
float CCVector3::Builder::Z() const { return Current().z_; }
// The call that is easiest to forget when turning planar data into three components. Without it
// HasZ() stays false and the Required label isn't met, although Z() reads as 0.
CCVector3::Builder& CCVector3::Builder::SetZ(float value) {
  auto& fields = PrepareBuilder();
  fields.z_ = std::move(value);
  fields.hasZ = true;
  return *this;
}
CCVector3::Builder& CCVector3::Builder::ClearZ() {
  auto& fields = PrepareBuilder();
  fields.z_ = float(0);
  fields.hasZ = false;
  return *this;
}

// Messages that hold CCVector3 by value, such as CCShootInfo and CCTargetSubObject, use the class
// from the header and the members emitted here.
template class Message<CCVector3, CCVector3Fields>;
template class MessageBuilder<CCVector3::Builder, CCVector3, CCVector3Fields>;

// Lists five optional scalars. With two records in the pack, the first call receives the pair of
// record one and the pair of record two, so a visitor can compare or copy field by field without
// knowing the names.
template <class V, class... S>
void CCArenaStateFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "cup", Label::Optional}, Singular{fields.hasCup, fields.cup_}...);
  // The name given here is the declared spelling with an underscore, while the C++ members use
  // camel case. The two are linked only by this line.
  visit(FieldDef{3, "all_cnt", Label::Optional}, Singular{fields.hasAllCnt, fields.allCnt_}...);
  visit(FieldDef{4, "win_cnt", Label::Optional}, Singular{fields.hasWinCnt, fields.winCnt_}...);
  visit(FieldDef{5, "ulck", Label::Optional}, Singular{fields.hasUlck, fields.ulck_}...);
}
// A constant, since no field is Required and none is a nested message. Making any field Required
// would need the generic form here, and also in CCArenaStatusFields and CCGameResultStatusFields,
// which embed this message and return a constant too.
bool CCArenaStateFields::IsInitialized() const { return true; }

bool CCArenaState::HasId() const { return fields().hasId; }
std::int32_t CCArenaState::Id() const { return fields().id_; }
bool CCArenaState::Builder::HasId() const { return Current().hasId; }
std::int32_t CCArenaState::Builder::Id() const { return Current().id_; }
// Accepts negative and duplicate ids alike, as this layer stores values without judging them. The
// flag goes up even if the new value equals the default 0.
CCArenaState::Builder& CCArenaState::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCArenaState::Builder& CCArenaState::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCArenaState::HasCup() const { return fields().hasCup; }
std::int32_t CCArenaState::Cup() const { return fields().cup_; }
bool CCArenaState::Builder::HasCup() const { return Current().hasCup; }
std::int32_t CCArenaState::Builder::Cup() const { return Current().cup_; }
// Replaces the stored number; it doesn't add to it. To raise a cup value by 3, read Cup() from the
// builder first and pass the sum.
CCArenaState::Builder& CCArenaState::Builder::SetCup(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.cup_ = std::move(value);
  fields.hasCup = true;
  return *this;
}
CCArenaState::Builder& CCArenaState::Builder::ClearCup() {
  auto& fields = PrepareBuilder();
  fields.cup_ = std::int32_t(0);
  fields.hasCup = false;
  return *this;
}
bool CCArenaState::HasAllCnt() const { return fields().hasAllCnt; }
std::int32_t CCArenaState::AllCnt() const { return fields().allCnt_; }
bool CCArenaState::Builder::HasAllCnt() const { return Current().hasAllCnt; }
std::int32_t CCArenaState::Builder::AllCnt() const { return Current().allCnt_; }
// Independent of the win counter: lowering this value below WinCnt() isn't noticed here.
CCArenaState::Builder& CCArenaState::Builder::SetAllCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.allCnt_ = std::move(value);
  fields.hasAllCnt = true;
  return *this;
}
CCArenaState::Builder& CCArenaState::Builder::ClearAllCnt() {
  auto& fields = PrepareBuilder();
  fields.allCnt_ = std::int32_t(0);
  fields.hasAllCnt = false;
  return *this;
}
bool CCArenaState::HasWinCnt() const { return fields().hasWinCnt; }
std::int32_t CCArenaState::WinCnt() const { return fields().winCnt_; }
bool CCArenaState::Builder::HasWinCnt() const { return Current().hasWinCnt; }
std::int32_t CCArenaState::Builder::WinCnt() const { return Current().winCnt_; }
// Sets the win counter alone. When a win is recorded, the caller has to update both this and
// AllCnt, since no setter adjusts its neighbour.
CCArenaState::Builder& CCArenaState::Builder::SetWinCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.winCnt_ = std::move(value);
  fields.hasWinCnt = true;
  return *this;
}
CCArenaState::Builder& CCArenaState::Builder::ClearWinCnt() {
  auto& fields = PrepareBuilder();
  fields.winCnt_ = std::int32_t(0);
  fields.hasWinCnt = false;
  return *this;
}
bool CCArenaState::HasUlck() const { return fields().hasUlck; }
bool CCArenaState::Ulck() const { return fields().ulck_; }
bool CCArenaState::Builder::HasUlck() const { return Current().hasUlck; }
bool CCArenaState::Builder::Ulck() const { return Current().ulck_; }
// SetUlck(false) and ClearUlck() both make Ulck() return false, but only the first leaves
// HasUlck() true. Choose the setter to state a locked value, the clearer to withdraw the
// statement.
CCArenaState::Builder& CCArenaState::Builder::SetUlck(bool value) {
  auto& fields = PrepareBuilder();
  fields.ulck_ = std::move(value);
  fields.hasUlck = true;
  return *this;
}
CCArenaState::Builder& CCArenaState::Builder::ClearUlck() {
  auto& fields = PrepareBuilder();
  fields.ulck_ = bool(false);
  fields.hasUlck = false;
  return *this;
}

template class Message<CCArenaState, CCArenaStateFields>;
template class MessageBuilder<CCArenaState::Builder, CCArenaState, CCArenaStateFields>;

// Shows both accessor kinds side by side. Singular carries a flag and a value, Repeated just the
// vector, because a list has no flag to pass.
template <class V, class... S>
void CCArenaStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "tier", Label::Optional}, Singular{fields.hasTier, fields.tier_}...);
  visit(FieldDef{2, "states", Label::Repeated}, Repeated{fields.states_}...);
}
// The list elements need no inspection, as CCArenaState's own check is a constant true. If that
// changed, this line would have to walk the list through the generic check.
bool CCArenaStatusFields::IsInitialized() const { return true; }

bool CCArenaStatus::HasTier() const { return fields().hasTier; }
std::int32_t CCArenaStatus::Tier() const { return fields().tier_; }
bool CCArenaStatus::Builder::HasTier() const { return Current().hasTier; }
std::int32_t CCArenaStatus::Builder::Tier() const { return Current().tier_; }
// Affects only the tier; the list of states isn't reset along with it. Replacing both takes a
// ClearStates() as well.
CCArenaStatus::Builder& CCArenaStatus::Builder::SetTier(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.tier_ = std::move(value);
  fields.hasTier = true;
  return *this;
}
CCArenaStatus::Builder& CCArenaStatus::Builder::ClearTier() {
  auto& fields = PrepareBuilder();
  fields.tier_ = std::int32_t(0);
  fields.hasTier = false;
  return *this;
}
// Returns a reference into the message, not a copy. It is valid as long as the message keeps its
// record, so copy the vector if it has to outlive the message.
const std::vector<CCArenaState>& CCArenaStatus::StatesList() const {
  return fields().states_;
}
// The int return matches the int index taken by GetStates, which lets callers loop from 0 to
// StatesCount() - 1 without mixing signed and unsigned types.
int CCArenaStatus::StatesCount() const {
  return static_cast<int>(fields().states_.size());
}
// The bounds test comes from at(). With three entries, 0 to 2 are valid and 3 throws
// std::out_of_range. An index of -1 becomes the largest std::size_t value in the cast and so
// throws as well, instead of reading before the start.
const CCArenaState& CCArenaStatus::GetStates(int index) const {
  return fields().states_.at(static_cast<std::size_t>(index));
}
// Hands out the live vector for editing, and for that reason goes through PrepareBuilder() and
// isn't const. Changes made through the reference land in the builder directly. For mere reading,
// StatesCount() and GetStates() avoid the write path.
std::vector<CCArenaState>& CCArenaStatus::Builder::StatesList() {
  return PrepareBuilder().states_;
}
int CCArenaStatus::Builder::StatesCount() const {
  return static_cast<int>(Current().states_.size());
}
// The reference points into the builder's vector. A later AddStates may reallocate that vector and
// leave the reference dangling, so copy the element before adding more.
const CCArenaState& CCArenaStatus::Builder::GetStates(int index) const {
  return Current().states_.at(static_cast<std::size_t>(index));
}
// Replaces an existing entry and never grows the list. On an invalid index at() throws before
// value is moved from, so the stored entries stay as they were; use AddStates to append.
CCArenaStatus::Builder& CCArenaStatus::Builder::SetStates(int index, CCArenaState value) {
  PrepareBuilder().states_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Taking the element by value means AddStates(builder.GetStates(0)) first copies the entry and
// then appends, so a reallocation during push_back can't pull the source away. Duplicates are
// kept.
CCArenaStatus::Builder& CCArenaStatus::Builder::AddStates(CCArenaState value) {
  PrepareBuilder().states_.push_back(std::move(value));
  return *this;
}
// Appends copies, since the span refers to const elements. An empty span changes nothing. The span
// must not refer to this builder's own list, because vector::insert doesn't allow a source range
// inside the same vector.
CCArenaStatus::Builder& CCArenaStatus::Builder::AddRangeStates(std::span<const CCArenaState> values) {
  auto& list = PrepareBuilder().states_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Lets callers write the entries in braces. The array behind the initializer_list lives until the
// call has finished, so wrapping it in a span for the forwarded call is sufficient.
CCArenaStatus::Builder& CCArenaStatus::Builder::AddRangeStates(std::initializer_list<CCArenaState> values) {
  return AddRangeStates(std::span<const CCArenaState>(values.begin(), values.size()));
}
// Removes the entries while the vector keeps its capacity, so refilling the same builder can reuse
// the memory. The tier is untouched.
CCArenaStatus::Builder& CCArenaStatus::Builder::ClearStates() {
  PrepareBuilder().states_.clear();
  return *this;
}
// Builds the element before this builder is changed: if Build() throws, the list still holds the
// previous entry. The call then resolves to the by-value overload, so the index rule from there
// applies.
CCArenaStatus::Builder& CCArenaStatus::Builder::SetStates(int index, CCArenaState::Builder& builderForValue) {
  return SetStates(index, builderForValue.Build());
}
// Needed because a temporary builder can't bind to the plain reference overload. Inside the body
// the parameter has a name and acts as an lvalue, so the same Build() call is made in both.
CCArenaStatus::Builder& CCArenaStatus::Builder::SetStates(int index, CCArenaState::Builder&& builderForValue) {
  return SetStates(index, builderForValue.Build());
}
// Appends the built message, not the builder. Later changes to builderForValue have no way into
// the list through this builder, which has stored a message of its own.
CCArenaStatus::Builder& CCArenaStatus::Builder::AddStates(CCArenaState::Builder& builderForValue) {
  return AddStates(builderForValue.Build());
}
CCArenaStatus::Builder& CCArenaStatus::Builder::AddStates(CCArenaState::Builder&& builderForValue) {
  return AddStates(builderForValue.Build());
}

// The nested CCArenaState elements are handled through the message class, so this instantiation
// doesn't need the element's record.
template class Message<CCArenaStatus, CCArenaStatusFields>;
template class MessageBuilder<CCArenaStatus::Builder, CCArenaStatus, CCArenaStatusFields>;

// Two optional integers under numbers 1 and 2. If a field is dropped one day, leave its number
// unused rather than giving it to a new field, as older data may still contain it.
template <class V, class... S>
void CCLevelItemDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "level_id", Label::Optional}, Singular{fields.hasLevelId, fields.levelId_}...);
  visit(FieldDef{2, "star_cnt", Label::Optional}, Singular{fields.hasStarCnt, fields.starCnt_}...);
}
// No Required label and no nested message, so there is nothing to check. This also settles the
// question for CCUpdateSingleLevelItemRequest, whose list holds these messages.
bool CCLevelItemDataFields::IsInitialized() const { return true; }

bool CCLevelItemData::HasLevelId() const { return fields().hasLevelId; }
std::int32_t CCLevelItemData::LevelId() const { return fields().levelId_; }
bool CCLevelItemData::Builder::HasLevelId() const { return Current().hasLevelId; }
std::int32_t CCLevelItemData::Builder::LevelId() const { return Current().levelId_; }
// Stores the id only. The star count of the same entry keeps its old value, so reusing one builder
// for several levels calls for setting or clearing both fields each time.
CCLevelItemData::Builder& CCLevelItemData::Builder::SetLevelId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.levelId_ = std::move(value);
  fields.hasLevelId = true;
  return *this;
}
CCLevelItemData::Builder& CCLevelItemData::Builder::ClearLevelId() {
  auto& fields = PrepareBuilder();
  fields.levelId_ = std::int32_t(0);
  fields.hasLevelId = false;
  return *this;
}
bool CCLevelItemData::HasStarCnt() const { return fields().hasStarCnt; }
std::int32_t CCLevelItemData::StarCnt() const { return fields().starCnt_; }
bool CCLevelItemData::Builder::HasStarCnt() const { return Current().hasStarCnt; }
std::int32_t CCLevelItemData::Builder::StarCnt() const { return Current().starCnt_; }
// No upper or lower limit is applied; a star count of -1 or 100 is stored and flagged as present
// like any other.
CCLevelItemData::Builder& CCLevelItemData::Builder::SetStarCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.starCnt_ = std::move(value);
  fields.hasStarCnt = true;
  return *this;
}
// Withdraws the count without removing the entry from any list it already belongs to, since a list
// stores the built message rather than this builder.
CCLevelItemData::Builder& CCLevelItemData::Builder::ClearStarCnt() {
  auto& fields = PrepareBuilder();
  fields.starCnt_ = std::int32_t(0);
  fields.hasStarCnt = false;
  return *this;
}

template class Message<CCLevelItemData, CCLevelItemDataFields>;
template class MessageBuilder<CCLevelItemData::Builder, CCLevelItemData, CCLevelItemDataFields>;

// The list has field number 2 and passes through Repeated. An empty list still leads to a visit
// call, so it is up to the visitor to skip it.
template <class V, class... S>
void CCUpdateSingleLevelItemRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item_datas", Label::Repeated}, Repeated{fields.itemDatas_}...);
}
// True whatever the batch contains, since CCLevelItemData has no Required field. An entry without
// a level id passes this check and has to be caught by whoever processes the batch.
bool CCUpdateSingleLevelItemRequestFields::IsInitialized() const { return true; }

bool CCUpdateSingleLevelItemRequest::HasId() const { return fields().hasId; }
const std::string& CCUpdateSingleLevelItemRequest::Id() const { return fields().id_; }
bool CCUpdateSingleLevelItemRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCUpdateSingleLevelItemRequest::Builder::Id() const { return Current().id_; }
// The string arrives by value: a caller passing a temporary pays for a move, one passing a named
// string for one copy. The move into the record then avoids a second copy.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Assigns a fresh string and lowers the flag. Reading Id() afterwards gives an empty string, the
// same text that SetId("") would give but with HasId() false.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
// Gives the batch in insertion order. The reference is const, so a finished message can't be
// edited through it.
const std::vector<CCLevelItemData>& CCUpdateSingleLevelItemRequest::ItemDatasList() const {
  return fields().itemDatas_;
}
int CCUpdateSingleLevelItemRequest::ItemDatasCount() const {
  return static_cast<int>(fields().itemDatas_.size());
}
// Checks the index through at(), so asking an empty batch for entry 0 throws rather than returning
// a default entry.
const CCLevelItemData& CCUpdateSingleLevelItemRequest::GetItemDatas(int index) const {
  return fields().itemDatas_.at(static_cast<std::size_t>(index));
}
// Useful for operations that have no accessor of their own, such as erasing or sorting entries, as
// the caller gets the vector itself.
std::vector<CCLevelItemData>& CCUpdateSingleLevelItemRequest::Builder::ItemDatasList() {
  return PrepareBuilder().itemDatas_;
}
int CCUpdateSingleLevelItemRequest::Builder::ItemDatasCount() const {
  return static_cast<int>(Current().itemDatas_.size());
}
const CCLevelItemData& CCUpdateSingleLevelItemRequest::Builder::GetItemDatas(int index) const {
  return Current().itemDatas_.at(static_cast<std::size_t>(index));
}
// Overwrites one entry as a whole. To alter just the star count of entry i, start from a builder
// for that entry and store the result here, as individual fields can't be reached from this level.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::SetItemDatas(int index, CCLevelItemData value) {
  PrepareBuilder().itemDatas_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Doesn't look for an entry with the same level id. Adding level 5 twice yields two entries, and
// ItemDatasCount() rises by two.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::AddItemDatas(CCLevelItemData value) {
  PrepareBuilder().itemDatas_.push_back(std::move(value));
  return *this;
}
// Inserts at the end, so earlier entries keep their indexes. With two entries present and three in
// the span, the new ones take positions 2, 3 and 4.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::AddRangeItemDatas(std::span<const CCLevelItemData> values) {
  auto& list = PrepareBuilder().itemDatas_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::AddRangeItemDatas(std::initializer_list<CCLevelItemData> values) {
  return AddRangeItemDatas(std::span<const CCLevelItemData>(values.begin(), values.size()));
}
// Empties the batch but keeps the id, which suits a builder that sends several batches for the
// same id.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::ClearItemDatas() {
  PrepareBuilder().itemDatas_.clear();
  return *this;
}
// Evaluates Build() before the inner call, so an element that can't be built leaves the batch
// unchanged. The position still has to exist already.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::SetItemDatas(int index, CCLevelItemData::Builder& builderForValue) {
  return SetItemDatas(index, builderForValue.Build());
}
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::SetItemDatas(int index, CCLevelItemData::Builder&& builderForValue) {
  return SetItemDatas(index, builderForValue.Build());
}
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::AddItemDatas(CCLevelItemData::Builder& builderForValue) {
  return AddItemDatas(builderForValue.Build());
}
// Supports inline use, where a builder is created, filled and passed in one expression. The
// setters return a plain Builder&, so a chained call ends in the other overload, while a bare
// temporary ends up here.
CCUpdateSingleLevelItemRequest::Builder& CCUpdateSingleLevelItemRequest::Builder::AddItemDatas(CCLevelItemData::Builder&& builderForValue) {
  return AddItemDatas(builderForValue.Build());
}

template class Message<CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields>;
template class MessageBuilder<CCUpdateSingleLevelItemRequest::Builder, CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields>;

// A single optional field. Even for one field the description goes through the visitor, so generic
// code treats this reply like any other message.
template <class V, class... S>
void CCUpdateSingleLevelItemResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
}
// Constant, as the one field is optional. An answer without a result is complete at this level, so
// callers have to test HasResult() themselves.
bool CCUpdateSingleLevelItemResponseFields::IsInitialized() const { return true; }

bool CCUpdateSingleLevelItemResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCUpdateSingleLevelItemResponse::Result() const { return fields().result_; }
bool CCUpdateSingleLevelItemResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCUpdateSingleLevelItemResponse::Builder::Result() const { return Current().result_; }
// Any int32 is accepted, and no meaning is attached to particular numbers here. Storing 0 raises
// the flag, which is how an explicit 0 differs from an untouched reply.
CCUpdateSingleLevelItemResponse::Builder& CCUpdateSingleLevelItemResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCUpdateSingleLevelItemResponse::Builder& CCUpdateSingleLevelItemResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}

template class Message<CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields>;
template class MessageBuilder<CCUpdateSingleLevelItemResponse::Builder, CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields>;

// Uses number 1 for the id, as the other id-first requests do. CCShootResultResponse is an
// exception: there the result comes first and the id has number 2.
template <class V, class... S>
void CCReadyToPlayRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// An absent id doesn't make the message incomplete. A handler that can't work without one has to
// test HasId() and probably also for an empty string.
bool CCReadyToPlayRequestFields::IsInitialized() const { return true; }

bool CCReadyToPlayRequest::HasId() const { return fields().hasId; }
const std::string& CCReadyToPlayRequest::Id() const { return fields().id_; }
bool CCReadyToPlayRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCReadyToPlayRequest::Builder::Id() const { return Current().id_; }
// Moves the text into the record and marks it present. No format or length is enforced, so an
// empty string is recorded as a given id.
CCReadyToPlayRequest::Builder& CCReadyToPlayRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Lets one builder be reused for another message without carrying over the previous id.
CCReadyToPlayRequest::Builder& CCReadyToPlayRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCReadyToPlayRequest, CCReadyToPlayRequestFields>;
template class MessageBuilder<CCReadyToPlayRequest::Builder, CCReadyToPlayRequest, CCReadyToPlayRequestFields>;

// Both fields are strings, so swapping the numbers by mistake would not cause a type error: the
// text of one would simply show up in the other.
template <class V, class... S>
void CCLeaveRoomRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "match_id", Label::Optional}, Singular{fields.hasMatchId, fields.matchId_}...);
}
// Neither string is Required, so a request with just one of them, or none, counts as complete.
bool CCLeaveRoomRequestFields::IsInitialized() const { return true; }

bool CCLeaveRoomRequest::HasId() const { return fields().hasId; }
const std::string& CCLeaveRoomRequest::Id() const { return fields().id_; }
bool CCLeaveRoomRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCLeaveRoomRequest::Builder::Id() const { return Current().id_; }
// Sets the id, not the match id. Both setters take a std::string, so the compiler can't warn when
// they are confused.
CCLeaveRoomRequest::Builder& CCLeaveRoomRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCLeaveRoomRequest::Builder& CCLeaveRoomRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCLeaveRoomRequest::HasMatchId() const { return fields().hasMatchId; }
const std::string& CCLeaveRoomRequest::MatchId() const { return fields().matchId_; }
bool CCLeaveRoomRequest::Builder::HasMatchId() const { return Current().hasMatchId; }
const std::string& CCLeaveRoomRequest::Builder::MatchId() const { return Current().matchId_; }
// Works on its own pair and leaves Id() alone, so a request can name the match without the id or
// the other way round.
CCLeaveRoomRequest::Builder& CCLeaveRoomRequest::Builder::SetMatchId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.matchId_ = std::move(value);
  fields.hasMatchId = true;
  return *this;
}
// After this HasMatchId() is false and MatchId() returns an empty string, the same state as in a
// new builder.
CCLeaveRoomRequest::Builder& CCLeaveRoomRequest::Builder::ClearMatchId() {
  auto& fields = PrepareBuilder();
  fields.matchId_ = std::string();
  fields.hasMatchId = false;
  return *this;
}

template class Message<CCLeaveRoomRequest, CCLeaveRoomRequestFields>;
template class MessageBuilder<CCLeaveRoomRequest::Builder, CCLeaveRoomRequest, CCLeaveRoomRequestFields>;

// Same definition as in the other result-only replies, with number 1, the name "result" and an
// optional int32.
template <class V, class... S>
void CCLeaveRoomResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
}
// Nothing to verify, so the answer doesn't depend on the record's content at all.
bool CCLeaveRoomResponseFields::IsInitialized() const { return true; }

bool CCLeaveRoomResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCLeaveRoomResponse::Result() const { return fields().result_; }
bool CCLeaveRoomResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCLeaveRoomResponse::Builder::Result() const { return Current().result_; }
// Overwrites an earlier result without notice. When several steps may fail, the last call decides
// what the reply says.
CCLeaveRoomResponse::Builder& CCLeaveRoomResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCLeaveRoomResponse::Builder& CCLeaveRoomResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}

template class Message<CCLeaveRoomResponse, CCLeaveRoomResponseFields>;
template class MessageBuilder<CCLeaveRoomResponse::Builder, CCLeaveRoomResponse, CCLeaveRoomResponseFields>;

// The labels differ within one message: id and state are Required, the time isn't. The visitor
// receives that label in the FieldDef, so the rule lives here and not in the setters.
template <class V, class... S>
void CCRematchRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "state", Label::Required}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{3, "msg_valid_time", Label::Optional}, Singular{fields.hasMsgValidTime, fields.msgValidTime_}...);
}
// Needs the generic check because of the two Required scalars. SetState(0) satisfies the label for
// state, as presence counts and not the value; leaving it out doesn't.
bool CCRematchRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRematchRequest::HasId() const { return fields().hasId; }
const std::string& CCRematchRequest::Id() const { return fields().id_; }
bool CCRematchRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCRematchRequest::Builder::Id() const { return Current().id_; }
// Stores the first of the two Required values. An empty string raises the flag too, so passing the
// completeness check doesn't prove that the id has any text.
CCRematchRequest::Builder& CCRematchRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCRematchRequest::Builder& CCRematchRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCRematchRequest::HasState() const { return fields().hasState; }
std::int32_t CCRematchRequest::State() const { return fields().state_; }
bool CCRematchRequest::Builder::HasState() const { return Current().hasState; }
std::int32_t CCRematchRequest::Builder::State() const { return Current().state_; }
// State 0 has to be set explicitly. Relying on the default would give the right value from State()
// but leave HasState() false, and the message incomplete.
CCRematchRequest::Builder& CCRematchRequest::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
// Makes the message incomplete until SetState is called again, unlike clearing the optional time
// below.
CCRematchRequest::Builder& CCRematchRequest::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
bool CCRematchRequest::HasMsgValidTime() const { return fields().hasMsgValidTime; }
std::int64_t CCRematchRequest::MsgValidTime() const { return fields().msgValidTime_; }
bool CCRematchRequest::Builder::HasMsgValidTime() const { return Current().hasMsgValidTime; }
std::int64_t CCRematchRequest::Builder::MsgValidTime() const { return Current().msgValidTime_; }
// Takes the full 64-bit value. The unit and starting point aren't visible in the type, so sender
// and receiver have to agree on them.
CCRematchRequest::Builder& CCRematchRequest::Builder::SetMsgValidTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.msgValidTime_ = std::move(value);
  fields.hasMsgValidTime = true;
  return *this;
}
// Resets with an int64 zero to match the member type. The message stays complete, since this field
// is optional.
CCRematchRequest::Builder& CCRematchRequest::Builder::ClearMsgValidTime() {
  auto& fields = PrepareBuilder();
  fields.msgValidTime_ = std::int64_t(0);
  fields.hasMsgValidTime = false;
  return *this;
}

template class Message<CCRematchRequest, CCRematchRequestFields>;
template class MessageBuilder<CCRematchRequest::Builder, CCRematchRequest, CCRematchRequestFields>;

// Two scalars come first and the two nested messages follow as 3 and 4. CCMatchResponse carries
// the same nested types under 4 and 5, so the numbers can't be reused from there.
template <class V, class... S>
void CCRematchResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{3, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
  visit(FieldDef{4, "pvp_start_data", Label::Optional}, Singular{fields.hasPvpStartData, fields.pvpStartData_}...);
}
// No field here is Required, yet the check is a real one: the room status can contain CCVector2
// messages whose components are. A wind direction with only x set makes this whole reply
// incomplete.
bool CCRematchResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRematchResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCRematchResponse::Result() const { return fields().result_; }
bool CCRematchResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCRematchResponse::Builder::Result() const { return Current().result_; }
// The result and the nested messages are set separately, so a failing result doesn't remove a room
// status stored earlier in the same builder.
CCRematchResponse::Builder& CCRematchResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCRematchResponse::Builder& CCRematchResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCRematchResponse::HasState() const { return fields().hasState; }
std::int32_t CCRematchResponse::State() const { return fields().state_; }
bool CCRematchResponse::Builder::HasState() const { return Current().hasState; }
std::int32_t CCRematchResponse::Builder::State() const { return Current().state_; }
// Same name and type as in the rematch request, but optional here. Leaving it out is acceptable in
// the reply and not in the request.
CCRematchResponse::Builder& CCRematchResponse::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCRematchResponse::Builder& CCRematchResponse::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
// Ask this before using RoomStatus(). The getter always has an object to refer to, so a missing
// status looks like one whose values are all defaults.
bool CCRematchResponse::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCRematchResponse::RoomStatus() const { return fields().roomStatus_; }
bool CCRematchResponse::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCRematchResponse::Builder::RoomStatus() const { return Current().roomStatus_; }
// Stores a complete message in place of the old one, with nothing carried over. By-value passing
// also means the builder's own RoomStatus() can be passed back in, since it is copied before the
// record is touched.
CCRematchResponse::Builder& CCRematchResponse::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
// Replaces the nested message with a default one, which releases the strings and lists the old one
// may have been the last to hold, and lowers the flag.
CCRematchResponse::Builder& CCRematchResponse::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
// Shortcut that builds first and stores second. Any exception from Build() leaves the room status
// of this reply as it was.
CCRematchResponse::Builder& CCRematchResponse::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCRematchResponse::Builder& CCRematchResponse::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// In contrast to SetRoomStatus, the body writes neither the flag nor the value itself but leaves
// both to MergeMessage, which gets them together. The source is a const reference and is not
// consumed.
CCRematchResponse::Builder& CCRematchResponse::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}
bool CCRematchResponse::HasPvpStartData() const { return fields().hasPvpStartData; }
const CCPVPStartData& CCRematchResponse::PvpStartData() const { return fields().pvpStartData_; }
bool CCRematchResponse::Builder::HasPvpStartData() const { return Current().hasPvpStartData; }
const CCPVPStartData& CCRematchResponse::Builder::PvpStartData() const { return Current().pvpStartData_; }
// Independent of the room status: both nested messages, either one or none may be present.
CCRematchResponse::Builder& CCRematchResponse::Builder::SetPvpStartData(CCPVPStartData value) {
  auto& fields = PrepareBuilder();
  fields.pvpStartData_ = std::move(value);
  fields.hasPvpStartData = true;
  return *this;
}
// The default CCPVPStartData has all its flags down, so nothing of the earlier start data is left
// behind for a reader that skips the presence test.
CCRematchResponse::Builder& CCRematchResponse::Builder::ClearPvpStartData() {
  auto& fields = PrepareBuilder();
  fields.pvpStartData_ = CCPVPStartData();
  fields.hasPvpStartData = false;
  return *this;
}
CCRematchResponse::Builder& CCRematchResponse::Builder::SetPvpStartData(CCPVPStartData::Builder& builderForValue) {
  return SetPvpStartData(builderForValue.Build());
}
CCRematchResponse::Builder& CCRematchResponse::Builder::SetPvpStartData(CCPVPStartData::Builder&& builderForValue) {
  return SetPvpStartData(builderForValue.Build());
}
// Use this to add to start data already stored, and the setter to replace it. With the setter, a
// value given only in the old message would be lost.
CCRematchResponse::Builder& CCRematchResponse::Builder::MergePvpStartData(const CCPVPStartData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasPvpStartData, fields.pvpStartData_, value);
  return *this;
}

template class Message<CCRematchResponse, CCRematchResponseFields>;
template class MessageBuilder<CCRematchResponse::Builder, CCRematchResponse, CCRematchResponseFields>;

// One optional string under number 1. The visitor gets the same arguments as for the other id-only
// requests, apart from the record type.
template <class V, class... S>
void CCRecoverRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Complete with or without an id, so the receiver decides what a recover request without one
// means.
bool CCRecoverRequestFields::IsInitialized() const { return true; }

bool CCRecoverRequest::HasId() const { return fields().hasId; }
const std::string& CCRecoverRequest::Id() const { return fields().id_; }
bool CCRecoverRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCRecoverRequest::Builder::Id() const { return Current().id_; }
// Raises the flag for any text, including an empty one, and replaces an earlier id.
CCRecoverRequest::Builder& CCRecoverRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCRecoverRequest::Builder& CCRecoverRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCRecoverRequest, CCRecoverRequestFields>;
template class MessageBuilder<CCRecoverRequest::Builder, CCRecoverRequest, CCRecoverRequestFields>;

// Mind the order when comparing with CCMatchResponse: here room_status is 2, room_type 3 and
// arena_id 4, while there room_type is 2, arena_id 3 and room_status 4. Only result and
// pvp_start_data have the same numbers in both.
template <class V, class... S>
void CCRecoverResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
  visit(FieldDef{3, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{4, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
  visit(FieldDef{5, "pvp_start_data", Label::Optional}, Singular{fields.hasPvpStartData, fields.pvpStartData_}...);
}
// Required parts are found only below the room status, several levels down. The start data
// contributes none, as its own check is a constant true.
bool CCRecoverResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRecoverResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCRecoverResponse::Result() const { return fields().result_; }
bool CCRecoverResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCRecoverResponse::Builder::Result() const { return Current().result_; }
// Doesn't influence the other four fields. A reader can't conclude from a result value that the
// room status was filled, only from HasRoomStatus().
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCRecoverResponse::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCRecoverResponse::RoomStatus() const { return fields().roomStatus_; }
bool CCRecoverResponse::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCRecoverResponse::Builder::RoomStatus() const { return Current().roomStatus_; }
// Moves the passed message into place, so the caller that hands over a temporary avoids copying
// the nested user data.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
// Leaves room type and arena id in the reply. These are separate fields and not taken from the
// room status, so clear them as well if they no longer apply.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// Combines new values with a status already stored. How each nested field is treated is decided by
// MergeMessage and not in this method.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}
bool CCRecoverResponse::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCRecoverResponse::RoomType() const { return fields().roomType_; }
bool CCRecoverResponse::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCRecoverResponse::Builder::RoomType() const { return Current().roomType_; }
// A bare int32 without a check against known types, so a value from a newer peer is kept as it is.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCRecoverResponse::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCRecoverResponse::ArenaId() const { return fields().arenaId_; }
bool CCRecoverResponse::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCRecoverResponse::Builder::ArenaId() const { return Current().arenaId_; }
// Kept apart from the room type: setting an arena id doesn't imply any room type, and no
// consistency between the two is tested.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}
bool CCRecoverResponse::HasPvpStartData() const { return fields().hasPvpStartData; }
const CCPVPStartData& CCRecoverResponse::PvpStartData() const { return fields().pvpStartData_; }
bool CCRecoverResponse::Builder::HasPvpStartData() const { return Current().hasPvpStartData; }
const CCPVPStartData& CCRecoverResponse::Builder::PvpStartData() const { return Current().pvpStartData_; }
// Same type as in the rematch and match replies, so a CCPVPStartData taken from one of them can be
// passed on unchanged.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetPvpStartData(CCPVPStartData value) {
  auto& fields = PrepareBuilder();
  fields.pvpStartData_ = std::move(value);
  fields.hasPvpStartData = true;
  return *this;
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::ClearPvpStartData() {
  auto& fields = PrepareBuilder();
  fields.pvpStartData_ = CCPVPStartData();
  fields.hasPvpStartData = false;
  return *this;
}
// A named builder stays usable as a C++ object after the call. Whether its content is still there
// depends on Build(), so don't count on it for a second message without checking.
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetPvpStartData(CCPVPStartData::Builder& builderForValue) {
  return SetPvpStartData(builderForValue.Build());
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::SetPvpStartData(CCPVPStartData::Builder&& builderForValue) {
  return SetPvpStartData(builderForValue.Build());
}
CCRecoverResponse::Builder& CCRecoverResponse::Builder::MergePvpStartData(const CCPVPStartData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasPvpStartData, fields.pvpStartData_, value);
  return *this;
}

template class Message<CCRecoverResponse, CCRecoverResponseFields>;
template class MessageBuilder<CCRecoverResponse::Builder, CCRecoverResponse, CCRecoverResponseFields>;

// Identical to the visitor of CCGameResultShowRequest except for the record type, so a change
// meant for both has to be made in both.
template <class V, class... S>
void CCGameResultRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// The id is optional, so the check has no condition to test.
bool CCGameResultRequestFields::IsInitialized() const { return true; }

bool CCGameResultRequest::HasId() const { return fields().hasId; }
const std::string& CCGameResultRequest::Id() const { return fields().id_; }
bool CCGameResultRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGameResultRequest::Builder::Id() const { return Current().id_; }
// The only setter with content in this message; a builder on which it was never called produces a
// request without an id.
CCGameResultRequest::Builder& CCGameResultRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGameResultRequest::Builder& CCGameResultRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGameResultRequest, CCGameResultRequestFields>;
template class MessageBuilder<CCGameResultRequest::Builder, CCGameResultRequest, CCGameResultRequestFields>;

// The nested status has number 2 here and 6 in CCGameStatus, although both hold a
// CCGameResultStatus.
template <class V, class... S>
void CCGameResultResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "game_result_status", Label::Optional}, Singular{fields.hasGameResultStatus, fields.gameResultStatus_}...);
}
// Stays a constant despite the nested message, because CCGameResultStatus reports complete in all
// cases. This is the point that separates it from replies that embed a CCRoomStatus.
bool CCGameResultResponseFields::IsInitialized() const { return true; }

bool CCGameResultResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGameResultResponse::Result() const { return fields().result_; }
bool CCGameResultResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGameResultResponse::Builder::Result() const { return Current().result_; }
CCGameResultResponse::Builder& CCGameResultResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGameResultResponse::Builder& CCGameResultResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGameResultResponse::HasGameResultStatus() const { return fields().hasGameResultStatus; }
const CCGameResultStatus& CCGameResultResponse::GameResultStatus() const { return fields().gameResultStatus_; }
bool CCGameResultResponse::Builder::HasGameResultStatus() const { return Current().hasGameResultStatus; }
const CCGameResultStatus& CCGameResultResponse::Builder::GameResultStatus() const { return Current().gameResultStatus_; }
// The message can be large, with a reward list and user data. Passing it with std::move or as a
// temporary avoids duplicating that content.
CCGameResultResponse::Builder& CCGameResultResponse::Builder::SetGameResultStatus(CCGameResultStatus value) {
  auto& fields = PrepareBuilder();
  fields.gameResultStatus_ = std::move(value);
  fields.hasGameResultStatus = true;
  return *this;
}
// Drops the nested rewards, user data and arena status in one assignment, since they all belong to
// the replaced message.
CCGameResultResponse::Builder& CCGameResultResponse::Builder::ClearGameResultStatus() {
  auto& fields = PrepareBuilder();
  fields.gameResultStatus_ = CCGameResultStatus();
  fields.hasGameResultStatus = false;
  return *this;
}
CCGameResultResponse::Builder& CCGameResultResponse::Builder::SetGameResultStatus(CCGameResultStatus::Builder& builderForValue) {
  return SetGameResultStatus(builderForValue.Build());
}
CCGameResultResponse::Builder& CCGameResultResponse::Builder::SetGameResultStatus(CCGameResultStatus::Builder&& builderForValue) {
  return SetGameResultStatus(builderForValue.Build());
}
// Adds to a status that may already be present. With the setter, reward items stored earlier would
// go away together with the old message.
CCGameResultResponse::Builder& CCGameResultResponse::Builder::MergeGameResultStatus(const CCGameResultStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasGameResultStatus, fields.gameResultStatus_, value);
  return *this;
}

template class Message<CCGameResultResponse, CCGameResultResponseFields>;
template class MessageBuilder<CCGameResultResponse::Builder, CCGameResultResponse, CCGameResultResponseFields>;

// Takes part in the same scheme as each other record: a one-line list of fields that generic code
// can walk.
template <class V, class... S>
void CCGameResultShowRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Returns a constant because its id is optional; compare CCMatchTerminate, where the same field is
// Required and the check is real.
bool CCGameResultShowRequestFields::IsInitialized() const { return true; }

bool CCGameResultShowRequest::HasId() const { return fields().hasId; }
const std::string& CCGameResultShowRequest::Id() const { return fields().id_; }
bool CCGameResultShowRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGameResultShowRequest::Builder::Id() const { return Current().id_; }
// Takes the same string as CCGameResultRequest's setter does, so one id can be passed to both in
// turn.
CCGameResultShowRequest::Builder& CCGameResultShowRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Brings the builder back to the state of a new one, as the id is its only field.
CCGameResultShowRequest::Builder& CCGameResultShowRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGameResultShowRequest, CCGameResultShowRequestFields>;
template class MessageBuilder<CCGameResultShowRequest::Builder, CCGameResultShowRequest, CCGameResultShowRequestFields>;

// Twelve optional fields, numbered without gaps. New fields belong at the end with 13 or higher,
// as the existing numbers are already in use by peers, and the embedded messages in seven other
// records all rely on this list.
template <class V, class... S>
void CCRoomStatusFields::Visit(V&& visit, S&... fields) {
  // Two fields of the same type next to each other. Only the number keeps them apart for a
  // visitor, so p1 and p2 must not trade places here.
  visit(FieldDef{1, "p1_data", Label::Optional}, Singular{fields.hasP1Data, fields.p1Data_}...);
  visit(FieldDef{2, "p2_data", Label::Optional}, Singular{fields.hasP2Data, fields.p2Data_}...);
  visit(FieldDef{3, "turn", Label::Optional}, Singular{fields.hasTurn, fields.turn_}...);
  visit(FieldDef{4, "round_end_timestamp", Label::Optional}, Singular{fields.hasRoundEndTimestamp, fields.roundEndTimestamp_}...);
  visit(FieldDef{5, "running_state", Label::Optional}, Singular{fields.hasRunningState, fields.runningState_}...);
  visit(FieldDef{6, "last_winner", Label::Optional}, Singular{fields.hasLastWinner, fields.lastWinner_}...);
  visit(FieldDef{7, "extra_game_cnt", Label::Optional}, Singular{fields.hasExtraGameCnt, fields.extraGameCnt_}...);
  visit(FieldDef{8, "wind", Label::Optional}, Singular{fields.hasWind, fields.wind_}...);
  // Source of the Required components at this level: a CCVector2 is allowed to be absent, but when
  // it is there it needs both x and y.
  visit(FieldDef{9, "wind_dir", Label::Optional}, Singular{fields.hasWindDir, fields.windDir_}...);
  visit(FieldDef{10, "battle_angle", Label::Optional}, Singular{fields.hasBattleAngle, fields.battleAngle_}...);
  visit(FieldDef{11, "round_total_time", Label::Optional}, Singular{fields.hasRoundTotalTime, fields.roundTotalTime_}...);
  visit(FieldDef{12, "match_id", Label::Optional}, Singular{fields.hasMatchId, fields.matchId_}...);
}
// Real check on behalf of the nested messages. A default CCRoomStatus has no nested message
// present and nothing Required of its own, so the question arises only once a wind direction or
// user data is set.
bool CCRoomStatusFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRoomStatus::HasP1Data() const { return fields().hasP1Data; }
const CCRoomUserData& CCRoomStatus::P1Data() const { return fields().p1Data_; }
bool CCRoomStatus::Builder::HasP1Data() const { return Current().hasP1Data; }
const CCRoomUserData& CCRoomStatus::Builder::P1Data() const { return Current().p1Data_; }
// Sets the first entry in full. To change one value inside it, such as the round count, make a
// modified CCRoomUserData and store that, since a getter gives only const access.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetP1Data(CCRoomUserData value) {
  auto& fields = PrepareBuilder();
  fields.p1Data_ = std::move(value);
  fields.hasP1Data = true;
  return *this;
}
// Clears the first entry only. The turn and last winner may still refer to it by number, and this
// method doesn't adjust them.
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearP1Data() {
  auto& fields = PrepareBuilder();
  fields.p1Data_ = CCRoomUserData();
  fields.hasP1Data = false;
  return *this;
}
// The built message is stored, so continuing to edit the passed builder doesn't reach this room
// status through the field.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetP1Data(CCRoomUserData::Builder& builderForValue) {
  return SetP1Data(builderForValue.Build());
}
CCRoomStatus::Builder& CCRoomStatus::Builder::SetP1Data(CCRoomUserData::Builder&& builderForValue) {
  return SetP1Data(builderForValue.Build());
}
// Merges into the first entry. When lists such as the scores are involved, merging can differ from
// replacing, so prefer SetP1Data if the new data is meant to be the full state.
CCRoomStatus::Builder& CCRoomStatus::Builder::MergeP1Data(const CCRoomUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasP1Data, fields.p1Data_, value);
  return *this;
}
bool CCRoomStatus::HasP2Data() const { return fields().hasP2Data; }
const CCRoomUserData& CCRoomStatus::P2Data() const { return fields().p2Data_; }
bool CCRoomStatus::Builder::HasP2Data() const { return Current().hasP2Data; }
const CCRoomUserData& CCRoomStatus::Builder::P2Data() const { return Current().p2Data_; }
// Mirror of SetP1Data for the second entry. Nothing prevents storing the same data in both.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetP2Data(CCRoomUserData value) {
  auto& fields = PrepareBuilder();
  fields.p2Data_ = std::move(value);
  fields.hasP2Data = true;
  return *this;
}
// A reader that ignores HasP2Data() would now see a default user entry with empty scores rather
// than notice that the entry is gone.
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearP2Data() {
  auto& fields = PrepareBuilder();
  fields.p2Data_ = CCRoomUserData();
  fields.hasP2Data = false;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::SetP2Data(CCRoomUserData::Builder& builderForValue) {
  return SetP2Data(builderForValue.Build());
}
CCRoomStatus::Builder& CCRoomStatus::Builder::SetP2Data(CCRoomUserData::Builder&& builderForValue) {
  return SetP2Data(builderForValue.Build());
}
// Passes hasP2Data and p2Data_ as a matching pair. Mixing the flag of one entry with the value of
// the other would compile, as the types are the same, so watch for this when copying the code.
CCRoomStatus::Builder& CCRoomStatus::Builder::MergeP2Data(const CCRoomUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasP2Data, fields.p2Data_, value);
  return *this;
}
bool CCRoomStatus::HasTurn() const { return fields().hasTurn; }
std::int32_t CCRoomStatus::Turn() const { return fields().turn_; }
bool CCRoomStatus::Builder::HasTurn() const { return Current().hasTurn; }
std::int32_t CCRoomStatus::Builder::Turn() const { return Current().turn_; }
// A plain int32 with no link to the two user entries; the number's meaning and validity are left
// to the caller.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetTurn(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.turn_ = std::move(value);
  fields.hasTurn = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearTurn() {
  auto& fields = PrepareBuilder();
  fields.turn_ = std::int32_t(0);
  fields.hasTurn = false;
  return *this;
}
bool CCRoomStatus::HasRoundEndTimestamp() const { return fields().hasRoundEndTimestamp; }
std::int64_t CCRoomStatus::RoundEndTimestamp() const { return fields().roundEndTimestamp_; }
bool CCRoomStatus::Builder::HasRoundEndTimestamp() const { return Current().hasRoundEndTimestamp; }
std::int64_t CCRoomStatus::Builder::RoundEndTimestamp() const { return Current().roundEndTimestamp_; }
// Takes 64 bits. A value such as 3000000000 is stored exactly here, while it would exceed the
// int32 range used by the round total time.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetRoundEndTimestamp(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.roundEndTimestamp_ = std::move(value);
  fields.hasRoundEndTimestamp = true;
  return *this;
}
// The typed zero matches the member initialiser in the record, so a cleared field and a never-set
// one can't be told apart.
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearRoundEndTimestamp() {
  auto& fields = PrepareBuilder();
  fields.roundEndTimestamp_ = std::int64_t(0);
  fields.hasRoundEndTimestamp = false;
  return *this;
}
bool CCRoomStatus::HasRunningState() const { return fields().hasRunningState; }
std::int32_t CCRoomStatus::RunningState() const { return fields().runningState_; }
bool CCRoomStatus::Builder::HasRunningState() const { return Current().hasRunningState; }
std::int32_t CCRoomStatus::Builder::RunningState() const { return Current().runningState_; }
// Any number is stored, also one unknown to the reader. Handle a default branch wherever
// RunningState() is switched on.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetRunningState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.runningState_ = std::move(value);
  fields.hasRunningState = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearRunningState() {
  auto& fields = PrepareBuilder();
  fields.runningState_ = std::int32_t(0);
  fields.hasRunningState = false;
  return *this;
}
bool CCRoomStatus::HasLastWinner() const { return fields().hasLastWinner; }
std::int32_t CCRoomStatus::LastWinner() const { return fields().lastWinner_; }
bool CCRoomStatus::Builder::HasLastWinner() const { return Current().hasLastWinner; }
std::int32_t CCRoomStatus::Builder::LastWinner() const { return Current().lastWinner_; }
// 0 might be a legitimate entry or simply the default, which is why a status without a winner is
// better expressed by leaving the field unset and testing HasLastWinner().
CCRoomStatus::Builder& CCRoomStatus::Builder::SetLastWinner(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lastWinner_ = std::move(value);
  fields.hasLastWinner = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearLastWinner() {
  auto& fields = PrepareBuilder();
  fields.lastWinner_ = std::int32_t(0);
  fields.hasLastWinner = false;
  return *this;
}
bool CCRoomStatus::HasExtraGameCnt() const { return fields().hasExtraGameCnt; }
std::int32_t CCRoomStatus::ExtraGameCnt() const { return fields().extraGameCnt_; }
bool CCRoomStatus::Builder::HasExtraGameCnt() const { return Current().hasExtraGameCnt; }
std::int32_t CCRoomStatus::Builder::ExtraGameCnt() const { return Current().extraGameCnt_; }
// Stores the count as given; incrementing is up to the caller, who has to read ExtraGameCnt() and
// pass the new total.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetExtraGameCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.extraGameCnt_ = std::move(value);
  fields.hasExtraGameCnt = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearExtraGameCnt() {
  auto& fields = PrepareBuilder();
  fields.extraGameCnt_ = std::int32_t(0);
  fields.hasExtraGameCnt = false;
  return *this;
}
bool CCRoomStatus::HasWind() const { return fields().hasWind; }
float CCRoomStatus::Wind() const { return fields().wind_; }
bool CCRoomStatus::Builder::HasWind() const { return Current().hasWind; }
float CCRoomStatus::Builder::Wind() const { return Current().wind_; }
// Sets the strength alone. The direction is a separate nested message, so updating the wind
// usually takes this call and SetWindDir.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetWind(float value) {
  auto& fields = PrepareBuilder();
  fields.wind_ = std::move(value);
  fields.hasWind = true;
  return *this;
}
// Leaves WindDir() in place, so the status can end up with a direction but no wind value. Clear
// both if the wind is to disappear.
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearWind() {
  auto& fields = PrepareBuilder();
  fields.wind_ = float(0);
  fields.hasWind = false;
  return *this;
}
bool CCRoomStatus::HasWindDir() const { return fields().hasWindDir; }
const CCVector2& CCRoomStatus::WindDir() const { return fields().windDir_; }
bool CCRoomStatus::Builder::HasWindDir() const { return Current().hasWindDir; }
const CCVector2& CCRoomStatus::Builder::WindDir() const { return Current().windDir_; }
// The vector should have both components set. The flag here goes up for any CCVector2, even a
// default one, and then it is the inner components that are lacking.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetWindDir(CCVector2 value) {
  auto& fields = PrepareBuilder();
  fields.windDir_ = std::move(value);
  fields.hasWindDir = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearWindDir() {
  auto& fields = PrepareBuilder();
  fields.windDir_ = CCVector2();
  fields.hasWindDir = false;
  return *this;
}
// Convenient for setting the direction in one go from a vector builder. Build() runs before this
// status is altered.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetWindDir(CCVector2::Builder& builderForValue) {
  return SetWindDir(builderForValue.Build());
}
CCRoomStatus::Builder& CCRoomStatus::Builder::SetWindDir(CCVector2::Builder&& builderForValue) {
  return SetWindDir(builderForValue.Build());
}
// A direction with only x set can be completed this way from a second vector, as MergeMessage gets
// the stored one and the new one together.
CCRoomStatus::Builder& CCRoomStatus::Builder::MergeWindDir(const CCVector2& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasWindDir, fields.windDir_, value);
  return *this;
}
bool CCRoomStatus::HasBattleAngle() const { return fields().hasBattleAngle; }
std::int32_t CCRoomStatus::BattleAngle() const { return fields().battleAngle_; }
bool CCRoomStatus::Builder::HasBattleAngle() const { return Current().hasBattleAngle; }
std::int32_t CCRoomStatus::Builder::BattleAngle() const { return Current().battleAngle_; }
// An integer angle: a computed 12.7 would arrive as 12. Round beforehand if the nearest whole
// number is wanted.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetBattleAngle(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.battleAngle_ = std::move(value);
  fields.hasBattleAngle = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearBattleAngle() {
  auto& fields = PrepareBuilder();
  fields.battleAngle_ = std::int32_t(0);
  fields.hasBattleAngle = false;
  return *this;
}
bool CCRoomStatus::HasRoundTotalTime() const { return fields().hasRoundTotalTime; }
std::int32_t CCRoomStatus::RoundTotalTime() const { return fields().roundTotalTime_; }
bool CCRoomStatus::Builder::HasRoundTotalTime() const { return Current().hasRoundTotalTime; }
std::int32_t CCRoomStatus::Builder::RoundTotalTime() const { return Current().roundTotalTime_; }
// 32 bits, unlike the end timestamp. Convert to std::int64_t before adding it to a timestamp,
// otherwise two int32 operands could overflow first.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetRoundTotalTime(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundTotalTime_ = std::move(value);
  fields.hasRoundTotalTime = true;
  return *this;
}
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearRoundTotalTime() {
  auto& fields = PrepareBuilder();
  fields.roundTotalTime_ = std::int32_t(0);
  fields.hasRoundTotalTime = false;
  return *this;
}
bool CCRoomStatus::HasMatchId() const { return fields().hasMatchId; }
const std::string& CCRoomStatus::MatchId() const { return fields().matchId_; }
bool CCRoomStatus::Builder::HasMatchId() const { return Current().hasMatchId; }
const std::string& CCRoomStatus::Builder::MatchId() const { return Current().matchId_; }
// Stores text under number 12. The rest of the status is keyed by numbers, so this is the only
// string held directly in the record.
CCRoomStatus::Builder& CCRoomStatus::Builder::SetMatchId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.matchId_ = std::move(value);
  fields.hasMatchId = true;
  return *this;
}
// Assigns an empty string instead of just lowering the flag, so a reader that doesn't check
// HasMatchId() can't pick up the id of an earlier match.
CCRoomStatus::Builder& CCRoomStatus::Builder::ClearMatchId() {
  auto& fields = PrepareBuilder();
  fields.matchId_ = std::string();
  fields.hasMatchId = false;
  return *this;
}

// Needs the CCRoomUserData and CCVector2 classes but not their records, so it may come before
// CCRoomUserDataFields::Visit is defined further down.
template class Message<CCRoomStatus, CCRoomStatusFields>;
template class MessageBuilder<CCRoomStatus::Builder, CCRoomStatus, CCRoomStatusFields>;

// A list among single fields: score_list has number 2 and goes through Repeated, the other seven
// through Singular. Choosing the wrong wrapper wouldn't compile, since only the latter takes a
// flag.
template <class V, class... S>
void CCRoomUserDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "base_data", Label::Optional}, Singular{fields.hasBaseData, fields.baseData_}...);
  visit(FieldDef{2, "score_list", Label::Repeated}, Repeated{fields.scoreList_}...);
  visit(FieldDef{3, "round_cnt", Label::Optional}, Singular{fields.hasRoundCnt, fields.roundCnt_}...);
  visit(FieldDef{4, "extra_shoot_dis", Label::Optional}, Singular{fields.hasExtraShootDis, fields.extraShootDis_}...);
  visit(FieldDef{5, "position", Label::Optional}, Singular{fields.hasPosition, fields.position_}...);
  visit(FieldDef{6, "battle_state", Label::Optional}, Singular{fields.hasBattleState, fields.battleState_}...);
  visit(FieldDef{7, "is_online", Label::Optional}, Singular{fields.hasIsOnline, fields.isOnline_}...);
  visit(FieldDef{8, "target_pos_off", Label::Optional}, Singular{fields.hasTargetPosOff, fields.targetPosOff_}...);
}
// Uses the generic check although no label here says Required. The reason is the target offset, a
// CCVector2 with two Required components.
bool CCRoomUserDataFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRoomUserData::HasBaseData() const { return fields().hasBaseData; }
const CCBaseData& CCRoomUserData::BaseData() const { return fields().baseData_; }
bool CCRoomUserData::Builder::HasBaseData() const { return Current().hasBaseData; }
const CCBaseData& CCRoomUserData::Builder::BaseData() const { return Current().baseData_; }
// CCBaseData comes from the header and is treated as a unit. The setter replaces it entirely and
// doesn't look inside.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.baseData_ = std::move(value);
  fields.hasBaseData = true;
  return *this;
}
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearBaseData() {
  auto& fields = PrepareBuilder();
  fields.baseData_ = CCBaseData();
  fields.hasBaseData = false;
  return *this;
}
// Accepts a builder of the nested type directly. The unqualified call inside picks the by-value
// overload because Build() yields a message, so there is no recursion.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetBaseData(CCBaseData::Builder& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCRoomUserData::Builder& CCRoomUserData::Builder::SetBaseData(CCBaseData::Builder&& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
// Keeps base data that is already present and brings in more, while the setter would start again
// from the passed message.
CCRoomUserData::Builder& CCRoomUserData::Builder::MergeBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBaseData, fields.baseData_, value);
  return *this;
}
// The doubled word in the name comes from a field already called score_list plus the suffix for
// whole-list access; GetScoreList(i) is the accessor for one score.
const std::vector<std::int32_t>& CCRoomUserData::ScoreListList() const {
  return fields().scoreList_;
}
// Zero for a user without scores. It needn't agree with RoundCnt(), which is a separate number
// that adding a score doesn't change.
int CCRoomUserData::ScoreListCount() const {
  return static_cast<int>(fields().scoreList_.size());
}
// Returns a reference even though the element is an int32, in line with lists of messages. Assign
// it to a plain std::int32_t if the value has to stay valid after the message is gone.
const std::int32_t& CCRoomUserData::GetScoreList(int index) const {
  return fields().scoreList_.at(static_cast<std::size_t>(index));
}
// Editing the vector directly, for instance with resize, is possible and skips nothing that the
// other list methods would do, as they too just work on this vector.
std::vector<std::int32_t>& CCRoomUserData::Builder::ScoreListList() {
  return PrepareBuilder().scoreList_;
}
int CCRoomUserData::Builder::ScoreListCount() const {
  return static_cast<int>(Current().scoreList_.size());
}
const std::int32_t& CCRoomUserData::Builder::GetScoreList(int index) const {
  return Current().scoreList_.at(static_cast<std::size_t>(index));
}
// Corrects a score already in the list. With scores 7, 9 and 8, SetScoreList(1, 10) gives 7, 10
// and 8, while index 3 throws std::out_of_range and changes nothing.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetScoreList(int index, std::int32_t value) {
  PrepareBuilder().scoreList_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends one score, and the order of calls becomes the order of the list. The move of an int32 is
// simply a copy.
CCRoomUserData::Builder& CCRoomUserData::Builder::AddScoreList(std::int32_t value) {
  PrepareBuilder().scoreList_.push_back(std::move(value));
  return *this;
}
// Appends a block of scores behind the existing ones. To replace the list, call ClearScoreList()
// first, otherwise 7, 9 followed by a span of 8, 6 becomes 7, 9, 8, 6.
CCRoomUserData::Builder& CCRoomUserData::Builder::AddRangeScoreList(std::span<const std::int32_t> values) {
  auto& list = PrepareBuilder().scoreList_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Forwards to the span overload, so the insert logic exists only once. An empty brace list leaves
// the scores as they were.
CCRoomUserData::Builder& CCRoomUserData::Builder::AddRangeScoreList(std::initializer_list<std::int32_t> values) {
  return AddRangeScoreList(std::span<const std::int32_t>(values.begin(), values.size()));
}
// There is no flag to lower: after this the list is empty, which is the same as never having added
// a score.
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearScoreList() {
  PrepareBuilder().scoreList_.clear();
  return *this;
}
bool CCRoomUserData::HasRoundCnt() const { return fields().hasRoundCnt; }
std::int32_t CCRoomUserData::RoundCnt() const { return fields().roundCnt_; }
bool CCRoomUserData::Builder::HasRoundCnt() const { return Current().hasRoundCnt; }
std::int32_t CCRoomUserData::Builder::RoundCnt() const { return Current().roundCnt_; }
// Doesn't alter the score list. If both are meant to advance together, the caller has to add the
// score and set the count.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetRoundCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundCnt_ = std::move(value);
  fields.hasRoundCnt = true;
  return *this;
}
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearRoundCnt() {
  auto& fields = PrepareBuilder();
  fields.roundCnt_ = std::int32_t(0);
  fields.hasRoundCnt = false;
  return *this;
}
bool CCRoomUserData::HasExtraShootDis() const { return fields().hasExtraShootDis; }
float CCRoomUserData::ExtraShootDis() const { return fields().extraShootDis_; }
bool CCRoomUserData::Builder::HasExtraShootDis() const { return Current().hasExtraShootDis; }
float CCRoomUserData::Builder::ExtraShootDis() const { return Current().extraShootDis_; }
// A float, kept without rounding to other precision. Negative distances aren't rejected.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetExtraShootDis(float value) {
  auto& fields = PrepareBuilder();
  fields.extraShootDis_ = std::move(value);
  fields.hasExtraShootDis = true;
  return *this;
}
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearExtraShootDis() {
  auto& fields = PrepareBuilder();
  fields.extraShootDis_ = float(0);
  fields.hasExtraShootDis = false;
  return *this;
}
bool CCRoomUserData::HasPosition() const { return fields().hasPosition; }
std::int32_t CCRoomUserData::Position() const { return fields().position_; }
bool CCRoomUserData::Builder::HasPosition() const { return Current().hasPosition; }
std::int32_t CCRoomUserData::Builder::Position() const { return Current().position_; }
// Takes an int32, so it can't hold the vector kept in the target offset. Whether a number is valid
// isn't checked here.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetPosition(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.position_ = std::move(value);
  fields.hasPosition = true;
  return *this;
}
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearPosition() {
  auto& fields = PrepareBuilder();
  fields.position_ = std::int32_t(0);
  fields.hasPosition = false;
  return *this;
}
bool CCRoomUserData::HasBattleState() const { return fields().hasBattleState; }
std::int32_t CCRoomUserData::BattleState() const { return fields().battleState_; }
bool CCRoomUserData::Builder::HasBattleState() const { return Current().hasBattleState; }
std::int32_t CCRoomUserData::Builder::BattleState() const { return Current().battleState_; }
// The number is stored without a look at the online flag or the room's running state.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetBattleState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.battleState_ = std::move(value);
  fields.hasBattleState = true;
  return *this;
}
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearBattleState() {
  auto& fields = PrepareBuilder();
  fields.battleState_ = std::int32_t(0);
  fields.hasBattleState = false;
  return *this;
}
bool CCRoomUserData::HasIsOnline() const { return fields().hasIsOnline; }
bool CCRoomUserData::IsOnline() const { return fields().isOnline_; }
bool CCRoomUserData::Builder::HasIsOnline() const { return Current().hasIsOnline; }
bool CCRoomUserData::Builder::IsOnline() const { return Current().isOnline_; }
// SetIsOnline(false) reports a user as offline, whereas clearing the field reports nothing.
// IsOnline() is false either way, so the difference lies in HasIsOnline().
CCRoomUserData::Builder& CCRoomUserData::Builder::SetIsOnline(bool value) {
  auto& fields = PrepareBuilder();
  fields.isOnline_ = std::move(value);
  fields.hasIsOnline = true;
  return *this;
}
// Puts back false and lowers the flag, so the default is the offline value. Readers that treat an
// absent field as online have to test the flag.
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearIsOnline() {
  auto& fields = PrepareBuilder();
  fields.isOnline_ = bool(false);
  fields.hasIsOnline = false;
  return *this;
}
bool CCRoomUserData::HasTargetPosOff() const { return fields().hasTargetPosOff; }
const CCVector2& CCRoomUserData::TargetPosOff() const { return fields().targetPosOff_; }
bool CCRoomUserData::Builder::HasTargetPosOff() const { return Current().hasTargetPosOff; }
const CCVector2& CCRoomUserData::Builder::TargetPosOff() const { return Current().targetPosOff_; }
// Stores both components of the offset as one message. The enclosing user entry is complete only
// if x and y inside it were set.
CCRoomUserData::Builder& CCRoomUserData::Builder::SetTargetPosOff(CCVector2 value) {
  auto& fields = PrepareBuilder();
  fields.targetPosOff_ = std::move(value);
  fields.hasTargetPosOff = true;
  return *this;
}
// Removes the only part of this record that can introduce a Required component through a
// CCVector2, since the whole nested vector is replaced.
CCRoomUserData::Builder& CCRoomUserData::Builder::ClearTargetPosOff() {
  auto& fields = PrepareBuilder();
  fields.targetPosOff_ = CCVector2();
  fields.hasTargetPosOff = false;
  return *this;
}
CCRoomUserData::Builder& CCRoomUserData::Builder::SetTargetPosOff(CCVector2::Builder& builderForValue) {
  return SetTargetPosOff(builderForValue.Build());
}
CCRoomUserData::Builder& CCRoomUserData::Builder::SetTargetPosOff(CCVector2::Builder&& builderForValue) {
  return SetTargetPosOff(builderForValue.Build());
}
// Brings the components of another vector into the stored offset through MergeMessage, so an
// offset built up in two steps needn't be assembled by the caller.
CCRoomUserData::Builder& CCRoomUserData::Builder::MergeTargetPosOff(const CCVector2& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasTargetPosOff, fields.targetPosOff_, value);
  return *this;
}

template class Message<CCRoomUserData, CCRoomUserDataFields>;
template class MessageBuilder<CCRoomUserData::Builder, CCRoomUserData, CCRoomUserDataFields>;

// One optional id under number 1; the reply type, not this record, holds the room status.
template <class V, class... S>
void CCRoomStatusRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Constant for want of anything Required. The generic check would come to the same answer by way
// of a walk over the field.
bool CCRoomStatusRequestFields::IsInitialized() const { return true; }

bool CCRoomStatusRequest::HasId() const { return fields().hasId; }
const std::string& CCRoomStatusRequest::Id() const { return fields().id_; }
bool CCRoomStatusRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCRoomStatusRequest::Builder::Id() const { return Current().id_; }
// An id can be replaced any number of times before building; the last text counts.
CCRoomStatusRequest::Builder& CCRoomStatusRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCRoomStatusRequest::Builder& CCRoomStatusRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCRoomStatusRequest, CCRoomStatusRequestFields>;
template class MessageBuilder<CCRoomStatusRequest::Builder, CCRoomStatusRequest, CCRoomStatusRequestFields>;

// The nested status is number 2. CCStartPlayResponse and CCChangeTurnResponse place it the same
// way, while CCRematchResponse uses 3, CCMatchResponse 4 and CCGameStatus 5.
template <class V, class... S>
void CCRoomStatusResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
}
// Checks because of what CCRoomStatus may contain. A reply with just a result set has no nested
// message present and nothing Required at its own level.
bool CCRoomStatusResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRoomStatusResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCRoomStatusResponse::Result() const { return fields().result_; }
bool CCRoomStatusResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCRoomStatusResponse::Builder::Result() const { return Current().result_; }
// A result may be stored without a room status and a status without a result, so receivers should
// test both flags.
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCRoomStatusResponse::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCRoomStatusResponse::RoomStatus() const { return fields().roomStatus_; }
bool CCRoomStatusResponse::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCRoomStatusResponse::Builder::RoomStatus() const { return Current().roomStatus_; }
// Replaces the whole status. A partial update sent through this setter erases values that were in
// the builder before and aren't in the new message.
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
// Puts a default status in place, so both user entries and the match id inside the old one are
// gone too.
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// The counterpart for partial updates: the stored status and the incoming one are combined rather
// than one replacing the other.
CCRoomStatusResponse::Builder& CCRoomStatusResponse::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}

template class Message<CCRoomStatusResponse, CCRoomStatusResponseFields>;
template class MessageBuilder<CCRoomStatusResponse::Builder, CCRoomStatusResponse, CCRoomStatusResponseFields>;

// Same two entries as CCRoomStatusResponseFields::Visit. As each record has its own list, a field
// added there will not appear here.
template <class V, class... S>
void CCStartPlayResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
}
// Depends on the room status in the same way as the room status reply does, so both have to use
// the generic form.
bool CCStartPlayResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCStartPlayResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCStartPlayResponse::Result() const { return fields().result_; }
bool CCStartPlayResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCStartPlayResponse::Builder::Result() const { return Current().result_; }
// Leaves the room status alone, also when the result is meant as a failure. Clear the status
// explicitly if it shouldn't be sent along.
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCStartPlayResponse::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCStartPlayResponse::RoomStatus() const { return fields().roomStatus_; }
bool CCStartPlayResponse::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCStartPlayResponse::Builder::RoomStatus() const { return Current().roomStatus_; }
// Consumes its parameter, which is already the method's own copy, so the caller's message is not
// altered unless it was moved in.
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// Works on a status stored earlier in this builder or on the default one, and in both cases leaves
// the outcome to MergeMessage.
CCStartPlayResponse::Builder& CCStartPlayResponse::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}

template class Message<CCStartPlayResponse, CCStartPlayResponseFields>;
template class MessageBuilder<CCStartPlayResponse::Builder, CCStartPlayResponse, CCStartPlayResponseFields>;

// The request numbers id, round and shot as 1, 2 and 3. The reply has the result in front and
// shifts the same fields to 2, 3 and 4, so the two lists need separate care.
template <class V, class... S>
void CCShootResultRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "round_num", Label::Optional}, Singular{fields.hasRoundNum, fields.roundNum_}...);
  visit(FieldDef{3, "shoot_num", Label::Optional}, Singular{fields.hasShootNum, fields.shootNum_}...);
  // Both vector fields, 4 and 6, have the same type, with an integer between them. The number is
  // what tells a visitor which vector is which.
  visit(FieldDef{4, "cam_pos", Label::Optional}, Singular{fields.hasCamPos, fields.camPos_}...);
  visit(FieldDef{5, "duration_time", Label::Optional}, Singular{fields.hasDurationTime, fields.durationTime_}...);
  visit(FieldDef{6, "aim_dir", Label::Optional}, Singular{fields.hasAimDir, fields.aimDir_}...);
}
// Two optional vectors make the check necessary. Leaving out camPos_ is fine, including it with z
// unset isn't, because the component is Required inside CCVector3.
bool CCShootResultRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCShootResultRequest::HasId() const { return fields().hasId; }
const std::string& CCShootResultRequest::Id() const { return fields().id_; }
bool CCShootResultRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCShootResultRequest::Builder::Id() const { return Current().id_; }
// Stores a string id. The shot is further described by round and shoot number, which are separate
// fields and not derived from the id.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCShootResultRequest::HasRoundNum() const { return fields().hasRoundNum; }
std::int32_t CCShootResultRequest::RoundNum() const { return fields().roundNum_; }
bool CCShootResultRequest::Builder::HasRoundNum() const { return Current().hasRoundNum; }
std::int32_t CCShootResultRequest::Builder::RoundNum() const { return Current().roundNum_; }
// Round numbers aren't compared with earlier ones, so a repeated or lower number is accepted at
// this level.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetRoundNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundNum_ = std::move(value);
  fields.hasRoundNum = true;
  return *this;
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::ClearRoundNum() {
  auto& fields = PrepareBuilder();
  fields.roundNum_ = std::int32_t(0);
  fields.hasRoundNum = false;
  return *this;
}
bool CCShootResultRequest::HasShootNum() const { return fields().hasShootNum; }
std::int32_t CCShootResultRequest::ShootNum() const { return fields().shootNum_; }
bool CCShootResultRequest::Builder::HasShootNum() const { return Current().hasShootNum; }
std::int32_t CCShootResultRequest::Builder::ShootNum() const { return Current().shootNum_; }
// Numbering from 0 and from 1 are both possible; if 0 is used, set it explicitly so that
// HasShootNum() is true.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetShootNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.shootNum_ = std::move(value);
  fields.hasShootNum = true;
  return *this;
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::ClearShootNum() {
  auto& fields = PrepareBuilder();
  fields.shootNum_ = std::int32_t(0);
  fields.hasShootNum = false;
  return *this;
}
bool CCShootResultRequest::HasCamPos() const { return fields().hasCamPos; }
const CCVector3& CCShootResultRequest::CamPos() const { return fields().camPos_; }
bool CCShootResultRequest::Builder::HasCamPos() const { return Current().hasCamPos; }
const CCVector3& CCShootResultRequest::Builder::CamPos() const { return Current().camPos_; }
// Takes a finished vector. Interchanging this with SetAimDir compiles, since both expect a
// CCVector3, so check the call sites when changing either.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetCamPos(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.camPos_ = std::move(value);
  fields.hasCamPos = true;
  return *this;
}
// Assigns a default vector, so no old component can be read through CamPos() afterwards.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::ClearCamPos() {
  auto& fields = PrepareBuilder();
  fields.camPos_ = CCVector3();
  fields.hasCamPos = false;
  return *this;
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetCamPos(CCVector3::Builder& builderForValue) {
  return SetCamPos(builderForValue.Build());
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetCamPos(CCVector3::Builder&& builderForValue) {
  return SetCamPos(builderForValue.Build());
}
// Combines components, which for a position is seldom the same as replacing it: where the new
// vector lacks a component, the outcome depends on what was stored before.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::MergeCamPos(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCamPos, fields.camPos_, value);
  return *this;
}
bool CCShootResultRequest::HasDurationTime() const { return fields().hasDurationTime; }
std::int32_t CCShootResultRequest::DurationTime() const { return fields().durationTime_; }
bool CCShootResultRequest::Builder::HasDurationTime() const { return Current().hasDurationTime; }
std::int32_t CCShootResultRequest::Builder::DurationTime() const { return Current().durationTime_; }
// Stores an int32, so the unit chosen by sender and receiver decides the longest time that fits:
// the limit is 2147483647 of those units.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetDurationTime(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.durationTime_ = std::move(value);
  fields.hasDurationTime = true;
  return *this;
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::ClearDurationTime() {
  auto& fields = PrepareBuilder();
  fields.durationTime_ = std::int32_t(0);
  fields.hasDurationTime = false;
  return *this;
}
bool CCShootResultRequest::HasAimDir() const { return fields().hasAimDir; }
const CCVector3& CCShootResultRequest::AimDir() const { return fields().aimDir_; }
bool CCShootResultRequest::Builder::HasAimDir() const { return Current().hasAimDir; }
const CCVector3& CCShootResultRequest::Builder::AimDir() const { return Current().aimDir_; }
// The vector isn't normalised here. Code that needs a length of 1 has to ensure it before calling
// or after reading.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetAimDir(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.aimDir_ = std::move(value);
  fields.hasAimDir = true;
  return *this;
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::ClearAimDir() {
  auto& fields = PrepareBuilder();
  fields.aimDir_ = CCVector3();
  fields.hasAimDir = false;
  return *this;
}
// Builds the direction and passes it on; the camera position set earlier stays in place.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetAimDir(CCVector3::Builder& builderForValue) {
  return SetAimDir(builderForValue.Build());
}
CCShootResultRequest::Builder& CCShootResultRequest::Builder::SetAimDir(CCVector3::Builder&& builderForValue) {
  return SetAimDir(builderForValue.Build());
}
// Hands over hasAimDir with aimDir_. The flag and value passed must belong to the same field,
// which the compiler can't verify as both vectors share a type.
CCShootResultRequest::Builder& CCShootResultRequest::Builder::MergeAimDir(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAimDir, fields.aimDir_, value);
  return *this;
}

template class Message<CCShootResultRequest, CCShootResultRequestFields>;
template class MessageBuilder<CCShootResultRequest::Builder, CCShootResultRequest, CCShootResultRequestFields>;

// Six optional fields, with the result first. Code that copies id, round and shot from the request
// has to go by accessor name, since the numbers are one higher here.
template <class V, class... S>
void CCShootResultResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{3, "round_num", Label::Optional}, Singular{fields.hasRoundNum, fields.roundNum_}...);
  visit(FieldDef{4, "shoot_num", Label::Optional}, Singular{fields.hasShootNum, fields.shootNum_}...);
  visit(FieldDef{5, "shoot_info", Label::Optional}, Singular{fields.hasShootInfo, fields.shootInfo_}...);
  visit(FieldDef{6, "pre_shoot_score_sum", Label::Optional}, Singular{fields.hasPreShootScoreSum, fields.preShootScoreSum_}...);
}
// Follows the nested shot info, which may hold a hit position with Required components. The scalar
// fields never make this reply incomplete.
bool CCShootResultResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCShootResultResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCShootResultResponse::Result() const { return fields().result_; }
bool CCShootResultResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCShootResultResponse::Builder::Result() const { return Current().result_; }
// Says nothing about the hit itself; that is part of the nested shot info.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCShootResultResponse::HasId() const { return fields().hasId; }
const std::string& CCShootResultResponse::Id() const { return fields().id_; }
bool CCShootResultResponse::Builder::HasId() const { return Current().hasId; }
const std::string& CCShootResultResponse::Builder::Id() const { return Current().id_; }
// Field 2 in this message. It isn't filled in from the request automatically, so the code that
// answers has to copy it.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCShootResultResponse::HasRoundNum() const { return fields().hasRoundNum; }
std::int32_t CCShootResultResponse::RoundNum() const { return fields().roundNum_; }
bool CCShootResultResponse::Builder::HasRoundNum() const { return Current().hasRoundNum; }
std::int32_t CCShootResultResponse::Builder::RoundNum() const { return Current().roundNum_; }
// Echoes a round number on request of the caller only; if it isn't set, RoundNum() returns 0,
// which a reader could mistake for a round.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetRoundNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundNum_ = std::move(value);
  fields.hasRoundNum = true;
  return *this;
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::ClearRoundNum() {
  auto& fields = PrepareBuilder();
  fields.roundNum_ = std::int32_t(0);
  fields.hasRoundNum = false;
  return *this;
}
bool CCShootResultResponse::HasShootNum() const { return fields().hasShootNum; }
std::int32_t CCShootResultResponse::ShootNum() const { return fields().shootNum_; }
bool CCShootResultResponse::Builder::HasShootNum() const { return Current().hasShootNum; }
std::int32_t CCShootResultResponse::Builder::ShootNum() const { return Current().shootNum_; }
// Together with the round number it lets a reader match the reply to a shot, provided both flags
// are set.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetShootNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.shootNum_ = std::move(value);
  fields.hasShootNum = true;
  return *this;
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::ClearShootNum() {
  auto& fields = PrepareBuilder();
  fields.shootNum_ = std::int32_t(0);
  fields.hasShootNum = false;
  return *this;
}
bool CCShootResultResponse::HasShootInfo() const { return fields().hasShootInfo; }
const CCShootInfo& CCShootResultResponse::ShootInfo() const { return fields().shootInfo_; }
bool CCShootResultResponse::Builder::HasShootInfo() const { return Current().hasShootInfo; }
const CCShootInfo& CCShootResultResponse::Builder::ShootInfo() const { return Current().shootInfo_; }
// Replaces the complete shot description, including the hit position nested inside it.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetShootInfo(CCShootInfo value) {
  auto& fields = PrepareBuilder();
  fields.shootInfo_ = std::move(value);
  fields.hasShootInfo = true;
  return *this;
}
// Resets the description but not the score sum, which is a separate field of the reply.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::ClearShootInfo() {
  auto& fields = PrepareBuilder();
  fields.shootInfo_ = CCShootInfo();
  fields.hasShootInfo = false;
  return *this;
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetShootInfo(CCShootInfo::Builder& builderForValue) {
  return SetShootInfo(builderForValue.Build());
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetShootInfo(CCShootInfo::Builder&& builderForValue) {
  return SetShootInfo(builderForValue.Build());
}
// For filling in a description in steps, for example ring data first and hit position later,
// without losing the first part.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::MergeShootInfo(const CCShootInfo& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasShootInfo, fields.shootInfo_, value);
  return *this;
}
bool CCShootResultResponse::HasPreShootScoreSum() const { return fields().hasPreShootScoreSum; }
std::int32_t CCShootResultResponse::PreShootScoreSum() const { return fields().preShootScoreSum_; }
bool CCShootResultResponse::Builder::HasPreShootScoreSum() const { return Current().hasPreShootScoreSum; }
std::int32_t CCShootResultResponse::Builder::PreShootScoreSum() const { return Current().preShootScoreSum_; }
// Stores a sum that was worked out elsewhere. Neither this reply nor the shot info adds a ring
// value to it.
CCShootResultResponse::Builder& CCShootResultResponse::Builder::SetPreShootScoreSum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.preShootScoreSum_ = std::move(value);
  fields.hasPreShootScoreSum = true;
  return *this;
}
CCShootResultResponse::Builder& CCShootResultResponse::Builder::ClearPreShootScoreSum() {
  auto& fields = PrepareBuilder();
  fields.preShootScoreSum_ = std::int32_t(0);
  fields.hasPreShootScoreSum = false;
  return *this;
}

template class Message<CCShootResultResponse, CCShootResultResponseFields>;
template class MessageBuilder<CCShootResultResponse::Builder, CCShootResultResponse, CCShootResultResponseFields>;

// Four scalars and a nested vector. Both messages that embed this type, the shot reply and the
// robot shot, get new fields without changes to their own lists.
template <class V, class... S>
void CCShootInfoFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "ring_number", Label::Optional}, Singular{fields.hasRingNumber, fields.ringNumber_}...);
  visit(FieldDef{2, "ring_index", Label::Optional}, Singular{fields.hasRingIndex, fields.ringIndex_}...);
  visit(FieldDef{3, "shoot_dis", Label::Optional}, Singular{fields.hasShootDis, fields.shootDis_}...);
  visit(FieldDef{4, "can_hit", Label::Optional}, Singular{fields.hasCanHit, fields.canHit_}...);
  visit(FieldDef{5, "hit_pos", Label::Optional}, Singular{fields.hasHitPos, fields.hitPos_}...);
}
// The hit position is the sole reason for a real check, as the four scalars are optional. A shot
// without a position needs nothing further.
bool CCShootInfoFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCShootInfo::HasRingNumber() const { return fields().hasRingNumber; }
std::int32_t CCShootInfo::RingNumber() const { return fields().ringNumber_; }
bool CCShootInfo::Builder::HasRingNumber() const { return Current().hasRingNumber; }
std::int32_t CCShootInfo::Builder::RingNumber() const { return Current().ringNumber_; }
// One value per shot. The list of possible rings is kept in CCTargetProperties, and no code here
// compares the two.
CCShootInfo::Builder& CCShootInfo::Builder::SetRingNumber(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.ringNumber_ = std::move(value);
  fields.hasRingNumber = true;
  return *this;
}
CCShootInfo::Builder& CCShootInfo::Builder::ClearRingNumber() {
  auto& fields = PrepareBuilder();
  fields.ringNumber_ = std::int32_t(0);
  fields.hasRingNumber = false;
  return *this;
}
bool CCShootInfo::HasRingIndex() const { return fields().hasRingIndex; }
std::int32_t CCShootInfo::RingIndex() const { return fields().ringIndex_; }
bool CCShootInfo::Builder::HasRingIndex() const { return Current().hasRingIndex; }
std::int32_t CCShootInfo::Builder::RingIndex() const { return Current().ringIndex_; }
// Index 0 is a normal value, so set it explicitly: an unset index reads as 0 too and would point
// to the first entry by accident.
CCShootInfo::Builder& CCShootInfo::Builder::SetRingIndex(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.ringIndex_ = std::move(value);
  fields.hasRingIndex = true;
  return *this;
}
CCShootInfo::Builder& CCShootInfo::Builder::ClearRingIndex() {
  auto& fields = PrepareBuilder();
  fields.ringIndex_ = std::int32_t(0);
  fields.hasRingIndex = false;
  return *this;
}
bool CCShootInfo::HasShootDis() const { return fields().hasShootDis; }
float CCShootInfo::ShootDis() const { return fields().shootDis_; }
bool CCShootInfo::Builder::HasShootDis() const { return Current().hasShootDis; }
float CCShootInfo::Builder::ShootDis() const { return Current().shootDis_; }
// Stores the distance as a float. Comparing two such values for equality after computing them
// differently is unreliable, so use a tolerance.
CCShootInfo::Builder& CCShootInfo::Builder::SetShootDis(float value) {
  auto& fields = PrepareBuilder();
  fields.shootDis_ = std::move(value);
  fields.hasShootDis = true;
  return *this;
}
CCShootInfo::Builder& CCShootInfo::Builder::ClearShootDis() {
  auto& fields = PrepareBuilder();
  fields.shootDis_ = float(0);
  fields.hasShootDis = false;
  return *this;
}
bool CCShootInfo::HasCanHit() const { return fields().hasCanHit; }
bool CCShootInfo::CanHit() const { return fields().canHit_; }
bool CCShootInfo::Builder::HasCanHit() const { return Current().hasCanHit; }
bool CCShootInfo::Builder::CanHit() const { return Current().canHit_; }
// Doesn't clear or require a hit position. A caller that sets false and wants no position in the
// message has to call ClearHitPos() as well.
CCShootInfo::Builder& CCShootInfo::Builder::SetCanHit(bool value) {
  auto& fields = PrepareBuilder();
  fields.canHit_ = std::move(value);
  fields.hasCanHit = true;
  return *this;
}
CCShootInfo::Builder& CCShootInfo::Builder::ClearCanHit() {
  auto& fields = PrepareBuilder();
  fields.canHit_ = bool(false);
  fields.hasCanHit = false;
  return *this;
}
bool CCShootInfo::HasHitPos() const { return fields().hasHitPos; }
const CCVector3& CCShootInfo::HitPos() const { return fields().hitPos_; }
bool CCShootInfo::Builder::HasHitPos() const { return Current().hasHitPos; }
const CCVector3& CCShootInfo::Builder::HitPos() const { return Current().hitPos_; }
// All three components should be set in the vector passed in, otherwise the shot info counts as
// incomplete.
CCShootInfo::Builder& CCShootInfo::Builder::SetHitPos(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.hitPos_ = std::move(value);
  fields.hasHitPos = true;
  return *this;
}
// Leaves CanHit() unchanged, so a message can state a hit and give no position.
CCShootInfo::Builder& CCShootInfo::Builder::ClearHitPos() {
  auto& fields = PrepareBuilder();
  fields.hitPos_ = CCVector3();
  fields.hasHitPos = false;
  return *this;
}
CCShootInfo::Builder& CCShootInfo::Builder::SetHitPos(CCVector3::Builder& builderForValue) {
  return SetHitPos(builderForValue.Build());
}
CCShootInfo::Builder& CCShootInfo::Builder::SetHitPos(CCVector3::Builder&& builderForValue) {
  return SetHitPos(builderForValue.Build());
}
// Passes the stored position and the new one on together. For a new shot the setter is the better
// choice, so that no component of the previous hit remains.
CCShootInfo::Builder& CCShootInfo::Builder::MergeHitPos(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasHitPos, fields.hitPos_, value);
  return *this;
}

template class Message<CCShootInfo, CCShootInfoFields>;
template class MessageBuilder<CCShootInfo::Builder, CCShootInfo, CCShootInfoFields>;

// The nested vector is Required, in contrast to other uses of CCVector3 as an optional part. The
// shot number is optional.
template <class V, class... S>
void CCPlayerDirRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "dir", Label::Required}, Singular{fields.hasDir, fields.dir_}...);
  visit(FieldDef{2, "shoot_num", Label::Optional}, Singular{fields.hasShootNum, fields.shootNum_}...);
}
// Two levels matter: the direction has to be present, and its three components too.
// SetDir(CCVector3()) meets the first condition but not the second.
bool CCPlayerDirRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCPlayerDirRequest::HasDir() const { return fields().hasDir; }
const CCVector3& CCPlayerDirRequest::Dir() const { return fields().dir_; }
bool CCPlayerDirRequest::Builder::HasDir() const { return Current().hasDir; }
const CCVector3& CCPlayerDirRequest::Builder::Dir() const { return Current().dir_; }
// Raises the flag without inspecting the vector, so a default one is accepted here and shows up as
// incomplete only in the check.
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::SetDir(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.dir_ = std::move(value);
  fields.hasDir = true;
  return *this;
}
// Makes the request incomplete. If the message sits in a CCRoboterShoot list as a separate built
// element, that element isn't affected.
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::ClearDir() {
  auto& fields = PrepareBuilder();
  fields.dir_ = CCVector3();
  fields.hasDir = false;
  return *this;
}
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::SetDir(CCVector3::Builder& builderForValue) {
  return SetDir(builderForValue.Build());
}
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::SetDir(CCVector3::Builder&& builderForValue) {
  return SetDir(builderForValue.Build());
}
// Useful when a direction is corrected in part; the stored components take part in the result
// instead of being dropped first.
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::MergeDir(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasDir, fields.dir_, value);
  return *this;
}
bool CCPlayerDirRequest::HasShootNum() const { return fields().hasShootNum; }
std::int32_t CCPlayerDirRequest::ShootNum() const { return fields().shootNum_; }
bool CCPlayerDirRequest::Builder::HasShootNum() const { return Current().hasShootNum; }
std::int32_t CCPlayerDirRequest::Builder::ShootNum() const { return Current().shootNum_; }
// Optional, so its absence has to be expected by readers even though the direction can be relied
// on in a complete message.
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::SetShootNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.shootNum_ = std::move(value);
  fields.hasShootNum = true;
  return *this;
}
CCPlayerDirRequest::Builder& CCPlayerDirRequest::Builder::ClearShootNum() {
  auto& fields = PrepareBuilder();
  fields.shootNum_ = std::int32_t(0);
  fields.hasShootNum = false;
  return *this;
}

template class Message<CCPlayerDirRequest, CCPlayerDirRequestFields>;
template class MessageBuilder<CCPlayerDirRequest::Builder, CCPlayerDirRequest, CCPlayerDirRequestFields>;

// Result-only list, the same as for the other short replies.
template <class V, class... S>
void CCPlayerDirResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
}
// The reply is complete even when empty, whereas the request it answers is incomplete without a
// direction.
bool CCPlayerDirResponseFields::IsInitialized() const { return true; }

bool CCPlayerDirResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCPlayerDirResponse::Result() const { return fields().result_; }
bool CCPlayerDirResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCPlayerDirResponse::Builder::Result() const { return Current().result_; }
// Each call overwrites the previous number, and no call combines several results into one.
CCPlayerDirResponse::Builder& CCPlayerDirResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCPlayerDirResponse::Builder& CCPlayerDirResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}

template class Message<CCPlayerDirResponse, CCPlayerDirResponseFields>;
template class MessageBuilder<CCPlayerDirResponse::Builder, CCPlayerDirResponse, CCPlayerDirResponseFields>;

// One Required bool. Marking it Required forces a sender to state the value, so false can't be the
// outcome of forgetting it.
template <class V, class... S>
void CCShootValidFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "valid", Label::Required}, Singular{fields.hasValid, fields.valid_}...);
}
// Comes down to hasValid. The value itself isn't considered: a message with valid set to false is
// just as complete as one set to true.
bool CCShootValidFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCShootValid::HasValid() const { return fields().hasValid; }
bool CCShootValid::Valid() const { return fields().valid_; }
bool CCShootValid::Builder::HasValid() const { return Current().hasValid; }
bool CCShootValid::Builder::Valid() const { return Current().valid_; }
// Must be called for both outcomes. Calling it only for true would leave the false case without a
// flag and the message incomplete.
CCShootValid::Builder& CCShootValid::Builder::SetValid(bool value) {
  auto& fields = PrepareBuilder();
  fields.valid_ = std::move(value);
  fields.hasValid = true;
  return *this;
}
// Not the same as SetValid(false): the flag goes down, so the message no longer meets its Required
// label.
CCShootValid::Builder& CCShootValid::Builder::ClearValid() {
  auto& fields = PrepareBuilder();
  fields.valid_ = bool(false);
  fields.hasValid = false;
  return *this;
}

template class Message<CCShootValid, CCShootValidFields>;
template class MessageBuilder<CCShootValid::Builder, CCShootValid, CCShootValidFields>;

// Ten optional scalars numbered 1 to 10. Types vary between int32, float and int64 without showing
// here, because Singular takes on the type of the member it is given.
template <class V, class... S>
void CCPVPStartDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "target_id", Label::Optional}, Singular{fields.hasTargetId, fields.targetId_}...);
  visit(FieldDef{2, "carrier_id", Label::Optional}, Singular{fields.hasCarrierId, fields.carrierId_}...);
  visit(FieldDef{3, "init_pos_off", Label::Optional}, Singular{fields.hasInitPosOff, fields.initPosOff_}...);
  visit(FieldDef{4, "move_speed", Label::Optional}, Singular{fields.hasMoveSpeed, fields.moveSpeed_}...);
  visit(FieldDef{5, "move_dir", Label::Optional}, Singular{fields.hasMoveDir, fields.moveDir_}...);
  visit(FieldDef{6, "slide_screen_speed_factor", Label::Optional}, Singular{fields.hasSlideScreenSpeedFactor, fields.slideScreenSpeedFactor_}...);
  visit(FieldDef{7, "expand_sight_fov_buff", Label::Optional}, Singular{fields.hasExpandSightFovBuff, fields.expandSightFovBuff_}...);
  visit(FieldDef{8, "fov_scale_speed_factor", Label::Optional}, Singular{fields.hasFovScaleSpeedFactor, fields.fovScaleSpeedFactor_}...);
  visit(FieldDef{9, "ai_send_data_internal", Label::Optional}, Singular{fields.hasAiSendDataInternal, fields.aiSendDataInternal_}...);
  // The last number in use. A further field would take 11, and each message that embeds this one
  // would carry it without a change to its own list.
  visit(FieldDef{10, "wait_start_time_stamp", Label::Optional}, Singular{fields.hasWaitStartTimeStamp, fields.waitStartTimeStamp_}...);
}
// Scalars only and none Required, so the three replies that contain this message don't have to
// check it for its own sake.
bool CCPVPStartDataFields::IsInitialized() const { return true; }

bool CCPVPStartData::HasTargetId() const { return fields().hasTargetId; }
std::int32_t CCPVPStartData::TargetId() const { return fields().targetId_; }
bool CCPVPStartData::Builder::HasTargetId() const { return Current().hasTargetId; }
std::int32_t CCPVPStartData::Builder::TargetId() const { return Current().targetId_; }
// The target is referred to by number. The objects that make up a target travel in
// CCPVPSceneDataRequest, with no link to this id in the code here.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetTargetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.targetId_ = std::move(value);
  fields.hasTargetId = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearTargetId() {
  auto& fields = PrepareBuilder();
  fields.targetId_ = std::int32_t(0);
  fields.hasTargetId = false;
  return *this;
}
bool CCPVPStartData::HasCarrierId() const { return fields().hasCarrierId; }
std::int32_t CCPVPStartData::CarrierId() const { return fields().carrierId_; }
bool CCPVPStartData::Builder::HasCarrierId() const { return Current().hasCarrierId; }
std::int32_t CCPVPStartData::Builder::CarrierId() const { return Current().carrierId_; }
// Separate from the target id, and either may be set without the other. Both are int32, so
// exchanged arguments go unnoticed.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetCarrierId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.carrierId_ = std::move(value);
  fields.hasCarrierId = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearCarrierId() {
  auto& fields = PrepareBuilder();
  fields.carrierId_ = std::int32_t(0);
  fields.hasCarrierId = false;
  return *this;
}
bool CCPVPStartData::HasInitPosOff() const { return fields().hasInitPosOff; }
std::int32_t CCPVPStartData::InitPosOff() const { return fields().initPosOff_; }
bool CCPVPStartData::Builder::HasInitPosOff() const { return Current().hasInitPosOff; }
std::int32_t CCPVPStartData::Builder::InitPosOff() const { return Current().initPosOff_; }
// Can be negative, since the type is signed and no range is enforced.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetInitPosOff(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.initPosOff_ = std::move(value);
  fields.hasInitPosOff = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearInitPosOff() {
  auto& fields = PrepareBuilder();
  fields.initPosOff_ = std::int32_t(0);
  fields.hasInitPosOff = false;
  return *this;
}
bool CCPVPStartData::HasMoveSpeed() const { return fields().hasMoveSpeed; }
float CCPVPStartData::MoveSpeed() const { return fields().moveSpeed_; }
bool CCPVPStartData::Builder::HasMoveSpeed() const { return Current().hasMoveSpeed; }
float CCPVPStartData::Builder::MoveSpeed() const { return Current().moveSpeed_; }
// Stored independently of the direction. A speed without a direction, or a direction with speed 0,
// is kept as given.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetMoveSpeed(float value) {
  auto& fields = PrepareBuilder();
  fields.moveSpeed_ = std::move(value);
  fields.hasMoveSpeed = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearMoveSpeed() {
  auto& fields = PrepareBuilder();
  fields.moveSpeed_ = float(0);
  fields.hasMoveSpeed = false;
  return *this;
}
bool CCPVPStartData::HasMoveDir() const { return fields().hasMoveDir; }
std::int32_t CCPVPStartData::MoveDir() const { return fields().moveDir_; }
bool CCPVPStartData::Builder::HasMoveDir() const { return Current().hasMoveDir; }
std::int32_t CCPVPStartData::Builder::MoveDir() const { return Current().moveDir_; }
// An int32 code, not a vector as in CCRoomStatus::WindDir(). Its possible values aren't listed
// here.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetMoveDir(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.moveDir_ = std::move(value);
  fields.hasMoveDir = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearMoveDir() {
  auto& fields = PrepareBuilder();
  fields.moveDir_ = std::int32_t(0);
  fields.hasMoveDir = false;
  return *this;
}
bool CCPVPStartData::HasSlideScreenSpeedFactor() const { return fields().hasSlideScreenSpeedFactor; }
std::int32_t CCPVPStartData::SlideScreenSpeedFactor() const { return fields().slideScreenSpeedFactor_; }
bool CCPVPStartData::Builder::HasSlideScreenSpeedFactor() const { return Current().hasSlideScreenSpeedFactor; }
std::int32_t CCPVPStartData::Builder::SlideScreenSpeedFactor() const { return Current().slideScreenSpeedFactor_; }
// Integer parameter: an argument of 0.8 is cut to 0, which then counts as an explicitly set factor
// of 0. Scale or round before calling.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetSlideScreenSpeedFactor(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.slideScreenSpeedFactor_ = std::move(value);
  fields.hasSlideScreenSpeedFactor = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearSlideScreenSpeedFactor() {
  auto& fields = PrepareBuilder();
  fields.slideScreenSpeedFactor_ = std::int32_t(0);
  fields.hasSlideScreenSpeedFactor = false;
  return *this;
}
bool CCPVPStartData::HasExpandSightFovBuff() const { return fields().hasExpandSightFovBuff; }
std::int32_t CCPVPStartData::ExpandSightFovBuff() const { return fields().expandSightFovBuff_; }
bool CCPVPStartData::Builder::HasExpandSightFovBuff() const { return Current().hasExpandSightFovBuff; }
std::int32_t CCPVPStartData::Builder::ExpandSightFovBuff() const { return Current().expandSightFovBuff_; }
// Whole numbers as well. A reader that divides by the value has to allow for 0, whether set or
// default.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetExpandSightFovBuff(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.expandSightFovBuff_ = std::move(value);
  fields.hasExpandSightFovBuff = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearExpandSightFovBuff() {
  auto& fields = PrepareBuilder();
  fields.expandSightFovBuff_ = std::int32_t(0);
  fields.hasExpandSightFovBuff = false;
  return *this;
}
bool CCPVPStartData::HasFovScaleSpeedFactor() const { return fields().hasFovScaleSpeedFactor; }
float CCPVPStartData::FovScaleSpeedFactor() const { return fields().fovScaleSpeedFactor_; }
bool CCPVPStartData::Builder::HasFovScaleSpeedFactor() const { return Current().hasFovScaleSpeedFactor; }
float CCPVPStartData::Builder::FovScaleSpeedFactor() const { return Current().fovScaleSpeedFactor_; }
// Keeps fractions, unlike the slide factor. Clearing it gives 0 and not 1, so an absent factor
// must not be multiplied in without testing the flag.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetFovScaleSpeedFactor(float value) {
  auto& fields = PrepareBuilder();
  fields.fovScaleSpeedFactor_ = std::move(value);
  fields.hasFovScaleSpeedFactor = true;
  return *this;
}
// After this the getter returns 0. Code that treats the value as a multiplier should substitute
// its own neutral value when HasFovScaleSpeedFactor() is false.
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearFovScaleSpeedFactor() {
  auto& fields = PrepareBuilder();
  fields.fovScaleSpeedFactor_ = float(0);
  fields.hasFovScaleSpeedFactor = false;
  return *this;
}
bool CCPVPStartData::HasAiSendDataInternal() const { return fields().hasAiSendDataInternal; }
std::int32_t CCPVPStartData::AiSendDataInternal() const { return fields().aiSendDataInternal_; }
bool CCPVPStartData::Builder::HasAiSendDataInternal() const { return Current().hasAiSendDataInternal; }
std::int32_t CCPVPStartData::Builder::AiSendDataInternal() const { return Current().aiSendDataInternal_; }
// Stores the number unchanged. No timer is started or altered by setting it.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetAiSendDataInternal(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.aiSendDataInternal_ = std::move(value);
  fields.hasAiSendDataInternal = true;
  return *this;
}
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearAiSendDataInternal() {
  auto& fields = PrepareBuilder();
  fields.aiSendDataInternal_ = std::int32_t(0);
  fields.hasAiSendDataInternal = false;
  return *this;
}
bool CCPVPStartData::HasWaitStartTimeStamp() const { return fields().hasWaitStartTimeStamp; }
std::int64_t CCPVPStartData::WaitStartTimeStamp() const { return fields().waitStartTimeStamp_; }
bool CCPVPStartData::Builder::HasWaitStartTimeStamp() const { return Current().hasWaitStartTimeStamp; }
std::int64_t CCPVPStartData::Builder::WaitStartTimeStamp() const { return Current().waitStartTimeStamp_; }
// 64-bit parameter, so a timestamp from an int64 clock value can be passed without a cast.
// Comparing it with the round end timestamp needs both to use the same unit and starting point.
CCPVPStartData::Builder& CCPVPStartData::Builder::SetWaitStartTimeStamp(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.waitStartTimeStamp_ = std::move(value);
  fields.hasWaitStartTimeStamp = true;
  return *this;
}
// Back to 0 with the flag down. A reader that ignores the flag would take 0 as a very early time,
// so check presence before computing a waiting time.
CCPVPStartData::Builder& CCPVPStartData::Builder::ClearWaitStartTimeStamp() {
  auto& fields = PrepareBuilder();
  fields.waitStartTimeStamp_ = std::int64_t(0);
  fields.hasWaitStartTimeStamp = false;
  return *this;
}

template class Message<CCPVPStartData, CCPVPStartDataFields>;
template class MessageBuilder<CCPVPStartData::Builder, CCPVPStartData, CCPVPStartDataFields>;

// Required and Repeated fields alternate. The lists, numbers 2 and 5, can be empty in a complete
// message, while the scalar and both vectors can't be left out.
template <class V, class... S>
void CCPVPSceneDataRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "scene_max_vertical_dis", Label::Required}, Singular{fields.hasSceneMaxVerticalDis, fields.sceneMaxVerticalDis_}...);
  visit(FieldDef{2, "target_construct_objects", Label::Repeated}, Repeated{fields.targetConstructObjects_}...);
  visit(FieldDef{3, "target_init_pos", Label::Required}, Singular{fields.hasTargetInitPos, fields.targetInitPos_}...);
  visit(FieldDef{4, "player_init_euler", Label::Required}, Singular{fields.hasPlayerInitEuler, fields.playerInitEuler_}...);
  visit(FieldDef{5, "target_properties", Label::Repeated}, Repeated{fields.targetProperties_}...);
}
// The most demanding check here: three fields of its own, the components of two vectors, and then
// the elements of both lists, where each CCTargetProperties needs a center.
bool CCPVPSceneDataRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCPVPSceneDataRequest::HasSceneMaxVerticalDis() const { return fields().hasSceneMaxVerticalDis; }
std::int32_t CCPVPSceneDataRequest::SceneMaxVerticalDis() const { return fields().sceneMaxVerticalDis_; }
bool CCPVPSceneDataRequest::Builder::HasSceneMaxVerticalDis() const { return Current().hasSceneMaxVerticalDis; }
std::int32_t CCPVPSceneDataRequest::Builder::SceneMaxVerticalDis() const { return Current().sceneMaxVerticalDis_; }
// Required, so a distance of 0 has to be set on purpose. It is an int32, and fractions are lost in
// the conversion.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetSceneMaxVerticalDis(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.sceneMaxVerticalDis_ = std::move(value);
  fields.hasSceneMaxVerticalDis = true;
  return *this;
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::ClearSceneMaxVerticalDis() {
  auto& fields = PrepareBuilder();
  fields.sceneMaxVerticalDis_ = std::int32_t(0);
  fields.hasSceneMaxVerticalDis = false;
  return *this;
}
// Read access to the sub-objects in the order they were added; their positions aren't recorded in
// the elements themselves.
const std::vector<CCTargetSubObject>& CCPVPSceneDataRequest::TargetConstructObjectsList() const {
  return fields().targetConstructObjects_;
}
int CCPVPSceneDataRequest::TargetConstructObjectsCount() const {
  return static_cast<int>(fields().targetConstructObjects_.size());
}
// Out-of-range indexes throw std::out_of_range, including any index on an empty list and, through
// the cast to an unsigned type, negative ones.
const CCTargetSubObject& CCPVPSceneDataRequest::GetTargetConstructObjects(int index) const {
  return fields().targetConstructObjects_.at(static_cast<std::size_t>(index));
}
// Gives the caller the builder's own vector. Holding this reference across calls that may replace
// the record is risky, so fetch it again when needed.
std::vector<CCTargetSubObject>& CCPVPSceneDataRequest::Builder::TargetConstructObjectsList() {
  return PrepareBuilder().targetConstructObjects_;
}
int CCPVPSceneDataRequest::Builder::TargetConstructObjectsCount() const {
  return static_cast<int>(Current().targetConstructObjects_.size());
}
const CCTargetSubObject& CCPVPSceneDataRequest::Builder::GetTargetConstructObjects(int index) const {
  return Current().targetConstructObjects_.at(static_cast<std::size_t>(index));
}
// Replaces one sub-object. Each stored element is a separate message, so others keep their values.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetConstructObjects(int index, CCTargetSubObject value) {
  PrepareBuilder().targetConstructObjects_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends without looking at the properties list, whose length may then differ.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddTargetConstructObjects(CCTargetSubObject value) {
  PrepareBuilder().targetConstructObjects_.push_back(std::move(value));
  return *this;
}
// Copies each element of the span, so the source stays usable. For a single element that is no
// longer needed, AddTargetConstructObjects with std::move avoids the copy.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddRangeTargetConstructObjects(std::span<const CCTargetSubObject> values) {
  auto& list = PrepareBuilder().targetConstructObjects_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Braced-list form. Elements of an initializer_list are const, so they are copied into the vector
// even if they were temporaries.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddRangeTargetConstructObjects(std::initializer_list<CCTargetSubObject> values) {
  return AddRangeTargetConstructObjects(std::span<const CCTargetSubObject>(values.begin(), values.size()));
}
// Clears the sub-objects only. The target properties in field 5 remain, so a rebuilt target
// usually calls for clearing both.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::ClearTargetConstructObjects() {
  PrepareBuilder().targetConstructObjects_.clear();
  return *this;
}
// Builds the replacement first and checks the position afterwards, so a wrong index still costs a
// Build() before at() throws.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetConstructObjects(int index, CCTargetSubObject::Builder& builderForValue) {
  return SetTargetConstructObjects(index, builderForValue.Build());
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetConstructObjects(int index, CCTargetSubObject::Builder&& builderForValue) {
  return SetTargetConstructObjects(index, builderForValue.Build());
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddTargetConstructObjects(CCTargetSubObject::Builder& builderForValue) {
  return AddTargetConstructObjects(builderForValue.Build());
}
// Takes a temporary builder. The result of Build() goes by value into the list, from where it is
// no longer connected to the builder.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddTargetConstructObjects(CCTargetSubObject::Builder&& builderForValue) {
  return AddTargetConstructObjects(builderForValue.Build());
}
bool CCPVPSceneDataRequest::HasTargetInitPos() const { return fields().hasTargetInitPos; }
const CCVector3& CCPVPSceneDataRequest::TargetInitPos() const { return fields().targetInitPos_; }
bool CCPVPSceneDataRequest::Builder::HasTargetInitPos() const { return Current().hasTargetInitPos; }
const CCVector3& CCPVPSceneDataRequest::Builder::TargetInitPos() const { return Current().targetInitPos_; }
// Required vector, complete only with all three components. It has the same type as the initial
// rotation, so take care with the order when setting both.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetInitPos(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.targetInitPos_ = std::move(value);
  fields.hasTargetInitPos = true;
  return *this;
}
// Makes the request incomplete until a new position is set, in contrast to clearing one of the
// lists.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::ClearTargetInitPos() {
  auto& fields = PrepareBuilder();
  fields.targetInitPos_ = CCVector3();
  fields.hasTargetInitPos = false;
  return *this;
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetInitPos(CCVector3::Builder& builderForValue) {
  return SetTargetInitPos(builderForValue.Build());
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetInitPos(CCVector3::Builder&& builderForValue) {
  return SetTargetInitPos(builderForValue.Build());
}
// Suits a position that is put together from several sources; for a plain new value the setter
// says more clearly that nothing old is to remain.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::MergeTargetInitPos(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasTargetInitPos, fields.targetInitPos_, value);
  return *this;
}
bool CCPVPSceneDataRequest::HasPlayerInitEuler() const { return fields().hasPlayerInitEuler; }
const CCVector3& CCPVPSceneDataRequest::PlayerInitEuler() const { return fields().playerInitEuler_; }
bool CCPVPSceneDataRequest::Builder::HasPlayerInitEuler() const { return Current().hasPlayerInitEuler; }
const CCVector3& CCPVPSceneDataRequest::Builder::PlayerInitEuler() const { return Current().playerInitEuler_; }
// Stores three numbers without saying whether they are degrees or radians, or in which order they
// apply. That has to be known to both ends.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetPlayerInitEuler(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.playerInitEuler_ = std::move(value);
  fields.hasPlayerInitEuler = true;
  return *this;
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::ClearPlayerInitEuler() {
  auto& fields = PrepareBuilder();
  fields.playerInitEuler_ = CCVector3();
  fields.hasPlayerInitEuler = false;
  return *this;
}
// Has a twin for temporaries right below. Both only build the vector and leave flag handling to
// the by-value setter.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetPlayerInitEuler(CCVector3::Builder& builderForValue) {
  return SetPlayerInitEuler(builderForValue.Build());
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetPlayerInitEuler(CCVector3::Builder&& builderForValue) {
  return SetPlayerInitEuler(builderForValue.Build());
}
// Flag and value of the rotation go to MergeMessage as a pair, separate from the position's pair
// above.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::MergePlayerInitEuler(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasPlayerInitEuler, fields.playerInitEuler_, value);
  return *this;
}
// Each element holds its own ring lists, so this is a list of lists once the elements are opened.
const std::vector<CCTargetProperties>& CCPVPSceneDataRequest::TargetPropertiesList() const {
  return fields().targetProperties_;
}
int CCPVPSceneDataRequest::TargetPropertiesCount() const {
  return static_cast<int>(fields().targetProperties_.size());
}
// An element is returned by const reference, so reading its radii through this call doesn't copy
// the vectors inside.
const CCTargetProperties& CCPVPSceneDataRequest::GetTargetProperties(int index) const {
  return fields().targetProperties_.at(static_cast<std::size_t>(index));
}
std::vector<CCTargetProperties>& CCPVPSceneDataRequest::Builder::TargetPropertiesList() {
  return PrepareBuilder().targetProperties_;
}
int CCPVPSceneDataRequest::Builder::TargetPropertiesCount() const {
  return static_cast<int>(Current().targetProperties_.size());
}
const CCTargetProperties& CCPVPSceneDataRequest::Builder::GetTargetProperties(int index) const {
  return Current().targetProperties_.at(static_cast<std::size_t>(index));
}
// Swaps in a new set of properties for one entry. Changing a single radius takes a builder for the
// element, since lists inside a stored message are read-only from here.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetProperties(int index, CCTargetProperties value) {
  PrepareBuilder().targetProperties_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The element should have its center set before it is added. Adding one without it is possible,
// but then the whole request isn't complete.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddTargetProperties(CCTargetProperties value) {
  PrepareBuilder().targetProperties_.push_back(std::move(value));
  return *this;
}
// Adds to the end and keeps existing entries. Passing a span over this builder's own
// TargetPropertiesList() isn't allowed, as the insert may move the elements it is reading.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddRangeTargetProperties(std::span<const CCTargetProperties> values) {
  auto& list = PrepareBuilder().targetProperties_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddRangeTargetProperties(std::initializer_list<CCTargetProperties> values) {
  return AddRangeTargetProperties(std::span<const CCTargetProperties>(values.begin(), values.size()));
}
// An empty list is acceptable to the completeness check, so this can turn an incomplete request
// into a complete one if an entry lacked its center.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::ClearTargetProperties() {
  PrepareBuilder().targetProperties_.clear();
  return *this;
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetProperties(int index, CCTargetProperties::Builder& builderForValue) {
  return SetTargetProperties(index, builderForValue.Build());
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::SetTargetProperties(int index, CCTargetProperties::Builder&& builderForValue) {
  return SetTargetProperties(index, builderForValue.Build());
}
// Uses the element builder as it stands at the time of the call. Adding the result of one builder
// repeatedly yields separate entries.
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddTargetProperties(CCTargetProperties::Builder& builderForValue) {
  return AddTargetProperties(builderForValue.Build());
}
CCPVPSceneDataRequest::Builder& CCPVPSceneDataRequest::Builder::AddTargetProperties(CCTargetProperties::Builder&& builderForValue) {
  return AddTargetProperties(builderForValue.Build());
}

template class Message<CCPVPSceneDataRequest, CCPVPSceneDataRequestFields>;
template class MessageBuilder<CCPVPSceneDataRequest::Builder, CCPVPSceneDataRequest, CCPVPSceneDataRequestFields>;

// A bare result under number 1; nothing of the scene data is sent back in this record.
template <class V, class... S>
void CCPVPSceneDataResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
}
// Being complete here doesn't mean that the scene data was accepted, only that the reply has no
// Required field.
bool CCPVPSceneDataResponseFields::IsInitialized() const { return true; }

bool CCPVPSceneDataResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCPVPSceneDataResponse::Result() const { return fields().result_; }
bool CCPVPSceneDataResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCPVPSceneDataResponse::Builder::Result() const { return Current().result_; }
// The sole content of the reply. If it is never called, the receiver finds HasResult() false and
// Result() 0.
CCPVPSceneDataResponse::Builder& CCPVPSceneDataResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCPVPSceneDataResponse::Builder& CCPVPSceneDataResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}

template class Message<CCPVPSceneDataResponse, CCPVPSceneDataResponseFields>;
template class MessageBuilder<CCPVPSceneDataResponse::Builder, CCPVPSceneDataResponse, CCPVPSceneDataResponseFields>;

// Four optional fields: two vectors, a number and a text. As a list element in two other messages
// it defines part of their layout too.
template <class V, class... S>
void CCTargetSubObjectFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "local_pos", Label::Optional}, Singular{fields.hasLocalPos, fields.localPos_}...);
  visit(FieldDef{2, "local_euler", Label::Optional}, Singular{fields.hasLocalEuler, fields.localEuler_}...);
  visit(FieldDef{3, "move_type", Label::Optional}, Singular{fields.hasMoveType, fields.moveType_}...);
  visit(FieldDef{4, "move_params", Label::Optional}, Singular{fields.hasMoveParams, fields.moveParams_}...);
}
// Required components come in through the two vectors. Lists of this type need an
// element-by-element check for that reason, as CCCarrierData shows.
bool CCTargetSubObjectFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCTargetSubObject::HasLocalPos() const { return fields().hasLocalPos; }
const CCVector3& CCTargetSubObject::LocalPos() const { return fields().localPos_; }
bool CCTargetSubObject::Builder::HasLocalPos() const { return Current().hasLocalPos; }
const CCVector3& CCTargetSubObject::Builder::LocalPos() const { return Current().localPos_; }
// The position and the rotation have the same type, so exchanged calls aren't caught by the
// compiler. Each setter touches its own flag only.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetLocalPos(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.localPos_ = std::move(value);
  fields.hasLocalPos = true;
  return *this;
}
// Leaves the rotation and the movement fields as they are. The sub-object remains valid without a
// position, since the field is optional.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::ClearLocalPos() {
  auto& fields = PrepareBuilder();
  fields.localPos_ = CCVector3();
  fields.hasLocalPos = false;
  return *this;
}
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetLocalPos(CCVector3::Builder& builderForValue) {
  return SetLocalPos(builderForValue.Build());
}
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetLocalPos(CCVector3::Builder&& builderForValue) {
  return SetLocalPos(builderForValue.Build());
}
// Merging a vector that has only y set is meant to affect the stored position in part, whereas
// SetLocalPos with the same vector would leave x and z unset.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::MergeLocalPos(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLocalPos, fields.localPos_, value);
  return *this;
}
bool CCTargetSubObject::HasLocalEuler() const { return fields().hasLocalEuler; }
const CCVector3& CCTargetSubObject::LocalEuler() const { return fields().localEuler_; }
bool CCTargetSubObject::Builder::HasLocalEuler() const { return Current().hasLocalEuler; }
const CCVector3& CCTargetSubObject::Builder::LocalEuler() const { return Current().localEuler_; }
// Takes the three values as one message. An all-zero rotation has to be set component by component
// to count as given.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetLocalEuler(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.localEuler_ = std::move(value);
  fields.hasLocalEuler = true;
  return *this;
}
CCTargetSubObject::Builder& CCTargetSubObject::Builder::ClearLocalEuler() {
  auto& fields = PrepareBuilder();
  fields.localEuler_ = CCVector3();
  fields.hasLocalEuler = false;
  return *this;
}
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetLocalEuler(CCVector3::Builder& builderForValue) {
  return SetLocalEuler(builderForValue.Build());
}
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetLocalEuler(CCVector3::Builder&& builderForValue) {
  return SetLocalEuler(builderForValue.Build());
}
// Works on the rotation pair. The position is not consulted, so the two can be merged
// independently.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::MergeLocalEuler(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLocalEuler, fields.localEuler_, value);
  return *this;
}
bool CCTargetSubObject::HasMoveType() const { return fields().hasMoveType; }
std::int32_t CCTargetSubObject::MoveType() const { return fields().moveType_; }
bool CCTargetSubObject::Builder::HasMoveType() const { return Current().hasMoveType; }
std::int32_t CCTargetSubObject::Builder::MoveType() const { return Current().moveType_; }
// The number decides how a reader interprets the movement, but the record doesn't check it against
// the parameter text.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetMoveType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.moveType_ = std::move(value);
  fields.hasMoveType = true;
  return *this;
}
// Leaves MoveParams() in place. Text that belongs to a removed type should be cleared along with
// it.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::ClearMoveType() {
  auto& fields = PrepareBuilder();
  fields.moveType_ = std::int32_t(0);
  fields.hasMoveType = false;
  return *this;
}
bool CCTargetSubObject::HasMoveParams() const { return fields().hasMoveParams; }
const std::string& CCTargetSubObject::MoveParams() const { return fields().moveParams_; }
bool CCTargetSubObject::Builder::HasMoveParams() const { return Current().hasMoveParams; }
const std::string& CCTargetSubObject::Builder::MoveParams() const { return Current().moveParams_; }
// Stores the text as it is, with no parsing or validation, so a malformed string is noticed only
// by the code that reads it.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::SetMoveParams(std::string value) {
  auto& fields = PrepareBuilder();
  fields.moveParams_ = std::move(value);
  fields.hasMoveParams = true;
  return *this;
}
// An empty text with the flag down. SetMoveParams("") instead would state that the parameters are
// present and empty.
CCTargetSubObject::Builder& CCTargetSubObject::Builder::ClearMoveParams() {
  auto& fields = PrepareBuilder();
  fields.moveParams_ = std::string();
  fields.hasMoveParams = false;
  return *this;
}

template class Message<CCTargetSubObject, CCTargetSubObjectFields>;
template class MessageBuilder<CCTargetSubObject::Builder, CCTargetSubObject, CCTargetSubObjectFields>;

// Three lists precede the single Required vector. Each list is visited as a unit, so a visitor
// sees the radii, then the ring numbers, then the ring indexes, not one ring at a time.
template <class V, class... S>
void CCTargetPropertiesFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "radius", Label::Repeated}, Repeated{fields.radius_}...);
  visit(FieldDef{2, "ring_number", Label::Repeated}, Repeated{fields.ringNumber_}...);
  visit(FieldDef{3, "ring_index", Label::Repeated}, Repeated{fields.ringIndex_}...);
  // The only Required field of this message and itself a vector with Required components, so four
  // flags in all have to be up for the center.
  visit(FieldDef{4, "center", Label::Required}, Singular{fields.hasCenter, fields.center_}...);
}
// The lists contain plain numbers and can't affect the answer, not even when their lengths differ.
// Only the center is decisive.
bool CCTargetPropertiesFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// Radii in stored order. Nothing sorts them, so code that looks for the innermost ring can't rely
// on the first entry being the smallest.
const std::vector<float>& CCTargetProperties::RadiusList() const {
  return fields().radius_;
}
int CCTargetProperties::RadiusCount() const {
  return static_cast<int>(fields().radius_.size());
}
// A const reference to a float inside the message. Copy it if the message may be destroyed first.
const float& CCTargetProperties::GetRadius(int index) const {
  return fields().radius_.at(static_cast<std::size_t>(index));
}
std::vector<float>& CCTargetProperties::Builder::RadiusList() {
  return PrepareBuilder().radius_;
}
int CCTargetProperties::Builder::RadiusCount() const {
  return static_cast<int>(Current().radius_.size());
}
const float& CCTargetProperties::Builder::GetRadius(int index) const {
  return Current().radius_.at(static_cast<std::size_t>(index));
}
// Changes an existing radius and leaves ring number and index at the same position alone. The
// position has to be below RadiusCount().
CCTargetProperties::Builder& CCTargetProperties::Builder::SetRadius(int index, float value) {
  PrepareBuilder().radius_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Extends the radius list only. If entry i of each list is to describe ring i, AddRingNumber and
// AddRingIndex have to be called as well.
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRadius(float value) {
  PrepareBuilder().radius_.push_back(std::move(value));
  return *this;
}
// Takes any contiguous block of floats, such as a vector or an array, and appends it in order.
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRangeRadius(std::span<const float> values) {
  auto& list = PrepareBuilder().radius_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRangeRadius(std::initializer_list<float> values) {
  return AddRangeRadius(std::span<const float>(values.begin(), values.size()));
}
// Empties one of three lists. The other two keep their entries, so their counts no longer match
// this one unless they are cleared as well.
CCTargetProperties::Builder& CCTargetProperties::Builder::ClearRadius() {
  PrepareBuilder().radius_.clear();
  return *this;
}
const std::vector<std::int32_t>& CCTargetProperties::RingNumberList() const {
  return fields().ringNumber_;
}
// May differ from RadiusCount(), as each list has its own size. Compare them before using one
// index for all.
int CCTargetProperties::RingNumberCount() const {
  return static_cast<int>(fields().ringNumber_.size());
}
const std::int32_t& CCTargetProperties::GetRingNumber(int index) const {
  return fields().ringNumber_.at(static_cast<std::size_t>(index));
}
std::vector<std::int32_t>& CCTargetProperties::Builder::RingNumberList() {
  return PrepareBuilder().ringNumber_;
}
int CCTargetProperties::Builder::RingNumberCount() const {
  return static_cast<int>(Current().ringNumber_.size());
}
const std::int32_t& CCTargetProperties::Builder::GetRingNumber(int index) const {
  return Current().ringNumber_.at(static_cast<std::size_t>(index));
}
// Negative or too large positions throw from at(); the other lists aren't touched in either case.
CCTargetProperties::Builder& CCTargetProperties::Builder::SetRingNumber(int index, std::int32_t value) {
  PrepareBuilder().ringNumber_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Duplicate ring numbers are kept. The list isn't a set, and no search takes place before
// appending.
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRingNumber(std::int32_t value) {
  PrepareBuilder().ringNumber_.push_back(std::move(value));
  return *this;
}
// Appends int32 values. The ring index list has the same element type, so a block meant for one
// can be added to the other without a compiler error.
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRangeRingNumber(std::span<const std::int32_t> values) {
  auto& list = PrepareBuilder().ringNumber_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRangeRingNumber(std::initializer_list<std::int32_t> values) {
  return AddRangeRingNumber(std::span<const std::int32_t>(values.begin(), values.size()));
}
// Has no influence on completeness, since a Repeated field may be empty.
CCTargetProperties::Builder& CCTargetProperties::Builder::ClearRingNumber() {
  PrepareBuilder().ringNumber_.clear();
  return *this;
}
const std::vector<std::int32_t>& CCTargetProperties::RingIndexList() const {
  return fields().ringIndex_;
}
int CCTargetProperties::RingIndexCount() const {
  return static_cast<int>(fields().ringIndex_.size());
}
// Reads entry i of the stored indexes. The result is itself a number with the word index in its
// name, so don't confuse it with the argument.
const std::int32_t& CCTargetProperties::GetRingIndex(int index) const {
  return fields().ringIndex_.at(static_cast<std::size_t>(index));
}
std::vector<std::int32_t>& CCTargetProperties::Builder::RingIndexList() {
  return PrepareBuilder().ringIndex_;
}
int CCTargetProperties::Builder::RingIndexCount() const {
  return static_cast<int>(Current().ringIndex_.size());
}
const std::int32_t& CCTargetProperties::Builder::GetRingIndex(int index) const {
  return Current().ringIndex_.at(static_cast<std::size_t>(index));
}
// The first argument is the place in the list, the second the value stored there. Both are
// integers, so swapped arguments compile: SetRingIndex(5, 0) writes 0 at place 5, or throws if
// there are fewer than six entries.
CCTargetProperties::Builder& CCTargetProperties::Builder::SetRingIndex(int index, std::int32_t value) {
  PrepareBuilder().ringIndex_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The argument is the value to append and not a position; the new entry always goes to the end.
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRingIndex(std::int32_t value) {
  PrepareBuilder().ringIndex_.push_back(std::move(value));
  return *this;
}
// Inserts the whole block at the end in one call, so the vector can size itself once for the
// block.
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRangeRingIndex(std::span<const std::int32_t> values) {
  auto& list = PrepareBuilder().ringIndex_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCTargetProperties::Builder& CCTargetProperties::Builder::AddRangeRingIndex(std::initializer_list<std::int32_t> values) {
  return AddRangeRingIndex(std::span<const std::int32_t>(values.begin(), values.size()));
}
// Completes the set of three clearers. Calling all of them gives empty ring lists while the center
// stays set.
CCTargetProperties::Builder& CCTargetProperties::Builder::ClearRingIndex() {
  PrepareBuilder().ringIndex_.clear();
  return *this;
}
bool CCTargetProperties::HasCenter() const { return fields().hasCenter; }
const CCVector3& CCTargetProperties::Center() const { return fields().center_; }
bool CCTargetProperties::Builder::HasCenter() const { return Current().hasCenter; }
const CCVector3& CCTargetProperties::Builder::Center() const { return Current().center_; }
// The one setter here that completeness depends on. The vector passed in needs x, y and z, as its
// flag alone isn't enough.
CCTargetProperties::Builder& CCTargetProperties::Builder::SetCenter(CCVector3 value) {
  auto& fields = PrepareBuilder();
  fields.center_ = std::move(value);
  fields.hasCenter = true;
  return *this;
}
// Makes the properties incomplete, and with them any scene request that holds a copy built
// afterwards.
CCTargetProperties::Builder& CCTargetProperties::Builder::ClearCenter() {
  auto& fields = PrepareBuilder();
  fields.center_ = CCVector3();
  fields.hasCenter = false;
  return *this;
}
CCTargetProperties::Builder& CCTargetProperties::Builder::SetCenter(CCVector3::Builder& builderForValue) {
  return SetCenter(builderForValue.Build());
}
CCTargetProperties::Builder& CCTargetProperties::Builder::SetCenter(CCVector3::Builder&& builderForValue) {
  return SetCenter(builderForValue.Build());
}
// Joins a further vector with the stored center. If no center was set before, MergeMessage
// receives a false flag and a default vector.
CCTargetProperties::Builder& CCTargetProperties::Builder::MergeCenter(const CCVector3& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCenter, fields.center_, value);
  return *this;
}

template class Message<CCTargetProperties, CCTargetPropertiesFields>;
template class MessageBuilder<CCTargetProperties::Builder, CCTargetProperties, CCTargetPropertiesFields>;

// A list and nothing else. The name and element type match field 2 of CCPVPSceneDataRequest, but
// the number here is 1.
template <class V, class... S>
void CCCarrierDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "target_construct_objects", Label::Repeated}, Repeated{fields.targetConstructObjects_}...);
}
// Looks into the elements, as each may hold vectors with Required components. An empty list has
// nothing to object to, so a default message is complete.
bool CCCarrierDataFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// Const view of the entries for reading. The elements are shared with no other message through
// this vector, which belongs to the record.
const std::vector<CCTargetSubObject>& CCCarrierData::TargetConstructObjectsList() const {
  return fields().targetConstructObjects_;
}
int CCCarrierData::TargetConstructObjectsCount() const {
  return static_cast<int>(fields().targetConstructObjects_.size());
}
const CCTargetSubObject& CCCarrierData::GetTargetConstructObjects(int index) const {
  return fields().targetConstructObjects_.at(static_cast<std::size_t>(index));
}
// Mutable view through the write path, and therefore available only on a builder that isn't const.
std::vector<CCTargetSubObject>& CCCarrierData::Builder::TargetConstructObjectsList() {
  return PrepareBuilder().targetConstructObjects_;
}
int CCCarrierData::Builder::TargetConstructObjectsCount() const {
  return static_cast<int>(Current().targetConstructObjects_.size());
}
const CCTargetSubObject& CCCarrierData::Builder::GetTargetConstructObjects(int index) const {
  return Current().targetConstructObjects_.at(static_cast<std::size_t>(index));
}
// Overwrites the entry at a known position. The check by at() happens before the assignment, so a
// wrong index doesn't damage the list.
CCCarrierData::Builder& CCCarrierData::Builder::SetTargetConstructObjects(int index, CCTargetSubObject value) {
  PrepareBuilder().targetConstructObjects_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The same element can be passed to this list and to a scene request, since both take a
// CCTargetSubObject by value.
CCCarrierData::Builder& CCCarrierData::Builder::AddTargetConstructObjects(CCTargetSubObject value) {
  PrepareBuilder().targetConstructObjects_.push_back(std::move(value));
  return *this;
}
// Together with TargetConstructObjectsList() of a finished CCPVPSceneDataRequest, this can take
// over all its sub-objects in one call, as a vector converts to a span of const elements.
CCCarrierData::Builder& CCCarrierData::Builder::AddRangeTargetConstructObjects(std::span<const CCTargetSubObject> values) {
  auto& list = PrepareBuilder().targetConstructObjects_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCCarrierData::Builder& CCCarrierData::Builder::AddRangeTargetConstructObjects(std::initializer_list<CCTargetSubObject> values) {
  return AddRangeTargetConstructObjects(std::span<const CCTargetSubObject>(values.begin(), values.size()));
}
// Returns the builder to its initial state, as there is no other field.
CCCarrierData::Builder& CCCarrierData::Builder::ClearTargetConstructObjects() {
  PrepareBuilder().targetConstructObjects_.clear();
  return *this;
}
CCCarrierData::Builder& CCCarrierData::Builder::SetTargetConstructObjects(int index, CCTargetSubObject::Builder& builderForValue) {
  return SetTargetConstructObjects(index, builderForValue.Build());
}
CCCarrierData::Builder& CCCarrierData::Builder::SetTargetConstructObjects(int index, CCTargetSubObject::Builder&& builderForValue) {
  return SetTargetConstructObjects(index, builderForValue.Build());
}
// Adds a built copy for each call, so one configured builder can serve as a template, as far as
// Build() leaves it usable.
CCCarrierData::Builder& CCCarrierData::Builder::AddTargetConstructObjects(CCTargetSubObject::Builder& builderForValue) {
  return AddTargetConstructObjects(builderForValue.Build());
}
CCCarrierData::Builder& CCCarrierData::Builder::AddTargetConstructObjects(CCTargetSubObject::Builder&& builderForValue) {
  return AddTargetConstructObjects(builderForValue.Build());
}

template class Message<CCCarrierData, CCCarrierDataFields>;
template class MessageBuilder<CCCarrierData::Builder, CCCarrierData, CCCarrierDataFields>;

// The round number is last, as field 3, while in the shot request it is field 2. The same name
// therefore stands for different numbers in neighbouring messages.
template <class V, class... S>
void CCChangeTurnRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "reason", Label::Optional}, Singular{fields.hasReason, fields.reason_}...);
  visit(FieldDef{3, "round_num", Label::Optional}, Singular{fields.hasRoundNum, fields.roundNum_}...);
}
// Optional scalars throughout, so a request with nothing set passes. The handler has to decide
// whether it can act without a round number.
bool CCChangeTurnRequestFields::IsInitialized() const { return true; }

bool CCChangeTurnRequest::HasId() const { return fields().hasId; }
const std::string& CCChangeTurnRequest::Id() const { return fields().id_; }
bool CCChangeTurnRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCChangeTurnRequest::Builder::Id() const { return Current().id_; }
// Only the string field is moved; for the two integers below the same code amounts to a copy.
CCChangeTurnRequest::Builder& CCChangeTurnRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCChangeTurnRequest::Builder& CCChangeTurnRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCChangeTurnRequest::HasReason() const { return fields().hasReason; }
std::int32_t CCChangeTurnRequest::Reason() const { return fields().reason_; }
bool CCChangeTurnRequest::Builder::HasReason() const { return Current().hasReason; }
std::int32_t CCChangeTurnRequest::Builder::Reason() const { return Current().reason_; }
// Stores the code without a check. The reply has a field of the same name and type, which has to
// be filled separately.
CCChangeTurnRequest::Builder& CCChangeTurnRequest::Builder::SetReason(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::move(value);
  fields.hasReason = true;
  return *this;
}
CCChangeTurnRequest::Builder& CCChangeTurnRequest::Builder::ClearReason() {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::int32_t(0);
  fields.hasReason = false;
  return *this;
}
bool CCChangeTurnRequest::HasRoundNum() const { return fields().hasRoundNum; }
std::int32_t CCChangeTurnRequest::RoundNum() const { return fields().roundNum_; }
bool CCChangeTurnRequest::Builder::HasRoundNum() const { return Current().hasRoundNum; }
std::int32_t CCChangeTurnRequest::Builder::RoundNum() const { return Current().roundNum_; }
// Lets the receiver see which round the request refers to, as long as it is set; 0 with the flag
// down means no statement.
CCChangeTurnRequest::Builder& CCChangeTurnRequest::Builder::SetRoundNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roundNum_ = std::move(value);
  fields.hasRoundNum = true;
  return *this;
}
CCChangeTurnRequest::Builder& CCChangeTurnRequest::Builder::ClearRoundNum() {
  auto& fields = PrepareBuilder();
  fields.roundNum_ = std::int32_t(0);
  fields.hasRoundNum = false;
  return *this;
}

template class Message<CCChangeTurnRequest, CCChangeTurnRequestFields>;
template class MessageBuilder<CCChangeTurnRequest::Builder, CCChangeTurnRequest, CCChangeTurnRequestFields>;

// Reason has number 3 here and 2 in the request, because the room status takes the second place.
// Copy by accessor, not by number.
template <class V, class... S>
void CCChangeTurnResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
  visit(FieldDef{3, "reason", Label::Optional}, Singular{fields.hasReason, fields.reason_}...);
}
// Turns on the nested status alone; result and reason can be absent without effect.
bool CCChangeTurnResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCChangeTurnResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCChangeTurnResponse::Result() const { return fields().result_; }
bool CCChangeTurnResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCChangeTurnResponse::Builder::Result() const { return Current().result_; }
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCChangeTurnResponse::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCChangeTurnResponse::RoomStatus() const { return fields().roomStatus_; }
bool CCChangeTurnResponse::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCChangeTurnResponse::Builder::RoomStatus() const { return Current().roomStatus_; }
// Typically the largest part of the reply. Pass it with std::move when the caller doesn't need it
// any more.
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
// Builds a status on the spot. The turn inside that status is not set by this method, the caller
// has to have done so on the builder.
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// Keeps parts of a status stored before, which is of use if the reply starts from a known state
// and only some fields change.
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}
bool CCChangeTurnResponse::HasReason() const { return fields().hasReason; }
std::int32_t CCChangeTurnResponse::Reason() const { return fields().reason_; }
bool CCChangeTurnResponse::Builder::HasReason() const { return Current().hasReason; }
std::int32_t CCChangeTurnResponse::Builder::Reason() const { return Current().reason_; }
// Independent of the result, and any int32 is taken. Raising this flag doesn't mark the reply as
// failed.
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::SetReason(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::move(value);
  fields.hasReason = true;
  return *this;
}
CCChangeTurnResponse::Builder& CCChangeTurnResponse::Builder::ClearReason() {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::int32_t(0);
  fields.hasReason = false;
  return *this;
}

template class Message<CCChangeTurnResponse, CCChangeTurnResponseFields>;
template class MessageBuilder<CCChangeTurnResponse::Builder, CCChangeTurnResponse, CCChangeTurnResponseFields>;

// Four optional fields. The text string is the id, and the content of a chat entry is expressed by
// two numbers, with no field for free text.
template <class V, class... S>
void CCChatInfoFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "time", Label::Optional}, Singular{fields.hasTime, fields.time_}...);
  visit(FieldDef{3, "msg_type", Label::Optional}, Singular{fields.hasMsgType, fields.msgType_}...);
  visit(FieldDef{4, "msg_id", Label::Optional}, Singular{fields.hasMsgId, fields.msgId_}...);
}
// No nested message and nothing Required, so the answer is fixed. CCChatRequest builds on this
// with its own constant.
bool CCChatInfoFields::IsInitialized() const { return true; }

bool CCChatInfo::HasId() const { return fields().hasId; }
const std::string& CCChatInfo::Id() const { return fields().id_; }
bool CCChatInfo::Builder::HasId() const { return Current().hasId; }
const std::string& CCChatInfo::Builder::Id() const { return Current().id_; }
// Identifies by string, while MsgId below is an int32. The similar names SetId and SetMsgId take
// different types, so a mix-up is caught by the compiler.
CCChatInfo::Builder& CCChatInfo::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCChatInfo::Builder& CCChatInfo::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCChatInfo::HasTime() const { return fields().hasTime; }
std::int64_t CCChatInfo::Time() const { return fields().time_; }
bool CCChatInfo::Builder::HasTime() const { return Current().hasTime; }
std::int64_t CCChatInfo::Builder::Time() const { return Current().time_; }
// Supplied by the caller. The builder never reads a clock, so an entry without this call has no
// time.
CCChatInfo::Builder& CCChatInfo::Builder::SetTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.time_ = std::move(value);
  fields.hasTime = true;
  return *this;
}
CCChatInfo::Builder& CCChatInfo::Builder::ClearTime() {
  auto& fields = PrepareBuilder();
  fields.time_ = std::int64_t(0);
  fields.hasTime = false;
  return *this;
}
bool CCChatInfo::HasMsgType() const { return fields().hasMsgType; }
std::int32_t CCChatInfo::MsgType() const { return fields().msgType_; }
bool CCChatInfo::Builder::HasMsgType() const { return Current().hasMsgType; }
std::int32_t CCChatInfo::Builder::MsgType() const { return Current().msgType_; }
// Says how the message id is to be understood, but neither setter tests the combination of the
// two.
CCChatInfo::Builder& CCChatInfo::Builder::SetMsgType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.msgType_ = std::move(value);
  fields.hasMsgType = true;
  return *this;
}
CCChatInfo::Builder& CCChatInfo::Builder::ClearMsgType() {
  auto& fields = PrepareBuilder();
  fields.msgType_ = std::int32_t(0);
  fields.hasMsgType = false;
  return *this;
}
bool CCChatInfo::HasMsgId() const { return fields().hasMsgId; }
std::int32_t CCChatInfo::MsgId() const { return fields().msgId_; }
bool CCChatInfo::Builder::HasMsgId() const { return Current().hasMsgId; }
std::int32_t CCChatInfo::Builder::MsgId() const { return Current().msgId_; }
// Same type as the message type, so swapping the two numbers compiles. Name the values clearly at
// the call site.
CCChatInfo::Builder& CCChatInfo::Builder::SetMsgId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.msgId_ = std::move(value);
  fields.hasMsgId = true;
  return *this;
}
CCChatInfo::Builder& CCChatInfo::Builder::ClearMsgId() {
  auto& fields = PrepareBuilder();
  fields.msgId_ = std::int32_t(0);
  fields.hasMsgId = false;
  return *this;
}

template class Message<CCChatInfo, CCChatInfoFields>;
template class MessageBuilder<CCChatInfo::Builder, CCChatInfo, CCChatInfoFields>;

// One optional nested message, wrapped in Singular like a scalar: the visitor tells them apart by
// the type of the value, not by the label.
template <class V, class... S>
void CCChatRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "chat_info", Label::Optional}, Singular{fields.hasChatInfo, fields.chatInfo_}...);
}
// May stay constant only as long as CCChatInfo has no Required field. A change there would have to
// be followed here.
bool CCChatRequestFields::IsInitialized() const { return true; }

bool CCChatRequest::HasChatInfo() const { return fields().hasChatInfo; }
const CCChatInfo& CCChatRequest::ChatInfo() const { return fields().chatInfo_; }
bool CCChatRequest::Builder::HasChatInfo() const { return Current().hasChatInfo; }
const CCChatInfo& CCChatRequest::Builder::ChatInfo() const { return Current().chatInfo_; }
// Stores the complete chat info. Calling it again replaces the earlier entry, so a request holds
// one at most.
CCChatRequest::Builder& CCChatRequest::Builder::SetChatInfo(CCChatInfo value) {
  auto& fields = PrepareBuilder();
  fields.chatInfo_ = std::move(value);
  fields.hasChatInfo = true;
  return *this;
}
// Afterwards HasChatInfo() is false, while ChatInfo() still returns a usable reference to a
// default entry.
CCChatRequest::Builder& CCChatRequest::Builder::ClearChatInfo() {
  auto& fields = PrepareBuilder();
  fields.chatInfo_ = CCChatInfo();
  fields.hasChatInfo = false;
  return *this;
}
// Saves the caller an explicit Build(). The overload for temporaries below does the same work.
CCChatRequest::Builder& CCChatRequest::Builder::SetChatInfo(CCChatInfo::Builder& builderForValue) {
  return SetChatInfo(builderForValue.Build());
}
CCChatRequest::Builder& CCChatRequest::Builder::SetChatInfo(CCChatInfo::Builder&& builderForValue) {
  return SetChatInfo(builderForValue.Build());
}
// Adds information to an entry already stored, for instance a time to one that has only an id and
// type.
CCChatRequest::Builder& CCChatRequest::Builder::MergeChatInfo(const CCChatInfo& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasChatInfo, fields.chatInfo_, value);
  return *this;
}

template class Message<CCChatRequest, CCChatRequestFields>;
template class MessageBuilder<CCChatRequest::Builder, CCChatRequest, CCChatRequestFields>;

// Result under number 1, in keeping with the other replies of this shape.
template <class V, class... S>
void CCChatResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
}
// Fixed answer for a record with one optional number.
bool CCChatResponseFields::IsInitialized() const { return true; }

bool CCChatResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCChatResponse::Result() const { return fields().result_; }
bool CCChatResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCChatResponse::Builder::Result() const { return Current().result_; }
// Without this call the reply is still complete but carries no information.
CCChatResponse::Builder& CCChatResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCChatResponse::Builder& CCChatResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}

template class Message<CCChatResponse, CCChatResponseFields>;
template class MessageBuilder<CCChatResponse::Builder, CCChatResponse, CCChatResponseFields>;

// The field list of another id-only request; the visitor sees number 1, name and label and doesn't
// learn the message type from them.
template <class V, class... S>
void CCQuitGameRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// A request without an id is complete as far as the labels go.
bool CCQuitGameRequestFields::IsInitialized() const { return true; }

bool CCQuitGameRequest::HasId() const { return fields().hasId; }
const std::string& CCQuitGameRequest::Id() const { return fields().id_; }
bool CCQuitGameRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCQuitGameRequest::Builder::Id() const { return Current().id_; }
// Text is taken over unchanged, and a second call replaces the first id.
CCQuitGameRequest::Builder& CCQuitGameRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCQuitGameRequest::Builder& CCQuitGameRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCQuitGameRequest, CCQuitGameRequestFields>;
template class MessageBuilder<CCQuitGameRequest::Builder, CCQuitGameRequest, CCQuitGameRequestFields>;

// Thirteen fields, the longest list here. The reward list is number 2 and uses Repeated; the rest
// are single and optional, so the visitor receives a flag for each of them.
template <class V, class... S>
void CCGameResultStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{2, "reward_items", Label::Repeated}, Repeated{fields.rewardItems_}...);
  visit(FieldDef{3, "reason", Label::Optional}, Singular{fields.hasReason, fields.reason_}...);
  visit(FieldDef{4, "is_client_shown", Label::Optional}, Singular{fields.hasIsClientShown, fields.isClientShown_}...);
  visit(FieldDef{5, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  visit(FieldDef{6, "oppon_arena_total_cup", Label::Optional}, Singular{fields.hasOpponArenaTotalCup, fields.opponArenaTotalCup_}...);
  visit(FieldDef{7, "oppon_arena_cur_gain_cup", Label::Optional}, Singular{fields.hasOpponArenaCurGainCup, fields.opponArenaCurGainCup_}...);
  visit(FieldDef{8, "player_arena_total_cup", Label::Optional}, Singular{fields.hasPlayerArenaTotalCup, fields.playerArenaTotalCup_}...);
  visit(FieldDef{9, "player_arena_cur_gain_cup", Label::Optional}, Singular{fields.hasPlayerArenaCurGainCup, fields.playerArenaCurGainCup_}...);
  visit(FieldDef{10, "arena_status", Label::Optional}, Singular{fields.hasArenaStatus, fields.arenaStatus_}...);
  visit(FieldDef{11, "author_id", Label::Optional}, Singular{fields.hasAuthorId, fields.authorId_}...);
  // The declared name sets the digit apart with underscores, which the member name doesn't.
  // Anything that looks fields up by name has to use this spelling.
  visit(FieldDef{12, "next_box_qua_ge_1_win_times", Label::Optional}, Singular{fields.hasNextBoxQuaGe1WinTimes, fields.nextBoxQuaGe1WinTimes_}...);
  visit(FieldDef{13, "box_qua", Label::Optional}, Singular{fields.hasBoxQua, fields.boxQua_}...);
}
// Constant in spite of three nested message types. It rests on CCItem, CCUserData and
// CCArenaStatus having no Required fields; for CCArenaStatus that can be seen above, the other two
// come from the header.
bool CCGameResultStatusFields::IsInitialized() const { return true; }

bool CCGameResultStatus::HasState() const { return fields().hasState; }
std::int32_t CCGameResultStatus::State() const { return fields().state_; }
bool CCGameResultStatus::Builder::HasState() const { return Current().hasState; }
std::int32_t CCGameResultStatus::Builder::State() const { return Current().state_; }
// Leaves the reason untouched, though the two are often changed together. Each has its own flag.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
// Rewards in the order in which they were added, without merging of equal items.
const std::vector<CCItem>& CCGameResultStatus::RewardItemsList() const {
  return fields().rewardItems_;
}
int CCGameResultStatus::RewardItemsCount() const {
  return static_cast<int>(fields().rewardItems_.size());
}
// Throws on a wrong index instead of returning an empty item, so compare with RewardItemsCount()
// when the number of rewards is unknown.
const CCItem& CCGameResultStatus::GetRewardItems(int index) const {
  return fields().rewardItems_.at(static_cast<std::size_t>(index));
}
// Allows rewards to be removed or reordered in place, for which there is no separate method.
std::vector<CCItem>& CCGameResultStatus::Builder::RewardItemsList() {
  return PrepareBuilder().rewardItems_;
}
int CCGameResultStatus::Builder::RewardItemsCount() const {
  return static_cast<int>(Current().rewardItems_.size());
}
const CCItem& CCGameResultStatus::Builder::GetRewardItems(int index) const {
  return Current().rewardItems_.at(static_cast<std::size_t>(index));
}
// Exchanges one reward for another. The position must exist, so this can't be used to fill an
// empty list.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetRewardItems(int index, CCItem value) {
  PrepareBuilder().rewardItems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Two equal items stay two entries. If amounts should be added up, that has to happen before the
// call.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::AddRewardItems(CCItem value) {
  PrepareBuilder().rewardItems_.push_back(std::move(value));
  return *this;
}
// Appends copies of all items in the span. Called twice with the same span, it stores each reward
// twice.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::AddRangeRewardItems(std::span<const CCItem> values) {
  auto& list = PrepareBuilder().rewardItems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::AddRangeRewardItems(std::initializer_list<CCItem> values) {
  return AddRangeRewardItems(std::span<const CCItem>(values.begin(), values.size()));
}
// Drops the rewards but keeps totals, gains and box fields, which are stored separately.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearRewardItems() {
  PrepareBuilder().rewardItems_.clear();
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetRewardItems(int index, CCItem::Builder& builderForValue) {
  return SetRewardItems(index, builderForValue.Build());
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetRewardItems(int index, CCItem::Builder&& builderForValue) {
  return SetRewardItems(index, builderForValue.Build());
}
// Appends a reward from its builder, built before the list is changed.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::AddRewardItems(CCItem::Builder& builderForValue) {
  return AddRewardItems(builderForValue.Build());
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::AddRewardItems(CCItem::Builder&& builderForValue) {
  return AddRewardItems(builderForValue.Build());
}
bool CCGameResultStatus::HasReason() const { return fields().hasReason; }
std::int32_t CCGameResultStatus::Reason() const { return fields().reason_; }
bool CCGameResultStatus::Builder::HasReason() const { return Current().hasReason; }
std::int32_t CCGameResultStatus::Builder::Reason() const { return Current().reason_; }
// A code without a fixed range. It shares its name with fields in the change-turn messages, but
// nothing here says that the numbers mean the same.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetReason(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::move(value);
  fields.hasReason = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearReason() {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::int32_t(0);
  fields.hasReason = false;
  return *this;
}
bool CCGameResultStatus::HasIsClientShown() const { return fields().hasIsClientShown; }
bool CCGameResultStatus::IsClientShown() const { return fields().isClientShown_; }
bool CCGameResultStatus::Builder::HasIsClientShown() const { return Current().hasIsClientShown; }
bool CCGameResultStatus::Builder::IsClientShown() const { return Current().isClientShown_; }
// Three states are possible: shown, not shown and not stated. The getter folds the last two into
// false.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetIsClientShown(bool value) {
  auto& fields = PrepareBuilder();
  fields.isClientShown_ = std::move(value);
  fields.hasIsClientShown = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearIsClientShown() {
  auto& fields = PrepareBuilder();
  fields.isClientShown_ = bool(false);
  fields.hasIsClientShown = false;
  return *this;
}
bool CCGameResultStatus::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCGameResultStatus::UserData() const { return fields().userData_; }
bool CCGameResultStatus::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGameResultStatus::Builder::UserData() const { return Current().userData_; }
// Can be a heavy message. Passing an rvalue lets it move through the parameter into the record.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// Afterwards a default CCUserData is returned by the getter. Arena and cup fields stay, as they
// aren't part of it.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Leaves user data from an earlier call in play, where SetUserData would discard it.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
bool CCGameResultStatus::HasOpponArenaTotalCup() const { return fields().hasOpponArenaTotalCup; }
std::int32_t CCGameResultStatus::OpponArenaTotalCup() const { return fields().opponArenaTotalCup_; }
bool CCGameResultStatus::Builder::HasOpponArenaTotalCup() const { return Current().hasOpponArenaTotalCup; }
std::int32_t CCGameResultStatus::Builder::OpponArenaTotalCup() const { return Current().opponArenaTotalCup_; }
// The opponent's total, set as an absolute value. The current gain isn't added to it here, so
// clarify on both ends whether the total already contains it.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetOpponArenaTotalCup(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.opponArenaTotalCup_ = std::move(value);
  fields.hasOpponArenaTotalCup = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearOpponArenaTotalCup() {
  auto& fields = PrepareBuilder();
  fields.opponArenaTotalCup_ = std::int32_t(0);
  fields.hasOpponArenaTotalCup = false;
  return *this;
}
bool CCGameResultStatus::HasOpponArenaCurGainCup() const { return fields().hasOpponArenaCurGainCup; }
std::int32_t CCGameResultStatus::OpponArenaCurGainCup() const { return fields().opponArenaCurGainCup_; }
bool CCGameResultStatus::Builder::HasOpponArenaCurGainCup() const { return Current().hasOpponArenaCurGainCup; }
std::int32_t CCGameResultStatus::Builder::OpponArenaCurGainCup() const { return Current().opponArenaCurGainCup_; }
// Can be negative, as the type is signed, so a loss can be expressed as a gain below 0.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetOpponArenaCurGainCup(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.opponArenaCurGainCup_ = std::move(value);
  fields.hasOpponArenaCurGainCup = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearOpponArenaCurGainCup() {
  auto& fields = PrepareBuilder();
  fields.opponArenaCurGainCup_ = std::int32_t(0);
  fields.hasOpponArenaCurGainCup = false;
  return *this;
}
bool CCGameResultStatus::HasPlayerArenaTotalCup() const { return fields().hasPlayerArenaTotalCup; }
std::int32_t CCGameResultStatus::PlayerArenaTotalCup() const { return fields().playerArenaTotalCup_; }
bool CCGameResultStatus::Builder::HasPlayerArenaTotalCup() const { return Current().hasPlayerArenaTotalCup; }
std::int32_t CCGameResultStatus::Builder::PlayerArenaTotalCup() const { return Current().playerArenaTotalCup_; }
// Player counterpart of the opponent total. Four similar int32 setters follow each other, so check
// the prefix and suffix when editing calls.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetPlayerArenaTotalCup(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.playerArenaTotalCup_ = std::move(value);
  fields.hasPlayerArenaTotalCup = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearPlayerArenaTotalCup() {
  auto& fields = PrepareBuilder();
  fields.playerArenaTotalCup_ = std::int32_t(0);
  fields.hasPlayerArenaTotalCup = false;
  return *this;
}
bool CCGameResultStatus::HasPlayerArenaCurGainCup() const { return fields().hasPlayerArenaCurGainCup; }
std::int32_t CCGameResultStatus::PlayerArenaCurGainCup() const { return fields().playerArenaCurGainCup_; }
bool CCGameResultStatus::Builder::HasPlayerArenaCurGainCup() const { return Current().hasPlayerArenaCurGainCup; }
std::int32_t CCGameResultStatus::Builder::PlayerArenaCurGainCup() const { return Current().playerArenaCurGainCup_; }
// Independent of the total: setting a gain of 5 with a total of 20 leaves PlayerArenaTotalCup() at
// 20.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetPlayerArenaCurGainCup(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.playerArenaCurGainCup_ = std::move(value);
  fields.hasPlayerArenaCurGainCup = true;
  return *this;
}
// Gives 0 with the flag down, which a reader can distinguish from a match that explicitly brought
// no cups.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearPlayerArenaCurGainCup() {
  auto& fields = PrepareBuilder();
  fields.playerArenaCurGainCup_ = std::int32_t(0);
  fields.hasPlayerArenaCurGainCup = false;
  return *this;
}
bool CCGameResultStatus::HasArenaStatus() const { return fields().hasArenaStatus; }
const CCArenaStatus& CCGameResultStatus::ArenaStatus() const { return fields().arenaStatus_; }
bool CCGameResultStatus::Builder::HasArenaStatus() const { return Current().hasArenaStatus; }
const CCArenaStatus& CCGameResultStatus::Builder::ArenaStatus() const { return Current().arenaStatus_; }
// Replaces tier and the list of arena states together, since both live in the nested message.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetArenaStatus(CCArenaStatus value) {
  auto& fields = PrepareBuilder();
  fields.arenaStatus_ = std::move(value);
  fields.hasArenaStatus = true;
  return *this;
}
// Empties the arena part only. The cup totals above aren't taken from it and remain.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearArenaStatus() {
  auto& fields = PrepareBuilder();
  fields.arenaStatus_ = CCArenaStatus();
  fields.hasArenaStatus = false;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetArenaStatus(CCArenaStatus::Builder& builderForValue) {
  return SetArenaStatus(builderForValue.Build());
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetArenaStatus(CCArenaStatus::Builder&& builderForValue) {
  return SetArenaStatus(builderForValue.Build());
}
// Treats the stored arena status as a base. Because it contains a list, check how lists are merged
// before using this for a full refresh.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::MergeArenaStatus(const CCArenaStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasArenaStatus, fields.arenaStatus_, value);
  return *this;
}
bool CCGameResultStatus::HasAuthorId() const { return fields().hasAuthorId; }
const std::string& CCGameResultStatus::AuthorId() const { return fields().authorId_; }
bool CCGameResultStatus::Builder::HasAuthorId() const { return Current().hasAuthorId; }
const std::string& CCGameResultStatus::Builder::AuthorId() const { return Current().authorId_; }
// A string, in contrast to the numeric neighbours. It is stored without being compared with any id
// inside the user data.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetAuthorId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.authorId_ = std::move(value);
  fields.hasAuthorId = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearAuthorId() {
  auto& fields = PrepareBuilder();
  fields.authorId_ = std::string();
  fields.hasAuthorId = false;
  return *this;
}
bool CCGameResultStatus::HasNextBoxQuaGe1WinTimes() const { return fields().hasNextBoxQuaGe1WinTimes; }
std::int32_t CCGameResultStatus::NextBoxQuaGe1WinTimes() const { return fields().nextBoxQuaGe1WinTimes_; }
bool CCGameResultStatus::Builder::HasNextBoxQuaGe1WinTimes() const { return Current().hasNextBoxQuaGe1WinTimes; }
std::int32_t CCGameResultStatus::Builder::NextBoxQuaGe1WinTimes() const { return Current().nextBoxQuaGe1WinTimes_; }
// A plain count that is not lowered by anything here; after a win the caller has to supply the new
// number.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetNextBoxQuaGe1WinTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.nextBoxQuaGe1WinTimes_ = std::move(value);
  fields.hasNextBoxQuaGe1WinTimes = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearNextBoxQuaGe1WinTimes() {
  auto& fields = PrepareBuilder();
  fields.nextBoxQuaGe1WinTimes_ = std::int32_t(0);
  fields.hasNextBoxQuaGe1WinTimes = false;
  return *this;
}
bool CCGameResultStatus::HasBoxQua() const { return fields().hasBoxQua; }
std::int32_t CCGameResultStatus::BoxQua() const { return fields().boxQua_; }
bool CCGameResultStatus::Builder::HasBoxQua() const { return Current().hasBoxQua; }
std::int32_t CCGameResultStatus::Builder::BoxQua() const { return Current().boxQua_; }
// The last field, number 13. A 0 can be a stated quality or just the default, so HasBoxQua() has
// to be asked.
CCGameResultStatus::Builder& CCGameResultStatus::Builder::SetBoxQua(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.boxQua_ = std::move(value);
  fields.hasBoxQua = true;
  return *this;
}
CCGameResultStatus::Builder& CCGameResultStatus::Builder::ClearBoxQua() {
  auto& fields = PrepareBuilder();
  fields.boxQua_ = std::int32_t(0);
  fields.hasBoxQua = false;
  return *this;
}

template class Message<CCGameResultStatus, CCGameResultStatusFields>;
template class MessageBuilder<CCGameResultStatus::Builder, CCGameResultStatus, CCGameResultStatusFields>;

// Scalars first, then the two nested messages as 5 and 6. Both numbers differ from those used for
// the same types in the replies.
template <class V, class... S>
void CCGameStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
  visit(FieldDef{4, "entry_fee", Label::Optional}, Singular{fields.hasEntryFee, fields.entryFee_}...);
  visit(FieldDef{5, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
  visit(FieldDef{6, "game_result_status", Label::Optional}, Singular{fields.hasGameResultStatus, fields.gameResultStatus_}...);
}
// The room status requires a real check, the result status doesn't. One nested message of the
// first kind is enough to rule out a constant.
bool CCGameStatusFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCGameStatus::HasState() const { return fields().hasState; }
std::int32_t CCGameStatus::State() const { return fields().state_; }
bool CCGameStatus::Builder::HasState() const { return Current().hasState; }
std::int32_t CCGameStatus::Builder::State() const { return Current().state_; }
// Separate from the State() of the nested result status. Both are int32 under number 1 of their
// message, so make sure which level is meant.
CCGameStatus::Builder& CCGameStatus::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCGameStatus::Builder& CCGameStatus::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
bool CCGameStatus::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCGameStatus::RoomType() const { return fields().roomType_; }
bool CCGameStatus::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCGameStatus::Builder::RoomType() const { return Current().roomType_; }
// Setting the type doesn't touch the arena id or entry fee, even if these depend on it by the
// game's rules.
CCGameStatus::Builder& CCGameStatus::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCGameStatus::Builder& CCGameStatus::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCGameStatus::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCGameStatus::ArenaId() const { return fields().arenaId_; }
bool CCGameStatus::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCGameStatus::Builder::ArenaId() const { return Current().arenaId_; }
// Same type and name as in the match messages, so the number can be handed over without
// conversion.
CCGameStatus::Builder& CCGameStatus::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCGameStatus::Builder& CCGameStatus::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}
bool CCGameStatus::HasEntryFee() const { return fields().hasEntryFee; }
std::int64_t CCGameStatus::EntryFee() const { return fields().entryFee_; }
bool CCGameStatus::Builder::HasEntryFee() const { return Current().hasEntryFee; }
std::int64_t CCGameStatus::Builder::EntryFee() const { return Current().entryFee_; }
// Takes a 64-bit amount, and negative values aren't refused. Avoid passing it through an int32 on
// the way, which would cut large fees.
CCGameStatus::Builder& CCGameStatus::Builder::SetEntryFee(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.entryFee_ = std::move(value);
  fields.hasEntryFee = true;
  return *this;
}
// Distinguishes no statement about a fee from a fee of 0, which SetEntryFee(0) would express.
CCGameStatus::Builder& CCGameStatus::Builder::ClearEntryFee() {
  auto& fields = PrepareBuilder();
  fields.entryFee_ = std::int64_t(0);
  fields.hasEntryFee = false;
  return *this;
}
bool CCGameStatus::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCGameStatus::RoomStatus() const { return fields().roomStatus_; }
bool CCGameStatus::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCGameStatus::Builder::RoomStatus() const { return Current().roomStatus_; }
// Holds the current room state as a whole. The nested result status is independent, so both can be
// present at once.
CCGameStatus::Builder& CCGameStatus::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
// For a game whose room no longer applies: the status goes while state, type and arena id stay.
CCGameStatus::Builder& CCGameStatus::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
CCGameStatus::Builder& CCGameStatus::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCGameStatus::Builder& CCGameStatus::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// Continues from the stored room status. An entry for the second user that is not in the new
// message isn't reset by this method itself.
CCGameStatus::Builder& CCGameStatus::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}
bool CCGameStatus::HasGameResultStatus() const { return fields().hasGameResultStatus; }
const CCGameResultStatus& CCGameStatus::GameResultStatus() const { return fields().gameResultStatus_; }
bool CCGameStatus::Builder::HasGameResultStatus() const { return Current().hasGameResultStatus; }
const CCGameResultStatus& CCGameStatus::Builder::GameResultStatus() const { return Current().gameResultStatus_; }
// Stored by value like the room status. A copy here doesn't follow later changes to the builder it
// came from.
CCGameStatus::Builder& CCGameStatus::Builder::SetGameResultStatus(CCGameResultStatus value) {
  auto& fields = PrepareBuilder();
  fields.gameResultStatus_ = std::move(value);
  fields.hasGameResultStatus = true;
  return *this;
}
CCGameStatus::Builder& CCGameStatus::Builder::ClearGameResultStatus() {
  auto& fields = PrepareBuilder();
  fields.gameResultStatus_ = CCGameResultStatus();
  fields.hasGameResultStatus = false;
  return *this;
}
CCGameStatus::Builder& CCGameStatus::Builder::SetGameResultStatus(CCGameResultStatus::Builder& builderForValue) {
  return SetGameResultStatus(builderForValue.Build());
}
CCGameStatus::Builder& CCGameStatus::Builder::SetGameResultStatus(CCGameResultStatus::Builder&& builderForValue) {
  return SetGameResultStatus(builderForValue.Build());
}
// Pairs the result flag with the result value for MergeMessage. Since the type contains a reward
// list, use the setter if the new rewards should replace the old.
CCGameStatus::Builder& CCGameStatus::Builder::MergeGameResultStatus(const CCGameResultStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasGameResultStatus, fields.gameResultStatus_, value);
  return *this;
}

template class Message<CCGameStatus, CCGameStatusFields>;
template class MessageBuilder<CCGameStatus::Builder, CCGameStatus, CCGameStatusFields>;

// Defines id, room type and arena id as 1, 2 and 3. The three visitors that follow for the
// confirm, active and cancel request messages list exactly the same.
template <class V, class... S>
void CCMatchRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
}
// None of the three is Required, so a request without a room type passes and has to be dealt with
// by the receiver.
bool CCMatchRequestFields::IsInitialized() const { return true; }

bool CCMatchRequest::HasId() const { return fields().hasId; }
const std::string& CCMatchRequest::Id() const { return fields().id_; }
bool CCMatchRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCMatchRequest::Builder::Id() const { return Current().id_; }
// The first of three independent fields; the order in which they are set doesn't matter.
CCMatchRequest::Builder& CCMatchRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCMatchRequest::Builder& CCMatchRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCMatchRequest::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCMatchRequest::RoomType() const { return fields().roomType_; }
bool CCMatchRequest::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCMatchRequest::Builder::RoomType() const { return Current().roomType_; }
// Room type 0 should be set explicitly if it is a real type, as the default would otherwise look
// just like it.
CCMatchRequest::Builder& CCMatchRequest::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCMatchRequest::Builder& CCMatchRequest::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCMatchRequest::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCMatchRequest::ArenaId() const { return fields().arenaId_; }
bool CCMatchRequest::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCMatchRequest::Builder::ArenaId() const { return Current().arenaId_; }
// Has the same parameter type as SetRoomType, so a swapped pair of numbers isn't reported by the
// compiler.
CCMatchRequest::Builder& CCMatchRequest::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCMatchRequest::Builder& CCMatchRequest::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}

template class Message<CCMatchRequest, CCMatchRequestFields>;
template class MessageBuilder<CCMatchRequest::Builder, CCMatchRequest, CCMatchRequestFields>;

// Kept as a separate list although it equals the one for CCMatchRequest. Data encoded from one
// would therefore fit the other, and the message kind has to be known from the context.
template <class V, class... S>
void CCMatchConfirmFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
}
// Confirming with nothing set is complete by this rule, so the id has to be tested where it is
// needed.
bool CCMatchConfirmFields::IsInitialized() const { return true; }

bool CCMatchConfirm::HasId() const { return fields().hasId; }
const std::string& CCMatchConfirm::Id() const { return fields().id_; }
bool CCMatchConfirm::Builder::HasId() const { return Current().hasId; }
const std::string& CCMatchConfirm::Builder::Id() const { return Current().id_; }
// Usually the same id as in the request, but copying it is up to the caller, because no conversion
// from CCMatchRequest is offered here.
CCMatchConfirm::Builder& CCMatchConfirm::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCMatchConfirm::Builder& CCMatchConfirm::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCMatchConfirm::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCMatchConfirm::RoomType() const { return fields().roomType_; }
bool CCMatchConfirm::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCMatchConfirm::Builder::RoomType() const { return Current().roomType_; }
// Stored separately from the value in the original request; no comparison is made if the two
// differ.
CCMatchConfirm::Builder& CCMatchConfirm::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCMatchConfirm::Builder& CCMatchConfirm::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCMatchConfirm::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCMatchConfirm::ArenaId() const { return fields().arenaId_; }
bool CCMatchConfirm::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCMatchConfirm::Builder::ArenaId() const { return Current().arenaId_; }
// Sets just the arena id. A confirm message can lack the room type and still carry this one.
CCMatchConfirm::Builder& CCMatchConfirm::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCMatchConfirm::Builder& CCMatchConfirm::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}

template class Message<CCMatchConfirm, CCMatchConfirmFields>;
template class MessageBuilder<CCMatchConfirm::Builder, CCMatchConfirm, CCMatchConfirmFields>;

// Third list with the same content. If a field is added to one, give it a number that the other
// three don't use for something else, so that the group stays easy to compare.
template <class V, class... S>
void CCMatchActiveFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
}
// Optional fields only, so no state of this record is incomplete.
bool CCMatchActiveFields::IsInitialized() const { return true; }

bool CCMatchActive::HasId() const { return fields().hasId; }
const std::string& CCMatchActive::Id() const { return fields().id_; }
bool CCMatchActive::Builder::HasId() const { return Current().hasId; }
const std::string& CCMatchActive::Builder::Id() const { return Current().id_; }
// Replaces the id and raises its flag. The other two fields keep what they held, which matters if
// one builder serves several ids.
CCMatchActive::Builder& CCMatchActive::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCMatchActive::Builder& CCMatchActive::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCMatchActive::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCMatchActive::RoomType() const { return fields().roomType_; }
bool CCMatchActive::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCMatchActive::Builder::RoomType() const { return Current().roomType_; }
// Any int32 is kept, including numbers unknown to this side, so that they can be passed on
// unchanged.
CCMatchActive::Builder& CCMatchActive::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCMatchActive::Builder& CCMatchActive::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCMatchActive::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCMatchActive::ArenaId() const { return fields().arenaId_; }
bool CCMatchActive::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCMatchActive::Builder::ArenaId() const { return Current().arenaId_; }
// Arena id 0 and an absent arena id read the same through ArenaId(); HasArenaId() decides.
CCMatchActive::Builder& CCMatchActive::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCMatchActive::Builder& CCMatchActive::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}

template class Message<CCMatchActive, CCMatchActiveFields>;
template class MessageBuilder<CCMatchActive::Builder, CCMatchActive, CCMatchActiveFields>;

// Fourth and last of the equal lists. The reply to it has the result in the place of the id, so
// number 1 changes from a string to an int32 between request and reply.
template <class V, class... S>
void CCMatchCancelRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
}
// A cancel request without an id is accepted here, and whoever handles it needs an answer for that
// case.
bool CCMatchCancelRequestFields::IsInitialized() const { return true; }

bool CCMatchCancelRequest::HasId() const { return fields().hasId; }
const std::string& CCMatchCancelRequest::Id() const { return fields().id_; }
bool CCMatchCancelRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCMatchCancelRequest::Builder::Id() const { return Current().id_; }
// Identifies by text. No check is made that a match request with this id was ever sent.
CCMatchCancelRequest::Builder& CCMatchCancelRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCMatchCancelRequest::Builder& CCMatchCancelRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCMatchCancelRequest::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCMatchCancelRequest::RoomType() const { return fields().roomType_; }
bool CCMatchCancelRequest::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCMatchCancelRequest::Builder::RoomType() const { return Current().roomType_; }
// Optional extra information. Leaving it out keeps the request complete.
CCMatchCancelRequest::Builder& CCMatchCancelRequest::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCMatchCancelRequest::Builder& CCMatchCancelRequest::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCMatchCancelRequest::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCMatchCancelRequest::ArenaId() const { return fields().arenaId_; }
bool CCMatchCancelRequest::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCMatchCancelRequest::Builder::ArenaId() const { return Current().arenaId_; }
// Each of the three values can be given or left out, and the accessors don't enforce that room
// type and arena id come together.
CCMatchCancelRequest::Builder& CCMatchCancelRequest::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCMatchCancelRequest::Builder& CCMatchCancelRequest::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}

template class Message<CCMatchCancelRequest, CCMatchCancelRequestFields>;
template class MessageBuilder<CCMatchCancelRequest::Builder, CCMatchCancelRequest, CCMatchCancelRequestFields>;

// Numbers 1 to 3 agree with CCMatchCancelResponse, and the nested messages follow as 4 and 5.
// CCRecoverResponse has the same five fields in another order, so don't copy its numbers.
template <class V, class... S>
void CCMatchResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
  visit(FieldDef{4, "room_status", Label::Optional}, Singular{fields.hasRoomStatus, fields.roomStatus_}...);
  visit(FieldDef{5, "pvp_start_data", Label::Optional}, Singular{fields.hasPvpStartData, fields.pvpStartData_}...);
}
// The nested room status is the reason. A reply that reports only a result, with no status
// attached, has no Required component to fail on.
bool CCMatchResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCMatchResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCMatchResponse::Result() const { return fields().result_; }
bool CCMatchResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCMatchResponse::Builder::Result() const { return Current().result_; }
// Receivers should look at this before the nested messages, but the presence of those is shown
// only by their own flags.
CCMatchResponse::Builder& CCMatchResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCMatchResponse::Builder& CCMatchResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCMatchResponse::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCMatchResponse::RoomType() const { return fields().roomType_; }
bool CCMatchResponse::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCMatchResponse::Builder::RoomType() const { return Current().roomType_; }
// Filled in by the answering side. It isn't taken from the room status, which has no such field.
CCMatchResponse::Builder& CCMatchResponse::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCMatchResponse::Builder& CCMatchResponse::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCMatchResponse::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCMatchResponse::ArenaId() const { return fields().arenaId_; }
bool CCMatchResponse::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCMatchResponse::Builder::ArenaId() const { return Current().arenaId_; }
// Stored beside the nested messages, so it can be read without opening the room status.
CCMatchResponse::Builder& CCMatchResponse::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCMatchResponse::Builder& CCMatchResponse::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}
bool CCMatchResponse::HasRoomStatus() const { return fields().hasRoomStatus; }
const CCRoomStatus& CCMatchResponse::RoomStatus() const { return fields().roomStatus_; }
bool CCMatchResponse::Builder::HasRoomStatus() const { return Current().hasRoomStatus; }
const CCRoomStatus& CCMatchResponse::Builder::RoomStatus() const { return Current().roomStatus_; }
// Replaces the whole nested status and marks it present, even if the passed message is a default
// one.
CCMatchResponse::Builder& CCMatchResponse::Builder::SetRoomStatus(CCRoomStatus value) {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = std::move(value);
  fields.hasRoomStatus = true;
  return *this;
}
// Removes both user entries with the status. Start data and arena id are separate fields and stay.
CCMatchResponse::Builder& CCMatchResponse::Builder::ClearRoomStatus() {
  auto& fields = PrepareBuilder();
  fields.roomStatus_ = CCRoomStatus();
  fields.hasRoomStatus = false;
  return *this;
}
CCMatchResponse::Builder& CCMatchResponse::Builder::SetRoomStatus(CCRoomStatus::Builder& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
CCMatchResponse::Builder& CCMatchResponse::Builder::SetRoomStatus(CCRoomStatus::Builder&& builderForValue) {
  return SetRoomStatus(builderForValue.Build());
}
// Combines two statuses. When the reply is built from scratch, SetRoomStatus gives a result that
// doesn't depend on earlier calls.
CCMatchResponse::Builder& CCMatchResponse::Builder::MergeRoomStatus(const CCRoomStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRoomStatus, fields.roomStatus_, value);
  return *this;
}
bool CCMatchResponse::HasPvpStartData() const { return fields().hasPvpStartData; }
const CCPVPStartData& CCMatchResponse::PvpStartData() const { return fields().pvpStartData_; }
bool CCMatchResponse::Builder::HasPvpStartData() const { return Current().hasPvpStartData; }
const CCPVPStartData& CCMatchResponse::Builder::PvpStartData() const { return Current().pvpStartData_; }
// The start data holds only numbers, so a copy is cheap compared with the room status.
CCMatchResponse::Builder& CCMatchResponse::Builder::SetPvpStartData(CCPVPStartData value) {
  auto& fields = PrepareBuilder();
  fields.pvpStartData_ = std::move(value);
  fields.hasPvpStartData = true;
  return *this;
}
// A default start data remains behind the getter, with factors of 0, so test HasPvpStartData()
// before applying them.
CCMatchResponse::Builder& CCMatchResponse::Builder::ClearPvpStartData() {
  auto& fields = PrepareBuilder();
  fields.pvpStartData_ = CCPVPStartData();
  fields.hasPvpStartData = false;
  return *this;
}
// Passes the built start data on to the by-value setter, which raises the flag; no flag is handled
// here.
CCMatchResponse::Builder& CCMatchResponse::Builder::SetPvpStartData(CCPVPStartData::Builder& builderForValue) {
  return SetPvpStartData(builderForValue.Build());
}
CCMatchResponse::Builder& CCMatchResponse::Builder::SetPvpStartData(CCPVPStartData::Builder&& builderForValue) {
  return SetPvpStartData(builderForValue.Build());
}
// Lets values be added to start data that came from elsewhere, for instance a start time to
// otherwise finished data.
CCMatchResponse::Builder& CCMatchResponse::Builder::MergePvpStartData(const CCPVPStartData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasPvpStartData, fields.pvpStartData_, value);
  return *this;
}

template class Message<CCMatchResponse, CCMatchResponseFields>;
template class MessageBuilder<CCMatchResponse::Builder, CCMatchResponse, CCMatchResponseFields>;

// A prefix of the match reply with the same numbers, so code that reads only result, room type and
// arena id finds them under the same keys in both.
template <class V, class... S>
void CCMatchCancelResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "room_type", Label::Optional}, Singular{fields.hasRoomType, fields.roomType_}...);
  visit(FieldDef{3, "arena_id", Label::Optional}, Singular{fields.hasArenaId, fields.arenaId_}...);
}
// Constant, unlike the match reply, since the nested room status isn't part of this message.
bool CCMatchCancelResponseFields::IsInitialized() const { return true; }

bool CCMatchCancelResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCMatchCancelResponse::Result() const { return fields().result_; }
bool CCMatchCancelResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCMatchCancelResponse::Builder::Result() const { return Current().result_; }
// The result stands on its own. Room type and arena id may be present for a failed cancellation
// too.
CCMatchCancelResponse::Builder& CCMatchCancelResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCMatchCancelResponse::Builder& CCMatchCancelResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCMatchCancelResponse::HasRoomType() const { return fields().hasRoomType; }
std::int32_t CCMatchCancelResponse::RoomType() const { return fields().roomType_; }
bool CCMatchCancelResponse::Builder::HasRoomType() const { return Current().hasRoomType; }
std::int32_t CCMatchCancelResponse::Builder::RoomType() const { return Current().roomType_; }
// Repeats the room type of the request only if the answering code copies it.
CCMatchCancelResponse::Builder& CCMatchCancelResponse::Builder::SetRoomType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::move(value);
  fields.hasRoomType = true;
  return *this;
}
CCMatchCancelResponse::Builder& CCMatchCancelResponse::Builder::ClearRoomType() {
  auto& fields = PrepareBuilder();
  fields.roomType_ = std::int32_t(0);
  fields.hasRoomType = false;
  return *this;
}
bool CCMatchCancelResponse::HasArenaId() const { return fields().hasArenaId; }
std::int32_t CCMatchCancelResponse::ArenaId() const { return fields().arenaId_; }
bool CCMatchCancelResponse::Builder::HasArenaId() const { return Current().hasArenaId; }
std::int32_t CCMatchCancelResponse::Builder::ArenaId() const { return Current().arenaId_; }
// Completes the three scalars. With two of them being similar numbers, set them by name in
// separate calls to avoid an exchange.
CCMatchCancelResponse::Builder& CCMatchCancelResponse::Builder::SetArenaId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::move(value);
  fields.hasArenaId = true;
  return *this;
}
CCMatchCancelResponse::Builder& CCMatchCancelResponse::Builder::ClearArenaId() {
  auto& fields = PrepareBuilder();
  fields.arenaId_ = std::int32_t(0);
  fields.hasArenaId = false;
  return *this;
}

template class Message<CCMatchCancelResponse, CCMatchCancelResponseFields>;
template class MessageBuilder<CCMatchCancelResponse::Builder, CCMatchCancelResponse, CCMatchCancelResponseFields>;

// One id, labelled Required, which sets it apart from the other single-id messages. Relaxing the
// label would let messages without an id through the check.
template <class V, class... S>
void CCMatchTerminateFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
}
// Real check for a single flag. It tests that an id was set and not that it has text, so SetId("")
// passes.
bool CCMatchTerminateFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCMatchTerminate::HasId() const { return fields().hasId; }
const std::string& CCMatchTerminate::Id() const { return fields().id_; }
bool CCMatchTerminate::Builder::HasId() const { return Current().hasId; }
const std::string& CCMatchTerminate::Builder::Id() const { return Current().id_; }
// Has to be called on each new builder. Without it the message isn't complete.
CCMatchTerminate::Builder& CCMatchTerminate::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Leaves the builder with an incomplete message. Call SetId with the next id if the builder is to
// be reused.
CCMatchTerminate::Builder& CCMatchTerminate::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCMatchTerminate, CCMatchTerminateFields>;
template class MessageBuilder<CCMatchTerminate::Builder, CCMatchTerminate, CCMatchTerminateFields>;

// Optional id under number 1, just as in the recover and room status requests.
template <class V, class... S>
void CCPlayerStateRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// No Required label, so an empty request is complete.
bool CCPlayerStateRequestFields::IsInitialized() const { return true; }

bool CCPlayerStateRequest::HasId() const { return fields().hasId; }
const std::string& CCPlayerStateRequest::Id() const { return fields().id_; }
bool CCPlayerStateRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCPlayerStateRequest::Builder::Id() const { return Current().id_; }
// The caller's string is copied or moved into the parameter and from there moved into the record,
// so later edits of the caller's string have no effect.
CCPlayerStateRequest::Builder& CCPlayerStateRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCPlayerStateRequest::Builder& CCPlayerStateRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCPlayerStateRequest, CCPlayerStateRequestFields>;
template class MessageBuilder<CCPlayerStateRequest::Builder, CCPlayerStateRequest, CCPlayerStateRequestFields>;

// Three optional int32 fields. As they all have the same type, a wrong number in this list would
// go unnoticed by the compiler and show up as exchanged values.
template <class V, class... S>
void CCPlayerStateResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{3, "match_state", Label::Optional}, Singular{fields.hasMatchState, fields.matchState_}...);
}
// The reply needs no field to count as complete, and a reader has to test three flags.
bool CCPlayerStateResponseFields::IsInitialized() const { return true; }

bool CCPlayerStateResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCPlayerStateResponse::Result() const { return fields().result_; }
bool CCPlayerStateResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCPlayerStateResponse::Builder::Result() const { return Current().result_; }
// Tells how the query went. State and match state aren't reset by a result that means failure.
CCPlayerStateResponse::Builder& CCPlayerStateResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCPlayerStateResponse::Builder& CCPlayerStateResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCPlayerStateResponse::HasState() const { return fields().hasState; }
std::int32_t CCPlayerStateResponse::State() const { return fields().state_; }
bool CCPlayerStateResponse::Builder::HasState() const { return Current().hasState; }
std::int32_t CCPlayerStateResponse::Builder::State() const { return Current().state_; }
// Concerns the state in field 2. MatchState is a different field with a similar name and the same
// type.
CCPlayerStateResponse::Builder& CCPlayerStateResponse::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCPlayerStateResponse::Builder& CCPlayerStateResponse::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
bool CCPlayerStateResponse::HasMatchState() const { return fields().hasMatchState; }
std::int32_t CCPlayerStateResponse::MatchState() const { return fields().matchState_; }
bool CCPlayerStateResponse::Builder::HasMatchState() const { return Current().hasMatchState; }
std::int32_t CCPlayerStateResponse::Builder::MatchState() const { return Current().matchState_; }
// Can be set without State(). A reader that needs both should require both flags.
CCPlayerStateResponse::Builder& CCPlayerStateResponse::Builder::SetMatchState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.matchState_ = std::move(value);
  fields.hasMatchState = true;
  return *this;
}
CCPlayerStateResponse::Builder& CCPlayerStateResponse::Builder::ClearMatchState() {
  auto& fields = PrepareBuilder();
  fields.matchState_ = std::int32_t(0);
  fields.hasMatchState = false;
  return *this;
}

template class Message<CCPlayerStateResponse, CCPlayerStateResponseFields>;
template class MessageBuilder<CCPlayerStateResponse::Builder, CCPlayerStateResponse, CCPlayerStateResponseFields>;

// The one field is a list of messages that in turn contain lists, so a visitor that goes into
// elements reaches the directions two levels down.
template <class V, class... S>
void CCRoboterProcessFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "shoot_list", Label::Repeated}, Repeated{fields.shootList_}...);
}
// Requirements come from far below: each shot holds directions, each direction message needs its
// vector, and the vector needs three components. One gap in one direction makes the whole process
// incomplete.
bool CCRoboterProcessFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// Named after a field that already ends in "list", hence ShootListList for the vector and
// GetShootList(i) for one shot.
const std::vector<CCRoboterShoot>& CCRoboterProcess::ShootListList() const {
  return fields().shootList_;
}
int CCRoboterProcess::ShootListCount() const {
  return static_cast<int>(fields().shootList_.size());
}
// Gives one shot by position and throws for positions outside 0 to ShootListCount() - 1.
const CCRoboterShoot& CCRoboterProcess::GetShootList(int index) const {
  return fields().shootList_.at(static_cast<std::size_t>(index));
}
// Direct access for operations such as erase or reserve. Reserving ahead of many AddShootList
// calls avoids repeated reallocation.
std::vector<CCRoboterShoot>& CCRoboterProcess::Builder::ShootListList() {
  return PrepareBuilder().shootList_;
}
int CCRoboterProcess::Builder::ShootListCount() const {
  return static_cast<int>(Current().shootList_.size());
}
const CCRoboterShoot& CCRoboterProcess::Builder::GetShootList(int index) const {
  return Current().shootList_.at(static_cast<std::size_t>(index));
}
// Puts a new shot in the place of an old one. The directions of the old shot go with it, as they
// are stored inside.
CCRoboterProcess::Builder& CCRoboterProcess::Builder::SetShootList(int index, CCRoboterShoot value) {
  PrepareBuilder().shootList_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The order of the calls is the order of the shots; there is no number in CCRoboterShoot itself
// that would record it.
CCRoboterProcess::Builder& CCRoboterProcess::Builder::AddShootList(CCRoboterShoot value) {
  PrepareBuilder().shootList_.push_back(std::move(value));
  return *this;
}
// Copies each shot including its direction list, which can be considerable. Move shots in one by
// one if the source isn't needed afterwards.
CCRoboterProcess::Builder& CCRoboterProcess::Builder::AddRangeShootList(std::span<const CCRoboterShoot> values) {
  auto& list = PrepareBuilder().shootList_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// For short fixed lists in braces; it passes a view of them to the overload above.
CCRoboterProcess::Builder& CCRoboterProcess::Builder::AddRangeShootList(std::initializer_list<CCRoboterShoot> values) {
  return AddRangeShootList(std::span<const CCRoboterShoot>(values.begin(), values.size()));
}
// Removes the shots with their directions and leaves an empty but complete message.
CCRoboterProcess::Builder& CCRoboterProcess::Builder::ClearShootList() {
  PrepareBuilder().shootList_.clear();
  return *this;
}
CCRoboterProcess::Builder& CCRoboterProcess::Builder::SetShootList(int index, CCRoboterShoot::Builder& builderForValue) {
  return SetShootList(index, builderForValue.Build());
}
CCRoboterProcess::Builder& CCRoboterProcess::Builder::SetShootList(int index, CCRoboterShoot::Builder&& builderForValue) {
  return SetShootList(index, builderForValue.Build());
}
// Builds the shot, directions included, before the list grows. An exception from Build() leaves
// the number of shots unchanged.
CCRoboterProcess::Builder& CCRoboterProcess::Builder::AddShootList(CCRoboterShoot::Builder& builderForValue) {
  return AddShootList(builderForValue.Build());
}
CCRoboterProcess::Builder& CCRoboterProcess::Builder::AddShootList(CCRoboterShoot::Builder&& builderForValue) {
  return AddShootList(builderForValue.Build());
}

template class Message<CCRoboterProcess, CCRoboterProcessFields>;
template class MessageBuilder<CCRoboterProcess::Builder, CCRoboterProcess, CCRoboterProcessFields>;

// Field 1 is the list of directions, field 2 the optional shot info. Both can introduce Required
// components, by way of different nested types.
template <class V, class... S>
void CCRoboterShootFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "dir_list", Label::Repeated}, Repeated{fields.dirList_}...);
  visit(FieldDef{2, "shoot_info", Label::Optional}, Singular{fields.hasShootInfo, fields.shootInfo_}...);
}
// The directions have a Required vector, and the shot info may hold a hit position. An empty shot
// with neither is complete.
bool CCRoboterShootFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// The elements are CCPlayerDirRequest messages, so each can be read with Dir() and, if set,
// ShootNum().
const std::vector<CCPlayerDirRequest>& CCRoboterShoot::DirListList() const {
  return fields().dirList_;
}
int CCRoboterShoot::DirListCount() const {
  return static_cast<int>(fields().dirList_.size());
}
const CCPlayerDirRequest& CCRoboterShoot::GetDirList(int index) const {
  return fields().dirList_.at(static_cast<std::size_t>(index));
}
// Gives write access to the direction list in the builder. The reference becomes useless when the
// builder is destroyed.
std::vector<CCPlayerDirRequest>& CCRoboterShoot::Builder::DirListList() {
  return PrepareBuilder().dirList_;
}
int CCRoboterShoot::Builder::DirListCount() const {
  return static_cast<int>(Current().dirList_.size());
}
const CCPlayerDirRequest& CCRoboterShoot::Builder::GetDirList(int index) const {
  return Current().dirList_.at(static_cast<std::size_t>(index));
}
// Replaces the direction at one position; the number of directions stays the same.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::SetDirList(int index, CCPlayerDirRequest value) {
  PrepareBuilder().dirList_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The message should have its vector set. Nothing is checked while adding, so a direction without
// one is discovered only by the completeness check.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::AddDirList(CCPlayerDirRequest value) {
  PrepareBuilder().dirList_.push_back(std::move(value));
  return *this;
}
// Appends a recorded run of directions in one step and keeps its order.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::AddRangeDirList(std::span<const CCPlayerDirRequest> values) {
  auto& list = PrepareBuilder().dirList_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCRoboterShoot::Builder& CCRoboterShoot::Builder::AddRangeDirList(std::initializer_list<CCPlayerDirRequest> values) {
  return AddRangeDirList(std::span<const CCPlayerDirRequest>(values.begin(), values.size()));
}
// Leaves the shot info in place, so a shot without directions but with a result remains.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::ClearDirList() {
  PrepareBuilder().dirList_.clear();
  return *this;
}
CCRoboterShoot::Builder& CCRoboterShoot::Builder::SetDirList(int index, CCPlayerDirRequest::Builder& builderForValue) {
  return SetDirList(index, builderForValue.Build());
}
CCRoboterShoot::Builder& CCRoboterShoot::Builder::SetDirList(int index, CCPlayerDirRequest::Builder&& builderForValue) {
  return SetDirList(index, builderForValue.Build());
}
// Takes the direction builder as filled by the caller. Its shoot number isn't derived from the
// position in the list.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::AddDirList(CCPlayerDirRequest::Builder& builderForValue) {
  return AddDirList(builderForValue.Build());
}
CCRoboterShoot::Builder& CCRoboterShoot::Builder::AddDirList(CCPlayerDirRequest::Builder&& builderForValue) {
  return AddDirList(builderForValue.Build());
}
bool CCRoboterShoot::HasShootInfo() const { return fields().hasShootInfo; }
const CCShootInfo& CCRoboterShoot::ShootInfo() const { return fields().shootInfo_; }
bool CCRoboterShoot::Builder::HasShootInfo() const { return Current().hasShootInfo; }
const CCShootInfo& CCRoboterShoot::Builder::ShootInfo() const { return Current().shootInfo_; }
// One description per shot, stored next to the directions. It isn't computed from them.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::SetShootInfo(CCShootInfo value) {
  auto& fields = PrepareBuilder();
  fields.shootInfo_ = std::move(value);
  fields.hasShootInfo = true;
  return *this;
}
// The directions stay; only the description is replaced with a default one and its flag lowered.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::ClearShootInfo() {
  auto& fields = PrepareBuilder();
  fields.shootInfo_ = CCShootInfo();
  fields.hasShootInfo = false;
  return *this;
}
CCRoboterShoot::Builder& CCRoboterShoot::Builder::SetShootInfo(CCShootInfo::Builder& builderForValue) {
  return SetShootInfo(builderForValue.Build());
}
CCRoboterShoot::Builder& CCRoboterShoot::Builder::SetShootInfo(CCShootInfo::Builder&& builderForValue) {
  return SetShootInfo(builderForValue.Build());
}
// Adds to a description that is partly filled. The same pair of flag and value exists in the shot
// reply, but the records are different and don't affect each other.
CCRoboterShoot::Builder& CCRoboterShoot::Builder::MergeShootInfo(const CCShootInfo& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasShootInfo, fields.shootInfo_, value);
  return *this;
}

template class Message<CCRoboterShoot, CCRoboterShootFields>;
template class MessageBuilder<CCRoboterShoot::Builder, CCRoboterShoot, CCRoboterShootFields>;

// Three optional fields, with level_id as 2. In CCLevelItemData the same name has number 1, so
// keep the two lists apart.
template <class V, class... S>
void CCSingleLevelShootRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "level_id", Label::Optional}, Singular{fields.hasLevelId, fields.levelId_}...);
  visit(FieldDef{3, "shoot_cnt", Label::Optional}, Singular{fields.hasShootCnt, fields.shootCnt_}...);
}
// Constant; a request without a level id passes and has to be refused by the code that needs it.
bool CCSingleLevelShootRequestFields::IsInitialized() const { return true; }

bool CCSingleLevelShootRequest::HasId() const { return fields().hasId; }
const std::string& CCSingleLevelShootRequest::Id() const { return fields().id_; }
bool CCSingleLevelShootRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCSingleLevelShootRequest::Builder::Id() const { return Current().id_; }
// Takes a string id, whereas the level is a number. Passing one for the other doesn't compile.
CCSingleLevelShootRequest::Builder& CCSingleLevelShootRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCSingleLevelShootRequest::Builder& CCSingleLevelShootRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCSingleLevelShootRequest::HasLevelId() const { return fields().hasLevelId; }
std::int32_t CCSingleLevelShootRequest::LevelId() const { return fields().levelId_; }
bool CCSingleLevelShootRequest::Builder::HasLevelId() const { return Current().hasLevelId; }
std::int32_t CCSingleLevelShootRequest::Builder::LevelId() const { return Current().levelId_; }
// No check that the level exists. The number is stored and flagged, including 0.
CCSingleLevelShootRequest::Builder& CCSingleLevelShootRequest::Builder::SetLevelId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.levelId_ = std::move(value);
  fields.hasLevelId = true;
  return *this;
}
CCSingleLevelShootRequest::Builder& CCSingleLevelShootRequest::Builder::ClearLevelId() {
  auto& fields = PrepareBuilder();
  fields.levelId_ = std::int32_t(0);
  fields.hasLevelId = false;
  return *this;
}
bool CCSingleLevelShootRequest::HasShootCnt() const { return fields().hasShootCnt; }
std::int32_t CCSingleLevelShootRequest::ShootCnt() const { return fields().shootCnt_; }
bool CCSingleLevelShootRequest::Builder::HasShootCnt() const { return Current().hasShootCnt; }
std::int32_t CCSingleLevelShootRequest::Builder::ShootCnt() const { return Current().shootCnt_; }
// Stores a total chosen by the caller; calling it twice with 1 leaves 1 and not 2.
CCSingleLevelShootRequest::Builder& CCSingleLevelShootRequest::Builder::SetShootCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.shootCnt_ = std::move(value);
  fields.hasShootCnt = true;
  return *this;
}
CCSingleLevelShootRequest::Builder& CCSingleLevelShootRequest::Builder::ClearShootCnt() {
  auto& fields = PrepareBuilder();
  fields.shootCnt_ = std::int32_t(0);
  fields.hasShootCnt = false;
  return *this;
}

template class Message<CCSingleLevelShootRequest, CCSingleLevelShootRequestFields>;
template class MessageBuilder<CCSingleLevelShootRequest::Builder, CCSingleLevelShootRequest, CCSingleLevelShootRequestFields>;

// Result and user data under 1 and 2. The same CCUserData type has number 5 in CCGameResultStatus.
template <class V, class... S>
void CCSingleLevelShootResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
// A constant, which holds only while CCUserData has no Required fields, as is also taken for
// granted in CCGameResultStatus.
bool CCSingleLevelShootResponseFields::IsInitialized() const { return true; }

bool CCSingleLevelShootResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCSingleLevelShootResponse::Result() const { return fields().result_; }
bool CCSingleLevelShootResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCSingleLevelShootResponse::Builder::Result() const { return Current().result_; }
// Doesn't remove user data stored before, so a builder used for a failure reply should clear it
// first if it isn't to be sent.
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCSingleLevelShootResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCSingleLevelShootResponse::UserData() const { return fields().userData_; }
bool CCSingleLevelShootResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCSingleLevelShootResponse::Builder::UserData() const { return Current().userData_; }
// Hands the complete user data over. Earlier data is dropped and not consulted.
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// Removes the data, which can free a sizeable nested message while the builder lives on.
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Keeps the data already there as a base and leaves the combining to MergeMessage.
CCSingleLevelShootResponse::Builder& CCSingleLevelShootResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCSingleLevelShootResponse, CCSingleLevelShootResponseFields>;
template class MessageBuilder<CCSingleLevelShootResponse::Builder, CCSingleLevelShootResponse, CCSingleLevelShootResponseFields>;

// A single optional item. A message with one field leaves room to add further ones from number 2
// on without disturbing readers of number 1.
template <class V, class... S>
void CCSingleLevelOtherDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "failed_buy_extra_cnt_unit", Label::Optional}, Singular{fields.hasFailedBuyExtraCntUnit, fields.failedBuyExtraCntUnit_}...);
}
// Relies on CCItem being free of Required fields, just as the reward list in CCGameResultStatus
// does.
bool CCSingleLevelOtherDataFields::IsInitialized() const { return true; }

bool CCSingleLevelOtherData::HasFailedBuyExtraCntUnit() const { return fields().hasFailedBuyExtraCntUnit; }
const CCItem& CCSingleLevelOtherData::FailedBuyExtraCntUnit() const { return fields().failedBuyExtraCntUnit_; }
bool CCSingleLevelOtherData::Builder::HasFailedBuyExtraCntUnit() const { return Current().hasFailedBuyExtraCntUnit; }
const CCItem& CCSingleLevelOtherData::Builder::FailedBuyExtraCntUnit() const { return Current().failedBuyExtraCntUnit_; }
// Stores one item and no list, so a second call replaces the first item.
CCSingleLevelOtherData::Builder& CCSingleLevelOtherData::Builder::SetFailedBuyExtraCntUnit(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.failedBuyExtraCntUnit_ = std::move(value);
  fields.hasFailedBuyExtraCntUnit = true;
  return *this;
}
// The getter then returns a default item. Reading an amount or price from it without asking for
// the flag would give default values that look real.
CCSingleLevelOtherData::Builder& CCSingleLevelOtherData::Builder::ClearFailedBuyExtraCntUnit() {
  auto& fields = PrepareBuilder();
  fields.failedBuyExtraCntUnit_ = CCItem();
  fields.hasFailedBuyExtraCntUnit = false;
  return *this;
}
// Builds the item and leaves storing and flagging to the by-value setter, so that there is one
// place for both.
CCSingleLevelOtherData::Builder& CCSingleLevelOtherData::Builder::SetFailedBuyExtraCntUnit(CCItem::Builder& builderForValue) {
  return SetFailedBuyExtraCntUnit(builderForValue.Build());
}
CCSingleLevelOtherData::Builder& CCSingleLevelOtherData::Builder::SetFailedBuyExtraCntUnit(CCItem::Builder&& builderForValue) {
  return SetFailedBuyExtraCntUnit(builderForValue.Build());
}
// Completes or updates the stored item from another one, without the caller having to read it out
// first.
CCSingleLevelOtherData::Builder& CCSingleLevelOtherData::Builder::MergeFailedBuyExtraCntUnit(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasFailedBuyExtraCntUnit, fields.failedBuyExtraCntUnit_, value);
  return *this;
}

template class Message<CCSingleLevelOtherData, CCSingleLevelOtherDataFields>;
template class MessageBuilder<CCSingleLevelOtherData::Builder, CCSingleLevelOtherData, CCSingleLevelOtherDataFields>;

// Optional id and optional score, numbered 1 and 2. The score's int32 type follows from the member
// given to Singular.
template <class V, class... S>
void CCSetAttendScoreFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "attend_score", Label::Optional}, Singular{fields.hasAttendScore, fields.attendScore_}...);
}
// No part is Required, so a score without an id passes the check as well as an id without a score.
bool CCSetAttendScoreFields::IsInitialized() const { return true; }

bool CCSetAttendScore::HasId() const { return fields().hasId; }
const std::string& CCSetAttendScore::Id() const { return fields().id_; }
bool CCSetAttendScore::Builder::HasId() const { return Current().hasId; }
const std::string& CCSetAttendScore::Builder::Id() const { return Current().id_; }
// Says whom or what the score is for; the score itself is left as it was, so reset it when the
// builder moves on to another id.
CCSetAttendScore::Builder& CCSetAttendScore::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCSetAttendScore::Builder& CCSetAttendScore::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCSetAttendScore::HasAttendScore() const { return fields().hasAttendScore; }
std::int32_t CCSetAttendScore::AttendScore() const { return fields().attendScore_; }
bool CCSetAttendScore::Builder::HasAttendScore() const { return Current().hasAttendScore; }
std::int32_t CCSetAttendScore::Builder::AttendScore() const { return Current().attendScore_; }
// An absolute value that replaces the earlier one. Negative scores are stored too.
CCSetAttendScore::Builder& CCSetAttendScore::Builder::SetAttendScore(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.attendScore_ = std::move(value);
  fields.hasAttendScore = true;
  return *this;
}
// Withdraws the score, while SetAttendScore(0) would send a score of zero.
CCSetAttendScore::Builder& CCSetAttendScore::Builder::ClearAttendScore() {
  auto& fields = PrepareBuilder();
  fields.attendScore_ = std::int32_t(0);
  fields.hasAttendScore = false;
  return *this;
}

template class Message<CCSetAttendScore, CCSetAttendScoreFields>;
template class MessageBuilder<CCSetAttendScore::Builder, CCSetAttendScore, CCSetAttendScoreFields>;

// Three int32 fields in a row. The types give no protection against a wrong pairing of number and
// member, so check name and member on each line when editing.
template <class V, class... S>
void CCPVPItemDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "gained_cup_count", Label::Optional}, Singular{fields.hasGainedCupCount, fields.gainedCupCount_}...);
  visit(FieldDef{3, "is_unlock", Label::Optional}, Singular{fields.hasIsUnlock, fields.isUnlock_}...);
}
// Nothing Required and nothing nested, hence no work to do.
bool CCPVPItemDataFields::IsInitialized() const { return true; }

bool CCPVPItemData::HasId() const { return fields().hasId; }
std::int32_t CCPVPItemData::Id() const { return fields().id_; }
bool CCPVPItemData::Builder::HasId() const { return Current().hasId; }
std::int32_t CCPVPItemData::Builder::Id() const { return Current().id_; }
// Numeric id, in contrast to the string ids of the requests, so an id from those messages can't be
// used without conversion.
CCPVPItemData::Builder& CCPVPItemData::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCPVPItemData::Builder& CCPVPItemData::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCPVPItemData::HasGainedCupCount() const { return fields().hasGainedCupCount; }
std::int32_t CCPVPItemData::GainedCupCount() const { return fields().gainedCupCount_; }
bool CCPVPItemData::Builder::HasGainedCupCount() const { return Current().hasGainedCupCount; }
std::int32_t CCPVPItemData::Builder::GainedCupCount() const { return Current().gainedCupCount_; }
// Stores a count and doesn't accumulate. To add newly gained cups, pass the sum of
// GainedCupCount() and the gain.
CCPVPItemData::Builder& CCPVPItemData::Builder::SetGainedCupCount(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.gainedCupCount_ = std::move(value);
  fields.hasGainedCupCount = true;
  return *this;
}
CCPVPItemData::Builder& CCPVPItemData::Builder::ClearGainedCupCount() {
  auto& fields = PrepareBuilder();
  fields.gainedCupCount_ = std::int32_t(0);
  fields.hasGainedCupCount = false;
  return *this;
}
bool CCPVPItemData::HasIsUnlock() const { return fields().hasIsUnlock; }
std::int32_t CCPVPItemData::IsUnlock() const { return fields().isUnlock_; }
bool CCPVPItemData::Builder::HasIsUnlock() const { return Current().hasIsUnlock; }
std::int32_t CCPVPItemData::Builder::IsUnlock() const { return Current().isUnlock_; }
// Takes an int32. A bool argument converts to 0 or 1, but other numbers are stored as well, so a
// test against 1 and a test against 0 can give different answers for a value like 2.
CCPVPItemData::Builder& CCPVPItemData::Builder::SetIsUnlock(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.isUnlock_ = std::move(value);
  fields.hasIsUnlock = true;
  return *this;
}
// Gives 0, which a reader would take for locked if it didn't ask HasIsUnlock().
CCPVPItemData::Builder& CCPVPItemData::Builder::ClearIsUnlock() {
  auto& fields = PrepareBuilder();
  fields.isUnlock_ = std::int32_t(0);
  fields.hasIsUnlock = false;
  return *this;
}

// Last pair of instantiations. As with the pairs above, it comes after the record and its
// accessors, so the shared members are generated with the record's layout in view.
template class Message<CCPVPItemData, CCPVPItemDataFields>;
template class MessageBuilder<CCPVPItemData::Builder, CCPVPItemData, CCPVPItemDataFields>;

}  // namespace brisvane::wire
