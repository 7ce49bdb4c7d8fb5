/*
 * Runs libcurl transfers on threads of their own and brings whole-body replies back to the main
 * thread. WebRequest::Run opens the library, performs the transfer and reports through the
 * handlers, with a Transfer carrying the state that the curl callbacks share. WebFetch::Get puts a
 * Fetch in a list and fills it from those handlers; OnDone marks it finished under the list's
 * mutex, and DeliverReplies later takes it out and calls its owner. The mutex must be free
 * whenever a request's thread is joined, because OnDone takes it.
 */
#include "engine/host/web_request.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <list>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/loop.h"

namespace brisvane {
namespace {

// libcurl's entry points, looked up in the library once the first request needs them: its tree
// of TLS and protocol libraries costs megabytes of memory that a run fetching nothing would hold.
struct Curl {
  // decltype takes the prototypes from the header without referring to the symbols, so they need
  // not be linked.
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
};

// The library opened and started, or nullptr with error (empty on entry) saying why not; a failure
// is tried again by the next request.
const Curl* OpenCurl(std::string& error) {
  // Requests on several threads may arrive together; the lock lets one load and start the library
  // while the others wait. Once ready is set, the table no longer changes and is used without the
  // lock.
  static std::mutex mutex;
  static Curl curl;
  static bool ready = false;
  std::lock_guard lock(mutex);
  if (ready) return &curl;
  // RTLD_NOW makes unresolved symbols fail here rather than in the middle of a transfer.
  void* library = dlopen(WebRequest::curlLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    error = dlerror();
    return nullptr;
  }
  auto find = [&](auto& entry, const char* name) {
    entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
    // Keeps the first missing name; later lookups leave the message alone.
    if (entry == nullptr && error.empty()) error = WebRequest::curlLibrary + " has no " + name;
  };
  find(curl.global_init, "curl_global_init");
  find(curl.easy_init, "curl_easy_init");
  find(curl.easy_setopt, "curl_easy_setopt");
  find(curl.easy_perform, "curl_easy_perform");
  find(curl.easy_getinfo, "curl_easy_getinfo");
  find(curl.easy_strerror, "curl_easy_strerror");
  find(curl.easy_cleanup, "curl_easy_cleanup");
  if (error.empty() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    error = WebRequest::curlLibrary + " did not start";
  if (!error.empty()) {
    dlclose(library);
    return nullptr;
  }
  ready = true;
  return &curl;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

struct Transfer {
  const Curl* api = nullptr;
  CURL* curl = nullptr;
  WebRequest::Handlers* handlers = nullptr;
  std::atomic<bool>* cancel = nullptr;
  bool responded = false;
  bool refused = false;  // a handler asked to stop

  // Asks OnResponse once and repeats its answer on later calls, so OnWrite can call this for each
  // block of data.
  bool Respond() {
    if (responded) return !refused;
    responded = true;
    long status = 0;
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // -1 stands for an unknown length, and stays if the query fails.
    curl_off_t length = -1;
    api->easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (handlers->OnResponse && !handlers->OnResponse(status, length)) refused = true;
    return !refused;
  }
};

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // An error return makes curl_easy_perform fail; Run then uses cancel_ and refused to tell a
  // deliberate stop from a network failure.
  if (*transfer.cancel || !transfer.Respond()) return CURL_WRITEFUNC_ERROR;
  if (transfer.handlers->OnData &&
      !transfer.handlers->OnData({reinterpret_cast<const uint8_t*>(data), bytes})) {
    transfer.refused = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return bytes;
}

// Lets a cancel end the transfer even while no body data arrives, when OnWrite is not called.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<Transfer*>(user)->cancel ? 1 : 0;
}

}  // namespace

bool WebRequest::IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

WebRequest::~WebRequest() {
  Cancel();
  Join();
}

bool WebRequest::Start(std::string url, int64_t rangeFrom, Handlers handlers, std::string& error) {
  if (!IsWebAddress(url)) {
    error = "not an http or https address: " + url;
    return false;
  }
  if (running_ || thread_.joinable()) {
    if (running_) {
      error = "a request is already running";
      return false;
    }
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // would terminate the process.
    thread_.join();
  }
  cancel_ = false;
  // Set before the thread exists: a quick Run could otherwise clear it first and leave it stuck at
  // true.
  running_ = true;
  thread_ = std::thread(&WebRequest::Run, this, std::move(url), rangeFrom, std::move(handlers));
  return true;
}

void WebRequest::Join() {
  // A thread cannot wait for itself, so a call from the request's own thread returns at once.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void WebRequest::Run(const std::string& url, int64_t rangeFrom, Handlers handlers) {
  WebResult result;
  std::string missing;
  const Curl* api = OpenCurl(missing);
  CURL* curl = api != nullptr ? api->easy_init() : nullptr;
  Transfer transfer{api, curl, &handlers, &cancel_};
  if (api == nullptr) {
    result.error = "the web stack is not available: " + missing;
    Log::Warning("{} cannot be fetched: {}", url, result.error);
  } else if (curl == nullptr) {
    result.error = "the web stack could not start a request";
  } else {
    const std::string range = std::to_string(rangeFrom) + "-";
    api->easy_setopt(curl, CURLOPT_URL, url.c_str());
    api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);  // no keep-alive
    api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops sending ends the transfer with an error rather than holding it forever.
    api->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    // A rangeFrom of 500 sends "500-", from byte 500 to the end. A server may ignore it and send
    // the whole body, which the status given to OnResponse shows: 200 rather than 206.
    if (rangeFrom > 0) api->easy_setopt(curl, CURLOPT_RANGE, range.c_str());
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnWrite);
    api->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    api->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = api->easy_perform(curl);
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // OnWrite never ran for an empty body, so OnResponse is called here; after a body this changes
    // nothing.
    if (code == CURLE_OK) transfer.Respond();  // a response with an empty body
    result.cancelled = cancel_.load();
    // A cancelled transfer leaves error empty and is known by its flag alone, unless a handler
    // also refused.
    if (code != CURLE_OK && !result.cancelled && !transfer.refused)
      result.error = api->easy_strerror(code);
    else if (transfer.refused)
      result.error = "stopped by its reader";
    api->easy_cleanup(curl);
  }
  // Called while running_ is still true, so a Start on the same request from inside OnDone is
  // refused.
  if (handlers.OnDone) handlers.OnDone(result);
  running_ = false;
}

