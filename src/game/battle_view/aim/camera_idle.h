#pragma once
// The idle camera of a battle scene between matches: three slow moves around the two shooters,
// played in turn and then again. The aim controller owns the cycle and steps it a frame at a time.

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/ref.h"

namespace brisvane {

class Node;

// One move: the camera glides from beginPos to endPos over 3.33 s of scaled time. Positions and
// the fixed rotation are taken from the model's placement when the move is made.
class CameraIdle {
 public:
  CameraIdle(Node* camera, Node* player);
  virtual ~CameraIdle() = default;
  // One frame of dt seconds.
  virtual void Update(float dt) = 0;
  virtual void Reset();
  virtual bool IsFinish() const { return m_bFinish; }

  glm::vec3 beginPos{0}, endPos{0};
  float _fPercent = 0;  // 0 to 1
  bool m_bFinish = false;

 protected:
  static constexpr float kSpeed = 0.3f;  // progress a second
  // Advances the progress and places the camera; whether a progress of exactly 1 finishes.
  void Advance(float dt, bool finishAtOne);

  Ref<Node> _trsCamera;
  Ref<Node> _trsPlayer;
};

// From a far corner in front of the model to its right side, watching its chest.
class FromFarToNear : public CameraIdle {
 public:
  FromFarToNear(Node* camera, Node* player);
  void Update(float dt) override;
};

// Along the gun, from the model's left front to behind its right shoulder.
class StareGun : public CameraIdle {
 public:
  StareGun(Node* camera, Node* player);
  void Update(float dt) override;
  glm::quat wantedRotation{1, 0, 0, 0};
};

// Down the model from its head towards its feet, seen from in front.
class HeadToFeet : public CameraIdle {
 public:
  HeadToFeet(Node* camera, Node* player);
  void Update(float dt) override;
  glm::quat wantedRotation{1, 0, 0, 0};
};

class CameraIdleMgr {
 public:
  CameraIdleMgr(Node* camera, Node* leftPlayer, Node* rightPlayer);
  // One frame: on to the next move when the running one has finished, then a frame of it.
  void Update(float dt);
  int CurrentIndex() const { return m_iCurIdle; }
  CameraIdle& Move(int index) { return *arrIdle[index]; }

 private:
  std::array<std::unique_ptr<CameraIdle>, 3> arrIdle;
  int m_iCurIdle = 0;
};

}  // namespace brisvane
