#pragma once
// The transport's two threads and the queues they share with the main thread. The send thread
// writes the request at the head of the send queue and only then removes it, without holding the
// queue during the write. The receive thread reads frames into the inbox. Either one that finds
// the stream ended or broken reports the link lost and ends. Stopping wakes a thread wherever it
// waits; the owner then joins it.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "game/net/transport/net_message.h"

namespace brisvane {

class TcpSocket;

// Requests waiting to be written: the main thread appends, the send thread takes the head.
struct SendQueue {
  std::mutex lock;
  std::condition_variable filled;
  std::deque<std::shared_ptr<RequestMessage>> messages;
  uint64_t written = 0;  // bytes written on the current connection
};

// What the threads hand the main thread: received messages, and news of a finished connect or a
// lost link, which wake anyone waiting for something to come in.
struct Inbox {
  struct ConnectResult {
    uint64_t attempt;
    bool success;
  };
  std::mutex lock;
  std::condition_variable changed;
  std::deque<NetMessage> messages;
  std::optional<ConnectResult> connectResult;
  // Bytes of the current connection's stream that the receive thread has read and handed on (or
  // holds as the start of a frame) each time it goes to wait for more.
  uint64_t settled = 0;
};

class SendThread {
 public:
  // Writes only while the link is up: once it is lost, requests stay queued for a later
  // connection's send thread.
  SendThread(SendQueue& messages, TcpSocket& stream, const std::atomic<bool>& linked,
             std::function<void()> onLinkLost);
  ~SendThread();  // stops and joins
  SendThread(const SendThread&) = delete;
  SendThread& operator=(const SendThread&) = delete;

  void Start();
  // Tells the thread to stop; it ends at its next wait, or when its write is woken.
  void Stop();
  void Join();

 private:
  void Run();

  std::atomic<bool> m_Processing{true};
  std::thread m_Thread;
  TcpSocket& m_NetWorkStream;
  SendQueue& m_Messages;
  const std::atomic<bool>& linked_;
  std::function<void()> onLinkLost_;
};

class ReceiveThread {
 public:
  ReceiveThread(Inbox& messages, TcpSocket& stream, std::function<void()> onLinkLost);
  ~ReceiveThread();  // stops and joins
  ReceiveThread(const ReceiveThread&) = delete;
  ReceiveThread& operator=(const ReceiveThread&) = delete;

  void Start();
  // Tells the thread to stop; a read under way ends when the stream is shut down.
  void Stop() { m_Processing = false; }
  void Join();

 private:
  void Run();

  std::atomic<bool> m_Processing{true};
  std::thread m_Thread;
  TcpSocket& m_NetWorkStream;
  Inbox& m_Messages;
  std::function<void()> onLinkLost_;
};

}  // namespace brisvane
