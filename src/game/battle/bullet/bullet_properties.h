#pragma once
// The shot's arithmetic: where the bullet meets each target plane, pushed along the wind by the
// wind beyond the bullet's anti-wind and by the deviation beyond the gun's valid range, rounded to
// six decimals so that both ends of a match agree; and the random deviation bands.

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/enum_names.h"

namespace brisvane {

class BulletProperties {
 public:
  BRISVANE_MEMBER_ENUM(BulletType, Submachine = 0)

  struct BulletInfo {
    explicit BulletInfo(float windresist = 0.8f) : windResist(windresist) {}
    std::vector<float> probabilityList{60, 30, 10};  // percentages of the deviation bands
    std::vector<float> offsetList{3, 6, 9};          // their upper limits
    float windResist;
  };

  // The plane points of a shot from startPos along dir, one per plane z in order. An aim that does
  // not go forward (dir.z <= 0) meets no plane: the result is empty and the shot is a miss.
  static std::vector<glm::vec3> GetHitPos(glm::vec3 startPos, glm::vec3 dir, float windValue,
                                          glm::vec3 windDir, float antiWind,
                                          std::span<const float> zPlane, float validShootDis,
                                          float overShootDisOff);
  // The deviation beyond the valid range at one plane, in wind units (0.026 m, a ring's width).
  static float GetOffRing(glm::vec3 startPos, glm::vec3 dir, float windValue, glm::vec3 windDir,
                          float antiWind, float zPlane, float validShootDis, float overShootDisOff);

  void GetBulletInfo(BulletType type);
  // A deviation band (lower, upper limit) drawn by its percentage.
  glm::vec2 GetMaxOffset() const;
  // oriDir turned off its line by a band's deviation, about its own axis by a random angle.
  glm::vec3 GetRandomDir(glm::vec3 oriDir) const;
  // vec turned about the unit axis by angle radians.
  static glm::vec3 RotateVector(glm::vec3 vec, glm::vec3 axis, float angle);

  // Single-precision length, summed x, y, z; and the unit vector, zero below 1e-5.
  static float Length(glm::vec3 v);
  static glm::vec3 Normalized(glm::vec3 v);

  static constexpr float GravityAcc = 9.8f;
  BulletInfo curBulletInfo;
};

class BulletPropertiesData {
 public:
  const BulletProperties::BulletInfo& GetBulletInfo(BulletProperties::BulletType type) const;
  BulletProperties::BulletInfo submachineBullet{0.8f};
};

}  // namespace brisvane
