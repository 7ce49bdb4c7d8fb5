/*
 * Keeps the window size and the game area cut from it. SetWindowSize replaces both together, so
 * ToScreen subtracts the offsets of the area that belongs to the current height.
 */
#include "engine/host/display.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/input.h"

namespace brisvane::Display {
namespace {

glm::ivec2 window{kDesignWidth, kDesignHeight};
PixelRect game{0, 0, kDesignWidth, kDesignHeight};

}  // namespace

PixelRect FitGameArea(int windowWidth, int windowHeight) {
  int width = std::max(windowWidth, 0);
  int height = std::max(windowHeight, 0);
  // Compared in integers, so an exact 3:4 window has no bars.
  if (int64_t{width} * 4 <= int64_t{height} * 3) return {0, 0, width, height};
  int gameWidth = static_cast<int>(int64_t{height} * 3 / 4);
  // A 1600 by 1200 window gives an area 900 wide starting at x 350.
  return {(width - gameWidth) / 2, 0, gameWidth, height};
}

glm::ivec2 FirstWindowSize(int displayWidth, int displayHeight) {
  double scale = std::min(0.9 * displayHeight / kDesignHeight, 0.9 * displayWidth / kDesignWidth);
  // Written as a negation so that NaN is caught too; a display size of 0 gives 360 by 640.
  if (!(scale > 0)) scale = 0.5;
  return {std::max(1, static_cast<int>(std::lround(kDesignWidth * scale))),
          std::max(1, static_cast<int>(std::lround(kDesignHeight * scale)))};
}

void SetWindowSize(int width, int height) {
  window = {width, height};
  game = FitGameArea(width, height);
  Input::SetScreenSize(game.width, game.height);
}

glm::ivec2 WindowSize() { return window; }

PixelRect Game() { return game; }

glm::vec2 ToScreen(glm::vec2 windowPosition) {
  // The y axis flips here: in a window 1280 high, y 100 becomes 1180.
  return {windowPosition.x - static_cast<float>(game.x),
          static_cast<float>(window.y) - windowPosition.y - static_cast<float>(game.y)};
}

}  // namespace brisvane::Display
