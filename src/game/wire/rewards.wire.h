// Made from game/wire/rewards.proto by protoc-gen-wire. The records and builders of its messages.
#pragma once

#include "game/wire/record.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::wire {

// Each message class is paired with a Fields struct that is only declared here and stays
// incomplete to the end of the header. Including code can hold and pass messages but can't name a
// field directly or take the size of a record, so the accessors have to be defined out of line,
// and a change to a record's layout leaves the size of its message class alone.
class CCAccWinStatus;
struct CCAccWinStatusFields;
class CCGetAccWinRewardStatusRequest;
struct CCGetAccWinRewardStatusRequestFields;
class CCGetAccWinRewardRequest;
struct CCGetAccWinRewardRequestFields;
class CCGetAccWinRewardStatusResponse;
struct CCGetAccWinRewardStatusResponseFields;
class CCGetAccWinRewardResponse;
struct CCGetAccWinRewardResponseFields;
class CCCycleTimeRewardStatus;
struct CCCycleTimeRewardStatusFields;
class CCGetCycleTimeRewardStatusRequest;
struct CCGetCycleTimeRewardStatusRequestFields;
class CCGetCycleTimeRewardRequest;
struct CCGetCycleTimeRewardRequestFields;
class CCGetCycleTimeRewardStatusResponse;
struct CCGetCycleTimeRewardStatusResponseFields;
class CCGetCycleTimeRewardResponse;
struct CCGetCycleTimeRewardResponseFields;
class CCDailyLoginRewardStatus;
struct CCDailyLoginRewardStatusFields;
class CCGetDailyLoginRewardRequest;
struct CCGetDailyLoginRewardRequestFields;
class CCGetDailyLoginRewardResponse;
struct CCGetDailyLoginRewardResponseFields;
class CCVideoRewardItem;
struct CCVideoRewardItemFields;
class CCVideoRewardStatus;
struct CCVideoRewardStatusFields;
class CCGetVideoRewardRequest;
struct CCGetVideoRewardRequestFields;
class CCGetVideoRewardResponse;
struct CCGetVideoRewardResponseFields;
class CCIncentiveRewardItem;
struct CCIncentiveRewardItemFields;
class CCGetVideoIncentiveRewardRequest;
struct CCGetVideoIncentiveRewardRequestFields;
class CCGetVideoIncentiveRewardResponse;
struct CCGetVideoIncentiveRewardResponseFields;
class CCAchState;
struct CCAchStateFields;
class CCGetAchStatusRequest;
struct CCGetAchStatusRequestFields;
class CCGetAchRewardRequest;
struct CCGetAchRewardRequestFields;
class CCGetAchStatusResponse;
struct CCGetAchStatusResponseFields;
class CCGetAchRewardResponse;
struct CCGetAchRewardResponseFields;

// The getters are const and there are no setters, so a record with other values is produced
// through the nested Builder. The class passes itself to Message as the first template argument,
// which lets the shared base work in terms of the concrete type without virtual calls into it.
class CCAccWinStatus final : public Message<CCAccWinStatus, CCAccWinStatusFields> {
 public:
  // Only declared at this point. The body comes after all the message classes, because builders
  // name one another's nested types, as in SetAccWinStatus(CCAccWinStatus::Builder&), and a nested
  // name can be looked up only once its enclosing class is complete.
  class Builder;
  // The protobuf name of the message, package included. The package differs from the C++
  // namespace, so this text can't be worked out from the C++ type and has to match the schema
  // exactly wherever messages are looked up by name.
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAccWinStatus";
  // Field numbers identify values on the wire, where names are not sent. Renaming a field leaves
  // encoded data readable, but giving it another number makes old bytes land in the wrong field or
  // count as unknown. As the header is generated, such a change begins in rewards.proto.
  static constexpr int ActiveFieldNumber = 1;
  static constexpr int ProgressFieldNumber = 2;
  static constexpr int RefreshTimeFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCAccWinStatusFieldNames = {"active", "progress", "refresh_time"};
  // A tag is the field number shifted left by three, plus the wire type. All three fields here are
  // varints, wire type 0, so active is 1 * 8 = 8, progress is 2 * 8 = 16 and refresh_time is 3 * 8
  // = 24. The wire type doesn't tell a bool from an integer; that comes from the schema.
  static constexpr std::array<std::uint32_t, 3> _cCAccWinStatusFieldTags = {8, 16, 24};

  // Public, so a message can be made as an ordinary value without a builder. Unlike the private
  // constructor below, it hands no field record to the base.
  CCAccWinStatus() = default;
  // Presence is tracked apart from the value. In protobuf the getter of an unset field gives the
  // type's default, so a false from Active() may mean either "sent as false" or "not sent", and
  // this is the call that tells them apart.
  bool HasActive() const;
  bool Active() const;
  bool HasProgress() const;
  std::int32_t Progress() const;
  bool HasRefreshTime() const;
  // A 64-bit value, unlike the 32-bit Progress above. The type carries no unit, so callers must
  // not assume seconds or milliseconds from the signature.
  std::int64_t RefreshTime() const;

 private:
  // The friend is the builder's base class, not Builder. Builder is a nested class and may use
  // private members anyway, but that right does not extend to its base, which needs this line to
  // call the constructor below.
  friend class MessageBuilder<Builder, CCAccWinStatus, CCAccWinStatusFields>;
  // The pointer type is erased to void, so the compiler can't check that it points at a
  // CCAccWinStatusFields; whoever calls this must guarantee it. Being explicit and private matters
  // because a shared_ptr to nearly any type converts to shared_ptr<const void> and would otherwise
  // turn into a message silently.
  explicit CCAccWinStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries a single text field. Its layout is the same as that of CCGetAccWinRewardRequest below,
// so two such messages with equal ids encode to equal bytes, and a receiver has to know from
// elsewhere which type it is reading.
class CCGetAccWinRewardStatusRequest final : public Message<CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAccWinRewardStatusRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetAccWinRewardStatusRequestFieldNames = {"id"};
  // Text is length-delimited, wire type 2, so the tag is 1 * 8 + 2 = 10. An id of "ab" is encoded
  // as the bytes 10, 2, 97, 98: tag, length, then the characters.
  static constexpr std::array<std::uint32_t, 1> _cCGetAccWinRewardStatusRequestFieldTags = {10};

  CCGetAccWinRewardStatusRequest() = default;
  bool HasId() const;
  // Returns a reference, not a copy. Copy the string if it has to outlive the message it was read
  // from.
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields>;
  explicit CCGetAccWinRewardStatusRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A type of its own despite having the same single field as the status request. The distinct class
// keeps one from being passed where the other is expected, which the encoded bytes could not do.
class CCGetAccWinRewardRequest final : public Message<CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAccWinRewardRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetAccWinRewardRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetAccWinRewardRequestFieldTags = {10};

  CCGetAccWinRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields>;
  explicit CCGetAccWinRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Pairs a numeric result with a nested CCAccWinStatus. The two have separate presence, so a reader
// should test HasAccWinStatus() and not infer from Result() that the status was sent.
class CCGetAccWinRewardStatusResponse final : public Message<CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAccWinRewardStatusResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int AccWinStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCGetAccWinRewardStatusResponseFieldNames = {"acc_win_status", "result"};
  // The arrays follow the names, not the field numbers, so 18 comes before 8 here. A nested
  // message is length-delimited like text: 2 * 8 + 2 = 18. A status holding just a progress of 3
  // is the inner bytes 16, 3 and appears in this message as 18, 2, 16, 3.
  static constexpr std::array<std::uint32_t, 2> _cCGetAccWinRewardStatusResponseFieldTags = {18, 8};

  CCGetAccWinRewardStatusResponse() = default;
  bool HasResult() const;
  // A plain int32 and not an enum, so the compiler can't check a comparison against a set of known
  // codes.
  std::int32_t Result() const;
  bool HasAccWinStatus() const;
  const CCAccWinStatus& AccWinStatus() const;

