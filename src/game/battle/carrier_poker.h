#pragma once
// The card carrier: carries its target round a closed path of numbered points at movSpeed metres a
// second, from point 0 to the last and down the numbers back to point 0.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/battle/target_move_base.h"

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

  std::vector<PointAndSpeed> pointList;
  Ref<Node> anchor;
  Ref<Node> pointContainer;
  float m_fARoundTotalTime = 0;

 protected:
  void OnDestroyed() override { pointList.clear(); }
};

}  // namespace brisvane
