#pragma once
// LZMA streams between standard streams: raw encoding with the size known in advance (no end
// marker), and decoding of the LZMA-alone layout. What a pack's header holds and how large it may
// be is the caller's affair.

#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace brisvane {

class LzmaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LzmaSettings {
  uint32_t dictionarySize;
  uint32_t lc, lp, pb;
  uint32_t niceLength;  // fast bytes; the match finder is BT4, the mode normal
};

// Writes the first `size` bytes of `in` as a raw stream with no end marker. Throws LzmaError.
void LzmaEncodeRaw(std::istream& in, uint64_t size, std::ostream& out,
                   const LzmaSettings& settings);
// Reads one LZMA-alone stream from its header to its end. Throws LzmaError on short or broken
// input and when it would write more than `limit` bytes.
void LzmaDecodeAlone(std::istream& in, std::ostream& out, uint64_t limit);

}  // namespace brisvane
