// Made from game/wire/login.proto by protoc-gen-wire. The records and builders of its messages.
#pragma once

#include "game/wire/record.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/match.wire.h"
#include "game/wire/rewards.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane::wire {

// Declares the login, account, version check, heartbeat, settings, notice and support messages,
// each as a read-only record paired with a Builder that fills it. Values go in through chained
// setters on the Builder, the MessageBuilder base turns them into a record, and the record gives
// them back through const getters. The values sit in a Fields struct that is only named here,
// behind a shared_ptr to const void. Forward declarations come first because records use one
// another before they are defined, as CCLoginResponse does with CCSettingStatus. Builders follow
// the records because they name other records' nested Builder types, which needs those records
// complete.
class CCLoginRequest;
// Stays an incomplete type in this header. It serves as a template argument, and nothing here
// takes its size or touches its members, so code that includes the header reaches the values
// through the accessors and does not depend on the struct's layout.
struct CCLoginRequestFields;
class CCLoginExtraData;
struct CCLoginExtraDataFields;
class CCLoginResponse;
struct CCLoginResponseFields;
class CCConfig;
struct CCConfigFields;
class CCCreateAccountRequest;
struct CCCreateAccountRequestFields;
class CCCreateAccountResponse;
struct CCCreateAccountResponseFields;
class CCUserAccount;
struct CCUserAccountFields;
class CCThirdAccount;
struct CCThirdAccountFields;
class CCCheckRsAndVersionRequest;
struct CCCheckRsAndVersionRequestFields;
class CCCheckRsAndVersionResponse;
struct CCCheckRsAndVersionResponseFields;
class CCVersionInf;
struct CCVersionInfFields;
class CCFileItem;
struct CCFileItemFields;
class CCFileHash;
struct CCFileHashFields;
class CCFileHashList;
struct CCFileHashListFields;
class CCHeartbeatRequest;
struct CCHeartbeatRequestFields;
class CCHeartbeatResponse;
struct CCHeartbeatResponseFields;
class CCServerTimeRequest;
struct CCServerTimeRequestFields;
class CCServerTimeResponse;
struct CCServerTimeResponseFields;
class CCApplicationFocusRequest;
struct CCApplicationFocusRequestFields;
class CCApplicationFocusResponse;
struct CCApplicationFocusResponseFields;
class CCThirdAccountItem;
struct CCThirdAccountItemFields;
class CCLinkThirdAccountRequest;
struct CCLinkThirdAccountRequestFields;
class CCLinkThirdAccountResponse;
struct CCLinkThirdAccountResponseFields;
class CCLinkThirdRewardStatus;
struct CCLinkThirdRewardStatusFields;
class CCGainLinkThirdAccountRewardRequest;
struct CCGainLinkThirdAccountRewardRequestFields;
class CCGainLinkThirdAccountRewardResponse;
struct CCGainLinkThirdAccountRewardResponseFields;
class CCGetThirdTokenRequest;
struct CCGetThirdTokenRequestFields;
class CCGetThirdTokenResponse;
struct CCGetThirdTokenResponseFields;
class CCRestoreAccountRequest;
struct CCRestoreAccountRequestFields;
class CCRestoreAccountResponse;
struct CCRestoreAccountResponseFields;
class CCSyncUserAccountRequest;
struct CCSyncUserAccountRequestFields;
class CCSyncUserAccountResponse;
struct CCSyncUserAccountResponseFields;
class CCRequireDataRequest;
struct CCRequireDataRequestFields;
class CCRequireDataResponse;
struct CCRequireDataResponseFields;
class CCSettingStatus;
struct CCSettingStatusFields;
class CCUpdateSettingRequest;
struct CCUpdateSettingRequestFields;
class CCNoticeItem;
struct CCNoticeItemFields;
class CCNoticeResponse;
struct CCNoticeResponseFields;
class CCSupportRequest;
struct CCSupportRequestFields;
class CCSupportResponse;
struct CCSupportResponseFields;
class CCManualChangePlayDataResponse;
struct CCManualChangePlayDataResponseFields;

// The methods declared here are all const, so a finished request is read and not edited; a
// different one has to be built. Text and message getters return references, so copy a value out
// if it must outlive the record. The two template arguments bind the shared Message code to this
// class and its own fields struct, and must name a matching pair.
class CCLoginRequest final : public Message<CCLoginRequest, CCLoginRequestFields> {
 public:
  // Declared now and defined after the records, because its definition names
  // CCLoginExtraData::Builder and a nested type cannot be looked up in a class that is still
  // incomplete. Being a member, it may also use the private constructor below.
  class Builder;
  // The message's name in the proto schema, whose package differs from the C++ namespace
  // brisvane::wire. It is data, so renaming the C++ class does not change it, and it has to stay
  // in step with the schema instead. The view points at a string literal and stays valid for the
  // whole run.
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLoginRequest";
  // Protobuf puts field numbers on the wire and leaves names out. A number that peers already use
  // must therefore keep its field: giving 1 to something other than id would make old bytes land
  // in the wrong place without an error whenever the wire types agree.
  static constexpr int IdFieldNumber = 1;
  static constexpr int TokenFieldNumber = 2;
  static constexpr int ClientVersionFieldNumber = 3;
  static constexpr int ExtraDataFieldNumber = 4;
  static constexpr int VersionTypeFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCLoginRequestFieldNames = {"client_version", "extra_data", "id", "token", "version_type"};
  // A tag is the field number times 8 plus the wire type. client_version is number 3 and
  // length-delimited, type 2, so 3 * 8 + 2 = 26; version_type is number 5 and a varint, type 0, so
  // 40. Rows follow the names, so id, number 1, sits at index 2 with tag 10. A new field goes in
  // at the same index in both arrays, and both sizes grow; an array with too few entries still
  // compiles and is padded with empty names or zero tags.
  static constexpr std::array<std::uint32_t, 5> _cCLoginRequestFieldTags = {26, 34, 10, 18, 40};

  // Public, unlike the constructor that takes fields, so a record can be declared first and
  // assigned later, or held in a vector, without a Builder.
  CCLoginRequest() = default;
  // Each single field has such a check because a plain getter cannot tell a field that was never
  // set from one set to its default. An id set to the empty text and an absent id may read alike
  // through Id, and HasId is what separates them.
  bool HasId() const;
  const std::string& Id() const;
  bool HasToken() const;
  const std::string& Token() const;
  bool HasClientVersion() const;
  const std::string& ClientVersion() const;
  bool HasExtraData() const;
  // Returns a reference, so it has no way to report that the part was absent. Ask HasExtraData
  // first wherever a missing part and an empty one mean different things.
  const CCLoginExtraData& ExtraData() const;
  bool HasVersionType() const;
  std::int32_t VersionType() const;

 private:
  // The nested Builder already has access to private members, but its base template does not
  // inherit that access. Naming the base as a friend is what lets the shared build code there
  // construct this record.
  friend class MessageBuilder<Builder, CCLoginRequest, CCLoginRequestFields>;
  // Any shared_ptr to an object converts to shared_ptr to const void, so the compiler cannot check
  // what is passed. The caller must hand over a CCLoginRequestFields; another message's struct
  // would compile and then be read with the wrong layout. explicit stops a stray shared_ptr from
  // turning into a record by itself, and private limits who can make the mistake.
  explicit CCLoginRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The type of extra_data in CCLoginRequest. Protobuf writes a nested message as its byte length
// followed by its own fields: version_sdk_int 30 alone is the two bytes 8, 30, and inside the
// request it becomes 34, 2, 8, 30.
class CCLoginExtraData final : public Message<CCLoginExtraData, CCLoginExtraDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLoginExtraData";
  static constexpr int VersionSdkIntFieldNumber = 1;
  static constexpr int OsTypeFieldNumber = 2;
  static constexpr int CountryFieldNumber = 3;
  static constexpr int CpuFieldNumber = 4;
  static constexpr int PhoneNameFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCLoginExtraDataFieldNames = {"country", "cpu", "os_type", "phone_name", "version_sdk_int"};
  // Here the row order is far from the number order. version_sdk_int has number 1 but its name
  // sorts last, so tag 8 stands at index 4, while country, number 3, comes first with 26. country
  // precedes cpu because o is below p in the second byte.
  static constexpr std::array<std::uint32_t, 5> _cCLoginExtraDataFieldTags = {26, 34, 16, 42, 8};

  CCLoginExtraData() = default;
  bool HasVersionSdkInt() const;
  std::int32_t VersionSdkInt() const;
  bool HasOsType() const;
  // A bare number with no enum type behind it, so nothing at this level turns away a value the
  // reader does not know. Code that switches on it needs a default branch.
  std::int32_t OsType() const;
  bool HasCountry() const;
  const std::string& Country() const;
  bool HasCpu() const;
  const std::string& Cpu() const;
  bool HasPhoneName() const;
  const std::string& PhoneName() const;

 private:
  friend class MessageBuilder<Builder, CCLoginExtraData, CCLoginExtraDataFields>;
  explicit CCLoginExtraData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Gathers what one login answer can carry. Seven of the nine fields are nested messages with a
// presence check each, so the arrival of the response does not prove that any given part came
// along. CCConfig and CCSettingStatus are defined further down; the other five part types come
// from the included headers.
class CCLoginResponse final : public Message<CCLoginResponse, CCLoginResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLoginResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int UserDataFieldNumber = 2;
  static constexpr int ServerTimeFieldNumber = 3;
  static constexpr int AccWinStatusFieldNumber = 4;
  static constexpr int CycleTimeRewardStatusFieldNumber = 5;
  static constexpr int DailyLoginRewardStatusFieldNumber = 6;
  static constexpr int SettingStatusFieldNumber = 7;
  static constexpr int ConfigFieldNumber = 8;
  static constexpr int CtrlDataFieldNumber = 9;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 9> _cCLoginResponseFieldNames = {"acc_win_status", "config", "ctrl_data", "cycle_time_reward_status", "daily_login_reward_status", "result", "server_time", "setting_status", "user_data"};
  // config is number 8 and length-delimited, so 8 * 8 + 2 = 66, and ctrl_data, number 9, gives 74.
  // That is the highest tag and still below 128, so each tag here takes one byte. Field numbers
  // from 16 up would need two.
  static constexpr std::array<std::uint32_t, 9> _cCLoginResponseFieldTags = {34, 66, 74, 42, 50, 8, 24, 58, 18};

  CCLoginResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;
  bool HasServerTime() const;
  // Sixty-four bits wide, so keep it in an int64: a value above 2147483647 would not survive in an
  // int. As a varint, 300 is written 172, 2, which with the tag 24 makes three bytes.
  std::int64_t ServerTime() const;
  bool HasAccWinStatus() const;
  const CCAccWinStatus& AccWinStatus() const;
  bool HasCycleTimeRewardStatus() const;
  const CCCycleTimeRewardStatus& CycleTimeRewardStatus() const;
  bool HasDailyLoginRewardStatus() const;
  const CCDailyLoginRewardStatus& DailyLoginRewardStatus() const;
  bool HasSettingStatus() const;
  // The same record type travels the other way in CCUpdateSettingRequest, so a change to
  // CCSettingStatus alters both messages at once.
  const CCSettingStatus& SettingStatus() const;
  bool HasConfig() const;
  const CCConfig& Config() const;
  bool HasCtrlData() const;
  const CCCtrlData& CtrlData() const;

 private:
  friend class MessageBuilder<Builder, CCLoginResponse, CCLoginResponseFields>;
  explicit CCLoginResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Reaches the reader as the config part of CCLoginResponse. The types do not state units, and the
// two intervals are floats while the sleep time is an integer, so do not assume that the three
// share one unit.
class CCConfig final : public Message<CCConfig, CCConfigFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCConfig";
  static constexpr int HeartMaxUnreachableTimesFieldNumber = 1;
  static constexpr int HeartCheckIntervalFieldNumber = 2;
  static constexpr int HeartUnreachableCheckIntervalFieldNumber = 3;
  static constexpr int TcpThreadSleepTimeFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCConfigFieldNames = {"heart_check_interval", "heart_max_unreachable_times", "heart_unreachable_check_interval", "tcp_thread_sleep_time"};
  // The two intervals use wire type 5, a fixed four-byte value, which is why their tags are odd: 2
  // * 8 + 5 = 21 and 3 * 8 + 5 = 29. An interval of 2.5 is written as 21, 0, 0, 32, 64, low byte
  // first. Changing such a field to a number type sent as a varint would change its tag too.
  static constexpr std::array<std::uint32_t, 4> _cCConfigFieldTags = {21, 8, 29, 32};

