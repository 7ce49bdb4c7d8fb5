/*
 * Gives each message its size, encoding, parsing, equality, hash, printing and copy-on-write
 * building on top of its Fields struct. A message and its builders hold that struct through a
 * type-erased shared pointer, so Build() shares the record and does not copy it. resultIsReadOnly
 * marks a record others may hold, and PrepareBuilder, which the field writes go through, clones
 * such a record first. Parsing creates a builder, merges the input into it, checks required fields
 * and only then builds the message.
 */
#pragma once
// The members of the two record bases that reach into a message's fields. Each generated source
// includes this after its Fields structs and instantiates both bases for its messages.

#include <istream>
#include <memory>
#include <string>

#include "game/wire/codec.h"
#include "game/wire/record.h"

namespace brisvane::wire {

template <class T, class F>
Message<T, F>::Message() : fields_(DefaultFields()) {}

// One default record per message type, made on first use and shared by default-constructed
// messages and by fresh or cleared builders.
template <class T, class F>
const std::shared_ptr<const void>& Message<T, F>::DefaultFields() {
  static const std::shared_ptr<const void> fields = std::make_shared<const F>();
  return fields;
}

template <class T, class F>
const T& Message<T, F>::DefaultInstance() {
  static const T instance;
  return instance;
}

template <class T, class F>
bool Message<T, F>::IsInitialized() const {
  return fields().IsInitialized();
}

template <class T, class F>
int Message<T, F>::SerializedSize() const {
  return internal::SizeOf(fields());
}

template <class T, class F>
void Message<T, F>::WriteTo(CodedOutputStream& output) const {
  internal::WriteOf(fields(), output);
}

template <class T, class F>
Bytes Message<T, F>::ToByteArray() const {
  return internal::WriteAll(
      SerializedSize(),
      [](const void* self, CodedOutputStream& output) {
        static_cast<const Message*>(self)->WriteTo(output);
      },
      this);
}

template <class T, class F>
T Message<T, F>::ParseFrom(ByteView data) {
  auto builder = CreateBuilder();
  internal::ReadAll(
      data,
      [](void* b, CodedInputStream& input) {
        static_cast<decltype(builder)*>(b)->MergeFrom(input);
      },
      &builder);
  // true marks the parsing path; Build() passes false for the same check.
  if (!builder.IsInitialized()) internal::ThrowMissingRequired(T::kFullName, true);
  return builder.BuildPartial();
}

template <class T, class F>
T Message<T, F>::ParseFrom(CodedInputStream& input) {
  auto builder = CreateBuilder();
  builder.MergeFrom(input);
  if (!builder.IsInitialized()) internal::ThrowMissingRequired(T::kFullName, true);
  return builder.BuildPartial();
}

template <class T, class F>
bool Message<T, F>::Equals(const T& other) const {
  // Messages holding the same record need no field comparison.
  return fields_ == other.fields_ || internal::EqualsOf(fields(), other.fields());
}

template <class T, class F>
std::size_t Message<T, F>::GetHashCode() const {
  return internal::HashOf(fields(), T::kFullName);
}

template <class T, class F>
void Message<T, F>::PrintTo(std::ostream& output) const {
  internal::PrintOf(fields(), output);
}

template <class T, class F>
std::string Message<T, F>::ToString() const {
  return internal::PrintToString(
      [](const void* self, std::ostream& output) {
        static_cast<const Message*>(self)->PrintTo(output);
      },
      this);
}

template <class B, class T, class F>
MessageBuilder<B, T, F>::MessageBuilder()
    : result(std::const_pointer_cast<void>(T::DefaultFields())) {}

template <class B, class T, class F>
MessageBuilder<B, T, F>::MessageBuilder(const T& prototype)
    : result(std::const_pointer_cast<void>(prototype.fields_)) {}

// A read-only record can be shared because both builders clone before writing; a private one is
// copied now, or edits in one builder would show in the other.
template <class B, class T, class F>
MessageBuilder<B, T, F>::MessageBuilder(const MessageBuilder& other)
    : result(other.resultIsReadOnly ? other.result : std::make_shared<F>(other.Current())),
      resultIsReadOnly(other.resultIsReadOnly) {}

// Leaves other on the default record with the flag set, so it stays usable.
template <class B, class T, class F>
MessageBuilder<B, T, F>::MessageBuilder(MessageBuilder&& other) noexcept
    : result(std::exchange(other.result, std::const_pointer_cast<void>(T::DefaultFields()))),
      resultIsReadOnly(std::exchange(other.resultIsReadOnly, true)) {}

template <class B, class T, class F>
bool MessageBuilder<B, T, F>::IsInitialized() const {
  return Current().IsInitialized();
}

template <class B, class T, class F>
T MessageBuilder<B, T, F>::Build() {
  if (!IsInitialized()) internal::ThrowMissingRequired(T::kFullName, false);
  return BuildPartial();
}

template <class B, class T, class F>
T MessageBuilder<B, T, F>::BuildPartial() {
  // Must be set once the record is shared: the next edit then clones, and the returned message
  // does not change.
  resultIsReadOnly = true;
  return T(std::shared_ptr<const void>(result));
}

template <class B, class T, class F>
B& MessageBuilder<B, T, F>::Clear() {
  // Swaps the record instead of resetting it, so messages built earlier keep their values.
  result = std::const_pointer_cast<void>(T::DefaultFields());
  resultIsReadOnly = true;
  return ThisBuilder();
}

template <class B, class T, class F>
B& MessageBuilder<B, T, F>::MergeFrom(const T& other) {
  // Tests identity; an equal but separate empty message still goes through PrepareBuilder and the
  // merge.
  if (other.SameObject(T::DefaultInstance())) return ThisBuilder();
  internal::MergeOf(PrepareBuilder(), other.fields());
  return ThisBuilder();
}

template <class B, class T, class F>
B& MessageBuilder<B, T, F>::MergeFrom(CodedInputStream& input) {
  internal::ReadOf(PrepareBuilder(), input);
  return ThisBuilder();
}

template <class B, class T, class F>
B& MessageBuilder<B, T, F>::MergeFrom(ByteView data) {
  // Input that throws midway leaves this builder as it was, since only the copy was being filled.
  MessageBuilder merged(*this);
  internal::ReadAll(
      data,
      [](void* b, CodedInputStream& input) { static_cast<MessageBuilder*>(b)->MergeFrom(input); },
      &merged);
  *this = std::move(merged);
  return ThisBuilder();
}

template <class B, class T, class F>
F& MessageBuilder<B, T, F>::PrepareBuilder() {
  if (resultIsReadOnly) {
    result = std::make_shared<F>(Current());
    resultIsReadOnly = false;
  }
  return *static_cast<F*>(result.get());
}

}  // namespace brisvane::wire
