// Made from game/wire/rewards.proto by protoc-gen-wire: each message's fields, their visitor, and the
// accessors over them.
#include "game/wire/rewards.wire.h"

#include "game/wire/record_impl.h"

namespace brisvane::wire {

using internal::FieldDef;
using internal::Label;
using internal::Repeated;
using internal::Singular;

// Storage behind CCAccWinStatus. Each value sits beside a has flag, so an absent field can be told
// from one set to its default: after SetProgress(0) hasProgress is true and progress_ is 0, while
// an untouched record has false and 0. The member initializers define the default record that
// unset messages share.
struct CCAccWinStatusFields {
  bool hasActive = false;
  bool active_ = false;
  bool hasProgress = false;
  std::int32_t progress_ = 0;
  bool hasRefreshTime = false;
  std::int64_t refreshTime_ = 0;
  // Left out of Visit, so a walk over the fields does not meet it; it is bookkeeping and not
  // message content.
  SizeMemo memoizedSerializedSize;

  // Asked through the builder by both ParseFrom overloads and by Build(), which throw when it
  // returns false; BuildPartial() skips it.
  bool IsInitialized() const;
  // The pack lets one field list serve walks over no record, one record or several side by side.
  // Each S is deduced on its own, so a writable target and a const source can be walked together.
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has the same shape as CCGetAccWinRewardRequestFields but is its own type, because Message and
// MessageBuilder are instantiated per Fields struct and keep a separate default record for each.
struct CCGetAccWinRewardStatusRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// WriteTo passes on the fields and not kFullName, and this request's sole field has the same
// number as the status request's. The encoded bytes therefore do not tell the two apart; the
// receiver has to know the type beforehand.
struct CCGetAccWinRewardRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The status is embedded as a message value and not as a nullable pointer, so it can be read even
// while hasAccWinStatus is false.
struct CCGetAccWinRewardStatusResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasAccWinStatus = false;
  CCAccWinStatus accWinStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Carries the same result and status pair as CCGetAccWinRewardStatusResponseFields, plus a list
// and user data. Copying this struct, as PrepareBuilder does, copies ritems_ too, so the first
// edit after a Build() costs more as the list grows.
struct CCGetAccWinRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasAccWinStatus = false;
  CCAccWinStatus accWinStatus_;
  // Lists have no has flag. An empty vector is the absent state, so a list cleared on purpose and
  // one never filled look the same.
  std::vector<CCRewardItem> ritems_;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// ownCnt_ is 32-bit and refreshTime_ is 64-bit. Callers should keep these widths, since a narrower
// variable would lose part of a large refresh time.
struct CCCycleTimeRewardStatusFields {
  bool hasOwnCnt = false;
  std::int32_t ownCnt_ = 0;
  bool hasRefreshTime = false;
  std::int64_t refreshTime_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// id_ belongs to the record, so each clone made by PrepareBuilder has its own string and an edit
// there cannot reach a request built earlier.
struct CCGetCycleTimeRewardStatusRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Matches CCGetCycleTimeRewardStatusRequestFields member for member, but the two are unrelated
// types, so code that sends both requests sets the id on each.
struct CCGetCycleTimeRewardRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// cycleTimeRewardStatus_ starts as a default-constructed status, which points at the shared
// default record of its type, so an empty response does not make a status record of its own.
struct CCGetCycleTimeRewardStatusResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasCycleTimeRewardStatus = false;
  CCCycleTimeRewardStatus cycleTimeRewardStatus_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Members follow field-number order, so the list comes before the status here, unlike in
// CCGetAccWinRewardResponseFields. The order has no effect on initialization, as no member depends
// on another.
struct CCGetCycleTimeRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  std::vector<CCRewardItem> ritems_;
  bool hasCycleTimeRewardStatus = false;
  CCCycleTimeRewardStatus cycleTimeRewardStatus_;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three flagged scalars and a list. Nothing ties the length of tiers_ to weekCnt_ or nthDay_, so
// readers should ask for the count and not assume a fixed number of entries.
struct CCDailyLoginRewardStatusFields {
  bool hasWeekCnt = false;
  std::int32_t weekCnt_ = 0;
  bool hasNthDay = false;
  std::int32_t nthDay_ = 0;
  bool hasRewarded = false;
  bool rewarded_ = false;
  std::vector<std::int32_t> tiers_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// id_ is a string here, while CCAchStateFields has an int32 member of the same name; the shared
// name does not make them interchangeable.
struct CCGetDailyLoginRewardRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Uses the same field numbers and labels as CCGetCycleTimeRewardResponseFields; the status type at
// number 3 is what sets the two apart.
struct CCGetDailyLoginRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  std::vector<CCRewardItem> ritems_;
  bool hasDailyLoginRewardStatus = false;
  CCDailyLoginRewardStatus dailyLoginRewardStatus_;
  bool hasUserData = false;
  CCUserData userData_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// One entry of CCVideoRewardStatusFields::itemsState_. type_ is a bare int32 with no range check,
// so an unknown type is stored as it comes.
struct CCVideoRewardItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasWatchedCnt = false;
  std::int32_t watchedCnt_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

struct CCVideoRewardStatusFields {
  // A count for the status itself, apart from the watchedCnt_ in each itemsState_ entry. No code
  // here sums the entries or keeps the two in step, so whoever fills the status sets both.
  bool hasWatchedCnt = false;
  std::int32_t watchedCnt_ = 0;
  std::vector<CCVideoRewardItem> itemsState_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Three independent flag and value pairs: a request can carry rewardId_ without videoCode_ or the
// other way round, and the flags say which were given.
struct CCGetVideoRewardRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasRewardId = false;
  std::int32_t rewardId_ = 0;
  bool hasVideoCode = false;
  std::string videoCode_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// rewardId_ and videoCode_ also occur in the request. reward_id has number 2 in both, but
// video_code is 3 in the request and 6 here.
struct CCGetVideoRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasRewardId = false;
  std::int32_t rewardId_ = 0;
  std::vector<CCRewardItem> ritems_;
  bool hasUserData = false;
  CCUserData userData_;
  bool hasVideoRewardStatus = false;
  CCVideoRewardStatus videoRewardStatus_;
  bool hasVideoCode = false;
  std::string videoCode_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Has the two values of CCVideoRewardItemFields plus timeResetCd_, yet is a separate type, so a
// list of one cannot be passed where a list of the other is wanted.
struct CCIncentiveRewardItemFields {
  bool hasType = false;
  std::int32_t type_ = 0;
  bool hasWatchedCnt = false;
  std::int32_t watchedCnt_ = 0;
  bool hasTimeResetCd = false;
  std::int64_t timeResetCd_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// item_ is a message member, so even a default request contains an item with default content;
// hasItem tells whether an item was really given.
struct CCGetVideoIncentiveRewardRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasIncentiveId = false;
  std::int32_t incentiveId_ = 0;
  bool hasItem = false;
  CCItem item_;
  bool hasVideoCode = false;
  std::string videoCode_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The record with the most fields in this source: two lists, three embedded messages and three
// scalar or string values. A clone copies them all, so it pays to make edits together before
// Build() and not to build after each one.
struct CCGetVideoIncentiveRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  bool hasIncentiveId = false;
  std::int32_t incentiveId_ = 0;
  bool hasItem = false;
  CCItem item_;
  bool hasUserData = false;
  CCUserData userData_;
  bool hasDailyLoginRewardStatus = false;
  CCDailyLoginRewardStatus dailyLoginRewardStatus_;
  // A list in spite of its singular name, so it has a count and no has flag.
  std::vector<CCIncentiveRewardItem> incentiveRewardStatus_;
  std::vector<CCRewardItem> ritems_;
  bool hasVideoCode = false;
  std::string videoCode_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// completed_, rewarded_ and state_ are stored separately and nothing here derives one from
// another, so the producer has to keep them consistent. progress_ is 64-bit, the ids and states
// are 32-bit.
struct CCAchStateFields {
  bool hasId = false;
  std::int32_t id_ = 0;
  bool hasProgress = false;
  std::int64_t progress_ = 0;
  bool hasCompleted = false;
  bool completed_ = false;
  bool hasRewarded = false;
  bool rewarded_ = false;
  bool hasState = false;
  std::int32_t state_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// The id is a string, as in the other requests, and not the int32 id of CCAchState.
struct CCGetAchStatusRequestFields {
  bool hasId = false;
  std::string id_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Two ids with a flag each: the string id_ and the int32 achId_, whose type matches
// CCAchStateFields::id_. One may be given without the other.
struct CCGetAchRewardRequestFields {
  bool hasId = false;
  std::string id_;
  bool hasAchId = false;
  std::int32_t achId_ = 0;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// serverPush_ starts as false, so a response that does not mention it reads as false;
// hasServerPush separates that from an explicit false.
struct CCGetAchStatusResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  std::vector<CCAchState> achStates_;
  bool hasServerPush = false;
  bool serverPush_ = false;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Two lists of independent length. Nothing pairs an entry of achStates_ with the entry of ritems_
// at the same index, so each needs its own loop and count.
struct CCGetAchRewardResponseFields {
  bool hasResult = false;
  std::int32_t result_ = 0;
  std::vector<CCAchState> achStates_;
  bool hasUserData = false;
  CCUserData userData_;
  std::vector<CCRewardItem> ritems_;
  SizeMemo memoizedSerializedSize;

