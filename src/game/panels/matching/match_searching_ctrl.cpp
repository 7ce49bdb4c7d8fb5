/*
 * Brings the searching reel to rest once a match is found. OnMatchSuccess picks the stop cell and
 * switches the tween off, OnAfterFrame then moves the reel with falling speed, and
 * OnCompleteSearching settles it and calls back.
 */
#include "game/panels/matching/match_searching_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"

namespace brisvane {

namespace {
constexpr float kCloseEnough = 20;      // units from the stop cell
constexpr float kSettleTime = 0.1f;     // seconds of the last move onto it
constexpr float kSlowest = 0.2f;        // of the speed at the match
constexpr float kTweenCellTime = 0.2f;  // seconds a cell takes while searching
}  // namespace

void MatchSearchingCtrl::Describe(Class<MatchSearchingCtrl>& c) {
  c.Field("cellHeight", &MatchSearchingCtrl::cellHeight)
      .Field("maxIndex", &MatchSearchingCtrl::maxIndex)
      .Field("slowDownTime", &MatchSearchingCtrl::slowDownTime)
      .Field("max_Sleep", &MatchSearchingCtrl::max_Sleep)
      .Field("INTERVAL_COUNT", &MatchSearchingCtrl::INTERVAL_COUNT);
}

void MatchSearchingCtrl::Init() { m_TweenPosition = GetComponent<TweenPosition>(); }

int MatchSearchingCtrl::WantedIndex(float y, int cellHeight, int maxIndex, int intervalCount) {
  // Guards the modulo below against zero.
  if (maxIndex <= 0) return 0;
  const int q = static_cast<int>(y - 2) / (cellHeight + 1);
  // With cells of 100, y = 1830, 20 cells and an interval of 3, q is 18 and 21 wraps to cell 1.
  // The second modulo keeps a negative y in range.
  return ((q + intervalCount) % maxIndex + maxIndex) % maxIndex;
}

void MatchSearchingCtrl::OnMatchSuccess() {
  isOnMatchSuccess = true;
  isOnCompleteSearching = false;
  wanted_Index = WantedIndex(GetNode().LocalPosition().y, cellHeight, maxIndex, INTERVAL_COUNT);
  // Otherwise the tween and OnAfterFrame would both move the reel.
  if (m_TweenPosition) m_TweenPosition->SetEnabled(false);
  // Starts at the searching speed: cells of 100 give 500 units a second.
  max_Sleep = static_cast<float>(cellHeight) / kTweenCellTime;
}

bool MatchSearchingCtrl::CheckCompleteSearching() const {
  return std::abs(GetNode().LocalPosition().y - static_cast<float>(wanted_Index * cellHeight)) <
         kCloseEnough;
}

void MatchSearchingCtrl::OnCompleteSearching() {
  isOnCompleteSearching = true;
  // Ends the stepping in OnAfterFrame before the settling tween takes over.
  isOnMatchSuccess = false;
  glm::vec3 stop = GetNode().LocalPosition();
  stop.y = static_cast<float>(wanted_Index * cellHeight);
  TweenPosition::Begin(GetNode(), kSettleTime, stop);
  // Called as the settling starts, not when it ends.
  if (onCompleteSearching) onCompleteSearching();
}

void MatchSearchingCtrl::OnAfterFrame() {
  if (!isOnMatchSuccess) return;
  Node& reel = GetNode();
  glm::vec3 at = reel.LocalPosition();
  // Wraps to the tween's start, so a stop cell behind the reel is still reached.
  if (m_TweenPosition && at.y > m_TweenPosition->to.y) at.y = m_TweenPosition->from.y;
  const float dt = Time::DeltaTime();
  slowDownPassTime += dt / slowDownTime;
  // Halfway through slowDownTime, 500 has dropped to 300; it ends at 100.
  at.y += dt * glm::mix(max_Sleep, kSlowest * max_Sleep, std::clamp(slowDownPassTime, 0.0f, 1.0f));
  reel.SetLocalPosition(at);
  if (CheckCompleteSearching()) OnCompleteSearching();
}

}  // namespace brisvane
