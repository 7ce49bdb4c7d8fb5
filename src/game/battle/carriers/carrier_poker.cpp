/*
 * Turns numbered child nodes into a closed path and moves an anchor along it. Init reads the
 * points and writes them into the move parameters, SetTarget hangs the target on the anchor and
 * restarts the clock, and Cal then finds the place on the path from the elapsed time, not from the
 * previous frame's pose. Each point stores the factor of the segment between it and the point
 * before it, and both carriers here rely on that.
 */
#include "game/battle/carriers/carrier_poker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/battle/carriers/carrier_windmills.h"

namespace brisvane {

std::string CarrierPoker::PointAndSpeed::ToString() const {
  return carrier::VectorText(pos) + "_" + FloatText(speed);
}

int CarrierPoker::Compare(const TempStruct& a, const TempStruct& b) {
  return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
}

void CarrierPoker::GetPointsList() { pointList = NumberedPoints(pointContainer.Get()); }

std::vector<CarrierPoker::PointAndSpeed> CarrierPoker::NumberedPoints(const Node* container) {
  std::vector<PointAndSpeed> list;
  if (container == nullptr) return list;
  std::vector<TempStruct> points;
  for (const auto& child : container->Children()) {
    // The name is parsed before anything is added, so a child whose name throws leaves the list as
    // it was and the remaining children are still read.
    try {
      points.push_back({child.get(), ParseInt(child->Name())});
    } catch (const std::exception&) {
      // A point must be named by its number; another child is no point of the path.
      Log::Warning("CarrierPoker: point " + child->Path() + " is not numbered");
    }
  }
  // Children that share a number keep their order under the container.
  std::stable_sort(points.begin(), points.end(),
                   [](const TempStruct& a, const TempStruct& b) { return Compare(a, b) < 0; });
  for (size_t i = 0; i < points.size(); ++i) {
    glm::vec3 pos = points[i].obj->LocalPosition();
    // Point 0 takes the last point as its predecessor, which closes the path. Neighbours 4 m apart
    // give the factor 0.25; two at the same place give an infinite one, which Cal turns into a
    // segment that takes no time.
    glm::vec3 previous = points[i == 0 ? points.size() - 1 : i - 1].obj->LocalPosition();
    list.push_back({pos, 1 / glm::distance(pos, previous)});
  }
  return list;
}

void CarrierPoker::Init() {
  GetPointsList();
  m_euTargetMoveStyle = EuTargetMoveStyle::eu_poker;
  m_strMoveParams.clear();
  for (size_t i = 0; i < pointList.size(); ++i) {
    if (i > 0) m_strMoveParams += ",";
    m_strMoveParams += pointList[i].ToString();
  }
  if (Ref<Node> stand = Scenes::Instantiate(pokerStandPath, &GetNode())) {
    stand->SetLocalPosition(glm::vec3(0));
    stand->SetLocalEulerAngles(glm::vec3(0));
  }
  _trsAnchor = anchor;
}

void CarrierPoker::SetTarget(Node* targetObj) {
  TargetMoveBase::SetTarget(targetObj);
  if (targetObj != nullptr && anchor) {
    targetObj->SetParent(anchor.Get());
    targetObj->SetLocalPosition(glm::vec3(0));
    targetObj->SetLocalEulerAngles(glm::vec3(0));
  }
  // Init must have filled pointList by now. Cal leaves the anchor alone at time zero, so the
  // starting place is set here.
  if (anchor && !pointList.empty()) anchor->SetLocalPosition(pointList[0].pos);
  // Cal stands still for a speed below its threshold, so the sign is dropped; the direction of
  // travel comes from the order in which Cal walks the segments.
  movSpeed = std::fabs(movSpeed);
}

void CarrierPoker::Cal(float t) {
  constexpr float kTiny = 0.000001f;
  size_t count = pointList.size();
  if (static_cast<double>(movSpeed) < kTiny || static_cast<double>(t) < kTiny) return;
  if (count < 2 || !anchor) return;
  // Length over speed: a 4 m segment has the factor 0.25, so at movSpeed 2 it takes 1 / (0.25 * 2)
  // = 2 s.
  auto segmentTime = [&](size_t i) {
    return static_cast<float>(1.0 / (static_cast<double>(pointList[i].speed) * movSpeed));
  };
  if (m_fARoundTotalTime < kTiny) {
    for (size_t i = 0; i < count; ++i) m_fARoundTotalTime += segmentTime(i);
  }
  float lap = m_fARoundTotalTime;
  // Drops the whole laps: with a lap of 5 s, t = 13 becomes 13 - 5 * 2 = 3.
  if (t > lap) t -= lap * static_cast<float>(SaturateToInt64(static_cast<double>(t) / lap));
  // Walk the segments 0, N - 1, ..., 1 until the one that holds t; a time that rounds onto the
  // lap's end stays on the last segment instead of walking off the path.
  size_t i = 0;
  float a = 0;
  float b = 0;
  for (size_t step = 0; step < count; ++step) {
    // With four points the order is 0, 3, 2, 1, and segment i leads from point i to the point
    // before it; a and b are the times at which it starts and ends.
    i = step == 0 ? 0 : count - step;
    a = b;
    b = a + segmentTime(i);
    if (b >= t) break;
  }
  glm::vec3 from = pointList[i].pos;
  glm::vec3 to = pointList[i == 0 ? count - 1 : i - 1].pos;
  // A segment of no length has a equal to b, and the weight 0 then avoids a division by zero.
  float w = a < b ? static_cast<float>((static_cast<double>(t) - a) / (static_cast<double>(b) - a))
                  : 0.0f;
  anchor->SetLocalPosition(carrier::Lerp(from, to, w));
}

// The test carrier.

void CarrierTest::OnStarted() {
  pointList = CarrierPoker::NumberedPoints(pointContainer.Get());
  ctl = 0;
  index = 0;
  dir = -1;
  if (Ref<Node> stand = Scenes::Instantiate(TargetMoveBase::pokerStandPath, &GetNode())) {
    stand->SetLocalPosition(glm::vec3(0));
    stand->SetLocalEulerAngles(glm::vec3(0));
  }
  if (pointList.empty()) return;
  if (anchor) anchor->SetLocalPosition(pointList[0].pos);
  curSpeed = NextSpeed();
  curPos = pointList[index].pos;
  nextPos = pointList[After(index)].pos;
  changePoint = false;
}

size_t CarrierTest::After(size_t point) const {
  // Wraps at both ends: with four points, going down from 0 gives 3. Zero is tested before the
  // subtraction because size_t cannot go negative, and the list must not be empty.
  if (dir > 0) return point + 1 < pointList.size() ? point + 1 : 0;
  return point == 0 ? pointList.size() - 1 : point - 1;
}

// Going down, the segment ahead has its factor at the current point; going up, at the point it
// leads to.
float CarrierTest::NextSpeed() const { return pointList[dir < 1 ? index : After(index)].speed; }

void CarrierTest::OnFrame() {
  if (pointList.empty() || !anchor) return;
  ctl += Time::DeltaTime() * movSpeed * curSpeed;
  if (ctl > 1) {
    ctl = 1;
    changePoint = true;
  }
  anchor->SetLocalPosition(carrier::Lerp(curPos, nextPos, ctl));
  if (!changePoint) return;
  ctl = 0;
  changePoint = false;
  curPos = nextPos;
  curSpeed = NextSpeed();
  index = After(index);
  // The segment that starts at the point just reached, so that the walk goes on round the path.
  nextPos = pointList[After(index)].pos;
}

}  // namespace brisvane
