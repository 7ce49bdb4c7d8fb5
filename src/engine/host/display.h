#pragma once
// The window's drawable area and the part of it the game uses. Screens are laid out for portrait
// shapes from 9:21 to 3:4; a window wider than 3:4 keeps a 3:4 game area in its middle, with side
// bars. The host (or the driver) reports the window's size here; the renderer draws into Game().

#include <glm/glm.hpp>

namespace brisvane {

// A rectangle in drawable pixels, from the bottom left as GL counts.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

namespace Display {

// Widgets are laid out for this size.
inline constexpr int kDesignWidth = 720;
inline constexpr int kDesignHeight = 1280;

// The game area of a window: all of it up to 3:4, else the middle 3:4.
PixelRect FitGameArea(int windowWidth, int windowHeight);
// A first window size: the design size scaled to 90% of the display's height, or less when the
// display is too narrow for that.
glm::ivec2 FirstWindowSize(int displayWidth, int displayHeight);

// Sets the window's drawable size, recomputes the game area and tells Input its size.
void SetWindowSize(int width, int height);
glm::ivec2 WindowSize();
PixelRect Game();
// A position in window pixels from the top left, as screen pixels of the game area with y up.
glm::vec2 ToScreen(glm::vec2 windowPosition);

}  // namespace Display
}  // namespace brisvane