  bool IsInitialized() const;
  template <class V, class... S>
  static void Visit(V&& visit, S&... fields);
};

// Describes the fields once for all generic code: visit gets a FieldDef and then one Singular for
// each record in the pack. With records a and b the first line becomes visit(def,
// Singular{a.hasActive, a.active_}, Singular{b.hasActive, b.active_}); with no record, visit gets
// the FieldDef alone.
template <class V, class... S>
void CCAccWinStatusFields::Visit(V&& visit, S&... fields) {
  // visit is used as an lvalue and not forwarded, because it is called again for each later field.
  visit(FieldDef{1, "active", Label::Optional}, Singular{fields.hasActive, fields.active_}...);
  visit(FieldDef{2, "progress", Label::Optional}, Singular{fields.hasProgress, fields.progress_}...);
  // The number, and not the name or the member order, identifies a protobuf field on the wire.
  // Giving refresh_time another number would make peers with the old schema lose it or read it as
  // something else.
  visit(FieldDef{3, "refresh_time", Label::Optional}, Singular{fields.hasRefreshTime, fields.refreshTime_}...);
}
// No field is required, so a status with nothing set counts as complete. The required-field checks
// in Build() and ParseFrom() therefore pass, and Build() gives the same result as BuildPartial().
bool CCAccWinStatusFields::IsInitialized() const { return true; }

// Reads on the message go through fields(), the record it shares; the Builder versions read
// Current(), the record being edited. Neither calls PrepareBuilder, so reading does not clone.
bool CCAccWinStatus::HasActive() const { return fields().hasActive; }
// Returns the stored value without looking at hasActive: false can mean set to false or absent.
// Callers that need the difference ask HasActive() as well.
bool CCAccWinStatus::Active() const { return fields().active_; }
bool CCAccWinStatus::Builder::HasActive() const { return Current().hasActive; }
bool CCAccWinStatus::Builder::Active() const { return Current().active_; }
// PrepareBuilder has to come first. If the record is read-only, because a built message or the
// default instance may hold it, PrepareBuilder clones it and returns the private copy; a write
// around it would change messages already handed out. SetActive(false) still turns hasActive on.
CCAccWinStatus::Builder& CCAccWinStatus::Builder::SetActive(bool value) {
  auto& fields = PrepareBuilder();
  fields.active_ = std::move(value);
  fields.hasActive = true;
  return *this;
}
// Resets the value along with the flag, because Active() does not check the flag and would go on
// returning the old value.
CCAccWinStatus::Builder& CCAccWinStatus::Builder::ClearActive() {
  auto& fields = PrepareBuilder();
  // The same value as the initializer in CCAccWinStatusFields, so a cleared field reads like one
  // that was never set.
  fields.active_ = bool(false);
  fields.hasActive = false;
  return *this;
}
bool CCAccWinStatus::HasProgress() const { return fields().hasProgress; }
// 32-bit here, while CCAchState keeps its progress in 64 bits; a value taken from there has to
// fit.
std::int32_t CCAccWinStatus::Progress() const { return fields().progress_; }
bool CCAccWinStatus::Builder::HasProgress() const { return Current().hasProgress; }
std::int32_t CCAccWinStatus::Builder::Progress() const { return Current().progress_; }
// std::move on a scalar is a plain copy; the setters share one form for all value types.
// SetProgress(0) leaves HasProgress() true, ClearProgress() leaves it false, and Progress() is 0
// in both cases.
CCAccWinStatus::Builder& CCAccWinStatus::Builder::SetProgress(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.progress_ = std::move(value);
  fields.hasProgress = true;
  return *this;
}
// Clones a read-only record even when progress is already absent, since PrepareBuilder runs
// without asking whether there is anything to clear.
CCAccWinStatus::Builder& CCAccWinStatus::Builder::ClearProgress() {
  auto& fields = PrepareBuilder();
  fields.progress_ = std::int32_t(0);
  fields.hasProgress = false;
  return *this;
}
bool CCAccWinStatus::HasRefreshTime() const { return fields().hasRefreshTime; }
std::int64_t CCAccWinStatus::RefreshTime() const { return fields().refreshTime_; }
bool CCAccWinStatus::Builder::HasRefreshTime() const { return Current().hasRefreshTime; }
std::int64_t CCAccWinStatus::Builder::RefreshTime() const { return Current().refreshTime_; }
// Repeated calls overwrite. After a Build() the write goes to a clone: set 100, build, set 200,
// and the message still returns 100 while the builder returns 200.
CCAccWinStatus::Builder& CCAccWinStatus::Builder::SetRefreshTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.refreshTime_ = std::move(value);
  fields.hasRefreshTime = true;
  return *this;
}
// Leaves the other two fields alone; Clear() is the call that drops the whole record.
CCAccWinStatus::Builder& CCAccWinStatus::Builder::ClearRefreshTime() {
  auto& fields = PrepareBuilder();
  fields.refreshTime_ = std::int64_t(0);
  fields.hasRefreshTime = false;
  return *this;
}

// Generates the Message members for this pair. Their bodies make a CCAccWinStatusFields and use
// its members, so the struct has to be complete in the source that holds this line.
template class Message<CCAccWinStatus, CCAccWinStatusFields>;
// The builder has the same need: PrepareBuilder and the copy constructor clone the record with
// std::make_shared, which requires the complete struct.
template class MessageBuilder<CCAccWinStatus::Builder, CCAccWinStatus, CCAccWinStatusFields>;

// With one field the walk is a single call. A field added to the .proto needs a flag and value in
// the struct and a line here, and the two must agree.
template <class V, class... S>
void CCGetAccWinRewardStatusRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// A request without an id still builds and parses; whoever handles it can find that out from
// HasId().
bool CCGetAccWinRewardStatusRequestFields::IsInitialized() const { return true; }

bool CCGetAccWinRewardStatusRequest::HasId() const { return fields().hasId; }
// Hands out a reference into the message's record without copying. It stays good only while a
// message or builder still holds that record.
const std::string& CCGetAccWinRewardStatusRequest::Id() const { return fields().id_; }
bool CCGetAccWinRewardStatusRequest::Builder::HasId() const { return Current().hasId; }
// Refers to the builder's current record. A later SetId or ClearId may overwrite the string in
// place or move the builder to a clone, so copy it first if the old text is still needed.
const std::string& CCGetAccWinRewardStatusRequest::Builder::Id() const { return Current().id_; }
// Takes the string by value and moves it in, so a temporary is not copied again and a named string
// is copied once. SetId(builder.Id()) also works, because the argument is copied before
// PrepareBuilder can replace the record.
CCGetAccWinRewardStatusRequest::Builder& CCGetAccWinRewardStatusRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Both resets are needed: HasId() reads just the flag and Id() reads just the string.
CCGetAccWinRewardStatusRequest::Builder& CCGetAccWinRewardStatusRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

// Not shared with the matching CCGetAccWinRewardRequest pair: DefaultFields() and
// DefaultInstance() keep function-local statics, so each message type gets its own defaults.
template class Message<CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields>;
template class MessageBuilder<CCGetAccWinRewardStatusRequest::Builder, CCGetAccWinRewardStatusRequest, CCGetAccWinRewardStatusRequestFields>;

// Repeats the status request's field list and does not share it, so either message can gain fields
// in the .proto without affecting the other.
template <class V, class... S>
void CCGetAccWinRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Nothing in this type rejects an absent id, so a rule that the id must be given belongs to the
// code that reads the request.
bool CCGetAccWinRewardRequestFields::IsInitialized() const { return true; }

bool CCGetAccWinRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetAccWinRewardRequest::Id() const { return fields().id_; }
bool CCGetAccWinRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetAccWinRewardRequest::Builder::Id() const { return Current().id_; }
// One builder can produce several requests. With the id set to "a", Build(), then SetId("b"), the
// first request keeps "a" because the second call writes to a clone.
CCGetAccWinRewardRequest::Builder& CCGetAccWinRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Affects this builder's record alone; a request already built from it keeps its id.
CCGetAccWinRewardRequest::Builder& CCGetAccWinRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields>;
template class MessageBuilder<CCGetAccWinRewardRequest::Builder, CCGetAccWinRewardRequest, CCGetAccWinRewardRequestFields>;

// The embedded status is wrapped in the same Singular as the scalar result. FieldDef gives number,
// name and label but no type, so a visitor has to tell message from scalar by the type of the
// value.
template <class V, class... S>
void CCGetAccWinRewardStatusResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "acc_win_status", Label::Optional}, Singular{fields.hasAccWinStatus, fields.accWinStatus_}...);
}
// Answers without asking accWinStatus_. Nothing is lost by that, as a CCAccWinStatus reports
// itself complete in every case.
bool CCGetAccWinRewardStatusResponseFields::IsInitialized() const { return true; }

bool CCGetAccWinRewardStatusResponse::HasResult() const { return fields().hasResult; }
// An absent result also reads as 0, so check HasResult() before taking 0 for an answer that was
// actually sent.
std::int32_t CCGetAccWinRewardStatusResponse::Result() const { return fields().result_; }
bool CCGetAccWinRewardStatusResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetAccWinRewardStatusResponse::Builder::Result() const { return Current().result_; }
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetAccWinRewardStatusResponse::HasAccWinStatus() const { return fields().hasAccWinStatus; }
// While the flag is off this is the default status and not a null, so a chained read such as
// AccWinStatus().Progress() works and gives 0.
const CCAccWinStatus& CCGetAccWinRewardStatusResponse::AccWinStatus() const { return fields().accWinStatus_; }
bool CCGetAccWinRewardStatusResponse::Builder::HasAccWinStatus() const { return Current().hasAccWinStatus; }
const CCAccWinStatus& CCGetAccWinRewardStatusResponse::Builder::AccWinStatus() const { return Current().accWinStatus_; }
// Replaces the whole status. If the old one had progress 3 and value sets just active,
// HasProgress() on the new status is false.
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::SetAccWinStatus(CCAccWinStatus value) {
  auto& fields = PrepareBuilder();
  fields.accWinStatus_ = std::move(value);
  fields.hasAccWinStatus = true;
  return *this;
}
// A fresh CCAccWinStatus refers to the default record of its type, so this lets go of the old
// status and does not edit it; other holders of that status see no change.
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::ClearAccWinStatus() {
  auto& fields = PrepareBuilder();
  fields.accWinStatus_ = CCAccWinStatus();
  fields.hasAccWinStatus = false;
  return *this;
}
// Takes a snapshot of the child builder. If its progress is 3 now and is set to 4 afterwards, this
// response still holds 3, because Build() marks the child's record read-only and the later edit
// goes to a clone.
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::SetAccWinStatus(CCAccWinStatus::Builder& builderForValue) {
  return SetAccWinStatus(builderForValue.Build());
}
// For temporaries and moved builders, which cannot bind to Builder&. A chain of setters returns
// Builder& and so picks the other overload.
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::SetAccWinStatus(CCAccWinStatus::Builder&& builderForValue) {
  return SetAccWinStatus(builderForValue.Build());
}
// Unlike SetAccWinStatus, lets the present status take part in the result. The flag is handed to
// MergeMessage together with the value and is not set here.
CCGetAccWinRewardStatusResponse::Builder& CCGetAccWinRewardStatusResponse::Builder::MergeAccWinStatus(const CCAccWinStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAccWinStatus, fields.accWinStatus_, value);
  return *this;
}

template class Message<CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields>;
template class MessageBuilder<CCGetAccWinRewardStatusResponse::Builder, CCGetAccWinRewardStatusResponse, CCGetAccWinRewardStatusResponseFields>;

// Numbers 1 and 2 match the status response, but numbers do not carry over to the other reward
// responses: ritems is 3 here and 2 in the cycle-time and daily-login ones.
template <class V, class... S>
void CCGetAccWinRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "acc_win_status", Label::Optional}, Singular{fields.hasAccWinStatus, fields.accWinStatus_}...);
  // Repeated wraps the vector alone, as there is no has flag to go with it.
  visit(FieldDef{3, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{4, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
// Does not look into ritems_ or userData_. The builder overloads of their setters run the child's
// own check instead, through Build().
bool CCGetAccWinRewardResponseFields::IsInitialized() const { return true; }

bool CCGetAccWinRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetAccWinRewardResponse::Result() const { return fields().result_; }
bool CCGetAccWinRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetAccWinRewardResponse::Builder::Result() const { return Current().result_; }
// No setter ties the result to the other fields, so a producer that reports a failure has to
// decide itself whether rewards or user data go along.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetAccWinRewardResponse::HasAccWinStatus() const { return fields().hasAccWinStatus; }
const CCAccWinStatus& CCGetAccWinRewardResponse::AccWinStatus() const { return fields().accWinStatus_; }
bool CCGetAccWinRewardResponse::Builder::HasAccWinStatus() const { return Current().hasAccWinStatus; }
const CCAccWinStatus& CCGetAccWinRewardResponse::Builder::AccWinStatus() const { return Current().accWinStatus_; }
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetAccWinStatus(CCAccWinStatus value) {
  auto& fields = PrepareBuilder();
  fields.accWinStatus_ = std::move(value);
  fields.hasAccWinStatus = true;
  return *this;
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::ClearAccWinStatus() {
  auto& fields = PrepareBuilder();
  fields.accWinStatus_ = CCAccWinStatus();
  fields.hasAccWinStatus = false;
  return *this;
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetAccWinStatus(CCAccWinStatus::Builder& builderForValue) {
  return SetAccWinStatus(builderForValue.Build());
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetAccWinStatus(CCAccWinStatus::Builder&& builderForValue) {
  return SetAccWinStatus(builderForValue.Build());
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::MergeAccWinStatus(const CCAccWinStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasAccWinStatus, fields.accWinStatus_, value);
  return *this;
}
// The const reference shows the shared list in place. It must not outlive the record, so keep the
// message while iterating.
const std::vector<CCRewardItem>& CCGetAccWinRewardResponse::RitemsList() const {
  return fields().ritems_;
}
// Narrows the size to int to match the int indexes of the other list accessors.
int CCGetAccWinRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
// The cast turns a negative index into a huge one, which at() rejects with std::out_of_range: -1
// becomes 18446744073709551615 where size_t has 64 bits. An index equal to RitemsCount() throws as
// well.
const CCRewardItem& CCGetAccWinRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// Gives write access to the list, so it goes through PrepareBuilder and may clone the record even
// for a caller that just reads. Use the reference up to the next Build(); from then on the record
// is shared, and a new call is needed to get a private one.
std::vector<CCRewardItem>& CCGetAccWinRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCGetAccWinRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
// Reads the current list without cloning, which makes it the better choice over RitemsList() when
// nothing is to be changed.
const CCRewardItem& CCGetAccWinRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// Replaces an entry and cannot grow the list: with two entries, index 1 works and index 2 throws
// std::out_of_range. Appending is left to AddRitems.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Keeps call order and does not filter duplicates. The push may move the vector's storage, so
// references obtained from GetRitems() earlier are no longer usable.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// values must not view this builder's own vector, because std::vector::insert does not allow a
// source range inside the vector it grows. An empty span adds nothing.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Serves braced calls such as AddRangeRitems({a, b}). The span points at the braced list's array,
// which lives until the call is over, and the entries have been copied by then.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// There is no flag to reset. On a read-only record the list is first cloned and then emptied, and
// the message built before keeps its entries.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
// The child is built before the index is tested. With a bad index the list stays as it was, but
// the child's record is already marked read-only and will be cloned on its next edit.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
// The child builder can be reused for the next entry: add it, change it, add it again, and the
// list holds two different items, since the change is made on a clone.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCGetAccWinRewardResponse::HasUserData() const { return fields().hasUserData; }
// Default user data when the field is absent, so test HasUserData() before replacing other data
// with it.
const CCUserData& CCGetAccWinRewardResponse::UserData() const { return fields().userData_; }
bool CCGetAccWinRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetAccWinRewardResponse::Builder::UserData() const { return Current().userData_; }
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// Puts back a default-constructed CCUserData and does not clear the old one field by field, so
// other holders of that message are not affected.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
// The argument is built before SetUserData is entered. If Build() throws because a required field
// is unset, this response has not been touched.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Hands the present user data and its flag to the merge, where SetUserData would discard what is
// there.
CCGetAccWinRewardResponse::Builder& CCGetAccWinRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields>;
template class MessageBuilder<CCGetAccWinRewardResponse::Builder, CCGetAccWinRewardResponse, CCGetAccWinRewardResponseFields>;

// refresh_time has number 2 here and 3 in CCAccWinStatus. The two statuses share a name and a type
// for it, but their encodings are not compatible.
template <class V, class... S>
void CCCycleTimeRewardStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "own_cnt", Label::Optional}, Singular{fields.hasOwnCnt, fields.ownCnt_}...);
  visit(FieldDef{2, "refresh_time", Label::Optional}, Singular{fields.hasRefreshTime, fields.refreshTime_}...);
}
// A status with neither value set is valid, so readers should not take its presence in a response
// as proof that the count is filled in.
bool CCCycleTimeRewardStatusFields::IsInitialized() const { return true; }

bool CCCycleTimeRewardStatus::HasOwnCnt() const { return fields().hasOwnCnt; }
// 0 is both the default and a possible count; HasOwnCnt() tells an absent count from a real zero.
std::int32_t CCCycleTimeRewardStatus::OwnCnt() const { return fields().ownCnt_; }
bool CCCycleTimeRewardStatus::Builder::HasOwnCnt() const { return Current().hasOwnCnt; }
std::int32_t CCCycleTimeRewardStatus::Builder::OwnCnt() const { return Current().ownCnt_; }
// Overwrites and does not add. To raise a count of 2 by one, a caller reads OwnCnt() and sets 3.
// Negative numbers are stored unchecked.
CCCycleTimeRewardStatus::Builder& CCCycleTimeRewardStatus::Builder::SetOwnCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.ownCnt_ = std::move(value);
  fields.hasOwnCnt = true;
  return *this;
}
// After this HasOwnCnt() is false and OwnCnt() is 0; the refresh time and its flag stay as they
// are.
CCCycleTimeRewardStatus::Builder& CCCycleTimeRewardStatus::Builder::ClearOwnCnt() {
  auto& fields = PrepareBuilder();
  fields.ownCnt_ = std::int32_t(0);
  fields.hasOwnCnt = false;
  return *this;
}
bool CCCycleTimeRewardStatus::HasRefreshTime() const { return fields().hasRefreshTime; }
std::int64_t CCCycleTimeRewardStatus::RefreshTime() const { return fields().refreshTime_; }
bool CCCycleTimeRewardStatus::Builder::HasRefreshTime() const { return Current().hasRefreshTime; }
std::int64_t CCCycleTimeRewardStatus::Builder::RefreshTime() const { return Current().refreshTime_; }
// The parameter is 64-bit like the stored value, so nothing is cut off on the way in; the code
// checks neither sign nor range.
CCCycleTimeRewardStatus::Builder& CCCycleTimeRewardStatus::Builder::SetRefreshTime(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.refreshTime_ = std::move(value);
  fields.hasRefreshTime = true;
  return *this;
}
CCCycleTimeRewardStatus::Builder& CCCycleTimeRewardStatus::Builder::ClearRefreshTime() {
  auto& fields = PrepareBuilder();
  fields.refreshTime_ = std::int64_t(0);
  fields.hasRefreshTime = false;
  return *this;
}

// The responses below hold this message by value, but they depend on CCCycleTimeRewardStatus and
// not on its Fields struct, which stays behind the type-erased pointer.
template class Message<CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields>;
template class MessageBuilder<CCCycleTimeRewardStatus::Builder, CCCycleTimeRewardStatus, CCCycleTimeRewardStatusFields>;

template <class V, class... S>
void CCGetCycleTimeRewardStatusRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Makes Build() usable on an untouched builder: the request it returns then shares the default
// record and has no id.
bool CCGetCycleTimeRewardStatusRequestFields::IsInitialized() const { return true; }

bool CCGetCycleTimeRewardStatusRequest::HasId() const { return fields().hasId; }
// Absent and empty ids both read as an empty string; HasId() is the way to tell them apart.
const std::string& CCGetCycleTimeRewardStatusRequest::Id() const { return fields().id_; }
bool CCGetCycleTimeRewardStatusRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetCycleTimeRewardStatusRequest::Builder::Id() const { return Current().id_; }
// The flag is raised whatever the text is, so even an empty id counts as given.
CCGetCycleTimeRewardStatusRequest::Builder& CCGetCycleTimeRewardStatusRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Useful when a builder started from an earlier request: the field goes back to absent here, and
// that request keeps its id.
CCGetCycleTimeRewardStatusRequest::Builder& CCGetCycleTimeRewardStatusRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields>;
template class MessageBuilder<CCGetCycleTimeRewardStatusRequest::Builder, CCGetCycleTimeRewardStatusRequest, CCGetCycleTimeRewardStatusRequestFields>;

// The walk hands visit the flag together with the string, so a visitor can skip an absent id
// without judging it by its text.
template <class V, class... S>
void CCGetCycleTimeRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
bool CCGetCycleTimeRewardRequestFields::IsInitialized() const { return true; }

bool CCGetCycleTimeRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetCycleTimeRewardRequest::Id() const { return fields().id_; }
bool CCGetCycleTimeRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetCycleTimeRewardRequest::Builder::Id() const { return Current().id_; }
// Returns the builder itself, so calls can be chained; the builder must outlive the chain, since
// what comes back is a reference and not a copy.
CCGetCycleTimeRewardRequest::Builder& CCGetCycleTimeRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Equivalent to Clear() in what can be read afterwards, as id is the sole field. Clear() returns
// to the shared default record, while this keeps a private one.
CCGetCycleTimeRewardRequest::Builder& CCGetCycleTimeRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields>;
template class MessageBuilder<CCGetCycleTimeRewardRequest::Builder, CCGetCycleTimeRewardRequest, CCGetCycleTimeRewardRequestFields>;

// result is 1 and the status is 2, the same pattern as in the AccWin status response; in
// CCGetCycleTimeRewardResponse the status moves to 3.
template <class V, class... S>
void CCGetCycleTimeRewardStatusResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "cycle_time_reward_status", Label::Optional}, Singular{fields.hasCycleTimeRewardStatus, fields.cycleTimeRewardStatus_}...);
}
// The embedded status has no required fields either, so answering without asking it gives the same
// outcome.
bool CCGetCycleTimeRewardStatusResponseFields::IsInitialized() const { return true; }

bool CCGetCycleTimeRewardStatusResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetCycleTimeRewardStatusResponse::Result() const { return fields().result_; }
bool CCGetCycleTimeRewardStatusResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetCycleTimeRewardStatusResponse::Builder::Result() const { return Current().result_; }
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
// Lets a builder made from an earlier response be reused without passing on its result. The status
// stays and must be cleared separately.
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetCycleTimeRewardStatusResponse::HasCycleTimeRewardStatus() const { return fields().hasCycleTimeRewardStatus; }
// The reference points into this response's record, so a caller that keeps the status longer than
// the response should take a copy of the message.
const CCCycleTimeRewardStatus& CCGetCycleTimeRewardStatusResponse::CycleTimeRewardStatus() const { return fields().cycleTimeRewardStatus_; }
bool CCGetCycleTimeRewardStatusResponse::Builder::HasCycleTimeRewardStatus() const { return Current().hasCycleTimeRewardStatus; }
const CCCycleTimeRewardStatus& CCGetCycleTimeRewardStatusResponse::Builder::CycleTimeRewardStatus() const { return Current().cycleTimeRewardStatus_; }
// Since the message is taken by value, passing this builder's own CycleTimeRewardStatus() is fine:
// the argument exists before the record can be cloned.
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.cycleTimeRewardStatus_ = std::move(value);
  fields.hasCycleTimeRewardStatus = true;
  return *this;
}
// After this the accessor returns an empty status, with OwnCnt() at 0 and HasOwnCnt() false.
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::ClearCycleTimeRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.cycleTimeRewardStatus_ = CCCycleTimeRewardStatus();
  fields.hasCycleTimeRewardStatus = false;
  return *this;
}
// Needs a non-const builder, because Build() marks the child's record read-only. The child stays
// usable and clones that record on its next edit.
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder& builderForValue) {
  return SetCycleTimeRewardStatus(builderForValue.Build());
}
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder&& builderForValue) {
  return SetCycleTimeRewardStatus(builderForValue.Build());
}
// To combine a status that has a count with one that has a refresh time, use this call; setting
// them in turn would keep just the second.
CCGetCycleTimeRewardStatusResponse::Builder& CCGetCycleTimeRewardStatusResponse::Builder::MergeCycleTimeRewardStatus(const CCCycleTimeRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCycleTimeRewardStatus, fields.cycleTimeRewardStatus_, value);
  return *this;
}

