#pragma once
// The messages of the wire frame. NetMessage is a received message (transaction id, message id,
// body); RequestMessage is a request of the client, the only kind that is ever sent, and packs
// itself into its frame once, rewriting only its transaction time when it is packed again.
//
// Request frame, big-endian: length (2: 24 + body), transaction id (8), transaction time (8),
// time-out in ms (4), message id (4), body. Response and push frame: length (2, signed: 12 + body),
// transaction id (8), message id (4), body.

#include <cstdint>
#include <mutex>
#include <vector>

namespace brisvane {

class NetMessage {
 public:
  using Bytes = std::vector<uint8_t>;

  NetMessage() = default;
  NetMessage(int32_t msgCode, Bytes content) : msgCode(msgCode), content(std::move(content)) {}
  NetMessage(int64_t transactionId, int32_t msgCode, Bytes content)
      : transactionId(transactionId), msgCode(msgCode), content(std::move(content)) {}
  virtual ~NetMessage() = default;
  NetMessage(const NetMessage&) = default;
  NetMessage& operator=(const NetMessage&) = default;
  NetMessage(NetMessage&&) = default;
  NetMessage& operator=(NetMessage&&) = default;

  // The message id and the body. Not the wire's layout: only requests go out.
  virtual Bytes Pack();
  // The same behind a 4-byte length.
  virtual Bytes PackWithLength();

  int64_t transactionId = 0;
  int32_t msgCode = 0;
  Bytes content;  // empty for a frame without a body
};

class RequestMessage : public NetMessage {
 public:
  // The largest body that a request frame's 16-bit length can count.
  static constexpr size_t kMaxContent = 0xFFFF - 24;

  // reRequestWaitTime is the time-out in seconds; 0 or less leaves the request untracked.
  RequestMessage(int32_t msgCode, Bytes content, int32_t reRequestWaitTime);

  // A fresh transaction id and time; nothing packed.
  void Init();
  bool IsHandleTimeOut() const { return timeOut > 0; }
  // Whether the body fits a frame; one that does not is never packed.
  bool FitsInFrame() const { return content.size() <= kMaxContent; }

  // The header without the length, and the body: packed once and kept.
  Bytes Pack() override;
  // The whole frame, its transaction time refreshed. Safe to call from any thread; empty for a
  // body that does not fit.
  Bytes PackWithLength() override;
  // Drops the packed frame and the body.
  virtual void OnDestroy();

  int64_t TransactionTime();

  static Bytes Combine(const std::vector<Bytes>& parts);

  int32_t timeOut = 0;  // ms

 private:
  Bytes PackLocked();
  void UpdateTransTime();

  std::mutex packing_;  // the main thread and the send thread both pack
  int32_t transTimeStartIdxInPack = -1;
  int64_t transactionTime = 0;
  Bytes bytes;
  bool packWithLength = false;
  bool pack = false;
};

}  // namespace brisvane