  CCConfig() = default;
  bool HasHeartMaxUnreachableTimes() const;
  std::int32_t HeartMaxUnreachableTimes() const;
  bool HasHeartCheckInterval() const;
  // Single precision, about seven significant digits. An interval sent as 0.1 comes back as the
  // nearest float, which is not equal to the double literal 0.1, so avoid exact comparison against
  // doubles.
  float HeartCheckInterval() const;
  bool HasHeartUnreachableCheckInterval() const;
  float HeartUnreachableCheckInterval() const;
  bool HasTcpThreadSleepTime() const;
  std::int32_t TcpThreadSleepTime() const;

 private:
  friend class MessageBuilder<Builder, CCConfig, CCConfigFields>;
  explicit CCConfig(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// With type unset, the protobuf encoding of this request is zero bytes, and zero bytes are still a
// valid message. An empty request therefore shows up through HasType returning false and not as a
// decoding error.
class CCCreateAccountRequest final : public Message<CCCreateAccountRequest, CCCreateAccountRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCreateAccountRequest";
  static constexpr int TypeFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCCreateAccountRequestFieldNames = {"type"};
  static constexpr std::array<std::uint32_t, 1> _cCCreateAccountRequestFieldTags = {8};

  CCCreateAccountRequest() = default;
  bool HasType() const;
  std::int32_t Type() const;

 private:
  friend class MessageBuilder<Builder, CCCreateAccountRequest, CCCreateAccountRequestFields>;
  explicit CCCreateAccountRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The result code and the account are independent fields, so check HasUserAccount as well as
// Result before using the account. An account holding just the id "a" is 10, 1, 97 on its own and
// 18, 3, 10, 1, 97 inside this response. CCSyncUserAccountResponse has the same names, numbers and
// types.
class CCCreateAccountResponse final : public Message<CCCreateAccountResponse, CCCreateAccountResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCreateAccountResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int UserAccountFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCCreateAccountResponseFieldNames = {"result", "user_account"};
  static constexpr std::array<std::uint32_t, 2> _cCCreateAccountResponseFieldTags = {8, 18};

  CCCreateAccountResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;

 private:
  friend class MessageBuilder<Builder, CCCreateAccountResponse, CCCreateAccountResponseFields>;
  explicit CCCreateAccountResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Shared by four responses: creating, linking, restoring and syncing an account. Adding or
// renumbering a field here changes what all four carry. Its id and token have the same numbers, 1
// and 2, as the fields of those names in CCLoginRequest.
class CCUserAccount final : public Message<CCUserAccount, CCUserAccountFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUserAccount";
  static constexpr int IdFieldNumber = 1;
  static constexpr int TokenFieldNumber = 2;
  static constexpr int ThirdAccountFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCUserAccountFieldNames = {"id", "third_account", "token"};
  // third_account sorts ahead of token, since h is below o in the second byte, so the tags read
  // 10, 26, 18 instead of rising.
  static constexpr std::array<std::uint32_t, 3> _cCUserAccountFieldTags = {10, 26, 18};

  CCUserAccount() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasToken() const;
  const std::string& Token() const;
  bool HasThirdAccount() const;
  const CCThirdAccount& ThirdAccount() const;

 private:
  friend class MessageBuilder<Builder, CCUserAccount, CCUserAccountFields>;
  explicit CCUserAccount(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Three texts that can be present in any combination; nothing in the record asks for at least one
// or forbids several. Do not mix it up with CCThirdAccountItem, which describes one account by
// type, sub type, id and token.
class CCThirdAccount final : public Message<CCThirdAccount, CCThirdAccountFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCThirdAccount";
  static constexpr int SocialIdFieldNumber = 1;
  static constexpr int MailAddrFieldNumber = 2;
  static constexpr int PhoneNoFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCThirdAccountFieldNames = {"mail_addr", "phone_no", "social_id"};
  static constexpr std::array<std::uint32_t, 3> _cCThirdAccountFieldTags = {18, 26, 10};

  CCThirdAccount() = default;
  // An empty text that was set and a text that was not set differ on the wire as well: an empty
  // social_id is the two bytes 10, 0, while an absent one adds no bytes.
  bool HasSocialId() const;
  const std::string& SocialId() const;
  bool HasMailAddr() const;
  const std::string& MailAddr() const;
  bool HasPhoneNo() const;
  const std::string& PhoneNo() const;

 private:
  friend class MessageBuilder<Builder, CCThirdAccount, CCThirdAccountFields>;
  explicit CCThirdAccount(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// client_version has number 1 here but 3 in CCLoginRequest, so its tag is 10 here and 26 there.
// Use the constant of the class at hand; the two are not interchangeable even though the field
// names match.
class CCCheckRsAndVersionRequest final : public Message<CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCheckRsAndVersionRequest";
  static constexpr int ClientVersionFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCCheckRsAndVersionRequestFieldNames = {"client_version"};
  static constexpr std::array<std::uint32_t, 1> _cCCheckRsAndVersionRequestFieldTags = {10};

  CCCheckRsAndVersionRequest() = default;
  bool HasClientVersion() const;
  const std::string& ClientVersion() const;

 private:
  friend class MessageBuilder<Builder, CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields>;
  explicit CCCheckRsAndVersionRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Answers with up to two separate parts, a file description and version details, next to the
// result code. Either can be present without the other, so test each on its own.
class CCCheckRsAndVersionResponse final : public Message<CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCheckRsAndVersionResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RsInfoCfgItemFieldNumber = 2;
  static constexpr int VersionInfFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCCheckRsAndVersionResponseFieldNames = {"result", "rs_info_cfg_item", "version_inf"};
  static constexpr std::array<std::uint32_t, 3> _cCCheckRsAndVersionResponseFieldTags = {8, 18, 26};

  CCCheckRsAndVersionResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasRsInfoCfgItem() const;
  // The field name ends in item, but its type is CCFileItem and not the CCItem used for rewards in
  // CCVersionInf.
  const CCFileItem& RsInfoCfgItem() const;
  bool HasVersionInf() const;
  const CCVersionInf& VersionInf() const;

 private:
  friend class MessageBuilder<Builder, CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields>;
  explicit CCCheckRsAndVersionResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Mixes single fields with one repeated field. The repeated one has no presence check, so its
// accessors come as list, count and get by index, where the single ones come as a check and a
// getter.
class CCVersionInf final : public Message<CCVersionInf, CCVersionInfFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCVersionInf";
  static constexpr int ServerVersionFieldNumber = 1;
  static constexpr int ClientUpgradeStateFieldNumber = 2;
  static constexpr int ShowUpgradeTypeFieldNumber = 3;
  static constexpr int RewardItemsFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCVersionInfFieldNames = {"client_upgrade_state", "reward_items", "server_version", "show_upgrade_type"};
  // The tag 34 of reward_items stands in front of each element and not once for the whole list:
  // two items are written as two runs of 34, length, bytes. A reader must append on each meeting
  // of the tag, or it would keep just the last item.
  static constexpr std::array<std::uint32_t, 4> _cCVersionInfFieldTags = {16, 34, 10, 24};

  CCVersionInf() = default;
  bool HasServerVersion() const;
  const std::string& ServerVersion() const;
  bool HasClientUpgradeState() const;
  std::int32_t ClientUpgradeState() const;
  bool HasShowUpgradeType() const;
  std::int32_t ShowUpgradeType() const;
  // An absent list and an empty one are the same thing in protobuf, which is why there is no check
  // method. Test for an empty vector or a count of 0.
  const std::vector<CCItem>& RewardItemsList() const;
  int RewardItemsCount() const;
  // Indexes run from 0 to RewardItemsCount() - 1, so with three items 0, 1 and 2 are usable. Check
  // the count before asking for an element, above all for index 0 of a list that may be empty.
  const CCItem& GetRewardItems(int index) const;

 private:
  friend class MessageBuilder<Builder, CCVersionInf, CCVersionInfFields>;
  explicit CCVersionInf(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Describes one file by name, digest text, address and size. The parts are independently optional,
// so a file can be named without a size or an address, and code that fetches or compares it needs
// the matching checks first.
class CCFileItem final : public Message<CCFileItem, CCFileItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCFileItem";
  static constexpr int NameFieldNumber = 1;
  static constexpr int Md5FieldNumber = 2;
  static constexpr int UrlFieldNumber = 3;
  static constexpr int SizeFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCFileItemFieldNames = {"md5", "name", "size", "url"};
  // The rows run md5, name, size, url, so the numbers behind them are 2, 1, 4, 3. size is the
  // single varint, 4 * 8 + 0 = 32; the three texts have tags that leave 2 when divided by 8.
  static constexpr std::array<std::uint32_t, 4> _cCFileItemFieldTags = {18, 10, 32, 26};

  CCFileItem() = default;
  bool HasName() const;
  const std::string& Name() const;
  bool HasMd5() const;
  // Held as text, and nothing in the type fixes a length or the case of its letters. Bring both
  // sides to one form before comparing it with a digest computed elsewhere.
  const std::string& Md5() const;
  bool HasUrl() const;
  const std::string& Url() const;
  bool HasSize() const;
  // The value of the message's size field, not the number of bytes the record itself takes when
  // encoded. Being 64 bits, it can describe files past 2 GB; narrowing it to int would lose that.
  std::int64_t Size() const;

 private:
  friend class MessageBuilder<Builder, CCFileItem, CCFileItemFields>;
  explicit CCFileItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Pairs a file name with a hash text. The message does not say which algorithm made the hash, so
// both ends have to agree on that outside it.
class CCFileHash final : public Message<CCFileHash, CCFileHashFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCFileHash";
  static constexpr int FileNameFieldNumber = 1;
  static constexpr int FileHashFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCFileHashFieldNames = {"file_hash", "file_name"};
  // file_hash sorts before file_name, h being below n, although its number is the higher one. That
  // is why 18 comes before 10.
  static constexpr std::array<std::uint32_t, 2> _cCFileHashFieldTags = {18, 10};

  CCFileHash() = default;
  bool HasFileName() const;
  const std::string& FileName() const;
  bool HasFileHash() const;
  const std::string& FileHash() const;

 private:
  friend class MessageBuilder<Builder, CCFileHash, CCFileHashFields>;
  explicit CCFileHash(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Gives a list a message of its own, since protobuf has no way to send a bare repeated field at
// the top level. Nothing here keeps file names unique: the same name can occur twice, and code
// that turns the list into a map must decide which entry wins.
class CCFileHashList final : public Message<CCFileHashList, CCFileHashListFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCFileHashList";
  static constexpr int ListFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCFileHashListFieldNames = {"list"};
  static constexpr std::array<std::uint32_t, 1> _cCFileHashListFieldTags = {10};

  CCFileHashList() = default;
  // The doubled word comes from the pattern field name plus List, applied to a field that is
  // itself called list. By the same pattern the count is ListCount and a single element is
  // GetList.
  const std::vector<CCFileHash>& ListList() const;
  int ListCount() const;
  const CCFileHash& GetList(int index) const;

 private:
  friend class MessageBuilder<Builder, CCFileHashList, CCFileHashListFields>;
  explicit CCFileHashList(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds one 64-bit time and nothing that names the sender, unlike the requests here that carry an
// id. With the time unset it encodes to zero bytes.
class CCHeartbeatRequest final : public Message<CCHeartbeatRequest, CCHeartbeatRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCHeartbeatRequest";
  static constexpr int RequestTimeFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCHeartbeatRequestFieldNames = {"request_time"};
  static constexpr std::array<std::uint32_t, 1> _cCHeartbeatRequestFieldTags = {8};

  CCHeartbeatRequest() = default;
  bool HasRequestTime() const;
  std::int64_t RequestTime() const;

 private:
  friend class MessageBuilder<Builder, CCHeartbeatRequest, CCHeartbeatRequestFields>;
  explicit CCHeartbeatRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has the same field, number and type as CCHeartbeatRequest, so the bytes of one decode as the
// other: a time of 300 is 8, 172, 2 in both. The value is called request time here too; a server
// clock reading is a separate field in CCServerTimeResponse.
class CCHeartbeatResponse final : public Message<CCHeartbeatResponse, CCHeartbeatResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCHeartbeatResponse";
  static constexpr int RequestTimeFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCHeartbeatResponseFieldNames = {"request_time"};
  static constexpr std::array<std::uint32_t, 1> _cCHeartbeatResponseFieldTags = {8};

  CCHeartbeatResponse() = default;
  bool HasRequestTime() const;
  std::int64_t RequestTime() const;

 private:
  friend class MessageBuilder<Builder, CCHeartbeatResponse, CCHeartbeatResponseFields>;
  explicit CCHeartbeatResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One of four requests here whose single field is id with tag 10. Protobuf bytes do not say which
// message they hold, so the message kind must be known from outside before decoding; the wrong
// class would accept these bytes without complaint.
class CCServerTimeRequest final : public Message<CCServerTimeRequest, CCServerTimeRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCServerTimeRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCServerTimeRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCServerTimeRequestFieldTags = {10};

  CCServerTimeRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCServerTimeRequest, CCServerTimeRequestFields>;
  explicit CCServerTimeRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// server_time is number 2 in this message and number 3 in CCLoginResponse, so the tag is 16 here
// and 24 there. The types agree, so the value itself can be handed from either message to the same
// code.
class CCServerTimeResponse final : public Message<CCServerTimeResponse, CCServerTimeResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCServerTimeResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ServerTimeFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCServerTimeResponseFieldNames = {"result", "server_time"};
  static constexpr std::array<std::uint32_t, 2> _cCServerTimeResponseFieldTags = {8, 16};

  CCServerTimeResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasServerTime() const;
  std::int64_t ServerTime() const;

 private:
  friend class MessageBuilder<Builder, CCServerTimeResponse, CCServerTimeResponseFields>;
  explicit CCServerTimeResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Reports a two-way state together with an id. The id and the flag are separately optional, and a
// request that holds the flag alone is still well formed.
class CCApplicationFocusRequest final : public Message<CCApplicationFocusRequest, CCApplicationFocusRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCApplicationFocusRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int FocusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCApplicationFocusRequestFieldNames = {"focus", "id"};
  static constexpr std::array<std::uint32_t, 2> _cCApplicationFocusRequestFieldTags = {16, 10};

  CCApplicationFocusRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  // Matters more for a bool than for most types: false is a real value to report, so a false from
  // Focus alone does not show whether the sender said so or left the field out.
  bool HasFocus() const;
  bool Focus() const;

 private:
  friend class MessageBuilder<Builder, CCApplicationFocusRequest, CCApplicationFocusRequestFields>;
  explicit CCApplicationFocusRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries a result code alone. A result of 0 that was set is the two bytes 8, 0, whereas an unset
// one is an empty message, and HasResult tells them apart.
class CCApplicationFocusResponse final : public Message<CCApplicationFocusResponse, CCApplicationFocusResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCApplicationFocusResponse";
  static constexpr int ResultFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCApplicationFocusResponseFieldNames = {"result"};
  static constexpr std::array<std::uint32_t, 1> _cCApplicationFocusResponseFieldTags = {8};

  CCApplicationFocusResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;

 private:
  friend class MessageBuilder<Builder, CCApplicationFocusResponse, CCApplicationFocusResponseFields>;
  explicit CCApplicationFocusResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Describes one outside account and is used by six messages: the request and the response for
// linking, for fetching a token and for restoring. Any new field therefore shows up in all six.
class CCThirdAccountItem final : public Message<CCThirdAccountItem, CCThirdAccountItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCThirdAccountItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int SubTypeFieldNumber = 2;
  static constexpr int IdFieldNumber = 3;
  static constexpr int TokenFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCThirdAccountItemFieldNames = {"id", "sub_type", "token", "type"};
  // Only type and sub_type are varints, with 8 and 16; id and token are texts with 26 and 34. id
  // has number 3 here although it is number 1 in the messages that carry this item, so a tag taken
  // from one of those would hit type instead.
  static constexpr std::array<std::uint32_t, 4> _cCThirdAccountItemFieldTags = {26, 16, 34, 8};

  CCThirdAccountItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  // Checked apart from Type, so an item can give a type and no sub type. Do not read a sub type of
  // 0 as chosen unless this returns true.
  bool HasSubType() const;
  std::int32_t SubType() const;
  bool HasId() const;
  const std::string& Id() const;
  bool HasToken() const;
  const std::string& Token() const;

 private:
  friend class MessageBuilder<Builder, CCThirdAccountItem, CCThirdAccountItemFields>;
  explicit CCThirdAccountItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Two ids meet here: Id on the request itself, and Id inside the item, with different field
// numbers, 1 and 3. Take care which of them a caller passes on. CCRestoreAccountRequest has the
// same layout, so the class chosen is what tells linking from restoring.
class CCLinkThirdAccountRequest final : public Message<CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLinkThirdAccountRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCLinkThirdAccountRequestFieldNames = {"id", "item"};
  static constexpr std::array<std::uint32_t, 2> _cCLinkThirdAccountRequestFieldTags = {10, 18};

  CCLinkThirdAccountRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields>;
  explicit CCLinkThirdAccountRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Returns the linked item, the account and the reward state as separate parts. Each can be absent,
// for example when the result code reports something other than a link, so the code alone is not
// enough to go by.
class CCLinkThirdAccountResponse final : public Message<CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLinkThirdAccountResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int UserAccountFieldNumber = 3;
  static constexpr int LinkThirdRewardStatusFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCLinkThirdAccountResponseFieldNames = {"item", "link_third_reward_status", "result", "user_account"};
  // item and result are low numbers, 2 and 1, but their rows are 0 and 2, since i and l sort
  // before r. user_account, number 3, comes last with 26.
  static constexpr std::array<std::uint32_t, 4> _cCLinkThirdAccountResponseFieldTags = {18, 34, 8, 26};

  CCLinkThirdAccountResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;
  bool HasLinkThirdRewardStatus() const;
  const CCLinkThirdRewardStatus& LinkThirdRewardStatus() const;

 private:
  friend class MessageBuilder<Builder, CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields>;
  explicit CCLinkThirdAccountResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The link reward state, shared by the answers to linking, to gaining the reward and to
// CCRequireDataRequest. It holds a single number today, and being a message it can gain fields
// without any change to those three.
class CCLinkThirdRewardStatus final : public Message<CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCLinkThirdRewardStatus";
  static constexpr int FbRewardStateFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCLinkThirdRewardStatusFieldNames = {"fb_reward_state"};
  static constexpr std::array<std::uint32_t, 1> _cCLinkThirdRewardStatusFieldTags = {8};

  CCLinkThirdRewardStatus() = default;
  bool HasFbRewardState() const;
  // A state number and not a flag. Compare it with the state you mean; testing it as true or false
  // would merge all values other than 0.
  std::int32_t FbRewardState() const;

 private:
  friend class MessageBuilder<Builder, CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields>;
  explicit CCLinkThirdRewardStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries an id and no choice of reward, so the request itself cannot say which of several rewards
// is meant.
class CCGainLinkThirdAccountRewardRequest final : public Message<CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGainLinkThirdAccountRewardRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGainLinkThirdAccountRewardRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGainLinkThirdAccountRewardRequestFieldTags = {10};

  CCGainLinkThirdAccountRewardRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields>;
  explicit CCGainLinkThirdAccountRewardRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Holds the item, the asset data and the link reward state in one answer, so a reader can update
// all three from the same message. Each is optional and needs its own check.
class CCGainLinkThirdAccountRewardResponse final : public Message<CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGainLinkThirdAccountRewardResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int AssetDataFieldNumber = 3;
  static constexpr int LinkThirdRewardStatusFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCGainLinkThirdAccountRewardResponseFieldNames = {"asset_data", "item", "link_third_reward_status", "result"};
  // item is number 2 with tag 18, just as in CCLinkThirdAccountResponse, but there it holds a
  // CCThirdAccountItem and here a CCItem. The tag looks the same for both, so decoding with the
  // wrong class is not caught by it.
  static constexpr std::array<std::uint32_t, 4> _cCGainLinkThirdAccountRewardResponseFieldTags = {26, 18, 34, 8};

  CCGainLinkThirdAccountRewardResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasAssetData() const;
  const CCAssetData& AssetData() const;
  bool HasLinkThirdRewardStatus() const;
  const CCLinkThirdRewardStatus& LinkThirdRewardStatus() const;

 private:
  friend class MessageBuilder<Builder, CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields>;
  explicit CCGainLinkThirdAccountRewardResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Looks like CCLinkThirdAccountRequest with a flag added, and its first two fields have the same
// numbers and types. A reader that knows just those two would skip the tag 24 as an unknown field.
class CCGetThirdTokenRequest final : public Message<CCGetThirdTokenRequest, CCGetThirdTokenRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetThirdTokenRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int IsLinkFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCGetThirdTokenRequestFieldNames = {"id", "is_link", "item"};
  // is_link sorts before item, since s is below t in the second byte, so number 3 stands ahead of
  // number 2 and the tags read 10, 24, 18.
  static constexpr std::array<std::uint32_t, 3> _cCGetThirdTokenRequestFieldTags = {10, 24, 18};

  CCGetThirdTokenRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  // Tells a sender that said false from one that gave no answer. Decide what an absent flag means
  // before branching on IsLink.
  bool HasIsLink() const;
  bool IsLink() const;

 private:
  friend class MessageBuilder<Builder, CCGetThirdTokenRequest, CCGetThirdTokenRequestFields>;
  explicit CCGetThirdTokenRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The flag is_link appears in both the request and this answer, but with number 3 there and 5
// here, giving tags 24 and 40. Tag 24 in this message belongs to valid_et, so the constants of the
// two classes must not be swapped.
class CCGetThirdTokenResponse final : public Message<CCGetThirdTokenResponse, CCGetThirdTokenResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetThirdTokenResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int ValidEtFieldNumber = 3;
  static constexpr int BaseDataFieldNumber = 4;
  static constexpr int IsLinkFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCGetThirdTokenResponseFieldNames = {"base_data", "is_link", "item", "result", "valid_et"};
  static constexpr std::array<std::uint32_t, 5> _cCGetThirdTokenResponseFieldTags = {34, 40, 18, 8, 24};

  CCGetThirdTokenResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  bool HasValidEt() const;
  // A 64-bit varint with no unit in its type. Keep the full width when storing it or doing sums
  // with it, so that large values are not cut short.
  std::int64_t ValidEt() const;
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  bool HasIsLink() const;
  bool IsLink() const;

 private:
  friend class MessageBuilder<Builder, CCGetThirdTokenResponse, CCGetThirdTokenResponseFields>;
  explicit CCGetThirdTokenResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The account to restore is described by the item, while Id stands beside it as a field of its
// own. Both are optional at this level, so a request with one of them missing can still be built
// and sent.
class CCRestoreAccountRequest final : public Message<CCRestoreAccountRequest, CCRestoreAccountRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRestoreAccountRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCRestoreAccountRequestFieldNames = {"id", "item"};
  static constexpr std::array<std::uint32_t, 2> _cCRestoreAccountRequestFieldTags = {10, 18};

  CCRestoreAccountRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCRestoreAccountRequest, CCRestoreAccountRequestFields>;
  explicit CCRestoreAccountRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Brings back both the account record and CCBaseData along with the item. base_data has number 4
// here and in CCGetThirdTokenResponse, so tag 34 means the same part in these two answers.
class CCRestoreAccountResponse final : public Message<CCRestoreAccountResponse, CCRestoreAccountResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRestoreAccountResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int UserAccountFieldNumber = 3;
  static constexpr int BaseDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCRestoreAccountResponseFieldNames = {"base_data", "item", "result", "user_account"};
  static constexpr std::array<std::uint32_t, 4> _cCRestoreAccountResponseFieldTags = {34, 18, 8, 26};

  CCRestoreAccountResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;

 private:
  friend class MessageBuilder<Builder, CCRestoreAccountResponse, CCRestoreAccountResponseFields>;
  explicit CCRestoreAccountResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Asks by id alone, and the answer repeats the whole account as a CCUserAccount instead of listing
// what changed.
class CCSyncUserAccountRequest final : public Message<CCSyncUserAccountRequest, CCSyncUserAccountRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSyncUserAccountRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCSyncUserAccountRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCSyncUserAccountRequestFieldTags = {10};

  CCSyncUserAccountRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCSyncUserAccountRequest, CCSyncUserAccountRequestFields>;
  explicit CCSyncUserAccountRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Matches CCCreateAccountResponse field for field, yet the two are separate C++ types, so a
// function written for one will not take the other. Code for both can work on the CCUserAccount
// they share.
class CCSyncUserAccountResponse final : public Message<CCSyncUserAccountResponse, CCSyncUserAccountResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSyncUserAccountResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int UserAccountFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCSyncUserAccountResponseFieldNames = {"result", "user_account"};
  static constexpr std::array<std::uint32_t, 2> _cCSyncUserAccountResponseFieldTags = {8, 18};

  CCSyncUserAccountResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;

 private:
  friend class MessageBuilder<Builder, CCSyncUserAccountResponse, CCSyncUserAccountResponseFields>;
  explicit CCSyncUserAccountResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The request names no parts, so it has no way to ask for some of the nine fields of the answer
// and not others.
class CCRequireDataRequest final : public Message<CCRequireDataRequest, CCRequireDataRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRequireDataRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCRequireDataRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCRequireDataRequestFieldTags = {10};

  CCRequireDataRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCRequireDataRequest, CCRequireDataRequestFields>;
  explicit CCRequireDataRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The widest record here together with CCLoginResponse, with nine fields: a result code, three
// lists and five nested messages. The lists have no presence check, the rest do. It leans on the
// included headers for its parts; CCLinkThirdRewardStatus is the one part defined in this header.
class CCRequireDataResponse final : public Message<CCRequireDataResponse, CCRequireDataResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRequireDataResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ArenaStatusFieldNumber = 2;
  static constexpr int LdbdStatusFieldNumber = 3;
  static constexpr int SingleLevelStatusFieldNumber = 4;
  static constexpr int PromotionItemsFieldNumber = 5;
  static constexpr int IncentiveRewardStatusFieldNumber = 6;
  static constexpr int VideoRewardStatusFieldNumber = 7;
  static constexpr int LinkThirdRewardStatusFieldNumber = 8;
  static constexpr int SingleLevelOtherDataFieldNumber = 9;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 9> _cCRequireDataResponseFieldNames = {"arena_status", "incentive_reward_status", "ldbd_status", "link_third_reward_status", "promotion_items", "result", "single_level_other_data", "single_level_status", "video_reward_status"};
  // The row order mixes the numbers thoroughly: 2, 6, 3, 8, 5, 1, 9, 4, 7. single_level_other_data
  // comes before single_level_status because o is below s. Check a changed row by dividing its tag
  // by 8: 50 gives 6 with 2 left over, which is incentive_reward_status as a length-delimited
  // field.
  static constexpr std::array<std::uint32_t, 9> _cCRequireDataResponseFieldTags = {18, 50, 26, 66, 42, 8, 74, 34, 58};

  CCRequireDataResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasArenaStatus() const;
  const CCArenaStatus& ArenaStatus() const;
  bool HasLdbdStatus() const;
  // The field name and the type name differ: ldbd_status holds a CCLeaderboardStatus. Search for
  // both when tracing this value.
  const CCLeaderboardStatus& LdbdStatus() const;
  // Repeated, although the name reads like a single status. Each element is a CCLevelItemData, and
  // an empty vector stands both for no levels and for a list that was not sent.
  const std::vector<CCLevelItemData>& SingleLevelStatusList() const;
  int SingleLevelStatusCount() const;
  const CCLevelItemData& GetSingleLevelStatus(int index) const;
  const std::vector<CCPromotionItem>& PromotionItemsList() const;
  int PromotionItemsCount() const;
  const CCPromotionItem& GetPromotionItems(int index) const;
  // The second field with a singular name that is really a list. Compare VideoRewardStatus below,
  // which follows the same naming but is one message with a presence check.
  const std::vector<CCIncentiveRewardItem>& IncentiveRewardStatusList() const;
  int IncentiveRewardStatusCount() const;
  const CCIncentiveRewardItem& GetIncentiveRewardStatus(int index) const;
  bool HasVideoRewardStatus() const;
  const CCVideoRewardStatus& VideoRewardStatus() const;
  bool HasLinkThirdRewardStatus() const;
  const CCLinkThirdRewardStatus& LinkThirdRewardStatus() const;
  bool HasSingleLevelOtherData() const;
  const CCSingleLevelOtherData& SingleLevelOtherData() const;

 private:
  friend class MessageBuilder<Builder, CCRequireDataResponse, CCRequireDataResponseFields>;
  explicit CCRequireDataResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Seven flags and one number, each with its own presence, so a record can speak about some
// settings and stay silent on others. Code that copies settings over has to check each field, or
// it would write false over a setting that was not mentioned.
class CCSettingStatus final : public Message<CCSettingStatus, CCSettingStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSettingStatus";
  static constexpr int TutorialShootFieldNumber = 1;
  static constexpr int TutorialMatchFieldNumber = 2;
  static constexpr int TutorialOpenBoxFieldNumber = 3;
  static constexpr int AlterNameFieldNumber = 4;
  static constexpr int TutorialEquipFieldNumber = 5;
  static constexpr int TutorialUpgradeFieldNumber = 6;
  static constexpr int TutorialBuySpecialofferFieldNumber = 7;
  static constexpr int AlterAvatarBehaviourFieldNumber = 8;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 8> _cCSettingStatusFieldNames = {"alter_avatar_behaviour", "alter_name", "tutorial_buy_specialoffer", "tutorial_equip", "tutorial_match", "tutorial_open_box", "tutorial_shoot", "tutorial_upgrade"};
  // Each field is a varint, so each tag is the number times 8 with nothing added, from 8 for
  // tutorial_shoot to 64 for alter_avatar_behaviour. A flag costs two bytes when set:
  // tutorial_match true is 16, 1.
  static constexpr std::array<std::uint32_t, 8> _cCSettingStatusFieldTags = {64, 32, 56, 40, 16, 24, 8, 48};

  CCSettingStatus() = default;
  bool HasTutorialShoot() const;
  bool TutorialShoot() const;
  bool HasTutorialMatch() const;
  bool TutorialMatch() const;
  bool HasTutorialOpenBox() const;
  bool TutorialOpenBox() const;
  bool HasAlterName() const;
  // A bool and not the name itself, in spite of how it reads. A player's name is not carried by
  // this message.
  bool AlterName() const;
  bool HasTutorialEquip() const;
  bool TutorialEquip() const;
  bool HasTutorialUpgrade() const;
  bool TutorialUpgrade() const;
  bool HasTutorialBuySpecialoffer() const;
  bool TutorialBuySpecialoffer() const;
  bool HasAlterAvatarBehaviour() const;
  // The odd one out among bools: an int32, so it can hold more than two states. Keep it as a
  // number and do not fold it to true or false.
  std::int32_t AlterAvatarBehaviour() const;

 private:
  friend class MessageBuilder<Builder, CCSettingStatus, CCSettingStatusFields>;
  explicit CCSettingStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Sends a whole CCSettingStatus under an id. Which of its fields were given survives the nesting,
// since the inner message keeps its own presence, so a record with one flag set still shows just
// that one as present.
class CCUpdateSettingRequest final : public Message<CCUpdateSettingRequest, CCUpdateSettingRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpdateSettingRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int SettingStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUpdateSettingRequestFieldNames = {"id", "setting_status"};
  static constexpr std::array<std::uint32_t, 2> _cCUpdateSettingRequestFieldTags = {10, 18};

  CCUpdateSettingRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasSettingStatus() const;
  const CCSettingStatus& SettingStatus() const;

 private:
  friend class MessageBuilder<Builder, CCUpdateSettingRequest, CCUpdateSettingRequestFields>;
  explicit CCUpdateSettingRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One notice, made of texts and of numbers that select behaviour. There are two content and done
// type pairs, the plain ones and the EndTime ones, with different field numbers; take both halves
// from the same pair.
class CCNoticeItem final : public Message<CCNoticeItem, CCNoticeItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCNoticeItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int TitleFieldNumber = 2;
  static constexpr int ContentFieldNumber = 3;
  static constexpr int EndTimeContentFieldNumber = 4;
  static constexpr int EndTimeDoneTypeFieldNumber = 5;
  static constexpr int ShowTypeFieldNumber = 6;
  static constexpr int DoneTypeFieldNumber = 7;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 7> _cCNoticeItemFieldNames = {"content", "done_type", "end_time_content", "end_time_done_type", "show_type", "title", "type"};
  // done_type has the highest number, 7, but is second in byte order, with 56. end_time_content
  // and end_time_done_type share their first nine bytes and are told apart by c and d.
  static constexpr std::array<std::uint32_t, 7> _cCNoticeItemFieldTags = {26, 56, 34, 40, 48, 18, 8};

  CCNoticeItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  bool HasTitle() const;
  const std::string& Title() const;
  bool HasContent() const;
  const std::string& Content() const;
  bool HasEndTimeContent() const;
  const std::string& EndTimeContent() const;
  bool HasEndTimeDoneType() const;
  // Has number 5, while DoneType below has number 7. The two are the same C++ type, so passing one
  // where the other is meant will compile.
  std::int32_t EndTimeDoneType() const;
  bool HasShowType() const;
  std::int32_t ShowType() const;
  bool HasDoneType() const;
  std::int32_t DoneType() const;

 private:
  friend class MessageBuilder<Builder, CCNoticeItem, CCNoticeItemFields>;
  explicit CCNoticeItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries a single notice and not a list: item is one nested message, so HasItem returning false
// is how an answer without a notice looks.
class CCNoticeResponse final : public Message<CCNoticeResponse, CCNoticeResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCNoticeResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCNoticeResponseFieldNames = {"item", "result"};
  static constexpr std::array<std::uint32_t, 2> _cCNoticeResponseFieldTags = {18, 8};

  CCNoticeResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCNoticeItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCNoticeResponse, CCNoticeResponseFields>;
  explicit CCNoticeResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Four free texts with no limit on length or content at this level. The address is plain text as
// well, so any check of its form has to happen before the request is built.
class CCSupportRequest final : public Message<CCSupportRequest, CCSupportRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSupportRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int EmailAddrFieldNumber = 2;
  static constexpr int TitleFieldNumber = 3;
  static constexpr int ContentFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCSupportRequestFieldNames = {"content", "email_addr", "id", "title"};
  // The names sort as content, email_addr, id, title while the numbers are 4, 2, 1, 3. All four
  // are texts, so each tag is the number times 8 plus 2.
  static constexpr std::array<std::uint32_t, 4> _cCSupportRequestFieldTags = {34, 18, 10, 26};

  CCSupportRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasEmailAddr() const;
  const std::string& EmailAddr() const;
  bool HasTitle() const;
  const std::string& Title() const;
  bool HasContent() const;
  const std::string& Content() const;

 private:
  friend class MessageBuilder<Builder, CCSupportRequest, CCSupportRequestFields>;
  explicit CCSupportRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// content is number 2 here but 4 in CCSupportRequest, so the tag is 18 in the answer and 34 in the
// question. In the request, 18 belongs to email_addr.
class CCSupportResponse final : public Message<CCSupportResponse, CCSupportResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCSupportResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ContentFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCSupportResponseFieldNames = {"content", "result"};
  static constexpr std::array<std::uint32_t, 2> _cCSupportResponseFieldTags = {18, 8};

  CCSupportResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasContent() const;
  const std::string& Content() const;

 private:
  friend class MessageBuilder<Builder, CCSupportResponse, CCSupportResponseFields>;
  explicit CCSupportResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Same two fields, numbers and types as CCSupportResponse. The bytes cannot tell them apart, so
// the class must be chosen from what the caller already knows about the message.
class CCManualChangePlayDataResponse final : public Message<CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCManualChangePlayDataResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ContentFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCManualChangePlayDataResponseFieldNames = {"content", "result"};
  static constexpr std::array<std::uint32_t, 2> _cCManualChangePlayDataResponseFieldTags = {18, 8};

  CCManualChangePlayDataResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasContent() const;
  const std::string& Content() const;

 private:
  friend class MessageBuilder<Builder, CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields>;
  explicit CCManualChangePlayDataResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The writable partner of CCLoginRequest. It passes itself to its base as a template argument so
// that shared code there can return this exact type, and it takes its constructors from that base.
// Getters are repeated here so the pending values can be checked before a record is made.
class CCLoginRequest::Builder final
    : public MessageBuilder<CCLoginRequest::Builder, CCLoginRequest, CCLoginRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  // Takes the text by value, so a caller who is done with a string can move it in and avoid a
  // copy, while a literal or an lvalue works too. Returning the Builder lets calls be chained, as
  // in b.SetId(x).SetToken(y).
  Builder& SetId(std::string value);
  // Makes the field absent again, which is not the same as SetId(""): after that call the field is
  // present and empty.
  Builder& ClearId();
  // Without this overload a literal nullptr could be taken as a const char* and used to construct
  // a std::string, which is undefined behaviour before C++23. With it the call fails to compile,
  // and so does a literal 0. A const char* variable that happens to be null is not caught, so
  // check such pointers before the call.
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasToken() const;
  const std::string& Token() const;
  Builder& SetToken(std::string value);
  Builder& ClearToken();
  Builder& SetToken(std::nullptr_t) = delete;  // a text is never null
  bool HasClientVersion() const;
  const std::string& ClientVersion() const;
  Builder& SetClientVersion(std::string value);
  Builder& ClearClientVersion();
  Builder& SetClientVersion(std::nullptr_t) = delete;  // a text is never null
  bool HasExtraData() const;
  // Returns a reference to what the Builder holds now. Do not keep it across a later SetExtraData,
  // MergeExtraData or ClearExtraData, which may replace or change what it refers to.
  const CCLoginExtraData& ExtraData() const;
  Builder& SetExtraData(CCLoginExtraData value);
  Builder& ClearExtraData();
  // Takes a named builder, so the caller need not build the part first. It is also the overload
  // chosen for a chain on a temporary, because setters return Builder& and the end of such a chain
  // is an lvalue. The reference is not const, so the call is free to alter the builder passed in.
  Builder& SetExtraData(CCLoginExtraData::Builder& builderForValue);
  // Takes a bare temporary builder, which cannot bind to the non-const reference above. The two
  // overloads together accept a builder in either form.
  Builder& SetExtraData(CCLoginExtraData::Builder&& builderForValue);
  // Merging in protobuf combines where setting replaces. If the part already has country and the
  // given value has only cpu, a merge leaves both, while SetExtraData with the same value would
  // lose country. A field set on both sides takes the incoming value.
  Builder& MergeExtraData(const CCLoginExtraData& value);
  bool HasVersionType() const;
  std::int32_t VersionType() const;
  Builder& SetVersionType(std::int32_t value);
  Builder& ClearVersionType();
};

// Each number and text is set separately, and a field that is not touched stays absent, so a
// device detail that cannot be found out is best left unset instead of filled with 0 or an empty
// text.
class CCLoginExtraData::Builder final
    : public MessageBuilder<CCLoginExtraData::Builder, CCLoginExtraData, CCLoginExtraDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasVersionSdkInt() const;
  std::int32_t VersionSdkInt() const;
  // Setting 0 still makes the field present, so HasVersionSdkInt returns true afterwards. Use
  // ClearVersionSdkInt to withdraw a value.
  Builder& SetVersionSdkInt(std::int32_t value);
  Builder& ClearVersionSdkInt();
  bool HasOsType() const;
  std::int32_t OsType() const;
  Builder& SetOsType(std::int32_t value);
  Builder& ClearOsType();
  bool HasCountry() const;
  const std::string& Country() const;
  Builder& SetCountry(std::string value);
  Builder& ClearCountry();
  Builder& SetCountry(std::nullptr_t) = delete;  // a text is never null
  bool HasCpu() const;
  const std::string& Cpu() const;
  Builder& SetCpu(std::string value);
  Builder& ClearCpu();
  Builder& SetCpu(std::nullptr_t) = delete;  // a text is never null
  bool HasPhoneName() const;
  const std::string& PhoneName() const;
  Builder& SetPhoneName(std::string value);
  Builder& ClearPhoneName();
  Builder& SetPhoneName(std::nullptr_t) = delete;  // a text is never null
};

// Each of the seven nested parts gets the same set of calls: set from a record, from a named
// builder or from a temporary one, clear, and merge. The overloads name types such as
// CCUserData::Builder, so the headers that define those parts have to be included in full; a
// forward declaration would not do.
class CCLoginResponse::Builder final
    : public MessageBuilder<CCLoginResponse::Builder, CCLoginResponse, CCLoginResponseFields> {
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
  // Combines the given user data with what is already held. Call SetUserData instead when older
  // fields must not linger, since a merge cannot remove a field that the new value leaves out.
  Builder& MergeUserData(const CCUserData& value);
  bool HasServerTime() const;
  std::int64_t ServerTime() const;
  // Takes an int64, so widen before doing sums: seconds * 1000 worked out in 32-bit int overflows
  // above 2147483 seconds, before the setter sees the value.
  Builder& SetServerTime(std::int64_t value);
  Builder& ClearServerTime();
  bool HasAccWinStatus() const;
  const CCAccWinStatus& AccWinStatus() const;
  Builder& SetAccWinStatus(CCAccWinStatus value);
  Builder& ClearAccWinStatus();
  Builder& SetAccWinStatus(CCAccWinStatus::Builder& builderForValue);
  Builder& SetAccWinStatus(CCAccWinStatus::Builder&& builderForValue);
  Builder& MergeAccWinStatus(const CCAccWinStatus& value);
  bool HasCycleTimeRewardStatus() const;
  const CCCycleTimeRewardStatus& CycleTimeRewardStatus() const;
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus value);
  Builder& ClearCycleTimeRewardStatus();
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder& builderForValue);
  Builder& SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder&& builderForValue);
  Builder& MergeCycleTimeRewardStatus(const CCCycleTimeRewardStatus& value);
  bool HasDailyLoginRewardStatus() const;
  const CCDailyLoginRewardStatus& DailyLoginRewardStatus() const;
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus value);
  Builder& ClearDailyLoginRewardStatus();
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder& builderForValue);
  Builder& SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder&& builderForValue);
  Builder& MergeDailyLoginRewardStatus(const CCDailyLoginRewardStatus& value);
  bool HasSettingStatus() const;
  const CCSettingStatus& SettingStatus() const;
  Builder& SetSettingStatus(CCSettingStatus value);
  Builder& ClearSettingStatus();
  Builder& SetSettingStatus(CCSettingStatus::Builder& builderForValue);
  Builder& SetSettingStatus(CCSettingStatus::Builder&& builderForValue);
  // Flags that the given status leaves unset keep their present values here, and flags set to
  // false do overwrite, since false that was set counts as present.
  Builder& MergeSettingStatus(const CCSettingStatus& value);
  bool HasConfig() const;
  const CCConfig& Config() const;
  Builder& SetConfig(CCConfig value);
  Builder& ClearConfig();
  Builder& SetConfig(CCConfig::Builder& builderForValue);
  Builder& SetConfig(CCConfig::Builder&& builderForValue);
  Builder& MergeConfig(const CCConfig& value);
  bool HasCtrlData() const;
  const CCCtrlData& CtrlData() const;
  Builder& SetCtrlData(CCCtrlData value);
  Builder& ClearCtrlData();
  Builder& SetCtrlData(CCCtrlData::Builder& builderForValue);
  Builder& SetCtrlData(CCCtrlData::Builder&& builderForValue);
  Builder& MergeCtrlData(const CCCtrlData& value);
};