template class Message<CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields>;
template class MessageBuilder<CCGetCycleTimeRewardStatusResponse::Builder, CCGetCycleTimeRewardStatusResponse, CCGetCycleTimeRewardStatusResponseFields>;

// Here the list comes before the status, so ritems is 2 and cycle_time_reward_status is 3. Copying
// number assignments from the AccWin response would swap the two.
template <class V, class... S>
void CCGetCycleTimeRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  // The list is given whole in one visit call; looping over its entries is the visitor's job.
  visit(FieldDef{2, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{3, "cycle_time_reward_status", Label::Optional}, Singular{fields.hasCycleTimeRewardStatus, fields.cycleTimeRewardStatus_}...);
  visit(FieldDef{4, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
// Items in ritems_ are not asked. An item added as a finished message is taken as it is, even if
// it came from BuildPartial().
bool CCGetCycleTimeRewardResponseFields::IsInitialized() const { return true; }

bool CCGetCycleTimeRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetCycleTimeRewardResponse::Result() const { return fields().result_; }
bool CCGetCycleTimeRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetCycleTimeRewardResponse::Builder::Result() const { return Current().result_; }
// On a fresh builder this first edit replaces the shared default record with a private one;
// further setters before Build() write to that same copy.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Returns an empty list and not a null when there are no items, so a loop needs no test
// beforehand.
const std::vector<CCRewardItem>& CCGetCycleTimeRewardResponse::RitemsList() const {
  return fields().ritems_;
}
int CCGetCycleTimeRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCGetCycleTimeRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// The route for edits the other methods do not offer, such as erasing one item or sorting. Entries
// changed through it are not checked.
std::vector<CCRewardItem>& CCGetCycleTimeRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
// Counts the list as edited so far, which can differ from the count in a message built earlier
// from the same builder.
int CCGetCycleTimeRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCGetCycleTimeRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// PrepareBuilder runs before the index check, so a bad index can leave the builder with a private
// clone, but its contents are the same as before.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// The item is moved from the by-value parameter into the list, so a caller that passes a temporary
// does not pay for an extra copy.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Appends in the order of values and keeps what is there: 2 items plus a span of 3 gives 5, with
// the first new one at index 2.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// To replace the list, call this and then AddRangeRitems; the range call alone would add to the
// old items.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
// The item's Build() comes first, so if it throws for a required field, nothing has been appended.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCGetCycleTimeRewardResponse::HasCycleTimeRewardStatus() const { return fields().hasCycleTimeRewardStatus; }
const CCCycleTimeRewardStatus& CCGetCycleTimeRewardResponse::CycleTimeRewardStatus() const { return fields().cycleTimeRewardStatus_; }
bool CCGetCycleTimeRewardResponse::Builder::HasCycleTimeRewardStatus() const { return Current().hasCycleTimeRewardStatus; }
const CCCycleTimeRewardStatus& CCGetCycleTimeRewardResponse::Builder::CycleTimeRewardStatus() const { return Current().cycleTimeRewardStatus_; }
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.cycleTimeRewardStatus_ = std::move(value);
  fields.hasCycleTimeRewardStatus = true;
  return *this;
}
// Clears the status alone. The items and the user data remain, so a response reused for another
// reward needs those cleared too.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::ClearCycleTimeRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.cycleTimeRewardStatus_ = CCCycleTimeRewardStatus();
  fields.hasCycleTimeRewardStatus = false;
  return *this;
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder& builderForValue) {
  return SetCycleTimeRewardStatus(builderForValue.Build());
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetCycleTimeRewardStatus(CCCycleTimeRewardStatus::Builder&& builderForValue) {
  return SetCycleTimeRewardStatus(builderForValue.Build());
}
// Leaves the list alone; merging of the status does not touch ritems_.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::MergeCycleTimeRewardStatus(const CCCycleTimeRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasCycleTimeRewardStatus, fields.cycleTimeRewardStatus_, value);
  return *this;
}
bool CCGetCycleTimeRewardResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCGetCycleTimeRewardResponse::UserData() const { return fields().userData_; }
bool CCGetCycleTimeRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetCycleTimeRewardResponse::Builder::UserData() const { return Current().userData_; }
// Takes over the given message as a whole. Fields that value leaves unset become unset here, even
// if the earlier user data had them.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Accepts a builder the caller gives up. It is still used through Build() and not moved from, so
// its record ends up shared with this response.
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetCycleTimeRewardResponse::Builder& CCGetCycleTimeRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields>;
template class MessageBuilder<CCGetCycleTimeRewardResponse::Builder, CCGetCycleTimeRewardResponse, CCGetCycleTimeRewardResponseFields>;

// Numbers 1 to 3 carry a flag and value each, number 4 the list alone. A visitor therefore needs
// to accept both the Singular and the Repeated wrapper.
template <class V, class... S>
void CCDailyLoginRewardStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "week_cnt", Label::Optional}, Singular{fields.hasWeekCnt, fields.weekCnt_}...);
  visit(FieldDef{2, "nth_day", Label::Optional}, Singular{fields.hasNthDay, fields.nthDay_}...);
  visit(FieldDef{3, "rewarded", Label::Optional}, Singular{fields.hasRewarded, fields.rewarded_}...);
  // The entries are plain integers and not messages, unlike the other lists in this source;
  // FieldDef does not say so, and the element type of the vector has to.
  visit(FieldDef{4, "tiers", Label::Repeated}, Repeated{fields.tiers_}...);
}
// An empty tiers_ is acceptable too, since a repeated field cannot be required.
bool CCDailyLoginRewardStatusFields::IsInitialized() const { return true; }

