// Made from game/wire/match.proto by protoc-gen-wire. The records and builders of its messages.
#pragma once

#include "game/wire/record.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::wire {

// Every message class is named ahead of the definitions because the messages refer to one another
// out of order: CCRematchResponse returns a CCRoomStatus that is defined further down, and
// CCRoomStatus in turn returns a CCRoomUserData defined after it. An incomplete class is enough
// for an accessor that returns a reference.
class CCVector2;
// The fields structs are declared but not defined in this header, so code that includes it can
// pass the name as a template argument but cannot read a member or take its size. The layout of a
// fields struct can therefore change without any edit here, as long as the accessors stay the
// same.
struct CCVector2Fields;
class CCVector3;
struct CCVector3Fields;
class CCArenaState;
struct CCArenaStateFields;
class CCArenaStatus;
struct CCArenaStatusFields;
class CCLevelItemData;
struct CCLevelItemDataFields;
class CCUpdateSingleLevelItemRequest;
struct CCUpdateSingleLevelItemRequestFields;
class CCUpdateSingleLevelItemResponse;
struct CCUpdateSingleLevelItemResponseFields;
class CCReadyToPlayRequest;
struct CCReadyToPlayRequestFields;
class CCLeaveRoomRequest;
struct CCLeaveRoomRequestFields;
class CCLeaveRoomResponse;
struct CCLeaveRoomResponseFields;
class CCRematchRequest;
struct CCRematchRequestFields;
class CCRematchResponse;
struct CCRematchResponseFields;
class CCRecoverRequest;
struct CCRecoverRequestFields;
class CCRecoverResponse;
struct CCRecoverResponseFields;
class CCGameResultRequest;
struct CCGameResultRequestFields;
class CCGameResultResponse;
struct CCGameResultResponseFields;
class CCGameResultShowRequest;
struct CCGameResultShowRequestFields;
class CCRoomStatus;
struct CCRoomStatusFields;
class CCRoomUserData;
struct CCRoomUserDataFields;
class CCRoomStatusRequest;
struct CCRoomStatusRequestFields;
class CCRoomStatusResponse;
struct CCRoomStatusResponseFields;
class CCStartPlayResponse;
struct CCStartPlayResponseFields;
class CCShootResultRequest;
struct CCShootResultRequestFields;
class CCShootResultResponse;
struct CCShootResultResponseFields;
class CCShootInfo;
struct CCShootInfoFields;
class CCPlayerDirRequest;
struct CCPlayerDirRequestFields;
class CCPlayerDirResponse;
struct CCPlayerDirResponseFields;
class CCShootValid;
struct CCShootValidFields;
class CCPVPStartData;
struct CCPVPStartDataFields;
class CCPVPSceneDataRequest;
struct CCPVPSceneDataRequestFields;
class CCPVPSceneDataResponse;
struct CCPVPSceneDataResponseFields;
class CCTargetSubObject;
struct CCTargetSubObjectFields;
class CCTargetProperties;
struct CCTargetPropertiesFields;
class CCCarrierData;
struct CCCarrierDataFields;
class CCChangeTurnRequest;
struct CCChangeTurnRequestFields;
class CCChangeTurnResponse;
struct CCChangeTurnResponseFields;
class CCChatInfo;
struct CCChatInfoFields;
class CCChatRequest;
struct CCChatRequestFields;
class CCChatResponse;
struct CCChatResponseFields;
class CCQuitGameRequest;
struct CCQuitGameRequestFields;
class CCGameResultStatus;
struct CCGameResultStatusFields;
class CCGameStatus;
struct CCGameStatusFields;
class CCMatchRequest;
struct CCMatchRequestFields;
class CCMatchConfirm;
struct CCMatchConfirmFields;
class CCMatchActive;
struct CCMatchActiveFields;
class CCMatchCancelRequest;
struct CCMatchCancelRequestFields;
class CCMatchResponse;
struct CCMatchResponseFields;
class CCMatchCancelResponse;
struct CCMatchCancelResponseFields;
class CCMatchTerminate;
struct CCMatchTerminateFields;
class CCPlayerStateRequest;
struct CCPlayerStateRequestFields;
class CCPlayerStateResponse;
struct CCPlayerStateResponseFields;
class CCRoboterProcess;
struct CCRoboterProcessFields;
class CCRoboterShoot;
struct CCRoboterShootFields;
class CCSingleLevelShootRequest;
struct CCSingleLevelShootRequestFields;
class CCSingleLevelShootResponse;
struct CCSingleLevelShootResponseFields;
class CCSingleLevelOtherData;
struct CCSingleLevelOtherDataFields;
class CCSetAttendScore;
struct CCSetAttendScoreFields;
class CCPVPItemData;
struct CCPVPItemDataFields;

// The class passes its own name to its base, so Message knows the concrete type at compile time.
// It declares getters and no setters; a changed value has to be made through Builder. Being final,
// it cannot be extended by hand, so helpers belong in free functions.
class CCVector2 final : public Message<CCVector2, CCVector2Fields> {
 public:
  // Only declared at this point. The definition follows after the last message class, because
  // builder signatures name the nested Builder of other messages, and that needs those classes to
  // be complete.
  class Builder;
  // This is the protobuf package plus the message name, and it does not match the C++ namespace.
  // Code that looks a type up by name has to use this string, and renaming the namespace does not
  // change it.
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCVector2";
  // Field numbers, not names, identify values on the wire. Giving a field another number makes
  // both sides disagree about bytes already written, so a new field needs a number that this
  // message has not used.
  static constexpr int XFieldNumber = 1;
  static constexpr int YFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCVector2FieldNames = {"x", "y"};
  // A tag is the field number times 8 plus the wire type. Both fields are floats, which use wire
  // type 5 (four fixed bytes), so number 1 gives 1*8+5 = 13 and number 2 gives 2*8+5 = 21. With
  // both set, the message takes 2*(1+4) = 10 bytes.
  static constexpr std::array<std::uint32_t, 2> _cCVector2FieldTags = {13, 21};

  // Public, unlike the constructor below, so a plain CCVector2 can be declared, held in a vector
  // or resized into one without a builder.
  CCVector2() = default;
  bool HasX() const;
  float X() const;
  bool HasY() const;
  float Y() const;