 private:
  friend class MessageBuilder<Builder, CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields>;
  explicit CCGetAccWinRewardStatusResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Extends the shape of the status response: fields 1 and 2 keep the same numbers and types, and
// the reward list and user data follow as 3 and 4. Code that reads just the first two fields sees
// the same thing in both messages.
class CCGetAccWinRewardResponse final : public Message<CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAccWinRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int AccWinStatusFieldNumber = 2;
  // In this response the list is field 3 and the status is field 2. The cycle-time and daily-login
  // responses have them the other way round, so these numbers can't be carried over from one
  // response to another.
  static constexpr int RitemsFieldNumber = 3;
  static constexpr int UserDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGetAccWinRewardResponseFieldNames = {"acc_win_status", "result", "ritems", "user_data"};
  // By index: acc_win_status is 2 * 8 + 2 = 18, result is 1 * 8 = 8, ritems is 3 * 8 + 2 = 26 and
  // user_data is 4 * 8 + 2 = 34. If a name is added, its tag must go in at the same sorted
  // position, or every later name pairs with a wrong tag.
  static constexpr std::array<std::uint32_t, 4> _cCGetAccWinRewardResponseFieldTags = {18, 8, 26, 34};

  CCGetAccWinRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasAccWinStatus() const;
  const CCAccWinStatus& AccWinStatus() const;
  // A repeated field has no Has method, since protobuf doesn't distinguish a list that was never
  // set from an empty one. Test RitemsCount() against zero instead. The vector is const here; the
  // builder's method of the same name gives a mutable one.
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  // Valid indexes run from 0 to RitemsCount() - 1. Check the count first, because an empty list
  // has no valid index at all.
  const CCRewardItem& GetRitems(int index) const;
  bool HasUserData() const;
  // CCUserData and CCRewardItem are not declared in this header, so they have to be in scope from
  // the includes at the top.
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields>;
  explicit CCGetAccWinRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Two varint fields, with the time in field 2. CCAccWinStatus has a field of the same name as
// number 3, so the RefreshTimeFieldNumber constants of the two classes are not interchangeable.
class CCCycleTimeRewardStatus final : public Message<CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCycleTimeRewardStatus";
  static constexpr int OwnCntFieldNumber = 1;
  static constexpr int RefreshTimeFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCCycleTimeRewardStatusFieldNames = {"own_cnt", "refresh_time"};
  // Here name order and number order agree, so the tags ascend: 1 * 8 = 8 for own_cnt and 2 * 8 =
  // 16 for refresh_time. That is a coincidence of the names and not something to rely on in other
  // messages.
  static constexpr std::array<std::uint32_t, 2> _cCCycleTimeRewardStatusFieldTags = {8, 16};

  CCCycleTimeRewardStatus() = default;
  bool HasOwnCnt() const;
  std::int32_t OwnCnt() const;
  bool HasRefreshTime() const;
  std::int64_t RefreshTime() const;

 private:
  friend class MessageBuilder<Builder, CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields>;
  explicit CCCycleTimeRewardStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Same one-field layout as the acc-win requests, including the tag 10, so nothing in the payload
// marks which family of request it belongs to.
class CCGetCycleTimeRewardStatusRequest final : public Message<CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetCycleTimeRewardStatusRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetCycleTimeRewardStatusRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetCycleTimeRewardStatusRequestFieldTags = {10};

  CCGetCycleTimeRewardStatusRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields>;
  explicit CCGetCycleTimeRewardStatusRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Kept apart from the status request just by its type and kFullName; the fields are identical. A
// mix-up is caught by the compiler when the classes are used, but not when raw bytes are parsed.
class CCGetCycleTimeRewardRequest final : public Message<CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetCycleTimeRewardRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetCycleTimeRewardRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetCycleTimeRewardRequestFieldTags = {10};

  CCGetCycleTimeRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields>;
  explicit CCGetCycleTimeRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Mirrors CCGetAccWinRewardStatusResponse with another nested type in field 2. Both nested
// statuses begin with a varint field 1 and a varint field 2, so bytes parsed as the wrong one
// could decode without an error and give misplaced values.
class CCGetCycleTimeRewardStatusResponse final : public Message<CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetCycleTimeRewardStatusResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int CycleTimeRewardStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCGetCycleTimeRewardStatusResponseFieldNames = {"cycle_time_reward_status", "result"};
  // The nested status is 2 * 8 + 2 = 18 and sorts first, while result is 8. A present result of 0
  // still takes two bytes, 8 and 0, whereas an unset one takes none.
  static constexpr std::array<std::uint32_t, 2> _cCGetCycleTimeRewardStatusResponseFieldTags = {18, 8};

  CCGetCycleTimeRewardStatusResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasCycleTimeRewardStatus() const;
  // The method has the name of the message type without its CC prefix. Inside this class the plain
  // name CycleTimeRewardStatus therefore means the getter, and the type has to be written with the
  // prefix.
  const CCCycleTimeRewardStatus& CycleTimeRewardStatus() const;

 private:
  friend class MessageBuilder<Builder, CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields>;
  explicit CCGetCycleTimeRewardStatusResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has the same numbering as CCGetDailyLoginRewardResponse: result 1, items 2, status 3, user data
// 4. Only the type of field 3 differs, so generic code can share the positions but not the status
// type.
class CCGetCycleTimeRewardResponse final : public Message<CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetCycleTimeRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RitemsFieldNumber = 2;
  static constexpr int CycleTimeRewardStatusFieldNumber = 3;
  static constexpr int UserDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGetCycleTimeRewardResponseFieldNames = {"cycle_time_reward_status", "result", "ritems", "user_data"};
  // Sorted by name, the tags read 26, 8, 18, 34: the status is field 3, so 3 * 8 + 2 = 26, and the
  // items are field 2, so 2 * 8 + 2 = 18. Compare the acc-win response, where the same two
  // positions hold 18 and 26.
  static constexpr std::array<std::uint32_t, 4> _cCGetCycleTimeRewardResponseFieldTags = {26, 8, 18, 34};

  CCGetCycleTimeRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // Elements keep the order in which they were added, which protobuf preserves on the wire for a
  // repeated field. Each element is written with its own tag and length, so two items appear as
  // two separate entries under tag 18.
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasCycleTimeRewardStatus() const;
  const CCCycleTimeRewardStatus& CycleTimeRewardStatus() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields>;
  explicit CCGetCycleTimeRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Combines three single values with a list of integers. The list is the one repeated field in this
// header whose elements are plain numbers and not messages, so its builder has no overloads taking
// an element builder.
class CCDailyLoginRewardStatus final : public Message<CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCDailyLoginRewardStatus";
  static constexpr int WeekCntFieldNumber = 1;
  static constexpr int NthDayFieldNumber = 2;
  static constexpr int RewardedFieldNumber = 3;
  static constexpr int TiersFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCDailyLoginRewardStatusFieldNames = {"nth_day", "rewarded", "tiers", "week_cnt"};
  // The tag for tiers is 4 * 8 = 32, wire type 0, which means the list is not packed: each element
  // is written behind its own tag. The values 5, 7 and 9 become 32, 5, 32, 7, 32, 9. A packed list
  // would have the tag 4 * 8 + 2 = 34.
  static constexpr std::array<std::uint32_t, 4> _cCDailyLoginRewardStatusFieldTags = {16, 24, 32, 8};

  CCDailyLoginRewardStatus() = default;
  bool HasWeekCnt() const;
  std::int32_t WeekCnt() const;
  bool HasNthDay() const;
  std::int32_t NthDay() const;
  // Distinguishes an explicit false from a field that was not sent. Code that acts on "not
  // rewarded" should decide which of the two it means before testing Rewarded() alone.
  bool HasRewarded() const;
  bool Rewarded() const;
  const std::vector<std::int32_t>& TiersList() const;
  int TiersCount() const;
  // Returns a reference even though the element is a small integer, the same form as the message
  // lists use. Copy the value out if the list may change or go away.
  const std::int32_t& GetTiers(int index) const;

