#include "game/wire/record.h"

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <charconv>
#include <istream>
#include <iterator>
#include <limits>
#include <sstream>

#include "game/wire/codec.h"

namespace brisvane::wire::internal {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxSize = 64 << 20;
constexpr int kMaxVarintBytes = 10;

// Why a varint at `data` could not be read: it runs into the end, or it is longer than ten bytes.
// Valid when it is neither.
enum class VarintShape { kValid, kCutOff, kTooLong };
VarintShape ShapeOf(const void* data, int size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (int i = 0; i < kMaxVarintBytes; ++i) {
    if (i >= size) return VarintShape::kCutOff;
    if (bytes[i] < 0x80) return VarintShape::kValid;
  }
  return VarintShape::kTooLong;
}

// Tags and lengths take at most five bytes, however they are padded.
constexpr int kMaxTagBytes = 5;
constexpr int kMaxLengthBytes = 5;

// The bytes of the well-formed varint at `data`.
int LengthOf(const void* data, int size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  int length = 1;
  while (length < size && bytes[length - 1] >= 0x80) ++length;
  return length;
}

[[noreturn]] void FailVarint(const void* data, int size) {
  Fail(ShapeOf(data, size) == VarintShape::kTooLong ? ReadError::kMalformedVarint
                                                    : ReadError::kTruncated);
}

}  // namespace

void Fail(ReadError error) {
  switch (error) {
    case ReadError::kTruncated:
      throw InvalidMessageError(
          "While parsing a protocol message, the input ended unexpectedly in the middle of a "
          "field.");
    case ReadError::kMalformedVarint:
      throw InvalidMessageError("Protocol message contained a malformed varint.");
    case ReadError::kZeroTag:
      throw InvalidMessageError("Protocol message contained an invalid tag (zero).");
    case ReadError::kEndGroup:
      throw InvalidMessageError("Protocol message end-group tag did not match expected tag.");
    case ReadError::kNegativeLength:
      throw InvalidMessageError("Protocol message contained a negative length.");
    case ReadError::kTooDeep:
      throw InvalidMessageError("Protocol message had too many levels of nesting (more than 64).");
    case ReadError::kTooLarge:
      throw InvalidMessageError("Protocol message was too large (more than 64 MiB).");
    case ReadError::kBadWireType:
      throw InvalidMessageError("Protocol message contained a tag with an invalid wire type.");
  }
  throw InvalidMessageError("Protocol message could not be read.");
}

void ThrowMissingRequired(std::string_view full_name, bool parsing) {
  std::string text = "Message " + std::string(full_name) + " is missing required fields";
  if (parsing) throw InvalidMessageError(text);
  throw UninitializedMessageError(text);
}

std::uint32_t ReadTag(CodedInputStream& input) {
  const void* data = nullptr;
  int size = 0;
  input.GetDirectBufferPointerInline(&data, &size);
  const std::uint32_t tag = input.ReadTag();
  if (tag == 0) {
    if (input.ConsumedEntireMessage()) return 0;
    if (ShapeOf(data, size) != VarintShape::kValid) FailVarint(data, size);
    Fail(ReadError::kZeroTag);
  }
  if (tag >> 3 == 0) Fail(ReadError::kZeroTag);
  if (static_cast<const std::uint8_t*>(data)[0] >= 0x80 && LengthOf(data, size) > kMaxTagBytes) {
    Fail(ReadError::kMalformedVarint);
  }
  return tag;
}

std::uint64_t ReadVarint(CodedInputStream& input) {
  const void* data = nullptr;
  int size = 0;
  input.GetDirectBufferPointerInline(&data, &size);
  std::uint64_t value = 0;
  if (!input.ReadVarint64(&value)) FailVarint(data, size);
  return value;
}

int ReadLength(CodedInputStream& input) {
  const void* data = nullptr;
  int size = 0;
  input.GetDirectBufferPointerInline(&data, &size);
  const std::uint64_t length = ReadVarint(input);
  if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    Fail(ReadError::kNegativeLength);
  }
  if (LengthOf(data, size) > kMaxLengthBytes) Fail(ReadError::kMalformedVarint);
  const int left = input.BytesUntilLimit();
  if (left >= 0 && length > static_cast<std::uint64_t>(left)) Fail(ReadError::kTruncated);
  return static_cast<int>(length);
}