namespace WebFetch {
namespace {

struct Fetch {
  Ref<Object> owner;
  std::function<void(WebReply&)> done;
  WebReply reply;
  // Declared after reply and so destroyed before it: the destructor joins the thread while the
  // reply it writes to still exists.
  WebRequest request;
  bool finished = false;  // under Fetches::mutex
};

struct Fetches {
  std::mutex mutex;
  std::list<Fetch> list;
  Object owner;
  bool registered = false;
  // Runs before the members are destroyed, so threads that are finishing can still lock the mutex.
  ~Fetches() { CancelAll(); }
};

Fetches& All() {
  static Fetches fetches;
  return fetches;
}

}  // namespace

void Get(Object* owner, std::string url, std::function<void(WebReply&)> done, size_t maxBytes) {
  Fetches& all = All();
  if (!all.registered) {
    all.registered = true;
    Loop::AddSystem(FrameStep::Input, &all.owner, [] { DeliverReplies(); });
  }
  std::unique_lock lock(all.mutex);
  Fetch& fetch = all.list.emplace_back();
  fetch.owner = Ref<Object>(owner);
  fetch.done = std::move(done);
  fetch.reply.url = url;
  WebRequest::Handlers handlers;
  // A body past maxBytes ends the transfer, whether its length was announced or not.
  auto tooLarge = std::make_shared<bool>(false);
  handlers.OnResponse = [maxBytes, tooLarge](long /*status*/, int64_t contentLength) {
    *tooLarge =
        maxBytes > 0 && contentLength > 0 && static_cast<uint64_t>(contentLength) > maxBytes;
    return !*tooLarge;
  };
  handlers.OnData = [&fetch, maxBytes, tooLarge](std::span<const uint8_t> bytes) {
    // Tested before appending: with maxBytes 100 and 90 bytes held, a block of 20 ends the
    // transfer.
    if (maxBytes > 0 && fetch.reply.body.size() + bytes.size() > maxBytes) {
      *tooLarge = true;
      return false;
    }
    fetch.reply.body.insert(fetch.reply.body.end(), bytes.begin(), bytes.end());
    return true;
  };
  handlers.OnDone = [&fetch, &all, maxBytes, tooLarge](const WebResult& result) {
    std::lock_guard done_lock(all.mutex);
    fetch.reply.result = result;
    if (*tooLarge) {
      // Replaces the general error that Run sets for a refusing handler.
      fetch.reply.result.error = "the body is larger than " + std::to_string(maxBytes) + " bytes";
      fetch.reply.body.clear();
      fetch.reply.body.shrink_to_fit();
    }
    fetch.finished = true;
  };
  lock.unlock();  // OnDone may come before Start returns
  std::string error;
  if (!fetch.request.Start(std::move(url), 0, std::move(handlers), error)) {
    std::lock_guard error_lock(all.mutex);
    // OnDone is not called when Start fails, so the fetch is finished here and delivered like the
    // others.
    fetch.reply.result.error = error;
    fetch.finished = true;
  }
}

void DeliverReplies() {
  Fetches& all = All();
  std::list<Fetch> ready;
  {
    std::lock_guard lock(all.mutex);
    for (auto it = all.list.begin(); it != all.list.end();) {
      auto next = std::next(it);
      // splice moves the node without copying it, so the references held by the handlers stay
      // valid.
      if (it->finished) ready.splice(ready.end(), all.list, it);
      it = next;
    }
  }
  // Runs without the lock, so a done callback may itself call Get or Cancel.
  for (Fetch& fetch : ready) {
    fetch.request.Join();
    if (fetch.owner && fetch.done) fetch.done(fetch.reply);
  }
}

int Pending() {
  std::lock_guard lock(All().mutex);
  return static_cast<int>(All().list.size());
}

void Cancel(const Object* owner) {
  Fetches& all = All();
  std::lock_guard lock(all.mutex);
  for (Fetch& fetch : all.list) {
    if (fetch.owner.Get() != owner) continue;
    // Clearing the owner drops the reply. The fetch stays in the list, counted by Pending, until
    // its thread finishes and DeliverReplies removes it.
    fetch.owner = nullptr;
    fetch.request.Cancel();
  }
}

void CancelAll() {
  Fetches& all = All();
  std::list<Fetch> running;
  {
    std::lock_guard lock(all.mutex);
    running.splice(running.end(), all.list);
  }
  // Cancels all of them before joining any, so they wind down together rather than one after
  // another.
  for (Fetch& fetch : running) fetch.request.Cancel();
  running.clear();  // each destructor joins its thread
}

}  // namespace WebFetch
}  // namespace brisvane
