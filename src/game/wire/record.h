#pragma once
// What every wire message shares. A message is an immutable record whose fields sit behind a shared
// pointer, so copying one is cheap and a nested record outlives its parent; it is made through its
// Builder, which copies the record on its first change after a build. The classes in
// game/wire/*.wire.h are generated from the schema and derive from these two bases. Only
// declarations are here: the members that reach into a record's fields are defined in
// record_impl.h and codec.h, which only the generated sources include.

#include <array>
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

// The schema's file-level class. With no extensions declared, registering them adds nothing.
struct Tavrin {
  static void RegisterAllExtensions(ExtensionRegistry&) {}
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
[[noreturn]] void ThrowMissingRequired(std::string_view full_name, bool parsing);

inline ByteView AsBytes(std::string_view data) {
  return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

}  // namespace internal

// The record side: T is the generated class, F its fields.
template <class T, class F>
class Message {
 public:
  Message();

  static const T& DefaultInstance();
  const T& DefaultInstanceForType() const { return DefaultInstance(); }
  const T& ThisMessage() const { return static_cast<const T&>(*this); }
  // The same record, not merely an equal one.
  bool SameObject(const T& other) const { return fields_ == other.fields_; }

  static auto CreateBuilder() { return typename T::Builder(); }
  static auto CreateBuilder(const T& prototype) { return typename T::Builder(prototype); }
  auto ToBuilder() const { return typename T::Builder(ThisMessage()); }
  auto CreateBuilderForType() const { return typename T::Builder(); }

  bool IsInitialized() const;
  int SerializedSize() const;
  void WriteTo(CodedOutputStream& output) const;
  Bytes ToByteArray() const;

  static T ParseFrom(ByteView data);
  static T ParseFrom(ByteView data, const ExtensionRegistry&) { return ParseFrom(data); }
  static T ParseFrom(std::string_view data) { return ParseFrom(internal::AsBytes(data)); }
  static T ParseFrom(std::string_view data, const ExtensionRegistry&) { return ParseFrom(data); }
  static T ParseFrom(std::istream& input) {
    return ParseFrom(ByteView(internal::ReadStream(input)));
  }
  static T ParseFrom(std::istream& input, const ExtensionRegistry&) { return ParseFrom(input); }
  // Reads up to the end of `input`'s current limit and checks nothing more at the end.
  static T ParseFrom(CodedInputStream& input);
  static T ParseFrom(CodedInputStream& input, const ExtensionRegistry&) { return ParseFrom(input); }
  static T ParseDelimitedFrom(std::istream& input) {
    return ParseFrom(ByteView(internal::ReadDelimited(input)));
  }
  static T ParseDelimitedFrom(std::istream& input, const ExtensionRegistry&) {
    return ParseDelimitedFrom(input);
  }

  bool Equals(const T& other) const;
  friend bool operator==(const T& a, const T& b) { return a.Equals(b); }
  std::size_t GetHashCode() const;
  // One line a field, for debugging: never log a whole message, some carry tokens.
  void PrintTo(std::ostream& output) const;
  std::string ToString() const;

 protected:
  explicit Message(std::shared_ptr<const void> fields) : fields_(std::move(fields)) {}
  const F& fields() const { return *static_cast<const F*>(fields_.get()); }

 private:
  template <class, class, class>
  friend class MessageBuilder;

  static const std::shared_ptr<const void>& DefaultFields();

  // Untyped, so that one smart pointer serves every message.
  std::shared_ptr<const void> fields_;
};

// The builder side: B is the generated builder of T. A builder shares `result` (the default
// instance, a prototype or a record it built) until its first change, which copies it.
template <class B, class T, class F>
class MessageBuilder {
 public:
  MessageBuilder();
  explicit MessageBuilder(const T& prototype);
  // A copy of an owning builder owns a copy of its record, as Clone() does.
  MessageBuilder(const MessageBuilder& other);
  MessageBuilder(MessageBuilder&& other) noexcept;
  MessageBuilder& operator=(MessageBuilder other) noexcept {
    std::swap(result, other.result);
    std::swap(resultIsReadOnly, other.resultIsReadOnly);
    return *this;
  }
  ~MessageBuilder() = default;

  B& ThisBuilder() { return static_cast<B&>(*this); }
  const T& DefaultInstanceForType() const { return T::DefaultInstance(); }
  bool IsInitialized() const;

  T Build();
  T BuildPartial();
  B& Clear();
  B Clone() const { return B(static_cast<const B&>(*this)); }

  B& MergeFrom(const T& other);
  // The field loop over `input`, up to its end or current limit; the caller checks how it ended.
  B& MergeFrom(CodedInputStream& input);
  B& MergeFrom(CodedInputStream& input, const ExtensionRegistry&) { return MergeFrom(input); }
  // Bytes that cannot be read leave the builder as it was.
  B& MergeFrom(ByteView data);
  B& MergeFrom(ByteView data, const ExtensionRegistry&) { return MergeFrom(data); }
  B& MergeFrom(std::string_view data) { return MergeFrom(internal::AsBytes(data)); }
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
  F& PrepareBuilder();
  const F& Current() const { return *static_cast<const F*>(result.get()); }

 private:
  std::shared_ptr<void> result;
  bool resultIsReadOnly = true;
};

}  // namespace brisvane::wire
