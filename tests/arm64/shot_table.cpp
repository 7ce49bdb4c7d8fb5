// Prints a table of the shot's arithmetic over seeded inputs, every number as its bits, so that two
// builds of the same sources can be compared bit for bit. It computes; it checks nothing itself.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/random.h"
#include "game/battle/bullet/bullet_properties.h"
#include "game/battle/carriers/carrier_math.h"
#include "game/frame/base/net_helper.h"

namespace brisvane {
namespace {

// A NaN's sign and payload differ between processors and mean nothing: every NaN prints alike.
void Bits(float v) {
  if (std::isnan(v)) return void(std::printf(" nan"));
  std::printf(" %08x", std::bit_cast<uint32_t>(v));
}
void Bits(double v) {
  if (std::isnan(v)) return void(std::printf(" nan"));
  std::printf(" %016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(v)));
}
void Bits(int64_t v) { std::printf(" %lld", static_cast<long long>(v)); }
void Bits(glm::vec3 v) {
  Bits(v.x);
  Bits(v.y);
  Bits(v.z);
}

// Prints one row: its name, then its inputs and results.
template <class... T>
void Row(const char* name, T... values) {
  std::printf("%s", name);
  (Bits(values), ...);
  std::printf("\n");
}

// Values that rounding gets wrong first: halves, the ends of the ranges, tiny and huge ones.
const std::vector<float> kEdges = {0.0f,
                                   -0.0f,
                                   0.5f,
                                   -0.5f,
                                   2.5f,
                                   -2.5f,
                                   1.0000005f,
                                   0.0000005f,
                                   2147.4836f,
                                   -2147.4836f,
                                   3e9f,
                                   -3e9f,
                                   1e-30f,
                                   123.4565f,
                                   std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity()};

void Rounding(Random& random) {
  std::vector<float> values = kEdges;
  for (int i = 0; i < 2000; ++i) values.push_back(random.Range(-3000.0f, 3000.0f));
  for (int i = 0; i < 500; ++i) values.push_back(random.Range(-1.0f, 1.0f) * 1e-3f);
  for (float v : values) {
    Row("round", v, static_cast<int64_t>(NetHelper::Round(v)), NetHelper::FormatFloat(v),
        NetHelper::VectorMagnitudeSquare({v, v * 0.5f, -v}));
    Row("even", v, RoundHalfEven(static_cast<double>(v)), RoundHalfEven(static_cast<double>(v), 6),
        static_cast<int64_t>(SaturateToInt(v)), SaturateToInt64(static_cast<double>(v) * 1e9));
    Row("text", v, ParseFloat(FloatText(v)));
  }
}

glm::vec3 RandomVector(Random& random, float range) {
  return {random.Range(-range, range), random.Range(-range, range), random.Range(-range, range)};
}

void Shots(Random& random) {
  const std::vector<float> planes = {25, 50, 100, 150, 200, 300, 500};
  for (int i = 0; i < 3000; ++i) {
    glm::vec3 start = RandomVector(random, 3) + glm::vec3(0, 1.6f, 0);
    glm::vec3 dir = BulletProperties::Normalized(
        glm::vec3(random.Range(-0.05f, 0.05f), random.Range(-0.05f, 0.05f), 1));
    glm::vec3 windDir = RandomVector(random, 1);
    float wind = random.Range(0.0f, 12.0f), antiWind = random.Range(0.0f, 6.0f);
    float valid = random.Range(20.0f, 400.0f), off = random.Range(0.0f, 60.0f);
    Row("shot", start, dir, windDir, wind, antiWind, valid, off);
    for (glm::vec3 p :
         BulletProperties::GetHitPos(start, dir, wind, windDir, antiWind, planes, valid, off)) {
      Row(" plane", p);
    }
    Row(" off", BulletProperties::GetOffRing(start, dir, wind, windDir, antiWind, planes.back(),
                                             valid, off));
    Row(" turn", BulletProperties::RotateVector(dir, BulletProperties::Normalized(windDir),
                                                random.Range(-180.0f, 180.0f)));
  }
  // The random deviation draws from the game's source, seeded as a match seeds it.
  Random::Game().Seed(20261228);
  BulletProperties bullet;
  bullet.GetBulletInfo(BulletProperties::BulletType::Submachine);
  for (int i = 0; i < 1000; ++i) {
    glm::vec3 dir(random.Range(-0.1f, 0.1f), random.Range(-0.1f, 0.1f), 1);
    Row("deviate", dir, bullet.GetRandomDir(dir));
  }
}

void Carriers(Random& random) {
  for (int i = 0; i < 2000; ++i) {
    // Scaled game time since mounting, up to ten minutes, times a speed.
    float t = random.Range(0.0f, 600.0f) * random.Range(0.1f, 3.0f);
    float a = random.Range(-5.0f, 5.0f), b = random.Range(-5.0f, 5.0f);
    float tri = carrier::Tri(t);
    Row("carrier", t, a, b, tri, carrier::Lerp(a, b, tri),
        carrier::Lerp(glm::vec3(a, b, t), glm::vec3(b, a, -t), tri));
  }
}

}  // namespace
}  // namespace brisvane

int main() {
  brisvane::Random random(12);
  for (int i = 0; i < 10; ++i)
    std::printf("random %016llx\n", static_cast<unsigned long long>(random.Next()));
  brisvane::Rounding(random);
  brisvane::Shots(random);
  brisvane::Carriers(random);
}
