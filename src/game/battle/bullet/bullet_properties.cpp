/*
 * Computes where a shot crosses a series of planes at fixed z, shifted by wind and by the
 * deviation beyond the valid range. GetHitPos returns the points and GetOffRing the deviation in
 * rings; both use the same helpers, so the two results agree. A separate part scatters a direction
 * at random: GetBulletInfo loads the spread bands, which GetMaxOffset and GetRandomDir then read,
 * so it has to be called first.
 */
#include "game/battle/bullet/bullet_properties.h"

#include <cmath>

#include "engine/core/random.h"
#include "game/frame/base/net_helper.h"

namespace brisvane {
namespace {

constexpr float kWindUnit = 0.026f;  // metres: one ring's width

// Where the line from s meets the plane z, and its distance from s.
struct PlanePoint {
  glm::vec3 point;
  float dist;
};

// The deviation's divisor, formed in double precision from the gun's offset degree.
float DeviationScale(float overShootDisOff) {
  // A higher offset degree means a larger divisor and so less deviation: 0 gives 50, 100 gives
  // about 80.
  return static_cast<float>(static_cast<double>(overShootDisOff) * 0.300000011920929 + 50.0);
}

// Guards the divisions by dir.z in the callers: a zero, negative or NaN z is refused.
bool Forward(glm::vec3 dir) { return dir.z > 0 && std::isfinite(dir.x) && std::isfinite(dir.y); }

PlanePoint OnPlane(glm::vec3 s, double qx, double qy, float z) {
  // qx and qy are the sideways travel per unit of z. From x = 0 with qx = 0.01, a plane 50 away is
  // met at x = 0.5. The distance returned is the slanted length from s, not the gap in z.
  double k = static_cast<double>(z) - static_cast<double>(s.z);
  glm::vec3 p(s.x + static_cast<float>(qx * k), s.y + static_cast<float>(qy * k), z);
  return {p, BulletProperties::Length(p - s)};
}

}  // namespace

float BulletProperties::Length(glm::vec3 v) {
  float sum = v.x * v.x;
  sum += v.y * v.y;
  sum += v.z * v.z;
  return std::sqrt(sum);
}

glm::vec3 BulletProperties::Normalized(glm::vec3 v) {
  float length = Length(v);
  // A vector too short to have a direction gives zero, so a caller that adds a multiple of the
  // result simply gets no shift.
  return length > 1e-5f ? v / length : glm::vec3(0);
}

std::vector<glm::vec3> BulletProperties::GetHitPos(glm::vec3 startPos, glm::vec3 dir,
                                                   float windValue, glm::vec3 windDir,
                                                   float antiWind, std::span<const float> zPlane,
                                                   float validShootDis, float overShootDisOff) {
  std::vector<glm::vec3> points;
  // A direction that does not point forward gives an empty list; otherwise there is one point per
  // plane, in the order of zPlane. Check for empty before indexing.
  if (!Forward(dir)) return points;
  glm::vec3 w = Normalized(windDir);
  double qx = static_cast<double>(dir.x) / static_cast<double>(dir.z);
  double qy = static_cast<double>(dir.y) / static_cast<double>(dir.z);
  float dw = windValue - antiWind;
  float c = DeviationScale(overShootDisOff);
  points.reserve(zPlane.size());
  for (float z : zPlane) {
    auto [p, dist] = OnPlane(startPos, qx, qy, z);
    // Only wind above the resistance pushes, by one ring width per unit of excess: wind 5 against
    // 2 shifts the point by 0.078. Weaker wind does not pull it back.
    if (windValue > antiWind) p = p + (w * kWindUnit) * dw;
    // The deviation is decided by the distance before the wind's push.
    if (dist > validShootDis) {
      // The push grows with the square of the excess distance and follows the wind direction, even
      // where the wind itself is too weak to push. With a divisor of 50, a distance of 200 and a
      // valid range of 100, d is 2 and the shift 4.
      float d = (dist - validShootDis) / c;
      p = p + (w * d) * d;
    }
    points.push_back(NetHelper::FormatVector3(p));
  }
  return points;
}

// Wind strength plays no part, as the distance is taken before any push. The squared d from
// GetHitPos is divided by the ring width: d = 0.5 gives about 9.6 rings.
float BulletProperties::GetOffRing(glm::vec3 startPos, glm::vec3 dir, float /*windValue*/,
                                   glm::vec3 /*windDir*/, float /*antiWind*/, float zPlane,
                                   float validShootDis, float overShootDisOff) {
  if (!Forward(dir)) return 0;
  double qx = static_cast<double>(dir.x) / static_cast<double>(dir.z);
  double qy = static_cast<double>(dir.y) / static_cast<double>(dir.z);
  float dist = OnPlane(startPos, qx, qy, zPlane).dist;
  if (dist <= validShootDis) return 0;
  float d = (dist - validShootDis) / DeviationScale(overShootDisOff);
  return static_cast<float>(static_cast<double>(d) * static_cast<double>(d) / 0.0260000005364418);
}

void BulletProperties::GetBulletInfo(BulletType type) {
  curBulletInfo = BulletPropertiesData().GetBulletInfo(type);
}

glm::vec2 BulletProperties::GetMaxOffset() const {
  const auto& bands = curBulletInfo.probabilityList;
  const auto& limits = curBulletInfo.offsetList;
  float left = static_cast<float>(Random::Game().Range(0, 100));
  // Takes each band's share off the draw until one covers it. With shares 60, 30 and 10, a draw of
  // 75 leaves 15 after the first band and lands in the second, between the first and second
  // limits. If the shares run out, the last band is used.
  for (size_t i = 0; i < bands.size() && i < limits.size(); ++i) {
    if (bands[i] > left) return {i == 0 ? 0.0f : limits[i - 1], limits[i]};
    left -= bands[i];
  }
  size_t last = limits.size();
  return last == 0 ? glm::vec2(0) : glm::vec2(last > 1 ? limits[last - 2] : 0, limits[last - 1]);
}

glm::vec3 BulletProperties::GetRandomDir(glm::vec3 oriDir) const {
  glm::vec3 n = Normalized(oriDir);
  glm::vec2 band = GetMaxOffset();
  int a = Random::Game().Range(0, 1000);
  // Perpendicular to n, as their dot product cancels to zero; for n = (0, 0, 1) it is (-1, 0, 0).
  glm::vec3 p = Normalized({-n.y - n.z, n.x, n.x});
  int e = Random::Game().Range(-180, 180);
  // Limits are in ten-thousandths: a band from 20 to 40 with a = 500 gives 0.003, halfway between
  // 0.002 and 0.004.
  double factor = band.x / 1e4 + (band.y - band.x) / 1e4 * a / 1e3;
  glm::vec3 v = n + p * static_cast<float>(factor);
  return Normalized(RotateVector(v, n, static_cast<float>(e)));
}

// The matrix holds only for an axis of unit length, which is why GetRandomDir passes the
// normalized n.
glm::vec3 BulletProperties::RotateVector(glm::vec3 vec, glm::vec3 axis, float angle) {
  double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
  double t = 1 - c;
  double x = axis.x, y = axis.y, z = axis.z;
  // Rodrigues' rotation matrix, column by column.
  glm::dmat3 m(glm::dvec3(t * x * x + c, t * x * y + s * z, t * x * z - s * y),
               glm::dvec3(t * x * y - s * z, t * y * y + c, t * y * z + s * x),
               glm::dvec3(t * x * z + s * y, t * y * z - s * x, t * z * z + c));
  return glm::vec3(m * glm::dvec3(vec));
}

const BulletProperties::BulletInfo& BulletPropertiesData::GetBulletInfo(
    BulletProperties::BulletType /*type*/) const {
  // The type is not consulted: each one gets this same entry.
  return submachineBullet;
}

}  // namespace brisvane
