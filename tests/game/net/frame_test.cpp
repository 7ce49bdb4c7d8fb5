// The wire frame: byte order, request packing, transaction ids, and reading server frames however
// the stream cuts them.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/frame/time/time_util.h"
#include "game/net/transport/frame_reader.h"
#include "game/net/transport/net_message.h"
#include "game/net/transport/net_utils.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Bytes = std::vector<uint8_t>;

// Runs each test on a fake clock of its own. The ids tested here come from a clock and a last id
// that outlive a single request, so the tests count from kStartMs instead of fixed numbers.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts later than the last, past the ids that one gave.
    static int64_t start = 638000000000000000;  // 2022, in ticks
    // Ticks are 100 ns, so this step is 1000 seconds, far more than any test here advances its
    // clock.
    start += 10000000000;
    kStartMs = start / 10000;
    auto clock = std::make_unique<FakeTimeSource>(start);
    clock_ = clock.get();
    // Time owns the source from here on. clock_ is taken before the move and is only good until
    // TearDown replaces the source.
    Time::SetSource(std::move(clock));
  }
  void TearDown() override {
    Time::SetSource(nullptr);
    // The gap is static and one test sets it to -60000. Left in place, it would shift the ids and
    // times of the tests after it by a minute.
    TimeUtil::TIMEGAPMILLS = 0;
  }
  void AdvanceMs(int64_t ms) { clock_->Advance(static_cast<double>(ms) / 1000.0); }
  FakeTimeSource* clock_ = nullptr;
  int64_t kStartMs = 0;
};

