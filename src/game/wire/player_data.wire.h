// Made from game/wire/player_data.proto by protoc-gen-wire. The records and builders of its messages.
#pragma once

#include "game/wire/record.h"

namespace brisvane::wire {

// Holds the player data messages as typed protobuf records: a message class gives read access, and
// its nested Builder gathers values and hands out such a message. Neither kind declares a data
// member of its own; the state sits in the Message and MessageBuilder bases, behind Fields structs
// that are just named here. The order matters: forward declarations first, then the message
// classes, then the builders, then the extern template lines. Builder signatures name nested types
// such as CCAvatarItem::Builder, which needs the enclosing message to be complete. Hand edits are
// lost when the generator runs again, so changes belong in the .proto.
class CCWeaponItem;
// The struct stays incomplete throughout this header, so code that includes it cannot depend on
// how the fields are stored. Anything that reads or writes a stored field has to be compiled where
// the struct is defined.
struct CCWeaponItemFields;
class CCAssetData;
struct CCAssetDataFields;
class CCEquippedWeapon;
struct CCEquippedWeaponFields;
class CCAssetDataRequest;
struct CCAssetDataRequestFields;
class CCAssetDataResponse;
struct CCAssetDataResponseFields;
class CCRewardItem;
struct CCRewardItemFields;
class CCEquipWeaponRequest;
struct CCEquipWeaponRequestFields;
class CCEquipWeaponResponse;
struct CCEquipWeaponResponseFields;
class CCUpgradeWeaponRequest;
struct CCUpgradeWeaponRequestFields;
class CCUpgradeWeaponResponse;
struct CCUpgradeWeaponResponseFields;
class CCUpdateBaseInfoRequest;
struct CCUpdateBaseInfoRequestFields;
class CCUpdateBaseInfoResponse;
struct CCUpdateBaseInfoResponseFields;
class CCRefreshStoreSpeicalOfferRequest;
struct CCRefreshStoreSpeicalOfferRequestFields;
class CCRefreshStoreSpeicalOfferResponse;
struct CCRefreshStoreSpeicalOfferResponseFields;
class CCUpdatePromotionItemRequest;
struct CCUpdatePromotionItemRequestFields;
class CCItem;
struct CCItemFields;
// CCEquipWeaponResponse and CCUpdateBaseInfoResponse return this class by reference well above its
// definition, which needs no more than this declaration.
class CCBaseData;
struct CCBaseDataFields;
// CCAssetData returns std::vector<CCAvatarItem> by reference before CCAvatarItem is defined. A
// declaration may name a vector of an incomplete type like this, because the vector is not
// instantiated until a caller uses it.
class CCAvatarItem;
struct CCAvatarItemFields;
class CCUserData;
struct CCUserDataFields;
class CCUserDataRequest;
struct CCUserDataRequestFields;
class CCUserDataResponse;
struct CCUserDataResponseFields;
class CCCtrlData;
struct CCCtrlDataFields;
class CCCountry;
struct CCCountryFields;
class CCUnlockAllEquipment;
struct CCUnlockAllEquipmentFields;
class CCTimeBoxItem;
struct CCTimeBoxItemFields;
class CCComBoxItem;
struct CCComBoxItemFields;
class CCOpenBoxRequest;
struct CCOpenBoxRequestFields;
class CCOpenBoxResponse;
struct CCOpenBoxResponseFields;
class CCHandleTimeBoxRequest;
struct CCHandleTimeBoxRequestFields;
class CCHandleTimeBoxResponse;
struct CCHandleTimeBoxResponseFields;
class CCBuyItemRequest;
struct CCBuyItemRequestFields;
class CCBuyItemResponse;
struct CCBuyItemResponseFields;
class CCBillData;
struct CCBillDataFields;
class CCStoreSpecialOfferState;
struct CCStoreSpecialOfferStateFields;
class CCStoreSpecialStatus;
struct CCStoreSpecialStatusFields;
// Declared ahead because CCAssetData, near the top, has an accessor for it, while the class itself
// is defined near the end of the records, after the store types it contains.
class CCAssetRelatedData;
struct CCAssetRelatedDataFields;
class CCPromotionItem;
struct CCPromotionItemFields;
class CCGetPromotionRequest;
struct CCGetPromotionRequestFields;
class CCGetPromotionResponse;
struct CCGetPromotionResponseFields;

// A message is read through const accessors and has no setters, so a change means going through
// the Builder to a new message. The class passes itself to Message as a template argument, which
// lets the shared base return and compare the concrete type without virtual calls. Being final, it
// cannot be extended by a subclass that the base would not know of.
class CCWeaponItem final : public Message<CCWeaponItem, CCWeaponItemFields> {
 public:
  // Declared here and defined after the message classes. The friend line below needs the name, and
  // a pointer-free template argument such as this one may still be incomplete at that point.
  class Builder;
  // The protobuf full name, package first and then message. It differs from the C++ namespace, so
  // it must follow the .proto and not the C++ scope. As a constexpr static member it is implicitly
  // inline and needs no definition in a source file.
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCWeaponItem";
  // Field numbers are the identity of a field in encoded data; names are not sent in the binary
  // form. Giving a number to another field would make data encoded earlier decode into the wrong
  // place.
  static constexpr int IdFieldNumber = 1;
  static constexpr int LvFieldNumber = 2;
  static constexpr int NumFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCWeaponItemFieldNames = {"id", "lv", "num"};
  // A tag is the field number times eight plus the wire type. Here the three integers use type 0,
  // varint, so id is 1*8+0 = 8, lv is 2*8+0 = 16 and num is 3*8+0 = 24. The two arrays are
  // parallel, so a reordering of one has to be made in the other as well.
  static constexpr std::array<std::uint32_t, 3> _cCWeaponItemFieldTags = {8, 16, 24};

  // Public, so an empty message can be had without a builder, and containers that need default
  // construction work. No fields pointer is given; the default constructor of the base decides
  // what stands in for it.
  CCWeaponItem() = default;
  // Presence is tracked apart from the value. Use this where a field that was not set has to be
  // told from one that was set to zero, because the int32 accessor alone cannot show the
  // difference.
  bool HasId() const;
  std::int32_t Id() const;
  bool HasLv() const;
  std::int32_t Lv() const;
  bool HasNum() const;
  std::int32_t Num() const;

 private:
  // MessageBuilder is neither a nested class nor the class itself, so without this friendship it
  // could not reach the private constructor that wraps a filled Fields record. The grant is for
  // this one instantiation; builders of other messages gain no access.
  friend class MessageBuilder<Builder, CCWeaponItem, CCWeaponItemFields>;
  // The pointer is typed const void because the Fields struct is incomplete here, and a shared_ptr
  // keeps the right deleter even so. The price is that the compiler cannot check the pointee: it
  // must point to a CCWeaponItemFields. The const keeps holders from changing a record that others
  // may share. It is explicit since a shared_ptr to almost any type converts to this parameter.
  explicit CCWeaponItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Six of its lists hold the same element type, CCWeaponItem, so the compiler will not notice a gun
// placed among the sights. The list an element sits in is what tells its kind, since CCWeaponItem
// itself has no type field.
class CCAssetData final : public Message<CCAssetData, CCAssetDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAssetData";
  static constexpr int IdFieldNumber = 1;
  // From guns to bullets the numbers run from 2 to 7, one higher than the matching single fields
  // in CCEquippedWeapon, where gun is 1 and bullet is 6. Constants of the two classes must not be
  // swapped.
  static constexpr int GunsFieldNumber = 2;
  static constexpr int SightsFieldNumber = 3;
  static constexpr int SupportPlatesFieldNumber = 4;
  static constexpr int HandlesFieldNumber = 5;
  static constexpr int MuzzlesFieldNumber = 6;
  static constexpr int BulletsFieldNumber = 7;
  static constexpr int AvatarsFieldNumber = 8;
  // The one submessage in this class that is not repeated, which is why it has a Has accessor and
  // no Count or index accessor.
  static constexpr int RelatedDataFieldNumber = 9;
  static constexpr int ComBoxesFieldNumber = 10;
  static constexpr int TimeBoxesFieldNumber = 11;
  static constexpr int FreeEnterTicketsFieldNumber = 12;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 12> _cCAssetDataFieldNames = {"avatars", "bullets", "com_boxes", "free_enter_tickets", "guns", "handles", "id", "muzzles", "related_data", "sights", "support_plates", "time_boxes"};
  // Strings and submessages both use wire type 2, length-delimited, so every tag here leaves 2
  // when divided by 8: avatars is 8*8+2 = 66 and free_enter_tickets is 12*8+2 = 98. For a repeated
  // message field the tag is written again before each element. The values look shuffled because
  // they follow the sorted names, not the field numbers.
  static constexpr std::array<std::uint32_t, 12> _cCAssetDataFieldTags = {66, 58, 82, 98, 18, 42, 10, 50, 74, 26, 34, 90};

  CCAssetData() = default;
  // This field is text here but an int32 in CCWeaponItem, CCItem and several others. The tag shows
  // it too: 10 for the text at number 1, against 8 for an integer at number 1.
  bool HasId() const;
  // Gives a reference instead of a copy. Copy the string if it has to outlive the message it was
  // read from.
  const std::string& Id() const;
  // Repeated fields have no Has accessor. An empty list and a list that was never filled look the
  // same, on the wire as well, so code must not try to read a meaning into the difference.
  const std::vector<CCWeaponItem>& GunsList() const;
  // The count is a signed int to match the index parameter of the element accessor. Comparing it
  // with the size() of a vector mixes signed and unsigned, so a loop over the list is best written
  // with an int index.
  int GunsCount() const;
  // Valid indexes run from 0 to GunsCount() - 1. With an empty list no index is valid, so check
  // the count before asking for the first element.
  const CCWeaponItem& GetGuns(int index) const;
  const std::vector<CCWeaponItem>& SightsList() const;
  int SightsCount() const;
  const CCWeaponItem& GetSights(int index) const;
  const std::vector<CCWeaponItem>& SupportPlatesList() const;
  int SupportPlatesCount() const;
  const CCWeaponItem& GetSupportPlates(int index) const;
  const std::vector<CCWeaponItem>& HandlesList() const;
  int HandlesCount() const;
  const CCWeaponItem& GetHandles(int index) const;
  const std::vector<CCWeaponItem>& MuzzlesList() const;
  int MuzzlesCount() const;
  const CCWeaponItem& GetMuzzles(int index) const;
  const std::vector<CCWeaponItem>& BulletsList() const;
  int BulletsCount() const;
  const CCWeaponItem& GetBullets(int index) const;
  const std::vector<CCAvatarItem>& AvatarsList() const;
  int AvatarsCount() const;
  const CCAvatarItem& GetAvatars(int index) const;
  // Check this before reading the store status nested inside. RelatedData() returns a reference
  // and so has no way of saying that nothing was set.
  bool HasRelatedData() const;
  const CCAssetRelatedData& RelatedData() const;
  const std::vector<CCComBoxItem>& ComBoxesList() const;
  int ComBoxesCount() const;
  const CCComBoxItem& GetComBoxes(int index) const;
  const std::vector<CCTimeBoxItem>& TimeBoxesList() const;
  int TimeBoxesCount() const;
  const CCTimeBoxItem& GetTimeBoxes(int index) const;
  // These elements are CCItem and not one of the box or weapon types, so a ticket carries a type
  // and an int64 number besides its id.
  const std::vector<CCItem>& FreeEnterTicketsList() const;
  int FreeEnterTicketsCount() const;
  const CCItem& GetFreeEnterTickets(int index) const;

 private:
  friend class MessageBuilder<Builder, CCAssetData, CCAssetDataFields>;
  // The same type-erased hand-over as in the other messages: the record passed in has to be a
  // CCAssetDataFields. The pointer is moved on to the base, which avoids an extra change of the
  // shared reference count.
  explicit CCAssetData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One optional CCWeaponItem per slot, where CCAssetData keeps a list per kind. Since the slots
// share a type, the field is again what tells a sight from a muzzle.
class CCEquippedWeapon final : public Message<CCEquippedWeapon, CCEquippedWeaponFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCEquippedWeapon";
  // Numbering starts at 1 with the gun because this message has no id field in front. That shifts
  // the slots by one against the lists of CCAssetData.
  static constexpr int GunFieldNumber = 1;
  static constexpr int SightFieldNumber = 2;
  static constexpr int SupportPlateFieldNumber = 3;
  static constexpr int HandleFieldNumber = 4;
  static constexpr int MuzzleFieldNumber = 5;
  static constexpr int BulletFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCEquippedWeaponFieldNames = {"bullet", "gun", "handle", "muzzle", "sight", "support_plate"};
  // All six are submessages and so use wire type 2. Bullet comes first by name although its number
  // is the highest, 6*8+2 = 50, while gun at number 1 has 1*8+2 = 10 and sits second.
  static constexpr std::array<std::uint32_t, 6> _cCEquippedWeaponFieldTags = {50, 10, 34, 42, 18, 26};

