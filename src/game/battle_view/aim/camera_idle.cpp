/*
 * Glides the idle camera through three moves in turn, over and over. A move works out its start,
 * its end and any fixed rotation in its constructor, so a shooter that moves later does not shift
 * the path. On every update the manager picks the move, whose Update advances the progress, places
 * the camera and then turns it.
 */
#include "game/battle_view/aim/camera_idle.h"

#include "engine/scene/node.h"

namespace brisvane {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

// The point's own y is dropped, so these heights are absolute; HeadToFeet instead adds its heights
// to the player's y.
glm::vec3 AtHeight(glm::vec3 point, float height) { return {point.x, height, point.z}; }

// The rotation whose forward axis is direction, with no roll, as Node::LookAt makes it.
glm::quat LookAlong(glm::vec3 direction) {
  // direction must be neither zero nor parallel to kUp, or a normalize here divides by zero. For
  // (0, 0, 1), right is (1, 0, 0) and the middle axis (0, 1, 0).
  const glm::vec3 forward = glm::normalize(direction);
  const glm::vec3 right = glm::normalize(glm::cross(kUp, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace

CameraIdle::CameraIdle(Node* camera, Node* player) : _trsCamera(camera), _trsPlayer(player) {}

void CameraIdle::Reset() {
  _fPercent = 0;
  m_bFinish = false;
}

void CameraIdle::Advance(float dt, bool finishAtOne) {
  _fPercent += dt * kSpeed;
  // An overshoot is cut back so that the move ends on endPos: from 0.9, a frame of 0.5 s gives
  // 1.05, which becomes 1 and finishes.
  if (_fPercent > 1 || (finishAtOne && _fPercent >= 1)) {
    _fPercent = 1;
    m_bFinish = true;
  }
  _trsCamera->SetPosition(glm::mix(beginPos, endPos, _fPercent));
}

FromFarToNear::FromFarToNear(Node* camera, Node* player) : CameraIdle(camera, player) {
  const glm::vec3 p = player->Position(), r = player->Right(), f = player->Forward();
  beginPos = AtHeight(p + glm::normalize(r + f) * 2.5f, 1.5f);
  endPos = AtHeight(p + r * 1.9f, 1.2f);
  Reset();
}

void FromFarToNear::Update(float dt) {
  Advance(dt, false);
  _trsCamera->LookAt(_trsPlayer->Position() + kUp * 1.3f);
}

StareGun::StareGun(Node* camera, Node* player) : CameraIdle(camera, player) {
  const glm::vec3 p = player->Position(), r = player->Right(), f = player->Forward();
  const glm::vec3 n = glm::normalize(r + f);
  beginPos = AtHeight(p + glm::normalize(-r + f) * 1.6f - n * 1.4f, 1.2f);
  endPos = AtHeight(p - n * 1.4f, 1.2f);
  wantedRotation = LookAlong(n);
}

void StareGun::Update(float dt) {
  Advance(dt, false);
  _trsCamera->SetRotation(wantedRotation);
}

HeadToFeet::HeadToFeet(Node* camera, Node* player) : CameraIdle(camera, player) {
  const glm::vec3 p = player->Position(), r = player->Right(), f = player->Forward();
  const glm::vec3 m = glm::normalize(f - 0.5f * r);
  beginPos = p + m * 2.0f + kUp * 1.7f;
  endPos = p + m * 2.5f + kUp * 1.5f;
  wantedRotation = LookAlong(-m);
}

void HeadToFeet::Update(float dt) {
  Advance(dt, true);
  _trsCamera->SetRotation(wantedRotation);
}

CameraIdleMgr::CameraIdleMgr(Node* camera, Node* leftPlayer, Node* rightPlayer)
    : arrIdle{std::make_unique<FromFarToNear>(camera, rightPlayer),
              std::make_unique<StareGun>(camera, leftPlayer),
              std::make_unique<HeadToFeet>(camera, leftPlayer)} {}

void CameraIdleMgr::Update(float dt) {
  if (arrIdle[m_iCurIdle]->IsFinish()) {
    m_iCurIdle = (m_iCurIdle + 1) % static_cast<int>(arrIdle.size());
    // From an earlier round the move still has progress 1 and its finish flag; without the reset
    // it would show endPos for one frame and be passed over.
    arrIdle[m_iCurIdle]->Reset();
  }
  arrIdle[m_iCurIdle]->Update(dt);
}

}  // namespace brisvane