bool CCDailyLoginRewardStatus::HasWeekCnt() const { return fields().hasWeekCnt; }
std::int32_t CCDailyLoginRewardStatus::WeekCnt() const { return fields().weekCnt_; }
bool CCDailyLoginRewardStatus::Builder::HasWeekCnt() const { return Current().hasWeekCnt; }
std::int32_t CCDailyLoginRewardStatus::Builder::WeekCnt() const { return Current().weekCnt_; }
// Stores the number unchecked, so zero and negative weeks pass through; any range has to be
// enforced by the caller.
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::SetWeekCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.weekCnt_ = std::move(value);
  fields.hasWeekCnt = true;
  return *this;
}
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::ClearWeekCnt() {
  auto& fields = PrepareBuilder();
  fields.weekCnt_ = std::int32_t(0);
  fields.hasWeekCnt = false;
  return *this;
}
bool CCDailyLoginRewardStatus::HasNthDay() const { return fields().hasNthDay; }
// 0 stands for absent as well as for a stored 0. The code does not say whether days count from 0
// or 1, so do not derive an index from it without the schema.
std::int32_t CCDailyLoginRewardStatus::NthDay() const { return fields().nthDay_; }
bool CCDailyLoginRewardStatus::Builder::HasNthDay() const { return Current().hasNthDay; }
std::int32_t CCDailyLoginRewardStatus::Builder::NthDay() const { return Current().nthDay_; }
// Independent of the week count: moving from one week to the next means calling both setters.
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::SetNthDay(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.nthDay_ = std::move(value);
  fields.hasNthDay = true;
  return *this;
}
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::ClearNthDay() {
  auto& fields = PrepareBuilder();
  fields.nthDay_ = std::int32_t(0);
  fields.hasNthDay = false;
  return *this;
}
bool CCDailyLoginRewardStatus::HasRewarded() const { return fields().hasRewarded; }
// false does not show whether the sender said so; pair it with HasRewarded() where silence and a
// refusal must be treated differently.
bool CCDailyLoginRewardStatus::Rewarded() const { return fields().rewarded_; }
bool CCDailyLoginRewardStatus::Builder::HasRewarded() const { return Current().hasRewarded; }
bool CCDailyLoginRewardStatus::Builder::Rewarded() const { return Current().rewarded_; }
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::SetRewarded(bool value) {
  auto& fields = PrepareBuilder();
  fields.rewarded_ = std::move(value);
  fields.hasRewarded = true;
  return *this;
}
// Differs from SetRewarded(false), which keeps the field present with the value false. After this
// call the field is absent.
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::ClearRewarded() {
  auto& fields = PrepareBuilder();
  fields.rewarded_ = bool(false);
  fields.hasRewarded = false;
  return *this;
}
const std::vector<std::int32_t>& CCDailyLoginRewardStatus::TiersList() const {
  return fields().tiers_;
}
int CCDailyLoginRewardStatus::TiersCount() const {
  return static_cast<int>(fields().tiers_.size());
}
// Returns a reference into the vector. Copy the integer if the message may go away while it is
// still in use.
const std::int32_t& CCDailyLoginRewardStatus::GetTiers(int index) const {
  return fields().tiers_.at(static_cast<std::size_t>(index));
}
// Even reading through this call can clone the record; for a mere look, TiersCount() and
// GetTiers() are cheaper.
std::vector<std::int32_t>& CCDailyLoginRewardStatus::Builder::TiersList() {
  return PrepareBuilder().tiers_;
}
int CCDailyLoginRewardStatus::Builder::TiersCount() const {
  return static_cast<int>(Current().tiers_.size());
}
const std::int32_t& CCDailyLoginRewardStatus::Builder::GetTiers(int index) const {
  return Current().tiers_.at(static_cast<std::size_t>(index));
}
// Position matters, and there is no way to skip ahead: on an empty list index 0 already throws, so
// fill the list with AddTiers first.
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::SetTiers(int index, std::int32_t value) {
  PrepareBuilder().tiers_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::AddTiers(std::int32_t value) {
  PrepareBuilder().tiers_.push_back(std::move(value));
  return *this;
}
// With tiers {10, 20}, adding {30, 40, 50} gives a count of 5 and GetTiers(2) returns 30. Nothing
// is sorted and repeated values stay.
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::AddRangeTiers(std::span<const std::int32_t> values) {
  auto& list = PrepareBuilder().tiers_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::AddRangeTiers(std::initializer_list<std::int32_t> values) {
  return AddRangeTiers(std::span<const std::int32_t>(values.begin(), values.size()));
}
// Empties the list and leaves the three scalars and their flags alone.
CCDailyLoginRewardStatus::Builder& CCDailyLoginRewardStatus::Builder::ClearTiers() {
  PrepareBuilder().tiers_.clear();
  return *this;
}

template class Message<CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields>;
template class MessageBuilder<CCDailyLoginRewardStatus::Builder, CCDailyLoginRewardStatus, CCDailyLoginRewardStatusFields>;

// Takes in the id and nothing else. Field number 1 is also used for the id by the other requests
// in this source, though each has its own FieldDef.
template <class V, class... S>
void CCGetDailyLoginRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// The handler has to deal with an absent id itself, because neither building nor parsing refuses
// it.
bool CCGetDailyLoginRewardRequestFields::IsInitialized() const { return true; }

bool CCGetDailyLoginRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetDailyLoginRewardRequest::Id() const { return fields().id_; }
bool CCGetDailyLoginRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetDailyLoginRewardRequest::Builder::Id() const { return Current().id_; }
// Does not look at the text, so trimming or validating an id has to happen before the call.
CCGetDailyLoginRewardRequest::Builder& CCGetDailyLoginRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// Assigning a new string also releases any hold on the old text, and a request built before still
// has its own.
CCGetDailyLoginRewardRequest::Builder& CCGetDailyLoginRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields>;
template class MessageBuilder<CCGetDailyLoginRewardRequest::Builder, CCGetDailyLoginRewardRequest, CCGetDailyLoginRewardRequestFields>;

// Same number and label at each position as in the cycle-time reward response. The nested status
// at 3 has a different type, so the two still need their own walks.
template <class V, class... S>
void CCGetDailyLoginRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{3, "daily_login_reward_status", Label::Optional}, Singular{fields.hasDailyLoginRewardStatus, fields.dailyLoginRewardStatus_}...);
  visit(FieldDef{4, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
}
// The nested daily status is complete by definition; items and user data are passed over without
// being asked.
bool CCGetDailyLoginRewardResponseFields::IsInitialized() const { return true; }

bool CCGetDailyLoginRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetDailyLoginRewardResponse::Result() const { return fields().result_; }
bool CCGetDailyLoginRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetDailyLoginRewardResponse::Builder::Result() const { return Current().result_; }
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
// Sets the number back to 0 as well, so that a reader who ignores HasResult() does not pick up the
// old result.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
const std::vector<CCRewardItem>& CCGetDailyLoginRewardResponse::RitemsList() const {
  return fields().ritems_;
}
int CCGetDailyLoginRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
// Bounds are checked on each call. A loop over a long list can use RitemsList() once and spare the
// repeated checks.
const CCRewardItem& CCGetDailyLoginRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// Appending through this reference can move the vector's storage, so pointers and iterators taken
// before that must be fetched again.
std::vector<CCRewardItem>& CCGetDailyLoginRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCGetDailyLoginRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCGetDailyLoginRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// value replaces the item entirely and is not merged with the one at index.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// The source may be the list of a finished message, even the one this builder started from:
// PrepareBuilder clones the builder's record first, so source and target are different vectors.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// The scalar and message fields survive, and the next AddRitems starts again at index 0.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
// Appends what the child holds at this moment; a child that is still being filled should be
// completed first.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCGetDailyLoginRewardResponse::HasDailyLoginRewardStatus() const { return fields().hasDailyLoginRewardStatus; }
// Its tiers can be read through the same reference, as in DailyLoginRewardStatus().GetTiers(0),
// which throws if the list is empty, including when the status is absent.
const CCDailyLoginRewardStatus& CCGetDailyLoginRewardResponse::DailyLoginRewardStatus() const { return fields().dailyLoginRewardStatus_; }
bool CCGetDailyLoginRewardResponse::Builder::HasDailyLoginRewardStatus() const { return Current().hasDailyLoginRewardStatus; }
const CCDailyLoginRewardStatus& CCGetDailyLoginRewardResponse::Builder::DailyLoginRewardStatus() const { return Current().dailyLoginRewardStatus_; }
// Sets the flag even if value is an empty status, so the field then counts as present with no
// content.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.dailyLoginRewardStatus_ = std::move(value);
  fields.hasDailyLoginRewardStatus = true;
  return *this;
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::ClearDailyLoginRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.dailyLoginRewardStatus_ = CCDailyLoginRewardStatus();
  fields.hasDailyLoginRewardStatus = false;
  return *this;
}
// The status and its tiers go in as one record. Tiers added to the child builder later land in a
// clone and do not show up here.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder& builderForValue) {
  return SetDailyLoginRewardStatus(builderForValue.Build());
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder&& builderForValue) {
  return SetDailyLoginRewardStatus(builderForValue.Build());
}
// Goes through PrepareBuilder like a setter does, so a message that still shares the old record
// does not see the merged status.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::MergeDailyLoginRewardStatus(const CCDailyLoginRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasDailyLoginRewardStatus, fields.dailyLoginRewardStatus_, value);
  return *this;
}
bool CCGetDailyLoginRewardResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCGetDailyLoginRewardResponse::UserData() const { return fields().userData_; }
bool CCGetDailyLoginRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetDailyLoginRewardResponse::Builder::UserData() const { return Current().userData_; }
// Can be called before or after the other setters; each one writes its own pair, so the order of
// calls does not matter.
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetDailyLoginRewardResponse::Builder& CCGetDailyLoginRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}

template class Message<CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields>;
template class MessageBuilder<CCGetDailyLoginRewardResponse::Builder, CCGetDailyLoginRewardResponse, CCGetDailyLoginRewardResponseFields>;

// The same first two fields as CCIncentiveRewardItem, which adds a third; the walks stay separate
// because each belongs to its own struct.
template <class V, class... S>
void CCVideoRewardItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "watched_cnt", Label::Optional}, Singular{fields.hasWatchedCnt, fields.watchedCnt_}...);
}
// An entry without a type is allowed, so code that looks up entries by type should test HasType().
bool CCVideoRewardItemFields::IsInitialized() const { return true; }

bool CCVideoRewardItem::HasType() const { return fields().hasType; }
// An entry with no type reads as 0 and could be mistaken for one of type 0.
std::int32_t CCVideoRewardItem::Type() const { return fields().type_; }
bool CCVideoRewardItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCVideoRewardItem::Builder::Type() const { return Current().type_; }
// Does not compare with other entries. Two items of the same type can end up in one
// CCVideoRewardStatus.
CCVideoRewardItem::Builder& CCVideoRewardItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCVideoRewardItem::Builder& CCVideoRewardItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCVideoRewardItem::HasWatchedCnt() const { return fields().hasWatchedCnt; }
std::int32_t CCVideoRewardItem::WatchedCnt() const { return fields().watchedCnt_; }
bool CCVideoRewardItem::Builder::HasWatchedCnt() const { return Current().hasWatchedCnt; }
std::int32_t CCVideoRewardItem::Builder::WatchedCnt() const { return Current().watchedCnt_; }
// Changes this item alone; the count in the enclosing status has its own setter and does not
// follow.
CCVideoRewardItem::Builder& CCVideoRewardItem::Builder::SetWatchedCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.watchedCnt_ = std::move(value);
  fields.hasWatchedCnt = true;
  return *this;
}
// Takes the count to absent. To reset it while telling the reader so, SetWatchedCnt(0) keeps the
// field present.
CCVideoRewardItem::Builder& CCVideoRewardItem::Builder::ClearWatchedCnt() {
  auto& fields = PrepareBuilder();
  fields.watchedCnt_ = std::int32_t(0);
  fields.hasWatchedCnt = false;
  return *this;
}