  CCEquippedWeapon() = default;
  // A slot left unset differs from a slot that holds an item whose fields are zero. Code that
  // shows or compares a loadout should test presence first and read the item after that.
  bool HasGun() const;
  const CCWeaponItem& Gun() const;
  bool HasSight() const;
  const CCWeaponItem& Sight() const;
  bool HasSupportPlate() const;
  const CCWeaponItem& SupportPlate() const;
  bool HasHandle() const;
  const CCWeaponItem& Handle() const;
  bool HasMuzzle() const;
  const CCWeaponItem& Muzzle() const;
  bool HasBullet() const;
  const CCWeaponItem& Bullet() const;

 private:
  friend class MessageBuilder<Builder, CCEquippedWeapon, CCEquippedWeaponFields>;
  explicit CCEquippedWeapon(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A request that carries a single text field. The matching answer is a message of its own with a
// result code and the data.
class CCAssetDataRequest final : public Message<CCAssetDataRequest, CCAssetDataRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAssetDataRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCAssetDataRequestFieldNames = {"id"};
  // 1*8+2 = 10 for text at number 1. The other requests with just an id use the same tag, so for
  // equal ids their encoded bytes are identical. The bytes cannot tell which request was meant;
  // the receiver has to know the type by some other means.
  static constexpr std::array<std::uint32_t, 1> _cCAssetDataRequestFieldTags = {10};

  CCAssetDataRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCAssetDataRequest, CCAssetDataRequestFields>;
  explicit CCAssetDataRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The response messages in this header share one convention: result is field 1 and an int32, with
// the payload in the fields after it. The payload numbers differ from message to message, so they
// cannot be reused across them.
class CCAssetDataResponse final : public Message<CCAssetDataResponse, CCAssetDataResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAssetDataResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int AssetDataFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCAssetDataResponseFieldNames = {"asset_data", "result"};
  // The sorted order puts asset_data before result, so the tags read 18 and then 8. Result is a
  // varint at number 1, 1*8+0 = 8, and the asset data a submessage at number 2, 2*8+2 = 18.
  static constexpr std::array<std::uint32_t, 2> _cCAssetDataResponseFieldTags = {18, 8};

  CCAssetDataResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // Result and payload are present or absent independently of each other. Nothing in the type ties
  // a result value to the payload, so test this before using AssetData().
  bool HasAssetData() const;
  const CCAssetData& AssetData() const;

 private:
  friend class MessageBuilder<Builder, CCAssetDataResponse, CCAssetDataResponseFields>;
  explicit CCAssetDataResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Carries up to two CCItem values next to a state. The two are separate optional fields of the
// same type, so a swap between them compiles without complaint.
class CCRewardItem final : public Message<CCRewardItem, CCRewardItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRewardItem";
  static constexpr int StateFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int RepItemFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCRewardItemFieldNames = {"item", "rep_item", "state"};
  // item and rep_item are submessages at numbers 2 and 3, hence 18 and 26; state is a varint at
  // number 1, hence 8. The underscore sorts by its byte value, which matters for names such as
  // rep_item when fields are added.
  static constexpr std::array<std::uint32_t, 3> _cCRewardItemFieldTags = {18, 26, 8};

  CCRewardItem() = default;
  bool HasState() const;
  std::int32_t State() const;
  bool HasItem() const;
  const CCItem& Item() const;
  // The second item is optional in its own right. It can be tested without looking at the first
  // one or at State().
  bool HasRepItem() const;
  const CCItem& RepItem() const;

 private:
  friend class MessageBuilder<Builder, CCRewardItem, CCRewardItemFields>;
  explicit CCRewardItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has the same layout as CCUpgradeWeaponRequest and CCOpenBoxRequest: text at number 1 and a
// CCItem at number 2. They remain distinct C++ types with no conversion between them, which keeps
// a request from being sent as another by accident inside the program.
class CCEquipWeaponRequest final : public Message<CCEquipWeaponRequest, CCEquipWeaponRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCEquipWeaponRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCEquipWeaponRequestFieldNames = {"id", "item"};
  static constexpr std::array<std::uint32_t, 2> _cCEquipWeaponRequestFieldTags = {10, 18};

  CCEquipWeaponRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  // The weapon is named by a CCItem and not by a CCWeaponItem. The two number their fields
  // differently: id has tag 16 in CCItem and 8 in CCWeaponItem, so one cannot be decoded as the
  // other.
  const CCItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCEquipWeaponRequest, CCEquipWeaponRequestFields>;
  explicit CCEquipWeaponRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Returns the base data and the control data as two separate parts, where the upgrade, box and
// purchase responses return a whole CCUserData. Code that applies the answer therefore has no
// asset lists to refresh from it.
class CCEquipWeaponResponse final : public Message<CCEquipWeaponResponse, CCEquipWeaponResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCEquipWeaponResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int BaseDataFieldNumber = 3;
  static constexpr int CtrlDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCEquipWeaponResponseFieldNames = {"base_data", "ctrl_data", "item", "result"};
  // The sorted names give the numbers 3, 4, 2, 1, and with wire types 2, 2, 2 and 0 the tags
  // become 26, 34, 18 and 8.
  static constexpr std::array<std::uint32_t, 4> _cCEquipWeaponResponseFieldTags = {26, 34, 18, 8};

  CCEquipWeaponResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  // CCCtrlData reaches the client in this response alone among the messages declared here;
  // CCUserData has no field for it.
  bool HasCtrlData() const;
  const CCCtrlData& CtrlData() const;

 private:
  friend class MessageBuilder<Builder, CCEquipWeaponResponse, CCEquipWeaponResponseFields>;
  explicit CCEquipWeaponResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Same fields, numbers and tags as CCEquipWeaponRequest. The class name and the full name are what
// set the two apart.
class CCUpgradeWeaponRequest final : public Message<CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpgradeWeaponRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUpgradeWeaponRequestFieldNames = {"id", "item"};
  static constexpr std::array<std::uint32_t, 2> _cCUpgradeWeaponRequestFieldTags = {10, 18};

  CCUpgradeWeaponRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields>;
  explicit CCUpgradeWeaponRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Answers with the full user data beside the item, so both the base data and the asset lists can
// be taken from the one message.
class CCUpgradeWeaponResponse final : public Message<CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpgradeWeaponResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int UserDataFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCUpgradeWeaponResponseFieldNames = {"item", "result", "user_data"};
  // user_data is number 3 here and so has tag 3*8+2 = 26. In CCUserDataResponse and
  // CCBuyItemResponse it is number 2 with tag 18, and in CCHandleTimeBoxResponse number 5 with tag
  // 42.
  static constexpr std::array<std::uint32_t, 3> _cCUpgradeWeaponResponseFieldTags = {18, 8, 26};

  CCUpgradeWeaponResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields>;
  explicit CCUpgradeWeaponResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The editable values are optional fields side by side with an operation flag. As presence is
// tracked for each field, a sender can fill in just the ones that matter for the operation.
class CCUpdateBaseInfoRequest final : public Message<CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpdateBaseInfoRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int OpFlagFieldNumber = 2;
  static constexpr int NameFieldNumber = 3;
  static constexpr int AvatarIdFieldNumber = 4;
  static constexpr int RoleIdFieldNumber = 5;
  static constexpr int RoleSkinIdFieldNumber = 6;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 6> _cCUpdateBaseInfoRequestFieldNames = {"avatar_id", "id", "name", "op_flag", "role_id", "role_skin_id"};
  // Integers and texts are mixed here, so the wire types vary: avatar_id is 4*8+0 = 32, id is
  // 1*8+2 = 10, name is 3*8+2 = 26 and op_flag is 2*8+0 = 16. Changing a field from integer to
  // text would change its tag even with the number kept.
  static constexpr std::array<std::uint32_t, 6> _cCUpdateBaseInfoRequestFieldTags = {32, 10, 26, 16, 40, 48};

  CCUpdateBaseInfoRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  // A plain int32 and not an enum, so the compiler accepts any number for it. The meaning of the
  // values is agreed outside this header.
  bool HasOpFlag() const;
  std::int32_t OpFlag() const;
  // An empty name that was set and a name that was not set both read as empty text. This call is
  // what separates them.
  bool HasName() const;
  const std::string& Name() const;
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  bool HasRoleId() const;
  std::int32_t RoleId() const;
  bool HasRoleSkinId() const;
  std::int32_t RoleSkinId() const;

 private:
  friend class MessageBuilder<Builder, CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields>;
  explicit CCUpdateBaseInfoRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Returns the base data alone. The asset lists are not part of this answer, so a caller has to
// leave its stored ones as they are.
class CCUpdateBaseInfoResponse final : public Message<CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpdateBaseInfoResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int BaseDataFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUpdateBaseInfoResponseFieldNames = {"base_data", "result"};
  static constexpr std::array<std::uint32_t, 2> _cCUpdateBaseInfoResponseFieldTags = {18, 8};

  CCUpdateBaseInfoResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;

 private:
  friend class MessageBuilder<Builder, CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields>;
  explicit CCUpdateBaseInfoResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Asks with nothing but a text id; the store status comes back in the matching response.
class CCRefreshStoreSpeicalOfferRequest final : public Message<CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRefreshStoreSpeicalOfferRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCRefreshStoreSpeicalOfferRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCRefreshStoreSpeicalOfferRequestFieldTags = {10};

  CCRefreshStoreSpeicalOfferRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields>;
  explicit CCRefreshStoreSpeicalOfferRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The returned CCStoreSpecialStatus is the type that also sits inside CCAssetRelatedData, so one
// handler can serve both sources. Its field number differs, though: 2 here and 1 there.
class CCRefreshStoreSpeicalOfferResponse final : public Message<CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCRefreshStoreSpeicalOfferResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int StoreSpecialStatusFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCRefreshStoreSpeicalOfferResponseFieldNames = {"result", "store_special_status"};
  // In this message the sorted order and the field order happen to agree, so the tags ascend:
  // 1*8+0 = 8 and 2*8+2 = 18. That is chance and not a rule to count on.
  static constexpr std::array<std::uint32_t, 2> _cCRefreshStoreSpeicalOfferResponseFieldTags = {8, 18};

  CCRefreshStoreSpeicalOfferResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasStoreSpecialStatus() const;
  const CCStoreSpecialStatus& StoreSpecialStatus() const;

 private:
  friend class MessageBuilder<Builder, CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields>;
  explicit CCRefreshStoreSpeicalOfferResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Looks like the other requests made of id and item, with the same tags 10 and 18, but the item is
// a CCPromotionItem. Decoding it as a request with a CCItem would not fail on the tags: both item
// types start with an integer type and id, and tag 24 would put a start time into the number.
class CCUpdatePromotionItemRequest final : public Message<CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUpdatePromotionItemRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUpdatePromotionItemRequestFieldNames = {"id", "item"};
  static constexpr std::array<std::uint32_t, 2> _cCUpdatePromotionItemRequestFieldTags = {10, 18};

  CCUpdatePromotionItemRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCPromotionItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields>;
  explicit CCUpdatePromotionItemRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The general item value, used for weapons in requests, for rewards, for tickets and for prices.
// Type comes at number 1 and id at number 2, while CCWeaponItem and CCAvatarItem have their id at
// number 1.
class CCItem final : public Message<CCItem, CCItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int IdFieldNumber = 2;
  static constexpr int NumFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCItemFieldNames = {"id", "num", "type"};
  // Three varints: id 2*8 = 16, num 3*8 = 24, type 1*8 = 8. The tag does not tell int32 from
  // int64, since both are varints; the width is fixed by the .proto and has to agree on both ends.
  static constexpr std::array<std::uint32_t, 3> _cCItemFieldTags = {16, 24, 8};

  CCItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasNum() const;
  // This is 64 bits wide, while Num() in CCWeaponItem and CCComBoxItem has 32. Copying from here
  // into one of those needs a range check, because a value above 2147483647 does not fit.
  std::int64_t Num() const;

 private:
  friend class MessageBuilder<Builder, CCItem, CCItemFields>;
  explicit CCItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The largest message here by field count, with single values and one nested CCEquippedWeapon but
// no lists. Each value is optional by itself, so a partly filled record is legal and readers
// should not assume that one field being set means another is.
class CCBaseData final : public Message<CCBaseData, CCBaseDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCBaseData";
  static constexpr int IdFieldNumber = 1;
  static constexpr int NameFieldNumber = 2;
  static constexpr int CoinFieldNumber = 3;
  static constexpr int GemFieldNumber = 4;
  static constexpr int CupFieldNumber = 5;
  static constexpr int LvFieldNumber = 6;
  static constexpr int ExpFieldNumber = 7;
  static constexpr int AvatarIdFieldNumber = 8;
  static constexpr int SocialIdFieldNumber = 9;
  static constexpr int RegionIdFieldNumber = 10;
  static constexpr int EquippedWeaponFieldNumber = 11;
  static constexpr int ScoreFieldNumber = 12;
  static constexpr int SyncAccountFlagFieldNumber = 13;
  static constexpr int RoleIdFieldNumber = 14;
  static constexpr int RoleSkinIdFieldNumber = 15;
  // Fields numbered 16 and up cost one more byte for each tag, since 16*8 = 128 no longer fits the
  // seven value bits of a one-byte varint. Numbers 1 to 15 are the cheap ones.
  static constexpr int FirstBillTimeFieldNumber = 16;
  static constexpr int BillTimeFieldNumber = 17;
  static constexpr int InitClientVersionFieldNumber = 18;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 18> _cCBaseDataFieldNames = {"avatar_id", "bill_time", "coin", "cup", "equipped_weapon", "exp", "first_bill_time", "gem", "id", "init_client_version", "lv", "name", "region_id", "role_id", "role_skin_id", "score", "social_id", "sync_account_flag"};
  // The highest tags show the two-byte case: first_bill_time is 16*8+0 = 128, bill_time is 17*8+0
  // = 136 and init_client_version is 18*8+2 = 146. The arrays hold the tags as plain numbers; the
  // varint form comes about at encoding. With 18 entries, a new name has to go in at its sorted
  // place in the one array and at the same index in the other.
  static constexpr std::array<std::uint32_t, 18> _cCBaseDataFieldTags = {64, 136, 24, 40, 90, 56, 128, 32, 10, 146, 48, 18, 80, 112, 120, 96, 74, 104};

  CCBaseData() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasName() const;
  const std::string& Name() const;
  bool HasCoin() const;
  // Coin, gem, cup and exp are 64-bit, whereas lv and score have 32 bits. Keep sums of the former
  // in std::int64_t, or a large balance would be cut short.
  std::int64_t Coin() const;
  bool HasGem() const;
  std::int64_t Gem() const;
  bool HasCup() const;
  std::int64_t Cup() const;
  bool HasLv() const;
  std::int32_t Lv() const;
  bool HasExp() const;
  std::int64_t Exp() const;
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  // A text, though the neighbouring avatar, region, role and skin ids are integers. It has wire
  // type 2 and tag 74, between 64 for avatar_id and 80 for region_id.
  bool HasSocialId() const;
  const std::string& SocialId() const;
  bool HasRegionId() const;
  std::int32_t RegionId() const;
  // Two levels of presence apply: the loadout as a whole can be unset, and inside it each slot can
  // be. Code that wants one slot has to test both.
  bool HasEquippedWeapon() const;
  const CCEquippedWeapon& EquippedWeapon() const;
  bool HasScore() const;
  std::int32_t Score() const;
  // Together with the value this gives three states: not set, set to false and set to true.
  // Testing SyncAccountFlag() alone merges the first two.
  bool HasSyncAccountFlag() const;
  bool SyncAccountFlag() const;
  bool HasRoleId() const;
  std::int32_t RoleId() const;
  bool HasRoleSkinId() const;
  std::int32_t RoleSkinId() const;
  bool HasFirstBillTime() const;
  std::int64_t FirstBillTime() const;
  bool HasBillTime() const;
  std::int64_t BillTime() const;
  // The version is kept as text, so comparing two of them with the operators of std::string goes
  // byte by byte: "1.10" sorts before "1.9".
  bool HasInitClientVersion() const;
  const std::string& InitClientVersion() const;

 private:
  friend class MessageBuilder<Builder, CCBaseData, CCBaseDataFields>;
  explicit CCBaseData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A message around one integer. Because the list in CCAssetData holds messages and not bare
// integers, fields can be added here later without altering the list's own tag, 66.
class CCAvatarItem final : public Message<CCAvatarItem, CCAvatarItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAvatarItem";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCAvatarItemFieldNames = {"id"};
  // The int32 at number 1 gives 1*8+0 = 8, where the requests with a text field of the same name
  // and number have 10.
  static constexpr std::array<std::uint32_t, 1> _cCAvatarItemFieldTags = {8};

  CCAvatarItem() = default;
  bool HasId() const;
  std::int32_t Id() const;

 private:
  friend class MessageBuilder<Builder, CCAvatarItem, CCAvatarItemFields>;
  explicit CCAvatarItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Joins the base data and the asset data into one value, which several responses return whole.
// Following it down leads through CCAssetData, CCAssetRelatedData and CCStoreSpecialStatus to the
// single offers and their prices.
class CCUserData final : public Message<CCUserData, CCUserDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUserData";
  static constexpr int BaseDataFieldNumber = 1;
  static constexpr int AssetDataFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUserDataFieldNames = {"asset_data", "base_data"};
  // asset_data sorts before base_data although its number is the higher one, so the tags stand as
  // 18 and then 10.
  static constexpr std::array<std::uint32_t, 2> _cCUserDataFieldTags = {18, 10};

  CCUserData() = default;
  // The two halves are set independently. A CCUserData that is present can still lack one or both,
  // so a test on the outer message does not replace this one.
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  bool HasAssetData() const;
  const CCAssetData& AssetData() const;

 private:
  friend class MessageBuilder<Builder, CCUserData, CCUserDataFields>;
  explicit CCUserData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Same shape as CCAssetDataRequest; the choice of request decides whether the answer holds
// CCUserData or just CCAssetData.
class CCUserDataRequest final : public Message<CCUserDataRequest, CCUserDataRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUserDataRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCUserDataRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCUserDataRequestFieldTags = {10};

  CCUserDataRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCUserDataRequest, CCUserDataRequestFields>;
  explicit CCUserDataRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Result at number 1 and the whole user data at number 2. The result is a varint with tag 8, the
// user data a submessage with tag 18.
class CCUserDataResponse final : public Message<CCUserDataResponse, CCUserDataResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUserDataResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int UserDataFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCUserDataResponseFieldNames = {"result", "user_data"};
  static constexpr std::array<std::uint32_t, 2> _cCUserDataResponseFieldTags = {8, 18};

  CCUserDataResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCUserDataResponse, CCUserDataResponseFields>;
  explicit CCUserDataResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Control settings of mixed kinds: two are integers and one is a float, though two of the names
// end in SpeedFactor. Do not expect the factors to have the same scale or type.
class CCCtrlData final : public Message<CCCtrlData, CCCtrlDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCtrlData";
  static constexpr int SlideScreenSpeedFactorFieldNumber = 1;
  static constexpr int ExpandSightFovBuffFieldNumber = 2;
  static constexpr int FovScaleSpeedFactorFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCCtrlDataFieldNames = {"expand_sight_fov_buff", "fov_scale_speed_factor", "slide_screen_speed_factor"};
  // The float uses wire type 5, four fixed bytes, so fov_scale_speed_factor is 3*8+5 = 29. The two
  // integers are varints: 2*8+0 = 16 and 1*8+0 = 8. This is the one field in the header with that
  // wire type, so a reader of these messages has to handle it as well as 0 and 2.
  static constexpr std::array<std::uint32_t, 3> _cCCtrlDataFieldTags = {16, 29, 8};

  CCCtrlData() = default;
  bool HasSlideScreenSpeedFactor() const;
  std::int32_t SlideScreenSpeedFactor() const;
  bool HasExpandSightFovBuff() const;
  std::int32_t ExpandSightFovBuff() const;
  bool HasFovScaleSpeedFactor() const;
  // A float that has gone through decimal text or arithmetic may differ in its last bits, so
  // compare against a tolerance and not with ==.
  float FovScaleSpeedFactor() const;

 private:
  friend class MessageBuilder<Builder, CCCtrlData, CCCtrlDataFields>;
  explicit CCCtrlData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// An integer id with three texts. None of the other messages in this header refers to this class,
// so it stands on its own.
class CCCountry final : public Message<CCCountry, CCCountryFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCCountry";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ShortNameFieldNumber = 2;
  static constexpr int NameFieldNumber = 3;
  static constexpr int IconFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCCountryFieldNames = {"icon", "id", "name", "short_name"};
  // icon sorts before id because c comes before d at the second letter. Its number is the highest,
  // though: 4*8+2 = 34, against 1*8+0 = 8 for id.
  static constexpr std::array<std::uint32_t, 4> _cCCountryFieldTags = {34, 8, 26, 18};

  CCCountry() = default;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasShortName() const;
  const std::string& ShortName() const;
  bool HasName() const;
  const std::string& Name() const;
  bool HasIcon() const;
  const std::string& Icon() const;

 private:
  friend class MessageBuilder<Builder, CCCountry, CCCountryFields>;
  explicit CCCountry(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has just the text field at number 1 and thus the same tag, 10, as the requests that hold nothing
// but an id, although its name does not end in Request.
class CCUnlockAllEquipment final : public Message<CCUnlockAllEquipment, CCUnlockAllEquipmentFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCUnlockAllEquipment";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCUnlockAllEquipmentFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCUnlockAllEquipmentFieldTags = {10};

  CCUnlockAllEquipment() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCUnlockAllEquipment, CCUnlockAllEquipmentFields>;
  explicit CCUnlockAllEquipment(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// An item of its own and not a CCItem with extras: it begins with the same type and id, but number
// 3 is a different field, so the two must not be converted by copying fields in order.
class CCTimeBoxItem final : public Message<CCTimeBoxItem, CCTimeBoxItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCTimeBoxItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int IdFieldNumber = 2;
  static constexpr int OtFieldNumber = 3;
  static constexpr int StateFieldNumber = 4;
  static constexpr int LocIdFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCTimeBoxItemFieldNames = {"id", "loc_id", "ot", "state", "type"};
  // Five varints, so each tag is simply the number times eight: id 16, loc_id 40, ot 24, state 32
  // and type 8.
  static constexpr std::array<std::uint32_t, 5> _cCTimeBoxItemFieldTags = {16, 40, 24, 32, 8};

  CCTimeBoxItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasOt() const;
  // The one 64-bit field of this message; the others are int32.
  std::int64_t Ot() const;
  bool HasState() const;
  std::int32_t State() const;
  bool HasLocId() const;
  // Stands at number 5 here and at number 4 in CCHandleTimeBoxRequest, so the same value has tag
  // 40 in the one and 32 in the other.
  std::int32_t LocId() const;

 private:
  friend class MessageBuilder<Builder, CCTimeBoxItem, CCTimeBoxItemFields>;
  explicit CCTimeBoxItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Field for field the layout of CCItem, with the same names, numbers and tags. The difference is
// that num has 32 bits here and 64 there, so CCItem is the wider of the two and a copy from it can
// overflow.
class CCComBoxItem final : public Message<CCComBoxItem, CCComBoxItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCComBoxItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int IdFieldNumber = 2;
  static constexpr int NumFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCComBoxItemFieldNames = {"id", "num", "type"};
  static constexpr std::array<std::uint32_t, 3> _cCComBoxItemFieldTags = {16, 24, 8};

  CCComBoxItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasNum() const;
  std::int32_t Num() const;

 private:
  friend class MessageBuilder<Builder, CCComBoxItem, CCComBoxItemFields>;
  explicit CCComBoxItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Names the box by a CCItem, while the asset data lists boxes as CCComBoxItem and CCTimeBoxItem. A
// caller that starts from one of those has to build a CCItem from it.
class CCOpenBoxRequest final : public Message<CCOpenBoxRequest, CCOpenBoxRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCOpenBoxRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 2> _cCOpenBoxRequestFieldNames = {"id", "item"};
  static constexpr std::array<std::uint32_t, 2> _cCOpenBoxRequestFieldTags = {10, 18};

  CCOpenBoxRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCItem& Item() const;

 private:
  friend class MessageBuilder<Builder, CCOpenBoxRequest, CCOpenBoxRequestFields>;
  explicit CCOpenBoxRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Brings the rewards as a list and the user data as a whole. They are separate fields, so the
// message does not say by itself whether the user data already counts the rewards in.
class CCOpenBoxResponse final : public Message<CCOpenBoxResponse, CCOpenBoxResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCOpenBoxResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int RitemsFieldNumber = 2;
  static constexpr int UserDataFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCOpenBoxResponseFieldNames = {"result", "ritems", "user_data"};
  // ritems is repeated, and with wire type 2 at number 2 its tag is 18, written once for every
  // reward. An empty reward list adds no bytes.
  static constexpr std::array<std::uint32_t, 3> _cCOpenBoxResponseFieldTags = {8, 18, 26};

  CCOpenBoxResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // The elements are CCRewardItem and not CCItem, so the item proper lies one level deeper, behind
  // a Has test of its own.
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCOpenBoxResponse, CCOpenBoxResponseFields>;
  explicit CCOpenBoxResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// One request type serves several operations, told apart by the op_type integer. Item and loc_id
// are both optional, so the receiver has to check the ones that its operation needs.
class CCHandleTimeBoxRequest final : public Message<CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCHandleTimeBoxRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int OpTypeFieldNumber = 3;
  static constexpr int LocIdFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCHandleTimeBoxRequestFieldNames = {"id", "item", "loc_id", "op_type"};
  // Text, submessage and integers together: id 1*8+2 = 10, item 2*8+2 = 18, loc_id 4*8+0 = 32 and
  // op_type 3*8+0 = 24.
  static constexpr std::array<std::uint32_t, 4> _cCHandleTimeBoxRequestFieldTags = {10, 18, 32, 24};

  CCHandleTimeBoxRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasOpType() const;
  std::int32_t OpType() const;
  bool HasLocId() const;
  std::int32_t LocId() const;

 private:
  friend class MessageBuilder<Builder, CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields>;
  explicit CCHandleTimeBoxRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has room for the outcome of any of the operations: the box, the rewards and the user data are
// all there, and whatever does not apply can stay unset or, for the rewards, empty.
class CCHandleTimeBoxResponse final : public Message<CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCHandleTimeBoxResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int TimeBoxItemFieldNumber = 2;
  static constexpr int OpTypeFieldNumber = 3;
  static constexpr int RitemsFieldNumber = 4;
  static constexpr int UserDataFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCHandleTimeBoxResponseFieldNames = {"op_type", "result", "ritems", "time_box_item", "user_data"};
  // user_data lies at number 5 in this response, 5*8+2 = 42, and the rewards at number 4, 4*8+2 =
  // 34. CCOpenBoxResponse has the rewards at 18 and the user data at 26.
  static constexpr std::array<std::uint32_t, 5> _cCHandleTimeBoxResponseFieldTags = {24, 8, 34, 18, 42};

  CCHandleTimeBoxResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasTimeBoxItem() const;
  const CCTimeBoxItem& TimeBoxItem() const;
  bool HasOpType() const;
  // op_type has number 3 in the request too, so the tag, 24, is the same in both directions.
  std::int32_t OpType() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasUserData() const;
  const CCUserData& UserData() const;

 private:
  friend class MessageBuilder<Builder, CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields>;
  explicit CCHandleTimeBoxResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The item and the billing data are optional independently of each other, so a purchase may come
// without billing data. The receiver has to test for it before reading the texts inside.
class CCBuyItemRequest final : public Message<CCBuyItemRequest, CCBuyItemRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCBuyItemRequest";
  static constexpr int IdFieldNumber = 1;
  static constexpr int ItemFieldNumber = 2;
  static constexpr int BillDataFieldNumber = 3;
  static constexpr int ReasonFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCBuyItemRequestFieldNames = {"bill_data", "id", "item", "reason"};
  // bill_data is number 3 here, hence 3*8+2 = 26. In the response it is number 4 with tag 34, and
  // there 26 belongs to the reward list.
  static constexpr std::array<std::uint32_t, 4> _cCBuyItemRequestFieldTags = {26, 10, 18, 32};

  CCBuyItemRequest() = default;
  bool HasId() const;
  const std::string& Id() const;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasBillData() const;
  const CCBillData& BillData() const;
  bool HasReason() const;
  std::int32_t Reason() const;

 private:
  friend class MessageBuilder<Builder, CCBuyItemRequest, CCBuyItemRequestFields>;
  explicit CCBuyItemRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The user data comes before the rewards by number, unlike in the two box responses, where the
// rewards come first.
class CCBuyItemResponse final : public Message<CCBuyItemResponse, CCBuyItemResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCBuyItemResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int UserDataFieldNumber = 2;
  static constexpr int RitemsFieldNumber = 3;
  static constexpr int BillDataFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCBuyItemResponseFieldNames = {"bill_data", "result", "ritems", "user_data"};
  // Numbers 4, 1, 3 and 2 in name order, which gives 34, 8, 26 and 18. Result is the single varint
  // among them.
  static constexpr std::array<std::uint32_t, 4> _cCBuyItemResponseFieldTags = {34, 8, 26, 18};

  CCBuyItemResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  bool HasUserData() const;
  const CCUserData& UserData() const;
  const std::vector<CCRewardItem>& RitemsList() const;
  int RitemsCount() const;
  const CCRewardItem& GetRitems(int index) const;
  bool HasBillData() const;
  const CCBillData& BillData() const;

 private:
  friend class MessageBuilder<Builder, CCBuyItemResponse, CCBuyItemResponseFields>;
  explicit CCBuyItemResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Four texts and nothing else. The message carries them as they are and does no checking of its
// own.
class CCBillData final : public Message<CCBillData, CCBillDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCBillData";
  static constexpr int PackageNameFieldNumber = 1;
  static constexpr int ProductIdFieldNumber = 2;
  static constexpr int TokenFieldNumber = 3;
  static constexpr int PayloadFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCBillDataFieldNames = {"package_name", "payload", "product_id", "token"};
  // Each is text, so the wire type is 2 throughout: package_name 10, payload 34, product_id 18 and
  // token 26. package_name sorts before payload because c comes before y at the third letter.
  static constexpr std::array<std::uint32_t, 4> _cCBillDataFieldTags = {10, 34, 18, 26};

  CCBillData() = default;
  bool HasPackageName() const;
  const std::string& PackageName() const;
  bool HasProductId() const;
  const std::string& ProductId() const;
  bool HasToken() const;
  const std::string& Token() const;
  bool HasPayload() const;
  const std::string& Payload() const;

 private:
  friend class MessageBuilder<Builder, CCBillData, CCBillDataFields>;
  explicit CCBillData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Used for both lists of CCStoreSpecialStatus, the offers and the boxes. Nothing inside an element
// says which list it came from.
class CCStoreSpecialOfferState final : public Message<CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCStoreSpecialOfferState";
  static constexpr int ItemFieldNumber = 1;
  static constexpr int BuyCntFieldNumber = 2;
  static constexpr int QualityFieldNumber = 3;
  static constexpr int PricesFieldNumber = 4;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 4> _cCStoreSpecialOfferStateFieldNames = {"buy_cnt", "item", "prices", "quality"};
  // buy_cnt 2*8+0 = 16, item 1*8+2 = 10, prices 4*8+2 = 34 and quality 3*8+0 = 24. prices is
  // repeated, so 34 can occur many times in one encoded offer.
  static constexpr std::array<std::uint32_t, 4> _cCStoreSpecialOfferStateFieldTags = {16, 10, 34, 24};

  CCStoreSpecialOfferState() = default;
  bool HasItem() const;
  const CCItem& Item() const;
  bool HasBuyCnt() const;
  std::int32_t BuyCnt() const;
  bool HasQuality() const;
  std::int32_t Quality() const;
  // A price is a list of CCItem, so one offer can name more than one. An empty list means that no
  // price was given, which is not the same as an entry whose number is zero.
  const std::vector<CCItem>& PricesList() const;
  int PricesCount() const;
  const CCItem& GetPrices(int index) const;

 private:
  friend class MessageBuilder<Builder, CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields>;
  explicit CCStoreSpecialOfferState(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The two lists have the same element type, so their tags, 10 for the offers and 18 for the boxes,
// are all that keeps them apart in the encoded form.
class CCStoreSpecialStatus final : public Message<CCStoreSpecialStatus, CCStoreSpecialStatusFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCStoreSpecialStatus";
  static constexpr int SpecialOfferStatesFieldNumber = 1;
  static constexpr int BoxStatesFieldNumber = 2;
  static constexpr int RefreshTimeFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCStoreSpecialStatusFieldNames = {"box_states", "refresh_time", "special_offer_states"};
  static constexpr std::array<std::uint32_t, 3> _cCStoreSpecialStatusFieldTags = {18, 24, 10};

  CCStoreSpecialStatus() = default;
  const std::vector<CCStoreSpecialOfferState>& SpecialOfferStatesList() const;
  int SpecialOfferStatesCount() const;
  const CCStoreSpecialOfferState& GetSpecialOfferStates(int index) const;
  const std::vector<CCStoreSpecialOfferState>& BoxStatesList() const;
  int BoxStatesCount() const;
  const CCStoreSpecialOfferState& GetBoxStates(int index) const;
  bool HasRefreshTime() const;
  // A 64-bit integer without a unit in its type. Whoever compares it with a clock has to use the
  // unit that the sender uses.
  std::int64_t RefreshTime() const;

 private:
  friend class MessageBuilder<Builder, CCStoreSpecialStatus, CCStoreSpecialStatusFields>;
  explicit CCStoreSpecialStatus(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A holder for a single submessage. A store status that cannot be found may be missing at this
// level or because the holder itself is unset in CCAssetData, so both presence tests are needed.
class CCAssetRelatedData final : public Message<CCAssetRelatedData, CCAssetRelatedDataFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCAssetRelatedData";
  static constexpr int StoreSpecialStatusFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCAssetRelatedDataFieldNames = {"store_special_status"};
  // 1*8+2 = 10, since the status is number 1 in this holder. CCRefreshStoreSpeicalOfferResponse
  // has the same type at number 2 and so under tag 18.
  static constexpr std::array<std::uint32_t, 1> _cCAssetRelatedDataFieldTags = {10};

  CCAssetRelatedData() = default;
  bool HasStoreSpecialStatus() const;
  const CCStoreSpecialStatus& StoreSpecialStatus() const;

 private:
  friend class MessageBuilder<Builder, CCAssetRelatedData, CCAssetRelatedDataFields>;
  explicit CCAssetRelatedData(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Begins with type and id like CCItem, then goes on with a start and an end time. The encoded
// forms overlap at tags 8, 16 and 24, so the containing message has to make clear which of the two
// is meant.
class CCPromotionItem final : public Message<CCPromotionItem, CCPromotionItemFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCPromotionItem";
  static constexpr int TypeFieldNumber = 1;
  static constexpr int IdFieldNumber = 2;
  static constexpr int StartTimeFieldNumber = 3;
  static constexpr int EndTimeFieldNumber = 4;
  static constexpr int ClientShowCntFieldNumber = 5;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 5> _cCPromotionItemFieldNames = {"client_show_cnt", "end_time", "id", "start_time", "type"};
  // Integers throughout, so every tag is eight times the number: client_show_cnt 40, end_time 32,
  // id 16, start_time 24 and type 8.
  static constexpr std::array<std::uint32_t, 5> _cCPromotionItemFieldTags = {40, 32, 16, 24, 8};

  CCPromotionItem() = default;
  bool HasType() const;
  std::int32_t Type() const;
  bool HasId() const;
  std::int32_t Id() const;
  bool HasStartTime() const;
  // Start and end are separate optional 64-bit values. A reader has to decide for itself how to
  // treat an entry that has one of them without the other.
  std::int64_t StartTime() const;
  bool HasEndTime() const;
  std::int64_t EndTime() const;
  bool HasClientShowCnt() const;
  std::int32_t ClientShowCnt() const;

 private:
  friend class MessageBuilder<Builder, CCPromotionItem, CCPromotionItemFields>;
  explicit CCPromotionItem(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// Has the same single text field as the other requests that hold just an id; the answer is a list
// of promotions.
class CCGetPromotionRequest final : public Message<CCGetPromotionRequest, CCGetPromotionRequestFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetPromotionRequest";
  static constexpr int IdFieldNumber = 1;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 1> _cCGetPromotionRequestFieldNames = {"id"};
  static constexpr std::array<std::uint32_t, 1> _cCGetPromotionRequestFieldTags = {10};

  CCGetPromotionRequest() = default;
  bool HasId() const;
  const std::string& Id() const;

 private:
  friend class MessageBuilder<Builder, CCGetPromotionRequest, CCGetPromotionRequestFields>;
  explicit CCGetPromotionRequest(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// A response that also has a bool, server_push. A bool travels as a varint, so its tag, 3*8+0 =
// 24, looks just like that of an integer at number 3.
class CCGetPromotionResponse final : public Message<CCGetPromotionResponse, CCGetPromotionResponseFields> {
 public:
  class Builder;
  static constexpr std::string_view kFullName = "Tavrin.ProtoBuf.CCGetPromotionResponse";
  static constexpr int ResultFieldNumber = 1;
  static constexpr int ItemsFieldNumber = 2;
  static constexpr int ServerPushFieldNumber = 3;
  // Every field's name in byte order, and at the same index its tag.
  static constexpr std::array<std::string_view, 3> _cCGetPromotionResponseFieldNames = {"items", "result", "server_push"};
  static constexpr std::array<std::uint32_t, 3> _cCGetPromotionResponseFieldTags = {18, 8, 24};

  CCGetPromotionResponse() = default;
  bool HasResult() const;
  std::int32_t Result() const;
  // Holds CCPromotionItem values. If no promotions apply the list is empty, and ItemsCount() is
  // then 0.
  const std::vector<CCPromotionItem>& ItemsList() const;
  int ItemsCount() const;
  const CCPromotionItem& GetItems(int index) const;
  bool HasServerPush() const;
  bool ServerPush() const;

 private:
  friend class MessageBuilder<Builder, CCGetPromotionResponse, CCGetPromotionResponseFields>;
  explicit CCGetPromotionResponse(std::shared_ptr<const void> fields)
      : Message(std::move(fields)) {}
};

// The writable side of CCWeaponItem, with a setter and a clear method for each field. It inherits
// the constructors of MessageBuilder since it adds no data to set up. The builder passes itself as
// the first template argument so that code in the base can work with the concrete builder type.
class CCWeaponItem::Builder final
    : public MessageBuilder<CCWeaponItem::Builder, CCWeaponItem, CCWeaponItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  std::int32_t Id() const;
  // Returns the builder itself, so calls can be chained. The result is an lvalue reference even on
  // a temporary builder, so do not keep it beyond the statement that created the temporary.
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasLv() const;
  std::int32_t Lv() const;
  Builder& SetLv(std::int32_t value);
  // Clearing is not the same as SetLv(0). Clearing drops the field's presence, while setting zero
  // leaves the field present with the value zero.
  Builder& ClearLv();
  bool HasNum() const;
  std::int32_t Num() const;
  Builder& SetNum(std::int32_t value);
  Builder& ClearNum();
};

// The widest builder here. Its ten lists all get the same family of methods: element access, set
// at an index, add, add a range and clear, each with overloads for builders where an element is
// taken. It comes after all message classes because those overloads name CCAvatarItem::Builder and
// others, and a nested name can be looked up only in a complete class.
class CCAssetData::Builder final
    : public MessageBuilder<CCAssetData::Builder, CCAssetData, CCAssetDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  // Takes the text by value, so a caller that is done with its string can move it in. A
  // std::string_view does not convert implicitly and must be wrapped in std::string first.
  Builder& SetId(std::string value);
  Builder& ClearId();
  // Without this overload SetId(nullptr) would compile by way of the const char* constructor of
  // std::string, which must not be given null. Deleting it makes that a compile error, and so too
  // for a literal 0. A pointer variable still goes to the std::string overload, so it has to be
  // non-null.
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  // Unlike the message's own accessor this one returns a vector that can be changed, so elements
  // can be erased or sorted in place. It is not const and so cannot be called through a const
  // builder, where the count and index accessors still can.
  std::vector<CCWeaponItem>& GunsList();
  int GunsCount() const;
  // The reference points at an element of the builder's list. Adding to the list may move its
  // elements to new storage, so fetch the element again after an add instead of holding on to it.
  const CCWeaponItem& GetGuns(int index) const;
  // Replaces an element that is already there, so the index must lie between 0 and GunsCount() -
  // 1. It does not grow the list; use AddGuns for that.
  Builder& SetGuns(int index, CCWeaponItem value);
  Builder& AddGuns(CCWeaponItem value);
  // A span accepts a std::vector, a std::array or a plain array without copying the container
  // first. The elements are const, so they are copied from and the caller's list stays as it was.
  Builder& AddRangeGuns(std::span<const CCWeaponItem> values);
  // Needed beside the span overload because a braced list of items does not convert to a
  // std::span. With it, AddRangeGuns({a, b}) works directly.
  Builder& AddRangeGuns(std::initializer_list<CCWeaponItem> values);
  Builder& ClearGuns();
  // Spares the caller the step of turning the child builder into a message. There is no implicit
  // conversion from a builder to its message, so without this overload a builder argument would
  // not compile.
  Builder& SetGuns(int index, CCWeaponItem::Builder& builderForValue);
  // A temporary builder cannot bind to the non-const reference above, so it needs this form. A
  // chained call such as one ending in SetId(1) returns an lvalue reference, and so that
  // expression picks the other overload even though the builder is a temporary.
  Builder& SetGuns(int index, CCWeaponItem::Builder&& builderForValue);
  Builder& AddGuns(CCWeaponItem::Builder& builderForValue);
  Builder& AddGuns(CCWeaponItem::Builder&& builderForValue);
  // The sights, plates, handles, muzzles and bullets follow the pattern of the guns with the same
  // element type. Take care when copying calls from one to another: a wrong list name compiles.
  std::vector<CCWeaponItem>& SightsList();
  int SightsCount() const;
  const CCWeaponItem& GetSights(int index) const;
  Builder& SetSights(int index, CCWeaponItem value);
  Builder& AddSights(CCWeaponItem value);
  Builder& AddRangeSights(std::span<const CCWeaponItem> values);
  Builder& AddRangeSights(std::initializer_list<CCWeaponItem> values);
  Builder& ClearSights();
  Builder& SetSights(int index, CCWeaponItem::Builder& builderForValue);
  Builder& SetSights(int index, CCWeaponItem::Builder&& builderForValue);
  Builder& AddSights(CCWeaponItem::Builder& builderForValue);
  Builder& AddSights(CCWeaponItem::Builder&& builderForValue);
  std::vector<CCWeaponItem>& SupportPlatesList();
  int SupportPlatesCount() const;
  const CCWeaponItem& GetSupportPlates(int index) const;
  Builder& SetSupportPlates(int index, CCWeaponItem value);
  Builder& AddSupportPlates(CCWeaponItem value);
  Builder& AddRangeSupportPlates(std::span<const CCWeaponItem> values);
  Builder& AddRangeSupportPlates(std::initializer_list<CCWeaponItem> values);
  Builder& ClearSupportPlates();
  Builder& SetSupportPlates(int index, CCWeaponItem::Builder& builderForValue);
  Builder& SetSupportPlates(int index, CCWeaponItem::Builder&& builderForValue);
  Builder& AddSupportPlates(CCWeaponItem::Builder& builderForValue);
  Builder& AddSupportPlates(CCWeaponItem::Builder&& builderForValue);
  std::vector<CCWeaponItem>& HandlesList();
  int HandlesCount() const;
  const CCWeaponItem& GetHandles(int index) const;
  Builder& SetHandles(int index, CCWeaponItem value);
  Builder& AddHandles(CCWeaponItem value);
  Builder& AddRangeHandles(std::span<const CCWeaponItem> values);
  Builder& AddRangeHandles(std::initializer_list<CCWeaponItem> values);
  Builder& ClearHandles();
  Builder& SetHandles(int index, CCWeaponItem::Builder& builderForValue);
  Builder& SetHandles(int index, CCWeaponItem::Builder&& builderForValue);
  Builder& AddHandles(CCWeaponItem::Builder& builderForValue);
  Builder& AddHandles(CCWeaponItem::Builder&& builderForValue);
  std::vector<CCWeaponItem>& MuzzlesList();
  int MuzzlesCount() const;
  const CCWeaponItem& GetMuzzles(int index) const;
  Builder& SetMuzzles(int index, CCWeaponItem value);
  Builder& AddMuzzles(CCWeaponItem value);
  Builder& AddRangeMuzzles(std::span<const CCWeaponItem> values);
  Builder& AddRangeMuzzles(std::initializer_list<CCWeaponItem> values);
  Builder& ClearMuzzles();
  Builder& SetMuzzles(int index, CCWeaponItem::Builder& builderForValue);
  Builder& SetMuzzles(int index, CCWeaponItem::Builder&& builderForValue);
  Builder& AddMuzzles(CCWeaponItem::Builder& builderForValue);
  Builder& AddMuzzles(CCWeaponItem::Builder&& builderForValue);
  std::vector<CCWeaponItem>& BulletsList();
  int BulletsCount() const;
  const CCWeaponItem& GetBullets(int index) const;
  Builder& SetBullets(int index, CCWeaponItem value);
  Builder& AddBullets(CCWeaponItem value);
  Builder& AddRangeBullets(std::span<const CCWeaponItem> values);
  Builder& AddRangeBullets(std::initializer_list<CCWeaponItem> values);
  Builder& ClearBullets();
  Builder& SetBullets(int index, CCWeaponItem::Builder& builderForValue);
  Builder& SetBullets(int index, CCWeaponItem::Builder&& builderForValue);
  Builder& AddBullets(CCWeaponItem::Builder& builderForValue);
  Builder& AddBullets(CCWeaponItem::Builder&& builderForValue);
  // From here the element type is CCAvatarItem, so a CCWeaponItem passed by mistake is rejected,
  // unlike among the six lists above.
  std::vector<CCAvatarItem>& AvatarsList();
  int AvatarsCount() const;
  const CCAvatarItem& GetAvatars(int index) const;
  Builder& SetAvatars(int index, CCAvatarItem value);
  Builder& AddAvatars(CCAvatarItem value);
  Builder& AddRangeAvatars(std::span<const CCAvatarItem> values);
  Builder& AddRangeAvatars(std::initializer_list<CCAvatarItem> values);
  Builder& ClearAvatars();
  Builder& SetAvatars(int index, CCAvatarItem::Builder& builderForValue);
  Builder& SetAvatars(int index, CCAvatarItem::Builder&& builderForValue);
  Builder& AddAvatars(CCAvatarItem::Builder& builderForValue);
  Builder& AddAvatars(CCAvatarItem::Builder&& builderForValue);
  bool HasRelatedData() const;
  const CCAssetRelatedData& RelatedData() const;
  // Replaces the whole nested message. To change a part and keep the rest, use MergeRelatedData or
  // start from the present value.
  Builder& SetRelatedData(CCAssetRelatedData value);
  Builder& ClearRelatedData();
  Builder& SetRelatedData(CCAssetRelatedData::Builder& builderForValue);
  Builder& SetRelatedData(CCAssetRelatedData::Builder&& builderForValue);
  // In protobuf terms a merge lays the fields that are set in the argument over the ones already
  // held, and adds the elements of repeated fields to the end. The store lists inside would thus
  // grow and not be replaced. The argument is a const reference, so the caller's message is not
  // altered.
  Builder& MergeRelatedData(const CCAssetRelatedData& value);
  // Boxes come in two lists with different element types, CCComBoxItem here and CCTimeBoxItem
  // below, so the compiler keeps them apart.
  std::vector<CCComBoxItem>& ComBoxesList();
  int ComBoxesCount() const;
  const CCComBoxItem& GetComBoxes(int index) const;
  Builder& SetComBoxes(int index, CCComBoxItem value);
  Builder& AddComBoxes(CCComBoxItem value);
  Builder& AddRangeComBoxes(std::span<const CCComBoxItem> values);
  Builder& AddRangeComBoxes(std::initializer_list<CCComBoxItem> values);
  Builder& ClearComBoxes();
  Builder& SetComBoxes(int index, CCComBoxItem::Builder& builderForValue);
  Builder& SetComBoxes(int index, CCComBoxItem::Builder&& builderForValue);
  Builder& AddComBoxes(CCComBoxItem::Builder& builderForValue);
  Builder& AddComBoxes(CCComBoxItem::Builder&& builderForValue);
  std::vector<CCTimeBoxItem>& TimeBoxesList();
  int TimeBoxesCount() const;
  const CCTimeBoxItem& GetTimeBoxes(int index) const;
  Builder& SetTimeBoxes(int index, CCTimeBoxItem value);
  Builder& AddTimeBoxes(CCTimeBoxItem value);
  Builder& AddRangeTimeBoxes(std::span<const CCTimeBoxItem> values);
  Builder& AddRangeTimeBoxes(std::initializer_list<CCTimeBoxItem> values);
  Builder& ClearTimeBoxes();
  Builder& SetTimeBoxes(int index, CCTimeBoxItem::Builder& builderForValue);
  Builder& SetTimeBoxes(int index, CCTimeBoxItem::Builder&& builderForValue);
  Builder& AddTimeBoxes(CCTimeBoxItem::Builder& builderForValue);
  Builder& AddTimeBoxes(CCTimeBoxItem::Builder&& builderForValue);
  std::vector<CCItem>& FreeEnterTicketsList();
  int FreeEnterTicketsCount() const;
  const CCItem& GetFreeEnterTickets(int index) const;
  Builder& SetFreeEnterTickets(int index, CCItem value);
  Builder& AddFreeEnterTickets(CCItem value);
  Builder& AddRangeFreeEnterTickets(std::span<const CCItem> values);
  Builder& AddRangeFreeEnterTickets(std::initializer_list<CCItem> values);
  // Empties the list. As repeated fields have no presence, a list cleared like this cannot be told
  // from one that never had an element.
  Builder& ClearFreeEnterTickets();
  Builder& SetFreeEnterTickets(int index, CCItem::Builder& builderForValue);
  Builder& SetFreeEnterTickets(int index, CCItem::Builder&& builderForValue);
  Builder& AddFreeEnterTickets(CCItem::Builder& builderForValue);
  Builder& AddFreeEnterTickets(CCItem::Builder&& builderForValue);
};

// Each slot gets the set, clear and merge methods of a single submessage. There are no index
// methods, so putting a second gun in replaces the first.
class CCEquippedWeapon::Builder final
    : public MessageBuilder<CCEquippedWeapon::Builder, CCEquippedWeapon, CCEquippedWeaponFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasGun() const;
  const CCWeaponItem& Gun() const;
  Builder& SetGun(CCWeaponItem value);
  // Takes the slot back to unset, which is how to express that nothing is fitted. Setting an empty
  // CCWeaponItem instead leaves the slot present.
  Builder& ClearGun();
  Builder& SetGun(CCWeaponItem::Builder& builderForValue);
  Builder& SetGun(CCWeaponItem::Builder&& builderForValue);
  // Useful for changing one value of the fitted item: merge an item in which that field alone is
  // set, and by protobuf's merge rule the other fields keep their values.
  Builder& MergeGun(const CCWeaponItem& value);
  bool HasSight() const;
  const CCWeaponItem& Sight() const;
  Builder& SetSight(CCWeaponItem value);
  Builder& ClearSight();
  Builder& SetSight(CCWeaponItem::Builder& builderForValue);
  Builder& SetSight(CCWeaponItem::Builder&& builderForValue);
  Builder& MergeSight(const CCWeaponItem& value);
  bool HasSupportPlate() const;
  const CCWeaponItem& SupportPlate() const;
  Builder& SetSupportPlate(CCWeaponItem value);
  Builder& ClearSupportPlate();
  Builder& SetSupportPlate(CCWeaponItem::Builder& builderForValue);
  Builder& SetSupportPlate(CCWeaponItem::Builder&& builderForValue);
  Builder& MergeSupportPlate(const CCWeaponItem& value);
  bool HasHandle() const;
  const CCWeaponItem& Handle() const;
  Builder& SetHandle(CCWeaponItem value);
  Builder& ClearHandle();
  Builder& SetHandle(CCWeaponItem::Builder& builderForValue);
  Builder& SetHandle(CCWeaponItem::Builder&& builderForValue);
  Builder& MergeHandle(const CCWeaponItem& value);
  bool HasMuzzle() const;
  const CCWeaponItem& Muzzle() const;
  Builder& SetMuzzle(CCWeaponItem value);
  Builder& ClearMuzzle();
  Builder& SetMuzzle(CCWeaponItem::Builder& builderForValue);
  Builder& SetMuzzle(CCWeaponItem::Builder&& builderForValue);
  Builder& MergeMuzzle(const CCWeaponItem& value);
  bool HasBullet() const;
  const CCWeaponItem& Bullet() const;
  Builder& SetBullet(CCWeaponItem value);
  Builder& ClearBullet();
  Builder& SetBullet(CCWeaponItem::Builder& builderForValue);
  Builder& SetBullet(CCWeaponItem::Builder&& builderForValue);
  Builder& MergeBullet(const CCWeaponItem& value);
};

// One text field, so one setter with its deleted null overload. The built message is what gets
// encoded; the builder is just the way to it.
class CCAssetDataRequest::Builder final
    : public MessageBuilder<CCAssetDataRequest::Builder, CCAssetDataRequest, CCAssetDataRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Set the result and the asset data separately; neither call implies the other. An answer without
// data is made by leaving the asset data alone.
class CCAssetDataResponse::Builder final
    : public MessageBuilder<CCAssetDataResponse::Builder, CCAssetDataResponse, CCAssetDataResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasAssetData() const;
  const CCAssetData& AssetData() const;
  Builder& SetAssetData(CCAssetData value);
  Builder& ClearAssetData();
  Builder& SetAssetData(CCAssetData::Builder& builderForValue);
  Builder& SetAssetData(CCAssetData::Builder&& builderForValue);
  Builder& MergeAssetData(const CCAssetData& value);
};

// Both items have the full set of methods for a CCItem. A value can go into either one, so the
// method name has to be chosen with care.
class CCRewardItem::Builder final
    : public MessageBuilder<CCRewardItem::Builder, CCRewardItem, CCRewardItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasRepItem() const;
  const CCItem& RepItem() const;
  Builder& SetRepItem(CCItem value);
  Builder& ClearRepItem();
  Builder& SetRepItem(CCItem::Builder& builderForValue);
  Builder& SetRepItem(CCItem::Builder&& builderForValue);
  Builder& MergeRepItem(const CCItem& value);
};

// The id is text in this request, while the id inside the CCItem is an int32. SetId on this
// builder and SetId on the item's builder therefore take different types.
class CCEquipWeaponRequest::Builder final
    : public MessageBuilder<CCEquipWeaponRequest::Builder, CCEquipWeaponRequest, CCEquipWeaponRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
};

// Its three submessages have three different types, so an argument in the wrong setter is a
// compile error here.
class CCEquipWeaponResponse::Builder final
    : public MessageBuilder<CCEquipWeaponResponse::Builder, CCEquipWeaponResponse, CCEquipWeaponResponseFields> {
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
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  Builder& SetBaseData(CCBaseData value);
  Builder& ClearBaseData();
  Builder& SetBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetBaseData(CCBaseData::Builder&& builderForValue);
  // Merging overlays the given base data on what the builder holds. The nested loadout is merged
  // too and not replaced, so a slot that was filled before stays filled unless it is cleared.
  Builder& MergeBaseData(const CCBaseData& value);
  bool HasCtrlData() const;
  const CCCtrlData& CtrlData() const;
  Builder& SetCtrlData(CCCtrlData value);
  Builder& ClearCtrlData();
  Builder& SetCtrlData(CCCtrlData::Builder& builderForValue);
  Builder& SetCtrlData(CCCtrlData::Builder&& builderForValue);
  Builder& MergeCtrlData(const CCCtrlData& value);
};

class CCUpgradeWeaponRequest::Builder final
    : public MessageBuilder<CCUpgradeWeaponRequest::Builder, CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
};

// The user data is a deep value, and the Set methods replace it as a whole, the asset lists
// included.
class CCUpgradeWeaponResponse::Builder final
    : public MessageBuilder<CCUpgradeWeaponResponse::Builder, CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields> {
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
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  // With a merge the lists inside the asset data grow by the new elements, following protobuf's
  // rule for repeated fields. Merging the same user data twice would leave each list element there
  // twice; use SetUserData for a full replacement.
  Builder& MergeUserData(const CCUserData& value);
};

// Fill in the operation flag as well as the values it concerns. The builder does not link them, so
// a forgotten flag shows up only at the receiving end.
class CCUpdateBaseInfoRequest::Builder final
    : public MessageBuilder<CCUpdateBaseInfoRequest::Builder, CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasOpFlag() const;
  std::int32_t OpFlag() const;
  Builder& SetOpFlag(std::int32_t value);
  // Leaves the flag absent and not zero. A receiver that checks presence will see a difference
  // between this and SetOpFlag(0).
  Builder& ClearOpFlag();
  bool HasName() const;
  const std::string& Name() const;
  Builder& SetName(std::string value);
  Builder& ClearName();
  Builder& SetName(std::nullptr_t) = delete;  // a text is never null
  bool HasAvatarId() const;
  std::int32_t AvatarId() const;
  Builder& SetAvatarId(std::int32_t value);
  Builder& ClearAvatarId();
  bool HasRoleId() const;
  std::int32_t RoleId() const;
  Builder& SetRoleId(std::int32_t value);
  Builder& ClearRoleId();
  bool HasRoleSkinId() const;
  std::int32_t RoleSkinId() const;
  Builder& SetRoleSkinId(std::int32_t value);
  Builder& ClearRoleSkinId();
};

// Has the base data as its sole payload. Calls may come in any order, as the fields do not depend
// on each other.
class CCUpdateBaseInfoResponse::Builder final
    : public MessageBuilder<CCUpdateBaseInfoResponse::Builder, CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  Builder& SetBaseData(CCBaseData value);
  Builder& ClearBaseData();
  Builder& SetBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetBaseData(CCBaseData::Builder&& builderForValue);
  Builder& MergeBaseData(const CCBaseData& value);
};

class CCRefreshStoreSpeicalOfferRequest::Builder final
    : public MessageBuilder<CCRefreshStoreSpeicalOfferRequest::Builder, CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// The status can be given as a message, as a builder or as a merge on top of the present one. Its
// offer lists are replaced by a set and extended by a merge.
class CCRefreshStoreSpeicalOfferResponse::Builder final
    : public MessageBuilder<CCRefreshStoreSpeicalOfferResponse::Builder, CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasStoreSpecialStatus() const;
  const CCStoreSpecialStatus& StoreSpecialStatus() const;
  Builder& SetStoreSpecialStatus(CCStoreSpecialStatus value);
  Builder& ClearStoreSpecialStatus();
  Builder& SetStoreSpecialStatus(CCStoreSpecialStatus::Builder& builderForValue);
  Builder& SetStoreSpecialStatus(CCStoreSpecialStatus::Builder&& builderForValue);
  Builder& MergeStoreSpecialStatus(const CCStoreSpecialStatus& value);
};