 private:
  // The friend is the base class of the builder, not Builder itself. The code that turns collected
  // fields into a message therefore has to live in MessageBuilder, as a method added to Builder
  // could not call the private constructor.
  friend class MessageBuilder<Builder, CCVector2, CCVector2Fields>;
  // Receives a shared, read-only block of fields as a pointer to const void, since the real struct
  // is incomplete here. A shared_ptr remembers the deleter it was created with, so the block is
  // still destroyed as its real type. The compiler cannot check that the block is a
  // CCVector2Fields; the caller must guarantee it. Being explicit, it never converts a stray
  // pointer into a message.
  explicit CCVector2(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Repeats the two-field layout of CCVector2 and adds number 3. Numbers 1 and 2 have the same tags
// in both, so the bytes of a CCVector2 also form a valid CCVector3 whose third field is unset.
class CCVector3 final : public Message<CCVector3, CCVector3Fields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCVector3";
  static constexpr int XFieldNumber = 1;
  static constexpr int YFieldNumber = 2;
  static constexpr int ZFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCVector3FieldNames = {"x", "y", "z"};
  // All three are floats with wire type 5, so the last tag is 3*8+5 = 29. A full vector takes
  // 3*(1+4) = 15 bytes, and 17 when nested in another message, which adds one tag byte and one
  // length byte.
  static constexpr std::array<std::uint32_t, 3> _cCVector3FieldTags = {13, 21, 29};

  CCVector3() = default;
  bool HasX() const;
  float X() const;
  bool HasY() const;
  float Y() const;
  bool HasZ() const;
  float Z() const;

 private:
  friend class MessageBuilder<Builder, CCVector3, CCVector3Fields>;
  explicit CCVector3(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One element of the list in CCArenaStatus. Its fields are four int32 values and one bool, all
// optional in the sense that each has its own Has method.
class CCArenaState final : public Message<CCArenaState, CCArenaStateFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCArenaState";
  static constexpr int IdFieldNumber = 1;
  static constexpr int CupFieldNumber = 2;
  static constexpr int AllCntFieldNumber = 3;
  static constexpr int WinCntFieldNumber = 4;
  static constexpr int UlckFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCArenaStateFieldNames = {"all_cnt", "cup", "id", "ulck", "win_cnt"};
  // The order follows the names, not the numbers, so the tags look shuffled: all_cnt comes first
  // with 3*8+0 = 24, while number 1 stands third with 1*8+0 = 8. A new name must be inserted at
  // its sorted place in one array and its tag at the same place in the other.
  static constexpr std::array<std::uint32_t, 5> _cCArenaStateFieldTags = {24, 16, 8, 40, 32};

  CCArenaState() = default;
  bool HasId() const;
  std::int32_t Id() const;
  // A getter alone cannot show whether a value was ever set, since a cup of 0 and an absent cup
  // may read alike. Code that treats the two differently has to ask the Has method first.
  bool HasCup() const;
  std::int32_t Cup() const;
  bool HasAllCnt() const;
  std::int32_t AllCnt() const;
  bool HasWinCnt() const;
  std::int32_t WinCnt() const;
  // A bool with its own presence flag gives three states: absent, set to false and set to true.
  // Testing only Ulck() folds the first two together.
  bool HasUlck() const;
  bool Ulck() const;

 private:
  friend class MessageBuilder<Builder, CCArenaState, CCArenaStateFields>;
  explicit CCArenaState(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds a single tier and a list of CCArenaState. It is nested in CCGameResultStatus under number
// 10.
class CCArenaStatus final : public Message<CCArenaStatus, CCArenaStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCArenaStatus";
  static constexpr int TierFieldNumber = 1;
  static constexpr int StatesFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCArenaStatusFieldNames = {"states", "tier"};
  // states holds nested messages, which use wire type 2 (a length followed by that many bytes):
  // 2*8+2 = 18. tier is a varint: 1*8+0 = 8. The tag 18 is repeated in front of each element of
  // the list.
  static constexpr std::array<std::uint32_t, 2> _cCArenaStatusFieldTags = {18, 8};

  CCArenaStatus() = default;
  bool HasTier() const;
  std::int32_t Tier() const;
  // Returns a view of the list owned by the message, read-only here, whereas the method of the
  // same name on the builder hands out a list that can be edited. The reference must not outlive
  // the message it came from.
  const std::vector<CCArenaState>& StatesList() const;
  // A repeated field has no Has method; a count of 0 is the sign that nothing was sent. An empty
  // list and an absent one cannot be told apart.
  int StatesCount() const;
  // The index is signed and counts from 0, so the valid range is 0 to StatesCount() - 1. For an
  // empty list there is no valid index, and the count has to be checked first.
  const CCArenaState& GetStates(int index) const;

 private:
  friend class MessageBuilder<Builder, CCArenaStatus, CCArenaStatusFields>;
  explicit CCArenaStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A pair of int32 values that CCUpdateSingleLevelItemRequest repeats, one element for each level.
class CCLevelItemData final : public Message<CCLevelItemData, CCLevelItemDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLevelItemData";
  static constexpr int LevelIdFieldNumber = 1;
  static constexpr int StarCntFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCLevelItemDataFieldNames = {"level_id", "star_cnt"};
  // Both are varints, giving 1*8+0 = 8 and 2*8+0 = 16. A level_id of 300 with a star_cnt of 3 is
  // written as the bytes 8, 172, 2, 16, 3, as 300 needs two varint bytes.
  static constexpr std::array<std::uint32_t, 2> _cCLevelItemDataFieldTags = {8, 16};

  CCLevelItemData() = default;
  bool HasLevelId() const;
  std::int32_t LevelId() const;
  bool HasStarCnt() const;
  std::int32_t StarCnt() const;

 private:
  friend class MessageBuilder<Builder, CCLevelItemData, CCLevelItemDataFields>;
  explicit CCLevelItemData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Combines one string with a list of CCLevelItemData, so a single request can carry several
// levels. The list may be empty, and then only the string is sent.
class CCUpdateSingleLevelItemRequest final : public Message<CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpdateSingleLevelItemRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemDatasFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUpdateSingleLevelItemRequestFieldNames = {"id", "item_datas"};
  // Both tags end in wire type 2, one for a string and one for nested messages: 1*8+2 = 10 and
  // 2*8+2 = 18. The wire type alone does not separate the two kinds; the reader must know the
  // message it is decoding.
  static constexpr std::array<std::uint32_t, 2> _cCUpdateSingleLevelItemRequestFieldTags = {10, 18};

  CCUpdateSingleLevelItemRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  // The accessor name is the field name item_datas plus List. The elements are messages in their
  // own right, so each one still needs its HasLevelId() and HasStarCnt() checks.
  const std::vector<CCLevelItemData>& ItemDatasList() const;
  int ItemDatasCount() const;
  const CCLevelItemData& GetItemDatas(int index) const;

 private:
  friend class MessageBuilder<Builder, CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields>;
  explicit CCUpdateSingleLevelItemRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries a lone int32 and nothing that points back to the request, so the receiver has to know
// from the surrounding protocol which request is being answered.
class CCUpdateSingleLevelItemResponse final : public Message<CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpdateSingleLevelItemResponse";
  static constexpr int ResultFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCUpdateSingleLevelItemResponseFieldNames = {"result"};
  // The only field is a varint, 1*8+0 = 8. A result that is set to 0 is the two bytes 8, 0, which
  // differs from an empty message where HasResult() is false.
  static constexpr std::array<std::uint32_t, 1> _cCUpdateSingleLevelItemResponseFieldTags = {8};

  CCUpdateSingleLevelItemResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;

 private:
  friend class MessageBuilder<Builder, CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields>;
  explicit CCUpdateSingleLevelItemResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A request with one string. Several other requests here have exactly the same layout, so the
// bytes do not reveal which request they are; the message kind must travel outside the body.
class CCReadyToPlayRequest final : public Message<CCReadyToPlayRequest, CCReadyToPlayRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCReadyToPlayRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCReadyToPlayRequestFieldNames = {"id"};
  // Strings use wire type 2, so 1*8+2 = 10. A three-letter text is written as 10, then the length
  // 3, then its three bytes, five bytes in all.
  static constexpr std::array<std::uint32_t, 1> _cCReadyToPlayRequestFieldTags = {10};

  CCReadyToPlayRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCReadyToPlayRequest, CCReadyToPlayRequestFields>;
  explicit CCReadyToPlayRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries two strings. The second one, match_id, has the same name and type as a field of
// CCRoomStatus but another number there (12), so raw field data cannot be moved from one to the
// other.
class CCLeaveRoomRequest final : public Message<CCLeaveRoomRequest, CCLeaveRoomRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLeaveRoomRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int MatchIdFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCLeaveRoomRequestFieldNames = {"id", "match_id"};
  // Two strings give 1*8+2 = 10 and 2*8+2 = 18. As the types are equal, swapping the two values by
  // mistake still encodes and decodes without any error.
  static constexpr std::array<std::uint32_t, 2> _cCLeaveRoomRequestFieldTags = {10, 18};

  CCLeaveRoomRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasMatchId() const;
  const std::string& MatchId() const;

 private:
  friend class MessageBuilder<Builder, CCLeaveRoomRequest, CCLeaveRoomRequestFields>;
  explicit CCLeaveRoomRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has the same body as CCUpdateSingleLevelItemResponse, a single varint under tag 8, and stays a
// separate type so that C++ code cannot pass one where the other is expected.
class CCLeaveRoomResponse final : public Message<CCLeaveRoomResponse, CCLeaveRoomResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLeaveRoomResponse";
  static constexpr int ResultFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCLeaveRoomResponseFieldNames = {"result"};
  static constexpr std::array<std::uint32_t, 1> _cCLeaveRoomResponseFieldTags = {8};

  CCLeaveRoomResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;

 private:
  friend class MessageBuilder<Builder, CCLeaveRoomResponse, CCLeaveRoomResponseFields>;
  explicit CCLeaveRoomResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Adds an int32 state and a 64-bit time to the string. The matching CCRematchResponse also has a
// state under number 2, but the time is not echoed there.
class CCRematchRequest final : public Message<CCRematchRequest, CCRematchRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRematchRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int StateFieldNumber = 2;
  static constexpr int MsgValidTimeFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCRematchRequestFieldNames = {"id", "msg_valid_time", "state"};
  // msg_valid_time sorts between the other two names although it has the highest number: 3*8+0 =
  // 24. Varints carry no width, so this tag would look the same for an int32 and for the int64
  // used here.
  static constexpr std::array<std::uint32_t, 3> _cCRematchRequestFieldTags = {10, 24, 16};

  CCRematchRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasState() const;
  std::int32_t State() const;
  bool HasMsgValidTime() const;
  // 64 bits wide. Storing it in an int or std::int32_t variable cuts off anything above
  // 2147483647, so keep the wide type through every calculation. The unit is not stated in this
  // header.
  std::int64_t MsgValidTime() const;

 private:
  friend class MessageBuilder<Builder, CCRematchRequest, CCRematchRequestFields>;
  explicit CCRematchRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Brings two plain numbers together with two large nested messages, each with its own presence
// flag. A response may thus hold a result without a room or start data, and readers have to test
// each part separately.
class CCRematchResponse final : public Message<CCRematchResponse, CCRematchResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRematchResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int StateFieldNumber = 2;
  static constexpr int RoomStatusFieldNumber = 3;
  static constexpr int PvpStartDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCRematchResponseFieldNames = {"pvp_start_data", "result", "room_status", "state"};
  // The nested messages have wire type 2, so pvp_start_data is 4*8+2 = 34 and room_status is 3*8+2
  // = 26. Note that room_status has another number in CCRecoverResponse, CCMatchResponse and
  // CCGameStatus, so tags cannot be shared between them.
  static constexpr std::array<std::uint32_t, 4> _cCRematchResponseFieldTags = {34, 8, 26, 16};

  CCRematchResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasState() const;
  std::int32_t State() const;
  bool HasRoomStatus() const;
  // CCRoomStatus is still incomplete at this line, which is allowed for a reference return. Since
  // a reference cannot be null, absence is not visible in the returned object; HasRoomStatus() is
  // what reports it.
  const CCRoomStatus& RoomStatus() const;
  bool HasPvpStartData() const;
  const CCPVPStartData& PvpStartData() const;

 private:
  friend class MessageBuilder<Builder, CCRematchResponse, CCRematchResponseFields>;
  explicit CCRematchResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Contains only a string. The reply type CCRecoverResponse is much larger and returns the room,
// its type, the arena and the start data.
class CCRecoverRequest final : public Message<CCRecoverRequest, CCRecoverRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRecoverRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCRecoverRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCRecoverRequestFieldTags = {10};

  CCRecoverRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCRecoverRequest, CCRecoverRequestFields>;
  explicit CCRecoverRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds the same five field names as CCMatchResponse, but the numbers of the middle three differ.
// Code that fills or reads either one through the accessors works alike, while code working on raw
// tags must keep the two apart.
class CCRecoverResponse final : public Message<CCRecoverResponse, CCRecoverResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRecoverResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoomStatusFieldNumber = 2;
  static constexpr int RoomTypeFieldNumber = 3;
  static constexpr int ArenaIdFieldNumber = 4;
  static constexpr int PvpStartDataFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCRecoverResponseFieldNames = {"arena_id", "pvp_start_data", "result", "room_status", "room_type"};
  // Compare with CCMatchResponse: here room_status is 2*8+2 = 18, room_type is 3*8+0 = 24 and
  // arena_id is 4*8+0 = 32, while there the same names have 34, 16 and 24. Tag 24 thus means
  // room_type here and arena_id there.
  static constexpr std::array<std::uint32_t, 5> _cCRecoverResponseFieldTags = {32, 42, 8, 18, 24};

  CCRecoverResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  // Independent of HasRoomStatus(). Nothing in this class ties the two nested messages together,
  // so code that needs both has to test both.
  bool HasPvpStartData() const;
  const CCPVPStartData& PvpStartData() const;

 private:
  friend class MessageBuilder<Builder, CCRecoverResponse, CCRecoverResponseFields>;
  explicit CCRecoverResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Differs from CCGameResultShowRequest in the C++ type and the full name only; the encoded fields
// are identical.
class CCGameResultRequest final : public Message<CCGameResultRequest, CCGameResultRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGameResultRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGameResultRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGameResultRequestFieldTags = {10};

  CCGameResultRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGameResultRequest, CCGameResultRequestFields>;
  explicit CCGameResultRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Wraps a CCGameResultStatus next to a plain result number. The same nested message is also found
// in CCGameStatus, under number 6 instead of 2.
class CCGameResultResponse final : public Message<CCGameResultResponse, CCGameResultResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGameResultResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int GameResultStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCGameResultResponseFieldNames = {"game_result_status", "result"};
  // The nested status sorts first and has 2*8+2 = 18, the varint result has 1*8+0 = 8. On the wire
  // a status is a length and a block of bytes, so a reader that does not want it can skip it by
  // the length.
  static constexpr std::array<std::uint32_t, 2> _cCGameResultResponseFieldTags = {18, 8};

  CCGameResultResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // Needed before reading the nested status, because result may be present without it.
  // CCGameResultStatus is defined further down; only its name is known here.
  bool HasGameResultStatus() const;
  const CCGameResultStatus& GameResultStatus() const;

 private:
  friend class MessageBuilder<Builder, CCGameResultResponse, CCGameResultResponseFields>;
  explicit CCGameResultResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has no response type of its own name in this header. Its body equals that of
// CCGameResultRequest, so the two must be told apart by the message kind sent with them.
class CCGameResultShowRequest final : public Message<CCGameResultShowRequest, CCGameResultShowRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGameResultShowRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGameResultShowRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGameResultShowRequestFieldTags = {10};

  CCGameResultShowRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGameResultShowRequest, CCGameResultShowRequestFields>;
  explicit CCGameResultShowRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The shared picture of a room: seven other messages here embed it as room_status. A new field
// added to it reaches all seven at once, and a changed field number breaks all seven at once. It
// holds two CCRoomUserData records, several counters and a wind value with its direction.
class CCRoomStatus final : public Message<CCRoomStatus, CCRoomStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRoomStatus";
  static constexpr int P1DataFieldNumber = 1;
  static constexpr int P2DataFieldNumber = 2;
  static constexpr int TurnFieldNumber = 3;
  static constexpr int RoundEndTimestampFieldNumber = 4;
  static constexpr int RunningStateFieldNumber = 5;
  static constexpr int LastWinnerFieldNumber = 6;
  static constexpr int ExtraGameCntFieldNumber = 7;
  static constexpr int WindFieldNumber = 8;
  static constexpr int WindDirFieldNumber = 9;
  static constexpr int BattleAngleFieldNumber = 10;
  static constexpr int RoundTotalTimeFieldNumber = 11;
  static constexpr int MatchIdFieldNumber = 12;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 12> _cCRoomStatusFieldNames = {"battle_angle", "extra_game_cnt", "last_winner", "match_id", "p1_data", "p2_data", "round_end_timestamp", "round_total_time", "running_state", "turn", "wind", "wind_dir"};
  // Three wire types meet here. wind is a float, 8*8+5 = 69; wind_dir is a nested message, 9*8+2 =
  // 74; turn is a varint, 3*8+0 = 24. In the sorted names wind stands before wind_dir because a
  // shorter name that is a prefix of a longer one comes first.
  static constexpr std::array<std::uint32_t, 12> _cCRoomStatusFieldTags = {80, 56, 48, 98, 10, 18, 32, 88, 40, 24, 69, 74};

  CCRoomStatus() = default;
  // The two user records are separate fields, not a list, so there is no count and no index.
  // Either one can be absent while the other is present, and code that handles both sides has to
  // repeat the check for P2Data.
  bool HasP1Data() const;
  const CCRoomUserData& P1Data() const;
  bool HasP2Data() const;
  const CCRoomUserData& P2Data() const;
  bool HasTurn() const;
  std::int32_t Turn() const;
  bool HasRoundEndTimestamp() const;
  // An int64, unlike RoundTotalTime(), which is an int32. When the two are combined, do the
  // arithmetic in 64 bits so that the timestamp is not narrowed.
  std::int64_t RoundEndTimestamp() const;
  bool HasRunningState() const;
  std::int32_t RunningState() const;
  bool HasLastWinner() const;
  std::int32_t LastWinner() const;
  bool HasExtraGameCnt() const;
  std::int32_t ExtraGameCnt() const;
  // The strength and the direction of the wind are separate fields with separate presence. A zero
  // wind that was set still reports true here.
  bool HasWind() const;
  float Wind() const;
  bool HasWindDir() const;
  // A CCVector2 nested under its own length. With both components set it costs 10 bytes for the
  // vector plus one for tag 74 and one for the length, 12 in total.
  const CCVector2& WindDir() const;
  bool HasBattleAngle() const;
  std::int32_t BattleAngle() const;
  bool HasRoundTotalTime() const;
  // Declared as int32, so only whole units can be carried.
  std::int32_t RoundTotalTime() const;
  bool HasMatchId() const;
  const std::string& MatchId() const;

 private:
  friend class MessageBuilder<Builder, CCRoomStatus, CCRoomStatusFields>;
  explicit CCRoomStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One side of a CCRoomStatus, used there for both p1_data and p2_data. It mixes a nested
// CCBaseData, a list of scores, plain numbers and a CCVector2, so all the accessor forms used in
// this header can be seen in one class.
class CCRoomUserData final : public Message<CCRoomUserData, CCRoomUserDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRoomUserData";
  static constexpr int BaseDataFieldNumber = 1;
  static constexpr int ScoreListFieldNumber = 2;
  static constexpr int RoundCntFieldNumber = 3;
  static constexpr int ExtraShootDisFieldNumber = 4;
  static constexpr int PositionFieldNumber = 5;
  static constexpr int BattleStateFieldNumber = 6;
  static constexpr int IsOnlineFieldNumber = 7;
  static constexpr int TargetPosOffFieldNumber = 8;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 8> _cCRoomUserDataFieldNames = {"base_data", "battle_state", "extra_shoot_dis", "is_online", "position", "round_cnt", "score_list", "target_pos_off"};
  // score_list has tag 2*8+0 = 16, the wire type of a single varint, so each score is written with
  // its own tag instead of in one packed block. The scores 9 and 10 become 16, 9, 16, 10.
  // extra_shoot_dis is a float: 4*8+5 = 37.
  static constexpr std::array<std::uint32_t, 8> _cCRoomUserDataFieldTags = {10, 48, 37, 56, 40, 24, 16, 66};

  CCRoomUserData() = default;
  bool HasBaseData() const;
  // CCBaseData is not declared in this header and has to come in through the includes above. Its
  // Builder is named further down as well, so a forward declaration would not be enough.
  const CCBaseData& BaseData() const;
  // The doubled word comes from the naming rule: the field score_list gives ScoreList, and the
  // accessor for a whole repeated field adds List. The order of the elements is the order in which
  // they were added or received.
  const std::vector<std::int32_t>& ScoreListList() const;
  int ScoreListCount() const;
  // Returns a single score in spite of the name. It is a reference into the list, so copy the
  // number if it has to live longer than the message.
  const std::int32_t& GetScoreList(int index) const;
  bool HasRoundCnt() const;
  std::int32_t RoundCnt() const;
  bool HasExtraShootDis() const;
  float ExtraShootDis() const;
  bool HasPosition() const;
  std::int32_t Position() const;
  // Its own int32 next to IsOnline(); the class does not link the two, so a change of one says
  // nothing about the other.
  bool HasBattleState() const;
  std::int32_t BattleState() const;
  bool HasIsOnline() const;
  bool IsOnline() const;
  // The offset is a nested CCVector2 here, whereas CCPVPStartData stores its init_pos_off as one
  // int32. The two cannot be assigned to each other.
  bool HasTargetPosOff() const;
  const CCVector2& TargetPosOff() const;

 private:
  friend class MessageBuilder<Builder, CCRoomUserData, CCRoomUserDataFields>;
  explicit CCRoomUserData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Asks with just a string; the answer type CCRoomStatusResponse holds the whole room.
class CCRoomStatusRequest final : public Message<CCRoomStatusRequest, CCRoomStatusRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRoomStatusRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCRoomStatusRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCRoomStatusRequestFieldTags = {10};

  CCRoomStatusRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCRoomStatusRequest, CCRoomStatusRequestFields>;
  explicit CCRoomStatusRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Pairs a result with a room. CCStartPlayResponse has the same two fields under the same numbers,
// so the bytes of one decode cleanly as the other and give no hint of a mix-up.
class CCRoomStatusResponse final : public Message<CCRoomStatusResponse, CCRoomStatusResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRoomStatusResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoomStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCRoomStatusResponseFieldNames = {"result", "room_status"};
  // The names already sort in the order of their numbers here, so the tags rise: 1*8+0 = 8, then
  // 2*8+2 = 18. That is a coincidence of the names and not a property to rely on in the other
  // messages.
  static constexpr std::array<std::uint32_t, 2> _cCRoomStatusResponseFieldTags = {8, 18};

  CCRoomStatusResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;

 private:
  friend class MessageBuilder<Builder, CCRoomStatusResponse, CCRoomStatusResponseFields>;
  explicit CCRoomStatusResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// There is no matching request with this name in the header. A separate class from
// CCRoomStatusResponse, so an overload or handler can tell the two apart by type even though the
// layout is equal.
class CCStartPlayResponse final : public Message<CCStartPlayResponse, CCStartPlayResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCStartPlayResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoomStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCStartPlayResponseFieldNames = {"result", "room_status"};
  static constexpr std::array<std::uint32_t, 2> _cCStartPlayResponseFieldTags = {8, 18};

  CCStartPlayResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;

 private:
  friend class MessageBuilder<Builder, CCStartPlayResponse, CCStartPlayResponseFields>;
  explicit CCStartPlayResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Describes a shot by a round number, a shot number, a duration and two CCVector3 values.
// CCShootResultResponse repeats the string, the round number and the shot number, which lets a
// reply be matched to its request.
class CCShootResultRequest final : public Message<CCShootResultRequest, CCShootResultRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCShootResultRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int RoundNumFieldNumber = 2;
  static constexpr int ShootNumFieldNumber = 3;
  static constexpr int CamPosFieldNumber = 4;
  static constexpr int DurationTimeFieldNumber = 5;
  static constexpr int AimDirFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCShootResultRequestFieldNames = {"aim_dir", "cam_pos", "duration_time", "id", "round_num", "shoot_num"};
  // cam_pos is 4*8+2 = 34 and aim_dir is 6*8+2 = 50; both are nested vectors and each costs 17
  // bytes when all three components are set. round_num and shoot_num are varints with 16 and 24.
  static constexpr std::array<std::uint32_t, 6> _cCShootResultRequestFieldTags = {50, 34, 40, 10, 16, 24};

  CCShootResultRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRoundNum() const;
  std::int32_t RoundNum() const;
  bool HasShootNum() const;
  std::int32_t ShootNum() const;
  // A vector has two levels of presence: this tells whether the vector was sent, and the vector
  // has a Has method for each component. A position can be present and still miss a component.
  bool HasCamPos() const;
  const CCVector3& CamPos() const;
  bool HasDurationTime() const;
  std::int32_t DurationTime() const;
  // Position and direction are both CCVector3, so the compiler does not notice if they are
  // exchanged. Keep the names next to each other in view when copying values between them.
  bool HasAimDir() const;
  const CCVector3& AimDir() const;

 private:
  friend class MessageBuilder<Builder, CCShootResultRequest, CCShootResultRequestFields>;
  explicit CCShootResultRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Repeats round_num and shoot_num from the request, but one number higher, since result takes
// number 1. Values have to be copied through the accessors, never by field number.
class CCShootResultResponse final : public Message<CCShootResultResponse, CCShootResultResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCShootResultResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int IdFieldNumber = 2;
  static constexpr int RoundNumFieldNumber = 3;
  static constexpr int ShootNumFieldNumber = 4;
  static constexpr int ShootInfoFieldNumber = 5;
  static constexpr int PreShootScoreSumFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCShootResultResponseFieldNames = {"id", "pre_shoot_score_sum", "result", "round_num", "shoot_info", "shoot_num"};
  // The string moved to number 2 here, so its tag is 2*8+2 = 18, where the request has 10.
  // round_num is 3*8+0 = 24 here, the tag that means shoot_num in the request.
  static constexpr std::array<std::uint32_t, 6> _cCShootResultResponseFieldTags = {18, 48, 8, 24, 42, 32};

  CCShootResultResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRoundNum() const;
  std::int32_t RoundNum() const;
  bool HasShootNum() const;
  std::int32_t ShootNum() const;
  // The details of the shot are optional and separate from result, so both have to be looked at
  // before using them.
  bool HasShootInfo() const;
  const CCShootInfo& ShootInfo() const;
  bool HasPreShootScoreSum() const;
  // A plain int32 on the response itself and not part of CCShootInfo. Code that passes on only the
  // ShootInfo() part loses it.
  std::int32_t PreShootScoreSum() const;

 private:
  friend class MessageBuilder<Builder, CCShootResultResponse, CCShootResultResponseFields>;
  explicit CCShootResultResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The outcome of one shot. It is embedded in CCShootResultResponse and in CCRoboterShoot, so a
// change to it affects both paths.
class CCShootInfo final : public Message<CCShootInfo, CCShootInfoFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCShootInfo";
  static constexpr int RingNumberFieldNumber = 1;
  static constexpr int RingIndexFieldNumber = 2;
  static constexpr int ShootDisFieldNumber = 3;
  static constexpr int CanHitFieldNumber = 4;
  static constexpr int HitPosFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCShootInfoFieldNames = {"can_hit", "hit_pos", "ring_index", "ring_number", "shoot_dis"};
  // can_hit is a bool and travels as a varint with 4*8+0 = 32, just like the int32 values beside
  // it. shoot_dis is a float with 3*8+5 = 29 and hit_pos a nested vector with 5*8+2 = 42.
  static constexpr std::array<std::uint32_t, 5> _cCShootInfoFieldTags = {32, 42, 16, 8, 29};

  CCShootInfo() = default;
  bool HasRingNumber() const;
  std::int32_t RingNumber() const;
  bool HasRingIndex() const;
  // In this class the ring number and the ring index are single values. CCTargetProperties uses
  // the same two names for lists, so the accessors there take an index.
  std::int32_t RingIndex() const;
  bool HasShootDis() const;
  float ShootDis() const;
  // Keep HasCanHit() and CanHit() apart: the first tells whether the flag was sent, the second
  // gives its value. A shot with the flag set to false has true here.
  bool HasCanHit() const;
  bool CanHit() const;
  bool HasHitPos() const;
  // The class does not tie the position to the flag above, so test HasHitPos() instead of deducing
  // it from CanHit().
  const CCVector3& HitPos() const;

 private:
  friend class MessageBuilder<Builder, CCShootInfo, CCShootInfoFields>;
  explicit CCShootInfo(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Used in two ways: as a message of its own and as the element type of the dir_list in
// CCRoboterShoot. New fields therefore also make those lists larger.
class CCPlayerDirRequest final : public Message<CCPlayerDirRequest, CCPlayerDirRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPlayerDirRequest";
  static constexpr int DirFieldNumber = 1;
  static constexpr int ShootNumFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCPlayerDirRequestFieldNames = {"dir", "shoot_num"};
  // dir is a nested CCVector3 with 1*8+2 = 10 and shoot_num a varint with 2*8+0 = 16. With a full
  // vector and a shoot_num below 128 the message is 17+2 = 19 bytes long.
  static constexpr std::array<std::uint32_t, 2> _cCPlayerDirRequestFieldTags = {10, 16};

  CCPlayerDirRequest() = default;
  bool HasDir() const;
  const CCVector3& Dir() const;
  bool HasShootNum() const;
  std::int32_t ShootNum() const;

 private:
  friend class MessageBuilder<Builder, CCPlayerDirRequest, CCPlayerDirRequestFields>;
  explicit CCPlayerDirRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Returns nothing but a number; the direction and the shot number of the request are not echoed.
class CCPlayerDirResponse final : public Message<CCPlayerDirResponse, CCPlayerDirResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPlayerDirResponse";
  static constexpr int ResultFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCPlayerDirResponseFieldNames = {"result"};
  static constexpr std::array<std::uint32_t, 1> _cCPlayerDirResponseFieldTags = {8};

  CCPlayerDirResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;

 private:
  friend class MessageBuilder<Builder, CCPlayerDirResponse, CCPlayerDirResponseFields>;
  explicit CCPlayerDirResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A single flag. Its tag and wire type equal those of the messages that hold one int32 result, so
// such bytes can be mistaken for each other if the message kind is lost.
class CCShootValid final : public Message<CCShootValid, CCShootValidFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCShootValid";
  static constexpr int ValidFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCShootValidFieldNames = {"valid"};
  // A bool is a varint, hence 1*8+0 = 8. True is written as 8, 1 and a false that was set as 8, 0.
  static constexpr std::array<std::uint32_t, 1> _cCShootValidFieldTags = {8};

  CCShootValid() = default;
  bool HasValid() const;
  bool Valid() const;

 private:
  friend class MessageBuilder<Builder, CCShootValid, CCShootValidFields>;
  explicit CCShootValid(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The start parameters, embedded in CCRematchResponse, CCRecoverResponse and CCMatchResponse. All
// ten fields are single numbers: seven int32 values, two floats and one int64.
class CCPVPStartData final : public Message<CCPVPStartData, CCPVPStartDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPVPStartData";
  static constexpr int TargetIdFieldNumber = 1;
  static constexpr int CarrierIdFieldNumber = 2;
  static constexpr int InitPosOffFieldNumber = 3;
  static constexpr int MoveSpeedFieldNumber = 4;
  static constexpr int MoveDirFieldNumber = 5;
  static constexpr int SlideScreenSpeedFactorFieldNumber = 6;
  static constexpr int ExpandSightFovBuffFieldNumber = 7;
  static constexpr int FovScaleSpeedFactorFieldNumber = 8;
  static constexpr int AiSendDataInternalFieldNumber = 9;
  static constexpr int WaitStartTimeStampFieldNumber = 10;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 10> _cCPVPStartDataFieldNames = {"ai_send_data_internal", "carrier_id", "expand_sight_fov_buff", "fov_scale_speed_factor", "init_pos_off", "move_dir", "move_speed", "slide_screen_speed_factor", "target_id", "wait_start_time_stamp"};
  // Only move_speed (4*8+5 = 37) and fov_scale_speed_factor (8*8+5 = 69) are floats. Every other
  // tag here is a multiple of 8, which marks a varint.
  static constexpr std::array<std::uint32_t, 10> _cCPVPStartDataFieldTags = {72, 16, 56, 69, 24, 40, 37, 48, 8, 80};

  CCPVPStartData() = default;
  bool HasTargetId() const;
  std::int32_t TargetId() const;
  bool HasCarrierId() const;
  std::int32_t CarrierId() const;
  bool HasInitPosOff() const;
  // One whole number, not a vector, and without a stated scale in this header. The same holds for
  // MoveDir().
  std::int32_t InitPosOff() const;
  bool HasMoveSpeed() const;
  float MoveSpeed() const;
  bool HasMoveDir() const;
  std::int32_t MoveDir() const;
  bool HasSlideScreenSpeedFactor() const;
  // A factor stored as int32, while FovScaleSpeedFactor() below is a float. The two are not
  // interchangeable, and dividing this one by another integer drops the fraction.
  std::int32_t SlideScreenSpeedFactor() const;
  bool HasExpandSightFovBuff() const;
  std::int32_t ExpandSightFovBuff() const;
  bool HasFovScaleSpeedFactor() const;
  float FovScaleSpeedFactor() const;
  bool HasAiSendDataInternal() const;
  std::int32_t AiSendDataInternal() const;
  bool HasWaitStartTimeStamp() const;
  // The only 64-bit value in this message. Keep it in a std::int64_t when it is compared with or
  // subtracted from other times.
  std::int64_t WaitStartTimeStamp() const;

 private:
  friend class MessageBuilder<Builder, CCPVPStartData, CCPVPStartDataFields>;
  explicit CCPVPStartData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Sends the layout of a scene: two lists, one of CCTargetSubObject and one of CCTargetProperties,
// next to two single vectors and one int32. Nothing here forces the lists to have the same length,
// so an index valid for one may be out of range for the other.
class CCPVPSceneDataRequest final : public Message<CCPVPSceneDataRequest, CCPVPSceneDataRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPVPSceneDataRequest";
  static constexpr int SceneMaxVerticalDisFieldNumber = 1;
  static constexpr int TargetConstructObjectsFieldNumber = 2;
  static constexpr int TargetInitPosFieldNumber = 3;
  static constexpr int PlayerInitEulerFieldNumber = 4;
  static constexpr int TargetPropertiesFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCPVPSceneDataRequestFieldNames = {"player_init_euler", "scene_max_vertical_dis", "target_construct_objects", "target_init_pos", "target_properties"};
  // Four of the five fields have wire type 2, and they are of two kinds: target_construct_objects
  // (18) and target_properties (42) may occur many times, target_init_pos (26) and
  // player_init_euler (34) are single vectors. The tag does not show which is which.
  static constexpr std::array<std::uint32_t, 5> _cCPVPSceneDataRequestFieldTags = {34, 8, 18, 26, 42};

  CCPVPSceneDataRequest() = default;
  bool HasSceneMaxVerticalDis() const;
  std::int32_t SceneMaxVerticalDis() const;
  // CCTargetSubObject is only declared so far. Naming a vector of it in a reference return is
  // fine, as the vector itself is not used until a caller includes the full header.
  const std::vector<CCTargetSubObject>& TargetConstructObjectsList() const;
  int TargetConstructObjectsCount() const;
  // The index addresses one object of the scene and must be below TargetConstructObjectsCount().
  // The result is a reference into the message and does not keep the message alive.
  const CCTargetSubObject& GetTargetConstructObjects(int index) const;
  bool HasTargetInitPos() const;
  const CCVector3& TargetInitPos() const;
  bool HasPlayerInitEuler() const;
  // Three components in a CCVector3, the same type that is used for positions. The type does not
  // express that the content differs, nor in which unit it is given.
  const CCVector3& PlayerInitEuler() const;
  // This accessor name comes from a field that is itself a plural, target_properties. The indexed
  // form GetTargetProperties() returns one CCTargetProperties, which again holds lists of its own.
  const std::vector<CCTargetProperties>& TargetPropertiesList() const;
  int TargetPropertiesCount() const;
  const CCTargetProperties& GetTargetProperties(int index) const;

 private:
  friend class MessageBuilder<Builder, CCPVPSceneDataRequest, CCPVPSceneDataRequestFields>;
  explicit CCPVPSceneDataRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The reply to a large request is one number, so a sender that needs the scene later has to keep
// its own copy.
class CCPVPSceneDataResponse final : public Message<CCPVPSceneDataResponse, CCPVPSceneDataResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPVPSceneDataResponse";
  static constexpr int ResultFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCPVPSceneDataResponseFieldNames = {"result"};
  static constexpr std::array<std::uint32_t, 1> _cCPVPSceneDataResponseFieldTags = {8};

  CCPVPSceneDataResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;

 private:
  friend class MessageBuilder<Builder, CCPVPSceneDataResponse, CCPVPSceneDataResponseFields>;
  explicit CCPVPSceneDataResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A placed object with a local position, a local rotation and a movement description made of a
// type number and a text. It is listed in CCPVPSceneDataRequest and in CCCarrierData.
class CCTargetSubObject final : public Message<CCTargetSubObject, CCTargetSubObjectFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCTargetSubObject";
  static constexpr int LocalPosFieldNumber = 1;
  static constexpr int LocalEulerFieldNumber = 2;
  static constexpr int MoveTypeFieldNumber = 3;
  static constexpr int MoveParamsFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCTargetSubObjectFieldNames = {"local_euler", "local_pos", "move_params", "move_type"};
  // move_params is a string with 4*8+2 = 34, and move_type a varint with 3*8+0 = 24. The two
  // vectors have 10 and 18; as local_euler sorts before local_pos, the higher tag stands first.
  static constexpr std::array<std::uint32_t, 4> _cCTargetSubObjectFieldTags = {18, 10, 34, 24};

  CCTargetSubObject() = default;
  bool HasLocalPos() const;
  const CCVector3& LocalPos() const;
  bool HasLocalEuler() const;
  const CCVector3& LocalEuler() const;
  bool HasMoveType() const;
  std::int32_t MoveType() const;
  // The text is carried as it is; this class does not parse it or check it against MoveType(). An
  // empty text that was set still counts as present.
  bool HasMoveParams() const;
  const std::string& MoveParams() const;

 private:
  friend class MessageBuilder<Builder, CCTargetSubObject, CCTargetSubObjectFields>;
  explicit CCTargetSubObject(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Describes rings through three parallel-looking lists and one center. The lists are independent
// repeated fields, so the message itself does not guarantee equal lengths; compare the counts
// before walking them with one index.
class CCTargetProperties final : public Message<CCTargetProperties, CCTargetPropertiesFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCTargetProperties";
  static constexpr int RadiusFieldNumber = 1;
  static constexpr int RingNumberFieldNumber = 2;
  static constexpr int RingIndexFieldNumber = 3;
  static constexpr int CenterFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCTargetPropertiesFieldNames = {"center", "radius", "ring_index", "ring_number"};
  // The repeated numbers use the tags of single values, 1*8+5 = 13 for the floats and 16 and 24
  // for the varints, so each element has its own tag. Three radii take 3*(1+4) = 15 bytes.
  static constexpr std::array<std::uint32_t, 4> _cCTargetPropertiesFieldTags = {34, 13, 24, 16};

  CCTargetProperties() = default;
  // Named after a single radius, but the field is repeated and the vector may be empty. There is
  // no HasRadius(); use RadiusCount().
  const std::vector<float>& RadiusList() const;
  int RadiusCount() const;
  const float& GetRadius(int index) const;
  const std::vector<std::int32_t>& RingNumberList() const;
  // To read the entry that belongs to a radius at index i, i must be below this count as well as
  // below RadiusCount().
  int RingNumberCount() const;
  const std::int32_t& GetRingNumber(int index) const;
  const std::vector<std::int32_t>& RingIndexList() const;
  int RingIndexCount() const;
  const std::int32_t& GetRingIndex(int index) const;
  // The one singular field of this message and so the only one with a Has method.
  bool HasCenter() const;
  const CCVector3& Center() const;

 private:
  friend class MessageBuilder<Builder, CCTargetProperties, CCTargetPropertiesFields>;
  explicit CCTargetProperties(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Wraps a bare list of CCTargetSubObject, the same element type as in CCPVPSceneDataRequest but
// under number 1 instead of 2.
class CCCarrierData final : public Message<CCCarrierData, CCCarrierDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCarrierData";
  static constexpr int TargetConstructObjectsFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCCarrierDataFieldNames = {"target_construct_objects"};
  // One repeated nested message, 1*8+2 = 10. Two objects appear as tag 10, length, bytes, then
  // again tag 10, length, bytes. A carrier without objects encodes to zero bytes.
  static constexpr std::array<std::uint32_t, 1> _cCCarrierDataFieldTags = {10};

  CCCarrierData() = default;
  const std::vector<CCTargetSubObject>& TargetConstructObjectsList() const;
  int TargetConstructObjectsCount() const;
  const CCTargetSubObject& GetTargetConstructObjects(int index) const;

 private:
  friend class MessageBuilder<Builder, CCCarrierData, CCCarrierDataFields>;
  explicit CCCarrierData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Gives a reason and a round number with the string. The reason is a bare int32; its meanings are
// not defined in this header.
class CCChangeTurnRequest final : public Message<CCChangeTurnRequest, CCChangeTurnRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCChangeTurnRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ReasonFieldNumber = 2;
  static constexpr int RoundNumFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCChangeTurnRequestFieldNames = {"id", "reason", "round_num"};
  // Sorted names and rising numbers coincide, so the tags are 10, 16, 24. A reason of 2 in round 3
  // adds the bytes 16, 2, 24, 3.
  static constexpr std::array<std::uint32_t, 3> _cCChangeTurnRequestFieldTags = {10, 16, 24};

  CCChangeTurnRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasReason() const;
  std::int32_t Reason() const;
  bool HasRoundNum() const;
  std::int32_t RoundNum() const;

 private:
  friend class MessageBuilder<Builder, CCChangeTurnRequest, CCChangeTurnRequestFields>;
  explicit CCChangeTurnRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Returns the reason together with the new room. reason has number 3 here but number 2 in the
// request, where number 3 is round_num.
class CCChangeTurnResponse final : public Message<CCChangeTurnResponse, CCChangeTurnResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCChangeTurnResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoomStatusFieldNumber = 2;
  static constexpr int ReasonFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCChangeTurnResponseFieldNames = {"reason", "result", "room_status"};
  // Tag 24 is reason here (3*8+0), and in CCChangeTurnRequest the same tag is round_num. Since
  // both are varints, decoding one message as the other gives plausible but wrong numbers and no
  // error.
  static constexpr std::array<std::uint32_t, 3> _cCChangeTurnResponseFieldTags = {24, 8, 18};

  CCChangeTurnResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  bool HasReason() const;
  std::int32_t Reason() const;

 private:
  friend class MessageBuilder<Builder, CCChangeTurnResponse, CCChangeTurnResponseFields>;
  explicit CCChangeTurnResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The body of a chat entry. It refers to its content by two numbers, a type and an id, and has no
// field for free text beyond the one string.
class CCChatInfo final : public Message<CCChatInfo, CCChatInfoFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCChatInfo";
  static constexpr int IdFieldNumber = 1;
  static constexpr int TimeFieldNumber = 2;
  static constexpr int MsgTypeFieldNumber = 3;
  static constexpr int MsgIdFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCChatInfoFieldNames = {"id", "msg_id", "msg_type", "time"};
  // msg_id (4*8+0 = 32) sorts before msg_type (3*8+0 = 24) because i precedes t, so the tags fall
  // along the array after the first entry.
  static constexpr std::array<std::uint32_t, 4> _cCChatInfoFieldTags = {10, 32, 24, 16};

  CCChatInfo() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasTime() const;
  // 64 bits wide, in contrast to the message type and id, which are int32.
  std::int64_t Time() const;
  bool HasMsgType() const;
  std::int32_t MsgType() const;
  bool HasMsgId() const;
  std::int32_t MsgId() const;

 private:
  friend class MessageBuilder<Builder, CCChatInfo, CCChatInfoFields>;
  explicit CCChatInfo(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// An envelope with a single nested CCChatInfo. The extra level costs one tag and one length, and
// leaves room for further fields beside the entry.
class CCChatRequest final : public Message<CCChatRequest, CCChatRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCChatRequest";
  static constexpr int ChatInfoFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCChatRequestFieldNames = {"chat_info"};
  // The nested entry has 1*8+2 = 10, the same tag as a string under number 1. A decoder that
  // expects a text there would take the encoded entry for characters.
  static constexpr std::array<std::uint32_t, 1> _cCChatRequestFieldTags = {10};

  CCChatRequest() = default;
  bool HasChatInfo() const;
  const CCChatInfo& ChatInfo() const;

 private:
  friend class MessageBuilder<Builder, CCChatRequest, CCChatRequestFields>;
  explicit CCChatRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Confirms with a number only and does not repeat the CCChatInfo that was sent.
class CCChatResponse final : public Message<CCChatResponse, CCChatResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCChatResponse";
  static constexpr int ResultFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCChatResponseFieldNames = {"result"};
  static constexpr std::array<std::uint32_t, 1> _cCChatResponseFieldTags = {8};

  CCChatResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;

 private:
  friend class MessageBuilder<Builder, CCChatResponse, CCChatResponseFields>;
  explicit CCChatResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Its layout is equal to the other requests that hold one string, and no response named after it
// is declared here.
class CCQuitGameRequest final : public Message<CCQuitGameRequest, CCQuitGameRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCQuitGameRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCQuitGameRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCQuitGameRequestFieldTags = {10};

  CCQuitGameRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCQuitGameRequest, CCQuitGameRequestFields>;
  explicit CCQuitGameRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The full outcome of a game and the widest message of this header with 13 fields. It is embedded
// in CCGameResultResponse and in CCGameStatus. It nests CCItem and CCUserData from the included
// headers and CCArenaStatus from above.
class CCGameResultStatus final : public Message<CCGameResultStatus, CCGameResultStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGameResultStatus";
  static constexpr int StateFieldNumber = 1;
  static constexpr int RewardItemsFieldNumber = 2;
  static constexpr int ReasonFieldNumber = 3;
  static constexpr int IsClientShownFieldNumber = 4;
  static constexpr int UserDataFieldNumber = 5;
  static constexpr int OpponArenaTotalCupFieldNumber = 6;
  static constexpr int OpponArenaCurGainCupFieldNumber = 7;
  static constexpr int PlayerArenaTotalCupFieldNumber = 8;
  static constexpr int PlayerArenaCurGainCupFieldNumber = 9;
  static constexpr int ArenaStatusFieldNumber = 10;
  static constexpr int AuthorIdFieldNumber = 11;
  // The proto name next_box_qua_ge_1_win_times becomes NextBoxQuaGe1WinTimes: underscores vanish
  // and the letter after each one is raised, while the digit stays as it is.
  static constexpr int NextBoxQuaGe1WinTimesFieldNumber = 12;
  static constexpr int BoxQuaFieldNumber = 13;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 13> _cCGameResultStatusFieldNames = {"arena_status", "author_id", "box_qua", "is_client_shown", "next_box_qua_ge_1_win_times", "oppon_arena_cur_gain_cup", "oppon_arena_total_cup", "player_arena_cur_gain_cup", "player_arena_total_cup", "reason", "reward_items", "state", "user_data"};
  // With numbers up to 13 the largest tag is 13*8+0 = 104, which still fits one varint byte.
  // Numbers from 16 on would start at 128 and take two bytes. Nested and text fields end in wire
  // type 2: 18, 42, 82 and 90.
  static constexpr std::array<std::uint32_t, 13> _cCGameResultStatusFieldTags = {82, 90, 104, 32, 96, 56, 48, 72, 64, 24, 18, 8, 42};

  CCGameResultStatus() = default;
  bool HasState() const;
  std::int32_t State() const;
  // The rewards are a list of CCItem and may be empty. There is no presence flag to distinguish a
  // game without rewards from one whose rewards were not filled in.
  const std::vector<CCItem>& RewardItemsList() const;
  int RewardItemsCount() const;
  const CCItem& GetRewardItems(int index) const;
  bool HasReason() const;
  std::int32_t Reason() const;
  bool HasIsClientShown() const;
  bool IsClientShown() const;
  // The nested user data is optional, so a result may arrive without it. Check this before
  // replacing locally held data with UserData().
  bool HasUserData() const;
  const CCUserData& UserData() const;
  bool HasOpponArenaTotalCup() const;
  // The opponent and the player have separate pairs of values, a total and a current gain. All
  // four are int32, so the compiler does not object if a pair is crossed.
  std::int32_t OpponArenaTotalCup() const;
  bool HasOpponArenaCurGainCup() const;
  std::int32_t OpponArenaCurGainCup() const;
  bool HasPlayerArenaTotalCup() const;
  std::int32_t PlayerArenaTotalCup() const;
  bool HasPlayerArenaCurGainCup() const;
  std::int32_t PlayerArenaCurGainCup() const;
  // Reaches down two more levels: a status holds a list of CCArenaState. References taken along
  // this path all depend on the outermost message staying alive.
  bool HasArenaStatus() const;
  const CCArenaStatus& ArenaStatus() const;
  bool HasAuthorId() const;
  // Returned by const reference to avoid a copy of the text. Assign it to a std::string, not to a
  // reference or string_view, if it must survive the message.
  const std::string& AuthorId() const;
  bool HasNextBoxQuaGe1WinTimes() const;
  std::int32_t NextBoxQuaGe1WinTimes() const;
  bool HasBoxQua() const;
  std::int32_t BoxQua() const;

 private:
  friend class MessageBuilder<Builder, CCGameResultStatus, CCGameResultStatusFields>;
  explicit CCGameResultStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The broadest snapshot here: it can hold both a running room (CCRoomStatus) and a finished result
// (CCGameResultStatus). Both are optional, and State() is a plain number that this class does not
// check against them.
class CCGameStatus final : public Message<CCGameStatus, CCGameStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGameStatus";
  static constexpr int StateFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  static constexpr int EntryFeeFieldNumber = 4;
  static constexpr int RoomStatusFieldNumber = 5;
  static constexpr int GameResultStatusFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCGameStatusFieldNames = {"arena_id", "entry_fee", "game_result_status", "room_status", "room_type", "state"};
  // The two nested parts have 5*8+2 = 42 and 6*8+2 = 50; the other four are varints, including the
  // 64-bit entry_fee with 4*8+0 = 32.
  static constexpr std::array<std::uint32_t, 6> _cCGameStatusFieldTags = {24, 32, 50, 42, 16, 8};

  CCGameStatus() = default;
  bool HasState() const;
  std::int32_t State() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  bool HasEntryFee() const;
  // The fee is an int64 while the other plain numbers of this message are int32. Sums and
  // comparisons should stay in 64 bits.
  std::int64_t EntryFee() const;
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  bool HasGameResultStatus() const;
  // Since CCGameResultStatus is defined above, this type is already complete, but CCRoomStatus and
  // this one are still handed out only as references to what the message holds.
  const CCGameResultStatus& GameResultStatus() const;

 private:
  friend class MessageBuilder<Builder, CCGameStatus, CCGameStatusFields>;
  explicit CCGameStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The first of four messages with exactly the same three fields: CCMatchConfirm, CCMatchActive and
// CCMatchCancelRequest follow. A field added to one of them is not added to the others by itself.
class CCMatchRequest final : public Message<CCMatchRequest, CCMatchRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCMatchRequestFieldNames = {"arena_id", "id", "room_type"};
  // arena_id is 3*8+0 = 24, the string 1*8+2 = 10 and room_type 2*8+0 = 16. The same three tags
  // serve all four messages of this shape.
  static constexpr std::array<std::uint32_t, 3> _cCMatchRequestFieldTags = {24, 10, 16};

  CCMatchRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;

 private:
  friend class MessageBuilder<Builder, CCMatchRequest, CCMatchRequestFields>;
  explicit CCMatchRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Kept as a separate type from CCMatchRequest although the layout is equal. A value of one cannot
// be assigned to the other, so copying means three getters and three setters.
class CCMatchConfirm final : public Message<CCMatchConfirm, CCMatchConfirmFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchConfirm";
  static constexpr int IdFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCMatchConfirmFieldNames = {"arena_id", "id", "room_type"};
  static constexpr std::array<std::uint32_t, 3> _cCMatchConfirmFieldTags = {24, 10, 16};

  CCMatchConfirm() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;

 private:
  friend class MessageBuilder<Builder, CCMatchConfirm, CCMatchConfirmFields>;
  explicit CCMatchConfirm(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The bytes of this message and of a CCMatchCancelRequest with equal values are the same.
// Dispatching on the content would be impossible; the receiver needs the message kind.
class CCMatchActive final : public Message<CCMatchActive, CCMatchActiveFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchActive";
  static constexpr int IdFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCMatchActiveFieldNames = {"arena_id", "id", "room_type"};
  static constexpr std::array<std::uint32_t, 3> _cCMatchActiveFieldTags = {24, 10, 16};

  CCMatchActive() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;

 private:
  friend class MessageBuilder<Builder, CCMatchActive, CCMatchActiveFields>;
  explicit CCMatchActive(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Repeats room type and arena instead of relying on an earlier CCMatchRequest, and
// CCMatchCancelResponse returns both again.
class CCMatchCancelRequest final : public Message<CCMatchCancelRequest, CCMatchCancelRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchCancelRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCMatchCancelRequestFieldNames = {"arena_id", "id", "room_type"};
  static constexpr std::array<std::uint32_t, 3> _cCMatchCancelRequestFieldTags = {24, 10, 16};

  CCMatchCancelRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;

 private:
  friend class MessageBuilder<Builder, CCMatchCancelRequest, CCMatchCancelRequestFields>;
  explicit CCMatchCancelRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Answers with room type and arena and can attach the room and its start data. A result without
// these two parts is a valid message, so each has to be tested before use.
class CCMatchResponse final : public Message<CCMatchResponse, CCMatchResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  static constexpr int RoomStatusFieldNumber = 4;
  static constexpr int PvpStartDataFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCMatchResponseFieldNames = {"arena_id", "pvp_start_data", "result", "room_status", "room_type"};
  // room_status is 4*8+2 = 34 in this message. In CCRematchResponse tag 34 belongs to
  // pvp_start_data instead, and both are nested messages, so confusing the two types is not caught
  // by the wire type.
  static constexpr std::array<std::uint32_t, 5> _cCMatchResponseFieldTags = {24, 42, 8, 34, 16};

  CCMatchResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  // As with the other nested fields, presence is recorded for the room as a whole. A room that is
  // present may still lack any of its own twelve fields.
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  bool HasPvpStartData() const;
  const CCPVPStartData& PvpStartData() const;

 private:
  friend class MessageBuilder<Builder, CCMatchResponse, CCMatchResponseFields>;
  explicit CCMatchResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The first three fields have the same names, numbers and types as in CCMatchResponse. Bytes of
// this message therefore decode as a CCMatchResponse without room and start data.
class CCMatchCancelResponse final : public Message<CCMatchCancelResponse, CCMatchCancelResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchCancelResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoomTypeFieldNumber = 2;
  static constexpr int ArenaIdFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCMatchCancelResponseFieldNames = {"arena_id", "result", "room_type"};
  // All three are varints: result 8, room_type 16 and arena_id 24. The alphabetical order puts the
  // highest number first.
  static constexpr std::array<std::uint32_t, 3> _cCMatchCancelResponseFieldTags = {24, 8, 16};

  CCMatchCancelResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  bool HasArenaId() const;
  std::int32_t ArenaId() const;

 private:
  friend class MessageBuilder<Builder, CCMatchCancelResponse, CCMatchCancelResponseFields>;
  explicit CCMatchCancelResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A lone string, with neither a reason nor a result beside it.
class CCMatchTerminate final : public Message<CCMatchTerminate, CCMatchTerminateFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMatchTerminate";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCMatchTerminateFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCMatchTerminateFieldTags = {10};

  CCMatchTerminate() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCMatchTerminate, CCMatchTerminateFields>;
  explicit CCMatchTerminate(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Its counterpart CCPlayerStateResponse carries no string, so the asker has to remember whom the
// question was about.
class CCPlayerStateRequest final : public Message<CCPlayerStateRequest, CCPlayerStateRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPlayerStateRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCPlayerStateRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCPlayerStateRequestFieldTags = {10};

  CCPlayerStateRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCPlayerStateRequest, CCPlayerStateRequestFields>;
  explicit CCPlayerStateRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Three int32 values of which two are states. State() and MatchState() are separate fields with
// separate presence, and their meanings are not listed here.
class CCPlayerStateResponse final : public Message<CCPlayerStateResponse, CCPlayerStateResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPlayerStateResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int StateFieldNumber = 2;
  static constexpr int MatchStateFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCPlayerStateResponseFieldNames = {"match_state", "result", "state"};
  // The tags 24, 8, 16 are also those of CCMatchCancelResponse, with quite other names behind
  // them. Equal tags say nothing about equal meaning across messages.
  static constexpr std::array<std::uint32_t, 3> _cCPlayerStateResponseFieldTags = {24, 8, 16};

  CCPlayerStateResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasState() const;
  std::int32_t State() const;
  bool HasMatchState() const;
  std::int32_t MatchState() const;

 private:
  friend class MessageBuilder<Builder, CCPlayerStateResponse, CCPlayerStateResponseFields>;
  explicit CCPlayerStateResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A list of CCRoboterShoot, each of which holds a list of directions and one shot result. Reading
// it takes two nested loops: over the shots, then over DirListList() of each.
class CCRoboterProcess final : public Message<CCRoboterProcess, CCRoboterProcessFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRoboterProcess";
  static constexpr int ShootListFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCRoboterProcessFieldNames = {"shoot_list"};
  // The repeated nested message has 1*8+2 = 10. Each shot is a separate block with its own length,
  // so shots with few and many directions can stand side by side.
  static constexpr std::array<std::uint32_t, 1> _cCRoboterProcessFieldTags = {10};

  CCRoboterProcess() = default;
  // The field is called shoot_list, and the List suffix for repeated fields comes on top of it.
  // GetShootList() returns one element, not a list.
  const std::vector<CCRoboterShoot>& ShootListList() const;
  int ShootListCount() const;
  const CCRoboterShoot& GetShootList(int index) const;

 private:
  friend class MessageBuilder<Builder, CCRoboterProcess, CCRoboterProcessFields>;
  explicit CCRoboterProcess(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Reuses CCPlayerDirRequest and CCShootInfo, so a recorded shot has the same building blocks as a
// shot sent live.
class CCRoboterShoot final : public Message<CCRoboterShoot, CCRoboterShootFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRoboterShoot";
  static constexpr int DirListFieldNumber = 1;
  static constexpr int ShootInfoFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCRoboterShootFieldNames = {"dir_list", "shoot_info"};
  // dir_list is repeated and shoot_info is single, yet both have wire type 2: 10 and 18. One shot
  // is written as any number of blocks under tag 10 and at most one meaningful block under tag 18.
  static constexpr std::array<std::uint32_t, 2> _cCRoboterShootFieldTags = {10, 18};

  CCRoboterShoot() = default;
  // The order of the elements is kept, so the directions can be read as a sequence. Each element
  // also has a shoot_num of its own, which this class does not compare with anything.
  const std::vector<CCPlayerDirRequest>& DirListList() const;
  int DirListCount() const;
  const CCPlayerDirRequest& GetDirList(int index) const;
  // The directions can be present without a shot result. A count above 0 in DirListCount() does
  // not imply that this is true.
  bool HasShootInfo() const;
  const CCShootInfo& ShootInfo() const;

 private:
  friend class MessageBuilder<Builder, CCRoboterShoot, CCRoboterShootFields>;
  explicit CCRoboterShoot(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries a level and a count with the string. Unlike CCUpdateSingleLevelItemRequest it refers to
// one level only.
class CCSingleLevelShootRequest final : public Message<CCSingleLevelShootRequest, CCSingleLevelShootRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSingleLevelShootRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int LevelIdFieldNumber = 2;
  static constexpr int ShootCntFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCSingleLevelShootRequestFieldNames = {"id", "level_id", "shoot_cnt"};
  // The string has 10, level_id 2*8+0 = 16 and shoot_cnt 3*8+0 = 24. level_id has number 1 in
  // CCLevelItemData, so the two messages do not share its tag.
  static constexpr std::array<std::uint32_t, 3> _cCSingleLevelShootRequestFieldTags = {10, 16, 24};

  CCSingleLevelShootRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasLevelId() const;
  std::int32_t LevelId() const;
  bool HasShootCnt() const;
  std::int32_t ShootCnt() const;

 private:
  friend class MessageBuilder<Builder, CCSingleLevelShootRequest, CCSingleLevelShootRequestFields>;
  explicit CCSingleLevelShootRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Adds the nested CCUserData to the result. The same nested type is in CCGameResultStatus under
// number 5, here under number 2.
class CCSingleLevelShootResponse final : public Message<CCSingleLevelShootResponse, CCSingleLevelShootResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSingleLevelShootResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int UserDataFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCSingleLevelShootResponseFieldNames = {"result", "user_data"};
  static constexpr std::array<std::uint32_t, 2> _cCSingleLevelShootResponseFieldTags = {8, 18};

  CCSingleLevelShootResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // Read the result and this flag separately; the class allows a result without user data and user
  // data without a result.
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCSingleLevelShootResponse, CCSingleLevelShootResponseFields>;
  explicit CCSingleLevelShootResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds one CCItem. It is a single nested message, not a list, so at most one item can be
// described.
class CCSingleLevelOtherData final : public Message<CCSingleLevelOtherData, CCSingleLevelOtherDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSingleLevelOtherData";
  static constexpr int FailedBuyExtraCntUnitFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCSingleLevelOtherDataFieldNames = {"failed_buy_extra_cnt_unit"};
  // A nested message under number 1, so 1*8+2 = 10, and the field is an item and not a number in
  // spite of the cnt in its name.
  static constexpr std::array<std::uint32_t, 1> _cCSingleLevelOtherDataFieldTags = {10};

  CCSingleLevelOtherData() = default;
  bool HasFailedBuyExtraCntUnit() const;
  const CCItem& FailedBuyExtraCntUnit() const;

 private:
  friend class MessageBuilder<Builder, CCSingleLevelOtherData, CCSingleLevelOtherDataFields>;
  explicit CCSingleLevelOtherData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Neither request nor response is part of the name, and no reply type is declared beside it.
class CCSetAttendScore final : public Message<CCSetAttendScore, CCSetAttendScoreFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSetAttendScore";
  static constexpr int IdFieldNumber = 1;
  static constexpr int AttendScoreFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCSetAttendScoreFieldNames = {"attend_score", "id"};
  // attend_score sorts first but has number 2, so the array starts with 2*8+0 = 16 and the string
  // with 1*8+2 = 10 comes second.
  static constexpr std::array<std::uint32_t, 2> _cCSetAttendScoreFieldTags = {16, 10};

  CCSetAttendScore() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasAttendScore() const;
  std::int32_t AttendScore() const;

 private:
  friend class MessageBuilder<Builder, CCSetAttendScore, CCSetAttendScoreFields>;
  explicit CCSetAttendScore(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Three int32 values. The first one is an int32 here, while the requests above use a string for
// the field of that name.
class CCPVPItemData final : public Message<CCPVPItemData, CCPVPItemDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPVPItemData";
  static constexpr int IdFieldNumber = 1;
  static constexpr int GainedCupCountFieldNumber = 2;
  static constexpr int IsUnlockFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCPVPItemDataFieldNames = {"gained_cup_count", "id", "is_unlock"};
  // All varints: gained_cup_count 16, the first field 8 and is_unlock 24.
  static constexpr std::array<std::uint32_t, 3> _cCPVPItemDataFieldTags = {16, 8, 24};

  CCPVPItemData() = default;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasGainedCupCount() const;
  std::int32_t GainedCupCount() const;
  bool HasIsUnlock() const;
  // Declared as int32 although the name reads like a flag, so numbers other than 0 and 1 can
  // arrive. Comparing it with true would miss them; compare with 0 or with the exact number
  // wanted.
  std::int32_t IsUnlock() const;

 private:
  friend class MessageBuilder<Builder, CCPVPItemData, CCPVPItemDataFields>;
  explicit CCPVPItemData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The builders start only after all message classes. A signature such as
// SetRoomStatus(CCRoomStatus::Builder&) looks inside CCRoomStatus, which the compiler permits only
// once that class is complete, so moving a builder up next to its message can stop the header from
// compiling.
class CCVector2::Builder final
    : public MessageBuilder<CCVector2::Builder, CCVector2, CCVector2Fields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasX() const;
  float X() const;
  Builder& SetX(float value);
  Builder& ClearX();
  bool HasY() const;
  float Y() const;
  Builder& SetY(float value);
  Builder& ClearY();
};

// Nine fields in this header are of type CCVector3, and each of them has Set overloads that accept
// this builder directly. A vector can thus be passed on without naming the finished CCVector3 in
// between.
class CCVector3::Builder final
    : public MessageBuilder<CCVector3::Builder, CCVector3, CCVector3Fields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasX() const;
  float X() const;
  Builder& SetX(float value);
  Builder& ClearX();
  bool HasY() const;
  float Y() const;
  Builder& SetY(float value);
  Builder& ClearY();
  bool HasZ() const;
  float Z() const;
  Builder& SetZ(float value);
  Builder& ClearZ();
};

// The builder defines no constructors of its own and inherits those of MessageBuilder, so the ways
// to start one are decided there for every message alike. Each single field then gets the same
// four methods: Has, the getter, Set and Clear.
class CCArenaState::Builder final
    : public MessageBuilder<CCArenaState::Builder, CCArenaState, CCArenaStateFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasCup() const;
  std::int32_t Cup() const;
  // Returns the builder, so calls can be chained: builder.SetCup(30).SetAllCnt(12).SetWinCnt(7).
  // The result is an ordinary reference, so do not keep it beyond the life of the builder.
  Builder& SetCup(std::int32_t value);
  // Clearing differs from setting 0. After SetCup(0) the field is present with the value 0,
  // whereas clearing makes it absent again.
  Builder& ClearCup();
  bool HasAllCnt() const;
  std::int32_t AllCnt() const;
  Builder& SetAllCnt(std::int32_t value);
  Builder& ClearAllCnt();
  bool HasWinCnt() const;
  std::int32_t WinCnt() const;
  Builder& SetWinCnt(std::int32_t value);
  Builder& ClearWinCnt();
  bool HasUlck() const;
  // Reads the value collected so far, so a builder can be inspected between two changes. The
  // messages have the same getters, but theirs never change.
  bool Ulck() const;
  Builder& SetUlck(bool value);
  Builder& ClearUlck();
};

// The first builder with a repeated field. For states there is no Has method; in its place come a
// count, access by index, adding, adding many and clearing all.
class CCArenaStatus::Builder final
    : public MessageBuilder<CCArenaStatus::Builder, CCArenaStatus, CCArenaStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasTier() const;
  std::int32_t Tier() const;
  Builder& SetTier(std::int32_t value);
  Builder& ClearTier();
  // Neither const nor returning a const list, unlike StatesList() on the message. The caller can
  // sort, erase or insert directly and the change applies to this builder. A later AddStates() may
  // move the storage, so do not keep iterators or element references across it.
  std::vector<CCArenaState>& StatesList();
  int StatesCount() const;
  // A read-only reference to an element; to change one, store a new value with SetStates(). The
  // reference becomes invalid once the list grows or is cleared.
  const CCArenaState& GetStates(int index) const;
  // Replaces an element that already exists and does not extend the list. With a count of 3 the
  // valid indexes are 0, 1 and 2; a fourth element has to come from AddStates().
  Builder& SetStates(int index, CCArenaState value);
  // Taken by value, so a temporary or a moved message can be handed over without a separate
  // overload. The element goes after the existing ones.
  Builder& AddStates(CCArenaState value);
  // A span accepts a whole vector or array, or a part of one, without tying the method to a
  // container type. It does not own the elements, so the source must stay valid until the call
  // returns.
  Builder& AddRangeStates(std::span<const CCArenaState> values);
  // Present in addition to the span so that a braced list can be written in place, as in
  // AddRangeStates({first, second}). Existing elements are kept, so calling it twice adds the
  // values twice.
  Builder& AddRangeStates(std::initializer_list<CCArenaState> values);
  // Drops all elements at once and leaves the other field, tier, as it was.
  Builder& ClearStates();
  // Accepts an unfinished child so the caller need not complete it first. The reference is not
  // const, so a const builder is refused, and the child should not be assumed unchanged
  // afterwards.
  Builder& SetStates(int index, CCArenaState::Builder& builderForValue);
  // Needed beside the overload above because a bare temporary cannot bind to a plain reference. A
  // chain that starts from a temporary picks the other one: each setter returns Builder&, so
  // CCArenaState::Builder().SetCup(3) is already an lvalue.
  Builder& SetStates(int index, CCArenaState::Builder&& builderForValue);
  Builder& AddStates(CCArenaState::Builder& builderForValue);
  Builder& AddStates(CCArenaState::Builder&& builderForValue);
};

// Fills the elements for CCUpdateSingleLevelItemRequest::Builder, whose AddItemDatas() takes
// either the finished CCLevelItemData or this builder.
class CCLevelItemData::Builder final
    : public MessageBuilder<CCLevelItemData::Builder, CCLevelItemData, CCLevelItemDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasLevelId() const;
  std::int32_t LevelId() const;
  Builder& SetLevelId(std::int32_t value);
  Builder& ClearLevelId();
  bool HasStarCnt() const;
  std::int32_t StarCnt() const;
  Builder& SetStarCnt(std::int32_t value);
  Builder& ClearStarCnt();
};

// Shows the two kinds of field side by side: a text with a deleted null overload and a list of
// nested messages with the builder overloads.
class CCUpdateSingleLevelItemRequest::Builder final
    : public MessageBuilder<CCUpdateSingleLevelItemRequest::Builder, CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  // Takes the text by value, so a caller that no longer needs its string can move it in. A string
  // literal also works and is converted on the way.
  Builder& SetId(std::string value);
  Builder& ClearId();
  // Without this overload a literal nullptr would be taken as a character pointer and used to
  // construct a std::string, which is undefined before C++23. The deleted version matches better
  // and turns it into a compile error. It sees only the literal: a char pointer variable that
  // happens to be null still selects the std::string overload.
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  // The live list of this builder. Elements are whole messages with no setters, so changing one
  // star count means building a new CCLevelItemData and putting it in the old place.
  std::vector<CCLevelItemData>& ItemDatasList();
  int ItemDatasCount() const;
  const CCLevelItemData& GetItemDatas(int index) const;
  Builder& SetItemDatas(int index, CCLevelItemData value);
  Builder& AddItemDatas(CCLevelItemData value);
  Builder& AddRangeItemDatas(std::span<const CCLevelItemData> values);
  Builder& AddRangeItemDatas(std::initializer_list<CCLevelItemData> values);
  Builder& ClearItemDatas();
  Builder& SetItemDatas(int index, CCLevelItemData::Builder& builderForValue);
  Builder& SetItemDatas(int index, CCLevelItemData::Builder&& builderForValue);
  // Adds one element for each call, also when the same child builder is passed again with changed
  // values; it does not keep one slot for one child.
  Builder& AddItemDatas(CCLevelItemData::Builder& builderForValue);
  Builder& AddItemDatas(CCLevelItemData::Builder&& builderForValue);
};

// With a single int32 there is little to build, but the form is kept so that all messages are made
// in the same way.
class CCUpdateSingleLevelItemResponse::Builder final
    : public MessageBuilder<CCUpdateSingleLevelItemResponse::Builder, CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
};

// To remove the text again use ClearId(). Passing an empty string leaves the field present, and
// passing nullptr does not compile.
class CCReadyToPlayRequest::Builder final
    : public MessageBuilder<CCReadyToPlayRequest::Builder, CCReadyToPlayRequest, CCReadyToPlayRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Both text fields have the deleted null overload. Each setter takes one std::string, so a swapped
// pair of arguments is noticed only by reading the setter names.
class CCLeaveRoomRequest::Builder final
    : public MessageBuilder<CCLeaveRoomRequest::Builder, CCLeaveRoomRequest, CCLeaveRoomRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasMatchId() const;
  const std::string& MatchId() const;
  Builder& SetMatchId(std::string value);
  Builder& ClearMatchId();
  Builder& SetMatchId(std::nullptr_t) = delete;  // a text is never null
};

// A chain ends with the message only after the base class has finished the build; the setter
// itself returns the builder and not a CCLeaveRoomResponse.
class CCLeaveRoomResponse::Builder final
    : public MessageBuilder<CCLeaveRoomResponse::Builder, CCLeaveRoomResponse, CCLeaveRoomResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
};

// The three setters take three different types. The state is an int32, so passing the 64-bit time
// to it by mistake would be narrowed without an error in plain C++.
class CCRematchRequest::Builder final
    : public MessageBuilder<CCRematchRequest::Builder, CCRematchRequest, CCRematchRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  bool HasMsgValidTime() const;
  std::int64_t MsgValidTime() const;
  // Accepts the full 64-bit range. Compute the value in std::int64_t, because a product of two int
  // values overflows before it is widened for this call.
  Builder& SetMsgValidTime(std::int64_t value);
  Builder& ClearMsgValidTime();
};

// The first builder with single nested messages. They get three more methods than a plain number:
// two Set overloads for a child builder and one Merge.
class CCRematchResponse::Builder final
    : public MessageBuilder<CCRematchResponse::Builder, CCRematchResponse, CCRematchResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  // Replaces the whole room. Fields that were set in the earlier room and are missing from the new
  // one are gone afterwards; to keep them, merge instead.
  Builder& SetRoomStatus(CCRoomStatus value);
  // Makes the whole nested room absent. This is not the same as setting an empty CCRoomStatus,
  // which counts as present.
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  // By the protobuf merge rules only fields that are set in the given room overwrite those already
  // held. If the builder has turn 1 and wind 2.5 and the given room sets just turn 2, the outcome
  // is turn 2 and wind 2.5, where SetRoomStatus() would lose the wind.
  Builder& MergeRoomStatus(const CCRoomStatus& value);
  bool HasPvpStartData() const;
  const CCPVPStartData& PvpStartData() const;
  Builder& SetPvpStartData(CCPVPStartData value);
  Builder& ClearPvpStartData();
  Builder& SetPvpStartData(CCPVPStartData::Builder& builderForValue);
  Builder& SetPvpStartData(CCPVPStartData::Builder&& builderForValue);
  // Every field of CCPVPStartData is a single number, so a merge can only overwrite or leave
  // alone; no list inside it can grow.
  Builder& MergePvpStartData(const CCPVPStartData& value);
};

// The recovered room is not part of this request; it belongs to CCRecoverResponse::Builder.
class CCRecoverRequest::Builder final
    : public MessageBuilder<CCRecoverRequest::Builder, CCRecoverRequest, CCRecoverRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Room, room type, arena and start data are set one by one and in any order. The builder has no
// rule that ties them together, so a caller that sets the room has to remember the others.
class CCRecoverResponse::Builder final
    : public MessageBuilder<CCRecoverResponse::Builder, CCRecoverResponse, CCRecoverResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  // The same setter name occurs in seven builders of this header with the same argument types,
  // while the field number behind it varies from message to message.
  Builder& SetRoomStatus(CCRoomStatus value);
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  Builder& MergeRoomStatus(const CCRoomStatus& value);
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
  bool HasPvpStartData() const;
  const CCPVPStartData& PvpStartData() const;
  Builder& SetPvpStartData(CCPVPStartData value);
  Builder& ClearPvpStartData();
  Builder& SetPvpStartData(CCPVPStartData::Builder& builderForValue);
  Builder& SetPvpStartData(CCPVPStartData::Builder&& builderForValue);
  Builder& MergePvpStartData(const CCPVPStartData& value);
};

// Offers the same calls as CCGameResultShowRequest::Builder. Choosing the wrong one compiles and
// encodes equally, so the type name is the only guard.
class CCGameResultRequest::Builder final
    : public MessageBuilder<CCGameResultRequest::Builder, CCGameResultRequest, CCGameResultRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// A nested status can be assembled with its own builder and passed in as it is, which saves naming
// the finished CCGameResultStatus.
class CCGameResultResponse::Builder final
    : public MessageBuilder<CCGameResultResponse::Builder, CCGameResultResponse, CCGameResultResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasGameResultStatus() const;
  const CCGameResultStatus& GameResultStatus() const;
  Builder& SetGameResultStatus(CCGameResultStatus value);
  Builder& ClearGameResultStatus();
  Builder& SetGameResultStatus(CCGameResultStatus::Builder& builderForValue);
  Builder& SetGameResultStatus(CCGameResultStatus::Builder&& builderForValue);
  // Merging a status into one that is already held appends its reward_items to the existing ones,
  // as protobuf does for repeated fields. With 2 rewards held and 3 given the list ends up with 5,
  // so use SetGameResultStatus() when the new status is meant to replace the old.
  Builder& MergeGameResultStatus(const CCGameResultStatus& value);
};

class CCGameResultShowRequest::Builder final
    : public MessageBuilder<CCGameResultShowRequest::Builder, CCGameResultShowRequest, CCGameResultShowRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Builds the room that seven other messages embed. Nested values go in as finished messages or as
// builders; the plain numbers, the wind and the text go in directly.
class CCRoomStatus::Builder final
    : public MessageBuilder<CCRoomStatus::Builder, CCRoomStatus, CCRoomStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasP1Data() const;
  const CCRoomUserData& P1Data() const;
  // The first and second user records have the same type and near-identical setter names. Nothing
  // detects a record stored on the wrong side.
  Builder& SetP1Data(CCRoomUserData value);
  Builder& ClearP1Data();
  Builder& SetP1Data(CCRoomUserData::Builder& builderForValue);
  Builder& SetP1Data(CCRoomUserData::Builder&& builderForValue);
  // Merges into the first record only. Its score_list is repeated, so merging a full record over
  // an earlier copy of itself doubles the scores; set the record when it is complete and merge
  // only partial ones.
  Builder& MergeP1Data(const CCRoomUserData& value);
  bool HasP2Data() const;
  const CCRoomUserData& P2Data() const;
  Builder& SetP2Data(CCRoomUserData value);
  Builder& ClearP2Data();
  Builder& SetP2Data(CCRoomUserData::Builder& builderForValue);
  Builder& SetP2Data(CCRoomUserData::Builder&& builderForValue);
  Builder& MergeP2Data(const CCRoomUserData& value);
  bool HasTurn() const;
  std::int32_t Turn() const;
  Builder& SetTurn(std::int32_t value);
  Builder& ClearTurn();
  bool HasRoundEndTimestamp() const;
  std::int64_t RoundEndTimestamp() const;
  // The setter takes 64 bits and SetRoundTotalTime() below takes 32. Handing a timestamp to the
  // latter would narrow it.
  Builder& SetRoundEndTimestamp(std::int64_t value);
  Builder& ClearRoundEndTimestamp();
  bool HasRunningState() const;
  std::int32_t RunningState() const;
  Builder& SetRunningState(std::int32_t value);
  Builder& ClearRunningState();
  bool HasLastWinner() const;
  std::int32_t LastWinner() const;
  Builder& SetLastWinner(std::int32_t value);
  Builder& ClearLastWinner();
  bool HasExtraGameCnt() const;
  std::int32_t ExtraGameCnt() const;
  Builder& SetExtraGameCnt(std::int32_t value);
  Builder& ClearExtraGameCnt();
  bool HasWind() const;
  float Wind() const;
  // A double is narrowed to float here, so a value such as 0.1 is rounded twice and should not be
  // compared for equality with the original double.
  Builder& SetWind(float value);
  Builder& ClearWind();
  bool HasWindDir() const;
  const CCVector2& WindDir() const;
  Builder& SetWindDir(CCVector2 value);
  Builder& ClearWindDir();
  Builder& SetWindDir(CCVector2::Builder& builderForValue);
  Builder& SetWindDir(CCVector2::Builder&& builderForValue);
  // Works on the single components: a given vector with just one of them set leaves the other
  // component of the held vector in place.
  Builder& MergeWindDir(const CCVector2& value);
  bool HasBattleAngle() const;
  std::int32_t BattleAngle() const;
  Builder& SetBattleAngle(std::int32_t value);
  Builder& ClearBattleAngle();
  bool HasRoundTotalTime() const;
  std::int32_t RoundTotalTime() const;
  Builder& SetRoundTotalTime(std::int32_t value);
  Builder& ClearRoundTotalTime();
  bool HasMatchId() const;
  const std::string& MatchId() const;
  Builder& SetMatchId(std::string value);
  Builder& ClearMatchId();
  // Blocks the literal nullptr for this text as well. To send a room without a match id, leave the
  // setter out or call ClearMatchId().
  Builder& SetMatchId(std::nullptr_t) = delete;  // a text is never null
};

// Covers all forms of field at once. For the scores there are no builder overloads, since plain
// numbers have no builder.
class CCRoomUserData::Builder final
    : public MessageBuilder<CCRoomUserData::Builder, CCRoomUserData, CCRoomUserDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  // CCBaseData comes through the includes. A finished value replaces the earlier one entirely;
  // MergeBaseData() is the way to update part of it.
  Builder& SetBaseData(CCBaseData value);
  Builder& ClearBaseData();
  Builder& SetBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetBaseData(CCBaseData::Builder&& builderForValue);
  Builder& MergeBaseData(const CCBaseData& value);
  // The doubled name again means the whole list behind score_list. Numbers can be changed in place
  // through it, for instance ScoreListList()[0] = 9 when at least one score is present.
  std::vector<std::int32_t>& ScoreListList();
  int ScoreListCount() const;
  const std::int32_t& GetScoreList(int index) const;
  // Overwrites one score and keeps the count. On an empty list no index is valid, so the first
  // score has to be added and cannot be set.
  Builder& SetScoreList(int index, std::int32_t value);
  Builder& AddScoreList(std::int32_t value);
  Builder& AddRangeScoreList(std::span<const std::int32_t> values);
  // Lets several scores be added in one call, such as AddRangeScoreList({9, 10, 8}). A braced list
  // does not convert to the span of the overload above before C++26.
  Builder& AddRangeScoreList(std::initializer_list<std::int32_t> values);
  Builder& ClearScoreList();
  bool HasRoundCnt() const;
  std::int32_t RoundCnt() const;
  Builder& SetRoundCnt(std::int32_t value);
  Builder& ClearRoundCnt();
  bool HasExtraShootDis() const;
  float ExtraShootDis() const;
  // A float like the extra distance on the wire; the score list and the round count beside it are
  // whole numbers.
  Builder& SetExtraShootDis(float value);
  Builder& ClearExtraShootDis();
  bool HasPosition() const;
  std::int32_t Position() const;
  Builder& SetPosition(std::int32_t value);
  Builder& ClearPosition();
  bool HasBattleState() const;
  std::int32_t BattleState() const;
  Builder& SetBattleState(std::int32_t value);
  Builder& ClearBattleState();
  bool HasIsOnline() const;
  bool IsOnline() const;
  Builder& SetIsOnline(bool value);
  Builder& ClearIsOnline();
  bool HasTargetPosOff() const;
  const CCVector2& TargetPosOff() const;
  // Takes a CCVector2. A CCVector3 is an unrelated class and is refused by the compiler, so a
  // three-part offset has to be reduced by the caller.
  Builder& SetTargetPosOff(CCVector2 value);
  Builder& ClearTargetPosOff();
  Builder& SetTargetPosOff(CCVector2::Builder& builderForValue);
  Builder& SetTargetPosOff(CCVector2::Builder&& builderForValue);
  Builder& MergeTargetPosOff(const CCVector2& value);
};

