#pragma once
// A burst of spark meshes thrown from a point: SparkMgr on the burst's root gives each spark (a
// SparkMove on each direct child) a distinct angle, a delay, a flight time and a speed, and each
// spark flies a ballistic arc and goes out. A scene's own wiring calls StartSpark.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class MeshRenderer;

class SparkMove : public Component {
 public:
  static void Describe(Class<SparkMove>& c) {
    c.Field("duration", &SparkMove::duration)
        .Field("zAngle", &SparkMove::zAngle)
        .Field("delay", &SparkMove::delay);
  }
  // Resets the spark at its parent and launches it after its delay.
  void StartSpark();
  bool Flying() const { return canSpark; }

  float duration = 0;  // seconds of flight
  float zAngle = 0;    // degrees
  float delay = 0;     // seconds from the burst's start
  float startTime = 0;

 protected:
  void OnFrame() override;

 private:
  bool canSpark = false;
  Ref<MeshRenderer> meshRenderer;
  float ctl = 0;  // flight progress, 0 to 1
  float xRange = 0;
  glm::vec3 oriDir{0};
  int speed = 0;  // metres a second
  TimedCallRef launch_;
};

class SparkMgr : public Component {
 public:
  static void Describe(Class<SparkMgr>&) {}
  // Gives every spark fresh random data and starts it.
  void StartSpark();

  std::vector<Ref<SparkMove>> sparkList;

 protected:
  void OnStarted() override;

 private:
  void GenerateRandomData();
};

}  // namespace brisvane