// SetItem expects a CCPromotionItem, although the method has the same name in the other request
// builders, where it takes a CCItem.
class CCUpdatePromotionItemRequest::Builder final
    : public MessageBuilder<CCUpdatePromotionItemRequest::Builder, CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCPromotionItem& Item() const;
  Builder& SetItem(CCPromotionItem value);
  Builder& ClearItem();
  Builder& SetItem(CCPromotionItem::Builder& builderForValue);
  Builder& SetItem(CCPromotionItem::Builder&& builderForValue);
  Builder& MergeItem(const CCPromotionItem& value);
};

// Builds the value used for rewards, prices and tickets. One builder can be passed straight to the
// add and set methods of the lists that hold CCItem.
class CCItem::Builder final
    : public MessageBuilder<CCItem::Builder, CCItem, CCItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasNum() const;
  std::int64_t Num() const;
  // Takes 64 bits, so any int32 count can be passed without loss. Going the other way, into the
  // item builders with a 32-bit number, is where a value can be cut.
  Builder& SetNum(std::int64_t value);
  Builder& ClearNum();
};

// Has a setter and a clear for each of the 18 fields and extra overloads for the nested loadout.
// Several setters in a row take an int32, so an avatar, region, role or skin id given to the wrong
// one is not caught by the compiler.
class CCBaseData::Builder final
    : public MessageBuilder<CCBaseData::Builder, CCBaseData, CCBaseDataFields> {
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
  bool HasCoin() const;
  std::int64_t Coin() const;
  // The parameter is 64-bit; compute the amount in 64 bits before the call. A product of two int
  // values overflows before it is widened.
  Builder& SetCoin(std::int64_t value);
  Builder& ClearCoin();
  bool HasGem() const;
  std::int64_t Gem() const;
  Builder& SetGem(std::int64_t value);
  Builder& ClearGem();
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
  bool HasEquippedWeapon() const;
  const CCEquippedWeapon& EquippedWeapon() const;
  // Replaces all slots at once: slots unset in the argument end up unset in the result.
  Builder& SetEquippedWeapon(CCEquippedWeapon value);
  Builder& ClearEquippedWeapon();
  Builder& SetEquippedWeapon(CCEquippedWeapon::Builder& builderForValue);
  Builder& SetEquippedWeapon(CCEquippedWeapon::Builder&& builderForValue);
  Builder& MergeEquippedWeapon(const CCEquippedWeapon& value);
  bool HasScore() const;
  std::int32_t Score() const;
  // Takes an int32 while coin, gem, cup and exp take 64 bits, so a 64-bit total passed here is
  // narrowed without an error.
  Builder& SetScore(std::int32_t value);
  Builder& ClearScore();
  bool HasSyncAccountFlag() const;
  bool SyncAccountFlag() const;
  // Integers and pointers convert to bool without a cast, so SetSyncAccountFlag(2) compiles and
  // stores true.
  Builder& SetSyncAccountFlag(bool value);
  Builder& ClearSyncAccountFlag();
  bool HasRoleId() const;
  std::int32_t RoleId() const;
  Builder& SetRoleId(std::int32_t value);
  Builder& ClearRoleId();
  bool HasRoleSkinId() const;
  std::int32_t RoleSkinId() const;
  Builder& SetRoleSkinId(std::int32_t value);
  Builder& ClearRoleSkinId();
  bool HasFirstBillTime() const;
  std::int64_t FirstBillTime() const;
  Builder& SetFirstBillTime(std::int64_t value);
  Builder& ClearFirstBillTime();
  bool HasBillTime() const;
  std::int64_t BillTime() const;
  Builder& SetBillTime(std::int64_t value);
  Builder& ClearBillTime();
  bool HasInitClientVersion() const;
  const std::string& InitClientVersion() const;
  // Any text is accepted as it is, with no check on the form of a version.
  Builder& SetInitClientVersion(std::string value);
  Builder& ClearInitClientVersion();
  Builder& SetInitClientVersion(std::nullptr_t) = delete;  // a text is never null
};