class CCRoomStatusRequest::Builder final
    : public MessageBuilder<CCRoomStatusRequest::Builder, CCRoomStatusRequest, CCRoomStatusRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// The same methods as CCStartPlayResponse::Builder, but the finished types do not convert into
// each other.
class CCRoomStatusResponse::Builder final
    : public MessageBuilder<CCRoomStatusResponse::Builder, CCRoomStatusResponse, CCRoomStatusResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  Builder& SetRoomStatus(CCRoomStatus value);
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  Builder& MergeRoomStatus(const CCRoomStatus& value);
};

// A caller that already has a CCRoomStatus from another message can pass it straight on, since the
// nested type is the same one everywhere in this header.
class CCStartPlayResponse::Builder final
    : public MessageBuilder<CCStartPlayResponse::Builder, CCStartPlayResponse, CCStartPlayResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  Builder& SetRoomStatus(CCRoomStatus value);
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  Builder& MergeRoomStatus(const CCRoomStatus& value);
};

// A shot with camera position and aim direction. Each vector has its own set of overloads, and the
// duration is a whole number.
class CCShootResultRequest::Builder final
    : public MessageBuilder<CCShootResultRequest::Builder, CCShootResultRequest, CCShootResultRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRoundNum() const;
  std::int32_t RoundNum() const;
  Builder& SetRoundNum(std::int32_t value);
  Builder& ClearRoundNum();
  bool HasShootNum() const;
  std::int32_t ShootNum() const;
  Builder& SetShootNum(std::int32_t value);
  Builder& ClearShootNum();
  bool HasCamPos() const;
  const CCVector3& CamPos() const;
  // The position and the direction below accept the same types. Since both calls compile with
  // either value, the setter name is the only protection against mixing them up.
  Builder& SetCamPos(CCVector3 value);
  Builder& ClearCamPos();
  Builder& SetCamPos(CCVector3::Builder& builderForValue);
  Builder& SetCamPos(CCVector3::Builder&& builderForValue);
  Builder& MergeCamPos(const CCVector3& value);
  bool HasDurationTime() const;
  std::int32_t DurationTime() const;
  // Accepts an int32. A fractional argument is cut toward zero by the conversion: 1.9 would be
  // stored as 1, so scale or round before the call.
  Builder& SetDurationTime(std::int32_t value);
  Builder& ClearDurationTime();
  bool HasAimDir() const;
  const CCVector3& AimDir() const;
  Builder& SetAimDir(CCVector3 value);
  Builder& ClearAimDir();
  Builder& SetAimDir(CCVector3::Builder& builderForValue);
  Builder& SetAimDir(CCVector3::Builder&& builderForValue);
  Builder& MergeAimDir(const CCVector3& value);
};

