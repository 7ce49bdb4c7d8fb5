#pragma once
// Protobuf's own implementation of the wire schema, as the oracle that the records are checked
// against: dynamic messages built from the same .proto files. wire_oracle.cpp, which the generator
// writes, holds OracleFill and OracleCheck for every message and the list of cases.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/wire/messages.wire.h"
#include "game/wire/wire_test_util.h"

namespace brisvane::wire {

// The pool of the five schema files, read from the descriptor set that the build writes.
class Oracle {
 public:
  static const Oracle& Get();
  const google::protobuf::DescriptorPool& Pool() const { return pool_; }
  std::unique_ptr<google::protobuf::Message> New(std::string_view full_name) const;

 private:
  Oracle();
  google::protobuf::DescriptorPool pool_;
  mutable google::protobuf::DynamicMessageFactory factory_{&pool_};
};

struct OracleCase {
  std::string_view full_name;
  void (*round_trip)(const google::protobuf::Message& expected);
  void (*read_alike)(const google::protobuf::Message& prototype, const std::string& bytes);
};
const std::vector<OracleCase>& OracleCases();

inline std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
inline ByteView AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <class T>
concept Record = requires(const T& value) { value.SameObject(value); };

template <class T, class From>
T OracleValue(const From& from) {
  if constexpr (Record<T>) {
    auto builder = T::CreateBuilder();
    OracleFill(from, builder);
    return builder.BuildPartial();
  } else {
    return from;
  }
}

// Sets a singular field; a complete record goes in through the builder overload.
template <class B, class T, class Set>
void SetOne(B& to, const T& value, Set set) {
  if constexpr (Record<T>) {
    if (value.IsInitialized()) {
      set(to, value.ToBuilder());
      return;
    }
  }
  set(to, value);
}

// Appends a list: an even count in one range, an odd one element by element.
template <class B, class T, class Add, class AddRange>
void AddAll(B& to, const std::vector<T>& values, Add add, AddRange add_range) {
  if (values.size() % 2 == 0) {
    add_range(to, std::span<const T>(values));
    return;
  }
  for (const T& value : values) {
    if constexpr (Record<T>) {
      if (value.IsInitialized()) {
        auto builder = value.ToBuilder();
        add(to, builder);
        continue;
      }
    }
    add(to, value);
  }
}

inline void ExpectSame(float expected, float actual, const char* field) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(expected), std::bit_cast<std::uint32_t>(actual)) << field;
}
template <class T>
  requires(!Record<T>)
void ExpectSame(const T& expected, const T& actual, const char* field) {
  EXPECT_EQ(expected, actual) << field;
}
template <Record T>
void ExpectSame(const google::protobuf::Message& expected, const T& actual, const char* field) {
  SCOPED_TRACE(field);
  OracleCheck(expected, actual);
}

// Protobuf's bytes of `expected` read by the record, and the record filled through its setters
// written for protobuf: both ways the bytes must be the same.
template <class T>
void RoundTrip(const google::protobuf::Message& expected) {
  SCOPED_TRACE(T::kFullName);
  const std::string oracle = expected.SerializePartialAsString();
  const bool complete = expected.IsInitialized();

  auto reader = T::CreateBuilder();
  reader.MergeFrom(std::string_view(oracle));
  const T parsed = reader.BuildPartial();
  OracleCheck(expected, parsed);
  EXPECT_EQ(AsText(parsed.ToByteArray()), oracle);
  if (complete) {
    EXPECT_EQ(T::ParseFrom(std::string_view(oracle)), parsed);
  } else {
    EXPECT_THROW(T::ParseFrom(std::string_view(oracle)), InvalidMessageError);
  }

  auto builder = T::CreateBuilder();
  OracleFill(expected, builder);
  ASSERT_EQ(builder.IsInitialized(), complete);
  if (!complete) EXPECT_THROW(builder.Build(), UninitializedMessageError);
  const T built = complete ? builder.Build() : builder.BuildPartial();
  EXPECT_EQ(built, parsed);
  EXPECT_EQ(built.GetHashCode(), parsed.GetHashCode());
  EXPECT_EQ(built.SerializedSize(), static_cast<int>(oracle.size()));
  const Bytes bytes = built.ToByteArray();
  EXPECT_EQ(AsText(bytes), oracle);
  std::unique_ptr<google::protobuf::Message> back(expected.New());
  ASSERT_TRUE(back->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())));
  EXPECT_EQ(back->SerializePartialAsString(), oracle);
}

// Any bytes, well formed or not: the record reads them when protobuf does, and then to the same
// fields, unknown ones dropped.
template <class T>
void ReadAlike(const google::protobuf::Message& prototype, const std::string& bytes) {
  const google::protobuf::LogSilencer quiet;  // protobuf logs what it refuses
  std::unique_ptr<google::protobuf::Message> expected(prototype.New());
  const bool readable = expected->ParseFromString(bytes);
  std::optional<T> actual;
  try {
    actual = T::ParseFrom(std::string_view(bytes));
  } catch (const InvalidMessageError&) {
  }
  ASSERT_EQ(actual.has_value(), readable) << T::kFullName << ": " << Hex(AsBytes(bytes));
  if (!readable) return;
  expected->DiscardUnknownFields();
  EXPECT_EQ(AsText(actual->ToByteArray()), expected->SerializeAsString()) << T::kFullName;
}

}  // namespace brisvane::wire