class CCAvatarItem::Builder final
    : public MessageBuilder<CCAvatarItem::Builder, CCAvatarItem, CCAvatarItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
};

// Puts the two halves together from messages or from their builders. Replacing one half leaves the
// other untouched.
class CCUserData::Builder final
    : public MessageBuilder<CCUserData::Builder, CCUserData, CCUserDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasBaseData() const;
  const CCBaseData& BaseData() const;
  Builder& SetBaseData(CCBaseData value);
  Builder& ClearBaseData();
  Builder& SetBaseData(CCBaseData::Builder& builderForValue);
  Builder& SetBaseData(CCBaseData::Builder&& builderForValue);
  Builder& MergeBaseData(const CCBaseData& value);
  bool HasAssetData() const;
  const CCAssetData& AssetData() const;
  Builder& SetAssetData(CCAssetData value);
  Builder& ClearAssetData();
  Builder& SetAssetData(CCAssetData::Builder& builderForValue);
  Builder& SetAssetData(CCAssetData::Builder&& builderForValue);
  Builder& MergeAssetData(const CCAssetData& value);
};

// Built in the same way as the other requests with a single text field.
class CCUserDataRequest::Builder final
    : public MessageBuilder<CCUserDataRequest::Builder, CCUserDataRequest, CCUserDataRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// An answer that carries no user data is made by not calling SetUserData; passing an empty