// To answer a CCShootResultRequest, copy round and shot number over through the getters, as their
// field numbers are shifted by one between the two messages.
class CCShootResultResponse::Builder final
    : public MessageBuilder<CCShootResultResponse::Builder, CCShootResultResponse, CCShootResultResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRoundNum() const;
  std::int32_t RoundNum() const;
  Builder& SetRoundNum(std::int32_t value);
  Builder& ClearRoundNum();
  bool HasShootNum() const;
  std::int32_t ShootNum() const;
  Builder& SetShootNum(std::int32_t value);
  Builder& ClearShootNum();
  bool HasShootInfo() const;
  const CCShootInfo& ShootInfo() const;
  Builder& SetShootInfo(CCShootInfo value);
  Builder& ClearShootInfo();
  Builder& SetShootInfo(CCShootInfo::Builder& builderForValue);
  Builder& SetShootInfo(CCShootInfo::Builder&& builderForValue);
  // Merges into the held shot details field by field, and the hit position inside it is merged in
  // turn and not replaced as a block.
  Builder& MergeShootInfo(const CCShootInfo& value);
  bool HasPreShootScoreSum() const;
  std::int32_t PreShootScoreSum() const;
  Builder& SetPreShootScoreSum(std::int32_t value);
  Builder& ClearPreShootScoreSum();
};