 private:
  friend class MessageBuilder<Builder, CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields>;
  explicit CCDailyLoginRewardStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Another request with one text field under tag 10. Unlike the acc-win, cycle-time and ach
// families, this one has no separate status request beside it; the status travels in the response
// below and in the video incentive response.
class CCGetDailyLoginRewardRequest final : public Message<CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetDailyLoginRewardRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetDailyLoginRewardRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetDailyLoginRewardRequestFieldTags = {10};

  CCGetDailyLoginRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields>;
  explicit CCGetDailyLoginRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The embedded CCDailyLoginRewardStatus is a complete nested message with its own field numbers,
// which start again at 1. Its numbers and those of this class are independent, so field 3 here and
// field 3 there have nothing to do with each other.
class CCGetDailyLoginRewardResponse final : public Message<CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetDailyLoginRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RitemsFieldNumber = 2;
  static constexpr int DailyLoginRewardStatusFieldNumber = 3;
  static constexpr int UserDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGetDailyLoginRewardResponseFieldNames = {"daily_login_reward_status", "result", "ritems", "user_data"};
  // daily_login_reward_status is 3 * 8 + 2 = 26, result 8, ritems 2 * 8 + 2 = 18 and user_data 34.
  // The values equal those of the cycle-time response because both the numbering and the sort
  // position of the status name agree.
  static constexpr std::array<std::uint32_t, 4> _cCGetDailyLoginRewardResponseFieldTags = {26, 8, 18, 34};

  CCGetDailyLoginRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasDailyLoginRewardStatus() const;
  const CCDailyLoginRewardStatus& DailyLoginRewardStatus() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields>;
  explicit CCGetDailyLoginRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Used as the element type of CCVideoRewardStatus. Its two fields have the same numbers and types
// as the first two of CCIncentiveRewardItem, yet the C++ classes are unrelated and don't convert
// into each other.
class CCVideoRewardItem final : public Message<CCVideoRewardItem, CCVideoRewardItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCVideoRewardItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int WatchedCntFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCVideoRewardItemFieldNames = {"type", "watched_cnt"};
  static constexpr std::array<std::uint32_t, 2> _cCVideoRewardItemFieldTags = {8, 16};

  CCVideoRewardItem() = default;
  bool HasType() const;
  // A bare int32, so any value can arrive, including one that the running program has no case for.
  // A switch on it needs a default branch.
  std::int32_t Type() const;
  bool HasWatchedCnt() const;
  std::int32_t WatchedCnt() const;

 private:
  friend class MessageBuilder<Builder, CCVideoRewardItem, CCVideoRewardItemFields>;
  explicit CCVideoRewardItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds a count of its own and a list of items that each hold one too. WatchedCnt is field 1 here
// but field 2 in CCVideoRewardItem, so take the constant from the class that is actually being
// read.
class CCVideoRewardStatus final : public Message<CCVideoRewardStatus, CCVideoRewardStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCVideoRewardStatus";
  static constexpr int WatchedCntFieldNumber = 1;
  static constexpr int ItemsStateFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCVideoRewardStatusFieldNames = {"items_state", "watched_cnt"};
  // items_state is a list of messages: 2 * 8 + 2 = 18, repeated once per element. An item with
  // type 1 and watched count 4 is the inner bytes 8, 1, 16, 4 and is written here as 18, 4, 8, 1,
  // 16, 4.
  static constexpr std::array<std::uint32_t, 2> _cCVideoRewardStatusFieldTags = {18, 8};

  CCVideoRewardStatus() = default;
  bool HasWatchedCnt() const;
  std::int32_t WatchedCnt() const;
  const std::vector<CCVideoRewardItem>& ItemsStateList() const;
  int ItemsStateCount() const;
  // Nothing in the interface ties an index to an item's Type(). To find the entry for a type, walk
  // the list and compare, and be ready for it to be missing or to occur twice.
  const CCVideoRewardItem& GetItemsState(int index) const;

 private:
  friend class MessageBuilder<Builder, CCVideoRewardStatus, CCVideoRewardStatusFields>;
  explicit CCVideoRewardStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Mixes text and number fields, each with its own presence, so a request can be built with any of
// them left out. Nothing in these declarations makes a field mandatory.
class CCGetVideoRewardRequest final : public Message<CCGetVideoRewardRequest, CCGetVideoRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetVideoRewardRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int RewardIdFieldNumber = 2;
  static constexpr int VideoCodeFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCGetVideoRewardRequestFieldNames = {"id", "reward_id", "video_code"};
  // Text fields end in wire type 2 and the number in 0: id is 1 * 8 + 2 = 10, reward_id is 2 * 8 =
  // 16 and video_code is 3 * 8 + 2 = 26.
  static constexpr std::array<std::uint32_t, 3> _cCGetVideoRewardRequestFieldTags = {10, 16, 26};

  CCGetVideoRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasRewardId() const;
  std::int32_t RewardId() const;
  bool HasVideoCode() const;
  const std::string& VideoCode() const;

 private:
  friend class MessageBuilder<Builder, CCGetVideoRewardRequest, CCGetVideoRewardRequestFields>;
  explicit CCGetVideoRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Repeats reward_id and video_code from the request's fields, under the numbers 2 and 6. The
// request has video_code as 3, so copying it across has to go through the accessors and not by
// field number.
class CCGetVideoRewardResponse final : public Message<CCGetVideoRewardResponse, CCGetVideoRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetVideoRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RewardIdFieldNumber = 2;
  static constexpr int RitemsFieldNumber = 3;
  static constexpr int UserDataFieldNumber = 4;
  static constexpr int VideoRewardStatusFieldNumber = 5;
  static constexpr int VideoCodeFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCGetVideoRewardResponseFieldNames = {"result", "reward_id", "ritems", "user_data", "video_code", "video_reward_status"};
  // The last two tags descend: video_code sorts before video_reward_status because 'c' precedes
  // 'r', though it is field 6 and the status is field 5. So 6 * 8 + 2 = 50 comes before 5 * 8 + 2
  // = 42, and putting the tags in numeric order would swap the two fields.
  static constexpr std::array<std::uint32_t, 6> _cCGetVideoRewardResponseFieldTags = {8, 16, 26, 34, 50, 42};

  CCGetVideoRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRewardId() const;
  std::int32_t RewardId() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasUserData() const;
  const CCUserData& UserData() const;
  // VideoRewardStatus is a nested message, and its item list is a second level below. Test this
  // before reading the list, since an absent status and a status with no items both show an empty
  // list.
  bool HasVideoRewardStatus() const;
  const CCVideoRewardStatus& VideoRewardStatus() const;
  bool HasVideoCode() const;
  const std::string& VideoCode() const;

 private:
  friend class MessageBuilder<Builder, CCGetVideoRewardResponse, CCGetVideoRewardResponseFields>;
  explicit CCGetVideoRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The same first two fields as CCVideoRewardItem plus a 64-bit third one. A reader that parses it
// as the shorter type would meet tag 24 as an unknown field, while the two shared fields would
// still decode.
class CCIncentiveRewardItem final : public Message<CCIncentiveRewardItem, CCIncentiveRewardItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCIncentiveRewardItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int WatchedCntFieldNumber = 2;
  static constexpr int TimeResetCdFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCIncentiveRewardItemFieldNames = {"time_reset_cd", "type", "watched_cnt"};
  // time_reset_cd sorts first although it is the last field number, so the array starts with 3 * 8
  // = 24, followed by 8 for type and 16 for watched_cnt.
  static constexpr std::array<std::uint32_t, 3> _cCIncentiveRewardItemFieldTags = {24, 8, 16};

  CCIncentiveRewardItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  bool HasWatchedCnt() const;
  std::int32_t WatchedCnt() const;
  bool HasTimeResetCd() const;
  // Returned as int64, so storing it in an int32 can lose the high half. The signature gives
  // neither a unit nor says whether the value is a point in time or a duration.
  std::int64_t TimeResetCd() const;

