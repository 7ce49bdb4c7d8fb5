/*
 * Packs messages into bytes and gives requests their ids. A request's frame is built on the first
 * pack and kept; a later PackWithLength writes only a new transaction time into it. One mutex per
 * request guards the kept bytes, the flags and the offset of the time, so the private helpers
 * expect it to be held.
 */
#include "game/net/transport/net_message.h"

#include <limits>

#include "game/frame/dev/debugger_util.h"
#include "game/frame/time/time_util.h"
#include "game/net/transport/net_utils.h"

namespace brisvane {
namespace {

void Append(NetMessage::Bytes& to, std::span<const uint8_t> bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// Requests made within one millisecond still get ids of their own. The ids given since the clock
// last passed them form a run; a clock value inside the run is raised past it, and any other
// value, a server correction that sets the clock back below the run included, is the id itself.
int64_t NextTransactionId(int64_t clock) {
  // One lock guards the run, which all requests share. Clock values 1000, 1000 and 1001 give the
  // ids 1000, 1001 and 1002; a clock of 5000 then starts a new run.
  static std::mutex lock;
  static int64_t runStart = std::numeric_limits<int64_t>::min();
  static int64_t lastId = std::numeric_limits<int64_t>::min();
  std::lock_guard guard(lock);
  if (clock >= runStart && clock <= lastId) return ++lastId;
  runStart = lastId = clock;
  return clock;
}

}  // namespace

NetMessage::Bytes NetMessage::Pack() {
  Bytes packed;
  Append(packed, NetUtils::intToByteArray(msgCode));
  Append(packed, content);
  DebuggerUtil::Log("[NetMessage]: pack length=" + std::to_string(packed.size()));
  return packed;
}

NetMessage::Bytes NetMessage::PackWithLength() {
  Bytes body = Pack();
  Bytes packed;
  Append(packed, NetUtils::intToByteArray(static_cast<int32_t>(body.size())));
  Append(packed, body);
  return packed;
}

// A wait of 15 becomes 15000 ms; 0 and -1 stay as they are, which IsHandleTimeOut reads as
// untracked.
RequestMessage::RequestMessage(int32_t msgCode, Bytes content, int32_t reRequestWaitTime)
    : NetMessage(msgCode, std::move(content)),
      timeOut(reRequestWaitTime > 0 ? reRequestWaitTime * 1000 : reRequestWaitTime) {
  Init();
}

void RequestMessage::Init() {
  std::lock_guard guard(packing_);
  transactionId = NextTransactionId(TimeUtil::CurrentTimeMills_Server());
  transactionTime = TimeUtil::CurrentTimeMills_Server();
  bytes.clear();
  transTimeStartIdxInPack = -1;
  packWithLength = pack = false;
}

NetMessage::Bytes RequestMessage::Pack() {
  std::lock_guard guard(packing_);
  return PackLocked();
}

NetMessage::Bytes RequestMessage::PackLocked() {
  if (!pack && FitsInFrame()) {
    bytes.clear();
    Append(bytes, NetUtils::longToByteArray(transactionId));
    Append(bytes, NetUtils::longToByteArray(transactionTime));
    Append(bytes, NetUtils::intToByteArray(timeOut));
    Append(bytes, NetUtils::intToByteArray(msgCode));
    Append(bytes, content);
    // The time follows the 8-byte id, so it starts at 8, or at 10 once PackWithLength has put the
    // 2-byte length in front.
    transTimeStartIdxInPack = 8;
    pack = true;
  }
  return bytes;
}

NetMessage::Bytes RequestMessage::PackWithLength() {
  std::lock_guard guard(packing_);
  if (!FitsInFrame()) return {};
  if (!packWithLength) {
    // PackLocked, as Pack would lock the same non-recursive mutex again.
    Bytes body = PackLocked();
    Bytes frame;
    frame.reserve(body.size() + 2);
    // The cast keeps the low 16 bits, so a size above 32767 turns negative but still has the right
    // bytes: 40000 goes out as 9C 40.
    Append(frame, NetUtils::shortToByteArray(static_cast<int16_t>(body.size())));
    Append(frame, body);
    transTimeStartIdxInPack += 2;
    bytes = std::move(frame);
    packWithLength = true;
  }
  UpdateTransTime();
  return bytes;
}

void RequestMessage::UpdateTransTime() {
  // The frame must be packed already: before that the offset is -1. The id is left alone, so a
  // repeat carries the id of the first sending.
  transactionTime = TimeUtil::CurrentTimeMills_Server();
  auto stamp = NetUtils::longToByteArray(transactionTime);
  std::copy(stamp.begin(), stamp.end(), bytes.begin() + transTimeStartIdxInPack);
}

void RequestMessage::OnDestroy() {
  std::lock_guard guard(packing_);
  bytes = {};
  content = {};
  transTimeStartIdxInPack = -1;
  packWithLength = pack = false;
}

int64_t RequestMessage::TransactionTime() {
  std::lock_guard guard(packing_);
  return transactionTime;
}

NetMessage::Bytes RequestMessage::Combine(const std::vector<Bytes>& parts) {
  Bytes joined;
  for (const Bytes& part : parts) Append(joined, part);
  return joined;
}

}  // namespace brisvane
