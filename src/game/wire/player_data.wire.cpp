// Made from game/wire/player_data.proto by protoc-gen-wire: each message's fields, their visitor, and the
// accessors over them.
#include "game/wire/player_data.wire.h"

#include "game/wire/record_impl.h"

namespace brisvane::wire {

using internal::FieldDef;
using internal::Label;
using internal::Repeated;
using internal::Singular;

// Holds the data behind CCWeaponItem and its builder: the message reads it through fields(), the
// builder reads it through Current() and writes it through PrepareBuilder(). A singular field is a
// pair, a value plus a has flag, because the value alone cannot tell "not set" from "set to zero".
// The struct is defined here and not in the included header, so code elsewhere reaches the data
// through the accessors. The other Fields structs below follow the same plan.
struct CCWeaponItemFields {
  bool hasId = false;
  // The initial 0 matches what ClearId writes back, so an untouched field and a cleared one read
  // the same: value 0, flag false.
  std::int32_t id_ = 0;
  bool hasLv = false;
  std::int32_t lv_ = 0;
  bool hasNum = false;
  std::int32_t num_ = 0;
  // Does not appear in Visit, so it has no field number and no visitor ever receives it. A field
  // that should travel on the wire needs a line in Visit as well as a member here.
  SizeMemo memoizedSerializedSize;

  // Answers whether the required fields are present. It is an ordinary member function, so each
  // struct can give either a constant or a real check as its labels demand.
  bool IsInitialized() const;
  // Static, with the records passed in as a pack, so one field list can walk a single record or
  // several side by side. S is deduced separately for each argument, which lets const and mutable
  // records be mixed in one call.
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCAssetData: one singular string, one singular message and ten lists. The first
// six lists share the element type CCWeaponItem, so the compiler cannot notice when code puts an
// element into the wrong one; only the member name and the field number in Visit keep them apart.
struct CCAssetDataFields {
  bool hasId = false;
  std::string id_;
  // A repeated field has no has flag. An empty vector is its unset state, so nobody can tell a
  // list that was cleared from one that was never filled.
  std::vector<CCWeaponItem> guns_;
  std::vector<CCWeaponItem> sights_;
  std::vector<CCWeaponItem> supportPlates_;
  std::vector<CCWeaponItem> handles_;
  std::vector<CCWeaponItem> muzzles_;
  std::vector<CCWeaponItem> bullets_;
  // The first list whose elements are not CCWeaponItem. From here on a mix-up with the lists above
  // fails to compile.
  std::vector<CCAvatarItem> avatars_;
  bool hasRelatedData = false;
  // Held by value, so CCAssetRelatedData must be a complete type at this point, while its own
  // Fields struct is defined only further down. The message class therefore cannot contain its
  // Fields struct directly and has to reach it indirectly.
  CCAssetRelatedData relatedData_;
  std::vector<CCComBoxItem> comBoxes_;
  std::vector<CCTimeBoxItem> timeBoxes_;
  // Uses the general CCItem, whose num_ is 64 bits wide, unlike the 32-bit num_ of the
  // CCWeaponItem lists above.
  std::vector<CCItem> freeEnterTickets_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCEquippedWeapon: six singular slots of the one type CCWeaponItem. They mirror the
// first six lists of CCAssetDataFields, but each slot holds at most one element and carries a
// flag, so an empty slot can be told from a slot that holds a default item.
struct CCEquippedWeaponFields {
  bool hasGun = false;
  // Default-constructed along with the record, so the getter has an object to refer to even while
  // hasGun is false.
  CCWeaponItem gun_;
  bool hasSight = false;
  CCWeaponItem sight_;
  bool hasSupportPlate = false;
  CCWeaponItem supportPlate_;
  bool hasHandle = false;
  CCWeaponItem handle_;
  bool hasMuzzle = false;
  CCWeaponItem muzzle_;
  bool hasBullet = false;
  CCWeaponItem bullet_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCAssetDataRequest, with a single string field. Several request records below have
// this same shape, yet they are separate types, so one cannot be passed where another is expected.
struct CCAssetDataRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCAssetDataResponse: a 32-bit result next to the CCAssetData it reports on. The
// two flags are independent, so a response may carry a result and no data.
struct CCAssetDataResponseFields {
  bool hasResult = false;
  // A value of 0 here is ambiguous without the flag: it stands both for a result explicitly set to
  // 0 and for no result at all.
  std::int32_t result_ = 0;
  bool hasAssetData = false;
  CCAssetData assetData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCRewardItem, the element type of the ritems_ lists in the open-box, time-box and
// buy responses. It holds two CCItem members of identical type, each with its own flag.
struct CCRewardItemFields {
  bool hasState = false;
  std::int32_t state_ = 0;
  bool hasItem = false;
  CCItem item_;
  bool hasRepItem = false;
  // The same type as item_, so swapping the two compiles without complaint. hasRepItem is what
  // shows whether this second item is present.
  CCItem repItem_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCEquipWeaponRequest. It has the same two fields, with the same types and numbers,
// as CCUpgradeWeaponRequestFields; only the type name separates the two requests in C++.
struct CCEquipWeaponRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCEquipWeaponResponse. Besides the result and the item it carries a CCBaseData and
// a CCCtrlData, whereas the upgrade response below carries a whole CCUserData.
struct CCEquipWeaponResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCItem item_;
  bool hasBaseData = false;
  // The equipped weapon itself is a field of CCBaseData, so a response that sets this member can
  // bring the new equipment with it.
  CCBaseData baseData_;
  bool hasCtrlData = false;
  // This is the one place in these records where CCCtrlData is embedded in another message.
  CCCtrlData ctrlData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUpgradeWeaponRequest: a string and a CCItem, each optional and each with its own
// flag.
struct CCUpgradeWeaponRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUpgradeWeaponResponse. It reports through a full CCUserData, which nests both
// the base data and the asset data.
struct CCUpgradeWeaponResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasItem = false;
  CCItem item_;
  bool hasUserData = false;
  // The deepest member of this record: CCUserData holds CCAssetData, that holds
  // CCAssetRelatedData, that holds CCStoreSpecialStatus, and that holds lists of offer states
  // which contain CCItem.
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUpdateBaseInfoRequest. The name and the avatar, role and skin numbers also exist
// in CCBaseData, but under other field numbers, so the two layouts are not interchangeable on the
// wire.
struct CCUpdateBaseInfoRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasOpFlag = false;
  // A plain 32-bit integer and not an enum, so the accessors accept any value without a range
  // check.
  std::int32_t opFlag_ = 0;
  bool hasName = false;
  std::string name_;
  bool hasAvatarId = false;
  std::int32_t avatarId_ = 0;
  bool hasRoleId = false;
  std::int32_t roleId_ = 0;
  bool hasRoleSkinId = false;
  std::int32_t roleSkinId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUpdateBaseInfoResponse: a result plus a complete CCBaseData, and not only the
// handful of fields the request can name.
struct CCUpdateBaseInfoResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasBaseData = false;
  CCBaseData baseData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCRefreshStoreSpeicalOfferRequest. The spelling of the type name is part of the
// C++ interface: the message class, the builder and the instantiations below all use it, so a
// rename has to touch them together.
struct CCRefreshStoreSpeicalOfferRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCRefreshStoreSpeicalOfferResponse: a result plus a CCStoreSpecialStatus, the same
// type that CCAssetRelatedData embeds.
struct CCRefreshStoreSpeicalOfferResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasStoreSpecialStatus = false;
  // The same message type is also reachable as CCAssetData, then RelatedData, then
  // StoreSpecialStatus. The two copies are separate fields, and setting one does not touch the
  // other.
  CCStoreSpecialStatus storeSpecialStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUpdatePromotionItemRequest. Its item_ is a CCPromotionItem, unlike the other
// request records with an item_ member, where the type is CCItem.
struct CCUpdatePromotionItemRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCPromotionItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCItem, the general item message. It is embedded singly in requests, responses and
// reward items, and in lists as offer prices and free-enter tickets, so a change to its fields
// reaches all of those messages.
struct CCItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasNum = false;
  // 64 bits wide, while num_ in CCWeaponItemFields and CCComBoxItemFields is 32 bits. Copying from
  // here into one of those can lose the high bits: 3,000,000,000 fits here, but converted to int32
  // it becomes -1,294,967,296.
  std::int64_t num_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCBaseData, the widest message here with eighteen singular fields and no list.
// Since each field has its own flag, a sender can fill in a few of them and a receiver can tell
// which ones were meant.
struct CCBaseDataFields {
  bool hasId = false;
  std::string id_;
  bool hasName = false;
  std::string name_;
  bool hasCoin = false;
  // The counters coin_, gem_, cup_ and exp_ are 64-bit, while lv_ and score_ are 32-bit. Code that
  // copies them into int variables must allow for the wider range.
  std::int64_t coin_ = 0;
  bool hasGem = false;
  std::int64_t gem_ = 0;
  bool hasCup = false;
  std::int64_t cup_ = 0;
  bool hasLv = false;
  std::int32_t lv_ = 0;
  bool hasExp = false;
  std::int64_t exp_ = 0;
  bool hasAvatarId = false;
  std::int32_t avatarId_ = 0;
  bool hasSocialId = false;
  // A string, unlike avatarId_, regionId_, roleId_ and roleSkinId_, which are 32-bit integers.
  std::string socialId_;
  bool hasRegionId = false;
  std::int32_t regionId_ = 0;
  bool hasEquippedWeapon = false;
  // The only message-typed member of this record, and therefore the only field of CCBaseData whose
  // builder has a Merge method and overloads taking another builder.
  CCEquippedWeapon equippedWeapon_;
  bool hasScore = false;
  std::int32_t score_ = 0;
  bool hasSyncAccountFlag = false;
  // With its flag this makes three states: unset, set to false and set to true. Reading the value
  // alone folds the first two together.
  bool syncAccountFlag_ = false;
  bool hasRoleId = false;
  std::int32_t roleId_ = 0;
  bool hasRoleSkinId = false;
  std::int32_t roleSkinId_ = 0;
  bool hasFirstBillTime = false;
  // A separate field from billTime_ below with the same 64-bit type. Nothing in this record ties
  // the two together, so setting one leaves the other as it was.
  std::int64_t firstBillTime_ = 0;
  bool hasBillTime = false;
  std::int64_t billTime_ = 0;
  bool hasInitClientVersion = false;
  // Stored as text, so comparing two versions with string operators orders them by character: "10"
  // sorts before "9".
  std::string initClientVersion_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCAvatarItem, a message with one integer. A list of such messages can later gain
// fields per element, which a bare list of integers could not do.
struct CCAvatarItemFields {
  bool hasId = false;
  std::int32_t id_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUserData, which joins the two large messages CCBaseData and CCAssetData. Four
// responses embed it besides CCUserDataResponse, so it is the common way to send both halves at
// once.
struct CCUserDataFields {
  bool hasBaseData = false;
  CCBaseData baseData_;
  bool hasAssetData = false;
  // Has its own flag apart from hasBaseData, so a user-data message may carry just one of the
  // halves.
  CCAssetData assetData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUserDataRequest, again just a single optional string.
struct CCUserDataRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUserDataResponse, laid out like CCAssetDataResponseFields but with the larger
// CCUserData as its content.
struct CCUserDataResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCCtrlData: two integers and one float, each with its own flag. Nothing here
// bounds the numbers, so limits have to be applied by the code that uses them.
struct CCCtrlDataFields {
  bool hasSlideScreenSpeedFactor = false;
  std::int32_t slideScreenSpeedFactor_ = 0;
  bool hasExpandSightFovBuff = false;
  std::int32_t expandSightFovBuff_ = 0;
  bool hasFovScaleSpeedFactor = false;
  // The only floating-point field in these records. The other two factors are 32-bit integers, so
  // a fraction such as 1.5 survives here but is cut to 1 when passed to their setters.
  float fovScaleSpeedFactor_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCCountry, the only message here whose fields are labelled Required. That is why
// its IsInitialized performs a check where the others return a constant.
struct CCCountryFields {
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasShortName = false;
  std::string shortName_;
  bool hasName = false;
  std::string name_;
  bool hasIcon = false;
  std::string icon_;
  SizeMemo memoizedSerializedSize;