 private:
  friend class MessageBuilder<Builder, CCIncentiveRewardItem, CCIncentiveRewardItemFields>;
  explicit CCIncentiveRewardItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Differs from CCGetVideoRewardRequest in having a nested item as field 3, which pushes video_code
// to field 4. Both messages use tag 26 for field 3, one for text and one for a message, so bytes
// of the wrong type would not be told apart by the tag.
class CCGetVideoIncentiveRewardRequest final : public Message<CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetVideoIncentiveRewardRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int IncentiveIdFieldNumber = 2;
  static constexpr int ItemFieldNumber = 3;
  static constexpr int VideoCodeFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGetVideoIncentiveRewardRequestFieldNames = {"id", "incentive_id", "item", "video_code"};
  // item and video_code are both length-delimited, giving 3 * 8 + 2 = 26 and 4 * 8 + 2 = 34. The
  // tag says only "a run of bytes follows"; the schema decides whether they are parsed further as
  // a CCItem or kept as text.
  static constexpr std::array<std::uint32_t, 4> _cCGetVideoIncentiveRewardRequestFieldTags = {10, 16, 26, 34};

  CCGetVideoIncentiveRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasIncentiveId() const;
  std::int32_t IncentiveId() const;
  // A nested message has presence even when all its own fields are unset. A CCItem that is set but
  // empty is written as 26, 0, and an unset one is not written.
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasVideoCode() const;
  const std::string& VideoCode() const;

 private:
  friend class MessageBuilder<Builder, CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields>;
  explicit CCGetVideoIncentiveRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The widest message here, with two lists and three nested messages. It carries a
// CCDailyLoginRewardStatus as well, so code that keeps such a status up to date has more than one
// response to take it from.
class CCGetVideoIncentiveRewardResponse final : public Message<CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetVideoIncentiveRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int IncentiveIdFieldNumber = 2;
  static constexpr int ItemFieldNumber = 3;
  static constexpr int UserDataFieldNumber = 4;
  static constexpr int DailyLoginRewardStatusFieldNumber = 5;
  static constexpr int IncentiveRewardStatusFieldNumber = 6;
  static constexpr int RitemsFieldNumber = 7;
  static constexpr int VideoCodeFieldNumber = 8;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 8> _cCGetVideoIncentiveRewardResponseFieldNames = {"daily_login_reward_status", "incentive_id", "incentive_reward_status", "item", "result", "ritems", "user_data", "video_code"};
  // The tags follow the sorted names and so jump about: 42 for field 5, 16 for 2, 50 for 6, 26 for
  // 3, 8 for 1, 58 for 7, 34 for 4 and 66 for 8. The last is 8 * 8 + 2. All stay below 128, so
  // each tag takes one byte.
  static constexpr std::array<std::uint32_t, 8> _cCGetVideoIncentiveRewardResponseFieldTags = {42, 16, 50, 26, 8, 58, 34, 66};

  CCGetVideoIncentiveRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasIncentiveId() const;
  std::int32_t IncentiveId() const;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;
  bool HasDailyLoginRewardStatus() const;
  const CCDailyLoginRewardStatus& DailyLoginRewardStatus() const;
  // Despite the singular name this is a list, and its elements are CCIncentiveRewardItem and not a
  // status type. There is no HasIncentiveRewardStatus(); a count of zero covers both "empty" and
  // "not sent".
  const std::vector<CCIncentiveRewardItem>& IncentiveRewardStatusList() const;
  int IncentiveRewardStatusCount() const;
  const CCIncentiveRewardItem& GetIncentiveRewardStatus(int index) const;
  // Separate from the single Item() above: one is a CCItem with presence, the other a list of
  // CCRewardItem. Neither implies the other, so a reader has to check both.
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasVideoCode() const;
  const std::string& VideoCode() const;

 private:
  friend class MessageBuilder<Builder, CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields>;
  explicit CCGetVideoIncentiveRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The element type of the lists in both ach responses. Completed, Rewarded and State are
// independent fields, and nothing here keeps their values consistent with one another.
class CCAchState final : public Message<CCAchState, CCAchStateFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAchState";
  // In this class id is a number, not the text that the request classes call id. The tag shows it
  // too: 8 here against 10 there.
  static constexpr int IdFieldNumber = 1;
  static constexpr int ProgressFieldNumber = 2;
  static constexpr int CompletedFieldNumber = 3;
  static constexpr int RewardedFieldNumber = 4;
  static constexpr int StateFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCAchStateFieldNames = {"completed", "id", "progress", "rewarded", "state"};
  // Five varints, so each tag is the field number times eight: completed 24, id 8, progress 16,
  // rewarded 32, state 40. An entry with id 7 and completed set to true is encoded as 8, 7, 24, 1.
  static constexpr std::array<std::uint32_t, 5> _cCAchStateFieldTags = {24, 8, 16, 32, 40};

  CCAchState() = default;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasProgress() const;
  // 64 bits wide, where the Progress of CCAccWinStatus is 32. Code shared between the two should
  // use the wider type.
  std::int64_t Progress() const;
  bool HasCompleted() const;
  bool Completed() const;
  bool HasRewarded() const;
  bool Rewarded() const;
  bool HasState() const;
  std::int32_t State() const;

