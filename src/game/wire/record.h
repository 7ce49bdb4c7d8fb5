#pragma once
// What every wire message shares. A message is an immutable record whose fields sit behind a shared
// pointer, so copying one is cheap and a nested record outlives its parent; it is made through its
// Builder, which copies the record on its first change after a build. The classes in
// game/wire/*.wire.h are generated from the schema and derive from these two bases; the encoding,
// decoding and the rest are written once, over each message's field visitor, in codec.h.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace google::protobuf::io {
class CodedInputStream;
class CodedOutputStream;
}  // namespace google::protobuf::io

namespace brisvane::wire {

using CodedInputStream = google::protobuf::io::CodedInputStream;
using CodedOutputStream = google::protobuf::io::CodedOutputStream;
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Bytes that are not a message of the type asked for, or that lack one of its required fields.
class InvalidMessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Build() of a record that lacks a required field, here or in a nested record.
class UninitializedMessageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Passed on by the parse entry points that take one; the schema declares no extensions.
struct ExtensionRegistry {};

// A record's encoded size, computed on first request. A copy (a builder's private record) starts
// over, since its fields are about to change.
class SizeMemo {
 public:
  SizeMemo() = default;
  SizeMemo(const SizeMemo&) {}
  SizeMemo& operator=(const SizeMemo&) {
    value_.store(-1, std::memory_order_relaxed);
    return *this;
  }
  int Get() const { return value_.load(std::memory_order_relaxed); }
  void Set(int size) const { value_.store(size, std::memory_order_relaxed); }

 private:
  mutable std::atomic<int> value_{-1};
};

template <class T, class F>
class Message;
template <class B, class T, class F>
class MessageBuilder;

namespace internal {

// Reads `data` through `merge` (a builder's field loop) and checks that it ended at a field
// boundary. Throws InvalidMessageError.
using MergeFunction = void (*)(void* builder, CodedInputStream& input);
void ReadAll(ByteView data, MergeFunction merge, void* builder);
// Reads a varint length from `input` and then that many bytes.
Bytes ReadDelimited(std::istream& input);
Bytes ReadStream(std::istream& input);
using WriteFunction = void (*)(const void* fields, CodedOutputStream& output);
Bytes WriteAll(int size, WriteFunction write, const void* fields);
std::string PrintToString(void (*print)(const void* fields, std::ostream&), const void* fields);
[[noreturn]] void ThrowMissingRequired(std::string_view full_name, bool parsing);

template <class T>
void MergeMessage(bool& has, T& field, const T& value) {
  if (has && !field.SameObject(T::DefaultInstance())) {
    field = T::CreateBuilder(field).MergeFrom(value).BuildPartial();
  } else {
    field = value;
  }
  has = true;
}

}  // namespace internal

// The record side: T is the generated class, F its fields.
template <class T, class F>
class Message {
 public:
  Message() : fields_(DefaultFields()) {}

  static const T& DefaultInstance() {
    static const T instance;
    return instance;
  }
  const T& DefaultInstanceForType() const { return DefaultInstance(); }
  const T& ThisMessage() const { return static_cast<const T&>(*this); }
  // The same record, not merely an equal one.
  bool SameObject(const T& other) const { return fields_ == other.fields_; }

  static auto CreateBuilder() { return typename T::Builder(); }
  static auto CreateBuilder(const T& prototype) { return typename T::Builder(prototype); }
  auto ToBuilder() const { return typename T::Builder(ThisMessage()); }
  auto CreateBuilderForType() const { return typename T::Builder(); }

  bool IsInitialized() const { return fields_->IsInitialized(); }
  int SerializedSize() const { return fields_->SerializedSize(); }
  void WriteTo(CodedOutputStream& output) const { fields_->WriteTo(output); }
  Bytes ToByteArray() const {
    return internal::WriteAll(SerializedSize(), &WriteFields, fields_.get());
  }

  static T ParseFrom(ByteView data) {
    auto builder = CreateBuilder();
    internal::ReadAll(data, &MergeInto, &builder);
    return Finish(builder);
  }
  static T ParseFrom(ByteView data, const ExtensionRegistry&) { return ParseFrom(data); }
  static T ParseFrom(std::string_view data) { return ParseFrom(AsBytes(data)); }
  static T ParseFrom(std::string_view data, const ExtensionRegistry&) { return ParseFrom(data); }
  static T ParseFrom(std::istream& input) {
    return ParseFrom(ByteView(internal::ReadStream(input)));
  }
  static T ParseFrom(std::istream& input, const ExtensionRegistry&) { return ParseFrom(input); }
  // Reads up to the end of `input`'s current limit and checks nothing more at the end.
  static T ParseFrom(CodedInputStream& input) {
    auto builder = CreateBuilder();
    builder.MergeFrom(input);
    return Finish(builder);
  }
  static T ParseFrom(CodedInputStream& input, const ExtensionRegistry&) { return ParseFrom(input); }
  static T ParseDelimitedFrom(std::istream& input) {
    return ParseFrom(ByteView(internal::ReadDelimited(input)));
  }
  static T ParseDelimitedFrom(std::istream& input, const ExtensionRegistry&) {
    return ParseDelimitedFrom(input);
  }

