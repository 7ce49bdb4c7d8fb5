#pragma once
// The pause cards of a match, on the kit's dialog frame. UIPause holds what every pause card
// offers: resume, and the settings, which take its place. UIPauseMulti, the match's pause, adds
// leaving the match behind a question. The match runs on behind either: nothing stops.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;

class UIPause : public UIDialog {
 public:
  static void Describe(Class<UIPause>& c);

  static constexpr float fadeTime = 0.2f;  // seconds

  // Closes the card, not kept.
  void OnClickResume();
  // Opens the settings in the card's place: they do not bring the card back.
  void OnClickSetting();

  // The card shrinks away, and the panel goes fadeTime after it starts.
  float FadeOut(bool dontDestroy) override;
  // The captions come with the card.
  void UpdateLanguage() override {}
};

class UIPauseMulti : public UIPause {
 public:
  static void Describe(Class<UIPauseMulti>& c);

  // Asks whether to leave; Yes leaves the match through the match panel, No returns to it.
  void OnClickLeaveGame();
  void UpdateLanguage() override;

 private:
  Ref<Node> leaveInfo;  // the leave button's caption
};

}  // namespace brisvane
