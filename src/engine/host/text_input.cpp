/*
 * Compares the wanted state and field area with those of the last call, and calls the platform
 * only on a change.
 */
#include "engine/host/text_input.h"

#include "engine/host/display.h"
#include "engine/scene/input.h"

namespace brisvane::Host {

TextInput::TextInput(TextInputPlatform& platform) : platform_(platform) { platform_.Stop(); }

void TextInput::Follow() {
  bool wanted = Input::TextInputWanted();
  glm::vec4 area = Input::TextInputArea();  // game pixels from the game area's bottom left
  if (wanted && (!active_ || area != area_)) {
    PixelRect game = Display::Game();
    glm::vec2 scale = platform_.PixelScale();
    glm::ivec2 size = Display::WindowSize();
    // The y axis flips here: with size.y 1000, game.y 100, area.y 50, area.w 40 and scale 2, the
    // top is (900 - 50 - 40) / 2 = 405.
    platform_.Place(
        {static_cast<int>((area.x + static_cast<float>(game.x)) / scale.x),
         static_cast<int>((static_cast<float>(size.y - game.y) - area.y - area.w) / scale.y),
         static_cast<int>(area.z / scale.x), static_cast<int>(area.w / scale.y)});
    area_ = area;
  }
  if (wanted && !active_) platform_.Start();
  if (!wanted && active_) platform_.Stop();
  active_ = wanted;
}

}  // namespace brisvane::Host
