#pragma once
// Small carrier components: a stand-alone ping-pong glide along x, the merging of a carrier's
// static meshes, and the carrier that shatters together with its target.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;
class TargetCracked;

// Glides its node between x = left and x = right and back, stepped by frame time.
class TargetMov : public Component {
 public:
  static void Describe(Class<TargetMov>& c);
  float left = 4.8f;
  float right = 3.3f;
  float speed = 0.1f;  // sweeps a second
  bool canMov = true;
  float sign = 1;
  float t = 0;

 protected:
  void OnFrame() override;
};

// Merges its node's static meshes when created.
class CombineStatic : public Component {
 public:
  static void Describe(Class<CombineStatic>&) {}

 protected:
  void OnCreated() override;
};

class CarrierCracked : public Component {
 public:
  static void Describe(Class<CarrierCracked>& c);
  // Shatters the carrier and its target; the carrier goes 3 s later.
  void DoCracked();

  float force = 500;
  float radius = 20;
  Ref<Node> CarrierCraked;  // the fragments, inactive until cracked
  Ref<Node> CarrierAnchor;
  std::vector<Ref<Node>> ObjRemoveAble;
  // Further groups of fragments, each kept under the moving part whose looks it stands for, so
  // that it bursts from where that part is at the moment.
  std::vector<Ref<Node>> PartsCracked;

 protected:
  void OnStarted() override;

 private:
  Ref<TargetCracked> _TargetCracked;
};

}  // namespace brisvane
