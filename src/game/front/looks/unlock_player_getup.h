#pragma once
// Looks that a rewarded video unlocks: a cover over a look button (UnlockPlayerGetup) and the
// popup that asks for the video and then congratulates (UnlockGetupWatchVideo). An unlocked
// look is stored under "PlayerGetUp " + its id, with the blank, as 1.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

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

class UnlockGetupWatchVideo : public Component {
 public:
  static void Describe(Class<UnlockGetupWatchVideo>& c);

  void InitCongrats(UnlockPlayerGetup* tempUPG);
  void PopupUpSubPanel();
  void PopupDownSubPanel();
  void OnBtnLaterClick() { PopupDownSubPanel(); }
  void OnBtnWatchVideoClick();
  // The video paid: the look is unlocked at once and the congratulations show.
  void OnVideoCompleteSkinReward();
  void PopupCongrats();
  void PopDownCongrats();

  static inline Ref<UnlockGetupWatchVideo> Instance;
  Ref<UnlockPlayerGetup> _UnlockPlayerGetup;
  Ref<Node> ParentPanel, SubPanel, PanelCongrats;
  bool isSubPanelActive = false;
  bool isPanelCongratsActive = false;
  Ref<UISprite> IconGetup, IconGetupCongrats;
  Ref<ParticleSystem> PSGetup;
  Ref<UILabel> TextEnjoyThisGetup;

 protected:
  void OnStarted() override { Instance = this; }

 private:
  Routine PopDownConThisAutomatic();
};

}  // namespace brisvane