template class Message<CCVideoRewardItem, CCVideoRewardItemFields>;
template class MessageBuilder<CCVideoRewardItem::Builder, CCVideoRewardItem, CCVideoRewardItemFields>;

// watched_cnt has number 1 at this level and number 2 inside each item, so the same name stands
// for two different fields.
template <class V, class... S>
void CCVideoRewardStatusFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "watched_cnt", Label::Optional}, Singular{fields.hasWatchedCnt, fields.watchedCnt_}...);
  visit(FieldDef{2, "items_state", Label::Repeated}, Repeated{fields.itemsState_}...);
}
// The entries need no check either, since CCVideoRewardItem has no required field.
bool CCVideoRewardStatusFields::IsInitialized() const { return true; }

bool CCVideoRewardStatus::HasWatchedCnt() const { return fields().hasWatchedCnt; }
// Returns the stored total and does not add up the entries, so it can differ from the sum of their
// counts.
std::int32_t CCVideoRewardStatus::WatchedCnt() const { return fields().watchedCnt_; }
bool CCVideoRewardStatus::Builder::HasWatchedCnt() const { return Current().hasWatchedCnt; }
std::int32_t CCVideoRewardStatus::Builder::WatchedCnt() const { return Current().watchedCnt_; }
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::SetWatchedCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.watchedCnt_ = std::move(value);
  fields.hasWatchedCnt = true;
  return *this;
}
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::ClearWatchedCnt() {
  auto& fields = PrepareBuilder();
  fields.watchedCnt_ = std::int32_t(0);
  fields.hasWatchedCnt = false;
  return *this;
}
// Entries come in the order they were added; the list is not keyed by type, so finding one means a
// search.
const std::vector<CCVideoRewardItem>& CCVideoRewardStatus::ItemsStateList() const {
  return fields().itemsState_;
}
int CCVideoRewardStatus::ItemsStateCount() const {
  return static_cast<int>(fields().itemsState_.size());
}
const CCVideoRewardItem& CCVideoRewardStatus::GetItemsState(int index) const {
  return fields().itemsState_.at(static_cast<std::size_t>(index));
}
// Fetching the list from a builder made from a message clones the status first, so changes to the
// list stay out of that message.
std::vector<CCVideoRewardItem>& CCVideoRewardStatus::Builder::ItemsStateList() {
  return PrepareBuilder().itemsState_;
}
int CCVideoRewardStatus::Builder::ItemsStateCount() const {
  return static_cast<int>(Current().itemsState_.size());
}
const CCVideoRewardItem& CCVideoRewardStatus::Builder::GetItemsState(int index) const {
  return Current().itemsState_.at(static_cast<std::size_t>(index));
}
// To change one count inside an entry, build a changed copy of the item and put it back here:
// messages are replaced as a whole and not edited in place.
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::SetItemsState(int index, CCVideoRewardItem value) {
  PrepareBuilder().itemsState_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Always adds, even if an entry of the same type exists; an update needs SetItemsState with the
// right index.
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::AddItemsState(CCVideoRewardItem value) {
  PrepareBuilder().itemsState_.push_back(std::move(value));
  return *this;
}
// Keeps the entries already present, so calling it twice with the same two items gives four.
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::AddRangeItemsState(std::span<const CCVideoRewardItem> values) {
  auto& list = PrepareBuilder().itemsState_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::AddRangeItemsState(std::initializer_list<CCVideoRewardItem> values) {
  return AddRangeItemsState(std::span<const CCVideoRewardItem>(values.begin(), values.size()));
}
// Leaves watchedCnt_ as it is, so a status can show a total with no entries behind it until that
// is cleared as well.
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::ClearItemsState() {
  PrepareBuilder().itemsState_.clear();
  return *this;
}
// After the call the child builder and the list entry share a record. The entry stays fixed
// because the child clones before it is edited again.
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::SetItemsState(int index, CCVideoRewardItem::Builder& builderForValue) {
  return SetItemsState(index, builderForValue.Build());
}
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::SetItemsState(int index, CCVideoRewardItem::Builder&& builderForValue) {
  return SetItemsState(index, builderForValue.Build());
}
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::AddItemsState(CCVideoRewardItem::Builder& builderForValue) {
  return AddItemsState(builderForValue.Build());
}
CCVideoRewardStatus::Builder& CCVideoRewardStatus::Builder::AddItemsState(CCVideoRewardItem::Builder&& builderForValue) {
  return AddItemsState(builderForValue.Build());
}

template class Message<CCVideoRewardStatus, CCVideoRewardStatusFields>;
template class MessageBuilder<CCVideoRewardStatus::Builder, CCVideoRewardStatus, CCVideoRewardStatusFields>;

// Here id is the string at number 1 and reward_id an int32 at number 2; the code string follows at
// 3.
template <class V, class... S>
void CCGetVideoRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "reward_id", Label::Optional}, Singular{fields.hasRewardId, fields.rewardId_}...);
  visit(FieldDef{3, "video_code", Label::Optional}, Singular{fields.hasVideoCode, fields.videoCode_}...);
}
// Each field may be left out, including reward_id, so the handler has to check what it depends on.
bool CCGetVideoRewardRequestFields::IsInitialized() const { return true; }

bool CCGetVideoRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetVideoRewardRequest::Id() const { return fields().id_; }
bool CCGetVideoRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetVideoRewardRequest::Builder::Id() const { return Current().id_; }
CCGetVideoRewardRequest::Builder& CCGetVideoRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGetVideoRewardRequest::Builder& CCGetVideoRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCGetVideoRewardRequest::HasRewardId() const { return fields().hasRewardId; }
// 0 for an absent id as well as for a stored 0, so a lookup should be preceded by HasRewardId().
std::int32_t CCGetVideoRewardRequest::RewardId() const { return fields().rewardId_; }
bool CCGetVideoRewardRequest::Builder::HasRewardId() const { return Current().hasRewardId; }
std::int32_t CCGetVideoRewardRequest::Builder::RewardId() const { return Current().rewardId_; }
// Any int32 is accepted. Whether such a reward exists is not known here.
CCGetVideoRewardRequest::Builder& CCGetVideoRewardRequest::Builder::SetRewardId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.rewardId_ = std::move(value);
  fields.hasRewardId = true;
  return *this;
}
CCGetVideoRewardRequest::Builder& CCGetVideoRewardRequest::Builder::ClearRewardId() {
  auto& fields = PrepareBuilder();
  fields.rewardId_ = std::int32_t(0);
  fields.hasRewardId = false;
  return *this;
}
bool CCGetVideoRewardRequest::HasVideoCode() const { return fields().hasVideoCode; }
// No copy is made. The string lives in the record that this request shares with other holders.
const std::string& CCGetVideoRewardRequest::VideoCode() const { return fields().videoCode_; }
bool CCGetVideoRewardRequest::Builder::HasVideoCode() const { return Current().hasVideoCode; }
const std::string& CCGetVideoRewardRequest::Builder::VideoCode() const { return Current().videoCode_; }
// Kept as given: length and form are not checked, and the flag is raised even for an empty code.
CCGetVideoRewardRequest::Builder& CCGetVideoRewardRequest::Builder::SetVideoCode(std::string value) {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::move(value);
  fields.hasVideoCode = true;
  return *this;
}
// The id and reward id stay, so one builder can send the same request with different codes by
// setting the code anew each time.
CCGetVideoRewardRequest::Builder& CCGetVideoRewardRequest::Builder::ClearVideoCode() {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::string();
  fields.hasVideoCode = false;
  return *this;
}

template class Message<CCGetVideoRewardRequest, CCGetVideoRewardRequestFields>;
template class MessageBuilder<CCGetVideoRewardRequest::Builder, CCGetVideoRewardRequest, CCGetVideoRewardRequestFields>;

// user_data comes at 4 in front of the status at 5, while in the cycle-time and daily-login
// responses the status is 3 and comes first.
template <class V, class... S>
void CCGetVideoRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "reward_id", Label::Optional}, Singular{fields.hasRewardId, fields.rewardId_}...);
  visit(FieldDef{3, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{4, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  visit(FieldDef{5, "video_reward_status", Label::Optional}, Singular{fields.hasVideoRewardStatus, fields.videoRewardStatus_}...);
  // A number of its own, unrelated to the 3 that video_code has in the request; the two messages
  // are encoded independently.
  visit(FieldDef{6, "video_code", Label::Optional}, Singular{fields.hasVideoCode, fields.videoCode_}...);
}
// Constant, so a response that carries just a result and no reward is complete.
bool CCGetVideoRewardResponseFields::IsInitialized() const { return true; }

bool CCGetVideoRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetVideoRewardResponse::Result() const { return fields().result_; }
bool CCGetVideoRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetVideoRewardResponse::Builder::Result() const { return Current().result_; }
// Leaves the reward id and code alone, so answering a request takes a separate call for each value
// that is to be sent back.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetVideoRewardResponse::HasRewardId() const { return fields().hasRewardId; }
std::int32_t CCGetVideoRewardResponse::RewardId() const { return fields().rewardId_; }
bool CCGetVideoRewardResponse::Builder::HasRewardId() const { return Current().hasRewardId; }
std::int32_t CCGetVideoRewardResponse::Builder::RewardId() const { return Current().rewardId_; }
// Nothing copies this from the request by itself; the producer sets it if the receiver is to match
// answer and request.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetRewardId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.rewardId_ = std::move(value);
  fields.hasRewardId = true;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::ClearRewardId() {
  auto& fields = PrepareBuilder();
  fields.rewardId_ = std::int32_t(0);
  fields.hasRewardId = false;
  return *this;
}
// A view of the stored list. To change items, start a builder from this message and edit there.
const std::vector<CCRewardItem>& CCGetVideoRewardResponse::RitemsList() const {
  return fields().ritems_;
}
int CCGetVideoRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCGetVideoRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// Calling this right after Build() gives a new private list, and the one in the built response no
// longer follows the edits.
std::vector<CCRewardItem>& CCGetVideoRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCGetVideoRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCGetVideoRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// The index refers to the list as it is now, so entries erased through RitemsList() shift the
// later ones down.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Makes a single insert for the whole span, which lets the vector grow once and not item by item.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Works the same on an empty list, where it changes nothing that can be read.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
// A builder passed with std::move can still be used afterwards, because Build() shares its record
// and does not empty the builder.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCGetVideoRewardResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCGetVideoRewardResponse::UserData() const { return fields().userData_; }
bool CCGetVideoRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetVideoRewardResponse::Builder::UserData() const { return Current().userData_; }
// Raises the flag after the value is in place, so the two change together for later readers of
// this builder.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
bool CCGetVideoRewardResponse::HasVideoRewardStatus() const { return fields().hasVideoRewardStatus; }
// An absent status reads as one with a count of 0 and no items, which is also how a real but
// unused status looks; HasVideoRewardStatus() decides.
const CCVideoRewardStatus& CCGetVideoRewardResponse::VideoRewardStatus() const { return fields().videoRewardStatus_; }
bool CCGetVideoRewardResponse::Builder::HasVideoRewardStatus() const { return Current().hasVideoRewardStatus; }
const CCVideoRewardStatus& CCGetVideoRewardResponse::Builder::VideoRewardStatus() const { return Current().videoRewardStatus_; }
// Takes the status with its list of items, so a partial update has to contain the items that
// should remain.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetVideoRewardStatus(CCVideoRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.videoRewardStatus_ = std::move(value);
  fields.hasVideoRewardStatus = true;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::ClearVideoRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.videoRewardStatus_ = CCVideoRewardStatus();
  fields.hasVideoRewardStatus = false;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetVideoRewardStatus(CCVideoRewardStatus::Builder& builderForValue) {
  return SetVideoRewardStatus(builderForValue.Build());
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetVideoRewardStatus(CCVideoRewardStatus::Builder&& builderForValue) {
  return SetVideoRewardStatus(builderForValue.Build());
}
// Passes just the status on; a watched count outside it does not exist in this response, so
// nothing else needs updating.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::MergeVideoRewardStatus(const CCVideoRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasVideoRewardStatus, fields.videoRewardStatus_, value);
  return *this;
}
bool CCGetVideoRewardResponse::HasVideoCode() const { return fields().hasVideoCode; }
const std::string& CCGetVideoRewardResponse::VideoCode() const { return fields().videoCode_; }
bool CCGetVideoRewardResponse::Builder::HasVideoCode() const { return Current().hasVideoCode; }
const std::string& CCGetVideoRewardResponse::Builder::VideoCode() const { return Current().videoCode_; }
// Moving the string in avoids a second copy of a long code; the caller's own string is left alone
// unless it was passed with std::move.
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::SetVideoCode(std::string value) {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::move(value);
  fields.hasVideoCode = true;
  return *this;
}
CCGetVideoRewardResponse::Builder& CCGetVideoRewardResponse::Builder::ClearVideoCode() {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::string();
  fields.hasVideoCode = false;
  return *this;
}

template class Message<CCGetVideoRewardResponse, CCGetVideoRewardResponseFields>;
template class MessageBuilder<CCGetVideoRewardResponse::Builder, CCGetVideoRewardResponse, CCGetVideoRewardResponseFields>;

// time_reset_cd extends the layout of CCVideoRewardItem at a new number, 3, and leaves 1 and 2
// with the same meaning.
template <class V, class... S>
void CCIncentiveRewardItemFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "type", Label::Optional}, Singular{fields.hasType, fields.type_}...);
  visit(FieldDef{2, "watched_cnt", Label::Optional}, Singular{fields.hasWatchedCnt, fields.watchedCnt_}...);
  visit(FieldDef{3, "time_reset_cd", Label::Optional}, Singular{fields.hasTimeResetCd, fields.timeResetCd_}...);
}
// The time is optional, so an entry with just a type and a count passes.
bool CCIncentiveRewardItemFields::IsInitialized() const { return true; }