 private:
  friend class MessageBuilder<Builder, CCAchState, CCAchStateFields>;
  explicit CCAchState(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One text field with tag 10, like the other status requests. It names no single ach entry, and
// its response correspondingly returns a list.
class CCGetAchStatusRequest final : public Message<CCGetAchStatusRequest, CCGetAchStatusRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAchStatusRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetAchStatusRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetAchStatusRequestFieldTags = {10};

  CCGetAchStatusRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetAchStatusRequest, CCGetAchStatusRequestFields>;
  explicit CCGetAchStatusRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has two ids of different types: Id() is text and AchId() is an int32. The compiler rejects
// assigning one where the other is needed, so a swap shows up at build time.
class CCGetAchRewardRequest final : public Message<CCGetAchRewardRequest, CCGetAchRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAchRewardRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int AchIdFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCGetAchRewardRequestFieldNames = {"ach_id", "id"};
  // ach_id sorts before id, so the array begins with field 2: 2 * 8 = 16 as a varint, then 1 * 8 +
  // 2 = 10 for the text.
  static constexpr std::array<std::uint32_t, 2> _cCGetAchRewardRequestFieldTags = {16, 10};

  CCGetAchRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasAchId() const;
  std::int32_t AchId() const;

 private:
  friend class MessageBuilder<Builder, CCGetAchRewardRequest, CCGetAchRewardRequestFields>;
  explicit CCGetAchRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Returns its states as a list and not as a map, so to find one entry a caller has to compare
// CCAchState::Id() along the list.
class CCGetAchStatusResponse final : public Message<CCGetAchStatusResponse, CCGetAchStatusResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAchStatusResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int AchStatesFieldNumber = 2;
  static constexpr int ServerPushFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCGetAchStatusResponseFieldNames = {"ach_states", "result", "server_push"};
  // ach_states 2 * 8 + 2 = 18, result 8, server_push 3 * 8 = 24. A state with only id 7 set is the
  // two inner bytes 8, 7 and appears as 18, 2, 8, 7.
  static constexpr std::array<std::uint32_t, 3> _cCGetAchStatusResponseFieldTags = {18, 8, 24};

  CCGetAchStatusResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  const std::vector<CCAchState>& AchStatesList() const;
  int AchStatesCount() const;
  const CCAchState& GetAchStates(int index) const;
  // A flag that was set to false is written as 24, 0 and one that was never set is not written.
  // Both read as false from ServerPush(), so ask here when the difference matters.
  bool HasServerPush() const;
  bool ServerPush() const;

 private:
  friend class MessageBuilder<Builder, CCGetAchStatusResponse, CCGetAchStatusResponseFields>;
  explicit CCGetAchStatusResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Shares result and the state list, as fields 1 and 2, with the status response. Field 3 does not
// match: here it is the user data message, there a bool.
class CCGetAchRewardResponse final : public Message<CCGetAchRewardResponse, CCGetAchRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetAchRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int AchStatesFieldNumber = 2;
  static constexpr int UserDataFieldNumber = 3;
  static constexpr int RitemsFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGetAchRewardResponseFieldNames = {"ach_states", "result", "ritems", "user_data"};
  // user_data is field 3 in this message, so its tag is 3 * 8 + 2 = 26, and ritems is field 4 with
  // 34. In the acc-win and video reward responses those two tags are the other way round.
  static constexpr std::array<std::uint32_t, 4> _cCGetAchRewardResponseFieldTags = {18, 8, 34, 26};

  CCGetAchRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  const std::vector<CCAchState>& AchStatesList() const;
  int AchStatesCount() const;
  const CCAchState& GetAchStates(int index) const;
  bool HasUserData() const;
  const CCUserData& UserData() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;

 private:
  friend class MessageBuilder<Builder, CCGetAchRewardResponse, CCGetAchRewardResponseFields>;
  explicit CCGetAchRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The mutable counterpart of CCAccWinStatus. Setters return Builder& so that calls can be chained,
// and the getters repeat the message's own so that a half-filled record can be inspected. The
// three template arguments have to name this builder, its message and that message's Fields
// together.
class CCAccWinStatus::Builder final
    : public MessageBuilder<CCAccWinStatus::Builder, CCAccWinStatus, CCAccWinStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasActive() const;
  bool Active() const;
  // bool accepts implicit conversions, so a nonzero number or a non-null pointer passed by mistake
  // compiles and becomes true.
  Builder& SetActive(bool value);
  // Not the same as SetActive(false): that leaves the field present with the value false, while
  // clearing makes it absent, so HasActive() reports false and nothing is encoded for it.
  Builder& ClearActive();
  bool HasProgress() const;
  std::int32_t Progress() const;
  // The parameter is 32 bits wide. A larger integer passed in is narrowed without an error:
  // 4294967297, which is 2^32 + 1, arrives as 1. Check the range first when the source is 64 bits.
  Builder& SetProgress(std::int32_t value);
  Builder& ClearProgress();
  bool HasRefreshTime() const;
  std::int64_t RefreshTime() const;
  Builder& SetRefreshTime(std::int64_t value);
  Builder& ClearRefreshTime();
};

// Builders inherit their constructors from MessageBuilder, so ways of starting one, empty or from
// existing data, are defined once in the base and not repeated per message.
class CCGetAccWinRewardStatusRequest::Builder final
    : public MessageBuilder<CCGetAccWinRewardStatusRequest::Builder, CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  // Takes the string by value, so a caller that no longer needs its copy can pass std::move(text),
  // and a literal works too. An empty string counts as a value: it differs from ClearId(), after
  // which the field is absent.
  Builder& SetId(std::string value);
  Builder& ClearId();
  // std::string can be built from a const char*, so a literal nullptr might otherwise compile and
  // fail at run time. This overload is the better match and stops the build; a literal 0 is caught
  // as well. A const char* variable that happens to be null is not, because its type is not
  // nullptr_t.
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

class CCGetAccWinRewardRequest::Builder final
    : public MessageBuilder<CCGetAccWinRewardRequest::Builder, CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Shows the full set of calls for a nested message field: set from a finished message, set from a
// builder, clear and merge. The same set recurs in the builders below for their nested fields.
class CCGetAccWinRewardStatusResponse::Builder final
    : public MessageBuilder<CCGetAccWinRewardStatusResponse::Builder, CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasAccWinStatus() const;
  const CCAccWinStatus& AccWinStatus() const;
  // Takes a finished message by value and replaces the whole nested status; fields set earlier
  // through another call are not kept. Use the merge call to combine them.
  Builder& SetAccWinStatus(CCAccWinStatus value);
  Builder& ClearAccWinStatus();
  // Chosen for a named builder, and also at the end of a chain:
  // CCAccWinStatus::Builder().SetActive(true) yields Builder&, an lvalue, so the call lands here
  // even though the object is a temporary. It spares the caller from building the message first.
  Builder& SetAccWinStatus(CCAccWinStatus::Builder& builderForValue);
  // A non-const lvalue reference can't bind to a temporary, so a freshly constructed builder or
  // one passed through std::move needs this overload. Treat a builder given up with std::move as
  // spent.
  Builder& SetAccWinStatus(CCAccWinStatus::Builder&& builderForValue);
  // In protobuf, merging combines field by field: single values present in the argument overwrite,
  // nested messages merge and lists are appended. With progress 3 already set and an argument
  // holding only active, both are set afterwards, where SetAccWinStatus would drop the progress.
  Builder& MergeAccWinStatus(const CCAccWinStatus& value);
};

class CCGetAccWinRewardResponse::Builder final
    : public MessageBuilder<CCGetAccWinRewardResponse::Builder, CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasAccWinStatus() const;
  const CCAccWinStatus& AccWinStatus() const;
  Builder& SetAccWinStatus(CCAccWinStatus value);
  Builder& ClearAccWinStatus();
  Builder& SetAccWinStatus(CCAccWinStatus::Builder& builderForValue);
  Builder& SetAccWinStatus(CCAccWinStatus::Builder&& builderForValue);
  Builder& MergeAccWinStatus(const CCAccWinStatus& value);
  // Gives a mutable vector and is not a const method, so it can't be called on a const Builder;
  // RitemsCount() and GetRitems() can. Through it callers may use operations that have no method
  // of their own here, such as erasing or sorting.
  std::vector<CCRewardItem>& RitemsList();
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  // Replaces an element that already exists and does not grow the list. With two elements the
  // valid indexes are 0 and 1; a third one has to go through AddRitems.
  Builder& SetRitems(int index, CCRewardItem value);
  // Adding can make a std::vector reallocate, which invalidates references and iterators to its
  // elements. Fetch an element again after adding instead of holding on to an earlier reference.
  Builder& AddRitems(CCRewardItem value);
  // A span views contiguous elements owned by someone else, so a std::vector or an array can be
  // passed without building a new container. It has to stay valid for the length of the call.
  Builder& AddRangeRitems(std::span<const CCRewardItem> values);
  // Needed for calls with a braced list, such as AddRangeRitems({a, b}), which a span of const
  // elements is not generally able to accept. The elements of an initializer_list are const, so
  // they can be copied from it but not moved.
  Builder& AddRangeRitems(std::initializer_list<CCRewardItem> values);
  Builder& ClearRitems();
  // Index rules are those of the message overload; the builder argument only saves the caller the
  // step of finishing the element first.
  Builder& SetRitems(int index, CCRewardItem::Builder& builderForValue);
  Builder& SetRitems(int index, CCRewardItem::Builder&& builderForValue);
  // Allows one element builder to be configured and added in turn. Values left in it from the
  // previous element carry over unless they are cleared or overwritten before the next add.
  Builder& AddRitems(CCRewardItem::Builder& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder&& builderForValue);
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  // Merging keeps user data fields that the argument leaves unset, whereas SetUserData replaces
  // them all. Pick the merge call for a partial update and the set call for a complete one.
  Builder& MergeUserData(const CCUserData& value);
};

// Both fields are plain numbers, so there is nothing to merge or to pass as a builder. Note the
// widths: the count is 32 bits and the time is 64.
class CCCycleTimeRewardStatus::Builder final
    : public MessageBuilder<CCCycleTimeRewardStatus::Builder, CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasOwnCnt() const;
  std::int32_t OwnCnt() const;
  Builder& SetOwnCnt(std::int32_t value);
  Builder& ClearOwnCnt();
  bool HasRefreshTime() const;
  std::int64_t RefreshTime() const;
  Builder& SetRefreshTime(std::int64_t value);
  Builder& ClearRefreshTime();
};

class CCGetCycleTimeRewardStatusRequest::Builder final
    : public MessageBuilder<CCGetCycleTimeRewardStatusRequest::Builder, CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Produces a different message type from the status request's builder even though the calls are
// the same, so choosing the wrong builder is not visible from the SetId call alone.
class CCGetCycleTimeRewardRequest::Builder final
    : public MessageBuilder<CCGetCycleTimeRewardRequest::Builder, CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// The nested status can be supplied as a message or through its own builder, in one expression.
