#pragma once
// Plays a button's click sound, of the kind its screen sets: on a button of its own node it listens
// to the click by itself, and a screen may also bind it; either way a click sounds once.

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Sound_UIButton : public Component {
 public:
  BRISVANE_MEMBER_ENUM(SoundUIButtonType, main_click = 0, main_close = 1, main_purchase = 2,
                       main_equipe = 3, main_none = 4)
  static void Describe(Class<Sound_UIButton>& c) {
    c.Field("SOUND_UIBUTTON_TYPE", &Sound_UIButton::SOUND_UIBUTTON_TYPE)
        .Action("On_This_Button_Click", &Sound_UIButton::On_This_Button_Click);
  }
  void On_This_Button_Click();

  SoundUIButtonType SOUND_UIBUTTON_TYPE = SoundUIButtonType::main_click;

 protected:
  void OnStarted() override;

 private:
  int64_t playedFrame_ = -1;
};

}  // namespace brisvane
