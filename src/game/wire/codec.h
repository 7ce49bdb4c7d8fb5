/*
 * Encodes and decodes records in protobuf's wire format by passing small visitors to F::Visit.
 * Writing takes two passes: SizeOf works out sizes from the innermost records outwards and stores
 * them, then WriteOf emits tags and values, taking each nested length from those stored sizes.
 * Reading is one loop: ReadOf takes a tag, offers it to the fields through FieldReader and skips
 * it if none takes it; nested records go through ReadNested and a builder. ValueSize and
 * WriteField have to agree byte for byte, and EqualsOf and HashOf on which values are equal.
 */
#pragma once
// Size, encoding, the field loop, merging, equality, hash and text form of every record, written
// once over the field visitor of each generated Fields struct. A visitor is called once a field, in
// field-number order, with the field's definition and one Singular or Repeated view per record
// visited. Only generated sources and record.cpp include this header: it brings in protobuf's coded
// streams, which do the bytes.

#include <google/protobuf/io/coded_stream.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/wire/record.h"

namespace brisvane::wire {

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
  // Mutable so that a const record can fill it in. Relaxed order is enough: threads that race here
  // compute the same number from unchanging fields, and no other data is handed over through it.
  // -1 means not computed.
  mutable std::atomic<int> value_{-1};
};

}  // namespace brisvane::wire

namespace brisvane::wire::internal {

// Runs `write` over a coded writer on exactly `size` bytes and checks that it filled them.
Bytes WriteAll(int size, void (*write)(const void* record, CodedOutputStream& output),
               const void* record);
std::string PrintToString(void (*print)(const void* record, std::ostream& output),
                          const void* record);

// Merges value into a field that is already set, so parts set on either side survive: {a: 1} and
// {b: 2} give both. An unset field, or one that is still the shared default instance, takes value
// whole. BuildPartial is used because required parts may still be missing.
template <class T>
void MergeMessage(bool& has, T& field, const T& value) {
  if (has && !field.SameObject(T::DefaultInstance())) {
    field = T::CreateBuilder(field).MergeFrom(value).BuildPartial();
  } else {
    field = value;
  }
  has = true;
}

enum class Label : std::uint8_t { Optional, Required, Repeated };

struct FieldDef {
  int number;
  std::string_view name;
  Label label;
};

// References into one Fields struct. H is bool for a struct being changed and const bool for one
// being read, which is how MergeOf tells its target from its source.
template <class H, class V>
struct Singular {
  H& has;
  V& value;
};
template <class H, class V>
Singular(H&, V&) -> Singular<H, V>;

template <class L>
struct Repeated {
  L& list;
};
template <class L>
Repeated(L&) -> Repeated<L>;

template <class V>
concept IsRecord = requires(const V& value) { value.SameObject(value); };

enum WireType : int {
  kVarint = 0,
  kFixed64 = 1,
  kLengthDelimited = 2,
  kStartGroup = 3,
  kEndGroup = 4,
  kFixed32 = 5,
};

template <class V>
constexpr int WireTypeOf() {
  if constexpr (std::is_same_v<V, float>) return kFixed32;
  if constexpr (std::is_same_v<V, std::string> || IsRecord<V>) return kLengthDelimited;
  return kVarint;
}

// What makes bytes unreadable. Each has its own text in record.cpp.
enum class ReadError {
  kTruncated,
  kMalformedVarint,
  kZeroTag,
  kEndGroup,
  kNegativeLength,
  kTooDeep,
  kTooLarge,
  kBadWireType,
};
[[noreturn]] void Fail(ReadError error);

// The next tag, or 0 where the input or the current nested record ends. Throws on a zero tag (or
// field number) and on a malformed or cut-off tag.
std::uint32_t ReadTag(CodedInputStream& input);
std::uint64_t ReadVarint(CodedInputStream& input);
int ReadLength(CodedInputStream& input);
std::string ReadString(CodedInputStream& input);
float ReadFloat(CodedInputStream& input);
void SkipField(CodedInputStream& input, std::uint32_t tag);
std::string Escape(std::string_view text);
std::string FormatFloat(float value);

template <class V>
V ReadScalar(CodedInputStream& input) {
  if constexpr (std::is_same_v<V, float>) return ReadFloat(input);
  if constexpr (std::is_same_v<V, std::string>) return ReadString(input);
  if constexpr (std::is_same_v<V, bool>) return ReadVarint(input) != 0;
  if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
    return static_cast<V>(ReadVarint(input));  // int32 keeps the low 32 bits
  }
}

