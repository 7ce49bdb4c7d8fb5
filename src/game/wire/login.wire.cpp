// Made from game/wire/login.proto by protoc-gen-wire: each message's fields, their visitor, and the
// accessors over them.
#include "game/wire/login.wire.h"

#include "game/wire/record_impl.h"

namespace brisvane::wire {

using internal::FieldDef;
using internal::Label;
using internal::Repeated;
using internal::Singular;

// Defines the storage, field table and accessors for the login-related messages: each message has
// a struct that pairs its singular values with presence flags and keeps its lists as vectors.
// Message getters read that struct through fields(), const builder getters through Current(), and
// writes go through PrepareBuilder() first. Each struct's Visit states field numbers, wire names
// and labels in one place and hands them to a visitor with the matching members. IsInitialized is
// a constant or a check over the struct, and the explicit instantiations tie each struct to the
// shared Message and MessageBuilder templates.
struct CCLoginRequestFields {
  // Presence is kept apart from the value because an empty string can be set on purpose: hasId
  // false with an empty id_ means the id was not given, while hasId true with an empty id_ means
  // it was given as empty.
  bool hasId = false;
  std::string id_;
  bool hasToken = false;
  std::string token_;
  bool hasClientVersion = false;
  std::string clientVersion_;
  bool hasExtraData = false;
  // Held by value, so it exists even while hasExtraData is false and a getter can return a
  // reference to it in either state. CCLoginExtraData has to be a complete type at this point,
  // although the struct with its own fields is only defined further down.
  CCLoginExtraData extraData_;
  bool hasVersionType = false;
  // Zero is both the default and a value a caller may set, so hasVersionType is what tells the two
  // apart.
  std::int32_t versionType_ = 0;
  // Bookkeeping rather than message content: Visit does not pass it to visitors, so it has no
  // field number, name or label.
  SizeMemo memoizedSerializedSize;

