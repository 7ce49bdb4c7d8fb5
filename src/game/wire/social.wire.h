// Made from game/wire/social.proto by protoc-gen-wire. The records and builders of its messages.
#pragma once

#include "game/wire/record.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::wire {

// Both the messages and their fields structs are declared ahead because accessors refer to classes
// defined further down: CCGetUserInfoResponse returns CCSimpleUserData and CCContestStatisStatus
// by reference before either is defined, and CCContestStatisStatus does the same with
// CCCWStatStatus. The fields structs stay incomplete through the whole header. They serve just as
// template arguments, so code that includes this header cannot reach a field except through the
// accessors.
class CCMailItem;
struct CCMailItemFields;
class CCExMailItem;
struct CCExMailItemFields;
class CCGetMailsRequest;
struct CCGetMailsRequestFields;
class CCGetMailsResponse;
struct CCGetMailsResponseFields;
class CCHandleMailsRequest;
struct CCHandleMailsRequestFields;
class CCHandleMailsResponse;
struct CCHandleMailsResponseFields;
class CCWorldLeaderboardItem;
struct CCWorldLeaderboardItemFields;
class CCWorldLeaderboardState;
struct CCWorldLeaderboardStateFields;
class CCLeaderboardBestState;
struct CCLeaderboardBestStateFields;
class CCLeaderboardStatus;
struct CCLeaderboardStatusFields;
class CCGetLeaderboardRequest;
struct CCGetLeaderboardRequestFields;
class CCGetWorldLeaderboardRewardRequest;
struct CCGetWorldLeaderboardRewardRequestFields;
class CCShowWorldLeaderboardResultRequest;
struct CCShowWorldLeaderboardResultRequestFields;
class CCGetLeaderboardResponse;
struct CCGetLeaderboardResponseFields;
class CCGetWorldLeaderboardRewardResponse;
struct CCGetWorldLeaderboardRewardResponseFields;
class CCGetUserInfoRequest;
struct CCGetUserInfoRequestFields;
class CCGetUserInfoResponse;
struct CCGetUserInfoResponseFields;
class CCSimpleUserData;
struct CCSimpleUserDataFields;
class CCMulMatchInfoRequest;
struct CCMulMatchInfoRequestFields;
class CCMulMatchInfoResponse;
struct CCMulMatchInfoResponseFields;
class CCGetRandomSocialIdsRequest;
struct CCGetRandomSocialIdsRequestFields;
class CCGetRandomSocialIdsResponse;
struct CCGetRandomSocialIdsResponseFields;
class CCContestStatisStatus;
struct CCContestStatisStatusFields;
class CCCWStatStatus;
struct CCCWStatStatusFields;
class CCStatStatus;
struct CCStatStatusFields;

// The reading side of a mail record. Its accessors are const and it has no setters, so a changed
// mail has to be made with the nested Builder. The base class gets the message type and its fields
// struct as template arguments, which lets shared code return and compare the exact type without
// virtual calls at this level.
class CCMailItem final : public Message<CCMailItem, CCMailItemFields> {
 public:
  // Declared here but defined after the last message class. The builders name other messages'
  // nested Builder types, and a nested type can be named only once its enclosing class is
  // complete, so moving a builder body up into its message would break those that refer to later
  // messages.
  class Builder;
  // The message's name in the schema, package included. The package differs from the C++
  // namespace, so this text cannot be derived from the C++ type name and must follow the .proto
  // file.
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMailItem";
  // Field numbers identify fields in the encoded bytes, where names do not appear. Changing a
  // number makes existing data decode into the wrong field or none, while reordering these lines
  // changes nothing. A number and its entry in the tag table below must change together.
  static constexpr int TypeFieldNumber = 1;
  static constexpr int MailIdFieldNumber = 2;
  static constexpr int SubjectFieldNumber = 3;
  static constexpr int ContentFieldNumber = 4;
  static constexpr int AttachmentFieldNumber = 5;
  static constexpr int SenderIdFieldNumber = 6;
  static constexpr int SenderNameFieldNumber = 7;
  static constexpr int ValidEtFieldNumber = 8;
  static constexpr int DeleteTypeFieldNumber = 9;
  static constexpr int StateFieldNumber = 10;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 10> _cCMailItemFieldNames = {"attachment", "content", "delete_type", "mail_id", "sender_id", "sender_name", "state", "subject", "type", "valid_et"};
  // A tag is the field number times 8 plus the wire type: 0 for a varint, 2 for length-prefixed
  // data. So attachment, number 5 and a nested message, gives 5 * 8 + 2 = 42, while mail_id,
  // number 2 and an integer, gives 2 * 8 + 0 = 16. The order follows the sorted names, not the
  // numbers, so a new field has to be inserted at the same index in both arrays.
  static constexpr std::array<std::uint32_t, 10> _cCMailItemFieldTags = {42, 34, 72, 16, 50, 58, 80, 26, 8, 64};

  // Public, unlike the constructor that takes a record, so a mail can be created empty as a local
  // or a member and assigned later. No fields record is handed to the base on this path.
  CCMailItem() = default;
  // Presence is asked separately because the int32 result of Type() has no spare value to mean
  // "not set". Where a mail with type 0 and a mail without a type must be told apart, call
  // HasType() first. The same pairing holds for the other single-valued fields.
  bool HasType() const;
  std::int32_t Type() const;
  bool HasMailId() const;
  std::int64_t MailId() const;
  bool HasSubject() const;
  // Returns a reference, not a copy. Code that needs the text after this message is gone or
  // reassigned should copy it into its own std::string.
  const std::string& Subject() const;
  bool HasContent() const;
  const std::string& Content() const;
  // A repeated field has no Has method: an empty list is how "no attachments" looks, and the
  // encoded form cannot distinguish an empty list from an absent one. The vector is const here, so
  // entries can be changed only by way of the Builder.
  const std::vector<CCItem>& AttachmentList() const;
  int AttachmentCount() const;
  // Indexes follow the vector, from 0 up to AttachmentCount() - 1. With three attachments the
  // valid indexes are 0, 1 and 2, and with none there is no valid index, so check the count before
  // asking for the first one.
  const CCItem& GetAttachment(int index) const;
  bool HasSenderId() const;
  const std::string& SenderId() const;
  bool HasSenderName() const;
  const std::string& SenderName() const;
  bool HasValidEt() const;
  std::int64_t ValidEt() const;
  // Carried as a plain int32, as are Type and State. The compiler therefore accepts any number
  // here, and a reader that switches on the value needs a branch for codes it does not know.
  bool HasDeleteType() const;
  std::int32_t DeleteType() const;
  bool HasState() const;
  std::int32_t State() const;

 private:
  // The one outside class allowed to use the private constructor below. The friendship names this
  // exact specialization, so another message's builder cannot create a CCMailItem, and if the
  // template arguments stop matching the Builder's base class, building no longer compiles.
  friend class MessageBuilder<Builder, CCMailItem, CCMailItemFields>;
  // The pointer is typed as const void because CCMailItemFields is incomplete here. A shared_ptr
  // remembers how to destroy the object it was created with, so the record is still freed
  // correctly. The price is that the compiler cannot check what is behind the pointer: the caller
  // must pass a CCMailItemFields, or the accessors would read the wrong type.
  explicit CCMailItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Wraps a CCMailItem together with a CCBaseData about its sender. The mail's own fields are not
// repeated at this level, so a reader goes through Item() to get at the subject or the
// attachments. Both parts have their own presence, so either can be there without the other.
class CCExMailItem final : public Message<CCExMailItem, CCExMailItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCExMailItem";
  static constexpr int ItemFieldNumber = 1;
  static constexpr int SenderBaseDataFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCExMailItemFieldNames = {"item", "sender_base_data"};
  // Both fields are nested messages, so both tags end in wire type 2: 1 * 8 + 2 = 10 and 2 * 8 + 2
  // = 18. On the wire each tag is followed by a byte length and then the nested message's own
  // encoding.
  static constexpr std::array<std::uint32_t, 2> _cCExMailItemFieldTags = {10, 18};

  CCExMailItem() = default;
  bool HasItem() const;
  // The nested mail has presence of its own, apart from the presence of its fields. HasItem()
  // answers whether a mail is there at all, while Item().HasSubject() answers whether that mail
  // has a subject.
  const CCMailItem& Item() const;
  bool HasSenderBaseData() const;
  const CCBaseData& SenderBaseData() const;

 private:
  friend class MessageBuilder<Builder, CCExMailItem, CCExMailItemFields>;
  explicit CCExMailItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds a single id. Several other requests in this header have the same one-field layout, so
// their encoded bytes can be identical. Which request was meant must come from outside the
// payload, for example from the message name carried beside it.
class CCGetMailsRequest final : public Message<CCGetMailsRequest, CCGetMailsRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetMailsRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetMailsRequestFieldNames = {"id"};
  // The id is text, so its wire type is 2 and its tag is 1 * 8 + 2 = 10. An id of "ab" is encoded
  // as the bytes 10, 2, 97, 98: tag, length, then the two characters.
  static constexpr std::array<std::uint32_t, 1> _cCGetMailsRequestFieldTags = {10};

  CCGetMailsRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetMailsRequest, CCGetMailsRequestFields>;
  explicit CCGetMailsRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries a result code, a list of CCExMailItem and a server_push flag. The three are independent
// fields: nothing in the type ties a result value to a filled or an empty list, so readers should
// look at the code and the count separately.
class CCGetMailsResponse final : public Message<CCGetMailsResponse, CCGetMailsResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetMailsResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ExitemsFieldNumber = 2;
  static constexpr int ServerPushFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCGetMailsResponseFieldNames = {"exitems", "result", "server_push"};
  // The sorted order puts exitems, field 2, ahead of result, field 1, so the first tag is 2 * 8 +
  // 2 = 18 and the second is 1 * 8 = 8. The bool server_push travels as a varint, which gives 3 *
  // 8 = 24.
  static constexpr std::array<std::uint32_t, 3> _cCGetMailsResponseFieldTags = {18, 8, 24};

  CCGetMailsResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // The elements are the wrapping CCExMailItem, not CCMailItem. A loop over the mails needs one
  // more step per entry, Item(), and that part can be absent in an entry.
  const std::vector<CCExMailItem>& ExitemsList() const;
  int ExitemsCount() const;
  const CCExMailItem& GetExitems(int index) const;
  // Together with ServerPush() this gives three states: absent, false and true. Test this one
  // first if a response that leaves the flag out must be treated differently from one that sends
  // false.
  bool HasServerPush() const;
  bool ServerPush() const;

 private:
  friend class MessageBuilder<Builder, CCGetMailsResponse, CCGetMailsResponseFields>;
  explicit CCGetMailsResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Names the mails to work on by their numbers and says what to do with two integer codes,
// handle_type and mail_type. The ids are a list, so one request can cover several mails.
class CCHandleMailsRequest final : public Message<CCHandleMailsRequest, CCHandleMailsRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCHandleMailsRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int HandleTypeFieldNumber = 2;
  static constexpr int MailTypeFieldNumber = 3;
  static constexpr int MailIdsFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCHandleMailsRequestFieldNames = {"handle_type", "id", "mail_ids", "mail_type"};
  // The tag of mail_ids is 4 * 8 + 0 = 32, the varint type, which is the unpacked form of a
  // repeated integer: the tag is written before each element. The ids 5 and 9 thus become the
  // bytes 32, 5, 32, 9. A packed list would have tag 34 and one shared length, so switching the
  // schema to packed changes this entry.
  static constexpr std::array<std::uint32_t, 4> _cCHandleMailsRequestFieldTags = {16, 10, 32, 24};

  CCHandleMailsRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasHandleType() const;
  std::int32_t HandleType() const;
  bool HasMailType() const;
  std::int32_t MailType() const;
  // The ids are 64 bits wide, the same type as CCMailItem's MailId(), so an id read from a mail
  // can go into this list without narrowing. Being a vector, the list can hold the same id twice
  // and it keeps order.
  const std::vector<std::int64_t>& MailIdsList() const;
  int MailIdsCount() const;
  // Returns a reference even though the element is a number, the same shape as the accessors of
  // lists with larger elements. Storing the result in a plain std::int64_t copies it and removes
  // the dependence on the message's lifetime.
  const std::int64_t& GetMailIds(int index) const;

 private:
  friend class MessageBuilder<Builder, CCHandleMailsRequest, CCHandleMailsRequestFields>;
  explicit CCHandleMailsRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Fields 2, 3 and 4 have the same names, types and numbers as in CCHandleMailsRequest, so a reader
// can match an answer with what was asked. Field 1 differs: it is the text id in the request and
// the integer result here. On top of that come the user data and a list of reward items.
class CCHandleMailsResponse final : public Message<CCHandleMailsResponse, CCHandleMailsResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCHandleMailsResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int HandleTypeFieldNumber = 2;
  static constexpr int MailTypeFieldNumber = 3;
  static constexpr int MailIdsFieldNumber = 4;
  static constexpr int UserDataFieldNumber = 5;
  static constexpr int RitemsFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCHandleMailsResponseFieldNames = {"handle_type", "mail_ids", "mail_type", "result", "ritems", "user_data"};
  // Two tags show the difference between the lists. mail_ids holds integers and gets 4 * 8 + 0 =
  // 32, while ritems holds nested messages and gets 6 * 8 + 2 = 50. The entries run 16, 32, 24, 8,
  // 50, 42 because the names are sorted, so do not reorder them by value.
  static constexpr std::array<std::uint32_t, 6> _cCHandleMailsResponseFieldTags = {16, 32, 24, 8, 50, 42};

  CCHandleMailsResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasHandleType() const;
  std::int32_t HandleType() const;
  bool HasMailType() const;
  std::int32_t MailType() const;
  const std::vector<std::int64_t>& MailIdsList() const;
  int MailIdsCount() const;
  const std::int64_t& GetMailIds(int index) const;
  // CCUserData comes from player_data.wire.h, as does CCRewardItem, so a change to either of them
  // there alters what this response carries. Check presence before treating the user data as an
  // update, because an answer can leave it out.
  bool HasUserData() const;
  const CCUserData& UserData() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;

 private:
  friend class MessageBuilder<Builder, CCHandleMailsResponse, CCHandleMailsResponseFields>;
  explicit CCHandleMailsResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One entry of a leaderboard list. It has a score but no rank field, so its place is not part of
// the record: code that copies an entry out of a list and still needs the place must keep that
// itself.
class CCWorldLeaderboardItem final : public Message<CCWorldLeaderboardItem, CCWorldLeaderboardItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCWorldLeaderboardItem";
  static constexpr int IdFieldNumber = 1;
  static constexpr int NameFieldNumber = 2;
  static constexpr int LvFieldNumber = 3;
  static constexpr int AvatarIdFieldNumber = 4;
  static constexpr int ScoreFieldNumber = 5;
  static constexpr int RegionIdFieldNumber = 6;
  static constexpr int SocialIdFieldNumber = 7;
  static constexpr int BillTimeFieldNumber = 8;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 8> _cCWorldLeaderboardItemFieldNames = {"avatar_id", "bill_time", "id", "lv", "name", "region_id", "score", "social_id"};
  // The text fields id, name and social_id have wire type 2 and the tags 10, 18 and 58. The
  // integers have type 0, so lv is 3 * 8 = 24 and bill_time is 8 * 8 = 64.
  static constexpr std::array<std::uint32_t, 8> _cCWorldLeaderboardItemFieldTags = {32, 64, 10, 24, 18, 48, 40, 58};

  CCWorldLeaderboardItem() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasName() const;
  const std::string& Name() const;
  bool HasLv() const;
  std::int32_t Lv() const;
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  bool HasScore() const;
  // 64 bits wide, the same as Score() in CCWorldLeaderboardState, so the two can be compared or
  // copied directly. Storing it in an int could cut off large scores.
  std::int64_t Score() const;
  bool HasRegionId() const;
  std::int32_t RegionId() const;
  bool HasSocialId() const;
  const std::string& SocialId() const;
  bool HasBillTime() const;
  std::int64_t BillTime() const;

 private:
  friend class MessageBuilder<Builder, CCWorldLeaderboardItem, CCWorldLeaderboardItemFields>;
  explicit CCWorldLeaderboardItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A week's standing: an identifying week number, rank, score, number of users and four flags.
// CCLeaderboardStatus holds two of these side by side, so an instance does not itself say which of
// the two roles it plays.
class CCWorldLeaderboardState final : public Message<CCWorldLeaderboardState, CCWorldLeaderboardStateFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCWorldLeaderboardState";
  static constexpr int WeekIdFieldNumber = 1;
  static constexpr int RankFieldNumber = 2;
  static constexpr int IsValidFieldNumber = 3;
  static constexpr int ScoreFieldNumber = 4;
  static constexpr int UserCntFieldNumber = 5;
  static constexpr int ScoreSavedFieldNumber = 6;
  static constexpr int IsRewardedFieldNumber = 7;
  static constexpr int IsResultShownFieldNumber = 8;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 8> _cCWorldLeaderboardStateFieldNames = {"is_result_shown", "is_rewarded", "is_valid", "rank", "score", "score_saved", "user_cnt", "week_id"};
  // The names sort by bytes, which separates look-alikes late: "is_result_shown" comes before
  // "is_rewarded" because 's' is lower than 'w' at the sixth character. A shorter name comes
  // before a longer one that starts with it, as with "score" and "score_saved". A wrong position
  // would pair a name with another field's tag.
  static constexpr std::array<std::uint32_t, 8> _cCWorldLeaderboardStateFieldTags = {64, 56, 24, 16, 32, 48, 40, 8};

  CCWorldLeaderboardState() = default;
  bool HasWeekId() const;
  std::int32_t WeekId() const;
  bool HasRank() const;
  // This rank is an int32, but SelfWorldRank() in CCGetLeaderboardResponse is an int64. Going from
  // here to there is harmless, while the other direction narrows and needs a range check.
  std::int32_t Rank() const;
  // HasIsValid() asks whether the flag was set, and IsValid() asks what it says. The names are
  // close enough to mix up: with the flag set to false, the first is true and the second is false.
  bool HasIsValid() const;
  bool IsValid() const;
  bool HasScore() const;
  std::int64_t Score() const;
  bool HasUserCnt() const;
  std::int64_t UserCnt() const;
  bool HasScoreSaved() const;
  bool ScoreSaved() const;
  // Kept apart from the result-shown flag below, so the two can differ in either direction.
  // Setting one through the Builder has no declared link to the other, and code that wants both
  // must set both.
  bool HasIsRewarded() const;
  bool IsRewarded() const;
  bool HasIsResultShown() const;
  bool IsResultShown() const;

