#pragma once
// The two waiting overlays of the online road. The connecting overlay catches touches while the
// client reconnects, warns after two seconds and closes itself once the login step succeeds. The
// battle wait overlay stays open for its scene and shows its loading indicator only when a
// request has gone unanswered for two seconds.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Node;
class UILabel;
class UISprite;

class UIConnecting : public PanelBase {
 public:
  static void Describe(Class<UIConnecting>& c);

  float FadeIn() override;
  // Hides at once and stays loaded, whatever `dontDestroy` says.
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override {}
  void OnEscapeKeyPressed() override {}  // the back key waits too

  int64_t PLAY_ANIM_COST = 2000;          // ms before the warning shows
  int64_t playAnimTimeSinceStartup = -1;  // server-clock ms at which it shows; -1 for none
  Ref<Node> tFloor, tFloorBoxCollider, tNetworkWarning;

 protected:
  void Init() override;
  void PanelUpdate() override;

 private:
  Routine StartAfterFrame();
  void OnStart();
  void OnFinish();
};

class UIBattleSceneWaitResponse : public PanelBase {
 public:
  static void Describe(Class<UIBattleSceneWaitResponse>& c);

  // The overlay of the current battle scene, opened on first use; none in "Start" and "Loading".
  static UIBattleSceneWaitResponse* Instance();

  float FadeIn() override { return 0; }
  float FadeOut(bool /*dontDestroy*/) override { return 0; }
  void ManualInit() { Init(); }
  // A request went out: the indicator shows if no answer comes within the grace time.
  void RequestMsg();
  void ResponseMsg() { Hide(); }
  void RequestTimeOut() { Hide(); }
  void HideWait() { Hide(); }
  bool Showing() const { return showing_; }

  int64_t PLAY_ANIM_COST = 2000;          // ms before the indicator shows
  int64_t playAnimTimeSinceStartup = -1;  // server-clock ms at which it shows; -1 for none
  Ref<UISprite> sprFloor;
  Ref<Node> tLoading;
  Ref<UILabel> lab;

 protected:
  void Init() override;
  void PanelUpdate() override;
  void OnDestroyed() override;

 private:
  void Hide();
  void ShowParts(bool show);

  bool showing_ = false;
  static UIBattleSceneWaitResponse* instance_;
};

}  // namespace brisvane