// Its values are set independently. The builder does not derive the ring or the flag from the hit
// position, so the caller must keep them consistent.
class CCShootInfo::Builder final
    : public MessageBuilder<CCShootInfo::Builder, CCShootInfo, CCShootInfoFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasRingNumber() const;
  std::int32_t RingNumber() const;
  Builder& SetRingNumber(std::int32_t value);
  Builder& ClearRingNumber();
  bool HasRingIndex() const;
  std::int32_t RingIndex() const;
  Builder& SetRingIndex(std::int32_t value);
  Builder& ClearRingIndex();
  bool HasShootDis() const;
  float ShootDis() const;
  Builder& SetShootDis(float value);
  Builder& ClearShootDis();
  bool HasCanHit() const;
  bool CanHit() const;
  // Setting false is different from not calling the setter: afterwards HasCanHit() is true and the
  // flag is sent.
  Builder& SetCanHit(bool value);
  Builder& ClearCanHit();
  bool HasHitPos() const;
  const CCVector3& HitPos() const;
  Builder& SetHitPos(CCVector3 value);
  Builder& ClearHitPos();
  Builder& SetHitPos(CCVector3::Builder& builderForValue);
  Builder& SetHitPos(CCVector3::Builder&& builderForValue);
  Builder& MergeHitPos(const CCVector3& value);
};