// Reads one length-delimited record into `builder`, counting the depth.
template <class B>
void ReadNested(CodedInputStream& input, B& builder) {
  const int length = ReadLength(input);
  // The limit confines the builder to length bytes, and the budget left drops below zero when
  // records nest too deeply.
  const auto [limit, budget] = input.IncrementRecursionDepthAndPushLimit(length);
  if (budget < 0) Fail(ReadError::kTooDeep);
  builder.MergeFrom(input);
  // False when the builder stopped before the end of its bytes, as ReadOf does at an end-group
  // tag.
  if (!input.DecrementRecursionDepthAndPopLimit(limit)) Fail(ReadError::kEndGroup);
}

template <class V>
int ValueSize(const V& value) {
  using Out = CodedOutputStream;
  if constexpr (std::is_same_v<V, float>) {
    return 4;
  } else if constexpr (std::is_same_v<V, bool>) {
    return 1;
  } else if constexpr (std::is_same_v<V, std::int32_t>) {
    // A negative int32 is sign-extended to 64 bits and takes ten bytes; 300 takes two.
    return static_cast<int>(Out::VarintSize32SignExtended(value));
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    return static_cast<int>(Out::VarintSize64(static_cast<std::uint64_t>(value)));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return static_cast<int>(Out::VarintSize32(static_cast<std::uint32_t>(value.size())) +
                            value.size());
  } else {
    // Length prefix plus body: a nested record of 200 bytes counts 202, as 200 needs a two-byte
    // varint.
    const int size = value.SerializedSize();
    return static_cast<int>(Out::VarintSize32(static_cast<std::uint32_t>(size))) + size;
  }
}

inline int TagSize(int number) {
  // The wire type fills the low three bits and does not alter the length: fields 1 to 15 take one
  // byte, since 15 << 3 is 120, while field 16 gives 128 and takes two.
  return static_cast<int>(CodedOutputStream::VarintSize32(static_cast<std::uint32_t>(number) << 3));
}