// Setting it makes it present even when none of its own fields were set.
class CCGetCycleTimeRewardStatusResponse::Builder final
    : public MessageBuilder<CCGetCycleTimeRewardStatusResponse::Builder, CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasCycleTimeRewardStatus() const;
  const CCCycleTimeRewardStatus& CycleTimeRewardStatus() const;
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus value);
  Builder& ClearCycleTimeRewardStatus();
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder& builderForValue);
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder&& builderForValue);
  Builder& MergeCycleTimeRewardStatus(const CCCycleTimeRewardStatus& value);
};

class CCGetCycleTimeRewardResponse::Builder final
    : public MessageBuilder<CCGetCycleTimeRewardResponse::Builder, CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  // The list and the nested status of this message are independent: filling one neither creates
  // nor alters the other, and each has to be cleared by its own call.
  std::vector<CCRewardItem>& RitemsList();
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  Builder& SetRitems(int index, CCRewardItem value);
  Builder& AddRitems(CCRewardItem value);
  Builder& AddRangeRitems(std::span<const CCRewardItem> values);
  Builder& AddRangeRitems(std::initializer_list<CCRewardItem> values);
  Builder& ClearRitems();
  Builder& SetRitems(int index, CCRewardItem::Builder& builderForValue);
  Builder& SetRitems(int index, CCRewardItem::Builder&& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder&& builderForValue);
  bool HasCycleTimeRewardStatus() const;
  const CCCycleTimeRewardStatus& CycleTimeRewardStatus() const;
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus value);
  Builder& ClearCycleTimeRewardStatus();
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder& builderForValue);
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder&& builderForValue);
  Builder& MergeCycleTimeRewardStatus(const CCCycleTimeRewardStatus& value);
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  Builder& MergeUserData(const CCUserData& value);
};

// The status that this builds is a field in two responses, the daily-login one and the video
// incentive one. A finished message can be given to both of their builders.
class CCDailyLoginRewardStatus::Builder final
    : public MessageBuilder<CCDailyLoginRewardStatus::Builder, CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasWeekCnt() const;
  std::int32_t WeekCnt() const;
  Builder& SetWeekCnt(std::int32_t value);
  Builder& ClearWeekCnt();
  bool HasNthDay() const;
  std::int32_t NthDay() const;
  Builder& SetNthDay(std::int32_t value);
  Builder& ClearNthDay();
  bool HasRewarded() const;
  bool Rewarded() const;
  Builder& SetRewarded(bool value);
  Builder& ClearRewarded();
  // A mutable vector of integers, so elements can be changed in place, for example with
  // TiersList()[0] = 5 once the list has an element.
  std::vector<std::int32_t>& TiersList();
  int TiersCount() const;
  const std::int32_t& GetTiers(int index) const;
  // Overwrites one existing element, with the index below TiersCount(). Both parameters are
  // integers, so swapped arguments compile: SetTiers(2, 1) writes 1 at index 2, not 2 at index 1.
  Builder& SetTiers(int index, std::int32_t value);
  Builder& AddTiers(std::int32_t value);
  // Appends and does not replace: a list of 1, 2 given 3, 4 becomes 1, 2, 3, 4. Call ClearTiers()
  // first to start afresh.
  Builder& AddRangeTiers(std::span<const std::int32_t> values);
  Builder& AddRangeTiers(std::initializer_list<std::int32_t> values);
  Builder& ClearTiers();
};

class CCGetDailyLoginRewardRequest::Builder final
    : public MessageBuilder<CCGetDailyLoginRewardRequest::Builder, CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Nests three levels deep at most in normal use: response, status, and the status's list of tiers.
// Change a tier in the status's builder before handing the status over; the getter here gives only
// a const reference.
class CCGetDailyLoginRewardResponse::Builder final
    : public MessageBuilder<CCGetDailyLoginRewardResponse::Builder, CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  std::vector<CCRewardItem>& RitemsList();
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  Builder& SetRitems(int index, CCRewardItem value);
  Builder& AddRitems(CCRewardItem value);
  Builder& AddRangeRitems(std::span<const CCRewardItem> values);
  Builder& AddRangeRitems(std::initializer_list<CCRewardItem> values);
  Builder& ClearRitems();
  Builder& SetRitems(int index, CCRewardItem::Builder& builderForValue);
  Builder& SetRitems(int index, CCRewardItem::Builder&& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder&& builderForValue);
  bool HasDailyLoginRewardStatus() const;
  const CCDailyLoginRewardStatus& DailyLoginRewardStatus() const;
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus value);
  Builder& ClearDailyLoginRewardStatus();
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder& builderForValue);
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder&& builderForValue);
  Builder& MergeDailyLoginRewardStatus(const CCDailyLoginRewardStatus& value);
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  // Lists inside the user data are appended by a protobuf merge, so merging the same value twice
  // can duplicate list entries even though its single values come out unchanged.
  Builder& MergeUserData(const CCUserData& value);
};

// Builds one element for CCVideoRewardStatus. It can be passed directly to AddItemsState there,
// without finishing the message in between.
class CCVideoRewardItem::Builder final
    : public MessageBuilder<CCVideoRewardItem::Builder, CCVideoRewardItem, CCVideoRewardItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasWatchedCnt() const;
  std::int32_t WatchedCnt() const;
  Builder& SetWatchedCnt(std::int32_t value);
  Builder& ClearWatchedCnt();
};

class CCVideoRewardStatus::Builder final
    : public MessageBuilder<CCVideoRewardStatus::Builder, CCVideoRewardStatus, CCVideoRewardStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasWatchedCnt() const;
  std::int32_t WatchedCnt() const;
  Builder& SetWatchedCnt(std::int32_t value);
  Builder& ClearWatchedCnt();
  // The vector holds finished CCVideoRewardItem messages, which have no setters. To change one
  // entry, build a new item and put it back with SetItemsState at the same index.
  std::vector<CCVideoRewardItem>& ItemsStateList();
  int ItemsStateCount() const;
  const CCVideoRewardItem& GetItemsState(int index) const;
  Builder& SetItemsState(int index, CCVideoRewardItem value);
  Builder& AddItemsState(CCVideoRewardItem value);
  // Items are appended as they are, with no check for two entries of the same type, so a caller
  // that needs unique types has to ensure it beforehand.
  Builder& AddRangeItemsState(std::span<const CCVideoRewardItem> values);
  Builder& AddRangeItemsState(std::initializer_list<CCVideoRewardItem> values);
  Builder& ClearItemsState();
  Builder& SetItemsState(int index, CCVideoRewardItem::Builder& builderForValue);
  Builder& SetItemsState(int index, CCVideoRewardItem::Builder&& builderForValue);
  Builder& AddItemsState(CCVideoRewardItem::Builder& builderForValue);
  Builder& AddItemsState(CCVideoRewardItem::Builder&& builderForValue);
};

// Fields may be set in any order, since each setter touches its own field and the encoded numbers
// don't depend on the order of calls.
class CCGetVideoRewardRequest::Builder final
    : public MessageBuilder<CCGetVideoRewardRequest::Builder, CCGetVideoRewardRequest, CCGetVideoRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasRewardId() const;
  std::int32_t RewardId() const;
  // Stores whatever number is given, including zero and negative ones; the type sets the only
  // limit. ClearRewardId() is the way to leave the field out, not a value of 0.
  Builder& SetRewardId(std::int32_t value);
  Builder& ClearRewardId();
  bool HasVideoCode() const;
  const std::string& VideoCode() const;
  Builder& SetVideoCode(std::string value);
  Builder& ClearVideoCode();
  Builder& SetVideoCode(std::nullptr_t) = delete;  // a text is never null
};

