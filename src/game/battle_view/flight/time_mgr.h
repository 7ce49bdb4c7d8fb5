#pragma once
// The one wrapper of the engine's global time scale: the bullet-time processes slow it, and the
// bullet's look event, the main scene and the result panel set it back.

namespace brisvane {

class TimeMgr {
 public:
  static TimeMgr& Instance();

  float TimeScale() const;
  void SetTimeScale(float scale);
  // The scaled frame time undone by the scale; the unscaled frame time when the scale is 0.
  float RealDeltaTime() const;
  void ResetTimeScale();
};

}  // namespace brisvane