 private:
  friend class MessageBuilder<Builder, CCWorldLeaderboardState, CCWorldLeaderboardStateFields>;
  explicit CCWorldLeaderboardState(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Just a week number and a rank. Their field numbers and types equal the first two of
// CCWorldLeaderboardState, so the encodings of those two fields match, but the C++ types are
// unrelated and cannot be assigned to each other.
class CCLeaderboardBestState final : public Message<CCLeaderboardBestState, CCLeaderboardBestStateFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLeaderboardBestState";
  static constexpr int WeekIdFieldNumber = 1;
  static constexpr int RankFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCLeaderboardBestStateFieldNames = {"rank", "week_id"};
  // "rank" sorts before "week_id" although its number is higher, so the tags read 2 * 8 = 16 and
  // then 1 * 8 = 8.
  static constexpr std::array<std::uint32_t, 2> _cCLeaderboardBestStateFieldTags = {16, 8};

  CCLeaderboardBestState() = default;
  bool HasWeekId() const;
  std::int32_t WeekId() const;
  bool HasRank() const;
  std::int32_t Rank() const;

 private:
  friend class MessageBuilder<Builder, CCLeaderboardBestState, CCLeaderboardBestStateFields>;
  explicit CCLeaderboardBestState(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Groups two CCWorldLeaderboardState values and one CCLeaderboardBestState. The first two share a
// type, so the compiler will not notice if they are swapped: only the accessor name, and on the
// wire the field number 1 or 2, tells them apart.
class CCLeaderboardStatus final : public Message<CCLeaderboardStatus, CCLeaderboardStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLeaderboardStatus";
  static constexpr int LwWorldStateFieldNumber = 1;
  static constexpr int CwWorldStateFieldNumber = 2;
  static constexpr int BestStateFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCLeaderboardStatusFieldNames = {"best_state", "cw_world_state", "lw_world_state"};
  // The sorted names happen to run opposite to the field numbers, which is why the tags descend: 3
  // * 8 + 2 = 26, 2 * 8 + 2 = 18 and 1 * 8 + 2 = 10. Exchanging the last two would swap the two
  // world states wherever fields are looked up by name.
  static constexpr std::array<std::uint32_t, 3> _cCLeaderboardStatusFieldTags = {26, 18, 10};

  CCLeaderboardStatus() = default;
  // The three parts have separate presence. Test each one before reading its rank or score, since
  // a status can hold one world state and lack the other.
  bool HasLwWorldState() const;
  const CCWorldLeaderboardState& LwWorldState() const;
  bool HasCwWorldState() const;
  const CCWorldLeaderboardState& CwWorldState() const;
  bool HasBestState() const;
  const CCLeaderboardBestState& BestState() const;

 private:
  friend class MessageBuilder<Builder, CCLeaderboardStatus, CCLeaderboardStatusFields>;
  explicit CCLeaderboardStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Asks with an id and nothing else. There is no week, page or count to choose, so the extent of
// the list is not something this request can express.
class CCGetLeaderboardRequest final : public Message<CCGetLeaderboardRequest, CCGetLeaderboardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetLeaderboardRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetLeaderboardRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetLeaderboardRequestFieldTags = {10};

  CCGetLeaderboardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetLeaderboardRequest, CCGetLeaderboardRequestFields>;
  explicit CCGetLeaderboardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Same layout as CCGetLeaderboardRequest but a separate type, so a call that expects one will not
// accept the other. It has no week field, and so a caller cannot name the week it means.
class CCGetWorldLeaderboardRewardRequest final : public Message<CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetWorldLeaderboardRewardRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetWorldLeaderboardRewardRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetWorldLeaderboardRewardRequestFieldTags = {10};

  CCGetWorldLeaderboardRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields>;
  explicit CCGetWorldLeaderboardRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The third leaderboard request with just an id in field 1. Because the bytes cannot tell these
// requests apart, keep the type or kFullName next to an encoded payload when it is stored or
// queued.
class CCShowWorldLeaderboardResultRequest final : public Message<CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCShowWorldLeaderboardResultRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCShowWorldLeaderboardResultRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCShowWorldLeaderboardResultRequestFieldTags = {10};

  CCShowWorldLeaderboardResultRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields>;
  explicit CCShowWorldLeaderboardResultRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Combines the status with three separate lists of the same entry type: world_items,
// self_before_items and self_after_items. Nothing in the type stops an entry from being in more
// than one list, so code that joins them should compare ids if it needs each user once.
class CCGetLeaderboardResponse final : public Message<CCGetLeaderboardResponse, CCGetLeaderboardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetLeaderboardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int StatusFieldNumber = 2;
  static constexpr int WorldItemsFieldNumber = 3;
  static constexpr int EndTimeFieldNumber = 4;
  static constexpr int SelfWorldRankFieldNumber = 5;
  static constexpr int SelfBeforeItemsFieldNumber = 6;
  static constexpr int SelfAfterItemsFieldNumber = 7;
  static constexpr int ReleaseWeekIdFieldNumber = 8;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 8> _cCGetLeaderboardResponseFieldNames = {"end_time", "release_week_id", "result", "self_after_items", "self_before_items", "self_world_rank", "status", "world_items"};
  // The three lists differ on the wire by their tags alone: world_items has 3 * 8 + 2 = 26,
  // self_before_items has 6 * 8 + 2 = 50 and self_after_items has 7 * 8 + 2 = 58. Sorting puts
  // "self_after_items" ahead of "self_before_items", the reverse of their field numbers.
  static constexpr std::array<std::uint32_t, 8> _cCGetLeaderboardResponseFieldTags = {32, 64, 8, 58, 50, 40, 18, 26};

  CCGetLeaderboardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasStatus() const;
  const CCLeaderboardStatus& Status() const;
  const std::vector<CCWorldLeaderboardItem>& WorldItemsList() const;
  int WorldItemsCount() const;
  const CCWorldLeaderboardItem& GetWorldItems(int index) const;
  bool HasEndTime() const;
  std::int64_t EndTime() const;
  // Distinguishes a rank that was not sent from a rank of 0. The value itself is an int64, wider
  // than the int32 ranks in the status, so comparing the two is fine but assigning this one to an
  // int32 narrows it.
  bool HasSelfWorldRank() const;
  std::int64_t SelfWorldRank() const;
  // Like the list after it, this may be empty on its own, so handle the two counts separately and
  // do not take the first or last entry without checking.
  const std::vector<CCWorldLeaderboardItem>& SelfBeforeItemsList() const;
  int SelfBeforeItemsCount() const;
  const CCWorldLeaderboardItem& GetSelfBeforeItems(int index) const;
  const std::vector<CCWorldLeaderboardItem>& SelfAfterItemsList() const;
  int SelfAfterItemsCount() const;
  const CCWorldLeaderboardItem& GetSelfAfterItems(int index) const;
  // A week number of its own at the top of the response, the same int32 type as WeekId() in the
  // nested states. The two can therefore be compared directly, provided both are present.
  bool HasReleaseWeekId() const;
  std::int32_t ReleaseWeekId() const;

 private:
  friend class MessageBuilder<Builder, CCGetLeaderboardResponse, CCGetLeaderboardResponseFields>;
  explicit CCGetLeaderboardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Shares the CCLeaderboardStatus type with CCGetLeaderboardResponse, so code that takes in a
// status can serve both answers. It also brings reward items and user data, the same two types
// that CCHandleMailsResponse uses.
class CCGetWorldLeaderboardRewardResponse final : public Message<CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetWorldLeaderboardRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  // The numbers go from 1 to 3, so number 2 is not a field of this message. Leave the numbers as
  // they are instead of closing the gap: moving status to 2 would change its tag from 26 to 18,
  // and both ends must agree on it.
  static constexpr int StatusFieldNumber = 3;
  static constexpr int RitemsFieldNumber = 4;
  static constexpr int UserDataFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGetWorldLeaderboardRewardResponseFieldNames = {"result", "ritems", "status", "user_data"};
  // status has the tag 3 * 8 + 2 = 26 here, but 18 in CCGetLeaderboardResponse, where its number
  // is 2. A tag has meaning only within its own message, so tables cannot be shared between
  // messages with similar fields.
  static constexpr std::array<std::uint32_t, 4> _cCGetWorldLeaderboardRewardResponseFieldTags = {8, 34, 26, 42};

  CCGetWorldLeaderboardRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasStatus() const;
  const CCLeaderboardStatus& Status() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields>;
  explicit CCGetWorldLeaderboardRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds two text ids, so mixing them up compiles without complaint. Field 1 is id, as in the other
// requests here, and field 2 is tgt_id.
class CCGetUserInfoRequest final : public Message<CCGetUserInfoRequest, CCGetUserInfoRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetUserInfoRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int TgtIdFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCGetUserInfoRequestFieldNames = {"id", "tgt_id"};
  // Both are texts, giving 1 * 8 + 2 = 10 and 2 * 8 + 2 = 18. Here the sorted order and the
  // numeric order agree.
  static constexpr std::array<std::uint32_t, 2> _cCGetUserInfoRequestFieldTags = {10, 18};

  CCGetUserInfoRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasTgtId() const;
  const std::string& TgtId() const;

 private:
  friend class MessageBuilder<Builder, CCGetUserInfoRequest, CCGetUserInfoRequestFields>;
  explicit CCGetUserInfoRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Joins a CCSimpleUserData, a CCContestStatisStatus and three ranks under one result code. The two
// nested types are defined further down, which works because the accessors only return references
// to them.
class CCGetUserInfoResponse final : public Message<CCGetUserInfoResponse, CCGetUserInfoResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetUserInfoResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int SUserDataFieldNumber = 2;
  static constexpr int CStatisStatusFieldNumber = 3;
  static constexpr int PreMatchBestRankFieldNumber = 4;
  static constexpr int CurMatchRankFieldNumber = 5;
  static constexpr int LastMatchRankFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCGetUserInfoResponseFieldNames = {"c_statis_status", "cur_match_rank", "last_match_rank", "pre_match_best_rank", "result", "s_user_data"};
  // "c_statis_status" comes first because the underscore has a lower byte value, 95, than the 'u',
  // 117, in "cur_match_rank". An ordering that ignores punctuation would differ and break a sorted
  // lookup.
  static constexpr std::array<std::uint32_t, 6> _cCGetUserInfoResponseFieldTags = {26, 40, 48, 32, 8, 18};

  CCGetUserInfoResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasSUserData() const;
  const CCSimpleUserData& SUserData() const;
  bool HasCStatisStatus() const;
  const CCContestStatisStatus& CStatisStatus() const;
  // The three ranks have their own presence, so one that was left out can be shown differently
  // from a rank of 0. The same three names occur in CCMulMatchInfoResponse, but there they have
  // the numbers 8, 9 and 10 instead of 4, 5 and 6.
  bool HasPreMatchBestRank() const;
  std::int32_t PreMatchBestRank() const;
  bool HasCurMatchRank() const;
  std::int32_t CurMatchRank() const;
  bool HasLastMatchRank() const;
  std::int32_t LastMatchRank() const;

 private:
  friend class MessageBuilder<Builder, CCGetUserInfoResponse, CCGetUserInfoResponseFields>;
  explicit CCGetUserInfoResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Close to CCWorldLeaderboardItem in content, with cup and exp in place of a score, but the
// numbers do not line up: lv is 4 here and 3 there, avatar_id is 6 here and 4 there. Convert
// between the two accessor by accessor, not by decoding one's bytes as the other.
class CCSimpleUserData final : public Message<CCSimpleUserData, CCSimpleUserDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSimpleUserData";
  static constexpr int IdFieldNumber = 1;
  static constexpr int NameFieldNumber = 2;
  static constexpr int CupFieldNumber = 3;
  static constexpr int LvFieldNumber = 4;
  static constexpr int ExpFieldNumber = 5;
  static constexpr int AvatarIdFieldNumber = 6;
  static constexpr int SocialIdFieldNumber = 7;
  static constexpr int RegionIdFieldNumber = 8;
  static constexpr int BillTimeFieldNumber = 9;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 9> _cCSimpleUserDataFieldNames = {"avatar_id", "bill_time", "cup", "exp", "id", "lv", "name", "region_id", "social_id"};
  // Tag 32 shows why the layouts must not be mixed: here it is lv, 4 * 8, while in
  // CCWorldLeaderboardItem it is avatar_id. Both are varints, so a decoder would take the wrong
  // field without an error.
  static constexpr std::array<std::uint32_t, 9> _cCSimpleUserDataFieldTags = {48, 72, 24, 40, 10, 32, 18, 64, 58};

  CCSimpleUserData() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasName() const;
  const std::string& Name() const;
  bool HasCup() const;
  // 64-bit, as is Exp(), whereas Lv() is 32-bit. Keep the wider type when adding these values up.
  std::int64_t Cup() const;
  bool HasLv() const;
  std::int32_t Lv() const;
  bool HasExp() const;
  std::int64_t Exp() const;
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  bool HasSocialId() const;
  const std::string& SocialId() const;
  bool HasRegionId() const;
  std::int32_t RegionId() const;
  bool HasBillTime() const;
  std::int64_t BillTime() const;

 private:
  friend class MessageBuilder<Builder, CCSimpleUserData, CCSimpleUserDataFields>;
  explicit CCSimpleUserData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Another request made of an id alone. Its answer, CCMulMatchInfoResponse, does not repeat that
// id, so the caller has to remember whom it asked about.
class CCMulMatchInfoRequest final : public Message<CCMulMatchInfoRequest, CCMulMatchInfoRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMulMatchInfoRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCMulMatchInfoRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCMulMatchInfoRequestFieldTags = {10};

  CCMulMatchInfoRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCMulMatchInfoRequest, CCMulMatchInfoRequestFields>;
  explicit CCMulMatchInfoRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A flat record of int32 counts and ranks plus two floats. The four cw_ counts sit directly in
// this message as fields 11 to 14, while CCContestStatisStatus keeps counts of the same names in a
// nested CCCWStatStatus.
class CCMulMatchInfoResponse final : public Message<CCMulMatchInfoResponse, CCMulMatchInfoResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCMulMatchInfoResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RoundModeEnterTotalTimesFieldNumber = 2;
  static constexpr int RoundModeWinTotalTimesFieldNumber = 3;
  static constexpr int TimingModeEnterTotalTimesFieldNumber = 4;
  static constexpr int TimingModeWinTotalTimesFieldNumber = 5;
  static constexpr int RoundModeHitCenterRateFieldNumber = 6;
  static constexpr int RoundModeAvgRingNumberFieldNumber = 7;
  static constexpr int PreMatchBestRankFieldNumber = 8;
  static constexpr int CurMatchRankFieldNumber = 9;
  static constexpr int LastMatchRankFieldNumber = 10;
  static constexpr int CwRoundModeEnterTotalTimesFieldNumber = 11;
  static constexpr int CwRoundModeWinTotalTimesFieldNumber = 12;
  static constexpr int CwTimingModeEnterTotalTimesFieldNumber = 13;
  static constexpr int CwTimingModeWinTotalTimesFieldNumber = 14;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 14> _cCMulMatchInfoResponseFieldNames = {"cur_match_rank", "cw_round_mode_enter_total_times", "cw_round_mode_win_total_times", "cw_timing_mode_enter_total_times", "cw_timing_mode_win_total_times", "last_match_rank", "pre_match_best_rank", "result", "round_mode_avg_ring_number", "round_mode_enter_total_times", "round_mode_hit_center_rate", "round_mode_win_total_times", "timing_mode_enter_total_times", "timing_mode_win_total_times"};
  // The two floats use wire type 5, a fixed four bytes: round_mode_hit_center_rate is 6 * 8 + 5 =
  // 53 and round_mode_avg_ring_number is 7 * 8 + 5 = 61. The rest are varints, up to 14 * 8 = 112.
  // These tags are below 128, so each fits in one byte.
  static constexpr std::array<std::uint32_t, 14> _cCMulMatchInfoResponseFieldTags = {72, 88, 96, 104, 112, 80, 64, 8, 61, 16, 53, 24, 32, 40};

  CCMulMatchInfoResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRoundModeEnterTotalTimes() const;
  std::int32_t RoundModeEnterTotalTimes() const;
  bool HasRoundModeWinTotalTimes() const;
  std::int32_t RoundModeWinTotalTimes() const;
  bool HasTimingModeEnterTotalTimes() const;
  std::int32_t TimingModeEnterTotalTimes() const;
  bool HasTimingModeWinTotalTimes() const;
  std::int32_t TimingModeWinTotalTimes() const;
  // Presence is the right test for "no rate given". Comparing the float with 0 would treat a real
  // rate of zero and an absent one alike.
  bool HasRoundModeHitCenterRate() const;
  float RoundModeHitCenterRate() const;
  // A float carries about seven significant decimal digits and should not be compared for exact
  // equality with a value worked out elsewhere. Only this field and the rate above it are floats
  // in this message.
  bool HasRoundModeAvgRingNumber() const;
  float RoundModeAvgRingNumber() const;
  bool HasPreMatchBestRank() const;
  std::int32_t PreMatchBestRank() const;
  bool HasCurMatchRank() const;
  std::int32_t CurMatchRank() const;
  bool HasLastMatchRank() const;
  std::int32_t LastMatchRank() const;
  bool HasCwRoundModeEnterTotalTimes() const;
  std::int32_t CwRoundModeEnterTotalTimes() const;
  bool HasCwRoundModeWinTotalTimes() const;
  std::int32_t CwRoundModeWinTotalTimes() const;
  bool HasCwTimingModeEnterTotalTimes() const;
  std::int32_t CwTimingModeEnterTotalTimes() const;
  bool HasCwTimingModeWinTotalTimes() const;
  std::int32_t CwTimingModeWinTotalTimes() const;

 private:
  friend class MessageBuilder<Builder, CCMulMatchInfoResponse, CCMulMatchInfoResponseFields>;
  explicit CCMulMatchInfoResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries just an id. It has no field for how many social ids are wanted, so a caller should be
// ready for whatever length the response list has, including zero.
class CCGetRandomSocialIdsRequest final : public Message<CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetRandomSocialIdsRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetRandomSocialIdsRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetRandomSocialIdsRequestFieldTags = {10};

  CCGetRandomSocialIdsRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields>;
  explicit CCGetRandomSocialIdsRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A result code and a list of texts. The list holds bare social ids without names or levels, so
// showing more about a user takes another source.
class CCGetRandomSocialIdsResponse final : public Message<CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetRandomSocialIdsResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int SocialIdsFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCGetRandomSocialIdsResponseFieldNames = {"result", "social_ids"};
  // Repeated texts are length-prefixed, so social_ids is 2 * 8 + 2 = 18 and that tag is written
  // once per element. The list "a", "b" becomes 18, 1, 97, 18, 1, 98.
  static constexpr std::array<std::uint32_t, 2> _cCGetRandomSocialIdsResponseFieldTags = {8, 18};

  CCGetRandomSocialIdsResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // The elements are std::string objects held by the list, and their order is the list's order.
  // Take copies of the ones to keep, since the reference does not extend the life of what it
  // refers to.
  const std::vector<std::string>& SocialIdsList() const;
  int SocialIdsCount() const;
  const std::string& GetSocialIds(int index) const;

 private:
  friend class MessageBuilder<Builder, CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields>;
  explicit CCGetRandomSocialIdsResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Contest totals held as int32 counts, with the cw_ counts grouped in a nested message. It holds
// raw numbers, not rates. Whoever works out a rate from them must convert first, because 3 / 4 is
// 0 in integer arithmetic, and must rule out a zero divisor.
class CCContestStatisStatus final : public Message<CCContestStatisStatus, CCContestStatisStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCContestStatisStatus";
  static constexpr int AllCntFieldNumber = 1;
  static constexpr int WinCntFieldNumber = 2;
  static constexpr int WinStreakFieldNumber = 3;
  static constexpr int MaxWinStreakFieldNumber = 4;
  static constexpr int RoundModeEnterTotalTimesFieldNumber = 5;
  static constexpr int RoundModeWinTotalTimesFieldNumber = 6;
  static constexpr int TimingModeEnterTotalTimesFieldNumber = 7;
  static constexpr int TimingModeWinTotalTimesFieldNumber = 8;
  static constexpr int RoundModeHitCenterTimesFieldNumber = 9;
  static constexpr int RoundModeTotalRingNumberFieldNumber = 10;
  static constexpr int RoundModeTotalShootTimesFieldNumber = 11;
  // The nested message has the number 12, after the eleven integer fields. Adding another counter
  // means taking a fresh number, here and in the .proto file, not shifting this one.
  static constexpr int CwStatStatusFieldNumber = 12;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 12> _cCContestStatisStatusFieldNames = {"all_cnt", "cw_stat_status", "max_win_streak", "round_mode_enter_total_times", "round_mode_hit_center_times", "round_mode_total_ring_number", "round_mode_total_shoot_times", "round_mode_win_total_times", "timing_mode_enter_total_times", "timing_mode_win_total_times", "win_cnt", "win_streak"};
  // cw_stat_status is the one nested message, hence 12 * 8 + 2 = 98, while the counts are varints
  // such as all_cnt with 1 * 8 = 8. It stands second because the table goes by name, so the odd
  // tag out is not at the end.
  static constexpr std::array<std::uint32_t, 12> _cCContestStatisStatusFieldTags = {8, 98, 32, 40, 72, 80, 88, 48, 56, 64, 16, 24};

  CCContestStatisStatus() = default;
  bool HasAllCnt() const;
  std::int32_t AllCnt() const;
  bool HasWinCnt() const;
  std::int32_t WinCnt() const;
  bool HasWinStreak() const;
  std::int32_t WinStreak() const;
  bool HasMaxWinStreak() const;
  std::int32_t MaxWinStreak() const;
  bool HasRoundModeEnterTotalTimes() const;
  std::int32_t RoundModeEnterTotalTimes() const;
  bool HasRoundModeWinTotalTimes() const;
  std::int32_t RoundModeWinTotalTimes() const;
  bool HasTimingModeEnterTotalTimes() const;
  std::int32_t TimingModeEnterTotalTimes() const;
  bool HasTimingModeWinTotalTimes() const;
  std::int32_t TimingModeWinTotalTimes() const;
  bool HasRoundModeHitCenterTimes() const;
  std::int32_t RoundModeHitCenterTimes() const;
  bool HasRoundModeTotalRingNumber() const;
  std::int32_t RoundModeTotalRingNumber() const;
  bool HasRoundModeTotalShootTimes() const;
  std::int32_t RoundModeTotalShootTimes() const;
  // The cw_ counts can be missing as a group. Within a group that is present, the single counts
  // still have presence of their own, so there are two levels to test.
  bool HasCwStatStatus() const;
  const CCCWStatStatus& CwStatStatus() const;

 private:
  friend class MessageBuilder<Builder, CCContestStatisStatus, CCContestStatisStatusFields>;
  explicit CCContestStatisStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Four counts that other messages embed as one field. Its accessor names equal those of fields 11
// to 14 in CCMulMatchInfoResponse, but the numbers here start at 1, so the encoded bytes are not
// interchangeable.
class CCCWStatStatus final : public Message<CCCWStatStatus, CCCWStatStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCWStatStatus";
  static constexpr int CwRoundModeEnterTotalTimesFieldNumber = 1;
  static constexpr int CwRoundModeWinTotalTimesFieldNumber = 2;
  static constexpr int CwTimingModeEnterTotalTimesFieldNumber = 3;
  static constexpr int CwTimingModeWinTotalTimesFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCCWStatStatusFieldNames = {"cw_round_mode_enter_total_times", "cw_round_mode_win_total_times", "cw_timing_mode_enter_total_times", "cw_timing_mode_win_total_times"};
  // Here cw_round_mode_enter_total_times has the tag 1 * 8 = 8, whereas in CCMulMatchInfoResponse
  // it is 11 * 8 = 88 and tag 8 is the result code. Names and numbers run in the same order, so
  // the tags rise evenly by 8.
  static constexpr std::array<std::uint32_t, 4> _cCCWStatStatusFieldTags = {8, 16, 24, 32};

  CCCWStatStatus() = default;
  bool HasCwRoundModeEnterTotalTimes() const;
  std::int32_t CwRoundModeEnterTotalTimes() const;
  bool HasCwRoundModeWinTotalTimes() const;
  std::int32_t CwRoundModeWinTotalTimes() const;
  bool HasCwTimingModeEnterTotalTimes() const;
  std::int32_t CwTimingModeEnterTotalTimes() const;
  bool HasCwTimingModeWinTotalTimes() const;
  std::int32_t CwTimingModeWinTotalTimes() const;

 private:
  friend class MessageBuilder<Builder, CCCWStatStatus, CCCWStatStatusFields>;
  explicit CCCWStatStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has the same field names, numbers and types as CCContestStatisStatus, so an encoding of one has
// the layout of the other. In C++ they are still unrelated types with separate builders, and
// copying between them goes field by field. A field added to one is not added to the other by
// itself.
class CCStatStatus final : public Message<CCStatStatus, CCStatStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCStatStatus";
  static constexpr int AllCntFieldNumber = 1;
  static constexpr int WinCntFieldNumber = 2;
  static constexpr int WinStreakFieldNumber = 3;
  static constexpr int MaxWinStreakFieldNumber = 4;
  static constexpr int RoundModeEnterTotalTimesFieldNumber = 5;
  static constexpr int RoundModeWinTotalTimesFieldNumber = 6;
  static constexpr int TimingModeEnterTotalTimesFieldNumber = 7;
  static constexpr int TimingModeWinTotalTimesFieldNumber = 8;
  static constexpr int RoundModeHitCenterTimesFieldNumber = 9;
  static constexpr int RoundModeTotalRingNumberFieldNumber = 10;
  static constexpr int RoundModeTotalShootTimesFieldNumber = 11;
  static constexpr int CwStatStatusFieldNumber = 12;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 12> _cCStatStatusFieldNames = {"all_cnt", "cw_stat_status", "max_win_streak", "round_mode_enter_total_times", "round_mode_hit_center_times", "round_mode_total_ring_number", "round_mode_total_shoot_times", "round_mode_win_total_times", "timing_mode_enter_total_times", "timing_mode_win_total_times", "win_cnt", "win_streak"};
  // Equal to the table of CCContestStatisStatus entry by entry. The two arrays are separate, so if
  // the layouts are meant to stay alike, an edit to one has to be made in the other too.
  static constexpr std::array<std::uint32_t, 12> _cCStatStatusFieldTags = {8, 98, 32, 40, 72, 80, 88, 48, 56, 64, 16, 24};

  CCStatStatus() = default;
  bool HasAllCnt() const;
  std::int32_t AllCnt() const;
  bool HasWinCnt() const;
  std::int32_t WinCnt() const;
  bool HasWinStreak() const;
  std::int32_t WinStreak() const;
  bool HasMaxWinStreak() const;
  std::int32_t MaxWinStreak() const;
  bool HasRoundModeEnterTotalTimes() const;
  std::int32_t RoundModeEnterTotalTimes() const;
  bool HasRoundModeWinTotalTimes() const;
  std::int32_t RoundModeWinTotalTimes() const;
  bool HasTimingModeEnterTotalTimes() const;
  std::int32_t TimingModeEnterTotalTimes() const;
  bool HasTimingModeWinTotalTimes() const;
  std::int32_t TimingModeWinTotalTimes() const;
  bool HasRoundModeHitCenterTimes() const;
  std::int32_t RoundModeHitCenterTimes() const;
  bool HasRoundModeTotalRingNumber() const;
  std::int32_t RoundModeTotalRingNumber() const;
  bool HasRoundModeTotalShootTimes() const;
  std::int32_t RoundModeTotalShootTimes() const;
  bool HasCwStatStatus() const;
  // Returns the same CCCWStatStatus type that CCContestStatisStatus uses, so this nested part can
  // be passed from one to the other as a whole even though the outer messages cannot.
  const CCCWStatStatus& CwStatStatus() const;

 private:
  friend class MessageBuilder<Builder, CCStatStatus, CCStatStatusFields>;
  explicit CCStatStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The writing side of a mail. It repeats the readers so that a half-filled mail can be inspected,
// and adds setters. The base class is the friend named in CCMailItem, which is what lets it turn
// the collected fields into a finished message. The constructors are inherited from that base as
// they are.
class CCMailItem::Builder final
    : public MessageBuilder<CCMailItem::Builder, CCMailItem, CCMailItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  // Setters return the builder by reference, so calls can be chained:
  // builder.SetType(1).SetMailId(7). The result is an lvalue that refers to the same builder, so
  // binding it to a reference after a chain on a temporary leaves that reference dangling.
  Builder& SetType(std::int32_t value);
  // Clearing is distinct from setting 0: it is the counterpart of HasType(), for taking the field
  // back out, while SetType(0) stores a value that counts as given.
  Builder& ClearType();
  bool HasMailId() const;
  std::int64_t MailId() const;
  Builder& SetMailId(std::int64_t value);
  Builder& ClearMailId();
  bool HasSubject() const;
  const std::string& Subject() const;
  // Takes the text by value, so a caller can pass a copy or move its own string in with std::move.
  // After a move the caller's string should not be read until it is assigned again.
  Builder& SetSubject(std::string value);
  Builder& ClearSubject();
  // A literal nullptr would otherwise be usable as a const char* for building the std::string,
  // which is undefined. This overload matches nullptr exactly and turns the call into a compile
  // error. It does not catch a const char* variable that is null at run time, so the caller has to
  // check that.
  Builder& SetSubject(std::nullptr_t) = delete;  // a text is never null
  bool HasContent() const;
  const std::string& Content() const;
  Builder& SetContent(std::string value);
  Builder& ClearContent();
  Builder& SetContent(std::nullptr_t) = delete;  // a text is never null
  // Unlike the message's accessor, this returns a changeable vector, so the caller can sort, erase
  // or resize the attachments in place. It is not const, so on a const builder use
  // AttachmentCount() and GetAttachment() instead. Adding elements can move the storage, which
  // invalidates references and iterators taken earlier.
  std::vector<CCItem>& AttachmentList();
  int AttachmentCount() const;
  const CCItem& GetAttachment(int index) const;
  // Replaces an existing entry, so the index must already be in the list. To go from two
  // attachments to three use AddAttachment, because index 2 does not exist yet at that point.
  Builder& SetAttachment(int index, CCItem value);
  Builder& AddAttachment(CCItem value);
  // Accepts a std::vector, a std::array or a C array, as these convert to a span. The elements are
  // const, so they are copied and the caller's list stays as it was. A span owns nothing, so the
  // elements have to live until the call returns.
  Builder& AddRangeAttachment(std::span<const CCItem> values);
  // Needed beside the span overload because a braced list such as {first, second} is not itself a
  // contiguous range that a span can view. The elements of an initializer_list are const as well,
  // so they are copied in.
  Builder& AddRangeAttachment(std::initializer_list<CCItem> values);
  Builder& ClearAttachment();
  // Saves the caller from finishing the nested builder first. The parameter is not const, so a
  // const CCItem::Builder cannot be passed, and the caller should not count on its builder being
  // unchanged.
  Builder& SetAttachment(int index, CCItem::Builder& builderForValue);
  // A temporary cannot bind to the non-const reference above, so this overload takes a builder
  // written directly in the call or handed over with std::move.
  Builder& SetAttachment(int index, CCItem::Builder&& builderForValue);
  Builder& AddAttachment(CCItem::Builder& builderForValue);
  Builder& AddAttachment(CCItem::Builder&& builderForValue);
  bool HasSenderId() const;
  const std::string& SenderId() const;
  Builder& SetSenderId(std::string value);
  Builder& ClearSenderId();
  Builder& SetSenderId(std::nullptr_t) = delete;  // a text is never null
  bool HasSenderName() const;
  const std::string& SenderName() const;
  Builder& SetSenderName(std::string value);
  Builder& ClearSenderName();
  Builder& SetSenderName(std::nullptr_t) = delete;  // a text is never null
  bool HasValidEt() const;
  std::int64_t ValidEt() const;
  Builder& SetValidEt(std::int64_t value);
  Builder& ClearValidEt();
  bool HasDeleteType() const;
  std::int32_t DeleteType() const;
  Builder& SetDeleteType(std::int32_t value);
  Builder& ClearDeleteType();
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
};

// Both fields here are nested messages, so each has the full set: replace by value, replace from a
// builder, clear and merge. There is no way to change a single field inside the nested mail from
// here. Build a new CCMailItem and set it again, or merge one in.
class CCExMailItem::Builder final
    : public MessageBuilder<CCExMailItem::Builder, CCExMailItem, CCExMailItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasItem() const;
  const CCMailItem& Item() const;
  // Replaces the whole nested mail, including fields that the new value leaves unset. Passing by
  // value lets the caller move a finished mail in.
  Builder& SetItem(CCMailItem value);
  Builder& ClearItem();
  // Takes a named builder, and also a chain such as CCMailItem::Builder().SetType(1), since
  // SetType returns an lvalue reference even when the chain began with a temporary. The temporary
  // lives until the end of the full call, which is long enough.
  Builder& SetItem(CCMailItem::Builder& builderForValue);
  Builder& SetItem(CCMailItem::Builder&& builderForValue);
  // For combining instead of replacing. Under the protocol buffers merge rule, fields set in the
  // argument overwrite, unset ones leave the current value, and repeated fields are appended. So
  // merging a mail with one attachment into one with two gives three, where SetItem would leave
  // one. The argument is const and is not changed.
  Builder& MergeItem(const CCMailItem& value);
  bool HasSenderBaseData() const;
  const CCBaseData& SenderBaseData() const;
  Builder& SetSenderBaseData(CCBaseData value);
  Builder& ClearSenderBaseData();
  Builder& SetSenderBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetSenderBaseData(CCBaseData::Builder&& builderForValue);
  Builder& MergeSenderBaseData(const CCBaseData& value);
};

// Builds a request whose single field is the id. Has, Set and Clear are still separate, so an id
// that was never given can be told from an empty text.
class CCGetMailsRequest::Builder final
    : public MessageBuilder<CCGetMailsRequest::Builder, CCGetMailsRequest, CCGetMailsRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Lets the mail list be filled one by one, in bulk or through the changeable vector, next to the
// result code and the push flag. Setting the result does not stand for the list, so a builder
// reused for a second response needs ClearExitems() or old entries stay in it.
class CCGetMailsResponse::Builder final
    : public MessageBuilder<CCGetMailsResponse::Builder, CCGetMailsResponse, CCGetMailsResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  // Gives direct access to the list inside the builder, so entries removed here are gone from the
  // response being built. Do not hold on to this reference past the life of the builder.
  std::vector<CCExMailItem>& ExitemsList();
  int ExitemsCount() const;
  const CCExMailItem& GetExitems(int index) const;
  Builder& SetExitems(int index, CCExMailItem value);
  Builder& AddExitems(CCExMailItem value);
  Builder& AddRangeExitems(std::span<const CCExMailItem> values);
  // Allows a fixed set of entries to be written in the call, as in AddRangeExitems({a, b}). The
  // two entries are copied, so prefer AddExitems with std::move for large mails that are not
  // needed afterwards.
  Builder& AddRangeExitems(std::initializer_list<CCExMailItem> values);
  Builder& ClearExitems();
  Builder& SetExitems(int index, CCExMailItem::Builder& builderForValue);
  Builder& SetExitems(int index, CCExMailItem::Builder&& builderForValue);
  Builder& AddExitems(CCExMailItem::Builder& builderForValue);
  Builder& AddExitems(CCExMailItem::Builder&& builderForValue);
  bool HasServerPush() const;
  bool ServerPush() const;
  // Setting false is not the same as leaving the flag out: HasServerPush() tells the two apart,
  // and ClearServerPush() is the way back to the unset state.
  Builder& SetServerPush(bool value);
  Builder& ClearServerPush();
};