  // Answers for the message as a whole, not for one field. The body stands next to the Visit body
  // below, because whether it can be a constant depends on the labels listed there.
  bool IsInitialized() const;
  // Static and variadic: the structs to walk are arguments instead of this, so one call can walk
  // several of them side by side. S is deduced as const for a const argument, which gives the
  // visitor read-only members of that struct.
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Nested in CCLoginRequest as extra_data. Every field here is optional, so a login request stays
// complete whether this message is absent, empty or only partly filled in.
struct CCLoginExtraDataFields {
  bool hasVersionSdkInt = false;
  // The pair hasVersionSdkInt and versionSdkInt_ has to change together: a number other than zero
  // with the flag down would be returned by the getter while the message reports the field as not
  // set.
  std::int32_t versionSdkInt_ = 0;
  bool hasOsType = false;
  std::int32_t osType_ = 0;
  bool hasCountry = false;
  // Text, unlike the two integers above it, so an absent value reads as an empty string and not as
  // zero.
  std::string country_;
  bool hasCpu = false;
  std::string cpu_;
  bool hasPhoneName = false;
  std::string phoneName_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The broadest reply of the login exchange: a result code and a time stand beside seven nested
// messages, each with its own flag. A receiver can therefore tell which parts were sent instead of
// having to judge by default contents.
struct CCLoginResponseFields {
  bool hasResult = false;
  // Reads as zero when the field was not sent, so a receiver that gives zero a meaning of its own
  // has to look at hasResult first.
  std::int32_t result_ = 0;
  bool hasUserData = false;
  CCUserData userData_;
  bool hasServerTime = false;
  // Kept in 64 bits; a value above 2147483647 would not fit the 32-bit type used for result_.
  std::int64_t serverTime_ = 0;
  bool hasAccWinStatus = false;
  CCAccWinStatus accWinStatus_;
  bool hasCycleTimeRewardStatus = false;
  CCCycleTimeRewardStatus cycleTimeRewardStatus_;
  bool hasDailyLoginRewardStatus = false;
  CCDailyLoginRewardStatus dailyLoginRewardStatus_;
  bool hasSettingStatus = false;
  // The same message type is used by CCUpdateSettingRequest, so a change to its fields shows up
  // both in the login reply and in the request that sends settings.
  CCSettingStatus settingStatus_;
  bool hasConfig = false;
  // CCConfig is declared by the message header, while CCConfigFields follows just below. Storing
  // the message here needs the first and not the second.
  CCConfig config_;
  bool hasCtrlData = false;
  CCCtrlData ctrlData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carried in CCLoginResponse as config. The two intervals are floats and the other two values are
// integers, so fractions survive in the intervals only: 2.5 stays 2.5 in heartCheckInterval_, but
// passed to the setter of tcpThreadSleepTime_ it would be converted to 2.
struct CCConfigFields {
  bool hasHeartMaxUnreachableTimes = false;
  std::int32_t heartMaxUnreachableTimes_ = 0;
  bool hasHeartCheckInterval = false;
  // Zero is what an unset interval reads as. Code that uses the interval can look at the flag to
  // avoid taking that zero for a configured value.
  float heartCheckInterval_ = 0;
  bool hasHeartUnreachableCheckInterval = false;
  float heartUnreachableCheckInterval_ = 0;
  bool hasTcpThreadSleepTime = false;
  std::int32_t tcpThreadSleepTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// A request with a single optional number. It names no account, unlike the requests further down
// that carry an id.
struct CCCreateAccountRequestFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Both fields are optional, yet the nested CCUserAccount has required fields of its own. That is
// why this struct's IsInitialized cannot be a constant.
struct CCCreateAccountResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasUserAccount = false;
  // A default-constructed account with neither id nor token set until one is assigned;
  // hasUserAccount tells that state from an account that was really supplied.
  CCUserAccount userAccount_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Shared by the replies for creating, linking, restoring and syncing an account. Marking another
// field required here would make every one of those replies depend on it, since their checks look
// into the nested account.
struct CCUserAccountFields {
  bool hasId = false;
  std::string id_;
  bool hasToken = false;
  std::string token_;
  bool hasThirdAccount = false;
  // Of type CCThirdAccount, which holds contact-style identifiers. It is not the
  // CCThirdAccountItem used by the link, token and restore messages, and the two types cannot
  // stand in for each other.
  CCThirdAccount thirdAccount_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three independent optional strings. Any combination is allowed, including none, so each one has
// to be tested by its own flag.
struct CCThirdAccountFields {
  bool hasSocialId = false;
  std::string socialId_;
  bool hasMailAddr = false;
  std::string mailAddr_;
  bool hasPhoneNo = false;
  std::string phoneNo_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries just the client version, and it is required: without it the request does not count as
// complete.
struct CCCheckRsAndVersionRequestFields {
  bool hasClientVersion = false;
  std::string clientVersion_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Combines a result with two optional nested messages of different strictness. CCFileItem has four
// required fields, whereas CCVersionInf has none, so only the file item can make this reply
// incomplete.
struct CCCheckRsAndVersionResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRsInfoCfgItem = false;
  // An absent item is still a readable CCFileItem with empty strings and size zero, so check the
  // flag before using its name or url.
  CCFileItem rsInfoCfgItem_;
  bool hasVersionInf = false;
  CCVersionInf versionInf_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Mixes the two storage forms of this source: three singular fields with flags and one list
// without a flag.
struct CCVersionInfFields {
  bool hasServerVersion = false;
  std::string serverVersion_;
  bool hasClientUpgradeState = false;
  std::int32_t clientUpgradeState_ = 0;
  bool hasShowUpgradeType = false;
  std::int32_t showUpgradeType_ = 0;
  // A list needs no presence flag, since zero elements and not set are the same state for it.
  // Order and duplicates are kept as they were added.
  std::vector<CCItem> rewardItems_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Describes one file, and all four fields are required: name, md5, url and size belong together,
// and a description that lacks one of them is incomplete.
struct CCFileItemFields {
  bool hasName = false;
  std::string name_;
  bool hasMd5 = false;
  std::string md5_;
  bool hasUrl = false;
  std::string url_;
  bool hasSize = false;
  // 64 bits leave room for large files: 3000000000 fits here, while a 32-bit signed field ends at
  // 2147483647. Zero can be stored, and hasSize then shows that it was really given.
  std::int64_t size_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// One entry of CCFileHashList. Both strings are required, so an entry with a name and no hash is
// incomplete and makes the list that holds it incomplete as well.
struct CCFileHashFields {
  bool hasFileName = false;
  std::string fileName_;
  bool hasFileHash = false;
  std::string fileHash_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Wraps a single list, so that a sequence of hashes can travel as one message. It has no flags at
// all: the number of entries is its whole state.
struct CCFileHashListFields {
  std::vector<CCFileHash> list_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The time is required, so a heartbeat without it is incomplete. Because presence is tracked
// separately, a request_time of zero still counts as given.
struct CCHeartbeatRequestFields {
  bool hasRequestTime = false;
  std::int64_t requestTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has the same shape as the request but is a separate type, so the compiler keeps the two
// directions apart. The field is named request_time here too; this reply has no time field of
// another name and no result code.
struct CCHeartbeatResponseFields {
  bool hasRequestTime = false;
  std::int64_t requestTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Unlike CCRequireDataRequest, which also carries nothing but an id, the id is optional here, so
// this request is complete even when empty.
struct CCServerTimeRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The result and the time have separate flags, so a reply can carry a result without a time and
// the receiver can see that.
struct CCServerTimeResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasServerTime = false;
  std::int64_t serverTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Both fields are required. For a boolean this matters: a sender has to state false outright,
// since leaving the field out makes the request incomplete instead of meaning false.
struct CCApplicationFocusRequestFields {
  bool hasId = false;
  std::string id_;
  // Tells whether a focus value was given, not whether the application has focus; that answer is
  // in focus_. Mixing up the two names would read every request that sets focus to false as
  // focused.
  bool hasFocus = false;
  bool focus_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The one reply in this group whose result is required. The other replies with a result mark it
// optional, so this one alone becomes incomplete when the code is left out.
struct CCApplicationFocusResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Identifies an external account by type, sub type, id and token. It is sent in requests and
// returned in replies, and with every field optional a sender may fill in just the parts it has.
struct CCThirdAccountItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasSubType = false;
  std::int32_t subType_ = 0;
  bool hasId = false;
  // The id inside an item is a different field from the id_ of the requests that hold such an
  // item. Both are plain strings, so a swap would compile without complaint.
  std::string id_;
  bool hasToken = false;
  std::string token_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has two ids within reach: id_ on the request itself and the one inside item_. They are stored,
// flagged and cleared separately.
struct CCLinkThirdAccountRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCThirdAccountItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Returns up to three nested messages next to the result. Of these, CCUserAccount has required
// fields, so its presence decides whether the reply can be incomplete.
struct CCLinkThirdAccountResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCThirdAccountItem item_;
  bool hasUserAccount = false;
  CCUserAccount userAccount_;
  bool hasLinkThirdRewardStatus = false;
  CCLinkThirdRewardStatus linkThirdRewardStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Used in three replies: linking an account, collecting the reward, and the general data reply. A
// field added here reaches all three.
struct CCLinkThirdRewardStatusFields {
  bool hasFbRewardState = false;
  std::int32_t fbRewardState_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Holds just an id; it has no field that says which reward is meant.
struct CCGainLinkThirdAccountRewardRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Here item_ is a CCItem, whereas the link and token messages use the same member name for a
// CCThirdAccountItem. The shared name is no sign of a shared type.
struct CCGainLinkThirdAccountRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCItem item_;
  bool hasAssetData = false;
  CCAssetData assetData_;
  bool hasLinkThirdRewardStatus = false;
  CCLinkThirdRewardStatus linkThirdRewardStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Pairs an id and an account item with a switch that is on by default, which makes it the one
// struct here with a boolean that starts as true.
struct CCGetThirdTokenRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCThirdAccountItem item_;
  bool hasIsLink = false;
  // Starts as true, so a request whose sender never touched the field reads as true. The same
  // value is repeated in ClearIsLink, and the two places have to agree, or a cleared field would
  // read differently from one that was never set.
  bool isLink_ = true;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Answers CCGetThirdTokenRequest and also has an is_link field, but with the opposite default.
// Copying an unset flag from request to reply by value alone would turn false into true.
struct CCGetThirdTokenResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCThirdAccountItem item_;
  bool hasValidEt = false;
  // 64 bits wide like the other time-like values here, with zero as the reading for not set;
  // hasValidEt tells that apart from a zero that was sent.
  std::int64_t validEt_ = 0;
  bool hasBaseData = false;
  CCBaseData baseData_;
  bool hasIsLink = false;
  // False by default, while the request field of the same name starts as true. ClearIsLink on this
  // message's builder resets to false to match.
  bool isLink_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has the same two fields, with the same numbers and labels, as CCLinkThirdAccountRequest. The
// message type is therefore what tells the two operations apart, not the contents.
struct CCRestoreAccountRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCThirdAccountItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries both the account item and the account, plus base data. The flags let a failed restore be
// answered with nothing more than a result.
struct CCRestoreAccountResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCThirdAccountItem item_;
  bool hasUserAccount = false;
  CCUserAccount userAccount_;
  bool hasBaseData = false;
  CCBaseData baseData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries an id alone, and an optional one, so an empty request passes the completeness check.
struct CCSyncUserAccountRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Matches CCCreateAccountResponse field for field, down to numbers and labels, and is also
// incomplete when its account lacks an id or token.
struct CCSyncUserAccountResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasUserAccount = false;
  CCUserAccount userAccount_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The single field is required, so the id has to be set before this request counts as complete.
struct CCRequireDataRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Bundles several kinds of status in one reply. Singular parts have flags, whereas the three lists
// have none, so an empty list cannot be told from a list that was not sent.
struct CCRequireDataResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasArenaStatus = false;
  CCArenaStatus arenaStatus_;
  bool hasLdbdStatus = false;
  CCLeaderboardStatus ldbdStatus_;
  // Despite the word status in the member name this is a list, with one CCLevelItemData per
  // element. The separate singleLevelOtherData_ below is a single message.
  std::vector<CCLevelItemData> singleLevelStatus_;
  std::vector<CCPromotionItem> promotionItems_;
  // Another list behind a status name; its elements are CCIncentiveRewardItem messages, and
  // duplicates are kept.
  std::vector<CCIncentiveRewardItem> incentiveRewardStatus_;
  bool hasVideoRewardStatus = false;
  CCVideoRewardStatus videoRewardStatus_;
  bool hasLinkThirdRewardStatus = false;
  CCLinkThirdRewardStatus linkThirdRewardStatus_;
  bool hasSingleLevelOtherData = false;
  // Belongs beside singleLevelStatus_ by name, but is stored, flagged and cleared on its own.
  // Clearing one leaves the other as it was.
  CCSingleLevelOtherData singleLevelOtherData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Each setting has three states because of its flag: not given, given as false and given as true.
// A sender can therefore mention one setting and leave the rest unmentioned, and a receiver can
// see the difference.
struct CCSettingStatusFields {
  bool hasTutorialShoot = false;
  bool tutorialShoot_ = false;
  bool hasTutorialMatch = false;
  bool tutorialMatch_ = false;
  bool hasTutorialOpenBox = false;
  bool tutorialOpenBox_ = false;
  bool hasAlterName = false;
  bool alterName_ = false;
  bool hasTutorialEquip = false;
  bool tutorialEquip_ = false;
  bool hasTutorialUpgrade = false;
  bool tutorialUpgrade_ = false;
  bool hasTutorialBuySpecialoffer = false;
  bool tutorialBuySpecialoffer_ = false;
  bool hasAlterAvatarBehaviour = false;
  // The one setting that is a number. Its unset reading is zero and not false, and other values
  // than zero and one can be stored.
  std::int32_t alterAvatarBehaviour_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Sends settings for an id. Since each setting inside settingStatus_ has its own flag, the request
// can carry a partial set; hasSettingStatus only says that the nested message is there, not that
// anything in it is set.
struct CCUpdateSettingRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasSettingStatus = false;
  CCSettingStatus settingStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has three separate numbers whose names end in type besides type_ itself. They share the same C++
// type, so the compiler will not notice if endTimeDoneType_ and doneType_ are swapped.
struct CCNoticeItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasTitle = false;
  std::string title_;
  bool hasContent = false;
  std::string content_;
  bool hasEndTimeContent = false;
  std::string endTimeContent_;
  bool hasEndTimeDoneType = false;
  std::int32_t endTimeDoneType_ = 0;
  bool hasShowType = false;
  std::int32_t showType_ = 0;
  bool hasDoneType = false;
  std::int32_t doneType_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Here item_ is a CCNoticeItem, a third type behind that member name in this source. At most one
// notice fits in a reply, as the field is singular.
struct CCNoticeResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCNoticeItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Four optional strings, with no rule here that makes an address or a text mandatory: a request
// without any of them still passes the completeness check.
struct CCSupportRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasEmailAddr = false;
  std::string emailAddr_;
  bool hasTitle = false;
  std::string title_;
  bool hasContent = false;
  std::string content_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Both parts may be left out. An empty content_ with hasContent up is a deliberate empty text, and
// with hasContent down it is no text at all.
struct CCSupportResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasContent = false;
  std::string content_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Equal in layout to CCSupportResponse but a type of its own, so each of them can gain fields
// without affecting the other.
struct CCManualChangePlayDataResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasContent = false;
  std::string content_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Calls visit once per field, in rising number order. The pack expands inside each call: for
// structs a and b the first call becomes visit(def, Singular of a.id_, Singular of b.id_), so the
// visitor sees the same field of both at once. visit is used as an lvalue and not forwarded,
// because it is called five times and must stay usable after the first.
template <class V, class... S>
void CCLoginRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "token", Label::Required}, Singular{fields.hasToken, fields.token_}...);
  // The number identifies the field in the encoded message and the string is its proto name, which
  // differs from the member name clientVersion_. If a number changed, a peer built with the old
  // table would no longer recognise the field.
  visit(FieldDef{3, "client_version", Label::Required}, Singular{fields.hasClientVersion, fields.clientVersion_}...);
  // The flag and the value travel together in Singular, so the visitor can decide by presence and
  // does not have to compare the nested message with a default.
  visit(FieldDef{4, "extra_data", Label::Optional}, Singular{fields.hasExtraData, fields.extraData_}...);
  visit(FieldDef{5, "version_type", Label::Optional}, Singular{fields.hasVersionType, fields.versionType_}...);
}
// Three fields are required, so the result depends on what has been set. With id and token set but
// no client version, for instance, the request is still incomplete.
bool CCLoginRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// Reports presence, not content: after SetId with an empty string it returns true, and after
// ClearId it returns false.
bool CCLoginRequest::HasId() const { return fields().hasId; }
// Returns a reference into the field struct, not a copy. If no id was set this is the struct's own
// empty string, so the caller always gets a valid object but has to ask HasId to learn whether it
// means anything.
const std::string& CCLoginRequest::Id() const { return fields().id_; }
// Reads through Current() and leaves PrepareBuilder() alone, so a question to the builder stays
// off the path that is meant for changes.
bool CCLoginRequest::Builder::HasId() const { return Current().hasId; }
// The reference points at the builder's own string. A later SetId or ClearId may change what it
// shows, so take a copy if the old text is still needed after the next write.
const std::string& CCLoginRequest::Builder::Id() const { return Current().id_; }
// Takes the text by value, so a caller can hand over a temporary without a copy or pass a named
// string and keep it. It also makes SetId(builder.Id()) work: the text is copied into the
// parameter before the builder's own string is overwritten.
CCLoginRequest::Builder& CCLoginRequest::Builder::SetId(std::string value) {
  // Obtained first, because PrepareBuilder() supplies the struct that may be written. The
  // reference is used within this call only; every mutator asks for it anew.
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  // Raised even when the new text is empty, since calling the setter is what makes the field
  // present. Without this line the value would be stored but the field would still count as not
  // set.
  fields.hasId = true;
  // Returns the builder itself so that calls can be chained, as in SetId(a).SetToken(b).
  return *this;
}
// Undoes SetId completely: both the text and the flag go back to their initial state. As id is
// required, the request is incomplete again until the next SetId.
CCLoginRequest::Builder& CCLoginRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  // Resetting the flag alone would not be enough, because Id() returns the string without looking
  // at the flag and would still show the old text.
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCLoginRequest::HasToken() const { return fields().hasToken; }
const std::string& CCLoginRequest::Token() const { return fields().token_; }
bool CCLoginRequest::Builder::HasToken() const { return Current().hasToken; }
const std::string& CCLoginRequest::Builder::Token() const { return Current().token_; }
// Independent of the id: setting a token neither needs an id nor changes one, and the calls can
// come in any order.
CCLoginRequest::Builder& CCLoginRequest::Builder::SetToken(std::string value) {
  auto& fields = PrepareBuilder();
  fields.token_ = std::move(value);
  fields.hasToken = true;
  return *this;
}
// Drops the token text along with its flag, so Token() reads as empty afterwards, just as in a
// fresh struct.
CCLoginRequest::Builder& CCLoginRequest::Builder::ClearToken() {
  auto& fields = PrepareBuilder();
  fields.token_ = std::string();
  fields.hasToken = false;
  return *this;
}
bool CCLoginRequest::HasClientVersion() const { return fields().hasClientVersion; }
const std::string& CCLoginRequest::ClientVersion() const { return fields().clientVersion_; }
bool CCLoginRequest::Builder::HasClientVersion() const { return Current().hasClientVersion; }
const std::string& CCLoginRequest::Builder::ClientVersion() const { return Current().clientVersion_; }
// Stores the text exactly as given; it is not parsed or checked for a version format at this
// point.
CCLoginRequest::Builder& CCLoginRequest::Builder::SetClientVersion(std::string value) {
  auto& fields = PrepareBuilder();
  fields.clientVersion_ = std::move(value);
  fields.hasClientVersion = true;
  return *this;
}
CCLoginRequest::Builder& CCLoginRequest::Builder::ClearClientVersion() {
  auto& fields = PrepareBuilder();
  fields.clientVersion_ = std::string();
  fields.hasClientVersion = false;
  return *this;
}
// True once a nested message was assigned, even one with no fields set. It says nothing about
// which fields inside it are present; those have flags of their own.
bool CCLoginRequest::HasExtraData() const { return fields().hasExtraData; }
// Gives a default CCLoginExtraData when none was set, so chained reads such as
// ExtraData().Country() work in either case and return an empty string when nothing was sent.
const CCLoginExtraData& CCLoginRequest::ExtraData() const { return fields().extraData_; }
bool CCLoginRequest::Builder::HasExtraData() const { return Current().hasExtraData; }
const CCLoginExtraData& CCLoginRequest::Builder::ExtraData() const { return Current().extraData_; }
// Replaces the nested message as a whole. Fields that were set on the old value and not on the new
// one are gone afterwards; MergeExtraData is the call that combines the two.
CCLoginRequest::Builder& CCLoginRequest::Builder::SetExtraData(CCLoginExtraData value) {
  auto& fields = PrepareBuilder();
  fields.extraData_ = std::move(value);
  fields.hasExtraData = true;
  return *this;
}
CCLoginRequest::Builder& CCLoginRequest::Builder::ClearExtraData() {
  auto& fields = PrepareBuilder();
  // Assigns a fresh message, so its inner fields and their flags are cleared in one step along
  // with the outer flag.
  fields.extraData_ = CCLoginExtraData();
  fields.hasExtraData = false;
  return *this;
}
// Build() runs while the argument is being prepared, before this builder is touched. If it throws,
// the extra data set earlier is still in place. The by-value overload then does the storing, so
// the flag is raised in one place only.
CCLoginRequest::Builder& CCLoginRequest::Builder::SetExtraData(CCLoginExtraData::Builder& builderForValue) {
  return SetExtraData(builderForValue.Build());
}
// Lets a freshly constructed temporary builder be passed. Setters return an lvalue reference, so a
// chain that ends in a setter picks the overload above even when it began with a temporary; both
// end in the same Build() call.
CCLoginRequest::Builder& CCLoginRequest::Builder::SetExtraData(CCLoginExtraData::Builder&& builderForValue) {
  return SetExtraData(builderForValue.Build());
}
// Hands the flag and the current value to internal::MergeMessage together and sets neither itself,
// because the outcome depends on whether extra data was already present. Use SetExtraData when the
// old contents must not survive.
CCLoginRequest::Builder& CCLoginRequest::Builder::MergeExtraData(const CCLoginExtraData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasExtraData, fields.extraData_, value);
  return *this;
}
// Needed because zero is a legal version type: SetVersionType(0) gives true here and 0 from
// VersionType(), while ClearVersionType() gives false and the same 0.
bool CCLoginRequest::HasVersionType() const { return fields().hasVersionType; }
std::int32_t CCLoginRequest::VersionType() const { return fields().versionType_; }
bool CCLoginRequest::Builder::HasVersionType() const { return Current().hasVersionType; }
std::int32_t CCLoginRequest::Builder::VersionType() const { return Current().versionType_; }
CCLoginRequest::Builder& CCLoginRequest::Builder::SetVersionType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  // For an integer std::move is a plain copy; the line merely has the same form as the one in the
  // string setters.
  fields.versionType_ = std::move(value);
  fields.hasVersionType = true;
  return *this;
}
CCLoginRequest::Builder& CCLoginRequest::Builder::ClearVersionType() {
  auto& fields = PrepareBuilder();
  // The same zero that the struct starts with, so a cleared field and an untouched one cannot be
  // told apart.
  fields.versionType_ = std::int32_t(0);
  fields.hasVersionType = false;
  return *this;
}

// CCLoginRequestFields is defined in this source and not in a header, so this is where the Message
// template can be compiled with the complete struct. Without the instantiation, callers that only
// see the header could fail to link.
template class Message<CCLoginRequest, CCLoginRequestFields>;
// The builder side is instantiated separately, since it is a different template; it takes the
// builder, the message and the struct, so all three types have to match.
template class MessageBuilder<CCLoginRequest::Builder, CCLoginRequest, CCLoginRequestFields>;

// Lists five optional fields. Labels are passed along with every call, so a visitor that checks
// required fields can tell from the label alone that nothing here needs checking.
template <class V, class... S>
void CCLoginExtraDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "version_sdk_int", Label::Optional}, Singular{fields.hasVersionSdkInt, fields.versionSdkInt_}...);
  visit(FieldDef{2, "os_type", Label::Optional}, Singular{fields.hasOsType, fields.osType_}...);
  // From here on the values are strings, whereas the first two calls pass integers. One visitor
  // therefore has to accept both, which it can do with a templated call operator.
  visit(FieldDef{3, "country", Label::Optional}, Singular{fields.hasCountry, fields.country_}...);
  visit(FieldDef{4, "cpu", Label::Optional}, Singular{fields.hasCpu, fields.cpu_}...);
  visit(FieldDef{5, "phone_name", Label::Optional}, Singular{fields.hasPhoneName, fields.phoneName_}...);
}
// No field here is required and none holds another message, so no state of the struct could give a
// different answer.
bool CCLoginExtraDataFields::IsInitialized() const { return true; }

// Separates a sender that gave no number from one that sent zero; VersionSdkInt() returns zero for
// both.
bool CCLoginExtraData::HasVersionSdkInt() const { return fields().hasVersionSdkInt; }
std::int32_t CCLoginExtraData::VersionSdkInt() const { return fields().versionSdkInt_; }
bool CCLoginExtraData::Builder::HasVersionSdkInt() const { return Current().hasVersionSdkInt; }
std::int32_t CCLoginExtraData::Builder::VersionSdkInt() const { return Current().versionSdkInt_; }
// Stores the number unchanged, with no range check, so zero and negative values come back as they
// went in.
CCLoginExtraData::Builder& CCLoginExtraData::Builder::SetVersionSdkInt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.versionSdkInt_ = std::move(value);
  fields.hasVersionSdkInt = true;
  return *this;
}
// Leaves the other four fields alone. To empty the whole nested message from the request side,
// ClearExtraData on the outer builder does it in one call.
CCLoginExtraData::Builder& CCLoginExtraData::Builder::ClearVersionSdkInt() {
  auto& fields = PrepareBuilder();
  fields.versionSdkInt_ = std::int32_t(0);
  fields.hasVersionSdkInt = false;
  return *this;
}
bool CCLoginExtraData::HasOsType() const { return fields().hasOsType; }
std::int32_t CCLoginExtraData::OsType() const { return fields().osType_; }
bool CCLoginExtraData::Builder::HasOsType() const { return Current().hasOsType; }
std::int32_t CCLoginExtraData::Builder::OsType() const { return Current().osType_; }
// The code gives no names to the possible numbers and stores any int32.
CCLoginExtraData::Builder& CCLoginExtraData::Builder::SetOsType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.osType_ = std::move(value);
  fields.hasOsType = true;
  return *this;
}
CCLoginExtraData::Builder& CCLoginExtraData::Builder::ClearOsType() {
  auto& fields = PrepareBuilder();
  fields.osType_ = std::int32_t(0);
  fields.hasOsType = false;
  return *this;
}
// Country() would return an empty string both for no country and for a country set to empty text,
// so this is the call that distinguishes them.
bool CCLoginExtraData::HasCountry() const { return fields().hasCountry; }
const std::string& CCLoginExtraData::Country() const { return fields().country_; }
bool CCLoginExtraData::Builder::HasCountry() const { return Current().hasCountry; }
const std::string& CCLoginExtraData::Builder::Country() const { return Current().country_; }
// The text is moved into place after PrepareBuilder() has run. If the caller passed a named
// string, that string is untouched, because the move takes from the parameter.
CCLoginExtraData::Builder& CCLoginExtraData::Builder::SetCountry(std::string value) {
  auto& fields = PrepareBuilder();
  fields.country_ = std::move(value);
  fields.hasCountry = true;
  return *this;
}
CCLoginExtraData::Builder& CCLoginExtraData::Builder::ClearCountry() {
  auto& fields = PrepareBuilder();
  fields.country_ = std::string();
  fields.hasCountry = false;
  return *this;
}
bool CCLoginExtraData::HasCpu() const { return fields().hasCpu; }
const std::string& CCLoginExtraData::Cpu() const { return fields().cpu_; }
bool CCLoginExtraData::Builder::HasCpu() const { return Current().hasCpu; }
const std::string& CCLoginExtraData::Builder::Cpu() const { return Current().cpu_; }
// Can be called repeatedly; the last text wins, and the flag simply stays up.
CCLoginExtraData::Builder& CCLoginExtraData::Builder::SetCpu(std::string value) {
  auto& fields = PrepareBuilder();
  fields.cpu_ = std::move(value);
  fields.hasCpu = true;
  return *this;
}
CCLoginExtraData::Builder& CCLoginExtraData::Builder::ClearCpu() {
  auto& fields = PrepareBuilder();
  fields.cpu_ = std::string();
  fields.hasCpu = false;
  return *this;
}
bool CCLoginExtraData::HasPhoneName() const { return fields().hasPhoneName; }
const std::string& CCLoginExtraData::PhoneName() const { return fields().phoneName_; }
bool CCLoginExtraData::Builder::HasPhoneName() const { return Current().hasPhoneName; }
const std::string& CCLoginExtraData::Builder::PhoneName() const { return Current().phoneName_; }
CCLoginExtraData::Builder& CCLoginExtraData::Builder::SetPhoneName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.phoneName_ = std::move(value);
  fields.hasPhoneName = true;
  return *this;
}
// Assigning an empty string object resets the text, and lowering the flag makes the field count as
// not given rather than as given but empty.
CCLoginExtraData::Builder& CCLoginExtraData::Builder::ClearPhoneName() {
  auto& fields = PrepareBuilder();
  fields.phoneName_ = std::string();
  fields.hasPhoneName = false;
  return *this;
}

template class Message<CCLoginExtraData, CCLoginExtraDataFields>;
template class MessageBuilder<CCLoginExtraData::Builder, CCLoginExtraData, CCLoginExtraDataFields>;

// Nine calls, numbered without gaps, of which seven pass nested messages. The order of the calls
// follows the numbers and not the importance of the parts; a new field belongs here with an unused
// number, or visitors will not see it.
template <class V, class... S>
void CCLoginResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  // A 64-bit integer between nested messages; the visitor learns the C++ type from the member
  // passed to Singular, as FieldDef states only number, name and label.
  visit(FieldDef{3, "server_time", Label::Optional}, Singular{fields.hasServerTime, fields.serverTime_}...);
  visit(FieldDef{4, "acc_win_status", Label::Optional}, Singular{fields.hasAccWinStatus, fields.accWinStatus_}...);
  visit(FieldDef{5, "cycle_time_reward_status", Label::Optional}, Singular{fields.hasCycleTimeRewardStatus, fields.cycleTimeRewardStatus_}...);
  visit(FieldDef{6, "daily_login_reward_status", Label::Optional}, Singular{fields.hasDailyLoginRewardStatus, fields.dailyLoginRewardStatus_}...);
  visit(FieldDef{7, "setting_status", Label::Optional}, Singular{fields.hasSettingStatus, fields.settingStatus_}...);
  visit(FieldDef{8, "config", Label::Optional}, Singular{fields.hasConfig, fields.config_}...);
  visit(FieldDef{9, "ctrl_data", Label::Optional}, Singular{fields.hasCtrlData, fields.ctrlData_}...);
}
// All nine fields are optional, and as a constant this also does not look into nested messages. It
// can stay one only while nothing reachable from the reply is marked required; otherwise the
// struct has to be examined as in CCLoginRequestFields.
bool CCLoginResponseFields::IsInitialized() const { return true; }

// Should be asked before Result() is taken at face value, since a reply without a result reads as
// zero.
bool CCLoginResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCLoginResponse::Result() const { return fields().result_; }
bool CCLoginResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCLoginResponse::Builder::Result() const { return Current().result_; }
// Sets the code and nothing else; parts of the reply set earlier stay, whatever the code is.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Independent of HasResult(): neither of the two flags implies the other in this struct.
bool CCLoginResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCLoginResponse::UserData() const { return fields().userData_; }
bool CCLoginResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCLoginResponse::Builder::UserData() const { return Current().userData_; }
// The whole nested message is taken over. Passing a temporary lets it be moved through the
// parameter into the struct, while a named message is copied and remains usable by the caller.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// Replaces the value by a default CCUserData in addition to lowering the flag, because UserData()
// returns the member without asking the flag.
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
// Leaves the passed builder in the caller's hands: it is taken by reference and only asked to
// Build().
CCLoginResponse::Builder& CCLoginResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Meant for adding to user data that is already there. The flag goes along by reference, because a
// first merge starts from no user data and a later one from existing data.
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
bool CCLoginResponse::HasServerTime() const { return fields().hasServerTime; }
std::int64_t CCLoginResponse::ServerTime() const { return fields().serverTime_; }
bool CCLoginResponse::Builder::HasServerTime() const { return Current().hasServerTime; }
std::int64_t CCLoginResponse::Builder::ServerTime() const { return Current().serverTime_; }
// Takes the full 64-bit range and applies no conversion, so the value read back is the one that
// was set.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetServerTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.serverTime_ = std::move(value);
  fields.hasServerTime = true;
  return *this;
}
// Back to zero and not present; a receiver using ServerTime() without the flag would see zero.
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearServerTime() {
  auto& fields = PrepareBuilder();
  fields.serverTime_ = std::int64_t(0);
  fields.hasServerTime = false;
  return *this;
}
bool CCLoginResponse::HasAccWinStatus() const { return fields().hasAccWinStatus; }
const CCAccWinStatus& CCLoginResponse::AccWinStatus() const { return fields().accWinStatus_; }
bool CCLoginResponse::Builder::HasAccWinStatus() const { return Current().hasAccWinStatus; }
const CCAccWinStatus& CCLoginResponse::Builder::AccWinStatus() const { return Current().accWinStatus_; }
// Assigning replaces an earlier status entirely and does not add up the two.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetAccWinStatus(CCAccWinStatus value) {
  auto& fields = PrepareBuilder();
  fields.accWinStatus_ = std::move(value);
  fields.hasAccWinStatus = true;
  return *this;
}
// Resets just this status; the other reward statuses in the reply have their own flags and clear
// calls.
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearAccWinStatus() {
  auto& fields = PrepareBuilder();
  fields.accWinStatus_ = CCAccWinStatus();
  fields.hasAccWinStatus = false;
  return *this;
}
// Needs a separate name for the parameter type because the nested builder is not the nested
// message; the built result is then passed on to the by-value overload.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetAccWinStatus(CCAccWinStatus::Builder& builderForValue) {
  return SetAccWinStatus(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetAccWinStatus(CCAccWinStatus::Builder&& builderForValue) {
  return SetAccWinStatus(builderForValue.Build());
}
// Touches only the flag and value of acc_win_status. As in the other merge calls, the flag is not
// raised here but left to the helper that receives it.
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeAccWinStatus(const CCAccWinStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAccWinStatus, fields.accWinStatus_, value);
  return *this;
}
bool CCLoginResponse::HasCycleTimeRewardStatus() const { return fields().hasCycleTimeRewardStatus; }
const CCCycleTimeRewardStatus& CCLoginResponse::CycleTimeRewardStatus() const { return fields().cycleTimeRewardStatus_; }
bool CCLoginResponse::Builder::HasCycleTimeRewardStatus() const { return Current().hasCycleTimeRewardStatus; }
const CCCycleTimeRewardStatus& CCLoginResponse::Builder::CycleTimeRewardStatus() const { return Current().cycleTimeRewardStatus_; }
// The names of this status and of the daily login status are close, and so are their methods, but
// the parameter types differ, so mixing them up does not compile.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.cycleTimeRewardStatus_ = std::move(value);
  fields.hasCycleTimeRewardStatus = true;
  return *this;
}
// After this call the getter still returns a usable message, a default one, so references are
// never to nothing.
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearCycleTimeRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.cycleTimeRewardStatus_ = CCCycleTimeRewardStatus();
  fields.hasCycleTimeRewardStatus = false;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder& builderForValue) {
  return SetCycleTimeRewardStatus(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder&& builderForValue) {
  return SetCycleTimeRewardStatus(builderForValue.Build());
}
// Taken by const reference, so the message given by the caller is left unchanged by the merge.
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeCycleTimeRewardStatus(const CCCycleTimeRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCycleTimeRewardStatus, fields.cycleTimeRewardStatus_, value);
  return *this;
}
bool CCLoginResponse::HasDailyLoginRewardStatus() const { return fields().hasDailyLoginRewardStatus; }
const CCDailyLoginRewardStatus& CCLoginResponse::DailyLoginRewardStatus() const { return fields().dailyLoginRewardStatus_; }
bool CCLoginResponse::Builder::HasDailyLoginRewardStatus() const { return Current().hasDailyLoginRewardStatus; }
const CCDailyLoginRewardStatus& CCLoginResponse::Builder::DailyLoginRewardStatus() const { return Current().dailyLoginRewardStatus_; }
// Setting it twice keeps only the second message. Contents of the first one are lost unless the
// caller uses the merge call.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.dailyLoginRewardStatus_ = std::move(value);
  fields.hasDailyLoginRewardStatus = true;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearDailyLoginRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.dailyLoginRewardStatus_ = CCDailyLoginRewardStatus();
  fields.hasDailyLoginRewardStatus = false;
  return *this;
}
// If building the nested message fails with an exception, PrepareBuilder() of this reply has not
// been called yet and the reply keeps its earlier state.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder& builderForValue) {
  return SetDailyLoginRewardStatus(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder&& builderForValue) {
  return SetDailyLoginRewardStatus(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeDailyLoginRewardStatus(const CCDailyLoginRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasDailyLoginRewardStatus, fields.dailyLoginRewardStatus_, value);
  return *this;
}
// True as soon as a CCSettingStatus is attached. A particular setting is known to be present only
// if its own flag inside that message is up as well.
bool CCLoginResponse::HasSettingStatus() const { return fields().hasSettingStatus; }
const CCSettingStatus& CCLoginResponse::SettingStatus() const { return fields().settingStatus_; }
bool CCLoginResponse::Builder::HasSettingStatus() const { return Current().hasSettingStatus; }
const CCSettingStatus& CCLoginResponse::Builder::SettingStatus() const { return Current().settingStatus_; }
// Works on the reply's own copy of the settings. CCUpdateSettingRequest has methods of the same
// name, but they act on a different struct.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetSettingStatus(CCSettingStatus value) {
  auto& fields = PrepareBuilder();
  fields.settingStatus_ = std::move(value);
  fields.hasSettingStatus = true;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearSettingStatus() {
  auto& fields = PrepareBuilder();
  fields.settingStatus_ = CCSettingStatus();
  fields.hasSettingStatus = false;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetSettingStatus(CCSettingStatus::Builder& builderForValue) {
  return SetSettingStatus(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetSettingStatus(CCSettingStatus::Builder&& builderForValue) {
  return SetSettingStatus(builderForValue.Build());
}
// Useful where settings are collected piece by piece, since the value already in the reply is
// passed to the helper and not discarded first.
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeSettingStatus(const CCSettingStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSettingStatus, fields.settingStatus_, value);
  return *this;
}
// When this is false, Config() still returns a CCConfig, with every number reading as zero. Code
// that applies the config has to test this first, or it would work with those zeros.
bool CCLoginResponse::HasConfig() const { return fields().hasConfig; }
const CCConfig& CCLoginResponse::Config() const { return fields().config_; }
bool CCLoginResponse::Builder::HasConfig() const { return Current().hasConfig; }
const CCConfig& CCLoginResponse::Builder::Config() const { return Current().config_; }
// Does not look at which of the four config values are set, so an empty CCConfig also makes the
// field present.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetConfig(CCConfig value) {
  auto& fields = PrepareBuilder();
  fields.config_ = std::move(value);
  fields.hasConfig = true;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearConfig() {
  auto& fields = PrepareBuilder();
  fields.config_ = CCConfig();
  fields.hasConfig = false;
  return *this;
}
// A config is typically assembled with its own builder, and this overload saves the explicit
// Build() at the call site.
CCLoginResponse::Builder& CCLoginResponse::Builder::SetConfig(CCConfig::Builder& builderForValue) {
  return SetConfig(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetConfig(CCConfig::Builder&& builderForValue) {
  return SetConfig(builderForValue.Build());
}
// Combines at the level of config fields, in contrast to SetConfig, which throws away the earlier
// config as a unit.
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeConfig(const CCConfig& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasConfig, fields.config_, value);
  return *this;
}
// Belongs to the last field of the reply, number 9. Like the other flags it is not derived from
// the contents of the nested message.
bool CCLoginResponse::HasCtrlData() const { return fields().hasCtrlData; }
const CCCtrlData& CCLoginResponse::CtrlData() const { return fields().ctrlData_; }
bool CCLoginResponse::Builder::HasCtrlData() const { return Current().hasCtrlData; }
const CCCtrlData& CCLoginResponse::Builder::CtrlData() const { return Current().ctrlData_; }
CCLoginResponse::Builder& CCLoginResponse::Builder::SetCtrlData(CCCtrlData value) {
  auto& fields = PrepareBuilder();
  fields.ctrlData_ = std::move(value);
  fields.hasCtrlData = true;
  return *this;
}
// The new CCCtrlData() is what makes later reads see defaults; lowering the flag alone would leave
// the old data readable.
CCLoginResponse::Builder& CCLoginResponse::Builder::ClearCtrlData() {
  auto& fields = PrepareBuilder();
  fields.ctrlData_ = CCCtrlData();
  fields.hasCtrlData = false;
  return *this;
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetCtrlData(CCCtrlData::Builder& builderForValue) {
  return SetCtrlData(builderForValue.Build());
}
CCLoginResponse::Builder& CCLoginResponse::Builder::SetCtrlData(CCCtrlData::Builder&& builderForValue) {
  return SetCtrlData(builderForValue.Build());
}
// Returns the builder like the setters do, so a merge can stand in the middle of a chain.
CCLoginResponse::Builder& CCLoginResponse::Builder::MergeCtrlData(const CCCtrlData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCtrlData, fields.ctrlData_, value);
  return *this;
}

// Placed after the accessors of the reply and given the reply's own struct. Pairing a message with
// another message's struct would bind it to the wrong field table.
template class Message<CCLoginResponse, CCLoginResponseFields>;
template class MessageBuilder<CCLoginResponse::Builder, CCLoginResponse, CCLoginResponseFields>;

// Four fields of two C++ types, int32 and float. Their type must match what the peer expects under
// the same number, because the two are encoded differently on the protobuf wire.
template <class V, class... S>
void CCConfigFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "heart_max_unreachable_times", Label::Optional}, Singular{fields.hasHeartMaxUnreachableTimes, fields.heartMaxUnreachableTimes_}...);
  visit(FieldDef{2, "heart_check_interval", Label::Optional}, Singular{fields.hasHeartCheckInterval, fields.heartCheckInterval_}...);
  visit(FieldDef{3, "heart_unreachable_check_interval", Label::Optional}, Singular{fields.hasHeartUnreachableCheckInterval, fields.heartUnreachableCheckInterval_}...);
  visit(FieldDef{4, "tcp_thread_sleep_time", Label::Optional}, Singular{fields.hasTcpThreadSleepTime, fields.tcpThreadSleepTime_}...);
}
// Every value is optional, so a config that sets only one of the four is as complete as one that
// sets them all.
bool CCConfigFields::IsInitialized() const { return true; }

// The test for a configured limit: without it, an unset limit and a limit of zero are the same
// number to the caller.
bool CCConfig::HasHeartMaxUnreachableTimes() const { return fields().hasHeartMaxUnreachableTimes; }
std::int32_t CCConfig::HeartMaxUnreachableTimes() const { return fields().heartMaxUnreachableTimes_; }
bool CCConfig::Builder::HasHeartMaxUnreachableTimes() const { return Current().hasHeartMaxUnreachableTimes; }
std::int32_t CCConfig::Builder::HeartMaxUnreachableTimes() const { return Current().heartMaxUnreachableTimes_; }
// Accepts any int32 and does not clamp it; 0 and negative numbers are stored as passed.
CCConfig::Builder& CCConfig::Builder::SetHeartMaxUnreachableTimes(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.heartMaxUnreachableTimes_ = std::move(value);
  fields.hasHeartMaxUnreachableTimes = true;
  return *this;
}
// Affects the limit alone. The two intervals that go with it in the config keep their values and
// flags.
CCConfig::Builder& CCConfig::Builder::ClearHeartMaxUnreachableTimes() {
  auto& fields = PrepareBuilder();
  fields.heartMaxUnreachableTimes_ = std::int32_t(0);
  fields.hasHeartMaxUnreachableTimes = false;
  return *this;
}
bool CCConfig::HasHeartCheckInterval() const { return fields().hasHeartCheckInterval; }
float CCConfig::HeartCheckInterval() const { return fields().heartCheckInterval_; }
bool CCConfig::Builder::HasHeartCheckInterval() const { return Current().hasHeartCheckInterval; }
float CCConfig::Builder::HeartCheckInterval() const { return Current().heartCheckInterval_; }
// Takes a float, so a double argument loses precision on the way in: 0.1 is stored as the nearest
// float and not as the double. Compare the value read back with a tolerance or with a float.
CCConfig::Builder& CCConfig::Builder::SetHeartCheckInterval(float value) {
  auto& fields = PrepareBuilder();
  fields.heartCheckInterval_ = std::move(value);
  fields.hasHeartCheckInterval = true;
  return *this;
}
CCConfig::Builder& CCConfig::Builder::ClearHeartCheckInterval() {
  auto& fields = PrepareBuilder();
  // Written as float(0) to match the member type, and equal to the initial value in the struct.
  fields.heartCheckInterval_ = float(0);
  fields.hasHeartCheckInterval = false;
  return *this;
}
// A separate field from HeartCheckInterval, with a separate flag. Setting one interval does not
// supply a default for the other.
bool CCConfig::HasHeartUnreachableCheckInterval() const { return fields().hasHeartUnreachableCheckInterval; }
float CCConfig::HeartUnreachableCheckInterval() const { return fields().heartUnreachableCheckInterval_; }
bool CCConfig::Builder::HasHeartUnreachableCheckInterval() const { return Current().hasHeartUnreachableCheckInterval; }
float CCConfig::Builder::HeartUnreachableCheckInterval() const { return Current().heartUnreachableCheckInterval_; }
// Sets field 3 only. The near-identical name and the same parameter type as SetHeartCheckInterval
// mean that calling the wrong one compiles and shows up only in the values.
CCConfig::Builder& CCConfig::Builder::SetHeartUnreachableCheckInterval(float value) {
  auto& fields = PrepareBuilder();
  fields.heartUnreachableCheckInterval_ = std::move(value);
  fields.hasHeartUnreachableCheckInterval = true;
  return *this;
}
CCConfig::Builder& CCConfig::Builder::ClearHeartUnreachableCheckInterval() {
  auto& fields = PrepareBuilder();
  fields.heartUnreachableCheckInterval_ = float(0);
  fields.hasHeartUnreachableCheckInterval = false;
  return *this;
}
bool CCConfig::HasTcpThreadSleepTime() const { return fields().hasTcpThreadSleepTime; }
std::int32_t CCConfig::TcpThreadSleepTime() const { return fields().tcpThreadSleepTime_; }
bool CCConfig::Builder::HasTcpThreadSleepTime() const { return Current().hasTcpThreadSleepTime; }
std::int32_t CCConfig::Builder::TcpThreadSleepTime() const { return Current().tcpThreadSleepTime_; }
// An int32 parameter next to the float intervals: a fractional argument is cut off at the point,
// so 1.9 becomes 1.
CCConfig::Builder& CCConfig::Builder::SetTcpThreadSleepTime(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.tcpThreadSleepTime_ = std::move(value);
  fields.hasTcpThreadSleepTime = true;
  return *this;
}
// Sets the number to zero and marks it as not given. A reader who ignores the flag therefore gets
// zero, not the last configured value.
CCConfig::Builder& CCConfig::Builder::ClearTcpThreadSleepTime() {
  auto& fields = PrepareBuilder();
  fields.tcpThreadSleepTime_ = std::int32_t(0);
  fields.hasTcpThreadSleepTime = false;
  return *this;
}

template class Message<CCConfig, CCConfigFields>;
template class MessageBuilder<CCConfig::Builder, CCConfig, CCConfigFields>;

// With a single field this is the smallest form of the pattern: one visit call, whose pack still
// allows several structs to be walked together.
template <class V, class... S>
void CCCreateAccountRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
}
// The lone field is a plain optional number, so even an untouched request is complete.
bool CCCreateAccountRequestFields::IsInitialized() const { return true; }

