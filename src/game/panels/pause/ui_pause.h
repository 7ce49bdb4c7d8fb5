#pragma once
// The pause cards of a match, on the kit's dialog frame. UIPause holds what every pause card
// offers: resume, and the settings, which take its place. UIPauseMulti, the match's pause, adds
// leaving the match behind a question. The match runs on behind either: nothing stops.

#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class ButtonBase;

class UIPause : public UIDialog {
 public:
  static void Describe(Class<UIPause>& c);

  static constexpr float fadeTime = 0.2f;  // seconds

  // Closes the card, not kept.
  void OnClickResume(ButtonBase* button);
  // Opens the settings in the card's place: they do not bring the card back.
  void OnClickSetting(ButtonBase* button);

  // The card shrinks away, and the panel goes fadeTime after it starts.
  float FadeOut(bool dontDestroy) override;
  // The captions come with the card.
  void UpdateLanguage() override {}

 protected:
  // Wires "ResumeBtn" and "SettingBtn" under "Adapte_S/Container".
  void Init() override;
};

class UIPauseMulti : public UIPause {
 public:
  static void Describe(Class<UIPauseMulti>& c);

  // Asks whether to leave; Yes leaves the match through the match panel, No returns to it.
  void OnClickLeaveGame(ButtonBase* button);
  void UpdateLanguage() override;

 protected:
  void Init() override;
};

}  // namespace brisvane