// Holds two nested messages and a list next to its single fields. Each nested message has its own
// merge call, so one can be updated in part while the other is replaced.
class CCGetVideoRewardResponse::Builder final
    : public MessageBuilder<CCGetVideoRewardResponse::Builder, CCGetVideoRewardResponse, CCGetVideoRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRewardId() const;
  std::int32_t RewardId() const;
  Builder& SetRewardId(std::int32_t value);
  Builder& ClearRewardId();
  std::vector<CCRewardItem>& RitemsList();
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  Builder& SetRitems(int index, CCRewardItem value);
  Builder& AddRitems(CCRewardItem value);
  Builder& AddRangeRitems(std::span<const CCRewardItem> values);
  Builder& AddRangeRitems(std::initializer_list<CCRewardItem> values);
  Builder& ClearRitems();
  Builder& SetRitems(int index, CCRewardItem::Builder& builderForValue);
  Builder& SetRitems(int index, CCRewardItem::Builder&& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder&& builderForValue);
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  Builder& MergeUserData(const CCUserData& value);
  bool HasVideoRewardStatus() const;
  const CCVideoRewardStatus& VideoRewardStatus() const;
  Builder& SetVideoRewardStatus(CCVideoRewardStatus value);
  Builder& ClearVideoRewardStatus();
  Builder& SetVideoRewardStatus(CCVideoRewardStatus::Builder& builderForValue);
  Builder& SetVideoRewardStatus(CCVideoRewardStatus::Builder&& builderForValue);
  // The status contains a list, and a protobuf merge appends lists. Merging a status with two
  // items into one that has three gives five, so use SetVideoRewardStatus when the new status is
  // meant to stand alone.
  Builder& MergeVideoRewardStatus(const CCVideoRewardStatus& value);
  bool HasVideoCode() const;
  const std::string& VideoCode() const;
  Builder& SetVideoCode(std::string value);
  Builder& ClearVideoCode();
  Builder& SetVideoCode(std::nullptr_t) = delete;  // a text is never null
};

// Has the calls of CCVideoRewardItem's builder plus those for the 64-bit field. The two builders
// are separate types and neither is accepted where the other's element is wanted.
class CCIncentiveRewardItem::Builder final
    : public MessageBuilder<CCIncentiveRewardItem::Builder, CCIncentiveRewardItem, CCIncentiveRewardItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasWatchedCnt() const;
  std::int32_t WatchedCnt() const;
  Builder& SetWatchedCnt(std::int32_t value);
  Builder& ClearWatchedCnt();
  bool HasTimeResetCd() const;
  std::int64_t TimeResetCd() const;
  Builder& SetTimeResetCd(std::int64_t value);
  Builder& ClearTimeResetCd();
};

// Two of the four fields are text, and each has its own deleted nullptr overload; a new text field
// would need one too, because the deletion applies per setter name.
class CCGetVideoIncentiveRewardRequest::Builder final
    : public MessageBuilder<CCGetVideoIncentiveRewardRequest::Builder, CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasIncentiveId() const;
  std::int32_t IncentiveId() const;
  Builder& SetIncentiveId(std::int32_t value);
  Builder& ClearIncentiveId();
  bool HasItem() const;
  const CCItem& Item() const;
  // Copies or moves a whole CCItem into the request. Later changes to the caller's own builder for
  // that item don't follow unless the item is set again.
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasVideoCode() const;
  const std::string& VideoCode() const;
  Builder& SetVideoCode(std::string value);
  Builder& ClearVideoCode();
  Builder& SetVideoCode(std::nullptr_t) = delete;  // a text is never null
};

// Keeps two lists with different element types. Their calls differ only in name, but passing an
// element to the wrong one fails to compile, as CCIncentiveRewardItem and CCRewardItem are
// distinct classes.
class CCGetVideoIncentiveRewardResponse::Builder final
    : public MessageBuilder<CCGetVideoIncentiveRewardResponse::Builder, CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasIncentiveId() const;
  std::int32_t IncentiveId() const;
  Builder& SetIncentiveId(std::int32_t value);
  Builder& ClearIncentiveId();
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  Builder& MergeUserData(const CCUserData& value);
  bool HasDailyLoginRewardStatus() const;
  const CCDailyLoginRewardStatus& DailyLoginRewardStatus() const;
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus value);
  Builder& ClearDailyLoginRewardStatus();
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder& builderForValue);
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder&& builderForValue);
  Builder& MergeDailyLoginRewardStatus(const CCDailyLoginRewardStatus& value);
  // Exposes the list itself, and the const getter on the built message returns a const vector
  // instead. Code templated over both has to take this difference in constness into account.
  std::vector<CCIncentiveRewardItem>& IncentiveRewardStatusList();
  int IncentiveRewardStatusCount() const;
  const CCIncentiveRewardItem& GetIncentiveRewardStatus(int index) const;
  // Updates one entry by position. As the elements carry a Type() and no fixed index, look up the
  // position first and use it before anything is inserted or removed.
  Builder& SetIncentiveRewardStatus(int index, CCIncentiveRewardItem value);
  Builder& AddIncentiveRewardStatus(CCIncentiveRewardItem value);
  Builder& AddRangeIncentiveRewardStatus(std::span<const CCIncentiveRewardItem> values);
  Builder& AddRangeIncentiveRewardStatus(std::initializer_list<CCIncentiveRewardItem> values);
  Builder& ClearIncentiveRewardStatus();
  Builder& SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder& builderForValue);
  Builder& SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder&& builderForValue);
  Builder& AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder& builderForValue);
  Builder& AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder&& builderForValue);
  std::vector<CCRewardItem>& RitemsList();
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  Builder& SetRitems(int index, CCRewardItem value);
  Builder& AddRitems(CCRewardItem value);
  Builder& AddRangeRitems(std::span<const CCRewardItem> values);
  Builder& AddRangeRitems(std::initializer_list<CCRewardItem> values);
  Builder& ClearRitems();
  Builder& SetRitems(int index, CCRewardItem::Builder& builderForValue);
  Builder& SetRitems(int index, CCRewardItem::Builder&& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder&& builderForValue);
  bool HasVideoCode() const;
  const std::string& VideoCode() const;
  Builder& SetVideoCode(std::string value);
  Builder& ClearVideoCode();
  Builder& SetVideoCode(std::nullptr_t) = delete;  // a text is never null
};

// Here SetId takes an int32, while the builders of the requests take text under the same name. So
// SetId(0) is valid on this class and rejected by their deleted nullptr overload.
class CCAchState::Builder final
    : public MessageBuilder<CCAchState::Builder, CCAchState, CCAchStateFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasProgress() const;
  std::int64_t Progress() const;
  // Accepts the full 64-bit range, so no narrowing happens for int64 sources, in contrast to
  // SetProgress on the CCAccWinStatus builder.
  Builder& SetProgress(std::int64_t value);
  Builder& ClearProgress();
  bool HasCompleted() const;
  bool Completed() const;
  // Sets just this one flag. Rewarded and State keep what they had, so a caller that changes the
  // stage of an entry has to update each related field itself.
  Builder& SetCompleted(bool value);
  Builder& ClearCompleted();
  bool HasRewarded() const;
  bool Rewarded() const;
  Builder& SetRewarded(bool value);
  Builder& ClearRewarded();
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
};

class CCGetAchStatusRequest::Builder final
    : public MessageBuilder<CCGetAchStatusRequest::Builder, CCGetAchStatusRequest, CCGetAchStatusRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Both ids have to be set separately; the text one is SetId and the numeric one SetAchId. Leaving
// one out is not an error at compile time and shows only in HasId() or HasAchId().
class CCGetAchRewardRequest::Builder final
    : public MessageBuilder<CCGetAchRewardRequest::Builder, CCGetAchRewardRequest, CCGetAchRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasAchId() const;
  std::int32_t AchId() const;
  Builder& SetAchId(std::int32_t value);
  Builder& ClearAchId();
};