bool CCCreateAccountRequest::HasType() const { return fields().hasType; }
std::int32_t CCCreateAccountRequest::Type() const { return fields().type_; }
bool CCCreateAccountRequest::Builder::HasType() const { return Current().hasType; }
std::int32_t CCCreateAccountRequest::Builder::Type() const { return Current().type_; }
// Raises the flag for every number including zero, so a sender that means type zero can say so
// outright.
CCCreateAccountRequest::Builder& CCCreateAccountRequest::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
// Afterwards the request is in the same state as a new one, as it has no other field.
CCCreateAccountRequest::Builder& CCCreateAccountRequest::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}

template class Message<CCCreateAccountRequest, CCCreateAccountRequestFields>;
template class MessageBuilder<CCCreateAccountRequest::Builder, CCCreateAccountRequest, CCCreateAccountRequestFields>;

// The optional label on user_account covers the presence of the account only. Once an account is
// there, the required labels in CCUserAccountFields apply to its contents.
template <class V, class... S>
void CCCreateAccountResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "user_account", Label::Optional}, Singular{fields.hasUserAccount, fields.userAccount_}...);
}
// Has to look at the contents although no field of its own is required: a reply with no account
// passes, while one whose account has an id but no token does not.
bool CCCreateAccountResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCCreateAccountResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCCreateAccountResponse::Result() const { return fields().result_; }
bool CCCreateAccountResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCCreateAccountResponse::Builder::Result() const { return Current().result_; }
// Does not depend on the account: a reply may be built with a result alone and be complete.
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Ask this before using the account's id or token; without an account both would read as empty
// strings.
bool CCCreateAccountResponse::HasUserAccount() const { return fields().hasUserAccount; }
const CCUserAccount& CCCreateAccountResponse::UserAccount() const { return fields().userAccount_; }
bool CCCreateAccountResponse::Builder::HasUserAccount() const { return Current().hasUserAccount; }
const CCUserAccount& CCCreateAccountResponse::Builder::UserAccount() const { return Current().userAccount_; }
// Puts the account in and raises the flag. From then on the reply is only as complete as that
// account, because the account's id and token are required.
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::SetUserAccount(CCUserAccount value) {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = std::move(value);
  fields.hasUserAccount = true;
  return *this;
}
// Removes the account and with it the demand for id and token, so a reply that was incomplete
// because of its account becomes complete.
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::ClearUserAccount() {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = CCUserAccount();
  fields.hasUserAccount = false;
  return *this;
}
// The required fields belong to the nested builder, so set id and token on it before passing it
// here; this overload asks it for a finished message at once.
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder&& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
// Merging touches part of an account at a time, so id and token can come from different calls as
// long as both are there in the end.
CCCreateAccountResponse::Builder& CCCreateAccountResponse::Builder::MergeUserAccount(const CCUserAccount& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserAccount, fields.userAccount_, value);
  return *this;
}

template class Message<CCCreateAccountResponse, CCCreateAccountResponseFields>;
template class MessageBuilder<CCCreateAccountResponse::Builder, CCCreateAccountResponse, CCCreateAccountResponseFields>;

// Two required strings followed by one optional nested message. This table is what gives the
// account replies their nested requirements.
template <class V, class... S>
void CCUserAccountFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "token", Label::Required}, Singular{fields.hasToken, fields.token_}...);
  visit(FieldDef{3, "third_account", Label::Optional}, Singular{fields.hasThirdAccount, fields.thirdAccount_}...);
}
// True needs both id and token. The third account cannot hold the result back, since it is
// optional and none of its own fields is required.
bool CCUserAccountFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// Looks at the account's own id. The messages that contain an account have other flags, so this
// says nothing about, for instance, the id in the request that led to it.
bool CCUserAccount::HasId() const { return fields().hasId; }
const std::string& CCUserAccount::Id() const { return fields().id_; }
bool CCUserAccount::Builder::HasId() const { return Current().hasId; }
const std::string& CCUserAccount::Builder::Id() const { return Current().id_; }
// Only marks the id as given; the account remains incomplete until the token is set as well.
CCUserAccount::Builder& CCUserAccount::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Makes the account incomplete, and any reply that holds a message built from this state inherits
// that.
CCUserAccount::Builder& CCUserAccount::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCUserAccount::HasToken() const { return fields().hasToken; }
const std::string& CCUserAccount::Token() const { return fields().token_; }
bool CCUserAccount::Builder::HasToken() const { return Current().hasToken; }
const std::string& CCUserAccount::Builder::Token() const { return Current().token_; }
// The text is kept verbatim as a std::string, so its length and any embedded zero bytes are
// preserved.
CCUserAccount::Builder& CCUserAccount::Builder::SetToken(std::string value) {
  auto& fields = PrepareBuilder();
  fields.token_ = std::move(value);
  fields.hasToken = true;
  return *this;
}
// Clears the token while keeping the id, for a builder that is to be filled with a new token.
CCUserAccount::Builder& CCUserAccount::Builder::ClearToken() {
  auto& fields = PrepareBuilder();
  fields.token_ = std::string();
  fields.hasToken = false;
  return *this;
}
bool CCUserAccount::HasThirdAccount() const { return fields().hasThirdAccount; }
// Reads through to a default message when nothing is set, so ThirdAccount().MailAddr() is an empty
// string in that case.
const CCThirdAccount& CCUserAccount::ThirdAccount() const { return fields().thirdAccount_; }
bool CCUserAccount::Builder::HasThirdAccount() const { return Current().hasThirdAccount; }
const CCThirdAccount& CCUserAccount::Builder::ThirdAccount() const { return Current().thirdAccount_; }
// Attaching a third account never affects whether the user account is complete, in contrast to the
// id and token setters.
CCUserAccount::Builder& CCUserAccount::Builder::SetThirdAccount(CCThirdAccount value) {
  auto& fields = PrepareBuilder();
  fields.thirdAccount_ = std::move(value);
  fields.hasThirdAccount = true;
  return *this;
}
CCUserAccount::Builder& CCUserAccount::Builder::ClearThirdAccount() {
  auto& fields = PrepareBuilder();
  fields.thirdAccount_ = CCThirdAccount();
  fields.hasThirdAccount = false;
  return *this;
}
// Passes a built copy inwards. Later changes to the nested builder need another call here, because
// the account holds a message and not the builder.
CCUserAccount::Builder& CCUserAccount::Builder::SetThirdAccount(CCThirdAccount::Builder& builderForValue) {
  return SetThirdAccount(builderForValue.Build());
}
CCUserAccount::Builder& CCUserAccount::Builder::SetThirdAccount(CCThirdAccount::Builder&& builderForValue) {
  return SetThirdAccount(builderForValue.Build());
}
// Keeps values that exist on one side only, such as a social id set earlier when the new message
// brings just a mail address. SetThirdAccount would drop the social id.
CCUserAccount::Builder& CCUserAccount::Builder::MergeThirdAccount(const CCThirdAccount& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasThirdAccount, fields.thirdAccount_, value);
  return *this;
}

template class Message<CCUserAccount, CCUserAccountFields>;
template class MessageBuilder<CCUserAccount::Builder, CCUserAccount, CCUserAccountFields>;

// Three optional strings under numbers 1 to 3. They are alternatives only by use, if at all: the
// table allows all of them at once.
template <class V, class... S>
void CCThirdAccountFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "social_id", Label::Optional}, Singular{fields.hasSocialId, fields.socialId_}...);
  visit(FieldDef{2, "mail_addr", Label::Optional}, Singular{fields.hasMailAddr, fields.mailAddr_}...);
  visit(FieldDef{3, "phone_no", Label::Optional}, Singular{fields.hasPhoneNo, fields.phoneNo_}...);
}
// With three optional strings and no nested message there is nothing to examine.
bool CCThirdAccountFields::IsInitialized() const { return true; }

bool CCThirdAccount::HasSocialId() const { return fields().hasSocialId; }
const std::string& CCThirdAccount::SocialId() const { return fields().socialId_; }
bool CCThirdAccount::Builder::HasSocialId() const { return Current().hasSocialId; }
const std::string& CCThirdAccount::Builder::SocialId() const { return Current().socialId_; }
// Setting one identifier does not clear the others, so a builder that switches from one kind to
// another has to clear the old one itself.
CCThirdAccount::Builder& CCThirdAccount::Builder::SetSocialId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::move(value);
  fields.hasSocialId = true;
  return *this;
}
CCThirdAccount::Builder& CCThirdAccount::Builder::ClearSocialId() {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::string();
  fields.hasSocialId = false;
  return *this;
}
bool CCThirdAccount::HasMailAddr() const { return fields().hasMailAddr; }
const std::string& CCThirdAccount::MailAddr() const { return fields().mailAddr_; }
bool CCThirdAccount::Builder::HasMailAddr() const { return Current().hasMailAddr; }
const std::string& CCThirdAccount::Builder::MailAddr() const { return Current().mailAddr_; }
// The text is stored as it comes, without any check of its format.
CCThirdAccount::Builder& CCThirdAccount::Builder::SetMailAddr(std::string value) {
  auto& fields = PrepareBuilder();
  fields.mailAddr_ = std::move(value);
  fields.hasMailAddr = true;
  return *this;
}
CCThirdAccount::Builder& CCThirdAccount::Builder::ClearMailAddr() {
  auto& fields = PrepareBuilder();
  fields.mailAddr_ = std::string();
  fields.hasMailAddr = false;
  return *this;
}
// Tells a number that was left out from one that was sent as empty text.
bool CCThirdAccount::HasPhoneNo() const { return fields().hasPhoneNo; }
const std::string& CCThirdAccount::PhoneNo() const { return fields().phoneNo_; }
bool CCThirdAccount::Builder::HasPhoneNo() const { return Current().hasPhoneNo; }
const std::string& CCThirdAccount::Builder::PhoneNo() const { return Current().phoneNo_; }
// The number is text, so leading zeros and a plus sign survive, which an integer field would lose.
CCThirdAccount::Builder& CCThirdAccount::Builder::SetPhoneNo(std::string value) {
  auto& fields = PrepareBuilder();
  fields.phoneNo_ = std::move(value);
  fields.hasPhoneNo = true;
  return *this;
}
CCThirdAccount::Builder& CCThirdAccount::Builder::ClearPhoneNo() {
  auto& fields = PrepareBuilder();
  fields.phoneNo_ = std::string();
  fields.hasPhoneNo = false;
  return *this;
}

template class Message<CCThirdAccount, CCThirdAccountFields>;
template class MessageBuilder<CCThirdAccount::Builder, CCThirdAccount, CCThirdAccountFields>;

// The same proto name as field 3 of CCLoginRequest appears here under number 1. Numbers belong to
// a message, so the two do not clash and need not agree.
template <class V, class... S>
void CCCheckRsAndVersionRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "client_version", Label::Required}, Singular{fields.hasClientVersion, fields.clientVersion_}...);
}
// Reduces to one question, whether client_version was given; its text is not looked at for this.
bool CCCheckRsAndVersionRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCCheckRsAndVersionRequest::HasClientVersion() const { return fields().hasClientVersion; }
const std::string& CCCheckRsAndVersionRequest::ClientVersion() const { return fields().clientVersion_; }
bool CCCheckRsAndVersionRequest::Builder::HasClientVersion() const { return Current().hasClientVersion; }
const std::string& CCCheckRsAndVersionRequest::Builder::ClientVersion() const { return Current().clientVersion_; }
// The one call that turns a new builder into a complete request.
CCCheckRsAndVersionRequest::Builder& CCCheckRsAndVersionRequest::Builder::SetClientVersion(std::string value) {
  auto& fields = PrepareBuilder();
  fields.clientVersion_ = std::move(value);
  fields.hasClientVersion = true;
  return *this;
}
// Returns the builder to an incomplete state, since the cleared field is the required one.
CCCheckRsAndVersionRequest::Builder& CCCheckRsAndVersionRequest::Builder::ClearClientVersion() {
  auto& fields = PrepareBuilder();
  fields.clientVersion_ = std::string();
  fields.hasClientVersion = false;
  return *this;
}

template class Message<CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields>;
template class MessageBuilder<CCCheckRsAndVersionRequest::Builder, CCCheckRsAndVersionRequest, CCCheckRsAndVersionRequestFields>;

// The first nested field has required contents and the second has none, which the table shows only
// indirectly: both are labelled optional at this level.
template <class V, class... S>
void CCCheckRsAndVersionResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "rs_info_cfg_item", Label::Optional}, Singular{fields.hasRsInfoCfgItem, fields.rsInfoCfgItem_}...);
  visit(FieldDef{3, "version_inf", Label::Optional}, Singular{fields.hasVersionInf, fields.versionInf_}...);
}
// Depends on rs_info_cfg_item. If it is absent the reply is complete; if it is present with, say,
// name, md5 and url but no size, the reply is not.
bool CCCheckRsAndVersionResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCCheckRsAndVersionResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCCheckRsAndVersionResponse::Result() const { return fields().result_; }
bool CCCheckRsAndVersionResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCCheckRsAndVersionResponse::Builder::Result() const { return Current().result_; }
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Decides whether the four strings and numbers in the file item can be used; an absent item reads
// as empty texts and size zero.
bool CCCheckRsAndVersionResponse::HasRsInfoCfgItem() const { return fields().hasRsInfoCfgItem; }
const CCFileItem& CCCheckRsAndVersionResponse::RsInfoCfgItem() const { return fields().rsInfoCfgItem_; }
bool CCCheckRsAndVersionResponse::Builder::HasRsInfoCfgItem() const { return Current().hasRsInfoCfgItem; }
const CCFileItem& CCCheckRsAndVersionResponse::Builder::RsInfoCfgItem() const { return Current().rsInfoCfgItem_; }
// Takes over the whole description. Mixing the url of one file with the md5 of another is avoided
// by replacing the item instead of merging it.
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetRsInfoCfgItem(CCFileItem value) {
  auto& fields = PrepareBuilder();
  fields.rsInfoCfgItem_ = std::move(value);
  fields.hasRsInfoCfgItem = true;
  return *this;
}
// Also lifts the requirement for the item's four fields, because they apply only while an item is
// present.
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::ClearRsInfoCfgItem() {
  auto& fields = PrepareBuilder();
  fields.rsInfoCfgItem_ = CCFileItem();
  fields.hasRsInfoCfgItem = false;
  return *this;
}
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetRsInfoCfgItem(CCFileItem::Builder& builderForValue) {
  return SetRsInfoCfgItem(builderForValue.Build());
}
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetRsInfoCfgItem(CCFileItem::Builder&& builderForValue) {
  return SetRsInfoCfgItem(builderForValue.Build());
}
// Field by field, this can leave a description made from two sources, so it suits items that
// describe the same file.
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::MergeRsInfoCfgItem(const CCFileItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRsInfoCfgItem, fields.rsInfoCfgItem_, value);
  return *this;
}
// Version information and the file item are independent, and a reply can have either, both or
// neither.
bool CCCheckRsAndVersionResponse::HasVersionInf() const { return fields().hasVersionInf; }
const CCVersionInf& CCCheckRsAndVersionResponse::VersionInf() const { return fields().versionInf_; }
bool CCCheckRsAndVersionResponse::Builder::HasVersionInf() const { return Current().hasVersionInf; }
const CCVersionInf& CCCheckRsAndVersionResponse::Builder::VersionInf() const { return Current().versionInf_; }
// An attached CCVersionInf with nothing set is still present; its contents have to be tested
// through its own flags.
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetVersionInf(CCVersionInf value) {
  auto& fields = PrepareBuilder();
  fields.versionInf_ = std::move(value);
  fields.hasVersionInf = true;
  return *this;
}
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::ClearVersionInf() {
  auto& fields = PrepareBuilder();
  fields.versionInf_ = CCVersionInf();
  fields.hasVersionInf = false;
  return *this;
}
// The nested builder may already hold reward items; Build() is asked for the finished message, so
// they arrive with the rest.
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetVersionInf(CCVersionInf::Builder& builderForValue) {
  return SetVersionInf(builderForValue.Build());
}
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::SetVersionInf(CCVersionInf::Builder&& builderForValue) {
  return SetVersionInf(builderForValue.Build());
}
// The nested message contains a list as well as singular fields. Protobuf merging appends list
// elements, so merging the same version information twice is not the same as setting it twice.
CCCheckRsAndVersionResponse::Builder& CCCheckRsAndVersionResponse::Builder::MergeVersionInf(const CCVersionInf& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasVersionInf, fields.versionInf_, value);
  return *this;
}