bool CCIncentiveRewardItem::HasType() const { return fields().hasType; }
std::int32_t CCIncentiveRewardItem::Type() const { return fields().type_; }
bool CCIncentiveRewardItem::Builder::HasType() const { return Current().hasType; }
std::int32_t CCIncentiveRewardItem::Builder::Type() const { return Current().type_; }
CCIncentiveRewardItem::Builder& CCIncentiveRewardItem::Builder::SetType(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.type_ = std::move(value);
  fields.hasType = true;
  return *this;
}
CCIncentiveRewardItem::Builder& CCIncentiveRewardItem::Builder::ClearType() {
  auto& fields = PrepareBuilder();
  fields.type_ = std::int32_t(0);
  fields.hasType = false;
  return *this;
}
bool CCIncentiveRewardItem::HasWatchedCnt() const { return fields().hasWatchedCnt; }
std::int32_t CCIncentiveRewardItem::WatchedCnt() const { return fields().watchedCnt_; }
bool CCIncentiveRewardItem::Builder::HasWatchedCnt() const { return Current().hasWatchedCnt; }
std::int32_t CCIncentiveRewardItem::Builder::WatchedCnt() const { return Current().watchedCnt_; }
CCIncentiveRewardItem::Builder& CCIncentiveRewardItem::Builder::SetWatchedCnt(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.watchedCnt_ = std::move(value);
  fields.hasWatchedCnt = true;
  return *this;
}
CCIncentiveRewardItem::Builder& CCIncentiveRewardItem::Builder::ClearWatchedCnt() {
  auto& fields = PrepareBuilder();
  fields.watchedCnt_ = std::int32_t(0);
  fields.hasWatchedCnt = false;
  return *this;
}
bool CCIncentiveRewardItem::HasTimeResetCd() const { return fields().hasTimeResetCd; }
// 64-bit like the refresh times of the two status messages. 0 can mean absent, so ask
// HasTimeResetCd() before treating it as elapsed.
std::int64_t CCIncentiveRewardItem::TimeResetCd() const { return fields().timeResetCd_; }
bool CCIncentiveRewardItem::Builder::HasTimeResetCd() const { return Current().hasTimeResetCd; }
std::int64_t CCIncentiveRewardItem::Builder::TimeResetCd() const { return Current().timeResetCd_; }
// Stores the number as it is and starts no timer; a reader gets the same value back however much
// time has passed.
CCIncentiveRewardItem::Builder& CCIncentiveRewardItem::Builder::SetTimeResetCd(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.timeResetCd_ = std::move(value);
  fields.hasTimeResetCd = true;
  return *this;
}
// Affects the time alone, and the watched count keeps its value; resetting an entry for a new
// round takes ClearWatchedCnt() as well.
CCIncentiveRewardItem::Builder& CCIncentiveRewardItem::Builder::ClearTimeResetCd() {
  auto& fields = PrepareBuilder();
  fields.timeResetCd_ = std::int64_t(0);
  fields.hasTimeResetCd = false;
  return *this;
}

template class Message<CCIncentiveRewardItem, CCIncentiveRewardItemFields>;
template class MessageBuilder<CCIncentiveRewardItem::Builder, CCIncentiveRewardItem, CCIncentiveRewardItemFields>;

// item is a message between scalars, and video_code has number 4 because of it, where the plain
// video request has it at 3.
template <class V, class... S>
void CCGetVideoIncentiveRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "incentive_id", Label::Optional}, Singular{fields.hasIncentiveId, fields.incentiveId_}...);
  visit(FieldDef{3, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{4, "video_code", Label::Optional}, Singular{fields.hasVideoCode, fields.videoCode_}...);
}
// Does not ask item_. An item given through its builder has been through that builder's Build()
// check by then.
bool CCGetVideoIncentiveRewardRequestFields::IsInitialized() const { return true; }

bool CCGetVideoIncentiveRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetVideoIncentiveRewardRequest::Id() const { return fields().id_; }
bool CCGetVideoIncentiveRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetVideoIncentiveRewardRequest::Builder::Id() const { return Current().id_; }
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCGetVideoIncentiveRewardRequest::HasIncentiveId() const { return fields().hasIncentiveId; }
std::int32_t CCGetVideoIncentiveRewardRequest::IncentiveId() const { return fields().incentiveId_; }
bool CCGetVideoIncentiveRewardRequest::Builder::HasIncentiveId() const { return Current().hasIncentiveId; }
std::int32_t CCGetVideoIncentiveRewardRequest::Builder::IncentiveId() const { return Current().incentiveId_; }
// A separate id from the reward id of CCGetVideoRewardRequest; both are int32, so the compiler
// does not notice a mix-up.
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::SetIncentiveId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.incentiveId_ = std::move(value);
  fields.hasIncentiveId = true;
  return *this;
}
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::ClearIncentiveId() {
  auto& fields = PrepareBuilder();
  fields.incentiveId_ = std::int32_t(0);
  fields.hasIncentiveId = false;
  return *this;
}
bool CCGetVideoIncentiveRewardRequest::HasItem() const { return fields().hasItem; }
// Returns a default item when none was given, so a handler that skips HasItem() works on default
// content without an error.
const CCItem& CCGetVideoIncentiveRewardRequest::Item() const { return fields().item_; }
bool CCGetVideoIncentiveRewardRequest::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCGetVideoIncentiveRewardRequest::Builder::Item() const { return Current().item_; }
// The item goes in whole. Changing one of its values later means building a new item and calling
// this again, or merging.
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
// After this the request holds a default-constructed item again, exactly as a new record does, and
// HasItem() is false.
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
// For adding to an item given before. The current flag goes along, which lets the merge know
// whether there was one.
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCGetVideoIncentiveRewardRequest::HasVideoCode() const { return fields().hasVideoCode; }
const std::string& CCGetVideoIncentiveRewardRequest::VideoCode() const { return fields().videoCode_; }
bool CCGetVideoIncentiveRewardRequest::Builder::HasVideoCode() const { return Current().hasVideoCode; }
const std::string& CCGetVideoIncentiveRewardRequest::Builder::VideoCode() const { return Current().videoCode_; }
// The code and the item do not depend on each other here; either can be set first, and setting one
// does not clear the other.
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::SetVideoCode(std::string value) {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::move(value);
  fields.hasVideoCode = true;
  return *this;
}
CCGetVideoIncentiveRewardRequest::Builder& CCGetVideoIncentiveRewardRequest::Builder::ClearVideoCode() {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::string();
  fields.hasVideoCode = false;
  return *this;
}

template class Message<CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields>;
template class MessageBuilder<CCGetVideoIncentiveRewardRequest::Builder, CCGetVideoIncentiveRewardRequest, CCGetVideoIncentiveRewardRequestFields>;

