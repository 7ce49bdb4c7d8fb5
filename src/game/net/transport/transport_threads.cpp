/*
 * Moves requests from the send queue to the socket and frames from the socket to the inbox, each
 * in a loop on its own thread. Both loops look at m_Processing on every pass and call onLinkLost_
 * when the stream fails, after which the loop ends and does not restart. NetSocketMgr stops both,
 * shuts the socket down and then joins them; queues and socket are held by reference and must
 * outlive the threads.
 */
#include "game/net/transport/transport_threads.h"

#include <chrono>
#include <exception>

#include "engine/host/tcp_socket.h"
#include "game/frame/dev/debugger_util.h"
#include "game/net/transport/config.h"
#include "game/net/transport/frame_reader.h"

namespace brisvane {
namespace {

// The longest an idle loop sleeps before it looks at its flag again.
std::chrono::milliseconds IdlePoll() {
  return std::chrono::milliseconds(Config::Instance().TcpThreadSleepTime());
}

}  // namespace

SendThread::SendThread(SendQueue& messages, TcpSocket& stream, const std::atomic<bool>& linked,
                       std::function<void()> onLinkLost)
    : m_NetWorkStream(stream),
      m_Messages(messages),
      linked_(linked),
      onLinkLost_(std::move(onLinkLost)) {}

SendThread::~SendThread() {
  // A std::thread destroyed while joinable ends the program, hence the stop and join here.
  Stop();
  Join();
}

void SendThread::Start() {
  m_Thread = std::thread(&SendThread::Run, this);
  DebuggerUtil::Log("[ *** SendThread ***]   start success ");
}

void SendThread::Stop() {
  std::lock_guard guard(m_Messages.lock);  // so that the wait cannot miss it
  m_Processing = false;
  m_Messages.filled.notify_all();
}

void SendThread::Join() {
  if (m_Thread.joinable()) m_Thread.join();
}

void SendThread::Run() {
  // An exception that left the thread's function would end the program, so it is caught and
  // reported as a lost link.
  try {
    while (m_Processing) {
      std::shared_ptr<RequestMessage> head;
      {
        std::unique_lock lock(m_Messages.lock);
        m_Messages.filled.wait_for(lock, IdlePoll(),
                                   [&] { return !m_Processing || !m_Messages.messages.empty(); });
        if (!m_Processing || !linked_) break;
        if (m_Messages.messages.empty()) continue;
        // Only copied here, then packed and written without the lock, so that Send need not wait
        // for the network.
        head = m_Messages.messages.front();
      }
      NetMessage::Bytes frame = head->PackWithLength();
      std::string error;
      if (!frame.empty() && !m_NetWorkStream.WriteAll(frame, error)) {
        // The request stays at the head, for the send thread of a later connection.
        if (m_Processing) {
          DebuggerUtil::LogError("[ *** SendThread *** ]: write failed, e:" + error);
          onLinkLost_();
        }
        return;
      }
      std::lock_guard guard(m_Messages.lock);
      // The queue was unlocked during the write, so the head is checked again before it goes. An
      // empty frame, which was not written, is dropped here too and adds 0 to the count.
      if (!m_Messages.messages.empty() && m_Messages.messages.front() == head) {
        m_Messages.messages.pop_front();
      }
      m_Messages.written += frame.size();
      m_Messages.filled.notify_all();
    }
    DebuggerUtil::Log("[ *** SendThread *** ]: eixt success");
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(std::string("[ *** SendThread *** ]: exception=") + e.what());
    onLinkLost_();
  }
}

ReceiveThread::ReceiveThread(Inbox& messages, TcpSocket& stream, std::function<void()> onLinkLost)
    : m_NetWorkStream(stream), m_Messages(messages), onLinkLost_(std::move(onLinkLost)) {}

ReceiveThread::~ReceiveThread() {
  Stop();
  Join();
}

void ReceiveThread::Start() { m_Thread = std::thread(&ReceiveThread::Run, this); }

void ReceiveThread::Join() {
  if (m_Thread.joinable()) m_Thread.join();
}

void ReceiveThread::Run() {
  try {
    uint64_t read = 0;
    // Everything read so far has been handed on or waits as the start of a frame.
    auto settle = [&] {
      std::lock_guard guard(m_Messages.lock);
      m_Messages.settled = read;
      m_Messages.changed.notify_all();
    };
    FrameReader reader([&](std::span<uint8_t> buffer, std::string& error) {
      // By the time the reader asks for more, the earlier bytes are dealt with, so the count is
      // right even while the read blocks.
      settle();
      ptrdiff_t n = m_NetWorkStream.Read(buffer, error);
      if (n > 0) read += static_cast<uint64_t>(n);
      return n;
    });
    while (m_Processing) {
      // Bytes already in the reader's buffer do not make the socket readable, so waiting would
      // hold back a frame that has arrived.
      if (!reader.Buffered()) {
        settle();
        if (!m_NetWorkStream.WaitReadable(static_cast<int32_t>(IdlePoll().count()))) continue;
      }
      NetMessage message;
      FrameReader::Result result = reader.Next(message);
      if (!m_Processing) return;  // woken by Stop's shutdown: nothing to report
      if (result == FrameReader::Result::Message) {
        std::lock_guard guard(m_Messages.lock);
        m_Messages.messages.push_back(std::move(message));
        m_Messages.changed.notify_all();
        continue;
      }
      // Each of these ends the link and differs only in the log; default means Failed, as Message
      // was handled above.
      switch (result) {
        case FrameReader::Result::End:
          DebuggerUtil::LogInfo("[***ReceiveThread***]: the server closed the stream");
          break;
        case FrameReader::Result::Cut:
          DebuggerUtil::LogError("[***ReceiveThread***]: the stream ended inside a frame; dropped");
          break;
        default:
          DebuggerUtil::LogError("[***ReceiveThread***]: exception=" + reader.Error());
          break;
      }
      onLinkLost_();
      return;
    }
  } catch (const std::exception& e) {
    DebuggerUtil::LogError(std::string("[***ReceiveThread***]: exception=") + e.what());
    onLinkLost_();
  }
}

}  // namespace brisvane