// Nothing here ties the four values together or checks their range, so zero or negative intervals
// and counts are accepted by the types. Check them before they are set.
class CCConfig::Builder final
    : public MessageBuilder<CCConfig::Builder, CCConfig, CCConfigFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasHeartMaxUnreachableTimes() const;
  std::int32_t HeartMaxUnreachableTimes() const;
  Builder& SetHeartMaxUnreachableTimes(std::int32_t value);
  Builder& ClearHeartMaxUnreachableTimes();
  bool HasHeartCheckInterval() const;
  float HeartCheckInterval() const;
  // A double argument is narrowed to float without an error: 0.1 is stored as the nearest float.
  // Read back through HeartCheckInterval, it equals 0.1f and not 0.1.
  Builder& SetHeartCheckInterval(float value);
  Builder& ClearHeartCheckInterval();
  bool HasHeartUnreachableCheckInterval() const;
  float HeartUnreachableCheckInterval() const;
  Builder& SetHeartUnreachableCheckInterval(float value);
  Builder& ClearHeartUnreachableCheckInterval();
  bool HasTcpThreadSleepTime() const;
  std::int32_t TcpThreadSleepTime() const;
  Builder& SetTcpThreadSleepTime(std::int32_t value);
  Builder& ClearTcpThreadSleepTime();
};