template class Message<CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields>;
template class MessageBuilder<CCCheckRsAndVersionResponse::Builder, CCCheckRsAndVersionResponse, CCCheckRsAndVersionResponseFields>;

// The last call differs from the rest: Repeated takes the vector alone, because a list has no flag
// to pass along.
template <class V, class... S>
void CCVersionInfFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "server_version", Label::Optional}, Singular{fields.hasServerVersion, fields.serverVersion_}...);
  visit(FieldDef{2, "client_upgrade_state", Label::Optional}, Singular{fields.hasClientUpgradeState, fields.clientUpgradeState_}...);
  visit(FieldDef{3, "show_upgrade_type", Label::Optional}, Singular{fields.hasShowUpgradeType, fields.showUpgradeType_}...);
  visit(FieldDef{4, "reward_items", Label::Repeated}, Repeated{fields.rewardItems_}...);
}
// The answer is the same for any number of reward items, as the constant does not look into them.
// It can stay only while CCItem brings no required fields with it.
bool CCVersionInfFields::IsInitialized() const { return true; }

bool CCVersionInf::HasServerVersion() const { return fields().hasServerVersion; }
const std::string& CCVersionInf::ServerVersion() const { return fields().serverVersion_; }
bool CCVersionInf::Builder::HasServerVersion() const { return Current().hasServerVersion; }
const std::string& CCVersionInf::Builder::ServerVersion() const { return Current().serverVersion_; }
// Replaces the text without touching the upgrade state, so the two have to be kept in step by the
// caller.
CCVersionInf::Builder& CCVersionInf::Builder::SetServerVersion(std::string value) {
  auto& fields = PrepareBuilder();
  fields.serverVersion_ = std::move(value);
  fields.hasServerVersion = true;
  return *this;
}
CCVersionInf::Builder& CCVersionInf::Builder::ClearServerVersion() {
  auto& fields = PrepareBuilder();
  fields.serverVersion_ = std::string();
  fields.hasServerVersion = false;
  return *this;
}
bool CCVersionInf::HasClientUpgradeState() const { return fields().hasClientUpgradeState; }
std::int32_t CCVersionInf::ClientUpgradeState() const { return fields().clientUpgradeState_; }
bool CCVersionInf::Builder::HasClientUpgradeState() const { return Current().hasClientUpgradeState; }
std::int32_t CCVersionInf::Builder::ClientUpgradeState() const { return Current().clientUpgradeState_; }
// The meaning of each number is not spelled out in this code; it is stored and returned as is.
CCVersionInf::Builder& CCVersionInf::Builder::SetClientUpgradeState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.clientUpgradeState_ = std::move(value);
  fields.hasClientUpgradeState = true;
  return *this;
}
CCVersionInf::Builder& CCVersionInf::Builder::ClearClientUpgradeState() {
  auto& fields = PrepareBuilder();
  fields.clientUpgradeState_ = std::int32_t(0);
  fields.hasClientUpgradeState = false;
  return *this;
}
// Together with ShowUpgradeType() this gives three useful answers: not given, given as zero, and
// given as another number.
bool CCVersionInf::HasShowUpgradeType() const { return fields().hasShowUpgradeType; }
std::int32_t CCVersionInf::ShowUpgradeType() const { return fields().showUpgradeType_; }
bool CCVersionInf::Builder::HasShowUpgradeType() const { return Current().hasShowUpgradeType; }
std::int32_t CCVersionInf::Builder::ShowUpgradeType() const { return Current().showUpgradeType_; }
CCVersionInf::Builder& CCVersionInf::Builder::SetShowUpgradeType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.showUpgradeType_ = std::move(value);
  fields.hasShowUpgradeType = true;
  return *this;
}
CCVersionInf::Builder& CCVersionInf::Builder::ClearShowUpgradeType() {
  auto& fields = PrepareBuilder();
  fields.showUpgradeType_ = std::int32_t(0);
  fields.hasShowUpgradeType = false;
  return *this;
}
// Returns the vector in the message by const reference, so looping over it copies nothing. It is
// empty, not absent, when no items were added.
const std::vector<CCItem>& CCVersionInf::RewardItemsList() const {
  return fields().rewardItems_;
}
// The cast matches the int that GetRewardItems takes, so an index loop can use one signed type
// throughout.
int CCVersionInf::RewardItemsCount() const {
  return static_cast<int>(fields().rewardItems_.size());
}
// Uses at(), so an index outside the list throws std::out_of_range. A negative index is caught as
// well: -1 turns into the largest size_t value, which is past the end of any vector.
const CCItem& CCVersionInf::GetRewardItems(int index) const {
  return fields().rewardItems_.at(static_cast<std::size_t>(index));
}
// Not const, unlike the getter of the same name on the message: it goes through PrepareBuilder()
// and returns the vector for direct editing. Adding elements may move the storage, so references
// and iterators taken earlier must not be used after that.
std::vector<CCItem>& CCVersionInf::Builder::RewardItemsList() {
  return PrepareBuilder().rewardItems_;
}
// Counts through Current(), so unlike RewardItemsList() on this builder it can be called on a
// const builder.
int CCVersionInf::Builder::RewardItemsCount() const {
  return static_cast<int>(Current().rewardItems_.size());
}
const CCItem& CCVersionInf::Builder::GetRewardItems(int index) const {
  return Current().rewardItems_.at(static_cast<std::size_t>(index));
}
// Overwrites an existing element and cannot extend the list: with two items, indexes 0 and 1 work
// and index 2 throws. Use AddRewardItems to append.
CCVersionInf::Builder& CCVersionInf::Builder::SetRewardItems(int index, CCItem value) {
  PrepareBuilder().rewardItems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The item arrives by value, so adding an element of the same list, as in
// AddRewardItems(b.GetRewardItems(0)), copies it before push_back can move the storage.
CCVersionInf::Builder& CCVersionInf::Builder::AddRewardItems(CCItem value) {
  PrepareBuilder().rewardItems_.push_back(std::move(value));
  return *this;
}
// Appends copies in the given order, since the span gives const access. An empty span changes
// nothing.
CCVersionInf::Builder& CCVersionInf::Builder::AddRangeRewardItems(std::span<const CCItem> values) {
  auto& list = PrepareBuilder().rewardItems_;
  // The span must not refer to this same list: vector insert requires the source range to lie
  // outside the vector, as growing it could move the elements while they are being read.
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Allows a call with a braced list of items by viewing it as a span. The array behind the
// initializer list lives until the full call expression ends, which covers the copying done by the
// other overload.
CCVersionInf::Builder& CCVersionInf::Builder::AddRangeRewardItems(std::initializer_list<CCItem> values) {
  return AddRangeRewardItems(std::span<const CCItem>(values.begin(), values.size()));
}
// Removes all elements. There is no flag to lower, because an empty list is already the not-set
// state.
CCVersionInf::Builder& CCVersionInf::Builder::ClearRewardItems() {
  PrepareBuilder().rewardItems_.clear();
  return *this;
}
// The nested message is built before the index is checked, so a bad index is reported only after
// Build() has succeeded.
CCVersionInf::Builder& CCVersionInf::Builder::SetRewardItems(int index, CCItem::Builder& builderForValue) {
  return SetRewardItems(index, builderForValue.Build());
}
CCVersionInf::Builder& CCVersionInf::Builder::SetRewardItems(int index, CCItem::Builder&& builderForValue) {
  return SetRewardItems(index, builderForValue.Build());
}
// Appends the state the nested builder has now. The same builder can be changed and passed again
// to add a further item.
CCVersionInf::Builder& CCVersionInf::Builder::AddRewardItems(CCItem::Builder& builderForValue) {
  return AddRewardItems(builderForValue.Build());
}
CCVersionInf::Builder& CCVersionInf::Builder::AddRewardItems(CCItem::Builder&& builderForValue) {
  return AddRewardItems(builderForValue.Build());
}

template class Message<CCVersionInf, CCVersionInfFields>;
template class MessageBuilder<CCVersionInf::Builder, CCVersionInf, CCVersionInfFields>;

// All four labels are required, and this is the source of the nested check in
// CCCheckRsAndVersionResponse. Adding a fifth required field would make descriptions from older
// senders incomplete, so a new field is better optional.
template <class V, class... S>
void CCFileItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "name", Label::Required}, Singular{fields.hasName, fields.name_}...);
  visit(FieldDef{2, "md5", Label::Required}, Singular{fields.hasMd5, fields.md5_}...);
  visit(FieldDef{3, "url", Label::Required}, Singular{fields.hasUrl, fields.url_}...);
  visit(FieldDef{4, "size", Label::Required}, Singular{fields.hasSize, fields.size_}...);
}
// Needs all four flags. The contents do not matter: empty texts and a size of zero are complete as
// long as they were set.
bool CCFileItemFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCFileItem::HasName() const { return fields().hasName; }
const std::string& CCFileItem::Name() const { return fields().name_; }
bool CCFileItem::Builder::HasName() const { return Current().hasName; }
const std::string& CCFileItem::Builder::Name() const { return Current().name_; }
// Brings the item one step closer to complete; md5, url and size still have to be set, in any
// order.
CCFileItem::Builder& CCFileItem::Builder::SetName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.name_ = std::move(value);
  fields.hasName = true;
  return *this;
}
CCFileItem::Builder& CCFileItem::Builder::ClearName() {
  auto& fields = PrepareBuilder();
  fields.name_ = std::string();
  fields.hasName = false;
  return *this;
}
bool CCFileItem::HasMd5() const { return fields().hasMd5; }
const std::string& CCFileItem::Md5() const { return fields().md5_; }
bool CCFileItem::Builder::HasMd5() const { return Current().hasMd5; }
const std::string& CCFileItem::Builder::Md5() const { return Current().md5_; }
// Kept as text in the form the caller uses. Nothing here converts between upper and lower case, so
// a comparison elsewhere has to deal with that.
CCFileItem::Builder& CCFileItem::Builder::SetMd5(std::string value) {
  auto& fields = PrepareBuilder();
  fields.md5_ = std::move(value);
  fields.hasMd5 = true;
  return *this;
}
CCFileItem::Builder& CCFileItem::Builder::ClearMd5() {
  auto& fields = PrepareBuilder();
  fields.md5_ = std::string();
  fields.hasMd5 = false;
  return *this;
}
bool CCFileItem::HasUrl() const { return fields().hasUrl; }
const std::string& CCFileItem::Url() const { return fields().url_; }
bool CCFileItem::Builder::HasUrl() const { return Current().hasUrl; }
const std::string& CCFileItem::Builder::Url() const { return Current().url_; }
// Stored without being parsed or shortened, so whatever form the caller uses is what the other
// side receives.
CCFileItem::Builder& CCFileItem::Builder::SetUrl(std::string value) {
  auto& fields = PrepareBuilder();
  fields.url_ = std::move(value);
  fields.hasUrl = true;
  return *this;
}
CCFileItem::Builder& CCFileItem::Builder::ClearUrl() {
  auto& fields = PrepareBuilder();
  fields.url_ = std::string();
  fields.hasUrl = false;
  return *this;
}
// The flag is what satisfies the required label: SetSize(0) for an empty file gives true here,
// whereas a forgotten size gives false with the same 0 from Size().
bool CCFileItem::HasSize() const { return fields().hasSize; }
std::int64_t CCFileItem::Size() const { return fields().size_; }
bool CCFileItem::Builder::HasSize() const { return Current().hasSize; }
std::int64_t CCFileItem::Builder::Size() const { return Current().size_; }
// Signed, so a negative number is stored like any other; nothing in the setter limits the value to
// sizes.
CCFileItem::Builder& CCFileItem::Builder::SetSize(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.size_ = std::move(value);
  fields.hasSize = true;
  return *this;
}
// Zero with the flag down: the item is then incomplete, which is different from describing an
// empty file.
CCFileItem::Builder& CCFileItem::Builder::ClearSize() {
  auto& fields = PrepareBuilder();
  fields.size_ = std::int64_t(0);
  fields.hasSize = false;
  return *this;
}

template class Message<CCFileItem, CCFileItemFields>;
template class MessageBuilder<CCFileItem::Builder, CCFileItem, CCFileItemFields>;

// Both strings are required, with the name as number 1 and the hash as number 2. They have the
// same type, so swapping the numbers would not be noticed by the compiler or by the peer's
// decoder.
template <class V, class... S>
void CCFileHashFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "file_name", Label::Required}, Singular{fields.hasFileName, fields.fileName_}...);
  visit(FieldDef{2, "file_hash", Label::Required}, Singular{fields.hasFileHash, fields.fileHash_}...);
}
// An entry needs both a name and a hash. This result also feeds the check of CCFileHashList, which
// holds such entries.
bool CCFileHashFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCFileHash::HasFileName() const { return fields().hasFileName; }
const std::string& CCFileHash::FileName() const { return fields().fileName_; }
bool CCFileHash::Builder::HasFileName() const { return Current().hasFileName; }
const std::string& CCFileHash::Builder::FileName() const { return Current().fileName_; }
// Does not look for other entries with the same name; entries are separate messages and uniqueness
// is not enforced at this level.
CCFileHash::Builder& CCFileHash::Builder::SetFileName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.fileName_ = std::move(value);
  fields.hasFileName = true;
  return *this;
}
CCFileHash::Builder& CCFileHash::Builder::ClearFileName() {
  auto& fields = PrepareBuilder();
  fields.fileName_ = std::string();
  fields.hasFileName = false;
  return *this;
}
bool CCFileHash::HasFileHash() const { return fields().hasFileHash; }
const std::string& CCFileHash::FileHash() const { return fields().fileHash_; }
bool CCFileHash::Builder::HasFileHash() const { return Current().hasFileHash; }
const std::string& CCFileHash::Builder::FileHash() const { return Current().fileHash_; }
// Takes any text and does not compare its length with a particular hash format.
CCFileHash::Builder& CCFileHash::Builder::SetFileHash(std::string value) {
  auto& fields = PrepareBuilder();
  fields.fileHash_ = std::move(value);
  fields.hasFileHash = true;
  return *this;
}
// Drops the hash and keeps the name, which leaves the entry incomplete until a new hash is set.
CCFileHash::Builder& CCFileHash::Builder::ClearFileHash() {
  auto& fields = PrepareBuilder();
  fields.fileHash_ = std::string();
  fields.hasFileHash = false;
  return *this;
}

template class Message<CCFileHash, CCFileHashFields>;
template class MessageBuilder<CCFileHash::Builder, CCFileHash, CCFileHashFields>;

// The whole message is one repeated field, so a visitor gets a single call with the vector of each
// struct passed.
template <class V, class... S>
void CCFileHashListFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "list", Label::Repeated}, Repeated{fields.list_}...);
}
// The list itself is not required, but each entry has required fields. One entry without a hash is
// enough to make the list incomplete, while a list without entries has nothing that could fail.
bool CCFileHashListFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

// The name comes from the field list plus the suffix List used for every whole-list getter; it
// does not mean a list of lists.
const std::vector<CCFileHash>& CCFileHashList::ListList() const {
  return fields().list_;
}
// Zero for an empty message; this is the test to use, as a repeated field has no Has method.
int CCFileHashList::ListCount() const {
  return static_cast<int>(fields().list_.size());
}
// GetList returns one entry and ListList the whole vector. The index is checked by at(), so with
// three entries index 3 throws std::out_of_range.
const CCFileHash& CCFileHashList::GetList(int index) const {
  return fields().list_.at(static_cast<std::size_t>(index));
}
// Hands out the builder's own vector, so changes such as sorting or erasing take effect without
// another call. Fetch it again after using other mutators instead of keeping the reference.
std::vector<CCFileHash>& CCFileHashList::Builder::ListList() {
  return PrepareBuilder().list_;
}
int CCFileHashList::Builder::ListCount() const {
  return static_cast<int>(Current().list_.size());
}
const CCFileHash& CCFileHashList::Builder::GetList(int index) const {
  return Current().list_.at(static_cast<std::size_t>(index));
}
// Changes one entry in place and keeps the order of the rest. If the index is out of range, at()
// throws and the list stays as it was.
CCFileHashList::Builder& CCFileHashList::Builder::SetList(int index, CCFileHash value) {
  PrepareBuilder().list_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends without searching for the same file name, so adding an entry twice leaves two entries.
CCFileHashList::Builder& CCFileHashList::Builder::AddList(CCFileHash value) {
  PrepareBuilder().list_.push_back(std::move(value));
  return *this;
}
// Adds to what is already there. To replace the contents, call ClearList first.
CCFileHashList::Builder& CCFileHashList::Builder::AddRangeList(std::span<const CCFileHash> values) {
  auto& list = PrepareBuilder().list_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCFileHashList::Builder& CCFileHashList::Builder::AddRangeList(std::initializer_list<CCFileHash> values) {
  return AddRangeList(std::span<const CCFileHash>(values.begin(), values.size()));
}
// Destroys the entries, so references obtained from GetList before this call may not be used
// afterwards.
CCFileHashList::Builder& CCFileHashList::Builder::ClearList() {
  PrepareBuilder().list_.clear();
  return *this;
}
CCFileHashList::Builder& CCFileHashList::Builder::SetList(int index, CCFileHash::Builder& builderForValue) {
  return SetList(index, builderForValue.Build());
}
CCFileHashList::Builder& CCFileHashList::Builder::SetList(int index, CCFileHash::Builder&& builderForValue) {
  return SetList(index, builderForValue.Build());
}
// Each entry has required fields, so set name and hash on the nested builder before passing it.
CCFileHashList::Builder& CCFileHashList::Builder::AddList(CCFileHash::Builder& builderForValue) {
  return AddList(builderForValue.Build());
}
CCFileHashList::Builder& CCFileHashList::Builder::AddList(CCFileHash::Builder&& builderForValue) {
  return AddList(builderForValue.Build());
}

template class Message<CCFileHashList, CCFileHashListFields>;
template class MessageBuilder<CCFileHashList::Builder, CCFileHashList, CCFileHashListFields>;

// The response below uses the same number and name for its field. The two tables are nevertheless
// separate, and a change to one is not carried over to the other.
template <class V, class... S>
void CCHeartbeatRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "request_time", Label::Required}, Singular{fields.hasRequestTime, fields.requestTime_}...);
}
// Turns on a single flag. A request_time that was set to zero is complete, and one that was never
// set is not.
bool CCHeartbeatRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCHeartbeatRequest::HasRequestTime() const { return fields().hasRequestTime; }
std::int64_t CCHeartbeatRequest::RequestTime() const { return fields().requestTime_; }
bool CCHeartbeatRequest::Builder::HasRequestTime() const { return Current().hasRequestTime; }
std::int64_t CCHeartbeatRequest::Builder::RequestTime() const { return Current().requestTime_; }
// The value is taken from the caller; no clock is read here.
CCHeartbeatRequest::Builder& CCHeartbeatRequest::Builder::SetRequestTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.requestTime_ = std::move(value);
  fields.hasRequestTime = true;
  return *this;
}
// After this the heartbeat cannot count as complete until a time is set again, even though
// RequestTime() still returns a number, zero.
CCHeartbeatRequest::Builder& CCHeartbeatRequest::Builder::ClearRequestTime() {
  auto& fields = PrepareBuilder();
  fields.requestTime_ = std::int64_t(0);
  fields.hasRequestTime = false;
  return *this;
}

template class Message<CCHeartbeatRequest, CCHeartbeatRequestFields>;
template class MessageBuilder<CCHeartbeatRequest::Builder, CCHeartbeatRequest, CCHeartbeatRequestFields>;

// The sole field is the required time, so a reply without it fails the check below; there is no
// result field that could explain an absent time.
template <class V, class... S>
void CCHeartbeatResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "request_time", Label::Required}, Singular{fields.hasRequestTime, fields.requestTime_}...);
}
// Gives the same verdict on a reply as the request's check gives on a request, but from the
// reply's own struct.
bool CCHeartbeatResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCHeartbeatResponse::HasRequestTime() const { return fields().hasRequestTime; }
std::int64_t CCHeartbeatResponse::RequestTime() const { return fields().requestTime_; }
bool CCHeartbeatResponse::Builder::HasRequestTime() const { return Current().hasRequestTime; }
std::int64_t CCHeartbeatResponse::Builder::RequestTime() const { return Current().requestTime_; }
// To echo a request, pass request.RequestTime() here; the value is an integer copy, so the reply
// does not refer back to the request.
CCHeartbeatResponse::Builder& CCHeartbeatResponse::Builder::SetRequestTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.requestTime_ = std::move(value);
  fields.hasRequestTime = true;
  return *this;
}
CCHeartbeatResponse::Builder& CCHeartbeatResponse::Builder::ClearRequestTime() {
  auto& fields = PrepareBuilder();
  fields.requestTime_ = std::int64_t(0);
  fields.hasRequestTime = false;
  return *this;
}