template <class V>
void WriteField(CodedOutputStream& output, int number, const V& value) {
  // Field number above, wire type in the low three bits: string field 2 gives 2 << 3 | 2 = 18.
  output.WriteTag(static_cast<std::uint32_t>(number) << 3 | WireTypeOf<V>());
  if constexpr (std::is_same_v<V, float>) {
    output.WriteLittleEndian32(std::bit_cast<std::uint32_t>(value));
  } else if constexpr (std::is_same_v<V, bool>) {
    output.WriteVarint32(value ? 1 : 0);
  } else if constexpr (std::is_same_v<V, std::int32_t>) {
    // Sign-extended so that a reader taking the field as int64 sees the same negative number.
    output.WriteVarint32SignExtended(value);
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    output.WriteVarint64(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    output.WriteVarint32(static_cast<std::uint32_t>(value.size()));
    output.WriteString(value);
  } else {
    output.WriteVarint32(static_cast<std::uint32_t>(value.SerializedSize()));
    value.WriteTo(output);
  }
}

template <class V>
bool ValueEquals(const V& a, const V& b) {
  if constexpr (std::is_same_v<V, float>) {
    // NaN counts as equal to NaN, so that a record holding one still equals its copy.
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (IsRecord<V>) {
    return a.Equals(b);
  } else {
    return a == b;
  }
}

template <class V>
std::size_t ValueHash(const V& value) {
  if constexpr (std::is_same_v<V, float>) {
    // 0 and -0 compare equal but differ in their bits, so both must hash alike.
    if (value == 0) return 0;
    if (std::isnan(value)) return 0x7fc00000;  // every NaN alike, as they are all equal
    return std::bit_cast<std::uint32_t>(value);
  } else if constexpr (std::is_same_v<V, bool>) {
    return value ? 1 : 0;
  } else if constexpr (std::is_same_v<V, std::int32_t>) {
    return static_cast<std::uint32_t>(value);
  } else if constexpr (std::is_same_v<V, std::int64_t>) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Folds the upper half into the lower: 4294967301 has halves 1 and 5 and gives 4.
    return static_cast<std::uint32_t>(bits ^ (bits >> 32));
  } else if constexpr (std::is_same_v<V, std::string>) {
    return std::hash<std::string_view>{}(value);
  } else {
    return value.GetHashCode();
  }
}

template <class V>
void PrintValue(std::ostream& output, std::string_view name, const V& value) {
  if constexpr (IsRecord<V>) {
    output << name << " {\n";
    value.PrintTo(output);
    output << "}\n";
  } else {
    output << name << ": ";
    if constexpr (std::is_same_v<V, std::string>) {
      output << '"' << Escape(value) << '"';
    } else if constexpr (std::is_same_v<V, bool>) {
      output << (value ? "true" : "false");
    } else if constexpr (std::is_same_v<V, float>) {
      output << FormatFloat(value);
    } else {
      output << value;
    }
    output << '\n';
  }
}

// Joins several lambdas into one visitor; each call picks the Singular or the Repeated one by its
// argument.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// The visit has no early way out, so the flag only goes from true to false. A nested record is
// checked whenever it is present, even in an optional field.
template <class F>
bool IsInitializedOf(const F& fields) {
  bool initialized = true;
  F::Visit(Overload{[&]<class H, class V>(const FieldDef& field, Singular<H, V> s) {
                      if (field.label == Label::Required && !s.has) initialized = false;
                      if constexpr (IsRecord<std::remove_const_t<V>>) {
                        if (s.has && !s.value.IsInitialized()) initialized = false;
                      }
                    },
                    [&]<class L>(const FieldDef&, Repeated<L> r) {
                      if constexpr (IsRecord<typename std::remove_const_t<L>::value_type>) {
                        for (const auto& element : r.list) {
                          if (!element.IsInitialized()) initialized = false;
                        }
                      }
                    }},
           fields);
  return initialized;
}

template <class F>
int SizeOf(const F& fields) {
  // Once stored, the size is not worked out again, so fields must not change after the first
  // request.
  if (const int memo = fields.memoizedSerializedSize.Get(); memo != -1) return memo;
  int size = 0;
  F::Visit(Overload{[&]<class H, class V>(const FieldDef& field, Singular<H, V> s) {
                      if (s.has) size += TagSize(field.number) + ValueSize(s.value);
                    },
                    [&]<class L>(const FieldDef& field, Repeated<L> r) {
                      // Each element carries its own tag: three one-byte numbers in field 4 take 6
                      // bytes. Packed runs are understood when reading but not written.
                      for (const auto& element : r.list) {
                        size += TagSize(field.number) + ValueSize(element);
                      }
                    }},
           fields);
  fields.memoizedSerializedSize.Set(size);
  return size;
}

template <class F>
void WriteOf(const F& fields, CodedOutputStream& output) {
  SizeOf(fields);  // fills the size memos that the length prefixes read
  F::Visit(Overload{[&]<class H, class V>(const FieldDef& field, Singular<H, V> s) {
                      if (s.has) WriteField(output, field.number, s.value);
                    },
                    [&]<class L>(const FieldDef& field, Repeated<L> r) {
                      for (const auto& element : r.list) WriteField(output, field.number, element);
                    }},
           fields);
}

// Reads the field with `number` and `wire` type, if the message has one that takes that form.
struct FieldReader {
  CodedInputStream& input;
  int number;
  int wire;
  // A reference, as ReadOf checks it after the visit; once set, it stops later fields from reading
  // on.
  bool& done;

  template <class V>
  void operator()(const FieldDef& field, Singular<bool, V> s) {
    // A known number with another wire type is left undone, so ReadOf skips it like an unknown
    // field.
    if (done || field.number != number || wire != WireTypeOf<V>()) return;
    done = true;
    if constexpr (IsRecord<V>) {
      // A singular record that turns up twice is merged into the first one, while a scalar keeps
      // the last value read.
      auto builder = s.has ? V::CreateBuilder(s.value) : V::CreateBuilder();
      ReadNested(input, builder);
      s.value = builder.BuildPartial();
    } else {
      s.value = ReadScalar<V>(input);
    }
    s.has = true;
  }

  template <class E>
  void operator()(const FieldDef& field, Repeated<std::vector<E>> r) {
    if (done || field.number != number) return;
    if (wire == WireTypeOf<E>()) {
      done = true;
      if constexpr (IsRecord<E>) {
        auto builder = E::CreateBuilder();
        ReadNested(input, builder);
        r.list.push_back(builder.BuildPartial());
      } else {
        r.list.push_back(ReadScalar<E>(input));
      }
    } else if constexpr (std::is_arithmetic_v<E>) {
      if (wire != kLengthDelimited) return;
      done = true;  // a packed run
      // The run's byte length becomes a limit and elements are read until it is used up: the bytes
      // 3, 1, 2, 3 give an integer list of 1, 2, 3.
      const auto limit = input.PushLimit(ReadLength(input));
      while (input.BytesUntilLimit() > 0) r.list.push_back(ReadScalar<E>(input));
      input.PopLimit(limit);
    }
  }
};

template <class F>
void ReadOf(F& fields, CodedInputStream& input) {
  while (const std::uint32_t tag = ReadTag(input)) {
    const int wire = static_cast<int>(tag & 7);
    if (wire == kEndGroup) return;  // whoever started the read finds the input unfinished
    bool done = false;
    F::Visit(FieldReader{input, static_cast<int>(tag >> 3), wire, done}, fields);
    // The skipped field is not kept in fields, so encoding the record again leaves it out.
    if (!done) SkipField(input, tag);
  }
}

template <class F>
void MergeOf(F& fields, const F& other) {
  F::Visit(Overload{[&]<class V>(const FieldDef&, Singular<bool, V> to,
                                 Singular<const bool, const V> from) {
                      if (!from.has) return;
                      if constexpr (IsRecord<V>) {
                        MergeMessage(to.has, to.value, from.value);
                      } else {
                        to.value = from.value;
                        to.has = true;
                      }
                    },
                    [&]<class E>(const FieldDef&, Repeated<std::vector<E>> to,
                                 Repeated<const std::vector<E>> from) {
                      // Lists are appended, not replaced: [1, 2] merged with [2, 3] gives [1, 2,
                      // 2, 3]. The two structs have to be different objects, since insert may not
                      // take a range of the list it fills.
                      to.list.insert(to.list.end(), from.list.begin(), from.list.end());
                    }},
           fields, other);
}

template <class F>
bool EqualsOf(const F& a, const F& b) {
  bool equal = true;
  F::Visit(Overload{[&]<class H, class V>(const FieldDef&, Singular<H, V> x, Singular<H, V> y) {
                      if (!equal) return;
                      // Presence counts: a field set to 0 differs from one left unset.
                      if (x.has != y.has || (x.has && !ValueEquals(x.value, y.value))) {
                        equal = false;
                      }
                    },
                    [&]<class L>(const FieldDef&, Repeated<L> x, Repeated<L> y) {
                      if (!equal) return;
                      if (x.list.size() != y.list.size()) {
                        equal = false;
                        return;
                      }
                      for (std::size_t i = 0; i < x.list.size() && equal; ++i) {
                        equal = ValueEquals(x.list[i], y.list[i]);
                      }
                    }},
           a, b);
  return equal;
}

template <class F>
std::size_t HashOf(const F& fields, std::string_view full_name) {
  // Seeded with full_name, so the same contents under another name usually hash differently. XOR
  // ignores order and lets equal elements cancel, so unequal records may share a hash, while equal
  // ones of one type agree.
  std::size_t hash = std::hash<std::string_view>{}(full_name);
  F::Visit(Overload{[&]<class H, class V>(const FieldDef&, Singular<H, V> s) {
                      if (s.has) hash ^= ValueHash(s.value);
                    },
                    [&]<class L>(const FieldDef&, Repeated<L> r) {
                      for (const auto& element : r.list) hash ^= ValueHash(element);
                    }},
           fields);
  return hash;
}

template <class F>
void PrintOf(const F& fields, std::ostream& output) {
  // Unset fields are left out, and a list prints its name again for each element.
  F::Visit(Overload{[&]<class H, class V>(const FieldDef& field, Singular<H, V> s) {
                      if (s.has) PrintValue(output, field.name, s.value);
                    },
                    [&]<class L>(const FieldDef& field, Repeated<L> r) {
                      for (const auto& element : r.list) PrintValue(output, field.name, element);
                    }},
           fields);
}

}  // namespace brisvane::wire::internal