// The outcome serves as a message on its own or as an element for CCRoboterShoot::Builder, which
// accepts this builder in AddDirList().
class CCPlayerDirRequest::Builder final
    : public MessageBuilder<CCPlayerDirRequest::Builder, CCPlayerDirRequest, CCPlayerDirRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasDir() const;
  const CCVector3& Dir() const;
  Builder& SetDir(CCVector3 value);
  Builder& ClearDir();
  Builder& SetDir(CCVector3::Builder& builderForValue);
  Builder& SetDir(CCVector3::Builder&& builderForValue);
  Builder& MergeDir(const CCVector3& value);
  bool HasShootNum() const;
  std::int32_t ShootNum() const;
  Builder& SetShootNum(std::int32_t value);
  Builder& ClearShootNum();
};

// Makes a reply that has room for a result number and nothing else.
class CCPlayerDirResponse::Builder final
    : public MessageBuilder<CCPlayerDirResponse::Builder, CCPlayerDirResponse, CCPlayerDirResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
};

// Any number converts to bool, so SetValid(2) stores true. The original number cannot be
// recovered.
class CCShootValid::Builder final
    : public MessageBuilder<CCShootValid::Builder, CCShootValid, CCShootValidFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasValid() const;
  bool Valid() const;
  Builder& SetValid(bool value);
  Builder& ClearValid();
};

// Ten independent numbers with no lists and no nested parts, so only the four basic methods
// appear. Unset fields stay absent; the builder does not fill in defaults for the caller to see
// through Has.
class CCPVPStartData::Builder final
    : public MessageBuilder<CCPVPStartData::Builder, CCPVPStartData, CCPVPStartDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasTargetId() const;
  std::int32_t TargetId() const;
  Builder& SetTargetId(std::int32_t value);
  Builder& ClearTargetId();
  bool HasCarrierId() const;
  std::int32_t CarrierId() const;
  Builder& SetCarrierId(std::int32_t value);
  Builder& ClearCarrierId();
  bool HasInitPosOff() const;
  std::int32_t InitPosOff() const;
  Builder& SetInitPosOff(std::int32_t value);
  Builder& ClearInitPosOff();
  bool HasMoveSpeed() const;
  float MoveSpeed() const;
  // Speed is a float here, while the direction of the movement below is an int32.
  Builder& SetMoveSpeed(float value);
  Builder& ClearMoveSpeed();
  bool HasMoveDir() const;
  std::int32_t MoveDir() const;
  Builder& SetMoveDir(std::int32_t value);
  Builder& ClearMoveDir();
  bool HasSlideScreenSpeedFactor() const;
  std::int32_t SlideScreenSpeedFactor() const;
  // An int32 parameter: SetSlideScreenSpeedFactor(1.5) stores 1, since the fraction is lost before
  // the method runs. The next speed factor, for the field of view, does take a float.
  Builder& SetSlideScreenSpeedFactor(std::int32_t value);
  Builder& ClearSlideScreenSpeedFactor();
  bool HasExpandSightFovBuff() const;
  std::int32_t ExpandSightFovBuff() const;
  Builder& SetExpandSightFovBuff(std::int32_t value);
  Builder& ClearExpandSightFovBuff();
  bool HasFovScaleSpeedFactor() const;
  float FovScaleSpeedFactor() const;
  Builder& SetFovScaleSpeedFactor(float value);
  Builder& ClearFovScaleSpeedFactor();
  bool HasAiSendDataInternal() const;
  std::int32_t AiSendDataInternal() const;
  Builder& SetAiSendDataInternal(std::int32_t value);
  Builder& ClearAiSendDataInternal();
  bool HasWaitStartTimeStamp() const;
  std::int64_t WaitStartTimeStamp() const;
  Builder& SetWaitStartTimeStamp(std::int64_t value);
  Builder& ClearWaitStartTimeStamp();
};

// Assembles a scene from two lists and two vectors. The lists are filled separately, so a caller
// that relates them by index must add to both in the same order and the same number.
class CCPVPSceneDataRequest::Builder final
    : public MessageBuilder<CCPVPSceneDataRequest::Builder, CCPVPSceneDataRequest, CCPVPSceneDataRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasSceneMaxVerticalDis() const;
  std::int32_t SceneMaxVerticalDis() const;
  Builder& SetSceneMaxVerticalDis(std::int32_t value);
  Builder& ClearSceneMaxVerticalDis();
  // Gives direct access to the objects collected so far. The message method of this name is const
  // and read-only, so generic code written for the message may pick up an editable list here.
  std::vector<CCTargetSubObject>& TargetConstructObjectsList();
  int TargetConstructObjectsCount() const;
  const CCTargetSubObject& GetTargetConstructObjects(int index) const;
  Builder& SetTargetConstructObjects(int index, CCTargetSubObject value);
  Builder& AddTargetConstructObjects(CCTargetSubObject value);
  // Passing the objects held by a CCCarrierData is possible, as TargetConstructObjectsList() there
  // returns a vector of the same element type.
  Builder& AddRangeTargetConstructObjects(std::span<const CCTargetSubObject> values);
  Builder& AddRangeTargetConstructObjects(std::initializer_list<CCTargetSubObject> values);
  Builder& ClearTargetConstructObjects();
  Builder& SetTargetConstructObjects(int index, CCTargetSubObject::Builder& builderForValue);
  Builder& SetTargetConstructObjects(int index, CCTargetSubObject::Builder&& builderForValue);
  // Each call adds an object at the end, in contrast to the Set overloads with an index, which
  // replace.
  Builder& AddTargetConstructObjects(CCTargetSubObject::Builder& builderForValue);
  Builder& AddTargetConstructObjects(CCTargetSubObject::Builder&& builderForValue);
  bool HasTargetInitPos() const;
  const CCVector3& TargetInitPos() const;
  Builder& SetTargetInitPos(CCVector3 value);
  Builder& ClearTargetInitPos();
  Builder& SetTargetInitPos(CCVector3::Builder& builderForValue);
  Builder& SetTargetInitPos(CCVector3::Builder&& builderForValue);
  // Available for single vectors only. The two lists of this builder have no Merge method; their
  // counterpart is adding a range.
  Builder& MergeTargetInitPos(const CCVector3& value);
  bool HasPlayerInitEuler() const;
  const CCVector3& PlayerInitEuler() const;
  Builder& SetPlayerInitEuler(CCVector3 value);
  Builder& ClearPlayerInitEuler();
  Builder& SetPlayerInitEuler(CCVector3::Builder& builderForValue);
  Builder& SetPlayerInitEuler(CCVector3::Builder&& builderForValue);
  Builder& MergePlayerInitEuler(const CCVector3& value);
  // The elements contain lists themselves, but a stored CCTargetProperties has no setters. To add
  // a radius to one, build a new element and put it back with SetTargetProperties().
  std::vector<CCTargetProperties>& TargetPropertiesList();
  int TargetPropertiesCount() const;
  const CCTargetProperties& GetTargetProperties(int index) const;
  Builder& SetTargetProperties(int index, CCTargetProperties value);
  Builder& AddTargetProperties(CCTargetProperties value);
  Builder& AddRangeTargetProperties(std::span<const CCTargetProperties> values);
  Builder& AddRangeTargetProperties(std::initializer_list<CCTargetProperties> values);
  Builder& ClearTargetProperties();
  Builder& SetTargetProperties(int index, CCTargetProperties::Builder& builderForValue);
  Builder& SetTargetProperties(int index, CCTargetProperties::Builder&& builderForValue);
  Builder& AddTargetProperties(CCTargetProperties::Builder& builderForValue);
  Builder& AddTargetProperties(CCTargetProperties::Builder&& builderForValue);
};

// Independent of the request builder above, which keeps its scene data whatever is set here.
class CCPVPSceneDataResponse::Builder final
    : public MessageBuilder<CCPVPSceneDataResponse::Builder, CCPVPSceneDataResponse, CCPVPSceneDataResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
};

