/*
 * Runs web requests against a server on this machine and checks whole, resumed, missing, stalled
 * and cut transfers, refused addresses and an absent library. In the tests of single requests,
 * handlers fill a record while the transfer runs, and the test reads it after the promise for the
 * final result is fulfilled. The last test goes through WebFetch, where replies wait until
 * DeliverReplies hands them to owners that still live.
 */
#include "engine/host/web_request.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/core/ref.h"
#include "support/loopback_http.h"

namespace brisvane {
namespace {

using testing::LoopbackHttp;

// What one request saw, complete once done is ready.
struct Seen {
  // No reply has this status, so a check can tell that the response handler never ran.
  long status = -1;
  int64_t length = -2;
  int responses = 0;
  std::string body;
  std::promise<WebResult> done;
  std::promise<void> firstData;
  bool gotData = false;

  // The handlers keep a pointer to this record, so it must stay in place and outlive the request.
  // The tests declare it before the request, which is therefore destroyed first.
  WebRequest::Handlers Handlers() {
    return {[this](long s, int64_t l) {
              status = s, length = l, ++responses;
              return true;
            },
            [this](std::span<const uint8_t> bytes) {
              body.append(bytes.begin(), bytes.end());
              // A promise can be fulfilled once and throws the second time, while data may arrive
              // in many pieces. The bytes are appended first, so whoever waits on firstData finds
              // them in body.
              if (!gotData) firstData.set_value(), gotData = true;
              return true;
            },
            [this](const WebResult& result) { done.set_value(result); }};
  }
};

class WebRequestTest : public ::testing::Test {
 protected:
  LoopbackHttp http_;
  std::string range_;
};

TEST_F(WebRequestTest, ReadsABodyAndAsksForTheRestOfAFileWhenResuming) {
  const std::string file = "0123456789";
  http_.Server().Get("/file", [&](const httplib::Request& req, httplib::Response& res) {
    // Gives an empty string when the request has no such header, which is what a fetch from the
    // start must show.
    range_ = req.get_header_value("Range");
    // The handler offers the whole file each time; the server library cuts out the range asked for
    // and answers 206.
    res.set_content(file, "application/octet-stream");
  });
  for (int64_t from : {0, 4}) {
    // A new record for each pass, because a promise gives out its future only once.
    Seen seen;
    WebRequest request;
    std::string error;
    ASSERT_TRUE(request.Start(http_.Url("/file"), from, seen.Handlers(), error)) << error;
    const WebResult result = seen.done.get_future().get();
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(seen.responses, 1);
    EXPECT_EQ(seen.body, file.substr(from));
    // The length is that of the part sent, not of the file: from 4, it is 10 - 4 = 6 and the body
    // is "456789".
    EXPECT_EQ(seen.length, static_cast<int64_t>(file.size() - from));
    EXPECT_EQ(range_, from == 0 ? "" : "bytes=4-");
    EXPECT_EQ(seen.status, from == 0 ? 200 : 206);
  }
}

TEST_F(WebRequestTest, AMissingFileEndsWithItsStatus) {
  Seen seen;
  WebRequest request;
  std::string error;
  // No handler is registered for this path, so the server answers 404 by itself. Start still
  // succeeds, as the address is well formed.
  ASSERT_TRUE(request.Start(http_.Url("/none"), 0, seen.Handlers(), error));
  const WebResult result = seen.done.get_future().get();
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.status, 404);
  EXPECT_EQ(seen.status, 404);
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetched) {
  // The last address begins with "http" but has another scheme, so comparing the first four
  // letters would not do.
  for (const char* url :
       {"file:///etc/passwd", "ftp://127.0.0.1/x", "/etc/passwd", "", "httpx://a"}) {
    WebRequest request;
    std::string error;
    // Empty handlers are enough: a refusal comes back as Start's return value and error text.
    EXPECT_FALSE(request.Start(url, 0, {}, error)) << url;
    EXPECT_FALSE(error.empty());
  }
  // The scheme is matched whatever its case.
  EXPECT_TRUE(WebRequest::IsWebAddress("HTTPS://example.invalid/a"));
}

TEST_F(WebRequestTest, AStalledTransferEndsWhenCancelled) {
  http_.Server().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(100, "application/octet-stream",
                             [&](size_t offset, size_t, httplib::DataSink& sink) {
                               // The first call sends ten of the hundred bytes promised; the next
                               // begins at offset 10 and goes into Hold without sending more.
                               if (offset == 0) return sink.write("0123456789", 10);
                               http_.Hold();
                               return false;
                             });
  });
  Seen seen;
  WebRequest request;
  std::string error;
  ASSERT_TRUE(request.Start(http_.Url("/stall"), 0, seen.Handlers(), error));
  // Both waits are needed before cancelling: the first makes sure the ten bytes have arrived, the
  // second that the server has stalled. An earlier Cancel could leave the body empty.
  seen.firstData.get_future().wait();
  http_.AwaitHeld(1);
  request.Cancel();
  // A cancelled request still delivers its result, so this wait ends.
  const WebResult result = seen.done.get_future().get();
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(seen.body, "0123456789");
  // The result can arrive before the request has wound up, so Running is asked only after Join.
  request.Join();
  EXPECT_FALSE(request.Running());
}

