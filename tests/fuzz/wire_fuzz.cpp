// Wire records: the first byte picks the message, the rest are its bytes. Whatever reads must
// encode, read again to an equal record with the same hash and bytes, and print.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/wire/messages.wire.h"

namespace brisvane::wire {
namespace {

template <class T>
void ReadWriteRead(ByteView bytes) {
  T first;
  try {
    first = T::ParseFrom(bytes);
  } catch (const InvalidMessageError&) {
    return;
  }
  const Bytes encoded = first.ToByteArray();
  const T second = T::ParseFrom(ByteView(encoded));
  if (!(second == first) || second.GetHashCode() != first.GetHashCode() ||
      second.ToByteArray() != encoded ||
      static_cast<int>(encoded.size()) > first.SerializedSize()) {
    __builtin_trap();
  }
  (void)second.ToString();
}

template <class... T>
constexpr auto Readers(MessageList<T...>) {
  return std::array{&ReadWriteRead<T>...};
}

constexpr auto kReaders = Readers(AllMessages{});

}  // namespace
}  // namespace brisvane::wire

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& readers = brisvane::wire::kReaders;
  readers[data[0] % readers.size()](brisvane::wire::ByteView(data + 1, size - 1));
  return 0;
}
