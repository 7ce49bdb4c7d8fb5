// The socket transport against a loopback server: connecting, writing requests, reading frames
// however they are cut, the link's loss, and closing at any moment.
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/log.h"
#include "game/net/transport/base_net_mgr.h"
#include "game/net/transport/net_utils.h"
#include "loopback_peer.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

// An owner that counts the connect outcomes it is told of.
class Owner : public BaseNetMgr {
 public:
  int successes = 0, failures = 0;
  void ConnectSuccess() override { ++successes; }
  void ConnectFailed() override { ++failures; }
  // Counts the listed callbacks and adds one for the scene callback, so a collector registered
  // both ways counts twice.
  size_t CallbackCount() const { return m_MsgCallbacks.size() + (m_MsgCallback ? 1 : 0); }
};

// Keeps what it accepts; notes each message in a journal shared with other collectors.
class Collector : public INetMessageCallback {
 public:
  // An empty accepts list takes every message code, and a null journal means that nothing is
  // noted.
  Collector(std::string name, std::vector<std::string>* journal, std::vector<int32_t> accepts = {})
      : name_(std::move(name)), journal_(journal), accepts_(std::move(accepts)) {}
  bool Accept(int32_t msgCode) override {
    return accepts_.empty() || std::ranges::find(accepts_, msgCode) != accepts_.end();
  }
  void HandleMessage(const NetMessage& message) override {
    got.push_back(message);
    if (journal_) journal_->push_back(name_ + " " + std::to_string(message.msgCode));
  }
  void OnTimeOut(WaittingResponseMessage&) override {}
  std::vector<NetMessage> got;

 private:
  std::string name_;
  std::vector<std::string>* journal_;
  std::vector<int32_t> accepts_;
};

