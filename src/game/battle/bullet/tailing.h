#pragma once
// The per-frame hook of a flying bullet's tail, run after every flight frame. The base and the
// one kind in use draw nothing of their own: the trail renderers do the drawing.

#include "engine/core/ref.h"

namespace brisvane {

class BulletBase;
class MeshRenderer;

class TailingBase {
 public:
  virtual ~TailingBase() = default;
  // At each launch.
  void StartTailing() { canTailing = true; }
  virtual void UpdateTail() {}

  BulletBase* bulletBaseScript = nullptr;
  bool canTailing = false;
  bool updateFinish = false;
};

class Tailing1 : public TailingBase {
 public:
  void Init() {}
  void UpdateTail() override {}

  float duration = 5;  // seconds
  bool onece = true;
  Ref<MeshRenderer> curMat;  // the slug body's renderer
  float startTime = 0;
};

}  // namespace brisvane