// CCUserData would mark the field as present.
class CCUserDataResponse::Builder final
    : public MessageBuilder<CCUserDataResponse::Builder, CCUserDataResponse, CCUserDataResponseFields> {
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

// Mixes int32 and float setters, and C++ converts between the two without a cast, so the type of
// the argument deserves a look at each call.
class CCCtrlData::Builder final
    : public MessageBuilder<CCCtrlData::Builder, CCCtrlData, CCCtrlDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasSlideScreenSpeedFactor() const;
  std::int32_t SlideScreenSpeedFactor() const;
  // A fraction passed here is cut to a whole number: SetSlideScreenSpeedFactor(1.5f) stores 1. The
  // float setter below keeps fractions.
  Builder& SetSlideScreenSpeedFactor(std::int32_t value);
  Builder& ClearSlideScreenSpeedFactor();
  bool HasExpandSightFovBuff() const;
  std::int32_t ExpandSightFovBuff() const;
  Builder& SetExpandSightFovBuff(std::int32_t value);
  Builder& ClearExpandSightFovBuff();
  bool HasFovScaleSpeedFactor() const;
  float FovScaleSpeedFactor() const;
  // A double argument is rounded to float, so 0.1 is stored as the nearest float and does not
  // compare equal to the double 0.1 when read back.
  Builder& SetFovScaleSpeedFactor(float value);
  Builder& ClearFovScaleSpeedFactor();
};