// The movement type and its parameters are set apart from each other, and no check is made that
// the text suits the type.
class CCTargetSubObject::Builder final
    : public MessageBuilder<CCTargetSubObject::Builder, CCTargetSubObject, CCTargetSubObjectFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasLocalPos() const;
  const CCVector3& LocalPos() const;
  Builder& SetLocalPos(CCVector3 value);
  Builder& ClearLocalPos();
  Builder& SetLocalPos(CCVector3::Builder& builderForValue);
  Builder& SetLocalPos(CCVector3::Builder&& builderForValue);
  Builder& MergeLocalPos(const CCVector3& value);
  bool HasLocalEuler() const;
  const CCVector3& LocalEuler() const;
  Builder& SetLocalEuler(CCVector3 value);
  Builder& ClearLocalEuler();
  Builder& SetLocalEuler(CCVector3::Builder& builderForValue);
  Builder& SetLocalEuler(CCVector3::Builder&& builderForValue);
  Builder& MergeLocalEuler(const CCVector3& value);
  bool HasMoveType() const;
  std::int32_t MoveType() const;
  Builder& SetMoveType(std::int32_t value);
  Builder& ClearMoveType();
  bool HasMoveParams() const;
  const std::string& MoveParams() const;
  // The text is stored as given. If it is produced from numbers, the caller decides the format, as
  // this header says nothing about it.
  Builder& SetMoveParams(std::string value);
  Builder& ClearMoveParams();
  Builder& SetMoveParams(std::nullptr_t) = delete;  // a text is never null
};

// Fills three lists and a center. Adding one ring means one call each to AddRadius(),
// AddRingNumber() and AddRingIndex(); leaving one out shifts the later entries of that list
// against the others.
class CCTargetProperties::Builder final
    : public MessageBuilder<CCTargetProperties::Builder, CCTargetProperties, CCTargetPropertiesFields> {
 public:
  using MessageBuilder::MessageBuilder;
  std::vector<float>& RadiusList();
  int RadiusCount() const;
  const float& GetRadius(int index) const;
  // Index first, value second. Both are arithmetic types that convert silently, so SetRadius(2.5f,
  // 1) compiles and changes the element at index 2 to 1.
  Builder& SetRadius(int index, float value);
  Builder& AddRadius(float value);
  Builder& AddRangeRadius(std::span<const float> values);
  Builder& AddRangeRadius(std::initializer_list<float> values);
  // Empties only the radii. If the three lists are used together, clear the ring numbers and the
  // ring indexes too, or the old entries will line up with new radii.
  Builder& ClearRadius();
  std::vector<std::int32_t>& RingNumberList();
  int RingNumberCount() const;
  const std::int32_t& GetRingNumber(int index) const;
  Builder& SetRingNumber(int index, std::int32_t value);
  Builder& AddRingNumber(std::int32_t value);
  Builder& AddRangeRingNumber(std::span<const std::int32_t> values);
  // Existing numbers stay and the new ones follow. To replace the list, clear it first.
  Builder& AddRangeRingNumber(std::initializer_list<std::int32_t> values);
  Builder& ClearRingNumber();
  std::vector<std::int32_t>& RingIndexList();
  int RingIndexCount() const;
  const std::int32_t& GetRingIndex(int index) const;
  Builder& SetRingIndex(int index, std::int32_t value);
  Builder& AddRingIndex(std::int32_t value);
  Builder& AddRangeRingIndex(std::span<const std::int32_t> values);
  Builder& AddRangeRingIndex(std::initializer_list<std::int32_t> values);
  Builder& ClearRingIndex();
  bool HasCenter() const;
  const CCVector3& Center() const;
  Builder& SetCenter(CCVector3 value);
  Builder& ClearCenter();
  Builder& SetCenter(CCVector3::Builder& builderForValue);
  Builder& SetCenter(CCVector3::Builder&& builderForValue);
  Builder& MergeCenter(const CCVector3& value);
};

// Contains only a list, so a builder without any added object yields a message that is valid and
// empty.
class CCCarrierData::Builder final
    : public MessageBuilder<CCCarrierData::Builder, CCCarrierData, CCCarrierDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  std::vector<CCTargetSubObject>& TargetConstructObjectsList();
  int TargetConstructObjectsCount() const;
  const CCTargetSubObject& GetTargetConstructObjects(int index) const;
  Builder& SetTargetConstructObjects(int index, CCTargetSubObject value);
  Builder& AddTargetConstructObjects(CCTargetSubObject value);
  Builder& AddRangeTargetConstructObjects(std::span<const CCTargetSubObject> values);
  Builder& AddRangeTargetConstructObjects(std::initializer_list<CCTargetSubObject> values);
  Builder& ClearTargetConstructObjects();
  Builder& SetTargetConstructObjects(int index, CCTargetSubObject::Builder& builderForValue);
  Builder& SetTargetConstructObjects(int index, CCTargetSubObject::Builder&& builderForValue);
  Builder& AddTargetConstructObjects(CCTargetSubObject::Builder& builderForValue);
  Builder& AddTargetConstructObjects(CCTargetSubObject::Builder&& builderForValue);
};

// The reason is a free int32; no enum restricts it, so an unknown number passes through unchecked.
class CCChangeTurnRequest::Builder final
    : public MessageBuilder<CCChangeTurnRequest::Builder, CCChangeTurnRequest, CCChangeTurnRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasReason() const;
  std::int32_t Reason() const;
  Builder& SetReason(std::int32_t value);
  Builder& ClearReason();
  bool HasRoundNum() const;
  std::int32_t RoundNum() const;
  Builder& SetRoundNum(std::int32_t value);
  Builder& ClearRoundNum();
};

// A new room and the reason for the change go in separately. The reason is not copied from a
// request by the builder.
class CCChangeTurnResponse::Builder final
    : public MessageBuilder<CCChangeTurnResponse::Builder, CCChangeTurnResponse, CCChangeTurnResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  Builder& SetRoomStatus(CCRoomStatus value);
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  Builder& MergeRoomStatus(const CCRoomStatus& value);
  bool HasReason() const;
  std::int32_t Reason() const;
  Builder& SetReason(std::int32_t value);
  Builder& ClearReason();
};

// Type and id are both int32 with adjacent setters, so an exchange of the two is not caught by the
// compiler.
class CCChatInfo::Builder final
    : public MessageBuilder<CCChatInfo::Builder, CCChatInfo, CCChatInfoFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasTime() const;
  std::int64_t Time() const;
  Builder& SetTime(std::int64_t value);
  Builder& ClearTime();
  bool HasMsgType() const;
  std::int32_t MsgType() const;
  Builder& SetMsgType(std::int32_t value);
  Builder& ClearMsgType();
  bool HasMsgId() const;
  std::int32_t MsgId() const;
  Builder& SetMsgId(std::int32_t value);
  Builder& ClearMsgId();
};

// Accepts the chat entry as a message or as its builder, and can merge a partial entry over one
// that is held.
class CCChatRequest::Builder final
    : public MessageBuilder<CCChatRequest::Builder, CCChatRequest, CCChatRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasChatInfo() const;
  const CCChatInfo& ChatInfo() const;
  Builder& SetChatInfo(CCChatInfo value);
  Builder& ClearChatInfo();
  Builder& SetChatInfo(CCChatInfo::Builder& builderForValue);
  Builder& SetChatInfo(CCChatInfo::Builder&& builderForValue);
  Builder& MergeChatInfo(const CCChatInfo& value);
};

// The entry that is confirmed cannot be attached here, as the message has no field for it.
class CCChatResponse::Builder final
    : public MessageBuilder<CCChatResponse::Builder, CCChatResponse, CCChatResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
};

// The text setter takes ownership of its own string, so the source may be changed or destroyed
// after the call.
class CCQuitGameRequest::Builder final
    : public MessageBuilder<CCQuitGameRequest::Builder, CCQuitGameRequest, CCQuitGameRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// The builder with the most fields. It joins a reward list, two nested messages, a text, a flag
// and eight plain numbers, and none of them is filled automatically.
class CCGameResultStatus::Builder final
    : public MessageBuilder<CCGameResultStatus::Builder, CCGameResultStatus, CCGameResultStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  // An editable list of CCItem, so rewards can be filtered or reordered before the message is
  // finished. Changes made after that belong to the next build and not to a message already handed
  // out as read-only.
  std::vector<CCItem>& RewardItemsList();
  int RewardItemsCount() const;
  const CCItem& GetRewardItems(int index) const;
  Builder& SetRewardItems(int index, CCItem value);
  // Two rewards of the same kind stay two elements; this declaration offers no merging of equal
  // items, so a caller that wants one combined entry has to add them up first.
  Builder& AddRewardItems(CCItem value);
  Builder& AddRangeRewardItems(std::span<const CCItem> values);
  Builder& AddRangeRewardItems(std::initializer_list<CCItem> values);
  Builder& ClearRewardItems();
  Builder& SetRewardItems(int index, CCItem::Builder& builderForValue);
  Builder& SetRewardItems(int index, CCItem::Builder&& builderForValue);
  Builder& AddRewardItems(CCItem::Builder& builderForValue);
  Builder& AddRewardItems(CCItem::Builder&& builderForValue);
  bool HasReason() const;
  std::int32_t Reason() const;
  Builder& SetReason(std::int32_t value);
  Builder& ClearReason();
  bool HasIsClientShown() const;
  bool IsClientShown() const;
  Builder& SetIsClientShown(bool value);
  Builder& ClearIsClientShown();
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  // Updates only the parts of the user data that are set in the argument. Use SetUserData() for a
  // complete new record, so that no old values remain.
  Builder& MergeUserData(const CCUserData& value);
  bool HasOpponArenaTotalCup() const;
  std::int32_t OpponArenaTotalCup() const;
  // Total and gain are stored independently for both sides. The builder does not add the gain to
  // the total, so the caller has to know which state the total stands for.
  Builder& SetOpponArenaTotalCup(std::int32_t value);
  Builder& ClearOpponArenaTotalCup();
  bool HasOpponArenaCurGainCup() const;
  std::int32_t OpponArenaCurGainCup() const;
  Builder& SetOpponArenaCurGainCup(std::int32_t value);
  Builder& ClearOpponArenaCurGainCup();
  bool HasPlayerArenaTotalCup() const;
  std::int32_t PlayerArenaTotalCup() const;
  Builder& SetPlayerArenaTotalCup(std::int32_t value);
  Builder& ClearPlayerArenaTotalCup();
  bool HasPlayerArenaCurGainCup() const;
  std::int32_t PlayerArenaCurGainCup() const;
  Builder& SetPlayerArenaCurGainCup(std::int32_t value);
  Builder& ClearPlayerArenaCurGainCup();
  bool HasArenaStatus() const;
  const CCArenaStatus& ArenaStatus() const;
  Builder& SetArenaStatus(CCArenaStatus value);
  Builder& ClearArenaStatus();
  Builder& SetArenaStatus(CCArenaStatus::Builder& builderForValue);
  Builder& SetArenaStatus(CCArenaStatus::Builder&& builderForValue);
  // The nested status contains a repeated states field, so a merge adds to the list instead of
  // updating entries with equal ids.
  Builder& MergeArenaStatus(const CCArenaStatus& value);
  bool HasAuthorId() const;
  const std::string& AuthorId() const;
  Builder& SetAuthorId(std::string value);
  Builder& ClearAuthorId();
  Builder& SetAuthorId(std::nullptr_t) = delete;  // a text is never null
  bool HasNextBoxQuaGe1WinTimes() const;
  std::int32_t NextBoxQuaGe1WinTimes() const;
  // The digit in the name belongs to the field name and not to an index or an overload.
  Builder& SetNextBoxQuaGe1WinTimes(std::int32_t value);
  Builder& ClearNextBoxQuaGe1WinTimes();
  bool HasBoxQua() const;
  std::int32_t BoxQua() const;
  Builder& SetBoxQua(std::int32_t value);
  Builder& ClearBoxQua();
};

// Room and result can both be set, and setting one does not clear the other. When a builder is
// reused for another phase, clear the part that no longer applies.
class CCGameStatus::Builder final
    : public MessageBuilder<CCGameStatus::Builder, CCGameStatus, CCGameStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
  bool HasEntryFee() const;
  std::int64_t EntryFee() const;
  // The parameter is 64 bits wide, so a fee computed from int values should be widened before
  // multiplying.
  Builder& SetEntryFee(std::int64_t value);
  Builder& ClearEntryFee();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  Builder& SetRoomStatus(CCRoomStatus value);
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  Builder& MergeRoomStatus(const CCRoomStatus& value);
  bool HasGameResultStatus() const;
  const CCGameResultStatus& GameResultStatus() const;
  Builder& SetGameResultStatus(CCGameResultStatus value);
  Builder& ClearGameResultStatus();
  Builder& SetGameResultStatus(CCGameResultStatus::Builder& builderForValue);
  Builder& SetGameResultStatus(CCGameResultStatus::Builder&& builderForValue);
  Builder& MergeGameResultStatus(const CCGameResultStatus& value);
};

// This builder and the next three have identical methods. They are unrelated types, so one
// function that fills all of them has to be a template.
class CCMatchRequest::Builder final
    : public MessageBuilder<CCMatchRequest::Builder, CCMatchRequest, CCMatchRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
};

// Takes the room type and arena again; nothing is carried over from a CCMatchRequest by itself.
class CCMatchConfirm::Builder final
    : public MessageBuilder<CCMatchConfirm::Builder, CCMatchConfirm, CCMatchConfirmFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
};

// Room type and arena are both int32. The setter names are the only thing that keeps the two
// numbers apart.
class CCMatchActive::Builder final
    : public MessageBuilder<CCMatchActive::Builder, CCMatchActive, CCMatchActiveFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
};

// Leaving out a field produces a valid message without it, as the builder declares no required
// order or set of calls.
class CCMatchCancelRequest::Builder final
    : public MessageBuilder<CCMatchCancelRequest::Builder, CCMatchCancelRequest, CCMatchCancelRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
};

// The largest of the matching builders. A bare result can be built by setting just that number,
// and the room and start data stay absent.
class CCMatchResponse::Builder final
    : public MessageBuilder<CCMatchResponse::Builder, CCMatchResponse, CCMatchResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
  bool HasRoomStatus() const;
  const CCRoomStatus& RoomStatus() const;
  Builder& SetRoomStatus(CCRoomStatus value);
  Builder& ClearRoomStatus();
  Builder& SetRoomStatus(CCRoomStatus::Builder& builderForValue);
  Builder& SetRoomStatus(CCRoomStatus::Builder&& builderForValue);
  // Useful for laying a partial room over a complete one. Keep in mind that the score lists of
  // both user records are appended to and not overwritten.
  Builder& MergeRoomStatus(const CCRoomStatus& value);
  bool HasPvpStartData() const;
  const CCPVPStartData& PvpStartData() const;
  Builder& SetPvpStartData(CCPVPStartData value);
  Builder& ClearPvpStartData();
  Builder& SetPvpStartData(CCPVPStartData::Builder& builderForValue);
  Builder& SetPvpStartData(CCPVPStartData::Builder&& builderForValue);
  Builder& MergePvpStartData(const CCPVPStartData& value);
};

// Has the first three fields of the builder above and none of the nested ones.
class CCMatchCancelResponse::Builder final
    : public MessageBuilder<CCMatchCancelResponse::Builder, CCMatchCancelResponse, CCMatchCancelResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoomType() const;
  std::int32_t RoomType() const;
  Builder& SetRoomType(std::int32_t value);
  Builder& ClearRoomType();
  bool HasArenaId() const;
  std::int32_t ArenaId() const;
  Builder& SetArenaId(std::int32_t value);
  Builder& ClearArenaId();
};

// Ends up with one text field or none; both are accepted by the type.
class CCMatchTerminate::Builder final
    : public MessageBuilder<CCMatchTerminate::Builder, CCMatchTerminate, CCMatchTerminateFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Like the other builders with one text, it rejects nullptr at compile time and keeps an empty
// text as a set value.
class CCPlayerStateRequest::Builder final
    : public MessageBuilder<CCPlayerStateRequest::Builder, CCPlayerStateRequest, CCPlayerStateRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Three int32 setters with similar names. State and match state are different fields, and clearing
// one does not touch the other.
class CCPlayerStateResponse::Builder final
    : public MessageBuilder<CCPlayerStateResponse::Builder, CCPlayerStateResponse, CCPlayerStateResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  bool HasMatchState() const;
  std::int32_t MatchState() const;
  Builder& SetMatchState(std::int32_t value);
  Builder& ClearMatchState();
};

// Collects shots in order. Each shot is built first with CCRoboterShoot::Builder and then added,
// because a stored shot cannot be edited in place.
class CCRoboterProcess::Builder final
    : public MessageBuilder<CCRoboterProcess::Builder, CCRoboterProcess, CCRoboterProcessFields> {
 public:
  using MessageBuilder::MessageBuilder;
  std::vector<CCRoboterShoot>& ShootListList();
  int ShootListCount() const;
  const CCRoboterShoot& GetShootList(int index) const;
  // The value is a single shot despite the name; the name comes from the field shoot_list.
  Builder& SetShootList(int index, CCRoboterShoot value);
  Builder& AddShootList(CCRoboterShoot value);
  Builder& AddRangeShootList(std::span<const CCRoboterShoot> values);
  Builder& AddRangeShootList(std::initializer_list<CCRoboterShoot> values);
  Builder& ClearShootList();
  Builder& SetShootList(int index, CCRoboterShoot::Builder& builderForValue);
  Builder& SetShootList(int index, CCRoboterShoot::Builder&& builderForValue);
  Builder& AddShootList(CCRoboterShoot::Builder& builderForValue);
  Builder& AddShootList(CCRoboterShoot::Builder&& builderForValue);
};