// Builds the request that names mails by id. Note the two similar codes, handle_type and
// mail_type: both setters take an int32, so swapped arguments compile.
class CCHandleMailsRequest::Builder final
    : public MessageBuilder<CCHandleMailsRequest::Builder, CCHandleMailsRequest, CCHandleMailsRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasHandleType() const;
  std::int32_t HandleType() const;
  Builder& SetHandleType(std::int32_t value);
  Builder& ClearHandleType();
  bool HasMailType() const;
  std::int32_t MailType() const;
  Builder& SetMailType(std::int32_t value);
  Builder& ClearMailType();
  std::vector<std::int64_t>& MailIdsList();
  int MailIdsCount() const;
  const std::int64_t& GetMailIds(int index) const;
  // Overwrites the id at an existing position. Both parameters are integers, so reversing them
  // compiles too: the position comes first, the mail id second.
  Builder& SetMailIds(int index, std::int64_t value);
  Builder& AddMailIds(std::int64_t value);
  // Needs elements of exactly std::int64_t. A std::vector<int> does not convert to this span, so
  // ids kept in a narrower type have to be widened into another list or added one at a time.
  Builder& AddRangeMailIds(std::span<const std::int64_t> values);
  // Makes calls such as AddRangeMailIds({101, 102}) possible. Integer constants that fit are
  // converted to 64 bits, while a floating-point value inside the braces is rejected as narrowing.
  Builder& AddRangeMailIds(std::initializer_list<std::int64_t> values);
  // Empties the whole list. There is no method here to remove one id: for that, erase from the
  // vector that MailIdsList() returns.
  Builder& ClearMailIds();
};