// The id takes an integer and the other three fields take text, each with its own deleted null
// overload.
class CCCountry::Builder final
    : public MessageBuilder<CCCountry::Builder, CCCountry, CCCountryFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasShortName() const;
  const std::string& ShortName() const;
  Builder& SetShortName(std::string value);
  Builder& ClearShortName();
  Builder& SetShortName(std::nullptr_t) = delete;  // a text is never null
  bool HasName() const;
  const std::string& Name() const;
  Builder& SetName(std::string value);
  Builder& ClearName();
  Builder& SetName(std::nullptr_t) = delete;  // a text is never null
  bool HasIcon() const;
  const std::string& Icon() const;
  Builder& SetIcon(std::string value);
  Builder& ClearIcon();
  Builder& SetIcon(std::nullptr_t) = delete;  // a text is never null
};

class CCUnlockAllEquipment::Builder final
    : public MessageBuilder<CCUnlockAllEquipment::Builder, CCUnlockAllEquipment, CCUnlockAllEquipmentFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Every setter takes an integer, one of them 64-bit. A mix-up between type, id, state and loc_id
// compiles, so check the method names.
class CCTimeBoxItem::Builder final
    : public MessageBuilder<CCTimeBoxItem::Builder, CCTimeBoxItem, CCTimeBoxItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasOt() const;
  std::int64_t Ot() const;
  Builder& SetOt(std::int64_t value);
  Builder& ClearOt();
  bool HasState() const;
  std::int32_t State() const;
  Builder& SetState(std::int32_t value);
  Builder& ClearState();
  bool HasLocId() const;
  std::int32_t LocId() const;
  Builder& SetLocId(std::int32_t value);
  Builder& ClearLocId();
};