// Works on a single number. A builder on which SetType was not called gives a request where
// HasType is false.
class CCCreateAccountRequest::Builder final
    : public MessageBuilder<CCCreateAccountRequest::Builder, CCCreateAccountRequest, CCCreateAccountRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
};

// Result and account are set independently, and setting a result does not drop an account set
// earlier. When one builder is used for several answers, call ClearUserAccount before a failure
// answer.
class CCCreateAccountResponse::Builder final
    : public MessageBuilder<CCCreateAccountResponse::Builder, CCCreateAccountResponse, CCCreateAccountResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;
  Builder& SetUserAccount(CCUserAccount value);
  Builder& ClearUserAccount();
  Builder& SetUserAccount(CCUserAccount::Builder& builderForValue);
  Builder& SetUserAccount(CCUserAccount::Builder&& builderForValue);
  // When both sides hold a third_account, protobuf merges it field by field as well, so a new mail
  // address can be added without losing the social id already there.
  Builder& MergeUserAccount(const CCUserAccount& value);
};

// Fills the account part that the create, link, restore and sync responses carry. Their setters
// accept this builder directly, so it need not be turned into a record first.
class CCUserAccount::Builder final
    : public MessageBuilder<CCUserAccount::Builder, CCUserAccount, CCUserAccountFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasToken() const;
  const std::string& Token() const;
  Builder& SetToken(std::string value);
  Builder& ClearToken();
  Builder& SetToken(std::nullptr_t) = delete;  // a text is never null
  bool HasThirdAccount() const;
  const CCThirdAccount& ThirdAccount() const;
  Builder& SetThirdAccount(CCThirdAccount value);
  Builder& ClearThirdAccount();
  Builder& SetThirdAccount(CCThirdAccount::Builder& builderForValue);
  Builder& SetThirdAccount(CCThirdAccount::Builder&& builderForValue);
  // Goes one level down: it merges the three texts of the third account and leaves id and token of
  // this builder alone.
  Builder& MergeThirdAccount(const CCThirdAccount& value);
};