  // Unlike its counterparts above, this one can come out false, because the flags of this record
  // matter.
  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCUnlockAllEquipment. It has the shape of the single-string request records,
// though its type name lacks the Request suffix.
struct CCUnlockAllEquipmentFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCTimeBoxItem. It is stored in the timeBoxes_ list of CCAssetData and sent singly
// in CCHandleTimeBoxResponse.
struct CCTimeBoxItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasOt = false;
  // 64-bit, in contrast to the four 32-bit integers around it, so it must not be passed through an
  // int on the way in or out.
  std::int64_t ot_ = 0;
  bool hasState = false;
  std::int32_t state_ = 0;
  bool hasLocId = false;
  // CCHandleTimeBoxRequest has a field of the same name and type, but it carries number 4 there
  // and number 5 here.
  std::int32_t locId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCComBoxItem. Its three fields have the names and numbers of those in CCItem, but
// num_ is 32-bit here and 64-bit there, and the C++ types do not convert into each other.
struct CCComBoxItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasNum = false;
  std::int32_t num_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCOpenBoxRequest, with the same string and CCItem pair that the equip and upgrade
// requests use.
struct CCOpenBoxRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCItem item_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCOpenBoxResponse: a result, a list of reward items and the user data. The list
// sits between two singular fields, in the order of the field numbers.
struct CCOpenBoxResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  // Has no flag, so an open-box response without rewards looks the same whether the list was left
  // alone or emptied on purpose.
  std::vector<CCRewardItem> ritems_;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCHandleTimeBoxRequest. It adds an operation type and a location number to the
// string and item that other requests carry.
struct CCHandleTimeBoxRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCItem item_;
  bool hasOpType = false;
  // The response has a field with this name, type and number 3 as well, so both sides can name the
  // operation in the same way.
  std::int32_t opType_ = 0;
  bool hasLocId = false;
  std::int32_t locId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCHandleTimeBoxResponse, the response with the most fields here: result, one
// time-box item, operation type, reward list and user data.
struct CCHandleTimeBoxResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasTimeBoxItem = false;
  CCTimeBoxItem timeBoxItem_;
  bool hasOpType = false;
  std::int32_t opType_ = 0;
  // The same element type as in CCOpenBoxResponse and CCBuyItemResponse, but the field number
  // differs in each: 2 for open box, 4 here and 3 for buy.
  std::vector<CCRewardItem> ritems_;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCBuyItemRequest. hasBillData separates a purchase that comes with billing details
// from one that does not.
struct CCBuyItemRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasItem = false;
  CCItem item_;
  bool hasBillData = false;
  CCBillData billData_;
  bool hasReason = false;
  std::int32_t reason_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCBuyItemResponse. The bill data type of the request appears here again, so a
// response is able to refer to the purchase it answers.
struct CCBuyItemResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasUserData = false;
  CCUserData userData_;
  std::vector<CCRewardItem> ritems_;
  bool hasBillData = false;
  CCBillData billData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCBillData: four strings, each optional. They are stored as given, and no method
// here parses or checks them.
struct CCBillDataFields {
  bool hasPackageName = false;
  std::string packageName_;
  bool hasProductId = false;
  std::string productId_;
  bool hasToken = false;
  std::string token_;
  bool hasPayload = false;
  std::string payload_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCStoreSpecialOfferState. It uses CCItem in two roles, once as the single offered
// item and once as the elements of the price list.
struct CCStoreSpecialOfferStateFields {
  bool hasItem = false;
  CCItem item_;
  bool hasBuyCnt = false;
  std::int32_t buyCnt_ = 0;
  bool hasQuality = false;
  std::int32_t quality_ = 0;
  // A list and not a single price, so one offer can hold several CCItem prices. What having
  // several means is up to the code that reads them.
  std::vector<CCItem> prices_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCStoreSpecialStatus: two lists of the same element type and one 64-bit time.
struct CCStoreSpecialStatusFields {
  std::vector<CCStoreSpecialOfferState> specialOfferStates_;
  // Has the element type of specialOfferStates_, so only the name and the field number, 2 against
  // 1, distinguish box offers from special offers.
  std::vector<CCStoreSpecialOfferState> boxStates_;
  bool hasRefreshTime = false;
  std::int64_t refreshTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCAssetRelatedData, which at present wraps a single message. The wrapper gives
// CCAssetData one field, number 9, under which more data can be added without using up numbers of
// CCAssetData itself.
struct CCAssetRelatedDataFields {
  bool hasStoreSpecialStatus = false;
  CCStoreSpecialStatus storeSpecialStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCPromotionItem. It is the element type of the list in CCGetPromotionResponse and
// the single item in CCUpdatePromotionItemRequest.
struct CCPromotionItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasStartTime = false;
  // The start and end times are two independent 64-bit fields. The setters do not compare them, so
  // a record can hold an end that lies before its start.
  std::int64_t startTime_ = 0;
  bool hasEndTime = false;
  std::int64_t endTime_ = 0;
  bool hasClientShowCnt = false;
  std::int32_t clientShowCnt_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCGetPromotionRequest, one optional string like the other plain requests.
struct CCGetPromotionRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Record behind CCGetPromotionResponse: a result, a list of promotions and a boolean.
struct CCGetPromotionResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  std::vector<CCPromotionItem> items_;
  bool hasServerPush = false;
  // Optional like the numbers, so hasServerPush must be read to tell an explicit false from a flag
  // that nobody set.
  bool serverPush_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Calls the visitor once per field, in ascending field number, with a FieldDef and one Singular
// per record. For two records a and b the first call becomes visit(def, Singular{a.hasId, a.id_},
// Singular{b.hasId, b.id_}); with no record at all the visitor gets just the FieldDef. The visitor
// is used as an lvalue and is not forwarded, because it has to survive several calls.
template <class V, class... S>
void CCWeaponItemFields::Visit(V&& visit, S&... fields) {
  // The number is what identifies a field in the protobuf encoding, so renumbering it would make
  // older peers misread the data. Flag and value go together in Singular so that a visitor can
  // reach both.
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "lv", Label::Optional}, Singular{fields.hasLv, fields.lv_}...);
  visit(FieldDef{3, "num", Label::Optional}, Singular{fields.hasNum, fields.num_}...);
}
// A constant is enough because no field above is labelled Required. If one became Required, this
// would have to turn into a real check like the one in CCCountryFields.
bool CCWeaponItemFields::IsInitialized() const { return true; }

// Reports the flag and not the value, so it stays true for a field that was set to 0.
bool CCWeaponItem::HasId() const { return fields().hasId; }
// Returns the stored value without looking at the flag: an unset field yields 0. Call HasId first
// where 0 and unset must be told apart.
std::int32_t CCWeaponItem::Id() const { return fields().id_; }
// The builder reads through Current(), while its setters go through PrepareBuilder(). Asking a
// question therefore takes the const path and does not ask for a writable record.
bool CCWeaponItem::Builder::HasId() const { return Current().hasId; }
std::int32_t CCWeaponItem::Builder::Id() const { return Current().id_; }
// Stores the value and raises the flag, then returns the builder so that calls can be chained.
// SetId(0) is a real assignment: afterwards Id() is 0 and HasId() is true.
CCWeaponItem::Builder& CCWeaponItem::Builder::SetId(std::int32_t value) {
  // Writes have to go through PrepareBuilder(), which yields the mutable record. It is bound by
  // reference; a copy made with plain auto would take the changes and then be thrown away.
  auto& fields = PrepareBuilder();
  // For an integer std::move is an ordinary copy. It matters in the setters of the same form that
  // take strings and messages.
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Undoes SetId in full. After SetId(7) and ClearId() the field reads 0 and HasId() is false, just
// as in a fresh record.
CCWeaponItem::Builder& CCWeaponItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  // Resetting the value is needed as well as the flag, since the getter does not consult the flag
  // and would go on returning the old number.
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCWeaponItem::HasLv() const { return fields().hasLv; }
std::int32_t CCWeaponItem::Lv() const { return fields().lv_; }
bool CCWeaponItem::Builder::HasLv() const { return Current().hasLv; }
std::int32_t CCWeaponItem::Builder::Lv() const { return Current().lv_; }
// The parameter is 32-bit, so a wider argument is narrowed at the call, before this body runs.
CCWeaponItem::Builder& CCWeaponItem::Builder::SetLv(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::move(value);
  fields.hasLv = true;
  return *this;
}
// Touches only this pair of members; the flags and values of the two other fields stay as they
// were.
CCWeaponItem::Builder& CCWeaponItem::Builder::ClearLv() {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::int32_t(0);
  fields.hasLv = false;
  return *this;
}
bool CCWeaponItem::HasNum() const { return fields().hasNum; }
std::int32_t CCWeaponItem::Num() const { return fields().num_; }
bool CCWeaponItem::Builder::HasNum() const { return Current().hasNum; }
std::int32_t CCWeaponItem::Builder::Num() const { return Current().num_; }
// Replaces the number and does not add to it: SetNum(2) followed by SetNum(3) leaves 3, not 5.
CCWeaponItem::Builder& CCWeaponItem::Builder::SetNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.num_ = std::move(value);
  fields.hasNum = true;
  return *this;
}
// To express "zero of this item" use SetNum(0), because this call marks the number as absent.
CCWeaponItem::Builder& CCWeaponItem::Builder::ClearNum() {
  auto& fields = PrepareBuilder();
  fields.num_ = std::int32_t(0);
  fields.hasNum = false;
  return *this;
}

// Explicitly instantiates the message base class here, in the source where the Fields struct is
// complete and Visit has its body. Other sources can see neither, so they rely on this copy at
// link time. A program may contain such a definition only once.
template class Message<CCWeaponItem, CCWeaponItemFields>;
// Does the same for the builder base class, with the builder type, the message type and the record
// type. All three must belong to the same message.
template class MessageBuilder<CCWeaponItem::Builder, CCWeaponItem, CCWeaponItemFields>;

// Walks twelve fields: two through Singular and ten through Repeated. The label in each FieldDef
// has to agree with the wrapper beside it, because a list has no flag that Singular could bind to.
template <class V, class... S>
void CCAssetDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  // Repeated wraps the vector alone. The field name on the left is a string for visitors and does
  // not have to match the C++ member.
  visit(FieldDef{2, "guns", Label::Repeated}, Repeated{fields.guns_}...);
  visit(FieldDef{3, "sights", Label::Repeated}, Repeated{fields.sights_}...);
  // The snake_case name belongs to the message definition and camelCase to the C++ side, so a
  // search for support_plates finds this line but not the member supportPlates_.
  visit(FieldDef{4, "support_plates", Label::Repeated}, Repeated{fields.supportPlates_}...);
  visit(FieldDef{5, "handles", Label::Repeated}, Repeated{fields.handles_}...);
  visit(FieldDef{6, "muzzles", Label::Repeated}, Repeated{fields.muzzles_}...);
  visit(FieldDef{7, "bullets", Label::Repeated}, Repeated{fields.bullets_}...);
  visit(FieldDef{8, "avatars", Label::Repeated}, Repeated{fields.avatars_}...);
  // Number 9 is the only message-typed singular field of this record, set among the lists on both
  // sides.
  visit(FieldDef{9, "related_data", Label::Optional}, Singular{fields.hasRelatedData, fields.relatedData_}...);
  visit(FieldDef{10, "com_boxes", Label::Repeated}, Repeated{fields.comBoxes_}...);
  visit(FieldDef{11, "time_boxes", Label::Repeated}, Repeated{fields.timeBoxes_}...);
  visit(FieldDef{12, "free_enter_tickets", Label::Repeated}, Repeated{fields.freeEnterTickets_}...);
}
// Constant, since nothing here is Required. It also holds for the nested messages: the one message
// with required fields, CCCountry, is not embedded in any of them.
bool CCAssetDataFields::IsInitialized() const { return true; }

bool CCAssetData::HasId() const { return fields().hasId; }
// Returns a reference into the record, so take a copy if the text has to outlive the message. An
// unset field yields an empty string.
const std::string& CCAssetData::Id() const { return fields().id_; }
bool CCAssetData::Builder::HasId() const { return Current().hasId; }
const std::string& CCAssetData::Builder::Id() const { return Current().id_; }
// Takes the string by value and then moves it: a caller's named string is copied once at the call,
// while a temporary is moved all the way without copying the characters.
CCAssetData::Builder& CCAssetData::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  // Raised after the value has been stored and without looking at it, so an empty argument still
  // counts as set.
  fields.hasId = true;
  return *this;
}
// Assigns a new empty string so that the getter cannot return the earlier text while HasId() is
// false.
CCAssetData::Builder& CCAssetData::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
// Gives read access to the whole list without a copy. The reference points into the record and
// must not be used after that record is gone.
const std::vector<CCWeaponItem>& CCAssetData::GunsList() const {
  return fields().guns_;
}
// Converts the size_t size to int, which matches the index type of GetGuns. Valid indices run from
// 0 to GunsCount() - 1.
int CCAssetData::GunsCount() const {
  return static_cast<int>(fields().guns_.size());
}
// Uses at(), so an index outside the list throws std::out_of_range. With three guns, indices 0 to
// 2 work and 3 throws. A negative index is covered too: -1 cast to size_t becomes the largest
// possible value and fails the same test.
const CCWeaponItem& CCAssetData::GetGuns(int index) const {
  return fields().guns_.at(static_cast<std::size_t>(index));
}
// Hands out the builder's own vector for direct editing. It goes through PrepareBuilder() even
// when the caller only wants to read, because the returned reference allows writes. For plain
// reading, GunsCount and GetGuns use the cheaper const path.
std::vector<CCWeaponItem>& CCAssetData::Builder::GunsList() {
  return PrepareBuilder().guns_;
}
// Counts what the builder holds right now, including elements added since the builder was created.
int CCAssetData::Builder::GunsCount() const {
  return static_cast<int>(Current().guns_.size());
}
// Bounds are checked as in the message's own getter. The reference becomes invalid once the list
// reallocates, for example in a later AddGuns, so do not hold it across changes.
const CCWeaponItem& CCAssetData::Builder::GetGuns(int index) const {
  return Current().guns_.at(static_cast<std::size_t>(index));
}
// Replaces an existing element and does not grow the list. With two guns, index 2 throws
// std::out_of_range; use AddGuns to append. When it throws, the elements stay as they were.
CCAssetData::Builder& CCAssetData::Builder::SetGuns(int index, CCWeaponItem value) {
  PrepareBuilder().guns_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends at the end, so order of insertion is kept and duplicates are accepted: adding the same
// item twice gives two entries.
CCAssetData::Builder& CCAssetData::Builder::AddGuns(CCWeaponItem value) {
  PrepareBuilder().guns_.push_back(std::move(value));
  return *this;
}
// Appends copies of the span's elements, in order. A list of two guns and a span of three gives
// five, with the new ones at indices 2 to 4. An empty span changes nothing.
CCAssetData::Builder& CCAssetData::Builder::AddRangeGuns(std::span<const CCWeaponItem> values) {
  auto& list = PrepareBuilder().guns_;
  // The span must not view this same list: vector::insert requires a source range outside the
  // vector, since growing it may move the storage the iterators point to.
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Lets a caller pass a braced list. It wraps the list in a span without copying and forwards it;
// the list lives until this call returns, so the view stays valid throughout.
CCAssetData::Builder& CCAssetData::Builder::AddRangeGuns(std::initializer_list<CCWeaponItem> values) {
  return AddRangeGuns(std::span<const CCWeaponItem>(values.begin(), values.size()));
}
// Empties the list. There is no flag to lower, and from then on any index given to GetGuns throws.
CCAssetData::Builder& CCAssetData::Builder::ClearGuns() {
  PrepareBuilder().guns_.clear();
  return *this;
}
// Convenience overload that builds the message and passes it to the overload taking a
// CCWeaponItem. The index is checked there, so Build() has already run when a bad index throws.
CCAssetData::Builder& CCAssetData::Builder::SetGuns(int index, CCWeaponItem::Builder& builderForValue) {
  return SetGuns(index, builderForValue.Build());
}
// Needed because a temporary builder cannot bind to the non-const reference of the overload above.
// A chain such as CCWeaponItem::Builder().SetId(1) does not come here, as SetId returns an lvalue
// reference.
CCAssetData::Builder& CCAssetData::Builder::SetGuns(int index, CCWeaponItem::Builder&& builderForValue) {
  return SetGuns(index, builderForValue.Build());
}
// Appends what the builder yields at this moment. The list stores a built message and not the
// builder itself.
CCAssetData::Builder& CCAssetData::Builder::AddGuns(CCWeaponItem::Builder& builderForValue) {
  return AddGuns(builderForValue.Build());
}
// Takes a bare temporary or a builder passed with std::move. Inside the function the parameter has
// a name and is an lvalue, so Build() is called just as in the other overload.
CCAssetData::Builder& CCAssetData::Builder::AddGuns(CCWeaponItem::Builder&& builderForValue) {
  return AddGuns(builderForValue.Build());
}
// Follows the same scheme as the guns accessors, over sights_. The element type is identical, so a
// guns list passed where sights are expected would compile.
const std::vector<CCWeaponItem>& CCAssetData::SightsList() const {
  return fields().sights_;
}
int CCAssetData::SightsCount() const {
  return static_cast<int>(fields().sights_.size());
}
const CCWeaponItem& CCAssetData::GetSights(int index) const {
  return fields().sights_.at(static_cast<std::size_t>(index));
}
// Edits made through this reference land directly in the builder, with no further Set or Add call
// needed.
std::vector<CCWeaponItem>& CCAssetData::Builder::SightsList() {
  return PrepareBuilder().sights_;
}
int CCAssetData::Builder::SightsCount() const {
  return static_cast<int>(Current().sights_.size());
}
const CCWeaponItem& CCAssetData::Builder::GetSights(int index) const {
  return Current().sights_.at(static_cast<std::size_t>(index));
}
// Overwrites the whole element. To change one field of an existing sight, build a new item from it
// and store that here.
CCAssetData::Builder& CCAssetData::Builder::SetSights(int index, CCWeaponItem value) {
  PrepareBuilder().sights_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddSights(CCWeaponItem value) {
  PrepareBuilder().sights_.push_back(std::move(value));
  return *this;
}
// Reads the values through a const span, so the caller's items are copied and remain usable
// afterwards.
CCAssetData::Builder& CCAssetData::Builder::AddRangeSights(std::span<const CCWeaponItem> values) {
  auto& list = PrepareBuilder().sights_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeSights(std::initializer_list<CCWeaponItem> values) {
  return AddRangeSights(std::span<const CCWeaponItem>(values.begin(), values.size()));
}
// Clears the sights alone; the other lists of the same builder keep their contents.
CCAssetData::Builder& CCAssetData::Builder::ClearSights() {
  PrepareBuilder().sights_.clear();
  return *this;
}
// Whatever Build() returns is moved into the existing slot, so the list length does not change.
CCAssetData::Builder& CCAssetData::Builder::SetSights(int index, CCWeaponItem::Builder& builderForValue) {
  return SetSights(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetSights(int index, CCWeaponItem::Builder&& builderForValue) {
  return SetSights(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddSights(CCWeaponItem::Builder& builderForValue) {
  return AddSights(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddSights(CCWeaponItem::Builder&& builderForValue) {
  return AddSights(builderForValue.Build());
}
// Refers to supportPlates_, which is field 4 of this message. The singular slot of the same kind
// in CCEquippedWeapon is field 3 there.
const std::vector<CCWeaponItem>& CCAssetData::SupportPlatesList() const {
  return fields().supportPlates_;
}
int CCAssetData::SupportPlatesCount() const {
  return static_cast<int>(fields().supportPlates_.size());
}
const CCWeaponItem& CCAssetData::GetSupportPlates(int index) const {
  return fields().supportPlates_.at(static_cast<std::size_t>(index));
}
// Calling erase or sort on the returned vector is possible here, for which there are no dedicated
// builder methods.
std::vector<CCWeaponItem>& CCAssetData::Builder::SupportPlatesList() {
  return PrepareBuilder().supportPlates_;
}
int CCAssetData::Builder::SupportPlatesCount() const {
  return static_cast<int>(Current().supportPlates_.size());
}
const CCWeaponItem& CCAssetData::Builder::GetSupportPlates(int index) const {
  return Current().supportPlates_.at(static_cast<std::size_t>(index));
}
// Valid only for positions that already exist. On an empty list even index 0 throws.
CCAssetData::Builder& CCAssetData::Builder::SetSupportPlates(int index, CCWeaponItem value) {
  PrepareBuilder().supportPlates_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddSupportPlates(CCWeaponItem value) {
  PrepareBuilder().supportPlates_.push_back(std::move(value));
  return *this;
}
// Calling it repeatedly accumulates: two calls with a span of two elements each leave four
// entries.
CCAssetData::Builder& CCAssetData::Builder::AddRangeSupportPlates(std::span<const CCWeaponItem> values) {
  auto& list = PrepareBuilder().supportPlates_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeSupportPlates(std::initializer_list<CCWeaponItem> values) {
  return AddRangeSupportPlates(std::span<const CCWeaponItem>(values.begin(), values.size()));
}
// To replace the contents, call this first and then AddRangeSupportPlates; on its own, that method
// keeps what is already there.
CCAssetData::Builder& CCAssetData::Builder::ClearSupportPlates() {
  PrepareBuilder().supportPlates_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetSupportPlates(int index, CCWeaponItem::Builder& builderForValue) {
  return SetSupportPlates(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetSupportPlates(int index, CCWeaponItem::Builder&& builderForValue) {
  return SetSupportPlates(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddSupportPlates(CCWeaponItem::Builder& builderForValue) {
  return AddSupportPlates(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddSupportPlates(CCWeaponItem::Builder&& builderForValue) {
  return AddSupportPlates(builderForValue.Build());
}
// Despite the name, the elements are ordinary CCWeaponItem messages and not resource handles that
// would need releasing.
const std::vector<CCWeaponItem>& CCAssetData::HandlesList() const {
  return fields().handles_;
}
int CCAssetData::HandlesCount() const {
  return static_cast<int>(fields().handles_.size());
}
const CCWeaponItem& CCAssetData::GetHandles(int index) const {
  return fields().handles_.at(static_cast<std::size_t>(index));
}
std::vector<CCWeaponItem>& CCAssetData::Builder::HandlesList() {
  return PrepareBuilder().handles_;
}
// Uses Current(), so a loop that asks for the count on each pass never requests a writable record.
int CCAssetData::Builder::HandlesCount() const {
  return static_cast<int>(Current().handles_.size());
}
const CCWeaponItem& CCAssetData::Builder::GetHandles(int index) const {
  return Current().handles_.at(static_cast<std::size_t>(index));
}
// The value arrives as the function's own copy and is moved into place, so the caller's message is
// unaffected.
CCAssetData::Builder& CCAssetData::Builder::SetHandles(int index, CCWeaponItem value) {
  PrepareBuilder().handles_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddHandles(CCWeaponItem value) {
  PrepareBuilder().handles_.push_back(std::move(value));
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeHandles(std::span<const CCWeaponItem> values) {
  auto& list = PrepareBuilder().handles_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Forwards to the span overload so that the insertion logic exists once per list.
CCAssetData::Builder& CCAssetData::Builder::AddRangeHandles(std::initializer_list<CCWeaponItem> values) {
  return AddRangeHandles(std::span<const CCWeaponItem>(values.begin(), values.size()));
}
CCAssetData::Builder& CCAssetData::Builder::ClearHandles() {
  PrepareBuilder().handles_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetHandles(int index, CCWeaponItem::Builder& builderForValue) {
  return SetHandles(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetHandles(int index, CCWeaponItem::Builder&& builderForValue) {
  return SetHandles(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddHandles(CCWeaponItem::Builder& builderForValue) {
  return AddHandles(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddHandles(CCWeaponItem::Builder&& builderForValue) {
  return AddHandles(builderForValue.Build());
}
// An empty vector is a normal answer here and means that the message carries no muzzles; there is
// no has method to ask first.
const std::vector<CCWeaponItem>& CCAssetData::MuzzlesList() const {
  return fields().muzzles_;
}
int CCAssetData::MuzzlesCount() const {
  return static_cast<int>(fields().muzzles_.size());
}
// Throws on a bad index instead of returning a default item, so callers that are unsure must
// compare with MuzzlesCount() first.
const CCWeaponItem& CCAssetData::GetMuzzles(int index) const {
  return fields().muzzles_.at(static_cast<std::size_t>(index));
}
std::vector<CCWeaponItem>& CCAssetData::Builder::MuzzlesList() {
  return PrepareBuilder().muzzles_;
}
int CCAssetData::Builder::MuzzlesCount() const {
  return static_cast<int>(Current().muzzles_.size());
}
const CCWeaponItem& CCAssetData::Builder::GetMuzzles(int index) const {
  return Current().muzzles_.at(static_cast<std::size_t>(index));
}
CCAssetData::Builder& CCAssetData::Builder::SetMuzzles(int index, CCWeaponItem value) {
  PrepareBuilder().muzzles_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The push may reallocate the vector, which invalidates references obtained earlier from
// GetMuzzles or by indexing MuzzlesList().
CCAssetData::Builder& CCAssetData::Builder::AddMuzzles(CCWeaponItem value) {
  PrepareBuilder().muzzles_.push_back(std::move(value));
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeMuzzles(std::span<const CCWeaponItem> values) {
  auto& list = PrepareBuilder().muzzles_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeMuzzles(std::initializer_list<CCWeaponItem> values) {
  return AddRangeMuzzles(std::span<const CCWeaponItem>(values.begin(), values.size()));
}
CCAssetData::Builder& CCAssetData::Builder::ClearMuzzles() {
  PrepareBuilder().muzzles_.clear();
  return *this;
}
// Set with an index replaces, Add appends; both take a message or a builder, so changing the type
// of the argument never changes which of the two happens.
CCAssetData::Builder& CCAssetData::Builder::SetMuzzles(int index, CCWeaponItem::Builder& builderForValue) {
  return SetMuzzles(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetMuzzles(int index, CCWeaponItem::Builder&& builderForValue) {
  return SetMuzzles(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddMuzzles(CCWeaponItem::Builder& builderForValue) {
  return AddMuzzles(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddMuzzles(CCWeaponItem::Builder&& builderForValue) {
  return AddMuzzles(builderForValue.Build());
}
// The last of the six CCWeaponItem lists, field 7 of the message.
const std::vector<CCWeaponItem>& CCAssetData::BulletsList() const {
  return fields().bullets_;
}
int CCAssetData::BulletsCount() const {
  return static_cast<int>(fields().bullets_.size());
}
const CCWeaponItem& CCAssetData::GetBullets(int index) const {
  return fields().bullets_.at(static_cast<std::size_t>(index));
}
std::vector<CCWeaponItem>& CCAssetData::Builder::BulletsList() {
  return PrepareBuilder().bullets_;
}
int CCAssetData::Builder::BulletsCount() const {
  return static_cast<int>(Current().bullets_.size());
}
const CCWeaponItem& CCAssetData::Builder::GetBullets(int index) const {
  return Current().bullets_.at(static_cast<std::size_t>(index));
}
// at() runs before the assignment takes effect, so a bad index leaves the existing bullets
// unchanged.
CCAssetData::Builder& CCAssetData::Builder::SetBullets(int index, CCWeaponItem value) {
  PrepareBuilder().bullets_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddBullets(CCWeaponItem value) {
  PrepareBuilder().bullets_.push_back(std::move(value));
  return *this;
}
// The elements are inserted in one call, so the vector can grow once for the whole span and not
// step by step.
CCAssetData::Builder& CCAssetData::Builder::AddRangeBullets(std::span<const CCWeaponItem> values) {
  auto& list = PrepareBuilder().bullets_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeBullets(std::initializer_list<CCWeaponItem> values) {
  return AddRangeBullets(std::span<const CCWeaponItem>(values.begin(), values.size()));
}
// Removes the elements from the list only; messages that the caller copied out earlier are
// independent values.
CCAssetData::Builder& CCAssetData::Builder::ClearBullets() {
  PrepareBuilder().bullets_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetBullets(int index, CCWeaponItem::Builder& builderForValue) {
  return SetBullets(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetBullets(int index, CCWeaponItem::Builder&& builderForValue) {
  return SetBullets(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddBullets(CCWeaponItem::Builder& builderForValue) {
  return AddBullets(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddBullets(CCWeaponItem::Builder&& builderForValue) {
  return AddBullets(builderForValue.Build());
}
// From here on the element type is CCAvatarItem, a message with a single integer, and the
// accessors keep the pattern of the weapon lists.
const std::vector<CCAvatarItem>& CCAssetData::AvatarsList() const {
  return fields().avatars_;
}
int CCAssetData::AvatarsCount() const {
  return static_cast<int>(fields().avatars_.size());
}
const CCAvatarItem& CCAssetData::GetAvatars(int index) const {
  return fields().avatars_.at(static_cast<std::size_t>(index));
}
std::vector<CCAvatarItem>& CCAssetData::Builder::AvatarsList() {
  return PrepareBuilder().avatars_;
}
int CCAssetData::Builder::AvatarsCount() const {
  return static_cast<int>(Current().avatars_.size());
}
// Reads the builder's present list, so it also sees elements changed through AvatarsList().
const CCAvatarItem& CCAssetData::Builder::GetAvatars(int index) const {
  return Current().avatars_.at(static_cast<std::size_t>(index));
}
CCAssetData::Builder& CCAssetData::Builder::SetAvatars(int index, CCAvatarItem value) {
  PrepareBuilder().avatars_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Does not look for an equal avatar first, so a caller that wants unique entries has to check
// before adding.
CCAssetData::Builder& CCAssetData::Builder::AddAvatars(CCAvatarItem value) {
  PrepareBuilder().avatars_.push_back(std::move(value));
  return *this;
}
// A std::vector<CCAvatarItem> converts to this span implicitly, so a whole vector can be passed
// without spelling out the type.
CCAssetData::Builder& CCAssetData::Builder::AddRangeAvatars(std::span<const CCAvatarItem> values) {
  auto& list = PrepareBuilder().avatars_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeAvatars(std::initializer_list<CCAvatarItem> values) {
  return AddRangeAvatars(std::span<const CCAvatarItem>(values.begin(), values.size()));
}
CCAssetData::Builder& CCAssetData::Builder::ClearAvatars() {
  PrepareBuilder().avatars_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetAvatars(int index, CCAvatarItem::Builder& builderForValue) {
  return SetAvatars(index, builderForValue.Build());
}
// Builds from a temporary builder and lets the message overload do the bounds check and the store.
CCAssetData::Builder& CCAssetData::Builder::SetAvatars(int index, CCAvatarItem::Builder&& builderForValue) {
  return SetAvatars(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddAvatars(CCAvatarItem::Builder& builderForValue) {
  return AddAvatars(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddAvatars(CCAvatarItem::Builder&& builderForValue) {
  return AddAvatars(builderForValue.Build());
}
// Only the singular fields of CCAssetData, this one and the string, have a has method; for the
// lists the count takes its place.
bool CCAssetData::HasRelatedData() const { return fields().hasRelatedData; }
// When the field is unset this refers to the default-constructed CCAssetRelatedData in the record.
// It is a reference and not a pointer, so there is no null to test; HasRelatedData() is the test.
const CCAssetRelatedData& CCAssetData::RelatedData() const { return fields().relatedData_; }
bool CCAssetData::Builder::HasRelatedData() const { return Current().hasRelatedData; }
const CCAssetRelatedData& CCAssetData::Builder::RelatedData() const { return Current().relatedData_; }
// Replaces the whole nested message, so data set earlier in relatedData_ is dropped. Use
// MergeRelatedData to combine the two.
CCAssetData::Builder& CCAssetData::Builder::SetRelatedData(CCAssetRelatedData value) {
  auto& fields = PrepareBuilder();
  fields.relatedData_ = std::move(value);
  fields.hasRelatedData = true;
  return *this;
}
// Puts a default-constructed message in place, so nothing of the old contents can be read through
// RelatedData() afterwards.
CCAssetData::Builder& CCAssetData::Builder::ClearRelatedData() {
  auto& fields = PrepareBuilder();
  fields.relatedData_ = CCAssetRelatedData();
  fields.hasRelatedData = false;
  return *this;
}
// Stores a built snapshot. Later changes to the passed builder do not go through this call and
// need another SetRelatedData.
CCAssetData::Builder& CCAssetData::Builder::SetRelatedData(CCAssetRelatedData::Builder& builderForValue) {
  return SetRelatedData(builderForValue.Build());
}
// Same result as the lvalue overload, for a builder that is a temporary.
CCAssetData::Builder& CCAssetData::Builder::SetRelatedData(CCAssetRelatedData::Builder&& builderForValue) {
  return SetRelatedData(builderForValue.Build());
}
// Combines the given message with the stored one. The argument is const, so the caller's message
// is only read.
CCAssetData::Builder& CCAssetData::Builder::MergeRelatedData(const CCAssetRelatedData& value) {
  auto& fields = PrepareBuilder();
  // The flag is passed next to the stored message because the helper has to know whether there is
  // already something to merge into. It also explains why the flag is not set here, as the setter
  // does.
  internal::MergeMessage(fields.hasRelatedData, fields.relatedData_, value);
  return *this;
}
// Elements are CCComBoxItem, which carry a 32-bit number each; the list is field 10.
const std::vector<CCComBoxItem>& CCAssetData::ComBoxesList() const {
  return fields().comBoxes_;
}
int CCAssetData::ComBoxesCount() const {
  return static_cast<int>(fields().comBoxes_.size());
}
const CCComBoxItem& CCAssetData::GetComBoxes(int index) const {
  return fields().comBoxes_.at(static_cast<std::size_t>(index));
}
// Hands out the mutable vector, so the caller can also remove single elements, for instance a box
// that has been used up.
std::vector<CCComBoxItem>& CCAssetData::Builder::ComBoxesList() {
  return PrepareBuilder().comBoxes_;
}
int CCAssetData::Builder::ComBoxesCount() const {
  return static_cast<int>(Current().comBoxes_.size());
}
const CCComBoxItem& CCAssetData::Builder::GetComBoxes(int index) const {
  return Current().comBoxes_.at(static_cast<std::size_t>(index));
}
// Keeps the position, so other code that remembers boxes by index still finds the same place after
// the update.
CCAssetData::Builder& CCAssetData::Builder::SetComBoxes(int index, CCComBoxItem value) {
  PrepareBuilder().comBoxes_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddComBoxes(CCComBoxItem value) {
  PrepareBuilder().comBoxes_.push_back(std::move(value));
  return *this;
}
// Copies from the span are appended behind the existing boxes; entries of equal type are kept
// separate and their numbers are not added up.
CCAssetData::Builder& CCAssetData::Builder::AddRangeComBoxes(std::span<const CCComBoxItem> values) {
  auto& list = PrepareBuilder().comBoxes_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeComBoxes(std::initializer_list<CCComBoxItem> values) {
  return AddRangeComBoxes(std::span<const CCComBoxItem>(values.begin(), values.size()));
}
// Leaves the time boxes alone, which are a separate list with another element type.
CCAssetData::Builder& CCAssetData::Builder::ClearComBoxes() {
  PrepareBuilder().comBoxes_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetComBoxes(int index, CCComBoxItem::Builder& builderForValue) {
  return SetComBoxes(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetComBoxes(int index, CCComBoxItem::Builder&& builderForValue) {
  return SetComBoxes(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddComBoxes(CCComBoxItem::Builder& builderForValue) {
  return AddComBoxes(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddComBoxes(CCComBoxItem::Builder&& builderForValue) {
  return AddComBoxes(builderForValue.Build());
}
// Holds CCTimeBoxItem messages, the type that CCHandleTimeBoxResponse also returns singly.
const std::vector<CCTimeBoxItem>& CCAssetData::TimeBoxesList() const {
  return fields().timeBoxes_;
}
int CCAssetData::TimeBoxesCount() const {
  return static_cast<int>(fields().timeBoxes_.size());
}
// The index is the position in this list. It is not compared with the location number stored
// inside the element, so a box with LocId() 3 need not be at index 3.
const CCTimeBoxItem& CCAssetData::GetTimeBoxes(int index) const {
  return fields().timeBoxes_.at(static_cast<std::size_t>(index));
}
std::vector<CCTimeBoxItem>& CCAssetData::Builder::TimeBoxesList() {
  return PrepareBuilder().timeBoxes_;
}
int CCAssetData::Builder::TimeBoxesCount() const {
  return static_cast<int>(Current().timeBoxes_.size());
}
const CCTimeBoxItem& CCAssetData::Builder::GetTimeBoxes(int index) const {
  return Current().timeBoxes_.at(static_cast<std::size_t>(index));
}
// Takes a list index, so to store an updated box, first search the list for the matching element
// and pass its position.
CCAssetData::Builder& CCAssetData::Builder::SetTimeBoxes(int index, CCTimeBoxItem value) {
  PrepareBuilder().timeBoxes_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Adds the box as given and does not check whether another entry already has the same location
// number.
CCAssetData::Builder& CCAssetData::Builder::AddTimeBoxes(CCTimeBoxItem value) {
  PrepareBuilder().timeBoxes_.push_back(std::move(value));
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeTimeBoxes(std::span<const CCTimeBoxItem> values) {
  auto& list = PrepareBuilder().timeBoxes_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeTimeBoxes(std::initializer_list<CCTimeBoxItem> values) {
  return AddRangeTimeBoxes(std::span<const CCTimeBoxItem>(values.begin(), values.size()));
}
// After this TimeBoxesCount() is 0, and a following AddTimeBoxes places its element at index 0.
CCAssetData::Builder& CCAssetData::Builder::ClearTimeBoxes() {
  PrepareBuilder().timeBoxes_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetTimeBoxes(int index, CCTimeBoxItem::Builder& builderForValue) {
  return SetTimeBoxes(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetTimeBoxes(int index, CCTimeBoxItem::Builder&& builderForValue) {
  return SetTimeBoxes(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddTimeBoxes(CCTimeBoxItem::Builder& builderForValue) {
  return AddTimeBoxes(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddTimeBoxes(CCTimeBoxItem::Builder&& builderForValue) {
  return AddTimeBoxes(builderForValue.Build());
}
// The only list of this message that uses CCItem, so an element has a type, a number and a 64-bit
// amount.
const std::vector<CCItem>& CCAssetData::FreeEnterTicketsList() const {
  return fields().freeEnterTickets_;
}
int CCAssetData::FreeEnterTicketsCount() const {
  return static_cast<int>(fields().freeEnterTickets_.size());
}
const CCItem& CCAssetData::GetFreeEnterTickets(int index) const {
  return fields().freeEnterTickets_.at(static_cast<std::size_t>(index));
}
// References to elements taken from this vector are subject to the usual vector rules: growth or
// removal may invalidate them.
std::vector<CCItem>& CCAssetData::Builder::FreeEnterTicketsList() {
  return PrepareBuilder().freeEnterTickets_;
}
int CCAssetData::Builder::FreeEnterTicketsCount() const {
  return static_cast<int>(Current().freeEnterTickets_.size());
}
// Returns a const reference, so an element cannot be altered through it; use SetFreeEnterTickets
// or the mutable list.
const CCItem& CCAssetData::Builder::GetFreeEnterTickets(int index) const {
  return Current().freeEnterTickets_.at(static_cast<std::size_t>(index));
}
CCAssetData::Builder& CCAssetData::Builder::SetFreeEnterTickets(int index, CCItem value) {
  PrepareBuilder().freeEnterTickets_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddFreeEnterTickets(CCItem value) {
  PrepareBuilder().freeEnterTickets_.push_back(std::move(value));
  return *this;
}
// The order within the span is preserved, so the first new ticket is found at the index that
// equalled the count before the call.
CCAssetData::Builder& CCAssetData::Builder::AddRangeFreeEnterTickets(std::span<const CCItem> values) {
  auto& list = PrepareBuilder().freeEnterTickets_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::AddRangeFreeEnterTickets(std::initializer_list<CCItem> values) {
  return AddRangeFreeEnterTickets(std::span<const CCItem>(values.begin(), values.size()));
}
CCAssetData::Builder& CCAssetData::Builder::ClearFreeEnterTickets() {
  PrepareBuilder().freeEnterTickets_.clear();
  return *this;
}
CCAssetData::Builder& CCAssetData::Builder::SetFreeEnterTickets(int index, CCItem::Builder& builderForValue) {
  return SetFreeEnterTickets(index, builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::SetFreeEnterTickets(int index, CCItem::Builder&& builderForValue) {
  return SetFreeEnterTickets(index, builderForValue.Build());
}
// Builds the item and passes it to the overload that appends; with a count of 4 before the call
// the new ticket has index 4.
CCAssetData::Builder& CCAssetData::Builder::AddFreeEnterTickets(CCItem::Builder& builderForValue) {
  return AddFreeEnterTickets(builderForValue.Build());
}
CCAssetData::Builder& CCAssetData::Builder::AddFreeEnterTickets(CCItem::Builder&& builderForValue) {
  return AddFreeEnterTickets(builderForValue.Build());
}

// Instantiated after the visitor and the accessors of this message, so that the members of the
// base class find the full field list in this source.
template class Message<CCAssetData, CCAssetDataFields>;
template class MessageBuilder<CCAssetData::Builder, CCAssetData, CCAssetDataFields>;

// Six singular visits with identical value types. A visitor therefore cannot tell the slots apart
// by type and has to use the number or the name in the FieldDef.
template <class V, class... S>
void CCEquippedWeaponFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "gun", Label::Optional}, Singular{fields.hasGun, fields.gun_}...);
  visit(FieldDef{2, "sight", Label::Optional}, Singular{fields.hasSight, fields.sight_}...);
  // Number 3 is bound to the support plate here, but to the sights in CCAssetData. Field numbers
  // have a meaning only within their own message.
  visit(FieldDef{3, "support_plate", Label::Optional}, Singular{fields.hasSupportPlate, fields.supportPlate_}...);
  visit(FieldDef{4, "handle", Label::Optional}, Singular{fields.hasHandle, fields.handle_}...);
  visit(FieldDef{5, "muzzle", Label::Optional}, Singular{fields.hasMuzzle, fields.muzzle_}...);
  visit(FieldDef{6, "bullet", Label::Optional}, Singular{fields.hasBullet, fields.bullet_}...);
}
// Constant true: no slot is required, so a weapon with any of its parts missing is a valid
// message.
bool CCEquippedWeaponFields::IsInitialized() const { return true; }

// The way to ask whether the slot is filled, since Gun() returns an object in either case.
bool CCEquippedWeapon::HasGun() const { return fields().hasGun; }
// Refers to the stored item; with the slot empty it is a default CCWeaponItem, whose numbers read
// as 0.
const CCWeaponItem& CCEquippedWeapon::Gun() const { return fields().gun_; }
bool CCEquippedWeapon::Builder::HasGun() const { return Current().hasGun; }
const CCWeaponItem& CCEquippedWeapon::Builder::Gun() const { return Current().gun_; }
// Fills the slot or overwrites what it held. Only one item fits, so unlike AddGuns in CCAssetData
// a second call replaces the first.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetGun(CCWeaponItem value) {
  auto& fields = PrepareBuilder();
  fields.gun_ = std::move(value);
  // Set regardless of the contents, so storing a default CCWeaponItem still makes HasGun() true.
  fields.hasGun = true;
  return *this;
}
// Empties the slot: the item goes back to a default one and HasGun() turns false. Storing a
// default item with SetGun would look alike in Gun() but leave the flag raised.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::ClearGun() {
  auto& fields = PrepareBuilder();
  fields.gun_ = CCWeaponItem();
  fields.hasGun = false;
  return *this;
}
// Shortens SetGun(builder.Build()) for the caller; flag and value are handled in the message
// overload.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetGun(CCWeaponItem::Builder& builderForValue) {
  return SetGun(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetGun(CCWeaponItem::Builder&& builderForValue) {
  return SetGun(builderForValue.Build());
}
// Combines the item with the one in the slot, in contrast to SetGun, which discards the old one.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::MergeGun(const CCWeaponItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasGun, fields.gun_, value);
  return *this;
}
bool CCEquippedWeapon::HasSight() const { return fields().hasSight; }
const CCWeaponItem& CCEquippedWeapon::Sight() const { return fields().sight_; }
bool CCEquippedWeapon::Builder::HasSight() const { return Current().hasSight; }
const CCWeaponItem& CCEquippedWeapon::Builder::Sight() const { return Current().sight_; }
// Independent of the gun: no check is made that a gun is present or that the sight suits it.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetSight(CCWeaponItem value) {
  auto& fields = PrepareBuilder();
  fields.sight_ = std::move(value);
  fields.hasSight = true;
  return *this;
}
// Restores the default item and lowers the flag together, so that Sight() and HasSight() agree.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::ClearSight() {
  auto& fields = PrepareBuilder();
  fields.sight_ = CCWeaponItem();
  fields.hasSight = false;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetSight(CCWeaponItem::Builder& builderForValue) {
  return SetSight(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetSight(CCWeaponItem::Builder&& builderForValue) {
  return SetSight(builderForValue.Build());
}
// Works on the slot in place; the builder passes its own flag and item to the helper together with
// the new value.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::MergeSight(const CCWeaponItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSight, fields.sight_, value);
  return *this;
}
bool CCEquippedWeapon::HasSupportPlate() const { return fields().hasSupportPlate; }
const CCWeaponItem& CCEquippedWeapon::SupportPlate() const { return fields().supportPlate_; }
bool CCEquippedWeapon::Builder::HasSupportPlate() const { return Current().hasSupportPlate; }
const CCWeaponItem& CCEquippedWeapon::Builder::SupportPlate() const { return Current().supportPlate_; }
// Moves the by-value parameter into the slot, so passing a temporary message involves no copy
// inside this function.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetSupportPlate(CCWeaponItem value) {
  auto& fields = PrepareBuilder();
  fields.supportPlate_ = std::move(value);
  fields.hasSupportPlate = true;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::ClearSupportPlate() {
  auto& fields = PrepareBuilder();
  fields.supportPlate_ = CCWeaponItem();
  fields.hasSupportPlate = false;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetSupportPlate(CCWeaponItem::Builder& builderForValue) {
  return SetSupportPlate(builderForValue.Build());
}
// Accepts a temporary builder, which the overload with a plain reference cannot bind.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetSupportPlate(CCWeaponItem::Builder&& builderForValue) {
  return SetSupportPlate(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::MergeSupportPlate(const CCWeaponItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasSupportPlate, fields.supportPlate_, value);
  return *this;
}
bool CCEquippedWeapon::HasHandle() const { return fields().hasHandle; }
const CCWeaponItem& CCEquippedWeapon::Handle() const { return fields().handle_; }
bool CCEquippedWeapon::Builder::HasHandle() const { return Current().hasHandle; }
const CCWeaponItem& CCEquippedWeapon::Builder::Handle() const { return Current().handle_; }
// Writes the slot and its flag as a unit. Code that sets the member without the flag would leave
// HasHandle() false for a filled slot.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetHandle(CCWeaponItem value) {
  auto& fields = PrepareBuilder();
  fields.handle_ = std::move(value);
  fields.hasHandle = true;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::ClearHandle() {
  auto& fields = PrepareBuilder();
  fields.handle_ = CCWeaponItem();
  fields.hasHandle = false;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetHandle(CCWeaponItem::Builder& builderForValue) {
  return SetHandle(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetHandle(CCWeaponItem::Builder&& builderForValue) {
  return SetHandle(builderForValue.Build());
}
// The value is passed by const reference here but by value in SetHandle, because a merge only
// reads it while a set takes it over.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::MergeHandle(const CCWeaponItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasHandle, fields.handle_, value);
  return *this;
}
bool CCEquippedWeapon::HasMuzzle() const { return fields().hasMuzzle; }
const CCWeaponItem& CCEquippedWeapon::Muzzle() const { return fields().muzzle_; }
bool CCEquippedWeapon::Builder::HasMuzzle() const { return Current().hasMuzzle; }
const CCWeaponItem& CCEquippedWeapon::Builder::Muzzle() const { return Current().muzzle_; }
// A repeated call keeps the last muzzle only, because the slot is not a list.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetMuzzle(CCWeaponItem value) {
  auto& fields = PrepareBuilder();
  fields.muzzle_ = std::move(value);
  fields.hasMuzzle = true;
  return *this;
}
// Clearing an empty slot is harmless: it writes the default item and false once more.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::ClearMuzzle() {
  auto& fields = PrepareBuilder();
  fields.muzzle_ = CCWeaponItem();
  fields.hasMuzzle = false;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetMuzzle(CCWeaponItem::Builder& builderForValue) {
  return SetMuzzle(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetMuzzle(CCWeaponItem::Builder&& builderForValue) {
  return SetMuzzle(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::MergeMuzzle(const CCWeaponItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasMuzzle, fields.muzzle_, value);
  return *this;
}
// Slot number 6, the last one; the same accessor pattern closes the set.
bool CCEquippedWeapon::HasBullet() const { return fields().hasBullet; }
const CCWeaponItem& CCEquippedWeapon::Bullet() const { return fields().bullet_; }
bool CCEquippedWeapon::Builder::HasBullet() const { return Current().hasBullet; }
const CCWeaponItem& CCEquippedWeapon::Builder::Bullet() const { return Current().bullet_; }
// Stores a complete item including its number, but leaves the bullets_ list of CCAssetData alone,
// which is a different record.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetBullet(CCWeaponItem value) {
  auto& fields = PrepareBuilder();
  fields.bullet_ = std::move(value);
  fields.hasBullet = true;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::ClearBullet() {
  auto& fields = PrepareBuilder();
  fields.bullet_ = CCWeaponItem();
  fields.hasBullet = false;
  return *this;
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetBullet(CCWeaponItem::Builder& builderForValue) {
  return SetBullet(builderForValue.Build());
}
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::SetBullet(CCWeaponItem::Builder&& builderForValue) {
  return SetBullet(builderForValue.Build());
}
// Merging leaves the five other slots untouched, since the helper receives just this flag and this
// item.
CCEquippedWeapon::Builder& CCEquippedWeapon::Builder::MergeBullet(const CCWeaponItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBullet, fields.bullet_, value);
  return *this;
}

// Makes the shared message code available for a record that consists of nested messages only.
template class Message<CCEquippedWeapon, CCEquippedWeaponFields>;
template class MessageBuilder<CCEquippedWeapon::Builder, CCEquippedWeapon, CCEquippedWeaponFields>;

// A single visit, so a visitor over this record is called once, or not at all if the field list
// were ever emptied.
template <class V, class... S>
void CCAssetDataRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCAssetDataRequestFields::IsInitialized() const { return true; }

bool CCAssetDataRequest::HasId() const { return fields().hasId; }
const std::string& CCAssetDataRequest::Id() const { return fields().id_; }
bool CCAssetDataRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCAssetDataRequest::Builder::Id() const { return Current().id_; }
// Takes over the text by move and marks it as present, whatever its length.
CCAssetDataRequest::Builder& CCAssetDataRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Turns the request back into an empty one, as this is its only field.
CCAssetDataRequest::Builder& CCAssetDataRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCAssetDataRequest, CCAssetDataRequestFields>;
template class MessageBuilder<CCAssetDataRequest::Builder, CCAssetDataRequest, CCAssetDataRequestFields>;

// The result comes first with number 1 and the payload second, an order the other responses share
// for their result.
template <class V, class... S>
void CCAssetDataResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "asset_data", Label::Optional}, Singular{fields.hasAssetData, fields.assetData_}...);
}
bool CCAssetDataResponseFields::IsInitialized() const { return true; }

bool CCAssetDataResponse::HasResult() const { return fields().hasResult; }
// Returned by value, in contrast to AssetData() below, which returns a reference to avoid copying
// a large message.
std::int32_t CCAssetDataResponse::Result() const { return fields().result_; }
bool CCAssetDataResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCAssetDataResponse::Builder::Result() const { return Current().result_; }
// Accepts any 32-bit value, negative ones included, and gives none of them a meaning.
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
// Sets the result to 0 and marks it as absent. A reader that looks only at Result() cannot
// distinguish that from an explicit 0.
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCAssetDataResponse::HasAssetData() const { return fields().hasAssetData; }
// Refers to the embedded message, lists included. Copying the return value into a variable of type
// CCAssetData makes it independent of the response.
const CCAssetData& CCAssetDataResponse::AssetData() const { return fields().assetData_; }
bool CCAssetDataResponse::Builder::HasAssetData() const { return Current().hasAssetData; }
const CCAssetData& CCAssetDataResponse::Builder::AssetData() const { return Current().assetData_; }
// Does not touch the result, so the caller has to set both if the receiver expects both.
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::SetAssetData(CCAssetData value) {
  auto& fields = PrepareBuilder();
  fields.assetData_ = std::move(value);
  fields.hasAssetData = true;
  return *this;
}
// Drops the data but keeps the result, which suits a response that is reused to report a failure.
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::ClearAssetData() {
  auto& fields = PrepareBuilder();
  fields.assetData_ = CCAssetData();
  fields.hasAssetData = false;
  return *this;
}
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::SetAssetData(CCAssetData::Builder& builderForValue) {
  return SetAssetData(builderForValue.Build());
}
// Lets a function that returns a builder by value be used directly as the argument.
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::SetAssetData(CCAssetData::Builder&& builderForValue) {
  return SetAssetData(builderForValue.Build());
}
// Passes the stored data and the new data to the helper. Since CCAssetData contains lists, setting
// and merging can give clearly different results.
CCAssetDataResponse::Builder& CCAssetDataResponse::Builder::MergeAssetData(const CCAssetData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAssetData, fields.assetData_, value);
  return *this;
}

template class Message<CCAssetDataResponse, CCAssetDataResponseFields>;
template class MessageBuilder<CCAssetDataResponse::Builder, CCAssetDataResponse, CCAssetDataResponseFields>;

// Item and rep_item have the same value type but different numbers, 2 and 3, and that is all that
// separates them for a visitor.
template <class V, class... S>
void CCRewardItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "rep_item", Label::Optional}, Singular{fields.hasRepItem, fields.repItem_}...);
}
bool CCRewardItemFields::IsInitialized() const { return true; }

bool CCRewardItem::HasState() const { return fields().hasState; }
std::int32_t CCRewardItem::State() const { return fields().state_; }
bool CCRewardItem::Builder::HasState() const { return Current().hasState; }
std::int32_t CCRewardItem::Builder::State() const { return Current().state_; }
// The state is a bare integer here, and the setter neither interprets it nor compares it with the
// earlier one.
CCRewardItem::Builder& CCRewardItem::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCRewardItem::Builder& CCRewardItem::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
bool CCRewardItem::HasItem() const { return fields().hasItem; }
const CCItem& CCRewardItem::Item() const { return fields().item_; }
bool CCRewardItem::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCRewardItem::Builder::Item() const { return Current().item_; }
// Leaves state and the second item as they are; a reward is assembled from independent calls.
CCRewardItem::Builder& CCRewardItem::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
// Affects only the first item, so HasRepItem() may still be true afterwards.
CCRewardItem::Builder& CCRewardItem::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCRewardItem::Builder& CCRewardItem::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCRewardItem::Builder& CCRewardItem::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Uses the flag of the first item, hasItem. Passing the flag of the other item would compile,
// because both are bool, and would corrupt the presence information.
CCRewardItem::Builder& CCRewardItem::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCRewardItem::HasRepItem() const { return fields().hasRepItem; }
// Look at HasRepItem() before using this: without a second item it returns a default CCItem, whose
// type and amount are 0.
const CCItem& CCRewardItem::RepItem() const { return fields().repItem_; }
bool CCRewardItem::Builder::HasRepItem() const { return Current().hasRepItem; }
const CCItem& CCRewardItem::Builder::RepItem() const { return Current().repItem_; }
// Same parameter type as SetItem, so a mistaken call to one in place of the other is not caught by
// the compiler.
CCRewardItem::Builder& CCRewardItem::Builder::SetRepItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.repItem_ = std::move(value);
  fields.hasRepItem = true;
  return *this;
}
CCRewardItem::Builder& CCRewardItem::Builder::ClearRepItem() {
  auto& fields = PrepareBuilder();
  fields.repItem_ = CCItem();
  fields.hasRepItem = false;
  return *this;
}
CCRewardItem::Builder& CCRewardItem::Builder::SetRepItem(CCItem::Builder& builderForValue) {
  return SetRepItem(builderForValue.Build());
}
CCRewardItem::Builder& CCRewardItem::Builder::SetRepItem(CCItem::Builder&& builderForValue) {
  return SetRepItem(builderForValue.Build());
}
// Merges into the second item alone, leaving the first and the state in place.
CCRewardItem::Builder& CCRewardItem::Builder::MergeRepItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasRepItem, fields.repItem_, value);
  return *this;
}

template class Message<CCRewardItem, CCRewardItemFields>;
template class MessageBuilder<CCRewardItem::Builder, CCRewardItem, CCRewardItemFields>;

// Has the numbers and types of the upgrade, open-box requests too, so the bytes of such a message
// alone would not reveal which request it is.
template <class V, class... S>
void CCEquipWeaponRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
bool CCEquipWeaponRequestFields::IsInitialized() const { return true; }

bool CCEquipWeaponRequest::HasId() const { return fields().hasId; }
const std::string& CCEquipWeaponRequest::Id() const { return fields().id_; }
bool CCEquipWeaponRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCEquipWeaponRequest::Builder::Id() const { return Current().id_; }
// One of the string fields of type std::string; the Id() of the nested CCItem is a 32-bit integer,
// so the two are not interchangeable.
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCEquipWeaponRequest::HasItem() const { return fields().hasItem; }
const CCItem& CCEquipWeaponRequest::Item() const { return fields().item_; }
bool CCEquipWeaponRequest::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCEquipWeaponRequest::Builder::Item() const { return Current().item_; }
// Takes a finished CCItem. The item is nested as a whole, so its own flags for type and number
// travel with it.
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
// Removes the item from the request while leaving the string in place.
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Useful when part of the item has been set already and the rest arrives in another message.
CCEquipWeaponRequest::Builder& CCEquipWeaponRequest::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCEquipWeaponRequest, CCEquipWeaponRequestFields>;
template class MessageBuilder<CCEquipWeaponRequest::Builder, CCEquipWeaponRequest, CCEquipWeaponRequestFields>;

// Four fields, of which three are nested messages. A visitor that recurses will descend from here
// through base_data into the equipped weapon.
template <class V, class... S>
void CCEquipWeaponResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "base_data", Label::Optional}, Singular{fields.hasBaseData, fields.baseData_}...);
  visit(FieldDef{4, "ctrl_data", Label::Optional}, Singular{fields.hasCtrlData, fields.ctrlData_}...);
}
bool CCEquipWeaponResponseFields::IsInitialized() const { return true; }

bool CCEquipWeaponResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCEquipWeaponResponse::Result() const { return fields().result_; }
bool CCEquipWeaponResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCEquipWeaponResponse::Builder::Result() const { return Current().result_; }
// Sets the result only; it has no effect on whether the three nested messages are present.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCEquipWeaponResponse::HasItem() const { return fields().hasItem; }
const CCItem& CCEquipWeaponResponse::Item() const { return fields().item_; }
bool CCEquipWeaponResponse::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCEquipWeaponResponse::Builder::Item() const { return Current().item_; }
// The response has its own copy of the item, separate from the one in the request.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCEquipWeaponResponse::HasBaseData() const { return fields().hasBaseData; }
// Returns the embedded CCBaseData, or a default one when unset. Its counters then read 0, which
// must not be mistaken for real zero amounts without a look at HasBaseData().
const CCBaseData& CCEquipWeaponResponse::BaseData() const { return fields().baseData_; }
bool CCEquipWeaponResponse::Builder::HasBaseData() const { return Current().hasBaseData; }
const CCBaseData& CCEquipWeaponResponse::Builder::BaseData() const { return Current().baseData_; }
// Replaces all eighteen fields of the nested message at once, including those that are unset in
// the new value.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.baseData_ = std::move(value);
  fields.hasBaseData = true;
  return *this;
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::ClearBaseData() {
  auto& fields = PrepareBuilder();
  fields.baseData_ = CCBaseData();
  fields.hasBaseData = false;
  return *this;
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetBaseData(CCBaseData::Builder& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetBaseData(CCBaseData::Builder&& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
// Together with the per-field flags of CCBaseData, this permits a partial update: fields can be
// left unset in the argument and handled as such by the helper.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::MergeBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBaseData, fields.baseData_, value);
  return *this;
}
bool CCEquipWeaponResponse::HasCtrlData() const { return fields().hasCtrlData; }
// A const reference to the control settings. CCCtrlData is small, but returning a reference keeps
// the getter in line with the other message fields.
const CCCtrlData& CCEquipWeaponResponse::CtrlData() const { return fields().ctrlData_; }
bool CCEquipWeaponResponse::Builder::HasCtrlData() const { return Current().hasCtrlData; }
const CCCtrlData& CCEquipWeaponResponse::Builder::CtrlData() const { return Current().ctrlData_; }
// Stores the settings as one message; there is no direct way here to set a single factor, which is
// done on a CCCtrlData builder.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetCtrlData(CCCtrlData value) {
  auto& fields = PrepareBuilder();
  fields.ctrlData_ = std::move(value);
  fields.hasCtrlData = true;
  return *this;
}
// Returns the settings to a default message, where the two integers and the float read 0.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::ClearCtrlData() {
  auto& fields = PrepareBuilder();
  fields.ctrlData_ = CCCtrlData();
  fields.hasCtrlData = false;
  return *this;
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetCtrlData(CCCtrlData::Builder& builderForValue) {
  return SetCtrlData(builderForValue.Build());
}
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::SetCtrlData(CCCtrlData::Builder&& builderForValue) {
  return SetCtrlData(builderForValue.Build());
}
// Goes through the helper with hasCtrlData and ctrlData_, which must be the pair for the same
// field.
CCEquipWeaponResponse::Builder& CCEquipWeaponResponse::Builder::MergeCtrlData(const CCCtrlData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCtrlData, fields.ctrlData_, value);
  return *this;
}

template class Message<CCEquipWeaponResponse, CCEquipWeaponResponseFields>;
template class MessageBuilder<CCEquipWeaponResponse::Builder, CCEquipWeaponResponse, CCEquipWeaponResponseFields>;

// The same list of fields as in the equip request, written out again because each message has its
// own visitor.
template <class V, class... S>
void CCUpgradeWeaponRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
bool CCUpgradeWeaponRequestFields::IsInitialized() const { return true; }

bool CCUpgradeWeaponRequest::HasId() const { return fields().hasId; }
const std::string& CCUpgradeWeaponRequest::Id() const { return fields().id_; }
bool CCUpgradeWeaponRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCUpgradeWeaponRequest::Builder::Id() const { return Current().id_; }
// The setter returns the builder by reference, so the string and the item can be set in a single
// chained expression.
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCUpgradeWeaponRequest::HasItem() const { return fields().hasItem; }
const CCItem& CCUpgradeWeaponRequest::Item() const { return fields().item_; }
bool CCUpgradeWeaponRequest::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCUpgradeWeaponRequest::Builder::Item() const { return Current().item_; }
// Overwrites an earlier item completely, so two calls do not accumulate two items to upgrade.
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCUpgradeWeaponRequest::Builder& CCUpgradeWeaponRequest::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields>;
template class MessageBuilder<CCUpgradeWeaponRequest::Builder, CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields>;

// The third field is user_data, where the equip response has base_data under the same number 3. A
// decoder has to know the message type before it can interpret number 3.
template <class V, class... S>
void CCUpgradeWeaponResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
bool CCUpgradeWeaponResponseFields::IsInitialized() const { return true; }

bool CCUpgradeWeaponResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCUpgradeWeaponResponse::Result() const { return fields().result_; }
bool CCUpgradeWeaponResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCUpgradeWeaponResponse::Builder::Result() const { return Current().result_; }
// Writes result_ and hasResult; the nested messages are neither required nor cleared by it.
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCUpgradeWeaponResponse::HasItem() const { return fields().hasItem; }
const CCItem& CCUpgradeWeaponResponse::Item() const { return fields().item_; }
bool CCUpgradeWeaponResponse::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCUpgradeWeaponResponse::Builder::Item() const { return Current().item_; }
// Independent of the user data: an item stored here does not appear in the lists inside userData_.
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCUpgradeWeaponResponse::HasUserData() const { return fields().hasUserData; }
// Gives the whole nested tree by reference. Holding on to an inner reference, such as one from
// BaseData() of it, is tied to the lifetime of the records that contain it.
const CCUserData& CCUpgradeWeaponResponse::UserData() const { return fields().userData_; }
bool CCUpgradeWeaponResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCUpgradeWeaponResponse::Builder::UserData() const { return Current().userData_; }
// The argument can be large, as it includes all asset lists, so passing a temporary or using
// std::move saves a copy at the call.
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Acts on the nested message as a whole; the helper receives the existing user data and the new
// one and combines them.
CCUpgradeWeaponResponse::Builder& CCUpgradeWeaponResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields>;
template class MessageBuilder<CCUpgradeWeaponResponse::Builder, CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields>;

// Visits a string, an integer, another string and three more integers. The visitor has to accept
// Singular for both value types, which is why it is a generic parameter.
template <class V, class... S>
void CCUpdateBaseInfoRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "op_flag", Label::Optional}, Singular{fields.hasOpFlag, fields.opFlag_}...);
  visit(FieldDef{3, "name", Label::Optional}, Singular{fields.hasName, fields.name_}...);
  // Number 4 here, but 8 in CCBaseData. Copying between the two messages has to go through the
  // accessors, not through encoded bytes.
  visit(FieldDef{4, "avatar_id", Label::Optional}, Singular{fields.hasAvatarId, fields.avatarId_}...);
  visit(FieldDef{5, "role_id", Label::Optional}, Singular{fields.hasRoleId, fields.roleId_}...);
  visit(FieldDef{6, "role_skin_id", Label::Optional}, Singular{fields.hasRoleSkinId, fields.roleSkinId_}...);
}
bool CCUpdateBaseInfoRequestFields::IsInitialized() const { return true; }

bool CCUpdateBaseInfoRequest::HasId() const { return fields().hasId; }
const std::string& CCUpdateBaseInfoRequest::Id() const { return fields().id_; }
bool CCUpdateBaseInfoRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCUpdateBaseInfoRequest::Builder::Id() const { return Current().id_; }
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCUpdateBaseInfoRequest::HasOpFlag() const { return fields().hasOpFlag; }
std::int32_t CCUpdateBaseInfoRequest::OpFlag() const { return fields().opFlag_; }
bool CCUpdateBaseInfoRequest::Builder::HasOpFlag() const { return Current().hasOpFlag; }
std::int32_t CCUpdateBaseInfoRequest::Builder::OpFlag() const { return Current().opFlag_; }
// Stores the flag without checking that the fields it might refer to are set; keeping them
// consistent is left to the caller.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::SetOpFlag(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.opFlag_ = std::move(value);
  fields.hasOpFlag = true;
  return *this;
}
// After this OpFlag() reads 0, so a receiver that cares about the difference has to consult
// HasOpFlag().
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::ClearOpFlag() {
  auto& fields = PrepareBuilder();
  fields.opFlag_ = std::int32_t(0);
  fields.hasOpFlag = false;
  return *this;
}
bool CCUpdateBaseInfoRequest::HasName() const { return fields().hasName; }
const std::string& CCUpdateBaseInfoRequest::Name() const { return fields().name_; }
bool CCUpdateBaseInfoRequest::Builder::HasName() const { return Current().hasName; }
const std::string& CCUpdateBaseInfoRequest::Builder::Name() const { return Current().name_; }
// Accepts text of any length and content; no limit is applied at this level.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::SetName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.name_ = std::move(value);
  fields.hasName = true;
  return *this;
}
// Marks the name as not given. Passing an empty string to SetName instead would mark it as given
// and empty.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::ClearName() {
  auto& fields = PrepareBuilder();
  fields.name_ = std::string();
  fields.hasName = false;
  return *this;
}
bool CCUpdateBaseInfoRequest::HasAvatarId() const { return fields().hasAvatarId; }
std::int32_t CCUpdateBaseInfoRequest::AvatarId() const { return fields().avatarId_; }
bool CCUpdateBaseInfoRequest::Builder::HasAvatarId() const { return Current().hasAvatarId; }
std::int32_t CCUpdateBaseInfoRequest::Builder::AvatarId() const { return Current().avatarId_; }
// Because the flag goes up with the value, number 0 can be requested explicitly.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::SetAvatarId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::move(value);
  fields.hasAvatarId = true;
  return *this;
}
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::ClearAvatarId() {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::int32_t(0);
  fields.hasAvatarId = false;
  return *this;
}
bool CCUpdateBaseInfoRequest::HasRoleId() const { return fields().hasRoleId; }
std::int32_t CCUpdateBaseInfoRequest::RoleId() const { return fields().roleId_; }
bool CCUpdateBaseInfoRequest::Builder::HasRoleId() const { return Current().hasRoleId; }
std::int32_t CCUpdateBaseInfoRequest::Builder::RoleId() const { return Current().roleId_; }
// Sets the role alone and leaves an earlier skin number in place, even if that skin was chosen for
// another role.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::SetRoleId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roleId_ = std::move(value);
  fields.hasRoleId = true;
  return *this;
}
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::ClearRoleId() {
  auto& fields = PrepareBuilder();
  fields.roleId_ = std::int32_t(0);
  fields.hasRoleId = false;
  return *this;
}
bool CCUpdateBaseInfoRequest::HasRoleSkinId() const { return fields().hasRoleSkinId; }
std::int32_t CCUpdateBaseInfoRequest::RoleSkinId() const { return fields().roleSkinId_; }
bool CCUpdateBaseInfoRequest::Builder::HasRoleSkinId() const { return Current().hasRoleSkinId; }
std::int32_t CCUpdateBaseInfoRequest::Builder::RoleSkinId() const { return Current().roleSkinId_; }
// Stored separately from the role number, so a caller that changes both needs both setters.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::SetRoleSkinId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roleSkinId_ = std::move(value);
  fields.hasRoleSkinId = true;
  return *this;
}
// Withdraws the skin from the request; the role and avatar numbers keep their values and flags.
CCUpdateBaseInfoRequest::Builder& CCUpdateBaseInfoRequest::Builder::ClearRoleSkinId() {
  auto& fields = PrepareBuilder();
  fields.roleSkinId_ = std::int32_t(0);
  fields.hasRoleSkinId = false;
  return *this;
}

template class Message<CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields>;
template class MessageBuilder<CCUpdateBaseInfoRequest::Builder, CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields>;

// The second field carries a complete CCBaseData, here with number 2, while it has number 3 in the
// equip response and 1 in CCUserData.
template <class V, class... S>
void CCUpdateBaseInfoResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "base_data", Label::Optional}, Singular{fields.hasBaseData, fields.baseData_}...);
}
bool CCUpdateBaseInfoResponseFields::IsInitialized() const { return true; }

bool CCUpdateBaseInfoResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCUpdateBaseInfoResponse::Result() const { return fields().result_; }
bool CCUpdateBaseInfoResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCUpdateBaseInfoResponse::Builder::Result() const { return Current().result_; }
// The result describes the outcome as a plain integer; the accessors attach no meaning to
// particular values.
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCUpdateBaseInfoResponse::HasBaseData() const { return fields().hasBaseData; }
const CCBaseData& CCUpdateBaseInfoResponse::BaseData() const { return fields().baseData_; }
bool CCUpdateBaseInfoResponse::Builder::HasBaseData() const { return Current().hasBaseData; }
const CCBaseData& CCUpdateBaseInfoResponse::Builder::BaseData() const { return Current().baseData_; }
// The stored message is a value of its own, so later changes to the caller's variable do not reach
// this response.
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::SetBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.baseData_ = std::move(value);
  fields.hasBaseData = true;
  return *this;
}
// Brings back a default CCBaseData, which releases the response from the strings held in the old
// one.
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::ClearBaseData() {
  auto& fields = PrepareBuilder();
  fields.baseData_ = CCBaseData();
  fields.hasBaseData = false;
  return *this;
}
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::SetBaseData(CCBaseData::Builder& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::SetBaseData(CCBaseData::Builder&& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
// Keeps the result as it is and hands only the base data and its flag to the helper.
CCUpdateBaseInfoResponse::Builder& CCUpdateBaseInfoResponse::Builder::MergeBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBaseData, fields.baseData_, value);
  return *this;
}

template class Message<CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields>;
template class MessageBuilder<CCUpdateBaseInfoResponse::Builder, CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields>;

// One string is all this request holds; the new offers come back in the response type below.
template <class V, class... S>
void CCRefreshStoreSpeicalOfferRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCRefreshStoreSpeicalOfferRequestFields::IsInitialized() const { return true; }

bool CCRefreshStoreSpeicalOfferRequest::HasId() const { return fields().hasId; }
const std::string& CCRefreshStoreSpeicalOfferRequest::Id() const { return fields().id_; }
bool CCRefreshStoreSpeicalOfferRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCRefreshStoreSpeicalOfferRequest::Builder::Id() const { return Current().id_; }
// Leaves no trace of the former text, because the old string is replaced by move assignment.
CCRefreshStoreSpeicalOfferRequest::Builder& CCRefreshStoreSpeicalOfferRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCRefreshStoreSpeicalOfferRequest::Builder& CCRefreshStoreSpeicalOfferRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields>;
template class MessageBuilder<CCRefreshStoreSpeicalOfferRequest::Builder, CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields>;

// Pairs the result with the store status, and both are optional, so neither implies the other.
template <class V, class... S>
void CCRefreshStoreSpeicalOfferResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "store_special_status", Label::Optional}, Singular{fields.hasStoreSpecialStatus, fields.storeSpecialStatus_}...);
}
bool CCRefreshStoreSpeicalOfferResponseFields::IsInitialized() const { return true; }

bool CCRefreshStoreSpeicalOfferResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCRefreshStoreSpeicalOfferResponse::Result() const { return fields().result_; }
bool CCRefreshStoreSpeicalOfferResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCRefreshStoreSpeicalOfferResponse::Builder::Result() const { return Current().result_; }
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCRefreshStoreSpeicalOfferResponse::HasStoreSpecialStatus() const { return fields().hasStoreSpecialStatus; }
// Refers to the status inside this response. Its two lists are reached from there with their own
// count and index methods.
const CCStoreSpecialStatus& CCRefreshStoreSpeicalOfferResponse::StoreSpecialStatus() const { return fields().storeSpecialStatus_; }
bool CCRefreshStoreSpeicalOfferResponse::Builder::HasStoreSpecialStatus() const { return Current().hasStoreSpecialStatus; }
const CCStoreSpecialStatus& CCRefreshStoreSpeicalOfferResponse::Builder::StoreSpecialStatus() const { return Current().storeSpecialStatus_; }
// Replaces both offer lists and the refresh time in one step, as they are all part of the nested
// message.
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::SetStoreSpecialStatus(CCStoreSpecialStatus value) {
  auto& fields = PrepareBuilder();
  fields.storeSpecialStatus_ = std::move(value);
  fields.hasStoreSpecialStatus = true;
  return *this;
}
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::ClearStoreSpecialStatus() {
  auto& fields = PrepareBuilder();
  fields.storeSpecialStatus_ = CCStoreSpecialStatus();
  fields.hasStoreSpecialStatus = false;
  return *this;
}
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::SetStoreSpecialStatus(CCStoreSpecialStatus::Builder& builderForValue) {
  return SetStoreSpecialStatus(builderForValue.Build());
}
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::SetStoreSpecialStatus(CCStoreSpecialStatus::Builder&& builderForValue) {
  return SetStoreSpecialStatus(builderForValue.Build());
}
// Different from the setter mainly for the nested lists, where combining and replacing do not give
// the same contents.
CCRefreshStoreSpeicalOfferResponse::Builder& CCRefreshStoreSpeicalOfferResponse::Builder::MergeStoreSpecialStatus(const CCStoreSpecialStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasStoreSpecialStatus, fields.storeSpecialStatus_, value);
  return *this;
}

template class Message<CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields>;
template class MessageBuilder<CCRefreshStoreSpeicalOfferResponse::Builder, CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields>;

// The item visited as number 2 is a CCPromotionItem, so a visitor that dispatches on the value
// type takes another path than for the CCItem requests.
template <class V, class... S>
void CCUpdatePromotionItemRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
bool CCUpdatePromotionItemRequestFields::IsInitialized() const { return true; }

bool CCUpdatePromotionItemRequest::HasId() const { return fields().hasId; }
const std::string& CCUpdatePromotionItemRequest::Id() const { return fields().id_; }
bool CCUpdatePromotionItemRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCUpdatePromotionItemRequest::Builder::Id() const { return Current().id_; }
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCUpdatePromotionItemRequest::HasItem() const { return fields().hasItem; }
const CCPromotionItem& CCUpdatePromotionItemRequest::Item() const { return fields().item_; }
bool CCUpdatePromotionItemRequest::Builder::HasItem() const { return Current().hasItem; }
const CCPromotionItem& CCUpdatePromotionItemRequest::Builder::Item() const { return Current().item_; }
// Expects a CCPromotionItem; passing a CCItem, as the similarly named setters elsewhere want, does
// not compile.
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::SetItem(CCPromotionItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCPromotionItem();
  fields.hasItem = false;
  return *this;
}
// The builder must be the one nested in CCPromotionItem, as each message has its own builder type.
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::SetItem(CCPromotionItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::SetItem(CCPromotionItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCUpdatePromotionItemRequest::Builder& CCUpdatePromotionItemRequest::Builder::MergeItem(const CCPromotionItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields>;
template class MessageBuilder<CCUpdatePromotionItemRequest::Builder, CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields>;

// The type has number 1 and the id number 2 here, whereas CCWeaponItem has its id under number 1.
// Reading one message's bytes as the other would put values in the wrong fields.
template <class V, class... S>
void CCItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{3, "num", Label::Optional}, Singular{fields.hasNum, fields.num_}...);
}
bool CCItemFields::IsInitialized() const { return true; }

bool CCItem::HasType() const { return fields().hasType; }
std::int32_t CCItem::Type() const { return fields().type_; }
bool CCItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCItem::Builder::Type() const { return Current().type_; }
// Type and id are set separately, so a half-filled item is possible and has one flag raised and
// the other not.
CCItem::Builder& CCItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
// Leaves the id in place; clearing a whole item is easier done by replacing it in the message that
// holds it.
CCItem::Builder& CCItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCItem::HasId() const { return fields().hasId; }
std::int32_t CCItem::Id() const { return fields().id_; }
bool CCItem::Builder::HasId() const { return Current().hasId; }
std::int32_t CCItem::Builder::Id() const { return Current().id_; }
CCItem::Builder& CCItem::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCItem::Builder& CCItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCItem::HasNum() const { return fields().hasNum; }
// Returns 64 bits. Assigning it to an int32_t narrows silently, so keep the wide type until a
// range check has been made.
std::int64_t CCItem::Num() const { return fields().num_; }
bool CCItem::Builder::HasNum() const { return Current().hasNum; }
std::int64_t CCItem::Builder::Num() const { return Current().num_; }
// Takes the full 64-bit range, with negative amounts accepted as they come.
CCItem::Builder& CCItem::Builder::SetNum(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.num_ = std::move(value);
  fields.hasNum = true;
  return *this;
}
CCItem::Builder& CCItem::Builder::ClearNum() {
  auto& fields = PrepareBuilder();
  // The zero is written with the field's own type, so the statement matches the 64-bit member with
  // no conversion.
  fields.num_ = std::int64_t(0);
  fields.hasNum = false;
  return *this;
}

// Other messages in this source embed CCItem before this point. That works because they need only
// the class from the header, while the code of its base is produced here.
template class Message<CCItem, CCItemFields>;
template class MessageBuilder<CCItem::Builder, CCItem, CCItemFields>;

// The longest field list here, running without gaps from 1 to 18. A new field should take an
// unused number at the end, since existing peers already know the present ones.
template <class V, class... S>
void CCBaseDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "name", Label::Optional}, Singular{fields.hasName, fields.name_}...);
  visit(FieldDef{3, "coin", Label::Optional}, Singular{fields.hasCoin, fields.coin_}...);
  visit(FieldDef{4, "gem", Label::Optional}, Singular{fields.hasGem, fields.gem_}...);
  visit(FieldDef{5, "cup", Label::Optional}, Singular{fields.hasCup, fields.cup_}...);
  visit(FieldDef{6, "lv", Label::Optional}, Singular{fields.hasLv, fields.lv_}...);
  visit(FieldDef{7, "exp", Label::Optional}, Singular{fields.hasExp, fields.exp_}...);
  visit(FieldDef{8, "avatar_id", Label::Optional}, Singular{fields.hasAvatarId, fields.avatarId_}...);
  visit(FieldDef{9, "social_id", Label::Optional}, Singular{fields.hasSocialId, fields.socialId_}...);
  visit(FieldDef{10, "region_id", Label::Optional}, Singular{fields.hasRegionId, fields.regionId_}...);
  // The only nested message in the list; a visitor that recurses enters CCEquippedWeapon at this
  // call.
  visit(FieldDef{11, "equipped_weapon", Label::Optional}, Singular{fields.hasEquippedWeapon, fields.equippedWeapon_}...);
  visit(FieldDef{12, "score", Label::Optional}, Singular{fields.hasScore, fields.score_}...);
  visit(FieldDef{13, "sync_account_flag", Label::Optional}, Singular{fields.hasSyncAccountFlag, fields.syncAccountFlag_}...);
  visit(FieldDef{14, "role_id", Label::Optional}, Singular{fields.hasRoleId, fields.roleId_}...);
  visit(FieldDef{15, "role_skin_id", Label::Optional}, Singular{fields.hasRoleSkinId, fields.roleSkinId_}...);
  // From number 16 the protobuf tag takes two bytes: 16 shifted left by 3 is 128, one more than a
  // single varint byte can hold. Number 15 still fits, as 15 shifted gives 120 and the largest
  // wire type adds less than 8.
  visit(FieldDef{16, "first_bill_time", Label::Optional}, Singular{fields.hasFirstBillTime, fields.firstBillTime_}...);
  visit(FieldDef{17, "bill_time", Label::Optional}, Singular{fields.hasBillTime, fields.billTime_}...);
  visit(FieldDef{18, "init_client_version", Label::Optional}, Singular{fields.hasInitClientVersion, fields.initClientVersion_}...);
}
// True for a record with nothing set, so a CCBaseData with a few fields filled in is acceptable as
// a message. Which fields are needed for a given purpose is for the caller to check.
bool CCBaseDataFields::IsInitialized() const { return true; }

bool CCBaseData::HasId() const { return fields().hasId; }
const std::string& CCBaseData::Id() const { return fields().id_; }
bool CCBaseData::Builder::HasId() const { return Current().hasId; }
const std::string& CCBaseData::Builder::Id() const { return Current().id_; }
// A string here, like the Id of the request messages; the items, by contrast, use integers under
// the same accessor name.
CCBaseData::Builder& CCBaseData::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCBaseData::HasName() const { return fields().hasName; }
const std::string& CCBaseData::Name() const { return fields().name_; }
bool CCBaseData::Builder::HasName() const { return Current().hasName; }
const std::string& CCBaseData::Builder::Name() const { return Current().name_; }
// Moves the text in and raises the flag; the old name is gone even if the new one is empty.
CCBaseData::Builder& CCBaseData::Builder::SetName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.name_ = std::move(value);
  fields.hasName = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearName() {
  auto& fields = PrepareBuilder();
  fields.name_ = std::string();
  fields.hasName = false;
  return *this;
}
bool CCBaseData::HasCoin() const { return fields().hasCoin; }
std::int64_t CCBaseData::Coin() const { return fields().coin_; }
bool CCBaseData::Builder::HasCoin() const { return Current().hasCoin; }
std::int64_t CCBaseData::Builder::Coin() const { return Current().coin_; }
// Replaces the balance and does not add to it. To change it by an amount, read Coin() first and
// store the sum.
CCBaseData::Builder& CCBaseData::Builder::SetCoin(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.coin_ = std::move(value);
  fields.hasCoin = true;
  return *this;
}
// Marks the amount as unknown, which differs from a balance of zero set with SetCoin(0).
CCBaseData::Builder& CCBaseData::Builder::ClearCoin() {
  auto& fields = PrepareBuilder();
  fields.coin_ = std::int64_t(0);
  fields.hasCoin = false;
  return *this;
}
bool CCBaseData::HasGem() const { return fields().hasGem; }
// Yields 0 for an unset field, so code that displays the amount should look at HasGem() if a
// missing value must not appear as zero.
std::int64_t CCBaseData::Gem() const { return fields().gem_; }
bool CCBaseData::Builder::HasGem() const { return Current().hasGem; }
std::int64_t CCBaseData::Builder::Gem() const { return Current().gem_; }
// Keeps the coins and the other counters as they are, each of which has its own flag.
CCBaseData::Builder& CCBaseData::Builder::SetGem(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.gem_ = std::move(value);
  fields.hasGem = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearGem() {
  auto& fields = PrepareBuilder();
  fields.gem_ = std::int64_t(0);
  fields.hasGem = false;
  return *this;
}
bool CCBaseData::HasCup() const { return fields().hasCup; }
std::int64_t CCBaseData::Cup() const { return fields().cup_; }
bool CCBaseData::Builder::HasCup() const { return Current().hasCup; }
std::int64_t CCBaseData::Builder::Cup() const { return Current().cup_; }
// 64-bit like coins and gems, so the three can share helper code that works on int64_t.
CCBaseData::Builder& CCBaseData::Builder::SetCup(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.cup_ = std::move(value);
  fields.hasCup = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearCup() {
  auto& fields = PrepareBuilder();
  fields.cup_ = std::int64_t(0);
  fields.hasCup = false;
  return *this;
}
bool CCBaseData::HasLv() const { return fields().hasLv; }
std::int32_t CCBaseData::Lv() const { return fields().lv_; }
bool CCBaseData::Builder::HasLv() const { return Current().hasLv; }
std::int32_t CCBaseData::Builder::Lv() const { return Current().lv_; }
// 32-bit, so an int64 value, such as one taken from Exp(), would be narrowed here.
CCBaseData::Builder& CCBaseData::Builder::SetLv(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::move(value);
  fields.hasLv = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearLv() {
  auto& fields = PrepareBuilder();
  fields.lv_ = std::int32_t(0);
  fields.hasLv = false;
  return *this;
}
bool CCBaseData::HasExp() const { return fields().hasExp; }
std::int64_t CCBaseData::Exp() const { return fields().exp_; }
bool CCBaseData::Builder::HasExp() const { return Current().hasExp; }
std::int64_t CCBaseData::Builder::Exp() const { return Current().exp_; }
// Does not touch lv_: if the two depend on each other, the caller has to update both.
CCBaseData::Builder& CCBaseData::Builder::SetExp(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.exp_ = std::move(value);
  fields.hasExp = true;
  return *this;
}
// The flag and value of the level remain, so the record can hold a level without any experience
// figure.
CCBaseData::Builder& CCBaseData::Builder::ClearExp() {
  auto& fields = PrepareBuilder();
  fields.exp_ = std::int64_t(0);
  fields.hasExp = false;
  return *this;
}
bool CCBaseData::HasAvatarId() const { return fields().hasAvatarId; }
std::int32_t CCBaseData::AvatarId() const { return fields().avatarId_; }
bool CCBaseData::Builder::HasAvatarId() const { return Current().hasAvatarId; }
std::int32_t CCBaseData::Builder::AvatarId() const { return Current().avatarId_; }
// The number is stored as given and is not looked up in the avatars_ list of CCAssetData.
CCBaseData::Builder& CCBaseData::Builder::SetAvatarId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::move(value);
  fields.hasAvatarId = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearAvatarId() {
  auto& fields = PrepareBuilder();
  fields.avatarId_ = std::int32_t(0);
  fields.hasAvatarId = false;
  return *this;
}
bool CCBaseData::HasSocialId() const { return fields().hasSocialId; }
const std::string& CCBaseData::SocialId() const { return fields().socialId_; }
bool CCBaseData::Builder::HasSocialId() const { return Current().hasSocialId; }
const std::string& CCBaseData::Builder::SocialId() const { return Current().socialId_; }
// The parameter is std::string, so an integer has to be converted to text by the caller first.
CCBaseData::Builder& CCBaseData::Builder::SetSocialId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::move(value);
  fields.hasSocialId = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearSocialId() {
  auto& fields = PrepareBuilder();
  fields.socialId_ = std::string();
  fields.hasSocialId = false;
  return *this;
}
bool CCBaseData::HasRegionId() const { return fields().hasRegionId; }
std::int32_t CCBaseData::RegionId() const { return fields().regionId_; }
bool CCBaseData::Builder::HasRegionId() const { return Current().hasRegionId; }
std::int32_t CCBaseData::Builder::RegionId() const { return Current().regionId_; }
// Takes the plain number; no table of regions is consulted here.
CCBaseData::Builder& CCBaseData::Builder::SetRegionId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.regionId_ = std::move(value);
  fields.hasRegionId = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearRegionId() {
  auto& fields = PrepareBuilder();
  fields.regionId_ = std::int32_t(0);
  fields.hasRegionId = false;
  return *this;
}
bool CCBaseData::HasEquippedWeapon() const { return fields().hasEquippedWeapon; }
// Returns the six-slot message. If HasEquippedWeapon() is false it is a default one, in which none
// of the slots has been set.
const CCEquippedWeapon& CCBaseData::EquippedWeapon() const { return fields().equippedWeapon_; }
bool CCBaseData::Builder::HasEquippedWeapon() const { return Current().hasEquippedWeapon; }
const CCEquippedWeapon& CCBaseData::Builder::EquippedWeapon() const { return Current().equippedWeapon_; }
// Exchanges the full set of parts. A slot that is empty in the new value becomes empty here too,
// because nothing of the old message is kept.
CCBaseData::Builder& CCBaseData::Builder::SetEquippedWeapon(CCEquippedWeapon value) {
  auto& fields = PrepareBuilder();
  fields.equippedWeapon_ = std::move(value);
  fields.hasEquippedWeapon = true;
  return *this;
}
// Removes the message with its slots; clearing one slot instead requires a CCEquippedWeapon
// builder.
CCBaseData::Builder& CCBaseData::Builder::ClearEquippedWeapon() {
  auto& fields = PrepareBuilder();
  fields.equippedWeapon_ = CCEquippedWeapon();
  fields.hasEquippedWeapon = false;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::SetEquippedWeapon(CCEquippedWeapon::Builder& builderForValue) {
  return SetEquippedWeapon(builderForValue.Build());
}
CCBaseData::Builder& CCBaseData::Builder::SetEquippedWeapon(CCEquippedWeapon::Builder&& builderForValue) {
  return SetEquippedWeapon(builderForValue.Build());
}
// The alternative to the setter when only some slots are supplied and the others should be
// considered by the merge.
CCBaseData::Builder& CCBaseData::Builder::MergeEquippedWeapon(const CCEquippedWeapon& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasEquippedWeapon, fields.equippedWeapon_, value);
  return *this;
}
bool CCBaseData::HasScore() const { return fields().hasScore; }
std::int32_t CCBaseData::Score() const { return fields().score_; }
bool CCBaseData::Builder::HasScore() const { return Current().hasScore; }
std::int32_t CCBaseData::Builder::Score() const { return Current().score_; }
// Has a 32-bit range, up to 2,147,483,647, unlike the cups and the experience, which are 64-bit.
CCBaseData::Builder& CCBaseData::Builder::SetScore(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.score_ = std::move(value);
  fields.hasScore = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearScore() {
  auto& fields = PrepareBuilder();
  fields.score_ = std::int32_t(0);
  fields.hasScore = false;
  return *this;
}
bool CCBaseData::HasSyncAccountFlag() const { return fields().hasSyncAccountFlag; }
// Here the getter returns the boolean value, not the presence: it is false both when unset and
// when set to false. HasSyncAccountFlag() is the one that reports presence.
bool CCBaseData::SyncAccountFlag() const { return fields().syncAccountFlag_; }
bool CCBaseData::Builder::HasSyncAccountFlag() const { return Current().hasSyncAccountFlag; }
bool CCBaseData::Builder::SyncAccountFlag() const { return Current().syncAccountFlag_; }
// SetSyncAccountFlag(false) leaves the value at its default yet changes the record, because the
// flag for presence goes up.
CCBaseData::Builder& CCBaseData::Builder::SetSyncAccountFlag(bool value) {
  auto& fields = PrepareBuilder();
  fields.syncAccountFlag_ = std::move(value);
  fields.hasSyncAccountFlag = true;
  return *this;
}
// The one way back to the unset state; passing false to the setter does not get there.
CCBaseData::Builder& CCBaseData::Builder::ClearSyncAccountFlag() {
  auto& fields = PrepareBuilder();
  fields.syncAccountFlag_ = bool(false);
  fields.hasSyncAccountFlag = false;
  return *this;
}
bool CCBaseData::HasRoleId() const { return fields().hasRoleId; }
std::int32_t CCBaseData::RoleId() const { return fields().roleId_; }
bool CCBaseData::Builder::HasRoleId() const { return Current().hasRoleId; }
std::int32_t CCBaseData::Builder::RoleId() const { return Current().roleId_; }
// The same pair of role and skin numbers exists in CCUpdateBaseInfoRequest, under numbers 5 and 6
// there and 14 and 15 here.
CCBaseData::Builder& CCBaseData::Builder::SetRoleId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roleId_ = std::move(value);
  fields.hasRoleId = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearRoleId() {
  auto& fields = PrepareBuilder();
  fields.roleId_ = std::int32_t(0);
  fields.hasRoleId = false;
  return *this;
}
bool CCBaseData::HasRoleSkinId() const { return fields().hasRoleSkinId; }
std::int32_t CCBaseData::RoleSkinId() const { return fields().roleSkinId_; }
bool CCBaseData::Builder::HasRoleSkinId() const { return Current().hasRoleSkinId; }
std::int32_t CCBaseData::Builder::RoleSkinId() const { return Current().roleSkinId_; }
// Stores the skin on its own; whether it belongs to the current role is not examined here.
CCBaseData::Builder& CCBaseData::Builder::SetRoleSkinId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.roleSkinId_ = std::move(value);
  fields.hasRoleSkinId = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearRoleSkinId() {
  auto& fields = PrepareBuilder();
  fields.roleSkinId_ = std::int32_t(0);
  fields.hasRoleSkinId = false;
  return *this;
}
bool CCBaseData::HasFirstBillTime() const { return fields().hasFirstBillTime; }
std::int64_t CCBaseData::FirstBillTime() const { return fields().firstBillTime_; }
bool CCBaseData::Builder::HasFirstBillTime() const { return Current().hasFirstBillTime; }
std::int64_t CCBaseData::Builder::FirstBillTime() const { return Current().firstBillTime_; }
// Overwrites an earlier value without comment, so code that wants to keep the first time must test
// HasFirstBillTime() before calling.
CCBaseData::Builder& CCBaseData::Builder::SetFirstBillTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.firstBillTime_ = std::move(value);
  fields.hasFirstBillTime = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearFirstBillTime() {
  auto& fields = PrepareBuilder();
  fields.firstBillTime_ = std::int64_t(0);
  fields.hasFirstBillTime = false;
  return *this;
}
bool CCBaseData::HasBillTime() const { return fields().hasBillTime; }
std::int64_t CCBaseData::BillTime() const { return fields().billTime_; }
bool CCBaseData::Builder::HasBillTime() const { return Current().hasBillTime; }
std::int64_t CCBaseData::Builder::BillTime() const { return Current().billTime_; }
// Changes only the later of the two members and does not fill in firstBillTime_ when that is still
// unset.
CCBaseData::Builder& CCBaseData::Builder::SetBillTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.billTime_ = std::move(value);
  fields.hasBillTime = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearBillTime() {
  auto& fields = PrepareBuilder();
  fields.billTime_ = std::int64_t(0);
  fields.hasBillTime = false;
  return *this;
}
bool CCBaseData::HasInitClientVersion() const { return fields().hasInitClientVersion; }
const std::string& CCBaseData::InitClientVersion() const { return fields().initClientVersion_; }
bool CCBaseData::Builder::HasInitClientVersion() const { return Current().hasInitClientVersion; }
const std::string& CCBaseData::Builder::InitClientVersion() const { return Current().initClientVersion_; }
// Keeps the version as the text it was given in; it is not split into numbers or normalised.
CCBaseData::Builder& CCBaseData::Builder::SetInitClientVersion(std::string value) {
  auto& fields = PrepareBuilder();
  fields.initClientVersion_ = std::move(value);
  fields.hasInitClientVersion = true;
  return *this;
}
CCBaseData::Builder& CCBaseData::Builder::ClearInitClientVersion() {
  auto& fields = PrepareBuilder();
  fields.initClientVersion_ = std::string();
  fields.hasInitClientVersion = false;
  return *this;
}

// Instantiates the shared message code for the eighteen fields above; the builder follows in the
// next line.
template class Message<CCBaseData, CCBaseDataFields>;
template class MessageBuilder<CCBaseData::Builder, CCBaseData, CCBaseDataFields>;

// One integer field with number 1. The record is kept as a message so that it can be an element of
// the avatars_ list.
template <class V, class... S>
void CCAvatarItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCAvatarItemFields::IsInitialized() const { return true; }

bool CCAvatarItem::HasId() const { return fields().hasId; }
std::int32_t CCAvatarItem::Id() const { return fields().id_; }
bool CCAvatarItem::Builder::HasId() const { return Current().hasId; }
std::int32_t CCAvatarItem::Builder::Id() const { return Current().id_; }
// The visible value of the element is this one integer, so two avatars with the same number are
// indistinguishable.
CCAvatarItem::Builder& CCAvatarItem::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCAvatarItem::Builder& CCAvatarItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}

template class Message<CCAvatarItem, CCAvatarItemFields>;
template class MessageBuilder<CCAvatarItem::Builder, CCAvatarItem, CCAvatarItemFields>;

// Two nested messages and no plain value, so whatever a visitor reports for this record comes from
// the levels below.
template <class V, class... S>
void CCUserDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "base_data", Label::Optional}, Singular{fields.hasBaseData, fields.baseData_}...);
  visit(FieldDef{2, "asset_data", Label::Optional}, Singular{fields.hasAssetData, fields.assetData_}...);
}
bool CCUserDataFields::IsInitialized() const { return true; }

bool CCUserData::HasBaseData() const { return fields().hasBaseData; }
// The reference is to the part stored in this record, and a default CCBaseData stands in when the
// part is absent.
const CCBaseData& CCUserData::BaseData() const { return fields().baseData_; }
bool CCUserData::Builder::HasBaseData() const { return Current().hasBaseData; }
const CCBaseData& CCUserData::Builder::BaseData() const { return Current().baseData_; }
// Sets one half and leaves the other alone, so a CCUserData can be put together step by step.
CCUserData::Builder& CCUserData::Builder::SetBaseData(CCBaseData value) {
  auto& fields = PrepareBuilder();
  fields.baseData_ = std::move(value);
  fields.hasBaseData = true;
  return *this;
}
// Leaves assetData_ in place; the result is a message that carries only the assets.
CCUserData::Builder& CCUserData::Builder::ClearBaseData() {
  auto& fields = PrepareBuilder();
  fields.baseData_ = CCBaseData();
  fields.hasBaseData = false;
  return *this;
}
CCUserData::Builder& CCUserData::Builder::SetBaseData(CCBaseData::Builder& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
CCUserData::Builder& CCUserData::Builder::SetBaseData(CCBaseData::Builder&& builderForValue) {
  return SetBaseData(builderForValue.Build());
}
// Limited to the base half: the asset lists are neither read nor changed.
CCUserData::Builder& CCUserData::Builder::MergeBaseData(const CCBaseData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBaseData, fields.baseData_, value);
  return *this;
}
bool CCUserData::HasAssetData() const { return fields().hasAssetData; }
// Reaches the ten asset lists without copying them. Binding the result to a plain auto variable
// would copy the message; use const auto& to avoid that.
const CCAssetData& CCUserData::AssetData() const { return fields().assetData_; }
bool CCUserData::Builder::HasAssetData() const { return Current().hasAssetData; }
const CCAssetData& CCUserData::Builder::AssetData() const { return Current().assetData_; }
// Replaces all the lists together, so elements that are missing from the new value are gone after
// the call.
CCUserData::Builder& CCUserData::Builder::SetAssetData(CCAssetData value) {
  auto& fields = PrepareBuilder();
  fields.assetData_ = std::move(value);
  fields.hasAssetData = true;
  return *this;
}
CCUserData::Builder& CCUserData::Builder::ClearAssetData() {
  auto& fields = PrepareBuilder();
  fields.assetData_ = CCAssetData();
  fields.hasAssetData = false;
  return *this;
}
CCUserData::Builder& CCUserData::Builder::SetAssetData(CCAssetData::Builder& builderForValue) {
  return SetAssetData(builderForValue.Build());
}
CCUserData::Builder& CCUserData::Builder::SetAssetData(CCAssetData::Builder&& builderForValue) {
  return SetAssetData(builderForValue.Build());
}
// For the lists inside CCAssetData the choice between this and SetAssetData matters, since the
// setter never keeps an old element.
CCUserData::Builder& CCUserData::Builder::MergeAssetData(const CCAssetData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAssetData, fields.assetData_, value);
  return *this;
}

template class Message<CCUserData, CCUserDataFields>;
template class MessageBuilder<CCUserData::Builder, CCUserData, CCUserDataFields>;

// The same single visit as in the asset-data request; the type of the request is what selects the
// larger answer.
template <class V, class... S>
void CCUserDataRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCUserDataRequestFields::IsInitialized() const { return true; }

bool CCUserDataRequest::HasId() const { return fields().hasId; }
const std::string& CCUserDataRequest::Id() const { return fields().id_; }
bool CCUserDataRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCUserDataRequest::Builder::Id() const { return Current().id_; }
// Raises the flag even for text that is the same as before; no comparison with the old value is
// made.
CCUserDataRequest::Builder& CCUserDataRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCUserDataRequest::Builder& CCUserDataRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCUserDataRequest, CCUserDataRequestFields>;
template class MessageBuilder<CCUserDataRequest::Builder, CCUserDataRequest, CCUserDataRequestFields>;

// Follows the layout of the asset-data response: result as number 1 and the payload as number 2,
// here with CCUserData as its type.
template <class V, class... S>
void CCUserDataResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
bool CCUserDataResponseFields::IsInitialized() const { return true; }

bool CCUserDataResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCUserDataResponse::Result() const { return fields().result_; }
bool CCUserDataResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCUserDataResponse::Builder::Result() const { return Current().result_; }
// Can be called before or after SetUserData, as neither setter looks at the other field.
CCUserDataResponse::Builder& CCUserDataResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCUserDataResponse::Builder& CCUserDataResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCUserDataResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCUserDataResponse::UserData() const { return fields().userData_; }
bool CCUserDataResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCUserDataResponse::Builder::UserData() const { return Current().userData_; }
// The final store into this response; the nested halves have to be set on the CCUserData before it
// is passed in.
CCUserDataResponse::Builder& CCUserDataResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCUserDataResponse::Builder& CCUserDataResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
// Note that a builder is turned into a message here, at the time of the call, so set the halves on
// it first.
CCUserDataResponse::Builder& CCUserDataResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCUserDataResponse::Builder& CCUserDataResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Lets user data arrive in two portions, for example the base half and then the asset half,
// without the second call replacing the first outright.
CCUserDataResponse::Builder& CCUserDataResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCUserDataResponse, CCUserDataResponseFields>;
template class MessageBuilder<CCUserDataResponse::Builder, CCUserDataResponse, CCUserDataResponseFields>;

// Mixes two integer fields with a float, so a visitor must handle Singular for float as well,
// which occurs only in this message.
template <class V, class... S>
void CCCtrlDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "slide_screen_speed_factor", Label::Optional}, Singular{fields.hasSlideScreenSpeedFactor, fields.slideScreenSpeedFactor_}...);
  visit(FieldDef{2, "expand_sight_fov_buff", Label::Optional}, Singular{fields.hasExpandSightFovBuff, fields.expandSightFovBuff_}...);
  visit(FieldDef{3, "fov_scale_speed_factor", Label::Optional}, Singular{fields.hasFovScaleSpeedFactor, fields.fovScaleSpeedFactor_}...);
}
bool CCCtrlDataFields::IsInitialized() const { return true; }

bool CCCtrlData::HasSlideScreenSpeedFactor() const { return fields().hasSlideScreenSpeedFactor; }
std::int32_t CCCtrlData::SlideScreenSpeedFactor() const { return fields().slideScreenSpeedFactor_; }
bool CCCtrlData::Builder::HasSlideScreenSpeedFactor() const { return Current().hasSlideScreenSpeedFactor; }
std::int32_t CCCtrlData::Builder::SlideScreenSpeedFactor() const { return Current().slideScreenSpeedFactor_; }
// An integer parameter: an argument of 1.5 is cut to 1, and 0.5 arrives as 0 with the flag raised.
CCCtrlData::Builder& CCCtrlData::Builder::SetSlideScreenSpeedFactor(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.slideScreenSpeedFactor_ = std::move(value);
  fields.hasSlideScreenSpeedFactor = true;
  return *this;
}
// Leaves 0 behind, which as a factor would stop all movement if used directly; a reader should
// apply its own default when the flag is false.
CCCtrlData::Builder& CCCtrlData::Builder::ClearSlideScreenSpeedFactor() {
  auto& fields = PrepareBuilder();
  fields.slideScreenSpeedFactor_ = std::int32_t(0);
  fields.hasSlideScreenSpeedFactor = false;
  return *this;
}
bool CCCtrlData::HasExpandSightFovBuff() const { return fields().hasExpandSightFovBuff; }
std::int32_t CCCtrlData::ExpandSightFovBuff() const { return fields().expandSightFovBuff_; }
bool CCCtrlData::Builder::HasExpandSightFovBuff() const { return Current().hasExpandSightFovBuff; }
std::int32_t CCCtrlData::Builder::ExpandSightFovBuff() const { return Current().expandSightFovBuff_; }
// Independent of the two speed factors, although all three travel in one message.
CCCtrlData::Builder& CCCtrlData::Builder::SetExpandSightFovBuff(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.expandSightFovBuff_ = std::move(value);
  fields.hasExpandSightFovBuff = true;
  return *this;
}
CCCtrlData::Builder& CCCtrlData::Builder::ClearExpandSightFovBuff() {
  auto& fields = PrepareBuilder();
  fields.expandSightFovBuff_ = std::int32_t(0);
  fields.hasExpandSightFovBuff = false;
  return *this;
}
bool CCCtrlData::HasFovScaleSpeedFactor() const { return fields().hasFovScaleSpeedFactor; }
float CCCtrlData::FovScaleSpeedFactor() const { return fields().fovScaleSpeedFactor_; }
bool CCCtrlData::Builder::HasFovScaleSpeedFactor() const { return Current().hasFovScaleSpeedFactor; }
float CCCtrlData::Builder::FovScaleSpeedFactor() const { return Current().fovScaleSpeedFactor_; }
// Keeps fractions, within float precision: 0.1 is stored as the nearest float, so compare with a
// tolerance and not for equality.
CCCtrlData::Builder& CCCtrlData::Builder::SetFovScaleSpeedFactor(float value) {
  auto& fields = PrepareBuilder();
  fields.fovScaleSpeedFactor_ = std::move(value);
  fields.hasFovScaleSpeedFactor = true;
  return *this;
}
CCCtrlData::Builder& CCCtrlData::Builder::ClearFovScaleSpeedFactor() {
  auto& fields = PrepareBuilder();
  // The zero is a float to match the member. As with the integers, the flag tells an absent factor
  // from one that is 0.
  fields.fovScaleSpeedFactor_ = float(0);
  fields.hasFovScaleSpeedFactor = false;
  return *this;
}

template class Message<CCCtrlData, CCCtrlDataFields>;
template class MessageBuilder<CCCtrlData::Builder, CCCtrlData, CCCtrlDataFields>;

// The only field list here that uses Label::Required, and it does so for all four fields. The
// label is plain data in the FieldDef; it takes effect where code such as the initialisation check
// looks at it.
template <class V, class... S>
void CCCountryFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Required}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "short_name", Label::Required}, Singular{fields.hasShortName, fields.shortName_}...);
  visit(FieldDef{3, "name", Label::Required}, Singular{fields.hasName, fields.name_}...);
  visit(FieldDef{4, "icon", Label::Required}, Singular{fields.hasIcon, fields.icon_}...);
}
// Cannot be a constant because of the required fields above. It hands this record to a shared
// helper, which can reach the labels and the flags through Visit, so a new field needs a line
// there but no change here.
bool CCCountryFields::IsInitialized() const { return internal::IsInitializedOf(*this); }

bool CCCountry::HasId() const { return fields().hasId; }
std::int32_t CCCountry::Id() const { return fields().id_; }
bool CCCountry::Builder::HasId() const { return Current().hasId; }
std::int32_t CCCountry::Builder::Id() const { return Current().id_; }
// Satisfies one of the four requirements. SetId(0) does so as well, because presence depends on
// the flag and not on the value.
CCCountry::Builder& CCCountry::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Has more weight than in other messages: the record then lacks a required field until SetId is
// called again.
CCCountry::Builder& CCCountry::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCCountry::HasShortName() const { return fields().hasShortName; }
const std::string& CCCountry::ShortName() const { return fields().shortName_; }
bool CCCountry::Builder::HasShortName() const { return Current().hasShortName; }
const std::string& CCCountry::Builder::ShortName() const { return Current().shortName_; }
// One of three strings that must be set for a complete country, along with the name and the icon.
CCCountry::Builder& CCCountry::Builder::SetShortName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.shortName_ = std::move(value);
  fields.hasShortName = true;
  return *this;
}
CCCountry::Builder& CCCountry::Builder::ClearShortName() {
  auto& fields = PrepareBuilder();
  fields.shortName_ = std::string();
  fields.hasShortName = false;
  return *this;
}
bool CCCountry::HasName() const { return fields().hasName; }
const std::string& CCCountry::Name() const { return fields().name_; }
bool CCCountry::Builder::HasName() const { return Current().hasName; }
const std::string& CCCountry::Builder::Name() const { return Current().name_; }
// An empty name fills the requirement formally, since the flag is raised whatever the text is.
CCCountry::Builder& CCCountry::Builder::SetName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.name_ = std::move(value);
  fields.hasName = true;
  return *this;
}
CCCountry::Builder& CCCountry::Builder::ClearName() {
  auto& fields = PrepareBuilder();
  fields.name_ = std::string();
  fields.hasName = false;
  return *this;
}
bool CCCountry::HasIcon() const { return fields().hasIcon; }
const std::string& CCCountry::Icon() const { return fields().icon_; }
bool CCCountry::Builder::HasIcon() const { return Current().hasIcon; }
const std::string& CCCountry::Builder::Icon() const { return Current().icon_; }
// Stored as text and not loaded or checked here, whether it is a name, a path or something else.
CCCountry::Builder& CCCountry::Builder::SetIcon(std::string value) {
  auto& fields = PrepareBuilder();
  fields.icon_ = std::move(value);
  fields.hasIcon = true;
  return *this;
}
// Takes the icon out again and with it the completeness of the record, even if the three other
// fields are set.
CCCountry::Builder& CCCountry::Builder::ClearIcon() {
  auto& fields = PrepareBuilder();
  fields.icon_ = std::string();
  fields.hasIcon = false;
  return *this;
}

// The base class is the same template that the optional-only messages use; the difference lies
// entirely in the labels and in IsInitialized.
template class Message<CCCountry, CCCountryFields>;
template class MessageBuilder<CCCountry::Builder, CCCountry, CCCountryFields>;

// A single optional string, so a message with nothing set still counts as initialised.
template <class V, class... S>
void CCUnlockAllEquipmentFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCUnlockAllEquipmentFields::IsInitialized() const { return true; }

bool CCUnlockAllEquipment::HasId() const { return fields().hasId; }
const std::string& CCUnlockAllEquipment::Id() const { return fields().id_; }
bool CCUnlockAllEquipment::Builder::HasId() const { return Current().hasId; }
const std::string& CCUnlockAllEquipment::Builder::Id() const { return Current().id_; }
// Fills the only field; there is no list of equipment in this message to go with it.
CCUnlockAllEquipment::Builder& CCUnlockAllEquipment::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCUnlockAllEquipment::Builder& CCUnlockAllEquipment::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCUnlockAllEquipment, CCUnlockAllEquipmentFields>;
template class MessageBuilder<CCUnlockAllEquipment::Builder, CCUnlockAllEquipment, CCUnlockAllEquipmentFields>;

// Five fields with type and id in front, as in CCItem. From number 3 on the two differ: the field
// there is num, here it is ot, so they are not compatible beyond the first two.
template <class V, class... S>
void CCTimeBoxItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{3, "ot", Label::Optional}, Singular{fields.hasOt, fields.ot_}...);
  visit(FieldDef{4, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
  visit(FieldDef{5, "loc_id", Label::Optional}, Singular{fields.hasLocId, fields.locId_}...);
}
bool CCTimeBoxItemFields::IsInitialized() const { return true; }

bool CCTimeBoxItem::HasType() const { return fields().hasType; }
std::int32_t CCTimeBoxItem::Type() const { return fields().type_; }
bool CCTimeBoxItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCTimeBoxItem::Builder::Type() const { return Current().type_; }
// Does not affect the state or the location; a time box is described by five independent values.
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCTimeBoxItem::HasId() const { return fields().hasId; }
std::int32_t CCTimeBoxItem::Id() const { return fields().id_; }
bool CCTimeBoxItem::Builder::HasId() const { return Current().hasId; }
std::int32_t CCTimeBoxItem::Builder::Id() const { return Current().id_; }
// An integer, like the id of CCItem, so the number can be copied between the two without
// conversion.
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCTimeBoxItem::HasOt() const { return fields().hasOt; }
std::int64_t CCTimeBoxItem::Ot() const { return fields().ot_; }
bool CCTimeBoxItem::Builder::HasOt() const { return Current().hasOt; }
std::int64_t CCTimeBoxItem::Builder::Ot() const { return Current().ot_; }
// The parameter is 64-bit, so compute the value in 64 bits as well: an expression made of int
// operands could overflow before it gets here.
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::SetOt(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.ot_ = std::move(value);
  fields.hasOt = true;
  return *this;
}
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::ClearOt() {
  auto& fields = PrepareBuilder();
  fields.ot_ = std::int64_t(0);
  fields.hasOt = false;
  return *this;
}
bool CCTimeBoxItem::HasState() const { return fields().hasState; }
std::int32_t CCTimeBoxItem::State() const { return fields().state_; }
bool CCTimeBoxItem::Builder::HasState() const { return Current().hasState; }
std::int32_t CCTimeBoxItem::Builder::State() const { return Current().state_; }
// Accepts any integer. Changes from one state to another are not validated, so rules about their
// order belong to the caller.
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}
bool CCTimeBoxItem::HasLocId() const { return fields().hasLocId; }
std::int32_t CCTimeBoxItem::LocId() const { return fields().locId_; }
bool CCTimeBoxItem::Builder::HasLocId() const { return Current().hasLocId; }
std::int32_t CCTimeBoxItem::Builder::LocId() const { return Current().locId_; }
// Stores the location within the element. Two elements of a list may hold the same number, as
// nothing here compares them.
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::SetLocId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.locId_ = std::move(value);
  fields.hasLocId = true;
  return *this;
}
// Leaves the box without a location: LocId() is 0 then, and only HasLocId() shows that this is not
// location 0.
CCTimeBoxItem::Builder& CCTimeBoxItem::Builder::ClearLocId() {
  auto& fields = PrepareBuilder();
  fields.locId_ = std::int32_t(0);
  fields.hasLocId = false;
  return *this;
}

template class Message<CCTimeBoxItem, CCTimeBoxItemFields>;
template class MessageBuilder<CCTimeBoxItem::Builder, CCTimeBoxItem, CCTimeBoxItemFields>;

// Carries the names and numbers of CCItem, but the third value is a 32-bit integer. A visitor that
// dispatches on the type therefore treats it separately.
template <class V, class... S>
void CCComBoxItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{3, "num", Label::Optional}, Singular{fields.hasNum, fields.num_}...);
}
bool CCComBoxItemFields::IsInitialized() const { return true; }

bool CCComBoxItem::HasType() const { return fields().hasType; }
std::int32_t CCComBoxItem::Type() const { return fields().type_; }
bool CCComBoxItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCComBoxItem::Builder::Type() const { return Current().type_; }
CCComBoxItem::Builder& CCComBoxItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCComBoxItem::Builder& CCComBoxItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCComBoxItem::HasId() const { return fields().hasId; }
std::int32_t CCComBoxItem::Id() const { return fields().id_; }
bool CCComBoxItem::Builder::HasId() const { return Current().hasId; }
std::int32_t CCComBoxItem::Builder::Id() const { return Current().id_; }
CCComBoxItem::Builder& CCComBoxItem::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCComBoxItem::Builder& CCComBoxItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCComBoxItem::HasNum() const { return fields().hasNum; }
std::int32_t CCComBoxItem::Num() const { return fields().num_; }
bool CCComBoxItem::Builder::HasNum() const { return Current().hasNum; }
std::int32_t CCComBoxItem::Builder::Num() const { return Current().num_; }
// Replaces the count. To add to it, read Num() and store the sum, which must stay within 32 bits.
CCComBoxItem::Builder& CCComBoxItem::Builder::SetNum(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.num_ = std::move(value);
  fields.hasNum = true;
  return *this;
}
// Sets the count to "not given". An entry whose boxes have run out is better written with
// SetNum(0), which keeps the flag.
CCComBoxItem::Builder& CCComBoxItem::Builder::ClearNum() {
  auto& fields = PrepareBuilder();
  fields.num_ = std::int32_t(0);
  fields.hasNum = false;
  return *this;
}

template class Message<CCComBoxItem, CCComBoxItemFields>;
template class MessageBuilder<CCComBoxItem::Builder, CCComBoxItem, CCComBoxItemFields>;

// Request with a string and a CCItem, numbered like the other item requests.
template <class V, class... S>
void CCOpenBoxRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
}
bool CCOpenBoxRequestFields::IsInitialized() const { return true; }

bool CCOpenBoxRequest::HasId() const { return fields().hasId; }
const std::string& CCOpenBoxRequest::Id() const { return fields().id_; }
bool CCOpenBoxRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCOpenBoxRequest::Builder::Id() const { return Current().id_; }
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCOpenBoxRequest::HasItem() const { return fields().hasItem; }
const CCItem& CCOpenBoxRequest::Item() const { return fields().item_; }
bool CCOpenBoxRequest::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCOpenBoxRequest::Builder::Item() const { return Current().item_; }
// The item is a general CCItem and not a CCComBoxItem, so a caller that starts from an entry of
// the comBoxes_ list has to copy the values across.
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Combines with an item set earlier; with the setter, a second call would discard the first item.
CCOpenBoxRequest::Builder& CCOpenBoxRequest::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}

template class Message<CCOpenBoxRequest, CCOpenBoxRequestFields>;
template class MessageBuilder<CCOpenBoxRequest::Builder, CCOpenBoxRequest, CCOpenBoxRequestFields>;

// Here a list stands between two singular fields. A visitor must accept both Singular and
// Repeated, and must not assume that the repeated fields come last.
template <class V, class... S>
void CCOpenBoxResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{3, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
bool CCOpenBoxResponseFields::IsInitialized() const { return true; }

bool CCOpenBoxResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCOpenBoxResponse::Result() const { return fields().result_; }
bool CCOpenBoxResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCOpenBoxResponse::Builder::Result() const { return Current().result_; }
// Sets the outcome only. The rewards may be filled in or left empty independently of it.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
const std::vector<CCRewardItem>& CCOpenBoxResponse::RitemsList() const {
  return fields().ritems_;
}
int CCOpenBoxResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
// The index is checked, so a reader that expects exactly one reward still gets an exception and
// not an invalid reference when the list is empty.
const CCRewardItem& CCOpenBoxResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// The vector belongs to the builder; moving from it leaves the builder with whatever state the
// move left, so copy if the builder is still needed.
std::vector<CCRewardItem>& CCOpenBoxResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCOpenBoxResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCOpenBoxResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// Changes a reward that is already in the list. Position and length stay as they were.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Each call adds one reward behind the last, so the receiver sees them in the order in which they
// were added.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Suited to passing a prepared vector of rewards in one go; the vector itself is only read.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Removes the rewards without touching the result or the user data.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
// Saves the caller a Build() call for each reward when the list is filled in a loop.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCOpenBoxResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCOpenBoxResponse::UserData() const { return fields().userData_; }
bool CCOpenBoxResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCOpenBoxResponse::Builder::UserData() const { return Current().userData_; }
// The rewards in ritems_ are not applied to this user data here; both are stored as the caller
// provides them.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Leaves the reward list alone, which is a field of the response and not of the user data.
CCOpenBoxResponse::Builder& CCOpenBoxResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCOpenBoxResponse, CCOpenBoxResponseFields>;
template class MessageBuilder<CCOpenBoxResponse::Builder, CCOpenBoxResponse, CCOpenBoxResponseFields>;

// Adds op_type and loc_id to the usual pair, so the request can name an operation and a place as
// well as an item.
template <class V, class... S>
void CCHandleTimeBoxRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "op_type", Label::Optional}, Singular{fields.hasOpType, fields.opType_}...);
  visit(FieldDef{4, "loc_id", Label::Optional}, Singular{fields.hasLocId, fields.locId_}...);
}
bool CCHandleTimeBoxRequestFields::IsInitialized() const { return true; }

bool CCHandleTimeBoxRequest::HasId() const { return fields().hasId; }
const std::string& CCHandleTimeBoxRequest::Id() const { return fields().id_; }
bool CCHandleTimeBoxRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCHandleTimeBoxRequest::Builder::Id() const { return Current().id_; }
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCHandleTimeBoxRequest::HasItem() const { return fields().hasItem; }
const CCItem& CCHandleTimeBoxRequest::Item() const { return fields().item_; }
bool CCHandleTimeBoxRequest::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCHandleTimeBoxRequest::Builder::Item() const { return Current().item_; }
// Describes the box through a general CCItem; the time-specific values of a CCTimeBoxItem have no
// place in this request.
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCHandleTimeBoxRequest::HasOpType() const { return fields().hasOpType; }
std::int32_t CCHandleTimeBoxRequest::OpType() const { return fields().opType_; }
bool CCHandleTimeBoxRequest::Builder::HasOpType() const { return Current().hasOpType; }
std::int32_t CCHandleTimeBoxRequest::Builder::OpType() const { return Current().opType_; }
// An integer with no enum behind it in this source, so a wrong number is stored like any other.
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::SetOpType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.opType_ = std::move(value);
  fields.hasOpType = true;
  return *this;
}
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::ClearOpType() {
  auto& fields = PrepareBuilder();
  fields.opType_ = std::int32_t(0);
  fields.hasOpType = false;
  return *this;
}
bool CCHandleTimeBoxRequest::HasLocId() const { return fields().hasLocId; }
std::int32_t CCHandleTimeBoxRequest::LocId() const { return fields().locId_; }
bool CCHandleTimeBoxRequest::Builder::HasLocId() const { return Current().hasLocId; }
std::int32_t CCHandleTimeBoxRequest::Builder::LocId() const { return Current().locId_; }
// Belongs to the request itself and not to the nested item, which has no location field.
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::SetLocId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.locId_ = std::move(value);
  fields.hasLocId = true;
  return *this;
}
// The receiver then sees LocId() 0 with the flag down, which it can treat as "no place named".
CCHandleTimeBoxRequest::Builder& CCHandleTimeBoxRequest::Builder::ClearLocId() {
  auto& fields = PrepareBuilder();
  fields.locId_ = std::int32_t(0);
  fields.hasLocId = false;
  return *this;
}

template class Message<CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields>;
template class MessageBuilder<CCHandleTimeBoxRequest::Builder, CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields>;

// Visits five fields: a plain result, a nested item, an integer, a list and the nested user data.
// Both rules for the wrapper apply, Singular with a flag and Repeated without.
template <class V, class... S>
void CCHandleTimeBoxResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "time_box_item", Label::Optional}, Singular{fields.hasTimeBoxItem, fields.timeBoxItem_}...);
  visit(FieldDef{3, "op_type", Label::Optional}, Singular{fields.hasOpType, fields.opType_}...);
  visit(FieldDef{4, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{5, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
bool CCHandleTimeBoxResponseFields::IsInitialized() const { return true; }

bool CCHandleTimeBoxResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCHandleTimeBoxResponse::Result() const { return fields().result_; }
bool CCHandleTimeBoxResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCHandleTimeBoxResponse::Builder::Result() const { return Current().result_; }
// The outcome is separate from op_type, so both can be reported in one response.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCHandleTimeBoxResponse::HasTimeBoxItem() const { return fields().hasTimeBoxItem; }
// A default CCTimeBoxItem is returned when the field is unset, with 0 for state and location, so
// test HasTimeBoxItem() before acting on it.
const CCTimeBoxItem& CCHandleTimeBoxResponse::TimeBoxItem() const { return fields().timeBoxItem_; }
bool CCHandleTimeBoxResponse::Builder::HasTimeBoxItem() const { return Current().hasTimeBoxItem; }
const CCTimeBoxItem& CCHandleTimeBoxResponse::Builder::TimeBoxItem() const { return Current().timeBoxItem_; }
// Sends one box singly. The timeBoxes_ list inside the user data, if that is set too, is not
// updated to match.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetTimeBoxItem(CCTimeBoxItem value) {
  auto& fields = PrepareBuilder();
  fields.timeBoxItem_ = std::move(value);
  fields.hasTimeBoxItem = true;
  return *this;
}
// A response for an operation that leaves no box behind can be formed this way, with the other
// fields kept.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::ClearTimeBoxItem() {
  auto& fields = PrepareBuilder();
  fields.timeBoxItem_ = CCTimeBoxItem();
  fields.hasTimeBoxItem = false;
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetTimeBoxItem(CCTimeBoxItem::Builder& builderForValue) {
  return SetTimeBoxItem(builderForValue.Build());
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetTimeBoxItem(CCTimeBoxItem::Builder&& builderForValue) {
  return SetTimeBoxItem(builderForValue.Build());
}
// Passes the time-box flag and item to the helper and leaves the list of rewards out of it.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::MergeTimeBoxItem(const CCTimeBoxItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasTimeBoxItem, fields.timeBoxItem_, value);
  return *this;
}
bool CCHandleTimeBoxResponse::HasOpType() const { return fields().hasOpType; }
std::int32_t CCHandleTimeBoxResponse::OpType() const { return fields().opType_; }
bool CCHandleTimeBoxResponse::Builder::HasOpType() const { return Current().hasOpType; }
std::int32_t CCHandleTimeBoxResponse::Builder::OpType() const { return Current().opType_; }
// Sets the operation of the response; it is not copied from the request by this code, so the
// caller has to repeat it.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetOpType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.opType_ = std::move(value);
  fields.hasOpType = true;
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::ClearOpType() {
  auto& fields = PrepareBuilder();
  fields.opType_ = std::int32_t(0);
  fields.hasOpType = false;
  return *this;
}
const std::vector<CCRewardItem>& CCHandleTimeBoxResponse::RitemsList() const {
  return fields().ritems_;
}
int CCHandleTimeBoxResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
// Works like the accessor of the same name in the open-box response, on the list of this message.
const CCRewardItem& CCHandleTimeBoxResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
std::vector<CCRewardItem>& CCHandleTimeBoxResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCHandleTimeBoxResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCHandleTimeBoxResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// May be called with a message whose second item is unset; the element keeps its own flags inside
// the list.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Appends to rewards added singly before, so both ways of filling the list can be mixed.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Has nothing to lower besides the list itself, as repeated fields carry no presence flag.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCHandleTimeBoxResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCHandleTimeBoxResponse::UserData() const { return fields().userData_; }
bool CCHandleTimeBoxResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCHandleTimeBoxResponse::Builder::UserData() const { return Current().userData_; }
// Optional like the rest, so a response can do without the large nested message when nothing has
// changed.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Only the user data takes part in the merge; the single time box of this response stays as it is.
CCHandleTimeBoxResponse::Builder& CCHandleTimeBoxResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields>;
template class MessageBuilder<CCHandleTimeBoxResponse::Builder, CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields>;

// The bill data is optional and has number 3, with the reason behind it as number 4.
template <class V, class... S>
void CCBuyItemRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{3, "bill_data", Label::Optional}, Singular{fields.hasBillData, fields.billData_}...);
  visit(FieldDef{4, "reason", Label::Optional}, Singular{fields.hasReason, fields.reason_}...);
}
bool CCBuyItemRequestFields::IsInitialized() const { return true; }

bool CCBuyItemRequest::HasId() const { return fields().hasId; }
const std::string& CCBuyItemRequest::Id() const { return fields().id_; }
bool CCBuyItemRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCBuyItemRequest::Builder::Id() const { return Current().id_; }
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCBuyItemRequest::HasItem() const { return fields().hasItem; }
const CCItem& CCBuyItemRequest::Item() const { return fields().item_; }
bool CCBuyItemRequest::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCBuyItemRequest::Builder::Item() const { return Current().item_; }
// Names the item to buy; the billing details have a field of their own and are not derived from
// it.
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCBuyItemRequest::HasBillData() const { return fields().hasBillData; }
// Check HasBillData() first, as an unset field gives a default message with four empty strings.
const CCBillData& CCBuyItemRequest::BillData() const { return fields().billData_; }
bool CCBuyItemRequest::Builder::HasBillData() const { return Current().hasBillData; }
const CCBillData& CCBuyItemRequest::Builder::BillData() const { return Current().billData_; }
// Takes the four strings as one message and raises a single flag for it; the strings keep their
// own flags inside.
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetBillData(CCBillData value) {
  auto& fields = PrepareBuilder();
  fields.billData_ = std::move(value);
  fields.hasBillData = true;
  return *this;
}
// Drops the strings held by the nested message, so they cannot be read from this builder any more.
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::ClearBillData() {
  auto& fields = PrepareBuilder();
  fields.billData_ = CCBillData();
  fields.hasBillData = false;
  return *this;
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetBillData(CCBillData::Builder& builderForValue) {
  return SetBillData(builderForValue.Build());
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetBillData(CCBillData::Builder&& builderForValue) {
  return SetBillData(builderForValue.Build());
}
// Completes billing details that were set in part; the setter would replace them as a whole.
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::MergeBillData(const CCBillData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBillData, fields.billData_, value);
  return *this;
}
bool CCBuyItemRequest::HasReason() const { return fields().hasReason; }
std::int32_t CCBuyItemRequest::Reason() const { return fields().reason_; }
bool CCBuyItemRequest::Builder::HasReason() const { return Current().hasReason; }
std::int32_t CCBuyItemRequest::Builder::Reason() const { return Current().reason_; }
// A plain integer. SetReason(0) is recorded as a reason given, in contrast to leaving the field
// unset.
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::SetReason(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::move(value);
  fields.hasReason = true;
  return *this;
}
CCBuyItemRequest::Builder& CCBuyItemRequest::Builder::ClearReason() {
  auto& fields = PrepareBuilder();
  fields.reason_ = std::int32_t(0);
  fields.hasReason = false;
  return *this;
}

template class Message<CCBuyItemRequest, CCBuyItemRequestFields>;
template class MessageBuilder<CCBuyItemRequest::Builder, CCBuyItemRequest, CCBuyItemRequestFields>;

// User data comes before the rewards here, the reverse of the open-box response. Code that handles
// both has to use the accessors and cannot assume a common numbering.
template <class V, class... S>
void CCBuyItemResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  visit(FieldDef{3, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{4, "bill_data", Label::Optional}, Singular{fields.hasBillData, fields.billData_}...);
}
bool CCBuyItemResponseFields::IsInitialized() const { return true; }

bool CCBuyItemResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCBuyItemResponse::Result() const { return fields().result_; }
bool CCBuyItemResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCBuyItemResponse::Builder::Result() const { return Current().result_; }
// Says nothing about which of the other parts are present, so a reader has to test each of them
// separately.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCBuyItemResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCBuyItemResponse::UserData() const { return fields().userData_; }
bool CCBuyItemResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCBuyItemResponse::Builder::UserData() const { return Current().userData_; }
// Holds the state the sender wants to report; it is not computed here from the rewards or the bill
// data.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
// An empty list is a valid answer, so loops over it need no special case.
const std::vector<CCRewardItem>& CCBuyItemResponse::RitemsList() const {
  return fields().ritems_;
}
int CCBuyItemResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCBuyItemResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
std::vector<CCRewardItem>& CCBuyItemResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCBuyItemResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCBuyItemResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// The index must be below RitemsCount(). The check happens in at(), also when the call comes
// through one of the builder overloads.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Grows the list by exactly the length of the span, even if some of the rewards are equal.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Leaves result, user data and bill data untouched, so the builder can be refilled with other
// rewards.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCBuyItemResponse::HasBillData() const { return fields().hasBillData; }
const CCBillData& CCBuyItemResponse::BillData() const { return fields().billData_; }
bool CCBuyItemResponse::Builder::HasBillData() const { return Current().hasBillData; }
const CCBillData& CCBuyItemResponse::Builder::BillData() const { return Current().billData_; }
// Not filled in from the request automatically: a sender that wants to return the billing details
// has to copy them here.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetBillData(CCBillData value) {
  auto& fields = PrepareBuilder();
  fields.billData_ = std::move(value);
  fields.hasBillData = true;
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::ClearBillData() {
  auto& fields = PrepareBuilder();
  fields.billData_ = CCBillData();
  fields.hasBillData = false;
  return *this;
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetBillData(CCBillData::Builder& builderForValue) {
  return SetBillData(builderForValue.Build());
}
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::SetBillData(CCBillData::Builder&& builderForValue) {
  return SetBillData(builderForValue.Build());
}
// Uses this message's own flag and bill data; the request's copy is a separate object.
CCBuyItemResponse::Builder& CCBuyItemResponse::Builder::MergeBillData(const CCBillData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasBillData, fields.billData_, value);
  return *this;
}

template class Message<CCBuyItemResponse, CCBuyItemResponseFields>;
template class MessageBuilder<CCBuyItemResponse::Builder, CCBuyItemResponse, CCBuyItemResponseFields>;

// Four string fields, so a visitor needs only the string form of Singular here.
template <class V, class... S>
void CCBillDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "package_name", Label::Optional}, Singular{fields.hasPackageName, fields.packageName_}...);
  visit(FieldDef{2, "product_id", Label::Optional}, Singular{fields.hasProductId, fields.productId_}...);
  visit(FieldDef{3, "token", Label::Optional}, Singular{fields.hasToken, fields.token_}...);
  visit(FieldDef{4, "payload", Label::Optional}, Singular{fields.hasPayload, fields.payload_}...);
}
bool CCBillDataFields::IsInitialized() const { return true; }

bool CCBillData::HasPackageName() const { return fields().hasPackageName; }
const std::string& CCBillData::PackageName() const { return fields().packageName_; }
bool CCBillData::Builder::HasPackageName() const { return Current().hasPackageName; }
const std::string& CCBillData::Builder::PackageName() const { return Current().packageName_; }
// Stored without any check of the format, and it can be set in any order with the other three
// strings.
CCBillData::Builder& CCBillData::Builder::SetPackageName(std::string value) {
  auto& fields = PrepareBuilder();
  fields.packageName_ = std::move(value);
  fields.hasPackageName = true;
  return *this;
}
CCBillData::Builder& CCBillData::Builder::ClearPackageName() {
  auto& fields = PrepareBuilder();
  fields.packageName_ = std::string();
  fields.hasPackageName = false;
  return *this;
}
bool CCBillData::HasProductId() const { return fields().hasProductId; }
const std::string& CCBillData::ProductId() const { return fields().productId_; }
bool CCBillData::Builder::HasProductId() const { return Current().hasProductId; }
const std::string& CCBillData::Builder::ProductId() const { return Current().productId_; }
// Kept apart from the item type and id of the purchase, which sit in the CCItem of the enclosing
// request.
CCBillData::Builder& CCBillData::Builder::SetProductId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.productId_ = std::move(value);
  fields.hasProductId = true;
  return *this;
}
CCBillData::Builder& CCBillData::Builder::ClearProductId() {
  auto& fields = PrepareBuilder();
  fields.productId_ = std::string();
  fields.hasProductId = false;
  return *this;
}
bool CCBillData::HasToken() const { return fields().hasToken; }
const std::string& CCBillData::Token() const { return fields().token_; }
bool CCBillData::Builder::HasToken() const { return Current().hasToken; }
const std::string& CCBillData::Builder::Token() const { return Current().token_; }
// Holds the text exactly as received, with no trimming or decoding, so that it can be passed on
// unchanged.
CCBillData::Builder& CCBillData::Builder::SetToken(std::string value) {
  auto& fields = PrepareBuilder();
  fields.token_ = std::move(value);
  fields.hasToken = true;
  return *this;
}
// Replaces the text and lowers the flag; copies that were taken earlier through Token() into other
// strings are not affected.
CCBillData::Builder& CCBillData::Builder::ClearToken() {
  auto& fields = PrepareBuilder();
  fields.token_ = std::string();
  fields.hasToken = false;
  return *this;
}
bool CCBillData::HasPayload() const { return fields().hasPayload; }
const std::string& CCBillData::Payload() const { return fields().payload_; }
bool CCBillData::Builder::HasPayload() const { return Current().hasPayload; }
const std::string& CCBillData::Builder::Payload() const { return Current().payload_; }
// std::string may contain zero bytes, so a payload built from a pointer alone would stop at the
// first one; pass a std::string that knows its length.
CCBillData::Builder& CCBillData::Builder::SetPayload(std::string value) {
  auto& fields = PrepareBuilder();
  fields.payload_ = std::move(value);
  fields.hasPayload = true;
  return *this;
}
CCBillData::Builder& CCBillData::Builder::ClearPayload() {
  auto& fields = PrepareBuilder();
  fields.payload_ = std::string();
  fields.hasPayload = false;
  return *this;
}

template class Message<CCBillData, CCBillDataFields>;
template class MessageBuilder<CCBillData::Builder, CCBillData, CCBillDataFields>;

// Begins with the item as number 1, while the request messages have their item under number 2. The
// price list comes last.
template <class V, class... S>
void CCStoreSpecialOfferStateFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{2, "buy_cnt", Label::Optional}, Singular{fields.hasBuyCnt, fields.buyCnt_}...);
  visit(FieldDef{3, "quality", Label::Optional}, Singular{fields.hasQuality, fields.quality_}...);
  visit(FieldDef{4, "prices", Label::Repeated}, Repeated{fields.prices_}...);
}
bool CCStoreSpecialOfferStateFields::IsInitialized() const { return true; }

bool CCStoreSpecialOfferState::HasItem() const { return fields().hasItem; }
const CCItem& CCStoreSpecialOfferState::Item() const { return fields().item_; }
bool CCStoreSpecialOfferState::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCStoreSpecialOfferState::Builder::Item() const { return Current().item_; }
// Sets what is offered; the prices use the same message type, so be careful not to exchange the
// two.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// Combines with the offered item only and does not look at the price list.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCStoreSpecialOfferState::HasBuyCnt() const { return fields().hasBuyCnt; }
std::int32_t CCStoreSpecialOfferState::BuyCnt() const { return fields().buyCnt_; }
bool CCStoreSpecialOfferState::Builder::HasBuyCnt() const { return Current().hasBuyCnt; }
std::int32_t CCStoreSpecialOfferState::Builder::BuyCnt() const { return Current().buyCnt_; }
// Replaces the count. To record one more purchase, store BuyCnt() + 1.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetBuyCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.buyCnt_ = std::move(value);
  fields.hasBuyCnt = true;
  return *this;
}
// Makes the count absent, which a reader sees as 0 unless it asks HasBuyCnt().
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::ClearBuyCnt() {
  auto& fields = PrepareBuilder();
  fields.buyCnt_ = std::int32_t(0);
  fields.hasBuyCnt = false;
  return *this;
}
bool CCStoreSpecialOfferState::HasQuality() const { return fields().hasQuality; }
std::int32_t CCStoreSpecialOfferState::Quality() const { return fields().quality_; }
bool CCStoreSpecialOfferState::Builder::HasQuality() const { return Current().hasQuality; }
std::int32_t CCStoreSpecialOfferState::Builder::Quality() const { return Current().quality_; }
// Kept as a bare integer with no range check in this message.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetQuality(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.quality_ = std::move(value);
  fields.hasQuality = true;
  return *this;
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::ClearQuality() {
  auto& fields = PrepareBuilder();
  fields.quality_ = std::int32_t(0);
  fields.hasQuality = false;
  return *this;
}
// May be empty, and a reader has to decide what an offer without prices means, since no default
// price is supplied.
const std::vector<CCItem>& CCStoreSpecialOfferState::PricesList() const {
  return fields().prices_;
}
int CCStoreSpecialOfferState::PricesCount() const {
  return static_cast<int>(fields().prices_.size());
}
// Throws for an index outside the list, so code that wants the first price has to make sure that
// PricesCount() is above 0.
const CCItem& CCStoreSpecialOfferState::GetPrices(int index) const {
  return fields().prices_.at(static_cast<std::size_t>(index));
}
std::vector<CCItem>& CCStoreSpecialOfferState::Builder::PricesList() {
  return PrepareBuilder().prices_;
}
int CCStoreSpecialOfferState::Builder::PricesCount() const {
  return static_cast<int>(Current().prices_.size());
}
const CCItem& CCStoreSpecialOfferState::Builder::GetPrices(int index) const {
  return Current().prices_.at(static_cast<std::size_t>(index));
}
// Overwrites one price in place and keeps the others, with the same bounds check as the getter.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetPrices(int index, CCItem value) {
  PrepareBuilder().prices_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Two prices of the same type remain two entries; their amounts are not added together.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::AddPrices(CCItem value) {
  PrepareBuilder().prices_.push_back(std::move(value));
  return *this;
}
// Copies the given prices behind those already present, so call ClearPrices() first when the old
// ones should go.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::AddRangePrices(std::span<const CCItem> values) {
  auto& list = PrepareBuilder().prices_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::AddRangePrices(std::initializer_list<CCItem> values) {
  return AddRangePrices(std::span<const CCItem>(values.begin(), values.size()));
}
// Leaves the offered item, the count and the quality in place.
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::ClearPrices() {
  PrepareBuilder().prices_.clear();
  return *this;
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetPrices(int index, CCItem::Builder& builderForValue) {
  return SetPrices(index, builderForValue.Build());
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::SetPrices(int index, CCItem::Builder&& builderForValue) {
  return SetPrices(index, builderForValue.Build());
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::AddPrices(CCItem::Builder& builderForValue) {
  return AddPrices(builderForValue.Build());
}
CCStoreSpecialOfferState::Builder& CCStoreSpecialOfferState::Builder::AddPrices(CCItem::Builder&& builderForValue) {
  return AddPrices(builderForValue.Build());
}

template class Message<CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields>;
template class MessageBuilder<CCStoreSpecialOfferState::Builder, CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields>;

// Both lists come before the single time, and both have the same element type, so the number
// decides which one an element belongs to.
template <class V, class... S>
void CCStoreSpecialStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "special_offer_states", Label::Repeated}, Repeated{fields.specialOfferStates_}...);
  visit(FieldDef{2, "box_states", Label::Repeated}, Repeated{fields.boxStates_}...);
  visit(FieldDef{3, "refresh_time", Label::Optional}, Singular{fields.hasRefreshTime, fields.refreshTime_}...);
}
bool CCStoreSpecialStatusFields::IsInitialized() const { return true; }

// Field 1 of the status. For box offers use BoxStatesList(), which returns a vector of the same
// type and would be accepted in its place.
const std::vector<CCStoreSpecialOfferState>& CCStoreSpecialStatus::SpecialOfferStatesList() const {
  return fields().specialOfferStates_;
}
int CCStoreSpecialStatus::SpecialOfferStatesCount() const {
  return static_cast<int>(fields().specialOfferStates_.size());
}
// The offer at a given position may change after a refresh, as an index is just a place in the
// list and not an identifier.
const CCStoreSpecialOfferState& CCStoreSpecialStatus::GetSpecialOfferStates(int index) const {
  return fields().specialOfferStates_.at(static_cast<std::size_t>(index));
}
// Through this reference an element can be replaced, but its fields are altered by building a new
// CCStoreSpecialOfferState and assigning it.
std::vector<CCStoreSpecialOfferState>& CCStoreSpecialStatus::Builder::SpecialOfferStatesList() {
  return PrepareBuilder().specialOfferStates_;
}
int CCStoreSpecialStatus::Builder::SpecialOfferStatesCount() const {
  return static_cast<int>(Current().specialOfferStates_.size());
}
const CCStoreSpecialOfferState& CCStoreSpecialStatus::Builder::GetSpecialOfferStates(int index) const {
  return Current().specialOfferStates_.at(static_cast<std::size_t>(index));
}
// The usual way to update one offer, for instance after its purchase count has changed: build the
// new state and store it at the old index.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetSpecialOfferStates(int index, CCStoreSpecialOfferState value) {
  PrepareBuilder().specialOfferStates_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddSpecialOfferStates(CCStoreSpecialOfferState value) {
  PrepareBuilder().specialOfferStates_.push_back(std::move(value));
  return *this;
}
// Copies each offer state, including its price list, so use AddSpecialOfferStates with a moved
// value for large single elements.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddRangeSpecialOfferStates(std::span<const CCStoreSpecialOfferState> values) {
  auto& list = PrepareBuilder().specialOfferStates_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddRangeSpecialOfferStates(std::initializer_list<CCStoreSpecialOfferState> values) {
  return AddRangeSpecialOfferStates(std::span<const CCStoreSpecialOfferState>(values.begin(), values.size()));
}
// Empties this list only; boxStates_ and the refresh time stay, so a full reset needs three calls.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::ClearSpecialOfferStates() {
  PrepareBuilder().specialOfferStates_.clear();
  return *this;
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetSpecialOfferStates(int index, CCStoreSpecialOfferState::Builder& builderForValue) {
  return SetSpecialOfferStates(index, builderForValue.Build());
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetSpecialOfferStates(int index, CCStoreSpecialOfferState::Builder&& builderForValue) {
  return SetSpecialOfferStates(index, builderForValue.Build());
}
// The built state includes the prices added to the builder so far; later additions to that builder
// need a new call.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddSpecialOfferStates(CCStoreSpecialOfferState::Builder& builderForValue) {
  return AddSpecialOfferStates(builderForValue.Build());
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddSpecialOfferStates(CCStoreSpecialOfferState::Builder&& builderForValue) {
  return AddSpecialOfferStates(builderForValue.Build());
}
// The second list, field 2. It has the same accessors as the special offers and shares no storage
// with them.
const std::vector<CCStoreSpecialOfferState>& CCStoreSpecialStatus::BoxStatesList() const {
  return fields().boxStates_;
}
int CCStoreSpecialStatus::BoxStatesCount() const {
  return static_cast<int>(fields().boxStates_.size());
}
// Indices count from 0 separately in each list, so an index taken from the special offers is not
// valid for the boxes.
const CCStoreSpecialOfferState& CCStoreSpecialStatus::GetBoxStates(int index) const {
  return fields().boxStates_.at(static_cast<std::size_t>(index));
}
std::vector<CCStoreSpecialOfferState>& CCStoreSpecialStatus::Builder::BoxStatesList() {
  return PrepareBuilder().boxStates_;
}
int CCStoreSpecialStatus::Builder::BoxStatesCount() const {
  return static_cast<int>(Current().boxStates_.size());
}
const CCStoreSpecialOfferState& CCStoreSpecialStatus::Builder::GetBoxStates(int index) const {
  return Current().boxStates_.at(static_cast<std::size_t>(index));
}
// Throws when the position does not exist in boxStates_, even if the special-offer list is long
// enough.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetBoxStates(int index, CCStoreSpecialOfferState value) {
  PrepareBuilder().boxStates_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends to the box list; the element type would fit the other list too, so the method name is
// what makes the choice.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddBoxStates(CCStoreSpecialOfferState value) {
  PrepareBuilder().boxStates_.push_back(std::move(value));
  return *this;
}
// The span must come from outside boxStates_, but it may view the special-offer list, which is a
// different vector.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddRangeBoxStates(std::span<const CCStoreSpecialOfferState> values) {
  auto& list = PrepareBuilder().boxStates_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddRangeBoxStates(std::initializer_list<CCStoreSpecialOfferState> values) {
  return AddRangeBoxStates(std::span<const CCStoreSpecialOfferState>(values.begin(), values.size()));
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::ClearBoxStates() {
  PrepareBuilder().boxStates_.clear();
  return *this;
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetBoxStates(int index, CCStoreSpecialOfferState::Builder& builderForValue) {
  return SetBoxStates(index, builderForValue.Build());
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetBoxStates(int index, CCStoreSpecialOfferState::Builder&& builderForValue) {
  return SetBoxStates(index, builderForValue.Build());
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddBoxStates(CCStoreSpecialOfferState::Builder& builderForValue) {
  return AddBoxStates(builderForValue.Build());
}
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::AddBoxStates(CCStoreSpecialOfferState::Builder&& builderForValue) {
  return AddBoxStates(builderForValue.Build());
}
bool CCStoreSpecialStatus::HasRefreshTime() const { return fields().hasRefreshTime; }
std::int64_t CCStoreSpecialStatus::RefreshTime() const { return fields().refreshTime_; }
bool CCStoreSpecialStatus::Builder::HasRefreshTime() const { return Current().hasRefreshTime; }
std::int64_t CCStoreSpecialStatus::Builder::RefreshTime() const { return Current().refreshTime_; }
// Stores a time as a 64-bit number and does not trigger a refresh or touch the lists.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::SetRefreshTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.refreshTime_ = std::move(value);
  fields.hasRefreshTime = true;
  return *this;
}
// Leaves 0 in the field. A reader that compares it with the current time without asking
// HasRefreshTime() would take the offers as long overdue.
CCStoreSpecialStatus::Builder& CCStoreSpecialStatus::Builder::ClearRefreshTime() {
  auto& fields = PrepareBuilder();
  fields.refreshTime_ = std::int64_t(0);
  fields.hasRefreshTime = false;
  return *this;
}

// Covers the status message itself; the offer states inside it have their own pair of
// instantiations above.
template class Message<CCStoreSpecialStatus, CCStoreSpecialStatusFields>;
template class MessageBuilder<CCStoreSpecialStatus::Builder, CCStoreSpecialStatus, CCStoreSpecialStatusFields>;

// One nested message under number 1. Further data would be added here with the next number and
// leave the numbers of CCAssetData alone.
template <class V, class... S>
void CCAssetRelatedDataFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "store_special_status", Label::Optional}, Singular{fields.hasStoreSpecialStatus, fields.storeSpecialStatus_}...);
}
bool CCAssetRelatedDataFields::IsInitialized() const { return true; }

bool CCAssetRelatedData::HasStoreSpecialStatus() const { return fields().hasStoreSpecialStatus; }
// Second-to-last step on the way from the asset data to the offers; an unset status appears as a
// default one with both lists empty.
const CCStoreSpecialStatus& CCAssetRelatedData::StoreSpecialStatus() const { return fields().storeSpecialStatus_; }
bool CCAssetRelatedData::Builder::HasStoreSpecialStatus() const { return Current().hasStoreSpecialStatus; }
const CCStoreSpecialStatus& CCAssetRelatedData::Builder::StoreSpecialStatus() const { return Current().storeSpecialStatus_; }
// Replaces the status in this wrapper. To change it inside an existing CCAssetData, the new
// wrapper has to be stored there with SetRelatedData.
CCAssetRelatedData::Builder& CCAssetRelatedData::Builder::SetStoreSpecialStatus(CCStoreSpecialStatus value) {
  auto& fields = PrepareBuilder();
  fields.storeSpecialStatus_ = std::move(value);
  fields.hasStoreSpecialStatus = true;
  return *this;
}
// The wrapper itself remains, so its parent can still report that related data is present while
// there is no status in it.
CCAssetRelatedData::Builder& CCAssetRelatedData::Builder::ClearStoreSpecialStatus() {
  auto& fields = PrepareBuilder();
  fields.storeSpecialStatus_ = CCStoreSpecialStatus();
  fields.hasStoreSpecialStatus = false;
  return *this;
}
CCAssetRelatedData::Builder& CCAssetRelatedData::Builder::SetStoreSpecialStatus(CCStoreSpecialStatus::Builder& builderForValue) {
  return SetStoreSpecialStatus(builderForValue.Build());
}
CCAssetRelatedData::Builder& CCAssetRelatedData::Builder::SetStoreSpecialStatus(CCStoreSpecialStatus::Builder&& builderForValue) {
  return SetStoreSpecialStatus(builderForValue.Build());
}
// Merges one level further down than MergeRelatedData, which works on the wrapper as a whole.
CCAssetRelatedData::Builder& CCAssetRelatedData::Builder::MergeStoreSpecialStatus(const CCStoreSpecialStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasStoreSpecialStatus, fields.storeSpecialStatus_, value);
  return *this;
}

template class Message<CCAssetRelatedData, CCAssetRelatedDataFields>;
template class MessageBuilder<CCAssetRelatedData::Builder, CCAssetRelatedData, CCAssetRelatedDataFields>;

// Type and id come first, as in the other item messages, followed by two 64-bit times and a 32-bit
// counter.
template <class V, class... S>
void CCPromotionItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{3, "start_time", Label::Optional}, Singular{fields.hasStartTime, fields.startTime_}...);
  visit(FieldDef{4, "end_time", Label::Optional}, Singular{fields.hasEndTime, fields.endTime_}...);
  visit(FieldDef{5, "client_show_cnt", Label::Optional}, Singular{fields.hasClientShowCnt, fields.clientShowCnt_}...);
}
bool CCPromotionItemFields::IsInitialized() const { return true; }

bool CCPromotionItem::HasType() const { return fields().hasType; }
std::int32_t CCPromotionItem::Type() const { return fields().type_; }
bool CCPromotionItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCPromotionItem::Builder::Type() const { return Current().type_; }
// Does not change the id, so both have to be set to identify a promotion by type and id.
CCPromotionItem::Builder& CCPromotionItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCPromotionItem::Builder& CCPromotionItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCPromotionItem::HasId() const { return fields().hasId; }
std::int32_t CCPromotionItem::Id() const { return fields().id_; }
bool CCPromotionItem::Builder::HasId() const { return Current().hasId; }
std::int32_t CCPromotionItem::Builder::Id() const { return Current().id_; }
CCPromotionItem::Builder& CCPromotionItem::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCPromotionItem::Builder& CCPromotionItem::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCPromotionItem::HasStartTime() const { return fields().hasStartTime; }
std::int64_t CCPromotionItem::StartTime() const { return fields().startTime_; }
bool CCPromotionItem::Builder::HasStartTime() const { return Current().hasStartTime; }
std::int64_t CCPromotionItem::Builder::StartTime() const { return Current().startTime_; }
// Sets the start alone. The end keeps its value, which may now lie before the new start.
CCPromotionItem::Builder& CCPromotionItem::Builder::SetStartTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.startTime_ = std::move(value);
  fields.hasStartTime = true;
  return *this;
}
// A reader should take HasStartTime() being false as "no start given", since StartTime() reads 0.
CCPromotionItem::Builder& CCPromotionItem::Builder::ClearStartTime() {
  auto& fields = PrepareBuilder();
  fields.startTime_ = std::int64_t(0);
  fields.hasStartTime = false;
  return *this;
}
bool CCPromotionItem::HasEndTime() const { return fields().hasEndTime; }
std::int64_t CCPromotionItem::EndTime() const { return fields().endTime_; }
bool CCPromotionItem::Builder::HasEndTime() const { return Current().hasEndTime; }
std::int64_t CCPromotionItem::Builder::EndTime() const { return Current().endTime_; }
// The end is stored without reference to the start, and the unit has to be the same for both if
// they are to be compared.
CCPromotionItem::Builder& CCPromotionItem::Builder::SetEndTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.endTime_ = std::move(value);
  fields.hasEndTime = true;
  return *this;
}
// With the end unset EndTime() is 0, so a test such as "now is later than the end" would be true;
// ask HasEndTime() first.
CCPromotionItem::Builder& CCPromotionItem::Builder::ClearEndTime() {
  auto& fields = PrepareBuilder();
  fields.endTime_ = std::int64_t(0);
  fields.hasEndTime = false;
  return *this;
}
bool CCPromotionItem::HasClientShowCnt() const { return fields().hasClientShowCnt; }
std::int32_t CCPromotionItem::ClientShowCnt() const { return fields().clientShowCnt_; }
bool CCPromotionItem::Builder::HasClientShowCnt() const { return Current().hasClientShowCnt; }
std::int32_t CCPromotionItem::Builder::ClientShowCnt() const { return Current().clientShowCnt_; }
// Replaces the counter. Counting one more display means storing ClientShowCnt() + 1.
CCPromotionItem::Builder& CCPromotionItem::Builder::SetClientShowCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.clientShowCnt_ = std::move(value);
  fields.hasClientShowCnt = true;
  return *this;
}
CCPromotionItem::Builder& CCPromotionItem::Builder::ClearClientShowCnt() {
  auto& fields = PrepareBuilder();
  fields.clientShowCnt_ = std::int32_t(0);
  fields.hasClientShowCnt = false;
  return *this;
}

template class Message<CCPromotionItem, CCPromotionItemFields>;
template class MessageBuilder<CCPromotionItem::Builder, CCPromotionItem, CCPromotionItemFields>;

// Carries one string and no filter for particular promotions; the answer has a list for the
// result.
template <class V, class... S>
void CCGetPromotionRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCGetPromotionRequestFields::IsInitialized() const { return true; }

bool CCGetPromotionRequest::HasId() const { return fields().hasId; }
const std::string& CCGetPromotionRequest::Id() const { return fields().id_; }
bool CCGetPromotionRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetPromotionRequest::Builder::Id() const { return Current().id_; }
// Marks the field as present and gives the builder back, so the request can be finished in the
// same expression.
CCGetPromotionRequest::Builder& CCGetPromotionRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGetPromotionRequest::Builder& CCGetPromotionRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGetPromotionRequest, CCGetPromotionRequestFields>;
template class MessageBuilder<CCGetPromotionRequest::Builder, CCGetPromotionRequest, CCGetPromotionRequestFields>;

// Ends with a boolean after the list, so the visitor sees a number, a list of messages and a bool
// in this order.
template <class V, class... S>
void CCGetPromotionResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "items", Label::Repeated}, Repeated{fields.items_}...);
  visit(FieldDef{3, "server_push", Label::Optional}, Singular{fields.hasServerPush, fields.serverPush_}...);
}
bool CCGetPromotionResponseFields::IsInitialized() const { return true; }

bool CCGetPromotionResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetPromotionResponse::Result() const { return fields().result_; }
bool CCGetPromotionResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetPromotionResponse::Builder::Result() const { return Current().result_; }
// Does not depend on the list: a result can be reported with no promotions at all.
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Returned by reference, so iterate with const auto& to avoid copying each promotion.
const std::vector<CCPromotionItem>& CCGetPromotionResponse::ItemsList() const {
  return fields().items_;
}
int CCGetPromotionResponse::ItemsCount() const {
  return static_cast<int>(fields().items_.size());
}
// Bounds are checked. The position follows the order of insertion, with no sorting by start time
// or type.
const CCPromotionItem& CCGetPromotionResponse::GetItems(int index) const {
  return fields().items_.at(static_cast<std::size_t>(index));
}
std::vector<CCPromotionItem>& CCGetPromotionResponse::Builder::ItemsList() {
  return PrepareBuilder().items_;
}
int CCGetPromotionResponse::Builder::ItemsCount() const {
  return static_cast<int>(Current().items_.size());
}
const CCPromotionItem& CCGetPromotionResponse::Builder::GetItems(int index) const {
  return Current().items_.at(static_cast<std::size_t>(index));
}
// Exchanges one promotion for another, for example after its display counter has been updated on a
// builder.
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::SetItems(int index, CCPromotionItem value) {
  PrepareBuilder().items_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::AddItems(CCPromotionItem value) {
  PrepareBuilder().items_.push_back(std::move(value));
  return *this;
}
// Adds copies at the end and leaves the ones already there, even if they have the same type and
// id.
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::AddRangeItems(std::span<const CCPromotionItem> values) {
  auto& list = PrepareBuilder().items_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::AddRangeItems(std::initializer_list<CCPromotionItem> values) {
  return AddRangeItems(std::span<const CCPromotionItem>(values.begin(), values.size()));
}
// Affects neither the result nor the boolean, and afterwards the builder can be filled with a new
// set.
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::ClearItems() {
  PrepareBuilder().items_.clear();
  return *this;
}
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::SetItems(int index, CCPromotionItem::Builder& builderForValue) {
  return SetItems(index, builderForValue.Build());
}
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::SetItems(int index, CCPromotionItem::Builder&& builderForValue) {
  return SetItems(index, builderForValue.Build());
}
// Accepts a named builder, which can then be changed and passed again to add a second, different
// promotion.
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::AddItems(CCPromotionItem::Builder& builderForValue) {
  return AddItems(builderForValue.Build());
}
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::AddItems(CCPromotionItem::Builder&& builderForValue) {
  return AddItems(builderForValue.Build());
}
bool CCGetPromotionResponse::HasServerPush() const { return fields().hasServerPush; }
// Returns the value and not the presence, so false has two possible causes: set to false, or not
// set.
bool CCGetPromotionResponse::ServerPush() const { return fields().serverPush_; }
bool CCGetPromotionResponse::Builder::HasServerPush() const { return Current().hasServerPush; }
bool CCGetPromotionResponse::Builder::ServerPush() const { return Current().serverPush_; }
// Raises the presence flag for false as well as for true, so a sender can state explicitly that
// this is not a push.
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::SetServerPush(bool value) {
  auto& fields = PrepareBuilder();
  fields.serverPush_ = std::move(value);
  fields.hasServerPush = true;
  return *this;
}
// Restores the state in which the sender says nothing about it, which a reader can recognise by
// HasServerPush().
CCGetPromotionResponse::Builder& CCGetPromotionResponse::Builder::ClearServerPush() {
  auto& fields = PrepareBuilder();
  fields.serverPush_ = bool(false);
  fields.hasServerPush = false;
  return *this;
}

// The last pair of instantiations. A message added to this source needs such a pair as well, or
// uses of its base-class members elsewhere will fail to link.
template class Message<CCGetPromotionResponse, CCGetPromotionResponseFields>;
template class MessageBuilder<CCGetPromotionResponse::Builder, CCGetPromotionResponse, CCGetPromotionResponseFields>;

}  // namespace brisvane::wire
