/*
 * Binds four sound component classes to their names, once per process however often it is called.
 */
#include "game/services/service_classes.h"

#include "engine/scene/class_info.h"
#include "game/services/audio_music_ctrl.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/services/music_set_up.h"
#include "game/services/sound_ui_button.h"

namespace brisvane {

void RegisterServiceClasses() {
  static bool done = false;
  if (done) return;
  // Set before registering, so a repeated call returns early and no name is registered twice.
  done = true;
  Classes::Register<AudioSoundCtrl>("AudioSoundCtrl");
  Classes::Register<AudioMusicCtrl>("AudioMusicCtrl");
  Classes::Register<MusicSetUp>("MusicSetUp");
  Classes::Register<Sound_UIButton>("Sound_UIButton");
}

}  // namespace brisvane