template class Message<CCHeartbeatResponse, CCHeartbeatResponseFields>;
template class MessageBuilder<CCHeartbeatResponse::Builder, CCHeartbeatResponse, CCHeartbeatResponseFields>;

// The id is optional in this table, whereas login, focus and data requests mark theirs required. A
// check that relies on the label will therefore let a request without an id through.
template <class V, class... S>
void CCServerTimeRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// True for an empty request too, so the receiver has to ask HasId() if it needs to know whether an
// id came with it.
bool CCServerTimeRequestFields::IsInitialized() const { return true; }

bool CCServerTimeRequest::HasId() const { return fields().hasId; }
const std::string& CCServerTimeRequest::Id() const { return fields().id_; }
bool CCServerTimeRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCServerTimeRequest::Builder::Id() const { return Current().id_; }
// Optional as it is, an id set to empty text is still sent as present by its flag; leave the call
// out or use ClearId to have no id.
CCServerTimeRequest::Builder& CCServerTimeRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCServerTimeRequest::Builder& CCServerTimeRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCServerTimeRequest, CCServerTimeRequestFields>;
template class MessageBuilder<CCServerTimeRequest::Builder, CCServerTimeRequest, CCServerTimeRequestFields>;

// Here server_time is number 2, while in the login reply it is number 3. The same name in two
// messages does not give the same number, so the tables cannot be exchanged.
template <class V, class... S>
void CCServerTimeResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "server_time", Label::Optional}, Singular{fields.hasServerTime, fields.serverTime_}...);
}
// Neither field is required, so this returns true even for a reply with no time in it.
bool CCServerTimeResponseFields::IsInitialized() const { return true; }

bool CCServerTimeResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCServerTimeResponse::Result() const { return fields().result_; }
bool CCServerTimeResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCServerTimeResponse::Builder::Result() const { return Current().result_; }
CCServerTimeResponse::Builder& CCServerTimeResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCServerTimeResponse::Builder& CCServerTimeResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// The way to find out whether a time was sent. Zero from ServerTime() alone does not answer that.
bool CCServerTimeResponse::HasServerTime() const { return fields().hasServerTime; }
std::int64_t CCServerTimeResponse::ServerTime() const { return fields().serverTime_; }
bool CCServerTimeResponse::Builder::HasServerTime() const { return Current().hasServerTime; }
std::int64_t CCServerTimeResponse::Builder::ServerTime() const { return Current().serverTime_; }
// Setting the time does not set a result; both have to be set if the receiver expects both.
CCServerTimeResponse::Builder& CCServerTimeResponse::Builder::SetServerTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.serverTime_ = std::move(value);
  fields.hasServerTime = true;
  return *this;
}
CCServerTimeResponse::Builder& CCServerTimeResponse::Builder::ClearServerTime() {
  auto& fields = PrepareBuilder();
  fields.serverTime_ = std::int64_t(0);
  fields.hasServerTime = false;
  return *this;
}

template class Message<CCServerTimeResponse, CCServerTimeResponseFields>;
template class MessageBuilder<CCServerTimeResponse::Builder, CCServerTimeResponse, CCServerTimeResponseFields>;

// The second field is a required boolean, so the visitor must go by the flag and not by the value:
// false is a valid answer and not a sign that the field is empty.
template <class V, class... S>
void CCApplicationFocusRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "focus", Label::Required}, Singular{fields.hasFocus, fields.focus_}...);
}
// Complete only when both the id and the focus value were given. Leaving focus out is not taken as
// false.
bool CCApplicationFocusRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCApplicationFocusRequest::HasId() const { return fields().hasId; }
const std::string& CCApplicationFocusRequest::Id() const { return fields().id_; }
bool CCApplicationFocusRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCApplicationFocusRequest::Builder::Id() const { return Current().id_; }
CCApplicationFocusRequest::Builder& CCApplicationFocusRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCApplicationFocusRequest::Builder& CCApplicationFocusRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
// Presence of the field, in spite of how it reads. After SetFocus(false) this returns true and
// Focus() returns false.
bool CCApplicationFocusRequest::HasFocus() const { return fields().hasFocus; }
// This is the state itself. It is also false when nothing was set, so only HasFocus() and Focus()
// together tell a stated false from no statement.
bool CCApplicationFocusRequest::Focus() const { return fields().focus_; }
bool CCApplicationFocusRequest::Builder::HasFocus() const { return Current().hasFocus; }
bool CCApplicationFocusRequest::Builder::Focus() const { return Current().focus_; }
// Has to be called for false as well. A builder that skips the call because false is the default
// leaves the required field unset.
CCApplicationFocusRequest::Builder& CCApplicationFocusRequest::Builder::SetFocus(bool value) {
  auto& fields = PrepareBuilder();
  fields.focus_ = std::move(value);
  fields.hasFocus = true;
  return *this;
}
// Removes the statement about focus altogether, which is not the same as SetFocus(false): the
// request becomes incomplete.
CCApplicationFocusRequest::Builder& CCApplicationFocusRequest::Builder::ClearFocus() {
  auto& fields = PrepareBuilder();
  fields.focus_ = bool(false);
  fields.hasFocus = false;
  return *this;
}

template class Message<CCApplicationFocusRequest, CCApplicationFocusRequestFields>;
template class MessageBuilder<CCApplicationFocusRequest::Builder, CCApplicationFocusRequest, CCApplicationFocusRequestFields>;

// Its result is labelled required, so this reply cannot be sent empty as a bare acknowledgement
// and still be complete.
template <class V, class... S>
void CCApplicationFocusResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Required}, Singular{fields.hasResult, fields.result_}...);
}
// Because the only field is required, this amounts to whether a result was set, zero included.
bool CCApplicationFocusResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCApplicationFocusResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCApplicationFocusResponse::Result() const { return fields().result_; }
bool CCApplicationFocusResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCApplicationFocusResponse::Builder::Result() const { return Current().result_; }
// Must be called even when the result is zero, since the default zero does not raise the flag.
CCApplicationFocusResponse::Builder& CCApplicationFocusResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCApplicationFocusResponse::Builder& CCApplicationFocusResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}

template class Message<CCApplicationFocusResponse, CCApplicationFocusResponseFields>;
template class MessageBuilder<CCApplicationFocusResponse::Builder, CCApplicationFocusResponse, CCApplicationFocusResponseFields>;

// type and sub_type come before the id and token, so id is number 3 here and number 1 in the
// messages that hold an item. Both use the proto name id.
template <class V, class... S>
void CCThirdAccountItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "sub_type", Label::Optional}, Singular{fields.hasSubType, fields.subType_}...);
  visit(FieldDef{3, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{4, "token", Label::Optional}, Singular{fields.hasToken, fields.token_}...);
}
// The item puts no demand on its holder: a link or token request with an empty item is still
// complete.
bool CCThirdAccountItemFields::IsInitialized() const { return true; }

// Sub type has a flag of its own, so a type without a sub type can be expressed and recognised.
bool CCThirdAccountItem::HasType() const { return fields().hasType; }
std::int32_t CCThirdAccountItem::Type() const { return fields().type_; }
bool CCThirdAccountItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCThirdAccountItem::Builder::Type() const { return Current().type_; }
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCThirdAccountItem::HasSubType() const { return fields().hasSubType; }
std::int32_t CCThirdAccountItem::SubType() const { return fields().subType_; }
bool CCThirdAccountItem::Builder::HasSubType() const { return Current().hasSubType; }
std::int32_t CCThirdAccountItem::Builder::SubType() const { return Current().subType_; }
// Does not check the sub type against the type; whether a pair makes sense is not decided here.
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::SetSubType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.subType_ = std::move(value);
  fields.hasSubType = true;
  return *this;
}
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::ClearSubType() {
  auto& fields = PrepareBuilder();
  fields.subType_ = std::int32_t(0);
  fields.hasSubType = false;
  return *this;
}
bool CCThirdAccountItem::HasId() const { return fields().hasId; }
const std::string& CCThirdAccountItem::Id() const { return fields().id_; }
bool CCThirdAccountItem::Builder::HasId() const { return Current().hasId; }
const std::string& CCThirdAccountItem::Builder::Id() const { return Current().id_; }
// Sets the id inside the item. The request that holds the item has its own SetId, and calling one
// does not fill the other.
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCThirdAccountItem::HasToken() const { return fields().hasToken; }
const std::string& CCThirdAccountItem::Token() const { return fields().token_; }
bool CCThirdAccountItem::Builder::HasToken() const { return Current().hasToken; }
const std::string& CCThirdAccountItem::Builder::Token() const { return Current().token_; }
// Stores the token next to the id it belongs to, but the two are separate fields, so replacing the
// id leaves the old token in place.
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::SetToken(std::string value) {
  auto& fields = PrepareBuilder();
  fields.token_ = std::move(value);
  fields.hasToken = true;
  return *this;
}
// Lets an item keep its type and id while giving up its token, for example before it is copied
// into another message.
CCThirdAccountItem::Builder& CCThirdAccountItem::Builder::ClearToken() {
  auto& fields = PrepareBuilder();
  fields.token_ = std::string();
  fields.hasToken = false;
  return *this;
}

template class Message<CCThirdAccountItem, CCThirdAccountItemFields>;
template class MessageBuilder<CCThirdAccountItem::Builder, CCThirdAccountItem, CCThirdAccountItemFields>;

// The nested item is passed to the visitor as one value; its own four fields are listed by
// CCThirdAccountItemFields and do not appear here.
template <class V, class... S>
void CCLinkThirdAccountRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
// Correct for the item as well, because CCThirdAccountItem has no required field and holds no
// further message.
bool CCLinkThirdAccountRequestFields::IsInitialized() const { return true; }

bool CCLinkThirdAccountRequest::HasId() const { return fields().hasId; }
const std::string& CCLinkThirdAccountRequest::Id() const { return fields().id_; }
bool CCLinkThirdAccountRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCLinkThirdAccountRequest::Builder::Id() const { return Current().id_; }
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCLinkThirdAccountRequest::HasItem() const { return fields().hasItem; }
const CCThirdAccountItem& CCLinkThirdAccountRequest::Item() const { return fields().item_; }
bool CCLinkThirdAccountRequest::Builder::HasItem() const { return Current().hasItem; }
const CCThirdAccountItem& CCLinkThirdAccountRequest::Builder::Item() const { return Current().item_; }
// Works on a copy or moved value, so editing the source item later has no effect on the request.
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::SetItem(CCThirdAccountItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCThirdAccountItem();
  fields.hasItem = false;
  return *this;
}
// The item overloads and the builder overloads share the name SetItem; which one runs follows from
// the argument type alone.
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::SetItem(CCThirdAccountItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::SetItem(CCThirdAccountItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// The old item takes part in the result. If the new item describes another account, use SetItem,
// or a token of the old one may stay behind.
CCLinkThirdAccountRequest::Builder& CCLinkThirdAccountRequest::Builder::MergeItem(const CCThirdAccountItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields>;
template class MessageBuilder<CCLinkThirdAccountRequest::Builder, CCLinkThirdAccountRequest, CCLinkThirdAccountRequestFields>;

// Field 2 is the external account item and field 3 the user's own account. They sit side by side
// with similar roles, so their numbers and member types have to be kept paired as they are.
template <class V, class... S>
void CCLinkThirdAccountResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "user_account", Label::Optional}, Singular{fields.hasUserAccount, fields.userAccount_}...);
  visit(FieldDef{4, "link_third_reward_status", Label::Optional}, Singular{fields.hasLinkThirdRewardStatus, fields.linkThirdRewardStatus_}...);
}
// Needed because of user_account, whose id and token are required. The item and the reward status
// have no required fields and cannot make the reply incomplete.
bool CCLinkThirdAccountResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCLinkThirdAccountResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCLinkThirdAccountResponse::Result() const { return fields().result_; }
bool CCLinkThirdAccountResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCLinkThirdAccountResponse::Builder::Result() const { return Current().result_; }
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCLinkThirdAccountResponse::HasItem() const { return fields().hasItem; }
const CCThirdAccountItem& CCLinkThirdAccountResponse::Item() const { return fields().item_; }
bool CCLinkThirdAccountResponse::Builder::HasItem() const { return Current().hasItem; }
const CCThirdAccountItem& CCLinkThirdAccountResponse::Builder::Item() const { return Current().item_; }
// Leaves the user account alone, so an updated item and the account it was linked to have to be
// set one by one.
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetItem(CCThirdAccountItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCThirdAccountItem();
  fields.hasItem = false;
  return *this;
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetItem(CCThirdAccountItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetItem(CCThirdAccountItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::MergeItem(const CCThirdAccountItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCLinkThirdAccountResponse::HasUserAccount() const { return fields().hasUserAccount; }
const CCUserAccount& CCLinkThirdAccountResponse::UserAccount() const { return fields().userAccount_; }
bool CCLinkThirdAccountResponse::Builder::HasUserAccount() const { return Current().hasUserAccount; }
const CCUserAccount& CCLinkThirdAccountResponse::Builder::UserAccount() const { return Current().userAccount_; }
// Brings in the requirement for an id and a token. A reply that reports a failure can leave the
// account out and stay complete.
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetUserAccount(CCUserAccount value) {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = std::move(value);
  fields.hasUserAccount = true;
  return *this;
}
// Takes the account out again along with its required fields; item and reward status remain.
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::ClearUserAccount() {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = CCUserAccount();
  fields.hasUserAccount = false;
  return *this;
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder&& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
// Lets an account already in the reply be completed by a second message, for instance with its
// third account, without repeating id and token.
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::MergeUserAccount(const CCUserAccount& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserAccount, fields.userAccount_, value);
  return *this;
}
bool CCLinkThirdAccountResponse::HasLinkThirdRewardStatus() const { return fields().hasLinkThirdRewardStatus; }
const CCLinkThirdRewardStatus& CCLinkThirdAccountResponse::LinkThirdRewardStatus() const { return fields().linkThirdRewardStatus_; }
bool CCLinkThirdAccountResponse::Builder::HasLinkThirdRewardStatus() const { return Current().hasLinkThirdRewardStatus; }
const CCLinkThirdRewardStatus& CCLinkThirdAccountResponse::Builder::LinkThirdRewardStatus() const { return Current().linkThirdRewardStatus_; }
// The same status type also travels in the reward reply and the data reply. Each reply holds its
// own value, so updating one does not update the others.
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.linkThirdRewardStatus_ = std::move(value);
  fields.hasLinkThirdRewardStatus = true;
  return *this;
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::ClearLinkThirdRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.linkThirdRewardStatus_ = CCLinkThirdRewardStatus();
  fields.hasLinkThirdRewardStatus = false;
  return *this;
}
// A status with a single number still goes through a full nested builder, because the field is a
// message and not an integer.
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder& builderForValue) {
  return SetLinkThirdRewardStatus(builderForValue.Build());
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder&& builderForValue) {
  return SetLinkThirdRewardStatus(builderForValue.Build());
}
CCLinkThirdAccountResponse::Builder& CCLinkThirdAccountResponse::Builder::MergeLinkThirdRewardStatus(const CCLinkThirdRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLinkThirdRewardStatus, fields.linkThirdRewardStatus_, value);
  return *this;
}

template class Message<CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields>;
template class MessageBuilder<CCLinkThirdAccountResponse::Builder, CCLinkThirdAccountResponse, CCLinkThirdAccountResponseFields>;

// One optional number today; since it is wrapped in a message, further fields can be added under
// new numbers without changing the three replies that carry it.
template <class V, class... S>
void CCLinkThirdRewardStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "fb_reward_state", Label::Optional}, Singular{fields.hasFbRewardState, fields.fbRewardState_}...);
}
// Does not depend on the state, so the replies that carry this status need not worry about it in
// their own checks.
bool CCLinkThirdRewardStatusFields::IsInitialized() const { return true; }

// Without it, a state that was not sent and a state of zero would look the same.
bool CCLinkThirdRewardStatus::HasFbRewardState() const { return fields().hasFbRewardState; }
std::int32_t CCLinkThirdRewardStatus::FbRewardState() const { return fields().fbRewardState_; }
bool CCLinkThirdRewardStatus::Builder::HasFbRewardState() const { return Current().hasFbRewardState; }
std::int32_t CCLinkThirdRewardStatus::Builder::FbRewardState() const { return Current().fbRewardState_; }
CCLinkThirdRewardStatus::Builder& CCLinkThirdRewardStatus::Builder::SetFbRewardState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.fbRewardState_ = std::move(value);
  fields.hasFbRewardState = true;
  return *this;
}
// Clears the number inside the status. It does not remove the status from a reply that already
// holds one; that takes ClearLinkThirdRewardStatus on the reply's builder.
CCLinkThirdRewardStatus::Builder& CCLinkThirdRewardStatus::Builder::ClearFbRewardState() {
  auto& fields = PrepareBuilder();
  fields.fbRewardState_ = std::int32_t(0);
  fields.hasFbRewardState = false;
  return *this;
}

template class Message<CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields>;
template class MessageBuilder<CCLinkThirdRewardStatus::Builder, CCLinkThirdRewardStatus, CCLinkThirdRewardStatusFields>;

// The id is optional here, as in the link request. A request without one is complete by the label
// but names no one.
template <class V, class... S>
void CCGainLinkThirdAccountRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Even a request with nothing set passes, as the id carries no required label.
bool CCGainLinkThirdAccountRewardRequestFields::IsInitialized() const { return true; }

bool CCGainLinkThirdAccountRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGainLinkThirdAccountRewardRequest::Id() const { return fields().id_; }
bool CCGainLinkThirdAccountRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGainLinkThirdAccountRewardRequest::Builder::Id() const { return Current().id_; }
// The parameter owns its text, so the caller's string can be changed or destroyed right after the
// call.
CCGainLinkThirdAccountRewardRequest::Builder& CCGainLinkThirdAccountRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGainLinkThirdAccountRewardRequest::Builder& CCGainLinkThirdAccountRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields>;
template class MessageBuilder<CCGainLinkThirdAccountRewardRequest::Builder, CCGainLinkThirdAccountRewardRequest, CCGainLinkThirdAccountRewardRequestFields>;

// The item in this table is a CCItem. A visitor works it out from the member passed in, since the
// name item alone is also used for other types.
template <class V, class... S>
void CCGainLinkThirdAccountRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "asset_data", Label::Optional}, Singular{fields.hasAssetData, fields.assetData_}...);
  visit(FieldDef{4, "link_third_reward_status", Label::Optional}, Singular{fields.hasLinkThirdRewardStatus, fields.linkThirdRewardStatus_}...);
}
// Does not look into item, asset_data or the reward status. It relies on none of them having
// required fields.
bool CCGainLinkThirdAccountRewardResponseFields::IsInitialized() const { return true; }

bool CCGainLinkThirdAccountRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGainLinkThirdAccountRewardResponse::Result() const { return fields().result_; }
bool CCGainLinkThirdAccountRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGainLinkThirdAccountRewardResponse::Builder::Result() const { return Current().result_; }
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Says whether an item is part of the reply, independently of the asset data, which has a flag of
// its own.
bool CCGainLinkThirdAccountRewardResponse::HasItem() const { return fields().hasItem; }
const CCItem& CCGainLinkThirdAccountRewardResponse::Item() const { return fields().item_; }
bool CCGainLinkThirdAccountRewardResponse::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCGainLinkThirdAccountRewardResponse::Builder::Item() const { return Current().item_; }
// Takes a CCItem; passing the CCThirdAccountItem that belongs to SetItem on the link messages does
// not compile.
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// The field is singular, so merging a second item does not add another one: both flow into the
// same message. Two distinct items cannot be carried this way.
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCGainLinkThirdAccountRewardResponse::HasAssetData() const { return fields().hasAssetData; }
const CCAssetData& CCGainLinkThirdAccountRewardResponse::AssetData() const { return fields().assetData_; }
bool CCGainLinkThirdAccountRewardResponse::Builder::HasAssetData() const { return Current().hasAssetData; }
const CCAssetData& CCGainLinkThirdAccountRewardResponse::Builder::AssetData() const { return Current().assetData_; }
// Stores the asset data as a unit and does not derive it from the item, so the two have to be made
// consistent by whoever builds the reply.
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetAssetData(CCAssetData value) {
  auto& fields = PrepareBuilder();
  fields.assetData_ = std::move(value);
  fields.hasAssetData = true;
  return *this;
}
// Readers then get a default CCAssetData from AssetData(), and HasAssetData() tells them not to
// use it.
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::ClearAssetData() {
  auto& fields = PrepareBuilder();
  fields.assetData_ = CCAssetData();
  fields.hasAssetData = false;
  return *this;
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetAssetData(CCAssetData::Builder& builderForValue) {
  return SetAssetData(builderForValue.Build());
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetAssetData(CCAssetData::Builder&& builderForValue) {
  return SetAssetData(builderForValue.Build());
}
// The argument is only read, so one CCAssetData can be merged into several replies.
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::MergeAssetData(const CCAssetData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAssetData, fields.assetData_, value);
  return *this;
}
bool CCGainLinkThirdAccountRewardResponse::HasLinkThirdRewardStatus() const { return fields().hasLinkThirdRewardStatus; }
const CCLinkThirdRewardStatus& CCGainLinkThirdAccountRewardResponse::LinkThirdRewardStatus() const { return fields().linkThirdRewardStatus_; }
bool CCGainLinkThirdAccountRewardResponse::Builder::HasLinkThirdRewardStatus() const { return Current().hasLinkThirdRewardStatus; }
const CCLinkThirdRewardStatus& CCGainLinkThirdAccountRewardResponse::Builder::LinkThirdRewardStatus() const { return Current().linkThirdRewardStatus_; }
// Lets the reply carry the status as it is after the reward; nothing here changes the status when
// an item is set.
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.linkThirdRewardStatus_ = std::move(value);
  fields.hasLinkThirdRewardStatus = true;
  return *this;
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::ClearLinkThirdRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.linkThirdRewardStatus_ = CCLinkThirdRewardStatus();
  fields.hasLinkThirdRewardStatus = false;
  return *this;
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder& builderForValue) {
  return SetLinkThirdRewardStatus(builderForValue.Build());
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder&& builderForValue) {
  return SetLinkThirdRewardStatus(builderForValue.Build());
}
CCGainLinkThirdAccountRewardResponse::Builder& CCGainLinkThirdAccountRewardResponse::Builder::MergeLinkThirdRewardStatus(const CCLinkThirdRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLinkThirdRewardStatus, fields.linkThirdRewardStatus_, value);
  return *this;
}

