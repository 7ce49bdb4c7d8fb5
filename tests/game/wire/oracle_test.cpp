// Every message, filled with seeded values, against protobuf's own implementation of the schema.

#include <google/protobuf/descriptor.pb.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <set>

#include "game/wire/oracle.h"

namespace brisvane::wire {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// Fills dynamic protobuf messages with seeded values and hands them to the generated cases, which
// compare the records with protobuf. Values draws the numbers and text, FillRandom walks a
// message's descriptor to place them, and the parameterised tests run this many seeds for each
// message, once on intact bytes and once on damaged ones. A separate test pins the shape of the
// schema, on which FillRandom's choice of types relies. The Oracle members at the end load the
// descriptors and create the messages.
constexpr int kSeedsPerMessage = 60;

// The list must not be empty, since the index is taken modulo its size.
template <class T>
T Pick(std::mt19937& random, std::initializer_list<T> values) {
  return values.begin()[random() % values.size()];
}

// Values that stress the encoding: both signs, every varint length, the float specials.
class Values {
 public:
  // The same seed gives the same draws in the same order, so a failing seed can be run again.
  // Adding or removing a draw changes everything after it.
  explicit Values(unsigned seed) : random_(seed) {}

  // True about once in `in` draws; `in` must not be zero.
  bool Chance(int in) { return random_() % in == 0; }
  int Count() { return static_cast<int>(random_() % 4); }