// Builds the answer to a mail-handling request. The handle type, mail type and ids are not taken
// from the request automatically, so code that wants them echoed has to set them. For the ids,
// AddRangeMailIds accepts the const vector that the request's MailIdsList() returns.
class CCHandleMailsResponse::Builder final
    : public MessageBuilder<CCHandleMailsResponse::Builder, CCHandleMailsResponse, CCHandleMailsResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasHandleType() const;
  std::int32_t HandleType() const;
  Builder& SetHandleType(std::int32_t value);
  Builder& ClearHandleType();
  bool HasMailType() const;
  std::int32_t MailType() const;
  Builder& SetMailType(std::int32_t value);
  Builder& ClearMailType();
  std::vector<std::int64_t>& MailIdsList();
  int MailIdsCount() const;
  const std::int64_t& GetMailIds(int index) const;
  Builder& SetMailIds(int index, std::int64_t value);
  Builder& AddMailIds(std::int64_t value);
  Builder& AddRangeMailIds(std::span<const std::int64_t> values);
  Builder& AddRangeMailIds(std::initializer_list<std::int64_t> values);
  Builder& ClearMailIds();
  bool HasUserData() const;
  const CCUserData& UserData() const;
  // Swaps in a complete CCUserData. Use MergeUserData when parts that were set earlier should
  // survive.
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  Builder& MergeUserData(const CCUserData& value);
  // The list of reward items and the user data are separate fields. Adding an item here does not
  // alter the user data, so both have to be filled consistently by the caller.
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

// Setters for one leaderboard entry. The three text setters have a deleted nullptr overload, and
// the numeric ones do not need it. Lv, AvatarId and RegionId are int32, so a 64-bit score passed
// to one of them by mistake would be narrowed.
class CCWorldLeaderboardItem::Builder final
    : public MessageBuilder<CCWorldLeaderboardItem::Builder, CCWorldLeaderboardItem, CCWorldLeaderboardItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasName() const;
  const std::string& Name() const;
  Builder& SetName(std::string value);
  Builder& ClearName();
  Builder& SetName(std::nullptr_t) = delete;  // a text is never null
  bool HasLv() const;
  std::int32_t Lv() const;
  Builder& SetLv(std::int32_t value);
  Builder& ClearLv();
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  Builder& SetAvatarId(std::int32_t value);
  Builder& ClearAvatarId();
  bool HasScore() const;
  std::int64_t Score() const;
  Builder& SetScore(std::int64_t value);
  Builder& ClearScore();
  bool HasRegionId() const;
  std::int32_t RegionId() const;
  Builder& SetRegionId(std::int32_t value);
  Builder& ClearRegionId();
  bool HasSocialId() const;
  const std::string& SocialId() const;
  Builder& SetSocialId(std::string value);
  Builder& ClearSocialId();
  Builder& SetSocialId(std::nullptr_t) = delete;  // a text is never null
  bool HasBillTime() const;
  std::int64_t BillTime() const;
  Builder& SetBillTime(std::int64_t value);
  Builder& ClearBillTime();
};

