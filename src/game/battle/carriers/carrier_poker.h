#pragma once
// The card carrier: carries its target round a closed path of numbered points at movSpeed metres a
// second, from point 0 to the last and down the numbers back to point 0; and its frame-stepped
// test version, which no code refers to.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/battle/carriers/target_move_base.h"

namespace brisvane {

class CarrierPoker : public TargetMoveBase {
 public:
  struct PointAndSpeed {
    glm::vec3 pos{0};
    float speed = 0;  // 1 / the length of the segment from the previous point
    std::string ToString() const;
  };
  struct TempStruct {
    Ref<Node> obj;
    int index = 0;
  };
  static void Describe(Class<CarrierPoker>& c) {
    c.Base<TargetMoveBase>()
        .Field("anchor", &CarrierPoker::anchor)
        .Field("pointContainer", &CarrierPoker::pointContainer);
  }
  static int Compare(const TempStruct& a, const TempStruct& b);

  void SetTarget(Node* targetObj) override;
  void InitTargetsRoundParent() override { _trsTargetParent = anchor; }
  void Init() override;
  void TargetMovType() override { Cal(CalMoveTime()); }
  void Cal(float t);
  void GetPointsList();
  // The children of container in the order of their numbers, each with its speed factor.
  static std::vector<PointAndSpeed> NumberedPoints(const Node* container);

  std::vector<PointAndSpeed> pointList;
  Ref<Node> anchor;
  Ref<Node> pointContainer;
  float m_fARoundTotalTime = 0;

 protected:
  void OnDestroyed() override { pointList.clear(); }
};

// Walks its anchor from point to point of pointContainer, stepped by frame; its speed stays 0, so
// the anchor rests on point 0.
class CarrierTest : public Component {
 public:
  using PointAndSpeed = CarrierPoker::PointAndSpeed;
  using TempStruct = CarrierPoker::TempStruct;
  static void Describe(Class<CarrierTest>& c) {
    c.Field("anchor", &CarrierTest::anchor).Field("pointContainer", &CarrierTest::pointContainer);
  }

  std::vector<PointAndSpeed> pointList;
  Ref<Node> anchor;
  Ref<Node> pointContainer;
  int dir = -1;  // -1 runs the points downwards, +1 upwards

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  size_t After(size_t point) const;
  float NextSpeed() const;

  float movSpeed = 0;
  float ctl = 0;  // progress on the current segment
  size_t index = 0;
  glm::vec3 curPos{0}, nextPos{0};
  float curSpeed = 0;
  bool changePoint = false;
};

}  // namespace brisvane