template class Message<CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields>;
template class MessageBuilder<CCGainLinkThirdAccountRewardResponse::Builder, CCGainLinkThirdAccountRewardResponse, CCGainLinkThirdAccountRewardResponseFields>;

// The default of is_link is not part of this table: FieldDef carries just number, name and label.
// It lives in the member initializer and in ClearIsLink.
template <class V, class... S>
void CCGetThirdTokenRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "is_link", Label::Optional}, Singular{fields.hasIsLink, fields.isLink_}...);
}
// An empty request is complete, and such a request reads with is_link as true.
bool CCGetThirdTokenRequestFields::IsInitialized() const { return true; }

bool CCGetThirdTokenRequest::HasId() const { return fields().hasId; }
const std::string& CCGetThirdTokenRequest::Id() const { return fields().id_; }
bool CCGetThirdTokenRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetThirdTokenRequest::Builder::Id() const { return Current().id_; }
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCGetThirdTokenRequest::HasItem() const { return fields().hasItem; }
const CCThirdAccountItem& CCGetThirdTokenRequest::Item() const { return fields().item_; }
bool CCGetThirdTokenRequest::Builder::HasItem() const { return Current().hasItem; }
const CCThirdAccountItem& CCGetThirdTokenRequest::Builder::Item() const { return Current().item_; }
// Replaces the item without changing is_link, whose default of true therefore still applies after
// the item was set.
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::SetItem(CCThirdAccountItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCThirdAccountItem();
  fields.hasItem = false;
  return *this;
}
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::SetItem(CCThirdAccountItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::SetItem(CCThirdAccountItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Adds to the item that is already in the request; the switch and the id are not involved.
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::MergeItem(const CCThirdAccountItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
// On a new builder this is false while IsLink() is true, so an unset field is not the same as a
// false one. Ask this to learn whether the sender chose the value.
bool CCGetThirdTokenRequest::HasIsLink() const { return fields().hasIsLink; }
// Returns true when nothing was set. A receiver that wants the default can call this without
// asking HasIsLink(), because the default is already in the member.
bool CCGetThirdTokenRequest::IsLink() const { return fields().isLink_; }
bool CCGetThirdTokenRequest::Builder::HasIsLink() const { return Current().hasIsLink; }
bool CCGetThirdTokenRequest::Builder::IsLink() const { return Current().isLink_; }
// Traced through: SetIsLink(false) stores false and raises the flag, so IsLink() is false and
// HasIsLink() true. SetIsLink(true) stores the value the field had anyway, but marks it as chosen.
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::SetIsLink(bool value) {
  auto& fields = PrepareBuilder();
  fields.isLink_ = std::move(value);
  fields.hasIsLink = true;
  return *this;
}
// Clearing brings back true and not false. After SetIsLink(false) and ClearIsLink(), IsLink() is
// true again, so a caller who wants false has to set it and not clear it.
CCGetThirdTokenRequest::Builder& CCGetThirdTokenRequest::Builder::ClearIsLink() {
  auto& fields = PrepareBuilder();
  // Must equal the initial value of isLink_ in the struct; with false here, a cleared request
  // would mean something else than a new one.
  fields.isLink_ = bool(true);
  fields.hasIsLink = false;
  return *this;
}

template class Message<CCGetThirdTokenRequest, CCGetThirdTokenRequestFields>;
template class MessageBuilder<CCGetThirdTokenRequest::Builder, CCGetThirdTokenRequest, CCGetThirdTokenRequestFields>;

// is_link is number 5 here and number 3 in the request, so the two tables agree in the name only.
template <class V, class... S>
void CCGetThirdTokenResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "valid_et", Label::Optional}, Singular{fields.hasValidEt, fields.validEt_}...);
  visit(FieldDef{4, "base_data", Label::Optional}, Singular{fields.hasBaseData, fields.baseData_}...);
  visit(FieldDef{5, "is_link", Label::Optional}, Singular{fields.hasIsLink, fields.isLink_}...);
}
// Constant although item and base_data are messages: the item has no required field, and base_data
// is not examined.
bool CCGetThirdTokenResponseFields::IsInitialized() const { return true; }

