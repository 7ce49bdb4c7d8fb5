#pragma once
// The game's window and its OpenGL ES 3.0 context: resizable, high-DPI, portrait, first sized to
// fit the display. Opening fails with WindowError, whose text is one plain sentence for the player.
// SDL_VIDEODRIVER=offscreen gives a context with no display.

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace brisvane {

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  struct Options {
    std::string title = "Brisvane";
    // In window points; zero fits the design size to the display.
    glm::ivec2 size{0, 0};
    bool hidden = false;
  };
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels, which high-DPI displays make larger than the window's points.
  glm::ivec2 DrawableSize() const;
  // Drawable pixels per window point, along x and y.
  glm::vec2 PixelScale() const;
  // Clears the whole drawable, side bars included, to the background colour.
  void Clear() const;
  void Swap() const;
  uint32_t Id() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace brisvane