// Same methods as the builder of CCItem, but it makes a CCComBoxItem, which the ticket, price and
// reward fields do not accept.
class CCComBoxItem::Builder final
    : public MessageBuilder<CCComBoxItem::Builder, CCComBoxItem, CCComBoxItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasNum() const;
  std::int32_t Num() const;
  // Limited to int32. A number read from a CCItem, say 3000000000, is above the maximum of
  // 2147483647 and has to be range-checked before it comes here.
  Builder& SetNum(std::int32_t value);
  Builder& ClearNum();
};

class CCOpenBoxRequest::Builder final
    : public MessageBuilder<CCOpenBoxRequest::Builder, CCOpenBoxRequest, CCOpenBoxRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
};

// Rewards are added one by one or as a range, and their order is kept, as repeated fields preserve
// order when encoded.
class CCOpenBoxResponse::Builder final
    : public MessageBuilder<CCOpenBoxResponse::Builder, CCOpenBoxResponse, CCOpenBoxResponseFields> {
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
  bool HasUserData() const;
  const CCUserData& UserData() const;
  Builder& SetUserData(CCUserData value);
  Builder& ClearUserData();
  Builder& SetUserData(CCUserData::Builder& builderForValue);
  Builder& SetUserData(CCUserData::Builder&& builderForValue);
  // Combines with user data set earlier on this builder, where SetUserData discards it. The reward
  // list of this response is a separate field and is not touched.
  Builder& MergeUserData(const CCUserData& value);
};

// Choose the operation with SetOpType and give the item or location that it needs. No method here
// checks that the combination makes sense.
class CCHandleTimeBoxRequest::Builder final
    : public MessageBuilder<CCHandleTimeBoxRequest::Builder, CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasOpType() const;
  std::int32_t OpType() const;
  Builder& SetOpType(std::int32_t value);
  Builder& ClearOpType();
  bool HasLocId() const;
  std::int32_t LocId() const;
  Builder& SetLocId(std::int32_t value);
  Builder& ClearLocId();
};

// The box itself comes as a CCTimeBoxItem and the rewards as CCRewardItem, so the two cannot be
// mixed up. The operation type has to be set explicitly; it is not taken over from the request.
class CCHandleTimeBoxResponse::Builder final
    : public MessageBuilder<CCHandleTimeBoxResponse::Builder, CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  bool HasTimeBoxItem() const;
  const CCTimeBoxItem& TimeBoxItem() const;
  Builder& SetTimeBoxItem(CCTimeBoxItem value);
  Builder& ClearTimeBoxItem();
  Builder& SetTimeBoxItem(CCTimeBoxItem::Builder& builderForValue);
  Builder& SetTimeBoxItem(CCTimeBoxItem::Builder&& builderForValue);
  Builder& MergeTimeBoxItem(const CCTimeBoxItem& value);
  bool HasOpType() const;
  std::int32_t OpType() const;
  Builder& SetOpType(std::int32_t value);
  Builder& ClearOpType();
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

// For a purchase without billing data leave SetBillData out, so that HasBillData() tells the
// receiver there is none.
class CCBuyItemRequest::Builder final
    : public MessageBuilder<CCBuyItemRequest::Builder, CCBuyItemRequest, CCBuyItemRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasBillData() const;
  const CCBillData& BillData() const;
  Builder& SetBillData(CCBillData value);
  Builder& ClearBillData();
  Builder& SetBillData(CCBillData::Builder& builderForValue);
  Builder& SetBillData(CCBillData::Builder&& builderForValue);
  // Fields left unset in the argument keep the value they had. To drop an old text, clear it on a
  // bill data builder or replace the whole with SetBillData.
  Builder& MergeBillData(const CCBillData& value);
  bool HasReason() const;
  std::int32_t Reason() const;
  Builder& SetReason(std::int32_t value);
  Builder& ClearReason();
};

// Sets result, user data, rewards and billing data independently of one another; an unused part is
// simply left out.
class CCBuyItemResponse::Builder final
    : public MessageBuilder<CCBuyItemResponse::Builder, CCBuyItemResponse, CCBuyItemResponseFields> {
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
  bool HasBillData() const;
  const CCBillData& BillData() const;
  Builder& SetBillData(CCBillData value);
  Builder& ClearBillData();
  Builder& SetBillData(CCBillData::Builder& builderForValue);
  Builder& SetBillData(CCBillData::Builder&& builderForValue);
  Builder& MergeBillData(const CCBillData& value);
};

// Four text setters of the same type, so arguments in the wrong order go unnoticed by the
// compiler. Each one rejects a literal null at compile time.
class CCBillData::Builder final
    : public MessageBuilder<CCBillData::Builder, CCBillData, CCBillDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasPackageName() const;
  const std::string& PackageName() const;
  Builder& SetPackageName(std::string value);
  Builder& ClearPackageName();
  Builder& SetPackageName(std::nullptr_t) = delete;  // a text is never null
  bool HasProductId() const;
  const std::string& ProductId() const;
  Builder& SetProductId(std::string value);
  Builder& ClearProductId();
  Builder& SetProductId(std::nullptr_t) = delete;  // a text is never null
  bool HasToken() const;
  const std::string& Token() const;
  Builder& SetToken(std::string value);
  Builder& ClearToken();
  Builder& SetToken(std::nullptr_t) = delete;  // a text is never null
  bool HasPayload() const;
  const std::string& Payload() const;
  Builder& SetPayload(std::string value);
  Builder& ClearPayload();
  Builder& SetPayload(std::nullptr_t) = delete;  // a text is never null
};

// The offered item and its prices are both CCItem. SetItem holds one value, while AddPrices
// appends, so calling it again adds a further price and does not correct the first.
class CCStoreSpecialOfferState::Builder final
    : public MessageBuilder<CCStoreSpecialOfferState::Builder, CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasItem() const;
  const CCItem& Item() const;
  Builder& SetItem(CCItem value);
  Builder& ClearItem();
  Builder& SetItem(CCItem::Builder& builderForValue);
  Builder& SetItem(CCItem::Builder&& builderForValue);
  Builder& MergeItem(const CCItem& value);
  bool HasBuyCnt() const;
  std::int32_t BuyCnt() const;
  Builder& SetBuyCnt(std::int32_t value);
  Builder& ClearBuyCnt();
  bool HasQuality() const;
  std::int32_t Quality() const;
  Builder& SetQuality(std::int32_t value);
  Builder& ClearQuality();
  std::vector<CCItem>& PricesList();
  int PricesCount() const;
  const CCItem& GetPrices(int index) const;
  Builder& SetPrices(int index, CCItem value);
  Builder& AddPrices(CCItem value);
  Builder& AddRangePrices(std::span<const CCItem> values);
  Builder& AddRangePrices(std::initializer_list<CCItem> values);
  // Call this before filling in a new set of prices on a builder that has been used already, or
  // the old entries stay in front.
  Builder& ClearPrices();
  Builder& SetPrices(int index, CCItem::Builder& builderForValue);
  Builder& SetPrices(int index, CCItem::Builder&& builderForValue);
  Builder& AddPrices(CCItem::Builder& builderForValue);
  Builder& AddPrices(CCItem::Builder&& builderForValue);
};

// Two parallel families of methods for the same element type, one for offers and one for boxes. An
// element added to the wrong family compiles and ends up under the other tag.
class CCStoreSpecialStatus::Builder final
    : public MessageBuilder<CCStoreSpecialStatus::Builder, CCStoreSpecialStatus, CCStoreSpecialStatusFields> {
 public:
  using MessageBuilder::MessageBuilder;
  std::vector<CCStoreSpecialOfferState>& SpecialOfferStatesList();
  int SpecialOfferStatesCount() const;
  const CCStoreSpecialOfferState& GetSpecialOfferStates(int index) const;
  Builder& SetSpecialOfferStates(int index, CCStoreSpecialOfferState value);
  Builder& AddSpecialOfferStates(CCStoreSpecialOfferState value);
  Builder& AddRangeSpecialOfferStates(std::span<const CCStoreSpecialOfferState> values);
  Builder& AddRangeSpecialOfferStates(std::initializer_list<CCStoreSpecialOfferState> values);
  Builder& ClearSpecialOfferStates();
  Builder& SetSpecialOfferStates(int index, CCStoreSpecialOfferState::Builder& builderForValue);
  Builder& SetSpecialOfferStates(int index, CCStoreSpecialOfferState::Builder&& builderForValue);
  // Passing the element's builder works although CCStoreSpecialOfferState::Builder has prices of
  // its own; those go along as part of the element.
  Builder& AddSpecialOfferStates(CCStoreSpecialOfferState::Builder& builderForValue);
  Builder& AddSpecialOfferStates(CCStoreSpecialOfferState::Builder&& builderForValue);
  std::vector<CCStoreSpecialOfferState>& BoxStatesList();
  int BoxStatesCount() const;
  const CCStoreSpecialOfferState& GetBoxStates(int index) const;
  Builder& SetBoxStates(int index, CCStoreSpecialOfferState value);
  Builder& AddBoxStates(CCStoreSpecialOfferState value);
  Builder& AddRangeBoxStates(std::span<const CCStoreSpecialOfferState> values);
  Builder& AddRangeBoxStates(std::initializer_list<CCStoreSpecialOfferState> values);
  Builder& ClearBoxStates();
  Builder& SetBoxStates(int index, CCStoreSpecialOfferState::Builder& builderForValue);
  Builder& SetBoxStates(int index, CCStoreSpecialOfferState::Builder&& builderForValue);
  Builder& AddBoxStates(CCStoreSpecialOfferState::Builder& builderForValue);
  Builder& AddBoxStates(CCStoreSpecialOfferState::Builder&& builderForValue);
  bool HasRefreshTime() const;
  std::int64_t RefreshTime() const;
  Builder& SetRefreshTime(std::int64_t value);
  Builder& ClearRefreshTime();
};