bool CCGetThirdTokenResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetThirdTokenResponse::Result() const { return fields().result_; }
bool CCGetThirdTokenResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetThirdTokenResponse::Builder::Result() const { return Current().result_; }
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Tells whether the reply brought an item at all; the token inside it has a separate flag, which
// has to be up too before the token can be used.
bool CCGetThirdTokenResponse::HasItem() const { return fields().hasItem; }
const CCThirdAccountItem& CCGetThirdTokenResponse::Item() const { return fields().item_; }
bool CCGetThirdTokenResponse::Builder::HasItem() const { return Current().hasItem; }
const CCThirdAccountItem& CCGetThirdTokenResponse::Builder::Item() const { return Current().item_; }
// Holds the item as part of the reply. The token travels inside it, as this reply has no token
// field of its own.
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetItem(CCThirdAccountItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCThirdAccountItem();
  fields.hasItem = false;
  return *this;
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetItem(CCThirdAccountItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetItem(CCThirdAccountItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::MergeItem(const CCThirdAccountItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCGetThirdTokenResponse::HasValidEt() const { return fields().hasValidEt; }
std::int64_t CCGetThirdTokenResponse::ValidEt() const { return fields().validEt_; }
bool CCGetThirdTokenResponse::Builder::HasValidEt() const { return Current().hasValidEt; }
std::int64_t CCGetThirdTokenResponse::Builder::ValidEt() const { return Current().validEt_; }
// Sets the number as given, with no comparison to the current time and no unit attached.
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetValidEt(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.validEt_ = std::move(value);
  fields.hasValidEt = true;
  return *this;
}
// Zero after clearing means not given, so a reader that compares the number with a time should
// look at HasValidEt() first.
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::ClearValidEt() {
  auto& fields = PrepareBuilder();
  fields.validEt_ = std::int64_t(0);
  fields.hasValidEt = false;
  return *this;
}
bool CCGetThirdTokenResponse::HasBaseData() const { return fields().hasBaseData; }
const CCBaseData& CCGetThirdTokenResponse::BaseData() const { return fields().baseData_; }
bool CCGetThirdTokenResponse::Builder::HasBaseData() const { return Current().hasBaseData; }
const CCBaseData& CCGetThirdTokenResponse::Builder::BaseData() const { return Current().baseData_; }
// A reply can carry base data with or without an item; the setter checks neither.
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.baseData_ = std::move(value);
  fields.hasBaseData = true;
  return *this;
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::ClearBaseData() {
  auto& fields = PrepareBuilder();
  fields.baseData_ = CCBaseData();
  fields.hasBaseData = false;
  return *this;
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetBaseData(CCBaseData::Builder& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetBaseData(CCBaseData::Builder&& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
// Leaves the flag to the helper, which receives it by name beside the value. Raising it here as
// well would be redundant at best.
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::MergeBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBaseData, fields.baseData_, value);
  return *this;
}
bool CCGetThirdTokenResponse::HasIsLink() const { return fields().hasIsLink; }
// False when unset, the reverse of IsLink() on the request. Read the reply's own value instead of
// carrying over an assumption from the request.
bool CCGetThirdTokenResponse::IsLink() const { return fields().isLink_; }
bool CCGetThirdTokenResponse::Builder::HasIsLink() const { return Current().hasIsLink; }
bool CCGetThirdTokenResponse::Builder::IsLink() const { return Current().isLink_; }
// To echo the request, pass request.IsLink(): that copies the effective value, including the
// request's default of true, and marks it as set here.
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::SetIsLink(bool value) {
  auto& fields = PrepareBuilder();
  fields.isLink_ = std::move(value);
  fields.hasIsLink = true;
  return *this;
}
CCGetThirdTokenResponse::Builder& CCGetThirdTokenResponse::Builder::ClearIsLink() {
  auto& fields = PrepareBuilder();
  // False matches the initial value in this struct, just as true does in the request's version of
  // the method.
  fields.isLink_ = bool(false);
  fields.hasIsLink = false;
  return *this;
}

template class Message<CCGetThirdTokenResponse, CCGetThirdTokenResponseFields>;
template class MessageBuilder<CCGetThirdTokenResponse::Builder, CCGetThirdTokenResponse, CCGetThirdTokenResponseFields>;

// The same two lines as in the link request. As the encoded fields are alike, a receiver has to
// know from outside which of the two messages it is decoding.
template <class V, class... S>
void CCRestoreAccountRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
// Both the id and the item are optional and the item has no requirements of its own, so nothing
// can make this false.
bool CCRestoreAccountRequestFields::IsInitialized() const { return true; }

bool CCRestoreAccountRequest::HasId() const { return fields().hasId; }
const std::string& CCRestoreAccountRequest::Id() const { return fields().id_; }
bool CCRestoreAccountRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCRestoreAccountRequest::Builder::Id() const { return Current().id_; }
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
// A restore request without an item is complete by its labels, so a receiver that depends on the
// item has to ask this itself.
bool CCRestoreAccountRequest::HasItem() const { return fields().hasItem; }
const CCThirdAccountItem& CCRestoreAccountRequest::Item() const { return fields().item_; }
bool CCRestoreAccountRequest::Builder::HasItem() const { return Current().hasItem; }
const CCThirdAccountItem& CCRestoreAccountRequest::Builder::Item() const { return Current().item_; }
// The id of the request and the id inside the item stay separate; setting the item does not supply
// the request's own id.
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::SetItem(CCThirdAccountItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCThirdAccountItem();
  fields.hasItem = false;
  return *this;
}
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::SetItem(CCThirdAccountItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::SetItem(CCThirdAccountItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Useful when the type is known first and the token arrives later: the two partial items end up in
// one.
CCRestoreAccountRequest::Builder& CCRestoreAccountRequest::Builder::MergeItem(const CCThirdAccountItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCRestoreAccountRequest, CCRestoreAccountRequestFields>;
template class MessageBuilder<CCRestoreAccountRequest::Builder, CCRestoreAccountRequest, CCRestoreAccountRequestFields>;

// base_data has the same number, 4, as in the token reply, but item and user_account follow the
// layout of the link reply. Each table stands alone and has to be read by itself.
template <class V, class... S>
void CCRestoreAccountResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "user_account", Label::Optional}, Singular{fields.hasUserAccount, fields.userAccount_}...);
  visit(FieldDef{4, "base_data", Label::Optional}, Singular{fields.hasBaseData, fields.baseData_}...);
}
// Turns on the nested account: without one the reply is complete, and with one both its id and
// token have to be set.
bool CCRestoreAccountResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRestoreAccountResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCRestoreAccountResponse::Result() const { return fields().result_; }
bool CCRestoreAccountResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCRestoreAccountResponse::Builder::Result() const { return Current().result_; }
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCRestoreAccountResponse::HasItem() const { return fields().hasItem; }
const CCThirdAccountItem& CCRestoreAccountResponse::Item() const { return fields().item_; }
bool CCRestoreAccountResponse::Builder::HasItem() const { return Current().hasItem; }
const CCThirdAccountItem& CCRestoreAccountResponse::Builder::Item() const { return Current().item_; }
// Overwrites an item set earlier, including any token in it that the new item does not have.
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetItem(CCThirdAccountItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCThirdAccountItem();
  fields.hasItem = false;
  return *this;
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetItem(CCThirdAccountItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetItem(CCThirdAccountItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::MergeItem(const CCThirdAccountItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCRestoreAccountResponse::HasUserAccount() const { return fields().hasUserAccount; }
const CCUserAccount& CCRestoreAccountResponse::UserAccount() const { return fields().userAccount_; }
bool CCRestoreAccountResponse::Builder::HasUserAccount() const { return Current().hasUserAccount; }
const CCUserAccount& CCRestoreAccountResponse::Builder::UserAccount() const { return Current().userAccount_; }
// An account given here replaces the earlier one, third account included. After that the
// completeness of the reply follows the new account.
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetUserAccount(CCUserAccount value) {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = std::move(value);
  fields.hasUserAccount = true;
  return *this;
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::ClearUserAccount() {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = CCUserAccount();
  fields.hasUserAccount = false;
  return *this;
}
// Building the account comes first, so if that step throws the restore reply is left as it was.
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder&& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
// Joins what is already known about the account with the new message. In protobuf merging, a
// singular string that is set in the new message wins over the old one.
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::MergeUserAccount(const CCUserAccount& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserAccount, fields.userAccount_, value);
  return *this;
}
bool CCRestoreAccountResponse::HasBaseData() const { return fields().hasBaseData; }
const CCBaseData& CCRestoreAccountResponse::BaseData() const { return fields().baseData_; }
bool CCRestoreAccountResponse::Builder::HasBaseData() const { return Current().hasBaseData; }
const CCBaseData& CCRestoreAccountResponse::Builder::BaseData() const { return Current().baseData_; }
// Does not depend on the user account; the base data can be set before or after it.
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.baseData_ = std::move(value);
  fields.hasBaseData = true;
  return *this;
}
// Replaces the possibly large nested message with a default one, so its contents are released from
// this builder as well as hidden.
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::ClearBaseData() {
  auto& fields = PrepareBuilder();
  fields.baseData_ = CCBaseData();
  fields.hasBaseData = false;
  return *this;
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetBaseData(CCBaseData::Builder& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::SetBaseData(CCBaseData::Builder&& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCRestoreAccountResponse::Builder& CCRestoreAccountResponse::Builder::MergeBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBaseData, fields.baseData_, value);
  return *this;
}

template class Message<CCRestoreAccountResponse, CCRestoreAccountResponseFields>;
template class MessageBuilder<CCRestoreAccountResponse::Builder, CCRestoreAccountResponse, CCRestoreAccountResponseFields>;

// A one-field table, equal to the ones for the reward and server time requests. They could be
// decoded from each other's bytes, so the message type has to be chosen correctly by the caller.
template <class V, class... S>
void CCSyncUserAccountRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Always complete, in contrast to CCRequireDataRequest, where the same single id is required.
bool CCSyncUserAccountRequestFields::IsInitialized() const { return true; }

bool CCSyncUserAccountRequest::HasId() const { return fields().hasId; }
const std::string& CCSyncUserAccountRequest::Id() const { return fields().id_; }
bool CCSyncUserAccountRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCSyncUserAccountRequest::Builder::Id() const { return Current().id_; }
// Marks the id as present whatever its length.
CCSyncUserAccountRequest::Builder& CCSyncUserAccountRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCSyncUserAccountRequest::Builder& CCSyncUserAccountRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCSyncUserAccountRequest, CCSyncUserAccountRequestFields>;
template class MessageBuilder<CCSyncUserAccountRequest::Builder, CCSyncUserAccountRequest, CCSyncUserAccountRequestFields>;

// Numbers and labels equal those of CCCreateAccountResponse, but the struct and the message type
// are separate, so each needs its own table.
template <class V, class... S>
void CCSyncUserAccountResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "user_account", Label::Optional}, Singular{fields.hasUserAccount, fields.userAccount_}...);
}
// Looks into the account for the same reason as the other account replies: its id and token are
// required once it is there.
bool CCSyncUserAccountResponseFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCSyncUserAccountResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCSyncUserAccountResponse::Result() const { return fields().result_; }
bool CCSyncUserAccountResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCSyncUserAccountResponse::Builder::Result() const { return Current().result_; }
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCSyncUserAccountResponse::HasUserAccount() const { return fields().hasUserAccount; }
const CCUserAccount& CCSyncUserAccountResponse::UserAccount() const { return fields().userAccount_; }
bool CCSyncUserAccountResponse::Builder::HasUserAccount() const { return Current().hasUserAccount; }
const CCUserAccount& CCSyncUserAccountResponse::Builder::UserAccount() const { return Current().userAccount_; }
// The account is stored by value in the reply. A sync that should keep parts of an earlier account
// needs MergeUserAccount instead.
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::SetUserAccount(CCUserAccount value) {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = std::move(value);
  fields.hasUserAccount = true;
  return *this;
}
// Leaves a reply with at most a result, which is complete.
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::ClearUserAccount() {
  auto& fields = PrepareBuilder();
  fields.userAccount_ = CCUserAccount();
  fields.hasUserAccount = false;
  return *this;
}
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::SetUserAccount(CCUserAccount::Builder&& builderForValue) {
  return SetUserAccount(builderForValue.Build());
}
// What the new account does not set can remain from the old one, so a token may outlast a merge
// that brings only an id.
CCSyncUserAccountResponse::Builder& CCSyncUserAccountResponse::Builder::MergeUserAccount(const CCUserAccount& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserAccount, fields.userAccount_, value);
  return *this;
}

template class Message<CCSyncUserAccountResponse, CCSyncUserAccountResponseFields>;
template class MessageBuilder<CCSyncUserAccountResponse::Builder, CCSyncUserAccountResponse, CCSyncUserAccountResponseFields>;

// Here the id is required, and this label is the only difference from the table of the sync
// request.
template <class V, class... S>
void CCRequireDataRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
}
// False for a new request and true after SetId, even with empty text, as the label asks for
// presence and not for content.
bool CCRequireDataRequestFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCRequireDataRequest::HasId() const { return fields().hasId; }
const std::string& CCRequireDataRequest::Id() const { return fields().id_; }
bool CCRequireDataRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCRequireDataRequest::Builder::Id() const { return Current().id_; }
CCRequireDataRequest::Builder& CCRequireDataRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// With the id gone the request is incomplete again, though Id() goes on returning an empty string.
CCRequireDataRequest::Builder& CCRequireDataRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCRequireDataRequest, CCRequireDataRequestFields>;
template class MessageBuilder<CCRequireDataRequest::Builder, CCRequireDataRequest, CCRequireDataRequestFields>;

// Numbers 4 to 6 are lists passed as Repeated without flags, and the others are singular. The
// label and the wrapper have to match in every line, since a visitor may treat the two wrappers in
// quite different ways.
template <class V, class... S>
void CCRequireDataResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "arena_status", Label::Optional}, Singular{fields.hasArenaStatus, fields.arenaStatus_}...);
  visit(FieldDef{3, "ldbd_status", Label::Optional}, Singular{fields.hasLdbdStatus, fields.ldbdStatus_}...);
  visit(FieldDef{4, "single_level_status", Label::Repeated}, Repeated{fields.singleLevelStatus_}...);
  visit(FieldDef{5, "promotion_items", Label::Repeated}, Repeated{fields.promotionItems_}...);
  visit(FieldDef{6, "incentive_reward_status", Label::Repeated}, Repeated{fields.incentiveRewardStatus_}...);
  visit(FieldDef{7, "video_reward_status", Label::Optional}, Singular{fields.hasVideoRewardStatus, fields.videoRewardStatus_}...);
  visit(FieldDef{8, "link_third_reward_status", Label::Optional}, Singular{fields.hasLinkThirdRewardStatus, fields.linkThirdRewardStatus_}...);
  visit(FieldDef{9, "single_level_other_data", Label::Optional}, Singular{fields.hasSingleLevelOtherData, fields.singleLevelOtherData_}...);
}
// Lists and nested messages are not walked, so the cost does not grow with the number of elements.
// That is right only as long as none of the element types has required fields.
bool CCRequireDataResponseFields::IsInitialized() const { return true; }

bool CCRequireDataResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCRequireDataResponse::Result() const { return fields().result_; }
bool CCRequireDataResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCRequireDataResponse::Builder::Result() const { return Current().result_; }
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Each singular part has a test like this; for the three lists the caller has to use the Count
// methods.
bool CCRequireDataResponse::HasArenaStatus() const { return fields().hasArenaStatus; }
const CCArenaStatus& CCRequireDataResponse::ArenaStatus() const { return fields().arenaStatus_; }
bool CCRequireDataResponse::Builder::HasArenaStatus() const { return Current().hasArenaStatus; }
const CCArenaStatus& CCRequireDataResponse::Builder::ArenaStatus() const { return Current().arenaStatus_; }
// Stores the status without a look at the result, so a reply can carry both an error code and data
// if the caller sets both.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetArenaStatus(CCArenaStatus value) {
  auto& fields = PrepareBuilder();
  fields.arenaStatus_ = std::move(value);
  fields.hasArenaStatus = true;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearArenaStatus() {
  auto& fields = PrepareBuilder();
  fields.arenaStatus_ = CCArenaStatus();
  fields.hasArenaStatus = false;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetArenaStatus(CCArenaStatus::Builder& builderForValue) {
  return SetArenaStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetArenaStatus(CCArenaStatus::Builder&& builderForValue) {
  return SetArenaStatus(builderForValue.Build());
}
// The value is read and not taken over, so the caller can go on using it.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::MergeArenaStatus(const CCArenaStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasArenaStatus, fields.arenaStatus_, value);
  return *this;
}
bool CCRequireDataResponse::HasLdbdStatus() const { return fields().hasLdbdStatus; }
const CCLeaderboardStatus& CCRequireDataResponse::LdbdStatus() const { return fields().ldbdStatus_; }
bool CCRequireDataResponse::Builder::HasLdbdStatus() const { return Current().hasLdbdStatus; }
const CCLeaderboardStatus& CCRequireDataResponse::Builder::LdbdStatus() const { return Current().ldbdStatus_; }
// The type is CCLeaderboardStatus although the field and the methods are called LdbdStatus; search
// for both names when tracing its use.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetLdbdStatus(CCLeaderboardStatus value) {
  auto& fields = PrepareBuilder();
  fields.ldbdStatus_ = std::move(value);
  fields.hasLdbdStatus = true;
  return *this;
}
// The default message replaces the old status, so no entries of it stay reachable through
// LdbdStatus().
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearLdbdStatus() {
  auto& fields = PrepareBuilder();
  fields.ldbdStatus_ = CCLeaderboardStatus();
  fields.hasLdbdStatus = false;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetLdbdStatus(CCLeaderboardStatus::Builder& builderForValue) {
  return SetLdbdStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetLdbdStatus(CCLeaderboardStatus::Builder&& builderForValue) {
  return SetLdbdStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::MergeLdbdStatus(const CCLeaderboardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLdbdStatus, fields.ldbdStatus_, value);
  return *this;
}
// Const access to all elements in their stored order; the reference is valid only as long as the
// field struct behind the message is.
const std::vector<CCLevelItemData>& CCRequireDataResponse::SingleLevelStatusList() const {
  return fields().singleLevelStatus_;
}
int CCRequireDataResponse::SingleLevelStatusCount() const {
  return static_cast<int>(fields().singleLevelStatus_.size());
}
// Throws std::out_of_range for a bad index instead of returning a default element, so check
// SingleLevelStatusCount() first. The index is a position in the list, not the number of a level.
const CCLevelItemData& CCRequireDataResponse::GetSingleLevelStatus(int index) const {
  return fields().singleLevelStatus_.at(static_cast<std::size_t>(index));
}
// Calling this counts as a write even if the caller only reads, because it goes through
// PrepareBuilder(). For reading, use the count and index getters.
std::vector<CCLevelItemData>& CCRequireDataResponse::Builder::SingleLevelStatusList() {
  return PrepareBuilder().singleLevelStatus_;
}
int CCRequireDataResponse::Builder::SingleLevelStatusCount() const {
  return static_cast<int>(Current().singleLevelStatus_.size());
}
const CCLevelItemData& CCRequireDataResponse::Builder::GetSingleLevelStatus(int index) const {
  return Current().singleLevelStatus_.at(static_cast<std::size_t>(index));
}
// Needs an existing element. A list of five accepts indexes 0 to 4, and -1 or 5 makes at() throw
// before anything is assigned.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetSingleLevelStatus(int index, CCLevelItemData value) {
  PrepareBuilder().singleLevelStatus_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Always grows the list by one; an entry for the same level added earlier is kept and not
// replaced.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddSingleLevelStatus(CCLevelItemData value) {
  PrepareBuilder().singleLevelStatus_.push_back(std::move(value));
  return *this;
}
// The elements are copied to the end, so values may refer to an array, a vector or part of one,
// but not to the list that is being extended.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddRangeSingleLevelStatus(std::span<const CCLevelItemData> values) {
  auto& list = PrepareBuilder().singleLevelStatus_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// The span is built from the pointer and length of the braced list; an empty pair of braces gives
// length zero and appends nothing.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddRangeSingleLevelStatus(std::initializer_list<CCLevelItemData> values) {
  return AddRangeSingleLevelStatus(std::span<const CCLevelItemData>(values.begin(), values.size()));
}
// Affects this list only. SingleLevelOtherData is a separate field and has to be cleared
// separately.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearSingleLevelStatus() {
  PrepareBuilder().singleLevelStatus_.clear();
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetSingleLevelStatus(int index, CCLevelItemData::Builder& builderForValue) {
  return SetSingleLevelStatus(index, builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetSingleLevelStatus(int index, CCLevelItemData::Builder&& builderForValue) {
  return SetSingleLevelStatus(index, builderForValue.Build());
}
// The nested builder is asked for a message now, so its later changes do not reach the element
// that was added.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddSingleLevelStatus(CCLevelItemData::Builder& builderForValue) {
  return AddSingleLevelStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddSingleLevelStatus(CCLevelItemData::Builder&& builderForValue) {
  return AddSingleLevelStatus(builderForValue.Build());
}
const std::vector<CCPromotionItem>& CCRequireDataResponse::PromotionItemsList() const {
  return fields().promotionItems_;
}
// The size is narrowed from size_t to int, which is exact for any list shorter than 2147483648
// elements.
int CCRequireDataResponse::PromotionItemsCount() const {
  return static_cast<int>(fields().promotionItems_.size());
}
// Returns a reference to the element in place. Copy the CCPromotionItem if it has to outlive the
// message.
const CCPromotionItem& CCRequireDataResponse::GetPromotionItems(int index) const {
  return fields().promotionItems_.at(static_cast<std::size_t>(index));
}
// Allows operations that have no method of their own here, such as removing one promotion item or
// reordering them.
std::vector<CCPromotionItem>& CCRequireDataResponse::Builder::PromotionItemsList() {
  return PrepareBuilder().promotionItems_;
}
int CCRequireDataResponse::Builder::PromotionItemsCount() const {
  return static_cast<int>(Current().promotionItems_.size());
}
const CCPromotionItem& CCRequireDataResponse::Builder::GetPromotionItems(int index) const {
  return Current().promotionItems_.at(static_cast<std::size_t>(index));
}
// The value is moved into the slot, so the old item is replaced as a whole and not merged with the
// new one.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetPromotionItems(int index, CCPromotionItem value) {
  PrepareBuilder().promotionItems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Keeps insertion order, which is also the order in which the elements are seen by index.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddPromotionItems(CCPromotionItem value) {
  PrepareBuilder().promotionItems_.push_back(std::move(value));
  return *this;
}
// One call with many items lets the vector grow once for the whole span, where repeated single
// adds may reallocate several times.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddRangePromotionItems(std::span<const CCPromotionItem> values) {
  auto& list = PrepareBuilder().promotionItems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddRangePromotionItems(std::initializer_list<CCPromotionItem> values) {
  return AddRangePromotionItems(std::span<const CCPromotionItem>(values.begin(), values.size()));
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearPromotionItems() {
  PrepareBuilder().promotionItems_.clear();
  return *this;
}
// Two overloads of SetPromotionItems differ only in how the builder is passed. Each builds first
// and leaves the index check to the by-value version.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetPromotionItems(int index, CCPromotionItem::Builder& builderForValue) {
  return SetPromotionItems(index, builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetPromotionItems(int index, CCPromotionItem::Builder&& builderForValue) {
  return SetPromotionItems(index, builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddPromotionItems(CCPromotionItem::Builder& builderForValue) {
  return AddPromotionItems(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddPromotionItems(CCPromotionItem::Builder&& builderForValue) {
  return AddPromotionItems(builderForValue.Build());
}
// A list in spite of its status name, so it is read by index or loop and there is no
// HasIncentiveRewardStatus to ask.
const std::vector<CCIncentiveRewardItem>& CCRequireDataResponse::IncentiveRewardStatusList() const {
  return fields().incentiveRewardStatus_;
}
int CCRequireDataResponse::IncentiveRewardStatusCount() const {
  return static_cast<int>(fields().incentiveRewardStatus_.size());
}
// Get with an index returns one CCIncentiveRewardItem; the plural-style getter ending in List
// returns all of them.
const CCIncentiveRewardItem& CCRequireDataResponse::GetIncentiveRewardStatus(int index) const {
  return fields().incentiveRewardStatus_.at(static_cast<std::size_t>(index));
}
// References to elements taken from this vector become invalid when an add makes it grow, so
// finish with them before adding more.
std::vector<CCIncentiveRewardItem>& CCRequireDataResponse::Builder::IncentiveRewardStatusList() {
  return PrepareBuilder().incentiveRewardStatus_;
}
int CCRequireDataResponse::Builder::IncentiveRewardStatusCount() const {
  return static_cast<int>(Current().incentiveRewardStatus_.size());
}
const CCIncentiveRewardItem& CCRequireDataResponse::Builder::GetIncentiveRewardStatus(int index) const {
  return Current().incentiveRewardStatus_.at(static_cast<std::size_t>(index));
}
// Replaces by position. To find an entry by its contents, search the list first and pass the index
// found.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetIncentiveRewardStatus(int index, CCIncentiveRewardItem value) {
  PrepareBuilder().incentiveRewardStatus_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddIncentiveRewardStatus(CCIncentiveRewardItem value) {
  PrepareBuilder().incentiveRewardStatus_.push_back(std::move(value));
  return *this;
}
// Does not remove duplicates, so adding the same span twice doubles the entries.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddRangeIncentiveRewardStatus(std::span<const CCIncentiveRewardItem> values) {
  auto& list = PrepareBuilder().incentiveRewardStatus_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddRangeIncentiveRewardStatus(std::initializer_list<CCIncentiveRewardItem> values) {
  return AddRangeIncentiveRewardStatus(std::span<const CCIncentiveRewardItem>(values.begin(), values.size()));
}
// Leaves a list of zero entries, the same state as in a new builder.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearIncentiveRewardStatus() {
  PrepareBuilder().incentiveRewardStatus_.clear();
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder& builderForValue) {
  return SetIncentiveRewardStatus(index, builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder&& builderForValue) {
  return SetIncentiveRewardStatus(index, builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder& builderForValue) {
  return AddIncentiveRewardStatus(builderForValue.Build());
}
// For a temporary builder created in the call itself. The named parameter is an lvalue inside the
// function, so Build() is called on it in the same way as in the overload above.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder&& builderForValue) {
  return AddIncentiveRewardStatus(builderForValue.Build());
}
// A singular field follows the lists here, so this part of the reply again has a real presence
// flag.
bool CCRequireDataResponse::HasVideoRewardStatus() const { return fields().hasVideoRewardStatus; }
const CCVideoRewardStatus& CCRequireDataResponse::VideoRewardStatus() const { return fields().videoRewardStatus_; }
bool CCRequireDataResponse::Builder::HasVideoRewardStatus() const { return Current().hasVideoRewardStatus; }
const CCVideoRewardStatus& CCRequireDataResponse::Builder::VideoRewardStatus() const { return Current().videoRewardStatus_; }
// A second call replaces the first status; unlike the list above, this field never holds more than
// one.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetVideoRewardStatus(CCVideoRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.videoRewardStatus_ = std::move(value);
  fields.hasVideoRewardStatus = true;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearVideoRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.videoRewardStatus_ = CCVideoRewardStatus();
  fields.hasVideoRewardStatus = false;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetVideoRewardStatus(CCVideoRewardStatus::Builder& builderForValue) {
  return SetVideoRewardStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetVideoRewardStatus(CCVideoRewardStatus::Builder&& builderForValue) {
  return SetVideoRewardStatus(builderForValue.Build());
}
// Combines with the status already in the reply, or starts from the default one if none was set;
// the flag passed along tells the helper which case it is.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::MergeVideoRewardStatus(const CCVideoRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasVideoRewardStatus, fields.videoRewardStatus_, value);
  return *this;
}
bool CCRequireDataResponse::HasLinkThirdRewardStatus() const { return fields().hasLinkThirdRewardStatus; }
const CCLinkThirdRewardStatus& CCRequireDataResponse::LinkThirdRewardStatus() const { return fields().linkThirdRewardStatus_; }
bool CCRequireDataResponse::Builder::HasLinkThirdRewardStatus() const { return Current().hasLinkThirdRewardStatus; }
const CCLinkThirdRewardStatus& CCRequireDataResponse::Builder::LinkThirdRewardStatus() const { return Current().linkThirdRewardStatus_; }
// Takes the same type that the link and reward replies carry, so a status read from one of them
// can be passed on here directly.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.linkThirdRewardStatus_ = std::move(value);
  fields.hasLinkThirdRewardStatus = true;
  return *this;
}
// Resets the status in this reply only; other messages that hold the type are separate values.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearLinkThirdRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.linkThirdRewardStatus_ = CCLinkThirdRewardStatus();
  fields.hasLinkThirdRewardStatus = false;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder& builderForValue) {
  return SetLinkThirdRewardStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetLinkThirdRewardStatus(CCLinkThirdRewardStatus::Builder&& builderForValue) {
  return SetLinkThirdRewardStatus(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::MergeLinkThirdRewardStatus(const CCLinkThirdRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasLinkThirdRewardStatus, fields.linkThirdRewardStatus_, value);
  return *this;
}
// Says nothing about the list of single level entries; either can be there without the other.
bool CCRequireDataResponse::HasSingleLevelOtherData() const { return fields().hasSingleLevelOtherData; }
const CCSingleLevelOtherData& CCRequireDataResponse::SingleLevelOtherData() const { return fields().singleLevelOtherData_; }
bool CCRequireDataResponse::Builder::HasSingleLevelOtherData() const { return Current().hasSingleLevelOtherData; }
const CCSingleLevelOtherData& CCRequireDataResponse::Builder::SingleLevelOtherData() const { return Current().singleLevelOtherData_; }
// Sets the extra message beside the list. The two are not checked against each other.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetSingleLevelOtherData(CCSingleLevelOtherData value) {
  auto& fields = PrepareBuilder();
  fields.singleLevelOtherData_ = std::move(value);
  fields.hasSingleLevelOtherData = true;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::ClearSingleLevelOtherData() {
  auto& fields = PrepareBuilder();
  fields.singleLevelOtherData_ = CCSingleLevelOtherData();
  fields.hasSingleLevelOtherData = false;
  return *this;
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetSingleLevelOtherData(CCSingleLevelOtherData::Builder& builderForValue) {
  return SetSingleLevelOtherData(builderForValue.Build());
}
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::SetSingleLevelOtherData(CCSingleLevelOtherData::Builder&& builderForValue) {
  return SetSingleLevelOtherData(builderForValue.Build());
}
// The last of the merge calls on this reply; like the others it works on one nested message and
// leaves the three lists alone.
CCRequireDataResponse::Builder& CCRequireDataResponse::Builder::MergeSingleLevelOtherData(const CCSingleLevelOtherData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSingleLevelOtherData, fields.singleLevelOtherData_, value);
  return *this;
}

// Compiles the shared message code against the struct with the three lists, so the template has to
// cope with Repeated as well as Singular members.
template class Message<CCRequireDataResponse, CCRequireDataResponseFields>;
template class MessageBuilder<CCRequireDataResponse::Builder, CCRequireDataResponse, CCRequireDataResponseFields>;

// Seven booleans and one integer, with numbers that follow the order of the table and not a
// grouping by topic: alter_name stands between two tutorial settings. Insert new settings with a
// new number at the end and do not renumber.
template <class V, class... S>
void CCSettingStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "tutorial_shoot", Label::Optional}, Singular{fields.hasTutorialShoot, fields.tutorialShoot_}...);
  visit(FieldDef{2, "tutorial_match", Label::Optional}, Singular{fields.hasTutorialMatch, fields.tutorialMatch_}...);
  visit(FieldDef{3, "tutorial_open_box", Label::Optional}, Singular{fields.hasTutorialOpenBox, fields.tutorialOpenBox_}...);
  visit(FieldDef{4, "alter_name", Label::Optional}, Singular{fields.hasAlterName, fields.alterName_}...);
  visit(FieldDef{5, "tutorial_equip", Label::Optional}, Singular{fields.hasTutorialEquip, fields.tutorialEquip_}...);
  visit(FieldDef{6, "tutorial_upgrade", Label::Optional}, Singular{fields.hasTutorialUpgrade, fields.tutorialUpgrade_}...);
  visit(FieldDef{7, "tutorial_buy_specialoffer", Label::Optional}, Singular{fields.hasTutorialBuySpecialoffer, fields.tutorialBuySpecialoffer_}...);
  visit(FieldDef{8, "alter_avatar_behaviour", Label::Optional}, Singular{fields.hasAlterAvatarBehaviour, fields.alterAvatarBehaviour_}...);
}
// A status that mentions a single setting, or none, is complete, which is what makes partial
// updates possible.
bool CCSettingStatusFields::IsInitialized() const { return true; }

// Whether the setting was mentioned at all. False here and false from TutorialShoot() mean no
// statement; true here and false there mean the setting was stated as false.
bool CCSettingStatus::HasTutorialShoot() const { return fields().hasTutorialShoot; }
bool CCSettingStatus::TutorialShoot() const { return fields().tutorialShoot_; }
bool CCSettingStatus::Builder::HasTutorialShoot() const { return Current().hasTutorialShoot; }
bool CCSettingStatus::Builder::TutorialShoot() const { return Current().tutorialShoot_; }
// Raises the flag for false just as for true, so a setting can be switched off explicitly.
CCSettingStatus::Builder& CCSettingStatus::Builder::SetTutorialShoot(bool value) {
  auto& fields = PrepareBuilder();
  fields.tutorialShoot_ = std::move(value);
  fields.hasTutorialShoot = true;
  return *this;
}
// Takes the setting out of the message instead of setting it to false; a receiver that checks the
// flag sees the difference.
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearTutorialShoot() {
  auto& fields = PrepareBuilder();
  fields.tutorialShoot_ = bool(false);
  fields.hasTutorialShoot = false;
  return *this;
}
bool CCSettingStatus::HasTutorialMatch() const { return fields().hasTutorialMatch; }
bool CCSettingStatus::TutorialMatch() const { return fields().tutorialMatch_; }
bool CCSettingStatus::Builder::HasTutorialMatch() const { return Current().hasTutorialMatch; }
bool CCSettingStatus::Builder::TutorialMatch() const { return Current().tutorialMatch_; }
// Settings do not influence each other: stating this one leaves the flags of the other seven as
// they were.
CCSettingStatus::Builder& CCSettingStatus::Builder::SetTutorialMatch(bool value) {
  auto& fields = PrepareBuilder();
  fields.tutorialMatch_ = std::move(value);
  fields.hasTutorialMatch = true;
  return *this;
}
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearTutorialMatch() {
  auto& fields = PrepareBuilder();
  fields.tutorialMatch_ = bool(false);
  fields.hasTutorialMatch = false;
  return *this;
}
bool CCSettingStatus::HasTutorialOpenBox() const { return fields().hasTutorialOpenBox; }
bool CCSettingStatus::TutorialOpenBox() const { return fields().tutorialOpenBox_; }
bool CCSettingStatus::Builder::HasTutorialOpenBox() const { return Current().hasTutorialOpenBox; }
bool CCSettingStatus::Builder::TutorialOpenBox() const { return Current().tutorialOpenBox_; }
CCSettingStatus::Builder& CCSettingStatus::Builder::SetTutorialOpenBox(bool value) {
  auto& fields = PrepareBuilder();
  fields.tutorialOpenBox_ = std::move(value);
  fields.hasTutorialOpenBox = true;
  return *this;
}
// bool(false) repeats the struct's initial value, so a cleared setting equals one that was never
// mentioned.
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearTutorialOpenBox() {
  auto& fields = PrepareBuilder();
  fields.tutorialOpenBox_ = bool(false);
  fields.hasTutorialOpenBox = false;
  return *this;
}
// Reads like a question about a name, but it is the presence test for the boolean alter_name,
// whose value comes from AlterName().
bool CCSettingStatus::HasAlterName() const { return fields().hasAlterName; }
bool CCSettingStatus::AlterName() const { return fields().alterName_; }
bool CCSettingStatus::Builder::HasAlterName() const { return Current().hasAlterName; }
bool CCSettingStatus::Builder::AlterName() const { return Current().alterName_; }
// Takes a boolean and not a name. A string literal would convert to true without complaint, as
// pointers convert to bool.
CCSettingStatus::Builder& CCSettingStatus::Builder::SetAlterName(bool value) {
  auto& fields = PrepareBuilder();
  fields.alterName_ = std::move(value);
  fields.hasAlterName = true;
  return *this;
}
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearAlterName() {
  auto& fields = PrepareBuilder();
  fields.alterName_ = bool(false);
  fields.hasAlterName = false;
  return *this;
}
bool CCSettingStatus::HasTutorialEquip() const { return fields().hasTutorialEquip; }
bool CCSettingStatus::TutorialEquip() const { return fields().tutorialEquip_; }
bool CCSettingStatus::Builder::HasTutorialEquip() const { return Current().hasTutorialEquip; }
bool CCSettingStatus::Builder::TutorialEquip() const { return Current().tutorialEquip_; }
// Can be repeated with different values; the last one counts and the setting stays marked as
// stated.
CCSettingStatus::Builder& CCSettingStatus::Builder::SetTutorialEquip(bool value) {
  auto& fields = PrepareBuilder();
  fields.tutorialEquip_ = std::move(value);
  fields.hasTutorialEquip = true;
  return *this;
}
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearTutorialEquip() {
  auto& fields = PrepareBuilder();
  fields.tutorialEquip_ = bool(false);
  fields.hasTutorialEquip = false;
  return *this;
}
bool CCSettingStatus::HasTutorialUpgrade() const { return fields().hasTutorialUpgrade; }
bool CCSettingStatus::TutorialUpgrade() const { return fields().tutorialUpgrade_; }
bool CCSettingStatus::Builder::HasTutorialUpgrade() const { return Current().hasTutorialUpgrade; }
bool CCSettingStatus::Builder::TutorialUpgrade() const { return Current().tutorialUpgrade_; }
// Belongs to the tutorial settings and has no link to the client upgrade fields in CCVersionInf,
// in spite of the similar word.
CCSettingStatus::Builder& CCSettingStatus::Builder::SetTutorialUpgrade(bool value) {
  auto& fields = PrepareBuilder();
  fields.tutorialUpgrade_ = std::move(value);
  fields.hasTutorialUpgrade = true;
  return *this;
}
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearTutorialUpgrade() {
  auto& fields = PrepareBuilder();
  fields.tutorialUpgrade_ = bool(false);
  fields.hasTutorialUpgrade = false;
  return *this;
}
bool CCSettingStatus::HasTutorialBuySpecialoffer() const { return fields().hasTutorialBuySpecialoffer; }
bool CCSettingStatus::TutorialBuySpecialoffer() const { return fields().tutorialBuySpecialoffer_; }
bool CCSettingStatus::Builder::HasTutorialBuySpecialoffer() const { return Current().hasTutorialBuySpecialoffer; }
bool CCSettingStatus::Builder::TutorialBuySpecialoffer() const { return Current().tutorialBuySpecialoffer_; }
CCSettingStatus::Builder& CCSettingStatus::Builder::SetTutorialBuySpecialoffer(bool value) {
  auto& fields = PrepareBuilder();
  fields.tutorialBuySpecialoffer_ = std::move(value);
  fields.hasTutorialBuySpecialoffer = true;
  return *this;
}
// After this, a merge of this status into another one brings no value for the setting, whereas
// SetTutorialBuySpecialoffer(false) would bring a false.
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearTutorialBuySpecialoffer() {
  auto& fields = PrepareBuilder();
  fields.tutorialBuySpecialoffer_ = bool(false);
  fields.hasTutorialBuySpecialoffer = false;
  return *this;
}
bool CCSettingStatus::HasAlterAvatarBehaviour() const { return fields().hasAlterAvatarBehaviour; }
// Returns a number, unlike the other settings, so testing it as a condition would treat every
// number except zero alike.
std::int32_t CCSettingStatus::AlterAvatarBehaviour() const { return fields().alterAvatarBehaviour_; }
bool CCSettingStatus::Builder::HasAlterAvatarBehaviour() const { return Current().hasAlterAvatarBehaviour; }
std::int32_t CCSettingStatus::Builder::AlterAvatarBehaviour() const { return Current().alterAvatarBehaviour_; }
// An int32 parameter: passing a bool compiles and stores 0 or 1, so check that the value meant is
// really a number.
CCSettingStatus::Builder& CCSettingStatus::Builder::SetAlterAvatarBehaviour(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.alterAvatarBehaviour_ = std::move(value);
  fields.hasAlterAvatarBehaviour = true;
  return *this;
}
CCSettingStatus::Builder& CCSettingStatus::Builder::ClearAlterAvatarBehaviour() {
  auto& fields = PrepareBuilder();
  fields.alterAvatarBehaviour_ = std::int32_t(0);
  fields.hasAlterAvatarBehaviour = false;
  return *this;
}

template class Message<CCSettingStatus, CCSettingStatusFields>;
template class MessageBuilder<CCSettingStatus::Builder, CCSettingStatus, CCSettingStatusFields>;

// The second field wraps all settings in one nested message, so new settings are added in
// CCSettingStatusFields and need no change in this table.
template <class V, class... S>
void CCUpdateSettingRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "setting_status", Label::Optional}, Singular{fields.hasSettingStatus, fields.settingStatus_}...);
}
// Holds for the nested settings as well, because all of those are optional and none is a message.
bool CCUpdateSettingRequestFields::IsInitialized() const { return true; }

bool CCUpdateSettingRequest::HasId() const { return fields().hasId; }
const std::string& CCUpdateSettingRequest::Id() const { return fields().id_; }
bool CCUpdateSettingRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCUpdateSettingRequest::Builder::Id() const { return Current().id_; }
// Says whose settings are meant by text alone; the settings message itself carries no id.
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
// An attached but empty status gives true here, so a receiver that wants to know whether anything
// changes has to ask the individual settings.
bool CCUpdateSettingRequest::HasSettingStatus() const { return fields().hasSettingStatus; }
const CCSettingStatus& CCUpdateSettingRequest::SettingStatus() const { return fields().settingStatus_; }
bool CCUpdateSettingRequest::Builder::HasSettingStatus() const { return Current().hasSettingStatus; }
const CCSettingStatus& CCUpdateSettingRequest::Builder::SettingStatus() const { return Current().settingStatus_; }
// Takes over just the settings that are stated in value. Settings stated earlier in this request
// are dropped, not kept.
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::SetSettingStatus(CCSettingStatus value) {
  auto& fields = PrepareBuilder();
  fields.settingStatus_ = std::move(value);
  fields.hasSettingStatus = true;
  return *this;
}
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::ClearSettingStatus() {
  auto& fields = PrepareBuilder();
  fields.settingStatus_ = CCSettingStatus();
  fields.hasSettingStatus = false;
  return *this;
}
// Allows a request to be put together in one expression from a settings builder that states only
// what should change.
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::SetSettingStatus(CCSettingStatus::Builder& builderForValue) {
  return SetSettingStatus(builderForValue.Build());
}
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::SetSettingStatus(CCSettingStatus::Builder&& builderForValue) {
  return SetSettingStatus(builderForValue.Build());
}
// Collects several partial statuses: one that states tutorial_shoot and another that states
// alter_name can both end up in the request. With SetSettingStatus only the second would be left.
CCUpdateSettingRequest::Builder& CCUpdateSettingRequest::Builder::MergeSettingStatus(const CCSettingStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSettingStatus, fields.settingStatus_, value);
  return *this;
}

template class Message<CCUpdateSettingRequest, CCUpdateSettingRequestFields>;
template class MessageBuilder<CCUpdateSettingRequest::Builder, CCUpdateSettingRequest, CCUpdateSettingRequestFields>;

// Fields 5 to 7 are all int32 numbers with related names. The numbers are the only thing that
// separates them for the peer, so their order has to stay as it is.
template <class V, class... S>
void CCNoticeItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "title", Label::Optional}, Singular{fields.hasTitle, fields.title_}...);
  visit(FieldDef{3, "content", Label::Optional}, Singular{fields.hasContent, fields.content_}...);
  visit(FieldDef{4, "end_time_content", Label::Optional}, Singular{fields.hasEndTimeContent, fields.endTimeContent_}...);
  visit(FieldDef{5, "end_time_done_type", Label::Optional}, Singular{fields.hasEndTimeDoneType, fields.endTimeDoneType_}...);
  visit(FieldDef{6, "show_type", Label::Optional}, Singular{fields.hasShowType, fields.showType_}...);
  visit(FieldDef{7, "done_type", Label::Optional}, Singular{fields.hasDoneType, fields.doneType_}...);
}
// Every part of a notice is optional, so a notice with a title and no content passes, as does an
// empty one.
bool CCNoticeItemFields::IsInitialized() const { return true; }

