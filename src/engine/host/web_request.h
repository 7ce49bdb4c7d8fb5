#pragma once
// The platform's web requests: GET over http and https alone, with certificates verified. A
// WebRequest streams one response on its own thread (optionally from a byte on, for a resume) and
// can be cancelled from any thread; its destructor cancels and joins. WebFetch reads a whole body
// and hands the reply to its owner on the main thread, in the frame's input step, unless the owner
// has died by then.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace brisvane {

class Object;

// How a request ended. status is the HTTP status of the last response, 0 when none came.
struct WebResult {
  long status = 0;
  bool cancelled = false;
  std::string error;  // empty when the transfer ran to the end of the body
  bool Ok() const { return error.empty() && !cancelled && status >= 200 && status <= 299; }
};

class WebRequest {
 public:
  // Called on the request's thread. OnResponse comes once, before the first body bytes (or before
  // OnDone when there are none), with the body's length or -1 when it is unknown; returning false
  // ends the transfer, as does OnData returning false. OnDone comes last, exactly once.
  struct Handlers {
    std::function<bool(long status, int64_t contentLength)> OnResponse;
    std::function<bool(std::span<const uint8_t> bytes)> OnData;
    std::function<void(const WebResult&)> OnDone;
  };

  WebRequest() = default;
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Whether the address is an http or https URL.
  static bool IsWebAddress(std::string_view url);
  // The shared library the transfers run on, opened when the first one starts rather than at
  // launch. Without it every request ends with an error; tests name one that is missing.
  static inline std::string curlLibrary = "libcurl.so.4";

  // Starts the transfer; rangeFrom above 0 asks for the bytes from there on. False, saying why,
  // for an address that is not http or https or when a request is already running.
  bool Start(std::string url, int64_t rangeFrom, Handlers handlers, std::string& error);
  // Makes the transfer end soon with cancelled set; safe from any thread and inside a handler.
  void Cancel() { cancel_ = true; }
  // Waits for the thread to end; not from inside a handler.
  void Join();
  bool Running() const { return running_; }

 private:
  void Run(const std::string& url, int64_t rangeFrom, Handlers handlers);
  std::atomic<bool> cancel_ = false;
  std::atomic<bool> running_ = false;
  std::thread thread_;
};

// A whole body read, as handed to the owner.
struct WebReply {
  std::string url;
  WebResult result;
  std::vector<uint8_t> body;
};

namespace WebFetch {

// Reads the whole body of url and calls done with it on the main thread; an address that is not
// http or https replies at once (on the next delivery) with an error. With maxBytes above 0 a
// longer body ends the transfer as soon as it is known to be longer, and replies with an error and
// no body.
void Get(Object* owner, std::string url, std::function<void(WebReply&)> done, size_t maxBytes = 0);
// Cancels the requests of owner; their replies are dropped.
void Cancel(const Object* owner);
// Hands the replies that have arrived to their living owners; the frame loop calls it in its input
// step once Get has been used.
void DeliverReplies();
// Requests still running or waiting for delivery.
int Pending();
// Cancels every running request and waits for their threads.
void CancelAll();

}  // namespace WebFetch
}  // namespace brisvane