// The three texts are independent, and setting one does not clear the others. To change an account
// from a mail address to a phone number, clear the old field explicitly.
class CCThirdAccount::Builder final
    : public MessageBuilder<CCThirdAccount::Builder, CCThirdAccount, CCThirdAccountFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasSocialId() const;
  const std::string& SocialId() const;
  Builder& SetSocialId(std::string value);
  Builder& ClearSocialId();
  Builder& SetSocialId(std::nullptr_t) = delete;  // a text is never null
  bool HasMailAddr() const;
  const std::string& MailAddr() const;
  Builder& SetMailAddr(std::string value);
  Builder& ClearMailAddr();
  Builder& SetMailAddr(std::nullptr_t) = delete;  // a text is never null
  bool HasPhoneNo() const;
  const std::string& PhoneNo() const;
  Builder& SetPhoneNo(std::string value);
  Builder& ClearPhoneNo();
  Builder& SetPhoneNo(std::nullptr_t) = delete;  // a text is never null
};

// Sends one text. The version is not parsed or checked by its type, so "1.10" and "1.9" are just
// different texts here, and comparing them as strings would put 1.10 first.
class CCCheckRsAndVersionRequest::Builder final
    : public MessageBuilder<CCCheckRsAndVersionRequest::Builder, CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasClientVersion() const;
  const std::string& ClientVersion() const;
  Builder& SetClientVersion(std::string value);
  Builder& ClearClientVersion();
  Builder& SetClientVersion(std::nullptr_t) = delete;  // a text is never null
};

// The file part and the version part are filled separately, so an answer can give either, both or
// neither beside its result code.
class CCCheckRsAndVersionResponse::Builder final
    : public MessageBuilder<CCCheckRsAndVersionResponse::Builder, CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasRsInfoCfgItem() const;
  const CCFileItem& RsInfoCfgItem() const;
  Builder& SetRsInfoCfgItem(CCFileItem value);
  Builder& ClearRsInfoCfgItem();
  Builder& SetRsInfoCfgItem(CCFileItem::Builder& builderForValue);
  Builder& SetRsInfoCfgItem(CCFileItem::Builder&& builderForValue);
  // Merging two file descriptions can mix them: if the held one has a url and the new one only a
  // name and md5, the result points the new name at the old url. Use SetRsInfoCfgItem when the
  // description is for another file.
  Builder& MergeRsInfoCfgItem(const CCFileItem& value);
  bool HasVersionInf() const;
  const CCVersionInf& VersionInf() const;
  Builder& SetVersionInf(CCVersionInf value);
  Builder& ClearVersionInf();
  Builder& SetVersionInf(CCVersionInf::Builder& builderForValue);
  Builder& SetVersionInf(CCVersionInf::Builder&& builderForValue);
  Builder& MergeVersionInf(const CCVersionInf& value);
};

