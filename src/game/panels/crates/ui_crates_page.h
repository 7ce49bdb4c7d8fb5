#pragma once
// The crates page, the body of the lobby's home screen under its top strip: the four timed crate
// slots, the winner crate and the free supply, and the start-shoot button that leads to the arena
// chooser. Offline a mask lies over the crates with a way to reconnect above it, and the first
// home visit of a run moves on to the level list. Connected to a test server, a small input tunes
// the aim's constants for the rest of the run.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/cards/crates/card_crate.h"
#include "game/ui/panel_base.h"
#include "game/ui/util/mask_util.h"

namespace brisvane {

class BubbleCell;
class BubbleMgr;
class UIInput;

class UICratesPage : public PanelBase, public ICratePage {
 public:
  static void Describe(Class<UICratesPage>& c);

  static constexpr float kOfflineLevelsDelay = 0.8f;  // seconds after the first home visit
  static constexpr float kArrivalLead = 0.24f;        // seconds before the pop-in ends
  static constexpr float kPopOutMargin = 0.3f;
  static inline const std::string strCameraFovAdjust = "C_";
  static inline const std::string strAttendScore = "A_";
  static inline const std::string strSpeedSight = "S_";
  static inline const std::string strSlideScreenSpeed = "V_";

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void UpdateTutorial() override;
  Node* GetCrateFlyStartPosition() override;

  void OnStartShootClick();
  void OnClickConnect();
  void OnTuningSend();
  void OnMoreGamesBtnClick();
  // Applies one tuning text ("c_12", "S_0.8"); a value that is no number changes nothing.
  static void ApplyTuning(std::string_view text);

  const std::vector<Ref<CardCrateVs>>& Slots() const { return crateVsList; }
  CardCrateWinner& Winner() const { return *crateWinner; }
  CardCrateFree& Free() const { return *crateFree; }

 protected:
  void Init() override;

 private:
  bool IsOffline();
  void OfflineSetUp();
  void TuningSetUp();
  Routine GoToOfflineLevels();
  Routine ReportArrival(float popIn);
  // Lifts the node's widgets, children too, above the mask's, once.
  static void RaiseAbove(Node& node, Node& mask);

  Ref<BubbleMgr> bubbleMgr;
  std::vector<Ref<CardCrateVs>> crateVsList;
  Ref<CardCrateWinner> crateWinner;
  Ref<CardCrateFree> crateFree;
  Ref<Node> tConnect, offlineMask, tutorialMask, startShootBtn, tStartShootInfo, tTapToStart,
      tutorialSlot, tuning;
  Ref<BubbleCell> connectCell;
  Ref<UIInput> input_Score;
  TutorialRaise slotRaised_;
};

}  // namespace brisvane
