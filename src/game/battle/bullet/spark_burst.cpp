/*
 * Throws a fan of sparks from one point. The manager gathers its children's sparks at start, and
 * each burst first deals out angles, delays and flight times, then starts the sparks, which read
 * those values. A spark waits for its delay, then computes its place on the arc from the time
 * flown and hides its mesh at the end.
 */
#include "game/battle/bullet/spark_burst.h"

#include <array>
#include <numeric>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/assets/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "game/battle/carriers/carrier_math.h"
#include "game/battle/pose_util.h"

namespace brisvane {

void SparkMove::StartSpark() {
  if (!meshRenderer) meshRenderer = GetNode().GetComponent<MeshRenderer>();
  if (meshRenderer) meshRenderer->SetEnabled(true);
  GetNode().SetLocalPosition(glm::vec3(0));
  // The angle has to be set before Up() is read, as the turned node gives the launch direction.
  GetNode().SetLocalEulerAngles({0, 0, zAngle + 180});
  oriDir = GetNode().Up();
  ctl = 0;
  Random& random = Random::Game();
  // The upper bound of Range is exclusive: xRange falls between 4.04 and 8, and the speed between
  // 10 and 19.
  xRange = static_cast<float>(random.Range(1, 101)) / 100 * 4 + 4;
  speed = random.Range(10, 20);
  if (meshRenderer && meshRenderer->GetMaterial()) {
    meshRenderer->GetMaterial()->SetFloat("_XRange", xRange);
    meshRenderer->GetMaterial()->SetFloat("_YRange", 0.5f);
  }
  canSpark = false;
  if (launch_) launch_->Cancel();  // a restart puts off the launch of the last start
  launch_ = After(delay, [this] { canSpark = true; });
}

void SparkMove::OnFrame() {
  if (!canSpark) return;
  ctl += Time::DeltaTime() / duration;
  // The last frame is clamped to the exact end of the arc and still drawn there before the mesh is
  // hidden below.
  if (ctl > 1) {
    ctl = 1;
    canSpark = false;
  }
  if (meshRenderer && meshRenderer->GetMaterial())
    meshRenderer->GetMaterial()->SetFloat("_YRange", carrier::Lerp(0.5f, 2, ctl * 2));
  const float tau = ctl * duration;
  const Node* parent = GetNode().Parent();
  const glm::vec3 from = parent != nullptr ? parent->Position() : glm::vec3(0);
  const glm::vec3 up(0, 1, 0);
  // Computed from the launch rather than added up frame by frame, so the frame rate does not bend
  // the arc. At speed 10 with an upward-neutral direction, 0.2 s of flight ends 2 m out and 0.196
  // m down.
  const glm::vec3 p =
      from + (oriDir * tau) * static_cast<float>(speed) - (((up * tau) * tau) * 0.5f) * 9.8f;
  // The turn comes before the move, since the heading is the step from the old position to the new
  // one.
  TurnUpTo(GetNode(), p - GetNode().Position());
  GetNode().SetPosition(p);
  if (!canSpark && meshRenderer) meshRenderer->SetEnabled(false);
}

void SparkMgr::OnStarted() {
  sparkList.clear();
  for (const auto& child : GetNode().Children()) {
    if (Ref<SparkMove> spark = child->GetComponent<SparkMove>()) sparkList.push_back(spark);
  }
}

void SparkMgr::GenerateRandomData() {
  // Distinct angles from -22 to 24 degrees in steps of 2, drawn without putting back; a burst of
  // more than 24 sparks draws from a full pool again.
  std::array<int, 24> pool{};
  std::iota(pool.begin(), pool.end(), 1);
  int last = 23;
  Random& random = Random::Game();
  for (const Ref<SparkMove>& spark : sparkList) {
    if (!spark) continue;
    // The draw gives 0 to 9, so delays run from 0.02 to 0.11 s and flight times from 0.2 to 0.47
    // s.
    spark->delay = static_cast<float>(random.Range(0, 10) / 10.0 * static_cast<double>(0.1f) +
                                      static_cast<double>(0.02f));
    spark->duration = static_cast<float>(random.Range(0, 10) / 10.0 * static_cast<double>(0.3f) +
                                         static_cast<double>(0.2f));
    if (last < 0) last = 23;
    const int k = random.Range(0, last + 1);
    spark->zAngle = static_cast<float>(2 * pool[k] - 24);
    // The drawn number moves behind the part still open to draws. With k = 4 on a fresh pool, 5
    // gives -14 degrees and goes to slot 23, while 24 takes slot 4.
    std::swap(pool[k], pool[last]);
    --last;
  }
}

void SparkMgr::StartSpark() {
  GenerateRandomData();
  for (const Ref<SparkMove>& spark : sparkList) {
    if (spark) spark->StartSpark();
  }
}

}  // namespace brisvane