class CCGetAchStatusResponse::Builder final
    : public MessageBuilder<CCGetAchStatusResponse::Builder, CCGetAchStatusResponse, CCGetAchStatusResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  // Growing this vector directly has the same effect on references as adding through the builder:
  // pointers to CCAchState elements taken earlier may dangle afterwards.
  std::vector<CCAchState>& AchStatesList();
  int AchStatesCount() const;
  const CCAchState& GetAchStates(int index) const;
  Builder& SetAchStates(int index, CCAchState value);
  // Appends without looking at CCAchState::Id(). Adding a newer state for an id that is already
  // listed leaves two entries; replacing the old one needs its index and SetAchStates.
  Builder& AddAchStates(CCAchState value);
  Builder& AddRangeAchStates(std::span<const CCAchState> values);
  Builder& AddRangeAchStates(std::initializer_list<CCAchState> values);
  Builder& ClearAchStates();
  Builder& SetAchStates(int index, CCAchState::Builder& builderForValue);
  Builder& SetAchStates(int index, CCAchState::Builder&& builderForValue);
  Builder& AddAchStates(CCAchState::Builder& builderForValue);
  Builder& AddAchStates(CCAchState::Builder&& builderForValue);
  bool HasServerPush() const;
  bool ServerPush() const;
  // Setting false still marks the field present. Call ClearServerPush() when the receiver should
  // see no flag at all.
  Builder& SetServerPush(bool value);
  Builder& ClearServerPush();
};

// Offers the list calls twice, for states and for items, around the nested user data. The groups
// follow the field numbers 2, 3 and 4, not the sorted order of the name array.
class CCGetAchRewardResponse::Builder final
    : public MessageBuilder<CCGetAchRewardResponse::Builder, CCGetAchRewardResponse, CCGetAchRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  std::vector<CCAchState>& AchStatesList();
  int AchStatesCount() const;
  const CCAchState& GetAchStates(int index) const;
  Builder& SetAchStates(int index, CCAchState value);
  Builder& AddAchStates(CCAchState value);
  Builder& AddRangeAchStates(std::span<const CCAchState> values);
  // With braces the element type is fixed by the parameter, so each entry has to be a CCAchState
  // or convert to one; a CCAchState::Builder in the list is not covered by the builder overloads,
  // which take one element at a time.
  Builder& AddRangeAchStates(std::initializer_list<CCAchState> values);
  Builder& ClearAchStates();
  Builder& SetAchStates(int index, CCAchState::Builder& builderForValue);
  Builder& SetAchStates(int index, CCAchState::Builder&& builderForValue);
  Builder& AddAchStates(CCAchState::Builder& builderForValue);
  Builder& AddAchStates(CCAchState::Builder&& builderForValue);
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  Builder& MergeUserData(const CCUserData& value);
  std::vector<CCRewardItem>& RitemsList();
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  Builder& SetRitems(int index, CCRewardItem value);
  Builder& AddRitems(CCRewardItem value);
  Builder& AddRangeRitems(std::span<const CCRewardItem> values);
  Builder& AddRangeRitems(std::initializer_list<CCRewardItem> values);
  Builder& ClearRitems();
  Builder& SetRitems(int index, CCRewardItem::Builder& builderForValue);
  Builder& SetRitems(int index, CCRewardItem::Builder&& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder& builderForValue);
  Builder& AddRitems(CCRewardItem::Builder&& builderForValue);
};

// Made in rewards.wire.cpp, the only place that sees the fields.
extern template class Message<CCAccWinStatus, CCAccWinStatusFields>;
// Extern template keeps including files from instantiating the non-inline members, which they
// couldn't do while the Fields struct is incomplete. Each message needs this pair, one line for
// Message and one for MessageBuilder, with arguments identical to those in its base class list.
extern template class MessageBuilder<CCAccWinStatus::Builder, CCAccWinStatus, CCAccWinStatusFields>;
// A declaration here is a promise that one translation unit holds the matching explicit
// instantiation. If a message is added to this list but not there, every file still compiles and
// the link fails with undefined symbols.
extern template class Message<CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields>;
extern template class MessageBuilder<CCGetAccWinRewardStatusRequest::Builder, CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields>;
extern template class Message<CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields>;
extern template class MessageBuilder<CCGetAccWinRewardRequest::Builder, CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields>;
extern template class Message<CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields>;
extern template class MessageBuilder<CCGetAccWinRewardStatusResponse::Builder, CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields>;
extern template class Message<CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields>;
extern template class MessageBuilder<CCGetAccWinRewardResponse::Builder, CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields>;
extern template class Message<CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields>;
extern template class MessageBuilder<CCCycleTimeRewardStatus::Builder, CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields>;
extern template class Message<CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields>;
extern template class MessageBuilder<CCGetCycleTimeRewardStatusRequest::Builder, CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields>;
extern template class Message<CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields>;
extern template class MessageBuilder<CCGetCycleTimeRewardRequest::Builder, CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields>;
extern template class Message<CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields>;
extern template class MessageBuilder<CCGetCycleTimeRewardStatusResponse::Builder, CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields>;
extern template class Message<CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields>;
extern template class MessageBuilder<CCGetCycleTimeRewardResponse::Builder, CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields>;
extern template class Message<CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields>;
// The builder's instantiation is named through CCDailyLoginRewardStatus::Builder, a nested type,
// so these lines have to come after the message classes above and can't be moved up among the
// forward declarations.
extern template class MessageBuilder<CCDailyLoginRewardStatus::Builder, CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields>;
extern template class Message<CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields>;
extern template class MessageBuilder<CCGetDailyLoginRewardRequest::Builder, CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields>;
extern template class Message<CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields>;
extern template class MessageBuilder<CCGetDailyLoginRewardResponse::Builder, CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields>;
extern template class Message<CCVideoRewardItem, CCVideoRewardItemFields>;
extern template class MessageBuilder<CCVideoRewardItem::Builder, CCVideoRewardItem, CCVideoRewardItemFields>;
extern template class Message<CCVideoRewardStatus, CCVideoRewardStatusFields>;
extern template class MessageBuilder<CCVideoRewardStatus::Builder, CCVideoRewardStatus, CCVideoRewardStatusFields>;
extern template class Message<CCGetVideoRewardRequest, CCGetVideoRewardRequestFields>;
extern template class MessageBuilder<CCGetVideoRewardRequest::Builder, CCGetVideoRewardRequest, CCGetVideoRewardRequestFields>;
extern template class Message<CCGetVideoRewardResponse, CCGetVideoRewardResponseFields>;
extern template class MessageBuilder<CCGetVideoRewardResponse::Builder, CCGetVideoRewardResponse, CCGetVideoRewardResponseFields>;
extern template class Message<CCIncentiveRewardItem, CCIncentiveRewardItemFields>;
extern template class MessageBuilder<CCIncentiveRewardItem::Builder, CCIncentiveRewardItem, CCIncentiveRewardItemFields>;
extern template class Message<CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields>;
extern template class MessageBuilder<CCGetVideoIncentiveRewardRequest::Builder, CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields>;
extern template class Message<CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields>;
extern template class MessageBuilder<CCGetVideoIncentiveRewardResponse::Builder, CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields>;
extern template class Message<CCAchState, CCAchStateFields>;
extern template class MessageBuilder<CCAchState::Builder, CCAchState, CCAchStateFields>;
extern template class Message<CCGetAchStatusRequest, CCGetAchStatusRequestFields>;
extern template class MessageBuilder<CCGetAchStatusRequest::Builder, CCGetAchStatusRequest, CCGetAchStatusRequestFields>;
extern template class Message<CCGetAchRewardRequest, CCGetAchRewardRequestFields>;
extern template class MessageBuilder<CCGetAchRewardRequest::Builder, CCGetAchRewardRequest, CCGetAchRewardRequestFields>;
extern template class Message<CCGetAchStatusResponse, CCGetAchStatusResponseFields>;
extern template class MessageBuilder<CCGetAchStatusResponse::Builder, CCGetAchStatusResponse, CCGetAchStatusResponseFields>;
extern template class Message<CCGetAchRewardResponse, CCGetAchRewardResponseFields>;
// The template arguments must stay in the order builder, message, fields. A different order names
// another specialization, which leaves the one that is really used without its extern declaration.
extern template class MessageBuilder<CCGetAchRewardResponse::Builder, CCGetAchRewardResponse, CCGetAchRewardResponseFields>;

}  // namespace brisvane::wire