// The week, rank, score, user count and flags are set one by one, and no setter updates a related
// field. Setting a rank, for instance, leaves is_valid as it was.
class CCWorldLeaderboardState::Builder final
    : public MessageBuilder<CCWorldLeaderboardState::Builder, CCWorldLeaderboardState, CCWorldLeaderboardStateFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasWeekId() const;
  std::int32_t WeekId() const;
  Builder& SetWeekId(std::int32_t value);
  Builder& ClearWeekId();
  bool HasRank() const;
  std::int32_t Rank() const;
  Builder& SetRank(std::int32_t value);
  Builder& ClearRank();
  bool HasIsValid() const;
  bool IsValid() const;
  Builder& SetIsValid(bool value);
  Builder& ClearIsValid();
  bool HasScore() const;
  std::int64_t Score() const;
  Builder& SetScore(std::int64_t value);
  Builder& ClearScore();
  bool HasUserCnt() const;
  std::int64_t UserCnt() const;
  // Takes 64 bits, while SetRank takes 32. Code that computes a rank in the width of the user
  // count has to narrow it on purpose before setting it.
  Builder& SetUserCnt(std::int64_t value);
  Builder& ClearUserCnt();
  bool HasScoreSaved() const;
  bool ScoreSaved() const;
  Builder& SetScoreSaved(bool value);
  Builder& ClearScoreSaved();
  bool HasIsRewarded() const;
  bool IsRewarded() const;
  Builder& SetIsRewarded(bool value);
  Builder& ClearIsRewarded();
  bool HasIsResultShown() const;
  bool IsResultShown() const;
  Builder& SetIsResultShown(bool value);
  Builder& ClearIsResultShown();
};

// Sets just the week and the rank. To fill it from a CCWorldLeaderboardState, copy the two values:
// there is no overload that takes the larger state.
class CCLeaderboardBestState::Builder final
    : public MessageBuilder<CCLeaderboardBestState::Builder, CCLeaderboardBestState, CCLeaderboardBestStateFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasWeekId() const;
  std::int32_t WeekId() const;
  Builder& SetWeekId(std::int32_t value);
  Builder& ClearWeekId();
  bool HasRank() const;
  std::int32_t Rank() const;
  Builder& SetRank(std::int32_t value);
  Builder& ClearRank();
};

// Assembles the status from three nested messages. The setters for the two world states take the
// same type, so the method name is the sole guard against storing a state in the wrong place.
class CCLeaderboardStatus::Builder final
    : public MessageBuilder<CCLeaderboardStatus::Builder, CCLeaderboardStatus, CCLeaderboardStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasLwWorldState() const;
  const CCWorldLeaderboardState& LwWorldState() const;
  Builder& SetLwWorldState(CCWorldLeaderboardState value);
  Builder& ClearLwWorldState();
  Builder& SetLwWorldState(CCWorldLeaderboardState::Builder& builderForValue);
  Builder& SetLwWorldState(CCWorldLeaderboardState::Builder&& builderForValue);
  // Merging into one world state does not touch the other. When a new week replaces the old one,
  // SetLwWorldState is the better fit, because a merge keeps old flags that the new state leaves
  // unset.
  Builder& MergeLwWorldState(const CCWorldLeaderboardState& value);
  bool HasCwWorldState() const;
  const CCWorldLeaderboardState& CwWorldState() const;
  Builder& SetCwWorldState(CCWorldLeaderboardState value);
  Builder& ClearCwWorldState();
  Builder& SetCwWorldState(CCWorldLeaderboardState::Builder& builderForValue);
  Builder& SetCwWorldState(CCWorldLeaderboardState::Builder&& builderForValue);
  Builder& MergeCwWorldState(const CCWorldLeaderboardState& value);
  bool HasBestState() const;
  const CCLeaderboardBestState& BestState() const;
  Builder& SetBestState(CCLeaderboardBestState value);
  Builder& ClearBestState();
  Builder& SetBestState(CCLeaderboardBestState::Builder& builderForValue);
  Builder& SetBestState(CCLeaderboardBestState::Builder&& builderForValue);
  Builder& MergeBestState(const CCLeaderboardBestState& value);
};

// Fills in the one id that the request carries. The class is separate from the other single-id
// builders, so the finished object has the type that marks it as a leaderboard request.
class CCGetLeaderboardRequest::Builder final
    : public MessageBuilder<CCGetLeaderboardRequest::Builder, CCGetLeaderboardRequest, CCGetLeaderboardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Shares its set of methods with CCGetLeaderboardRequest::Builder but derives from a different
// base specialization. The two cannot be assigned to each other or passed in each other's place.
class CCGetWorldLeaderboardRewardRequest::Builder final
    : public MessageBuilder<CCGetWorldLeaderboardRewardRequest::Builder, CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Has no flag to say that the result was shown: the request type itself carries that meaning, and
// the id is the one value to fill.
class CCShowWorldLeaderboardResultRequest::Builder final
    : public MessageBuilder<CCShowWorldLeaderboardResultRequest::Builder, CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Three lists with the same element type are built here through parallel sets of methods. An entry
// given to AddWorldItems compiles just as well in AddSelfBeforeItems, so the method name decides
// where a row ends up.
class CCGetLeaderboardResponse::Builder final
    : public MessageBuilder<CCGetLeaderboardResponse::Builder, CCGetLeaderboardResponse, CCGetLeaderboardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasStatus() const;
  const CCLeaderboardStatus& Status() const;
  Builder& SetStatus(CCLeaderboardStatus value);
  Builder& ClearStatus();
  Builder& SetStatus(CCLeaderboardStatus::Builder& builderForValue);
  Builder& SetStatus(CCLeaderboardStatus::Builder&& builderForValue);
  Builder& MergeStatus(const CCLeaderboardStatus& value);
  // Changeable access to one list, as with the other two list accessors further down. Sorting
  // through it affects only this list, and the order left in the vector is the order readers will
  // see.
  std::vector<CCWorldLeaderboardItem>& WorldItemsList();
  int WorldItemsCount() const;
  const CCWorldLeaderboardItem& GetWorldItems(int index) const;
  Builder& SetWorldItems(int index, CCWorldLeaderboardItem value);
  Builder& AddWorldItems(CCWorldLeaderboardItem value);
  Builder& AddRangeWorldItems(std::span<const CCWorldLeaderboardItem> values);
  Builder& AddRangeWorldItems(std::initializer_list<CCWorldLeaderboardItem> values);
  Builder& ClearWorldItems();
  Builder& SetWorldItems(int index, CCWorldLeaderboardItem::Builder& builderForValue);
  Builder& SetWorldItems(int index, CCWorldLeaderboardItem::Builder&& builderForValue);
  Builder& AddWorldItems(CCWorldLeaderboardItem::Builder& builderForValue);
  Builder& AddWorldItems(CCWorldLeaderboardItem::Builder&& builderForValue);
  bool HasEndTime() const;
  std::int64_t EndTime() const;
  Builder& SetEndTime(std::int64_t value);
  Builder& ClearEndTime();
  bool HasSelfWorldRank() const;
  std::int64_t SelfWorldRank() const;
  // Sets a number and nothing more. It neither places an entry in the lists nor changes the rank
  // held in the nested status, so keep those in step where they are meant to agree.
  Builder& SetSelfWorldRank(std::int64_t value);
  Builder& ClearSelfWorldRank();
  std::vector<CCWorldLeaderboardItem>& SelfBeforeItemsList();
  int SelfBeforeItemsCount() const;
  const CCWorldLeaderboardItem& GetSelfBeforeItems(int index) const;
  Builder& SetSelfBeforeItems(int index, CCWorldLeaderboardItem value);
  Builder& AddSelfBeforeItems(CCWorldLeaderboardItem value);
  // Copies a run of entries in one call. To take part of a larger vector, pass a subspan: rows 0
  // to 4 of a list, for example, as the first five elements.
  Builder& AddRangeSelfBeforeItems(std::span<const CCWorldLeaderboardItem> values);
  Builder& AddRangeSelfBeforeItems(std::initializer_list<CCWorldLeaderboardItem> values);
  Builder& ClearSelfBeforeItems();
  Builder& SetSelfBeforeItems(int index, CCWorldLeaderboardItem::Builder& builderForValue);
  Builder& SetSelfBeforeItems(int index, CCWorldLeaderboardItem::Builder&& builderForValue);
  Builder& AddSelfBeforeItems(CCWorldLeaderboardItem::Builder& builderForValue);
  Builder& AddSelfBeforeItems(CCWorldLeaderboardItem::Builder&& builderForValue);
  std::vector<CCWorldLeaderboardItem>& SelfAfterItemsList();
  int SelfAfterItemsCount() const;
  const CCWorldLeaderboardItem& GetSelfAfterItems(int index) const;
  Builder& SetSelfAfterItems(int index, CCWorldLeaderboardItem value);
  Builder& AddSelfAfterItems(CCWorldLeaderboardItem value);
  Builder& AddRangeSelfAfterItems(std::span<const CCWorldLeaderboardItem> values);
  Builder& AddRangeSelfAfterItems(std::initializer_list<CCWorldLeaderboardItem> values);
  // Clears this list and leaves self_before_items and world_items alone. Reusing the builder for
  // another user calls for clearing the three lists one by one.
  Builder& ClearSelfAfterItems();
  Builder& SetSelfAfterItems(int index, CCWorldLeaderboardItem::Builder& builderForValue);
  Builder& SetSelfAfterItems(int index, CCWorldLeaderboardItem::Builder&& builderForValue);
  Builder& AddSelfAfterItems(CCWorldLeaderboardItem::Builder& builderForValue);
  Builder& AddSelfAfterItems(CCWorldLeaderboardItem::Builder&& builderForValue);
  bool HasReleaseWeekId() const;
  std::int32_t ReleaseWeekId() const;
  Builder& SetReleaseWeekId(std::int32_t value);
  Builder& ClearReleaseWeekId();
};

// Mirrors the message in having no field with number 2, which does not show in the method names.
// The status can be taken as it is from a CCLeaderboardStatus, or built in place by passing its
// builder.
class CCGetWorldLeaderboardRewardResponse::Builder final
    : public MessageBuilder<CCGetWorldLeaderboardRewardResponse::Builder, CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasStatus() const;
  const CCLeaderboardStatus& Status() const;
  Builder& SetStatus(CCLeaderboardStatus value);
  Builder& ClearStatus();
  Builder& SetStatus(CCLeaderboardStatus::Builder& builderForValue);
  Builder& SetStatus(CCLeaderboardStatus::Builder&& builderForValue);
  // Overlays the given status on the one already held. Because the status consists of nested
  // messages, the merge reaches into them: a value that has just best_state leaves the two world
  // states as they were.
  Builder& MergeStatus(const CCLeaderboardStatus& value);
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
};

// Sets the two ids independently. Leaving out tgt_id is possible here and shows as HasTgtId()
// being false, so a caller that requires it has to check before building.
class CCGetUserInfoRequest::Builder final
    : public MessageBuilder<CCGetUserInfoRequest::Builder, CCGetUserInfoRequest, CCGetUserInfoRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasTgtId() const;
  const std::string& TgtId() const;
  Builder& SetTgtId(std::string value);
  Builder& ClearTgtId();
  Builder& SetTgtId(std::nullptr_t) = delete;  // a text is never null
};