  bool Equals(const T& other) const {
    return fields_ == other.fields_ || fields_->Equals(*other.fields_);
  }
  friend bool operator==(const T& a, const T& b) { return a.Equals(b); }
  std::size_t GetHashCode() const { return fields_->GetHashCode(); }
  // One line a field, for debugging: never log a whole message, some carry tokens.
  void PrintTo(std::ostream& output) const { fields_->PrintTo(output); }
  std::string ToString() const { return internal::PrintToString(&PrintFields, fields_.get()); }

 protected:
  explicit Message(std::shared_ptr<const F> fields) : fields_(std::move(fields)) {}
  const F& fields() const { return *fields_; }

 private:
  template <class, class, class>
  friend class MessageBuilder;

  static const std::shared_ptr<const F>& DefaultFields() {
    static const std::shared_ptr<const F> fields = std::make_shared<const F>();
    return fields;
  }
  static ByteView AsBytes(std::string_view data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
  }
  static void MergeInto(void* builder, CodedInputStream& input) {
    static_cast<typename T::Builder*>(builder)->MergeFrom(input);
  }
  static void WriteFields(const void* fields, CodedOutputStream& output) {
    static_cast<const F*>(fields)->WriteTo(output);
  }
  static void PrintFields(const void* fields, std::ostream& output) {
    static_cast<const F*>(fields)->PrintTo(output);
  }
  template <class B>
  static T Finish(B& builder) {
    if (!builder.IsInitialized()) internal::ThrowMissingRequired(T::kFullName, true);
    return builder.BuildPartial();
  }

  std::shared_ptr<const F> fields_;
};

// The builder side: B is the generated builder of T. A builder shares `result` (the default
// instance, a prototype or a record it built) until its first change, which copies it.
template <class B, class T, class F>
class MessageBuilder {
 public:
  MessageBuilder() : result(std::const_pointer_cast<F>(T::DefaultFields())) {}
  explicit MessageBuilder(const T& prototype)
      : result(std::const_pointer_cast<F>(prototype.fields_)) {}
  // A copy of an owning builder owns a copy of its record, as Clone() does.
  MessageBuilder(const MessageBuilder& other)
      : result(other.resultIsReadOnly ? other.result : std::make_shared<F>(*other.result)),
        resultIsReadOnly(other.resultIsReadOnly) {}
  MessageBuilder(MessageBuilder&& other) noexcept
      : result(std::exchange(other.result, std::const_pointer_cast<F>(T::DefaultFields()))),
        resultIsReadOnly(std::exchange(other.resultIsReadOnly, true)) {}
  MessageBuilder& operator=(MessageBuilder other) noexcept {
    std::swap(result, other.result);
    std::swap(resultIsReadOnly, other.resultIsReadOnly);
    return *this;
  }
  ~MessageBuilder() = default;

  B& ThisBuilder() { return static_cast<B&>(*this); }
  const T& DefaultInstanceForType() const { return T::DefaultInstance(); }
  bool IsInitialized() const { return result->IsInitialized(); }

  T Build() {
    if (!IsInitialized()) internal::ThrowMissingRequired(T::kFullName, false);
    return BuildPartial();
  }
  T BuildPartial() {
    resultIsReadOnly = true;
    return T(std::shared_ptr<const F>(result));
  }
  B& Clear() {
    result = std::const_pointer_cast<F>(T::DefaultFields());
    resultIsReadOnly = true;
    return ThisBuilder();
  }
  B Clone() const { return B(static_cast<const B&>(*this)); }

  B& MergeFrom(const T& other) {
    if (other.SameObject(T::DefaultInstance())) return ThisBuilder();
    PrepareBuilder().MergeFrom(other.fields());
    return ThisBuilder();
  }
  // The field loop over `input`, up to its end or current limit; the caller checks how it ended.
  B& MergeFrom(CodedInputStream& input) {
    PrepareBuilder().MergeFrom(input);
    return ThisBuilder();
  }
  B& MergeFrom(CodedInputStream& input, const ExtensionRegistry&) { return MergeFrom(input); }
  // Bytes that cannot be read leave the builder as it was.
  B& MergeFrom(ByteView data) {
    MessageBuilder merged(*this);
    internal::ReadAll(data, &MergeInto, &merged);
    *this = std::move(merged);
    return ThisBuilder();
  }
  B& MergeFrom(ByteView data, const ExtensionRegistry&) { return MergeFrom(data); }
  B& MergeFrom(std::string_view data) { return MergeFrom(T::AsBytes(data)); }
  B& MergeFrom(std::string_view data, const ExtensionRegistry&) { return MergeFrom(data); }
  B& MergeFrom(std::istream& input) { return MergeFrom(ByteView(internal::ReadStream(input))); }
  B& MergeFrom(std::istream& input, const ExtensionRegistry&) { return MergeFrom(input); }
  B& MergeDelimitedFrom(std::istream& input) {
    return MergeFrom(ByteView(internal::ReadDelimited(input)));
  }
  B& MergeDelimitedFrom(std::istream& input, const ExtensionRegistry&) {
    return MergeDelimitedFrom(input);
  }

 protected:
  // The record this builder owns, copied from the shared one on the first change.
  F& PrepareBuilder() {
    if (resultIsReadOnly) {
      result = std::make_shared<F>(*result);
      resultIsReadOnly = false;
    }
    return *result;
  }
  const F& Current() const { return *result; }

 private:
  static void MergeInto(void* builder, CodedInputStream& input) {
    static_cast<MessageBuilder*>(builder)->MergeFrom(input);
  }

  std::shared_ptr<F> result;
  bool resultIsReadOnly = true;
};

}  // namespace brisvane::wire
