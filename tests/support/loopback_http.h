#pragma once
// An HTTP server on a free loopback port for tests of web requests, serving on its own thread.
// Handlers that must stall wait in Hold() until the test calls Release() or the server goes.

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace brisvane::testing {

class LoopbackHttp {
 public:
  LoopbackHttp() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the thread listens would be lost, and the thread would never end.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackHttp() {
    Release();
    server_.stop();
    thread_.join();
  }
  httplib::Server& Server() { return server_; }
  int Port() const { return port_; }
  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  // Called from a handler: blocks until Release(). Counts the handlers held.
  void Hold() {
    std::unique_lock lock(mutex_);
    ++held_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
  }
  // Waits until count handlers are being held.
  void AwaitHeld(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return held_ >= count; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int held_ = 0;
  bool released_ = false;
};

}  // namespace brisvane::testing
