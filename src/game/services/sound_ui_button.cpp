/*
 * Plays the click clip chosen by SOUND_UIBUTTON_TYPE, when the node's own button is clicked or
 * when a screen calls the action. Both routes meet in On_This_Button_Click, which lets one call
 * per frame through.
 */
#include "game/services/sound_ui_button.h"

#include <string_view>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/audio_var.h"

namespace brisvane {

void Sound_UIButton::OnStarted() {
  if (Ref<UIButton> button = GetNode().GetComponent<UIButton>())
    button->clicked.Add(this, [this](UIButton*) { On_This_Button_Click(); });
}

void Sound_UIButton::On_This_Button_Click() {
  // A screen that binds the sound too would otherwise play it twice over itself.
  if (playedFrame_ == Time::FrameCount()) return;
  playedFrame_ = Time::FrameCount();
  static constexpr std::string_view kClips[] = {
      AudioVar::sound_main_click, AudioVar::sound_main_close, AudioVar::sound_main_purchase,
      AudioVar::sound_main_equipe};
  const auto kind = static_cast<std::size_t>(SOUND_UIBUTTON_TYPE);
  // main_none is 4, equal to the number of clips, so it fails this test and stays silent.
  if (kind < std::size(kClips)) AudioSoundCtrl::Instance()->PlaySound(kClips[kind]);
}

}  // namespace brisvane
