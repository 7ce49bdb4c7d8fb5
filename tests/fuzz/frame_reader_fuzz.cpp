// The reader of server frames on any bytes, cut into pieces of any size: it must end, and every
// frame it yields must be one that the bytes hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/net/transport/frame_reader.h"
#include "game/net/transport/net_utils.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets the pieces' sizes: each read hands out 1 to that many bytes.
  size_t piece = data[0] + 1u;
  std::span<const uint8_t> stream(data + 1, size - 1);
  size_t at = 0;
  brisvane::FrameReader reader([&](std::span<uint8_t> into, std::string&) -> ptrdiff_t {
    size_t n = std::min({piece, into.size(), stream.size() - at});
    std::copy_n(stream.begin() + static_cast<ptrdiff_t>(at), n, into.begin());
    at += n;
    piece = piece % 97 + 1;  // varies from read to read
    return static_cast<ptrdiff_t>(n);
  });
  brisvane::NetMessage message;
  size_t consumed = 0;
  int64_t skipped = 0;
  while (reader.Next(message) == brisvane::FrameReader::Result::Message) {
    consumed += 2 * static_cast<size_t>(reader.Skipped() - skipped);
    skipped = reader.Skipped();
    Require(consumed + 14 + message.content.size() <= stream.size());
    auto length = stream.subspan(consumed);
    Require(brisvane::NetUtils::byteArrayToShort(length) ==
            static_cast<int16_t>(12 + message.content.size()));
    Require(brisvane::NetUtils::byteArrayToLong(length.subspan(2)) == message.transactionId);
    Require(std::equal(message.content.begin(), message.content.end(), length.begin() + 14));
    consumed += 14 + message.content.size();
  }
  return 0;
}