// Visits eight fields in number order, with the two lists at 6 and 7 between the embedded messages
// and the code. A new field should take a new number, since existing data still uses these.
template <class V, class... S>
void CCGetVideoIncentiveRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "incentive_id", Label::Optional}, Singular{fields.hasIncentiveId, fields.incentiveId_}...);
  visit(FieldDef{3, "item", Label::Optional}, Singular{fields.hasItem, fields.item_}...);
  visit(FieldDef{4, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  visit(FieldDef{5, "daily_login_reward_status", Label::Optional}, Singular{fields.hasDailyLoginRewardStatus, fields.dailyLoginRewardStatus_}...);
  // The label is Repeated although the name is singular; treating it as a single message would
  // lose all but one entry.
  visit(FieldDef{6, "incentive_reward_status", Label::Repeated}, Repeated{fields.incentiveRewardStatus_}...);
  visit(FieldDef{7, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
  visit(FieldDef{8, "video_code", Label::Optional}, Singular{fields.hasVideoCode, fields.videoCode_}...);
}
// Even with this many parts nothing is required, so the reader has to check each part it uses
// through its flag or count.
bool CCGetVideoIncentiveRewardResponseFields::IsInitialized() const { return true; }

bool CCGetVideoIncentiveRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetVideoIncentiveRewardResponse::Result() const { return fields().result_; }
bool CCGetVideoIncentiveRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetVideoIncentiveRewardResponse::Builder::Result() const { return Current().result_; }
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
bool CCGetVideoIncentiveRewardResponse::HasIncentiveId() const { return fields().hasIncentiveId; }
std::int32_t CCGetVideoIncentiveRewardResponse::IncentiveId() const { return fields().incentiveId_; }
bool CCGetVideoIncentiveRewardResponse::Builder::HasIncentiveId() const { return Current().hasIncentiveId; }
std::int32_t CCGetVideoIncentiveRewardResponse::Builder::IncentiveId() const { return Current().incentiveId_; }
// Not compared with the request that led to this response; both sides keep their own copy of the
// number.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetIncentiveId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.incentiveId_ = std::move(value);
  fields.hasIncentiveId = true;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearIncentiveId() {
  auto& fields = PrepareBuilder();
  fields.incentiveId_ = std::int32_t(0);
  fields.hasIncentiveId = false;
  return *this;
}
bool CCGetVideoIncentiveRewardResponse::HasItem() const { return fields().hasItem; }
// May be a default item, and ritems is a separate list: an item set here does not appear there
// unless the producer adds it.
const CCItem& CCGetVideoIncentiveRewardResponse::Item() const { return fields().item_; }
bool CCGetVideoIncentiveRewardResponse::Builder::HasItem() const { return Current().hasItem; }
const CCItem& CCGetVideoIncentiveRewardResponse::Builder::Item() const { return Current().item_; }
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetItem(CCItem value) {
  auto& fields = PrepareBuilder();
  fields.item_ = std::move(value);
  fields.hasItem = true;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearItem() {
  auto& fields = PrepareBuilder();
  fields.item_ = CCItem();
  fields.hasItem = false;
  return *this;
}
// A throwing Build() in the item builder leaves the item and flag of this response unchanged,
// since it runs before SetItem is entered.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetItem(CCItem::Builder& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetItem(CCItem::Builder&& builderForValue) {
  return SetItem(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::MergeItem(const CCItem& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasItem, fields.item_, value);
  return *this;
}
bool CCGetVideoIncentiveRewardResponse::HasUserData() const { return fields().hasUserData; }
const CCUserData& CCGetVideoIncentiveRewardResponse::UserData() const { return fields().userData_; }
bool CCGetVideoIncentiveRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetVideoIncentiveRewardResponse::Builder::UserData() const { return Current().userData_; }
// Best called once with complete data; a second call discards what the first one set.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// Combines with the user data already present, for producers that gather it in several steps.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
bool CCGetVideoIncentiveRewardResponse::HasDailyLoginRewardStatus() const { return fields().hasDailyLoginRewardStatus; }
// The same status type as in CCGetDailyLoginRewardResponse, at number 5 here and not 3, so code
// that handles the status can serve both responses.
const CCDailyLoginRewardStatus& CCGetVideoIncentiveRewardResponse::DailyLoginRewardStatus() const { return fields().dailyLoginRewardStatus_; }
bool CCGetVideoIncentiveRewardResponse::Builder::HasDailyLoginRewardStatus() const { return Current().hasDailyLoginRewardStatus; }
const CCDailyLoginRewardStatus& CCGetVideoIncentiveRewardResponse::Builder::DailyLoginRewardStatus() const { return Current().dailyLoginRewardStatus_; }
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus value) {
  auto& fields = PrepareBuilder();
  fields.dailyLoginRewardStatus_ = std::move(value);
  fields.hasDailyLoginRewardStatus = true;
  return *this;
}
// The incentive list has a similar name but is not touched; ClearIncentiveRewardStatus() empties
// that one.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearDailyLoginRewardStatus() {
  auto& fields = PrepareBuilder();
  fields.dailyLoginRewardStatus_ = CCDailyLoginRewardStatus();
  fields.hasDailyLoginRewardStatus = false;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder& builderForValue) {
  return SetDailyLoginRewardStatus(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetDailyLoginRewardStatus(CCDailyLoginRewardStatus::Builder&& builderForValue) {
  return SetDailyLoginRewardStatus(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::MergeDailyLoginRewardStatus(const CCDailyLoginRewardStatus& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasDailyLoginRewardStatus, fields.dailyLoginRewardStatus_, value);
  return *this;
}
// One entry per list position, with the type inside the entry. The position itself carries no
// type, so search by Type() and do not index with it.
const std::vector<CCIncentiveRewardItem>& CCGetVideoIncentiveRewardResponse::IncentiveRewardStatusList() const {
  return fields().incentiveRewardStatus_;
}
int CCGetVideoIncentiveRewardResponse::IncentiveRewardStatusCount() const {
  return static_cast<int>(fields().incentiveRewardStatus_.size());
}
const CCIncentiveRewardItem& CCGetVideoIncentiveRewardResponse::GetIncentiveRewardStatus(int index) const {
  return fields().incentiveRewardStatus_.at(static_cast<std::size_t>(index));
}
// Changes to this list and to the one from RitemsList() land in the same private record as long as
// no Build() comes between them.
std::vector<CCIncentiveRewardItem>& CCGetVideoIncentiveRewardResponse::Builder::IncentiveRewardStatusList() {
  return PrepareBuilder().incentiveRewardStatus_;
}
int CCGetVideoIncentiveRewardResponse::Builder::IncentiveRewardStatusCount() const {
  return static_cast<int>(Current().incentiveRewardStatus_.size());
}
const CCIncentiveRewardItem& CCGetVideoIncentiveRewardResponse::Builder::GetIncentiveRewardStatus(int index) const {
  return Current().incentiveRewardStatus_.at(static_cast<std::size_t>(index));
}
// Needs an existing entry at index, and the new one may have any type, so check that the index
// still belongs to the type being updated.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetIncentiveRewardStatus(int index, CCIncentiveRewardItem value) {
  PrepareBuilder().incentiveRewardStatus_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddIncentiveRewardStatus(CCIncentiveRewardItem value) {
  PrepareBuilder().incentiveRewardStatus_.push_back(std::move(value));
  return *this;
}
// The whole status list usually goes in with one call; if the builder came from an earlier
// response, clear it first or the old entries remain in front.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRangeIncentiveRewardStatus(std::span<const CCIncentiveRewardItem> values) {
  auto& list = PrepareBuilder().incentiveRewardStatus_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRangeIncentiveRewardStatus(std::initializer_list<CCIncentiveRewardItem> values) {
  return AddRangeIncentiveRewardStatus(std::span<const CCIncentiveRewardItem>(values.begin(), values.size()));
}
// Clears this list alone, and ritems_ keeps its items, although both are repeated fields of the
// same record.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearIncentiveRewardStatus() {
  PrepareBuilder().incentiveRewardStatus_.clear();
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder& builderForValue) {
  return SetIncentiveRewardStatus(index, builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetIncentiveRewardStatus(int index, CCIncentiveRewardItem::Builder&& builderForValue) {
  return SetIncentiveRewardStatus(index, builderForValue.Build());
}
// Each call adds one snapshot, so a single child builder can be stepped through all types and
// added after each change.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder& builderForValue) {
  return AddIncentiveRewardStatus(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddIncentiveRewardStatus(CCIncentiveRewardItem::Builder&& builderForValue) {
  return AddIncentiveRewardStatus(builderForValue.Build());
}
const std::vector<CCRewardItem>& CCGetVideoIncentiveRewardResponse::RitemsList() const {
  return fields().ritems_;
}
int CCGetVideoIncentiveRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCGetVideoIncentiveRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
// Hold this reference no longer than the editing takes: a Build() makes the list part of a
// message, which must not change any more.
std::vector<CCRewardItem>& CCGetVideoIncentiveRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCGetVideoIncentiveRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCGetVideoIncentiveRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Items from another response can be added directly from its RitemsList(); they are copied, and
// the other response keeps its own list.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
// Keeps the embedded item, which is a field of its own.
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}
bool CCGetVideoIncentiveRewardResponse::HasVideoCode() const { return fields().hasVideoCode; }
const std::string& CCGetVideoIncentiveRewardResponse::VideoCode() const { return fields().videoCode_; }
bool CCGetVideoIncentiveRewardResponse::Builder::HasVideoCode() const { return Current().hasVideoCode; }
const std::string& CCGetVideoIncentiveRewardResponse::Builder::VideoCode() const { return Current().videoCode_; }
// Available here and in the request, so a producer can send back the code it received by passing
// the request's VideoCode().
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::SetVideoCode(std::string value) {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::move(value);
  fields.hasVideoCode = true;
  return *this;
}
CCGetVideoIncentiveRewardResponse::Builder& CCGetVideoIncentiveRewardResponse::Builder::ClearVideoCode() {
  auto& fields = PrepareBuilder();
  fields.videoCode_ = std::string();
  fields.hasVideoCode = false;
  return *this;
}

template class Message<CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields>;
template class MessageBuilder<CCGetVideoIncentiveRewardResponse::Builder, CCGetVideoIncentiveRewardResponse, CCGetVideoIncentiveRewardResponseFields>;

// Both id and state are int32, at 1 and 5. Since their types match, exchanging the two numbers
// would still decode and give wrong values without an error.
template <class V, class... S>
void CCAchStateFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "progress", Label::Optional}, Singular{fields.hasProgress, fields.progress_}...);
  visit(FieldDef{3, "completed", Label::Optional}, Singular{fields.hasCompleted, fields.completed_}...);
  visit(FieldDef{4, "rewarded", Label::Optional}, Singular{fields.hasRewarded, fields.rewarded_}...);
  visit(FieldDef{5, "state", Label::Optional}, Singular{fields.hasState, fields.state_}...);
}
// An entry without an id is accepted; code that indexes the states by id should leave out those
// with HasId() false.
bool CCAchStateFields::IsInitialized() const { return true; }

bool CCAchState::HasId() const { return fields().hasId; }
// An int32, unlike the string that Id() returns on the request messages.
std::int32_t CCAchState::Id() const { return fields().id_; }
bool CCAchState::Builder::HasId() const { return Current().hasId; }
std::int32_t CCAchState::Builder::Id() const { return Current().id_; }
CCAchState::Builder& CCAchState::Builder::SetId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCAchState::Builder& CCAchState::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::int32_t(0);
  fields.hasId = false;
  return *this;
}
bool CCAchState::HasProgress() const { return fields().hasProgress; }
std::int64_t CCAchState::Progress() const { return fields().progress_; }
bool CCAchState::Builder::HasProgress() const { return Current().hasProgress; }
std::int64_t CCAchState::Builder::Progress() const { return Current().progress_; }
// Accepts any 64-bit value and does not set completed, however high the progress is.
CCAchState::Builder& CCAchState::Builder::SetProgress(std::int64_t value) {
  auto& fields = PrepareBuilder();
  fields.progress_ = std::move(value);
  fields.hasProgress = true;
  return *this;
}
// The type in std::int64_t(0) matches the member; the flags for completion and reward stay as they
// were.
CCAchState::Builder& CCAchState::Builder::ClearProgress() {
  auto& fields = PrepareBuilder();
  fields.progress_ = std::int64_t(0);
  fields.hasProgress = false;
  return *this;
}
bool CCAchState::HasCompleted() const { return fields().hasCompleted; }
bool CCAchState::Completed() const { return fields().completed_; }
bool CCAchState::Builder::HasCompleted() const { return Current().hasCompleted; }
bool CCAchState::Builder::Completed() const { return Current().completed_; }
// Leaves rewarded and state alone, so a change from open to finished may take several setter calls
// on the same builder.
CCAchState::Builder& CCAchState::Builder::SetCompleted(bool value) {
  auto& fields = PrepareBuilder();
  fields.completed_ = std::move(value);
  fields.hasCompleted = true;
  return *this;
}
CCAchState::Builder& CCAchState::Builder::ClearCompleted() {
  auto& fields = PrepareBuilder();
  fields.completed_ = bool(false);
  fields.hasCompleted = false;
  return *this;
}
bool CCAchState::HasRewarded() const { return fields().hasRewarded; }
bool CCAchState::Rewarded() const { return fields().rewarded_; }
bool CCAchState::Builder::HasRewarded() const { return Current().hasRewarded; }
bool CCAchState::Builder::Rewarded() const { return Current().rewarded_; }
// Can be set while completed is false. The message records what it is told and does not enforce an
// order between the two.
CCAchState::Builder& CCAchState::Builder::SetRewarded(bool value) {
  auto& fields = PrepareBuilder();
  fields.rewarded_ = std::move(value);
  fields.hasRewarded = true;
  return *this;
}
CCAchState::Builder& CCAchState::Builder::ClearRewarded() {
  auto& fields = PrepareBuilder();
  fields.rewarded_ = bool(false);
  fields.hasRewarded = false;
  return *this;
}
bool CCAchState::HasState() const { return fields().hasState; }
// A bare number with no named values in this source, so handle numbers that are not recognized.
std::int32_t CCAchState::State() const { return fields().state_; }
bool CCAchState::Builder::HasState() const { return Current().hasState; }
std::int32_t CCAchState::Builder::State() const { return Current().state_; }
CCAchState::Builder& CCAchState::Builder::SetState(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.state_ = std::move(value);
  fields.hasState = true;
  return *this;
}
CCAchState::Builder& CCAchState::Builder::ClearState() {
  auto& fields = PrepareBuilder();
  fields.state_ = std::int32_t(0);
  fields.hasState = false;
  return *this;
}

template class Message<CCAchState, CCAchStateFields>;
template class MessageBuilder<CCAchState::Builder, CCAchState, CCAchStateFields>;

// Names the field "id" as the other requests do; the entries in the answer have an "id" of their
// own, with a different type.
template <class V, class... S>
void CCGetAchStatusRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
}
// Passes in every case, so the default instance itself is a valid request.
bool CCGetAchStatusRequestFields::IsInitialized() const { return true; }

bool CCGetAchStatusRequest::HasId() const { return fields().hasId; }
const std::string& CCGetAchStatusRequest::Id() const { return fields().id_; }
bool CCGetAchStatusRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetAchStatusRequest::Builder::Id() const { return Current().id_; }
// Affects just the next Build(). Requests already made from this builder share earlier records and
// do not change.
CCGetAchStatusRequest::Builder& CCGetAchStatusRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
// The builder returned can go straight on to another SetId, though setting alone would do, as it
// overwrites the old text.
CCGetAchStatusRequest::Builder& CCGetAchStatusRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}

template class Message<CCGetAchStatusRequest, CCGetAchStatusRequestFields>;
template class MessageBuilder<CCGetAchStatusRequest::Builder, CCGetAchStatusRequest, CCGetAchStatusRequestFields>;

// ach_id is a separate field at number 2, so the string id and the numeric one can be sent
// together.
template <class V, class... S>
void CCGetAchRewardRequestFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "id", Label::Optional}, Singular{fields.hasId, fields.id_}...);
  visit(FieldDef{2, "ach_id", Label::Optional}, Singular{fields.hasAchId, fields.achId_}...);
}
// Without ach_id the request is still valid at this level, and the reader would see 0 for it.
bool CCGetAchRewardRequestFields::IsInitialized() const { return true; }

bool CCGetAchRewardRequest::HasId() const { return fields().hasId; }
const std::string& CCGetAchRewardRequest::Id() const { return fields().id_; }
bool CCGetAchRewardRequest::Builder::HasId() const { return Current().hasId; }
const std::string& CCGetAchRewardRequest::Builder::Id() const { return Current().id_; }
CCGetAchRewardRequest::Builder& CCGetAchRewardRequest::Builder::SetId(std::string value) {
  auto& fields = PrepareBuilder();
  fields.id_ = std::move(value);
  fields.hasId = true;
  return *this;
}
CCGetAchRewardRequest::Builder& CCGetAchRewardRequest::Builder::ClearId() {
  auto& fields = PrepareBuilder();
  fields.id_ = std::string();
  fields.hasId = false;
  return *this;
}
bool CCGetAchRewardRequest::HasAchId() const { return fields().hasAchId; }
std::int32_t CCGetAchRewardRequest::AchId() const { return fields().achId_; }
bool CCGetAchRewardRequest::Builder::HasAchId() const { return Current().hasAchId; }
std::int32_t CCGetAchRewardRequest::Builder::AchId() const { return Current().achId_; }
// Takes the same type as CCAchState::Id() returns, so the id of a listed state can be passed in
// directly.
CCGetAchRewardRequest::Builder& CCGetAchRewardRequest::Builder::SetAchId(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.achId_ = std::move(value);
  fields.hasAchId = true;
  return *this;
}
// Resets the number as well as the flag; otherwise a reader of AchId() would still see the last
// one requested.
CCGetAchRewardRequest::Builder& CCGetAchRewardRequest::Builder::ClearAchId() {
  auto& fields = PrepareBuilder();
  fields.achId_ = std::int32_t(0);
  fields.hasAchId = false;
  return *this;
}