// Besides the single fields, it edits the reward list in place: by position, by adding one or
// many, or by clearing. Items can be given as CCItem records or as builders.
class CCVersionInf::Builder final
    : public MessageBuilder<CCVersionInf::Builder, CCVersionInf, CCVersionInfFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasServerVersion() const;
  const std::string& ServerVersion() const;
  Builder& SetServerVersion(std::string value);
  Builder& ClearServerVersion();
  Builder& SetServerVersion(std::nullptr_t) = delete;  // a text is never null
  bool HasClientUpgradeState() const;
  std::int32_t ClientUpgradeState() const;
  Builder& SetClientUpgradeState(std::int32_t value);
  Builder& ClearClientUpgradeState();
  bool HasShowUpgradeType() const;
  std::int32_t ShowUpgradeType() const;
  Builder& SetShowUpgradeType(std::int32_t value);
  Builder& ClearShowUpgradeType();
  // Non-const and returning a mutable reference, unlike the method of this name on the finished
  // record. Changes made through it act on the list itself, so inserting or erasing can invalidate
  // iterators and element references taken earlier. Being non-const, it cannot be called on a
  // const Builder; use the count and GetRewardItems there.
  std::vector<CCItem>& RewardItemsList();
  int RewardItemsCount() const;
  const CCItem& GetRewardItems(int index) const;
  // Addresses an entry that is already there, so the index has to be below RewardItemsCount().
  // With two items, 0 and 1 can be replaced; a third goes in through AddRewardItems.
  Builder& SetRewardItems(int index, CCItem value);
  Builder& AddRewardItems(CCItem value);
  // A span borrows its elements, so the source must stay alive during the call. The elements are
  // const, which means they are copied and cannot be moved out of the caller's container. A vector
  // or an array of CCItem converts to the span by itself.
  Builder& AddRangeRewardItems(std::span<const CCItem> values);
  // Needed beside the span overload because a braced list such as {a, b} does not convert to a
  // std::span in C++20. Without it, callers would have to name an array first.
  Builder& AddRangeRewardItems(std::initializer_list<CCItem> values);
  // Empties the list. The other repeated calls add or replace single entries, so call this first
  // when a reused builder should start from an empty list.
  Builder& ClearRewardItems();
  Builder& SetRewardItems(int index, CCItem::Builder& builderForValue);
  Builder& SetRewardItems(int index, CCItem::Builder&& builderForValue);
  Builder& AddRewardItems(CCItem::Builder& builderForValue);
  Builder& AddRewardItems(CCItem::Builder&& builderForValue);
};

// Describes one file. None of the setters derives a field from another, so after changing the name
// or the url the md5 and size have to be set anew too, or they would describe the earlier file.
class CCFileItem::Builder final
    : public MessageBuilder<CCFileItem::Builder, CCFileItem, CCFileItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasName() const;
  const std::string& Name() const;
  Builder& SetName(std::string value);
  Builder& ClearName();
  Builder& SetName(std::nullptr_t) = delete;  // a text is never null
  bool HasMd5() const;
  const std::string& Md5() const;
  Builder& SetMd5(std::string value);
  Builder& ClearMd5();
  Builder& SetMd5(std::nullptr_t) = delete;  // a text is never null
  bool HasUrl() const;
  const std::string& Url() const;
  Builder& SetUrl(std::string value);
  Builder& ClearUrl();
  Builder& SetUrl(std::nullptr_t) = delete;  // a text is never null
  bool HasSize() const;
  std::int64_t Size() const;
  // Signed, so a negative number passes the type. A failed size query that returns -1 should be
  // caught before it gets here.
  Builder& SetSize(std::int64_t value);
  Builder& ClearSize();
};

// Both values are texts, so SetFileName and SetFileHash accept each other's argument without a
// compile error. Mind which is which when filling them from a pair.
class CCFileHash::Builder final
    : public MessageBuilder<CCFileHash::Builder, CCFileHash, CCFileHashFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasFileName() const;
  const std::string& FileName() const;
  Builder& SetFileName(std::string value);
  Builder& ClearFileName();
  Builder& SetFileName(std::nullptr_t) = delete;  // a text is never null
  bool HasFileHash() const;
  const std::string& FileHash() const;
  Builder& SetFileHash(std::string value);
  Builder& ClearFileHash();
  Builder& SetFileHash(std::nullptr_t) = delete;  // a text is never null
};

// Collects the file hashes that make up a CCFileHashList. Adding the same file twice gives two
// entries, because no call here looks for a file name already present.
class CCFileHashList::Builder final
    : public MessageBuilder<CCFileHashList::Builder, CCFileHashList, CCFileHashListFields> {
 public:
  using MessageBuilder::MessageBuilder;
  // The live list, useful for sorting or removing entries before the record is made. Adding to it
  // can move the elements in memory, so take a fresh reference from GetList afterwards.
  std::vector<CCFileHash>& ListList();
  int ListCount() const;
  const CCFileHash& GetList(int index) const;
  Builder& SetList(int index, CCFileHash value);
  // Takes the element by value, so a record that is no longer needed can be moved in. The list
  // grows by one and the order of the calls is the order on the wire.
  Builder& AddList(CCFileHash value);
  Builder& AddRangeList(std::span<const CCFileHash> values);
  Builder& AddRangeList(std::initializer_list<CCFileHash> values);
  Builder& ClearList();
  Builder& SetList(int index, CCFileHash::Builder& builderForValue);
  Builder& SetList(int index, CCFileHash::Builder&& builderForValue);
  // Adds straight from a builder, which suits a loop that fills one entry per file. Because the
  // reference is not const, do not count on the passed builder still holding its values; set or
  // clear each field anew for the next entry.
  Builder& AddList(CCFileHash::Builder& builderForValue);
  Builder& AddList(CCFileHash::Builder&& builderForValue);
};

// A heartbeat needs a fresh time on each send, so call SetRequestTime again before reusing the
// builder; otherwise the former time goes out once more.
class CCHeartbeatRequest::Builder final
    : public MessageBuilder<CCHeartbeatRequest::Builder, CCHeartbeatRequest, CCHeartbeatRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasRequestTime() const;
  std::int64_t RequestTime() const;
  Builder& SetRequestTime(std::int64_t value);
  Builder& ClearRequestTime();
};

// The time is set by the caller and not taken from a clock here. Its field is the same as in
// CCHeartbeatRequest, so a value can be passed from RequestTime of one to SetRequestTime of the
// other without conversion.
class CCHeartbeatResponse::Builder final
    : public MessageBuilder<CCHeartbeatResponse::Builder, CCHeartbeatResponse, CCHeartbeatResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasRequestTime() const;
  std::int64_t RequestTime() const;
  Builder& SetRequestTime(std::int64_t value);
  Builder& ClearRequestTime();
};

// Holds just the id. Passing an empty text marks it as present, which is a different message from
// one with no id.
class CCServerTimeRequest::Builder final
    : public MessageBuilder<CCServerTimeRequest::Builder, CCServerTimeRequest, CCServerTimeRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Fills a result code and a clock value. No call here ties the two, so the time can be left out
// when the result reports a failure, and a reader then sees HasServerTime as false.
class CCServerTimeResponse::Builder final
    : public MessageBuilder<CCServerTimeResponse::Builder, CCServerTimeResponse, CCServerTimeResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasServerTime() const;
  std::int64_t ServerTime() const;
  Builder& SetServerTime(std::int64_t value);
  Builder& ClearServerTime();
};

// Set the flag for both directions of the change. Leaving it out when focus is lost sends a
// request without a flag, not one that says false.
class CCApplicationFocusRequest::Builder final
    : public MessageBuilder<CCApplicationFocusRequest::Builder, CCApplicationFocusRequest, CCApplicationFocusRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasFocus() const;
  bool Focus() const;
  // Numbers and pointers convert to bool, so SetFocus(2) compiles and stores true. Pass a real
  // bool, so that a mixed-up argument does not go unnoticed.
  Builder& SetFocus(bool value);
  Builder& ClearFocus();
};

class CCApplicationFocusResponse::Builder final
    : public MessageBuilder<CCApplicationFocusResponse::Builder, CCApplicationFocusResponse, CCApplicationFocusResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
};

// Describes one outside account for the requests and responses on linking, tokens and restoring.
// Type and sub type are plain numbers side by side and can be swapped without a compile error.
class CCThirdAccountItem::Builder final
    : public MessageBuilder<CCThirdAccountItem::Builder, CCThirdAccountItem, CCThirdAccountItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasSubType() const;
  std::int32_t SubType() const;
  Builder& SetSubType(std::int32_t value);
  Builder& ClearSubType();
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasToken() const;
  const std::string& Token() const;
  Builder& SetToken(std::string value);
  Builder& ClearToken();
  Builder& SetToken(std::nullptr_t) = delete;  // a text is never null
};

// SetId sets the id of the request and not that of the outside account, which is set on the item's
// own builder.
class CCLinkThirdAccountRequest::Builder final
    : public MessageBuilder<CCLinkThirdAccountRequest::Builder, CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  Builder& SetItem(CCThirdAccountItem value);
  Builder& ClearItem();
  Builder& SetItem(CCThirdAccountItem::Builder& builderForValue);
  Builder& SetItem(CCThirdAccountItem::Builder&& builderForValue);
  Builder& MergeItem(const CCThirdAccountItem& value);
};

// Each of the three nested parts has its own set, clear and merge calls. The item and the account
// are separate: putting a CCThirdAccountItem in does not fill the third account inside the user
// account.
class CCLinkThirdAccountResponse::Builder final
    : public MessageBuilder<CCLinkThirdAccountResponse::Builder, CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  Builder& SetItem(CCThirdAccountItem value);
  Builder& ClearItem();
  Builder& SetItem(CCThirdAccountItem::Builder& builderForValue);
  Builder& SetItem(CCThirdAccountItem::Builder&& builderForValue);
  // Merge only into an item for the same account. With a held token and a new item that has just
  // type and id, the result would join the new id to the old token.
  Builder& MergeItem(const CCThirdAccountItem& value);
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;
  Builder& SetUserAccount(CCUserAccount value);
  Builder& ClearUserAccount();
  Builder& SetUserAccount(CCUserAccount::Builder& builderForValue);
  Builder& SetUserAccount(CCUserAccount::Builder&& builderForValue);
  Builder& MergeUserAccount(const CCUserAccount& value);
  bool HasLinkThirdRewardStatus() const;
  const CCLinkThirdRewardStatus& LinkThirdRewardStatus() const;
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus value);
  Builder& ClearLinkThirdRewardStatus();
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder& builderForValue);
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder&& builderForValue);
  Builder& MergeLinkThirdRewardStatus(const CCLinkThirdRewardStatus& value);
};

// Holds a single state number, so for this part merging and setting come out alike whenever the
// incoming state is set. They differ when it is absent: merging keeps the old state, setting drops
// it.
class CCLinkThirdRewardStatus::Builder final
    : public MessageBuilder<CCLinkThirdRewardStatus::Builder, CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasFbRewardState() const;
  std::int32_t FbRewardState() const;
  Builder& SetFbRewardState(std::int32_t value);
  Builder& ClearFbRewardState();
};

// The id is the whole request, so without SetId the message encodes to zero bytes and names
// nobody.
class CCGainLinkThirdAccountRewardRequest::Builder final
    : public MessageBuilder<CCGainLinkThirdAccountRewardRequest::Builder, CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// SetItem here takes a CCItem, while the method of that name in the other account builders takes a
// CCThirdAccountItem. The types do not convert into each other in the signatures shown, so passing
// the wrong record is stopped at compile time.
class CCGainLinkThirdAccountRewardResponse::Builder final
    : public MessageBuilder<CCGainLinkThirdAccountRewardResponse::Builder, CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasAssetData() const;
  const CCAssetData& AssetData() const;
  Builder& SetAssetData(CCAssetData value);
  Builder& ClearAssetData();
  Builder& SetAssetData(CCAssetData::Builder& builderForValue);
  Builder& SetAssetData(CCAssetData::Builder&& builderForValue);
  // Fields absent from the given value keep what the builder already holds. If the asset data is
  // meant as a full picture, use SetAssetData, so that no older value stays behind.
  Builder& MergeAssetData(const CCAssetData& value);
  bool HasLinkThirdRewardStatus() const;
  const CCLinkThirdRewardStatus& LinkThirdRewardStatus() const;
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus value);
  Builder& ClearLinkThirdRewardStatus();
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder& builderForValue);
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder&& builderForValue);
  Builder& MergeLinkThirdRewardStatus(const CCLinkThirdRewardStatus& value);
};

// The flag is set apart from the item, and SetItem does not touch it. Reusing the builder for
// another account therefore carries over the former is_link until it is set or cleared.
class CCGetThirdTokenRequest::Builder final
    : public MessageBuilder<CCGetThirdTokenRequest::Builder, CCGetThirdTokenRequest, CCGetThirdTokenRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  Builder& SetItem(CCThirdAccountItem value);
  Builder& ClearItem();
  Builder& SetItem(CCThirdAccountItem::Builder& builderForValue);
  Builder& SetItem(CCThirdAccountItem::Builder&& builderForValue);
  Builder& MergeItem(const CCThirdAccountItem& value);
  bool HasIsLink() const;
  bool IsLink() const;
  Builder& SetIsLink(bool value);
  Builder& ClearIsLink();
};