// Wraps the store status so that it can be put into CCAssetData through SetRelatedData.
class CCAssetRelatedData::Builder final
    : public MessageBuilder<CCAssetRelatedData::Builder, CCAssetRelatedData, CCAssetRelatedDataFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasStoreSpecialStatus() const;
  const CCStoreSpecialStatus& StoreSpecialStatus() const;
  Builder& SetStoreSpecialStatus(CCStoreSpecialStatus value);
  Builder& ClearStoreSpecialStatus();
  Builder& SetStoreSpecialStatus(CCStoreSpecialStatus::Builder& builderForValue);
  Builder& SetStoreSpecialStatus(CCStoreSpecialStatus::Builder&& builderForValue);
  Builder& MergeStoreSpecialStatus(const CCStoreSpecialStatus& value);
};

// Start and end time are set by separate calls, and the builder does not compare them, so the
// caller has to see to their order.
class CCPromotionItem::Builder final
    : public MessageBuilder<CCPromotionItem::Builder, CCPromotionItem, CCPromotionItemFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasType() const;
  std::int32_t Type() const;
  Builder& SetType(std::int32_t value);
  Builder& ClearType();
  bool HasId() const;
  std::int32_t Id() const;
  Builder& SetId(std::int32_t value);
  Builder& ClearId();
  bool HasStartTime() const;
  std::int64_t StartTime() const;
  Builder& SetStartTime(std::int64_t value);
  Builder& ClearStartTime();
  bool HasEndTime() const;
  std::int64_t EndTime() const;
  Builder& SetEndTime(std::int64_t value);
  Builder& ClearEndTime();
  bool HasClientShowCnt() const;
  std::int32_t ClientShowCnt() const;
  Builder& SetClientShowCnt(std::int32_t value);
  Builder& ClearClientShowCnt();
};

class CCGetPromotionRequest::Builder final
    : public MessageBuilder<CCGetPromotionRequest::Builder, CCGetPromotionRequest, CCGetPromotionRequestFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasId() const;
  const std::string& Id() const;
  Builder& SetId(std::string value);
  Builder& ClearId();
  Builder& SetId(std::nullptr_t) = delete;  // a text is never null
};

// Collects the promotions and the push flag. A text literal passed to SetServerPush would convert
// to true by way of its pointer, so make sure that the argument really is a bool.
class CCGetPromotionResponse::Builder final
    : public MessageBuilder<CCGetPromotionResponse::Builder, CCGetPromotionResponse, CCGetPromotionResponseFields> {
 public:
  using MessageBuilder::MessageBuilder;
  bool HasResult() const;
  std::int32_t Result() const;
  Builder& SetResult(std::int32_t value);
  Builder& ClearResult();
  std::vector<CCPromotionItem>& ItemsList();
  int ItemsCount() const;
  const CCPromotionItem& GetItems(int index) const;
  Builder& SetItems(int index, CCPromotionItem value);
  Builder& AddItems(CCPromotionItem value);
  Builder& AddRangeItems(std::span<const CCPromotionItem> values);
  Builder& AddRangeItems(std::initializer_list<CCPromotionItem> values);
  Builder& ClearItems();
  Builder& SetItems(int index, CCPromotionItem::Builder& builderForValue);
  Builder& SetItems(int index, CCPromotionItem::Builder&& builderForValue);
  Builder& AddItems(CCPromotionItem::Builder& builderForValue);
  Builder& AddItems(CCPromotionItem::Builder&& builderForValue);
  bool HasServerPush() const;
  bool ServerPush() const;
  Builder& SetServerPush(bool value);
  Builder& ClearServerPush();
};

// Made in player_data.wire.cpp, the only place that sees the fields.
extern template class Message<CCWeaponItem, CCWeaponItemFields>;
// An extern template line stops each includer from generating the member functions of that
// instantiation. That is what lets other sources use the class while the Fields struct is
// incomplete. For every such line one source file must hold the matching explicit instantiation,
// or uses fail at link time.
extern template class MessageBuilder<CCWeaponItem::Builder, CCWeaponItem, CCWeaponItemFields>;
extern template class Message<CCAssetData, CCAssetDataFields>;
// The lines come in pairs, the message base first and the builder base second. Both are needed, as
// each is an instantiation of a different template that works on the same Fields struct.
extern template class MessageBuilder<CCAssetData::Builder, CCAssetData, CCAssetDataFields>;
extern template class Message<CCEquippedWeapon, CCEquippedWeaponFields>;
extern template class MessageBuilder<CCEquippedWeapon::Builder, CCEquippedWeapon, CCEquippedWeaponFields>;
extern template class Message<CCAssetDataRequest, CCAssetDataRequestFields>;
extern template class MessageBuilder<CCAssetDataRequest::Builder, CCAssetDataRequest, CCAssetDataRequestFields>;
extern template class Message<CCAssetDataResponse, CCAssetDataResponseFields>;
extern template class MessageBuilder<CCAssetDataResponse::Builder, CCAssetDataResponse, CCAssetDataResponseFields>;
extern template class Message<CCRewardItem, CCRewardItemFields>;
extern template class MessageBuilder<CCRewardItem::Builder, CCRewardItem, CCRewardItemFields>;
extern template class Message<CCEquipWeaponRequest, CCEquipWeaponRequestFields>;
extern template class MessageBuilder<CCEquipWeaponRequest::Builder, CCEquipWeaponRequest, CCEquipWeaponRequestFields>;
extern template class Message<CCEquipWeaponResponse, CCEquipWeaponResponseFields>;
extern template class MessageBuilder<CCEquipWeaponResponse::Builder, CCEquipWeaponResponse, CCEquipWeaponResponseFields>;
extern template class Message<CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields>;
extern template class MessageBuilder<CCUpgradeWeaponRequest::Builder, CCUpgradeWeaponRequest, CCUpgradeWeaponRequestFields>;
extern template class Message<CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields>;
extern template class MessageBuilder<CCUpgradeWeaponResponse::Builder, CCUpgradeWeaponResponse, CCUpgradeWeaponResponseFields>;
extern template class Message<CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields>;
extern template class MessageBuilder<CCUpdateBaseInfoRequest::Builder, CCUpdateBaseInfoRequest, CCUpdateBaseInfoRequestFields>;
extern template class Message<CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields>;
extern template class MessageBuilder<CCUpdateBaseInfoResponse::Builder, CCUpdateBaseInfoResponse, CCUpdateBaseInfoResponseFields>;
extern template class Message<CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields>;
extern template class MessageBuilder<CCRefreshStoreSpeicalOfferRequest::Builder, CCRefreshStoreSpeicalOfferRequest, CCRefreshStoreSpeicalOfferRequestFields>;
extern template class Message<CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields>;
extern template class MessageBuilder<CCRefreshStoreSpeicalOfferResponse::Builder, CCRefreshStoreSpeicalOfferResponse, CCRefreshStoreSpeicalOfferResponseFields>;
extern template class Message<CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields>;
extern template class MessageBuilder<CCUpdatePromotionItemRequest::Builder, CCUpdatePromotionItemRequest, CCUpdatePromotionItemRequestFields>;
extern template class Message<CCItem, CCItemFields>;
// The arguments have to match the base class list of the builder exactly. An instantiation with
// other arguments is a different type, and a line for it would do nothing for this builder.
extern template class MessageBuilder<CCItem::Builder, CCItem, CCItemFields>;
extern template class Message<CCBaseData, CCBaseDataFields>;
extern template class MessageBuilder<CCBaseData::Builder, CCBaseData, CCBaseDataFields>;
extern template class Message<CCAvatarItem, CCAvatarItemFields>;
extern template class MessageBuilder<CCAvatarItem::Builder, CCAvatarItem, CCAvatarItemFields>;
extern template class Message<CCUserData, CCUserDataFields>;
extern template class MessageBuilder<CCUserData::Builder, CCUserData, CCUserDataFields>;
extern template class Message<CCUserDataRequest, CCUserDataRequestFields>;
extern template class MessageBuilder<CCUserDataRequest::Builder, CCUserDataRequest, CCUserDataRequestFields>;
extern template class Message<CCUserDataResponse, CCUserDataResponseFields>;
extern template class MessageBuilder<CCUserDataResponse::Builder, CCUserDataResponse, CCUserDataResponseFields>;
extern template class Message<CCCtrlData, CCCtrlDataFields>;
// These lines stand after the class definitions because CCCtrlData::Builder can be named only once
// CCCtrlData is complete.
extern template class MessageBuilder<CCCtrlData::Builder, CCCtrlData, CCCtrlDataFields>;
extern template class Message<CCCountry, CCCountryFields>;
extern template class MessageBuilder<CCCountry::Builder, CCCountry, CCCountryFields>;
extern template class Message<CCUnlockAllEquipment, CCUnlockAllEquipmentFields>;
extern template class MessageBuilder<CCUnlockAllEquipment::Builder, CCUnlockAllEquipment, CCUnlockAllEquipmentFields>;
extern template class Message<CCTimeBoxItem, CCTimeBoxItemFields>;
extern template class MessageBuilder<CCTimeBoxItem::Builder, CCTimeBoxItem, CCTimeBoxItemFields>;
extern template class Message<CCComBoxItem, CCComBoxItemFields>;
extern template class MessageBuilder<CCComBoxItem::Builder, CCComBoxItem, CCComBoxItemFields>;
extern template class Message<CCOpenBoxRequest, CCOpenBoxRequestFields>;
extern template class MessageBuilder<CCOpenBoxRequest::Builder, CCOpenBoxRequest, CCOpenBoxRequestFields>;
extern template class Message<CCOpenBoxResponse, CCOpenBoxResponseFields>;
extern template class MessageBuilder<CCOpenBoxResponse::Builder, CCOpenBoxResponse, CCOpenBoxResponseFields>;
extern template class Message<CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields>;
extern template class MessageBuilder<CCHandleTimeBoxRequest::Builder, CCHandleTimeBoxRequest, CCHandleTimeBoxRequestFields>;
extern template class Message<CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields>;
extern template class MessageBuilder<CCHandleTimeBoxResponse::Builder, CCHandleTimeBoxResponse, CCHandleTimeBoxResponseFields>;
extern template class Message<CCBuyItemRequest, CCBuyItemRequestFields>;
extern template class MessageBuilder<CCBuyItemRequest::Builder, CCBuyItemRequest, CCBuyItemRequestFields>;
extern template class Message<CCBuyItemResponse, CCBuyItemResponseFields>;
extern template class MessageBuilder<CCBuyItemResponse::Builder, CCBuyItemResponse, CCBuyItemResponseFields>;
extern template class Message<CCBillData, CCBillDataFields>;
extern template class MessageBuilder<CCBillData::Builder, CCBillData, CCBillDataFields>;
extern template class Message<CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields>;
extern template class MessageBuilder<CCStoreSpecialOfferState::Builder, CCStoreSpecialOfferState, CCStoreSpecialOfferStateFields>;
extern template class Message<CCStoreSpecialStatus, CCStoreSpecialStatusFields>;
extern template class MessageBuilder<CCStoreSpecialStatus::Builder, CCStoreSpecialStatus, CCStoreSpecialStatusFields>;
extern template class Message<CCAssetRelatedData, CCAssetRelatedDataFields>;
extern template class MessageBuilder<CCAssetRelatedData::Builder, CCAssetRelatedData, CCAssetRelatedDataFields>;
extern template class Message<CCPromotionItem, CCPromotionItemFields>;
extern template class MessageBuilder<CCPromotionItem::Builder, CCPromotionItem, CCPromotionItemFields>;
extern template class Message<CCGetPromotionRequest, CCGetPromotionRequestFields>;
extern template class MessageBuilder<CCGetPromotionRequest::Builder, CCGetPromotionRequest, CCGetPromotionRequestFields>;
extern template class Message<CCGetPromotionResponse, CCGetPromotionResponseFields>;
// The list has one pair for each of the 39 messages. A new message needs its forward declarations,
// its two classes and a pair here; leaving out the pair would make includers try to compile code
// that needs the complete Fields struct.
extern template class MessageBuilder<CCGetPromotionResponse::Builder, CCGetPromotionResponse, CCGetPromotionResponseFields>;

}  // namespace brisvane::wire
