#pragma once
// Reads the server's frames off a byte stream, through a buffer of its own, so that a frame may
// come in any number of pieces and several may come in one. A length below 12, every value from
// 0x8000 up included, is not a frame: its two bytes are passed over and the next frame is looked
// for right behind them. A frame that the stream's end cuts off is dropped, never padded.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/net/transport/net_message.h"

namespace brisvane {

class FrameReader {
 public:
  // Reads into the buffer: the count read, 0 at the stream's end, or -1 on a failure (said in
  // the text).
  using Source = std::function<ptrdiff_t(std::span<uint8_t>, std::string&)>;
  enum class Result { Message, End, Cut, Failed };

  static constexpr int kHeader = 12;  // transaction id and message id

  explicit FrameReader(Source source);

  // The next whole frame; End when the stream ends between frames, Cut when it ends inside one.
  Result Next(NetMessage& message);
  // Whether bytes already read wait in the buffer, so that the next frame may need no read.
  bool Buffered() const { return end_ > begin_; }
  // What failed, after Failed.
  const std::string& Error() const { return error_; }
  // Lengths passed over, so far.
  int64_t Skipped() const { return skipped_; }

 private:
  enum class Fill { Done, End, Failed };
  Fill FillTo(size_t count);

  Source source_;
  std::vector<uint8_t> buffer_;
  size_t begin_ = 0, end_ = 0;  // the unread bytes
  std::string error_;
  int64_t skipped_ = 0;
};

}  // namespace brisvane
