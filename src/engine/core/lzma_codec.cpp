/*
 * Both directions share one loop: each public function sets up a liblzma coder, and Code pumps
 * chunks through it until it reports its end. The buffers stay at two chunks however long the
 * stream is. Failures leave as LzmaError, by which time part of the output may already be written.
 */
#include "engine/core/lzma_codec.h"

#include <lzma.h>

#include <string>
#include <vector>

namespace brisvane {
namespace {

constexpr size_t kChunk = 64 * 1024;

// Frees the coder on every way out, exceptions included; the initializer makes lzma_end valid even
// when setup failed.
struct LzmaStream {
  lzma_stream stream = LZMA_STREAM_INIT;
  ~LzmaStream() { lzma_end(&stream); }
};

// Runs a coder from `in` to `out` until it ends; `limit` caps the output.
void Code(lzma_stream& stream, std::istream& in, std::ostream& out, uint64_t limit) {
  std::vector<uint8_t> inBuffer(kChunk), outBuffer(kChunk);
  lzma_action action = LZMA_RUN;
  uint64_t written = 0;
  for (;;) {
    if (stream.avail_in == 0 && action == LZMA_RUN) {
      in.read(reinterpret_cast<char*>(inBuffer.data()), static_cast<std::streamsize>(kChunk));
      stream.next_in = inBuffer.data();
      stream.avail_in = static_cast<size_t>(in.gcount());
      if (in.bad()) throw LzmaError("the pack could not be read");
      // A short read still delivers its bytes, now with LZMA_FINISH. Input of exactly 65536 bytes
      // needs a second, empty read to get here.
      if (!in) action = LZMA_FINISH;
    }
    stream.next_out = outBuffer.data();
    stream.avail_out = outBuffer.size();
    lzma_ret result = lzma_code(&stream, action);
    size_t produced = outBuffer.size() - stream.avail_out;
    written += produced;
    // Checked before the write, so `out` never receives the chunk that passes the limit.
    if (written > limit) throw LzmaError("the pack unpacks to more than it states");
    out.write(reinterpret_cast<const char*>(outBuffer.data()),
              static_cast<std::streamsize>(produced));
    if (result == LZMA_STREAM_END) return;
    if (result == LZMA_BUF_ERROR && action == LZMA_FINISH) throw LzmaError("the pack is cut short");
    if (result != LZMA_OK)
      throw LzmaError("the pack is damaged (lzma error " +
                      std::to_string(static_cast<int>(result)) + ")");
  }
}

}  // namespace

void LzmaEncodeRaw(std::istream& in, uint64_t size, std::ostream& out,
                   const LzmaSettings& settings) {
  lzma_options_lzma options{};
  // The preset has to come first, since it overwrites the fields set below; it also fills in the
  // search depth.
  lzma_lzma_preset(&options, 6);
  options.dict_size = settings.dictionarySize;
  options.lc = settings.lc;
  options.lp = settings.lp;
  options.pb = settings.pb;
  options.nice_len = settings.niceLength;
  options.mf = LZMA_MF_BT4;
  options.mode = LZMA_MODE_NORMAL;
  options.ext_flags = 0;  // no end marker: the size is known
  lzma_set_ext_size(options, size);
  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  LzmaStream coder;
  if (lzma_raw_encoder(&coder.stream, filters) != LZMA_OK) throw LzmaError("no LZMA encoder");
  Code(coder.stream, in, out, UINT64_MAX);
}

void LzmaDecodeAlone(std::istream& in, std::ostream& out, uint64_t limit) {
  LzmaStream coder;
  // Caps the decoder's memory at 1 GiB; a header asking for more makes lzma_code fail, and Code
  // throws.
  if (lzma_alone_decoder(&coder.stream, uint64_t{1} << 30) != LZMA_OK)
    throw LzmaError("no LZMA decoder");
  Code(coder.stream, in, out, limit);
}

}  // namespace brisvane