std::string ReadString(CodedInputStream& input) {
  std::string text;
  if (!input.ReadString(&text, ReadLength(input))) Fail(ReadError::kTruncated);
  return text;
}

float ReadFloat(CodedInputStream& input) {
  std::uint32_t bits = 0;
  if (!input.ReadLittleEndian32(&bits)) Fail(ReadError::kTruncated);
  return std::bit_cast<float>(bits);
}

void SkipField(CodedInputStream& input, std::uint32_t tag) {
  switch (tag & 7) {
    case kVarint: ReadVarint(input); return;
    case kFixed64:
      if (!input.Skip(8)) Fail(ReadError::kTruncated);
      return;
    case kLengthDelimited:
      if (!input.Skip(ReadLength(input))) Fail(ReadError::kTruncated);
      return;
    case kStartGroup: {
      if (!input.IncrementRecursionDepth()) Fail(ReadError::kTooDeep);
      const std::uint32_t end = (tag & ~7u) | kEndGroup;
      for (;;) {
        const std::uint32_t inner = ReadTag(input);
        if (inner == 0) Fail(ReadError::kTruncated);
        if ((inner & 7) == kEndGroup) {
          if (inner != end) Fail(ReadError::kEndGroup);
          break;
        }
        SkipField(input, inner);
      }
      input.DecrementRecursionDepth();
      return;
    }
    case kFixed32:
      if (!input.Skip(4)) Fail(ReadError::kTruncated);
      return;
    default: Fail(ReadError::kBadWireType);
  }
}

void ReadAll(ByteView data, MergeFunction merge, void* builder) {
  if (data.size() > kMaxSize) Fail(ReadError::kTooLarge);
  CodedInputStream input(data.data(), static_cast<int>(data.size()));
  input.SetRecursionLimit(kMaxDepth);
  merge(builder, input);
  if (!input.ConsumedEntireMessage()) Fail(ReadError::kEndGroup);
}

Bytes ReadStream(std::istream& input) {
  Bytes bytes;
  char chunk[4096];
  while (input.read(chunk, sizeof chunk) || input.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + input.gcount());
    if (bytes.size() > kMaxSize) Fail(ReadError::kTooLarge);
  }
  return bytes;
}

Bytes ReadDelimited(std::istream& input) {
  std::uint64_t length = 0;
  for (int i = 0;; ++i) {
    if (i == kMaxVarintBytes) Fail(ReadError::kMalformedVarint);
    const int byte = input.get();
    if (byte == std::char_traits<char>::eof()) Fail(ReadError::kTruncated);
    length |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
    if (byte < 0x80) break;
  }
  if (length > std::numeric_limits<std::int32_t>::max()) Fail(ReadError::kNegativeLength);
  if (length > kMaxSize) Fail(ReadError::kTooLarge);
  Bytes bytes(length);
  if (!input.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length))) {
    Fail(ReadError::kTruncated);
  }
  return bytes;
}

Bytes WriteAll(int size, void (*write)(const void* record, CodedOutputStream& output),
               const void* record) {
  Bytes bytes(static_cast<std::size_t>(size));
  if (size == 0) return bytes;
  google::protobuf::io::ArrayOutputStream array(bytes.data(), size);
  {
    CodedOutputStream output(&array);
    write(record, output);
    if (output.HadError() || output.ByteCount() != size) {
      throw std::logic_error("a record wrote other than its computed size");
    }
  }
  return bytes;
}

std::string PrintToString(void (*print)(const void* record, std::ostream& output),
                          const void* record) {
  std::ostringstream text;
  print(record, text);
  return std::move(text).str();
}

std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '\a': escaped += "\\a"; break;
      case '\b': escaped += "\\b"; break;
      case '\t': escaped += "\\t"; break;
      case '\n': escaped += "\\n"; break;
      case '\v': escaped += "\\v"; break;
      case '\f': escaped += "\\f"; break;
      case '\r': escaped += "\\r"; break;
      case '"': escaped += "\\\""; break;
      case '\'': escaped += "\\'"; break;
      case '\\': escaped += "\\\\"; break;
      default:
        if (byte >= 32 && byte < 128) {
          escaped += c;
        } else {
          escaped += '\\';
          escaped += static_cast<char>('0' + (byte >> 6));
          escaped += static_cast<char>('0' + ((byte >> 3) & 7));
          escaped += static_cast<char>('0' + (byte & 7));
        }
    }
  }
  return escaped;
}

std::string FormatFloat(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace brisvane::wire::internal