bool CCNoticeItem::HasType() const { return fields().hasType; }
std::int32_t CCNoticeItem::Type() const { return fields().type_; }
bool CCNoticeItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCNoticeItem::Builder::Type() const { return Current().type_; }
// The number classifies the notice but decides nothing in this code: it does not restrict which of
// the other fields may be set.
CCNoticeItem::Builder& CCNoticeItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCNoticeItem::HasTitle() const { return fields().hasTitle; }
const std::string& CCNoticeItem::Title() const { return fields().title_; }
bool CCNoticeItem::Builder::HasTitle() const { return Current().hasTitle; }
const std::string& CCNoticeItem::Builder::Title() const { return Current().title_; }
// Moves the text in, so passing a long temporary string costs no second copy.
CCNoticeItem::Builder& CCNoticeItem::Builder::SetTitle(std::string value) {
  auto& fields = PrepareBuilder();
  fields.title_ = std::move(value);
  fields.hasTitle = true;
  return *this;
}
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearTitle() {
  auto& fields = PrepareBuilder();
  fields.title_ = std::string();
  fields.hasTitle = false;
  return *this;
}
// Distinct from HasEndTimeContent(), which belongs to another text field of the same notice.
bool CCNoticeItem::HasContent() const { return fields().hasContent; }
const std::string& CCNoticeItem::Content() const { return fields().content_; }
bool CCNoticeItem::Builder::HasContent() const { return Current().hasContent; }
const std::string& CCNoticeItem::Builder::Content() const { return Current().content_; }
// Stored unchanged, including line breaks and non-ASCII bytes, as std::string does not interpret
// them.
CCNoticeItem::Builder& CCNoticeItem::Builder::SetContent(std::string value) {
  auto& fields = PrepareBuilder();
  fields.content_ = std::move(value);
  fields.hasContent = true;
  return *this;
}
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearContent() {
  auto& fields = PrepareBuilder();
  fields.content_ = std::string();
  fields.hasContent = false;
  return *this;
}
bool CCNoticeItem::HasEndTimeContent() const { return fields().hasEndTimeContent; }
const std::string& CCNoticeItem::EndTimeContent() const { return fields().endTimeContent_; }
bool CCNoticeItem::Builder::HasEndTimeContent() const { return Current().hasEndTimeContent; }
const std::string& CCNoticeItem::Builder::EndTimeContent() const { return Current().endTimeContent_; }
// A text, not a time: the argument is a string, and nothing here parses or formats it.
CCNoticeItem::Builder& CCNoticeItem::Builder::SetEndTimeContent(std::string value) {
  auto& fields = PrepareBuilder();
  fields.endTimeContent_ = std::move(value);
  fields.hasEndTimeContent = true;
  return *this;
}
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearEndTimeContent() {
  auto& fields = PrepareBuilder();
  fields.endTimeContent_ = std::string();
  fields.hasEndTimeContent = false;
  return *this;
}
bool CCNoticeItem::HasEndTimeDoneType() const { return fields().hasEndTimeDoneType; }
std::int32_t CCNoticeItem::EndTimeDoneType() const { return fields().endTimeDoneType_; }
bool CCNoticeItem::Builder::HasEndTimeDoneType() const { return Current().hasEndTimeDoneType; }
std::int32_t CCNoticeItem::Builder::EndTimeDoneType() const { return Current().endTimeDoneType_; }
// Close in name to SetDoneType and equal in parameter type. The compiler accepts either, so check
// which of fields 5 and 7 is meant.
CCNoticeItem::Builder& CCNoticeItem::Builder::SetEndTimeDoneType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.endTimeDoneType_ = std::move(value);
  fields.hasEndTimeDoneType = true;
  return *this;
}
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearEndTimeDoneType() {
  auto& fields = PrepareBuilder();
  fields.endTimeDoneType_ = std::int32_t(0);
  fields.hasEndTimeDoneType = false;
  return *this;
}
bool CCNoticeItem::HasShowType() const { return fields().hasShowType; }
std::int32_t CCNoticeItem::ShowType() const { return fields().showType_; }
bool CCNoticeItem::Builder::HasShowType() const { return Current().hasShowType; }
std::int32_t CCNoticeItem::Builder::ShowType() const { return Current().showType_; }
// Sets how field 6 reads and leaves type_ alone, although both are plain numbers with no link in
// the code.
CCNoticeItem::Builder& CCNoticeItem::Builder::SetShowType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.showType_ = std::move(value);
  fields.hasShowType = true;
  return *this;
}
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearShowType() {
  auto& fields = PrepareBuilder();
  fields.showType_ = std::int32_t(0);
  fields.hasShowType = false;
  return *this;
}
bool CCNoticeItem::HasDoneType() const { return fields().hasDoneType; }
std::int32_t CCNoticeItem::DoneType() const { return fields().doneType_; }
bool CCNoticeItem::Builder::HasDoneType() const { return Current().hasDoneType; }
std::int32_t CCNoticeItem::Builder::DoneType() const { return Current().doneType_; }
CCNoticeItem::Builder& CCNoticeItem::Builder::SetDoneType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.doneType_ = std::move(value);
  fields.hasDoneType = true;
  return *this;
}
// Resets field 7 only; endTimeDoneType_ has its own clear method and keeps its value.
CCNoticeItem::Builder& CCNoticeItem::Builder::ClearDoneType() {
  auto& fields = PrepareBuilder();
  fields.doneType_ = std::int32_t(0);
  fields.hasDoneType = false;
  return *this;
}

template class Message<CCNoticeItem, CCNoticeItemFields>;
template class MessageBuilder<CCNoticeItem::Builder, CCNoticeItem, CCNoticeItemFields>;

// The notice is singular, so a second occurrence cannot be stored as another element; more than
// one notice would need a repeated field under a new number.
template <class V, class... S>
void CCNoticeResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
// Holds because CCNoticeItem has optional fields alone, so an attached notice adds no requirement.
bool CCNoticeResponseFields::IsInitialized() const { return true; }

bool CCNoticeResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCNoticeResponse::Result() const { return fields().result_; }
bool CCNoticeResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCNoticeResponse::Builder::Result() const { return Current().result_; }
CCNoticeResponse::Builder& CCNoticeResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCNoticeResponse::Builder& CCNoticeResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// False means the reply has no notice, which is better asked here than guessed from an empty
// title.
bool CCNoticeResponse::HasItem() const { return fields().hasItem; }
const CCNoticeItem& CCNoticeResponse::Item() const { return fields().item_; }
bool CCNoticeResponse::Builder::HasItem() const { return Current().hasItem; }
const CCNoticeItem& CCNoticeResponse::Builder::Item() const { return Current().item_; }
// Copies or moves the whole notice in. Replacing it drops texts of the earlier notice that the new
// one does not set.
CCNoticeResponse::Builder& CCNoticeResponse::Builder::SetItem(CCNoticeItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCNoticeResponse::Builder& CCNoticeResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCNoticeItem();
  fields.hasItem = false;
  return *this;
}
// Builds the notice from its builder first and then stores it through the overload that takes a
// CCNoticeItem.
CCNoticeResponse::Builder& CCNoticeResponse::Builder::SetItem(CCNoticeItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCNoticeResponse::Builder& CCNoticeResponse::Builder::SetItem(CCNoticeItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Fields set in an earlier notice can remain visible beside those of the new one, so merge only
// parts of the same notice.
CCNoticeResponse::Builder& CCNoticeResponse::Builder::MergeItem(const CCNoticeItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCNoticeResponse, CCNoticeResponseFields>;
template class MessageBuilder<CCNoticeResponse::Builder, CCNoticeResponse, CCNoticeResponseFields>;

// Title and content have the same names as in CCNoticeItem but other neighbours; here they are
// numbers 3 and 4, there 2 and 3.
template <class V, class... S>
void CCSupportRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "email_addr", Label::Optional}, Singular{fields.hasEmailAddr, fields.emailAddr_}...);
  visit(FieldDef{3, "title", Label::Optional}, Singular{fields.hasTitle, fields.title_}...);
  visit(FieldDef{4, "content", Label::Optional}, Singular{fields.hasContent, fields.content_}...);
}
// Optional throughout, so a form that must have an address or a text has to enforce that before
// sending.
bool CCSupportRequestFields::IsInitialized() const { return true; }

bool CCSupportRequest::HasId() const { return fields().hasId; }
const std::string& CCSupportRequest::Id() const { return fields().id_; }
bool CCSupportRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCSupportRequest::Builder::Id() const { return Current().id_; }
// Optional in this request, so support can be asked without an id; leave the field unset in that
// case instead of passing empty text.
CCSupportRequest::Builder& CCSupportRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCSupportRequest::Builder& CCSupportRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCSupportRequest::HasEmailAddr() const { return fields().hasEmailAddr; }
const std::string& CCSupportRequest::EmailAddr() const { return fields().emailAddr_; }
bool CCSupportRequest::Builder::HasEmailAddr() const { return Current().hasEmailAddr; }
const std::string& CCSupportRequest::Builder::EmailAddr() const { return Current().emailAddr_; }
// Keeps the text as typed; neither trimming nor validation happens in the setter.
CCSupportRequest::Builder& CCSupportRequest::Builder::SetEmailAddr(std::string value) {
  auto& fields = PrepareBuilder();
  fields.emailAddr_ = std::move(value);
  fields.hasEmailAddr = true;
  return *this;
}
CCSupportRequest::Builder& CCSupportRequest::Builder::ClearEmailAddr() {
  auto& fields = PrepareBuilder();
  fields.emailAddr_ = std::string();
  fields.hasEmailAddr = false;
  return *this;
}
bool CCSupportRequest::HasTitle() const { return fields().hasTitle; }
const std::string& CCSupportRequest::Title() const { return fields().title_; }
bool CCSupportRequest::Builder::HasTitle() const { return Current().hasTitle; }
const std::string& CCSupportRequest::Builder::Title() const { return Current().title_; }
// Separate from the content: neither is filled from the other if only one is given.
CCSupportRequest::Builder& CCSupportRequest::Builder::SetTitle(std::string value) {
  auto& fields = PrepareBuilder();
  fields.title_ = std::move(value);
  fields.hasTitle = true;
  return *this;
}
CCSupportRequest::Builder& CCSupportRequest::Builder::ClearTitle() {
  auto& fields = PrepareBuilder();
  fields.title_ = std::string();
  fields.hasTitle = false;
  return *this;
}
bool CCSupportRequest::HasContent() const { return fields().hasContent; }
const std::string& CCSupportRequest::Content() const { return fields().content_; }
bool CCSupportRequest::Builder::HasContent() const { return Current().hasContent; }
const std::string& CCSupportRequest::Builder::Content() const { return Current().content_; }
// No length limit is applied here, so a very long text makes an equally long message.
CCSupportRequest::Builder& CCSupportRequest::Builder::SetContent(std::string value) {
  auto& fields = PrepareBuilder();
  fields.content_ = std::move(value);
  fields.hasContent = true;
  return *this;
}
// Empties the text and marks it as not given, while title and address stay for a second attempt.
CCSupportRequest::Builder& CCSupportRequest::Builder::ClearContent() {
  auto& fields = PrepareBuilder();
  fields.content_ = std::string();
  fields.hasContent = false;
  return *this;
}

template class Message<CCSupportRequest, CCSupportRequestFields>;
template class MessageBuilder<CCSupportRequest::Builder, CCSupportRequest, CCSupportRequestFields>;

// Pairs a number with a text. The text is number 2 here and number 4 in the request, so content is
// another example of one name with two numbers.
template <class V, class... S>
void CCSupportResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "content", Label::Optional}, Singular{fields.hasContent, fields.content_}...);
}
// Needs no look at the fields, because an optional number and an optional text cannot be
// incomplete.
bool CCSupportResponseFields::IsInitialized() const { return true; }

bool CCSupportResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCSupportResponse::Result() const { return fields().result_; }
bool CCSupportResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCSupportResponse::Builder::Result() const { return Current().result_; }
// Leaves the content as it is, so a text set for an earlier result has to be replaced or cleared
// by the caller.
CCSupportResponse::Builder& CCSupportResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCSupportResponse::Builder& CCSupportResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Lets a receiver show a text only when one was sent, instead of showing an empty one.
bool CCSupportResponse::HasContent() const { return fields().hasContent; }
const std::string& CCSupportResponse::Content() const { return fields().content_; }
bool CCSupportResponse::Builder::HasContent() const { return Current().hasContent; }
const std::string& CCSupportResponse::Builder::Content() const { return Current().content_; }
CCSupportResponse::Builder& CCSupportResponse::Builder::SetContent(std::string value) {
  auto& fields = PrepareBuilder();
  fields.content_ = std::move(value);
  fields.hasContent = true;
  return *this;
}
// Resets the content to an empty string and lowers the flag, after which only the result, if set,
// is left in the reply.
CCSupportResponse::Builder& CCSupportResponse::Builder::ClearContent() {
  auto& fields = PrepareBuilder();
  fields.content_ = std::string();
  fields.hasContent = false;
  return *this;
}

template class Message<CCSupportResponse, CCSupportResponseFields>;
template class MessageBuilder<CCSupportResponse::Builder, CCSupportResponse, CCSupportResponseFields>;

// Identical in numbers, names and labels to the support reply. It remains a separate table because
// Visit belongs to the struct, and each struct can change on its own.
template <class V, class... S>
void CCManualChangePlayDataResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "content", Label::Optional}, Singular{fields.hasContent, fields.content_}...);
}
// True for every state, including a reply with neither field set, so it cannot be used to find out
// whether a result arrived; HasResult() does that.
bool CCManualChangePlayDataResponseFields::IsInitialized() const { return true; }

bool CCManualChangePlayDataResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCManualChangePlayDataResponse::Result() const { return fields().result_; }
bool CCManualChangePlayDataResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCManualChangePlayDataResponse::Builder::Result() const { return Current().result_; }
// Sets the number and its flag together, so a result of zero is distinguishable from no result.
CCManualChangePlayDataResponse::Builder& CCManualChangePlayDataResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCManualChangePlayDataResponse::Builder& CCManualChangePlayDataResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCManualChangePlayDataResponse::HasContent() const { return fields().hasContent; }
const std::string& CCManualChangePlayDataResponse::Content() const { return fields().content_; }
bool CCManualChangePlayDataResponse::Builder::HasContent() const { return Current().hasContent; }
const std::string& CCManualChangePlayDataResponse::Builder::Content() const { return Current().content_; }
// Takes ownership of the text through the by-value parameter; a caller that still needs its own
// string can pass it by name and keep it.
CCManualChangePlayDataResponse::Builder& CCManualChangePlayDataResponse::Builder::SetContent(std::string value) {
  auto& fields = PrepareBuilder();
  fields.content_ = std::move(value);
  fields.hasContent = true;
  return *this;
}
// Both the text and the flag are reset, because Content() does not look at the flag before
// returning the string.
CCManualChangePlayDataResponse::Builder& CCManualChangePlayDataResponse::Builder::ClearContent() {
  auto& fields = PrepareBuilder();
  fields.content_ = std::string();
  fields.hasContent = false;
  return *this;
}

template class Message<CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields>;
// Names the nested Builder type first and the message second. The builder template is given both,
// besides the struct that they share.
template class MessageBuilder<CCManualChangePlayDataResponse::Builder, CCManualChangePlayDataResponse, CCManualChangePlayDataResponseFields>;

}  // namespace brisvane::wire