class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink locks because the transport also logs from its own threads, such as the receive
    // thread. It captures this, so TearDown has to put the previous sink back before the fixture
    // goes away.
    previous_ = Log::SetSink([this](LogChannel, std::string_view line) {
      std::lock_guard guard(logLock_);
      log_.emplace_back(line);
    });
  }
  void TearDown() override {
    // Disposed while the sink is still in place, so that whatever the owner logs as it closes
    // lands in log_.
    owner_.Dispose();
    Log::SetSink(previous_);
  }
  bool Logged(std::string_view text) {
    std::lock_guard guard(logLock_);
    return std::ranges::any_of(
        log_, [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // Connects the owner to the peer and waits until it hears of the success.
  PeerConnection ConnectTo(LoopbackPeer& peer) {
    // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(owner_.Connect("127.0.0.1", peer.Port(), ProtocolType::Tcp));
    PeerConnection connection = peer.Accept();
    // Some tests connect the same owner several times and its counters are not reset, so the wait
    // is for one more success than before, not for a fixed number.
    int before = owner_.successes;
    EXPECT_TRUE(Pump(owner_, [&] { return owner_.successes > before; }));
    EXPECT_TRUE(owner_.SocketMgr().IsConnectedSuccess());
    return connection;
  }
  // The wait is in seconds and goes out in milliseconds: 3 is read by the peer as 3000.
  std::shared_ptr<RequestMessage> Request(int32_t msgCode, Bytes content = {}, int32_t wait = 0) {
    return std::make_shared<RequestMessage>(msgCode, std::move(content), wait);
  }

  Owner owner_;
  std::vector<std::string> journal_;
  // Keeps the address of journal_, so it is declared after it: built later and destroyed earlier.
  Collector all_{"all", &journal_};

 private:
  Log::Sink previous_;
  std::mutex logLock_;
  std::vector<std::string> log_;
};

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST_F(TransportTest, WritesRequestsQueuedBeforeAndAfterConnectingInOrder) {
  LoopbackPeer peer;
  auto early = Request(100, {1, 2, 3}, 3);
  ASSERT_TRUE(owner_.SocketMgr().Send(early));
  PeerConnection connection = ConnectTo(peer);
  ASSERT_TRUE(owner_.SocketMgr().Send(Request(1)));

  PeerConnection::Request first = connection.ReadRequest();
  // The length covers a 24-byte header and the body but not its own two bytes, so three bytes of
  // content give 27 and an empty body gives 24.
  EXPECT_EQ(first.length, 24 + 3);
  EXPECT_EQ(first.transactionId, early->transactionId);
  EXPECT_EQ(first.transactionTime, early->TransactionTime());  // stamped again by the send thread
  EXPECT_EQ(first.timeOut, 3000);
  EXPECT_EQ(first.msgCode, 100);
  EXPECT_THAT(first.content, ElementsAre(1, 2, 3));
  PeerConnection::Request second = connection.ReadRequest();
  EXPECT_EQ(second.msgCode, 1);
  EXPECT_EQ(second.length, 24);
  EXPECT_TRUE(second.content.empty());
}

TEST_F(TransportTest, OffersEachMessageToListedCallbacksInOrderThenToTheSceneCallback) {
  LoopbackPeer peer;
  Collector lobby("lobby", &journal_, {1001}), scene("scene", &journal_);
  owner_.RegisterMsgCallBack(&all_);
  owner_.RegisterMsgCallBack(&lobby);
  owner_.RegisterMsgCallBack(&all_);  // listed once
  owner_.SetMsgCallback(&scene);
  PeerConnection connection = ConnectTo(peer);

  connection.Write(Join({ResponseFrame(7, 1001), ResponseFrame(8, 1502)}));
  ASSERT_TRUE(Pump(owner_, [&] { return scene.got.size() == 2; }));
  // The journal is shared, so it shows the order across collectors: list order first, the scene
  // callback last. Lobby has no entry for 1502 because it accepts only 1001, and the double
  // registration of all_ leaves one note per message.
  EXPECT_THAT(journal_,
              ElementsAre("all 1001", "lobby 1001", "scene 1001", "all 1502", "scene 1502"));
  EXPECT_EQ(lobby.got[0].transactionId, 7);

  owner_.UnRegisterMsgCallBack(&all_);
  owner_.SetMsgCallback(nullptr);
  connection.Write(ResponseFrame(9, 1001));
  // Lobby is still listed, so its second message proves that the frame was handed out. Without
  // that wait the unchanged counts below could simply mean that nothing had arrived yet.
  ASSERT_TRUE(Pump(owner_, [&] { return lobby.got.size() == 2; }));
  EXPECT_EQ(all_.got.size(), 2u);
  EXPECT_EQ(scene.got.size(), 2u);
}

// Frames of every size a server may send, with lengths around them that are not frames: each of
// those costs two bytes and nothing else.
TEST_F(TransportTest, ReadsFramesSplitAtEveryByteOrRunTogetherAndSkipsLengthsBelowTwelve) {
  // A response's length counts 12 bytes of header plus the body, so this body brings it to 32767,
  // the largest value a signed 16-bit length can hold.
  Bytes largest(32767 - 12);
  // The pattern repeats only every 256 bytes, so a byte lost or doubled inside the body shows up
  // in the comparison.
  for (size_t i = 0; i < largest.size(); ++i) largest[i] = static_cast<uint8_t>(i * 7);
  // Four real frames with four bad lengths between them. Read high byte first and signed, the bad
  // ones are 11, -32768, -1 and 0, all below the 12 bytes of a header. If the reader took more
  // than the two bytes for any of them, the next frame would start in the wrong place.
  Bytes stream = Join({ResponseFrame(-1, 1001),
                       {0x00, 0x0B},
                       ResponseFrame(2, 1002, Bytes{5}),
                       {0x80, 0x00},
                       {0xFF, 0xFF},
                       {0x00, 0x00},
                       ResponseFrame(3, 1003, largest),
                       ResponseFrame(INT64_MAX, -5, Bytes{1, 2})});
  for (bool eachByte : {true, false}) {
    SCOPED_TRACE(eachByte ? "a byte at a time" : "all at once");
    LoopbackPeer peer;
    Collector got("got", nullptr);
    owner_.RegisterMsgCallBack(&got);
    PeerConnection connection = ConnectTo(peer);
    eachByte ? connection.WriteEachByte(stream) : connection.Write(stream);
    ASSERT_TRUE(Pump(owner_, [&] { return got.got.size() == 4; }));
    EXPECT_EQ(got.got[0].transactionId, -1);
    EXPECT_EQ(got.got[0].msgCode, 1001);
    EXPECT_TRUE(got.got[0].content.empty());
    EXPECT_THAT(got.got[1].content, ElementsAre(5));
    EXPECT_EQ(got.got[2].content, largest);
    EXPECT_EQ(got.got[3].transactionId, INT64_MAX);
    EXPECT_EQ(got.got[3].msgCode, -5);
    // Bad lengths are skipped and do not end the connection.
    EXPECT_TRUE(owner_.SocketMgr().Connected());
    // The owner holds the address of got, which is local to this round, so it has to forget it
    // before the round ends. The next round then starts without a connection.
    owner_.Dispose();
  }
}

TEST_F(TransportTest, AFrameCutOffByTheStreamsEndIsDroppedAndTheLinkIsDown) {
  Bytes whole = ResponseFrame(1, 1001, Bytes{9, 9});
  Bytes next = ResponseFrame(2, 1002, Bytes{1, 2, 3, 4});
  // The second frame is 18 bytes: 2 of length, 12 of header, 4 of body. The cuts fall inside the
  // length, right after it, inside the header, right after the header, and one byte before the
  // end.
  for (size_t cut : {size_t{1}, size_t{2}, size_t{10}, size_t{14}, next.size() - 1}) {
    SCOPED_TRACE("cut after " + std::to_string(cut));
    LoopbackPeer peer;
    Collector got("got", nullptr);
    owner_.RegisterMsgCallBack(&got);
    PeerConnection connection = ConnectTo(peer);
    // A whole frame goes ahead of the cut one, to show that the broken end does not take earlier
    // messages with it.
    connection.Write(Join({whole, Bytes(next.begin(), next.begin() + cut)}));
    connection.Close();
    ASSERT_TRUE(Pump(owner_, [&] { return !owner_.SocketMgr().Connected(); }));
    // One more pass after the link is down, so that a message still waiting would be delivered and
    // counted below.
    owner_.Update();
    ASSERT_EQ(got.got.size(), 1u);
    EXPECT_THAT(got.got[0].content, ElementsAre(9, 9));
    EXPECT_FALSE(owner_.SocketMgr().IsConnectedSuccess());
    owner_.Dispose();
  }
  EXPECT_TRUE(Logged("the stream ended inside a frame"));
}

TEST_F(TransportTest, AResetConnectionIsReportedAndLeavesTheLinkDown) {
  LoopbackPeer peer;
  Collector got("got", nullptr);
  owner_.RegisterMsgCallBack(&got);
  PeerConnection connection = ConnectTo(peer);
  connection.Write(ResponseFrame(1, 1001));
  // The frame has to be in before the reset, because a reset may throw away data that has not been
  // read yet.
  ASSERT_TRUE(Pump(owner_, [&] { return got.got.size() == 1; }));
  connection.Reset();
  ASSERT_TRUE(Pump(owner_, [&] { return !owner_.SocketMgr().Connected(); }));
  EXPECT_TRUE(Logged("[***ReceiveThread***]: exception="));
  EXPECT_FALSE(owner_._IsConnected());
}

TEST_F(TransportTest, RequestsSentAfterTheLinkIsLostWaitForTheNextConnection) {
  // The inner scope drops the peer's end at once. The owner learns of it only later, hence the
  // wait before anything is sent.
  LoopbackPeer first, second;
  { PeerConnection gone = ConnectTo(first); }
  ASSERT_TRUE(Pump(owner_, [&] { return !owner_.SocketMgr().Connected(); }));
  auto kept = Request(33, {4, 4});
  owner_.SocketMgr().Send(kept);
  PeerConnection connection = ConnectTo(second);
  PeerConnection::Request request = connection.ReadRequest();
  // The same transaction id shows that the queued request itself went out over the second
  // connection.
  EXPECT_EQ(request.transactionId, kept->transactionId);
  EXPECT_THAT(request.content, ElementsAre(4, 4));
}

TEST_F(TransportTest, ARequestBodyTooLongForTheLengthIsRefusedNotWrapped) {
  LoopbackPeer peer;
  PeerConnection connection = ConnectTo(peer);
  // With the 24 header bytes the largest body gives exactly 65535, so kMaxContent is 65511. One
  // byte more would need 65536, which two bytes would carry as 0, and the peer would lose its
  // place in the stream.
  EXPECT_FALSE(owner_.SocketMgr().Send(Request(17, Bytes(RequestMessage::kMaxContent + 1, 1))));
  EXPECT_TRUE(Logged("more than a frame can hold"));
  ASSERT_TRUE(owner_.SocketMgr().Send(Request(18, Bytes(RequestMessage::kMaxContent, 2))));
  PeerConnection::Request request = connection.ReadRequest();
  // The first request the peer reads is 18, so the refused 17 put nothing on the wire.
  EXPECT_EQ(request.msgCode, 18);
  EXPECT_EQ(request.length, 0xFFFF);
  EXPECT_EQ(request.content.size(), RequestMessage::kMaxContent);
}

TEST_F(TransportTest, AHundredThousandFramesArriveWholeAndInOrder) {
  constexpr int kFrames = 100000;
  LoopbackPeer peer;
  Collector got("got", nullptr);
  owner_.RegisterMsgCallBack(&got);
  PeerConnection connection = ConnectTo(peer);
  // The peer writes on its own thread while this one pumps, so frames are handed out while more
  // are still coming in.
  std::thread server([&] {
    Bytes batch;
    for (int i = 0; i < kFrames; ++i) {
      // Length, fill byte and code all follow from the index, so the check can rebuild each frame.
      // Frame 300 has 13 bytes (300 % 41) of value 44 (300 - 256) and code 1006.
      Bytes body(static_cast<size_t>(i % 41), static_cast<uint8_t>(i));
      Bytes frame = ResponseFrame(i, 1000 + i % 7, body);
      batch.insert(batch.end(), frame.begin(), frame.end());
      // Writes go out in large batches to keep the test quick; the last index flushes whatever is
      // left.
      if (batch.size() > 50000 || i == kFrames - 1) {
        connection.Write(batch);
        batch.clear();
      }
    }
  });
  // The result is kept and asserted only after the join. A failed ASSERT here would return with
  // the thread still joinable, and destroying such a thread ends the whole program.
  bool all = Pump(owner_, [&] { return got.got.size() >= kFrames; });
  server.join();
  ASSERT_TRUE(all);
  ASSERT_EQ(got.got.size(), size_t{kFrames});
  for (int i = 0; i < kFrames; ++i) {
    const NetMessage& m = got.got[static_cast<size_t>(i)];
    ASSERT_EQ(m.transactionId, i);
    ASSERT_EQ(m.msgCode, 1000 + i % 7);
    ASSERT_EQ(m.content, Bytes(static_cast<size_t>(i % 41), static_cast<uint8_t>(i)));
  }
}

TEST_F(TransportTest, ClosingWhileThePeerNeverReadsWakesTheBlockedWrite) {
  LoopbackPeer peer;
  PeerConnection connection = ConnectTo(peer);
  // Far more than the socket buffers at both ends hold.
  for (int i = 0; i < 400; ++i) {
    owner_.SocketMgr().Send(Request(20, Bytes(RequestMessage::kMaxContent, 1)));
  }
  ASSERT_TRUE(connection.Read(1000).size() == 1000);  // the send thread is writing
  // The peer reads no further, so the send thread is stuck in its write; Close has to break that
  // write to be able to finish. The requests not yet taken stay in the queue, and only the socket
  // manager's own Dispose empties it.
  owner_.Close();
  EXPECT_GT(owner_.SocketMgr().SendQueueCount(), 0u);
  EXPECT_EQ(owner_.SocketMgr().State(), ConnectState::NONE);
  EXPECT_FALSE(owner_.SocketMgr().Connected());
  owner_.SocketMgr().Dispose();
  EXPECT_EQ(owner_.SocketMgr().SendQueueCount(), 0u);
}

TEST_F(TransportTest, ARefusedConnectionFailsOnce) {
  // Connect returns true although the port is closed: it only says that the attempt has begun. The
  // refusal is reported through ConnectFailed during a later update.
  ASSERT_TRUE(owner_.Connect("127.0.0.1", LoopbackPeer::ClosedPort(), ProtocolType::Tcp));
  ASSERT_TRUE(Pump(owner_, [&] { return owner_.failures > 0; }));
  // A second report of the same failure would show up in this extra pass.
  owner_.Update();
  EXPECT_EQ(owner_.failures, 1);
  EXPECT_EQ(owner_.successes, 0);
  EXPECT_EQ(owner_.SocketMgr().State(), ConnectState::CONNECTEDFAILED);
  EXPECT_FALSE(owner_.SocketMgr().Connected());
  EXPECT_TRUE(Logged("connect callback error"));
}

TEST_F(TransportTest, ClosingWhileConnectingCancelsTheConnectAndTellsNoOne) {
  // With the backlog full the peer does not complete another connect, so the attempt stays pending
  // for as long as the test needs it.
  LoopbackPeer unanswering(0);
  unanswering.FillBacklog();
  ASSERT_TRUE(owner_.Connect("127.0.0.1", unanswering.Port(), ProtocolType::Tcp));
  EXPECT_EQ(owner_.SocketMgr().State(), ConnectState::CONNNECTING);
  // A second Connect during a pending one also returns true; the log line tells that it met an
  // attempt already under way.
  EXPECT_TRUE(owner_.Connect("127.0.0.1", unanswering.Port(), ProtocolType::Tcp));
  EXPECT_TRUE(Logged("**** connecting...."));
  owner_.Close();
  EXPECT_EQ(owner_.SocketMgr().State(), ConnectState::NONE);
  // This pass would hand over an outcome left behind by the cancelled attempt.
  owner_.Update();
  EXPECT_EQ(owner_.successes + owner_.failures, 0);

  // The cancelled attempt must not get in the way of a new one, and the totals still count only
  // the new connection.
  LoopbackPeer peer;
  PeerConnection connection = ConnectTo(peer);
  EXPECT_EQ(owner_.successes, 1);
  EXPECT_EQ(owner_.failures, 0);
}

TEST_F(TransportTest, TheOutcomeOfASupersededConnectIsIgnored) {
  ASSERT_TRUE(owner_.Connect("127.0.0.1", LoopbackPeer::ClosedPort(), ProtocolType::Tcp));
  // The refusal is in, but not yet handed to the owner, when a new connect starts.
  ASSERT_TRUE(owner_.SocketMgr().WaitForIncoming(std::chrono::steady_clock::now() + kGuard));
  LoopbackPeer peer;
  PeerConnection connection = ConnectTo(peer);
  EXPECT_EQ(owner_.successes, 1);
  // The old refusal was already waiting when ConnectTo began to pump, so it was passed over there
  // and not taken for the new attempt's result.
  EXPECT_EQ(owner_.failures, 0);
}

TEST_F(TransportTest, AHostNameIsLookedUpAndAFailedLookupLeavesTheStateNone) {
  LoopbackPeer peer;
  ASSERT_TRUE(owner_.Connect("localhost", peer.Port(), ProtocolType::Tcp));
  PeerConnection connection = peer.Accept();
  ASSERT_TRUE(Pump(owner_, [&] { return owner_.successes == 1; }));
  EXPECT_TRUE(Logged("select ip=127.0.0.1"));

  ASSERT_TRUE(owner_.Connect("", peer.Port(), ProtocolType::Tcp));
  // A failed lookup ends in NONE without a call to ConnectFailed, whereas a refused connection
  // ends in CONNECTEDFAILED and does call it.
  ASSERT_TRUE(Pump(owner_, [&] { return owner_.SocketMgr().State() == ConnectState::NONE; }));
  EXPECT_TRUE(Logged("**** connect error **** e:"));
  EXPECT_EQ(owner_.failures, 0);
}

TEST_F(TransportTest, DisposeWithoutAConnectionEmptiesTheQueuesAndForgetsTheCallbacks) {
  owner_.RegisterMsgCallBack(&all_);
  owner_.SetMsgCallback(&all_);
  owner_.SocketMgr().Send(Request(1));
  owner_.Dispose();
  EXPECT_EQ(owner_.SocketMgr().State(), ConnectState::NONE);
  // The same collector was set in both places, so the count was 2 before the Dispose.
  EXPECT_EQ(owner_.CallbackCount(), 0u);
  EXPECT_FALSE(owner_._IsConnected());
  EXPECT_EQ(owner_.SocketMgr().SendQueueCount(), 1u);  // kept for a later connection
  owner_.SocketMgr().Dispose();
  EXPECT_EQ(owner_.SocketMgr().SendQueueCount(), 0u);
}

}  // namespace
}  // namespace brisvane::testing