// The eight bytes of a long as they stand on the wire, in the vector type that Join takes.
Bytes Big(int64_t value) {
  auto bytes = NetUtils::longToByteArray(value);
  return {bytes.begin(), bytes.end()};
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST(NetUtilsTest, ConvertsBigEndianBothWays) {
  EXPECT_EQ(NetUtils::byteArrayToShort(Bytes{0xFF, 0xFE}), -2);
  EXPECT_EQ(NetUtils::byteArrayToShort(Bytes{0x80, 0x00}), -32768);
  EXPECT_THAT(NetUtils::intToByteArray(-1), ElementsAre(0xFF, 0xFF, 0xFF, 0xFF));
  EXPECT_THAT(NetUtils::longToByteArray(1), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
  EXPECT_THAT(NetUtils::shortToByteArray(0x1234), ElementsAre(0x12, 0x34));
  for (int64_t v : {int64_t{0}, int64_t{-1}, INT64_MIN, INT64_MAX, int64_t{0x0102030405060708}}) {
    EXPECT_EQ(NetUtils::byteArrayToLong(NetUtils::longToByteArray(v)), v);
    // The cast keeps the low 32 bits, so the last value also tests 0x05060708, and INT64_MAX tests
    // -1.
    auto i = static_cast<int32_t>(v);
    EXPECT_EQ(NetUtils::byteArrayToInt(NetUtils::intToByteArray(i)), i);
  }
  // Only the first bytes count.
  EXPECT_EQ(NetUtils::byteArrayToInt(Bytes{0, 0, 1, 0, 0xFF}), 256);
}

TEST(NetUtilsTest, NullTextsAndPlaneDistance) {
  EXPECT_TRUE(NetUtils::isNull(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(NetUtils::isNull(""));
  EXPECT_TRUE(NetUtils::isNull("null"));
  EXPECT_TRUE(NetUtils::isNull("NULL"));
  EXPECT_FALSE(NetUtils::isNull("Null"));
  EXPECT_FALSE(NetUtils::isNull(" "));
  // The sides are 3 and 4, so the distance is 5.
  EXPECT_FLOAT_EQ(NetUtils::length(1, 1, 4, 5), 5);
}

// The id is fixed when the request is made, while the transaction time is written anew at each
// packing, so a request packed again keeps its id.
TEST_F(FrameTest, ARequestPacksItsHeaderOnceAndRestampsItsTransactionTime) {
  RequestMessage request(1, {}, 3);
  EXPECT_EQ(request.transactionId, kStartMs);
  AdvanceMs(25);
  Bytes first = request.PackWithLength();
  // The length 0x18 is 24: id 8, time 8, time-out 4 and message code 4, without the two length
  // bytes themselves. The time-out of 3 seconds goes out as 3000 ms, 0x0BB8.
  EXPECT_EQ(first, Join({{0x00, 0x18},
                         Big(kStartMs),
                         Big(kStartMs + 25),
                         {0x00, 0x00, 0x0B, 0xB8},
                         {0x00, 0x00, 0x00, 0x01}}));
  AdvanceMs(1000);
  Bytes second = request.PackWithLength();
  EXPECT_EQ(request.TransactionTime(), kStartMs + 1025);
  ASSERT_EQ(second.size(), first.size());
  // The time starts at byte 10, behind two bytes of length and eight of id.
  EXPECT_EQ(Bytes(second.begin() + 10, second.begin() + 18), Big(kStartMs + 1025));
  // Everything else is as it was.
  std::copy(first.begin() + 10, first.begin() + 18, second.begin() + 10);
  EXPECT_EQ(second, first);
}

// 5 seconds become 5000, 0x1388, and the request is tracked. 0 and -1 go out unchanged and
// untracked.
TEST_F(FrameTest, TimeOutsBecomeMillisecondsOnlyAboveZero) {
  struct Case {
    int32_t seconds;
    Bytes field;
    bool tracked;
  } cases[] = {{0, {0, 0, 0, 0}, false},
               {-1, {0xFF, 0xFF, 0xFF, 0xFF}, false},
               {5, {0x00, 0x00, 0x13, 0x88}, true}};
  for (const Case& c : cases) {
    RequestMessage request(7, {0xAB}, c.seconds);
    Bytes frame = request.PackWithLength();
    EXPECT_EQ(Bytes(frame.begin() + 18, frame.begin() + 22), c.field) << c.seconds;
    EXPECT_EQ(request.IsHandleTimeOut(), c.tracked) << c.seconds;
    EXPECT_EQ(frame.back(), 0xAB);
    // 24 header bytes and one of body; the length's high byte is 0.
    EXPECT_EQ(frame[1], 25);
  }
}

// The length field holds at most 65535, of which the header takes 24, so the longest body is 65511
// bytes. One more would wrap the field to 0, so packing gives an empty frame instead.
TEST_F(FrameTest, ABodyTooLongForTheLengthFieldIsNeverPacked) {
  RequestMessage fits(2, Bytes(RequestMessage::kMaxContent, 0), 0);
  EXPECT_TRUE(fits.FitsInFrame());
  Bytes frame = fits.PackWithLength();
  EXPECT_EQ(frame.size(), 2u + 0xFFFF);
  EXPECT_EQ(frame[0], 0xFF);
  EXPECT_EQ(frame[1], 0xFF);
  RequestMessage over(2, Bytes(RequestMessage::kMaxContent + 1, 0), 0);
  EXPECT_FALSE(over.FitsInFrame());
  EXPECT_TRUE(over.PackWithLength().empty());
}

// An id is the clock's millisecond, or the last id plus one while the clock has not passed it. A
// clock set back by a minute is followed down instead of counting on from the old ids.
TEST_F(FrameTest, TransactionIdsDifferWithinAMillisecondAndFollowTheClockWhenItIsSetBack) {
  auto nextId = [] { return RequestMessage(1, {}, 0).transactionId; };
  EXPECT_EQ(nextId(), kStartMs);
  EXPECT_EQ(nextId(), kStartMs + 1);
  EXPECT_EQ(nextId(), kStartMs + 2);
  AdvanceMs(1);  // still inside the ids just given
  EXPECT_EQ(nextId(), kStartMs + 3);
  AdvanceMs(9);
  EXPECT_EQ(nextId(), kStartMs + 10);
  TimeUtil::TIMEGAPMILLS = -60000;  // the server's clock is a minute behind
  EXPECT_EQ(nextId(), kStartMs + 10 - 60000);
  EXPECT_EQ(nextId(), kStartMs + 10 - 60000 + 1);
}

TEST_F(FrameTest, TheBaseMessagePacksItsIdAndBodyBehindAFourByteLength) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so the previous one must be back before the test returns.
  Log::Sink previous = Log::SetSink([&](LogChannel, std::string_view l) { lines.emplace_back(l); });
  NetMessage message(9, Bytes{1, 2});
  EXPECT_EQ(message.Pack(), (Bytes{0, 0, 0, 9, 1, 2}));
  // The length 6 is four bytes of id and two of body, without the prefix. Both calls log this same
  // number.
  EXPECT_EQ(message.PackWithLength(), (Bytes{0, 0, 0, 6, 0, 0, 0, 9, 1, 2}));
  Log::SetSink(previous);
  EXPECT_THAT(lines, ElementsAre("[NetMessage]: pack length=6", "[NetMessage]: pack length=6"));
}

TEST_F(FrameTest, OnDestroyDropsTheBodyAndThePackedFrame) {
  RequestMessage request(3, Bytes{1, 2, 3}, 1);
  request.PackWithLength();
  request.OnDestroy();
  EXPECT_TRUE(request.content.empty());
  // Two length bytes and the 24 of the header. A kept frame would still have its three body bytes
  // and give 29.
  EXPECT_EQ(request.PackWithLength().size(), 26u);
}

// An in-memory stream that hands out its bytes in the pieces given, then ends.
FrameReader::Source Pieces(Bytes stream, std::vector<size_t> sizes, bool fail = false) {
  // The positions are shared because a lambda that captures by value cannot change its copies, and
  // copies of the source must go on from the same place.
  auto at = std::make_shared<size_t>(0);
  auto piece = std::make_shared<size_t>(0);
  return [=](std::span<uint8_t> into, std::string& error) -> ptrdiff_t {
    if (*at >= stream.size()) {
      if (fail) error = "reset";
      // 0 tells the reader that the stream ended, -1 that it failed.
      return fail ? -1 : 0;
    }
    size_t size = *piece < sizes.size() ? sizes[(*piece)++] : stream.size();
    // At least one byte is given, since a piece of 0 would read as the end. The upper bound is the
    // room in the buffer or what is left, whichever is smaller.
    size = std::clamp(size, size_t{1}, std::min(into.size(), stream.size() - *at));
    std::copy_n(stream.begin() + static_cast<ptrdiff_t>(*at), size, into.begin());
    *at += size;
    return static_cast<ptrdiff_t>(size);
  };
}

// A server frame has only the id and the code before its body, 12 bytes, without the time and
// time-out of a request.
Bytes Response(int64_t id, int32_t code, Bytes body) {
  auto length = NetUtils::shortToByteArray(static_cast<int16_t>(12 + body.size()));
  auto c = NetUtils::intToByteArray(code);
  return Join({{length.begin(), length.end()}, Big(id), {c.begin(), c.end()}, body});
}

// Reads until the first result that is not a message and leaves that result in last.
std::vector<NetMessage> ReadAll(FrameReader& reader, FrameReader::Result& last) {
  std::vector<NetMessage> messages;
  NetMessage message;
  while ((last = reader.Next(message)) == FrameReader::Result::Message) messages.push_back(message);
  return messages;
}

// Three bad lengths stand between the good frames: 11, below the 12 of the header, and 0x8000 and
// 0xFFF4, which are negative as signed shorts. Each costs only its own two bytes, and the next
// frame is read right behind it.
TEST(FrameReaderTest, ReadsTheSameFramesWhereverTheStreamIsCut) {
  Bytes stream = Join({Response(1, 1001, {}),
                       {0x00, 0x0B},
                       {0x80, 0x00},
                       Response(2, 1002, {7, 8, 9}),
                       {0xFF, 0xF4},
                       Response(3, 1003, {6})});
  // At cut 0 the first form starts with one byte, as Pieces raises 0 to 1, and the second has no
  // sizes, so each read gets as much as fits.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    // Two pieces cut there, or single bytes up to there and the rest at once.
    for (std::vector<size_t> sizes : {std::vector<size_t>{cut}, std::vector<size_t>(cut, 1)}) {
      FrameReader reader(Pieces(stream, sizes));
      FrameReader::Result last;
      std::vector<NetMessage> got = ReadAll(reader, last);
      ASSERT_EQ(got.size(), 3u) << "cut at " << cut;
      EXPECT_EQ(last, FrameReader::Result::End);
      EXPECT_EQ(reader.Skipped(), 3);
      EXPECT_TRUE(got[0].content.empty());
      EXPECT_EQ(got[1].transactionId, 2);
      EXPECT_THAT(got[1].content, ElementsAre(7, 8, 9));
      EXPECT_EQ(got[2].msgCode, 1003);
    }
  }
}

TEST(FrameReaderTest, AFrameCutByTheEndIsDroppedAndAFailureIsReported) {
  Bytes whole = Response(1, 1001, {1});
  Bytes next = Response(2, 1002, {1, 2, 3});
  // Starts at 1, since a stream that stops between frames ends with End, not Cut. A cut of 1
  // splits the length field itself.
  for (size_t cut = 1; cut < next.size(); ++cut) {
    FrameReader reader(Pieces(Join({whole, Bytes(next.begin(), next.begin() + cut)}), {}));
    FrameReader::Result last;
    EXPECT_EQ(ReadAll(reader, last).size(), 1u);
    EXPECT_EQ(last, FrameReader::Result::Cut) << cut;
  }
  // The failure comes only after all bytes are out, so the whole frame before it is still
  // delivered.
  FrameReader failing(Pieces(whole, {}, true));
  FrameReader::Result last;
  EXPECT_EQ(ReadAll(failing, last).size(), 1u);
  EXPECT_EQ(last, FrameReader::Result::Failed);
  EXPECT_EQ(failing.Error(), "reset");
}

}  // namespace
}  // namespace brisvane::testing
