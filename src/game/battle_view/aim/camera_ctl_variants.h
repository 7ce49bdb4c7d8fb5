#pragma once
// The aim controller of each game mode: Round, Timing, and Single (stages and the tutorial). They
// differ only around a shot: how the shot tracker is readied, what the end of a flight leads to,
// whether the turn timer stops on release, and whether input can be suspended.

#include "game/battle_view/aim/camera_ctl.h"

namespace brisvane {

class NormalCamCtl : public CameraCtl {
 public:
  static void Describe(Class<NormalCamCtl>& c) { c.Base<CameraCtl>(); }
  void InitData(glm::vec3 playerEuler, BulletBase* bulletbase) override;

 protected:
  void _OnLeave() override;
  void _StartCtl() override;
  void OnBulletHit() override;
};

class TimingCamCtl : public CameraCtl {
 public:
  static void Describe(Class<TimingCamCtl>& c) { c.Base<CameraCtl>(); }
  void InitData(glm::vec3 playerEuler, BulletBase* bulletbase) override;

 protected:
  void _StartCtl() override;
  void OnBulletHit() override;
};

class SingleCamCtl : public CameraCtl {
 public:
  static void Describe(Class<SingleCamCtl>& c) { c.Base<CameraCtl>(); }
  void InitData(glm::vec3 playerEuler, BulletBase* bulletbase) override;

  // While set the finger neither aims nor recalls: the tutorial's score pop-up is up.
  bool IsProhibitOperate() const { return isProhibitOperate; }
  void SetProhibitOperate(bool prohibit) { isProhibitOperate = prohibit; }

 protected:
  void OnBulletHit() override;
  void _Update() override;

 private:
  bool isProhibitOperate = false;
};

}  // namespace brisvane