template class Message<CCGetAchRewardRequest, CCGetAchRewardRequestFields>;
template class MessageBuilder<CCGetAchRewardRequest::Builder, CCGetAchRewardRequest, CCGetAchRewardRequestFields>;

// The list sits between two scalars. server_push has number 3 here, a number the reward response
// uses for user data.
template <class V, class... S>
void CCGetAchStatusResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "ach_states", Label::Repeated}, Repeated{fields.achStates_}...);
  visit(FieldDef{3, "server_push", Label::Optional}, Singular{fields.hasServerPush, fields.serverPush_}...);
}
// A response with no states is complete, so an empty list is an answer and not an error.
bool CCGetAchStatusResponseFields::IsInitialized() const { return true; }

bool CCGetAchStatusResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetAchStatusResponse::Result() const { return fields().result_; }
bool CCGetAchStatusResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetAchStatusResponse::Builder::Result() const { return Current().result_; }
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
// Lists the states in the order they were added, with no sorting by id and no guarantee that an id
// occurs once.
const std::vector<CCAchState>& CCGetAchStatusResponse::AchStatesList() const {
  return fields().achStates_;
}
int CCGetAchStatusResponse::AchStatesCount() const {
  return static_cast<int>(fields().achStates_.size());
}
// index is a list position and not an achievement id; passing an id throws std::out_of_range or
// returns another state.
const CCAchState& CCGetAchStatusResponse::GetAchStates(int index) const {
  return fields().achStates_.at(static_cast<std::size_t>(index));
}
std::vector<CCAchState>& CCGetAchStatusResponse::Builder::AchStatesList() {
  return PrepareBuilder().achStates_;
}
int CCGetAchStatusResponse::Builder::AchStatesCount() const {
  return static_cast<int>(Current().achStates_.size());
}
const CCAchState& CCGetAchStatusResponse::Builder::GetAchStates(int index) const {
  return Current().achStates_.at(static_cast<std::size_t>(index));
}
// Swaps in a new state for the one at index. The new one may have a different id, which is not
// compared.
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::SetAchStates(int index, CCAchState value) {
  PrepareBuilder().achStates_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::AddAchStates(CCAchState value) {
  PrepareBuilder().achStates_.push_back(std::move(value));
  return *this;
}
// Copies the states out of the span, so the caller's container may be changed or destroyed after
// the call.
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::AddRangeAchStates(std::span<const CCAchState> values) {
  auto& list = PrepareBuilder().achStates_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
// Forwards to the span overload so that the insertion is written once; an empty braced list gives
// a span of size 0 and adds nothing.
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::AddRangeAchStates(std::initializer_list<CCAchState> values) {
  return AddRangeAchStates(std::span<const CCAchState>(values.begin(), values.size()));
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::ClearAchStates() {
  PrepareBuilder().achStates_.clear();
  return *this;
}
// Used to update a state in place: start a builder from the present entry, change what is needed,
// and pass it back with the same index.
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::SetAchStates(int index, CCAchState::Builder& builderForValue) {
  return SetAchStates(index, builderForValue.Build());
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::SetAchStates(int index, CCAchState::Builder&& builderForValue) {
  return SetAchStates(index, builderForValue.Build());
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::AddAchStates(CCAchState::Builder& builderForValue) {
  return AddAchStates(builderForValue.Build());
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::AddAchStates(CCAchState::Builder&& builderForValue) {
  return AddAchStates(builderForValue.Build());
}
bool CCGetAchStatusResponse::HasServerPush() const { return fields().hasServerPush; }
// Read HasServerPush() too if it matters whether the sender set the field; both an absent and a
// false value come back as false.
bool CCGetAchStatusResponse::ServerPush() const { return fields().serverPush_; }
bool CCGetAchStatusResponse::Builder::HasServerPush() const { return Current().hasServerPush; }
bool CCGetAchStatusResponse::Builder::ServerPush() const { return Current().serverPush_; }
// A mark in the data and nothing more: setting it sends nothing and does not change how the
// response is encoded apart from this field.
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::SetServerPush(bool value) {
  auto& fields = PrepareBuilder();
  fields.serverPush_ = std::move(value);
  fields.hasServerPush = true;
  return *this;
}
CCGetAchStatusResponse::Builder& CCGetAchStatusResponse::Builder::ClearServerPush() {
  auto& fields = PrepareBuilder();
  fields.serverPush_ = bool(false);
  fields.hasServerPush = false;
  return *this;
}

template class Message<CCGetAchStatusResponse, CCGetAchStatusResponseFields>;
template class MessageBuilder<CCGetAchStatusResponse::Builder, CCGetAchStatusResponse, CCGetAchStatusResponseFields>;

// user_data comes before ritems, at 3 and 4, the reverse of the cycle-time and daily-login
// responses where ritems has the lower number.
template <class V, class... S>
void CCGetAchRewardResponseFields::Visit(V&& visit, S&... fields) {
  visit(FieldDef{1, "result", Label::Optional}, Singular{fields.hasResult, fields.result_}...);
  visit(FieldDef{2, "ach_states", Label::Repeated}, Repeated{fields.achStates_}...);
  visit(FieldDef{3, "user_data", Label::Optional}, Singular{fields.hasUserData, fields.userData_}...);
  visit(FieldDef{4, "ritems", Label::Repeated}, Repeated{fields.ritems_}...);
}
// Holds whatever the lists contain, so check the counts before reading the first entry.
bool CCGetAchRewardResponseFields::IsInitialized() const { return true; }

bool CCGetAchRewardResponse::HasResult() const { return fields().hasResult; }
std::int32_t CCGetAchRewardResponse::Result() const { return fields().result_; }
bool CCGetAchRewardResponse::Builder::HasResult() const { return Current().hasResult; }
std::int32_t CCGetAchRewardResponse::Builder::Result() const { return Current().result_; }
// Written to this record alone. A status response and a reward response for the same achievements
// each need their own result.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetResult(std::int32_t value) {
  auto& fields = PrepareBuilder();
  fields.result_ = std::move(value);
  fields.hasResult = true;
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::ClearResult() {
  auto& fields = PrepareBuilder();
  fields.result_ = std::int32_t(0);
  fields.hasResult = false;
  return *this;
}
const std::vector<CCAchState>& CCGetAchRewardResponse::AchStatesList() const {
  return fields().achStates_;
}
int CCGetAchRewardResponse::AchStatesCount() const {
  return static_cast<int>(fields().achStates_.size());
}
const CCAchState& CCGetAchRewardResponse::GetAchStates(int index) const {
  return fields().achStates_.at(static_cast<std::size_t>(index));
}
// Returns a different list from RitemsList(), out of the same record; after a Build() both have to
// be fetched again before editing.
std::vector<CCAchState>& CCGetAchRewardResponse::Builder::AchStatesList() {
  return PrepareBuilder().achStates_;
}
int CCGetAchRewardResponse::Builder::AchStatesCount() const {
  return static_cast<int>(Current().achStates_.size());
}
const CCAchState& CCGetAchRewardResponse::Builder::GetAchStates(int index) const {
  return Current().achStates_.at(static_cast<std::size_t>(index));
}
// An entry keeps its position, so updating one state does not disturb indexes held for the others.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetAchStates(int index, CCAchState value) {
  PrepareBuilder().achStates_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
// Appends without looking for an entry with the same id, so sending just changed states or all of
// them is the producer's choice.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddAchStates(CCAchState value) {
  PrepareBuilder().achStates_.push_back(std::move(value));
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRangeAchStates(std::span<const CCAchState> values) {
  auto& list = PrepareBuilder().achStates_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRangeAchStates(std::initializer_list<CCAchState> values) {
  return AddRangeAchStates(std::span<const CCAchState>(values.begin(), values.size()));
}
// Drops the states but not the rewards; a full restart is shorter with Clear().
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::ClearAchStates() {
  PrepareBuilder().achStates_.clear();
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetAchStates(int index, CCAchState::Builder& builderForValue) {
  return SetAchStates(index, builderForValue.Build());
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetAchStates(int index, CCAchState::Builder&& builderForValue) {
  return SetAchStates(index, builderForValue.Build());
}
// The state's required-field check passes in every case, so this call does not fail for an
// incomplete state.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddAchStates(CCAchState::Builder& builderForValue) {
  return AddAchStates(builderForValue.Build());
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddAchStates(CCAchState::Builder&& builderForValue) {
  return AddAchStates(builderForValue.Build());
}
bool CCGetAchRewardResponse::HasUserData() const { return fields().hasUserData; }
// Valid to read at any time, with default content until the field is set.
const CCUserData& CCGetAchRewardResponse::UserData() const { return fields().userData_; }
bool CCGetAchRewardResponse::Builder::HasUserData() const { return Current().hasUserData; }
const CCUserData& CCGetAchRewardResponse::Builder::UserData() const { return Current().userData_; }
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetUserData(CCUserData value) {
  auto& fields = PrepareBuilder();
  fields.userData_ = std::move(value);
  fields.hasUserData = true;
  return *this;
}
// Clears just this field of the builder; a response built earlier still holds the user data it was
// built with.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::ClearUserData() {
  auto& fields = PrepareBuilder();
  fields.userData_ = CCUserData();
  fields.hasUserData = false;
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetUserData(CCUserData::Builder& builderForValue) {
  return SetUserData(builderForValue.Build());
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetUserData(CCUserData::Builder&& builderForValue) {
  return SetUserData(builderForValue.Build());
}
// value is taken by const reference and is not changed; the outcome goes to the builder's own
// record.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::MergeUserData(const CCUserData& value) {
  auto& fields = PrepareBuilder();
  internal::MergeMessage(fields.hasUserData, fields.userData_, value);
  return *this;
}
const std::vector<CCRewardItem>& CCGetAchRewardResponse::RitemsList() const {
  return fields().ritems_;
}
// Counts rewards and says nothing about the states; compare each index with the count of its own
// list.
int CCGetAchRewardResponse::RitemsCount() const {
  return static_cast<int>(fields().ritems_.size());
}
const CCRewardItem& CCGetAchRewardResponse::GetRitems(int index) const {
  return fields().ritems_.at(static_cast<std::size_t>(index));
}
std::vector<CCRewardItem>& CCGetAchRewardResponse::Builder::RitemsList() {
  return PrepareBuilder().ritems_;
}
int CCGetAchRewardResponse::Builder::RitemsCount() const {
  return static_cast<int>(Current().ritems_.size());
}
const CCRewardItem& CCGetAchRewardResponse::Builder::GetRitems(int index) const {
  return Current().ritems_.at(static_cast<std::size_t>(index));
}
// Throws for index 0 on an empty list, so the first reward has to come through one of the Add
// calls.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetRitems(int index, CCRewardItem value) {
  PrepareBuilder().ritems_.at(static_cast<std::size_t>(index)) = std::move(value);
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRitems(CCRewardItem value) {
  PrepareBuilder().ritems_.push_back(std::move(value));
  return *this;
}
// Rewards from several states can be gathered with one call per state; equal items are not added
// up into one.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRangeRitems(std::span<const CCRewardItem> values) {
  auto& list = PrepareBuilder().ritems_;
  list.insert(list.end(), values.begin(), values.end());
  return *this;
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRangeRitems(std::initializer_list<CCRewardItem> values) {
  return AddRangeRitems(std::span<const CCRewardItem>(values.begin(), values.size()));
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::ClearRitems() {
  PrepareBuilder().ritems_.clear();
  return *this;
}
// Passing a builder saves the explicit Build(); the item itself is then stored by the overload
// that takes a finished message.
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::SetRitems(int index, CCRewardItem::Builder&& builderForValue) {
  return SetRitems(index, builderForValue.Build());
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRitems(CCRewardItem::Builder& builderForValue) {
  return AddRitems(builderForValue.Build());
}
CCGetAchRewardResponse::Builder& CCGetAchRewardResponse::Builder::AddRitems(CCRewardItem::Builder&& builderForValue) {
  return AddRitems(builderForValue.Build());
}

// Completes the pair for the last message here; the Message and MessageBuilder lines must name the
// same Fields struct, since a record stored by one is read by the other through a void pointer.
template class Message<CCGetAchRewardResponse, CCGetAchRewardResponseFields>;
template class MessageBuilder<CCGetAchRewardResponse::Builder, CCGetAchRewardResponse, CCGetAchRewardResponseFields>;

}  // namespace brisvane::wire