// The usual sequence is to add the directions one after another and then set the shot result, but
// the builder does not enforce it, since the two fields are independent.
class CCRoboterShoot::Builder final
    : public MessageBuilder<CCRoboterShoot::Builder, CCRoboterShoot, CCRoboterShootFields> {
 public:
  using MessageBuilder::MessageBuilder;
  std::vector<CCPlayerDirRequest>& DirListList();
  int DirListCount() const;
  const CCPlayerDirRequest& GetDirList(int index) const;
  Builder& SetDirList(int index, CCPlayerDirRequest value);
  // Takes the same message type that is sent as a request on its own, so received directions can
  // be stored without conversion.
  Builder& AddDirList(CCPlayerDirRequest value);
  Builder& AddRangeDirList(std::span<const CCPlayerDirRequest> values);
  Builder& AddRangeDirList(std::initializer_list<CCPlayerDirRequest> values);
  // Removes the directions and leaves the shot result in place. When the builder is reused for
  // another shot, clear both.
  Builder& ClearDirList();
  Builder& SetDirList(int index, CCPlayerDirRequest::Builder& builderForValue);
  Builder& SetDirList(int index, CCPlayerDirRequest::Builder&& builderForValue);
  Builder& AddDirList(CCPlayerDirRequest::Builder& builderForValue);
  Builder& AddDirList(CCPlayerDirRequest::Builder&& builderForValue);
  bool HasShootInfo() const;
  const CCShootInfo& ShootInfo() const;
  Builder& SetShootInfo(CCShootInfo value);
  Builder& ClearShootInfo();
  Builder& SetShootInfo(CCShootInfo::Builder& builderForValue);
  Builder& SetShootInfo(CCShootInfo::Builder&& builderForValue);
  Builder& MergeShootInfo(const CCShootInfo& value);
};

// Level and shot count are both int32, next to each other, and are not checked for negative or
// zero values in this interface.
class CCSingleLevelShootRequest::Builder final
    : public MessageBuilder<CCSingleLevelShootRequest::Builder, CCSingleLevelShootRequest, CCSingleLevelShootRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasLevelId() const;
  std::int32_t LevelId() const;
  Builder& SetLevelId(std::int32_t value);
  Builder& ClearLevelId();
  bool HasShootCnt() const;
  std::int32_t ShootCnt() const;
  Builder& SetShootCnt(std::int32_t value);
  Builder& ClearShootCnt();
};

// The user data may be given whole, as a builder or as a partial update to merge.
class CCSingleLevelShootResponse::Builder final
    : public MessageBuilder<CCSingleLevelShootResponse::Builder, CCSingleLevelShootResponse, CCSingleLevelShootResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  Builder& MergeUserData(const CCUserData& value);
};

// Takes one CCItem. A second SetFailedBuyExtraCntUnit() replaces the first item, since the field
// is not a list.
class CCSingleLevelOtherData::Builder final
    : public MessageBuilder<CCSingleLevelOtherData::Builder, CCSingleLevelOtherData, CCSingleLevelOtherDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasFailedBuyExtraCntUnit() const;
  const CCItem& FailedBuyExtraCntUnit() const;
  Builder& SetFailedBuyExtraCntUnit(CCItem value);
  Builder& ClearFailedBuyExtraCntUnit();
  Builder& SetFailedBuyExtraCntUnit(CCItem::Builder& builderForValue);
  Builder& SetFailedBuyExtraCntUnit(CCItem::Builder&& builderForValue);
  Builder& MergeFailedBuyExtraCntUnit(const CCItem& value);
};

// The score is an int32 and the other field a text, so an exchange of the two setters' arguments
// would not go unnoticed as easily as with two numbers.
class CCSetAttendScore::Builder final
    : public MessageBuilder<CCSetAttendScore::Builder, CCSetAttendScore, CCSetAttendScoreFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasAttendScore() const;
  std::int32_t AttendScore() const;
  Builder& SetAttendScore(std::int32_t value);
  Builder& ClearAttendScore();
};

// The setter for the first field takes a number here, so the deleted null overload of the text
// fields is absent.
class CCPVPItemData::Builder final
    : public MessageBuilder<CCPVPItemData::Builder, CCPVPItemData, CCPVPItemDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasGainedCupCount() const;
  std::int32_t GainedCupCount() const;
  Builder& SetGainedCupCount(std::int32_t value);
  Builder& ClearGainedCupCount();
  bool HasIsUnlock() const;
  std::int32_t IsUnlock() const;
  // Accepts any int32. A bool argument is converted to 0 or 1.
  Builder& SetIsUnlock(std::int32_t value);
  Builder& ClearIsUnlock();
};

// Made in match.wire.cpp, the only place that sees the fields.
extern template class Message<CCVector2, CCVector2Fields>;
// The builder base is listed as a separate template from the message base, and both lines are
// needed for each message. They tell every including source file to use the copy compiled
// elsewhere instead of generating its own, which could not work while the fields struct is
// incomplete.
extern template class MessageBuilder<CCVector2::Builder, CCVector2, CCVector2Fields>;
// Every message repeats this pair. A new message needs the same two lines here and two matching
// definitions without extern in the one source file; if a definition is forgotten, the error
// appears at link time and not here.
extern template class Message<CCVector3, CCVector3Fields>;
extern template class MessageBuilder<CCVector3::Builder, CCVector3, CCVector3Fields>;
extern template class Message<CCArenaState, CCArenaStateFields>;
extern template class MessageBuilder<CCArenaState::Builder, CCArenaState, CCArenaStateFields>;
extern template class Message<CCArenaStatus, CCArenaStatusFields>;
// These lines have to stay below the builder definitions, because CCArenaStatus::Builder can be
// named only when CCArenaStatus is complete.
extern template class MessageBuilder<CCArenaStatus::Builder, CCArenaStatus, CCArenaStatusFields>;
extern template class Message<CCLevelItemData, CCLevelItemDataFields>;
extern template class MessageBuilder<CCLevelItemData::Builder, CCLevelItemData, CCLevelItemDataFields>;
extern template class Message<CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields>;
extern template class MessageBuilder<CCUpdateSingleLevelItemRequest::Builder, CCUpdateSingleLevelItemRequest, CCUpdateSingleLevelItemRequestFields>;
extern template class Message<CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields>;
extern template class MessageBuilder<CCUpdateSingleLevelItemResponse::Builder, CCUpdateSingleLevelItemResponse, CCUpdateSingleLevelItemResponseFields>;
extern template class Message<CCReadyToPlayRequest, CCReadyToPlayRequestFields>;
extern template class MessageBuilder<CCReadyToPlayRequest::Builder, CCReadyToPlayRequest, CCReadyToPlayRequestFields>;
extern template class Message<CCLeaveRoomRequest, CCLeaveRoomRequestFields>;
extern template class MessageBuilder<CCLeaveRoomRequest::Builder, CCLeaveRoomRequest, CCLeaveRoomRequestFields>;
extern template class Message<CCLeaveRoomResponse, CCLeaveRoomResponseFields>;
extern template class MessageBuilder<CCLeaveRoomResponse::Builder, CCLeaveRoomResponse, CCLeaveRoomResponseFields>;
extern template class Message<CCRematchRequest, CCRematchRequestFields>;
extern template class MessageBuilder<CCRematchRequest::Builder, CCRematchRequest, CCRematchRequestFields>;
extern template class Message<CCRematchResponse, CCRematchResponseFields>;
extern template class MessageBuilder<CCRematchResponse::Builder, CCRematchResponse, CCRematchResponseFields>;
extern template class Message<CCRecoverRequest, CCRecoverRequestFields>;
extern template class MessageBuilder<CCRecoverRequest::Builder, CCRecoverRequest, CCRecoverRequestFields>;
extern template class Message<CCRecoverResponse, CCRecoverResponseFields>;
extern template class MessageBuilder<CCRecoverResponse::Builder, CCRecoverResponse, CCRecoverResponseFields>;
extern template class Message<CCGameResultRequest, CCGameResultRequestFields>;
extern template class MessageBuilder<CCGameResultRequest::Builder, CCGameResultRequest, CCGameResultRequestFields>;
extern template class Message<CCGameResultResponse, CCGameResultResponseFields>;
extern template class MessageBuilder<CCGameResultResponse::Builder, CCGameResultResponse, CCGameResultResponseFields>;
extern template class Message<CCGameResultShowRequest, CCGameResultShowRequestFields>;
extern template class MessageBuilder<CCGameResultShowRequest::Builder, CCGameResultShowRequest, CCGameResultShowRequestFields>;
extern template class Message<CCRoomStatus, CCRoomStatusFields>;
// The template arguments must be spelled with the same three types as in the base list of the
// builder. Any other combination would declare a different instantiation and leave the one in use
// uncovered.
extern template class MessageBuilder<CCRoomStatus::Builder, CCRoomStatus, CCRoomStatusFields>;
extern template class Message<CCRoomUserData, CCRoomUserDataFields>;
extern template class MessageBuilder<CCRoomUserData::Builder, CCRoomUserData, CCRoomUserDataFields>;
extern template class Message<CCRoomStatusRequest, CCRoomStatusRequestFields>;
extern template class MessageBuilder<CCRoomStatusRequest::Builder, CCRoomStatusRequest, CCRoomStatusRequestFields>;
extern template class Message<CCRoomStatusResponse, CCRoomStatusResponseFields>;
extern template class MessageBuilder<CCRoomStatusResponse::Builder, CCRoomStatusResponse, CCRoomStatusResponseFields>;
extern template class Message<CCStartPlayResponse, CCStartPlayResponseFields>;
extern template class MessageBuilder<CCStartPlayResponse::Builder, CCStartPlayResponse, CCStartPlayResponseFields>;
extern template class Message<CCShootResultRequest, CCShootResultRequestFields>;
extern template class MessageBuilder<CCShootResultRequest::Builder, CCShootResultRequest, CCShootResultRequestFields>;
extern template class Message<CCShootResultResponse, CCShootResultResponseFields>;
extern template class MessageBuilder<CCShootResultResponse::Builder, CCShootResultResponse, CCShootResultResponseFields>;
extern template class Message<CCShootInfo, CCShootInfoFields>;
extern template class MessageBuilder<CCShootInfo::Builder, CCShootInfo, CCShootInfoFields>;
extern template class Message<CCPlayerDirRequest, CCPlayerDirRequestFields>;
extern template class MessageBuilder<CCPlayerDirRequest::Builder, CCPlayerDirRequest, CCPlayerDirRequestFields>;
extern template class Message<CCPlayerDirResponse, CCPlayerDirResponseFields>;
extern template class MessageBuilder<CCPlayerDirResponse::Builder, CCPlayerDirResponse, CCPlayerDirResponseFields>;
extern template class Message<CCShootValid, CCShootValidFields>;
extern template class MessageBuilder<CCShootValid::Builder, CCShootValid, CCShootValidFields>;
extern template class Message<CCPVPStartData, CCPVPStartDataFields>;
extern template class MessageBuilder<CCPVPStartData::Builder, CCPVPStartData, CCPVPStartDataFields>;
extern template class Message<CCPVPSceneDataRequest, CCPVPSceneDataRequestFields>;
extern template class MessageBuilder<CCPVPSceneDataRequest::Builder, CCPVPSceneDataRequest, CCPVPSceneDataRequestFields>;
extern template class Message<CCPVPSceneDataResponse, CCPVPSceneDataResponseFields>;
extern template class MessageBuilder<CCPVPSceneDataResponse::Builder, CCPVPSceneDataResponse, CCPVPSceneDataResponseFields>;
extern template class Message<CCTargetSubObject, CCTargetSubObjectFields>;
extern template class MessageBuilder<CCTargetSubObject::Builder, CCTargetSubObject, CCTargetSubObjectFields>;
extern template class Message<CCTargetProperties, CCTargetPropertiesFields>;
extern template class MessageBuilder<CCTargetProperties::Builder, CCTargetProperties, CCTargetPropertiesFields>;
extern template class Message<CCCarrierData, CCCarrierDataFields>;
extern template class MessageBuilder<CCCarrierData::Builder, CCCarrierData, CCCarrierDataFields>;
extern template class Message<CCChangeTurnRequest, CCChangeTurnRequestFields>;
extern template class MessageBuilder<CCChangeTurnRequest::Builder, CCChangeTurnRequest, CCChangeTurnRequestFields>;
extern template class Message<CCChangeTurnResponse, CCChangeTurnResponseFields>;
extern template class MessageBuilder<CCChangeTurnResponse::Builder, CCChangeTurnResponse, CCChangeTurnResponseFields>;
extern template class Message<CCChatInfo, CCChatInfoFields>;
extern template class MessageBuilder<CCChatInfo::Builder, CCChatInfo, CCChatInfoFields>;
extern template class Message<CCChatRequest, CCChatRequestFields>;
extern template class MessageBuilder<CCChatRequest::Builder, CCChatRequest, CCChatRequestFields>;
extern template class Message<CCChatResponse, CCChatResponseFields>;
extern template class MessageBuilder<CCChatResponse::Builder, CCChatResponse, CCChatResponseFields>;
extern template class Message<CCQuitGameRequest, CCQuitGameRequestFields>;
extern template class MessageBuilder<CCQuitGameRequest::Builder, CCQuitGameRequest, CCQuitGameRequestFields>;
extern template class Message<CCGameResultStatus, CCGameResultStatusFields>;
// CCItem, CCUserData and CCBaseData are not in this list although messages here embed them, as
// they are not defined in this header.
extern template class MessageBuilder<CCGameResultStatus::Builder, CCGameResultStatus, CCGameResultStatusFields>;
extern template class Message<CCGameStatus, CCGameStatusFields>;
extern template class MessageBuilder<CCGameStatus::Builder, CCGameStatus, CCGameStatusFields>;
extern template class Message<CCMatchRequest, CCMatchRequestFields>;
extern template class MessageBuilder<CCMatchRequest::Builder, CCMatchRequest, CCMatchRequestFields>;
extern template class Message<CCMatchConfirm, CCMatchConfirmFields>;
extern template class MessageBuilder<CCMatchConfirm::Builder, CCMatchConfirm, CCMatchConfirmFields>;
extern template class Message<CCMatchActive, CCMatchActiveFields>;
extern template class MessageBuilder<CCMatchActive::Builder, CCMatchActive, CCMatchActiveFields>;
extern template class Message<CCMatchCancelRequest, CCMatchCancelRequestFields>;
extern template class MessageBuilder<CCMatchCancelRequest::Builder, CCMatchCancelRequest, CCMatchCancelRequestFields>;
extern template class Message<CCMatchResponse, CCMatchResponseFields>;
extern template class MessageBuilder<CCMatchResponse::Builder, CCMatchResponse, CCMatchResponseFields>;
extern template class Message<CCMatchCancelResponse, CCMatchCancelResponseFields>;
extern template class MessageBuilder<CCMatchCancelResponse::Builder, CCMatchCancelResponse, CCMatchCancelResponseFields>;
extern template class Message<CCMatchTerminate, CCMatchTerminateFields>;
extern template class MessageBuilder<CCMatchTerminate::Builder, CCMatchTerminate, CCMatchTerminateFields>;
extern template class Message<CCPlayerStateRequest, CCPlayerStateRequestFields>;
extern template class MessageBuilder<CCPlayerStateRequest::Builder, CCPlayerStateRequest, CCPlayerStateRequestFields>;
extern template class Message<CCPlayerStateResponse, CCPlayerStateResponseFields>;
extern template class MessageBuilder<CCPlayerStateResponse::Builder, CCPlayerStateResponse, CCPlayerStateResponseFields>;
extern template class Message<CCRoboterProcess, CCRoboterProcessFields>;
extern template class MessageBuilder<CCRoboterProcess::Builder, CCRoboterProcess, CCRoboterProcessFields>;
extern template class Message<CCRoboterShoot, CCRoboterShootFields>;
extern template class MessageBuilder<CCRoboterShoot::Builder, CCRoboterShoot, CCRoboterShootFields>;
extern template class Message<CCSingleLevelShootRequest, CCSingleLevelShootRequestFields>;
extern template class MessageBuilder<CCSingleLevelShootRequest::Builder, CCSingleLevelShootRequest, CCSingleLevelShootRequestFields>;
extern template class Message<CCSingleLevelShootResponse, CCSingleLevelShootResponseFields>;
extern template class MessageBuilder<CCSingleLevelShootResponse::Builder, CCSingleLevelShootResponse, CCSingleLevelShootResponseFields>;
extern template class Message<CCSingleLevelOtherData, CCSingleLevelOtherDataFields>;
extern template class MessageBuilder<CCSingleLevelOtherData::Builder, CCSingleLevelOtherData, CCSingleLevelOtherDataFields>;
extern template class Message<CCSetAttendScore, CCSetAttendScoreFields>;
extern template class MessageBuilder<CCSetAttendScore::Builder, CCSetAttendScore, CCSetAttendScoreFields>;
extern template class Message<CCPVPItemData, CCPVPItemDataFields>;
// The last of the 58 pairs. The declarations must stand inside the namespace that holds the two
// templates, so new ones belong above the closing brace.
extern template class MessageBuilder<CCPVPItemData::Builder, CCPVPItemData, CCPVPItemDataFields>;

}  // namespace brisvane::wire
