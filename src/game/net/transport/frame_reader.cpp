/*
 * Cuts a byte stream into messages: a two-byte length, then that many bytes holding the
 * transaction id, the message code and the content. Next asks FillTo for the length and then for
 * the whole frame, and moves begin_ on only when a frame is complete or skipped.
 */
#include "game/net/transport/frame_reader.h"

#include <algorithm>

#include "game/net/transport/net_utils.h"

namespace brisvane {
namespace {

// Room for the largest frame, 2 + 32767 bytes, and for reading ahead.
constexpr size_t kBufferSize = 1 << 16;

}  // namespace

FrameReader::FrameReader(Source source) : source_(std::move(source)), buffer_(kBufferSize) {}

FrameReader::Fill FrameReader::FillTo(size_t count) {
  while (end_ - begin_ < count) {
    // Moving the unread bytes to the front leaves room to read: at most 32769 bytes are asked for
    // and the buffer has 65536.
    if (begin_ > 0) {
      std::copy(buffer_.begin() + begin_, buffer_.begin() + end_, buffer_.begin());
      end_ -= begin_;
      begin_ = 0;
    }
    ptrdiff_t n = source_(std::span(buffer_).subspan(end_), error_);
    if (n == 0) return Fill::End;
    if (n < 0) return Fill::Failed;
    end_ += std::min(static_cast<size_t>(n), buffer_.size() - end_);
  }
  return Fill::Done;
}

FrameReader::Result FrameReader::Next(NetMessage& message) {
  for (;;) {
    Fill fill = FillTo(2);
    if (fill == Fill::Done) {
      int16_t length = NetUtils::byteArrayToShort(std::span(buffer_).subspan(begin_));
      // Also catches negative lengths; only the two length bytes are dropped, and reading starts
      // again right after them.
      if (length < kHeader) {
        begin_ += 2;
        ++skipped_;
        continue;
      }
      fill = FillTo(2 + static_cast<size_t>(length));
      if (fill == Fill::Done) {
        auto frame = std::span(buffer_).subspan(begin_ + 2, static_cast<size_t>(length));
        message.transactionId = NetUtils::byteArrayToLong(frame);
        message.msgCode = NetUtils::byteArrayToInt(frame.subspan(8));
        message.content.assign(frame.begin() + kHeader, frame.end());
        begin_ += 2 + static_cast<size_t>(length);
        return Result::Message;
      }
    }
    if (fill == Fill::Failed) return Result::Failed;
    // Bytes left over mean the stream ended inside a length or a frame.
    return begin_ == end_ ? Result::End : Result::Cut;
  }
}

}  // namespace brisvane