// Takes the user data and the contest totals as finished messages or as builders, next to three
// plain ranks. The deep part, the cw_ counts, is reached by building a CCCWStatStatus first,
// putting it in a CCContestStatisStatus, and setting that here.
class CCGetUserInfoResponse::Builder final
    : public MessageBuilder<CCGetUserInfoResponse::Builder, CCGetUserInfoResponse, CCGetUserInfoResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasSUserData() const;
  const CCSimpleUserData& SUserData() const;
  Builder& SetSUserData(CCSimpleUserData value);
  Builder& ClearSUserData();
  Builder& SetSUserData(CCSimpleUserData::Builder& builderForValue);
  Builder& SetSUserData(CCSimpleUserData::Builder&& builderForValue);
  Builder& MergeSUserData(const CCSimpleUserData& value);
  bool HasCStatisStatus() const;
  const CCContestStatisStatus& CStatisStatus() const;
  Builder& SetCStatisStatus(CCContestStatisStatus value);
  Builder& ClearCStatisStatus();
  Builder& SetCStatisStatus(CCContestStatisStatus::Builder& builderForValue);
  Builder& SetCStatisStatus(CCContestStatisStatus::Builder&& builderForValue);
  // Combines totals by the merge rule, which overwrites numbers and does not add them. With
  // all_cnt at 10, merging a value whose all_cnt is 3 results in 3, not 13.
  Builder& MergeCStatisStatus(const CCContestStatisStatus& value);
  bool HasPreMatchBestRank() const;
  std::int32_t PreMatchBestRank() const;
  Builder& SetPreMatchBestRank(std::int32_t value);
  Builder& ClearPreMatchBestRank();
  bool HasCurMatchRank() const;
  std::int32_t CurMatchRank() const;
  Builder& SetCurMatchRank(std::int32_t value);
  Builder& ClearCurMatchRank();
  bool HasLastMatchRank() const;
  std::int32_t LastMatchRank() const;
  Builder& SetLastMatchRank(std::int32_t value);
  Builder& ClearLastMatchRank();
};

// Has cup and exp as int64 and lv as int32. Filling this from a leaderboard entry means calling
// the setters one at a time, since the two builders share method names but no types.
class CCSimpleUserData::Builder final
    : public MessageBuilder<CCSimpleUserData::Builder, CCSimpleUserData, CCSimpleUserDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasName() const;
  const std::string& Name() const;
  Builder& SetName(std::string value);
  Builder& ClearName();
  Builder& SetName(std::nullptr_t) = delete;  // a text is never null
  bool HasCup() const;
  std::int64_t Cup() const;
  Builder& SetCup(std::int64_t value);
  Builder& ClearCup();
  bool HasLv() const;
  std::int32_t Lv() const;
  Builder& SetLv(std::int32_t value);
  Builder& ClearLv();
  bool HasExp() const;
  std::int64_t Exp() const;
  Builder& SetExp(std::int64_t value);
  Builder& ClearExp();
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  Builder& SetAvatarId(std::int32_t value);
  Builder& ClearAvatarId();
  bool HasSocialId() const;
  const std::string& SocialId() const;
  Builder& SetSocialId(std::string value);
  Builder& ClearSocialId();
  Builder& SetSocialId(std::nullptr_t) = delete;  // a text is never null
  bool HasRegionId() const;
  std::int32_t RegionId() const;
  Builder& SetRegionId(std::int32_t value);
  Builder& ClearRegionId();
  bool HasBillTime() const;
  std::int64_t BillTime() const;
  Builder& SetBillTime(std::int64_t value);
  Builder& ClearBillTime();
};

// Same shape as the other builders with only an id. Changing the shared pattern, such as the
// deleted nullptr overload, means changing the generator's output for them alike.
class CCMulMatchInfoRequest::Builder final
    : public MessageBuilder<CCMulMatchInfoRequest::Builder, CCMulMatchInfoRequest, CCMulMatchInfoRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Fourteen single-valued fields and no lists or nested messages, so each has just Has, get, Set
// and Clear. Most setters take an int32 and have long, similar names: check the mode, the enter or
// win part and the Cw prefix when copying values.
class CCMulMatchInfoResponse::Builder final
    : public MessageBuilder<CCMulMatchInfoResponse::Builder, CCMulMatchInfoResponse, CCMulMatchInfoResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRoundModeEnterTotalTimes() const;
  std::int32_t RoundModeEnterTotalTimes() const;
  Builder& SetRoundModeEnterTotalTimes(std::int32_t value);
  Builder& ClearRoundModeEnterTotalTimes();
  bool HasRoundModeWinTotalTimes() const;
  std::int32_t RoundModeWinTotalTimes() const;
  Builder& SetRoundModeWinTotalTimes(std::int32_t value);
  Builder& ClearRoundModeWinTotalTimes();
  bool HasTimingModeEnterTotalTimes() const;
  std::int32_t TimingModeEnterTotalTimes() const;
  Builder& SetTimingModeEnterTotalTimes(std::int32_t value);
  Builder& ClearTimingModeEnterTotalTimes();
  bool HasTimingModeWinTotalTimes() const;
  std::int32_t TimingModeWinTotalTimes() const;
  Builder& SetTimingModeWinTotalTimes(std::int32_t value);
  Builder& ClearTimingModeWinTotalTimes();
  bool HasRoundModeHitCenterRate() const;
  float RoundModeHitCenterRate() const;
  // Stores the float as given: no divisor or count is passed, so the caller works out the rate.
  // With zero attempts a float division gives NaN, so decide before this call whether to leave the
  // field unset.
  Builder& SetRoundModeHitCenterRate(float value);
  Builder& ClearRoundModeHitCenterRate();
  bool HasRoundModeAvgRingNumber() const;
  float RoundModeAvgRingNumber() const;
  Builder& SetRoundModeAvgRingNumber(float value);
  Builder& ClearRoundModeAvgRingNumber();
  bool HasPreMatchBestRank() const;
  std::int32_t PreMatchBestRank() const;
  Builder& SetPreMatchBestRank(std::int32_t value);
  Builder& ClearPreMatchBestRank();
  bool HasCurMatchRank() const;
  std::int32_t CurMatchRank() const;
  Builder& SetCurMatchRank(std::int32_t value);
  Builder& ClearCurMatchRank();
  bool HasLastMatchRank() const;
  std::int32_t LastMatchRank() const;
  Builder& SetLastMatchRank(std::int32_t value);
  Builder& ClearLastMatchRank();
  bool HasCwRoundModeEnterTotalTimes() const;
  std::int32_t CwRoundModeEnterTotalTimes() const;
  // The four Cw counts are set directly on this builder. A source that holds them in a
  // CCCWStatStatus has to be unpacked into four calls, as there is no setter here that takes the
  // group.
  Builder& SetCwRoundModeEnterTotalTimes(std::int32_t value);
  Builder& ClearCwRoundModeEnterTotalTimes();
  bool HasCwRoundModeWinTotalTimes() const;
  std::int32_t CwRoundModeWinTotalTimes() const;
  Builder& SetCwRoundModeWinTotalTimes(std::int32_t value);
  Builder& ClearCwRoundModeWinTotalTimes();
  bool HasCwTimingModeEnterTotalTimes() const;
  std::int32_t CwTimingModeEnterTotalTimes() const;
  Builder& SetCwTimingModeEnterTotalTimes(std::int32_t value);
  Builder& ClearCwTimingModeEnterTotalTimes();
  bool HasCwTimingModeWinTotalTimes() const;
  std::int32_t CwTimingModeWinTotalTimes() const;
  Builder& SetCwTimingModeWinTotalTimes(std::int32_t value);
  Builder& ClearCwTimingModeWinTotalTimes();
};

// Only an id can be set. As no count can be passed, the builder offers no way to limit the reply.
class CCGetRandomSocialIdsRequest::Builder final
    : public MessageBuilder<CCGetRandomSocialIdsRequest::Builder, CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Fills a result code and a list of plain texts. Since the elements are strings and not messages,
// the list has no overloads that take a builder.
class CCGetRandomSocialIdsResponse::Builder final
    : public MessageBuilder<CCGetRandomSocialIdsResponse::Builder, CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  std::vector<std::string>& SocialIdsList();
  int SocialIdsCount() const;
  const std::string& GetSocialIds(int index) const;
  Builder& SetSocialIds(int index, std::string value);
  Builder& AddSocialIds(std::string value);
  // Needs actual std::string elements: a vector of std::string_view or of const char* does not
  // convert to this span. Convert such values first or add them one by one.
  Builder& AddRangeSocialIds(std::span<const std::string> values);
  // Text literals can be written directly in the braces, as in AddRangeSocialIds({"a", "b"}),
  // because each is turned into a std::string for the list.
  Builder& AddRangeSocialIds(std::initializer_list<std::string> values);
  Builder& ClearSocialIds();
  // Stops AddSocialIds(nullptr) from compiling, for the same reason as on the single text fields.
  // An empty std::string is still accepted and counts as an element.
  Builder& AddSocialIds(std::nullptr_t) = delete;  // a text is never null
};

// Sets absolute totals: there is no increment method. Counting one more win means reading
// WinCnt(), adding one and setting it again, and the win streak and its maximum are separate
// fields that need their own updates.
class CCContestStatisStatus::Builder final
    : public MessageBuilder<CCContestStatisStatus::Builder, CCContestStatisStatus, CCContestStatisStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasAllCnt() const;
  std::int32_t AllCnt() const;
  Builder& SetAllCnt(std::int32_t value);
  Builder& ClearAllCnt();
  bool HasWinCnt() const;
  std::int32_t WinCnt() const;
  Builder& SetWinCnt(std::int32_t value);
  Builder& ClearWinCnt();
  bool HasWinStreak() const;
  std::int32_t WinStreak() const;
  Builder& SetWinStreak(std::int32_t value);
  Builder& ClearWinStreak();
  bool HasMaxWinStreak() const;
  std::int32_t MaxWinStreak() const;
  // Does not compare with the current value, so a lower number replaces a higher one. Code that
  // keeps a maximum does the comparison itself: with 5 stored and a streak of 3, it should skip
  // the call.
  Builder& SetMaxWinStreak(std::int32_t value);
  Builder& ClearMaxWinStreak();
  bool HasRoundModeEnterTotalTimes() const;
  std::int32_t RoundModeEnterTotalTimes() const;
  Builder& SetRoundModeEnterTotalTimes(std::int32_t value);
  Builder& ClearRoundModeEnterTotalTimes();
  bool HasRoundModeWinTotalTimes() const;
  std::int32_t RoundModeWinTotalTimes() const;
  Builder& SetRoundModeWinTotalTimes(std::int32_t value);
  Builder& ClearRoundModeWinTotalTimes();
  bool HasTimingModeEnterTotalTimes() const;
  std::int32_t TimingModeEnterTotalTimes() const;
  Builder& SetTimingModeEnterTotalTimes(std::int32_t value);
  Builder& ClearTimingModeEnterTotalTimes();
  bool HasTimingModeWinTotalTimes() const;
  std::int32_t TimingModeWinTotalTimes() const;
  Builder& SetTimingModeWinTotalTimes(std::int32_t value);
  Builder& ClearTimingModeWinTotalTimes();
  bool HasRoundModeHitCenterTimes() const;
  std::int32_t RoundModeHitCenterTimes() const;
  Builder& SetRoundModeHitCenterTimes(std::int32_t value);
  Builder& ClearRoundModeHitCenterTimes();
  bool HasRoundModeTotalRingNumber() const;
  std::int32_t RoundModeTotalRingNumber() const;
  Builder& SetRoundModeTotalRingNumber(std::int32_t value);
  Builder& ClearRoundModeTotalRingNumber();
  bool HasRoundModeTotalShootTimes() const;
  std::int32_t RoundModeTotalShootTimes() const;
  Builder& SetRoundModeTotalShootTimes(std::int32_t value);
  Builder& ClearRoundModeTotalShootTimes();
  bool HasCwStatStatus() const;
  const CCCWStatStatus& CwStatStatus() const;
  Builder& SetCwStatStatus(CCCWStatStatus value);
  Builder& ClearCwStatStatus();
  // Accepts the cw_ counts while they are still in a builder, so a chain that starts with
  // CCCWStatStatus::Builder() can be written inside the call.
  Builder& SetCwStatStatus(CCCWStatStatus::Builder& builderForValue);
  Builder& SetCwStatStatus(CCCWStatStatus::Builder&& builderForValue);
  Builder& MergeCwStatStatus(const CCCWStatStatus& value);
};