  std::int32_t Int32() {
    if (Chance(3)) return static_cast<std::int32_t>(random_());
    return Pick<std::int32_t>(
        random_, {0, 1, -1, 127, 128, 300, 16384, std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max()});
  }
  std::int64_t Int64() {
    // The shift binds before the xor. Two 32-bit draws fill bits 0 to 62, so this branch gives no
    // negative number; those come from the list below.
    if (Chance(3)) return static_cast<std::int64_t>(random_()) << 31 ^ random_();
    return Pick<std::int64_t>(
        random_, {0, 1, -1, 1500000000000, 1546304400000, std::numeric_limits<std::int64_t>::min(),
                  std::numeric_limits<std::int64_t>::max()});
  }
  float Float() {
    // Any bit pattern can come up, including NaNs with odd payloads, so floats have to be compared
    // by their bits.
    if (Chance(3)) return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
    return Pick<float>(
        random_, {0.0f, -0.0f, 1.0f, -2.5f, 1e-45f, 3.4e38f,
                  std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()});
  }
  // Joins up to seven whole pieces, so the two- and three-byte characters are never split and the
  // text stays valid UTF-8. It may be empty.
  std::string String() {
    static const char* const kBits[] = {
        "a", "Z", "0", " ", "\"", "\\", "\n", "\xc3\xa9", "\xe6\xbc\xa2", "nil", "fb_", "\x01"};
    std::string text;
    for (int n = static_cast<int>(random_() % 8); n > 0; --n) {
      text += kBits[random_() % std::size(kBits)];
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

// Fills `message` at random. Required fields are set unless `complete` is false, in which case
// now and then one is left out, at any depth.
void FillRandom(google::protobuf::Message& message, Values& values, bool complete) {
  const Descriptor& descriptor = *message.GetDescriptor();
  const auto& reflection = *message.GetReflection();
  for (int i = 0; i < descriptor.field_count(); ++i) {
    const FieldDescriptor* field = descriptor.field(i);
    // A list gets 0 to 3 elements, and an optional field is set about two times in three. A
    // required field draws from the generator only when `complete` is false.
    const int count = field->is_repeated()   ? values.Count()
                      : field->is_required() ? (complete || !values.Chance(4) ? 1 : 0)
                                             : (values.Chance(3) ? 0 : 1);
    for (int n = 0; n < count; ++n) {
      const bool repeated = field->is_repeated();
      switch (field->type()) {
        case FieldDescriptor::TYPE_INT32:
          repeated ? reflection.AddInt32(&message, field, values.Int32())
                   : reflection.SetInt32(&message, field, values.Int32());
          break;
        case FieldDescriptor::TYPE_INT64:
          repeated ? reflection.AddInt64(&message, field, values.Int64())
                   : reflection.SetInt64(&message, field, values.Int64());
          break;
        case FieldDescriptor::TYPE_BOOL:
          repeated ? reflection.AddBool(&message, field, values.Chance(2))
                   : reflection.SetBool(&message, field, values.Chance(2));
          break;
        case FieldDescriptor::TYPE_FLOAT:
          repeated ? reflection.AddFloat(&message, field, values.Float())
                   : reflection.SetFloat(&message, field, values.Float());
          break;
        case FieldDescriptor::TYPE_STRING:
          repeated ? reflection.AddString(&message, field, values.String())
                   : reflection.SetString(&message, field, values.String());
          break;
        default:
          // Reached for nested messages, as every other type in the schema has a case above.
          // MutableMessage marks the field present even if nothing inside gets set.
          FillRandom(repeated ? *reflection.AddMessage(&message, field)
                              : *reflection.MutableMessage(&message, field),
                     values, complete);
      }
    }
  }
}

TEST(WireOracle, SchemaHasItsShape) {
  const auto& pool = Oracle::Get().Pool();
  std::set<std::string> files = {"player_data", "match", "rewards", "social", "login"};
  int messages = 0, fields = 0, required = 0;
  std::set<std::string> with_required;
  for (const std::string& name : files) {
    const FileDescriptor* file = pool.FindFileByName("game/wire/" + name + ".proto");
    ASSERT_NE(file, nullptr) << name;
    messages += file->message_type_count();
    for (int i = 0; i < file->message_type_count(); ++i) {
      const Descriptor* message = file->message_type(i);
      fields += message->field_count();
      for (int j = 0; j < message->field_count(); ++j) {
        const FieldDescriptor* field = message->field(j);
        // An unpacked schema is what makes protobuf write one tag per value, as the records do.
        EXPECT_FALSE(field->is_packed()) << field->full_name();
        // FillRandom has no case for enums and would take one for a nested message.
        EXPECT_NE(field->type(), FieldDescriptor::TYPE_ENUM) << field->full_name();
        if (field->is_required()) {
          ++required;
          with_required.insert(message->name());
        }
        if (field->has_default_value()) {
          EXPECT_EQ(field->full_name(), "Tavrin.ProtoBuf.CCGetThirdTokenRequest.is_link");
        }
      }
    }
  }
  EXPECT_EQ(messages, 188);
  EXPECT_EQ(fields, 640);
  EXPECT_EQ(required, 36);
  EXPECT_EQ(with_required.size(), 19u);
  EXPECT_EQ(pool.FindFileByName("game/wire/player_data.proto")->dependency_count(), 0);
  EXPECT_EQ(pool.FindFileByName("game/wire/login.proto")->dependency_count(), 4);
  // One generated case per message, so a message without a case fails here instead of going
  // untested.
  EXPECT_EQ(OracleCases().size(), 188u);
}

// One case a message: seeded values, complete and now and then lacking a required field.
class WireOracleRoundTrip : public testing::TestWithParam<OracleCase> {};

TEST_P(WireOracleRoundTrip, AgreesByteForByte) {
  const OracleCase& test = GetParam();
  for (int seed = 0; seed < kSeedsPerMessage; ++seed) {
    SCOPED_TRACE(seed);
    Values values(static_cast<unsigned>(seed * 7919 + test.full_name.size()));
    auto expected = Oracle::Get().New(test.full_name);
    // Seeds 3, 7, 11 and so on, 15 of the 60, may leave required fields out.
    FillRandom(*expected, values, seed % 4 != 3);
    test.round_trip(*expected);
    // Stops at the first failing seed, as later ones would mostly repeat the report.
    if (HasFatalFailure() || HasFailure()) return;
  }
}

// Seeded damage to protobuf's bytes: flipped, dropped, inserted and cut-off bytes.
TEST_P(WireOracleRoundTrip, ReadsDamagedBytesAsProtobufDoes) {
  const OracleCase& test = GetParam();
  for (int seed = 0; seed < kSeedsPerMessage; ++seed) {
    SCOPED_TRACE(seed);
    Values values(static_cast<unsigned>(seed * 104729 + test.full_name.size()));
    std::mt19937 random(static_cast<unsigned>(seed));
    auto message = Oracle::Get().New(test.full_name);
    FillRandom(*message, values, true);
    std::string bytes = message->SerializeAsString();
    // One to three changes. The loop ends early once the bytes are empty, because the position is
    // taken modulo their size.
    for (int damage = 1 + static_cast<int>(random() % 3); damage > 0 && !bytes.empty(); --damage) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(random()); break;
        case 1: bytes.erase(at, 1); break;
        case 2: bytes.insert(at, 1, static_cast<char>(random())); break;
        default: bytes.resize(at);
      }
    }
    // The message serves only as a prototype from here on; the damaged bytes are what both sides
    // read.
    test.read_alike(*message, bytes);
    if (HasFatalFailure() || HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(AllMessages, WireOracleRoundTrip, testing::ValuesIn(OracleCases()),
                         [](const testing::TestParamInfo<OracleCase>& info) {
                           // Test names may not contain dots, so the package is cut off. Without a
                           // dot, rfind gives npos, and npos + 1 is 0, which keeps the whole name.
                           std::string_view name = info.param.full_name;
                           return std::string(name.substr(name.rfind('.') + 1));
                         });

}  // namespace

const Oracle& Oracle::Get() {
  static const Oracle oracle;
  return oracle;
}

Oracle::Oracle() {
  std::ifstream input(BRISVANE_WIRE_DESCRIPTORS, std::ios::binary);
  google::protobuf::FileDescriptorSet set;
  if (!set.ParseFromIstream(&input)) throw std::runtime_error("no wire descriptor set");
  // BuildFile needs a file's imports in the pool already, so the set has to list them first.
  for (const auto& file : set.file()) {
    if (!pool_.BuildFile(file)) throw std::runtime_error("bad wire descriptor " + file.name());
  }
}

std::unique_ptr<google::protobuf::Message> Oracle::New(std::string_view full_name) const {
  const Descriptor* descriptor = pool_.FindMessageTypeByName(std::string(full_name));
  if (!descriptor) throw std::runtime_error("no message " + std::string(full_name));
  // The factory owns the prototype and the caller owns the new message, which must not outlive the
  // factory; Get's static instance keeps it until the program ends.
  return std::unique_ptr<google::protobuf::Message>(factory_.GetPrototype(descriptor)->New());
}

}  // namespace brisvane::wire