// Five independent parts, and nothing makes valid_et go with the token inside the item. Set or
// clear both together, so that a reader does not pair a new token with an old value.
class CCGetThirdTokenResponse::Builder final
    : public MessageBuilder<CCGetThirdTokenResponse::Builder, CCGetThirdTokenResponse, CCGetThirdTokenResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  Builder& SetItem(CCThirdAccountItem value);
  Builder& ClearItem();
  Builder& SetItem(CCThirdAccountItem::Builder& builderForValue);
  Builder& SetItem(CCThirdAccountItem::Builder&& builderForValue);
  Builder& MergeItem(const CCThirdAccountItem& value);
  bool HasValidEt() const;
  std::int64_t ValidEt() const;
  Builder& SetValidEt(std::int64_t value);
  Builder& ClearValidEt();
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  Builder& SetBaseData(CCBaseData value);
  Builder& ClearBaseData();
  Builder& SetBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetBaseData(CCBaseData::Builder&& builderForValue);
  // Only base_data is affected; the item and the flag stay as they are. The incoming record is
  // taken by const reference and is left unchanged.
  Builder& MergeBaseData(const CCBaseData& value);
  bool HasIsLink() const;
  bool IsLink() const;
  Builder& SetIsLink(bool value);
  Builder& ClearIsLink();
};

// Takes the same calls and fields as the builder for CCLinkThirdAccountRequest but makes another
// record type, so the compiler keeps a restore request from being passed where a link request is
// expected.
class CCRestoreAccountRequest::Builder final
    : public MessageBuilder<CCRestoreAccountRequest::Builder, CCRestoreAccountRequest, CCRestoreAccountRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  Builder& SetItem(CCThirdAccountItem value);
  Builder& ClearItem();
  Builder& SetItem(CCThirdAccountItem::Builder& builderForValue);
  Builder& SetItem(CCThirdAccountItem::Builder&& builderForValue);
  Builder& MergeItem(const CCThirdAccountItem& value);
};

// Three nested parts beside the result. Clear the parts one by one when a builder that held a
// successful answer is reused for a failed one, since SetResult changes the code alone.
class CCRestoreAccountResponse::Builder final
    : public MessageBuilder<CCRestoreAccountResponse::Builder, CCRestoreAccountResponse, CCRestoreAccountResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasItem() const;
  const CCThirdAccountItem& Item() const;
  Builder& SetItem(CCThirdAccountItem value);
  Builder& ClearItem();
  Builder& SetItem(CCThirdAccountItem::Builder& builderForValue);
  Builder& SetItem(CCThirdAccountItem::Builder&& builderForValue);
  Builder& MergeItem(const CCThirdAccountItem& value);
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;
  Builder& SetUserAccount(CCUserAccount value);
  Builder& ClearUserAccount();
  Builder& SetUserAccount(CCUserAccount::Builder& builderForValue);
  Builder& SetUserAccount(CCUserAccount::Builder&& builderForValue);
  Builder& MergeUserAccount(const CCUserAccount& value);
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  Builder& SetBaseData(CCBaseData value);
  Builder& ClearBaseData();
  Builder& SetBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetBaseData(CCBaseData::Builder&& builderForValue);
  Builder& MergeBaseData(const CCBaseData& value);
};

// The id set here is the only thing the request can say, so an account must be known by id before
// it can be asked about.
class CCSyncUserAccountRequest::Builder final
    : public MessageBuilder<CCSyncUserAccountRequest::Builder, CCSyncUserAccountRequest, CCSyncUserAccountRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Offers the same calls as the builder for CCCreateAccountResponse. As the part type is the same,
// a CCUserAccount taken from one answer can be given to SetUserAccount of the other.
class CCSyncUserAccountResponse::Builder final
    : public MessageBuilder<CCSyncUserAccountResponse::Builder, CCSyncUserAccountResponse, CCSyncUserAccountResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasUserAccount() const;
  const CCUserAccount& UserAccount() const;
  Builder& SetUserAccount(CCUserAccount value);
  Builder& ClearUserAccount();
  Builder& SetUserAccount(CCUserAccount::Builder& builderForValue);
  Builder& SetUserAccount(CCUserAccount::Builder&& builderForValue);
  Builder& MergeUserAccount(const CCUserAccount& value);
};

// One text field, with the usual difference between clearing it and setting it to an empty text.
class CCRequireDataRequest::Builder final
    : public MessageBuilder<CCRequireDataRequest::Builder, CCRequireDataRequest, CCRequireDataRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Brings three lists and five nested messages together in one answer. The lists grow by adding and
// the nested parts are replaced by setting, so filling a reused builder a second time doubles the
// list entries unless each list is cleared first, while the nested parts are simply overwritten.
class CCRequireDataResponse::Builder final
    : public MessageBuilder<CCRequireDataResponse::Builder, CCRequireDataResponse, CCRequireDataResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasArenaStatus() const;
  const CCArenaStatus& ArenaStatus() const;
  Builder& SetArenaStatus(CCArenaStatus value);
  Builder& ClearArenaStatus();
  Builder& SetArenaStatus(CCArenaStatus::Builder& builderForValue);
  Builder& SetArenaStatus(CCArenaStatus::Builder&& builderForValue);
  Builder& MergeArenaStatus(const CCArenaStatus& value);
  bool HasLdbdStatus() const;
  const CCLeaderboardStatus& LdbdStatus() const;
  Builder& SetLdbdStatus(CCLeaderboardStatus value);
  Builder& ClearLdbdStatus();
  Builder& SetLdbdStatus(CCLeaderboardStatus::Builder& builderForValue);
  Builder& SetLdbdStatus(CCLeaderboardStatus::Builder&& builderForValue);
  Builder& MergeLdbdStatus(const CCLeaderboardStatus& value);
  // Mutable access to the levels, in spite of the singular field name. Adding or removing while
  // walking over it can invalidate the iterators in use.
  std::vector<CCLevelItemData>& SingleLevelStatusList();
  int SingleLevelStatusCount() const;
  const CCLevelItemData& GetSingleLevelStatus(int index) const;
  // Replaces the element at the position as a whole. To change one field of a level, start from
  // its present value, since fields missing from the new record are not taken over from the old
  // one.
  Builder& SetSingleLevelStatus(int index, CCLevelItemData value);
  Builder& AddSingleLevelStatus(CCLevelItemData value);
  Builder& AddRangeSingleLevelStatus(std::span<const CCLevelItemData> values);
  Builder& AddRangeSingleLevelStatus(std::initializer_list<CCLevelItemData> values);
  Builder& ClearSingleLevelStatus();
  Builder& SetSingleLevelStatus(int index, CCLevelItemData::Builder& builderForValue);
  Builder& SetSingleLevelStatus(int index, CCLevelItemData::Builder&& builderForValue);
  Builder& AddSingleLevelStatus(CCLevelItemData::Builder& builderForValue);
  Builder& AddSingleLevelStatus(CCLevelItemData::Builder&& builderForValue);
  std::vector<CCPromotionItem>& PromotionItemsList();
  int PromotionItemsCount() const;
  const CCPromotionItem& GetPromotionItems(int index) const;
  Builder& SetPromotionItems(int index, CCPromotionItem value);
  Builder& AddPromotionItems(CCPromotionItem value);
  // Appends to what is there and does not replace it: three held items and a span of two make
  // five. An empty span is a valid argument and has nothing to add.
  Builder& AddRangePromotionItems(std::span<const CCPromotionItem> values);
  Builder& AddRangePromotionItems(std::initializer_list<CCPromotionItem> values);
  Builder& ClearPromotionItems();
  Builder& SetPromotionItems(int index, CCPromotionItem::Builder& builderForValue);
  Builder& SetPromotionItems(int index, CCPromotionItem::Builder&& builderForValue);
  Builder& AddPromotionItems(CCPromotionItem::Builder& builderForValue);
  Builder& AddPromotionItems(CCPromotionItem::Builder&& builderForValue);
  std::vector<CCIncentiveRewardItem>& IncentiveRewardStatusList();
  int IncentiveRewardStatusCount() const;
  const CCIncentiveRewardItem& GetIncentiveRewardStatus(int index) const;
  // The position counts from 0 in the order of adding and is not a key of the item. After an erase
  // through IncentiveRewardStatusList the later items move down by one, so look a position up
  // again before using it.
  Builder& SetIncentiveRewardStatus(int index, CCIncentiveRewardItem value);
  Builder& AddIncentiveRewardStatus(CCIncentiveRewardItem value);
  Builder& AddRangeIncentiveRewardStatus(std::span<const CCIncentiveRewardItem> values);
  Builder& AddRangeIncentiveRewardStatus(std::initializer_list<CCIncentiveRewardItem> values);
  Builder& ClearIncentiveRewardStatus();
  Builder& SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder& builderForValue);
  Builder& SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder&& builderForValue);
  Builder& AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder& builderForValue);
  Builder& AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder&& builderForValue);
  bool HasVideoRewardStatus() const;
  const CCVideoRewardStatus& VideoRewardStatus() const;
  Builder& SetVideoRewardStatus(CCVideoRewardStatus value);
  Builder& ClearVideoRewardStatus();
  Builder& SetVideoRewardStatus(CCVideoRewardStatus::Builder& builderForValue);
  Builder& SetVideoRewardStatus(CCVideoRewardStatus::Builder&& builderForValue);
  Builder& MergeVideoRewardStatus(const CCVideoRewardStatus& value);
  bool HasLinkThirdRewardStatus() const;
  const CCLinkThirdRewardStatus& LinkThirdRewardStatus() const;
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus value);
  Builder& ClearLinkThirdRewardStatus();
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder& builderForValue);
  Builder& SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder&& builderForValue);
  Builder& MergeLinkThirdRewardStatus(const CCLinkThirdRewardStatus& value);
  bool HasSingleLevelOtherData() const;
  const CCSingleLevelOtherData& SingleLevelOtherData() const;
  Builder& SetSingleLevelOtherData(CCSingleLevelOtherData value);
  Builder& ClearSingleLevelOtherData();
  Builder& SetSingleLevelOtherData(CCSingleLevelOtherData::Builder& builderForValue);
  Builder& SetSingleLevelOtherData(CCSingleLevelOtherData::Builder&& builderForValue);
  // Merging in protobuf appends the lists inside a nested message and does not replace them, so if
  // the part has repeated fields, merging the same value twice leaves their entries in twice.
  Builder& MergeSingleLevelOtherData(const CCSingleLevelOtherData& value);
};

// Leave a setting untouched to leave it absent. Setting every flag from a struct of plain bools
// would mark all of them as present and lose the difference between false and not mentioned.
class CCSettingStatus::Builder final
    : public MessageBuilder<CCSettingStatus::Builder, CCSettingStatus, CCSettingStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasTutorialShoot() const;
  bool TutorialShoot() const;
  Builder& SetTutorialShoot(bool value);
  Builder& ClearTutorialShoot();
  bool HasTutorialMatch() const;
  bool TutorialMatch() const;
  Builder& SetTutorialMatch(bool value);
  Builder& ClearTutorialMatch();
  bool HasTutorialOpenBox() const;
  bool TutorialOpenBox() const;
  Builder& SetTutorialOpenBox(bool value);
  Builder& ClearTutorialOpenBox();
  bool HasAlterName() const;
  bool AlterName() const;
  // Takes a bool. A text literal such as "Bob" also compiles, because a pointer converts to bool,
  // and would store true, so a caller who means to pass a name gets no error.
  Builder& SetAlterName(bool value);
  Builder& ClearAlterName();
  bool HasTutorialEquip() const;
  bool TutorialEquip() const;
  Builder& SetTutorialEquip(bool value);
  Builder& ClearTutorialEquip();
  bool HasTutorialUpgrade() const;
  bool TutorialUpgrade() const;
  Builder& SetTutorialUpgrade(bool value);
  Builder& ClearTutorialUpgrade();
  bool HasTutorialBuySpecialoffer() const;
  bool TutorialBuySpecialoffer() const;
  Builder& SetTutorialBuySpecialoffer(bool value);
  Builder& ClearTutorialBuySpecialoffer();
  bool HasAlterAvatarBehaviour() const;
  std::int32_t AlterAvatarBehaviour() const;
  // An int32 next to seven bools. Passing true compiles and stores 1, so give the intended number
  // explicitly.
  Builder& SetAlterAvatarBehaviour(std::int32_t value);
  Builder& ClearAlterAvatarBehaviour();
};

// Puts an id and a set of settings together. A request that should speak about one setting needs a
// CCSettingStatus with just that field set.
class CCUpdateSettingRequest::Builder final
    : public MessageBuilder<CCUpdateSettingRequest::Builder, CCUpdateSettingRequest, CCUpdateSettingRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasSettingStatus() const;
  const CCSettingStatus& SettingStatus() const;
  Builder& SetSettingStatus(CCSettingStatus value);
  Builder& ClearSettingStatus();
  Builder& SetSettingStatus(CCSettingStatus::Builder& builderForValue);
  Builder& SetSettingStatus(CCSettingStatus::Builder&& builderForValue);
  // Lets a caller gather several changes into one request: merging a status with tutorial_match
  // set and then one with tutorial_equip set leaves both present. If the same flag comes twice,
  // the later value stays.
  Builder& MergeSettingStatus(const CCSettingStatus& value);
};

