#pragma once
// Looks that a rewarded video unlocks: a cover over a look button (UnlockPlayerGetup) and the
// dialog that asks for the video and then congratulates (UnlockGetupWatchVideo). An unlocked
// look is stored under "PlayerGetUp " + its id, with the blank, as 1.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class ParticleSystem;
class UILabel;
class UISprite;

class UnlockPlayerGetup : public Component {
 public:
  static void Describe(Class<UnlockPlayerGetup>& c);

  static std::string Key(int32_t id) { return "PlayerGetUp " + std::to_string(id); }
  static bool IsUnlocked(int32_t id);

  void OnGetUpWatchVideoClick();
  // Stores the unlock, selects the look and takes the cover away.
  void UnlockThisGetUp();
  void Pass_ID_Main_UUIPlayerGetUp();

  int32_t ID = 0;
  Ref<UISprite> GetupSprite;
  Color GetUpRelativeColor = Color::White();

 protected:
  void OnStarted() override;
};

// The question, a dialog of the menu's panel manager, and then the congratulations over it.
class UnlockGetupWatchVideo : public UIDialog {
 public:
  static void Describe(Class<UnlockGetupWatchVideo>& c);

  // Opens the question for the look under the cover through the scene's panel manager.
  static void Ask(UnlockPlayerGetup* cover);
  // Shows the look of the cover on the question and the congratulations.
  void InitCongrats(UnlockPlayerGetup* tempUPG);
  void PopupDownSubPanel() { Close(); }
  void OnBtnLaterClick() { PopupDownSubPanel(); }
  void OnBtnWatchVideoClick();
  // The video paid: the look is unlocked at once and the congratulations show.
  void OnVideoCompleteSkinReward();
  void PopupCongrats();
  void PopDownCongrats();

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  // The congratulations go by themselves; the key waits for them.
  void OnEscapeKeyPressed() override;

  static inline Ref<UnlockGetupWatchVideo> Instance;
  Ref<UnlockPlayerGetup> _UnlockPlayerGetup;
  Ref<Node> PanelCongrats;
  bool isSubPanelActive = false;
  bool isPanelCongratsActive = false;
  Ref<UISprite> IconGetup, IconGetupCongrats;
  Ref<ParticleSystem> PSGetup;
  Ref<UILabel> TextEnjoyThisGetup;

 protected:
  void PanelAwake() override { Instance = this; }

 private:
  Routine PopDownConThisAutomatic();
  static inline Ref<UnlockPlayerGetup> asked_;
};

}  // namespace brisvane