// Builds the group of four counts that CCContestStatisStatus and CCStatStatus embed. Changing this
// builder after it has been handed to a parent's setter should not be relied on to reach the
// parent: set the group again.
class CCCWStatStatus::Builder final
    : public MessageBuilder<CCCWStatStatus::Builder, CCCWStatStatus, CCCWStatStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasCwRoundModeEnterTotalTimes() const;
  std::int32_t CwRoundModeEnterTotalTimes() const;
  Builder& SetCwRoundModeEnterTotalTimes(std::int32_t value);
  Builder& ClearCwRoundModeEnterTotalTimes();
  bool HasCwRoundModeWinTotalTimes() const;
  std::int32_t CwRoundModeWinTotalTimes() const;
  Builder& SetCwRoundModeWinTotalTimes(std::int32_t value);
  Builder& ClearCwRoundModeWinTotalTimes();
  bool HasCwTimingModeEnterTotalTimes() const;
  std::int32_t CwTimingModeEnterTotalTimes() const;
  Builder& SetCwTimingModeEnterTotalTimes(std::int32_t value);
  Builder& ClearCwTimingModeEnterTotalTimes();
  bool HasCwTimingModeWinTotalTimes() const;
  std::int32_t CwTimingModeWinTotalTimes() const;
  Builder& SetCwTimingModeWinTotalTimes(std::int32_t value);
  Builder& ClearCwTimingModeWinTotalTimes();
};

// Offers the same methods as CCContestStatisStatus::Builder for a different message type. Code
// that should fill either can be a template over the builder type, because the names and parameter
// types agree.
class CCStatStatus::Builder final
    : public MessageBuilder<CCStatStatus::Builder, CCStatStatus, CCStatStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasAllCnt() const;
  std::int32_t AllCnt() const;
  Builder& SetAllCnt(std::int32_t value);
  Builder& ClearAllCnt();
  bool HasWinCnt() const;
  std::int32_t WinCnt() const;
  Builder& SetWinCnt(std::int32_t value);
  Builder& ClearWinCnt();
  bool HasWinStreak() const;
  std::int32_t WinStreak() const;
  Builder& SetWinStreak(std::int32_t value);
  Builder& ClearWinStreak();
  bool HasMaxWinStreak() const;
  std::int32_t MaxWinStreak() const;
  Builder& SetMaxWinStreak(std::int32_t value);
  Builder& ClearMaxWinStreak();
  bool HasRoundModeEnterTotalTimes() const;
  std::int32_t RoundModeEnterTotalTimes() const;
  Builder& SetRoundModeEnterTotalTimes(std::int32_t value);
  Builder& ClearRoundModeEnterTotalTimes();
  bool HasRoundModeWinTotalTimes() const;
  std::int32_t RoundModeWinTotalTimes() const;
  Builder& SetRoundModeWinTotalTimes(std::int32_t value);
  Builder& ClearRoundModeWinTotalTimes();
  bool HasTimingModeEnterTotalTimes() const;
  std::int32_t TimingModeEnterTotalTimes() const;
  Builder& SetTimingModeEnterTotalTimes(std::int32_t value);
  Builder& ClearTimingModeEnterTotalTimes();
  bool HasTimingModeWinTotalTimes() const;
  std::int32_t TimingModeWinTotalTimes() const;
  Builder& SetTimingModeWinTotalTimes(std::int32_t value);
  Builder& ClearTimingModeWinTotalTimes();
  bool HasRoundModeHitCenterTimes() const;
  std::int32_t RoundModeHitCenterTimes() const;
  Builder& SetRoundModeHitCenterTimes(std::int32_t value);
  Builder& ClearRoundModeHitCenterTimes();
  bool HasRoundModeTotalRingNumber() const;
  std::int32_t RoundModeTotalRingNumber() const;
  Builder& SetRoundModeTotalRingNumber(std::int32_t value);
  Builder& ClearRoundModeTotalRingNumber();
  bool HasRoundModeTotalShootTimes() const;
  std::int32_t RoundModeTotalShootTimes() const;
  Builder& SetRoundModeTotalShootTimes(std::int32_t value);
  Builder& ClearRoundModeTotalShootTimes();
  bool HasCwStatStatus() const;
  const CCCWStatStatus& CwStatStatus() const;
  Builder& SetCwStatStatus(CCCWStatStatus value);
  Builder& ClearCwStatStatus();
  Builder& SetCwStatStatus(CCCWStatStatus::Builder& builderForValue);
  Builder& SetCwStatStatus(CCCWStatStatus::Builder&& builderForValue);
  // Replaces just those counts that are set in the argument. Giving a group with only
  // cw_round_mode_win_total_times leaves the other three cw_ counts in place, while
  // SetCwStatStatus would drop them.
  Builder& MergeCwStatStatus(const CCCWStatStatus& value);
};

// Made in social.wire.cpp, the only place that sees the fields.
extern template class Message<CCMailItem, CCMailItemFields>;
// Each message needs two such lines, one for the reading base and one for the builder base. They
// tell the compiler not to generate the member code in files that include this header, but to link
// to the copy made in the .cpp file. Without them, an including file could try to compile members
// that need the complete fields struct, which it does not have.
extern template class MessageBuilder<CCMailItem::Builder, CCMailItem, CCMailItemFields>;
extern template class Message<CCExMailItem, CCExMailItemFields>;
extern template class MessageBuilder<CCExMailItem::Builder, CCExMailItem, CCExMailItemFields>;
extern template class Message<CCGetMailsRequest, CCGetMailsRequestFields>;
extern template class MessageBuilder<CCGetMailsRequest::Builder, CCGetMailsRequest, CCGetMailsRequestFields>;
// The template arguments must repeat those in the class definitions exactly. A line with a
// different fields struct would name another specialization and leave the real one without its
// declaration.
extern template class Message<CCGetMailsResponse, CCGetMailsResponseFields>;
extern template class MessageBuilder<CCGetMailsResponse::Builder, CCGetMailsResponse, CCGetMailsResponseFields>;
extern template class Message<CCHandleMailsRequest, CCHandleMailsRequestFields>;
extern template class MessageBuilder<CCHandleMailsRequest::Builder, CCHandleMailsRequest, CCHandleMailsRequestFields>;
extern template class Message<CCHandleMailsResponse, CCHandleMailsResponseFields>;
extern template class MessageBuilder<CCHandleMailsResponse::Builder, CCHandleMailsResponse, CCHandleMailsResponseFields>;
extern template class Message<CCWorldLeaderboardItem, CCWorldLeaderboardItemFields>;
extern template class MessageBuilder<CCWorldLeaderboardItem::Builder, CCWorldLeaderboardItem, CCWorldLeaderboardItemFields>;
extern template class Message<CCWorldLeaderboardState, CCWorldLeaderboardStateFields>;
extern template class MessageBuilder<CCWorldLeaderboardState::Builder, CCWorldLeaderboardState, CCWorldLeaderboardStateFields>;
extern template class Message<CCLeaderboardBestState, CCLeaderboardBestStateFields>;
extern template class MessageBuilder<CCLeaderboardBestState::Builder, CCLeaderboardBestState, CCLeaderboardBestStateFields>;
extern template class Message<CCLeaderboardStatus, CCLeaderboardStatusFields>;
extern template class MessageBuilder<CCLeaderboardStatus::Builder, CCLeaderboardStatus, CCLeaderboardStatusFields>;
extern template class Message<CCGetLeaderboardRequest, CCGetLeaderboardRequestFields>;
extern template class MessageBuilder<CCGetLeaderboardRequest::Builder, CCGetLeaderboardRequest, CCGetLeaderboardRequestFields>;
extern template class Message<CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields>;
extern template class MessageBuilder<CCGetWorldLeaderboardRewardRequest::Builder, CCGetWorldLeaderboardRewardRequest, CCGetWorldLeaderboardRewardRequestFields>;
extern template class Message<CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields>;
extern template class MessageBuilder<CCShowWorldLeaderboardResultRequest::Builder, CCShowWorldLeaderboardResultRequest, CCShowWorldLeaderboardResultRequestFields>;
// When a message is added, its pair of lines here needs a matching pair of instantiations in the
// .cpp file. A declaration without its counterpart compiles and then fails at link time with
// undefined members.
extern template class Message<CCGetLeaderboardResponse, CCGetLeaderboardResponseFields>;
extern template class MessageBuilder<CCGetLeaderboardResponse::Builder, CCGetLeaderboardResponse, CCGetLeaderboardResponseFields>;
extern template class Message<CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields>;
extern template class MessageBuilder<CCGetWorldLeaderboardRewardResponse::Builder, CCGetWorldLeaderboardRewardResponse, CCGetWorldLeaderboardRewardResponseFields>;
extern template class Message<CCGetUserInfoRequest, CCGetUserInfoRequestFields>;
extern template class MessageBuilder<CCGetUserInfoRequest::Builder, CCGetUserInfoRequest, CCGetUserInfoRequestFields>;
extern template class Message<CCGetUserInfoResponse, CCGetUserInfoResponseFields>;
extern template class MessageBuilder<CCGetUserInfoResponse::Builder, CCGetUserInfoResponse, CCGetUserInfoResponseFields>;
extern template class Message<CCSimpleUserData, CCSimpleUserDataFields>;
extern template class MessageBuilder<CCSimpleUserData::Builder, CCSimpleUserData, CCSimpleUserDataFields>;
extern template class Message<CCMulMatchInfoRequest, CCMulMatchInfoRequestFields>;
extern template class MessageBuilder<CCMulMatchInfoRequest::Builder, CCMulMatchInfoRequest, CCMulMatchInfoRequestFields>;
extern template class Message<CCMulMatchInfoResponse, CCMulMatchInfoResponseFields>;
extern template class MessageBuilder<CCMulMatchInfoResponse::Builder, CCMulMatchInfoResponse, CCMulMatchInfoResponseFields>;
extern template class Message<CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields>;
extern template class MessageBuilder<CCGetRandomSocialIdsRequest::Builder, CCGetRandomSocialIdsRequest, CCGetRandomSocialIdsRequestFields>;
extern template class Message<CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields>;
extern template class MessageBuilder<CCGetRandomSocialIdsResponse::Builder, CCGetRandomSocialIdsResponse, CCGetRandomSocialIdsResponseFields>;
extern template class Message<CCContestStatisStatus, CCContestStatisStatusFields>;
extern template class MessageBuilder<CCContestStatisStatus::Builder, CCContestStatisStatus, CCContestStatisStatusFields>;
extern template class Message<CCCWStatStatus, CCCWStatStatusFields>;
extern template class MessageBuilder<CCCWStatStatus::Builder, CCCWStatStatus, CCCWStatStatusFields>;
// Although this message has the same layout as CCContestStatisStatus, it needs its own pair: the
// templates are instantiated per C++ type, not per field layout.
extern template class Message<CCStatStatus, CCStatStatusFields>;
extern template class MessageBuilder<CCStatStatus::Builder, CCStatStatus, CCStatStatusFields>;

}  // namespace brisvane::wire