// Three texts and four numbers, where the texts share one type and the numbers another, so the
// compiler cannot notice swapped arguments. Chaining the setters by name keeps the assignments
// readable.
class CCNoticeItem::Builder final
    : public MessageBuilder<CCNoticeItem::Builder, CCNoticeItem, CCNoticeItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasTitle() const;
  const std::string& Title() const;
  Builder& SetTitle(std::string value);
  Builder& ClearTitle();
  Builder& SetTitle(std::nullptr_t) = delete;  // a text is never null
  bool HasContent() const;
  const std::string& Content() const;
  Builder& SetContent(std::string value);
  Builder& ClearContent();
  Builder& SetContent(std::nullptr_t) = delete;  // a text is never null
  bool HasEndTimeContent() const;
  const std::string& EndTimeContent() const;
  Builder& SetEndTimeContent(std::string value);
  Builder& ClearEndTimeContent();
  Builder& SetEndTimeContent(std::nullptr_t) = delete;  // a text is never null
  bool HasEndTimeDoneType() const;
  std::int32_t EndTimeDoneType() const;
  // Belongs with SetEndTimeContent. SetDoneType below sets another field, number 7 instead of 5,
  // and setting one does not fill in the other.
  Builder& SetEndTimeDoneType(std::int32_t value);
  Builder& ClearEndTimeDoneType();
  bool HasShowType() const;
  std::int32_t ShowType() const;
  Builder& SetShowType(std::int32_t value);
  Builder& ClearShowType();
  bool HasDoneType() const;
  std::int32_t DoneType() const;
  Builder& SetDoneType(std::int32_t value);
  Builder& ClearDoneType();
};

// Holds one notice at most. A second SetItem replaces the first notice instead of adding to it.
class CCNoticeResponse::Builder final
    : public MessageBuilder<CCNoticeResponse::Builder, CCNoticeResponse, CCNoticeResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasItem() const;
  const CCNoticeItem& Item() const;
  Builder& SetItem(CCNoticeItem value);
  Builder& ClearItem();
  Builder& SetItem(CCNoticeItem::Builder& builderForValue);
  Builder& SetItem(CCNoticeItem::Builder&& builderForValue);
  // Combines field by field, so a title from one notice can end up over the content of another.
  // Use it to complete the same notice, and SetItem to show a new one.
  Builder& MergeItem(const CCNoticeItem& value);
};

// Takes four texts from the caller as they are. Since all of them are std::string, check the
// pairing of title, content and address at the call, where the compiler cannot help.
class CCSupportRequest::Builder final
    : public MessageBuilder<CCSupportRequest::Builder, CCSupportRequest, CCSupportRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasEmailAddr() const;
  const std::string& EmailAddr() const;
  Builder& SetEmailAddr(std::string value);
  Builder& ClearEmailAddr();
  Builder& SetEmailAddr(std::nullptr_t) = delete;  // a text is never null
  bool HasTitle() const;
  const std::string& Title() const;
  Builder& SetTitle(std::string value);
  Builder& ClearTitle();
  Builder& SetTitle(std::nullptr_t) = delete;  // a text is never null
  bool HasContent() const;
  const std::string& Content() const;
  Builder& SetContent(std::string value);
  Builder& ClearContent();
  Builder& SetContent(std::nullptr_t) = delete;  // a text is never null
};

// The content text goes with the result code but is not derived from it, so a builder reused for
// another answer needs both set again.
class CCSupportResponse::Builder final
    : public MessageBuilder<CCSupportResponse::Builder, CCSupportResponse, CCSupportResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasContent() const;
  const std::string& Content() const;
  Builder& SetContent(std::string value);
  Builder& ClearContent();
  Builder& SetContent(std::nullptr_t) = delete;  // a text is never null
};

// Offers the same calls as the builder for CCSupportResponse and differs in the record it makes.
// Keeping the types apart means a change to one message does not drag the other along.
class CCManualChangePlayDataResponse::Builder final
    : public MessageBuilder<CCManualChangePlayDataResponse::Builder, CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasContent() const;
  const std::string& Content() const;
  Builder& SetContent(std::string value);
  Builder& ClearContent();
  Builder& SetContent(std::nullptr_t) = delete;  // a text is never null
};

// Made in login.wire.cpp, the only place that sees the fields.
extern template class Message<CCLoginRequest, CCLoginRequestFields>;
// An extern template keeps including files from instantiating the shared code themselves, which
// would need the complete fields struct that they do not have. Each message takes a pair of lines,
// one for the record base and one for the builder base, and each line needs its matching
// definition in login.wire.cpp; otherwise the first use ends in an undefined symbol at link time.
extern template class MessageBuilder<CCLoginRequest::Builder, CCLoginRequest, CCLoginRequestFields>;
extern template class Message<CCLoginExtraData, CCLoginExtraDataFields>;
// The arguments must match those in the base clause of the Builder exactly. Another fields struct
// in this place would name a different specialization, and the one really used would be left
// without its extern declaration.
extern template class MessageBuilder<CCLoginExtraData::Builder, CCLoginExtraData, CCLoginExtraDataFields>;
extern template class Message<CCLoginResponse, CCLoginResponseFields>;
extern template class MessageBuilder<CCLoginResponse::Builder, CCLoginResponse, CCLoginResponseFields>;
extern template class Message<CCConfig, CCConfigFields>;
extern template class MessageBuilder<CCConfig::Builder, CCConfig, CCConfigFields>;
extern template class Message<CCCreateAccountRequest, CCCreateAccountRequestFields>;
extern template class MessageBuilder<CCCreateAccountRequest::Builder, CCCreateAccountRequest, CCCreateAccountRequestFields>;
extern template class Message<CCCreateAccountResponse, CCCreateAccountResponseFields>;
extern template class MessageBuilder<CCCreateAccountResponse::Builder, CCCreateAccountResponse, CCCreateAccountResponseFields>;
extern template class Message<CCUserAccount, CCUserAccountFields>;
extern template class MessageBuilder<CCUserAccount::Builder, CCUserAccount, CCUserAccountFields>;
extern template class Message<CCThirdAccount, CCThirdAccountFields>;
extern template class MessageBuilder<CCThirdAccount::Builder, CCThirdAccount, CCThirdAccountFields>;
extern template class Message<CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields>;
extern template class MessageBuilder<CCCheckRsAndVersionRequest::Builder, CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields>;
extern template class Message<CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields>;
extern template class MessageBuilder<CCCheckRsAndVersionResponse::Builder, CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields>;
extern template class Message<CCVersionInf, CCVersionInfFields>;
extern template class MessageBuilder<CCVersionInf::Builder, CCVersionInf, CCVersionInfFields>;
extern template class Message<CCFileItem, CCFileItemFields>;
extern template class MessageBuilder<CCFileItem::Builder, CCFileItem, CCFileItemFields>;
extern template class Message<CCFileHash, CCFileHashFields>;
extern template class MessageBuilder<CCFileHash::Builder, CCFileHash, CCFileHashFields>;
extern template class Message<CCFileHashList, CCFileHashListFields>;
extern template class MessageBuilder<CCFileHashList::Builder, CCFileHashList, CCFileHashListFields>;
extern template class Message<CCHeartbeatRequest, CCHeartbeatRequestFields>;
extern template class MessageBuilder<CCHeartbeatRequest::Builder, CCHeartbeatRequest, CCHeartbeatRequestFields>;
extern template class Message<CCHeartbeatResponse, CCHeartbeatResponseFields>;
extern template class MessageBuilder<CCHeartbeatResponse::Builder, CCHeartbeatResponse, CCHeartbeatResponseFields>;
extern template class Message<CCServerTimeRequest, CCServerTimeRequestFields>;
extern template class MessageBuilder<CCServerTimeRequest::Builder, CCServerTimeRequest, CCServerTimeRequestFields>;
extern template class Message<CCServerTimeResponse, CCServerTimeResponseFields>;
extern template class MessageBuilder<CCServerTimeResponse::Builder, CCServerTimeResponse, CCServerTimeResponseFields>;
extern template class Message<CCApplicationFocusRequest, CCApplicationFocusRequestFields>;
extern template class MessageBuilder<CCApplicationFocusRequest::Builder, CCApplicationFocusRequest, CCApplicationFocusRequestFields>;
extern template class Message<CCApplicationFocusResponse, CCApplicationFocusResponseFields>;
extern template class MessageBuilder<CCApplicationFocusResponse::Builder, CCApplicationFocusResponse, CCApplicationFocusResponseFields>;
extern template class Message<CCThirdAccountItem, CCThirdAccountItemFields>;
extern template class MessageBuilder<CCThirdAccountItem::Builder, CCThirdAccountItem, CCThirdAccountItemFields>;
extern template class Message<CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields>;
extern template class MessageBuilder<CCLinkThirdAccountRequest::Builder, CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields>;
extern template class Message<CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields>;
extern template class MessageBuilder<CCLinkThirdAccountResponse::Builder, CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields>;
extern template class Message<CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields>;
extern template class MessageBuilder<CCLinkThirdRewardStatus::Builder, CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields>;
extern template class Message<CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields>;
extern template class MessageBuilder<CCGainLinkThirdAccountRewardRequest::Builder, CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields>;
extern template class Message<CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields>;
extern template class MessageBuilder<CCGainLinkThirdAccountRewardResponse::Builder, CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields>;
extern template class Message<CCGetThirdTokenRequest, CCGetThirdTokenRequestFields>;
extern template class MessageBuilder<CCGetThirdTokenRequest::Builder, CCGetThirdTokenRequest, CCGetThirdTokenRequestFields>;
extern template class Message<CCGetThirdTokenResponse, CCGetThirdTokenResponseFields>;
extern template class MessageBuilder<CCGetThirdTokenResponse::Builder, CCGetThirdTokenResponse, CCGetThirdTokenResponseFields>;
extern template class Message<CCRestoreAccountRequest, CCRestoreAccountRequestFields>;
extern template class MessageBuilder<CCRestoreAccountRequest::Builder, CCRestoreAccountRequest, CCRestoreAccountRequestFields>;
extern template class Message<CCRestoreAccountResponse, CCRestoreAccountResponseFields>;
extern template class MessageBuilder<CCRestoreAccountResponse::Builder, CCRestoreAccountResponse, CCRestoreAccountResponseFields>;
extern template class Message<CCSyncUserAccountRequest, CCSyncUserAccountRequestFields>;
extern template class MessageBuilder<CCSyncUserAccountRequest::Builder, CCSyncUserAccountRequest, CCSyncUserAccountRequestFields>;
extern template class Message<CCSyncUserAccountResponse, CCSyncUserAccountResponseFields>;
extern template class MessageBuilder<CCSyncUserAccountResponse::Builder, CCSyncUserAccountResponse, CCSyncUserAccountResponseFields>;
extern template class Message<CCRequireDataRequest, CCRequireDataRequestFields>;
extern template class MessageBuilder<CCRequireDataRequest::Builder, CCRequireDataRequest, CCRequireDataRequestFields>;
// These lines cover this header's own messages. The part types used by CCRequireDataResponse from
// other headers, such as CCArenaStatus, are not repeated here.
extern template class Message<CCRequireDataResponse, CCRequireDataResponseFields>;
extern template class MessageBuilder<CCRequireDataResponse::Builder, CCRequireDataResponse, CCRequireDataResponseFields>;
extern template class Message<CCSettingStatus, CCSettingStatusFields>;
extern template class MessageBuilder<CCSettingStatus::Builder, CCSettingStatus, CCSettingStatusFields>;
extern template class Message<CCUpdateSettingRequest, CCUpdateSettingRequestFields>;
extern template class MessageBuilder<CCUpdateSettingRequest::Builder, CCUpdateSettingRequest, CCUpdateSettingRequestFields>;
extern template class Message<CCNoticeItem, CCNoticeItemFields>;
extern template class MessageBuilder<CCNoticeItem::Builder, CCNoticeItem, CCNoticeItemFields>;
extern template class Message<CCNoticeResponse, CCNoticeResponseFields>;
extern template class MessageBuilder<CCNoticeResponse::Builder, CCNoticeResponse, CCNoticeResponseFields>;
extern template class Message<CCSupportRequest, CCSupportRequestFields>;
extern template class MessageBuilder<CCSupportRequest::Builder, CCSupportRequest, CCSupportRequestFields>;
extern template class Message<CCSupportResponse, CCSupportResponseFields>;
extern template class MessageBuilder<CCSupportResponse::Builder, CCSupportResponse, CCSupportResponseFields>;
extern template class Message<CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields>;
// Stands after the builder definitions, since its first argument names a nested Builder that can
// be found only once the record class is complete. A new message gets its pair in this block too,
// next to its forward declarations, record and builder above.
extern template class MessageBuilder<CCManualChangePlayDataResponse::Builder, CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields>;

}  // namespace brisvane::wire