TEST_F(WebRequestTest, ACutBodyIsAnError) {
  http_.Server().Get("/cut", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(100, "application/octet-stream",
                             [&](size_t, size_t, httplib::DataSink& sink) {
                               sink.write("0123456789", 10);
                               return false;  // drops the connection
                             });
  });
  Seen seen;
  WebRequest request;
  std::string error;
  ASSERT_TRUE(request.Start(http_.Url("/cut"), 0, seen.Handlers(), error));
  const WebResult result = seen.done.get_future().get();
  // The server answered and data flowed, yet ten bytes of an announced hundred must count as a
  // failure with an error text.
  EXPECT_FALSE(result.Ok());
  EXPECT_FALSE(result.error.empty());
}

// Run in a process of its own, where the library has not been opened yet.
TEST(WebRequestDeathTest, WithoutItsLibraryARequestEndsWithAnError) {
  // This style starts the test program afresh for the child instead of only forking, so nothing
  // loaded by earlier tests is carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Start is expected to succeed even here, and the missing library to arrive as the result's
  // error; exit code 2 would mean that Start refused. The child's findings travel through stderr,
  // which is matched against the pattern, and zero responses shows that the response handler was
  // not called.
  EXPECT_EXIT(
      {
        WebRequest::curlLibrary = "libbrisvane-missing.so.0";
        Seen seen;
        std::string error;
        {
          WebRequest request;
          if (!request.Start("http://127.0.0.1:9/file", 0, seen.Handlers(), error)) std::exit(2);
          error = seen.done.get_future().get().error;
        }
        std::fprintf(stderr, "%s responses %d\n", error.c_str(), seen.responses);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      "the web stack is not available: libbrisvane-missing.so.0.* responses 0");
}

// Lets a test end an owner's life at a chosen moment while the C++ object itself stays on the
// stack.
class Owner : public Object {
 public:
  void Die() { Kill(); }
};

TEST_F(WebRequestTest, FetchedRepliesReachOnlyLivingOwners) {
  http_.Server().Get("/a", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("body", "text/plain");
  });
  Owner living, dead;
  std::vector<std::string> got;
  WebFetch::Get(&living, http_.Url("/a"), [&](WebReply& reply) {
    got.push_back(std::string(reply.body.begin(), reply.body.end()));
  });
  WebFetch::Get(&dead, http_.Url("/a"), [&](WebReply&) { got.push_back("dead"); });
  // A refused address is reported through the callback like any other reply, with the reason in
  // its result.
  WebFetch::Get(&living, "file:///etc/passwd", [&](WebReply& reply) {
    got.push_back("refused:" + reply.result.error.substr(0, 6));
  });
  // The owner dies after asking but before the first delivery, so its callback must not run.
  dead.Die();
  // The request of the dead owner must stop being pending too, or this loop would not end.
  while (WebFetch::Pending() > 0) {
    WebFetch::DeliverReplies();
    std::this_thread::yield();
  }
  // The replies may come in either order, so they are sorted before comparing.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"body", "refused:not an"}));
}

}  // namespace
}  // namespace brisvane
